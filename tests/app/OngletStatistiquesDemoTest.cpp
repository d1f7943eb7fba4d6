// The statistics tab of the real program on the demonstration base: an administrator made on the
// users screen sees its pages and uses them (punishments folded and unfolded, the sanctions'
// empty state, a level chosen in the establishment statistics, the rubrics' dialog, a class
// profile's bound edited in place); a teacher whose profile, made on the profiles screen, gives the
// punishment statistics reaches them from the discipline tab; a user of a consultation group sees
// only what his mode opens. Ctrl+P on each page opens its printout, read back from its PDF, and
// nothing for a consultation mode without printouts.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QComboBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "Boucle.h"
#include "ComptesALEcran.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "OngletResultatsEssai.h"
#include "OngletsEssai.h"
#include "ProfesseursEssai.h"
#include "UtilisateursEssai.h"
#include "stations/ProcessusStation.h"
#include "admin/AccesDroits.h"
#include "people/FicheDonnees.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/VclSaisie.h"
#include "admin/consultation/ModesConsultation.h"
#include "app/FicheMenus.h"
#include "controls/Ecran.h"
#include "platform/windows/CodePages.h"
#include "print/PagesDessineesEssai.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/results/EcnImpProfilClasse.h"
#include "printouts/results/EcnImpStatEtablissement.h"
#include "printouts/results/EcnImpStatPunitionSanction.h"
#include "recordstore/ConsultationReseau.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/viescolaire/TvlSanction.h"
#include "marks/ConnexionNotes.h"
#include "recordstore/Stockage.h"
#include "results/statistics/OngletStatistiques.h"
#include "results/statistics/ProfilClasseCalcul.h"
#include "results/statistics/ProfilClasseEcran.h"
#include "results/statistics/StatEtablissement.h"
#include "results/statistics/StatEtablissementEcran.h"
#include "results/statistics/StatPunitions.h"
#include "results/statistics/StatPunitionsEcran.h"
#include "schoollife/discipline/OngletSanctions.h"
#include "schoollife/recap/HoteRecapitulatifs.h"
#include "tables/NumerosTables.h"
#include "tables/UniteTable.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/services/TvlRelationNiveauMetaMatiere.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlClasses.h"
#include "tables/temps/CalendrierAnnee.h"
#include "tables/utilisateurs/ModeAcces.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlPunition.h"
#include "objectdb/Traduction.h"

namespace tvl::essai_demo {
namespace {

// These accounts don't exist beforehand: each test that uses one first has ComptesFaitsALEcran
// create it in the profiles file, then logs in with it. The administrator serves the page tour and
// the two-station test, the reader the consultation group, and the secretary logs in at station B.
// The two Ctrl+P tests declare their own accounts locally.
constexpr ::essai::CompteEssai kAdministrateurStat{"AS", "STATS"};
constexpr ::essai::CompteEssai kLecteurStat{"LS", "LIRE"};
constexpr ::essai::CompteEssai kSecretaireStat{"SS", "ECOLE"};
// The profiles screen's rows of the punishment statistics in teacher mode.
constexpr int kGenreStatistiquesPunitions = 32;

// The screens under test keep their choices in process-wide variables: punishments or sanctions,
// folding, classes, period, level, shown rubrics, band bounds. The guards take each value when the
// fixture is built and put it back when it is destroyed, so a bound edited to 9 or a rubric
// cleared in one test doesn't reach the next. A test that changes another such variable needs a
// guard for it here. The static helpers are public because the teacher's fixture, which doesn't
// derive from this class, calls them too.
class OngletStatistiquesDemo : public OngletResultatsSurDemo {
public:
    ::essai::GardeCrochet<bool> mode_{ModeStatPunitions};
    ::essai::GardeCrochet<bool> deploiement_{DeploiementClassesStat};
    ::essai::GardeCrochet<std::vector<uint32_t>> classes_{ClassesStatPunition};
    ::essai::GardeCrochet<PeriodeStat> periode_{PeriodeStatPunition};
    ::essai::GardeCrochet<int> niveau_{IndexNiveauStat};
    ::essai::GardeCrochet<std::array<std::vector<uint8_t>, kNombreRubriquesStat>> drapeaux_{VisibiliteRubriquesStat};
    ::essai::GardeCrochet<std::vector<int32_t>> inf_{BornesInfMoyenne};
    ::essai::GardeCrochet<std::vector<int32_t>> sup_{BornesSupMoyenne};
    ::essai::GardeCrochet<int> niveauProfil_{IndexNiveauProfil};
    ::essai::GardeCrochet<bool> choixEnseignant_{ChoixEntreeEnseignant};

