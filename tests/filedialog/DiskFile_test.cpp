// Device names and the disk-file check of what a chosen name opens. The names are those Windows
// reserves for devices ("Naming Files, Paths, and Namespaces", Microsoft's Win32 documentation):
// CON, PRN, AUX, NUL, COM1-COM9, LPT1-LPT9 in any case, with any extension, the name's trailing
// dots and blanks dropped, anywhere in a path; COM and LPT with the superscript digits one, two
// and three (U+00B9, U+00B2, U+00B3) name COM1-COM3 and LPT1-LPT3 too; CONIN$ and CONOUT$ name the
// console. The superscripts reach the programs as UTF-8 (C2 B9, C2 B2, C2 B3) or in the ANSI code
// page 1252 (B9, B2, B3: Microsoft's table of code page 1252).
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "DiskFile.h"

#include "../common/ScratchFile.h"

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
        // The superscript digits, as UTF-8 and as code page 1252 bytes.
        {"COM\u00B9", "COM\u00B9"},
        {"com\u00B2.dat", "com\u00B2.dat"},
        {"COM\u00B3", "COM\u00B3"},
        {"LPT\u00B9.txt", "LPT\u00B9.txt"},
        {"lpt\u00B2", "lpt\u00B2"},
        {"C:\\x\\LPT\u00B3 .dat", "LPT\u00B3 .dat"},
        {"COM\xB9", "COM\xB9"},
        {"com\xB2.dat", "com\xB2.dat"},
        {"D:\\LPT\xB3\\a.dat", "LPT\xB3"},
        // Not devices: other digits, longer or shorter names, a device name inside a longer one.
        {"com10", ""},
        {"com0", ""},
        {"COM0.dat", ""},
        {"COM10.dat", ""},
        {"CLOCK$", ""},
        {"clock$.dat", ""},
        {"COM\u2074", ""},  // superscript four: no device
        {"COM\u00B9\u00B9", ""},
        {"COM\xB9\xB9", ""},
        {"COM\u00BD", ""},  // one half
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
    // Windows opens the first port for the superscript one; the message names it as it stands.
    EXPECT_EQ(DeviceNameIn("COM\u00B9.dat"), "COM\u00B9.dat");
    const std::string superscript = DeviceNameRefusal("C:\\COM\xB9.dat");
    EXPECT_NE(superscript.find("\"COM\xB9.dat\""), std::string::npos) << superscript;
    EXPECT_NE(superscript.find("the device COM1 for it"), std::string::npos) << superscript;
    // The message lists every device name, the superscript ones as the program shows its texts.
    const std::string message = DeviceNameRefusal("D:\\x\\Com1.txt");
    EXPECT_EQ(message.rfind("The name \"Com1.txt\" is a device name: Windows opens the device COM1 for it, not a file. "
                            "CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9, ",
                            0),
              0u)
        << message;
    EXPECT_NE(message.find(", CONIN$ and CONOUT$ name devices, with any extension.\r\n\r\nChoose another name."),
              std::string::npos)
        << message;
#ifdef _WIN32
    const bool page1252 = GetACP() == 1252;
    const std::string superscripts = page1252 ? "COM\xB9, COM\xB2, COM\xB3, LPT\xB9, LPT\xB2, LPT\xB3" : "superscript";
#else
    const std::string superscripts = "COM\u00B9, COM\u00B2, COM\u00B3, LPT\u00B9, LPT\u00B2, LPT\u00B3";
#endif
    EXPECT_NE(message.find(superscripts), std::string::npos) << message;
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
    std::string text;
    EXPECT_EQ(ReadDiskFile(name, 100, text, reason), DiskRead::Refused);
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
    std::string text;
    for (const std::string& path : {fifo, std::string("/dev/zero"), ::testing::TempDir()}) {
        EXPECT_EQ(OpenDiskFileForReading(path.c_str(), reason), nullptr) << path;
        EXPECT_EQ(reason.rfind("it is not a file on a disk", 0), 0u) << path << ": " << reason;
        // A FIFO no process writes to, read whole, returns at once (a plain fopen waits for ever).
        EXPECT_EQ(ReadDiskFile(path.c_str(), 100, text, reason), DiskRead::Refused) << path;
        EXPECT_EQ(reason.rfind("it is not a file on a disk", 0), 0u) << path << ": " << reason;
    }
    unlink(fifo.c_str());
}

#endif


// The whole file within the bound; past it the file is refused by its size, not a byte read.
TEST(DiskFile, AWholeFileIsReadWithinItsBound)
{
    const ScratchFile file("disk_file_bound_test.dat", std::string(1000, 'a') + std::string("\r\n\0end", 6));
    std::string text = "left from before";
    std::string reason;
    EXPECT_EQ(ReadDiskFile(file.path.c_str(), 1006, text, reason), DiskRead::Read) << reason;
    EXPECT_EQ(text.size(), 1006u); // round trip: a zero byte and CR LF kept
    EXPECT_EQ(text.substr(1000), std::string("\r\n\0end", 6));

    text = "left from before";
    EXPECT_EQ(ReadDiskFile(file.path.c_str(), 1005, text, reason), DiskRead::TooLarge);
    EXPECT_EQ(text, "");
    EXPECT_EQ(reason, "it is larger than 1,005 bytes (1,006 bytes); it was not read.");
    EXPECT_EQ(ReadDiskFile(file.path.c_str(), 0, text, reason), DiskRead::TooLarge);

    const ScratchFile empty("disk_file_empty_test.dat", "");
    EXPECT_EQ(ReadDiskFile(empty.path.c_str(), 0, text, reason), DiskRead::Read);
    EXPECT_EQ(text, "");

    // No file is Absent (a caller may go on without it); a device name is refused unopened.
    EXPECT_EQ(ReadDiskFile((::testing::TempDir() + "disk_file_no_such_file.dat").c_str(), 100, text, reason), DiskRead::Absent);
    EXPECT_EQ(ReadDiskFile((::testing::TempDir() + "no_such_folder/x.dat").c_str(), 100, text, reason), DiskRead::Absent);
    EXPECT_EQ(ReadDiskFile(nullptr, 100, text, reason), DiskRead::Refused);
    for (const char* device : {"com1", "COM1.ini", "aux", "COM\xB9.dat", "LPT\u00B3"}) {
        EXPECT_EQ(ReadDiskFile(device, 100, text, reason), DiskRead::Refused) << device;
        EXPECT_EQ(reason.rfind("it names a device (", 0), 0u) << reason;
    }
}

TEST(DiskFile, BoundsAreSaidInTheirUnit)
{
    const struct {
        std::size_t limit;
        const char* said;
    } cases[] = {{16 << 10, "16 KB"}, {1 << 20, "1 MB"}, {16 << 20, "16 MB"}, {64 << 10, "64 KB"},
                 {1, "1 byte"},       {1000, "1,000 bytes"}, {1025, "1,025 bytes"}, {(1 << 20) + 1024, "1,025 KB"}};
    for (const auto& c : cases)
        EXPECT_EQ(BoundText(c.limit), c.said) << c.limit;
}
