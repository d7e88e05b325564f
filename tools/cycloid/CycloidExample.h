#pragma once

#include <QList>
#include <QString>

// A named curve that the cycloid window offers under "Beispiele": the values it puts into the
// window's fields before it draws. The pause and the circles' check boxes stay as the user set them.
struct CycloidExample {
    const char *name; // translated in the context "CycloidExample"
    int r;
    int R;
    int d;
    int n;
    int kind;

    QString title() const;
    // Kardioide, Nephroide, Astroide, Deltoide, verlängerte and verkürzte Zykloide, each sized to
    // fit the canvas of the cycloid window.
    static const QList<CycloidExample> &all();
    static QStringList titles();
};
