// The establishment statistics over a small school of two levels: a pupil who changes class, one
// without birth date nor guardian, an establishment of origin with an empty name, three pupil
// families (one without counted pupil). Every rubric's rows, counts and percentages, by level and
// by class; the adult rule around the 18th birthday; the visibility flags and their settings block.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "recordstore/Interlocuteurs.h"
#include "results/statistics/StatEtablissement.h"
#include "tables/CatalogueTables.h"
#include "tables/EssaiTables.h"
#include "tables/NumerosTables.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlEnumerations.h"
#include "tables/personnes/TvlEtablissement.h"
#include "tables/personnes/TvlFamilles.h"
#include "tables/personnes/TvlRegimeEleve.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationMatiereEleve.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/personnes/TvlSituation.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/utilisateurs/ParametresUtilisateur.h"

using namespace tvl;

namespace {

// Builds a small in-memory school, asks for its statistics by level or by class, and compares the
// resulting rows with counts worked out by hand. The fixture creates the school again for each
// test. Its helpers create a record and hand back its number, and Construire turns a request into
// a result that Rangees reduces to comparable rows. Two pieces of state are shared with the code
// under test, the visibility flags and the pointer to the current result, so TearDown resets both.
// The two constants are day numbers that bound the school year, and most placements run from one
// to the other.
constexpr double kDebutSET = 45900, kFinSET = 46264;

// A result row with its labels already resolved to text, so that an expected table can be written
// out literally. Comptes has one entry per column, in column order.
struct RangeeSET {
    std::string Rubrique, Categorie;
    std::vector<int32_t> Comptes;
    int32_t Total;
};

class StatEtablissementEcole : public ::testing::Test {
protected:
    uint32_t n1 = 0, n2 = 0, c6a = 0, c6b = 0, c5a = 0;
    // Only alpha, beta, gamma and delta are placed in a class by SetUp. epsilon and bissextile
    // have no class and so must stay out of the counts, which is why the four-pupil totals hold.
    uint32_t alpha = 0, beta = 0, gamma = 0, delta = 0, epsilon = 0, bissextile = 0;
    double maintenant = 0;

    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        essai::InstallerInterlocuteurLocal();
        // The flags are global, so a known default is needed before any test reads them. This runs
        // before the pupil families exist, so the family flags have to be brought to size later.
        StatInitialiserDrapeaux();
        CalendrierBase c;
        c.PremierJour = kDebutSET;
        c.DernierJour = kFinSET;
        c.Bornes = {45990, 46080, 46180, 46040, 46180, 46200};
        EcrireCalendrier(c);
        // Noon on the day delta turns 18, which makes delta the one adult among the counted
        // pupils.
        maintenant = EncoderDate(2026, 3, 20) + 0.5;
        // The record just created is the current one of its table. The code below relies on this:
        // a number has to be read with NumeroCourant before the next creation in the same table
        // replaces it.
        n1 = CreerNiveauModifiable("N1");
        n2 = CreerNiveauModifiable("N2");
        ASSERT_TRUE(n1 && n2);
        c6a = Classe("6A", n1);
        c6b = Classe("6B", n1);
        c5a = Classe("5A", n2);
        // Never given a pupil. It belongs to n1, so a computation by class on n1 has to leave it
        // out and return two columns, not three.
        Classe("6VIDE", n1);

        ASSERT_TRUE(CreerRegimeEleve("EXTERNE", 0));
        const uint32_t externe = NumeroCourant(UniteRegimesEleve());
        ASSERT_TRUE(CreerEtablissement("0750001A", "CP", "COLLEGE PASTEUR", "PARIS"));
        const uint32_t pasteur = NumeroCourant(UniteEtablissements());
        ASSERT_TRUE(CreerEtablissement("0750002B", "", "", "PARIS"));
        const uint32_t sansNom = NumeroCourant(UniteEtablissements());
        ASSERT_TRUE(CreerEnumeration("Scolaire", 1));
        const uint32_t scolaire = NumeroCourant(UniteEnumerations());
        ASSERT_TRUE(CreerEnumeration("Cadres", 0));
        const uint32_t cadres = NumeroCourant(UniteEnumerations());
        ASSERT_TRUE(CreerSituation("01", "Marie"));
        const uint32_t marie = NumeroCourant(UniteSituations());
        Responsables resp;
        ResponsablesInitialiserEnregistrement(resp);
        // Only the first guardian is filled in. The social category and the family situation are
        // held by the guardian, so alpha gets both through its link to this record.
        resp.R[0].Nom.Affecter("ALPHA");
        resp.R[0].CategorieSociale = cadres;
        resp.R[0].Situation = marie;
        ASSERT_TRUE(CreerResponsables(resp));
        const uint32_t responsables = NumeroCourant(UniteResponsables());
        ASSERT_TRUE(CreerMatiere("ANGLAIS", "AGL", 0, 0, false));
        const uint32_t anglais = NumeroCourant(UniteMatieres());
        ASSERT_TRUE(CreerMatiere("ALLEMAND", "ALL", 0, 0, false));
        const uint32_t allemand = NumeroCourant(UniteMatieres());

