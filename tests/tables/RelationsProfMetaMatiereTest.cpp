// The teachers' statistics by reference subject and level: a test's contribution moved in the sums,
// the rebuild from the tests, the harmonisation of a mark towards the other teachers, and the
// records' bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "tables/EcoleServicesLiens.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "tables/NotesPourDonnees.h"
#include "tables/OctetsHex.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/notes/TvlRelationProfMetaMatiere.h"

using namespace tvl;

namespace {

constexpr TNote RpmNote(uint32_t unites, uint32_t centiemes) { return TNote(unites * 256 + centiemes); }
constexpr TNoteCumul RpmCumul(uint32_t unites, uint32_t centiemes) { return unites * 256 + centiemes; }

std::string RpmTexte(const SommesProfMetaMatiere& s) {
    const auto t = [](TNoteCumul c) {
        const uint32_t h = c & 0xFF;
        return std::to_string(c >> 8) + "." + (h < 10 ? "0" : "") + std::to_string(h);
    };
    return t(s.Moyennes) + " " + t(s.EcartsDessus) + " " + t(s.EcartsDessous) + " /" + t(s.Coefficients);
}

// ---- pure computations

TEST(RelationsProfMetaMatiereCalculs, LaContributionDUnDevoirSelonSesCinqCas) {
    const StatistiquesDevoir sans{};
    const StatistiquesDevoir a{RpmNote(12, 50), RpmNote(1, 25), RpmNote(2, 0)};
    const StatistiquesDevoir b{RpmNote(10, 0), RpmNote(0, 50), RpmNote(0, 75)};
    const struct {
        const char* Cas;
        SommesProfMetaMatiere Avant;
        StatistiquesDevoir Ancienne, Nouvelle;
        TNote Coefficient;
        const char* Apres;
    } cas[] = {
        {"first statistics, empty record", {}, sans, a, RpmNote(2, 0), "25.00 2.50 4.00 /2.00"},
        {"first statistics, added to others", {RpmCumul(10, 0), RpmCumul(1, 0), RpmCumul(1, 0), RpmCumul(1, 0)}, sans, a,
         RpmNote(2, 0), "35.00 3.50 5.00 /3.00"},
        {"the only test loses its mean: cleared", {RpmCumul(25, 0), RpmCumul(2, 50), RpmCumul(4, 0), RpmCumul(2, 0)}, a, sans,
         RpmNote(2, 0), "0.00 0.00 0.00 /0.00"},
        {"the only test changes: the sums are its own, whatever drift they held",
         {RpmCumul(99, 99), RpmCumul(9, 99), RpmCumul(9, 99), RpmCumul(2, 0)}, a, b, RpmNote(2, 0), "20.00 1.00 1.50 /2.00"},
        {"one test of several changes: old taken off, new added",
         {RpmCumul(35, 0), RpmCumul(3, 50), RpmCumul(5, 0), RpmCumul(3, 0)}, a, b, RpmNote(2, 0), "30.00 2.00 2.50 /3.00"},
        {"one test of several loses its mean", {RpmCumul(35, 0), RpmCumul(3, 50), RpmCumul(5, 0), RpmCumul(3, 0)}, a, sans,
         RpmNote(2, 0), "10.00 1.00 1.00 /1.00"},
        {"neither mean numeric: nothing", {RpmCumul(35, 0), RpmCumul(3, 50), RpmCumul(5, 0), RpmCumul(3, 0)}, sans,
         StatistiquesDevoir{kNoteSansValeurEncore, 0, 0}, RpmNote(2, 0), "35.00 3.50 5.00 /3.00"},
        {"hundredths carry into units", {RpmCumul(0, 50), RpmCumul(0, 75), RpmCumul(0, 80), RpmCumul(0, 50)}, sans,
         StatistiquesDevoir{RpmNote(15, 75), RpmNote(0, 50), RpmNote(0, 30)}, RpmNote(1, 50), "24.12 1.50 1.25 /2.00"},
    };
    for (const auto& c : cas) {
        SommesProfMetaMatiere s = c.Avant;
        ContribuerDevoir(s, c.Ancienne, c.Nouvelle, c.Coefficient);
        EXPECT_EQ(RpmTexte(s), c.Apres) << c.Cas;
    }
}

TEST(RelationsProfMetaMatiereCalculs, StatistiquesDUnDevoirSurSesNotesNumeriques) {
    StatistiquesDevoir s = CalculerStatistiquesDevoir({RpmNote(10, 0), RpmNote(14, 0), kNoteAbsent, RpmNote(12, 0), RpmNote(12, 0)});
    EXPECT_EQ(s, (StatistiquesDevoir{RpmNote(12, 0), RpmNote(2, 0), RpmNote(2, 0)})) << "marks at the mean count in neither";
    s = CalculerStatistiquesDevoir({RpmNote(10, 1), RpmNote(10, 0)});
    EXPECT_EQ(s, (StatistiquesDevoir{RpmNote(10, 1), 0, RpmNote(0, 1)})) << "the mean rounds half up";
    EXPECT_FALSE(NoteEstNumerique(CalculerStatistiquesDevoir({kNoteDispense, kNoteNonNote}).Moyenne));
    EXPECT_FALSE(NoteEstNumerique(CalculerStatistiquesDevoir({}).Moyenne));
}

// A mark of 14.00 in a test of mean 12.00 and deviations 2.00, set by a teacher of mean 11.00 and
// deviations 2.00, towards a teacher of mean 13.00 and deviations 3.00: the test's target mean is
// 14.50 with deviations 3.00, and the mark 17.50.
TEST(RelationsProfMetaMatiereCalculs, HarmoniserUneNoteVersUnAutreProfesseur) {
    const StatistiquesDevoir devoir{RpmNote(12, 0), RpmNote(2, 0), RpmNote(2, 0)};
    const DistributionNotes propre{RpmNote(11, 0), RpmNote(2, 0), RpmNote(2, 0)};
    const DistributionNotes autre{RpmNote(13, 0), RpmNote(3, 0), RpmNote(3, 0)};
    const struct {
        TNote Note, Attendue;
        const char* Cas;
    } cas[] = {
        {RpmNote(14, 0), RpmNote(17, 50), "above the mean"},
        {RpmNote(12, 0), RpmNote(14, 50), "at the mean: the target mean"},
        {RpmNote(9, 0), RpmNote(10, 0), "below the mean"},
        {RpmNote(20, 0), RpmNote(20, 0), "never above 20.00"},
        {RpmNote(0, 0), RpmNote(0, 0), "never below 0"},
        {kNoteAbsent, kNoteAbsent, "a code unchanged"},
    };
    for (const auto& c : cas) EXPECT_EQ(NoteHarmoniseeVers(c.Note, devoir, propre, autre), c.Attendue) << c.Cas;
    // A teacher whose own deviation above is 0 gives no scale: a mark above the mean goes to the
    // target mean instead of being multiplied by a code up to 20.00.
    const DistributionNotes plate{RpmNote(11, 0), 0, RpmNote(2, 0)};
    EXPECT_EQ(NoteHarmoniseeVers(RpmNote(14, 0), devoir, plate, autre), RpmNote(13, 0));
}

TEST(RelationsProfMetaMatiereCalculs, LaNoteDeLElevePeseSelonLeNombreDeProfesseurs) {
    const struct {
        TNoteCumul Somme;
        uint32_t N;
        TNote Attendue;
        const char* Cas;
    } cas[] = {
        {0, 1, RpmNote(14, 0), "no other teacher: the mark itself"},
        {RpmCumul(17, 50), 2, RpmNote(15, 17), "n = 2: (2m + h) / 3"},
        {RpmCumul(22, 0), 3, RpmNote(12, 40), "n = 3: weight 1.75"},
        {RpmCumul(30, 0), 4, RpmNote(11, 33), "n = 4: weight 1.50"},
        {RpmCumul(40, 0), 5, RpmNote(10, 95), "n = 5: weight 1.25"},
        {RpmCumul(50, 0), 6, RpmNote(10, 67), "n = 6: the plain mean, rounded half up"},
    };
    for (const auto& c : cas) EXPECT_EQ(CombinerHarmonisations(RpmNote(14, 0), c.Somme, c.N), c.Attendue) << c.Cas;
}

TEST(RelationsProfMetaMatiereCalculs, UneDistributionSansCoefficientNEstPasDivisee) {
    DistributionNotes d{1, 2, 3};
    EXPECT_FALSE(DistributionDesSommes(SommesProfMetaMatiere{RpmCumul(12, 0), RpmCumul(1, 0), RpmCumul(1, 0), 0}, d));
    EXPECT_EQ(d.Moyenne, 1u);
    ASSERT_TRUE(DistributionDesSommes(SommesProfMetaMatiere{RpmCumul(25, 0), RpmCumul(2, 50), RpmCumul(4, 0), RpmCumul(2, 0)}, d));
    EXPECT_EQ(d.Moyenne, RpmNote(12, 50));
    EXPECT_EQ(d.EcartDessus, RpmNote(1, 25));
    EXPECT_EQ(d.EcartDessous, RpmNote(2, 0));
}

// ---- the table over a small school
//
// Reference subjects FRA (subject 1, French) and MAT (every other subject); classes 1 and 2 of
// level L1, the groups' services of level L2. Services of the school: FR (French, class 1,
// teacher 1), MA (maths, class 2, teacher 1), LAT (group, teacher 2)... and FR2 (French, class 2,
// teacher 2). Pupils 1 to 3; tests 1 to 6 in the tests table, their coefficients here.
class RelationsProfMetaMatiere : public essai::EcoleLiens {
protected:
    void SetUp() override {
        EcoleLiens::SetUp();
        TUniteTable* devoirs = UniteParTag(".DEV");
        devoirs->DefinirTable();
        for (int i = 0; i < 6; ++i) {
            std::vector<uint8_t> m(devoirs->Description().TailleMemoire);
            devoirs->InitialiserEnregistrement(m.data());
            ASSERT_TRUE(devoirs->Creer(m.data(), devoirs->Commande(1, 0)));
        }
        ASSERT_TRUE(MetaMatieresCreer("FRA", "Francais", 1));
        FRA = NumeroCourant(UniteMetaMatieres());
        ASSERT_TRUE(MetaMatieresCreer("MAT", "Autres", 1));
        MAT = NumeroCourant(UniteMetaMatieres());
        ASSERT_TRUE(NiveauxCreer("L1", true));
        L1 = NumeroCourant(UniteNiveaux());
        ASSERT_TRUE(NiveauxCreer("L2", true));
        L2 = NumeroCourant(UniteNiveaux());
        RattacherMatieresEtClasses(FRA, MAT, L1);
        FR2 = Creer(1, 2, 0, 2);
        UniteRelationsProfMetaMatiere().DefinirTable();
        UniteNotesDEleve().DefinirTable();
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter("ELEVE2");
        ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        NotesDonnees.CoefficientDevoir = [this](uint32_t d) { return coefficients.count(d) ? coefficients.at(d) : kNoteUn; };
        TroisiemeMoyenne = ParametresTroisiemeMoyenne{};
    }
    void TearDown() override {
        TroisiemeMoyenne = ParametresTroisiemeMoyenne{};
        EcoleLiens::TearDown();
    }

