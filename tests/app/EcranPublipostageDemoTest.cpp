// The absence mail-merge screen in the real program on the demonstration base: a school-life
// officer logged in through the real login reaches it on the attendance tab's page, goes through
// the period, internship and day modes with the mouse, the period and the day chosen with the
// keyboard, ticks a letter on a row, ticks and settles two selected rows from the edit menu, then
// opens mode 4 from the follow-ups' letters view and picks pupils in the pupil panel; the ticks and
// the settling are read back from the base saved and reopened. An absence-entry-only user gets the
// day's mode without mode buttons.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <string>

#include "Artefacts.h"
#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "MenusEssai.h"
#include "app/FicheMenus.h"
#include "communication/mailmerge/EcranPublipostage.h"
#include "communication/mailmerge/ListePublipostage.h"
#include "communication/mailmerge/VoletContactsPublipostage.h"
#include "controls/Ecran.h"
#include "controls/VclBtns.h"
#include "controls/VclListeTriee.h"
#include "dialogs/EtatVieScolaire.h"
#include "dialogs/PanelEleves.h"
#include "dialogs/PeriodeAbsence.h"
#include "objectdb/Traduction.h"
#include "print/dialogs/ChoixDate.h"
#include "recordstore/Stockage.h"
#include "schoollife/absence/OngletAbsences.h"
#include "schoollife/followup/ChoixVueSuivi.h"
#include "tables/communication/LignesPublipostage.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/temps/CalendrierAnnee.h"
#include "tables/viescolaire/FiltresVieScolaire.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "objectdb/Traduction.h"

namespace tvl {
namespace {

double jourEcranPublipostage = 0;

class EcranPublipostageDemo : public essai_demo::FenetreSurDemo {
public:
    ::essai::GardeCrochet<double (*)()> aujourdhui_{AujourdhuiPeriodes};
    ::essai::GardeCrochet<uint8_t> mode_{ModePublipostage};
    ::essai::GardeCrochet<uint8_t> genres_{GenresPublipostage};
    ::essai::GardeCrochet<double> jour_{DateDuJourPublipostage};
    ::essai::GardeCrochet<EtatVieScolaire> vieScolaire_{VieScolaire};
    ::essai::GardeCrochet<uint32_t> classeMemorisee_{ClasseMemoriseeComboBox};

    void SetUp() override {
        jourEcranPublipostage = 0;
        AujourdhuiPeriodes = [] { return jourEcranPublipostage; };
        // the screen's state as at program start, whatever a screen opened before left (the guards
        // put it back after)
        ModePublipostage = 2;
        DateDuJourPublipostage = 0;
    }
    void Aujourdhui(double jour) { jourEcranPublipostage = jour; }

