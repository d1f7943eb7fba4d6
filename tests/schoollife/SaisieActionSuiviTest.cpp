// The follow-up action entry dialog on a small base, driven with the mouse and the keys: Validate held
// back until a real action is chosen when a choice is required (a click on the chosen row gives it up,
// a sending clears the reception), the preselected values given back, the staff list without the
// inspector, the pupil's guardians with the free row, the comment cut to its width, Cancel, and where
// the window opens beside its anchor (on its left near the screen's right edge).
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "GardeCrochet.h"
#include "UtilisateursEssai.h"
#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/CoquillePourEcrans.h"
#include "controls/Ecran.h"
#include "controls/OrientationPourEcrans.h"
#include "foundation/LongSet.h"
#include "platform/vcl/Forms.h"
#include "recordstore/Stockage.h"
#include "schoollife/followup/SaisieActionSuivi.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlFonctions.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/viescolaire/TvlActionDeSuivi.h"

using namespace tvl;

namespace {

// The number comes from the table's current record, so it must be read straight after the creation
// or search that made that record current; another move in the same table would change the answer.
uint32_t NumeroSaisieAction(TUniteTable& u) { return StockageNumeroRecordCourant(u.Table()); }

// Rows count from 1 below the fixed ones: with one fixed row, ligne 1 gives grid row 1; with none,
// it gives grid row 0. A ligne of 0, which is what LigneDe returns for an absent number, therefore
// lands just before the first data row. The pending events are run before returning, so that a
// caller can read the buttons and selections at once.
void CliquerLigneSaisieAction(TVyxSortedStringList* liste, int ligne, int colonne = 0) {
    vcl::TRect r;
    TVyxStringList* l = liste->Liste;
    l->RectangleCellule(colonne, ligne + l->FixedRows() - 1, r);
    QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    QApplication::processEvents();
}
void CliquerSaisieAction(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

// Turns a record number into the 1-based row that CliquerLigneSaisieAction expects, 0 meaning
// absent. With {durand, noel}, noel gives 2. This works because the dialog's number vectors follow
// the order of the rows shown.
int LigneDe(const std::vector<uint32_t>& v, uint32_t n) {
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i] == n) return int(i) + 1;
    return 0;
}

// Two staff members and an inspector; a sending and a reception of the school's own beside the
// built-in kinds; a pupil with two guardians.
class SaisieActionSuivi : public ::testing::Test {
protected:
    // Built before connexion and destroyed after it. Both are members, so they still exist while
    // TearDown closes the base.
    essai::DroitsDuProgramme droits;
    essai::ConnexionEssai connexion;

