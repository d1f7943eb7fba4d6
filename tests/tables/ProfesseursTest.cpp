// The teachers: the default teacher, creation with its personal data, the archived homonym, the
// password rules, the generated logins and passwords, the formatters and file names, the walks and
// counts, deletion and archiving, and the merge of a teacher's file.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tables/EssaiHistorique.h"
#include "foundation/Codage.h"
#include "recordstore/Commandes.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"
#include "tables/CatalogueTables.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/EssaiTables.h"
#include "tables/OctetsHex.h"
#include "recordstore/NetBases.h"
#include "recordstore/NetQa.h"
#include "recordstore/TablesModifiees.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/personnes/TvlDiscipline.h"
#include "objectdb/TableauIndices.h"
#include "tables/personnes/TvlInfosProfesseur.h"
#include "tables/personnes/TvlOrdresProfesseur.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/EssaiCours.h"
#include "tables/web/TvlEvenements.h"
#include "tables/web/TvlRelationsInternet.h"
#include "tables/ResultatsPourDonnees.h"

using namespace tvl;

namespace {

// Exercises the teachers' table through its public functions, each test against a freshly prepared
// base that already holds the default teacher. Nearly everything works on a shared current record:
// creating, searching or moving to a number selects a teacher, and calls such as
// ArchiverProfesseur or SupprimerProfesseur then act on it. A test that has touched other records
// therefore moves back with StockageAllerAuRecord before it goes on. Results are read from the
// current record, from counts, and from lambdas the tests register in the hooks that tell other
// tables of a creation, a homonym or a deletion.
class Professeurs : public ::testing::Test {
protected:
    // The results history stands in for the results.
    essai::GardeCrochet<ResultatsPourDonnees> resultats_{ResultatsDonnees};
    // Tests push lambdas holding references to their own locals into these lists; an entry
    // surviving its test would call into a dead stack frame.
    essai::GardeCrochet<TablesPourProfesseurs> suivantes_{TablesProfesseurs};
    // The order matters: the tables must be defined before anything is created in them, and the
    // default teacher comes last, after the profiles, because it is expected to hold profile 1. It
    // takes record 1 and Ident 1, so the first teacher a test creates gets Ident 2 and plain
    // counts start at 1.
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        CivilitesCreerParDefaut();
        CreerAutorisationsProfParDefaut();
        ProfesseursCreerParDefaut();
    }
    // These globals outlive a test. ChargementDUneBaseDeProfesseur leaves FichierProfesseurEnCours
    // and the connected teacher set and relies on this reset, which also runs when a failed ASSERT
    // ends a test early.
    void TearDown() override {
        ModeTransfert = false;
        FichierProfesseurEnCours = false;
        IdentProfesseurConnecte = 0;
        ReinitialiserProfesseurConnecte();
        essai::RendreBase();
    }
    // The record number, not the Ident: the two are separate keys. Moves, hooks and course links
    // take the record number, while discipline arrays and merges work with the Ident.
    static uint32_t Numero() { return StockageNumeroRecordCourant(UniteProfesseurs().Table()); }
    // Leaves the new teacher current. The check is an EXPECT because gtest's ASSERT macros need a
    // function returning void; after a failed creation the test goes on, and the number returned
    // is that of whatever record is current.
    static uint32_t Creer(const std::string& nom, const std::string& prenom) {
        EXPECT_TRUE(CreerProfesseur(nom, prenom)) << nom;
        return Numero();
    }
};

TEST_F(Professeurs, ProfesseurParDefaut) {
    ASSERT_EQ(ProfesseursCompter(), 1u);
    ASSERT_TRUE(ProfesseursTrouverParIdent(1));
    EXPECT_EQ(Numero(), 1u);
    EXPECT_TRUE(ProfesseurEstVide());
    const Professeur& p = ProfesseurCourant();
    EXPECT_EQ(p.Extrait, 1);
    EXPECT_EQ(p.Autorisation, 1u);
    EXPECT_EQ(TMotDePasse::Codage.Decoder(p.MotDePasse.Texte()), "") << "no supervisor: the coded empty password";
    EXPECT_NE(p.InfosProfesseur, 0u);
    // The default teacher has Extrait set and is not archived, yet both counts leave it out; only
    // ProfesseursCompter includes it.
    EXPECT_EQ(ProfesseursCompterNonHistoriques(), 0u);
    EXPECT_EQ(ProfesseursCompterExtraits(), 0u);
    EXPECT_FALSE(ArchiverProfesseur());
    EXPECT_FALSE(SupprimerProfesseur());
    EXPECT_EQ(ProfesseursCompter(), 1u) << "never deleted";
    // 3 records of 92 bytes make 276, the same record size that the merge test encodes by hand.
    EXPECT_EQ(ProfesseursTailleSurDisque(3), 276u);
    // A second call must find the default teacher and add nothing.
    ProfesseursCreerParDefaut();
    EXPECT_EQ(ProfesseursCompter(), 1u);
}

