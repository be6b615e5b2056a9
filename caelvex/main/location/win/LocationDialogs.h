#pragma once
// The observer location dialogs "Set Location" (366) and "Set Your Location" (367).

// Takes the state of "Set Location" (its four texts and the hemisphere flags) as the location of
// record, copies it into the Sun, Moon and Planet Data pages and recomputes the page in use
// (sundataflag, moondataflag, planetdataflag).
void ApplyObserverLocation();

// Steps 1 to 3 of RefreshOpenViews: the Ecliptic View, the Sky View and the Lunar Calendar, not
// Jupiter's Moons.
void RefreshViewsButJupitersMoons();

// The part the data pages' "Change Location" commands share: the location of record into
// "Set Location" (latitude 1554, longitude 1556, place 1566, time zone 1572) and the hemisphere
// flags and radio buttons from its words ("North"/"South", "East"/"West"; any other word clears
// both flags and unchecks both buttons of the pair).
void LoadSetLocationFromRecord();

// The location of record into the texts the data pages' reports print (str_Lat, str_Long, str_TZ,
// str_City, str_EW, str_NS).
void CopyRecordIntoReportTexts();
