#pragma once

#include "INFO_vo.h"

struct MachineFigures;

// The about dialog as the user sees it: program, version, maker, and two figures about the machine,
// read once when the dialog is made. Created by the shell's "Info" command through its class name.
class Info : public INFO_vo {
    Q_OBJECT
public:
    Q_INVOKABLE explicit Info(gui::Window *owner);

private:
    Info(gui::Window *owner, const MachineFigures &figures);
};