    // A fatal assertion here makes GoogleTest skip the test body but still run TearDown, which is
    // why TearDown checks that a base is loaded before closing it.
    void SetUp() override {
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
        // The staff already present in the new base are removed, so that the staff list can be
        // compared with an exact expected value. Their numbers are gathered first and deleted
        // after the walk, which leaves the table unchanged while it is being read.
        LongSet defaut{};
        LongSetInitialiser(defaut);
        UniteAgents().Parcourir(0, [&] {
            LongSetAjouter(NumeroSaisieAction(UniteAgents()), defaut);
            return false;
        });
        SupprimerAgents(defaut);
        LongSetLiberer(defaut);
        // NOEL is created before DURAND although the list is expected as {durand, noel}: a list
        // left in creation order would fail the comparison.
        ASSERT_TRUE(CreerAgent("NOEL", "Marc"));
        noel = NumeroSaisieAction(UniteAgents());
        ASSERT_TRUE(CreerAgent("DURAND", "Paul"));
        durand = NumeroSaisieAction(UniteAgents());
        ASSERT_TRUE(CreerAgent("VIDAL", "Eve"));
        inspecteur = NumeroSaisieAction(UniteAgents());
        // Acts on the current staff record, so it has to follow the creation of VIDAL directly.
        // This function is what sets her apart from the two others.
        ASSERT_TRUE(ModifierFonctionAgent(RecupererFonctionIPR()));
        // The built-in kinds are created only when the SMS one is absent, so a base that already
        // has them does not get them twice.
        if (ActionDeSuiviSMS() == 0) ActionsDeSuiviCreerParDefaut();
        ASSERT_TRUE(ActionDeSuiviCreer("Appel famille", "APF", 90));
        appel = NumeroSaisieAction(UniteActionsDeSuivi());
        // Applies to the kind just created and makes it a sending. The next kind gets no such call
        // and is looked for among the receptions.
        ASSERT_TRUE(ActionDeSuiviModifierEnvoi(1));
        ASSERT_TRUE(ActionDeSuiviCreer("Venue des parents", "VEN", 91));
        visite = NumeroSaisieAction(UniteActionsDeSuivi());

        // The title is searched for first and created only if the search fails. Either way it ends
        // up as the current record, which the next line relies on.
        ASSERT_TRUE(CivilitesTrouverParLibelle("M.") || CreerCivilite("M."));
        const uint32_t monsieur = NumeroSaisieAction(UniteCivilites());
        Responsables famille;
        ResponsablesInitialiserEnregistrement(famille);
        famille.R[0].Nom.Affecter("MARTIN");
        // Only the first guardian gets a title, which gives both shapes of label: "M. MARTIN" with
        // it and "LEGRAND" without.
        famille.R[0].Civilite = monsieur;
        famille.R[1].Nom.Affecter("LEGRAND");
        ASSERT_TRUE(CreerResponsables(famille));
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter("MARTIN");
        e.Prenom.Affecter("Lucas");
        // The pupil refers to the guardians by record number, so their record has to be created
        // before the pupil's.
        e.Responsables = NumeroSaisieAction(UniteResponsables());
        ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        lucas = NumeroSaisieAction(UniteEleves());
    }
    void TearDown() override {
        // The dialog object stays alive between runs, so it is released here, before the base its
        // lists were read from is closed.
        FinaliserSaisieActionSuivi();
        if (BaseChargee()) FermerBase();
    }
    // The dialog run with the script; its answer.
    bool Saisir(const DemandeActionSuivi& d, const std::function<void(TFicheSaisieActionDeSuivi*)>& script) {
        // The responder must exist before the call below, which returns only once the dialog is
        // closed; the script does its clicking meanwhile. Because of that, scripts can capture the
        // test's locals by reference.
        test::Repondeur<TFicheSaisieActionDeSuivi> r([&](TFicheSaisieActionDeSuivi* f) { script(f); });
        // Emptied before each run, so that a cancelled dialog cannot appear to give back the
        // answer of the run before.
        choix = {};
        return SaisirActionDeSuivi(d, choix);
    }
    // Record numbers filled by SetUp. In the expected answers 0 means that nobody is chosen.
    uint32_t noel = 0, durand = 0, inspecteur = 0, appel = 0, visite = 0, lucas = 0;
    ChoixActionSuivi choix;
};