        // Alpha carries a non-default value for nearly every rubric, so each of those rubrics
        // shows one row with alpha alone and one with the three other counted pupils. Sexe 1 is
        // the girls' row. The pupils who leave the field at its default are counted as boys.
        alpha = Pupille("ALPHA", [&](Eleve& e) {
            e.Sexe = 1;
            e.DateNaissance = EncoderDate(2010, 5, 10);
            e.AnneeCourante.Regime = externe;
            e.AnneeCourante.Redoublant = 1;
            e.NiveauASSR = 1;
            e.NiveauB2I = 2;
            e.DernierEtablissement = pasteur;
            e.Statut = scolaire;
            e.Responsables = responsables;
        });
        beta = Pupille("BETA", [&](Eleve& e) {
            e.DateNaissance = EncoderDate(2011, 1, 2);
            e.DernierEtablissement = sansNom;
        });
        // Left at its defaults on purpose: gamma feeds the undetermined rows and shows what a
        // missing birth date gives.
        gamma = Pupille("GAMMA", [](Eleve&) {});
        delta = Pupille("DELTA", [&](Eleve& e) { e.DateNaissance = EncoderDate(2008, 3, 20); });
        // Has a family relation but no class, which is why the Theatre family yields no row. A
        // later test places this pupil to see the total grow.
        epsilon = Pupille("EPSILON", [](Eleve&) {});
        // Never placed in a class. The adult rule is asked about a pupil directly, so this birth
        // date can be tested without changing any count.
        bissextile = Pupille("ZETA", [](Eleve& e) { e.DateNaissance = EncoderDate(2008, 2, 29); });
        ASSERT_TRUE(CreerRelationClasseEleve(c6a, alpha, kDebutSET, kFinSET));
        // The two placements of beta follow each other without overlap, day 45999 in 6A and day
        // 46000 in 6B. Both classes are in n1, so beta counts once by level but once in each class
        // by class.
        ASSERT_TRUE(CreerRelationClasseEleve(c6a, beta, kDebutSET, 45999));
        ASSERT_TRUE(CreerRelationClasseEleve(c6b, beta, 46000, kFinSET));
        ASSERT_TRUE(CreerRelationClasseEleve(c6b, gamma, kDebutSET, kFinSET));
        ASSERT_TRUE(CreerRelationClasseEleve(c5a, delta, kDebutSET, kFinSET));

        // The third argument is the option's rank. Ranks 1 and 3 are used and rank 2 is not, yet
        // rank 2 must still appear, with its "no option" row alone.
        ASSERT_TRUE(CreerRelationMatiereEleve(anglais, alpha, 1, true, 1));
        ASSERT_TRUE(CreerRelationMatiereEleve(anglais, beta, 1, true, 1));
        // rank 2 held by nobody, as after a deleted option
        ASSERT_TRUE(CreerRelationMatiereEleve(allemand, beta, 3, true, 1));

        const uint32_t sport = Famille("Sport"), chorale = Famille("Chorale"), theatre = Famille("Theatre");
        const uint32_t football = SousFamille(sport, "Football"), tennis = SousFamille(sport, "Tennis");
        const uint32_t soprano = SousFamille(chorale, "Soprano"), scene = SousFamille(theatre, "Scene");
        // A pupil is attached to a sub-family, and the family is reached through it. Beta is in
        // both Sport and Chorale, so one pupil can count in two family rubrics.
        ASSERT_TRUE(RelationFamilleCreer(football, alpha));
        ASSERT_TRUE(RelationFamilleCreer(tennis, beta));
        ASSERT_TRUE(RelationFamilleCreer(soprano, beta));
        ASSERT_TRUE(RelationFamilleCreer(scene, epsilon));
    }

