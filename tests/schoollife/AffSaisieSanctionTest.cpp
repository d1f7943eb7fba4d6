// The sanctions of the pupils clicked in the docked pupil panel, the view docked in a host, users
// logged in: the caption, the pupil column and the creation row by the number of pupils, every
// selected sanction deleted with its pupil-file element (base written and read back), creation from
// the creation row, the date changed in place or refused, nothing changeable without the entry
// right, a teacher by his profile; a deletion partly refused, no refresh while the selection dialog
// shows, the sort column kept from one showing to the next. Pictures under build/test-artifacts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "basefile/ChargementBase.h"
#include "basefile/EcritureBase.h"
#include "basefile/EnteteBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "controls/VclListeTriee.h"
#include "dialogs/ElementsDialogue.h"
#include "dialogs/FicheSelection.h"
#include "dialogs/PanelEleves.h"
#include "dialogs/TablesDeTri.h"
#include "marks/ConnexionNotes.h"
#include "objectdb/Traduction.h"
#include "recordstore/NetBases.h"
#include "recordstore/Stockage.h"
#include "schoollife/discipline/AffSaisieSanction.h"
#include "schoollife/discipline/CreationSanction.h"
#include "schoollife/discipline/LignesSanctions.h"
#include "tables/EssaiCours.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/viescolaire/TvlElementDossier.h"
#include "tables/viescolaire/TvlLieuDossier.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlSanction.h"

using namespace tvl;

namespace {

using Q = essai::Quinzaine;

// Each test starts from the timetable fixture's data, with the application's global hooks turned
// towards members of this class. The guards are members, so they exist before SetUp assigns the
// globals and outlive TearDown: the view is closed while the test's message hook and layout are
// still in place.
class AffSaisieSanctionEcran : public essai::EssaiEmploiDuTemps {
protected:
    essai::ConnexionNotes connexion;
    essai::GardeCrochet<TProcAfficherMessage> messages_{ProcAfficherMessage};
    essai::GardeCrochet<double (*)()> aujourdhui_{AujourdhuiPeriodes};
    essai::GardeCrochet<int> onglet_{OngletCourant};
    essai::GardeCrochet<TDispositionFenetrePrincipale*> disposition_{DispositionFenetrePrincipale};
    essai::GardeCrochet<std::function<decltype(SaisirDateDansRectangle)>> date_{ProcSaisirDateDansRectangle};
    essai::GardeCrochet<ParametresBase> parametres_{ParametresBaseCourante()};
    TDispositionFenetrePrincipale disposition;
    std::unique_ptr<QWidget> hote;
    QTemporaryDir dossier;
    // The text of each message the application shows, in order. The cases clear it just before the
    // gesture under test, so that what it holds afterwards comes from that gesture alone.
    std::vector<std::string> messages;
    std::deque<int> reponses; // yes once they run out
    // A creation dialog no test asked for fails and is cancelled rather than holding the suite.
    std::optional<test::Repondeur<TFicheCreationSanction>> creationInattendue;
    // Record numbers looked up or created in SetUp. A sanction refers to its nature and its motive
    // by such numbers, so they serve both to fill records and to compare them.
    uint32_t avertissement = 0, blame = 0, bagarre = 0;

    // The base fixture goes first because the calendar read below is its own. An ASSERT that fails
    // here ends the set-up, and googletest then skips the test body.
    void SetUp() override {
        EssaiEmploiDuTemps::SetUp();
        // Thursday 15 October
        AujourdhuiPeriodes = [] { return Q::Jour(15, 10) + 0.5; };
        OngletCourant = 7;
        // The parameters take the year's bounds from the fixture's calendar, so that the view and
        // the test data agree on the year. A test that moves one bound has to move it in both
        // places.
        ParametresBaseCourante().PremierJour = quinzaine.calendrier.PremierJour;
        ParametresBaseCourante().DernierJour = quinzaine.calendrier.DernierJour;
        // Five open days followed by two closed ones; the test of the date changed in place counts
        // on a Saturday being closed.
        ParametresBaseCourante().JoursOuvres = {1, 1, 1, 1, 1, 0, 0};
        DispositionFenetrePrincipale = &disposition;
        disposition.ClasseLargeur = 5;
        disposition.ZoneTravail.Hauteur = 610;
        // Replaces the message box, which would otherwise wait for a click. Each call uses up one
        // answer: with reponses = {mrNo}, the first question gets no and a second one gets yes. A
        // test that needs a refusal must therefore queue it before the gesture.
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(t);
            if (reponses.empty()) return int(vcl::mrYes);
            const int r = reponses.front();
            reponses.pop_front();
            return r;
        };
        // The default records are created only when the table is empty, so a table already filled
        // does not get them twice.
        if (NaturesSanctionNombre() == 0) NaturesSanctionCreerParDefaut();
        if (LieuxDossierNombre() == 0) LieuxDossierCreerParDefaut();
        if (ObjetsDossierNombre() == 0) ObjetsDossierCreerParDefaut();
        // The search goes by the translated label and leaves the record found as the current one.
        // Its number has to be read at once, before another search in the same table moves the
        // current record.
        ASSERT_TRUE(NaturesSanctionTrouverParLibelle(TraduireCle("TvlNatureSanctionAvertissement")));
        avertissement = StockageNumeroRecordCourant(UniteNaturesSanction().Table());
        ASSERT_TRUE(NaturesSanctionTrouverParLibelle(TraduireCle("TvlNatureSanctionBlame")));
        blame = StockageNumeroRecordCourant(UniteNaturesSanction().Table());
        ObjetDossier o;
        ObjetDossierVider(o);
        o.Libelle.Affecter("Bagarre");
        ASSERT_TRUE(ObjetDossierCreer(o));
        bagarre = StockageNumeroRecordCourant(UniteObjetsDossier().Table());
        // The chosen pupils and the selected sanctions are globals that outlive a view. They are
        // emptied here and again in TearDown, so that no test starts on the choice of another.
        SelectionRessources.Reinitialiser();
        ElevesCourants().clear();
        LongSetVider(SanctionsSelectionnees);
        creationInattendue.emplace([](TFicheCreationSanction* d) {
            ADD_FAILURE() << "a creation dialog no test asked for";
            d->SetModalResult(vcl::mrCancel);
        });
    }
    // The order matters: the view is deactivated while its host widget still exists, then the host
    // and the open forms go, and the base fixture is taken down last, once nothing displayed
    // depends on its data any more.
    void TearDown() override {
        creationInattendue.reset();
        DesactiverAffSaisieSanction();
        hote.reset();
        LibererFichesOuvertes();
        SelectionRessources.Reinitialiser();
        ElevesCourants().clear();
        LongSetVider(SanctionsSelectionnees);
        EssaiEmploiDuTemps::TearDown();
    }

