/*
 * Turns a window's DPI into the scales, sizes and bitmaps its contents are drawn at. WindowDpi
 * supplies the DPI, which callers pass to ScaledPixels, PictureScale or FitPictureWindow.
 * DialogLayoutScale works from a dialog's font instead, unless a scale was recorded for it. The
 * told DPI and the recorded scale live as properties on the windows themselves, so they are shared
 * by window handle and not through globals. Vector drawing runs between BeginScaledDrawing and
 * EndScaledDrawing, in that order, on one DC. Bitmaps are resized either by GDI's halftone stretch
 * or by the averaging in ShrinkBitmapToSize, and resources are drawn from their stored bits, with
 * run-length coding expanded first.
 */
#include "ScreenScale.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

const wchar_t kToldDpiProperty[] = L"ScreenScaleToldDpi";

// A dialog's layout scale, in 1/65536.
const wchar_t kLayoutScaleProperty[] = L"DialogLayoutScale";
const double kLayoutScaleUnit = 65536.0;

}  // namespace

// WindowDpi looks the property up on the root window, so a DPI noted on a child is not found
// there. A DPI of 0 is ignored, because 0 reads back the same as no property.
void NoteWindowDpi(HWND window, UINT dpi)
{
    if (window && dpi > 0)
        SetPropW(window, kToldDpiProperty, reinterpret_cast<HANDLE>(static_cast<INT_PTR>(dpi)));
}

UINT WindowDpi(HWND window)
{
    // A child answers with its top-level window's told DPI, so controls and nested dialogs agree
    // with the frame they are in.
    HWND root = window ? GetAncestor(window, GA_ROOT) : nullptr;
    const INT_PTR told = root ? reinterpret_cast<INT_PTR>(GetPropW(root, kToldDpiProperty)) : 0;
    if (told > 0)
        return static_cast<UINT>(told);
    using GetDpiForWindowProc = UINT(WINAPI*)(HWND);
    // Looked up by name at run time, so the program still starts on a system whose user32.dll
    // lacks the function. The static keeps the result, null included, for later calls.
    static const GetDpiForWindowProc getDpiForWindow = reinterpret_cast<GetDpiForWindowProc>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    if (window && getDpiForWindow) {
        const UINT dpi = getDpiForWindow(window);
        if (dpi > 0)
            return dpi;
    }
    // The last resort, also taken for a null window: the DC of the whole screen, which must be
    // released again.
    HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSX) : 0;
    if (screen)
        ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : kBaseDpi;
}

// MulDiv multiplies in 64 bits before it divides, so the product cannot overflow, and it rounds:
// 15 at 120 DPI is 18.75, so 19.
int ScaledPixels(int pixels96, UINT dpi)
{
    return MulDiv(pixels96, static_cast<int>(dpi), static_cast<int>(kBaseDpi));
}

double PictureScale(UINT dpi)
{
    return dpi > 0 ? static_cast<double>(dpi) / kBaseDpi : 1.0;
}

// The smallest of three scales wins. A 1000x700 picture at 144 DPI with a 20x40 frame in a
// 1280x720 work area has room for 1260x680. The candidates are 1.5, 1.26 and 0.971, so the picture
// becomes 971x680 and the window 991x720.
PictureWindowFit FitPictureWindow(SIZE picture96, UINT dpi, SIZE frame, const RECT& work)
{
    PictureWindowFit fit;
    // An empty picture would divide by zero below; it gets the defaults, scale 1 and zero sizes,
    // without the frame.
    if (picture96.cx <= 0 || picture96.cy <= 0)
        return fit;
    // A frame larger than the work area leaves no room, not negative room, so the scale stops at
    // 0.
    const double roomX = std::max<LONG>(work.right - work.left - frame.cx, 0);
    const double roomY = std::max<LONG>(work.bottom - work.top - frame.cy, 0);
    fit.scale = std::min({PictureScale(dpi), roomX / picture96.cx, roomY / picture96.cy});
    // Rounded to the nearest pixel as ScaledPixels rounds, never past the room.
    const auto scaled = [&](LONG pixels96, double room) {
        return static_cast<LONG>(std::min(std::floor(pixels96 * fit.scale + 0.5), room));
    };
    fit.picture = {scaled(picture96.cx, roomX), scaled(picture96.cy, roomY)};
    fit.window = {fit.picture.cx + frame.cx, fit.picture.cy + frame.cy};
    return fit;
}

