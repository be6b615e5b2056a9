#include "FittedDialogs.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include <commctrl.h>

#include "ResourceIds.h"
#include "ScreenScale.h"
#include "WindowPlacement.h"

namespace {

// The dialog's window properties: its picture scale, in 1/65536; its template's id; the point size
// and DPI its layout is at now; its owner (the window it was fitted for); the fonts a re-fit made
// for it (a DialogFonts).
const char kPictureScaleProperty[] = "CaelvexDialogPictureScale";
const double kPictureScaleUnit = 65536.0;
const char kTemplateProperty[] = "CaelvexDialogTemplate";
const char kPointsProperty[] = "CaelvexDialogPoints";
const char kDpiProperty[] = "CaelvexDialogDpi";
const char kOwnerProperty[] = "CaelvexDialogOwner";
const char kFontsProperty[] = "CaelvexDialogFonts";
const int kSmallestPoints = 6;

// The parts of an extended dialog template the fit reads and changes.
struct TemplateFont {
    std::size_t pointsAt = 0; // offset of the font's point size; 0: the template names no font
    int points = 0, weight = FW_NORMAL;
    BYTE italic = FALSE, charset = DEFAULT_CHARSET;
    const wchar_t* face = nullptr;
    DWORD style = 0, exStyle = 0;
    short x = 0, y = 0, cx = 0, cy = 0; // dialog units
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
    std::memcpy(&font->x, data + 18, 2);
    std::memcpy(&font->y, data + 20, 2);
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
    WORD weight;
    std::memcpy(&weight, data + at + 2, 2);
    font->weight = weight;
    font->italic = data[at + 4];
    font->charset = data[at + 5];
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

// The largest point size, from the template's down to kSmallestPoints, at which the dialog fits
// at `dpi`.
int FittingPoints(const TemplateFont& font, HWND owner, UINT dpi)
{
    ScreenBox workArea, menuBar;
    RoomOf(owner, &workArea, &menuBar);
    int points = font.points;
    for (; points > kSmallestPoints; --points) {
        const SIZE size = DialogSizeAt(font, points, dpi);
        if (FitsOffMenuBar(size.cx, size.cy, workArea, menuBar))
            break;
    }
    return points;
}

void SetNumberProperty(HWND window, const char* name, INT_PTR value)
{
    SetPropA(window, name, reinterpret_cast<HANDLE>(value));
}

INT_PTR NumberProperty(HWND window, const char* name)
{
    return reinterpret_cast<INT_PTR>(GetPropA(window, name));
}

// The dialog's template, as the dialog was made from it (before a smaller font was put in).
bool TemplateOf(HWND dialog, TemplateFont* font)
{
    const int templateId = static_cast<int>(NumberProperty(dialog, kTemplateProperty));
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(dialog, GWLP_HINSTANCE));
    HRSRC found = templateId ? FindResourceA(instance, MAKEINTRESOURCEA(templateId), reinterpret_cast<LPCSTR>(RT_DIALOG))
                             : nullptr;
    HGLOBAL loaded = found ? LoadResource(instance, found) : nullptr;
    const BYTE* data = loaded ? static_cast<const BYTE*>(LockResource(loaded)) : nullptr;
    return data && ReadTemplateFont(data, SizeofResource(instance, found), font) && font->pointsAt != 0;
}

// What the dialog's layout was made for: its template, owner, point size and DPI, and the picture
// scale that follows. The system's own re-scaling of dialogs is turned off: the program re-fits
// its dialogs itself when their DPI changes.
void RecordFit(HWND dialog, int templateId, HWND owner, const TemplateFont& font, int points)
{
    const UINT dpi = WindowDpi(dialog);
    SetNumberProperty(dialog, kTemplateProperty, templateId);
    SetNumberProperty(dialog, kOwnerProperty, reinterpret_cast<INT_PTR>(owner));
    SetNumberProperty(dialog, kPointsProperty, points);
    SetNumberProperty(dialog, kDpiProperty, static_cast<INT_PTR>(dpi));
    SetPictureScale(dialog, LayoutScale(font, points, dpi));
    using SetBehaviourProc = BOOL(WINAPI*)(HWND, int, int);
    static const SetBehaviourProc setBehaviour = reinterpret_cast<SetBehaviourProc>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleA("user32.dll"), "SetDialogDpiChangeBehavior")));
    if (setBehaviour)
        setBehaviour(dialog, 0x3, 0x3); // DDC_DISABLE_ALL
}

