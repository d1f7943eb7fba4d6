// Les dialogues de changement de classe et de groupe comme un utilisateur s'en sert : le sélecteur
// borné par les notes, les groupes à cocher, Valider ou Annuler ; la base relue après, et les
// images des dialogues dans build/test-artifacts.
#include <gtest/gtest.h>

#include "GardeCrochet.h"
#include "people/ConnexionPersonnes.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QTreeWidget>
#include <QPushButton>
#include <QPointer>
#include <QTest>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/Ecran.h"
#include "controls/NotesPourEcrans.h"
#include "controls/VclDialogue.h"
#include "foundation/DateHeure.h"
#include "people/pupils/EcnChangementClasse.h"
#include "people/pupils/EcnChangementGroupe.h"
#include "people/pupils/EcnEleve.h"
#include "platform/vcl/Forms.h"
#include "recordstore/Stockage.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "controls/DialoguesPourEcrans.h"
#include "controls/PersonnesPourEcrans.h"

namespace tvl {
namespace {

// Turns a picker's QDate into the day number the tables use, so a dialog date can be compared with
// f + n. Both sides are whole days, which is why the tests can use exact equality on doubles.
double Jour(const QDate& q) { return EncoderDate(q.year(), q.month(), q.day()); }

// Each test starts from a fresh base with two classes, two pupils and two groups: Paul is in 6A
// and LATIN, Anne in 6B and ANGLAIS, all from the first to the last day of the year. The tests
// then set the mark hooks, drive a dialog and read the relations back from the base.
class ChangementsEleve : public ::testing::Test {
public:
    // les crochets remis à ce que les modules ont posé, quoi que l'essai y ait mis
    essai::GardeCrochet<DialoguesPourEcrans> gardeDialogues{DialoguesEcrans};
    essai::GardeCrochet<PersonnesPourEcrans> gardePersonnes{PersonnesEcrans};
    essai::GardeCrochet<TProcAfficherMessage> gardeMessages{ProcAfficherMessage};
    // la secrétaire, avec tous les droits d'un groupe en modification
    essai::ConnexionPersonnes connexion;
    // The texts passed to the message hook, in order. An empty list at the end of a test proves
    // that nothing was asked or refused.
    std::vector<std::string> messages;
    // The button the message hook answers with. It is read when a message is raised, so a test can
    // change it between two calls.
    int reponse = vcl::mrOk;
    TProcAfficherMessage ancien;
    uint32_t classeA = 0, classeB = 0, latin = 0, anglais = 0;
    uint32_t paul = 0, anne = 0;
    // First and last day of the school year as whole day numbers. Dates in the tests are written
    // as offsets from f, so f + 30 is the 31st day and z is f + 364.
    double f = 0, z = 0;

