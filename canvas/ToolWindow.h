// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <tools/ToolExample.h>

#include <gui/DataWindow.h>
#include <gui/WindowSettings.h>

#include <QList>
#include <QPointer>
#include <QStringList>
#include <functional>

class ccOszillograph;

namespace gui {
class Icon;
class PushButton;
} // namespace gui

// What every tool window's form shares: after the Designer form is set up, the window takes the
// form's size and caption, its icons and its accessible name, and its canvas offers the tool's
// examples and is named for assistive technology after the tool, with the window's description of
// what it shows (canvasDescription). On a change of language the form's texts and the caption follow.
//
// Its settings are those of its controls (gui::settingsOf) and those it keeps itself; an example is named
// settings plus "Zeichnen": the canvas is wiped, the settings put in and the window's "PBZeichnen" runs.
//
// Its buttons have their roles: "Zeichnen" draws, "Abbruch" stops the drawing after the step in
// hand, "Löschen" wipes the canvas, "Schliessen" closes the window. Each tool names its buttons
// (setButtons) and which of them a running drawing greys out; its handlers, named like the buttons,
// run the shared steps (runDrawing, stopDrawing, wipeCanvas, closeWindow) with what is the tool's
// own.
class ToolWindow : public gui::DataWindow {
    Q_OBJECT
public:
    using Examples = QList<ToolExample> (*)();

    enum class ButtonRole { Draw, Stop, Wipe, Close };
    // A tool's buttons by role (none where it has no such button: the parabola stops nothing), and
    // what a drawing from "Zeichnen" locks while it runs: buttons, and the system menu (the close
    // box, Ctrl+F4) with them.
    struct Buttons {
        gui::PushButton *draw = nullptr;
        gui::PushButton *stop = nullptr;
        gui::PushButton *wipe = nullptr;
        gui::PushButton *close = nullptr;
        QList<gui::PushButton *> lockedWhileDrawing;
        bool locksSystemMenu = false;
    };
    gui::PushButton *button(ButtonRole role) const;
    const QList<gui::PushButton *> &lockedWhileDrawing() const { return m_buttons.lockedWhileDrawing; }
    bool locksSystemMenuWhileDrawing() const { return m_buttons.locksSystemMenu; }

    gui::Settings settings() const;
    // Puts in every value its control can hold and reports each one it could not use; then the
    // window brings what depends on its controls up to date (settingsApplied).
    QList<gui::SettingProblem> applySettings(const gui::Settings &settings);
    // What the user knows a setting by (gui::fieldLabel), in the program's language.
    virtual QString fieldLabel(const QString &name) const;
    QList<ToolExample> examples() const { return m_examples ? m_examples() : QList<ToolExample>(); }
    // Wipes the canvas, puts the example's settings in and draws as "Zeichnen" does.
    QList<gui::SettingProblem> applyExample(const ToolExample &example);

    // What a drawing of this window draws with: its settings and what else the window draws with
    // (drawingExtras), so that the drawing can be made again on a window that is never shown.
    QVariantMap drawingDescription() const;
    void applyDrawingDescription(const QVariantMap &description);

    // The canvas the window draws on.
    ccOszillograph *canvas() const;

    void retranslate() override;

protected:
    // Places a panel of values (the AC tools'): right of the canvas and of every other control, from
    // the canvas's top to the window's bottom, where that leaves it `minimumWidth` (at 100 %);
    // otherwise below them from the canvas's left edge, as wide as the window and as high as
    // `heightFor(width)` says, with room kept below the form so that the shell's scroll bars reach
    // it. `arrange(beside)` readies the panel for either place before it is measured.
    void placePanel(QWidget *panel, const QWidget *canvas, int minimumWidth,
        const std::function<void(bool beside)> &arrange, const std::function<int(int width)> &heightFor);
    explicit ToolWindow(gui::Window *owner);

    // For the form's constructor, after setupUi: the size of the form, the icons (a null icon
    // leaves the window the program's), the accessible name and the canvas's examples.
    void finishForm(const gui::Icon *icon, ccOszillograph *canvas, Examples offered);
    // Controls whose values only show others (a display that follows a slider) are no settings.
    void leaveOutOfSettings(const QStringList &names) { m_notSettings = names; }

    void setButtons(const Buttons &buttons) { m_buttons = buttons; }
    // "Zeichnen": the continue flag goes up first, so that an "Abbruch" clicked while nothing was
    // drawn does not cut this drawing short (a close stops it all the same); the buttons and the
    // system menu the tool names are locked while `draw` runs and unlocked however it leaves. A
    // drawing nested in another one of this window leaves them to the outer one.
    void runDrawing(const std::function<void()> &draw);
    // "Abbruch": the running drawing stops after the step in hand. When nothing is drawn it changes
    // nothing: the next drawing raises the flag before it starts.
    void stopDrawing();
    // "Löschen": the canvas is repainted with background, grid and cross.
    void wipeCanvas();
    // "Schliessen".
    void closeWindow();

    // The form's own texts, as uic made them.
    virtual void retranslateForm() = 0;
    // What the canvas shows, in the words of the window ("Parabel y = x² + 1"); asked when a drawing
    // starts, while it runs and when it ends.
    virtual QString canvasDescription() const { return {}; }
    // After settings were put in: what the window derives from its controls (greyed controls, a
    // display that follows a slider).
    virtual void settingsApplied() { }
    // Settings the window keeps outside its form's controls (in a panel of its own), by name; they are
    // put in after the form's, once settingsApplied has run, and each one refused is reported.
    virtual gui::Settings ownSettings() const { return {}; }
    virtual QList<gui::SettingProblem> applyOwnSettings(const gui::Settings &settings);
    // What a drawing depends on besides the settings (the cos-phi panel's compensation and mean
    // power line), and taking it from another window of the tool.
    virtual QVariantMap drawingExtras() const { return {}; }
    virtual void applyDrawingExtras(const QVariantMap &) { }

private:
    void showExample(int index);

    void lockForDrawing(bool lock);

    QPointer<ccOszillograph> m_canvas;
    Buttons m_buttons;
    int m_drawingsRunning = 0;
    Examples m_examples = nullptr;
    QStringList m_notSettings;
};
