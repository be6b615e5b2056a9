// Reading and checking orbital-elements files.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "AnswerYears.h"
#include "OrbitalElementsFile.h"
#include "../common/CeresElementsText.h"
#include "../common/Utf16Bytes.h"
#include "../common/ScratchFile.h"

namespace {

constexpr const auto& kQuarnisCeres = kCeresElementsText;

// The text with every `c` left out: without '\n' every CR LF becomes a bare CR (an old Macintosh
// file), without '\r' an LF (a Unix file).
std::string Without(const std::string& text, char c)
{
    std::string out;
    for (char each : text)
        if (each != c)
            out += each;
    return out;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

} // namespace

TEST(OrbitalElementsFile, ReadsTheFileQuarnisSaves)
{
    OrbitalElementsFile file;
    std::string message;
    ASSERT_TRUE(ParseOrbitalElementsText(kQuarnisCeres, file, message)) << message;
    EXPECT_STREQ(file.title, "Orbital Elements");
    EXPECT_STREQ(file.name, " 1 Ceres"); // the blank after ":" is kept, the CR is not
    EXPECT_STREQ(file.values[ValueE], "  0.0789126");
    EXPECT_STREQ(file.values[ValuePeriod], "  4.6 years");
    // Round trip: the numbers as the fixture's text (tests/common/CeresElementsText.h) writes them.
    EXPECT_DOUBLE_EQ(file.e, 0.0789126);
    EXPECT_DOUBLE_EQ(file.a, 2.7660857);
    EXPECT_DOUBLE_EQ(file.i, 10.5868796);
    EXPECT_DOUBLE_EQ(file.node, 80.2502383);
    EXPECT_DOUBLE_EQ(file.peri, 73.2917957);
    EXPECT_DOUBLE_EQ(file.M, 60.0789149);
    EXPECT_DOUBLE_EQ(file.n, 0.21424115);
    EXPECT_DOUBLE_EQ(file.epochJd, 2460600.5);
    EXPECT_DOUBLE_EQ(file.perihelionJd, 2460320.0693);
    EXPECT_DOUBLE_EQ(file.periodYears, 4.6);
    EXPECT_TRUE(message.empty());
}

TEST(OrbitalElementsFile, ReadsCometsAndLinefeedOnlyFiles)
{
    std::string text = Replaced(kQuarnisCeres, "Minor Planet: 1 Ceres", "Comet: 1P Halley");
    std::string unix;
    for (char c : text)
        if (c != '\r')
            unix += c;
    OrbitalElementsFile file;
    std::string message;
    ASSERT_TRUE(ParseOrbitalElementsText(unix, file, message)) << message;
    EXPECT_STREQ(file.name, " 1P Halley");
    EXPECT_DOUBLE_EQ(file.a, 2.7660857);
}

// Every form an editor saves the file in is read, with the same values: Notepad's "UTF-8" and
// "UTF-8 with BOM", its "Unicode" (UTF-16 LE with its mark) and "Unicode big endian", lines ended by
// CR LF, LF or a bare CR. A name beyond ASCII is read as its characters (UTF-8). Before, a mark of
// UTF-16 gave "line 1 holds a NUL byte" and bare CRs were refused.
TEST(OrbitalElementsFile, IsReadInEveryFormAnEditorSaves)
{
    const std::string crlf = kQuarnisCeres;
    const std::string named = Replaced(crlf, "1 Ceres", "1 C\xC3\xA9r\xC3\xA8s");
    const struct {
        const char* form;
        std::string bytes;
        const char* name;
    } forms[] = {
        {"UTF-8, CR LF", crlf, " 1 Ceres"},
        {"UTF-8, LF", Without(crlf, '\r'), " 1 Ceres"},
        {"UTF-8, bare CR", Without(crlf, '\n'), " 1 Ceres"},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + crlf, " 1 Ceres"},
        {"UTF-8 with its mark, bare CR", "\xEF\xBB\xBF" + Without(crlf, '\n'), " 1 Ceres"},
        {"UTF-16 LE with its mark", Utf16(Widened(crlf), false), " 1 Ceres"},
        {"UTF-16 BE with its mark", Utf16(Widened(crlf), true), " 1 Ceres"},
        {"UTF-16 LE with its mark, LF", Utf16(Widened(Without(crlf, '\r')), false), " 1 Ceres"},
        {"UTF-8, a name beyond ASCII", named, " 1 C\xC3\xA9r\xC3\xA8s"},
        {"UTF-16 LE, a name beyond ASCII",
         Utf16(Widened(crlf.substr(0, crlf.find("1 Ceres"))) + u"1 C\u00E9r\u00E8s" +
                   Widened(crlf.substr(crlf.find("1 Ceres") + 7)), false),
         " 1 C\xC3\xA9r\xC3\xA8s"},
    };
    for (const auto& form : forms) {
        const ScratchFile saved("minor_form.dat", form.bytes);
        OrbitalElementsFile file = {};
        std::string message;
        ASSERT_TRUE(ReadOrbitalElementsFile(saved.path.c_str(), file, message)) << form.form << ": " << message;
        EXPECT_TRUE(message.empty()) << form.form;
        EXPECT_STREQ(file.title, "Orbital Elements") << form.form;
        EXPECT_STREQ(file.name, form.name) << form.form;
        // The fixture's values (tests/common/CeresElementsText.h), read back whatever the form.
        EXPECT_DOUBLE_EQ(file.e, 0.0789126) << form.form;
        EXPECT_DOUBLE_EQ(file.a, 2.7660857) << form.form;
        EXPECT_DOUBLE_EQ(file.M, 60.0789149) << form.form;
        EXPECT_DOUBLE_EQ(file.epochJd, 2460600.5) << form.form;
        EXPECT_DOUBLE_EQ(file.periodYears, 4.6) << form.form;
        EXPECT_STREQ(file.values[ValuePeriod], "  4.6 years") << form.form;
    }
}

