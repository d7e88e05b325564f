// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class AppShell;
class ResultTable;

// "Ton" on a sound server of the benchmark's own while the tools draw at pause 0: how soon after
// "Ton" the sound reaches the sink, whether the device ever runs dry while the GUI thread is busy
// drawing, what the player's thread costs of one core, and that the audio libraries come only with
// the sound module.
void measureSoundPlaying(AppShell *shell, ResultTable &table);