TEST_F(Professeurs, CreationHomonymesEtRenommage) {
    // The tables that follow the teachers hear of each creation, a refused one excepted.
    std::vector<std::string> crees;
    TablesProfesseurs.Creation.push_back([&](uint32_t p) { crees.push_back(FormaterNomProfesseur(p, false, 2)); });
    // A homonym met: the absence recap hears of a teacher brought back, the statistics of any.
    std::vector<std::pair<uint32_t, bool>> homonymes;
    TablesProfesseurs.Homonyme.push_back([&](uint32_t p, bool ramene) { homonymes.push_back({p, ramene}); });
    const uint32_t a = Creer("Martin", "Anne");
    EXPECT_EQ(ProfesseurCourant().Ident, 2u);
    EXPECT_TRUE(ProfesseurAllerAuxInfos());
    EXPECT_EQ(LireLoginProfesseurCourant(), "MARTIN");
    EXPECT_EQ(TCustomCodage::Decoder(LireMotDePasseInternetCodeProfesseurCourant()).size(), 6u);
    EXPECT_FALSE(CreerProfesseur("MARTIN", "anne")) << "name and first name compared without case";
    // The default teacher and Anne: the refused creation left no record behind.
    EXPECT_EQ(UniteProfesseurs().Compteur(), 2u);
    // A second Martin gets the login followed by 1.
    Creer("Martin", "Paul");
    EXPECT_EQ(LireLoginProfesseurCourant(), "MARTIN1");

    // An archived teacher comes back by creation, with new personal data.
    const uint32_t b = Creer("Durand", "Luc");
    // Kept to prove below that coming back replaces the personal data instead of reusing them.
    const uint32_t infosAvant = ProfesseurCourant().InfosProfesseur;
    ASSERT_TRUE(ArchiverProfesseur());
    EXPECT_TRUE(ProfesseurCourant().Historique);
    EXPECT_FALSE(ProfesseurCourant().Extrait);
    ASSERT_TRUE(CreerProfesseur("Durand", "Luc"));
    // The same record is revived, so whatever refers to b by number still points to the right
    // teacher.
    EXPECT_EQ(Numero(), b);
    EXPECT_FALSE(ProfesseurCourant().Historique);
    EXPECT_TRUE(ProfesseurCourant().Extrait);
    EXPECT_NE(ProfesseurCourant().InfosProfesseur, 0u);
    // The freed number may be given to the new personal data, so reaching infosAvant is wrong only
    // when it is not the number the teacher now holds.
    EXPECT_FALSE(StockageAllerAuRecord(UniteInfosProfesseurs().Table(), infosAvant) &&
                 infosAvant != ProfesseurCourant().InfosProfesseur)
        << "the old personal data are gone";
    EXPECT_EQ(crees, (std::vector<std::string>{"Martin Anne", "Martin Paul", "Durand Luc", "Durand Luc"}));
    // Two homonyms were met: the refused "MARTIN anne" reports a with false, and Durand's return
    // reports b with true. Durand also stands twice in crees, since a return counts as a creation
    // there.
    EXPECT_EQ(homonymes, (std::vector<std::pair<uint32_t, bool>>{{a, false}, {b, true}}));

    // Renaming onto a current teacher fails; onto an archived one, its history moves and it goes.
    // b teaches a course.
    essai::CoursDeClasse(0, {b});
    // A history line naming b, followed through the renamings below to see which teacher it
    // belongs to.
    const uint32_t ligne = essai::LigneHistoriqueDe(2005, 0, b, 0);
    ASSERT_TRUE(ArchiverProfesseur());
    ASSERT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), a));
    // The edits go into a copy, so the current record keeps its old name for as long as the
    // renaming is refused.
    Professeur image = ProfesseurCourant();
    image.Nom.Affecter("Martin");
    image.Prenom.Affecter("Paul");
    EXPECT_FALSE(ModifierProfesseur(image, true));
    image.Nom.Affecter("DURAND");
    image.Prenom.Affecter("luc");
    // An archived homonym that cannot be deleted (course links) keeps its history: nothing moves.
    EXPECT_FALSE(ModifierProfesseur(image, true));
    // Whether b can be deleted has to be settled before its history moves; otherwise a refusal
    // would leave the line already pointing to a.
    EXPECT_EQ(essai::LireLigneHistorique(ligne).Professeur, b);
    EXPECT_TRUE(ProfesseurExiste(b));
    EXPECT_EQ(Numero(), a);
    essai::DelierProfesseur(b);
    ASSERT_TRUE(ModifierProfesseur(image, true));
    // The renamed teacher keeps its own record and takes the spelling that was given, "DURAND"; it
    // is the archived homonym's record that disappears.
    EXPECT_EQ(Numero(), a);
    EXPECT_EQ(ProfesseurCourant().Nom.Texte(), "DURAND");
    EXPECT_FALSE(ProfesseurExiste(b));
    EXPECT_EQ(essai::LireLigneHistorique(ligne).Professeur, a) << "b's history came over to a";
    // Every command bracket opened above has been closed again, on the refused paths as well as
    // the successful ones.
    EXPECT_EQ(ProfondeurPileCommandes(), 0u);
}

