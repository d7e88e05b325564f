// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui_TestWindow.h"

#include <canvas/ccOszillograph.h>
#include <gui/CheckBox.h>
#include <gui/DataWindow.h>
#include <gui/FixedText.h>
#include <gui/PushButton.h>
#include <gui/RadioButton.h>
#include <gui/SingleLineEdit.h>
#include <gui/Slider.h>
#include <gui/VerticalSpinner.h>

#include <QStringList>
#include <functional>

// A small window with one control of each common kind and a canvas, for testing the adapter and the
// lifecycle rules without any tool. Handlers record what reached them; PBZeichnen runs `drawing`.
class TestWindow : public gui::DataWindow {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TestWindow(gui::Window *owner = nullptr);

    Q_INVOKABLE void PBZeichnen();
    Q_INVOKABLE void PBAbbruch();
    void ButtonClick(gui::ControlEvent *event) override;
    void VerticalSlide(gui::SliderEvent *event) override;
    void VerticalSpin(gui::SpinnerEvent *event) override;

    Ui::TestWindow ui;
    // The controls by what they are for in the tests.
    gui::SingleLineEdit *edit;
    gui::FixedText *label;
    gui::PushButton *zeichnen;
    gui::PushButton *abbruch;
    gui::RadioButton *eins;
    gui::RadioButton *zwei;
    gui::VerticalSlider *slider;
    gui::VerticalSpinner *spinner;
    gui::CheckBox *check;
    ccOszillograph *canvas;
    gui::PushButton *ohne;

    QStringList heard;
    std::function<void()> drawing;
};
