// SPDX-License-Identifier: GPL-3.0-or-later
#include "Window.h"

#include "CheckBox.h"
#include "Control.h"
#include "CustomControl.h"
#include "Events.h"
#include "FixedText.h"
#include "Icon.h"
#include "RadioButton.h"
#include "RadioButtonGroup.h"
#include "SingleLineEdit.h"
#include "Slider.h"
#include "VerticalSpinner.h"

#include <QButtonGroup>
#include <QGuiApplication>
#include <QMetaObject>
#include <QMetaType>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace gui {

// Passes the actions of a form's controls to its handlers, places and closes the window, and reads
// and writes controls by name. The clicked and moved methods wrap their arguments in event objects
// for handlers that do nothing here. Around each handler a HandlerScope counts m_handlerDepth up
// and down. Closing sets m_closing, which keeps further handlers from starting, and the frame is
// deleted only when the depth is zero, so a handler can close its own window.
Window::Window(Window *owner)
    : m_owner(owner)
{
}

Window::~Window() = default;

// The search starts at the parent, so a widget that is itself a Window gets the one around it.
// Null comes back for a null widget or when no ancestor is a Window.
Window *Window::of(const QWidget *widget)
{
    for (QWidget *parent = widget ? widget->parentWidget() : nullptr; parent;
         parent = parent->parentWidget()) {
        if (auto *window = dynamic_cast<Window *>(parent))
            return window;
    }
    return nullptr;
}

Window *Window::createByName(const QString &className, Window *owner)
{
    // The lookup is by the name of the pointer type, the class name with a star added, so that
    // pointer type must be known to Qt's meta-type system.
    const QMetaType type = QMetaType::fromName(QByteArray(className.toLatin1() + '*'));
    const QMetaObject *meta = type.isValid() ? type.metaObject() : nullptr;
    if (!meta)
        return nullptr;
    // newInstance finds only constructors marked Q_INVOKABLE, here one that can take a gui::Window
    // pointer. Without one it gives null, which the cast below turns into a null result.
    QObject *object = meta->newInstance(Q_ARG(gui::Window *, owner));
    auto *window = dynamic_cast<Window *>(object);
    if (!window) {
        delete object;
        return nullptr;
    }
    // Runs once the constructor has returned, so that PostInit works on a fully built object.
    window->completeCreation();
    return window;
}

void Window::completeCreation()
{
    // PostInit comes first, so that canvases it creates are raised by finishCreation() too.
    PostInit();
    finishCreation();
}

void Window::finishCreation()
{
    // Canvases go to the top of the stacking order. They overlap no other control, so nothing
    // changes on the screen, but a canvas repainted at every step of a drawing then has no sibling
    // above it that each repaint would have to be tested against.
    for (QWidget *canvas : client()->findChildren<CustomControl *>())
        canvas->raise();
}

QString Window::Caption() const
{
    return frame()->windowTitle();
}

void Window::Caption(const QString &caption)
{
    client()->setWindowTitle(caption);
    frame()->setWindowTitle(caption);
}

void Window::Icon(const gui::Icon &icon)
{
    client()->setWindowIcon(icon.icon());
    frame()->setWindowIcon(icon.icon());
}

void Window::IconSm(const gui::Icon &icon)
{
    // Qt picks the size it needs from one icon; the small icon is the same picture.
    Icon(icon);
}

void Window::Pointer(int pointer)
{
    client()->setCursor(pointer == PointerDrawing ? Qt::BusyCursor : Qt::ArrowCursor);
}

// For a top-level window the size without the decorations a window manager may add.
QSize Window::Size() const
{
    return frame()->size();
}

QSize Window::CanvasArea() const
{
    return client()->size();
}

