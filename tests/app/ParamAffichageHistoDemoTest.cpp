// The history display parameters' dialog in the running program on the demonstration base, for an
// administrator made on the users screen: three history years give the years combo 4, 3 and 2; the
// combo, the check boxes, a reference subject moved to the displayed side and up, all with the
// mouse and the keyboard, read back from the base saved and opened again; the panels each kind
// shows, with and without history, and the dialog's height.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "Boucle.h"
#include "ComptesALEcran.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "admin/MotDePasse.h"
#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "marks/ConnexionNotes.h"
#include "ScenarioEssai.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/ResultatsPourEcrans.h"
#include "dialogs/ElevesPanel.h"
#include "results/history/EcnParamAffichageHisto.h"
#include "results/history/TypeSuiviHistorique.h"
#include "tables/UniteTable.h"
#include "tables/notes/DonneesParamHisto.h"
#include "tables/notes/TvlHistorique.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/services/TvlService.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/utilisateurs/ModeAcces.h"

namespace tvl::essai_demo {
namespace {

// Runs the history display dialog in five tests that share one fixture. A test logs in, opens the
// demonstration base, settles on a pupil or user, adds history records if the case needs them,
// sets TypeSuiviHistorique to the kind wanted and passes its steps to AvecDialogue. Those steps
// work on the dialog's own widgets. The results are then read from three places: the dialog's
// lists, the parameters and records held by the base, and a count of the refreshes asked for on
// closing.
constexpr ::essai::CompteEssai kAdministrateurParamHisto{"AH", "HISTO"};

class ParamAffichageHistoDemo : public FenetreSurDemo {
protected:
    ::essai::GardeCrochet<uint8_t> genre_{TypeSuiviHistorique};
    ::essai::GardeCrochet<std::vector<uint32_t>> eleves_{ElevesCourants()};
    ::essai::GardeCrochet<ResultatsPourEcrans> resultats_{ResultatsEcrans};
    // after the teacher's entry every base opened asks the teacher: the next test's asks nobody
    ::essai::GardeCrochet<bool> choixEnseignant_{ChoixEntreeEnseignant}, motDePasseALOuverture_{MotDePasseALOuverture};
    // Raised by the lambda put into ResultatsEcrans, which then calls the hook it replaced. That
    // lambda holds this, so the guard on ResultatsEcrans has to put the old hooks back before the
    // fixture goes.
    int actualisations_ = 0;
    // 0 until a pupil is found. AjouterHistorique files its records under this number, so it must
    // be set before the first call.
    uint32_t eleve_ = 0;
    std::vector<LigneParamHisto> metas_; // the pupil's reference subjects this year

    // The steps depend on each other: the account is written to the profiles file, the connection
    // is built on that file, and the window opens for the user logged in. An ASSERT in here only
    // leaves this method, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void OuvrirAdministrateur() {
        const std::string profils = dossier.filePath("Tvl2007.Profils").toStdString();
        ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(profils, {{kAdministrateurParamHisto, "Administrateur de l'historique"}}));
        connexion_.emplace(::essai::ConnexionDonnees::FichierExistant{profils});
        ASSERT_TRUE(connexion_->Connecter(kAdministrateurParamHisto, [] { return ConnecterEtChoisirModeAcces({}); }))
            << "the user typed on the users screen logs in";
        ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
        ASSERT_TRUE(AdministrationEcrans.EstAdministrateur());
        // Read once the window is open and captured by value, so the hook in place at that moment
        // still runs after the count. It may be empty, hence the test before the call.
        const auto suivant = ResultatsEcrans.ActualiserAffichageNoteHistorique;
        ResultatsEcrans.ActualiserAffichageNoteHistorique = [this, suivant] {
            ++actualisations_;
            if (suivant) suivant();
        };
        // the first pupil with three reference subjects or more this year, made the current pupil
        const int32_t annee = AnneeCouranteHistorique();
        // Returning true ends the walk, returning false moves on to the next pupil. If none fits,
        // eleve_ stays 0 and the assertion after the walk reports it.
        UniteEleves().Parcourir(2, [&] {
            const uint32_t e = NumeroCourant(UniteEleves());
            if (EleveCourant().Historique) return false;
            std::vector<LigneParamHisto> m = MatieresParamHisto(e, {annee}, 0);
            // Three is the least the tests can work with: they index metas_[0], metas_[1] and
            // metas_[2] without checking the size again.
            if (m.size() < 3) return false;
            eleve_ = e;
            metas_ = m;
            return true;
        });
        ASSERT_NE(eleve_, 0u) << "a pupil of the demonstration base with services";
        // the pupil the follow-up follows: the one selected
        SelectionRessources[kVueRessourceEleves].Definir(std::vector<uint32_t>{eleve_});
    }

