#include "AnimationCommandLine.h"
#include "App.h"

int main(int argc, char **argv)
{
    if (AnimationCommandLine::requested(argc, argv))
        return AnimationCommandLine::main(argc, argv);
    return App::run<App>(argc, argv);
}
