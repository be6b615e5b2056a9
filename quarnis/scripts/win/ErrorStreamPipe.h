// A script's error stream read as it comes, on a thread of its own, into the end kept of it
// (ScriptErrorStream.h), so that the script never waits for room in the pipe whatever it writes,
// and the deadline never waits for the reader: it reads the pipe in blocks of
// kErrorStreamBlockBytes as it fills, and stops once the script has ended and nothing more waits
// in the pipe, even while a process the script started still holds the pipe's writing end (and
// within half a second of the end while such a process still writes to it).
// Units: bytes. Failure: StartErrorStreamPipe false (nothing to end), the stream then unread.
#pragma once
#include <windows.h>

#include "ScriptErrorStream.h"

constexpr DWORD kErrorStreamBlockBytes = 64 * 1024;

// The pipe (its reading end overlapped, its writing end `write` inheritable, for the script),
// the event that says the script has ended, and the reader.
struct ErrorStreamPipe {
    HANDLE read = nullptr;
    HANDLE write = nullptr;
    HANDLE ended = nullptr;
    HANDLE thread = nullptr;
    ErrorStreamTail* tail = nullptr;
};

// Makes the pipe and starts its reader into `tail`; false (nothing to end) when it cannot.
bool StartErrorStreamPipe(ErrorStreamPipe& pipe, ErrorStreamTail& tail);
// Closes this process's copy of the writing end (once the script has started with its own).
void CloseErrorStreamWriteEnd(ErrorStreamPipe& pipe);
// Once the script has ended: what waits in the pipe is read, the reader ended, the pipe closed
// (at most about half a second). `tail` is then complete. Nothing when the pipe was not started.
void EndErrorStreamPipe(ErrorStreamPipe& pipe);
