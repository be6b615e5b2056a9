/*
 * Keeps the last measured size; a call with both numbers unchanged returns before marking, so it
 * asks no redraw.
 */
#include "MainWindowSize.h"

#include "Scene.h"

namespace {
MainWindowSize size;
}

const MainWindowSize& MainWindowFrame()
{
    return size;
}

void SetMainWindowSize(int width, int height)
{
    if (size.win_width == width && size.win_height == height)
        return;
    size.win_width = width;
    size.win_height = height;
    MarkSceneChanged(SceneChange::MainWindowSize);
}
