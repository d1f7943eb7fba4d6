// The academy dates chooser driven at the mouse and the keyboard: zone A's holidays of 2006 alone,
// Cancel at the first question changing nothing and leaving the base unmarked, the public-holiday
// question declined or answered "keep", a zone without data, and a year of today with both boxes.
// The periods it writes through the holiday table are checked against the pure computation of the
// calendar over a table of answers, and survive a save and a reload.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "UtilisateursEssai.h"
#include "admin/AccesDroits.h"
#include "admin/parameters/Parametres.h"
#include "admin/settings/ChoixDatesAcademie.h"
#include "basefile/ChargementBase.h"
#include "basefile/CreationBase.h"
#include "basefile/EcritureBase.h"
#include "basefile/EnteteBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/Ecran.h"
#include "controls/LiensCoquille.h"
#include "controls/Patience.h"
#include "controls/VclBtns.h"
#include "controls/VclDialogue.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/temps/CalendrierScolaire.h"
#include "tables/EssaiTables.h"
#include "tables/temps/TvlJoursFeries.h"

using namespace tvl;

namespace {

double D(int a, int m, int j) { return EncoderDate(a, m, j); }
PeriodeConges P(double debut, double fin) { return {debut, fin}; }
PeriodeConges J(double d) { return {d, d}; }

std::string Texte(const PeriodesFeriees& periodes) {
    std::string s;
    for (const PeriodeConges& p : periodes) s += DateEnTexteCourt(p.Debut) + "-" + DateEnTexteCourt(p.Fin) + " ";
    return s;
}

int Index(const char* nom) {
    for (int i = 0; i < NB_ACADEMIES; ++i)
        if (std::string(Academies()[size_t(i)].Nom) == nom) return i;
    return -1;
}

PeriodesFeriees PeriodesDeLaBase() {
    PeriodesFeriees p;
    JoursFeriesParcourir(
        [](void* d) {
            const JourFerie& r = JourFerieCourant();
            static_cast<PeriodesFeriees*>(d)->push_back({r.DateDebut, r.DateFin});
            return false;
        },
        &p);
    std::sort(p.begin(), p.end(), [](const PeriodeConges& a, const PeriodeConges& b) { return a.Debut < b.Debut; });
    return p;
}

// Answers of the message boxes: an answer, or "keep" ticked in the public-holiday question then Yes.
constexpr int kGarder = 100;

class ChoixDatesAcademie : public ::testing::Test {
protected:
    void SetUp() override {
        OptionsDemarrage();
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        // the chooser is offered to the administrators in modification
        ASSERT_TRUE(connexion.Connecter(::essai::kSuperviseur));
        FichierBaseDonnees.MarquerBaseModifiee = [this] { ++marques; };
        ProcPatienterPendantProcedure = [this](const std::string& texte, const std::function<void()>& p) {
            attentes.push_back(texte);
            enAttente = true;
            p();
            enAttente = false;
        };
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget* controle, bool) {
            EXPECT_FALSE(enAttente) << "a question under the wait window: " << t;
            messages.push_back(controle ? std::string("confirmation") : t);
            if (reponses.empty()) {
                ADD_FAILURE() << "unexpected message: " << t;
                return int(vcl::mrCancel);
            }
            const int r = reponses.front();
            reponses.pop_front();
            if (r != kGarder) return r;
            // the second box, clicked in the panel that the box would show
            for (auto* c : controle->findChildren<vcl::TCheckBox*>())
                if (c->Tag == 2) QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(8, 8));
            return int(vcl::mrYes);
        };
    }
    void TearDown() override {
        FermerBase();
        if (FicheChoixDatesAcademie && DesinscrireFicheOuverte(FicheChoixDatesAcademie)) delete FicheChoixDatesAcademie;
        FicheChoixDatesAcademie = nullptr;
    }
    static void Annee(double premiere, double derniere, double notationFin) {
        CalendrierBase c = LireCalendrier();
        c.PremierJour = premiere;
        c.DernierJour = derniere;
        c.NotationDebut = premiere;
        c.NotationFin = notationFin;
        EcrireCalendrier(c);
    }
    static void Choisir(TFicheChoixDatesAcademie* f, const char* academie) {
        f->ComboBoxAcademie->setFocus();
        QTest::keyClicks(f->ComboBoxAcademie, academie);
        ASSERT_EQ(win::FromQString(f->ComboBoxAcademie->currentText()), academie);
    }
    static void Cliquer(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, 8)); }

    int marques = 0;
    bool enAttente = false;
    std::vector<std::string> attentes, messages;
    std::deque<int> reponses;
    essai::GardeCrochet<std::function<void()>> marque_{FichierBaseDonnees.MarquerBaseModifiee};
    essai::GardeCrochet<TProcAttente> attente_{ProcPatienterPendantProcedure};
    essai::GardeCrochet<TProcAfficherMessage> message_{ProcAfficherMessage};
    QTemporaryDir dossier_;
    ::essai::ConnexionEssai connexion;
};

