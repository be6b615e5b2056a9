// The solar and lunar eclipse tables against published lists: every eclipse of 1900-2100 has a row
// in the table of its year and in the ten-year table holding it, no row lies outside the span
// asked for, and the printed clocks of 2001-2030 agree with a precise ephemeris.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "AADate.h"
#include "DateRules.h"
#include "AAEclipses.h"
#include "AAMoonPhases.h"
#include "EclipseSpan.h"
#include "MoonTables.h"
#include "SunTables.h"
#include "TableLayout.h"

namespace {

std::vector<std::vector<std::string>> ReadTsv(const std::string& name)
{
    std::ifstream in(std::string(CAELVEX_TEST_DATA) + "/" + name);
    std::vector<std::vector<std::string>> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> fields;
        std::stringstream ss(line);
        std::string field;
        while (std::getline(ss, field, '\t'))
            fields.push_back(field);
        rows.push_back(fields);
    }
    if (!rows.empty())
        rows.erase(rows.begin()); // column names
    return rows;
}

// "yyyy/mm/dd" of the date holding a Julian day.
std::string DateText(double jd)
{
    long y, m, d, h, mi;
    double s;
    CAADate(jd, true).Get(y, m, d, h, mi, s);
    char text[16];
    std::snprintf(text, sizeof text, "%04ld/%02ld/%02ld", y, m, d);
    return text;
}

// The dates of the table's rows (the first cell without its indent).
std::vector<std::string> RowDates(const std::vector<std::string>& lines)
{
    std::vector<std::string> dates;
    for (std::size_t i = 4; i < lines.size(); i += 2) {
        if (lines[i] == kTablesEndLine)
            continue;
        const std::string cell = TableCells(lines[i])[0];
        dates.push_back(cell.substr(cell.find_first_not_of(' ')));
    }
    return dates;
}

// The published eclipses of 1900-2100 by their greatest eclipse in TT. An eclipse may be dated on
// either side of midnight when the method's instant lies within five minutes of it (the table
// dates by the refined UT instant, which differs from it by less than that).
struct Published {
    double jde;
    std::set<std::string> dates;
};

std::vector<Published> PublishedEclipses(const std::string& file)
{
    std::vector<Published> eclipses;
    for (const auto& row : ReadTsv(file)) {
        if (row[1].empty()) {
            // An eclipse the textbook method misses: the list gives its date alone.
            std::string date = row[2].substr(0, 10);
            date[4] = date[7] = '/';
            eclipses.push_back({0, {date}});
            continue;
        }
        const double jde = std::stod(row[1]);
        eclipses.push_back({jde, {DateText(jde - 5.0 / 1440), DateText(jde + 5.0 / 1440)}});
    }
    return eclipses;
}

using TableFunction = std::vector<std::string> (*)(int, int, int);

// Tables of `years` years from January 1900 on (the last one stopping at the end of 2100): each
// row's date lies within its table's years, and each published eclipse has a row of its date, one
// row each.
void ExpectEveryEclipseInItsTable(TableFunction table, const std::string& file, int years)
{
    const std::vector<Published> published = PublishedEclipses(file);
    std::multiset<std::string> rows;
    for (int start = 1900; start <= 2100; start += years) {
        for (const std::string& date : RowDates(table(start, 1, years))) {
            const int year = std::stoi(date.substr(0, 4));
            EXPECT_TRUE(year >= start && year < start + years && year <= 2100) << date << " in the table from "
                                                                                << start;
            rows.insert(date);
        }
    }
    EXPECT_EQ(rows.size(), published.size());
    std::set<std::string> publishedDates;
    for (const Published& eclipse : published)
        publishedDates.insert(eclipse.dates.begin(), eclipse.dates.end());
    for (const std::string& date : rows)
        EXPECT_EQ(publishedDates.count(date), 1u) << "row of " << date << " not published";
    for (const Published& eclipse : published) {
        int found = 0;
        for (const std::string& date : eclipse.dates)
            found += static_cast<int>(rows.count(date));
        EXPECT_EQ(found, 1) << "eclipse of " << *eclipse.dates.begin() << " (JDE " << eclipse.jde << ")";
    }
}

} // namespace

// eclipse-solar-1900-2100.tsv and eclipse-lunar-1900-2100.tsv list every eclipse of 1900-2100
// with its kind from a precise ephemeris (454 solar, 459 lunar: the published lists with the three
// faint eclipses the textbook method misses, 1935 January 5, 2027 July 18 and 2096 June 6, as the
// library's own tests hold them).
TEST(EclipseTables, EverySolarEclipseHasARowInItsOneYearTable)
{
    ExpectEveryEclipseInItsTable(&SolarEclipseLines, "eclipse-solar-1900-2100.tsv", 1);
}