    // "Absences|Retards|..." : the captions of the statistics pages shown.
    static std::string PagesVuesStat() { return ::essai::OngletsVus(OngletsStatistiques()); }
    // `page` is the tab's index counted from 0, while NumeroPageStatistiques counts from 1 and
    // keeps 0 for no page shown: clicking index 2 must give 3. A fatal failure only leaves this
    // helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop the test as well.
    static void CliquerPageStat(int page) {
        QTabWidget* o = OngletsStatistiques();
        ASSERT_NE(o, nullptr);
        // Qt gives a null rectangle for a hidden tab, so its centre would send the click to the
        // corner of the bar, possibly onto another page.
        ASSERT_TRUE(o->isTabVisible(page)) << page;
        QTest::mouseClick(o->tabBar(), Qt::LeftButton, {}, o->tabBar()->tabRect(page).center());
        essai_coquille::TournerJusquAOisivete();
        ASSERT_EQ(NumeroPageStatistiques(), page + 1);
    }
    // Checks visibility and enabling first, because a click sent to a disabled or hidden control
    // would have no useful effect and the failure would show up later, far from its cause. The
    // message gives the object name to tell the controls apart.
    static void Cliquer(QWidget* w) {
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible() && w->isEnabled()) << w->objectName().toStdString();
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
        essai_coquille::TournerJusquAOisivete();
    }
    // `row` is a row of the grid, fixed rows included, so a caller starting from a data index adds
    // FixedRows() to it. The cell's rectangle is used in the coordinates of the list's Client
    // widget, which is therefore the widget clicked.
    static void CliquerLigne(TVyxStringList* liste, int row) {
        vcl::TRect r;
        liste->RectangleCellule(0, row, r);
        QTest::mouseClick(liste->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        essai_coquille::TournerJusquAOisivete();
    }
    // A detention for each of the first pupils of the base, over the first days of the year.
    static void DonnerDesRetenues(size_t nombre) {
        // A result of 0 means that the base has no nature of this kind. The default natures are
        // then created, as the punishments below would otherwise carry nature 0.
        if (NaturePunitionDeGenre(kGenrePunitionRetenue) == 0) NaturesPunitionCreerParDefaut();
        std::vector<uint32_t> eleves;
        // Returning true ends the walk, so with 12 the twelfth pupil is the last one taken. The
        // pupil is pushed before the comparison, so asking for 0 still collects one. A base with
        // fewer pupils gives fewer punishments without failing here; the callers' count of 12
        // would show it.
        ParcourirNumeros(UniteEleves().Table(), [&] {
            eleves.push_back(StockageNumeroRecordCourant(UniteEleves().Table()));
            return eleves.size() >= nombre;
        });
        // trunc keeps the whole day, so the dates carry no fraction. The punishments then fall on
        // days 14 to 18 after the first day through i % 5: with 12 pupils, three on each of the
        // first two days and two on each of the other three.
        const double premier = std::trunc(LireCalendrier().PremierJour) + 14;
        for (size_t i = 0; i < eleves.size(); ++i) {
            Punition r;
            PunitionVider(r);
            r.Eleve = eleves[i];
            r.Nature = NaturePunitionDeGenre(kGenrePunitionRetenue);
            r.DateDemande = premier + double(i % 5);
            r.Duree = 60;
            // A refused record stops the helper at once, leaving the earlier ones in the base. No
            // reason is filled in, and the page tour relies on that when it expects one reason
            // line to vanish with a folded class.
            ASSERT_TRUE(PunitionCreer(r, false));
        }
    }
    // The selector's own change events around a selection left empty.
    static void semainesVidees(TFicheAffStatPunitionSanction* p) {
        // The domain is changed from code, so the two handlers that the selector would call are
        // called by hand, in the same order: before the change, then after it. Each may be unset
        // and is tested first. The screen's answer to an empty selection can only come once the
        // domain is already empty, hence the order.
        TObjetDomaine* o = p->DomaineStatistique;
        TCustomDomaine* d = o->LireDomaine(1);
        if (o->SurPreModificationDomaine) o->SurPreModificationDomaine(o, 1);
        d->DefinirDomaine(TypeDomaineHebdomadaire{});
        if (o->SurPostModificationDomaine) o->SurPostModificationDomaine(o, 1);
        essai_coquille::TournerJusquAOisivete();
    }
    // The panel clicked; the entry in place it opens gets the text and Enter.
    static void SaisirBorne(QWidget* panneau, const QString& texte) {
        // The entry field appears only after the click, so a timer is armed beforehand to look for
        // it every 5 ms. The timer and the attempt counter live on the heap and the lambda copies
        // what it needs, because a tick may come after this function has returned.
        auto* t = new QTimer;
        auto essais = std::make_shared<int>(0);
        QObject::connect(t, &QTimer::timeout, [t, texte, essais] {
            // The entry in place can be one of two fields; the numeric one is taken when it
            // exists, otherwise the simple one.
            QWidget* champ = ChampSaisieNumerique ? static_cast<QWidget*>(ChampSaisieNumerique.data()) : ChampSaisieSimple.data();
            // The counter grows only while no visible field is found. The first 399 misses return
            // and wait for the next tick, about two seconds at 5 ms; the 400th falls through,
            // stops the timer and lets the assertion report a missing field instead of polling for
            // ever.
            if ((!champ || !champ->isVisible()) && ++*essais < 400) return;
            t->stop();
            t->deleteLater();
            ASSERT_NE(champ, nullptr) << "no entry in place";
            // Ctrl+A selects the present text so that the typing replaces it: over a bound of 5,
            // typing 9 gives 9 and not 59.
            QTest::keyClick(champ, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(champ, texte);
            QTest::keyClick(champ, Qt::Key_Return);
        });
        t->start(5);
        Cliquer(panneau);
    }
    // Ctrl+P as the user presses it: the printout of form T previewed into a PDF and a PNG of its
    // first page, its text read back with pdftotext; empty when no form T opened.
    template <class T> static std::string ImprimerParCtrlP(FenetreSurDemo& fx, const std::string& nom, int& formes) {
        // The same path serves for writing and for reading back, so `nom` must differ between
        // calls whose PDF is to be kept.
        const std::string pdf = test::DossierArtefacts() + "/" + nom + ".pdf";
        // A PDF left by an earlier run would otherwise be read as this run's printout.
        QFile::remove(QString::fromStdString(pdf));
        // The caller reuses one counter over several calls, so it starts again from 0 here; 1
        // afterwards means that this Ctrl+P opened exactly one form T.
        formes = 0;
        {
            // The responder acts when a form T opens during CtrlP(). It holds references to the
            // local path and to the caller's counter, and the inner block ends it before the PDF
            // is read, so it can't answer a later form.
            test::Repondeur<T> repondeur([&](T* fi) {
                ++formes;
                // The preview step is replaced before the preview button is clicked. The report
                // prepared by the form then goes to the PDF and the PNG instead of a preview
                // window; set after the click, it would come too late.
                fi->QRVCLReport1.ShowPreview = [&](report::Report& r) {
                    EXPECT_TRUE(r.ExportPdf(pdf));
                    r.ExportPng(test::DossierArtefacts() + "/" + nom, 60);
                };
                QTest::mouseClick(fi->QRVCLImprimante1->BtnApercu, Qt::LeftButton);
                QTest::mouseClick(fi->QRVCLImprimante1->BtnFermer, Qt::LeftButton);
            });
            fx.CtrlP();
        }
        // An empty text has two causes that callers tell apart by `formes`: 0 when no form T
        // opened, 1 when it opened but wrote no PDF. That is why they assert the count before they
        // search the text.
        if (formes == 0 || !QFile::exists(QString::fromStdString(pdf))) return {};
        // -layout keeps the columns of the page side by side in the text, and the final dash makes
        // pdftotext write to its standard output rather than to a file.
        return test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
    }
    // Translated captions and class names are held in the Windows code page, while pdftotext
    // writes UTF-8. Without this conversion an accented title would never match the text read
    // back.
    static std::string Utf8(const std::string& ansi) { return win::ToQString(ansi).toStdString(); }
    // A sanction of the first nature for each of the first pupils of the base.
    static void DonnerDesSanctions(size_t nombre) {
        if (NaturesSanctionNombre() == 0) NaturesSanctionCreerParDefaut();
        const std::vector<uint32_t> natures = NaturesSanctionNumeros();
        // natures.front() is read for each pupil below, which needs at least one nature even after
        // the defaults have been asked for.
        ASSERT_FALSE(natures.empty());
        std::vector<uint32_t> eleves;
        ParcourirNumeros(UniteEleves().Table(), [&] {
            eleves.push_back(StockageNumeroRecordCourant(UniteEleves().Table()));
            return eleves.size() >= nombre;
        });
        const double premier = std::trunc(LireCalendrier().PremierJour) + 14;
        for (size_t i = 0; i < eleves.size(); ++i) {
            Sanction r;
            SanctionVider(r);
            r.Eleve = eleves[i];
            r.Nature = natures.front();
            // The same spread as for the detentions: three sanctions fall on days 14, 15 and 16,
            // one on each.
            r.Date = premier + double(i % 5);
            ASSERT_TRUE(SanctionCreer(r));
        }
    }
    // Adds up the totals per nature, so the result doesn't depend on which class or reason lines
    // are folded: 12 detentions of one nature give 12 whatever the list shows.
    static int32_t TotalCompte(const DonneesStatPunitionSanction& d) {
        int32_t n = 0;
        for (const TotalNatureStat& t : d.TotauxNatures) n += t.Total;
        return n;
    }
};

// The order of the steps matters. The detentions are made before the punishments page is first
// shown, since the page counts them when it opens; the base must still hold no sanction when the
// sanctions page is checked; and the class profiles page is the last one visited in the tab,
// because the end of the test expects to come back to it.
TEST_F(OngletStatistiquesDemo, AdministrateurChaquePage) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur(kAdministrateurStat, "Administrateur des statistiques"));
    ASSERT_NO_FATAL_FAILURE(DonnerDesRetenues(12));
    ASSERT_TRUE(AdministrationEcrans.AutoriseAccesStatistiques());
    ASSERT_TRUE(CliquerOnglet(kOngletStatistiques));
    EXPECT_EQ(PagesVuesStat(), "Absences|Retards|Punitions|Sanctions|Profils de classe|Etablissements|Internet");
    ASSERT_GT(NumeroPageStatistiques(), 0);

