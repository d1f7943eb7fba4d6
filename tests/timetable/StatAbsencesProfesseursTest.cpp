// The teacher-absence statistics over the small timetable of tests/tables/EssaiCours.h with five
// absences of its teachers, each against the table worked out by hand: per teacher and per subject,
// the places planned, lost and replaced, personal and administrative reasons apart; then the view:
// its header rows, "-" for nothing, the message when no row has an absence, and the week selector.
#include <gtest/gtest.h>

#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "TextesDessines.h"
#include "UtilisateursEssai.h"
#include "controls/Ecran.h"
#include "controls/VclEdDom.h"
#include "controls/VclListe.h"
#include "controls/VclListeTriee.h"
#include "controls/VclObDom.h"
#include "dialogs/ListeSelection.h"
#include "tables/EssaiCours.h"
#include "tables/UniteTable.h"
#include "tables/emploidutemps/TvlMotifAbsenceProfesseur.h"
#include "tables/viescolaire/FiltresVieScolaire.h"
#include "timetable/StatAbsencesProfesseurs.h"

using namespace tvl;

namespace {

using Q = essai::Quinzaine;

// One row as the list reads it: label, planned, then lost, replaced and total, personal then
// administrative.
struct Ligne {
    std::string Libelle;
    std::vector<int32_t> Valeurs;
    bool operator==(const Ligne&) const = default;
};

std::vector<Ligne> Lire() {
    std::vector<Ligne> v;
    for (const LigneStatAbsencesProfesseurs& l : LignesStatistiquesAbsencesProfesseurs())
        v.push_back({l.Libelle.Texte(),
                     {l.Prevues, l.PerduesPersonnel, l.RemplaceesPersonnel, l.TotalPersonnel, l.PerduesAdministratif,
                      l.RemplaceesAdministratif, l.TotalAdministratif}});
    return v;
}

void PrintTo(const Ligne& l, std::ostream* os) {
    *os << l.Libelle << ":";
    for (int32_t n : l.Valeurs) *os << " " << n;
}

class StatAbsencesProfesseurs_ : public essai::EssaiEmploiDuTemps {
protected:
    uint32_t administratif = 0, personnel = 0, bernard = 0;

