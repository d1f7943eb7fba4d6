// The exemption dialog over the fixture timetable, driven with the mouse and the keyboard: changing
// an exemption keeps exactly one subject, ticked where it opens; a period in which the pupils follow
// no course hides the list and leaves only Annuler; a comment stops at 40 characters.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "controls/Ecran.h"
#include "controls/VclDialogue.h"
#include "dialogs/ElementsDialogue.h"
#include "foundation/DateHeure.h"
#include "marks/ConnexionNotes.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "schoollife/exemption/SaisieDispense.h"
#include "tables/EssaiCours.h"
#include "dialogs/EtatVieScolaire.h"
#include "tables/viescolaire/TvlDispense.h"

using namespace tvl;

namespace {

using Q = essai::Quinzaine;

// Fixture for the exemption tests: the inherited timetable base supplies the pupils and subjects
// reached through e, and the helpers below find and click subjects in the open dialog. Each test
// gets a fresh instance, so the records and dates it sets up are its own.
class SaisieDispenseEssai : public essai::EssaiEmploiDuTemps {
protected:
    essai::ConnexionNotes connexion;
    // Tests write DateDebut and DateFin straight into the global VieScolaire, so its guard is a
    // fixture member and lives exactly as long as one test.
    essai::GardeCrochet<EtatVieScolaire> vieScolaire_{VieScolaire};

