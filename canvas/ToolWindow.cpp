// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToolWindow.h"

#include "CanvasDescription.h"
#include "ccOszillograph.h"

#include <gui/Gdi.h>
#include <gui/Icon.h>
#include <gui/PushButton.h>
#include <gui/Zoom.h>

#include <QCoreApplication>

ToolWindow::ToolWindow(gui::Window *owner)
    : gui::DataWindow(owner)
{
}

void ToolWindow::finishForm(const gui::Icon *icon, ccOszillograph *canvas, Examples offered)
{
    fitToForm();
    setAccessibleName(windowTitle());
    if (icon) {
        Icon(*icon);
        IconSm(*icon);
    }
    m_canvas = canvas;
    m_examples = offered;
    canvas->setExamples([this] {
        QStringList titles;
        for (const ToolExample &example : this->examples())
            titles.append(example.title());
        return titles;
    });
    connect(canvas, &ccOszillograph::exampleChosen, this, &ToolWindow::showExample);
    canvas->setAccessibleName(windowTitle());
    canvas->description()->setDescriber([this] { return canvasDescription(); });
    canvas->setDrawingDescription([this] { return drawingDescription(); });
}

QVariantMap ToolWindow::drawingDescription() const
{
    // The two keys must stay the same as those applyDrawingDescription reads; a key missing there
    // yields an empty map, not an error.
    return { { QStringLiteral("settings"), settings() }, { QStringLiteral("extras"), drawingExtras() } };
}

void ToolWindow::applyDrawingDescription(const QVariantMap &description)
{
    applySettings(description.value(QStringLiteral("settings")).toMap());
    applyDrawingExtras(description.value(QStringLiteral("extras")).toMap());
}

void ToolWindow::retranslate()
{
    // The form's texts come first because the caption and both accessible names are taken from the
    // window title they renew.
    retranslateForm();
    Caption(windowTitle());
    setAccessibleName(windowTitle());
    if (m_canvas)
        m_canvas->setAccessibleName(windowTitle());
}

gui::Settings ToolWindow::settings() const
{
    // Where a control and an own setting share a name, the window's own value wins, since insert
    // replaces the earlier one.
    gui::Settings all = gui::settingsOf(client(), m_notSettings);
    all.insert(ownSettings());
    return all;
}

QList<gui::SettingProblem> ToolWindow::applySettings(const gui::Settings &settings)
{
    // Only the names matter here: they decide which incoming values go to applyOwnSettings and
    // which to the form's controls. A name known to neither goes to the form's side.
    const gui::Settings kept = ownSettings();
    gui::Settings form;
    gui::Settings own;
    for (auto it = settings.cbegin(); it != settings.cend(); ++it)
        (kept.contains(it.key()) ? own : form).insert(it.key(), it.value());
    QList<gui::SettingProblem> problems = gui::applySettingsTo(client(), form, m_notSettings);
    settingsApplied();
    if (!own.isEmpty())
        problems += applyOwnSettings(own);
    return problems;
}

QString ToolWindow::fieldLabel(const QString &name) const
{
    return gui::fieldLabel(client(), name);
}

QList<gui::SettingProblem> ToolWindow::applyOwnSettings(const gui::Settings &)
{
    return {};
}

// The canvas is wiped at once, so that the example shows itself alone, whichever way its drawing
// steps.
ccOszillograph *ToolWindow::canvas() const
{
    return m_canvas;
}

QList<gui::SettingProblem> ToolWindow::applyExample(const ToolExample &example)
{
    if (m_canvas) {
        m_canvas->wipeForNewDrawing();
        // wipeForNewDrawing leaves the repaint to the next event processing. Delivering the
        // canvas's posted events now keeps that wipe ahead of the new settings and the drawing,
        // without handling other widgets' events.
        QCoreApplication::sendPostedEvents(m_canvas);
    }
    const QList<gui::SettingProblem> problems = applySettings(example.settings);
    // The handler is found by its name at run time, so it must remain callable through the
    // meta-object under exactly this name. The direct call returns only when the handler does, and
    // it is made even if some settings were refused.
    QMetaObject::invokeMethod(this, "PBZeichnen", Qt::DirectConnection);
    return problems;
}

