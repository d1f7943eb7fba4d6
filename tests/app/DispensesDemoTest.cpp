// The exemption page of the attendance tab in the real program on the demonstration base. The
// administrator picks three pupils in the pupil panel, opens the dialog from the list's creation row,
// ticks two of the subjects offered and types a comment: six exemptions; he then deletes three rows
// chosen together. The recap counts an exemption's hours inside the range only. On the base saved and
// opened again, a consulting user sees both lists without creation row and deletes nothing. The
// recap's printout, opened by Ctrl+P, prints every row or the selected ones.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "ApercuPdfEssai.h"
#include "Artefacts.h"
#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "GardeModesPages.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDialogue.h"
#include "dialogs/ElementsDialogue.h"
#include "dialogs/PanelEleves.h"
#include "dialogs/PeriodeAbsence.h"
#include "marks/ConnexionNotes.h"
#include "objectdb/Traduction.h"
#include "print/PagesDessineesEssai.h"
#include "print/panel/VclQrImprimante.h"
#include "recordstore/Stockage.h"
#include "schoollife/absence/OngletAbsences.h"
#include "schoollife/absence/PagesAbsence.h"
#include "schoollife/exemption/EcransDispense.h"
#include "schoollife/exemption/ImpListeDispense.h"
#include "schoollife/exemption/LignesDispense.h"
#include "schoollife/exemption/SaisieDispense.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/services/TvlMatieres.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/viescolaire/FiltresVieScolaire.h"
#include "tables/viescolaire/TvlDispense.h"

namespace tvl {
namespace {

// Marks the exemptions made through the dialog: the first test picks them out of the base by this
// text, among those the pupils may already have.
constexpr const char* kCommentaire = "Certificat medical";

// Fixture for tests that drive the real window with mouse and keys. The remembered mode and the
// pupils' selection are globals outliving a test, so they are copied when the fixture is built and
// written back in TearDown. The helpers returning void stop at their own failed ASSERT only, hence
// the ASSERT_NO_FATAL_FAILURE around their calls in the tests.
class DispensesDemo : public essai_demo::FenetreSurDemo {
public:
    ::essai::GardeEtatGrilleAbsences etatGrille_;
    // Read at construction, before a test body opens a base or clicks anything: these three values
    // are the state found, not one the test made.
    const int modeDispenses_ = ModeMemoriseDispenses();
    const std::vector<uint32_t> selectionEleves_ = SelectionRessources[kVueRessourceEleves].OrdreSelection();
    const uint32_t eleveCourant_ = SelectionRessources[kVueRessourceEleves].Courant;
    // the teacher's entry leaves the next opening asking who comes in: given back
    ::essai::GardeCrochet<bool> choixEnseignant_{ChoixEntreeEnseignant}, motDePasseALOuverture_{MotDePasseALOuverture};

    // The two pages are withdrawn while the window is still there. The globals come after the base
    // class's teardown, so that whatever the closing leaves in them is overwritten; the hook
    // guards, being members, end later still, with the fixture.
    void TearDown() override {
        RetirerListeDispense();
        RetirerRecapDispense();
        essai_demo::FenetreSurDemo::TearDown();
        DefinirModeMemoriseDispenses(modeDispenses_);
        SelectionRessources[kVueRessourceEleves].Definir(selectionEleves_);
        SelectionRessources[kVueRessourceEleves].Courant = eleveCourant_;
    }