    // A sanction in a new pupil file of its own.
    uint32_t Sanction_(uint32_t eleve, double date, uint32_t nature = 0) {
        Sanction s;
        SanctionVider(s);
        s.Eleve = eleve;
        // Nature 0 stands for no choice and gives the warning, so a test names a nature only when
        // it needs another one.
        s.Nature = nature ? nature : avertissement;
        s.ObjetDossier = bagarre;
        s.Date = date;
        // EXPECT and not ASSERT, since an ASSERT cannot be used in a function that returns a
        // value. The number returned is that of the current record, which the creation has just
        // left on the new sanction.
        EXPECT_TRUE(SanctionCreerDansDossier(s, bagarre));
        return StockageNumeroRecordCourant(UniteSanctions().Table());
    }
    // Counts the pupil-file elements that point to one sanction: 1 for a sanction in its file, 0
    // once it has been deleted with its element. The lambda captures nothing, so the counter
    // travels through the untyped pointer.
    static size_t ElementsDe(uint32_t sanction) {
        size_t n = 0;
        ElementsDossierParcourirDe(kElementSanction, sanction,
                                   [](void* p) {
                                       ++*static_cast<size_t*>(p);
                                       return false;
                                   },
                                   &n);
        return n;
    }
    // Walks the whole table and so moves its current record. The dates are sorted for the
    // comparison not to depend on the order of the walk, and two sanctions of the same day would
    // both appear.
    static std::vector<double> Dates() {
        std::vector<double> v;
        TTableStockage* t = UniteSanctions().Table();
        for (bool ok = StockageAllerAuPremier(t, 0); ok; ok = StockageAllerAuSuivant(t, 0)) v.push_back(SanctionCourante().Date);
        std::sort(v.begin(), v.end());
        return v;
    }

