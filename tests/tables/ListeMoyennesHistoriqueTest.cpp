// The rows of the list of class averages over past years, built from the history's group records:
// one row per year, class, teacher and reference subject, a mixed group's class and teachers, the
// two sort criteria, and the history record found back from a row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/ValeursNotes.h"
#include "objectdb/Traduction.h"
#include "recordstore/Commandes.h"
#include "tables/EssaiTables.h"
#include "tables/EtatBase.h"
#include "tables/notes/ListeMoyennesHistorique.h"
#include "tables/notes/TvlHistorique.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlEtablissement.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlNiveau.h"

using namespace tvl;

namespace {

// A mark is held in 256ths of a point, so twelve is 12 x 256 = 3072, written 0x0C00; 0x0F00 is
// fifteen and 0x0A00 ten.
constexpr TNote kLmhDouze = 0x0C00, kLmhQuinze = 0x0F00, kLmhDix = 0x0A00;

// The seven texts of each row, in the sort order.
struct LmhTextes {
    // Lignes() fills these from the current row. The texts stay in the base's one-byte encoding,
    // which is why the expected strings spell an accent as a single byte such as \xE8.
    std::string Annee, Etablissement, Niveau, MetaMatiere, Classe, Professeurs, Moyenne;
};

// The base under every test: one level, one subject, one school, two reference subjects, two
// teachers, two classes and two pupils. A test archives rows over it with Archiver, then calls
// Construire and reads the result with Lignes.
class ListeMoyennesHistorique_ : public ::testing::Test {
protected:
    // NumeroCourant gives the record its unit stands on, so each number is read straight after the
    // creation it belongs to; a second creation in the same unit would move it. The reference
    // subject comes before the subject, which is created with its number.
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        ASSERT_TRUE(NiveauxCreer("4EME", true));
        quatrieme = NumeroCourant(UniteNiveaux());
        ASSERT_TRUE(MetaMatieresCreer("FRA", "Fran\xE7" "ais", 1));
        francais = NumeroCourant(UniteMetaMatieres());
        ASSERT_TRUE(MetaMatieresCreer("MAT", "Math\xE9matiques", 2));
        maths = NumeroCourant(UniteMetaMatieres());
        ASSERT_TRUE(CreerMatiere("FRANCAIS", "FRA", francais, 0, false));
        matiere = NumeroCourant(UniteMatieres());
        ASSERT_TRUE(CreerProfesseur("MARTIN", "Anne"));
        martin = NumeroCourant(UniteProfesseurs());
        ASSERT_TRUE(CreerProfesseur("DUPONT", "Paul"));
        dupont = NumeroCourant(UniteProfesseurs());
        ASSERT_TRUE(CreerEtablissement("0290001A", "CLG", "Coll\xE8ge Jean Moulin", "Brest"));
        etablissement = NumeroCourant(UniteEtablissements());
        ASSERT_TRUE(CreerClasse("4A"));
        quatriemeA = NumeroCourant(UniteClasses());
        ASSERT_TRUE(CreerClasse("4B"));
        quatriemeB = NumeroCourant(UniteClasses());
        durand = Eleve("DURAND");
        bernard = Eleve("BERNARD");
        // The sort criteria are shared by the whole program. They are set here and again in
        // TearDown, because one test replaces them and the next would otherwise inherit its order.
        ColonnesTriListeHistorique() = {"ColListeAnnee", "ColListeMetaMatiere"};
    }
    void TearDown() override {
        ListeMoyennesHistoriqueLiberer();
        ColonnesTriListeHistorique() = {"ColListeAnnee", "ColListeMetaMatiere"};
        essai::RendreBase();
    }

