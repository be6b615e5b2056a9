// The built-in lists of the selection dialogs: rows in fixed-width fields, zero-filled.
#pragma once

constexpr int kAsteroidRows = 175;
constexpr int kAsteroidRowWidth = 25;
constexpr int kCometRows = 43;
constexpr int kCometRowWidth = 35;

extern const char AsteroidList[kAsteroidRows][kAsteroidRowWidth];
extern const char CometList[kCometRows][kCometRowWidth];

// True when a list text names no object (a separator or heading row): such a text starts with
// "=", "N", "P" or "T". An empty text passes.
bool IsHeadingRow(const char* text);