    // Shows the view and returns its form, or null if there is none, which the callers check. The
    // host is built on the first call and reused, so a test can close the view and open it again
    // in the same place.
    TFicheAffSaisieSanction* Ouvrir() {
        if (!hote) {
            hote = std::make_unique<QWidget>();
            hote->resize(1100, 640);
            hote->show();
        }
        SelectionRessources.Genre = kVueRessourceClasses;
        ActiverAffSaisieSanction(hote.get());
        TFicheAffSaisieSanction* f = FicheAffSaisieSanction();
        if (!f) return nullptr;
        // The panel gets an explicit size, the host's own, and the pending events are run before
        // returning: the tests click at coordinates computed from the cells, which must be laid
        // out by then.
        f->PanelFond->SetBounds(0, 0, 1100, 640);
        QApplication::processEvents();
        return f;
    }
    // The first click is plain and starts a new choice, the next ones hold Control and add to it:
    // {"ALICE", "BRUNO"} gives a click on ALICE, then Control and a click on BRUNO. An empty list
    // clicks nobody, so it clears nothing, but the view is still refreshed.
    static void ChoisirEleves(const std::vector<std::string>& noms) {
        for (size_t i = 0; i < noms.size(); ++i) CliquerEleve(noms[i], i == 0 ? Qt::KeyboardModifiers() : Qt::ControlModifier);
        ActualiserAffSaisieSanction();
        QApplication::processEvents();
    }
    static void CliquerEleve(const std::string& nom, Qt::KeyboardModifiers m) {
        TVyxStringList* liste = FicheListeElevesSelection->ListeElevesSelection->Liste;
        // Goes through the pupils in displayed order, from position 1. The sort table only gives
        // the number of a record, which has to be reached in the table of rows before the name can
        // be read. The loop stops at the first position that does not exist, and the name is then
        // reported as not listed.
        for (int p = 1; StockageAllerALaPosition(TableTriEleves, IndexAffichageEleves, uint32_t(p)); ++p) {
            StockageAllerAuRecord(TableLignesEleves, LigneTri(TableTriEleves).Enregistrement);
            if (LigneEl().NomEleve.Texte() != nom) continue;
            vcl::TRect r;
            // Positions count from 1 and grid rows from 0, with the fixed rows first: under one
            // fixed row, position 1 is row 1 and position 2 is row 2.
            liste->RectangleCellule(0, p + liste->FixedRows() - 1, r);
            QTest::mouseClick(liste->Client(), Qt::LeftButton, m, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
            return;
        }
        ADD_FAILURE() << nom << " is not listed";
    }
    // The centre of a sanction's cell; a cell out of sight fails and gives a point outside the list.
    static QPoint Cellule(TFicheAffSaisieSanction* f, uint32_t sanction, const std::string& colonne) {
        auto* l = f->ListeSanction->Liste;
        // The column is found by its name and then by its displayed position, because the pupil
        // column, when present, shifts the others to the right. That position counts from 1, hence
        // the 1 taken off for the grid.
        const int position = l->LirePositionAfficheeColonne(l->LireNumeroColonne(colonne));
        vcl::TRect r;
        // The row depends on the fixed rows: the sanction in position 1 is on row 2 when there is
        // a creation row and on row 1 without it.
        l->RectangleCellule(position - 1, int(PositionLigneSanction(sanction)) + l->FixedRows() - 1, r);
        if (r.Empty()) {
            ADD_FAILURE() << "the cell " << colonne << " of sanction " << sanction << " is out of sight";
            return QPoint(-1, -1);
        }
        return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    // Clicks in the nature column to select a row; the date column is left to the double clicks
    // that open the date picker.
    static void Cliquer(TFicheAffSaisieSanction* f, uint32_t sanction, Qt::KeyboardModifiers m = {}) {
        QTest::mouseClick(f->ListeSanction->Liste->Client(), Qt::LeftButton, m, Cellule(f, sanction, "ColNatureSanction"));
    }
    // Reads the names from left to right until the first empty one, which marks the end of the
    // displayed columns. The result therefore checks their order as well as their presence.
    static std::vector<std::string> Colonnes(TFicheAffSaisieSanction* f) {
        std::vector<std::string> v;
        for (int p = 1; !f->ListeSanction->LireNomColonneAffichee(p).empty(); ++p) v.push_back(f->ListeSanction->LireNomColonneAffichee(p));
        return v;
    }
    // Sorted by record number, so that neither the order of the clicks nor that of the rows counts
    // in a comparison.
    static std::vector<uint32_t> Choisies(TFicheAffSaisieSanction* f) {
        std::vector<uint32_t> v = f->SanctionsDesLignesSelectionnees();
        std::sort(v.begin(), v.end());
        return v;
    }
    // The tables are freed and the header reset between writing and reading, so that what is
    // checked afterwards comes from the file and not from memory. The callers close the view and
    // its forms first. A failed ASSERT only leaves this helper, and the caller goes on to its own
    // checks.
    void EnregistrerEtRelire() {
        const std::string chemin = dossier.path().toStdString() + "/Ecole.TVL";
        ASSERT_TRUE(EnregistrerFichierBase(chemin, false));
        LibererTables();
        InitialiserEnteteBase();
        ASSERT_TRUE(LireFichierBase(chemin)) << (messages.empty() ? "" : messages.back());
    }
    // Expected texts go through the same translation as the displayed ones, so the checks hold
    // whatever the language.
    static std::string T(const char* cle) { return TraduireCle(cle); }
};

// One row of the table of cases: legende is a translation key and not the text itself, fixes
// counts the header plus the creation row if there is one, and lignes leaves those fixed rows out.
struct CasElevesAffSaisieSanction {
    const char* nom;
    std::vector<std::string> eleves;
    std::vector<std::string> colonnes;
    std::string legende;
    int fixes;
    size_t lignes;
};

// No pupil: the caption asks for one, no creation row, no row; one pupil: his name, no pupil column;
// two: the pupil column and both pupils' sanctions.
TEST_F(AffSaisieSanctionEcran, LegendeColonnesEtLigneDeCreationSelonLesEleves) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    Sanction_(e.alice, Q::Jour(5, 10));
    Sanction_(e.alice, Q::Jour(6, 10), blame);
    Sanction_(e.bruno, Q::Jour(7, 10));
    const std::vector<std::string> sansEleve = {"ColDateDemandeSanction", "ColNatureSanction", "ColMotifSanction"};
    std::vector<std::string> avecEleve = sansEleve;
    // The pupil column is expected in front of the others, whose order does not change.
    avecEleve.insert(avecEleve.begin(), "ColNomEleve");
    const std::vector<CasElevesAffSaisieSanction> cas = {
        {"none", {}, sansEleve, "EcnAffListeSanctionSelectionnerEleve", 1, 0},
        {"one", {"ALICE"}, sansEleve, "EcnAffListeSanctionSanctionDe", 2, 2},
        {"two", {"ALICE", "BRUNO"}, avecEleve, "EcnAffListeSanctionElevesSelectionnes", 2, 3},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        TFicheAffSaisieSanction* f = Ouvrir();
        ASSERT_TRUE(f);
        // The case without a pupil clicks nobody, so it relies on the choice emptied in SetUp; the
        // later cases replace the choice by their first click.
        ChoisirEleves(c.eleves);
        auto* l = f->ListeSanction->Liste;
        EXPECT_EQ(Colonnes(f), c.colonnes);
        EXPECT_EQ(l->FixedRows(), c.fixes);
        // The option and the number of fixed rows must agree: a second fixed row is there exactly
        // when creation is allowed.
        EXPECT_EQ(bool(l->VyxOptions() & AvecCreation), c.fixes == 2);
        EXPECT_EQ(size_t(l->RowCount() - l->FixedRows()), c.lignes);
        // A search backwards from position 0 can only match at the very start, so this tests that
        // the caption begins with two spaces and the expected text. What follows may vary, such as
        // the pupil's name.
        EXPECT_EQ(f->PanelBoutons->Caption().rfind("  " + T(c.legende.c_str()), 0), 0u) << f->PanelBoutons->Caption();
        if (c.eleves.size() == 2) {
            // A row is selected first so that the picture shows the selection too.
            Cliquer(f, 1);
            QApplication::processEvents();
            test::SauverImage(hote.get(), "sanctions-eleves-administrateur");
        }
        DesactiverAffSaisieSanction();
    }
}

// The indexes refer to the sanctions of 5, 6 and 7 October in that order. restent is written in
// ascending order because Dates() returns it so: choosing {0, 2} leaves only the 6th.
struct CasSuppressionAffSaisieSanction {
    const char* nom;
    int reponse;
    std::vector<int> choisies; // indexes of the sanctions clicked, the first alone
    std::vector<double> restent;
};

// Deleting with several sanctions selected takes every one of them, each with its pupil-file
// element, not the last one clicked alone.
TEST_F(AffSaisieSanctionEcran, SuppressionDeChaqueSanctionChoisieBaseRelue) {
    const double j5 = Q::Jour(5, 10), j6 = Q::Jour(6, 10), j7 = Q::Jour(7, 10);
    const std::vector<CasSuppressionAffSaisieSanction> cas = {
        {"declined", vcl::mrNo, {0, 1}, {j5, j6, j7}},
        {"one, accepted", vcl::mrYes, {1}, {j5, j7}},
        {"two selected, accepted: both go", vcl::mrYes, {0, 2}, {j6}},
        {"all three selected", vcl::mrYes, {2, 0, 1}, {}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
        // Each case starts from exactly three sanctions, whatever the previous one left in the
        // base it read back: three after the refusal, none after the last case.
        SanctionsSupprimerToutes();
        const std::vector<uint32_t> s = {Sanction_(e.alice, j5), Sanction_(e.alice, j6), Sanction_(e.alice, j7)};
        TFicheAffSaisieSanction* f = Ouvrir();
        ASSERT_TRUE(f);
        ChoisirEleves({"ALICE"});
        for (size_t i = 0; i < c.choisies.size(); ++i) Cliquer(f, s[size_t(c.choisies[i])], i == 0 ? Qt::KeyboardModifiers() : Qt::ControlModifier);
        // Checked before the key is pressed, so that a click that missed its row does not pass for
        // a deletion that failed.
        ASSERT_EQ(Choisies(f).size(), c.choisies.size());
        messages.clear();
        reponses = {c.reponse};
        QTest::keyClick(f->ListeSanction->Liste, Qt::Key_Delete);
        QApplication::processEvents();
        // The whole list is compared: a second question, or a refusal after the first one, would
        // add a message and fail here.
        EXPECT_EQ(messages, (std::vector<std::string>{T("TvlConstSupprimerSelection")})) << "asked once, nothing refused";
        EXPECT_EQ(LignesSanctionsNombre(), c.restent.size());
        for (uint32_t n : s) {
            // Only the sanctions that are gone are concerned. When the question is declined all
            // three can still be read, and this check has nothing to do.
            if (!LireEnregistrement<Sanction>(n)) {
                EXPECT_EQ(ElementsDe(n), 0u) << "the file's element goes with its sanction";
            }
        }
        // The view and the forms go before the tables they display are freed for the reading back.
        DesactiverAffSaisieSanction();
        LibererFichesOuvertes();
        EnregistrerEtRelire();
        EXPECT_EQ(Dates(), c.restent);
    }
}

// The creation row opens the creation dialog for the pupils chosen; validated, the new sanctions are
// listed beside the old one and are the ones selected.
TEST_F(AffSaisieSanctionEcran, LigneDeCreationPourLesElevesChoisis) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    const uint32_t ancienne = Sanction_(e.alice, Q::Jour(5, 10));
    TFicheAffSaisieSanction* f = Ouvrir();
    ASSERT_TRUE(f);
    ChoisirEleves({"ALICE", "BRUNO"});
    bool ouvert = false;
    // The fixture's responder answers the same type of dialog by a failure and a cancellation, so
    // it has to go before this test installs its own.
    creationInattendue.reset();
    {
        test::Repondeur<TFicheCreationSanction> r([&](TFicheCreationSanction* d) {
            ouvert = true;
            // Clicks the row of a given rank, counted from 1, below the fixed rows of one of the
            // dialog's lists.
            auto cliquer = [](TVyxStringList* l, int rang) {
                vcl::TRect cellule;
                l->RectangleCellule(0, rang + l->FixedRows() - 1, cellule);
                QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint((cellule.Left + cellule.Right) / 2, (cellule.Top + cellule.Bottom) / 2));
            };
            // The rank is the position of the record in the index by name, the order in which the
            // dialog lists the natures.
            cliquer(d->ListeSanction,
                    int(StockagePositionDuRecord(UniteNaturesSanction().Table(), blame, UniteNaturesSanction().Description().IndexNom)));
            // The walk below moves the current record of the motives' table while the dialog is
            // open on it; the position is saved around it. Only one record has the number looked
            // for, so the loop clicks once even though it runs to the end.
            TPositionSauvee garde(UniteObjetsDossier().Table());
            for (uint32_t n = 1; n <= ObjetsDossierCompter(0); ++n)
                if (ObjetsDossierAllerAuNieme(n, 0) && StockageNumeroRecordCourant(UniteObjetsDossier().Table()) == bagarre)
                    cliquer(d->ListeMotifSanction, int(n));
            // Validation comes last, once both the nature and the motive have been clicked.
            QTest::mouseClick(d->BtnValider, Qt::LeftButton, {}, d->BtnValider->rect().center());
        });
        auto* l = f->ListeSanction->Liste;
        vcl::TRect creation;
        // The creation row is the last of the fixed rows: with two of them it is row 1, under the
        // header on row 0.
        l->RectangleCellule(0, l->FixedRows() - 1, creation);
        QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint((creation.Left + creation.Right) / 2, (creation.Top + creation.Bottom) / 2));
        QApplication::processEvents();
    }
    // Without this, a click that opened nothing would only show as a wrong number of sanctions.
    ASSERT_TRUE(ouvert);
    // The old sanction plus one for each of the two pupils.
    ASSERT_EQ(SanctionsNombre(), 3u);
    EXPECT_EQ(LignesSanctionsNombre(), 3u);
    std::vector<uint32_t> eleves;
    for (uint32_t s : Choisies(f)) {
        const auto r = LireEnregistrement<Sanction>(s);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->Nature, blame);
        EXPECT_EQ(ElementsDe(s), 1u) << "in a pupil file";
        eleves.push_back(r->Eleve);
    }
    std::sort(eleves.begin(), eleves.end());
    // The numbers were sorted above, so the expected pair is put in order too. Comparing the whole
    // list also proves that two sanctions are selected, no more and no fewer.
    EXPECT_EQ(eleves, (std::vector<uint32_t>{std::min(e.alice, e.bruno), std::max(e.alice, e.bruno)})) << "one each, both selected";
    const std::vector<uint32_t> choisies = Choisies(f);
    EXPECT_EQ(std::count(choisies.begin(), choisies.end(), ancienne), 0);
}

