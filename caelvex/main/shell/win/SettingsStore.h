#pragma once
// Where Caelvex keeps the user's settings between runs: text values under one registry key of the
// current user, HKEY_CURRENT_USER\Software\Caelvex. Only plain text values (REG_SZ) of at most
// kSettingTextLength characters are read; anything else reads as missing. What the texts mean and
// whether they are sound is decided by the portable readers (WindowPlacement.h, ObserverLocation.h).
#include <cstddef>
#include <string>

constexpr std::size_t kSettingTextLength = 256;
constexpr char kCaelvexSettingsKey[] = "Software\\Caelvex";

// True and *text set when the value exists as text of an acceptable length; false otherwise.
bool ReadSettingText(const char* name, std::string* text);
// False when the value could not be written (the key could not be made, the text is too long).
bool WriteSettingText(const char* name, const std::string& text);

// The key (below HKEY_CURRENT_USER) the settings live under; the Windows-side tests give their own,
// so that they neither read nor change the user's.
void SetSettingsKey(const char* subKey);
// Deletes the key with its values (a test's clean start).
void DeleteSettings();
