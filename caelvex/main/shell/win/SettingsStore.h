#pragma once
// Where Caelvex keeps the user's settings between runs: text values under one registry key of the
// current user, HKEY_CURRENT_USER\Software\Caelvex, read and written in wide characters: the texts
// are UTF-8 here and UTF-16 in the registry, so a folder or place named in any script is kept
// whole, and a value an earlier Caelvex wrote in the system's ANSI code page reads back as it was
// (Windows turns it to UTF-16 as it is read). Only plain text values (REG_SZ) of at most
// kSettingTextLength characters (UTF-16 units) are read; anything else reads as missing. Each value is written
// whole or not at all (a registry value is replaced at once), so what must not be read in parts
// from two saves is kept in one value. What the texts mean and
// whether they are sound is decided by the portable readers (WindowPlacement.h, ObserverLocation.h).
#include <cstddef>
#include <string>

constexpr std::size_t kSettingTextLength = 260; // UTF-16 units: a full path (at most MAX_PATH - 1) fits
constexpr char kCaelvexSettingsKey[] = "Software\\Caelvex";

// True and *text set when the value exists as text of an acceptable length; false otherwise.
bool ReadSettingText(const char* name, std::string* text);
// False when the value could not be written (the key could not be made, the text is too long).
bool WriteSettingText(const char* name, const std::string& text);
// Removes a value (nothing when there is none).
void DeleteSettingValue(const char* name);

// A test's stand-in for a program ended in the middle of saving: the store makes `changes` more
// writes or removals and then refuses every later one (changes < 0: no limit again).
void StopSettingsWritesAfter(int changes);

// The key (below HKEY_CURRENT_USER) the settings live under; the Windows-side tests give their own,
// so that they neither read nor change the user's.
void SetSettingsKey(const char* subKey);
// Deletes the key with its values (a test's clean start).
void DeleteSettings();
