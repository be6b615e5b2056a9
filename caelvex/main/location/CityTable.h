#pragma once
// The built-in places of the "Set Location" dialog: the 51 entries of its list in list order and,
// for the entries that stand for a place, the texts the city selection puts into the dialog.
#include <cstddef>

enum CityHemisphere { CityNoSide = 0, CityWest = 1 };

struct CityEntry {
    const char* listText;  // text shown in the list (at most 24 characters)
    const char* placeName; // place name for the location; nullptr for entries without a place
    const char* latitude;  // unsigned decimal degrees, north
    const char* longitude; // unsigned decimal degrees
    const char* timeZone;  // offset from UTC in hours
    CityHemisphere side;   // west of Greenwich, or neither east nor west (the prime meridian)
};

constexpr std::size_t kCityCount = 51;
constexpr std::size_t kCityListTextSize = 25; // 24 characters and the terminating zero
constexpr int kCityYourLocationEntry = 50;

extern const CityEntry kCityTable[kCityCount];

// The entry of a list index, or nullptr outside 0..50.
const CityEntry* CityAt(int index);
// True when the entry carries a place (separators 1 and 49, and "Your Location" do not; separator 33 carries the prime meridian).
bool CityHasPlace(int index);
// True for the separator lines ("---------"), which are no choice.
bool IsCitySeparator(int index);
// The entry chosen when the list's selection moves from previous to selected: selected itself, or
// for a separator the next entry beyond it in the direction of the move (the way back at the
// list's end), so that the arrow keys pass over it and a separator is never the choice.
int CityChoiceAfterSelection(int previous, int selected);
