#include "ShellServices.h"

namespace {
MessageBoxSink g_sink = nullptr;
}

void SetMessageBoxSink(MessageBoxSink sink)
{
    g_sink = sink;
}

int CaelvexMessageBox(HWND owner, const char* text, const char* caption, UINT type)
{
    if (g_sink)
        return g_sink(owner, text, caption, type);
    return MessageBoxA(owner, text, caption, type);
}
