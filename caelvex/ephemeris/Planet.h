#pragma once
// The eight major planets in their order from the Sun: the index of every per-planet table.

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
