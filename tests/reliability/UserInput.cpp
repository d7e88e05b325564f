// SPDX-License-Identifier: GPL-3.0-or-later
#include "UserInput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSlider>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>

namespace userinput {

namespace {

// Longer texts are pasted: typing ten thousand characters key by key tells nothing more. So is text
// beyond printable ASCII, which has no key of its own in the test library.
constexpr qsizetype LongestTyped = 40;

bool typeable(const QString &text)
{
    return text.size() <= LongestTyped
        && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u' ' && c <= u'~'; });
}

} // namespace

void activate(QWidget *window)
{
    if (QApplication::activeWindow() != window)
        QApplication::setActiveWindow(window);
}

void click(QAbstractButton *button)
{
    // Check boxes and radio buttons react to a click on their indicator, push buttons anywhere.
    const bool indicator = button->isCheckable() && !button->inherits("QPushButton");
    const QPoint where
        = indicator ? QPoint(qMin(7, button->width() / 2), button->height() / 2) : button->rect().center();
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, where);
}

void press(QAbstractButton *button)
{
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);
}

void wheel(QWidget *widget, int notches)
{
    const QPointF where = QRectF(widget->rect()).center();
    QWheelEvent event(where, widget->mapToGlobal(where), QPoint(),
        QPoint(0, notches * QWheelEvent::DefaultDeltasPerStep), Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(widget, &event);
}

void key(QWidget *widget, int key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(widget, static_cast<Qt::Key>(key), modifiers);
}

void replaceText(QLineEdit *field, const QString &text)
{
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) {
        QTest::keyClick(field, Qt::Key_Delete);
    } else if (typeable(text)) {
        QTest::keyClicks(field, text);
    } else {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    }
}

void drag(QSlider *slider, int position)
{
    if (!slider->isEnabled())
        return;
    slider->setSliderDown(true);
    slider->setSliderPosition(position);
    slider->setSliderDown(false);
}

} // namespace userinput