// A creation is announced once, after its follow-up (the teacher has his personal data), and so is
// a teacher brought back from the archive; a refused homonym is not. The screens that show the
// teachers hear of each once the creation's bracket has closed.
TEST_F(Professeurs, LaCreationEstAnnonceeApresSaSuite) {
    // Filled in order of announcement, so a duplicate or a missing one shows in the final
    // comparison.
    std::vector<uint32_t> annonces;
    EvenementsDe(".PRO").AbonnerCreation("essai", [&](uint32_t p) {
        annonces.push_back(p);
        EXPECT_EQ(Numero(), p);
        EXPECT_NE(ProfesseurCourant().InfosProfesseur, 0u) << "announced once complete";
    });
    int touchees = 0;
    // Each notice carries a set of table tags, so count adds 0 or 1: touchees is the number of
    // notices naming .PRO, not the number of records written.
    const int suivi = SuivreTablesModifiees([&](const std::set<std::string>& tags) { touchees += int(tags.count(".PRO")); });
    const uint32_t a = Creer("Martin", "Anne");
    // One notice for the whole creation, although it writes personal data besides the teacher.
    EXPECT_EQ(touchees, 1);
    EXPECT_FALSE(CreerProfesseur("MARTIN", "anne"));
    const uint32_t b = Creer("Durand", "Luc");
    ASSERT_TRUE(ArchiverProfesseur());
    ASSERT_TRUE(CreerProfesseur("DURAND", "luc"));
    EXPECT_EQ(Numero(), b);
    // The follower captures touchees by reference, so it has to be withdrawn before the test
    // returns; the same goes for the "essai" subscription and annonces.
    CesserSuiviTables(suivi);
    // a and b for the two creations, then b again for the return from the archive; the refused
    // Martin adds nothing.
    EXPECT_EQ(annonces, (std::vector<uint32_t>{a, b, b}));
    EvenementsEnregistrements.Desabonner("essai");
}

TEST_F(Professeurs, MotsDePasseEtGeneration) {
    Creer("Petit", "Jean");
    essai::Journal journal;
    const std::string code = TMotDePasse::Codage.Coder("SECRET", "");
    ASSERT_TRUE(ModifierMotDePasseProfesseurCourant(code, true));
    EXPECT_EQ(ProfesseurCourant().MotDePasseParProfesseur, 1);
    const std::string avant = journal.Texte();
    // The comparison is made on the clear text. The call succeeds without writing, which is why
    // the false passed here does not lower MotDePasseParProfesseur from the 1 set before.
    ASSERT_TRUE(ModifierMotDePasseProfesseurCourant(TMotDePasse::Codage.Coder("SECRET", ""), false));
    EXPECT_EQ(journal.Texte(), avant) << "the same clear text: nothing journalled";
    EXPECT_EQ(ProfesseurCourant().MotDePasseParProfesseur, 1);
    int marques = 0;
    FichierBaseDonnees.MarquerBaseModifiee = [&] { ++marques; };
    ASSERT_TRUE(ModifierNumeroGenerationProfesseur(12));
    EXPECT_EQ(marques, 0) << "the generation number leaves the base unmarked";
    EXPECT_EQ(ProfesseurCourant().NumeroGeneration, 12u);
    // An unknown civility number is refused, whereas 2 is among the defaults created in SetUp.
    EXPECT_FALSE(ModifierCiviliteProfesseur(99));
    ASSERT_TRUE(ModifierCiviliteProfesseur(2));
    EXPECT_FALSE(LireCiviliteProfesseurCourant().empty());

    // The draw is random, so the rules are checked over many results: six characters, none
    // repeated, no lower-case letter, and none of G, I, L, O, 0, 1 or 6.
    for (int i = 0; i < 10000; ++i) {
        const std::string m = GenererMotDePasseAleatoire(6);
        ASSERT_EQ(m.size(), 6u);
        ASSERT_EQ(std::set<char>(m.begin(), m.end()).size(), 6u) << m;
        ASSERT_EQ(m.find_first_of("GILOgilo016abcdefhjkmnpqrstuvwxyz"), std::string::npos) << m;
    }
}

TEST_F(Professeurs, Identifiants) {
    // Long and Court are the beginnings expected from the two generators, not whole logins.
    struct Cas {
        std::string Nom, Prenom, Long, Court;
    };
    // The long form takes the name without hyphen or apostrophe and, when it is under five
    // characters, fills it to five from the first name: DARC gives DARCJ, LI gives LIMAR, while
    // LEGALL stands alone. Blanks are kept, as in VAN DER BERG. The short form takes three letters
    // of the name and two of the first name, so Li Marcel yields only the four of LIMA.
    const Cas kCas[] = {
        {"Le-Gall", "Yann", "LEGALL", "LEGYA"},
        {"D'Arc", "Jeanne", "DARCJ", "DARJE"},
        {"Li", "Marcel", "LIMAR", "LIMA"},
        {"Van der Berg", "Al_ix", "VAN DER BERG", "VANAL"},
    };
    for (const Cas& c : kCas) {
        SCOPED_TRACE(c.Nom);
        Creer(c.Nom, c.Prenom);
        const std::string l = TLogin::Codage.Decoder(GenererLoginProfesseur());
        const std::string k = TLogin::Codage.Decoder(GenererLoginProfesseurCourt());
        // Only the beginning is compared, because more may follow: a digit when the login is
        // already in use, as with MARTIN1, or filler to bring LIMA up to the minimum of five.
        EXPECT_EQ(l.substr(0, c.Long.size()), c.Long);
        EXPECT_EQ(k.substr(0, c.Court.size()), c.Court);
        EXPECT_GE(k.size(), 5u);
        for (const std::string& s : {l, k}) EXPECT_EQ(s.find_first_of("-',_"), std::string::npos);
    }
    // With no first name to draw on, WU is completed to five characters by three digits from 0 to
    // 8; a 9 would fail the check below.
    Creer("Wu", "");
    const std::string l = TLogin::Codage.Decoder(GenererLoginProfesseur());
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l.substr(0, 2), "WU");
    EXPECT_EQ(l.find_first_not_of("012345678", 2), std::string::npos) << l;
    const std::string aleatoire = TLogin::Codage.Decoder(GenererLoginProfesseurAleatoire());
    EXPECT_EQ(aleatoire.size(), 5u);
}

