// What the result windows do alike when they show an answer.
#include "ResultWindow.h"

#include "AnswerName.h"
#include "DialogTexts.h"
#include "ScriptRunner.h"
#include "Surroundings.h"
#include "VisibleText.h"

void ShowResultWindow(HWND dialog, int edit, const std::string& title, const std::string& object)
{
    SetWindowTextA(dialog, (object.empty() ? title : title + " - " + VisibleText(object, 64)).c_str());
    HWND list = GetDlgItem(dialog, edit);
    AnswerSentMessagesAndPaint();
    ShowWindow(dialog, SW_SHOWNA);
    AnswerSentMessagesAndPaint();
    if (list)
        SetFocus(list);
    AnswerSentMessagesAndPaint();
    CloseAnsweredQueryWindow();
    // Shown, and its focus given (the dialog's activation may select the whole list on the way,
    // which scrolls it to its end): the list from its first line, nothing selected.
    SendMessageA(list, EM_SETSEL, 0, 0);
    SendMessageA(list, EM_SCROLLCARET, 0, 0);
    SendMessageA(list, WM_VSCROLL, SB_TOP, 0);
}

void SayWhenTypedTextNotAllUsed(HWND result, const Query& query, const std::string& answered,
                                const std::string& answerName, const char* what, const char* caption)
{
    const AskedObject& object = query.object;
    const std::string& knownName = answerName.empty() ? object.listedName : answerName;
    if (!object.designation.empty() && TypedNameDiffers(object.typed, knownName))
        QuarnisMessageBox(result, TypedTextNotAllUsedMessage(object.typed, object, answered, what).c_str(), caption,
                          MB_OK | MB_ICONINFORMATION);
}

std::size_t CharactersFittingLine(HWND edit, char character)
{
    RECT format = {};
    SendMessageA(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    HDC context = GetDC(edit);
    if (!context || format.right <= format.left) {
        if (context)
            ReleaseDC(edit, context);
        return 0;
    }
    HGDIOBJ old = SelectObject(context, reinterpret_cast<HGDIOBJ>(SendMessageA(edit, WM_GETFONT, 0, 0)));
    const std::string probe(4096, character);
    int fit = 0;
    SIZE size = {};
    GetTextExtentExPointA(context, probe.c_str(), static_cast<int>(probe.size()), format.right - format.left, &fit,
                          nullptr, &size);
    SelectObject(context, old);
    ReleaseDC(edit, context);
    return static_cast<std::size_t>(fit);
}
