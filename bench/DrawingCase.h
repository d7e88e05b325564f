// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLine>
#include <QList>
#include <QPen>
#include <QSize>
#include <QString>
#include <functional>

// A line as the bare reference draws it: its pixels and the index of its pen among the case's pens.
struct Stroke {
    QLine line;
    int pen = 0;
};

// What a drawing does between two event processings: one segment, column or figure.
struct DrawingStep {
    QList<Stroke> strokes;
    // The canvas is wiped to background, grid and cross before the lines (the Lissajous figures).
    bool wipe = false;
};

// One tool drawing at pause 0, in a tool window that is open while the case lives: drawInProgram
// runs it through the tool's canvas, steps hold the same lines for the bare reference, close ends
// the tool window.
struct DrawingCase {
    QString name;
    QString unit;
    QSize canvas;
    QList<QPen> pens;
    QList<DrawingStep> steps;
    std::function<void()> drawInProgram;
    std::function<void()> close;
};