    void TearDown() override {
        // Tests point this at a local variable that no longer exists once the test body has ended,
        // so it must not stay set. It is cleared, not deleted, since it owns nothing here.
        StatEtablissementCourante = nullptr;
        StatInitialiserDrapeaux();
        TGestionnaireTypesInterlocuteur::Finaliser();
        essai::RendreBase();
    }

    // ModifierNiveauClasse takes no class number and acts on the current class, so it must
    // directly follow the creation. The helpers that return a value use EXPECT because the ASSERT
    // macros can only be used in functions returning void.
    static uint32_t Classe(const std::string& nom, uint32_t niveau) {
        EXPECT_TRUE(CreerClasse(nom));
        EXPECT_TRUE(ModifierNiveauClasse(niveau));
        return NumeroCourant(UniteClasses());
    }
    // Sets the record to its defaults first, then lets remplir change what matters, and only then
    // creates it. A field that remplir leaves alone therefore keeps its default value, which
    // several expected rows depend on.
    template <class F>
    static uint32_t Pupille(const char* nom, F&& remplir) {
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter(nom);
        remplir(e);
        EXPECT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        return NumeroCourant(UniteEleves());
    }
    static uint32_t Famille(const std::string& nom) {
        EXPECT_TRUE(FamilleCreer(kFamilleEleves, nom));
        return NumeroCourant(UniteFamilles());
    }
    static uint32_t SousFamille(uint32_t famille, const std::string& nom) {
        EXPECT_TRUE(SousFamilleCreer(famille, nom));
        return NumeroCourant(UniteSousFamilles());
    }

    // By level, niveau can stay 0 and the whole school is taken. By class, it chooses the level
    // whose classes become columns, and 0 gives a result without rows. Building can also resize
    // the global family flags, so the call has an effect beyond its return value.
    DonneesStatEtablissement Construire(bool parNiveau, uint32_t niveau = 0) {
        DemandeStatEtablissement q;
        q.ParNiveau = parNiveau;
        q.Niveau = niveau;
        q.Maintenant = maintenant;
        return ConstruireStatEtablissement(q);
    }
    static std::vector<RangeeSET> Rangees(const DonneesStatEtablissement& d) {
        std::vector<RangeeSET> v;
        for (const auto& l : d.Lignes) v.push_back({LibelleRubriqueStat(d, l), LibelleCategorieStat(d, l), l.Comptes, l.Total});
        return v;
    }
};

// Expected labels go through the same translation as the real ones, so the tests do not depend on
// the wording of the texts.
std::string TexteSET(const char* cle) { return TraduireCle(cle); }