    // Inside the fixture this method's name hides the record type, hence the qualified tvl::Eleve
    // in its body. It returns a value, so it checks with EXPECT: an ASSERT needs a function
    // returning void.
    static uint32_t Eleve(const std::string& nom) {
        tvl::Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter(nom);
        EXPECT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        return NumeroCourant(UniteEleves());
    }
    // One archived row of a pupil: his average 12, the class average given.
    void Archiver(uint32_t annee, uint32_t eleve, uint32_t meta, uint32_t professeur, uint32_t classe, TNote moyenneClasse) const {
        // Subject, school, level and pupil's average are the same in each archived row; a test
        // varies just the six arguments. A row archived under maths therefore still carries the
        // French subject, and differs from a French one by its reference subject.
        LigneHistorique l;
        l.Annee = annee;
        l.Eleve = eleve;
        l.Matiere = matiere;
        l.MetaMatiere = meta;
        l.Professeur = professeur;
        l.Etablissement = etablissement;
        l.Classe = classe;
        l.Niveau = quatrieme;
        l.MoyenneEleve = kLmhDouze;
        l.MoyenneClasse = moyenneClasse;
        HistoriqueAjouterLigne(l);
    }
    static std::vector<LmhTextes> Lignes() {
        std::vector<LmhTextes> v;
        // Positions run from 1 to the number of rows, both included. Moving to a row makes it the
        // current one, and the reading calls below take no position because they read that one.
        for (uint32_t p = 1; p <= ListeMoyennesHistoriqueNombreLignes(); ++p) {
            EXPECT_TRUE(ListeMoyennesHistoriqueAllerALaLigne(p));
            LmhTextes t;
            LireAnneeLigneHistorique(t.Annee);
            LireEtablissementLigneHistorique(t.Etablissement);
            LireNiveauLigneHistorique(t.Niveau);
            LireMetaMatiereLigneHistorique(t.MetaMatiere);
            LireClasseLigneHistorique(t.Classe);
            LireProfesseursLigneHistorique(t.Professeurs);
            LireMoyenneLigneHistorique(t.Moyenne);
            v.push_back(t);
        }
        return v;
    }
    // Rows are built first, then put in order by the current criteria. The default of -1 takes all
    // the years, as the last test shows: two rows without an argument, one row for 2008.
    static void Construire(int64_t annee = -1) {
        ListeMoyennesHistoriqueConstruire(annee);
        ListeMoyennesHistoriqueCalculerTris();
    }
    uint32_t quatrieme = 0, francais = 0, maths = 0, matiere = 0, martin = 0, dupont = 0, etablissement = 0, quatriemeA = 0,
             quatriemeB = 0, durand = 0, bernard = 0;
};

TEST_F(ListeMoyennesHistorique_, DeuxElevesDeLaMemeClasseDonnentUneLigne) {
    Archiver(2007, durand, francais, martin, quatriemeA, kLmhDix);
    Archiver(2007, bernard, francais, martin, quatriemeA, kLmhDix);
    Construire();
    const std::vector<LmhTextes> l = Lignes();
    ASSERT_EQ(l.size(), 1u);
    // A school year is archived by its first calendar year, so 2007 reads "2007 - 2008".
    EXPECT_EQ(l[0].Annee, "2007 - 2008");
    EXPECT_EQ(l[0].Etablissement, "Coll\xE8ge Jean Moulin");
    EXPECT_EQ(l[0].Niveau, "4EME");
    EXPECT_EQ(l[0].MetaMatiere, "FRA");
    EXPECT_EQ(l[0].Classe, "4A");
    EXPECT_EQ(l[0].Professeurs, "MARTIN Anne");
    EXPECT_EQ(l[0].Moyenne, NoteEnTexte(kLmhDix, true, false));
    // The comparison above would also hold if both texts were empty; this makes sure that a mark
    // was really written.
    EXPECT_FALSE(l[0].Moyenne.empty());
}

