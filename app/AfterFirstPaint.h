// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>

// Runs a function once a widget has painted its first frame, right after that paint (in the next
// event processing). The program shows its splash screen so, after the shell: the shell's first frame
// then waits for no second window.
class AfterFirstPaint : public QObject {
public:
    // Watches `widget`, which owns the watcher.
    static void run(QWidget *widget, std::function<void()> then);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    AfterFirstPaint(QWidget *widget, std::function<void()> then);

    std::function<void()> m_then;
};
