// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// The dialogs of the menu "Unterricht": the file to open or to save in, whether to save the changes,
// whether to open what can be used of a faulty lesson, and the message about what failed. Tests put
// functions here that answer at once; a member left empty opens the real dialog.
class LessonDialogs {
    Q_DECLARE_TR_FUNCTIONS(LessonDialogs)
public:
    enum class Changes { Save, Discard, Cancel };

    // The file to open, or an empty name when the user cancels.
    std::function<QString(QWidget *parent, const QString &folder)> askOpenName;
    // The file to save in, offered with the suggested path, or an empty name.
    std::function<QString(QWidget *parent, const QString &suggestion)> askSaveName;
    // What becomes of the changes to the lesson of that name: "Speichern", "Verwerfen", "Abbrechen".
    std::function<Changes(QWidget *parent, const QString &lesson)> askChanges;
    // Whether to open what can be used of the file despite its problems ("Trotzdem öffnen").
    std::function<bool(QWidget *parent, const QString &text)> askOpenAnyway;
    std::function<void(QWidget *parent, const QString &title, const QString &text)> showError;

    // The functions the shell uses from now on.
    static void use(LessonDialogs dialogs);

    static QString openName(QWidget *parent, const QString &folder);
    static QString saveName(QWidget *parent, const QString &suggestion);
    static Changes changes(QWidget *parent, const QString &lesson);
    static bool openAnyway(QWidget *parent, const QString &text);
    static void error(QWidget *parent, const QString &title, const QString &text);
};