// In a rubric where a pupil has exactly one category, the rows of a column add up to its
// headcount. For Sport this gives 1 + 1 + 1 = 3 in the first level and 1 + 0 + 0 = 1 in the
// second. The same check helps when changing the table below.
TEST_F(StatEtablissementEcole, ParNiveauChaqueRubrique) {
    const DonneesStatEtablissement d = Construire(true);
    ASSERT_EQ(d.Colonnes.size(), 2u) << "a level per column, none for a level without pupils";
    EXPECT_EQ(d.Colonnes[0].Ressource, n1);
    EXPECT_EQ(d.Colonnes[0].Effectif, 3) << "the pupil who changed class within the level counts once";
    EXPECT_EQ(d.Colonnes[1].Effectif, 1);
    EXPECT_EQ(d.TotalEleves, 4);

    std::string assr0, assr1, b2i0, b2i2;
    TexteNiveauASSR(0, assr0), TexteNiveauASSR(1, assr1), TexteNiveauB2I(0, b2i0), TexteNiveauB2I(2, b2i2);
    const std::string sexe = TexteSET("EcnAffStatEtablissementSexe"), annee = TexteSET("EcnAffStatEtablissementAnneeNaissance"),
                      etab = TexteSET("EcnAffProfilClasseEtablissementLong"), option = TexteSET("EcnAffStatEtablissementOption");
    // Row order is part of what is checked: rubric by rubric, the undetermined row ahead of the
    // named ones. Categories taken from records are expected in lower case ("EXTERNE" gives
    // "externe"), while family names used as rubric titles keep their case. The establishment
    // label joins the name and the number.
    const std::vector<RangeeSET> attendues = {
        {sexe, TexteSET("EcnAffStatEtablissementGarcons"), {2, 1}, 3},
        {sexe, TexteSET("EcnAffStatEtablissementFilles"), {1, 0}, 1},
        {annee, TexteSET("EcnAffStatEtablissementNonDeterminee"), {1, 0}, 1},
        {annee, "2008", {0, 1}, 1},
        {annee, "2010", {1, 0}, 1},
        {annee, "2011", {1, 0}, 1},
        {TexteSET("EcnAffStatEtablissementMajeur"), TexteSET("EcnAffStatEtablissementOui"), {0, 1}, 1},
        {TexteSET("EcnAffStatEtablissementRdb"), TexteSET("EcnAffStatEtablissementOui"), {1, 0}, 1},
        {TexteSET("EcnAffStatEtablissementRegime"), TexteSET("EcnAffStatEtablissementNonDetermine"), {2, 1}, 3},
        {TexteSET("EcnAffStatEtablissementRegime"), "externe", {1, 0}, 1},
        {TexteSET("EcnAffStatEtablissementASSR"), assr0, {2, 1}, 3},
        {TexteSET("EcnAffStatEtablissementASSR"), assr1, {1, 0}, 1},
        {TexteSET("EcnAffStatEtablissementB2I"), b2i0, {2, 1}, 3},
        {TexteSET("EcnAffStatEtablissementB2I"), b2i2, {1, 0}, 1},
        // the empty-named establishment counts with the pupils who have none
        {etab, TexteSET("EcnAffProfilClasseInconnu"), {2, 1}, 3},
        {etab, "college pasteur 0750001a", {1, 0}, 1},
        {TexteSET("EcnAffStatEtablissementStatut"), TexteSET("EcnAffStatEtablissementNonDetermine"), {2, 1}, 3},
        {TexteSET("EcnAffStatEtablissementStatut"), "scolaire", {1, 0}, 1},
        // without guardian: undetermined
        {TexteSET("EcnAffStatEtablissementCSP"), TexteSET("EcnAffStatEtablissementNonDeterminee"), {2, 1}, 3},
        {TexteSET("EcnAffStatEtablissementCSP"), "cadres", {1, 0}, 1},
        {TexteSET("EcnAffStatEtablissementSituation"), TexteSET("EcnAffStatEtablissementNonDeterminee"), {2, 1}, 3},
        {TexteSET("EcnAffStatEtablissementSituation"), "marie", {1, 0}, 1},
        {option + " 1", TexteSET("EcnAffStatEtablissementSansOption"), {1, 1}, 2},
        {option + " 1", "anglais", {2, 0}, 2},
        {option + " 2", TexteSET("EcnAffStatEtablissementSansOption"), {3, 1}, 4},
        {option + " 3", TexteSET("EcnAffStatEtablissementSansOption"), {2, 1}, 3},
        {option + " 3", "allemand", {1, 0}, 1},
        // the families of the counted pupils, in name order; Theatre has none
        {"Chorale", TexteSET("EcnAffStatEtablissementNonDeterminee"), {2, 1}, 3},
        {"Chorale", "soprano", {1, 0}, 1},
        {"Sport", TexteSET("EcnAffStatEtablissementNonDeterminee"), {1, 1}, 2},
        {"Sport", "football", {1, 0}, 1},
        {"Sport", "tennis", {1, 0}, 1},
    };
    const std::vector<RangeeSET> lues = Rangees(d);
    // Must stop the test on a mismatch, since the loop indexes both lists with the same i.
    ASSERT_EQ(lues.size(), attendues.size());
    for (size_t i = 0; i < lues.size(); ++i) {
        EXPECT_EQ(lues[i].Rubrique, attendues[i].Rubrique) << i;
        EXPECT_EQ(lues[i].Categorie, attendues[i].Categorie) << i;
        EXPECT_EQ(lues[i].Comptes, attendues[i].Comptes) << i << " " << attendues[i].Categorie;
        EXPECT_EQ(lues[i].Total, attendues[i].Total) << i;
    }
    // a thick line under each sub-rubric's last category
    EXPECT_FALSE(d.Lignes[0].DerniereCategorie);
    // Rows 0 and 1 are boys and girls, so the mark falls on row 1. Row 6 is the adult rubric's
    // only row, and is therefore also its last.
    EXPECT_TRUE(d.Lignes[1].DerniereCategorie);
    EXPECT_TRUE(d.Lignes[6].DerniereCategorie);
}

