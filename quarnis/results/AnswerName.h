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

// The message shown over a result (orbital elements, observations, ephemeris days: `what`) when
// the text typed holds words the query did not use (TypedNameDiffers with the object's name): what
// was typed, the designation asked, the object the result is of (`answered`, as the result names
// it; when it is the designation alone, that its name is not known), and that the result is of
// that object.
std::string TypedTextNotAllUsedMessage(const std::string& typedText, const AskedObject& object,
                                       const std::string& answered, const std::string& what);
