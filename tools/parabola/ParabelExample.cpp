#include "ParabelExample.h"

#include <QCoreApplication>

QString ParabelExample::title() const
{
    return QCoreApplication::translate("ParabelExample", name);
}

// The normal parabola has its vertex on the centre cross. The shifted one has the same shape with its
// vertex moved to the right and down: y = x²/60 − 2x − 40 on the screen, vertex at (60, −100). The
// cubic one runs through the centre, point-symmetric about it.
const QList<ParabelExample> &ParabelExample::all()
{
    static const QList<ParabelExample> examples {
        { QT_TRANSLATE_NOOP("ParabelExample", "Normalparabel"), 1, 0, 0, 2 },
        { QT_TRANSLATE_NOOP("ParabelExample", "Verschobene Parabel"), 1, 2, -1, 2 },
        { QT_TRANSLATE_NOOP("ParabelExample", "Kubische Parabel"), 1, 0, 0, 3 },
    };
    return examples;
}

QStringList ParabelExample::titles()
{
    QStringList names;
    for (const ParabelExample &example : all())
        names.append(example.title());
    return names;
}
