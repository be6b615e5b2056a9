// The star list of the Ecliptic - Equator View and its "Equatorial Coordinates" texts.
#include <gtest/gtest.h>

#include <string>

#include "BuiltInLists.h"
#include "SkyStarList.h"

TEST(SkyStarList, SpicaInformationBox)
{
    // The whole text is compared, so the separators count too: each break is \n\r, line feed
    // first, and doubled between fields.
    EXPECT_EQ(SkyStarInformation("Spica"),
              "Name: Spica\n\r\n\rConstellation: Virgo\n\r\n\rRA: 13h 25m 11s\n\r\n\rDec: -11° 09' 40''"
              "\n\r\n\rDistance: 250 ly");
}

TEST(SkyStarList, EnDashAndSpellingAsListed)
{
    // These declinations carry an en dash as their minus sign, where Spica's has a plain hyphen; a
    // search for "-05°" would miss.
    EXPECT_NE(SkyStarInformation("Sadalsuud").find("Dec: –" "05° 34' 16''"), std::string::npos);
    EXPECT_NE(SkyStarInformation("Kaus Australis").find("Dec: –" "34° 23' 04''"), std::string::npos);
    const SkyListStar* kornephoros = SkyStarAt(17);
    ASSERT_NE(kornephoros, nullptr);
    EXPECT_STREQ(kornephoros->comboEntry, "Kornephoros (Hercules)");
    EXPECT_STREQ(kornephoros->starName, "Kornephorus");
    EXPECT_EQ(kornephoros->raHours, 16.525);
    EXPECT_EQ(kornephoros->decDegrees, 21.5);
}

TEST(SkyStarList, CancelAndUnknownNamesShowNothing)
{
    EXPECT_EQ(SkyStarInformation("Cancel"), "");
    EXPECT_EQ(SkyStarInformation(""), "");
    // The constellation suffix belongs to the combo entry, and the lookup finds nothing under that
    // form.
    EXPECT_EQ(SkyStarInformation("Vega (Lyra)"), "");
    EXPECT_STREQ(SkyStarAt(0)->starName, "Cancel");
    // Cancel stands at both ends, so valid indices run from 0 to 38.
    EXPECT_STREQ(SkyStarAt(38)->starName, "Cancel");
    EXPECT_EQ(SkyStarAt(39), nullptr);
    EXPECT_EQ(SkyStarAt(-1), nullptr);
}

TEST(SkyStarList, EntriesMatchTheComboList)
{
    // Equal counts come first because the loop indexes both arrays with the same k.
    ASSERT_EQ(static_cast<std::size_t>(kSkyStarListCount), kStarCount);
    for (int k = 0; k < kSkyStarListCount; ++k)
        EXPECT_STREQ(kSkyStarList[k].comboEntry, kStarListNames[k]) << k;
}
