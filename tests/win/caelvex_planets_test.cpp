// The planet pages, the moons of Jupiter and Saturn and Saturn's rings, end to end: fields typed,
// "Go" clicked, the list read back against the portable table functions; pictures drawn.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstdio>
#include <string>
#include <vector>

#include "Scene.h"
#include "DateRules.h"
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
#include "FittedDialogs.h"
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
    EXPECT_EQ(ListLines(Windows().hPlanetEphem, IDC_PLANET_EPHEM_LIST), PlanetEphemerisLines(Planet::Jupiter, {2024, 3, 7}, 40));
    EXPECT_TRUE(TakeMessageBoxes().empty());
    Type(Windows().hPlanetEphem, IDC_PLANET_EPHEM_DAYS, "45");
    ClickControl(Windows().hPlanetEphem, IDC_PLANET_EPHEM_GO);
    EXPECT_TRUE(HasBox(TakeMessageBoxes(), "Invalid Number of Days: a whole number from 1 to 40"));
    EXPECT_EQ(ControlText(Windows().hPlanetEphem, IDC_PLANET_EPHEM_DAYS), "45");
    EXPECT_EQ(ListLines(Windows().hPlanetEphem, IDC_PLANET_EPHEM_LIST), PlanetEphemerisLines(Planet::Jupiter, {2024, 3, 7}, 40)); // the list as it was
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
    ClickControl(Windows().hPlanetEphem, IDC_PLANET_EPHEM_GO);
    EXPECT_TRUE(HasBox(TakeMessageBoxes(), "Invalid Year: a whole number from 1900 to 2100"));
    EXPECT_EQ(ControlText(Windows().hPlanetEphem, IDC_PLANET_EPHEM_YEAR), "1899");
    EXPECT_TRUE(ListLines(Windows().hPlanetEphem, IDC_PLANET_EPHEM_LIST).empty());

    SetTableMonthIndex(3); // April
    Type(Windows().hPlanetEphem, IDC_PLANET_EPHEM_YEAR, "2024");
    Type(Windows().hPlanetEphem, IDC_PLANET_EPHEM_DAY, "31");
    ClickControl(Windows().hPlanetEphem, IDC_PLANET_EPHEM_GO);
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
    const ObserverPlace greenwich = ObserverAt(51.4772, 0.0, 0.0);
    EXPECT_EQ(ListLines(Windows().hPlanetRiseTransitSet, IDC_PLANET_RTS_LIST), PlanetRiseTransitSetLines(Planet::Saturn, {2024, 6, 10}, 5, greenwich));

    Type(Windows().hEarthEquinoxSolstice, IDC_EQUINOX_YEAR, "2099");
    Type(Windows().hEarthEquinoxSolstice, IDC_EQUINOX_YEARS, "5");
    ClickControl(Windows().hEarthEquinoxSolstice, IDC_EQUINOX_GO);
    // 2099 and 2100, no more (2101 was listed), and the line that says the table stops there; the
    // number typed stays.
    EXPECT_EQ(ControlText(Windows().hEarthEquinoxSolstice, IDC_EQUINOX_YEARS), "5");
    const std::vector<std::string> equinoxes = ListLines(Windows().hEarthEquinoxSolstice, IDC_EQUINOX_LIST);
    EXPECT_EQ(equinoxes, EquinoxSolsticeLines(2099, 5, greenwich));
    ASSERT_FALSE(equinoxes.empty());
    EXPECT_EQ(equinoxes.back(), kTablesEndLine);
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
    EXPECT_EQ(ControlText(Windows().hPlanetData, IDC_PLANET_DATA_YEAR), std::to_string(kToday.date().year));
    EXPECT_EQ(ControlText(Windows().hPlanetData, IDC_DATA_LATITUDE_LABEL), "51.4772 ° N ");

    SetPlanetChoice(3);
    SelectPlanetOfDataPage();
    lines = ListLines(Windows().hPlanetData, IDC_PLANET_DATA_REPORT);
    ASSERT_EQ(lines.size(), 28u); // no phase angle line for Jupiter
    EXPECT_EQ(lines[0], "Planet Name : Jupiter");
    EXPECT_EQ(lines[9].rfind("Planet Equatorial Semidiameter = ", 0), 0u);
    EXPECT_TRUE(TakeMessageBoxes().empty());

    Type(Windows().hPlanetData, IDC_PLANET_DATA_YEAR, "1800");
    SelectPlanetOfDataPage();
    EXPECT_TRUE(HasBox(TakeMessageBoxes(), "Invalid Year: a whole number from 1900 to 2100"));
    EXPECT_EQ(ControlText(Windows().hPlanetData, IDC_PLANET_DATA_YEAR), "1800");
    EXPECT_FALSE(IsWindowVisible(Windows().hPlanetData));
    EXPECT_EQ(ListLines(Windows().hPlanetData, IDC_PLANET_DATA_REPORT), lines); // the previous report stays

    Type(Windows().hPlanetData, IDC_PLANET_DATA_YEAR, std::to_string(kToday.date().year).c_str());
    Type(Windows().hPlanetData, IDC_PLANET_DATA_HOUR, "25");
    SelectPlanetOfDataPage();
    EXPECT_TRUE(HasBox(TakeMessageBoxes(), "Invalid Hours: a number from 0 to 24"));
    EXPECT_EQ(ListLines(Windows().hPlanetData, IDC_PLANET_DATA_REPORT), lines); // the previous report stays
}

