// The Moon's pages and views end to end: the Moon Data page, "Go" on the rising and setting,
// ephemeris, phase and eclipse pages, the lunar calendar and libration dialogs, and bad dates.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Scene.h"
#include "DateRules.h"
#include "DialogProcedure.h"
#include "LunarCalendar.h"
#include "LunarPainters.h"
#include "MoonPages.h"
#include "ObserverLocation.h"
#include "MoonDataPage.h"
#include "MoonTableCommands.h"
#include "MoonTables.h"
#include "PlanetTableCommands.h"
#include "ResourceIds.h"
#include "TablePages.h"
#include "FittedDialogs.h"
#include "ViewPictures.h"
#include "caelvex_harness.h"

using namespace harness;

namespace {

void SetText(HWND dialog, int id, const char* text)
{
    SetDlgItemTextA(dialog, id, text);
}

void SelectMonth(HWND dialog, int comboId, int index, void (*keep)(int index))
{
    SendDlgItemMessageA(dialog, comboId, CB_SETCURSEL, index, 0);
    keep(index);
}

std::vector<std::string> TakeTexts()
{
    std::vector<std::string> texts;
    for (const RecordedBox& box : TakeMessageBoxes())
        texts.push_back(box.text);
    return texts;
}

// A pixel of a dialog's client area as it stands on the screen.
// The pixel of the dialog's picture at (x, y) of its 96-DPI layout, at the dialog's scale.
COLORREF ScreenPixel(HWND dialog, int x, int y)
{
    const double scale = DialogPictureScale(dialog);
    HDC dc = GetDC(dialog);
    const COLORREF colour = GetPixel(dc, static_cast<int>((x + 0.5) * scale), static_cast<int>((y + 0.5) * scale));
    ReleaseDC(dialog, dc);
    return colour;
}

// With CAELVEX_SCREENSHOT_DIR set, the dialog as it stands on the screen is saved there as a BMP file
// (for looking at the views; nothing is checked).
void SaveScreenshot(HWND dialog, const char* name)
{
    const char* dir = std::getenv("CAELVEX_SCREENSHOT_DIR");
    if (!dir)
        return;
    // On top of every other window, so the capture is the dialog alone; it repaints its picture.
    SetWindowPos(dialog, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    Pump(500);
    RECT frame;
    GetWindowRect(dialog, &frame);
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, frame.left, frame.top, SRCCOPY);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    const int stride = (width * 3 + 3) & ~3;
    std::vector<unsigned char> pixels(static_cast<std::size_t>(stride) * height);
    SelectObject(memory, old);
    GetDIBits(memory, bitmap, 0, height, pixels.data(), &info, DIB_RGB_COLORS);
    BITMAPFILEHEADER header = {};
    header.bfType = 0x4D42;
    header.bfOffBits = sizeof header + sizeof info.bmiHeader;
    header.bfSize = header.bfOffBits + static_cast<DWORD>(pixels.size());
    const std::string path = std::string(dir) + "/" + name + ".bmp";
    if (FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(&header, sizeof header, 1, file);
        std::fwrite(&info.bmiHeader, sizeof info.bmiHeader, 1, file);
        std::fwrite(pixels.data(), 1, pixels.size(), file);
        std::fclose(file);
    }
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    SetWindowPos(dialog, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

class MoonPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        MainWindow();
        TakeMessageBoxes();
    }
};

} // namespace

