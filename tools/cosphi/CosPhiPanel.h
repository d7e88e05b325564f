#pragma once

#include <tools/cosphi/CosPhiQuantities.h>

#include <QLocale>
#include <QTimer>
#include <QWidget>
#include <optional>

class CosPhiPhasorDiagram;
class CosPhiPowerTriangle;
class QBoxLayout;
class QCheckBox;
class QGridLayout;
class QLabel;

// What the cos-phi window shows beside its canvas: the phasor diagram, the effective values, phi,
// cos phi and the powers at 230 V and 50 Hz, the power triangle, what a grid square of the canvas is
// worth, and the check box for the mean power line.
//
// It shows the window's settings, and while a run draws, that run: its values, and phasors that
// stand at the column being drawn. Settings changed during a run show when it ends; where they are
// not what the canvas drew, a note under the values says what the waves on the canvas show. Numbers take the
// format of the panel's locale; where that is the neutral "C" locale, the program's language, German,
// decides.
class CosPhiPanel : public QWidget {
    Q_OBJECT
public:
    explicit CosPhiPanel(QWidget *parent = nullptr);

    // The window's phase angle and current amplitude, as a run would take them.
    void showSettings(int nPhase, int nAmplitude);
    // Its sections one below the other (beside the canvas) or side by side (below it).
    void setArrangement(Qt::Orientation orientation);
    Qt::Orientation arrangement() const;
    // The size of the canvas's grid square in pixels.
    void setGridSquare(int width, int height);
    bool meanPowerShown() const;

    // What the panel shows at this moment, and at which column its phasors stand.
    const CosPhiQuantities &shown() const { return m_shown; }
    int shownColumn() const { return m_column; }
    CosPhiQuantities::GridScale gridScale() const;
    QLocale numberLocale() const;

public slots:
    // A run has drawn column x with these settings.
    void followColumn(int x, int nPhase, int nAmplitude);
    // A run has ended: the settings come back.
    void endRun();
    // The canvas shows no waves any more.
    void canvasWiped();

protected:
    void changeEvent(QEvent *event) override;

private:
    QLabel *addValueRow(QGridLayout *grid, const QString &name, const QString &objectName);
    void display(const CosPhiQuantities &quantities, int column);
    void showTitles();
    void showValues();
    void showScale();
    void setValue(QLabel *label, const QString &name, const QString &text);
    QString number(double value, int decimals, const QString &unit) const;
    QString phiText(const CosPhiQuantities &quantities) const;
    void showRunNote();

    QBoxLayout *m_layout = nullptr;
    QLabel *m_phasorsTitle = nullptr;
    QLabel *m_triangleTitle = nullptr;
    QLabel *m_scaleTitle = nullptr;
    CosPhiQuantities m_settings { 0, 0 };
    CosPhiQuantities m_shown { 0, 0 };
    int m_column = 0;
    bool m_running = false;
    // The settings of the waves the canvas shows, if any.
    std::optional<CosPhiQuantities> m_drawn;
    QSize m_gridSquare { 60, 40 };

    CosPhiPhasorDiagram *m_phasors;
    CosPhiPowerTriangle *m_triangle;
    QLabel *m_valuesTitle;
    QLabel *m_effectiveVoltage;
    QLabel *m_effectiveCurrent;
    QLabel *m_phi;
    QLabel *m_cosPhi;
    QLabel *m_activePower;
    QLabel *m_reactivePower;
    QLabel *m_apparentPower;
    QLabel *m_scaleVolts;
    QLabel *m_scaleAmperes;
    QLabel *m_scaleWatts;
    QLabel *m_scaleMilliseconds;
    QLabel *m_currentNote;
    QLabel *m_runNote;
    QCheckBox *m_meanPower;
    // During a run the phasors are repainted at most once per interval, not at every column.
    QTimer m_phasorRepaint;
};
