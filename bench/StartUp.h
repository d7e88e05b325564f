#pragma once

class ResultTable;

// Start-up time to the first painted frame of the main window, and the peak resident memory by
// then, of Kurvix against a program that shows only an empty main window of the shell's size; each
// started as its own process, in turns.
void measureStartUp(int rounds, ResultTable &table);