TEST_F(MoonPages, MoonDataPageFillsForNow)
{
    FillMoonDataPageNow(Windows().hInst, nullptr);
    EXPECT_EQ(TablePages().moonDataInUse, 1);
    EXPECT_EQ(ControlText(Windows().hMoonData, IDC_MOON_DATA_YEAR), "2026");
    EXPECT_EQ(ControlText(Windows().hMoonData, IDC_DATA_LATITUDE_LABEL), "51.4772 ° N ");
    EXPECT_EQ(ControlText(Windows().hMoonData, IDC_DATA_LONGITUDE_LABEL), "0 ° ");
    const std::vector<std::string> lines = ListLines(Windows().hMoonData, IDC_MOON_DATA_REPORT);
    ASSERT_EQ(lines.size(), 25u);
    EXPECT_EQ(lines[1], "Date - Time (Greenwich) :  2026/7/4   -   12:34:56");
    const MoonDataTexts texts = MoonDataPlaceTexts(ComputeMoonDataPlace(*InstantOfTypedParts(2026, 7, 4, 12, 34, 56)));
    EXPECT_EQ(lines[3], "Julian Day : " + texts.jd);
    EXPECT_EQ(lines[9], "Right Ascension (alpha) : " + texts.raText);
    EXPECT_EQ(lines[10], "Declination (delta) : " + texts.decText);
    EXPECT_EQ(lines[18], "Latitude : 51.4772 ° North    Longitude : 0 ° ");
    // Seen from the default place, 51.4772 N on the prime meridian, from the place to the second.
    const double ra = texts.raHours + texts.raMinutes / 60.0 + texts.raSeconds / 3600.0;
    const double dec = texts.decDegrees + texts.decMinutes / 60.0 + texts.decSeconds / 3600.0;
    const MoonHorizontal horizontal = ComputeMoonHorizontal(*InstantOfTypedParts(2026, 7, 4, 12, 34, 56), ObserverAt(51.4772, 0, 0), ra, dec);
    EXPECT_EQ(lines[19], "Azimuth Angle (Eastward from North) : " + MoonAngleText(horizontal.azimuth));
    EXPECT_EQ(lines[20], "Elevation Angle (Alt) : " + MoonAngleText(horizontal.elevation));
    EXPECT_TRUE(TakeMessageBoxes().empty());
}

// "Calculate Data" of the Moon Data page reports the Moon's place, whatever the Planet Data page
// computed since.
TEST_F(MoonPages, CalculateDataReportsTheMoonsOwnPlace)
{
    FillMoonDataPageNow(Windows().hInst, nullptr);
    CalculatePlanetDataTableDlg(Windows().hInst, nullptr);
    CalculateMoonDataTableDlg(Windows().hInst, nullptr);
    const std::vector<std::string> lines = ListLines(Windows().hMoonData, IDC_MOON_DATA_REPORT);
    ASSERT_EQ(lines.size(), 25u);
    const MoonDataTexts texts = MoonDataPlaceTexts(ComputeMoonDataPlace(*InstantOfTypedParts(2026, 7, 4, 12, 34, 56)));
    EXPECT_EQ(lines[3], "Julian Day : " + texts.jd);
    EXPECT_EQ(lines[9], "Right Ascension (alpha) : " + texts.raText);
    EXPECT_EQ(lines[10], "Declination (delta) : " + texts.decText);
    EXPECT_TRUE(TakeMessageBoxes().empty());
}

