// The notebook's recap page in the running program on the demonstration base: its chooser's three
// buttons switch the recaps, each taking the buttons into its title; the view chosen last comes
// back when the page is left and entered again; a teacher who may not consult the notebooks has no
// workload button; an office user without the recaps' right has no recap page. The print command on
// an entry page with no lesson clicked says so; each recap's printout answers it while its recap is
// shown and opens its form. Pictures: cahier-recap-<view>-<user>.png, fiche-impression-<view>-<user>.png.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QTabBar>
#include <QTimer>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "ProfesseursEssai.h"
#include "admin/MotDePasse.h"
#include "app/FicheMenus.h"
#include "basefile/OuvertureBase.h"
#include "controls/VclListe.h"
#include "controls/VclSaisie.h"
#include "controls/VclDialogue.h"
#include "homework/AffCahierDeTexteRecapitulatif.h"
#include "homework/CahierDeTexte.h"
#include "homework/EcranChargeDeTravail.h"
#include "homework/EcranTravailDonne.h"
#include "homework/FicheRecapitulatifCahierDeTexte.h"
#include "homework/ImpCahierDeTexteRecapChargeTravail.h"
#include "homework/ImpCahierDeTexteRecapTravailParProf.h"
#include "homework/ListeDesMatieresRecap.h"
#include "homework/RecapitulatifCahierDeTexte.h"
#include "homework/SaisieCahier.h"
#include "marks/ConnexionNotes.h"
#include "objectdb/Traduction.h"
#include "people/ListesRessources.h"
#include "platform/windows/CodePages.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"

namespace tvl {
namespace {

constexpr int kProfSaisirCahierRecap = 39;
constexpr uint32_t kProfesseurRecap = 2;

class CahierRecapChoixDemo : public essai_demo::FenetreSurDemo {
public:
    ::essai::GardeCrochet<bool> choixEnseignant_{ChoixEntreeEnseignant}, motDePasseALOuverture_{MotDePasseALOuverture};
    ::essai::ConnexionNotes connexion;

    static TFicheAffCahierDeTexteRecapitulatif* C() { return FicheAffCahierDeTexteRecapitulatif(); }
    static void CliquerPage(int page) {
        TFicheCahierDeTexte* c = FicheCahierDeTexte();
        ASSERT_NE(c, nullptr);
        QTabBar* barre = c->OngletCahierDeTexte->tabBar();
        ASSERT_TRUE(barre->isTabVisible(page));
        QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(page).center());
        essai_coquille::TournerJusquAOisivete();
    }
    static void CliquerVue(int vue) {
        ASSERT_NE(C(), nullptr);
        TVyxSpeedButton* b = C()->Bouton(vue);
        ASSERT_TRUE(b->isVisible()) << vue;
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(12, 12));
        essai_coquille::TournerJusquAOisivete();
    }
    // The title panel of the recap of that view while it is docked, else null.
    static QWidget* TitreVue(int vue) {
        switch (vue) {
        case kVueRecapTravailDonne: return FicheRecapitulatifCahierTexte() ? FicheRecapitulatifCahierTexte()->PanelTitre : nullptr;
        case kVueRecapCahier: return FicheRecapitulatifCahierDeTexte() ? FicheRecapitulatifCahierDeTexte()->PanelTitre : nullptr;
        case kVueRecapChargeDeTravail:
            return FicheChargeDeTravailDesClasses() ? FicheChargeDeTravailDesClasses()->PanelTitre : nullptr;
        default: return nullptr;
        }
    }
    // Only that view docked, its button alone down, the buttons in its title.
    static void VueSeule(int vue) {
        ASSERT_NE(C(), nullptr);
        EXPECT_EQ(VueRecapCahierCourante(), vue);
        for (int v = kVueRecapTravailDonne; v < kNombreVuesRecapCahier; ++v) {
            SCOPED_TRACE(v);
            EXPECT_EQ(TitreVue(v) != nullptr, v == vue);
            EXPECT_EQ(C()->Bouton(v)->Down(), v == vue);
        }
        QWidget* titre = TitreVue(vue);
        ASSERT_NE(titre, nullptr);
        EXPECT_EQ(C()->PanelBoutonsCahierDeTexteRecapitulatif->parentWidget(), titre);
        EXPECT_TRUE(C()->PanelBoutonsCahierDeTexteRecapitulatif->isVisible());
        EXPECT_TRUE(titre->isVisible());
    }
    void Photo(const std::string& vue, const std::string& qui) {
        f->grab().save(essai::DossierArtefacts() + "/cahier-recap-" + QString::fromStdString(vue + "-" + qui) + ".png", "PNG");
    }
    // The print command given while a recap is shown: the printout form of that kind opens, its
    // picture is taken, and it is closed; its window title, or the text said instead of it.
    template <class Fiche> static std::string Imprimer(const std::string& image) {
        std::string titre;
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* fiche = dynamic_cast<Fiche*>(w); fiche && fiche->isVisible()) {
                    titre = fiche->windowTitle().toStdString();
                    fiche->grab().save(essai::DossierArtefacts() + "/" + QString::fromStdString(image) + ".png", "PNG");
                    fiche->Close();
                    return;
                }
        });
        ::essai::GardeCrochet<TProcAfficherMessage> garde{ProcAfficherMessage};
        ProcAfficherMessage = [&](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            titre = "message: " + t;
            return int(vcl::mrOk);
        };
        EXPECT_TRUE(RegistreCoquille().Executer("PrintBtn", 0));
        essai_coquille::TournerJusquAOisivete();
        return titre;
    }
};

