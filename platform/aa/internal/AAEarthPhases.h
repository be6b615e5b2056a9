// The Earth's heliocentric place (CAAEarth::RectangularCoordinates: VSOP87 version C, ecliptic
// and equinox of date, AU; instants JD in TT) from the sines and cosines of C t of its series'
// frequencies C (1,072 of X and Y, 195 of Z), kept so that the place at a nearby instant needs no
// new ones: they are turned through C dt, a whole number of a fixed step by its table of turns and
// the small rest (|C rest| <= 0.02 for every C, under 16 minutes) by its power series. The place
// so had is within 3e-13 AU of the one from sines and cosines taken anew, over 200 moves in a row
// too: about the rounding of C t itself there (1e-13 radian for the annual terms), 1e-6 s of the
// Sun's motion.
// Failure: nothing is thrown; a rest too long for the series takes the sines and cosines anew, and
// a NaN or infinite instant gives NaN places.
// Source: the series of caelvex/vsop87 (Bretagnon and Francou, Astron. Astrophys. 202, 309, 1988),
// the turns by the angle-sum formulas.
#pragma once

#include <vector>

#include "AA3DCoordinate.h"
#include "Earth_VSOP87.h"

// The turn of every frequency through a fixed step: cos and sin of C times the step.
class AAEarthPhaseStep
{
public:
    explicit AAEarthPhaseStep(double days);

private:
    friend class AAEarthPhases;
    double m_millennia;
    std::vector<double> m_cos, m_sin;    // of X and Y's frequencies
    std::vector<double> m_zCos, m_zSin;  // of Z's
};

class AAEarthPhases
{
public:
    // Sines and cosines taken anew at JD.
    explicit AAEarthPhases(double JD);

    // The same at JD from these, turned through `steps` whole steps and the rest; taken anew when
    // the rest is beyond the series' reach.
    AAEarthPhases Moved(double JD, const AAEarthPhaseStep& step, int steps) const;

    // The same in place: these sines and cosines turned to JD (no copy of the 20 kB of them).
    void MoveTo(double JD, const AAEarthPhaseStep& step, int steps);

    // The place at the instant: the very value VSOP87FullPlace (the full series) gives when the
    // sines and cosines were taken anew.
    CAA3DCoordinate Place() const;

    double JD() const { return m_JD; }

private:
    AAEarthPhases() = default;
    void TakeAnew();  // the sines and cosines at m_t

    double m_JD = 0;
    double m_t = 0;  // Julian millennia from J2000.0
    double m_sin[Earth_XYFrequencies];
    double m_cos[Earth_XYFrequencies];
    double m_zSin[Earth_ZFrequencies];
    double m_zCos[Earth_ZFrequencies];
};
