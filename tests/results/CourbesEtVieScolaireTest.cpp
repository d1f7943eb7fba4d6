// The curves of a service's tests on the averages' school of the marks tests: a pupil over the three
// trimesters with the first test of each new one in red and the period shown given back, the
// marks brought to 20, a pupil without a row left out with the others' numbers kept, the title; and
// a pupil's school-life summary with only sanctions, with nothing, and with absences, lateness
// and punishments. Pictures are taken with no user connected (every right).
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclBtns.h"
#include "controls/VclGrapheCourbe.h"
#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "marks/EcoleMoyennes.h"
#include "objectdb/Traduction.h"
#include "results/graphs/DonneesGrapheClasse.h"
#include "results/graphs/FicheAbsRetEleve.h"
#include "results/graphs/FicheGrapheCourbe.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlSanction.h"

namespace essai {
namespace {

class CourbesServiceEcole : public EcoleDesMoyennes {
protected:
    void SetUp() override {
        EcoleDesMoyennes::SetUp();
        SelectionRessources.Genre = kVueRessourceClasses;
        SelectionRessources[kVueRessourceClasses].Definir(std::vector<uint32_t>{classe});
    }
    void TearDown() override {
        LibererFichesOuvertes();
        EcoleDesMoyennes::TearDown();
    }
    static std::vector<vcl::TColor> CouleursColonnes(const TFicheGrapheCourbe& f) {
        std::vector<vcl::TColor> v;
        for (size_t c = 0; c < f.Colonnes.size(); ++c) v.push_back(f.CouleurColonne(int(c)));
        return v;
    }
};

// C in French over the year: four tests in T1 (F2 out of 40, C absent), two in T2 (one on 10), one
// in T3. The first test of T2 and of T3 stand in red, and the period shown is T1 again
// after; the year's mode is kept too.
TEST_F(CourbesServiceEcole, EleveSurLesTrimestresFrontieresRouges) {
    const uint32_t sur10 = Test(FR, 2, kEmT2 + 1, kNoteUn, EmN(10));
    Noter(sur10, {EmN(7), EmN(5), EmN(9), EmN(3)});
    SelectionRessources[kVueRessourceEleves].Definir(std::vector<uint32_t>{C});
    const uint32_t periode = AffichagePeriodes.PeriodeAffichee;
    const uint8_t mode = ModeCalculMoyennes;

    TFicheGrapheCourbe f;
    ConstruireCourbeEleve(f, C, FR, vcl::clYellow);
    EXPECT_EQ(AffichagePeriodes.PeriodeAffichee, periode) << "the period shown is given back";
    EXPECT_EQ(ModeCalculMoyennes, mode);
    ASSERT_EQ(f.Colonnes.size(), 7u);
    ASSERT_EQ(f.Courbes.size(), 2u);
    EXPECT_EQ(f.Courbes[0].Nom, "3A");
    EXPECT_EQ(f.Courbes[1].Nom, "C");
    EXPECT_EQ(f.Courbes[1].Couleur, vcl::clYellow);
    EXPECT_EQ(f.Courbes[0].Frontieres, (std::set<int>{4, 6, 7})) << "after each period, the count so far";
    const std::vector<vcl::TColor> rouges = {vcl::clBtnFace, vcl::clBtnFace, vcl::clBtnFace, vcl::clBtnFace,
                                             vcl::TColor(255), vcl::clBtnFace, vcl::TColor(255)};
    EXPECT_EQ(CouleursColonnes(f), rouges);
    EXPECT_EQ(f.ValeurCourbe(1, 0), EmN(15)) << "F1";
    EXPECT_GE(f.ValeurCourbe(1, 1), 0xFFF3) << "absent in F2: a gap";
    EXPECT_EQ(f.ValeurCourbe(0, 1), EmN(12, 50)) << "F2's average 25 out of 40";
    // the grid's display order: the latest test of a period first
    EXPECT_EQ(f.ValeurCourbe(1, 4), EmN(18)) << "9 out of 10 drawn as 18";
    EXPECT_EQ(f.ValeurCourbe(1, 5), EmN(14));
    EXPECT_EQ(f.ValeurCourbe(1, 7), kNoteSansValeur) << "beyond the values";
    EXPECT_EQ(f.ValeurCourbeFond(1), f.ValeurCourbe(0, 1));
    EXPECT_EQ(f.GrapheCourbe->NombreColonnes(), 7);
    EXPECT_EQ(f.GrapheCourbe->NombreCourbes(), 2);
    EXPECT_TRUE(f.GrapheCourbe->AvecCourbeFond());
    EXPECT_EQ(f.GrapheCourbe->SurTitreLigne(f.GrapheCourbe, 0), "20");
    EXPECT_EQ(f.Caption(), TraduireCle("EcnGrapheCourbeEvolutionEleve") + " C " + TraduireCle("EcnGrapheCourbeEn") + " Francais");

    ModeCalculMoyennes = 1;
    TFicheGrapheCourbe g;
    ConstruireCourbeEleve(g, D, FR, vcl::clLime);
    EXPECT_EQ(ModeCalculMoyennes, 1) << "switched to the periods inside only";
    ModeCalculMoyennes = mode;
    ASSERT_EQ(g.Colonnes.size(), 7u);
    for (int c = 0; c < 4; ++c) EXPECT_EQ(g.ValeurCourbe(1, c), 0xFFFE) << "D joined in T2: no row in T1, column " << c;
    EXPECT_EQ(g.ValeurCourbe(1, 4), EmN(6)) << "3 out of 10";
    EXPECT_EQ(g.ValeurCourbe(1, 5), EmN(16));

    f.show();
    QApplication::processEvents();
    EXPECT_EQ(f.ListeLegende->width(), 2 * (f.LargeurColonneLegende() + 1) + 4);
    f.grab().save(DossierArtefacts() + "/courbe-evolution-eleve-trimestres.png");
    f.hide();
}

// E of a class in semesters, in French: two tests in S1, one in S2; the first test of S2 stands in
// red and the boundaries follow the semesters, whether the semesters or the trimesters are shown.
TEST_F(CourbesServiceEcole, EleveSurLesSemestres) {
    ASSERT_TRUE(CreerClasse("3S"));
    const uint32_t semestres = NumeroCourant(UniteClasses());
    ASSERT_TRUE(ModifierGenreNotationClasseParHandle(semestres, 2));
    CreerRelationsPeriodeClassePourClasse(semestres);
    Eleve e;
    ElevesInitialiserEnregistrement(e);
    e.Nom.Affecter("E");
    ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
    const uint32_t E = NumeroCourant(UniteEleves());
    eleves.push_back(E);
    ASSERT_TRUE(CreerRelationClasseEleve(semestres, E, 45900, 46200));
    const uint32_t frS = NouveauService(francais, semestres, 0, p1);
    Noter(Test(frS, kPeriodeS1, kEmT1), {kEmRien, kEmRien, kEmRien, kEmRien, EmN(11)});
    Noter(Test(frS, kPeriodeS1, kEmT1 + 5), {kEmRien, kEmRien, kEmRien, kEmRien, EmN(13)});
    Noter(Test(frS, kPeriodeS2, kEmT3), {kEmRien, kEmRien, kEmRien, kEmRien, EmN(17)});
    SelectionRessources[kVueRessourceClasses].Definir(std::vector<uint32_t>{semestres});
    SelectionRessources[kVueRessourceEleves].Definir(std::vector<uint32_t>{E});
    // the semesters displayed, S1 shown; the test's own context given back after
    GardeContexteCalcul contexte;
    AffichagePeriodes.GenreAffiche = 2;
    ChoisirPeriodeCalcul(2, kPeriodeS1);
    const uint32_t periode = AffichagePeriodes.PeriodeAffichee;

    TFicheGrapheCourbe f;
    ConstruireCourbeEleve(f, E, frS, vcl::clYellow);
    EXPECT_EQ(AffichagePeriodes.PeriodeAffichee, periode) << "the period shown is given back";
    ASSERT_EQ(f.Colonnes.size(), 3u);
    ASSERT_EQ(f.Courbes.size(), 2u);
    EXPECT_EQ(f.Courbes[0].Frontieres, (std::set<int>{2, 3})) << "after each semester, the count so far";
    EXPECT_EQ(CouleursColonnes(f), (std::vector<vcl::TColor>{vcl::clBtnFace, vcl::clBtnFace, vcl::TColor(255)}));
    std::vector<TNote> valeurs;
    for (int c = 0; c < 3; ++c) valeurs.push_back(f.ValeurCourbe(1, c));
    std::sort(valeurs.begin(), valeurs.end());
    EXPECT_EQ(valeurs, (std::vector<TNote>{EmN(11), EmN(13), EmN(17)}));

    // the same class while the chooser shows the trimesters, T2 shown: still its two semesters,
    // each test once, and the trimesters given back
    AffichagePeriodes.GenreAffiche = 1;
    ChoisirPeriodeCalcul(2, kPeriodeT2);
    TFicheGrapheCourbe t;
    ConstruireCourbeEleve(t, E, frS, vcl::clYellow);
    EXPECT_EQ(AffichagePeriodes.GenreAffiche, 1);
    EXPECT_EQ(AffichagePeriodes.PeriodeAffichee, kPeriodeT2);
    ASSERT_EQ(t.Colonnes.size(), 3u) << "S1's two tests and S2's one, not S1's under each trimester";
    EXPECT_EQ(t.Courbes[0].Frontieres, (std::set<int>{2, 3}));
    EXPECT_EQ(CouleursColonnes(t), (std::vector<vcl::TColor>{vcl::clBtnFace, vcl::clBtnFace, vcl::TColor(255)}));
    std::set<uint32_t> devoirs;
    for (const auto& c : t.Colonnes) devoirs.insert(c.Devoir);
    EXPECT_EQ(devoirs.size(), 3u) << "no test twice";
    EXPECT_EQ(t.ValeurCourbe(1, 2), EmN(17)) << "S2's test last";
}

// The tests of T1 with the pupils of an entry: a pupil of no row of the grid gets no curve, the
// numbers of the others keep their rank; the title names the class when no pupil is remembered.
TEST_F(CourbesServiceEcole, EntreeAvecEleveSansLigne) {
    Eleve e;
    ElevesInitialiserEnregistrement(e);
    e.Nom.Affecter("AILLEURS");
    ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
    const uint32_t ailleurs = NumeroCourant(UniteEleves());
    EntreeCourbesService entree;
    entree.ServicePrincipal = FR;
    entree.NomRessource = "3A";
    entree.Classe = classe;
    entree.LibelleMatiere = "Francais";
    entree.Eleves = {{A, "A", 0x00FFFF}, {ailleurs, "AILLEURS", 0x00FF00}, {B, "B", 0xFF66FF}};
    TFicheGrapheCourbe f;
    ConstruireCourbesService(f, entree);
    ASSERT_EQ(f.Courbes.size(), 3u);
    EXPECT_EQ(f.Courbes[1].Numero, 1);
    EXPECT_EQ(f.Courbes[2].Numero, 3) << "B keeps rank 3";
    EXPECT_EQ(f.CouleurCourbe(2), vcl::TColor(0xFF66FF));
    ASSERT_EQ(f.Colonnes.size(), 4u) << "the tests of T1, the period shown";
    EXPECT_EQ(f.ValeurCourbe(1, 1), EmN(15)) << "A's 30 out of 40";
    EXPECT_EQ(f.ValeurCourbe(2, 0), EmN(8));
    EXPECT_TRUE(f.Courbes[0].Frontieres.empty());
    EXPECT_FALSE(f.GrapheCourbe->AvecCourbeFond()) << "no pupil remembered";
    EXPECT_EQ(f.Caption(), TraduireCle("EcnGrapheCourbeEvolutionClasse") + " 3A " + TraduireCle("EcnGrapheCourbeEn") + " Francais");

    SelectionRessources[kVueRessourceEleves].Definir(std::vector<uint32_t>{A, B});
    EXPECT_EQ(TitreGrapheCourbe(std::string(40, 'x')),
              TraduireCle("EcnGrapheCourbeEvolutionSelectionEleves") + " " + std::string(30, 'x'));
    SelectionRessources[kVueRessourceEleves].Vider();
    SelectionRessources.Genre = kVueRessourceGroupes;
    SelectionRessources[kVueRessourceGroupes].Definir(std::vector<uint32_t>{groupe});
    EXPECT_EQ(TitreGrapheCourbe("Latin"),
              TraduireCle("EcnGrapheCourbeEvolutionGroupe") + " LATIN " + TraduireCle("EcnGrapheCourbeEn") + " Latin");
    SelectionRessources[kVueRessourceGroupes].Vider();
    EXPECT_EQ(TitreGrapheCourbe("Latin"), TraduireCle("EcnGrapheCourbeEvolutionClasseSelectionnees") + " Latin");
}

// Shown modally and closed by Escape: the cancel result, the form registered as an open form.
TEST_F(CourbesServiceEcole, FenetreModaleFermeeParEchap) {
    SelectionRessources[kVueRessourceEleves].Definir(std::vector<uint32_t>{A});
    bool vue = false;
    QTimer::singleShot(0, [&] {
        ASSERT_NE(FicheGrapheCourbe, nullptr);
        vue = FicheGrapheCourbe->isVisible();
        QTest::keyClick(FicheGrapheCourbe, Qt::Key_Escape);
    });
    EXPECT_EQ(AfficherCourbeEleve(A, FR, vcl::clYellow), vcl::mrCancel);
    EXPECT_TRUE(vue);
    ASSERT_NE(FicheGrapheCourbe, nullptr);
    EXPECT_EQ(NombreFichesOuvertes(), 1u);
    LibererFichesOuvertes();
    EXPECT_EQ(FicheGrapheCourbe, nullptr);
}

// From the class results graphs' data: the French entry of the class with A and B selected gives
// its main service, the class, and the two pupils with their palette colours; its curves follow.
TEST_F(CourbesServiceEcole, EntreeDesDonneesDuGraphe) {
    ConstruireDonneesGraphe({classe}, {A, B});
    int colonne = -1, rang = -1;
    for (int c = 0; c < NombreColonnesGraphe() && colonne < 0; ++c)
        for (int e = 0; e < NombreEntreesColonne(c); ++e)
            if (EntreeColonne(c, e).Service && EntreeColonne(c, e).Service->ServicePrincipal == FR) colonne = c, rang = e;
    ASSERT_GE(colonne, 0) << "a French entry";
    const EntreeCourbesService entree = EntreeCourbesGraphe(colonne, rang);
    EXPECT_EQ(entree.ServicePrincipal, FR);
    EXPECT_EQ(entree.Classe, classe);
    EXPECT_FALSE(entree.Groupe);
    EXPECT_EQ(entree.LibelleMatiere, EntreeColonne(colonne, rang).Matiere->Libelle);
    ASSERT_EQ(entree.Eleves.size(), 2u);
    EXPECT_EQ(entree.Eleves[0].Eleve, A);
    EXPECT_EQ(entree.Eleves[1].Couleur, vcl::TColor(CouleurRangGraphe(2)));
    TFicheGrapheCourbe f;
    ConstruireCourbesService(f, entree);
    EXPECT_EQ(f.Courbes.size(), 3u);
    EXPECT_EQ(EntreeCourbesGraphe(colonne, 99).ServicePrincipal, 0u) << "no entry of that rank";
    EXPECT_EQ(AfficherCourbesService(colonne, 99), vcl::mrCancel);
    EXPECT_EQ(FicheGrapheCourbe, nullptr) << "no window for no entry";
    LibererTablesGraphe();
}

class RecapVieScolaireEcole : public EcoleDesMoyennes {
protected:
    void SetUp() override {
        EcoleDesMoyennes::SetUp();
        // Monday to Thursday of the first week
        debut = 45901;
        fin = 45904;
    }
    void TearDown() override {
        LibererFichesOuvertes();
        EcoleDesMoyennes::TearDown();
    }
    void Sanctionner(uint32_t eleve, double date) {
        Sanction s;
        SanctionVider(s);
        s.Eleve = eleve;
        s.Date = date;
        ASSERT_TRUE(SanctionCreer(s));
    }
    void Punir(uint32_t eleve, double date, uint32_t matiere) {
        Punition p;
        PunitionVider(p);
        p.Eleve = eleve;
        p.DateDemande = date;
        p.Matiere = matiere;
        ASSERT_TRUE(PunitionCreer(p, false));
    }
    double debut = 0, fin = 0;
};

TEST(RecapVieScolaireTextes, ArrondisEtDurees) {
    struct Cas {
        float demi;
        int32_t attendu;
    } cas[] = {{0.f, 0}, {1.5f, 2}, {2.5f, 2}, {3.5f, 4}, {2.4f, 2}, {2.6f, 3}};
    for (const Cas& c : cas) EXPECT_EQ(DemiJourneesArrondies(c.demi), c.attendu) << c.demi;
    EXPECT_EQ(TexteMinutesAbsRet(0), "-");
    EXPECT_EQ(TexteMinutesAbsRet(65), "1h05");
    EXPECT_EQ(TexteMinutesAbsRet(240), "4h00");
}

// Only sanctions: the totals show, the list and the detail label are hidden, the window no higher
// than the totals and the closing band.
TEST_F(RecapVieScolaireEcole, SeulementDesSanctions) {
    Sanctionner(B, debut + 1);
    Sanctionner(B, fin);
    Sanctionner(B, fin + 10);
    TFicheAbsRetEleve f(B, debut, fin);
    EXPECT_EQ(f.Recap.Sanctions, 2u);
    EXPECT_EQ(f.Recap.Absences + f.Recap.Retards + f.Recap.Punitions, 0u);
    EXPECT_EQ(f.PanelRecapSanction->Caption(), "2 " + TraduireCle("EcnAbsRetEleveSanctions"));
    EXPECT_EQ(f.PanelRecapAbsence->Caption(), "0 " + TraduireCle("EcnAbsRetEleveAbsences") + " (0 1/2j)");
    f.show();
    QApplication::processEvents();
    EXPECT_TRUE(f.PanelRecapitulatif->isVisible());
    EXPECT_FALSE(f.ListeAbsRet->isVisible());
    EXPECT_FALSE(f.LabelDetail->isVisible());
    EXPECT_EQ(f.height(), f.PanelRecapitulatif->height() + f.Panel3->height());
    EXPECT_EQ(f.Caption(), TraduireCle("EcnAbsRetEleveR\xE9"
                                       "capitulatifVieSco") +
                               " B");
    f.grab().save(DossierArtefacts() + "/vie-scolaire-seulement-sanctions.png");
}

// Nothing in the period: the message alone, in a window 280 wide.
TEST_F(RecapVieScolaireEcole, RienDansLaPeriode) {
    Sanctionner(C, fin + 1);
    TFicheAbsRetEleve f(C, debut, fin);
    EXPECT_TRUE(f.Recap.AucunEvenement());
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(f.width(), 280);
    EXPECT_FALSE(f.PanelRecapitulatif->isVisible());
    EXPECT_FALSE(f.ListeAbsRet->isVisible());
    EXPECT_TRUE(f.LabelDetail->isVisible());
    EXPECT_EQ(f.LabelDetail->text().toStdString(), vcl::AnsiToQString(TraduireCle("EcnAbsRetEleveAucunEvenement")).toStdString());
    EXPECT_EQ(f.BtnFermer->y(), 2);
    EXPECT_EQ(f.BtnFermer->x() + f.BtnFermer->width(), 270);
    f.grab().save(DossierArtefacts() + "/vie-scolaire-rien.png");
}

// Absences, lateness and punishments: an absence running past the period counts up to its last
// day, a lateness on the last day counts, the school-life row counts every punishment, one with a
// subject also in that subject's row.
TEST_F(RecapVieScolaireEcole, AbsencesRetardsPunitions) {
    GrilleQuatrePlaces grille;
    const auto place = [](double jour, uint32_t heure) { return ConvertirDateEnPlace(jour) + heure; };
    ASSERT_TRUE(AbsenceCreer(A, 0, place(debut + 1, 0), place(debut + 1, 3), 0));
    ASSERT_TRUE(AbsenceCreer(A, 0, place(fin, 2), place(fin + 7, 3), 0));
    ASSERT_TRUE(RetardCreer(A, place(fin, 0), 0, 0, "", 5));
    ASSERT_TRUE(RetardCreer(A, place(fin + 1, 0), 0, 0, "", 5));
    Punir(A, debut + 2, 0);
    Punir(A, fin, francais);
    Punir(A, fin + 1, francais);
    TFicheAbsRetEleve f(A, debut, fin);
    EXPECT_EQ(f.Recap.Absences, 2u);
    EXPECT_EQ(f.Recap.Retards, 1u) << "the lateness of the last day counted, not the next one";
    EXPECT_EQ(f.Recap.Punitions, 2u);
    ASSERT_EQ(f.Recap.Lignes.size(), 2u);
    EXPECT_EQ(f.Recap.Lignes[0].Matiere, 0u);
    EXPECT_EQ(f.Recap.Lignes[0].Nom, TraduireCle("EcnAbsRetEleveVieSco"));
    EXPECT_EQ(f.Recap.Lignes[0].Punitions, 2) << "with or without subject";
    EXPECT_EQ(f.Recap.Lignes[1].Nom, "Francais");
    EXPECT_EQ(f.Recap.Lignes[1].Punitions, 1);
    EXPECT_EQ(f.TexteCellule(1, 1), "-") << "no course: no minute of absence in a subject";
    f.show();
    QApplication::processEvents();
    EXPECT_TRUE(f.ListeAbsRet->isVisible());
    EXPECT_EQ(f.ListeAbsRet->Liste->RowCount(), 3);
    EXPECT_EQ(f.height(), f.ListeAbsRet->height() + 135);
    EXPECT_EQ(f.ListeAbsRet->height(), 3 * 20 + 4);
    f.grab().save(DossierArtefacts() + "/vie-scolaire-absences-punitions.png");
}

// Opened only to a user who may consult absences: with no user logged in through the
// administration (its module is not started here), nobody may, and no window is made; nor without
// a pupil.
TEST_F(RecapVieScolaireEcole, RefuseSansLeDroitDesAbsences) {
    SelectionRessources[kVueRessourceEleves].Definir(std::vector<uint32_t>{B});
    ASSERT_FALSE(AdministrationEcrans.AutoriseAccesAbsencesEleve());
    EXPECT_EQ(OuvrirRecapitulatifVieScolaire(), vcl::mrCancel);
    EXPECT_EQ(FicheAbsRetEleve, nullptr);
    SelectionRessources[kVueRessourceEleves].Vider();
    EXPECT_EQ(OuvrirRecapitulatifVieScolaire(), vcl::mrCancel);
    EXPECT_EQ(FicheAbsRetEleve, nullptr);
}

// Twelve subject rows: the list shows ten with the title row, and a vertical scroll bar widens it
// and the window.
TEST_F(RecapVieScolaireEcole, PlusDeDixMatieres) {
    for (int i = 0; i < 11; ++i) {
        const std::string nom = std::string("Option ") + char('A' + i);
        ASSERT_TRUE(CreerMatiere(nom, "OP" + std::to_string(i), metaFR, 0, false));
        Punir(D, debut + 1, NumeroCourant(UniteMatieres()));
    }
    Punir(D, debut + 2, francais);
    TFicheAbsRetEleve f(D, debut, fin);
    ASSERT_EQ(f.Recap.Lignes.size(), 13u);
    EXPECT_EQ(f.Recap.Lignes[1].Nom, "Francais") << "the subjects in name order after the school-life row";
    EXPECT_EQ(f.Recap.Lignes[2].Nom, "Option A");
    EXPECT_EQ(f.Recap.Lignes[0].Punitions, 12);
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(f.ListeAbsRet->height(), 11 * 20 + 4);
    EXPECT_EQ(f.ListeAbsRet->Liste->ScrollBars(), TScrollStyle::ssVertical);
    const int sansBarre = 4 + 201 + 3 * 96;
    EXPECT_EQ(f.ListeAbsRet->width(), sansBarre + f.style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    EXPECT_EQ(f.width(), 5 + f.ListeAbsRet->width());
    f.grab().save(DossierArtefacts() + "/vie-scolaire-douze-matieres.png");
}

} // namespace
} // namespace essai
