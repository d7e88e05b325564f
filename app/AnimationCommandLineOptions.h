// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCommandLineOption>
#include <QCoreApplication>
#include <QList>
#include <QString>

// The options only an export has (`--export-animation` with `--fps` and `--seconds`, and
// `--export-sound`), for the program's parser and its help. Apart from the export itself, so that
// they come without it.
class AnimationCommandLineOptions {
    Q_DECLARE_TR_FUNCTIONS(AnimationCommandLine)
public:
    static const QString Export;
    static const QString Fps;
    static const QString Seconds;
    static const QString Sound;

    static QList<QCommandLineOption> all();
};
