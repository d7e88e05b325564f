#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A named figure that the Lissajous window offers under "Beispiele": the values it puts into the
// window's fields before it draws. Amplitudes are percentages of the canvas's half extents; the
// animation turns the phase once round in steps of 15°, so that every shape of the pair of
// frequencies comes by. The pause stays as the user set it.
struct LissajousExample {
    const char *name; // translated in the context "LissajousExample"
    int ampX;
    int ampY;
    int freqX;
    int freqY;
    int phaseStep;
    int kreise;

    QString title() const;
    // Kreis, 1 : 2, 2 : 3, 3 : 4.
    static const QList<LissajousExample> &all();
    static QStringList titles();
};
