// Kurvix as its own main starts it, with the first-frame probe installed on the application before
// the shell is built.
#include "FirstFrameProbe.h"

#include <app/App.h>

#include <cstdio>

int main(int argc, char **argv)
{
    App::identify();
    if (const auto problem = gui::App::displayProblem()) {
        std::fprintf(stderr, "%s\n", qPrintable(*problem));
        return 1;
    }
    App app(argc, argv);
    FirstFrameProbe probe;
    qApp->installEventFilter(&probe);
    return app.Start();
}
