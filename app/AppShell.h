// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "HelpWindow.h"

#include <QFont>
#include <gui/DisplayProfile.h>
#include <gui/ShellWindow.h>
#include <optional>

#include <QLabel>
#include <QPointer>

class LessonSession;
class QMimeData;
class ToolWindow;
struct ToolEntry;

// The main window: the menu bar with the five commands, "Ansicht" and "Hilfe", their keys, and the
// client area in which the tool windows open. Its menu bar follows the program's zoom.
class AppShell : public gui::ShellWindow {
    Q_OBJECT
public:
    explicit AppShell(gui::Window *owner = nullptr);

    Q_INVOKABLE void Appende();
    // Opens a window of the tool as its entry says (ToolRegistry): centred and normal, or maximised.
    ToolWindow *openTool(const ToolEntry &tool);
    // The manual, at the page of the active tool window (the start page when there is none).
    Q_INVOKABLE void Anleitung();
    Q_INVOKABLE void Deutsch();
    Q_INVOKABLE void English();

    static QString title();
    void retranslate() override;

    // "Ansicht": every window one zoom step larger or smaller, or back at 100 %; the shell on the
    // whole screen and back.
    Q_INVOKABLE void Groesser();
    Q_INVOKABLE void Kleiner();
    Q_INVOKABLE void Normalgroesse();
    Q_INVOKABLE void Vollbild();
    // The zoom the user chose last, as the program starts.
    static void restoreZoom();

    // "Darstellung": the display profile of every canvas and picture; "Linienstärke": the least
    // width of the curves' lines. Both are remembered.
    Q_INVOKABLE void DarstellungStandard();
    Q_INVOKABLE void DarstellungBeamer();
    Q_INVOKABLE void DarstellungFarbenblindSicher();
    Q_INVOKABLE void DarstellungHoherKontrast();
    Q_INVOKABLE void Linienstaerke1();
    Q_INVOKABLE void Linienstaerke2();
    Q_INVOKABLE void Linienstaerke3();
    Q_INVOKABLE void Linienstaerke4();
    // The profile and width the user chose last, as the program starts.
    static void restoreProfile();

    // "Unterricht": open a lesson file, save the windows as one, and whether the windows of the last
    // session come back at the next start.
    Q_INVOKABLE void Oeffnen();
    Q_INVOKABLE void Speichern();
    Q_INVOKABLE void SpeichernUnter();
    Q_INVOKABLE void Wiederherstellen();
    LessonSession &lesson() const { return *m_lesson; }

protected:
    // The tools' commands open their windows.
    bool runOwnCommand(const QString &name) override;
    void changeEvent(QEvent *event) override;
    // Quitting with changes to the lesson asks whether to save them first.
    void closeEvent(QCloseEvent *event) override;
    // A lesson file dropped onto the shell opens.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void createLessonMenu();
    static QString droppedLesson(const QMimeData *data);

    void followZoom();
    void chooseProfile(const gui::DisplayProfile &profile);
    // The check marks of "Darstellung" and "Linienstärke" show the profile in use.
    void showProfile();
    void groupProfileEntries();
    void showZoomLevel();
    static void rememberZoom();

    // The menu bar's font at 100 %, noted at the first zoom.
    std::optional<QFont> m_menuFont;
    bool m_menuFontOwn = false;
    QString activeToolPage() const;

    QPointer<HelpWindow> m_help;
    // In the status bar while the zoom is not 100 %; made at the first zoom.
    QPointer<QLabel> m_zoomLevel;
    LessonSession *m_lesson = nullptr;
    // Set once the user agreed to leave the lesson, so that the close that follows does not ask again.
    bool m_leaving = false;
};