    // On top of the fixture's Thursday absence of DUPONT in week 3 (no reason: administrative, the
    // Thursday maths lost):
    // - week 2, Tuesday 8 September: DUPONT away all day, administrative; the Tuesday maths
    //   cancelled for it and replaced by BERNARD, who has no other course;
    // - week 2, Wednesday 9 September, the morning: DUPONT away, personal; G1's maths cancelled for
    //   it with a study course at its place; 5B's maths, hidden too, not cancelled;
    // - week 6, Monday 5 October at 8h: LEROY away, administrative; 5B's French cancelled for it,
    //   and 6A's B-week French at 9h too, outside the absence;
    // - week 6, Friday 9 October from 9h: MARTIN away, personal; the two-place Latin cancelled for
    //   it, no course in its place, one of its places in the absence.
    void SetUp() override {
        EssaiEmploiDuTemps::SetUp();
        administratif = e.UnMotif("Formation", kCouleurMotifAbsenceProfesseurSans, kGenreMotifAdministratif);
        personnel = e.UnMotif("Maladie", kCouleurMotifAbsenceProfesseurSans, kGenreMotifPersonnel);
        ASSERT_TRUE(CreerProfesseur("BERNARD", "Marc"));
        bernard = StockageNumeroRecordCourant(UniteProfesseurs().Table());

        const uint32_t a1 = e.UneAbsence(e.dupont, administratif, Q::Place(8, 0), Q::Place(8, 3));
        ASSERT_TRUE(AnnulationCoursCreer(e.mardi, int32_t(a1), essai::Semaines({2})));
        const uint32_t r = e.UnCours(e.sixieme, 0, e.maths, 5, 1, essai::Semaines({2}), bernard, kCoursRemplacement);
        ASSERT_TRUE(RelationCoursSubstitutCreer(e.mardi, r, essai::Semaines({2})));

        const uint32_t a2 = e.UneAbsence(e.dupont, personnel, Q::Place(9, 0), Q::Place(9, 1));
        ASSERT_TRUE(AnnulationCoursCreer(e.mercrediG1, int32_t(a2), essai::Semaines({2})));
        const uint32_t etude = e.UnCours(0, e.g1, 0, 9, 1, essai::Semaines({2}), 0, kCoursPermanence);
        ASSERT_TRUE(RelationCoursSubstitutCreer(e.mercrediG1, etude, essai::Semaines({2})));

        const uint32_t a4 = e.UneAbsence(e.leroy, administratif, Q::Place(5, 0, 10), Q::Place(5, 0, 10));
        ASSERT_TRUE(AnnulationCoursCreer(e.lundi5, int32_t(a4), essai::Semaines({6})));
        ASSERT_TRUE(AnnulationCoursCreer(e.lundiB, int32_t(a4), essai::Semaines({6})));

        const uint32_t a3 = e.UneAbsence(e.martin, personnel, Q::Place(9, 1, 10), Q::Place(9, 3, 10));
        ASSERT_TRUE(AnnulationCoursCreer(e.vendrediLatin, int32_t(a3), essai::Semaines({6})));

        StatistiquesAbsencesProfesseursInitialiserSelection();
        PeriodeStatistiquesAbsencesProfesseurs = {Q::Jour(7), Q::Jour(11, 10)}; // weeks 2 to 6
    }
    void TearDown() override {
        StatistiquesAbsencesProfesseursLiberer();
        PeriodeStatistiquesAbsencesProfesseurs = {};
        ModeStatistiquesAbsencesProfesseurs = kStatParProfesseur;
        EssaiEmploiDuTemps::TearDown();
    }
};

// Weeks 2 to 6, five weeks: DUPONT plans four maths places a week, LEROY a French place every
// Monday at 8h and one at 9h, MARTIN two Latin places; a replacement or study course is planned
// for nobody.
TEST_F(StatAbsencesProfesseurs_, LesDeuxTableauxCalculesALaMain) {
    struct Cas {
        const char* Nom;
        int32_t Mode;
        std::vector<Ligne> Attendu;
    } cas[] = {
        // the study course in G1's maths is lost, BERNARD's course replaced; BERNARD, with only a
        // replacement course, has no row
        {"per teacher", kStatParProfesseur,
         {{"DUPONT Anne", {20, 1, 0, 1, 1, 1, 2}}, {"LEROY Paul", {10, 0, 0, 0, 1, 0, 1}}, {"MARTIN Luc", {10, 1, 0, 1, 0, 0, 0}}}},
        {"per subject", kStatParMatiere,
         {{"FRANCAIS", {10, 0, 0, 0, 1, 0, 1}}, {"LATIN", {10, 1, 0, 1, 0, 0, 0}}, {"MATHS", {20, 1, 0, 1, 1, 1, 2}}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        StatistiquesAbsencesProfesseursCalculer(c.Mode);
        EXPECT_EQ(Lire(), c.Attendu);
        EXPECT_EQ(StatistiquesAbsencesProfesseursCompterLignesAvecAbsences(), 3u);
    }
}

// The selection and the period decide the rows: a subject or teacher left out of the selection has
// none, and one without a course in the period none either.
TEST_F(StatAbsencesProfesseurs_, LaSelectionEtLaPeriodeBornentLesLignes) {
    StatistiquesAbsencesProfesseursRetirerProfesseur(e.leroy);
    StatistiquesAbsencesProfesseursRetirerMatiere(e.maths);
    StatistiquesAbsencesProfesseursCalculer(kStatParProfesseur);
    EXPECT_EQ(Lire(), (std::vector<Ligne>{{"DUPONT Anne", {20, 1, 0, 1, 1, 1, 2}}, {"MARTIN Luc", {10, 1, 0, 1, 0, 0, 0}}}));
    StatistiquesAbsencesProfesseursCalculer(kStatParMatiere);
    EXPECT_EQ(Lire(), (std::vector<Ligne>{{"FRANCAIS", {10, 0, 0, 0, 1, 0, 1}}, {"LATIN", {10, 1, 0, 1, 0, 0, 0}}}));

    // week 3 alone: the fixture's Thursday absence, DUPONT's maths lost
    PeriodeStatistiquesAbsencesProfesseurs = {Q::Jour(14), Q::Jour(20)};
    StatistiquesAbsencesProfesseursCalculer(kStatParProfesseur);
    EXPECT_EQ(Lire(), (std::vector<Ligne>{{"DUPONT Anne", {4, 0, 0, 0, 1, 0, 1}}, {"MARTIN Luc", {2, 0, 0, 0, 0, 0, 0}}}));
}

// A week without an absence: rows with planned places, none with an absence place.
TEST_F(StatAbsencesProfesseurs_, UneSemaineSansAbsenceDonneDesLignesSansAbsence) {
    PeriodeStatistiquesAbsencesProfesseurs = {Q::Jour(28), Q::Jour(2, 10)}; // week 5
    StatistiquesAbsencesProfesseursCalculer(kStatParMatiere);
    EXPECT_EQ(Lire().size(), 3u);
    EXPECT_EQ(StatistiquesAbsencesProfesseursCompterLignesAvecAbsences(), 0u);
}

// A subject or a teacher created while the selection holds some joins it; deleted, it leaves it.
TEST_F(StatAbsencesProfesseurs_, LesCreationsEtSuppressionsSuiventLaSelection) {
    const auto& s = SelectionStatistiqueAbsencesProfesseurs;
    const uint32_t matieres = s.Matieres.Nombre, professeurs = s.Professeurs.Nombre;
    ASSERT_TRUE(CreerMatiere("ANGLAIS", "ANG", 0, 0, false));
    const uint32_t anglais = StockageNumeroRecordCourant(UniteMatieres().Table());
    ASSERT_TRUE(CreerProfesseur("DURAND", "Eva"));
    const uint32_t durand = StockageNumeroRecordCourant(UniteProfesseurs().Table());
    uint32_t position = 0;
    EXPECT_TRUE(LongSetChercher(anglais, s.Matieres, position));
    EXPECT_TRUE(LongSetChercher(durand, s.Professeurs, position));
    ASSERT_TRUE(SupprimerMatiereParHandle(anglais));
    ASSERT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), durand));
    SupprimerProfesseur();
    ASSERT_FALSE(StockageAllerAuRecord(UniteProfesseurs().Table(), durand));
    EXPECT_FALSE(LongSetChercher(anglais, s.Matieres, position));
    EXPECT_FALSE(LongSetChercher(durand, s.Professeurs, position));
    EXPECT_EQ(s.Matieres.Nombre, matieres);
    EXPECT_EQ(s.Professeurs.Nombre, professeurs);
}

