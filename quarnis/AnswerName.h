// The object's name as the orbit search answers it, and the object text that the result's
// heading and the proposed file name take from it: what was found, not what was typed.
#pragma once
#include <string>
#include <vector>

// The text of the answer's first "<name>...</name>" element: XML character entities decoded,
// blanks around it dropped, cut to 64 characters, control characters shown as marks ([NUL],
// [TAB], ...: VisibleText). "" when the answer has no such element.
std::string AnswerObjectName(const std::vector<std::string>& answerLines);

// The object text of a result: the designation queried, then the answer's name when it has one
// ("433" and "Eros" give "433 Eros"; "12345" and "" give "12345").
std::string AnsweredObjectText(const std::string& designation, const std::string& answerName);

// True when the words typed after the designation name another object than the answer: they
// are there and differ from the answer's name (case and runs of blanks aside). "433 Ceres" for
// Eros differs; "433", "433 eros" and "(433) Eros" do not.
bool TypedNameDiffers(const std::string& typedText, const std::string& answerName);

// The message shown when the typed name differs: what was typed, and what the answer is.
std::string NameDiffersMessage(const std::string& typedText, const std::string& answeredText);
