// The one reader of the files both programs take from outside, and whether a name names a file on
// a disk. Windows reads a reserved device name (CON, PRN, AUX, NUL, COM1-COM9, LPT1-LPT9, COM¹,
// COM², COM³, LPT¹, LPT², LPT³, CONIN$, CONOUT$) as that device wherever it stands in a path, in
// any case, with any extension and with trailing dots or blanks: "com1.dat" opens the first
// serial port, and reading it waits for a byte that may never come. Such a name is refused by its
// text before anything is opened, and what is opened is checked to be a disk file before a byte
// of it is read (a device, a pipe or a folder is not). A whole file is read only within a bound
// its caller states, checked by the file's size before anything is read.
// Portable: the names are Windows' wherever the code runs; the superscript digits are found as
// UTF-8 and as the bytes of the ANSI code page 1252 (0xB9, 0xB2, 0xB3), the two forms a name
// reaches the programs in; the disk-file check is GetFileType on Windows and a regular file's mode
// elsewhere. A path is UTF-8: on Windows it is opened through the wide functions (CreateFileW), so
// a name in any script opens whatever the system's ANSI code page.
// Units: bytes. Failure: "" when a name holds no device name; nullptr and a reason when a file
// cannot be opened as a disk file; DiskRead's other values and a reason when a file is not read.
// Source: the Win32 rules of file names (reserved device names, superscript digits included);
// GetFileType (FILE_TYPE_DISK).
#pragma once
#include <cstddef>
#include <cstdio>
#include <string>

// The first folder or file name of `path` (separated by "\" or "/") that Windows reads as a
// device, as it stands in the path ("Com1.txt"); "" when there is none.
std::string DeviceNameIn(const std::string& path);

// The message refusing a path that holds a device name, naming it; "" when it holds none.
std::string DeviceNameRefusal(const std::string& path);

// Opens `path` (UTF-8) for reading in binary as a disk file. A device name is refused before anything is
// opened; what opens and is not a disk file is closed unread. On failure returns nullptr and sets
// `reason` to a clause that completes "The file ... cannot be used: " ("it could not be opened
// (No such file or directory).", "it names a device (COM1), not a file.").
std::FILE* OpenDiskFileForReading(const char* path, std::string& reason);

enum class DiskRead {
    Read,     // text holds the whole file
    Absent,   // no file of that name (nor its folder): text empty
    Refused,  // a device name, no disk file, or it could not be opened or read: text empty
    TooLarge  // longer than the bound: text empty, not a byte of it read
};

// Reads the whole disk file `path` into `text`, at most `limit` bytes: a longer file is refused by
// its size before a byte is read (and one that grows past the bound while read is refused too).
// On anything but Read, `text` is empty and `reason` a clause completing "The file ... cannot be
// used: " ("it is larger than 1 MB (1,048,577 bytes); it was not read.").
DiskRead ReadDiskFile(const char* path, std::size_t limit, std::string& text, std::string& reason);

// A reason as a sentence of its own: its first letter a capital ("It names a device (COM1), not
// a file.").
std::string ReasonSentence(const std::string& reason);

// A bound in words, for messages and READMEs: "16 KB", "1 MB", "1,500 bytes".
std::string BoundText(std::size_t limit);

#ifdef _WIN32
// Why Windows cannot be asked for the file `path` names, as a clause completing "The file ...
// cannot be used: "; "" when it can. A name that is not whole UTF-8 (a stray byte, or half of a
// UTF-16 surrogate pair written out as WTF-8 bytes) would reach Windows as another name; a full
// path (a relative name completed by the current folder) of MAX_PATH characters or more is past
// what Windows opens without the "\\?\" form. Characters are counted as UTF-16 code units, as
// Windows counts them.
std::string UnfitPathReason(const std::string& path);

// True when `file`, an open Win32 handle (a HANDLE; declared here without <windows.h>), is a file
// on a disk, not a device, a pipe or a console.
bool IsDiskFile(void* file);
#endif
