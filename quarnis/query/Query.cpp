/*
 * Turns a dialog's list text into a Query and names its object for display. MakeQuery reads the
 * object first, since its form can override the dialog's kind.
 */
#include "Query.h"

#include "AnswerName.h"

const char* DefaultObjectText(ObjectKind dialogKind)
{
    return dialogKind == ObjectKind::Comet ? "1P Halley" : "1 Ceres";
}

Query MakeQuery(QueryAsked asked, ObjectKind dialogKind, const std::string& listText, const ServiceSettings& services)
{
    Query query;
    query.asked = asked;
    query.object = ReadAskedObject(listText.empty() ? std::string(DefaultObjectText(dialogKind)) : listText);
    // A comet designation typed in the minor planets' dialog gives Comet; an empty designation has
    // no form to judge by, so the dialog decides.
    query.kind = query.object.designation.empty() ? dialogKind
        : CometForm(query.object.form)            ? ObjectKind::Comet
                                                  : ObjectKind::MinorPlanet;
    query.services = services;
    return query;
}

std::string QueryObjectText(const Query& query) { return NamedObjectText(query.object); }

std::string AnsweredQueryObjectText(const Query& query, const std::string& answerName)
{
    return answerName.empty() ? QueryObjectText(query) : AnsweredObjectText(query.object.designation, answerName);
}
