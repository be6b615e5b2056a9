// Quarnis's main window and the one dialog procedure of its twelve dialogs (the entry point is
// main.cpp's, so that the Windows-side tests link everything else).
#include "QuarnisCommands.h"
#include "QuarnisWindows.h"
#include "QuarnisHost.h"
#include "resource.h"

namespace {

// Creates the main window and its dialogs, and turns their messages into calls on the command
// functions. CreateQuarnisMainWindow registers the class and creates the window; WM_CREATE then
// builds the picture and the hidden dialogs before that call returns. After that, menu choices go
// through WndProc and the controls of the dialogs through DlgProc, and both mostly show or hide
// dialogs or pass the work on. The handles, the mode flags and the last texts live in this one
// record, which outside code reads through QuarnisWindows and changes through the setters.
QuarnisWindowState g_windows;

HWND hStaticBitmap_4;
HBITMAP g_hBitmap_4;
HWND hStaticBitmap_2;
// Holds the bitmap loaded last for either the orbital-elements or the RA/Dec help, so it does not
// tell which bitmap a given picture control is showing.
HBITMAP g_hBitmap_2;

const char kWindowClass[] = "WindowClass";

// Sets a bitmap on a picture control and deletes the one that the picture hands back.
void SetPicture(HWND picture, HBITMAP bitmap)
{
    // STM_SETIMAGE returns the bitmap shown until now, and the control does not free it. Deleting
    // that one, not the handle in g_hBitmap_2, matters because the global may belong to the other
    // dialog's picture.
    HBITMAP previous = reinterpret_cast<HBITMAP>(
        SendMessageA(picture, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)));
    if (previous && previous != bitmap)
        DeleteObject(previous);
}

// Creates the dialogs from one table and then lifts the text limits of six edits. It runs inside
// WM_CREATE, with `window` as the owner.
void CreateDialogs(HWND window)
{
    using W = QuarnisWindowState;
    struct DialogEntry {
        int id;
        HWND W::*handle;
    };
    // Pairs a dialog resource with the member of the record that receives its handle. A new dialog
    // needs a row here and a member in QuarnisWindowState; a wrong pairing would make the show and
    // hide calls act on another dialog.
    const DialogEntry dialogs[] = {
        {IDD_REQUIREMENTS, &W::hRequirements},       {IDD_RA_DEC, &W::hRADec},
        {IDD_ELEMENT_HELP, &W::hOrbEle},             {IDD_COMET_ELEMENTS, &W::hCometTextEditor},
        {IDD_EPHEMERIS, &W::hEphEditor},             {IDD_SELECT_COMET, &W::hSelectComet},
        {IDD_SEARCH_COMET, &W::hCometNameEditor},    {IDD_ELEMENTS, &W::hTextEditor},
        {IDD_OBSERVATIONS, &W::hObsEditor},          {IDD_SELECT_MINOR_PLANET, &W::hSelectAsteroid},
        {IDD_SEARCH_MINOR_PLANET, &W::hNameEditor},  {IDD_ABOUT, &W::hAbout},
    };
    HINSTANCE instance = GetModuleHandleA(nullptr);
    for (const DialogEntry& entry : dialogs) {
        // A reference into g_windows, so the assignment below stores the handle in the record
        // itself.
        HWND& dialog = g_windows.*entry.handle;
        dialog = CreateDialogParamA(instance, MAKEINTRESOURCEA(entry.id), window, DlgProc, 0);
        if (!dialog) {
            QuarnisMessageBox(window, "CreateDialog returned NULL", "Warning!", MB_ICONINFORMATION);
            // One missing dialog does not stop the others: its handle stays null, and the loop
            // over the edits skips it.
            continue;
        }
        if (entry.id == IDD_ELEMENT_HELP)
            InitElementHelp(dialog);
        // Keeps the dialog out of sight at start even if its template has the visible style.
        ShowWindow(dialog, SW_HIDE);
    }
    // Result and script edits hold texts of any length (a long observation list included).
    const std::pair<HWND, int> edits[] = {
        {g_windows.hNameEditor, IDC_SCRIPT_EDIT},      {g_windows.hCometNameEditor, IDC_COMET_SCRIPT_EDIT},
        {g_windows.hTextEditor, IDC_ELEMENTS_EDIT},    {g_windows.hCometTextEditor, IDC_COMET_ELEMENTS_EDIT},
        {g_windows.hObsEditor, IDC_OBSERVATIONS_EDIT}, {g_windows.hEphEditor, IDC_EPHEMERIS_EDIT}};
    // A limit of 0 asks for the largest size the edit control supports, in place of its default
    // limit on typed or pasted text.
    for (const auto& edit : edits)
        if (edit.first)
            SendDlgItemMessageA(edit.first, edit.second, EM_SETLIMITTEXT, 0, 0);
}