// Any other encoding is refused naming it and what to save instead, and a control character of a
// line is shown as a mark in the message. Before: a Windows-1252 name was read as its bytes, UTF-16
// without its mark gave "holds a NUL byte ... which no orbital elements file holds" (no cause, no
// remedy), and a Ctrl-Z after a value was invisible ("line 14 is labelled \"\"").
TEST(OrbitalElementsFile, OtherEncodingsAreRefusedAndControlCharactersShown)
{
    const std::string crlf = kQuarnisCeres;
    const struct {
        const char* form;
        std::string bytes;
        const char* why;
    } refused[] = {
        {"Windows-1252", Replaced(crlf, "1 Ceres", "1 C\xE9r\xE8s"),
         "line 2 holds bytes that are not UTF-8 (E9 72 E8, from byte 35 of the file): the file is in another "
         "encoding, such as Windows-1252 (Notepad's \"ANSI\"); save it as UTF-8, or as UTF-16 with its byte-order "
         "mark."},
        {"UTF-16 LE without its mark", Utf16(Widened(crlf), false, false),
         "line 1 holds a NUL character (byte 1 of the file), which no text holds: the file may be UTF-16 without "
         "its byte-order mark; save it as UTF-8, or as UTF-16 with its byte-order mark."},
        {"UTF-16 BE without its mark", Utf16(Widened(crlf), true, false), "line 1 holds a NUL character (byte 0 of"},
        {"UTF-32", std::string("\xFF\xFE\0\0O\0\0\0", 8), "line 1 starts with the byte-order mark of UTF-32"},
        {"Ctrl-Z after the last line", crlf + "\x1A",
         "line 14 is labelled \"[0x1A]\"; an orbital elements file ends with line 13"},
        {"Ctrl-Z after the date", Replaced(crlf, "2024-09-25", "2024-09-25\x1A"),
         "the last observation date on line 13, \"2024-09-25[0x1A]\", is not a date of the calendar"},
        {"Ctrl-Z after a number", Replaced(crlf, "0.0789126", "0.0789126\x1A"),
         "the eccentricity on line 3, \"0.0789126[0x1A]\", is not a number: it holds a control character."},
        {"a tab inside a label", Replaced(crlf, "Inclination (i)", "Incl\tination (i)"),
         "line 5 is labelled \"Incl[TAB]ination (i) (units deg.)\""},
        {"an escape in the kind", Replaced(crlf, "Minor Planet:", "Minor\x1B Planet:"),
         "line 2 is labelled \"Minor[ESC] Planet\""},
    };
    for (const auto& form : refused) {
        const ScratchFile saved("minor_refused_form.dat", form.bytes);
        OrbitalElementsFile current = {};
        current.a = 2.5;
        std::string message;
        EXPECT_FALSE(ReadOrbitalElementsFile(saved.path.c_str(), current, message)) << form.form;
        EXPECT_EQ(message.rfind("The orbital elements file " + saved.path + " cannot be used: " + form.why, 0), 0u)
            << form.form << ": " << message;
        EXPECT_EQ(current.a, 2.5) << form.form;
        // No control character reaches the message itself.
        for (char c : message)
            EXPECT_FALSE(static_cast<unsigned char>(c) < 32 || c == 127) << form.form << ": " << message;
    }
}

