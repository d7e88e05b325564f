// The least a Qt program can do to show a window: an empty main window of the size of Kurvix's
// shell, with the same first-frame probe as the program.
#include "FirstFrameProbe.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    FirstFrameProbe probe;
    application.installEventFilter(&probe);
    QMainWindow window;
    window.resize(400, 300);
    window.show();
    return QApplication::exec();
}
