/*
 * Keeps one off-screen bitmap per view so that a window can be repainted without drawing its
 * picture again. KeepViewPicture and KeepViewPictureInPixels both end in KeepPictureOfArea, which
 * frees the old bitmap, renders the new one and records the area, scale and subject in the shared
 * pictures array. PaintViewPicture later copies that bitmap to the window. A caller can ask
 * KeepsViewPictureOf first and skip the rendering when it answers true.
 */
#include "ViewPictures.h"

#include "FittedDialogs.h"
#include "ScreenScale.h"

namespace {

// A null bitmap means that no picture is kept, whatever area and scale still say.
struct KeptPicture {
    HBITMAP bitmap = nullptr;
    RECT area = {0, 0, 0, 0};  // client-area rectangle the picture covers, in the dialog's pixels
    double scale = 0.0;        // the picture scale it was drawn at
    PictureSubject subject;    // what it shows
    int rendered = 0;          // pictures rendered for the view
};

KeptPicture pictures[kViewCount];

// A subject marked none equals nothing, not even another none, so a picture kept without a subject
// is never reused.
bool SameSubject(const PictureSubject& a, const PictureSubject& b)
{
    return !a.none && !b.none && a.year == b.year && a.month == b.month && a.day == b.day;
}

RECT ScaledArea(const RECT& area, double scale)
{
    // Adding 0.5 before the cast rounds to the nearest pixel: at scale 1.25 an edge at 102 gives
    // 127.5 + 0.5 = 128.
    const auto scaled = [scale](LONG pixels) { return static_cast<LONG>(pixels * scale + 0.5); };
    return RECT{scaled(area.left), scaled(area.top), scaled(area.right), scaled(area.bottom)};
}

KeptPicture* PictureOf(View view)
{
    const int index = static_cast<int>(view);
    return index >= 0 && index < kViewCount ? &pictures[index] : nullptr;
}

void ShowKeptPicture(HDC dc, const KeptPicture& picture)
{
    if (!picture.bitmap)
        return;
    HDC memory = CreateCompatibleDC(dc);
    if (!memory)
        return;
    HGDIOBJ old = SelectObject(memory, picture.bitmap);
    BitBlt(dc, picture.area.left, picture.area.top, picture.area.right - picture.area.left,
           picture.area.bottom - picture.area.top, memory, 0, 0, SRCCOPY);
    SelectObject(memory, old);
    DeleteDC(memory);
}

} // namespace

void FreeViewPicture(View view)
{
    KeptPicture* picture = PictureOf(view);
    if (!picture)
        return;
    if (picture->bitmap)
        DeleteObject(picture->bitmap);
    picture->bitmap = nullptr;
    picture->subject = PictureSubject();
}

namespace {

// Renders into a new bitmap of the area (client pixels), filled first with the dialog background,
// drawing at the scale (1: in client pixels), and keeps it as the view's picture.
void KeepPictureOfArea(View view, HWND dialog, const RECT& pixelArea, double scale, PictureRenderer render,
                       const void* data, const PictureSubject& subject)
{
    KeptPicture* picture = PictureOf(view);
    if (!picture)
        return;
    // The old picture goes before the steps that can fail, so a failure leaves the view with none
    // rather than an outdated one.
    FreeViewPicture(view);
    picture->area = pixelArea;
    picture->scale = scale;
    ++picture->rendered;
    HDC screen = GetDC(dialog);
    if (!screen)
        return;
    const int width = picture->area.right - picture->area.left;
    const int height = picture->area.bottom - picture->area.top;
    HDC memory = CreateCompatibleDC(screen);
    // Made from the window's context, since a new memory context holds a monochrome bitmap and
    // would give a monochrome result.
    HBITMAP bitmap = memory && width > 0 && height > 0 ? CreateCompatibleBitmap(screen, width, height) : nullptr;
    if (memory && bitmap) {
        HGDIOBJ old = SelectObject(memory, bitmap);
        const RECT whole = {0, 0, width, height};
        FillRect(memory, &whole, GetSysColorBrush(COLOR_BTNFACE));
        // Moves the area's top left corner to the bitmap's origin: with area.left 40, client x 40
        // lands in column 0. The fill above uses bitmap coordinates, so it has to come first.
        SetViewportOrgEx(memory, -picture->area.left, -picture->area.top, nullptr);
        const ScaledDrawing drawing = BeginScaledDrawing(memory, scale);
        render(memory, data);
        EndScaledDrawing(drawing);
        SelectObject(memory, old);
        picture->bitmap = bitmap;
        picture->subject = subject;
    } else if (bitmap) {
        DeleteObject(bitmap);
    }
    if (memory)
        DeleteDC(memory);
    ReleaseDC(dialog, screen);
}

} // namespace

PictureSubject PictureSubjectOfDate(int year, int month, int day)
{
    PictureSubject subject;
    subject.year = year;
    subject.month = month;
    subject.day = day;
    subject.none = false;
    return subject;
}

void KeepViewPicture(View view, HWND dialog, const RECT& area, PictureRenderer render, const void* data,
                     const PictureSubject& subject)
{
    const double scale = DialogPictureScale(dialog);
    KeepPictureOfArea(view, dialog, ScaledArea(area, scale), scale, render, data, subject);
}

void KeepViewPictureInPixels(View view, HWND dialog, const RECT& pixelArea, PictureRenderer render, const void* data)
{
    KeepPictureOfArea(view, dialog, pixelArea, 1.0, render, data, PictureSubject());
}

bool KeepsViewPictureOf(View view, HWND dialog, const RECT& area, const PictureSubject& subject)
{
    const KeptPicture* picture = PictureOf(view);
    if (!picture || !picture->bitmap || !SameSubject(picture->subject, subject))
        return false;
    const double scale = DialogPictureScale(dialog);
    const RECT pixelArea = ScaledArea(area, scale);
    return picture->scale == scale && EqualRect(&picture->area, &pixelArea);
}

int ViewPicturesRendered(View view)
{
    const KeptPicture* picture = PictureOf(view);
    return picture ? picture->rendered : 0;
}

bool HasViewPicture(View view)
{
    const KeptPicture* picture = PictureOf(view);
    return picture && picture->bitmap;
}

void PaintViewPicture(View view, HWND dialog)
{
    PAINTSTRUCT paint;
    // BeginPaint runs even when the view keeps no picture, because it validates the update region;
    // without that Windows would keep sending WM_PAINT.
    HDC dc = BeginPaint(dialog, &paint);
    const KeptPicture* picture = PictureOf(view);
    if (dc && picture)
        ShowKeptPicture(dc, *picture);
    EndPaint(dialog, &paint);
}

ViewPictureSeen KeptViewPicture(View view)
{
    const KeptPicture* picture = PictureOf(view);
    if (!picture)
        return {nullptr, {0, 0, 0, 0}};
    // The bitmap stays owned here: the next picture kept for the view, or FreeViewPicture, deletes
    // it.
    return {picture->bitmap, picture->area};
}
