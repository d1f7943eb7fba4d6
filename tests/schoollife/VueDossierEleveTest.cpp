// The pupil-file view docked in a host, users logged in: the creation row and the title by the user's
// rights and the pupils selected, the six counters' captions and colours, a file expanded and collapsed
// by a real click on its box (its flag written and read back from the saved base), a click on a file
// without items changing nothing, the selected file's frame down to its items, a pupil of a previous
// year shown without counters or list. A picture of the view under build/test-artifacts.
#include <gtest/gtest.h>

#include <array>
#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "basefile/ChargementBase.h"
#include "basefile/EcritureBase.h"
#include "basefile/EnteteBase.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDialogue.h"
#include "dialogs/PanelEleves.h"
#include "marks/ConnexionNotes.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Graphics.h"
#include "recordstore/Stockage.h"
#include "schoollife/discipline/LignesDossier.h"
#include "schoollife/discipline/VueDossierEleve.h"
#include "tables/EssaiCours.h"
#include "schoollife/VueDossierEleveEssai.h"
#include "tables/personnes/TvlEleves.h"
#include "admin/DroitsFonctionnels.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlDossier.h"
#include "tables/viescolaire/TvlElementDossier.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlRetard.h"

using namespace tvl;

namespace {

using Q = essai::Quinzaine;

// Drives the docked pupil-file view through real mouse clicks and checks what it shows against the
// records behind it. The set-up gives ALICE two files, two absences and a lateness; each test then
// logs a user in before opening the view, since the rows and the title are checked for that user's
// rights. Opening goes through the base fixture's VuePour, which sets the selected pupils, docks
// the view again and lets Qt process its events. Rows are designated by a position counted from 1
// below the fixed rows, and Point turns that position into a place to click or to sample. The
// expanded flag and the selected file are read from the table and from the global, not just from
// the screen.
class VueDossierEleveEcran : public essai::EssaiVueDossierEleve {
protected:
    // Receives the base written by EnregistrerEtRelire; Qt deletes the directory when the fixture
    // is destroyed.
    QTemporaryDir dossier;
    std::vector<std::string> messages;
    uint32_t bagarre = 0, avecAbsences = 0, sansElement = 0, absence = 0;

    // The base set-up comes first because it supplies e.alice and the tables that the records
    // below go into.
    void SetUp() override {
        EssaiEmploiDuTemps::SetUp();
        DisposerCommeLaFenetre();
        // Messages are kept as text and answered No, so no dialog waits for a user. The lambda
        // captures this, so it must not outlive the fixture: the messages_ guard of the base class
        // covers that global.
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(t);
            return int(vcl::mrNo);
        };
        ObjetDossier o;
        ObjetDossierVider(o);
        o.Libelle.Affecter("BAGARRE");
        ASSERT_TRUE(ObjetDossierCreer(o));
        bagarre = StockageNumeroRecordCourant(UniteObjetsDossier().Table());
        // ALICE: a collapsed behaviour file holding two absences, a health file without items; one
        // lateness outside any file
        avecAbsences = Dossier_(0, Q::Jour(2, 10));
        sansElement = Dossier_(1, Q::Jour(9, 10));
        // Two absences, on days 5 and 12, each tied to the behaviour file by its own item.
        // Expanding that file therefore adds two rows.
        for (int jour : {5, 12}) {
            ASSERT_TRUE(AbsenceCreer(e.alice, 0, Q::Place(jour, 0, 10), Q::Place(jour, 1, 10), 0));
            absence = StockageNumeroRecordCourant(UniteAbsences().Table());
            ElementDossier el;
            ElementDossierVider(el);
            el.Dossier = avecAbsences;
            el.Genre = kElementAbsence;
            el.Enregistrement = absence;
            // True for the absence of day 5 and false for that of day 12, so the file holds one
            // item of each kind.
            el.Web = jour == 5;
            ASSERT_TRUE(ElementDossierCreer(el));
        }
        // No item refers to this lateness: it counts in the lateness counter but adds no row under
        // a file.
        ASSERT_TRUE(RetardCreer(e.alice, Q::Place(7, 1, 10), 0, 0, "", 5));
        AucunEleveChoisi();
    }

