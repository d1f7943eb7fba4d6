// The pupil's and the class's timetable screens over the fixture timetable (tests/tables/EssaiCours.h):
// the weeks a pupil can be shown, the remembered week moved to his first week, the week cells'
// colours, the titles for each selection, the class's chosen course that the pupil list reads.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <string>
#include <utility>
#include <vector>

#include "../tables/EssaiCours.h"
#include "Artefacts.h"
#include "GardeCrochet.h"
#include "controls/EmploiDuTempsPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/VclPanel.h"
#include "objectdb/Traduction.h"
#include "people/DonneeClasse.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "lessons/EcnBlocs.h"
#include "lessons/JourneeCours.h"
#include "lessons/TvlGrille.h"
#include "tables/emploidutemps/TvlSequencesGrille.h"
#include "tables/temps/LibellesHeures.h"
#include "timetable/EmploiDuTempsClasse.h"
#include "timetable/EmploiDuTempsEleve.h"

namespace tvl {
namespace {

using Q = essai::Quinzaine;

// Monday 19 October 2026, week 8.
double AujourdhuiEmploiDuTempsEcrans() { return Q::Jour(19, 10); }

class EcransEmploiDuTemps : public essai::EssaiEmploiDuTemps {
protected:
    void SetUp() override {
        essai::EssaiEmploiDuTemps::SetUp();
        AujourdhuiPeriodes = AujourdhuiEmploiDuTempsEcrans;
        SemaineEmploiDuTempsEleve = {};
        SemaineEmploiDuTempsClasse = {};
        CoursRetenuClasse = 0;
        hote.SetBounds(0, 0, 1000, 600);
        OngletsDonneesClasse = {1000, 600};
    }
    void TearDown() override {
        MasquerEmploiDuTempsEleve();
        MasquerEmploiDuTempsClasse();
        SelectionRessources.Reinitialiser();
        SemaineEmploiDuTempsEleve = {};
        SemaineEmploiDuTempsClasse = {};
        CoursRetenuClasse = 0;
        essai::EssaiEmploiDuTemps::TearDown();
    }
    void Selectionner(int vue, const std::vector<uint32_t>& eleves) {
        SelectionRessources.Genre = vue;
        // a class or group an earlier screen left selected would answer for the view
        SelectionRessources[kVueRessourceClasses].Definir(std::vector<uint32_t>{});
        SelectionRessources[kVueRessourceGroupes].Definir(std::vector<uint32_t>{});
        SelectionRessources[kVueRessourceEleves].Definir(eleves);
    }
    void DateEntree(uint32_t eleve, double date) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleve));
        Eleve r = EleveCourant();
        r.DateEntree = date;
        ASSERT_TRUE(UniteEleves().Modifier(&r, CM_MODIFIER_ELEVE));
    }
    TCustomDomaine* Semaines() {
        TFicheAffEmploiDuTpsEleve* f = FicheAffEmploiDuTpsEleve();
        return f ? f->ObjetDomaine->LireDomaine(1) : nullptr;
    }

    essai::GardeCrochet<double (*)()> aujourdhui_{AujourdhuiPeriodes};
    // the class data's area, which the class screen fills
    essai::GardeCrochet<DimensionsOngletsClasse> zone_{OngletsDonneesClasse};
    TVyxPanel hote;
};

