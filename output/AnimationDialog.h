// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AnimationOptions.h"

#include "ui_AnimationDialog.h"

#include <QDialog>

// "Als Animation speichern …": the format, the length in seconds or as drawn, the frames per
// second, the size, looping (for a GIF) and the light look. Without the video plugin it offers GIF
// alone and says why.
class AnimationDialog : public QDialog {
    Q_OBJECT
public:
    explicit AnimationDialog(QWidget *parent = nullptr);

    AnimationOptions options() const;
    void setOptions(const AnimationOptions &options);

protected:
    void changeEvent(QEvent *event) override;

private:
    void followChoices();
    void offerVideoWherePossible();
    void showWhyNoVideo();

    Ui::AnimationDialog ui;
};
