#pragma once
// The main window's outer size in pixels, as last measured: the views lay out their pictures in it.
// Read it through MainWindowFrame(); SetMainWindowSize changes it and marks a change
// (SceneChange::MainWindowSize, Scene.h), so the main view is drawn again at the new size.

struct MainWindowSize {
    int win_width = 0, win_height = 0;
};

const MainWindowSize& MainWindowFrame();

void SetMainWindowSize(int width, int height);