    static void CliquerPage(int page) {
        auto* o = static_cast<QTabWidget*>(OngletsVieScolaire());
        ASSERT_NE(o, nullptr);
        QTabBar* barre = o->tabBar();
        ASSERT_TRUE(o->isTabVisible(page));
        QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(page).center());
        essai_coquille::TournerJusquAOisivete();
    }
    static void Cliquer(QWidget* b) {
        ASSERT_TRUE(b->isVisible());
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() / 2, b->height() / 2));
        essai_coquille::TournerJusquAOisivete();
    }
    static void Choisir(QComboBox* combo, const QString& texte) {
        const int cible = combo->findText(texte);
        ASSERT_GE(cible, 0) << texte.toStdString();
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Home);
        for (int i = 0; i < cible; ++i) QTest::keyClick(combo, Qt::Key_Down);
        essai_coquille::TournerJusquAOisivete();
        ASSERT_EQ(combo->currentIndex(), cible);
    }
    // The widget shows whole inside the main window: not hidden, not cut by the window's edges.
    void EntierDansLaFenetre(QWidget* w, const char* nom) {
        EXPECT_TRUE(w->isVisible()) << nom;
        const QRect r(w->mapTo(f, QPoint(0, 0)), w->size());
        EXPECT_TRUE(f->rect().contains(r)) << nom << " at " << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
        EXPECT_GT(r.width(), 20) << nom;
        EXPECT_GT(r.height(), 10) << nom;
    }
    // What the screen must always show: the list title ending with the row count, the launch button,
    // the mode buttons' panel at its width.
    void VerifierCadre(TFicheAffPublipostage* e) {
        const std::string titre = e->LabelTitreListeAbsence->Caption();
        EXPECT_EQ(titre.substr(titre.rfind(' ') + 1), std::to_string(PublipostageNombreLignes()))
            << "the title ends with the row count: " << titre;
        EntierDansLaFenetre(e->LabelTitreListeAbsence, "list title");
        EXPECT_GE(e->LabelTitreListeAbsence->width(), e->LabelTitreListeAbsence->fontMetrics().horizontalAdvance(
                                                            vcl::AnsiToQString(titre).trimmed()))
            << "the list title is not cut";
        EntierDansLaFenetre(e->LabelTitre, "panel title");
        EntierDansLaFenetre(e->BtnPublipostage, "launch button");
        EXPECT_FALSE(e->BtnEnvoiSMS->isVisible()) << "no SMS launch before the SMS sending";
    }
    // The first event row of the list: its grid row and its event.
    static int PremierEvenement(uint32_t& evenement, uint32_t depuis = 1) {
        for (uint32_t p = depuis; PublipostageAllerALaLigne(p); ++p) {
            const TLignePublipostage& l = LignePublipostageCourante();
            if (l.Evenement && l.Genre == kGenrePublipostageAbsence) {
                evenement = l.Evenement;
                return int(p) + 1;
            }
        }
        return -1;
    }
    static QPoint CentreCellule(TVyxSortedStringList* L, const char* colonne, int rangee) {
        vcl::TRect r;
        L->RectangleCellule(L->LirePositionAfficheeColonne(L->LireNumeroColonne(colonne)) - 1, rangee, r);
        return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    static bool ReglementAbsence(uint32_t absence) {
        const auto a = LireEnregistrement<Absence>(absence);
        return a && a->Regle != 0;
    }
    static bool SelectionAbsence(uint32_t absence) {
        const auto a = LireEnregistrement<Absence>(absence);
        return a && a->Selection != 0;
    }
    // Edit > the command's sub-menu > its item, with the mouse.
    bool CliquerSousMenuEdition(const std::string& sousMenu, const std::string& item) {
        QMenu* edition = FicheMenus()->Menu("MenuEdition");
        QMenu* sous = FicheMenus()->Menu("MenuEdition/" + sousMenu);
        QAction* a = FicheMenus()->Action(item);
        if (!edition || !sous || !a) return false;
        QMenuBar* barre = FicheMenus()->BarreMenus;
        QTest::mouseClick(barre, Qt::LeftButton, {}, barre->actionGeometry(edition->menuAction()).center());
        essai_coquille::TournerJusquAOisivete();
        if (!edition->isVisible() || !sous->menuAction()->isVisible()) return false;
        // the sub-menu opened from its entry with the keyboard
        QTest::mouseMove(edition, edition->actionGeometry(sous->menuAction()).center());
        QTest::keyClick(edition, Qt::Key_Right);
        essai_coquille::TournerJusquAOisivete();
        if (!sous->isVisible() || !a->isEnabled()) {
            while (QApplication::activePopupWidget()) QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
            return false;
        }
        QTest::mouseClick(sous, Qt::LeftButton, {}, sous->actionGeometry(a).center());
        essai_coquille::TournerJusquAOisivete();
        return true;
    }
};

