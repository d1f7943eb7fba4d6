#pragma once
// The real main window on a copy of the demonstration base, for the screens' tests: the user logged
// in through the login window, whose rights the pictures show (the supervisor, or an office user
// whose group has the rights the test names and no other), the window's size, the messages kept and
// answered No or OK.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "Boucle.h"
#include "GardeCrochet.h"
#include "MessagesVus.h"
#include "UtilisateursEssai.h"
#include "admin/AccesDroits.h"
#include "admin/DroitsFonctionnels.h"
#include "admin/MotDePasse.h"
#include "app/ApplicationTavelin.h"
#include "app/FenetrePrincipale.h"
#include "app/FicheMenus.h"
#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/BoutonsGeneraux.h"
#include "controls/Ecran.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "dialogs/AffichagePeriode.h"
#include "dialogs/PanelEleves.h"
#include "marks/bulletins/EcnAffSaisieBulletin.h"
#include "marks/releves/EcnAffSaisieReleve.h"
#include "people/DonneeClasse.h"
#include "people/DonneeGroupe.h"
#include "people/DonneeProfesseur.h"
#include "people/FicheDonnees.h"
#include "people/pupils/EcnAffInfosEleve.h"
#include "people/pupils/EcnEleve.h"
#include "schoollife/recap/HoteRecapitulatifs.h"
#include "platform/vcl/Forms.h"
#include "platform/windows/CodePages.h"
#include "recordstore/Stockage.h"
#include "tables/UniteTable.h"
#include "tables/structure/TvlClasses.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/personnes/TvlProfesseur.h"

