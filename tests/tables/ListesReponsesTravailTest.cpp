// The working copies of the answer lists editor over real tables: which lists the edited item may
// change, the edits and their refusals as a case table, and the validation writing only the
// differences made here, in their order, over what the base holds once changed behind the copies.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "recordstore/Stockage.h"
#include "tables/EssaiListesReponses.h"
#include "tables/EssaiTables.h"
#include "tables/TvlChainesTexte.h"
#include "tables/UniteTable.h"
#include "tables/web/ListesReponsesTravail.h"
#include "tables/web/TvlCategories.h"
#include "tables/web/TvlChoixReponse.h"
#include "tables/web/TvlInformationsDiverses.h"

using namespace tvl;

namespace {

// A fixed day keeps the items' dates, and so the tests, independent of the clock.
constexpr double kJourListesTravail = 45900;

// The tests edit copies, not the tables: ListesReponsesTravailConstruire makes them for one item,
// the edits change them, and ListesReponsesTravailValider alone writes the differences. Ligne and
// Choix read the copies, Base reads the tables.
class ListesReponsesTravail_ : public ::testing::Test {
public:
    // These are record numbers in the tables. Edits take the number of a working row instead,
    // which the tests get from Ligne() by name.
    uint32_t libre = 0, partagee = 0, sienne = 0, autreSeule = 0; // lists
    uint32_t item = 0, autre = 0;                                  // items

    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        CreerCategoriesParDefaut();
        // "Libre" used by none, "Partagée" by both items, "Sienne" by the edited item alone,
        // "Autre seule" by the other item alone.
        libre = Liste("Libre", false, {"Oui", "Non", "Peut-\xEAtre", "Jamais"});
        partagee = Liste("Partag\xE9" "e", true, {"Lundi", "Mardi"});
        sienne = Liste("Sienne", false, {"Matin", "Soir"});
        autreSeule = Liste("Autre seule", false, {"Un"});
        // Lists come before items, since an item is created with the number of its list.
        item = Item("Sortie", sienne);
        autre = Item("R\xE9union", partagee);
        // A further user of this list besides `autre`. Without it the list would be free when the
        // copies are built for `autre`, and the end of the first test relies on its staying
        // locked.
        Item("Kermesse", partagee);
        Item("Cantine", autreSeule);
    }
    void TearDown() override {
        // The working copies are freed while the tables still stand; the base goes last.
        ListesReponsesTravailLiberer();
        ReseauLibererRegistre();
        essai::RendreBase();
    }
    static uint32_t Liste(const std::string& nom, bool multiple, const std::vector<std::string>& choix) {
        EXPECT_TRUE(EnumereCreer(nom, multiple)) << nom;
        const uint32_t n = NumeroCourant(UniteEnumeres());
        // Ranks start at 1, so choice i of the vector gets rank i + 1. The list's number is read
        // before the loop and passed to each creation.
        for (size_t i = 0; i < choix.size(); ++i) EXPECT_TRUE(CreerChoixReponse(n, int32_t(i + 1), choix[i])) << choix[i];
        return n;
    }
    static uint32_t Item(const std::string& titre, uint32_t enumere) {
        EXPECT_TRUE(InformationDiverseCreer(0, enumere, titre, "", "", kReponseListe, kJourListesTravail, kJourListesTravail,
                                            kJourListesTravail + 30, false, 0, 100));
        return InformationDiverseCouranteNumero();
    }
    // Each list is one text under its name: M or U for multiple or single choice, then each choice
    // as rank and label. Two days in a multiple list give "M:1Lundi,2Mardi,".
    static std::map<std::string, std::string> Base() { return ::essai::ListesReponsesDeBase(); }
    // The name must match exactly, case included, and is the one the copies hold now: after a
    // rename the old one is no longer found. A missing name fails the test and returns 0, so the
    // tests can use the call inside an argument.
    static uint32_t Ligne(const std::string& nom) {
        for (const auto& l : ListesReponsesTravailListes())
            if (l.Ligne.Nom.Texte() == nom) return l.Numero;
        ADD_FAILURE() << nom;
        return 0;
    }
    // Ranks are written out, so a gap or a repeated rank after a move or a deletion shows as well
    // as a wrong order.
    static std::string Choix(uint32_t liste) {
        std::string s;
        for (const auto& c : ListesReponsesTravailChoix(liste)) s += std::to_string(c.Ligne.Rang) + c.Ligne.Libelle.Texte() + ",";
        return s;
    }
    // The list is needed to find the label, as two lists may use the same one. The number returned
    // is enough by itself afterwards: renaming, moving and deleting a choice take no list.
    static uint32_t ChoixNomme(uint32_t liste, const std::string& libelle) {
        for (const auto& c : ListesReponsesTravailChoix(liste))
            if (c.Ligne.Libelle.Texte() == libelle) return c.Numero;
        ADD_FAILURE() << libelle;
        return 0;
    }
};

