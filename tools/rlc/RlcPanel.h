// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <tools/rlc/RlcCircuit.h>
#include <tools/rlc/RlcWaves.h>

#include <gui/WindowSettings.h>

#include <QList>
#include <QLocale>
#include <QWidget>
#include <optional>

class QCheckBox;
class QGridLayout;
class QLabel;
class QPushButton;
class RlcPhasorDiagram;
namespace gui {
class ValueLabel;
}

// What the RLC window shows beside its canvas: the phasor diagram; X_L, X_C, |Z|, φ, I, the parts'
// voltages (series) or currents (parallel), P, Q, S and cos φ; f₀, the quality factor and the
// bandwidth where coil and capacitor are both on; what a grid square of the canvas is worth; and
// "Werte verdecken", which shows "?" for each number until it is clicked or "Aufdecken" shows them
// all. Numbers take the panel's locale, the program's language's where that is still C.
class RlcPanel : public QWidget {
    Q_OBJECT
public:
    explicit RlcPanel(QWidget *parent = nullptr);

    void showCircuit(const RlcCircuit &circuit, const RlcWaves::Scale &scale);
    const std::optional<RlcCircuit> &shown() const { return m_circuit; }

    // The phasor diagram's room at this zoom, before the window places the panel anew.
    void zoomed(qreal factor);

    void setValuesCovered(bool covered);
    bool valuesCovered() const;
    void uncoverValues();
    // The number shown for a quantity ("XL", "XC", "Z", "phi", "I", "UR" … "IC", "P", "Q", "S",
    // "cosphi", "f0", "quality", "bandwidth", "scaleV", "scaleA", "scaleMs"), "?" where covered,
    // empty where the circuit has none.
    QString valueText(const QString &quantity) const;
    bool valueShown(const QString &quantity) const;

    // What a lesson keeps of the panel: "Werte verdecken" ("chkVerdecken").
    gui::Settings settings() const;
    QList<gui::SettingProblem> applySettings(const gui::Settings &settings);

signals:
    // A value went out of sight or came into it.
    void coveringChanged();

protected:
    void changeEvent(QEvent *event) override;

private:
    struct Row {
        QString quantity;
        QLabel *name;
        gui::ValueLabel *value;
    };
    void addRow(QGridLayout *grid, const QString &quantity);
    Row *row(const QString &quantity);
    const Row *row(const QString &quantity) const;
    void set(const QString &quantity, const QString &value);
    void showTexts();
    void showValues();
    QLocale numbers() const;

    std::optional<RlcCircuit> m_circuit;
    RlcWaves::Scale m_scale;
    RlcPhasorDiagram *m_phasors;
    QLabel *m_phasorsTitle;
    QLabel *m_valuesTitle;
    QLabel *m_resonanceTitle;
    QLabel *m_scaleTitle;
    QLabel *m_limit;
    QList<Row> m_rows;
    QCheckBox *m_cover;
    QPushButton *m_uncover;
};