namespace tvl::essai_demo {

// The class of that name on the open base, 0 when there is none.
inline uint32_t ClasseDeNom(const std::string& nom) {
    uint32_t numero = 0;
    ParcourirNumeros(UniteClasses().Table(), [&] {
        if (ClasseCourante().Nom.Texte() == nom) numero = StockageNumeroRecordCourant(UniteClasses().Table());
        return numero != 0;
    });
    return numero;
}

// A period chosen as the period chooser chooses it, for a screen that shows none (the results tab):
// the calculation mode and the period, the period remembered for its scheme, the choosers' switch
// ended; the year (mode 1) is the chooser's whole-year item.
inline void ChoisirPeriodeCommeLeChoix(uint8_t mode, uint32_t periode) {
    ChoisirPeriodeCalcul(mode, periode);
    EtatAffichagePeriodes& e = AffichagePeriodes;
    e.Bascule = false;
    if (periode >= kPeriodeT1 && periode <= kPeriodeT3) e.Position(1) = int32_t(periode + 1);
    else if (periode == kPeriodeS1 || periode == kPeriodeS2) e.Position(2) = int32_t(periode - 2);
    if (mode == 1) e.GenreSelection = 1;
    RecalculerSelection(e);
}

// The first pupil of the docked pupil-selection panel clicked at his row's middle.
inline void CliquerPremierEleveSelection() {
    ASSERT_NE(FicheListeElevesSelection, nullptr);
    TVyxSortedStringList* eleves = FicheListeElevesSelection->ListeElevesSelection;
    ASSERT_GT(eleves->Liste->RowCount(), eleves->Liste->FixedRows());
    vcl::TRect r;
    eleves->RectangleCellule(0, eleves->Liste->FixedRows(), r);
    QTest::mouseClick(eleves->Liste->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    essai_coquille::TournerJusquAOisivete();
}

// The period chooser's list opened with the mouse, then the item of that text clicked.
inline void ChoisirPeriodeALaSouris(const std::string& texte) {
    TListeCalendrier* cb = FicheAffichagePeriode->CBPeriode;
    int item = -1;
    for (int i = 0; i < cb->count(); ++i)
        if (cb->Item(i) == texte) item = i;
    ASSERT_GE(item, 0) << texte;
    QTest::mouseClick(cb, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    QAbstractItemView* vue = cb->view();
    ASSERT_TRUE(vue->isVisible()) << "the list drops down";
    // the drop-down takes no release so soon after it opened (press, drag, release)
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    const QPoint centre = vue->visualRect(vue->model()->index(item, 0)).center();
    QTest::mouseMove(vue->viewport(), centre);
    QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, centre);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(cb->ItemIndex(), item);
}

// The last view of each group of the recaps host, which the program keeps for the session.
struct GardeVuesHoteRecapitulatifs {
    std::array<uint8_t, 3> vues{};
    GardeVuesHoteRecapitulatifs() {
        for (uint8_t g = 0; g < vues.size(); ++g) vues[g] = DerniereVueGroupeStatAbsenceRetard(g);
    }
    ~GardeVuesHoteRecapitulatifs() {
        for (uint8_t g = 0; g < vues.size(); ++g) DefinirDerniereVueGroupeStatAbsenceRetard(g, vues[g]);
    }
    GardeVuesHoteRecapitulatifs(const GardeVuesHoteRecapitulatifs&) = delete;
    GardeVuesHoteRecapitulatifs& operator=(const GardeVuesHoteRecapitulatifs&) = delete;
};

class FenetreSurDemo : public ::testing::Test {
public:
    QTemporaryDir dossier;
    // a test's hook pointing into its frame (a file name it chose) goes with it, not to the next test
    ::essai::GardeCrochet<CoquillePourDonnees> coquilleProgramme_{CoquilleDonnees};
    ::essai::GardeCrochet<TRegistreCoquille> registre_{RegistreCoquille()};
    ::essai::GardeCrochet<AdministrationPourEcrans> droits_{AdministrationEcrans};
    // a consultation mode's features, copied in by its password, last for the whole run of a
    // program: the next test, a new run, starts with the program's own that hide nothing
    ::essai::GardeCrochet<TFonctionnalitesModeConsultation> fonctionnalites_{FonctionnalitesConsultationCourantes};
    ::essai::GardeCrochet<TProcAfficherMessage> messages_{ProcAfficherMessage};
    // the report-cards tab reopens on the view left last: the next test finds the program's own
    ::essai::GardeCrochet<int> vueBulletinMemorisee_{VueBulletinMemorisee};
    ::essai::GardeCrochet<int> vueBulletinCourante_{VueBulletinCourante};
    // so does the transcripts' page, moved off the pupil's for a user who may not consult them
    ::essai::GardeCrochet<int> pageReleveMemorisee_{PageReleveMemorisee};
    ::essai::GardeCrochet<int> pageReleveCourante_{PageReleveCourante};
    // and the pupils' list keeps the sort columns a test chose with its cursors
    ::essai::GardeCrochet<std::array<std::string, 2>> triEleves_{ColonnesTriEleves};
    // and the classes page reopens on the view left last, even on another base
    ::essai::GardeCrochet<int> affichageClasse_{DernierAffichageDonneeClasse};
    // and the pupil file on the tab left last, whose page may stand in for the period the group
    // display shows (the absences tab's)
    ::essai::GardeCrochet<int> ongletFicheEleve_{OngletFichesEleveCourant};
    // and the recaps and statistics pages on the view chosen last in each of their groups
    GardeVuesHoteRecapitulatifs vuesRecapitulatifs_;
    // the periods shown and the averages' mode, which the tests and the screens change
    GardeContexteCalcul contexte_;
    // the user logged in by OuvrirSuperviseur or OuvrirAvecDroits, from a profiles file of the test's
    std::optional<::essai::ConnexionEssai> connexion_;
    std::vector<std::string> messages;
    TEcranPrincipal* f = nullptr;

    // The supervisor logged in, an administrator with every right; then the window.
    void OuvrirSuperviseur(int largeur, int hauteur) {
        connexion_.emplace();
        ASSERT_TRUE(connexion_->Connecter(::essai::kSuperviseur));
        ASSERT_NO_FATAL_FAILURE(Ouvrir(largeur, hauteur));
    }
    // An office user logged in, alone in a modification group where those rights are ticked and no
    // other, the program started with that command line (its access mode among it); then the window.
    void OuvrirAvecDroits(std::vector<Droit> droits, int largeur, int hauteur, const std::vector<std::string>& ligne = {}) {
        static constexpr ::essai::CompteEssai kBureau{"BUR", "BUREAU"};
        connexion_.emplace(std::vector<::essai::GroupeEssai>{{kBureau, "Bureau", ngModification, ::essai::SeulsDroits(droits)}});
        ASSERT_TRUE(connexion_->Connecter(kBureau, [&ligne] { return ConnecterEtChoisirModeAcces(ligne); }));
        ASSERT_NO_FATAL_FAILURE(Ouvrir(largeur, hauteur));
    }
    // The base's files copied into the test's folder.
    void CopierBase() {
        const QFileInfo demo(TVL_BASE_DEMO);
        ASSERT_TRUE(demo.exists()) << TVL_BASE_DEMO;
        int copies = 0;
        std::string manques;
        for (const QFileInfo& fi : demo.dir().entryInfoList({demo.completeBaseName() + ".*"}, QDir::Files)) {
            const QString cible = dossier.filePath(fi.fileName());
            if (QFile::copy(fi.absoluteFilePath(), cible) && QFileInfo(cible).size() == fi.size()) ++copies;
            else manques += fi.fileName().toStdString() + " ";
        }
        ASSERT_GT(copies, 1);
        ASSERT_EQ(manques, "") << "files of the base not copied whole";
    }
    // The window at its size on the base's copy, for the user logged in, opened as File > Open does.
    void Ouvrir(int largeur, int hauteur) {
        ASSERT_NO_FATAL_FAILURE(CopierBase());
        const QFileInfo demo(TVL_BASE_DEMO);
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            messages.push_back(texte);
            return int((boutons & mbOK) ? vcl::mrOk : vcl::mrNo);
        };
        CreerFenetrePrincipale();
        f = EcranPrincipal();
        f->SetBounds(0, 0, largeur, hauteur);
        f->show();
        essai_coquille::TournerJusquAOisivete();
        ASSERT_TRUE(OuvrirBase(dossier.filePath(demo.fileName()).toStdString(), false)) << essai_coquille::MessagesVus(messages);
        ASSERT_TRUE(BaseChargee()) << essai_coquille::MessagesVus(messages);
        essai_coquille::TournerJusquAOisivete();
    }

    void TearDown() override {
        // whatever the test left, the base goes without a question: a test stopped half-way must not
        // leave it open for its answers to keep, nor open for the tests after it
        if (BaseChargee()) FermerBase();
        EnregistrementObligatoire = false;
        if (f) LibererFenetrePrincipale();
        LibererFichesOuvertes();
        // the groups page reopens on the view left last, even on another base: the next test finds the list
        ViderVueDonneeGroupe();
    }
    // Ctrl+P on the main window, as the user presses it, and the loop run until idle. EtatCtrlP
    // says what the press met, for a test whose printout did not come.
    std::string EtatCtrlP;
    void CtrlP() {
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f));
        auto nom = [](const QObject* o) {
            return o ? std::string(o->metaObject()->className()) + " \"" + o->objectName().toStdString() + "\"" : std::string("none");
        };
        QAction* action = FicheMenus()->Action("PrintBtn");
        EtatCtrlP = "before Ctrl+P: active window " + nom(QApplication::activeWindow()) + ", focus " +
                    nom(QApplication::focusWidget()) + ", modal " + nom(QApplication::activeModalWidget()) +
                    ", popup " + nom(QApplication::activePopupWidget()) + ", command " +
                    (!action ? "missing" : action->isEnabled() ? "enabled" : "disabled") + ", a click waiting " +
                    (ClicEnAttente ? "yes" : "no");
        int declenchee = 0;
        std::optional<QMetaObject::Connection> suivi;
        if (action) suivi = QObject::connect(action, &QAction::triggered, [&declenchee] { ++declenchee; });
        QTest::keyClick(f, Qt::Key_P, Qt::ControlModifier);
        EtatCtrlP += "; the command ran " + std::to_string(declenchee) + " time(s)";
        essai_coquille::TournerJusquAOisivete();
        if (suivi) QObject::disconnect(*suivi);
        EtatCtrlP += "; after idle: active window " + nom(QApplication::activeWindow()) + ", messages " +
                     essai_coquille::MessagesVus(messages);
    }
    // The main tab's button clicked as the user clicks it; false when the user's rights hide it.
    bool CliquerOnglet(int onglet) {
        f->MettreAJourBoutonsOnglets();
        if (!f->BoutonsGeneraux->Bouton(onglet).Visible()) return false;
        f->BoutonsGeneraux->repaint();
        const vcl::TRect zone = f->BoutonsGeneraux->RectBouton(onglet);
        const QPoint centre((zone.Left + zone.Right) / 2, (zone.Top + zone.Bottom) / 2);
        // the button under the mouse is the one a move last showed: the mouse comes from elsewhere
        QTest::mouseMove(f->BoutonsGeneraux, QPoint(1, 1));
        QTest::mouseMove(f->BoutonsGeneraux, centre);
        QTest::mouseClick(f->BoutonsGeneraux, Qt::LeftButton, {}, centre);
        essai_coquille::TournerJusquAOisivete();
        return OngletCourant == onglet;
    }
    // The data tab, then that page by its tab, as the user clicks them; false where the user's
    // rights stop.
    bool AtteindrePageDonnees(int page) {
        if (OngletCourant != kOngletDonnees && !CliquerOnglet(kOngletDonnees)) return false;
        TFicheDonnees* d = FicheDonnees();
        if (!d || !d->PageVisible(page)) return false;
        if (PageDonneesCourante() != page) {
            QTabBar* barre = d->OngletDonnees->tabBar();
            QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(page).center());
            essai_coquille::TournerJusquAOisivete();
        }
        return PageDonneesCourante() == page;
    }
    bool AtteindrePageProfesseurs() { return AtteindrePageDonnees(kPageProfesseurs) && FicheDonneeProfesseur(); }
    // The teachers' page's button of one of its pages clicked; false when hidden or disabled.
    bool CliquerBoutonPageProfesseurs(int page) {
        QAbstractButton* b = FicheDonneeProfesseur() ? FicheDonneeProfesseur()->Boutons[page] : nullptr;
        if (!b || !b->isVisible() || !b->isEnabled()) return false;
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() / 2, b->height() / 2));
        essai_coquille::TournerJusquAOisivete();
        return true;
    }
    void Page(int page) {
        SelectionnerOnglet(kOngletDonnees, page, true);
        essai_coquille::TournerJusquAOisivete();
        ASSERT_EQ(PageDonneesCourante(), page);
    }
    std::string Base() const { return dossier.filePath(QFileInfo(TVL_BASE_DEMO).fileName()).toStdString(); }
    // The base closed, then opened again as File > Open does, the windows the opening shows
    // answered: a consultation mode's password; the teacher's name (of that record) and password.
    // The teachers' group given the rights of its profiles and the base saved; then the base opened
    // again by the teacher through the teacher's entry (after the office's secretary logged in again
    // when `secretaire`).
    template <class Connexion>
    void RouvrirEnEnseignant(Connexion& connexion, uint32_t professeur, bool secretaire) {
        ASSERT_TRUE(connexion.DonnerGroupeAuxEnseignants());
        FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
        if (secretaire) {
            ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
        }
        ASSERT_TRUE(connexion.ConnecterProfesseur(professeur));
        ASSERT_NO_FATAL_FAILURE(OuvrirDeNouveau(professeur, ""));
        ASSERT_EQ(ProfesseurConnecte, professeur);
    }
    void OuvrirDeNouveau(uint32_t professeur, const char* motDePasseMode) {
        std::string nom;
        {
            TPositionSauvee position(UniteProfesseurs().Table());
            if (StockageAllerAuRecord(UniteProfesseurs().Table(), professeur)) nom = ProfesseurCourant().Nom.Texte();
        }
        ASSERT_TRUE(FermerBaseApresConfirmation());
        essai_coquille::TournerJusquAOisivete();
        int fenetres = 0;
        test::Repondeur<TFicheMotDePasse> r([&](TFicheMotDePasse* fm) {
            ++fenetres;
            if (fm->Mode == mmConnexion) {
                QTest::keyClicks(fm->UserName, win::ToQString(nom));
                QTest::keyClick(fm->UserName, Qt::Key_Return);
                QTest::keyClicks(fm->Password, ::essai::kSuperviseur.MotDePasse);
            } else {
                fm->Password->setFocus();
                QTest::keyClicks(fm->Password, motDePasseMode);
            }
            QTest::mouseClick(fm->BtnOk, Qt::LeftButton);
        });
        ASSERT_TRUE(OuvrirBase(Base(), false)) << (messages.empty() ? "" : messages.back());
        essai_coquille::TournerJusquAOisivete();
        ASSERT_TRUE(BaseChargee());
        EXPECT_EQ(fenetres, *motDePasseMode || ProfesseurConnecte ? 1 : 0);
    }
};

} // namespace tvl::essai_demo