TEST_F(ListesReponsesTravail_, CopiesEtListesModifiables) {
    const uint32_t choisie = ListesReponsesTravailConstruire(item);
    // Building returns the working row of the item's present list, the one to show as selected;
    // with no item it returns 0.
    EXPECT_EQ(choisie, Ligne("Sienne")) << "the item's list is the one chosen";
    std::vector<std::string> noms;
    std::map<std::string, bool> modifiables;
    for (const auto& l : ListesReponsesTravailListes()) {
        noms.push_back(l.Ligne.Nom.Texte());
        modifiables[l.Ligne.Nom.Texte()] = l.Ligne.Modifiable;
    }
    // The copies are sorted by name, not by creation: "Autre seule" was made last and comes first.
    EXPECT_EQ(noms, (std::vector<std::string>{"Autre seule", "Libre", "Partag\xE9" "e", "Sienne"}));
    // A list can change when nobody uses it or when the edited item is its sole user. "Sienne"
    // passes on the second ground; "Autre seule" has one user too, but another item.
    EXPECT_EQ(modifiables, (std::map<std::string, bool>{{"Autre seule", false}, {"Libre", true}, {"Partag\xE9" "e", false}, {"Sienne", true}}));
    EXPECT_EQ(Choix(Ligne("Libre")), "1Oui,2Non,3Peut-\xEAtre,4Jamais,");
    for (const auto& c : ListesReponsesTravailChoix(Ligne("Partag\xE9" "e"))) EXPECT_FALSE(c.Ligne.Modifiable);
    // Built for no item, only the lists nobody uses may change; the other item sees its own list free.
    EXPECT_EQ(ListesReponsesTravailConstruire(0), 0u);
    // Index 3 is "Sienne", the last by name. Its single user no longer counts as the edited item,
    // so it is locked now.
    EXPECT_FALSE(ListesReponsesTravailListes()[3].Ligne.Modifiable);
    ListesReponsesTravailConstruire(autre);
    ListeReponsesTravail l;
    ASSERT_TRUE(ListesReponsesTravailLireListe(Ligne("Partag\xE9" "e"), l));
    EXPECT_FALSE(l.Modifiable) << "a second item uses it";
}