    // The attendance tab, its exemption page by its tab, then the mode's button.
    void OuvrirMode(int mode) {
        // A test may call this several times on one opening, so the main tab is clicked only when
        // another one is current.
        if (OngletCourant != kOngletVieScolaire) {
            ASSERT_TRUE(CliquerOnglet(kOngletVieScolaire));
        }
        // The cast checks no type: the function must hand back a QTabWidget. A null pointer stays
        // null through it and is caught on the next line.
        auto* o = static_cast<QTabWidget*>(OngletsVieScolaire());
        ASSERT_NE(o, nullptr);
        QTabBar* barre = o->tabBar();
        QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(kPageDispenses).center());
        essai_coquille::TournerJusquAOisivete();
        ASSERT_TRUE(PageDispensesAffichee());
        // The page may come up already in the wanted mode, since the mode is remembered; its
        // button is clicked only when the mode differs.
        if (ModeCourantDispenses() != mode) {
            QWidget* b = BoutonModeDispenses(mode);
            ASSERT_NE(b, nullptr);
            ASSERT_TRUE(b->isVisible());
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() / 2, b->height() / 2));
            essai_coquille::TournerJusquAOisivete();
        }
        ASSERT_EQ(ModeCourantDispenses(), mode);
    }
    // Picks an entry by keyboard, so the combo's own change handling runs. Home goes to entry 0,
    // then one Down for each rank: for an entry at index 2, Home, Down, Down. findText gives -1
    // for an absent text, which stops here; the last check catches keys that led elsewhere.
    static void Choisir(QComboBox* combo, const std::string& texte) {
        const int cible = combo->findText(vcl::AnsiToQString(texte));
        ASSERT_GE(cible, 0) << texte;
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Home);
        for (int i = 0; i < cible; ++i) QTest::keyClick(combo, Qt::Key_Down);
        essai_coquille::TournerJusquAOisivete();
        ASSERT_EQ(combo->currentIndex(), cible);
    }
    // Class 6A chosen above the pupil panel, then its first n pupils, the first clicked, the others
    // with Ctrl.
    std::vector<uint32_t> ChoisirEleves(int n) {
        // Choosing the class comes first, as the rows clicked below are those the panel lists for
        // it. A failed ASSERT inside Choisir does not stop this method; callers detect it by the
        // number of pupils returned.
        Choisir(FicheListeDispense()->ComboClasses, "6A");
        // ASSERT macros return without a value and cannot be used in a function that returns one,
        // so the check is an EXPECT followed by an empty result.
        EXPECT_NE(FicheListeElevesSelection, nullptr);
        if (!FicheListeElevesSelection) return {};
        TVyxSortedStringList* l = FicheListeElevesSelection->ListeElevesSelection;
        // With fewer than n pupils in the class the loop stops at the last row and the result is
        // shorter, which is why callers check its size.
        for (int rang = 0; rang < n && rang < l->Liste->RowCount() - l->Liste->FixedRows(); ++rang) {
            vcl::TRect r;
            // Grid rows count the fixed ones: with one title row, the pupil of rank 0 is on row 1.
            l->RectangleCellule(0, l->Liste->FixedRows() + rang, r);
            // A plain click starts a new selection, Ctrl adds to it; without the modifier only the
            // last pupil clicked would remain chosen.
            QTest::mouseClick(l->Liste->Client(), Qt::LeftButton, rang ? Qt::ControlModifier : Qt::NoModifier,
                              QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
            essai_coquille::TournerJusquAOisivete();
        }
        // Returns a copy of the shared list of current pupils, not the rows clicked: what the
        // tests go on with is what the clicks really selected.
        return ElevesCourants();
    }
    // Middle of a cell, to aim a click at. The row is a grid row, so callers add FixedRows() to
    // reach the data rows of a list that has titles.
    static QPoint Centre(TVyxCustomList* l, int col, int row) {
        const vcl::TRect r = l->CalculerRectangleCellule(col, row);
        return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    // The exemptions of the base, read again.
    static std::vector<Dispense> DispensesDe(const std::vector<uint32_t>& eleves) {
        // Filters the whole exemption table by pupil, without going through the displayed list, so
        // the tests can compare the two. An unavailable table gives an empty result.
        std::vector<Dispense> v;
        TTableStockage* t = UniteDispenses().Table();
        if (!t) return v;
        // The walk below moves the table's current record, which other code reads through
        // DispenseCourante; the guard is therefore set before the first move.
        TPositionSauvee garde(t);
        for (bool suite = StockageAllerAuPremier(t, 0); suite; suite = StockageAllerAuSuivant(t, 0))
            if (std::find(eleves.begin(), eleves.end(), DispenseCourante().Eleve) != eleves.end()) v.push_back(DispenseCourante());
        return v;
    }
    // A week of the year with courses, as the school-life range.
    static void Periode(double debut, double fin) { DefinirPeriodeVieScolaire(debut, fin); }
};

// Every count is relative to what the base held at the start, N for the three pupils: N + 6 after
// the dialog, N + 3 after the deletion, and still N + 3 once saved, opened again and handled by
// the consulting user.
TEST_F(DispensesDemo, SixDispensesPuisSuppressionMultipleEtConsultation) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
    const CalendrierBase calendrier = LireCalendrier();
    // Day numbers here have a Monday at 2, so (day - 2) modulo 7 is the distance back to Monday.
    // If the first day were 12: 12 + 21 = 33, (33 - 2) modulo 7 = 3, and 33 - 3 = 30, a Monday
    // since 28 is a multiple of 7. The result falls 15 to 21 days after the first day.
    const double lundi = calendrier.PremierJour + 21 - std::fmod(calendrier.PremierJour + 21 - 2, 7.0);  // a Monday
    ASSERT_NO_FATAL_FAILURE(OuvrirMode(kModeListeDispenses));
    TFicheListeDispense* liste = FicheListeDispense();
    ASSERT_NE(liste, nullptr);
    const std::vector<uint32_t> eleves = ChoisirEleves(3);
    ASSERT_EQ(eleves.size(), 3u) << "three pupils chosen in the panel";
    // the range the dialog starts from
    Periode(lundi, lundi + 4);
    // Two baselines: one for the three pupils, one for the whole base. Both must grow by the same
    // six, which shows that no other pupil received an exemption.
    const size_t avant = DispensesDe(eleves).size();
    const uint32_t totalAvant = DispensesNombre();

    // the subjects all three follow that week, and only those
    const std::vector<uint32_t> communes = MatieresCommunesEleves(eleves, lundi, lundi + 4);
    // The dialog's handler ticks rows 0 and 1 and reads the subjects at these indexes, so at least
    // two are needed.
    ASSERT_GE(communes.size(), 2u);
    // Filled by the handler while the dialog is open and compared after it closes, hence declared
    // outside the block.
    std::vector<uint32_t> offertes, cochees;
    int ouvertures = 0;
    {
        // Set up before the click that opens the dialog, because the handler has to act while the
        // dialog is on screen. It captures locals by reference and ends with this block.
        test::Repondeur<TFicheSaisieDispense> r([&](TFicheSaisieDispense* d) {
            ++ouvertures;
            for (const MatiereOfferte& m : d->Matieres) offertes.push_back(m.Matiere);
            // The button must be disabled before the first tick; the click on it at the end of the
            // handler can work only because the ticks enabled it.
            EXPECT_FALSE(d->BtnValider->isEnabled()) << "nothing ticked yet";
            // the first two rows ticked with the mouse, then the comment typed
            for (int rang = 0; rang < 2; ++rang) {
                // Column 3 takes the tick. Rows are passed without an offset here: row 0 of this
                // list is Matieres[0].
                QTest::mouseClick(d->ListeMatieresDispensees->Controle(), Qt::LeftButton, {}, Centre(d->ListeMatieresDispensees, 3, rang));
                cochees.push_back(d->Matieres[size_t(rang)].Matiere);
            }
            QTest::keyClicks(d->EditCommentaire, kCommentaire);
            test::SauverImage(d, "dispenses-saisie-administrateur");
            QTest::mouseClick(d->BtnValider, Qt::LeftButton);
        });
        auto* l = liste->ListeDispense->Liste;
        // Row 0 holds the titles and row 1 is the creation row, so FixedRows() - 1 in the click
        // below is the creation row. A user without the right to create gets one fixed row only.
        ASSERT_EQ(l->FixedRows(), 2) << "title and creation rows";
        QTest::mouseClick(l->Controle(), Qt::LeftButton, {}, Centre(l, 0, l->FixedRows() - 1));
        essai_coquille::TournerJusquAOisivete();
    }
    // Fatal on purpose: if the dialog had not opened, cochees would be empty and reading its first
    // two elements below would be out of bounds.
    ASSERT_EQ(ouvertures, 1);
    // Vector equality compares the order as well as the content: the dialog must list the common
    // subjects in the order in which the function returns them.
    EXPECT_EQ(offertes, communes);
    std::vector<Dispense> faites = DispensesDe(eleves);
    ASSERT_EQ(faites.size(), avant + 6) << "three pupils, two subjects";
    ASSERT_EQ(DispensesNombre(), totalAvant + 6);
    int nouvelles = 0;
    // Only the exemptions carrying the typed comment are examined, so older ones of these pupils
    // cannot upset the dates. Exact comparison of the doubles works because they are whole day
    // numbers.
    for (const Dispense& d : faites)
        if (d.Commentaire.Texte() == kCommentaire) {
            ++nouvelles;
            EXPECT_EQ(d.Debut, lundi);
            EXPECT_EQ(d.Fin, lundi + 4);
            EXPECT_TRUE(d.Matiere == cochees[0] || d.Matiere == cochees[1]);
        }
    EXPECT_EQ(nouvelles, 6);
    // The list shows the chosen pupils only, so its row count is compared with their exemptions
    // and not with the total of the base.
    EXPECT_EQ(LignesDispenseNombre(), avant + 6) << "the list shows them";
    test::SauverImage(liste->PanelListeEtDispense, "dispenses-liste-administrateur");

    // three rows chosen together, Delete, Yes: the three exemptions go, not only the first
    auto* l = liste->ListeDispense->Liste;
    // Record numbers noted before deleting, since positions in the list change once rows go.
    std::vector<uint32_t> choisies;
    for (int rang = 0; rang < 3; ++rang) {
        // Data rows start after the fixed ones, while list positions start at 1: rank 0 is grid
        // row 2 and position 1, rank 2 is grid row 4 and position 3.
        QTest::mouseClick(l->Controle(), Qt::LeftButton, rang ? Qt::ControlModifier : Qt::NoModifier, Centre(l, 1, l->FixedRows() + rang));
        choisies.push_back(LigneDispenseALaPosition(uint32_t(rang + 1))->Dispense);
    }
    ASSERT_EQ(liste->ListeDispense->NombreLignesSelectionnees(), 3);
    int questions = 0;
    {
        ::essai::GardeCrochet<TProcAfficherMessage> oui{ProcAfficherMessage};
        // Answers Yes in place of the message window and counts the calls. It holds a reference to
        // a local, so the guard above must put the former hook back at the end of the block.
        ProcAfficherMessage = [&](bool, const std::string&, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            ++questions;
            return int(vcl::mrYes);
        };
        QTest::keyClick(l->Controle(), Qt::Key_Delete);
        essai_coquille::TournerJusquAOisivete();
    }
    EXPECT_EQ(questions, 1) << "one question, no refusal to report";
    // No exemption is created between the deletion and this check, so the numbers can still only
    // stand for the deleted records.
    for (uint32_t n : choisies) EXPECT_FALSE(LireEnregistrement<Dispense>(n)) << n;
    EXPECT_EQ(DispensesDe(eleves).size(), avant + 3);
    EXPECT_EQ(LignesDispenseNombre(), avant + 3);
    // The reopening below reads the base as saved; without this command it would not show the six
    // creations and the three deletions.
    FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);

    // a consulting user on the base opened again
    ASSERT_TRUE(connexion_->Connecter(::essai::kConsultation));
    ASSERT_NO_FATAL_FAILURE(OuvrirDeNouveau(0, ""));
    EXPECT_EQ(DispensesDe(eleves).size(), avant + 3) << "the saved base keeps the three left";
    EXPECT_EQ(DispensesNombre(), totalAvant + 3);
    ASSERT_NO_FATAL_FAILURE(OuvrirMode(kModeListeDispenses));
    // Both the page and its grid are fetched again after the reopening: the pointers taken earlier
    // belong to the previous window.
    liste = FicheListeDispense();
    ASSERT_NE(liste, nullptr);
    // The pupils are set directly this time, in the two globals: the panel's selection and the
    // list of current pupils. No click announces the change, so the list has to be refreshed
    // explicitly.
    SelectionRessources[kVueRessourceEleves].Definir(eleves);
    ElevesCourants() = eleves;
    ActualiserListeDispense();
    essai_coquille::TournerJusquAOisivete();
    l = liste->ListeDispense->Liste;
    ASSERT_EQ(l->FixedRows(), 1) << "no creation row";
    ASSERT_EQ(int(LignesDispenseNombre()), int(avant + 3));
    {
        int dialogues = 0;
        // Should a dialog appear all the same, it is counted and cancelled, so the test reports a
        // failure instead of waiting on an open window.
        test::Repondeur<TFicheSaisieDispense> r([&](TFicheSaisieDispense* d) {
            ++dialogues;
            QTest::mouseClick(d->BtnAnnuler, Qt::LeftButton);
        });
        // The double click would open an existing exemption. The single click then selects the
        // row, so that Delete has something to act on; with one fixed row, the first exemption is
        // on row 1.
        QTest::mouseDClick(l->Controle(), Qt::LeftButton, {}, Centre(l, 1, l->FixedRows()));
        QTest::mouseClick(l->Controle(), Qt::LeftButton, {}, Centre(l, 1, l->FixedRows()));
        QTest::keyClick(l->Controle(), Qt::Key_Delete);
        essai_coquille::TournerJusquAOisivete();
        EXPECT_EQ(dialogues, 0) << "no dialog in consultation";
    }
    EXPECT_EQ(DispensesDe(eleves).size(), avant + 3) << "nothing deleted";
    test::SauverImage(liste->PanelListeEtDispense, "dispenses-liste-consultation");

    ASSERT_NO_FATAL_FAILURE(OuvrirMode(kModeRecapDispenses));
    TFicheListeRecapDispense* recap = FicheListeRecapDispense();
    ASSERT_NE(recap, nullptr);
    EXPECT_EQ(recap->ListeRecapDispense->Liste->FixedRows(), 1) << "no creation row";
    // The option is a bit among others, so it is tested with a mask: the recap's grid must not
    // offer deletion to this user.
    EXPECT_FALSE(recap->ListeRecapDispense->Liste->VyxOptions() & AvecSuppression);
    test::SauverImage(recap->PanelListeEtDispense, "dispenses-recap-consultation");
}

