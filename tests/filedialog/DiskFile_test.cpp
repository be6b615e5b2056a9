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
#include <vector>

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
    // UTF-8 on every system: the message reaches Windows through the wide functions.
    const std::string superscripts = "COM\u00B9, COM\u00B2, COM\u00B3, LPT\u00B9, LPT\u00B2, LPT\u00B3";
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

#ifdef _WIN32

#include "FileNameGuard.h"
#include "WideText.h"

namespace {

// A folder of the scratch folder, named in UTF-8, made through the wide functions and removed with
// its files when the object goes.
struct WideScratchFolder {
    explicit WideScratchFolder(const std::string& name) : path(::testing::TempDir() + name)
    {
        CreateDirectoryW(WideOfUtf8(path).c_str(), nullptr);
    }
    ~WideScratchFolder()
    {
        for (const std::string& file : files)
            DeleteFileW(WideOfUtf8(file).c_str());
        RemoveDirectoryW(WideOfUtf8(path).c_str());
    }
    // Writes `bytes` to the file `name` of the folder through CreateFileW; its UTF-8 path.
    std::string Write(const std::string& name, const std::string& bytes)
    {
        const std::string file = path + "\\" + name;
        HANDLE handle = CreateFileW(WideOfUtf8(file).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
        DWORD written = 0;
        if (handle != INVALID_HANDLE_VALUE) {
            WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
            CloseHandle(handle);
            files.push_back(file);
        }
        return file;
    }
    std::string path;
    std::vector<std::string> files;
};

std::string Repeated(const std::string& piece, int count)
{
    std::string text;
    for (int k = 0; k < count; ++k)
        text += piece;
    return text;
}

} // namespace

// A path in any script opens whatever the system's ANSI code page: letters beyond it had reached
// Windows as "?" ("Invalid name"). Cyrillic, Greek, Chinese and an emoji (a surrogate pair in
// UTF-16), in a folder and a file name; the bytes read are those written.
TEST(DiskFile, APathInAnyScriptOpens)
{
    WideScratchFolder folder("\xE5\xB0\x8F\xE6\x83\x91\xE6\x98\x9F");  // 小惑星
    const std::string names[] = {"\xD0\xA6\xD0\xB5\xD1\x80\xD0\xB5\xD1\x80\xD0\xB0.dat",  // Церера.dat
                                 "\xCE\xA9.dat",                                          // Ω.dat
                                 "\xF0\x9F\x8C\x8C ceres.dat"};                           // 🌌 ceres.dat
    for (const std::string& name : names) {
        const std::string path = folder.Write(name, "1 Ceres\r\n" + name);
        ASSERT_EQ(folder.files.size() > 0 && folder.files.back() == path, true) << name << " was not made";
        std::string text, reason;
        EXPECT_EQ(ReadDiskFile(path.c_str(), 1024, text, reason), DiskRead::Read) << path << ": " << reason;
        EXPECT_EQ(text, "1 Ceres\r\n" + name);
        std::FILE* file = OpenDiskFileForReading(path.c_str(), reason);
        EXPECT_NE(file, nullptr) << reason;
        if (file)
            std::fclose(file);
    }
}

// Windows counts a path in UTF-16 code units: 200 Cyrillic letters are 400 bytes of UTF-8 but 200
// characters, within MAX_PATH (260 with the NUL), and open; a path past it is refused by its
// length, in characters, before anything is opened.
TEST(DiskFile, APathIsMeasuredInWindowsCharactersAndOneTooLongIsRefusedSayingSo)
{
    const std::string cyrillic = "\xD0\x96";  // Ж
    const std::string base = ::testing::TempDir();
    // The scratch folder's own length is kept well under the limit for the case that opens.
    ASSERT_LT(WideOfUtf8(base).size(), 40u) << base;
    // Two folders of 90 letters (a host's file system holds 255 bytes a name).
    WideScratchFolder outer(Repeated(cyrillic, 90));
    WideScratchFolder folder(Repeated(cyrillic, 90) + "\\" + Repeated(cyrillic, 90));
    const std::string path = folder.Write(Repeated(cyrillic, 20) + ".dat", "x");
    ASSERT_GT(path.size(), 400u);
    std::string text, reason;
    EXPECT_EQ(ReadDiskFile(path.c_str(), 16, text, reason), DiskRead::Read) << reason;
    EXPECT_FALSE(PathTooLong(path));

    const std::string tooLong = folder.path + "\\" + Repeated(cyrillic, 100) + ".dat";
    const std::size_t characters = WideOfUtf8(::testing::TempDir()).size() + 90 + 1 + 90 + 1 + 100 + 4;
    EXPECT_EQ(ReadDiskFile(tooLong.c_str(), 16, text, reason), DiskRead::Refused);
    EXPECT_EQ(reason, "its full path has " + std::to_string(characters) +
                          " characters; a file's full path may have at most 259, so it was not opened.");
    EXPECT_TRUE(PathTooLong(tooLong));
}

// The file dialog's guard measures as Windows does too, and cuts its message's lines between
// characters: an emoji (two UTF-16 units) across the 64th unit stays whole.
TEST(FileNameGuard, ALongNameIsMeasuredAndShownInWholeCharacters)
{
    const std::string emoji = "\xF0\x9F\x8C\x8C";  // U+1F30C, two units
    EXPECT_FALSE(PathTooLong("C:\\" + Repeated("\xD0\x96", 256)));  // 259 units, 515 bytes
    EXPECT_TRUE(PathTooLong("C:\\" + Repeated("\xD0\x96", 257)));   // 260 units
    EXPECT_TRUE(PathTooLong("C:\\" + Repeated(emoji, 129)));        // 3 + 258 units
    const std::string path = "C:\\" + Repeated("a", 60) + emoji + Repeated(emoji, 100);
    const std::string message = PathTooLongMessage(path);
    EXPECT_EQ(message.find("\xEF\xBF\xBD"), std::string::npos) << "a half character shown as U+FFFD";
    EXPECT_NE(message.find("\r\n" + emoji), std::string::npos) << "the emoji at units 64-65 starts the next line";
    EXPECT_NE(message.find("Its full path has 265 characters; a file's full path may have at most 259."),
              std::string::npos)
        << message;
}

// A name that looks like another is refused as a control character is: one holding a character
// that shows as nothing, or that reorders what follows it, names it, where it stands, and the name
// it looks like. The joiners and direction marks that names in Persian, Hebrew or Arabic and emoji
// sequences hold pass. Code points from The Unicode Standard's charts; UTF-8 by its Table 3-6.
TEST(FileNameGuard, ANameThatLooksLikeAnotherIsRefused)
{
    const struct {
        const char* name;
        const char* said; // "" when the name passes
    } cases[] = {
        {"\xEF\xBB\xBFx.dat", "holds a zero-width no-break space (U+FEFF, the byte-order mark) at its start, a character "
                              "that shows as nothing: the name looks like \"x.dat\" and is another."},
        {"x\xEF\xBB\xBF.dat", "(U+FEFF, the byte-order mark) at character 2"},
        {"C:\\\xEF\xBB\xBF" "data\\x.dat", "The name \"\xEF\xBB\xBF" "data\" holds"}, // a folder's name
        {"x.dat\xE2\x80\x8B", "a zero-width space (U+200B) at its end"},
        {"x\xE2\x81\xA0y.dat", "a word joiner (U+2060)"},
        {"x\xC2\xADy.dat", "a soft hyphen (U+00AD)"},
        {"x\xE2\x80\xAEtad.exe", "a right-to-left override (U+202E)"},
        {"x\xE2\x81\xA6y.dat", "a left-to-right isolate (U+2066)"},
        {"x\x7Fy.dat", "the control character U+007F (delete)"},
        {"x\xC2\x85y.dat", "the control character U+0085"},
        {"x\x1Fy.dat", "holds the control character 0x1F, which Windows does not allow"},
        {"\xD9\x85\xDB\x8C\xE2\x80\x8C\xD8\xAE\xD9\x88\xD8\xA7\xD9\x87\xD9\x85.dat", ""}, // Persian, a zero-width non-joiner
        {"\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x9A\x80.dat", ""}, // an emoji sequence, a zero-width joiner
        {"\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D\xE2\x80\x8F.dat", ""}, // Hebrew, a right-to-left mark
        {"\xC2\xA0x.dat", ""}, // a no-break space shows as a blank
    };
    for (const auto& c : cases) {
        const std::string refusal = FileNameRefusal(c.name);
        if (*c.said == '\0') {
            EXPECT_EQ(refusal, "") << c.name;
            continue;
        }
        EXPECT_NE(refusal.find(c.said), std::string::npos) << refusal;
        EXPECT_NE(refusal.find("Choose another name."), std::string::npos) << refusal;
    }
}

// A name Windows gives with half of a surrogate pair (another program may name a file so) cannot
// be held in UTF-8: it is refused naming the half and where it stands; paired halves are a
// character and pass. The Unicode Standard, 3.8 and 3.9: D800-DBFF lead, DC00-DFFF trail.
TEST(FileNameGuard, AHalfOfASurrogatePairIsRefusedSayingWhereItStands)
{
    const struct {
        std::wstring name;
        const char* unit;  // "" when the name passes
        int at;
    } cases[] = {
        {L"\xD83D\xDE00.dat", "", 0},    // a whole emoji
        {L"a\xD83D.dat", "U+D83D", 2},  // a lead without its trail
        {L"a.da\xDE00", "U+DE00", 5},   // a trail without its lead
        {L"\xDE00\xD83D", "U+DE00", 1}, // the two in the wrong order
        {L"ceres\xD83D", "U+D83D", 6},  // a lead at the end
    };
    for (const auto& c : cases) {
        const std::string refusal = UnpairedSurrogateRefusal(c.name);
        if (*c.unit == '\0') {
            EXPECT_EQ(refusal, "") << Utf8OfWide(c.name);
            continue;
        }
        EXPECT_NE(refusal.find(std::string("the code unit ") + c.unit + " at character " + std::to_string(c.at)),
                  std::string::npos)
            << refusal;
        EXPECT_NE(refusal.find("Choose another name"), std::string::npos) << refusal;
    }
    // The reader refuses such a half written out in bytes (WTF-8), which would name another file.
    std::string text, reason;
    const std::string halfWritten = ::testing::TempDir() + "ceres\xED\xA0\xBD.dat";
    EXPECT_EQ(ReadDiskFile(halfWritten.c_str(), 16, text, reason), DiskRead::Refused);
    EXPECT_EQ(reason.rfind("its name is not whole UTF-8 text", 0), 0u) << reason;
}

#endif
