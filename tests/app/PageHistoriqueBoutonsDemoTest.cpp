// The buttons and choosers of the results tab's "Suivi pluriannuel" page in the real program on the
// demonstration base, whose year is archived and an earlier year added: the purge reached by its
// button for an administrator made on the users screen, the edit menu clicked on the menu bar
// reaching its grid; the purge's handler opening nothing for an office user; the former-pupil kind
// chosen in the follow-up's combo with the keyboard, a former pupil clicked and brought back.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QRect>
#include <initializer_list>
#include <QTest>
#include <set>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "HistoriqueDemoEssai.h"
#include "Boucle.h"
#include "ComptesALEcran.h"
#include "MenusEssai.h"
#include "OngletResultatsEssai.h"
#include "../controls/Ecran.h"
#include "app/FicheMenus.h"
#include "basefile/OuvertureBase.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDialogue.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "results/history/EcnAffHistorique.h"
#include "results/history/EcnAffNoteHistorique.h"
#include "results/history/EcnAffPurgeHistorique.h"
#include "results/history/EcnListeAnciensEleves.h"
#include "results/history/SousVuesHistorique.h"
#include "results/history/TypeSuiviHistorique.h"
#include "tables/NumerosTables.h"
#include "tables/ResultatsPourDonnees.h"
#include "tables/UniteTable.h"
#include "tables/notes/TvlHistorique.h"
#include "tables/personnes/TvlEleves.h"

namespace tvl::essai_demo {
namespace {

constexpr ::essai::CompteEssai kAdministrateurBoutons{"AP", "PAGE"};
constexpr ::essai::CompteEssai kBureauBoutons{"BP", "BUREAU"};

class PageHistoriqueBoutonsDemo : public OngletResultatsSurDemo {
public:
    // the follow-up's kind chosen in its combo stays for the next opening
    ::essai::GardeCrochet<uint8_t> typeSuivi_{TypeSuiviHistorique};

    static void ArchiverEtAjouterAnneePrecedente() { essai_historique::ArchiverDemoEtAnneePrecedente(); }
    void AllerSurLaPage() {
        if (OngletCourant != kOngletResultats) {
            ASSERT_TRUE(CliquerOnglet(kOngletResultats));
        }
        ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageResultatsSuiviPluriannuel));
        ASSERT_EQ(PageResultatsCourante, kPageResultatsSuiviPluriannuel + 1);
        ASSERT_NE(FicheAffichageHistorique, nullptr);
    }
    static void Cliquer(TVyxSpeedButton* b) {
        ASSERT_TRUE(b->isVisible());
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(12, 12));
        essai_coquille::TournerJusquAOisivete();
    }
};

