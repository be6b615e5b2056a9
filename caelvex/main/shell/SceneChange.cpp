/*
 * Collects marks in one bit mask until a take empties it; the watcher is called at once, even for
 * a bit already set.
 */
#include "SceneChange.h"

namespace {

unsigned g_changes = 0; // SceneChange marks not yet taken
void (*g_watcher)(SceneChange change) = nullptr;

} // namespace

void MarkSceneChanged(SceneChange change)
{
    g_changes |= static_cast<unsigned>(change);
    if (g_watcher)
        g_watcher(change);
}

unsigned TakeSceneChanges()
{
    const unsigned taken = g_changes;
    g_changes = 0;
    return taken;
}

void WatchSceneChanges(void (*watcher)(SceneChange change))
{
    g_watcher = watcher;
}
