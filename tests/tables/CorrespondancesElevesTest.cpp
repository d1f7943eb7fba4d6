// The matching of an import's pupils with the base's: the proposals by number and by identity in
// a case table, the reports of what the unique key or a failed creation would lose, and the
// validation that merges an accepted row and creates a refused one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recordstore/Stockage.h"
#include "tables/personnes/CorrespondancesEleves.h"
#include "tables/EcnDonnee.h"
#include "tables/EssaiTables.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/NotesPourDonnees.h"
#include "tables/ResultatsPourDonnees.h"
#include "tables/VieScolairePourDonnees.h"
#include "tables/notes/TvlOrientationEleve.h"
#include "tables/personnes/IdentitesEleve.h"
#include "tables/Referentiels.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/personnes/TvlRelationMatiereEleve.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/personnes/TvlTelephones.h"
#include "tables/services/TvlCorrespondanceMetaMatiere.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"

using namespace tvl;

namespace {

// First day of the school year set in SetUp, which ends on 45900 + 364 = 46264. Class and group
// links are read back at PAnnee + 10, inside that year.
constexpr double PAnnee = 45900;
// Stored with each pupil who has a GEP number and set as the running import's code, so that the
// two agree when a GEP number is looked up.
const std::string kCodeGEP = "0123456A";

// A small base whose pupils each serve a purpose: DURAND has a national number, HISTO is a former
// pupil with both numbers, the two MARTIN Luc differ by class and birth date and only the first
// has a GEP number, PETIT and LEFEVRE have no number and serve the matching by identity.
class CorrespondancesElevesTest : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        for (TUniteTable* u : {&UniteEleves(), &UniteClasses(), &UniteRelationsClasseEleve(), &UniteGroupes(),
                               &UniteRelationsGroupeEleve(), &UniteResponsables(), &UniteRelationsMatiereEleve(),
                               &UniteMatieres(), &UniteOrientationsEleve(), &UniteTelephones()})
            u->DefinirTable();
        CalendrierBase c = LireCalendrier();
        c.PremierJour = PAnnee;
        c.DernierJour = PAnnee + 364;
        EcrireCalendrier(c);
        ASSERT_TRUE(CreerClasse("6A"));
        c1 = StockageNumeroRecordCourant(UniteClasses().Table());
        ASSERT_TRUE(CreerClasse("6B"));
        c2 = StockageNumeroRecordCourant(UniteClasses().Table());
        durand = Creer("DURAND", "Paul", c1, 40000, "111");
        histo = Creer("HISTO", "Jean", c1, 40000, "222", 77);
        // Acts on the current pupil, so it has to follow HISTO's creation directly: Creer leaves
        // the table on the pupil it made.
        ASSERT_TRUE(ModifierHistoriqueEleve(true));
        // Made before the other MARTIN Luc: the search by identity is expected to stop at this
        // one.
        martin1 = Creer("MARTIN", "Luc", c1, 40100, "", 55);
        martin2 = Creer("MARTIN", "Luc", c2, 40200);
        petit = Creer("PETIT", "Anne", c1, 40300);
        lefevre = Creer("LEFEVRE", "Zoe", c1, 40400);
        CodeEtablissementGEPEnCours = kCodeGEP;
        ASSERT_TRUE(CreerCorrespondancesEleves());
    }
    // The matching table and the import's stores are released before the base is given back, and
    // the global import code is emptied so that no later test runs with it.
    void TearDown() override {
        CodeEtablissementGEPEnCours.clear();
        LibererCorrespondancesEleves();
        LibererDonneesImportEleves();
        StockagesImportLiberer();
        VieScolaireDonnees = {};
        essai::RendreBase();
    }
    // Makes the pupil, then writes the numbers into a copy of the current record and saves it. The
    // checks are EXPECT because an ASSERT cannot be used in a function that returns a value.
    uint32_t Creer(const std::string& nom, const std::string& prenom, uint32_t classe, double naissance,
                   const std::string& national = "", int32_t gep = 0) {
        EXPECT_TRUE(CreerEleve(nom, prenom, classe, naissance)) << nom;
        Eleve e = EleveCourant();
        e.NumeroNational.Affecter(national);
        e.NumeroGEP = gep;
        // No GEP number, no code: the two fields are filled together or left empty together.
        e.CodeGEP.Affecter(gep ? kCodeGEP : "");
        EXPECT_TRUE(ModifierEleve(e, false));
        return StockageNumeroRecordCourant(UniteEleves().Table());
    }
    // A pupil as the extract gives him, in memory only. Fields not set here keep their initial
    // values and count as not given, which the validation test relies on for the GEP number.
    static Eleve Image(const std::string& nom, const std::string& prenom, double naissance) {
        Eleve e{};
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter(nom);
        e.Prenom.Affecter(prenom);
        e.DateNaissance = naissance;
        return e;
    }
    // Returns a copy, all zero if the row cannot be read, so the caller's comparisons fail rather
    // than read stale data.
    static LigneCorrespondanceEleve Ligne(uint32_t numero) {
        LigneCorrespondanceEleve l{};
        EXPECT_TRUE(StockageLireRecord(CorrespondancesEleves, numero, &l, sizeof l));
        return l;
    }
    // Plays the user's refusal: the answer is changed in the table's current record, then written
    // back. It must come before AppliquerCorrespondancesEleves, which acts on the answers it
    // finds.
    static void Refuser(uint32_t numero) {
        ASSERT_TRUE(StockageAllerAuRecord(CorrespondancesEleves, numero));
        EnregistrementCourant<LigneCorrespondanceEleve>(CorrespondancesEleves).Accepte = 0;
        ASSERT_TRUE(StockageModifierRecord(CorrespondancesEleves));
    }
    // Being members, these guards are built before SetUp and destroyed after TearDown, so they
    // still stand while the base is given back.
    essai::GardeCrochet<TEvenementsEnregistrements> gardeEvenements{EvenementsEnregistrements};
    essai::GardeCrochet<VieScolairePourDonnees> gardeVieScolaire{VieScolaireDonnees};
    essai::GardeCrochet<ResultatsPourDonnees> gardeResultats{ResultatsDonnees};
    essai::GardeCrochet<NotesPourDonnees> gardeNotes{NotesDonnees};