// Every edit refused on a list two items use, the others answered as the dialog reads them.
TEST_F(ListesReponsesTravail_, EditionsEtRefus) {
    ListesReponsesTravailConstruire(item);
    const uint32_t grise = Ligne("Partag\xE9" "e"), lundi = ChoixNomme(grise, "Lundi");
    // Receives the number of a row created by a case; the refusals are judged on the returned
    // value alone.
    uint32_t n = 0;
    using E = EditionListesReponses;
    // The cases run from top to bottom on the same copies, so their order matters: "last down"
    // moves "Matin", which "choice of another list" added a few cases earlier. Rows are looked up
    // inside the lambdas, when a case runs, not when the table is built.
    const struct {
        const char* Quoi;
        std::function<E()> Faire;
        E Attendu;
    } cas[] = {
        {"rename grey", [&] { return ListesReponsesTravailRenommerListe(grise, "Nouveau"); }, E::NonModifiable},
        {"delete grey", [&] { return ListesReponsesTravailSupprimerListe(grise); }, E::NonModifiable},
        {"flag grey", [&] { return ListesReponsesTravailModifierMultiple(grise, false); }, E::NonModifiable},
        {"choice made in grey", [&] { return ListesReponsesTravailCreerChoix(grise, "Jeudi", n); }, E::NonModifiable},
        {"choice renamed in grey", [&] { return ListesReponsesTravailRenommerChoix(lundi, "Lun."); }, E::NonModifiable},
        {"choice deleted in grey", [&] { return ListesReponsesTravailSupprimerChoix(lundi); }, E::NonModifiable},
        {"choice moved in grey", [&] { return ListesReponsesTravailDescendreChoix(lundi); }, E::NonModifiable},
        {"list made, taken in capitals", [&] { return ListesReponsesTravailCreerListe("LIBRE", n); }, E::NomPris},
        {"list renamed onto another", [&] { return ListesReponsesTravailRenommerListe(Ligne("Libre"), "sienne"); }, E::NomPris},
        {"list renamed the same", [&] { return ListesReponsesTravailRenommerListe(Ligne("Libre"), "Libre"); }, E::Inchangee},
        {"choice taken in its list", [&] { return ListesReponsesTravailCreerChoix(Ligne("Libre"), "non", n); }, E::NomPris},
        {"choice of another list", [&] { return ListesReponsesTravailCreerChoix(Ligne("Libre"), "Matin", n); }, E::Faite},
        {"choice renamed onto another", [&] { return ListesReponsesTravailRenommerChoix(ChoixNomme(Ligne("Libre"), "Oui"), "JAMAIS"); }, E::NomPris},
        {"first up", [&] { return ListesReponsesTravailMonterChoix(ChoixNomme(Ligne("Libre"), "Oui")); }, E::Inchangee},
        {"last down", [&] { return ListesReponsesTravailDescendreChoix(ChoixNomme(Ligne("Libre"), "Matin")); }, E::Inchangee},
        {"no row", [&] { return ListesReponsesTravailSupprimerListe(9999); }, E::Absente},
    };
    // Names are compared without case: "LIBRE", "sienne", "non" and "JAMAIS" all count as taken. A
    // label has to be unique in its own list alone, so "Matin" is accepted in "Libre" although
    // "Sienne" has it.
    for (const auto& c : cas) EXPECT_EQ(c.Faire(), c.Attendu) << c.Quoi;
    EXPECT_EQ(Choix(grise), "1Lundi,2Mardi,");
    // Of the cases on this list a single one was carried out, the added "Matin"; the refused ones
    // left no trace.
    EXPECT_EQ(Choix(Ligne("Libre")), "1Oui,2Non,3Peut-\xEAtre,4Jamais,5Matin,");
    // The second of four deleted: the later ones move up.
    ASSERT_EQ(ListesReponsesTravailSupprimerChoix(ChoixNomme(Ligne("Libre"), "Matin")), E::Faite);
    // The ranks close up after a deletion: with "Non" gone from rank 2, the third and fourth
    // choices become 2 and 3.
    ASSERT_EQ(ListesReponsesTravailSupprimerChoix(ChoixNomme(Ligne("Libre"), "Non")), E::Faite);
    EXPECT_EQ(Choix(Ligne("Libre")), "1Oui,2Peut-\xEAtre,3Jamais,");
    // A move exchanges two neighbours. "Oui" goes from 1 to 2, then "Jamais" goes from 3 to 2 and
    // pushes "Oui" down to 3.
    ASSERT_EQ(ListesReponsesTravailDescendreChoix(ChoixNomme(Ligne("Libre"), "Oui")), E::Faite);
    ASSERT_EQ(ListesReponsesTravailMonterChoix(ChoixNomme(Ligne("Libre"), "Jamais")), E::Faite);
    EXPECT_EQ(Choix(Ligne("Libre")), "1Peut-\xEAtre,2Jamais,3Oui,");
    // Names cut to 20 characters; "Copie de " and an 18-character name keep the first 20.
    ASSERT_EQ(ListesReponsesTravailCreerListe("Disponibilit\xE9s des parents", n), E::Faite);
    EXPECT_EQ(ListesReponsesTravailListes().size(), 5u);
    // The name is cut at its twentieth character, the "p" of "parents". An accented letter counts
    // as one, being a single byte here.
    EXPECT_NE(Ligne("Disponibilit\xE9s des p"), 0u);
    ASSERT_EQ(ListesReponsesTravailCreerListe("Dix-huit caract\xE8re", n), E::Faite);
    ListeReponsesTravail l;
    ASSERT_TRUE(ListesReponsesTravailLireListe(n, l));
    // Makes sure this name of 18 characters was stored whole, so that the cut seen below comes
    // from the added prefix.
    ASSERT_EQ(l.Nom.Texte().size(), 18u);
    uint32_t copie = 0;
    ASSERT_EQ(ListesReponsesTravailDupliquer(Ligne("Partag\xE9" "e"), copie), E::Faite) << "a grey list may be copied";
    ASSERT_TRUE(ListesReponsesTravailLireListe(copie, l));
    EXPECT_EQ(l.Nom.Texte(), "Copie de Partag\xE9" "e");
    // The copy of a locked list can be edited, takes over the multiple flag and has no origin in
    // the base.
    EXPECT_TRUE(l.Modifiable && l.Multiple && !l.Origine);
    EXPECT_EQ(Choix(copie), "1Lundi,2Mardi,");
    ASSERT_EQ(ListesReponsesTravailDupliquer(Ligne("Dix-huit caract\xE8re"), copie), E::Faite);
    ASSERT_TRUE(ListesReponsesTravailLireListe(copie, l));
    // The prefix takes 9 characters, which leaves 11 for the name: "Copie de Dix-huit ca".
    EXPECT_EQ(l.Nom.Texte(), std::string("Copie de Dix-huit caract\xE8re").substr(0, 20));
    // A second copy would be cut to the same 20 characters. The answer is Inchangee, not NomPris
    // as for a name typed by the user, and no other name is tried.
    EXPECT_EQ(ListesReponsesTravailDupliquer(Ligne("Dix-huit caract\xE8re"), copie), E::Inchangee) << "that copy's name is taken";
    // Nothing of it reached the tables.
    ListesReponsesTravailLiberer();
    EXPECT_EQ(Base().size(), 4u);
    EXPECT_EQ(Base().at("Libre"), "U:1Oui,2Non,3Peut-\xEAtre,4Jamais,");
}