// The fonts a re-fit made for a dialog: its own and the scaled copies of its controls' other fonts.
struct DialogFonts {
    HFONT dialog = nullptr;
    std::vector<HFONT> others;
};

void DeleteFonts(DialogFonts* fonts)
{
    if (!fonts)
        return;
    if (fonts->dialog)
        DeleteObject(fonts->dialog);
    for (HFONT font : fonts->others)
        DeleteObject(font);
    delete fonts;
}

// The font the dialog's controls are written in now: the re-fit's, else the dialog's own.
HFONT DialogFontNow(HWND dialog)
{
    const DialogFonts* fonts = reinterpret_cast<const DialogFonts*>(GetPropA(dialog, kFontsProperty));
    return fonts && fonts->dialog ? fonts->dialog : reinterpret_cast<HFONT>(SendMessageA(dialog, WM_GETFONT, 0, 0));
}

// A copy of the font with its height scaled by to / from (kept in made, deleted with it).
HFONT ScaledFontCopy(HFONT font, int to, int from, DialogFonts* made)
{
    LOGFONTA shape = {};
    if (!GetObjectA(font, sizeof shape, &shape))
        return nullptr;
    shape.lfHeight = MulDiv(shape.lfHeight, to, from);
    shape.lfWidth = MulDiv(shape.lfWidth, to, from);
    HFONT copy = CreateFontIndirectA(&shape);
    if (copy)
        made->others.push_back(copy);
    return copy;
}

bool IsDialogWindow(HWND window)
{
    char name[16] = "";
    GetClassNameA(window, name, sizeof name);
    return std::strcmp(name, "#32770") == 0;
}

void RefitDialog(HWND dialog, UINT dpi, const RECT* suggested);

void RefitChildren(HWND parent, SIZE from, SIZE to, HFONT oldFont, UINT oldDpi, UINT dpi, DialogFonts* made);

// A control of a dialog re-fitted from base units `from` to `to` (pixels of 4 x 8 dialog units):
// its place in its parent and its size scaled alike; the dialog's font replaced by the new one, any
// other font by a copy scaled as the DPI; a dialog inside it re-fitted for its own template, the
// pages inside a tab control as its controls.
void RefitControl(HWND control, HWND parent, SIZE from, SIZE to, HFONT oldFont, UINT oldDpi, UINT dpi,
                  DialogFonts* made)
{
    RECT box;
    GetWindowRect(control, &box);
    char name[32] = "";
    GetClassNameA(control, name, sizeof name);
    if (lstrcmpiA(name, "ComboBox") == 0) {
        // Its height as made: the box with its list dropped down.
        RECT dropped = {};
        if (SendMessageA(control, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped)) &&
            dropped.bottom > box.bottom)
            box.bottom = dropped.bottom;
    }
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&box), 2);
    const int left = MulDiv(box.left, to.cx, from.cx), top = MulDiv(box.top, to.cy, from.cy);
    const int right = MulDiv(box.right, to.cx, from.cx), bottom = MulDiv(box.bottom, to.cy, from.cy);
    SetWindowPos(control, nullptr, left, top, right - left, bottom - top, SWP_NOZORDER | SWP_NOACTIVATE);
    if (IsDialogWindow(control) && NumberProperty(control, kTemplateProperty)) {
        RefitDialog(control, dpi, nullptr);
        return;
    }
    HFONT font = reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0));
    if (font) {
        HFONT replacement = font == oldFont ? made->dialog
                                            : ScaledFontCopy(font, static_cast<int>(dpi), static_cast<int>(oldDpi), made);
        if (replacement)
            SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(replacement), FALSE);
    }
    if (lstrcmpiA(name, WC_TABCONTROLA) == 0)
        RefitChildren(control, from, to, oldFont, oldDpi, dpi, made);
}

void RefitChildren(HWND parent, SIZE from, SIZE to, HFONT oldFont, UINT oldDpi, UINT dpi, DialogFonts* made)
{
    for (HWND control = GetWindow(parent, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT))
        RefitControl(control, parent, from, to, oldFont, oldDpi, dpi, made);
}