TEST(SemainesStatAbsencesProfesseurs, LaPeriodeEtSesSemaines) {
    Q quinzaine;
    // the period's weeks: those its days meet
    EXPECT_EQ(SemainesDePeriodeStatistiques({Q::Jour(9), Q::Jour(15)}), essai::Semaines({2, 3}));
    EXPECT_EQ(SemainesDePeriodeStatistiques({Q::Jour(14), Q::Jour(11, 10)}), essai::Semaines({3, 4, 5, 6}));
    // the weeks' period, inside the school year (it starts on Tuesday 1 September)
    const PeriodeDates p = PeriodeDesSemainesStatistiques(3, 6);
    EXPECT_EQ(p, (PeriodeDates{Q::Jour(14), Q::Jour(11, 10)}));
    EXPECT_EQ(PeriodeDesSemainesStatistiques(1, 1), (PeriodeDates{Q::Jour(1), Q::Jour(6)}));
}

} // namespace

// ---- The view ------------------------------------------------------------------------------------

namespace {

class StatAbsencesProfesseursEcran_ : public StatAbsencesProfesseurs_ {
protected:
    ::essai::ConnexionEssai connexion_;
    std::unique_ptr<TVyxPanel> hote;
    void SetUp() override {
        ASSERT_TRUE(connexion_.Connecter(::essai::kSuperviseur));
        StatAbsencesProfesseurs_::SetUp();
        hote = std::make_unique<TVyxPanel>();
        hote->resize(1000, 560);
        hote->show();
        OuvrirStatAbsencesProfesseurs(hote.get());
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        FermerStatAbsencesProfesseurs();
        hote.reset();
        StatAbsencesProfesseurs_::TearDown();
    }
    static TFicheAffStatAbsenceProfesseur* F() { return FicheStatAbsencesProfesseurs(); }
    // The subjects' radio button clicked on its round.
    static void ParMatiere() {
        QTest::mouseClick(F()->RadioButtonMatiere, Qt::LeftButton, {}, QPoint(6, F()->RadioButtonMatiere->height() / 2));
    }
    // The texts a person reads in the list's rows, one string a row, cells apart by " | " and a
    // merged cell's text once.
    static std::vector<std::string> Rangees() {
        TVyxStringList* l = F()->ListeStatAbsence;
        l->Client()->repaint();
        essai::TextesDessines dessin(l->Client()->size());
        l->Client()->render(&dessin);
        std::vector<std::string> rangees;
        for (int row = 0; row < l->RowCount(); ++row) {
            std::string rangee, precedent;
            for (int col = 0; col < l->ColCount(); ++col) {
                vcl::TRect r;
                l->RectangleCellule(col, row, r);
                // a merged cell's text is drawn by each of its cells
                std::vector<std::string> vus;
                std::string cellule;
                for (const std::string& t : dessin.Dans(r)) {
                    if (std::find(vus.begin(), vus.end(), t) != vus.end()) continue;
                    vus.push_back(t);
                    cellule += (cellule.empty() ? "" : " ") + t;
                }
                if (cellule.empty() || (row < l->FixedRows() && cellule == precedent)) continue;
                precedent = cellule;
                rangee += (rangee.empty() ? "" : " | ") + cellule;
            }
            rangees.push_back(rangee);
        }
        return rangees;
    }
};

using Rangees_ = std::vector<std::string>;

// The header's three rows, the hours and "-" for nothing, per teacher then, after a click on the
// subjects' button, per subject.
TEST_F(StatAbsencesProfesseursEcran_, LesTroisRangsDeTitresEtLesHeures) {
    ASSERT_NE(F(), nullptr);
    EXPECT_EQ(Rangees(), (Rangees_{"Heures d'absence",
                                   "Professeur | Heures pr\xE9vues | Motif personnel | Motif administratif",
                                   "Perdues | Remplac\xE9" "es | Totales | Perdues | Remplac\xE9" "es | Totales",
                                   "DUPONT Anne | 20h00 | 1h00 | - | 1h00 | 1h00 | 1h00 | 2h00",
                                   "LEROY Paul | 10h00 | - | - | - | 1h00 | - | 1h00",
                                   "MARTIN Luc | 10h00 | 1h00 | - | 1h00 | - | - | -"}));
    EXPECT_TRUE(F()->BtnSelectionProfesseur->Enabled());
    EXPECT_FALSE(F()->BtnSelectionMatiere->Enabled());
    EXPECT_FALSE(F()->LabelAucuneAbsenceProfesseur->isVisible());
    test::SauverImage(hote.get(), "stat-absences-professeurs-par-professeur-administrateur");

    ParMatiere();
    EXPECT_EQ(ModeStatistiquesAbsencesProfesseurs, kStatParMatiere);
    EXPECT_EQ(Rangees(), (Rangees_{"Heures d'absence",
                                   "Mati\xE8re | Heures pr\xE9vues | Motif personnel | Motif administratif",
                                   "Perdues | Remplac\xE9" "es | Totales | Perdues | Remplac\xE9" "es | Totales",
                                   "FRANCAIS | 10h00 | - | - | - | 1h00 | - | 1h00",
                                   "LATIN | 10h00 | 1h00 | - | 1h00 | - | - | -",
                                   "MATHS | 20h00 | 1h00 | - | 1h00 | 1h00 | 1h00 | 2h00"}));
    EXPECT_FALSE(F()->BtnSelectionProfesseur->Enabled());
    EXPECT_TRUE(F()->BtnSelectionMatiere->Enabled());
    test::SauverImage(hote.get(), "stat-absences-professeurs-par-matiere-administrateur");
}

// The teachers' button: LEROY unticked in the check list and the choice confirmed; his row goes.
TEST_F(StatAbsencesProfesseursEcran_, LeBoutonDesProfesseursRestreintLaSelection) {
    ASSERT_NE(F(), nullptr);
    int fenetres = 0;
    test::Repondeur<TFicheListeSelection> r([&](TFicheListeSelection* f) {
        ++fenetres;
        int rang = 0;
        for (int p = 1; StockageAllerALaPosition(TableListeSelection, kIndexListeOrdre, p); ++p)
            if (LigneListe().Libelle.Texte().rfind("LEROY", 0) == 0) rang = p;
        ASSERT_NE(rang, 0) << "LEROY is offered";
        TVyxStringList* l = f->ListeSelection->Liste;
        vcl::TRect c;
        l->RectangleCellule(1, l->FixedRows() + rang - 1, c);
        QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint((c.Left + c.Right) / 2, (c.Top + c.Bottom) / 2));
        ASSERT_TRUE(f->BtnValider->isEnabled());
        QTest::mouseClick(f->BtnValider, Qt::LeftButton, {}, f->BtnValider->rect().center());
    });
    QTest::mouseClick(F()->BtnSelectionProfesseur, Qt::LeftButton, {}, QPoint(5, 5));
    QCoreApplication::processEvents();
    EXPECT_EQ(fenetres, 1);
    uint32_t position = 0;
    EXPECT_FALSE(LongSetChercher(e.leroy, SelectionStatistiqueAbsencesProfesseurs.Professeurs, position));
    const Rangees_ lignes = Rangees();
    EXPECT_EQ(Rangees_(lignes.begin() + 3, lignes.end()), (Rangees_{"DUPONT Anne | 20h00 | 1h00 | - | 1h00 | 1h00 | 1h00 | 2h00",
                                                                   "MARTIN Luc | 10h00 | 1h00 | - | 1h00 | - | - | -"}));
}

