#include "FittedDialogs.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "ResourceIds.h"
#include "ScreenScale.h"
#include "WindowPlacement.h"

namespace {

// The dialog's window property holding its picture scale, in 1/65536.
const char kPictureScaleProperty[] = "CaelvexDialogPictureScale";
const double kPictureScaleUnit = 65536.0;
const int kSmallestPoints = 6;

// The parts of an extended dialog template the fit reads and changes.
struct TemplateFont {
    std::size_t pointsAt = 0; // offset of the font's point size; 0: the template names no font
    int points = 0;
    const wchar_t* face = nullptr;
    DWORD style = 0, exStyle = 0;
    short cx = 0, cy = 0;
};

// Skips a name-or-ordinal field of a template (an empty one, 0xFFFF and a number, or a string).
std::size_t SkipNameOrOrdinal(const BYTE* data, std::size_t at)
{
    WORD first;
    std::memcpy(&first, data + at, sizeof first);
    if (first == 0)
        return at + 2;
    if (first == 0xFFFF)
        return at + 4;
    const wchar_t* text = reinterpret_cast<const wchar_t*>(data + at);
    return at + (wcslen(text) + 1) * sizeof(wchar_t);
}

// Reads an extended template (DIALOGEX, the only kind the programs' scripts hold).
bool ReadTemplateFont(const BYTE* data, std::size_t size, TemplateFont* font)
{
    WORD version, signature;
    if (size < 26)
        return false;
    std::memcpy(&version, data, 2);
    std::memcpy(&signature, data + 2, 2);
    if (version != 1 || signature != 0xFFFF)
        return false;
    std::memcpy(&font->exStyle, data + 8, 4);
    std::memcpy(&font->style, data + 12, 4);
    std::memcpy(&font->cx, data + 22, 2);
    std::memcpy(&font->cy, data + 24, 2);
    if (!(font->style & DS_SETFONT))
        return true;
    std::size_t at = 26;
    at = SkipNameOrOrdinal(data, at); // menu
    at = SkipNameOrOrdinal(data, at); // class
    at += (wcslen(reinterpret_cast<const wchar_t*>(data + at)) + 1) * sizeof(wchar_t); // title
    if (at + 8 > size)
        return false;
    WORD points;
    std::memcpy(&points, data + at, 2);
    font->pointsAt = at;
    font->points = points;
    font->face = reinterpret_cast<const wchar_t*>(data + at + 6);
    return true;
}

// The pixels of 4 horizontal and 8 vertical dialog units with the template's face at `points` at
// `dpi`: the font's average character width and height, as the dialog manager takes them.
SIZE BaseUnitsAt(const TemplateFont& font, int points, UINT dpi)
{
    HDC screen = GetDC(nullptr);
    HFONT made = CreateFontW(-MulDiv(points, static_cast<int>(dpi), 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                             DEFAULT_CHARSET, 0, 0, 0, 0, font.face);
    HGDIOBJ old = SelectObject(screen, made);
    TEXTMETRICW metrics = {};
    GetTextMetricsW(screen, &metrics);
    SIZE letters = {0, 0};
    GetTextExtentPoint32W(screen, L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52, &letters);
    SelectObject(screen, old);
    DeleteObject(made);
    ReleaseDC(nullptr, screen);
    return {(letters.cx / 26 + 1) / 2, metrics.tmHeight};
}

// The dialog's outer size in pixels with its font at `points` at `dpi`.
SIZE DialogSizeAt(const TemplateFont& font, int points, UINT dpi)
{
    const SIZE base = BaseUnitsAt(font, points, dpi);
    RECT box = {0, 0, MulDiv(font.cx, base.cx, 4), MulDiv(font.cy, base.cy, 8)};
    AdjustWindowRectEx(&box, font.style, FALSE, font.exStyle);
    return {box.right - box.left, box.bottom - box.top};
}

// How much larger the dialog's layout is with its font at `points` at `dpi` than the template's at
// 96 DPI: the smaller of the two directions' growth (dialog units grow with the font's width and
// height, in steps of whole pixels, not with the screen's scale), so that a picture laid out in
// 96-DPI pixels and drawn at it stays within the place the template gives it. 1 for the
// template's font at 96 DPI.
double LayoutScale(const TemplateFont& font, int points, UINT dpi)
{
    const SIZE base = BaseUnitsAt(font, font.points, kBaseDpi), now = BaseUnitsAt(font, points, dpi);
    if (base.cx <= 0 || base.cy <= 0 || now.cx <= 0 || now.cy <= 0)
        return PictureScale(dpi) * points / font.points;
    return std::min(static_cast<double>(now.cx) / base.cx, static_cast<double>(now.cy) / base.cy);
}

void SetPictureScale(HWND dialog, double scale)
{
    SetPropA(dialog, kPictureScaleProperty,
             reinterpret_cast<HANDLE>(static_cast<INT_PTR>(scale * kPictureScaleUnit + 0.5)));
}

ScreenBox BoxOf(const RECT& rect)
{
    return {rect.left, rect.top, rect.right, rect.bottom};
}

// The work area of the owner's screen and the owner's menu bar (empty when it has none shown).
void RoomOf(HWND owner, ScreenBox* workArea, ScreenBox* menuBar)
{
    *menuBar = {0, 0, 0, 0};
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoA(MonitorFromWindow(owner, MONITOR_DEFAULTTOPRIMARY), &monitor);
    *workArea = BoxOf(monitor.rcWork);
    MENUBARINFO bar = {};
    bar.cbSize = sizeof bar;
    if (owner && IsWindowVisible(owner) && !IsIconic(owner) && GetMenuBarInfo(owner, OBJID_MENU, 0, &bar))
        *menuBar = BoxOf(bar.rcBar);
}

// The largest point size, from the template's down to kSmallestPoints, at which the dialog fits.
int FittingPoints(const TemplateFont& font, HWND owner)
{
    ScreenBox workArea, menuBar;
    RoomOf(owner, &workArea, &menuBar);
    const UINT dpi = WindowDpi(owner);
    int points = font.points;
    for (; points > kSmallestPoints; --points) {
        const SIZE size = DialogSizeAt(font, points, dpi);
        if (FitsOffMenuBar(size.cx, size.cy, workArea, menuBar))
            break;
    }
    return points;
}

// The dialog of the template, fitted for the owner; with a parent, made as its child dialog.
HWND MakeFittedDialog(HINSTANCE instance, int templateId, HWND owner, HWND parent, DLGPROC procedure,
                      LPARAM parameter)
{
    HRSRC found = FindResourceA(instance, MAKEINTRESOURCEA(templateId), reinterpret_cast<LPCSTR>(RT_DIALOG));
    HGLOBAL loaded = found ? LoadResource(instance, found) : nullptr;
    const BYTE* data = loaded ? static_cast<const BYTE*>(LockResource(loaded)) : nullptr;
    const std::size_t size = found ? SizeofResource(instance, found) : 0;
    TemplateFont font;
    const bool read = data && ReadTemplateFont(data, size, &font);
    const int points = read && font.pointsAt != 0 ? FittingPoints(font, owner) : font.points;
    if (!read || (points == font.points && !parent)) {
        HWND dialog = CreateDialogParamA(instance, MAKEINTRESOURCEA(templateId), owner, procedure, parameter);
        if (dialog && read && font.pointsAt != 0)
            SetPictureScale(dialog, LayoutScale(font, points, WindowDpi(dialog)));
        return dialog;
    }
    std::vector<BYTE> fitted(data, data + size);
    if (points != font.points) {
        const WORD smaller = static_cast<WORD>(points);
        std::memcpy(fitted.data() + font.pointsAt, &smaller, sizeof smaller);
    }
    if (parent) {
        const DWORD childStyle = (font.style & ~static_cast<DWORD>(WS_POPUP | WS_CAPTION)) | WS_CHILD | DS_CONTROL;
        std::memcpy(fitted.data() + 12, &childStyle, sizeof childStyle);
    }
    HWND dialog = CreateDialogIndirectParamA(instance, reinterpret_cast<LPCDLGTEMPLATEA>(fitted.data()),
                                             parent ? parent : owner, procedure, parameter);
    if (dialog && font.pointsAt != 0)
        SetPictureScale(dialog, LayoutScale(font, points, WindowDpi(dialog)));
    return dialog;
}

} // namespace

HWND CreateFittedDialog(HINSTANCE instance, int templateId, HWND owner, DLGPROC procedure, LPARAM parameter)
{
    return MakeFittedDialog(instance, templateId, owner, nullptr, procedure, parameter);
}

HWND CreateFittedChildDialog(HINSTANCE instance, int templateId, HWND owner, HWND parent, DLGPROC procedure,
                             LPARAM parameter)
{
    return MakeFittedDialog(instance, templateId, owner, parent, procedure, parameter);
}

HBITMAP LoadPictureSource(HWND dialog, int bitmapId, int width, int height)
{
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(dialog, GWLP_HINSTANCE));
    if (DialogPictureScale(dialog) > 1.0) {
        HBITMAP larger = static_cast<HBITMAP>(LoadImageA(instance, MAKEINTRESOURCEA(DOUBLE_SIZE_BITMAP_OFFSET + bitmapId),
                                                         IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
        if (larger)
            return larger;
    }
    return static_cast<HBITMAP>(
        LoadImageA(instance, MAKEINTRESOURCEA(bitmapId), IMAGE_BITMAP, width, height, LR_DEFAULTCOLOR));
}

HBITMAP LoadDialogPicture(HWND dialog, int bitmapId, int width, int height)
{
    HBITMAP source = LoadPictureSource(dialog, bitmapId, width, height);
    const double scale = DialogPictureScale(dialog);
    const int scaledWidth = static_cast<int>(width * scale + 0.5), scaledHeight = static_cast<int>(height * scale + 0.5);
    BITMAP size = {};
    if (!source || !GetObjectA(source, sizeof size, &size) || (size.bmWidth == scaledWidth && size.bmHeight == scaledHeight))
        return source;
    HBITMAP scaled = CopyBitmapToSize(source, scaledWidth, scaledHeight);
    DeleteObject(source);
    return scaled;
}

double DialogPictureScale(HWND dialog)
{
    const INT_PTR scale = reinterpret_cast<INT_PTR>(GetPropA(dialog, kPictureScaleProperty));
    return scale > 0 ? scale / kPictureScaleUnit : PictureScale(WindowDpi(dialog));
}