    // absences and lateness: the attendance statistics host, each page its group
    ASSERT_NO_FATAL_FAILURE(CliquerPageStat(kPageStatAbsences));
    EXPECT_TRUE(HoteStatAbsenceRetardOuvert());
    EXPECT_EQ(GroupeStatAbsenceRetard(), kGroupeStatistiquesAbsences);
    test::SauverImage(f, "statistiques-absences-administrateur");
    // Both attendance pages use the same host, so its being open proves little; the group is what
    // shows that the second page really changed the content.
    ASSERT_NO_FATAL_FAILURE(CliquerPageStat(kPageStatRetards));
    EXPECT_TRUE(HoteStatAbsenceRetardOuvert());
    EXPECT_EQ(GroupeStatAbsenceRetard(), kGroupeStatistiquesRetards);

    // punishments: the type fixed by the page, the detentions counted, the reason lines folded
    ASSERT_NO_FATAL_FAILURE(CliquerPageStat(kPageStatPunitions));
    EXPECT_FALSE(HoteStatAbsenceRetardOuvert()) << "a change of page closes the other screens";
    TFicheAffStatPunitionSanction* p = FicheAffStatPunitionSanction;
    ASSERT_TRUE(StatPunitionSanctionAffichee && p);
    EXPECT_TRUE(ModeStatPunitions);
    EXPECT_FALSE(p->CBTypeStatistique->isVisible()) << "the page fixes the type";
    EXPECT_EQ(p->Label1->Caption(), TraduireCle("EcnAffDonneeGroupeHintStatistiquesPunitions"));
    // Exactly 12 shows two things at once: the base held no counted punishment of its own, and the
    // days chosen by DonnerDesRetenues lie within the period the page starts with.
    EXPECT_EQ(TotalCompte(p->Donnees), 12);
    EXPECT_FALSE(p->PanelAucunesDonnees->isVisible());
    EXPECT_TRUE(p->BtnDeploiement->isVisible());
    // Taken while every class is unfolded, this number is the reference for the folding checks:
    // one less after a class is folded, and the same again after the button has unfolded them.
    const int lignes = int(NombreLignesVisiblesStat(p->Donnees));
    ASSERT_GT(lignes, 1);
    // The grid has two rows more than the visible lines. The same difference is checked again once
    // the classes are folded, so a grid that kept its old height would be noticed.
    EXPECT_EQ(p->ListeClasseMotif->RowCount(), lignes + 2);
    EXPECT_EQ(p->ListeStatistiques->LireNombreColonnes(), int(p->Natures.size()));
    test::SauverImage(f, "statistiques-punitions-administrateur");
    // a class without punishment keeps its line, average 0,00
    EXPECT_TRUE(p->Donnees.Lignes[0].LigneClasse);
    // the first class line with a reason line clicked: that one folds away, then the button folds every class
    size_t i = 0;
    while (i + 1 < p->Donnees.Lignes.size() && !(p->Donnees.Lignes[i].LigneClasse && !p->Donnees.Lignes[i + 1].LigneClasse)) ++i;
    // The search stops at the first class line directly followed by a reason line. With class A,
    // class B, reason of B, it passes index 0 and stops at 1. If there were none it would stop
    // with i + 1 equal to the size, which this assertion catches before Lignes[i] is used.
    ASSERT_LT(i + 1, p->Donnees.Lignes.size());
    const uint32_t classe = p->Donnees.Lignes[i].Classe;
    // An index in Lignes matches a grid row here only because no line is hidden yet. After a fold
    // the hidden lines have no row, so this click has to come before the others.
    ASSERT_NO_FATAL_FAILURE(CliquerLigne(p->ListeClasseMotif, p->ListeClasseMotif->FixedRows() + int(i)));
    EXPECT_EQ(int(NombreLignesVisiblesStat(p->Donnees)), lignes - 1) << "the class's reason line folded";
    // Folding one class must leave each class line and the reason lines of the other classes
    // visible; the count alone would not show that the wrong reason line had gone.
    for (const LigneStatPunition& l : p->Donnees.Lignes)
        EXPECT_EQ(bool(l.Visible), l.LigneClasse || l.Classe != classe);
    // The global flag still says unfolded although one class was folded by hand, so this click
    // folds the rest rather than opening that class again. The next click unfolds them all, the
    // one folded by hand included, which brings the count back to `lignes`.
    ASSERT_NO_FATAL_FAILURE(Cliquer(p->BtnDeploiement));
    EXPECT_FALSE(DeploiementClassesStat);
    for (const LigneStatPunition& l : p->Donnees.Lignes)
        EXPECT_TRUE(!l.Visible || l.LigneClasse) << "every class folded";
    EXPECT_EQ(p->ListeClasseMotif->RowCount(), int(NombreLignesVisiblesStat(p->Donnees)) + 2);
    test::SauverImage(f, "statistiques-punitions-repliees-administrateur");
    ASSERT_NO_FATAL_FAILURE(Cliquer(p->BtnDeploiement));
    EXPECT_TRUE(DeploiementClassesStat);
    EXPECT_EQ(int(NombreLignesVisiblesStat(p->Donnees)), lignes);

    // the week selector emptied keeps the last week
    TCustomDomaine* semaines = p->DomaineStatistique->LireDomaine(1);
    ASSERT_NE(semaines, nullptr);
    // Read before the selection is emptied, since afterwards the domain no longer holds what the
    // user had chosen.
    const int32_t derniere = TMethodesDomaine::DerniereSemaine(semaines->Domaine);
    semainesVidees(p);
    EXPECT_FALSE(semaines->Domaine.EstVide());
    EXPECT_EQ(TMethodesDomaine::DerniereSemaine(semaines->Domaine), derniere);

    // sanctions: none in the base, the empty state and no fold button
    ASSERT_NO_FATAL_FAILURE(CliquerPageStat(kPageStatSanctions));
    // The pointer is read again because changing page closes the other screens; the one obtained
    // on the punishments page must not be used past that click.
    p = FicheAffStatPunitionSanction;
    ASSERT_TRUE(StatPunitionSanctionAffichee && p);
    EXPECT_FALSE(ModeStatPunitions);
    EXPECT_TRUE(p->PanelAucunesDonnees->isVisible());
    EXPECT_EQ(p->PanelAucunesDonnees->Caption(), TraduireCle("EcnAffStatPunitionSanctionAucunesDonneesSanctions"));
    EXPECT_FALSE(p->BtnDeploiement->isVisible());
    test::SauverImage(f, "statistiques-sanctions-vides-administrateur");