// A host narrower than the list's columns: the list stays inside its panel, to be scrolled, and
// without a row it keeps room for its scroll bar under the three header rows.
TEST_F(StatAbsencesProfesseursEcran_, UnHoteEtroitGardeLaListeDansSonPanneau) {
    ASSERT_NE(F(), nullptr);
    hote->resize(560, 560);
    QCoreApplication::processEvents();
    const int panneau = F()->PanelAffichageStatAbsenceProfesseur->width();
    ASSERT_LT(panneau, 600);
    EXPECT_LE(F()->ListeStatAbsence->geometry().right(), panneau - 1);
    test::SauverImage(hote.get(), "stat-absences-professeurs-hote-etroit-administrateur");

    PeriodeStatistiquesAbsencesProfesseurs = {Q::Jour(19, 10), Q::Jour(25, 10)}; // week 8, no absence
    ActualiserStatAbsencesProfesseurs();
    QCoreApplication::processEvents();
    ASSERT_EQ(F()->NombreLignesAffichees(), 0);
    EXPECT_LE(F()->ListeStatAbsence->geometry().right(), panneau - 1);
    const QRect liste = F()->ListeStatAbsence->geometry(), message = F()->LabelAucuneAbsenceProfesseur->geometry();
    const int titres = F()->ListeStatAbsence->DefaultRowHeight() * 3;
    EXPECT_GT(liste.height(), titres + 8 + 10) << "the scroll bar under the header rows";
    EXPECT_EQ(message.top(), liste.bottom() + 1 + 10);
}

