// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCommandLineOption>
#include <QCoreApplication>
#include <QList>
#include <QString>

// The options only an animation's export has (`--export-animation`, `--fps`, `--seconds`), for the
// program's parser and its help. Apart from the export itself, so that they come without it.
class AnimationCommandLineOptions {
    Q_DECLARE_TR_FUNCTIONS(AnimationCommandLine)
public:
    static const QString Export;
    static const QString Fps;
    static const QString Seconds;

    static QList<QCommandLineOption> all();
};
