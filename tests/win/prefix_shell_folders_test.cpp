// No shell folder of the Wine prefix a test runs in leads outside it. Wine makes the user's
// Desktop, Documents, Downloads, Music, Pictures, Videos and Templates as links to the host's home,
// so a file dialog driven by a test or by the soak saved into (and could delete from) the
// developer's own home. Run in the build tree's prefix and in a per-test prefix made from it
// (tools/at-screen-scale); the soak's prefixes are checked by the soak before each start.
#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A folder Windows names, where it is, and where it finally leads.
struct ShellFolder {
    std::wstring path;
    std::wstring finalPath; // every link on the way followed; empty when it cannot be opened
};

// Where a file or folder finally is, as Wine names an open handle: it follows the Unix links of
// the path ("\\?\Z:\root" for a link to /root, "\\?\unix\root" where no drive leads there).
// Empty when it cannot be opened.
std::wstring FinalPath(const std::wstring& path)
{
    HANDLE handle = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return L"";
    std::vector<wchar_t> name(32768);
    const DWORD length = GetFinalPathNameByHandleW(handle, name.data(), static_cast<DWORD>(name.size()),
                                                   FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    CloseHandle(handle);
    return length && length < name.size() ? std::wstring(name.data(), length) : L"";
}

// Every known folder Windows has a path for that is there (virtual folders, with no path, and
// folders not made are left out).
std::vector<ShellFolder> ShellFoldersThere()
{
    std::vector<ShellFolder> folders;
    IKnownFolderManager* manager = nullptr;
    if (FAILED(CoCreateInstance(CLSID_KnownFolderManager, nullptr, CLSCTX_INPROC_SERVER, IID_IKnownFolderManager,
                                reinterpret_cast<void**>(&manager))))
        return folders;
    KNOWNFOLDERID* ids = nullptr;
    UINT count = 0;
    if (SUCCEEDED(manager->GetFolderIds(&ids, &count))) {
        for (UINT k = 0; k < count; ++k) {
            PWSTR path = nullptr;
            if (SUCCEEDED(SHGetKnownFolderPath(ids[k], KF_FLAG_DONT_VERIFY, nullptr, &path)) &&
                GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES)
                folders.push_back({path, FinalPath(path)});
            CoTaskMemFree(path);
        }
        CoTaskMemFree(ids);
    }
    manager->Release();
    return folders;
}

std::wstring KnownFolderPath(REFKNOWNFOLDERID id)
{
    PWSTR path = nullptr;
    std::wstring text;
    if (SUCCEEDED(SHGetKnownFolderPath(id, KF_FLAG_DONT_VERIFY, nullptr, &path)))
        text = path;
    CoTaskMemFree(path);
    return text;
}

std::string Narrow(const std::wstring& text)
{
    std::string narrow;
    for (wchar_t c : text)
        narrow += c < 128 ? static_cast<char>(c) : '?';
    return narrow;
}

// The file identity (volume and index) of what a path names; false when it cannot be opened.
bool Identity(const std::wstring& path, BY_HANDLE_FILE_INFORMATION& info)
{
    HANDLE handle = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    const bool read = GetFileInformationByHandle(handle, &info) != 0;
    CloseHandle(handle);
    return read;
}

class PrefixShellFolders : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr))); }
    void TearDown() override { CoUninitialize(); }
};

// The drive C: is the prefix's own drive_c (the prefix the runner named in WINEPREFIX).
TEST_F(PrefixShellFolders, DriveCIsThePrefixsOwnFolder)
{
    const char* prefix = std::getenv("WINEPREFIX");
    ASSERT_NE(prefix, nullptr) << "the test runs under tools/wine-run or tools/at-screen-scale, which name the prefix";
    std::wstring driveC = L"\\\\?\\unix";
    for (const char* c = prefix; *c; ++c)
        driveC += *c == '/' ? L'\\' : static_cast<wchar_t>(static_cast<unsigned char>(*c));
    driveC += L"\\drive_c";
    BY_HANDLE_FILE_INFORMATION own = {}, drive = {};
    ASSERT_TRUE(Identity(driveC, own)) << prefix << "/drive_c";
    ASSERT_TRUE(Identity(L"C:\\", drive));
    EXPECT_EQ(drive.dwVolumeSerialNumber, own.dwVolumeSerialNumber);
    EXPECT_EQ(drive.nFileIndexHigh, own.nFileIndexHigh);
    EXPECT_EQ(drive.nFileIndexLow, own.nFileIndexLow);
}

// Every shell folder there lies, all links followed, on the drive C: (the prefix's own folder, as
// the test above shows). Wine's links to the home lead to Z: (the host's root) or, in a prefix
// without that drive, to no drive at all.
TEST_F(PrefixShellFolders, NoShellFolderLeadsOutsideThePrefix)
{
    const std::vector<ShellFolder> folders = ShellFoldersThere();
    // The folders Wine links to the home are among those asked (the list is not empty by mistake).
    for (REFKNOWNFOLDERID id : {FOLDERID_Desktop, FOLDERID_Documents, FOLDERID_Downloads, FOLDERID_Music,
                                FOLDERID_Pictures, FOLDERID_Videos, FOLDERID_Templates}) {
        const std::wstring path = KnownFolderPath(id);
        EXPECT_TRUE(std::any_of(folders.begin(), folders.end(),
                                [&path](const ShellFolder& folder) { return folder.path == path; }))
            << Narrow(path) << " is not there";
    }
    for (const ShellFolder& folder : folders) {
        SCOPED_TRACE(Narrow(folder.path));
        ASSERT_FALSE(folder.finalPath.empty()) << "cannot be opened";
        EXPECT_EQ(folder.finalPath.substr(0, 7), L"\\\\?\\C:\\")
            << "leads outside the prefix, to " << Narrow(folder.finalPath);
        EXPECT_FALSE(GetFileAttributesW(folder.path.c_str()) & FILE_ATTRIBUTE_REPARSE_POINT) << "is a link";
    }
}

} // namespace