void OnCreate(HWND window)
{
    // Stored here because CreateWindowExA has not yet returned the handle to its caller while
    // WM_CREATE is handled.
    g_windows.hMainWindow = window;
    HINSTANCE instance = GetModuleHandleA(nullptr);
    // The control id travels in the menu parameter, as Windows expects for a child window; the
    // message below finds the picture by that id.
    hStaticBitmap_4 = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE | SS_BITMAP, 0, 0, 846, 650, window,
                                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_MAIN_PICTURE)), instance, nullptr);
    g_hBitmap_4 = LoadBitmapA(instance, MAKEINTRESOURCEA(IDB_MAIN));
    // The control is new and has no earlier bitmap to free, so SetPicture is not needed. A failed
    // load is reported, and the creation goes on without the picture.
    if (g_hBitmap_4)
        SendDlgItemMessageA(window, IDC_MAIN_PICTURE, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(g_hBitmap_4));
    else
        QuarnisMessageBox(window, "Failed to load bitmap!", "Error", MB_ICONERROR);
    CreateDialogs(window);
}

// Besides validating the window, each WM_PAINT sets its size to 846 x 650 and its place from the
// screen size. On a 1920 x 1080 screen the corner is at (480, 216), by integer division.
void OnPaint(HWND window)
{
    PAINTSTRUCT paint;
    // BeginPaint marks the area as painted; without it Windows would keep sending WM_PAINT.
    BeginPaint(window, &paint);
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    SetWindowPos(window, nullptr, width / 4, height / 5, 846, 650, SWP_NOZORDER);
    EndPaint(window, &paint);
}

// Shows a help dialog with its top-left corner at (client width, client height - 50).
void ShowBesideClient(HWND window, HWND dialog)
{
    RECT client;
    GetClientRect(window, &client);
    // The client rectangle starts at (0, 0), so right and bottom are its width and height: 800 x
    // 600 gives (800, 550). SWP_NOSIZE makes the two zero sizes ignored.
    SetWindowPos(dialog, nullptr, client.right, client.bottom - 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(dialog, SW_SHOW);
}

// Loads the bitmap again at each opening, which resets the picture whatever it showed before. If
// the load fails, the dialog still opens with the picture it had.
void ShowOrbitalElementsHelp(HWND window)
{
    HWND picture = GetDlgItem(g_windows.hOrbEle, IDC_ELEMENT_PICTURE);
    g_hBitmap_2 = LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDB_NAME_NUMBER));
    if (g_hBitmap_2)
        SetPicture(picture, g_hBitmap_2);
    else
        QuarnisMessageBox(window, "Failed to load bitmap!", "Error", MB_ICONERROR);
    ShowWindow(g_windows.hOrbEle, SW_SHOW);
}

void ShowRaDecHelp(HWND window)
{
    // The picture control is made at the first use and reused afterwards.
    if (!hStaticBitmap_2)
        hStaticBitmap_2 = CreateWindowExA(
            0, "STATIC", "", WS_CHILD | WS_VISIBLE | SS_BITMAP, 0, 0, 565, 500, g_windows.hRADec,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_RA_DEC_PICTURE)), GetModuleHandleA(nullptr), nullptr);
    // Found by the id given at creation, so this works for the first use and for later ones alike.
    HWND picture = GetDlgItem(g_windows.hRADec, IDC_RA_DEC_PICTURE);
    g_hBitmap_2 = LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDB_RA_DEC));
    if (g_hBitmap_2)
        SetPicture(picture, g_hBitmap_2);
    else
        QuarnisMessageBox(window, "Failed to load bitmap!", "Error", MB_ICONERROR);
    ShowWindow(g_windows.hRADec, SW_SHOW);
}

