// The texts of the result windows, each made from what its window is handed: the orbital-elements
// text from the answer's values for the object of its window, the observation list from its rows.
// Expected texts are the lists' own worked examples.
#include "ObservationList.h"
#include "OrbitalElements.h"

#include <gtest/gtest.h>

// The object heads the results: the one given, as each window names its own.
TEST(ResultTexts, TheResultObjectHeadsTheResults)
{
    EXPECT_EQ(ObservationListText("2015 AB1", std::vector<ObservationRow>(), "").substr(0, 45),
              "2015 AB1     Observations Since the Year 2000");
    EXPECT_EQ(OrbitalElementsText(ObjectKind::MinorPlanet, "2015 AB1", ElementValues()),
              "Orbital Elements\r\nMinor Planet: 2015 AB1\r\n");
}

// The window shows the lines of the values it is handed, and only those: an element the answer did
// not have has no line, and a window handed no values shows none of an earlier answer's.
TEST(ResultTexts, ElementsTextOfTheValuesHanded)
{
    ElementValues values;
    values.found[kEccentricity] = values.found[kPeriod] = true;
    values.value[kEccentricity] = " 0.0789126";
    values.value[kPeriod] = " 4.60";
    const std::string text = OrbitalElementsText(ObjectKind::MinorPlanet, "1 Ceres", values);
    EXPECT_NE(text.find("Eccentricity (e) =  0.0789126\r\n"), std::string::npos);
    EXPECT_EQ(text.find("Semi-major axis"), std::string::npos);
    EXPECT_EQ(text,
              "Orbital Elements\r\nMinor Planet: 1 Ceres\r\nEccentricity (e) =  0.0789126\r\nPeriod =  4.60 years\r\n");
    EXPECT_EQ(OrbitalElementsText(ObjectKind::Comet, "1 Ceres", ElementValues()), "Orbital Elements\r\nComet: 1 Ceres\r\n");
}

TEST(ResultTexts, TheObservationListIsHeadedWithTheObject)
{
    const std::string list = ObservationListText("1 Ceres", std::vector<ObservationRow>(), "");
    EXPECT_EQ(list.substr(0, 44), "1 Ceres     Observations Since the Year 2000");
}
