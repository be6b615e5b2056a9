// Where the query scripts find the Minor Planet Center, with which credential, and which Python
// runs them: Quarnis's settings as one table (kSettingRows), read from quarnis.ini and from
// environment variables (which win), with the public service as default. A script receives only
// the settings it uses, through its environment only. Failure: a settings file or a variable that
// cannot be used is a message naming it, its line and why, and changes no setting. Source of the
// file's form: Windows' profile reader (GetPrivateProfileString: sections and keys in any case,
// blanks around a value and a pair of quotes around it dropped, the first of two keys taken),
// read strictly: what that reader would pass over or take otherwise than the file seems to say is
// refused.
#pragma once
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "MemberRows.h"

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

// A set of services, one bit each: the scripts of `service` receive a setting whose row holds
// ReceivedBy(service).
constexpr unsigned ReceivedBy(ScriptService service) { return 1u << static_cast<unsigned>(service); }

// What a setting holds, and so how its value is checked (SettingValueProblem). Every value holds
// no control character (a tab inside it included).
enum class SettingKind {
    ServiceAddress,   // http:// or https://, a host, a port from 1 to 65535 when one is written; no blank,
                      // no user part ("name:password@" before the host: the credential is user and password)
    EphemerisAddress, // the same, and the service's path after the host
    User,             // any text but a colon: a part of the credential, sent as UTF-8, never shown
    Password,         // any text: a part of the credential, sent as UTF-8, never shown
    ProgramPath,      // a full Windows path (X:\... or \\server\share\...)
};

// One setting of Quarnis: its key in the "[service]" section of the settings file (any case), its
// environment variable (which wins over the file; also the name under which a script reads it),
// the member of ServiceSettings it fills, the kind of value it holds, the services whose scripts
// receive it, and its default.
struct SettingRow {
    const char* key;
    const char* variable;
    std::string ServiceSettings::*field;
    SettingKind kind;
    unsigned receivers;
    const char* defaultValue; // "" for python: the first python.exe on the PATH
};

// Every setting, in the order the settings file's example and the messages list them.
inline constexpr SettingRow kSettingRows[] = {
    {"orbit_service", "QUARNIS_ORBIT_SERVICE", &ServiceSettings::orbitService, SettingKind::ServiceAddress,
     ReceivedBy(ScriptService::Orbit), "https://minorplanetcenter.net"},
    {"observation_service", "QUARNIS_OBSERVATION_SERVICE", &ServiceSettings::observationService,
     SettingKind::ServiceAddress, ReceivedBy(ScriptService::Observation), "https://data.minorplanetcenter.net"},
    {"ephemeris_service", "QUARNIS_EPHEMERIS_SERVICE", &ServiceSettings::ephemerisService,
     SettingKind::EphemerisAddress, ReceivedBy(ScriptService::Ephemeris),
     "https://cgi.minorplanetcenter.net/cgi-bin/mpeph2.cgi"},
    {"user", "QUARNIS_MPC_USER", &ServiceSettings::user, SettingKind::User, ReceivedBy(ScriptService::Orbit), "rvt_qe"},
    {"password", "QUARNIS_MPC_PASSWORD", &ServiceSettings::password, SettingKind::Password,
     ReceivedBy(ScriptService::Orbit), "tql##kz"},
    {"python", "QUARNIS_PYTHON", &ServiceSettings::python, SettingKind::ProgramPath, 0, ""},
};
// A member of ServiceSettings added without its row, or a row naming another row's member, is
// caught here.
static_assert(RowsNameEachMemberOnce(kSettingRows, &SettingRow::field),
              "every member of ServiceSettings is named by exactly one row of kSettingRows");

// The row of the setting that `field` holds. Every member has exactly one (the static_assert
// above), so the search ends on it; a constant `field` is found by the compiler.
constexpr const SettingRow& SettingRowOf(std::string ServiceSettings::*field)
{
    std::size_t row = 0;
    while (kSettingRows[row].field != field)
        ++row;
    return kSettingRows[row];
}

// Names the settings file to read instead of the one in the user's application-data folder.
extern const char kSettingsFileVariable[];
// The seconds a query script may run (its own deadline), handed to it by Quarnis.
extern const char kDeadlineVariable[];

// A query may take one minute in all: Quarnis ends a script still running after that. The one
// value of the query's deadline: the scripts' own comes from it (ScriptDeadlineText, handed to
// them as QUARNIS_DEADLINE) and every message that says how long a query may run words it
// (DurationWords), through the runner's deadline (QueryDeadline, which tests shorten).
constexpr unsigned kQueryDeadlineMilliseconds = 60000;

// The script's own deadline, in seconds as its environment receives it: a little before
// Quarnis's (by a twelfth of it, at least one second), so that a script that ends itself at its
// deadline reports so before Quarnis has to end it. Quarnis's deadline is in milliseconds.
std::string ScriptDeadlineText(unsigned quarnisMilliseconds);

// A length of time as a message says it: "a minute", "2 minutes", "a second", "45 seconds"
// (whole minutes when it is some, else seconds, rounded down, at least one).
std::string DurationWords(unsigned milliseconds);

// The message when the ephemeris address has no path (the setting is the service's full
// address, and a bare host gets only a generic error page), or "" when it has one. It names the
// setting, never the address it refuses.
std::string EphemerisAddressProblem(const std::string& address);

// Every setting at its row's default.
ServiceSettings DefaultServiceSettings();

