// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnimationDialog.h"

#include "VideoSupport.h"

#include <QEvent>

// Carries animation options into the form's widgets and back, and greys out the fields that the
// current choices make meaningless. The constructor first trims the list of formats to what can be
// written, then connects the signals. Positions in the format and size lists serve as values, so
// the order of the form's entries matters.
AnimationDialog::AnimationDialog(QWidget *parent)
    : QDialog(parent)
{
    ui.setupUi(this);
    offerVideoWherePossible();
    connect(ui.format, &QComboBox::currentIndexChanged, this, &AnimationDialog::followChoices);
    connect(ui.bySeconds, &QRadioButton::toggled, this, &AnimationDialog::followChoices);
    // The signals come only with a change, so the first state has to be set by hand.
    followChoices();
}

AnimationOptions AnimationDialog::options() const
{
    AnimationOptions options;
    // The position is cast straight to the format, so the list must follow the order of the enum.
    options.format = static_cast<AnimationOptions::Format>(ui.format->currentIndex());
    options.asDrawn = ui.asDrawn->isChecked();
    options.seconds = ui.seconds->value();
    options.fps = ui.fps->value();
    // The first entry is scale 1, the second scale 2; setOptions() takes the 1 off again.
    options.scale = ui.scale->currentIndex() + 1;
    options.loops = ui.loops->isChecked();
    options.light = ui.light->isChecked();
    return options;
}

// The video plugin is loaded here, the first time the dialog is offered; without it only GIF is left,
// and the dialog says why.
void AnimationDialog::offerVideoWherePossible()
{
    if (VideoSupport::available())
        return;
    // Removing from the end leaves the first entry at position 0.
    while (ui.format->count() > 1)
        ui.format->removeItem(ui.format->count() - 1);
    ui.videoMissing->setVisible(true);
    showWhyNoVideo();
}

void AnimationDialog::showWhyNoVideo()
{
    ui.videoMissing->setText(tr("MP4 und WebM sind nicht verfügbar. %1").arg(VideoSupport::problem()));
}

void AnimationDialog::setOptions(const AnimationOptions &options)
{
    const int format = static_cast<int>(options.format);
    // A format whose entry was removed falls back to the first one.
    ui.format->setCurrentIndex(format < ui.format->count() ? format : 0);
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
    if (event->type() != QEvent::LanguageChange)
        return;
    // This sets the form's texts anew, so the reason for the missing video has to be filled in
    // again afterwards.
    ui.retranslateUi(this);
    if (!VideoSupport::available())
        showWhyNoVideo();
}
