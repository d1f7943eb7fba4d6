// The texts about the current class or group read by the lists and printouts, over a small school
// built through the real tables: two classes, a pupil who changes class in the winter, a group.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "foundation/DateHeure.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/CatalogueTables.h"
#include "tables/EssaiTables.h"
#include "tables/notes/ListeServices.h"
#include "tables/NotesPourDonnees.h"
#include "tables/Referentiels.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/notes/TextesClasses.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/VieScolairePourDonnees.h"

using namespace tvl;

namespace {

// First day of the school year that SetUp writes; the tests give other dates as days from it, and
// the year ends at +364.
constexpr double PTextes = 45900;

// Class A holds a all year and b until P+149; b is in B from P+150; c is in B all year. The group G
// holds a and b; the class C is empty.
class TextesClasses : public ::testing::Test {
protected:
    // The finalisation below empties the marks' port: what the program installed comes back.
    essai::GardeCrochet<NotesPourDonnees> gardeNotes{NotesDonnees};
    // A test puts its own count of lateness there: the lateness table's comes back.
    essai::GardeCrochet<VieScolairePourDonnees> gardeVieScolaire{VieScolaireDonnees};
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        CalendrierBase c = LireCalendrier();
        c.PremierJour = PTextes;
        c.DernierJour = PTextes + 364;
        EcrireCalendrier(c);
        PeriodesCreerParDefaut();
        A = Classe("A");
        B = Classe("B");
        C = Classe("C");
        a = Eleve("ALAIN", A);
        b = Eleve("BRUNO", A);
        c3 = Eleve("CLAIRE", B);
        // CreerEleve placed b in A; this placement starts at day 150 and ends the one in A on day
        // 149. The pupil counts, the group's class texts and the coefficient test rest on that
        // change.
        ASSERT_EQ(AffecterEleveALaClasse(b, B, PTextes + 150, PTextes + 364), ResultatPlacement::Fait);
        ASSERT_TRUE(GroupesCreer("G"));
        G = NumeroCourant(UniteGroupes());
        ASSERT_TRUE(GroupeAjouterEleve(a, G, PTextes, PTextes + 364));
        ASSERT_TRUE(GroupeAjouterEleve(b, G, PTextes, PTextes + 364));
        garde = AffichagePeriodes.Selection;
    }
    // Runs before the guard members are destroyed, so the finalisation empties the port first and
    // the guards then put the installed functions back. The displayed selection is a global with
    // no guard and is restored by hand.
    void TearDown() override {
        AffichagePeriodes.Selection = garde;
        FinaliserTextesClasses();
        LibererListeServices();
        essai::RendreBase();
    }
    static uint32_t Classe(const std::string& nom) {
        EXPECT_TRUE(CreerClasse(nom));
        return NumeroCourant(UniteClasses());
    }
    static uint32_t Eleve(const std::string& nom, uint32_t classe) {
        EXPECT_TRUE(CreerEleve(nom, "Paul", classe, 40000));
        return NumeroCourant(UniteEleves());
    }
    // A failed ASSERT returns from this helper alone; the calling test is marked as failed but
    // goes on.
    static void AllerClasse(uint32_t classe) { ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe)); }
    // Starts from a blank selection, so no field survives from the previous case. A period of 0
    // means none is current.
    static void Selection(uint8_t genre, double debut, double fin, uint32_t periode = 0) {
        AffichagePeriodes.Selection = SelectionPeriode{};
        AffichagePeriodes.Selection.Genre = genre;
        AffichagePeriodes.Selection.Periode = periode;
        AffichagePeriodes.Selection.DateDebut = debut;
        AffichagePeriodes.Selection.DateFin = fin;
    }
    // A service list of one row on that class.
    static void LigneDeClasse(uint32_t classe, uint8_t genre = kListeParClasses) {
        TListeServices& l = ListeServices();
        l.Lignes.assign(1, LigneService{});
        l.Lignes[0].Classe = classe;
        l.Lignes[0].Service = 7;
        l.Genre = genre;
        l.LigneCourante = 0;
    }
    uint32_t A = 0, B = 0, C = 0, a = 0, b = 0, c3 = 0, G = 0;
    SelectionPeriode garde;
};

// Kinds 0 and 1 count over the dates, the others on the last date alone; no dates is the year.
TEST_F(TextesClasses, NombreDElevesSelonLaSelection) {
    // b leaves A after day 149, which decides the counts. Kind 1 over the whole year still finds
    // him in A, giving 2, while kind 2 ending on day 200 finds a alone. Kind 4 ending on day 160
    // finds b and c3 in B, and kind 3 ending on day 149 finds c3 alone. An empty class reads "0",
    // not an empty text.
    struct Cas {
        uint8_t genre;
        double debut, fin;
        uint32_t classe;
        const char* attendu;
    } cas[] = {
        {1, PTextes, PTextes + 364, A, "2"},       {0, PTextes + 200, PTextes + 300, A, "1"}, {0, 0, 0, A, "2"},
        {2, PTextes, PTextes + 100, A, "2"},       {2, PTextes, PTextes + 200, A, "1"},       {4, PTextes + 140, PTextes + 160, B, "2"},
        {3, PTextes + 100, PTextes + 149, B, "1"}, {1, PTextes, PTextes + 364, C, "0"},
    };
    for (const Cas& k : cas) {
        Selection(k.genre, k.debut, k.fin);
        AllerClasse(k.classe);
        std::string texte = "x";
        TexteNombreElevesClasse(AffichagePeriodes.Selection, texte);
        EXPECT_EQ(texte, k.attendu) << int(k.genre) << " " << k.debut - PTextes << "-" << k.fin - PTextes;
    }
}

