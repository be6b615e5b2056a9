// startup_timer PROGRAM [RUNS]: starts the program RUNS times (default 5) and prints, for each run
// and as the median, the seconds from the start of its process to its first painted window: a
// visible top-level window of the process with nothing left to paint whose client area, read back
// from the screen, shows something besides black (a window filled with its black background only
// is not yet painted). The program is then ended.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Search {
    DWORD process;
    HWND found;
};

BOOL CALLBACK FindPainted(HWND window, LPARAM data)
{
    Search* search = reinterpret_cast<Search*>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != search->process || !IsWindowVisible(window) || GetWindow(window, GW_OWNER))
        return TRUE;
    RECT client;
    if (!GetClientRect(window, &client) || client.right <= 0 || client.bottom <= 0)
        return TRUE;
    if (GetUpdateRect(window, nullptr, FALSE))
        return TRUE;  // shown but not painted yet
    search->found = window;
    return FALSE;
}

// Pixels of the window's client area on the screen that are not black (every channel above 24).
int NonBlackPixels(HWND window)
{
    RECT client;
    GetClientRect(window, &client);
    POINT origin = {0, 0};
    ClientToScreen(window, &origin);
    const int width = client.right, height = client.bottom;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    int count = 0;
    if (memory && bitmap && bits) {
        HGDIOBJ previous = SelectObject(memory, bitmap);
        BitBlt(memory, 0, 0, width, height, screen, origin.x, origin.y, SRCCOPY);
        GdiFlush();
        const unsigned char* pixel = static_cast<const unsigned char*>(bits);
        for (int k = 0; k < width * height; ++k, pixel += 4)
            if (pixel[0] > 24 || pixel[1] > 24 || pixel[2] > 24)
                ++count;
        SelectObject(memory, previous);
    }
    if (bitmap)
        DeleteObject(bitmap);
    if (memory)
        DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return count;
}

double Seconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to, const LARGE_INTEGER& frequency)
{
    return double(to.QuadPart - from.QuadPart) / double(frequency.QuadPart);
}

// Seconds to the first painted window, or a negative value when none came within 60 s.
double TimeOneStart(const std::string& program)
{
    LARGE_INTEGER frequency, start, now;
    QueryPerformanceFrequency(&frequency);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    std::string commandLine = "\"" + program + "\"";
    QueryPerformanceCounter(&start);
    if (!CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return -1;
    double seconds = -1;
    for (;;) {
        Search search = {process.dwProcessId, nullptr};
        EnumWindows(FindPainted, reinterpret_cast<LPARAM>(&search));
        QueryPerformanceCounter(&now);
        // Some hundred pixels at least: the painted picture, not a stray cursor or caret.
        if (search.found && NonBlackPixels(search.found) > 400) {
            seconds = Seconds(start, now, frequency);
            break;
        }
        if (Seconds(start, now, frequency) > 60 || WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0)
            break;
        Sleep(2);
    }
    TerminateProcess(process.hProcess, 0);
    WaitForSingleObject(process.hProcess, 10000);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return seconds;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: startup_timer PROGRAM [RUNS]\n");
        return 2;
    }
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    std::vector<double> times;
    for (int k = 0; k < runs; ++k) {
        const double t = TimeOneStart(argv[1]);
        if (t < 0) {
            std::fprintf(stderr, "%s: no painted window\n", argv[1]);
            return 1;
        }
        std::printf("  run %d: %.3f s\n", k + 1, t);
        times.push_back(t);
    }
    std::sort(times.begin(), times.end());
    std::printf("median\t%.3f\n", times[times.size() / 2]);
    return 0;
}