// Weeks 3 and 6 clicked, the second with Ctrl: the weeks 3 to 6 chosen, the period from Monday 14
// September to Sunday 11 October in the period chooser, the table computed again for it; then one
// week without an absence: rows with planned hours exist, the list shows none and says why.
TEST_F(StatAbsencesProfesseursEcran_, LeChoixDesSemainesDonneLaPeriode) {
    ASSERT_NE(F(), nullptr);
    ParMatiere();
    TCustomDomaine* d = F()->DomaineStatistique->LireDomaine(1);
    ASSERT_NE(d, nullptr);
    const auto cliquer = [&](int semaine, Qt::KeyboardModifiers touches) {
        const vcl::TRect r = d->PanelSemaines()->RectCellule(semaine);
        QTest::mouseClick(d->PanelSemaines(), Qt::LeftButton, touches, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        QCoreApplication::processEvents();
    };
    cliquer(3, {});
    cliquer(6, Qt::ControlModifier);
    EXPECT_EQ(d->Domaine, essai::Semaines({3, 4, 5, 6}));
    EXPECT_EQ(PeriodeStatistiquesAbsencesProfesseurs, (PeriodeDates{Q::Jour(14), Q::Jour(11, 10)}));
    ASSERT_NE(FichePeriodeAbsence, nullptr);
    EXPECT_EQ(FichePeriodeAbsence->PeriodePickers(), (PeriodeDates{Q::Jour(14), Q::Jour(11, 10)}));
    // weeks 3 to 6: two French places a week, two of Latin, four of maths; the week-2 absences out
    EXPECT_EQ(Rangees(), (Rangees_{"Heures d'absence",
                                   "Mati\xE8re | Heures pr\xE9vues | Motif personnel | Motif administratif",
                                   "Perdues | Remplac\xE9" "es | Totales | Perdues | Remplac\xE9" "es | Totales",
                                   "FRANCAIS | 8h00 | - | - | - | 1h00 | - | 1h00",
                                   "LATIN | 8h00 | 1h00 | - | 1h00 | - | - | -",
                                   "MATHS | 16h00 | - | - | - | 1h00 | - | 1h00"}));
    test::SauverImage(hote.get(), "stat-absences-professeurs-semaines-3-a-6-administrateur");
    // the hint of a week's cell names that week (its end follows the calendar's open days)
    EXPECT_EQ(F()->DomaineStatistique->SurAccederInfoFantome(d, 3).rfind("Semaine 3 (du 14/09/2026 au ", 0), 0u);

    cliquer(8, {});
    EXPECT_EQ(d->Domaine, essai::Semaines({8}));
    EXPECT_EQ(LignesStatistiquesAbsencesProfesseurs().size(), 3u) << "the subjects have planned hours";
    EXPECT_EQ(F()->NombreLignesAffichees(), 0);
    EXPECT_EQ(F()->ListeStatAbsence->RowCount(), 3);
    EXPECT_TRUE(F()->LabelAucuneAbsenceProfesseur->isVisible());
    const QRect liste = F()->ListeStatAbsence->geometry(), message = F()->LabelAucuneAbsenceProfesseur->geometry();
    EXPECT_EQ(message.top(), liste.bottom() + 1 + 10) << "10 pixels under the list";
    EXPECT_EQ(message.left(), liste.left());
    test::SauverImage(hote.get(), "stat-absences-professeurs-sans-absence-administrateur");

    // the only week chosen taken off with Ctrl: it stays chosen
    cliquer(8, Qt::ControlModifier);
    EXPECT_EQ(d->Domaine, essai::Semaines({8}));
    EXPECT_EQ(PeriodeStatistiquesAbsencesProfesseurs, (PeriodeDates{Q::Jour(19, 10), Q::Jour(25, 10)}));
}

// An absence made elsewhere (here the data layer inside one bracket, as an import or another
// station's notices do) is counted in the docked table once the bracket has closed and the event
// loop has run, with no refresh asked: LEROY's Monday French of week 4 cancelled for his personal
// absence, lost.
TEST_F(StatAbsencesProfesseursEcran_, UneAbsenceFaiteAilleursEstCompteeSansRafraichir) {
    ASSERT_NE(F(), nullptr);
    const std::string avant = "LEROY Paul | 10h00 | - | - | - | 1h00 | - | 1h00";
    ASSERT_EQ(Rangees().at(4), avant);
    {
        TCrochetTable crochet;
        const uint32_t absence = e.UneAbsence(e.leroy, personnel, Q::Place(21, 0), Q::Place(21, 0));
        ASSERT_TRUE(AnnulationCoursCreer(e.lundi5, int32_t(absence), essai::Semaines({4})));
        EXPECT_EQ(Rangees().at(4), avant) << "not within the bracket";
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(Rangees().at(4), "LEROY Paul | 10h00 | 1h00 | - | 1h00 | 1h00 | - | 1h00");
}

} // namespace
