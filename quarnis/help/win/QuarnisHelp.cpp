// The reference dialogs: the orbital-element definitions with their pictures.
#include "HelpCommands.h"
#include "WindowsText.h"

#include <algorithm>

#include "QuarnisWindows.h"
#include "ScreenScale.h"
#include "Surroundings.h"
#include "resource.h"

namespace {

// Answers the radio buttons of the Orbital Elements window with a text and a picture, and loads,
// scales and sets the bitmaps of picture controls. A click picks its row of kElementHelp by the
// button's offset from IDC_ELEMENT_FIRST, so the rows must keep the order of the button ids.
// SetPictureAtScale works out the scale from the control's DPI and its parent; SetPictureScaled
// then loads the bitmap, swaps it into the control and frees the one it replaces. Code that calls
// a Load function directly owns the bitmap it gets.
struct ElementHelp {
    int bitmap;
    const char* text;
};

// Rows for the element buttons 140 to 150.
const ElementHelp kElementHelp[] = {
    {IDB_NAME_NUMBER,
     "\r\nThe MPC assigns minor planets temporary designations based on their discovery date and number. Once a "
     "minor planet's orbit is well-determined, it receives a permanent number and is given a proper name by the "
     "IAU."},
    {IDB_ECCENTRICITY,
     "\r\nEccentricity refers to the shape of an ellipse as compared to a circle. For a circle,  e = 0 ;  e "
     "increases as the circle becomes more elliptical. If e = 1 the orbital path is parabolic and if e > 1 it is a "
     "hyperbola."},
    {IDB_SEMIMAJOR_AXIS,
     "\r\nThe semimajor axis is calculated by adding the perihelion and aphelion distances and divide by 2.\r\nThis "
     "is the average distance between the Sun and the minor planet.\r\nUnits are au."},
    {IDB_INCLINATION,
     "\r\nThis is the tilt of the ellipse with respect to the ecliptic (reference plane). It is measured at the "
     "ascending node.\r\nUnits are degrees (°)."},
    {IDB_ASCENDING_NODE,
     "\r\nThis is the point where the orbiting minor planet passes upward through the ecliptic (plane of "
     "reference).\r\nUnits are degrees (°)."},
    {IDB_ARG_PERIHELION,
     "\r\nThe perihelion is the closest point that the minor planet comes to the Sun.\r\nThe argument of perihelion "
     "is the angle from the ascending node to the point of perihelion.\r\nUnits are degrees (°)."},
    {IDB_MEAN_ANOMALY,
     "This is the angle from the perihelion to a point along the path of the orbit. The angle is based on the mean "
     "average speed of the minor planet and the amount of time it has been travelling on that orbital path since it "
     "left the point of perihelion. The mean anomaly is an estimate at where the minor planet actually is, since "
     "the speed of the minor planet is not constant - it varies as the minor planet orbits around the Sun. The mean "
     "anomaly is often specified at a particular time and date (epoch). The mean anomaly at epoch states the "
     "position of the orbiting minor planet along the ellipse at a specific time. Units are degrees (°)."},
    {IDB_MEAN_ANOMALY,
     "\r\nMean daily motion is an approximation of the actual orbital speed and is used to calculate a minor "
     "planet's position in its orbit.\r\nIt has units of degrees per day (°/day)"},
    {IDB_MEAN_ANOMALY,
     "\r\nAn epoch is a point in time for which the position or the orbital elements of a minor planet are "
     "specified.\r\nIt can be stated either as a Julian Day (JD) or as a calendar date and time."},
    {IDB_MEAN_ANOMALY,
     "\r\nThis is when a minor planet reaches its closest point to the Sun in its orbit.\r\nIt can be stated either "
     "as a Julian Day (JD) or as a calendar date and time."},
    {IDB_MEAN_ANOMALY, "\r\nThe orbital period is the time it takes to complete one orbit around the Sun.\r\nThe units "
                       "are years."},
};

} // namespace

// Works on the dialog passed in, not on the record of windows. The picture is left out here: the
// Help menu's command sets it when it shows the window.
void InitElementHelp(HWND dialog)
{
    // BM_SETCHECK sends no BN_CLICKED, so OnElementButton does not run and the first text is set
    // separately below.
    SendDlgItemMessageW(dialog, IDC_ELEMENT_FIRST, BM_SETCHECK, BST_CHECKED, 0);
    SetDialogItemTextUtf8(dialog, IDC_ELEMENT_TEXT,
                    "\r\nThe MPC assigns minor planets temporary designations based on their discovery date and "
                    "number. Once an minor planet's orbit is well-determined, it receives a permanent number and is "
                    "given a proper name by the IAU.");
}