    void SetUp() override {
        ancien = ProcAfficherMessage;
        // Messages are recorded and answered at once instead of being displayed, so no test waits
        // for a click on a message box.
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(texte);
            return reponse;
        };
        ASSERT_TRUE(connexion.Connecter(essai::kSecretaire));
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        CalendrierBase c = LireCalendrier();
        c.PremierJour = EncoderDate(2025, 9, 1);
        // Both ends count, so 364 gives a year of 365 days: 1 September 2025 to 31 August 2026.
        c.DernierJour = c.PremierJour + 364;
        EcrireCalendrier(c);
        // The first day is read back through the relations instead of being copied from c, and the
        // assertion below checks that the calendar just written is the one they use. The floor
        // drops any time of day.
        f = std::floor(PremiereDateAnneeRelations());
        ASSERT_EQ(f, c.PremierJour);
        z = f + 364;
        ASSERT_TRUE(CreerClasse("6A"));
        // A creation leaves the new record current, so its number must be read here, before the
        // next creation in the same table moves the position.
        classeA = StockageNumeroRecordCourant(UniteClasses().Table());
        ASSERT_TRUE(CreerClasse("6B"));
        classeB = StockageNumeroRecordCourant(UniteClasses().Table());
        ASSERT_TRUE(CreerEleve("MARTIN", "Paul", classeA, 39000));
        paul = StockageNumeroRecordCourant(UniteEleves().Table());
        ASSERT_TRUE(CreerEleve("BERNARD", "Anne", classeB, 39100));
        anne = StockageNumeroRecordCourant(UniteEleves().Table());
        ASSERT_TRUE(GroupesCreer("LATIN"));
        latin = StockageNumeroRecordCourant(UniteGroupes().Table());
        ASSERT_TRUE(GroupesCreer("ANGLAIS"));
        anglais = StockageNumeroRecordCourant(UniteGroupes().Table());
        ASSERT_TRUE(GroupeAjouterEleve(paul, latin, f, z));
        ASSERT_TRUE(GroupeAjouterEleve(anne, anglais, f, z));
        InitialiserChangementsClasse();
        // The dialog calls take a class or a group but no pupil: they act on the current record of
        // the pupil table. Anne was created last, so without this move the tests would not be
        // working on Paul.
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), paul));
    }
    // The base is closed last, so both finalisers run while it is still open. A dialog instance
    // outlives the call that showed it, so there may still be one at this point.
    void TearDown() override {
        FinaliserChangementsGroupe();
        FinaliserChangementsClasse();
        FermerBase();
    }
    // Les notes de Paul : la dernière au jour donné, aucune après.
    void NotesDePaulJusquA(double jour) {
        // 0 means no mark. With jour = f + 30, asking at z gives f + 30 and asking at f + 29 gives
        // 0. The day itself counts here and in the next hook. jour is captured by value because
        // the lambdas are called after this method has returned.
        NotesEcrans.DerniereDateAvant = [this, jour](uint32_t e, double d) { return e == paul && jour <= d ? jour : 0.0; };
        // Looks the other way: with jour = f + 30, asking from f + 10 gives f + 30, and asking
        // from f + 31 gives kAucuneNoteApres.
        NotesEcrans.ProchaineDateApres = [this, jour](uint32_t e, double d) {
            return e == paul && jour >= d ? jour : kAucuneNoteApres;
        };
    }
    // Gives 0 when the pupil has no class on that day.
    uint32_t ClasseDe(uint32_t eleve, double d) { return LireClasseEleveALaDate(eleve, d); }
    bool DansGroupe(uint32_t eleve, uint32_t groupe, double d) {
        // The group check takes no pupil, so the pupil must first be made current. The position is
        // taken before that move because the dialog calls depend on which record is current.
        TPositionSauvee g(UniteEleves().Table());
        StockageAllerAuRecord(UniteEleves().Table(), eleve);
        return EleveEstDansGroupeALaDate(groupe, d);
    }
};