    // Creates a collapsed file for ALICE and returns its record number. The number is that of the
    // table's current record, so it has to be read straight after the creation, before anything
    // else moves in the table.
    uint32_t Dossier_(uint8_t categorie, double date) const {
        Dossier d;
        DossierVider(d);
        d.Eleve = e.alice;
        d.Objet = bagarre;
        d.Categorie = categorie;
        d.Date = date;
        d.Deplie = 0;
        EXPECT_TRUE(DossierCreer(d));
        return StockageNumeroRecordCourant(UniteDossiers().Table());
    }
    TFicheAffichageInfosEleveDossier* Ouvrir(const std::vector<uint32_t>& eleves) { return VuePour(eleves); }
    // The point of a row's first cell at that client x.
    static QPoint Point(TFicheAffichageInfosEleveDossier* f, uint32_t position, int x) {
        auto* l = f->ListeDossierEleve->Liste;
        vcl::TRect r;
        // Position 1 is the first file whatever the user's rights. With the creation row there are
        // 2 fixed rows and it gives row 2; without it there is 1 and it gives row 1.
        l->RectangleCellule(0, int(position) + l->FixedRows() - 1, r);
        // The failure is recorded but does not stop the test; the point returned after it is then
        // of no use.
        if (r.Empty()) ADD_FAILURE() << "row " << position << " is out of sight";
        return QPoint(r.Left + x, (r.Top + r.Bottom) / 2);
    }
    // Counts files and expanded items, leaving out the fixed rows: ALICE's two files give 2 while
    // collapsed and 4 once the behaviour file is expanded.
    static uint32_t Lignes(TFicheAffichageInfosEleveDossier* f) {
        auto* l = f->ListeDossierEleve->Liste;
        return uint32_t(l->RowCount() - l->FixedRows());
    }
    // Saves the base, empties the tables and reads the file back, so that what a test then finds
    // can come from the file alone. The header is initialised again before the reading; if that
    // fails, the last message caught is shown.
    void EnregistrerEtRelire() {
        const std::string chemin = dossier.path().toStdString() + "/Ecole.TVL";
        ASSERT_TRUE(EnregistrerFichierBase(chemin, false));
        LibererTables();
        InitialiserEnteteBase();
        ASSERT_TRUE(LireFichierBase(chemin)) << (messages.empty() ? "" : messages.back());
    }
    static std::string T(const char* cle) { return TraduireCle(cle); }
};

// The creation row only for who may change the files, and only with a pupil selected.
TEST_F(VueDossierEleveEcran, LigneDeCreationEtTitreSelonLesDroitsEtLesEleves) {
    // fixes is 2 when the creation row is expected and 1 otherwise; titre is the beginning of the
    // title; lignes leaves out the fixed rows.
    struct Cas {
        const char* nom;
        essai::UtilisateurNotes utilisateur;
        std::vector<uint32_t> eleves;
        int fixes;
        std::string titre;
        uint32_t lignes;
    };
    const std::string dossierDe = "   " + T("EcnAffInfosEleveDossierDossierDe") + " ";
    // BRUNO has no file, so selecting him with ALICE changes the title but leaves 2 rows. Users
    // who may not change the files lose the creation row and still see both files.
    const std::vector<Cas> cas = {
        {"administrator, one pupil", essai::Compte(essai::kSuperviseur), {e.alice}, 2, dossierDe, 2},
        {"administrator, no pupil", essai::Compte(essai::kSuperviseur), {}, 1, "   " + T("EcnAffInfosEleveDossierSelectionnesUnEleve"), 0},
        {"administrator, two pupils", essai::Compte(essai::kSuperviseur), {e.alice, e.bruno}, 2,
         "   " + T("EcnAffInfosEleveDossierDossierDes") + " 2 " + T("EcnAffInfosEleveDossiersSelectionnes"), 2},
        {"without the right to change them", essai::CompteSans(essai::kRestreint, {Droit::SBModifSuiviAdministratif}), {e.alice}, 1,
         dossierDe, 2},
        {"consultation", essai::Compte(essai::kConsultation), {e.alice}, 1, dossierDe, 2},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ASSERT_TRUE(connexion.Connecter(c.utilisateur));
        TFicheAffichageInfosEleveDossier* f = Ouvrir(c.eleves);
        ASSERT_TRUE(f);
        auto* l = f->ListeDossierEleve->Liste;
        EXPECT_EQ(l->FixedRows(), c.fixes);
        EXPECT_EQ(bool(l->VyxOptions() & AvecCreation), c.fixes == 2);
        EXPECT_EQ(Lignes(f), c.lignes);
        // rfind from position 0 finds the text at the very start or not at all, so this compares a
        // prefix and leaves the rest of the title, after "Dossier de" for instance, unchecked.
        EXPECT_EQ(f->PanelTitreEleveDossier->Caption().rfind(c.titre, 0), 0u) << f->PanelTitreEleveDossier->Caption();
        EXPECT_EQ(f->PanelTitreEleveDossier->Font().Color(), c.eleves.empty() ? vcl::clRed : vcl::clBlack);
    }
}