TEST(OrbitalElementsFile, ReadsTheCeresFixture)
{
    OrbitalElementsFile file;
    std::string message;
    ASSERT_TRUE(ReadOrbitalElementsFile(CAELVEX_TEST_DATA "/ceres.dat", file, message)) << message;
    EXPECT_STREQ(file.name, " 1 Ceres");
    // The numbers of shared/data/elements/ceres.dat; its README gives tp as 2022-12-06 00:51:21.9.
    EXPECT_DOUBLE_EQ(file.e, 0.0791838);
    EXPECT_DOUBLE_EQ(file.a, 2.76662);
    EXPECT_DOUBLE_EQ(file.M, 145.84924);
    EXPECT_DOUBLE_EQ(file.periodYears, 4.60185);
    EXPECT_DOUBLE_EQ(PerihelionJulianDay(file), 2459919.53567);

    // The perihelion date as the loaded set's date: 2022-12-06 00:51:21.9.
    const CalendarInstant tp = GregorianFromJulianDay(PerihelionJulianDay(file));
    EXPECT_EQ(tp.year, 2022);
    EXPECT_EQ(tp.month, 12);
    EXPECT_NEAR(tp.day, 6.035670, 1e-6);

    // The integration starts at the epoch with the file's mean anomaly.
    const apc::NumIntElements start = IntegrationElements(file);
    EXPECT_EQ(start.year, 2024);
    EXPECT_EQ(start.month, 10);
    // The file's epoch 2460600.5 = 2024-10-17 0 h and its M (elements/README.md).
    EXPECT_DOUBLE_EQ(start.day, 17.0);
    EXPECT_DOUBLE_EQ(start.M, 145.84924);
    EXPECT_DOUBLE_EQ(start.a, 2.76662);
    EXPECT_DOUBLE_EQ(start.Omega, 80.25408);
    EXPECT_DOUBLE_EQ(start.omega, 73.28567);
    EXPECT_DOUBLE_EQ(start.equinox, 2000.0);
}

TEST(OrbitalElementsFile, PerihelionDateRules)
{
    OrbitalElementsFile file;
    std::string message;
    // tp 0 with a positive epoch, M and n: M 10 and n 0.2 put the perihelion 50 days before.
    std::string text = Replaced(kQuarnisCeres, "=  2460320.0693", "=  0");
    text = Replaced(text, "=  60.0789149", "=  10");
    text = Replaced(text, "=  0.21424115", "=  0.2");
    ASSERT_TRUE(ParseOrbitalElementsText(text, file, message)) << message;
    // Worked by hand: tp = epoch - M / n = 2460600.5 - 10 / 0.2.
    EXPECT_DOUBLE_EQ(PerihelionJulianDay(file), 2460550.5);

    // A perihelion at 6 h carries a quarter day.
    const CalendarInstant sixHours = GregorianFromJulianDay(2460320.75);
    EXPECT_EQ(sixHours.year, 2024);
    EXPECT_EQ(sixHours.month, 1);
    // JD 2460320.75 = 2024 January 11, 6 h, worked by hand.
    EXPECT_NEAR(sixHours.day, 11.25, 1e-9);

    // Without an epoch the integration starts at the perihelion date, fraction kept, M = 0.
    text = Replaced(kQuarnisCeres, "=  2460600.5", "=  0");
    text = Replaced(text, "=  2460320.0693", "=  2460320.75");
    ASSERT_TRUE(ParseOrbitalElementsText(text, file, message)) << message;
    const apc::NumIntElements start = IntegrationElements(file);
    EXPECT_EQ(start.year, 2024);
    EXPECT_EQ(start.month, 1);
    EXPECT_NEAR(start.day, 11.25, 1e-9);
    EXPECT_EQ(start.M, 0.0);
}

