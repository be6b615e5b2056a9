// Periodic-term tables of the solar position algorithm (defined in the generated spa_tables.cpp).
#pragma once

// One term A*cos(B + C*JME) of an Earth heliocentric series.
struct spa_periodic_term {
    double a;
    double b;
    double c;
};

// The terms of one series (L0, L1, ..., R4).
struct spa_term_series {
    const spa_periodic_term* terms;
    int count;
};

enum {
    SPA_EARTH_L_COUNT = 6,  // L0..L5
    SPA_EARTH_B_COUNT = 2,  // B0, B1
    SPA_EARTH_R_COUNT = 5,  // R0..R4
    SPA_NUTATION_TERM_COUNT = 63
};

extern const spa_term_series spa_earth_l[SPA_EARTH_L_COUNT];
extern const spa_term_series spa_earth_b[SPA_EARTH_B_COUNT];
extern const spa_term_series spa_earth_r[SPA_EARTH_R_COUNT];

// One nutation row: argument = sum of y[i] * X_i (D, M, M', F, Omega), and the coefficients of
// dpsi = (a + b*JCE) sin(argument), deps = (c + d*JCE) cos(argument), in 0.0001 arcsec.
struct spa_nutation_term {
    int y[5];
    double a;
    double b;
    double c;
    double d;
};

extern const spa_nutation_term spa_nutation_terms[SPA_NUTATION_TERM_COUNT];
