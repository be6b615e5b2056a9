// A query as one value: made once from what a selection dialog's list shows, it says what is
// asked, of which kind of object, the object as the service reads it and the services. The
// designations follow the Minor Planet Center's description of packed designations
// (minorplanetcenter.net/iau/info/PackedDes.html: "K15A01B" is 2015 AB1, "0001P" is 1P).
#include "ObjectLists.h"
#include "Query.h"

#include <gtest/gtest.h>

namespace {

ServiceSettings Services()
{
    ServiceSettings services = DefaultServiceSettings();
    services.ephemerisService = "http://127.0.0.1:8642/cgi-bin/mpeph2.cgi";
    services.python = "C:\\Python\\python.exe";
    return services;
}

} // namespace

// What is asked, of which object and kind, whichever dialog it was typed in: a comet's
// designation is a comet's, a minor planet's a minor planet's; a text that names no object keeps
// its dialog's kind and has nothing to send.
TEST(Query, TheObjectAndItsKindAreReadOnceFromTheListText)
{
    struct Case {
        ObjectKind dialog;
        const char* listed;
        const char* designation; // "" names no object
        DesignationForm form;
        const char* named;
        ObjectKind kind;
    } cases[] = {
        {ObjectKind::MinorPlanet, "1 Ceres", "1", DesignationForm::Number, "1 Ceres", ObjectKind::MinorPlanet},
        {ObjectKind::MinorPlanet, "2015  ab1", "2015 AB1", DesignationForm::Provisional, "2015 AB1",
         ObjectKind::MinorPlanet},
        {ObjectKind::MinorPlanet, "K15A01B", "2015 AB1", DesignationForm::Provisional, "2015 AB1",
         ObjectKind::MinorPlanet},
        {ObjectKind::MinorPlanet, "00433", "433", DesignationForm::Number, "433 Eros", ObjectKind::MinorPlanet},
        {ObjectKind::MinorPlanet, "eros", "433", DesignationForm::Number, "433 Eros", ObjectKind::MinorPlanet},
        {ObjectKind::MinorPlanet, "1p", "1P", DesignationForm::PeriodicComet, "1P Halley", ObjectKind::Comet},
        {ObjectKind::MinorPlanet, "C/1995 O1", "C/1995 O1", DesignationForm::CometProvisional, "C/1995 O1",
         ObjectKind::Comet},
        {ObjectKind::Comet, "0001P", "1P", DesignationForm::PeriodicComet, "1P Halley", ObjectKind::Comet},
        {ObjectKind::Comet, "433 Eros", "433", DesignationForm::Number, "433 Eros", ObjectKind::MinorPlanet},
        {ObjectKind::Comet, "Tempel", "", DesignationForm::None, "", ObjectKind::Comet},
        {ObjectKind::MinorPlanet, "   ", "", DesignationForm::None, "", ObjectKind::MinorPlanet},
        {ObjectKind::MinorPlanet, "1&calc Ceres", "", DesignationForm::None, "", ObjectKind::MinorPlanet},
    };
    for (const Case& c : cases) {
        for (QueryAsked asked : {QueryAsked::Elements, QueryAsked::Observations, QueryAsked::Ephemeris}) {
            const Query query = MakeQuery(asked, c.dialog, c.listed, Services());
            EXPECT_EQ(query.asked, asked) << c.listed;
            EXPECT_EQ(query.object.typed, c.listed);
            EXPECT_EQ(query.object.designation, c.designation) << c.listed;
            EXPECT_EQ(query.object.form, c.form) << c.listed;
            EXPECT_EQ(QueryObjectText(query), c.named) << c.listed;
            EXPECT_EQ(query.kind, c.kind) << c.listed;
        }
    }
}

// An empty list asks for the object its dialog's list starts with.
TEST(Query, AnEmptyListAsksForTheFirstObjectOfItsDialog)
{
    EXPECT_STREQ(DefaultObjectText(ObjectKind::MinorPlanet), AsteroidList[0]);
    EXPECT_STREQ(DefaultObjectText(ObjectKind::Comet), CometList[0]);
    const Query minorPlanet = MakeQuery(QueryAsked::Elements, ObjectKind::MinorPlanet, "", Services());
    EXPECT_EQ(minorPlanet.object.designation, "1");
    EXPECT_EQ(QueryObjectText(minorPlanet), "1 Ceres");
    const Query comet = MakeQuery(QueryAsked::Observations, ObjectKind::Comet, "", Services());
    EXPECT_EQ(comet.object.designation, "1P");
    EXPECT_EQ(comet.kind, ObjectKind::Comet);
    EXPECT_EQ(QueryObjectText(comet), "1P Halley");
}

// The query carries the settings it runs with (each kind's service: the Windows-side
// EveryKindOfQueryEndsWithItsRunningWindowClosed).
TEST(Query, ItCarriesTheServices)
{
    const Query query = MakeQuery(QueryAsked::Ephemeris, ObjectKind::MinorPlanet, "433", Services());
    EXPECT_EQ(query.services.ephemerisService, "http://127.0.0.1:8642/cgi-bin/mpeph2.cgi");
    EXPECT_EQ(query.services.python, "C:\\Python\\python.exe");
    EXPECT_EQ(query.services.orbitService, DefaultServiceSettings().orbitService);
}

// The elements' heading takes the name the answer gives ("433 Ceres" typed is 433 Eros); an
// answer without a name keeps the designation and the lists' name.
TEST(Query, TheAnswersNameNamesTheElements)
{
    const Query typed = MakeQuery(QueryAsked::Elements, ObjectKind::MinorPlanet, "433 Ceres", Services());
    EXPECT_EQ(AnsweredQueryObjectText(typed, "Eros"), "433 Eros");
    EXPECT_EQ(AnsweredQueryObjectText(typed, ""), "433 Eros");
    const Query unnamed = MakeQuery(QueryAsked::Elements, ObjectKind::MinorPlanet, "2015 AB1", Services());
    EXPECT_EQ(AnsweredQueryObjectText(unnamed, ""), "2015 AB1");
}
