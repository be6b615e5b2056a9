#include "FittedDialogs.h"

#include <algorithm>
#include <cwchar>
#include <vector>

#include <commctrl.h>

#include "DialogFit.h"
#include "ResourceIds.h"
#include "ScreenScale.h"
#include "WindowPlacement.h"

namespace {

// The dialog's window properties (besides its layout scale, RecordDialogLayoutScale's): its
// template's id; the point size and DPI its layout is at now; its owner (the window it was fitted
// for); the fonts a re-fit made for it (a DialogFonts).
const wchar_t kTemplateProperty[] = L"CaelvexDialogTemplate";
const wchar_t kPointsProperty[] = L"CaelvexDialogPoints";
const wchar_t kDpiProperty[] = L"CaelvexDialogDpi";
const wchar_t kOwnerProperty[] = L"CaelvexDialogOwner";
const wchar_t kFontsProperty[] = L"CaelvexDialogFonts";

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
    GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTOPRIMARY), &monitor);
    *workArea = BoxOf(monitor.rcWork);
    MENUBARINFO bar = {};
    bar.cbSize = sizeof bar;
    if (owner && IsWindowVisible(owner) && !IsIconic(owner) && GetMenuBarInfo(owner, OBJID_MENU, 0, &bar))
        *menuBar = BoxOf(bar.rcBar);
}

// The largest point size, from the template's down to kSmallestDialogPoints, at which the dialog
// fits at `dpi` on the work area of the owner's screen off its menu bar.
int FittingPoints(const DialogTemplateFont& font, HWND owner, UINT dpi)
{
    ScreenBox workArea, menuBar;
    RoomOf(owner, &workArea, &menuBar);
    return FittingDialogPoints(font, dpi, [&](SIZE size) { return FitsOffMenuBar(size.cx, size.cy, workArea, menuBar); });
}

void SetNumberProperty(HWND window, const wchar_t* name, INT_PTR value)
{
    SetPropW(window, name, reinterpret_cast<HANDLE>(value));
}

INT_PTR NumberProperty(HWND window, const wchar_t* name)
{
    return reinterpret_cast<INT_PTR>(GetPropW(window, name));
}

// The dialog's template, as the dialog was made from it (before a smaller font was put in).
bool TemplateOf(HWND dialog, DialogTemplateFont* font)
{
    const int templateId = static_cast<int>(NumberProperty(dialog, kTemplateProperty));
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(dialog, GWLP_HINSTANCE));
    std::size_t size = 0;
    const BYTE* data = templateId ? DialogTemplateData(instance, templateId, &size) : nullptr;
    return data && ReadDialogTemplateFont(data, size, font) && font->pointsAt != 0;
}

// What the dialog's layout was made for: its template, owner, point size and DPI, and the picture
// scale that follows. The system's own re-scaling of dialogs is turned off: the program re-fits
// its dialogs itself when their DPI changes.
void RecordFit(HWND dialog, int templateId, HWND owner, const DialogTemplateFont& font, int points)
{
    const UINT dpi = WindowDpi(dialog);
    SetNumberProperty(dialog, kTemplateProperty, templateId);
    SetNumberProperty(dialog, kOwnerProperty, reinterpret_cast<INT_PTR>(owner));
    SetNumberProperty(dialog, kPointsProperty, points);
    SetNumberProperty(dialog, kDpiProperty, static_cast<INT_PTR>(dpi));
    RecordDialogLayoutScale(dialog, DialogTemplateLayoutScale(font, points, dpi));
    using SetBehaviourProc = BOOL(WINAPI*)(HWND, int, int);
    static const SetBehaviourProc setBehaviour = reinterpret_cast<SetBehaviourProc>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "SetDialogDpiChangeBehavior")));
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
    const DialogFonts* fonts = reinterpret_cast<const DialogFonts*>(GetPropW(dialog, kFontsProperty));
    return fonts && fonts->dialog ? fonts->dialog : reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0));
}

// A copy of the font with its height scaled by to / from (kept in made, deleted with it).
HFONT ScaledFontCopy(HFONT font, int to, int from, DialogFonts* made)
{
    LOGFONTW shape = {};
    if (!GetObjectW(font, sizeof shape, &shape))
        return nullptr;
    shape.lfHeight = MulDiv(shape.lfHeight, to, from);
    shape.lfWidth = MulDiv(shape.lfWidth, to, from);
    HFONT copy = CreateFontIndirectW(&shape);
    if (copy)
        made->others.push_back(copy);
    return copy;
}