TEST_F(ListesReponsesTravail_, ValidationDesDifferences) {
    ListesReponsesTravailConstruire(item);
    uint32_t n = 0, choix = 0;
    ASSERT_EQ(ListesReponsesTravailSupprimerListe(Ligne("Libre")), EditionListesReponses::Faite);
    // From here on the list has to be looked up as "Horaires", since Ligne() searches by current
    // name.
    ASSERT_EQ(ListesReponsesTravailRenommerListe(Ligne("Sienne"), "Horaires"), EditionListesReponses::Faite);
    ASSERT_EQ(ListesReponsesTravailModifierMultiple(Ligne("Horaires"), true), EditionListesReponses::Faite);
    ASSERT_EQ(ListesReponsesTravailCreerChoix(Ligne("Horaires"), "Midi", choix), EditionListesReponses::Faite);
    // A new choice goes to the end, so "Midi" gets rank 3 behind "Matin" and "Soir"; one step up
    // puts it at 2, the order expected in the base.
    ASSERT_EQ(ListesReponsesTravailMonterChoix(choix), EditionListesReponses::Faite);
    ASSERT_EQ(ListesReponsesTravailRenommerChoix(ChoixNomme(Ligne("Horaires"), "Soir"), "Soir\xE9" "e"), EditionListesReponses::Faite);
    ASSERT_EQ(ListesReponsesTravailCreerListe("Transport", n), EditionListesReponses::Faite);
    ASSERT_EQ(ListesReponsesTravailCreerChoix(n, "Car", choix), EditionListesReponses::Faite);
    ASSERT_EQ(ListesReponsesTravailCreerChoix(n, "V\xE9lo", choix), EditionListesReponses::Faite);
    RefusValidationListesReponses refus;
    // The first argument is the working row chosen in the editor. The result is the number of the
    // matching list in the tables, which a list made here gets just now, hence the check against
    // 0.
    const uint32_t enumere = ListesReponsesTravailValider(n, refus);
    EXPECT_TRUE(refus.UtiliseesAilleurs.empty() && refus.NomsPris.empty());
    ASSERT_NE(enumere, 0u);
    std::string nom;
    EnumereDonnerNom(enumere, nom);
    EXPECT_EQ(nom, "Transport");
    EXPECT_EQ(Base(), (std::map<std::string, std::string>{{"Autre seule", "U:1Un,"},
                                                          {"Horaires", "M:1Matin,2Midi,3Soir\xE9" "e,"},
                                                          {"Partag\xE9" "e", "M:1Lundi,2Mardi,"},
                                                          {"Transport", "U:1Car,2V\xE9lo,"}}));
    // The edited item keeps its list under its new name, the list kept its record.
    const auto i = LireEnregistrement<InformationDiverse>(item);
    ASSERT_TRUE(i);
    // The rename kept the same record, so the item's reference still holds. The validation
    // returned "Transport" as the chosen list without giving it to the item: that is left to the
    // caller.
    EXPECT_EQ(i->NumeroEnumere, sienne);
}

