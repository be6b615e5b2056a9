// Places and sizes of a tables window's tab control and page (PageLayout.h).
#include "PageLayout.h"

#include <algorithm>
#include <vector>

namespace {

// The margins of the host's tab control (around it and above the host's OK) and of a page's list
// (to the page's right edge and foot), in dialog units.
constexpr int kTabMarginUnits = 4;
constexpr int kListMarginUnits = 8;

} // namespace

RECT PlaceInParent(HWND child)
{
    RECT place = {0, 0, 0, 0};
    if (!child)
        return place;
    GetWindowRect(child, &place);
    MapWindowPoints(HWND_DESKTOP, GetParent(child), reinterpret_cast<POINT*>(&place), 2);
    return place;
}

SIZE DialogUnits(HWND dialog, int x, int y)
{
    RECT box = {0, 0, x, y};
    MapDialogRect(dialog, &box);
    return {box.right, box.bottom};
}

void PlaceChildAt(HWND child, const RECT& place)
{
    const RECT now = PlaceInParent(child);
    if (now.left != place.left || now.top != place.top || now.right != place.right || now.bottom != place.bottom)
        SetWindowPos(child, nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                     SWP_NOZORDER);
}

RECT TabControlPlace(HWND host, int okId)
{
    RECT client;
    GetClientRect(host, &client);
    const SIZE margin = DialogUnits(host, kTabMarginUnits, kTabMarginUnits);
    HWND ok = GetDlgItem(host, okId);
    const LONG bottom = ok ? PlaceInParent(ok).top : client.bottom;
    return {margin.cx, margin.cy, client.right - margin.cx, bottom - margin.cy};
}

void FillPageWithList(HWND page)
{
    HWND list = nullptr;
    for (HWND control = GetWindow(page, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
        wchar_t name[16] = L"";
        GetClassNameW(control, name, 16);
        if (lstrcmpiW(name, L"ListBox") == 0)
            list = control;
    }
    if (!list)
        return;
    RECT client;
    GetClientRect(page, &client);
    const RECT box = PlaceInParent(list);
    // The controls below the list and within its width, and the lowest foot among them and it.
    std::vector<HWND> below;
    LONG foot = box.bottom;
    for (HWND control = GetWindow(page, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
        const RECT place = PlaceInParent(control);
        if (control != list && place.top >= box.bottom && place.left < box.right && place.right > box.left) {
            below.push_back(control);
            foot = std::max(foot, place.bottom);
        }
    }
    const SIZE margin = DialogUnits(page, kListMarginUnits, kListMarginUnits);
    const LONG down = client.bottom - margin.cy - foot;
    PlaceChildAt(list, {box.left, box.top, std::max(box.left + 1, client.right - margin.cx), box.bottom + down});
    for (HWND control : below) {
        const RECT place = PlaceInParent(control);
        PlaceChildAt(control, {place.left, place.top + down, place.right, place.bottom + down});
    }
}
