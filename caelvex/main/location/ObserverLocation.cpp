/*
 * Converts an observer's place between signed numbers, the unsigned texts and hemisphere flags of
 * the dialogs, and one tab-separated text for storage. Typed, chosen and stored input all end in
 * PlaceFromDialog, which puts the signs on; LocationTextsOf and HemisphereFlagsOf lead back to
 * words and buttons. PlaceFromDialog reports no errors, so the Check functions have to run before
 * it, as PlaceFromStoredTexts does for stored input. Nothing is kept between calls.
 */
#include "ObserverLocation.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "CityTable.h"
#include "FormatNumber.h"

namespace {

// A typed number, 0 for a text that is not one.
double NumberOf(const std::string& text)
{
    double value = 0.0;
    return ParseFieldNumber(text, &value) ? value : 0.0;
}

// Degrees typed without a sign, within the field's range; the hemisphere buttons (named in the
// message) give the side. A minus sign is refused rather than turned into a hemisphere: it would
// say one side while the button says the other.
void CheckUnsignedDegrees(FieldChecks* checks, int id, const std::string& text, const FieldRange& range,
                          const char* buttons)
{
    double value = 0.0;
    // The search for '-' is needed beside the range test: "-0" reads as a zero that compares equal
    // to a low end of 0 and would pass.
    if (text.find('-') == std::string::npos && ParseFieldNumber(text, &value) && value >= range.low &&
        value <= range.high)
        return;
    AddFieldProblem(checks, id, UnsignedDegreesLine(range, buttons));
}

} // namespace

