// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnimationDialog.h"

#include <QEvent>

AnimationDialog::AnimationDialog(QWidget *parent)
    : QDialog(parent)
{
    ui.setupUi(this);
    connect(ui.format, &QComboBox::currentIndexChanged, this, &AnimationDialog::followChoices);
    connect(ui.bySeconds, &QRadioButton::toggled, this, &AnimationDialog::followChoices);
    followChoices();
}

AnimationOptions AnimationDialog::options() const
{
    AnimationOptions options;
    options.format = static_cast<AnimationOptions::Format>(ui.format->currentIndex());
    options.asDrawn = ui.asDrawn->isChecked();
    options.seconds = ui.seconds->value();
    options.fps = ui.fps->value();
    options.scale = ui.scale->currentIndex() + 1;
    options.loops = ui.loops->isChecked();
    options.light = ui.light->isChecked();
    return options;
}

void AnimationDialog::setOptions(const AnimationOptions &options)
{
    ui.format->setCurrentIndex(static_cast<int>(options.format));
    ui.bySeconds->setChecked(!options.asDrawn);
    ui.asDrawn->setChecked(options.asDrawn);
    ui.seconds->setValue(static_cast<int>(options.seconds));
    ui.fps->setValue(options.fps);
    ui.scale->setCurrentIndex(options.scale - 1);
    ui.loops->setChecked(options.loops);
    ui.light->setChecked(options.light);
    followChoices();
}

// Seconds count only for a length in seconds, looping only for a GIF.
void AnimationDialog::followChoices()
{
    ui.seconds->setEnabled(ui.bySeconds->isChecked());
    ui.loops->setEnabled(ui.format->currentIndex() == static_cast<int>(AnimationOptions::Format::Gif));
}

void AnimationDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui.retranslateUi(this);
}
