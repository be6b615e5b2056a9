// Where the query scripts find the Minor Planet Center, with which credential, and which Python
// runs them: settings read from quarnis.ini and from environment variables (which win), with the
// public service as default. A script receives only the settings it uses, through its
// environment only.
#pragma once
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

struct ServiceSettings {
    std::string orbitService;       // base address of /web_service/search_orbits
    std::string observationService; // base address of /api/get-obs
    std::string ephemerisService;   // full address of the ephemeris service
    std::string user;
    std::string password;
    std::string python;             // full path of the interpreter; empty: the first python.exe on the PATH
};

// The services a script calls: which settings its environment receives.
enum class ScriptService { Orbit, Observation, Ephemeris, None };

// Environment variable of each setting, also the name under which the script reads it.
extern const char kOrbitServiceVariable[];
extern const char kObservationServiceVariable[];
extern const char kEphemerisServiceVariable[];
extern const char kUserVariable[];
extern const char kPasswordVariable[];
extern const char kPythonVariable[];
// Names the settings file to read instead of the one in the user's application-data folder.
extern const char kSettingsFileVariable[];
// The seconds a query script may run (its own deadline), handed to it by Quarnis.
extern const char kDeadlineVariable[];

// A query may take one minute in all: Quarnis ends a script still running after that.
constexpr unsigned kQueryDeadlineMilliseconds = 60000;

// The script's own deadline, in seconds as its environment receives it: a little before
// Quarnis's (by a twelfth of it, at least one second), so that a script that ends itself at its
// deadline reports so before Quarnis has to end it. Quarnis's deadline is in milliseconds.
std::string ScriptDeadlineText(unsigned quarnisMilliseconds);

// The message when the ephemeris address has no path (the setting is the service's full
// address, and a bare host gets only a generic error page), or "" when it has one.
std::string EphemerisAddressProblem(const std::string& address);

ServiceSettings DefaultServiceSettings();

// Reads the bytes of a settings file with the one text decoder (TextDecoder.h: UTF-8 with or
// without its byte-order mark, UTF-16 LE or BE with its mark, lines ended by LF, CR LF or CR: every
// form a Windows editor saves) and applies the keys of its "[service]" section: orbit_service,
// observation_service, ephemeris_service, user, password, python. Sections and keys are named in
// any case, as Windows' own profile reader takes them; blanks around keys and values are dropped;
// comments (";" or "#") and empty lines are skipped; other sections are ignored whatever they
// hold. Returns "" when the text was applied, else a sentence naming the line and what is wrong,
// with `settings` unchanged: bytes that are not such a text, a NUL, a key of "[service]" that is
// none of its settings, a line of it that sets nothing.
std::string ApplyIniText(const std::string& iniBytes, ServiceSettings& settings);

// The largest settings file read: 64 KB. Its seven keys and their comments take under 1 KB; a
// file far past that is no settings file.
constexpr std::size_t kLargestSettingsBytes = std::size_t(64) << 10;

// Where the settings file's name comes from: QUARNIS_INI names it, or it is the default file of
// the user's application data.
enum class SettingsFileOrigin { Named, Default };

// Applies the settings file at `path` (read through the disk-file reader, DiskFile.h, then
// ApplyIniText) to `settings`. Returns "" when it was read, or when the default file is not there
// (the settings stay as they were); else the message naming the file and why it was not used, with
// `settings` unchanged: a named file that is not there, a device name, a device or a pipe (whose
// reading would wait for ever), larger than kLargestSettingsBytes, unreadable, or ApplyIniText's
// refusal with its line.
std::string ApplySettingsFile(const std::string& path, SettingsFileOrigin origin, ServiceSettings& settings);

// Applies the environment variables that are set and not empty; `lookup` is getenv or a stand-in.
void ApplyEnvironment(const char* (*lookup)(const char* name), ServiceSettings& settings);

// The variables that a script calling `service` needs, name and value: the orbit scripts the
// orbit service's address and the credential, the observation and ephemeris scripts their
// service's address, a user's own script none.
std::vector<std::pair<std::string, std::string>> ScriptEnvironment(const ServiceSettings& settings,
                                                                   ScriptService service);

// The environment of a script: the entries ("NAME=value") of Quarnis's own environment less every
// QUARNIS_ variable (so no setting reaches a script that does not use it), then the script's
// variables; sorted by name without regard to case, as a Windows environment block is.
std::vector<std::string> ChildEnvironment(const std::vector<std::string>& parentEntries,
                                          const std::vector<std::pair<std::string, std::string>>& variables);
