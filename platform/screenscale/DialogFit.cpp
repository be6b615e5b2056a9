/*
 * Creates dialogs from their resource templates, with a smaller font where the dialog would
 * otherwise be larger than the work area of its owner's monitor. The template's bytes are parsed
 * for style, place and font; each candidate point size is turned into pixels by measuring that
 * font; the size chosen is written into a copy of the template, and the dialog is made from the
 * copy. A pointsAt of 0 tells the later steps that the template names no font, so its size is left
 * alone.
 */
#include "DialogFit.h"

#include "ScreenScale.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Where the string of UTF-16 letters at `at` ends, its terminator passed; size when it has none.
std::size_t SkipString(const BYTE* data, std::size_t size, std::size_t at)
{
    for (; at + 2 <= size; at += 2)
        if (data[at] == 0 && data[at + 1] == 0)
            return at + 2;
    return size;
}

// Whether a string of UTF-16 letters starts at `at` and ends (its terminator) within size bytes.
bool EndsWithin(const BYTE* data, std::size_t size, std::size_t at)
{
    for (; at + 2 <= size; at += 2)
        if (data[at] == 0 && data[at + 1] == 0)
            return true;
    return false;
}

// Skips a name-or-ordinal field of a template (empty, 0xFFFF and a number, or a string).
std::size_t SkipNameOrOrdinal(const BYTE* data, std::size_t size, std::size_t at)
{
    WORD first = 0;
    // A field cut off by the end gives size, so the skips after it stay at the end and EndsWithin
    // then refuses the template.
    if (at + sizeof first > size)
        return size;
    std::memcpy(&first, data + at, sizeof first);
    if (first == 0)
        return at + 2;
    if (first == 0xFFFF)
        return at + 4;
    return SkipString(data, size, at);
}

} // namespace

bool ReadDialogTemplateFont(const BYTE* data, std::size_t size, DialogTemplateFont* font)
{
    *font = {};
    // 18 bytes is the fixed head of a DIALOG (4 + 4 + 2 + four places of 2), 26 that of a
    // DIALOGEX; the copies below rely on these two checks.
    if (!data || size < 18)
        return false;
    WORD version = 0, signature = 0;
    std::memcpy(&version, data, 2);
    std::memcpy(&signature, data + 2, 2);
    const bool extended = version == 1 && signature == 0xFFFF;
    if (extended && size < 26)
        return false;
    // DIALOGEX: version, signature, help id, extended style, style, count, x, y, cx, cy;
    // DIALOG: style, extended style, count, x, y, cx, cy.
    font->styleAt = extended ? 12 : 0;
    std::memcpy(&font->style, data + font->styleAt, 4);
    std::memcpy(&font->exStyle, data + (extended ? 8 : 4), 4);
    const std::size_t placeAt = extended ? 18 : 10;
    std::memcpy(&font->x, data + placeAt, 2);
    std::memcpy(&font->y, data + placeAt + 2, 2);
    std::memcpy(&font->cx, data + placeAt + 4, 2);
    std::memcpy(&font->cy, data + placeAt + 6, 2);
    // True with pointsAt still 0: the style and place are good, but no font follows the caption.
    if (!(font->style & DS_SETFONT))
        return true;
    std::size_t at = extended ? 26 : 18;
    at = SkipNameOrOrdinal(data, size, at); // menu
    at = SkipNameOrOrdinal(data, size, at); // class
    at = SkipString(data, size, at);        // caption
    const std::size_t faceAt = at + (extended ? 6 : 2);
    // The face name comes after the size, weight, italic and charset, so finding its end inside
    // the data also proves the reads of those fields in bounds.
    if (!EndsWithin(data, size, faceAt))
        return false;
    WORD points = 0;
    std::memcpy(&points, data + at, 2);
    font->pointsAt = at;
    font->points = points;
    if (extended) {
        WORD weight = 0;
        std::memcpy(&weight, data + at + 2, 2);
        font->weight = weight;
        font->italic = data[at + 4];
        font->charset = data[at + 5];
    }
    // Points into the template's own bytes, not a copy: the font record is usable only as long as
    // data is.
    font->face = reinterpret_cast<const wchar_t*>(data + faceAt);
    return true;
}

const BYTE* DialogTemplateData(HINSTANCE module, int templateId, std::size_t* size)
{
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(templateId), reinterpret_cast<LPCWSTR>(RT_DIALOG));
    HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    const BYTE* data = loaded ? static_cast<const BYTE*>(LockResource(loaded)) : nullptr;
    *size = data ? SizeofResource(module, found) : 0;
    return data;
}

