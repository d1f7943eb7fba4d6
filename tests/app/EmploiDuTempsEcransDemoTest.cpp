// The pupil's and the class's timetables reached in the running program on the demonstration base:
// the pupil file's "Emploi du temps" tab for the supervisor and for a teacher allowed to consult the
// pupil files, through the groups page as a teacher reaches them (a teacher who may not has the
// information page and no timetable), and the class data's timetable, which keeps one class
// selected while it is shown and whose chosen course narrows the class's pupil list to the course's
// group, kept when the display is left and found again, dropped when another week is picked.
#include <gtest/gtest.h>

#include <QListWidget>
#include <algorithm>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <string>
#include <vector>

#include "tables/structure/CalendrierPeriodes.h"
#include "controls/OngletsVeto.h"
#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "ProfesseursEssai.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/VclListeTriee.h"
#include "marks/ConnexionNotes.h"
#include "lessons/TvlGrille.h"
#include "lessons/EcnBlocs.h"
#include "lessons/JourneeCours.h"
#include "people/AffichageEleve.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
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
        if (fiche && fiche->OngletVisible(kFicheIdentite)) CliquerOnglet(fiche, kFicheIdentite);
        // the group's list again, which takes the pupils' files or the information page away (a
        // teacher may not leave for the subjects' page)
        if (FicheDonneeGroupe()) {
            QTest::mouseClick(FicheDonneeGroupe()->Boutons[kVueListeGroupe], Qt::LeftButton);
            essai_coquille::TournerJusquAOisivete();
        }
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
            Quitter(fiche);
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
    const auto ligne = [&](const std::string& nom) {
        for (size_t i = 0; i < liste->Lignes.size(); ++i)
            if (const auto c = LireEnregistrement<Classe>(liste->Lignes[i]); c && c->Nom.Texte() == nom) return int(i);
        return -1;
    };
    const int ligne5A = ligne("5A"), ligne6A = ligne("6A");
    ASSERT_GE(ligne5A, 0);
    ASSERT_GE(ligne6A, 0);
    // two classes chosen with the mouse, the second with Ctrl
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(ligne5A)).center());
    QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::ControlModifier, l->visualItemRect(l->item(ligne6A)).center());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(liste->Selection().size(), 2u);
    const uint32_t premiere = liste->Selection().front();
    TFicheAffichageDonneeClasse* donnee = FicheDonneeClasse();
    ASSERT_NE(donnee, nullptr);
    const auto afficher = [&](const char* bouton) {
        QPushButton* b = donnee->findChild<QPushButton*>(bouton);
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->isVisible());
        QTest::mouseClick(b, Qt::LeftButton);
        essai_coquille::TournerJusquAOisivete();
    };
    ASSERT_NO_FATAL_FAILURE(afficher("BtnAfficherEmploiDuTps"));
    ASSERT_TRUE(EmploiDuTempsClasseAffiche());
    EXPECT_EQ(liste->Selection(), std::vector<uint32_t>{premiere}) << "the first class stays alone";
    EXPECT_EQ(l->selectionMode(), QAbstractItemView::SingleSelection);
    TFicheAffEmploiDuTpsClasse* e = FicheAffEmploiDuTpsClasse();
    ASSERT_NE(e, nullptr);
    std::string nom;
    if (const auto c = LireEnregistrement<Classe>(premiere)) nom = c->Nom.Texte();
    EXPECT_EQ(e->LabelTitreGrille->Caption(), "   " + TraduireCle("EcnAffEmploiDuTempsClasseEmploiDuTempsDe") + " " + nom);
    EXPECT_TRUE(e->PanelListe->isVisible());

    // 5A alone, week 3 clicked in the chooser
    if (premiere != liste->Lignes[size_t(ligne5A)]) {
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(ligne5A)).center());
        essai_coquille::TournerJusquAOisivete();
    }
    const uint32_t classe5A = liste->Lignes[size_t(ligne5A)];
    ASSERT_EQ(SelectionRessources[kVueRessourceClasses].OrdreSelection(), std::vector<uint32_t>{classe5A});
    e = FicheAffEmploiDuTpsClasse();
    ASSERT_NE(e, nullptr);
    const auto semaine = [&](int n) {
        TCustomPanelDomaine* p = e->ObjetDomaine->LireDomaine(1)->PanelSemaines();
        QTest::mouseClick(p, Qt::LeftButton, {}, p->RectCellule(n).ToQRect().center());
        essai_coquille::TournerJusquAOisivete();
    };
    semaine(3);
    ASSERT_EQ(SemaineEmploiDuTempsClasse.Contient(3), true);
    // the Latin group's Thursday course, clicked on its block: the list shows the group's pupils,
    // 5B's among them
    TGrilleZoom* g = e->GrilleVyxClasse.get();
    ASSERT_NE(g, nullptr);
    TBloc* latin = nullptr;
    uint32_t coursLatin = 0;
    for (int32_t i = 0; i < g->NombreJournees() && !latin; ++i)
        for (const auto& b : g->Journee(i)->Blocs())
            for (uint32_t c : b->ListeCours())
                if (const auto r = LireEnregistrement<Cours>(c); r && r->Groupe != 0 && b->NombreCours() == 1) {
                    latin = b.get();
                    coursLatin = c;
                }
    ASSERT_NE(latin, nullptr) << "a group's course in 5A's week";
    ASSERT_NE(latin->Forme(), nullptr);
    const size_t avant = FicheAffichageEleve()->Lignes.size();
    QTest::mouseClick(latin->Forme(), Qt::LeftButton, {}, latin->Forme()->rect().center());
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(EtatGrilles().CoursChoisi, coursLatin);
    EXPECT_EQ(CoursRetenuClasse, coursLatin);
    const std::vector<LigneListeEleves>& lignes = FicheAffichageEleve()->Lignes;
    EXPECT_NE(lignes.size(), avant);
    const CalendrierBase annee = LireCalendrier();
    bool autreClasse = false;
    for (const LigneListeEleves& r : lignes) {
        const std::vector<uint32_t> classes = ClassesDeLEleveEntreDates(r.Eleve, annee.PremierJour, annee.DernierJour);
        autreClasse = autreClasse || std::find(classes.begin(), classes.end(), classe5A) == classes.end();
    }
    EXPECT_TRUE(autreClasse) << "the group gathers pupils of another class";
    test::SauverImage(f, "emploi-du-temps-classe-demo-cours-choisi-superviseur");
    // the list display and back: the course is still chosen; another week drops it
    ASSERT_NO_FATAL_FAILURE(afficher("BtnAfficherListeClasses"));
    EXPECT_FALSE(EmploiDuTempsClasseAffiche());
    EXPECT_EQ(l->selectionMode(), QAbstractItemView::ExtendedSelection);
    ASSERT_NO_FATAL_FAILURE(afficher("BtnAfficherEmploiDuTps"));
    e = FicheAffEmploiDuTpsClasse();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(EtatGrilles().CoursChoisi, coursLatin);
    EXPECT_EQ(FicheAffichageEleve()->Lignes.size(), lignes.size());
    semaine(5);
    EXPECT_EQ(EtatGrilles().CoursChoisi, 0u);
    EXPECT_EQ(CoursRetenuClasse, 0u);
    EXPECT_EQ(FicheAffichageEleve()->Lignes.size(), avant);
    SelectionnerOnglet(kOngletDonnees, 0, true);
    essai_coquille::TournerJusquAOisivete();
}

} // namespace
} // namespace tvl
