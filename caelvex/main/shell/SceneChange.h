#pragma once
// The record of what changed in the scene since the frame last applied the changes: the verbs of
// the scene's owners (the simulation clock, the observer, the loaded minor planet, the dialogs'
// settings, the main view's) mark what they changed here, and the scene (Scene.h) takes the marks
// once per command to redraw what shows them. Below both the clock and the scene, so that the
// clock builds and is tested without the scene.

// What changed; what a view may show besides its own fields.
enum class SceneChange : unsigned {
    Date = 1u,         // the simulated date or the clock's
    Observer = 2u,     // the observer's place
    MinorPlanet = 4u,  // the loaded minor planet, its name or whether it is shown
    // The settings the dialogs share, put back at their defaults: the table pages' counts and the
    // entry chosen in the list of places. No view shows them; the dialogs made show them again.
    DialogSettings = 8u,
    // The Text Editor's file closed (File > Clear All): the editor empties its caption and text.
    EditorFile = 16u,
    // What only the main view shows: its own settings (the view shown, its scale, turn, tilt and
    // offset, the bodies, paths and texts it draws) ...
    OrrerySettings = 32u,
    // ... the mean orbits it draws the planets and the Moon on ...
    MeanOrbits = 64u,
    // ... the Sky View's time of day ...
    SkyViewTime = 128u,
    // ... the main window's size as measured for its pictures ...
    MainWindowSize = 256u,
    // ... and the clock's rate, the motion's speed and direction (SimulationClock.h).
    ClockRate = 512u,
};

// Marks a change (bits add up until taken); the watcher, if any, is told of it.
void MarkSceneChanged(SceneChange change);

// The changes marked since the last take (SceneChange bits), none left marked.
unsigned TakeSceneChanges();

// Who is told of each change as it is marked (the scene: whether the main view is due); nullptr:
// nobody.
void WatchSceneChanges(void (*watcher)(SceneChange change));
