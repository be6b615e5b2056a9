#include "page_picture.h"

#include <algorithm>
#include <utility>

void MarkChanges(SettledPicture* picture, const ClientPixels& other)
{
    const ClientPixels& pixels = picture->pixels;
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
            if (other.At(x, y) != pixels.At(x, y))
                for (int row = std::max(0, y - 10); row <= std::min(pixels.height - 1, y + 10); ++row)
                    for (int column = std::max(0, x - 24); column <= std::min(pixels.width - 1, x + 24); ++column)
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

long DifferingPixels(const SettledPicture& picture, const ClientPixels& shot)
{
    const ClientPixels& expected = picture.pixels;
    if (shot.width != expected.width || shot.height != expected.height || shot.pixels.empty())
        return -1;
    long differing = 0;
    for (std::size_t k = 0; k < shot.pixels.size(); ++k)
        differing += !picture.moving[k] && shot.pixels[k] != expected.pixels[k];
    return differing;
}

ClientPixels SteadyScreenPixels(HWND window)
{
    ClientPixels shot = ScreenClientPixels(window);
    for (int k = 0; k < 12; ++k) {
        Sleep(250);
        ClientPixels later = ScreenClientPixels(window);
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
