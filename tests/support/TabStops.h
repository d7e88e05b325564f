// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// The widget that the Tab key moves the focus to from `widget`: the next one in the focus chain that
// takes the focus by Tab. Labels and canvases lie in the chain too, but Tab passes over them.
QWidget *nextTabStop(QWidget *widget);

#include <QString>

// The name assistive technology reads for `widget`: its own accessible name, or else the text of the
// label its form made its buddy, or its caption.
QString accessibleNameOf(QWidget *widget);