// The supervisor: the notebook recap first, then the work given, the workload, the workload again
// (nothing happens), the entry page and back (the workload again), each view docked alone.
TEST_F(CahierRecapChoixDemo, LeSuperviseurPasseDUnRecapitulatifALAutre) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
    ASSERT_TRUE(CliquerOnglet(kOngletCahierDeTexte));
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageCahierRecapitulatif));
    ASSERT_TRUE(RecapitulatifsCahierDeTexteAffiches());
    ASSERT_NO_FATAL_FAILURE(VueSeule(kVueRecapCahier));
    // the three buttons from the left: the notebook recap, the workload, the work given
    EXPECT_EQ(C()->BtnAffRecapCDT->x(), 3);
    EXPECT_EQ(C()->BtnAffRecapTAFClasse->x(), 31);
    EXPECT_EQ(C()->BtnAffRecapTAF->x(), 59);
    EXPECT_EQ(C()->PanelBoutonsCahierDeTexteRecapitulatif->width(), 87);
    Photo("cahier", "superviseur");
    // the notebook recap's printout answers the print command while it is shown, and only then
    EXPECT_TRUE(RegistreCoquille().RepondeurConcerne("PrintBtn"));

    ASSERT_NO_FATAL_FAILURE(CliquerVue(kVueRecapTravailDonne));
    ASSERT_NO_FATAL_FAILURE(VueSeule(kVueRecapTravailDonne));
    Photo("travail-donne", "superviseur");
    EXPECT_TRUE(RegistreCoquille().RepondeurConcerne("PrintBtn"));
    EXPECT_EQ(Imprimer<TFicheImpCdTRecapitulatifTravailParProf>("fiche-impression-travail-donne-superviseur"),
              win::ToQString(TraduireCle("EcnImpCdTRecapTravailProfTitreFenetre")).toStdString());
    ASSERT_NO_FATAL_FAILURE(CliquerVue(kVueRecapChargeDeTravail));
    ASSERT_NO_FATAL_FAILURE(VueSeule(kVueRecapChargeDeTravail));
    Photo("charge", "superviseur");
    EXPECT_TRUE(RegistreCoquille().RepondeurConcerne("PrintBtn"));
    EXPECT_EQ(Imprimer<TFicheImpCdTRecapitulatifChargeTravail>("fiche-impression-charge-superviseur"),
              win::ToQString(TraduireCle("EcnImpCdTRecapChargeTitreFenetre")).toStdString());
    QWidget* titre = TitreVue(kVueRecapChargeDeTravail);
    ASSERT_NO_FATAL_FAILURE(CliquerVue(kVueRecapChargeDeTravail));
    ASSERT_NO_FATAL_FAILURE(VueSeule(kVueRecapChargeDeTravail));
    EXPECT_EQ(TitreVue(kVueRecapChargeDeTravail), titre) << "the view chosen again was docked anew";

    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageCahierSaisie));
    EXPECT_FALSE(RecapitulatifsCahierDeTexteAffiches());
    for (int v = kVueRecapTravailDonne; v < kNombreVuesRecapCahier; ++v) EXPECT_EQ(TitreVue(v), nullptr) << v;
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageCahierRecapitulatif));
    ASSERT_NO_FATAL_FAILURE(VueSeule(kVueRecapChargeDeTravail));
    ASSERT_NO_FATAL_FAILURE(CliquerVue(kVueRecapCahier));
    ASSERT_NO_FATAL_FAILURE(VueSeule(kVueRecapCahier));
}