    // establishment: the whole establishment, then a level chosen at the keyboard
    ASSERT_NO_FATAL_FAILURE(CliquerPageStat(kPageStatEtablissements));
    EXPECT_FALSE(StatPunitionSanctionAffichee);
    TFicheAffStatEtablissement* e = FicheAffStatEtablissement;
    ASSERT_TRUE(StatEtablissementAffichee && e);
    // Home picks the first entry, the whole establishment, through the keyboard as a user would.
    // It also fixes the starting point of the loop below, where each Down moves one entry further.
    e->CBNiveau->setFocus();
    QTest::keyClick(e->CBNiveau, Qt::Key_Home);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(IndexNiveauStat, 0);
    EXPECT_TRUE(e->Donnees.ParNiveau);
    ASSERT_FALSE(e->Donnees.Lignes.empty());
    EXPECT_EQ(e->ListeStat->RowCount(), int(e->Donnees.Lignes.size()) + 2);
    int32_t eleves = 0;
    // The pupils of the columns must add up to the total, so a pupil counted in two columns or in
    // none breaks the equality.
    for (const ColonneStatEtablissement& c : e->Donnees.Colonnes) eleves += c.Effectif;
    EXPECT_EQ(eleves, e->Donnees.TotalEleves);
    test::SauverImage(f, "statistiques-etablissement-tout-administrateur");
    // the levels after the whole establishment: the first with classes holding pupils
    int choisi = -1;
    // One Down is pressed for each turn, so `i` stays equal to the combo's index. If levels 1 and
    // 2 have no column and level 3 has some, three presses are made and `choisi` is 3. With no
    // suitable level it stays at -1 and the assertion after the loop fails.
    for (int i = 1; i < e->CBNiveau->count() && choisi < 0; ++i) {
        QTest::keyClick(e->CBNiveau, Qt::Key_Down);
        essai_coquille::TournerJusquAOisivete();
        if (!e->Donnees.Colonnes.empty()) {
            choisi = i;
        } else {
            // Levels without columns on the way are not wasted: each must show its message in
            // place of the figures.
            EXPECT_EQ(e->PanelAffichage->Caption(), TraduireCle("EcnAffStatEtablissementPasDeNotesPourMatieres"));
        }
    }
    ASSERT_GT(choisi, 0) << "a level of the demonstration has pupils";
    EXPECT_EQ(IndexNiveauStat, choisi);
    EXPECT_FALSE(e->Donnees.ParNiveau);
    EXPECT_EQ(e->ListeStat->LireNombreColonnes(), 2 + int(e->Donnees.Colonnes.size()));
    test::SauverImage(f, "statistiques-etablissement-niveau-administrateur");

    // the rubrics' dialog: the sex box cleared, closed, the sex rows gone
    auto aSexe = [e] {
        // The lines are read through the screen at each call, so the same lambda serves before and
        // after the dialog. It must be true first, otherwise the later check that the sex rows are
        // gone would pass on a list that never had any.
        for (const LigneStatEtablissement& l : e->Donnees.Lignes)
            if (l.Rubrique == 1) return true;
        return false;
    };
    ASSERT_TRUE(aSexe());
    bool vu = false;
    auto* t = new QTimer;
    // The timer is armed before the button is clicked, since the dialog may keep that click from
    // returning until it is closed. It is stopped before its own clicks, because a tick arriving
    // while they are handled would run the whole sequence again.
    QObject::connect(t, &QTimer::timeout, [t, &vu] {
        TFicheParamAffStatEtablissement* d = FicheParamAffStatEtablissement;
        if (!d || !d->isVisible()) return;
        t->stop();
        t->deleteLater();
        vu = true;
        vcl::TCheckBox* sexe = d->CasesRubriques[1];
        // The click lands near the left edge, on the box itself; the middle of a wide control may
        // lie beyond its caption, where a click may not count.
        if (sexe) QTest::mouseClick(sexe, Qt::LeftButton, {}, QPoint(6, sexe->height() / 2));
        test::SauverImage(d, "statistiques-etablissement-rubriques-administrateur");
        QTest::mouseClick(d->BtnFermer, Qt::LeftButton);
    });
    t->start(10);
    ASSERT_NO_FATAL_FAILURE(Cliquer(e->BoutonParametres));
    EXPECT_TRUE(vu) << "the dialog opened";
    // The dialog writes straight into the shared flags, where index 1 is the rubric that aSexe
    // looks for. The fixture's guard shows the sex rows again for the tests after.
    EXPECT_EQ(VisibiliteRubriquesStat[1][0], 0);
    EXPECT_FALSE(aSexe()) << "the rows computed again without the sex rubric";
    test::SauverImage(f, "statistiques-etablissement-sans-sexe-administrateur");

    // the class profiles page docks the profile screen
    ASSERT_NO_FATAL_FAILURE(CliquerPageStat(kPageStatProfilsClasse));
    EXPECT_FALSE(StatEtablissementAffichee);
    ASSERT_TRUE(ProfilClassesAffiche && FicheProfilClasse);
    TFicheProfilClasse* pc = FicheProfilClasse;
    EXPECT_FALSE(pc->PanelBoutons->isVisible()) << "no results' view buttons outside the results tab";
    // the demonstration's levels have no reference subject: 5A's level given them all, then chosen
    // at the keyboard
    const uint32_t cinquieme = LireNiveauClasse(ClasseDeNom("5A"));
    // The position in Niveaux is used as the position in the combo: a level found at index 2 is
    // reached with Home and two Downs. The check of Donnees.Niveau after the keys confirms that
    // the two orders agree.
    const auto it = std::find(pc->Niveaux.begin(), pc->Niveaux.end(), cinquieme);
    ASSERT_NE(it, pc->Niveaux.end());
    for (uint32_t position = 1;; ++position) {
        // Positions start at 1, and a number of 0 marks the end of the table and ends the loop.
        // The links are created before the level is chosen, since the profile is computed from
        // them at that moment.
        const uint32_t m = NumeroALaPosition(UniteMetaMatieres(), position, 1);
        if (!m) break;
        CreerRelationNiveauMetaMatiere(cinquieme, m);
    }
    pc->CBNiveau->setFocus();
    QTest::keyClick(pc->CBNiveau, Qt::Key_Home);
    for (int k = 0; k < int(it - pc->Niveaux.begin()); ++k) QTest::keyClick(pc->CBNiveau, Qt::Key_Down);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(pc->Donnees.Niveau, cinquieme);
    ASSERT_FALSE(pc->Donnees.Lignes.empty());
    // the first band's upper bound edited in place: 25 refused, 9 taken
    ASSERT_NE(pc->BornesSup[0], nullptr);
    // A refused value must leave the bound at 5 in the shared array. The second entry then proves
    // that the field still accepts a valid value, so the refusal wasn't just an entry that never
    // reached the bound.
    ASSERT_NO_FATAL_FAILURE(SaisirBorne(pc->BornesSup[0], "25"));
    EXPECT_EQ(BornesSupMoyenne[0], 5);
    ASSERT_NO_FATAL_FAILURE(SaisirBorne(pc->BornesSup[0], "9"));
    EXPECT_EQ(BornesSupMoyenne[0], 9);
    EXPECT_EQ(pc->BornesSup[0]->Caption(), "9");
    test::SauverImage(f, "statistiques-profils-administrateur");

