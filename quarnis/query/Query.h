// A query of the Minor Planet Center as one value: what is asked (the orbital elements, the
// observations or an ephemeris), of which kind of object, the object as the service reads the
// text picked or typed (ReadAskedObject), and the services of the settings. A Get command makes
// it once (MakeQuery) and hands it to the query's branch; the branch and the result windows read
// only it.
#pragma once
#include <string>

#include "Designation.h"
#include "ElementsFile.h"
#include "ServiceSettings.h"

// What a query asks for.
enum class QueryAsked { Elements, Observations, Ephemeris };

struct Query {
    QueryAsked asked = QueryAsked::Elements;
    // A comet's designation is a comet's whichever dialog it was typed in; a text that names no
    // object keeps the kind of its dialog.
    ObjectKind kind = ObjectKind::MinorPlanet;
    AskedObject object;
    ServiceSettings services;
};

// The object a selection dialog asks for when its list's text is empty: "1 Ceres" for minor
// planets, "1P Halley" for comets.
const char* DefaultObjectText(ObjectKind dialogKind);

// The query of a Get command of a selection dialog of `dialogKind` whose list shows `listText`
// (DefaultObjectText when it is empty), with the services of `services`.
Query MakeQuery(QueryAsked asked, ObjectKind dialogKind, const std::string& listText, const ServiceSettings& services);

// The object as the result windows name it: its designation and the lists' name ("433 Eros" for
// "00433"; NamedObjectText), "" when the text names no object.
std::string QueryObjectText(const Query& query);

// The object as an elements answer names it: the designation and the answer's name when it has
// one (AnsweredObjectText), otherwise QueryObjectText.
std::string AnsweredQueryObjectText(const Query& query, const std::string& answerName);