// The recap counts the hours of an exemption inside the school-life range only, the pupils' list
// those of the whole exemption: one exemption from a week before the range, another from its first
// day to the same end, for one pupil and one subject.
TEST_F(DispensesDemo, RecapCompteLesHeuresDansLaPeriode) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
    const CalendrierBase calendrier = LireCalendrier();
    // Monday found as in the first test, one week further on: it is 22 to 28 days after the first
    // day, so the week before it is still inside the year.
    const double lundi = calendrier.PremierJour + 28 - std::fmod(calendrier.PremierJour + 28 - 2, 7.0);
    ASSERT_NO_FATAL_FAILURE(OuvrirMode(kModeListeDispenses));
    const std::vector<uint32_t> eleves = ChoisirEleves(1);
    ASSERT_EQ(eleves.size(), 1u);
    // The subject must be common to the whole stretch used below, from the Monday before the range
    // to the Friday of the week after it, 11 days after lundi.
    const std::vector<uint32_t> matieres = MatieresCommunesEleves(eleves, lundi - 7, lundi + 11);
    ASSERT_FALSE(matieres.empty());
    ASSERT_TRUE(DispenseCreer(eleves[0], matieres[0], "avant", lundi - 7, lundi + 4));
    // Creating an exemption leaves the table on the new record. Its number has to be read at once,
    // before the next creation or refresh moves the table.
    const uint32_t avant = StockageNumeroRecordCourant(UniteDispenses().Table());
    ASSERT_TRUE(DispenseCreer(eleves[0], matieres[0], "dedans", lundi, lundi + 4));
    const uint32_t dedans = StockageNumeroRecordCourant(UniteDispenses().Table());
    // DispenseCreer wrote to the base without going through the page, so the list is rebuilt
    // before its rows are read.
    ActualiserListeDispense();
    // Gives the hours counted on an exemption's row, or 0 when it has no row, position 0 meaning
    // absent. The rows are those of the page last refreshed, which is why the same call gives
    // different figures in the list and in the recap.
    const auto places = [](uint32_t dispense) {
        const uint32_t p = PositionLigneDispense(dispense);
        return p ? LigneDispenseALaPosition(p)->Places : 0u;
    };
    {
        // one pupil: the title names him, his first name then his name
        const auto eleve = LireEnregistrement<Eleve>(eleves[0]);
        ASSERT_TRUE(eleve);
        const std::string titre = FicheListeDispense()->PanelBoutonsEtClasses->Caption();
        const std::string debut = "  " + TraduireCle("EcnAffListeDispenseDispenseDe") + " ";
        // rfind with a start of 0 can match at the very beginning only: it is a test for a prefix.
        EXPECT_EQ(titre.rfind(debut, 0), 0u) << titre;
        const size_t nom = titre.rfind(eleve->Nom.Texte());
        EXPECT_NE(nom, std::string::npos) << titre;
        // A name placed right after the prefix would give exactly debut.size(); a greater position
        // means that something, the first name, stands between.
        EXPECT_GT(nom, debut.size()) << "the first name comes first: " << titre;
    }
    const uint32_t entiere = places(avant), interieure = places(dedans);
    // Must not be zero: otherwise the equalities checked in the recap could hold with no hours
    // counted at all.
    ASSERT_GT(interieure, 0u) << "the pupil has courses of the subject in the range";
    EXPECT_GT(entiere, interieure) << "the pupils' list counts the week before too";

    ASSERT_NO_FATAL_FAILURE(OuvrirMode(kModeRecapDispenses));
    TFicheListeRecapDispense* recap = FicheListeRecapDispense();
    ASSERT_NE(recap, nullptr);
    // The range now runs from lundi to lundi + 11. Cut to it, the exemption starting at lundi - 7
    // and the one starting at lundi both cover lundi to lundi + 4, so their hours must be equal.
    Periode(lundi, lundi + 11);
    ActualiserRecapDispense();
    essai_coquille::TournerJusquAOisivete();
    // Checked before the hours, because places() also answers 0 for an exemption that is not
    // listed.
    ASSERT_GT(PositionLigneDispense(avant), 0u) << "all classes listed: the pupil's exemptions are there";
    EXPECT_EQ(places(avant), interieure) << "only the hours inside the range";
    EXPECT_EQ(places(dedans), interieure);
    EXPECT_EQ(recap->ListeRecapDispense->Liste->FixedRows(), 2) << "the administrator's creation row";
    {
        // the columns take their widths from the window's width class
        ASSERT_NE(DispositionFenetrePrincipale, nullptr);
        // Width classes go from 1 to 6 and the tables below are indexed from 0: class 5 gives
        // index 4. The clamp keeps the index inside the six values.
        const size_t classe = size_t(std::clamp(DispositionFenetrePrincipale->ClasseLargeur, 1, 6) - 1);
        EXPECT_EQ(classe, 4u) << "a window 1280 pixels wide";
        struct Cas {
            const char* Colonne;
            std::array<int, 6> Largeurs;
        };
        // One width per class, narrowest window first. At index 4 the pupil's column is 120 wide,
        // the subject's 150, the date's 190 and the hours' 80.
        const Cas cas[] = {{"ColNomEleve", {80, 80, 110, 120, 120, 130}}, {"ColMatiere", {80, 80, 100, 150, 150, 180}},
                           {"ColDate", {170, 170, 170, 190, 190, 200}},   {"ColHeures", {60, 60, 70, 80, 80, 90}}};
        for (const Cas& c : cas) EXPECT_EQ(recap->ListeRecapDispense->LireLargeurColonneNommee(c.Colonne), c.Largeurs[classe]) << c.Colonne;
    }
    EXPECT_NE(recap->PanelBoutonsEtClasses->Caption().find(std::to_string(LignesDispenseNombre())), std::string::npos);
    test::SauverImage(recap->PanelListeEtDispense, "dispenses-recap-administrateur");
}