// The id must lie between IDC_ELEMENT_FIRST and IDC_ELEMENT_LAST, which DlgProc tests before the
// call, because it becomes the table index: IDC_ELEMENT_FIRST + 3 shows row 3, the inclination.
void OnElementButton(int id, int notification)
{
    if (notification != BN_CLICKED)
        return;
    const ElementHelp& row = kElementHelp[id - IDC_ELEMENT_FIRST];
    CheckRadioButton(QuarnisWindows().hOrbEle, IDC_ELEMENT_FIRST, IDC_ELEMENT_LAST, id);
    HWND picture = GetDlgItem(QuarnisWindows().hOrbEle, IDC_ELEMENT_PICTURE);
    // When the load fails the control keeps its earlier picture, and the text below still changes
    // to the new row.
    if (!SetPictureAtScale(picture, row.bitmap))
        QuarnisMessageBox(QuarnisWindows().hOrbEle, "Failed to load bitmap!", "Error", MB_OK | MB_ICONERROR);
    SetDialogItemTextUtf8(QuarnisWindows().hOrbEle, IDC_ELEMENT_TEXT, row.text);
}

namespace {

// The factor a picture laid out in 96-DPI pixels is drawn at in its window: the screen's scale,
// and in a dialog no more than the dialog's layout grew by, so that it keeps its place among the
// dialog's other controls.
double PictureScaleIn(HWND window, UINT dpi)
{
    const double scale = PictureScale(dpi);
    HWND dialog = GetParent(window);
    wchar_t name[16] = L"";
    // "#32770" is the class name of Windows dialogs. A picture whose parent has another class,
    // such as the main window, takes the full screen scale.
    if (!dialog || !GetClassNameW(dialog, name, ARRAYSIZE(name)) || lstrcmpW(name, L"#32770") != 0)
        return scale;
    // With a screen scale of 1.5 and a layout that grew by 1.4, the picture is drawn at 1.4.
    return std::min(scale, DialogLayoutScale(dialog));
}

// Rounds to the nearest pixel for sizes of zero or more: 565 at 1.25 is 706.25 and gives 706.
int ScaledBy(int pixels, double scale)
{
    return static_cast<int>(pixels * scale + 0.5);
}

} // namespace

HBITMAP LoadPictureAtScale(HWND window, int bitmapId)
{
    return LoadPictureScaled(bitmapId, PictureScaleIn(window, WindowDpi(window)));
}

HBITMAP LoadPictureScaled(int bitmapId, double scale)
{
    HINSTANCE instance = GetModuleHandleW(nullptr);
    // Enlarging starts from the twice-size bitmap. One 1130 pixels wide counts as 565, and at
    // scale 1.5 becomes 847.5, rounded to 848.
    if (scale > 1.0) {
        // Twice the size halves exactly into the picture's 96-DPI size.
        HBITMAP larger = static_cast<HBITMAP>(
            LoadImageW(instance, MAKEINTRESOURCEW(IDB_TWICE_SIZE_OFFSET + bitmapId), IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
        BITMAP size = {};
        if (larger && GetObjectW(larger, sizeof size, &size)) {
            HBITMAP scaled =
                ShrinkBitmapToSize(larger, ScaledBy(size.bmWidth / 2, scale), ScaledBy(size.bmHeight / 2, scale));
            DeleteObject(larger);
            if (scaled)
                return scaled;
        } else if (larger) {
            DeleteObject(larger);
        }
    }
    // Reached at scale 1.0 or less, and also above it when the twice-size bitmap could not be
    // loaded, measured or shrunk.
    HBITMAP bitmap = LoadBitmapW(instance, MAKEINTRESOURCEW(bitmapId));
    BITMAP size = {};
    if (!bitmap || scale == 1.0 || !GetObjectW(bitmap, sizeof size, &size))
        return bitmap;
    HBITMAP scaled = CopyBitmapToSize(bitmap, ScaledBy(size.bmWidth, scale), ScaledBy(size.bmHeight, scale));
    // An unscaled picture is preferred to none, so the result is null only when LoadBitmapW itself
    // fails.
    if (!scaled)
        return bitmap;
    DeleteObject(bitmap);
    return scaled;
}

bool SetPictureAtScale(HWND picture, int bitmapId)
{
    return SetPictureScaled(picture, bitmapId, PictureScaleIn(picture, WindowDpi(picture)));
}

// The new bitmap is loaded before the control is touched, which is why a failure leaves the old
// picture showing.
bool SetPictureScaled(HWND picture, int bitmapId, double scale)
{
    HBITMAP bitmap = LoadPictureScaled(bitmapId, scale);
    if (!bitmap)
        return false;
    // STM_SETIMAGE returns the bitmap the control held before. It is deleted only after the swap,
    // so the control never draws from a deleted handle; without the deletion each change of
    // picture would leak one.
    HBITMAP previous =
        reinterpret_cast<HBITMAP>(SendMessageW(picture, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)));
    if (previous && previous != bitmap)
        DeleteObject(previous);
    return true;
}