TEST_F(StatEtablissementEcole, ParClasseUnElevePartoutOuIlEst) {
    const DonneesStatEtablissement d = Construire(false, n1);
    ASSERT_EQ(d.Colonnes.size(), 2u) << "the class without pupils takes no column";
    EXPECT_EQ(d.Colonnes[0].Ressource, c6a);
    EXPECT_EQ(d.Colonnes[1].Ressource, c6b);
    EXPECT_EQ(d.Colonnes[0].Effectif, 2);
    EXPECT_EQ(d.Colonnes[1].Effectif, 2);
    // 6A holds alpha and beta, 6B beta and gamma: 2 + 2 = 4 although only three pupils are
    // involved. Beta counts in 6A even though that placement ended before the requested instant,
    // so the instant does not filter placements.
    EXPECT_EQ(d.TotalEleves, 4) << "the pupil who changed class counts in both classes";
    ASSERT_FALSE(d.Lignes.empty());
    EXPECT_EQ(d.Lignes[0].Comptes, (std::vector<int32_t>{1, 2})) << "boys: BETA in 6A; BETA and GAMMA in 6B";
    EXPECT_TRUE(Construire(false, n2).Colonnes.size() == 1);
    // By class without a level there is nothing to put in columns, and the result is empty rather
    // than an error.
    EXPECT_TRUE(Construire(false, 0).Lignes.empty());
}

TEST_F(StatEtablissementEcole, SoixanteClassesDansUnNiveau) {
    const uint32_t n3 = CreerNiveauModifiable("N3");
    for (int i = 0; i < 60; ++i) {
        // Adding 100 keeps the names at the same length, so name order and creation order agree.
        // Column 59 is then the class made with i = 59 in either order.
        const uint32_t classe = Classe("4-" + std::to_string(100 + i), n3);
        const std::string nom = "SERIE" + std::to_string(100 + i);
        // Even i gives sex 0 and odd i gives sex 1: 30 boys and 30 girls, with a girl in the last
        // class because 59 is odd.
        const uint32_t eleve = Pupille(nom.c_str(), [i](Eleve& e) { e.Sexe = uint8_t(i % 2); });
        ASSERT_TRUE(CreerRelationClasseEleve(classe, eleve, kDebutSET, kFinSET));
    }
    const DonneesStatEtablissement d = Construire(false, n3);
    ASSERT_EQ(d.Colonnes.size(), 60u) << "no limit on the columns";
    EXPECT_EQ(d.TotalEleves, 60);
    ASSERT_FALSE(d.Lignes.empty());
    EXPECT_EQ(d.Lignes[0].Comptes.size(), 60u);
    EXPECT_EQ(d.Lignes[0].Total, 30);
    EXPECT_EQ(d.Lignes[0].Comptes[59], 0) << "the last class's pupil is a girl";
    EXPECT_EQ(d.Lignes[1].Comptes[59], 1);
}

// The two formatters differ at zero and below one: a column shows nothing for 0 and drops the
// leading zero (",5"), while the total shows "0" and "0,5". Both use a comma, keep one decimal at
// most and omit it when it is zero.
TEST_F(StatEtablissementEcole, PourcentagesSurLEffectifDeLaColonne) {
    const DonneesStatEtablissement d = Construire(true);
    const LigneStatEtablissement& garcons = d.Lignes[0];
    const LigneStatEtablissement& filles = d.Lignes[1];
    struct Cas {
        double Pourcentage;
        std::string Colonne, Total;
    };
    const Cas cas[] = {
        {PourcentageColonneStat(d, garcons, 0), "66,7", "66,7"},   // 2 of the level's 3 pupils
        {PourcentageColonneStat(d, garcons, 1), "100", "100"},
        {PourcentageTotalStat(d, garcons), "75", "75"},            // 3 of 4
        {PourcentageColonneStat(d, filles, 1), "", "0"},
        {PourcentageTotalStat(d, filles), "25", "25"},
        {0.5, ",5", "0,5"},
        {12.34, "12,3", "12,3"},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(TextePourcentageColonneStat(c.Pourcentage), c.Colonne) << c.Pourcentage;
        EXPECT_EQ(TextePourcentageTotalStat(c.Pourcentage), c.Total) << c.Pourcentage;
    }
    // Compared with the exact quotient, so rounding to 66,7 has to stay in the text functions and
    // not move into the calculation.
    EXPECT_DOUBLE_EQ(PourcentageColonneStat(d, garcons, 0), 200.0 / 3) << "never over a headcount summed over classes";
    // A category counts a pupil at most once per column, so its count cannot exceed the headcount
    // it is divided by.
    for (const auto& l : d.Lignes)
        for (size_t c = 0; c < d.Colonnes.size(); ++c) EXPECT_LE(PourcentageColonneStat(d, l, c), 100.0);
}

