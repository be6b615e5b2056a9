#pragma once
// Process-wide state of Caelvex's user interface: the one declaration of every variable that the
// main window, the dialog procedure, the table pages and the view painters share. The values are
// defined in MainState.cpp with their program-image values; the main window's creation applies the
// start-up values (MainWindow.cpp). Window and GDI handles are in the Win32 shell (WindowHandles.h).
#include <sstream>
#include <string>

// ---- Shared scratch --------------------------------------------------------------------------------
extern std::string str_Lat, str_Long, str_TZ, str_City, str_NS, str_EW;
extern std::string str_Year, str_Month, str_Day, str_Hour, str_Minute, str_Second;
extern std::string str_JD, str_RA, str_Dec, str_semidiameter, str_LocalHourAngle, str_Zenith, str_Az,
    str_Dist, str_Alt, str_EOT, str_nu, str_lambda, str_beta, str_RadVector;
extern std::string str_Dist_Earth, str_Dist_Sun, str_Planet_Phase_Angle, str_Planet_Mag,
    str_Planet_Semidiameter, str_Planet_Name;