// saisir counts only for a teacher, whose profile is rewritten with it. modifiable drives all the
// expectations of a case, and a null image means that no picture is taken.
struct CasDroitsAffSaisieSanction {
    const char* nom;
    essai::UtilisateurNotes utilisateur;
    bool saisir; // the teacher's profile
    bool modifiable;
    const char* image;
};

// Without the right to enter sanctions the list lists them but neither selects, edits, creates nor
// deletes; a teacher by his profile.
TEST_F(AffSaisieSanctionEcran, DroitsDeSaisieSelonLUtilisateur) {
    // The teacher needs a profile of his own before the loop, which reaches it through his record
    // and modifies it.
    ASSERT_TRUE(essai::ConnexionNotes::DonnerProfil(e.leroy));
    const std::vector<CasDroitsAffSaisieSanction> cas = {
        {"supervisor", essai::Compte(essai::kSuperviseur), false, true, nullptr},
        {"without the sanctions' entry", essai::CompteSans(essai::kRestreint, {Droit::SBPermettreSaisieSanction}), false, false, nullptr},
        {"without the punishments' entry only", essai::CompteSans(essai::kRestreint, {Droit::SBPermettreSaisiePunition}), false, true, nullptr},
        {"consultation", essai::Compte(essai::kConsultation), false, false, "sanctions-eleves-consultation"},
        {"teacher who may not", essai::Enseignant(e.leroy), false, false, nullptr},
        {"teacher who may give sanctions", essai::Enseignant(e.leroy), true, true, "sanctions-eleves-enseignant"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        SanctionsSupprimerToutes();
        if (c.utilisateur.Professeur) {
            TTableStockage* t = UniteAutorisationsProf().Table();
            // The teacher's record has to be made current to read the number of his profile; the
            // saved position keeps that move from being felt outside this block.
            TPositionSauvee profs(UniteProfesseurs().Table());
            ASSERT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), c.utilisateur.Professeur));
            ASSERT_TRUE(StockageAllerAuRecord(t, ProfesseurCourant().Autorisation));
            AutorisationProfesseur r = AutorisationProfCourante();
            r.ModeEnseignant[36] = 1;
            // Entry 36 is set to 1 in both teacher cases and only entry 37 changes, so the
            // difference between their results comes from entry 37 alone.
            r.ModeEnseignant[37] = c.saisir;
            ASSERT_TRUE(ModifierAutorisationProfesseur(r));
        }
        // Both sanctions are created before the login below, so that the rights of the user under
        // test play no part in preparing the data.
        const uint32_t s = Sanction_(e.alice, Q::Jour(5, 10));
        Sanction_(e.bruno, Q::Jour(6, 10));
        // A session for this case alone, which ends with the turn of the loop.
        essai::ConnexionNotes session;
        ASSERT_TRUE(session.Connecter(c.utilisateur));
        bool ouvert = false;
        // Returning false means that no date was chosen, so the sanction is untouched. The hook
        // only tells whether the double click got as far as the picker.
        ProcSaisirDateDansRectangle = [&](QWidget*, const vcl::TRect&, bool, double, double, bool, TTestToucheValidation, TypeToucheDeValidation&,
                                          double&) {
            ouvert = true;
            return false;
        };
        TFicheAffSaisieSanction* f = Ouvrir();
        ASSERT_TRUE(f);
        ChoisirEleves({"ALICE", "BRUNO"});
        auto* l = f->ListeSanction->Liste;
        EXPECT_EQ(l->FixedRows(), c.modifiable ? 2 : 1);
        // The options are compared as a whole, so that one right too many fails as surely as a
        // missing one.
        EXPECT_EQ(l->VyxOptions(), c.modifiable ? TVyxOptions(AvecMultiSelec | AvecSuppression | AvecModification | AvecCreation)
                                                : TVyxOptions(SansSelection));
        EXPECT_EQ(size_t(l->RowCount() - l->FixedRows()), 2u) << "the sanctions are listed";
        QTest::mouseDClick(l->Client(), Qt::LeftButton, {}, Cellule(f, s, "ColDateDemandeSanction"));
        QApplication::processEvents();
        EXPECT_EQ(ouvert, c.modifiable);
        Cliquer(f, s);
        EXPECT_EQ(Choisies(f).empty(), !c.modifiable);
        // With the right, ALICE's sanction is selected, the question is asked and 1 of the 2
        // sanctions remains. Without it nothing is selected, so the key asks nothing, the queued
        // answer is not used and both remain.
        messages.clear();
        reponses = {vcl::mrYes};
        QTest::keyClick(l, Qt::Key_Delete);
        QApplication::processEvents();
        EXPECT_EQ(messages.empty(), !c.modifiable);
        EXPECT_EQ(SanctionsNombre(), c.modifiable ? 1u : 2u);
        if (c.image) test::SauverImage(hote.get(), c.image);
        DesactiverAffSaisieSanction();
    }
}

