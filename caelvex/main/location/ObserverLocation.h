#pragma once
// The observer's location: the texts the "Set Location" dialog shows, the location of record
// made from them (the observer itself is the scene's, Scene.h), and the observer's coordinates in
// the sign convention each computation needs. The longitude and latitude are kept as entered (unsigned
// degrees and a hemisphere); only the conversions below give them a sign.
#include <cstddef>
#include <string>
#include <vector>

#include "FieldChecks.h"
#include "Scene.h"

// The state of "Set Location": its four texts and the hemisphere flags.
struct LocationDialogState {
    std::string latitude, longitude, timeZone, placeName;
    HemisphereFlags flags;
};

// Copies a location into the place fields of a data page's report (city, timeZone, latitude,
// longitude, northSouth, eastWest), which the Sun, Moon and planet reports print alike.
template <class Report>
void CopyPlaceIntoReport(const LocationRecord& place, Report& report)
{
    report.city = place.cityName;
    report.timeZone = place.timeZone;
    report.latitude = place.latitude;
    report.longitude = place.longitude;
    report.northSouth = place.latNorthSouth;
    report.eastWest = place.longEastWest;
}

// "North", then "South", "NULL" when neither flag is 1.
const char* NorthSouthWord(const HemisphereFlags& flags);
// "East", then "West", "" when neither flag is 1.
const char* EastWestWord(const HemisphereFlags& flags);
// "N", then "S", ""; and "E", then "W", "" (the narrow edits beside the degrees).
const char* NorthSouthLetter(const HemisphereFlags& flags);
const char* EastWestLetter(const HemisphereFlags& flags);

// The data pages' labels: the degrees followed by " ° N ", " ° S " or " ° " (latitude) and
// " ° E ", " ° W " or " ° " (longitude); the degree sign is the byte 0xB0.
std::string LatitudeLabel(const std::string& degrees, const HemisphereFlags& flags);
std::string LongitudeLabel(const std::string& degrees, const HemisphereFlags& flags);

// The location of record made from the dialog's state.
LocationRecord RecordFromDialog(const LocationDialogState& state);

// The default place, "Prime_Meridian" at 51.4772 N, 0, time zone 0: the default observer of the
// solar-position request (SolarPositionRequest.h) as the location dialog shows it.
LocationRecord DefaultLocationRecord();
HemisphereFlags DefaultHemisphereFlags();

// True when the four texts are all empty: "&OK" of "Set Location" then takes the default place.
bool IsLocationEmpty(const LocationDialogState& state);

// The dialog's state after choosing list entry index; false for entries without a place (the
// state is then left as it was).
bool ApplyCitySelection(int index, LocationDialogState* state);

// The six fields of "Set Your Location" in the order they are checked.
struct YourLocationFields {
    std::string northSouth, eastWest, latitude, longitude, name, timeZone;
};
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

// A place read back from where the program keeps the user's settings, its texts as stored. True
// and *place set when it passes the checks of a typed place (latitude 0-90 and longitude 0-180
// without a sign, time zone -14 to 14), its name is 1 to kStoredPlaceNameLength printable
// characters and its words name the sides ("North" or "South"; "East" or "West", or "" for the
// prime meridian's longitude 0); false otherwise, *place left alone (the caller keeps the default).
constexpr std::size_t kStoredPlaceNameLength = 64;
bool PlaceFromStoredTexts(const LocationRecord& stored, LocationRecord* place);

// The hemisphere flags of a record's words ("North"/"South", "East"/"West"; other words: both 0).
HemisphereFlags FlagsFromRecord(const LocationRecord& record);

// The location of record (the observer's place).
LocationRecord CurrentLocationRecord();

// The flags with the latitude's pair (north or south) or the longitude's pair set.
HemisphereFlags WithLatitudeFlags(HemisphereFlags flags, bool north);
HemisphereFlags WithLongitudeFlags(HemisphereFlags flags, bool east);
// The record with its word for the side ("North"/"South", "East"/"West").
LocationRecord WithLatitudeWord(LocationRecord record, bool north);
LocationRecord WithLongitudeWord(LocationRecord record, bool east);
// The observer's flags following its record's words: a side sets its pair, "NULL" clears it, any
// other word leaves it as it was.
HemisphereFlags FlagsFollowingRecord(const ObserverState& observer);

// The observer's coordinates from a record, for the computations: each routine takes the sign
// convention it needs. Text that is not a number counts as 0.
struct ObserverCoordinates {
    double latitudeNorth;  // degrees, north positive
    double longitudeWest;  // degrees, west positive (rising and setting, the AA layer)
    double longitudeEast;  // degrees, east positive (the solar position)
    double timeZoneHours;  // local standard time = UT + this
};
ObserverCoordinates ObserverFromRecord(const LocationRecord& record);
