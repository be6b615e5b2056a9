// The texts Quarnis keeps between commands: the queried object and what the last answer gave,
// and the result texts built from them. Expected texts are the lists' own worked examples.
#include "ResultTexts.h"

#include <gtest/gtest.h>

TEST(ResultTexts, QueriedObjectAndItsDesignation)
{
    SetQueriedObject("(433) Eros");
    EXPECT_EQ(QueriedObjectText(), "433 Eros");
    EXPECT_EQ(QueriedDesignation(), "433");
    // A text that names no object leaves no designation of an earlier one to query.
    SetQueriedObject("   ");
    EXPECT_EQ(QueriedObjectText(), "");
    EXPECT_EQ(QueriedDesignation(), "");
    // The answer's name replaces what was typed after the designation.
    SetQueriedObject("433 Ceres");
    EXPECT_EQ(QueriedObject().typed, "433 Ceres");
    NameQueriedObjectAsAnswered("Eros");
    EXPECT_EQ(QueriedObjectText(), "433 Eros");
    ClearQueriedObjectText();
    EXPECT_EQ(QueriedObjectText(), "");
    EXPECT_EQ(QueriedDesignation(), "433");
}

// What is queried and named is the object typed: "2015 AB1" is asked and named whole (the first
// word alone, as read before, asked for number 2015 and named it "2015 AB1"); the named text is
// the designation and the lists' name, whatever spelling was typed; an answer without a name
// keeps it; a comet's designation is a comet's in either dialog.
TEST(ResultTexts, TheObjectTypedIsQueriedAndNamed)
{
    struct Case {
        const char* typed;
        const char* designation;
        const char* named;
        ObjectKind kind;
    } cases[] = {
        {"2015 AB1", "2015 AB1", "2015 AB1", ObjectKind::MinorPlanet},
        {"2015  ab1", "2015 AB1", "2015 AB1", ObjectKind::MinorPlanet},
        {"K15A01B", "2015 AB1", "2015 AB1", ObjectKind::MinorPlanet},
        {"eros", "433", "433 Eros", ObjectKind::MinorPlanet},
        {"00433", "433", "433 Eros", ObjectKind::MinorPlanet},
        {"1p", "1P", "1P Halley", ObjectKind::Comet},
        {"C/1995 O1", "C/1995 O1", "C/1995 O1", ObjectKind::Comet},
    };
    for (const Case& c : cases) {
        SetQueriedObject(c.typed);
        EXPECT_EQ(QueriedDesignation(), c.designation) << c.typed;
        EXPECT_EQ(QueriedObjectText(), c.named) << c.typed;
        EXPECT_EQ(QueriedObjectKind(), c.kind) << c.typed;
        NameQueriedObjectAsAnswered("");
        EXPECT_EQ(QueriedObjectText(), c.named) << c.typed;
    }
    SetQueriedObject("2015 AB1");
    EXPECT_EQ(ObservationResultText({}).substr(0, 45), "2015 AB1     Observations Since the Year 2000");
    EXPECT_EQ(EphemerisResultText(false).substr(0, 35), "Ephemeris\r\nMinor Planet: 2015 AB1\r\n");
    KeepElementsAnswer(ElementValues());
    EXPECT_EQ(ElementsResultText(ObjectKind::MinorPlanet), "Orbital Elements\r\nMinor Planet: 2015 AB1\r\n");
    ClearQueriedObjectText();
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
