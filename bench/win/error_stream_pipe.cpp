// 64 MiB written through the pipe of a script's error stream and read by Quarnis's reader
// (quarnis/scripts/win/ErrorStreamPipe): the time from the first byte written to the reader's end,
// the writer another thread of this process writing blocks of 8 KB as Python flushes its stream.
// Run under Wine: `tools/wine-run build/win64/bench/win/error_stream_pipe.exe [MiB]`.
#include "ErrorStreamPipe.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Writing {
    HANDLE write;
    unsigned long long bytes;
};

DWORD WINAPI WriteStream(void* parameter)
{
    const auto* writing = static_cast<const Writing*>(parameter);
    std::vector<char> block(8192, 'e');
    for (unsigned long long done = 0; done < writing->bytes; done += block.size()) {
        DWORD written = 0;
        if (!WriteFile(writing->write, block.data(), static_cast<DWORD>(block.size()), &written, nullptr))
            break;
    }
    CloseHandle(writing->write);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const unsigned long long mebibytes = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 64;
    for (int run = 0; run < 3; ++run) {
        ErrorStreamTail tail;
        ErrorStreamPipe pipe;
        if (!StartErrorStreamPipe(pipe, tail))
            return 1;
        // The writer holds its own copy of the writing end, as the script does.
        Writing writing = {nullptr, mebibytes << 20};
        DuplicateHandle(GetCurrentProcess(), pipe.write, GetCurrentProcess(), &writing.write, 0, FALSE,
                        DUPLICATE_SAME_ACCESS);
        CloseErrorStreamWriteEnd(pipe);
        LARGE_INTEGER frequency, start, end;
        QueryPerformanceFrequency(&frequency);
        QueryPerformanceCounter(&start);
        HANDLE writer = CreateThread(nullptr, 0, WriteStream, &writing, 0, nullptr);
        WaitForSingleObject(writer, INFINITE);
        EndErrorStreamPipe(pipe);
        QueryPerformanceCounter(&end);
        CloseHandle(writer);
        std::printf("%llu MiB through the error stream's reader: %.2f s (kept %zu bytes)\n", mebibytes,
                    double(end.QuadPart - start.QuadPart) / double(frequency.QuadPart), tail.kept.size());
    }
    return 0;
}