public:
    // Public so that the case table can name them as pointers to members of the fixture class
    // itself, which protected access would refuse in the derived test class.
    uint32_t c1 = 0, c2 = 0, durand = 0, histo = 0, martin1 = 0, martin2 = 0, petit = 0, lefevre = 0;
};

// The cases name pupils and classes by pointers to members, because their record numbers are known
// only once SetUp has run; this->* turns them into numbers.
TEST_F(CorrespondancesElevesTest, PropositionsParNumeroEtParIdentite) {
    enum Voie { Numero, Identite };
    struct Cas {
        const char* quoi;
        Voie voie;
        std::string nom, prenom;
        int32_t gep;
        std::string national;
        double naissance;
        uint32_t CorrespondancesElevesTest::*classe; // the import's class (identity)
        uint32_t CorrespondancesElevesTest::*attendu; // nullptr: no proposal
        uint8_t accepte = 1;                          // the row's preselected answer
    };
    using F = CorrespondancesElevesTest;
    // The first try by identity stops at the first pupil with that name and first name. MARTIN Luc
    // born 40999 gets martin1, although he was born 40100; asked for in c2, he gets nobody,
    // although martin2 is there with the very date given. The second try needs the exact name, the
    // date and the class, and preselects the row only if the first names fold to the same text:
    // ANNÉ does for Anne, Julie does not.
    const std::vector<Cas> cas = {
        {"national number, whatever the name", Numero, "AUTRE", "Nom", 0, "111", 1, nullptr, &F::durand},
        {"national number of a former pupil only", Numero, "HISTO", "Jean", 0, "222", 40000, nullptr, nullptr},
        {"unknown national number: the GEP number is not tried", Numero, "MARTIN", "Luc", 55, "999", 40100, nullptr, nullptr},
        {"national number in another case", Numero, "DURAND", "Paul", 0, "111 ", 40000, nullptr, nullptr},
        {"GEP number of the running import", Numero, "MARTIN", "Luc", 55, "", 40100, nullptr, &F::martin1},
        {"GEP number of a former pupil", Numero, "HISTO", "Jean", 77, "", 40000, nullptr, &F::histo},
        {"neither number", Numero, "DURAND", "Paul", 0, "", 40000, nullptr, nullptr},
        {"first try: first of name and first name, date ignored", Identite, "MARTIN", "Luc", 0, "", 40999, &F::c1, &F::martin1},
        {"first try in another class: second try skipped", Identite, "MARTIN", "Luc", 0, "", 40200, &F::c2, nullptr},
        {"second try: first name changed, same date and class, not preselected", Identite, "PETIT", "Anne-Marie", 0, "", 40300, &F::c1,
         &F::petit, 0},
        {"second try: a twin of the same name, date and class, not preselected", Identite, "PETIT", "Julie", 0, "", 40300, &F::c1,
         &F::petit, 0},
        {"second try: first name differing only by case and accents", Identite, "PETIT", "ANN\xC9", 0, "", 40300, &F::c1, &F::petit},
        {"second try: another birth date", Identite, "PETIT", "Anne-Marie", 0, "", 40301, &F::c1, nullptr},
        {"second try: another class", Identite, "PETIT", "Anne-Marie", 0, "", 40300, &F::c2, nullptr},
        {"name differing only by case", Identite, "Petit", "Anne", 0, "", 40300, &F::c1, nullptr},
        {"first name differing only by case", Identite, "LEFEVRE", "zoe", 0, "", 40401, &F::c1, nullptr},
        {"name differing only by accents", Identite, "LEF\xC8VRE", "Zoe", 0, "", 40400, &F::c1, nullptr},
        {"former pupil by identity", Identite, "HISTO", "Jean", 0, "", 40000, &F::c1, nullptr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        // A new table for each case, so that an expected proposal is always row 1 and no earlier
        // row shares its identity.
        ASSERT_TRUE(CreerCorrespondancesEleves());
        // An arbitrary value that the searches inside the proposal would overwrite if they did not
        // put the status back.
        StockageStatut = 42;
        // Only the chosen branch is evaluated, so the null class pointer of the cases by number is
        // never followed.
        const bool propose = c.voie == Numero
                                 ? ProposerEleveParNumero(c.nom, c.prenom, c.gep, c.national, c.naissance)
                                 : ProposerEleveParIdentite(c.nom, c.prenom, this->*c.classe, c.national, c.naissance);
        EXPECT_EQ(StockageStatut, 42) << "the caller's status is kept";
        EXPECT_EQ(propose, c.attendu != nullptr);
        ASSERT_EQ(NombreCorrespondancesEleves(), propose ? 1u : 0u);
        if (!propose) continue;
        const LigneCorrespondanceEleve l = Ligne(1);
        EXPECT_EQ(l.Eleve, this->*c.attendu);
        EXPECT_EQ(l.Nom.Texte(), c.nom);
        EXPECT_EQ(l.Prenom.Texte(), c.prenom);
        EXPECT_EQ(l.DateNaissance, c.naissance);
        EXPECT_EQ(l.Accepte, c.accepte);
        // A rule other code builds on: the older database's test below copies EleveCourant right
        // after a proposal to make its image.
        EXPECT_EQ(StockageNumeroRecordCourant(UniteEleves().Table()), this->*c.attendu) << "left on the proposed pupil";
        EXPECT_TRUE(DonneesImportElevesExistent());
    }
    EXPECT_TRUE(SignalementsCorrespondancesEleves().empty());
}

// The folding that the finder before the proposals applies: base letters, case and blanks.
TEST(IdentitesEleve, ChaineEnAsciiEtChainesDifferentes) {
    // Each accented byte gives its base letter with the case kept.
    EXPECT_EQ(ChaineEnAscii("LEF\xC8VRE \xE9\xE8\xEA\xEB\xE0\xE2\xE7\xEE\xEF\xF4\xF9\xFB\xFC\xFF"), "LEFEVRE eeeeaaciiouuuy");
    // Ligatures and the sharp s give two letters, so the result can be longer than the input. The
    // first literal is cut after its escape because the d that follows would otherwise be read as
    // another hexadecimal digit.
    EXPECT_EQ(ChaineEnAscii("\x8C" "dipe C\x9C" "ur \xC6sa \xDF"), "OEdipe Coeur AEsa ss");
    EXPECT_EQ(ChaineEnAscii("N\xB0 5 \xA7"), "N\xB0 5 \xA7") << "no accent: kept, not a question mark";
    // False means the same: outer blanks, case and accents are ignored, while a hyphenated
    // addition makes a difference.
    EXPECT_FALSE(ChainesDifferentes(" Zo\xE9  ", "ZOE"));
    EXPECT_FALSE(ChainesDifferentes("h\xE9l\xE8ne", "HELENE"));
    EXPECT_TRUE(ChainesDifferentes("Anne", "Anne-Marie"));
    EXPECT_TRUE(ChainesDifferentes("", "A"));
    std::string second = "", troisieme = "Marie";
    // The arguments are the first names, the old second and third ones, then the new second and
    // third, changed in place. An empty new one takes the old value, a filled one stays.
    NettoyerAutresPrenoms("Jean Pierre", "Louis", "Paul", second, troisieme);
    EXPECT_EQ(second, "Louis") << "empty: the old one";
    EXPECT_EQ(troisieme, "Marie");
    // A second name that repeats a word of the first names is emptied, and the old Louis does not
    // come back in its place. The empty third takes the old Jean, which is then dropped for the
    // same reason.
    second = "Pierre";
    troisieme = "";
    NettoyerAutresPrenoms("Jean Pierre", "Louis", "Jean", second, troisieme);
    EXPECT_EQ(second, "") << "a word of the first name";
    EXPECT_EQ(troisieme, "") << "the old one, a word of the first name";
    second = "Ean";
    NettoyerAutresPrenoms("Jean", "", "", second, troisieme);
    EXPECT_EQ(second, "Ean") << "inside a word, not at its start";
}

// Two pupils of the extract with one identity, and a refused proposal whose creation fails: each
// is reported; the accepted row is merged and the other refused row created.
TEST_F(CorrespondancesElevesTest, ValidationEtSignalements) {
    ASSERT_TRUE(StockagesImportCreer());
    ASSERT_TRUE(GroupesCreer("Latin"));
    const uint32_t latin = StockageNumeroRecordCourant(UniteGroupes().Table());
    // Staged group 9 stands for the base's Latin group; the pupil's staged link further down uses
    // the same 9.
    ASSERT_TRUE(AjouterLigneImport(ImportGroupes, LigneImportGroupe{9, latin, {}}));
    // 1: accepted, first name differing only by case.
    ASSERT_TRUE(ProposerEleveParNumero("MARTIN", "luc", 55, "", 40100));
    // The image gives a national number, a mobile and the repeated year but no GEP number, to show
    // both what a merge writes and what it keeps.
    Eleve image = Image("MARTIN", "luc", 40100);
    image.NumeroNational.Affecter("333");
    image.Portable.Affecter("0600000000");
    image.AnneeCourante.Redoublant = 1;
    ASSERT_TRUE(AjouterImageEleve(image, 0));
    // 2: refused, created in its class and staged group.
    ASSERT_TRUE(ProposerEleveParNumero("NEUF", "Eva", 0, "111", 40600));
    ASSERT_TRUE(AjouterImageEleve(Image("NEUF", "Eva", 40600), c2));
    // The 2 is the pupil's image, the second one added. She has no record yet, so the link can
    // become a real one only when the validation creates her.
    ASSERT_TRUE(AjouterLigneImport(ImportElevesGroupes, LigneImportEleveGroupe{9, 0, 2}));
    // The same identity again from the extract: the key refuses row and image, one report.
    EXPECT_TRUE(ProposerEleveParNumero("NEUF", "Eva", 0, "111", 40600)) << "still a proposal";
    // The repeated row and its image are both turned away, yet only one report is expected below,
    // and the table stays at three rows with the next proposal.
    EXPECT_FALSE(AjouterImageEleve(Image("NEUF", "Eva", 40600), c2));
    // 3: refused, with the identity of a current pupil of the base: its creation fails.
    ASSERT_TRUE(ProposerEleveParIdentite("PETIT", "Anne", c1, "", 40300));
    ASSERT_TRUE(AjouterImageEleve(Image("PETIT", "Anne", 40300), 0));
    ASSERT_EQ(NombreCorrespondancesEleves(), 3u);
    ASSERT_EQ(SignalementsCorrespondancesEleves().size(), 1u);
    EXPECT_EQ(SignalementsCorrespondancesEleves()[0].Motif, MotifSignalementCorrespondance::IdentiteEnDouble);
    EXPECT_EQ(SignalementsCorrespondancesEleves()[0].Nom, "NEUF");
    EXPECT_EQ(SignalementsCorrespondancesEleves()[0].ElevePropose, durand);
    // Row 1 keeps its preselected acceptance.
    Refuser(2);
    Refuser(3);
    // Taken just before the validation: three rows must add one pupil, NEUF.
    const uint32_t avant = ElevesCompter();

    const std::vector<IssueCorrespondanceEleve> issues = AppliquerCorrespondancesEleves(ModeCorrespondanceEleves::Sconet);
    // The results come in row order, one for each row, including the row whose creation fails.
    ASSERT_EQ(issues.size(), 3u);
    EXPECT_TRUE(issues[0].Acceptee);
    EXPECT_EQ(issues[0].EleveRetenu, martin1);
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), martin1));
    EXPECT_EQ(EleveCourant().Prenom.Texte(), "luc") << "rewritten although it differs only by case";
    EXPECT_EQ(EleveCourant().NumeroNational.Texte(), "333");
    EXPECT_EQ(EleveCourant().NumeroGEP, 55) << "not given: kept";
    EXPECT_EQ(EleveCourant().AnneeCourante.Redoublant, 1);
    EXPECT_EQ(EleveCourant().Portable.Texte(), "0600000000");

    EXPECT_FALSE(issues[1].Acceptee);
    EXPECT_EQ(issues[1].ElevePropose, durand);
    // For a refused row EleveRetenu is the new pupil's number, or 0 when none could be made;
    // ElevePropose still names the pupil who was turned down.
    const uint32_t neuf = issues[1].EleveRetenu;
    ASSERT_NE(neuf, 0u);
    EXPECT_NE(neuf, durand);
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), neuf));
    EXPECT_EQ(EleveCourant().Nom.Texte(), "NEUF");
    EXPECT_EQ(LireClasseEleveALaDate(neuf, PAnnee + 10), c2);
    EXPECT_TRUE(RelationGroupeEleveTrouver(neuf, latin, PAnnee + 10));
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), durand));
    EXPECT_EQ(EleveCourant().Nom.Texte(), "DURAND") << "nothing lands on the refused pupil";

    EXPECT_FALSE(issues[2].Acceptee);
    EXPECT_EQ(issues[2].EleveRetenu, 0u);
    EXPECT_EQ(ElevesCompter(), avant + 1);
    // The report made while the rows were being added is still there; the failed creation adds the
    // second.
    ASSERT_EQ(SignalementsCorrespondancesEleves().size(), 2u);
    const SignalementCorrespondanceEleve& s = SignalementsCorrespondancesEleves()[1];
    EXPECT_EQ(s.Motif, MotifSignalementCorrespondance::CreationRefusee);
    EXPECT_EQ(s.Nom, "PETIT");
    EXPECT_EQ(s.Prenom, "Anne");
    EXPECT_EQ(s.DateNaissance, 40300);
    EXPECT_EQ(s.ElevePropose, petit);

    // Accepted, with the identity of another current pupil: the rewrite is refused and reported.
    ASSERT_TRUE(CreerCorrespondancesEleves());
    // Number 111 proposes DURAND again, but name and date are those of martin2, born 40200.
    // Writing this image over DURAND would give two current pupils one identity, so the merge has
    // to be refused.
    ASSERT_TRUE(ProposerEleveParNumero("MARTIN", "Luc", 0, "111", 40200));
    ASSERT_TRUE(AjouterImageEleve(Image("MARTIN", "Luc", 40200), 0));
    const std::vector<IssueCorrespondanceEleve> conflit = AppliquerCorrespondancesEleves(ModeCorrespondanceEleves::Sconet);
    ASSERT_EQ(conflit.size(), 1u);
    // One, not three: the new matching table dropped the reports of the first validation.
    ASSERT_EQ(SignalementsCorrespondancesEleves().size(), 1u);
    EXPECT_EQ(SignalementsCorrespondancesEleves()[0].Motif, MotifSignalementCorrespondance::MiseAJourRefusee);
    EXPECT_EQ(SignalementsCorrespondancesEleves()[0].ElevePropose, durand);
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), martin2));
    EXPECT_EQ(EleveCourant().Prenom.Texte(), "Luc") << "the other pupil is untouched";

    // A new table starts without reports; validation with no image does nothing.
    ASSERT_TRUE(CreerCorrespondancesEleves());
    EXPECT_TRUE(SignalementsCorrespondancesEleves().empty());
    // Releases the images, so the validation has nothing to work from and must return an empty
    // list rather than fail.
    LibererDonneesImportEleves();
    EXPECT_TRUE(AppliquerCorrespondancesEleves(ModeCorrespondanceEleves::Sconet).empty());
}