// The purge reached by its button on the page, for the administrator: the edit menu's select-all and
// delete, clicked on the menu bar, reach its grid and not the lists of the pages seen before; the base
// saved and reopened keeps no history.
TEST_F(PageHistoriqueBoutonsDemo, AdministrateurPurgeParLeBoutonEtLeMenuEdition) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur(kAdministrateurBoutons, "Administrateur de la page"));
    ASSERT_NO_FATAL_FAILURE(ArchiverEtAjouterAnneePrecedente());
    std::vector<std::string> questions;
    ProcAfficherMessage = [&questions](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
        questions.push_back(texte);
        return int((boutons & mbOui) ? vcl::mrYes : vcl::mrOk);
    };
    // the teachers' page first, whose list answers the edit menu while it is shown
    ASSERT_TRUE(CliquerOnglet(kOngletResultats));
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageResultatsProfesseurs));
    ASSERT_NO_FATAL_FAILURE(AllerSurLaPage());
    TFicheAffichageHistorique* c = FicheAffichageHistorique;
    ASSERT_NO_FATAL_FAILURE(Cliquer(c->BtnAffPurgeHistorique));
    EXPECT_EQ(SousVueHistoriqueCourante(), kSousVueHistoriquePurge);
    EXPECT_TRUE(c->BtnAffPurgeHistorique->Down());
    EXPECT_FALSE(c->BtnAffGrapheHistorique->Down());
    EXPECT_FALSE(AffichageNoteHistoriqueOuvert()) << "the follow-up closed";
    TFicheAffPurgeHistorique* p = FicheAffPurgeHistorique;
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->PanelAffPurgeHistorique->isVisible());
    EXPECT_TRUE(c->PanelAffichageHistorique->isAncestorOf(p->PanelAffPurgeHistorique)) << "docked in the container's display panel";
    EXPECT_EQ(p->Donnees.Annees, HistoriquesAnnees());
    ASSERT_FALSE(p->Donnees.Classes.empty());
    EXPECT_TRUE(p->BtnPurger->isVisible());
    EXPECT_FALSE(p->BtnPurger->isEnabled());

    ASSERT_TRUE(::essai_demo::CliquerCommandeMenu("MenuEdition", "CmdToutSelectionner"));
    bool quatrieme = false;
    for (size_t i = 0; i < p->Donnees.Classes.size(); ++i) {
        EXPECT_EQ(p->Selection[i], p->Donnees.Classes[i].Annees) << p->Donnees.Classes[i].Nom;
        quatrieme = quatrieme || p->Donnees.Classes[i].Quatrieme;
    }
    EXPECT_TRUE(p->BtnPurger->isEnabled());
    for (int v : {kVueRessourceEleves, kVueRessourceProfesseurs, kVueRessourceClasses})
        EXPECT_EQ(SelectionRessources.Vues[size_t(v)].Nombre(), 0u) << "resource list " << v;
    test::SauverImage(f, "suivi-pluriannuel-purge-administrateur");

    ASSERT_TRUE(::essai_demo::CliquerCommandeMenu("MenuEdition", "CmdSupprimerSelection"));
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions.back(), TraduireCle(quatrieme ? "EcnAffPurgeHistoriqueConfirmerSuppressionAvecBrevet"
                                                      : "EcnAffPurgeHistoriqueConfirmerSuppressionCellule"));
    EXPECT_TRUE(HistoriquesAnnees().empty());
    p = FicheAffPurgeHistorique;
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->PanelListePurgeHistorique->isVisible());
    EXPECT_EQ(p->PanelAffPurgeHistorique->Caption(), TraduireCle("EcnAffPurgeHistoriquePasDeHistorique"));

    FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(FermerBaseApresConfirmation());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(OuvrirBase(Base(), false)) << essai_coquille::MessagesVus(messages);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_TRUE(HistoriquesAnnees().empty()) << "as saved";
}