// The counts cover the pupil's records whether or not a file holds them: the lateness counts 1
// although it is in no file.
TEST_F(VueDossierEleveEcran, CompteursEtLeursCouleurs) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    TFicheAffichageInfosEleveDossier* f = Ouvrir({e.alice});
    ASSERT_TRUE(f);
    // In the order of the counters' indexes, which is not their order on screen: index 5 stands
    // between 1 and 2 there.
    const std::vector<std::string> attendus = {"2 " + T("EncAffInfosEleveDossierAbsences"), "1 " + T("EncAffInfosEleveDossierRetard"),
                                               "0 " + T("EncAffInfosEleveDossierDispense"), "0 " + T("EncAffInfosEleveDossierPuntion"),
                                               "0 " + T("EncAffInfosEleveDossierSanction"), "0 " + T("EncAffInfosEleveDossierCourrier")};
    for (int k = 0; k < kNombreCompteursDossier; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(f->PanelsRecap[size_t(k)]->Caption(), attendus[size_t(k)]);
        // A counter above zero takes its own colour and one at zero the plain button face; with
        // this data that is indexes 0 and 1 against 2 to 5.
        EXPECT_EQ(f->PanelsRecap[size_t(k)]->Color(), k < 2 ? vcl::TColor(CouleursDossier[size_t(k)]) : vcl::clBtnFace);
    }
    // laid out from the left: absences, lateness, communications, exemptions, punishments, sanctions
    EXPECT_LT(f->PanelsRecap[1]->Left(), f->PanelsRecap[5]->Left());
    EXPECT_LT(f->PanelsRecap[5]->Left(), f->PanelsRecap[2]->Left());
    EXPECT_LT(f->PanelsRecap[2]->Left(), f->PanelsRecap[4]->Left());
}

// Across the row, x = 28 falls on the expansion box and x = 80 on the title. The clicks that must
// expand nothing come first, while the list still has its 2 rows.
TEST_F(VueDossierEleveEcran, UnClicSurLaBoiteDeploieEtReplieLeDossier) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    TFicheAffichageInfosEleveDossier* f = Ouvrir({e.alice});
    ASSERT_TRUE(f);
    auto* client = f->ListeDossierEleve->Liste->Client();
    ASSERT_EQ(Lignes(f), 2u);

    // the health file has no items: its box zone does nothing
    QTest::mouseClick(client, Qt::LeftButton, {}, Point(f, 2, 28));
    QApplication::processEvents();
    EXPECT_EQ(Lignes(f), 2u);
    EXPECT_EQ(LireEnregistrement<Dossier>(sansElement)->Deplie, 0);

    // the title, away from the box, expands nothing
    QTest::mouseClick(client, Qt::LeftButton, {}, Point(f, 1, 80));
    QApplication::processEvents();
    EXPECT_EQ(Lignes(f), 2u);
    // The same click does select the file, which shows that it reached the row.
    EXPECT_EQ(DossierSelectionne, avecAbsences);

    QTest::mouseClick(client, Qt::LeftButton, {}, Point(f, 1, 28));
    QApplication::processEvents();
    ASSERT_EQ(Lignes(f), 4u);
    EXPECT_EQ(LireEnregistrement<Dossier>(avecAbsences)->Deplie, 1);
    f->ListeDossierEleve->Invalidate();
    QApplication::processEvents();
    test::SauverImage(hote.get(), "dossiers-eleve-administrateur");

    // the expanded flag is the file's, kept in the base
    MasquerDossiersEleve();
    EnregistrerEtRelire();
    f = Ouvrir({e.alice});
    ASSERT_TRUE(f);
    // No click since the reading: the 4 rows come from the saved flag. The record number kept from
    // the set-up must still designate the same file after it.
    ASSERT_EQ(Lignes(f), 4u);
    client = f->ListeDossierEleve->Liste->Client();
    QTest::mouseClick(client, Qt::LeftButton, {}, Point(f, 1, 28));
    QApplication::processEvents();
    EXPECT_EQ(Lignes(f), 2u);
    EXPECT_EQ(LireEnregistrement<Dossier>(avecAbsences)->Deplie, 0);
}