// The integration starts at the epoch, so with an epoch the perihelion date only needs to be a
// Julian day; a date outside the years 1000 to 3000 (given, or epoch - M / n) leaves the orrery
// without a date to draw from but loads and integrates.
TEST(OrbitalElementsFile, PerihelionDateCheckedOnlyWhereUsed)
{
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"perihelion date in 4713 BC", Replaced(kQuarnisCeres, "=  2460320.0693", "=  0.5")},
        {"perihelion date in AD 9999", Replaced(kQuarnisCeres, "=  2460320.0693", "=  5373484.5")},
        {"epoch - M / n far away", Replaced(Replaced(kQuarnisCeres, "=  2460320.0693", "=  0"), "=  0.21424115", "=  1e-300")},
    };
    for (const Case& c : cases) {
        OrbitalElementsFile file;
        std::string message;
        ASSERT_TRUE(ParseOrbitalElementsText(c.text, file, message)) << c.what << ": " << message;
        EXPECT_EQ(PerihelionJulianDay(file), 0.0) << c.what;
        const apc::NumIntElements start = IntegrationElements(file);
        EXPECT_EQ(start.year, 2024) << c.what;
        EXPECT_EQ(start.month, 10) << c.what;
        // The fixture's epoch and mean anomaly, read back (round trip).
        EXPECT_DOUBLE_EQ(start.day, 17.0) << c.what;
        EXPECT_DOUBLE_EQ(start.M, 60.0789149) << c.what;
        std::vector<apc::NumIntRow> rows;
        EXPECT_EQ(apc::NumIntEphemeris(start, 2024, 10, 17, 1, 1.0, rows), apc::NumInt_OK) << c.what;
    }
}

TEST(OrbitalElementsFile, CircularOrbitAndLongNamesAreRead)
{
    OrbitalElementsFile file;
    std::string message;
    ASSERT_TRUE(ParseOrbitalElementsText(Replaced(kQuarnisCeres, "=  0.0789126", "=  0.0"), file, message));
    EXPECT_EQ(file.e, 0.0);

    const std::string longName(600, 'x');
    ASSERT_TRUE(ParseOrbitalElementsText(Replaced(kQuarnisCeres, " 1 Ceres", " " + longName), file, message));
    EXPECT_EQ(std::string(file.name).size(), std::size_t(kElementsTextSize - 1));

    // A name of two-byte characters (U+00E9) is cut between them: after the blank, 127 whole
    // characters fill 254 bytes, and half of the 128th is not kept.
    std::string accents;
    for (int k = 0; k < 300; ++k)
        accents += "\xC3\xA9";
    ASSERT_TRUE(ParseOrbitalElementsText(Replaced(kQuarnisCeres, " 1 Ceres", " " + accents), file, message));
    EXPECT_EQ(std::string(file.name), " " + accents.substr(0, 254));
}

