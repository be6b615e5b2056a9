#include "PlanetMeanElements.h"

#include "MainState.h"

#include "OrbElements.h"

// One planet, named in namePlanet while it is computed: its eight elements of date into its
// mean-element variables, then the six the painter draws from into its copies.
#define CAELVEX_PLANET_ELEMENTS(S, Body)                                                           \
    namePlanet = #Body;                                                                            \
    {                                                                                              \
        const MeanElements el = MeanElementsOf(Planet::Body, jd);                                  \
        S##_semiMajor_a = el.a;                                                                    \
        S##_eccent_e = el.e;                                                                       \
        S##_inclin_i = el.i;                                                                       \
        S##_ascNode_N = el.N;                                                                      \
        S##_longPeri_p = el.p;                                                                     \
        S##_meanLong_L = el.L;                                                                     \
        S##_argPeri_w = el.w;                                                                      \
        S##_meanAnom_M = el.M;                                                                     \
    }                                                                                              \
    a##Body##X = S##_semiMajor_a;                                                                  \
    e##Body##X = S##_eccent_e;                                                                     \
    i##Body##X = S##_inclin_i;                                                                     \
    O##Body##X = S##_ascNode_N;                                                                    \
    p##Body##X = S##_longPeri_p;                                                                   \
    L##Body##X = S##_meanLong_L;

void ComputeMeanElementsOfPlanets(double jd)
{
    CAELVEX_PLANET_ELEMENTS(Merc, Mercury)
    CAELVEX_PLANET_ELEMENTS(Venu, Venus)
    CAELVEX_PLANET_ELEMENTS(Eart, Earth)
    CAELVEX_PLANET_ELEMENTS(Mars, Mars)
    CAELVEX_PLANET_ELEMENTS(Jupi, Jupiter)
    CAELVEX_PLANET_ELEMENTS(Satu, Saturn)
    CAELVEX_PLANET_ELEMENTS(Uran, Uranus)
    CAELVEX_PLANET_ELEMENTS(Nept, Neptune)
}