TEST_F(MoonPages, GoOnTheDailyTablesGivesTheExactLines)
{
    HWND rts = Windows().hMoonRiseTransitSet;
    SelectMonth(rts, IDC_MONTH_LIST, 0, SetTableMonthIndex);
    SetText(rts, IDC_MOON_RTS_YEAR, "2024");
    SetText(rts, IDC_MOON_RTS_DAY, "1");
    SetText(rts, IDC_MOON_RTS_DAYS, "3");
    ClickControl(rts, IDC_MOON_RTS_GO);
    EXPECT_EQ(ListLines(rts, IDC_MOON_RTS_LIST), MoonRiseTransitSetLines({2024, 1, 1}, 3, ObserverAt(51.4772, 0, 0)));
    // Regression pin (the clocks rounded to the minute); the native tests check them against the
    // Moon's place. The Moon is near apogee that evening: its standard altitude from its parallax
    // then (0.090 deg) puts the rise at 21:52:17, 14 s before the mean altitude's 0.125 deg would.
    EXPECT_EQ(ListLines(rts, IDC_MOON_RTS_LIST)[4], "    2024/01/01\t21 h 52 m \t04 h 03 m \t11 h 06 m ");

    HWND ephem = Windows().hMoonEphem;
    SelectMonth(ephem, IDC_MONTH_LIST, 1, SetTableMonthIndex);
    SetText(ephem, IDC_MOON_EPHEM_YEAR, "2024");
    SetText(ephem, IDC_MOON_EPHEM_DAY, "28");
    SetText(ephem, IDC_MOON_EPHEM_DAYS, "3");
    ClickControl(ephem, IDC_MOON_EPHEM_GO);
    EXPECT_EQ(ListLines(ephem, IDC_MOON_EPHEM_LIST), MoonEphemerisLines({2024, 2, 28}, 3));

    HWND phase = Windows().hMoonPhase;
    SelectMonth(phase, IDC_MONTH_LIST, 0, SetTableMonthIndex);
    SetText(phase, IDC_MOON_PHASE_YEAR, "2024");
    SetText(phase, IDC_MOON_PHASE_DAY, "10");
    SetText(phase, IDC_MOON_PHASE_DAYS, "40");
    ClickControl(phase, IDC_MOON_PHASE_GO);
    const std::vector<std::string> phaseLines = ListLines(phase, IDC_MOON_PHASE_LIST);
    ASSERT_EQ(phaseLines.size(), 4u + 2 * 40);
    EXPECT_EQ(phaseLines[6], "    2024/01/11\t8.4°  Waning Crescent\t00.5%");
    EXPECT_TRUE(TakeMessageBoxes().empty());

    // March 2029 after the Full Moon of February 28, 17:10 UT: the Moon wanes at 0 h of March 1
    // (the page said "Waxing Gibbous", comparing the fraction with the day before's).
    SelectMonth(phase, IDC_MONTH_LIST, 2, SetTableMonthIndex);
    SetText(phase, IDC_MOON_PHASE_YEAR, "2029");
    SetText(phase, IDC_MOON_PHASE_DAY, "1");
    SetText(phase, IDC_MOON_PHASE_DAYS, "31");
    ClickControl(phase, IDC_MOON_PHASE_GO);
    const std::vector<std::string> march = ListLines(phase, IDC_MOON_PHASE_LIST);
    EXPECT_EQ(march, MoonDailyPhaseLines({2029, 3, 1}, 31));
    ASSERT_EQ(march.size(), 4u + 2 * 31);
    EXPECT_EQ(march[4].rfind("    2029/03/01\t", 0), 0u) << march[4];
    EXPECT_NE(march[4].find("Waning Gibbous"), std::string::npos) << march[4];
    HWND tables = GetAncestor(phase, GA_ROOT);
    ShowWindow(tables, SW_SHOW);
    ShowWindow(phase, SW_SHOW);
    Pump(300);
    SaveClientShot(ScreenClientPixels(tables), "moon-daily-phase-2029-03");
    EXPECT_TRUE(TakeMessageBoxes().empty());
}

