#pragma once
// The computations behind each table and view command, with the inputs a user waits longest for
// (the largest row counts the pages accept, dates far from a minor planet's epoch). One list
// serves the native benchmark and the timing run under Wine, so that both time the same work.
#include <string>
#include <vector>

struct TableCommandCase {
    const char* name;
    // Runs the command once; `round` counts the runs so far, for cases that move their date on
    // (stepping through days as a user does) or start from new elements each time.
    void (*run)(int round);
};

const std::vector<TableCommandCase>& TableCommandCases();

// A value derived from the last run's output, so that no run can be optimised away.
std::size_t TableCommandSink();
