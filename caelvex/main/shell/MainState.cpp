// Definitions of the process-wide state with the values of the program image. Start-up values
// that depend on the clock or on the window are applied when the main window is created.
#include "MainState.h"

// Shared scratch
std::string str_Lat, str_Long, str_TZ, str_City, str_NS, str_EW;
std::string str_Year, str_Month, str_Day, str_Hour, str_Minute, str_Second;
std::string str_JD, str_RA, str_Dec, str_semidiameter, str_LocalHourAngle, str_Zenith, str_Az, str_Dist,
    str_Alt, str_EOT, str_nu, str_lambda, str_beta, str_RadVector;
std::string str_Dist_Earth, str_Dist_Sun, str_Planet_Phase_Angle, str_Planet_Mag, str_Planet_Semidiameter,
    str_Planet_Name;