TEST_F(EcranPublipostageDemo, QuatreModesCochesEtMenuParLeBureauDeVieScolaire) {
    ASSERT_NO_FATAL_FAILURE(
        OuvrirAvecDroits({Droit::SBAccesAbsences, Droit::SBSaisieAbsence, Droit::SBAutoriserPublipostage}, 1280, 800));
    const CalendrierBase c = LireCalendrier();
    // today the year's last day: every absence of the year may be the day of mode 1
    Aujourdhui(c.DernierJour);
    VieScolaire.DateDebut = c.PremierJour;
    VieScolaire.DateFin = c.DernierJour;
    VieScolaire.GenreEvenement = 1; // absences: the opening shows them alone
    double jourAbsence = 0;

    ASSERT_TRUE(CliquerOnglet(kOngletVieScolaire));
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPagePublipostage));
    TFicheAffPublipostage* e = FichePublipostage();
    ASSERT_NE(e, nullptr) << "the page hosts the screen";
    EXPECT_TRUE(AppelDepuisPublipostage);
    EXPECT_EQ(GenresPublipostage, kFiltrePublipostageAbsences) << "the kinds from the school life's kind of event";
    ASSERT_TRUE(PanelPeriodeAbsenceAncre && FichePeriodeAbsence) << "the period chooser docked";
    EXPECT_TRUE(e->PanelPeriode->isAncestorOf(FichePeriodeAbsence->PanelPeriodeAbsence));
    EXPECT_FALSE(e->PanelListeEleveEtClasse->isVisible());

    struct Cas {
        TVyxSpeedButton* Bouton;
        uint8_t Mode;
        const char* Image;
    };
    // the period's mode first: the day of mode 1 is then the day of an absence of the year
    for (const Cas& cas : {Cas{e->BtnToutesAbsences, 2, "publipostage-mode-2-periode"},
                           Cas{e->BtnAbsencesEntreprise, 3, "publipostage-mode-3-stages"},
                           Cas{e->BtnAbsenceDuJour, 1, "publipostage-mode-1-jour"}}) {
        ASSERT_NO_FATAL_FAILURE(Cliquer(cas.Bouton));
        EXPECT_EQ(ModePublipostage, cas.Mode) << cas.Image;
        EXPECT_TRUE(cas.Bouton->Down()) << cas.Image;
        EXPECT_EQ(e->DTDuJour->isVisible(), cas.Mode == 1) << cas.Image;
        EXPECT_EQ(e->PanelPeriode->isVisible(), cas.Mode != 1) << cas.Image;
        EXPECT_EQ(e->PanelBoutons->width(), 3 * (21 + 3) + 3) << "three mode buttons of 21";
        ASSERT_NO_FATAL_FAILURE(VerifierCadre(e));
        if (cas.Mode == 1) {
            EXPECT_EQ(DateDuJourPublipostage, jourEcranPublipostage) << "today by default";
            // the day of an absence chosen in the calendar with the keyboard, from a double click on the day
            ASSERT_GT(jourAbsence, 0);
            QString titre;
            {
                test::Repondeur<TFicheChoixDate> r([&](TFicheChoixDate* d) {
                    titre = d->windowTitle();
                    QWidget* jours = d->Calendrier->findChild<QAbstractItemView*>();
                    const int ecart = int(d->DateCalendrier() - jourAbsence);
                    ASSERT_GE(ecart, 0) << "the calendar opens on the day shown, today at the latest";
                    for (int i = 0; i < ecart / 7; ++i) QTest::keyClick(jours, Qt::Key_Up);
                    for (int i = 0; i < ecart % 7; ++i) QTest::keyClick(jours, Qt::Key_Left);
                    QTest::mouseClick(d->BtnOk, Qt::LeftButton, {}, d->BtnOk->rect().center());
                });
                QTest::mouseDClick(e->DTDuJour, Qt::LeftButton, {}, e->DTDuJour->rect().center());
                essai_coquille::TournerJusquAOisivete();
            }
            EXPECT_EQ(titre, vcl::AnsiToQString(TraduireCle("EcnSaisiePunitionDate")));
            EXPECT_EQ(DateDuJourPublipostage, jourAbsence);
            EXPECT_GT(PublipostageNombreLignes(), 0u) << "the day's absences";
            ASSERT_NO_FATAL_FAILURE(VerifierCadre(e));
            // the list takes the widths beside the contacts panel while it shows, the others once
            // its box hides it (at this window's size the reason's column is 150 both ways)
            QCheckBox* contacts = e->Contacts->CBAfficherContacts;
            ASSERT_TRUE(contacts->isChecked());
            EXPECT_TRUE(e->Liste->AvecContacts);
            QTest::mouseClick(contacts, Qt::LeftButton, {}, QPoint(8, contacts->height() / 2));
            essai_coquille::TournerJusquAOisivete();
            EXPECT_FALSE(e->Contacts->PanelContact->isVisible());
            EXPECT_FALSE(e->Liste->AvecContacts);
            QTest::mouseClick(contacts, Qt::LeftButton, {}, QPoint(8, contacts->height() / 2));
            essai_coquille::TournerJusquAOisivete();
            EXPECT_TRUE(e->Liste->AvecContacts);
        }
        if (cas.Mode == 2) {
            // the year chosen with the keyboard in the period chooser: both letters' periods follow
            ASSERT_NO_FATAL_FAILURE(Choisir(FichePeriodeAbsence->ComboPeriode, vcl::AnsiToQString(kTextesPeriodeAbsence[4])));
            EXPECT_EQ(VieScolaire.CriteresAbsences.DateDebut, FichePeriodeAbsence->SaisieDateDebut->Date());
            EXPECT_EQ(VieScolaire.CriteresRetards.DateFin, FichePeriodeAbsence->SaisieDateFin->Date());
            EXPECT_GT(PublipostageNombreLignes(), 0u) << "the demonstration base has absences in the year";
            uint32_t absence = 0;
            ASSERT_GT(PremierEvenement(absence), 0);
            jourAbsence = std::trunc(LignePublipostageCourante().Debut);
            // the criteria shown, then hidden again, from the bottom button
            const std::string avant = e->BtnAffichageParametres->Caption();
            ASSERT_NO_FATAL_FAILURE(Cliquer(e->BtnAffichageParametres));
            EXPECT_NE(e->BtnAffichageParametres->Caption(), avant);
            EXPECT_EQ(e->Criteres->PanelSousCritereEleve->isVisible(), !e->Criteres->ParametresMasques);
            test::SauverImage(f, "publipostage-mode-2-criteres-utilisateur-vie-scolaire");
            ASSERT_NO_FATAL_FAILURE(Cliquer(e->BtnAffichageParametres));
            EXPECT_EQ(e->BtnAffichageParametres->Caption(), avant);
            ASSERT_NO_FATAL_FAILURE(VerifierCadre(e));
        }
        test::SauverImage(f, std::string(cas.Image) + "-utilisateur-vie-scolaire");
    }

    // a letter ticked with the mouse on the first absence of the period
    ASSERT_NO_FATAL_FAILURE(Cliquer(e->BtnToutesAbsences));
    ASSERT_EQ(ModePublipostage, 2);
    TVyxSortedStringList* L = e->Liste->ListePublipostage;
    uint32_t premiere = 0;
    const int rangee = PremierEvenement(premiere);
    ASSERT_GT(rangee, 0);
    const bool avant = SelectionAbsence(premiere);
    QTest::mouseClick(L->Liste->Client(), Qt::LeftButton, {}, CentreCellule(L, "ColSelectionne", rangee));
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(SelectionAbsence(premiere), !avant) << "the tick is written into the absence";
    EXPECT_EQ(e->BtnPublipostage->isEnabled(), PublipostageCompterCourriers() > 0);

    // two other absences selected (the second with Ctrl), then ticked from the edit menu
    uint32_t a1 = 0, a2 = 0;
    const int r1 = PremierEvenement(a1, uint32_t(rangee));
    ASSERT_GT(r1, 0);
    const int r2 = PremierEvenement(a2, uint32_t(r1));
    ASSERT_GT(r2, 0);
    QTest::mouseClick(L->Liste->Client(), Qt::LeftButton, {}, CentreCellule(L, "ColClassePublipostage", r1));
    QTest::mouseClick(L->Liste->Client(), Qt::LeftButton, Qt::ControlModifier, CentreCellule(L, "ColClassePublipostage", r2));
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(e->Liste->LignesSelectionnees().size(), 2u);
    if (SelectionAbsence(a1) || SelectionAbsence(a2)) {
        ASSERT_TRUE(CliquerSousMenuEdition("FenCmdDecocherLignesSelectionnees", "CmdDecocherLignesSelectionneesCourriers"));
        ASSERT_FALSE(SelectionAbsence(a1) || SelectionAbsence(a2));
    }
    EXPECT_FALSE(FicheMenus()->Action("CmdCocherLignesSelectionneesSMS")->isEnabled()) << "no SMS right: its item greyed";
    ASSERT_TRUE(CliquerSousMenuEdition("FenCmdCocherLignesSelectionnees", "CmdCocherLignesSelectionneesCourriers"));
    EXPECT_TRUE(SelectionAbsence(a1));
    EXPECT_TRUE(SelectionAbsence(a2));
    EXPECT_EQ(e->Liste->LignesSelectionnees().size(), 2u) << "the rows stay selected through the rebuild";
    ASSERT_TRUE(PublipostageAllerALaLigne(uint32_t(r1 - 1)));
    EXPECT_EQ(LignePublipostageCourante().CourrierAEnvoyer, 1) << "the row mirrors its event";
    test::SauverImage(f, "publipostage-coche-menu-utilisateur-vie-scolaire");

    // the same rows settled from the edit menu: the screen answers the shared command
    ASSERT_FALSE(ReglementAbsence(a1) || ReglementAbsence(a2)) << "the list shows unsettled rows only";
    ASSERT_TRUE(::essai_demo::CliquerCommandeMenu("MenuEdition", "CmdReglerLesAbsRetDesSuivisSelectionnes"));
    EXPECT_TRUE(ReglementAbsence(a1));
    EXPECT_TRUE(ReglementAbsence(a2));
    ASSERT_TRUE(PublipostageAllerALaLigne(uint32_t(r2 - 1)));
    EXPECT_EQ(LignePublipostageCourante().Reglee, 1) << "mirrored in the row, without a rebuild";

    // missed meals alone chosen in the kinds bar, then the internships' mode: it shows absences
    ASSERT_NO_FATAL_FAILURE(Cliquer(e->Criteres->CBAfficherAbsencesRepas));
    ASSERT_NO_FATAL_FAILURE(Cliquer(e->Criteres->CbAfficherAbsences));
    ASSERT_EQ(GenresPublipostage, kFiltrePublipostageRepas);
    ASSERT_NO_FATAL_FAILURE(Cliquer(e->BtnAbsencesEntreprise));
    EXPECT_EQ(GenresPublipostage, kFiltrePublipostageAbsences);
    EXPECT_TRUE(e->Criteres->CbAfficherAbsences->isChecked() || !e->Criteres->CbAfficherAbsences->isVisible());
    EXPECT_FALSE(e->Criteres->CBAfficherAbsencesRepasCritere->isChecked());

    // mode 4: the follow-ups' letters view, a class and two of its pupils chosen in the pupil panel
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageSuivi));
    QToolButton* courrier = f->findChild<QToolButton*>("BtnAffSuiviCourrier");
    ASSERT_NE(courrier, nullptr);
    ASSERT_NO_FATAL_FAILURE(Cliquer(courrier));
    e = FichePublipostage();
    ASSERT_NE(e, nullptr) << "the follow-ups' third view hosts the screen";
    EXPECT_EQ(ModePublipostage, 4);
    EXPECT_EQ(VueSuiviCourante(), kVueSuiviPublipostage);
    EXPECT_FALSE(e->BtnAbsenceDuJour->isVisible());
    EXPECT_FALSE(e->BtnToutesAbsences->isVisible());
    EXPECT_FALSE(e->DTDuJour->isVisible());
    ASSERT_NE(BoutonsChoixVueSuivi(), nullptr);
    EXPECT_TRUE(e->PanelBoutons->isAncestorOf(BoutonsChoixVueSuivi())) << "the follow-ups' buttons in the mode buttons' place";
    EXPECT_TRUE(courrier->isVisible());
    EXPECT_EQ(e->PanelBoutons->width(), 85);
    EXPECT_EQ(e->PanelListeEleveEtClasse->width(), 185);
    EXPECT_EQ(e->Criteres->PanelCritere->Height(), 60);
    EXPECT_TRUE(e->ComboBoxAbsence->isVisible());
    EXPECT_TRUE(e->PanelComboClasse->isAncestorOf(e->ComboBoxAbsence));
    ASSERT_TRUE(FicheListeElevesSelection && PanelElevesSelectionAffiche);
    EXPECT_TRUE(e->PanelListeEleve->isAncestorOf(FicheListeElevesSelection->PanelElevesSelection)) << "the pupil panel docked";
    ASSERT_NO_FATAL_FAILURE(Choisir(e->CBClasses, "6A"));
    TVyxSortedStringList* eleves = FicheListeElevesSelection->ListeElevesSelection;
    ASSERT_GE(eleves->Liste->RowCount() - eleves->Liste->FixedRows(), 2) << "the class's pupils listed";
    for (int rang = 0; rang < 2; ++rang) {
        vcl::TRect r;
        eleves->RectangleCellule(0, eleves->Liste->FixedRows() + rang, r);
        QTest::mouseClick(eleves->Liste->Client(), Qt::LeftButton, rang ? Qt::ControlModifier : Qt::NoModifier,
                          QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        essai_coquille::TournerJusquAOisivete();
    }
    ASSERT_EQ(ElevesCourants().size(), 2u);
    EXPECT_EQ(ElevesPublipostage.size(), 2u) << "the rows follow the pupils chosen";
    uint32_t entetes = 0;
    for (uint32_t p = 1; PublipostageAllerALaLigne(p); ++p)
        if (LignePublipostageCourante().Evenement == 0) ++entetes;
    EXPECT_EQ(entetes, 2u) << "one header row per pupil";
    ASSERT_NO_FATAL_FAILURE(VerifierCadre(e));
    EXPECT_EQ(e->PanelTitre->Color(), vcl::TColor(16737945));
    test::SauverImage(f, "publipostage-mode-4-suivis-utilisateur-vie-scolaire");

    // back to the attendance tab's page: the day's mode, the follow-ups' buttons given back
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPagePublipostage));
    e = FichePublipostage();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(ModePublipostage, 1) << "mode 4 is not kept outside the follow-ups";
    EXPECT_TRUE(e->BtnAbsenceDuJour->isVisible());
    EXPECT_FALSE(e->PanelListeEleveEtClasse->isVisible());

    FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
    ASSERT_NO_FATAL_FAILURE(OuvrirDeNouveau(0, ""));
    EXPECT_EQ(SelectionAbsence(premiere), !avant) << "read back from the base saved";
    EXPECT_TRUE(SelectionAbsence(a1));
    EXPECT_TRUE(SelectionAbsence(a2));
    EXPECT_TRUE(ReglementAbsence(a1));
    EXPECT_TRUE(ReglementAbsence(a2));
}