// The supervisor on the notebook recap clicks one class, then another, in the docked classes list:
// the recap follows each click (its title, its subjects); the list keeps one class alone selected
// while the recap is shown.
TEST_F(CahierRecapChoixDemo, LeRecapitulatifSuitLaClasseCliquee) {
    // a school week of October, every occurrence listed
    ::essai::GardeCrochet<PeriodeRecapCahierDeTexte> periode{PeriodeRecapCDT};
    ::essai::GardeCrochet<OptionsRecapCahierDeTexte> options{OptionsRecapCDT};
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
    PeriodeRecapCDT = {};
    PeriodeRecapCDT.Semaines.Ajouter(7);
    OptionsRecapCDT.UniquementRemplis = false;
    ASSERT_TRUE(CliquerOnglet(kOngletCahierDeTexte));
    // two classes left selected by another screen: the recap keeps the first
    TFicheListeRessources* classes = FicheListeClasses();
    ASSERT_NE(classes, nullptr);
    ASSERT_GE(classes->Liste->count(), 5);
    classes->Selectionner({classes->Lignes[3], classes->Lignes[4]});
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageCahierRecapitulatif));
    ASSERT_NO_FATAL_FAILURE(VueSeule(kVueRecapCahier));
    ASSERT_TRUE(classes->isVisible());
    EXPECT_EQ(classes->Selection(), std::vector<uint32_t>{classes->Lignes[3]});
    EXPECT_EQ(CibleRecapCDT.Numero, classes->Lignes[3]);
    EXPECT_EQ(classes->Liste->selectionMode(), QAbstractItemView::SingleSelection);
    auto cliquer = [&](int ligne, Qt::KeyboardModifiers touches = {}) {
        QListWidgetItem* item = classes->Liste->item(ligne);
        QTest::mouseClick(classes->Liste->viewport(), Qt::LeftButton, touches, classes->Liste->visualItemRect(item).center());
        essai_coquille::TournerJusquAOisivete();
        return item->text().toStdString();
    };
    auto titre = [] { return win::ToQString(FicheRecapitulatifCahierDeTexte()->Titre->Caption()).toStdString(); };
    const std::string pourClasse = win::ToQString(TraduireCle("EcnAffCahierTexteTitrePourClasse")).toStdString() + " ";
    // 5A then 5B, the demonstration classes with courses
    for (int ligne : {3, 4}) {
        SCOPED_TRACE(ligne);
        const std::string nom = cliquer(ligne);
        EXPECT_EQ(titre().rfind("  " + pourClasse + nom, 0), 0u) << titre();
        EXPECT_EQ(CibleRecapCDT.Numero, FicheListeClasses()->Lignes[size_t(ligne)]);
        // the picker lists the clicked class's subjects, and the rows are that class's courses
        TVyxStringList* matieres = f->findChild<TVyxStringList*>("ListeMatiere");
        ASSERT_NE(matieres, nullptr);
        EXPECT_GT(MatieresSelectionneesRecap.Nombre, 0u);
        EXPECT_EQ(size_t(matieres->RowCount()),
                  ListerMatieresRecap(PeriodeRecapCDT.Dates.Debut, PeriodeRecapCDT.Dates.Fin).size());
        EXPECT_GT(NombreLignesRecapCahierDeTexte(), 0u);
        for (uint32_t i = 1; i <= NombreLignesRecapCahierDeTexte(); ++i)
            if (AllerALigneRecapCahierDeTexte(i) && LigneRecapCourante().LigneCours) {
                EXPECT_TRUE(CoursConcerneClasse(LigneRecapCourante().Cours, CibleRecapCDT.Numero));
            }
        Photo("cahier-classe-" + nom, "superviseur");
    }
    // Ctrl+click on another class replaces the one selected
    const std::string nom = cliquer(3, Qt::ControlModifier);
    EXPECT_EQ(classes->Selection().size(), 1u);
    EXPECT_EQ(titre().rfind("  " + pourClasse + nom, 0), 0u) << titre();
    // the list gets its multiple selection back with the entry page
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageCahierSaisieParClasse));
    EXPECT_EQ(classes->Liste->selectionMode(), QAbstractItemView::ExtendedSelection);
}

