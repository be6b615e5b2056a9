// The prefix made for a user named "Ольга" (tools/user-prefix, tools/at-screen-scale with AT_USER):
// Windows gives the user's name and Documents folder whole in wide characters, a file named
// "Церера.dat" there is made with CreateFileW and read back by the one disk-file reader from its
// UTF-8 path, and the prefix has no drive leading to the host's root. AT_LANG's code page, when
// the test is told one (EXPECTED_ANSI_CODE_PAGE), is the system's: Wine takes 1251 from ru_RU and
// 932 from ja_JP (Microsoft's code page identifiers). The python shim (python.exe, the prefix's
// Python) hands python3 an argument in Cyrillic, Chinese and an emoji, and the current folder
// "小惑星" under her Documents, whole: the script writes what it got as UTF-8, read back here.
#include <gtest/gtest.h>

#include <windows.h>

#include <shlobj.h>

#include <string>
#include <vector>

#include "DiskFile.h"
#include "WideText.h"

namespace {

const std::wstring kUser = L"\x041E\x043B\x044C\x0433\x0430";  // Ольга

std::wstring DocumentsFolder()
{
    wchar_t folder[MAX_PATH] = L"";
    return SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, folder) == S_OK ? folder : L"";
}

} // namespace

TEST(UserPrefix, WindowsNamesTheUserAndHerDocumentsWhole)
{
    wchar_t name[256] = L"";
    DWORD length = 256;
    ASSERT_TRUE(GetUserNameW(name, &length));
    EXPECT_EQ(std::wstring(name), kUser) << Utf8OfWide(name);
    wchar_t profile[MAX_PATH] = L"";
    ASSERT_GT(GetEnvironmentVariableW(L"USERPROFILE", profile, MAX_PATH), 0u);
    EXPECT_EQ(std::wstring(profile), L"C:\\users\\" + kUser) << Utf8OfWide(profile);
    EXPECT_EQ(DocumentsFolder(), L"C:\\users\\" + kUser + L"\\Documents") << Utf8OfWide(DocumentsFolder());
}

TEST(UserPrefix, AFileInHerDocumentsIsMadeWideAndReadFromItsUtf8Path)
{
    const std::wstring path = DocumentsFolder() + L"\\\x0426\x0435\x0440\x0435\x0440\x0430.dat";  // Церера.dat
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE) << Utf8OfWide(path);
    DWORD written = 0;
    WriteFile(file, "1 Ceres\r\n", 9, &written, nullptr);
    CloseHandle(file);
    std::string text, reason;
    EXPECT_EQ(ReadDiskFile(Utf8OfWide(path).c_str(), 64, text, reason), DiskRead::Read) << reason;
    EXPECT_EQ(text, "1 Ceres\r\n");
    EXPECT_EQ(Utf8OfWide(path), "C:\\users\\\xD0\x9E\xD0\xBB\xD1\x8C\xD0\xB3\xD0\xB0\\Documents\\"
                                "\xD0\xA6\xD0\xB5\xD1\x80\xD0\xB5\xD1\x80\xD0\xB0.dat");
    EXPECT_TRUE(DeleteFileW(path.c_str()));
}

TEST(UserPrefix, NoDriveLeadsToTheHostsRootAndTheCodePageIsTheOneAsked)
{
    // Z: is Wine's drive for "/"; the prefix has C: and the run's folder S: alone.
    const DWORD drives = GetLogicalDrives();
    EXPECT_EQ(drives & ~((1u << ('C' - 'A')) | (1u << ('S' - 'A'))), 0u) << std::hex << drives;
    wchar_t expected[16] = L"";
    if (GetEnvironmentVariableW(L"EXPECTED_ANSI_CODE_PAGE", expected, 16) > 0)
        EXPECT_EQ(GetACP(), static_cast<UINT>(std::wcstoul(expected, nullptr, 10)));
}

namespace {

// Runs the prefix's python.exe with `arguments` (a wide command line's tail) in `folder` and waits
// for it to end; its exit status, or -1 when it could not start.
long RunPython(const std::wstring& arguments, const std::wstring& folder)
{
    std::wstring line = L"python.exe " + arguments;
    std::vector<wchar_t> buffer(line.begin(), line.end());
    buffer.push_back(L'\0');
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessW(nullptr, buffer.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, folder.c_str(),
                        &startup, &process))
        return -1;
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 0;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<long>(status);
}

} // namespace

TEST(UserPrefix, ThePythonShimHandsPython3Utf8ArgumentsAndTheFolder)
{
    const std::wstring folder = DocumentsFolder() + L"\\\x5C0F\x60D1\x661F";  // 小惑星
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS);
    // The script writes its arguments and the last name of its current folder, one a line.
    const std::wstring script =
        L"\"import os,sys; open('got.txt','w',encoding='utf-8').write('\\n'.join(sys.argv[1:]+"
        L"[os.path.basename(os.getcwd())]))\"";
    const std::wstring argument = kUser + L" \x0426\x0435\x0440\x0435\x0440\x0430 \xD83C\xDF0C";  // Ольга Церера 🌌
    EXPECT_EQ(RunPython(L"-c " + script + L" \"" + argument + L"\" \x5C0F\x60D1\x661F", folder), 0);
    const std::wstring got = folder + L"\\got.txt";
    std::string text, reason;
    EXPECT_EQ(ReadDiskFile(Utf8OfWide(got).c_str(), 1024, text, reason), DiskRead::Read) << reason;
    EXPECT_EQ(text, Utf8OfWide(argument) + "\n\xE5\xB0\x8F\xE6\x83\x91\xE6\x98\x9F\n\xE5\xB0\x8F\xE6\x83\x91\xE6\x98\x9F");
    DeleteFileW(got.c_str());
    RemoveDirectoryW(folder.c_str());
}