// Paul, noté jusqu'au 30e jour, passe en 6B par la liste des élèves : le sélecteur commence au
// lendemain de sa dernière note ; trois jours plus tard au clavier, ANGLAIS coché, LATIN laissé.
TEST_F(ChangementsEleve, ChangementDeClasseParLeDialogue) {
    NotesDePaulJusquA(f + 30);
    // Filled by the script and asserted after the call. An ASSERT inside the lambda leaves only
    // the lambda, so a script that stopped early or never ran shows up as a 0 here.
    double choisi = 0;
    // The responder must exist before the call that opens the dialog. Its script plays the user
    // and ends by pressing a button of the dialog.
    test::Repondeur<TFicheChangementClasse> script([&](TFicheChangementClasse* d) {
        EXPECT_EQ(d->windowTitle().toStdString(), "Changer un élève de classe");
        EXPECT_EQ(d->PanelNomEleve->text().toStdString(), "MARTIN Paul");
        EXPECT_EQ(d->PanelAncienneClasse->text().toStdString(), "6A");
        EXPECT_EQ(d->PanelNouvelleClasse->text().toStdString(), "6B");
        EXPECT_EQ(Jour(d->SaisieDateChangement->minimumDate()), f + 31);
        EXPECT_EQ(Jour(d->SaisieDateChangement->date()), f + 31);
        EXPECT_EQ(Jour(d->SaisieDateChangement->maximumDate()), z);
        EXPECT_NE(d->LabelDateDernierDevoirNote->text().toStdString().find("Dernier devoir noté"), std::string::npos);
        EXPECT_FALSE(d->BtnAnnulerSortie->isVisible());
        QTreeWidget* l = d->ListeGroupesAffectes;
        ASSERT_EQ(l->topLevelItemCount(), 2) << "his own group and the target class's group";
        QTreeWidgetItem* latinLigne = l->topLevelItem(0);
        QTreeWidgetItem* anglaisLigne = l->topLevelItem(1);
        EXPECT_EQ(latinLigne->text(0).toStdString(), "LATIN");
        EXPECT_EQ(latinLigne->text(1).toStdString(), "6A");
        EXPECT_EQ(anglaisLigne->text(0).toStdString(), "ANGLAIS");
        EXPECT_EQ(anglaisLigne->text(1).toStdString(), "6B");
        EXPECT_TRUE(!anglaisLigne->font(0).bold() && latinLigne->font(0).bold()) << "bold: not found through the target";
        EXPECT_EQ(anglaisLigne->checkState(0), Qt::Unchecked);
        // The click goes to the viewport because visualItemRect gives viewport coordinates. It
        // lands in the middle of the row, not on the box, so this also checks that a click on the
        // row ticks it.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(anglaisLigne).center());
        ASSERT_EQ(l->topLevelItemCount(), 2);
        // The row is fetched again from the list, so the check does not depend on the pointer
        // taken before the click.
        EXPECT_EQ(l->topLevelItem(1)->checkState(0), Qt::Checked);
        d->SaisieDateChangement->setFocus();
        // Each Up adds one day: from f + 31, 2 October, to f + 34, 5 October.
        for (int i = 0; i < 3; ++i) QTest::keyClick(d->SaisieDateChangement, Qt::Key_Up);
        choisi = Jour(d->SaisieDateChangement->date());
        test::SauverImage(d, "changement-classe");
        QTest::mouseClick(d->BtnValider, Qt::LeftButton);
    });
    // Goes through the hook, where the later tests call the static method directly, so this also
    // checks that the hook leads to the dialog.
    PersonnesEcrans.ChangerEleveDeClasse(classeB);
    ASSERT_EQ(choisi, f + 34);
    // The chosen day is the first one in the new class: f + 33 is still 6A, f + 34 is already 6B.
    // The groups below change on the same boundary.
    EXPECT_EQ(ClasseDe(paul, f + 33), classeA);
    EXPECT_EQ(ClasseDe(paul, f + 34), classeB);
    EXPECT_EQ(ClasseDe(paul, z), classeB);
    EXPECT_TRUE(DansGroupe(paul, latin, f + 33));
    EXPECT_FALSE(DansGroupe(paul, latin, f + 34)) << "unticked: left from the chosen day";
    EXPECT_FALSE(DansGroupe(paul, anglais, f + 33));
    EXPECT_TRUE(DansGroupe(paul, anglais, f + 34)) << "ticked: joined from the chosen day";
    EXPECT_TRUE(messages.empty());
}