TEST_F(MoonPages, GoOnThePhaseAndEclipsePages)
{
    HWND quarters = Windows().hQuarterlyPhases;
    SelectMonth(quarters, IDC_MONTH_LIST, 0, SetTableMonthIndex);
    SetText(quarters, IDC_QUARTERLY_YEAR, "2024");
    ClickControl(quarters, IDC_QUARTERLY_GO);
    const std::vector<std::string> lines = ListLines(quarters, IDC_QUARTERLY_LIST);
    EXPECT_EQ(lines, MoonQuarterlyPhaseLines(2024, 1));
    ASSERT_EQ(lines.size(), 12u);
    // Full Moon 2024 January 25, 17:54 UT as the US Naval Observatory lists it.
    EXPECT_EQ(lines[10], " 2024/01/25  -  17:54\tFull Moon\t180°");

    HWND eclipses = Windows().hLunarEclipse;
    SelectMonth(eclipses, IDC_MONTH_LIST, 2, SetTableMonthIndex);
    SetText(eclipses, IDC_LUNAR_ECLIPSE_YEAR, "2095");
    SetText(eclipses, IDC_LUNAR_ECLIPSE_YEARS, "12");
    ClickControl(eclipses, IDC_LUNAR_ECLIPSE_GO);
    // The table stops at the end of 2100 and says so; the number typed stays.
    EXPECT_EQ(ControlText(eclipses, IDC_LUNAR_ECLIPSE_YEARS), "12");
    const std::vector<std::string> cut = ListLines(eclipses, IDC_LUNAR_ECLIPSE_LIST);
    EXPECT_EQ(cut, LunarEclipseLines(2095, 3, 12));
    ASSERT_FALSE(cut.empty());
    EXPECT_EQ(cut.back(), kTablesEndLine);
    SetText(eclipses, IDC_LUNAR_ECLIPSE_YEAR, "2025");
    SetText(eclipses, IDC_LUNAR_ECLIPSE_YEARS, "2");
    ClickControl(eclipses, IDC_LUNAR_ECLIPSE_GO);
    const std::vector<std::string> eclipseLines = ListLines(eclipses, IDC_LUNAR_ECLIPSE_LIST);
    // 2025 March to 2027 February: 2025 March 14 and September 7, 2026 March 3 and August 28, 2027
    // February 20, the last month of the span included.
    ASSERT_EQ(eclipseLines.size(), 14u);
    EXPECT_EQ(eclipseLines, LunarEclipseLines(2025, 3, 2));
    EXPECT_EQ(eclipseLines[12].substr(0, 14), "    2027/02/20");
    // In UT from a precise ephemeris (eclipse-instants-2001-2030.tsv): 05:09:38.8, 06:26:06.5,
    // 06:58:46.1, 07:31:26.5, 08:47:53.6, each printed to its nearest minute.
    EXPECT_EQ(eclipseLines[4].substr(0, 20), "    2025/03/14\tTotal");
    EXPECT_TRUE(TakeMessageBoxes().empty());

    ClickControl(quarters, IDC_QUARTERLY_LUNAR_PHASES);
    EXPECT_TRUE(IsWindowVisible(Windows().hLunarPhases));
    EXPECT_NE(SendDlgItemMessageA(Windows().hLunarPhases, IDC_LUNAR_PHASES_PICTURE, STM_GETIMAGE, IMAGE_BITMAP, 0), 0);
    ClickControl(Windows().hLunarPhases, IDC_LUNAR_PHASES_OK);
    EXPECT_FALSE(IsWindowVisible(Windows().hLunarPhases));
}

TEST_F(MoonPages, InvalidDatesGiveTheirMessages)
{
    HWND ephem = Windows().hMoonEphem;
    SelectMonth(ephem, IDC_MONTH_LIST, 1, SetTableMonthIndex);
    SetText(ephem, IDC_MOON_EPHEM_YEAR, "2023");
    SetText(ephem, IDC_MOON_EPHEM_DAY, "29");
    SetText(ephem, IDC_MOON_EPHEM_DAYS, "3");
    SendMessageA(GetDlgItem(ephem, IDC_MOON_EPHEM_LIST), LB_RESETCONTENT, 0, 0);
    ClickControl(ephem, IDC_MOON_EPHEM_GO);
    EXPECT_EQ(TakeTexts(), std::vector<std::string>{"Invalid Day: a whole number from 1 to 28"});
    EXPECT_TRUE(ListLines(ephem, IDC_MOON_EPHEM_LIST).empty()); // nothing computed for a day that does not exist
    EXPECT_EQ(ControlText(ephem, IDC_MOON_EPHEM_DAY), "29");

    HWND phase = Windows().hMoonPhase;
    SetText(phase, IDC_MOON_PHASE_YEAR, "2024");
    SetText(phase, IDC_MOON_PHASE_DAY, "10");
    SetText(phase, IDC_MOON_PHASE_DAYS, "45");
    ClickControl(phase, IDC_MOON_PHASE_GO);
    EXPECT_EQ(TakeTexts(), std::vector<std::string>{"Invalid Number of Days: a whole number from 1 to 40"});
    EXPECT_EQ(ControlText(phase, IDC_MOON_PHASE_DAYS), "45");

    HWND quarters = Windows().hQuarterlyPhases;
    SendMessageA(GetDlgItem(quarters, IDC_QUARTERLY_LIST), LB_RESETCONTENT, 0, 0);
    SetText(quarters, IDC_QUARTERLY_YEAR, "1899");
    ClickControl(quarters, IDC_QUARTERLY_GO);
    EXPECT_EQ(TakeTexts(), std::vector<std::string>{"Invalid Year: a whole number from 1900 to 2100"});
    EXPECT_EQ(ControlText(quarters, IDC_QUARTERLY_YEAR), "1899");
    EXPECT_TRUE(ListLines(quarters, IDC_QUARTERLY_LIST).empty());
}

