#include "MainWindowSize.h"

namespace {
MainWindowSize size;
}

const MainWindowSize& MainWindowFrame()
{
    return size;
}

void SetMainWindowSize(int width, int height)
{
    size.win_width = width;
    size.win_height = height;
}
