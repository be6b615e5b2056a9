#include "ObserverLocation.h"

#include <cmath>
#include <cstdlib>

#include "CityTable.h"

namespace {

double NumberOf(const std::string& text)
{
    const double value = std::atof(text.c_str());
    return std::isfinite(value) ? value : 0.0;
}

// Degrees typed without a sign, within the field's range; the hemisphere buttons (named in the
// message) give the side. A minus sign is refused rather than turned into a hemisphere: it would
// say one side while the button says the other.
void CheckUnsignedDegrees(FieldChecks* checks, int id, const std::string& text, const FieldRange& range,
                          const char* buttons)
{
    double value = 0.0;
    if (text.find('-') == std::string::npos && ParseFieldNumber(text, &value) && value >= range.low &&
        value <= range.high)
        return;
    AddFieldProblem(checks, id, UnsignedDegreesLine(range, buttons));
}

} // namespace

const char* NorthSouthWord(const HemisphereFlags& flags)
{
    if (flags.latNorth == 1)
        return "North";
    if (flags.latSouth == 1)
        return "South";
    return "NULL";
}

const char* EastWestWord(const HemisphereFlags& flags)
{
    if (flags.longEast == 1)
        return "East";
    if (flags.longWest == 1)
        return "West";
    return "";
}

const char* NorthSouthLetter(const HemisphereFlags& flags)
{
    if (flags.latNorth == 1)
        return "N";
    if (flags.latSouth == 1)
        return "S";
    return "";
}

const char* EastWestLetter(const HemisphereFlags& flags)
{
    if (flags.longEast == 1)
        return "E";
    if (flags.longWest == 1)
        return "W";
    return "";
}

std::string LatitudeLabel(const std::string& degrees, const HemisphereFlags& flags)
{
    const std::string letter = NorthSouthLetter(flags);
    return degrees + " \xB0 " + (letter.empty() ? "" : letter + " ");
}

std::string LongitudeLabel(const std::string& degrees, const HemisphereFlags& flags)
{
    const std::string letter = EastWestLetter(flags);
    return degrees + " \xB0 " + (letter.empty() ? "" : letter + " ");
}

LocationRecord RecordFromDialog(const LocationDialogState& state)
{
    return {state.latitude,  state.longitude,
            state.timeZone,  state.placeName,
            NorthSouthWord(state.flags), EastWestWord(state.flags)};
}

LocationRecord DefaultLocationRecord()
{
    return {"51.4772", "0", "0", "Prime_Meridian", "North", ""};
}

HemisphereFlags DefaultHemisphereFlags()
{
    return {1, 0, 0, 0};
}

bool IsLocationEmpty(const LocationDialogState& state)
{
    return state.latitude.empty() && state.longitude.empty() && state.timeZone.empty() && state.placeName.empty();
}

bool ApplyCitySelection(int index, LocationDialogState* state)
{
    if (!CityHasPlace(index))
        return false;
    const CityEntry* city = CityAt(index);
    state->latitude = city->latitude;
    state->longitude = city->longitude;
    state->timeZone = city->timeZone;
    state->placeName = city->placeName;
    state->flags.latNorth = 1;
    state->flags.latSouth = 0;
    state->flags.longEast = 0;
    state->flags.longWest = city->side == CityWest ? 1 : 0;
    return true;
}

std::string UnsignedDegreesLine(const FieldRange& range, const char* buttons)
{
    return FieldRangeLine(range) + " without a sign; " + buttons + " gives the hemisphere";
}

FieldChecks CheckYourLocation(const YourLocationFields& fields, const YourLocationIds& ids)
{
    FieldChecks checks;
    if (fields.northSouth != "N" && fields.northSouth != "S")
        AddFieldProblem(&checks, ids.northSouth, "Invalid N-S Selection: N or S");
    if (fields.eastWest != "E" && fields.eastWest != "W")
        AddFieldProblem(&checks, ids.eastWest, "Invalid E-W Selection: E or W");
    double value = 0.0;
    CheckUnsignedDegrees(&checks, ids.latitude, fields.latitude, kLatitudeField, "N or S");
    CheckUnsignedDegrees(&checks, ids.longitude, fields.longitude, kLongitudeField, "E or W");
    if (fields.name.find_first_not_of(" \t") == std::string::npos)
        AddFieldProblem(&checks, ids.name, "Invalid Name Selection: a place name");
    CheckNumberField(&checks, ids.timeZone, fields.timeZone, kTimeZoneField, &value);
    return checks;
}

