// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <functional>

// Replaces the drawings' sleep while it lives: records every pause and runs an optional action in
// place of waiting, so that tests never sleep for real.
class SleepRecorder {
public:
    explicit SleepRecorder(std::function<void(int)> action = {});
    ~SleepRecorder();
    SleepRecorder(const SleepRecorder &) = delete;
    SleepRecorder &operator=(const SleepRecorder &) = delete;

    const QList<int> &pauses() const { return m_pauses; }

private:
    QList<int> m_pauses;
};
