// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gui/Icon.h>

// An icon whose constructor needs no arguments, picture and name being built in.
class LISSAJOUS : public gui::Icon {
public:
    LISSAJOUS();
};
