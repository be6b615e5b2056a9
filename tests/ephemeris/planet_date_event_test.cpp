// Planetary phenomena on a date: the 24 queries, almanac dates, the dating in dynamical time,
// events at the year's ends, and independent answers of queries that share a cycle.
#include "PhenomenonDateEvent.h"

#include "AADate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Ph = Phenomenon;

// One query of the table: a planet and one of its phenomena.
struct Query
{
  Planet planet;
  Phenomenon phenomenon;
  const char* operator()(double jd) const { return PlanetDateEvent(planet, phenomenon, jd); }
};

const Query MercuryInfConj = {Planet::Mercury, Ph::InferiorConjunction};
const Query MercurySupConj = {Planet::Mercury, Ph::SuperiorConjunction};
const Query MercuryWestElong = {Planet::Mercury, Ph::WesternElongation};
const Query MercuryEastElong = {Planet::Mercury, Ph::EasternElongation};
const Query VenusInfConj = {Planet::Venus, Ph::InferiorConjunction};
const Query VenusSupConj = {Planet::Venus, Ph::SuperiorConjunction};
const Query VenusWestElong = {Planet::Venus, Ph::WesternElongation};
const Query VenusEastElong = {Planet::Venus, Ph::EasternElongation};
const Query MarsConjunction = {Planet::Mars, Ph::Conjunction};
const Query MarsOpposition = {Planet::Mars, Ph::Opposition};
const Query MarsStation1 = {Planet::Mars, Ph::Station1};
const Query MarsStation2 = {Planet::Mars, Ph::Station2};
const Query JupiterConjunction = {Planet::Jupiter, Ph::Conjunction};
const Query JupiterOpposition = {Planet::Jupiter, Ph::Opposition};
const Query JupiterStation1 = {Planet::Jupiter, Ph::Station1};
const Query JupiterStation2 = {Planet::Jupiter, Ph::Station2};
const Query SaturnConjunction = {Planet::Saturn, Ph::Conjunction};
const Query SaturnOpposition = {Planet::Saturn, Ph::Opposition};
const Query SaturnStation1 = {Planet::Saturn, Ph::Station1};
const Query SaturnStation2 = {Planet::Saturn, Ph::Station2};
const Query UranusConjunction = {Planet::Uranus, Ph::Conjunction};
const Query UranusOpposition = {Planet::Uranus, Ph::Opposition};
const Query NeptuneConjunction = {Planet::Neptune, Ph::Conjunction};
const Query NeptuneOpposition = {Planet::Neptune, Ph::Opposition};

double PlanetJD0(long year, long month, long day)
{
  return CAADate::DateToJD(year, month, day, true);
}

struct PlanetDateCase
{
  const char* name;
  Query query;
  long year, month, day;
  const char* text;
};

