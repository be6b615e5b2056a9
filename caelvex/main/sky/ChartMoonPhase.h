#pragma once
// The Moon's phase as the charts name it (the Sky View and the Ecliptic View), the key of the
// picture each draws of it.

// The phase name from whether the Moon waxes at the chart's instant (MoonWaxingAt) and
// p = 180 - its phase angle (degrees: 0 at new moon, 180 at full moon). The quarters are named
// within 5 degrees of 90, as the program's texts name them only close to 90 (first quarter
// 85 < p < 90 waxing, last quarter 90 < p < 95 waning); new moon for p < 5 waning, full moon for
// 165 < p < 180 waxing; otherwise crescent below 90, gibbous above.
// Returns "New_Moon", "First_Quarter", "Full_Moon", "Last_Quarter", "Waxing_Crescent",
// "Waxing_Gibbous", "Waning_Crescent", "Waning_Gibbous", or "" when none applies (p exactly 0
// while waxing, 90 or 180, or outside 0 to 180): the chart then draws no Moon.
const char* ChartMoonPhaseName(bool waxing, double p);
