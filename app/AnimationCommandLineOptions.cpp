// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnimationCommandLineOptions.h"

#include <output/AnimationOptions.h>

// Holds the names of the export options in one place and builds the parser's option list from
// them. Ranges and defaults come from AnimationOptions, so the help text follows a change there.
const QString AnimationCommandLineOptions::Export = QStringLiteral("export-animation");
const QString AnimationCommandLineOptions::Fps = QStringLiteral("fps");
const QString AnimationCommandLineOptions::Seconds = QStringLiteral("seconds");
const QString AnimationCommandLineOptions::Sound = QStringLiteral("export-sound");

// Fps and Seconds carry defaults as text, so the parser yields a number even when they are not
// given, and that number passes through the same range check.
QList<QCommandLineOption> AnimationCommandLineOptions::all()
{
    return { { Export, tr("Speichert die Zeichnung als Animation (.gif, .mp4, .webm)."), tr("Datei") },
        { Fps,
            tr("Bilder pro Sekunde, %1 bis %2.").arg(AnimationOptions::MinFps).arg(AnimationOptions::MaxFps),
            tr("Anzahl"), QString::number(AnimationOptions {}.fps) },
        { Seconds,
            tr("Die Länge in Sekunden, %1 bis %2.")
                .arg(AnimationOptions::MinSeconds)
                .arg(AnimationOptions::MaxSeconds),
            tr("Sekunden"), QString::number(AnimationOptions {}.seconds) },
        { Sound, tr("Speichert den Ton der Zeichnung als WAV-Datei (.wav)."), tr("Datei") } };
}
