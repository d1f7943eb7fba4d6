// The notebook recap's screen over the fixture timetable, docked as the recap chooser docks it:
// subjects picked with the mouse in the picker, rows opened and closed by clicks and by the expand
// button, the options dialog answered with the mouse, the week selector emptied, a class missing;
// as the supervisor and as a teacher without the consulting right. Pictures under
// build/test-artifacts, named with the rights they were taken with.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <string>
#include <tuple>
#include <vector>

#include "GardeCrochet.h"
#include "basefile/EnteteBase.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/VclSaisie.h"
#include "controls/VieScolairePourEcrans.h"
#include "homework/FicheRecapitulatifCahierDeTexte.h"
#include "homework/ImpCahierDeTexteRecapitulatif.h"
#include "homework/ListeDesMatieresRecap.h"
#include "homework/RecapitulatifCahierDeTexte.h"
#include "homework/SaisieCahier.h"
#include "marks/ConnexionNotes.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "tables/EssaiCours.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TvlTravailAFaire.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"

namespace tvl {

class TFicheListeDesMatieres;

namespace {

using Q = essai::Quinzaine;

std::string Utf8Recap(const std::string& t) { return win::ToQString(t).toStdString(); }

class RecapCahierEcran : public essai::EssaiEmploiDuTemps {
protected:
    essai::ConnexionNotes connexion;
    essai::GardeCrochet<OptionsRecapCahierDeTexte> gardeOptions{OptionsRecapCDT};
    essai::GardeCrochet<PeriodeRecapCahierDeTexte> gardePeriode{PeriodeRecapCDT};
    essai::GardeCrochet<CibleRecapCahierDeTexte> gardeCible{CibleRecapCDT};
    QWidget fenetre;
    QWidget* hote = nullptr;
    uint32_t pythagore = 0, lundiB4 = 0;

