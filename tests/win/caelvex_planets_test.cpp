// The planet pages, the moons of Jupiter and Saturn and Saturn's rings, end to end: fields typed,
// "Go" clicked, the list read back against the portable table functions; pictures drawn.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Scene.h"
#include "DialogProcedure.h"
#include "MoonPages.h"
#include "MoonTableCommands.h"
#include "PageInitialisers.h"
#include "PlanetMoons.h"
#include "PlanetMoonsPainter.h"
#include "PlanetPages.h"
#include "PlanetTableCommands.h"
#include "PlanetTables.h"
#include "ResourceIds.h"
#include "TablePages.h"
#include "caelvex_harness.h"

using namespace harness;

namespace {

void Type(HWND dialog, int id, const char* text)
{
    SetDlgItemTextA(dialog, id, text);
}

bool HasBox(const std::vector<RecordedBox>& boxes, const std::string& text)
{
    for (const RecordedBox& box : boxes)
        if (box.text == text)
            return true;
    return false;
}

TEST(PlanetPages, EphemerisGoGivesTheTableLines)
{
    MainWindow();
    TakeMessageBoxes();
    SetPlanetChoice(3);
    SetTableMonthIndex(2);
    Type(Windows().hPlanetEphem, IDC_PLANET_EPHEM_YEAR, "2024");
    Type(Windows().hPlanetEphem, IDC_PLANET_EPHEM_DAY, "7");
    Type(Windows().hPlanetEphem, IDC_PLANET_EPHEM_DAYS, "40");
    ClickControl(Windows().hPlanetEphem, IDC_PLANET_EPHEM_GO);
    EXPECT_EQ(ListLines(Windows().hPlanetEphem, IDC_PLANET_EPHEM_LIST), PlanetEphemerisLines(Planet::Jupiter, 7, 3, 2024, 40));
    EXPECT_TRUE(TakeMessageBoxes().empty());
    Type(Windows().hPlanetEphem, IDC_PLANET_EPHEM_DAYS, "45");
    ClickControl(Windows().hPlanetEphem, IDC_PLANET_EPHEM_GO);
    EXPECT_TRUE(HasBox(TakeMessageBoxes(), "Invalid Number of Days: a whole number from 1 to 40"));
    EXPECT_EQ(ControlText(Windows().hPlanetEphem, IDC_PLANET_EPHEM_DAYS), "45");
    EXPECT_EQ(ListLines(Windows().hPlanetEphem, IDC_PLANET_EPHEM_LIST), PlanetEphemerisLines(Planet::Jupiter, 7, 3, 2024, 40)); // the list as it was
}

TEST(PlanetPages, EphemerisInvalidYearAndDay)
{
    MainWindow();
    TakeMessageBoxes();
    SetPlanetChoice(0);
    SetTableMonthIndex(0);
    Type(Windows().hPlanetEphem, IDC_PLANET_EPHEM_YEAR, "1899");
    Type(Windows().hPlanetEphem, IDC_PLANET_EPHEM_DAY, "1");
    Type(Windows().hPlanetEphem, IDC_PLANET_EPHEM_DAYS, "2");
    SendDlgItemMessageA(Windows().hPlanetEphem, IDC_PLANET_EPHEM_LIST, LB_RESETCONTENT, 0, 0);
    ClickControl(Windows().hPlanetEphem, IDC_PLANET_EPHEM_GO_2);
    EXPECT_TRUE(HasBox(TakeMessageBoxes(), "Invalid Year: a whole number from 1900 to 2100"));
    EXPECT_EQ(ControlText(Windows().hPlanetEphem, IDC_PLANET_EPHEM_YEAR), "1899");
    EXPECT_TRUE(ListLines(Windows().hPlanetEphem, IDC_PLANET_EPHEM_LIST).empty());

    SetTableMonthIndex(3); // April
    Type(Windows().hPlanetEphem, IDC_PLANET_EPHEM_YEAR, "2024");
    Type(Windows().hPlanetEphem, IDC_PLANET_EPHEM_DAY, "31");
    ClickControl(Windows().hPlanetEphem, IDC_PLANET_EPHEM_GO_2);
    const std::vector<RecordedBox> boxes = TakeMessageBoxes();
    EXPECT_TRUE(HasBox(boxes, "Invalid Day: a whole number from 1 to 30"));
    EXPECT_TRUE(ListLines(Windows().hPlanetEphem, IDC_PLANET_EPHEM_LIST).empty()); // nothing computed for a date that does not exist
}

TEST(PlanetPages, PhenomenaRiseSetAndEquinoxGo)
{
    MainWindow();
    TakeMessageBoxes();
    SetPhenomenaPlanet(2);
    SetPhenomenaPlanetChanged(true);
    Type(Windows().hPlanetPhenomena, IDC_PHENOMENA_YEAR, "2020");
    Type(Windows().hPlanetPhenomena, IDC_PHENOMENA_EVENTS, "3");
    ClickControl(Windows().hPlanetPhenomena, IDC_PHENOMENA_GO);
    EXPECT_EQ(ListLines(Windows().hPlanetPhenomena, IDC_PHENOMENA_LIST),
              PlanetPhenomenaLines(Planet::Mars, PhenomenaOppositions, 2020, 3));
    EXPECT_TRUE(IsChecked(Windows().hPlanetPhenomena, IDC_PHENOMENA_OPPOSITIONS));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(Windows().hPlanetPhenomena, IDC_PHENOMENA_CONJUNCTIONS)));
    ClickControl(Windows().hPlanetPhenomena, IDC_PHENOMENA_STATIONS);
    EXPECT_EQ(ListLines(Windows().hPlanetPhenomena, IDC_PHENOMENA_LIST),
              PlanetPhenomenaLines(Planet::Mars, PhenomenaStations, 2020, 3));

    SetPlanetChoice(4);
    SetTableMonthIndex(5);
    Type(Windows().hPlanetRiseTransitSet, IDC_PLANET_RTS_YEAR, "2024");
    Type(Windows().hPlanetRiseTransitSet, IDC_PLANET_RTS_DAY, "10");
    Type(Windows().hPlanetRiseTransitSet, IDC_PLANET_RTS_DAYS, "5");
    ClickControl(Windows().hPlanetRiseTransitSet, IDC_PLANET_RTS_GO);
    const RtsObserver greenwich{51.4772, 0.0, 0.0};
    EXPECT_EQ(ListLines(Windows().hPlanetRiseTransitSet, IDC_PLANET_RTS_LIST), PlanetRiseTransitSetLines(Planet::Saturn, 10, 6, 2024, 5, greenwich));

    Type(Windows().hEarthEquinoxSolstice, IDC_EQUINOX_YEAR, "2099");
    Type(Windows().hEarthEquinoxSolstice, IDC_EQUINOX_YEARS, "5");
    ClickControl(Windows().hEarthEquinoxSolstice, IDC_EQUINOX_GO);
    EXPECT_EQ(ControlText(Windows().hEarthEquinoxSolstice, IDC_EQUINOX_YEARS), "2");
    EXPECT_EQ(ListLines(Windows().hEarthEquinoxSolstice, IDC_EQUINOX_LIST), EquinoxSolsticeLines(2099, 2, 0.0));
    EXPECT_TRUE(TakeMessageBoxes().empty());
}

