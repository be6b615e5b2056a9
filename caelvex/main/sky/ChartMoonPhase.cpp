/*
 * Tests the narrow named phases before the broad shapes, so the order decides: p = 87 gives
 * First_Quarter while waxing but Waning_Crescent while waning. The strict bounds leave 90 and 180
 * unnamed.
 */
#include "ChartMoonPhase.h"

const char* ChartMoonPhaseName(bool waxing, double p)
{
    const bool waning = !waxing;
    const bool crescent = 0 < p && p < 90;
    const bool gibbous = 90 < p && p < 180;
    // The four phases first, each replacing the shape it falls in.
    if (waning && p < 5)
        return "New_Moon";
    if (waxing && crescent && 85 < p)
        return "First_Quarter";
    if (waxing && gibbous && 165 < p)
        return "Full_Moon";
    if (waning && gibbous && p < 95)
        return "Last_Quarter";
    if (crescent)
        return waxing ? "Waxing_Crescent" : "Waning_Crescent";
    if (gibbous)
        return waxing ? "Waxing_Gibbous" : "Waning_Gibbous";
    return "";
}
