// The class profile view of the results' classes page in the real program on the demonstration base,
// for an administrator made on the users screen: the profile's button clicked, the grid against the
// computed rows, a bound edited in place (25 refused, then a good value taken), the level changed
// with the keyboard, and Ctrl+P on the profile read back from its PDF.
#include <gtest/gtest.h>

#include <QFile>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <string>

#include "Artefacts.h"
#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "OngletResultatsEssai.h"
#include "controls/VclSaisie.h"
#include "platform/windows/CodePages.h"
#include "print/PagesDessineesEssai.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/results/EcnImpProfilClasse.h"
#include "dialogs/AffichagePeriode.h"
#include "dialogs/ListeSelection.h"
#include "tables/structure/SelectionPeriodes.h"
#include "controls/Ecran.h"
#include "people/ListesRessources.h"
#include "results/core/EcnAffResultatGroupeClasse.h"
#include "results/core/FicheResultats.h"
#include "results/statistics/ProfilClasseCalcul.h"
#include "results/statistics/ProfilClasseEcran.h"
#include "tables/NumerosTables.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/structure/TvlClasses.h"
#include "tables/services/TvlRelationNiveauMetaMatiere.h"
#include "objectdb/Traduction.h"

namespace tvl::essai_demo {
namespace {

// Runs one long scenario through the real screen, where each step starts from the state the one
// before it left. Clicks and keys change global settings (the band bounds, the chosen subjects,
// the level's index) and the form's own data, which the calculation reaches through a global
// pointer; the checks then compare globals, form data and captions with one another. The level
// must be given subjects before it is chosen, and the narrowing of subjects, the bounds, the
// period and the printout all need that filled profile. The last steps go back to the empty level
// and to the averages view.
constexpr ::essai::CompteEssai kAdministrateurProfil{"AP", "PROFIL"};

// The four guards wrap the globals this scenario changes: both sets of bounds, the subject
// selection and the level's index. They are members, so they live as long as the fixture and span
// the whole test.
class ProfilClasseDemo : public OngletResultatsSurDemo {
public:
    ::essai::GardeCrochet<std::vector<int32_t>> inf_{BornesInfMoyenne};
    ::essai::GardeCrochet<std::vector<int32_t>> sup_{BornesSupMoyenne};
    ::essai::GardeCrochet<std::set<uint32_t>> selection_{SelectionMetaMatieresProfil};
    ::essai::GardeCrochet<int> niveau_{IndexNiveauProfil};

