#pragma once
// The frame's side of the calls the domains' commands make up to it (FrameCalls.h), and the
// redraws of each view dialog and of the data page in use registered with the scene (Scene.h).

// Installs them; the program does this when it starts, before any dialog exists.
void ConnectFrameCalls();