// The former-pupil kind chosen in the follow-up's combo with the keyboard: its list docked in the
// page, a former pupil clicked followed, and the re-integration button bringing him back.
TEST_F(PageHistoriqueBoutonsDemo, AnciensElevesChoisisDansLeSuivi) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur(kAdministrateurBoutons, "Administrateur de la page"));
    ASSERT_NO_FATAL_FAILURE(ArchiverEtAjouterAnneePrecedente());
    // two pupils of the archived year made former pupils, as the new year's cleaning leaves them
    std::set<uint32_t> anciens;
    ParcourirNumeros(UniteHistoriques().Table(), [&] {
        if (HistoriqueCourant().EstGroupe && HistoriqueCourant().Eleve != 0) anciens.insert(HistoriqueCourant().Eleve);
        return anciens.size() == 2;
    });
    ASSERT_EQ(anciens.size(), 2u);
    for (uint32_t e : anciens) ASSERT_TRUE(SurEnregistrement(UniteEleves(), e, [] { return ModifierHistoriqueEleve(true); }));
    ASSERT_NO_FATAL_FAILURE(AllerSurLaPage());
    EXPECT_EQ(SousVueHistoriqueCourante(), kSousVueHistoriqueSuivi);
    TFicheAffichageNoteHistorique* s = FicheAffichageNoteHistorique;
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->ComboTypeSuivi->count(), 5);
    s->ComboTypeSuivi->setFocus();
    for (int i = 0; i < 5 && s->ComboTypeSuivi->currentIndex() != kSuiviAncienEleve; ++i) {
        QTest::keyClick(s->ComboTypeSuivi, Qt::Key_Down);
        essai_coquille::TournerJusquAOisivete();
    }
    ASSERT_EQ(TypeSuiviHistorique, kSuiviAncienEleve);
    TFicheListeAnciensEleves* l = FicheListeAnciensEleves;
    ASSERT_NE(l, nullptr);
    ASSERT_TRUE(l->PanelFenetreAnciensEleves->isVisible());
    ASSERT_EQ(l->Lignes.size(), 2u);
    EXPECT_FALSE(l->BoutonReintegration->isEnabled());
    ASSERT_NE(DispositionFenetrePrincipale, nullptr);
    EXPECT_EQ(l->ListeAnciensEleves->DefaultRowHeight(), HauteurLigneListe(DispositionFenetrePrincipale->ClasseHauteur)) << "the window's size class";
    for (TVyxPanel* t : {l->PanelTitreAnciensEleves, l->TitreSelectionListeAnciensEleves, l->TitreListeAnciensEleves})
        EXPECT_EQ(uint32_t(t->Color()), CouleurOngletCourant()) << t->objectName().toStdString() << ": the title band in the view's colour";

    vcl::TRect r;
    l->ListeAnciensEleves->RectangleCellule(0, l->ListeAnciensEleves->FixedRows(), r);
    QTest::mouseClick(l->ListeAnciensEleves->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    essai_coquille::TournerJusquAOisivete();
    const uint32_t suivi = l->Lignes[0].Eleve;
    ASSERT_EQ(AnciensElevesSelectionnes(), (std::set<uint32_t>{suivi}));
    s = FicheAffichageNoteHistorique;
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(ContexteEcranSuiviPluriannuel.Sujet, suivi);
    EXPECT_NE(s->LabelTitre->Caption().find(l->Lignes[0].Nom), std::string::npos) << s->LabelTitre->Caption();
    EXPECT_FALSE(s->Lignes.empty()) << "his archived year shown";
    EXPECT_TRUE(l->BoutonReintegration->isEnabled());
    // the chooser at the left, the follow-up and its kind combo beside it, not under it
    const QRect choix(l->PanelFenetreAnciensEleves->mapToGlobal(QPoint(0, 0)), l->PanelFenetreAnciensEleves->size());
    const QRect titre(l->PanelTitreAnciensEleves->mapToGlobal(QPoint(0, 0)), l->PanelTitreAnciensEleves->size());
    for (QWidget* w : std::initializer_list<QWidget*>{s->ComboTypeSuivi, s->LabelTitre, s->PanelNotes}) {
        const QRect r(w->mapToGlobal(QPoint(0, 0)), w->size());
        EXPECT_FALSE(r.intersects(choix) || r.intersects(titre)) << w->objectName().toStdString();
    }
    test::SauverImage(f, "suivi-pluriannuel-anciens-eleves-administrateur");

    QTest::mouseClick(l->BoutonReintegration, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(l->Lignes.size(), 1u);
    EXPECT_NE(l->Lignes[0].Eleve, suivi);
    EXPECT_TRUE(AnciensElevesSelectionnes().empty());
    EXPECT_EQ(LireEnregistrement<Eleve>(suivi)->Historique, 0);
}

// An office user of a modification group made on the users screen: the purge's click handler reached
// all the same (the hidden button takes no mouse) opens nothing, and the edit menu's delete has
// nothing to reach.
TEST_F(PageHistoriqueBoutonsDemo, BureauLaPurgeNOuvreRien) {
    const std::string profils = dossier.filePath("Tvl2007.Profils").toStdString();
    ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(profils, {{kBureauBoutons, "Bureau de la page", "Bureau", {}, {Droit::SBAccesSuiviPluriannuel}}}));
    connexion_.emplace(::essai::ConnexionDonnees::FichierExistant{profils});
    ASSERT_TRUE(connexion_->Connecter(kBureauBoutons, [] { return ConnecterEtChoisirModeAcces({}); }));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
    ASSERT_FALSE(AdministrationEcrans.EstAdministrateurEnModification());
    ASSERT_NO_FATAL_FAILURE(ArchiverEtAjouterAnneePrecedente());
    ASSERT_NO_FATAL_FAILURE(AllerSurLaPage());
    TFicheAffichageHistorique* c = FicheAffichageHistorique;
    ASSERT_FALSE(c->BtnAffPurgeHistorique->isVisible());
    // the purge's click handler reached all the same (the hidden button takes no mouse) opens nothing
    c->BtnAffHistoriqueClick(c->BtnAffPurgeHistorique);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(SousVueHistoriqueCourante(), kSousVueHistoriqueSuivi);
    EXPECT_TRUE(FicheAffPurgeHistorique == nullptr || !FicheAffPurgeHistorique->PanelAffPurgeHistorique->isVisible());
    EXPECT_FALSE(RegistreCoquille().RepondeurConcerne("CmdSupprimerSelection"));
    EXPECT_FALSE(::essai_demo::CliquerCommandeMenu("MenuEdition", "CmdSupprimerSelection"));
    EXPECT_TRUE(c->BtnAffGrapheHistorique->Down());
    EXPECT_FALSE(c->BtnAffPurgeHistorique->Down());
}

} // namespace
} // namespace tvl::essai_demo
