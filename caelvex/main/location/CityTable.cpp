// The city table. Coordinates are those of the published place data; each place is named in words
// ("Los Angeles, CA"), the list showing the name itself.
#include "CityTable.h"

#include <initializer_list>

namespace {
// IsCitySeparator compares addresses, not characters, so every separator row must use this very
// array. A row with its own literal of nine dashes would look the same in the list but could be
// chosen.
constexpr const char kSeparator[] = "---------";
}

// The row position is the list index, and callers rely on fixed places: kCityYourLocationEntry is
// 50, the last row. Inserting or moving a row shifts these and the separator positions 1, 33 and
// 49. A row too many does not compile, but a missing one leaves a last entry with a null listText.
// Longitudes carry no sign; west is told only by the side field. Time zones may hold a fraction,
// as -3.5 does.
const CityEntry kCityTable[kCityCount] = {
    {"Prime Meridian", "Prime Meridian", "51.4772", "0", "0", CityNoSide},
    {kSeparator, nullptr, nullptr, nullptr, nullptr, CityNoSide},
    {"Atlanta, GA", "Atlanta, GA", "33.7490", "84.3880", "-5", CityWest},
    {"Austin, TX", "Austin, TX", "30.2672", "97.7431", "-6", CityWest},
    {"Baltimore, MD", "Baltimore, MD", "39.2904", "76.6122", "-5", CityWest},
    {"Boston, MA", "Boston, MA", "42.3601", "71.0589", "-5", CityWest},
    {"Chicago, IL", "Chicago, IL", "41.8781", "87.6298", "-6", CityWest},
    {"Columbus, OH", "Columbus, OH", "39.9612", "82.9988", "-5", CityWest},
    {"Charlotte, NC", "Charlotte, NC", "35.2271", "80.8431", "-5", CityWest},
    {"Dallas, TX", "Dallas, TX", "32.7767", "96.7970", "-6", CityWest},
    {"Denver, CO", "Denver, CO", "39.7392", "104.9903", "-7", CityWest},
    {"Detroit, MI", "Detroit, MI", "42.3314", "83.0458", "-5", CityWest},
    {"El Paso, TX", "El Paso, TX", "31.7619", "106.4850", "-7", CityWest},
    {"Fort Worth, TX", "Fort Worth, TX", "32.7555", "97.3308", "-6", CityWest},
    {"Houston, TX", "Houston, TX", "29.7604", "95.3698", "-6", CityWest},
    {"Indianapolis, IN", "Indianapolis, IN", "39.7684", "86.1581", "-5", CityWest},
    {"Jacksonville, FL", "Jacksonville, FL", "30.3322", "81.6557", "-5", CityWest},
    {"Los Angeles, CA", "Los Angeles, CA", "34.0522", "118.2437", "-8", CityWest},
    {"Las Vegas, NV", "Las Vegas, NV", "36.1699", "115.1398", "-8", CityWest},
    {"Memphis, TN", "Memphis, TN", "35.1495", "90.0490", "-6", CityWest},
    {"Miami, FL", "Miami, FL", "25.7617", "80.1918", "-5", CityWest},
    {"Milwaukee, WI", "Milwaukee, WI", "43.0389", "87.9065", "-6", CityWest},
    {"Nashville, TN", "Nashville, TN", "36.1627", "86.7816", "-6", CityWest},
    {"New York, NY", "New York, NY", "40.7128", "74.0060", "-5", CityWest},
    {"Oklahoma City, OK", "Oklahoma City, OK", "35.4676", "97.5164", "-6", CityWest},
    {"Philadelphia, PA", "Philadelphia, PA", "39.9526", "75.1652", "-5", CityWest},
    {"Phoenix, AZ", "Phoenix, AZ", "33.4484", "112.0740", "-7", CityWest},
    {"Portland, OR", "Portland, OR", "45.5122", "122.6587", "-8", CityWest},
    {"San Antonio, TX", "San Antonio, TX", "29.4241", "98.4936", "-6", CityWest},
    {"San Diego, CA", "San Diego, CA", "32.7157", "117.1611", "-8", CityWest},
    {"San Francisco, CA", "San Francisco, CA", "37.7749", "122.4194", "-8", CityWest},
    {"Seattle, WA", "Seattle, WA", "47.6062", "122.3321", "-8", CityWest},
    {"Washington, DC", "Washington, DC", "38.9072", "77.0369", "-5", CityWest},
    {kSeparator, "Prime Meridian", "51.4772", "0", "0", CityNoSide},
    {"Calgary, AB", "Calgary, AB", "51.0486", "114.0708", "-7", CityWest},
    {"Charlottetown, PE", "Charlottetown, PE", "46.2382", "63.1311", "-4", CityWest},
    {"Edmonton, AB", "Edmonton, AB", "53.5444", "113.4909", "-7", CityWest},
    {"Fredericton, NB", "Fredericton, NB", "45.9636", "66.6431", "-4", CityWest},
    {"Hamilton, ON", "Hamilton, ON", "43.2557", "79.8711", "-5", CityWest},
    {"Halifax, NS", "Halifax, NS", "44.6488", "63.5752", "-4", CityWest},
    {"London, ON", "London, ON", "42.9849", "81.2453", "-5", CityWest},
    {"Montreal, QC", "Montreal, QC", "45.5017", "73.5673", "-5", CityWest},
    {"Ottawa, ON", "Ottawa, ON", "45.4215", "75.6972", "-5", CityWest},
    {"Regina, SK", "Regina, SK", "50.4452", "104.6189", "-6", CityWest},
    {"Saskatoon, SK", "Saskatoon, SK", "52.1332", "106.6700", "-6", CityWest},
    {"St. John's, NL", "St. John's, NL", "47.5615", "52.7126", "-3.5", CityWest},
    {"Toronto, ON", "Toronto, ON", "43.6532", "79.3832", "-5", CityWest},
    {"Vancouver, BC", "Vancouver, BC", "49.2827", "123.1207", "-8", CityWest},
    {"Winnipeg, MB", "Winnipeg, MB", "49.8951", "97.1384", "-6", CityWest},
    {kSeparator, nullptr, nullptr, nullptr, nullptr, CityNoSide},
    {"Your Location", nullptr, nullptr, nullptr, nullptr, CityNoSide},
};

