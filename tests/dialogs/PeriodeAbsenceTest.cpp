// The period chooser of the school-life screens: naming a period, the months of the year, the
// consultation window of a limited user, and the docked strip driven with the keyboard, in one row
// and in two, with the period its host receives under each restriction.
#include <gtest/gtest.h>

#include "UtilisateursEssai.h"
#include "app/ProfesseursEssai.h"

#include <QImage>
#include <algorithm>
#include <iterator>
#include <QTest>
#include <string>
#include <vector>

#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/LiensCoquille.h"
#include "dialogs/PeriodeAbsence.h"
#include "foundation/DateHeure.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/EssaiTables.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "recordstore/Stockage.h"
#include "tables/CatalogueTables.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"

using namespace tvl;

namespace {

double D(int a, int m, int j) { return EncoderDate(a, m, j); }
double gAujourdhui = 0;

// A user of a consultation group limited to the absences of the weeks around the current one: so
// many before and after, with or without the right to all of them.
struct LimiteAbsences {
    essai::CompteEssai Compte;
    int Avant, Apres;
    bool Toutes;
};
const LimiteAbsences kLimites[] = {{{"SA1", "ABS"}, 0, 1, false}, {{"SA2", "ABS"}, 1, 0, false}, {{"SA3", "ABS"}, 3, 0, false},
                                   {{"SA4", "ABS"}, 2, 1, false}, {{"SA5", "ABS"}, 1, 3, false}, {{"SA6", "ABS"}, 1, 3, true}};
// and one whose group has no such limit
constexpr essai::CompteEssai kSansLimite{"SSL", "ABS"};

std::vector<essai::GroupeEssai> GroupesAbsences() {
    std::vector<essai::GroupeEssai> groupes{
        {kSansLimite, "Sans limite", ngModification, essai::SansDroits({Droit::SBAccesAbsenceSemaineConsult})}};
    for (const LimiteAbsences& l : kLimites)
        groupes.push_back({l.Compte, l.Compte.Login, ngConsultation, essai::ChangerDroits([l](TDroitsFonctionnels& d) {
                               d[Droit::SBAccesAbsenceSemaineConsult] = 1;
                               d[Droit::SBAccesAbsences] = l.Toutes ? 1 : 0;
                               d.SemainesAvant = l.Avant;
                               d.SemainesApres = l.Apres;
                           })});
    return groupes;
}

class PeriodeAbsence : public ::testing::Test {
protected:
    essai::GardeCrochet<decltype(AujourdhuiPeriodes)> jour_{AujourdhuiPeriodes};
    essai::GardeCrochet<AdministrationPourEcrans> droits_{AdministrationEcrans};
    essai::DroitsDuProgramme droitsProgramme_;
    essai::ConnexionEssai connexion_{GroupesAbsences()};
    void SetUp() override {
        essai::PreparerBase();
        // A school year that starts on Monday 2 September 2024; today is Wednesday 13 November.
        CalendrierBase c = LireCalendrier();
        c.PremierJour = D(2024, 9, 2);
        c.DernierJour = D(2025, 7, 4);
        EcrireCalendrier(c);
        // As an opening does: the grid's first week follows this year, not that of a base an
        // earlier test opened in the same slot.
        CalculerDebutSemaineAnnee();
        CalculerBornesPeriodesParDefaut(false);
        gAujourdhui = D(2024, 11, 13);
        AujourdhuiPeriodes = [] { return gAujourdhui; };
    }
    void TearDown() override {
        RetirerPanelPeriodeAbsence();
        delete hote;
        LibererFichesOuvertes();
        FinaliserPeriodeAbsence();
        connexion_.QuitterModeEnseignant();
        essai::RendreBase();
    }
    static double Y0() { return LireCalendrier().PremierJour; }
    static double Y1() { return LireCalendrier().DernierJour; }
    static double B(int i) { return LireCalendrier().Bornes[size_t(i)]; }

    // The host screen's header panel, with the chooser docked in it.
    TFichePeriodeAbsence* Ancrer(int largeur, int hauteur, const PeriodeDates& periode) {
        if (!PanelPeriodeAbsenceAncre) delete hote;
        hote = new TVyxPanel();
        hote->SetColor(vcl::clNavy);
        hote->SetBevelOuter(TBevelCut::bvNone);
        hote->SetBounds(0, 0, largeur, hauteur);
        hote->show();
        hote->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(hote));
        AfficherPanelPeriodeAbsence(hote, periode, vcl::clWhite, [this](TFichePeriodeAbsence*, const PeriodeDates& p) {
            recues.push_back(p);
        });
        return FichePeriodeAbsence;
    }
    static void Choisir(TFichePeriodeAbsence* f, int i) {
        f->ComboPeriode->setFocus();
        while (f->ComboPeriode->ItemIndex() < i) QTest::keyClick(f->ComboPeriode, Qt::Key_Down);
    }
    static void TaperDate(vcl::TDateTimePicker* p, const char* texte) {
        p->setFocus();
        p->setSelectedSection(QDateTimeEdit::DaySection);
        QTest::keyClicks(p, texte);
        QTest::keyClick(p, Qt::Key_Return);
    }
    TVyxPanel* hote = nullptr;
    std::vector<PeriodeDates> recues;
};