namespace {

// The pixels of 4 horizontal and 8 vertical dialog units with the face at `points` at `dpi`: the
// average width of the letters and the line height, as the dialog manager takes them.
SIZE BaseUnitsOf(const LOGFONTW& face, int points, UINT dpi)
{
    LOGFONTW sized = face;
    // A negative height asks GDI for the character height without internal leading, which is how
    // point sizes are meant: 8 points are -11 at 96 DPI and -16 at 144.
    sized.lfHeight = -MulDiv(points, static_cast<int>(dpi), 72);
    // Width 0 lets GDI choose the width that suits the new height; the width in the given face
    // belongs to its old size.
    sized.lfWidth = 0;
    HFONT font = CreateFontIndirectW(&sized);
    HDC screen = GetDC(nullptr);
    HGDIOBJ old = SelectObject(screen, font);
    TEXTMETRICW metrics = {};
    GetTextMetricsW(screen, &metrics);
    SIZE letters = {};
    GetTextExtentPoint32W(screen, L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52, &letters);
    SelectObject(screen, old);
    ReleaseDC(nullptr, screen);
    DeleteObject(font);
    // Over 52 letters, cx / 26 is twice the average width, and adding 1 before halving rounds it
    // to the nearest pixel: 338 pixels give 13, then 7.
    return {(letters.cx / 26 + 1) / 2, metrics.tmHeight};
}

} // namespace

// The 0.5 rounds to the nearest unit before the cast truncates. A scale that rounds to 0 reads
// back as none recorded.
void RecordDialogLayoutScale(HWND dialog, double scale)
{
    SetPropW(dialog, kLayoutScaleProperty,
             reinterpret_cast<HANDLE>(static_cast<INT_PTR>(scale * kLayoutScaleUnit + 0.5)));
}

double RecordedDialogLayoutScale(HWND dialog)
{
    const INT_PTR scale = dialog ? reinterpret_cast<INT_PTR>(GetPropW(dialog, kLayoutScaleProperty)) : 0;
    return scale > 0 ? scale / kLayoutScaleUnit : 0.0;
}

void ForgetDialogLayoutScale(HWND dialog)
{
    RemovePropW(dialog, kLayoutScaleProperty);
}

double DialogLayoutScale(HWND dialog)
{
    // Asked before the 96 DPI shortcut, since a dialog made with a smaller font has a scale below
    // 1 even at 96 DPI.
    if (const double fitted = RecordedDialogLayoutScale(dialog))
        return fitted;
    const UINT dpi = WindowDpi(dialog);
    if (dpi == kBaseDpi)
        return 1.0;
    LOGFONTW face = {};
    HFONT font = reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0));
    // No font handle means the dialog uses the system font, and a height of 0 means a default
    // size; neither gives a point size to compare.
    if (!font || !GetObjectW(font, sizeof face, &face) || face.lfHeight == 0)
        return PictureScale(dpi);
    // The pixel height is turned back into points at the current DPI, so the same point size can
    // be measured at both: 16 pixels at 144 DPI are 8 points. The sign is dropped, as BaseUnitsOf
    // sets its own.
    const int points = MulDiv(face.lfHeight < 0 ? -face.lfHeight : face.lfHeight, 72, static_cast<int>(dpi));
    const SIZE at96 = BaseUnitsOf(face, points, kBaseDpi), now = BaseUnitsOf(face, points, dpi);
    if (at96.cx <= 0 || at96.cy <= 0 || now.cx <= 0 || now.cy <= 0)
        return PictureScale(dpi);
    // Base units growing from 6x13 to 10x20 give 1.67 across and 1.54 down. The answer is 1.54, so
    // a picture at this scale outgrows its place in neither direction.
    return std::min(static_cast<double>(now.cx) / at96.cx, static_cast<double>(now.cy) / at96.cy);
}