TEST_F(Professeurs, Formateurs) {
    struct Cas {
        std::string Nom, Prenom;
        int Format;
        std::string Attendu;
    };
    // Formats 3 and 5 reduce the first name to a capital initial with a dot, and format 3 drops
    // the initial and dot when there is no first name. Format 4 gives both initials in capitals,
    // or "M." when only the name is known. The accented row uses single-byte text: E9 must become
    // C9, so capitals are not limited to ASCII. An unknown format such as 9 gives an empty string.
    const Cas kCas[] = {
        {"Martin", "anne", 0, "Martin"},   {"Martin", "anne", 1, "anne"},    {"Martin", "anne", 2, "Martin anne"},
        {"Martin", "anne", 3, "Martin A."}, {"Martin", "", 3, "Martin"},     {"martin", "anne", 4, "MA"},
        {"martin", "", 4, "M."},            {"Martin", "\xE9lise", 5, "\xC9. Martin"}, {"Martin", "anne", 6, "anne Martin"},
        {"Martin", "anne", 9, ""},
    };
    for (const Cas& c : kCas) {
        Professeur r;
        ProfesseursInitialiserEnregistrement(r);
        r.Nom.Affecter(c.Nom);
        r.Prenom.Affecter(c.Prenom);
        // No record is created: the formatters for the current teacher read this buffer, so
        // filling it is enough.
        ProfesseurCourant() = r;
        EXPECT_EQ(FormaterNomProfesseurCourant(false, c.Format), c.Attendu) << c.Nom << c.Prenom << c.Format;
    }
    const uint32_t p = Creer("Roux", "");
    // This form keeps the separating blank even when the first name is empty.
    EXPECT_EQ(FormaterNomPrenomProfesseurCourant(false, true), "Roux ");
    EXPECT_EQ(FormaterNomPrenomProfesseur(p, true, false), "Roux") << "no civility: no leading blank";
    ASSERT_TRUE(ModifierCiviliteProfesseur(2));
    const std::string civilite = LireCiviliteProfesseurCourant();
    ASSERT_FALSE(civilite.empty());
    // The civility stands in front with one blank and appears only because it was asked for with
    // true.
    EXPECT_EQ(FormaterNomProfesseur(p, true, 0), civilite + " Roux");
}

TEST_F(Professeurs, NomsDeFichiers) {
    // All the teachers are created before any name is formatted, because the short file name
    // depends on who else is in the table: Dumont Anne gets an underscore only because Dumont Bea
    // exists.
    Creer("Lefebvre-Martin", "Alice");
    Creer("Lefebvre-Morel", "Anne");
    Creer("Beaumarchais", "Pierre");
    Creer("Beaumarc", "Zoe");
    Creer("Dumont", "Anne");
    Creer("Dumont", "Bea");
    Creer("Dupont", "Marc");
    Creer("Rond.Point", "Sam");
    struct Cas {
        std::string Nom, Prenom, Court, Long;
    };
    // Without a clash the short name is up to eight letters, a blank and the initial: "Dupont M",
    // or "Rond Poi S" once the dot has become a blank. When the first eight letters clash, the
    // result is held to eight characters: six letters, an underscore and the initial if the
    // initials differ, otherwise seven letters and a number. The long name needs no such
    // treatment; it only loses the dot.
    const Cas kCas[] = {
        {"Dupont", "Marc", "Dupont M", "Dupont Marc"},
        // The 8 letters and the initial shared: numbered.
        {"Lefebvre-Martin", "Alice", "Lefebvr1", "Lefebvre-Martin Alice"},
        {"Lefebvre-Morel", "Anne", "Lefebvr2", "Lefebvre-Morel Anne"},
        // The 8 letters shared, the initials differ.
        {"Beaumarchais", "Pierre", "Beauma_P", "Beaumarchais Pierre"},
        {"Beaumarc", "Zoe", "Beauma_Z", "Beaumarc Zoe"},
        {"Dumont", "Anne", "Dumont_A", "Dumont Anne"},
        {"Rond.Point", "Sam", "Rond Poi S", "Rond Point Sam"},
    };
    for (const Cas& c : kCas) {
        SCOPED_TRACE(c.Nom);
        ASSERT_TRUE(ProfesseursTrouverParNomPrenom(c.Nom, c.Prenom));
        EXPECT_EQ(FormaterNomFichierProfesseur(true), c.Court);
        EXPECT_EQ(FormaterNomFichierProfesseur(false), c.Long);
    }
}

