// The object's name as the orbit search answers it.
#include "AnswerName.h"

#include "Designation.h"
#include "TextLines.h"
#include "VisibleText.h"

#include <cctype>
#include <sstream>

namespace {

// Counts bytes of the decoded name, and the same figure bounds both the cut here and the call of
// VisibleText.
const std::size_t kLongestName = 64;

// Goes through the text once and never looks again at what it has put out, so "&amp;lt;" becomes
// "&lt;" and not "<".
std::string DecodedEntities(const std::string& text)
{
    static const std::pair<const char*, char> entities[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
    std::string out;
    for (std::size_t k = 0; k < text.size();) {
        bool decoded = false;
        for (const auto& entity : entities) {
            const std::string name = entity.first;
            if (text.compare(k, name.size(), name) == 0) {
                out += entity.second;
                k += name.size();
                decoded = true;
                break;
            }
        }
        // An ampersand that begins none of the five entities, such as that of a numeric reference,
        // is copied as it stands.
        if (!decoded)
            out += text[k++];
    }
    return out;
}

// The words of a text, lowered and joined by single blanks.
std::string NormalWords(const std::string& text)
{
    std::istringstream words(text);
    std::string word, joined;
    while (words >> word) {
        for (char& c : word)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        joined += (joined.empty() ? "" : " ") + word;
    }
    return joined;
}

} // namespace

std::string AnswerObjectName(const std::vector<std::string>& answerLines)
{
    const std::string open = "<name>", close = "</name>";
    for (const std::string& line : answerLines) {
        const std::size_t start = line.find(open);
        if (start == std::string::npos)
            continue;
        // The search starts behind the opening tag, and both tags must stand on one line; a line
        // with only the opening tag is passed over and the next one tried.
        const std::size_t end = line.find(close, start + open.size());
        if (end == std::string::npos)
            continue;
        // Control characters are shown as marks ([NUL], [TAB], ...), never as blanks that hide them.
        std::string name = Trimmed(DecodedEntities(line.substr(start + open.size(), end - start - open.size())), " ");
        // The cut can fall just behind a blank inside the name, so the end is trimmed a second
        // time.
        if (name.size() > kLongestName)
            name = Trimmed(name.substr(0, kLongestName), " ");
        return VisibleText(name, kLongestName);
    }
    return std::string();
}

std::string AnsweredObjectText(const std::string& designation, const std::string& answerName)
{
    return answerName.empty() ? designation : designation + " " + answerName;
}

bool TypedNameDiffers(const AskedObject& asked, const std::string& answerName)
{
    // Typed words count as different when the answer has no name, since they then meet an empty
    // text.
    const std::string typedName = NormalWords(asked.typedName);
    return !typedName.empty() && typedName != NormalWords(answerName);
}

std::string TypedTextNotAllUsedMessage(const std::string& typedText, const AskedObject& object,
                                       const std::string& answered, const std::string& what)
{
    // AnsweredObjectText gives the bare designation when the answer has no name, so equality here
    // means that the name is unknown.
    return "You asked for \"" + VisibleText(Trimmed(typedText, " "), 64) + "\"; Quarnis asked the Minor Planet Center for " +
        object.designation +
        (answered == object.designation ? std::string(", whose name it does not know") : ", which is " + answered) +
        ".\r\n\r\nThe " + what + " shown are those of " + answered + ".";
}
