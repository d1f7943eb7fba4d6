// The two follow-up list views docked from one fixture (absences, lateness and missed meals of three
// pupils, settled or not, with sendings, receptions, a letter template and an SMS): their rows against
// rows written by hand for each user and kind, the sort cursors, the titles and counts, a settled fact
// leaving the unsettled view, the guardians box of a selection, a period change during a rebuild.
// Pictures of both views under build/test-artifacts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QToolButton>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "UtilisateursEssai.h"
#include "schoollife/SuivisEssai.h"
#include "controls/CoquillePourEcrans.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/Patience.h"
#include "controls/VclDialogue.h"
#include "dialogs/PanelEleves.h"
#include "dialogs/PeriodeAbsence.h"
#include "dialogs/TablesDeTri.h"
#include "foundation/LongSet.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "schoollife/followup/ChoixVueSuivi.h"
#include "schoollife/followup/LignesSuivis.h"
#include "schoollife/followup/ListeSuivisNonRegles.h"
#include "schoollife/followup/ListeSuivisParEleve.h"
#include "tables/EssaiCours.h"
#include "tables/VieScolairePourDonnees.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/structure/TvlClasses.h"
#include "dialogs/EtatVieScolaire.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlAbsenceRepas.h"
#include "tables/viescolaire/TvlActionDeSuivi.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlSMSType.h"
#include "tables/viescolaire/TvlSuivis.h"

using namespace tvl;

namespace {

using Q = essai::Quinzaine;

// The class filter the class combo writes, given back as it was.
class GardeFiltreClassesListesSuivis {
public:
    // The set counts its members from 1 up to and including Nombre, hence the bounds of the loop.
    // The filter is read only when one is offered, otherwise the copy stays empty.
    GardeFiltreClassesListesSuivis() {
        if (VieScolaireDonnees.FiltreClassesOffert()) {
            const LongSet& f = VieScolaireDonnees.FiltreClasses();
            for (uint32_t i = 1; i <= f.Nombre; ++i) avant_.push_back(f[i]);
        }
    }
    // Asks again whether the filter is offered, since a test may have changed that. The live set
    // is emptied first, so that a class added during the test does not stay beside the saved ones.
    ~GardeFiltreClassesListesSuivis() {
        if (!VieScolaireDonnees.FiltreClassesOffert()) return;
        LongSet& f = VieScolaireDonnees.FiltreClasses();
        LongSetVider(f);
        for (uint32_t c : avant_) LongSetAjouter(c, f);
    }

private:
    // Held by value, so that emptying the live set cannot touch it. Empty both for an empty filter
    // and for one not offered at construction.
    std::vector<uint32_t> avant_;
};

// ALICE (6A): two absences on Monday 7 (A1 collapsed with a call and the parents' visit, A2 expanded
// with an SMS) and a settled lateness on Tuesday 8 (R1, a letter). BRUNO (5B): a missed meal on
// Wednesday 9 (M1, a call) and a settled absence on Thursday 10 (B1). CLARA (6A, then 5B in October):
// a lateness on Friday 11 (C1, a call).
class ListesSuivisEcran : public essai::EssaiEmploiDuTemps, protected essai::FaitsSuivisEssai {
protected:
    essai::DroitsDuProgramme droits;
    essai::ConnexionEssai connexion{{essai::GroupeSansAbsencesSuivis()}};
    // These members are initialised before SetUp runs and destroyed after TearDown, in reverse
    // order of declaration. Each therefore meets its global before SetUp writes to it, and is
    // still there while TearDown withdraws the views.
    essai::GardeCrochet<EtatLignesSuivis> etat_{EtatSuivis};
    essai::GardeCrochet<EtatVieScolaire> vieScolaire_{VieScolaire};
    essai::GardeCrochet<std::vector<uint32_t>> courants_{ElevesCourants()};
    essai::GardeCrochet<uint32_t> classeMemorisee_{ClasseMemoriseeComboBox};
    essai::GardeCrochet<TProcAfficherMessage> messages_{ProcAfficherMessage};
    essai::GardeCrochet<TProcAttente> patience_{ProcPatienterPendantProcedure};
    GardeFiltreClassesListesSuivis filtre_;
    essai::GardeCrochet<int> onglet_{OngletCourant};
    essai::GardeCrochet<int> genreRessource_{SelectionRessources.Genre};
    // Taken before SetUp changes which classes are shown. The selection is written through
    // Definir, so TearDown puts it back by hand.
    std::vector<uint32_t> classesAvant_ = SelectionRessources[kVueRessourceClasses].OrdreSelection();
    // The sort cursors outlive a view, and one test leaves them on the date and the class.
    // TearDown writes both back so that the next test starts from the order found here.
    std::string tri1Avant_ = ColonneTriSuivisNonRegles(1), tri2Avant_ = ColonneTriSuivisNonRegles(2);
    // Made by Hote() at the first opening and kept for the rest of the test, so that successive
    // views dock in the same widget.
    std::unique_ptr<QWidget> hote;
    // Counts the calls of the waiting hook, which wraps the building of the rows: one more means
    // one more rebuild.
    int attentes = 0;
    // The texts the program wanted to show. Tests that expect silence check that it is still empty
    // at their end.
    std::vector<std::string> messages;

    // The order matters: the base fixture makes the timetable data, the login comes next, the two
    // hooks are in place before the facts are created, and the view state is set last. No view is
    // opened here.
    void SetUp() override {
        EssaiEmploiDuTemps::SetUp();
        ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
        // Answers "no" to every question without opening a dialog, which would stop the test
        // waiting for a click. The text is kept for the checks.
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(t);
            return int(vcl::mrNo);
        };
        // The hook has to call p itself, because p is the work being waited for: counting without
        // calling it would leave the rows unbuilt.
        ProcPatienterPendantProcedure = [this](const std::string&, const std::function<void()>& p) {
            ++attentes;
            p();
        };
        // A fatal failure inside a helper only leaves that helper. This wrapper stops SetUp too,
        // so that no test runs on half the facts.
        ASSERT_NO_FATAL_FAILURE(CreerFaitsSuivis(e));