// The selected file's block is framed in the highlight colour down to its items; another file keeps
// its category's colour.
TEST_F(VueDossierEleveEcran, LeCadreDuDossierChoisiJusquASesElements) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    // The file must be the table's current record, both for DossierCourant to read it and for
    // DossierModifier to write it back.
    ASSERT_TRUE(StockageAllerAuRecord(UniteDossiers().Table(), avecAbsences));
    Dossier d = DossierCourant();
    d.Deplie = 1;
    ASSERT_TRUE(DossierModifier(d));
    TFicheAffichageInfosEleveDossier* f = Ouvrir({e.alice});
    ASSERT_TRUE(f);
    auto* client = f->ListeDossierEleve->Liste->Client();
    ASSERT_EQ(Lignes(f), 4u);
    // A click on the title selects the file without collapsing it, so the two absences stay at
    // positions 2 and 3 and the health file at 4.
    QTest::mouseClick(client, Qt::LeftButton, {}, Point(f, 1, 80));
    QApplication::processEvents();
    ASSERT_EQ(DossierSelectionne, avecAbsences);
    f->ListeDossierEleve->Invalidate();
    QApplication::processEvents();
    const QImage image = client->grab().toImage();
    // Samples the row's left edge, 2 pixels in and at mid-height. The mask drops the alpha byte,
    // so that colours compare on red, green and blue alone.
    const auto bord = [&](uint32_t position) {
        const QPoint p = Point(f, position, 2);
        return image.pixelColor(p.x(), p.y()).rgb() & 0xFFFFFF;
    };
    const QRgb surbrillance = vcl::ToQColor(vcl::clHighlight).rgb() & 0xFFFFFF;
    EXPECT_EQ(bord(1), surbrillance);
    EXPECT_EQ(bord(2), surbrillance) << "the first absence";
    EXPECT_EQ(bord(3), surbrillance) << "the second absence";
    EXPECT_EQ(bord(4), vcl::ToQColor(vcl::TColor(CouleurCategorieDossier(1))).rgb() & 0xFFFFFF) << "the health file";
}

// The same pupil is shown with the history flag set, then cleared, so the flag alone accounts for
// the difference.
TEST_F(VueDossierEleveEcran, EleveDUneAnneePrecedenteSansCompteursNiListe) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), e.alice));
    ASSERT_TRUE(ModifierHistoriqueEleve(true));
    TFicheAffichageInfosEleveDossier* f = Ouvrir({e.alice});
    ASSERT_TRUE(f);
    EXPECT_EQ(f->PanelTitreEleveDossier->Caption(), T("EcnAffInfosEleveIdentAucuneInfoDisponible"));
    EXPECT_EQ(f->PanelTitreEleveDossier->Font().Color(), vcl::clBlue);
    // isVisible is also false when a parent is hidden. The last check of the test, true in the
    // same host, shows that these panels were hidden themselves.
    EXPECT_FALSE(f->PanelRecapitulatif->isVisible());
    EXPECT_FALSE(f->ListeDossierEleve->isVisible());
    // Positioned again rather than counting on the current record staying put while the view was
    // opened.
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), e.alice));
    ASSERT_TRUE(ModifierHistoriqueEleve(false));
    f = Ouvrir({e.alice});
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->ListeDossierEleve->isVisible());
}

} // namespace
