// The national-exam recap over the averages' school: its rows and counters, the points only once
// asked and equal to the marks model's, an interruption leaving "-" and the resume finishing them,
// the display filters and the two sort columns; the total the ministry's file carries.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "EcoleMoyennes.h"
#include "marks/examens/ExportBrevet.h"
#include "objectdb/Traduction.h"
#include "tables/notes/RecapBrevet.h"
#include "tables/notes/TvlInfosBrevetEleve.h"
#include "tables/structure/TvlNiveau.h"

namespace essai {
namespace {

// A wait window that is shown, counts its steps and answers "interrupted" from the step given on.
struct FenetreRecapEssai {
    uint32_t Maximum = 0, Pas = 0, InterrompreApres = 0;
    bool Demande = false;
    SuiviRecapBrevet Suivi() {
        SuiviRecapBrevet s;
        s.Montre = [] { return true; };
        s.Demarrer = [this](uint32_t m) {
            Maximum = m;
            Pas = 0;
        };
        s.Avancer = [this] {
            ++Pas;
            if (InterrompreApres != 0 && Pas >= InterrompreApres) Demande = true;
        };
        s.Interrompu = [this] { return Demande; };
        return s;
    }
};

class RecapBrevet_ : public EcoleDesMoyennes {
protected:
    void SetUp() override {
        EcoleDesMoyennes::SetUp();
        etat_ = RecapBrevetEtat();
        RecapBrevetEtat() = EtatRecapBrevet{};
        if (NiveauParLibelle("3EME") == 0) {
            ASSERT_TRUE(NiveauxCreer("3EME", true));
        }
        ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
        if (ClasseCourante().Niveau != NiveauParLibelle("3EME")) {
            ASSERT_TRUE(ModifierNiveauClasse(NiveauParLibelle("3EME")));
        }
        ASSERT_NO_FATAL_FAILURE(DonnerExamenAA());
        examen = EleveCourant().ExamenScolaire;
    }
    void TearDown() override {
        RecapBrevetLibererTable();
        RecapBrevetEtat() = etat_;
        EcoleDesMoyennes::TearDown();
    }
    // The texts of one column over the rows of index 2, shown ones first.
    static std::vector<std::string> Colonne(uint32_t colonne, uint32_t index = kIndexRecapBrevetAffiches) {
        std::vector<std::string> t;
        for (uint32_t p = 1; p <= RecapBrevetNombreLignes(); ++p) t.push_back(RecapBrevetLigne(index, p)->Textes[colonne].Texte());
        return t;
    }
    void ExamenPourTous() {
        for (uint32_t e : {B, C, D}) {
            ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), e));
            ASSERT_TRUE(ModifierChampEleve(ChampEleve::ExamenScolaire, examen));
        }
    }
    static std::string PointsAttendus(uint32_t eleve) {
        TNoteCumul points = 0, maximum = 0;
        SurEnregistrement(UniteEleves(), eleve, [&] { CalculerPointsExamenEleve(points, maximum); });
        const auto texte = [](TNoteCumul v) {
            std::string t = ReelEnTexte(NoteCumulEnReel(v));
            for (char& c : t)
                if (c == '.') c = SeparateurDecimal ? SeparateurDecimal : ',';
            return t;
        };
        return texte(points) + "/" + texte(maximum);
    }

    EtatRecapBrevet etat_;
    uint32_t examen = 0;
};

