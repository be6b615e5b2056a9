// What the result windows do alike when they show an answer.
#include "ResultWindow.h"
#include "WindowsText.h"

#include "AnswerName.h"
#include "DialogTexts.h"
#include "QuarnisWindows.h"
#include "Surroundings.h"
#include "VisibleText.h"

#include <utility>
#include <vector>

namespace {

// Each result window that shows an answer, with the object of that answer.
std::vector<std::pair<HWND, std::string>>& ShownObjects()
{
    // Holds at most one entry for a window, because ShowResultWindow forgets the old one before
    // adding. There is no lock, so all callers have to be on one thread.
    static std::vector<std::pair<HWND, std::string>> shown;
    return shown;
}

} // namespace

const std::string& ResultObjectOf(HWND window)
{
    // Static because the function returns a reference, which must outlive the call. A reference to
    // a found object points into the list instead and may dangle after the next ShowResultWindow
    // or ForgetResultObject, so copy it to keep it longer.
    static const std::string none;
    for (const auto& shown : ShownObjects())
        if (shown.first == window)
            return shown.second;
    return none;
}

// Not the same as testing ResultObjectOf for "": a window may show an answer whose object text is
// empty, and it still counts as shown.
bool ResultShown(HWND window)
{
    for (const auto& shown : ShownObjects())
        if (shown.first == window)
            return true;
    return false;
}

void ForgetResultObject(HWND window)
{
    auto& shown = ShownObjects();
    for (auto entry = shown.begin(); entry != shown.end(); ++entry)
        if (entry->first == window) {
            // Erasing invalidates the iterator, so the loop must not go on; with one entry for a
            // window there is nothing more to find.
            shown.erase(entry);
            return;
        }
}

ShownResult ResultMessage(const std::string& message, const char* caption, UINT icon)
{
    ShownResult shown;
    shown.message = message;
    shown.caption = caption;
    shown.icon = icon;
    shown.messageOwner = QuarnisWindows().hMainWindow;
    return shown;
}

ShownResult ShowResultWindow(HWND dialog, int edit, const std::string& title, const std::string& object)
{
    // Forgetting first replaces the entry of an earlier answer; otherwise the lookups, which stop
    // at the first match, would keep finding the old object.
    ForgetResultObject(dialog);
    ShownObjects().push_back({dialog, object});
    SetWindowTextUtf8(dialog, object.empty() ? title : title + " - " + VisibleText(object, 64));
    HWND list = GetDlgItem(dialog, edit);
    AnswerSentMessagesAndPaint();
    ShowWindow(dialog, SW_SHOWNA);
    AnswerSentMessagesAndPaint();
    if (list)
        SetFocus(list);
    AnswerSentMessagesAndPaint();
    ShownResult shown;
    shown.window = dialog;
    shown.edit = edit;
    return shown;
}

// Window and message can both be set, as after SayWhenTypedTextNotAllUsed. The message box comes
// last because it blocks until dismissed, and the list and the failure text should already be in
// place behind it.
void FinishResult(const ShownResult& shown)
{
    if (shown.window) {
        HWND list = GetDlgItem(shown.window, shown.edit);
        SendMessageW(list, EM_SETSEL, 0, 0);
        SendMessageW(list, EM_SCROLLCARET, 0, 0);
        SendMessageW(list, WM_VSCROLL, SB_TOP, 0);
    }
    if (!shown.failureText.empty())
        DrawFailureText(shown.failureText);
    if (!shown.message.empty())
        QuarnisMessageBox(shown.messageOwner, shown.message.c_str(), shown.caption.c_str(), shown.icon);
}

void SayWhenTypedTextNotAllUsed(ShownResult& shown, const Query& query, const std::string& answered,
                                const std::string& answerName, const char* what, const char* caption)
{
    const AskedObject& object = query.object;
    // The lists pass "" as answerName, and the typed name is then compared with the listed one.
    const std::string& knownName = answerName.empty() ? object.listedName : answerName;
    if (object.designation.empty() || !TypedNameDiffers(object, knownName))
        return;
    // Only the message fields change; window and edit stay, so FinishResult still sets the list to
    // its top before it shows the notice.
    shown.message = TypedTextNotAllUsedMessage(object.typed, object, answered, what);
    shown.caption = caption;
    shown.icon = MB_OK | MB_ICONINFORMATION;
    shown.messageOwner = shown.window;
}

// A formatting rectangle 800 pixels wide and a character 8 pixels wide give 100.
std::size_t CharactersFittingLine(HWND edit, char character)
{
    RECT format = {};
    SendMessageW(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    HDC context = GetDC(edit);
    if (!context || format.right <= format.left) {
        if (context)
            ReleaseDC(edit, context);
        return 0;
    }
    HGDIOBJ old = SelectObject(context, reinterpret_cast<HGDIOBJ>(SendMessageW(edit, WM_GETFONT, 0, 0)));
    // The probe's length caps the result at 4096. The cast through unsigned char keeps a character
    // above 127 from turning negative and widening to a different code.
    const std::wstring probe(4096, static_cast<wchar_t>(static_cast<unsigned char>(character)));
    int fit = 0;
    SIZE size = {};
    GetTextExtentExPointW(context, probe.c_str(), static_cast<int>(probe.size()), format.right - format.left, &fit,
                          nullptr, &size);
    SelectObject(context, old);
    ReleaseDC(edit, context);
    return static_cast<std::size_t>(fit);
}

AsciiWidths AsciiWidthsOf(HWND edit)
{
    // From ' ' (32) to '~' (126) is 95 characters, one width each, so the width of c is at c - 32:
    // 'A' (65) is at 33.
    AsciiWidths widths(95, 0);
    HDC context = GetDC(edit);
    if (!context)
        return AsciiWidths();
    HGDIOBJ old = SelectObject(context, reinterpret_cast<HGDIOBJ>(SendMessageW(edit, WM_GETFONT, 0, 0)));
    const bool measured = GetCharWidth32W(context, ' ', '~', widths.data()) != 0;
    SelectObject(context, old);
    ReleaseDC(edit, context);
    // A failed measurement gives an empty list, not 95 zeros, so that a caller can tell it from
    // real widths.
    return measured ? widths : AsciiWidths();
}
