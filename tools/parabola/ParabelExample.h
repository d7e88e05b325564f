#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A named curve that the parabola window offers under "Beispiele": the coefficients and the exponent
// it puts into the window's fields before it draws.
struct ParabelExample {
    const char *name; // translated in the context "ParabelExample"
    int a;
    int b;
    int c;
    int z;

    QString title() const;
    // Normalparabel, verschobene Parabel, kubische Parabel.
    static const QList<ParabelExample> &all();
    static QStringList titles();
};
