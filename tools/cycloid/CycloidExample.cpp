#include "CycloidExample.h"

#include "CycloidGeometry.h"

#include <QCoreApplication>
#include <QStringList>

QString CycloidExample::title() const
{
    return QCoreApplication::translate("CycloidExample", name);
}

// An epicycloid closes after one run when R is a whole multiple of r and has R / r cusps on the
// fixed circle; a hypocycloid likewise. The pen on the rim (d = r) makes the cusps; on the plane a
// pen outside the rim (d > r) draws loops below the line, one inside it (d < r) never reaches it.
const QList<CycloidExample> &CycloidExample::all()
{
    static const QList<CycloidExample> examples {
        { QT_TRANSLATE_NOOP("CycloidExample", "Kardioide"), 60, 60, 60, 1, CycloidOutside },
        { QT_TRANSLATE_NOOP("CycloidExample", "Nephroide"), 40, 80, 40, 1, CycloidOutside },
        { QT_TRANSLATE_NOOP("CycloidExample", "Astroide"), 40, 160, 40, 1, CycloidInside },
        { QT_TRANSLATE_NOOP("CycloidExample", "Deltoide"), 50, 150, 50, 1, CycloidInside },
        { QT_TRANSLATE_NOOP("CycloidExample", "Verlängerte Zykloide"), 30, 120, 60, 2, CycloidPlane },
        { QT_TRANSLATE_NOOP("CycloidExample", "Verkürzte Zykloide"), 30, 120, 15, 2, CycloidPlane },
    };
    return examples;
}

QStringList CycloidExample::titles()
{
    QStringList names;
    for (const CycloidExample &example : all())
        names.append(example.title());
    return names;
}