    // the discipline tab's statistics page: both rights, the type chosen in the combo
    ASSERT_TRUE(CliquerOnglet(kOngletSanctions));
    EXPECT_FALSE(ProfilClassesAffiche) << "leaving the tab closes every docked screen";
    EXPECT_EQ(NumeroPageStatistiques(), 0);
    QTabWidget* discipline = f->findChild<QTabWidget*>("OngletSanction");
    ASSERT_NE(discipline, nullptr);
    ASSERT_TRUE(discipline->isTabVisible(kPageStatistiquesSanctions));
    QTest::mouseClick(discipline->tabBar(), Qt::LeftButton, {}, discipline->tabBar()->tabRect(kPageStatistiquesSanctions).center());
    essai_coquille::TournerJusquAOisivete();
    p = FicheAffStatPunitionSanction;
    ASSERT_TRUE(StatPunitionSanctionAffichee && p);
    // The same screen serves both tabs, and Hote tells which one holds it. In the discipline tab
    // no page fixes the type, so with both rights the combo appears and the caption stays general;
    // in the statistics tab the combo was hidden.
    EXPECT_EQ(p->Hote, HoteStatPunition::Discipline);
    EXPECT_TRUE(p->CBTypeStatistique->isVisible()) << "an administrator holds both rights";
    EXPECT_EQ(p->Label1->Caption(), TraduireCle("EcnAffStatPunitionSanctionStatistiquesDes"));
    p->CBTypeStatistique->setFocus();
    QTest::keyClick(p->CBTypeStatistique, Qt::Key_Home);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_TRUE(ModeStatPunitions);
    // The total is compared with a fresh computation and not with 12, because the discipline tab
    // gives its own period, which need not contain all the detentions.
    EXPECT_EQ(TotalCompte(p->Donnees), TotalCompte(ConstruireStatPunitionSanction(DemandeStatPunitionCourante()))) << "the period the tab gives";
    QTest::keyClick(p->CBTypeStatistique, Qt::Key_Down);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_FALSE(ModeStatPunitions);
    EXPECT_TRUE(p->PanelAucunesDonnees->isVisible());
    test::SauverImage(f, "statistiques-discipline-sanctions-administrateur");

    // leaving the tab closes every docked screen
    ASSERT_TRUE(CliquerOnglet(kOngletDonnees));
    EXPECT_FALSE(StatPunitionSanctionAffichee);
    // back on the tab: the page last shown
    ASSERT_TRUE(CliquerOnglet(kOngletStatistiques));
    // The page remembered is the class profiles, the last one shown in this tab; the visit to the
    // discipline tab's own statistics page in between must not change it.
    EXPECT_EQ(NumeroPageStatistiques(), kPageStatProfilsClasse + 1);
    EXPECT_TRUE(ProfilClassesAffiche);
}


// A teacher whose profile, made on the profiles screen by the supervisor, lets him consult the
// punishments and their statistics: the discipline tab's statistics page, punishments only.
class OngletStatistiquesEnseignantDemo : public FenetreSurDemo {
public:
    ::essai::GardeCrochet<bool> choixEnseignant_{ChoixEntreeEnseignant}, motDePasseALOuverture_{MotDePasseALOuverture};
    ::essai::GardeCrochet<std::array<int32_t, kNombreOnglets>> pages_{PagesOnglets};
    ::essai::GardeCrochet<bool> mode_{ModeStatPunitions};
    ::essai::GardeCrochet<bool> deploiement_{DeploiementClassesStat};
    ::essai::GardeCrochet<std::vector<uint32_t>> classes_{ClassesStatPunition};
    ::essai::GardeCrochet<PeriodeStat> periode_{PeriodeStatPunition};
    ::essai::ConnexionNotes connexion;
};

// The test passes through two sessions on the same base. The supervisor makes the detentions,
// creates the profile with its two rights and gives it to the teacher; the base is then reopened
// as that teacher, and the screens must follow the rights saved. It ends by comparing the two
// places where he finds the statistics: the discipline tab and the statistics tab.
TEST_F(OngletStatistiquesEnseignantDemo, PageStatistiquesDeLOngletDiscipline) {
    ASSERT_TRUE(connexion.Connecter(::essai::kSuperviseur));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1300, 860));
    ASSERT_NO_FATAL_FAILURE(OngletStatistiquesDemo::DonnerDesRetenues(12));
    const uint32_t professeur = 2;
    ASSERT_TRUE(AtteindrePageProfesseurs());
    ASSERT_TRUE(CliquerBoutonPageProfesseurs(kPageAutorisationsProfesseurs)) << "the profiles' button";
    const uint32_t profil = ::essai::CreerProfilALEcran("Statistiques punitions");
    ASSERT_NE(profil, 0u) << essai_coquille::MessagesVus(messages);
    // the punishments consulted and their statistics
    ASSERT_TRUE(::essai::GarderSeulsDroitsALEcran({20, kGenreStatistiquesPunitions}));
    ASSERT_TRUE(CliquerBoutonPageProfesseurs(kPageListeProfesseurs)) << "the list's button";
    ASSERT_TRUE(::essai::ChoisirProfilDansLaListe(professeur, profil));
    ASSERT_NO_FATAL_FAILURE(RouvrirEnEnseignant(connexion, professeur, true));
    ASSERT_TRUE(ModeEnseignant());
    {
        // Reading the profile moves the table's current record, so the move is kept inside a block
        // with a saved position and the screens tested next find the table as it was.
        TPositionSauvee position(UniteAutorisationsProf().Table());
        ASSERT_TRUE(StockageAllerAuRecord(UniteAutorisationsProf().Table(), profil));
        // The screen and the stored rights number the same box differently: it is row 32 on the
        // profiles screen and index 35 in ModeEnseignant. Changing one number doesn't change the
        // other.
        EXPECT_EQ(AutorisationProfCourante().ModeEnseignant[35], 1) << "the statistics box ticked on the screen was saved";
    }
    ASSERT_TRUE(AdministrationEcrans.AutoriseStatistiquesPunitions());
    // The sanctions right has to be absent, since with both rights the type combo would be shown
    // and the checks on the fixed type below would fail.
    ASSERT_FALSE(AdministrationEcrans.AutoriseStatistiquesSanctions());
    ASSERT_FALSE(AdministrationEcrans.AutoriseStatistiquesGenerales()) << "the establishment's statistics are an administrator's";

    // the discipline tab, its statistics page clicked
    ASSERT_TRUE(CliquerOnglet(kOngletSanctions));
    QTabWidget* discipline = f->findChild<QTabWidget*>("OngletSanction");
    ASSERT_NE(discipline, nullptr);
    ASSERT_TRUE(discipline->isTabVisible(kPageStatistiquesSanctions));
    QTest::mouseClick(discipline->tabBar(), Qt::LeftButton, {}, discipline->tabBar()->tabRect(kPageStatistiquesSanctions).center());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(PageSanctionsCourante(), kPageStatistiquesSanctions);
    TFicheAffStatPunitionSanction* p = FicheAffStatPunitionSanction;
    ASSERT_TRUE(StatPunitionSanctionAffichee && p);
    EXPECT_EQ(p->Hote, HoteStatPunition::Discipline);
    EXPECT_TRUE(ModeStatPunitions) << "his rights fix the type";
    EXPECT_FALSE(p->CBTypeStatistique->isVisible());
    EXPECT_EQ(p->Label1->Caption(), TraduireCle("EcnAffDonneeGroupeHintStatistiquesPunitions"));
    // The 12 detentions were entered in the supervisor's session, so finding them here also shows
    // that they outlived the reopening of the base.
    EXPECT_EQ(OngletStatistiquesDemo::TotalCompte(p->Donnees), 12);
    test::SauverImage(f, "statistiques-punitions-discipline-enseignant");
    // Ctrl+P on his statistics page: the punishments' printout
    {
        test::ImprimantesEssai imprimantes;
        ASSERT_TRUE(AdministrationEcrans.AutoriseImpressions());
        int formes = 0;
        const std::string texte =
            OngletStatistiquesDemo::ImprimerParCtrlP<TFicheImpStatPunitionSanction>(*this, "statistiques-impression-discipline-enseignant", formes);
        ASSERT_EQ(formes, 1) << "Ctrl+P on the teacher's statistics page; " << EtatCtrlP;
        EXPECT_NE(texte.find(OngletStatistiquesDemo::Utf8(TraduireCle("EcnImpStatPunitionSanctionTitrePagePunitions"))), std::string::npos) << texte;
    }

    // the statistics tab: the punishments page alone
    ASSERT_TRUE(CliquerOnglet(kOngletStatistiques));
    EXPECT_EQ(OngletStatistiquesDemo::PagesVuesStat(), "Punitions");
    EXPECT_EQ(NumeroPageStatistiques(), kPageStatPunitions + 1) << "the page asked is not his: the next one he may see";
    ASSERT_TRUE(StatPunitionSanctionAffichee && FicheAffStatPunitionSanction);
    // It is the screen already seen in the discipline tab, now under the host of the punishments
    // page.
    EXPECT_EQ(FicheAffStatPunitionSanction->Hote, HoteStatPunition::OngletPunitions);
    test::SauverImage(f, "statistiques-onglet-enseignant");
}

