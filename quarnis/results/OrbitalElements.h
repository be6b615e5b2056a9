// The orbital-elements answer of the orbit-search service: which answer line holds which element,
// how its value is cut out, and whether the values may go into the orbital-elements file (whose
// format, shared with Caelvex, is ElementsFile.h).
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "ElementsFile.h"

struct ElementLayout {
    int minorPlanetLine;  // line number in a minor-planet answer, first line 0
    int cometLine;        // line number in a comet answer
    int lead;             // characters removed after the line's first character
    int tail;             // characters removed from the end
    const char* caption;  // the element's name in messages
};

extern const ElementLayout kElementLayout[kElementCount];

// Cuts the value out of an answer line: the line's first character followed by what remains
// after removing `lead` characters behind it and `tail` characters at the end. A line shorter
// than lead + tail holds no value: false.
bool CutElementValue(const std::string& line, int lead, int tail, std::string& value);

// The lines of an answer as a text-mode reader numbers them, whatever its line ends: LF, CR LF
// and a bare CR each end a line (as the other answers' readers take them), and a text ending with
// a line end gives one more, empty, line. Only the first
// kAnswerLinesRead lines are kept (the elements and the object's name lie within the first 60,
// the answer's fields being the service's fixed set), so a long answer takes no more memory than
// a short one.
constexpr std::size_t kAnswerLinesRead = 128;
std::vector<std::string> AnswerLines(const std::string& fileText);

// Takes every element whose line the answer has and whose line is long enough for its cut.
ElementValues ParseElementsAnswer(const std::vector<std::string>& lines, ObjectKind kind);

// Why an element cannot be used ("missing", "\"nan\" is not a number", "1.5 must be ..."), or
// "" when it can: a value must be a plain decimal number within the range that Caelvex accepts in
// an orbital-elements file (the one table of ElementRanges.h), the set must be dated and its
// perihelion must lie outside the Sun; the last observation date must not be blank. So every text
// Quarnis shows and saves opens in Caelvex.
std::string ElementProblem(const ElementValues& values, int element);

// The elements that cannot be used (ElementProblem not empty): an error page, an empty or a
// short answer, or absurd values give these, never a text to save.
std::vector<int> UnusableElements(const ElementValues& values);

// The message shown when an answer cannot be used: the object asked for (as typed, its control
// characters marked), each unusable element by name, with why.
std::string UnusableAnswerMessage(const ElementValues& values, const std::vector<int>& elements,
                                  const std::string& object);