// Published almanac dates (and the kit's check instants) of one event of each query.
const PlanetDateCase kEvents[] = {
  {"MercuryInfConj", MercuryInfConj, 1993, 11, 6, "Mercury at Inferior Conjunction"},
  {"MercurySupConj", MercurySupConj, 1993, 8, 29, "Mercury at Superior Conjunction"},
  {"MercuryWestElong", MercuryWestElong, 1993, 11, 22, "Mercury at Western Elongation"},
  {"MercuryEastElong", MercuryEastElong, 1990, 8, 11, "Mercury at Eastern Elongation"},
  {"VenusInfConj 2004", VenusInfConj, 2004, 6, 8, "Venus at Inferior Conjunction"},
  {"VenusInfConj 2012", VenusInfConj, 2012, 6, 6, "Venus at Inferior Conjunction"},
  {"VenusSupConj", VenusSupConj, 1994, 1, 17, "Venus at Superior Conjunction"},
  {"VenusWestElong", VenusWestElong, 2019, 1, 6, "Venus at Western Elongation"},
  {"VenusEastElong", VenusEastElong, 2020, 3, 24, "Venus at Eastern Elongation"},
  {"MarsConjunction", MarsConjunction, 1993, 12, 27, "Mars at Conjunction"},
  {"MarsOpposition 2003", MarsOpposition, 2003, 8, 28, "Mars at Opposition"},
  {"MarsStation1", MarsStation1, 1997, 2, 6, "Mars at Station 1"},
  {"MarsStation2", MarsStation2, 1997, 4, 27, "Mars at Station 2"},
  {"JupiterConjunction", JupiterConjunction, 1993, 10, 18, "Jupiter at Conjunction"},
  {"JupiterOpposition", JupiterOpposition, 2018, 5, 9, "Jupiter at Opposition"},
  {"JupiterStation1", JupiterStation1, 2018, 3, 9, "Jupiter at Station 1"},
  {"JupiterStation2", JupiterStation2, 2018, 7, 10, "Jupiter at Station 2"},
  {"SaturnConjunction", SaturnConjunction, 2125, 8, 26, "Saturn at Conjunction"},
  {"SaturnOpposition", SaturnOpposition, 2018, 6, 27, "Saturn at Opposition"},
  {"SaturnStation1", SaturnStation1, 2018, 4, 17, "Saturn at Station 1"},
  {"SaturnStation2", SaturnStation2, 2018, 9, 6, "Saturn at Station 2"},
  {"UranusConjunction", UranusConjunction, 1994, 1, 12, "Uranus at Conjunction"},
  {"UranusOpposition", UranusOpposition, 1780, 12, 17, "Uranus at Opposition"},
  {"NeptuneConjunction", NeptuneConjunction, 1994, 1, 11, "Neptune at Conjunction"},
  {"NeptuneOpposition", NeptuneOpposition, 1846, 8, 20, "Neptune at Opposition"},
  // Events on the first and the last day of the year.
  {"Jupiter opposition on 1 January", JupiterOpposition, 2002, 1, 1, "Jupiter at Opposition"},
  {"Saturn opposition on 31 December", SaturnOpposition, 2003, 12, 31, "Saturn at Opposition"},
  {"Jupiter station 2 on 31 December", JupiterStation2, 2023, 12, 31, "Jupiter at Station 2"},
};

TEST(PlanetDateEvent, EventDateAnswersTheTextAndNeighbouringDatesDoNot)
{
  for (const PlanetDateCase& c : kEvents)
  {
    SCOPED_TRACE(c.name);
    const double jd = PlanetJD0(c.year, c.month, c.day);
    EXPECT_STREQ(c.text, c.query(jd));
    EXPECT_STREQ("", c.query(jd - 1));
    EXPECT_STREQ("", c.query(jd + 1));
  }
}

// Any instant of the date gives the same answer: the time of day plays no part.
TEST(PlanetDateEvent, OnlyTheCalendarDateCounts)
{
  const double jd = PlanetJD0(2003, 8, 28);  // Mars opposition at about 16 h TD
  for (double fraction : {0.0, 0.1, 0.5, 0.9, 0.999})
    EXPECT_STREQ("Mars at Opposition", MarsOpposition(jd + fraction)) << fraction;
  EXPECT_STREQ("", MarsOpposition(jd + 1.0));
}

// Jupiter's opposition of 2007 falls at 0 h 0 m 16 s TD on June 6, i.e. on June 5 in UT: it is
// reported on its date in dynamical time. Likewise its conjunction at 0 h 0 m 54 s TD, 2006 Nov 22.
TEST(PlanetDateEvent, EventsAreDatedInDynamicalTime)
{
  EXPECT_STREQ("Jupiter at Opposition", JupiterOpposition(PlanetJD0(2007, 6, 6)));
  EXPECT_STREQ("", JupiterOpposition(PlanetJD0(2007, 6, 5)));
  EXPECT_STREQ("Jupiter at Conjunction", JupiterConjunction(PlanetJD0(2006, 11, 22)));
  EXPECT_STREQ("", JupiterConjunction(PlanetJD0(2006, 11, 21)));
}