// The Planet Data page's report is of the page's own planet and instant, whatever the Moon Data
// page computed in between for another instant (a round trip: the same report).
TEST(PlanetPages, CalculateDataReportsThePagesOwnInstant)
{
    MainWindow();
    TakeMessageBoxes();
    CalculatePlanetDataTableDlg(nullptr, nullptr);
    const std::vector<std::string> report = ListLines(Windows().hPlanetData, IDC_PLANET_DATA_REPORT);
    ASSERT_EQ(report.size(), 29u);

    FillMoonDataPageNow(Windows().hInst, nullptr);
    Type(Windows().hMoonData, IDC_MOON_DATA_DAY, "20");
    Type(Windows().hMoonData, IDC_MOON_DATA_HOUR, "3");
    CalculateMoonDataTableDlg(Windows().hInst, nullptr);

    SelectPlanetOfDataPage();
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
    SelectPlanetOfDataPage();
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
    // (x, y) of the picture's 96-DPI layout, at the dialog's scale.
    const double scale = DialogPictureScale(dialog);
    const COLORREF pixel = GetPixel(dc, static_cast<int>((x + 0.5) * scale), static_cast<int>((y + 0.5) * scale));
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

// The inside of the moons dialogs' frame at 96 DPI, and the dialog font's line height there.
const RECT kMoonsArea = {10, 10, 795, 287};
const int kMoonsTextHeight = 13;

void PaintJupiter(HDC dc)
{
    PaintGiantPlanetMoons(dc, GiantJupiter, MoonMarks(GiantJupiter, 2460500.5), 0, 0, kMoonsArea, kMoonsTextHeight);
}
void PaintSaturn(HDC dc)
{
    PaintGiantPlanetMoons(dc, GiantSaturn, MoonMarks(GiantSaturn, 2460500.5), 0, 0, kMoonsArea, kMoonsTextHeight);
}
void PaintRings(HDC dc)
{
    PaintSaturnRings(dc, SaturnRingTilt({2024, 7, 1}));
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
    EXPECT_EQ(PixelAfterPainting(PaintSaturn, 60, 100, "planets_saturn.bmp"), RGB(0, 0, 0));
    EXPECT_EQ(PixelAfterPainting(PaintRings, 262, 126, "planets_rings.bmp"), RGB(250, 237, 163));
    EXPECT_EQ(PixelAfterPainting(PaintRings, 59, 140, nullptr), RGB(50, 250, 250)); // the Earth
}

// A moons picture painted into an off-screen bitmap of 800 x 300 pixels whose background (the
// dialog's face) is a blue no grey text or satellite can blend into.
struct MoonsPicturePixels {
    MoonsDrawing drawing;
    std::vector<COLORREF> pixels;
    COLORREF At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * 800 + x]; }
};

MoonsPicturePixels PaintMoonsOffScreen(GiantPlanet planet, double jd, int switchEW, int switchNS)
{
    MoonsPicturePixels picture;
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 800, 300);
    HGDIOBJ old = SelectObject(dc, bitmap);
    RECT all = {0, 0, 800, 300};
    HBRUSH face = CreateSolidBrush(RGB(200, 230, 255));
    FillRect(dc, &all, face);
    DeleteObject(face);
    picture.drawing = PaintGiantPlanetMoons(dc, planet, MoonMarks(planet, jd), switchEW, switchNS, kMoonsArea,
                                            kMoonsTextHeight);
    picture.pixels.resize(800 * 300);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 800; ++x)
            picture.pixels[static_cast<std::size_t>(y) * 800 + x] = GetPixel(dc, x, y);
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return picture;
}