// Each malformed file is refused with a message naming the fault; the record passed in is kept.
TEST(OrbitalElementsFile, MalformedFilesAreRefusedAndTheCurrentObjectKept)
{
    struct Case {
        const char* what;
        std::string text;
        const char* expected;
    };
    const std::string full = kQuarnisCeres;
    const Case cases[] = {
        {"empty", "", "line 1 is missing"},
        {"short", full.substr(0, full.find("Period")), "line 12 is missing"},
        {"no colon", Replaced(full, "Minor Planet:", "Minor Planet"), "line 2 has no \":\""},
        {"no equals", Replaced(full, "Inclination (i) (units deg.) =", "Inclination (i) (units deg.)"),
         "line 5 (inclination) has no \"=\""},
        {"no digits", Replaced(full, "=  0.0789126", "=  n/a"), "the eccentricity on line 3 is not a number"},
        {"empty value", Replaced(full, "=  2.7660857", "="), "the semi-major axis on line 4 is not a number"},
        {"glued text", Replaced(full, "=  80.2502383", "=  80.25x"),
         "the longitude of the ascending node on line 6 is not a number"},
        {"infinite", Replaced(full, "=  73.2917957", "=  inf"), "the argument of perihelion on line 7"},
        {"hyperbolic", Replaced(full, "=  0.0789126", "=  1.2"), "eccentricity must be at least 0 and less than 1"},
        {"parabolic", Replaced(full, "=  0.0789126", "=  1"), "eccentricity must be at least 0 and less than 1"},
        {"negative e", Replaced(full, "=  0.0789126", "=  -0.1"), "eccentricity must be at least 0"},
        {"zero a", Replaced(full, "=  2.7660857", "=  0"), "semi-major axis must be greater than 0"},
        {"undated", Replaced(Replaced(full, "=  2460600.5", "=  0"), "=  2460320.0693", "=  0"),
         "no epoch and no perihelion date within the years 1000 to 3000"},
        {"no epoch, perihelion in AD 9999", Replaced(Replaced(full, "=  2460600.5", "=  0"), "=  2460320.0693", "=  5373484.5"),
         "no epoch and no perihelion date within the years 1000 to 3000"},
        // Values that used to load and come back as "-2147483648 h -2147483648 m nan s" or as a
        // normal-looking table.
        {"a 1e308", Replaced(full, "=  2.7660857", "=  1e308"), "semi-major axis must be greater than 0 and less than 10000"},
        {"a 10000", Replaced(full, "=  2.7660857", "=  10000"), "less than 10000 au"},
        {"i 1e308", Replaced(full, "=  10.5868796", "=  1e308"), "inclination must be from 0 to 180"},
        {"i -1", Replaced(full, "=  10.5868796", "=  -1"), "inclination must be from 0 to 180"},
        {"M -1e308", Replaced(full, "=  60.0789149", "=  -1e308"), "mean anomaly must lie within -360 to 360"},
        {"node 720", Replaced(full, "=  80.2502383", "=  720"), "within -360 to 360"},
        {"n 1e300", Replaced(full, "=  0.21424115", "=  1e300"), "mean daily motion"},
        {"epoch 5e11", Replaced(full, "=  2460600.5", "=  5e11"), "epoch must be 0 (none) or a Julian day of the years 1000 to 3000"},
        {"epoch 1e300", Replaced(full, "=  2460600.5", "=  1e300"), "a Julian day of the years 1000 to 3000"},
        {"perihelion -5", Replaced(full, "=  2460320.0693", "=  -5"), "perihelion date must be a Julian day from 0 to 5373484.5"},
        {"epoch in 4712 BC", Replaced(full, "=  2460600.5", "=  80.25"), "a Julian day of the years 1000 to 3000"},
        {"period 1e300", Replaced(full, "=  4.6 years", "=  1e300 years"), "period must be above 0 and at most"},
        // A NUL anywhere: the Orbital Data window would show the text only up to it. Its byte counted
        // by hand: lines 1-3 take 72 bytes, "Semi-major axis (a) (units au) =  2" 35 more.
        {"NUL inside a", Replaced(full, "=  2.7660857", std::string("=  2\0.766", 9)), "line 4 holds a NUL character (byte 107 of the file)"},
        {"NUL after e", Replaced(full, "=  0.0789126", std::string("=  0.0789126\0", 13)), "line 3 holds a NUL character"},
        {"NUL in the label of line 8", Replaced(full, "Mean anomaly", std::string("Mean\0anomaly", 12)),
         "line 8 holds a NUL character"},
        {"NUL after line 13", full + std::string("notes\0", 6), "line 14 holds a NUL character"},
        // Only the decimal forms that Quarnis writes and accepts.
        {"hexadecimal e", Replaced(full, "=  0.0789126", "=  0x1p-4"), "the eccentricity on line 3 is not a number"},
        {"nan", Replaced(full, "=  10.5868796", "=  nan"), "the inclination on line 5 is not a number"},
        // Orbits that reach into the Sun (radius 695,700 km, IAU 2015) used to pass and then fail as
        // "integration failed".
        {"a 0.001", Replaced(full, "=  2.7660857", "=  0.001"), "inside the Sun"},
        {"q 0.0046", Replaced(full, "=  0.0789126", "=  0.99834"), "inside the Sun"},
        // A name and a last observation date that are none used to open as they stood.
        {"no name", Replaced(full, "Minor Planet: 1 Ceres", "Minor Planet:"),
         "line 2 names no object: it should read \"Minor Planet:\" and the object's name"},
        {"blank name", Replaced(full, "Minor Planet: 1 Ceres", "Minor Planet: \t "), "line 2 names no object"},
        {"month 13", Replaced(full, "2024-09-25", "2024-13-45"),
         "the last observation date on line 13, \"2024-13-45\", is not a date of the calendar"},
        {"no date", Replaced(full, "=  2024-09-25", "="), "the last observation date on line 13, \"\", is not a date"},
    };
    for (const Case& c : cases) {
        OrbitalElementsFile current = {};
        std::string message;
        ASSERT_TRUE(ParseOrbitalElementsText(kQuarnisCeres, current, message));
        EXPECT_FALSE(ParseOrbitalElementsText(c.text, current, message)) << c.what;
        EXPECT_NE(message.find("The orbital elements file cannot be used: "), std::string::npos) << c.what;
        EXPECT_NE(message.find(c.expected), std::string::npos) << c.what << ": " << message;
        EXPECT_STREQ(current.name, " 1 Ceres") << c.what;
        // The fixture's a, kept (round trip).
        EXPECT_DOUBLE_EQ(current.a, 2.7660857) << c.what;
    }
}