// Text file, two refused rows with guardians: the one whose pupil is made gets a new guardians
// record; the one whose creation fails (the identity of a current pupil) leaves no guardians
// record behind.
TEST_F(CorrespondancesElevesTest, TexteRefuseResponsablesSeulementAvecLEleve) {
    // Stages a guardians record and puts its number in the image. That number belongs to the
    // import's store, so the validation has to make a record in the base and give the pupil that
    // one's number instead.
    auto avecResponsables = [](Eleve image, const std::string& nom, const std::string& prenoms) {
        Responsables r{};
        ResponsablesInitialiserBloc(r.R[0]);
        ResponsablesInitialiserBloc(r.R[1]);
        r.R[0].Nom.Affecter(nom);
        r.R[0].Prenoms.Affecter(prenoms);
        image.Responsables = AjouterResponsablesImport(r);
        EXPECT_NE(image.Responsables, 0u);
        return image;
    };
    ASSERT_TRUE(ProposerEleveParNumero("NEUF", "Eva", 0, "111", 40600));
    ASSERT_TRUE(AjouterImageEleve(avecResponsables(Image("NEUF", "Eva", 40600), "NEUF", "Jules"), c2));
    ASSERT_TRUE(ProposerEleveParIdentite("PETIT", "Anne", c1, "", 40300));
    // PETITPARENT is used nowhere else, so a base record with that name can only come from this
    // failed row.
    ASSERT_TRUE(AjouterImageEleve(avecResponsables(Image("PETIT", "Anne", 40300), "PETITPARENT", "Marc"), 0));
    Refuser(1);
    Refuser(2);
    // Counted after staging, so that the difference below is the work of the validation alone.
    const uint32_t responsables = UniteResponsables().Compter();

    const std::vector<IssueCorrespondanceEleve> issues = AppliquerCorrespondancesEleves(ModeCorrespondanceEleves::Texte);
    ASSERT_EQ(issues.size(), 2u);
    const uint32_t neuf = issues[0].EleveRetenu;
    ASSERT_NE(neuf, 0u);
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), neuf));
    // Read before moving to the guardians' table, while NEUF is still the current pupil.
    const uint32_t siens = EleveCourant().Responsables;
    ASSERT_NE(siens, 0u);
    ASSERT_TRUE(StockageAllerAuRecord(UniteResponsables().Table(), siens));
    EXPECT_EQ(ResponsablesCourant().R[0].Nom.Texte(), "NEUF");
    EXPECT_EQ(issues[1].EleveRetenu, 0u) << "PETIT Anne is a pupil of the base already";
    EXPECT_EQ(UniteResponsables().Compter(), responsables + 1) << "no guardians record for the pupil not made";
    bool orphelin = false;
    // Goes through every guardians record of the base: the count alone would not tell whose record
    // was added.
    for (bool ok = StockageAllerAuPremier(UniteResponsables().Table(), 0); ok; ok = StockageAllerAuSuivant(UniteResponsables().Table(), 0))
        orphelin |= ResponsablesCourant().R[0].Nom.Texte() == "PETITPARENT";
    EXPECT_FALSE(orphelin);
}

