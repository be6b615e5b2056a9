#include "ResultTexts.h"

#include "ObservationList.h"

namespace {

struct ResultState {
    std::string objectText;
    ElementValues elements;
};

ResultState& State()
{
    static ResultState state;
    return state;
}

} // namespace

const std::string& ResultObjectText() { return State().objectText; }

void KeepResultObjectText(const std::string& objectText) { State().objectText = objectText; }

void ClearResultObjectText() { State().objectText.clear(); }

void ClearAnswerTexts()
{
    State().elements = ElementValues();
}

void KeepElementsAnswer(const ElementValues& values) { State().elements = values; }

std::string AnswerElementLine(int element)
{
    const ElementValues& kept = State().elements;
    if (element < 0 || element >= kElementCount || !kept.found[element])
        return "";
    return ElementValueLine(element, kept.value[element]);
}

std::string ElementsResultText(ObjectKind kind)
{
    return OrbitalElementsText(kind, State().objectText, State().elements);
}

std::string ObservationResultText(const std::vector<ObservationRow>& rows, const std::string& notes)
{
    return ObservationListText(State().objectText, rows, notes);
}
