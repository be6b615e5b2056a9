#pragma once

// Mean orbital elements of Neptune for the Julian day jd, referred to the mean ecliptic and
// equinox of date: a in AU, e, angles in degrees. N, p, L and M lie in [0, 360); w = p - N is
// not reduced. w and M use only their p and N, or L and p, which callers take from the same
// jd; their jd has no effect.
double semiMajor_a_Nept(double jd);
double eccent_e_Nept(double jd);
double inclin_i_Nept(double jd);
double ascNode_N_Nept(double jd);
double longPeri_p_Nept(double jd);
double meanLong_L_Nept(double jd);
double argPeri_w_Nept(double jd, double p, double N);
double meanAnom_M_Nept(double jd, double L, double p);
