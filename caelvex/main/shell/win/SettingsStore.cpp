#include "SettingsStore.h"

#include <windows.h>

#include "WideText.h"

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

std::wstring SubKey() { return WideOfUtf8(g_subKey); }

} // namespace

bool ReadSettingText(const char* name, std::string* text)
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, SubKey().c_str(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return false;
    // One character more than the longest text taken, and room for a terminating zero after it.
    wchar_t buffer[kSettingTextLength + 2] = L"";
    DWORD type = 0, size = sizeof buffer - sizeof buffer[0];
    const LONG result =
        RegQueryValueExW(key, WideOfUtf8(name).c_str(), nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size);
    RegCloseKey(key);
    if (result != ERROR_SUCCESS || type != REG_SZ)
        return false;
    // The stored text may lack its terminating zero; one is put after it.
    const std::size_t units = size / sizeof buffer[0];
    buffer[units < kSettingTextLength + 1 ? units : kSettingTextLength + 1] = L'\0';
    const std::wstring read(buffer);
    if (read.size() > kSettingTextLength)
        return false;
    *text = Utf8OfWide(read);
    return true;
}

bool WriteSettingText(const char* name, const std::string& text)
{
    const std::wstring wide = WideOfUtf8(text);
    if (wide.size() > kSettingTextLength || !MayChangeStore())
        return false;
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, SubKey().c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
        return false;
    const LONG result = RegSetValueExW(key, WideOfUtf8(name).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(wide.c_str()),
                                       static_cast<DWORD>((wide.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
    return result == ERROR_SUCCESS;
}

void DeleteSettingValue(const char* name)
{
    HKEY key = nullptr;
    if (!MayChangeStore() || RegOpenKeyExW(HKEY_CURRENT_USER, SubKey().c_str(), 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS)
        return;
    RegDeleteValueW(key, WideOfUtf8(name).c_str());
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
    RegDeleteTreeW(HKEY_CURRENT_USER, SubKey().c_str());
    RegDeleteKeyW(HKEY_CURRENT_USER, SubKey().c_str());
}
