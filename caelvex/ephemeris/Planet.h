#pragma once
// The bodies of the programs in their order from the Sun, and their catalogue: one row per body
// (name, colour, series, whether it is seen from the Earth, how the orrery draws it) from which the counts, the body lists
// and every per-body table of the programs are built or checked against when compiled.
//
// A new body is its value in the enumeration and its row in kPlanetRows, in the same place. The
// build then stops at every table that does not handle it yet: a table with one row per body
// (static_assert(OnePerPlanet(...)), InPlanetOrder(...)), the series, phenomena and motion codes
// that must name the body itself and no other, and the control ids of its boxes in Select Planets
// (SelectPlanetsBoxes.h) until tools/gen_caelvex_dialogs.py has written them again from this
// catalogue; a table left out fails there instead of printing another body's numbers.
#include <array>
#include <cstddef>

enum class Planet : int { Mercury, Venus, Earth, Mars, Jupiter, Saturn, Uranus, Neptune };

// A colour of the pictures: red, green and blue from 0 to 255.
struct BodyColour {
    unsigned char red, green, blue;
};

// How the orrery of the main window draws a body.
enum class OrreryDrawer {
    Planet,  // the planet drawer: its mark, name, orbit and phenomena
    Earth,   // the Earth's own drawer, with the Moon and the views seen from the Earth
};

// A body's row of the catalogue.
struct PlanetRow {
    Planet planet;
    const char* name;    // as every window, list and table writes it
    BodyColour colour;   // its mark on every picture: the orrery, the Sky View, the Ecliptic View
    int series;          // its body in the VSOP87 series (VSOP87Body of VSOP87Fitted.h)
    bool seenFromEarth;  // in the sky charts, the planet tables and the planet choice lists
    OrreryDrawer orrery; // how the orrery draws it
};

constexpr PlanetRow kPlanetRows[] = {
    {Planet::Mercury, "Mercury", {245, 227, 7}, 0, true, OrreryDrawer::Planet},
    {Planet::Venus, "Venus", {239, 179, 15}, 1, true, OrreryDrawer::Planet},
    {Planet::Earth, "Earth", {91, 208, 216}, 2, false, OrreryDrawer::Earth},
    {Planet::Mars, "Mars", {255, 0, 0}, 3, true, OrreryDrawer::Planet},
    {Planet::Jupiter, "Jupiter", {219, 171, 40}, 4, true, OrreryDrawer::Planet},
    {Planet::Saturn, "Saturn", {251, 239, 94}, 5, true, OrreryDrawer::Planet},
    {Planet::Uranus, "Uranus", {52, 229, 176}, 6, true, OrreryDrawer::Planet},
    {Planet::Neptune, "Neptune", {52, 194, 229}, 7, true, OrreryDrawer::Planet},
};

constexpr int kPlanetCount = static_cast<int>(sizeof kPlanetRows / sizeof kPlanetRows[0]);

// The planet's row in a per-planet table (0 for Mercury to kPlanetCount - 1 for the last body).
constexpr int PlanetIndex(Planet planet)
{
    return static_cast<int>(planet);
}

// True for the bodies of the catalogue, false for a value outside it.
constexpr bool IsPlanet(Planet planet)
{
    return PlanetIndex(planet) >= 0 && PlanetIndex(planet) < kPlanetCount;
}

// The planet's row; a value outside the enumeration is not a planet (check IsPlanet first).
constexpr const PlanetRow& PlanetRowOf(Planet planet)
{
    return kPlanetRows[PlanetIndex(planet)];
}

// True for a planet seen from the Earth (every planet but the Earth).
constexpr bool IsSkyPlanet(Planet planet)
{
    return IsPlanet(planet) && PlanetRowOf(planet).seenFromEarth;
}

// True for a body the orrery draws with the planet drawer (every body but the Earth), whether or
// not it is seen from the Earth.
constexpr bool IsOrreryPlanet(Planet planet)
{
    return IsPlanet(planet) && PlanetRowOf(planet).orrery == OrreryDrawer::Planet;
}

namespace planet_catalogue_lists {

constexpr int CountSeenFromEarth()
{
    int count = 0;
    for (const PlanetRow& row : kPlanetRows)
        count += row.seenFromEarth ? 1 : 0;
    return count;
}

template <int N>
constexpr std::array<Planet, N> Bodies(bool onlySeenFromEarth)
{
    std::array<Planet, N> list{};
    std::size_t k = 0;
    for (const PlanetRow& row : kPlanetRows)
        if (!onlySeenFromEarth || row.seenFromEarth)
            list[k++] = row.planet;
    return list;
}

} // namespace planet_catalogue_lists