// The pupils' list sorts on its first shown column, then on the one its cursor is dragged onto. In
// the recap, a row changed through the dialog is the one chosen afterwards; the edit menu's
// select-all then takes every row and its delete-the-selection removes them all after one question.
// The base saved and opened again no longer holds them.
TEST_F(DispensesDemo, TriDeLaListeEtRecapReselectionEtMenuEdition) {
    // Three exemptions are made: subject 0 for both pupils and subject 1 for the first pupil only.
    // The second pupil's can then be changed to subject 1 without meeting another one made here.
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
    const CalendrierBase calendrier = LireCalendrier();
    const double lundi = calendrier.PremierJour + 35 - std::fmod(calendrier.PremierJour + 35 - 2, 7.0);
    ASSERT_NO_FATAL_FAILURE(OuvrirMode(kModeListeDispenses));
    const std::vector<uint32_t> eleves = ChoisirEleves(2);
    ASSERT_EQ(eleves.size(), 2u);
    const std::vector<uint32_t> matieres = MatieresCommunesEleves(eleves, lundi, lundi + 4);
    ASSERT_GE(matieres.size(), 2u);
    // Holds the two exemptions on subject 0, in the order of the pupils; the third, made after the
    // loop, is not noted.
    std::vector<uint32_t> faites;
    for (uint32_t eleve : eleves) {
        ASSERT_TRUE(DispenseCreer(eleve, matieres[0], "menu", lundi, lundi + 4));
        faites.push_back(StockageNumeroRecordCourant(UniteDispenses().Table()));
    }
    ASSERT_TRUE(DispenseCreer(eleves[0], matieres[1], "menu", lundi, lundi + 4));
    ActualiserListeDispense();
    essai_coquille::TournerJusquAOisivete();
    // the cursor dragged onto a column's title: the rows follow that column
    TVyxSortedStringList* eleve = FicheListeDispense()->ListeDispense;
    // Sorts by dragging the cursor of the first sort key onto a column title. It is fetched anew
    // at each call, and its visibility is checked since the events are sent straight to the
    // widget.
    const auto trierSur = [&](const char* colonne) {
        TCurseurTri* c = eleve->Curseur(1);
        ASSERT_NE(c, nullptr);
        ASSERT_TRUE(c->isVisible());
        // Ten pixels inside the column, so the drop does not fall on its border.
        const int x = eleve->LireAbscisseColonneNommee(colonne) + 10;
        QTest::mousePress(c, Qt::LeftButton, {}, QPoint(2, 5));
        // The release position is relative to the cursor widget, so the abscissa in the list is
        // shifted by the cursor's own: for a column at 120 and a cursor at 40, 130 - 40 = 90.
        QTest::mouseRelease(c, Qt::LeftButton, {}, QPoint(x - c->Left(), 5));
        essai_coquille::TournerJusquAOisivete();
        ASSERT_EQ(eleve->LireColonneTri(1), colonne);
    };
    struct Cas {
        const char* Colonne;
        // Gives the value the rows must be ordered by. Both keys are ranks, not texts, so the
        // check does not depend on how names are compared.
        uint32_t (*Cle)(const LigneDispense&);
    };
    const Cas tris[] = {
        {"ColNomEleve", [](const LigneDispense& l) { return l.RangEleve; }},
        {"ColMatiere", [](const LigneDispense& l) { return PositionMatiereDispense(LireEnregistrement<Dispense>(l.Dispense)->Matiere); }},
    };
    for (const Cas& c : tris) {
        ASSERT_NO_FATAL_FAILURE(trierSur(c.Colonne));
        std::vector<uint32_t> cles;
        for (uint32_t i = 1; i <= LignesDispenseNombre(); ++i) cles.push_back(c.Cle(*LigneDispenseALaPosition(i)));
        // With fewer than two rows any list counts as sorted; the three exemptions made above
        // guarantee a real check.
        EXPECT_GE(cles.size(), 3u);
        // Equal keys may follow each other: the first pupil has two rows, and subject 0 appears
        // for both pupils.
        EXPECT_TRUE(std::is_sorted(cles.begin(), cles.end())) << c.Colonne;
    }
    test::SauverImage(FicheListeDispense()->PanelListeEtDispense, "dispenses-liste-triee-matiere-administrateur");

    ASSERT_NO_FATAL_FAILURE(OuvrirMode(kModeRecapDispenses));
    TFicheListeRecapDispense* recap = FicheListeRecapDispense();
    ASSERT_NE(recap, nullptr);
    Periode(lundi, lundi + 4);
    ActualiserRecapDispense();
    essai_coquille::TournerJusquAOisivete();
    TVyxSortedStringList* liste = recap->ListeRecapDispense;
    auto* l = liste->Liste;
    const uint32_t changee = faites[1];
    // Position in the recap, from 1, with 0 for an exemption not listed. The double click below
    // turns it into a grid row: position 3 with two fixed rows is row 2 + 3 - 1 = 4.
    const uint32_t position = PositionLigneDispense(changee);
    ASSERT_GT(position, 0u);
    int ouvertures = 0;
    {
        test::Repondeur<TFicheSaisieDispense> r([&](TFicheSaisieDispense* d) {
            ++ouvertures;
            // The offered subjects are searched for the new one, as its row in the dialog is not
            // known in advance; its index is also the grid row to click.
            const auto autre = std::find_if(d->Matieres.begin(), d->Matieres.end(), [&](const MatiereOfferte& m) { return m.Matiere == matieres[1]; });
            ASSERT_NE(autre, d->Matieres.end());
            QTest::mouseClick(d->ListeMatieresDispensees->Controle(), Qt::LeftButton, {},
                              Centre(d->ListeMatieresDispensees, 3, int(autre - d->Matieres.begin())));
            QTest::mouseClick(d->BtnValider, Qt::LeftButton);
        });
        QTest::mouseDClick(l->Controle(), Qt::LeftButton, {}, Centre(l, 1, l->FixedRows() + int(position) - 1));
        essai_coquille::TournerJusquAOisivete();
    }
    ASSERT_EQ(ouvertures, 1);
    // Read under the same record number: the dialog changes the exemption in place and does not
    // replace it with a new one.
    ASSERT_EQ(LireEnregistrement<Dispense>(changee)->Matiere, matieres[1]);
    ASSERT_EQ(liste->NombreLignesSelectionnees(), 1) << "the changed row chosen again";
    // The position is asked for again, because the new subject may have moved the row in the sort
    // order.
    EXPECT_EQ(uint32_t(liste->LigneSelectionnee(1)), PositionLigneDispense(changee));
    test::SauverImage(recap->PanelListeEtDispense, "dispenses-recap-reselection-administrateur");

    // May include exemptions the base already had that week, so the final count is compared with
    // the number of rows listed and not with the three made here.
    std::vector<uint32_t> listees;
    for (uint32_t i = 1; i <= LignesDispenseNombre(); ++i) listees.push_back(LigneDispenseALaPosition(i)->Dispense);
    ASSERT_GE(listees.size(), 2u);
    // The menu command acts on the page on display, here the recap; the selection is then read
    // from the recap's list to confirm it.
    FicheMenus()->ExecuterCommande("CmdToutSelectionner", 0);
    EXPECT_EQ(liste->NombreLignesSelectionnees(), int(listees.size()));
    const uint32_t total = DispensesNombre();
    std::vector<std::string> questions;
    {
        ::essai::GardeCrochet<TProcAfficherMessage> oui{ProcAfficherMessage};
        // The texts are kept, not just counted: comparing the whole vector checks both that one
        // question was asked and that it was the one for several rows.
        ProcAfficherMessage = [&](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            questions.push_back(texte);
            return int(vcl::mrYes);
        };
        FicheMenus()->ExecuterCommande("CmdSupprimerSelection", 0);
        essai_coquille::TournerJusquAOisivete();
    }
    EXPECT_EQ(questions, std::vector<std::string>{TraduireCle("EcnAffListeRecapDispenseMultiSuppression")});
    EXPECT_EQ(LignesDispenseNombre(), 0u);
    FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
    ASSERT_NO_FATAL_FAILURE(OuvrirDeNouveau(0, ""));
    EXPECT_EQ(DispensesNombre(), total - listees.size());
    for (uint32_t n : listees) EXPECT_FALSE(LireEnregistrement<Dispense>(n)) << n;
}

