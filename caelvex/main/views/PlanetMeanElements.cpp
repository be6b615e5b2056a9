/*
 * Keeps each body's mean elements beside the painter's copy and refreshes the two together. For
 * the planets the elements and the drawing date are set by separate calls, neither of which
 * touches the other's fields, so a new date needs both; the Moon gets both in one call. Changes
 * mark the scene without comparing values.
 */
#include "PlanetMeanElements.h"

#include "Scene.h"

namespace {

OrreryElements orbits;

// The six elements the painter draws from, copied from the mean elements.
void CopyForPainter(OrbitOfBody* body)
{
    body->drawn.a = body->mean.a;
    body->drawn.e = body->mean.e;
    body->drawn.i = body->mean.i;
    // The node goes from N to O; w and M have no place in the copy.
    body->drawn.O = body->mean.N;
    body->drawn.p = body->mean.p;
    body->drawn.L = body->mean.L;
}

} // namespace

const OrreryElements& OrreryOrbits()
{
    return orbits;
}

void ComputeMeanElementsOfPlanets(double jd)
{
    orbits.JD = jd;
    for (Planet planet : kPlanets) {
        OrbitOfBody& body = orbits.planets[PlanetIndex(planet)];
        body.mean = MeanElementsOf(planet, jd);
        CopyForPainter(&body);
    }
    MarkSceneChanged(SceneChange::MeanOrbits);
}

void SetPlanetEpochs(double year, double month, double day)
{
    for (OrbitOfBody& body : orbits.planets) {
        body.drawn.month = month;
        body.drawn.day = day;
        body.drawn.year = year;
    }
    MarkSceneChanged(SceneChange::MeanOrbits);
}

void SetMoonOrbit(const MeanElements& mean, double year, double month, double day)
{
    orbits.moon.mean = mean;
    CopyForPainter(&orbits.moon);
    orbits.moon.drawn.month = month;
    orbits.moon.drawn.day = day;
    orbits.moon.drawn.year = year;
    MarkSceneChanged(SceneChange::MeanOrbits);
}

void ResetOrreryElements()
{
    orbits = OrreryElements();
    MarkSceneChanged(SceneChange::MeanOrbits);
}