const PeriodesFeriees kZoneA2006 = {P(D(2006, 10, 26), D(2006, 11, 5)), P(D(2006, 12, 24), D(2007, 1, 7)),
                                    P(D(2007, 2, 11), D(2007, 2, 25)), P(D(2007, 4, 1), D(2007, 4, 15))};

} // namespace

// Zone A through the chooser, its holidays only: four merged periods, nothing of the two summers;
// the base is marked, the work ran under the wait window, and a save and a reload keep them.
TEST_F(ChoixDatesAcademie, ZoneA2006SeulementLesVacances) {
    Annee(D(2006, 9, 4), D(2007, 7, 3), D(2007, 6, 15));
    test::Repondeur<TFicheChoixDatesAcademie> r([&](TFicheChoixDatesAcademie* f) {
        EXPECT_EQ(f->ComboBoxAcademie->currentIndex(), 0);
        EXPECT_EQ(f->ComboBoxAcademie->count(), NB_ACADEMIES);
        EXPECT_TRUE(f->CheckBoxFeriesNationaux->Checked());
        EXPECT_TRUE(f->CheckBoxVacancesZone->Checked());
        Choisir(f, "Lyon");
        EXPECT_EQ(f->Zone(), ZONE_A);
        Cliquer(f->CheckBoxFeriesNationaux);
        EXPECT_FALSE(f->CheckBoxFeriesNationaux->Checked());
        EXPECT_TRUE(f->BtnValider->Enabled());
        test::SauverImage(f, "choix-dates-academie-lyon-2006 (superviseur)");
        Cliquer(f->BtnValider);
    });
    EXPECT_TRUE(ChoisirDatesAcademie(nullptr));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(attentes, std::vector<std::string>{TraduireCle("EcnChoixDatesAcademieCalculEnCours")});
    EXPECT_EQ(marques > 0, true);
    EXPECT_EQ(Texte(PeriodesDeLaBase()), Texte(kZoneA2006));

    const std::string chemin = dossier_.path().toStdString() + "/Conges.TVL";
    ASSERT_TRUE(EnregistrerFichierBase(chemin, true));
    LibererTables();
    InitialiserEnteteBase();
    ASSERT_TRUE(LireFichierBase(chemin));
    EXPECT_EQ(Texte(PeriodesDeLaBase()), Texte(kZoneA2006));
    EXPECT_EQ(PremiereDate(), D(2006, 9, 4));
}

// Cancel at the first question: the dialog closes, no period changes, nothing is journalled and
// the base is not marked modified.
TEST_F(ChoixDatesAcademie, AnnulerALaPremiereQuestionNeChangeRien) {
    Annee(D(2006, 9, 4), D(2007, 7, 3), D(2007, 6, 15));
    CreerJourFerie(D(2006, 9, 20), D(2006, 9, 22));
    marques = 0;
    essai::Journal journal;
    FichierBaseDonnees.MarquerBaseModifiee = [this] { ++marques; };
    reponses = {vcl::mrCancel};
    test::Repondeur<TFicheChoixDatesAcademie> r([&](TFicheChoixDatesAcademie* f) {
        Choisir(f, "Lyon");
        // Enter is the default button's
        QTest::keyClick(f->ComboBoxAcademie, Qt::Key_Return);
    });
    EXPECT_FALSE(ChoisirDatesAcademie(nullptr));
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcnChoixDatesAcademieVyxRecalculeLesJoursFeries")});
    EXPECT_TRUE(attentes.empty());
    EXPECT_EQ(marques, 0);
    EXPECT_EQ(journal.Texte(), "");
    EXPECT_EQ(Texte(PeriodesDeLaBase()), Texte({P(D(2006, 9, 20), D(2006, 9, 22))}));
}

