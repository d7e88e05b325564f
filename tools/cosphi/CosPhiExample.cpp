#include "CosPhiExample.h"

#include <QCoreApplication>

QString CosPhiExample::title() const
{
    return QCoreApplication::translate("CosPhiExample", name);
}

// The phase slider counts hundredths of a quarter period: 50 is 45°.
const QList<CosPhiExample> &CosPhiExample::all()
{
    static const QList<CosPhiExample> examples {
        { QT_TRANSLATE_NOOP("CosPhiExample", "45° induktiv"), -50 },
        { QT_TRANSLATE_NOOP("CosPhiExample", "45° kapazitiv"), 50 },
    };
    return examples;
}

QStringList CosPhiExample::titles()
{
    QStringList names;
    for (const CosPhiExample &example : all())
        names.append(example.title());
    return names;
}
