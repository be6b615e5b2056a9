/*
 * Runs the dialog that draws an eclipse's central line on a world map. The chosen eclipse is
 * copied from SunPages() into the dialog's fields, and drawing then reads the instant back from
 * those fields, so they must be filled first. The map is loaded, kept in g_worldMap and painted
 * under the title and the path dots. Painting uses the map's 650 x 352 coordinates, and the
 * scaling set up around it fits them to the screen.
 */
#include "SolarEclipsePathWin.h"

#include <cstdlib>

#include "DialogFields.h"
#include "Scene.h"
#include "DialogIdioms.h"
#include "FittedDialogs.h"
#include "WindowHandles.h"
#include "ResourceIds.h"
#include "ScreenScale.h"
#include "SolarEclipsePath.h"
#include "SunPages.h"
#include "WindowsText.h"

namespace {

HBITMAP g_worldMap = nullptr;  // the map the dialog shows; freed when a new one is loaded
const int kMapWidth = 650, kMapHeight = 352; // the map's place in the dialog, at 96 DPI

// A field's whole number; one beyond 100,000 either way counts as 0.
int PathField(HWND dialog, int id)
{
    const int value = FieldInt(dialog, id);
    return value > 100000 || value < -100000 ? 0 : value;
}

} // namespace

void PaintSolarEclipsePath(HDC dc, HBITMAP map, const CalendarDate& date, const ClockTime& time)
{
    // Without a map the title and the dots are still drawn.
    if (map) {
        HDC source = CreateCompatibleDC(dc);
        HGDIOBJ previous = SelectObject(source, map);
        BITMAP size = {};
        GetObjectW(map, sizeof size, &size);
        // A larger map (for a scaled drawing) is shrunk into the map's place.
        if (size.bmWidth == kMapWidth && size.bmHeight == kMapHeight)
            BitBlt(dc, 0, 0, size.bmWidth, size.bmHeight, source, 0, 0, SRCCOPY);
        else
            StretchBlt(dc, 0, 0, kMapWidth, kMapHeight, source, 0, 0, size.bmWidth, size.bmHeight, SRCCOPY);
        // The memory DC gets its own bitmap back before it is deleted, so the map is no longer
        // selected and can be freed later.
        SelectObject(source, previous);
        DeleteDC(source);
    }
    HFONT font = CreateFontW(12, 7, 0, 0, 300, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, FF_SWISS, L"Arial");
    HGDIOBJ oldFont = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    // The last argument is the number of characters in the text and must change with it.
    TextOutW(dc, 60, 23, L"Eclipse Path", 12);
    HPEN pen = CreatePen(PS_SOLID, 3, RGB(255, 0, 0));
    HGDIOBJ oldPen = SelectObject(dc, pen);
    for (const MapDot& dot : EclipsePathDots(ComputeEclipsePath(date, time))) {
        // A line of no length drawn with the 3-wide pen leaves a round dot.
        MoveToEx(dc, dot.x, dot.y, nullptr);
        LineTo(dc, dot.x, dot.y);
    }
    // The pen and the font must be out of the DC before they are deleted.
    SelectObject(dc, oldPen);
    SelectObject(dc, oldFont);
    DeleteObject(pen);
    DeleteObject(font);
}

INT_PTR DrawSolarEclipsePath(HWND dialog)
{
    const int year = PathField(dialog, IDC_PATH_YEAR);
    const int month = PathField(dialog, IDC_PATH_MONTH);
    const int day = PathField(dialog, IDC_PATH_DAY);
    const int hour = PathField(dialog, IDC_PATH_HOUR);
    const int minute = PathField(dialog, IDC_PATH_MINUTE);
    SetFocus(GetDlgItem(dialog, IDC_PATH_MAP));
    // The dialog owns its map bitmap: the previous one is freed when a new one is loaded.
    HBITMAP map = LoadPictureSource(dialog, IDB_WORLD_MAP, kMapWidth, kMapHeight);
    // If loading fails, the old map is still freed and g_worldMap becomes null, so no freed handle
    // is kept.
    if (g_worldMap)
        DeleteObject(g_worldMap);
    g_worldMap = map;
    ShowWindow(dialog, SW_HIDE);
    ShowWindow(dialog, SW_SHOW);
    HDC dc = GetDC(dialog);
    if (dc) {
        // The scaling has to be ended before the DC is released.
        const ScaledDrawing scaled = BeginScaledDrawing(dc, DialogPictureScale(dialog));
        PaintSolarEclipsePath(dc, map, {year, month, day}, {hour, minute, 0});
        EndScaledDrawing(scaled);
        ReleaseDC(dialog, dc);
    }
    ShowWindow(dialog, SW_SHOW);
    return TRUE;
}

// The kind is only displayed; drawing does not read it back. Before an eclipse is chosen the texts
// are empty, which clears the fields.
void ShowChosenEclipseFields(HWND dialog)
{
    const EclipsePathFields& eclipse = SunPages().pathEclipse;
    SetDialogItemTextUtf8(dialog, IDC_PATH_YEAR, eclipse.year);
    SetDialogItemTextUtf8(dialog, IDC_PATH_MONTH, eclipse.month);
    SetDialogItemTextUtf8(dialog, IDC_PATH_DAY, eclipse.day);
    SetDialogItemTextUtf8(dialog, IDC_PATH_HOUR, eclipse.hour);
    SetDialogItemTextUtf8(dialog, IDC_PATH_MINUTE, eclipse.minute);
    SetDialogItemTextUtf8(dialog, IDC_PATH_KIND, eclipse.kind);
}

INT_PTR ShowChosenEclipsePath(HWND dialog)
{
    ShowChosenEclipseFields(dialog);
    return DrawSolarEclipsePath(dialog);
}

// The windows are hidden, not destroyed, so the loaded map stays in g_worldMap until the next
// drawing replaces it.
INT_PTR CloseSolarEclipsePath(HWND dialog)
{
    ShowWindow(dialog, SW_HIDE);
    ShowWindow(Windows().hLunarCalendar, SW_HIDE);
    return TRUE;
}
