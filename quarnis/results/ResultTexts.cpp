/*
 * Holds one set of element values for the whole program, replaced whole by each answer and read
 * afresh whenever a text is built.
 */
#include "ResultTexts.h"

namespace {

ElementValues& KeptElements()
{
    static ElementValues elements;
    return elements;
}

} // namespace

void ClearAnswerTexts()
{
    KeptElements() = ElementValues();
}

void KeepElementsAnswer(const ElementValues& values) { KeptElements() = values; }

std::string AnswerElementLine(int element)
{
    const ElementValues& kept = KeptElements();
    // The range is tested first, so `found` is not indexed outside its elements.
    if (element < 0 || element >= kElementCount || !kept.found[element])
        return "";
    return ElementValueLine(element, kept.value[element]);
}

std::string ElementsResultText(ObjectKind kind, const std::string& objectText)
{
    return OrbitalElementsText(kind, objectText, KeptElements());
}
