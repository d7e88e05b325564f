// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <tools/cosphi/CosPhiCompensation.h>
#include <tools/cosphi/CosPhiQuantities.h>

#include <gui/WindowSettings.h>

#include <QLocale>
#include <QTimer>
#include <QVariantMap>
#include <QWidget>
#include <optional>

class CosPhiCompensationGroup;
class CosPhiPhasorDiagram;
class CosPhiPowerTriangle;
namespace gui {
class ValueLabel;
}
class QAction;
class QBoxLayout;
class QCheckBox;
class QGridLayout;
class QLabel;
class QMenu;
class QPushButton;
class QVBoxLayout;
namespace gui {
class DisplayProfile;
}

// What the cos-phi window shows beside its canvas: the phasor diagram, the effective values, phi,
// cos phi and the powers at 230 V and 50 Hz, the power triangle, what a grid square of the canvas is
// worth, and the check box for the mean power line.
//
// Its context menu adds two things that are off at first, and the panel looks as without them until
// they are chosen: the group "Kompensation" (an element in parallel with the load, the line's values
// before and after, the line current in the phasors, the triangle and on the canvas), and "Werte
// verdecken", which shows "?" for each value until it is clicked or "Aufdecken" shows them all.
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
    // The diagrams' room at this zoom, before the window places the panel anew.
    void zoomed(qreal factor);
    // Its sections one below the other (beside the canvas) or side by side (below it).
    void setArrangement(Qt::Orientation orientation);
    Qt::Orientation arrangement() const;
    // The size of the canvas's grid square in pixels.
    void setGridSquare(int width, int height);
    bool meanPowerShown() const;
    // What the canvas draws with besides the window's settings: the mean power line, the
    // compensation and its line current; and taking them from another panel's.
    QVariantMap drawingState() const;
    void takeDrawingState(const QVariantMap &state);

    // Compensation: on while its group is shown and ticked.
    void setCompensationOn(bool on);
    bool compensationOn() const;
    CosPhiCompensationGroup *compensationGroup() const { return m_compensation; }
    // The load with its compensation where that is on and the load needs an element.
    std::optional<CosPhiCompensation> compensationOf(const CosPhiQuantities &load) const;
    // What a run with these settings draws as the line current, if anything.
    std::optional<CosPhiCompensation> lineCurrentFor(int nPhase, int nAmplitude) const;

    void setValuesCovered(bool covered);
    bool valuesCovered() const;
    void uncoverValues();
    // Whether the value of this name ("phi", "Ueff", "Ieff", "P", "IeffAfter" …) shows "?" now, so
    // that the window keeps it from sight elsewhere too.
    bool valueCovered(const QString &name) const;
    QMenu *contextMenu() const { return m_menu; }

    // What a lesson keeps of the panel: "Kompensation" on or off ("chkKompensation") with the group's
    // settings, "Werte verdecken" ("chkVerdecken") and "Mittelwert P" ("chkMittelwert"). Which values
    // were uncovered is no setting: covered values come back covered.
    gui::Settings settings() const;
    QList<gui::SettingProblem> applySettings(const gui::Settings &settings);
    // Opens it at the panel's top left, as the keyboard does (the Menu key or Shift+F10 on any of
    // the panel's controls).
    void showContextMenu();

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

signals:
    // A part of the panel came into sight: the window places it anew.
    void sectionsChanged();
    // A value went out of sight or came into it.
    void coveringChanged();

protected:
    void changeEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    gui::ValueLabel *addValueRow(
        QGridLayout *grid, const QString &name, const QString &accessibleName, const QString &objectName);
    void createMenu();
    void orderTabStops();
    void showCompensation();
    QList<gui::ValueLabel *> coverableValues() const;
    void display(const CosPhiQuantities &quantities, int column);
    void showTitles();
    void showValues();
    void showScale();
    QString number(double value, int decimals, const QString &unit) const;
    QString phiText(const CosPhiQuantities &quantities) const;
    void showRunNote();
    void showLegend(const gui::DisplayProfile &profile);

    QVBoxLayout *m_outerLayout = nullptr;
    QBoxLayout *m_layout = nullptr;
    int m_compensationIndex = 0;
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
    gui::ValueLabel *m_effectiveVoltage;
    gui::ValueLabel *m_effectiveCurrent;
    gui::ValueLabel *m_phi;
    gui::ValueLabel *m_cosPhi;
    gui::ValueLabel *m_activePower;
    gui::ValueLabel *m_reactivePower;
    gui::ValueLabel *m_apparentPower;
    gui::ValueLabel *m_scaleVolts;
    gui::ValueLabel *m_scaleAmperes;
    gui::ValueLabel *m_scaleWatts;
    gui::ValueLabel *m_scaleMilliseconds;
    QLabel *m_currentNote;
    QLabel *m_runNote;
    QCheckBox *m_meanPower;
    QWidget *m_meanPowerStrip = nullptr;
    CosPhiCompensationGroup *m_compensation;
    QWidget *m_coverRow;
    QCheckBox *m_cover;
    QPushButton *m_uncover;
    QMenu *m_menu = nullptr;
    QAction *m_compensationAction = nullptr;
    QAction *m_coverAction = nullptr;
    // During a run the phasors are repainted at most once per interval, not at every column.
    QTimer m_phasorRepaint;
};
