/*
 * Keeps one set of view flags, handed out read-only by reference.
 */
#include "OpenViews.h"

namespace {
OpenViews views;
}

const OpenViews& OpenViewFlags()
{
    return views;
}

void SetViewOpen(int OpenViews::*view, int open)
{
    views.*view = open;
}

void ResetOpenViews()
{
    views = OpenViews();
}
