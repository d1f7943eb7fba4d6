// The field catalogue of the text assistants: its walks and queries on a small hand-made kind, the
// positions put right when a saved format is read (taken twice, beyond the file, export gaps), the
// columns declared on a component with their fillers (the real file components read through them),
// the general settings of a format, saved format files (written beside, failures and corrections said),
// and the program's catalogue as the imports folder's start fills it.
#include "imports/texte/ListeDonneesImportExport.h"
#include "imports/texte/ListeDonneesImportExportFormat.h"
#include "imports/texte/VclImportExport.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>
#include <fstream>
#include <iterator>
#include <map>
#include <sys/stat.h>
#include <set>
#include <span>
#include <tuple>
#include <vector>

#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"

namespace tvl {
namespace {

// A saved format held in memory: what was written, and what a file would give when read.
class TIniEssaiCatalogue : public TIniFormatImportExport {
public:
    // Section name, then key, then value, with each value kept as text the way a file would hold
    // it. The inner maps are ordered by key, so a test can compare a whole section with a literal
    // list whatever order the keys were written in.
    std::map<std::string, std::map<std::string, std::string>> sections;

    // Only an absent key gives the default. A value that is present goes through std::stoi, which
    // throws on text that does not start with a number or does not fit an int, so 2147483647 is
    // the largest position a test can put here. Texts such as "deux" or 99999999999 are tried
    // through real files further down.
    int32_t LireEntier(const std::string& s, const std::string& c, int32_t defaut) override {
        auto v = Valeur(s, c);
        return v ? std::stoi(*v) : defaut;
    }
    void EcrireEntier(const std::string& s, const std::string& c, int32_t v) override { sections[s][c] = std::to_string(v); }
    // Any present text other than "0" reads as true, the empty text included; only an absent key
    // gives the default.
    bool LireBooleen(const std::string& s, const std::string& c, bool defaut) override {
        auto v = Valeur(s, c);
        return v ? *v != "0" : defaut;
    }
    void EcrireBooleen(const std::string& s, const std::string& c, bool v) override { sections[s][c] = v ? "1" : "0"; }
    std::string LireChaine(const std::string& s, const std::string& c, const std::string& defaut) override {
        auto v = Valeur(s, c);
        return v ? *v : defaut;
    }
    void EcrireChaine(const std::string& s, const std::string& c, const std::string& v) override { sections[s][c] = v; }

private:
    // Returns a pointer into the map, so that an absent key (nullptr) differs from a key whose
    // value is empty. The lookups use find, not operator[], because operator[] would create the
    // section being asked for, and tests count which sections and keys exist. The pointer holds
    // only as long as the entry stays in the map.
    const std::string* Valeur(const std::string& s, const std::string& c) const {
        auto i = sections.find(s);
        if (i == sections.end()) return nullptr;
        auto j = i->second.find(c);
        return j == i->second.end() ? nullptr : &j->second;
    }
};

// This handler and the next do nothing on purpose. The tests that use them compare only which of
// the two a column received: this one marks a column that has a field, the next one a filler
// column.
void TraitementEssaiChamp(TVyxFichierImportExport&, int32_t, int32_t&, int32_t, int32_t, bool&, std::string&, bool&) {}
void TraitementEssaiBouche(TVyxFichierImportExport&, int32_t, int32_t&, int32_t, int32_t, bool&, std::string&, bool&) {}

// One recorded call of AjouterColonne. The members stand in the order of that method's arguments,
// and the braces in its push_back rely on this order: swapping two of the int32_t members would
// still compile and would mix up the recorded values.
struct TColonneEssaiCatalogue {
    std::string nom;
    int32_t type, largeur, donnee;
    TTraitementColonne traitement;
};

// A component that reads and writes no file and only keeps what PreparerColonnes asks of it, so a
// test can look at the declared columns one by one. The real file components are tried in a
// separate test below.
class TComposantEssaiCatalogue : public TColonnesComposantImportExport {
public:
    std::vector<TColonneEssaiCatalogue> colonnes;
    // Counts the calls to ViderColonnes. The size of the list alone would not show whether the
    // columns were cleared once, twice or not at all before being declared again.
    int32_t vidages = 0;
    void ViderColonnes() override { colonnes.clear(), ++vidages; }
    // Returns the number of the column just added, counted from 1: the first call on an empty list
    // returns 1, the second 2. The value is taken after the push_back, so moving it before would
    // shift the numbers by one.
    int32_t AjouterColonne(const std::string& nom, int32_t type, int32_t largeur, int32_t donnee,
                           TTraitementColonne t) override {
        colonnes.push_back({nom, type, largeur, donnee, t});
        return static_cast<int32_t>(colonnes.size());
    }
};

// Kind 3 "ESSAI" both ways: A (1, mandatory on import), B (2, import only), C (3, export only),
// D (4, with an empty sub-field list), E (5); kind 7 "EXPORT" export only (F, 1), kind 9 "IMPORT" import
// only, without fields.
class CatalogueEssai : public ::testing::Test {
protected:
    // The braces at the end of each declaration are the default positions, import before export
    // where both exist. They give A 1, B 2, D 3, E 4 on import and A 1, C 2, D 3, E 4 on export.
    // Nearly all the numbers expected by the tests of this fixture come from these two rows, so a
    // changed position here must be followed through them.
    void SetUp() override {
        essai = liste.AjouterDonnee(3, "ESSAI", "TvlImportExportMatiere", true, true);
        essai->DeclarerChamp(1, false, "A", "TvlImportExportProfesseur", "TvlImportExportPersonnel",
                             kTypeValeurChaineImportExport, true, false, TraitementEssaiChamp, nullptr, 12, {1}, {1});
        essai->DeclarerChampImport(2, false, "B", "TvlImportExportClasse", "TvlImportExportClasse",
                                   kTypeValeurChaineImportExport, false, TraitementEssaiChamp, {2});
        essai->DeclarerChampExport(3, false, "C", "TvlImportExportInspecteur", "TvlImportExportInspecteur",
                                   kTypeValeurChaineImportExport, true, nullptr, 9, {2});
        essai->DeclarerChamp(4, true, "D", "TvlImportExportSequence", "TvlImportExportSequence",
                             kTypeValeurChaineImportExport, false, false, TraitementEssaiChamp, nullptr, 21, {3}, {3});
        essai->DeclarerChamp(5, false, "E", "TvlImportExportRetard", "TvlImportExportRetard",
                             kTypeValeurChaineImportExport, false, false, TraitementEssaiChamp, nullptr, 21, {4}, {4});
        // Its one field carries ident 1, the same as field A of kind 3. Idents are looked up
        // within a kind, and a saved format keeps the two apart by its section, Groupe3 or
        // Groupe7.
        liste.AjouterDonnee(7, "EXPORT", "TvlImportExportNotes", false, true)
            ->DeclarerChampExport(1, false, "F", "TvlImportExportNotes", "TvlImportExportNotes",
                                  kTypeValeurChaineImportExport, false, nullptr, 5, {1});
        // This kind has no field at all, which gives the lists of kinds a second importable entry
        // and gives a saved import format a kind with nothing to write.
        liste.AjouterDonnee(9, "IMPORT", "TvlImportExportGroupeEleve", true, false);
    }
    // Asks for entry 1, 2, 3 and so on until the query answers nullptr, and gathers the names on
    // the way. It ends only because each query returns nullptr just past its last entry; one that
    // repeated its last field would loop for ever.
    std::vector<std::string> Noms(const std::function<TChampImportExport*(int32_t)>& nieme) {
        std::vector<std::string> noms;
        for (int32_t n = 1; TChampImportExport* c = nieme(n); ++n) noms.push_back(c->Nom);
        return noms;
    }
    // Dereferences the result without a check, so the name must be one of kind 3. It works on the
    // field inside the catalogue, not on a copy: a change made through it is seen by the calls
    // that follow.
    TChampImportExport& Champ(const char* nom) { return *essai->ChampParNom(nom); }

