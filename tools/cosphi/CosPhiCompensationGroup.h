// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui_CosPhiCompensationGroup.h"

#include <tools/cosphi/CosPhiCompensation.h>

#include <gui/WindowSettings.h>

#include <QGroupBox>
#include <QList>

namespace gui {
class ValueLabel;
}

// The AC panel's group "Kompensation" (its form CosPhiCompensationGroup.ui): the element that
// compensates the load, a capacitor in microfarads or a coil in millihenries, set by hand or by
// "Kompensieren" for the target cos phi; the line's values before and after; and whether the canvas
// draws the line current. At an ohmic load it only says that nothing needs compensating. It is on
// while its check is ticked.
class CosPhiCompensationGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit CosPhiCompensationGroup(QWidget *parent = nullptr);

    // The load the window is set to: it decides the element, its unit and its range. A capacitor
    // or a coil keeps its value while the load keeps its kind (within the new range).
    void setLoad(const CosPhiQuantities &load);
    // The load with the element as it is set, where the element suits it (else none).
    CosPhiCompensation compensation(const CosPhiQuantities &load) const;
    // Whether the canvas is to draw the line current with the next run.
    bool lineCurrentShown() const;
    // The values before and after of this load.
    void showValues(const CosPhiQuantities &load);
    QList<gui::ValueLabel *> valueLabels() const { return m_values; }

    // What a lesson keeps of the group besides its check: the element's value ("spinElement"), the
    // target ("spinTarget") and "Netzstrom" ("chkNetzstrom").
    gui::Settings settings() const;
    // Puts in those of them that `settings` names, for the load set last; reports each it refuses.
    QList<gui::SettingProblem> applySettings(const gui::Settings &settings);

    Ui::CosPhiCompensationGroup ui;

signals:
    // The element, the check or "Netzstrom" changed.
    void changed();

protected:
    void changeEvent(QEvent *event) override;

private:
    void addValueRow(const QString &name, const QString &objectName);
    void compensate();
    void elementEdited(double value);
    void showElement();
    QString number(double value, int decimals, const QString &unit) const;
    QString cosPhiText(double cosPhi, CosPhiQuantities::Load load) const;
    QString elementQName() const;

    CosPhiCompensation m_load { CosPhiQuantities(0, 0) };
    double m_lastValue = 0.0;
    QList<gui::ValueLabel *> m_values;
    QList<QLabel *> m_valueNames;
};
