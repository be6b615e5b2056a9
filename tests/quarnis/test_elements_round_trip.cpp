// Quarnis -> Caelvex: an answer whose elements Quarnis accepts gives a text that Caelvex opens and
// integrates from, and an answer Quarnis refuses is one Caelvex would refuse too. The expected
// verdict of each case is the README's range table ("Ranges the program accepts": minor planet's
// orbit), taken at its edges; the Sun's radius is the IAU 2015 nominal 695,700 km.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "NumInt.h"
#include "OrbitalElements.h"
#include "OrbitalElementsFile.h"

namespace {

ElementValues CeresAnswer()
{
    std::ifstream file(std::string(CAELVEX_TEST_DATA) + "/ceres_answer.txt", std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return ParseElementsAnswer(AnswerLines(text.str()), ObjectKind::MinorPlanet);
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