    void TearDown() override {
        // The dialog's own cleanup runs first, while the base fixture it was used over is still in
        // place.
        FinaliserSaisieDispense();
        EssaiEmploiDuTemps::TearDown();
    }
    // Toggles a subject the way a user does, with a real click in the middle of its cell in column
    // 3. The cell is computed at each call, so it follows the list's current layout.
    static void Cliquer(TFicheSaisieDispense* d, int rang) {
        const vcl::TRect r = d->ListeMatieresDispensees->CalculerRectangleCellule(3, rang);
        QTest::mouseClick(d->ListeMatieresDispensees->Controle(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    }
    // Returns a copy of the ticked subjects in list order, which stays usable after the dialog has
    // closed.
    static std::vector<uint32_t> Cochees(const TFicheSaisieDispense* d) {
        std::vector<uint32_t> v;
        for (const MatiereOfferte& m : d->Matieres)
            if (m.Cochee) v.push_back(m.Matiere);
        return v;
    }
    // Turns a subject into its list row, relying on row i showing Matieres[i]; -1 means the
    // subject is not offered.
    static int Rang(const TFicheSaisieDispense* d, uint32_t matiere) {
        for (size_t i = 0; i < d->Matieres.size(); ++i)
            if (d->Matieres[i].Matiere == matiere) return int(i);
        return -1;
    }
};

// Follows one stored exemption from maths to Latin, then checks both the ticks seen on the way and
// the record left behind.
TEST_F(SaisieDispenseEssai, ModificationGardeUneSeuleMatiere) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    ASSERT_TRUE(DispenseCreer(e.alice, e.maths, "genou", Q::Jour(7), Q::Jour(18)));
    // Creation leaves the new record current, so its number has to be read before anything else
    // moves the table.
    const uint32_t dispense = StockageNumeroRecordCourant(UniteDispenses().Table());
    std::vector<uint32_t> aOuverture, apresClics;
    int resultat = 0;
    {
        // The responder has to exist before SaisirDispense opens the dialog. Its lambda only fills
        // locals, which are compared once the call has returned.
        test::Repondeur<TFicheSaisieDispense> r([&](TFicheSaisieDispense* d) {
            aOuverture = Cochees(d);
            EXPECT_TRUE(d->BtnValider->isEnabled());
            EXPECT_EQ(d->EditCommentaire->Text(), "genou");
            // French, then Latin: the tick moves each time, never two
            Cliquer(d, Rang(d, e.francais));
            Cliquer(d, Rang(d, e.matiereLatin));
            apresClics = Cochees(d);
            // the Latin unticked again: nothing ticked, Valider off; ticked once more
            Cliquer(d, Rang(d, e.matiereLatin));
            EXPECT_FALSE(d->BtnValider->isEnabled());
            Cliquer(d, Rang(d, e.matiereLatin));
            QTest::mouseClick(d->BtnValider, Qt::LeftButton);
        });
        // A record number with no pupils asks for a change; the creations further down pass 0 and
        // a list of pupils.
        resultat = SaisirDispense(dispense, {});
    }
    EXPECT_EQ(resultat, 1);
    EXPECT_EQ(aOuverture, std::vector<uint32_t>{e.maths});
    // Maths, French and Latin have all been ticked by now; if ticks added up, three subjects would
    // come back instead of one.
    EXPECT_EQ(apresClics, std::vector<uint32_t>{e.matiereLatin});
    const auto d = LireEnregistrement<Dispense>(dispense);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Matiere, e.matiereLatin);
    EXPECT_EQ(d->Debut, Q::Jour(7));
    EXPECT_EQ(d->Fin, Q::Jour(18));
    EXPECT_EQ(DispensesNombre(), 1u) << "changed, not added";
}

// A change that would give the pupil a second identical exemption is refused with a message and the
// dialog stays open with what was typed; a creation that repeats one names the repeated pupils.
TEST_F(SaisieDispenseEssai, DoublonRefuseEtSignale) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    ASSERT_TRUE(DispenseCreer(e.alice, e.francais, "", Q::Jour(7), Q::Jour(18)));
    ASSERT_TRUE(DispenseCreer(e.alice, e.maths, "genou", Q::Jour(7), Q::Jour(18)));
    // Read after the second creation, so the maths exemption is the one opened and the French one
    // is the duplicate it will run into.
    const uint32_t dispense = StockageNumeroRecordCourant(UniteDispenses().Table());
    std::vector<std::string> messages;
    ::essai::GardeCrochet<TProcAfficherMessage> garde{ProcAfficherMessage};
    // Stands in for the message box: it records the text and answers OK at once, so no box waits
    // for a user.
    ProcAfficherMessage = [&](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
        messages.push_back(texte);
        return int(vcl::mrOk);
    };
    bool resteOuvert = false;
    int resultat = 0;
    {
        test::Repondeur<TFicheSaisieDispense> r([&](TFicheSaisieDispense* d) {
            Cliquer(d, Rang(d, e.francais));
            QTest::mouseClick(d->BtnValider, Qt::LeftButton);
            resteOuvert = d->isVisible() && d->EditCommentaire->Text() == "genou";
            // The refused Valider left the dialog open, so Annuler is what ends the call, hence
            // the result 2 below.
            QTest::mouseClick(d->BtnAnnuler, Qt::LeftButton);
        });
        resultat = SaisirDispense(dispense, {});
    }
    EXPECT_TRUE(resteOuvert);
    EXPECT_EQ(resultat, 2);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], TraduireCle("EcnSaisieDispenseModificationRefusee"));
    EXPECT_EQ(LireEnregistrement<Dispense>(dispense)->Matiere, e.maths);

    // Emptied so that the next count covers the creation alone.
    messages.clear();
    {
        test::Repondeur<TFicheSaisieDispense> r([&](TFicheSaisieDispense* d) {
            Cliquer(d, Rang(d, e.francais));
            QTest::mouseClick(d->BtnValider, Qt::LeftButton);
        });
        // A creation takes its period from VieScolaire. Using the same days as the stored
        // exemptions makes Alice's French a duplicate.
        VieScolaire.DateDebut = Q::Jour(7);
        VieScolaire.DateFin = Q::Jour(18);
        resultat = SaisirDispense(0, {e.alice, e.bruno});
    }
    // Still 1 although Alice was refused: one repeated pupil does not cancel the creation for the
    // others.
    EXPECT_EQ(resultat, 1);
    ASSERT_EQ(messages.size(), 1u);
    // rfind from position 0 can only match at the start, so this checks that the message begins
    // with the translated text; the names follow it.
    EXPECT_EQ(messages[0].rfind(TraduireCle("EcnSaisieDispenseCreationRefusee"), 0), 0u);
    EXPECT_EQ(std::count(messages[0].begin(), messages[0].end(), '\n'), 1) << "Alice only: Bruno's is new";
    // The two exemptions made at the start plus Bruno's.
    EXPECT_EQ(DispensesNombre(), 3u);
}