// An absence-entry-only user with the right to send letters: the day's mode, no mode button, even
// when the period mode was the last one chosen.
TEST_F(EcranPublipostageDemo, SaisieDesAbsencesSeuleEnModeJour) {
    ModePublipostage = 2;
    static constexpr ::essai::CompteEssai kSaisie{"ABS", "ABSENCES"};
    connexion_.emplace(std::vector<::essai::GroupeEssai>{
        {kSaisie, "Absences", ngSaisieAbsences,
         ::essai::SeulsDroits({Droit::SaisieAbsencesSeule, Droit::SBSaisieAbsence, Droit::SBAutoriserPublipostage})}});
    ASSERT_TRUE(connexion_->Connecter(kSaisie));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
    ASSERT_TRUE(AdministrationEcrans.EstUtilisateurSaisieAbsences());
    const CalendrierBase c = LireCalendrier();
    Aujourdhui(c.PremierJour + 30);

    ASSERT_TRUE(CliquerOnglet(kOngletVieScolaire));
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPagePublipostage));
    TFicheAffPublipostage* e = FichePublipostage();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(ModePublipostage, 1);
    for (TVyxSpeedButton* b : {e->BtnAbsenceDuJour, e->BtnToutesAbsences, e->BtnAbsencesEntreprise}) EXPECT_FALSE(b->isVisible());
    EXPECT_EQ(e->PanelBoutons->width(), 3) << "no mode button";
    EXPECT_TRUE(e->DTDuJour->isVisible());
    EXPECT_EQ(DateDuJourPublipostage, c.PremierJour + 30) << "today by default";
    ASSERT_NO_FATAL_FAILURE(VerifierCadre(e));
    test::SauverImage(f, "publipostage-mode-1-utilisateur-saisie-absences-seule");
}

} // namespace
} // namespace tvl