// The older administrative database's import: its running choice flags decide what each row does.
// Row 1 (DURAND, by national number) accepted, row 2 (MARTIN, by GEP number) refused.
TEST_F(CorrespondancesElevesTest, ValidationDeLImportDeLAncienneBaseSelonSesOptions) {
    // SetUp does not define this table, which only this test adds.
    UniteCorrespondancesMetaMatiere().DefinirTable();
    ASSERT_TRUE(GroupesCreer("Grec"));
    const uint32_t grec = StockageNumeroRecordCourant(UniteGroupes().Table());
    ASSERT_TRUE(CreerMatiere("ALLEMAND", "ALL", 0, 0xFFFF, false));
    const uint32_t allemand = StockageNumeroRecordCourant(UniteMatieres().Table());
    ASSERT_TRUE(CreerMatiere("ESPAGNOL", "ESP", 0, 0xFFFF, false));
    const uint32_t espagnol = StockageNumeroRecordCourant(UniteMatieres().Table());
    struct Cas {
        const char* quoi;
        // Only two flags choose the action: nouveaux governs creation and removal from the batch,
        // miseAJour the replacement and the hand-over to the update. rubriques matters only when a
        // pupil is replaced.
        bool enCours, nouveaux, miseAJour, rubriques;
        bool remplace, retireDuLot, cree, renduALaMiseAJour;
    };
    // The first case has its flags set but no running import to carry them, so neither row has any
    // effect.
    const std::vector<Cas> cas = {
        {"no import running: the flags count as empty", false, true, true, true, false, false, false, false},
        {"new pupils", true, true, false, true, false, true, true, false},
        {"pupil update", true, false, true, true, true, false, false, true},
        {"both, without the plan's headings", true, true, true, false, true, true, true, true},
    };
    // The base is not rebuilt between cases, so n keeps them apart: the new pupil is NEUFX, then
    // NEUFXX and so on, since a repeated identity could not be created, and the mobile ends in n,
    // so that case 4 cannot pass on the number written by case 3.
    int n = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        ++n;
        // DURAND's phones and options as the base had them before each import
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), durand));
        // Looks among the current pupil's phones, hence the move to DURAND first. Number 2 may
        // remain from a case that copied the stores.
        for (int32_t numero : {1, 2})
            if (ChercherTelephoneEleve(numero)) TelephoneSupprimer();
        ASSERT_TRUE(CreerTelephoneEleve(durand, 1, "Ancien", "0100000000", ""));
        // Case 3 gives DURAND ALLEMAND and case 4 expects him without it, so the test counts on
        // ESPAGNOL taking its place here.
        ASSERT_TRUE(CreerRelationMatiereEleve(espagnol, durand, 1, false, 1));
        const std::string portable = "060000000" + std::to_string(n), neuf = "NEUF" + std::string(size_t(n), 'X');
        LongSet horsGEP{}, horsMAJ{};
        LongSetInitialiser(horsGEP);
        LongSetInitialiser(horsMAJ);
        // DURAND starts in the first set and must leave it when new pupils are imported; the
        // second starts empty and must receive MARTIN in an update. Both hold pupil identifiers,
        // not record numbers.
        LongSetAjouter(EleveIdentParHandle(durand), horsGEP);
        std::vector<std::string> retires;
        ImportGEPPourCorrespondances gep;
        gep.NouveauxEleves = c.nouveaux;
        gep.MiseAJourEleves = c.miseAJour;
        gep.Responsables = gep.Scolarite = c.rubriques;
        gep.ElevesHorsGEP = &horsGEP;
        gep.ElevesHorsGEPMAJ = &horsMAJ;
        gep.ResponsablesLus = true;
        // The new pupil's image is added with class 0, so the c2 read back after the creation can
        // only come from this answer.
        gep.ClasseNouvelEleve = [&](const std::string& nom, const std::string&, uint32_t& classe) {
            classe = c2;
            return nom == neuf;
        };
        gep.RetirerNouvelEleve = [&](const std::string& nom, const std::string& prenom) { retires.push_back(nom + " " + prenom); };
        // Points to a local of this pass, so it is set back to null before the pass ends.
        ImportGEPEnCours = c.enCours ? &gep : nullptr;

        ASSERT_TRUE(CreerCorrespondancesEleves());
        ASSERT_TRUE(ProposerEleveParNumero("DURAND", "Paul", 0, "111", 40000));
        // The proposal leaves DURAND current, so this is his whole record. Only the mobile
        // differs, and its presence tells afterwards whether the image was written.
        Eleve image = EleveCourant();
        image.Portable.Affecter(portable);
        ASSERT_TRUE(AjouterImageEleve(image, 0));
        // No national number and GEP number 55: MARTIN is proposed for a pupil with quite another
        // name, and the row is refused further down.
        ASSERT_TRUE(ProposerEleveParNumero(neuf, "Eva", 55, "", 40600));
        ASSERT_TRUE(AjouterImageEleve(Image(neuf, "Eva", 40600), 0));
        // the stores' phones and options: DURAND's by his record number, the new pupil's by her image
        TelephoneEleve& t = EnregistrementCourant<TelephoneEleve>(TelephonesImport);
        t = {};
        t.Eleve = durand;
        t.Numero = 2;
        t.Nom.Affecter("Nouveau");
        t.Domicile.Affecter("0200000000");
        ASSERT_TRUE(StockageAjouterRecord(TelephonesImport));
        // The buffer is used again for the second phone: only the owner and the name change, so it
        // is also number 2, the one looked for on the created pupil.
        t.Eleve = 2;
        t.Nom.Affecter("Mère");
        ASSERT_TRUE(StockageAjouterRecord(TelephonesImport));
        EnregistrementCourant<LigneOptionImport>(OptionsImport) = {1, allemand, durand, 1};
        ASSERT_TRUE(StockageAjouterRecord(OptionsImport));
        EnregistrementCourant<LigneOptionImport>(OptionsImport) = {1, allemand, 2, 1};
        ASSERT_TRUE(StockageAjouterRecord(OptionsImport));
        // Links name the pupil by image, 2 for the new one and 1 for DURAND, and run from PAnnee
        // to PAnnee + 100, which covers the PAnnee + 10 checked below.
        EnregistrementCourant<LigneGroupeImport>(GroupesImport) = {grec, 2, PAnnee, PAnnee + 100};
        ASSERT_TRUE(StockageAjouterRecord(GroupesImport));
        EnregistrementCourant<LigneGroupeImport>(GroupesImport) = {grec, 1, PAnnee, PAnnee + 100};
        ASSERT_TRUE(StockageAjouterRecord(GroupesImport));
        Refuser(2);
        const uint32_t avant = ElevesCompter();

        const std::vector<IssueCorrespondanceEleve> issues = AppliquerCorrespondancesEleves(ModeCorrespondanceEleves::Gep);
        ASSERT_EQ(issues.size(), 2u);
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), durand));
        EXPECT_EQ(EleveCourant().Portable.Texte() == portable, c.remplace) << "the image replaces the pupil";
        // Phone 1 and ESPAGNOL come from the base, phone 2 and ALLEMAND from the stores. With the
        // headings the second pair replaces the first, without them the first stays alone; a
        // mixture of the two fails.
        if (c.remplace) {
            EXPECT_EQ(EleveCourant().NumeroNational.Texte(), "111");
            EXPECT_EQ(EleveCourant().Nom.Texte(), "DURAND");
            // the headings chosen: phones and options made again from the stores, else kept
            EXPECT_EQ(ChercherTelephoneEleve(1), !c.rubriques);
            EXPECT_EQ(ChercherTelephoneEleve(2), c.rubriques);
            EXPECT_EQ(EleveAOptionMatiere(allemand, durand), c.rubriques);
            EXPECT_EQ(EleveAOptionMatiere(espagnol, durand), !c.rubriques);
        }
        // LongSetChercher needs somewhere to put the position it finds; the value is not used
        // here.
        uint32_t pos = 0;
        EXPECT_EQ(!LongSetChercher(EleveIdentParHandle(durand), horsGEP, pos), c.retireDuLot);
        EXPECT_EQ(retires, c.retireDuLot ? std::vector<std::string>{"DURAND Paul"} : std::vector<std::string>{});
        // The refused row frees MARTIN, whom it had been matched with, so an update must get him
        // back in its set.
        EXPECT_EQ(LongSetChercher(EleveIdentParHandle(martin1), horsMAJ, pos), c.renduALaMiseAJour);
        EXPECT_EQ(ElevesCompter(), avant + (c.cree ? 1 : 0));
        if (c.cree) {
            const uint32_t cree = issues[1].EleveRetenu;
            ASSERT_NE(cree, 0u);
            ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), cree));
            EXPECT_EQ(EleveCourant().Nom.Texte(), neuf);
            EXPECT_EQ(LireClasseEleveALaDate(cree, PAnnee + 10), c2) << "in its staging row's class";
            EXPECT_TRUE(ChercherTelephoneEleve(2)) << "its own phone";
            EXPECT_EQ(TelephoneCourant().Nom.Texte(), "Mère");
            EXPECT_TRUE(EleveAOptionMatiere(allemand, cree));
            EXPECT_TRUE(RelationGroupeEleveTrouver(cree, grec, PAnnee + 10)) << "the group link of its own image";
            EXPECT_TRUE(SignalementsCorrespondancesEleves().empty());
        } else {
            // Without the new pupils' choice a refused row makes nobody, even when the update
            // runs.
            EXPECT_EQ(issues[1].EleveRetenu, 0u);
        }
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), martin1));
        EXPECT_EQ(EleveCourant().Nom.Texte(), "MARTIN") << "nothing lands on the refused pupil";
        ImportGEPEnCours = nullptr;
        // freed as the screen frees them when it goes
        LibererDonneesImportEleves();
        // The sets are released last, after the import that held pointers to them has been
        // detached.
        LongSetLiberer(horsGEP);
        LongSetLiberer(horsMAJ);
    }
}

} // namespace