// The classes of the period first, those of the rest of the year in brackets.
TEST_F(TextesClasses, ClassesDuGroupe) {
    // Up to day 100 both pupils are in A and B comes later, hence "A (B)". From day 200, a is in A
    // and b in B, so neither name is in brackets. Days 100 to 200 span b's move and take in both
    // classes, as does the whole year.
    struct Cas {
        double debut, fin;
        const char* attendu;
    } cas[] = {{PTextes, PTextes + 100, "A (B)"}, {PTextes + 200, PTextes + 300, "A/B"}, {PTextes + 100, PTextes + 200, "A/B"}, {0, 0, "A/B"}};
    for (const Cas& k : cas) {
        Selection(3, k.debut, k.fin);
        ASSERT_TRUE(StockageAllerAuRecord(UniteGroupes().Table(), G));
        std::string texte = "x";
        LireClassesGroupeCourant(AffichagePeriodes.Selection, texte);
        EXPECT_EQ(texte, k.attendu) << k.debut - PTextes << "-" << k.fin - PTextes;
    }
    // Creation leaves the new group current, so the text is read for a group without pupils.
    ASSERT_TRUE(GroupesCreer("Vide"));
    std::string texte = "x";
    LireClassesGroupeCourant(AffichagePeriodes.Selection, texte);
    EXPECT_EQ(texte, "");
}

TEST_F(TextesClasses, NomEtProfesseursPrincipaux) {
    ASSERT_TRUE(CreerProfesseur("DUPONT", "Anne"));
    const uint32_t dupont = NumeroCourant(UniteProfesseurs());
    ASSERT_TRUE(CreerProfesseur("MARTIN", "Luc"));
    const uint32_t martin = NumeroCourant(UniteProfesseurs());
    struct Cas {
        uint32_t premier, second;
        const char* attendu;
    } cas[] = {{0, 0, ""}, {dupont, 0, "DUPONT Anne"}, {0, martin, "MARTIN Luc"}, {dupont, martin, "DUPONT Anne, MARTIN Luc"}};
    for (const Cas& k : cas) {
        // The changes act on the current class, so the cursor is placed anew before each one and
        // the test does not depend on where the last change left it.
        AllerClasse(A);
        ModifierProfPrincipalClasse(k.premier);
        AllerClasse(A);
        ModifierProfPrincipal2Classe(k.second);
        AllerClasse(A);
        // Checking the stored numbers first separates a failed change from a wrong text.
        ASSERT_EQ(ClasseCourante().ProfPrincipal, k.premier);
        ASSERT_EQ(ClasseCourante().ProfPrincipal2, k.second);
        std::string texte = "x";
        LireProfesseursPrincipauxClasseCourante(texte);
        EXPECT_EQ(texte, k.attendu);
    }
    std::string nom;
    DonnerNomClasseCourante(nom);
    EXPECT_EQ(nom, "A");
}

// The council date of the current period: only for a period of the class's scheme, when set.
TEST_F(TextesClasses, DateDuConseil) {
    AllerClasse(A);
    ASSERT_TRUE(ModifierGenreNotationClasseParHandle(A, 1));
    AllerClasse(A);
    // The change takes a period's rank, whereas the selection holds its number; the conversion
    // makes both speak of period 1.
    ASSERT_TRUE(ModifierDateConseilClasse(CalculerRangPeriodeStandard(1), false, PTextes + 80));
    // Class A follows the scheme of period 1, whose council date was just set. Period 2 has no
    // date, period 4 lies outside the scheme and 0 means no period, so each of these gives an
    // empty text.
    struct Cas {
        uint32_t periode;
        std::string attendu;
    } cas[] = {{1, DateEnTexteCourt(PTextes + 80)}, {2, ""}, {4, ""}, {0, ""}};
    for (const Cas& k : cas) {
        Selection(2, PTextes, PTextes + 90, k.periode);
        AllerClasse(A);
        std::string texte = "x";
        LireDateConseilClasseCourante(AffichagePeriodes.Selection, texte);
        EXPECT_EQ(texte, k.attendu) << k.periode;
    }
}

