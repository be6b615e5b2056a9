// Definitions of the process-wide state with the values of the program image. Start-up values
// that depend on the clock or on the window are applied when the main window is created.
#include "MainState.h"

// Requests between the dialogs and the main window
int SaveAsFlag = 0, TabSelectedFlag = 0, EndDialogFlag = 0;
int SunTabFlag = 0, MoonTabFlag = 0, PlanetTabFlag = 0;
int sundataflag = 0, moondataflag = 0, planetdataflag = 0;

// Combo-box selections
int ComboBoxIndex, ComboBox1Index, ComboBoxDateIndex, ComboBox2DateIndex, ComboBox2XDateIndex;
int ComboBox4Index, ComboBox5Index, ComboBox9Index, ComboBox9XIndex, ComboBox9XXIndex;
int ComboBox9ZXIndex, ComboBox9ZXIndexChange, ComboBox9ZX1Index, ComboBox_X_9ZXIndex;
int ComboBox10Index, ComboBoxNSIndex, ComboBoxEWIndex;
int ComboBoxLunCalIndex, ComboBoxJupitersMoonsIndex;
int startIndex, stopIndex;

// Table pages
int SunRTSNumberofDays, MoonRTSNumberofDays, MoonPhaseNumberofDays, PlanetRTSNumberofDays;
int PlanetEphemNumberDays, SunEphemNumberofDays, MoonEphemNumberofDays;
int SunEclipseNumberofYears, MoonEclipseNumberofYears, EquinSolstNumberofYears;
int PlanetPhenomenaNumberofEvents;
int SunDialogRadioUT, SunDialogRadioLT, MoonDialogRadioUT, MoonDialogRadioLT;
int MoonPhaseDialogRadioUT, MoonPhaseDialogRadioLT, MoonPhaseDialogRadioUTX, MoonPhaseDialogRadioLTX;
int PlanetRTSDialogRadioUT, PlanetRTSDialogRadioLT;
int EquinSolstDialogRadioUT, EquinSolstDialogRadioTT, EquinSolstDialogRadioLT;
int PlanetPhenomenaDialogRadioConj = 1, PlanetPhenomenaDialogRadioOppo = 0,
    PlanetPhenomenaDialogRadioElong = 0, PlanetPhenomenaDialogRadioStat = 0, PlanetPhenomenaDialogIsActive = 0;
int DecPos, DecNeg, EquatHorizFlag;
int JupMoonsSwitchEW = 0, JupMoonsSwitchNS = 0;

// Shared scratch
std::string varephemeris;
std::string str_Lat, str_Long, str_TZ, str_City, str_NS, str_EW;
std::string str_Year, str_Month, str_Day, str_Hour, str_Minute, str_Second;
std::string str_JD, str_RA, str_Dec, str_semidiameter, str_LocalHourAngle, str_Zenith, str_Az, str_Dist,
    str_Alt, str_EOT, str_nu, str_lambda, str_beta, str_RadVector;
std::string str_Dist_Earth, str_Dist_Sun, str_Planet_Phase_Angle, str_Planet_Mag, str_Planet_Semidiameter,
    str_Planet_Name;