TEST_F(OngletStatistiquesDemo, GroupeDeConsultation) {
    const std::string profils = dossier.filePath("Tvl2007.Profils").toStdString();
    ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(profils, {{kLecteurStat, "Lecteur des statistiques", "Lecture des statistiques", {}, {}, true}}));
    connexion_.emplace(::essai::ConnexionDonnees::FichierExistant{profils});
    ASSERT_TRUE(connexion_->Connecter(kLecteurStat, [] { return ConnecterEtChoisirModeAcces({}); }));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
    ASSERT_EQ(ModeAcces, kAccesConsultation);
    EXPECT_FALSE(AdministrationEcrans.AutoriseStatistiquesGenerales());
    EXPECT_FALSE(AdministrationEcrans.AutoriseStatistiquesResultats());
    // Either answer is accepted for the tab itself; what must hold is that the shell's register
    // agrees with the rights. Without the right the test ends early, as there is no page to
    // compare.
    const bool tab = AdministrationEcrans.AutoriseAccesStatistiques();
    EXPECT_EQ(RegistreCoquille().OngletAutorise(kOngletStatistiques), tab);
    if (!tab) {
        EXPECT_FALSE(CliquerOnglet(kOngletStatistiques)) << "no tab without a statistics right";
        test::SauverImage(f, "statistiques-absent-consultation");
        return;
    }
    ASSERT_TRUE(CliquerOnglet(kOngletStatistiques));
    std::string attendu;
    // Builds the expected captions with a bar only between two of them: with the punishments and
    // sanctions rights alone the result is "Punitions|Sanctions". The calls below follow the order
    // of the tabs, because PagesVuesStat is compared as one string.
    auto ajouter = [&attendu](bool oui, const char* t) {
        if (oui) attendu += (attendu.empty() ? "" : "|") + std::string(t);
    };
    // The absences right isn't enough: a user whose role is entering absences gets neither page.
    // Absences and lateness share this one condition, so they appear or disappear together.
    const bool absences = AdministrationEcrans.AutoriseStatistiquesAbsences() && !AdministrationEcrans.EstUtilisateurSaisieAbsences();
    ajouter(absences, "Absences");
    ajouter(absences, "Retards");
    ajouter(AdministrationEcrans.AutoriseStatistiquesPunitions(), "Punitions");
    ajouter(AdministrationEcrans.AutoriseStatistiquesSanctions(), "Sanctions");
    EXPECT_EQ(PagesVuesStat(), attendu) << "the pages his mode opens, no profile nor establishment page";
    test::SauverImage(f, "statistiques-consultation");
}

#ifdef TVL_STATION_PUNITIONS
// Two real stations of one copy of the base: this one, an administrator made on the users screen,
// shows the punishment statistics; station B, a secretary made on the same screen, enters a
// detention through its punishments screen. Going back to the page, this station counts it: the
// computation takes B's notices first.
TEST_F(OngletStatistiquesDemo, DeuxPostesUneRetenueSaisieSurBCompteeParA) {
    const std::string profils = dossier.filePath("Tvl2007.Profils").toStdString();
    ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(profils, {{kAdministrateurStat, "Administrateur des statistiques"},
                                                             {kSecretaireStat, "Secretaire des statistiques", "Vie scolaire"}}));
    connexion_.emplace(::essai::ConnexionDonnees::FichierExistant{profils});
    ASSERT_TRUE(connexion_->Connecter(kAdministrateurStat, [] { return ConnecterEtChoisirModeAcces({}); }));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
    ASSERT_TRUE(CliquerOnglet(kOngletStatistiques));
    ASSERT_NO_FATAL_FAILURE(CliquerPageStat(kPageStatPunitions));
    ASSERT_TRUE(StatPunitionSanctionAffichee && FicheAffStatPunitionSanction);
    // The count before B's entry is kept rather than assumed to be 0, so the test doesn't depend
    // on punishments already in the base.
    const int32_t avant = TotalCompte(FicheAffStatPunitionSanction->Donnees);

    // Station B is a separate process driven by text orders. Demander waits for the reply, so once
    // "preparer" has answered, B's detention has been entered and this station may look for it.
    test::ProcessusStation b(TVL_STATION_PUNITIONS);
    ASSERT_EQ(b.Demander(::essai::OrdreConnexionStation(kSecretaireStat)), "ok");
    ASSERT_EQ(b.Demander("ouvrir " + Base() + " POSTEB"), "ok");
    const std::string semaine = b.Demander("semaine");
    ASSERT_EQ(b.Demander("jour " + semaine), "ok");
    const std::string reponse = b.Demander("preparer 1");
    // This reply may carry more text after "ok", so only its first two characters are compared and
    // the whole of it is shown on failure.
    ASSERT_EQ(reponse.substr(0, 2), "ok") << reponse;
    EXPECT_EQ(std::stoi(b.Demander("statistiques")), avant + 1) << "B counts its own detention";

    // this station's user leaves the page and comes back to it
    ASSERT_NO_FATAL_FAILURE(CliquerPageStat(kPageStatSanctions));
    ASSERT_NO_FATAL_FAILURE(CliquerPageStat(kPageStatPunitions));
    ASSERT_TRUE(StatPunitionSanctionAffichee && FicheAffStatPunitionSanction);
    EXPECT_EQ(TotalCompte(FicheAffStatPunitionSanction->Donnees), avant + 1) << "B's detention counted at A's computation";
    test::SauverImage(f, "statistiques-punitions-deux-postes-administrateur");
    EXPECT_EQ(b.Demander("fermer"), "ok");
    // Sent without waiting for an answer, unlike "fermer" just before, since this order ends the
    // conversation.
    b.Envoyer("fin");
}
#endif