// The area that origins are measured in, in the same coordinates as the frame's geometry: the
// parent's own for an embedded frame, global ones for a top-level frame, which uses its owner's
// client area or else the primary screen.
QRect Window::ownerArea() const
{
    const QWidget *f = frame();
    if (!f->isWindow() && f->parentWidget())
        return { QPoint(0, 0), f->parentWidget()->size() };
    if (m_owner) {
        const QWidget *c = m_owner->client();
        return { c->mapToGlobal(QPoint(0, 0)), c->size() };
    }
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

// Origins count from the bottom left corner upwards, while Qt counts down from the top. In an area
// 600 high that starts at 0, a frame 200 high with its top at 100 has the origin y 600 - 100 - 200
// = 300.
QPoint Window::Origin() const
{
    const QRect area = ownerArea();
    const QPoint topLeft = frame()->geometry().topLeft();
    return { topLeft.x() - area.left(), area.top() + area.height() - topLeft.y() - Size().height() };
}

void Window::Origin(QPoint origin)
{
    const QRect area = ownerArea();
    int left = area.left() + origin.x();
    // The reverse of Origin(): y 300 in that area of 600 puts the frame of 200 back at top 100.
    // The size enters into it, so a later resize that keeps the top changes the origin.
    int top = area.top() + area.height() - origin.y() - Size().height();

    // Keep the title bar within reach: never above or left of the area the window lives in.
    QRect reachable = area;
    if (frame()->isWindow()) {
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            reachable = screen->availableGeometry();
    }
    // Only the left and top are limited; the frame may reach past the right and bottom. Origin()
    // then reports the place after this limit, not the one asked for.
    left = std::max(left, reachable.left());
    top = std::max(top, reachable.top());
    // For a top-level window this places its client area, so that the window manager's decorations
    // do not shift the centre.
    frame()->setGeometry(QRect(QPoint(left, top), frame()->size()));
}

void Window::Show(int showState)
{
    if (showState == ShowMaximized)
        frame()->showMaximized();
    else
        frame()->show();
}

void Window::EndWindow()
{
    // Counts as a forced close, so it works even while the system menu is disabled.
    closeFromOutside();
}

void Window::EnableSystemMenu(bool enable)
{
    m_systemMenuEnabled = enable;
}

// Finds the control by its object name and tries each known type in turn. An unknown name or
// another type of widget gives an invalid QVariant, as qobject_cast passes null on.
QVariant Window::FieldGet(const QString &name) const
{
    QWidget *widget = client()->findChild<QWidget *>(name);
    if (auto *edit = qobject_cast<SingleLineEdit *>(widget))
        return edit->TextValue();
    if (auto *check = qobject_cast<CheckBox *>(widget))
        return check->Checked();
    if (auto *radio = qobject_cast<RadioButton *>(widget))
        return radio->Pressed();
    if (auto *group = qobject_cast<RadioButtonGroup *>(widget))
        return group->Value();
    if (auto *slider = qobject_cast<Slider *>(widget))
        return slider->ThumbPosition();
    if (auto *spinner = qobject_cast<VerticalSpinner *>(widget))
        return spinner->Position();
    if (auto *text = qobject_cast<FixedText *>(widget))
        return text->Caption();
    return {};
}

QVariant Window::FieldPut(const QString &name, const QVariant &value)
{
    QWidget *widget = client()->findChild<QWidget *>(name);
    if (auto *edit = qobject_cast<SingleLineEdit *>(widget))
        edit->TextValue(value.toString());
    else if (auto *check = qobject_cast<CheckBox *>(widget))
        check->Checked(value.toBool());
    else if (auto *radio = qobject_cast<RadioButton *>(widget))
        radio->Pressed(value.toBool());
    else if (auto *group = qobject_cast<RadioButtonGroup *>(widget))
        group->Value(value.toString());
    else if (auto *slider = qobject_cast<Slider *>(widget))
        slider->ThumbPosition(value.toInt());
    else if (auto *spinner = qobject_cast<VerticalSpinner *>(widget))
        spinner->Position(value.toInt());
    else if (auto *text = qobject_cast<FixedText *>(widget))
        text->Caption(value.toString());
    else
        return {};
    // This is the value as given, not as the control took it: 300 put into a spinner of 0 to 100
    // leaves 100 there but returns 300. An invalid QVariant means that no control took it.
    return value;
}

void Window::ButtonClick(ControlEvent *)
{
}
void Window::VerticalSlide(SliderEvent *)
{
}
void Window::HorizontalSlide(SliderEvent *)
{
}
void Window::VerticalSpin(SpinnerEvent *)
{
}

void Window::pushButtonClicked(Control *button)
{
    if (m_closing)
        return;
    HandlerScope scope(this);
    QObject *target = client();
    const QByteArray method = button->NameSym().toLatin1();
    // A method of the client with the button's name and no parameters takes the click, if the
    // meta-object knows it. ButtonClick is the fallback, so one click never runs both.
    if (target->metaObject()->indexOfMethod(method + "()") >= 0) {
        QMetaObject::invokeMethod(target, method.constData(), Qt::DirectConnection);
        return;
    }
    ControlEvent event(button);
    ButtonClick(&event);
}

void Window::buttonClicked(Control *control)
{
    if (m_closing)
        return;
    HandlerScope scope(this);
    ControlEvent event(control);
    ButtonClick(&event);
}

void Window::radioButtonClicked(RadioButton *button)
{
    if (m_closing)
        return;
    if (const QButtonGroup *group = button->group()) {
        // The rest of the group is unchecked before the handler runs, so that a handler reading
        // the group does not find the former choice.
        for (QAbstractButton *other : group->buttons()) {
            if (other != button)
                other->setChecked(false);
        }
    }
    buttonClicked(button);
}

void Window::sliderMoved(Control *slider, Qt::Orientation orientation, int position)
{
    if (m_closing)
        return;
    HandlerScope scope(this);
    SliderEvent event(slider, position);
    if (orientation == Qt::Vertical)
        VerticalSlide(&event);
    else
        HorizontalSlide(&event);
}

void Window::spinnerMoved(Control *spinner, int position)
{
    if (m_closing)
        return;
    HandlerScope scope(this);
    SpinnerEvent event(spinner, position);
    VerticalSpin(&event);
}

void Window::closeFromOutside()
{
    if (m_closing)
        return;
    // acceptClose() refuses a close while the system menu is disabled unless this is set.
    m_forcedClose = true;
    frame()->close();
}

bool Window::acceptClose()
{
    // A repeated close is accepted without stopping the canvases or asking for deletion again.
    if (m_closing)
        return true;
    if (!m_forcedClose && !m_systemMenuEnabled)
        return false;
    // Set before the canvases are stopped, so that a control event arriving meanwhile starts no
    // handler.
    m_closing = true;
    stopDrawings();
    destroyWhenIdle();
    return true;
}

void Window::stopDrawings()
{
    for (CustomControl *canvas : client()->findChildren<CustomControl *>())
        canvas->requestStop();
}

void Window::destroyWhenIdle()
{
    // With a handler still running, nothing is deleted here; leaveHandler() asks again as each
    // scope ends. With two nested handlers the depth goes from 2 to 1 to 0, and only the last one
    // deletes. deleteLater leaves the frame alive until control is back in the event loop.
    if (m_handlerDepth == 0)
        frame()->deleteLater();
}

void Window::leaveHandler()
{
    --m_handlerDepth;
    if (m_closing)
        destroyWhenIdle();
}

HandlerScope::HandlerScope(Window *window)
    : m_window(window)
{
    ++m_window->m_handlerDepth;
}

// Runs on every way out of the handler's caller, early returns included, so the count cannot stay
// raised and hold back the deletion.
HandlerScope::~HandlerScope()
{
    m_window->leaveHandler();
}

} // namespace gui
