// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

class SoundRun;

// Every sound run whose thread has not been joined yet: a stopped player's run lives on here while
// it fades out and ends by itself, and is joined on the GUI thread once its thread has ended. At the
// program's end (as its application object goes) the runs still there are finished and joined, so
// that no player's thread outlives it.
class SoundRuns {
public:
    // A new run, kept here until its thread has ended.
    static std::shared_ptr<SoundRun> make();
    // The runs not joined yet.
    static int running();
    // Finishes every run and joins its thread.
    static void endAll();

private:
    static void joined(const std::weak_ptr<SoundRun> &ended);
};