// Ctrl+P on each page of the statistics tab and on the discipline tab's statistics page, for an
// administrator made on the users screen: each opens its printout, read back from its PDF.
TEST_F(OngletStatistiquesDemo, CtrlPSurChaquePageAdministrateur) {
    constexpr ::essai::CompteEssai kAdministrateurImp{"AI", "IMPRIME"};
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur(kAdministrateurImp, "Administrateur des impressions"));
    ASSERT_NO_FATAL_FAILURE(DonnerDesRetenues(12));
    // The page tour needs a base without sanctions; here three are added so that the sanctions
    // page has something to print.
    ASSERT_NO_FATAL_FAILURE(DonnerDesSanctions(3));
    ASSERT_TRUE(AdministrationEcrans.AutoriseImpressions());
    // Declared before the first Ctrl+P and kept to the end of the test, so each printout below
    // finds the test printers.
    test::ImprimantesEssai imprimantes;
    ASSERT_TRUE(CliquerOnglet(kOngletStatistiques));
    int formes = 0;

    // punishments: the nature totals are the whole of their columns
    ASSERT_NO_FATAL_FAILURE(CliquerPageStat(kPageStatPunitions));
    ASSERT_TRUE(FicheAffStatPunitionSanction);
    std::string premiere;
    // Takes the name of the first class line shown, which the printout must contain. If no line
    // qualified, the name would stay empty and a search for it would succeed anywhere.
    for (const LigneStatPunition& l : FicheAffStatPunitionSanction->Donnees.Lignes)
        if (l.LigneClasse && l.Visible) {
            LireNomClasse(l.Classe, premiere);
            break;
        }
    std::string texte = ImprimerParCtrlP<TFicheImpStatPunitionSanction>(*this, "statistiques-impression-punitions-administrateur", formes);
    ASSERT_EQ(formes, 1) << "Ctrl+P on the punishments page; " << EtatCtrlP;
    // All the punishments are detentions, so the nature's total is the whole of its column, 12 out
    // of 12, printed as (100,00%).
    for (const std::string& attendu : {Utf8(TraduireCle("EcnImpStatPunitionSanctionTitrePagePunitions")), Utf8(premiere),
                                       Utf8(TraduireCle("EcnAffProfilClasseTotal")), std::string("(100,00%)")})
        EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;

    // sanctions: the sanctions' printout, not the punishments'
    ASSERT_NO_FATAL_FAILURE(CliquerPageStat(kPageStatSanctions));
    texte = ImprimerParCtrlP<TFicheImpStatPunitionSanction>(*this, "statistiques-impression-sanctions-administrateur", formes);
    ASSERT_EQ(formes, 1) << "Ctrl+P on the sanctions page; " << EtatCtrlP;
    EXPECT_NE(texte.find(Utf8(TraduireCle("EcnImpStatPunitionSanctionTitrePageSanctions"))), std::string::npos) << texte;
    // Both kinds use the same form type, so the count of forms can't tell them apart. The title
    // can: the sanctions' must be there and the punishments' must not.
    EXPECT_EQ(texte.find(Utf8(TraduireCle("EcnImpStatPunitionSanctionTitrePagePunitions"))), std::string::npos) << texte;

    // establishment: the whole establishment chosen at the keyboard, its text in the title
    ASSERT_NO_FATAL_FAILURE(CliquerPageStat(kPageStatEtablissements));
    ASSERT_TRUE(FicheAffStatEtablissement);
    FicheAffStatEtablissement->CBNiveau->setFocus();
    QTest::keyClick(FicheAffStatEtablissement->CBNiveau, Qt::Key_Home);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_FALSE(FicheAffStatEtablissement->Donnees.Lignes.empty());
    // The text of the combo is turned into the code page like the translated captions, so that one
    // conversion, Utf8, serves for every search in the printout.
    const std::string niveau = win::FromQString(FicheAffStatEtablissement->CBNiveau->currentText());
    texte = ImprimerParCtrlP<TFicheImpStatEtablissement>(*this, "statistiques-impression-etablissement-administrateur", formes);
    ASSERT_EQ(formes, 1) << "Ctrl+P on the establishment page; " << EtatCtrlP;
    EXPECT_NE(texte.find(Utf8(TraduireCle("EcnImpStatEtablissementTitrePage"))), std::string::npos) << texte;
    EXPECT_NE(texte.find(Utf8(niveau)), std::string::npos) << niveau << "\n" << texte;

    // class profiles: 5A's level given every subject, chosen at the keyboard
    ASSERT_NO_FATAL_FAILURE(CliquerPageStat(kPageStatProfilsClasse));
    TFicheProfilClasse* pc = FicheProfilClasse;
    ASSERT_TRUE(ProfilClassesAffiche && pc);
    const uint32_t cinquieme = LireNiveauClasse(ClasseDeNom("5A"));
    const auto it = std::find(pc->Niveaux.begin(), pc->Niveaux.end(), cinquieme);
    ASSERT_NE(it, pc->Niveaux.end());
    for (uint32_t position = 1;; ++position) {
        const uint32_t m = NumeroALaPosition(UniteMetaMatieres(), position, 1);
        if (!m) break;
        CreerRelationNiveauMetaMatiere(cinquieme, m);
    }
    pc->CBNiveau->setFocus();
    QTest::keyClick(pc->CBNiveau, Qt::Key_Home);
    for (int k = 0; k < int(it - pc->Niveaux.begin()); ++k) QTest::keyClick(pc->CBNiveau, Qt::Key_Down);
    essai_coquille::TournerJusquAOisivete();
    // A level without lines would leave no class to look for in the printout, so the data is
    // checked before printing.
    ASSERT_FALSE(pc->Donnees.Lignes.empty());
    texte = ImprimerParCtrlP<TFicheImpProfilClasse>(*this, "statistiques-impression-profils-administrateur", formes);
    ASSERT_EQ(formes, 1) << "Ctrl+P on the class profiles page; " << EtatCtrlP;
    EXPECT_NE(texte.find(Utf8(TraduireCle("EcnImpProfilClasseNiveau") + " : " + win::FromQString(pc->CBNiveau->currentText()))), std::string::npos)
        << texte;
    EXPECT_NE(texte.find("5A"), std::string::npos) << texte;

    // the discipline tab's statistics page: the printout of the type its combo shows
    ASSERT_TRUE(CliquerOnglet(kOngletSanctions));
    QTabWidget* discipline = f->findChild<QTabWidget*>("OngletSanction");
    ASSERT_NE(discipline, nullptr);
    QTest::mouseClick(discipline->tabBar(), Qt::LeftButton, {}, discipline->tabBar()->tabRect(kPageStatistiquesSanctions).center());
    essai_coquille::TournerJusquAOisivete();
    TFicheAffStatPunitionSanction* p = FicheAffStatPunitionSanction;
    ASSERT_TRUE(StatPunitionSanctionAffichee && p);
    ASSERT_EQ(p->Hote, HoteStatPunition::Discipline);
    p->CBTypeStatistique->setFocus();
    // The sanctions page visited earlier set the shared type to sanctions, so the combo is moved
    // to its first entry, the punishments, before printing.
    QTest::keyClick(p->CBTypeStatistique, Qt::Key_Home);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(ModeStatPunitions);
    texte = ImprimerParCtrlP<TFicheImpStatPunitionSanction>(*this, "statistiques-impression-discipline-administrateur", formes);
    ASSERT_EQ(formes, 1) << "Ctrl+P on the discipline tab's statistics page; " << EtatCtrlP;
    EXPECT_NE(texte.find(Utf8(TraduireCle("EcnImpStatPunitionSanctionTitrePagePunitions"))), std::string::npos) << texte;
    EXPECT_NE(texte.find("(100,00%)"), std::string::npos) << texte;
    // The open forms are freed while `imprimantes` still exists; as a local, it is destroyed only
    // after this line.
    LibererFichesOuvertes();
}