    // Refuses to click a hidden or disabled widget, since such a click would do nothing and a
    // later check would fail far from the cause. A failed ASSERT leaves only this helper, so
    // callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well. The event loop then turns until
    // idle, so callers read settled state.
    static void Cliquer(QWidget* w) {
        ASSERT_TRUE(w->isVisible() && w->isEnabled()) << w->objectName().toStdString();
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
        essai_coquille::TournerJusquAOisivete();
    }
    // The panel clicked; the entry in place it opens gets the text and Enter.
    static void SaisirBorne(QWidget* panneau, const QString& texte) {
        // The typing is left to a timer started before the click, so it can happen while the
        // click's own event loop is still turning. The lambda holds copies of the text and the
        // shared count, so it stays valid if it fires after this function has returned.
        auto* t = new QTimer;
        auto essais = std::make_shared<int>(0);
        QObject::connect(t, &QTimer::timeout, [t, texte, essais] {
            // Either kind of entry may open: the numeric one is taken if it exists, the simple one
            // otherwise.
            QWidget* champ = ChampSaisieNumerique ? static_cast<QWidget*>(ChampSaisieNumerique.data()) : ChampSaisieSimple.data();
            // Ticks come every 5 ms, so 399 of them may pass without a visible entry, about two
            // seconds, before the wait ends and a missing entry is reported.
            if ((!champ || !champ->isVisible()) && ++*essais < 400) return;
            // Stopped before any key is sent: the keys may turn the event loop, and another tick
            // would type the text a second time.
            t->stop();
            t->deleteLater();
            ASSERT_NE(champ, nullptr) << "no entry in place";
            // Selects the bound already in the entry so that the typed text replaces it; otherwise
            // typing 9 over 5 could give 59 or 95.
            QTest::keyClick(champ, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(champ, texte);
            QTest::keyClick(champ, Qt::Key_Return);
        });
        t->start(5);
        Cliquer(panneau);
    }
};

TEST_F(ProfilClasseDemo, GrilleBornesEtNiveau) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur(kAdministrateurProfil, "Administrateur du profil"));
    ASSERT_TRUE(CliquerOnglet(kOngletResultats));
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageResultatsClasses));
    TFicheAffichageResultatGroupeClasse* c = FicheAffichageResultatGroupeClasse;
    ASSERT_NE(c, nullptr);
    TFicheListeRessources* classes = FicheListeClasses();
    ASSERT_NE(classes, nullptr);
    ASSERT_GE(classes->Liste->count(), 1);
    // The click goes to the viewport because that is the widget which receives a list's mouse
    // events, and the item's rectangle is in its coordinates.
    QTest::mouseClick(classes->Liste->viewport(), Qt::LeftButton, {}, classes->Liste->visualItemRect(classes->Liste->item(0)).center());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(c->BtnAffResultatProfil->isVisible()) << "an administrator sees the profile's button";
    ASSERT_NO_FATAL_FAILURE(Cliquer(c->BtnAffResultatProfil));
    ASSERT_EQ(VueResultatGroupeClasse, kVueResultatProfil);
    ASSERT_TRUE(ProfilClassesAffiche);
    TFicheProfilClasse* p = FicheProfilClasse;
    ASSERT_NE(p, nullptr);
    // The calculation works on whatever this pointer designates. The period check further down
    // relies on it, pointing it elsewhere for a moment.
    ASSERT_EQ(DonneesProfilClassesCourantes, &p->Donnees);
    EXPECT_TRUE(p->PanelAffichageProfilClasse->isVisible());
    // Read in pairs with the upper bounds, these give five bands: 0-5, 5-10, 8-12, 10-15 and
    // 15-20. They overlap, an average of 9 lying in both the second and the third, so the bands'
    // counts need not add up to the number of pupils.
    EXPECT_EQ(BornesInfMoyenne, (std::vector<int32_t>{0, 5, 8, 10, 15}));
    EXPECT_EQ(BornesSupMoyenne, (std::vector<int32_t>{5, 10, 12, 15, 20}));
    EXPECT_EQ(c->PanelBoutonsResultatGroupeClasse->parentWidget(), p->PanelBoutons) << "the view buttons in the profile's title";

    // the demonstration's levels have no reference subject: the empty state
    ASSERT_GE(p->CBNiveau->count(), 2);
    EXPECT_EQ(p->CBNiveau->currentIndex(), 0);
    EXPECT_FALSE(p->BtnSelectionMatiere->isEnabled());
    EXPECT_EQ(p->LabelMatieresChoisies->Caption(), TraduireCle("EcnAffProfilClassePasDeMatieres"));
    EXPECT_EQ(p->PanelAffichage->Caption(), TraduireCle("EcnAffProfilClassePasDeNotesPourMatieres"));
    EXPECT_FALSE(p->PanelListes->isVisible());
    EXPECT_TRUE(p->Donnees.Lignes.empty());
    test::SauverImage(f, "profil-classe-niveau-sans-matiere-administrateur");

    // every reference subject linked to 5A's level, which is chosen with the keyboard
    const uint32_t cinquieme = LireNiveauClasse(ClasseDeNom("5A"));
    const auto it = std::find(p->Niveaux.begin(), p->Niveaux.end(), cinquieme);
    ASSERT_NE(it, p->Niveaux.end());
    const int index = int(it - p->Niveaux.begin());
    // The empty state was checked on index 0, so the level being filled has to be another one; an
    // index of 0 would also send no Down key below.
    ASSERT_GT(index, 0) << "the first level is the one without classes";
    // Positions count from 1, and a number of 0 marks the end of the subjects.
    for (uint32_t position = 1;; ++position) {
        const uint32_t m = NumeroALaPosition(UniteMetaMatieres(), position, 1);
        if (!m) break;
        CreerRelationNiveauMetaMatiere(cinquieme, m);
    }
    ASSERT_GT(NiveauCompterMetaMatieres(cinquieme), 0u);
    p->CBNiveau->setFocus();
    // One Down key moves one level, so an index of 3 takes three keys. The loop settles after
    // each, letting the levels passed on the way finish before the next key.
    for (int k = 0; k < index; ++k) {
        QTest::keyClick(p->CBNiveau, Qt::Key_Down);
        essai_coquille::TournerJusquAOisivete();
    }
    EXPECT_EQ(IndexNiveauProfil, index);
    EXPECT_EQ(p->Donnees.Niveau, cinquieme);
    EXPECT_TRUE(p->BtnSelectionMatiere->isEnabled());
    // A reference to the form's live data, not a copy: after each later action it shows the
    // recomputed profile. Values needed for a before-and-after comparison are therefore copied
    // apart.
    const TDonneesProfilClasses& d = p->Donnees;
    ASSERT_FALSE(d.Lignes.empty()) << "a level of the demonstration has marks";
    EXPECT_EQ(IndexNiveauProfil, p->CBNiveau->currentIndex());
    EXPECT_EQ(p->LabelMatieresChoisies->Caption(), TraduireCle("EcnAffProfilClasseToutes"));
    EXPECT_TRUE(p->ListeProfils->isVisible());
    EXPECT_TRUE(p->ListeTotalClasse->isVisible());
    EXPECT_TRUE(p->LabelTranches->isVisible());
    EXPECT_EQ(p->ListeProfils->RowCount(), int(d.Lignes.size()) + 2);
    EXPECT_EQ(p->ListeTotal->RowCount(), int(d.Lignes.size()) + 2);
    EXPECT_EQ(p->ListeProfils->FixedCols(), 2);
    // Two fixed columns, then two for each class: three classes give 2 + 2 * 3 = 8 columns.
    EXPECT_EQ(p->ListeProfils->LireNombreColonnes(), 2 + 2 * int(d.NumerosClasses.size()));
    // The first two rows are the girls and the boys, in that order, with one count per class.
    // Added over the classes, they must give the total of pupils.
    int32_t filles = 0, garcons = 0;
    for (int32_t n : d.Lignes[0].NombresClasses) filles += n;
    for (int32_t n : d.Lignes[1].NombresClasses) garcons += n;
    EXPECT_EQ(d.TotalEleves, filles + garcons);
    for (TVyxPanel* b : p->BornesSup) ASSERT_NE(b, nullptr);
    EXPECT_TRUE(p->BornesSup[4]->isVisible());
    EXPECT_EQ(p->BornesSup[4]->Caption(), "20");
    test::SauverImage(f, "profil-classe-administrateur");

    // one subject unticked in the pick list: the profile over the others
    const int32_t total = d.TotalMetaMatieres;
    // With two subjects or more, unticking one still leaves a selection that is not empty.
    ASSERT_GE(total, 2);
    int fenetres = 0;
    {
        // The responder is set up before the click because it has to answer the window while that
        // click is still being handled. Its block ends its life before the next responder is made.
        test::Repondeur<TFicheListeSelection> r([&](TFicheListeSelection* l) {
            ++fenetres;
            TVyxStringList* liste = l->ListeSelection->Liste;
            ASSERT_EQ(liste->RowCount() - liste->FixedRows(), total) << "the level's subjects with a name";
            vcl::TRect cellule;
            liste->RectangleCellule(1, liste->FixedRows(), cellule);
            // All subjects start ticked, so a single click on the first row below the titles
            // removes exactly one.
            QTest::mouseClick(liste->Client(), Qt::LeftButton, {}, QPoint((cellule.Left + cellule.Right) / 2, (cellule.Top + cellule.Bottom) / 2));
            test::SauverImage(l, "profil-classe-matieres-administrateur");
            QTest::mouseClick(l->BtnValider, Qt::LeftButton, {}, l->BtnValider->rect().center());
        });
        ASSERT_NO_FATAL_FAILURE(Cliquer(p->BtnSelectionMatiere));
    }
    // The count proves that the window really opened and was answered once; the cancelled opening
    // brings it to 2.
    EXPECT_EQ(fenetres, 1);
    EXPECT_EQ(int32_t(d.MetaMatieresChoisies.size()), total - 1);
    EXPECT_EQ(SelectionMetaMatieresProfil, d.MetaMatieresChoisies);
    // With five subjects, for instance, the caption reads (4/5).
    EXPECT_EQ(p->LabelMatieresChoisies->Caption(), "(" + std::to_string(total - 1) + "/" + std::to_string(total) + ")");
    EXPECT_FALSE(p->LabelMatieresChoisies->toolTip().isEmpty()) << "the chosen subjects' names";
    // cancelled: the selection kept, nothing recomputed
    const std::set<uint32_t> choisies = d.MetaMatieresChoisies;
    {
        test::Repondeur<TFicheListeSelection> r([&](TFicheListeSelection* l) {
            ++fenetres;
            QTest::mouseClick(l->BtnAnnuler, Qt::LeftButton, {}, l->BtnAnnuler->rect().center());
        });
        ASSERT_NO_FATAL_FAILURE(Cliquer(p->BtnSelectionMatiere));
    }
    EXPECT_EQ(fenetres, 2);
    EXPECT_EQ(d.MetaMatieresChoisies, choisies);
    test::SauverImage(f, "profil-classe-sans-une-matiere-administrateur");

    // 25 as an upper bound changes nothing; 9 for the first band's upper bound is taken
    const std::vector<TLigneProfil> avant = d.Lignes;
    ASSERT_NO_FATAL_FAILURE(SaisirBorne(p->BornesSup[0], "25"));
    EXPECT_EQ(BornesSupMoyenne[0], 5);
    EXPECT_EQ(p->BornesSup[0]->Caption(), "5");
    // The second band is 5-10, so a lower bound of 10 would leave it without width.
    ASSERT_NO_FATAL_FAILURE(SaisirBorne(p->BornesInf[1], "10"));
    EXPECT_EQ(BornesInfMoyenne[1], 5) << "a lower bound equal to the band's upper one changes nothing";
    // 9 passes the second band's lower bound of 5 and is still taken: bands may overlap.
    ASSERT_NO_FATAL_FAILURE(SaisirBorne(p->BornesSup[0], "9"));
    EXPECT_EQ(BornesSupMoyenne[0], 9);
    EXPECT_EQ(p->BornesSup[0]->Caption(), "9");
    // Bands are numbered from 1 in the rows but from 0 in the bounds, so category 1 goes with
    // BornesSup[0]. The pointers stay null when no such row exists, which the assertion below
    // catches.
    const TLigneProfil* tranche1 = nullptr;
    const TLigneProfil* tranche1Avant = nullptr;
    for (const TLigneProfil& l : d.Lignes)
        if (l.Rubrique == kRubriqueProfilTranche && l.Categorie == 1) tranche1 = &l;
    for (const TLigneProfil& l : avant)
        if (l.Rubrique == kRubriqueProfilTranche && l.Categorie == 1) tranche1Avant = &l;
    ASSERT_TRUE(tranche1 && tranche1Avant);
    // Equality is allowed because there may be no pupil whose average lies between 5 and 9.
    EXPECT_GE(tranche1->Total, tranche1Avant->Total) << "a wider first band holds at least as many pupils";
    test::SauverImage(f, "profil-classe-borne-9-administrateur");

    // the next period in the docked chooser, with the keyboard: the profile follows it
    ASSERT_NE(FicheAffichagePeriode, nullptr);
    TListeCalendrier* periodes = FicheAffichagePeriode->CBPeriode;
    ASSERT_TRUE(p->VyxPanelComboPeriode->isAncestorOf(periodes)) << "the chooser docked in the profile's title";
    ASSERT_GT(periodes->count(), periodes->currentIndex() + 1);
    const SelectionPeriode avantPeriode = AffichagePeriodes.Selection;
    periodes->setFocus();
    QTest::keyClick(periodes, Qt::Key_Down);
    essai_coquille::TournerJusquAOisivete();
    // Without a real change of period, the comparison below would also pass on a profile that had
    // not been refreshed.
    ASSERT_NE(ComparerSelectionsPeriode(AffichagePeriodes.Selection, avantPeriode), 0);
    // The expected profile gets the screen's level and subjects, then the calculation fills it
    // through the redirected global pointer. The pointer goes back to the form's data at once, as
    // this object is local and the screen goes on using the pointer.
    TDonneesProfilClasses attendu;
    attendu.Niveau = p->Donnees.Niveau;
    attendu.MetaMatieresChoisies = p->Donnees.MetaMatieresChoisies;
    attendu.TotalMetaMatieres = p->Donnees.TotalMetaMatieres;
    DonneesProfilClassesCourantes = &attendu;
    CalculerProfilClasses(false);
    DonneesProfilClassesCourantes = &p->Donnees;
    EXPECT_EQ(p->Donnees.MoyennesClasses, attendu.MoyennesClasses) << "computed again for the period shown";
    EXPECT_EQ(p->Donnees.EffectifsClasses, attendu.EffectifsClasses);
    test::SauverImage(f, "profil-classe-periode-suivante-administrateur");

    // Ctrl+P on the profile: its printout, the level and the period of the screen in its title, a
    // class of the level and the total column read back from the PDF
    const std::string pdf = test::DossierArtefacts() + "/profil-classe-impression-administrateur.pdf";
    // Removes the PDF of an earlier run, so that finding the file afterwards shows this run wrote
    // it.
    QFile::remove(QString::fromStdString(pdf));
    int formes = 0;
    ResultatPassage passage;
    std::string niveauImprime;
    {
        test::Repondeur<TFicheImpProfilClasse> repondeur([&](TFicheImpProfilClasse* fi) {
            ++formes;
            niveauImprime = fi->Demande.Niveau;
            // Set before the preview button is clicked, so that the preview exports the report to
            // files.
            fi->QRVCLReport1.ShowPreview = [&](report::Report& r) {
                EXPECT_TRUE(r.ExportPdf(pdf));
                r.ExportPng(test::DossierArtefacts() + "/profil-classe-impression-administrateur", 60);
            };
            QTest::mouseClick(fi->QRVCLImprimante1->BtnApercu, Qt::LeftButton);
            // Read between the two clicks: after the preview has run, and before the form is
            // closed.
            passage = fi->DernierPassage;
            QTest::mouseClick(fi->QRVCLImprimante1->BtnFermer, Qt::LeftButton);
        });
        CtrlP();
    }
    ASSERT_EQ(formes, 1) << "Ctrl+P opens the class profile printout; " << EtatCtrlP;
    EXPECT_EQ(niveauImprime, win::FromQString(p->CBNiveau->currentText()));
    EXPECT_GT(passage.Pages, 0);
    ASSERT_TRUE(QFile::exists(QString::fromStdString(pdf)));
    {
        const std::string texte = test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
        // Captions and names are in the Windows code page while the extracted text is UTF-8, so
        // accented letters would not match without this conversion.
        const auto utf8 = [](const std::string& ansi) { return win::ToQString(ansi).toStdString(); };
        std::string premiere;
        LireNomClasse(p->Donnees.NumerosClasses.front(), premiere);
        for (const std::string& attendu : {utf8(TraduireCle("EcnImpProfilClasseNiveau") + " : " + niveauImprime), utf8(premiere),
                                           utf8(TraduireCle("EcnAffProfilClasseTotalClasse")), utf8(TraduireCle("EcnAffProfilClasseFilles"))})
            EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
    }

    // back to the first level with the keyboard: no subject again
    p->CBNiveau->setFocus();
    // Home reaches the first level in one key, whatever the current index.
    QTest::keyClick(p->CBNiveau, Qt::Key_Home);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(IndexNiveauProfil, 0);
    EXPECT_TRUE(SelectionMetaMatieresProfil.empty());
    EXPECT_TRUE(p->Donnees.Lignes.empty());
    EXPECT_FALSE(p->PanelListes->isVisible());

    // back to the averages table: the buttons go home
    ASSERT_NO_FATAL_FAILURE(Cliquer(c->BtnAffResultatMoyenne));
    EXPECT_FALSE(ProfilClassesAffiche);
    // The view buttons are one shared panel moved between parents, so leaving the profile has to
    // take them out of its title.
    EXPECT_NE(c->PanelBoutonsResultatGroupeClasse->parentWidget(), p->PanelBoutons);
}

} // namespace
} // namespace tvl::essai_demo