    TListeDonneesImportExportTVL liste;
    // Points to kind 3 inside `liste`. It is still used after two more kinds have been added, so
    // adding a kind must not move those already there. The fixture is built anew for each test, so
    // changes to fields do not carry over to the next one.
    TDonneeImportExport* essai = nullptr;
};

// Checks what the three ways of declaring a field leave behind: the directions, the mandatory
// marks, the width, the handlers, the sub-field list and the starting positions. The other tests
// of this fixture build on this state.
TEST_F(CatalogueEssai, DeclarationsSetDirectionsDefaultsAndStartingPositions) {
    EXPECT_EQ(Champ("A").Donnee, essai);
    EXPECT_TRUE(Champ("A").Disponible[kSensImport] && Champ("A").Disponible[kSensExport]);
    EXPECT_TRUE(Champ("B").Disponible[kSensImport] && !Champ("B").Disponible[kSensExport]);
    EXPECT_EQ(Champ("B").Largeur, 0) << "an import-only field has no width";
    EXPECT_EQ(Champ("B").Traitement[kSensExport], nullptr);
    EXPECT_TRUE(!Champ("C").Disponible[kSensImport] && Champ("C").Disponible[kSensExport]);
    EXPECT_TRUE(Champ("C").EstObligatoire(kSensExport));
    EXPECT_FALSE(Champ("C").EstObligatoire(kSensImport));
    // D and E differ only in the flag given after the ident. True gives a list that exists and is
    // empty, false gives no list, so code that goes into the sub-fields has to test the pointer
    // before the content.
    ASSERT_NE(Champ("D").Champs, nullptr);
    EXPECT_TRUE(Champ("D").Champs->empty());
    EXPECT_EQ(Champ("E").Champs, nullptr);
    for (const char* n : {"A", "B", "C", "D", "E"}) {
        EXPECT_TRUE(Champ(n).Actif[0] && Champ(n).Actif[1]) << n;
        // Before any reset or loaded format, the current positions equal the declared ones. A test
        // may therefore start from the defaults without calling a reset first.
        EXPECT_EQ(Champ(n).Positions, Champ(n).PositionsParDefaut) << n;
        EXPECT_EQ(Champ(n).Position(kSensImport, 1), 0) << n << ": slots past the array are 0";
    }
    EXPECT_EQ(Champ("E").Position(kSensImport, 0), 4);
    EXPECT_EQ(essai->NombrePositions(kSensImport), 1);
    EXPECT_EQ(essai->NombrePositions(kSensExport), 1);
    // labels are the translated keys
    EXPECT_EQ(Champ("A").LibelleStd, TraduireCle("TvlImportExportProfesseur"));
    // The equality above would also hold if a key without a text came back unchanged on both
    // sides. This line rules that out by requiring a text that differs from the key.
    EXPECT_NE(Champ("A").LibelleStd, "TvlImportExportProfesseur");
}

// Gives D one sub-field and then switches B off, and follows what each walk and each query by
// number, name, ident or position returns. The order of these two changes matters, since the lists
// expected in the second half rest on both.
TEST_F(CatalogueEssai, WalksKeepDeclarationOrderAndTheDirectionsFields) {
    TChampImportExport* sousChamp = nullptr;
    {
        // a sub-field is walked just after its owner
        auto s = std::make_unique<TChampImportExport>();
        // The sub-field is built by hand and not through a declaration, so it gets no default
        // position. Ident 40 lies outside the idents 1 to 5 of the declared fields, which lets the
        // search by ident further down find it without doubt.
        s->Ident = 40, s->Nom = "D1", s->Disponible = {true, true};
        // The raw pointer is taken before the move, which leaves `s` empty. The field itself then
        // belongs to D's list and stays at the same address, so the pointer remains good for the
        // comparisons below.
        sousChamp = s.get();
        Champ("D").Champs->push_back(std::move(s));
    }
    EXPECT_EQ(Noms([&](int32_t n) { return essai->NiemeChamp(kSensImport, n); }),
              (std::vector<std::string>{"A", "B", "D", "D1", "E"}));
    EXPECT_EQ(Noms([&](int32_t n) { return essai->NiemeChamp(kSensExport, n); }),
              (std::vector<std::string>{"A", "C", "D", "D1", "E"}));
    std::vector<std::string> sansSousChamps;
    // The last flag decides on sub-fields: with false D1 is left out, although the same direction
    // gave it in the list above. The visitor answers false so that the walk goes on to the end.
    essai->ParcourirChampsSens(kSensImport, true, true, false, [&](TChampImportExport& c) {
        sansSousChamps.push_back(c.Nom);
        return false;
    });
    EXPECT_EQ(sansSousChamps, (std::vector<std::string>{"A", "B", "D", "E"}));

    // Switching B off also empties its import position 2. The counts below follow from this: A 1,
    // D 3 and E 4 are placed, which makes three, D1 is active without a place, and column 2 has no
    // field any more.
    Champ("B").SetActif(kSensImport, false);
    EXPECT_EQ(Noms([&](int32_t n) { return essai->NiemeChamp(kSensImport, n); }).size(), 5u) << "active or not";
    EXPECT_EQ(Noms([&](int32_t n) { return essai->NiemeChampActif(kSensImport, n); }),
              (std::vector<std::string>{"A", "D", "D1", "E"}));
    EXPECT_EQ(essai->NombreChampsActifs(kSensImport), 4);
    // D1 has no position: it is the only active field not placed
    EXPECT_EQ(Noms([&](int32_t n) { return essai->NiemeChampNonPlace(kSensImport, 0, n); }),
              (std::vector<std::string>{"D1"}));
    EXPECT_EQ(essai->NombreChampsPlaces(kSensImport, 0), 3);
    EXPECT_EQ(essai->NombreChampsNonPlaces(kSensImport, 0), 1);
    // This is the highest column in use, not the number of placed fields: three fields are placed,
    // but E still stands in column 4.
    EXPECT_EQ(essai->PositionMaximale(kSensImport, 0), 4);
    EXPECT_EQ(essai->ChampALaPosition(kSensImport, 0, 3), &Champ("D"));
    EXPECT_EQ(essai->ChampALaPosition(kSensImport, 0, 2), nullptr) << "B is switched off";
    EXPECT_EQ(essai->ChampALaPosition(kSensImport, 0, 0), nullptr) << "0 is no column";
    EXPECT_EQ(essai->ChampALaPosition(kSensExport, 0, 2), &Champ("C"));

    // a visitor that answers true stops the walk, and the walk says so
    int32_t vus = 0;
    // The comma first counts the field and then gives the answer that stops the walk or lets it go
    // on. The walk meets A, then B, and stops there, hence the count of 2. B is found although it
    // is switched off for import, because this walk does not look at a direction.
    EXPECT_TRUE(essai->ParcourirChamps([&](TChampImportExport& c) { return ++vus, c.Nom == "B"; }));
    EXPECT_EQ(vus, 2);
    EXPECT_FALSE(essai->ParcourirChamps([](TChampImportExport&) { return false; }));
    std::vector<std::string> places;
    essai->ParcourirChampsPlaces(kSensExport, 0, -1, true, false, true, [&](TChampImportExport& c) {
        places.push_back(c.Nom);
        return false;
    });
    // D1 exists for export too, but has no position, so a walk over the placed fields passes it
    // by. C stands here between A and D because its export column is 2.
    EXPECT_EQ(places, (std::vector<std::string>{"A", "C", "D", "E"}));

    // by name (exact) or ident, whatever the direction, sub-fields included
    EXPECT_EQ(essai->ChampParNom("D1"), sousChamp);
    EXPECT_EQ(essai->ChampParNom("d1"), nullptr);
    EXPECT_EQ(essai->ChampParIdent(3), &Champ("C"));
    EXPECT_EQ(essai->ChampParIdent(40), sousChamp);
    EXPECT_EQ(essai->ChampParIdent(6), nullptr);
    // The import direction now has five fields, A, B, D, D1 and E, so number 6 is past the end.
    // Numbers start at 1, and 0 gives nullptr as well instead of the first field.
    EXPECT_EQ(essai->NiemeChamp(kSensImport, 6), nullptr);
    EXPECT_EQ(essai->NiemeChamp(kSensImport, 0), nullptr);
}

// Follows the position of one field through being switched off, switched on again, placed and
// reset, and checks that one direction does not disturb the other.
TEST_F(CatalogueEssai, SwitchingAFieldOffClearsItsPositionsUntilPlacedAgain) {
    Champ("E").SetActif(kSensExport, false);
    EXPECT_EQ(Champ("E").Position(kSensExport, 0), 0);
    EXPECT_EQ(Champ("E").Position(kSensImport, 0), 4) << "the other direction keeps its place";
    Champ("E").SetActif(kSensExport, true);
    // Switching a field on again does not bring back its former column: E was in 4 and now has
    // none. A caller that wants the place back has to set it, as the next line does with 6.
    EXPECT_TRUE(Champ("E").EstNonPlace(kSensExport, 0));
    Champ("E").SetPosition(kSensExport, 0, 6);
    EXPECT_TRUE(Champ("E").EstPlace(kSensExport, 0));

    // a reset puts back the defaults where the field exists, 0 elsewhere
    Champ("B").SetPosition(kSensExport, 0, 8);
    Champ("B").SetPosition(kSensImport, 0, 9);
    liste.ReinitialiserPositionsDonnees(true);
    EXPECT_EQ(Champ("B").Position(kSensImport, 0), 2);
    EXPECT_EQ(Champ("B").Position(kSensExport, 0), 0);
    EXPECT_EQ(Champ("E").Position(kSensExport, 0), 4);
    // With false the reset takes the places away instead of giving the defaults back, so no field
    // is placed and the highest position is 0.
    essai->ReinitialiserPositionsDonnee(false);
    EXPECT_EQ(essai->PositionMaximale(kSensImport, 0), 0);
}

// The label depends on three things: which text is asked for, whether the field is mandatory in
// the direction asked for, and whether there is a field at all. A is mandatory on import only, so
// the same request gives a star for import and none for export.
TEST_F(CatalogueEssai, LabelsOfAFieldAndOfAnIgnoredColumn) {
    struct Cas {
        const char* champ;
        // `lequel` picks the text: 0 the name, 1 the standard label, 2 the other label. A is
        // declared with two different keys, so its rows for 1 and 2 show which one was taken; C
        // uses the same key twice.
        int32_t lequel, sens;
        std::string attendu;
    } cas[] = {
        {"A", 0, kSensImport, "A"}, // the name never carries the star
        {"A", 1, kSensImport, "* " + TraduireCle("TvlImportExportProfesseur")},
        {"A", 2, kSensImport, "* " + TraduireCle("TvlImportExportPersonnel")},
        {"A", 1, kSensExport, TraduireCle("TvlImportExportProfesseur")},
        {"C", 2, kSensExport, "* " + TraduireCle("TvlImportExportInspecteur")},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TListeDonneesImportExport::LibelleChamp(&Champ(c.champ), c.lequel, c.sens), c.attendu)
            << c.champ << " " << c.lequel << " " << c.sens;
    // A null field stands for a column that is skipped, and it gets a text of its own. The column
    // screens can therefore pass on the result of ChampALaPosition as it comes.
    const std::string ignore = TListeDonneesImportExport::LibelleChamp(nullptr, 1, kSensImport);
    EXPECT_EQ(ignore, TraduireCle("VclImportExportChampIgnore"));
    EXPECT_NE(ignore, "VclImportExportChampIgnore");
}

// Kinds 3 and 9 can be imported, kinds 3 and 7 exported. NiemeDonnee counts from 1 and answers
// nullptr past the end, while IndexDonnee counts from 0: kind 9 is number 2 of the import kinds
// and has index 1.
TEST_F(CatalogueEssai, KindsOfADirection) {
    EXPECT_EQ(liste.NombreDonnees(kSensImport), 2);
    EXPECT_EQ(liste.NombreDonnees(kSensExport), 2);
    EXPECT_EQ(liste.NiemeDonnee(kSensExport, 2)->Nom, "EXPORT");
    EXPECT_EQ(liste.NiemeDonnee(kSensImport, 2)->Nom, "IMPORT");
    EXPECT_EQ(liste.NiemeDonnee(kSensImport, 3), nullptr);
    EXPECT_EQ(liste.DonneeParIdent(7)->Nom, "EXPORT");
    EXPECT_EQ(liste.DonneeParIdent(8), nullptr);
    EXPECT_EQ(liste.IndexDonnee(kSensImport, 9), 1);
    EXPECT_EQ(liste.IndexDonnee(kSensImport, 7), 1) << "a kind not imported gives the last importable one";
    // Here 1 is the true index of kind 7, second after kind 3 among the export kinds. On the line
    // above, the same number is the fallback, because kind 7 does not exist for import.
    EXPECT_EQ(liste.IndexDonnee(kSensExport, 7), 1);
    // Both kinds that could be exported are closed, so there is no last one to fall back on and
    // the index becomes -1. Only the export direction is touched: the drop-down filled below for
    // import still has its two entries.
    liste.DonneeParIdent(3)->SetDisponible(kSensExport, false);
    liste.DonneeParIdent(7)->SetDisponible(kSensExport, false);
    EXPECT_EQ(liste.IndexDonnee(kSensExport, 3), -1) << "no kind left for export";

    QComboBox combo;
    // This entry must be gone after the filling. If the list were only added to, there would be
    // three entries and the kinds would sit one row lower than their index.
    combo.addItem("reste d'avant");
    liste.RemplirListeDonnees(kSensImport, combo);
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(1), win::ToQString(TraduireCle("TvlImportExportGroupeEleve")));
    // Each entry carries the address of its kind as a void pointer, and has to be read back as
    // that very type, because QVariant would give a null pointer for another one. The entry does
    // not own the kind, so it is of use only while the catalogue lives.
    EXPECT_EQ(combo.itemData(0).value<void*>(), liste.DonneeParIdent(3));

    // The kind keeps the addresses of these two local objects, one per direction.
    // DetacherComposants clears both, which has to be done before a component goes away if the
    // catalogue will still be used.
    TComposantEssaiCatalogue i, e;
    essai->SetComposantImport(&i);
    essai->SetComposantExport(&e);
    EXPECT_EQ(essai->Composant(kSensExport), &e);
    liste.DetacherComposants();
    EXPECT_EQ(essai->ComposantImport(), nullptr);
    EXPECT_EQ(essai->ComposantExport(), nullptr);
}

// Reads several saved formats one after the other into the same kind, each building on the
// positions left by the one before unless a reset stands between. LirePositions answers true when
// it had to change something it had read.
TEST_F(CatalogueEssai, PositionsReadFromASavedFormatArePutRight) {
    // import: a column taken twice stays with the first declared field, gaps stay (skipped columns)
    TIniEssaiCatalogue ini;
    // A section is named after the ident of the kind, and a key after the ident of the field and
    // the number of its position slot. Both A (ident 1) and D (ident 4) ask for column 3: A is
    // declared first and keeps it, D ends at 0.
    ini.sections["Groupe3"] = {{"Col1_0", "3"}, {"Col2_0", "7"}, {"Col4_0", "3"}, {"Col5_0", "0"}};
    EXPECT_TRUE(liste.LirePositions(*essai, kSensImport, ini));
    EXPECT_EQ(Champ("A").Position(kSensImport, 0), 3);
    EXPECT_EQ(Champ("D").Position(kSensImport, 0), 0);
    // Nothing stands in columns 1, 2 and 4 to 6, and B stays at 7 all the same. On import the
    // number is a column of the file, so closing the gap would make B read another column.
    EXPECT_EQ(Champ("B").Position(kSensImport, 0), 7);
    EXPECT_EQ(Champ("E").Position(kSensImport, 0), 0);

    // export: 2, 5 and 9 become 1, 2 and 3 in position order
    TIniEssaiCatalogue exp;
    // As read, C has 2, E has 5 and A has 9. On export the numbers only give an order, so they
    // become 1, 2 and 3. D was read as 0 and takes no part in the numbering.
    exp.sections["Groupe3"] = {{"Col1_0", "9"}, {"Col3_0", "2"}, {"Col4_0", "0"}, {"Col5_0", "5"}};
    liste.LirePositions(*essai, kSensExport, exp);
    EXPECT_EQ(Champ("C").Position(kSensExport, 0), 1);
    EXPECT_EQ(Champ("E").Position(kSensExport, 0), 2);
    EXPECT_EQ(Champ("A").Position(kSensExport, 0), 3);

    // what no line can hold is not placed: a hostile format cannot ask for millions of columns
    TIniEssaiCatalogue hostile;
    // These values surround the accepted range: 255 is the last column kept, 256 the first one
    // refused, and a negative number is refused too. A refused position becomes 0, so the field
    // stays active without a place and is not moved to the nearest allowed column.
    hostile.sections["Groupe3"] = {{"Col1_0", "2147483647"}, {"Col2_0", "-4"}, {"Col4_0", "255"}, {"Col5_0", "256"}};
    EXPECT_TRUE(liste.LirePositions(*essai, kSensImport, hostile));
    EXPECT_EQ(Champ("A").Position(kSensImport, 0), 0);
    EXPECT_EQ(Champ("B").Position(kSensImport, 0), 0);
    EXPECT_EQ(Champ("D").Position(kSensImport, 0), 255);
    EXPECT_EQ(Champ("E").Position(kSensImport, 0), 0);

    // a format that places nothing twice reads without correction; missing keys keep the positions
    liste.ReinitialiserPositionsDonnees(true);
    TIniEssaiCatalogue sain;
    sain.sections["Groupe3"] = {{"Col1_0", "6"}};
    EXPECT_FALSE(liste.LirePositions(*essai, kSensImport, sain));
    EXPECT_EQ(Champ("A").Position(kSensImport, 0), 6);
    EXPECT_EQ(Champ("E").Position(kSensImport, 0), 4);

    // a field placed for a direction it does not exist for loses the place
    Champ("C").SetPosition(kSensImport, 0, 8);
    EXPECT_TRUE(liste.NormaliserPositions(*essai, kSensImport, 0));
    EXPECT_EQ(Champ("C").Position(kSensImport, 0), 0);
}

// Shows that a switched-off field is skipped in both directions of the exchange: no key is written
// for it, and a key that is there for it is not applied.
TEST_F(CatalogueEssai, SwitchedOffFieldsAreNeitherReadNorWritten) {
    Champ("E").SetActif(kSensImport, false);
    TIniEssaiCatalogue ecrit;
    liste.EcrirePositions(*essai, kSensImport, ecrit);
    // Comparing the whole section also proves what is not there: no Col5_0 for E, which is off,
    // and no Col3_0 for C, which is not an import field.
    EXPECT_EQ(ecrit.sections["Groupe3"],
              (std::map<std::string, std::string>{{"Col1_0", "1"}, {"Col2_0", "2"}, {"Col4_0", "3"}}));
    TIniEssaiCatalogue lu;
    lu.sections["Groupe3"] = {{"Col5_0", "6"}};
    // The file asks for column 6, but E is still switched off and stays at 0. Were it read, a
    // field that is off would occupy a column and could take it from an active one.
    liste.LirePositions(*essai, kSensImport, lu);
    EXPECT_EQ(Champ("E").Position(kSensImport, 0), 0);
}

// Checks how positions turn into columns. Each column number from 1 to the count asked for gets
// either the field placed there or a filler, so that the columns of the component stay in step
// with those of the file.
TEST_F(CatalogueEssai, ColumnsDeclaredOnTheComponentWithFillers) {
    TComposantEssaiCatalogue composant;
    // A column left over from an earlier preparation. It must have gone when the new ones are
    // declared, or each later column would be one number too high.
    composant.colonnes.push_back({"ancienne", 0, 0, 0, nullptr});
    essai->SetComposantImport(&composant);
    // With D and E taken away, A holds column 1 and B column 4. Columns 2, 3 and 5 are without a
    // field, which gives fillers both between two fields and after the last one.
    Champ("B").SetPosition(kSensImport, 0, 4);
    Champ("D").SetPosition(kSensImport, 0, 0);
    Champ("E").SetPosition(kSensImport, 0, 0);
    // The arguments are the kind, the direction, the number of columns, then the width and the
    // handler for fillers. A and B keep what they were declared with, so 7 appears only on columns
    // without a field.
    liste.PreparerColonnes(*essai, kSensImport, 5, 7, TraitementEssaiBouche);
    EXPECT_EQ(composant.vidages, 1);
    ASSERT_EQ(composant.colonnes.size(), 5u);
    // What each column must look like. A filler is named by its own number, as "2" or "5"; a
    // column with a field takes the standard label. B has width 0 because an import-only field is
    // declared without one.
    struct Cas {
        std::string nom;
        int32_t largeur;
        TTraitementColonne traitement;
    } attendu[] = {
        {TraduireCle("TvlImportExportProfesseur"), 12, TraitementEssaiChamp},
        {"2", 7, TraitementEssaiBouche},
        {"3", 7, TraitementEssaiBouche},
        {TraduireCle("TvlImportExportClasse"), 0, TraitementEssaiChamp},
        {"5", 7, TraitementEssaiBouche},
    };
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(composant.colonnes[i].nom, attendu[i].nom) << i;
        EXPECT_EQ(composant.colonnes[i].largeur, attendu[i].largeur) << i;
        EXPECT_EQ(composant.colonnes[i].traitement, attendu[i].traitement) << i;
        EXPECT_EQ(composant.colonnes[i].type, kTypeValeurChaineImportExport) << i;
        EXPECT_EQ(composant.colonnes[i].donnee, 0) << i;
    }
    // a negative count takes the highest position; a count beyond any line is bounded
    liste.PreparerColonnes(*essai, kSensImport, -1, 7, TraitementEssaiBouche);
    // Asked for -1, the method looks up the highest import position, which is 4 for B. The fifth
    // column of the first call is gone, and columns 2 and 3 are still filled.
    EXPECT_EQ(composant.colonnes.size(), 4u);
    // Without the bound this would declare a hundred million fillers. The same limit applies to a
    // count given by the caller as to one taken from the positions.
    liste.PreparerColonnes(*essai, kSensImport, 100000000, 7, TraitementEssaiBouche);
    EXPECT_EQ(composant.colonnes.size(), static_cast<size_t>(kPositionMaximaleImportExport));
    // the export side normalises first: no gaps
    TComposantEssaiCatalogue exp;
    essai->SetComposantExport(&exp);
    // Export starts from C 2, D 3, E 4 and A 7. The gaps are closed first, giving C 1, D 2, E 3
    // and A 4, and only then is the highest position taken for the count of -1. In the other order
    // there would be seven columns, three of them empty.
    Champ("A").SetPosition(kSensExport, 0, 7);
    liste.PreparerColonnes(*essai, kSensExport, -1, 0, nullptr);
    ASSERT_EQ(exp.colonnes.size(), 4u);
    EXPECT_EQ(exp.colonnes[3].nom, TraduireCle("TvlImportExportProfesseur"));
    // no component attached: nothing happens
    liste.PreparerColonnes(*liste.DonneeParIdent(9), kSensImport, 3, 7, TraitementEssaiBouche);
}