// Un groupe de la classe cible se propose une fois, non coché, qu'un ou plusieurs de ses élèves y
// soient : Paul ne le suit pas.
TEST_F(ChangementsEleve, UnGroupeDeLaCibleSuiviParPlusieursElevesResteDecoche) {
    NotesDePaulJusquA(f + 30);
    ASSERT_TRUE(CreerEleve("PETIT", "Louise", classeB, 39200));
    const uint32_t louise = StockageNumeroRecordCourant(UniteEleves().Table());
    ASSERT_TRUE(GroupeAjouterEleve(louise, anglais, f, z));
    // Creating Louise made her the current pupil, so Paul has to be selected again before the
    // dialog is called.
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), paul));
    bool vu = false;
    test::Repondeur<TFicheChangementClasse> script([&](TFicheChangementClasse* d) {
        vu = true;
        QTreeWidget* l = d->ListeGroupesAffectes;
        // Anne and Louise both belong to ANGLAIS, yet it takes one row; the other is Paul's own
        // LATIN.
        ASSERT_EQ(l->topLevelItemCount(), 2);
        EXPECT_EQ(l->topLevelItem(0)->text(0).toStdString(), "LATIN");
        EXPECT_EQ(l->topLevelItem(0)->checkState(0), Qt::Unchecked);
        EXPECT_EQ(l->topLevelItem(1)->text(0).toStdString(), "ANGLAIS");
        EXPECT_EQ(l->topLevelItem(1)->checkState(0), Qt::Unchecked) << "two pupils of 6B in it: still not his";
        QTest::mouseClick(d->BtnValider, Qt::LeftButton);
    });
    PersonnesEcrans.ChangerEleveDeClasse(classeB);
    // Without this check, the expectations inside the script would pass unnoticed if the dialog
    // never opened.
    ASSERT_TRUE(vu);
    EXPECT_EQ(ClasseDe(paul, z), classeB);
    EXPECT_FALSE(DansGroupe(paul, anglais, z)) << "left unticked: he does not join it";
    EXPECT_FALSE(DansGroupe(paul, latin, z));
}

// Annuler ne change rien ; l'instance reste jusqu'à l'appel suivant, qui la remplace.
TEST_F(ChangementsEleve, AnnulerNeChangeRienEtUneSeuleInstance) {
    int vus = 0;
    test::Repondeur<TFicheChangementClasse> script([&](TFicheChangementClasse* d) {
        ++vus;
        EXPECT_EQ(Jour(d->SaisieDateChangement->minimumDate()), f) << "no mark: the first day at the earliest";
        EXPECT_EQ(d->ListeGroupesAffectes->topLevelItemCount(), 1) << "no group of his own without marks";
        QTest::mouseClick(d->BtnAnnuler, Qt::LeftButton);
    });
    EXPECT_FALSE(TFicheChangementClasse::ChangerEleveDeClasse(classeB));
    // A QPointer becomes null when its object is destroyed, so it can show that the second call
    // deletes the first instance without touching freed memory.
    QPointer<TFicheChangementClasse> premiere = FicheChangementClasse;
    ASSERT_FALSE(premiere.isNull());
    EXPECT_FALSE(TFicheChangementClasse::ChangerEleveDeClasse(classeB));
    EXPECT_TRUE(premiere.isNull()) << "the previous instance is freed by the next call";
    EXPECT_EQ(vus, 2);
    EXPECT_EQ(ClasseDe(paul, z), classeA);
    EXPECT_TRUE(DansGroupe(paul, latin, z));
}

// Une note le dernier jour de l'année : ni changement ni retrait, dit par un message.
TEST_F(ChangementsEleve, NoteLeDernierJourRefuse) {
    // A change starts at the earliest on the day after the last mark, and z + 1 is outside the
    // year, so no day is left to offer.
    NotesDePaulJusquA(z);
    int vus = 0;
    test::Repondeur<TFicheChangementClasse> script([&](TFicheChangementClasse*) { ++vus; });
    // Class 0 means leaving the class without joining another, which is refused with its own
    // wording.
    for (uint32_t cible : {classeB, 0u}) {
        messages.clear();
        EXPECT_FALSE(TFicheChangementClasse::ChangerEleveDeClasse(cible));
        ASSERT_EQ(messages.size(), 1u);
        // A search from the end limited to position 0 tests that the text starts with these
        // characters.
        EXPECT_EQ(messages[0].rfind("L'", 0), 0u);
        EXPECT_NE(messages[0].find("MARTIN"), std::string::npos);
        EXPECT_NE(messages[0].find(cible ? "changer de classe" : "enlev"), std::string::npos) << messages[0];
    }
    EXPECT_EQ(vus, 0);
    EXPECT_EQ(ClasseDe(paul, z), classeA);
}

