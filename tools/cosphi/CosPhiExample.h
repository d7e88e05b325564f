#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A named setting that the cos-phi window offers under "Beispiele": the position of the phase slider
// it sets before it draws, with the current and the power shown. The resistance and the speed stay
// as the user set them.
struct CosPhiExample {
    const char *name; // translated in the context "CosPhiExample"
    int phasePosition;

    QString title() const;
    // 45° induktiv (the current lags), 45° kapazitiv (the current leads).
    static const QList<CosPhiExample> &all();
    static QStringList titles();
};