// What the file component's run handed to each column handler: (placed field or filler, column, text).
std::vector<std::tuple<bool, int32_t, std::string>> gAppelsEssaiComposant;
// This handler and the next add to the same list, so the list also shows the order of the calls
// from one column to another. The leading true or false tells which of the two was called.
void TraitementEssaiLuChamp(TVyxFichierImportExport&, int32_t colonne, int32_t&, int32_t, int32_t, bool&,
                            std::string& texte, bool&) {
    gAppelsEssaiComposant.emplace_back(true, colonne, texte);
}
void TraitementEssaiLuBouche(TVyxFichierImportExport&, int32_t colonne, int32_t&, int32_t, int32_t, bool&,
                             std::string& texte, bool&) {
    gAppelsEssaiComposant.emplace_back(false, colonne, texte);
}

// Goes the whole way from positions to values read: the catalogue declares the columns on a real
// import component, the component reads a line, and each text must arrive at the handler of its
// column.
TEST_F(CatalogueEssai, ColumnsPreparedOnTheFileComponentsAndRead) {
    // The handlers are exchanged before the columns are prepared, because that is when a column is
    // given its field's handler.
    Champ("A").Traitement[kSensImport] = TraitementEssaiLuChamp;
    Champ("B").Traitement[kSensImport] = TraitementEssaiLuChamp;
    Champ("B").SetPosition(kSensImport, 0, 4);
    Champ("D").SetPosition(kSensImport, 0, 0);
    Champ("E").SetPosition(kSensImport, 0, 0);
    TVyxFichierImport import;
    import.AjouterColonne("ancienne", kTypeValeurChaineImportExport, 0, 0, nullptr);
    essai->SetComposantImport(&import);
    liste.PreparerColonnes(*essai, kSensImport, 5, 7, TraitementEssaiLuBouche);
    ASSERT_EQ(import.NombreColonnes(), 5);
    const std::vector<std::string> noms{TraduireCle("TvlImportExportProfesseur"), "2", "3",
                                        TraduireCle("TvlImportExportClasse"), "5"};
    for (int32_t n = 1; n <= 5; ++n) {
        // The component numbers its columns from 1, like the positions of the catalogue. Five
        // columns with the numbers 1 to 5 also show that the one added before the preparation is
        // gone.
        EXPECT_EQ(import.Colonne(n).Numero, n);
        EXPECT_EQ(import.Colonne(n).Nom, noms[size_t(n - 1)]) << n;
    }
    EXPECT_EQ(import.Colonne(1).Largeur, 12);
    EXPECT_EQ(import.Colonne(2).Largeur, 7);

    // a run hands each field of the line to its column's handler, fillers included
    QTemporaryDir dossier;
    const std::string chemin = dossier.filePath("eleves.txt").toStdString();
    // Five fields for five columns, so the last filler receives a text too. Binary mode keeps the
    // line end as the two bytes written here on every platform.
    std::ofstream(chemin, std::ios::binary) << "a;x;y;b;z\r\n";
    import.SetNomFichier(chemin);
    import.SetSeparateur(";");
    import.SetAvecEntete(false);
    import.Visualisation = false;
    // The list is a global and would otherwise keep what an earlier run of this test in the same
    // process had added.
    gAppelsEssaiComposant.clear();
    import.Importer(0);
    EXPECT_EQ(import.Erreur, ieTermine);
    // Columns 1 and 4 hold A and B and go to the field handler; 2, 3 and 5 go to the filler. The
    // fillers are called as well, which keeps "b" in column 4 instead of letting it slide into
    // column 2.
    EXPECT_EQ(gAppelsEssaiComposant, (std::vector<std::tuple<bool, int32_t, std::string>>{
                                         {true, 1, "a"}, {false, 2, "x"}, {false, 3, "y"}, {true, 4, "b"}, {false, 5, "z"}}));

    // the export component gets its columns the same way, without gaps
    TVyxFichierExport export_;
    // The trailing underscore is there because `export` is a reserved word in C++. As with the
    // recording component, A moves from position 7 to column 4, and it brings its width 12 along.
    essai->SetComposantExport(&export_);
    Champ("A").SetPosition(kSensExport, 0, 7);
    liste.PreparerColonnes(*essai, kSensExport, -1, 0, nullptr);
    ASSERT_EQ(export_.NombreColonnes(), 4);
    EXPECT_EQ(export_.Colonne(4).Nom, TraduireCle("TvlImportExportProfesseur"));
    EXPECT_EQ(export_.Colonne(4).Largeur, 12);
    // The two components are local and end with this test, while the catalogue belongs to the
    // fixture and lives a little longer. Detaching them here keeps the kind from holding addresses
    // of objects that are gone.
    liste.DetacherComposants();
}

// The general settings exist once for the whole catalogue, next to the positions of each kind. The
// test sees them before any reset, after one, as written to a format, and as read from several.
TEST_F(CatalogueEssai, GeneralSettingsOfAFormat) {
    EXPECT_FALSE(liste.AvecEntete);
    EXPECT_EQ(liste.Type, 0);
    EXPECT_EQ(liste.Separateur, 0);
    EXPECT_EQ(liste.SeparateurGroupe, 0) << "all 0 until a reset or a format";
    // The values set here are also those that LireFormat falls back on for a key that is absent or
    // cannot be used, as the table below shows.
    liste.Reinitialiser();
    EXPECT_TRUE(liste.AvecEntete);
    EXPECT_EQ(liste.Type, 2);
    EXPECT_EQ(liste.Separateur, '\t');
    EXPECT_EQ(liste.ModeImport, 0);
    EXPECT_EQ(liste.SeparateurGroupe, ' ');

    // Each value differs from what the reset has just set, except Type, which stays at 2. A
    // setting that was not written would thus show as a missing key or a wrong value.
    liste.Separateur = ';';
    liste.SeparateurGroupe = ',';
    liste.ModeImport = 2;
    liste.AvecEntete = false;
    TIniEssaiCatalogue ecrit;
    liste.EcrireFormat(kSensImport, ecrit);
    // The column separator is saved as the number of its character, 59 for the semicolon, whereas
    // the group separator is saved as the character itself. The two are read back in the same two
    // ways and cannot be exchanged.
    EXPECT_EQ(ecrit.sections["General"],
              (std::map<std::string, std::string>{{"AvecEntete", "0"}, {"Type", "2"}, {"Separateur", "59"},
                                                  {"ModeImport", "2"}, {"SeparateurGroupe", ","}}));
    EXPECT_EQ(ecrit.sections.count("Groupe3"), 1u);
    EXPECT_EQ(ecrit.sections.count("Groupe7"), 0u) << "only the kinds of the direction";
    TIniEssaiCatalogue export_;
    liste.EcrireFormat(kSensExport, export_);
    // The section of kind 7 holds the single field F, ident 1 in column 1. Together with the count
    // of 0 above, it shows that the kinds written depend on the direction.
    EXPECT_EQ(export_.sections["Groupe7"], (std::map<std::string, std::string>{{"Col1_0", "1"}}));

    // reading starts from the defaults; integers keep their low byte; a group separator is one character
    struct Cas {
        // The keys of the General section alone. The low byte is what is left after taking away
        // multiples of 256: 315 is 256 + 59 and gives the semicolon, 258 is 256 + 2 and gives type
        // 2. "ab" and the empty text are not one character, so the group separator falls back to
        // the space.
        std::map<std::string, std::string> general;
        bool entete;
        uint8_t type;
        char separateur, groupe;
    } cas[] = {
        {{}, true, 2, '\t', ' '},
        {{{"AvecEntete", "0"}, {"Type", "1"}, {"Separateur", "44"}, {"SeparateurGroupe", "/"}}, false, 1, ',', '/'},
        {{{"Type", "258"}, {"Separateur", "315"}, {"SeparateurGroupe", "ab"}}, true, 2, ';', ' '},
        {{{"SeparateurGroupe", ""}}, true, 2, '\t', ' '},
    };
    for (const Cas& c : cas) {
        TIniEssaiCatalogue lu;
        lu.sections["General"] = c.general;
        // A value that no row expects. If the reading did not start from the defaults, the rows
        // without a Separateur key would keep this 'x' instead of getting the tab.
        liste.Separateur = 'x';
        liste.LireFormat(kSensImport, lu);
        EXPECT_EQ(liste.AvecEntete, c.entete);
        EXPECT_EQ(liste.Type, c.type);
        EXPECT_EQ(liste.Separateur, c.separateur);
        EXPECT_EQ(liste.SeparateurGroupe, c.groupe);
    }
}

// ---- saved format files

