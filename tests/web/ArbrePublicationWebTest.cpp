/*
 * Exercises the tree of web publication options: its records on disk, its declaration and purge,
 * its reads and writes, its walks, and the tabs, meals and profile flags built on it. Nodes are
 * found by parent ident, name and index, and a single table cursor is shared by the calls, so
 * tests either position it first or read through a helper that puts it back. Declaring calls
 * return the ident that children then take as their parent, so parents come first. Table layout,
 * file version and conversion flags are globals, which the fixture resets around each test.
 * Several tests run a list of cases in which one case starts from the state the previous one left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "recordstore/NetQa.h"
#include "tables/EssaiTables.h"
#include "tables/EtatBase.h"
#include "tables/OctetsHex.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/web/TvlPublicationSurInternet.h"

using namespace tvl;
using namespace tvl::web;

namespace {

// Gives each test a fresh base with its tables defined, plus helpers to read a node, alter one
// directly and build a small teachers' space.
class ArbrePublicationWeb : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        // An empty version stands for no file being read. A version left over from another test
        // could select an older layout or skip the records on load.
        VersionFichierLu = {};
    }
    // The flags and the version are cleared before the table is declared again, because the
    // declaration picks its layout from them. Declared first, the table would keep the 124-byte
    // layout of the conversion test and pass it on to the next one.
    void TearDown() override {
        ConversionEnCours = false;
        ModeTransfert = false;
        VersionFichierLu = {};
        ReseauLibererRegistre();
        UniteOptionsPublication().DeclarerTable(); // the current layout again
        ReseauLibererRegistre();
        essai::RendreBase();
    }
    static TTableStockage* Table() { return UniteOptionsPublication().Table(); }
    // The node of that ident, read without moving the cursor.
    static OptionPublication Noeud(uint32_t ident) {
        // The returned copy is made before this guard is destroyed, so it holds the node found
        // even though the cursor then goes back. EXPECT is used since ASSERT cannot return from a
        // function that yields a value; for an unknown ident the failure is recorded and the copy
        // is not that node.
        TPositionSauvee p(Table());
        EXPECT_TRUE(OptionsPublicationTrouverParIdent(ident)) << ident;
        return OptionPublicationCourante();
    }
    // A record changed behind the interface, as a damaged base would hold it.
    static void Alterer(uint32_t ident, const std::function<void(OptionPublication&)>& changer) {
        // The cursor is left on the altered node. A failed ASSERT here leaves only this helper,
        // and the calling test goes on.
        ASSERT_TRUE(OptionsPublicationTrouverParIdent(ident));
        changer(OptionPublicationCourante());
        StockageModifierRecord(Table());
        ASSERT_EQ(StockageStatut, 0);
    }
    // The teachers' space: its bar, tab 3 (notes) with 23 and 24, tab 4 (report cards) with 13.
    struct Espace {
        // Holds the idents given by the declarations. A member can bear the struct's own name only
        // as long as the struct declares no constructor.
        uint32_t Espace, Barre, Notes, ParClasse, ParGroupe, Bulletins, Bulletin;
    };
    static Espace CreerEspace() {
        Espace e{};
        // Index 1 is the number by which OngletEspace(1, ...) later finds this space. The bar
        // below it takes index 0 and the tabs take their own numbers as index.
        e.Espace = DeclarerNoeudOption(0, "Espace", 1, true, "EcnprincipalserveurhttpEspaceProfesseurs", 0);
        e.Barre = DeclarerNoeudOption(e.Espace, "Onglet", 0, true, "", 0);
        // The last argument is the rank among siblings: 1 here and 2 for tab 4, while 23 and 24
        // have ranks 0 and 1 under tab 3.
        e.Notes = DeclarerNoeudOption(e.Barre, "Onglet", 3, true, "", 1);
        e.ParClasse = DeclarerNoeudOption(e.Notes, "Onglet", 23, true, "", 0);
        e.ParGroupe = DeclarerNoeudOption(e.Notes, "Onglet", 24, true, "", 1);
        e.Bulletins = DeclarerNoeudOption(e.Barre, "Onglet", 4, true, "", 2);
        e.Bulletin = DeclarerNoeudOption(e.Bulletins, "Onglet", 13, true, "", 3);
        return e;
    }
};

// A node whose value and rank a user changed, in both layouts, written and read back.
TEST_F(ArbrePublicationWeb, OctetsDesDeuxDispositions) {
    // Parent 7 does not exist in this base: creation stores the parent ident without needing the
    // node. The record gets ident 1, the first of an empty table.
    ASSERT_TRUE(OptionsPublicationCreer(7, "Police", 3, true, 2, "#0000FF", kGenreCouleur));
    // The true marks the change as the user's. Value and rank move away from their defaults, so
    // each pair has two different contents and a swap between them would show in the bytes.
    ASSERT_TRUE(OptionsPublicationModifierValeur("#FF0000", true));
    ASSERT_TRUE(OptionsPublicationModifierRang(5, true));
    // Strings are a length byte followed by their full capacity: the name takes 8 to 38, one
    // filler byte brings the index to 40, the value takes 45 to 125 and the default 126 to 206.
    // Byte 219 is 0 because the user changed the value and the rank but not the published flag.
    const std::vector<uint8_t> actuel = essai::Disque(220)
                                            .U32(0, 1).U32(4, 7).Chaine(8, "Police").U32(40, 3).Octet(44, kGenreCouleur)
                                            .Chaine(45, "#FF0000").Chaine(126, "#0000FF").Octet(207, 1).U32(208, 5)
                                            .U32(212, 2).Octet(216, 1).Octet(217, 1).Octet(218, 1).Octet(219, 0);
    // the whole-base stream
    FluxBaseMemoire sortie;
    OptionsPublicationEnregistrer(sortie, nullptr);
    EXPECT_EQ(sortie.Octets(), actuel);
    // the per-table file
    std::vector<uint8_t> disque(220, 0xEE);
    // The buffer was filled with 0xEE, so a byte the conversion forgot to write, filler included,
    // would differ from the expected zero.
    ASSERT_TRUE(UniteOptionsPublication().ConvertirVersDisque(&OptionPublicationCourante(), disque.data(), 0, 0));
    EXPECT_EQ(disque, actuel);

    // read back into an empty table: the same record, and the counter follows it
    const OptionPublication ecrit = OptionPublicationCourante();
    // Defining the table again empties it, and the counter is set to 0 by hand so that the value
    // checked below can only come from the load.
    OptionsPublicationDefinirTable();
    UniteOptionsPublication().Compteur() = 0;
    FluxBaseMemoire entree(actuel);
    // The second argument is the number of records to read; one record must move the stream by
    // exactly 220 bytes.
    OptionsPublicationCharger(entree, 1);
    EXPECT_EQ(entree.Position(), 220u);
    OptionsPublicationApresChargement();
    EXPECT_EQ(UniteOptionsPublication().Compteur(), 1u);
    const OptionPublication lu = Noeud(1);
    // The comparison starts at Ident and leaves out the four bytes ahead of it in the record.
    // Everything after that must match, down to the end of the structure.
    EXPECT_EQ(std::memcmp(&lu.Ident, &ecrit.Ident, sizeof lu - 4), 0);

    // a base below 8.0 converted with its per-table files: the older layout, no parent nor flags
    ConversionEnCours = true;
    // Both the conversion flag and a version below 8.0 are in place before the declaration, which
    // is when the layout is chosen. The registry is released first so that the table can be
    // declared anew.
    VersionFichierLu = {7, 5, 0, 0};
    ReseauLibererRegistre();
    OptionsPublicationDeclarerTable();
    // The older record holds the ident at 0, the name at 4 to 34, the kind at 35, the index at 36
    // and the value at 40 to 120; three filler bytes bring it to 124.
    ASSERT_EQ(UniteOptionsPublication().DispositionDeclaree().Taille, 124u);
    const std::vector<uint8_t> ancien =
        essai::Disque(124).U32(0, 1).Chaine(4, "Police").Octet(35, kGenreCouleur).U32(36, 3).Chaine(40, "#FF0000");
    std::vector<uint8_t> disqueAncien(220, 0xEE);
    // The buffer is longer than the older record, so only its first 124 bytes are compared.
    ASSERT_TRUE(UniteOptionsPublication().ConvertirVersDisque(&lu, disqueAncien.data(), 0, 0));
    EXPECT_EQ(std::vector<uint8_t>(disqueAncien.begin(), disqueAncien.begin() + 124), ancien);
    OptionPublication relu;
    OptionsPublicationInitialiserEnregistrement(relu);
    // The 9 passed here is not in the bytes: it is the file key, which must end up in CleFichier.
    // The fields that the older layout lacks must come out as zero or empty.
    ASSERT_TRUE(UniteOptionsPublication().ConvertirDepuisDisque(ancien.data(), &relu, 9, 0));
    EXPECT_EQ(relu.Ident, 1u);
    EXPECT_EQ(relu.Pere, 0u) << "that layout has no parent";
    EXPECT_EQ(relu.Nom.Texte(), "Police");
    EXPECT_EQ(relu.Indice, 3u);
    EXPECT_EQ(relu.Genre, kGenreCouleur);
    EXPECT_EQ(relu.Valeur.Texte(), "#FF0000");
    EXPECT_EQ(relu.ValeurDefaut.Texte(), "");
    EXPECT_EQ(relu.Rang, 0);
    EXPECT_EQ(relu.RangDefaut, 0);
    EXPECT_EQ(relu.ValeurModifiee + relu.RangModifie + relu.Publie + relu.PublieDefaut + relu.PublieModifie, 0);
    EXPECT_EQ(relu.CleFichier, 9);
    // the whole-base stream keeps the current layout meanwhile
    FluxBaseMemoire base;
    // The layout declared for the per-table file does not govern this stream, which still writes
    // 220 bytes with parent, defaults and flags.
    OptionsPublicationEnregistrer(base, nullptr);
    EXPECT_EQ(base.Octets(), actuel);
}

// Length bytes above their field's capacity are cut to it: the record reads and walks.
TEST_F(ArbrePublicationWeb, LongueursAbimeesCoupees) {
    // The record is a published root node, so it would normally be reached by a walk from 0. Its
    // length bytes are then overwritten in place, each beyond its field: 200 for a capacity of 30,
    // 255 and 90 for a capacity of 80.
    std::vector<uint8_t> abime = essai::Disque(220).U32(0, 4).U32(4, 0).Chaine(8, "Onglets").Octet(44, kGenreNoeud).Octet(217, 1);
    abime[8] = 200;   // Nom
    abime[45] = 255;  // Valeur
    abime[126] = 90;  // ValeurDefaut
    FluxBaseMemoire entree(abime);
    OptionsPublicationCharger(entree, 1);
    const OptionPublication r = Noeud(4);
    // Left at 200, the length would make the text run over the index, the kind and the value that
    // follow the name.
    EXPECT_EQ(r.Nom.Longueur, 30);
    EXPECT_EQ(r.Valeur.Longueur, 80);
    EXPECT_EQ(r.ValeurDefaut.Longueur, 80);
    // An action that never answers true makes the walk return 0, so this shows that it came to its
    // end.
    EXPECT_EQ(OptionsPublicationParcourirDescendants(0, [](uint32_t, int) { return false; }), 0u);
    // The name is now 30 characters, the seven letters and the zeros after them, and a search for
    // that same text must still find ident 4.
    EXPECT_EQ(OptionsPublicationChercherDescendant(0, r.Nom.Texte(), 0), 4u);
}

// Whole-base files: older than the table, none of its records and a counter of 0; a partial import
// that leaves the table out, and a teacher's file, consume its records without keeping them.
TEST_F(ArbrePublicationWeb, ChargementSelonLaBase) {
    ASSERT_TRUE(OptionsPublicationCreer(0, "Onglets", 0, true, 0, "", kGenreNoeud));
    // Parent 1 is the node created just above, which took the first ident of the empty table.
    ASSERT_TRUE(OptionsPublicationCreer(1, "Onglet", 8, true, 0, "", kGenreNoeud));
    FluxBaseMemoire deux;
    OptionsPublicationEnregistrer(deux, nullptr);
    ASSERT_EQ(deux.Octets().size(), 440u);

    OptionsPublicationDefinirTable();
    // A counter of 55 with no record behind it: the load of an older base has to bring it to 0 and
    // not leave the old value.
    UniteOptionsPublication().Compteur() = 55;
    VersionFichierLu = {8, 0, 0, 3};
    FluxBaseMemoire rien;
    OptionsPublicationCharger(rien, 0);
    OptionsPublicationApresChargement();
    EXPECT_EQ(OptionsPublicationCompter(), 0u);
    EXPECT_EQ(UniteOptionsPublication().Compteur(), 0u);

    VersionFichierLu = {};
    {
        // Puts the program's hook back at the end of the block, even if an assertion leaves the
        // test early.
        essai::GardeCrochet<std::function<bool(int)>> garde(FichierBaseDonnees.EstTableNonSelectionnee);
        // Only number 136 is reported as left out, so the load has to ask about its own table.
        FichierBaseDonnees.EstTableNonSelectionnee = [](int numero) { return numero == 136; };
        FluxBaseMemoire flux(deux.Octets());
        OptionsPublicationCharger(flux, 2);
        // The two records are still read past, 2 x 220 bytes. Otherwise whatever follows them in
        // the stream would be read from the wrong place.
        EXPECT_EQ(flux.Position(), 440u);
        EXPECT_EQ(OptionsPublicationCompter(), 0u) << "table not selected";
    }
    {
        ModeTransfert = true;
        FluxBaseMemoire flux(deux.Octets());
        OptionsPublicationCharger(flux, 2);
        // Cleared before the checks, so that the normal load below does not run as a teacher's
        // file.
        ModeTransfert = false;
        EXPECT_EQ(flux.Position(), 440u);
        EXPECT_EQ(OptionsPublicationCompter(), 0u) << "teacher's file";
    }
    FluxBaseMemoire flux(deux.Octets());
    OptionsPublicationCharger(flux, 2);
    EXPECT_EQ(OptionsPublicationCompter(), 2u);
    // The records go up to ident 2 while the counter says 0. Without a correction the next
    // creation would give ident 1 a second time.
    UniteOptionsPublication().Compteur() = 0;
    bool marquee = false;
    essai::GardeCrochet<std::function<void()>> marque(FichierBaseDonnees.MarquerBaseModifiee);
    // The hook writes to a local variable by reference. Its guard is declared after that variable,
    // so the hook is restored before the variable disappears.
    FichierBaseDonnees.MarquerBaseModifiee = [&] { marquee = true; };
    OptionsPublicationApresChargement();
    EXPECT_EQ(UniteOptionsPublication().Compteur(), 2u);
    EXPECT_TRUE(marquee) << "the counter had to be raised";
}

// A declaration keeps what a user set, replaces a node of another kind after the purge, changes
// nothing when repeated, and purges a second base's nodes as well as the first's.
TEST_F(ArbrePublicationWeb, Declaration) {
    // Its ident is the parent of the options declared below, so it has to exist for the rest of
    // the test.
    const uint32_t cahier = DeclarerNoeudOption(0, "Onglet", 17, true, "TvlPublicationSurInternetPageCahierDeTextes", 0);
    ASSERT_NE(cahier, 0u);
    const uint32_t url = DeclarerBooleenOption(cahier, "PublierUrl", 0, false, true);
    const uint32_t taille = DeclarerEntierOption(cahier, "TailleDocument", 0, false, 1000);
    // Writing through this call marks the value as the user's, which the first two cases rely on.
    ASSERT_TRUE(EcrireBooleenOption(false, cahier, "PublierUrl", 0));
    EXPECT_FALSE(EcrireBooleenOption(false, cahier, "PublierUrl", 0)) << "the same text is not written again";

    // One declaration and what its node must hold afterwards: the value, its default and whether
    // the value still counts as the user's.
    struct Cas {
        const char* Nom;
        std::function<uint32_t()> Declarer;
        const char *Valeur, *Defaut;
        bool Modifiee;
    } const cas[] = {
        // the user's false stays, the default follows the catalogue
        {"user's value kept", [&] { return DeclarerBooleenOption(cahier, "PublierUrl", 0, false, true); }, "false", "true", true},
        // the user's value back equal to the default: still the user's
        {"user's value equal to the default",
         [&] {
             // The user writes true, which is also the default. The mark must stay, or a later
             // change of the default would overwrite a choice the user made.
             EcrireBooleenOption(true, cahier, "PublierUrl", 0);
             return DeclarerBooleenOption(cahier, "PublierUrl", 0, false, true);
         },
         "true", "true", true},
        // no user: the catalogue's new default replaces value and default
        {"new default", [&] { return DeclarerEntierOption(cahier, "TailleDocument", 0, false, 2000); }, "2000", "2000", false},
    };
    // The order matters: the second case writes over the false that the first one finds kept.
    for (const Cas& c : cas) {
        const uint32_t ident = c.Declarer();
        const OptionPublication r = Noeud(ident);
        EXPECT_EQ(r.Valeur.Texte(), c.Valeur) << c.Nom;
        EXPECT_EQ(r.ValeurDefaut.Texte(), c.Defaut) << c.Nom;
        EXPECT_EQ(r.ValeurModifiee, c.Modifiee) << c.Nom;
    }
    EXPECT_EQ(url, Noeud(url).Ident);
    EXPECT_EQ(LireEntierOption(cahier, "TailleDocument", 0), 2000);
    // Given an ident with an empty name and index 0, the lookup returns the node itself, even
    // though this one is an integer option.
    EXPECT_EQ(taille, OptionsPublicationNoeud(taille, "", 0));

    // rank and published flag set by a user stay too
    ASSERT_TRUE(OptionsPublicationEcrirePublie(false, cahier, "", 0, true));
    // The rank is changed on the current node, so the cursor is placed on it first.
    ASSERT_TRUE(OptionsPublicationTrouverParIdent(cahier));
    ASSERT_TRUE(OptionsPublicationModifierRang(4, true));
    // Declared again with published true and rank 0: the default follows the declaration, while
    // the user's flag 0 and rank 4 stay.
    DeclarerNoeudOption(0, "Onglet", 17, true, "TvlPublicationSurInternetPageCahierDeTextes", 0);
    EXPECT_EQ(Noeud(cahier).Publie, 0);
    EXPECT_EQ(Noeud(cahier).PublieDefaut, 1);
    EXPECT_EQ(Noeud(cahier).Rang, 4);

    // another kind: untouched and unmarked, purged, then made with its new kind
    ASSERT_TRUE(OptionsPublicationCreer(cahier, "PublierDocuments", 0, false, 0, "oui", kGenreChaine));
    const uint32_t ancien = OptionPublicationCourante().Ident;
    // One full pass of declarations. A node not declared between the start and the purge is
    // deleted, so the pass has to name the parent tab and both older options as well as the option
    // under test.
    const auto passe = [&] {
        OptionsPublicationCommencerVues();
        DeclarerNoeudOption(0, "Onglet", 17, true, "TvlPublicationSurInternetPageCahierDeTextes", 0);
        DeclarerBooleenOption(cahier, "PublierUrl", 0, false, true);
        DeclarerEntierOption(cahier, "TailleDocument", 0, false, 2000);
        // The existing string node has the same place but another kind, so the declaration returns
        // 0 and does not mark it as met. The purge then removes it, and the next pass finds the
        // place free.
        const uint32_t d = DeclarerBooleenOption(cahier, "PublierDocuments", 0, false, true);
        OptionsPublicationPurgerNonVues();
        return d;
    };
    EXPECT_EQ(passe(), 0u);
    EXPECT_FALSE(OptionsPublicationTrouverParIdent(ancien)) << "purged";
    // The second pass creates the boolean node, under a new ident.
    const uint32_t nouveau = passe();
    ASSERT_NE(nouveau, 0u);
    EXPECT_EQ(Noeud(nouveau).Genre, kGenreBooleen);
    EXPECT_EQ(LireBooleenOption(cahier, "PublierDocuments", 0), true);

    // a repeated pass creates, changes and deletes nothing
    const uint32_t nombre = OptionsPublicationCompter(), compteur = UniteOptionsPublication().Compteur();
    {
        essai::Journal journal;
        passe();
        // In the trace checked by ChangementsJournalises each change writes an S and an M, so the
        // absence of both letters shows that the pass wrote nothing.
        EXPECT_EQ(journal.Texte().find('S'), std::string::npos) << journal.Texte();
        EXPECT_EQ(journal.Texte().find('M'), std::string::npos) << journal.Texte();
    }
    EXPECT_EQ(OptionsPublicationCompter(), nombre);
    EXPECT_EQ(UniteOptionsPublication().Compteur(), compteur);
}

// The list of nodes met belongs to one pass. If it outlived the first base, nodes 1 and 2 of the
// second would pass for declared and escape the purge.
TEST_F(ArbrePublicationWeb, SecondeBasePurgee) {
    // a first base's pass meets idents 1 and 2
    OptionsPublicationCommencerVues();
    DeclarerNoeudOption(0, "Onglets", 0, true, "", 0);
    DeclarerNoeudOption(0, "Espace", 0, true, "", 0);
    OptionsPublicationPurgerNonVues();
    // another base: its own old nodes under the same idents, and one above 20000
    OptionsPublicationDefinirTable();
    // With the counter back at 0, the two nodes created next take idents 1 and 2, the same as
    // those met in the first base.
    UniteOptionsPublication().Compteur() = 0;
    ASSERT_TRUE(OptionsPublicationCreer(0, "O_Notes", 0, false, 0, "true", kGenreBooleen));
    ASSERT_TRUE(OptionsPublicationCreer(0, "SO_Releves", 0, false, 0, "true", kGenreBooleen));
    // The next creation takes counter plus one, 25001, so the record of nodes met must also cope
    // with large idents.
    UniteOptionsPublication().Compteur() = 25000;
    ASSERT_TRUE(OptionsPublicationCreer(0, "SO_Menus", 0, false, 0, "true", kGenreBooleen));
    OptionsPublicationCommencerVues();
    const uint32_t onglets = DeclarerNoeudOption(0, "Onglets", 0, true, "", 0);
    OptionsPublicationPurgerNonVues();
    // Of the three old nodes and the one declared, only the declared one remains.
    EXPECT_EQ(OptionsPublicationCompter(), 1u);
    EXPECT_TRUE(OptionsPublicationTrouverParIdent(onglets));
    EXPECT_FALSE(OptionsPublicationExiste(0, "O_Notes", 0));
    EXPECT_FALSE(OptionsPublicationExiste(0, "SO_Menus", 0));
}

TEST_F(ArbrePublicationWeb, LecturesEtEcritures) {
    const uint32_t cahier = DeclarerNoeudOption(0, "Onglet", 17, true, "TvlPublicationSurInternetPageCahierDeTextes", 0);
    const uint32_t taille = DeclarerEntierOption(cahier, "TailleDocument", 0, false, 1000);
    const uint32_t libelle = DeclarerChaineOption(cahier, "LibelleBouton", 0, true, "Information");
    // by ident (empty name, index 0): any kind
    EXPECT_EQ(OptionsPublicationLireTexte(kGenreChaine, taille, "", 0), "1000");
    // Found by parent, name and index, a node of another kind counts as absent and reads as empty
    // text.
    EXPECT_EQ(OptionsPublicationLireTexte(kGenreChaine, cahier, "TailleDocument", 0), "") << "by step, the kind counts";
    EXPECT_EQ(LireEntierOption(cahier, "TAILLEDOCUMENT", 0), 1000) << "names without case";
    EXPECT_EQ(OptionsPublicationNoeud(taille, "", 0), taille);
    // By name, this call accepts only nodes and gives 0 for an option; the line above, by ident,
    // has no such limit.
    EXPECT_EQ(OptionsPublicationNoeud(cahier, "TailleDocument", 0), 0u) << "not a node";
    EXPECT_EQ(OptionsPublicationNoeud(0, "Onglet", 17), cahier);
    EXPECT_EQ(OptionsPublicationNoeud(999, "", 0), 0u);
    EXPECT_EQ(OptionsPublicationPere(taille, "", 0), cahier);
    EXPECT_EQ(OptionsPublicationLireIndice(cahier, "", 0), 17u);
    // An absent option reads as the empty value of its kind: empty text, false or 0, with no error
    // raised.
    EXPECT_EQ(OptionsPublicationLireTexte(kGenreEntier, cahier, "Absent", 0), "");
    EXPECT_EQ(LireBooleenOption(cahier, "Absent", 0), false);
    EXPECT_EQ(LireCouleurOption(cahier, "Absent", 0), 0u);
    EXPECT_FALSE(OptionsPublicationLirePublie(taille, "", 0));
    EXPECT_TRUE(OptionsPublicationLirePublie(libelle, "", 0));

    // reads keep the cursor; Existe makes the node current
    ASSERT_TRUE(OptionsPublicationTrouverParIdent(libelle));
    // Both the read and the search visit other nodes and must put the cursor back on the label,
    // whatever they found.
    LireEntierOption(cahier, "TailleDocument", 0);
    OptionsPublicationChercherDescendant(0, "TailleDocument", 0);
    EXPECT_EQ(OptionPublicationCourante().Ident, libelle);
    EXPECT_TRUE(OptionsPublicationLirePublie(kOptionPublicationCourante, "", 0));
    // A successful existence test moves the cursor on purpose: callers use the current record
    // straight after it.
    ASSERT_TRUE(OptionsPublicationExiste(cahier, "TailleDocument", 0));
    EXPECT_EQ(OptionPublicationCourante().Ident, taille);

    // A write, its expected answer, and the node to look at afterwards. For the absent target that
    // node is the label, which must not have changed.
    struct Cas {
        const char* Nom;
        std::function<bool()> Ecrire;
        bool Ecrit;
        uint32_t Noeud;
        const char* Valeur;
    } const cas[] = {
        {"empty integer refused", [&] { return OptionsPublicationEcrireTexte("", kGenreEntier, cahier, "TailleDocument", 0); }, false, taille, "1000"},
        {"integer written", [&] { return EcrireEntierOption(500, cahier, "TailleDocument", 0); }, true, taille, "500"},
        {"same text not written", [&] { return EcrireEntierOption(500, cahier, "TailleDocument", 0); }, false, taille, "500"},
        {"another kind refused", [&] { return EcrireChaineOption("x", cahier, "TailleDocument", 0); }, false, taille, "500"},
        {"absent node refused", [&] { return EcrireChaineOption("x", cahier, "Absent", 0); }, false, libelle, "Information"},
        {"empty string clears", [&] { return EcrireChaineOption("", cahier, "LibelleBouton", 0); }, true, libelle, ""},
        {"by ident, any kind", [&] { return OptionsPublicationEcrireTexte("750", kGenreChaine, taille, "", 0); }, true, taille, "750"},
        {"cut to 80", [&] { return EcrireChaineOption(std::string(90, 'a'), cahier, "LibelleBouton", 0); }, true, libelle,
         "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"},
    };
    // The cases build on each other: the repeated 500 is refused only because the case before
    // wrote it, and 90 letters are cut to 80 in a label that was just emptied.
    for (const Cas& c : cas) {
        EXPECT_EQ(c.Ecrire(), c.Ecrit) << c.Nom;
        EXPECT_EQ(Noeud(c.Noeud).Valeur.Texte(), c.Valeur) << c.Nom;
    }
    // The user's 750 does not touch the declared default, which is still 1000.
    EXPECT_EQ(Noeud(taille).ValeurModifiee, 1);
    EXPECT_EQ(Noeud(taille).ValeurDefaut.Texte(), "1000");
    // a date without its time
    const uint32_t date = OptionsPublicationDeclarer(cahier, "Depuis", 0, false, kGenreDate, "01/09/2026", 0);
    ASSERT_NE(date, 0u);
    // The added 0.5 is noon. The text keeps day, month and year only, so the time must not appear.
    EXPECT_TRUE(EcrireDateOption(EncoderDate(2027, 1, 2) + 0.5, cahier, "Depuis", 0));
    EXPECT_EQ(Noeud(date).Valeur.Texte(), "02/01/2027");
}

TEST_F(ArbrePublicationWeb, PublierUnOngletDansSonEspace) {
    const Espace e = CreerEspace();
    // Tab number 0 gives the space's bar. An unknown tab, or a space that was not declared, gives
    // 0.
    EXPECT_EQ(OngletEspace(1, 0), e.Barre);
    EXPECT_EQ(OngletEspace(1, 13), e.Bulletin);
    EXPECT_EQ(OngletEspace(1, 99), 0u);
    EXPECT_EQ(OngletEspace(2, 3), 0u);
    // Counts the published tabs below the bar, at both levels: 3, 23, 24, 4 and 13, without the
    // bar itself.
    EXPECT_EQ(NombreOngletsPublies(e.Barre), 5u);

    // Genre is the tab's number in the space, and Resultat tells whether the request was carried
    // out.
    struct Cas {
        const char* Nom;
        bool Publier;
        uint32_t Genre;
        bool Resultat;
        // published flags of 3, 23, 24, 4, 13 and the bar after
        std::vector<int> Publies;
    } const cas[] = {
        {"one sub-tab of two", false, 23, true, {1, 0, 1, 1, 1, 1}},
        {"the last sub-tab takes its tab", false, 24, true, {0, 0, 0, 1, 1, 1}},
        {"a sub-tab published publishes its tab", true, 24, true, {1, 0, 1, 1, 1, 1}},
        {"a tab takes its sub-tabs", false, 3, true, {0, 0, 0, 1, 1, 1}},
        {"the space's last tab is published again", false, 13, false, {0, 0, 0, 1, 1, 1}},
        {"a tab with its sub-tabs", true, 3, true, {1, 1, 1, 1, 1, 1}},
    };
    // Each case starts from the flags left by the one before. After the fourth, only 4 and 13 are
    // still published, so removing 13 would empty the space: the fifth answers false and leaves
    // both published.
    for (const Cas& c : cas) {
        EXPECT_EQ(PublierOngletEspace(c.Publier, 1, c.Genre), c.Resultat) << c.Nom;
        std::vector<int> publies;
        for (uint32_t t : {e.Notes, e.ParClasse, e.ParGroupe, e.Bulletins, e.Bulletin, e.Barre}) publies.push_back(Noeud(t).Publie);
        EXPECT_EQ(publies, c.Publies) << c.Nom;
    }
    EXPECT_EQ(Noeud(e.Notes).PublieModifie, 1) << "set by the user";
    EXPECT_TRUE(OngletEspacePublie(1, 13));
    EXPECT_FALSE(PublierOngletEspace(true, 1, 99)) << "no such tab";
}

TEST_F(ArbrePublicationWeb, RepasPublies) {
    const uint32_t onglets = DeclarerNoeudOption(0, "Onglets", 0, true, "", 0);
    const uint32_t menus = DeclarerNoeudOption(onglets, "Onglet", 10, true, "TvlPublicationSurInternetPageMenus", 0);
    EnsembleJoursWeb ouverts = 0;
    // The set holds days 1 to 5, so day 6 is the nearest one outside it.
    for (int j = 1; j <= 5; ++j) ouverts |= MembreJoursWeb(j);
    // The index is the meal: meal 0 is published by default and meal 1 is not, with the same open
    // days for both.
    DeclarerBooleenOption(menus, "AvecRepas", 0, true, true);
    DeclarerBooleenOption(menus, "AvecRepas", 1, true, false);
    DeclarerJoursOption(menus, "JoursActif", 0, false, ouverts);
    DeclarerJoursOption(menus, "JoursActif", 1, false, ouverts);
    // Day 0 asks about the meal alone: it is true for meal 0 although the set has no day 0. Days
    // 55 and 60 lie outside the week and answer false, as does meal 2, which was never declared.
    struct Cas {
        uint32_t Repas, Jour;
        bool Publie;
    } const cas[] = {{0, 0, true}, {0, 1, true}, {0, 5, true}, {0, 6, false}, {0, 55, false},
                     {0, 60, false}, {1, 0, false}, {1, 1, false}, {2, 0, false}};
    for (const Cas& c : cas) EXPECT_EQ(RepasPublie(c.Repas, c.Jour), c.Publie) << c.Repas << "/" << c.Jour;
    ASSERT_TRUE(EcrireBooleenOption(true, menus, "AvecRepas", 1));
    // Meal 1 now has day 6 alone, the reverse of meal 0, so a read that mixed up their sets would
    // fail below.
    ASSERT_TRUE(EcrireJoursOption(MembreJoursWeb(6), menus, "JoursActif", 1));
    EXPECT_TRUE(RepasPublie(1, 0));
    EXPECT_TRUE(RepasPublie(1, 6));
    EXPECT_FALSE(RepasPublie(1, 1));
    EXPECT_TRUE(RepasPublie(0, 1)) << "each meal its own days";
    EXPECT_EQ(OngletCatalogue(10), menus);
    EXPECT_EQ(OngletCatalogueDuNoeud(OngletCatalogue(10)), menus);
}

// A parent cycle, a node of an unknown kind and a node its own parent never hang a walk.
TEST_F(ArbrePublicationWeb, CyclesSansBlocage) {
    const Espace e = CreerEspace();
    // Kind 77 has no meaning here. The text can still be read by asking for that same number, but
    // the walks must pass over the node.
    ASSERT_TRUE(OptionsPublicationCreer(e.Notes, "Inconnu", 0, true, 0, "?", 77));
    const uint32_t inconnu = OptionPublicationCourante().Ident;
    EXPECT_EQ(OptionsPublicationLireTexte(77, e.Notes, "Inconnu", 0), "?");
    // tab 3 made the child of its own sub-tab 23, and tab 4 its own parent
    Alterer(e.Notes, [&](OptionPublication& r) { r.Pere = e.ParClasse; });
    Alterer(e.Bulletins, [&](OptionPublication& r) { r.Pere = e.Bulletins; });
    std::vector<uint32_t> vus;
    EXPECT_EQ(OptionsPublicationParcourirDescendants(e.ParClasse,
                                                     [&](uint32_t ident, int) {
                                                         vus.push_back(ident);
                                                         return false;
                                                     }),
              0u);
    // Starting from 23, its only child is 3, whose children are 23, 24 and the unknown node. The
    // starting point counts as already visited.
    EXPECT_EQ(vus, (std::vector<uint32_t>{e.Notes, e.ParGroupe})) << "23 is not visited again, the unknown kind is skipped";
    EXPECT_EQ(OptionsPublicationChercherDescendant(e.Bulletins, "Onglet", 99), 0u);
    EXPECT_EQ(OptionsPublicationChercherDescendant(e.Notes, "Onglet", 24), e.ParGroupe);
    EXPECT_EQ(NombreOngletsPublies(e.ParClasse), 2u);
    // Tab 4 finds itself among its own children and skips itself, which leaves 13.
    EXPECT_EQ(NombreOngletsPublies(e.Bulletins), 1u);
    EXPECT_EQ(OngletEspace(1, 13), 0u) << "no longer reachable from the space";
    EXPECT_FALSE(PublierOngletEspace(false, 1, 3));
    EXPECT_TRUE(OptionsPublicationTrouverParIdent(inconnu));
}

// Depth-first, children by name, rank and index; depths from 0; the walk stops on the action's true.
TEST_F(ArbrePublicationWeb, OrdreDesDescendants) {
    const Espace e = CreerEspace();
    // A colour is an option and not a node, so the walk below must not report it.
    DeclarerCouleurOption(e.Notes, "Couleur", 0, true, 0xFF);
    // Rank 9 is the highest under the bar, yet this node comes first, because the name is compared
    // before the rank.
    const uint32_t police = DeclarerNoeudOption(e.Barre, "Apparence", 0, true, "", 9);
    std::vector<std::pair<uint32_t, int>> vus;
    EXPECT_EQ(OptionsPublicationParcourirDescendants(e.Espace,
                                                     [&](uint32_t ident, int profondeur) {
                                                         vus.emplace_back(ident, profondeur);
                                                         return false;
                                                     }),
              0u);
    EXPECT_EQ(vus, (std::vector<std::pair<uint32_t, int>>{{e.Barre, 0},
                                                           {police, 1},
                                                           {e.Notes, 1},
                                                           {e.ParClasse, 2},
                                                           {e.ParGroupe, 2},
                                                           {e.Bulletins, 1},
                                                           {e.Bulletin, 2}}));
    // The walk returns the ident on which the action answered true, here in the middle of the
    // second level.
    EXPECT_EQ(OptionsPublicationParcourirDescendants(e.Espace, [&](uint32_t ident, int) { return ident == e.ParClasse; }),
              e.ParClasse);
}

// Every change journalled in its own bracket, the published flag's too.
TEST_F(ArbrePublicationWeb, ChangementsJournalises) {
    essai::Journal journal;
    essai::Journal::Observee = &UniteOptionsPublication();
    ASSERT_TRUE(OptionsPublicationCreer(0, "Onglets", 0, true, 0, "", kGenreNoeud));
    ASSERT_TRUE(OptionsPublicationModifierValeur("Libelle", true));
    ASSERT_TRUE(OptionsPublicationModifierPublie(false, true));
    ASSERT_TRUE(OptionsPublicationModifierRang(3, false));
    OptionsPublicationSupprimer();
    // Five changes, five groups closed by a bar: creation, value, published flag, rank, deletion.
    // Two changes sharing a group, or one left outside, would alter the text.
    EXPECT_EQ(journal.Texte(), "V1 S0/0:n1 M D1 | V1 S1/0:n1 M D1 | V1 S1/0:n1 M D1 | V1 S1/0:n1 M D1 | V1 S2/0:n1 M D1 |");
    EXPECT_EQ(OptionsPublicationCompter(), 0u);
    // With the table empty there is no current node: a second deletion does nothing and adds no
    // failure.
    OptionsPublicationSupprimer();
    EXPECT_FALSE(OptionsPublicationModifierPublie(true, true)) << "no current node";
}

// A new teacher profile gets its flags under every tab of the teachers' space without a pass.
TEST_F(ArbrePublicationWeb, NonPublieDuNouveauProfil) {
    const Espace e = CreerEspace();
    // This tab and the one below it are declared unpublished, unlike those of CreerEspace, so that
    // both possible flags are checked.
    const uint32_t options = DeclarerNoeudOption(e.Barre, "Onglet", 32, false, "", 6);
    const uint32_t telecharger = DeclarerNoeudOption(options, "Onglet", 33, false, "", 0);
    const uint32_t parents = DeclarerNoeudOption(0, "Espace", 2, true, "", 0);
    const uint32_t barreParents = DeclarerNoeudOption(parents, "Onglet", 0, true, "", 0);
    const uint8_t vide[kTailleBlocProf] = {};
    ASSERT_TRUE(CreerAutorisationProfesseur("Stagiaires", vide, vide, vide));
    // The profile's ident serves as the index of its NonPublie nodes, one under each tab.
    const uint32_t profil = AutorisationProfCourante().Ident;
    DeclarerNonPublieProfilCourant();
    // The expected flag is the opposite of the tab's own published state: false under the
    // published tabs, true under 32 and 33.
    struct Cas {
        uint32_t Onglet;
        bool Valeur;
    } const cas[] = {{e.Barre, false}, {e.Notes, false}, {e.ParClasse, false}, {e.ParGroupe, false}, {e.Bulletins, false},
                     {e.Bulletin, false}, {options, true}, {telecharger, true}};
    for (const Cas& c : cas) {
        // Makes the flag's node current, which the next two lines read.
        ASSERT_TRUE(OptionsPublicationExiste(c.Onglet, "NonPublie", profil)) << c.Onglet;
        EXPECT_EQ(OptionPublicationCourante().Genre, kGenreBooleen);
        EXPECT_EQ(OptionPublicationCourante().Publie, 0);
        EXPECT_EQ(LireBooleenOption(c.Onglet, "NonPublie", profil), c.Valeur) << c.Onglet;
    }
    EXPECT_FALSE(OptionsPublicationExiste(barreParents, "NonPublie", profil)) << "only the teachers' space";
    EXPECT_EQ(AutorisationProfCourante().Ident, profil) << "the profiles' cursor kept";
    const uint32_t nombre = OptionsPublicationCompter();
    DeclarerNonPublieProfilCourant();
    // Declaring the same profile twice must find the existing nodes and add none.
    EXPECT_EQ(OptionsPublicationCompter(), nombre);
}

TEST_F(ArbrePublicationWeb, TaillesDePolice) {
    // Copied into a vector so that the list can be compared in one go, order included.
    const std::vector<int> tailles(TaillesPolice().begin(), TaillesPolice().end());
    EXPECT_EQ(tailles, (std::vector<int>{4, 6, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72}));
}

} // namespace
