// The texts Quarnis keeps between commands: the queried object and what the last answer gave,
// and the result texts built from them. Expected texts are the lists' own worked examples.
#include "ResultTexts.h"

#include <gtest/gtest.h>

TEST(ResultTexts, QueriedObjectAndItsDesignation)
{
    SetQueriedObject("(433) Eros");
    EXPECT_EQ(QueriedObjectText(), "(433) Eros");
    EXPECT_EQ(QueriedDesignation(), "433");
    // A text without a word keeps the designation before.
    SetQueriedObject("   ");
    EXPECT_EQ(QueriedObjectText(), "   ");
    EXPECT_EQ(QueriedDesignation(), "433");
    // The answer's name replaces what was typed after the designation.
    SetQueriedObject("433 Ceres");
    NameQueriedObjectAsAnswered("Eros");
    EXPECT_EQ(QueriedObjectText(), "433 Eros");
    ClearQueriedObjectText();
    EXPECT_EQ(QueriedObjectText(), "");
    EXPECT_EQ(QueriedDesignation(), "433");
}

TEST(ResultTexts, ElementsTextOfTheKeptAnswer)
{
    ElementValues values;
    values.found[kEccentricity] = values.found[kPeriod] = true;
    values.value[kEccentricity] = " 0.0789126";
    values.value[kPeriod] = " 4.60";
    SetQueriedObject("1 Ceres");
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

TEST(ResultTexts, EphemerisAndObservationListsAreHeadedWithTheObject)
{
    SetQueriedObject("1 Ceres");
    KeepEphemerisAnswer(ReadEphemerisAnswer("Date,RA,Dec\n2025-01-05 00:00:00.000,01:02:03.4,+05:06:07\n"
                                            "2025-01-06 00:00:00.000,01:03:04.5,+05:07:08\n"));
    EXPECT_EQ(EphemerisResultText(false), "Ephemeris\r\nMinor Planet: 1 Ceres\r\n"
                                          "Date\t\t    RA\t   Dec\r\n"
                                          "2025-01-05 00:00:00.000    01:02:03.4    +05:06:07\r\n"
                                          "2025-01-06 00:00:00.000    01:03:04.5    +05:07:08\r\n");
    EXPECT_EQ(EphemerisDayLine(8), "2025-01-06 00:00:00.000    01:03:04.5    +05:07:08\r\n");
    EXPECT_EQ(EphemerisDayLine(65), "");
    ClearAnswerTexts();
    EXPECT_EQ(EphemerisDayLine(8), "");

    const std::string list = ObservationResultText({});
    EXPECT_EQ(list.substr(0, 44), "1 Ceres     Observations Since the Year 2000");
}
