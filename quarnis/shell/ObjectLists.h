// The built-in lists of the selection dialogs: rows in fixed-width fields, zero-filled.
#pragma once

constexpr int kAsteroidRows = 175;
constexpr int kAsteroidRowWidth = 25;
constexpr int kCometRows = 43;
constexpr int kCometRowWidth = 35;

extern const char AsteroidList[kAsteroidRows][kAsteroidRowWidth];
extern const char CometList[kCometRows][kCometRowWidth];

// True when a list text is one of the lists' separator or heading rows ("====...", "NEO's", "PHO's",
// "TNO's"), which name no object. Any other text passes (an empty one, a typed name such as
// "Pallas" or "Tempel", a designation such as "P/2019 LD2" or "T1S3138").
bool IsHeadingRow(const char* text);
