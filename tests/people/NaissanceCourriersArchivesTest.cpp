// La date de naissance changée dans la liste des élèves : les courriers archivés de l'élève sont
// remis à jour avec l'image d'avant et celle d'après ; une date refusée ne touche à rien.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QTest>
#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "UtilisateursEssai.h"
#include "GardeCrochet.h"
#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/CommunicationPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/VueRessourceEssai.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "foundation/DateHeure.h"
#include "people/pupils/EcnEleve.h"
#include "recordstore/Stockage.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"

#include "GrilleElevesEssai.h"

namespace tvl {
namespace {

// Plays a birth date entry in the pupil list as a user would, by double-clicking the cell of a
// real grid, and checks what is stored and what is passed on for the archived letters. The fixture
// builds an empty base with one pupil and shows the pupil view in a host window. The date entry is
// replaced by a queue of proposed dates, and the letter update by a recorder of the pupil before
// and after. These helpers locate the grid, the column and the point to click.
TVyxStringList* GrilleNaissance() { return test::GrilleEleves(); }
int ColonneNaissance(const std::string& nom) { return test::ColonneEleves(nom); }
QPoint CentreNaissance(int col, int row) { return test::CentreCelluleEleves(col, row); }

// Holds the window, the base and the global hooks for one test. Globals changed in SetUp are put
// back in TearDown, since they outlive the fixture.
class NaissanceCourriers : public ::testing::Test {
public:
    QWidget fenetre;
    QWidget* hote = nullptr;
    uint32_t eleve = 0;
    TDispositionFenetrePrincipale disposition;
    TDispositionFenetrePrincipale* ancienneDisposition = nullptr;
    TProcAfficherMessage ancien;
    essai::ConnexionEssai connexion;
    std::vector<std::string> messages;
    // The test gives these two hooks lambdas that refer to its local variables, so nothing may
    // call them once the test body has returned.
    essai::GardeCrochet<CommunicationPourEcrans> gardeCommunication{CommunicationEcrans};
    essai::GardeCrochet<decltype(ProcSaisirDateDansRectangle)> gardeDate{ProcSaisirDateDansRectangle};

    void SetUp() override {
        ancien = ProcAfficherMessage;
        // Answers OK at once, so no message box can hold up the test waiting for a click.
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(t);
            return int(vcl::mrOk);
        };
        ancienneDisposition = DispositionFenetrePrincipale;
        // The global points into this fixture until TearDown restores it; left in place, it would
        // refer to a destroyed object.
        DispositionFenetrePrincipale = &disposition;
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        ASSERT_TRUE(connexion.Connecter(essai::kSecretaire));
        OngletCourant = 1;
        ASSERT_TRUE(CreerClasse("6A"));
        const uint32_t classe = StockageNumeroRecordCourant(UniteClasses().Table());
        // 39000 is the stored birth date from which the cases start. The pupil is created before
        // the view is shown, so the grid has a row to click.
        ASSERT_TRUE(CreerEleve("DURAND", "Marie", classe, 39000));
        eleve = StockageNumeroRecordCourant(UniteEleves().Table());
        hote = test::PoserHoteDeVues(fenetre, 1400, 260);
        ASSERT_NE(FicheListeEleves(), nullptr);
        test::MontrerVueRessource(fenetre, hote, kVueRessourceEleves);
    }
    void TearDown() override {
        if (VueRessourceCourante != 0) {
            // The view is looked up before the current number is set to 0, because that number is
            // the key. Its deactivation callback may be empty, hence the test before the call.
            const TVueCoquille& v = RegistreCoquille().VueRessource(VueRessourceCourante);
            VueRessourceCourante = 0;
            if (v.Desactiver) v.Desactiver();
        }
        // Views are closed before the base whose records they display.
        RegistreCoquille().FermerVues();
        FermerBase();
        OngletCourant = 0;
        ProcAfficherMessage = ancien;
        DispositionFenetrePrincipale = ancienneDisposition;
        SelectionRessources.Reinitialiser();
    }
};

TEST_F(NaissanceCourriers, CourriersArchivesSuiventLaNouvelleDate) {
    // Values copied out of the two pupil images during the call, so they can be compared after the
    // click has been handled.
    struct Appel {
        uint32_t identAvant, identApres;
        double avant, apres;
        std::string nomApres;
    };
    std::vector<Appel> appels;
    CommunicationEcrans.ActualiserCourriersArchivesEleve = [&](const Eleve& avant, const Eleve& apres) {
        appels.push_back({avant.Ident, apres.Ident, avant.DateNaissance, apres.DateNaissance, apres.Nom.Texte()});
    };
    // chaque saisie prend la date suivante ; ensuite, abandon
    std::deque<double> proposees;
    ProcSaisirDateDansRectangle = [&](QWidget*, const vcl::TRect&, bool, double, double, bool, TTestToucheValidation,
                                      TypeToucheDeValidation& t, double& date) {
        // An empty queue means the entry is abandoned. Each case queues one date, so if the grid
        // asks again during the same click it gets a cancel, not a repeat of the date.
        if (proposees.empty()) return false;
        date = proposees.front();
        proposees.pop_front();
        // Reports the entry as validated with Return, in addition to the true result.
        t = tvRetour;
        return true;
    };
    const int col = ColonneNaissance("ColEleveNaissance");
    ASSERT_GE(col, 0);
    // First row below the fixed ones, which is the row of the single pupil.
    const int ligne = GrilleNaissance()->FixedRows();
    // Whole day after today, whatever the time: at 45000.6 this gives 45001, and the first case
    // then proposes 45011, a date still to come.
    const double demain = std::floor(Maintenant()) + 1;
    struct Cas {
        double date;
        double stockee;
        size_t appels;
    } cas[] = {{demain + 10, 39000, 0}, {39000, 39000, 0}, {39100, 39100, 1}};
    for (const Cas& c : cas) {
        proposees = {c.date};
        appels.clear();
        QTest::mouseDClick(GrilleNaissance()->Client(), Qt::LeftButton, {}, CentreNaissance(col, ligne));
        QApplication::processEvents();
        // Puts the cursor back on the pupil, so that the comparison reads this record wherever the
        // grid left it.
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleve));
        EXPECT_EQ(EleveCourant().DateNaissance, c.stockee) << c.date;
        ASSERT_EQ(appels.size(), c.appels) << c.date;
    }
    ASSERT_EQ(appels.size(), 1u);
    // Both images must carry the identifier of the same pupil; just the date differs, 39000 before
    // and 39100 after.
    const uint32_t ident = EleveCourant().Ident;
    EXPECT_EQ(appels[0].identAvant, ident);
    EXPECT_EQ(appels[0].identApres, ident);
    EXPECT_EQ(appels[0].avant, 39000);
    EXPECT_EQ(appels[0].apres, 39100);
    EXPECT_EQ(appels[0].nomApres, "DURAND");
}

} // namespace
} // namespace tvl