// A click on the workload button while a text is being entered in place only ends that entry: the
// notebook recap stays, its button alone down.
TEST_F(CahierRecapChoixDemo, UnClicPendantUneSaisieGardeLaVue) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
    ASSERT_TRUE(CliquerOnglet(kOngletCahierDeTexte));
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageCahierRecapitulatif));
    ASSERT_NO_FATAL_FAILURE(VueSeule(kVueRecapCahier));
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    TVyxSpeedButton* charge = C()->Bouton(kVueRecapChargeDeTravail);
    ASSERT_TRUE(charge->isVisible());
    QTimer::singleShot(0, [&] {
        if (!QTest::qWaitFor([] { return ChampSaisieTexte && ChampSaisieTexte->hasFocus(); })) {
            ADD_FAILURE() << "the entry field has not the focus";
            TerminerSaisieEnCours(true);
            return;
        }
        QTest::keyClicks(ChampSaisieTexte.data(), "x");
        QTest::mouseClick(charge, Qt::LeftButton, {}, QPoint(12, 12));
    });
    std::string saisi = "texte";
    TypeToucheDeValidation touche{};
    EXPECT_TRUE(SaisirTexteDansRectangle(f, vcl::TRect{300, 300, 500, 322}, 30, false, true, nullptr, touche, saisi, true))
        << "the click validates the entry";
    essai_coquille::TournerJusquAOisivete();
    ASSERT_NO_FATAL_FAILURE(VueSeule(kVueRecapCahier));
    EXPECT_FALSE(charge->Down());
}

// A group's course to show (left by an entry opened from the recap): the recap docks on the groups,
// that group alone selected in the docked groups list.
TEST_F(CahierRecapChoixDemo, LeCoursDUnGroupeOuvreLesGroupes) {
    ::essai::GardeCrochet<OptionsRecapCahierDeTexte> options{OptionsRecapCDT};
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
    uint32_t cours = 0, groupe = 0;
    ParcourirCours([&] {
        if (CoursCourant().Groupe == 0) return false;
        cours = CoursNumeroCourant();
        groupe = CoursCourant().Groupe;
        return true;
    });
    ASSERT_NE(cours, 0u) << "the demonstration base holds a group's course";
    TFicheListeRessources* groupes = FicheListeGroupes();
    ASSERT_NE(groupes, nullptr);
    ASSERT_GE(groupes->Liste->count(), 2);
    groupes->Selectionner({groupes->Lignes[groupes->Lignes.front() == groupe ? 1 : 0]});
    OptionsRecapCDT.CoursAAfficher = cours;
    ASSERT_TRUE(CliquerOnglet(kOngletCahierDeTexte));
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageCahierRecapitulatif));
    ASSERT_NO_FATAL_FAILURE(VueSeule(kVueRecapCahier));
    EXPECT_EQ(FicheRecapitulatifCahierDeTexte()->CBChoixListeClasseGroupe->currentIndex(), 1);
    EXPECT_TRUE(groupes->isVisible());
    EXPECT_EQ(groupes->Selection(), std::vector<uint32_t>{groupe});
    EXPECT_EQ(CibleRecapCDT.Groupes, true);
    EXPECT_EQ(CibleRecapCDT.Numero, groupe);
    Photo("cahier-groupe", "superviseur");
}

