#pragma once
// The observer's location as the dialogs show it: the texts and hemisphere buttons of "Set
// Location" and "Set Your Location", the texts the data pages and the stored settings show, and
// the conversions between them and the observer's place (numbers, ObserverPlace.h). Degrees are
// shown without a sign, with a word or letter for the side; only the place of record is signed.
#include <cstddef>
#include <string>
#include <vector>

#include "FieldChecks.h"
#include "ObserverPlace.h"

// The hemisphere radio buttons of a location dialog: 1 for the button checked, 0 otherwise.
struct HemisphereFlags {
    int latNorth, latSouth, longEast, longWest;
};

// The state of "Set Location": its four texts and the hemisphere buttons.
struct LocationDialogState {
    std::string latitude, longitude, timeZone, placeName;
    HemisphereFlags flags;
};

// The texts a place is shown and stored with: unsigned degrees and the word for their side, the
// time zone in hours and the name.
struct LocationTexts {
    std::string latitude, longitude, timeZone, name;
    std::string northSouth;  // "North" or "South"
    std::string eastWest;    // "East" or "West"; "" for longitude 0
};

// The shortest decimal in fixed notation (no exponent) that reads back as exactly value: "51.4772",
// "-3.5", "0" (also for -0), "180".
std::string DecimalText(double value);

// value with the given decimals ("%.*f", no sign on a zero); decimals -1: DecimalText(value).
std::string NumberText(double value, int decimals);

// The decimals a typed number is written with: the digits after its point ("33.7490": 4, "-5":
// 0); -1 for a text that is not a number.
int DecimalsOf(const std::string& text);

// The place's texts, each number with the decimals it was given with: latitude 0 is north,
// longitude 0 has no side.
LocationTexts LocationTextsOf(const ObserverPlace& place);

// The hemisphere buttons that show the place: north for latitude 0, neither side for longitude 0.
HemisphereFlags HemisphereFlagsOf(const ObserverPlace& place);

// The place a dialog's state names, with the decimals of its texts. The latitude is south when South alone is checked, the
// longitude east when East is checked (west otherwise, also with neither). Texts are read with the
// one reader of typed numbers; a text that is not a number counts as 0 (the dialogs check theirs
// before, CheckSetLocation).
ObserverPlace PlaceFromDialog(const LocationDialogState& state);

// Copies a place into the place fields of a data page's report (city, timeZone, latitude,
// longitude, northSouth, eastWest), which the Sun, Moon and planet reports print alike.
template <class Report>
void CopyPlaceIntoReport(const ObserverPlace& place, Report& report)
{
    const LocationTexts texts = LocationTextsOf(place);
    report.city = texts.name;
    report.timeZone = texts.timeZone;
    report.latitude = texts.latitude;
    report.longitude = texts.longitude;
    report.northSouth = texts.northSouth;
    report.eastWest = texts.eastWest;
}

// "N", then "S", ""; and "E", then "W", "" (the narrow edits beside the degrees).
const char* NorthSouthLetter(const HemisphereFlags& flags);
const char* EastWestLetter(const HemisphereFlags& flags);

// The data pages' labels of a place: the unsigned degrees followed by " ° N " or " ° S "
// (latitude) and " ° E ", " ° W " or " ° " (longitude 0), in UTF-8.
std::string LatitudeLabel(const ObserverPlace& place);
std::string LongitudeLabel(const ObserverPlace& place);

// The default place, "Prime Meridian" at 51.4772 N, 0, time zone 0: the default observer of the
// solar-position request (SolarPositionRequest.h); and the buttons the location dialog shows it with.
ObserverPlace DefaultObserverPlace();
HemisphereFlags DefaultHemisphereFlags();

// True when the four texts are all empty: "&OK" of "Set Location" then takes the default place.
bool IsLocationEmpty(const LocationDialogState& state);

// The place "&OK" of "Set Location" makes the place of record: the default place when the four
// texts are empty, otherwise the place the state names (PlaceFromDialog).
ObserverPlace PlaceOfSetLocation(const LocationDialogState& state);

// The dialog's state after choosing list entry index; false for entries without a place (the
// state is then left as it was).
bool ApplyCitySelection(int index, LocationDialogState* state);

// The six fields of "Set Your Location" in the order they are checked.
struct YourLocationFields {
    std::string northSouth, eastWest, latitude, longitude, name, timeZone;
};
// The place the fields name (after CheckYourLocation passed them): the side of each number from
// its letter, N or S and E or W, each number with the decimals it was typed with.
ObserverPlace PlaceFromYourLocation(const YourLocationFields& fields);
// Control ids of those six fields, in the same order.
struct YourLocationIds {
    int northSouth, eastWest, latitude, longitude, name, timeZone;
};
// The one rule of every location dialog: latitude and longitude are typed as degrees without a
// sign (0 to 90, 0 to 180) and the hemisphere buttons give the side. A minus sign is refused with
// the field's line, never turned into the other hemisphere.
// The line for a bad degrees field: "Invalid Latitude: a number from 0 to 90 without a sign; N or
// S gives the hemisphere".
std::string UnsignedDegreesLine(const FieldRange& range, const char* buttons);

// The checks of "Set Your Location": N or S, E or W, latitude, longitude, a name, time zone -14 to
// 14; one line per bad field, in that order.
FieldChecks CheckYourLocation(const YourLocationFields& fields, const YourLocationIds& ids);

// The checks of "Set Location" (latitude, longitude and time zone, with their control ids).
FieldChecks CheckSetLocation(const LocationDialogState& state, int latitudeId, int longitudeId, int timeZoneId);

// A place read back from where the program keeps the user's settings, from its texts as stored
// (LocationTexts). True and *place set when they pass the checks of a typed place (latitude 0-90
// and longitude 0-180 without a sign, time zone -14 to 14), the name is 1 to
// kStoredPlaceNameLength printable characters and the words name the sides ("North" or "South";
// "East" or "West", or "" for longitude 0); false otherwise, *place left alone (the caller keeps
// the default).
constexpr std::size_t kStoredPlaceNameLength = 64;
bool PlaceFromStoredTexts(const LocationTexts& stored, ObserverPlace* place);

// The place as one text, so that it is stored and read back whole (a value of the settings is
// written at once): its texts as LocationTextsOf gives them, in the order name, latitude, North or
// South, longitude, East or West ("" for longitude 0), time zone, separated by tabs, which none of
// them holds (a stored name has no control character): "Reykjavik\t64.15\tNorth\t21.933\tWest\t0".
std::string StoredPlaceText(const ObserverPlace& place);
// The place from such a text: true and *place set when it has exactly six parts that
// PlaceFromStoredTexts takes; false otherwise, *place left alone.
bool PlaceFromStoredText(const std::string& text, ObserverPlace* place);

// The flags with the latitude's pair (north or south) or the longitude's pair set.
HemisphereFlags WithLatitudeFlags(HemisphereFlags flags, bool north);
HemisphereFlags WithLongitudeFlags(HemisphereFlags flags, bool east);
