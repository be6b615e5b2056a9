// Device names and the disk-file check of what the programs open from a chosen name.
#include "DiskFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include "WideText.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

const char kNotADiskFile[] = "it is not a file on a disk (a device, a pipe or a console), so it was not read.";

// The digit a port's number stands for ("1" for "1", "\xC2\xB9" and "\xB9"), "" when it is none:
// Windows takes the superscript digits one, two and three for 1, 2 and 3. A name reaches the
// programs as UTF-8 or in the ANSI code page 1252, whose bytes 0xB9, 0xB2 and 0xB3 are those
// digits; both are found.
std::string PortDigit(const std::string& number)
{
    if (number.size() == 1 && number[0] >= '1' && number[0] <= '9')
        return number;
    static const struct {
        const char* written;
        const char* digit;
    } kSuperscripts[] = {{"\xC2\xB9", "1"}, {"\xC2\xB2", "2"}, {"\xC2\xB3", "3"},
                         {"\xB9", "1"},     {"\xB2", "2"},     {"\xB3", "3"}};
    for (const auto& superscript : kSuperscripts)
        if (number == superscript.written)
            return superscript.digit;
    return std::string();
}

// The device a folder or file name stands for ("COM1" for "com1 .txt" and for "COM¹.dat"), ""
// when none: Windows reads what stands before the first dot or colon, less its trailing blanks.
std::string DeviceOf(const std::string& name)
{
    std::string base = name.substr(0, name.find_first_of(".:"));
    while (!base.empty() && base.back() == ' ')
        base.pop_back();
    for (char& c : base)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    static const char* const kDevices[] = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
    for (const char* device : kDevices)
        if (base == device)
            return base;
    const bool port = base.size() > 3 && (base.compare(0, 3, "COM") == 0 || base.compare(0, 3, "LPT") == 0);
    const std::string digit = port ? PortDigit(base.substr(3)) : std::string();
    return digit.empty() ? std::string() : base.substr(0, 3) + digit;
}

// The first folder or file name of the path that is a device name; `device` the device.
std::string DeviceComponent(const std::string& path, std::string& device)
{
    std::size_t from = 0;
    while (from <= path.size()) {
        std::size_t end = path.find_first_of("\\/", from);
        if (end == std::string::npos)
            end = path.size();
        const std::string name = path.substr(from, end - from);
        device = DeviceOf(name);
        if (!device.empty())
            return name;
        from = end + 1;
    }
    device.clear();
    return std::string();
}

std::string DeviceReason(const std::string& device)
{
    return "it names a device (" + device + "), not a file.";
}

// The superscript port names as a message shows them: on Windows in the ANSI code page the A
// functions show (1252: the bytes 0xB9, 0xB2, 0xB3), in words where that page has no such digits;
// elsewhere in UTF-8.
std::string SuperscriptPortNames()
{
#ifdef _WIN32
    const wchar_t wide[] = L"COM\u00B9, COM\u00B2, COM\u00B3, LPT\u00B9, LPT\u00B2, LPT\u00B3";
    char narrow[128] = "";
    BOOL substituted = FALSE;
    const int length = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide, -1, narrow, sizeof narrow, nullptr,
                                           &substituted);
    if (length > 0 && !substituted)
        return narrow;
    return "COM and LPT with a superscript 1, 2 or 3";
#else
    return "COM\u00B9, COM\u00B2, COM\u00B3, LPT\u00B9, LPT\u00B2, LPT\u00B3";
#endif
}

std::string ErrnoReason()
{
    return "it could not be opened (" + std::string(std::strerror(errno)) + ").";
}

// A count of bytes with thousands separators ("1,048,577").
std::string GroupedCount(unsigned long long count)
{
    std::string digits = std::to_string(count);
    for (std::size_t at = digits.size(); at > 3; at -= 3)
        digits.insert(at - 3, ",");
    return digits;
}

#ifdef _WIN32
// The system's text for an error, without its line end and full stop.
std::string ErrorText(DWORD error)
{
    char text[512] = "";
    const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
                                        text, sizeof text, nullptr);
    std::string shown(text, length);
    while (!shown.empty() && (shown.back() == '\n' || shown.back() == '\r' || shown.back() == '.' || shown.back() == ' '))
        shown.pop_back();
    return shown.empty() ? "error " + std::to_string(error) : shown;
}
#endif

// An open disk file and what its opening found.
struct Opened {
    std::FILE* file = nullptr;
    unsigned long long size = 0; // its length when opened
    bool absent = false;         // no file (nor folder) of the name
};

} // namespace

std::string DeviceNameIn(const std::string& path)
{
    std::string device;
    return DeviceComponent(path, device);
}