        // both classes shown, the fortnight of the facts, every kind
        for (uint32_t c : {e.sixieme, e.cinquieme}) ASSERT_TRUE(ModifierExtraiteClasseParHandle(c, true));
        ClasseMemoriseeComboBox = 0;
        OngletCourant = 6; // the attendance tab
        // Both ends of the period are included: a period from the 11th to the 11th still finds
        // Friday's facts, so 7 to 11 takes in Monday's absences and Friday's lateness.
        VieScolaire.DateDebut = Q::Jour(7);
        VieScolaire.DateFin = Q::Jour(11);
        // The kinds used by these tests are 0 for everything, 1 for absences, 2 for lateness and 3
        // for missed meals. Another value lists nothing.
        VieScolaire.GenreEvenement = 0;
        ElevesCourants().clear();
    }
    // The views go before their host, and the rows and open forms are released while the fixture's
    // data still exist. The base TearDown comes last for that reason.
    void TearDown() override {
        RetirerPanelSuiviAbsence();
        RetirerSuivisNonRegles();
        RetirerSuivisParEleve();
        DefinirVueSuiviCourante(kVueSuiviAucune);
        hote.reset();
        // Withdrawing a view leaves its form alive among the open forms until the next activation,
        // so the last one opened by a test has to be freed here.
        LibererFichesOuvertes();
        LibererLignesSuivis();
        SelectionRessources[kVueRessourceClasses].Definir(classesAvant_);
        DefinirColonnesTriSuivisNonRegles(tri1Avant_, tri2Avant_);
        EssaiEmploiDuTemps::TearDown();
    }