FieldChecks CheckSetLocation(const LocationDialogState& state, int latitudeId, int longitudeId, int timeZoneId)
{
    FieldChecks checks;
    double value = 0.0;
    CheckUnsignedDegrees(&checks, latitudeId, state.latitude, kLatitudeField, "North or South");
    CheckUnsignedDegrees(&checks, longitudeId, state.longitude, kLongitudeField, "East or West");
    CheckNumberField(&checks, timeZoneId, state.timeZone, kTimeZoneField, &value);
    return checks;
}

namespace {

bool IsStoredName(const std::string& name)
{
    if (name.empty() || name.size() > kStoredPlaceNameLength || name.find_first_not_of(' ') == std::string::npos)
        return false;
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7F)
            return false;
    return true;
}

} // namespace

bool PlaceFromStoredTexts(const LocationRecord& stored, LocationRecord* place)
{
    const LocationDialogState texts = {stored.latitude, stored.longitude, stored.timeZone, stored.cityName, {}};
    if (!CheckSetLocation(texts, 1, 2, 3).problems.empty() || !IsStoredName(stored.cityName))
        return false;
    if (stored.latNorthSouth != "North" && stored.latNorthSouth != "South")
        return false;
    double longitude = 0.0;
    ParseFieldNumber(stored.longitude, &longitude);
    const bool sideNamed = stored.longEastWest == "East" || stored.longEastWest == "West";
    if (!sideNamed && !(stored.longEastWest.empty() && longitude == 0.0))
        return false;
    *place = stored;
    return true;
}

HemisphereFlags FlagsFromRecord(const LocationRecord& record)
{
    HemisphereFlags flags{};
    flags.latNorth = record.latNorthSouth == "North";
    flags.latSouth = record.latNorthSouth == "South";
    flags.longEast = record.longEastWest == "East";
    flags.longWest = record.longEastWest == "West";
    return flags;
}

LocationRecord CurrentLocationRecord()
{
    return Observer().place;
}

HemisphereFlags WithLatitudeFlags(HemisphereFlags flags, bool north)
{
    flags.latNorth = north ? 1 : 0;
    flags.latSouth = north ? 0 : 1;
    return flags;
}

HemisphereFlags WithLongitudeFlags(HemisphereFlags flags, bool east)
{
    flags.longEast = east ? 1 : 0;
    flags.longWest = east ? 0 : 1;
    return flags;
}

LocationRecord WithLatitudeWord(LocationRecord record, bool north)
{
    record.latNorthSouth = north ? "North" : "South";
    return record;
}

LocationRecord WithLongitudeWord(LocationRecord record, bool east)
{
    record.longEastWest = east ? "East" : "West";
    return record;
}

HemisphereFlags FlagsFollowingRecord(const ObserverState& observer)
{
    const LocationRecord& place = observer.place;
    HemisphereFlags flags = observer.flags;
    if (place.longEastWest == "West")
        flags = WithLongitudeFlags(flags, false);
    else if (place.longEastWest == "East")
        flags = WithLongitudeFlags(flags, true);
    else if (place.longEastWest == "NULL")
        flags.longEast = flags.longWest = 0;
    if (place.latNorthSouth == "North")
        flags = WithLatitudeFlags(flags, true);
    else if (place.latNorthSouth == "South")
        flags = WithLatitudeFlags(flags, false);
    else if (place.latNorthSouth == "NULL")
        flags.latNorth = flags.latSouth = 0;
    return flags;
}

ObserverCoordinates ObserverFromRecord(const LocationRecord& record)
{
    const HemisphereFlags flags = FlagsFromRecord(record);
    const double latitude = NumberOf(record.latitude);
    const double longitude = NumberOf(record.longitude);
    ObserverCoordinates observer{};
    observer.latitudeNorth = flags.latSouth == 1 ? -latitude : latitude;
    observer.longitudeWest = flags.longEast == 1 ? -longitude : longitude;
    observer.longitudeEast = -observer.longitudeWest;
    observer.timeZoneHours = NumberOf(record.timeZone);
    return observer;
}
