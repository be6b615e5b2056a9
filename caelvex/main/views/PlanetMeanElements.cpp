#include "PlanetMeanElements.h"

#include "MainState.h"

#include "OrbElements_Earth.h"
#include "OrbElements_Jupiter.h"
#include "OrbElements_Mars.h"
#include "OrbElements_Mercury.h"
#include "OrbElements_Neptune.h"
#include "OrbElements_Saturn.h"
#include "OrbElements_Uranus.h"
#include "OrbElements_Venus.h"

// One planet, named in namePlanet while it is computed: the six elements of date, then the
// argument of perihelion from (jd, perihelion, node) and the mean anomaly from (jd, mean
// longitude, perihelion).
#define CAELVEX_PLANET_ELEMENTS(S, Body)                                                           \
    namePlanet = #Body;                                                                            \
    S##_semiMajor_a = semiMajor_a_##S(jd);                                                         \
    S##_eccent_e = eccent_e_##S(jd);                                                               \
    S##_inclin_i = inclin_i_##S(jd);                                                               \
    S##_ascNode_N = ascNode_N_##S(jd);                                                             \
    S##_longPeri_p = longPeri_p_##S(jd);                                                           \
    S##_meanLong_L = meanLong_L_##S(jd);                                                           \
    S##_argPeri_w = argPeri_w_##S(jd, S##_longPeri_p, S##_ascNode_N);                              \
    S##_meanAnom_M = meanAnom_M_##S(jd, S##_meanLong_L, S##_longPeri_p);                           \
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
