// The object's name as the orbit search answers it, and what the heading shows of it.
#include "AnswerName.h"
#include "OrbitalElements.h"

#include <gtest/gtest.h>

TEST(AnswerName, TheAnswersNameElementGivesTheName)
{
    struct Case {
        const char* answer;
        const char* name;
    } cases[] = {
        {"<objects>\n  <object>\n    <name>Eros</name>\n  </object>\n</objects>\n", "Eros"},
        {"<name>  Pons-Brooks </name>", "Pons-Brooks"},
        {"<name>d&apos;Arrest &amp; co</name>", "d'Arrest & co"},
        {"<name>A\tB\x01</name>", "A[TAB]B[0x01]"},     // control characters shown as marks
        {"<name>Ceres</name>\n<name>Vesta</name>", "Ceres"}, // the first one
        {"<name>unclosed\n</name>", ""},                 // an element must end on its line
        {"<objects>\n</objects>\n", ""},                  // an answer without elements
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AnswerObjectName(AnswerLines(c.answer)), c.name) << c.answer;
    // A NUL inside the name is marked, not shown as a blank (nor ending the text there).
    EXPECT_EQ(AnswerObjectName(AnswerLines(std::string("<name>Er\0os</name>", 18))), "Er[NUL]os");
    // A name runs to 64 characters at most.
    EXPECT_EQ(AnswerObjectName(AnswerLines("<name>" + std::string(100, 'x') + "</name>")), std::string(64, 'x'));
}

TEST(AnswerName, TheHeadingNamesWhatWasFoundAndATypedNameThatDiffersIsTold)
{
    EXPECT_EQ(AnsweredObjectText("433", "Eros"), "433 Eros");
    EXPECT_EQ(AnsweredObjectText("12345", ""), "12345");
    struct Case {
        const char* typed;
        const char* answer;
        bool differs;
    } cases[] = {
        {"433 Ceres", "Eros", true}, {"433 Eros", "Eros", false},    {"433  eros ", "Eros", false},
        {"(433) Eros", "Eros", false}, {"433", "Eros", false},       {"12P Pons Brooks", "Pons-Brooks", true},
        {"12P Pons-Brooks ", "Pons-Brooks", false}, {"1P Halley", "Halley", false},
        // The whole designation is read before the name: "2015 AB1" has no name typed after it.
        {"2015 AB1", "", false}, {"2015 AB1 Foo", "", true}, {"C/1995 O1 Hale-Bopp", "Hale-Bopp", false},
        {"Eros", "Eros", false}, {"eros", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TypedNameDiffers(ReadAskedObject(c.typed), c.answer), c.differs) << c.typed;
}

// Over every result (the elements as the lists) one message says what was typed and not used, the
// designation asked and what the result is of: the answer's name, the lists' name, or that the
// name is not known.
TEST(AnswerName, AResultSaysWhatOfTheTypedTextWasNotUsed)
{
    EXPECT_EQ(TypedTextNotAllUsedMessage("433 Ceres", ReadAskedObject("433 Ceres"), "433 Eros", "observations"),
              "You asked for \"433 Ceres\"; Quarnis asked the Minor Planet Center for 433, which is 433 Eros.\r\n\r\n"
              "The observations shown are those of 433 Eros.");
    EXPECT_EQ(TypedTextNotAllUsedMessage("12345 Foo", ReadAskedObject("12345 Foo"), "12345", "ephemeris days"),
              "You asked for \"12345 Foo\"; Quarnis asked the Minor Planet Center for 12345, whose name it does not "
              "know.\r\n\r\nThe ephemeris days shown are those of 12345.");
    EXPECT_EQ(TypedTextNotAllUsedMessage(" 2015 AB1 extra words", ReadAskedObject("2015 AB1 extra words"), "2015 AB1",
                                         "orbital elements"),
              "You asked for \"2015 AB1 extra words\"; Quarnis asked the Minor Planet Center for 2015 AB1, whose name "
              "it does not know.\r\n\r\nThe orbital elements shown are those of 2015 AB1.");
}
