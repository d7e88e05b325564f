// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

class QSaveFile;

// Why a file could not be written, in words the user can act on: a folder that is missing, a file
// where a folder should be, a folder where the file should be, a folder that may not be written to;
// otherwise what the system said.
class FileProblem {
    Q_DECLARE_TR_FUNCTIONS(FileProblem)
public:
    static QString reason(const QString &fileName, const QString &systemReason);
    // Opens the file for writing unless its name is taken by something that is not a regular file
    // (a device, a pipe, a link to one), which a written file would replace; answers why it did not
    // open, or an empty text.
    static QString open(QSaveFile &file);
    // Puts a file that was written in place of the named one, or, where any of it could not be
    // written, cancels it; answers why it failed, or an empty text.
    static QString commit(QSaveFile &file);

private:
    static QString systemWords(const QString &systemReason);
};
