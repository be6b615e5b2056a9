// Times each case of bench/cases and one painted Sky View frame of the main window (computations
// and drawing), and prints one line per case: name, tab, milliseconds per run (the mean of the
// runs after a first, untimed one).
#include <windows.h>

#include <cstdio>

#include "ResourceIds.h"
#include "TableCommandCases.h"
#include "ViewPainters.h"
#include "caelvex_harness.h"

namespace {

double Now()
{
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER count;
    QueryPerformanceCounter(&count);
    return double(count.QuadPart) / double(frequency.QuadPart);
}

// Runs `run` until half a second (and at least three runs) has passed; milliseconds per run.
template <typename Run>
double MillisecondsPerRun(Run run)
{
    int round = 0;
    run(++round);
    const double start = Now();
    int runs = 0;
    double elapsed = 0;
    do {
        run(++round);
        ++runs;
        elapsed = Now() - start;
    } while (elapsed < 0.5 || runs < 3);
    return 1000.0 * elapsed / runs;
}

} // namespace

int main()
{
    for (const TableCommandCase& c : TableCommandCases()) {
        std::printf("%s\t%.3f\n", c.name, MillisecondsPerRun(c.run));
        std::fflush(stdout);
    }

    HWND window = harness::MainWindow();
    SetWindowPos(window, HWND_TOP, 0, 0, 1100, 900, SWP_SHOWWINDOW);
    SendMessageA(window, WM_COMMAND, IDM_ORBITS_SKY_VIEW, 0);
    harness::Pump(50);
    std::printf("sky_view_frame_painted\t%.3f\n", MillisecondsPerRun([window](int) { Draw_Screens(window, nullptr); }));
    std::printf("sink\t%zu\n", TableCommandSink());
    DestroyWindow(window);
    return 0;
}