TEST(EclipseTables, EverySolarEclipseHasARowInItsTenYearTable)
{
    ExpectEveryEclipseInItsTable(&SolarEclipseLines, "eclipse-solar-1900-2100.tsv", 10);
}

TEST(EclipseTables, EveryLunarEclipseHasARowInItsOneYearTable)
{
    ExpectEveryEclipseInItsTable(&LunarEclipseLines, "eclipse-lunar-1900-2100.tsv", 1);
}

TEST(EclipseTables, EveryLunarEclipseHasARowInItsTenYearTable)
{
    ExpectEveryEclipseInItsTable(&LunarEclipseLines, "eclipse-lunar-1900-2100.tsv", 10);
}

// The eclipses the tables once missed at the end of the year, and a span starting in a later month
// that runs into the next year.
TEST(EclipseTables, TheLastEclipseOfTheSpanAndNoneBeforeIt)
{
    const std::vector<std::string> solar2019 = RowDates(SolarEclipseLines(2019, 1, 1));
    ASSERT_FALSE(solar2019.empty());
    EXPECT_EQ(solar2019.back(), "2019/12/26");
    const std::vector<std::string> lunar2010 = RowDates(LunarEclipseLines(2010, 1, 1));
    ASSERT_FALSE(lunar2010.empty());
    EXPECT_EQ(lunar2010.back(), "2010/12/21");
    // From 2017 September for one year: 2018 January 31, July 27 (lunar); 2018 February 15,
    // July 13, August 11 (solar). Not 2017 August, not 2018 September.
    EXPECT_EQ(RowDates(LunarEclipseLines(2017, 9, 1)), (std::vector<std::string>{"2018/01/31", "2018/07/27"}));
    EXPECT_EQ(RowDates(SolarEclipseLines(2017, 9, 1)),
              (std::vector<std::string>{"2018/02/15", "2018/07/13", "2018/08/11"}));
    // A span starting in 2100 covers 2100, and no more.
    EXPECT_EQ(RowDates(SolarEclipseLines(2100, 1, 5)), (std::vector<std::string>{"2100/03/10", "2100/09/04"}));
}

// The tables pass over lunations whose mean New or Full Moon lies more than two days outside the
// span: every eclipse of 1900-2100 (and one lunation on either side) has its greatest phase within
// the textbook's correction terms (0.63 day at most) of its mean phase, and its dated instant lies
// within minutes of that.
TEST(EclipseTables, AnEclipseLiesWithinADayOfItsMeanPhase)
{
    int eclipses = 0;
    for (long k = -1238; k <= 1252; ++k) {
        const CAASolarEclipseDetails solar = CAAEclipses::CalculateSolar(static_cast<double>(k));
        if (solar.Flags != 0) {
            EXPECT_LT(std::fabs(solar.TimeOfMaximumEclipse - CAAMoonPhases::MeanPhase(static_cast<double>(k))), 0.63) << k;
            ++eclipses;
        }
        const CAALunarEclipseDetails lunar = CAAEclipses::CalculateLunar(k + 0.5);
        if (lunar.bEclipse) {
            EXPECT_LT(std::fabs(lunar.TimeOfMaximumEclipse - CAAMoonPhases::MeanPhase(k + 0.5)), 0.63) << k;
            ++eclipses;
        }
    }
    EXPECT_GT(eclipses, 900);
    // The span of 2000 from its first 0 h UT (JD 2451544.5) to that of 2001 (2451910.5).
    const EclipseSpan span = EclipseSpanOf(2000, 1, 1);
    EXPECT_FALSE(NearEclipseSpan(span, 2451542.4999));
    EXPECT_TRUE(NearEclipseSpan(span, 2451542.5));
    EXPECT_TRUE(NearEclipseSpan(span, 2451912.4999));
    EXPECT_FALSE(NearEclipseSpan(span, 2451912.5));
}