std::string LireFichierEssaiCatalogue(const std::string& chemin) {
    // Binary mode returns the bytes as they are, so the line ends of a saved format can be
    // compared exactly. A file that cannot be opened gives an empty text, not an error.
    std::ifstream f(chemin, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// Saves a format over an existing file, checks its exact bytes, spoils the settings in memory and
// loads them back. Spoiling them matters: without it the values would match even if the loading
// did nothing.
TEST_F(CatalogueEssai, SavedFormatFileRoundTrip) {
    QTemporaryDir dossier;
    const std::string chemin = dossier.filePath("Defaut.FIM").toStdString();
    // A former file has to be there, so that the save must replace something and the file numbers
    // before and after can be compared.
    std::ofstream(chemin, std::ios::binary) << "ancien";
    struct stat avant {};
    ASSERT_EQ(stat(chemin.c_str(), &avant), 0);
    liste.Reinitialiser();
    liste.Separateur = ';';
    Champ("E").SetPosition(kSensImport, 0, 9);
    std::string raison;
    ASSERT_TRUE(liste.SauverFormat(kSensImport, chemin, &raison)) << raison;
    // written beside and renamed over: another file now, and nothing left beside it
    struct stat apres {};
    ASSERT_EQ(stat(chemin.c_str(), &apres), 0);
    // Writing into the existing file would keep its inode. A different one shows that a new file
    // took the name, so a save that breaks off midway does not leave a half-written format under
    // it.
    EXPECT_NE(avant.st_ino, apres.st_ino);
    // Hidden files are listed as well, since a temporary file left beside the format could bear a
    // name starting with a dot.
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Defaut.FIM"});
    // The text fixes the order of sections and keys, the CR LF line ends and the empty line after
    // each section. Kind 9 is importable but has no field, so no Groupe9 section appears; kind 7
    // is absent because it is export only.
    EXPECT_EQ(LireFichierEssaiCatalogue(chemin),
              "[General]\r\nAvecEntete=1\r\nType=2\r\nSeparateur=59\r\nModeImport=0\r\nSeparateurGroupe= \r\n\r\n"
              "[Groupe3]\r\nCol1_0=1\r\nCol2_0=2\r\nCol4_0=3\r\nCol5_0=9\r\n\r\n");
    liste.Separateur = 0;
    Champ("E").SetPosition(kSensImport, 0, 1);
    // Set to true beforehand, so that the false expected afterwards can only come from the call.
    bool corrige = true;
    ASSERT_TRUE(liste.ChargerFormat(kSensImport, chemin, &corrige));
    EXPECT_FALSE(corrige);
    EXPECT_EQ(liste.Separateur, ';');
    EXPECT_EQ(liste.SeparateurGroupe, ' ');
    EXPECT_EQ(Champ("E").Position(kSensImport, 0), 9);
    EXPECT_EQ(Champ("A").Position(kSensImport, 0), 1);

    // the other general settings come back as saved
    liste.AvecEntete = false;
    liste.ModeImport = 2;
    liste.SeparateurGroupe = ',';
    ASSERT_TRUE(liste.SauverFormat(kSensImport, chemin));
    liste.Reinitialiser();
    // The list starts with one default entry, which must be gone afterwards: loading empties the
    // list it is given and does not add to it. The pointer for the corrected flag is null here, so
    // a caller may ask for only one of the two results.
    std::vector<TCorrectionFormat> corrections{{}};
    ASSERT_TRUE(liste.ChargerFormat(kSensImport, chemin, nullptr, &corrections));
    EXPECT_TRUE(corrections.empty());
    EXPECT_FALSE(liste.AvecEntete);
    EXPECT_EQ(liste.ModeImport, 2);
    EXPECT_EQ(liste.SeparateurGroupe, ',');
}

// Loads files that the program did not write itself. The rows expect other spellings to be
// accepted, positions that cannot be held to be set to 0 and reported, and texts that are not
// numbers to be passed over in silence.
TEST_F(CatalogueEssai, SavedFormatFilesFromElsewhere) {
    QTemporaryDir dossier;
    struct Cas {
        // In the second text A and D both want column 3 and A, declared first, gets it, while E's
        // number is too big for a column. In the fourth, "3x" is refused as a whole and not read
        // as 3; D has 3 there only because that is its declared place.
        const char* texte;
        bool corrige;
        int32_t a, d, e;
    } cas[] = {
        // another hand's spelling: case, blanks, LF ends, comments, unknown keys
        {"; fait a la main\n[general]\nseparateur = 44\n[GROUPE3]\ncol1_0=4\nCOL5_0 = 5\nAutre=1\n", false, 4, 3, 5},
        // the same column twice and columns no line holds
        {"[Groupe3]\nCol1_0=3\nCol4_0=3\nCol5_0=99999999999\nCol2_0=7\n", true, 3, 0, 0},
        {"[Groupe3]\nCol1_0=-1\nCol5_0=256\n", true, 0, 3, 0},
        // what is not a number keeps the declared place
        {"[Groupe3]\nCol1_0=deux\nCol4_0=3x\n", false, 1, 3, 4},
        {"", false, 1, 3, 4},
    };
    for (const Cas& c : cas) {
        const std::string chemin = dossier.filePath("Autre.FIM").toStdString();
        // The same path is used for each row, and opening it for writing empties it first, so
        // nothing of the row before remains in the file.
        std::ofstream(chemin, std::ios::binary) << c.texte;
        // Starts as the opposite of the expected answer, so a load that left the flag alone would
        // fail in every row.
        bool corrige = !c.corrige;
        EXPECT_TRUE(liste.ChargerFormat(kSensImport, chemin, &corrige));
        EXPECT_EQ(corrige, c.corrige) << c.texte;
        EXPECT_EQ(Champ("A").Position(kSensImport, 0), c.a) << c.texte;
        EXPECT_EQ(Champ("D").Position(kSensImport, 0), c.d) << c.texte;
        EXPECT_EQ(Champ("E").Position(kSensImport, 0), c.e) << c.texte;
    }
    EXPECT_EQ(liste.Separateur, '\t') << "each load starts from the defaults";

    // a missing file reads as empty; a path that cannot be read is said
    Champ("A").SetPosition(kSensImport, 0, 8);
    liste.Separateur = ',';
    std::vector<TCorrectionFormat> corrections{{}};
    EXPECT_TRUE(liste.ChargerFormat(kSensImport, dossier.filePath("Absent.FIM").toStdString(), nullptr, &corrections));
    EXPECT_EQ(Champ("A").Position(kSensImport, 0), 1);
    EXPECT_EQ(liste.Separateur, '\t');
    EXPECT_TRUE(corrections.empty());
    // The path is that of the folder itself. It exists but cannot be read as a file, which is an
    // error, unlike a format that is not there yet.
    EXPECT_FALSE(liste.ChargerFormat(kSensImport, dossier.path().toStdString()));
}

// Looks at the list of corrections that loading gives back, and at the message made from it. Each
// entry names the kind, the field, the position that was asked for and whether the reason was a
// column already taken.
TEST_F(CatalogueEssai, HostilePositionsOfASavedFormatAreListedAndSaid) {
    QTemporaryDir dossier;
    const std::string chemin = dossier.filePath("Hostile.FIM").toStdString();
    std::ofstream(chemin, std::ios::binary)
        << "[general]\nType=258\nSeparateur=300\nSeparateurGroupe=ab\n"
           "[Groupe3]\nCol1_0=3\nCol2_0=3\nCol4_0=2147483647\nCol5_0=99999999999999999999999\n";
    std::vector<TCorrectionFormat> corrections;
    bool corrige = false;
    ASSERT_TRUE(liste.ChargerFormat(kSensImport, chemin, &corrige, &corrections));
    EXPECT_TRUE(corrige);
    EXPECT_EQ(liste.Type, 2);          // 258 kept to its low byte
    EXPECT_EQ(liste.Separateur, 44);   // 300 likewise
    EXPECT_EQ(liste.SeparateurGroupe, ' ');
    EXPECT_TRUE(liste.AvecEntete);
    EXPECT_EQ(Champ("A").Position(kSensImport, 0), 3);
    // B asks for the column A already has, and D and E ask for columns far beyond any line. The
    // three end at 0 for two different reasons, which the entries below tell apart.
    for (const char* nom : {"B", "D", "E"}) EXPECT_EQ(Champ(nom).Position(kSensImport, 0), 0) << nom;
    // The entries are expected in the order in which the fields are declared. The number written
    // for E has 23 digits and is reported as 2147483647, the largest int32_t, so it is held at
    // that limit and does not wrap round to a small column.
    struct Attendu {
        int32_t champ, position;
        bool double_;
    } attendus[] = {{2, 3, true}, {4, 2147483647, false}, {5, 2147483647, false}};
    // Three entries only: the values of the General section that were reduced or replaced above
    // are not listed, since the list is about positions. The assertion also protects the loop,
    // which reads the expected rows by the same index.
    ASSERT_EQ(corrections.size(), std::size(attendus));
    for (size_t i = 0; i < corrections.size(); ++i) {
        EXPECT_EQ(corrections[i].Donnee, 3) << i;
        // This is the name given to the kind when it was added, not the translated label, whose
        // key was TvlImportExportMatiere.
        EXPECT_EQ(corrections[i].Libelle, "ESSAI") << i;
        EXPECT_EQ(corrections[i].Champ, attendus[i].champ) << i;
        EXPECT_EQ(corrections[i].Position, attendus[i].position) << i;
        EXPECT_EQ(corrections[i].Double, attendus[i].double_) << i;
    }
    const std::string message = TexteCorrectionsFormat(chemin, corrections);
    EXPECT_NE(message.find(chemin), std::string::npos) << message;
    EXPECT_NE(message.find("ESSAI, champ 2"), std::string::npos) << message;
    EXPECT_NE(message.find("ESSAI, champ 5"), std::string::npos) << message;
    // Without corrections there is no message, so a caller can use the empty text as the sign that
    // nothing needs to be shown.
    EXPECT_TRUE(TexteCorrectionsFormat(chemin, {}).empty());

    // a negative position is put aside and listed; what is not a number keeps the declared place
    std::ofstream(chemin, std::ios::binary | std::ios::trunc) << "[Groupe3]\nCol1_0=-4\nCol4_0=abc\n";
    // The same list is handed over again while it still holds three entries. The single one
    // expected afterwards shows that they were cleared.
    ASSERT_TRUE(liste.ChargerFormat(kSensImport, chemin, &corrige, &corrections));
    EXPECT_EQ(Champ("A").Position(kSensImport, 0), 0);
    EXPECT_EQ(Champ("D").Position(kSensImport, 0), 3);
    ASSERT_EQ(corrections.size(), 1u);
    EXPECT_EQ(corrections[0].Champ, 1);
    // The position is reported as it was read, -4, although the field itself now stands at 0. The
    // text "abc" leads to no entry, as D simply keeps its declared place.
    EXPECT_EQ(corrections[0].Position, -4);
    EXPECT_FALSE(corrections[0].Double);
}

// Tries two saves that cannot succeed and checks three things: the reason is given, nothing new
// remains on the disk, and an earlier format in the same folder keeps its bytes.
TEST_F(CatalogueEssai, AFailedSaveIsSaidAndLeavesTheFormerFile) {
    QTemporaryDir dossier;
    const std::string chemin = dossier.filePath("Garde.FIM").toStdString();
    ASSERT_TRUE(liste.SauverFormat(kSensImport, chemin));
    const std::string avant = LireFichierEssaiCatalogue(chemin);
    // a folder in the way of the rename: nothing replaces it, nothing is left beside
    ASSERT_TRUE(QDir(dossier.path()).mkdir("Dossier.FIM"));
    // The file inside makes it visible if the save had removed or emptied the folder to get its
    // name.
    std::ofstream(dossier.filePath("Dossier.FIM/garde.txt").toStdString(), std::ios::binary) << "garde";
    // The first target lies in a folder that does not exist, so no file can be made there. The
    // second is itself a folder, which a file cannot replace. The save thus fails at two different
    // stages, and both must give a reason.
    for (const std::string& cible : {dossier.filePath("absent/Nouveau.FIM").toStdString(),
                                     dossier.filePath("Dossier.FIM").toStdString()}) {
        SCOPED_TRACE(cible);
        std::string raison;
        EXPECT_FALSE(liste.SauverFormat(kSensImport, cible, &raison));
        EXPECT_FALSE(raison.empty());
        const std::string message = TexteEchecSauvegardeFormat(cible, raison);
        EXPECT_NE(message.find(cible), std::string::npos) << message;
        EXPECT_NE(message.find(raison), std::string::npos) << message;
    }
    // The listing takes in folders and hidden entries. It shows that no temporary file is left and
    // also that the folder "absent" was not created on the way.
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{"Dossier.FIM", "Garde.FIM"}));
    EXPECT_EQ(LireFichierEssaiCatalogue(dossier.filePath("Dossier.FIM/garde.txt").toStdString()), "garde");
    EXPECT_EQ(LireFichierEssaiCatalogue(chemin), avant);
}

// ---- the program's catalogue

struct TGenreAttenduCatalogue {
    int32_t ident;
    const char* nom;
    const char* cle;
    bool import, export_;
};

// The order of the rows is the order of the kinds in the lists of the assistants and is not that
// of the idents: 10 comes right after 4, and 17 before 16. A kind moved in the declaration changes
// its index even if its ident stays.
TEST(CatalogueProgramme, KindsInDeclarationOrder) {
    const TGenreAttenduCatalogue attendus[] = {
        {0, "MATIERE", "TvlImportExportMatiere", true, true},
        {1, "PROFESSEUR", "TvlImportExportProfesseur", true, true},
        {2, "CLASSE", "TvlImportExportClasse", true, true},
        {3, "GROUPECLASSE", "TvlImportExportGroupeClasse", true, true},
        {4, "ELEVE", "TvlImportExportEleve", true, true},
        {10, "GROUPEELEVE", "TvlImportExportGroupeEleve", true, false},
        {5, "Services", "TvlImportExportServices", true, true},
        {6, "NOTES", "TvlImportExportNotes", false, true},
        {7, "ORIENTATIONs", "TvlImportExportOrientations", false, true},
        {8, "SEQUENCE", "TvlImportExportSequence", false, true},
        {9, "RESPONSABLES", "TvlImportExportResponsables", false, true},
        {11, "MAITRESDESTAGE", "TvlImportExportMaitresDeStage", true, true},
        {12, "ENTREPRISE", "TvlImportExportEntreprises", true, true},
        {13, "PERSONNEL", "TvlImportExportPersonnel", true, true},
        {14, "INSPECTEUR", "TvlImportExportInspecteur", true, true},
        {15, "ABSENCES", "TvlImportExportAbsence", false, true},
        {17, "RETARDS", "TvlImportExportRetard", false, true},
        {16, "ABSENCES REPAS", "TvlImportExportAbsenceRepas", false, true},
        {18, "DISPENSE", "TvlImportExportDispense", false, true},
        {19, "CahierDeTextes", "TvlImportExportCahierDeTextes", false, true},
        {20, "Infirmerie", "TvlImportExportInfirmeries", false, true},
    };
    TListeDonneesImportExportTVL liste;
    DeclarerDonnees(liste);
    // An ASSERT and not an EXPECT, because the loop below uses one index for both lists and would
    // read past the shorter one.
    ASSERT_EQ(liste.Donnees.size(), std::size(attendus));
    for (size_t i = 0; i < std::size(attendus); ++i) {
        const TDonneeImportExport& d = *liste.Donnees[i];
        const TGenreAttenduCatalogue& a = attendus[i];
        EXPECT_EQ(d.Ident, a.ident) << i;
        EXPECT_EQ(d.Nom, a.nom) << i;
        EXPECT_EQ(d.CleLibelle, a.cle) << i;
        EXPECT_EQ(d.Libelle, TraduireCle(a.cle)) << i;
        EXPECT_NE(d.Libelle, a.cle) << a.cle << " has a French text";
        EXPECT_EQ(d.Disponible[kSensImport], a.import) << a.nom;
        EXPECT_EQ(d.Disponible[kSensExport], a.export_) << a.nom;
        EXPECT_EQ(d.ComposantImport(), nullptr);
    }
    // the import assistant opens on the last importable kind for a kind it cannot import
    EXPECT_EQ(liste.IndexDonnee(kSensImport, 6), 10);
    EXPECT_EQ(liste.NiemeDonnee(kSensImport, 11)->Nom, "INSPECTEUR");
    // The index follows the declaration: five importable kinds, 0 to 4, come before kind 10, which
    // gives it index 5.
    EXPECT_EQ(liste.IndexDonnee(kSensImport, 10), 5);
    EXPECT_EQ(liste.NombreDonnees(kSensExport), 20) << "every kind but the pupils' groups";
}

// The catalogue is a single global object, made by one call and freed by another. After the second
// call the access function answers nullptr again, so code that runs at the end of the program has
// to expect that.
TEST(CatalogueProgramme, MadeAtTheFoldersStartAndFreedAtItsEnd) {
    // the test executable stops below the imports folder: its start is called here
    const bool dejaFait = ListeDonneesImportExport() != nullptr;
    InitialiserListeDonneesImportExport();
    ASSERT_NE(ListeDonneesImportExport(), nullptr);
    // Holds in both cases: when the catalogue was already there, a second start must not declare
    // the kinds once more and end with 42.
    EXPECT_EQ(ListeDonneesImportExport()->Donnees.size(), 21u);
    FinaliserListeDonneesImportExport();
    EXPECT_EQ(ListeDonneesImportExport(), nullptr);
    if (dejaFait) InitialiserListeDonneesImportExport();
}


// ---- the fields of each kind