    void SetUp() override {
        EssaiEmploiDuTemps::SetUp();
        ParametresBase& p = ParametresBaseCourante();
        p.PremierJour = quinzaine.calendrier.PremierJour;
        p.DernierJour = quinzaine.calendrier.DernierJour;
        p.JoursOuvres = quinzaine.grille.JoursOuvres;
        OptionsRecapCDT = {};
        LongSetVider(MatieresSelectionneesRecap);
        ASSERT_TRUE(CreerCahierDeTexte("Pythagore", e.mardi, essai::Semaines({3})));
        pythagore = CahierDeTexteNumeroCourant();
        ASSERT_TRUE(CreerTravailAFaire("Le th\xE9or\xE8me", kTravailAApprendre, pythagore, Q::Jour(22)));
        ASSERT_TRUE(CreerTravailAFaire("Exercice 3", kTravailAFaire, pythagore, Q::Jour(18)));
        ASSERT_TRUE(CreerCahierDeTexte("Conjugaison", e.lundiB, essai::Semaines({4})));
        lundiB4 = CahierDeTexteNumeroCourant();
        PeriodeRecapCDT = {};
        for (int32_t w = 3; w <= 5; ++w) PeriodeRecapCDT.Semaines.Ajouter(w);
        SelectionRessources[kVueRessourceClasses].Remplacer(e.sixieme);
        fenetre.resize(1280, 760);
        hote = new QWidget(&fenetre);
        hote->setGeometry(0, 0, 1280, 760);
        fenetre.show();
    }
    void TearDown() override {
        RetirerRecapCahierDeTexte();
        SelectionRessources.Reinitialiser();
        LongSetVider(MatieresSelectionneesRecap);
        EssaiEmploiDuTemps::TearDown();
    }
    TFicheRecapitulatifCahierDeTexte* Ouvrir() {
        AfficherRecapCahierDeTexte(hote);
        QApplication::processEvents();
        return FicheRecapitulatifCahierDeTexte();
    }
    TFicheRecapitulatifCahierDeTexte* F() { return FicheRecapitulatifCahierDeTexte(); }
    TVyxStringList* Picker() { return hote->findChild<TVyxStringList*>("ListeMatiere"); }
    void Image(const std::string& nom) {
        QApplication::processEvents();
        test::SauverImage(&fenetre, nom);
    }
    // A click on the row (grid row) of the list, in its column.
    static void Cliquer(TVyxStringList* l, int colonne, int ligne, Qt::KeyboardModifiers touches = {}) {
        vcl::TRect r;
        l->RectangleCellule(colonne, ligne, r);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, touches, QPoint(r.Left + 4, r.Top + 3));
        QApplication::processEvents();
    }
    std::string Titre() { return Utf8Recap(F()->Titre->Caption()); }
    int32_t LignesCourantesDe(uint32_t position) {
        EXPECT_TRUE(AllerALigneRecapCahierDeTexte(position));
        return LigneRecapCourante().LignesCourantes;
    }
};

// The supervisor, with two classes selected: the first alone is kept. The picker lists the three
// subjects of 6A with their teachers and selects the first; the title names the class and French's
// teacher. Ctrl+click adds maths; a click on a course row opens its entry alone, the expand button
// opens every entry; the period chooser is left alone by the absence rules while docked.
TEST_F(RecapCahierEcran, SuperviseurChoisitMatieresEtDeploie) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    EXPECT_FALSE(VieScolaireEcrans.EcranHorsAbsencesAncre());
    // two classes selected: the first one alone stays
    SelectionRessources[kVueRessourceClasses].Definir(std::vector<uint32_t>{e.sixieme, e.cinquieme});
    ASSERT_TRUE(Ouvrir());
    EXPECT_EQ(SelectionRessources[kVueRessourceClasses].Nombre(), 1u);
    EXPECT_EQ(SelectionRessources[kVueRessourceClasses].Element(), e.sixieme);
    EXPECT_TRUE(VieScolaireEcrans.EcranHorsAbsencesAncre()) << "the recap's period is not an absence period";
    EXPECT_EQ(PeriodeRecapCDT.Dates.Debut, Q::Jour(14));
    ASSERT_TRUE(Picker());
    ASSERT_EQ(Picker()->RowCount(), 3);
    ASSERT_EQ(MatieresSelectionneesRecap.Nombre, 1u);
    EXPECT_EQ(MatieresSelectionneesRecap[1], e.francais);
    EXPECT_EQ(Titre(), "  " + Utf8Recap(TraduireCle("EcnAffCahierTexteTitrePourClasse")) + " 6A - LEROY Paul");
    EXPECT_EQ(F()->Titre->Font().Color(), vcl::clBlack);
    ASSERT_EQ(NombreLignesRecapCahierDeTexte(), 3u) << "week 4's French entry";
    Image("RecapCahier-superviseur-francais");

    // maths added with Ctrl: the sort by date mixes both, course rows name the subject
    Cliquer(Picker(), 0, 2, Qt::ControlModifier);
    ASSERT_EQ(MatieresSelectionneesRecap.Nombre, 2u);
    ASSERT_EQ(NombreLignesRecapCahierDeTexte(), 6u);
    EXPECT_EQ(Titre(), "  " + Utf8Recap(TraduireCle("EcnAffCahierTexteTitrePourClasse")) + " 6A");
    ASSERT_TRUE(AllerALigneRecapCahierDeTexte(3));
    EXPECT_EQ(LigneRecapCourante().Cahier, pythagore);
    EXPECT_EQ(LigneRecapCourante().LignesDeployees, 4);
    EXPECT_EQ(LignesCourantesDe(3), 1);