    // A group record of that year and reference subject for the pupil.
    void AjouterHistorique(int32_t annee, uint32_t meta) {
        // The tests give each record its year and reference subject only; the averages are fixed,
        // as nothing here checks them. What counts is which years exist for which subject, since
        // that decides the combo's choices and the subjects listed.
        EnregistrementHistorique h;
        HistoriqueInitialiser(h);
        h.Annee = uint32_t(annee);
        h.EstGroupe = 1;
        h.Eleve = eleve_;
        h.MetaMatiere = meta;
        h.Nombre = 1;
        h.MoyenneEleve = 0x0C00;
        h.MoyenneClasse = 0x0B00;
        ASSERT_TRUE(HistoriqueCreer(h));
    }

    // The dialog opened as the follow-up's button opens it, the steps played on it, closed with its
    // button as the last step.
    void AvecDialogue(const std::function<void(TFicheParamHisto&)>& gestes) {
        ::essai::Scenario scenario({{[] { return FicheParamHisto && FicheParamHisto->isVisible(); },
                                     [&] {
                                         TFicheParamHisto& d = *FicheParamHisto;
                                         // An ASSERT failing inside the steps returns from their
                                         // own lambda only. The click on the close button below
                                         // still happens, so the dialog ends and the test goes on
                                         // to report instead of waiting.
                                         gestes(d);
                                         QTest::mouseClick(d.BtnFermer, Qt::LeftButton);
                                     }}});
        // Returns only when the dialog is closed, so the scenario has to be set up before this
        // call. If the dialog never shows, its step is not played and the expectation on Joue
        // fails.
        OuvrirParametresHistorique();
        EXPECT_TRUE(scenario.Joue());
        EXPECT_EQ(FicheParamHisto, nullptr) << "freed on closing";
    }

    // Rows are counted from 1 and leave out the fixed ones, while RectangleCellule counts from 0
    // with the fixed ones included. With one fixed row, ligne 1 gives 1 + 1 - 1 = 1, the row just
    // under the header.
    static void CliquerLigne(TVyxStringList* l, int ligne) {
        vcl::TRect r;
        l->RectangleCellule(0, l->FixedRows() + ligne - 1, r);
        QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        essai_coquille::TournerJusquAOisivete();
    }
    // The index array is read from 1 up to and including Nombre. The copy is an ordinary vector
    // from 0, so displayed row n is v[n - 1], and a Nombre of 0 gives an empty vector.
    static std::vector<uint32_t> Elements(const TypeTableauIndices& t) {
        std::vector<uint32_t> v;
        for (uint32_t i = 1; i <= t.Nombre; ++i) v.push_back(t[i]);
        return v;
    }
    // A picture that cannot be written fails the test. The ASSERT needs a void function, and
    // callers wrap the call so that their own steps stop too.
    static void Photographier(QWidget* w, const char* nom) {
        ASSERT_TRUE(w->grab().save(::essai::DossierArtefacts() + "/" + nom));
    }
};

