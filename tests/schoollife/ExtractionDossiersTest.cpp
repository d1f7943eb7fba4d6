// Which pupil files are extracted, the supervisor logged in: the three ways of applying criteria as a
// table of cases (category, dates with the end day at 10:00 and the day after, reasons), each leaving
// no journal entry and no modified mark; the dialog driven with the mouse (a reason ticked, the
// category changed, the criteria remembered and named in the view's title, a cancel changing
// nothing; its picture kept); the menu commands on the rows selected in the docked view.
#include <gtest/gtest.h>

#include <array>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QWidget>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "dialogs/PanelEleves.h"
#include "marks/ConnexionNotes.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Graphics.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "recordstore/Stockage.h"
#include "schoollife/discipline/ExtractionDossiers.h"
#include "schoollife/discipline/LignesDossier.h"
#include "schoollife/discipline/VueDossierEleve.h"
#include "tables/EssaiCours.h"
#include "schoollife/VueDossierEleveEssai.h"
#include "tables/UniteTable.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlDossier.h"
#include "tables/viescolaire/TvlElementDossier.h"
#include "tables/viescolaire/TvlObjetDossier.h"

using namespace tvl;

namespace {

using Q = essai::Quinzaine;

// Fixture giving ALICE four files under three reasons, with helpers that set and read their
// extraction marks. It drives the routines, the dialog and the menu commands against the same four
// files, so a result is always a list of four marks.
class ExtractionDossiersEssai : public essai::EssaiVueDossierEleve {
protected:
    // Record numbers of the reasons, filled by SetUp. The extraction criteria hold ranks instead,
    // so a test passes these through Rang before comparing them with ticks.
    uint32_t bagarre = 0, insolence = 0, fatigue = 0;
    // BAGARRE on Monday 5 October, INSOLENCE on Friday 9 October at 10h, BAGARRE on Saturday 10
    // October: behaviour; FATIGUE on Tuesday 6 October: health. All of ALICE.
    std::vector<uint32_t> dossiers;

    // Login comes before the files are created, and the message hook answers No to every message,
    // so no box waits for a user during a test.
    void SetUp() override {
        EssaiEmploiDuTemps::SetUp();
        ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
        DisposerCommeLaFenetre();
        ProcAfficherMessage = [](bool, const std::string&, const std::string&, uint8_t, uint8_t, QWidget*, bool) { return int(vcl::mrNo); };
        bagarre = Objet_(0, "BAGARRE");
        insolence = Objet_(0, "INSOLENCE");
        fatigue = Objet_(1, "FATIGUE");
        // This order is the one of every four-mark list in the tests, and it isn't by date: index
        // 2 is 10 October and index 3 is 6 October. The view sorts by date, so there the indexes
        // read 0, 3, 1, 2. Adding 10.0 / 24 puts the INSOLENCE file at 10:00, as dates count in
        // days.
        dossiers = {Dossier_(bagarre, 0, Q::Jour(5, 10)), Dossier_(insolence, 0, Q::Jour(9, 10) + 10.0 / 24),
                    Dossier_(bagarre, 0, Q::Jour(10, 10)), Dossier_(fatigue, 1, Q::Jour(6, 10))};
        AucunEleveChoisi();
    }
    // The selection, the pupils and the remembered criteria are global and outlive the fixture;
    // left set, they would leak into the next test, which expects to start without criteria.
    void TearDown() override {
        FermerVue();
        SelectionRessources.Reinitialiser();
        ElevesCourants().clear();
        ReinitialiserCriteresExtractionDossiers();
        EssaiEmploiDuTemps::TearDown();
    }