// choisie and attendue differ only when the chosen day is closed, and the message is expected in
// that case only.
struct CasDateAffSaisieSanction {
    const char* nom;
    double choisie;  // what the picker gives
    double attendue;
    bool message;    // the calendar's message shown
};

// The date changed in place, bounded by the pupil's membership and the year; a day off moves to the
// nearest earlier open day after its message.
TEST_F(AffSaisieSanctionEcran, DateModifieeEnPlaceRameneeAuJourOuvre) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    // Friday 16 October is the fixture's holiday
    const double mardi = Q::Jour(13, 10), samedi = Q::Jour(17, 10), jeudi = Q::Jour(15, 10);
    const std::vector<CasDateAffSaisieSanction> cas = {
        {"an open day", mardi, mardi, false},
        {"a Saturday after a holiday: the Thursday, told", samedi, jeudi, true},
    };
    std::vector<uint32_t> sanctions;
    // One sanction for each case, on 5 and 6 October, so that each starts from a date no earlier
    // case has changed and that differs from the expected one.
    for (size_t i = 0; i < cas.size(); ++i) sanctions.push_back(Sanction_(e.alice, Q::Jour(5, 10) + double(i)));
    // The year's end is brought forward so that it, and not the pupil's leaving, sets the upper
    // bound. It is changed before the view opens, in the calendar and in the parameters alike.
    quinzaine.calendrier.DernierJour = Q::Jour(30, 6);
    ParametresBaseCourante().DernierJour = quinzaine.calendrier.DernierJour;
    TFicheAffSaisieSanction* f = Ouvrir();
    ASSERT_TRUE(f);
    ChoisirEleves({"ALICE"});
    for (size_t i = 0; i < cas.size(); ++i) {
        SCOPED_TRACE(cas[i].nom);
        double bas = 0, haut = 0;
        // Installed again at each turn, because it writes into bas and haut, which live for one
        // turn only. It keeps the bounds it receives, then answers as a user who picks the date
        // and confirms with Return.
        ProcSaisirDateDansRectangle = [&](QWidget*, const vcl::TRect&, bool, double min, double max, bool, TTestToucheValidation,
                                          TypeToucheDeValidation& touche, double& date) {
            bas = min;
            haut = max;
            date = cas[i].choisie;
            touche = tvRetour;
            return true;
        };
        messages.clear();
        QTest::mouseDClick(f->ListeSanction->Liste->Client(), Qt::LeftButton, {}, Cellule(f, sanctions[i], "ColDateDemandeSanction"));
        QApplication::processEvents();
        // Saturday the 17th is closed and so is Friday the 16th, a holiday, so the date goes back
        // two days to Thursday the 15th and a message says so. Tuesday the 13th is open and is
        // kept without a word.
        EXPECT_EQ(!messages.empty(), cas[i].message);
        EXPECT_EQ(LireEnregistrement<Sanction>(sanctions[i])->Date, cas[i].attendue);
        // The row holds its own copy of the date, so it is checked apart from the record.
        EXPECT_EQ(LigneSanctionDe(sanctions[i])->DateDecision, cas[i].attendue) << "the row follows";
        EXPECT_EQ(bas, Q::Jour(1)) << "from ALICE's arrival";
        EXPECT_EQ(haut, Q::Jour(30, 6)) << "to the year's last day, earlier than her leaving";
    }
}