    // The host is shown at once because the tests click in it and grab its pixels. Its 1250 by 640
    // are also the bounds the opening helpers give to the content panel.
    QWidget* Hote() {
        if (!hote) {
            hote = std::make_unique<QWidget>();
            hote->resize(1250, 640);
            hote->show();
        }
        return hote.get();
    }
    // Only one of the two views is docked at a time, so the other is withdrawn first. The result
    // may be null, which callers check before using it.
    TFicheListeSuivisNonRegles* OuvrirNonRegles() {
        RetirerSuivisParEleve();
        AfficherSuivisNonRegles(Hote());
        TFicheListeSuivisNonRegles* f = FicheListeSuivisNonRegles();
        if (f) f->PanelListeSuivi->SetBounds(0, 0, 1250, 640);
        // Lets the pending layout and paint events run, so that cell rectangles read afterwards
        // are those of the new bounds.
        QApplication::processEvents();
        return f;
    }
    TFicheListeSuivisParEleve* OuvrirParEleve(const std::vector<uint32_t>& eleves) {
        RetirerSuivisNonRegles();
        // Set before the view is shown, because its rows are built from the current pupils during
        // the opening.
        ElevesCourants() = eleves;
        AfficherSuivisParEleve(Hote());
        TFicheListeSuivisParEleve* f = FicheListeSuivisParEleve();
        if (f) f->PanelListeSuivi->SetBounds(0, 0, 1250, 640);
        QApplication::processEvents();
        return f;
    }
    // The rows of the table in display order, by their names.
    std::vector<std::string> Lignes() {
        // Reads the row table and not the grid, so it tells what was built and in which order.
        // RangeesDeDonnees checks separately that the grid shows as many rows.
        std::vector<std::string> v;
        // A row without a follow-up number comes out as "nouvelle", so an unexpected one makes the
        // comparison fail with a readable name.
        for (const LigneSuivi& l : LignesSuivisDansLOrdre()) v.push_back(l.NumeroSuivi ? noms[l.NumeroSuivi] : "nouvelle");
        return v;
    }
    // Gives the position counted from 1 in the current order, or 0 for a name the fixture does not
    // know. Positions move when a fact is opened or closed, so ask again after each change.
    int Rangee(const std::string& nom) {
        for (const auto& [numero, n] : noms)
            if (n == nom) return int(PositionLigneSuivi(numero));
        return 0;
    }
    // A click in the centre of a cell of a row of the list, in its client.
    static void Cliquer(TVyxSortedStringList* liste, const std::string& colonne, int position, Qt::KeyboardModifiers m = {}) {
        vcl::TRect r;
        // The list counts displayed columns from 1 and the grid from 0. Going through the column's
        // name keeps the click right whatever the place of the column.
        const int col = liste->LirePositionAfficheeColonne(liste->LireNumeroColonne(colonne)) - 1;
        // Positions start at 1 under the title rows: with two of them, position 1 is grid row 2
        // and position 3 is grid row 4.
        liste->Liste->RectangleCellule(col, liste->Liste->FixedRows() + position - 1, r);
        // An empty rectangle means that the cell is not on screen, and a click at its centre would
        // land elsewhere. The assertion leaves this helper only; the calling test goes on with a
        // recorded failure.
        ASSERT_GT(r.Right, r.Left) << colonne << " " << position << " is out of sight";
        QTest::mouseClick(liste->Liste->Client(), Qt::LeftButton, m, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        QApplication::processEvents();
    }
    // A pupil of the docked pupil-selection panel clicked.
    static void CliquerEleve(const std::string& nom, Qt::KeyboardModifiers m = {}) {
        // Both the form and its sort table exist only while the panel is docked, so a per-pupil
        // view has to be open first.
        ASSERT_TRUE(FicheListeElevesSelection && TableTriEleves);
        TVyxStringList* liste = FicheListeElevesSelection->ListeElevesSelection->Liste;
        // Walks the displayed order from position 1. The move fails past the last row, which ends
        // the loop.
        for (int p = 1; StockageAllerALaPosition(TableTriEleves, IndexAffichageEleves, uint32_t(p)); ++p) {
            // The sort table holds only a record number. The pupils' table has to be moved to that
            // record before LigneEl() can read the name.
            StockageAllerAuRecord(TableLignesEleves, LigneTri(TableTriEleves).Enregistrement);
            if (LigneEl().NomEleve.Texte() != nom) continue;
            vcl::TRect r;
            liste->RectangleCellule(0, p + liste->FixedRows() - 1, r);
            QTest::mouseClick(liste->Client(), Qt::LeftButton, m, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
            QApplication::processEvents();
            return;
        }
        // Reached only when no row had the name, since a match returns from inside the loop.
        ADD_FAILURE() << nom << " is not listed";
    }
    // The list shows one row per row of the table, under its two title rows.
    static int RangeesDeDonnees(TFicheVueSuivis* f) { return f->Liste->Liste->RowCount() - f->Liste->Liste->FixedRows(); }
    static std::string Legende(QGroupBox* g) { return vcl::QStringToAnsi(g->title()); }
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user.
    // Emitting it by hand plays that choice and runs the handlers.
    static void Choisir(QComboBox* combo, int index) {
        combo->setCurrentIndex(index);
        emit combo->activated(index);
        QApplication::processEvents();
    }
};

TEST_F(ListesSuivisEcran, LignesDesDeuxVuesParUtilisateurEtGenre) {
    struct Cas {
        const char* nom;
        essai::CompteEssai compte;
        uint8_t vue;
        uint8_t genre;
        // Indices into the array of the three pupils below and not record numbers: {1, 2} stands
        // for BRUNO and CLARA.
        std::vector<uint32_t> eleves;
        std::vector<std::string> attendu;
    };
    // One row per fact, plus its actions when it is expanded or when the user is in consultation.
    // For the supervisor, A1 gives one row, A2 two, M1 and C1 one each, so five. In consultation
    // the visit and the call of A1 and the calls of M1 and C1 bring it to nine.
    const std::vector<Cas> cas = {
            {"unsettled: R1 and B1 settled are left out, A1 collapsed", essai::kSuperviseur, kVueSuiviNonRegles, 0, {},
             {"A1", "A2", "A2 sms", "M1", "C1"}},
            {"unsettled in consultation: every action row", essai::kConsultation, kVueSuiviNonRegles, 0, {},
             {"A1", "A1 visite", "A1 appel", "A2", "A2 sms", "M1", "M1 appel", "C1", "C1 appel"}},
            {"unsettled lateness", essai::kSuperviseur, kVueSuiviNonRegles, 2, {}, {"C1"}},
            {"unsettled meals", essai::kConsultation, kVueSuiviNonRegles, 3, {}, {"M1", "M1 appel"}},
            {"unsettled, a kind outside 0 to 3", essai::kSuperviseur, kVueSuiviNonRegles, 4, {}, {}},
            {"per pupil: ALICE's facts, settled R1 included", essai::kSuperviseur, kVueSuiviParEleve, 0, {0}, {"A1", "A2", "A2 sms", "R1"}},
            {"per pupil in consultation: BRUNO and CLARA", essai::kConsultation, kVueSuiviParEleve, 0, {1, 2},
             {"M1", "M1 appel", "B1", "B1 visite", "C1", "C1 appel"}},
            {"per pupil, absences of ALICE and BRUNO", essai::kConsultation, kVueSuiviParEleve, 1, {0, 1},
             {"A1", "A1 visite", "A1 appel", "A2", "A2 sms", "B1", "B1 visite"}},
            {"per pupil, no pupil", essai::kSuperviseur, kVueSuiviParEleve, 0, {}, {}},
            {"per pupil, a kind outside 0 to 3", essai::kSuperviseur, kVueSuiviParEleve, 5, {0, 1, 2}, {}},
    };
    const uint32_t eleves[3] = {e.alice, e.bruno, e.clara};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // The login and the kind are set before the view opens, since both decide which rows are
        // built.
        ASSERT_TRUE(connexion.Connecter(c.compte));
        VieScolaire.GenreEvenement = c.genre;
        TFicheVueSuivis* f = nullptr;
        if (c.vue == kVueSuiviNonRegles) f = OuvrirNonRegles();
        else {
            std::vector<uint32_t> choisis;
            for (uint32_t i : c.eleves) choisis.push_back(eleves[i]);
            f = OuvrirParEleve(choisis);
        }
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(VueSuiviCourante(), c.vue);
        EXPECT_EQ(Lignes(), c.attendu);
        // The grid's row count is compared only when rows are expected; for an empty list the row
        // table alone is checked.
        if (!c.attendu.empty()) {
            EXPECT_EQ(RangeesDeDonnees(f), int(c.attendu.size()));
        }
        EXPECT_EQ(f->Liste->Liste->FixedRows(), 2);
        EXPECT_EQ(f->Liste->LireNombreColonnes(), c.vue == kVueSuiviNonRegles ? 13 : 11);
        // Both are withdrawn whichever was opened, so each case starts with no view. The row table
        // has to go with the view, hence the null check.
        RetirerSuivisNonRegles();
        RetirerSuivisParEleve();
        EXPECT_EQ(VueSuiviCourante(), kVueSuiviAucune);
        EXPECT_EQ(LignesSuivis(), nullptr);
    }
}

TEST_F(ListesSuivisEcran, UneFicheNeuveAChaqueActivation) {
    TFicheListeSuivisNonRegles* premiere = OuvrirNonRegles();
    ASSERT_NE(premiere, nullptr);
    // A QPointer turns null when its widget is destroyed, which tells a withdrawn form from a
    // freed one. Comparing addresses would not do, as a new form may take the place of the old.
    const QPointer<QWidget> garde(premiere);
    // a second activation while active does nothing
    AfficherSuivisNonRegles(Hote());
    EXPECT_EQ(FicheListeSuivisNonRegles(), premiere);
    RetirerSuivisNonRegles();
    EXPECT_FALSE(garde.isNull()) << "kept among the open forms";
    TFicheListeSuivisNonRegles* seconde = OuvrirNonRegles();
    ASSERT_NE(seconde, nullptr);
    EXPECT_TRUE(garde.isNull()) << "the next activation frees it";
}

TEST_F(ListesSuivisEcran, CurseursDeTriSurLeNomLaClasseOuLaDate) {
    // in consultation every action row shows, under its fact whatever the sort
    ASSERT_TRUE(connexion.Connecter(essai::kConsultation));
    TFicheListeSuivisNonRegles* f = OuvrirNonRegles();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Lignes(), (std::vector<std::string>{"A1", "A1 visite", "A1 appel", "A2", "A2 sms", "M1", "M1 appel", "C1", "C1 appel"}))
            << "the build order until a cursor moves";
    struct Cas {
        const char* nom;
        std::string curseur1, curseur2;
        std::string attendu1, attendu2;
        std::vector<std::string> lignes;
    };
    // Each case sets both cursors, so none depends on the one before. In the class case, 5B brings
    // M1 first, then 6A is sorted by pupil, with ALICE's A2 and A1 before CLARA's C1. The last two
    // cases show a fixed fallback: the first cursor returns to the pupil and the second to the
    // class, although both stood on the date.
    const std::vector<Cas> cas = {
            {"pupil then class: ALICE's later absence of Monday first", "ColNom", "ColClasse", "ColNom", "ColClasse",
             {"A2", "A2 sms", "A1", "A1 visite", "A1 appel", "M1", "M1 appel", "C1", "C1 appel"}},
            {"class (5B before 6A in September) then pupil", "ColClasse", "ColNom", "ColClasse", "ColNom",
             {"M1", "M1 appel", "A2", "A2 sms", "A1", "A1 visite", "A1 appel", "C1", "C1 appel"}},
            {"latest day first, then pupil", "ColDate", "ColNom", "ColDate", "ColNom",
             {"C1", "C1 appel", "M1", "M1 appel", "A2", "A2 sms", "A1", "A1 visite", "A1 appel"}},
            {"a comment carries no cursor: back on the pupil", "ColCommentaire", "ColDate", "ColNom", "ColDate",
             {"A2", "A2 sms", "A1", "A1 visite", "A1 appel", "M1", "M1 appel", "C1", "C1 appel"}},
            {"nor an action: back on the class", "ColDate", "ColAction", "ColDate", "ColClasse",
             {"C1", "C1 appel", "M1", "M1 appel", "A2", "A2 sms", "A1", "A1 visite", "A1 appel"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // The cursors are placed directly in the list, then the handler is called as after a click
        // on a title. The handler corrects a column that cannot be sorted, so the expected cursors
        // may differ from the ones set.
        f->Liste->DefinirColonneTri(1, c.curseur1);
        f->Liste->DefinirColonneTri(2, c.curseur2);
        f->SurTrierColonnes();
        EXPECT_EQ(f->Liste->LireColonneTri(1), c.attendu1);
        EXPECT_EQ(f->Liste->LireColonneTri(2), c.attendu2);
        // The correction must also reach the values kept outside the form, which the next
        // activation starts from.
        EXPECT_EQ(ColonneTriSuivisNonRegles(1), c.attendu1);
        EXPECT_EQ(ColonneTriSuivisNonRegles(2), c.attendu2);
        EXPECT_EQ(Lignes(), c.lignes);
        EXPECT_EQ(RangeesDeDonnees(f), int(c.lignes.size()));
    }
    // the cursors and the order stay for the next activation, and a refresh keeps the order
    RetirerSuivisNonRegles();
    // The pointer is read again because a new activation makes a new form; the previous one is
    // freed.
    f = OuvrirNonRegles();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Liste->LireColonneTri(1), "ColDate");
    EXPECT_EQ(f->Liste->LireColonneTri(2), "ColClasse");
    // The order expected is that of the last case, whose cursors are still in force: Friday,
    // Wednesday, then Monday.
    EXPECT_EQ(Lignes(), cas.back().lignes);
    ActualiserSuivisNonRegles();
    EXPECT_EQ(Lignes(), cas.back().lignes);
}

TEST_F(ListesSuivisEcran, UnClicSurLaClasseOuvreEtFermeLeFait) {
    TFicheListeSuivisNonRegles* f = OuvrirNonRegles();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Lignes(), (std::vector<std::string>{"A1", "A2", "A2 sms", "M1", "C1"}));
    // The first follow-up of a fact is its root, the record that carries the expanded flag. Its
    // number stays valid when the rows are rebuilt.
    const uint32_t racine = SuivisDuFait(kSuiviAbsence, a1).front();
    Cliquer(f->Liste, "ColClasse", Rangee("A1"));
    EXPECT_EQ(Lignes(), (std::vector<std::string>{"A1", "A1 visite", "A1 appel", "A2", "A2 sms", "M1", "C1"}));
    // Five rows before the click, plus the visit and the call of A1.
    EXPECT_EQ(RangeesDeDonnees(f), 7);
    // The flag is read from the stored record, to show that the click was saved and not just
    // displayed.
    EXPECT_EQ(LireEnregistrement<Suivi>(racine)->Deploye, 1);
    // The pupil's cell closes the fact as the class's cell opened it: either one toggles the flag.
    Cliquer(f->Liste, "ColNom", Rangee("A1"));
    EXPECT_EQ(Lignes(), (std::vector<std::string>{"A1", "A2", "A2 sms", "M1", "C1"}));
    EXPECT_EQ(LireEnregistrement<Suivi>(racine)->Deploye, 0);
    // an action row's pupil cell does nothing
    Cliquer(f->Liste, "ColClasse", Rangee("A2 sms"));
    EXPECT_EQ(Lignes(), (std::vector<std::string>{"A1", "A2", "A2 sms", "M1", "C1"}));
    EXPECT_TRUE(messages.empty());
}