    // Creation leaves the new record current, which is how its number is obtained; another table
    // operation on the reasons in between could move it.
    static uint32_t Objet_(uint8_t categorie, const char* libelle) {
        ObjetDossier o;
        ObjetDossierVider(o);
        o.Categorie = categorie;
        o.Libelle.Affecter(libelle);
        EXPECT_TRUE(ObjetDossierCreer(o));
        return StockageNumeroRecordCourant(UniteObjetsDossier().Table());
    }
    // Extrait isn't set here: a new file starts extracted, which is why the dialog test reads four
    // 1s before anything is applied.
    uint32_t Dossier_(uint32_t objet, uint8_t categorie, double date) const {
        Dossier d;
        DossierVider(d);
        d.Eleve = e.alice;
        d.Objet = objet;
        d.Categorie = categorie;
        d.Date = date;
        EXPECT_TRUE(DossierCreer(d));
        return StockageNumeroRecordCourant(UniteDossiers().Table());
    }
    // Reads the stored records, not the view, so hidden files are covered too. The marks become
    // int so that a failed comparison prints numbers, not characters.
    std::vector<int> Extraits() const {
        std::vector<int> v;
        for (uint32_t d : dossiers) v.push_back(LireEnregistrement<Dossier>(d)->Extrait);
        return v;
    }
    // Takes one value per file, in the order of dossiers. The modifying routine works on the
    // current record, so each file must be made current first.
    void Marquer(const std::vector<int>& valeurs) const {
        for (size_t i = 0; i < dossiers.size(); ++i) {
            ASSERT_TRUE(StockageAllerAuRecord(UniteDossiers().Table(), dossiers[i]));
            ASSERT_TRUE(DossierModifierExtrait(uint8_t(valeurs[i])));
        }
    }
    // Position of a reason in sort order 2 of its table, the form in which criteria store ticks.
    // It depends on which reasons exist, so it is worked out after all of them are created.
    static uint32_t Rang(uint32_t objet) { return StockagePositionDuRecord(UniteObjetsDossier().Table(), objet, 2); }
    TFicheAffichageInfosEleveDossier* Ouvrir() { return VuePour({e.alice}); }
    // Point to click in a list row, ligne counting from 1 below the fixed rows: with one fixed
    // row, ligne 1 is grid row 1. x is measured from the left of the first column; in the dialog's
    // list 15 falls on the tick and 80 on the label. A row scrolled out of view gives an empty
    // rectangle and fails the test.
    static QPoint Rangee(TVyxCustomList* l, int ligne, int x) {
        vcl::TRect r;
        l->RectangleCellule(0, ligne + l->FixedRows() - 1, r);
        if (r.Empty()) ADD_FAILURE() << "row " << ligne << " is out of sight";
        return QPoint(r.Left + x, (r.Top + r.Bottom) / 2);
    }
    // A null point means the centre of the widget, so the exact corner (0, 0) can't be asked for.
    // Pending events are run before returning, so the effects of the click are there for the next
    // check.
    static void Cliquer(QWidget* w, QPoint p = {}, Qt::KeyboardModifiers m = {}) {
        QTest::mouseClick(w, Qt::LeftButton, m, p.isNull() ? w->rect().center() : p);
        QApplication::processEvents();
    }
    static std::string T(const char* cle) { return TraduireCle(cle); }
    static bool TitreSelonCriteres(const TFicheAffichageInfosEleveDossier* vue) {
        return vue->GBListe->title().contains(vcl::AnsiToQString(T("EcnAffInfosEleveDossierSelonCriteres")));
    }
};

// Each case sets all four marks itself before applying its criteria, so the cases don't depend on
// their order.
TEST_F(ExtractionDossiersEssai, SelonLeModeLesCriteresEtSansJournal) {
    struct Cas {
        const char* nom;
        std::vector<int> avant;
        int mode;
        uint8_t categorie;
        std::vector<uint32_t> motifs;
        std::vector<int> apres;
    };
    // With behaviour from 5 to 9 October, indexes 0 and 1 match; index 2 is a day late and index 3
    // is health. Extracting gives {1, 1, 0, 0}, replacing every mark, whereas removing from {1, 1,
    // 1, 0} gives {0, 0, 1, 0} and touches only the matches. With BAGARRE ticked only index 0
    // matches, since the other BAGARRE is dated 10 October.
    const std::vector<Cas> cas = {
        {"extract: the category within the dates, the end day at 10:00 included", {1, 1, 1, 1}, kExtractionExtraire, 0, {}, {1, 1, 0, 0}},
        {"extract with a reason ticked", {1, 1, 1, 1}, kExtractionExtraire, 0, {insolence}, {0, 1, 0, 0}},
        {"extract another category", {1, 1, 1, 1}, kExtractionExtraire, 1, {}, {0, 0, 0, 1}},
        {"remove: the others left as they were", {1, 1, 1, 0}, kExtractionEnlever, 0, {}, {0, 0, 1, 0}},
        {"remove with a reason ticked", {1, 1, 1, 1}, kExtractionEnlever, 0, {bagarre}, {0, 1, 1, 1}},
        {"add: the others left as they were", {0, 0, 0, 1}, kExtractionAjouter, 0, {}, {1, 1, 0, 1}},
        {"add with a reason ticked", {0, 0, 0, 0}, kExtractionAjouter, 0, {bagarre}, {1, 0, 0, 0}},
    };
    // The guards put both hooks back at the end of the test; the functions installed below refer
    // to local counters and must not outlive them.
    essai::GardeCrochet<OperationsReseauTables> reseau{ReseauTables};
    essai::GardeCrochet<std::function<void()>> marque{FichierBaseDonnees.MarquerBaseModifiee};
    int journalises = 0, marques = 0;
    ReseauTables.Signaler = [&](uint8_t, int32_t, uint32_t) { ++journalises; };
    FichierBaseDonnees.MarquerBaseModifiee = [&] { ++marques; };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // These writes are counted by the hooks as well, so the zeros expected after the loop also
        // cover DossierModifierExtrait.
        Marquer(c.avant);
        CriteresExtraction criteres;
        criteres.Debut = Q::Jour(5, 10);
        // Fin is the start of 9 October while the INSOLENCE file lies 10/24 of a day later, so the
        // end must cover its whole day. The file of 10 October falls exactly on Fin + 1 and must
        // stay out.
        criteres.Fin = Q::Jour(9, 10);
        criteres.Categorie = c.categorie;
        for (uint32_t m : c.motifs) criteres.MotifsChoisis.insert(Rang(m));
        AppliquerExtractionDossiers(criteres, c.mode);
        EXPECT_EQ(Extraits(), c.apres);
        EXPECT_EQ(CriteresExtractionDossiers.Categorie, c.categorie);
        EXPECT_EQ(CriteresExtractionDossiers.MotifsChoisis, criteres.MotifsChoisis);
    }
    // Marks every file again and forgets the criteria; a Debut of 0 stands for no criteria.
    ToutExtraireDossiers();
    EXPECT_EQ(Extraits(), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(CriteresExtractionDossiers.Debut, 0.0);
    EXPECT_EQ(journalises, 0);
    EXPECT_EQ(marques, 0);
    // the watch does see an ordinary change of a file
    ASSERT_TRUE(StockageAllerAuRecord(UniteDossiers().Table(), dossiers[0]));
    // Without this check, the two zeros above could simply mean that the hooks are never called.
    // Deplie is flipped so that the record really changes whatever its value was.
    Dossier d = DossierCourant();
    d.Deplie = d.Deplie ? 0 : 1;
    ASSERT_TRUE(DossierModifier(d));
    EXPECT_EQ(journalises, 1);
    EXPECT_EQ(marques, 1);
}

TEST_F(ExtractionDossiersEssai, DialogueALaSourisEtTitreDeLaVue) {
    TFicheAffichageInfosEleveDossier* vue = Ouvrir();
    ASSERT_TRUE(vue);
    EXPECT_FALSE(TitreSelonCriteres(vue));

    // cancelled: nothing changes, not even the remembered criteria
    {
        // The responder has to exist before the dialog is opened, because the checks after the
        // call expect it to be already closed. Its block ends before the next one is set up.
        test::Repondeur<TFicheExtractionDossier> repondeur([](TFicheExtractionDossier* d) { Cliquer(d->ButtonAnnuler); });
        OuvrirExtractionDossiers();
    }
    EXPECT_EQ(Extraits(), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(CriteresExtractionDossiers.Debut, 0.0);

    // Copied out while the dialog is open, because a later click ticks a reason again; checked
    // once the dialog has closed.
    std::set<uint32_t> apresChangement;
    {
        test::Repondeur<TFicheExtractionDossier> repondeur([&](TFicheExtractionDossier* d) {
            auto* l = d->ListeMotifs->Liste;
            // no criteria yet: the school year, behaviour
            EXPECT_EQ(d->CriteresEnCours.Categorie, 0);
            // Motifs lists record numbers in row order, so row 1 is BAGARRE and row 2 INSOLENCE;
            // FATIGUE belongs to the other category and is missing.
            ASSERT_EQ(d->Motifs, (std::vector<uint32_t>{bagarre, insolence}));
            Cliquer(l->Client(), Rangee(l, 1, 15));
            EXPECT_EQ(d->CriteresEnCours.MotifsChoisis, std::set<uint32_t>{Rang(bagarre)});
            // a click on the label does not tick
            Cliquer(l->Client(), Rangee(l, 2, 80));
            EXPECT_EQ(d->CriteresEnCours.MotifsChoisis.size(), 1u);
            // another category empties the ticks
            d->ComboCategorie->setFocus();
            QTest::keyClick(d->ComboCategorie, Qt::Key_Down);
            QApplication::processEvents();
            // If the key didn't change the box, the index is set and the handler called directly,
            // so the list of reasons is refilled either way.
            if (d->ComboCategorie->currentIndex() != 1) {
                d->ComboCategorie->setCurrentIndex(1);
                d->ComboCategorieChange();
            }
            apresChangement = d->CriteresEnCours.MotifsChoisis;
            EXPECT_EQ(d->Motifs, std::vector<uint32_t>{fatigue});
            QTest::keyClick(d->ComboCategorie, Qt::Key_Up);
            QApplication::processEvents();
            if (d->ComboCategorie->currentIndex() != 0) {
                d->ComboCategorie->setCurrentIndex(0);
                d->ComboCategorieChange();
            }
            // The return to behaviour didn't bring back the BAGARRE tick, so INSOLENCE is the only
            // reason chosen. Between 5 and 9 October that leaves index 1 alone, hence {0, 1, 0, 0}
            // below.
            Cliquer(l->Client(), Rangee(l, 2, 15));
            d->DTDebut->SetDate(Q::Jour(5, 10));
            d->DTFin->SetDate(Q::Jour(9, 10));
            test::SauverImage(d, "extraction-dossiers-administrateur");
            Cliquer(d->ButtonExtraire);
        });
        OuvrirExtractionDossiers();
    }
    EXPECT_TRUE(apresChangement.empty());
    EXPECT_EQ(Extraits(), (std::vector<int>{0, 1, 0, 0}));
    EXPECT_EQ(CriteresExtractionDossiers.MotifsChoisis, std::set<uint32_t>{Rang(insolence)});
    EXPECT_EQ(CriteresExtractionDossiers.Debut, Q::Jour(5, 10));
    // The view is fetched again, so the checks hold even if the extraction replaced it.
    vue = FicheDossiersEleve();
    ASSERT_TRUE(vue);
    EXPECT_EQ(vue->ListeDossierEleve->Liste->RowCount() - vue->ListeDossierEleve->Liste->FixedRows(), 1);
    EXPECT_TRUE(TitreSelonCriteres(vue));

    // the dialog opens on the remembered criteria
    {
        test::Repondeur<TFicheExtractionDossier> repondeur([&](TFicheExtractionDossier* d) {
            EXPECT_EQ(d->DTDebut->Date(), Q::Jour(5, 10));
            EXPECT_EQ(d->DTFin->Date(), Q::Jour(9, 10));
            EXPECT_EQ(d->CriteresEnCours.MotifsChoisis, std::set<uint32_t>{Rang(insolence)});
            Cliquer(d->ButtonAnnuler);
        });
        OuvrirExtractionDossiers();
    }

    // The second dialog was cancelled, so the criteria are still in force here; the command must
    // both restore the four marks and take the mention out of the title.
    ASSERT_TRUE(RegistreCoquille().Active("CmdToutExtraireDossiers"));
    RegistreCoquille().Executer("CmdToutExtraireDossiers");
    EXPECT_EQ(Extraits(), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_FALSE(TitreSelonCriteres(vue));
}

TEST_F(ExtractionDossiersEssai, CommandesSurLaSelectionDeLaVue) {
    EXPECT_FALSE(RegistreCoquille().Active("CmdExtraireSelectionDossiers")) << "without the view docked";
    // An absence attached to the first file gives the view an item row beside the file rows. Its
    // number is read from the current record, so nothing may create another absence before the
    // item is stored.
    ASSERT_TRUE(AbsenceCreer(e.alice, 0, Q::Place(5, 0, 10), Q::Place(5, 1, 10), 0));
    ElementDossier el;
    ElementDossierVider(el);
    el.Dossier = dossiers[0];
    el.Genre = kElementAbsence;
    el.Enregistrement = StockageNumeroRecordCourant(UniteAbsences().Table());
    ASSERT_TRUE(ElementDossierCreer(el));
    TFicheAffichageInfosEleveDossier* vue = Ouvrir();
    ASSERT_TRUE(vue);
    auto* l = vue->ListeDossierEleve->Liste;
    // rows by date: the first file, its item, then the three others
    ASSERT_EQ(l->RowCount() - l->FixedRows(), 5);

    // only an item row selected: no file stays
    Cliquer(l->Client(), Rangee(l, 2, 80));
    // Extracting a selection keeps only the files selected as files. An item row doesn't stand for
    // its parent, so even index 0 loses its mark and the list empties.
    RegistreCoquille().Executer("CmdExtraireSelectionDossiers");
    EXPECT_EQ(Extraits(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(l->RowCount() - l->FixedRows(), 0);

    RegistreCoquille().Executer("CmdToutExtraireDossiers");
    ASSERT_EQ(l->RowCount() - l->FixedRows(), 5);
    // the health file (Tuesday 6 October, the third file row) and the first file
    Cliquer(l->Client(), Rangee(l, 1, 80));
    // Rows now run: 5 October, its item, 6 October, 9 October, 10 October. Row 3 is therefore the
    // health file, index 3, and the Ctrl click adds it to row 1, index 0. Removing both leaves {0,
    // 1, 1, 0}.
    Cliquer(l->Client(), Rangee(l, 3, 80), Qt::ControlModifier);
    RegistreCoquille().Executer("CmdEnleverSelectionDossiers");
    EXPECT_EQ(Extraits(), (std::vector<int>{0, 1, 1, 0}));
    EXPECT_EQ(l->NombreLignesSelectionnees(), 0);
    ASSERT_EQ(l->RowCount() - l->FixedRows(), 2);

    // Only 9 and 10 October are left, so row 2 is now the file of 10 October, index 2.
    Cliquer(l->Client(), Rangee(l, 2, 80));
    RegistreCoquille().Executer("CmdExtraireSelectionDossiers");
    EXPECT_EQ(Extraits(), (std::vector<int>{0, 0, 1, 0}));
}

} // namespace