    // a click on Pythagore's course row opens its entry alone
    TVyxStringList* l = F()->ListeRecap;
    Cliquer(l, 1, 2);
    EXPECT_EQ(LignesCourantesDe(3), 4);
    EXPECT_EQ(LignesCourantesDe(6), 1);
    EXPECT_EQ(l->LireHauteurLigne(3), 4 * (l->DefaultRowHeight() + 3));
    Image("RecapCahier-superviseur-deploye-un");
    // a click in the entry's content column does not close it
    Cliquer(l, 1, 3);
    EXPECT_EQ(LignesCourantesDe(3), 4);
    // the expand button opens every entry (Conjugaison has one line: it stays one)
    QTest::mousePress(F()->BtnDeploiement, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(OptionsRecapCDT.Deploye);
    EXPECT_EQ(LignesCourantesDe(3), 4);
    EXPECT_EQ(LignesCourantesDe(6), 1);
    Image("RecapCahier-superviseur-tout-deploye");

    // another class chosen: the chooser's refresh lists 5B's subjects
    SelectionRessources[kVueRessourceClasses].Remplacer(e.cinquieme);
    ActualiserRecapCahierDeTexte(false);
    EXPECT_EQ(Titre(), "  " + Utf8Recap(TraduireCle("EcnAffCahierTexteTitrePourClasse")) + " 5B");
    EXPECT_EQ(Picker()->RowCount(), 3) << "French, Latin and maths of 5B";
    EXPECT_EQ(MatieresSelectionneesRecap.Nombre, 2u) << "French and maths still taught";
}

// The recap printout builds its own rows: printing 6A's maths, then every subject one a page, leaves
// the screen's French rows as they were.
TEST_F(RecapCahierEcran, LImpressionLaisseLesRangsDeLEcran) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    ASSERT_TRUE(Ouvrir());
    const std::vector<LigneRecapCahierDeTexte>* ecran = TableRecapCahierDeTexte();
    ASSERT_NE(ecran, nullptr);
    const auto rangs = [](const std::vector<LigneRecapCahierDeTexte>& v) {
        std::vector<std::tuple<uint32_t, uint32_t, uint8_t, uint8_t>> t;
        for (const LigneRecapCahierDeTexte& l : v) t.emplace_back(l.Cours, l.Cahier, l.LigneCours, l.GenreEntete);
        return t;
    };
    const auto avant = rangs(*ecran);
    ASSERT_EQ(avant.size(), 3u);
    DemandeImpRecapCdT d;
    d.Numero = e.sixieme;
    d.Matieres = {e.maths};
    TFicheImpCdTRecapitulatif impression(d);
    ASSERT_EQ(impression.Erreur, "");
    impression.Lignes().Creer();
    impression.ConstruireLignes(200, impression.MatieresAImprimer(true));
    EXPECT_GT(impression.Lignes().Nombre(), 4u);
    impression.Lignes().Liberer();
    impression.CheckBoxUnePageParMatiere->setChecked(true);
    impression.Lignes().Creer();
    impression.ConstruireLignes(200, impression.MatieresAImprimer(false));
    impression.Lignes().Liberer();
    ASSERT_EQ(TableRecapCahierDeTexte(), ecran);
    EXPECT_EQ(rangs(*ecran), avant);
    EXPECT_EQ(F()->ListeRecap->RowCount(), 4);
}
// The options dialog answered with the mouse: unchecking "only filled entries" lists every
// occurrence, with the not-filled rows; checking sort by subject makes subject blocks.
TEST_F(RecapCahierEcran, OptionsParLeDialogue) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    ASSERT_TRUE(Ouvrir());
    Cliquer(Picker(), 0, 2, Qt::ControlModifier);
    ASSERT_EQ(NombreLignesRecapCahierDeTexte(), 6u);
    QTimer::singleShot(0, [] {
        TFicheParamAffRecapitulatifCahierDeTexte* d = FicheParamAffRecapitulatifCahierDeTexte();
        ASSERT_TRUE(d);
        EXPECT_TRUE(d->RBMatiere->isEnabled());
        EXPECT_FALSE(d->CBJ[5]->isVisible()) << "Saturday is closed";
        QTest::mouseClick(d->CBCDTRempli, Qt::LeftButton, {}, QPoint(6, d->CBCDTRempli->height() / 2));
        QTest::mouseClick(d->RBMatiere, Qt::LeftButton, {}, QPoint(6, d->RBMatiere->height() / 2));
        test::SauverImage(d, "RecapCahier-superviseur-options");
        QTest::mouseClick(d->BtnFermer, Qt::LeftButton);
    });
    QTest::mouseClick(F()->BtnParam, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(OptionsRecapCDT.UniquementRemplis);
    EXPECT_TRUE(OptionsRecapCDT.TriParMatiere);
    ASSERT_TRUE(AllerALigneRecapCahierDeTexte(1));
    EXPECT_EQ(LigneRecapCourante().GenreEntete, kEnteteRecapMatiere);
    // every occurrence of weeks 3 to 5: French on 3 Mondays and the replacement, maths on 2 Tuesdays
    // (week 4's replaced), 3 Wednesdays of G1 and 2 Thursdays (week 3's cancelled): 11, two rows
    // each, and two subject headers
    EXPECT_EQ(NombreLignesRecapCahierDeTexte(), 2u + 2 * 11);
    Image("RecapCahier-superviseur-toutes-seances-par-matiere");
}