SIZE DialogTemplateBaseUnits(const DialogTemplateFont& font, int points, UINT dpi)
{
    HDC screen = GetDC(nullptr);
    // A negative height asks for the height of the characters without internal leading: 8 points
    // at 96 dpi gives -11.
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
    // The average width of the 52 letters, rounded to nearest: 338 pixels give 13, then (13 + 1) /
    // 2 = 7.
    return {(letters.cx / 26 + 1) / 2, metrics.tmHeight};
}

double DialogTemplateLayoutScale(const DialogTemplateFont& font, int points, UINT dpi)
{
    const SIZE base = DialogTemplateBaseUnits(font, font.points, kBaseDpi), now = DialogTemplateBaseUnits(font, points, dpi);
    if (base.cx <= 0 || base.cy <= 0 || now.cx <= 0 || now.cy <= 0 || font.points <= 0)
        return PictureScale(dpi) * points / std::max(font.points, 1);
    // The smaller ratio, so that a layout scaled by it outgrows the dialog in neither direction:
    // from 6 x 13 to 7 x 16 gives 7/6, not 16/13.
    return std::min(static_cast<double>(now.cx) / base.cx, static_cast<double>(now.cy) / base.cy);
}

namespace {

// The dialog's outer size in pixels with its font at `points` at `dpi`.
SIZE DialogSizeAt(const DialogTemplateFont& font, int points, UINT dpi)
{
    const SIZE base = DialogTemplateBaseUnits(font, points, dpi);
    // A dialog unit is a quarter of the base width and an eighth of the base height: 200 units
    // across at a base width of 6 are 300 pixels.
    RECT box = {0, 0, MulDiv(font.cx, base.cx, 4), MulDiv(font.cy, base.cy, 8)};
    AdjustWindowRectEx(&box, font.style, FALSE, font.exStyle);
    return {box.right - box.left, box.bottom - box.top};
}

} // namespace

int FittingDialogPoints(const DialogTemplateFont& font, UINT dpi, const std::function<bool(SIZE)>& fits)
{
    int points = font.points;
    // The smallest size is returned without asking fits, so the result may still be too large; a
    // template already at or below it keeps its own size.
    for (; points > kSmallestDialogPoints; --points)
        if (fits(DialogSizeAt(font, points, dpi)))
            break;
    return points;
}

HWND CreateDialogAtPoints(HINSTANCE instance, int templateId, const DialogTemplateFont& font, int points, DWORD style,
                          HWND owner, DLGPROC procedure, LPARAM parameter)
{
    std::size_t size = 0;
    const BYTE* data = DialogTemplateData(instance, templateId, &size);
    const bool named = font.pointsAt != 0 && font.pointsAt + 2 <= size; // a font whose size can change
    // With nothing to change, the system reads the resource itself, and no layout scale is
    // recorded.
    if (!data || font.styleAt + sizeof style > size || ((points == font.points || !named) && style == font.style))
        return CreateDialogParamW(instance, MAKEINTRESOURCEW(templateId), owner, procedure, parameter);
    // The resource's memory is read-only, so the size and style are written into a copy, needed
    // only until the create call returns.
    std::vector<BYTE> fitted(data, data + size);
    if (named) {
        const WORD fittedPoints = static_cast<WORD>(points);
        std::memcpy(fitted.data() + font.pointsAt, &fittedPoints, sizeof fittedPoints);
    }
    std::memcpy(fitted.data() + font.styleAt, &style, sizeof style);
    HWND dialog = CreateDialogIndirectParamW(instance, reinterpret_cast<LPCDLGTEMPLATEW>(fitted.data()), owner,
                                             procedure, parameter);
    // The scale uses the new window's own DPI, so it is recorded after creation, when the
    // procedure has already handled WM_INITDIALOG.
    if (dialog && named)
        RecordDialogLayoutScale(dialog, DialogTemplateLayoutScale(font, points, WindowDpi(dialog)));
    return dialog;
}

HWND CreateDialogFittingWorkArea(HINSTANCE instance, int templateId, HWND owner, DLGPROC procedure,
                                 LPARAM parameter)
{
    std::size_t size = 0;
    DialogTemplateFont font;
    const BYTE* data = DialogTemplateData(instance, templateId, &size);
    if (!data || !ReadDialogTemplateFont(data, size, &font) || font.pointsAt == 0)
        return CreateDialogParamW(instance, MAKEINTRESOURCEW(templateId), owner, procedure, parameter);
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    // Without an owner this takes the primary monitor.
    if (!GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTOPRIMARY), &monitor))
        return CreateDialogParamW(instance, MAKEINTRESOURCEW(templateId), owner, procedure, parameter);
    const RECT& work = monitor.rcWork;
    const int points = FittingDialogPoints(font, WindowDpi(owner), [&work](SIZE outer) {
        return outer.cx <= work.right - work.left && outer.cy <= work.bottom - work.top;
    });
    return CreateDialogAtPoints(instance, templateId, font, points, font.style, owner, procedure, parameter);
}
