// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class ResultTable;

// The sizes of the files a drawing is saved in: the SVG file of the default epicycloid, whose runs
// lie on each other, against the same curve drawn once; and its 10-second GIF clip against what
// gifsicle's strongest optimisation makes of the same file (where gifsicle is installed).
void measureOutputSizes(ResultTable &table);
