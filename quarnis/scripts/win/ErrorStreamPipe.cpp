// A script's error stream read through a pipe as it comes.
#include "ErrorStreamPipe.h"
#include "WideText.h"

#include <string>
#include <vector>

namespace {

// True when bytes wait in the pipe.
bool BytesWait(HANDLE read)
{
    DWORD waiting = 0;
    return PeekNamedPipe(read, nullptr, 0, nullptr, &waiting, nullptr) && waiting > 0;
}

// How long the reader goes on once the script has ended (the window's thread waits for it): what
// waits in the pipe then is at most its buffer, read in a millisecond; only a process the script
// started and left writing could keep it longer.
constexpr ULONGLONG kDrainMilliseconds = 500;

// True once the script has ended and the reader has drained the pipe as long as it may: the moment
// the end was first seen is kept in `endSeen`.
bool DrainedLongEnough(const ErrorStreamPipe& pipe, ULONGLONG& endSeen)
{
    if (WaitForSingleObject(pipe.ended, 0) != WAIT_OBJECT_0)
        return false;
    const ULONGLONG now = GetTickCount64();
    if (endSeen == 0)
        endSeen = now;
    return now - endSeen > kDrainMilliseconds;
}

// Reads blocks as they come until every writer has closed the pipe, or the script has ended and
// nothing waits (or the drain has lasted long enough): a read still pending then is cancelled, so
// a process the script left holding the pipe cannot keep the reader.
DWORD WINAPI ReadErrorStream(void* parameter)
{
    auto* pipe = static_cast<ErrorStreamPipe*>(parameter);
    std::vector<char> block(kErrorStreamBlockBytes);
    OVERLAPPED request = {};
    request.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!request.hEvent)
        return 0;
    ULONGLONG endSeen = 0;
    while (!DrainedLongEnough(*pipe, endSeen)) {
        ResetEvent(request.hEvent);
        DWORD got = 0;
        if (!ReadFile(pipe->read, block.data(), kErrorStreamBlockBytes, nullptr, &request)) {
            if (GetLastError() != ERROR_IO_PENDING)
                break; // every writer gone, all read
            const HANDLE waits[2] = {request.hEvent, pipe->ended};
            // The read's event first: bytes that came are taken before the end is.
            while (WaitForMultipleObjects(2, waits, FALSE, INFINITE) == WAIT_OBJECT_0 + 1) {
                if (!BytesWait(pipe->read) || DrainedLongEnough(*pipe, endSeen)) {
                    CancelIo(pipe->read);
                    break;
                }
                if (WaitForSingleObject(request.hEvent, 100) == WAIT_OBJECT_0)
                    break;
            }
        }
        if (!GetOverlappedResult(pipe->read, &request, &got, TRUE))
            break; // cancelled at the end, or every writer gone
        KeepErrorStreamBytes(*pipe->tail, block.data(), got);
    }
    CloseHandle(request.hEvent);
    return 0;
}

// A pipe name no other pipe has: this process's id and a count.
std::string NewPipeName()
{
    static LONG count = 0;
    return "\\\\.\\pipe\\Quarnis-error-stream-" + std::to_string(GetCurrentProcessId()) + "-" +
        std::to_string(InterlockedIncrement(&count)) + "-" + std::to_string(GetTickCount64());
}

void CloseIfOpen(HANDLE& handle)
{
    if (handle && handle != INVALID_HANDLE_VALUE)
        CloseHandle(handle);
    handle = nullptr;
}

void ClosePipe(ErrorStreamPipe& pipe)
{
    CloseIfOpen(pipe.read);
    CloseIfOpen(pipe.write);
    CloseIfOpen(pipe.ended);
    CloseIfOpen(pipe.thread);
    pipe.tail = nullptr;
}

} // namespace

bool StartErrorStreamPipe(ErrorStreamPipe& pipe, ErrorStreamTail& tail)
{
    pipe = ErrorStreamPipe();
    const std::string name = NewPipeName();
    // An anonymous pipe cannot be read overlapped: a named one of this process's own, one instance.
    pipe.read = CreateNamedPipeW(WideOfUtf8(name).c_str(), PIPE_ACCESS_INBOUND | FILE_FLAG_OVERLAPPED | FILE_FLAG_FIRST_PIPE_INSTANCE,
                                 PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS, 1,
                                 kErrorStreamBlockBytes, kErrorStreamBlockBytes, 0, nullptr);
    SECURITY_ATTRIBUTES inherited = {sizeof inherited, nullptr, TRUE};
    if (pipe.read != INVALID_HANDLE_VALUE)
        pipe.write = CreateFileW(WideOfUtf8(name).c_str(), GENERIC_WRITE, 0, &inherited, OPEN_EXISTING, 0, nullptr);
    pipe.ended = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    pipe.tail = &tail;
    if (pipe.read == INVALID_HANDLE_VALUE || pipe.write == INVALID_HANDLE_VALUE || !pipe.ended ||
        !(pipe.thread = CreateThread(nullptr, 0, ReadErrorStream, &pipe, 0, nullptr))) {
        ClosePipe(pipe);
        return false;
    }
    return true;
}

void CloseErrorStreamWriteEnd(ErrorStreamPipe& pipe) { CloseIfOpen(pipe.write); }

void EndErrorStreamPipe(ErrorStreamPipe& pipe)
{
    if (!pipe.thread)
        return;
    CloseErrorStreamWriteEnd(pipe);
    SetEvent(pipe.ended);
    WaitForSingleObject(pipe.thread, INFINITE);
    ClosePipe(pipe);
}