// Date d'entrée : bornée par la note suivante ; validée sans la bouger, rien ne change. Avancée,
// l'élève quitte la classe jusqu'au jour choisi.
TEST_F(ChangementsEleve, DateEntreeDeClasse) {
    NotesEcrans.ProchaineDateApres = [this](uint32_t, double d) { return d <= f + 50 ? f + 50 : kAucuneNoteApres; };
    // Captured by reference, so one script serves both openings: first no key press, then five.
    int coups = 0;
    test::Repondeur<TFicheChangementClasse> script([&](TFicheChangementClasse* d) {
        EXPECT_EQ(Jour(d->SaisieDateChangement->minimumDate()), f);
        // The entry may fall on the day of the mark itself, since the pupil is then already in the
        // class.
        EXPECT_EQ(Jour(d->SaisieDateChangement->maximumDate()), f + 50) << "the next mark is in this class";
        EXPECT_FALSE(d->LabelNouvelleClasse->isVisible());
        d->SaisieDateChangement->setFocus();
        for (int i = 0; i < coups; ++i) QTest::keyClick(d->SaisieDateChangement, Qt::Key_Up);
        QTest::mouseClick(d->BtnValider, Qt::LeftButton);
    });
    EXPECT_FALSE(TFicheChangementClasse::ModifierDateEntree(classeB, f, z)) << "not in that class: no dialog";
    EXPECT_TRUE(messages.empty());
    // Validating without moving the date still returns true, although the stay is unchanged.
    EXPECT_TRUE(TFicheChangementClasse::ModifierDateEntree(classeA, f, z));
    EXPECT_EQ(ClasseDe(paul, f), classeA);
    coups = 5;
    EXPECT_TRUE(TFicheChangementClasse::ModifierDateEntree(classeA, f, z));
    // The entry moved from f to f + 5, so f to f + 4 are left without a class.
    EXPECT_EQ(ClasseDe(paul, f + 4), 0u);
    EXPECT_EQ(ClasseDe(paul, f + 5), classeA);
}

// Date de sortie : Paul quitte 6A au 100e jour ; la sortie est supprimée par le bouton.
TEST_F(ChangementsEleve, SuppressionDeLaDateDeSortie) {
    // Class 0 from f + 101 makes f + 100 the last day in 6A. That last day is the exit date passed
    // to the dialog below, followed by the start of the stay.
    ASSERT_EQ(AffecterEleveALaClasse(paul, 0, f + 101, z), ResultatPlacement::Fait);
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), paul));
    test::Repondeur<TFicheChangementClasse> script([&](TFicheChangementClasse* d) {
        EXPECT_TRUE(d->BtnAnnulerSortie->isVisible());
        test::SauverImage(d, "changement-classe-sortie");
        QTest::mouseClick(d->BtnAnnulerSortie, Qt::LeftButton);
    });
    EXPECT_TRUE(TFicheChangementClasse::ModifierDateSortie(classeA, f + 100, f));
    EXPECT_EQ(ClasseDe(paul, f + 101), classeA);
    EXPECT_EQ(ClasseDe(paul, z), classeA);
    EXPECT_TRUE(messages.empty());
}

