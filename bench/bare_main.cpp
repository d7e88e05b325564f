// SPDX-License-Identifier: GPL-3.0-or-later
// The least a Qt program can do to show a window: an empty main window of the size of Kurvix's
// shell, with the same first-frame probe as the program. With --menu the window also has a menu bar
// with the shell's entries, which is the least a program with a menu does: its first frame needs
// the font set-up that the empty window never asks for.
#include "FirstFrameProbe.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    FirstFrameProbe probe;
    application.installEventFilter(&probe);
    QMainWindow window;
    window.resize(400, 300);
    if (QCoreApplication::arguments().contains(QStringLiteral("--menu"))) {
        for (const char *entry : { "B&eenden", "Cycloide", "Parabel", "Lissajous", "Cosinus Phi" })
            window.menuBar()->addAction(QString::fromUtf8(entry));
        window.menuBar()->addMenu(QStringLiteral("Hilfe"))->addAction(QStringLiteral("Info"));
    }
    window.show();
    return QApplication::exec();
}