TEST_F(ParamAffichageHistoDemo, AnneesCasesEtMatieresEnregistreesDansLaBase) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    // The later count of exactly three years, and so the combo's 4, 3 and 2, holds only if no
    // history is there beforehand.
    ASSERT_EQ(HistoriquesCompterAnnees(), 0u) << "the demonstration base starts without history";
    const int32_t annee = AnneeCouranteHistorique();
    // a reference subject the pupil does not follow this year, in the history three years back only;
    // another over the last two
    uint32_t ancienne = 0;
    // Keeps the first reference subject that is absent from metas_ and stops there. Being absent
    // this year, it can reach the dialog's list only through its history record, which makes it a
    // probe for the range of years shown.
    UniteMetaMatieres().Parcourir(2, [&] {
        const uint32_t m = NumeroCourant(UniteMetaMatieres());
        if (std::none_of(metas_.begin(), metas_.end(), [m](const LigneParamHisto& l) { return l.MetaMatiere == m; })) ancienne = m;
        return ancienne != 0;
    });
    ASSERT_NE(ancienne, 0u);
    // Passes if the change succeeds or if the subject is already displayed. The record is read
    // only when the change answers false.
    ASSERT_TRUE(ModifierAfficheeDeMetaMatiere(ancienne, true) || LireEnregistrement<MetaMatiere>(ancienne)->AfficheeHistorique);
    const uint32_t recente = metas_[1].MetaMatiere, cachee = metas_[2].MetaMatiere;
    const auto dansLignes = [](const TFicheParamHisto& d, uint32_t m) {
        return std::any_of(d.Lignes.begin(), d.Lignes.end(), [m](const LigneParamHisto& l) { return l.MetaMatiere == m; });
    };
    ASSERT_NO_FATAL_FAILURE(AjouterHistorique(annee - 3, ancienne));
    ASSERT_NO_FATAL_FAILURE(AjouterHistorique(annee - 2, recente));
    ASSERT_NO_FATAL_FAILURE(AjouterHistorique(annee - 1, recente));
    // Three records over two subjects, each in a different year: one for ancienne, two for
    // recente. With the current year that makes the four years the dialog offers first.
    ASSERT_EQ(HistoriquesCompterAnnees(), 3u);
    // every reference subject of the pupil ordered 1, 2, 3..., the last one not displayed
    std::vector<uint32_t> ordonnees;
    for (const LigneParamHisto& l : metas_)
        if (l.MetaMatiere != cachee) ordonnees.push_back(l.MetaMatiere);
    // The hidden subject goes last, so it gets the highest order. With three subjects the orders
    // are 1, 2 and 3, and 3 is the hidden one; once displayed it must therefore land at the end of
    // the other list.
    ordonnees.push_back(cachee);
    int32_t ordre = 0;
    for (uint32_t m : ordonnees) {
        // The two changes below take no record number: they act on the record this search makes
        // current, so it has to succeed first.
        ASSERT_TRUE(MetaMatieresTrouverParNom(NomDeMetaMatiere(m)));
        MetaMatiereModifierOrdre(++ordre);
        MetaMatiereModifierAffichee(m != cachee);
    }
    TypeSuiviHistorique = kSuiviEleve;

    AvecDialogue([&](TFicheParamHisto& d) {
        EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Paramètres d'affichage"));
        // The choices run from the history years plus the current one down to 2: 3 + 1 = 4, then
        // 3, then 2.
        ASSERT_EQ(d.ComboAnnees->count(), 3);
        EXPECT_EQ(d.ComboAnnees->itemText(0), "4");
        EXPECT_EQ(d.ComboAnnees->itemText(1), "3");
        EXPECT_EQ(d.ComboAnnees->itemText(2), "2");
        EXPECT_EQ(d.ComboAnnees->currentText(), "4") << "nothing chosen yet: the history years and one more";
        EXPECT_EQ(d.Annees, (std::vector<int32_t>{annee - 3, annee - 2, annee - 1, annee}));
        for (QWidget* p : {static_cast<QWidget*>(d.PanelGroupeMatieres), static_cast<QWidget*>(d.PanelAnnees),
                           static_cast<QWidget*>(d.PanelRedoublement), static_cast<QWidget*>(d.PanelGraphes)})
            EXPECT_TRUE(p->isVisible()) << p->objectName().toStdString();
        EXPECT_FALSE(d.PanelNomsProfesseurs->isVisible());
        EXPECT_FALSE(d.PanelNombreClasses->isVisible());
        EXPECT_EQ(Elements(d.SelectionMatieres->ElementsOrigine), std::vector<uint32_t>{cachee});
        EXPECT_TRUE(dansLignes(d, ancienne)) << "its year is shown";
        EXPECT_TRUE(dansLignes(d, recente));
        for (TVyxStringList* l : {d.SelectionMatieres->ListeOrigine, d.SelectionMatieres->ListeDestination})
            EXPECT_EQ(l->LireNombreColonnes(), 1);
        ASSERT_NO_FATAL_FAILURE(Photographier(&d, "ParamAffichageHisto-administrateur-4-annees.png"));

        // two years: the current one and the one before; the subject of three years back goes
        d.ComboAnnees->setFocus();
        // The first key goes from 4 to 3, the second from 3 to 2. The choice of 3 is passed
        // through, so the checks below also cover lists rebuilt twice in a row.
        QTest::keyClick(d.ComboAnnees, Qt::Key_Down);
        QTest::keyClick(d.ComboAnnees, Qt::Key_Down);
        essai_coquille::TournerJusquAOisivete();
        EXPECT_EQ(d.ComboAnnees->currentText(), "2");
        // Read while the dialog is still open: a choice is stored at once, not when the dialog
        // closes.
        EXPECT_EQ(AdministrationEcrans.ParametresAffichageHistorique().AnneesEleves, 2);
        EXPECT_EQ(d.Annees, (std::vector<int32_t>{annee - 1, annee}));
        EXPECT_FALSE(dansLignes(d, ancienne)) << "its year is no longer shown";
        for (TVyxStringList* l : {d.SelectionMatieres->ListeOrigine, d.SelectionMatieres->ListeDestination})
            EXPECT_EQ(l->LireNombreColonnes(), 1) << "the lists rebuilt keep their column";
        EXPECT_FALSE(Elements(d.SelectionMatieres->ElementsDestination).empty());

        // The click falls 6 pixels from the left edge, on the box itself. The centre of a wide
        // check box can lie beyond its label, where a click may not count.
        QTest::mouseClick(d.CheckBoxSansGraphes, Qt::LeftButton, {}, QPoint(6, d.CheckBoxSansGraphes->height() / 2));
        QTest::mouseClick(d.CheckBoxDerniereAnnee, Qt::LeftButton, {}, QPoint(6, d.CheckBoxDerniereAnnee->height() / 2));
        EXPECT_TRUE(AdministrationEcrans.ParametresAffichageHistorique().SansGraphes);
        EXPECT_TRUE(AdministrationEcrans.ParametresAffichageHistorique().DerniereAnneeSeule);

        // the hidden subject chosen and moved to the displayed side, then one place up
        CliquerLigne(d.SelectionMatieres->ListeOrigine, 1);
        QTest::mouseClick(d.SelectionMatieres->BtnAjouter, Qt::LeftButton);
        essai_coquille::TournerJusquAOisivete();
        EXPECT_EQ(LireEnregistrement<MetaMatiere>(cachee)->AfficheeHistorique, 1);
        std::vector<uint32_t> affichees = Elements(d.SelectionMatieres->ElementsDestination);
        ASSERT_EQ(affichees.back(), cachee) << "added at the end of the displayed side";
        // The neighbour just above the last row, which the Up button will pass. Its order is read
        // before the click, because the move changes it.
        const uint32_t depassee = affichees[affichees.size() - 2];
        const int32_t ordreDepassee = LireEnregistrement<MetaMatiere>(depassee)->Ordre;
        // Rows count from 1, so the size of the list is the number of its last row, where the
        // subject was just added.
        CliquerLigne(d.SelectionMatieres->ListeDestination, int(affichees.size()));
        QTest::mouseClick(d.SelectionMatieres->BtnHaut, Qt::LeftButton);
        essai_coquille::TournerJusquAOisivete();
        affichees = Elements(d.SelectionMatieres->ElementsDestination);
        EXPECT_EQ(affichees[affichees.size() - 2], cachee);
        // The two subjects exchange places: if the one passed had order 2, the moved one now has 2
        // and the other 3.
        EXPECT_EQ(LireEnregistrement<MetaMatiere>(cachee)->Ordre, ordreDepassee) << "it takes the order of the one it passed";
        EXPECT_EQ(LireEnregistrement<MetaMatiere>(depassee)->Ordre, ordreDepassee + 1);
        ASSERT_NO_FATAL_FAILURE(Photographier(&d, "ParamAffichageHisto-administrateur-2-annees-deplacee.png"));
    });
    // The combo, the two boxes and the moves all changed something while the dialog was open, yet
    // the count stays at one: only closing asks for the refresh.
    EXPECT_EQ(actualisations_, 1) << "closing refreshes the follow-up once";

    // Taken before the base is closed, to be compared with the record read after it is opened
    // again.
    const int32_t ordreCachee = LireEnregistrement<MetaMatiere>(cachee)->Ordre;
    ASSERT_TRUE(EnregistrerBase(0));
    const std::string chemin = dossier.filePath(QFileInfo(TVL_BASE_DEMO).fileName()).toStdString();
    FermerBase();
    ASSERT_TRUE(OuvrirBase(chemin, false)) << essai_coquille::MessagesVus(messages);
    essai_coquille::TournerJusquAOisivete();
    const ParametresHistorique p = AdministrationEcrans.ParametresAffichageHistorique();
    EXPECT_EQ(p.AnneesEleves, 2);
    EXPECT_EQ(p.AnneesClasses, 0) << "the pupils' count alone";
    EXPECT_TRUE(p.SansGraphes);
    EXPECT_TRUE(p.DerniereAnneeSeule);
    EXPECT_FALSE(p.NomsProfesseurs);
    EXPECT_EQ(LireEnregistrement<MetaMatiere>(cachee)->AfficheeHistorique, 1);
    EXPECT_EQ(LireEnregistrement<MetaMatiere>(cachee)->Ordre, ordreCachee);
    EXPECT_EQ(HistoriquesCompterAnnees(), 3u);
}

