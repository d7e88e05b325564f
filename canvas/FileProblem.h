#pragma once

#include <QCoreApplication>
#include <QString>

// Why a file could not be written, in words the user can act on: a folder that is missing, a file
// where a folder should be, a folder where the file should be, a folder that may not be written to;
// otherwise what the system said.
class FileProblem {
    Q_DECLARE_TR_FUNCTIONS(FileProblem)
public:
    static QString reason(const QString &fileName, const QString &systemReason);

private:
    static QString systemWords(const QString &systemReason);
};
