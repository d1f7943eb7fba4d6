// The list editor with several columns on a small base, the supervisor logged in, driven with the
// mouse and the keys: the follow-up action kinds (created last of their direction, the built-in ones
// refusing edits and deletion, a free one deleted after Yes, moved up by exchange); the options of
// two specialities (the partial mark, a double click linking to both then unlinking from both, an option of
// its first label alone, three deleted of which one a wish names); a receiving establishment typed
// column by column, its zone chosen (Cancel first), Delete doing nothing there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "SaisiesEnPlaceEssai.h"
#include "UtilisateursEssai.h"
#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/Ecran.h"
#include "controls/OrientationPourEcrans.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "guidance/settings/EcnLstEdition.h"
#include "guidance/settings/EcnSecondeSelection.h"
#include "marks/ConnexionNotes.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "tables/notes/TvlOrientationEleve.h"
#include "tables/orientation/ListesParametresOrientation.h"
#include "tables/orientation/TvlFormationsOrientation.h"
#include "tables/orientation/TvlOption.h"
#include "tables/orientation/TvlOrientation.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlClasses.h"
#include "tables/viescolaire/TvlActionDeSuivi.h"

using namespace tvl;

namespace {

// Each test starts on a newly created empty base with the supervisor connected. Message boxes go
// through the replaced hook, which stores their text in messages and takes its answer from
// reponses, so a test checks what was asked as well as what the base holds afterwards. The helpers
// turn a column name and a row into a mouse position and read records back from the base.
class ListeEditionOrientationEssai : public ::testing::Test {
protected:
    essai::DroitsDuProgramme droits;
    essai::ConnexionNotes connexion;
    essai::GardeCrochet<TProcAfficherMessage> message{ProcAfficherMessage};
    std::vector<std::string> messages;
    // Answers for the boxes without an OK button, taken from the front, one a question. Once the
    // queue is empty the answer is No, so an unplanned question confirms nothing.
    std::deque<int> reponses;