TEST(PlanetPages, PlanetDataPageFillsAndFollowsThePlanet)
{
    MainWindow();
    TakeMessageBoxes();
    CalculatePlanetDataTableDlg(nullptr, nullptr);
    std::vector<std::string> lines = ListLines(Windows().hPlanetData, IDC_PLANET_DATA_REPORT);
    ASSERT_EQ(lines.size(), 29u);
    EXPECT_EQ(lines[0], "Planet Name : Mercury");
    EXPECT_EQ(lines[8].rfind("Planet Phase Angle = ", 0), 0u);
    EXPECT_EQ(lines[28], std::string(90, '='));
    EXPECT_EQ(ControlText(Windows().hPlanetData, IDC_PLANET_DATA_YEAR), std::to_string(kToday.year));
    EXPECT_EQ(ControlText(Windows().hPlanetData, IDC_DATA_LATITUDE_LABEL), "51.4772 \xB0 N ");

    SetPlanetChoice(3);
    ClickControl(Windows().hPlanetData, IDC_PLANET_DATA_SELECT_PLANET);
    lines = ListLines(Windows().hPlanetData, IDC_PLANET_DATA_REPORT);
    ASSERT_EQ(lines.size(), 28u); // no phase angle line for Jupiter
    EXPECT_EQ(lines[0], "Planet Name : Jupiter");
    EXPECT_EQ(lines[9].rfind("Planet Equatorial Semidiameter = ", 0), 0u);
    EXPECT_TRUE(TakeMessageBoxes().empty());

    Type(Windows().hPlanetData, IDC_PLANET_DATA_YEAR, "1800");
    ClickControl(Windows().hPlanetData, IDC_PLANET_DATA_SELECT_PLANET);
    EXPECT_TRUE(HasBox(TakeMessageBoxes(), "Invalid Year: a whole number from 1900 to 2100"));
    EXPECT_EQ(ControlText(Windows().hPlanetData, IDC_PLANET_DATA_YEAR), "1800");
    EXPECT_FALSE(IsWindowVisible(Windows().hPlanetData));
    EXPECT_EQ(ListLines(Windows().hPlanetData, IDC_PLANET_DATA_REPORT), lines); // the previous report stays

    Type(Windows().hPlanetData, IDC_PLANET_DATA_YEAR, std::to_string(kToday.year).c_str());
    Type(Windows().hPlanetData, IDC_PLANET_DATA_HOUR, "25");
    ClickControl(Windows().hPlanetData, IDC_PLANET_DATA_SELECT_PLANET);
    EXPECT_TRUE(HasBox(TakeMessageBoxes(), "Invalid Hours: a number from 0 to 24"));
    EXPECT_EQ(ListLines(Windows().hPlanetData, IDC_PLANET_DATA_REPORT), lines); // the previous report stays
}

