// The orbital-elements result dialogs: building the text from the service's answer, saving it
// as the orbital-elements file, closing and help.
#include "AnswerName.h"
#include "OrbitalElements.h"
#include "ResultCommands.h"
#include "DialogTexts.h"
#include "QuarnisWindows.h"
#include "Saving.h"
#include "ScriptRunner.h"
#include "Surroundings.h"
#include "WorkFolder.h"
#include "ResultTexts.h"
#include "resource.h"
#include "VisibleText.h"

namespace {

// The elements dialog of a kind of object, its search dialog (hidden with it) and its controls.
struct ElementsDialogs {
    HWND search;
    HWND result;
    int edit;
    int saveButton;
};

ElementsDialogs DialogsOf(ObjectKind kind)
{
    if (kind == ObjectKind::MinorPlanet)
        return {QuarnisWindows().hNameEditor, QuarnisWindows().hTextEditor, IDC_ELEMENTS_EDIT, IDC_ELEMENTS_SAVE};
    return {QuarnisWindows().hCometNameEditor, QuarnisWindows().hCometTextEditor, IDC_COMET_ELEMENTS_EDIT,
            IDC_COMET_ELEMENTS_SAVE};
}

// Shows the elements without taking the activation at once (the dialog's own focus handling would
// select the whole text first), then gives the focus to Save; the list goes to its first line once
// the window of the query that answered has closed (FinishResult).
ShownResult ShowElementsText(ObjectKind kind, const ElementsDialogs& dialogs)
{
    SendDlgItemMessageA(dialogs.result, dialogs.edit, WM_SETFONT, reinterpret_cast<WPARAM>(ResultFont()), TRUE);
    SetDlgItemTextA(dialogs.result, dialogs.edit, ElementsResultText(kind).c_str());
    AnswerSentMessagesAndPaint();
    ShowWindow(dialogs.result, SW_SHOWNA);
    AnswerSentMessagesAndPaint();
    if (HWND save = GetDlgItem(dialogs.result, dialogs.saveButton))
        SetFocus(save);
    AnswerSentMessagesAndPaint();
    ShownResult shown;
    shown.window = dialogs.result;
    shown.edit = dialogs.edit;
    return shown;
}

// A message of the main window.
ShownResult ToldResult(const std::string& message, const char* caption, UINT icon)
{
    ShownResult shown;
    shown.message = message;
    shown.caption = caption;
    shown.icon = icon;
    shown.messageOwner = QuarnisWindows().hMainWindow;
    return shown;
}

} // namespace

ElementsAnswer ReadElementsAnswerFile(ObjectKind kind)
{
    ElementsAnswer answer;
    std::string fileText;
    answer.read = ReadQueryFile("MPC_data.txt", fileText);
    if (answer.read != AnswerRead::Read)
        return answer;
    const std::vector<std::string> lines = AnswerLines(fileText);
    fileText.clear();
    fileText.shrink_to_fit();
    answer.values = ParseElementsAnswer(lines, kind);
    answer.unusable = UnusableElements(answer.values);
    answer.answerName = AnswerObjectName(lines);
    return answer;
}