// Un ajout à un groupe n'ouvre jamais le dialogue : il commence au dernier devoir du groupe.
// Un retrait sans note dans le groupe pose la question ; non : l'élève reste.
TEST_F(ChangementsEleve, AjoutEtRetraitDeGroupeSansDialogue) {
    // Marks belong to the group here, whoever the pupil is: ANGLAIS has its last one at f + 40,
    // any other group has none.
    NotesEcrans.DernierDevoirGroupe = [this](uint32_t g, double) { return g == anglais ? f + 40 : 0.0; };
    int vus = 0;
    test::Repondeur<TFicheChangementGroupe> script([&](TFicheChangementGroupe*) { ++vus; });
    EXPECT_TRUE(TFicheChangementGroupe::AjouterEleveAuGroupe(anglais));
    EXPECT_FALSE(DansGroupe(paul, anglais, f + 39));
    // Joining starts on the day of the mark itself, unlike leaving, which starts on the day after.
    EXPECT_TRUE(DansGroupe(paul, anglais, f + 40));
    reponse = vcl::mrNo;
    EXPECT_TRUE(TFicheChangementGroupe::EnleverEleveDuGroupe(latin)) << "no dialog: confirmed whatever the answer";
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Voulez-vous enlever MARTIN Paul du groupe LATIN ?");
    EXPECT_TRUE(DansGroupe(paul, latin, z));
    reponse = vcl::mrYes;
    EXPECT_TRUE(TFicheChangementGroupe::EnleverEleveDuGroupe(latin));
    // With no mark in the group, the removal covers the whole membership, first day included.
    EXPECT_FALSE(DansGroupe(paul, latin, f));
    EXPECT_EQ(vus, 0);
}

// Un retrait après une note du groupe passe par le dialogue, qui commence au lendemain.
TEST_F(ChangementsEleve, RetraitDeGroupeApresUneNote) {
    NotesEcrans.DerniereDateGroupe = [this](uint32_t, uint32_t g, double) { return g == latin ? f + 20 : 0.0; };
    test::Repondeur<TFicheChangementGroupe> script([&](TFicheChangementGroupe* d) {
        EXPECT_EQ(d->windowTitle().toStdString(), "Enlever un élève d'un groupe");
        EXPECT_EQ(d->PanelAncienneClasse->text().toStdString(), "LATIN");
        EXPECT_EQ(Jour(d->SaisieDateChangement->minimumDate()), f + 21);
        test::SauverImage(d, "changement-groupe");
        QTest::mouseClick(d->BtnValider, Qt::LeftButton);
    });
    EXPECT_TRUE(TFicheChangementGroupe::EnleverEleveDuGroupe(latin));
    // The dialog takes the place of the yes or no question, so no message is raised.
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(DansGroupe(paul, latin, f + 20));
    EXPECT_FALSE(DansGroupe(paul, latin, f + 21));
}

// La sortie d'un groupe peut aller jusqu'à la fin de la classe suivante de l'élève, pas au-delà.
TEST_F(ChangementsEleve, SortieDeGroupeJusquALaClasseSuivante) {
    // Builds 6A up to f + 100, 6B from f + 101 to f + 200, then no class. LATIN is cut from f +
    // 51, so its last day is f + 50.
    ASSERT_EQ(AffecterEleveALaClasse(paul, classeB, f + 101, f + 200), ResultatPlacement::Fait);
    ASSERT_EQ(AffecterEleveALaClasse(paul, 0, f + 201, z), ResultatPlacement::Fait);
    ASSERT_TRUE(GroupeRetirerEleve(paul, latin, f + 51, z));
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), paul));
    test::Repondeur<TFicheChangementGroupe> script([&](TFicheChangementGroupe* d) {
        // The limit runs past the end of 6A to the last day in 6B, because the two stays follow
        // each other without a gap.
        EXPECT_EQ(Jour(d->SaisieDateChangement->maximumDate()), f + 200);
        EXPECT_EQ(Jour(d->SaisieDateChangement->date()), f + 50);
        d->SaisieDateChangement->setFocus();
        QTest::keyClick(d->SaisieDateChangement, Qt::Key_Up);
        QTest::keyClick(d->SaisieDateChangement, Qt::Key_Up);
        QTest::mouseClick(d->BtnValider, Qt::LeftButton);
    });
    EXPECT_TRUE(TFicheChangementGroupe::ModifierDateSortie(latin, f + 50, f));
    // Two steps up from f + 50 give f + 52 as the last day in the group: an exit date is still a
    // day of membership.
    EXPECT_TRUE(DansGroupe(paul, latin, f + 52));
    EXPECT_FALSE(DansGroupe(paul, latin, f + 53));
}

} // namespace
} // namespace tvl
