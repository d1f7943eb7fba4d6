// The agenda's rules apart from its windows: the lines a five-line day gives events in start-date
// order, the placement of a created or moved event, the two-digit times and the end-before-start
// correction, and the refusal texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "tables/web/AgendaEvenements.h"
#include "web/AgendaInternet.h"

namespace tvl {
namespace {

// Dates are plain doubles in which one day is 1, so kJ + 1 is 06/10/2026, the date the refusal
// texts at the end print.
const double kJ = EncoderDate(2026, 10, 5);  // a Monday

// Each pair holds first and last day as offsets from kJ, both included: {0, 2} covers three days
// and {0, 0} just one.
std::vector<PlageEvenementAgenda> PlagesAgendaEssai(std::initializer_list<std::pair<int, int>> jours) {
    std::vector<PlageEvenementAgenda> v;
    // Numbering starts at 1 in list order, which leaves 0 free to mean an event not yet created in
    // the placement test.
    uint32_t n = 1;
    // The pair is not reordered or checked, so {2, 1} reaches the rule as an end before its start.
    for (const auto& [debut, fin] : jours) v.push_back({n++, kJ + debut, kJ + fin});
    return v;
}

TEST(AgendaInternetRegles, LignesDesEvenementsParDateDeDebut) {
    struct Cas {
        const char* nom;
        std::vector<PlageEvenementAgenda> plages;
        std::vector<int> lignes;
    } const cas[] = {
        {"three days under four earlier events take line 5 on all three",
         PlagesAgendaEssai({{0, 2}, {0, 2}, {0, 2}, {0, 2}, {0, 2}}), {1, 2, 3, 4, 5}},
        {"first day four events, second day five: a two-day event after them is not drawn",
         PlagesAgendaEssai({{0, 1}, {0, 1}, {0, 1}, {0, 0}, {1, 1}, {1, 1}, {0, 1}}), {1, 2, 3, 4, 4, 5, 0}},
        {"a sixth event on a day finds none", PlagesAgendaEssai({{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}), {1, 2, 3, 4, 5, 0}},
        {"disjoint days reuse line 1", PlagesAgendaEssai({{0, 0}, {1, 1}, {2, 3}}), {1, 1, 1}},
        {"an end before its start takes no line", PlagesAgendaEssai({{2, 1}, {1, 2}}), {0, 1}},
    };
    for (const Cas& c : cas) EXPECT_EQ(LignesEvenementsAgenda(c.plages, kLignesParJourAgenda), c.lignes) << c.nom;
}

// The event being moved must not count against itself: event 5 stays on day 2 because only four
// others remain there, while event 1 is refused because it would meet five.
TEST(AgendaInternetRegles, PlacementDUnEvenementCreeOuDeplace) {
    // days 0 and 1 hold four events each, day 2 five
    const std::vector<PlageEvenementAgenda> base =
        PlagesAgendaEssai({{0, 1}, {0, 1}, {0, 1}, {0, 1}, {2, 2}, {2, 2}, {2, 2}, {2, 2}, {2, 2}});
    struct Cas {
        const char* nom;
        uint32_t numero;
        int debut, fin;
        bool possible;
        // Day offset of the full day. In accepted rows this and the next field are fillers that
        // the loop doesn't compare.
        int bloquant;
        bool pleine;
    } const cas[] = {
        {"new on days 0-1: line 5", 0, 0, 1, true, 0, false},
        {"new on day 2, full", 0, 2, 2, false, 2, true},
        {"new on days 1-3 meets the full day 2", 0, 1, 3, false, 2, true},
        {"moved inside its own span", 1, 1, 1, true, 0, false},
        {"moved onto day 2 among five others", 1, 2, 2, false, 2, true},
        {"a day-2 event moved inside its day", 5, 2, 2, true, 0, false},
        {"a day-2 event moved to day 3", 5, 3, 3, true, 0, false},
    };
    for (const Cas& c : cas) {
        const PlacementEvenementAgenda p = PlacerEvenementAgenda(base, c.numero, kJ + c.debut, kJ + c.fin, kLignesParJourAgenda);
        EXPECT_EQ(p.Possible, c.possible) << c.nom;
        // The blocking day and the full flag are checked for refusals only.
        if (c.possible) continue;
        EXPECT_EQ(p.JourBloquant, kJ + c.bloquant) << c.nom;
        EXPECT_EQ(p.Pleine, c.pleine) << c.nom;
    }
}

TEST(AgendaInternetRegles, HeuresEtMinutesSurDeuxChiffres) {
    struct Cas {
        const char* tape;
        // Highest accepted value, itself included: with 23, "23" passes and "24" is refused.
        int maximum;
        bool pris;
        const char* affiche;
    } const cas[] = {
        {"7", 23, true, "07"}, {"07", 23, true, "07"}, {"23", 23, true, "23"}, {"24", 23, false, ""},
        {"0", 59, true, "00"}, {"59", 59, true, "59"}, {"75", 59, false, ""},  {"", 59, false, ""},
        {"a", 59, false, ""},  {"123", 59, false, ""}, {"-1", 59, false, ""},
    };
    for (const Cas& c : cas) {
        // The marker text shows that a refused entry leaves the output string untouched.
        std::string affichee = "inchangee";
        EXPECT_EQ(ValeurHeureAgenda(c.tape, c.maximum, affichee), c.pris) << c.tape;
        EXPECT_EQ(affichee, c.pris ? std::string(c.affiche) : std::string("inchangee")) << c.tape;
    }
}

TEST(AgendaInternetRegles, ControlerHeure) {
    struct Cas {
        // Tells which time was just typed. That one is kept and the other is set equal to it, so
        // 18:30 typed against an end of 17:00 gives 18:30 for both.
        bool debutChange;
        int hd, md, hf, mf;
        int hd2, md2, hf2, mf2;
    } const cas[] = {
        {true, 18, 30, 17, 0, 18, 30, 18, 30},  // the start typed after the end: the end follows
        {false, 9, 0, 8, 15, 8, 15, 8, 15},     // the end typed before the start: the start follows
        {true, 9, 0, 17, 0, 9, 0, 17, 0},       // in order: nothing changes
        {false, 10, 0, 10, 0, 10, 0, 10, 0},    // equal times are in order
        {true, 10, 1, 10, 0, 10, 1, 10, 1},     // one minute is enough
    };
    for (const Cas& c : cas) {
        // The rule corrects its arguments in place, so it works on copies and the const table
        // keeps the starting values.
        int hd = c.hd, md = c.md, hf = c.hf, mf = c.mf;
        ControlerHeureAgenda(c.debutChange, hd, md, hf, mf);
        EXPECT_EQ((std::vector<int>{hd, md, hf, mf}), (std::vector<int>{c.hd2, c.md2, c.hf2, c.mf2})) << c.hd << ":" << c.md;
    }
}

TEST(AgendaInternetRegles, TextesDeRefus) {
    // The refusal is filled in by hand, so the wording is tested without depending on the
    // placement rule.
    PlacementEvenementAgenda p;
    p.Possible = false;
    p.Pleine = true;
    p.JourBloquant = kJ + 1;
    // Accented letters are single-byte escapes. The literals are split after some of them because
    // a hex escape would otherwise swallow a following letter such as e or d.
    EXPECT_EQ(MessageRefusEvenementAgenda(false, kJ + 1, kJ + 1, p),
              std::string("Impossible de cr\xE9" "er un \xE9v\xE9nement le 06/10/2026.\n\r"
              "La journ\xE9" "e du 06/10/2026 poss\xE8" "de d\xE9j\xE0 5 \xE9v\xE9nements."));
    // A move quotes the whole requested period, and the blocking day named after it can lie inside
    // that period, here its middle day.
    EXPECT_EQ(MessageRefusEvenementAgenda(true, kJ, kJ + 2, p),
              "Impossible de modifier la p\xE9riode de cet \xE9v\xE9nement (du 05/10/2026 au 07/10/2026).\n\r"
              "La journ\xE9" "e du 06/10/2026 poss\xE8" "de d\xE9j\xE0 5 \xE9v\xE9nements.");
}

} // namespace
} // namespace tvl