// The last observation date is a day of the Gregorian calendar: a month of 1 to 12, a day within
// its month, 29 February in leap years only (divisible by 4, centuries only by 400).
TEST(OrbitalElementsFile, TheLastObservationDateIsADayOfTheCalendar)
{
    const struct {
        const char* date;
        bool taken;
    } cases[] = {
        {"2024-09-25", true},  {"2024-02-29", true},   {"2000-02-29", true},  {"1999-12-31", true},
        {"2023-02-29", false}, {"1900-02-29", false},  {"2024-04-31", false}, {"2024-13-45", false},
        {"2024-00-10", false}, {"2024-01-00", false},  {"2024-1-5", false},   {"2024/09/25", false},
        {"", false},           {"2024-09-25x", false}, {"+024-09-25", false}, {"2024-09-2 ", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsObservationDate(c.date), c.taken) << c.date;
    // In a file: a leap day opens, the day after 28 February of a common year does not.
    OrbitalElementsFile file = {};
    std::string message;
    EXPECT_TRUE(ParseOrbitalElementsText(Replaced(kQuarnisCeres, "2024-09-25", "2024-02-29"), file, message)) << message;
    EXPECT_FALSE(ParseOrbitalElementsText(Replaced(kQuarnisCeres, "2024-09-25", "2023-02-29"), file, message));
    EXPECT_NE(message.find("line 13"), std::string::npos) << message;
}

// The last observation date is one of the years Quarnis takes from the service's answers and so
// writes (AnswerYears.h, 1000 to 3000, both included); a file with a date outside them is refused
// with the message that names the field and its line. 999-12-31 has three digits of year, no
// YYYY-MM-DD at all.
TEST(OrbitalElementsFile, TheLastObservationDateLiesInTheAnswersYears)
{
    static_assert(kFirstAnswerYear == 1000 && kLastAnswerYear == 3000, "the years the cases below are at the edges of");
    const struct {
        const char* date;
        bool taken;
    } cases[] = {
        {"0000-01-01", false}, {"9999-12-31", false}, {"999-12-31", false},  {"0999-12-31", false},
        {"1000-01-01", true},  {"3000-12-31", true},  {"3001-01-01", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsObservationDate(c.date), c.taken) << c.date;
        OrbitalElementsFile file = {};
        std::string message;
        EXPECT_EQ(ParseOrbitalElementsText(Replaced(kQuarnisCeres, "2024-09-25", c.date), file, message), c.taken)
            << c.date;
        if (!c.taken) {
            EXPECT_NE(message.find("the last observation date on line 13, \"" + std::string(c.date) +
                                   "\", is not a date of the calendar in the years 1000 to 3000"),
                      std::string::npos)
                << message;
        }
    }
}

TEST(OrbitalElementsFile, EveryFailureToReadNamesTheFileAndTheReason)
{
    OrbitalElementsFile file = {};
    std::string message;
    const std::string missing = CAELVEX_TEST_DATA "/no-such-file.dat";
    EXPECT_FALSE(ReadOrbitalElementsFile(missing.c_str(), file, message));
    EXPECT_EQ(message.rfind("The orbital elements file " + missing + " cannot be used: it could not be opened (", 0), 0u)
        << message;

    // A device name is never opened: reading COM1 or AUX waited for ever for a byte.
    for (const std::string device : {"com1", "AUX.dat", "nul"}) {
        const std::string named = ::testing::TempDir() + device;
        EXPECT_FALSE(ReadOrbitalElementsFile(named.c_str(), file, message)) << device;
        EXPECT_NE(message.find(" cannot be used: it names a device ("), std::string::npos) << message;
    }

    const std::string path = ::testing::TempDir() + "minor_refused.dat";
    struct Case {
        const char* what;
        std::string text;
        const char* reason;
    } cases[] = {
        // The 12 lines and a tail of a million bytes: refused at the limit, never read whole.
        {"long tail", kQuarnisCeres + std::string(1000000, 'x'), "it is longer than 16 KB"},
        {"4 MB of blanks", std::string(4 << 20, ' '), "it is longer than 16 KB"},
        {"NUL", Replaced(kQuarnisCeres, "Mean anomaly", std::string("Mean\0anomaly", 12)), "line 8 holds a NUL character (byte 276 of the file)"},
        {"cut", std::string(kQuarnisCeres).substr(0, std::string(kQuarnisCeres).find("Inclination")),
         "line 5 is missing"},
    };
    for (const Case& c : cases) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.text;
        OrbitalElementsFile current = {};
        current.a = 2.5;
        EXPECT_FALSE(ReadOrbitalElementsFile(path.c_str(), current, message)) << c.what;
        EXPECT_EQ(message.rfind("The orbital elements file " + path + " cannot be used: " + c.reason, 0), 0u)
            << c.what << ": " << message;
        EXPECT_EQ(current.a, 2.5) << c.what;
    }
    // Blank lines after the 13 lines, within the limit, are read: the file opens.
    std::string blankLines;
    for (int k = 0; k < 2000; ++k)
        blankLines += "   \r\n";
    std::ofstream(path, std::ios::binary | std::ios::trunc) << kQuarnisCeres << blankLines;
    EXPECT_TRUE(ReadOrbitalElementsFile(path.c_str(), file, message)) << message;
    // Text after them is refused, naming its line.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << kQuarnisCeres << blankLines << "notes\r\n";
    EXPECT_FALSE(ReadOrbitalElementsFile(path.c_str(), file, message));
    EXPECT_NE(message.find("line 2014 is labelled \"notes\"; an orbital elements file ends with line 13"),
              std::string::npos) << message;
    std::remove(path.c_str());
}

