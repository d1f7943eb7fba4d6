// The pupil's and the class's timetables reached in the running program on the demonstration base:
// the pupil file's "Emploi du temps" tab for the supervisor and for a teacher allowed to consult the
// pupil files, through the groups page as a teacher reaches them (a teacher who may not has the
// information page and no timetable), and the class data's timetable, which keeps one class
// selected while it is shown.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <string>
#include <vector>

#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "ProfesseursEssai.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/VclListeTriee.h"
#include "marks/ConnexionNotes.h"
#include "objectdb/Traduction.h"
#include "dialogs/PanelEleves.h"
#include "people/DonneeClasse.h"
#include "people/DonneeGroupe.h"
#include "people/FicheDonnees.h"
#include "people/ListesRessources.h"
#include "people/pupils/EcnAffDonneeEleve.h"
#include "people/pupils/EcnAffInfosEleve.h"
#include "recordstore/Stockage.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "timetable/EmploiDuTempsClasse.h"
#include "timetable/EmploiDuTempsEleve.h"

namespace tvl {
namespace {

std::string NomEleveDemoEmploiDuTemps(uint32_t eleve) {
    TPositionSauvee position(UniteEleves().Table());
    std::string nom;
    if (StockageAllerAuRecord(UniteEleves().Table(), eleve)) FormaterNomEleveCourant(3, nom);
    return nom;
}

class EmploiDuTempsEcransDemo : public essai_demo::FenetreSurDemo {
public:
    ::essai::ConnexionNotes connexion;

    // The pupil file of the Latin group's first pupil, as the groups page shows it: the group clicked
    // in the groups list, its pupils' files, the first pupil clicked in the pupils' panel.
    TFicheAffichageInfosEleve* FicheDuLatin(uint32_t& eleve) {
        Page(kPageGroupes);
        TFicheListeRessources* groupes = FicheListeGroupes();
        if (!groupes) return nullptr;
        for (size_t i = 0; i < groupes->Lignes.size(); ++i) {
            const auto g = LireEnregistrement<Groupe>(groupes->Lignes[i]);
            if (!g || g->Nom.Texte() != "Latin 5e") continue;
            QListWidget* l = groupes->Liste;
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(int(i))).center());
            essai_coquille::TournerJusquAOisivete();
        }
        if (!FicheDonneeGroupe()) return nullptr;
        QTest::mouseClick(FicheDonneeGroupe()->Boutons[kVueInfosElevesGroupe], Qt::LeftButton);
        essai_coquille::TournerJusquAOisivete();
        if (!FicheListeElevesSelection || !FicheAffichageInfosEleve()) return nullptr;
        TVyxSortedStringList* l = FicheListeElevesSelection->ListeElevesSelection;
        vcl::TRect r;
        l->RectangleCellule(0, l->Liste->FixedRows(), r);
        QTest::mouseClick(l->Liste->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        essai_coquille::TournerJusquAOisivete();
        eleve = SelectionRessources[kVueRessourceEleves].Nombre() == 1 ? SelectionRessources[kVueRessourceEleves].Premier() : 0;
        return FicheAffichageInfosEleve();
    }
    void CliquerOnglet(TFicheAffichageInfosEleve* fiche, int page) {
        QTabBar* barre = fiche->OngletInfosEleve->tabBar();
        QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(page).center());
        essai_coquille::TournerJusquAOisivete();
    }
    void Quitter(TFicheAffichageInfosEleve* fiche) {
        // the pupil file reopens on the tab it was left on: the identity, as the next test expects
        if (fiche->OngletVisible(kFicheIdentite)) CliquerOnglet(fiche, kFicheIdentite);
        SelectionnerOnglet(kOngletDonnees, 0, true);
        essai_coquille::TournerJusquAOisivete();
    }
};