// Calls the per-pupil function directly with the instant of each case, so neither the classes nor
// the fixture's own instant plays a part.
TEST_F(StatEtablissementEcole, MajeurAuDixHuitiemeAnniversaire) {
    struct Cas {
        uint32_t* Eleve;
        double Instant;
        uint32_t Majeur;
    };
    // Midnight at the start of the birthday. Instants are days with a fraction, so subtracting
    // 0.01 goes back about 14 minutes, into the previous day.
    const double anniversaire = EncoderDate(2026, 3, 20);
    const Cas cas[] = {
        {&delta, anniversaire - 0.01, 0},           // the evening before
        {&delta, anniversaire, 1},                  // from the birthday's first instant
        {&delta, anniversaire + 0.99, 1},
        {&gamma, anniversaire + 40000, 0},          // no birth date: never adult
        {&bissextile, EncoderDate(2026, 2, 28) + 0.9, 0},
        {&bissextile, EncoderDate(2026, 3, 1), 1},  // born a 29 February: adult on 1 March
    };
    for (const Cas& c : cas) EXPECT_EQ(ValeurEleveStatEtablissement(*c.Eleve, 3, 1, c.Instant), c.Majeur) << c.Instant;
    // Without a birth date the year rubric returns a reserved value instead of a year. The pupil
    // is thus still counted, under the undetermined row.
    EXPECT_EQ(ValeurEleveStatEtablissement(gamma, 2, 1, maintenant), kAnneeNaissanceInconnueStat);
}

TEST_F(StatEtablissementEcole, DrapeauxDeVisibilite) {
    EXPECT_EQ(StatNombreDrapeauxRubrique(0), 1u);
    EXPECT_EQ(StatNombreDrapeauxRubrique(5), 1u);
    EXPECT_EQ(StatNombreDrapeauxRubrique(kRubriqueStatOptions), 13u);
    // Theatre is included here although it gives no row: the flags follow the families that exist,
    // not those with counted pupils.
    EXPECT_EQ(StatNombreDrapeauxRubrique(kRubriqueStatFamilles), 4u) << "three pupil families + 1";
    EXPECT_EQ(VisibiliteRubriquesStat[0][0], 0) << "rubric 0 hidden by default";

    // Taken while the default flags apply, as the reference for the subtraction below. The options
    // account for 5 rows (2 + 1 + 2 over three ranks) and rubric 1 for 2, so 32 rows become 25.
    const size_t toutes = Construire(true).Lignes.size();
    for (auto& f : VisibiliteRubriquesStat[kRubriqueStatOptions]) f = 0;
    VisibiliteRubriquesStat[1][0] = 0;
    const DonneesStatEtablissement d = Construire(true);
    EXPECT_EQ(d.Lignes.size(), toutes - 5 - 2);
    for (const auto& l : d.Lignes) {
        EXPECT_NE(l.Rubrique, uint32_t(kRubriqueStatOptions));
        EXPECT_NE(l.Rubrique, 1u);
    }
    // Deliberately the wrong size, as if families had been added since the flags were stored. The
    // next computation has to correct it before reading a flag per family.
    VisibiliteRubriquesStat[kRubriqueStatFamilles].assign(1, 1);
    Construire(true);
    EXPECT_EQ(VisibiliteRubriquesStat[kRubriqueStatFamilles].size(), 4u) << "resized to the families, every flag set";
}

