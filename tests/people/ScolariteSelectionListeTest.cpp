// La scolarité de plusieurs élèves choisis dans la vraie liste des élèves : un niveau B2i posé sur
// trois élèves dont deux l'avaient déjà ne laisse sélectionné que le troisième, dans la sélection
// comme dans les lignes de la liste, et la reconstruction de la liste qui suit le garde.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <string>
#include <vector>

#include "UtilisateursEssai.h"
#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "people/pupils/EcnAffInfosEleveIdent.h"
#include "people/pupils/EcnEleve.h"
#include "recordstore/Interlocuteurs.h"
#include "recordstore/Stockage.h"
#include "tables/EssaiTables.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlMutateursEleve.h"

namespace tvl {
namespace {

// The grid inside the sortable list, fetched again on each call. Neither pointer is tested, so the
// list form must already exist, which SetUp ensures by activating the view.
TVyxStringList* GrilleScolarite() { return FicheListeEleves()->ListeEleves->Liste; }

// Builds a window with the pupils' list on the left and the identity form on the right, both fed
// by the same global selection. The tests can then change the selection in one and read its effect
// in the other.
class ScolariteListe : public ::testing::Test {
public:
    // les crochets remis à ce que les modules ont posé, quoi que l'essai y ait mis
    essai::GardeCrochet<TProcAfficherMessage> gardeMessages{ProcAfficherMessage};
    QWidget fenetre;
    QWidget *hote = nullptr, *hoteFiche = nullptr;
    std::vector<uint32_t> eleves;
    // Lent to a global pointer during the test. TearDown puts the former pointer back before this
    // member is destroyed.
    TDispositionFenetrePrincipale disposition;
    TDispositionFenetrePrincipale* ancienneDisposition = nullptr;
    // la secrétaire, avec les droits du programme
    ::essai::DroitsDuProgramme droits;
    ::essai::ConnexionEssai connexion;

