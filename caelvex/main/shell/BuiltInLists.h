#pragma once
// Constant lists that the dialog reset puts into combo boxes, in list order.
#include <cstddef>

constexpr std::size_t kMonthCount = 12;
constexpr std::size_t kIncrementCount = 5;
constexpr std::size_t kStarCount = 39;

extern const char* const kMonthNames[kMonthCount];          // "January" .. "December"
extern const char* const kIncrementNames[kIncrementCount];  // "One Day" .. "One Year"
extern const char* const kStarListNames[kStarCount];        // the star combo of the Ecliptic - Equator View