// Why `value` cannot be the value of the setting of `row`, as a clause completing "... a value
// that" ("does not start with http:// or https://: ..."), or "" when it can: a control character
// (a tab too), and by its kind an address that the scripts' HTTP library cannot use as the
// service's (a user part before its host, which would carry a credential; no http:// or https://,
// no host, a port that is no number from 1 to 65535 written with one to five digits (":08642" is
// 8642; urllib3 1.26 reads no more digits), a query ("?") or a fragment ("#"), after which the
// scripts' service path would send the request elsewhere, a blank or an invisible character such
// as U+00A0 in it, for the ephemeris service no path), a user that holds a colon (Basic
// authentication cannot send it), a program path that is not a full path. An empty value is the
// caller's to refuse (a file's line) or to skip (a variable that is not set). The clause says in
// words what is wrong and what to write, and quotes no text of the value: a mistyped value may
// be a credential.
std::string SettingValueProblem(const SettingRow& row, const std::string& value);

// Words that name settings in a message, from their rows: "the orbit_service setting (quarnis.ini
// or QUARNIS_ORBIT_SERVICE)", "the user and password settings (quarnis.ini or QUARNIS_MPC_USER and
// QUARNIS_MPC_PASSWORD)".
std::string SettingWords(const std::vector<const SettingRow*>& rows);
// The setting that holds the address of `service`'s scripts (null for ScriptService::None).
const SettingRow* AddressSettingOf(ScriptService service);
// The settings of the credential: the user and the password.
std::vector<const SettingRow*> CredentialSettings();

// Reads the bytes of a settings file with the one text decoder (TextDecoder.h: UTF-8 with or
// without its byte-order mark, UTF-16 LE or BE with its mark, lines ended by LF, CR LF or CR: every
// form a Windows editor saves) and applies the settings of its "[service]" section (kSettingRows).
// Sections and keys are named in any case, as Windows' own profile reader takes them; blanks and
// tabs around keys and values are dropped, and then a pair of double (or single) quotes around a
// value, as that reader drops them; comments (lines starting with ";" or "#") and empty lines are
// skipped; other sections are ignored, whatever keys they hold. A ";" after a value is part of the
// value, as Windows takes it (an address refuses it by its blank). Returns "" when the text was
// applied, else a sentence naming the line (where there is one) and what is wrong, with `settings`
// unchanged: bytes that are not such a text, a NUL or another control character, the byte-order
// mark again (U+FEFF: two marks at the start, or one within the text), a line that is no section,
// comment, empty line or "key = value", a section line without its "]" or with text after it,
// "[service]" twice or not at all, a setting before any section, a key of "[service]" that is
// none of its settings or is given twice, an empty value, a value that SettingValueProblem refuses.
// No message quotes any text of the file, since what a user wrote there may be the credential
// (a password continued on the next line, key and value swapped, a section named with it): a
// refusal names the line by its number and the setting it sets, if any ("Line 3 sets
// orbit_service to a value that has a port that is not a number from 1 to 65535: ..."), and
// says in words what is wrong; a key that is none of the settings may be answered with the
// setting it reads as, mistyped ("did you mean password?"); sections other than [service] are
// named by their lines; the bytes of a line the decoder refuses are never shown, nor the
// credential's defaults.
std::string ApplyIniText(const std::string& iniBytes, ServiceSettings& settings);

// The largest settings file read: 64 KB. Its keys (a row each of kSettingRows) and their comments
// take under 1 KB; a file far past that is no settings file.
constexpr std::size_t kLargestSettingsBytes = std::size_t(64) << 10;

// Where the settings file's name comes from: QUARNIS_INI names it, or it is the default file of
// the user's application data.
enum class SettingsFileOrigin { Named, Default };

// Applies the settings file at `path` (UTF-8; read through the disk-file reader, DiskFile.h, then
// ApplyIniText) to `settings`. Returns "" when it was read, or when the default file is not there
// (the settings stay as they were); else the message naming the file and why it was not used, with
// `settings` unchanged: a named file that is not there, a device name, a device or a pipe (whose
// reading would wait for ever), larger than kLargestSettingsBytes, unreadable, or ApplyIniText's
// refusal with its line.
std::string ApplySettingsFile(const std::string& path, SettingsFileOrigin origin, ServiceSettings& settings);

// Applies the environment variables of kSettingRows that are set and not empty, each value taken
// as it is (no blank or quote dropped) and checked as a file's value is (SettingValueProblem);
// `lookup` is getenv or a stand-in. Returns "" when they were applied, else the message naming the
// first variable refused and why (never its value), with `settings` unchanged.
std::string ApplyEnvironment(const char* (*lookup)(const char* name), ServiceSettings& settings);

// The variables that a script calling `service` needs, name and value, in the order of
// kSettingRows: the settings whose rows name that service among their receivers (the orbit scripts
// the orbit service's address and the credential, the observation and ephemeris scripts their
// service's address, a user's own script none).
std::vector<std::pair<std::string, std::string>> ScriptEnvironment(const ServiceSettings& settings,
                                                                   ScriptService service);
// True when a script calling `service` is handed the credential (ScriptEnvironment).
bool ServiceSendsCredential(ScriptService service);

// The environment of a script: the entries ("NAME=value") of Quarnis's own environment less every
// QUARNIS_ variable (so no setting reaches a script that does not use it), then the script's
// variables; sorted by name without regard to case, as a Windows environment block is.
std::vector<std::string> ChildEnvironment(const std::vector<std::string>& parentEntries,
                                          const std::vector<std::pair<std::string, std::string>>& variables);