TEST_F(MoonPages, LunarCalendarShowsAndDraws)
{
    ShowWindow(Windows().hLunarCalendar, SW_SHOW);
    SelectMonth(Windows().hLunarCalendar, IDC_CALENDAR_MONTH_LIST, 0, SetLunarCalendarMonthIndex);
    SetText(Windows().hLunarCalendar, IDC_CALENDAR_YEAR, "2024");
    ClickControl(Windows().hLunarCalendar, IDC_CALENDAR_GO);
    Pump(100);
    EXPECT_TRUE(IsViewOpen(View::LunarCalendar));
    EXPECT_TRUE(IsWindowVisible(Windows().hLunarCalendar));
    EXPECT_EQ(::MoonPages().LunarCalendarYear, 2024);
    EXPECT_EQ(::MoonPages().LunarCalendarMonth, 1);
    // Inside the grid: black; on a column line: white; the New Moon of the 11th: a black disk.
    SaveScreenshot(Windows().hLunarCalendar, "lunar_calendar");
    EXPECT_EQ(ScreenPixel(Windows().hLunarCalendar, 60, 60), RGB(0, 0, 0));
    EXPECT_EQ(ScreenPixel(Windows().hLunarCalendar, 117, 300), RGB(255, 255, 255));
    EXPECT_EQ(ScreenPixel(Windows().hLunarCalendar, 300 + 79, 75 + 93), RGB(0, 0, 0));
    // The Full Moon of the 25th (Thursday, row 3): a light disk.
    EXPECT_EQ(ScreenPixel(Windows().hLunarCalendar, 300 + 79, 225 + 93), RGB(240, 240, 240));
    // The same drawing rendered off-screen.
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 600, 520);
    HGDIOBJ old = SelectObject(memory, bitmap);
    PaintLunarDrawing(memory, LunarCalendarDrawing(ComputeLunarCalendarMonth(2024, 1, 1)));
    EXPECT_EQ(GetPixel(memory, 300 + 79, 225 + 93), RGB(240, 240, 240));
    EXPECT_EQ(GetPixel(memory, 42, 300), RGB(255, 255, 255));
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    SetText(Windows().hLunarCalendar, IDC_CALENDAR_YEAR, "2101");
    ClickControl(Windows().hLunarCalendar, IDC_CALENDAR_GO);
    EXPECT_EQ(TakeTexts(), std::vector<std::string>{"Invalid Year: a whole number from 1900 to 2100"});
    EXPECT_EQ(ControlText(Windows().hLunarCalendar, IDC_CALENDAR_YEAR), "2101");
    ClickControl(Windows().hLunarCalendar, IDC_CALENDAR_OK);
    EXPECT_FALSE(IsViewOpen(View::LunarCalendar));
    EXPECT_FALSE(IsWindowVisible(Windows().hLunarCalendar));
}