// The public-holiday question: declined after "keep" at the first question, nothing is added at all
// (the zone holidays are skipped with it); answered "keep" through its second box, the old period
// stays beside the holidays. The question's two boxes are one choice.
TEST_F(ChoixDatesAcademie, QuestionDesJoursFeriesRefuseeOuConservee) {
    Annee(D(2006, 9, 4), D(2007, 7, 3), D(2007, 6, 15));
    const PeriodesFeriees avant = {P(D(2006, 9, 20), D(2006, 9, 22))};
    CreerJourFerie(D(2006, 9, 20), D(2006, 9, 22));
    reponses = {vcl::mrNo, vcl::mrNo};
    marques = 0;
    EXPECT_TRUE(AffecterDatesAcademie(Index("Lyon"), true, true));
    EXPECT_EQ(messages, (std::vector<std::string>{TraduireCle("EcnChoixDatesAcademieVyxRecalculeLesJoursFeries"), "confirmation"}));
    EXPECT_EQ(Texte(PeriodesDeLaBase()), Texte(avant));
    EXPECT_EQ(marques, 0) << "nothing applied: the base is not marked modified";

    // the real box: its second choice ticked with the mouse unticks the first
    ProcAfficherMessage = nullptr;
    int boites = 0;
    test::Repondeur<TVyxMessageForm> boite([&](TVyxMessageForm* f) {
        ++boites;
        if (boites == 1) {
            Cliquer(ModeleMessage()->BtnNon);
            return;
        }
        std::vector<vcl::TCheckBox*> cases;
        for (auto* c : f->findChildren<vcl::TCheckBox*>())
            if (c->Tag == 1 || c->Tag == 2) cases.push_back(c);
        ASSERT_EQ(cases.size(), 2u);
        std::sort(cases.begin(), cases.end(), [](auto* a, auto* b) { return a->Tag < b->Tag; });
        EXPECT_TRUE(cases[0]->Checked());
        EXPECT_FALSE(cases[1]->Checked());
        Cliquer(cases[1]);
        EXPECT_FALSE(cases[0]->Checked());
        EXPECT_TRUE(cases[1]->Checked());
        test::SauverImage(f, "choix-dates-academie-question-jours-feries (superviseur)");
        Cliquer(ModeleMessage()->BtnOui);
    });
    EXPECT_TRUE(AffecterDatesAcademie(Index("Lyon"), true, true));
    EXPECT_EQ(boites, 2);
    ChoixConges choix;
    choix.Academie = Index("Lyon");
    choix.EffacerAvantJoursFeries = false;
    const auto attendu = CalculerConges(avant, {D(2006, 9, 4), D(2007, 7, 3), D(2007, 6, 15)}, choix);
    ASSERT_TRUE(attendu);
    EXPECT_EQ(Texte(PeriodesDeLaBase()), Texte(attendu->Periodes));
    EXPECT_TRUE(EstJourFerie(D(2006, 9, 21)));
    EXPECT_TRUE(EstJourFerie(D(2007, 5, 17)));
}

