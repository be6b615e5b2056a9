// The orbital-elements result dialogs: building the text from the service's answer, saving it
// as the orbital-elements file, closing and help.
#include "AnswerName.h"
#include "WindowsText.h"
#include "OrbitalElements.h"
#include "ResultCommands.h"
#include "ResultWindow.h"
#include "DialogTexts.h"
#include "QuarnisWindows.h"
#include "Saving.h"
#include "Surroundings.h"
#include "WorkFolder.h"
#include "resource.h"
#include "ScreenScale.h"
#include "VisibleText.h"
#include "WindowsText.h"

namespace {

// The elements dialog of a kind of object, its search dialog (hidden with it) and its controls.
struct ElementsDialogs {
    // Taken along only so that OnCloseElements can hide it with the result; showing and saving use
    // just the result dialog.
    HWND search;
    HWND result;
    int edit;
    int saveButton;
    const char* title;
};

// Reads the handles from QuarnisWindows() at each call, so the returned set is a snapshot to use
// at once, not to store. Any kind other than MinorPlanet gets the comet set.
ElementsDialogs DialogsOf(ObjectKind kind)
{
    if (kind == ObjectKind::MinorPlanet)
        return {QuarnisWindows().hNameEditor, QuarnisWindows().hTextEditor, IDC_ELEMENTS_EDIT, IDC_ELEMENTS_SAVE,
                "Minor Planet Orbital Elements"};
    return {QuarnisWindows().hCometNameEditor, QuarnisWindows().hCometTextEditor, IDC_COMET_ELEMENTS_EDIT,
            IDC_COMET_ELEMENTS_SAVE, "Comet Orbital Elements"};
}

// Shows the elements `values` of the object `answered` (ShowResultWindow): the window is handed
// its values, as the lists are handed their rows; nothing of them is kept elsewhere.
ShownResult ShowElementsText(ObjectKind kind, const ElementsDialogs& dialogs, const std::string& answered,
                             const ElementValues& values)
{
    // The font goes in before the text, so that the text is laid out once, in the font it is shown
    // in.
    const HFONT font = ResultFont(DialogLayoutScale(dialogs.result));
    SendDlgItemMessageW(dialogs.result, dialogs.edit, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    // The text has to be complete before ShowResultWindow, which registers the window as showing
    // an answer: from then on ResultShown lets SaveResultAs write whatever the edit holds.
    SetDialogItemTextUtf8(dialogs.result, dialogs.edit, OrbitalElementsText(kind, answered, values));
    return ShowResultWindow(dialogs.result, dialogs.edit, dialogs.title, answered);
}

} // namespace

// When the file cannot be read as an answer, the early return leaves the values, the unusable list
// and the name empty. Callers must therefore look at `read` before anything else, as
// ShowElementsAnswer does.
ElementsAnswer ReadElementsAnswerFile(ObjectKind kind)
{
    ElementsAnswer answer;
    std::string fileText;
    answer.read = ReadQueryFile("MPC_data.txt", fileText, &answer.notText);
    if (answer.read != AnswerRead::Read)
        return answer;
    const std::vector<std::string> lines = AnswerLines(fileText);
    // The lines hold all that the parsing below needs, so the raw text is given up first and the
    // two copies of the answer are not both kept while it runs.
    fileText.clear();
    fileText.shrink_to_fit();
    answer.values = ParseElementsAnswer(lines, kind);
    answer.unusable = UnusableElements(answer.values);
    answer.answerName = AnswerObjectName(lines);
    return answer;
}

// The branches run from no file, through a file that could not be taken as text, to values that
// cannot be used; only the last branch opens the dialog. Every other one returns a message with a
// null window, which FinishResult shows without touching a list.
ShownResult ShowElementsAnswer(const Query& query, const ElementsAnswer& answer)
{
    const ObjectKind kind = query.kind;
    const ElementsDialogs dialogs = DialogsOf(kind);
    const std::string object = QueryObjectText(query);
    ShownResult shown;
    if (answer.read == AnswerRead::Missing) {
        // With an object text of "433" this reads "... file MPC_data.txt of 433: the query's
        // script left none ..."; with an empty one the " of " goes too, so the sentence still
        // reads properly.
        const std::string failure = "Unable to open the orbital elements answer file MPC_data.txt" +
            (object.empty() ? std::string() : " of " + VisibleText(object)) +
            ": the query's script left none in the work folder.";
        shown = ResultMessage(failure, "Error", MB_OK | MB_ICONERROR);
        // Only this failure is also drawn on the main window: FinishResult draws failureText
        // before it opens the message box. The other failures set the message alone.
        shown.failureText = failure;
    } else if (answer.read == AnswerRead::TooLarge) {
        shown = ResultMessage(OversizedAnswerMessage("orbit"), "Orbital Elements", MB_OK | MB_ICONERROR);
    } else if (answer.read == AnswerRead::NotText) {
        shown = ResultMessage(NotTextAnswerMessage("orbit", answer.notText), "Orbital Elements", MB_OK | MB_ICONERROR);
    } else {
        DeleteQueryFile("MPC_data.txt");
        // One unusable element is enough to refuse the whole answer, so the dialog never shows a
        // partial set that could be saved.
        if (!answer.unusable.empty()) {
            shown = ResultMessage(UnusableAnswerMessage(answer.values, answer.unusable, object), "Orbital Elements",
                                  MB_OK | MB_ICONERROR);
        } else {
            // The heading and the proposed file name name the object the answer is for, which
            // need not be the one whose name was typed after the designation.
            const std::string answered = AnsweredQueryObjectText(query, answer.answerName);
            // The order matters: ShowElementsText replaces `shown` entirely, and the notice is
            // then added to it with shown.window as its owner. Swapped, the notice would be lost
            // and would have had no owner.
            shown = ShowElementsText(kind, dialogs, answered, answer.values);
            SayWhenTypedTextNotAllUsed(shown, query, answered, answer.answerName, "orbital elements",
                                       "Orbital Elements");
        }
    }
    // Reached from every branch, since the too-large and not-text cases have not deleted their
    // file. An answer left behind could be taken for that of the next query.
    RemoveIfPresent("MPC_data.txt");
    return shown;
}

// Saves what the edit holds, not the parsed values, so the file matches what is on screen.
// SaveResultAs itself turns the save down when the dialog shows no answer.
void OnSaveElements(ObjectKind kind)
{
    const ElementsDialogs dialogs = DialogsOf(kind);
    SaveResultAs(dialogs.result, SavedResult::Elements, DialogItemText(dialogs.result, dialogs.edit));
}

void OnCloseElements(ObjectKind kind)
{
    const ElementsDialogs dialogs = DialogsOf(kind);
    // Emptying and forgetting go together: were the entry kept, ResultShown would stay true and a
    // save would be let through for an emptied window. The dialogs are hidden, not destroyed, so
    // their handles serve the next query.
    SetDialogItemTextUtf8(dialogs.result, dialogs.edit, "");
    ForgetResultObject(dialogs.result);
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
