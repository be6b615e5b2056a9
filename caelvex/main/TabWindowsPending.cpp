// Stand-ins for the Moon and Planet Data pages' fillers, built only while the program has none
// (Win32Sources.cmake adds a stand-in when its page's command file does not define the filler):
// they mark their data page and compute nothing.
#include "MainState.h"
#include "PageInitialisers.h"

#ifdef CAELVEX_PENDING_MOON_DATA_PAGE
void CalculateMoonDataX(HINSTANCE, HWND)
{
    sundataflag = planetdataflag = 0;
    moondataflag = 1;
}
#endif

#ifdef CAELVEX_PENDING_PLANET_DATA_PAGE
void CalculatePlanetDataTableDlg(HINSTANCE, HWND)
{
    sundataflag = moondataflag = 0;
    planetdataflag = 1;
}
#endif
