#pragma once
// The frame's side of the calls the domains' commands make up to it (FrameCalls.h).

// Installs them; the program does this when it starts, before any dialog exists.
void ConnectFrameCalls();