// A date the table refuses (the station fell into consultation while the picker was open) leaves
// the sanction and its row with the date they had.
TEST_F(AffSaisieSanctionEcran, DateRefuseeLaLigneGardeSaDate) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    essai::GardeCrochet<bool> forcee(ConsultationForcee);
    const uint32_t s = Sanction_(e.alice, Q::Jour(5, 10));
    TFicheAffSaisieSanction* f = Ouvrir();
    ASSERT_TRUE(f);
    ChoisirEleves({"ALICE"});
    ProcSaisirDateDansRectangle = [&](QWidget*, const vcl::TRect&, bool, double, double, bool, TTestToucheValidation,
                                      TypeToucheDeValidation& touche, double& date) {
        // The switch happens inside the picker, after the view has agreed to open it. The refusal
        // therefore comes when the date is written, and not from the rights checked on the double
        // click.
        ConsultationForcee = true;
        date = Q::Jour(13, 10);
        touche = tvRetour;
        return true;
    };
    QTest::mouseDClick(f->ListeSanction->Liste->Client(), Qt::LeftButton, {}, Cellule(f, s, "ColDateDemandeSanction"));
    QApplication::processEvents();
    EXPECT_EQ(LireEnregistrement<Sanction>(s)->Date, Q::Jour(5, 10));
    EXPECT_EQ(LigneSanctionDe(s)->DateDecision, Q::Jour(5, 10)) << "the row keeps its date";
}