const CityEntry* CityAt(int index)
{
    // The sign is tested before the cast size is compared, so -1 (no selection in a list) gives
    // null and does not reach the array.
    if (index < 0 || index >= static_cast<int>(kCityCount))
        return nullptr;
    return &kCityTable[index];
}

bool CityHasPlace(int index)
{
    const CityEntry* entry = CityAt(index);
    // A null placeName marks an entry without a place. Separator 33 has one, so a true result here
    // does not mean that the entry is a choice; IsCitySeparator must be asked for that.
    return entry != nullptr && entry->placeName != nullptr;
}

bool IsCitySeparator(int index)
{
    const CityEntry* entry = CityAt(index);
    return entry != nullptr && entry->listText == kSeparator;
}

// Moving down from 32 (Washington) to 33 gives 34 (Calgary); moving up from 34 to 33 gives 32.
int CityChoiceAfterSelection(int previous, int selected)
{
    // An index outside the table is handed back unchanged, so a caller passing -1 gets -1 and must
    // still check it.
    if (!CityAt(selected) || !IsCitySeparator(selected))
        return selected;
    // An unchanged selection counts as a move down. With previous -1 and selected 1, the result is
    // 2.
    const int forward = selected >= previous ? 1 : -1;
    // Each direction is followed until CityAt returns null at the table's end, and only then is
    // the other tried. Several separators in a row are passed over too.
    for (int step : {forward, -forward})
        for (int index = selected + step; CityAt(index); index += step)
            if (!IsCitySeparator(index))
                return index;
    // Reached only if the table held nothing but separators; with the present rows a choice is
    // found before this.
    return 0;
}