// With CAELVEX_SCREENSHOT_DIR set, the picture is saved there as a BMP file (for looking at it;
// nothing is checked).
void SaveMoonsPicture(const MoonsPicturePixels& picture, const char* name)
{
    const char* dir = std::getenv("CAELVEX_SCREENSHOT_DIR");
    if (!dir)
        return;
    std::vector<DWORD> rows(800 * 300);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const COLORREF c = picture.pixels[k];
        rows[k] = (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
    }
    BITMAPFILEHEADER header = {};
    BITMAPINFOHEADER info = {};
    info.biSize = sizeof info;
    info.biWidth = 800;
    info.biHeight = -300;
    info.biPlanes = 1;
    info.biBitCount = 32;
    header.bfType = 0x4D42;
    header.bfOffBits = sizeof header + sizeof info;
    header.bfSize = header.bfOffBits + static_cast<DWORD>(rows.size() * 4);
    std::FILE* file = std::fopen((std::string(dir) + "/" + name + ".bmp").c_str(), "wb");
    if (!file)
        return;
    std::fwrite(&header, sizeof header, 1, file);
    std::fwrite(&info, sizeof info, 1, file);
    std::fwrite(rows.data(), 4, rows.size(), file);
    std::fclose(file);
}

bool InBox(const TextBox& box, int x, int y)
{
    return x >= box.left && x < box.right && y >= box.top && y < box.bottom;
}

// 2027 October 20, 18 h UT: Iapetus lies north of Saturn beyond the field. No pixel of a satellite's
// colour lies outside the field's frame (none on the dialog's face beside the date row), Iapetus is
// marked inside it, and the legend shows eight entries, each written above the field. Jupiter's
// picture keeps its four satellites inside its field too, with the picture turned every way.
TEST(PlanetViews, NoSatelliteIsDrawnOutsideTheFieldAndTheLegendNamesEach)
{
    struct Case {
        GiantPlanet planet;
        double jd;
        int switchEW, switchNS;
    } const cases[] = {{GiantSaturn, 2461698.5 + 18.0 / 24, 0, 0}, {GiantSaturn, 2461698.5 + 18.0 / 24, 1, 1},
                       {GiantJupiter, 2461698.5 + 18.0 / 24, 0, 0}, {GiantJupiter, 2461388.5 + 13.0 / 24, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.planet) + " " + std::to_string(c.jd) + " " + std::to_string(c.switchEW));
        const MoonsPicturePixels picture = PaintMoonsOffScreen(c.planet, c.jd, c.switchEW, c.switchNS);
        const MoonsLayout& layout = picture.drawing.layout;
        std::vector<COLORREF> fills;
        for (const MoonMark& mark : picture.drawing.marks)
            fills.push_back(RGB(mark.fill.r, mark.fill.g, mark.fill.b));
        int outside = 0, inside = 0;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 800; ++x)
                for (COLORREF fill : fills)
                    if (picture.At(x, y) == fill)
                        ++(InBox(layout.inside, x, y) ? inside : outside);
        EXPECT_EQ(outside, 0);
        EXPECT_GT(inside, 0);
        // The planet's colour on its disc.
        const int discRadius = (layout.disc.right - layout.disc.left) / 2;
        EXPECT_EQ(picture.At(layout.centreX, layout.centreY - discRadius / 2),
                  c.planet == GiantSaturn ? RGB(250, 237, 163) : RGB(250, 206, 100));
        // Every entry of the legend is written: dark pixels in its box, above the field.
        ASSERT_EQ(layout.legend.size(), c.planet == GiantSaturn ? 8u : 4u);
        for (const PictureText& entry : layout.legend) {
            EXPECT_LT(entry.y + kMoonsTextHeight, layout.field.top + 1) << entry.text;
            int dark = 0;
            for (int y = entry.y; y < entry.y + kMoonsTextHeight; ++y)
                for (int x = entry.x; x < entry.x + 20; ++x)
                    dark += GetRValue(picture.At(x, y)) < 100 ? 1 : 0;
            EXPECT_GT(dark, 5) << entry.text;
        }
        // Nothing is painted outside the frame's inside (the area the picture was given).
        for (int x = 0; x < 800; ++x) {
            EXPECT_EQ(picture.At(x, 295), RGB(200, 230, 255)) << x;
            EXPECT_EQ(picture.At(x, 5), RGB(200, 230, 255)) << x;
        }
        if (c.planet == GiantSaturn) {
            // Iapetus's edge mark: its colour inside the field near its place.
            const MoonMark& iapetus = picture.drawing.marks[7];
            EXPECT_TRUE(iapetus.offField);
            int marked = 0;
            for (int y = iapetus.y - 4; y <= iapetus.y + 4; ++y)
                for (int x = iapetus.x - 4; x <= iapetus.x + 4; ++x)
                    marked += picture.At(x, y) == RGB(210, 210, 210) ? 1 : 0;
            EXPECT_GT(marked, 3);
        }
    }
}

