// The settings file, the environment and the password kept from it.
#include "Settings.h"
#include "Surroundings.h"

#include "PythonCommand.h"
#include "WideText.h"
#include "WindowsText.h"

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
    return EnvironmentValueUtf8(name).value_or(std::string());
}

namespace {

// A variable of the settings; for the password's, once Quarnis has removed it at start, the value
// it had then. Every value is read as UTF-8, as the settings file's values are, so a credential,
// an address or the python path is one text whichever of the two set it (the C runtime's getenv
// gave the ANSI code page's bytes: a letter beyond it became "?", one within it a byte that is no
// UTF-8).
const char* SettingVariable(const char* name)
{
    static std::map<std::string, std::string> values; // each variable as last read, for the caller
    std::string& value = values[name];
    value = EnvironmentText(name);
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
    problem = path.empty() ? std::string() : ApplySettingsFile(path, origin, settings);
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
    // The message is UTF-8: the settings file's names the file by its path (made UTF-8), and the
    // line and setting by number and key; neither quotes a line or value it refuses.
    QuarnisTextMessageBox(window, problem, caption, MB_OK | MB_ICONERROR);
    return false;
}

void TakePasswordFromEnvironment()
{
    const char* variable = SettingRowOf(&ServiceSettings::password).variable;
    g_environmentPassword = EnvironmentText(variable);
    if (g_environmentPassword.empty())
        return;
    // Both copies of the environment: the system's, which new processes inherit, and the C
    // runtime's, which getenv reads.
    SetEnvironmentVariableW(WideOfUtf8(variable).c_str(), nullptr);
    _wputenv((WideOfUtf8(variable) + L"=").c_str());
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
    const std::string folder = ShellFolderUtf8(CSIDL_APPDATA);
    return IsFullWindowsPath(folder) ? folder : std::string();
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
