#pragma once
// Today's UTC date and time as an instant (Instant.h). The system clock by default; tests inject a
// fixed instant.
#include "Instant.h"

Instant TodayUtc();

// Replaces the clock by a fixed instant (nullptr: back to the system clock).
void SetTodayUtcOverride(const Instant* fixed);
