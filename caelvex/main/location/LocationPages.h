#pragma once
// The choices of the location and conversion dialogs: the place chosen in the list of "Set
// Location" and the month of the Julian day conversion. Read them through LocationPages(); only the
// functions below change them.

struct LocationPagesState {
    int ComboBox10Index = 0;      // entry chosen in the list of places
    int ComboBox2XDateIndex = 0;  // month of the Julian day conversion (0: January)
};

const LocationPagesState& LocationPages();

void SetCityChoice(int index);
void SetConversionMonthIndex(int index);
