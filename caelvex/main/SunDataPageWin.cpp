// The Sun Data page: its fields and report for now at the observer location.
#include "PageInitialisers.h"

#include "MainState.h"

void CalculateSunDataTableDlg(HINSTANCE, HWND)
{
    sundataflag = 1;
    moondataflag = planetdataflag = 0;
}