    void SetUp() override {
        // Each message is answered with OK at once, so no dialog waits for a user. The texts are
        // not kept.
        ProcAfficherMessage = [](bool, const std::string&, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            return int(vcl::mrOk);
        };
        ancienneDisposition = DispositionFenetrePrincipale;
        DispositionFenetrePrincipale = &disposition;
        essai::InstallerInterlocuteurLocal();
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
        OngletCourant = 1;
        // The three pupils share the first name Marie, so the last name decides the order: rows 1,
        // 2 and 3 show eleves[0], eleves[1] and eleves[2].
        ColonnesTriEleves = {"ColEleveNom", "ColElevePrenom"};
        ASSERT_TRUE(CreerClasse("6A"));
        const uint32_t classe = StockageNumeroRecordCourant(UniteClasses().Table());
        for (const char* nom : {"BERNARD", "DURAND", "MARTIN"}) {
            ASSERT_TRUE(CreerEleve(nom, "Marie", classe, 39000));
            // Creation leaves the new pupil as the current record, so its number is read before
            // anything else moves the position.
            eleves.push_back(StockageNumeroRecordCourant(UniteEleves().Table()));
        }
        auto* l = new QHBoxLayout(&fenetre);
        l->setContentsMargins(0, 0, 0, 0);
        hote = new QWidget(&fenetre);
        hoteFiche = new QWidget(&fenetre);
        l->addWidget(hote, 1);
        l->addWidget(hoteFiche, 2);
        fenetre.resize(1300, 600);
        RegistreCoquille().InitialiserVues();
        VueRessourceCourante = kVueRessourceEleves;
        SelectionRessources.Genre = kVueRessourceEleves;
        fenetre.show();
        QApplication::processEvents();
        const TVueCoquille& v = RegistreCoquille().VueRessource(kVueRessourceEleves);
        // The window is already shown and its events processed, so the list is laid out at its
        // real size. Cliquer depends on those cell rectangles.
        v.Activer(hote, 0);
        v.Actualiser(0);
        v.Redimensionner();
        QApplication::processEvents();
        DisposerInfosEleveIdent(hoteFiche);
        hoteFiche->resize(hoteFiche->size());
        QApplication::processEvents();
    }
    void TearDown() override {
        RetirerInfosEleveIdent();
        const TVueCoquille& v = RegistreCoquille().VueRessource(kVueRessourceEleves);
        VueRessourceCourante = 0;
        // The callback may be empty, hence the test before the call.
        if (v.Desactiver) v.Desactiver();
        RegistreCoquille().FermerVues();
        // The forms go before the base whose records they display.
        LibererFichesOuvertes();
        FermerBase();
        OngletCourant = 0;
        DispositionFenetrePrincipale = ancienneDisposition;
        SelectionRessources.Reinitialiser();
        TGestionnaireTypesInterlocuteur::Finaliser();
    }
    // Clicks the centre of the first column. ligne counts data rows from 1: with one fixed row,
    // ligne 3 gives grid row 1 + 3 - 1 = 3.
    void Cliquer(int ligne, Qt::KeyboardModifiers m) {
        vcl::TRect r;
        GrilleScolarite()->RectangleCellule(0, GrilleScolarite()->FixedRows() + ligne - 1, r);
        QTest::mouseClick(GrilleScolarite()->Client(), Qt::LeftButton, m, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        QApplication::processEvents();
    }
};

TEST_F(ScolariteListe, LaSelectionNeGardeQueLesElevesChanges) {
    // The setter works on the current record, so each pupil is made current first. The third one
    // keeps its initial level.
    for (uint32_t e : {eleves[0], eleves[1]}) {
        StockageAllerAuRecord(UniteEleves().Table(), e);
        ASSERT_TRUE(ModifierChampEleve(ChampEleve::TitulaireB2I, 3u));
    }
    // The plain click starts the selection, and the Ctrl clicks add to it.
    Cliquer(1, Qt::NoModifier);
    Cliquer(2, Qt::ControlModifier);
    Cliquer(3, Qt::ControlModifier);
    ASSERT_EQ(SelectionRessources[kVueRessourceEleves].Nombre(), 3u);
    // la fenêtre principale rafraîchit la fiche ancrée quand la sélection change
    RafraichirInfosEleveIdent();
    TFicheAffichageInfosEleveIdent* f = FicheAffichageInfosEleveIdent();
    ASSERT_NE(f, nullptr);
    // No entry is shown because two pupils have level 3 and the third does not.
    ASSERT_EQ(f->CBB2I->currentIndex(), -1) << "the pupils differ";
    // Scrolls down to bring the combo box into view before it takes the keyboard.
    f->Defilement->verticalScrollBar()->setValue(f->Defilement->verticalScrollBar()->maximum());
    QApplication::processEvents();
    f->CBB2I->setFocus();
    // End picks the last entry, expected to be level 3. Two pupils already have it, so only
    // eleves[2] changes.
    QTest::keyClick(f->CBB2I, Qt::Key_End);
    QApplication::processEvents();
    // EleveCourant reads the current record, which the edit may have moved.
    StockageAllerAuRecord(UniteEleves().Table(), eleves[2]);
    EXPECT_EQ(EleveCourant().NiveauB2I, 3);
    EXPECT_EQ(SelectionRessources[kVueRessourceEleves].OrdreSelection(), std::vector<uint32_t>{eleves[2]})
        << "only the pupil that changed stays selected";
    EXPECT_EQ(FicheListeEleves()->ListeEleves->NombreLignesSelectionnees(), 1) << "in the list's rows too";
    // Refilling the list must neither bring back the two dropped pupils nor lose the third.
    RemplirListeEleves();
    EXPECT_EQ(SelectionRessources[kVueRessourceEleves].OrdreSelection(), std::vector<uint32_t>{eleves[2]})
        << "kept by the next rebuild";
    test::SauverImage(&fenetre, "scolarite-selection-restreinte-secretaire");
}

} // namespace
} // namespace tvl