TEST_F(PeriodeAbsence, NommerUnePeriode) {
    ASSERT_EQ(FichePeriodeAbsence, nullptr);
    PeriodeDates semaine, precedente, mois;
    SemaineCourante(semaine.Debut, semaine.Fin);
    SemainePrecedente(precedente.Debut, precedente.Fin);
    MoisCourant(mois.Debut, mois.Fin);
    struct Cas {
        PeriodeDates p;
        int indice;
    };
    const Cas cas[] = {
        {{gAujourdhui, gAujourdhui}, 0},
        {precedente, 1},
        {semaine, 2},
        {mois, 3},
        {{Y0(), Y1()}, 4},
        {{Y0(), B(0) - 1}, 5},
        {{B(0), B(1) - 1}, 6},
        {{B(1), B(2)}, 7},
        {{Y0(), B(3) - 1}, 8},
        // With the default boundaries the second semester is the third trimester: first match wins.
        {{B(3), B(4)}, B(3) == B(1) && B(4) == B(2) ? 7 : 9},
        {{D(2024, 9, 2), D(2024, 9, 30)}, 10},
        {{D(2024, 10, 1), D(2024, 10, 31)}, 11},
        {{D(2025, 7, 1), D(2025, 7, 4)}, 20},
        {{D(2024, 10, 1), D(2024, 10, 30)}, -1},
        {{D(2024, 10, 2), D(2024, 10, 31)}, -1},
        {{D(2024, 10, 5), D(2024, 10, 5)}, -1},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(IndicePeriodeAbsence(c.p), c.indice) << DateEnTexteCourt(c.p.Debut) << " " << DateEnTexteCourt(c.p.Fin);
    PeriodeDates p;
    PeriodeDuMois(0, p);
    EXPECT_EQ(p, (PeriodeDates{D(2024, 9, 2), D(2024, 9, 30)}));
    PeriodeDuMois(1, p);
    EXPECT_EQ(p, (PeriodeDates{D(2024, 10, 1), D(2024, 10, 31)}));
    PeriodeDuMois(4, p);
    EXPECT_EQ(p, (PeriodeDates{D(2025, 1, 1), D(2025, 1, 31)}));
    PeriodeDuMois(10, p);
    EXPECT_EQ(p, (PeriodeDates{D(2025, 7, 1), D(2025, 7, 4)}));
    EXPECT_EQ(TexteMoisAnnee(D(2024, 12, 25)), "D\xE9" "cembre 2024");
    EXPECT_EQ(TexteMoisAnnee(D(2025, 8, 1)), "Ao\xFBt 2025");
}

TEST_F(PeriodeAbsence, FenetreDeConsultation) {
    struct Cas {
        double aujourdhui;
        int avant, apres;
        bool toutes;
        PeriodeDates attendu;
    };
    const double y0 = D(2024, 9, 2);
    const Cas cas[] = {
        // A Wednesday: from that week's Monday to the Sunday of the following week.
        {D(2024, 11, 13), 0, 1, false, {D(2024, 11, 11), D(2024, 11, 24)}},
        {D(2024, 11, 13), 1, 0, false, {D(2024, 11, 4), D(2024, 11, 17)}},
        {D(2024, 9, 4), 3, 0, false, {y0, D(2024, 9, 8)}},
        {D(2024, 8, 20), 2, 1, false, {y0, y0 + 13}},
        {y0 + 400, 1, 3, false, {y0 + 363 - 13, y0 + 363}},
        {y0 + 400, 1, 3, true, {y0, y0 + 363}},
    };
    for (const Cas& c : cas) {
        gAujourdhui = c.aujourdhui;
        const LimiteAbsences* l = std::find_if(std::begin(kLimites), std::end(kLimites), [&c](const LimiteAbsences& l) {
            return l.Avant == c.avant && l.Apres == c.apres && l.Toutes == c.toutes;
        });
        ASSERT_NE(l, std::end(kLimites));
        ASSERT_TRUE(connexion_.Connecter(l->Compte));
        PeriodeDates p{1, 2};
        CalculerPeriodeConsultationAbsences(p);
        EXPECT_EQ(p, c.attendu) << DateEnTexteCourt(c.aujourdhui) << " " << c.avant << " " << c.apres;
    }
    ASSERT_TRUE(connexion_.Connecter(kSansLimite));
    PeriodeDates p{1, 2};
    CalculerPeriodeConsultationAbsences(p);
    EXPECT_EQ(p, (PeriodeDates{1, 2})) << "not limited: left as it was";
}

TEST_F(PeriodeAbsence, ChoixAuClavierSurUneLigne) {
    TFichePeriodeAbsence* f = Ancrer(600, 36, {gAujourdhui, gAujourdhui});
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(recues.empty()) << "no handler yet while docking";
    ASSERT_EQ(f->ComboPeriode->NombreItems(), 21);
    EXPECT_EQ(f->ComboPeriode->Item(10), "Septembre 2024");
    EXPECT_EQ(f->ComboPeriode->Item(20), "Juillet 2025");
    EXPECT_EQ(f->ComboPeriode->ItemIndex(), 0);
    std::string titre;
    f->RecupererLibellePeriode(titre);
    EXPECT_EQ(titre, " le " + DateEnTexteCourt(gAujourdhui));

    Choisir(f, 11);
    ASSERT_FALSE(recues.empty());
    EXPECT_EQ(recues.back(), (PeriodeDates{D(2024, 10, 1), D(2024, 10, 31)}));
    EXPECT_EQ(f->PeriodePickers(), recues.back());
    f->RecupererLibellePeriode(titre);
    EXPECT_EQ(titre, "Octobre 2024");

    // One row: every control on top 0, in order, 5 pixels apart.
    EXPECT_EQ(f->ComboPeriode->Top(), 0);
    EXPECT_EQ(f->SaisieDateDebut->Top(), 0);
    EXPECT_EQ(f->SaisieDateDebut->Left(), f->LabelDu->Left() + f->LabelDu->Width() + 5);
    test::SauverImage(hote, "periode-absence-une-ligne");
    const QImage image = hote->grab().toImage();
    EXPECT_GT(test::CompterPixels(image, f->LabelPeriode->BoundsRect().ToQRect(), Qt::white), 0) << "the white caption";
    EXPECT_EQ(image.pixelColor(image.width() - 1, image.height() - 1), QColor(0, 0, 128)) << "the host's colour";

    // A start picked after the end: the end picker takes it, and the host gets that day.
    TaperDate(f->SaisieDateDebut, "05112024");
    EXPECT_EQ(f->SaisieDateFin->Date(), D(2024, 11, 5));
    EXPECT_EQ(recues.back(), (PeriodeDates{D(2024, 11, 5), D(2024, 11, 5)}));
    EXPECT_EQ(f->ComboPeriode->ItemIndex(), -1);
    EXPECT_EQ(f->NumeroPeriode, 0);
}

TEST_F(PeriodeAbsence, DeuxLignesEtTrimestre) {
    TFichePeriodeAbsence* f = Ancrer(300, 56, {Y0(), B(0) - 1});
    EXPECT_EQ(f->ComboPeriode->ItemIndex(), 5);
    EXPECT_EQ(f->NumeroPeriode, 1);
    std::string titre;
    f->RecupererLibellePeriode(titre);
    EXPECT_EQ(titre, "Trimestre 1");
    // Two rows: the list on the first, the dates on the second.
    const int h = f->ComboPeriode->Height();
    EXPECT_EQ(f->LabelPeriode->Left(), 3);
    EXPECT_EQ(f->ComboPeriode->Left(), f->LabelPeriode->Width() + 8);
    EXPECT_EQ(f->LabelDu->Top(), h + 6);
    EXPECT_EQ(f->SaisieDateFin->Left(), f->LabelDu->Width() + f->SaisieDateDebut->Width() + 13 + f->LabelAu->Width() + 5);
    test::SauverImage(hote, "periode-absence-deux-lignes");
    const QImage image = hote->grab().toImage();
    EXPECT_GT(test::CompterPixels(image, f->LabelDu->BoundsRect().ToQRect(), Qt::white), 0);
    EXPECT_EQ(image.pixelColor(image.width() - 2, 2), QColor(0, 0, 128)) << "nothing right of the list";
}

// A pupil's trimester is his class's: it ends on the class's own end of that period, not on the
// base's default boundary.
TEST_F(PeriodeAbsence, LeTrimestreDeLaClasseDeLEleve) {
    DefinirTables();
    PeriodesCreerParDefaut();
    ASSERT_TRUE(CreerClasse("6A"));
    const uint32_t classe = StockageNumeroRecordCourant(UniteClasses().Table());
    ASSERT_TRUE(ModifierGenreNotationClasseParHandle(classe, 1));
    ASSERT_TRUE(RelationsPeriodeClasseTrouver(classe, 1));
    ASSERT_NE(D(2024, 11, 22), B(0) - 1);
    ASSERT_TRUE(ModifierDateClotureVSRelationPeriodeClasse(D(2024, 11, 22)));
    ASSERT_TRUE(CreerEleve("MARTIN", "Eva", classe, D(2013, 4, 2)));
    const uint32_t eleve = StockageNumeroRecordCourant(UniteEleves().Table());
    TFichePeriodeAbsence* f = Ancrer(300, 56, {Y0(), B(0) - 1});
    ASSERT_EQ(f->NumeroPeriode, 1);
    DefinirElevePeriodeAbsence(eleve);
    EXPECT_EQ(f->SaisieDateDebut->Date(), Y0());
    EXPECT_EQ(f->SaisieDateFin->Date(), D(2024, 11, 22));
}

TEST_F(PeriodeAbsence, LeHoteRecoitLaPeriodePermise) {
    // the teacher of the last case, in the base's tables, created while it is open for modification
    // (after the base's own first record, as a new base has it)
    if (!UniteProfesseurs().Table()) DefinirTables();
    ProfesseursCreerParDefaut();
    ASSERT_TRUE(CreerProfesseur("DURAND", "Lucien"));
    ASSERT_TRUE(essai::DonnerProfilProfesseur(StockageNumeroRecordCourant(UniteProfesseurs().Table()), "Sans absences", {}));
    // A user limited to the weeks around the current one, in consultation mode.
    ASSERT_TRUE(connexion_.Connecter(kLimites[0].Compte));
    ASSERT_EQ(ModeAcces, kAccesConsultation);
    PeriodeConsultationAbsences = {D(2024, 11, 11), D(2024, 11, 24)};
    TFichePeriodeAbsence* f = Ancrer(600, 36, {Y0(), Y1()});
    EXPECT_FALSE(f->ComboPeriode->Visible());
    EXPECT_FALSE(f->LabelPeriode->Visible());
    ActualiserPanelPeriodeAbsence({Y0(), Y1()});
    ASSERT_EQ(recues.size(), 1u);
    EXPECT_EQ(recues.back(), PeriodeConsultationAbsences);
    TaperDate(f->SaisieDateDebut, "01102024");
    EXPECT_GE(f->SaisieDateDebut->Date(), D(2024, 11, 11)) << "the picker keeps inside the window";
    EXPECT_GE(recues.back().Debut, D(2024, 11, 11));
    RetirerPanelPeriodeAbsence();
    FinaliserPeriodeAbsence();
    recues.clear();
    delete hote;
    hote = nullptr;

    // A connected teacher whose profile gives neither absence right: nothing to show.
    ASSERT_TRUE(connexion_.ConnecterProfesseur("DURAND", essai::kSuperviseur.MotDePasse));
    f = Ancrer(600, 36, {gAujourdhui, gAujourdhui});
    EXPECT_FALSE(f->ComboPeriode->Visible());
    EXPECT_FALSE(f->SaisieDateDebut->Enabled());
    EXPECT_FALSE(f->SaisieDateFin->Enabled());
    EXPECT_EQ(f->SaisieDateDebut->Date(), Y0());
    EXPECT_EQ(f->SaisieDateFin->Date(), Y0());
    ActualiserPanelPeriodeAbsence({gAujourdhui, gAujourdhui});
    ASSERT_EQ(recues.size(), 1u);
    EXPECT_EQ(recues.back(), (PeriodeDates{0, 0}));
}

TEST_F(PeriodeAbsence, AncrerDeuxFoisEtRetirer) {
    TFichePeriodeAbsence* f = Ancrer(600, 36, {Y0(), Y1()});
    EXPECT_EQ(f->ComboPeriode->ItemIndex(), 4);
    TVyxPanel autre;
    AfficherPanelPeriodeAbsence(&autre, {Y0(), Y1()}, vcl::clWhite, {});
    EXPECT_EQ(FichePeriodeAbsence, f) << "docked: the second host does not get the strip";
    EXPECT_EQ(f->PanelPeriodeAbsence->parentWidget(), hote);
    RetirerPanelPeriodeAbsence();
    EXPECT_FALSE(PanelPeriodeAbsenceAncre);
    EXPECT_EQ(f->PanelPeriodeAbsence->parentWidget(), f);
    ActualiserPanelPeriodeAbsence({gAujourdhui, gAujourdhui}); // ignored while undocked
    EXPECT_EQ(f->ComboPeriode->ItemIndex(), 4);
    Ancrer(600, 36, {gAujourdhui, gAujourdhui});
    EXPECT_NE(FichePeriodeAbsence, nullptr);
    EXPECT_EQ(FichePeriodeAbsence->ComboPeriode->ItemIndex(), 0);
}

} // namespace