// Acts on the menu ids it knows and ignores the rest; WndProc handles IDM_OPEN_PYTHON_FILE before
// calling it.
void OnMenuCommand(HWND window, int id)
{
    switch (id) {
    case IDM_SELECT_MINOR_PLANET:
        // Search and result dialogs from an earlier choice are hidden first, so they do not stay
        // open beside the new selection.
        ShowWindow(g_windows.hNameEditor, SW_HIDE);
        ShowWindow(g_windows.hTextEditor, SW_HIDE);
        ShowWindow(g_windows.hObsEditor, SW_HIDE);
        // Only these two flags change here; the other three keep their values until
        // SetGetCommandMode replaces the whole set.
        g_windows.mode.getObservations = 0;
        g_windows.mode.selectAsteroid = 1;
        FillAsteroidCombo();
        ShowWindow(g_windows.hSelectAsteroid, SW_SHOW);
        break;
    case IDM_SELECT_COMET:
        ShowWindow(g_windows.hNameEditor, SW_HIDE);
        ShowWindow(g_windows.hTextEditor, SW_HIDE);
        ShowWindow(g_windows.hCometNameEditor, SW_HIDE);
        ShowWindow(g_windows.hCometTextEditor, SW_HIDE);
        ShowWindow(g_windows.hObsEditor, SW_HIDE);
        FillCometCombo();
        ShowWindow(g_windows.hSelectComet, SW_SHOW);
        break;
    case IDM_EXIT:
        // Sends WM_DESTROY to WndProc, which posts the quit message, so Exit and the close button
        // end the same way.
        DestroyWindow(window);
        break;
    case IDM_ABOUT_MPC:
        QuarnisMessageBox(window,
                          "The Minor Planet Center (MPC) is the official body for observing and reporting on minor "
                          "planets under the auspices of the International Astronomical Union (IAU).\r\n\r\nOrbital "
                          "elements obtained from the MPC can be used in the Caelvex program to plot the orbit of a "
                          "minor planet.",
                          "Orbital Elements Help", MB_ICONINFORMATION);
        break;
    case IDM_ABOUT_QUARNIS:
        ShowBesideClient(window, g_windows.hAbout);
        break;
    case IDM_REQUIREMENTS:
        // The settings file that this run reads, named in full (the README lists its keys).
        SetDlgItemTextA(g_windows.hRequirements, IDC_REQUIREMENTS_SETTINGS_PATH, SettingsFilePath().c_str());
        ShowBesideClient(window, g_windows.hRequirements);
        break;
    case IDM_ORBITAL_ELEMENTS:
        ShowOrbitalElementsHelp(window);
        break;
    case IDM_RA_DEC:
        ShowRaDecHelp(window);
        break;
    default:
        break;
    }
}

} // namespace

// A read-only view of the live record, not a copy: later changes show through a reference that was
// kept.
const QuarnisWindowState& QuarnisWindows()
{
    return g_windows;
}

// Replaces all the flags at once, so a flag the caller leaves at its default becomes 0.
void SetGetCommandMode(const GetCommandMode& mode)
{
    g_windows.mode = mode;
}

void SetPickedRow(const char* text)
{
    // The size includes the terminator: of a row of 300 characters the first 255 are kept. Null is
    // stored as an empty text.
    lstrcpynA(g_windows.ListItem, text ? text : "", sizeof g_windows.ListItem);
}

void SetLastSavedFileName(const char* path)
{
    lstrcpynA(g_windows.szFileName, path ? path : "", sizeof g_windows.szFileName);
}

void SetSelectionCombos(HWND asteroidCombo, HWND cometCombo)
{
    g_windows.hWndComboBox1 = asteroidCombo;
    g_windows.hWndComboBoxComet = cometCombo;
}

// Handles the main window's life cycle and its menu. A close request destroys the window, and only
// the destruction posts the quit message that ends a message loop.
LRESULT CALLBACK WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        OnCreate(window);
        return 0;
    case WM_PAINT:
        OnPaint(window);
        return 0;
    case WM_SIZE:
        return 0;
    case WM_CLOSE:
        DestroyWindow(window);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    case WM_COMMAND:
        // Handled apart from the other commands because its status, 0 or 1, is the result of the
        // message; a sender using SendMessage can read it.
        if (LOWORD(wParam) == IDM_OPEN_PYTHON_FILE)
            return OpenPythonFile(window);
        OnMenuCommand(window, LOWORD(wParam));
        return DefWindowProcA(window, message, wParam, lParam);
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

