// Quarnis's parsers of the services' answers: the orbit answer (both kinds of object), the
// observations script's table of records and the ephemeris table. Any answer gives a result or a refusal; an
// answer with no unusable element gives a complete elements text, which Caelvex opens.
#include <string>
#include <vector>

#include "EphemerisList.h"
#include "ObservationList.h"
#include "OrbitalElements.h"
#include "OrbitalElementsFile.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);

    const std::vector<std::string> lines = AnswerLines(text);
    for (ObjectKind kind : {ObjectKind::MinorPlanet, ObjectKind::Comet}) {
        const ElementValues values = ParseElementsAnswer(lines, kind);
        const std::vector<int> unusable = UnusableElements(values);
        if (unusable.empty()) {
            const std::string saved = OrbitalElementsText(kind, "Fuzz", values);
            FUZZ_CHECK(!saved.empty());
            OrbitalElementsFile file;
            std::string message;
            FUZZ_CHECK(ParseOrbitalElementsText(saved, file, message));
        } else {
            FUZZ_CHECK(!UnusableAnswerMessage(values, unusable, "1").empty());
        }
    }

    const ObservationRows observations = ReadObservationRows(text, kMostObservationLines);
    FUZZ_CHECK(observations.rows.size() <= kMostObservationLines);
    const std::string list = ObservationListText("Fuzz", observations.rows, ObservationNotesText(observations));
    // One copy line for each line the list shows.
    std::size_t lineEnds = 0;
    for (std::size_t at = list.find("\r\n"); at != std::string::npos; at = list.find("\r\n", at + 2))
        ++lineEnds;
    FUZZ_CHECK(ObservationCopyLines("Fuzz", observations.rows, ObservationNotesText(observations)).size() == lineEnds);

    // The text read as the script's report of the page too: the objects it gives each row (runs of
    // any count) never list more days than asked.
    EphemerisPageReport page;
    EphemerisRowObjects objects;
    objects.asked = "1P";
    if (ReadEphemerisPageReport(text, page))
        objects.runs = page.objects;
    EphemerisPieces pieces = ReadEphemerisAnswer(text, AskedDays{{2025, 1, 5}, 20}, objects);
    FUZZ_CHECK(pieces.days >= 0 && pieces.days <= 20);
    (void)TakeRowsLeftOutReport(text, pieces);
    (void)EphemerisNotesText(pieces);
    pieces = ReadEphemerisAnswer(text);
    FUZZ_CHECK(pieces.days >= 0);
    (void)EphemerisListText(EphemerisHeading(false, "Fuzz"), pieces);
    (void)EphemerisColumnPlacesOf(EphemerisHeading(false, "Fuzz"), pieces);
    return 0;
}
