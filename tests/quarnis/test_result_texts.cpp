// The texts Quarnis keeps between commands: what the last elements answer gave, and the
// orbital-elements text built from it for the object of its window. Expected texts are the lists'
// own worked examples.
#include "ObservationList.h"
#include "ResultTexts.h"

#include <gtest/gtest.h>

// The object heads the results: the one given, as each window names its own.
TEST(ResultTexts, TheResultObjectHeadsTheResults)
{
    EXPECT_EQ(ObservationListText("2015 AB1", std::vector<ObservationRow>(), "").substr(0, 45),
              "2015 AB1     Observations Since the Year 2000");
    KeepElementsAnswer(ElementValues());
    EXPECT_EQ(ElementsResultText(ObjectKind::MinorPlanet, "2015 AB1"), "Orbital Elements\r\nMinor Planet: 2015 AB1\r\n");
}

TEST(ResultTexts, ElementsTextOfTheKeptAnswer)
{
    ElementValues values;
    values.found[kEccentricity] = values.found[kPeriod] = true;
    values.value[kEccentricity] = " 0.0789126";
    values.value[kPeriod] = " 4.60";
    KeepElementsAnswer(values);
    EXPECT_EQ(AnswerElementLine(kEccentricity), "Eccentricity (e) =  0.0789126\r\n");
    EXPECT_EQ(AnswerElementLine(kSemiMajorAxis), "");
    EXPECT_EQ(AnswerElementLine(kElementCount), "");
    EXPECT_EQ(ElementsResultText(ObjectKind::MinorPlanet, "1 Ceres"),
              "Orbital Elements\r\nMinor Planet: 1 Ceres\r\nEccentricity (e) =  0.0789126\r\nPeriod =  4.60 years\r\n");
    ClearAnswerTexts();
    EXPECT_EQ(AnswerElementLine(kEccentricity), "");
    EXPECT_EQ(ElementsResultText(ObjectKind::Comet, "1 Ceres"), "Orbital Elements\r\nComet: 1 Ceres\r\n");
}

TEST(ResultTexts, TheObservationListIsHeadedWithTheObject)
{
    const std::string list = ObservationListText("1 Ceres", std::vector<ObservationRow>(), "");
    EXPECT_EQ(list.substr(0, 44), "1 Ceres     Observations Since the Year 2000");
}
