#pragma once
// The eight major planets in their order from the Sun, and their catalogue: one row per planet
// (name, colour, series, place in the sky lists) that every per-planet table of the programs is
// built from or checked against when it is compiled.
#include <cstddef>

enum class Planet : int { Mercury, Venus, Earth, Mars, Jupiter, Saturn, Uranus, Neptune };

constexpr int kPlanetCount = 8;

// Every planet, from Mercury out, for loops over the tables.
constexpr Planet kPlanets[kPlanetCount] = {Planet::Mercury, Planet::Venus,  Planet::Earth,
                                           Planet::Mars,    Planet::Jupiter, Planet::Saturn,
                                           Planet::Uranus,  Planet::Neptune};

// The seven planets seen from the Earth, from Mercury out: the planets of the sky charts and of
// the planet tables, and the order of the planet choice lists (list position k is kSkyPlanets[k]).
constexpr int kSkyPlanetCount = kPlanetCount - 1;
constexpr Planet kSkyPlanets[kSkyPlanetCount] = {Planet::Mercury, Planet::Venus,  Planet::Mars,
                                                 Planet::Jupiter, Planet::Saturn, Planet::Uranus,
                                                 Planet::Neptune};

// The planet's row in a per-planet table (0 for Mercury to 7 for Neptune).
constexpr int PlanetIndex(Planet planet)
{
    return static_cast<int>(planet);
}

// True for the eight planets, false for a value outside the enumeration.
constexpr bool IsPlanet(Planet planet)
{
    return PlanetIndex(planet) >= 0 && PlanetIndex(planet) < kPlanetCount;
}

// True for a planet seen from the Earth (every planet but the Earth).
constexpr bool IsSkyPlanet(Planet planet)
{
    return IsPlanet(planet) && planet != Planet::Earth;
}

// A colour of the pictures: red, green and blue from 0 to 255.
struct BodyColour {
    unsigned char red, green, blue;
};

// A planet's row of the catalogue.
struct PlanetRow {
    Planet planet;
    const char* name;   // as every window, list and table writes it
    BodyColour colour;  // its mark on every picture: the orrery, the Sky View, the Ecliptic View
    int series;         // its body in the VSOP87 series (VSOP87Body of VSOP87Fitted.h)
    int skyList;        // its position in kSkyPlanets and the planet choice lists; -1 for the Earth
};

constexpr PlanetRow kPlanetRows[] = {
    {Planet::Mercury, "Mercury", {245, 227, 7}, 0, 0},
    {Planet::Venus, "Venus", {239, 179, 15}, 1, 1},
    {Planet::Earth, "Earth", {91, 208, 216}, 2, -1},
    {Planet::Mars, "Mars", {255, 0, 0}, 3, 2},
    {Planet::Jupiter, "Jupiter", {219, 171, 40}, 4, 3},
    {Planet::Saturn, "Saturn", {251, 239, 94}, 5, 4},
    {Planet::Uranus, "Uranus", {52, 229, 176}, 6, 5},
    {Planet::Neptune, "Neptune", {52, 194, 229}, 7, 6},
};

// The planet's row; a value outside the enumeration is not a planet (check IsPlanet first).
constexpr const PlanetRow& PlanetRowOf(Planet planet)
{
    return kPlanetRows[PlanetIndex(planet)];
}

// True when a per-planet table has one entry per planet (or per planet seen from the Earth): a
// table given a ninth row, or missing one, fails to compile at its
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

constexpr bool SkyListsAgree()
{
    int skyPlanets = 0;
    for (const PlanetRow& row : kPlanetRows) {
        if (row.skyList < 0) {
            if (IsSkyPlanet(row.planet))
                return false;
            continue;
        }
        if (row.skyList >= kSkyPlanetCount || kSkyPlanets[row.skyList] != row.planet)
            return false;
        ++skyPlanets;
    }
    return skyPlanets == kSkyPlanetCount;
}

constexpr bool SeriesDistinct()
{
    for (std::size_t a = 0; a < kPlanetCount; ++a)
        for (std::size_t b = a + 1; b < kPlanetCount; ++b)
            if (kPlanetRows[a].series == kPlanetRows[b].series)
                return false;
    return true;
}

static_assert(InPlanetOrder(kPlanetRows), "one catalogue row per planet, from Mercury out");
static_assert(SkyListsAgree(), "the sky lists hold every planet but the Earth, in catalogue order");
static_assert(SeriesDistinct(), "each planet has a series of its own");

} // namespace planet_catalogue_checks