// Every body, from Mercury out, for loops over the tables.
constexpr std::array<Planet, kPlanetCount> kPlanets = planet_catalogue_lists::Bodies<kPlanetCount>(false);

// The planets seen from the Earth, from Mercury out: the planets of the sky charts and of the
// planet tables, and the order of the planet choice lists (list position k is kSkyPlanets[k]).
constexpr int kSkyPlanetCount = planet_catalogue_lists::CountSeenFromEarth();
constexpr std::array<Planet, kSkyPlanetCount> kSkyPlanets = planet_catalogue_lists::Bodies<kSkyPlanetCount>(true);

// The planet's position in kSkyPlanets and the planet choice lists; -1 for a body not seen from
// the Earth.
constexpr int SkyListPosition(Planet planet)
{
    for (int k = 0; k < kSkyPlanetCount; ++k)
        if (kSkyPlanets[static_cast<std::size_t>(k)] == planet)
            return k;
    return -1;
}

// True when a per-planet table has one entry per planet (or per planet seen from the Earth): a
// table given a row too many, or missing one, fails to compile at its
// static_assert(OnePerPlanet(table)) instead of taking a zero row silently.
template <class Row, std::size_t N>
constexpr bool OnePerPlanet(const Row (&)[N])
{
    return N == kPlanetCount;
}
template <class Row, std::size_t N>
constexpr bool OnePerSkyPlanet(const Row (&)[N])
{
    return N == kSkyPlanetCount;
}

// True when the rows of a table whose rows name their planet (a `planet` member) come in the
// order of kPlanets (one per planet) or of kSkyPlanets (one per planet seen from the Earth).
template <class Row, std::size_t N>
constexpr bool InPlanetOrder(const Row (&rows)[N])
{
    if (N != kPlanetCount && N != kSkyPlanetCount)
        return false;
    for (std::size_t k = 0; k < N; ++k)
        if (rows[k].planet != (N == kPlanetCount ? kPlanets[k] : kSkyPlanets[k]))
            return false;
    return true;
}

// True when text starts with the planet's name (a table's texts name their planet as the
// catalogue does).
constexpr bool StartsWithPlanetName(const char* text, Planet planet)
{
    for (const char* name = PlanetRowOf(planet).name; *name; ++name, ++text)
        if (*text != *name)
            return false;
    return true;
}

namespace planet_catalogue_checks {

constexpr bool RowsInEnumerationOrder()
{
    for (int k = 0; k < kPlanetCount; ++k)
        if (PlanetIndex(kPlanetRows[k].planet) != k)
            return false;
    return true;
}

constexpr bool NamesDistinct()
{
    for (std::size_t a = 0; a < kPlanetCount; ++a)
        for (std::size_t b = a + 1; b < kPlanetCount; ++b) {
            const char* x = kPlanetRows[a].name;
            const char* y = kPlanetRows[b].name;
            while (*x && *x == *y)
                ++x, ++y;
            if (*x == *y)
                return false;
        }
    return true;
}

constexpr bool SeriesDistinct()
{
    for (std::size_t a = 0; a < kPlanetCount; ++a)
        for (std::size_t b = a + 1; b < kPlanetCount; ++b)
            if (kPlanetRows[a].series == kPlanetRows[b].series)
                return false;
    return true;
}

static_assert(RowsInEnumerationOrder(), "one catalogue row per value of Planet, in the enumeration's order");
static_assert(NamesDistinct(), "each body has a name of its own");
static_assert(SeriesDistinct(), "each body has a series of its own, never another body's");
static_assert(!PlanetRowOf(Planet::Earth).seenFromEarth, "the Earth is the body the sky is seen from");

constexpr bool OnlyTheEarthHasTheEarthsDrawer()
{
    for (const PlanetRow& row : kPlanetRows)
        if ((row.orrery == OrreryDrawer::Earth) != (row.planet == Planet::Earth))
            return false;
    return true;
}
static_assert(OnlyTheEarthHasTheEarthsDrawer(), "the orrery draws the Earth, and only the Earth, with its own drawer");

} // namespace planet_catalogue_checks
