// The settings file, the environment and the password kept from it.
#include "Settings.h"
#include "Surroundings.h"

#include "PythonCommand.h"
#include "WideText.h"

#include <windows.h>
#include <shlobj.h>
#include <cstdlib>
#include <map>

namespace {

// The password that the environment held when Quarnis started, kept here only.
std::string g_environmentPassword;

} // namespace

std::string EnvironmentText(const char* name)
{
    char value[32767];
    const DWORD length = GetEnvironmentVariableA(name, value, sizeof value);
    return length > 0 && length < sizeof value ? std::string(value, length) : std::string();
}

std::string EnvironmentUtf8(const char* name)
{
    std::wstring value(32767, L'\0');
    const DWORD length =
        GetEnvironmentVariableW(WideOfUtf8(name).c_str(), &value[0], static_cast<DWORD>(value.size()));
    return length > 0 && length < value.size() ? Utf8OfWide(value.substr(0, length)) : std::string();
}

namespace {

// A variable of the settings; for the password's, once Quarnis has removed it at start, the value
// it had then. What a script receives is read as UTF-8, as the settings file's values are, so a
// credential or an address is one text whichever of the two set it (the C runtime's getenv gave
// the ANSI code page's bytes: a letter beyond it became "?", one within it a byte that is no
// UTF-8). The python setting stays in the ANSI code page: the system's ANSI calls open it.
const char* SettingVariable(const char* name)
{
    static std::map<std::string, std::string> values; // each variable as last read, for the caller
    const bool ansi = std::string(name) == SettingRowOf(&ServiceSettings::python).variable;
    std::string& value = values[name];
    value = ansi ? EnvironmentText(name) : EnvironmentUtf8(name);
    if (value.empty() && std::string(name) == SettingRowOf(&ServiceSettings::password).variable)
        value = g_environmentPassword;
    return value.c_str();
}

const char kSettingsFileCaption[] = "Settings File";

// The settings, and why they cannot be used ("" when they can) with the caption of its box.
ServiceSettings SettingsAndProblem(std::string& problem, const char*& caption)
{
    ServiceSettings settings = DefaultServiceSettings();
    const SettingsFileOrigin origin =
        EnvironmentText(kSettingsFileVariable).empty() ? SettingsFileOrigin::Default : SettingsFileOrigin::Named;
    caption = kSettingsFileCaption;
    const std::string path = SettingsFilePath();
    problem = path.empty() ? std::string() : ApplySettingsFile(path, Utf8OfAnsi(path), origin, settings);
    if (problem.empty()) {
        caption = "Settings";
        problem = ApplyEnvironment(SettingVariable, settings);
    }
    return settings;
}

} // namespace

ServiceSettings CurrentSettings()
{
    std::string problem;
    const char* caption = nullptr;
    return SettingsAndProblem(problem, caption);
}

bool SettingsForQuery(HWND window, ServiceSettings& settings)
{
    std::string problem;
    const char* caption = nullptr;
    settings = SettingsAndProblem(problem, caption);
    if (problem.empty())
        return true;
    // The settings file's message quotes its lines, decoded: UTF-8 (the path made UTF-8 with them);
    // a variable's message quotes its value as read, UTF-8 too.
    QuarnisTextMessageBox(window, problem, caption, MB_OK | MB_ICONERROR);
    return false;
}

void TakePasswordFromEnvironment()
{
    const char* variable = SettingRowOf(&ServiceSettings::password).variable;
    g_environmentPassword = EnvironmentUtf8(variable);
    if (g_environmentPassword.empty())
        return;
    // Both copies of the environment: the system's, which new processes inherit, and the C
    // runtime's, which getenv reads.
    SetEnvironmentVariableA(variable, nullptr);
    _putenv((std::string(variable) + "=").c_str());
}

namespace {

// The folder of the user's application data: APPDATA when it is a full path, else the system's
// own (the folder APPDATA names when it is set); "" when neither is known. An APPDATA that is not
// set or not a full path made the default file one at the root of the current drive, which
// anyone may write.
std::string ApplicationDataFolder()
{
    const std::string variable = EnvironmentText("APPDATA");
    if (IsFullWindowsPath(variable))
        return variable;
    char folder[MAX_PATH] = {};
    if (SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder) == S_OK &&
        IsFullWindowsPath(folder))
        return folder;
    return std::string();
}

} // namespace

std::string SettingsFilePath()
{
    const std::string named = EnvironmentText(kSettingsFileVariable);
    if (!named.empty())
        return named;
    const std::string folder = ApplicationDataFolder();
    return folder.empty() ? std::string() : folder + "\\Quarnis\\quarnis.ini";
}