// The unsettled list changes nothing for a user who may not enter absences, as in consultation: no
// edit option, a click on a fact's class does not write its expanded flag, a double click on its
// settled cell does not settle it. The supervisor's double click settles it.
TEST_F(ListesSuivisEcran, ListeNonRegleeEnLectureSansLeDroitDeSaisirLesAbsences) {
    struct Cas {
        const char* nom;
        essai::CompteEssai compte;
        bool modifiable;
    };
    // All the accounts work on the same A1 and C1, so whatever the supervisor changes is put back
    // before the next account has its turn.
    const uint32_t racine = SuivisDuFait(kSuiviAbsence, a1).front();
    for (const Cas& c : {Cas{"supervisor", essai::kSuperviseur, true}, Cas{"no absence entry", essai::kSansAbsencesSuivis, false},
                         Cas{"consultation", essai::kConsultation, false}}) {
        SCOPED_TRACE(c.nom);
        // Logs in before opening, and the view is withdrawn at the end of each turn, so the list
        // is built for the account being tested.
        ASSERT_TRUE(connexion.Connecter(c.compte));
        TFicheListeSuivisNonRegles* f = OuvrirNonRegles();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ((f->Liste->Liste->VyxOptions() & AvecModification) != 0, c.modifiable);
        Cliquer(f->Liste, "ColClasse", Rangee("A1"));
        EXPECT_EQ(LireEnregistrement<Suivi>(racine)->Deploye, c.modifiable ? 1 : 0);
        // A second click closes A1 again. Left open, its flag would be 1 and the next account's
        // check for 0 would fail without any fault of its own.
        if (c.modifiable) {
            Cliquer(f->Liste, "ColClasse", Rangee("A1"));
            ASSERT_EQ(LireEnregistrement<Suivi>(racine)->Deploye, 0);
        }
        vcl::TRect r;
        const int col = f->Liste->LirePositionAfficheeColonne(f->Liste->LireNumeroColonne("ColRA")) - 1;
        // The position is asked after the clicks, since it depends on the rows shown: C1 is fifth
        // for the supervisor but eighth in consultation, where the actions are listed.
        f->Liste->Liste->RectangleCellule(col, f->Liste->Liste->FixedRows() + Rangee("C1") - 1, r);
        ASSERT_GT(r.Right, r.Left);
        QTest::mouseDClick(f->Liste->Liste->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        QApplication::processEvents();
        EXPECT_EQ(LireEnregistrement<Retard>(c1)->Regle != 0, c.modifiable);
        if (c.modifiable) {
            // The settlement is changed on the table's current record, so the table is moved to C1
            // first. Once unsettled again, C1 is back in the list for the next account.
            ASSERT_TRUE(StockageAllerAuRecord(UniteRetards().Table(), c1));
            ASSERT_TRUE(RetardModifierReglement(false));
        }
        RetirerSuivisNonRegles();
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(ListesSuivisEcran, GenreChoisiDansLaListe) {
    TFicheListeSuivisNonRegles* f = OuvrirNonRegles();
    ASSERT_NE(f, nullptr);
    auto indexDe = [](QComboBox* combo, const char* texte) { return combo->findText(QString::fromUtf8(texte)); };
    // The entry is looked up by its text, so the test does not depend on the order of the list. A
    // missing text gives -1, stopped by the check that follows.
    const int retards = indexDe(f->ComboChoixAbsRet, "Retards");
    ASSERT_GE(retards, 0);
    Choisir(f->ComboChoixAbsRet, retards);
    EXPECT_EQ(VieScolaire.GenreEvenement, 2);
    EXPECT_EQ(Lignes(), std::vector<std::string>{"C1"});
    EXPECT_EQ(f->PanelTitre->Caption(), test::A("  Retards non réglés"));
    // back to every kind: the rows of all three
    Choisir(f->ComboChoixAbsRet, 0);
    // Entry 0 of the list is also kind 0, everything.
    EXPECT_EQ(VieScolaire.GenreEvenement, 0);
    EXPECT_EQ(Lignes(), (std::vector<std::string>{"A1", "A2", "A2 sms", "M1", "C1"}));
}

TEST_F(ListesSuivisEcran, LesElevesChoisisDansLePanneau) {
    TFicheListeSuivisParEleve* f = OuvrirParEleve({});
    ASSERT_NE(f, nullptr);
    // The clicks below go to this panel, so nothing can be tested if it is not docked.
    ASSERT_TRUE(PanelElevesSelectionAffiche);
    EXPECT_EQ(Lignes(), std::vector<std::string>{});
    CliquerEleve("ALICE");
    EXPECT_EQ(ElevesCourants(), std::vector<uint32_t>{e.alice});
    EXPECT_EQ(Lignes(), (std::vector<std::string>{"A1", "A2", "A2 sms", "R1"}));
    EXPECT_EQ(Legende(f->GBResponsables), "Responsables");
    EXPECT_EQ(Legende(f->GBContact), TraduireCle("EcnAffGrilleAbsRetEleveContacts"));
    // With Control the pupil is added to the selection, where a plain click chooses one alone:
    // ALICE's four rows stay and CLARA's C1 makes five.
    CliquerEleve("CLARA", Qt::ControlModifier);
    EXPECT_EQ(Lignes(), (std::vector<std::string>{"A1", "A2", "A2 sms", "R1", "C1"}));
    EXPECT_EQ(RangeesDeDonnees(f), 5);
    // The two boxes describe a single pupil, so their captions are emptied as soon as two are
    // chosen.
    EXPECT_EQ(Legende(f->GBResponsables), "");
    EXPECT_EQ(Legende(f->GBContact), "");
}

TEST_F(ListesSuivisEcran, TitresEtComptesParGenre) {
    struct Cas {
        const char* nom;
        uint8_t genre;
        double debut, fin;
        std::string liste, titre;
    };
    // The caption counts facts and not rows. Over the whole period five rows are listed, but A2's
    // SMS is an action and the missed meal M1 has no part in the sentence, which leaves two
    // absences and one lateness.
    const std::vector<Cas> cas = {
            {"everything: 2 absences (B1 settled), 1 lateness (R1 settled)", 0, Q::Jour(7), Q::Jour(11),
             "  2 absences et 1 retard non réglés", "  Absences, retards et absences au repas non réglés"},
            {"absences", 1, Q::Jour(7), Q::Jour(11), "  2 absences non réglées", "  Absences non réglées"},
            {"lateness, one", 2, Q::Jour(7), Q::Jour(11), "  1 retard non réglé", "  Retards non réglés"},
            {"lateness, none on Monday", 2, Q::Jour(7), Q::Jour(7), "  aucun retard non réglé", "  Retards non réglés"},
            {"meals, one", 3, Q::Jour(7), Q::Jour(11), "  1 absence au repas non réglée", "  Absences au repas non réglées"},
            {"absences, none on Friday", 1, Q::Jour(11), Q::Jour(11), "  Aucune absence non réglée", "  Absences non réglées"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        VieScolaire.GenreEvenement = c.genre;
        VieScolaire.DateDebut = c.debut;
        VieScolaire.DateFin = c.fin;
        TFicheListeSuivisNonRegles* f = OuvrirNonRegles();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->PanelTitreListe->Caption(), test::A(c.liste.c_str()));
        EXPECT_EQ(f->PanelTitre->Caption(), test::A(c.titre.c_str()));
        // a kind outside 0 to 3 leaves both captions as they stand, and the list empty
        VieScolaire.GenreEvenement = 4;
        // The kind is now 4: the refresh empties the rows without writing new captions, so the
        // texts of the case must still be there.
        ActualiserSuivisNonRegles();
        EXPECT_EQ(f->PanelTitreListe->Caption(), test::A(c.liste.c_str()));
        EXPECT_EQ(f->PanelTitre->Caption(), test::A(c.titre.c_str()));
        EXPECT_EQ(LignesSuivisNombre(), 0u);
        RetirerSuivisNonRegles();
    }
    // Called directly for the numbers the fixture does not give for lateness. Zero and one have
    // their own texts, and a larger number is put before the plural: 12 gives "12 retards". The
    // two leading spaces of the panel are not part of the result.
    EXPECT_EQ(TexteCompteSuivisNonRegles(0, "EcnAffListeSuivisEnCoursAucunRetard", "EcnAffListeSuivisEnCours1Retard",
                                         "EcnAffListeSuivisEnCoursRetards"),
              "aucun retard");
    EXPECT_EQ(TexteCompteSuivisNonRegles(12, "EcnAffListeSuivisEnCoursAucunRetard", "EcnAffListeSuivisEnCours1Retard",
                                         "EcnAffListeSuivisEnCoursRetards"),
              "12 retards");
}

// Opened on the infirmary's kind, the unsettled view keeps its own first titles.
TEST_F(ListesSuivisEcran, TitresDeLaVueNonRegleeHorsDesQuatreGenres) {
    VieScolaire.GenreEvenement = 4;
    TFicheListeSuivisNonRegles* f = OuvrirNonRegles();
    ASSERT_NE(f, nullptr);
    // No earlier kind has set the captions here, unlike in the previous test, so those read below
    // are the ones the form starts with.
    EXPECT_EQ(LignesSuivisNombre(), 0u);
    EXPECT_EQ(f->PanelTitre->Caption(), test::A("  Suivi des absences et retards non réglés"));
    EXPECT_EQ(f->PanelTitreListe->Caption(), test::A(" Absences et retards non réglés"));
}

TEST_F(ListesSuivisEcran, TitresDeLaVueParEleve) {
    struct Cas {
        const char* nom;
        uint8_t genre;
        // Record numbers this time, handed to the view as they are.
        std::vector<uint32_t> eleves;
        std::string titre;
    };
    const std::vector<Cas> cas = {
            {"one pupil, absences", 1, {e.alice}, "  Suivi des absences"},
            {"two pupils, lateness", 2, {e.alice, e.clara}, "  Suivi des retards"},
            {"meals", 3, {e.bruno}, "  Suivi des absences au repas"},
            {"everything", 0, {e.bruno}, "  Suivi des absences, retards et absences au repas"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        VieScolaire.GenreEvenement = c.genre;
        TFicheListeSuivisParEleve* f = OuvrirParEleve(c.eleves);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->PanelTitre->Caption(), test::A(c.titre.c_str()));
        // the fixture's pupils' list is docked and holds its pupils: the list's own title names the
        // one pupil chosen, or says several are
        ASSERT_TRUE(TableLignesEleves && StockageNombreRecords(TableLignesEleves) > 0) << "the fixture's pupils' list";
        // For one pupil the title has to contain the name, and for several the word for
        // "selected". Only a part is searched, as the rest of the sentence is not what is tested.
        const std::string liste = f->PanelTitreListe->Caption();
        if (c.eleves.size() == 1) EXPECT_NE(liste.find(c.eleves[0] == e.alice ? "ALICE" : "BRUNO"), std::string::npos) << liste;
        else EXPECT_NE(liste.find(test::A("sélectionnés")), std::string::npos) << liste;
        // the guardians box: of the pupil when one is chosen, no caption for two
        EXPECT_EQ(Legende(f->GBResponsables), c.eleves.size() == 1 ? "Responsables" : "");
        // the infirmary's kind: no row, the title as it was
        VieScolaire.GenreEvenement = 4;
        // Same rule as in the unsettled view: a kind outside 0 to 3 removes the rows and leaves
        // the title.
        ActualiserSuivisParEleve();
        EXPECT_EQ(LignesSuivisNombre(), 0u);
        EXPECT_EQ(f->PanelTitre->Caption(), test::A(c.titre.c_str()));
        RetirerSuivisParEleve();
    }
    // no pupil: the text without pupil for the kind
    VieScolaire.GenreEvenement = 2;
    // With the kind set to lateness and no pupil chosen, the text function is called directly,
    // without a view.
    ElevesCourants().clear();
    std::string texte;
    // no pupils' list beside the view: the text says no pupil is listed for the kind
    essai::GardeCrochet<TTableStockage*> liste{TableLignesEleves};
    // The guard above gives the table back at the end of the test, before TearDown runs.
    TableLignesEleves = nullptr;
    TexteTitreSuivisParEleve(false, texte);
    EXPECT_EQ(texte, test::A(" Aucun élève de retard pour la période"));
}

TEST_F(ListesSuivisEcran, UnFaitRegleQuitteLaVueNonRegleeAuRafraichissement) {
    TFicheListeSuivisNonRegles* f = OuvrirNonRegles();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Lignes(), (std::vector<std::string>{"A1", "A2", "A2 sms", "M1", "C1"}));
    // B1 has an action and is settled: never listed; A2 settled now, gone at the next refresh
    ASSERT_TRUE(StockageAllerAuRecord(UniteAbsences().Table(), a2));
    // Acts on the record the absences' table was just moved to. The displayed rows are a table
    // built earlier, so they keep A2 until a refresh.
    ASSERT_TRUE(AbsenceModifierReglement(true));
    EXPECT_EQ(Lignes(), (std::vector<std::string>{"A1", "A2", "A2 sms", "M1", "C1"}));
    ActualiserSuivisNonRegles();
    // The SMS goes with its fact: an action is never left without the row it belongs to.
    EXPECT_EQ(Lignes(), (std::vector<std::string>{"A1", "M1", "C1"}));
    EXPECT_EQ(f->PanelTitreListe->Caption(), test::A("  1 absence et 1 retard non réglés"));
    // the per-pupil view still shows it, settled
    TFicheListeSuivisParEleve* p = OuvrirParEleve({e.alice});
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Lignes(), (std::vector<std::string>{"A1", "A2", "A2 sms", "R1"}));
    // The same fact is found again in the other view, where being settled changes the state of the
    // row and not its presence.
    EXPECT_TRUE(LigneFaitRegle(*LigneSuiviALaPosition(uint32_t(Rangee("A2")))));
}

TEST_F(ListesSuivisEcran, DeuxLignesDuMemeEleveSansLegendeDesResponsables) {
    TFicheListeSuivisNonRegles* f = OuvrirNonRegles();
    ASSERT_NE(f, nullptr);
    // Selecting from code is followed by a direct call of the selection handler, which fills the
    // current pupils and the boxes. The old selection is emptied first, otherwise the rows would
    // add up from one call to the next.
    auto selectionner = [&](const std::vector<std::string>& lignes) {
        f->Liste->ViderSelection();
        for (const std::string& l : lignes) f->Liste->SelectionnerLigne(Rangee(l));
        f->SurSelection();
    };
    selectionner({"A1", "A2"});
    // One entry per selected row, without removing duplicates: two rows of ALICE give her twice.
    // The boxes then behave as for two pupils and lose their captions.
    EXPECT_EQ(ElevesCourants(), (std::vector<uint32_t>{e.alice, e.alice}));
    EXPECT_EQ(Legende(f->GBResponsables), "");
    EXPECT_EQ(Legende(f->GBContact), "");
    selectionner({"C1"});
    EXPECT_EQ(ElevesCourants(), (std::vector<uint32_t>{e.clara}));
    // This view names the pupil in the caption, where the per-pupil view has just "Responsables".
    EXPECT_EQ(Legende(f->GBResponsables), "Responsables de CLARA");
    EXPECT_EQ(Legende(f->GBContact), TraduireCle("EcnAffGrilleAbsRetEleveContacts"));
    selectionner({});
    // With nothing selected the caption is the general one, and not empty as it is for two rows.
    EXPECT_EQ(Legende(f->GBResponsables), TraduireCle("EcnAffGrilleAbsRetEleveResponsablesDeLEleve"));
    // object rows are not deleted, action rows may be
    EXPECT_FALSE(f->Liste->SurRequeteSuppression(nullptr, TListCoord{0, Rangee("A2") + 1}));
    // The coordinate is a grid row: two title rows plus the position, less 1, which makes the
    // position plus 1. A2 in second place is grid row 3, and its SMS is row 4.
    EXPECT_TRUE(f->Liste->SurRequeteSuppression(nullptr, TListCoord{0, Rangee("A2 sms") + 1}));
}

TEST_F(ListesSuivisEcran, ChangementDePeriodePendantLeRemplissage) {
    struct Cas {
        const char* nom;
        uint8_t vue;
    };
    for (const Cas& c : std::vector<Cas>{{"unsettled", kVueSuiviNonRegles}, {"per pupil", kVueSuiviParEleve}}) {
        SCOPED_TRACE(c.nom);
        // The two forms are brought to their common base, since the conditional expression needs
        // one type for both branches.
        TFicheVueSuivis* f = c.vue == kVueSuiviNonRegles ? static_cast<TFicheVueSuivis*>(OuvrirNonRegles())
                                                         : static_cast<TFicheVueSuivis*>(OuvrirParEleve({e.alice}));
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(PanelPeriodeAbsenceAncre && FichePeriodeAbsence);
        // A copy of the handler the period chooser calls. Calling it directly plays a change of
        // dates at a chosen moment, even in the middle of a rebuild.
        const auto signaler = FichePeriodeAbsence->SurModificationPeriode;
        ASSERT_TRUE(signaler);
        // the chooser answers while the rows are built: the period is kept, nothing is built again
        attentes = 0;
        // Lets the signal go once only. If the change did start another rebuild, that one would
        // not signal in turn, and the count would show 2 instead of looping.
        bool une = true;
        ProcPatienterPendantProcedure = [&](const std::string&, const std::function<void()>& p) {
            ++attentes;
            if (une) {
                une = false;
                // Sent before p runs, so the view is already rebuilding when the new period
                // arrives.
                signaler(FichePeriodeAbsence, PeriodeDates{Q::Jour(8), Q::Jour(8)});
            }
            p();
        };
        if (c.vue == kVueSuiviNonRegles) ActualiserSuivisNonRegles();
        else ActualiserSuivisParEleve();
        // One call for the refresh itself and none for the period change, whose dates are
        // nevertheless kept.
        EXPECT_EQ(attentes, 1);
        EXPECT_EQ(VieScolaire.DateDebut, Q::Jour(8));
        // outside a rebuild the change rebuilds once
        signaler(FichePeriodeAbsence, PeriodeDates{Q::Jour(7), Q::Jour(11)});
        // The view is no longer rebuilding, so the same signal now starts one rebuild, the second
        // since the count was reset.
        EXPECT_EQ(attentes, 2);
        RetirerSuivisNonRegles();
        RetirerSuivisParEleve();
    }
}

TEST_F(ListesSuivisEcran, LesDeuxVuesParLesBoutonsDeLaPage) {
    essai::GardeCrochet<std::function<int(bool)>> adapter{CoquilleEcrans.AdapterTailleEcran};
    CoquilleEcrans.AdapterTailleEcran = [](bool) { return 0; };
    // The page remembers the last view chosen, and the clicks below change it. It is put back at
    // the end of the test.
    const uint8_t memorisee = VueSuiviMemorisee();
    ElevesCourants() = {e.bruno};
    // The view is chosen before the page is shown, so the page opens directly on it, with BRUNO as
    // the current pupil.
    SelectionnerVueSuivi(kVueSuiviParEleve);
    AfficherPanelSuiviAbsence(Hote());
    QApplication::processEvents();
    ASSERT_NE(FicheListeSuivisParEleve(), nullptr);
    // For the supervisor both of BRUNO's facts are collapsed, and the settled B1 is listed too.
    EXPECT_EQ(Lignes(), (std::vector<std::string>{"M1", "B1"}));
    // the content panel takes the page's size, less its margins, not the main window's
    EXPECT_EQ(FicheListeSuivisParEleve()->PanelListeSuivi->width(), Hote()->width() - 15);
    // The host being 1250 by 640, the panel is 1235 wide and keeps the full height.
    EXPECT_EQ(FicheListeSuivisParEleve()->PanelListeSuivi->height(), Hote()->height());
    auto cliquer = [this](const char* nom) {
        // Searched under the host at each click and not kept, because the buttons move to the
        // title of the view that is shown.
        QToolButton* b = Hote()->findChild<QToolButton*>(nom);
        ASSERT_NE(b, nullptr) << nom;
        ASSERT_TRUE(b->isVisibleTo(Hote())) << nom << " docked in the view's title";
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        QApplication::processEvents();
    };
    cliquer("BtnAffSuiviEnCours");
    EXPECT_EQ(VueSuiviCourante(), kVueSuiviNonRegles);
    // Choosing one view withdraws the other, so exactly one of the two forms exists after each
    // click.
    EXPECT_EQ(FicheListeSuivisParEleve(), nullptr);
    ASSERT_NE(FicheListeSuivisNonRegles(), nullptr);
    EXPECT_EQ(Lignes(), (std::vector<std::string>{"A1", "A2", "A2 sms", "M1", "C1"}));
    EXPECT_TRUE(FicheListeSuivisNonRegles()->PanelBoutons->isAncestorOf(BoutonsChoixVueSuivi()));
    cliquer("BtnAffSuiviEleve");
    EXPECT_EQ(VueSuiviCourante(), kVueSuiviParEleve);
    ASSERT_NE(FicheListeSuivisParEleve(), nullptr);
    EXPECT_EQ(FicheListeSuivisNonRegles(), nullptr);
    RetirerPanelSuiviAbsence();
    EXPECT_EQ(VueSuiviCourante(), kVueSuiviAucune);
    EXPECT_EQ(LignesSuivis(), nullptr);
    SelectionnerVueSuivi(memorisee);
}

// A fact's row drawn in each view, the supervisor logged in: the per-pupil view draws it whole over
// the grid lines, its text read as one; both views draw the same "add" and expand marks at the row's
// left; the settled mark's text fits its column in bold.
TEST_F(ListesSuivisEcran, LigneDUnFaitDessineeDUnTenant) {
    struct Vue {
        const char* nom;
        // Null for the per-pupil view, which the last loop opens itself, since it cannot be docked
        // together with the unsettled one.
        TFicheVueSuivis* fiche;
    };
    auto cellule = [](TFicheVueSuivis* f, int col, int position) {
        vcl::TRect r;
        f->Liste->Liste->RectangleCellule(col, f->Liste->Liste->FixedRows() + position - 1, r);
        return r;
    };
    auto client = [](TFicheVueSuivis* f) { return f->Liste->Liste->Client()->grab().toImage(); };
    const QRgb absence = qRgb(0xF5, 0xDE, 0xB3);

    // The marks are kept as copies of pixels because the two views are never open together: the
    // first one is gone when the second is drawn.
    std::vector<QImage> marques;
    TFicheListeSuivisParEleve* p = OuvrirParEleve({e.alice});
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(Lignes().front(), "A1") << "A1 collapsed, with actions, first";
    ASSERT_GT(Rangee("A2 sms"), 0);
    // A selected row is drawn in other colours, so the selection is emptied before the pixels are
    // read.
    p->Liste->ViderSelection();
    QApplication::processEvents();
    {
        const QImage image = client(p);
        const int ra = p->Liste->LirePositionAfficheeColonne(p->Liste->LireNumeroColonne("ColRA")) - 1;
        // Stops before the line that borders the settled column: if that column has index 5, the
        // lines to the right of columns 0 to 3 are looked at.
        for (int col = 0; col + 1 < ra; ++col) {
            SCOPED_TRACE(p->Liste->LireNomColonneAffichee(col + 1));
            const vcl::TRect r = cellule(p, col, Rangee("A1")), action = cellule(p, col, Rangee("A2 sms"));
            // The grid line is drawn at the right edge of the cell's rectangle. One pixel below
            // the top keeps clear of the text, and the mask drops the alpha byte, so that only the
            // colour counts.
            EXPECT_EQ(image.pixel(r.Right, r.Top + 1) & 0xFFFFFF, absence & 0xFFFFFF) << "the grid line under the fact's row is covered";
            // Two pixels further left is the cell's own background, so a difference shows that the
            // line is there without naming its colour.
            EXPECT_NE(image.pixel(action.Right, action.Top + 1) & 0xFFFFFF, image.pixel(action.Right - 2, action.Top + 1) & 0xFFFFFF)
                    << "an action row keeps its grid line";
        }
        const vcl::TRect r = cellule(p, 0, Rangee("A1"));
        // A strip of 37 by 16 pixels at the left of the row, centred on its height: in a row 20
        // high it starts 2 pixels below the top. The other view is cut in the same way, so the
        // images can be compared pixel by pixel.
        marques.push_back(image.copy(r.Left, r.Top + r.Height() / 2 - 8, 37, 16));
    }
    TFicheListeSuivisNonRegles* n = OuvrirNonRegles();
    ASSERT_NE(n, nullptr);
    n->Liste->ViderSelection();
    QApplication::processEvents();
    {
        const vcl::TRect r = cellule(n, 0, Rangee("A1"));
        marques.push_back(client(n).copy(r.Left, r.Top + r.Height() / 2 - 8, 37, 16));
    }
    EXPECT_TRUE(marques[0] == marques[1]) << "one add image and one expand icon for both views";

    // The unsettled view comes first because it is still open; opening the other one withdraws it.
    for (const Vue& v : {Vue{"unsettled", n}, Vue{"per pupil", nullptr}}) {
        SCOPED_TRACE(v.nom);
        TFicheVueSuivis* f = v.fiche ? v.fiche : OuvrirParEleve({e.alice});
        ASSERT_NE(f, nullptr);
        // Measured in bold, the widest form in which the mark is drawn: a column that suits the
        // plain text could still cut the bold one.
        vcl::TFont gras;
        gras.Assign(f->Liste->Liste->Font());
        gras.SetStyle(vcl::fsBold);
        const int largeur = QFontMetrics(gras.ToQFont()).horizontalAdvance(vcl::AnsiToQString(TraduireCle("EcnAffGrilleAbsRetEleveRA")));
        EXPECT_LE(largeur + 4, f->Liste->LireLargeurColonneNommee("ColRA")) << "the settled mark within its margins";
    }
}

// A fact's row of the per-pupil list is one band of its kind's colour: no grid line between its
// sending columns, where an action row keeps them.
TEST_F(ListesSuivisEcran, LaLigneDuFaitCouvreSesColonnes) {
    TFicheListeSuivisParEleve* f = OuvrirParEleve({e.alice});
    ASSERT_NE(f, nullptr);
    f->Liste->ViderSelection();
    QApplication::processEvents();
    const QImage image = f->Liste->Liste->Client()->grab().toImage();
    const int col = f->Liste->LirePositionAfficheeColonne(f->Liste->LireNumeroColonne("ColAgent")) - 1;
    // Reads the point where the grid line to the right of the staff column would be, in the row of
    // the given name.
    auto pixel = [&](const std::string& ligne) {
        vcl::TRect r;
        f->Liste->Liste->RectangleCellule(col, f->Liste->Liste->FixedRows() + Rangee(ligne) - 1, r);
        return image.pixelColor(r.Right, r.Top + 1);
    };
    EXPECT_EQ(pixel("A1"), QColor(0xF5, 0xDE, 0xB3)) << "the absence's colour across the line after the staff column";
    EXPECT_EQ(pixel("R1"), QColor(0xDA, 0xDE, 0xFF)) << "the lateness's";
    // Not white is enough to show that a line is drawn there, and the next check excludes the band
    // of the absence above it.
    EXPECT_NE(pixel("A2 sms"), QColor(Qt::white)) << "an action row keeps its grid line";
    EXPECT_NE(pixel("A2 sms"), QColor(0xF5, 0xDE, 0xB3));
}

// The pictures are saved for the eye and compared with nothing: the test fails only when a view
// does not open.
TEST_F(ListesSuivisEcran, ImagesDesDeuxVues) {
    TFicheListeSuivisNonRegles* f = OuvrirNonRegles();
    ASSERT_NE(f, nullptr);
    f->Liste->SelectionnerLigne(Rangee("C1"));
    // Called by hand after the selection made from code, so that the guardians box shows CLARA's
    // in the picture.
    f->SurSelection();
    QApplication::processEvents();
    test::SauverImage(Hote(), "suivis-non-regles-administrateur");
    TFicheListeSuivisParEleve* p = OuvrirParEleve({e.alice});
    ASSERT_NE(p, nullptr);
    QApplication::processEvents();
    test::SauverImage(Hote(), "suivis-par-eleve-administrateur");
}

} // namespace
