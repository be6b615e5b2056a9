/*
 * Holds the fixed star table behind the star combo and looks it up in two ways. SkyStarAt goes by
 * position, for callers that have a combo index; SkyStarInformation goes by star name and builds
 * the text for the coordinates box. Both read the same constant rows and change nothing.
 */
#include "SkyStarList.h"

#include <cstring>

// Row order is the combo index: Almach is 1, Vega 21, Spica 37, with Cancel at both ends, 0 and
// 38. The numeric place and the texts are separate data, so a changed coordinate has to be edited
// in both: Almach's 2.066 h stands beside "02h 03m 54s". Keep kSkyStarListCount equal to the
// number of rows; a larger count would leave rows with null names, which SkyStarInformation would
// then compare.
const SkyListStar kSkyStarList[kSkyStarListCount] = {
    {"Cancel", "Cancel", 0.0, 0.0, "", "", "", ""},
    {"Almach (Andromeda)", "Almach", 2.066, 42.329, "Andromeda", "02h 03m 54s", "+42° 19' 47''", "350 ly"},
    {"Sadalsuud (Aquarius)", "Sadalsuud", 21.525, -5.5708, "Aquarius", "21h 31m 33s", "–" "05° 34' 16''", "540 ly"},
    {"Hamal (Aries)", "Hamal", 2.12, 23.45, "Aries", "2h 7m 10s", "+23° 27' 44''", "65 ly"},
    {"Capella (Auriga)", "Capella", 5.27, 45.9, "Auriga", "5h 16m 41s", "+45° 59' 53''", "42 ly"},
    {"Altair (Aquila)", "Altair", 19.85, 8.867, "Aquila", "19h 50m 46s", "+08° 52' 05''", "16 ly"},
    {"Arcturus (Bootes)", "Arcturus", 14.25, 19.183, "Bootes", "14h 15m 40s", "+19° 10' 56''", "36 ly"},
    {"Acubens (Cancer)", "Acubens", 8.97, 11.86, "Cancer", "08h 58m 29s", "+11° 51' 27''", "164 ly"},
    {"Sirius (Canis Major)", "Sirius", 6.75, -16.7, "Canis Major", "6h 45m 9s", "-16° 42' 58''", "8 ly"},
    {"Procyon (Canis Minor)", "Procyon", 7.65, 5.217, "Canis Minor", "7h 39m 18s", "+5° 13' 30''", "11 ly"},
    {"Deneb Algedi (Capricornus)", "Deneb Algedi", 21.78, -16.117, "Capricornus", "21h 47m 02s", "-16° 07' 38''", "38 ly"},
    {"Schedar (Cassiopeia)", "Schedar", 0.675, 56.54, "Cassiopeia", "00h 40m 30s", "+56° 32' 14''", "228 ly"},
    {"Alderamin (Cepheus)", "Alderamin", 21.31, 62.58, "Cepheus", "21h 18m 35s", "+62° 35' 08''", "49 ly"},
    {"Deneb (Cygnus)", "Deneb", 20.68, 45.28, "Cygnus", "20h 41m 26s", "+45° 16' 49''", "2615 ly"},
    {"Thuban (Draco)", "Thuban", 14.073, 64.375, "Draco", "14h 04m 23s", "+64° 22' 33''", "303 ly"},
    {"Castor (Gemini)", "Castor", 7.575, 31.887, "Gemini", "07h 34m 35s", "+31° 53' 17''", "51 ly"},
    {"Pollux (Gemini)", "Pollux", 7.75, 28.0, "Gemini", "07h 45m 18s", "+28° 01' 34''", "33 ly"},
    {"Kornephoros (Hercules)", "Kornephorus", 16.525, 21.5, "Hercules", "16h 30m 13s", "+21° 29' 22''", "139 ly"},
    {"Denebola (Leo)", "Denebola", 11.82, 14.57, "Leo", "11h 49m 03s", "+14° 34' 19''", "35 ly"},
    {"Regulus (Leo)", "Regulus", 10.13, 12.0, "Leo", "10h 08m 22s", "+11° 58' 01''", "79 ly"},
    {"Zubeneschamali (Libra)", "Zubeneschamali", 15.29, -9.416, "Libra", "15h 17m 00s", "-09° 22' 58''", "185 ly"},
    {"Vega (Lyra)", "Vega", 18.617, 38.78, "Lyra", "18h 36m 56s", "+38° 47' 01''", "25 ly"},
    {"Rasalhague (Ophiuchus)", "Rasalhague", 17.582, 12.56, "Ophiuchus", "17h 34m 56s", "+12° 33' 36''", "48 ly"},
    {"Betelgeuse (Orion)", "Betelgeuse", 5.917, 7.4, "Orion", "05h 55m 10s", "+07° 24' 25''", "700 ly"},
    {"Rigel (Orion)", "Rigel", 5.25, -8.2, "Orion", "05h 14m 32s", "-08° 12' 05''", "860 ly"},
    {"Algenib (Pegasus)", "Algenib", 0.22, 15.18, "Pegasus", "00h 13m 14s", "+15° 11' 01''", "390 ly"},
    {"Markab (Pegasus)", "Markab", 23.08, 15.205, "Pegasus", "23h 04m 45s", "+15° 12' 18''", "133 ly"},
    {"Mirfak (Perseus)", "Mirfak", 3.4, 49.85, "Perseus", "03h 24m 19s", "+49° 51' 40''", "510 ly"},
    {"Algol (Perseus)", "Algol", 3.14, 40.96, "Perseus", "03h 08m 10s", "+40° 57' 20''", "90 ly"},
    {"Al Rischa (Pisces)", "Al Rischa", 2.03416, 2.7638, "Pisces", "02h 2m 3s", "+02° 45' 50''", "309 ly"},
    {"Kaus Australis (Sagittarius)", "Kaus Australis", 18.4026, -34.384, "Sagittarius", "18h 24m 10s", "–" "34° 23' 04''", "143 ly"},
    {"Antares (Scorpius)", "Antares", 16.48, -26.43, "Scorpius", "16h 29m 24s", "-26° 25' 55''", "550 ly"},
    {"Aldebaran (Taurus)", "Aldebaran", 4.55, 16.5, "Taurus", "4h 35m 55s", "+16° 30' 33''", "65 ly"},
    {"Mizar (Ursa Major)", "Mizar", 13.4, 54.93, "Ursa Major", "13h 23m 56s", "+54° 55' 31''", "83 ly"},
    {"Alioth (Ursa Major)", "Alioth", 12.9, 55.958, "Ursa Major", "12h 54m 01s", "+55° 57' 35''", "82 ly"},
    {"Dubhe (Ursa Major)", "Dubhe", 11.0625, 61.75, "Ursa Major", "11h 03m 44s", "+61° 45' 04''", "123 ly"},
    {"Merak (Ursa Major)", "Merak", 11.032, 56.38, "Ursa Major", "11h 01m 50s", "+56° 22' 57''", "78 ly"},
    {"Spica (Virgo)", "Spica", 13.417, -11.15, "Virgo", "13h 25m 11s", "-11° 09' 40''", "250 ly"},
    {"Cancel", "Cancel", 0.0, 0.0, "", "", "", ""},
};