// The table the chooser writes equals the pure computation of the calendar, answer by answer.
TEST_F(ChoixDatesAcademie, LaTableEgaleLeCalculPur) {
    const AnneeScolaireConges annee{D(2006, 9, 4), D(2007, 7, 3), D(2007, 6, 15)};
    Annee(annee.Premiere, annee.Derniere, annee.NotationFin);
    const PeriodesFeriees une = {P(D(2006, 9, 20), D(2006, 9, 22))};
    // a one-day gap on 1 November, a period ending the day before 1 May, one beginning the day after 8 May
    const PeriodesFeriees ecarts = {P(D(2006, 10, 25), D(2006, 10, 31)), P(D(2006, 11, 2), D(2006, 11, 6)),
                                    P(D(2007, 4, 20), D(2007, 4, 30)), P(D(2007, 5, 9), D(2007, 5, 12))};
    // a stay inside the zone's autumn holidays, kept: its days are not doubled
    const PeriodesFeriees dedans = {P(D(2006, 10, 28), D(2006, 10, 30))};
    struct Cas {
        const char* nom;
        PeriodesFeriees avant;
        bool feries, zone;
        std::vector<int> reponses;
        ReponseEffacer effacer;
        bool confirmer, effacerFeries;
    } cas[] = {
        {"base vide, les deux", {}, true, true, {}, ReponseEffacer::Non, true, false},
        {"base vide, jours fériés seuls", {}, true, false, {}, ReponseEffacer::Non, true, false},
        {"effacer d'abord", une, true, true, {vcl::mrYes}, ReponseEffacer::Oui, true, false},
        {"garder, puis effacer pour les fériés", une, true, true, {vcl::mrNo, vcl::mrYes}, ReponseEffacer::Non, true, true},
        {"garder, puis garder", une, true, true, {vcl::mrNo, kGarder}, ReponseEffacer::Non, true, false},
        {"garder, fériés refusés", une, true, true, {vcl::mrNo, vcl::mrNo}, ReponseEffacer::Non, false, false},
        {"écarts d'un jour, fériés seuls gardés", ecarts, true, false, {vcl::mrNo, kGarder}, ReponseEffacer::Non, true, false},
        {"écarts, les deux gardés", ecarts, true, true, {vcl::mrNo, kGarder}, ReponseEffacer::Non, true, false},
        {"zone seule, gardées", dedans, false, true, {vcl::mrNo}, ReponseEffacer::Non, true, false},
        {"zone seule, effacées", dedans, false, true, {vcl::mrYes}, ReponseEffacer::Oui, true, false},
    };
    for (const Cas& c : cas) {
        SupprimerJoursFeries();
        for (const PeriodeConges& p : c.avant) CreerJourFerie(p.Debut, p.Fin);
        messages.clear();
        reponses.assign(c.reponses.begin(), c.reponses.end());
        EXPECT_TRUE(AffecterDatesAcademie(Index("Lyon"), c.feries, c.zone)) << c.nom;
        EXPECT_TRUE(reponses.empty()) << c.nom;
        EXPECT_EQ(messages.size(), c.reponses.size()) << c.nom;
        ChoixConges choix;
        choix.Academie = Index("Lyon");
        choix.JoursFeries = c.feries;
        choix.VacancesScolaires = c.zone;
        choix.EffacerAvantVacances = c.effacer;
        choix.ConfirmerJoursFeries = c.confirmer;
        choix.EffacerAvantJoursFeries = c.effacerFeries;
        const auto attendu = CalculerConges(c.avant, annee, choix);
        ASSERT_TRUE(attendu) << c.nom;
        EXPECT_EQ(Texte(PeriodesDeLaBase()), Texte(attendu->Periodes)) << c.nom;
    }
}

// The year of the table comes from the marking end date, not from the last date: a marking end
// before 1 August of the first date's year takes the year before, whose holidays lie outside.
TEST_F(ChoixDatesAcademie, AnneeDeLaTableSelonLaFinDeNotation) {
    struct Cas {
        double notationFin;
        size_t periodes;
    } cas[] = {{D(2007, 6, 15), 4}, {D(2006, 8, 1), 0}};
    for (const Cas& c : cas) {
        SupprimerJoursFeries();
        Annee(D(2006, 9, 4), D(2007, 7, 3), c.notationFin);
        marques = 0;
        EXPECT_TRUE(AffecterDatesAcademie(Index("Lyon"), false, true));
        EXPECT_EQ(PeriodesDeLaBase().size(), c.periodes) << DateEnTexteCourt(c.notationFin);
        // the base is marked only when a period came in
        EXPECT_EQ(marques > 0, c.periodes > 0) << DateEnTexteCourt(c.notationFin);
    }
}

