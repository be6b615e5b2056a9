#pragma once
// The choices of the date tools: the month of "Position Planets at a Date" (as chosen in its combo
// box, and as its "Go" reads it) and the step of the date's forward and backward motion. Read them
// through DateTools(); only the functions below change them.

struct DateToolsState {
    int selectDateMonthChoice = 0;  // month chosen in the combo box (0: January)
    int selectDateMonthIndex = 0;   // month "Go" reads
    int dateStepIndex = 0;          // step of the date's motion (an entry of the increments list)
};

const DateToolsState& DateTools();

// The month chosen in the combo box, and the month "Go" reads.
void SetSelectDateMonthChoice(int index);
void SetSelectDateMonthIndex(int index);
// Both at once.
void SetSelectDateMonth(int index);
void SetDateStepIndex(int index);
