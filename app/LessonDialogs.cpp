// SPDX-License-Identifier: GPL-3.0-or-later
#include "LessonDialogs.h"

#include <lesson/Lesson.h>

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Puts each question to a replaceable function if one is set, and otherwise to a modal Qt dialog.
// The functions sit in one static object shared by every call; use() replaces the whole set, so a
// member left empty there goes back to the real dialog. A cancelled question comes back as an
// empty name, Changes::Cancel or false, which callers must take as a no.
LessonDialogs &current()
{
    static LessonDialogs dialogs;
    return dialogs;
}

QString filter()
{
    return LessonDialogs::tr("Kurvix-Unterricht (*.%1)").arg(Lesson::Suffix);
}

} // namespace

void LessonDialogs::use(LessonDialogs dialogs)
{
    current() = std::move(dialogs);
}

QString LessonDialogs::openName(QWidget *parent, const QString &folder)
{
    if (current().askOpenName)
        return current().askOpenName(parent, folder);
    return QFileDialog::getOpenFileName(parent, tr("Unterricht öffnen"), folder, filter());
}

// The dialog adds the suffix to a name typed without it, and asks before it replaces a file.
QString LessonDialogs::saveName(QWidget *parent, const QString &suggestion)
{
    if (current().askSaveName)
        return current().askSaveName(parent, suggestion);
    QFileDialog dialog(parent, tr("Unterricht speichern"), suggestion, filter());
    // Without save mode the dialog would look for a file to open.
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(Lesson::Suffix);
    dialog.selectFile(suggestion);
    // Rejected or without a selection, it answers an empty name, the same sign of cancelling as
    // openName gives.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

LessonDialogs::Changes LessonDialogs::changes(QWidget *parent, const QString &lesson)
{
    if (current().askChanges)
        return current().askChanges(parent, lesson);
    QMessageBox box(QMessageBox::Question, tr("Unterricht"),
        tr("Der Unterricht „%1“ wurde geändert. Die Änderungen speichern?").arg(lesson),
        QMessageBox::NoButton, parent);
    QPushButton *save = box.addButton(tr("Speichern"), QMessageBox::AcceptRole);
    QPushButton *discard = box.addButton(tr("Verwerfen"), QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addButton(tr("Abbrechen"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    // Esc and closing the box count as a click on this button.
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save)
        return Changes::Save;
    if (box.clickedButton() == discard)
        return Changes::Discard;
    // Whatever is neither save nor discard is taken as cancel, so changes are dropped only when
    // the user chose that button.
    return Changes::Cancel;
}

bool LessonDialogs::openAnyway(QWidget *parent, const QString &text)
{
    if (current().askOpenAnyway)
        return current().askOpenAnyway(parent, text);
    QMessageBox box(QMessageBox::Warning, tr("Unterricht öffnen"), text, QMessageBox::NoButton, parent);
    QPushButton *open = box.addButton(tr("Trotzdem öffnen"), QMessageBox::AcceptRole);
    QPushButton *cancel = box.addButton(tr("Abbrechen"), QMessageBox::RejectRole);
    // Enter and Esc both lead to cancelling; opening a faulty lesson needs its own button.
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == open;
}

void LessonDialogs::error(QWidget *parent, const QString &title, const QString &text)
{
    if (current().showError) {
        current().showError(parent, title, text);
        return;
    }
    QMessageBox::warning(parent, title, text);
}
