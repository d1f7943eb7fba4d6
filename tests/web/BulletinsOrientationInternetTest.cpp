// The pages that publish the report cards and the guidance procedure class by class, driven with the
// mouse on a small school made on disk: a trimester class, a semester class, a single-period class
// and a historical one. The secretary "SB" (a modification group of his own) ticks, dates and uses
// the column buttons; the reader "LB" (a consultation group) sees neither buttons nor explanation
// and changes nothing. Both are made on the users screen. What the classes hold is read back from
// the base saved and reopened.
#include <gtest/gtest.h>

#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "app/ComptesALEcran.h"
#include "UtilisateursEssai.h"
#include "basefile/EssaiBaseDisque.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "controls/Ecran.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDialogue.h"
#include "foundation/DateHeure.h"
#include "print/dialogs/ChoixDate.h"
#include "tables/structure/TvlClasses.h"
#include "tables/temps/CalendrierAnnee.h"
#include "tables/web/ClassesPublicationInternet.h"
#include "web/InternetBulletins.h"
#include "web/PagesOptionsInternet.h"

using namespace tvl;

namespace {

// Reads the classes again on each call, so a test sees what is stored and not the page's own
// lines. For an unknown name the failure is recorded and an empty class is returned, whose values
// should not be relied on.
ClassePublicationInternet ClasseNommeeInternetBulletins(const std::string& nom) {
    for (const auto& c : LireClassesPublicationInternet())
        if (c.Nom == nom) return c;
    ADD_FAILURE() << nom << " is not among the classes";
    return {};
}

// Finds the line by the class name and clicks the middle of the cell. The lines passed in must be
// those the page shows, in the same order, since the position in the list gives the row.
void CliquerCelluleInternetBulletins(TVyxSortedStringList* liste, const std::vector<ClassePublicationInternet>& lignes, const std::string& nom,
                                     int col, Qt::KeyboardModifiers touches = {}) {
    int row = -1;
    for (size_t i = 0; i < lignes.size(); ++i)
        if (lignes[i].Nom == nom) row = int(i) + liste->Liste->FixedRows();
    // A failure leaves this helper only. The click is not sent and the test goes on to its own
    // checks.
    ASSERT_GE(row, 0) << nom << " is shown";
    vcl::TRect r;
    liste->Liste->RectangleCellule(col, row, r);
    QTest::mouseClick(liste->Liste->Client(), Qt::LeftButton, touches, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
}

// The colour painted inside a cell, away from its lines.
QColor CouleurCelluleInternetBulletins(TVyxSortedStringList* liste, int col, int index) {
    vcl::TRect r;
    // The index counts classes from 0, and the header rows are added to reach the grid's row.
    liste->Liste->RectangleCellule(col, index + liste->Liste->FixedRows(), r);
    const QImage img = liste->Liste->Client()->grab().toImage();
    // The pixel is taken near the corner to read the background. The cell's coordinates are used
    // directly on the grabbed image, which supposes one image pixel per screen unit.
    return img.pixelColor(r.Left + 2, r.Top + 2);
}

void CliquerBoutonInternetBulletins(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

// The expected background of a cell that does not apply or cannot be changed; the others are
// compared with white.
const QColor kGrisAttenduInternetBulletins(225, 225, 225);

constexpr ::essai::CompteEssai kSecretaireInternetBulletins{"SB", "ECOLE"};
constexpr ::essai::CompteEssai kLecteurInternetBulletins{"LB", "LIRE"};

// Builds the school on disk, connects the secretary and keeps a visible host widget into which the
// pages dock. The message and base hooks are restored by guards when the fixture is destroyed.
class BulletinsOrientationInternet : public ::essai::BaseSurDisque {
protected:
    ::essai::GardeCrochet<TProcAfficherMessage> gardeMessages_{ProcAfficherMessage};
    // Declared before the connection so that it is destroyed after it: the profiles file lies in
    // this directory and must outlast its user.
    QTemporaryDir dossierProfils_;
    // Optional because the connection needs the profiles file, which is made only during SetUp.
    std::optional<::essai::ConnexionEssai> connexion;
    QWidget hote;
    // the program's mark of a modified base, counted on its way
    ::essai::GardeCrochet<std::function<void()>> gardeMarque_{FichierBaseDonnees.MarquerBaseModifiee};
    int marques = 0;

    void SetUp() override {
        PreparerCoquille();
        // A message nobody expects becomes a test failure and is answered at once with OK, where a
        // real message box would wait for a click that never comes.
        ProcAfficherMessage = [](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            ADD_FAILURE() << t;
            return int(vcl::mrOk);
        };
        // The path is set before the base is saved, and Rouvrir later opens the same name.
        choix = Chemin("Publication.TVL");
        ASSERT_TRUE(EnregistrerNouvelleBaseSous(true, true));
        const std::string profils = dossierProfils_.filePath("Tvl2007.Profils").toStdString();
        ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(
            profils, {{kSecretaireInternetBulletins, "Secretaire des bulletins web", "Secretariat bulletins web"},
                      {kLecteurInternetBulletins, "Lecteur des bulletins web", "Lecture bulletins web", {}, {}, true}}));
        connexion.emplace(::essai::ConnexionDonnees::FichierExistant{profils});
        ASSERT_TRUE(connexion->Connecter(kSecretaireInternetBulletins));
        // The tests that click need the right to modify. Without this check they would fail later,
        // on values that did not change.
        ASSERT_TRUE(ModeAccesEnModification());
        // a school year with its period boundaries, from which the default dates come
        CalendrierBase c = LireCalendrier();
        c.PremierJour = EncoderDate(2026, 9, 1);
        c.DernierJour = EncoderDate(2027, 7, 3);
        c.Bornes = {EncoderDate(2026, 11, 30), EncoderDate(2027, 3, 8), EncoderDate(2027, 6, 14),
                    EncoderDate(2027, 1, 25), EncoderDate(2027, 6, 21), EncoderDate(2027, 6, 28)};
        // The calendar is written before any class is created, because a new class is published
        // according to the default dates, and these come from the year's bounds.
        EcrireCalendrier(c);
        // Creation makes the class current and the two changes then apply to it. A failed ASSERT
        // leaves only the lambda, not SetUp.
        const auto classe = [](const std::string& nom, uint8_t genre, bool historique) {
            ASSERT_TRUE(CreerClasse(nom));
            ASSERT_TRUE(ModifierGenreNotationClasse(genre));
            if (historique) {
                ASSERT_TRUE(ModifierHistoriqueClasse(true));
            }
        };
        // The kinds 1, 2 and 3 give three, two and one applicable periods. The last class repeats
        // kind 1 but is historical, so only that mark can keep it off the pages.
        classe("3A", 1, false);
        classe("3B", 2, false);
        classe("3C", 3, false);
        classe("3Z", 1, true);
        ASSERT_TRUE(EnregistrerBase(0));
        // Installed after the school is made, so the creation of classes is not counted. The
        // previous hook is kept and still called, since the program relies on its mark; the test
        // for an empty hook is needed because calling an empty std::function throws.
        FichierBaseDonnees.MarquerBaseModifiee = [this, programme = FichierBaseDonnees.MarquerBaseModifiee] {
            ++marques;
            if (programme) programme();
        };
        hote.resize(760, 420);
        // The host must be shown: a child of a hidden window is never visible, and the tests check
        // the visibility of panels.
        hote.show();
    }
    // The pages are released, then their forms freed, before the base fixture closes what they
    // read from.
    void TearDown() override {
        LibererInternetBulletins();
        LibererInternetSaisieOrientations();
        LibererFichesOuvertes();
        BaseSurDisque::TearDown();
    }
    // Saves, closes and opens the base again, so that later reads come from the file and not from
    // memory. The pages go first since their lines describe the base being closed; a page pointer
    // held by a test must not be used after this call.
    void Rouvrir() {
        LibererInternetBulletins();
        LibererInternetSaisieOrientations();
        LibererFichesOuvertes();
        ASSERT_TRUE(EnregistrerBase(0));
        FermerBase();
        ASSERT_TRUE(OuvrirBase(Chemin("Publication.TVL"), false));
    }
    // Docks the page in the host and lets pending events run, so that layout and painting are done
    // before clicks and grabs. The page belongs to the program, which is why callers hold it in a
    // QPointer.
    TFicheInternetBulletins* Bulletins() {
        AfficherInternetBulletins(&hote);
        QApplication::processEvents();
        return FicheInternetBulletins;
    }
    TFicheInternetSaisieOrientations* Orientations() {
        AfficherInternetSaisieOrientations(&hote);
        QApplication::processEvents();
        return FicheInternetSaisieOrientations;
    }
    // A date chosen in the calendar, then Valider.
    static std::function<void(TFicheChoixDate*)> Date(double d, int portee = 0) {
        // The date is chosen first, then the scope if there is one, then the dialog is validated.
        // Scope 0 leaves the two choices alone, as for a date opened from a cell; 1 means the
        // ticked classes and 2 the selected ones.
        return [d, portee](TFicheChoixDate* f) {
            EXPECT_TRUE(f->DefinirDateCalendrier(d));
            if (portee == 2) QTest::mouseClick(f->Coche2, Qt::LeftButton);
            if (portee == 1) QTest::mouseClick(f->Coche1, Qt::LeftButton);
            QTest::mouseClick(f->BtnOk, Qt::LeftButton);
        };
    }
    // The radio button is given as a member pointer because the dialog does not exist yet when the
    // answer is prepared.
    static std::function<void(TFicheChoixAction*)> Action(QRadioButton* TFicheChoixAction::*bouton) {
        return [bouton](TFicheChoixAction* f) {
            QTest::mouseClick(f->*bouton, Qt::LeftButton);
            CliquerBoutonInternetBulletins(f->BoutonValider);
        };
    }
};

// ---- The rules -----------------------------------------------------------------------------------

TEST(ReglesBulletinsOrientationInternet, PeriodesApplicablesSelonLeGenre) {
    struct Cas {
        uint8_t genre;
        bool t1, t2, t3;
    };
    // Kind 2 starts at the second period and kind 3 has only the third. Kinds 0 and 7, which are
    // none of the three, are treated like trimesters.
    for (const Cas& c : std::vector<Cas>{{1, true, true, true}, {2, false, true, true}, {3, false, false, true}, {0, true, true, true}, {7, true, true, true}}) {
        EXPECT_EQ(PeriodeBulletinApplicable(c.genre, 1), c.t1) << int(c.genre);
        EXPECT_EQ(PeriodeBulletinApplicable(c.genre, 2), c.t2) << int(c.genre);
        EXPECT_EQ(PeriodeBulletinApplicable(c.genre, 3), c.t3) << int(c.genre);
    }
}

// After one date is changed, the later ones must not come before it, nor the earlier ones after
// it. Only the others move, each to the day next to its neighbour, and equal dates are accepted.
TEST(ReglesBulletinsOrientationInternet, OrdreDesDatesDesDemandes) {
    struct Cas {
        const char* quoi;
        std::vector<double> avant;
        int change;
        std::vector<double> apres;
        // The positions moved, in the order in which they moved: outward from the changed date.
        std::vector<int> deplacees;
    };
    const std::vector<Cas> cas = {
        {"in order: nothing moves", {10, 20, 30, 40}, 1, {10, 20, 30, 40}, {}},
        {"first after the second", {25, 20, 30, 40}, 0, {25, 26, 30, 40}, {1}},
        {"second before the first", {10, 5, 30, 40}, 1, {4, 5, 30, 40}, {0}},
        {"last before all others", {10, 20, 30, 8}, 3, {5, 6, 7, 8}, {2, 1, 0}},
        {"second after all others", {10, 50, 30, 40}, 1, {10, 50, 51, 52}, {2, 3}},
        {"equal dates stay", {10, 10, 30, 40}, 1, {10, 10, 30, 40}, {}},
        {"a single period's empty first pair", {0, 0, 30, 20}, 2, {0, 0, 30, 31}, {3}},
        {"an empty later date is not made up", {30, 0, 0, 0}, 0, {30, 0, 0, 0}, {}},
        {"an empty earlier date stops the walk down", {0, 50, 40, 60}, 2, {0, 39, 40, 60}, {1}},
    };
    // With 10, 20, 30, 8 and the last one changed, 30 becomes 7, 20 becomes 6 and 10 becomes 5, so
    // the moved positions are 2, 1, 0. A 0 means no date: it is never filled and it ends the walk.
    for (const Cas& c : cas) {
        std::vector<double> d = c.avant;
        EXPECT_EQ(RemettreOrdreDatesDemandes(d.data(), c.change), c.deplacees) << c.quoi;
        EXPECT_EQ(d, c.apres) << c.quoi;
    }
}

// ---- Report cards --------------------------------------------------------------------------------

TEST_F(BulletinsOrientationInternet, BulletinsCellulesGrises) {
    QPointer<TFicheInternetBulletins> f = Bulletins();
    ASSERT_TRUE(f);
    std::vector<std::string> noms;
    for (const auto& l : f->Lignes) noms.push_back(l.Nom);
    EXPECT_EQ(noms, (std::vector<std::string>{"3A", "3B", "3C"})) << "by name, the historical class left out";
    // The colours are read without a selection, so that the highlight of a line cannot be taken
    // for a cell's own background.
    f->ListeDatesInternetBulletins->ViderSelection();
    struct Cas {
        // For period p the tick is in column 2p - 1 and the date in column 2p, so columns 3 and 4
        // belong to the second period.
        int index, col;
        bool grise;
    };
    // checks 1, 3, 5; a new class is published where its default date is set
    const std::vector<Cas> cas = {{0, 1, false}, {0, 2, false}, {0, 3, false}, {0, 5, false},
                                  {1, 1, true},  {1, 2, true},  {1, 3, false}, {1, 4, false}, {1, 5, false},
                                  {2, 1, true},  {2, 2, true},  {2, 3, true},  {2, 4, true},  {2, 5, false}, {2, 6, false}};
    for (const Cas& c : cas)
        EXPECT_EQ(CouleurCelluleInternetBulletins(f->ListeDatesInternetBulletins, c.col, c.index),
                  c.grise ? kGrisAttenduInternetBulletins : QColor(Qt::white))
            << f->Lignes[size_t(c.index)].Nom << " column " << c.col;
    test::SauverImage(f->PanelPrincipal, "internet-bulletins-SB-secretaire");
}

TEST_F(BulletinsOrientationInternet, BulletinsCocherDecocherEtDates) {
    QPointer<TFicheInternetBulletins> f = Bulletins();
    ASSERT_TRUE(f);
    TVyxSortedStringList* l = f->ListeDatesInternetBulletins;
    const double defautT1 = ClasseDateBulletinParDefaut(1, 1);
    // The default date must exist, since 0 is also what an unticked period holds and the two cases
    // could not be told apart.
    ASSERT_NE(defautT1, 0);
    EXPECT_EQ(ClasseNommeeInternetBulletins("3A").PublierBulletins[0], 1);
    // unticked: its date goes; ticked again: the period's default date
    CliquerCelluleInternetBulletins(l, f->Lignes, "3A", 1);
    // SetUp's own work is not in this count, so a value above 0 comes from the click.
    EXPECT_GT(marques, 0) << "a click marks the base modified";
    EXPECT_EQ(ClasseNommeeInternetBulletins("3A").PublierBulletins[0], 0);
    EXPECT_EQ(ClasseNommeeInternetBulletins("3A").DatesBulletins[0], 0);
    CliquerCelluleInternetBulletins(l, f->Lignes, "3A", 1);
    EXPECT_EQ(ClasseNommeeInternetBulletins("3A").PublierBulletins[0], 1);
    EXPECT_EQ(ClasseNommeeInternetBulletins("3A").DatesBulletins[0], defautT1);
    // a period that does not apply ignores the click
    CliquerCelluleInternetBulletins(l, f->Lignes, "3B", 1);
    // Column 3 is the second period's tick, which a single-period class does not have.
    CliquerCelluleInternetBulletins(l, f->Lignes, "3C", 3);
    EXPECT_EQ(ClasseNommeeInternetBulletins("3B").PublierBulletins[0], 0);
    EXPECT_EQ(ClasseNommeeInternetBulletins("3C").PublierBulletins[1], 0);
    // a date changed in its cell
    const double choisie = EncoderDate(2027, 3, 15);
    {
        // The answer is prepared before the click because the dialog opens inside the click and
        // blocks until it is closed. The block limits the answer to this one dialog.
        test::Repondeur<TFicheChoixDate> r(Date(choisie));
        CliquerCelluleInternetBulletins(l, f->Lignes, "3A", 4);
    }
    EXPECT_EQ(ClasseNommeeInternetBulletins("3A").DatesBulletins[1], choisie);
    // the calendar's days up to 1 January 1900 are the classes table's "no date", "default" and
    // "keep": chosen in a cell or by the column's button, they change nothing
    for (const double jour : {EncoderDate(1899, 12, 30), EncoderDate(1899, 12, 31), EncoderDate(1900, 1, 1)}) {
        // Dates are day counts from 30 December 1899, so these three days are 0, 1 and 2. Stored
        // as they are, they would be read as special values and not as dates.
        ASSERT_LE(jour, 2);
        {
            test::Repondeur<TFicheChoixDate> r(Date(jour));
            CliquerCelluleInternetBulletins(l, f->Lignes, "3A", 4);
        }
        {
            test::Repondeur<TFicheChoixDate> r(Date(jour, 1));
            // Buttons count from 0 and columns from 1: button 3 is the one above column 4, the
            // second period's date.
            CliquerBoutonInternetBulletins(f->BoutonColonne[3]);
        }
        // Both the date and the tick are checked, since a date of 0 could also have unpublished
        // the period.
        EXPECT_EQ(ClasseNommeeInternetBulletins("3A").DatesBulletins[1], choisie) << jour;
        EXPECT_EQ(ClasseNommeeInternetBulletins("3A").PublierBulletins[1], 1) << jour;
    }
    // an unpublished period's date cell opens nothing
    CliquerCelluleInternetBulletins(l, f->Lignes, "3B", 2);
    // No answer was prepared for the click above, so a dialog opened by it would have had nobody
    // to close it. From here on the page is gone and only the stored values are read.
    ASSERT_NO_FATAL_FAILURE(Rouvrir());
    EXPECT_EQ(ClasseNommeeInternetBulletins("3A").DatesBulletins[1], choisie);
    EXPECT_EQ(ClasseNommeeInternetBulletins("3A").DatesBulletins[0], defautT1);
    EXPECT_EQ(ClasseNommeeInternetBulletins("3B").PublierBulletins[0], 0);
}

TEST_F(BulletinsOrientationInternet, BulletinsBoutonsDeColonne) {
    // every first period unticked, then "tout cocher" on it
    LongSet toutes;
    // The set is prepared before the first addition and released by hand once both changes are
    // made.
    LongSetInitialiser(toutes);
    for (const auto& c : LireClassesPublicationInternet()) LongSetAjouter(c.Classe, toutes);
    // The mask has one bit per period, and 0x02 is the first period. Its flag and its date are
    // both cleared, so the button has everything to set again.
    ASSERT_TRUE(ModifierPublierBulletinsClassesDuTableau(toutes, 0x02, false));
    ASSERT_TRUE(ModifierDatesBulletinsClassesDuTableau(toutes, 0x02, 0));
    LongSetLiberer(toutes);
    // Opened after the changes so that its lines are loaded with the first period unticked.
    QPointer<TFicheInternetBulletins> f = Bulletins();
    ASSERT_TRUE(f);
    bool cocheeALOuverture = false;
    {
        // The preselected choice is noted before anything is clicked; afterwards it could no
        // longer be told from the test's own click.
        test::Repondeur<TFicheChoixAction> r([&](TFicheChoixAction* a) {
            cocheeALOuverture = a->RBSelectionnerCoche->isChecked();
            test::SauverImage(a, "internet-bulletins-choix-action-SB-secretaire");
            QTest::mouseClick(a->RBSelectionnerCoche, Qt::LeftButton);
            // Enter pressed on the dialog itself validates the choice, unlike Enter on the cancel
            // button further down.
            QTest::keyClick(a, Qt::Key_Return);
        });
        CliquerBoutonInternetBulletins(f->BoutonColonne[0]);
    }
    EXPECT_TRUE(cocheeALOuverture) << "opens on choice 1";
    EXPECT_EQ(ClasseNommeeInternetBulletins("3A").PublierBulletins[0], 1);
    EXPECT_EQ(ClasseNommeeInternetBulletins("3A").DatesBulletins[0], ClasseDateBulletinParDefaut(1, 1));
    EXPECT_EQ(ClasseNommeeInternetBulletins("3B").PublierBulletins[0], 0) << "the semester class is skipped";
    EXPECT_EQ(ClasseNommeeInternetBulletins("3C").PublierBulletins[0], 0);
    // period 2 ticked for all, then unticked for the selected 3B only
    {
        test::Repondeur<TFicheChoixAction> r(Action(&TFicheChoixAction::RBSelectionnerCoche));
        CliquerBoutonInternetBulletins(f->BoutonColonne[2]);
    }
    EXPECT_EQ(ClasseNommeeInternetBulletins("3C").PublierBulletins[1], 0) << "single period: only the third applies";
    f->ListeDatesInternetBulletins->ViderSelection();
    // Lines count from 1 here, below the header, so 2 is 3B, the second class.
    f->ListeDatesInternetBulletins->SelectionnerLigne(2);
    {
        test::Repondeur<TFicheChoixAction> r(Action(&TFicheChoixAction::RBDeselectionnerSelection));
        CliquerBoutonInternetBulletins(f->BoutonColonne[2]);
    }
    EXPECT_EQ(ClasseNommeeInternetBulletins("3A").PublierBulletins[1], 1);
    EXPECT_EQ(ClasseNommeeInternetBulletins("3B").PublierBulletins[1], 0);
    // Unticking takes the date away as well, which the button for dates relies on further down.
    EXPECT_EQ(ClasseNommeeInternetBulletins("3B").DatesBulletins[1], 0);
    // a cancelled dialog does nothing
    {
        test::Repondeur<TFicheChoixAction> r([](TFicheChoixAction* a) { CliquerBoutonInternetBulletins(a->BoutonAnnuler); });
        CliquerBoutonInternetBulletins(f->BoutonColonne[2]);
    }
    EXPECT_EQ(ClasseNommeeInternetBulletins("3A").PublierBulletins[1], 1);
    // "untick all" chosen, then Annuler reached with the keyboard and Enter pressed on it: cancelled
    {
        test::Repondeur<TFicheChoixAction> r([](TFicheChoixAction* a) {
            // A destructive choice is made before cancelling, so that a validation by mistake
            // would show as an unticked 3A.
            QTest::mouseClick(a->RBDeselectionnerCoche, Qt::LeftButton);
            a->BoutonAnnuler->setFocus();
            QTest::keyClick(a->BoutonAnnuler, Qt::Key_Return);
        });
        CliquerBoutonInternetBulletins(f->BoutonColonne[2]);
    }
    EXPECT_EQ(ClasseNommeeInternetBulletins("3A").PublierBulletins[1], 1) << "Enter on Annuler cancels";
    // the choice moved with the keyboard's arrows is the one validated
    int32_t choixClavier = 0;
    {
        test::Repondeur<TFicheChoixAction> r([&](TFicheChoixAction* a) {
            a->RBSelectionnerCoche->setFocus();
            QTest::keyClick(a->RBSelectionnerCoche, Qt::Key_Down);
            // The first arrow moves the focus along with the choice, so the second one is sent to
            // whichever button has the focus by then. Two steps down from choice 1 give choice 3.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            EXPECT_TRUE(a->RBDeselectionnerCoche->isChecked());
            // Read while the dialog is still open. It is then left with Escape so that nothing is
            // applied.
            choixClavier = a->Choix;
            QTest::keyClick(a, Qt::Key_Escape);
        });
        CliquerBoutonInternetBulletins(f->BoutonColonne[2]);
    }
    EXPECT_EQ(choixClavier, 3);
    // the third period's date for the selected 3A only, then for every ticked class
    const double d1 = EncoderDate(2027, 6, 1), d2 = EncoderDate(2027, 6, 20);
    f->ListeDatesInternetBulletins->ViderSelection();
    f->ListeDatesInternetBulletins->SelectionnerLigne(1);
    {
        test::Repondeur<TFicheChoixDate> r([&](TFicheChoixDate* d) {
            EXPECT_TRUE(d->Coche1->isChecked()) << "opens on scope 1";
            // Both sides are reduced to whole days, because the current moment also carries a
            // time.
            EXPECT_EQ(std::floor(d->DateCalendrier()), std::floor(Maintenant())) << "opens on today";
            test::SauverImage(d, "internet-bulletins-date-portee-SB-secretaire");
            // Calls the prepared answer directly, after the opening state has been checked: date
            // d1 for the selected classes only.
            Date(d1, 2)(d);
        });
        CliquerBoutonInternetBulletins(f->BoutonColonne[5]);
    }
    EXPECT_EQ(ClasseNommeeInternetBulletins("3A").DatesBulletins[2], d1);
    EXPECT_NE(ClasseNommeeInternetBulletins("3B").DatesBulletins[2], d1) << "not selected";
    // a date chosen, then Enter pressed on Annuler reached with the keyboard: nothing dated
    {
        test::Repondeur<TFicheChoixDate> r([&](TFicheChoixDate* d) {
            EXPECT_TRUE(d->DefinirDateCalendrier(d2));
            d->BtnCancel->setFocus();
            QTest::keyClick(d->BtnCancel, Qt::Key_Return);
        });
        CliquerBoutonInternetBulletins(f->BoutonColonne[5]);
    }
    EXPECT_EQ(ClasseNommeeInternetBulletins("3A").DatesBulletins[2], d1) << "Enter on Annuler cancels";
    {
        // Scope 1 reaches the classes whose second period is ticked, which is now 3A alone: 3B was
        // unticked above and the period does not apply to 3C.
        test::Repondeur<TFicheChoixDate> r(Date(d2, 1));
        CliquerBoutonInternetBulletins(f->BoutonColonne[3]);
    }
    EXPECT_EQ(ClasseNommeeInternetBulletins("3A").DatesBulletins[1], d2);
    EXPECT_EQ(ClasseNommeeInternetBulletins("3B").DatesBulletins[1], 0) << "unticked: never dated";
    EXPECT_EQ(ClasseNommeeInternetBulletins("3C").DatesBulletins[1], 0);
    test::SauverImage(f->PanelPrincipal, "internet-bulletins-boutons-SB-secretaire");
    ASSERT_NO_FATAL_FAILURE(Rouvrir());
    // The third period keeps d1 and the second d2 through the file, so neither the cancelled date
    // nor the wider scope spilled over.
    EXPECT_EQ(ClasseNommeeInternetBulletins("3A").DatesBulletins[2], d1);
    EXPECT_EQ(ClasseNommeeInternetBulletins("3A").DatesBulletins[1], d2);
    EXPECT_EQ(ClasseNommeeInternetBulletins("3B").PublierBulletins[1], 0);
}

// ---- Guidance ------------------------------------------------------------------------------------

TEST_F(BulletinsOrientationInternet, OrientationDemandesAvisDecision) {
    QPointer<TFicheInternetSaisieOrientations> f = Orientations();
    ASSERT_TRUE(f);
    TVyxSortedStringList* l = f->ListeInternetSaisieOrientations;
    // The default guidance dates depend on the class, so its ident is needed for the comparisons.
    const uint32_t a = ClasseNommeeInternetBulletins("3A").Classe;
    // the opinion first, its date changed; then the requests keep it and fill the decision's
    CliquerCelluleInternetBulletins(l, f->Lignes, "3A", 6);
    EXPECT_GT(marques, 0) << "a click marks the base modified";
    ASSERT_EQ(ClasseNommeeInternetBulletins("3A").PublierOrientations[1], 1);
    // Position 4 is the opinion's date, after the four request dates; position 5 is the
    // decision's. The function for defaults counts from 1, hence the 5.
    EXPECT_EQ(ClasseNommeeInternetBulletins("3A").DatesOrientations[4], ClasseDateSaisieOrientationParDefaut(a, 5));
    const double avis = EncoderDate(2027, 5, 12);
    {
        test::Repondeur<TFicheChoixDate> r(Date(avis));
        CliquerCelluleInternetBulletins(l, f->Lignes, "3A", 7);
    }
    EXPECT_EQ(ClasseNommeeInternetBulletins("3A").DatesOrientations[4], avis);
    // Ticking the requests publishes the opinion and the decision too. It fills only the dates
    // still empty, so the opinion changed just above must survive.
    CliquerCelluleInternetBulletins(l, f->Lignes, "3A", 1);
    ClassePublicationInternet c = ClasseNommeeInternetBulletins("3A");
    EXPECT_EQ(c.PublierOrientations[0] + c.PublierOrientations[1] + c.PublierOrientations[2], 3);
    // The four request dates were empty and take their defaults, numbers 1 to 4.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(c.DatesOrientations[i], ClasseDateSaisieOrientationParDefaut(a, i + 1)) << i;
    EXPECT_EQ(c.DatesOrientations[4], avis) << "kept";
    EXPECT_EQ(c.DatesOrientations[5], ClasseDateSaisieOrientationParDefaut(a, 6)) << "filled";
    // requests published: the opinion and decision ticks are grey and ignore clicks
    l->ViderSelection();
    // The grey shows that these two ticks follow the requests as long as those are published. The
    // class 3B, without requests, still has a white decision cell.
    EXPECT_EQ(CouleurCelluleInternetBulletins(l, 6, 0), kGrisAttenduInternetBulletins);
    EXPECT_EQ(CouleurCelluleInternetBulletins(l, 8, 0), kGrisAttenduInternetBulletins);
    EXPECT_EQ(CouleurCelluleInternetBulletins(l, 8, 1), QColor(Qt::white));
    EXPECT_EQ(CouleurCelluleInternetBulletins(l, 6, 2), kGrisAttenduInternetBulletins) << "single period: no opinion";
    CliquerCelluleInternetBulletins(l, f->Lignes, "3A", 8);
    EXPECT_EQ(ClasseNommeeInternetBulletins("3A").PublierOrientations[2], 1);
    CliquerCelluleInternetBulletins(l, f->Lignes, "3C", 6);
    EXPECT_EQ(ClasseNommeeInternetBulletins("3C").PublierOrientations[1], 0);
    // a decision date changed by its cell
    const double decision = EncoderDate(2027, 6, 28);
    {
        test::Repondeur<TFicheChoixDate> r(Date(decision));
        // The tick is locked but the date is not: column 9 still opens the calendar and accepts a
        // new day.
        CliquerCelluleInternetBulletins(l, f->Lignes, "3A", 9);
    }
    EXPECT_EQ(ClasseNommeeInternetBulletins("3A").DatesOrientations[5], decision);
    test::SauverImage(f->PanelPrincipal, "internet-orientations-SB-secretaire");
    // unpublished: the six dates and the three flags go
    CliquerCelluleInternetBulletins(l, f->Lignes, "3A", 1);
    // Read again from the table, since the copy taken earlier does not follow the clicks.
    c = ClasseNommeeInternetBulletins("3A");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(c.PublierOrientations[i], 0) << i;
    for (int i = 0; i < 6; ++i) EXPECT_EQ(c.DatesOrientations[i], 0) << i;
}

TEST_F(BulletinsOrientationInternet, OrientationOrdreDesDemandes) {
    QPointer<TFicheInternetSaisieOrientations> f = Orientations();
    ASSERT_TRUE(f);
    TVyxSortedStringList* l = f->ListeInternetSaisieOrientations;
    // Ticking the requests gives the class its four dates, which the moves below start from.
    CliquerCelluleInternetBulletins(l, f->Lignes, "3A", 1);
    const ClassePublicationInternet avant = ClasseNommeeInternetBulletins("3A");
    // The dates used below are computed from this one. At 0, meaning no date, the order rule would
    // have nothing to push.
    ASSERT_GT(avant.DatesOrientations[1], 0);
    // the first date after the second: the second moves to the day after
    const double apres = avant.DatesOrientations[1] + 5;
    {
        test::Repondeur<TFicheChoixDate> r(Date(apres));
        // Column 2 holds the first request date and column 5 the fourth. Five days past the second
        // date, the first pushes it to six days past its old place.
        CliquerCelluleInternetBulletins(l, f->Lignes, "3A", 2);
    }
    ClassePublicationInternet c = ClasseNommeeInternetBulletins("3A");
    EXPECT_EQ(c.DatesOrientations[0], apres);
    EXPECT_EQ(c.DatesOrientations[1], apres + 1);
    // the second before the first: the first moves to the day before
    const double avantPremiere = apres - 10;
    {
        test::Repondeur<TFicheChoixDate> r(Date(avantPremiere));
        CliquerCelluleInternetBulletins(l, f->Lignes, "3A", 3);
    }
    c = ClasseNommeeInternetBulletins("3A");
    EXPECT_EQ(c.DatesOrientations[1], avantPremiere);
    EXPECT_EQ(c.DatesOrientations[0], avantPremiere - 1);
    // the button of the third date, for every ticked class, past the fourth: it moves too
    CliquerCelluleInternetBulletins(l, f->Lignes, "3B", 1);
    // Taken from the later of the two classes' fourth dates, so the new third date passes the
    // fourth in both of them.
    const double loin = std::max(ClasseNommeeInternetBulletins("3B").DatesOrientations[3], c.DatesOrientations[3]) + 30;
    {
        test::Repondeur<TFicheChoixDate> r(Date(loin, 1));
        CliquerBoutonInternetBulletins(f->BoutonColonne[3]);
    }
    // The order is put right class by class: in both, the fourth date follows to the day after the
    // third.
    for (const char* nom : {"3A", "3B"}) {
        c = ClasseNommeeInternetBulletins(nom);
        EXPECT_EQ(c.DatesOrientations[2], loin) << nom;
        EXPECT_EQ(c.DatesOrientations[3], loin + 1) << nom;
    }
    EXPECT_EQ(ClasseNommeeInternetBulletins("3C").DatesOrientations[2], 0) << "not ticked";
    ASSERT_NO_FATAL_FAILURE(Rouvrir());
    c = ClasseNommeeInternetBulletins("3A");
    EXPECT_EQ(c.DatesOrientations[0], avantPremiere - 1);
    EXPECT_EQ(c.DatesOrientations[3], loin + 1);
}

TEST_F(BulletinsOrientationInternet, OrientationBoutonsDeCoches) {
    QPointer<TFicheInternetSaisieOrientations> f = Orientations();
    ASSERT_TRUE(f);
    // the opinion for every class: the single-period class is skipped
    {
        // Column 6 is the opinion's tick. This choice aims at the whole list, and the
        // single-period class has to be left out by the page itself.
        test::Repondeur<TFicheChoixAction> r(Action(&TFicheChoixAction::RBSelectionnerCoche));
        CliquerBoutonInternetBulletins(f->BoutonColonne[5]);
    }
    EXPECT_EQ(ClasseNommeeInternetBulletins("3A").PublierOrientations[1], 1);
    EXPECT_EQ(ClasseNommeeInternetBulletins("3B").PublierOrientations[1], 1);
    EXPECT_EQ(ClasseNommeeInternetBulletins("3C").PublierOrientations[1], 0);
    EXPECT_NE(ClasseNommeeInternetBulletins("3A").DatesOrientations[4], 0);
    // the requests for the selected 3C only: its three flags, its dates kept or defaulted
    f->ListeInternetSaisieOrientations->ViderSelection();
    f->ListeInternetSaisieOrientations->SelectionnerLigne(3);
    {
        test::Repondeur<TFicheChoixAction> r(Action(&TFicheChoixAction::RBSelectionnerSelection));
        CliquerBoutonInternetBulletins(f->BoutonColonne[0]);
    }
    ClassePublicationInternet c = ClasseNommeeInternetBulletins("3C");
    // The requests bring the opinion with them even for a single-period class, although its
    // opinion cannot be ticked alone.
    EXPECT_EQ(c.PublierOrientations[0] + c.PublierOrientations[1] + c.PublierOrientations[2], 3);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(c.DatesOrientations[i], ClasseDateSaisieOrientationParDefaut(c.Classe, i + 1)) << i;
    // The choice was limited to the selection, so the requests of 3A stay unpublished.
    EXPECT_EQ(ClasseNommeeInternetBulletins("3A").PublierOrientations[0], 0);
    // the decision unticked for every class: 3C's requests are published, so its decision stays
    {
        test::Repondeur<TFicheChoixAction> r(Action(&TFicheChoixAction::RBDeselectionnerCoche));
        CliquerBoutonInternetBulletins(f->BoutonColonne[7]);
    }
    // The column button obeys the same rule as a click in the cell: a decision that comes with
    // published requests cannot be taken away alone.
    EXPECT_EQ(ClasseNommeeInternetBulletins("3C").PublierOrientations[2], 1);
    ASSERT_NO_FATAL_FAILURE(Rouvrir());
    EXPECT_EQ(ClasseNommeeInternetBulletins("3B").PublierOrientations[1], 1);
    EXPECT_EQ(ClasseNommeeInternetBulletins("3C").PublierOrientations[0], 1);
}

// ---- Docking --------------------------------------------------------------------------------------

TEST_F(BulletinsOrientationInternet, PagesAncreesEtRendues) {
    // shown twice without a release: one page docked, the same form
    QPointer<TFicheInternetBulletins> f = Bulletins();
    ASSERT_TRUE(f);
    // The second call must find the docked page and not build another, so the address is the same.
    EXPECT_EQ(Bulletins(), f.data());
    EXPECT_EQ(hote.findChildren<TVyxSortedStringList*>("ListeDatesInternetBulletins").size(), 1u);
    // released: the panel goes back to its form, freed at the next idle
    LibererInternetBulletins();
    // The panel returns to its form first, so that the host keeps nothing of a page about to be
    // freed.
    EXPECT_EQ(f->PanelPrincipal->parentWidget(), f.data());
    // Frees at once the forms that would otherwise wait for the next idle moment, which lets the
    // next line check it.
    LibererFichesOuvertes();
    EXPECT_FALSE(f);
    EXPECT_EQ(FicheInternetBulletins, nullptr);
    // a host destroyed under the docked page takes its panel; the page can be released and shown again
    {
        auto* autreHote = new QWidget;
        autreHote->resize(700, 400);
        AfficherInternetSaisieOrientations(autreHote);
        // The page belongs to the program while its panel is now a child of the host, and Qt
        // deletes children with their parent. The release must therefore cope with a form whose
        // panel has gone.
        QPointer<TFicheInternetSaisieOrientations> o = FicheInternetSaisieOrientations;
        ASSERT_TRUE(o);
        delete autreHote;
        LibererInternetSaisieOrientations();
        LibererFichesOuvertes();
    }
    QPointer<TFicheInternetSaisieOrientations> o = Orientations();
    ASSERT_TRUE(o);
    // The new page has its panel in the usual host, and its lines are loaded again: the three
    // classes that are not historical.
    EXPECT_EQ(o->PanelPrincipal->parentWidget(), &hote);
    EXPECT_EQ(o->Lignes.size(), 3u);
}

// ---- Consultation --------------------------------------------------------------------------------

TEST_F(BulletinsOrientationInternet, ConsultationRienNeChange) {
    // The same base stays open and only the user changes, so the pages built below must take their
    // rights from the current connection.
    ASSERT_TRUE(connexion->Connecter(kLecteurInternetBulletins));
    ASSERT_FALSE(ModeAccesEnModification());
    // The count restarts here, so whatever the preparation did cannot be taken for the reader's
    // doing.
    marques = 0;
    const ClassePublicationInternet avant = ClasseNommeeInternetBulletins("3A");
    QPointer<TFicheInternetBulletins> b = Bulletins();
    ASSERT_TRUE(b);
    EXPECT_FALSE(b->PanelBoutons->isVisible());
    EXPECT_FALSE(b->PanelTexte->isVisible());
    CliquerCelluleInternetBulletins(b->ListeDatesInternetBulletins, b->Lignes, "3A", 1);
    // No answer is prepared for a dialog in this test: the date cell must not open one for a
    // reader.
    CliquerCelluleInternetBulletins(b->ListeDatesInternetBulletins, b->Lignes, "3A", 2);
    // The buttons are hidden, so the handler is called directly. This shows that it refuses by
    // itself and does not rely on being out of reach.
    b->BoutonColonneCocheClick(1);
    test::SauverImage(b->PanelPrincipal, "internet-bulletins-LB-consultation");
    QPointer<TFicheInternetSaisieOrientations> o = Orientations();
    ASSERT_TRUE(o);
    EXPECT_FALSE(o->PanelBoutons->isVisible());
    EXPECT_FALSE(o->PanelTexte->isVisible());
    CliquerCelluleInternetBulletins(o->ListeInternetSaisieOrientations, o->Lignes, "3A", 1);
    o->BoutonColonneDateClick(2);
    test::SauverImage(o->PanelPrincipal, "internet-orientations-LB-consultation");
    // The comparison is with the values read before the pages were shown, as the reader sees
    // classes already published by default.
    const ClassePublicationInternet apres = ClasseNommeeInternetBulletins("3A");
    EXPECT_EQ(apres.PublierBulletins[0], avant.PublierBulletins[0]);
    EXPECT_EQ(apres.DatesBulletins[0], avant.DatesBulletins[0]);
    EXPECT_EQ(apres.PublierOrientations[0], avant.PublierOrientations[0]);
    EXPECT_EQ(marques, 0) << "nothing marked the base modified";
}

} // namespace