// The result holds the DC's earlier state and must reach EndScaledDrawing once drawing is done.
// Where nothing was changed, transformed stays false and the end does nothing.
ScaledDrawing BeginScaledDrawing(HDC dc, double scale)
{
    ScaledDrawing drawing;
    drawing.dc = dc;
    if (!dc || scale == 1.0)
        return drawing;
    // World transforms work only in the advanced graphics mode, so it is set before the transform
    // is read or changed.
    drawing.oldMode = SetGraphicsMode(dc, GM_ADVANCED);
    if (drawing.oldMode == 0)
        return drawing;
    GetWorldTransform(dc, &drawing.oldTransform);
    // Multiplied from the left, the scale applies to drawing coordinates first and the DC's
    // earlier world transform after it. With an earlier shift of 10 and a scale of 1.5, x = 20
    // lands at 30 + 10 = 40.
    const XFORM scaled = {static_cast<FLOAT>(scale), 0, 0, static_cast<FLOAT>(scale), 0, 0};
    // Scaled after what the DC already had (a viewport origin set by the caller stays in device pixels).
    drawing.transformed = ModifyWorldTransform(dc, &scaled, MWT_LEFTMULTIPLY) != 0;
    if (!drawing.transformed) {
        SetGraphicsMode(dc, drawing.oldMode);
        return drawing;
    }
    // Setting HALFTONE misaligns the brush unless the brush origin is set after it, hence this
    // order; both old values are kept for the end.
    drawing.oldStretchMode = SetStretchBltMode(dc, HALFTONE);
    SetBrushOrgEx(dc, 0, 0, &drawing.oldBrushOrigin);
    return drawing;
}

void EndScaledDrawing(const ScaledDrawing& drawing)
{
    if (!drawing.transformed)
        return;
    SetBrushOrgEx(drawing.dc, drawing.oldBrushOrigin.x, drawing.oldBrushOrigin.y, nullptr);
    if (drawing.oldStretchMode)
        SetStretchBltMode(drawing.dc, drawing.oldStretchMode);
    // The old transform goes back before the old mode: a DC refuses to return to the compatible
    // mode while its world transform is not the identity.
    SetWorldTransform(drawing.dc, &drawing.oldTransform);
    SetGraphicsMode(drawing.dc, drawing.oldMode);
}

HBITMAP CopyBitmapToSize(HBITMAP bitmap, int width, int height)
{
    BITMAP size = {};
    if (!bitmap || !GetObjectW(bitmap, sizeof size, &size) || width <= 0 || height <= 0)
        return nullptr;
    // Zero sizes in CopyImage keep the bitmap's own size, so the pixels are copied without a
    // stretch.
    if (width == size.bmWidth && height == size.bmHeight)
        return static_cast<HBITMAP>(CopyImage(bitmap, IMAGE_BITMAP, 0, 0, 0));
    HDC screen = GetDC(nullptr);
    HDC source = CreateCompatibleDC(screen), target = CreateCompatibleDC(screen);
    HBITMAP copy = CreateCompatibleBitmap(screen, width, height);
    if (source && target && copy) {
        HGDIOBJ oldSource = SelectObject(source, bitmap), oldTarget = SelectObject(target, copy);
        SetStretchBltMode(target, HALFTONE);
        SetBrushOrgEx(target, 0, 0, nullptr);
        StretchBlt(target, 0, 0, width, height, source, 0, 0, size.bmWidth, size.bmHeight, SRCCOPY);
        // Both bitmaps are taken out of their DCs before these are deleted, so the caller can
        // select or delete them freely.
        SelectObject(target, oldTarget);
        SelectObject(source, oldSource);
    }
    if (target)
        DeleteDC(target);
    if (source)
        DeleteDC(source);
    ReleaseDC(nullptr, screen);
    return copy;
}

