#pragma once
// The star list of the Ecliptic - Equator View's star combo (917): the entry, the star's name and
// place, and the texts of its "Equatorial Coordinates" box (UTF-8: the degree sign, and the en
// dash before two southern declinations).
#include <string>

struct SkyListStar {
    const char* comboEntry;
    const char* starName;
    double raHours;
    double decDegrees;
    const char* constellation;
    const char* raText;
    const char* decText;
    const char* distance;
};

enum { kSkyStarListCount = 39 };
extern const SkyListStar kSkyStarList[kSkyStarListCount];

// The entry of combo index, or nullptr outside the list.
const SkyListStar* SkyStarAt(int index);

// The five lines of the "Equatorial Coordinates" box for the star named starName, separated by
// line feed, carriage return, line feed, carriage return; empty for "Cancel", an empty name or a
// name not in the list.
std::string SkyStarInformation(const std::string& starName);