// The pointer refers to the static table, so the caller must not free it. Both Cancel rows return
// a valid entry with empty texts and a place of 0, 0; callers have to recognise them by name or
// index.
const SkyListStar* SkyStarAt(int index)
{
    if (index < 0 || index >= kSkyStarListCount)
        return nullptr;
    return &kSkyStarList[index];
}

std::string SkyStarInformation(const std::string& starName)
{
    // Cancel is a real row of the table, so without this test it would match below and produce the
    // labels with empty values.
    if (starName.empty() || starName == "Cancel")
        return "";
    for (const SkyListStar& star : kSkyStarList) {
        // The comparison is exact and covers starName, not comboEntry: "Vega" is found, "Vega
        // (Lyra)" is not.
        if (starName != star.starName)
            continue;
        const char* separator = "\n\r\n\r";
        // Starting with a std::string makes each + join text; two plain character pointers cannot
        // be added. For Vega the fields read "Name: Vega", "Constellation: Lyra", "RA: 18h 36m
        // 56s" and so on, with no separator after the distance.
        return std::string("Name: ") + star.starName + separator + "Constellation: " + star.constellation +
               separator + "RA: " + star.raText + separator + "Dec: " + star.decText + separator +
               "Distance: " + star.distance;
    }
    return "";
}