// 2026 July 9, 11 h UT: Iapetus lies beyond the field's top left, where its edge mark was drawn
// on the title "Saturn". No pixel of a satellite's colour lies on a caption's box (the axis labels
// and the title), and the mark is drawn clear of them at the field's edge.
TEST(PlanetViews, AnEdgeMarkIsDrawnClearOfTheCaptions)
{
    const MoonsPicturePixels picture = PaintMoonsOffScreen(GiantSaturn, 2461230.5 + 11.0 / 24, 0, 0);
    SaveMoonsPicture(picture, "saturns-moons-iapetus-off-field");
    const MoonsLayout& layout = picture.drawing.layout;
    const MoonMark& iapetus = picture.drawing.marks[7];
    ASSERT_TRUE(iapetus.offField);
    ASSERT_EQ(layout.captions.size(), 5u);
    for (const TextBox& caption : layout.captions) {
        int onCaption = 0, written = 0;
        for (int y = caption.top; y < caption.bottom; ++y)
            for (int x = caption.left; x < caption.right; ++x) {
                onCaption += picture.At(x, y) == RGB(210, 210, 210) ? 1 : 0;
                written += picture.At(x, y) == RGB(255, 255, 255) ? 1 : 0;
            }
        EXPECT_EQ(onCaption, 0) << caption.left << "," << caption.top;
        EXPECT_GT(written, 10) << caption.left << "," << caption.top;
    }
    int marked = 0;
    for (int y = iapetus.y - 4; y <= iapetus.y + 4; ++y)
        for (int x = iapetus.x - 4; x <= iapetus.x + 4; ++x)
            marked += picture.At(x, y) == RGB(210, 210, 210) ? 1 : 0;
    EXPECT_GT(marked, 3);
}

} // namespace

// The Equinox/Solstice page's Go lists the table for the observer's place: at Wellington (41.3 S,
// New Zealand Standard Time) the March equinox begins autumn and the times are UT + 12.
TEST(PlanetPages, TheEquinoxTableNamesTheSeasonsOfTheObserversHemisphere)
{
    MainWindow();
    TakeMessageBoxes();
    SetObserver({-41.29, 174.78, 12, "Wellington", {}});
    Type(Windows().hEarthEquinoxSolstice, IDC_EQUINOX_YEAR, "2027");
    Type(Windows().hEarthEquinoxSolstice, IDC_EQUINOX_YEARS, "1");
    ClickControl(Windows().hEarthEquinoxSolstice, IDC_EQUINOX_GO);
    const std::vector<std::string> lines = ListLines(Windows().hEarthEquinoxSolstice, IDC_EQUINOX_LIST);
    EXPECT_EQ(lines, EquinoxSolsticeLines(2027, 1, ObserverAt(-41.29, 174.78, 12)));
    ASSERT_GT(lines.size(), 7u);
    EXPECT_EQ(lines[4].rfind("    March Equinox (beginning of astronomical autumn) :\t2027/03/21", 0), 0u) << lines[4];
    EXPECT_EQ(lines[7].rfind("    December Solstice (beginning of astronomical summer) :\t2027/12/22", 0), 0u) << lines[7];
    // The page as its window shows it (for looking at it with CAELVEX_SCREENSHOT_DIR's pictures).
    HWND tables = GetAncestor(Windows().hEarthEquinoxSolstice, GA_ROOT);
    ShowWindow(tables, SW_SHOW);
    ShowWindow(Windows().hEarthEquinoxSolstice, SW_SHOW);
    BringWindowToTop(Windows().hEarthEquinoxSolstice);
    Pump(300);
    CaptureClient(Windows().hEarthEquinoxSolstice, "equinox_wellington.bmp", 5, 5);
    ShowWindow(Windows().hEarthEquinoxSolstice, SW_HIDE);
    ShowWindow(tables, SW_HIDE);
    EXPECT_TRUE(TakeMessageBoxes().empty());
}
