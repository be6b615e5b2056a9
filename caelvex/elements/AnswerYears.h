// The years of the dates both programs take from the Minor Planet Center: Quarnis refuses an
// observation's time and an ephemeris row's date outside them as no date of the answer, and the
// orbital-elements file's last observation date must lie within them (Quarnis writes none outside,
// Caelvex opens none). The ephemeris service's own range of dates lies within them.
#pragma once

constexpr int kFirstAnswerYear = 1000;
constexpr int kLastAnswerYear = 3000;