namespace {

// An ISO instant "2001-06-21T12:03:41.4" as a Julian day.
double IsoInstant(const std::string& text)
{
    int y, m, d, h, mi;
    double s;
    if (std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%lf", &y, &m, &d, &h, &mi, &s) != 6)
        return 0;
    return CAADate::DateToJD(y, m, d + (h + (mi + s / 60) / 60) / 24, true);
}

// A printed clock "hh:mm", "hh:mm (-1d)" or "hh:mm (+1d)" on the row's date as a Julian day.
double PrintedInstant(const std::string& date, const std::string& clock)
{
    const double day = CAADate::DateToJD(std::stoi(date.substr(0, 4)), std::stoi(date.substr(5, 2)),
                                         std::stoi(date.substr(8, 2)), true);
    double shift = 0;
    if (clock.size() > 5)
        shift = clock.find("-1d") != std::string::npos ? -1 : 1;
    return day + shift + (std::stoi(clock.substr(0, 2)) * 60 + std::stoi(clock.substr(3, 2))) / 1440.0;
}

// The table row whose printed instant lies nearest the reference instant.
const std::vector<std::string>* NearestRow(const std::vector<std::vector<std::string>>& rows, int clockCell,
                                           double reference)
{
    const std::vector<std::string>* best = nullptr;
    double bestDistance = 1e9;
    for (const auto& cells : rows) {
        if (static_cast<int>(cells.size()) <= clockCell || cells[clockCell].empty())
            continue;
        const double distance = std::fabs(PrintedInstant(cells[0], cells[clockCell]) - reference);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = &cells;
        }
    }
    return best;
}

std::vector<std::vector<std::string>> TableRows(const std::vector<std::string>& lines)
{
    std::vector<std::vector<std::string>> rows;
    for (std::size_t i = 4; i < lines.size(); i += 2) {
        std::vector<std::string> cells = TableCells(lines[i]);
        cells[0] = cells[0].substr(cells[0].find_first_not_of(' '));
        rows.push_back(cells);
    }
    return rows;
}

} // namespace

// eclipse-instants-2001-2030.tsv: greatest eclipse and the umbral contacts in UT from a precise
// ephemeris (Swiss Ephemeris with JPL DE431). Every printed clock lies within 0.75 minute of its
// instant: the refined instant is within about 0.4 minute, the rounding adds up to half a minute.
// The inner contacts of a short totality (under 20 minutes: 2015 April 4, 2021 May 26) move by
// several seconds for each arc second of the Moon's latitude, which the lunar theory gives to a few
// arc seconds: they are held to one minute.
TEST(EclipseTables, PrintedClocksOf2001To2030AgreeWithAPreciseEphemeris)
{
    const auto solar = TableRows(SolarEclipseLines(2001, 1, 30));
    const auto lunar = TableRows(LunarEclipseLines(2001, 1, 30));
    int solarChecked = 0, contactsChecked = 0;
    for (const auto& ref : ReadTsv("eclipse-instants-2001-2030.tsv")) {
        const double greatest = IsoInstant(ref[2]);
        if (ref[0] == "solar") {
            const auto* row = NearestRow(solar, 1, greatest);
            ASSERT_NE(row, nullptr) << ref[2];
            EXPECT_NEAR(PrintedInstant((*row)[0], (*row)[1]), greatest, 0.75 / 1440) << ref[2] << " " << (*row)[1];
            ++solarChecked;
            continue;
        }
        if (ref[5] == "NA")
            continue; // penumbral: no clocks printed
        // Columns of the reference: U1, U2, U3, U4; of the row: U1, U2, middle, U3, U4 (a partial
        // eclipse prints U1 and U4 only).
        const auto* row = NearestRow(lunar, 2, IsoInstant(ref[5]));
        ASSERT_NE(row, nullptr) << ref[2];
        const bool total = ref[6] != "NA";
        const bool grazing = total && (IsoInstant(ref[7]) - IsoInstant(ref[6])) * 1440 < 20;
        const struct { int refColumn, rowCell; double tolerance; } contacts[] = {
            {5, 2, 0.75}, {6, 3, grazing ? 1.0 : 0.75}, {2, 4, 0.75}, {7, 5, grazing ? 1.0 : 0.75}, {8, 6, 0.75}};
        for (const auto& c : contacts) {
            if (ref[c.refColumn] == "NA" || (c.rowCell == 4 && !total)) {
                EXPECT_EQ((*row)[c.rowCell], "") << ref[2];
                continue;
            }
            const std::string& clock = (*row)[c.rowCell];
            ASSERT_FALSE(clock.empty()) << ref[2] << " column " << c.refColumn;
            EXPECT_NEAR(PrintedInstant((*row)[0], clock), IsoInstant(ref[c.refColumn]), c.tolerance / 1440)
                << ref[2] << " column " << c.refColumn << " printed " << clock;
            ++contactsChecked;
        }
    }
    EXPECT_EQ(solarChecked, 66);
    EXPECT_GT(contactsChecked, 150);
}