TEST_F(Professeurs, ParcoursEtComptes) {
    const uint32_t a = Creer("Bernard", "A");
    Creer("Arnaud", "B");
    const uint32_t c = Creer("Colin", "C");
    ASSERT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), c));
    ASSERT_TRUE(ArchiverProfesseur());
    std::vector<std::string> vus;
    // The walks take a plain callback and an untyped pointer, so the lambda captures nothing and
    // receives the vector through d. Returning false lets the walk continue; each teacher is read
    // from the current record.
    auto noter = [](void* d) {
        static_cast<std::vector<std::string>*>(d)->push_back(ProfesseurCourant().Nom.Texte());
        return false;
    };
    ProfesseursParcourirNonHistoriques(noter, &vus);
    // Sorted by name, not by creation: Bernard was created first.
    EXPECT_EQ(vus, (std::vector<std::string>{"Arnaud", "Bernard"}));
    vus.clear();
    ProfesseursParcourirExtraits(noter, &vus);
    EXPECT_EQ(vus, (std::vector<std::string>{"Arnaud", "Bernard"}));
    vus.clear();
    ProfesseursParcourir(noter, &vus);
    // The default teacher, Arnaud, Bernard and the archived Colin: the full walk filters nobody.
    EXPECT_EQ(vus.size(), 4u) << "the default teacher included";
    EXPECT_EQ(ProfesseursCompterHistoriques(), 1u);
    EXPECT_EQ(ProfesseursCompterNonHistoriques(), 2u);
    EXPECT_EQ(ProfesseursCompterExtraits(), 2u);
    // This count and the one above must agree, since both stand for the number of extracted
    // teachers.
    EXPECT_EQ(ProfesseursCompterExtraitsParcours(), 2u);
    // The search answers true without an exact match and stops at the nearest teacher in name
    // order, so a caller must check the name it landed on.
    ASSERT_TRUE(ProfesseursTrouverParNom("Zorro"));
    EXPECT_EQ(ProfesseurCourant().Nom.Texte(), "Bernard") << "past every extracted teacher: the last one";
    // Archived teachers are not found by this search and 0 means none. A match ignores case and
    // answers the Ident, not the record number.
    EXPECT_EQ(ProfesseursChercherIdentCourant("Colin", "C"), 0u);
    EXPECT_EQ(ProfesseursChercherIdentCourant("bernard", "a"), LireIdentProfesseur(a));
    ExtraireTousProfesseurs(false);
    EXPECT_EQ(ProfesseursCompterExtraits(), 0u);
    ExtraireTousProfesseurs(true);
    EXPECT_EQ(ProfesseursCompterExtraits(), 2u) << "an archived teacher is never extracted";
    ASSERT_TRUE(ProfesseursTrouverParIdent(1));
    EXPECT_TRUE(ProfesseurCourant().Extrait);
}

// A deletion is refused while course links may exist, so that no course names a deleted teacher;
// a teacher with results history is archived instead.
TEST_F(Professeurs, SuppressionEtArchivage) {
    const uint32_t a = Creer("Morin", "A");
    const uint32_t infos = ProfesseurCourant().InfosProfesseur;
    ASSERT_NE(infos, 0u);
    ASSERT_EQ(InfosProfesseursCompter(), 2u) << "the default teacher's and Morin's";
    essai::CoursDeClasse(0, {a});
    // Stays empty as long as the deletion is refused: the tables that follow must not clean up
    // after a teacher who remains.
    std::vector<uint32_t> cascades;
    TablesProfesseurs.Suppression.push_back([&](uint32_t p) { cascades.push_back(p); });
    EXPECT_FALSE(ProfesseurEstSupprimable());
    EXPECT_FALSE(SupprimerProfesseur()) << "refused while a course names the teacher";
    EXPECT_TRUE(ProfesseurExiste(a));
    EXPECT_TRUE(cascades.empty());
    essai::DelierProfesseur(a);
    // Unlinking the courses may have moved the current record, and the two calls below act on
    // whichever teacher is current.
    ASSERT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), a));
    EXPECT_TRUE(ProfesseurEstSupprimable());
    EXPECT_TRUE(SupprimerProfesseur());
    EXPECT_FALSE(ProfesseurExiste(a));
    EXPECT_EQ(cascades, std::vector<uint32_t>{a});
    EXPECT_EQ(InfosProfesseursCompter(), 1u) << "its personal data went with it";
    EXPECT_FALSE(StockageAllerAuRecord(UniteInfosProfesseurs().Table(), infos));

    const uint32_t b = Creer("Noel", "B");
    const uint32_t c = Creer("Oger", "C");
    // b gets a history line and c none, so one call has to take both paths: b is archived and c is
    // deleted.
    essai::LigneHistoriqueDe(2005, 0, b, 0);
    LongSet ensemble{};
    LongSetAjouter(b, ensemble);
    LongSetAjouter(c, ensemble);
    SupprimerProfesseursDuTableau(ensemble);
    // The call empties the caller's set as it goes, even for a teacher who was only archived; the
    // set itself is still the caller's to free.
    EXPECT_EQ(ensemble.Nombre, 0u);
    LongSetLiberer(ensemble);
    ASSERT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), b));
    EXPECT_TRUE(ProfesseurCourant().Historique);
    EXPECT_FALSE(ProfesseurExiste(c));
    EXPECT_EQ(ProfondeurPileCommandes(), 0u);
}