TEST_F(EcransEmploiDuTemps, LesSemainesDUnEleveArriveEnCoursDAnnee) {
    // ALICE comes on Monday 12 October (week 7); the week remembered before is week 3
    ASSERT_NO_FATAL_FAILURE(DateEntree(e.alice, Q::Jour(12, 10)));
    Selectionner(kVueRessourceEleves, {e.alice});
    const TypeDomaineHebdomadaire possibles = SemainesPossiblesEleve();
    EXPECT_FALSE(possibles.Contient(6));
    EXPECT_TRUE(possibles.Contient(7));
    EXPECT_TRUE(possibles.Contient(44));
    SemaineEmploiDuTempsEleve = essai::Semaines({3});
    AfficherEmploiDuTempsEleve(&hote);
    ASSERT_NE(Semaines(), nullptr);
    EXPECT_EQ(SemaineEmploiDuTempsEleve, essai::Semaines({7})) << "a week before his entry gives way to his first";
    EXPECT_EQ(Semaines()->Domaine, essai::Semaines({7}));
    EXPECT_EQ(Semaines()->ModeEdition(), meUneSeuleSemaine);
    TObjetDomaine* choix = FicheAffEmploiDuTpsEleve()->ObjetDomaine;
    struct Cas {
        int32_t Semaine;
        uint32_t Inerte, Active;
    } cas[] = {
        {3, 0xC0C0C0, 0x00FFFF},  // before his entry: silver
        {6, 0xC0C0C0, 0x00FF00},
        {7, 0x008080, 0x00FFFF},  // an A week
        {8, 0x008000, 0x00FF00},  // a B week
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Semaine);
        EXPECT_EQ(uint32_t(choix->SurCouleurCelluleInerte(choix, c.Semaine)), c.Inerte);
        EXPECT_EQ(uint32_t(choix->SurCouleurCelluleActive(choix, c.Semaine)), c.Active);
    }
    // another pupil all year: the whole year can be chosen again, the week stays
    Selectionner(kVueRessourceEleves, {e.bruno});
    ActualiserEmploiDuTempsEleve(false);
    EXPECT_TRUE(Semaines()->SemainesActives.Contient(3));
    EXPECT_EQ(SemaineEmploiDuTempsEleve, essai::Semaines({7}));
}

TEST_F(EcransEmploiDuTemps, SansSemaineRetenueLaSemaineDuJour) {
    Selectionner(kVueRessourceEleves, {e.bruno});
    AfficherEmploiDuTempsEleve(&hote);
    EXPECT_EQ(SemaineEmploiDuTempsEleve, essai::Semaines({8}));
    SemaineEmploiDuTempsEleve = essai::Semaines({12});
    ReinitialiserSemaineEmploiDuTempsEleve();
    EXPECT_EQ(SemaineEmploiDuTempsEleve, essai::Semaines({8}));
}

TEST_F(EcransEmploiDuTemps, LeTitreSuitLaSelection) {
    const std::string rien = "   " + TraduireCle("EcnAffEmploiDuTempsEleveSelectionnezEleve");
    struct Cas {
        const char* Nom;
        int Vue;
        std::vector<uint32_t> Eleves;
        std::string Titre;
        uint32_t Couleur;
    } cas[] = {
        {"classes view, no class", kVueRessourceClasses, {}, "   " + TraduireCle("EcnAffEmploiDuTempsEleveSelectionnezClasse"), vcl::clRed},
        {"groups view, no group", kVueRessourceGroupes, {}, "   " + TraduireCle("EcnAffEmploiDuTempsEleveSelectionnezGroupe"), vcl::clRed},
        {"pupils view, none", kVueRessourceEleves, {}, rien, vcl::clRed},
        {"one pupil", kVueRessourceEleves, {e.bruno}, "   " + TraduireCle("EcnAffEmploiDuTempsEleveEmploiDuTempsDe") + " BRUNO", vcl::clBlack},
        {"three pupils", kVueRessourceEleves, {e.alice, e.bruno, e.clara},
         "   3 " + TraduireCle("EcnAffEmploiDuTempsEleveEmploiDuTempsSelectionnes"), vcl::clBlack},
    };
    ASSERT_NE(TraduireCle("EcnAffEmploiDuTempsEleveSelectionnezEleve"), "EcnAffEmploiDuTempsEleveSelectionnezEleve");
    AfficherEmploiDuTempsEleve(&hote);
    TFicheAffEmploiDuTpsEleve* f = FicheAffEmploiDuTpsEleve();
    ASSERT_NE(f, nullptr);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Selectionner(c.Vue, c.Eleves);
        ActualiserEmploiDuTempsEleve(false);
        EXPECT_EQ(f->LabelTitreGrille->Caption().substr(0, c.Titre.size()), c.Titre);
        EXPECT_EQ(f->LabelTitreGrille->Font().Color(), c.Couleur);
    }
}

// The blocks of a day column as (first place, length, courses).
struct BlocVu {
    int32_t Debut, Longueur;
    std::vector<uint32_t> Cours;
    bool operator==(const BlocVu&) const = default;
};
std::vector<BlocVu> BlocsDeLaColonne(TCustomGrilleZoom& g, int32_t colonne) {
    std::vector<BlocVu> vus;
    const TVyxJourneeCours* j = g.Journee(colonne);
    if (!j) return vus;
    for (const auto& b : j->Blocs()) {
        vus.push_back({b->Debut(), b->Longueur(), b->ListeCours()});
    }
    return vus;
}
size_t NombreBlocs(TCustomGrilleZoom& g) {
    size_t n = 0;
    for (int32_t i = 0; i < g.NombreJournees(); ++i) n += BlocsDeLaColonne(g, i).size();
    return n;
}