// The states are recorded in the script and compared once the dialog has closed. Expected in turn:
// false on opening, false on the "none" row, true on the reception, false when it is clicked
// again, true once the sending replaces it.
TEST_F(SaisieActionSuivi, ChoixObligatoireAttendUneVraieAction) {
    DemandeActionSuivi d;
    d.ChoixObligatoire = true;
    std::vector<bool> valider;
    std::vector<int> envoisChoisis;
    const bool ok = Saisir(d, [&](TFicheSaisieActionDeSuivi* f) {
        valider.push_back(f->BoutonValider->isEnabled());
        CliquerLigneSaisieAction(f->ListeReception, 1); // "none"
        valider.push_back(f->BoutonValider->isEnabled());
        CliquerLigneSaisieAction(f->ListeReception, LigneDe(f->ActionsReception, visite), 1);
        valider.push_back(f->BoutonValider->isEnabled());
        CliquerLigneSaisieAction(f->ListeReception, LigneDe(f->ActionsReception, visite), 1); // given up
        valider.push_back(f->BoutonValider->isEnabled());
        CliquerLigneSaisieAction(f->ListeReception, LigneDe(f->ActionsReception, visite), 1);
        CliquerLigneSaisieAction(f->ListeEnvoi, LigneDe(f->ActionsEnvoi, appel), 1); // the sending wins
        valider.push_back(f->BoutonValider->isEnabled());
        // What is stored is the number of reception rows still selected after the click on the
        // sending; 0 shows that the two lists never hold a choice together here.
        envoisChoisis.push_back(f->ListeReception->NombreLignesSelectionnees());
        CliquerSaisieAction(f->BoutonValider);
    });
    ASSERT_TRUE(ok);
    EXPECT_EQ(valider, (std::vector<bool>{false, false, true, false, true}));
    EXPECT_EQ(envoisChoisis, std::vector<int>{0}) << "choosing a sending empties the reception list";
    EXPECT_TRUE(choix.AvecAction);
    EXPECT_FALSE(choix.Reception);
    EXPECT_EQ(choix.Action, appel);
}

// The action the selected rows share comes preselected, yet a choice is still required: a click on it
// makes it the choice (it stays selected), a second click gives it up.
TEST_F(SaisieActionSuivi, ActionPreselectionneeCliqueeDevientLeChoix) {
    DemandeActionSuivi d;
    d.Envoi = false;
    d.Action = visite;
    d.ChoixObligatoire = true;
    std::vector<bool> valider;
    std::vector<int> selectionnees;
    ASSERT_TRUE(Saisir(d, [&](TFicheSaisieActionDeSuivi* f) {
        const int ligne = LigneDe(f->ActionsReception, visite);
        // Validate is still disabled although the row is already selected: a preselection does not
        // count as a choice when one is required.
        valider.push_back(f->BoutonValider->isEnabled());
        CliquerLigneSaisieAction(f->ListeReception, ligne, 1);
        valider.push_back(f->BoutonValider->isEnabled());
        // One row is still selected after the first click. Treating the preselected row like a
        // chosen one would clear it here and give 0.
        selectionnees.push_back(f->ListeReception->NombreLignesSelectionnees());
        CliquerLigneSaisieAction(f->ListeReception, ligne, 1);
        valider.push_back(f->BoutonValider->isEnabled());
        selectionnees.push_back(f->ListeReception->NombreLignesSelectionnees());
        // The third click chooses the action again; without it Validate would be disabled and the
        // dialog would stay open.
        CliquerLigneSaisieAction(f->ListeReception, ligne, 1);
        CliquerSaisieAction(f->BoutonValider);
    }));
    EXPECT_EQ(valider, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(selectionnees, (std::vector<int>{1, 0}));
    EXPECT_TRUE(choix.Reception);
    EXPECT_EQ(choix.Action, visite);
}

// Another window taking the activation cancels the dialog, as its Cancel button does.
TEST_F(SaisieActionSuivi, UneAutreFenetreActiveAnnule) {
    DemandeActionSuivi d;
    // Shows that the script really ran, since the refused answer alone would not tell a cancelled
    // dialog from one never driven.
    bool vu = false;
    EXPECT_FALSE(Saisir(d, [&](TFicheSaisieActionDeSuivi* f) {
        vu = true;
        // The dialog must really hold the activation first, otherwise showing the other window
        // would take nothing away from it.
        f->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        // An action is chosen beforehand, so that the empty answer proves the choice was dropped
        // and not merely never made.
        CliquerLigneSaisieAction(f->ListeEnvoi, LigneDe(f->ActionsEnvoi, appel), 1);
        auto* autre = new QWidget;
        autre->setAttribute(Qt::WA_DeleteOnClose);
        autre->show();
        autre->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(autre));
        autre->close();
    }));
    EXPECT_TRUE(vu);
    EXPECT_FALSE(choix.AvecAction);
    // Cancelling hides the dialog without destroying it: the global pointer is still set after the
    // run.
    ASSERT_NE(FicheSaisieActionDeSuivi, nullptr);
    EXPECT_FALSE(FicheSaisieActionDeSuivi->isVisible());
}