// Return in the comment validates once a subject is ticked, never before.
TEST_F(SaisieDispenseEssai, EntreeValideUneFoisUneMatiereCochee) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    VieScolaire.DateDebut = Q::Jour(7);
    VieScolaire.DateFin = Q::Jour(11);
    bool ouverteApresEntree = false;
    int resultat = 0;
    {
        test::Repondeur<TFicheSaisieDispense> r([&](TFicheSaisieDispense* d) {
            d->EditCommentaire->setFocus();
            QTest::keyClicks(d->EditCommentaire, "entorse");
            QTest::keyClick(d->EditCommentaire, Qt::Key_Return);
            // mrNone means that Return has not asked the dialog to close.
            ouverteApresEntree = d->ModalResult() == vcl::mrNone;
            Cliquer(d, Rang(d, e.maths));
            d->EditCommentaire->setFocus();
            QTest::keyClick(d->EditCommentaire, Qt::Key_Return);
            // If the second Return did not validate, Annuler still ends the call, and the test
            // fails on the result instead of waiting forever.
            if (d->ModalResult() == vcl::mrNone) QTest::mouseClick(d->BtnAnnuler, Qt::LeftButton);
        });
        resultat = SaisirDispense(0, {e.alice});
    }
    EXPECT_TRUE(ouverteApresEntree) << "nothing ticked: Return does not close";
    EXPECT_EQ(resultat, 1);
    ASSERT_EQ(DispensesNombre(), 1u);
    const Dispense d = [] {
        // The count of 1 checked above makes the first record the only one. The returned value is
        // built before this position guard is destroyed.
        TPositionSauvee garde(UniteDispenses().Table());
        StockageAllerAuPremier(UniteDispenses().Table(), 0);
        return DispenseCourante();
    }();
    EXPECT_EQ(d.Eleve, e.alice);
    EXPECT_EQ(d.Matiere, e.maths);
    EXPECT_EQ(d.Commentaire.Texte(), "entorse");
    EXPECT_EQ(d.Debut, Q::Jour(7));
    EXPECT_EQ(d.Fin, Q::Jour(11));
}

// Moves the period of a new exemption to days without courses after a subject was ticked, then
// overfills the comment and cancels.
TEST_F(SaisieDispenseEssai, PeriodeSansCoursEtCommentaireBorne) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    VieScolaire.DateDebut = Q::Jour(7);
    VieScolaire.DateFin = Q::Jour(11);
    int resultat = 0;
    size_t offertes = 0;
    // Both start true, so the checks for false fail if the lambda never sets them.
    bool listeVisible = true, valider = true;
    std::string commentaire;
    {
        test::Repondeur<TFicheSaisieDispense> r([&](TFicheSaisieDispense* d) {
            offertes = d->Matieres.size();
            Cliquer(d, 0);
            // Valider has to be on first, otherwise finding it off later would not show that the
            // new period removed the tick.
            ASSERT_TRUE(d->BtnValider->isEnabled());
            // the end typed after the school year, the start too: no course, no subject, no tick
            d->SaisieFin->setFocus();
            // Ctrl+A selects the old date so that the typed one replaces it. The end goes first: a
            // start of 10 August 2027 set before it would fall after the old end, 11 September.
            QTest::keyClick(d->SaisieFin, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(d->SaisieFin, "20/08/2027");
            QTest::keyClick(d->SaisieFin, Qt::Key_Tab);
            d->SaisieDebut->setFocus();
            QTest::keyClick(d->SaisieDebut, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(d->SaisieDebut, "10/08/2027");
            QTest::keyClick(d->SaisieDebut, Qt::Key_Tab);
            // Lets pending events run before the visibility and the button are read.
            QApplication::processEvents();
            listeVisible = d->ListeMatieresDispensees->isVisible() && !d->Matieres.empty();
            valider = d->BtnValider->isEnabled();
            test::SauverImage(d, "dispenses-saisie-sans-cours-superviseur");
            QTest::keyClicks(d->EditCommentaire, std::string(50, 'x').c_str());
            // Read from the box, since the cancelled dialog stores nothing: 50 characters typed,
            // 40 kept.
            commentaire = d->EditCommentaire->Text();
            QTest::mouseClick(d->BtnAnnuler, Qt::LeftButton);
        });
        resultat = SaisirDispense(0, {e.alice, e.bruno});
    }
    EXPECT_EQ(resultat, 2);
    EXPECT_EQ(offertes, 3u) << "French, Latin and maths in the week of 7 September";
    EXPECT_FALSE(listeVisible);
    EXPECT_FALSE(valider);
    EXPECT_EQ(commentaire.size(), 40u);
    EXPECT_EQ(DispensesNombre(), 0u) << "Annuler makes nothing";
}

} // namespace
