#pragma once
// The eight major planets in their order from the Sun: the index of every per-planet table.

enum class Planet : int { Mercury, Venus, Earth, Mars, Jupiter, Saturn, Uranus, Neptune };

constexpr int kPlanetCount = 8;

// Every planet, from Mercury out, for loops over the tables.
constexpr Planet kPlanets[kPlanetCount] = {Planet::Mercury, Planet::Venus,  Planet::Earth,
                                           Planet::Mars,    Planet::Jupiter, Planet::Saturn,
                                           Planet::Uranus,  Planet::Neptune};

// The planet's row in a per-planet table (0 for Mercury to 7 for Neptune).
constexpr int PlanetIndex(Planet planet)
{
    return static_cast<int>(planet);
}