// The former pupils' combo reads and writes the pupils' count, the one their follow-up uses.
TEST_F(ParamAffichageHistoDemo, LesAnciensElevesPartagentLeNombreDesEleves) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    const int32_t annee = AnneeCouranteHistorique();
    for (int32_t a : {annee - 2, annee - 1}) ASSERT_NO_FATAL_FAILURE(AjouterHistorique(a, metas_[0].MetaMatiere));
    ParametresHistorique p;
    // The two counts differ on purpose: showing 2 proves that the combo reads the pupils' count,
    // as reading the classes' would show 3.
    p.AnneesEleves = 2;
    p.AnneesClasses = 3;
    ASSERT_TRUE(AdministrationEcrans.ModifierParametresAffichageHistorique(p));
    TypeSuiviHistorique = kSuiviAncienEleve;
    AvecDialogue([&](TFicheParamHisto& d) {
        ASSERT_EQ(d.ComboAnnees->count(), 2);
        EXPECT_EQ(d.ComboAnnees->currentText(), "2") << "the pupils' count, not the classes'";
        d.ComboAnnees->setFocus();
        // Two history years give the choices 3 and 2, with 2 current, so one step up selects 3.
        QTest::keyClick(d.ComboAnnees, Qt::Key_Up);
        essai_coquille::TournerJusquAOisivete();
        EXPECT_EQ(d.ComboAnnees->currentText(), "3");
    });
    EXPECT_EQ(AdministrationEcrans.ParametresAffichageHistorique().AnneesEleves, 3);
    EXPECT_EQ(AdministrationEcrans.ParametresAffichageHistorique().AnneesClasses, 3);
}