namespace {

// The runs of columns holding ink between rows top and bottom (exclusive) of the calendar of the
// month drawn on white, in the font the system gives; a gap of more than `gap` blank columns parts
// two runs.
std::vector<std::pair<int, int>> InkRuns(int year, int month, int top, int bottom, int gap)
{
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 600, 520);
    HGDIOBJ old = SelectObject(memory, bitmap);
    const RECT all = {0, 0, 600, 520};
    FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    PaintLunarDrawing(memory, LunarCalendarDrawing(ComputeLunarCalendarMonth(year, month, 1)));
    std::vector<bool> ink(600, false);
    for (int x = 0; x < 600; ++x)
        for (int y = top; y < bottom && !ink[x]; ++y)
            ink[x] = GetPixel(memory, x, y) != RGB(255, 255, 255);
    std::vector<std::pair<int, int>> runs;
    for (int x = 0; x < 600; ++x) {
        if (!ink[x])
            continue;
        if (runs.empty() || x - runs.back().second > gap)
            runs.push_back({x, x});
        runs.back().second = x;
    }
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return runs;
}

} // namespace

// The weekday names over the calendar, drawn in the font the system gives: each name's ink centred
// over its column, and every two names apart (below the title's rows).
TEST(LunarCalendarHeadings, NamesCentredOverTheirColumns)
{
    const std::vector<std::pair<int, int>> names = InkRuns(2024, 1, kLunarTitleTop + kLunarTitleHeight, 40, 4);
    ASSERT_EQ(names.size(), 7u);
    for (int column = 0; column < 7; ++column) {
        const double middle = kLunarGridLeft + kLunarColumnWidth * column + kLunarColumnWidth / 2.0;
        const double inkMiddle = (names[column].first + names[column].second) / 2.0;
        EXPECT_NEAR(inkMiddle, middle, 2.0) << "column " << column;
    }
}

// The title names the month drawn: one run of ink above the weekday names, centred over the grid
// (a long name and a short one), and a calendar of another month has another title.
TEST(LunarCalendarHeadings, TitleCentredOverTheGrid)
{
    int widths[13] = {};
    for (int month : {1, 5, 9}) {
        const std::vector<std::pair<int, int>> title = InkRuns(2026, month, 0, kLunarTitleTop + kLunarTitleHeight, 12);
        ASSERT_EQ(title.size(), 1u) << month;
        EXPECT_NEAR((title[0].first + title[0].second) / 2.0, (42 + 567) / 2.0, 2.0) << month;
        widths[month] = title[0].second - title[0].first;
        EXPECT_GT(widths[month], 40) << month;
    }
    // "September 2026" is wider than "May 2026".
    EXPECT_GT(widths[9], widths[5]);
}