// One field as the catalogue must declare it: directions and mandatory directions as "I", "E", "IE"
// or "".
struct TChampAttenduCatalogue {
    int32_t ident;
    const char* nom;
    // The key of the standard label, which names the column in a file and in its header. The next
    // member is the key of the other label, which may say whose field it is; several rows use the
    // same key for both.
    const char* cleStd;
    const char* cle;
    const char* sens;
    const char* obligatoire;
    // The width declared for the field. Rows for import only have 0, because that form of
    // declaration takes no width.
    int32_t largeur;
};

// Finds one direction letter in the short text of a row: 'E' is in "IE" and in "E", and neither
// letter is in the empty text. Two letters in one text keep the long tables narrower than four
// flags would.
bool CatalogueContientSens(const char* s, char d) { return std::string(s).find(d) != std::string::npos; }

// The kind's own fields are exactly the rows, in their order, every one a string column with its
// translated labels; the default positions run 1, 2, 3... per direction in row order. The first
// `avecSousChamps` fields hold a sub-field list, which stays empty.
void VerifierChampsGenreCatalogue(const TListeDonneesImportExportTVL& liste, int32_t ident, std::span<const TChampAttenduCatalogue> rangs,
                                  size_t avecSousChamps = 0) {
    // The two ASSERT lines that follow leave only this function, not the test that called it, so a
    // test that checks several kinds goes on to the next one after a failure.
    const TDonneeImportExport* d = liste.DonneeParIdent(ident);
    ASSERT_NE(d, nullptr) << ident;
    ASSERT_EQ(d->Champs->size(), rangs.size()) << d->Nom;
    // Count the fields met so far in each direction. They are separate because a field that exists
    // one way only must not use up a column of the other.
    int32_t positionImport = 0, positionExport = 0;
    for (size_t i = 0; i < rangs.size(); ++i) {
        const TChampImportExport& c = *(*d->Champs)[i];
        const TChampAttenduCatalogue& a = rangs[i];
        SCOPED_TRACE(d->Nom + " " + a.nom);
        EXPECT_EQ(c.Ident, a.ident);
        EXPECT_EQ(c.Nom, a.nom);
        EXPECT_EQ(c.CleLibelleStd, a.cleStd);
        EXPECT_EQ(c.CleLibelle, a.cle);
        EXPECT_EQ(c.LibelleStd, TraduireCle(a.cleStd));
        EXPECT_EQ(c.Libelle, TraduireCle(a.cle));
        EXPECT_NE(c.LibelleStd, a.cleStd) << "a French text for " << a.cleStd;
        EXPECT_NE(c.Libelle, a.cle) << "a French text for " << a.cle;
        EXPECT_EQ(c.Disponible[kSensImport], CatalogueContientSens(a.sens, 'I'));
        EXPECT_EQ(c.Disponible[kSensExport], CatalogueContientSens(a.sens, 'E'));
        EXPECT_EQ(c.Obligatoire[kSensImport], CatalogueContientSens(a.obligatoire, 'I'));
        EXPECT_EQ(c.Obligatoire[kSensExport], CatalogueContientSens(a.obligatoire, 'E'));
        EXPECT_EQ(c.Largeur, a.largeur);
        EXPECT_EQ(c.TypeValeur, kTypeValeurChaineImportExport);
        // The fields with a sub-field list must be the first ones of the kind. With the default of
        // 0 the condition is false for every row, so no field may have a list.
        EXPECT_EQ(c.AvecSousChamps, i < avecSousChamps);
        if (i < avecSousChamps) {
            ASSERT_NE(c.Champs, nullptr);
            EXPECT_TRUE(c.Champs->empty());
        } else {
            EXPECT_EQ(c.Champs, nullptr);
        }
        EXPECT_EQ(c.Donnee, d);
        // The counter moves on only when the field exists in that direction. For INSPECTEUR the
        // fifth row is export only: it takes export column 5 and import 0, and the next row,
        // ColInspecteurEmail, has import column 5 and export column 6. The other two slots stay at
        // 0.
        const std::array<int32_t, 3> importAttendu{c.Disponible[kSensImport] ? ++positionImport : 0, 0, 0};
        const std::array<int32_t, 3> exportAttendu{c.Disponible[kSensExport] ? ++positionExport : 0, 0, 0};
        EXPECT_EQ(c.PositionsParDefaut[kSensImport], importAttendu);
        EXPECT_EQ(c.PositionsParDefaut[kSensExport], exportAttendu);
        EXPECT_EQ(c.Positions, c.PositionsParDefaut);
    }
    // A kind without any field for a direction has no position slot there. GROUPEELEVE, for
    // instance, has one for import and none for export.
    EXPECT_EQ(d->NombrePositions(kSensImport), positionImport > 0 ? 1 : 0);
    EXPECT_EQ(d->NombrePositions(kSensExport), positionExport > 0 ? 1 : 0);
}

// ELEVE, in declaration order
const TChampAttenduCatalogue kAttendusEleve[] = {
    {2, "ColEleveNom", "TvlImportExportEleveNom", "TvlImportExportEleveNom", "IE", "I", 26},
    {3, "ColElevePrenom", "TvlImportExportPrenomsStd", "TvlImportExportElevePrenom", "IE", "I", 26},
    {4, "ColEleveNaissance", "TvlImportExportNaissanceStd", "TvlImportExportNaisEleve", "IE", "I", 11},
    {5, "ColEleveClasse", "TvlImportExportClasseEleve", "TvlImportExportClasseEleve", "IE", "", 31},
    {6, "ColEleveGroupes", "TvlImportExportGroupesEleve", "TvlImportExportGroupesEleve", "IE", "", 255},
    {7, "ColEleveSexe", "TvlImportExportSexeEleve", "TvlImportExportSexeEleve", "IE", "", 1},
    {8, "ColEleveLieu", "TvlImportExportLieuEleveStd", "TvlImportExportLieuEleve", "IE", "", 31},
    {9, "ColEleveNation", "TvlImportExportNationaliteEleveStd", "TvlImportExportNationaliteEleve", "IE", "", 31},
    {10, "ColEleveMajeur", "TvlImportExportMajeurEleve", "TvlImportExportMajeurEleve", "IE", "", 1},
    {11, "ColEleveNoNation", "TvlImportExportNNEleveStd", "TvlImportExportNNEleve", "IE", "", 14},
    {12, "ColEleveDateEntree", "TvlImportExportEntreeEleveStd", "TvlImportExportEntreeEleve", "IE", "", 11},
    {13, "ColEleveDateSortie", "TvlImportExportSortieEleveStd", "TvlImportExportSortieEleve", "IE", "", 11},
    {14, "ColEleveDernEtb", "TvlImportExportDernierEtabEleveStd", "TvlImportExportDernierEtabEleve", "IE", "", 31},
    {16, "ColEleveFormation", "TvlImportExportFormationEleve", "TvlImportExportFormationEleve", "IE", "", 41},
    {17, "ColEleveRedoubl", "TvlImportExportRedoubleEleveStd", "TvlImportExportRedoubleEleve", "IE", "", 1},
    {18, "ColEleveOption1", "TvlImportExportOption1EleveStd", "TvlImportExportOption1Eleve", "IE", "", 31},
    {19, "ColEleveOption2", "TvlImportExportOption2EleveStd", "TvlImportExportOption2Eleve", "IE", "", 31},
    {20, "ColEleveOption3", "TvlImportExportOption3EleveStd", "TvlImportExportOption3Eleve", "IE", "", 31},
    {21, "ColEleveOption4", "TvlImportExportOption4EleveStd", "TvlImportExportOption4Eleve", "IE", "", 31},
    {22, "ColEleveOption5", "TvlImportExportOption5EleveStd", "TvlImportExportOption5Eleve", "IE", "", 31},
    {23, "ColEleveOption6", "TvlImportExportOption6EleveStd", "TvlImportExportOption6Eleve", "IE", "", 31},
    {24, "ColEleveQualite", "TvlImportExportQualiteEleveStd", "TvlImportExportQualiteEleve", "IE", "", 36},
    {25, "ColEleveStatut", "TvlImportExportStatutEleve", "TvlImportExportStatutEleve", "IE", "", 36},
    {26, "ColEleveDernForma", "TvlImportExportDerForEleveStd", "TvlImportExportDerForEleve", "IE", "", 41},
    {27, "ColEleveDernClasse", "TvlImportExportDerClasseEleveStd", "TvlImportExportDerClasseEleve", "IE", "", 31},
    {28, "ColEleveResp1Civil", "TvlImportExportCivResp1Std", "TvlImportExportCivResp1Eleve", "IE", "", 21},
    {29, "ColEleveResp1Nom", "TvlImportExportNomResp1Std", "TvlImportExportNomResp1Eleve", "IE", "", 26},
    {30, "ColEleveResp1Prenom", "TvlImportExportResp1PrenomStd", "TvlImportExportResp1PrenomEleve", "IE", "", 26},
    {31, "ColEleveResp1Adr1", "TvlImportExportResp1Adresse1Std", "TvlImportExportResp1AdresseEleve", "IE", "", 33},
    {32, "ColEleveResp1Adr2", "TvlImportExportResp1Adresse2Std", "TvlImportExportResp1Adresse2Eleve", "IE", "", 33},
    {73, "ColEleveResp1Adr3", "TvlImportExportResp1Adresse3Std", "TvlImportExportResp1Adresse3Eleve", "IE", "", 33},
    {74, "ColEleveResp1Adr4", "TvlImportExportResp1Adresse4Std", "TvlImportExportResp1Adresse4Eleve", "IE", "", 33},
    {33, "ColEleveResp1CP", "TvlImportExportCPResp1Std", "TvlImportExportCPResp1Eleve", "IE", "", 11},
    {34, "ColEleveResp1Ville", "TvlImportExportResp1VilleEleveStd", "TvlImportExportResp1VilleEleve", "IE", "", 33},
    {71, "ColEleveResp1Pays", "TvlImportExportResp1PaysStd", "TvlImportExportResp1PaysEleve", "IE", "", 31},
    {35, "ColEleveResp1Email", "TvlImportExportResp1EMailStd", "TvlImportExportResp1EMailEleve", "IE", "", 61},
    {36, "ColEleveResp1TelF", "TvlImportExportResp1FixeStd", "TvlImportExportResp1FixeEleve", "IE", "", 21},
    {37, "ColEleveResp1TelP", "TvlImportExportResp1PortableStd", "TvlImportExportResp1PortableEleve", "IE", "", 21},
    {68, "ColEleveResp1TelB", "TvlImportExportResp1BureauStd", "TvlImportExportResp1BureauEleve", "IE", "", 21},
    {38, "ColEleveResp2Civil", "TvlImportExportCivResp2Std", "TvlImportExportCivResp2Eleve", "IE", "", 21},
    {39, "ColEleveResp2Nom", "TvlImportExportNomResp2Std", "TvlImportExportNomResp2Eleve", "IE", "", 26},
    {40, "ColEleveResp2Prenom", "TvlImportExportResp2PrenomStd", "TvlImportExportResp2PrenomEleve", "IE", "", 26},
    {41, "ColEleveResp2Adr1", "TvlImportExportResp2Adresse1Std", "TvlImportExportResp2Adresse1Eleve", "IE", "", 33},
    {42, "ColEleveResp2Adr2", "TvlImportExportResp2Adresse2Std", "TvlImportExportResp2Adresse2Eleve", "IE", "", 33},
    {75, "ColEleveResp2Adr3", "TvlImportExportResp2Adresse3Std", "TvlImportExportResp2Adresse3Eleve", "IE", "", 33},
    {76, "ColEleveResp2Adr4", "TvlImportExportResp2Adresse4Std", "TvlImportExportResp2Adresse4Eleve", "IE", "", 33},
    {43, "ColEleveResp2CP", "TvlImportExportCPResp2Std", "TvlImportExportCPResp2Eleve", "IE", "", 11},
    {44, "ColEleveResp2Ville", "TvlImportExportResp2VilleStd", "TvlImportExportResp2VilleEleve", "IE", "", 33},
    {72, "ColEleveResp2Pays", "TvlImportExportResp2PaysStd", "TvlImportExportResp2PaysEleve", "IE", "", 31},
    {45, "ColEleveResp2Email", "TvlImportExportResp2EMailStd", "TvlImportExportResp2EMailEleve", "IE", "", 61},
    {46, "ColEleveResp2TelF", "TvlImportExportResp2FixeStd", "TvlImportExportResp2FixeEleve", "IE", "", 21},
    {47, "ColEleveResp2TelP", "TvlImportExportResp2PortableStd", "TvlImportExportResp2PortableEleve", "IE", "", 21},
    {69, "ColEleveResp2TelB", "TvlImportExportResp2BureauStd", "TvlImportExportResp2BureauEleve", "IE", "", 21},
    {48, "ColEleveContact1Nom", "TvlImportExportContact1NomStd", "TvlImportExportContact1NomEleve", "IE", "", 46},
    {49, "ColEleveContact1TelPerso", "TvlImportExportTelPersoContact1Std", "TvlImportExportTelPersoContact1Eleve", "IE", "", 21},
    {50, "ColEleveContact1TelPro", "TvlImportExportTelProfContact1Std", "TvlImportExportTelProfContact1Eleve", "IE", "", 21},
    {51, "ColEleveContact2Nom", "TvlImportExportContact2NomStd", "TvlImportExportContact2NomEleve", "IE", "", 46},
    {52, "ColEleveContact2TelPerso", "TvlImportExportTelPersoContact2Std", "TvlImportExportTelPersoContact2Eleve", "IE", "", 21},
    {53, "ColEleveContact2TelPro", "TvlImportExportTelProfContact2Std", "TvlImportExportTelProfContact2Eleve", "IE", "", 21},
    {54, "ColEleveContact3Nom", "TvlImportExportContact3NomStd", "TvlImportExportContact3NomEleve", "IE", "", 46},
    {55, "ColEleveContact3TelPerso", "TvlImportExportTelPersoContact3Std", "TvlImportExportTelPersoContact3Eleve", "IE", "", 21},
    {56, "ColEleveContact3TelPro", "TvlImportExportTelProfContact3Std", "TvlImportExportTelProfContact3Eleve", "IE", "", 21},
    {63, "ColEleveCertifSecurite", "EcnExtractionEleveASSR", "EcnExtractionEleveASSR", "IE", "", 20},
    {64, "ColEleveBrevetInfoInternet", "EcnExtractionEleveB2I", "EcnExtractionEleveB2I", "IE", "", 20},
    {70, "ColEleveEntreprise", "EcnExtractionEleveEntreprise", "EcnExtractionEleveEntreprise", "IE", "", 20},
    {77, "ColElevePrenom2", "TvlImportExportPrenom2Std", "TvlImportExportPrenom2Eleve", "IE", "", 20},
    {78, "ColElevePrenom3", "TvlImportExportPrenom3Std", "TvlImportExportPrenom3Eleve", "IE", "", 20},
    {79, "ColEleveAdresse1", "TvlImportExportAdresse1Std", "TvlImportExportAdresse1Eleve", "IE", "", 20},
    {80, "ColEleveAdresse2", "TvlImportExportAdresse2Std", "TvlImportExportAdresse2Eleve", "IE", "", 20},
    {81, "ColEleveAdresse3", "TvlImportExportAdresse3Std", "TvlImportExportAdresse3Eleve", "IE", "", 20},
    {82, "ColEleveAdresse4", "TvlImportExportAdresse4Std", "TvlImportExportAdresse4Eleve", "IE", "", 20},
    {83, "ColEleveCodePostal", "TvlImportExportCodePostalStd", "TvlImportExportCodePostalEleve", "IE", "", 20},
    {84, "ColEleveVille", "TvlImportExportVilleEleve", "TvlImportExportVilleEleve", "IE", "", 20},
    {85, "ColElevePays", "TvlImportExportPaysEleve", "TvlImportExportPaysEleve", "IE", "", 20},
    {86, "ColEleveEmail", "TvlImportExportEmailStd", "TvlImportExportEmailEleve", "IE", "", 20},
    {87, "ColELeveTelPort", "TvlImportExportPortable", "TvlImportExportTelPortEleve", "IE", "", 20},
    {90, "ColEleveAFPS", "TvlImportExportAFPSEleve", "TvlImportExportAFPSEleve", "IE", "", 20},
    {91, "ColEleveMDSNom", "TvlImportExportMaitreDeStageNomStd", "TvlImportExportMaitreDeStageNom", "IE", "", 21},
    {92, "ColEleveMDSPrenom", "TvlImportExportMaitreDeStagePrenomStd", "TvlImportExportMaitreDeStagePrenom", "IE", "", 26},
    {93, "ColEleveNumeroGEP", "TvlImportExportNumeroGEP", "TvlImportExportNumeroGEP", "IE", "", 20},
};

