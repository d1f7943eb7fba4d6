// The extraction of tests by criteria on the school of the averages (seventeen tests: eight in the
// first trimester, four in each other, and X, French, five days later, main period T1 and secondary
// T2): the cases as a table, each starting from no test extracted.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "EcoleMoyennes.h"
#include "marks/devoirs/TvlExtractionDevoir.h"
#include "tables/Referentiels.h"
#include "tables/services/ServicesParcours.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/services/TvlService.h"
#include "tables/UniteTable.h"

namespace essai {
namespace {

using namespace tvl;

// Runs the extraction engine directly with criteria built in code, and checks it by counting the
// tests flagged as extracted. The flag sits in each test's record, so it outlives a call: a case
// first sets every flag to a known state, then applies one action, then walks the table to collect
// what is flagged. The fixture adds X to the base school because its date and its second period
// tell apart criteria that the other sixteen tests would not.
class ExtractionDevoirsEcole : public EcoleDesMoyennes {
protected:
    uint32_t X = 0, maths = 0, latin = 0;

    void SetUp() override {
        EcoleDesMoyennes::SetUp();
        ASSERT_TRUE(CreerDevoir(FR, kNoteUn, false, kEmT1 + 5, false, false, "", kNoteVingt, false, {{FR, 1, 2}}));
        // Read straight after the creation, while the tests' cursor is still on the new record.
        X = NumeroCourant(UniteTableDevoirs());
        // The criteria hold subject numbers, not service numbers, so each subject is read from its
        // service's record.
        SurEnregistrement(UniteServices(), MA, [&] { maths = ServiceDonnerMatiere(); });
        SurEnregistrement(UniteServices(), LAT, [&] { latin = ServiceDonnerMatiere(); });
    }
    static void Extraits(bool valeur) {
        ParcourirIndex(UniteTableDevoirs(), 0, [&] {
            ModifierEstExtraitListeDevoir(valeur);
            // Returning false lets the walk go on to the next test.
            return false;
        });
    }
    static std::vector<uint32_t> LesExtraits() {
        std::vector<uint32_t> v;
        ParcourirIndex(UniteTableDevoirs(), 0, [&] {
            if (DevoirEnCours().EstExtraitListe) v.push_back(NumeroCourant(UniteTableDevoirs()));
            return false;
        });
        return v;
    }
};

TEST_F(ExtractionDevoirsEcole, CasDesCriteres) {
    struct Cas {
        const char* nom;
        bool depart;  // every test extracted before the action, else none
        int action;
        std::function<void(CriteresExtractionDevoir&)> criteres;
        size_t attendus;
    };
    // The expected counts check one another: the two optional cases (1 + 1) and the compulsory one
    // (15) add up to the seventeen tests.
    const std::vector<Cas> cas = {
        {"sans critere, extraire", false, aeExtraire, [](CriteresExtractionDevoir&) {}, 17},
        {"sans critere, enlever", true, aeEnlever, [](CriteresExtractionDevoir&) {}, 0},
        {"entre D et D", false, aeExtraire,
         [](CriteresExtractionDevoir& c) {
             c.ToutesLesDates = false;
             // Equal bounds match only if both are inclusive; X alone has this date.
             c.DateDebut = c.DateFin = kEmT1 + 5;
         },
         1},
        {"toutes : francais en 3A", false, aeExtraire,
         [this](CriteresExtractionDevoir& c) {
             c.AuMoinsUne = false;
             c.Matieres = {francais};
             c.Classes = {classe};
         },
         7},
        {"toutes : maths du groupe", false, aeExtraire,
         [this](CriteresExtractionDevoir& c) {
             // With the same two resources, requiring both gives 0 and requiring either gives 10,
             // so no maths test belongs to the group.
             c.AuMoinsUne = false;
             c.Matieres = {maths};
             c.Groupes = {groupe};
         },
         0},
        {"au moins une : maths ou le groupe", false, aeExtraire,
         [this](CriteresExtractionDevoir& c) {
             c.Matieres = {maths};
             c.Groupes = {groupe};
         },
         10},
        {"facultatifs comme une note", false, aeExtraire, [](CriteresExtractionDevoir& c) { c.CommeUneNote = true; }, 1},
        {"facultatifs comme un bonus", false, aeExtraire, [](CriteresExtractionDevoir& c) { c.CommeUnBonus = true; }, 1},
        {"obligatoires", false, aeExtraire, [](CriteresExtractionDevoir& c) { c.Obligatoires = true; }, 15},
        {"periode T2, principale ou secondaire", false, aeExtraire,
         [](CriteresExtractionDevoir& c) {
             // Four tests have T2 as their period and X has it as secondary: 4 + 1 = 5.
             c.GenrePeriode = 2;
             c.Periode = 2;
         },
         5},
        {"ajouter ne retire rien", true, aeAjouter, [this](CriteresExtractionDevoir& c) { c.Matieres = {latin}; }, 17},
        {"limiter sans rien d'extrait", false, aeExtraire, [](CriteresExtractionDevoir& c) { c.LimiterAuxExtraits = true; }, 0},
    };
    for (const Cas& k : cas) {
        // Needed for each case, as the flags left by the previous one would change what "ajouter",
        // "enlever" and the limit give.
        Extraits(k.depart);
        CriteresExtractionDevoir c;
        InitialiserCriteresExtractionDevoirs(c);
        k.criteres(c);
        DefinirActionExtraction(k.action, c);
        EXPECT_EQ(LesExtraits().size(), k.attendus) << k.nom;
    }
}

// "Extraire" limited to the extracted tests narrows them and never adds one; "Ajouter" adds.
TEST_F(ExtractionDevoirsEcole, LimiterRestreintSansAjouter) {
    Extraits(false);
    CriteresExtractionDevoir c;
    InitialiserCriteresExtractionDevoirs(c);
    c.Matieres = {latin};
    DefinirActionExtraction(aeExtraire, c);
    ASSERT_EQ(LesExtraits().size(), 3u);
    // From here the dates alone select, so the drop from 3 to 1 comes from the limit combined with
    // the dates.
    c.Matieres.clear();
    c.ToutesLesDates = false;
    c.DateDebut = kEmT1;
    c.DateFin = kEmT1 + 5;
    c.LimiterAuxExtraits = true;
    DefinirActionExtraction(aeExtraire, c);
    EXPECT_EQ(LesExtraits().size(), 1u);  // L1 alone; X and the other first-trimester tests stay out
    c.LimiterAuxExtraits = false;
    DefinirActionExtraction(aeAjouter, c);
    // The dates cover the eight first-trimester tests and X; L1 is already extracted and counts
    // once, so 1 + 8 = 9.
    EXPECT_EQ(LesExtraits().size(), 9u);
    EXPECT_EQ(DerniereActionExtractionDevoirs, aeAjouter);
}

} // namespace
} // namespace essai