TEST_F(RecapBrevet_, RowsOfTheClassWithoutPointsUntilAsked) {
    RecapBrevetConstruire({classe}, 0);
    ASSERT_EQ(RecapBrevetNombreLignes(), 4u);
    EXPECT_EQ(RecapBrevetCompterAffiches(), 4u);
    EXPECT_EQ(Colonne(kRecapBrevetClasse), (std::vector<std::string>{"3A", "3A", "3A", "3A"}));
    const std::vector<std::string> series = Colonne(kRecapBrevetSerie);
    EXPECT_EQ(series[0].rfind("BREVET, ", 0), 0u) << series[0];
    EXPECT_EQ(series[1], TraduireCle("TvlConstAucune"));
    EXPECT_EQ(RecapBrevetLigne(kIndexRecapBrevetAffiches, 2)->Cles[kRecapBrevetSerie], 0u);
    // never asked: the points stay empty, even under a shown wait window
    FenetreRecapEssai f;
    const SuiviRecapBrevet s = f.Suivi();
    RecapBrevetConstruire({classe}, 0, &s);
    EXPECT_EQ(Colonne(kRecapBrevetPoints), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_EQ(f.Pas, 0u);
    // asked, but without a wait window shown: still not computed
    RecapBrevetEtat().PointsDemandes = true;
    RecapBrevetConstruire({classe}, 0);
    EXPECT_EQ(Colonne(kRecapBrevetPoints), (std::vector<std::string>{"", "", "", ""}));
}

TEST_F(RecapBrevet_, EntriesListsAndMissingClasses) {
    struct Cas {
        std::vector<uint32_t> classes;
        uint32_t entree;
        uint32_t lignes, construite;
    };
    for (const Cas& c : {Cas{{}, 0, 0, 0}, Cas{{classe}, 1, 4, classe}, Cas{{classe}, 2, 0, 0}, Cas{{9999, classe}, 0, 4, 0},
                         Cas{{9999}, 1, 0, 9999}}) {
        RecapBrevetConstruire(c.classes, c.entree);
        EXPECT_EQ(RecapBrevetNombreLignes(), c.lignes) << c.entree;
        EXPECT_EQ(RecapBrevetEtat().ClasseConstruite, c.construite) << c.entree;
    }
}

TEST_F(RecapBrevet_, PointsAreTheMarksModelsAndQuestionMarksWithoutExam) {
    RecapBrevetEtat().PointsDemandes = true;
    FenetreRecapEssai f;
    const SuiviRecapBrevet s = f.Suivi();
    RecapBrevetConstruire({classe}, 0, &s);
    EXPECT_EQ(f.Maximum, 4u);
    EXPECT_EQ(f.Pas, 4u);
    EXPECT_EQ(Colonne(kRecapBrevetPoints), (std::vector<std::string>{PointsAttendus(A), "?", "?", "?"}));
    EXPECT_EQ(Colonne(kRecapBrevetPoints)[0], std::string("28") + (SeparateurDecimal ? SeparateurDecimal : ',') + "5/40");
    const RecapBrevetEleve a = *RecapBrevetLigne(kIndexRecapBrevetAffiches, 1);
    EXPECT_EQ(a.Cles[kRecapBrevetPoints], 28u);
    EXPECT_EQ(a.Points, TNoteCumul(28 * 256 + 50));
    EXPECT_EQ(RecapBrevetEtat().Reprise, 0u);
}

// The recap's total is the one the ministry's file carries for the pupil: one computation.
TEST_F(RecapBrevet_, TotalCommeLeFichierDuMinistere) {
    RecapBrevetEtat().PointsDemandes = true;
    FenetreRecapEssai f;
    const SuiviRecapBrevet s = f.Suivi();
    RecapBrevetConstruire({classe}, 0, &s);
    const RecapBrevetEleve a = *RecapBrevetLigne(kIndexRecapBrevetAffiches, 1);
    ASSERT_EQ(RecapBrevetEleveDeLigne(a), A);
    // the file takes the pupils with a national number
    ASSERT_TRUE(SurEnregistrement(UniteEleves(), A, [] { return ModifierChampEleve(ChampEleve::NumeroNational, std::string("0123456789A")); }));
    ConstruireExportBrevet();
    struct Cherche {
        uint32_t Eleve;
        std::optional<uint32_t> Total;
    } c{a.Eleve, std::nullopt};
    LignesExportBrevetParcourir(
        [](void* p) {
            auto& c = *static_cast<Cherche*>(p);
            const LigneExportBrevet& l = LigneExportBrevetCourante();
            if (l.Total && l.Eleve == c.Eleve) c.Total = l.Valeur;
            return false;
        },
        &c);
    LignesExportBrevetLiberer();
    FichesIncompletesLiberer();
    ASSERT_TRUE(c.Total.has_value()) << "the pupil's total row in the file";
    EXPECT_EQ(*c.Total, a.Points);
}

TEST_F(RecapBrevet_, InterruptLeavesDashesAndResumeFinishes) {
    ExamenPourTous();
    RecapBrevetEtat().PointsDemandes = true;
    FenetreRecapEssai f;
    f.InterrompreApres = 2;
    const SuiviRecapBrevet s = f.Suivi();
    RecapBrevetConstruire({classe}, 0, &s);
    std::vector<std::string> points = Colonne(kRecapBrevetPoints);
    EXPECT_EQ(points[0], PointsAttendus(A));
    EXPECT_EQ(points[1], PointsAttendus(B));
    EXPECT_EQ(points[2], "-");
    EXPECT_EQ(points[3], "-");
    EXPECT_EQ(RecapBrevetLigne(kIndexRecapBrevetAffiches, 3)->Cles[kRecapBrevetPoints], 1u);
    ASSERT_NE(RecapBrevetEtat().Reprise, 0u);
    EXPECT_EQ(RecapBrevetEtat().Reprise, RecapBrevetLigne(kIndexRecapBrevetAffiches, 3)->Eleve);

    // interrupted again at once: nothing computed, the resume pupil kept
    f.Demande = false;
    f.InterrompreApres = 1;
    RecapBrevetReprendreCalculPoints(&s);
    EXPECT_EQ(Colonne(kRecapBrevetPoints)[2], "-");
    EXPECT_EQ(RecapBrevetEtat().Reprise, RecapBrevetLigne(kIndexRecapBrevetAffiches, 3)->Eleve);

    f.Demande = false;
    f.InterrompreApres = 0;
    RecapBrevetReprendreCalculPoints(&s);
    EXPECT_EQ(f.Maximum, 2u);
    points = Colonne(kRecapBrevetPoints);
    EXPECT_EQ(points[2], PointsAttendus(C));
    EXPECT_EQ(points[3], PointsAttendus(D));
    EXPECT_EQ(RecapBrevetEtat().Reprise, 0u);
}

// Two classes: the build walks 3A then 3B, the resume goes in name order. A pupil of 3B named
// before the pupil where the interruption was noticed is left at "-" too, and the resume reaches him.
TEST_F(RecapBrevet_, ResumeReachesAPupilOfALaterClassNamedBefore) {
    ExamenPourTous();
    ASSERT_TRUE(CreerClasse("3B"));
    const uint32_t classe3B = NumeroCourant(UniteClasses());
    if (ClasseCourante().Niveau != NiveauParLibelle("3EME")) {
        ASSERT_TRUE(ModifierNiveauClasse(NiveauParLibelle("3EME")));
    }
    Eleve e;
    ElevesInitialiserEnregistrement(e);
    e.Nom.Affecter("AA");
    ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
    const uint32_t AA = NumeroCourant(UniteEleves());
    ASSERT_TRUE(ModifierChampEleve(ChampEleve::ExamenScolaire, examen));
    ASSERT_TRUE(CreerRelationClasseEleve(classe3B, AA, 45900, 46200));

    RecapBrevetEtat().PointsDemandes = true;
    FenetreRecapEssai f;
    f.InterrompreApres = 2;
    const SuiviRecapBrevet s = f.Suivi();
    RecapBrevetConstruire({classe, classe3B}, 0, &s);
    // name order: A, AA, B, C, D
    ASSERT_EQ(RecapBrevetNombreLignes(), 5u);
    std::vector<std::string> points = Colonne(kRecapBrevetPoints, kIndexRecapBrevetEleve);
    EXPECT_EQ(points[0], PointsAttendus(A));
    EXPECT_EQ(points[1], "-");
    EXPECT_EQ(points[2], PointsAttendus(B));
    EXPECT_EQ(points[3], "-");
    EXPECT_EQ(points[4], "-");
    EXPECT_EQ(RecapBrevetEtat().Reprise, RecapBrevetLigne(kIndexRecapBrevetEleve, 2)->Eleve);

    f.Demande = false;
    f.InterrompreApres = 0;
    RecapBrevetReprendreCalculPoints(&s);
    points = Colonne(kRecapBrevetPoints, kIndexRecapBrevetEleve);
    EXPECT_EQ(points[1], PointsAttendus(AA));
    EXPECT_EQ(points[2], PointsAttendus(B));
    EXPECT_EQ(points[3], PointsAttendus(C));
    EXPECT_EQ(points[4], PointsAttendus(D));
    EXPECT_EQ(RecapBrevetEtat().Reprise, 0u);
}

TEST_F(RecapBrevet_, FiltersCountersAndSorts) {
    RecapBrevetConstruire({classe}, 0);
    // B acquired, C not acquired; D's B2I absent
    ASSERT_TRUE(RecapBrevetModifierCellule(2, kRecapBrevetA2, 1));
    ASSERT_TRUE(RecapBrevetModifierCellule(3, kRecapBrevetA2, 2));
    ASSERT_TRUE(RecapBrevetModifierCellule(4, kRecapBrevetB2I, 3));
    EXPECT_EQ(RecapBrevetEtat().Compteurs[0], (std::array<uint32_t, 4>{1, 1, 0, 0}));
    EXPECT_EQ(RecapBrevetEtat().Compteurs[1], (std::array<uint32_t, 4>{0, 0, 1, 0}));
    // a change of value moves the count at once
    ASSERT_TRUE(RecapBrevetModifierCellule(3, kRecapBrevetA2, 3));
    EXPECT_EQ(RecapBrevetEtat().Compteurs[0], (std::array<uint32_t, 4>{1, 0, 1, 0}));

    RecapBrevetFiltrer(kFiltreRecapSansA2, {});
    EXPECT_EQ(RecapBrevetCompterAffiches(), 3u);
    EXPECT_EQ(RecapBrevetLigne(kIndexRecapBrevetAffiches, 4)->Cles[kRecapBrevetA2], 1u); // B, hidden, last
    for (uint32_t p = 1; p <= 3; ++p) EXPECT_NE(RecapBrevetLigne(kIndexRecapBrevetAffiches, p)->Cles[kRecapBrevetA2], 1u);
    EXPECT_EQ(RecapBrevetEtat().Compteurs[0], (std::array<uint32_t, 4>{0, 0, 1, 0}));
    // A's A2 set to acquired on the screen: his row stays shown, the counters follow at once
    ASSERT_TRUE(RecapBrevetModifierCellule(1, kRecapBrevetA2, 1));
    EXPECT_EQ(RecapBrevetCompterAffiches(), 3u);
    EXPECT_EQ(RecapBrevetEtat().Compteurs[0], (std::array<uint32_t, 4>{1, 0, 1, 0}));

    RecapBrevetFiltrer(kFiltreRecapTous, {});
    EXPECT_EQ(RecapBrevetCompterAffiches(), 4u);
    RecapBrevetFiltrer(kFiltreRecapSansB2I, {});
    EXPECT_EQ(RecapBrevetCompterAffiches(), 4u); // none holds B2I acquired
    RecapBrevetFiltrer(kFiltreRecapSelection, {1, 3});
    EXPECT_EQ(RecapBrevetCompterAffiches(), 2u);
    RecapBrevetFiltrer(kFiltreRecapSaufSelection, {1});
    EXPECT_EQ(RecapBrevetCompterAffiches(), 1u);
    // a rebuild shows every pupil again after a selection filter
    RecapBrevetConstruire({classe}, 0);
    EXPECT_EQ(RecapBrevetCompterAffiches(), 4u);
    EXPECT_EQ(RecapBrevetEtat().Filtre, kFiltreRecapTous);

    // sorted on (A2, name): value order, names in order among equal values
    RecapBrevetEtat().ColonneTri1 = kRecapBrevetA2 + 1;
    RecapBrevetEtat().ColonneTri2 = kRecapBrevetNom + 1;
    RecapBrevetAppliquerTri();
    std::vector<uint32_t> a2;
    for (uint32_t p = 1; p <= 4; ++p) a2.push_back(RecapBrevetLigne(kIndexRecapBrevetAffiches, p)->Cles[kRecapBrevetA2]);
    EXPECT_EQ(a2, (std::vector<uint32_t>{0, 1, 1, 3}));
    EXPECT_EQ(Colonne(kRecapBrevetNom, kIndexRecapBrevetTri), Colonne(kRecapBrevetNom));
    EXPECT_LT(Colonne(kRecapBrevetNom)[1], Colonne(kRecapBrevetNom)[2]);
    // hidden rows never come among the shown ones of index 2
    RecapBrevetFiltrer(kFiltreRecapSansA2, {});
    for (uint32_t p = 1; p <= RecapBrevetCompterAffiches(); ++p)
        EXPECT_NE(RecapBrevetLigne(kIndexRecapBrevetAffiches, p)->Cles[kRecapBrevetA2], 1u);
}

TEST_F(RecapBrevet_, LanguageAverageAndBulkChanges) {
    RecapBrevetConstruire({classe}, 0);
    // French as A's chosen language: its year average, as the marks model gives it
    ASSERT_TRUE(RecapBrevetModifierCellule(1, kRecapBrevetLangue, francais));
    const RecapBrevetEleve a = *RecapBrevetLigne(kIndexRecapBrevetAffiches, 1);
    EXPECT_EQ(a.Textes[kRecapBrevetLangue].Texte(), "Francais");
    TNote attendue = kNoteSansValeur;
    SurEnregistrement(UniteEleves(), A, [&] { attendue = MoyenneAnneeEleveMetaMatiere(metaFR, classe); });
    EXPECT_EQ(a.MoyenneLangue, attendue);
    EXPECT_EQ(a.Textes[kRecapBrevetMoyenne].Texte(), NoteEnTexte(attendue, true, false));
    // a subject that does not exist changes nothing
    EXPECT_FALSE(RecapBrevetModifierCellule(1, kRecapBrevetLangue, 9999));

    RecapBrevetModifierLignes({2, 3, 4}, kRecapBrevetAvis, 2);
    RecapBrevetModifierLignes({1, 2}, kRecapBrevetB2I, 1);
    RecapBrevetModifierLignes({3, 4}, kRecapBrevetSerie, examen);
    for (uint32_t e : {B, C, D}) {
        SurEnregistrement(UniteEleves(), e, [&] { EXPECT_EQ(LireAvisBrevetEleveCourant(), 2u); });
    }
    EXPECT_EQ(RecapBrevetEtat().Compteurs[1], (std::array<uint32_t, 4>{2, 0, 0, 0}));
    const std::vector<std::string> series = Colonne(kRecapBrevetSerie);
    EXPECT_EQ(series[2], series[0]);
    EXPECT_EQ(series[3], series[0]);
    EXPECT_EQ(LireEnregistrement<Eleve>(D)->ExamenScolaire, examen);
    // a series that does not exist is refused for every row
    RecapBrevetModifierLignes({3}, kRecapBrevetSerie, 9999);
    EXPECT_EQ(LireEnregistrement<Eleve>(C)->ExamenScolaire, examen);
}

} // namespace
} // namespace essai