// RESPONSABLES, in declaration order
const TChampAttenduCatalogue kAttendusResponsables[] = {
    {2, "ColResponsableCivilite", "TvlImportExportCiviliteStd", "TvlImportExportCiv", "E", "", 21},
    {3, "ColResponsableNom", "TvlImportExportNom", "TvlImportExportNom", "E", "E", 26},
    {4, "ColResponsablePrenoms", "TvlImportExportPrenomsStd", "TvlImportExportPrenoms", "E", "E", 26},
    {5, "ColResponsableAdresse1", "TvlImportExportAdresse1Std", "TvlImportExportAdresse1Resp", "E", "", 33},
    {6, "ColResponsableAdresse2", "TvlImportExportAdresse2Std", "TvlImportExportAdresse2Resp", "E", "", 33},
    {17, "ColResponsableAdresse3", "TvlImportExportAdresse3Std", "TvlImportExportAdresse3Resp", "E", "", 33},
    {18, "ColResponsableAdresse4", "TvlImportExportAdresse4Std", "TvlImportExportAdresse4Resp", "E", "", 33},
    {7, "ColResponsableCodePostal", "TvlImportExportCodePostalStd", "TvlImportExportCP", "E", "", 11},
    {8, "ColResponsableVille", "TvlImportExportVille", "TvlImportExportVille", "E", "", 33},
    {16, "ColResponsablePays", "TvlImportExportPays", "TvlImportExportPays", "E", "", 31},
    {9, "ColResponsableEmail", "TvlImportExportEMailStd", "TvlImportExportEMail", "E", "", 61},
    {11, "ColResponsableFixe", "TvlImportExportFixe", "TvlImportExportFixe", "E", "", 21},
    {10, "ColResponsablePortable", "TvlImportExportPortable", "TvlImportExportPortable", "E", "", 21},
    {15, "ColResponsableBureau", "TvlImportExportBureau", "TvlImportExportBureau", "E", "", 21},
};

// Checks the two kinds against their tables, then spells out some results of these tables that are
// easy to break when a field is added or moved.
TEST(CatalogueProgramme, PupilsAndGuardiansFields) {
    TListeDonneesImportExportTVL liste;
    DeclarerDonnees(liste);
    VerifierChampsGenreCatalogue(liste, 4, kAttendusEleve);
    VerifierChampsGenreCatalogue(liste, 9, kAttendusResponsables);

    // the pupils' idents have holes and are not in declaration order: the default columns follow
    // the declaration, never the idents
    const TDonneeImportExport& eleves = *liste.DonneeParIdent(4);
    // An ident that is not in use must not find a neighbour. A new field that took one of these
    // numbers would also change what a saved format with such a key means.
    for (int32_t absent : {1, 15, 57, 58, 59, 60, 61, 62, 65, 66, 67, 88, 89})
        EXPECT_EQ(eleves.ChampParIdent(absent), nullptr) << absent;
    // Pairs of idents that are declared one after the other although their numbers are far apart.
    // Ident 32 has column 30 and ident 73, added between 32 and 33 in the declaration, has column
    // 31; sorting by ident would send it to the second half of the line.
    struct Suite {
        int32_t avant, apres;
    } suites[] = {{32, 73}, {73, 74}, {34, 71}, {37, 68}, {47, 69}};
    for (const Suite& s : suites)
        for (int32_t d : {kSensImport, kSensExport})
            EXPECT_EQ(eleves.ChampParIdent(s.apres)->Position(d, 0), eleves.ChampParIdent(s.avant)->Position(d, 0) + 1)
                << s.avant << " then " << s.apres;
    // The table has 80 rows that exist both ways, so the last default column is 80 in either
    // direction, even though the highest ident is 93.
    EXPECT_EQ(eleves.PositionMaximale(kSensImport, 0), 80);
    EXPECT_EQ(eleves.ChampALaPosition(kSensExport, 0, 80)->Nom, "ColEleveNumeroGEP");
    EXPECT_EQ(eleves.ChampParNom("ColELeveTelPort")->Ident, 87) << "the name as stored, capital L";

    const TDonneeImportExport& responsables = *liste.DonneeParIdent(9);
    for (int32_t absent : {1, 12, 13, 14}) EXPECT_EQ(responsables.ChampParIdent(absent), nullptr) << absent;
    // The fields are switched on for both directions when declared, but the count takes in only
    // those that exist in the direction asked for, hence 0 for import.
    EXPECT_EQ(responsables.NombreChampsActifs(kSensImport), 0) << "the guardians are only exported";
    EXPECT_EQ(responsables.NombreChampsActifs(kSensExport), 14);
}

// MATIERE, in declaration order
const TChampAttenduCatalogue kAttendusMatiere[] = {
    {1, "ColMatiereCode", "TvlImportExportCodeMatiere", "TvlImportExportCodeMatiere", "IE", "I", 17},
    {2, "ColMatiereLibelle", "TvlImportExportLibelleStd", "TvlImportExportLibelleMatiere", "IE", "I", 31},
    {3, "ColMatiereLibelleLong", "TvlImportExportLibelleLongMatiereStd", "TvlImportExportLibelleLongMatiere", "IE", "", 66},
    {4, "ColMatiereEquivalence", "TvlImportExportEquivalenceMatiereStd", "TvlImportExportEquivalenceMatiere", "IE", "", 31},
};

// PROFESSEUR, in declaration order
const TChampAttenduCatalogue kAttendusProfesseur[] = {
    {1, "Ident", "TvlImportExportIdentStd", "TvlImportExportIdentProfesseur", "IE", "", 4},
    {2, "ColProfCiv", "TvlImportExportCiviliteStd", "TvlImportExportCiviliteProfesseur", "IE", "", 21},
    {3, "ColProfNom", "TvlImportExportNomProfesseur", "TvlImportExportNomProfesseur", "IE", "I", 31},
    {4, "ColProfPrenom", "TvlImportExportPrenomStd", "TvlImportExportPrenomProfesseur", "IE", "I", 17},
    {5, "ColProfEMail", "TvlImportExportEMailStd", "TvlImportExportEMailProfesseur", "IE", "", 51},
    {7, "ColProfMotDePasseInternet", "TvlImportExportMotDePasseStd", "TvlImportExportMotDePasseProfesseur", "IE", "", 13},
    {8, "ColProfAdresse1", "TvlImportExportAdresse1Std", "TvlImportExportAdresseProfesseur1", "IE", "", 33},
    {9, "ColProfAdresse2", "TvlImportExportAdresse2Std", "TvlImportExportAdresseProfesseur2", "IE", "", 33},
    {10, "ColProfAdresse3", "TvlImportExportAdresse3Std", "TvlImportExportAdresseProfesseur3", "IE", "", 33},
    {11, "ColProfAdresse4", "TvlImportExportAdresse4Std", "TvlImportExportAdresseProfesseur4", "IE", "", 33},
    {12, "ColProfVille", "TvlImportExportVilleProfesseur", "TvlImportExportVilleProfesseur", "IE", "", 31},
    {13, "ColProfCodePostal", "TvlImportExportCodePostalStd", "TvlImportExportCodePostalProfesseur", "IE", "", 11},
    {14, "ColProfNumTelFixe", "TvlImportExportFixe", "TvlImportExportTelFixeProfesseur", "IE", "", 21},
    {15, "ColProfNumTelPort", "TvlImportExportPortable", "TvlImportExportTelPortProfesseur", "IE", "", 21},
    {16, "ColProfNUMEN", "TvlImportExportNUMENProfesseur", "TvlImportExportNUMENProfesseur", "IE", "", 17},
    {18, "ColProfDiscipline", "TvlImportExportDisciplineProfesseur", "TvlImportExportDisciplineProfesseur", "IE", "", 16},
};

// CLASSE, in declaration order
const TChampAttenduCatalogue kAttendusClasse[] = {
    {1, "Ident", "TvlImportExportIdentStd", "TvlImportExportIdentClasse", "IE", "", 5},
    {2, "ColClasseNom", "TvlImportExportNomClasse", "TvlImportExportNomClasse", "IE", "I", 31},
    {3, "ColClasseEffectif", "TvlImportExportEffectifClasse", "TvlImportExportEffectifClasse", "IE", "", 5},
    {4, "ColClasseNiveau", "TvlImportExportNiveauClasse", "TvlImportExportNiveauClasse", "IE", "", 11},
    {5, "ColClasseNotation", "TvlImportExportNotationClasse", "TvlImportExportNotationClasse", "IE", "", 14},
    {6, "ColClasseProfPrincipal", "TvlImportExportPP1ClasseStd", "TvlImportExportPP1Classe", "IE", "", 31},
    {7, "ColClasseProfPrincipal2", "TvlImportExportPP2ClasseStd", "TvlImportExportPP2Classe", "IE", "", 31},
    {8, "ColClasseBulletin", "TvlImportExportBulletinClasse", "TvlImportExportBulletinClasse", "IE", "", 21},
    {9, "ColClasseMaquetteReleve", "TvlImportExportReleveClasseStd", "TvlImportExportReleveClasse", "IE", "", 17},
    {10, "ColClasseDateConseil", "TvlImportExportConseilClasse", "TvlImportExportConseilClasse", "IE", "", 21},
};

// GROUPECLASSE, in declaration order
const TChampAttenduCatalogue kAttendusGroupeclasse[] = {
    {1, "Ident", "TvlImportExportIdentStd", "TvlImportExportIdent", "IE", "", 4},
    {2, "ColGroupeNom", "TvlImportExportNomGroupe", "TvlImportExportNomGroupe", "IE", "I", 17},
    {3, "ColGroupeClasse", "TvlImportExportClasseGroupe", "TvlImportExportClasseGroupe", "IE", "", 31},
    {4, "ColGroupeEffectif", "TvlImportExportEffectifGroupe", "TvlImportExportEffectifGroupe", "IE", "", 8},
    {5, "ColGroupeNotation", "TvlImportExportNotationGroupe", "TvlImportExportNotationGroupe", "IE", "", 14},
};

// GROUPEELEVE, in declaration order
const TChampAttenduCatalogue kAttendusGroupeeleve[] = {
    {1, "ColEleveNom", "TvlImportExportEleveNom", "TvlImportExportEleveNom", "I", "I", 0},
    {2, "ColElevePrenom", "TvlImportExportPrenomsStd", "TvlImportExportElevePrenom", "I", "I", 0},
    {3, "ColEleveNaissance", "TvlImportExportNaissanceStd", "TvlImportExportNaisEleve", "I", "I", 0},
    {4, "ColEleveGroupes", "TvlImportExportGroupesEleve", "TvlImportExportGroupesEleve", "I", "I", 0},
};

// Services, in declaration order
const TChampAttenduCatalogue kAttendusServices[] = {
    {1, "ColServiceMatiere", "TvlImportExportMatiereStd", "TvlConstMatiere", "IE", "I", 30},
    {2, "ColServiceSousMatiere", "TvlImportExportSousMatiereStd", "EcnDevoirSousMatiere", "IE", "", 20},
    {3, "ColServiceEleve", "TvlImportExportClasse", "TvlImportExportClasse", "IE", "E", 31},
    {4, "ColServiceGroupe", "TvlImportExportGroupe", "TvlImportExportGroupe", "IE", "E", 17},
    {5, "ColServiceProfesseur", "TvlImportExportServiceProf", "TvlImportExportServiceProf", "IE", "IE", 68},
    {6, "ColServiceFacultatif", "TvlImportExportServiceFac", "TvlImportExportServiceFac", "IE", "E", 4},
    {7, "ColServiceNombreDevoirs", "TvlImportExportServiceNbrDevoirStd", "TvlImportExportServiceNbrDevoir", "IE", "E", 6},
    {8, "ColServiceCoefficientGeneral", "TvlImportExportServiceCoef", "TvlImportExportServiceCoef", "IE", "E", 5},
};

