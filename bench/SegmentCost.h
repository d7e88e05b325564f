#pragma once

class AppShell;
class ResultTable;

// The cost of one step of every tool drawing at pause 0 against the bare reference drawing the same
// lines, in interleaved rounds; adds one row per drawing.
void measureSegmentCosts(AppShell *shell, int rounds, ResultTable &table);