// Two flags that are on by default are switched off, so that a value of 0 read back can only come
// from the stored data. The flags are reset before each read for the same reason.
TEST_F(StatEtablissementEcole, BlocDeReglagesEtAnciensFichiers) {
    VisibiliteRubriquesStat[4][0] = 0;
    VisibiliteRubriquesStat[kRubriqueStatOptions][1] = 0;
    // Each rubric's count takes 4 bytes and each flag one, which makes 56 + 29 = 85 bytes. The
    // family flags come out as 4 although no statistics have been computed in this test.
    const std::vector<uint8_t> bloc = EcrireDrapeauxStatEtablissement();
    // 14 counts, 1 + 1 x 11 + 13 + 4 flags
    EXPECT_EQ(bloc.size(), 14u * 4 + 12 + 13 + 4);
    StatInitialiserDrapeaux();
    ASSERT_TRUE(LireDrapeauxStatEtablissement(bloc.data(), bloc.size()));
    EXPECT_EQ(VisibiliteRubriquesStat[4][0], 0);
    EXPECT_EQ(VisibiliteRubriquesStat[kRubriqueStatOptions][1], 0);
    EXPECT_EQ(VisibiliteRubriquesStat[kRubriqueStatOptions][0], 1);

    // through the user settings file: written, read back; a file without the block gives the defaults
    const std::string fichier = EcrireParametresUtilisateurOctets();
    StatInitialiserDrapeaux();
    LireParametresUtilisateurOctets(reinterpret_cast<const uint8_t*>(fichier.data()), fichier.size());
    EXPECT_EQ(VisibiliteRubriquesStat[4][0], 0) << "the block was registered and read back";
    // Keeps the header alone, so the file contains no block. The flag of rubric 4 is 0 just before
    // this read, and finding 1 afterwards proves that the defaults are put back and the previous
    // user's values do not linger.
    const std::string ancien = fichier.substr(0, kTailleEnTeteParametresUtilisateur);
    LireParametresUtilisateurOctets(reinterpret_cast<const uint8_t*>(ancien.data()), ancien.size());
    EXPECT_EQ(VisibiliteRubriquesStat[4][0], 1);
    EXPECT_EQ(VisibiliteRubriquesStat[0][0], 0);

    // In order: no data, fewer bytes than one count, a block lacking its last flag, and a count
    // far larger than the data that follows it. Each must be refused by the return value without
    // reading past the given size.
    const std::vector<std::vector<uint8_t>> tronques = {{}, {1, 0, 0}, std::vector<uint8_t>(bloc.begin(), bloc.end() - 1), {0xFF, 0xFF, 0xFF, 0x7F}};
    for (const auto& t : tronques) EXPECT_FALSE(LireDrapeauxStatEtablissement(t.data(), t.size())) << t.size();
}

// These readers take no result argument: they work on the current result and on a current row
// within it. A row must therefore be selected before a label is asked for.
TEST_F(StatEtablissementEcole, LignesLuesParLaDonneeCourante) {
    DonneesStatEtablissement d = Construire(true);
    StatEtablissementCourante = &d;
    ASSERT_TRUE(StatAllerALaLigne(1));
    std::string t;
    StatLibelleCategorie(t);
    EXPECT_EQ(t, TexteSET("EcnAffStatEtablissementFilles"));
    // Row 1 is pushed, the cursor goes to the last row, and the restore brings it back to row 1.
    // Each save serves one restore, so the second one fails.
    StatSauverPosition();
    ASSERT_TRUE(StatAllerALaLigne(d.Lignes.size() - 1));
    StatLibelleRubrique(t);
    EXPECT_EQ(t, "Sport");
    EXPECT_TRUE(StatRestaurerPosition());
    EXPECT_EQ(StatLigneCourante(), &d.Lignes[1]);
    EXPECT_FALSE(StatRestaurerPosition()) << "the stack is empty";
    // Valid rows stop at size - 1, so the first index past the end is refused.
    EXPECT_FALSE(StatAllerALaLigne(d.Lignes.size()));
}

TEST_F(StatEtablissementEcole, CeQueLaBaseTientMaintenant) {
    DonneesStatEtablissement d;
    StatEtablissementCourante = &d;
    // ParNiveau is left at its default, which gives columns by level: column 1 is n2, as the last
    // check relies on.
    DemandeStatEtablissement q;
    q.Maintenant = maintenant;
    CalculerStatEtablissement(q);
    EXPECT_EQ(d.TotalEleves, 4);
    ASSERT_TRUE(CreerRelationClasseEleve(c5a, epsilon, kDebutSET, kFinSET));
    // Writes into the same d through the current pointer. The total goes from 4 to 5 and not to 9,
    // so a computation replaces the previous content instead of adding to it.
    CalculerStatEtablissement(q);
    EXPECT_EQ(d.TotalEleves, 5) << "a pupil placed since counts at the next computation";
    // Delta was alone in 5A, and epsilon has now joined.
    EXPECT_EQ(d.Colonnes[1].Effectif, 2);
}

} // namespace