// MAITRESDESTAGE, in declaration order
const TChampAttenduCatalogue kAttendusMaitresdestage[] = {
    {2, "ColMaitreDeStageCiv", "TvlImportExportCiviliteStd", "TvlImportExportCiv", "IE", "", 21},
    {3, "ColMaitreDeStageNom", "TvlImportExportNom", "TvlImportExportNom", "IE", "IE", 26},
    {4, "ColMaitreDeStagePrenom", "TvlImportExportPrenomsStd", "TvlImportExportPrenoms", "IE", "E", 26},
    {5, "ColMaitreDeStageEMail", "TvlImportExportEMailStd", "TvlImportExportEMail", "IE", "", 61},
    {7, "ColMaitreDeStageTelFixe", "TvlImportExportFixe", "TvlImportExportFixe", "IE", "", 21},
    {6, "ColMaitreDeStageTelPort", "TvlImportExportPortable", "TvlImportExportPortable", "IE", "", 21},
    {10, "ColMaitreDeStageRaisonEntrep", "TvlImportExportEntreprise", "TvlImportExportEntreprise", "IE", "", 51},
    {11, "ColMaitreDeStageAdres1Entrep", "TvlImportExportAdresse1Std", "TvlImportExportAdresse1Entreprise", "IE", "", 32},
    {12, "ColMaitreDeStageAdres2Entrep", "TvlImportExportAdresse2Std", "TvlImportExportAdresse2Entreprise", "IE", "", 32},
    {13, "ColMaitreDeStageAdres3Entrep", "TvlImportExportAdresse3Std", "TvlImportExportAdresse3Entreprise", "IE", "", 32},
    {14, "ColMaitreDeStageAdres4Entrep", "TvlImportExportAdresse4Std", "TvlImportExportAdresse4Entreprise", "IE", "", 32},
    {15, "ColMaitreDeStageCPostalEntrep", "TvlImportExportCodePostalStd", "TvlImportExportCP", "IE", "", 11},
    {16, "ColMaitreDeStageVilleEntrep", "TvlImportExportVille", "TvlImportExportVille", "IE", "", 33},
    {17, "ColMaitreDeStageNomEleve", "TvlImportExportNomEleveStd", "TvlImportExportNomEleve", "I", "", 0},
    {18, "ColMaitreDeStagePrenomEleve", "TvlImportExportPrenomEleveStd", "TvlImportExportPrenomEleve", "I", "", 0},
    {19, "ColMaitreDeStageDateNaissEleve", "TvlImportExportDateNaissEleveStd", "TvlImportExportDateNaissEleve", "I", "", 0},
    {20, "ColMaitreDeStageNoNatEleve", "TvlImportExportNoNatEleveStd", "TvlImportExportNoNatEleve", "I", "", 0},
};

// ENTREPRISE, in declaration order
const TChampAttenduCatalogue kAttendusEntreprise[] = {
    {2, "ColMaitreDeStageRaisonEntrep", "TvlImportExportEntreprise", "TvlImportExportEntreprise", "IE", "I", 51},
    {3, "ColMaitreDeStageAdres1Entrep", "TvlImportExportAdresse1Std", "TvlImportExportAdresse1Entreprise", "IE", "", 32},
    {4, "ColMaitreDeStageAdres2Entrep", "TvlImportExportAdresse2Std", "TvlImportExportAdresse2Entreprise", "IE", "", 32},
    {5, "ColMaitreDeStageAdres3Entrep", "TvlImportExportAdresse3Std", "TvlImportExportAdresse3Entreprise", "IE", "", 32},
    {6, "ColMaitreDeStageAdres4Entrep", "TvlImportExportAdresse4Std", "TvlImportExportAdresse4Entreprise", "IE", "", 32},
    {7, "ColMaitreDeStageCPostalEntrep", "TvlImportExportCodePostalStd", "TvlImportExportCP", "IE", "", 11},
    {8, "ColMaitreDeStageVilleEntrep", "TvlImportExportVille", "TvlImportExportVille", "IE", "", 33},
};

// PERSONNEL, in declaration order
const TChampAttenduCatalogue kAttendusPersonnel[] = {
    {1, "Ident", "TvlImportExportIdentStd", "TvlImportExportIdentPersonnel", "IE", "", 4},
    {2, "ColPersonnelCivilite", "TvlImportExportCiviliteStd", "TvlImportExportCiv", "IE", "", 21},
    {3, "ColPersonnelNom", "TvlImportExportNom", "TvlImportExportNom", "IE", "I", 31},
    {4, "ColPersonnelPrenoms", "TvlImportExportPrenomsStd", "TvlImportExportPrenoms", "IE", "I", 17},
    {5, "ColPersonnelFonction", "TvlImportExportFonction", "TvlImportExportFonction", "IE", "", 51},
    {6, "ColPersonnelAutoSanction", "TvlImportExportSanction", "TvlImportExportSanction", "IE", "", 1},
    {8, "ColPersonnelEmail", "TvlImportExportEMailStd", "TvlImportExportEMail", "IE", "", 51},
    {11, "ColPersonnelAdresse1", "TvlImportExportAdresse1Std", "TvlImportExportAdresse1Personnel", "IE", "", 33},
    {12, "ColPersonnelAdresse2", "TvlImportExportAdresse2Std", "TvlImportExportAdresse2Personnel", "IE", "", 33},
    {13, "ColPersonnelAdresse3", "TvlImportExportAdresse3Std", "TvlImportExportAdresse3Personnel", "IE", "", 33},
    {14, "ColPersonnelAdresse4", "TvlImportExportAdresse4Std", "TvlImportExportAdresse4Personnel", "IE", "", 33},
    {16, "ColPersonnelCodePostal", "TvlImportExportCodePostalStd", "TvlImportExportCP", "IE", "", 11},
    {15, "ColPersonnelVille", "TvlImportExportVille", "TvlImportExportVille", "IE", "", 31},
    {17, "ColPersonnelFixe", "TvlImportExportFixe", "TvlImportExportFixe", "IE", "", 21},
    {18, "ColPersonnelPortable", "TvlImportExportPortable", "TvlImportExportPortable", "IE", "", 21},
};

// INSPECTEUR, in declaration order
const TChampAttenduCatalogue kAttendusInspecteur[] = {
    {1, "Ident", "TvlImportExportIdentStd", "TvlImportExportIdentPersonnel", "IE", "", 4},
    {2, "ColInspecteurCivilite", "TvlImportExportCiviliteStd", "TvlImportExportCiv", "IE", "", 21},
    {3, "ColInspecteurNom", "TvlImportExportNom", "TvlImportExportNom", "IE", "I", 31},
    {4, "ColInspecteurPrenoms", "TvlImportExportPrenomsStd", "TvlImportExportPrenoms", "IE", "I", 17},
    {5, "ColInspecteurDiscipline", "TvlImportExportDiscipline", "TvlImportExportDiscipline", "E", "", 255},
    {8, "ColInspecteurEmail", "TvlImportExportEMailStd", "TvlImportExportEMail", "IE", "", 51},
    {11, "ColInspecteurAdresse1", "TvlImportExportAdresse1Std", "TvlImportExportAdresse1Personnel", "IE", "", 33},
    {12, "ColInspecteurAdresse2", "TvlImportExportAdresse2Std", "TvlImportExportAdresse2Personnel", "IE", "", 33},
    {13, "ColInspecteurAdresse3", "TvlImportExportAdresse3Std", "TvlImportExportAdresse3Personnel", "IE", "", 33},
    {14, "ColInspecteurAdresse4", "TvlImportExportAdresse4Std", "TvlImportExportAdresse4Personnel", "IE", "", 33},
    {16, "ColInspecteurCodePostal", "TvlImportExportCodePostalStd", "TvlImportExportCP", "IE", "", 11},
    {15, "ColInspecteurVille", "TvlImportExportVille", "TvlImportExportVille", "IE", "", 31},
    {17, "ColInspecteurFixe", "TvlImportExportFixe", "TvlImportExportFixe", "IE", "", 21},
    {18, "ColInspecteurPortable", "TvlImportExportPortable", "TvlImportExportPortable", "IE", "", 21},
};

// NOTES, in declaration order
const TChampAttenduCatalogue kAttendusNotes[] = {
    {1, "ColNoteEleve0", "TvlImportExportNoteServiceTitre", "TvlImportExportNoteServiceTitre", "E", "E", 31},
    {2, "ColNoteEleve1", "TvlImportExportNoteServiceMat", "TvlImportExportNoteServiceMat", "E", "E", 31},
    {3, "ColNoteEleve2", "TvlImportExportNoteServiceClasse", "TvlImportExportNoteServiceClasse", "E", "E", 31},
    {4, "ColNoteEleve3", "TvlImportExportNoteServiceProf", "TvlImportExportNoteServiceProf", "E", "E", 31},
    {5, "ColNoteEleve4", "TvlImportExportNoteServiceFac", "TvlImportExportNoteServiceFac", "E", "", 31},
    {6, "ColNoteEleve5", "TvlImportExportNoteServiceNbDev", "TvlImportExportNoteServiceNbDev", "E", "", 31},
    {7, "ColNoteEleve6", "TvlImportExportNoteServiceCoef", "TvlImportExportNoteServiceCoef", "E", "", 31},
    {8, "ColNoteEleve7", "TvlImportExportNoteTitreDevoir", "TvlImportExportNoteTitreDevoir", "E", "E", 32},
    {9, "ColNoteEleve8", "TvlImportExportNoteDevoirDate", "TvlImportExportNoteDevoirDate", "E", "E", 255},
    {10, "ColNoteEleve9", "TvlImportExportNoteDevoirCoef", "TvlImportExportNoteDevoirCoef", "E", "", 255},
    {11, "ColNoteEleve10", "TvlImportExportNoteDevoirFac", "TvlImportExportNoteDevoirFac", "E", "", 255},
    {12, "ColNoteEleve11", "TvlImportExportNoteTitreEleve", "TvlImportExportNoteTitreEleve", "E", "E", 32},
    {13, "ColNoteNomEleve", "TvlImportExportNoteNomEleve", "TvlImportExportNoteNomEleve", "E", "E", 32},
    {14, "ColNotePrenomEleve", "TvlImportExportNotePrenomEleve", "TvlImportExportNotePrenomEleve", "E", "", 32},
    {15, "ColNoteMoyb", "TvlImportExportNoteMotyb", "TvlImportExportNoteMotyb", "E", "", 8},
    {16, "ColNoteMoyn", "TvlImportExportNoteMotyn", "TvlImportExportNoteMotyn", "E", "", 8},
    {17, "ColNoteNotes", "TvlImportExportNoteNotes", "TvlImportExportNoteNotes", "E", "E", 255},
};

// ORIENTATIONs, in declaration order
const TChampAttenduCatalogue kAttendusOrientations[] = {
    {1, "ColOrientationNom", "TvlImportExportOrientationNom", "TvlImportExportOrientationNom", "E", "", 26},
    {2, "ColOrientationPrenom", "TvlImportExportPrenomStd", "TvlImportExportOrientationPrenom", "E", "", 26},
    {3, "ColOrientationNiveau", "TvlImportExportOrientationNiveau", "TvlImportExportOrientationNiveau", "E", "", 11},
    {4, "ColOrientationClasse", "TvlImportExportOrientationClasse", "TvlImportExportOrientationClasse", "E", "", 31},
    {5, "ColOrientationOrrientation", "TvlImportExportOrientationLibelleOrientationStd", "TvlImportExportOrientationLibelleOrientation", "E", "", 13},
    {6, "ColOrientationPAssage", "TvlImportExportOrientationPassageStd", "TvlImportExportOrientationPassage", "E", "", 21},
    {7, "ColOrientationSpecialite", "TvlImportExportOrientationSpecialiteStd", "TvlImportExportOrientationSpecialite", "E", "", 41},
    {8, "ColOrientationOption", "TvlImportExportOrientationOption", "TvlImportExportOrientationOption", "E", "", 13},
    {9, "ColOrientationEtab", "TvlImportExportOrientationEtabStd", "TvlImportExportOrientationEtab", "E", "", 31},
    {10, "ColOrientationZone", "TvlImportExportOrientationZone", "TvlImportExportOrientationZone", "E", "", 21},
};

// SEQUENCE, in declaration order
const TChampAttenduCatalogue kAttendusSequence[] = {
    {1, "ColSequenceNom", "TvlImportExportSequenceNom", "TvlImportExportSequenceNom", "E", "E", 50},
    {2, "ColSequenceHeureDebut", "TvlImportExportSequenceHeureDebutStd", "TvlImportExportSequenceHeureDebut", "E", "E", 6},
    {3, "ColSequenceHeureFin", "TvlImportExportSequenceHeureFin", "TvlImportExportSequenceHeureFin", "E", "E", 6},
};

// ABSENCES, in declaration order
const TChampAttenduCatalogue kAttendusAbsences[] = {
    {1, "Ident", "TvlImportExportIdentStd", "TvlImportExportIdentAbsence", "E", "", 4},
    {2, "ColAbsencesEleveNomEleve", "TvlImportExportNom", "TvlImportExportNom", "E", "", 26},
    {3, "ColAbsencesElevePrenomEleve", "TvlImportExportPrenomsStd", "TvlImportExportPrenom", "E", "", 26},
    {4, "ColAbsencesEleveClasse", "TvlImportExportClasse", "TvlImportExportClasse", "E", "", 26},
    {5, "ColAbsencesEleveMotif", "TvlImportExportMotif", "TvlImportExportMotif", "E", "", 29},
    {6, "ColAbsencesEleveDateDebut", "TvlImportExportDateDebutStd", "TvlImportExportDateDebut", "E", "", 12},
    {7, "ColAbsencesEleveHeureDebut", "TvlImportExportHeureDebutStd", "TvlImportExportHeureDebut", "E", "", 12},
    {8, "ColAbsencesEleveDateFin", "TvlImportExportDateFin", "TvlImportExportDateFin", "E", "", 12},
    {9, "ColAbsencesEleveHeureFin", "TvlImportExportHeureFinStd", "TvlImportExportHeureFin", "E", "", 12},
    {10, "ColAbsencesEleveDJ", "TvlImportExportDJStd", "TvlImportExportDJ", "E", "", 12},
    {11, "ColAbsencesEleveReglee", "TvlImportExportRegleeStd", "TvlImportExportReglee", "E", "", 12},
};

