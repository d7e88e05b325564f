#include "LissajousExample.h"

#include <QCoreApplication>

QString LissajousExample::title() const
{
    return QCoreApplication::translate("LissajousExample", name);
}

// Equal amplitudes on the square canvas and equal frequencies make the circle at the phases 90° and
// 270°; the others touch the sides of their rectangle as often as their frequencies say.
const QList<LissajousExample> &LissajousExample::all()
{
    static const QList<LissajousExample> examples {
        { QT_TRANSLATE_NOOP("LissajousExample", "Kreis"), 80, 80, 1, 1, 15, 1 },
        { QT_TRANSLATE_NOOP("LissajousExample", "1 : 2"), 80, 80, 1, 2, 15, 1 },
        { QT_TRANSLATE_NOOP("LissajousExample", "2 : 3"), 80, 80, 2, 3, 15, 1 },
        { QT_TRANSLATE_NOOP("LissajousExample", "3 : 4"), 80, 80, 3, 4, 15, 1 },
    };
    return examples;
}

QStringList LissajousExample::titles()
{
    QStringList names;
    for (const LissajousExample &example : all())
        names.append(example.title());
    return names;
}