// A user of a consultation group made on the users screen: the base keeps its parameters, and the
// boxes he clicks and the years he picks go back to what it keeps.
TEST_F(ParamAffichageHistoDemo, EnConsultationLeDialogueMontreCeQueLaBaseGarde) {
    static constexpr ::essai::CompteEssai kLecteurHisto{"LH", "LECTURE"};
    const std::string profils = dossier.filePath("Tvl2007.Profils").toStdString();
    ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(profils, {{kLecteurHisto, "Lecteur de l'historique", "Lecture de l'historique", {}, {}, true}}));
    connexion_.emplace(::essai::ConnexionDonnees::FichierExistant{profils});
    ASSERT_TRUE(connexion_->Connecter(kLecteurHisto, [] { return ConnecterEtChoisirModeAcces({}); }));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
    // Without this check a login with full rights would make the refusals below fail for the wrong
    // reason.
    ASSERT_EQ(ModeAcces, kAccesConsultation);
    // The expected values come from the base before the dialog opens, so the test does not depend
    // on how the demonstration base is set.
    const ParametresHistorique avant = AdministrationEcrans.ParametresAffichageHistorique();
    TypeSuiviHistorique = kSuiviClasseOuNiveau;
    AvecDialogue([&](TFicheParamHisto& d) {
        ASSERT_TRUE(d.CheckBoxNomsProfesseurs->isVisible());
        EXPECT_EQ(d.CheckBoxNomsProfesseurs->Checked(), avant.NomsProfesseurs);
        QTest::mouseClick(d.CheckBoxNomsProfesseurs, Qt::LeftButton, {}, QPoint(6, d.CheckBoxNomsProfesseurs->height() / 2));
        essai_coquille::TournerJusquAOisivete();
        EXPECT_EQ(AdministrationEcrans.ParametresAffichageHistorique().NomsProfesseurs, avant.NomsProfesseurs) << "refused";
        EXPECT_EQ(d.CheckBoxNomsProfesseurs->Checked(), avant.NomsProfesseurs) << "the box shows what the base keeps";
        ASSERT_NO_FATAL_FAILURE(Photographier(&d, "ParamAffichageHisto-consultation.png"));
    });
}

