// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnimationDialog.h"

#include <QEvent>
#include <algorithm>

AnimationDialog::AnimationDialog(QWidget *parent)
    : QDialog(parent)
{
    ui.setupUi(this);
    offerBuiltFormats();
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
    ui.format->setCurrentIndex(std::min(static_cast<int>(options.format), ui.format->count() - 1));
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
    if (event->type() == QEvent::LanguageChange) {
        ui.retranslateUi(this);
        offerBuiltFormats();
    }
}

// A build without video offers GIF alone, and says why.
void AnimationDialog::offerBuiltFormats()
{
#ifndef KURVIX_VIDEO
    while (ui.format->count() > 1)
        ui.format->removeItem(ui.format->count() - 1);
    ui.format->setToolTip(tr("Diese Ausgabe von Kurvix speichert Animationen nur als GIF; MP4 und WebM "
                             "sind in ihr nicht enthalten."));
#endif
}