// A deleted teacher takes his agenda events' links with him; another teacher's stay, and so does
// the event.
TEST_F(Professeurs, SuppressionRetireSesLiensAuxEvenements) {
    essai::GardeCrochet<TableVoisine> voisins{TableProfesseursInternet};
    TableProfesseursInternet = VoisineParTag(".PRO");
    const uint32_t a = Creer("Morin", "A"), b = Creer("Noel", "B");
    ASSERT_TRUE(CreerEvenement("Stade", false, 0xFF, 46000, 46001, 0.5, 0.75, "", true));
    const uint32_t evenement = StockageNumeroRecordCourant(UniteEvenements().Table());
    ASSERT_TRUE(CreerRelationEvenementProfesseur(a, evenement));
    ASSERT_TRUE(CreerRelationEvenementProfesseur(b, evenement));
    // Creating the event and its links worked in other tables, so Morin is made current again
    // before the deletion.
    ASSERT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), a));
    ASSERT_TRUE(SupprimerProfesseur());
    TUniteRelations& liens = UniteRelationsEvenementProfesseur();
    std::vector<uint32_t> restants;
    // The lambda answers false to visit every remaining link, so a link wrongly kept or wrongly
    // removed changes the list.
    ParcourirNumeros(liens.Unite.Table(), [&] {
        restants.push_back(liens.Courante().B);
        return false;
    });
    EXPECT_EQ(restants, std::vector<uint32_t>{b});
    EXPECT_EQ(EvenementsCompter(), 1u);
}

// The profiles and civilities ask the teachers: a civility held by a teacher is in use.
// The discipline travels as orders: the single one for a teacher, the array one for several, each
// teacher of the array through its own single order.
TEST_F(Professeurs, OrdresDeDiscipline) {
    essai::InstallerInterlocuteurLocal();
    // Finalises the local interlocutor from a destructor, so that a failed ASSERT, which returns
    // from the test, cannot skip it.
    struct Fin {
        ~Fin() { TGestionnaireTypesInterlocuteur::Finaliser(); }
    } fin;
    // Returns the new discipline's record number, which is what the orders carry and what the
    // teacher's Discipline field holds.
    auto creerDiscipline = [](const char* code) {
        Discipline d;
        DisciplinesInitialiserEnregistrement(d);
        d.Code.Affecter(code);
        EXPECT_TRUE(UniteDisciplines().Creer(&d, 0));
        return StockageNumeroRecordCourant(UniteDisciplines().Table());
    };
    const uint32_t anglais = creerDiscipline("ANG"), latin = creerDiscipline("LAT");
    const uint32_t a = Creer("Martin", "Anne"), b = Creer("Durand", "Luc");
    // Read while b is still current: once b is deleted its Ident can no longer be looked up, and
    // the array order below needs it.
    const uint32_t identB = ProfesseurCourant().Ident;
    // Moves to the teacher first, so the value comes from the stored record and not from what an
    // order left in the current buffer.
    auto disciplineDe = [](uint32_t p) {
        StockageAllerAuRecord(UniteProfesseurs().Table(), p);
        return ProfesseurCourant().Discipline;
    };
    ASSERT_TRUE(ModifierDisciplineProfesseur(a, anglais));
    EXPECT_EQ(disciplineDe(a), anglais);
    ASSERT_TRUE(ModifierDisciplineProfesseur(a, 0));
    EXPECT_EQ(disciplineDe(a), 0u) << "0 clears it";
    EXPECT_FALSE(ModifierDisciplineProfesseur(999, anglais)) << "no such teacher";
    ASSERT_TRUE(ModifierDisciplineProfesseur(1, anglais)) << "the default teacher: nothing, no error";
    EXPECT_EQ(disciplineDe(1), 0u);

    // The array order skips a teacher gone since, without error.
    ASSERT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), b));
    SupprimerProfesseur();
    ASSERT_FALSE(ProfesseurExiste(b));
    ASSERT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), a));
    {
        // The array holds Idents, unlike ModifierDisciplineProfesseur, which takes a record
        // number. Here it names a, who is present, and b, who is gone; a must still be changed.
        auto* idents = new TTableauIndices();
        idents->AjouterEnFin(ProfesseurCourant().Ident);
        idents->AjouterEnFin(identB);
        TOrdreModifierDisciplineTableauProf ordre(idents, latin);
        EXPECT_EQ(ordre.Executer(), nullptr);
    }
    EXPECT_EQ(disciplineDe(a), latin);
    // An array order naming a discipline gone since changes nobody and answers no error.
    {
        ASSERT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), a));
        auto* idents = new TTableauIndices();
        idents->AjouterEnFin(ProfesseurCourant().Ident);
        // Built while the discipline exists and executed after its deletion, as happens when an
        // order arrives late.
        TOrdreModifierDisciplineTableauProf ordre(idents, anglais);
        ASSERT_TRUE(StockageAllerAuRecord(UniteDisciplines().Table(), anglais));
        ASSERT_FALSE(SupprimerDisciplineCourante()) << "answers whether it failed";
        EXPECT_EQ(ordre.Executer(), nullptr);
    }
    EXPECT_EQ(disciplineDe(a), latin);
}

