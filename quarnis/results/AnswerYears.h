// The years of the dates that Quarnis takes from the service's answers: an observation's time and
// an ephemeris row's date outside them are refused as no date of the answer. The ephemeris
// service's own range of dates lies within them.
#pragma once

constexpr int kFirstAnswerYear = 1000;
constexpr int kLastAnswerYear = 3000;
