// The Python scripts that the queries write and run, and what their exit status means. The
// scripts take the service addresses and the credential from their environment
// (ServiceSettings.h) and end with a status of their own when something goes wrong, so a failed
// run is never mistaken for an answer.
#pragma once
#include <string>

// Exit statuses of the scripts besides 0 (success).
constexpr int kScriptUnreachable = 3;       // no connection to the service
constexpr int kScriptRefused = 4;           // the service refused the credential (401, 403)
constexpr int kScriptHttpError = 5;         // any other error status of the service
constexpr int kScriptMissingPackage = 6;    // requests, astropy or astroquery cannot be imported
constexpr int kScriptUnexpectedAnswer = 7;  // the answer is not of the expected form
constexpr int kCommandNotFound = 9009;      // the command processor found no "python"

// A text with every LF made CR LF, as the scripts are written.
std::string WithCrLf(const std::string& text);

std::string MinorPlanetOrbitScript();
std::string CometOrbitScript();
std::string ObservationScript();
std::string MinorPlanetEphemerisScript();
std::string CometEphemerisScript();

// The message box text for a run that ended with `status` (not 0).
std::string ScriptFailureMessage(int status);
