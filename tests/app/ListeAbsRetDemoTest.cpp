// The list under the pupil absence grid in the real program on the demonstration base: the
// administrator toggles a status, gives a reason through the reason chooser and deletes a row with
// the mouse and the keyboard; the base saved and opened again keeps what he did, and a consulting
// user then changes nothing. A visit's row opens the visit dialog, kept inside the main window.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QRadioButton>
#include <QTest>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "GardeModesPages.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "lessons/TvlGrille.h"
#include "controls/VclDialogue.h"
#include "controls/TexteRicheCorrige.h"
#include "dialogs/FicheSelection.h"
#include "dialogs/PanelEleves.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "schoollife/absence/GrilleAbsencesEcran.h"
#include "tables/personnes/TvlEleves.h"
#include "schoollife/EtapesPassageInfirmerie.h"
#include "schoollife/absence/EcnAffGrilleAbsRetEleve.h"
#include "schoollife/absence/OngletAbsences.h"
#include "schoollife/absence/PagesAbsence.h"
#include "schoollife/pupil/EvenementsEleve.h"
#include "dialogs/EtatVieScolaire.h"
#include "tables/viescolaire/GrilleAbsences.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlOrdresPassageInfirmerie.h"
#include "tables/viescolaire/TvlPassageInfirmerie.h"

namespace tvl {
namespace {

// OuvrirGrille makes this the one school-life week, so absences created in it show in the week's
// list, while those placed in week 5 by the yearly test stay out of it.
constexpr int32_t kSemaineListe = 3;

// Fixture for the list's tests. The helpers act through real mouse and key events on the form, and
// AbsenceA reads the result back from the table, so a test compares what was clicked with what the
// base holds.
class ListeAbsRetDemo : public essai_demo::FenetreSurDemo {
public:
    ::essai::GardeEtatGrilleAbsences etatGrille_;
    // Both values are read when the fixture is constructed, before a test clicks a pupil, because
    // the selection is global and would otherwise carry over into the next test.
    const std::vector<uint32_t> selectionEleves_ = SelectionRessources[kVueRessourceEleves].OrdreSelection();
    const uint32_t eleveCourant_ = SelectionRessources[kVueRessourceEleves].Courant;

    // The grid is hidden while the main window still stands, then the base class tears down. The
    // pupil selection is put back last, so nothing done during that teardown can overwrite it.
    void TearDown() override {
        MasquerGrilleAbsRet();
        essai_demo::FenetreSurDemo::TearDown();
        SelectionRessources[kVueRessourceEleves].Definir(selectionEleves_);
        SelectionRessources[kVueRessourceEleves].Courant = eleveCourant_;
    }

    TFicheGrilleAbsRet* Fiche() { return FicheGrilleAbsRet(); }