TEST_F(EcransEmploiDuTemps, LesJoursFermesSontHachuresEtSansCours) {
    struct Cas {
        const char* Nom;
        int32_t Semaine, Colonne, Ligne;
        bool Fermee;
    } cas[] = {
        {"Monday 31 August, before the year", 1, 0, 1, true},
        {"Tuesday 1 September", 1, 1, 1, false},
        {"Wednesday afternoon, not worked", 2, 2, 2, true},
        {"Wednesday morning", 2, 2, 1, false},
        {"Friday 16 October, a public holiday", 7, 4, 0, true},
        {"Thursday 15 October", 7, 3, 0, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(CelluleEmploiDuTempsFermee(c.Colonne, c.Ligne, 1, c.Semaine), c.Fermee);
    }
    // ALICE's Friday Latin (places 16-17) and Monday French (place 1) on those days show nothing
    Selectionner(kVueRessourceEleves, {e.alice});
    for (int32_t semaine : {1, 7}) {
        SCOPED_TRACE(semaine);
        SemaineEmploiDuTempsEleve = essai::Semaines({semaine});
        AfficherEmploiDuTempsEleve(&hote);
        TCustomGrilleZoom& g = *FicheAffEmploiDuTpsEleve()->GrilleVyxEleve;
        const int32_t fermee = semaine == 1 ? 0 : 4;
        EXPECT_TRUE(BlocsDeLaColonne(g, fermee).empty());
        EXPECT_FALSE(BlocsDeLaColonne(g, 1).empty()) << "Tuesday's maths";
        MasquerEmploiDuTempsEleve();
    }
}

TEST_F(EcransEmploiDuTemps, LaSemaineDUnEleveEtLaGrilleVideDePlusieurs) {
    SemaineEmploiDuTempsEleve = essai::Semaines({3});
    Selectionner(kVueRessourceEleves, {e.alice});
    AfficherEmploiDuTempsEleve(&hote);
    TCustomGrilleZoom& g = *FicheAffEmploiDuTpsEleve()->GrilleVyxEleve;
    EXPECT_EQ(EtatGrilles().Semaine, 3);
    // week 3, an A week: Monday's A-week French, Tuesday's maths, G1's Wednesday maths, Thursday's
    // maths (cancelled for DUPONT's absence), Friday's Latin
    EXPECT_EQ(BlocsDeLaColonne(g, 0), (std::vector<BlocVu>{{1, 1, {e.lundiA}}}));
    EXPECT_EQ(BlocsDeLaColonne(g, 2), (std::vector<BlocVu>{{9, 1, {e.mercrediG1}}}));
    EXPECT_EQ(BlocsDeLaColonne(g, 4), (std::vector<BlocVu>{{16, 2, {e.vendrediLatin}}}));
    // the next week, a B week: the B-week French
    TCustomPanelDomaine* semaines = FicheAffEmploiDuTpsEleve()->ObjetDomaine->LireDomaine(1)->PanelSemaines();
    QTest::mouseClick(semaines, Qt::LeftButton, {}, semaines->RectCellule(4).ToQRect().center());
    EXPECT_EQ(SemaineEmploiDuTempsEleve, essai::Semaines({4}));
    EXPECT_EQ(EtatGrilles().Semaine, 4);
    EXPECT_EQ(BlocsDeLaColonne(g, 0), (std::vector<BlocVu>{{1, 1, {e.lundiB}}}));
    // three pupils: the title counts them and the grid is empty
    Selectionner(kVueRessourceEleves, {e.alice, e.bruno, e.clara});
    ActualiserEmploiDuTempsEleve(false);
    EXPECT_EQ(NombreBlocs(g), 0u);
}

TEST_F(EcransEmploiDuTemps, LeCoursChoisiDeLaClasseSurvitAuRetourPasAUneAutreSemaine) {
    SelectionRessources.Genre = kVueRessourceClasses;
    SelectionRessources[kVueRessourceClasses].Definir(std::vector<uint32_t>{e.sixieme});
    SemaineEmploiDuTempsClasse = essai::Semaines({3});
    uint32_t classe = 9, groupe = 9;
    AfficherEmploiDuTempsClasse(&hote);
    ASSERT_TRUE(EmploiDuTempsClasseAffiche());
    EXPECT_FALSE(EmploiDuTempsEcrans.CoursChoisi(classe, groupe)) << "no course chosen yet";
    TGrilleZoom* g = FicheAffEmploiDuTpsClasse()->GrilleVyxClasse.get();
    ASSERT_NE(g, nullptr);
    // G1's Wednesday maths chosen on the grid: the pupil list reads the group
    g->ChoisirCours(nullptr, e.mercrediG1, 0);
    EXPECT_EQ(CoursRetenuClasse, e.mercrediG1);
    ASSERT_TRUE(EmploiDuTempsEcrans.CoursChoisi(classe, groupe));
    EXPECT_EQ(classe, 0u);
    EXPECT_EQ(groupe, e.g1);
    // the tab left and shown again: the course is still chosen
    MasquerEmploiDuTempsClasse();
    EXPECT_FALSE(EmploiDuTempsEcrans.CoursChoisi(classe, groupe)) << "hidden, no course is chosen";
    AfficherEmploiDuTempsClasse(&hote);
    ASSERT_TRUE(EmploiDuTempsEcrans.CoursChoisi(classe, groupe));
    EXPECT_EQ(groupe, e.g1);
    // 5B, whose pupils are not in G1: no course, but the course stays remembered for 6A
    SelectionRessources[kVueRessourceClasses].Definir(std::vector<uint32_t>{e.cinquieme});
    ActualiserEmploiDuTempsClasse(false);
    EXPECT_FALSE(EmploiDuTempsEcrans.CoursChoisi(classe, groupe));
    SelectionRessources[kVueRessourceClasses].Definir(std::vector<uint32_t>{e.sixieme});
    ActualiserEmploiDuTempsClasse(false);
    ASSERT_TRUE(EmploiDuTempsEcrans.CoursChoisi(classe, groupe));
    // a class course: the class
    FicheAffEmploiDuTpsClasse()->GrilleVyxClasse->ChoisirCours(nullptr, e.mardi, 0);
    ASSERT_TRUE(EmploiDuTempsEcrans.CoursChoisi(classe, groupe));
    EXPECT_EQ(classe, e.sixieme);
    EXPECT_EQ(groupe, 0u);
    // another week picked with the mouse: the course goes
    TCustomPanelDomaine* semaines = FicheAffEmploiDuTpsClasse()->ObjetDomaine->LireDomaine(1)->PanelSemaines();
    QTest::mouseClick(semaines, Qt::LeftButton, {}, semaines->RectCellule(5).ToQRect().center());
    EXPECT_EQ(SemaineEmploiDuTempsClasse, essai::Semaines({5}));
    EXPECT_EQ(CoursRetenuClasse, 0u);
    EXPECT_FALSE(EmploiDuTempsEcrans.CoursChoisi(classe, groupe));
    MasquerEmploiDuTempsClasse();
    AfficherEmploiDuTempsClasse(&hote);
    EXPECT_FALSE(EmploiDuTempsEcrans.CoursChoisi(classe, groupe));
}

// The screens as a person looks at them, no user logged in (the screens ask no right): a pupil's A
// week and B week, a class's week with a cancelled course and its replacement in one block, a block
// of more courses than its buttons show, a public holiday and the days before the year.
TEST_F(EcransEmploiDuTemps, LesImagesDesSemaines) {
    // ALICE: an A-week course of 6A and a B-week course of G1 on Thursday afternoon, every week
    const uint32_t jeudiA = e.UnCours(e.sixieme, 0, e.francais, 14, 1, e.Annee(), e.leroy, kCoursNormal, 0);
    const uint32_t jeudiB = e.UnCours(0, e.g1, e.maths, 15, 1, e.Annee(), e.dupont, kCoursNormal, 1);
    // seven courses of 6A and its group G1 at Monday 11h, more than the buttons of one place show
    for (uint32_t m : {e.maths, e.francais, e.matiereLatin, e.maths}) e.UnCours(e.sixieme, 0, m, 3, 1, e.Annee(), e.martin);
    for (uint32_t m : {e.maths, e.francais, e.matiereLatin}) e.UnCours(0, e.g1, m, 3, 1, e.Annee(), e.leroy);
    hote.SetBounds(0, 0, 900, 520);
    hote.show();
    const QString dossier = essai::DossierArtefacts();
    Selectionner(kVueRessourceEleves, {e.alice});
    struct Eleve {
        int32_t Semaine;
        const char* Nom;
    } eleves[] = {{3, "semaine-a"}, {4, "semaine-b"}, {7, "ferie"}, {1, "avant-l-annee"}};
    for (const Eleve& c : eleves) {
        SemaineEmploiDuTempsEleve = essai::Semaines({c.Semaine});
        AfficherEmploiDuTempsEleve(&hote);
        QApplication::processEvents();
        TCustomGrilleZoom& g = *FicheAffEmploiDuTpsEleve()->GrilleVyxEleve;
        if (c.Semaine == 3) {
            EXPECT_EQ(BlocsDeLaColonne(g, 3), (std::vector<BlocVu>{{12, 1, {e.jeudi}}, {14, 1, {jeudiA}}, {15, 1, {jeudiB}}}));
        }
        hote.grab().save(dossier + "/emploi-du-temps-eleve-" + c.Nom + "-sans-utilisateur.png");
        MasquerEmploiDuTempsEleve();
    }
    SelectionRessources.Genre = kVueRessourceClasses;
    SelectionRessources[kVueRessourceClasses].Definir(std::vector<uint32_t>{e.sixieme});
    SemaineEmploiDuTempsClasse = essai::Semaines({4});
    AfficherEmploiDuTempsClasse(&hote);
    QApplication::processEvents();
    TCustomGrilleZoom& g = *FicheAffEmploiDuTpsClasse()->GrilleVyxClasse;
    // Tuesday: the maths cancelled in week 4 inside the French that replaces it
    const std::vector<BlocVu> mardi = BlocsDeLaColonne(g, 1);
    ASSERT_EQ(mardi.size(), 1u);
    EXPECT_EQ(mardi[0].Debut, 4);
    EXPECT_EQ(mardi[0].Longueur, 3);
    EXPECT_EQ(mardi[0].Cours, (std::vector<uint32_t>{e.mardi, e.remplacement}));
    EXPECT_EQ(BlocsDeLaColonne(g, 0).back().Cours.size(), 7u) << "Monday 11h";
    // the replacement chosen, then the cancelled course
    for (const auto& [cours, nom] : {std::pair{e.remplacement, "remplacement"}, std::pair{e.mardi, "annulation"}}) {
        g.ChoisirCours(nullptr, cours, 0);
        QApplication::processEvents();
        hote.grab().save(dossier + "/emploi-du-temps-classe-" + nom + "-sans-utilisateur.png");
    }
}

// Two places an hour, the hour rows labelled with the named sequences in the middle of each hour: the
// first two, none for the third (not shown on screen), the fourth.
TEST_F(EcransEmploiDuTemps, DeuxPlacesParHeureEtLesSequences) {
    quinzaine.grille.PlacesParHeure = 2;
    quinzaine.grille.PlacesParJour = 8;
    quinzaine.grille.PremierePlaceApresMidi = 4;
    CreerLibellesHeures();
    ConstruireLibellesHeures(8 / 24.0);
    for (const auto& [nom, ecran] : {std::pair{"M1", 1}, std::pair{"M2", 1}, std::pair{"S1", 0}, std::pair{"S2", 1}})
        ASSERT_TRUE(CreerSequenceGrille(nom, uint8_t(ecran), 1));
    essai::GardeCrochet<bool> sequences_{AffichageSequencesGrille};
    AffichageSequencesGrille = true;
    Selectionner(kVueRessourceEleves, {e.alice});
    SemaineEmploiDuTempsEleve = essai::Semaines({3});
    hote.SetBounds(0, 0, 900, 620);
    hote.show();
    AfficherEmploiDuTempsEleve(&hote);
    QApplication::processEvents();
    TCustomGrilleZoom& g = *FicheAffEmploiDuTpsEleve()->GrilleVyxEleve;
    EXPECT_EQ(g.RowCount(), 8);
    EXPECT_EQ(g.TitreLignes(), (std::vector<std::string>{"", "M1", "", "M2", "", "", "", "S2", ""}));
    hote.grab().save(essai::DossierArtefacts() + "/emploi-du-temps-eleve-sequences-sans-utilisateur.png");
    // without the display flag: the hour labels on every boundary that has one
    AffichageSequencesGrille = false;
    ActualiserEmploiDuTempsEleve(true);
    EXPECT_EQ(g.TitreLignes().front(), "08h00");
}

} // namespace
} // namespace tvl
