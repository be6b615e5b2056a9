#include "Scene.h"

namespace {

struct SceneState {
    ObserverPlace observer;
    bool open[kViewCount] = {};
    void (*redraw[kViewCount])() = {};
    void (*observerPageRedraw)() = nullptr;
    unsigned changes = 0;  // SceneChange marks not yet applied
};

SceneState scene;

int IndexOf(View view)
{
    return static_cast<int>(view);
}

} // namespace

void MarkSceneChanged(SceneChange change)
{
    scene.changes |= static_cast<unsigned>(change);
}

const ObserverPlace& Observer()
{
    return scene.observer;
}

void SetObserver(const ObserverPlace& place)
{
    scene.observer = place;
}

void ResetObserver()
{
    scene.observer = ObserverPlace();
}

bool IsViewOpen(View view)
{
    return scene.open[IndexOf(view)];
}

void OpenView(View view)
{
    scene.open[IndexOf(view)] = true;
}

void CloseView(View view)
{
    scene.open[IndexOf(view)] = false;
}

void CloseAllViews()
{
    for (bool& open : scene.open)
        open = false;
}

void RegisterViewRedraw(View view, void (*redraw)())
{
    scene.redraw[IndexOf(view)] = redraw;
}

void RedrawOpenViews()
{
    for (int k = 0; k < kViewCount; ++k)
        if (scene.open[k] && scene.redraw[k])
            scene.redraw[k]();
}

void RegisterObserverPageRedraw(void (*redraw)())
{
    scene.observerPageRedraw = redraw;
}

void RedrawObserverPage()
{
    if (scene.observerPageRedraw)
        scene.observerPageRedraw();
}