TEST_F(TextesClasses, BulletinDeLaPeriode) {
    AllerClasse(A);
    ASSERT_TRUE(ModifierGenreNotationClasseParHandle(A, 1));
    // Keeps each template number asked of the port, which tells a "-" given after asking for the
    // name from one given without asking.
    std::vector<uint32_t> demandes;
    const auto lire = [&](uint32_t periode) {
        Selection(2, PTextes, PTextes + 90, periode);
        AllerClasse(A);
        std::string texte = "x";
        LireBulletinClasseCourante(AffichagePeriodes.Selection, texte);
        return texte;
    };
    TUniteTable* bulletins = UniteParTag(".BUL");
    // The buffer is sized from the table's own description because no record type is named here,
    // and it is initialised before the creation reads it.
    std::vector<uint8_t> m(bulletins->Description().TailleMemoire);
    bulletins->InitialiserEnregistrement(m.data());
    ASSERT_TRUE(bulletins->Creer(m.data(), bulletins->Commande(1, 0)));
    const uint32_t maquette = NumeroCourant(*bulletins);
    // The relation may already exist, so it is created when the search fails. The second search
    // makes it current, as the change that follows takes the template and no relation.
    if (!RelationsPeriodeClasseTrouver(A, 1)) { ASSERT_TRUE(CreerRelationPeriodeClasse(1, A)); }
    ASSERT_TRUE(RelationsPeriodeClasseTrouver(A, 1));
    ModifierBulletinRelationPeriodeClasse(maquette);
    ASSERT_EQ(RecupererBulletinPeriodeDeClasse(A, 1), maquette);
    EXPECT_EQ(lire(1), "-") << "no report cards' names yet";
    std::string nom = "Standard";
    NotesDonnees.NomMaquette = [&](uint32_t q) {
        demandes.push_back(q);
        return nom;
    };
    EXPECT_EQ(lire(1), "Standard");
    EXPECT_EQ(demandes, (std::vector<uint32_t>{maquette}));
    nom.clear();
    EXPECT_EQ(lire(1), "-") << "a template without a name";
    nom = "Standard";
    EXPECT_EQ(lire(0), "-") << "no current period";
    EXPECT_EQ(lire(4), "-") << "a semester for a class in trimesters";
    // The two calls are those for period 1 once the port was installed, one with a name and one
    // with an empty name; periods 0 and 4 did not reach it.
    EXPECT_EQ(demandes.size(), 2u);
}

TEST_F(TextesClasses, NombreDeRetards) {
    std::vector<uint32_t> classes;
    std::vector<std::pair<double, double>> periodes;
    uint32_t n = 0;
    VieScolaireDonnees.NombreRetardsClasse = [&](uint32_t classe, double de, double a) {
        classes.push_back(classe);
        periodes.emplace_back(de, a);
        return n;
    };
    AllerClasse(B);
    std::string texte = "x";
    // A count of zero must clear the text, unlike the pupil count, which writes "0".
    TexteNombreRetardsClasseCourante(texte, 10, 20);
    EXPECT_EQ(texte, "") << "none: empty";
    n = 12;
    TexteNombreRetardsClasseCourante(texte, 30, 40);
    EXPECT_EQ(texte, "12");
    EXPECT_EQ(classes, (std::vector<uint32_t>{B, B}));
    EXPECT_EQ(periodes, (std::vector<std::pair<double, double>>{{10, 20}, {30, 40}})) << "the asked period, as given";
}

TEST_F(TextesClasses, ClasseDeLaLigneDeServices) {
    LigneDeClasse(A);
    EXPECT_TRUE(ClasseAElevesSurAnnee());
    LigneDeClasse(C);
    EXPECT_FALSE(ClasseAElevesSurAnnee()) << "no pupil";
    LigneDeClasse(0);
    EXPECT_FALSE(ClasseAElevesSurAnnee()) << "a group service";
    ListeServices().LigneCourante = -1;
    EXPECT_FALSE(ClasseAElevesSurAnnee()) << "no current row";

    // Sets: the class's do not all give the coefficient, and b has one of his own.
    bool tousDonnent = false;
    NotesDonnees.JeuxDonnentCoefficientGeneral = [&](uint32_t, uint32_t, uint32_t) { return tousDonnent; };
    // Pupil b answers set 3 and the others 0, which stands for no set of their own.
    NotesDonnees.JeuCoefficientsEleve = [&](uint32_t eleve, int) { return eleve == b ? 3u : 0u; };
    // The cursor starts on C while the row is on A, so the cursor check below can notice a call
    // that moves it without putting it back.
    AllerClasse(C);
    LigneDeClasse(A);
    EXPECT_TRUE(ClasseAJeuxCoefficientsMultiples(1));
    EXPECT_EQ(NumeroCourant(UniteClasses()), C) << "the classes cursor is kept";
    LigneDeClasse(A, kListeParMatieres);
    EXPECT_FALSE(ClasseAJeuxCoefficientsMultiples(1)) << "classes view only";
    LigneDeClasse(B);
    EXPECT_TRUE(ClasseAJeuxCoefficientsMultiples(1)) << "b is in B too";
    LigneDeClasse(C);
    EXPECT_FALSE(ClasseAJeuxCoefficientsMultiples(1)) << "no pupil with a set";
    tousDonnent = true;
    LigneDeClasse(A);
    EXPECT_FALSE(ClasseAJeuxCoefficientsMultiples(1)) << "every set gives the coefficient";
}

} // namespace