TEST_F(EmploiDuTempsEcransDemo, LOngletDeLaFicheEleveSelonLUtilisateur) {
    ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
    // two teachers: one whose profile lets him consult the pupil files, one whose does not
    const uint32_t consulte = 2, neConsultePas = 3;
    ASSERT_TRUE(::essai::DonnerProfilProfesseur(consulte, "Fiches consultees", {5}));
    ASSERT_TRUE(::essai::DonnerProfilProfesseur(neConsultePas, "Sans les fiches", {}));
    ASSERT_TRUE(connexion.DonnerGroupeAuxEnseignants());
    struct Cas {
        const char* Qui;
        uint32_t Professeur;
        bool Onglet;
    } cas[] = {{"secretaire", 0, true}, {"professeur", consulte, true}, {"professeur-sans-fiches", neConsultePas, false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Qui);
        if (c.Professeur) {
            ASSERT_TRUE(connexion.ConnecterProfesseur(c.Professeur));
        }
        uint32_t eleve = 0;
        TFicheAffichageInfosEleve* fiche = FicheDuLatin(eleve);
        if (!c.Onglet) {
            // the information page instead of the tabbed file: no timetable to reach
            EXPECT_TRUE(fiche == nullptr || !fiche->OngletVisible(kFicheEmploiDuTemps));
            SelectionnerOnglet(kOngletDonnees, 0, true);
            essai_coquille::TournerJusquAOisivete();
            continue;
        }
        ASSERT_NE(fiche, nullptr);
        ASSERT_NE(eleve, 0u);
        ASSERT_TRUE(fiche->OngletVisible(kFicheEmploiDuTemps));
        CliquerOnglet(fiche, kFicheEmploiDuTemps);
        ASSERT_EQ(fiche->OngletInfosEleve->currentIndex(), kFicheEmploiDuTemps);
        ASSERT_TRUE(EmploiDuTempsEleveAffiche());
        TFicheAffEmploiDuTpsEleve* e = FicheAffEmploiDuTpsEleve();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->PanelFond->parentWidget(), fiche->Panels[kFicheEmploiDuTemps]);
        EXPECT_TRUE(e->PanelFond->isVisible());
        EXPECT_EQ(e->LabelTitreGrille->Caption(),
                  "   " + TraduireCle("EcnAffEmploiDuTempsEleveEmploiDuTempsDe") + " " + NomEleveDemoEmploiDuTemps(eleve));
        test::SauverImage(f, std::string("emploi-du-temps-eleve-demo-") + c.Qui);
        // another tab: the screen leaves
        Quitter(fiche);
        EXPECT_FALSE(EmploiDuTempsEleveAffiche());
    }
}

TEST_F(EmploiDuTempsEcransDemo, LEmploiDuTempsDeLaClasseNeGardeQuUneClasse) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
    ASSERT_NO_FATAL_FAILURE(Page(kPageClasses));
    TFicheListeRessources* liste = FicheListeClasses();
    ASSERT_NE(liste, nullptr);
    QListWidget* l = liste->Liste;
    ASSERT_GE(l->count(), 2);
    // two classes chosen with the mouse, the second with Ctrl
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(0)).center());
    QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::ControlModifier, l->visualItemRect(l->item(1)).center());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(liste->Selection().size(), 2u);
    const uint32_t premiere = liste->Selection().front();
    TFicheAffichageDonneeClasse* donnee = FicheDonneeClasse();
    ASSERT_NE(donnee, nullptr);
    QPushButton* bouton = donnee->findChild<QPushButton*>("BtnAfficherEmploiDuTps");
    ASSERT_NE(bouton, nullptr);
    ASSERT_TRUE(bouton->isVisible());
    QTest::mouseClick(bouton, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(EmploiDuTempsClasseAffiche());
    EXPECT_EQ(liste->Selection(), std::vector<uint32_t>{premiere}) << "the first class stays alone";
    EXPECT_EQ(l->selectionMode(), QAbstractItemView::SingleSelection);
    TFicheAffEmploiDuTpsClasse* e = FicheAffEmploiDuTpsClasse();
    ASSERT_NE(e, nullptr);
    std::string nom;
    if (const auto c = LireEnregistrement<Classe>(premiere)) nom = c->Nom.Texte();
    EXPECT_EQ(e->LabelTitreGrille->Caption(), "   " + TraduireCle("EcnAffEmploiDuTempsClasseEmploiDuTempsDe") + " " + nom);
    EXPECT_TRUE(e->PanelListe->isVisible());
    test::SauverImage(f, "emploi-du-temps-classe-demo-superviseur");
    // the list of the class: the classes list takes several again
    QTest::mouseClick(donnee->findChild<QPushButton*>("BtnAfficherListeClasses"), Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_FALSE(EmploiDuTempsClasseAffiche());
    EXPECT_EQ(l->selectionMode(), QAbstractItemView::ExtendedSelection);
    SelectionnerOnglet(kOngletDonnees, 0, true);
    essai_coquille::TournerJusquAOisivete();
}

} // namespace
} // namespace tvl