// One procedure serves all the dialogs, so control ids must be distinct across them, not just
// within one. Where a command function needs to know its dialog or the kind of object, that is
// passed on from here.
INT_PTR CALLBACK DlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    // FALSE leaves the message to the default dialog handling. For WM_INITDIALOG it also means
    // that Windows does not set the default keyboard focus.
    if (message != WM_COMMAND)
        return FALSE;
    const int id = LOWORD(wParam);
    // For a control, the high word is its notification code. Most cases below ignore it; the lists
    // and the element buttons pass it on.
    const int notification = HIWORD(wParam);
    switch (id) {
    case IDC_ASTEROID_COMBO:
    case IDC_COMET_COMBO:
        // For a control's WM_COMMAND, lParam is the handle of the control, here the list itself.
        OnSelectionNotification(reinterpret_cast<HWND>(lParam), notification);
        break;
    case IDC_GET_ELEMENTS:
    case IDC_GET_OBSERVATIONS:
    case IDC_GET_EPHEMERIS:
    case IDC_GET_COMET_ELEMENTS:
    case IDC_GET_COMET_OBSERVATIONS:
    case IDC_GET_COMET_EPHEMERIS:
        OnGetCommand(id);
        break;
    case IDC_ASTEROID_HELP:
    case IDC_COMET_HELP:
        OnSelectionHelp(dialog, id);
        break;
    case IDC_ASTEROID_CLOSE:
        ShowWindow(g_windows.hSelectAsteroid, SW_HIDE);
        break;
    case IDC_COMET_CLOSE:
        ShowWindow(g_windows.hSelectComet, SW_HIDE);
        break;
    case IDC_SEARCH:
        OnMinorPlanetSearch();
        break;
    case IDC_COMET_SEARCH:
        OnCometSearch();
        break;
    case IDC_OPEN_ELEMENTS:
        OnOpenElements(dialog, ObjectKind::MinorPlanet);
        break;
    case IDC_OPEN_COMET_ELEMENTS:
        OnOpenElements(dialog, ObjectKind::Comet);
        break;
    case IDC_ELEMENTS_SAVE:
        OnSaveElements(ObjectKind::MinorPlanet);
        break;
    case IDC_COMET_ELEMENTS_SAVE:
        OnSaveElements(ObjectKind::Comet);
        break;
    case IDC_ELEMENTS_CLOSE:
        OnCloseElements(ObjectKind::MinorPlanet);
        break;
    case IDC_COMET_ELEMENTS_CLOSE:
        OnCloseElements(ObjectKind::Comet);
        break;
    case IDC_ELEMENTS_HELP:
        OnElementsHelp(dialog, ObjectKind::MinorPlanet);
        break;
    case IDC_COMET_ELEMENTS_HELP:
        OnElementsHelp(dialog, ObjectKind::Comet);
        break;
    case IDC_OPEN_OBSERVATIONS:
        OnOpenObservations(dialog);
        break;
    case IDC_OBSERVATIONS_SAVE:
        OnSaveObservations();
        break;
    case IDC_OBSERVATIONS_CLOSE:
        ShowWindow(g_windows.hObsEditor, SW_HIDE);
        // Closing the observation list also hides the minor planet search dialog behind it.
        ShowWindow(g_windows.hNameEditor, SW_HIDE);
        break;
    case IDC_OBSERVATIONS_HELP:
        OnObservationsHelp(dialog);
        break;
    case IDC_OPEN_EPHEMERIS:
        OnOpenEphemeris(dialog);
        break;
    case IDC_EPHEMERIS_SAVE:
        OnSaveEphemeris();
        break;
    case IDC_EPHEMERIS_CLOSE:
        ShowWindow(g_windows.hEphEditor, SW_HIDE);
        break;
    case IDC_EPHEMERIS_HELP:
        OnEphemerisHelp(dialog);
        break;
    case IDC_ELEMENT_HELP_OK:
        ShowWindow(g_windows.hOrbEle, SW_HIDE);
        break;
    case IDC_RA_DEC_OK:
        ShowWindow(g_windows.hRADec, SW_HIDE);
        break;
    case IDC_ABOUT_OK:
        ShowWindow(g_windows.hAbout, SW_HIDE);
        break;
    case IDC_REQUIREMENTS_OK:
        ShowWindow(g_windows.hRequirements, SW_HIDE);
        break;
    default:
        // The element buttons are recognised by an id range with both ends included, so ids
        // between the two must stay reserved for them.
        if (id >= IDC_ELEMENT_FIRST && id <= IDC_ELEMENT_LAST)
            OnElementButton(id, notification);
        break;
    }
    // Returned for unknown ids too, so no WM_COMMAND reaches the default dialog handling.
    return TRUE;
}

// Call it once per process: registering the same class name again fails, which gives the message
// box and null. On success the dialogs have already been created, since WM_CREATE is handled
// inside CreateWindowExA.
HWND CreateQuarnisMainWindow(HINSTANCE instance)
{
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = WndProc;
    wc.hInstance = instance;
    wc.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(IDI_QUARNIS));
    wc.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512)); // IDC_ARROW
    // Windows takes a system colour as a brush only in the form index plus one.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszMenuName = MAKEINTRESOURCEA(IDR_MAINMENU);
    wc.lpszClassName = kWindowClass;
    if (!RegisterClassExA(&wc)) {
        QuarnisMessageBox(nullptr, "Window Registration Failed!", "Error!", MB_ICONEXCLAMATION | MB_OK);
        return nullptr;
    }
    // WS_VISIBLE shows the window as part of its creation, without a separate ShowWindow call.
    HWND window = CreateWindowExA(WS_EX_CLIENTEDGE, kWindowClass, "Quarnis", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                  CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance,
                                  nullptr);
    if (!window)
        QuarnisMessageBox(nullptr, "Window Creation Failed!", "Error!", MB_ICONEXCLAMATION | MB_OK);
    return window;
}