TEST_F(Professeurs, CrochetsDesAutresTables) {
    Creer("Faure", "A");
    // Takes civility 6 when the default list is long enough, otherwise 2; the ASSERT below makes
    // sure one was really set, since 0 means none.
    ModifierCiviliteProfesseur(6 <= CivilitesCompter() ? 6 : 2);
    const uint32_t civilite = ProfesseurCourant().Civilite;
    ASSERT_NE(civilite, 0u);
    EXPECT_TRUE(ReferenceTenueParEvenements(".CIV", kCiviliteProfesseurs, ".PRO", civilite));
    // Only the announcement is made, the civility itself is not deleted here: it is enough for the
    // teachers to clear their reference, after which nothing holds the civility.
    ASSERT_TRUE(UniteCivilites().AnnoncerAvantSuppression(civilite));
    EXPECT_EQ(ProfesseurCourant().Civilite, 0u);
    EXPECT_FALSE(ReferenceTenueParEvenements(".CIV", kCiviliteProfesseurs, ".PRO", civilite));
    uint32_t profil = 0;
    ASSERT_TRUE(ProfilDuProfesseur(Numero(), profil));
    EXPECT_EQ(profil, 1u);
}

// After a conversion or a repair, the personal data no teacher names go; the named ones stay.
TEST_F(Professeurs, InfosOrphelinesSupprimees) {
    const uint32_t a = Creer("Faure", "A");
    const uint32_t nommee = ProfesseurCourant().InfosProfesseur;
    ASSERT_NE(nommee, 0u);
    // Made directly, without going through a teacher, so no teacher's InfosProfesseur refers to
    // it.
    ASSERT_TRUE(CreerInfosProfesseurPourProfesseur("orphelin@b.fr", "", "", false));
    const uint32_t orpheline = StockageNumeroRecordCourant(UniteInfosProfesseurs().Table());
    const uint32_t avant = InfosProfesseursCompter();
    InfosProfesseursSupprimerOrphelins();
    EXPECT_EQ(InfosProfesseursCompter(), avant - 1);
    // The email is read only if the move succeeded, and it tells the orphan apart from any other
    // record found under that number.
    EXPECT_FALSE(StockageAllerAuRecord(UniteInfosProfesseurs().Table(), orpheline) &&
                 LireEmailInfosProfesseur(1) == "orphelin@b.fr");
    ASSERT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), a));
    EXPECT_EQ(ProfesseurCourant().InfosProfesseur, nommee);
    EXPECT_TRUE(StockageAllerAuRecord(UniteInfosProfesseurs().Table(), nommee));
}

// A teacher's file merged: its teacher is paired by name when its Ident differs, its password and
// the larger generation number are taken; no other teacher of the file is added.
TEST_F(Professeurs, FusionDUnFichierDeProfesseur) {
    const uint32_t a = Creer("Girard", "Lou");
    ModifierNumeroGenerationProfesseur(5);
    FluxBaseMemoire fichier;
    {
        // The file as the teacher's station wrote it: another Ident, another password.
        Professeur r = ProfesseurCourant();
        r.Ident = 40;
        r.NumeroGeneration = 9;
        r.MotDePasse.Affecter(TMotDePasse::Codage.Coder("PERSO1", ""));
        // The same data under another Ident and an unknown name: a teacher the base does not have
        // and must not gain.
        Professeur autre = r;
        autre.Ident = 41;
        autre.Nom.Affecter("Inconnu");
        std::vector<uint8_t> disque(92);
        for (const Professeur* p : {&r, &autre}) {
            // One 92-byte buffer serves both records; each is written to the stream before the
            // next overwrites it.
            UniteProfesseurs().Description().CoderBase(p, disque.data(), UniteProfesseurs().Description());
            fichier.Ecrire(disque.data(), 92);
        }
    }
    std::vector<std::tuple<int, uint32_t, uint32_t>> paires;
    FichierBaseDonnees.AjouterCorrespondanceIdent = [&](int t, uint32_t f, uint32_t b) { paires.emplace_back(t, f, b); };
    // The merge depends on these two values, so they are set before loading: 40 is the Ident of
    // the file's own teacher, as the file numbers it.
    ModeTransfert = true;
    IdentProfesseurConnecte = 40;
    // Writing left the stream at its end; without going back, the load would find nothing to read.
    fichier.Rembobiner();
    ProfesseursCharger(fichier, 2);
    ModeTransfert = false;
    EXPECT_EQ(ProfesseursCompter(), 2u);
    ASSERT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), a));
    // The file's 9 wins over the base's 5.
    EXPECT_EQ(ProfesseurCourant().NumeroGeneration, 9u);
    EXPECT_EQ(TMotDePasse::Codage.Decoder(ProfesseurCourant().MotDePasse.Texte()), "PERSO1");
    // The connected Ident has been translated from the file's 40 to the 2 used in this base.
    EXPECT_EQ(IdentProfesseurConnecte, 2u);
    ASSERT_EQ(paires.size(), 2u);
    // One pair for each record in the file: Girard leads to Ident 2, and the unknown teacher to 0,
    // meaning no counterpart in the base.
    EXPECT_EQ(std::get<2>(paires[0]), 2u);
    EXPECT_EQ(std::get<2>(paires[1]), 0u);
}