std::string DeviceNameRefusal(const std::string& path)
{
    std::string device;
    const std::string name = DeviceComponent(path, device);
    if (name.empty())
        return std::string();
    return "The name \"" + name + "\" is a device name: Windows opens the device " + device +
        " for it, not a file. CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9, " + SuperscriptPortNames() +
        ", CONIN$ and CONOUT$ name devices, with any extension.\r\n\r\nChoose another name.";
}

#ifdef _WIN32

bool IsDiskFile(void* file)
{
    return file != INVALID_HANDLE_VALUE && file != nullptr && GetFileType(file) == FILE_TYPE_DISK;
}

namespace {

// Opens a path that holds no device name, checked to be a disk file.
Opened OpenChecked(const char* path, std::string& reason)
{
    Opened opened;
    HANDLE handle = CreateFileW(WideOfUtf8(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        opened.absent = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
        reason = "it could not be opened (" + ErrorText(error) + ").";
        return opened;
    }
    LARGE_INTEGER size = {};
    if (!IsDiskFile(handle) || !GetFileSizeEx(handle, &size)) {
        CloseHandle(handle);
        reason = kNotADiskFile;
        return opened;
    }
    opened.size = static_cast<unsigned long long>(size.QuadPart);
    const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
    if (descriptor < 0) {
        CloseHandle(handle);
        reason = ErrnoReason();
        return opened;
    }
    opened.file = _fdopen(descriptor, "rb");
    if (!opened.file) {
        _close(descriptor);
        reason = ErrnoReason();
    }
    return opened;
}

} // namespace

#else

namespace {

// Opens a path that holds no device name, checked to be a disk file.
Opened OpenChecked(const char* path, std::string& reason)
{
    Opened opened;
    // Opened without waiting (a FIFO would block the opening itself), then checked.
    const int descriptor = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        opened.absent = errno == ENOENT;
        reason = ErrnoReason();
        return opened;
    }
    struct stat status = {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(descriptor);
        reason = kNotADiskFile;
        return opened;
    }
    opened.size = static_cast<unsigned long long>(status.st_size);
    fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    opened.file = fdopen(descriptor, "rb");
    if (!opened.file) {
        close(descriptor);
        reason = ErrnoReason();
    }
    return opened;
}

} // namespace

#endif

namespace {

// Opens `path` as a disk file: a device name refused by its text, before anything is opened.
Opened OpenDiskFile(const char* path, std::string& reason)
{
    std::string device;
    if (!path) {
        reason = "it could not be opened (no name).";
        return Opened();
    }
    if (!DeviceComponent(path, device).empty()) {
        reason = DeviceReason(device);
        return Opened();
    }
    return OpenChecked(path, reason);
}

// Why a file longer than the bound is refused; its size when it is known.
std::string TooLargeReason(std::size_t limit, unsigned long long size)
{
    const std::string length = size > 0 ? " (" + GroupedCount(size) + " bytes)" : std::string();
    return "it is larger than " + BoundText(limit) + length + "; it was not read.";
}

} // namespace

std::FILE* OpenDiskFileForReading(const char* path, std::string& reason)
{
    return OpenDiskFile(path, reason).file;
}

DiskRead ReadDiskFile(const char* path, std::size_t limit, std::string& text, std::string& reason)
{
    text.clear();
    const Opened opened = OpenDiskFile(path, reason);
    if (!opened.file)
        return opened.absent ? DiskRead::Absent : DiskRead::Refused;
    if (opened.size > limit) {
        std::fclose(opened.file);
        reason = TooLargeReason(limit, opened.size);
        return DiskRead::TooLarge;
    }
    // One byte more than the bound is asked for: a file grown since it was opened is found.
    text.reserve(static_cast<std::size_t>(opened.size));
    char chunk[65536];
    std::size_t count = 0;
    while (text.size() <= limit &&
           (count = std::fread(chunk, 1, std::min(sizeof chunk, limit + 1 - text.size()), opened.file)) > 0)
        text.append(chunk, count);
    const bool failed = std::ferror(opened.file) != 0;
    std::fclose(opened.file);
    if (failed || text.size() > limit) {
        text.clear();
        text.shrink_to_fit();
        reason = failed ? std::string("it could not be read.") : TooLargeReason(limit, 0);
        return failed ? DiskRead::Refused : DiskRead::TooLarge;
    }
    return DiskRead::Read;
}

std::string BoundText(std::size_t limit)
{
    if (limit >= (std::size_t(1) << 20) && limit % (std::size_t(1) << 20) == 0)
        return GroupedCount(limit >> 20) + " MB";
    if (limit >= 1024 && limit % 1024 == 0)
        return GroupedCount(limit >> 10) + " KB";
    return GroupedCount(limit) + (limit == 1 ? " byte" : " bytes");
}

std::string ReasonSentence(const std::string& reason)
{
    std::string sentence = reason;
    if (!sentence.empty())
        sentence[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence[0])));
    return sentence;
}