    // A mark entered, changed or taken away (kNoteSansValeurEncore) in the marks table, the test's
    // contribution moved as the tests table moves it.
    void Noter(uint32_t devoir, uint32_t eleve, TNote note) {
        const StatistiquesDevoir avant = StatistiquesDevoirDepuisNotes(devoir);
        if (!NotesDEleveChercher(devoir, eleve)) {
            if (note == kNoteSansValeurEncore) return;
            ASSERT_TRUE(NoteDEleveCreer(note, eleve, devoir, false));
        } else if (note == kNoteSansValeurEncore) {
            NoteDEleveSupprimer(nullptr);
        } else {
            ASSERT_TRUE(NoteDEleveModifierValeur(note, false));
        }
        RelationsProfMetaMatiereAjusterDevoir(devoir, avant, StatistiquesDevoirDepuisNotes(devoir), CoefficientDuDevoir(devoir));
    }
    // The records holding some test, by (teacher, reference subject, level).
    static std::map<std::tuple<uint32_t, uint32_t, uint32_t>, std::string> Releve() {
        std::map<std::tuple<uint32_t, uint32_t, uint32_t>, std::string> r;
        ParcourirNumeros(UniteRelationsProfMetaMatiere().Table(), [&] {
            const RelationProfMetaMatiere& c = RelationProfMetaMatiereCourante();
            if (c.Sommes.Coefficients != 0) r[{c.Professeur, c.MetaMatiere, c.Niveau}] = RpmTexte(c.Sommes);
            return false;
        });
        return r;
    }
    void Sommes(uint32_t professeur, uint32_t metaMatiere, uint32_t niveau, SommesProfMetaMatiere s) {
        RelationProfMetaMatiereCreer(professeur, metaMatiere, niveau);
        ASSERT_TRUE(RelationProfMetaMatiereChercher(professeur, metaMatiere, niveau));
        RelationProfMetaMatiere r = RelationProfMetaMatiereCourante();
        r.Sommes = s;
        ASSERT_TRUE(RelationProfMetaMatiereModifier(r));
    }
    static SommesProfMetaMatiere Distribution(uint32_t moyenne, uint32_t dessus, uint32_t dessous) {
        return {RpmCumul(moyenne, 0), RpmCumul(dessus, 0), RpmCumul(dessous, 0), RpmCumul(1, 0)};
    }
    static std::vector<TNote> Harmonisees(uint32_t devoir, const StatistiquesDevoir& s, TNote note) {
        std::vector<TNote> vues;
        RelationsProfParcourirHarmonisations(
            devoir, s, note,
            [](TNote h, void* v) {
                static_cast<std::vector<TNote>*>(v)->push_back(h);
                return false;
            },
            &vues);
        return vues;
    }

