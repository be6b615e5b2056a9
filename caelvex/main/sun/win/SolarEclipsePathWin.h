#pragma once
// The "Solar Eclipse Path" dialog: "Go" computes the central line and draws it on the world map;
// "OK" closes it and refreshes the open views.
#include <windows.h>

#include "Instant.h"

INT_PTR DrawSolarEclipsePath(HWND dialog);
// Its fields show the eclipse chosen for its path (SunPages().pathEclipse).
void ShowChosenEclipseFields(HWND dialog);
// The dialog shows the chosen eclipse: its fields filled from the choice, its path drawn.
INT_PTR ShowChosenEclipsePath(HWND dialog);
INT_PTR CloseSolarEclipsePath(HWND dialog);
// Draws the map, the title and the dots of the path onto a device context.
void PaintSolarEclipsePath(HDC dc, HBITMAP map, const CalendarDate& date, const ClockTime& time);