// The dialog laid out again for `dpi`: its font the template's at the scale (smaller where the
// dialog would not fit its owner's screen), its controls' places and fonts, its own size (at the
// suggested rectangle's top left) and its picture scale follow; what the controls hold (typed
// texts, choices, lists) stays.
void RefitDialog(HWND dialog, UINT dpi, const RECT* suggested)
{
    TemplateFont font;
    if (!TemplateOf(dialog, &font) || dpi == 0)
        return;
    // The window whose screen and menu bar the dialog is fitted to: its top owner (the main window)
    // where it has one, else the owner it was made for.
    const HWND topOwner = GetAncestor(dialog, GA_ROOTOWNER);
    const HWND owner = topOwner && topOwner != dialog ? topOwner : reinterpret_cast<HWND>(NumberProperty(dialog, kOwnerProperty));
    const int oldPoints = static_cast<int>(NumberProperty(dialog, kPointsProperty));
    const UINT oldDpi = static_cast<UINT>(NumberProperty(dialog, kDpiProperty));
    // A child dialog (not a pop-up, which some templates also mark WS_CHILD) is sized by its parent.
    const bool child = (GetWindowLongPtrA(dialog, GWL_STYLE) & (WS_CHILD | WS_POPUP)) == WS_CHILD;
    const int points = FittingPoints(font, owner, dpi);
    if (oldPoints <= 0 || oldDpi == 0 || (points == oldPoints && dpi == oldDpi)) {
        if (suggested && !child)
            SetWindowPos(dialog, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                         suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    const SIZE from = BaseUnitsAt(font, oldPoints, oldDpi), to = BaseUnitsAt(font, points, dpi);
    DialogFonts* made = new DialogFonts;
    made->dialog = CreateFontW(-MulDiv(points, static_cast<int>(dpi), 72), 0, 0, 0, font.weight, font.italic, FALSE,
                               FALSE, font.charset, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                               DEFAULT_PITCH, font.face);
    const HFONT oldFont = DialogFontNow(dialog);
    // Drawn once when laid out (WM_SETREDRAW's end shows a window: only for one that was shown).
    const bool shown = (GetWindowLongPtrA(dialog, GWL_STYLE) & WS_VISIBLE) != 0;
    if (shown)
        SendMessageA(dialog, WM_SETREDRAW, FALSE, 0);
    RefitChildren(dialog, from, to, oldFont, oldDpi, dpi, made);
    if (!child) {
        RECT client, frame;
        GetClientRect(dialog, &client);
        GetWindowRect(dialog, &frame);
        RECT box = {0, 0, MulDiv(client.right, to.cx, from.cx), MulDiv(client.bottom, to.cy, from.cy)};
        AdjustWindowRectEx(&box, static_cast<DWORD>(GetWindowLongPtrA(dialog, GWL_STYLE)), FALSE,
                           static_cast<DWORD>(GetWindowLongPtrA(dialog, GWL_EXSTYLE)));
        const POINT at = suggested ? POINT{suggested->left, suggested->top} : POINT{frame.left, frame.top};
        // On the work area and off the menu bar, as a dialog is placed when shown.
        ScreenBox workArea, menuBar;
        RoomOf(owner, &workArea, &menuBar);
        const ScreenBox placed = PlaceOnScreen({at.x, at.y, at.x + box.right - box.left, at.y + box.bottom - box.top},
                                               workArea, menuBar);
        SetWindowPos(dialog, nullptr, placed.left, placed.top, placed.right - placed.left, placed.bottom - placed.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    DeleteFonts(reinterpret_cast<DialogFonts*>(GetPropA(dialog, kFontsProperty)));
    SetPropA(dialog, kFontsProperty, made);
    SetNumberProperty(dialog, kPointsProperty, points);
    SetNumberProperty(dialog, kDpiProperty, static_cast<INT_PTR>(dpi));
    SetPictureScale(dialog, LayoutScale(font, points, dpi));
    if (shown)
        SendMessageA(dialog, WM_SETREDRAW, TRUE, 0);
    RedrawWindow(dialog, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

// The fit recorded; a pop-up made at the system's scale for an owner told of another (shown on a
// screen of its own scale) laid out again at the owner's.
void FinishFit(HWND dialog, int templateId, HWND owner, HWND parent, const TemplateFont& font, int points)
{
    RecordFit(dialog, templateId, owner, font, points);
    const UINT ownerDpi = WindowDpi(owner);
    if (!parent && owner && ownerDpi != WindowDpi(dialog)) {
        NoteWindowDpi(dialog, ownerDpi);
        RefitDialog(dialog, ownerDpi, nullptr);
    }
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
    const int points = read && font.pointsAt != 0 ? FittingPoints(font, owner, WindowDpi(owner)) : font.points;
    if (!read || (points == font.points && !parent)) {
        HWND dialog = CreateDialogParamA(instance, MAKEINTRESOURCEA(templateId), owner, procedure, parameter);
        if (dialog && read && font.pointsAt != 0)
            FinishFit(dialog, templateId, owner, parent, font, points);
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
        FinishFit(dialog, templateId, owner, parent, font, points);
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
    const double scale = DialogPictureScale(dialog);
    const int scaledWidth = static_cast<int>(width * scale + 0.5), scaledHeight = static_cast<int>(height * scale + 0.5);
    // Drawn straight from the bits of the resource LoadPictureSource would load (the same pixels,
    // without the whole source made as a GDI bitmap and copied); a resource that cannot be drawn
    // so, or one LoadPictureSource would load stretched to width x height, goes the long way.
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(dialog, GWLP_HINSTANCE));
    const int larger = DOUBLE_SIZE_BITMAP_OFFSET + bitmapId;
    const int sourceId = scale > 1.0 && BitmapResourceSize(instance, larger).cx > 0 ? larger : bitmapId;
    const SIZE stored = BitmapResourceSize(instance, sourceId);
    if (sourceId == larger || (stored.cx == width && stored.cy == height))
        if (HBITMAP drawn = DrawBitmapResourceAtSize(instance, sourceId, scaledWidth, scaledHeight))
            return drawn;
    HBITMAP source = LoadPictureSource(dialog, bitmapId, width, height);
    BITMAP size = {};
    if (!source || !GetObjectA(source, sizeof size, &size) || (size.bmWidth == scaledWidth && size.bmHeight == scaledHeight))
        return source;
    HBITMAP scaled = CopyBitmapToSize(source, scaledWidth, scaledHeight);
    DeleteObject(source);
    return scaled;
}

void FollowDialogDpiChange(HWND dialog, WPARAM newDpi, LPARAM suggested)
{
    const UINT dpi = LOWORD(newDpi);
    NoteWindowDpi(dialog, dpi);
    if (NumberProperty(dialog, kTemplateProperty))
        RefitDialog(dialog, dpi, reinterpret_cast<const RECT*>(suggested));
    else
        FollowDpiChange(dialog, suggested);
}

void ForgetDialogFit(HWND dialog)
{
    DeleteFonts(reinterpret_cast<DialogFonts*>(RemovePropA(dialog, kFontsProperty)));
    for (const char* name : {kPictureScaleProperty, kTemplateProperty, kPointsProperty, kDpiProperty, kOwnerProperty})
        RemovePropA(dialog, name);
}

void PlaceAsMade(HWND dialog)
{
    TemplateFont font;
    const HWND owner = GetWindow(dialog, GW_OWNER);
    const int points = static_cast<int>(NumberProperty(dialog, kPointsProperty));
    const UINT dpi = static_cast<UINT>(NumberProperty(dialog, kDpiProperty));
    if (!owner || points <= 0 || dpi == 0 || !TemplateOf(dialog, &font) || (font.style & (WS_CHILD | DS_CENTER)))
        return;
    // The template places the dialog's client area; its frame and caption lie above and left of it.
    RECT frame = {0, 0, 0, 0};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrA(dialog, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrA(dialog, GWL_EXSTYLE)));
    const SIZE base = BaseUnitsAt(font, points, dpi);
    POINT at = {MulDiv(font.x, base.cx, 4), MulDiv(font.y, base.cy, 8)};
    ClientToScreen(owner, &at);
    at.x += frame.left;
    at.y += frame.top;
    SetWindowPos(dialog, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

double DialogPictureScale(HWND dialog)
{
    const INT_PTR scale = reinterpret_cast<INT_PTR>(GetPropA(dialog, kPictureScaleProperty));
    return scale > 0 ? scale / kPictureScaleUnit : PictureScale(WindowDpi(dialog));
}
