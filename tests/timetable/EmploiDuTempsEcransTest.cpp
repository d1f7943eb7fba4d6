// The pupil's and the class's timetable screens over the fixture timetable (tests/tables/EssaiCours.h):
// the weeks a pupil can be shown, the remembered week moved to his first week, the week cells'
// colours, the titles for each selection, the class's chosen course that the pupil list reads.
#include <gtest/gtest.h>

#include <QApplication>
#include <string>
#include <vector>

#include "../tables/EssaiCours.h"
#include "GardeCrochet.h"
#include "controls/EmploiDuTempsPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/VclPanel.h"
#include "objectdb/Traduction.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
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

TEST_F(EcransEmploiDuTemps, LeCoursRetenuDeLaClasseNeSeLitQueSurLEcranMontre) {
    SelectionRessources.Genre = kVueRessourceClasses;
    SelectionRessources[kVueRessourceClasses].Definir(std::vector<uint32_t>{e.sixieme});
    CoursRetenuClasse = e.mercrediG1;
    uint32_t classe = 9, groupe = 9;
    EXPECT_FALSE(EmploiDuTempsEcrans.CoursChoisi(classe, groupe)) << "hidden, no course is chosen";
    AfficherEmploiDuTempsClasse(&hote);
    ASSERT_TRUE(EmploiDuTempsClasseAffiche());
    struct Cas {
        uint32_t Cours, Classe, Groupe;
    } cas[] = {{e.mercrediG1, 0, e.g1}, {e.mardi, e.sixieme, 0}};
    for (const Cas& c : cas) {
        CoursRetenuClasse = c.Cours;
        ASSERT_TRUE(EmploiDuTempsEcrans.CoursChoisi(classe, groupe));
        EXPECT_EQ(classe, c.Classe);
        EXPECT_EQ(groupe, c.Groupe);
    }
    // another week picked: the course goes
    FicheAffEmploiDuTpsClasse()->ObjetDomaine->SurPostModificationDomaine(nullptr, 1);
    EXPECT_EQ(CoursRetenuClasse, 0u);
    EXPECT_FALSE(EmploiDuTempsEcrans.CoursChoisi(classe, groupe));
}

} // namespace
} // namespace tvl
