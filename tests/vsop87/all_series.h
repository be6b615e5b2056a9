// Every VSOP87C series function with its name, for table-driven tests.
#ifndef CAELVEX_TESTS_ALL_SERIES_H
#define CAELVEX_TESTS_ALL_SERIES_H

#include "VSOP87.h"

#include <string>
#include <vector>

struct NamedSeries {
    std::string planet;
    std::string name;  // e.g. "Mercury_X0"
    double (*function)(double);
};

// The # operator makes the strings and ## joins the function's identifier, so label and pointer
// cannot disagree: P = Mercury, C = X gives {"Mercury", "Mercury_X0", Mercury_X0} and so on up to
// order 5.
#define CAELVEX_SERIES_COORD(P, C)                                                     \
    {#P, #P "_" #C "0", P##_##C##0}, {#P, #P "_" #C "1", P##_##C##1},                  \
        {#P, #P "_" #C "2", P##_##C##2}, {#P, #P "_" #C "3", P##_##C##3},              \
        {#P, #P "_" #C "4", P##_##C##4}, {#P, #P "_" #C "5", P##_##C##5}
#define CAELVEX_SERIES_PLANET(P) \
    CAELVEX_SERIES_COORD(P, X), CAELVEX_SERIES_COORD(P, Y), CAELVEX_SERIES_COORD(P, Z)

// Ordered by planet, then X, Y, Z, then order: 8 * 3 * 6 = 144 entries.
inline const std::vector<NamedSeries>& AllSeries()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<NamedSeries> all = {
        CAELVEX_SERIES_PLANET(Mercury), CAELVEX_SERIES_PLANET(Venus),
        CAELVEX_SERIES_PLANET(Earth),   CAELVEX_SERIES_PLANET(Mars),
        CAELVEX_SERIES_PLANET(Jupiter), CAELVEX_SERIES_PLANET(Saturn),
        CAELVEX_SERIES_PLANET(Uranus),  CAELVEX_SERIES_PLANET(Neptune),
    };
    return all;
}

#undef CAELVEX_SERIES_PLANET
#undef CAELVEX_SERIES_COORD

#endif