TEST_F(ListeMoyennesHistorique_, UnGroupeMelangeMontreMultiplesEtSesProfesseurs) {
    // the pupil's French of 2008 came from two classes and two teachers: the group keeps neither
    Archiver(2008, durand, francais, martin, quatriemeA, kLmhDix);
    // Pupil, year and reference subject repeat the row before, while class and teacher differ.
    // That is what puts both rows in one group with no single class or teacher.
    Archiver(2008, durand, francais, dupont, quatriemeB, kLmhDix);
    Construire();
    const std::vector<LmhTextes> l = Lignes();
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].Classe, TraduireCle("EcnAffListeHistoriqueMultiples"));
    EXPECT_NE(l[0].Classe, "4A");
    // With several teachers the first names shrink to an initial, where a lone teacher keeps
    // "MARTIN Anne". They come in the order archived here, not alphabetically, since DUPONT would
    // then lead.
    EXPECT_EQ(l[0].Professeurs, "MARTIN A., DUPONT P.");
}

// The rows are archived in neither of the expected orders, so a list left as it was filled fails
// both checks.
TEST_F(ListeMoyennesHistorique_, TrisParAnneeMatiereEtParMoyenneDeClasse) {
    Archiver(2008, durand, maths, martin, quatriemeA, kLmhDouze);
    Archiver(2007, durand, francais, martin, quatriemeA, kNoteSansValeur);
    Archiver(2007, bernard, maths, dupont, quatriemeB, kLmhQuinze);
    Construire();
    std::vector<std::string> ordre;
    for (const LmhTextes& t : Lignes()) ordre.push_back(t.Annee + " " + t.MetaMatiere);
    EXPECT_EQ(ordre, (std::vector<std::string>{"2007 - 2008 FRA", "2007 - 2008 MAT", "2008 - 2009 MAT"}));
    // the best class averages first, the empty one last
    ColonnesTriListeHistorique() = {"ColListeMoyEleve", "ColListeAnnee"};
    // New criteria need just the sort to run again; the rows already built are kept.
    ListeMoyennesHistoriqueCalculerTris();
    std::vector<std::string> moyennes;
    for (const LmhTextes& t : Lignes()) moyennes.push_back(t.Moyenne);
    // The column's name speaks of the pupil, but the order follows the class average: every pupil
    // here has 12, so sorting on that would leave the year to decide and put 2008 last. Instead
    // the 2008 row, at 12, comes second, before the 2007 row without a value, which reads as an
    // empty text.
    EXPECT_EQ(moyennes, (std::vector<std::string>{NoteEnTexte(kLmhQuinze, true, false), NoteEnTexte(kLmhDouze, true, false), ""}));
}

TEST_F(ListeMoyennesHistorique_, UneAnneeSeuleEtLesLignesRetrouveesParLeurHistorique) {
    Archiver(2007, durand, francais, martin, quatriemeA, kLmhDix);
    Archiver(2008, durand, francais, martin, quatriemeA, kLmhDouze);
    Construire(2008);
    // An ASSERT, since the next check reads element 0 and must not run on an empty list.
    ASSERT_EQ(ListeMoyennesHistoriqueNombreLignes(), 1u);
    EXPECT_EQ(Lignes()[0].Annee, "2008 - 2009");
    Construire();
    ASSERT_EQ(ListeMoyennesHistoriqueNombreLignes(), 2u);
    for (uint32_t p = 1; p <= 2; ++p) {
        // The round trip from position to history record and back must give the same position.
        // Record 0 stands for none, and asking for its position gives 0, which no row has.
        const uint32_t h = ListeMoyennesHistoriqueRecordALaLigne(p);
        ASSERT_NE(h, 0u);
        EXPECT_EQ(ListeMoyennesHistoriquePositionDuRecord(h), p);
    }
    EXPECT_EQ(ListeMoyennesHistoriquePositionDuRecord(0), 0u);
    // The list has two rows, so position 3 is just past its end: the move is refused by its return
    // value.
    EXPECT_FALSE(ListeMoyennesHistoriqueAllerALaLigne(3));
    // criteria are list columns' names; any other has none
    EXPECT_EQ(NumeroCritereTriHistorique("ColListeMoyEleve"), 6);
    // An unknown column gives -1, which cannot be mistaken for a criterion's number.
    EXPECT_EQ(NumeroCritereTriHistorique("ColListeTruc"), -1);
}

} // namespace
