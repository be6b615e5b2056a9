// Quarnis at the screen scale the Wine prefix is set to (LogPixels of HKCU\Control Panel\Desktop):
// run in the ordinary prefix (96 DPI) and in prefixes at 120, 144 and 192 DPI. At every scale the
// main window and each dialog, shown as its command shows it, lie wholly on the work area, each
// control's text fits the control (measured with its own font), and each picture fills the frame
// its window gives it without being covered.
#include "quarnis_support.h"

#include "DialogFit.h"
#include "EphemerisList.h"
#include "ObservationList.h"
#include "Query.h"
#include "QuarnisWindows.h"
#include "ResultCommands.h"
#include "ResultWindow.h"
#include "ScreenScale.h"
#include "WideText.h"
#include "layout_checks.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <vector>

using namespace quarnis_test;
using namespace layout_checks;

namespace {

void Pump(DWORD milliseconds)
{
    const DWORD start = GetTickCount();
    do {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        Sleep(10);
    } while (GetTickCount() - start < milliseconds);
}

// An observation row of 433 as the observations script's table gives it: the station, the time and
// the place.
std::string Optical(const std::string& time, const std::string& ra, const std::string& dec)
{
    return "433,,G96," + time + "," + ra + "," + dec + ",provID,\n";
}

// The table of the observations script with these rows.
std::string ObservationTable(const std::string& rows)
{
    return "permID,provID,stn,obsTime,ra,dec,missing,doubled\n" + rows;
}

// The main window after its first paint, which gives it its size at the scale.
HWND PaintedMainWindow()
{
    HWND window = MainWindow();
    UpdateWindow(window);
    Pump(200);
    return window;
}

void MenuCommand(UINT item)
{
    SendMessageA(PaintedMainWindow(), WM_COMMAND, item, 0);
    Pump(100);
}

std::vector<HWND> Dialogs()
{
    const QuarnisWindowState& w = QuarnisWindows();
    return {w.hRequirements, w.hRADec,     w.hOrbEle,        w.hCometTextEditor, w.hEphEditor, w.hSelectComet,
            w.hCometNameEditor, w.hTextEditor, w.hObsEditor, w.hSelectAsteroid, w.hNameEditor, w.hAbout};
}

// The menu commands that show a dialog, each showing it where it shows it for a user.
const UINT kShowingCommands[] = {IDM_SELECT_MINOR_PLANET, IDM_SELECT_COMET, IDM_ABOUT_QUARNIS, IDM_REQUIREMENTS,
                                 IDM_ORBITAL_ELEMENTS, IDM_RA_DEC};

void HideDialogs()
{
    for (HWND dialog : Dialogs())
        ShowWindow(dialog, SW_HIDE);
    Pump(50);
}

// The format of 32-bit pixels, rows from the top.
BITMAPINFO TopDownFormat(int width, int height)
{
    BITMAPINFO format = {};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = width;
    format.bmiHeader.biHeight = -height;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    return format;
}

// A bitmap of the screen's format from 32-bit pixels (0xRRGGBB), rows from the top; and back.
HBITMAP BitmapOf(const std::vector<DWORD>& pixels, int width, int height)
{
    BITMAPINFO format = TopDownFormat(width, height);
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    SetDIBits(screen, bitmap, 0, height, pixels.data(), &format, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    return bitmap;
}

std::vector<DWORD> PixelsOf(HBITMAP bitmap, int width, int height)
{
    BITMAPINFO format = TopDownFormat(width, height);
    std::vector<DWORD> pixels(static_cast<std::size_t>(width) * height);
    HDC screen = GetDC(nullptr);
    GetDIBits(screen, bitmap, 0, height, pixels.data(), &format, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    for (DWORD& pixel : pixels)
        pixel &= 0xFFFFFF;
    return pixels;
}

TEST(QuarnisScreenScale, ShrinkingAveragesThePixelsEachCovers)
{
    // A picture drawn at twice its size (each pixel a square of four) shrunk to half is the
    // picture again, to the bit.
    const std::vector<DWORD> picture = {0x102030, 0xFFFFFF, 0x000000, 0xC80A0A, 0x1E8C3C, 0x0C1230};
    std::vector<DWORD> doubled(6 * 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            doubled[y * 6 + x] = picture[(y / 2) * 3 + x / 2];
    HBITMAP large = BitmapOf(doubled, 6, 4);
    HBITMAP half = ShrinkBitmapToSize(large, 3, 2);
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(PixelsOf(half, 3, 2), picture);
    DeleteObject(half);
    DeleteObject(large);

    // Three pixels to two: each shown pixel takes the whole of one and half of the middle one,
    // weighted by the share it covers (black, white, black: 1/3 of white each).
    HBITMAP row = BitmapOf({0x000000, 0xFFFFFF, 0x000000}, 3, 1);
    HBITMAP two = ShrinkBitmapToSize(row, 2, 1);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(PixelsOf(two, 2, 1), (std::vector<DWORD>{0x555555, 0x555555}));
    DeleteObject(two);
    DeleteObject(row);
}

namespace {

// The main window's picture as its control holds it.
BITMAP MainPictureSize(HWND main)
{
    HBITMAP picture = reinterpret_cast<HBITMAP>(SendDlgItemMessageA(main, IDC_MAIN_PICTURE, STM_GETIMAGE, IMAGE_BITMAP, 0));
    BITMAP size = {};
    GetObjectA(picture, sizeof size, &size);
    return size;
}

} // namespace

// The dialog fitter reads a template as the resource script gives it (IDD_EPHEMERIS: DIALOG 150,
// 30, 335, 215 with FONT 8, "MS Shell Dlg"), and a template cut short anywhere before its font's
// face ends is refused, never read past its end.
TEST(QuarnisScreenScale, TheDialogFitterReadsATemplatesFont)
{
    std::size_t size = 0;
    const BYTE* data = DialogTemplateData(GetModuleHandleA(nullptr), IDD_EPHEMERIS, &size);
    ASSERT_NE(data, nullptr);
    DialogTemplateFont font;
    ASSERT_TRUE(ReadDialogTemplateFont(data, size, &font));
    EXPECT_EQ(font.points, 8);
    EXPECT_NE(font.pointsAt, 0u);
    ASSERT_NE(font.face, nullptr);
    EXPECT_EQ(std::wstring(font.face), L"MS Shell Dlg");
    EXPECT_EQ(font.x, 150);
    EXPECT_EQ(font.y, 30);
    EXPECT_EQ(font.cx, 335);
    EXPECT_EQ(font.cy, 215);
    EXPECT_TRUE(font.style & DS_SETFONT);
    const std::size_t faceEnd = font.pointsAt + 2 + (std::wstring(font.face).size() + 1) * 2;
    for (std::size_t cut = 0; cut < faceEnd; ++cut) {
        // A copy of its own, so that reading past the cut would read past the copy.
        const std::vector<BYTE> shorter(data, data + cut);
        DialogTemplateFont read;
        EXPECT_FALSE(ReadDialogTemplateFont(shorter.empty() ? nullptr : shorter.data(), cut, &read)) << "cut at " << cut;
    }
}

// The main window lies on the work area with its whole picture in the client area, the picture's
// bottom line of text ("FILE MENU: ...", rows 545 to 558 of the 650 the picture has at 96 DPI, as
// tools/gen_quarnis_bitmaps.py draws it) included: at 200 % on a 1920x1200 screen the window was
// 1692x1200 and the line was below the client area's bottom. The picture is drawn at the screen's
// scale where the window fits, and keeps its shape where it is drawn smaller.
TEST(QuarnisScreenScale, TheMainWindowAndItsPicturesTextFitTheWorkArea)
{
    HWND main = PaintedMainWindow();
    RECT frame, client;
    GetWindowRect(main, &frame);
    GetClientRect(main, &client);
    const RECT work = WorkAreaOf(main);
    EXPECT_TRUE(Inside(frame, work)) << "main window " << Describe(frame) << " work area " << Describe(work);
    const BITMAP size = MainPictureSize(main);
    ASSERT_GT(size.bmHeight, 0);
    EXPECT_EQ(size.bmWidth, client.right);
    EXPECT_EQ(size.bmHeight, client.bottom);
    const double scale = size.bmHeight / 650.0;
    EXPECT_NEAR(size.bmWidth, 846 * scale, 1.0);
    EXPECT_LE(size.bmHeight, ScaledPixels(650, WindowDpi(main)));
    const int lastLineBottom = static_cast<int>(std::ceil(559 * scale));
    EXPECT_LE(lastLineBottom, client.bottom);
    // Drawn smaller than the screen's scale only when the window at that scale would not fit.
    const bool atScreenScale = size.bmHeight == ScaledPixels(650, WindowDpi(main));
    const bool againstAnEdge = frame.right - frame.left >= work.right - work.left - 1 ||
                               frame.bottom - frame.top >= work.bottom - work.top - 1;
    EXPECT_TRUE(atScreenScale || againstAnEdge) << "picture " << size.bmWidth << "x" << size.bmHeight;
    std::printf("main window %ldx%ld on a work area of %ldx%ld, picture %ldx%ld\n", frame.right - frame.left,
                frame.bottom - frame.top, work.right - work.left, work.bottom - work.top, size.bmWidth, size.bmHeight);
}

TEST(QuarnisScreenScale, TheProgramFollowsTheScreensScale)
{
    HWND main = PaintedMainWindow();
    EXPECT_EQ(WindowDpi(main), static_cast<UINT>(ScreenDpi()));
    std::printf("screen scale: %d DPI\n", ScreenDpi());
}

TEST(QuarnisScreenScale, EveryWindowLiesOnTheWorkArea)
{
    HWND main = PaintedMainWindow();
    RECT frame;
    GetWindowRect(main, &frame);
    EXPECT_TRUE(Inside(frame, WorkAreaOf(main))) << "main window " << Describe(frame);
    for (UINT command : kShowingCommands) {
        HideDialogs();
        MenuCommand(command);
        int shown = 0;
        for (HWND dialog : Dialogs()) {
            if (!IsWindowVisible(dialog))
                continue;
            ++shown;
            GetWindowRect(dialog, &frame);
            EXPECT_TRUE(Inside(frame, WorkAreaOf(dialog))) << TextOf(dialog) << " " << Describe(frame);
        }
        EXPECT_EQ(shown, 1) << "command " << command;
    }
    // The result dialogs, where they are made (a query shows them there).
    HideDialogs();
    const QuarnisWindowState& w = QuarnisWindows();
    for (HWND dialog : {w.hTextEditor, w.hCometTextEditor, w.hObsEditor, w.hEphEditor}) {
        ShowWindow(dialog, SW_SHOWNOACTIVATE);
        GetWindowRect(dialog, &frame);
        EXPECT_TRUE(Inside(frame, WorkAreaOf(dialog))) << TextOf(dialog) << " " << Describe(frame);
        ShowWindow(dialog, SW_HIDE);
    }
    HideDialogs();
    EXPECT_TRUE(TakeBoxes().empty());
}

// Observation Data's rule under its column names is one line of the list at every scale, and
// fills it: as many hyphens as the list's width holds, measured in the list's own font (127
// hyphens wrapped onto a second line at 100 %). The answer is shown by the function the query's
// branch calls.
TEST(QuarnisScreenScale, TheObservationRuleFitsTheListsWidth)
{
    PaintedMainWindow();
    ObservationAnswer answer;
    answer.read = AnswerRead::Read;
    answer.listed = 1;
    answer.rows = ReadObservationRows(ObservationTable(Optical("2015-03-07T21:04:00Z", "150.6259", "-7.5042")), 10).rows;
    FinishResult(ShowObservationAnswer(
        MakeQuery(QueryAsked::Observations, ObjectKind::MinorPlanet, "433 Eros", ServiceSettings()), answer));
    HWND dialog = QuarnisWindows().hObsEditor;
    ASSERT_TRUE(IsWindowVisible(dialog));
    Pump(100);
    HWND edit = GetDlgItem(dialog, IDC_OBSERVATIONS_EDIT);
    const std::string text = ItemText(dialog, IDC_OBSERVATIONS_EDIT);
    std::size_t ruleStart = 0;
    for (int line = 0; line < 3; ++line)
        ruleStart = text.find("\r\n", ruleStart) + 2;
    const std::size_t ruleEnd = text.find("\r\n", ruleStart);
    ASSERT_NE(ruleEnd, std::string::npos);
    const std::string rule = text.substr(ruleStart, ruleEnd - ruleStart);
    ASSERT_FALSE(rule.empty());
    EXPECT_EQ(rule.find_first_not_of('-'), std::string::npos) << rule;
    // One line of the list as the edit lays it out: the rule's last hyphen on its first's line,
    // the next line after it.
    const auto lineOf = [edit](std::size_t character) {
        return SendMessageA(edit, EM_LINEFROMCHAR, static_cast<WPARAM>(character), 0);
    };
    EXPECT_EQ(lineOf(ruleEnd - 1), lineOf(ruleStart));
    EXPECT_EQ(lineOf(ruleEnd + 2), lineOf(ruleStart) + 1);
    // It fills the line: one hyphen more would not fit the list's formatting rectangle.
    RECT format = {};
    SendMessageA(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    HDC context = GetDC(edit);
    HGDIOBJ old = SelectObject(context, reinterpret_cast<HGDIOBJ>(SendMessageA(edit, WM_GETFONT, 0, 0)));
    SIZE ruleSize = {}, longerSize = {};
    GetTextExtentPoint32A(context, rule.c_str(), static_cast<int>(rule.size()), &ruleSize);
    const std::string longer = rule + "-";
    GetTextExtentPoint32A(context, longer.c_str(), static_cast<int>(longer.size()), &longerSize);
    SelectObject(context, old);
    ReleaseDC(edit, context);
    EXPECT_LE(ruleSize.cx, format.right - format.left);
    EXPECT_GT(longerSize.cx, format.right - format.left);
    SendMessageA(dialog, WM_COMMAND, IDC_OBSERVATIONS_CLOSE, 0);
    EXPECT_TRUE(TakeBoxes().empty());
}

namespace {

// A list edit's lines as it lays them out: one for each line of its text, none wrapped; and
// where a character of its text stands (client coordinates).
int LaidOutLines(HWND edit) { return static_cast<int>(SendMessageA(edit, EM_GETLINECOUNT, 0, 0)); }
int TextLineCount(const std::string& text)
{
    int lines = 1;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2))
        ++lines;
    return lines;
}
POINT CharacterPlace(HWND edit, int character)
{
    const LRESULT place = SendMessageA(edit, EM_POSFROMCHAR, static_cast<WPARAM>(character), 0);
    return {static_cast<short>(LOWORD(place)), static_cast<short>(HIWORD(place))};
}

// Each list's rows whole, one line each, and each column name standing over its column: its left
// edge within 2 pixels of its first row's value (a name placed by the list's tab stops), or over
// that value's text for a name the list places by blanks only (the rows, laid out with blanks in a
// font of unequal widths, are ragged there by a few pixels).
void ExpectWholeRowsUnderTheirNames(HWND edit, const std::string& text, const ListColumnPlaces& places)
{
    EXPECT_EQ(LaidOutLines(edit), TextLineCount(text)) << "a line of the list is wrapped:\n" << text.substr(0, 2000);
    ASSERT_FALSE(places.names.empty());
    for (std::size_t k = 0; k < places.names.size(); ++k) {
        const POINT name = CharacterPlace(edit, places.names[k]);
        const POINT value = CharacterPlace(edit, places.values[k]);
        SCOPED_TRACE("column " + std::to_string(k + 1) + ": " + text.substr(static_cast<std::size_t>(places.names[k]), 12));
        EXPECT_LT(name.y, value.y);
        if (places.tabs[k] > 0) {
            EXPECT_NEAR(name.x, value.x, 2);
        } else {
            // Over the value's text: from its left edge to its end (its last character before a
            // run of blanks, a tab or the line's end).
            std::size_t end = static_cast<std::size_t>(places.values[k]);
            while (end < text.size() && text[end] != '\t' && text[end] != '\r' && text.compare(end, 3, "   ") != 0)
                ++end;
            EXPECT_GE(name.x, value.x - 2);
            EXPECT_LT(name.x, CharacterPlace(edit, static_cast<int>(end)).x);
        }
        std::printf("column %d: name at %ld, value at %ld (%s)\n", static_cast<int>(k + 1), name.x, value.x,
                    places.tabs[k] > 0 ? "tab stop" : "blanks");
    }
}

// The pixels of 4 horizontal and 8 vertical dialog units of the results' dialogs' font ("MS Shell
// Dlg" at 8 points, the template's) at `dpi`, by the dialog manager's rule: half the average
// width of the 52 letters, rounded, and the font's height.
SIZE TemplateBaseUnitsAt(UINT dpi)
{
    HDC screen = GetDC(nullptr);
    HFONT font = CreateFontA(-MulDiv(8, static_cast<int>(dpi), 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                             DEFAULT_CHARSET, 0, 0, 0, 0, "MS Shell Dlg");
    HGDIOBJ old = SelectObject(screen, font);
    TEXTMETRICA metrics = {};
    GetTextMetricsA(screen, &metrics);
    SIZE letters = {};
    GetTextExtentPoint32A(screen, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52, &letters);
    SelectObject(screen, old);
    DeleteObject(font);
    ReleaseDC(nullptr, screen);
    return {(letters.cx / 26 + 1) / 2, metrics.tmHeight};
}

// A result list's own font (the ephemeris's and the elements'; the observations' is their dialog's)
// grows from its 16 pixels at 96 DPI as far as its dialog's layout did: the
// dialog units of the dialog as made (MapDialogRect), against the template's font at 96 DPI, the
// smaller of the two directions. A dialog made with a smaller font to fit the work area has
// smaller units, and so a smaller list font; a list font at the screen's full scale in it would
// wrap its rows. With EXPECT_SHRUNK_RESULTS set the dialog must have been made smaller (the run on
// a small screen at 200 %).
void ExpectListFontFollowsTheLayout(HWND dialog, HWND edit)
{
    RECT units = {0, 0, 4, 8};
    MapDialogRect(dialog, &units);
    const SIZE at96 = TemplateBaseUnitsAt(kBaseDpi), atScreen = TemplateBaseUnitsAt(WindowDpi(dialog));
    ASSERT_GT(at96.cx, 0);
    ASSERT_GT(at96.cy, 0);
    const double grown = std::min(static_cast<double>(units.right) / at96.cx, static_cast<double>(units.bottom) / at96.cy);
    LOGFONTA listFont = {};
    ASSERT_TRUE(GetObjectA(reinterpret_cast<HFONT>(SendMessageA(edit, WM_GETFONT, 0, 0)), sizeof listFont, &listFont));
    const bool shrunk = units.right < atScreen.cx || units.bottom < atScreen.cy;
    std::printf("dialog units %ldx%ld (%ldx%ld at the template's font), layout grown %.3f, list font %ld pixels%s\n",
                units.right, units.bottom, atScreen.cx, atScreen.cy, grown, std::labs(listFont.lfHeight),
                shrunk ? ", made smaller to fit" : "");
    EXPECT_NEAR(std::labs(listFont.lfHeight), 16 * grown, 1.0);
    if (std::getenv("EXPECT_SHRUNK_RESULTS")) {
        EXPECT_TRUE(shrunk) << "the result window fits at its template's font: this run tests no smaller one";
    }
}

} // namespace

// Observation Data and Ephemeris Data lay out every row on one line of the list (the ephemeris's
// in a font as large as its dialog's layout), under column names that stand over their columns, at every
// scale and in a dialog made smaller to fit the screen; the lists are shown by the functions the
// queries' branches call. The observations hold the widest places there are (23 h 59 m 59.99 s,
// a declination of -89 degrees with two-digit minutes and seconds), and right ascensions of one-
// and two-digit minutes (10 h 2 m, 10 h 12 m), whose declinations stand in one column, within
// half a blank: they stood one character apart, seven blanks after each right ascension.
TEST(QuarnisScreenScale, EachListsRowsAreWholeUnderTheirColumnNames)
{
    PaintedMainWindow();
    ObservationAnswer observations;
    observations.read = AnswerRead::Read;
    observations.rows = ReadObservationRows(ObservationTable(Optical("2015-03-07T21:04:00Z", "150.6259", "-7.5042") +
                                                             Optical("2015-03-08T21:04:00Z", "359.9999", "-89.9999") +
                                                             Optical("2015-03-09T21:04:00Z", "0", "0") +
                                                             Optical("2015-03-10T21:04:00Z", "153.0", "-7.5042")),
                                            10).rows;
    observations.listed = observations.rows.size();
    ASSERT_EQ(observations.listed, 4u);
    const Query query = MakeQuery(QueryAsked::Observations, ObjectKind::MinorPlanet, "433 Eros", ServiceSettings());
    FinishResult(ShowObservationAnswer(query, observations));
    Pump(100);
    HWND edit = GetDlgItem(QuarnisWindows().hObsEditor, IDC_OBSERVATIONS_EDIT);
    const std::string observationText = ItemText(QuarnisWindows().hObsEditor, IDC_OBSERVATIONS_EDIT);
    // The cells as the window lays them out, the declinations lined up in its font.
    ListCells cells = ObservationCellsOf(observations.rows);
    AlignDeclinations(cells, AsciiWidthsOf(edit));
    ExpectWholeRowsUnderTheirNames(edit, observationText,
                                   ObservationColumnPlacesOf("433 Eros", cells, CharactersFittingLine(edit, '-')));
    // Each row's declination (after the blanks that lead it, no tab: AlignDeclinations) within
    // half a blank of the first row's, as the edit draws them.
    EXPECT_EQ(observationText.find("s\t"), std::string::npos) << "a row holds a tab";
    std::vector<LONG> declinations;
    for (std::size_t line = observationText.find("\r\n2015-"); line != std::string::npos;
         line = observationText.find("\r\n2015-", line + 2)) {
        const std::size_t seconds = observationText.find(" s ", line + 2);
        const std::size_t value = observationText.find_first_not_of(' ', seconds + 2);
        ASSERT_NE(value, std::string::npos);
        // The edit counts UTF-16 units, the text here is UTF-8 (a degree sign is two bytes).
        const std::size_t units = WideOfUtf8(observationText.substr(0, value)).size();
        declinations.push_back(CharacterPlace(edit, static_cast<int>(units)).x);
    }
    ASSERT_EQ(declinations.size(), 4u) << observationText;
    SIZE blank = {};
    HDC context = GetDC(edit);
    HGDIOBJ old = SelectObject(context, reinterpret_cast<HGDIOBJ>(SendMessageA(edit, WM_GETFONT, 0, 0)));
    GetTextExtentPoint32A(context, " ", 1, &blank);
    SelectObject(context, old);
    ReleaseDC(edit, context);
    ASSERT_GT(blank.cx, 0);
    for (LONG x : declinations)
        EXPECT_LE(2 * std::labs(x - declinations[0]), blank.cx) << observationText.substr(0, 1000);
    SendMessageA(QuarnisWindows().hObsEditor, WM_COMMAND, IDC_OBSERVATIONS_CLOSE, 0);

    EphemerisAnswer ephemeris;
    ephemeris.read = AnswerRead::Read;
    ephemeris.pieces = ReadEphemerisAnswer("Date,RA,Dec\n2025-01-05 00:00:00.000,1:21:59.9,25:24:59\n"
                                           "2025-01-06 00:00:00.000,23:59:59.9,-89:59:59\n");
    ASSERT_EQ(ephemeris.pieces.days, 2);
    FinishResult(ShowEphemerisAnswer(
        MakeQuery(QueryAsked::Ephemeris, ObjectKind::MinorPlanet, "433 Eros", ServiceSettings()), ephemeris));
    Pump(100);
    HWND list = GetDlgItem(QuarnisWindows().hEphEditor, IDC_EPHEMERIS_EDIT);
    ExpectWholeRowsUnderTheirNames(list, ItemText(QuarnisWindows().hEphEditor, IDC_EPHEMERIS_EDIT),
                                   EphemerisColumnPlacesOf(EphemerisHeading(false, "433 Eros"), ephemeris.pieces));
    ExpectListFontFollowsTheLayout(QuarnisWindows().hEphEditor, list);
    ShowWindow(QuarnisWindows().hEphEditor, SW_HIDE);
    EXPECT_TRUE(TakeBoxes().empty());
}

TEST(QuarnisScreenScale, EveryControlsTextFitsTheControl)
{
    PaintedMainWindow();
    int checked = 0;
    for (HWND dialog : Dialogs()) {
        for (HWND control = GetWindow(dialog, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
            EXPECT_EQ(ClippedText(control), "") << TextOf(dialog) << " control " << GetDlgCtrlID(control);
            ++checked;
        }
    }
    EXPECT_GT(checked, 60);
}

// The box of the picture's drawing (the pixels that differ from its top-left corner's, its
// background) in the coordinates of the picture control's parent.
RECT DrawingOf(HWND picture)
{
    RECT box = {0, 0, 0, 0};
    HBITMAP bitmap = reinterpret_cast<HBITMAP>(SendMessageA(picture, STM_GETIMAGE, IMAGE_BITMAP, 0));
    BITMAP size = {};
    if (!bitmap || !GetObjectA(bitmap, sizeof size, &size))
        return box;
    BITMAPINFO format = {};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = size.bmWidth;
    format.bmiHeader.biHeight = -size.bmHeight;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    std::vector<DWORD> pixels(static_cast<std::size_t>(size.bmWidth) * size.bmHeight);
    HDC screen = GetDC(nullptr);
    GetDIBits(screen, bitmap, 0, size.bmHeight, pixels.data(), &format, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    const DWORD background = pixels[0] & 0xFFFFFF;
    box = {size.bmWidth, size.bmHeight, 0, 0};
    for (int y = 0; y < size.bmHeight; ++y)
        for (int x = 0; x < size.bmWidth; ++x)
            if ((pixels[static_cast<std::size_t>(y) * size.bmWidth + x] & 0xFFFFFF) != background) {
                box.left = std::min<LONG>(box.left, x);
                box.top = std::min<LONG>(box.top, y);
                box.right = std::max<LONG>(box.right, x + 1);
                box.bottom = std::max<LONG>(box.bottom, y + 1);
            }
    RECT place;
    GetWindowRect(picture, &place);
    MapWindowPoints(nullptr, GetParent(picture), reinterpret_cast<POINT*>(&place), 2);
    OffsetRect(&box, place.left, place.top);
    return box;
}

RECT ControlArea(HWND dialog, int id)
{
    RECT area = {0, 0, 0, 0};
    GetWindowRect(GetDlgItem(dialog, id), &area);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&area), 2);
    return area;
}

// The drawing lies wholly in its frame (nothing covers or cuts it) and fills at least `share` of
// the frame's width or height.
void ExpectFills(const std::string& what, const RECT& drawing, const RECT& frame, double share)
{
    const double width = drawing.right - drawing.left, height = drawing.bottom - drawing.top;
    const double frameWidth = frame.right - frame.left, frameHeight = frame.bottom - frame.top;
    std::printf("%s: drawing %s in frame %s\n", what.c_str(), Describe(drawing).c_str(), Describe(frame).c_str());
    EXPECT_TRUE(Inside(drawing, frame)) << what << ": drawing " << Describe(drawing) << " frame " << Describe(frame);
    EXPECT_TRUE(width >= share * frameWidth || height >= share * frameHeight)
        << what << ": drawing " << Describe(drawing) << " frame " << Describe(frame);
}

TEST(QuarnisScreenScale, EachPictureFillsItsFrame)
{
    // The main picture covers the main window's client area (the window is made its size, no larger
    // than the work area): no band of the window is left without it.
    HWND main = PaintedMainWindow();
    const BITMAP size = MainPictureSize(main);
    RECT client;
    GetClientRect(main, &client);
    EXPECT_GE(size.bmWidth, client.right);
    EXPECT_GE(size.bmHeight, client.bottom);

    // Each element's picture between the list of elements and the dialog's right edge, above its text.
    MenuCommand(IDM_ORBITAL_ELEMENTS);
    HWND elements = QuarnisWindows().hOrbEle;
    for (int id = IDC_ELEMENT_FIRST; id <= IDC_ELEMENT_LAST; ++id) {
        SendMessageA(elements, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(elements, id)));
        RECT frame = ControlArea(elements, IDC_ELEMENT_PICTURE);
        GetClientRect(elements, &client);
        frame.right = client.right;
        frame.bottom = ControlArea(elements, IDC_ELEMENT_TEXT).top;
        ExpectFills("element " + std::to_string(id), DrawingOf(GetDlgItem(elements, IDC_ELEMENT_PICTURE)), frame, 0.8);
    }
    SendMessageA(elements, WM_COMMAND, MAKEWPARAM(IDC_ELEMENT_FIRST, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(elements, IDC_ELEMENT_FIRST)));

    // Right ascension and declination: the dialog's width above its OK button.
    MenuCommand(IDM_RA_DEC);
    HWND raDec = QuarnisWindows().hRADec;
    GetClientRect(raDec, &client);
    RECT frame = client;
    frame.bottom = ControlArea(raDec, IDC_RA_DEC_OK).top;
    ExpectFills("right ascension and declination", DrawingOf(GetDlgItem(raDec, IDC_RA_DEC_PICTURE)), frame, 0.85);
    // The picture's control paints its whole bitmap, its white margin too: it ends above the OK
    // button (its 500 pixels at 100 % reached 3 pixels into the button, its 1000 at 200 % 6).
    const RECT pictureArea = ControlArea(raDec, IDC_RA_DEC_PICTURE);
    std::printf("right ascension and declination: picture control %s, OK at %ld\n", Describe(pictureArea).c_str(),
                frame.bottom);
    EXPECT_LE(pictureArea.bottom, frame.bottom) << Describe(pictureArea);
    HideDialogs();
    EXPECT_TRUE(TakeBoxes().empty());
}

} // namespace
