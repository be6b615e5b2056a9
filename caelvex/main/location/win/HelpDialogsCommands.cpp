// Commands of the Illustrations (390), Notes (392) and About Caelvex (374) dialogs.
#include "HelpDialogsCommands.h"

#include "DialogIdioms.h"
#include "FittedDialogs.h"
#include "HelpDialogsTexts.h"
#include "Scene.h"
#include "WindowHandles.h"
#include "ResourceIds.h"
#include "ShellServices.h"
#include "TableList.h"
#include "WindowsText.h"

namespace {

// The picture the dialog shows replaced by picture (nullptr: none); the dialog owns its picture,
// so the one replaced is freed.
void ReplaceIllustrationPicture(HWND dialog, HANDLE picture)
{
    // STM_SETIMAGE returns the handle of the image shown until now, which is null when there was
    // none.
    HANDLE previous = reinterpret_cast<HANDLE>(SendDlgItemMessageW(dialog, IDC_ILLUSTRATION_PICTURE, STM_SETIMAGE,
                                                                   IMAGE_BITMAP, reinterpret_cast<LPARAM>(picture)));
    // If the same handle was set again it is still on show and must not be deleted.
    if (previous && previous != picture)
        DeleteObject(previous);
}

// Whether the Illustrations window opens next as a new one (made hidden, or closed by its own
// close) rather than as it was left (hidden by something else).
bool g_illustrationsOpenAsNew = true;

} // namespace

void ShowFirstIllustration(HWND dialog)
{
    // CheckDlgButton changes just the one button, so the others are cleared one by one. It sends
    // no click either, hence the call below to show the topic.
    for (const IllustrationTopic& topic : kIllustrationTopics)
        CheckDlgButton(dialog, topic.radioId, topic.radioId == IDC_ILLUSTRATIONS_FIRST_TOPIC ? BST_CHECKED : BST_UNCHECKED);
    ShowIllustrationTopic(dialog, IDC_ILLUSTRATIONS_FIRST_TOPIC);
    g_illustrationsOpenAsNew = true;
}

bool IllustrationsOpenAsNew()
{
    return g_illustrationsOpenAsNew;
}

void NoteIllustrationsOpened()
{
    g_illustrationsOpenAsNew = false;
}

void ShowIllustrationTopic(HWND dialog, int radioId)
{
    const IllustrationTopic* topic = IllustrationTopicOf(radioId);
    // An id that is no topic leaves text, picture and button as they were.
    if (!dialog || !topic)
        return;
    if (GetDlgItem(dialog, IDC_ILLUSTRATION_TEXT))
        SetDialogItemTextUtf8(dialog, IDC_ILLUSTRATION_TEXT, topic->text);
    ReplaceIllustrationPicture(dialog, LoadDialogPicture(dialog, topic->bitmapId, 575, 500));
    EnableWindow(GetDlgItem(dialog, IDC_ILLUSTRATIONS_EQUATORIAL_VIEW), topic->enablesEquatorialView ? TRUE : FALSE);
}

void ShowChosenIllustrationAgain(HWND dialog)
{
    if (!IsIllustrationsDialog(dialog))
        return;
    // Looks for the checked topic among the direct children. IllustrationTopicOf is asked first,
    // so other checked controls are passed over; with no topic checked nothing changes.
    for (HWND control = GetWindow(dialog, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
        const int id = GetDlgCtrlID(control);
        if (IllustrationTopicOf(id) && IsDlgButtonChecked(dialog, id) == BST_CHECKED) {
            ShowIllustrationTopic(dialog, id);
            return;
        }
    }
}

void CloseIllustrations(HWND dialog)
{
    // Hidden before the reset, so that the change to the first topic is not seen. The reset also
    // sets g_illustrationsOpenAsNew for the next opening.
    ShowWindow(dialog, SW_HIDE);
    GiveKeysBackAfterHiding(dialog);
    ShowFirstIllustration(dialog);
}

void ForgetIllustrations(HWND dialog)
{
    if (!IsIllustrationsDialog(dialog))
        return;
    // A static control does not free a bitmap given to it by STM_SETIMAGE, so it is taken out and
    // deleted here.
    ReplaceIllustrationPicture(dialog, nullptr);
    // The record is cleared only if it holds this dialog; another one's handle stays.
    if (dialog == Windows().hIllustrations)
        SetWindowHandle(&ProgramWindows::hIllustrations, nullptr);
}

bool IsIllustrationsDialog(HWND dialog)
{
    // The two controls together identify an Illustrations dialog whose handle is not the recorded
    // one.
    return dialog == Windows().hIllustrations ||
           (GetDlgItem(dialog, IDC_ILLUSTRATION_PICTURE) && GetDlgItem(dialog, IDC_ILLUSTRATIONS_GROUP));
}

void ShowNoteTopic(int radioId)
{
    const NoteTopic* note = NoteTopicOf(radioId);
    if (!note)
        return;
    // Reached only for a known topic, so a wrong id does not open the Notes dialog.
    HWND list = GetDlgItem(ShowDialog(&ProgramWindows::hNotes), IDC_NOTES_LIST);
    FillTableList(list, std::vector<std::string>(note->lines, note->lines + note->lineCount));
}

INT_PTR IllustrationsCommands(HWND dialog, WPARAM wParam, LPARAM)
{
    const int id = LOWORD(wParam);
    if (IllustrationTopicOf(id)) {
        ShowIllustrationTopic(dialog, id);
        return FALSE;
    }
    if (id == IDC_ILLUSTRATIONS_OK) {
        CloseIllustrations(dialog);
        return TRUE;
    }
    return kCommandNotHandled; // ">> Ecliptic - Equatorial View" is served by the sky views
}

INT_PTR NotesCommands(HWND dialog, WPARAM wParam, LPARAM)
{
    (void)dialog;
    const int id = LOWORD(wParam);
    if (NoteTopicOf(id)) {
        ShowNoteTopic(id);
        return TRUE;
    }
    if (id == IDC_NOTES_OK) {
        // Hides the recorded window, not the one passed in, which is why dialog is unused.
        ShowWindow(Windows().hNotes, SW_HIDE);
        return TRUE;
    }
    return kCommandNotHandled;
}

INT_PTR AboutCommands(HWND dialog, WPARAM wParam, LPARAM)
{
    (void)dialog;
    if (LOWORD(wParam) != IDC_ABOUT_OK)
        return kCommandNotHandled;
    ShowWindow(Windows().hAbout, SW_HIDE);
    return TRUE;
}
