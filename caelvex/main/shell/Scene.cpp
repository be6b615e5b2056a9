#include "Scene.h"

namespace {

struct SceneState {
    ObserverPlace observer;
    bool open[kViewCount] = {};
    void (*redraw[kViewCount])() = {};
    unsigned shows[kViewCount] = {};  // SceneChange bits each view shows
    void (*mainViewRedraw)() = nullptr;
    unsigned mainViewShows = 0;
    bool mainViewDue = false;  // something the main view shows changed since it was drawn
    void (*observerPageRedraw)() = nullptr;
    void (*dialogSettingsShow)() = nullptr;
    void (*editorFileShow)() = nullptr;
    void (*madeDialogsFill)(unsigned changes) = nullptr;
    bool viewChanged[kViewCount] = {}; // views whose own fields changed
    int commandDepth = 0;              // dispatchers running, one inside another
};

SceneState scene;

int IndexOf(View view)
{
    return static_cast<int>(view);
}

} // namespace

namespace {

// A change marked that the main view shows makes it due.
void NoteMainViewDue(SceneChange change)
{
    if ((scene.mainViewShows & static_cast<unsigned>(change)) != 0)
        scene.mainViewDue = true;
}

} // namespace

void MarkViewChanged(View view)
{
    scene.viewChanged[IndexOf(view)] = true;
}

void MarkAllViewsChanged()
{
    for (bool& changed : scene.viewChanged)
        changed = true;
}

const ObserverPlace& Observer()
{
    return scene.observer;
}

void SetObserver(const ObserverPlace& place)
{
    scene.observer = place;
}

void MoveObserver(const ObserverPlace& place)
{
    scene.observer = place;
    MarkSceneChanged(SceneChange::Observer);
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

void RegisterViewRedraw(View view, void (*redraw)(), unsigned shows)
{
    scene.redraw[IndexOf(view)] = redraw;
    scene.shows[IndexOf(view)] = shows;
}

void RegisterMainViewRedraw(void (*redraw)(), unsigned shows)
{
    scene.mainViewRedraw = redraw;
    scene.mainViewShows = shows;
    WatchSceneChanges(NoteMainViewDue);
}

void MainViewDrawn()
{
    scene.mainViewDue = false;
}

void RegisterObserverPageRedraw(void (*redraw)())
{
    scene.observerPageRedraw = redraw;
}

void RegisterDialogSettingsShow(void (*show)())
{
    scene.dialogSettingsShow = show;
}

void RegisterEditorFileShow(void (*show)())
{
    scene.editorFileShow = show;
}

void RegisterMadeDialogsFill(void (*fill)(unsigned changes))
{
    scene.madeDialogsFill = fill;
}

namespace {

bool Changed(unsigned changes, SceneChange change)
{
    return (changes & static_cast<unsigned>(change)) != 0;
}

// The marks taken (a redraw may mark again: that waits for the next command), then the main view,
// the dialogs' shared settings, the dialogs made that fill themselves from what changed, the views
// that show them and the data page.
void ApplySceneChanges()
{
    const unsigned changes = TakeSceneChanges();
    bool redraw[kViewCount];
    for (int k = 0; k < kViewCount; ++k) {
        redraw[k] = scene.open[k] && scene.redraw[k] && (scene.viewChanged[k] || (scene.shows[k] & changes) != 0);
        scene.viewChanged[k] = false;
    }
    const bool mainView = scene.mainViewRedraw && scene.mainViewDue;
    scene.mainViewDue = false;
    if (mainView)
        scene.mainViewRedraw();
    if (Changed(changes, SceneChange::DialogSettings) && scene.dialogSettingsShow)
        scene.dialogSettingsShow();
    if (Changed(changes, SceneChange::EditorFile) && scene.editorFileShow)
        scene.editorFileShow();
    if (changes != 0 && scene.madeDialogsFill)
        scene.madeDialogsFill(changes);
    for (int k = 0; k < kViewCount; ++k)
        if (redraw[k])
            scene.redraw[k]();
    if (Changed(changes, SceneChange::Observer) && scene.observerPageRedraw)
        scene.observerPageRedraw();
}

} // namespace

void BeginSceneCommand()
{
    ++scene.commandDepth;
}

void EndSceneCommand()
{
    if (scene.commandDepth > 1) {
        --scene.commandDepth;
        return;
    }
    // Still counted as running while the changes are applied: the messages a redraw sends
    // apply nothing of their own.
    scene.commandDepth = 1;
    ApplySceneChanges();
    scene.commandDepth = 0;
}
