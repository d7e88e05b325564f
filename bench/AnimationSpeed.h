// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class ResultTable;

// How long saving the cycloid window's epicycloid (its start values, circles as they start) as an
// animation takes, and how large the file is: a 10-s GIF at 25 frames per second at the canvas's
// size and at three times it, and the MP4 of the same, each made off the screen as the command line
// makes it.
void measureAnimationSpeed(int rounds, ResultTable &table);