    // The attendance tab clicked, its absence page on the pupil grid.
    void OuvrirGrille() {
        // The range is set before the tab is clicked, so that the page opens on it. Emptying it
        // first leaves exactly one week, whatever an earlier screen had chosen.
        VieScolaire.Semaines.Vider();
        VieScolaire.Semaines.Ajouter(kSemaineListe);
        ASSERT_TRUE(CliquerOnglet(kOngletVieScolaire));
        // The page may open in another mode; the switch is made only then, and the event loop is
        // drained before the form is looked at.
        if (ModeCourantAbsences() != kModeGrilleAbsences) SelectionnerModeAbsences(kModeGrilleAbsences);
        essai_coquille::TournerJusquAOisivete();
        ASSERT_TRUE(GrilleAbsRetAffichee());
        ASSERT_NE(Fiche(), nullptr);
        ASSERT_GE(Fiche()->PanelFond->parentWidget()->width(), 1000) << "the page gives the grid the tab's room";
    }
    // Picks an item as a keyboard user would: Home goes to index 0, then one Down for each step,
    // so index 4 takes four presses. Going through key events makes the combo's own handlers run,
    // which setting the index directly might not do.
    static void Choisir(QComboBox* combo, const std::string& texte) {
        const int cible = combo->findText(vcl::AnsiToQString(texte));
        ASSERT_GE(cible, 0) << texte;
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Home);
        // When the first item is wanted, Home may change nothing and so announce nothing. Going
        // down and up again makes a real change that ends on index 0.
        if (cible == 0 && combo->currentIndex() == 0) QTest::keyClick(combo, Qt::Key_Down), QTest::keyClick(combo, Qt::Key_Up);
        for (int i = 0; i < cible; ++i) QTest::keyClick(combo, Qt::Key_Down);
        essai_coquille::TournerJusquAOisivete();
        // Counts on each Down moving by exactly one; Qt skips disabled items, and this check would
        // catch a landing elsewhere.
        ASSERT_EQ(combo->currentIndex(), cible);
    }
    // A pupil of 6A clicked in the docked pupil list: the first row, or the row of that pupil.
    uint32_t Eleve6A(uint32_t voulu = 0) {
        Choisir(Fiche()->ComboClasses, "6A");
        // The function returns a value, so the fatal ASSERT macros cannot be used here. It records
        // the failure and returns 0, which callers reject with ASSERT_NE.
        EXPECT_NE(FicheListeElevesSelection, nullptr);
        if (!FicheListeElevesSelection) return 0;
        TVyxSortedStringList* l = FicheListeElevesSelection->ListeElevesSelection;
        // Counts data rows from 0 and adds the fixed header rows back when asking for the cell, so
        // rank 0 with one header row is grid row 1.
        for (int rang = 0; rang < l->Liste->RowCount() - l->Liste->FixedRows(); ++rang) {
            vcl::TRect r;
            l->RectangleCellule(0, l->Liste->FixedRows() + rang, r);
            QTest::mouseClick(l->Liste->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
            essai_coquille::TournerJusquAOisivete();
            // The pupil is read from the grid, not from the row clicked. Anything but exactly one
            // pupil shown counts as 0.
            const uint32_t montre = ElevesGrilleAbsence().size() == 1 ? ElevesGrilleAbsence().front() : 0;
            // With voulu at 0 the loop ends after the first click, whatever is shown; otherwise it
            // goes on clicking down the list until the grid shows that pupil.
            if (voulu == 0 || montre == voulu) return montre;
        }
        return 0;
    }
    static uint32_t Place(int32_t jour, int32_t ligne) {
        // Days and rows both count from 0. If a day had 10 places, day 1 and row 2 would give 12
        // within the week, which is then converted to a place of the year.
        return ConvertirPlaceSemaineEnPlace(jour * PlacesParJourGrille() + ligne, kSemaineListe);
    }
    void Rafraichir() {
        // Needed after records are created straight in the base, since the screen took no part in
        // that and its rows must be rebuilt.
        ActualiserGrilleAbsRet(true);
        essai_coquille::TournerJusquAOisivete();
    }
    int LignesListe() { return Fiche()->ListeAbsRet->Liste->RowCount() - Fiche()->ListeAbsRet->Liste->FixedRows(); }
    // The centre of a data cell of the week's list (ligne from 0).
    vcl::TRect RectangleCelluleSemaine(const std::string& colonne, int ligne) {
        auto* l = Fiche()->ListeAbsRet->Liste;
        // A column's name gives its number, and the number gives its displayed position, which
        // counts from 1; the cell call counts from 0, hence the minus one. A position of 0 or less
        // is reported as a column not on display.
        const int position = l->LirePositionAfficheeColonne(l->LireNumeroColonne(colonne));
        EXPECT_GT(position, 0) << colonne;
        return l->CalculerRectangleCellule(position - 1, l->FixedRows() + ligne);
    }
    QPoint Cellule(const std::string& colonne, int ligne) {
        const vcl::TRect r = RectangleCelluleSemaine(colonne, ligne);
        return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    void DoubleCliquer(const std::string& colonne, int ligne) {
        QTest::mouseDClick(Fiche()->ListeAbsRet->Liste->Controle(), Qt::LeftButton, {}, Cellule(colonne, ligne));
        essai_coquille::TournerJusquAOisivete();
    }
    // The pupil's absence starting at that place, as the base holds it.
    static std::optional<Absence> AbsenceA(uint32_t eleve, uint32_t debut) {
        // Answers nullopt both when there is no table and when no absence matches. The record is
        // returned by value, so a result kept by a test still holds the old state after later
        // clicks.
        TTableStockage* t = UniteAbsences().Table();
        if (!t) return std::nullopt;
        // The walk below moves the table's current record, which AbsenceCourante() reads, so the
        // guard is taken before the first move and lives until the function returns.
        TPositionSauvee garde(t);
        for (bool suite = StockageAllerAuPremier(t, 0); suite; suite = StockageAllerAuSuivant(t, 0))
            if (AbsenceCourante().Eleve == eleve && AbsenceCourante().PlaceDebut == debut) return AbsenceCourante();
        return std::nullopt;
    }
};

// The reason chooser answered with the row of that reason, then Valider.
void ChoisirMotif(TFicheSelection* d, const std::string& libelle, int& ouvertures) {
    // Counted before any assertion, so an opening is recorded even if the choice then fails.
    ++ouvertures;
    TVyxStringList* l = d->ListeSelection->Liste;
    const int lignes = l->RowCount() - l->FixedRows();
    const std::vector<uint32_t> motifs = MotifsAbsenceNumeros();
    int rang = -1;
    // The reason's index in MotifsAbsenceNumeros() is used as its row, which holds only if the
    // chooser lists the reasons in that order. If two reasons share a label, the later one is
    // taken.
    for (size_t i = 0; i < motifs.size(); ++i)
        if (const auto m = LireEnregistrement<MotifAbsence>(motifs[i]); m && m->Libelle.Texte() == libelle) rang = int(i);
    ASSERT_GE(rang, 0) << libelle;
    // An extra row such as "none" would shift the rows and make the click land on another reason.
    // With one header row, the reason at index 4 is clicked at row 5.
    ASSERT_EQ(lignes, int(motifs.size())) << "every reason, no none row";
    vcl::TRect r;
    l->RectangleCellule(0, rang + l->FixedRows(), r);
    QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    QTest::mouseClick(d->BoutonValider, Qt::LeftButton);
}

// One test on purpose: the consulting part needs the base saved by the administrator part, and
// ouvertures counts across both.
TEST_F(ListeAbsRetDemo, AdministrateurModifiePuisConsultationNeChangeRien) {
    // A fatal assertion inside a helper leaves only that helper; this wrapper stops the test as
    // well, instead of letting it go on with a form that is not there.
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
    ASSERT_NO_FATAL_FAILURE(OuvrirGrille());
    const uint32_t eleve = Eleve6A();
    ASSERT_NE(eleve, 0u);
    // a reason whose default makes the absence receivable, and one that does not
    std::string recevable, nonRecevable;
    // Each assignment replaces the one before, so the last reason of each kind is kept. Only a
    // receivable one is required, since the chooser that would use the other must not open.
    for (uint32_t n : MotifsAbsenceNumeros())
        if (const auto m = LireEnregistrement<MotifAbsence>(n)) (m->Recevable ? recevable : nonRecevable) = m->Libelle.Texte();
    ASSERT_FALSE(recevable.empty());
    // Monday morning's first two places and Tuesday's afternoon first, without reason
    const int32_t midi = PremierePlaceApresMidiGrille();
    // The rest of the test relies on date order in the list: Monday's absence is row 0 and
    // Tuesday's row 1.
    const uint32_t lundi = Place(0, 0), mardi = Place(1, midi);
    ASSERT_TRUE(AbsenceCreer(eleve, 0, lundi, Place(0, 1), 0));
    ASSERT_TRUE(AbsenceCreer(eleve, 0, mardi, mardi, 0));
    ASSERT_NO_FATAL_FAILURE(Rafraichir());
    // Monday's absence covers two places yet makes one row, so two absences give two rows and not
    // three.
    ASSERT_EQ(LignesListe(), 2);

    // a double click on the receivable status inverts it
    const bool avant = AbsenceA(eleve, lundi)->Recevable != 0;
    DoubleCliquer("10", 0);
    EXPECT_EQ(AbsenceA(eleve, lundi)->Recevable != 0, !avant);

    // the reason cell opens the chooser; the chosen reason brings its receivable default
    int ouvertures = 0;
    {
        // The responder must be in place before the double click, which opens the chooser, and it
        // goes away at the end of the block so that it answers nothing later.
        test::Repondeur<TFicheSelection> choix{[&](TFicheSelection* d) { ChoisirMotif(d, recevable, ouvertures); }};
        DoubleCliquer("3", 0);
    }
    EXPECT_EQ(ouvertures, 1);
    const std::optional<Absence> motivee = AbsenceA(eleve, lundi);
    ASSERT_TRUE(motivee);
    // Motif 0 means no reason; checked fatally because the next line reads that reason's record.
    ASSERT_NE(motivee->Motif, 0u);
    EXPECT_EQ(LireEnregistrement<MotifAbsence>(motivee->Motif)->Libelle.Texte(), recevable);
    EXPECT_NE(motivee->Recevable, 0) << "the reason's default status copied";
    ASSERT_EQ(LignesListe(), 2) << "the rows rebuilt, none lost";
    test::SauverImage(Fiche()->PanelListe, "liste-absences-administrateur-motif-change");

    // Tuesday's row chosen, Delete, Yes: that absence only is gone, no row stays chosen
    QTest::mouseClick(Fiche()->ListeAbsRet->Liste->Controle(), Qt::LeftButton, {}, Cellule("2", 1));
    ASSERT_EQ(Fiche()->ListeAbsRet->NombreLignesSelectionnees(), 1);
    int questions = 0;
    {
        ::essai::GardeCrochet<TProcAfficherMessage> oui{ProcAfficherMessage};
        // Stands in for the message box and answers Yes at once, so no window waits for a user.
        // The guard gives the former procedure back at the end of the block.
        ProcAfficherMessage = [&](bool, const std::string&, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            ++questions;
            return int(vcl::mrYes);
        };
        QTest::keyClick(Fiche()->ListeAbsRet->Liste->Controle(), Qt::Key_Delete);
        essai_coquille::TournerJusquAOisivete();
    }
    EXPECT_EQ(questions, 1);
    EXPECT_FALSE(AbsenceA(eleve, mardi));
    // Also gives the check above its weight: AbsenceA answers nullopt without a table too, and
    // finding Monday's absence shows the table is there.
    EXPECT_TRUE(AbsenceA(eleve, lundi));
    EXPECT_EQ(LignesListe(), 1);
    EXPECT_EQ(Fiche()->ListeAbsRet->NombreLignesSelectionnees(), 0);
    // Saved before the base is opened again, as the second half reads its absences from the
    // reopened base.
    FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);

    // a consulting user on the base opened again: the changes kept, and none of his own taken
    ASSERT_TRUE(connexion_->Connecter(::essai::kConsultation));
    ASSERT_NO_FATAL_FAILURE(OuvrirDeNouveau(0, ""));
    // Read before the consulting user touches anything; the final comparisons are made against
    // this copy.
    const std::optional<Absence> relue = AbsenceA(eleve, lundi);
    ASSERT_TRUE(relue) << "the saved base keeps Monday's absence";
    EXPECT_EQ(LireEnregistrement<MotifAbsence>(relue->Motif)->Libelle.Texte(), recevable);
    EXPECT_NE(relue->Recevable, 0);
    EXPECT_FALSE(AbsenceA(eleve, mardi)) << "and not the deleted one";
    ASSERT_NO_FATAL_FAILURE(OuvrirGrille());
    // the pupil shown as the pupil list's selection shows him (the consulting user's list keeps
    // its own order)
    SelectionRessources[kVueRessourceEleves].Definir(std::vector<uint32_t>{eleve});
    ASSERT_NO_FATAL_FAILURE(Rafraichir());
    ASSERT_EQ(ElevesGrilleAbsence(), std::vector<uint32_t>{eleve});
    ASSERT_EQ(LignesListe(), 1) << "the consulting user sees the week's absence";
    {
        // No chooser is expected, but if one opened it would be answered with another reason and
        // counted, so the test would fail on its checks rather than wait on a dialog.
        test::Repondeur<TFicheSelection> choix{[&](TFicheSelection* d) { ChoisirMotif(d, nonRecevable, ouvertures); }};
        DoubleCliquer("3", 0);
        DoubleCliquer("10", 0);
        QTest::mouseClick(Fiche()->ListeAbsRet->Liste->Controle(), Qt::LeftButton, {}, Cellule("2", 0));
        QTest::keyClick(Fiche()->ListeAbsRet->Liste->Controle(), Qt::Key_Delete);
        essai_coquille::TournerJusquAOisivete();
    }
    // Still the administrator's single opening; a second one here would make it 2.
    EXPECT_EQ(ouvertures, 1) << "no chooser in consultation";
    const std::optional<Absence> inchangee = AbsenceA(eleve, lundi);
    ASSERT_TRUE(inchangee) << "not deleted";
    EXPECT_EQ(inchangee->Motif, relue->Motif);
    EXPECT_EQ(inchangee->Recevable, relue->Recevable);
    test::SauverImage(Fiche()->PanelListe, "liste-absences-consultation");
}

// The yearly list's row of another week moves the grid, the week chooser and the week's list there.
TEST_F(ListeAbsRetDemo, LigneDeLAnneeDUneAutreSemaine) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
    ASSERT_NO_FATAL_FAILURE(OuvrirGrille());
    const uint32_t eleve = Eleve6A();
    ASSERT_NE(eleve, 0u);
    const int32_t autre = kSemaineListe + 2;
    // Monday's first place in week 3, and Tuesday's first place in week 5: one full day of places
    // after the start of that week.
    const uint32_t ici = Place(0, 0), ailleurs = ConvertirPlaceSemaineEnPlace(PlacesParJourGrille(), autre);
    ASSERT_TRUE(AbsenceCreer(eleve, 0, ici, ici, 0));
    ASSERT_TRUE(AbsenceCreer(eleve, 0, ailleurs, ailleurs, 0));
    ASSERT_NO_FATAL_FAILURE(Rafraichir());
    // Two absences exist but one row is expected, because this list is limited to the current
    // week.
    ASSERT_EQ(LignesListe(), 1);
    QTest::mouseClick(Fiche()->BtnAfficherListeTotalite, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    auto* annee = Fiche()->ListeTotaliteAbsRet;
    ASSERT_TRUE(annee->isVisible());
    // the later week's row, in the year's order
    const int lignes = annee->RowCount() - annee->FixedRows();
    // The row clicked below is found by its position in the event lines, so the list must have
    // exactly one row for each line.
    ASSERT_EQ(lignes, int(LignesEvenementsNombre())) << "every absence of the year";
    int rang = 0;
    // Positions count from 1, which leaves 0 to mean not found and lets the loop stop at the first
    // match. Position 2 with one header row is therefore grid row 1 + 2 - 1 = 2.
    for (int i = 1; i <= lignes && !rang; ++i)
        if (LignesEvenementsAllerALaPosition(kIndexEvenementsEleve, uint32_t(i)) && LigneEvenementCourante().Place == ailleurs) rang = i;
    ASSERT_GT(rang, 0);
    const vcl::TRect r = annee->CalculerRectangleCellule(0, annee->FixedRows() + rang - 1);
    QTest::mouseClick(annee->Controle(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    essai_coquille::TournerJusquAOisivete();
    // The week is held in several places, namely the list's state, the school-life range, the
    // chooser and the grid; each is checked, since one left behind would show another week than
    // the rest.
    EXPECT_EQ(EtatAbsRet().SemaineCourante, autre);
    EXPECT_EQ(TMethodesDomaine::PremiereSemaine(VieScolaire.Semaines), autre);
    // Week 5 must replace week 3 in the range, not be added to it.
    EXPECT_EQ(TMethodesDomaine::NombreSemaines(VieScolaire.Semaines), 1);
    ASSERT_NE(Fiche()->ObjetDomaineAbsRet->LireDomaine(1), nullptr);
    EXPECT_EQ(Fiche()->ObjetDomaineAbsRet->LireDomaine(1)->Domaine, VieScolaire.Semaines) << "the week chooser";
    EXPECT_EQ(EtatGrilles().Semaine, autre) << "the grid";
    bool vue = false;
    // Walks the lines by the index for the period, again from 1. A line counts only if it is
    // flagged as inside the period and starts at the place clicked; once found, the short circuit
    // stops further moves.
    for (int i = 1; i <= LignesListe(); ++i)
        vue = vue || (LignesEvenementsAllerALaPosition(kIndexEvenementsDansPeriode, uint32_t(i)) && LigneEvenementCourante().DansPeriode &&
                      LigneEvenementCourante().Place == ailleurs);
    EXPECT_TRUE(vue) << "the week's list shows the row chosen";
    test::SauverImage(Fiche()->PanelFond, "liste-annee-administrateur-autre-semaine");
}

// Times are fractions of a day, so 10:15 is about 0.42708 and gives 615 minutes. Rounding lets two
// times be compared without the small errors of floating-point sums.
int64_t EnMinutesDemo(double t) { return std::llround(t * 1440.0); }

// The pupil's only visit, as the base holds it.
PassageInfirmerie VisiteUniqueDe(uint32_t eleve) {
    // With no visit the count check fails and a blank record is returned, so callers can read its
    // fields without a further test.
    const std::vector<uint32_t> v = PassagesInfirmerieDeLEleve(eleve);
    EXPECT_EQ(v.size(), 1u);
    return v.empty() ? PassageInfirmerie{} : LireEnregistrement<PassageInfirmerie>(v.front()).value_or(PassageInfirmerie{});
}

// The visit's row of the list opens the visit dialog beside the companion's column, with the pupil's
// name in its title and the companions of the visit's class; the return moved, a companion and a
// comment given, Valider; the base saved and opened again keeps them.
TEST_F(ListeAbsRetDemo, CorrigeDepuisLaListeEtGardeApresEnregistrement) {
    using namespace essai_passage;
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
    ASSERT_NO_FATAL_FAILURE(OuvrirGrille());
    const uint32_t eleve = Eleve6A();
    ASSERT_NE(eleve, 0u);
    // a visit over Tuesday morning's second slot, entered as the grid enters it
    const uint32_t place = ConvertirPlaceSemaineEnPlace(PlacesParJourGrille() + 1, kSemaineListe);
    ASSERT_TRUE(CreerPassageInfirmerieAPlace(eleve, place, place));
    const PassageInfirmerie avant = VisiteUniqueDe(eleve);
    ASSERT_GT(avant.HeureRetour, avant.HeureDepart);
    // Clicked near the left edge, where the round mark is, since Qt ignores clicks on the empty
    // part of a radio button beyond its text.
    QTest::mouseClick(Fiche()->RBInfirmerie, Qt::LeftButton, {}, QPoint(6, Fiche()->RBInfirmerie->height() / 2));
    ActualiserGrilleAbsRet(true);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(Fiche()->ListeAbsRet->Liste->RowCount() - Fiche()->ListeAbsRet->Liste->FixedRows(), 1);

    std::string nom;
    LireNomPrenomEleve(eleve, nom);
    // 15 minutes as a fraction of a day. The 15.0 matters: with integers 15 / 1440 would be 0 and
    // the return would not move.
    const double retour = avant.HeureRetour + 15.0 / 1440;
    // Four digits without a separator, as they are typed: a return at 10:00 becomes 10:15 and is
    // typed as 1015.
    const std::string tape = FormaterDateHeure("hhnn", retour);
    // Filled while the dialog is open and checked after it has closed, when its controls can no
    // longer be relied on.
    std::string titre, compagnon;
    QPoint coin;
    int offerts = 0, hauteur = 0;
    {
        // The steps are set up before the double click because they run while the dialog is open.
        // Their order matters: the return entry must be finished before the companion and comment
        // are touched, and Valider comes last.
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
                // The combo starts on its "none" entry, so one Down reaches the first pupil
                // offered.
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
        QTest::mouseDClick(Fiche()->ListeAbsRet->Liste->Controle(), Qt::LeftButton, {}, Cellule("ColInfAccomp", 0));
        essai_coquille::TournerJusquAOisivete();
        ASSERT_TRUE(s.Joue()) << "the list's companion cell opens the visit dialog";
    }
    EXPECT_EQ(titre, TraduireCle("EcnAffSaisieAbsRetParProfModifPassage") + " " + nom);
    // The cell's left edge is relative to the list, while the dialog's position is on the screen,
    // so it is mapped before the two are compared.
    const QPoint colonne = Fiche()->ListeAbsRet->Liste->Controle()->mapToGlobal(QPoint(RectangleCelluleSemaine("ColInfAccomp", 0).Left, 0));
    EXPECT_EQ(coin.x(), colonne.x()) << "beside the companion's column";
    // at the list's top, raised as far as the main window's bottom asks
    const vcl::TForm* principale = vcl::Application().MainForm;
    // The smaller value wins. With the list's top at 300, a main window from 40 with height 800
    // and a dialog 600 high, the second term is 40 + 800 - 600 = 240, so the dialog opens at 240.
    EXPECT_EQ(coin.y(), std::min(Fiche()->ListeAbsRet->mapToGlobal(QPoint(0, 0)).y(), principale->y() + principale->height() - hauteur));
    EXPECT_GE(offerts, 3) << "none, then the pupils of 6A";
    const PassageInfirmerie apres = VisiteUniqueDe(eleve);
    EXPECT_EQ(EnMinutesDemo(apres.HeureRetour), EnMinutesDemo(retour));
    EXPECT_NE(apres.Accompagnateur, 0u);
    EXPECT_EQ(apres.Commentaire.Texte(), "Revenu calme");
    std::string nomCompagnon;
    LireNomPrenomEleve(apres.Accompagnateur, nomCompagnon);
    // Both texts are compared up to their first double space. Without one, find gives npos and
    // substr keeps the whole text.
    EXPECT_EQ(compagnon.substr(0, compagnon.find("  ")), nomCompagnon.substr(0, compagnon.find("  ")));
    test::SauverImage(Fiche()->PanelListe, "liste-passages-administrateur-apres-correction");

    FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
    ASSERT_NO_FATAL_FAILURE(OuvrirDeNouveau(0, ""));
    const PassageInfirmerie relue = VisiteUniqueDe(eleve);
    // The departure is compared with the visit as first created, the return with the new time: the
    // correction must move one and leave the other.
    EXPECT_EQ(EnMinutesDemo(relue.HeureDepart), EnMinutesDemo(avant.HeureDepart));
    EXPECT_EQ(EnMinutesDemo(relue.HeureRetour), EnMinutesDemo(retour));
    EXPECT_EQ(relue.Accompagnateur, apres.Accompagnateur);
    EXPECT_EQ(relue.Commentaire.Texte(), "Revenu calme");
}

// Asked for at the main window's bottom right corner, the dialog moves up and left to stay inside.
TEST_F(ListeAbsRetDemo, ResteDansLaFenetrePrincipale) {
    using namespace essai_passage;
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1024, 700));
    ASSERT_NO_FATAL_FAILURE(OuvrirGrille());
    const uint32_t eleve = Eleve6A();
    ASSERT_NE(eleve, 0u);
    const uint32_t place = ConvertirPlaceSemaineEnPlace(1, kSemaineListe);
    ASSERT_TRUE(CreerPassageInfirmerieAPlace(eleve, place, place));
    const vcl::TForm* principale = vcl::Application().MainForm;
    ASSERT_NE(principale, nullptr);
    const QRect dedans = principale->geometry();
    QRect vue;
    // Prepared before SaisirPassageInfirmerie is called, since that call returns only once the
    // dialog is closed. The geometry is noted before Cancel, while the dialog still stands where
    // it was placed.
    essai::Scenario s({LaisserDepart(), QuandSansSaisie([&] {
                           vue = DialoguePassage()->geometry();
                           CliquerAuCentre(DialoguePassage()->BtnAnnuler);
                       })});
    double basse = 0, haute = 0;
    // Fills the two bounds of the visit's day; the call below takes them in the reverse order,
    // haute before basse.
    BornesJourneePassageInfirmerie(VisiteUniqueDe(eleve).HeureDepart, basse, haute);
    // The call below is given no visit number, so the table must already stand on the visit. This
    // comes after VisiteUniqueDe, whose own reading may move the current record.
    ASSERT_TRUE(StockageAllerAuRecord(UnitePassagesInfirmerie().Table(), PassagesInfirmerieDeLEleve(eleve).front()));
    // Asked for 5 pixels from the corner, the dialog would overflow on both sides if it were not
    // moved. The Cancel click of the scenario gives the expected result.
    EXPECT_EQ(SaisirPassageInfirmerie(dedans.right() - 5, dedans.bottom() - 5, 0, false, false, "coin", 0, haute, basse),
              kPassageAnnule);
    EXPECT_TRUE(s.Joue());
    // The whole dialog must lie inside. If the scenario never ran, vue would still be a null
    // rectangle, which QRect::contains rejects.
    EXPECT_TRUE(dedans.contains(vue)) << "window " << dedans.x() << "," << dedans.y() << " " << dedans.width() << "x"
                                      << dedans.height() << ", dialog " << vue.x() << "," << vue.y() << " " << vue.width()
                                      << "x" << vue.height();
}

} // namespace
} // namespace tvl
