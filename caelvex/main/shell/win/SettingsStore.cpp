#include "SettingsStore.h"

#include <windows.h>

namespace {

std::string g_subKey = kCaelvexSettingsKey;
int g_writesLeft = -1; // -1: no limit (see StopSettingsWritesAfter)

// One more change of the store may be made; false when the test's limit is reached.
bool MayChangeStore()
{
    if (g_writesLeft == 0)
        return false;
    if (g_writesLeft > 0)
        --g_writesLeft;
    return true;
}

} // namespace

bool ReadSettingText(const char* name, std::string* text)
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, g_subKey.c_str(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return false;
    char buffer[kSettingTextLength + 2] = "";
    DWORD type = 0, size = sizeof buffer - 1;
    const LONG result = RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size);
    RegCloseKey(key);
    if (result != ERROR_SUCCESS || type != REG_SZ)
        return false;
    // The stored text may lack its terminating zero; one is put after it.
    buffer[size < sizeof buffer ? size : sizeof buffer - 1] = '\0';
    const std::string read(buffer);
    if (read.size() > kSettingTextLength)
        return false;
    *text = read;
    return true;
}

bool WriteSettingText(const char* name, const std::string& text)
{
    if (text.size() > kSettingTextLength || !MayChangeStore())
        return false;
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, g_subKey.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
        return false;
    const LONG result = RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                                       static_cast<DWORD>(text.size() + 1));
    RegCloseKey(key);
    return result == ERROR_SUCCESS;
}

void DeleteSettingValue(const char* name)
{
    HKEY key = nullptr;
    if (!MayChangeStore() || RegOpenKeyExA(HKEY_CURRENT_USER, g_subKey.c_str(), 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS)
        return;
    RegDeleteValueA(key, name);
    RegCloseKey(key);
}

void StopSettingsWritesAfter(int changes)
{
    g_writesLeft = changes < 0 ? -1 : changes;
}

void SetSettingsKey(const char* subKey)
{
    g_subKey = subKey;
}

void DeleteSettings()
{
    RegDeleteTreeA(HKEY_CURRENT_USER, g_subKey.c_str());
    RegDeleteKeyA(HKEY_CURRENT_USER, g_subKey.c_str());
}
