#pragma once
// Mean orbital elements of date of the eight planets for the orrery: fills the mean-element
// variables (Merc_semiMajor_a ... Nept_meanAnom_M) for the Julian day jd and copies semi-major
// axis, eccentricity, inclination, node, longitude of perihelion and mean longitude into the
// painter's copies (aMercuryX ... LNeptuneX).
void ComputeMeanElementsOfPlanets(double jd);
