// The orbital-elements answer: cuts, line numbering, the 13-line text and unusable answers.
#include "OrbitalElements.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include "../common/CeresElementsText.h"

namespace {

// A fixture that cannot be opened gives an empty string and no error here. The tests still fail,
// since an empty answer leaves every element unusable.
std::string ReadFixture(const char* name)
{
    // Binary mode keeps the bytes as stored. Text mode may translate line ends on some platforms,
    // and the line-end tests depend on exact bytes.
    std::ifstream file(std::string(CAELVEX_TEST_DATA) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

constexpr const auto& kCeresText = kCeresElementsText;

} // namespace

// The cut keeps the line's first character, drops the next lead characters and the last tail
// characters. In the eccentricity line of 39 characters, lead 17 and tail 15 leave 39 - 17 - 15 =
// 7 characters: the first blank of the indent, then 0.0785.
TEST(CutElementValue, KeepsFirstCharacterAndDropsLeadAndTail)
{
    struct Case {
        std::string line;
        int lead, tail;
        bool ok;
        std::string value;
    } cases[] = {
        {"    <eccentricity>0.0785</eccentricity>", 17, 15, true, " 0.0785"},
        {"    <period>4.6</period>", 11, 9, true, " 4.6"},
        {"    <eccentricity></eccentricity>", 17, 15, true, " "},   // L = lead + tail + 1
        {std::string(32, 'x'), 17, 15, true, ""},                    // L = lead + tail: empty
        {std::string(31, 'x'), 17, 15, false, ""},                   // shorter: no value
        {"", 17, 15, false, ""},
    };
    for (const Case& c : cases) {
        // The preset text shows that a successful cut really writes its result: for the line of 32
        // characters the value must become empty, not stay as it was.
        std::string value = "unchanged";
        EXPECT_EQ(CutElementValue(c.line, c.lead, c.tail, value), c.ok) << c.line;
        // After a failed cut the value is not looked at, so this test makes no promise about what
        // it then holds.
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.line;
        }
    }
}

TEST(AnswerLines, NumbersLinesAsATextReaderDoes)
{
    // A line end at the very end of the text opens one more, empty line, and an empty text is
    // still one empty line, so the result has at least one entry in both cases.
    EXPECT_EQ(AnswerLines("a\nb\n"), (std::vector<std::string>{"a", "b", ""}));
    EXPECT_EQ(AnswerLines("a\r\nb"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(AnswerLines(""), (std::vector<std::string>{""}));
}

// An answer's line ends are read alike, LF, CR LF or a bare CR (a bare CR read as an empty answer,
// every element "missing"): the same answer gives the same 13-line file.
TEST(AnswerLines, EveryLineEndReadsAlike)
{
    EXPECT_EQ(AnswerLines("a\rb\r"), (std::vector<std::string>{"a", "b", ""}));
    // CR LF is taken as a pair before a bare CR is considered. Here the pair ends "a" and the CR
    // after it ends an empty line; counting CR and LF separately would add a line and shift every
    // later line number.
    EXPECT_EQ(AnswerLines("a\r\n\rb"), (std::vector<std::string>{"a", "", "b"}));
    for (const char* end : {"\n", "\r\n", "\r"}) {
        for (const auto& answer : {std::make_pair("ceres_answer.txt", ObjectKind::MinorPlanet),
                                   std::make_pair("halley_answer.txt", ObjectKind::Comet)}) {
            std::string text;
            // Each LF of the fixture is replaced by the line end under test. This relies on
            // fixtures stored with plain LF: a CR already there would stay and make an extra line
            // end.
            for (char c : ReadFixture(answer.first))
                text += c == '\n' ? std::string(end) : std::string(1, c);
            const ElementValues values = ParseElementsAnswer(AnswerLines(text), answer.second);
            EXPECT_TRUE(UnusableElements(values).empty()) << answer.first << " " << (end[0] == '\r' ? "CR" : "LF")
                                                          << UnusableAnswerMessage(values, UnusableElements(values), "1");
            // The complete text is compared for the minor planet alone; for the comet this loop
            // checks only that every element is usable.
            if (answer.second == ObjectKind::MinorPlanet) {
                EXPECT_EQ(OrbitalElementsText(ObjectKind::MinorPlanet, "1 Ceres", values), kCeresText);
            }
        }
    }
}

TEST(OrbitalElementsText, MinorPlanetAnswerGivesThe13LineFile)
{
    const ElementValues values = ParseElementsAnswer(AnswerLines(ReadFixture("ceres_answer.txt")), ObjectKind::MinorPlanet);
    EXPECT_TRUE(UnusableElements(values).empty());
    // The whole text is compared, so a change to a caption, a blank, the order of lines or a line
    // end fails here.
    EXPECT_EQ(OrbitalElementsText(ObjectKind::MinorPlanet, "1 Ceres", values), kCeresText);
}

TEST(OrbitalElementsText, CometAnswerUsesCometLines)
{
    const ElementValues values = ParseElementsAnswer(AnswerLines(ReadFixture("halley_answer.txt")), ObjectKind::Comet);
    EXPECT_TRUE(UnusableElements(values).empty());
    const std::string text = OrbitalElementsText(ObjectKind::Comet, "1P Halley", values);
    // The 48 characters are two lines of 16 with their CR LF, 36 in all, and the 12 of
    // "Eccentricity".
    EXPECT_EQ(text.substr(0, 48), "Orbital Elements\r\nComet: 1P Halley\r\nEccentricity");
    // Two blanks follow the equals sign because a cut value brings along the first character of
    // its line, which is a blank.
    EXPECT_NE(text.find("Semi-major axis (a) (units au) =  17.9283\r\n"), std::string::npos);
    EXPECT_NE(text.find("Period =  75.91 years\r\nLast Observation Date Used =  1994-01-11\r\n"), std::string::npos);
    // Read as a minor-planet answer, the comet's lines give no usable elements.
    EXPECT_FALSE(UnusableElements(ParseElementsAnswer(AnswerLines(ReadFixture("halley_answer.txt")),
                                                      ObjectKind::MinorPlanet)).empty());
}

TEST(UnusableElements, ShortEmptyAndErrorAnswersAreRefused)
{
    const std::vector<int> shortAnswer =
        UnusableElements(ParseElementsAnswer(AnswerLines(ReadFixture("ceres_short_answer.txt")), ObjectKind::MinorPlanet));
    // Equality with a one-entry list also proves that the other elements of the short answer
    // remain usable.
    EXPECT_EQ(shortAnswer, std::vector<int>{kSemiMajorAxis});
    const ElementValues shortValues =
        ParseElementsAnswer(AnswerLines(ReadFixture("ceres_short_answer.txt")), ObjectKind::MinorPlanet);
    EXPECT_NE(UnusableAnswerMessage(shortValues, shortAnswer, "1").find("Semi-major axis (a): missing"), std::string::npos);

    EXPECT_EQ(UnusableElements(ParseElementsAnswer(AnswerLines(""), ObjectKind::MinorPlanet)).size(),
              static_cast<std::size_t>(kElementCount));
    // The page has 61 lines of text, so elements are refused for what their lines contain and not
    // merely because the answer ends too early.
    std::string page = "<html><head><title>500 Internal Server Error</title></head>\n";
    for (int k = 0; k < 60; ++k)
        page += "<p>The server encountered an internal error and could not complete the request.</p>\n";
    // Every element is refused, the last observation date too: what the page gives there is no date.
    EXPECT_EQ(UnusableElements(ParseElementsAnswer(AnswerLines(page), ObjectKind::MinorPlanet)).size(),
              static_cast<std::size_t>(kElementCount));
}

TEST(UnusableElements, ValuesOutsideTheirPhysicalRangeAreRefusedByName)
{
    const ElementValues ceres =
        ParseElementsAnswer(AnswerLines(ReadFixture("ceres_answer.txt")), ObjectKind::MinorPlanet);
    // The rows sit close to the limits: eccentricity 0 passes and 1 does not, inclination 180
    // passes, semi-major axis 9999.9 passes and 10000 does not. Limits belong to the element, as
    // 5373484.5 is refused as epoch but accepted as perihelion date. Notation counts too: 0x1p-1
    // is 0.5, within range, yet refused.
    struct Case {
        int element;
        const char* value;
        bool usable;
    } cases[] = {
        {kEccentricity, " nan", false},       {kEccentricity, " inf", false},   {kEccentricity, " 1e999", false},
        {kEccentricity, " 1", false},         {kEccentricity, " -0.01", false}, {kEccentricity, " 0", true},
        {kEccentricity, " 0.998", true},     {kEccentricity, " 0x1p-1", false},
        {kSemiMajorAxis, " 1e308", false},    {kSemiMajorAxis, " 0", false},    {kSemiMajorAxis, " 10000", false},
        {kSemiMajorAxis, " 9999.9", true},    {kSemiMajorAxis, " -2.7", false},
        {kInclination, " 1e308", false},      {kInclination, " 1e999", false},  {kInclination, " NaN", false},
        {kInclination, " 180", true},         {kInclination, " -0.1", false},
        {kMeanAnomaly, " -1e308", false},     {kMeanAnomaly, " -inf", false},   {kMeanAnomaly, " 359.99", true},
        {kAscendingNode, " 360.1", false},
        {kEpoch, " 5e11", false},             {kEpoch, " -0.5", false},         {kEpoch, " 5373484.5", false},
        {kEpoch, " 2817152.4", true},         {kPerihelionDate, " 5373484.5", true},
        {kSemiMajorAxis, " 0.001", false},    {kMeanDailyMotion, " 360", false}, {kPeriod, " 1.1e7", false},
        {kPerihelionDate, " 1e300", false},   {kPeriod, " 0", false},           {kPeriod, " inf", false},
        {kMeanDailyMotion, " nan", false},   {kMeanDailyMotion, " 0", false},    {kArgPerihelion, " 12abc", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(kElementLayout[c.element].caption) + " =" + c.value);
        // Each case starts from a fresh copy of a good answer, so the one replaced value is the
        // only possible cause of a refusal.
        ElementValues values = ceres;
        values.value[c.element] = c.value;
        const std::vector<int> unusable = UnusableElements(values);
        if (c.usable) {
            EXPECT_TRUE(unusable.empty());
            continue;
        }
        // A mismatch ends the whole test, because the message checks below make sense only for a
        // list holding just this element.
        ASSERT_EQ(unusable, std::vector<int>{c.element});
        const std::string message = UnusableAnswerMessage(values, unusable, "1");
        EXPECT_NE(message.find(std::string(kElementLayout[c.element].caption) + ": "), std::string::npos) << message;
        // The leading blank is dropped before the search; the rest must appear as received, so
        // 1e999 is shown as 1e999 and not as infinity.
        EXPECT_NE(message.find(std::string(c.value).substr(1)), std::string::npos) << message;
    }
}

TEST(UnusableElements, ARefusedValueIsShownWholeUpToAVisibleMark)
{
    const ElementValues ceres =
        ParseElementsAnswer(AnswerLines(ReadFixture("ceres_answer.txt")), ObjectKind::MinorPlanet);
    // Values with a NUL are built with an explicit length, since construction from a plain literal
    // would stop at the NUL. The length 10 in the first row takes in the literal's own terminator,
    // hence the second [NUL] mark.
    struct Case {
        std::string value;
        const char* shown;  // what the message says of it
    } cases[] = {
        // A message box ends its text at a NUL: each control character becomes a mark, and what
        // follows a NUL is shown too.
        {std::string(" 0.5\0junk", 10), "\" 0.5[NUL]junk[NUL]\" is not a number"},
        {std::string("\0", 1), "\"[NUL]\" is not a number"},
        {"0.5\t\x1b", "\"0.5[TAB][ESC]\" is not a number"},
        {" 0." + std::string(100, '5') + "x", "\" 0.5555555555555555555555555555555555555[...]\" is not a number"},
        {" 12abc", "\" 12abc\" is not a number"},
    };
    for (const Case& c : cases) {
        ElementValues values = ceres;
        values.value[kEccentricity] = c.value;
        // The list of refused elements is passed by hand, so this checks the wording independently
        // of UnusableElements.
        const std::string message = UnusableAnswerMessage(values, {kEccentricity}, "1 Ceres");
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix.
        EXPECT_EQ(message.rfind("The answer of the Minor Planet Center for 1 Ceres holds no usable value for:\r\n", 0), 0u)
            << message;
        EXPECT_NE(message.find(std::string("Eccentricity (e): ") + c.shown + "\r\n"), std::string::npos) << message;
        EXPECT_EQ(message.find('\0'), std::string::npos);
    }
    // The last observation date is text, but a NUL in it would make a file Caelvex refuses.
    ElementValues values = ceres;
    // The length 13 covers the blank, the ten characters of the date, the NUL and the x after it.
    values.value[kLastObservation] = std::string(" 2024-09-25\0x", 13);
    EXPECT_EQ(UnusableElements(values), std::vector<int>{kLastObservation});
    EXPECT_NE(UnusableAnswerMessage(values, {kLastObservation}, "1").find("\" 2024-09-25[NUL]x\" holds a NUL byte"),
              std::string::npos);
    // Nor is a date that is no day of the calendar saved: Caelvex refuses such a file.
    values.value[kLastObservation] = " 2024-13-45";
    EXPECT_EQ(UnusableElements(values), std::vector<int>{kLastObservation});
    EXPECT_NE(UnusableAnswerMessage(values, {kLastObservation}, "1").find("\" 2024-13-45\" is not a date of the calendar"),
              std::string::npos);
    // 2024 is a leap year, so 29 February exists, and blanks around the date do no harm.
    values.value[kLastObservation] = " 2024-02-29 ";
    EXPECT_TRUE(UnusableElements(values).empty());
    // Nor one outside the years of the service's answers, which Caelvex refuses too.
    values.value[kLastObservation] = " 9999-12-31";
    // 31 December 9999 is a real calendar day, so only the limit on years can refuse it.
    EXPECT_EQ(UnusableElements(values), std::vector<int>{kLastObservation});
    EXPECT_NE(UnusableAnswerMessage(values, {kLastObservation}, "1")
                  .find("\" 9999-12-31\" is not a date of the calendar in the years 1000 to 3000"),
              std::string::npos);
}

TEST(ElementLayout, EveryUsedLineHasTailTwoLessThanLead)
{
    // With an indent of four and a tag name of n letters, the opening tag ends after n + 6
    // characters. One is kept, so lead is n + 5, while the closing tag takes n + 3. For "period",
    // n = 6 gives 11 and 9. A layout entry that breaks this would cut into the value or leave part
    // of a tag.
    for (const ElementLayout& layout : kElementLayout)
        EXPECT_EQ(layout.tail, layout.lead - 2) << layout.caption;
}