// The recap's printout by Ctrl+P, the supervisor logged in: every class's exemptions of a week,
// more than a page holds, written from the preview as a PDF and read back (pdfinfo, pdftotext
// -layout): page 2 starts with the heading marked as continued, then the column titles. Two rows
// then chosen with the mouse print alone, under "selected exemptions". The landscape page chosen
// is still chosen once the base is saved and opened again.
TEST_F(DispensesDemo, ImpressionDuRecapParCtrlP) {
    test::ImprimantesEssai imprimantes;
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
    const CalendrierBase calendrier = LireCalendrier();
    const double lundi = calendrier.PremierJour + 28 - std::fmod(calendrier.PremierJour + 28 - 2, 7.0);
    // 80 exemptions that week: each pupil's first two subjects, pupil after pupil
    std::vector<uint32_t> eleves;
    // Pupils are gathered first and exemptions created afterwards, so the creations do not take
    // place during the walk. Positions start at 1. Without a table the list stays empty and the
    // count of 80 below fails.
    if (TTableStockage* t = UniteEleves().Table()) {
        TPositionSauvee garde(t);
        for (uint32_t p = 1; p <= StockageNombreRecords(t); ++p)
            if (StockageAllerALaPosition(t, 1, p)) eleves.push_back(StockageNumeroRecordCourant(t));
    }
    int faites = 0;
    for (const uint32_t eleve : eleves) {
        const std::vector<uint32_t> matieres = MatieresCommunesEleves({eleve}, lundi, lundi + 4);
        // The limit is tested before each creation: 40 pupils with two subjects each are enough,
        // and pupils with fewer make the loop go further down the list. Once 80 is reached nothing
        // more is created.
        for (size_t m = 0; m < std::min<size_t>(2, matieres.size()) && faites < 80; ++m)
            faites += DispenseCreer(eleve, matieres[m], "certificat", lundi, lundi + 4);
    }
    ASSERT_EQ(faites, 80);
    ASSERT_NO_FATAL_FAILURE(OuvrirMode(kModeRecapDispenses));
    TFicheListeRecapDispense* recap = FicheListeRecapDispense();
    ASSERT_NE(recap, nullptr);
    ASSERT_EQ(recap->ComboClasses->currentIndex(), 0) << "every class listed";
    Periode(lundi, lundi + 4);
    ActualiserRecapDispense();
    essai_coquille::TournerJusquAOisivete();
    // At least 80, as the base may have exemptions of its own in that week.
    ASSERT_GE(LignesDispenseNombre(), 80u);
    std::string periode;
    ASSERT_TRUE(FichePeriodeAbsence);
    // The label is read after the range is set and is later looked for in the page heading, so the
    // printout is compared with what the screen shows.
    FichePeriodeAbsence->RecupererLibellePeriode(periode);
    // The program's texts are in the ANSI code page, while pdftotext writes UTF-8: without this
    // conversion accented labels would not be found.
    const auto U = [](const std::string& t) { return vcl::AnsiToQString(t).toStdString(); };
    // Both printouts are written to this one path, and the two functions below read the file at
    // the time of the call. The pages of the first are therefore read before the second replaces
    // it.
    const std::string pdf = test::DossierArtefacts() + "/liste-dispenses-recap-superviseur.pdf";
    const auto page = [&pdf](int n) {
        return test::Poppler("pdftotext", {"-layout", "-f", QString::number(n), "-l", QString::number(n), QString::fromStdString(pdf), "-"});
    };
    const auto pages = [&pdf] {
        const std::string info = test::Poppler("pdfinfo", {QString::fromStdString(pdf)});
        // The count follows the 6 characters of the label, and atoi skips the spaces in between.
        // Without the label the result is 0, which fails every check on the number of pages.
        const size_t p = info.find("Pages:");
        return p == std::string::npos ? 0 : std::atoi(info.c_str() + p + 6);
    };

    // Ctrl+P: no row selected, Selection cannot be ticked; Tout to the preview, written as a PDF
    int formes = 0;
    // Starts at the value that fails, so the check below cannot pass without the handler having
    // read the button.
    bool selectionPossible = true;
    {
        test::Repondeur<TFicheImpListeDispense> r([&](TFicheImpListeDispense* fi) {
            ++formes;
            selectionPossible = fi->QRVCLImprimante1->RadioSelection->isEnabled();
            test::SauverImage(fi, "impression-liste-dispenses-superviseur");
            // Landscape is chosen here once and not touched again: the last part of the test
            // expects to find it after the reopening.
            QTest::mouseClick(fi->QRVCLImprimante1->BtnPaysage, Qt::LeftButton);
            essai_demo::ToutEnPdfPuisFermer(fi, pdf);
        });
        ASSERT_NO_FATAL_FAILURE(CtrlP());
    }
    ASSERT_EQ(formes, 1) << "the recap answers the print command";
    EXPECT_FALSE(selectionPossible);
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(messages.empty()) << messages.front();
    ASSERT_GE(pages(), 2);
    const std::string toutes = TraduireCle("EcnImpListeDispenseDispensesToutesLesClasses");
    // The continued heading is the plain one plus a suffix, so finding the plain one would not
    // tell the pages apart; page 1 must lack the longer text and page 2 must have it.
    const std::string suite = toutes + " " + TraduireCle("EcnImpListeDispenseSuite");
    const std::string p1 = page(1), p2 = page(2);
    EXPECT_NE(p1.find(U(toutes)), std::string::npos) << p1;
    EXPECT_EQ(p1.find(U(suite)), std::string::npos) << p1;
    EXPECT_NE(p1.find(U(TraduireCle("TvlConstPeriode") + " : " + periode)), std::string::npos) << p1;
    const size_t continuee = p2.find(U(suite));
    ASSERT_NE(continuee, std::string::npos) << p2;
    EXPECT_LT(continuee, p2.find(U(TraduireCle("EcnAffListeRecapDispenseCommentaire")))) << p2;
    // Keeps a picture of page 2, at 70 dots per inch, with the other artefacts; no check depends
    // on it.
    test::Poppler("pdftoppm", {"-png", "-r", "70", "-f", "2", "-l", "2", "-singlefile", QString::fromStdString(pdf),
                               QString::fromStdString(test::DossierArtefacts() + "/liste-dispenses-recap-page2-superviseur")});

    // the first and third rows chosen, the second with Ctrl: only they are printed
    auto* l = recap->ListeRecapDispense->Liste;
    std::vector<std::string> choisis;
    // Ranks 0 and 2 leave the row between them out, so a printout of a continuous range would show
    // up.
    for (const int rang : {0, 2}) {
        QTest::mouseClick(l->Controle(), Qt::LeftButton, rang ? Qt::ControlModifier : Qt::NoModifier, Centre(l, 1, l->FixedRows() + rang));
        choisis.push_back(LigneDispenseALaPosition(uint32_t(rang + 1))->NomEleve);
    }
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(recap->ListeRecapDispense->NombreLignesSelectionnees(), 2);
    const std::string nonChoisi = LigneDispenseALaPosition(2)->NomEleve;
    {
        test::Repondeur<TFicheImpListeDispense> r([&](TFicheImpListeDispense* fi) {
            ++formes;
            TQRVCLImprimante* p = fi->QRVCLImprimante1;
            EXPECT_TRUE(p->RadioSelection->isEnabled());
            // Clicked near the corner, on the mark and its label: a radio button does not respond
            // over all of its width.
            QTest::mouseClick(p->RadioSelection, Qt::LeftButton, {}, QPoint(5, 5));
            essai_demo::ApercuEnPdfPuisFermer(fi, pdf);
        });
        ASSERT_NO_FATAL_FAILURE(CtrlP());
    }
    ASSERT_EQ(formes, 2);
    // The 80 rows needed at least two pages; two rows fit on one.
    ASSERT_EQ(pages(), 1);
    const std::string s = page(1);
    EXPECT_NE(s.find(U(TraduireCle("EcnImpListeDispenseDispensesSelectionnees"))), std::string::npos) << s;
    for (const std::string& nom : choisis) EXPECT_NE(s.find(U(nom)), std::string::npos) << nom << "\n" << s;
    // Each pupil may have two rows in a row, so the row left out can bear the name of a chosen
    // one; its absence is checked only when the name is different.
    if (nonChoisi != choisis[0] && nonChoisi != choisis[1]) {
        EXPECT_EQ(s.find(U(nonChoisi)), std::string::npos) << s;
    }

    // the base saved and opened again: the exemptions there, the printout still in landscape
    const uint32_t avant = DispensesNombre();
    FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
    ASSERT_NO_FATAL_FAILURE(OuvrirDeNouveau(0, ""));
    EXPECT_EQ(DispensesNombre(), avant);
    ASSERT_NO_FATAL_FAILURE(OuvrirMode(kModeRecapDispenses));
    // The range is set again after the reopening, so that the recap lists the same week before
    // printing.
    Periode(lundi, lundi + 4);
    ActualiserRecapDispense();
    essai_coquille::TournerJusquAOisivete();
    bool paysage = false;
    {
        test::Repondeur<TFicheImpListeDispense> r([&](TFicheImpListeDispense* fi) {
            ++formes;
            // Only read here, before closing the form: the state found is the one kept with the
            // base.
            paysage = fi->QRVCLImprimante1->BtnPaysage->isChecked();
            QTest::mouseClick(fi->QRVCLImprimante1->BtnFermer, Qt::LeftButton);
        });
        ASSERT_NO_FATAL_FAILURE(CtrlP());
    }
    ASSERT_EQ(formes, 3);
    EXPECT_TRUE(paysage) << "the settings saved with the base under the printout's key";
}

