/*
 * Takes a reference picture of a window, learns which places in it change by themselves, and
 * counts the pixels where a later shot departs from it. TakeSettledPicture builds the pixels and a
 * mask of the same length, which MarkChanges fills. Both then go into DifferingPixelsOutside,
 * where the other comparisons end. Its -1 for unusable sizes passes up unchanged, so
 * ShowsAsPainted tests for exactly 0.
 */
#include "page_picture.h"

#include <algorithm>
#include <utility>

namespace {

// The screen's pixels per inch: text, and so the reach of one changed number, grows with it.
int ScreenDpi()
{
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : 96;
}

} // namespace

// The caller must first check that both pictures are of one size, as the loops take their bounds
// from the picture alone. Marks are set and not cleared, so repeated calls add up.
void MarkChanges(SettledPicture* picture, const ClientPixels& other)
{
    static const int dpi = ScreenDpi();
    // Multiplied before dividing to keep the integer proportion: 144 DPI gives 15 rows and 36
    // columns.
    const int rows = 10 * dpi / 96, columns = 24 * dpi / 96;
    const ClientPixels& pixels = picture->pixels;
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
            if (other.At(x, y) != pixels.At(x, y))
                for (int row = std::max(0, y - rows); row <= std::min(pixels.height - 1, y + rows); ++row)
                    for (int column = std::max(0, x - columns); column <= std::min(pixels.width - 1, x + columns);
                         ++column)
                        picture->moving[static_cast<std::size_t>(row) * pixels.width + column] = 1;
}

SettledPicture TakeSettledPicture(HWND window)
{
    SettledPicture picture;
    picture.pixels = ScreenClientPixels(window);
    picture.moving.assign(picture.pixels.pixels.size(), 0);
    for (int sample = 0; sample < 12; ++sample) {
        Sleep(250);
        const ClientPixels later = ScreenClientPixels(window);
        if (later.width != picture.pixels.width || later.height != picture.pixels.height)
            return SettledPicture{};
        MarkChanges(&picture, later);
    }
    return picture;
}

long DifferingPixelsOutside(const ClientPixels& expected, const std::vector<char>& moving, const ClientPixels& shot)
{
    // An empty shot also gives -1, so two empty pictures do not pass as alike.
    if (shot.width != expected.width || shot.height != expected.height || shot.pixels.empty())
        return -1;
    const bool masked = moving.size() == shot.pixels.size();
    long differing = 0;
    for (std::size_t k = 0; k < shot.pixels.size(); ++k)
        differing += !(masked && moving[k]) && shot.pixels[k] != expected.pixels[k];
    return differing;
}

long DifferingPixels(const SettledPicture& picture, const ClientPixels& shot)
{
    return DifferingPixelsOutside(picture.pixels, picture.moving, shot);
}

ClientPixels SteadyScreenPixels(HWND window)
{
    ClientPixels shot = ScreenClientPixels(window);
    for (int k = 0; k < 12; ++k) {
        Sleep(250);
        ClientPixels later = ScreenClientPixels(window);
        // Each shot is compared with the one just before it; if none match, the last one taken is
        // returned.
        const bool steady = later.pixels == shot.pixels;
        shot = std::move(later);
        if (steady)
            break;
    }
    return shot;
}

long DifferingOnScreen(HWND window, const SettledPicture& picture)
{
    thread_local ClientPixels shot;
    ReadScreenClientPixels(window, &shot);
    return DifferingPixels(picture, shot);
}

bool ShowsAsPainted(HWND window, const SettledPicture& painted)
{
    return DifferingOnScreen(window, painted) == 0;
}