// The panels of each kind, with the history's years and without: the years, repeated-level and
// graphs options need a history year; the height is the visible panels' and the button's, plus 45.
TEST_F(ParamAffichageHistoDemo, LesPanneauxDeChaqueGenre) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    struct Cas {
        uint8_t genre;
        bool historique;
        // matières, années, redoublement, graphes, noms des professeurs, nombre de classes
        std::array<bool, 6> visibles;
    };
    // The cases without history must come first: the first one that needs it adds a record, and
    // that record stays for the rest of the test.
    const std::vector<Cas> cas = {
        {kSuiviEleve, false, {true, false, false, false, false, false}},
        {kSuiviClasseOuNiveau, false, {false, false, false, false, true, false}},
        {kSuiviProfesseur, false, {false, false, false, false, false, true}},
        {kSuiviMatiereReference, false, {false, false, false, false, true, false}},
        {kSuiviEleve, true, {true, true, true, true, false, false}},
        {kSuiviAncienEleve, true, {true, true, true, true, false, false}},
        {kSuiviClasseOuNiveau, true, {false, true, false, true, true, false}},
        {kSuiviProfesseur, true, {false, true, false, true, false, true}},
        {kSuiviMatiereReference, true, {false, false, false, true, true, false}},
    };
    for (const Cas& c : cas) {
        // Adds a single record, at the first case with history; the later ones find a year already
        // there and reuse it.
        if (c.historique && HistoriquesCompterAnnees() == 0) {
            ASSERT_NO_FATAL_FAILURE(AjouterHistorique(AnneeCouranteHistorique() - 1, metas_[0].MetaMatiere));
        }
        TypeSuiviHistorique = c.genre;
        AvecDialogue([&](TFicheParamHisto& d) {
            const std::array<TVyxPanel*, 6> panneaux = {d.PanelGroupeMatieres, d.PanelAnnees,  d.PanelRedoublement,
                                                        d.PanelGraphes,        d.PanelNomsProfesseurs, d.PanelNombreClasses};
            int hauteur = 0;
            for (size_t i = 0; i < panneaux.size(); ++i) {
                // A Qt widget counts as visible only while its window is shown, so this has to be
                // read inside the dialog's steps.
                EXPECT_EQ(panneaux[i]->isVisible(), c.visibles[i]) << int(c.genre) << " " << c.historique << " " << panneaux[i]->objectName().toStdString();
                if (panneaux[i]->isVisible()) hauteur += panneaux[i]->height();
            }
            // Hidden panels add nothing. For kSuiviProfesseur without history, only
            // PanelNombreClasses counts: its height, the button's and 45.
            EXPECT_EQ(d.ClientHeight(), hauteur + d.BtnFermer->height() + 45) << int(c.genre);
            if (c.genre == kSuiviEleve && !c.historique) {
                ASSERT_NO_FATAL_FAILURE(Photographier(&d, "ParamAffichageHisto-administrateur-sans-historique.png"));
            }
            if (c.genre == kSuiviProfesseur && c.historique) {
                ASSERT_NO_FATAL_FAILURE(Photographier(&d, "ParamAffichageHisto-administrateur-professeur.png"));
            }
        });
    }
}