// Queries of one cycle answer independently: on a station date only that station answers.
TEST(PlanetDateEvent, QueriesSharingACycleAnswerIndependently)
{
  const double station2 = PlanetJD0(1997, 4, 27);
  EXPECT_STREQ("Mars at Station 2", MarsStation2(station2));
  EXPECT_STREQ("", MarsStation1(station2));
  EXPECT_STREQ("", MarsOpposition(station2));
  EXPECT_STREQ("", MarsConjunction(station2));

  const double westElongation = PlanetJD0(1993, 11, 22);
  EXPECT_STREQ("Mercury at Western Elongation", MercuryWestElong(westElongation));
  EXPECT_STREQ("", MercuryEastElong(westElongation));
  EXPECT_STREQ("", MercuryInfConj(westElongation));
}

// Over a whole year each query answers on as many dates as there are events of its kind, and the
// answer is never null.
TEST(PlanetDateEvent, AYearOfQueries)
{
  struct Count { Query query; int events; };
  const Count counts[] = {
    {MercuryInfConj, 3}, {MercurySupConj, 3}, {VenusInfConj, 0}, {MarsOpposition, 0},
    {JupiterOpposition, 1}, {SaturnOpposition, 1}, {UranusConjunction, 1}, {NeptuneOpposition, 1},
  };
  const double start = PlanetJD0(2024, 1, 1);
  for (const Count& c : counts)
  {
    int matches = 0;
    for (int day = 0; day < 366; ++day)
    {
      const char* text = c.query(start + day);
      ASSERT_NE(nullptr, text);
      if (text[0] != '\0')
        ++matches;
    }
    EXPECT_EQ(c.events, matches);
  }
}

// Each planet's rows come together in the order the orrery writes them (a regression pin of the
// orrery's order); the Earth has none, and a phenomenon a planet has no query for answers "".
TEST(PlanetDateEvent, EachPlanetsQueriesInTheOrrerysOrder)
{
  const struct { Planet planet; std::vector<std::string> texts; } rows[] = {
    {Planet::Mercury, {"Mercury at Inferior Conjunction", "Mercury at Superior Conjunction",
                       "Mercury at Western Elongation", "Mercury at Eastern Elongation"}},
    {Planet::Venus, {"Venus at Inferior Conjunction", "Venus at Superior Conjunction",
                     "Venus at Western Elongation", "Venus at Eastern Elongation"}},
    {Planet::Earth, {}},
    {Planet::Mars, {"Mars at Opposition", "Mars at Conjunction", "Mars at Station 1", "Mars at Station 2"}},
    {Planet::Jupiter, {"Jupiter at Opposition", "Jupiter at Conjunction", "Jupiter at Station 1",
                       "Jupiter at Station 2"}},
    {Planet::Saturn, {"Saturn at Opposition", "Saturn at Conjunction", "Saturn at Station 1",
                      "Saturn at Station 2"}},
    {Planet::Uranus, {"Uranus at Opposition", "Uranus at Conjunction"}},
    {Planet::Neptune, {"Neptune at Opposition", "Neptune at Conjunction"}},
  };
  for (const auto& row : rows)
  {
    const PhenomenonQueries queries = PhenomenonQueriesOf(row.planet);
    std::vector<std::string> texts;
    for (int k = 0; k < queries.count; ++k)
    {
      EXPECT_EQ(queries.first[k].body, row.planet);
      texts.push_back(queries.first[k].text);
    }
    EXPECT_EQ(texts, row.texts) << PlanetIndex(row.planet);
  }
  EXPECT_EQ(PhenomenonQueriesOf(static_cast<Planet>(kPlanetCount)).count, 0);
  const double marsOpposition = PlanetJD0(2003, 8, 28);
  EXPECT_STREQ("Mars at Opposition", PlanetDateEvent(Planet::Mars, Ph::Opposition, marsOpposition));
  EXPECT_STREQ("", PlanetDateEvent(Planet::Mars, Ph::EasternElongation, marsOpposition));
  EXPECT_STREQ("", PlanetDateEvent(Planet::Earth, Ph::Opposition, marsOpposition));
}

}  // namespace