// "Calculate Data" of the Planet Data page reports the page's own planet and instant, whatever
// the Moon Data page computed in between for another instant (a round trip: the same report).
TEST(PlanetPages, CalculateDataReportsThePagesOwnInstant)
{
    MainWindow();
    TakeMessageBoxes();
    CalculatePlanetDataTableDlg(nullptr, nullptr);
    const std::vector<std::string> report = ListLines(Windows().hPlanetData, IDC_PLANET_DATA_REPORT);
    ASSERT_EQ(report.size(), 29u);

    CalculateMoonDataX(Windows().hInst, nullptr);
    Type(Windows().hMoonData, IDC_MOON_DATA_DAY, "20");
    Type(Windows().hMoonData, IDC_MOON_DATA_HOUR, "3");
    ClickControl(Windows().hMoonData, IDC_MOON_DATA_CALCULATE);

    ClickControl(Windows().hPlanetData, IDC_PLANET_DATA_CALCULATE);
    EXPECT_EQ(ListLines(Windows().hPlanetData, IDC_PLANET_DATA_REPORT), report);
    EXPECT_TRUE(TakeMessageBoxes().empty());
}

// Planet Tables opened again after another planet was listed: the list and the report name the
// same planet.
TEST(PlanetPages, ReopenedDataPageListsThePlanetItShows)
{
    MainWindow();
    TakeMessageBoxes();
    CalculatePlanetDataTableDlg(nullptr, nullptr);
    SendDlgItemMessageA(Windows().hPlanetData, IDC_PLANET_LIST, CB_SETCURSEL, 3, 0);
    SetPlanetChoice(3);
    ClickControl(Windows().hPlanetData, IDC_PLANET_DATA_SELECT_PLANET);
    ASSERT_EQ(ListLines(Windows().hPlanetData, IDC_PLANET_DATA_REPORT).at(0), "Planet Name : Jupiter");

    CalculatePlanetDataTableDlg(nullptr, nullptr);
    const int shown = ComboSelection(Windows().hPlanetData, IDC_PLANET_LIST);
    ASSERT_GE(shown, 0);
    const std::string listed = ComboEntries(Windows().hPlanetData, IDC_PLANET_LIST).at(shown);
    EXPECT_EQ(ListLines(Windows().hPlanetData, IDC_PLANET_DATA_REPORT).at(0), "Planet Name : " + listed);
    EXPECT_TRUE(TakeMessageBoxes().empty());
}