const char* NorthSouthLetter(const HemisphereFlags& flags)
{
    // North is tested first, so with both flags at 1 the letter agrees with PlaceFromDialog, which
    // takes south only when North is off.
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

std::string DecimalText(double value)
{
    // The comparison also catches -0. A NaN never equals what is read back, so the loop below
    // could not match it; infinities give "0" as well.
    if (value == 0.0 || !std::isfinite(value))
        return "0";
    // Fixed notation with the fewest decimals that read back as the same number; a double's
    // exact decimal expansion ends within 1100 decimals, so the loop always ends with a match.
    char text[1500];
    // For 51.4772 the tries are "51", "51.5", "51.48", "51.477" and "51.4772", the first to read
    // back equal. The buffer has room for the 309 integer digits of the largest double together
    // with 1099 decimals, sign, point and end.
    for (int decimals = 0; decimals < 1100; ++decimals) {
        std::snprintf(text, sizeof text, "%.*f", decimals, value);
        if (std::strtod(text, nullptr) == value)
            break;
    }
    return text;
}

std::string NumberText(double value, int decimals)
{
    // A negative count comes from DecimalsOf, which gives -1 when the text was not a number.
    return decimals < 0 ? DecimalText(value) : FixedText(value, decimals);
}

int DecimalsOf(const std::string& text)
{
    double value = 0.0;
    if (!ParseFieldNumber(text, &value))
        return -1;
    const std::size_t point = text.find('.');
    if (point == std::string::npos)
        return 0;
    int decimals = 0;
    // Counts typed digits, not needed ones: "33.7490" gives 4, so the closing zero is shown again.
    // Counting stops at the first character that is not a digit.
    for (std::size_t k = point + 1; k < text.size() && text[k] >= '0' && text[k] <= '9'; ++k)
        ++decimals;
    return decimals;
}

LocationTexts LocationTextsOf(const ObserverPlace& place)
{
    LocationTexts texts;
    // The sign is dropped here and carried by the words below: -33.75 with 2 decimals becomes
    // "33.75" and "South". The time zone has no such word and keeps its sign.
    texts.latitude = NumberText(std::fabs(place.latitude), place.decimals.latitude);
    texts.longitude = NumberText(std::fabs(place.longitude), place.decimals.longitude);
    texts.timeZone = NumberText(place.timeZoneHours, place.decimals.timeZone);
    texts.name = place.name;
    texts.northSouth = place.latitude < 0 ? "South" : "North";
    texts.eastWest = place.longitude > 0 ? "East" : place.longitude < 0 ? "West" : "";
    return texts;
}

HemisphereFlags HemisphereFlagsOf(const ObserverPlace& place)
{
    HemisphereFlags flags{};
    flags.latNorth = place.latitude < 0 ? 0 : 1;
    flags.latSouth = place.latitude < 0 ? 1 : 0;
    flags.longEast = place.longitude > 0 ? 1 : 0;
    flags.longWest = place.longitude < 0 ? 1 : 0;
    return flags;
}

ObserverPlace PlaceFromDialog(const LocationDialogState& state)
{
    // Both latitude buttons set count as north. For the longitude only longEast is read; longWest
    // never decides the sign, so 21.933 with neither set becomes -21.933.
    const bool south = state.flags.latNorth != 1 && state.flags.latSouth == 1;
    const bool east = state.flags.longEast == 1;
    ObserverPlace place;
    const double latitude = NumberOf(state.latitude);
    const double longitude = NumberOf(state.longitude);
    // 0 - x keeps a longitude or latitude of 0 a plain 0, never -0.
    place.latitude = south ? 0.0 - latitude : latitude;
    place.longitude = east ? longitude : 0.0 - longitude;
    place.timeZoneHours = NumberOf(state.timeZone);
    place.name = state.placeName;
    // The counts are taken from the typed texts because the numbers no longer tell "33.7490" from
    // "33.749".
    place.decimals = {DecimalsOf(state.latitude), DecimalsOf(state.longitude), DecimalsOf(state.timeZone)};
    return place;
}

namespace {

std::string DegreesLabel(const std::string& degrees, const char* letter)
{
    return degrees + " ° " + (*letter ? std::string(letter) + " " : "");
}

} // namespace

std::string LatitudeLabel(const ObserverPlace& place)
{
    return DegreesLabel(LocationTextsOf(place).latitude, NorthSouthLetter(HemisphereFlagsOf(place)));
}

std::string LongitudeLabel(const ObserverPlace& place)
{
    return DegreesLabel(LocationTextsOf(place).longitude, EastWestLetter(HemisphereFlagsOf(place)));
}

ObserverPlace DefaultObserverPlace()
{
    ObserverPlace place;
    // Longitude and time zone are not set here and keep the values a new ObserverPlace starts
    // with.
    place.latitude = 51.4772;
    place.name = "Prime Meridian";
    place.decimals = {4, 0, 0};
    return place;
}

HemisphereFlags DefaultHemisphereFlags()
{
    return HemisphereFlagsOf(DefaultObserverPlace());
}

bool IsLocationEmpty(const LocationDialogState& state)
{
    // Only truly empty texts count. A single blank in one field makes the state filled, and
    // PlaceOfSetLocation then reads it instead of taking the default.
    return state.latitude.empty() && state.longitude.empty() && state.timeZone.empty() && state.placeName.empty();
}

ObserverPlace PlaceOfSetLocation(const LocationDialogState& state)
{
    return IsLocationEmpty(state) ? DefaultObserverPlace() : PlaceFromDialog(state);
}

ObserverPlace PlaceFromYourLocation(const YourLocationFields& fields)
{
    // Anything but "N" counts as south and anything but "E" as west, a small "n" too, so
    // CheckYourLocation must have passed the fields first.
    const bool north = fields.northSouth == "N", east = fields.eastWest == "E";
    const HemisphereFlags flags = {north ? 1 : 0, north ? 0 : 1, east ? 1 : 0, east ? 0 : 1};
    return PlaceFromDialog({fields.latitude, fields.longitude, fields.timeZone, fields.name, flags});
}

bool ApplyCitySelection(int index, LocationDialogState* state)
{
    // The entry's pointer is used below without a null test, so this guard has to stay ahead of
    // it.
    if (!CityHasPlace(index))
        return false;
    const CityEntry* city = CityAt(index);
    state->latitude = city->latitude;
    state->longitude = city->longitude;
    state->timeZone = city->timeZone;
    state->placeName = city->placeName;
    // All four flags are overwritten so that no side remains from an earlier choice.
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
    // Only receives the parsed time zone, which is not used here; PlaceFromYourLocation reads the
    // texts again.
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
    // The place name is not checked here. PlaceFromStoredTexts, which needs one, adds
    // IsStoredName.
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
    // The length is counted in bytes, so a UTF-8 letter such as "é" takes two of the 64.
    if (name.empty() || name.size() > kStoredPlaceNameLength || name.find_first_not_of(' ') == std::string::npos)
        return false;
    // The bytes must be unsigned: where char is signed, those from 0x80 up would be negative, fall
    // below 0x20 and get accented names refused.
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7F)
            return false;
    return true;
}

} // namespace

