#pragma once
// Today's UTC date and time. The system clock by default; tests inject a fixed instant.

struct UtcTime {
    int year, month, day, hour, minute, second;
};

UtcTime TodayUtc();

// Replaces the clock by a fixed instant (nullptr: back to the system clock).
void SetTodayUtcOverride(const UtcTime* fixed);
