// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <output/SoundOutput.h>

#include <QObject>

// The module that plays the program's sounds through Qt Multimedia (SoundPlayer); only this module
// links it.
class SoundPlugin : public QObject, public SoundOutput {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID SoundOutput_iid)
    Q_INTERFACES(SoundOutput)
public:
    std::unique_ptr<SoundPlayback> playback() const override;
    int playersRunning() const override;
};