// On one station, a name or label freed by a rename of the same validation is taken again: the
// new list, the new choice, the label moved along a chain and two labels exchanged are all
// written, nobody is told.
TEST_F(ListesReponsesTravail_, NomsLiberesParUnRenommage) {
    ListesReponsesTravailConstruire(item);
    uint32_t n = 0, choix = 0;
    // "Non" has to be given up before "Oui" can take it, as the copies refuse a label in use. The
    // validation meets the same chain against the tables, where "Non" is still held by its former
    // owner.
    ASSERT_EQ(ListesReponsesTravailRenommerChoix(ChoixNomme(Ligne("Libre"), "Non"), "Non merci"), EditionListesReponses::Faite);
    ASSERT_EQ(ListesReponsesTravailRenommerChoix(ChoixNomme(Ligne("Libre"), "Oui"), "Non"), EditionListesReponses::Faite);
    // two labels exchanged through a third
    ASSERT_EQ(ListesReponsesTravailRenommerChoix(ChoixNomme(Ligne("Libre"), "Peut-\xEAtre"), "Y"), EditionListesReponses::Faite);
    // Taken in other capitals, accent included, to show that the freed label is compared without
    // case and written as typed. The passing label "Y" is gone from the copies before the
    // validation and must not appear in the base.
    ASSERT_EQ(ListesReponsesTravailRenommerChoix(ChoixNomme(Ligne("Libre"), "Jamais"), "PEUT-\xCAtre"), EditionListesReponses::Faite);
    ASSERT_EQ(ListesReponsesTravailRenommerChoix(ChoixNomme(Ligne("Libre"), "Y"), "Jamais"), EditionListesReponses::Faite);
    ASSERT_EQ(ListesReponsesTravailRenommerListe(Ligne("Libre"), "Ancienne"), EditionListesReponses::Faite);
    // "LIBRE" would be refused as taken, as in the edits test, had the list "Libre" not been
    // renamed just before.
    ASSERT_EQ(ListesReponsesTravailCreerListe("LIBRE", n), EditionListesReponses::Faite);
    ASSERT_EQ(ListesReponsesTravailCreerChoix(n, "A", choix), EditionListesReponses::Faite);
    ASSERT_EQ(ListesReponsesTravailRenommerChoix(ChoixNomme(Ligne("Sienne"), "Matin"), "Aube"), EditionListesReponses::Faite);
    ASSERT_EQ(ListesReponsesTravailCreerChoix(Ligne("Sienne"), "matin", choix), EditionListesReponses::Faite);
    RefusValidationListesReponses refus;
    const uint32_t enumere = ListesReponsesTravailValider(n, refus);
    EXPECT_TRUE(refus.UtiliseesAilleurs.empty());
    // GoogleTest evaluates what follows << when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(refus.NomsPris.empty()) << refus.NomsPris.front();
    std::string nom;
    EnumereDonnerNom(enumere, nom);
    EXPECT_EQ(nom, "LIBRE") << "the chosen list is the one made here";
    // The four choices of the former "Libre" keep their ranks and exchange labels alone: rank 3
    // now reads "Jamais" and rank 4 the label rank 3 had.
    EXPECT_EQ(Base(), (std::map<std::string, std::string>{{"Ancienne", "U:1Non,2Non merci,3Jamais,4PEUT-\xCAtre,"},
                                                          {"Autre seule", "U:1Un,"},
                                                          {"LIBRE", "U:1A,"},
                                                          {"Partag\xE9" "e", "M:1Lundi,2Mardi,"},
                                                          {"Sienne", "U:1Aube,2Soir,3matin,"}}));
}