bool IsDialogWindow(HWND window)
{
    wchar_t name[16] = L"";
    GetClassNameW(window, name, 16);
    return std::wcscmp(name, L"#32770") == 0;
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
    wchar_t name[32] = L"";
    GetClassNameW(control, name, 32);
    if (lstrcmpiW(name, L"ComboBox") == 0) {
        // Its height as made: the box with its list dropped down.
        RECT dropped = {};
        if (SendMessageW(control, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped)) &&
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
    HFONT font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    if (font) {
        HFONT replacement = font == oldFont ? made->dialog
                                            : ScaledFontCopy(font, static_cast<int>(dpi), static_cast<int>(oldDpi), made);
        if (replacement)
            SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(replacement), FALSE);
    }
    if (lstrcmpiW(name, WC_TABCONTROLW) == 0)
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
    DialogTemplateFont font;
    if (!TemplateOf(dialog, &font) || dpi == 0)
        return;
    // The window whose screen and menu bar the dialog is fitted to: its top owner (the main window)
    // where it has one, else the owner it was made for.
    const HWND topOwner = GetAncestor(dialog, GA_ROOTOWNER);
    const HWND owner = topOwner && topOwner != dialog ? topOwner : reinterpret_cast<HWND>(NumberProperty(dialog, kOwnerProperty));
    const int oldPoints = static_cast<int>(NumberProperty(dialog, kPointsProperty));
    const UINT oldDpi = static_cast<UINT>(NumberProperty(dialog, kDpiProperty));
    // A child dialog (not a pop-up, which some templates also mark WS_CHILD) is sized by its parent.
    const bool child = (GetWindowLongPtrW(dialog, GWL_STYLE) & (WS_CHILD | WS_POPUP)) == WS_CHILD;
    const int points = FittingPoints(font, owner, dpi);
    if (oldPoints <= 0 || oldDpi == 0 || (points == oldPoints && dpi == oldDpi)) {
        if (suggested && !child)
            SetWindowPos(dialog, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                         suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    const SIZE from = DialogTemplateBaseUnits(font, oldPoints, oldDpi), to = DialogTemplateBaseUnits(font, points, dpi);
    DialogFonts* made = new DialogFonts;
    made->dialog = CreateFontW(-MulDiv(points, static_cast<int>(dpi), 72), 0, 0, 0, font.weight, font.italic, FALSE,
                               FALSE, font.charset, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                               DEFAULT_PITCH, font.face);
    const HFONT oldFont = DialogFontNow(dialog);
    // Drawn once when laid out (WM_SETREDRAW's end shows a window: only for one that was shown).
    const bool shown = (GetWindowLongPtrW(dialog, GWL_STYLE) & WS_VISIBLE) != 0;
    if (shown)
        SendMessageW(dialog, WM_SETREDRAW, FALSE, 0);
    RefitChildren(dialog, from, to, oldFont, oldDpi, dpi, made);
    if (!child) {
        RECT client, frame;
        GetClientRect(dialog, &client);
        GetWindowRect(dialog, &frame);
        RECT box = {0, 0, MulDiv(client.right, to.cx, from.cx), MulDiv(client.bottom, to.cy, from.cy)};
        AdjustWindowRectEx(&box, static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_STYLE)), FALSE,
                           static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_EXSTYLE)));
        const POINT at = suggested ? POINT{suggested->left, suggested->top} : POINT{frame.left, frame.top};
        // On the work area and off the menu bar, as a dialog is placed when shown.
        ScreenBox workArea, menuBar;
        RoomOf(owner, &workArea, &menuBar);
        const ScreenBox placed = PlaceOnScreen({at.x, at.y, at.x + box.right - box.left, at.y + box.bottom - box.top},
                                               workArea, menuBar);
        SetWindowPos(dialog, nullptr, placed.left, placed.top, placed.right - placed.left, placed.bottom - placed.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    DeleteFonts(reinterpret_cast<DialogFonts*>(GetPropW(dialog, kFontsProperty)));
    SetPropW(dialog, kFontsProperty, made);
    SetNumberProperty(dialog, kPointsProperty, points);
    SetNumberProperty(dialog, kDpiProperty, static_cast<INT_PTR>(dpi));
    RecordDialogLayoutScale(dialog, DialogTemplateLayoutScale(font, points, dpi));
    if (shown)
        SendMessageW(dialog, WM_SETREDRAW, TRUE, 0);
    RedrawWindow(dialog, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

// The fit recorded; a pop-up made at the system's scale for an owner told of another (shown on a
// screen of its own scale) laid out again at the owner's.
void FinishFit(HWND dialog, int templateId, HWND owner, HWND parent, const DialogTemplateFont& font, int points)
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
    std::size_t size = 0;
    const BYTE* data = DialogTemplateData(instance, templateId, &size);
    DialogTemplateFont font;
    const bool read = data && ReadDialogTemplateFont(data, size, &font);
    if (!read)
        return CreateDialogParamW(instance, MAKEINTRESOURCEW(templateId), owner, procedure, parameter);
    const int points = font.pointsAt != 0 ? FittingPoints(font, owner, WindowDpi(owner)) : font.points;
    const DWORD style = parent ? (font.style & ~static_cast<DWORD>(WS_POPUP | WS_CAPTION)) | WS_CHILD | DS_CONTROL
                               : font.style;
    HWND dialog = CreateDialogAtPoints(instance, templateId, font, points, style, parent ? parent : owner, procedure,
                                       parameter);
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
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(dialog, GWLP_HINSTANCE));
    if (DialogPictureScale(dialog) > 1.0) {
        HBITMAP larger = static_cast<HBITMAP>(LoadImageW(instance, MAKEINTRESOURCEW(DOUBLE_SIZE_BITMAP_OFFSET + bitmapId),
                                                         IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
        if (larger)
            return larger;
    }
    return static_cast<HBITMAP>(
        LoadImageW(instance, MAKEINTRESOURCEW(bitmapId), IMAGE_BITMAP, width, height, LR_DEFAULTCOLOR));
}

HBITMAP LoadDialogPicture(HWND dialog, int bitmapId, int width, int height)
{
    const double scale = DialogPictureScale(dialog);
    const int scaledWidth = static_cast<int>(width * scale + 0.5), scaledHeight = static_cast<int>(height * scale + 0.5);
    // Drawn straight from the bits of the resource LoadPictureSource would load (the same pixels,
    // without the whole source made as a GDI bitmap and copied); a resource that cannot be drawn
    // so, or one LoadPictureSource would load stretched to width x height, goes the long way.
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(dialog, GWLP_HINSTANCE));
    const int larger = DOUBLE_SIZE_BITMAP_OFFSET + bitmapId;
    const int sourceId = scale > 1.0 && BitmapResourceSize(instance, larger).cx > 0 ? larger : bitmapId;
    const SIZE stored = BitmapResourceSize(instance, sourceId);
    if (sourceId == larger || (stored.cx == width && stored.cy == height))
        if (HBITMAP drawn = DrawBitmapResourceAtSize(instance, sourceId, scaledWidth, scaledHeight))
            return drawn;
    HBITMAP source = LoadPictureSource(dialog, bitmapId, width, height);
    BITMAP size = {};
    if (!source || !GetObjectW(source, sizeof size, &size) || (size.bmWidth == scaledWidth && size.bmHeight == scaledHeight))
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
    DeleteFonts(reinterpret_cast<DialogFonts*>(RemovePropW(dialog, kFontsProperty)));
    ForgetDialogLayoutScale(dialog);
    for (const wchar_t* name : {kTemplateProperty, kPointsProperty, kDpiProperty, kOwnerProperty})
        RemovePropW(dialog, name);
}

void PlaceAsMade(HWND dialog)
{
    DialogTemplateFont font;
    const HWND owner = GetWindow(dialog, GW_OWNER);
    const int points = static_cast<int>(NumberProperty(dialog, kPointsProperty));
    const UINT dpi = static_cast<UINT>(NumberProperty(dialog, kDpiProperty));
    if (!owner || points <= 0 || dpi == 0 || !TemplateOf(dialog, &font) || (font.style & (WS_CHILD | DS_CENTER)))
        return;
    // The template places the dialog's client area; its frame and caption lie above and left of it.
    RECT frame = {0, 0, 0, 0};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_EXSTYLE)));
    const SIZE base = DialogTemplateBaseUnits(font, points, dpi);
    POINT at = {MulDiv(font.x, base.cx, 4), MulDiv(font.y, base.cy, 8)};
    ClientToScreen(owner, &at);
    at.x += frame.left;
    at.y += frame.top;
    SetWindowPos(dialog, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

double DialogPictureScale(HWND dialog)
{
    const double scale = RecordedDialogLayoutScale(dialog);
    return scale > 0 ? scale : PictureScale(WindowDpi(dialog));
}
