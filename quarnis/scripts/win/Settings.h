// Quarnis's settings: the settings file, the environment, and the password taken from the
// environment when Quarnis starts.
#pragma once
#include <windows.h>

#include <string>

#include "ServiceSettings.h"

// A variable of Quarnis's environment, "" when it is not set (or longer than the system allows).
std::string EnvironmentText(const char* name);

// The settings file: the file QUARNIS_INI names, otherwise quarnis.ini in the Quarnis folder of
// the user's application data (%APPDATA%\Quarnis\quarnis.ini).
std::string SettingsFilePath();
// The settings: defaults, then the settings file (ApplySettingsFile: one that cannot be used is
// left out whole; a file QUARNIS_INI names must be there, only the default one may be missing),
// then the password taken from the environment at start, then the QUARNIS_ environment variables.
ServiceSettings CurrentSettings();
// The settings for a query run from `window`: false, after a message ("Settings File") naming the
// settings file and why (a file QUARNIS_INI names that is not there, a device name, a device or a
// pipe, larger than its bound, unreadable; a line that is no text of UTF-8 or UTF-16 with its
// mark, holds a NUL, or sets a key [service] does not have), when the file cannot be used; the
// query is then not run.
bool SettingsForQuery(HWND window, ServiceSettings& settings);
// Called once at start: keeps the password of QUARNIS_MPC_PASSWORD for the queries and removes
// the variable from Quarnis's own environment, so no process Quarnis starts inherits it.
void TakePasswordFromEnvironment();