// A double click on an entry row opens that occurrence in the entry per teacher: its course and
// day become the entry screen's, its first teacher the teachers' selection; the course is kept as
// the recap's course to show.
TEST_F(RecapCahierEcran, DoubleClicOuvreLaSaisie) {
    essai::GardeCrochet<EtatSaisieCahier> gardeEtat{EtatCahier()};
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    ASSERT_TRUE(Ouvrir());
    Cliquer(Picker(), 0, 2, Qt::ControlModifier);
    ASSERT_TRUE(AllerALigneRecapCahierDeTexte(3));
    ASSERT_EQ(LigneRecapCourante().Cahier, pythagore);
    TVyxStringList* l = F()->ListeRecap;
    vcl::TRect r;
    l->RectangleCellule(1, 3, r);
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, QPoint(r.Left + 20, r.Top + 4));
    QApplication::processEvents();
    EXPECT_EQ(EtatCahier().CoursAfficheParProfesseur, e.mardi);
    EXPECT_EQ(EtatCahier().DateAfficheeCahier, Q::Jour(15));
    EXPECT_EQ(SelectionRessources[kVueRessourceProfesseurs].Element(), e.dupont);
    EXPECT_EQ(OptionsRecapCDT.CoursAAfficher, e.mardi);
}

// A click on the options button while a cell is being entered only ends the entry: no dialog.
TEST_F(RecapCahierEcran, ClicSurOptionsPendantUneSaisie) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    ASSERT_TRUE(Ouvrir());
    fenetre.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
    std::string saisi = "ancien";
    bool dialogue = false;
    // the dialog a former opening left among the open forms, if any
    const TFicheParamAffRecapitulatifCahierDeTexte* avant = FicheParamAffRecapitulatifCahierDeTexte();
    QTimer::singleShot(0, [&] {
        if (!QTest::qWaitFor([] { return ChampSaisieTexte && ChampSaisieTexte->hasFocus(); })) {
            ADD_FAILURE() << "the entry field has not the focus";
            TerminerSaisieEnCours(true);
            return;
        }
        QTest::keyClicks(ChampSaisieTexte.data(), "x");
        // a dialog opened by mistake is closed at once
        QTimer::singleShot(0, [&] {
            if (TFicheParamAffRecapitulatifCahierDeTexte* d = FicheParamAffRecapitulatifCahierDeTexte(); d && d->isVisible()) {
                dialogue = true;
                d->Close();
            }
        });
        QTest::mouseClick(F()->BtnParam, Qt::LeftButton);
    });
    TypeToucheDeValidation touche{};
    const bool valide = SaisirTexteDansRectangle(&fenetre, vcl::TRect{10, 40, 210, 62}, 30, false, true, nullptr, touche, saisi, true);
    QApplication::processEvents();
    EXPECT_TRUE(valide) << "the click validates the entry";
    EXPECT_FALSE(dialogue);
    EXPECT_EQ(FicheParamAffRecapitulatifCahierDeTexte(), avant) << "no dialog made";
}

