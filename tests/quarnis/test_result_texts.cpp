// The texts Quarnis keeps between commands: the object the results are of and what the last
// answer gave, and the result texts built from them. Expected texts are the lists' own worked
// examples.
#include "ResultTexts.h"

#include <gtest/gtest.h>

// The object the results are of is kept for their headings (and the name proposed for saving
// them) until the elements are closed.
TEST(ResultTexts, TheResultObjectHeadsTheResults)
{
    KeepResultObjectText("2015 AB1");
    EXPECT_EQ(ResultObjectText(), "2015 AB1");
    EXPECT_EQ(ObservationResultText({}).substr(0, 45), "2015 AB1     Observations Since the Year 2000");
    KeepElementsAnswer(ElementValues());
    EXPECT_EQ(ElementsResultText(ObjectKind::MinorPlanet), "Orbital Elements\r\nMinor Planet: 2015 AB1\r\n");
    ClearResultObjectText();
    EXPECT_EQ(ResultObjectText(), "");
}

TEST(ResultTexts, ElementsTextOfTheKeptAnswer)
{
    ElementValues values;
    values.found[kEccentricity] = values.found[kPeriod] = true;
    values.value[kEccentricity] = " 0.0789126";
    values.value[kPeriod] = " 4.60";
    KeepResultObjectText("1 Ceres");
    KeepElementsAnswer(values);
    EXPECT_EQ(AnswerElementLine(kEccentricity), "Eccentricity (e) =  0.0789126\r\n");
    EXPECT_EQ(AnswerElementLine(kSemiMajorAxis), "");
    EXPECT_EQ(AnswerElementLine(kElementCount), "");
    EXPECT_EQ(ElementsResultText(ObjectKind::MinorPlanet),
              "Orbital Elements\r\nMinor Planet: 1 Ceres\r\nEccentricity (e) =  0.0789126\r\nPeriod =  4.60 years\r\n");
    ClearAnswerTexts();
    EXPECT_EQ(AnswerElementLine(kEccentricity), "");
    EXPECT_EQ(ElementsResultText(ObjectKind::Comet), "Orbital Elements\r\nComet: 1 Ceres\r\n");
}

TEST(ResultTexts, TheObservationListIsHeadedWithTheObject)
{
    KeepResultObjectText("1 Ceres");
    const std::string list = ObservationResultText({});
    EXPECT_EQ(list.substr(0, 44), "1 Ceres     Observations Since the Year 2000");
}