// "Modifier" is guidance's editor of the action kinds: hidden while guidance offers none; offered, a
// click opens it for the sending or the reception kinds, the menus not refreshed meanwhile, and the
// lists read again afterwards, the choice made before given up.
TEST_F(SaisieActionSuivi, ModifierOuvreLEditeurDesActions) {
    DemandeActionSuivi d;
    d.ChoixObligatoire = true;
    std::vector<bool> montres;
    ASSERT_FALSE(Saisir(d, [&](TFicheSaisieActionDeSuivi* f) {
        // isVisibleTo(f) tells whether the panel would show with its dialog, whatever the state of
        // the dialog itself on screen.
        montres = {f->PanelModifierEnvoi->isVisibleTo(f), f->PanelModifierReception->isVisibleTo(f)};
        CliquerSaisieAction(f->BoutonAnnuler);
    }));
    EXPECT_EQ(montres, (std::vector<bool>{false, false}));

    // The guards are taken before the global hooks are replaced. The lambdas set below capture
    // this test's locals by reference, so they must not stay installed after it ends.
    essai::GardeCrochet<OrientationPourEcrans> orientation{OrientationEcrans};
    essai::GardeCrochet<CoquillePourEcrans> coquille{CoquilleEcrans};
    int menus = 0;
    CoquilleEcrans.RafraichissementMenus = [&] { ++menus; };
    std::vector<std::pair<QWidget*, bool>> editions;
    uint32_t nouvelle = 0;
    OrientationEcrans.EditionActionsDeSuiviOfferte = [] { return true; };
    // Stands in for guidance's editor. It notes which dialog and which list it was called for,
    // then asks for a menu refresh as an editor might; the count staying at 0 shows that the
    // dialog keeps that request from reaching the hook.
    OrientationEcrans.EditerListeActionsDeSuivi = [&](QWidget* fiche, bool envois) {
        editions.emplace_back(fiche, envois);
        CoquilleEcrans.RafraichissementMenus();
        // The new kind is created only on the call for the sendings, so the second call, for the
        // receptions, adds nothing. It is turned into a sending while it is still the current
        // record.
        if (envois && ActionDeSuiviCreer("Convocation", "CNV", 95)) {
            nouvelle = NumeroSaisieAction(UniteActionsDeSuivi());
            EXPECT_TRUE(ActionDeSuiviModifierEnvoi(1));
        }
    };
    // Kept only to compare addresses after the run, so as to check that the editor received the
    // dialog itself.
    TFicheSaisieActionDeSuivi* fiche = nullptr;
    std::vector<bool> valider;
    std::vector<uint32_t> envois;
    ASSERT_TRUE(Saisir(d, [&](TFicheSaisieActionDeSuivi* f) {
        fiche = f;
        montres = {f->PanelModifierEnvoi->isVisibleTo(f), f->PanelModifierReception->isVisibleTo(f)};
        test::SauverImage(f, "saisie-action-suivi-modifier-administrateur");
        CliquerLigneSaisieAction(f->ListeEnvoi, LigneDe(f->ActionsEnvoi, appel), 1);
        valider.push_back(f->BoutonValider->isEnabled());
        CliquerSaisieAction(f->PanelModifierEnvoi);
        // The list was read again under the user, so the action chosen before no longer counts and
        // Validate goes back to disabled.
        valider.push_back(f->BoutonValider->isEnabled());
        envois = f->ActionsEnvoi;
        // Unlike the two entries before it, this one is not a state of Validate: it records that
        // no sending row is left selected.
        valider.push_back(f->ListeEnvoi->NombreLignesSelectionnees() == 0);
        CliquerSaisieAction(f->PanelModifierReception);
        // Depends on the list having been read again: if the new kind were absent, LigneDe would
        // give 0 and no valid row would be clicked.
        CliquerLigneSaisieAction(f->ListeEnvoi, LigneDe(f->ActionsEnvoi, nouvelle), 1);
        CliquerSaisieAction(f->BoutonValider);
    }));
    EXPECT_EQ(montres, (std::vector<bool>{true, true}));
    ASSERT_EQ(editions.size(), 2u);
    EXPECT_EQ(editions[0], std::make_pair(static_cast<QWidget*>(fiche), true));
    EXPECT_EQ(editions[1], std::make_pair(static_cast<QWidget*>(fiche), false));
    EXPECT_EQ(menus, 0) << "no menu refresh under the editor";
    ASSERT_NE(nouvelle, 0u);
    EXPECT_EQ(valider, (std::vector<bool>{true, false, true}));
    EXPECT_NE(LigneDe(envois, nouvelle), 0) << "the new kind listed";
    EXPECT_EQ(choix.Action, nouvelle);
}

