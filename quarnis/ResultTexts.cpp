/*
 * Holds the object last asked for and the last elements and ephemeris values in one static record,
 * from which the result texts are made anew at each call. The object must be set and the answer
 * kept before its text is asked for. Observation lines are not kept: the caller passes them in,
 * and only the heading uses the record. No lock guards it, so the calls must stay on one thread.
 */
#include "ResultTexts.h"

#include "AnswerName.h"
#include "Designation.h"
#include "ObservationList.h"

namespace {

struct ResultState {
    std::string objectText;
    AskedObject object;
    ElementValues elements;
    EphemerisPieces ephemeris;
};

ResultState& State()
{
    static ResultState state;
    return state;
}

} // namespace

const std::string& QueriedObjectText() { return State().objectText; }

const std::string& QueriedDesignation() { return State().object.designation; }

const AskedObject& QueriedObject() { return State().object; }

ObjectKind QueriedObjectKind() { return CometForm(State().object.form) ? ObjectKind::Comet : ObjectKind::MinorPlanet; }

void SetQueriedObject(const std::string& objectText)
{
    // Read first, because the name on the next line is made from the new object.
    State().object = ReadAskedObject(objectText);
    State().objectText = NamedObjectText(State().object);
}

void NameQueriedObjectAsAnswered(const std::string& answerName)
{
    const AskedObject& object = State().object;
    State().objectText =
        answerName.empty() ? NamedObjectText(object) : AnsweredObjectText(object.designation, answerName);
}

// The object itself stays, so its designation and kind can still be asked for.
void ClearQueriedObjectText() { State().objectText.clear(); }

void ClearAnswerTexts()
{
    State().elements = ElementValues();
    State().ephemeris = EphemerisPieces();
}

void KeepElementsAnswer(const ElementValues& values) { State().elements = values; }

std::string AnswerElementLine(int element)
{
    const ElementValues& kept = State().elements;
    // The range is tested before found is indexed.
    if (element < 0 || element >= kElementCount || !kept.found[element])
        return "";
    return ElementValueLine(element, kept.value[element]);
}

std::string ElementsResultText(ObjectKind kind)
{
    return OrbitalElementsText(kind, State().objectText, State().elements);
}

void KeepEphemerisAnswer(const EphemerisPieces& pieces) { State().ephemeris = pieces; }

const std::string& EphemerisDayLine(int index)
{
    // Static because the function returns a reference, which a local string would not outlive.
    static const std::string none;
    return index >= 0 && index < 65 ? State().ephemeris.line[index] : none;
}

std::string EphemerisResultText(bool comet)
{
    return EphemerisListText(EphemerisHeading(comet, State().objectText), State().ephemeris);
}

// Builds the same heading as EphemerisResultText; a different one would shift the places.
EphemerisColumnPlaces EphemerisResultColumnPlaces(bool comet)
{
    return EphemerisColumnPlacesOf(EphemerisHeading(comet, State().objectText), State().ephemeris);
}

std::string ObservationResultText(const std::vector<std::string>& lines, const std::string& notes)
{
    return ObservationHeading(State().objectText) + ObservationRule() + ObservationBody(lines, notes);
}
