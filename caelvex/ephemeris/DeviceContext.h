#pragma once

// The device-context handle of the date-stepping signatures. The Windows build takes the real
// one; the portable build only needs a distinct pointer type, since nothing here draws.
#ifdef _WIN32
#include <windows.h>
#else
struct HDC__;
typedef HDC__* HDC;
#endif