// The dialog's client area as the screen shows it, written as a 24-bit bitmap file; returns the
// pixel at (x, y).
COLORREF CaptureClient(HWND dialog, const char* saveAs, int x, int y)
{
    RECT client;
    GetClientRect(dialog, &client);
    const int width = client.right, height = client.bottom;
    HDC source = GetDC(dialog);
    HDC dc = CreateCompatibleDC(source);
    HBITMAP bitmap = CreateCompatibleBitmap(source, width, height);
    HGDIOBJ old = SelectObject(dc, bitmap);
    BitBlt(dc, 0, 0, width, height, source, 0, 0, SRCCOPY);
    const COLORREF pixel = GetPixel(dc, x, y);
    SelectObject(dc, old);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    std::vector<unsigned char> pixels(static_cast<std::size_t>((width * 3 + 3) & ~3) * height);
    GetDIBits(dc, bitmap, 0, height, pixels.data(), &info, DIB_RGB_COLORS);
    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof file + sizeof info.bmiHeader;
    file.bfSize = file.bfOffBits + static_cast<DWORD>(pixels.size());
    if (FILE* out = std::fopen(saveAs, "wb")) {
        std::fwrite(&file, sizeof file, 1, out);
        std::fwrite(&info.bmiHeader, sizeof info.bmiHeader, 1, out);
        std::fwrite(pixels.data(), 1, pixels.size(), out);
        std::fclose(out);
    }
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(dialog, source);
    return pixel;
}

COLORREF PixelAfterPainting(void (*paint)(HDC), int x, int y, const char* saveAs)
{
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 800, 280);
    HGDIOBJ old = SelectObject(dc, bitmap);
    RECT all = {0, 0, 800, 280};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
    paint(dc);
    const COLORREF pixel = GetPixel(dc, x, y);
    if (saveAs) {
        // An uncompressed 24-bit bitmap file of the picture, for looking at it.
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = 800;
        info.bmiHeader.biHeight = 280;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 24;
        std::vector<unsigned char> pixels(800 * 3 * 280);
        SelectObject(dc, old);
        GetDIBits(dc, bitmap, 0, 280, pixels.data(), &info, DIB_RGB_COLORS);
        BITMAPFILEHEADER file{};
        file.bfType = 0x4D42;
        file.bfOffBits = sizeof file + sizeof info.bmiHeader;
        file.bfSize = file.bfOffBits + static_cast<DWORD>(pixels.size());
        if (FILE* out = std::fopen(saveAs, "wb")) {
            std::fwrite(&file, sizeof file, 1, out);
            std::fwrite(&info.bmiHeader, sizeof info.bmiHeader, 1, out);
            std::fwrite(pixels.data(), 1, pixels.size(), out);
            std::fclose(out);
        }
    } else {
        SelectObject(dc, old);
    }
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return pixel;
}

void PaintJupiter(HDC dc)
{
    PaintGiantPlanetMoons(dc, GiantJupiter, MoonMarks(GiantJupiter, 2460500.5, 0, 0), 0, 0);
}
void PaintSaturn(HDC dc)
{
    PaintGiantPlanetMoons(dc, GiantSaturn, MoonMarks(GiantSaturn, 2460500.5, 0, 0), 0, 0);
}
void PaintRings(HDC dc)
{
    PaintSaturnRings(dc, SaturnRingTilt(2024, 7, 1));
}