// 2026-2027 is not in the table: the zone box unticks itself, ticking it tells so and leaves it
// unticked, Validate then applies the public holidays only; with both boxes unticked Validate
// is disabled; Escape cancels and changes nothing.
TEST_F(ChoixDatesAcademie, ZoneSansDonneesNeGardePasSaCase) {
    Annee(D(2026, 9, 1), D(2027, 7, 3), D(2027, 7, 3));
    reponses = {vcl::mrOk};
    {
    test::Repondeur<TFicheChoixDatesAcademie> r([&](TFicheChoixDatesAcademie* f) {
        Choisir(f, "Lyon");
        EXPECT_FALSE(f->CheckBoxVacancesZone->Checked());
        Cliquer(f->CheckBoxVacancesZone);
        EXPECT_FALSE(f->CheckBoxVacancesZone->Checked());
        // the keyboard too
        f->CheckBoxVacancesZone->setFocus();
        reponses.push_back(vcl::mrOk);
        QTest::keyClick(f->CheckBoxVacancesZone, Qt::Key_Space);
        EXPECT_FALSE(f->CheckBoxVacancesZone->Checked());
        Cliquer(f->CheckBoxFeriesNationaux);
        EXPECT_FALSE(f->BtnValider->Enabled());
        Cliquer(f->BtnValider);
        EXPECT_TRUE(f->isVisible());
        Cliquer(f->CheckBoxFeriesNationaux);
        EXPECT_TRUE(f->BtnValider->Enabled());
        test::SauverImage(f, "choix-dates-academie-zone-indisponible (superviseur)");
        Cliquer(f->BtnValider);
    });
    EXPECT_TRUE(ChoisirDatesAcademie(nullptr));
    }
    EXPECT_EQ(messages, std::vector<std::string>(2, TraduireCle("EcnChoixDatesAcademieVacancesNonDisponibles")));
    EXPECT_EQ(Texte(PeriodesDeLaBase()),
              Texte({J(D(2026, 11, 1)), J(D(2026, 11, 11)), J(D(2026, 12, 25)), J(D(2027, 1, 1)),
                     P(D(2027, 3, 28), D(2027, 3, 29)), J(D(2027, 5, 1)), J(D(2027, 5, 6)), J(D(2027, 5, 8)),
                     P(D(2027, 5, 16), D(2027, 5, 17)), J(D(2027, 7, 14)), J(D(2027, 8, 15))}));

    SupprimerJoursFeries();
    marques = 0;
    test::Repondeur<TFicheChoixDatesAcademie> echap([&](TFicheChoixDatesAcademie* f) { QTest::keyClick(f, Qt::Key_Escape); });
    EXPECT_FALSE(ChoisirDatesAcademie(nullptr));
    EXPECT_EQ(UniteJoursFeries().Compter(), 0u);
    EXPECT_EQ(marques, 0);
}

// A year of today with both boxes (Lyon in zone A): the zone's holidays and the public holidays
// as merged periods.
TEST_F(ChoixDatesAcademie, LyonAvecLesDeuxCases) {
    Annee(D(2025, 9, 1), D(2026, 7, 3), D(2026, 6, 30));
    test::Repondeur<TFicheChoixDatesAcademie> r([&](TFicheChoixDatesAcademie* f) {
        Choisir(f, "Lyon");
        EXPECT_TRUE(f->CheckBoxFeriesNationaux->Checked());
        EXPECT_TRUE(f->CheckBoxVacancesZone->Checked());
        test::SauverImage(f, "choix-dates-academie-lyon-2025 (superviseur)");
        Cliquer(f->BtnValider);
    });
    EXPECT_TRUE(ChoisirDatesAcademie(nullptr));
    EXPECT_EQ(Texte(PeriodesDeLaBase()),
              Texte({P(D(2025, 10, 19), D(2025, 11, 2)), J(D(2025, 11, 11)), P(D(2025, 12, 21), D(2026, 1, 4)),
                     P(D(2026, 2, 8), D(2026, 2, 22)), P(D(2026, 4, 5), D(2026, 4, 19)), J(D(2026, 5, 1)),
                     J(D(2026, 5, 8)), P(D(2026, 5, 14), D(2026, 5, 17)), P(D(2026, 5, 24), D(2026, 5, 25)),
                     J(D(2026, 7, 14)), J(D(2026, 8, 15))}));
}
