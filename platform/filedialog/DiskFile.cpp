// Device names and the disk-file check of what the programs open from a chosen name.
#include "DiskFile.h"

#include <cctype>
#include <cerrno>
#include <cstring>

#ifdef _WIN32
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

// The device a folder or file name stands for ("COM1" for "com1 .txt"), "" when none: Windows
// reads what stands before the first dot or colon, less its trailing blanks.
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
    const bool numbered = base.size() == 4 && (base.compare(0, 3, "COM") == 0 || base.compare(0, 3, "LPT") == 0) &&
        base[3] >= '1' && base[3] <= '9';
    return numbered ? base : std::string();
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

#ifdef _WIN32
// The system's text for the last error, without its line end and full stop.
std::string LastErrorText()
{
    char text[512] = "";
    const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                        GetLastError(), 0, text, sizeof text, nullptr);
    std::string shown(text, length);
    while (!shown.empty() && (shown.back() == '\n' || shown.back() == '\r' || shown.back() == '.' || shown.back() == ' '))
        shown.pop_back();
    return shown.empty() ? std::string("error ") + std::to_string(GetLastError()) : shown;
}
#endif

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
        " for it, not a file. CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9, CONIN$ and CONOUT$ name "
        "devices, with any extension.\r\n\r\nChoose another name.";
}

#ifdef _WIN32

bool IsDiskFile(void* file)
{
    return file != INVALID_HANDLE_VALUE && file != nullptr && GetFileType(file) == FILE_TYPE_DISK;
}

namespace {

// Opens a path that holds no device name, checked to be a disk file.
std::FILE* OpenCheckedForReading(const char* path, std::string& reason)
{
    HANDLE handle =
        CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        reason = "it could not be opened (" + LastErrorText() + ").";
        return nullptr;
    }
    if (!IsDiskFile(handle)) {
        CloseHandle(handle);
        reason = kNotADiskFile;
        return nullptr;
    }
    const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
    if (descriptor < 0) {
        CloseHandle(handle);
        reason = "it could not be opened (" + std::string(std::strerror(errno)) + ").";
        return nullptr;
    }
    std::FILE* file = _fdopen(descriptor, "rb");
    if (!file) {
        _close(descriptor);
        reason = "it could not be opened (" + std::string(std::strerror(errno)) + ").";
    }
    return file;
}

} // namespace

#else

namespace {

// Opens a path that holds no device name, checked to be a disk file.
std::FILE* OpenCheckedForReading(const char* path, std::string& reason)
{
    // Opened without waiting (a FIFO would block the opening itself), then checked.
    const int descriptor = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        reason = "it could not be opened (" + std::string(std::strerror(errno)) + ").";
        return nullptr;
    }
    struct stat status = {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(descriptor);
        reason = kNotADiskFile;
        return nullptr;
    }
    fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    std::FILE* file = fdopen(descriptor, "rb");
    if (!file) {
        close(descriptor);
        reason = "it could not be opened (" + std::string(std::strerror(errno)) + ").";
    }
    return file;
}

} // namespace

#endif

std::FILE* OpenDiskFileForReading(const char* path, std::string& reason)
{
    std::string device;
    if (!path) {
        reason = "it could not be opened (no name).";
        return nullptr;
    }
    if (!DeviceComponent(path, device).empty()) {
        reason = DeviceReason(device);
        return nullptr;
    }
    return OpenCheckedForReading(path, reason);
}
