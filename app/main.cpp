#include "App.h"

int main(int argc, char **argv)
{
    return App::run<App>(argc, argv);
}