// A teacher who may write his notebook but not consult the others: the recap page, without the
// workload button; the work given closes up beside the notebook recap.
TEST_F(CahierRecapChoixDemo, LeProfesseurSansConsultationNAPasLaChargeDeTravail) {
    ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
    ASSERT_TRUE(::essai::DonnerProfilProfesseur(kProfesseurRecap, "Cahier saisi", {kProfSaisirCahierRecap}));
    ASSERT_TRUE(connexion.DonnerGroupeAuxEnseignants());
    FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(connexion.ConnecterProfesseur(kProfesseurRecap));
    ASSERT_NO_FATAL_FAILURE(OuvrirDeNouveau(kProfesseurRecap, ""));
    ASSERT_EQ(ProfesseurConnecte, kProfesseurRecap);

    ASSERT_TRUE(CliquerOnglet(kOngletCahierDeTexte));
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageCahierRecapitulatif));
    ASSERT_NO_FATAL_FAILURE(VueSeule(kVueRecapCahier));
    EXPECT_FALSE(C()->BtnAffRecapTAFClasse->isVisible());
    EXPECT_EQ(C()->BtnAffRecapTAF->x(), 31);
    EXPECT_EQ(C()->PanelBoutonsCahierDeTexteRecapitulatif->width(), 59);
    EXPECT_EQ(C()->BtnAffRecapTAF->Hint(), TraduireCle("EcnAffCahierDeTexteRecapitulatifTravailDonneNonSPR"));
    Photo("cahier", "professeur-sans-consultation");
    ASSERT_NO_FATAL_FAILURE(CliquerVue(kVueRecapTravailDonne));
    ASSERT_NO_FATAL_FAILURE(VueSeule(kVueRecapTravailDonne));
    Photo("travail-donne", "professeur-sans-consultation");
    // his own work given prints
    EXPECT_EQ(Imprimer<TFicheImpCdTRecapitulatifTravailParProf>("fiche-impression-travail-donne-professeur-sans-consultation"),
              win::ToQString(TraduireCle("EcnImpCdTRecapTravailProfTitreFenetre")).toStdString());
}

// An office user with the notebook but without the recaps' right: the two entry pages only.
TEST_F(CahierRecapChoixDemo, SansLeDroitDesRecapitulatifsPasDePage) {
    ASSERT_TRUE(connexion.ConnecterSans({"BSR", "SANSRECAP"}, {Droit::SBAccesRecapCahierDeTexte}));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
    ASSERT_TRUE(CliquerOnglet(kOngletCahierDeTexte));
    TFicheCahierDeTexte* c = FicheCahierDeTexte();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->OngletCahierDeTexte->isTabVisible(kPageCahierSaisie));
    EXPECT_TRUE(c->OngletCahierDeTexte->isTabVisible(kPageCahierSaisieParClasse));
    EXPECT_FALSE(c->OngletCahierDeTexte->isTabVisible(kPageCahierRecapitulatif));
}

// The print command on the entry page before any lesson is clicked: the entry printout answers,
// and says that no lesson is selected.
TEST_F(CahierRecapChoixDemo, ImprimerSansCoursLeDit) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
    ASSERT_TRUE(CliquerOnglet(kOngletCahierDeTexte));
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageCahierSaisieParClasse));
    ::essai::GardeCrochet<TProcAfficherMessage> garde{ProcAfficherMessage};
    std::vector<std::string> messages;
    ProcAfficherMessage = [&](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
        messages.push_back(t);
        return int(vcl::mrOk);
    };
    ASSERT_NE(FicheSaisieCahier(), nullptr);
    EXPECT_EQ(EtatCahier().CoursAfficheParClasse, 0u);
    EXPECT_TRUE(RegistreCoquille().RepondeurConcerne("PrintBtn"));
    EXPECT_TRUE(RegistreCoquille().Executer("PrintBtn", 0));
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("TvlRepImpressionAucunCoursSelectionne")});
}

} // namespace
} // namespace tvl
