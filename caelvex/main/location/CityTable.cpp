// The city table. Coordinates are those of the published place data; the list shows "Chicago IL"
// and "St_Johns_NL" but names the places "Chicago_IL" and "St_John's_NL".
#include "CityTable.h"

#include <initializer_list>

namespace {
constexpr const char kSeparator[] = "---------";
}

const CityEntry kCityTable[kCityCount] = {
    {"Prime_Meridian", "Prime_Meridian", "51.4772", "0", "0", CityNoSide},
    {kSeparator, nullptr, nullptr, nullptr, nullptr, CityNoSide},
    {"Atlanta_GA", "Atlanta_GA", "33.7490", "84.3880", "-5", CityWest},
    {"Austin_TX", "Austin_TX", "30.2672", "97.7431", "-6", CityWest},
    {"Baltimore_MD", "Baltimore_MD", "39.2904", "76.6122", "-5", CityWest},
    {"Boston_MA", "Boston_MA", "42.3601", "71.0589", "-5", CityWest},
    {"Chicago IL", "Chicago_IL", "41.8781", "87.6298", "-6", CityWest},
    {"Columbus_OH", "Columbus_OH", "39.9612", "82.9988", "-5", CityWest},
    {"Charlotte_NC", "Charlotte_NC", "35.2271", "80.8431", "-5", CityWest},
    {"Dallas_TX", "Dallas_TX", "32.7767", "96.7970", "-6", CityWest},
    {"Denver_CO", "Denver_CO", "39.7392", "104.9903", "-7", CityWest},
    {"Detroit_MI", "Detroit_MI", "42.3314", "83.0458", "-5", CityWest},
    {"El_Paso_TX", "El_Paso_TX", "31.7619", "106.4850", "-7", CityWest},
    {"Fort_Worth_TX", "Fort_Worth_TX", "32.7555", "97.3308", "-6", CityWest},
    {"Houston_TX", "Houston_TX", "29.7604", "95.3698", "-6", CityWest},
    {"Indianapolis_IN", "Indianapolis_IN", "39.7684", "86.1581", "-5", CityWest},
    {"Jacksonville_FL", "Jacksonville_FL", "30.3322", "81.6557", "-5", CityWest},
    {"Los_Angeles_CA", "Los_Angeles_CA", "34.0522", "118.2437", "-8", CityWest},
    {"Las_Vegas_NV", "Las_Vegas_NV", "36.1699", "115.1398", "-8", CityWest},
    {"Memphis_TN", "Memphis_TN", "35.1495", "90.0490", "-6", CityWest},
    {"Miami_FL", "Miami_FL", "25.7617", "80.1918", "-5", CityWest},
    {"Milwaukee_WI", "Milwaukee_WI", "43.0389", "87.9065", "-6", CityWest},
    {"Nashville_TN", "Nashville_TN", "36.1627", "86.7816", "-6", CityWest},
    {"New_York_NY", "New_York_NY", "40.7128", "74.0060", "-5", CityWest},
    {"Oklahoma_City_OK", "Oklahoma_City_OK", "35.4676", "97.5164", "-6", CityWest},
    {"Philadelphia_PA", "Philadelphia_PA", "39.9526", "75.1652", "-5", CityWest},
    {"Phoenix_AZ", "Phoenix_AZ", "33.4484", "112.0740", "-7", CityWest},
    {"Portland_OR", "Portland_OR", "45.5122", "122.6587", "-8", CityWest},
    {"San_Antonio_TX", "San_Antonio_TX", "29.4241", "98.4936", "-6", CityWest},
    {"San_Diego_CA", "San_Diego_CA", "32.7157", "117.1611", "-8", CityWest},
    {"San_Francisco_CA", "San_Francisco_CA", "37.7749", "122.4194", "-8", CityWest},
    {"Seattle_WA", "Seattle_WA", "47.6062", "122.3321", "-8", CityWest},
    {"Washington_DC", "Washington_DC", "38.9072", "77.0369", "-5", CityWest},
    {kSeparator, "Prime_Meridian", "51.4772", "0", "0", CityNoSide},
    {"Calgary_AB", "Calgary_AB", "51.0486", "114.0708", "-7", CityWest},
    {"Charlottetown_PE", "Charlottetown_PE", "46.2382", "63.1311", "-4", CityWest},
    {"Edmonton_AB", "Edmonton_AB", "53.5444", "113.4909", "-7", CityWest},
    {"Fredericton_NB", "Fredericton_NB", "45.9636", "66.6431", "-4", CityWest},
    {"Hamilton_ON", "Hamilton_ON", "43.2557", "79.8711", "-5", CityWest},
    {"Halifax_NS", "Halifax_NS", "44.6488", "63.5752", "-4", CityWest},
    {"London_ON", "London_ON", "42.9849", "81.2453", "-5", CityWest},
    {"Montreal_QC", "Montreal_QC", "45.5017", "73.5673", "-5", CityWest},
    {"Ottawa_ON", "Ottawa_ON", "45.4215", "75.6972", "-5", CityWest},
    {"Regina_SK", "Regina_SK", "50.4452", "104.6189", "-6", CityWest},
    {"Saskatoon_SK", "Saskatoon_SK", "52.1332", "106.6700", "-6", CityWest},
    {"St_Johns_NL", "St_John's_NL", "47.5615", "52.7126", "-3.5", CityWest},
    {"Toronto_ON", "Toronto_ON", "43.6532", "79.3832", "-5", CityWest},
    {"Vancouver_BC", "Vancouver_BC", "49.2827", "123.1207", "-8", CityWest},
    {"Winnipeg_MB", "Winnipeg_MB", "49.8951", "97.1384", "-6", CityWest},
    {kSeparator, nullptr, nullptr, nullptr, nullptr, CityNoSide},
    {"Your_Location", nullptr, nullptr, nullptr, nullptr, CityNoSide},
};

const CityEntry* CityAt(int index)
{
    if (index < 0 || index >= static_cast<int>(kCityCount))
        return nullptr;
    return &kCityTable[index];
}

bool CityHasPlace(int index)
{
    const CityEntry* entry = CityAt(index);
    return entry != nullptr && entry->placeName != nullptr;
}

bool IsCitySeparator(int index)
{
    const CityEntry* entry = CityAt(index);
    return entry != nullptr && entry->listText == kSeparator;
}

int CityChoiceAfterSelection(int previous, int selected)
{
    if (!CityAt(selected) || !IsCitySeparator(selected))
        return selected;
    const int forward = selected >= previous ? 1 : -1;
    for (int step : {forward, -forward})
        for (int index = selected + step; CityAt(index); index += step)
            if (!IsCitySeparator(index))
                return index;
    return 0;
}