bool PlaceFromStoredTexts(const LocationTexts& stored, ObserverPlace* place)
{
    const LocationDialogState texts = {stored.latitude, stored.longitude, stored.timeZone, stored.name, {}};
    // The ids 1, 2 and 3 stand for no controls; only whether a problem was found matters. The
    // flags are left at 0 because CheckSetLocation does not read them.
    if (!CheckSetLocation(texts, 1, 2, 3).problems.empty() || !IsStoredName(stored.name))
        return false;
    if (stored.northSouth != "North" && stored.northSouth != "South")
        return false;
    const bool sideNamed = stored.eastWest == "East" || stored.eastWest == "West";
    // A missing side is accepted only for a longitude equal to 0, "0.000" included;
    // PlaceFromDialog would turn any other into west.
    if (!sideNamed && !(stored.eastWest.empty() && NumberOf(stored.longitude) == 0.0))
        return false;
    const HemisphereFlags flags = {stored.northSouth == "North", stored.northSouth == "South",
                                   stored.eastWest == "East", stored.eastWest == "West"};
    *place = PlaceFromDialog({stored.latitude, stored.longitude, stored.timeZone, stored.name, flags});
    return true;
}

namespace {

// The texts of a stored place in the order of its one text.
std::string LocationTexts::*const kStoredPlaceParts[] = {
    &LocationTexts::name,      &LocationTexts::latitude, &LocationTexts::northSouth,
    &LocationTexts::longitude, &LocationTexts::eastWest, &LocationTexts::timeZone,
};
// Writing and reading both walk this one table, so they cannot disagree on the order. Reordering
// it would make texts stored before unreadable or misread.
constexpr std::size_t kStoredPlacePartCount = sizeof kStoredPlaceParts / sizeof kStoredPlaceParts[0];
constexpr char kStoredPlaceSeparator = '\t';

} // namespace

std::string StoredPlaceText(const ObserverPlace& place)
{
    const LocationTexts texts = LocationTextsOf(place);
    // The first part has no separator before it, so six parts have five tabs; an empty eastWest
    // shows as two tabs in a row.
    std::string text = texts.*kStoredPlaceParts[0];
    for (std::size_t k = 1; k < kStoredPlacePartCount; ++k)
        text += kStoredPlaceSeparator + texts.*kStoredPlaceParts[k];
    return text;
}

bool PlaceFromStoredText(const std::string& text, ObserverPlace* place)
{
    LocationTexts texts;
    std::size_t from = 0;
    for (std::size_t k = 0; k < kStoredPlacePartCount; ++k) {
        const std::size_t separator = text.find(kStoredPlaceSeparator, from);
        const bool last = k + 1 == kStoredPlacePartCount;
        // The first five parts must each end at a tab and the sixth must have none after it. Four
        // tabs fail at the fifth part, six tabs at the sixth.
        if (last != (separator == std::string::npos))
            return false; // fewer or more parts than six
        texts.*kStoredPlaceParts[k] = text.substr(from, last ? std::string::npos : separator - from);
        // After the last part separator is npos and this wraps to 0, which does no harm because
        // the loop ends there.
        from = separator + 1;
    }
    return PlaceFromStoredTexts(texts, place);
}

HemisphereFlags WithLatitudeFlags(HemisphereFlags flags, bool north)
{
    // flags is the function's own copy: the caller has to take the result, in which the longitude
    // pair is unchanged.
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