// An empty week choice restores the weeks kept; weeks 4 alone give its dates and rows.
TEST_F(RecapCahierEcran, SemainesVidesRestaurees) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    ASSERT_TRUE(Ouvrir());
    TCustomDomaine* d = F()->ObjetDomaine->LireDomaine(1);
    ASSERT_TRUE(d);
    const TypeDomaineHebdomadaire avant = PeriodeRecapCDT.Semaines;
    d->DefinirDomaine(TypeDomaineHebdomadaire{});
    F()->DomaineModifie();
    EXPECT_TRUE(PeriodeRecapCDT.Semaines == avant);
    EXPECT_TRUE(d->Domaine == avant);
    d->DefinirDomaine(essai::Semaines({4}));
    F()->DomaineModifie();
    EXPECT_EQ(PeriodeRecapCDT.Dates.Debut, Q::Jour(21));
    EXPECT_EQ(PeriodeRecapCDT.Dates.Fin, Q::Jour(27));
    EXPECT_EQ(NombreLignesRecapCahierDeTexte(), 3u);
}

// No class selected: the red title and an empty list; the picker has no rows.
TEST_F(RecapCahierEcran, SansClasseTitreRouge) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    SelectionRessources[kVueRessourceClasses].Vider();
    ASSERT_TRUE(Ouvrir());
    EXPECT_EQ(Titre(), "  " + Utf8Recap(TraduireCle("EcnAffRecapitulatifCahierDeTexteSelectionnezClasse")));
    EXPECT_EQ(F()->Titre->Font().Color(), vcl::clRed);
    EXPECT_EQ(NombreLignesRecapCahierDeTexte(), 0u);
    EXPECT_EQ(F()->ListeRecap->RowCount(), F()->ListeRecap->FixedRows());
    Image("RecapCahier-superviseur-sans-classe");
    RetirerRecapCahierDeTexte();
    EXPECT_FALSE(VieScolaireEcrans.EcranHorsAbsencesAncre()) << "undocked, the absence rules apply again";
    EXPECT_EQ(TableRecapCahierDeTexte(), nullptr) << "the rows are freed with the screen";
}

// LEROY logged in with a profile without the consulting right: he teaches one subject, the picker
// is hidden and its selection is French; only his courses show, the title names no teacher.
TEST_F(RecapCahierEcran, EnseignantSansDroitDeConsulter) {
    uint8_t horsLigne[kTailleBlocHorsLigne] = {}, enseignant[kTailleBlocProf] = {}, web[kTailleBlocProf] = {};
    for (int i : {0, 1, 4, 5, 6, 9, 10}) horsLigne[i] = 1;
    for (int i : {0, 1, 2, 4, 6, 11, 12, 16, 29, 32, 33, 39, 41, 43, 44, 45, 50}) enseignant[i] = 1;
    ASSERT_TRUE(CreerAutorisationProfesseur("Sans", horsLigne, enseignant, web));
    ASSERT_TRUE(essai::ConnexionNotes::DonnerProfil(e.leroy, "Sans"));
    ASSERT_TRUE(connexion.ConnecterProfesseur(e.leroy));
    ASSERT_EQ(AutorisationProfConsulterCahierTexte(e.leroy), 0);
    // a maths entry he may not see
    ASSERT_TRUE(Ouvrir());
    EXPECT_FALSE(F()->ListeMatieresVisible);
    EXPECT_FALSE(F()->PanelListeMatiere->isVisible());
    ASSERT_EQ(MatieresSelectionneesRecap.Nombre, 1u);
    EXPECT_EQ(MatieresSelectionneesRecap[1], e.francais);
    EXPECT_EQ(Titre(), "  " + Utf8Recap(TraduireCle("EcnAffCahierTexteTitrePourClasse")) + " 6A");
    ASSERT_EQ(NombreLignesRecapCahierDeTexte(), 3u);
    ASSERT_TRUE(AllerALigneRecapCahierDeTexte(2));
    EXPECT_EQ(LigneRecapCourante().Cahier, lundiB4);
    Image("RecapCahier-enseignant-LEROY-sans-consultation");
}

} // namespace
} // namespace tvl