// A teacher, logged in through the teacher's entry, finds no exemption page in the attendance tab
// and no right to change exemptions.
TEST_F(DispensesDemo, EnseignantSansPageNiSaisie) {
    ::essai::ConnexionNotes connexion;
    constexpr uint32_t kProfesseur = 2;
    // The supervisor opens the base first, because the teacher's profile has to be given before
    // the base is opened again through the teacher's entry.
    ASSERT_TRUE(connexion.Connecter(::essai::kSuperviseur));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 760));
    ASSERT_TRUE(::essai::ConnexionNotes::DonnerProfil(kProfesseur));
    ASSERT_NO_FATAL_FAILURE(RouvrirEnEnseignant(connexion, kProfesseur, true));
    EXPECT_FALSE(SaisieDispensesAutorisee());
    // The teacher may have no access to the attendance tab at all, and that is accepted. When the
    // tab opens, its exemption page must be hidden; the checks after this block hold in both
    // cases.
    if (CliquerOnglet(kOngletVieScolaire)) {
        auto* o = static_cast<QTabWidget*>(OngletsVieScolaire());
        ASSERT_NE(o, nullptr);
        EXPECT_FALSE(o->isTabVisible(kPageDispenses));
        test::SauverImage(f, "dispenses-enseignant-onglet-sans-page");
    }
    EXPECT_FALSE(PageDispensesAffichee());
    // Null pointers show that neither page was built for the teacher, which is stronger than a
    // page built and kept hidden.
    EXPECT_EQ(FicheListeDispense(), nullptr);
    EXPECT_EQ(FicheListeRecapDispense(), nullptr);
}

} // namespace
} // namespace tvl