    uint32_t FRA = 0, MAT = 0, L1 = 0, L2 = 0, FR2 = 0;
    std::map<uint32_t, TNote> coefficients;
};

TEST_F(RelationsProfMetaMatiere, UnEnregistrementParProfesseurMatiereEtNiveauExistants) {
    essai::Journal journal;
    essai::Journal::Observee = &UniteRelationsProfMetaMatiere();
    RelationProfMetaMatiereCreer(1, FRA, L1);
    RelationProfMetaMatiereCreer(1, FRA, L1);
    RelationProfMetaMatiereCreer(1, FRA, 99);
    RelationProfMetaMatiereCreer(1, 99, L1);
    EXPECT_EQ(RelationsProfMetaMatiereCompter(), 1u) << "a second record of the triple or an unknown level or subject";
    EXPECT_EQ(UniteRelationsProfMetaMatiere().Compteur(), 1u) << "the counter given back";
    EXPECT_EQ(journal.Texte(), "V1 S0/0:n1 D1 | V1 D1 | V1 D1 | V1 D1 |") << "a creation leaves the base unmarked";
    ASSERT_TRUE(RelationProfMetaMatiereChercher(1, FRA, L1));
    RelationProfMetaMatiere r = RelationProfMetaMatiereCourante();
    r.Sommes = Distribution(12, 1, 2);
    ASSERT_TRUE(RelationProfMetaMatiereModifier(r));
    EXPECT_EQ(journal.Texte(), "V1 S0/0:n1 D1 | V1 D1 | V1 D1 | V1 D1 | V1 S1/0:n1 M D1 |");
}

// A test's first ordinary service in service order gives the record; a test with no service has
// none, and its marks stay as they are.
TEST_F(RelationsProfMetaMatiere, LeDevoirCompteChezLeProfesseurDeSonPremierService) {
    ASSERT_TRUE(CreerRelationDevoirService(1, FR2, 1, 0));
    ASSERT_TRUE(CreerRelationDevoirService(1, FR, 1, 0));
    EXPECT_EQ(PremierServiceDuDevoir(1), std::min(FR, FR2));
    EXPECT_EQ(PremierServiceDuDevoir(2), 0u);
    EXPECT_FALSE(RelationProfMetaMatiereDuDevoir(1, false));
    ASSERT_TRUE(RelationProfMetaMatiereDuDevoir(1, true));
    EXPECT_EQ(RelationProfMetaMatiereCourante().Professeur, FR < FR2 ? 1u : 2u);
    EXPECT_FALSE(RelationProfMetaMatiereDuDevoir(2, true));
    EXPECT_EQ(RelationsProfMetaMatiereCompter(), 1u);
    TroisiemeMoyenne.FormeActive = 2;
    EXPECT_EQ(NoteHarmoniserSelonRelationsProf(2, StatistiquesDevoir{RpmNote(12, 0), RpmNote(2, 0), RpmNote(2, 0)}, RpmNote(14, 0)),
              RpmNote(14, 0));
}

TEST_F(RelationsProfMetaMatiere, LaNoteHarmoniseeVersLAutreProfesseurDeLaMatiere) {
    ASSERT_TRUE(CreerRelationDevoirService(1, FR, 1, 0));
    Sommes(1, FRA, L1, Distribution(11, 2, 2));
    Sommes(2, FRA, L1, Distribution(13, 3, 3));
    Sommes(3, FRA, L1, {}); // holds no test: ignored
    Sommes(3, MAT, L1, Distribution(5, 1, 1)); // another reference subject
    const StatistiquesDevoir devoir{RpmNote(12, 0), RpmNote(2, 0), RpmNote(2, 0)};
    EXPECT_EQ(Harmonisees(1, devoir, RpmNote(14, 0)), std::vector<TNote>{RpmNote(17, 50)});
    EXPECT_EQ(NoteHarmoniserSelonRelationsProf(1, devoir, RpmNote(14, 0)), RpmNote(14, 0))
        << "no third average while the grade statistics are not shown";
    TroisiemeMoyenne.FormeActive = 2;
    EXPECT_EQ(NoteHarmoniserSelonRelationsProf(1, devoir, RpmNote(14, 0)), RpmNote(15, 17)) << "(2 x 14.00 + 17.50) / 3";
    EXPECT_EQ(NoteHarmoniserSelonRelationsProf(1, devoir, kNoteAbsent), kNoteAbsent);
    // The routine's answer stops the walk and is the result; the cursor is kept.
    essai::CreerProfesseursEssai({"LEROY"});
    Sommes(4, FRA, L1, Distribution(13, 3, 3));
    ASSERT_TRUE(RelationProfMetaMatiereChercher(3, MAT, L1));
    const uint32_t avant = NumeroCourant(UniteRelationsProfMetaMatiere());
    uint32_t appels = 0;
    EXPECT_TRUE(RelationsProfParcourirHarmonisations(
        1, devoir, RpmNote(14, 0),
        [](TNote, void* n) {
            ++*static_cast<uint32_t*>(n);
            return true;
        },
        &appels));
    EXPECT_EQ(appels, 1u);
    EXPECT_EQ(NumeroCourant(UniteRelationsProfMetaMatiere()), avant);
    // A teacher with no distribution of his own harmonises nothing.
    ASSERT_TRUE(RelationProfMetaMatiereChercher(1, FRA, L1));
    RelationProfMetaMatiere r = RelationProfMetaMatiereCourante();
    r.Sommes = {};
    ASSERT_TRUE(RelationProfMetaMatiereModifier(r));
    EXPECT_TRUE(Harmonisees(1, devoir, RpmNote(14, 0)).empty());
}

// Form 1 reads each teacher's record of the test's level; any other form sums each teacher's
// records over every level.
TEST_F(RelationsProfMetaMatiere, LaFormeActiveChoisitLeNiveauOuToutLEtablissement) {
    ASSERT_TRUE(CreerRelationDevoirService(1, FR, 1, 0));
    Sommes(1, FRA, L1, Distribution(11, 2, 2));
    Sommes(1, FRA, L2, Distribution(11, 2, 2));
    Sommes(2, FRA, L1, Distribution(13, 3, 3));
    Sommes(2, FRA, L2, Distribution(9, 1, 1)); // with L1: mean 11.00, deviations 2.00
    Sommes(3, FRA, L2, Distribution(13, 3, 3));
    const StatistiquesDevoir devoir{RpmNote(12, 0), RpmNote(2, 0), RpmNote(2, 0)};
    const struct {
        uint8_t Forme;
        std::vector<TNote> Attendues;
    } cas[] = {
        {1, {RpmNote(17, 50)}},
        {2, {RpmNote(14, 0), RpmNote(17, 50)}},
        {7, {RpmNote(14, 0), RpmNote(17, 50)}},
    };
    for (const auto& c : cas) {
        TroisiemeMoyenne.FormeActive = c.Forme;
        EXPECT_EQ(Harmonisees(1, devoir, RpmNote(14, 0)), c.Attendues) << "form " << int(c.Forme);
    }
}

// Marks entered, changed and taken away in tests of two teachers, one test linked to both teachers'
// services: the sums kept test by test equal the sums made again from the tests, for every teacher
// or for one.
TEST_F(RelationsProfMetaMatiere, LesSommesTenuesDevoirParDevoirEgalentLaReconstruction) {
    ASSERT_TRUE(CreerRelationDevoirService(1, FR, 1, 0));
    ASSERT_TRUE(CreerRelationDevoirService(2, FR2, 1, 0));
    ASSERT_TRUE(CreerRelationDevoirService(3, MA, 1, 0));
    ASSERT_TRUE(CreerRelationDevoirService(4, FR2, 1, 0));
    ASSERT_TRUE(CreerRelationDevoirService(4, FR, 1, 0));
    ASSERT_TRUE(CreerRelationDevoirService(5, FR, 1, 0));
    coefficients = {{2, RpmNote(2, 0)}, {3, RpmNote(0, 50)}, {5, RpmNote(1, 75)}};
    const struct {
        uint32_t Devoir, Eleve;
        TNote Note;
    } saisies[] = {
        {1, 1, RpmNote(12, 0)}, {1, 2, RpmNote(8, 50)},  {1, 3, kNoteAbsent},     {2, 1, RpmNote(15, 25)},
        {2, 2, RpmNote(9, 0)},  {3, 1, RpmNote(13, 33)}, {4, 1, RpmNote(11, 0)},  {4, 2, RpmNote(17, 0)},
        {5, 1, RpmNote(10, 0)}, {1, 2, RpmNote(9, 75)},  {2, 1, kNoteSansValeurEncore}, {5, 1, kNoteSansValeurEncore},
        {3, 2, RpmNote(6, 1)},  {2, 3, RpmNote(19, 99)}, {4, 2, kNoteNonRendu}, {5, 2, RpmNote(14, 0)},
    };
    for (const auto& s : saisies) Noter(s.Devoir, s.Eleve, s.Note);
    const auto tenues = Releve();
    ASSERT_EQ(tenues.size(), 3u);
    RelationsProfMetaMatiereRecalculer();
    EXPECT_EQ(Releve(), tenues);
    // One teacher made again: test 4 still counts once, for its first service's teacher.
    ProfesseurRecalculerRelationsMetaMatiere(2);
    EXPECT_EQ(Releve(), tenues);
    ProfesseurRecalculerRelationsMetaMatiere(1);
    EXPECT_EQ(Releve(), tenues);
    // Every mark of the teacher 2's only test taken away: his record holds no test.
    for (uint32_t e : {1u, 2u, 3u}) Noter(2, e, kNoteSansValeurEncore);
    EXPECT_EQ(Releve().size(), 2u);
}

// A base read whose counter lags behind its records: the sums are made again from the tests; a
// counter in step leaves them as they are.
TEST_F(RelationsProfMetaMatiere, UnCompteurEnRetardFaitRefaireLesSommes) {
    ASSERT_TRUE(CreerRelationDevoirService(1, FR, 1, 0));
    Noter(1, 1, RpmNote(12, 0));
    Noter(1, 2, RpmNote(8, 0));
    const auto tenues = Releve();
    ASSERT_EQ(tenues.size(), 1u);
    const uint32_t identFra = VoisineDeUnite(UniteMetaMatieres).IdentDe(FRA);
    const uint32_t identL1 = VoisineDeUnite(UniteNiveaux).IdentDe(L1);
    UniteRelationsProfMetaMatiere().DefinirTable();
    UniteRelationsProfMetaMatiere().Compteur() = 0;
    FluxBaseMemoire flux(essai::Disque(32).U32(0, 9).U32(4, 1002).U32(8, identFra).U32(12, identL1).U32(16, 0x5000).U32(28, 0x0100));
    UniteRelationsProfMetaMatiere().Charger(flux, 1);
    RelationsProfMetaMatiereAjusterCompteur();
    EXPECT_EQ(Releve(), tenues);
    EXPECT_GE(UniteRelationsProfMetaMatiere().Compteur(), 9u);
    Sommes(2, FRA, L1, Distribution(5, 1, 1));
    RelationsProfMetaMatiereAjusterCompteur();
    EXPECT_EQ(Releve().size(), 2u);
}

// A teacher's file merged: each record is matched on its teacher, reference subject and level, or
// created with zero sums, and its file Ident paired with this base's.
TEST_F(RelationsProfMetaMatiere, UnFichierFusionneRepartDeSommesNulles) {
    Sommes(2, FRA, L1, Distribution(12, 1, 1));
    essai::GardeCrochet<FichierBasePourDonnees> fichier(FichierBaseDonnees);
    std::vector<std::tuple<int, uint32_t, uint32_t>> paires;
    FichierBaseDonnees.AjouterCorrespondanceIdent = [&](int table, uint32_t lu, uint32_t ici) { paires.emplace_back(table, lu, ici); };
    const uint32_t identFra = VoisineDeUnite(UniteMetaMatieres).IdentDe(FRA);
    const uint32_t identL1 = VoisineDeUnite(UniteNiveaux).IdentDe(L1);
    std::vector<uint8_t> octets = essai::Disque(32).U32(0, 40).U32(4, 1002).U32(8, identFra).U32(12, identL1).U32(16, 0x6300).U32(28, 0x0100);
    const std::vector<uint8_t> autre = essai::Disque(32).U32(0, 41).U32(4, 1003).U32(8, identFra).U32(12, identL1).U32(16, 0x3200).U32(28, 0x0100);
    octets.insert(octets.end(), autre.begin(), autre.end());
    FluxBaseMemoire flux(octets);
    struct Transfert {
        Transfert() { ModeTransfert = true; }
        ~Transfert() { ModeTransfert = false; }
    };
    {
        Transfert transfert;
        UniteRelationsProfMetaMatiere().Charger(flux, 2);
    }
    EXPECT_EQ(paires, (std::vector<std::tuple<int, uint32_t, uint32_t>>{{20, 40, 1}, {20, 41, 2}}));
    ASSERT_TRUE(RelationProfMetaMatiereChercher(2, FRA, L1));
    EXPECT_EQ(RpmTexte(RelationProfMetaMatiereCourante().Sommes), "12.00 1.00 1.00 /1.00");
    ASSERT_TRUE(RelationProfMetaMatiereChercher(3, FRA, L1));
    EXPECT_EQ(RpmTexte(RelationProfMetaMatiereCourante().Sommes), "0.00 0.00 0.00 /0.00");
}

// ---- bytes

TEST_F(RelationsProfMetaMatiere, OctetsDUnEnregistrement) {
    Sommes(2, FRA, L1, {RpmCumul(25, 0), RpmCumul(2, 50), RpmCumul(4, 0), RpmCumul(2, 0)});
    const uint32_t identFra = VoisineDeUnite(UniteMetaMatieres).IdentDe(FRA);
    const uint32_t identL1 = VoisineDeUnite(UniteNiveaux).IdentDe(L1);
    const std::vector<uint8_t> attendu =
        essai::Disque(32).U32(0, 1).U32(4, 1002).U32(8, identFra).U32(12, identL1).Octets(16, {0x00, 0x19, 0, 0, 0x32, 0x02, 0, 0, 0x00, 0x04, 0, 0, 0x00, 0x02, 0, 0});
    FluxBaseMemoire ecrit;
    UniteRelationsProfMetaMatiere().Enregistrer(ecrit, nullptr);
    EXPECT_EQ(ecrit.Octets(), attendu);
    EXPECT_EQ(RelationsProfMetaMatiereTailleSurDisque(3), 96u);

    // Read back, with a record of an unknown level that is not kept.
    UniteRelationsProfMetaMatiere().DefinirTable();
    std::vector<uint8_t> octets = attendu;
    const std::vector<uint8_t> inconnu = essai::Disque(32).U32(0, 7).U32(4, 1001).U32(8, identFra).U32(12, 999);
    octets.insert(octets.end(), inconnu.begin(), inconnu.end());
    FluxBaseMemoire lu(octets);
    UniteRelationsProfMetaMatiere().Charger(lu, 2);
    EXPECT_EQ(RelationsProfMetaMatiereCompter(), 1u);
    ASSERT_TRUE(RelationProfMetaMatiereChercher(2, FRA, L1));
    EXPECT_EQ(RpmTexte(RelationProfMetaMatiereCourante().Sommes), "25.00 2.50 4.00 /2.00");

    // A record cut short, or a count beyond the bytes: the loader's message.
    for (uint32_t nombre : {1u, 2u}) {
        UniteRelationsProfMetaMatiere().DefinirTable();
        std::vector<uint8_t> court = attendu;
        if (nombre == 1) court.resize(31);
        FluxBaseMemoire flux(court);
        try {
            UniteRelationsProfMetaMatiere().Charger(flux, nombre);
            ADD_FAILURE() << "a load of " << nombre << " record(s) over " << court.size() << " bytes";
        } catch (const EChargementBase& e) {
            EXPECT_EQ(std::string(e.what()), "Table .RPM : fichier tronqu\xE9");
        }
    }
}

} // namespace