// The Lunar Calendar and the Lunar Libration opened again from the menu on the same month (the
// simulated date, the same scale) show the picture they kept: nothing is drawn again. Another
// month or day draws its own picture, and opening the first again draws it anew.
TEST_F(MoonPages, AViewOpenedAgainOnTheSameMonthShowsThePictureItKept)
{
    const struct {
        const char* name;
        View view;
        const HWND* window;
        UINT menuItem;
        int okButton;
    } views[] = {
        {"Lunar Calendar", View::LunarCalendar, &Windows().hLunarCalendar, IDM_DIALOGS_LUNAR_CALENDAR, IDC_CALENDAR_OK},
        {"Lunar Libration", View::LunarLibration, &Windows().hLunarLibration, IDM_DIALOGS_LUNAR_LIBRATION,
         IDC_LIBRATION_OK},
    };
    const auto open = [](UINT item) {
        SendMessageA(MainWindow(), WM_COMMAND, item, 0);
        Pump(100);
    };
    for (const auto& v : views) {
        SCOPED_TRACE(v.name);
        open(v.menuItem);
        ASSERT_TRUE(IsViewOpen(v.view));
        ASSERT_TRUE(HasViewPicture(v.view));
        const int drawn = ViewPicturesRendered(v.view);
        ClickControl(*v.window, v.okButton);
        ASSERT_FALSE(IsViewOpen(v.view));
        open(v.menuItem);
        EXPECT_TRUE(IsViewOpen(v.view));
        EXPECT_EQ(ViewPicturesRendered(v.view), drawn);
        // The kept picture is on the window.
        const ViewPictureSeen kept = KeptViewPicture(v.view);
        ASSERT_TRUE(kept.bitmap);
        HDC window = GetDC(*v.window);
        HDC memory = CreateCompatibleDC(window);
        HGDIOBJ old = SelectObject(memory, kept.bitmap);
        const int x = (kept.area.right - kept.area.left) / 2, y = (kept.area.bottom - kept.area.top) / 2;
        EXPECT_EQ(GetPixel(window, kept.area.left + x, kept.area.top + y), GetPixel(memory, x, y));
        SelectObject(memory, old);
        DeleteDC(memory);
        ReleaseDC(*v.window, window);
        // Another month drawn, then the simulated one opened again: each drawn once.
        const int other = ::MoonPages().lunarCalendarMonthIndex == 0 ? 1 : 0;
        if (v.view == View::LunarCalendar)
            SelectMonth(*v.window, IDC_CALENDAR_MONTH_LIST, other, SetLunarCalendarMonthIndex);
        else
            SetText(*v.window, IDC_LIBRATION_DAY, ControlText(*v.window, IDC_LIBRATION_DAY) == "1" ? "2" : "1");
        ClickControl(*v.window, v.view == View::LunarCalendar ? IDC_CALENDAR_GO : IDC_LIBRATION_GO);
        Pump(50);
        EXPECT_EQ(ViewPicturesRendered(v.view), drawn + 1);
        ClickControl(*v.window, v.okButton);
        open(v.menuItem);
        EXPECT_EQ(ViewPicturesRendered(v.view), drawn + 2);
        ClickControl(*v.window, v.okButton);
    }
    EXPECT_TRUE(TakeMessageBoxes().empty());
}

TEST_F(MoonPages, LunarLibrationShowsAndDrawsItsDot)
{
    SelectMonth(Windows().hLunarLibration, IDC_GIANT_MONTH_LIST, 0, SetGiantViewsMonthIndex);
    SetText(Windows().hLunarLibration, IDC_LIBRATION_YEAR, "2024");
    SetText(Windows().hLunarLibration, IDC_LIBRATION_DAY, "1");
    ClickControl(Windows().hLunarLibration, IDC_LIBRATION_GO);
    Pump(100);
    EXPECT_TRUE(IsWindowVisible(Windows().hLunarLibration));
    EXPECT_TRUE(TakeMessageBoxes().empty());
    SaveScreenshot(Windows().hLunarLibration, "lunar_libration");
    // The red dot at (185, 273) for 2024 January 1.
    EXPECT_EQ(ScreenPixel(Windows().hLunarLibration, 185, 273), RGB(255, 0, 0));
    EXPECT_EQ(ScreenPixel(Windows().hLunarLibration, 187, 271), RGB(255, 0, 0));
    SelectMonth(Windows().hLunarLibration, IDC_GIANT_MONTH_LIST, 1, SetGiantViewsMonthIndex);
    SetText(Windows().hLunarLibration, IDC_LIBRATION_YEAR, "2023");
    SetText(Windows().hLunarLibration, IDC_LIBRATION_DAY, "29");
    ClickControl(Windows().hLunarLibration, IDC_LIBRATION_GO);
    EXPECT_EQ(TakeTexts(), std::vector<std::string>{"Invalid Day: a whole number from 1 to 28"});
    EXPECT_EQ(ControlText(Windows().hLunarLibration, IDC_LIBRATION_DAY), "29");
    ClickControl(Windows().hLunarLibration, IDC_LIBRATION_OK);
    EXPECT_FALSE(IsWindowVisible(Windows().hLunarLibration));
}
