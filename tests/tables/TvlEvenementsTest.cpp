/*
 * Exercises the events table and the relations that link events to classes, teachers and other
 * records, over neighbour tables faked in memory. The fixture prepares a base, defines the events
 * and relation tables, then points the global neighbour hooks at two sets of record numbers, so
 * that a test makes a class vanish by erasing its number. Relations are created from record
 * numbers but saved with Idents, and the offset of 100 between the two in the fakes shows up a
 * mix-up. Much depends on cursors: helpers and callbacks read whichever record is current.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "tables/EssaiTables.h"
#include "tables/web/TvlEvenements.h"
#include "tables/web/TvlRelationsInternet.h"

using namespace tvl;

namespace {

// A classes, groups or teachers table kept in a set: record n exists with the Ident n + 100.
struct TableEssai {
    std::set<uint32_t> Numeros;
    uint32_t Courant = 0;
    std::vector<uint32_t> Pile;
    // The hooks capture this and read the set at each call: a number erased later is missing at
    // once, and the object must stay in place while the hooks can be called.
    void Installer(TableVoisine& t) {
        // Ident 103 gives record 3, and 0 stands for no record. An Ident below 100 wraps round to
        // a huge unsigned number that the set does not hold, so it gives 0 too.
        t.NumeroParIdent = [this](uint32_t ident) { return Numeros.count(ident - 100) ? ident - 100 : 0; };
        t.IdentDe = [this](uint32_t n) { return Numeros.count(n) ? n + 100 : 0; };
        t.NumeroCourant = [this] { return Courant; };
        // Positions are stacked so that nested walks each get their own back; a restore needs a
        // save before it.
        t.SauverPosition = [this] { Pile.push_back(Courant); };
        t.RestaurerPosition = [this] {
            Courant = Pile.back();
            Pile.pop_back();
        };
        t.AllerA = [this](uint32_t n) {
            // A missing record leaves the cursor where it was.
            if (!Numeros.count(n)) return false;
            Courant = n;
            return true;
        };
    }
};

class Evenements : public ::testing::Test {
protected:
    // the program's neighbours come back for the next tests
    essai::GardeCrochet<TableVoisine> gardeClasses_{TableClassesInternet};
    essai::GardeCrochet<TableVoisine> gardeProfesseurs_{TableProfesseursInternet};
    void SetUp() override {
        essai::PreparerBase();
        EvenementsDefinirTable();
        for (TUniteRelations* u : Relations()) u->Unite.DefinirTable();
        classes.Numeros = {1, 2, 3, 4, 5, 6, 7, 8, 9};
        professeurs.Numeros = {1, 2};
        classes.Installer(TableClassesInternet);
        instance = &classes;
        professeurs.Installer(TableProfesseursInternet);
    }
    void TearDown() override {
        // The waiting hooks capture locals of a test by reference, so they are emptied before
        // anything can call them again.
        ControlesDonnees.Attente = {};
        essai::RendreBase();
    }
    static std::vector<TUniteRelations*> Relations() {
        return {&UniteRelationsEvenementClasse(), &UniteRelationsEvenementGroupe(), &UniteRelationsEvenementProfesseur(),
                &UniteRelationsInfoDiverseClasse()};
    }
    // Relies on creation leaving the cursor on the new event to return its record number. The
    // check is an EXPECT because an ASSERT cannot be used in a function that returns a value.
    static uint32_t CreerSortie(const std::string& titre, double debut) {
        EXPECT_TRUE(CreerEvenement(titre, false, 0xFF, debut, debut + 1, 0.5, 0.75, "", true));
        return StockageNumeroRecordCourant(UniteEvenements().Table());
    }
    // Lists the record numbers of the classes linked to an event, as " 3 9", and leaves the
    // events' cursor on that event.
    static std::string ClassesDe(uint32_t evenement) {
        StockageAllerAuRecord(UniteEvenements().Table(), evenement);
        std::string s;
        EvenementParcourirClasses(
            [](void* p) {
                *static_cast<std::string*>(p) += " " + std::to_string(instance->Courant);
                // False lets the walk go on to the next class.
                return false;
            },
            &s);
        return s;
    }
    TableEssai classes, professeurs;
    // The walk's callback captures nothing and its void* already carries the string, so it reaches
    // the classes' cursor through this pointer.
    static inline TableEssai* instance = nullptr;
};

TEST_F(Evenements, Creation) {
    ASSERT_TRUE(CreerEvenement(std::string(25, 't'), true, 0x123456, 46000, 46001, 0, 0, "commentaire", false));
    const Evenement& r = EvenementCourant();
    // The title keeps 20 characters of the 25 given.
    EXPECT_EQ(r.Titre.Texte(), std::string(20, 't'));
    EXPECT_EQ(r.SansHoraire, 1);
    EXPECT_EQ(r.Couleur, 0x123456u);
    EXPECT_EQ(r.Publie, 0);
    EXPECT_TRUE(ModifierPublieEvenement(true));
    EXPECT_TRUE(ModifierCommentaireEvenement("autre"));
    EXPECT_EQ(EvenementCourant().Publie, 1);
    // Two events on one start date are both kept, listed by start date.
    CreerSortie("b", 45000);
    CreerSortie("c", 45000);
    std::vector<std::string> ordre;
    // Index 3 lists by start date: "t", created first but dated 46000, comes after the two events
    // of 45000.
    for (bool ok = StockageAllerAuPremier(UniteEvenements().Table(), 3); ok;
         ok = StockageAllerAuSuivant(UniteEvenements().Table(), 3))
        ordre.push_back(EvenementCourant().Titre.Texte().substr(0, 1));
    EXPECT_EQ(ordre.back(), "t");
    EXPECT_EQ(ordre.size(), 3u);
}

TEST_F(Evenements, RelationsEtSuppression) {
    // The literal is cut in two because the final e is a hexadecimal digit and would otherwise be
    // taken into the \xE9 escape.
    const uint32_t e = CreerSortie("Mus\xE9" "e", 46000);
    const uint32_t autre = CreerSortie("Stade", 46010);
    ASSERT_TRUE(CreerRelationEvenementClasse(3, e));
    const uint32_t compteur = UniteRelationsEvenementClasse().Unite.Compteur();
    EXPECT_FALSE(CreerRelationEvenementClasse(3, e)) << "a pair is linked once";
    EXPECT_EQ(UniteRelationsEvenementClasse().Unite.Compteur(), compteur) << "and the refusal takes no ident";
    EXPECT_FALSE(CreerRelationEvenementClasse(42, e)) << "no such class";
    EXPECT_FALSE(CreerRelationEvenementClasse(3, 99)) << "no such event";

    // Class 7 deleted meanwhile: the set keeps the classes linked.
    classes.Numeros.erase(7);
    std::vector<std::string> attente;
    ControlesDonnees.Attente.Montrer = [&](const std::string& t, uint32_t n) { attente.push_back(t + " " + std::to_string(n)); };
    ControlesDonnees.Attente.Decompter = [&] { attente.push_back("-"); };
    ControlesDonnees.Attente.Cacher = [&] { attente.push_back("cacher"); };
    LongSet ensemble;
    LongSetInitialiser(ensemble);
    for (uint32_t c : {3u, 7u, 9u}) LongSetAjouter(c, ensemble);
    CreerRelationsEvenementClasseDuTableau(ensemble, autre);
    // The set is compacted in place and counts from 1: once 7 is dropped, 9 moves from the third
    // position to the second.
    EXPECT_EQ(ensemble.Nombre, 2u);
    EXPECT_EQ(ensemble[1], 3u);
    EXPECT_EQ(ensemble[2], 9u);
    // The progress total is the size of the set as given, 3, and the dropped class 7 still counts
    // as a step.
    EXPECT_EQ(attente, (std::vector<std::string>{"Traitement en cours... 3", "-", "-", "-", "cacher"}));
    EXPECT_EQ(ClassesDe(autre), " 3 9");
    StockageAllerAuRecord(UniteEvenements().Table(), autre);
    EXPECT_EQ(EvenementNombreClasses(), 2u);
    // From the class's side: both events.
    classes.Courant = 3;
    std::string evenements;
    // The walk starts from the class that is current in the neighbour table, here 3, which is
    // linked to both events.
    ClasseParcourirEvenements(
        [](void* p) {
            *static_cast<std::string*>(p) += EvenementCourant().Titre.Texte() + ";";
            return false;
        },
        &evenements);
    EXPECT_EQ(evenements, "Mus\xE9" "e;Stade;");
    EXPECT_EQ(classes.Courant, 3u) << "the cursors are kept";

    // The event linked to two classes and one teacher: three relations deleted, then the event.
    ASSERT_TRUE(CreerRelationEvenementClasse(5, e));
    ASSERT_TRUE(CreerRelationEvenementProfesseur(2, e));
    ASSERT_TRUE(StockageAllerAuRecord(UniteEvenements().Table(), e));
    // Opened after the relations are created, so that it holds the commands of the deletion alone.
    essai::Journal journal;
    SupprimerEvenement();
    EXPECT_EQ(journal.Texte(), "V1 V2 S2/0:n0 M D2 V2 S2/0:n0 M D2 V2 S2/0:n0 M D2 S2/0:n0 M D1 |");
    EXPECT_EQ(UniteRelationsEvenementClasse().Unite.Compter(), 2u) << "the other event's";
    EXPECT_EQ(UniteRelationsEvenementProfesseur().Unite.Compter(), 0u);
    EXPECT_EQ(EvenementsCompter(), 1u);
    EXPECT_FALSE(SupprimerEvenementDe(e));

    // Deleting from a set of relations.
    LongSetVider(ensemble);
    // Ten numbers are given while only two relations are left: numbers without a record are passed
    // over, and the set still ends empty.
    for (uint32_t n = 1; n <= 10; ++n) LongSetAjouter(n, ensemble);
    SupprimerRelationsEvenementClasseDuTableau(ensemble);
    EXPECT_EQ(ensemble.Nombre, 0u);
    EXPECT_EQ(UniteRelationsEvenementClasse().Unite.Compter(), 0u);
    LongSetLiberer(ensemble);
}

TEST_F(Evenements, ChargementDesRelations) {
    const uint32_t e = CreerSortie("Expo", 46000);
    ASSERT_TRUE(CreerRelationEvenementClasse(2, e));
    ASSERT_TRUE(CreerRelationEvenementClasse(4, e));
    FluxBaseMemoire flux;
    RelationsEvenementClasseEnregistrer(flux, nullptr);
    // Two relations of 12 bytes: the relation's Ident, the event's at offset 4 and the class's at
    // offset 8. Class record 2 is thus written as 102.
    ASSERT_EQ(flux.Octets().size(), 24u);
    EXPECT_EQ(LireU32(flux.Octets().data() + 4), EvenementCourant().Ident) << "the event's Ident on disk";
    EXPECT_EQ(LireU32(flux.Octets().data() + 8), 102u);
    // Read back with class 4 gone and the event gone: the relations without their event are dropped.
    RelationsEvenementClasseDefinirTable();
    classes.Numeros.erase(4);
    RelationsEvenementClasseCharger(flux, 2);
    EXPECT_EQ(RelationsEvenementClasseCompter(), 2u) << "outside a transfer, a missing class is kept as 0";
    // The load has read the 24 bytes, so the stream goes back to its start for the second one.
    flux.Rembobiner();
    RelationsEvenementClasseDefinirTable();
    // Defining the table again empties it, so the event's Ident no longer leads to a record and
    // both relations are dropped.
    EvenementsDefinirTable();
    RelationsEvenementClasseCharger(flux, 2);
    EXPECT_EQ(RelationsEvenementClasseCompter(), 0u);
}

// Merging a teacher's file: a relation already in the base is matched by its Ident, a new one is
// created under a new Ident, one whose class is unknown here is dropped.
TEST_F(Evenements, RelationsEnTransfert) {
    const uint32_t e = CreerSortie("Expo", 46000);
    const uint32_t identEvenement = EvenementCourant().Ident;
    ASSERT_TRUE(CreerRelationEvenementClasse(3, e));
    std::vector<uint8_t> octets;
    // Relation 1 links class 3 as in the base, 50 links class 4, which is not linked yet, and 51
    // names Ident 999, which would be record 899 and is not in the set.
    for (auto [ident, classe] : std::vector<std::pair<uint32_t, uint32_t>>{{1, 103}, {50, 104}, {51, 999}}) {
        uint8_t d[12];
        EcrireU32(ident, d);
        EcrireU32(identEvenement, d + 4);
        EcrireU32(classe, d + 8);
        octets.insert(octets.end(), d, d + 12);
    }
    std::vector<std::string> correspondances;
    FichierBaseDonnees.AjouterCorrespondanceIdent = [&](int table, uint32_t fichier, uint32_t base) {
        correspondances.push_back(std::to_string(table) + ":" + std::to_string(fichier) + ">" + std::to_string(base));
    };
    // Transfer mode is global and changes what the loader does with an unknown class, dropped here
    // but kept as 0 otherwise, so it is on for this load alone.
    ModeTransfert = true;
    FluxBaseMemoire flux(octets);
    RelationsEvenementClasseCharger(flux, 3);
    ModeTransfert = false;
    // Relation 50 takes the base's next Ident, 2; the dropped 51 leaves no correspondence.
    EXPECT_EQ(correspondances, (std::vector<std::string>{"133:1>1", "133:50>2"}));
    EXPECT_EQ(ClassesDe(e), " 3 4");
}

TEST_F(Evenements, ReponsesDUneInfoRetirees) {
    std::set<uint32_t> infos{1};
    // Declared after the set that the hooks capture, so the neighbour's own hooks are back before
    // the set is destroyed.
    essai::GardeCrochet<TableVoisine> gardeInfos{TableInfosDiversesInternet};
    essai::GardeCrochet<std::function<void()>> gardeReponses{UniteRelationsInfoDiverseClasse().AvantSuppression};
    TableVoisine& t = TableInfosDiversesInternet;
    t.IdentDe = [&](uint32_t n) { return infos.count(n) ? n : 0u; };
    t.AllerA = [&](uint32_t n) { return infos.count(n) != 0; };
    std::string appels;
    // Runs while the relation is still the current record, which is how its class number, 6, can
    // be read before the deletion.
    UniteRelationsInfoDiverseClasse().AvantSuppression = [&] {
        appels += "reponses " + std::to_string(UniteRelationsInfoDiverseClasse().Courante().B) + ";";
    };
    ASSERT_TRUE(CreerRelationInfoDiverseClasse(6, 1));
    essai::Journal journal;
    SupprimerRelationInfoDiverseClasse();
    EXPECT_EQ(appels, "reponses 6;");
    EXPECT_EQ(journal.Texte(), "V1 S2/0:n0 M D1 |");
}

} // namespace
