// The infirmary visit dialog in the real program on the demonstration base, the administrator
// logged in: opened from the visit's row of the list under the pupil absence grid, beside the
// companion's column, with the pupil's name in its title and the companions of the visit's class;
// the return moved, a companion and a comment given, Valider; the base saved and opened again keeps
// them. Opened at the main window's bottom right corner, it stays inside the window.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QRadioButton>
#include <QTest>
#include <cmath>
#include <string>
#include <vector>

#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "GardeModesPages.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/TexteRicheCorrige.h"
#include "dialogs/ElementsDialogue.h"
#include "dialogs/PanelEleves.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "schoollife/EtapesPassageInfirmerie.h"
#include "schoollife/absence/EcnAffGrilleAbsRetEleve.h"
#include "schoollife/absence/OngletAbsences.h"
#include "schoollife/absence/PagesAbsence.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/viescolaire/FiltresVieScolaire.h"
#include "tables/viescolaire/PlacesHoraires.h"
#include "tables/viescolaire/TvlOrdresPassageInfirmerie.h"
#include "tables/viescolaire/TvlPassageInfirmerie.h"

namespace tvl {
namespace {

// The grid's selected week and the place conversions both use this number; if they differed, a
// visit would be created outside the week the grid shows.
constexpr int32_t kSemainePassage = 3;

// The fixture drives the grid with real clicks and keys, but reads visits straight from the base,
// so a check does not depend on what the screen displays.
class PassageInfirmerieDemo : public essai_demo::FenetreSurDemo {
public:
    ::essai::GardeEtatGrilleAbsences etatGrille_;
    // Both members are initialised when the fixture is built, before any test step can change the
    // global selection of pupils, so they hold the state to put back.
    const std::vector<uint32_t> selectionEleves_ = SelectionRessources[kVueRessourceEleves].OrdreSelection();
    const uint32_t eleveCourant_ = SelectionRessources[kVueRessourceEleves].Courant;

    // The grid is hidden before the parent's teardown runs, and the selection is restored after
    // it, which also overwrites any change made on the way. Courant is written after Definir, so
    // the saved value stands whatever Definir leaves there.
    void TearDown() override {
        MasquerGrilleAbsRet();
        essai_demo::FenetreSurDemo::TearDown();
        SelectionRessources[kVueRessourceEleves].Definir(selectionEleves_);
        SelectionRessources[kVueRessourceEleves].Courant = eleveCourant_;
    }
    TFicheGrilleAbsRet* Grille() { return FicheGrilleAbsRet(); }