TEST(PlanetViews, MoonsAndRingsDraw)
{
    MainWindow();
    TakeMessageBoxes();
    // The dialogs' own "Go" runs end to end.
    SetGiantViewsMonthIndex(6);
    for (HWND dialog : std::initializer_list<HWND>{Windows().hJupitersMoons, Windows().hSaturnsMoons, Windows().hSaturnsRings})
        ShowWindow(dialog, SW_SHOW);
    Type(Windows().hJupitersMoons, IDC_JUPITER_YEAR, "2024");
    Type(Windows().hJupitersMoons, IDC_JUPITER_DAY, "14");
    Type(Windows().hJupitersMoons, IDC_JUPITER_HOUR, "6");
    ClickControl(Windows().hJupitersMoons, IDC_JUPITER_GO);
    EXPECT_TRUE(IsViewOpen(View::JupitersMoons));
    EXPECT_NE(LastMoonsPicture().Sat[0].X, 0.0);
    EXPECT_EQ(CaptureClient(Windows().hJupitersMoons, "dialog_jupiter.bmp", 60, 100), RGB(0, 0, 0));
    Type(Windows().hSaturnsMoons, IDC_SATURN_YEAR, "2024");
    Type(Windows().hSaturnsMoons, IDC_SATURN_DAY, "31"); // 31 July exists
    Type(Windows().hSaturnsMoons, IDC_SATURN_HOUR, "30");
    ClickControl(Windows().hSaturnsMoons, IDC_SATURN_GO);
    EXPECT_TRUE(HasBox(TakeMessageBoxes(), "Invalid Hour: a whole number from 0 to 24"));
    EXPECT_EQ(ControlText(Windows().hSaturnsMoons, IDC_SATURN_HOUR), "30");
    Type(Windows().hSaturnsMoons, IDC_SATURN_HOUR, "24");
    ClickControl(Windows().hSaturnsMoons, IDC_SATURN_GO);
    EXPECT_NE(LastMoonsPicture().Sat[7].X, 0.0);
    EXPECT_EQ(CaptureClient(Windows().hSaturnsMoons, "dialog_saturn.bmp", 60, 100), RGB(0, 0, 0));
    Type(Windows().hSaturnsRings, IDC_RINGS_YEAR, "2024");
    Type(Windows().hSaturnsRings, IDC_RINGS_DAY, "31");
    SetGiantViewsMonthIndex(1); // 31 February
    ClickControl(Windows().hSaturnsRings, IDC_RINGS_GO);
    EXPECT_TRUE(HasBox(TakeMessageBoxes(), "Invalid Day: a whole number from 1 to 29"));
    EXPECT_EQ(ControlText(Windows().hSaturnsRings, IDC_RINGS_DAY), "31");
    Type(Windows().hSaturnsRings, IDC_RINGS_DAY, "29");
    ClickControl(Windows().hSaturnsRings, IDC_RINGS_GO);
    EXPECT_EQ(CaptureClient(Windows().hSaturnsRings, "dialog_rings.bmp", 59, 140), RGB(50, 250, 250));
    Pump(300);
    for (HWND dialog : std::initializer_list<HWND>{Windows().hJupitersMoons, Windows().hSaturnsMoons, Windows().hSaturnsRings})
        ShowWindow(dialog, SW_HIDE);
    CloseView(View::JupitersMoons);

    // The painters: black field, the planet's colour on its disc, Saturn's disc in the rings view.
    EXPECT_EQ(PixelAfterPainting(PaintJupiter, 60, 100, "planets_jupiter.bmp"), RGB(0, 0, 0));
    EXPECT_EQ(PixelAfterPainting(PaintJupiter, 404, 130, nullptr), RGB(250, 206, 100));
    EXPECT_EQ(PixelAfterPainting(PaintSaturn, 404, 132, "planets_saturn.bmp"), RGB(250, 237, 163));
    EXPECT_EQ(PixelAfterPainting(PaintRings, 262, 126, "planets_rings.bmp"), RGB(250, 237, 163));
    EXPECT_EQ(PixelAfterPainting(PaintRings, 59, 140, nullptr), RGB(50, 250, 250)); // the Earth
}

} // namespace