    void SetUp() override {
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
        // The default kinds are created only if this lookup gives 0; the test of the action kinds
        // needs at least one sending to exist.
        if (ActionDeSuiviSMS() == 0)
            ActionsDeSuiviCreerParDefaut();
        // Replaced after the login, so messages holds only what comes later. The lambda keeps a
        // pointer to the fixture and must not be called once the fixture is gone.
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t boutons,
                                     QWidget*, bool) {
            messages.push_back(t);
            // A box with an OK button is answered at once and uses up no queued answer; its text
            // is already recorded, so both sorts of box appear in messages in the order shown.
            if (boutons & mbOK)
                return int(vcl::mrOk);
            if (reponses.empty())
                return int(vcl::mrNo);
            const int r = reponses.front();
            reponses.pop_front();
            return r;
        };
    }
    void TearDown() override {
        // Both editors are finalised before the base is closed. GoogleTest calls TearDown even
        // when an assertion in SetUp failed, hence the test that a base is loaded.
        FinaliserListeEdition();
        FinaliserSecondeSelection();
        if (BaseChargee())
            FermerBase();
    }
    // Centre of a cell, for the mouse. The column is searched by its displayed name, numbered from
    // 1 there but from 0 for the rectangle. Data rows count from 1: with one fixed row, ligne 1
    // gives grid row 1 and ligne 0 gives grid row 0. An unknown column fails the expectation but
    // does not stop the test.
    static QPoint Cellule(TFicheListeEdition* f, const std::string& colonne, int ligne) {
        TVyxSortedStringList* l = f->ListeEdition;
        int col = -1;
        for (int i = 0; i < l->LireNombreColonnes(); ++i)
            if (l->LireNomColonneAffichee(i + 1) == colonne)
                col = i;
        EXPECT_GE(col, 0) << colonne;
        vcl::TRect r;
        // row 0: the creation row
        l->RectangleCellule(col, l->Liste->FixedRows() + ligne - 1, r);
        return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    static void Cliquer(TFicheListeEdition* f, const std::string& colonne, int ligne,
                        Qt::KeyboardModifiers m = {}) {
        // Pending events are processed before returning, so that the caller reads the state after
        // the click's posted work.
        QTest::mouseClick(f->ListeEdition->Liste->Client(), Qt::LeftButton, m, Cellule(f, colonne, ligne));
        QApplication::processEvents();
    }
    static void DoubleCliquer(TFicheListeEdition* f, const std::string& colonne, int ligne) {
        QTest::mouseDClick(f->ListeEdition->Liste->Client(), Qt::LeftButton, {}, Cellule(f, colonne, ligne));
        QApplication::processEvents();
    }
    // Runs the gesture with the texts meant for the in-place fields it opens. The tests read the
    // result as the number of fields met: two texts for a new action kind give 2, a refused edit
    // gives 0.
    static int Repondre(std::deque<std::string> textes, const std::function<void()>& geste) {
        return ::essai::RepondreSaisies(std::move(textes), geste);
    }
    // Row of a record in the list, from 1. An absent record gives 0, which Cellule takes as the
    // creation row, so callers must know that the record is listed.
    static int LigneDe(TFicheListeEdition* f, uint32_t numero) {
        for (size_t i = 0; i < f->Lignes.size(); ++i)
            if (f->Lignes[i] == numero)
                return int(i) + 1;
        return 0;
    }
    static std::vector<uint32_t> Actions(bool envoi) {
        std::vector<uint32_t> v;
        for (const ActionSuiviEditee& a : ActionsSuiviDuSens(envoi))
            v.push_back(a.Numero);
        return v;
    }
    // Looks through the sendings first, then the other direction, and returns the first kind with
    // this label, or 0 if there is none.
    static uint32_t ActionNommee(const std::string& libelle) {
        for (bool envoi : {true, false})
            for (const ActionSuiviEditee& a : ActionsSuiviDuSens(envoi))
                if (a.Libelle == libelle)
                    return a.Numero;
        return 0;
    }
    // A pupil's wish naming that option.
    static void VoeuAvecOption(uint32_t option) {
        ASSERT_TRUE(CreerClasse("3A"));
        // The number is that of the current record, so it must be read right after the creation,
        // before anything else moves in that table.
        const uint32_t classe = StockageNumeroRecordCourant(UniteClasses().Table());
        ASSERT_TRUE(CreerEleve("DURAND", "LEA", classe, 39000));
        const uint32_t eleve = StockageNumeroRecordCourant(UniteEleves().Table());
        ASSERT_TRUE(CreerOrientationEleve(eleve, 1, 1, 2));
        // The whole record is copied, one field changed and the copy written back, which keeps the
        // values set at creation.
        OrientationEleve v = OrientationEleveCourante();
        v.Option = option;
        ASSERT_TRUE(ModifierOrientationEleve(v));
    }
};

TEST_F(ListeEditionOrientationEssai, TheFollowUpActionKinds) {
    const std::vector<uint32_t> envois = Actions(true);
    ASSERT_FALSE(envois.empty());
    const uint32_t predefinie = envois.front();
    std::vector<uint32_t> lignes;
    int champsPredefinie = -1;
    // Set up before the editor is opened: the lambda drives the form while the opening call below
    // is running. What must be checked after closing is kept in variables outside it.
    test::Repondeur<TFicheListeEdition> r([&](TFicheListeEdition* f) {
        lignes = f->Lignes;
        EXPECT_EQ(f->Caption(), TraduireCle("EcnLstEditionEditionDesEnvois"));
        EXPECT_TRUE(f->PanelBoutonsUpDown->isVisibleTo(f));
        // a built-in kind: no field, and Delete says why
        champsPredefinie = Repondre({}, [&] { DoubleCliquer(f, "2", 1); });
        Cliquer(f, "2", 1);
        QTest::keyClick(f->ListeEdition->Liste, Qt::Key_Delete);
        QApplication::processEvents();
        // a new sending: its code, then its label
        EXPECT_EQ(Repondre({"APF", "Appel famille"}, [&] { Cliquer(f, "1", 0); }), 2);
        const uint32_t cree = ActionNommee("Appel famille");
        EXPECT_NE(cree, 0u);
        EXPECT_EQ(f->Lignes.back(), cree) << "last of its direction";
        // moved up: it exchanges its place with the kind above
        const uint32_t dessus = f->Lignes[f->Lignes.size() - 2];
        Cliquer(f, "2", LigneDe(f, cree));
        QTest::mouseClick(f->BtnUp, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(f->Lignes[f->Lignes.size() - 2], cree);
        EXPECT_EQ(f->Lignes.back(), dessus);
        EXPECT_EQ(f->ListeEdition->LigneSelectionnee(1), int(f->Lignes.size()) - 1);
        test::SauverImage(f, "edition-actions-envois-superviseur");
        // deleted: No keeps it, Yes deletes it
        for (int reponse : {int(vcl::mrNo), int(vcl::mrYes)}) {
            // One answer a pass. The second pass finds the kind again and asks again, which shows
            // that No kept it.
            reponses = {reponse};
            Cliquer(f, "2", LigneDe(f, cree));
            QTest::keyClick(f->ListeEdition->Liste, Qt::Key_Delete);
            QApplication::processEvents();
        }
        QTest::mouseClick(f->BtnQuitter, Qt::LeftButton);
    });
    OrientationEcrans.EditerListeActionsDeSuivi(nullptr, true);
    EXPECT_EQ(lignes, envois);
    // The starting value of -1 would show that the double click was never tried; 0 means it was
    // tried and opened no field.
    EXPECT_EQ(champsPredefinie, 0);
    EXPECT_EQ(messages,
              (std::vector<std::string>{TraduireCle("EcnLstSelectionSuppressionImpossibleLibelleOr"),
                                        TraduireCle("EcnLstEditionSupprActionDeSuivi"),
                                        TraduireCle("EcnLstEditionSupprActionDeSuivi")}));
    EXPECT_EQ(ActionNommee("Appel famille"), 0u);
    EXPECT_NE(LireEnregistrement<ActionDeSuivi>(predefinie), std::nullopt);
    // The new kind only changed places with its neighbour, so once it is deleted the other kinds
    // are back in their first order.
    EXPECT_EQ(Actions(true), envois);
}

TEST_F(ListeEditionOrientationEssai, TheOptionsOfTwoSpecialities) {
    ASSERT_TRUE(OrientationsCreer("2GT", 2));
    const uint32_t orientation = StockageNumeroRecordCourant(UniteOrientations().Table());
    const uint32_t s1 = CreerSpecialiteOrientation(orientation, "GENERALE"),
                   s2 = CreerSpecialiteOrientation(orientation, "TECHNOLOGIQUE");
    ASSERT_TRUE(s1 && s2);
    for (const char* l : {"ALLEMAND", "LATIN", "GREC", "CHINOIS"})
        ASSERT_TRUE(CreerOptionOrientation(l, "", ""));
    // Reads the base again at each call, so it follows creations and deletions made through the
    // form; 0 means no option has this first label.
    auto option = [](const std::string& l1) {
        for (const OptionEditee& o : OptionsParLibelles())
            if (o.Libelle1 == l1)
                return o.Numero;
        return 0u;
    };
    // Linked to the first speciality only: one of two, the state behind the partial mark.
    ASSERT_TRUE(BasculerOptionSpecialites({s1}, option("ALLEMAND")));
    // This wish is what later prevents the deletion of GREC.
    VoeuAvecOption(option("GREC"));
    const std::vector<uint32_t> deux = {s1, s2};
    test::Repondeur<TFicheListeEdition> r([&](TFicheListeEdition* f) {
        EXPECT_TRUE(f->PanelBtn1->isVisibleTo(f));
        EXPECT_TRUE(f->PanelBtn2->isVisibleTo(f));
        EXPECT_EQ(SpecialitesAvecOption(deux, option("ALLEMAND")), 1u) << "the partial mark";
        test::SauverImage(f, "edition-options-deux-specialites-superviseur");
        // a double click on the mark links it to both, another unlinks it from both
        DoubleCliquer(f, "0", LigneDe(f, option("ALLEMAND")));
        // From one link of two the count goes to 2, then to 0. Toggling each speciality separately
        // would have left it at 1.
        EXPECT_EQ(SpecialitesAvecOption(deux, option("ALLEMAND")), 2u);
        DoubleCliquer(f, "0", LigneDe(f, option("ALLEMAND")));
        EXPECT_EQ(SpecialitesAvecOption(deux, option("ALLEMAND")), 0u);
        // an option of its first label alone: the second validated empty
        Repondre({"ITALIEN", ""}, [&] { Cliquer(f, "1", 0); });
        EXPECT_NE(option("ITALIEN"), 0u);
        if (const auto o = LireEnregistrement<OptionOrientation>(option("ITALIEN"))) {
            EXPECT_EQ(o->Libelle2.Texte(), "");
            EXPECT_EQ(o->Libelle3.Texte(), "");
        }
        // sorted on the third label: the cursor goes back to the first
        f->ListeEdition->DefinirColonneTri(1, "3");
        // The sort handler is called directly after the column is set; it is what brings the sort
        // back to the first label.
        f->ListeEdition->SurTrierColonnes(f->ListeEdition, 1);
        EXPECT_EQ(f->ListeEdition->LireColonneTri(1), "1");
        // three chosen, one a wish names: asked once, that one reported, the two others gone
        messages.clear();
        // A single Yes for three options: a question for each would meet an empty queue, be
        // answered No and add texts to messages.
        reponses = {vcl::mrYes};
        // The plain click starts a new selection and the two Ctrl clicks add to it.
        Cliquer(f, "1", LigneDe(f, option("LATIN")));
        Cliquer(f, "1", LigneDe(f, option("GREC")), Qt::ControlModifier);
        Cliquer(f, "1", LigneDe(f, option("CHINOIS")), Qt::ControlModifier);
        QTest::keyClick(f->ListeEdition->Liste, Qt::Key_Delete);
        QApplication::processEvents();
        QTest::mouseClick(f->BtnQuitter, Qt::LeftButton);
    });
    EditerOptionsSpecialite(deux, QPoint(50, 50));
    EXPECT_EQ(messages,
              (std::vector<std::string>{TraduireCle("EcnLstEditionSupprOptionsSelec"),
                                        TraduireCle("EcnLstSelectionSuppressionImpossibleLibelleOr")}));
    EXPECT_EQ(option("LATIN"), 0u);
    EXPECT_EQ(option("CHINOIS"), 0u);
    EXPECT_NE(option("GREC"), 0u);
}

TEST_F(ListeEditionOrientationEssai, AnEstablishmentTypedColumnByColumn) {
    const auto zones = ReferencesRangees(ReferenceRangee::Zone);
    // The second zone is the one picked below, so two are needed.
    ASSERT_GE(zones.size(), 2u);
    std::vector<std::string> zonesVues;
    test::Repondeur<TFicheListeEdition> r([&](TFicheListeEdition* f) {
        EXPECT_EQ(Repondre({"59", "LYCEE PASTEUR", "LILLE"}, [&] { Cliquer(f, "1", 0); }), 3);
        ASSERT_EQ(f->Lignes.size(), 1u);
        // its zone chosen in the zones picker: Cancel first, then the second zone
        for (bool annuler : {true, false}) {
            // A new responder for each pass, in place before the double click that opens the
            // picker.
            test::Repondeur<TFicheSecondeSelection> choix([&](TFicheSecondeSelection* s) {
                zonesVues = s->Textes;
                if (annuler)
                    return QTest::mouseClick(s->BoutonAnnuler, Qt::LeftButton);
                vcl::TRect c;
                // Row 1 is the second zone: this list has no heading row to skip, unlike the one
                // Cellule works on.
                s->ListeSecondeSelection->RectangleCellule(0, 1, c);
                QTest::mouseClick(s->ListeSecondeSelection->Client(), Qt::LeftButton, {},
                                  QPoint((c.Left + c.Right) / 2, (c.Top + c.Bottom) / 2));
            });
            DoubleCliquer(f, "4", 1);
            // Read from the base after each pass: Cancel must leave the zone at 0, and only the
            // second pass writes it.
            EXPECT_EQ(EtablissementsParDepartement().front().Zone, annuler ? 0u : zones[1].Numero);
        }
        // no deletion in this kind
        Cliquer(f, "2", 1);
        QTest::keyClick(f->ListeEdition->Liste, Qt::Key_Delete);
        QApplication::processEvents();
        test::SauverImage(f, "edition-etablissements-superviseur");
        QTest::mouseClick(f->BtnQuitter, Qt::LeftButton);
    });
    EditerEtablissementsAccueil(nullptr);
    const auto v = EtablissementsParDepartement();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].Departement, "59");
    EXPECT_EQ(v[0].Nom, "LYCEE PASTEUR");
    EXPECT_EQ(v[0].Ville, "LILLE");
    EXPECT_EQ(v[0].Zone, zones[1].Numero);
    EXPECT_EQ(zonesVues.size(), zones.size());
    // Delete neither removed the establishment nor opened a box, not even a refusal.
    EXPECT_TRUE(messages.empty());
}

} // namespace