// The canvas offers its examples only while nothing is drawn on it, so "Zeichnen" is usable here.
void ToolWindow::showExample(int index)
{
    const QList<ToolExample> all = examples();
    // The list is fetched anew for each choice, so the index is checked against it; a window that
    // is closing starts no drawing.
    if (index < 0 || index >= all.size() || isClosing())
        return;
    gui::HandlerScope scope(this);
    applyExample(all.at(index));
}

gui::PushButton *ToolWindow::button(ButtonRole role) const
{
    switch (role) {
    case ButtonRole::Draw:
        return m_buttons.draw;
    case ButtonRole::Stop:
        return m_buttons.stop;
    case ButtonRole::Wipe:
        return m_buttons.wipe;
    case ButtonRole::Close:
        return m_buttons.close;
    }
    return nullptr;
}

void ToolWindow::runDrawing(const std::function<void()> &draw)
{
    if (m_canvas)
        m_canvas->lWeiter(true);
    // The destructor also runs when draw throws. With one drawing nested in another the count goes
    // 0, 1, 2, 1, 0: the buttons are locked on the first step up and unlocked on the last step
    // down.
    struct Unlock {
        ToolWindow *window;
        ~Unlock()
        {
            if (--window->m_drawingsRunning == 0)
                window->lockForDrawing(false);
        }
    };
    if (m_drawingsRunning++ == 0)
        lockForDrawing(true);
    // The guard needs a name: an unnamed temporary would be destroyed at once and unlock the
    // buttons before draw runs.
    const Unlock unlock { this };
    draw();
}

void ToolWindow::lockForDrawing(bool lock)
{
    // Entries are used unchecked, so the list must hold no null pointers. Unlocking enables every
    // listed button, whatever its state was before the drawing.
    for (gui::PushButton *locked : std::as_const(m_buttons.lockedWhileDrawing)) {
        if (lock)
            locked->Disable();
        else
            locked->Enable();
    }
    if (m_buttons.locksSystemMenu)
        EnableSystemMenu(!lock);
}

void ToolWindow::stopDrawing()
{
    if (m_canvas)
        m_canvas->lWeiter(false);
}

void ToolWindow::wipeCanvas()
{
    // The null rectangle stands for the whole canvas. Unlike wipeForNewDrawing this doesn't raise
    // the canvas's wipe count, so a running drawing isn't ended by it.
    if (m_canvas)
        gui::InvalidateRect(m_canvas->Handle(), nullptr, true);
}

void ToolWindow::closeWindow()
{
    EndWindow();
}

void ToolWindow::placePanel(QWidget *panel, const QWidget *canvas, int minimumWidth,
    const std::function<void(bool beside)> &arrange, const std::function<int(int width)> &heightFor)
{
    constexpr int Gap = 12;
    const QRect area = canvas->geometry();
    int controlsRight = area.right();
    int controlsBottom = area.bottom();
    for (const QWidget *control : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // The panel is left out so that its own earlier place doesn't push it further away, and
        // child windows such as dialogs take no room in the form. Hidden controls still count.
        if (control != panel && !control->isWindow()) {
            controlsRight = std::max(controlsRight, control->geometry().right());
            controlsBottom = std::max(controlsBottom, control->geometry().bottom());
        }
    }
    // QRect's right edge is the last pixel inside, hence the 1. A canvas at x = 10 and 400 wide
    // ends at 409, so the panel starts at 422; in a window 700 wide that leaves 266. A minimum of
    // 200 fits at zoom 1.25 (250) but not at 1.5 (300).
    const int left = controlsRight + 1 + Gap;
    const QRect beside(left, area.top(), width() - Gap - left, height() - Gap - area.top());
    if (beside.width() >= qRound(minimumWidth * gui::Zoom::instance().factor())) {
        arrange(true);
        panel->setGeometry(beside);
        // Takes back the room an earlier placing below the form may have reserved.
        setRoomBelowForm(0);
    } else {
        arrange(false);
        const int top = controlsBottom + 1 + Gap;
        const int panelWidth = std::max(width(), zoomedFormSize().width()) - Gap - area.left();
        const int panelHeight = heightFor(panelWidth);
        panel->setGeometry(area.left(), top, panelWidth, panelHeight);
        // Only what sticks out beyond the form is reserved: with a form 500 high, top 492 and a
        // panel 150 high, that is 492 + 150 + 12 - 500 = 154.
        setRoomBelowForm(std::max(0, top + panelHeight + Gap - zoomedFormSize().height()));
    }
    panel->show();
}