// RETARDS, in declaration order
const TChampAttenduCatalogue kAttendusRetards[] = {
    {1, "Ident", "TvlImportExportIdentStd", "TvlImportExportIdentVieScolaire", "E", "", 4},
    {2, "ColRetardsEleveNomEleve", "TvlImportExportNom", "TvlImportExportNom", "E", "", 26},
    {3, "ColRetardsElevePrenomEleve", "TvlImportExportPrenomsStd", "TvlImportExportPrenom", "E", "", 26},
    {4, "ColRetardsEleveClasse", "TvlImportExportClasse", "TvlImportExportClasse", "E", "", 26},
    {5, "ColRetardsEleveMotif", "TvlImportExportMotif", "TvlImportExportMotif", "E", "", 29},
    {6, "ColRetardsEleveDate", "TvlImportExportDate", "TvlImportExportDate", "E", "", 12},
    {7, "ColRetardsEleveHeure", "TvlImportExportHeure", "TvlImportExportHeure", "E", "", 12},
    {8, "ColRetardsEleveDuree", "TvlImportExportDureeStd", "TvlImportExportDuree", "E", "", 12},
    {9, "ColRetardsEleveReglee", "TvlImportExportRegleStd", "TvlImportExportRegle", "E", "", 2},
};

// ABSENCES REPAS, in declaration order
const TChampAttenduCatalogue kAttendusAbsencesrepas[] = {
    {1, "Ident", "TvlImportExportIdentStd", "TvlImportExportIdentVieScolaire", "E", "", 4},
    {2, "ColAbsenceRepasEleveNomEleve", "TvlImportExportNom", "TvlImportExportNom", "E", "", 26},
    {3, "ColAbsenceRepasElevePrenom", "TvlImportExportPrenomsStd", "TvlImportExportPrenom", "E", "", 26},
    {4, "ColAbsenceRepasEleveClasse", "TvlImportExportClasse", "TvlImportExportClasse", "E", "", 26},
    {6, "ColAbsenceRepasEleveDateRepas", "TvlImportExportDate", "TvlImportExportDate", "E", "", 12},
    {5, "ColAbsenceRepasEleveGenreRepas", "TvlImportExportGenre", "TvlImportExportGenre", "E", "", 2},
    {7, "ColAbsenceRepasEleveReglee", "TvlImportExportRegleStd", "TvlImportExportRegle", "E", "", 12},
};

// DISPENSE, in declaration order
const TChampAttenduCatalogue kAttendusDispense[] = {
    {1, "Ident", "TvlImportExportIdentStd", "TvlImportExportIdentVieScolaire", "E", "", 4},
    {2, "ColDispenseEleveNomEleve", "TvlImportExportNom", "TvlImportExportNom", "E", "", 26},
    {3, "ColDispenseElevePrenomEleve", "TvlImportExportPrenomsStd", "TvlImportExportPrenom", "E", "", 26},
    {4, "ColDispenseEleveClasse", "TvlImportExportClasse", "TvlImportExportClasse", "E", "", 26},
    {5, "ColDispenseEleveMatiere", "TvlImportExportMatiereStd", "TvlImportExportDispenseMatiere", "E", "", 31},
    {6, "ColDispenseEleveDebut", "TvlImportExportDebutStd", "TvlImportExportDebut", "E", "", 12},
    {7, "ColDispenseEleveFin", "TvlImportExportFin", "TvlImportExportFin", "E", "", 12},
    {8, "ColDispenseEleveComm", "TvlImportExportCommStd", "TvlImportExportComm", "E", "", 41},
};

// CahierDeTextes, in declaration order
const TChampAttenduCatalogue kAttendusCahierdetextes[] = {
    {1, "ColCahierDeTexteDate", "TvlImportExportDate", "TvlImportExportDate", "E", "", 31},
    {2, "ColCahierDeTexteHoraire", "TvlImportExportHoraire", "TvlImportExportHoraire", "E", "", 31},
    {3, "ColCahierDeTexteMatiere", "TvlImportExportMatiereStd", "TvlConstMatiere", "E", "", 31},
    {4, "ColCahierDeTexteProfesseurs", "TvlConstProfesseur", "TvlConstProfesseur", "E", "", 256},
    {5, "ColCahierDeTexteClasse", "TvlConstClasse", "TvlConstClasse", "E", "", 31},
    {6, "ColCahierDeTexteGroupe", "TvlConstGroupe", "TvlConstGroupe", "E", "", 17},
    {7, "ColCahierDeTexteTitre", "TvlImportExportTitre", "TvlImportExportTitre", "E", "", 256},
    {8, "ColCahierDeTexteCategorie", "TvlImportExportCategorieStd", "TvlImportExportCategorie", "E", "", 151},
    {9, "ColCahierDeTexteContenu", "TvlImportExportContenu", "TvlImportExportContenu", "E", "", 256},
    {10, "ColCahierDeTexteTAFs", "TvlImportExportTravailAFaireStd", "TvlImportExportTravailAFaire", "E", "", 256},
    {11, "ColCahierDeTexteDJs", "TvlImportExportDocumentJointStd", "TvlImportExportDocumentJoint", "E", "", 256},
};

// Infirmerie, in declaration order
const TChampAttenduCatalogue kAttendusInfirmerie[] = {
    {1, "ColPassageInfirmerieBidon", "TvlImportExportIdentStd", "TvlImportExportIdentVieScolaire", "E", "", 4},
    {2, "ColPassageInfirmerieNom", "TvlImportExportNom", "TvlImportExportNom", "E", "", 26},
    {3, "ColPassageInfirmeriePrenom", "TvlImportExportPrenomsStd", "TvlImportExportPrenom", "E", "", 26},
    {4, "ColPassageInfirmerieClasse", "TvlImportExportClasse", "TvlImportExportClasse", "E", "", 31},
    {5, "ColPassageInfirmerieDate", "TvlImportExportDate", "TvlImportExportDate", "E", "", 12},
    {6, "ColPassageInfirmerieDepart", "TvlImportExportHeures", "TvlImportExportHeures", "E", "", 12},
    {8, "ColPassageInfirmerieAccomp", "TvlImportExportAccompStd", "TvlImportExportAccomp", "E", "", 26},
};

// Covers the nine kinds that can only be exported. After the comparison with the tables it checks
// the two places where ident and column part, and ends with the total over the whole catalogue.
TEST(CatalogueProgramme, MarksGuidanceSequencesAndSchoolLifeFields) {
    TListeDonneesImportExportTVL liste;
    DeclarerDonnees(liste);
    // the twelve line heads of the marks come with their (empty) sub-field lists
    VerifierChampsGenreCatalogue(liste, 6, kAttendusNotes, 12);
    struct Genre {
        int32_t ident;
        std::span<const TChampAttenduCatalogue> champs;
    } genres[] = {{7, kAttendusOrientations}, {8, kAttendusSequence},       {15, kAttendusAbsences},
                  {17, kAttendusRetards},     {16, kAttendusAbsencesrepas}, {18, kAttendusDispense},
                  {19, kAttendusCahierdetextes}, {20, kAttendusInfirmerie}};
    for (const Genre& g : genres) VerifierChampsGenreCatalogue(liste, g.ident, g.champs);

    for (int32_t ident : {6, 7, 8, 15, 16, 17, 18, 19, 20}) {
        const TDonneeImportExport& d = *liste.DonneeParIdent(ident);
        EXPECT_EQ(d.NombreChampsActifs(kSensImport), 0) << d.Nom << " is exported only";
        // The size counts only the fields directly in the kind, while the count of active fields
        // would include sub-fields. The two agree because the lists of the marks are empty.
        EXPECT_EQ(d.NombreChampsActifs(kSensExport), static_cast<int32_t>(d.Champs->size())) << d.Nom;
    }

    // the meal absences declare field 6 before field 5: the date comes before the kind of meal
    const TDonneeImportExport& repas = *liste.DonneeParIdent(16);
    EXPECT_EQ(repas.ChampALaPosition(kSensExport, 0, 5)->Nom, "ColAbsenceRepasEleveDateRepas");
    EXPECT_EQ(repas.ChampALaPosition(kSensExport, 0, 6)->Nom, "ColAbsenceRepasEleveGenreRepas");
    // The other view of the same swap: a saved format names the field by ident 5, whereas its
    // column in the exported file is 6.
    EXPECT_EQ(repas.ChampParIdent(5)->Position(kSensExport, 0), 6);
    // the infirmary visits have no field 7, and a saved format names none
    const TDonneeImportExport& infirmerie = *liste.DonneeParIdent(20);
    EXPECT_EQ(infirmerie.ChampParIdent(7), nullptr);
    // Ident 8 is the seventh and last row, so it has column 7. The key written below joins the two
    // numbers: Col8_0 with the value 7.
    EXPECT_EQ(infirmerie.ChampParIdent(8)->Position(kSensExport, 0), 7);
    TIniEssaiCatalogue ecrit;
    liste.EcrirePositions(*liste.DonneeParIdent(20), kSensExport, ecrit);
    EXPECT_EQ(ecrit.sections["Groupe20"].count("Col7_0"), 0u);
    EXPECT_EQ(ecrit.sections["Groupe20"]["Col8_0"], "7");

    // the whole catalogue: 21 kinds, 277 fields
    size_t champs = 0;
    // Counts the fields of every kind, sub-fields included, by a visitor that answers false so as
    // not to stop. It guards against a field added to a kind whose table was not extended, and the
    // number has to be raised together with the table.
    for (const auto& d : liste.Donnees)
        d->ParcourirChamps([&](TChampImportExport&) {
            ++champs;
            return false;
        });
    EXPECT_EQ(champs, 277u);
}

// Within a kind the generic labels name the columns of the file and its header: two fields of one
// kind never share one.
TEST(CatalogueProgramme, ColumnNamesOfTheExportOnlyKindsAreDistinct) {
    TListeDonneesImportExportTVL liste;
    DeclarerDonnees(liste);
    // Only the export-only kinds are examined here. The idents are listed by hand, so a new kind
    // of this sort has to be added to the list to be covered.
    for (int32_t ident : {6, 7, 8, 15, 16, 17, 18, 19, 20}) {
        const TDonneeImportExport& d = *liste.DonneeParIdent(ident);
        std::set<std::string> vus;
        // The insertion answers false when the label is already in the set. The translated text is
        // compared and not the key, so two different keys with the same French text count as a
        // repeat too.
        for (const auto& c : *d.Champs) EXPECT_TRUE(vus.insert(c->LibelleStd).second) << d.Nom << " " << c->Nom << " " << c->LibelleStd;
    }
}

// Covers the ten kinds that the two other field tests leave out, each compared with its table row
// by row. They can all be imported, and the pupils' groups are the only one of them without an
// export.
TEST(CatalogueProgramme, ReferenceDataAndStaffFields) {
    TListeDonneesImportExportTVL liste;
    DeclarerDonnees(liste);
    struct Genre {
        int32_t ident;
        std::span<const TChampAttenduCatalogue> champs;
    } genres[] = {{0, kAttendusMatiere},       {1, kAttendusProfesseur},     {2, kAttendusClasse},
                  {3, kAttendusGroupeclasse},  {10, kAttendusGroupeeleve},   {5, kAttendusServices},
                  {11, kAttendusMaitresdestage}, {12, kAttendusEntreprise}, {13, kAttendusPersonnel},
                  {14, kAttendusInspecteur}};
    for (const Genre& g : genres) VerifierChampsGenreCatalogue(liste, g.ident, g.champs);

    // the pupils' groups are imported only, all four fields mandatory
    const TDonneeImportExport& groupesEleves = *liste.DonneeParIdent(10);
    EXPECT_EQ(groupesEleves.NombreChampsActifs(kSensExport), 0);
    // The fields are asked for by their number from 1 to 4. A fourth that did not exist would give
    // nullptr and end the test program here, but the comparison above has already reported a wrong
    // number of rows.
    for (int32_t n = 1; n <= 4; ++n) EXPECT_TRUE(groupesEleves.NiemeChamp(kSensImport, n)->EstObligatoire(kSensImport)) << n;
}

// Idents 6 and 17 are not in use for the teachers. The test makes sure that such holes are neither
// written to a format nor taken from one.
TEST(CatalogueProgramme, TeachersHaveNoField6Or17InASavedFormat) {
    TListeDonneesImportExportTVL liste;
    DeclarerDonnees(liste);
    TDonneeImportExport& professeurs = *liste.DonneeParIdent(1);
    TIniEssaiCatalogue ecrit;
    liste.EcrirePositions(professeurs, kSensImport, ecrit);
    EXPECT_EQ(ecrit.sections["Groupe1"].size(), 16u);
    EXPECT_EQ(ecrit.sections["Groupe1"].count("Col6_0"), 0u);
    EXPECT_EQ(ecrit.sections["Groupe1"].count("Col17_0"), 0u);
    // The last field has ident 18 but stands in column 16, because two numbers are skipped before
    // it.
    EXPECT_EQ(ecrit.sections["Groupe1"]["Col18_0"], "16");
    TIniEssaiCatalogue lu;
    // Keys for two fields that the kind does not have. They are passed over: no field moves to
    // column 30 or 31, and the answer stays false, since an unknown key does not count as a
    // correction.
    lu.sections["Groupe1"] = {{"Col6_0", "30"}, {"Col17_0", "31"}};
    EXPECT_FALSE(liste.LirePositions(professeurs, kSensImport, lu));
    EXPECT_EQ(professeurs.PositionMaximale(kSensImport, 0), 16) << "nothing read for them";
}

// Goes through every field of every kind and gathers those marked secret, each with the name of
// its kind. The whole list is compared, so the test fails both when the mark is lost and when
// another field receives it; a new secret field must be added to the expected list on purpose.
TEST(CatalogueProgramme, OnlyThePasswordIsASecret) {
    TListeDonneesImportExportTVL liste;
    DeclarerDonnees(liste);
    std::vector<std::string> secrets;
    for (const auto& d : liste.Donnees)
        d->ParcourirChamps([&](TChampImportExport& c) {
            if (c.Secret) secrets.push_back(d->Nom + "." + c.Nom);
            return false;
        });
    EXPECT_EQ(secrets, (std::vector<std::string>{"PROFESSEUR.ColProfMotDePasseInternet"}));
}

} // namespace
} // namespace tvl
