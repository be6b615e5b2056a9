// Quarnis's settings: the settings file, the environment, and the password taken from the
// environment when Quarnis starts.
#pragma once
#include <windows.h>

#include <string>

#include "ServiceSettings.h"

// A variable of Quarnis's environment in UTF-8 (read in wide characters: a letter beyond the ANSI
// code page is kept), "" when it is not set.
std::string EnvironmentText(const char* name);

// The settings file: the file QUARNIS_INI names, otherwise quarnis.ini in the Quarnis folder of
// the user's application data (%APPDATA%\Quarnis\quarnis.ini; the system's folder of it when
// APPDATA is not a full path); "" when no such folder is known (there is then no default file).
std::string SettingsFilePath();
// The settings: defaults, then the settings file (ApplySettingsFile: one that cannot be used is
// left out whole; a file QUARNIS_INI names must be there, only the default one may be missing),
// then the QUARNIS_ environment variables (ApplyEnvironment), the password among them as taken
// from the environment at start.
ServiceSettings CurrentSettings();
// The settings for a query run from `window`: false, after a message box naming what cannot be
// used and why, when the settings file cannot be used ("Settings File": the file, the line and
// the fault, ApplySettingsFile) or a variable cannot ("Settings": the variable and the fault,
// ApplyEnvironment); the query is then not run.
bool SettingsForQuery(HWND window, ServiceSettings& settings);
// Called once at start: keeps the password of QUARNIS_MPC_PASSWORD for the queries (none when the
// variable is not set) and removes the variable from Quarnis's own environment, so no process
// Quarnis starts inherits it.
void TakePasswordFromEnvironment();
