#pragma once
// The choices of the Ecliptic View and the Sky View: the months chosen in their combo boxes and the
// star chosen in the Sky View's list. Read them through SkyPages(); only the functions below change
// them.

struct SkyPagesState {
    int ComboBox9XIndex = 0;         // month of the Ecliptic View (0: January)
    int ComboBox9ZXIndex = 0;        // month the Sky View draws
    int ComboBox9ZXIndexChange = 0;  // month last chosen in the Sky View's combo box
    int ComboBox9ZX1Index = 0;       // star chosen in the Sky View's list
};

const SkyPagesState& SkyPages();

void SetEclipticViewMonthIndex(int index);
void SetSkyViewMonthIndex(int index);
void SetSkyViewMonthChoice(int index);
void SetSkyViewStarIndex(int index);
