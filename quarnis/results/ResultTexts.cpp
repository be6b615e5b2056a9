#include "ResultTexts.h"

#include "ObservationList.h"

namespace {

struct ResultState {
    std::string objectText;
    ElementValues elements;
    EphemerisPieces ephemeris;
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
    State().ephemeris = EphemerisPieces();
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

void KeepEphemerisAnswer(const EphemerisPieces& pieces) { State().ephemeris = pieces; }

std::string EphemerisListedDayLine(int day)
{
    const EphemerisPieces& pieces = State().ephemeris;
    return day >= 1 && day <= static_cast<int>(pieces.rows.size()) ? EphemerisRowLine(pieces, pieces.rows[day - 1])
                                                                    : std::string();
}

std::string EphemerisResultText(bool comet)
{
    return EphemerisListText(EphemerisHeading(comet, State().objectText), State().ephemeris);
}

EphemerisColumnPlaces EphemerisResultColumnPlaces(bool comet)
{
    return EphemerisColumnPlacesOf(EphemerisHeading(comet, State().objectText), State().ephemeris);
}

std::vector<std::string> EphemerisResultCopyLines(bool comet)
{
    return EphemerisCopyLines(EphemerisHeading(comet, State().objectText), State().ephemeris);
}

std::string ObservationResultText(const std::vector<ObservationRow>& rows, const std::string& notes)
{
    return ObservationListText(State().objectText, rows, notes);
}
