// startup_timer PROGRAM [RUNS]: starts the program RUNS times (default 5) and prints, for each run
// and as the median, the seconds from the start of its process to its first painted window: a
// visible top-level window of the process with nothing left to paint whose client area, read back
// from the screen, shows something besides black (a window filled with its black background only
// is not yet painted). The program is then ended.
// Beside each, the two phases before it, seen from outside as well: the first top-level window of
// the process made (shown or not: the process has started and reached its window code) and the
// first one shown (the rest is the first paint up to the screen).
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Search {
    DWORD process;
    bool made;   // some top-level window of the process exists
    bool shown;  // one of them is visible
    HWND found;
};

BOOL CALLBACK FindPainted(HWND window, LPARAM data)
{
    Search* search = reinterpret_cast<Search*>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != search->process)
        return TRUE;
    search->made = true;
    if (!IsWindowVisible(window) || GetWindow(window, GW_OWNER))
        return TRUE;
    search->shown = true;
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

// Seconds from the process's start to each phase; negative when it did not come within 60 s.
struct StartTimes {
    double made = -1, shown = -1, painted = -1;
};

StartTimes TimeOneStart(const std::string& program)
{
    LARGE_INTEGER frequency, start, now;
    QueryPerformanceFrequency(&frequency);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    std::string commandLine = "\"" + program + "\"";
    QueryPerformanceCounter(&start);
    StartTimes times;
    if (!CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return times;
    for (;;) {
        Search search = {process.dwProcessId, false, false, nullptr};
        EnumWindows(FindPainted, reinterpret_cast<LPARAM>(&search));
        QueryPerformanceCounter(&now);
        if (search.made && times.made < 0)
            times.made = Seconds(start, now, frequency);
        if (search.shown && times.shown < 0)
            times.shown = Seconds(start, now, frequency);
        // Some hundred pixels at least: the painted picture, not a stray cursor or caret.
        if (search.found && NonBlackPixels(search.found) > 400) {
            times.painted = Seconds(start, now, frequency);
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
    return times;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: startup_timer PROGRAM [RUNS]\n");
        return 2;
    }
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    std::vector<double> made, shown, painted;
    for (int k = 0; k < runs; ++k) {
        const StartTimes t = TimeOneStart(argv[1]);
        if (t.painted < 0) {
            std::fprintf(stderr, "%s: no painted window\n", argv[1]);
            return 1;
        }
        std::printf("  run %d: %.3f s  (window made %.3f s, shown %.3f s)\n", k + 1, t.painted, t.made, t.shown);
        made.push_back(t.made);
        shown.push_back(t.shown);
        painted.push_back(t.painted);
    }
    std::printf("median\t%.3f\n", Median(painted));
    std::printf("median made\t%.3f\n", Median(made));
    std::printf("median shown\t%.3f\n", Median(shown));
    return 0;
}
