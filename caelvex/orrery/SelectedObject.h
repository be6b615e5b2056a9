#pragma once
// A pen, brush or font selected into a device context for one scope: the previous object is put
// back and the new one deleted when the scope ends, on every path.
#include <windows.h>

class Selected {
public:
    Selected(HDC dc, HGDIOBJ object) : dc_(dc), object_(object)
    {
        previous_ = object ? SelectObject(dc, object) : nullptr;
    }
    ~Selected()
    {
        if (object_) {
            SelectObject(dc_, previous_);
            DeleteObject(object_);
        }
    }
    Selected(const Selected&) = delete;
    Selected& operator=(const Selected&) = delete;

private:
    HDC dc_;
    HGDIOBJ object_;
    HGDIOBJ previous_ = nullptr;
};