std::vector<DWORD> ExpandRle8Bitmap(const BYTE* coded, std::size_t size, int width, int height, const RGBQUAD* colours,
                                    std::size_t colourCount)
{
    if (!coded || !colours || width <= 0 || height <= 0)
        return {};
    // Entries past the given colours stay 0 but are never used, because indices from colourCount
    // up are refused below.
    std::vector<DWORD> table(256, 0);
    for (std::size_t k = 0; k < colourCount && k < table.size(); ++k)
        table[k] = (static_cast<DWORD>(colours[k].rgbRed) << 16) | (static_cast<DWORD>(colours[k].rgbGreen) << 8) |
                   colours[k].rgbBlue;
    std::vector<DWORD> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    int x = 0, y = 0;
    // Codes are read in pairs of bytes. For a width of 5, the bytes 2 7 colour two pixels with
    // index 7, then 0 3 1 2 3 0 copies indices 1, 2, 3 and skips a pad byte, leaving x at 5; 0 1
    // then ends the bitmap if this is the last row.
    for (std::size_t at = 0; at + 1 < size;) {
        const BYTE count = coded[at], value = coded[at + 1];
        at += 2;
        // After the last row's end code y equals height and there is no row to write to; a further
        // run is then refused.
        DWORD* row = y < height ? pixels.data() + static_cast<std::size_t>(y) * width : nullptr;
        if (count > 0) { // a run of one colour
            if (!row || x + count > width || value >= colourCount)
                return {};
            std::fill(row + x, row + x + count, table[value]);
            x += count;
        } else if (value == 0) { // end of row: only after its last pixel
            if (x != width || y >= height)
                return {};
            x = 0;
            ++y;
        } else if (value == 1) { // end of bitmap: after the last row's last pixel, or its end of row
            if ((x == width && y == height - 1) || (x == 0 && y == height))
                return pixels;
            return {};
        } else if (value == 2) { // a move leaves pixels without a colour
            return {};
        } else { // that many indices as they are, then a pad byte to a whole word
            if (!row || x + value > width || at + value > size)
                return {};
            for (int k = 0; k < value; ++k) {
                if (coded[at + k] >= colourCount)
                    return {};
                row[x + k] = table[coded[at + k]];
            }
            x += value;
            // Rounded up to an even count: 3 indices take 4 bytes. A missing final pad byte
            // carries the position past the end, which stops the loop and returns empty.
            at += (value + 1u) / 2 * 2;
        }
    }
    return {}; // cut short: no end of bitmap
}

namespace {

// A bitmap resource as stored: its header with its colours, and where its bits start.
struct StoredBitmap {
    // Points into the module's resource, as bits does, so neither is freed and both hold while the
    // module stays loaded. Null means no usable bitmap was found, which is what callers test.
    const BITMAPINFO* format = nullptr;
    const BYTE* bits = nullptr;
    std::size_t bitsSize = 0;
    int width = 0, height = 0;
};

StoredBitmap FindStoredBitmap(HINSTANCE module, int bitmapId)
{
    StoredBitmap stored;
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(bitmapId), reinterpret_cast<LPCWSTR>(RT_BITMAP));
    HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    const BYTE* data = loaded ? static_cast<const BYTE*>(LockResource(loaded)) : nullptr;
    const std::size_t size = found ? SizeofResource(module, found) : 0;
    if (!data || size < sizeof(BITMAPINFOHEADER))
        return stored;
    BITMAPINFOHEADER header;
    // The header is checked from a copy, which does not depend on how the resource is aligned.
    std::memcpy(&header, data, sizeof header);
    if (header.biSize < sizeof header || header.biPlanes != 1 || header.biWidth <= 0 || header.biHeight == 0 ||
        header.biBitCount > 32)
        return stored;
    // A colour count of 0 means the full table for up to 8 bits per pixel and no table above. An
    // 8-bit bitmap with a 40-byte header thus has its bits at 40 + 256 * 4 = 1064.
    const std::size_t colours = header.biClrUsed        ? header.biClrUsed
                                : header.biBitCount <= 8 ? std::size_t{1} << header.biBitCount
                                                         : 0;
    // The three colour masks are 4 bytes each, the size of an RGBQUAD, so they are counted along
    // with the colours.
    const std::size_t masks = header.biCompression == BI_BITFIELDS ? 3 : 0;
    const std::size_t offset = header.biSize + (colours + masks) * sizeof(RGBQUAD);
    if (offset >= size)
        return stored;
    stored.format = reinterpret_cast<const BITMAPINFO*>(data);
    stored.bits = data + offset;
    stored.bitsSize = size - offset;
    stored.width = header.biWidth;
    // A negative height marks rows stored from the top; callers get the size without the sign,
    // while the header in format keeps it.
    stored.height = header.biHeight < 0 ? -header.biHeight : header.biHeight;
    return stored;
}

