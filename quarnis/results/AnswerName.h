// The object's name as the orbit search answers it, and the object text that the result's
// heading and the proposed file name take from it: what was found, not what was typed.
#pragma once
#include <string>
#include <vector>

#include "Designation.h"

// The text of the answer's first "<name>...</name>" element: XML character entities decoded,
// blanks around it dropped, cut to 64 characters, control characters shown as marks ([NUL],
// [TAB], ...: VisibleText). "" when the answer has no such element.
std::string AnswerObjectName(const std::vector<std::string>& answerLines);

// The object text of a result: the designation queried, then the answer's name when it has one
// ("433" and "Eros" give "433 Eros"; "12345" and "" give "12345").
std::string AnsweredObjectText(const std::string& designation, const std::string& answerName);

// True when the words typed after the designation (the object's typedName, as the query carries
// it) name another object than the answer: they are there and differ from the answer's name (case and runs of
// blanks aside). "433 Ceres" for Eros differs; "433", "433 eros", "(433) Eros", "Eros" and
// "2015 AB1" do not.
bool TypedNameDiffers(const AskedObject& asked, const std::string& answerName);

// The message shown when the typed name differs: what was typed, and what the answer is.
std::string NameDiffersMessage(const std::string& typedText, const std::string& answeredText);

// The message shown over a list (observations, ephemeris) when the name typed after the
// designation is not that of the object asked for (TypedNameDiffers with the lists' name): what
// was typed, the designation asked, the object it is (when the lists know its name), and that the
// list (`what`: "observations", "ephemeris days") is of that object.
std::string ListNameDiffersMessage(const std::string& typedText, const AskedObject& object, const std::string& what);