namespace {

// The fixture with line `number` (first 1) replaced by `line`.
std::string WithLine(int number, const std::string& line)
{
    std::vector<std::string> lines;
    std::istringstream in(kQuarnisCeres);
    for (std::string each; std::getline(in, each);)
        lines.push_back(each);
    lines[number - 1] = line + "\r";
    std::string text;
    for (const std::string& each : lines)
        text += each + "\n";
    return text;
}

// The fixture with two whole lines (first 1) exchanged.
std::string WithLinesSwapped(int first, int second)
{
    std::vector<std::string> lines;
    std::istringstream in(kQuarnisCeres);
    for (std::string each; std::getline(in, each);)
        lines.push_back(each);
    std::swap(lines[first - 1], lines[second - 1]);
    std::string text;
    for (const std::string& each : lines)
        text += each + "\n";
    return text;
}

} // namespace

// Each line carries the format's label in the format's order, and a value line holds one number:
// a wrong, missing or repeated label and text after a number are refused naming the line and the
// label it should start with. (Each of these was read by position before, and opened.)
TEST(OrbitalElementsFile, EveryLineCarriesItsLabelInTheFormatsOrder)
{
    const std::string full = kQuarnisCeres;
    struct Case {
        const char* what;
        std::string text;
        const char* expected;
    };
    const Case cases[] = {
        {"node and perihelion swapped", WithLinesSwapped(6, 7),
         "line 6 holds the label of line 7, \"Arg of perihelion (peri) (units deg.) =\" (a line before it is missing, "
         "or the lines are out of order); line 6 should start with \"Long of ascending node (node) (units deg.) =\"."},
        {"an unrelated label", WithLine(4, "Completely unrelated label =  2.7660857"),
         "line 4 is labelled \"Completely unrelated label\"; line 4 should start with \"Semi-major axis (a) (units au) =\"."},
        {"a repeated label", WithLine(5, "Semi-major axis (a) (units au) =  10.5868796"),
         "line 5 repeats the label of line 4, \"Semi-major axis (a) (units au) =\"; line 5 should start with "
         "\"Inclination (i) (units deg.) =\"."},
        {"a line left out", Replaced(full, "Mean daily motion (n) (units deg./day) =  0.21424115\r\n", ""),
         "line 9 holds the label of line 10, \"Epoch (tx) (Julian Day) =\""},
        {"the period's line left out", Replaced(full, "Period =  4.6 years\r\n", ""),
         "line 12 holds the label of line 13, \"Last Observation Date Used =\""},
        {"a value without its label", WithLine(3, "=  0.0789126"),
         "line 3 has no label; line 3 should start with \"Eccentricity (e) =\"."},
        {"no label and no equals", WithLine(8, "60.0789149"),
         "line 8 is labelled \"60.0789149\"; line 8 should start with \"Mean anomaly at epoch (M) (units deg.) =\"."},
        {"a label of another case", WithLine(3, "eccentricity (e) =  0.0789126"),
         "line 3 is labelled \"eccentricity (e)\"; line 3 should start with \"Eccentricity (e) =\"."},
        {"text after a number", Replaced(full, "=  2.7660857", "=  2.76 60857"),
         "the semi-major axis on line 4 has text after its number, \"2.76 60857\"; the line should hold "
         "\"Semi-major axis (a) (units au) =\" and one number."},
        {"a unit after the eccentricity", Replaced(full, "=  0.0789126", "=  0.0789126 years"),
         "the eccentricity on line 3 has text after its number"},
        {"a second number after the period", Replaced(full, "=  4.6 years", "=  4.6 5 years"),
         "the period on line 12 has text after its number, \"4.6 5 years\""},
        {"a title of another file", WithLine(1, "Orbital Elements of Ceres"),
         "line 1 should read \"Orbital Elements\", the first line of an orbital elements file."},
        {"another kind", WithLine(2, "Asteroid: 1 Ceres"),
         "line 2 is labelled \"Asteroid\"; it should start with \"Minor Planet:\" or \"Comet:\"."},
        {"line 13 mislabelled", WithLine(13, "Last Observation = 2024-09-25"),
         "line 13 is labelled \"Last Observation\"; line 13 should start with \"Last Observation Date Used =\"."},
        {"an element repeated after line 13", full + "Eccentricity (e) =  0.5\r\n",
         "line 14 repeats the label of line 3, \"Eccentricity (e) =\"; an orbital elements file ends with line 13"},
        {"a missing line says its label", full.substr(0, full.find("Inclination")),
         "line 5 is missing: it should start with \"Inclination (i) (units deg.) =\" (12 lines are needed)."},
    };
    for (const Case& c : cases) {
        OrbitalElementsFile file = {};
        std::string message;
        EXPECT_FALSE(ParseOrbitalElementsText(c.text, file, message)) << c.what;
        EXPECT_NE(message.find(c.expected), std::string::npos) << c.what << ": " << message;
    }
}