// The bits of a stored bitmap drawn at width x height into a bitmap compatible with the screen,
// with halftone where the sizes differ, as CopyBitmapToSize stretches; nullptr when it cannot be.
HBITMAP DrawBitsAtSize(const BITMAPINFO* format, const void* bits, int sourceWidth, int sourceHeight, int width,
                       int height)
{
    HDC screen = GetDC(nullptr);
    HDC target = CreateCompatibleDC(screen);
    HBITMAP drawn = CreateCompatibleBitmap(screen, width, height);
    bool copied = false;
    if (target && drawn) {
        HGDIOBJ old = SelectObject(target, drawn);
        SetStretchBltMode(target, HALFTONE);
        SetBrushOrgEx(target, 0, 0, nullptr);
        copied = StretchDIBits(target, 0, 0, width, height, 0, 0, sourceWidth, sourceHeight, bits, format,
                               DIB_RGB_COLORS, SRCCOPY) != 0;
        // The bitmap leaves the DC before the failure path deletes it, as GDI does not delete a
        // selected bitmap.
        SelectObject(target, old);
    }
    if (target)
        DeleteDC(target);
    ReleaseDC(nullptr, screen);
    if (!copied && drawn) {
        DeleteObject(drawn);
        drawn = nullptr;
    }
    return drawn;
}

} // namespace

SIZE BitmapResourceSize(HINSTANCE module, int bitmapId)
{
    const StoredBitmap stored = FindStoredBitmap(module, bitmapId);
    return stored.format ? SIZE{stored.width, stored.height} : SIZE{0, 0};
}

HBITMAP DrawBitmapResourceAtSize(HINSTANCE module, int bitmapId, int width, int height)
{
    const StoredBitmap stored = FindStoredBitmap(module, bitmapId);
    if (!stored.format || width <= 0 || height <= 0)
        return nullptr;
    const BITMAPINFOHEADER& header = stored.format->bmiHeader;
    if (header.biCompression == BI_RGB)
        return DrawBitsAtSize(stored.format, stored.bits, stored.width, stored.height, width, height);
    // ExpandRle8Bitmap yields rows from the bottom, so a run-length bitmap with a negative height
    // is refused, like other codings.
    if (header.biCompression != BI_RLE8 || header.biBitCount != 8 || header.biHeight < 0)
        return nullptr;
    const std::size_t colours = header.biClrUsed ? header.biClrUsed : 256;
    // The colour table starts right after the header, at biSize, which may be more than the size
    // of BITMAPINFOHEADER.
    const std::vector<DWORD> pixels =
        ExpandRle8Bitmap(stored.bits, stored.bitsSize, stored.width, stored.height,
                         reinterpret_cast<const RGBQUAD*>(reinterpret_cast<const BYTE*>(stored.format) + header.biSize), colours);
    if (pixels.empty())
        return nullptr;
    // Bottom row first, as stored: under Wine the quicker way into its stretch.
    BITMAPINFO expanded = {};
    expanded.bmiHeader.biSize = sizeof expanded.bmiHeader;
    expanded.bmiHeader.biWidth = stored.width;
    expanded.bmiHeader.biHeight = stored.height;
    expanded.bmiHeader.biPlanes = 1;
    expanded.bmiHeader.biBitCount = 32;
    expanded.bmiHeader.biCompression = BI_RGB;
    return DrawBitsAtSize(&expanded, pixels.data(), stored.width, stored.height, width, height);
}

namespace {

// Weights of the source pixels each of `to` target pixels covers when `from` pixels are shrunk to
// them: for target k, the source pixels first[k] .. first[k] + weight[k].size() - 1.
struct Coverage {
    // Both vectors have one entry for each target pixel, at the same index.
    std::vector<int> first;
    std::vector<std::vector<double>> weight;
};

// Each weight is the covered share of a source pixel over the step, so a target pixel's weights
// add up to 1. From 5 to 2 the step is 2.5: target 0 takes pixels 0 to 2 at 0.4, 0.4, 0.2, and
// target 1 takes pixels 2 to 4 at 0.2, 0.4, 0.4.
Coverage CoverageOf(int from, int to)
{
    Coverage coverage;
    const double step = static_cast<double>(from) / to;
    for (int k = 0; k < to; ++k) {
        const double begin = k * step, end = (k + 1) * step;
        const int first = static_cast<int>(begin);
        std::vector<double> weights;
        // The first test keeps a rounding error in end from reaching past the last source pixel.
        for (int source = first; source < from && source < end; ++source) {
            const double part = std::min<double>(end, source + 1) - std::max<double>(begin, source);
            weights.push_back(part / step);
        }
        coverage.first.push_back(first);
        coverage.weight.push_back(weights);
    }
    return coverage;
}

} // namespace