// The station falls into consultation while the selection is being deleted: the first sanction
// goes with its pupil-file element, the others stay with theirs and are named in one message.
TEST_F(AffSaisieSanctionEcran, SuppressionEnPartieRefuseeNommeLesRestantes) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    essai::GardeCrochet<bool> forcee(ConsultationForcee);
    // The three dates differ because the refusal names the sanctions by date, which is how the
    // checks below tell them apart.
    const std::vector<uint32_t> s = {Sanction_(e.alice, Q::Jour(5, 10)), Sanction_(e.alice, Q::Jour(6, 10), blame),
                                     Sanction_(e.alice, Q::Jour(7, 10))};
    TFicheAffSaisieSanction* f = Ouvrir();
    ASSERT_TRUE(f);
    ChoisirEleves({"ALICE"});
    for (size_t i = 0; i < s.size(); ++i) Cliquer(f, s[i], i == 0 ? Qt::KeyboardModifiers() : Qt::ControlModifier);
    ASSERT_EQ(Choisies(f).size(), 3u);
    uint32_t supprimee = 0;
    // Held in an optional so that the subscription, which refers to the local variable supprimee,
    // can be ended as soon as the deletion is over.
    std::optional<essai::GardeCrochet<TEvenementsEnregistrements>> evenements{EvenementsEnregistrements};
    // The test does not presume which sanction goes first: the first deletion event notes its
    // number and puts the station into consultation, so the following ones meet the refusal.
    EvenementsDe(".SAN").AbonnerSuppression("essai", [&](uint32_t n) {
        if (supprimee == 0) supprimee = n;
        ConsultationForcee = true;
    });
    messages.clear();
    reponses = {vcl::mrYes};
    QTest::keyClick(f->ListeSanction->Liste, Qt::Key_Delete);
    QApplication::processEvents();
    evenements.reset();
    // A zero would mean that no deletion was announced, and the checks below would then have no
    // sanction to work on.
    ASSERT_NE(supprimee, 0u);
    EXPECT_FALSE(LireEnregistrement<Sanction>(supprimee));
    EXPECT_EQ(ElementsDe(supprimee), 0u);
    ASSERT_FALSE(messages.empty());
    // The confirmation comes first and the refusal last. This is a reference into messages, valid
    // only until another message is added.
    const std::string& refus = messages.back();
    EXPECT_EQ(refus.rfind(T("EcnAffSaisieSanctionSuppressionRefusee"), 0), 0u) << refus;
    for (uint32_t n : s) {
        if (n == supprimee) continue;
        const auto r = LireEnregistrement<Sanction>(n);
        ASSERT_TRUE(r) << n;
        EXPECT_EQ(ElementsDe(n), 1u) << "a refused sanction keeps its file";
        EXPECT_NE(refus.find(DateEnTexteCourt(TDateTime(r->Date))), std::string::npos) << refus;
    }
    // The sanction of rank i is dated 5 October plus i days, so the rank gives back the date of a
    // record that can no longer be read: rank 1 means the 6th. A number not found would give rank
    // 3, which the next line stops.
    const size_t rang = size_t(std::find(s.begin(), s.end(), supprimee) - s.begin());
    ASSERT_LT(rang, s.size());
    EXPECT_EQ(refus.find(DateEnTexteCourt(TDateTime(Q::Jour(5, 10) + double(rang)))), std::string::npos) << "the deleted one is not named: " << refus;
    EXPECT_EQ(LignesSanctionsNombre(), 2u) << "the list follows";
    EXPECT_TRUE(Choisies(f).empty());
    // Consultation is lifted before the base is written, so that the refusal staged above does not
    // reach the saving.
    ConsultationForcee = false;
    DesactiverAffSaisieSanction();
    LibererFichesOuvertes();
    EnregistrerEtRelire();
    // Counted in the base read back: the two refused sanctions are in the file as well as in
    // memory.
    EXPECT_EQ(SanctionsNombre(), 2u);
}

