// The Python scripts that the queries write and run, and what their exit status means. The
// scripts take the service addresses and the credential from their environment
// (ServiceSettings.h) and end with a status of their own when something goes wrong, so a failed
// run is never mistaken for an answer.
#pragma once
#include <string>

// Exit statuses of the scripts besides 0 (success).
constexpr int kScriptUnreachable = 3;       // no connection to the service
constexpr int kScriptRefused = 4;           // the service refused the credential (401, 403)
constexpr int kScriptServerError = 5;       // a server error of the service (5xx)
constexpr int kScriptMissingPackage = 6;    // requests, astropy or astroquery cannot be imported
constexpr int kScriptNoData = 7;            // the answer holds no data of the expected form
constexpr int kScriptBadRequest = 8;        // the service did not accept the request (any other 4xx)

// A text with every LF made CR LF, as the scripts are written.
std::string WithCrLf(const std::string& text);

std::string MinorPlanetOrbitScript();
std::string CometOrbitScript();
std::string ObservationScript();
std::string MinorPlanetEphemerisScript();
std::string CometEphemerisScript();

// The message box text for a run that ended with `status` (not 0).
std::string ScriptFailureMessage(int status);

// The message box texts when no Python can be run: none found on the PATH, a python setting that
// is not a full path, an interpreter that could not be started.
std::string PythonMissingMessage();
std::string PythonSettingMessage(const std::string& setting);
std::string PythonNotStartedMessage(const std::string& path);