// A consultation user made on the users screen, in the consultation mode the administrator set up on
// the modes screen without the printouts: on the statistics pages his mode opens, the print command
// is greyed and Ctrl+P opens nothing.
TEST_F(OngletStatistiquesDemo, CtrlPSansDroitDImpression) {
    constexpr ::essai::CompteEssai kAdministrateurModes{"AM", "MODES"};
    constexpr ::essai::CompteEssai kConsultationStat{"CS", "PARENT"};
    const std::string profils = dossier.filePath("Tvl2007.Profils").toStdString();
    ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(
        profils, {{kAdministrateurModes, "Administrateur modes"}, {kConsultationStat, "Parents statistiques", "Consultation statistiques", {}, {}, true}}));
    connexion_.emplace(::essai::ConnexionDonnees::FichierExistant{profils});
    ASSERT_TRUE(connexion_->Connecter(kAdministrateurModes, [] { return ConnecterEtChoisirModeAcces({}); }));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
    ASSERT_NO_FATAL_FAILURE(DonnerDesRetenues(12));
    // Set inside the responder and checked after the command returns, so a modes screen that never
    // opened leaves it false and fails the test.
    bool mode = false;
    {
        test::Repondeur<TFicheModeConsult> r([&](TFicheModeConsult* fm) {
            fm->activateWindow();
            TControlesModeConsult& m = fm->Modes[0];
            auto cliquer = [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, 8)); };
            // Clicked only when the mode is off, since a click on a mode already active could turn
            // it off again.
            if (!m.Actif) cliquer(fm->ButtonMode1);
            // The password and its confirmation are typed only when the mode's functions are still
            // closed; each entry is ended with Enter.
            if (!m.FonctionnalitesOuvertes) {
                m.EditPassword->setFocus();
                QTest::keyClicks(m.EditPassword, "parents");
                QTest::keyClick(m.EditPassword, Qt::Key_Return);
                m.EditConfirm->setFocus();
                QTest::keyClicks(m.EditConfirm, "parents");
                QTest::keyClick(m.EditConfirm, Qt::Key_Return);
            }
            if (m.CheckBoxImpression->Checked()) cliquer(m.CheckBoxImpression);
            // Read back from the screen's own data after the clicks: the functions must have
            // opened and the byte for printouts must be 0. Either one alone would not show that
            // the mode lacks the printouts.
            mode = m.FonctionnalitesOuvertes && m.Fonctionnalites.Octets[kFctImpressions] == 0;
            QTest::keyClick(fm, Qt::Key_Escape);
        });
        FicheMenus()->ExecuterCommande("CmdModesConsultation", 0);
    }
    ASSERT_TRUE(mode);
    // The mode has to be saved before the next login, which opens the base again and reads the
    // mode from there.
    FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);

    ASSERT_TRUE(connexion_->Connecter(kConsultationStat, [] { return ConnecterEtChoisirModeAcces({}); }));
    ASSERT_NO_FATAL_FAILURE(OuvrirDeNouveau(0, "PARENTS"));
    ASSERT_TRUE(ReseauEnConsultation());
    ASSERT_FALSE(AdministrationEcrans.AutoriseImpressions());
    // If the tab can't be opened, the rights must explain it before the test is skipped; a tab
    // that is refused although the right exists is still a failure.
    if (!CliquerOnglet(kOngletStatistiques)) {
        EXPECT_FALSE(AdministrationEcrans.AutoriseAccesStatistiques());
        GTEST_SKIP() << "the consultation mode opens no statistics page";
    }
    test::ImprimantesEssai imprimantes;
    QAction* imprimer = FicheMenus()->Action("PrintBtn");
    ASSERT_NE(imprimer, nullptr);
    int vues = 0;
    // These are the pages whose printouts the responders below know. Pages the mode hides are
    // passed over, and `vues` counts the others so that a loop that tested nothing doesn't pass.
    for (int page : {kPageStatPunitions, kPageStatSanctions, kPageStatProfilsClasse, kPageStatEtablissements}) {
        QTabWidget* o = OngletsStatistiques();
        ASSERT_NE(o, nullptr);
        if (!o->isTabVisible(page)) continue;
        ++vues;
        ASSERT_NO_FATAL_FAILURE(CliquerPageStat(page));
        // The menu action and the key are checked separately, as a greyed command alone would not
        // prove that Ctrl+P does nothing.
        EXPECT_FALSE(imprimer->isEnabled()) << "File > Print greyed on page " << page;
        int formes = 0;
        // One responder for each form type that these pages can open. A printout that opened in
        // spite of the mode would be counted and closed at once, so the test reports it instead of
        // waiting on an open form.
        test::Repondeur<TFicheImpStatPunitionSanction> r1([&](TFicheImpStatPunitionSanction* fi) {
            ++formes;
            QTest::mouseClick(fi->QRVCLImprimante1->BtnFermer, Qt::LeftButton);
        });
        test::Repondeur<TFicheImpStatEtablissement> r2([&](TFicheImpStatEtablissement* fi) {
            ++formes;
            QTest::mouseClick(fi->QRVCLImprimante1->BtnFermer, Qt::LeftButton);
        });
        test::Repondeur<TFicheImpProfilClasse> r3([&](TFicheImpProfilClasse* fi) {
            ++formes;
            QTest::mouseClick(fi->QRVCLImprimante1->BtnFermer, Qt::LeftButton);
        });
        ASSERT_NO_FATAL_FAILURE(CtrlP());
        EXPECT_EQ(formes, 0) << "no printout on page " << page << ": " << EtatCtrlP;
    }
    EXPECT_GT(vues, 0) << PagesVuesStat();
    test::SauverImage(f, "statistiques-sans-impressions-consultation");
    LibererFichesOuvertes();
}

} // namespace
} // namespace tvl::essai_demo