// A teacher logged in at the teacher's entry sees, of a pupil's reference subjects, those he teaches
// in the pupil's class (not its head teacher): neither the others of this year nor one of the
// history only.
TEST_F(ParamAffichageHistoDemo, UnProfesseurConnecteNeVoitQueSesMatieres) {
    ::essai::ConnexionNotes connexion;
    ASSERT_TRUE(connexion.Connecter(::essai::kSuperviseur));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
    const auto suivant = ResultatsEcrans.ActualiserAffichageNoteHistorique;
    const int32_t annee = AnneeCouranteHistorique();
    const CalendrierBase calendrier = LireCalendrier();
    // the reference subjects of the main services of each class by teacher, read from the services
    std::map<std::pair<uint32_t, uint32_t>, std::set<uint32_t>> enseignees;
    ParcourirNumeros(UniteServices().Table(), [&] {
        const Service& sv = ServiceCourant();
        // Only main services given to a whole class are kept, by class and teacher. The set holds
        // a reference subject once even if several services lead to it, which keeps the size
        // comparison below meaningful.
        if (sv.Principal && sv.Classe != 0 && sv.Groupe == 0 && sv.Professeur >= 2)
            if (const auto m = LireEnregistrement<Matiere>(sv.Matiere); m && m->MetaMatiere != 0)
                enseignees[{sv.Classe, sv.Professeur}].insert(m->MetaMatiere);
        return false;
    });
    uint32_t professeur = 0;
    std::set<uint32_t> attendues;
    uint32_t autre = 0;
    UniteEleves().Parcourir(2, [&] {
        const uint32_t e = NumeroCourant(UniteEleves());
        if (EleveCourant().Historique) return false;
        const uint32_t classe = LireClasseEleveEntreDates(e, calendrier.PremierJour, calendrier.DernierJour);
        const auto k = LireEnregistrement<Classe>(classe);
        if (!k) return false;
        const std::vector<LigneParamHisto> toutes = MatieresParamHisto(e, {annee}, 0);
        for (const auto& [cle, metas] : enseignees) {
            // Both head teacher fields are checked, so neither head teacher of the class can be
            // picked.
            if (cle.first != classe || cle.second == k->ProfPrincipal || cle.second == k->ProfPrincipal2) continue;
            // The teacher must have fewer subjects than the pupil follows, so that at least one is
            // left to be hidden. With 2 against 10 he fits, with 10 against 10 he does not.
            if (metas.empty() || metas.size() >= toutes.size()) continue;
            for (const LigneParamHisto& l : toutes)
                if (!metas.count(l.MetaMatiere)) autre = l.MetaMatiere;
            if (autre == 0) continue;
            eleve_ = e;
            professeur = cle.second;
            attendues = metas;
            return true;
        }
        return false;
    });
    ASSERT_NE(professeur, 0u) << "a teacher of some of a pupil's subjects in the demonstration base";
    // The subject he does not teach now has a history year as well as this year's service, so
    // neither source may bring it into his list.
    ASSERT_NO_FATAL_FAILURE(AjouterHistorique(annee - 1, autre));
    ASSERT_TRUE(::essai::ConnexionNotes::DonnerProfil(professeur));
    ASSERT_NO_FATAL_FAILURE(RouvrirEnEnseignant(connexion, professeur, true));
    ASSERT_EQ(ProfesseurConnecte, professeur);
    // Set after the reopening, so that only refreshes asked for from here on are counted.
    ResultatsEcrans.ActualiserAffichageNoteHistorique = [this, suivant] {
        ++actualisations_;
        if (suivant) suivant();
    };
    SelectionRessources[kVueRessourceEleves].Definir(std::vector<uint32_t>{eleve_});
    TypeSuiviHistorique = kSuiviEleve;
    AvecDialogue([&](TFicheParamHisto& d) {
        std::set<uint32_t> vues;
        for (const LigneParamHisto& l : d.Lignes) vues.insert(l.MetaMatiere);
        // Comparing whole sets catches both a subject of his that is missing and one that should
        // not be there.
        EXPECT_EQ(vues, attendues);
        EXPECT_FALSE(vues.count(autre));
        ASSERT_NO_FATAL_FAILURE(Photographier(&d, "ParamAffichageHisto-professeur-connecte.png"));
    });
    EXPECT_EQ(actualisations_, 1);
}

} // namespace
} // namespace tvl::essai_demo
