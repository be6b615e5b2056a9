#include "Scene.h"

namespace {

struct SceneViews {
    bool open[kViewCount] = {};
    void (*redraw[kViewCount])() = {};
};

SceneViews views;

int IndexOf(View view)
{
    return static_cast<int>(view);
}

} // namespace

bool IsViewOpen(View view)
{
    return views.open[IndexOf(view)];
}

void OpenView(View view)
{
    views.open[IndexOf(view)] = true;
}

void CloseView(View view)
{
    views.open[IndexOf(view)] = false;
}

void CloseAllViews()
{
    for (bool& open : views.open)
        open = false;
}

void RegisterViewRedraw(View view, void (*redraw)())
{
    views.redraw[IndexOf(view)] = redraw;
}

void RedrawOpenViews()
{
    for (int k = 0; k < kViewCount; ++k)
        if (views.open[k] && views.redraw[k])
            views.redraw[k]();
}
