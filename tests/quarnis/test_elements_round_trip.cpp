// Quarnis -> Caelvex: an answer whose elements Quarnis accepts gives a text that Caelvex opens and
// integrates from, reading back the numbers Quarnis took; an answer Quarnis refuses is one Caelvex
// would refuse too; and the published sample file (data/ceres.dat, a copy of the shared elements
// data) is what the writer writes again from what the reader read of it, byte for byte. The expected
// verdict of each case is the range table of caelvex/README.md ("Ranges the program accepts": minor planet's
// orbit), taken at its edges; the Sun's radius is the IAU 2015 nominal 695,700 km.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "DecimalNumber.h"
#include "NumInt.h"
#include "OrbitalElements.h"
#include "OrbitalElementsFile.h"

namespace {

std::string DataFile(const char* name)
{
    std::ifstream file(std::string(CAELVEX_TEST_DATA) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

ElementValues CeresAnswer()
{
    return ParseElementsAnswer(AnswerLines(DataFile("ceres_answer.txt")), ObjectKind::MinorPlanet);
}

// Caelvex's numbers of the ten values it reads, in the file's order.
std::vector<double> ReadNumbers(const OrbitalElementsFile& file)
{
    return {file.e, file.a, file.i, file.node, file.peri, file.M, file.n, file.epochJd, file.perihelionJd,
            file.periodYears};
}

struct Edge {
    int element;
    const char* value;
    bool accepted;
};

// Ceres's answer has e 0.0789126, a 2.7660857, epoch 2460600.5 and perihelion date 2460320.0693;
// each case changes one value (the set cases two).
const Edge kEdges[] = {
    {kEccentricity, "0", true},              {kEccentricity, "-1e-9", false},
    {kEccentricity, "0.998", true},          {kEccentricity, "0.999", false},   // q = 0.0028 au: inside the Sun
    {kEccentricity, "1", false},
    {kSemiMajorAxis, "1e-300", false},       {kSemiMajorAxis, "0.001", false},   {kSemiMajorAxis, "0.0050", false},
    {kSemiMajorAxis, "0.0051", true},        {kSemiMajorAxis, "9999.999", true}, {kSemiMajorAxis, "10000", false},
    {kInclination, "0", true},               {kInclination, "180", true},
    {kInclination, "-1e-9", false},          {kInclination, "180.000001", false},
    {kAscendingNode, "-360", true},          {kAscendingNode, "360.0000001", false},
    {kArgPerihelion, "360", true},           {kArgPerihelion, "-360.0000001", false},
    {kMeanAnomaly, "-360", true},            {kMeanAnomaly, "360.0000001", false},
    {kMeanDailyMotion, "0", false},          {kMeanDailyMotion, "1e-9", true},
    {kMeanDailyMotion, "359.999", true},     {kMeanDailyMotion, "360", false},
    {kEpoch, "0", true},                     {kEpoch, "2086302.5", true},        {kEpoch, "2086302.4", false},
    {kEpoch, "2817152.4", true},             {kEpoch, "2817152.5", false},       {kEpoch, "5373484.5", false},
    {kPerihelionDate, "0", true},            {kPerihelionDate, "5373484.5", true},
    {kPerihelionDate, "5373484.6", false},   {kPerihelionDate, "-0.1", false},
    {kPeriod, "0", false},                   {kPeriod, "1e-9", true},
    {kPeriod, "1e7", true},                  {kPeriod, "10000000.1", false},
};

// Without an epoch the perihelion date dates the elements and must lie in the years 1000-3000.
struct SetEdge {
    const char* epoch;
    const char* perihelion;
    bool accepted;
};
const SetEdge kSetEdges[] = {
    {"0", "0", false},        {"0", "2460320.0693", true}, {"0", "2817152.4", true},
    {"0", "2817152.5", false}, {"0", "2086302.4", false},  {"0", "5373484.5", false},
};

// Quarnis's verdict and, for an accepted answer, Caelvex's reading of the saved text and the
// first row of its integration.
void ExpectRoundTrip(const ElementValues& values, bool accepted, const std::string& what)
{
    SCOPED_TRACE(what);
    const std::vector<int> unusable = UnusableElements(values);
    EXPECT_EQ(unusable.empty(), accepted);
    // Quarnis writes the text only when it accepts; Caelvex judges the same text alike.
    const std::string text = OrbitalElementsText(ObjectKind::MinorPlanet, "1 Ceres", values);
    OrbitalElementsFile file;
    std::string message;
    EXPECT_EQ(ParseOrbitalElementsText(text, file, message), accepted) << message;
    if (!accepted || !unusable.empty())
        return;
    const apc::NumIntElements start = IntegrationElements(file);
    std::vector<apc::NumIntRow> rows;
    EXPECT_EQ(apc::NumIntEphemeris(start, start.year, start.month, static_cast<int>(start.day), 0, 1.0, rows),
              apc::NumInt_OK);
}

} // namespace

TEST(ElementsRoundTrip, EveryValueAtTheEdgesOfTheRangeTable)
{
    const ElementValues ceres = CeresAnswer();
    ASSERT_TRUE(UnusableElements(ceres).empty());
    for (const Edge& edge : kEdges) {
        ElementValues values = ceres;
        values.value[edge.element] = std::string(" ") + edge.value;
        ExpectRoundTrip(values, edge.accepted, std::string(kElementLayout[edge.element].caption) + " = " + edge.value);
    }
}

TEST(ElementsRoundTrip, UndatedElementsAtTheEdgesOfTheCalendar)
{
    const ElementValues ceres = CeresAnswer();
    for (const SetEdge& edge : kSetEdges) {
        ElementValues values = ceres;
        values.value[kEpoch] = std::string(" ") + edge.epoch;
        values.value[kPerihelionDate] = std::string(" ") + edge.perihelion;
        ExpectRoundTrip(values, edge.accepted, std::string("epoch ") + edge.epoch + ", perihelion " + edge.perihelion);
    }
}

TEST(ElementsRoundTrip, CaelvexReadsBackTheNumbersQuarnisTookFromEachAnswer)
{
    const struct {
        const char* answer;
        ObjectKind kind;
        const char* name;
    } answers[] = {
        {"ceres_answer.txt", ObjectKind::MinorPlanet, "1 Ceres"},
        {"halley_answer.txt", ObjectKind::Comet, "1P Halley"},
    };
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.answer);
        const ElementValues values = ParseElementsAnswer(AnswerLines(DataFile(answer.answer)), answer.kind);
        ASSERT_TRUE(UnusableElements(values).empty());
        const std::string text = OrbitalElementsText(answer.kind, answer.name, values);
        OrbitalElementsFile file;
        std::string message;
        ASSERT_TRUE(ParseOrbitalElementsText(text, file, message)) << message;
        const std::vector<double> read = ReadNumbers(file);
        for (int e = 0; e < kElementsValuesRead; ++e) {
            double taken = 0.0;
            ASSERT_TRUE(ReadDecimalNumber(values.value[e], taken)) << kElementLayout[e].caption;
            EXPECT_EQ(read[e], taken) << kElementLayout[e].caption;
            // The text after "=": the label's blank, the value, the period's unit.
            EXPECT_EQ(file.values[e], " " + values.value[e] + (e == kPeriod ? " years" : "")) << kElementLayout[e].caption;
        }
        EXPECT_EQ(std::string(file.name), " " + std::string(answer.name));
    }
}

TEST(ElementsRoundTrip, ThePublishedSampleIsWrittenAgainByteForByte)
{
    const std::string sample = DataFile("ceres.dat");
    ASSERT_EQ(sample.size(), 530u) << "the sample's README gives 530 bytes";
    OrbitalElementsFile file;
    std::string message;
    ASSERT_TRUE(ParseOrbitalElementsText(sample, file, message)) << message;
    // What the reader took (line 2's name and the ten values as texts, each after the blank that
    // ends its label, the period before its unit) and line 13, which it skips, written again by
    // the writer.
    ElementValues values;
    for (int e = 0; e < kElementsValuesRead; ++e) {
        const std::string afterEquals = file.values[e];
        values.found[e] = true;
        values.value[e] = afterEquals.substr(1, e == kPeriod ? afterEquals.rfind(" years") - 1 : std::string::npos);
    }
    const std::size_t line13 = sample.rfind("= ");
    values.found[kLastObservation] = true;
    values.value[kLastObservation] = sample.substr(line13 + 2, sample.size() - line13 - 4);
    const std::string name = std::string(file.name).substr(1);
    EXPECT_EQ(OrbitalElementsText(ObjectKind::MinorPlanet, name, values), sample);
}
