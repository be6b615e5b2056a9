// Device names and the disk-file check of what a chosen name opens. The names are those Windows
// reserves for devices ("Naming Files, Paths, and Namespaces", Microsoft's Win32 documentation):
// CON, PRN, AUX, NUL, COM1-COM9, LPT1-LPT9 in any case, with any extension, the name's trailing
// dots and blanks dropped, anywhere in a path; CONIN$ and CONOUT$ name the console.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "DiskFile.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

TEST(DeviceNames, AreFoundInAnyCaseWithAnyExtensionAnywhereInAPath)
{
    const struct {
        const char* path;
        const char* found; // the folder or file name found, "" for none
    } cases[] = {
        {"com1", "com1"},
        {"COM1", "COM1"},
        {"Com1.txt", "Com1.txt"},
        {"com1.dat", "com1.dat"},
        {"aux", "aux"},
        {"con.dat", "con.dat"},
        {"lpt9.dat", "lpt9.dat"},
        {"PRN", "PRN"},
        {"nul.tar.gz", "nul.tar.gz"},
        {"CONIN$", "CONIN$"},
        {"conout$.log", "conout$.log"},
        {"com1.", "com1."},
        {"com1 ", "com1 "},
        {"com1 .txt", "com1 .txt"},
        {"com1:", "com1:"},
        {"C:\\Users\\me\\Documents\\com1", "com1"},
        {"D:/data/aux.dat", "aux.dat"},
        {"\\\\.\\COM2", "COM2"},
        {"C:\\con\\ceres.dat", "con"},
        // Not devices: other digits, longer or shorter names, a device name inside a longer one.
        {"com10", ""},
        {"com0", ""},
        {"lpt", ""},
        {"xcom1", ""},
        {"console.dat", ""},
        {"auxiliary.dat", ""},
        {"my com1.dat", ""},
        {"com1x.dat", ""},
        {" com1", ""},
        {"C:\\com1folder\\ceres.dat", ""},
        {"1 Ceres elements.dat", ""},
        {"C:", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DeviceNameIn(c.path), c.found) << c.path;
        EXPECT_EQ(DeviceNameRefusal(c.path).empty(), *c.found == '\0') << c.path;
    }
    EXPECT_EQ(DeviceNameRefusal("D:\\x\\Com1.txt"),
              "The name \"Com1.txt\" is a device name: Windows opens the device COM1 for it, not a file. CON, PRN, "
              "AUX, NUL, COM1 to COM9, LPT1 to LPT9, CONIN$ and CONOUT$ name devices, with any extension.\r\n\r\n"
              "Choose another name.");
}

namespace {

std::string ReadAll(std::FILE* file)
{
    std::string text;
    char block[256];
    std::size_t count = 0;
    while ((count = std::fread(block, 1, sizeof block, file)) > 0)
        text.append(block, count);
    std::fclose(file);
    return text;
}

} // namespace

TEST(DiskFile, OnlyADiskFileIsOpenedForReading)
{
    const std::string path = ::testing::TempDir() + "disk_file_test.dat";
    std::ofstream(path, std::ios::binary | std::ios::trunc) << "Orbital Elements\r\n";
    std::string reason;
    std::FILE* file = OpenDiskFileForReading(path.c_str(), reason);
    ASSERT_NE(file, nullptr) << reason;
    EXPECT_EQ(ReadAll(file), "Orbital Elements\r\n"); // round trip
    std::remove(path.c_str());

    EXPECT_EQ(OpenDiskFileForReading(path.c_str(), reason), nullptr);
    EXPECT_EQ(reason.rfind("it could not be opened (", 0), 0u) << reason;
    EXPECT_EQ(OpenDiskFileForReading(nullptr, reason), nullptr);

    // Device names are refused by their text: nothing is opened.
    for (const char* device : {"com1", "AUX.dat", "NUL", "CONIN$"}) {
        EXPECT_EQ(OpenDiskFileForReading((::testing::TempDir() + device).c_str(), reason), nullptr) << device;
        EXPECT_EQ(reason.rfind("it names a device (", 0), 0u) << reason;
    }
}

#ifdef _WIN32

// What opens but is no disk file (a pipe) is closed unread: GetFileType says what it is.
TEST(DiskFile, APipeIsNoDiskFile)
{
    const char name[] = "\\\\.\\pipe\\caelvex-disk-file-test";
    HANDLE server = CreateNamedPipeA(name, PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE, 1, 64, 64, 0, nullptr);
    ASSERT_NE(server, INVALID_HANDLE_VALUE);
    std::string reason;
    EXPECT_EQ(OpenDiskFileForReading(name, reason), nullptr);
    EXPECT_EQ(reason.rfind("it is not a file on a disk", 0), 0u) << reason;
    CloseHandle(server);

    const std::string path = ::testing::TempDir() + "disk_file_handle.dat";
    std::ofstream(path) << "x";
    HANDLE disk = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_TRUE(IsDiskFile(disk));
    CloseHandle(disk);
    std::remove(path.c_str());
    HANDLE nul = CreateFileA("NUL", GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_FALSE(IsDiskFile(nul));
    CloseHandle(nul);
    EXPECT_FALSE(IsDiskFile(INVALID_HANDLE_VALUE));
}

#else

// A FIFO would block the opening and every read; a character device or a folder is no file either.
TEST(DiskFile, AFifoADeviceAndAFolderAreNoDiskFiles)
{
    const std::string fifo = ::testing::TempDir() + "disk_file_test.fifo";
    unlink(fifo.c_str());
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::string reason;
    for (const std::string& path : {fifo, std::string("/dev/zero"), ::testing::TempDir()}) {
        EXPECT_EQ(OpenDiskFileForReading(path.c_str(), reason), nullptr) << path;
        EXPECT_EQ(reason.rfind("it is not a file on a disk", 0), 0u) << path << ": " << reason;
    }
    unlink(fifo.c_str());
}

#endif