// While the generic selection dialog shows, a change of the pupils leaves the view as it was; the
// next refresh once it is closed brings it up to date.
TEST_F(AffSaisieSanctionEcran, AucunRafraichissementPendantLaSelection) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    Sanction_(e.alice, Q::Jour(5, 10));
    Sanction_(e.bruno, Q::Jour(6, 10));
    TFicheAffSaisieSanction* f = Ouvrir();
    ASSERT_TRUE(f);
    ChoisirEleves({"ALICE"});
    const std::string legende = f->PanelBoutons->Caption();
    auto* l = f->ListeSanction->Liste;
    ASSERT_EQ(l->RowCount() - l->FixedRows(), 1);
    // Noted before the dialog is asked for, so that the test deletes it at the end only if it was
    // not there already.
    const bool existait = FicheSelection != nullptr;
    TFicheSelection* selection = FicheSelectionUnique();
    // Shown without a modal loop, so the test keeps control and can go on clicking in the pupil
    // panel.
    selection->show();
    // BRUNO does join the chosen pupils here; it is only the view that must not follow, even when
    // a refresh is asked for explicitly.
    CliquerEleve("BRUNO", Qt::ControlModifier);
    ActualiserAffSaisieSanction();
    QApplication::processEvents();
    EXPECT_EQ(f->PanelBoutons->Caption(), legende);
    EXPECT_EQ(l->RowCount() - l->FixedRows(), 1);
    EXPECT_FALSE(f->ListeSanction->EstColonneNommeeAffichee("ColNomEleve"));
    selection->hide();
    if (!existait) delete selection;
    // No new click is needed: the choice made while the dialog was showing is still there, and
    // this refresh takes the list from one row to two and brings in the pupil column.
    ActualiserAffSaisieSanction();
    QApplication::processEvents();
    EXPECT_EQ(f->PanelBoutons->Caption().rfind("  " + T("EcnAffListeSanctionElevesSelectionnes"), 0), 0u) << f->PanelBoutons->Caption();
    EXPECT_EQ(l->RowCount() - l->FixedRows(), 2);
    EXPECT_TRUE(f->ListeSanction->EstColonneNommeeAffichee("ColNomEleve"));
}

// The sort column chosen by dragging the cursor is the one the view starts on the next time it is
// shown; the selected sanction stays selected through the sort.
TEST_F(AffSaisieSanctionEcran, ColonneDeTriGardeeDUneFoisSurLAutre) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    // by date: reprimand, warning, reprimand; by nature: the two reprimands after the warning
    const uint32_t premier = Sanction_(e.alice, Q::Jour(5, 10), blame);
    const uint32_t avertie = Sanction_(e.alice, Q::Jour(6, 10));
    Sanction_(e.alice, Q::Jour(7, 10), blame);
    TFicheAffSaisieSanction* f = Ouvrir();
    ASSERT_TRUE(f);
    ChoisirEleves({"ALICE"});
    // Kept so that the end of the test can put the view back on this column, since the choice
    // outlives the form.
    const std::string avant = f->ListeSanction->LireColonneTri(1);
    ASSERT_EQ(avant, "ColDateDemandeSanction");
    EXPECT_EQ(PositionLigneSanction(premier), 1u);
    // Returns nothing because ASSERT requires it; a failure inside leaves only the lambda, and the
    // checks after the call still run.
    auto trierSur = [](TFicheAffSaisieSanction* fiche, const char* colonne) {
        TCurseurTri* c = fiche->ListeSanction->Curseur(1);
        ASSERT_NE(c, nullptr);
        const int x = fiche->ListeSanction->LireAbscisseColonneNommee(colonne) + 10;
        QTest::mousePress(c, Qt::LeftButton, {}, QPoint(2, 5));
        // The target is 10 pixels inside the column, but a mouse position is relative to the
        // widget that receives it, hence the cursor's own left edge taken off: a target at 210
        // with the cursor at 50 gives 160.
        QTest::mouseRelease(c, Qt::LeftButton, {}, QPoint(x - c->Left(), 5));
        QApplication::processEvents();
        ASSERT_EQ(fiche->ListeSanction->LireColonneTri(1), colonne);
    };
    Cliquer(f, premier);
    trierSur(f, "ColNatureSanction");
    EXPECT_EQ(PositionLigneSanction(avertie), 1u) << "the warning before the reprimands";
    // Compared by record number and not by row: the reprimand was in position 1 before the sort
    // and the warning has taken that place, yet the reprimand must still be the one selected.
    EXPECT_EQ(Choisies(f), std::vector<uint32_t>{premier});
    DesactiverAffSaisieSanction();
    // The forms are freed too, so the column found afterwards was kept outside the form. The old
    // pointer is no longer usable, and f takes the new one.
    LibererFichesOuvertes();
    f = Ouvrir();
    ASSERT_TRUE(f);
    ChoisirEleves({"ALICE"});
    EXPECT_EQ(f->ListeSanction->LireColonneTri(1), "ColNatureSanction");
    // The rows are checked as well as the column's name, to prove that the kept sort is applied
    // and not merely displayed.
    EXPECT_EQ(PositionLigneSanction(avertie), 1u);
    // the next test finds the view as it was
    trierSur(f, avant.c_str());
}

} // namespace
