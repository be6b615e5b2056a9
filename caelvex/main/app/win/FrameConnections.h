#pragma once
// The frame's side of the calls the domains' commands make up to it (FrameCalls.h), and the
// redraw of each view dialog registered with the scene (Scene.h).

// Installs them; the program does this when it starts, before any dialog exists.
void ConnectFrameCalls();
