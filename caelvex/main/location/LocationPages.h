#pragma once
// The choices of the location and conversion dialogs: the place chosen in the list of "Set
// Location" with the sides of its latitude and longitude, and the month of the Julian day
// conversion. Read them through LocationPages(); only the functions below change them.
#include "ObserverLocation.h"

struct LocationPagesState {
    int cityIndex = 0;                                // entry chosen in the list of places
    int conversionMonthIndex = 0;                     // month of the Julian day conversion (0: January)
    HemisphereFlags setLocationSides = {1, 0, 0, 0};  // the sides "Set Location" shows
};

const LocationPagesState& LocationPages();

void SetCityChoice(int index);
// The first entry of the list chosen, marked (SceneChange::DialogSettings): "Set Location" shows it.
void ResetCityChoice();
void SetConversionMonthIndex(int index);
void KeepSetLocationSides(const HemisphereFlags& sides);