TEST_F(SaisieActionSuivi, ValeursDonneesEtListes) {
    // One run of the dialog per case: the request, the clicks made before Validate, then the
    // expected answer. An empty clics checks that the preselected values come back untouched.
    struct Cas {
        const char* nom;
        DemandeActionSuivi demande;
        std::function<void(TFicheSaisieActionDeSuivi*)> clics;
        bool reception;
        uint32_t action, agent;
        std::string interlocuteur;
    };
    // No choice is required in these requests, so a preselected action can be validated at once,
    // unlike in the tests where ChoixObligatoire is set.
    DemandeActionSuivi receptionSeule;
    receptionSeule.Envoi = false;
    receptionSeule.Action = visite;
    receptionSeule.Agent = durand;
    DemandeActionSuivi avecResponsables;
    avecResponsables.AvecResponsables = true;
    avecResponsables.Eleve = lucas;
    avecResponsables.Interlocuteur = "M. MARTIN";
    avecResponsables.Action = appel;
    // Differs from the request above only by the case of the name. The expected answer is "M.
    // MARTIN", the spelling of the list and not the one in the request.
    DemandeActionSuivi autreCasse = avecResponsables;
    autreCasse.Interlocuteur = "m. Martin";
    // The pupil and the guardian's name stay filled in on purpose: with the guardians hidden,
    // neither may show up in the list or in the answer.
    DemandeActionSuivi responsablesCaches = avecResponsables;
    responsablesCaches.AvecResponsables = false;
    const std::vector<Cas> cas = {
            {"preselected reception and staff member, validated at once", receptionSeule, [](TFicheSaisieActionDeSuivi*) {}, true, visite,
             durand, ""},
            {"the preselected guardian", avecResponsables, [](TFicheSaisieActionDeSuivi*) {}, false, appel, 0, "M. MARTIN"},
            {"another guardian, the staff member clicked", avecResponsables,
             [this](TFicheSaisieActionDeSuivi* f) {
                 // The rows are "Autre", "M. MARTIN" and "LEGRAND", so 3 is LEGRAND. The staff
                 // member clicked was not preselected, hence noel in the answer.
                 CliquerLigneSaisieAction(f->ListeResponsableEleve, 3);
                 CliquerLigneSaisieAction(f->ListeResponsableAdministratif, LigneDe(f->Agents, noel));
             },
             false, appel, noel, "LEGRAND"},
            {"the preselected guardian found whatever its case", autreCasse, [](TFicheSaisieActionDeSuivi*) {}, false, appel, 0,
             "M. MARTIN"},
            {"the preselected guardian clicked: chosen, kept", avecResponsables,
             [](TFicheSaisieActionDeSuivi* f) { CliquerLigneSaisieAction(f->ListeResponsableEleve, 2); }, false, appel, 0, "M. MARTIN"},
            {"the chosen guardian clicked again: none", avecResponsables,
             [](TFicheSaisieActionDeSuivi* f) {
                 // The first click turns the preselected guardian into a choice and the second
                 // gives it up. A single click, as in the case before, keeps it.
                 CliquerLigneSaisieAction(f->ListeResponsableEleve, 2);
                 CliquerLigneSaisieAction(f->ListeResponsableEleve, 2);
             },
             false, appel, 0, ""},
            {"the preselected staff member clicked twice: none", receptionSeule,
             [this](TFicheSaisieActionDeSuivi* f) {
                 // Same rule for the staff list: after two clicks the answer is 0, and the durand
                 // of the request does not come back.
                 CliquerLigneSaisieAction(f->ListeResponsableAdministratif, LigneDe(f->Agents, durand));
                 CliquerLigneSaisieAction(f->ListeResponsableAdministratif, LigneDe(f->Agents, durand));
             },
             true, visite, 0, ""},
            {"guardians hidden: none read", responsablesCaches, [](TFicheSaisieActionDeSuivi*) {}, false, appel, 0, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::vector<uint32_t> agents;
        std::vector<std::string> responsables;
        // The two lists are copied while the dialog is open and before the case's clicks, so they
        // show what it was opened with.
        ASSERT_TRUE(Saisir(c.demande, [&](TFicheSaisieActionDeSuivi* f) {
            agents = f->Agents;
            responsables = f->Responsables;
            c.clics(f);
            CliquerSaisieAction(f->BoutonValider);
        }));
        EXPECT_EQ(agents, (std::vector<uint32_t>{durand, noel})) << "never the inspector";
        const std::vector<std::string> attendus =
                c.demande.AvecResponsables ? std::vector<std::string>{"Autre", "M. MARTIN", "LEGRAND"} : std::vector<std::string>{};
        EXPECT_EQ(responsables, attendus);
        EXPECT_TRUE(choix.AvecAction);
        EXPECT_EQ(choix.Reception, c.reception);
        EXPECT_EQ(choix.Action, c.action);
        EXPECT_EQ(choix.Agent, c.agent);
        EXPECT_EQ(choix.Interlocuteur, c.interlocuteur);
    }
}

TEST_F(SaisieActionSuivi, CommentaireTapeEtAnnulation) {
    DemandeActionSuivi d;
    d.AvecResponsables = true;
    d.Eleve = lucas;
    d.Agent = noel;
    // "Rappeler lundi " has 15 characters, so the typed text has 75. Cut to 50, it keeps the 15
    // and the first 35 x's.
    const std::string long60(60, 'x');
    ASSERT_TRUE(Saisir(d, [&](TFicheSaisieActionDeSuivi* f) {
        CliquerLigneSaisieAction(f->ListeEnvoi, LigneDe(f->ActionsEnvoi, appel), 1);
        CliquerLigneSaisieAction(f->ListeResponsableEleve, 2);
        f->Commentaire->setFocus();
        QTest::keyClicks(f->Commentaire, QString::fromStdString("Rappeler lundi " + long60));
        test::SauverImage(f, "saisie-action-suivi-administrateur");
        CliquerSaisieAction(f->BoutonValider);
    }));
    EXPECT_EQ(choix.Commentaire, ("Rappeler lundi " + long60).substr(0, 50));
    EXPECT_EQ(choix.Interlocuteur, "M. MARTIN");
    // cancelled: nothing given back
    EXPECT_FALSE(Saisir(d, [&](TFicheSaisieActionDeSuivi* f) {
        // An action is chosen before Cancel, so the empty answer shows that the choice is
        // discarded.
        CliquerLigneSaisieAction(f->ListeEnvoi, LigneDe(f->ActionsEnvoi, appel), 1);
        CliquerSaisieAction(f->BoutonAnnuler);
    }));
    EXPECT_FALSE(choix.AvecAction);
    // a double click on an action validates
    ASSERT_TRUE(Saisir(d, [&](TFicheSaisieActionDeSuivi* f) {
        vcl::TRect r;
        TVyxStringList* l = f->ListeReception->Liste;
        // LigneDe counts from 1 and the grid's rows from 0, hence the minus one. The script never
        // presses Validate: the double click alone has to choose the row and close the dialog.
        l->RectangleCellule(1, LigneDe(f->ActionsReception, visite) - 1, r);
        const QPoint p((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        QTest::mouseDClick(l->Client(), Qt::LeftButton, {}, p);
    }));
    EXPECT_TRUE(choix.Reception);
    EXPECT_EQ(choix.Action, visite);
    // Enter in an action list validates; with a choice required, only once an action is chosen
    d.ChoixObligatoire = true;
    std::vector<bool> visible;
    ASSERT_TRUE(Saisir(d, [&](TFicheSaisieActionDeSuivi* f) {
        // The key goes to the inner grid before anything is chosen. Events are then run, so that a
        // dialog wrongly closed by it would be seen as hidden on the next line.
        QTest::keyClick(f->ListeEnvoi->Liste, Qt::Key_Return);
        QApplication::processEvents();
        visible.push_back(f->isVisible());
        CliquerLigneSaisieAction(f->ListeEnvoi, LigneDe(f->ActionsEnvoi, appel), 1);
        // The same key now follows a click on an action and is the only thing that ends this run.
        QTest::keyClick(f->ListeEnvoi->Liste, Qt::Key_Return);
    }));
    EXPECT_EQ(visible, std::vector<bool>{true}) << "Enter without a choice leaves the dialog open";
    EXPECT_EQ(choix.Action, appel);
}

// The free row typed over in place with a double click, Validate held back meanwhile; the typed text
// is the guardian given back, cut to 20 characters.
TEST_F(SaisieActionSuivi, ResponsableSaisiEnPlace) {
    DemandeActionSuivi d;
    d.AvecResponsables = true;
    d.Eleve = lucas;
    std::vector<bool> valider;
    std::vector<std::string> responsables;
    ASSERT_TRUE(Saisir(d, [&](TFicheSaisieActionDeSuivi* f) {
        CliquerLigneSaisieAction(f->ListeEnvoi, LigneDe(f->ActionsEnvoi, appel), 1);
        valider.push_back(f->BoutonValider->isEnabled());
        // Armed before the double click because the in-place entry has to be typed and ended
        // before the script goes on: the expected {true, false, true} holds only if this middle
        // state is recorded before the one taken after the double click.
        QTimer::singleShot(100, [&] {
            valider.push_back(f->BoutonValider->isEnabled());
            // The in-place field is reached through the keyboard focus, which it must have
            // received by then. If no widget has the focus, nothing is typed.
            QWidget* champ = QApplication::focusWidget();
            if (!champ) return;
            QTest::keyClicks(champ, "Grand-mere de Lucas MARTIN");
            QTest::keyClick(champ, Qt::Key_Return);
        });
        vcl::TRect r;
        TVyxStringList* l = f->ListeResponsableEleve->Liste;
        // Cell (0, 0) is the free row, "Autre", which comes first in the guardians' list.
        l->RectangleCellule(0, 0, r);
        QTest::mouseDClick(l->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        QApplication::processEvents();
        valider.push_back(f->BoutonValider->isEnabled());
        EXPECT_TRUE(f->isVisible()) << "the Enter that ends the entry does not validate the dialog";
        responsables = f->Responsables;
        CliquerSaisieAction(f->BoutonValider);
    }));
    EXPECT_EQ(valider, (std::vector<bool>{true, false, true}));
    // Stops the test before the element access below, which would be undefined on an empty vector.
    ASSERT_FALSE(responsables.empty());
    EXPECT_EQ(responsables[0], "Grand-mere de Lucas") << "cut to 20 characters, the trailing blank dropped";
    EXPECT_EQ(choix.Interlocuteur, "Grand-mere de Lucas") << "cut to 20 characters, the trailing blank dropped";
}

TEST_F(SaisieActionSuivi, PlacementAupresDeLAncre) {
    const QRect ecran(0, 0, 1280, 800);
    struct Cas {
        const char* nom;
        QRect ancre;
        QPoint attendu;
        // The default size spares the cases from repeating it; only the one too wide for the
        // screen gives its own.
        QSize taille = {600, 340};
    };
    // On this 1280 by 800 screen, an anchor at 900 gives 1125, and 1125 + 600 passes 1280, so the
    // window goes to 1125 - 600 = 525. At 455, 680 + 600 is exactly 1280 and still fits. A width
    // of 1300 fits on neither side: (1280 - 1300) / 2 = -10. Vertically, 0 - 12 is off the screen
    // and 688 + 340 passes 800, so both give (800 - 340) / 2 = 230.
    const std::vector<Cas> cas = {
            {"room on the right: at 225 pixels from the anchor's left, 12 above its top", {100, 200, 300, 20}, {325, 188}},
            {"near the right edge: on the left of that point", {900, 200, 300, 20}, {525, 188}},
            {"just fits on the right", {455, 200, 300, 20}, {680, 188}},
            {"neither side fits: centred", {100, 200, 300, 20}, {-10, 188}, {1300, 340}},
            {"anchor at the top: centred vertically", {100, 0, 300, 20}, {325, 230}},
            {"would pass the bottom: centred vertically", {100, 700, 300, 20}, {325, 230}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(PlacerSaisieActionSuivi(c.ancre, c.taille, ecran), c.attendu);
    }

    // the real window beside an anchor near the screen's right edge
    const vcl::TRect bureau = vcl::Screen().Desktop();
    QWidget ancre;
    // Without a frame, the widget's own origin is the top left corner set by setGeometry, so the
    // positions mapped below match it.
    ancre.setWindowFlag(Qt::FramelessWindowHint);
    // The anchor starts 260 pixels before the desktop's right edge, so the point 225 pixels
    // further on leaves only 35 pixels: the dialog cannot fit there and has to go to the left.
    ancre.setGeometry(bureau.Left + bureau.Width() - 260, bureau.Top + 150, 250, 30);
    ancre.show();
    QApplication::processEvents();
    // the sending list alone, for the window to fit the test screen
    DemandeActionSuivi d;
    // The request only holds the address, so the anchor must stay alive and shown for the whole
    // run.
    d.Ancre = &ancre;
    d.Reception = false;
    d.AvecResponsables = true;
    d.Eleve = lucas;
    QRect fenetre;
    ASSERT_TRUE(Saisir(d, [&](TFicheSaisieActionDeSuivi* f) {
        // Read while the dialog is open, and with its frame included, since it is the outer edge
        // that is compared with the anchor.
        fenetre = f->frameGeometry();
        CliquerLigneSaisieAction(f->ListeEnvoi, LigneDe(f->ActionsEnvoi, appel), 1);
        CliquerLigneSaisieAction(f->ListeResponsableEleve, 2);
        f->Commentaire->setFocus();
        QTest::keyClicks(f->Commentaire, "Absent sans justificatif");
        CliquerSaisieAction(f->BoutonValider);
    }));
    const QPoint point = ancre.mapToGlobal(QPoint(225, 0));
    EXPECT_LE(fenetre.right(), bureau.Left + bureau.Width()) << "within the screen";
    // QRect::right() is left + width - 1, the last pixel inside. Adding 1 gives the edge that must
    // touch the anchor's point.
    EXPECT_EQ(fenetre.right() + 1, point.x()) << "on the left of the anchor's point";
    EXPECT_EQ(fenetre.top(), ancre.mapToGlobal(QPoint(0, 0)).y() - 12);
}

} // namespace
