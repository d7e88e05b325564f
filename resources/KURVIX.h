/*
 * Declares an icon that adds only a default constructor to gui::Icon.
 */
#pragma once

#include <gui/Icon.h>

class KURVIX : public gui::Icon {
public:
    KURVIX();
};
