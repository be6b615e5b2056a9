// Where the query scripts find the Minor Planet Center and with which credential.
#include "ServiceSettings.h"
#include "DiskFile.h"
#include "TextLines.h"

#include <algorithm>
#include <cctype>

const char kOrbitServiceVariable[] = "QUARNIS_ORBIT_SERVICE";
const char kObservationServiceVariable[] = "QUARNIS_OBSERVATION_SERVICE";
const char kEphemerisServiceVariable[] = "QUARNIS_EPHEMERIS_SERVICE";
const char kUserVariable[] = "QUARNIS_MPC_USER";
const char kPasswordVariable[] = "QUARNIS_MPC_PASSWORD";
const char kPythonVariable[] = "QUARNIS_PYTHON";
const char kSettingsFileVariable[] = "QUARNIS_INI";
const char kDeadlineVariable[] = "QUARNIS_DEADLINE";

std::string ScriptDeadlineText(unsigned quarnisMilliseconds)
{
    const unsigned margin = quarnisMilliseconds / 12 > 1000 ? quarnisMilliseconds / 12 : 1000;
    const unsigned script = quarnisMilliseconds > margin + 1000 ? quarnisMilliseconds - margin : 1000;
    return std::to_string(script / 1000) + "." + std::to_string(script % 1000 / 100);
}

std::string EphemerisAddressProblem(const std::string& address)
{
    const std::size_t scheme = address.find("://");
    const std::size_t hostStart = scheme == std::string::npos ? 0 : scheme + 3;
    const std::size_t pathStart = address.find_first_of("/?#", hostStart);
    bool hasPath = false;
    if (pathStart != std::string::npos && address[pathStart] == '/') {
        const std::size_t first = address.find_first_not_of('/', pathStart);
        hasPath = first != std::string::npos && address[first] != '?' && address[first] != '#';
    }
    if (hasPath)
        return std::string();
    return "The ephemeris_service setting \"" + address + "\" has no path.\r\n\r\nIt must be the full address of "
           "the ephemeris service, path included, for example " + DefaultServiceSettings().ephemerisService +
           " (quarnis.ini or QUARNIS_EPHEMERIS_SERVICE). Nothing was searched.";
}

ServiceSettings DefaultServiceSettings()
{
    ServiceSettings settings;
    settings.orbitService = "https://minorplanetcenter.net";
    settings.observationService = "https://data.minorplanetcenter.net";
    settings.ephemerisService = "https://cgi.minorplanetcenter.net/cgi-bin/mpeph2.cgi";
    settings.user = "rvt_qe";
    settings.password = "tql##kz";
    return settings;
}

namespace {

std::string* SettingOfKey(const std::string& key, ServiceSettings& settings)
{
    if (key == "orbit_service")
        return &settings.orbitService;
    if (key == "observation_service")
        return &settings.observationService;
    if (key == "ephemeris_service")
        return &settings.ephemerisService;
    if (key == "user")
        return &settings.user;
    if (key == "password")
        return &settings.password;
    if (key == "python")
        return &settings.python;
    return nullptr;
}

} // namespace

void ApplyIniText(const std::string& iniText, ServiceSettings& settings)
{
    bool inService = false;
    for (std::string line : TextLines(iniText)) {
        line = Trimmed(line, " \t\r");
        if (line.empty() || line[0] == ';' || line[0] == '#')
            continue;
        if (line[0] == '[') {
            inService = line == "[service]";
            continue;
        }
        const std::size_t equals = line.find('=');
        if (!inService || equals == std::string::npos)
            continue;
        if (std::string* setting = SettingOfKey(Trimmed(line.substr(0, equals), " \t\r"), settings))
            *setting = Trimmed(line.substr(equals + 1), " \t\r");
    }
}

void ApplyEnvironment(const char* (*lookup)(const char* name), ServiceSettings& settings)
{
    const std::pair<const char*, std::string*> pairs[] = {
        {kOrbitServiceVariable, &settings.orbitService},
        {kObservationServiceVariable, &settings.observationService},
        {kEphemerisServiceVariable, &settings.ephemerisService},
        {kUserVariable, &settings.user},
        {kPasswordVariable, &settings.password},
        {kPythonVariable, &settings.python},
    };
    for (const auto& pair : pairs) {
        const char* value = lookup(pair.first);
        if (value && *value)
            *pair.second = value;
    }
}

std::vector<std::pair<std::string, std::string>> ScriptEnvironment(const ServiceSettings& settings,
                                                                   ScriptService service)
{
    switch (service) {
    case ScriptService::Orbit:
        return {{kOrbitServiceVariable, settings.orbitService},
                {kUserVariable, settings.user},
                {kPasswordVariable, settings.password}};
    case ScriptService::Observation:
        return {{kObservationServiceVariable, settings.observationService}};
    case ScriptService::Ephemeris:
        return {{kEphemerisServiceVariable, settings.ephemerisService}};
    case ScriptService::None:
        break;
    }
    return {};
}

namespace {

std::string UpperName(const std::string& entry)
{
    // "=C:=C:\dir" entries of the command processor start with "=": their name runs to the second "=".
    const std::size_t equals = entry.find('=', entry.empty() || entry[0] != '=' ? 0 : 1);
    std::string name = entry.substr(0, equals);
    for (char& c : name)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

} // namespace

std::vector<std::string> ChildEnvironment(const std::vector<std::string>& parentEntries,
                                          const std::vector<std::pair<std::string, std::string>>& variables)
{
    std::vector<std::string> entries;
    for (const std::string& entry : parentEntries)
        if (UpperName(entry).rfind("QUARNIS_", 0) != 0)
            entries.push_back(entry);
    for (const auto& variable : variables)
        entries.push_back(variable.first + "=" + variable.second);
    std::stable_sort(entries.begin(), entries.end(),
                     [](const std::string& a, const std::string& b) { return UpperName(a) < UpperName(b); });
    return entries;
}

std::string ApplySettingsFile(const std::string& path, ServiceSettings& settings)
{
    std::string ini;
    std::string reason;
    const DiskRead read = ReadDiskFile(path.c_str(), kLargestSettingsBytes, ini, reason);
    if (read == DiskRead::Read)
        ApplyIniText(ini, settings);
    if (read == DiskRead::Read || read == DiskRead::Absent)
        return std::string();
    return "The settings file cannot be used:\r\n" + path + "\r\n\r\n" + ReasonSentence(reason) +
        "\r\n\r\nQuarnis reads its settings from the file that " + kSettingsFileVariable +
        " names, else from %APPDATA%\\Quarnis\\quarnis.ini. Nothing was run.";
}
