// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dtaCycloide_vo.h"

// The cycloid window: start values, the spinners bound to their fields, and the buttons
// "Zeichnen", "Abbruch", "Löschen" and "Schliessen". While a curve is drawn, "Zeichnen", "Löschen",
// "Schliessen" and the system menu are disabled; "Abbruch" stays usable and stops the curve after
// the segment in hand.
class dtaCycloide : public dtaCycloide_vo {
    Q_OBJECT
public:
    explicit dtaCycloide(gui::Window *owner);

    Q_INVOKABLE void PBZeichnen();
    Q_INVOKABLE void PBAbbruch();
    Q_INVOKABLE void PBClear();
    Q_INVOKABLE void PBSchliessen();
    void ButtonClick(gui::ControlEvent *event) override;

    // The display of the current run: reading gives the text control, assigning sets its caption and
    // returns it.
    gui::FixedText *txtDurchlauf() const;
    QString txtDurchlauf(const QString &text);

protected:
    // The fixed circle's controls follow the radio buttons.
    void settingsApplied() override;
    QString canvasDescription() const override;

private:
    int chosenKind() const;
    void enableFestkreisControls(bool enable);

    // What the latest drawing was made with: kind, rolling and fixed radius, runs.
    int m_drawnKind = 0;
    int m_drawnRoll = 0;
    int m_drawnFixed = 0;
    int m_drawnRuns = 0;
    // The run the curve is drawing (or drew last); 0 before its first.
    qint64 m_drawnRun = 0;
};
