// Whether a name chosen for a file names a file on a disk. Windows reads a reserved device name
// (CON, PRN, AUX, NUL, COM1-COM9, LPT1-LPT9, CONIN$, CONOUT$) as that device wherever it stands in
// a path, in any case, with any extension and with trailing dots or blanks: "com1.dat" opens the
// first serial port, and reading it waits for a byte that may never come. Such a name is refused
// by its text before anything is opened, and what is opened is checked to be a disk file before
// a byte of it is read (a device, a pipe or a folder is not).
// Portable: the names are Windows' wherever the code runs; the disk-file check is GetFileType on
// Windows and a regular file's mode elsewhere.
// Units: none. Failure: "" when a name holds no device name; nullptr and a reason when a file
// cannot be opened as a disk file.
// Source: the Win32 rules of file names (reserved device names); GetFileType (FILE_TYPE_DISK).
#pragma once
#include <cstdio>
#include <string>

// The first folder or file name of `path` (separated by "\" or "/") that Windows reads as a
// device, as it stands in the path ("Com1.txt"); "" when there is none.
std::string DeviceNameIn(const std::string& path);

// The message refusing a path that holds a device name, naming it; "" when it holds none.
std::string DeviceNameRefusal(const std::string& path);

// Opens `path` for reading in binary as a disk file. A device name is refused before anything is
// opened; what opens and is not a disk file is closed unread. On failure returns nullptr and sets
// `reason` to a clause that completes "The file ... cannot be used: " ("it could not be opened
// (No such file or directory).", "it names a device (COM1), not a file.").
std::FILE* OpenDiskFileForReading(const char* path, std::string& reason);

#ifdef _WIN32
// True when `file`, an open Win32 handle (a HANDLE; declared here without <windows.h>), is a file
// on a disk, not a device, a pipe or a console.
bool IsDiskFile(void* file);
#endif