    // The attendance tab, the pupil grid of the week, the first pupil of 6A clicked.
    uint32_t OuvrirEleve6A() {
        // The week selection is emptied first, so that the grid covers this single week.
        VieScolaire.Semaines.Vider();
        VieScolaire.Semaines.Ajouter(kSemainePassage);
        // This helper returns a value, which rules out the ASSERT macros. Failures are recorded
        // with EXPECT or reported as 0, and the caller stops on 0.
        EXPECT_TRUE(CliquerOnglet(kOngletVieScolaire));
        if (ModeCourantAbsences() != kModeGrilleAbsences) SelectionnerModeAbsences(kModeGrilleAbsences);
        essai_coquille::TournerJusquAOisivete();
        if (!Grille()) return 0;
        QComboBox* classes = Grille()->ComboClasses;
        // findText gives -1 when the class is absent; the expectation then fails and the loop
        // below sends no Down key.
        const int cible = classes->findText("6A");
        EXPECT_GE(cible, 0);
        classes->setFocus();
        // Home gives a known start whatever class was chosen before: for index 2, Home goes to 0
        // and two Downs reach 2. Keys also make the combo box signal a user's choice, which
        // setting its index would not.
        QTest::keyClick(classes, Qt::Key_Home);
        for (int i = 0; i < cible; ++i) QTest::keyClick(classes, Qt::Key_Down);
        essai_coquille::TournerJusquAOisivete();
        if (!FicheListeElevesSelection) return 0;
        TVyxSortedStringList* l = FicheListeElevesSelection->ListeElevesSelection;
        vcl::TRect r;
        // FixedRows is the index of the first row after the header rows, hence the first pupil.
        l->RectangleCellule(0, l->Liste->FixedRows(), r);
        QTest::mouseClick(l->Liste->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        essai_coquille::TournerJusquAOisivete();
        // A pupil is returned just when the grid holds exactly one; none or several give 0.
        return ElevesGrilleAbsence().size() == 1 ? ElevesGrilleAbsence().front() : 0;
    }
    vcl::TRect RectangleCellule(const std::string& colonne, int ligne) {
        auto* l = Grille()->ListeAbsRet->Liste;
        // The displayed position counts from 1 while the rectangle call takes an index from 0.
        // With position 4, one fixed row and ligne 0, the cell asked for is (3, 1).
        const int position = l->LirePositionAfficheeColonne(l->LireNumeroColonne(colonne));
        EXPECT_GT(position, 0) << colonne;
        return l->CalculerRectangleCellule(position - 1, l->FixedRows() + ligne);
    }
    QPoint Cellule(const std::string& colonne, int ligne) {
        const vcl::TRect r = RectangleCellule(colonne, ligne);
        return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    // The pupil's only visit, as the base holds it.
    static PassageInfirmerie VisiteDe(uint32_t eleve) {
        // A missing or unreadable visit gives a default record, so the caller's checks can fail
        // without reading an empty vector.
        const std::vector<uint32_t> v = PassagesInfirmerieDeLEleve(eleve);
        EXPECT_EQ(v.size(), 1u);
        return v.empty() ? PassageInfirmerie{} : LireEnregistrement<PassageInfirmerie>(v.front()).value_or(PassageInfirmerie{});
    }
};

// Times are fractions of a day, 1440 minutes long: 0.4375 gives 630, or 10:30. Rounding absorbs
// the small differences left by arithmetic and by typing a time as text.
int64_t EnMinutesDemo(double t) { return std::llround(t * 1440.0); }

TEST_F(PassageInfirmerieDemo, CorrigeDepuisLaListeEtGardeApresEnregistrement) {
    using namespace essai_passage;
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
    const uint32_t eleve = OuvrirEleve6A();
    ASSERT_NE(eleve, 0u);
    // a visit over Tuesday morning's second slot, entered as the grid enters it
    const uint32_t place = ConvertirPlaceSemaineEnPlace(PlacesParJourGrille() + 1, kSemainePassage);
    ASSERT_TRUE(CreerPassageInfirmerieAPlace(eleve, place, place));
    const PassageInfirmerie avant = VisiteDe(eleve);
    ASSERT_GT(avant.HeureRetour, avant.HeureDepart);
    // The click aims at the round mark on the left, since a radio button wider than its text may
    // ignore a click at its centre.
    QTest::mouseClick(Grille()->RBInfirmerie, Qt::LeftButton, {}, QPoint(6, Grille()->RBInfirmerie->height() / 2));
    ActualiserGrilleAbsRet(true);
    essai_coquille::TournerJusquAOisivete();
    // RowCount includes the header rows; one row beyond them means that row 0 below is this visit.
    ASSERT_EQ(Grille()->ListeAbsRet->Liste->RowCount() - Grille()->ListeAbsRet->Liste->FixedRows(), 1);

    std::string nom;
    LireNomPrenomEleve(eleve, nom);
    // A return at 10:30 becomes 10:45, typed as "1045".
    const double retour = avant.HeureRetour + 15.0 / 1440;
    const std::string tape = FormaterDateHeure("hhnn", retour);
    std::string titre, compagnon;
    QPoint coin;
    int offerts = 0, hauteur = 0;
    {
        // The steps must be in place before the double click, because they act while the dialog is
        // open. They copy what they see into the locals above, which are checked once it has
        // closed.
        essai::Scenario s({
            LaisserDepart(),
            QuandSansSaisie([&] {
                titre = DialoguePassage()->PanelTitre->Caption();
                coin = DialoguePassage()->pos();
                hauteur = DialoguePassage()->height();
                offerts = DialoguePassage()->CBAccompagnateur->count();
                CliquerAuCentre(DialoguePassage()->PanelHeureRetour);
            }),
            QuandRetourOuvert([&] { TaperHeure(tape.c_str()); }),
            QuandSansSaisie([&] {
                QTest::keyClick(DialoguePassage()->CBAccompagnateur, Qt::Key_Down);
                compagnon = vcl::QStringToAnsi(DialoguePassage()->CBAccompagnateur->currentText());
                CliquerAuCentre(DialoguePassage()->EditCommentaire);
            }),
            QuandSansSaisie([] {
                QTest::keyClicks(DialoguePassage()->EditCommentaire, "Revenu calme");
                test::SauverImage(DialoguePassage(), "SaisiePassageInfirmerie-administrateur-depuis-la-liste");
                CliquerAuCentre(DialoguePassage()->BtnValider);
            }),
        });
        QTest::mouseDClick(Grille()->ListeAbsRet->Liste->Controle(), Qt::LeftButton, {}, Cellule("ColInfAccomp", 0));
        essai_coquille::TournerJusquAOisivete();
        // Had the steps not run, the checks below would compare empty values.
        ASSERT_TRUE(s.Joue()) << "the list's companion cell opens the visit dialog";
    }
    EXPECT_EQ(titre, TraduireCle("EcnAffSaisieAbsRetParProfModifPassage") + " " + nom);
    // The column's edge is converted to screen coordinates, the ones a window's position uses.
    const QPoint colonne = Grille()->ListeAbsRet->Liste->Controle()->mapToGlobal(QPoint(RectangleCellule("ColInfAccomp", 0).Left, 0));
    EXPECT_EQ(coin.x(), colonne.x()) << "beside the companion's column";
    // at the list's top, raised as far as the main window's bottom asks
    const vcl::TForm* principale = vcl::Application().MainForm;
    // With the list's top at 500, a window from 0 to 800 and a dialog 400 high, the expected top
    // is min(500, 400) = 400.
    EXPECT_EQ(coin.y(), std::min(Grille()->ListeAbsRet->mapToGlobal(QPoint(0, 0)).y(), principale->y() + principale->height() - hauteur));
    EXPECT_GE(offerts, 3) << "none, then the pupils of 6A";
    const PassageInfirmerie apres = VisiteDe(eleve);
    EXPECT_EQ(EnMinutesDemo(apres.HeureRetour), EnMinutesDemo(retour));
    EXPECT_NE(apres.Accompagnateur, 0u);
    EXPECT_EQ(apres.Commentaire.Texte(), "Revenu calme");
    std::string nomCompagnon;
    LireNomPrenomEleve(apres.Accompagnateur, nomCompagnon);
    // Each text is cut at its first double space, or kept whole if it has none.
    EXPECT_EQ(compagnon.substr(0, compagnon.find("  ")), nomCompagnon.substr(0, compagnon.find("  ")));
    test::SauverImage(Grille()->PanelListe, "liste-passages-administrateur-apres-correction");

    FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
    // Reopening makes the checks below read the saved file rather than records still in memory.
    ASSERT_NO_FATAL_FAILURE(OuvrirDeNouveau(0, ""));
    const PassageInfirmerie relue = VisiteDe(eleve);
    EXPECT_EQ(EnMinutesDemo(relue.HeureDepart), EnMinutesDemo(avant.HeureDepart));
    EXPECT_EQ(EnMinutesDemo(relue.HeureRetour), EnMinutesDemo(retour));
    EXPECT_EQ(relue.Accompagnateur, apres.Accompagnateur);
    EXPECT_EQ(relue.Commentaire.Texte(), "Revenu calme");
}

// Asked for at the main window's bottom right corner, the dialog moves up and left to stay inside.
TEST_F(PassageInfirmerieDemo, ResteDansLaFenetrePrincipale) {
    using namespace essai_passage;
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1024, 700));
    const uint32_t eleve = OuvrirEleve6A();
    ASSERT_NE(eleve, 0u);
    const uint32_t place = ConvertirPlaceSemaineEnPlace(1, kSemainePassage);
    ASSERT_TRUE(CreerPassageInfirmerieAPlace(eleve, place, place));
    const vcl::TForm* principale = vcl::Application().MainForm;
    ASSERT_NE(principale, nullptr);
    const QRect dedans = principale->geometry();
    QRect vue;
    essai::Scenario s({LaisserDepart(), QuandSansSaisie([&] {
                           vue = DialoguePassage()->geometry();
                           CliquerAuCentre(DialoguePassage()->BtnAnnuler);
                       })});
    double basse = 0, haute = 0;
    BornesJourneePassageInfirmerie(VisiteDe(eleve).HeureDepart, basse, haute);
    // The call below takes no visit number, so the visit must first be made the current record.
    ASSERT_TRUE(StockageAllerAuRecord(UnitePassagesInfirmerie().Table(), PassagesInfirmerieDeLEleve(eleve).front()));
    EXPECT_EQ(SaisirPassageInfirmerie(dedans.right() - 5, dedans.bottom() - 5, 0, false, false, "coin", 0, haute, basse),
              kPassageAnnule);
    EXPECT_TRUE(s.Joue());
    // A rectangle the steps never filled is null, and contains refuses it, so this cannot pass by
    // default.
    EXPECT_TRUE(dedans.contains(vue)) << "window " << dedans.x() << "," << dedans.y() << " " << dedans.width() << "x"
                                      << dedans.height() << ", dialog " << vue.x() << "," << vue.y() << " " << vue.width()
                                      << "x" << vue.height();
}

} // namespace
} // namespace tvl
