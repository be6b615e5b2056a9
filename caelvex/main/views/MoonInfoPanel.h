#pragma once
// The facts of the Earth-Moon-Sun view's information panel for a displayed date (0 h UT): the
// season event, the Moon's place and distance, its phase, the phase instant of the day and the
// eclipses of the day (instants in UT), each with its place in the panel.
#include <string>
#include <vector>

#include "Instant.h"
#include "MainViewTexts.h"

// Name of the phase for the shown phase angle A (0 new, 180 full) and whether the Moon waxes or
// wanes at the panel's instant (MoonWaxingAt).
std::string MoonPhaseName(double shownAngle, bool waxing, bool waning);

// The Moon's place on the panel: right ascension in hours and declination in degrees, both with
// kMoonPanelAngleDecimals decimals (rounded; a right ascension that rounds to 24 h reads 0), and
// its distance in km with kMoonPanelDistanceDecimals.
constexpr int kMoonPanelAngleDecimals = 4;
constexpr int kMoonPanelDistanceDecimals = 2;
std::string MoonPanelRightAscensionText(double hours);

// Width w of a value's text in the panel: 30 for 5 characters, 23 for 4, 16 for 3 (else 16).
int PanelValueWidth(const std::string& text);

// Text of the quarter-phase instant on the date in UT ("Full Moon at 13:49"), empty when none.
std::string PhaseInstantText(const CalendarDate& date);

// Hour and minute texts of the panel: two characters, "0" in front of one digit.
std::string TwoDigits(long value);

// The panel's texts (without the Moon label) for the displayed date.
std::vector<PlacedText> MoonPanelTexts(const CalendarDate& date);