HBITMAP ShrinkBitmapToSize(HBITMAP bitmap, int width, int height)
{
    BITMAP size = {};
    if (!bitmap || !GetObjectW(bitmap, sizeof size, &size) || width <= 0 || height <= 0)
        return nullptr;
    // Averaging needs at least one source pixel per target pixel, so growth in either direction
    // goes to the halftone stretch.
    if (width > size.bmWidth || height > size.bmHeight || (width == size.bmWidth && height == size.bmHeight))
        return CopyBitmapToSize(bitmap, width, height);
    const int sourceWidth = size.bmWidth, sourceHeight = size.bmHeight;
    BITMAPINFO format = {};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = sourceWidth;
    format.bmiHeader.biHeight = -sourceHeight; // rows from the top
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    // At 32 bits each row is a whole number of DWORDs, so rows follow one another without padding.
    std::vector<unsigned char> source(static_cast<std::size_t>(sourceWidth) * sourceHeight * 4);
    HDC screen = GetDC(nullptr);
    const int rows = GetDIBits(screen, bitmap, 0, sourceHeight, source.data(), &format, DIB_RGB_COLORS);
    if (rows != sourceHeight) {
        ReleaseDC(nullptr, screen);
        return nullptr;
    }
    // Across first (each source row to the target's width), then down.
    const Coverage across = CoverageOf(sourceWidth, width), down = CoverageOf(sourceHeight, height);
    // Kept as doubles, three channels per pixel, so rounding happens once, after both passes. The
    // fourth byte of the source is not carried over and is 0 in the target.
    std::vector<double> narrowed(static_cast<std::size_t>(width) * sourceHeight * 3);
    for (int y = 0; y < sourceHeight; ++y)
        for (int x = 0; x < width; ++x)
            for (std::size_t k = 0; k < across.weight[x].size(); ++k) {
                const unsigned char* pixel = &source[(static_cast<std::size_t>(y) * sourceWidth + across.first[x] + k) * 4];
                double* sum = &narrowed[(static_cast<std::size_t>(y) * width + x) * 3];
                for (int c = 0; c < 3; ++c)
                    sum[c] += across.weight[x][k] * pixel[c];
            }
    std::vector<unsigned char> target(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            double sum[3] = {};
            for (std::size_t k = 0; k < down.weight[y].size(); ++k) {
                const double* row = &narrowed[((down.first[y] + k) * width + x) * 3];
                for (int c = 0; c < 3; ++c)
                    sum[c] += down.weight[y][k] * row[c];
            }
            unsigned char* pixel = &target[(static_cast<std::size_t>(y) * width + x) * 4];
            // Adding 0.5 rounds to nearest, and the clamp keeps 255 plus 0.5 from going past a
            // byte.
            for (int c = 0; c < 3; ++c)
                pixel[c] = static_cast<unsigned char>(std::clamp(sum[c] + 0.5, 0.0, 255.0));
        }
    HBITMAP copy = CreateCompatibleBitmap(screen, width, height);
    // The same header now describes the target's rows, again from the top.
    format.bmiHeader.biWidth = width;
    format.bmiHeader.biHeight = -height;
    if (copy && SetDIBits(screen, copy, 0, height, target.data(), &format, DIB_RGB_COLORS) != height) {
        DeleteObject(copy);
        copy = nullptr;
    }
    ReleaseDC(nullptr, screen);
    return copy;
}

// The suggested rectangle is valid during the message alone, so call this while handling it. The
// new DPI is not recorded here; that is left to NoteWindowDpi.
LRESULT FollowDpiChange(HWND window, LPARAM suggested)
{
    const RECT* box = reinterpret_cast<const RECT*>(suggested);
    if (box)
        SetWindowPos(window, nullptr, box->left, box->top, box->right - box->left, box->bottom - box->top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    // Repainted even without a rectangle or a change of size, since what is drawn depends on the
    // DPI.
    InvalidateRect(window, nullptr, TRUE);
    return 0;
}
