// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// The widget that the Tab key moves the focus to from `widget`: the next one in the focus chain that
// takes the focus by Tab. Labels and canvases lie in the chain too, but Tab passes over them.
QWidget *nextTabStop(QWidget *widget);

#include <QString>
#include <QStringList>

// The object names of the widgets Tab visits within root, from `first` on, until it comes round to
// `first` again: the tab stops as Qt passes them, over disabled and hidden ones. At most as many as
// root has widgets, so that a chain that never comes back shows as a list that does not close; a
// `first` that Tab would pass over is named "(no tab stop) …".
QStringList tabCycle(QWidget *root, QWidget *first);

// The name assistive technology reads for `widget`: its own accessible name, or else the text of the
// label its form made its buddy, or its caption.
QString accessibleNameOf(QWidget *widget);