// Changes made behind the copies (another station's, already in the tables) stay: a list made, a
// list renamed, a choice added, a list taken by another item, a name taken.
TEST_F(ListesReponsesTravail_, ValidationSurUneBaseChangeeDepuis) {
    ListesReponsesTravailConstruire(item);
    uint32_t n = 0;
    ASSERT_EQ(ListesReponsesTravailRenommerListe(Ligne("Libre"), "Libre 2"), EditionListesReponses::Faite);
    ASSERT_EQ(ListesReponsesTravailSupprimerListe(Ligne("Sienne")), EditionListesReponses::Faite);
    ASSERT_EQ(ListesReponsesTravailCreerListe("Nouvelle", n), EditionListesReponses::Faite);
    // `n` goes in as the new list and comes out as the number of the choice. The next creation
    // overwrites it again, so that the row validated below is "Prise".
    ASSERT_EQ(ListesReponsesTravailCreerChoix(n, "A", n), EditionListesReponses::Faite);
    ASSERT_EQ(ListesReponsesTravailCreerListe("Prise", n), EditionListesReponses::Faite);
    // Behind the copies: a list and a choice made, "Sienne" given to a second item, "Libre" gets a choice.
    Liste("Ailleurs", false, {"X"});
    // Differs from the working list "Prise" by its capitals alone, which is enough for the name to
    // be taken when the validation tries to create it.
    Liste("PRISE", false, {"Y"});
    ASSERT_TRUE(CreerChoixReponse(libre, 5, "Souvent"));
    // "Sienne" was free to delete when the copies were made, its one user being the edited item.
    // This second user appears afterwards, so the validation has to count the users again in the
    // tables.
    Item("Voyage", sienne);
    RefusValidationListesReponses refus;
    EXPECT_EQ(ListesReponsesTravailValider(n, refus), 0u) << "the chosen list could not be made";
    // Refusals are reported by list name in two groups, deletions prevented by another user and
    // names already taken, so that a caller can tell the user why.
    EXPECT_EQ(refus.UtiliseesAilleurs, (std::vector<std::string>{"Sienne"}));
    EXPECT_EQ(refus.NomsPris, (std::vector<std::string>{"Prise"}));
    const auto base = Base();
    EXPECT_EQ(base.at("Ailleurs"), "U:1X,");
    EXPECT_EQ(base.at("PRISE"), "U:1Y,");
    // Both stations' work on one list is kept: the new name from here and the fifth choice from
    // the other side, which the copies did not know of.
    EXPECT_EQ(base.at("Libre 2"), "U:1Oui,2Non,3Peut-\xEAtre,4Jamais,5Souvent,");
    EXPECT_EQ(base.at("Sienne"), "U:1Matin,2Soir,") << "taken by another item meanwhile: kept";
    // Two refusals do not stop the rest: the other new list is written with its choice.
    EXPECT_EQ(base.at("Nouvelle"), "U:1A,");
    EXPECT_EQ(base.count("Prise"), 0u);
}

// A field changed behind the copies and left alone here keeps the other station's value: only
// what differs from what the copies were built from is written.
TEST_F(ListesReponsesTravail_, ChampsChangesAilleursGardes) {
    ListesReponsesTravailConstruire(item);
    ASSERT_EQ(ListesReponsesTravailModifierMultiple(Ligne("Libre"), true), EditionListesReponses::Faite);
    ASSERT_EQ(ListesReponsesTravailMonterChoix(ChoixNomme(Ligne("Libre"), "Non")), EditionListesReponses::Faite);
    ASSERT_EQ(ListesReponsesTravailRenommerChoix(ChoixNomme(Ligne("Sienne"), "Soir"), "Nuit"), EditionListesReponses::Faite);
    // Behind the copies: "Libre" renamed, its "Oui" relabelled, "Sienne" made multiple.
    ASSERT_TRUE(StockageAllerAuRecord(UniteEnumeres().Table(), libre) && EnumereModifierNom("Libre ailleurs"));
    // The callback is a plain function pointer and cannot capture, but a static local can be used
    // without a capture. Being static it keeps its value between runs of the test in one process,
    // hence the assignment on its own line.
    static bool place;
    place = false;
    // The walk covers the choices of the current list, so it depends on the move to `libre` made
    // just above.
    ListeParcourirChoix(
        [](void*) {
            if (ChoixReponseCourant().Texte.Texte() == "Oui") place = ModifierTexteChoixReponse("Oui !");
            return place;
        },
        nullptr);
    ASSERT_TRUE(place);
    ASSERT_TRUE(StockageAllerAuRecord(UniteEnumeres().Table(), sienne) && EnumereModifierChoixMultiple(true));
    RefusValidationListesReponses refus;
    // Called with 0, no list being chosen: the differences are written all the same, so the
    // returned number is not needed.
    ListesReponsesTravailValider(0, refus);
    EXPECT_TRUE(refus.UtiliseesAilleurs.empty() && refus.NomsPris.empty());
    const auto base = Base();
    // The fields are merged one by one. The list takes its flag from here and its name from the
    // other side; the choice first called "Oui" takes rank 2 from here, since "Non" moved above
    // it, and "Oui !" from the other side.
    EXPECT_EQ(base.at("Libre ailleurs"), "M:1Non,2Oui !,3Peut-\xEAtre,4Jamais,");
    // The reverse case: the multiple flag comes from the other side and the label "Nuit" from
    // here.
    EXPECT_EQ(base.at("Sienne"), "M:1Matin,2Nuit,");
}

} // namespace