ShownResult ShowElementsAnswer(const Query& query, const ElementsAnswer& answer)
{
    const ObjectKind kind = query.kind;
    const ElementsDialogs dialogs = DialogsOf(kind);
    const std::string object = QueryObjectText(query);
    ShownResult shown;
    if (answer.read == AnswerRead::Missing) {
        const std::string failure = "Unable to open the orbital elements answer file MPC_data.txt" +
            (object.empty() ? std::string() : " of " + VisibleText(object)) +
            ": the query's script left none in the work folder.";
        shown = ToldResult(failure, "Error", MB_OK | MB_ICONERROR);
        shown.failureText = failure;
    } else if (answer.read == AnswerRead::TooLarge) {
        shown = ToldResult(OversizedAnswerMessage("orbit"), "Orbital Elements", MB_OK | MB_ICONERROR);
    } else {
        DeleteQueryFile("MPC_data.txt");
        KeepElementsAnswer(answer.values);
        if (!answer.unusable.empty()) {
            shown = ToldResult(UnusableAnswerMessage(answer.values, answer.unusable, object), "Orbital Elements",
                               MB_OK | MB_ICONERROR);
        } else {
            // The heading and the proposed file name name the object the answer is for, which
            // need not be the one whose name was typed after the designation.
            const std::string answered = AnsweredQueryObjectText(query, answer.answerName);
            KeepResultObjectText(answered);
            shown = ShowElementsText(kind, dialogs);
            if (!answer.answerName.empty() && TypedNameDiffers(query.object, answer.answerName)) {
                shown.message = NameDiffersMessage(query.object.typed, answered);
                shown.caption = "Orbital Elements";
                shown.icon = MB_OK | MB_ICONINFORMATION;
                shown.messageOwner = dialogs.result;
            }
        }
    }
    RemoveIfPresent("MPC_data.txt");
    return shown;
}

void FinishResult(const ShownResult& shown)
{
    if (shown.window && shown.edit) {
        HWND edit = GetDlgItem(shown.window, shown.edit);
        if (shown.caretAtEnd) {
            // The caret after the text's last line, nothing selected.
            const LRESULT end = SendMessageA(edit, WM_GETTEXTLENGTH, 0, 0);
            SendMessageA(edit, EM_SETSEL, static_cast<WPARAM>(end), end);
        } else {
            // The text from its first line, nothing selected.
            SendMessageA(edit, EM_SETSEL, 0, 0);
            SendMessageA(edit, EM_SCROLLCARET, 0, 0);
            SendMessageA(edit, WM_VSCROLL, SB_TOP, 0);
        }
    }
    if (!shown.failureText.empty())
        DrawFailureText(shown.failureText);
    if (!shown.message.empty())
        QuarnisMessageBox(shown.messageOwner, shown.message.c_str(), shown.caption.c_str(), shown.icon);
}

void OnSaveElements(ObjectKind kind)
{
    const ElementsDialogs dialogs = DialogsOf(kind);
    SaveResultAs(dialogs.result, SavedResult::Elements, DialogItemText(dialogs.result, dialogs.edit));
    // The answer file of a query that runs meanwhile is its own.
    if (!QueryRunning())
        RemoveIfPresent("MPC_data.txt");
}

void OnCloseElements(ObjectKind kind)
{
    const ElementsDialogs dialogs = DialogsOf(kind);
    SetDlgItemTextA(dialogs.result, dialogs.edit, "");
    ClearAnswerTexts();
    ClearResultObjectText();
    ShowWindow(dialogs.search, SW_HIDE);
    ShowWindow(dialogs.result, SW_HIDE);
}

void OnElementsHelp(HWND dialog, ObjectKind kind)
{
    const char* text = kind == ObjectKind::MinorPlanet
        ? "This is a list of orbital elements of a minor planet obtained from the Minor Planet Center (MPC).\n\r\n\r"
          "The six standard orbital elements are Eccentricity (e), Semi-major axis (a), Inclination (i), Longitude "
          "of Ascending Node (node), Argument of Perihelion (peri), and Mean Anomaly (M).\n\r\n\rSave this list of "
          "orbital elements and then open it in the Caelvex program.\r\n\r\nThe orbital elements can then be used "
          "to calculate the orbit of the minor planet.\n\r\n\r"
        : "This is a list of orbital elements of a comet obtained from the Minor Planet Center (MPC).\n\r\n\r"
          "The six standard orbital elements are Eccentricity (e), Semi-major axis (a), Inclination (i), Longitude "
          "of Ascending Node (node), Argument of Perihelion (peri), and Mean Anomaly (M).\n\r\n\rSave this list of "
          "orbital elements and then open it in the Caelvex program.\r\n\r\nThe orbital elements can then be used "
          "to calculate the orbit of the comet.\n\r\n\r";
    QuarnisMessageBox(dialog, text, "Orbital Elements Help", MB_OK | MB_ICONINFORMATION);
}