// A teacher's base names its teacher in the header: the load sets the connected teacher.
TEST_F(Professeurs, ChargementDUneBaseDeProfesseur) {
    Creer("Henry", "A");
    Creer("Ibert", "B");
    FluxBaseMemoire base;
    // Writes three teachers, the default one, Henry and Ibert; the table is then defined anew so
    // that the load alone supplies what is checked.
    ProfesseursEnregistrer(base, nullptr);
    ProfesseursDefinirTable();
    // seam: what the base's header sets as it is read, before its tables
    ProfesseurConnecte = 3;
    IdentProfesseurConnecte = 3;
    FichierProfesseurEnCours = true;
    base.Rembobiner();
    ProfesseursCharger(base, 3);
    ASSERT_TRUE(ProfesseursTrouverParIdent(3));
    // ProfesseurConnecte is compared with a record number, while IdentProfesseurConnecte holds the
    // Ident; the load has to make the first agree with the second.
    EXPECT_EQ(ProfesseurConnecte, Numero());
    EXPECT_EQ(ProfesseurCourant().Nom.Texte(), "Ibert");
}

// The 188- and 192-byte per-table layouts carried the web data: they move into a new personal-data
// record; a login already taken gives way to a random one; an archived teacher gets none.
TEST_F(Professeurs, DonneesWebDesAnciensFichiersParTable) {
    const std::string web = TCustomCodage::Coder("WEB123", "");
    struct Cas {
        VersionFichier Version;
        uint32_t Taille;
        std::string Nom;
        uint8_t Historique;
        std::string Login; // expected, empty: a random one
    };
    // The order counts: the three cases share one base, and Morel's login is refused only because
    // the first case has already given "Martin" away. The "-" is never compared, since the
    // archived case stops before the login checks.
    const Cas kCas[] = {
        {{6, 0, 0, 0}, 188, "Martin", 0, "Martin"},
        {{6, 0, 1, 0}, 192, "Morel", 0, ""},
        {{6, 0, 1, 0}, 192, "Nadal", 1, "-"},
    };
    for (const Cas& c : kCas) {
        SCOPED_TRACE(c.Nom);
        essai::Disque d(c.Taille);
        // The first field receives 188, 192 and 193, so each case has a value of its own.
        d.U32(0, c.Taille + c.Historique).U32(8, 1).Chaine(12, c.Nom).Chaine(43, "Anne").Octet(84, 1).Octet(85, c.Historique).Chaine(86, "a@b.fr");
        // The 188-byte layout holds the login in clear at 137 and the password at 168; the
        // 192-byte one holds the login coded, which pushes the password to 173 and the byte after
        // it from 184 to 189.
        if (c.Taille == 188)
            d.Chaine(137, "Martin").Octets(168, web).Octet(184, 1);
        else
            d.Octets(137, TLogin::Coder("Martin", "")).Octets(173, web).Octet(189, 1);
        const std::vector<uint8_t> disque(d);
        // The conversion flag and version must be set before the table is declared, because they
        // decide which old layout is chosen; the registry is emptied first so that the declaration
        // is made afresh.
        ConversionEnCours = true;
        VersionFichierLu = c.Version;
        ReseauLibererRegistre();
        UniteProfesseurs().DeclarerTable();
        ASSERT_EQ(UniteProfesseurs().DispositionDeclaree().Taille, c.Taille);
        Professeur r;
        ProfesseursInitialiserEnregistrement(r);
        ASSERT_TRUE(UniteProfesseurs().ConvertirDepuisDisque(disque.data(), &r, 20 + c.Taille, 0));
        // Replays by hand what a load does for one record: convert the bytes, put the result in
        // the current buffer, add it, then run the follow-up. That last step gets the raw bytes
        // again, because the web data have no place in the converted teacher.
        ProfesseurCourant() = r;
        StockageAjouterRecord(UniteProfesseurs().Table());
        UniteProfesseurs().ApresRecordCharge(disque.data(), 0);
        // Back to the present layout before the checks, so that neither they nor the next case run
        // under the old declaration.
        ConversionEnCours = false;
        VersionFichierLu = {};
        ReseauLibererRegistre();
        UniteProfesseurs().DeclarerTable();
        ReseauLibererRegistre();
        ASSERT_TRUE(ProfesseursTrouverParNomPrenom(c.Nom, "Anne"));
        if (c.Historique) {
            EXPECT_EQ(ProfesseurCourant().InfosProfesseur, 0u);
            continue;
        }
        ASSERT_TRUE(ProfesseurAllerAuxInfos());
        EXPECT_EQ(LireEmailInfosProfesseur(1), "a@b.fr");
        // The coded password is carried over as it was, neither decoded nor generated again.
        EXPECT_EQ(InfosProfesseurCourante().MotDePasse.Texte(), web);
        // The display form hides the text and its length: five asterisks for the six characters of
        // WEB123.
        EXPECT_EQ(LireMotDePasseAfficheInfosProfesseur(), "*****");
        if (c.Login.empty())
            EXPECT_EQ(LireLoginInfosProfesseur().size(), 5u) << "Martin is taken: " << LireLoginInfosProfesseur();
        else
            EXPECT_EQ(LireLoginInfosProfesseur(), c.Login);
    }
}

} // namespace
