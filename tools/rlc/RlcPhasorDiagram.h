// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <tools/rlc/RlcCircuit.h>

#include <QWidget>
#include <optional>

// The phasor diagram of the RLC panel (RlcPhasors): the arrows in the colours of their waves, each
// named at its middle, fitted into the widget whatever their lengths.
class RlcPhasorDiagram : public QWidget {
    Q_OBJECT
public:
    explicit RlcPhasorDiagram(QWidget *parent = nullptr);

    void show(const RlcCircuit &circuit);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<RlcCircuit> m_circuit;
};