// What the format allows around its labels and numbers still opens: blanks and tabs around a label,
// its "=" and its number, the period's unit, no line 13 (it is not read), blank lines after the
// last line, and a UTF-8 mark before the title (as some editors save a text).
TEST(OrbitalElementsFile, BlanksAroundLabelsAndNumbersAreRead)
{
    const std::string full = kQuarnisCeres;
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"blanks around a label", Replaced(full, "Inclination (i) (units deg.) =", "  Inclination (i) (units deg.)\t=")},
        {"blanks after a number", Replaced(full, "=  0.0789126", "=  0.0789126 \t")},
        {"no blank after the equals", Replaced(full, "=  2.7660857", "=2.7660857")},
        {"a period without its unit", Replaced(full, "=  4.6 years", "=  4.6")},
        {"no line 13", full.substr(0, full.find("Last Observation"))},
        {"a blank line 13", full.substr(0, full.find("Last Observation")) + "\r\n"},
        {"blank lines at the end", full + "\r\n \r\n\t\r\n"},
        {"a UTF-8 mark", "\xEF\xBB\xBF" + full},
        {"a comet", Replaced(full, "Minor Planet: 1 Ceres", "Comet: 1P/Halley")},
    };
    for (const Case& c : cases) {
        OrbitalElementsFile file = {};
        std::string message;
        EXPECT_TRUE(ParseOrbitalElementsText(c.text, file, message)) << c.what << ": " << message;
        // The fixture's numbers, read back (round trip).
        EXPECT_DOUBLE_EQ(file.a, 2.7660857) << c.what;
        EXPECT_DOUBLE_EQ(file.periodYears, 4.6) << c.what;
    }
}

// A value out of range, or a set that is not usable, is refused naming the line or lines it is on.
TEST(OrbitalElementsFile, RangeRefusalsNameTheLine)
{
    const std::string full = kQuarnisCeres;
    struct Case {
        const char* what;
        std::string text;
        const char* expected;
    };
    const Case cases[] = {
        {"e 1.2", Replaced(full, "=  0.0789126", "=  1.2"),
         "line 3: the eccentricity must be at least 0 and less than 1"},
        {"i 200", Replaced(full, "=  10.5868796", "=  200"), "line 5: the inclination must be from 0 to 180"},
        {"period 0", Replaced(full, "=  4.6 years", "=  0 years"), "line 12: the period must be above 0"},
        {"undated", Replaced(Replaced(full, "=  2460600.5", "=  0"), "=  2460320.0693", "=  0"),
         "lines 10 and 11: the file gives no epoch and no perihelion date"},
        {"inside the Sun", Replaced(full, "=  2.7660857", "=  0.001"), "lines 3 and 4: the file puts the perihelion"},
    };
    for (const Case& c : cases) {
        OrbitalElementsFile file = {};
        std::string message;
        EXPECT_FALSE(ParseOrbitalElementsText(c.text, file, message)) << c.what;
        EXPECT_NE(message.find(c.expected), std::string::npos) << c.what << ": " << message;
    }
}
