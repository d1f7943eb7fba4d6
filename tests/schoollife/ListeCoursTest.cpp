// The courses without roll call over the small timetable of the school-life tests (weeks from
// Monday 31 August 2026, four slots a day): a roll call done in one week, now against today's and
// tomorrow's lessons, the holiday, the cancelled, replaced and study lessons, the teacher and class
// filters, the group headers in both sorts, and the week chooser that never stays empty.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cstdio>
#include <functional>
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "GardeCrochet.h"
#include "GardeModesPages.h"
#include "controls/Ecran.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "print/PagesDessineesEssai.h"
#include "print/device/VyxPrinter.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "schoollife/rollcall/ImpCoursSansAppel.h"
#include "controls/VclEdDom.h"
#include "controls/VclObDom.h"
#include "marks/ConnexionNotes.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "schoollife/rollcall/ListeCours.h"
#include "tables/EssaiCours.h"
#include "tables/structure/SelectionPeriodes.h"
#include "dialogs/EtatVieScolaire.h"

using namespace tvl;

namespace {

using Q = essai::Quinzaine;

// A lesson line of the table: its course and week.
using LeconVue = std::pair<uint32_t, int32_t>;

class ListeCours : public essai::EssaiEmploiDuTemps {
protected:
    essai::ConnexionNotes connexion;
    essai::GardeEtatGrilleAbsences etatGrille_;
    essai::GardeCrochet<double (*)()> aujourdhui_{AujourdhuiPeriodes};
    TableauCoursSansAppel table;

    void SetUp() override {
        // the timetable's base as a real base starts: the default teacher first, standing for the
        // study halls
        essai::PreparerBase();
        DefinirTables();
        essai::InstallerInterlocuteurLocal();
        ProfesseursCreerParDefaut();
        e.Construire();
        ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
        ReinitialiserFiltresListeCours();
    }
    void TearDown() override {
        table.Vider();
        EssaiEmploiDuTemps::TearDown();
    }
    // Long after the weeks asked: every lesson of them is past.
    static double Tard() { return Q::Jour(30, 6) + 0.5; }

    std::vector<LigneCoursSansAppel> Construire(std::initializer_list<int32_t> semaines, double maintenant = Tard(),
                                                bool parProfesseur = false) {
        ConstruireTableCoursSansAppel(table, essai::Semaines(semaines), parProfesseur, maintenant);
        std::vector<LigneCoursSansAppel> lignes;
        for (uint32_t i = 1; i <= table.Nombre(); ++i) {
            const std::optional<LigneCoursSansAppel> l = LireLigneCoursSansAppel(table, RecordCoursSansAppelALaLigne(table, i));
            EXPECT_TRUE(l.has_value());
            if (l) lignes.push_back(*l);
        }
        return lignes;
    }
    std::vector<LeconVue> Lecons(std::initializer_list<int32_t> semaines, double maintenant = Tard()) {
        std::vector<LeconVue> v;
        for (const LigneCoursSansAppel& l : Construire(semaines, maintenant))
            if (l.Cours != 0) v.emplace_back(l.Cours, l.Semaine);
        std::sort(v.begin(), v.end());
        return v;
    }
    static bool Tient(const std::vector<LeconVue>& v, uint32_t cours, int32_t semaine) {
        return std::find(v.begin(), v.end(), LeconVue{cours, semaine}) != v.end();
    }
    static void Filtrer(LongSet& ensemble, std::initializer_list<uint32_t> valeurs) {
        LongSetVider(ensemble);
        for (uint32_t v : valeurs) LongSetAjouter(v, ensemble);
    }
};

TEST_F(ListeCours, LAppelFaitUneSemaineNeRetireQueCetteSemaine) {
    ASSERT_TRUE(StockageAllerAuRecord(UniteCours().Table(), e.mardi));
    ASSERT_TRUE(CoursDefinirSemaineAppel(12, true));
    const std::vector<LeconVue> v = Lecons({12, 13});
    EXPECT_FALSE(Tient(v, e.mardi, 12)) << "called in week 12";
    EXPECT_TRUE(Tient(v, e.mardi, 13));
    // the other lessons of week 12 stay
    EXPECT_TRUE(Tient(v, e.jeudi, 12));
    EXPECT_TRUE(Tient(v, e.lundiB, 12));
    EXPECT_FALSE(Tient(v, e.lundiA, 12)) << "an A-week course in a B week";
}

// Now is Tuesday 24 November 2026 (week 13) at 8h: the 9h maths of that day is listed, the next
// day's lessons are not, whatever their hour.
TEST_F(ListeCours, UnCoursPlusTardAujourdhuiEstListeDemainNon) {
    const double mardi = Q::Jour(24, 11);
    struct Cas {
        double maintenant;
        uint32_t cours;
        bool liste;
    } const cas[] = {
        {mardi + 8.0 / 24, e.mardi, true},        // later today
        {mardi + 8.0 / 24, e.lundi5, true},       // yesterday
        {mardi + 8.0 / 24, e.mercredi5, false},   // tomorrow at 8h
        {mardi + 8.0 / 24, e.mercrediG1, false},  // tomorrow at 9h
        {mardi - 1e-6, e.mardi, false},           // the evening before
        {mardi + 23.9 / 24, e.mercredi5, false},  // late today: still tomorrow's
    };
    for (const Cas& c : cas) EXPECT_EQ(Tient(Lecons({13}, c.maintenant), c.cours, 13), c.liste) << c.cours << " at " << c.maintenant;
}

TEST_F(ListeCours, NiFerieNiAnnuleNiRemplace) {
    struct Cas {
        uint32_t cours;
        int32_t semaine;
        bool liste;
        const char* pourquoi;
    } const cas[] = {
        {e.vendrediLatin, 7, false, "Friday 16 October is a public holiday"},
        {e.vendrediLatin, 6, true, "the Friday before"},
        {e.jeudi, 3, false, "cancelled for DUPONT's absence"},
        {e.jeudi, 4, true, "held again"},
        {e.mardi, 4, false, "cancelled and replaced"},
        {e.remplacement, 4, true, "the replacement lesson itself"},
        {e.mercredi5, 5, false, "cancelled for a study"},
        {e.permanence, 5, true, "the study hall"},
    };
    const std::vector<LeconVue> v = Lecons({3, 4, 5, 6, 7});
    for (const Cas& c : cas) EXPECT_EQ(Tient(v, c.cours, c.semaine), c.liste) << c.pourquoi;
}

TEST_F(ListeCours, LeProfesseurParDefautSeulDonneLesPermanences) {
    ASSERT_NE(e.dupont, 1u) << "the default teacher is record 1";
    Filtrer(FiltresListeCours().Professeurs, {1});
    EXPECT_EQ(Lecons({1, 2, 3, 4, 5, 6}), (std::vector<LeconVue>{{e.permanence, 5}}));
    EXPECT_EQ(LibelleProfesseursCoursSansAppel().Texte, "(" + TraduireCle("TvlAbsenceProfesseurPermanence") + ")");
    // MARTIN alone: his Latin only, no study hall
    Filtrer(FiltresListeCours().Professeurs, {e.martin});
    for (const LeconVue& l : Lecons({5, 6})) EXPECT_EQ(l.first, e.vendrediLatin);
}

// The class filter takes a class's courses, and a group's when a pupil of a chosen class is in it on
// the day: 5B alone keeps the Latin (BRUNO) but not 6A's group G1.
TEST_F(ListeCours, UnGroupePasseParSesElevesDuJour) {
    Filtrer(FiltresListeCours().Classes, {e.cinquieme});
    const std::vector<LeconVue> v = Lecons({2});
    EXPECT_TRUE(Tient(v, e.lundi5, 2));
    EXPECT_TRUE(Tient(v, e.vendrediLatin, 2));
    EXPECT_FALSE(Tient(v, e.mercrediG1, 2));
    EXPECT_FALSE(Tient(v, e.mardi, 2));
    Filtrer(FiltresListeCours().Classes, {});
    EXPECT_TRUE(Lecons({2}).empty()) << "no class chosen";
}

// Week 2's Monday holds 5B's French at 8h and 6A's B-week French at 9h: one day header counting two,
// before its two lines; by teacher LEROY's header counts his lessons of the week.
TEST_F(ListeCours, DeuxCoursDuJourSousUnEnteteDeDeux) {
    Filtrer(FiltresListeCours().Jours, {0});
    const std::vector<LigneCoursSansAppel> parJour = Construire({2});
    ASSERT_EQ(parJour.size(), 3u);
    EXPECT_EQ(parJour[0].Cours, 0u);
    EXPECT_EQ(parJour[0].Nombre, 2);
    EXPECT_EQ(parJour[0].Date, Q::Jour(7));
    EXPECT_EQ(parJour[1].Cours, e.lundi5) << "8h first";
    EXPECT_EQ(parJour[2].Cours, e.lundiB);
    EXPECT_EQ(TexteEnteteCoursSansAppel(parJour[0], false).substr(0, 18), "lundi 7 septembre ");
    EXPECT_EQ(TexteDateCoursSansAppel(parJour[2]), "lundi 7 septembre - 09h00->10h00");

    ReinitialiserFiltresListeCours();
    const std::vector<LigneCoursSansAppel> parProf = Construire({2}, Tard(), true);
    std::vector<std::pair<std::string, int32_t>> entetes;
    for (const LigneCoursSansAppel& l : parProf)
        if (l.Cours == 0) entetes.emplace_back(l.Professeurs.Texte(), l.Nombre);
    // DUPONT: Tuesday, Thursday, G1's and 5B's Wednesday; LEROY: two Mondays; MARTIN: Latin
    ASSERT_EQ(entetes.size(), 3u);
    EXPECT_EQ(entetes[0].second, 4);
    EXPECT_EQ(entetes[1].second, 2);
    EXPECT_EQ(entetes[2].second, 1);
    EXPECT_EQ(parProf[1].Professeurs.Texte(), entetes[0].first) << "a header before its lines";
}

// A lesson that ends with the day's last slot shows the day's end.
TEST_F(ListeCours, LaFinDuDernierCreneauEstCelleDuJour) {
    ASSERT_TRUE(StockageAllerAuRecord(UniteCours().Table(), e.lundi5));
    Cours c = CoursCourant();
    c.Place = 2;
    c.Duree = 2;
    ASSERT_TRUE(CoursModifier(c));
    for (const LigneCoursSansAppel& l : Construire({2})) {
        if (l.Cours == e.lundi5) {
            EXPECT_EQ(TexteDateCoursSansAppel(l), "lundi 7 septembre - 10h00->12h00");
        }
    }
}

TEST_F(ListeCours, LesJoursSuiventLesJoursOuvres) {
    Filtrer(FiltresListeCours().Jours, {0});
    EXPECT_FALSE(TousJoursCoursSansAppel());
    SuivreJoursOuvresListeCours();
    EXPECT_EQ(FiltresListeCours().Jours.Nombre, 1u) << "unchanged open days keep the choice";
    EXPECT_EQ(LibelleJoursCoursSansAppel().Texte, "(1/5 : lundi...)");
    // the school opens on Saturdays: the filter is every open day again
    quinzaine.grille.JoursOuvres[5] = 1;
    SuivreJoursOuvresListeCours();
    EXPECT_TRUE(TousJoursCoursSansAppel());
    EXPECT_EQ(FiltresListeCours().Jours.Nombre, 6u);
}

// The criteria labels: the whole set says "all", a part counts itself against the whole and names
// its first member, the hint naming them all; the default teacher is the study halls.
TEST_F(ListeCours, LesLibellesDesCriteresComptentLeChoix) {
    const std::string toutes = "(" + TraduireCle("EcnAffRecapRepasAbsRetToutes") + ")";
    const std::string tous = "(" + TraduireCle("EcnAffStatAbsenceProfesseurTous") + ")";
    const std::string permanence = TraduireCle("TvlAbsenceProfesseurPermanence");
    EXPECT_EQ(LibelleClassesCoursSansAppel().Texte, toutes) << "every class at the start";
    EXPECT_EQ(LibelleProfesseursCoursSansAppel().Texte, tous) << "every teacher and the study halls at the start";
    EXPECT_EQ(LibelleJoursCoursSansAppel().Texte, tous) << "every open day at the start";

    Filtrer(FiltresListeCours().Classes, {e.cinquieme});
    EXPECT_EQ(LibelleClassesCoursSansAppel().Texte, "(1/2 : 5B...)");
    EXPECT_EQ(LibelleClassesCoursSansAppel().Astuce, "5B");

    const std::string leroy = FormaterNomProfesseur(e.leroy, false, 2);
    Filtrer(FiltresListeCours().Professeurs, {1, e.leroy});
    EXPECT_EQ(LibelleProfesseursCoursSansAppel().Texte, "(2/4 : " + permanence + "...)");
    EXPECT_EQ(LibelleProfesseursCoursSansAppel().Astuce, permanence + "-" + leroy);
    Filtrer(FiltresListeCours().Professeurs, {e.leroy});
    EXPECT_EQ(LibelleProfesseursCoursSansAppel().Texte, "(1/4 : " + leroy + "...)");

    Filtrer(FiltresListeCours().Jours, {1, 3});
    EXPECT_EQ(LibelleJoursCoursSansAppel().Texte, "(2/5 : mardi...)");
    EXPECT_EQ(LibelleJoursCoursSansAppel().Astuce, "mardi-jeudi");
}

// The chooser's last week clicked off (Ctrl+click): the week comes back, the list is that week's.
TEST_F(ListeCours, ViderLesSemainesRendLaDerniere) {
    AujourdhuiPeriodes = [] { return Tard(); };
    VieScolaire.Semaines = essai::Semaines({13});
    QWidget hote;
    hote.resize(1000, 700);
    ListeCoursActiver(&hote);
    TFicheListeCours* f = FicheListeCours();
    ASSERT_TRUE(f && ListeCoursAffichee());
    TCustomPanelDomaine* p = f->DomainePourCours->LireDomaine(1)->PanelSemaines();
    QTest::mouseClick(p, Qt::LeftButton, Qt::ControlModifier, p->RectCellule(13).ToQRect().center());
    EXPECT_EQ(f->Semaines, essai::Semaines({13}));
    EXPECT_EQ(f->DomainePourCours->LireDomaine(1)->Domaine, essai::Semaines({13}));
    // another week added: the list follows it
    QTest::mouseClick(p, Qt::LeftButton, Qt::ControlModifier, p->RectCellule(12).ToQRect().center());
    EXPECT_EQ(f->Semaines, essai::Semaines({12, 13}));
    EXPECT_EQ(f->Table.Nombre(), 2u * (7 + 5)) << "seven lessons a week under five day headers";
    test::SauverImage(f->PanelAffichageListeCours, "liste-cours-sans-appel-par-jour-superviseur");
    ListeCoursDesactiver();
    EXPECT_FALSE(ListeCoursAffichee());
}

// Several rows may be chosen only by a user who may enter absences.
TEST_F(ListeCours, LaSelectionMultipleSuitLeDroitDeSaisie) {
    AujourdhuiPeriodes = [] { return Tard(); };
    struct Cas {
        const char* qui;
        std::function<bool()> connecter;
        bool multiple;
    } const cas[] = {
        {"the supervisor", [this] { return connexion.Connecter(essai::kSuperviseur); }, true},
        {"without the absence entry right", [this] { return connexion.ConnecterSans({Droit::SBSaisieAbsence}); }, false},
    };
    QWidget hote;
    hote.resize(1000, 700);
    for (const Cas& c : cas) {
        ASSERT_TRUE(c.connecter()) << c.qui;
        ListeCoursActiver(&hote);
        ASSERT_TRUE(ListeCoursAffichee()) << c.qui;
        EXPECT_EQ((FicheListeCours()->ListeDesCours->Liste->VyxOptions() & AvecMultiSelec) != 0, c.multiple) << c.qui;
        ListeCoursDesactiver();
    }
}

// The printout while the list is shown: the rows selected, in the order they were clicked; a page
// that holds fewer than three rows refuses.
class ImpressionListeCours : public ListeCours {
protected:
    essai::GardeCrochet<TProcAfficherMessage> messages_{ProcAfficherMessage};
    test::ImprimantesEssai imprimantes_;
    std::vector<std::string> messages;
    QWidget hote;
    TFicheListeCours* f = nullptr;

    void SetUp() override {
        ListeCours::SetUp();
        AujourdhuiPeriodes = [] { return Tard(); };
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(t);
            return int(vcl::mrOk);
        };
        ViderOptions();
        VyxPrinter().SetPrinterIndex(0);
        std::remove(test::ImprimantesEssai::Fichier("Bureau").c_str());
        // Monday of week 2: its header, 5B's French at 8h, 6A's at 9h
        Filtrer(FiltresListeCours().Jours, {0});
        VieScolaire.Semaines = essai::Semaines({2});
        hote.resize(1000, 700);
        hote.show();
        ListeCoursActiver(&hote);
        QApplication::processEvents();
        f = FicheListeCours();
        ASSERT_TRUE(f && ListeCoursAffichee());
        ASSERT_EQ(f->Table.Nombre(), 3u);
    }
    void TearDown() override {
        ListeCoursDesactiver();
        FinaliserImpCoursSansAppel();
        ViderOptions();
        ListeCours::TearDown();
    }
    static void ViderOptions() {
        if (TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes("impAbsenceSaisieCoursSansAppel")) p->Vider();
    }
    // A row of the list clicked (from 1), with the keys held.
    void CliquerLigne(int rang, Qt::KeyboardModifiers touches = {}) {
        TVyxSortedStringList* l = f->ListeDesCours;
        vcl::TRect r;
        l->RectangleCellule(0, l->Liste->FixedRows() + rang - 1, r);
        QTest::mouseClick(l->Liste->Client(), Qt::LeftButton, touches, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    }
    // The print command; the form, once shown, gets what `regler` does, then prints.
    ResultatPassage Imprimer(const std::function<void(TFicheImpAbsenceSaisieCoursSansAppel&)>& regler) {
        ResultatPassage passage;
        bool ouvert = false;
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* fi = dynamic_cast<TFicheImpAbsenceSaisieCoursSansAppel*>(w); fi && fi->isVisible()) {
                    ouvert = true;
                    regler(*fi);
                    QTest::mouseClick(fi->QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
                    passage = fi->DernierPassage;
                    if (fi->isVisible()) fi->Close();
                    return;
                }
        });
        EXPECT_TRUE(RegistreCoquille().RepondeurConcerne("PrintBtn"));
        EXPECT_TRUE(RegistreCoquille().ExecuterRepondeur("PrintBtn"));
        QApplication::processEvents();
        EXPECT_TRUE(ouvert);
        return passage;
    }
};

TEST_F(ImpressionListeCours, LaSelectionGardeLOrdreDesClics) {
    CliquerLigne(3);
    CliquerLigne(2, Qt::ControlModifier);
    ASSERT_EQ(f->RecordsSelectionnes().size(), 2u);
    uint32_t selection = 0;
    const ResultatPassage p = Imprimer([&](TFicheImpAbsenceSaisieCoursSansAppel& fi) {
        selection = fi.Source.Selection.size();
        EXPECT_FALSE(fi.QRVCLImprimante1->RessourceTout()) << "rows selected: the selection is offered";
    });
    EXPECT_EQ(selection, 2u);
    EXPECT_EQ(p.Lignes, 3u) << "the column titles, then the two lessons";
    EXPECT_TRUE(messages.empty());
    const std::string page = test::PageImprimee(1);
    const size_t neuf = page.find("lundi 7 septembre - 09h00"), huit = page.find("lundi 7 septembre - 08h00");
    ASSERT_NE(neuf, std::string::npos) << page;
    ASSERT_NE(huit, std::string::npos) << page;
    EXPECT_LT(neuf, huit) << "the 9h lesson was clicked first\n" << page;
    EXPECT_EQ(page.find(" -- "), std::string::npos) << "no header selected";
}

// The bottom margin lowered half a millimetre at a time until a row fits: one or two rows a page
// are not enough.
TEST_F(ImpressionListeCours, MoinsDeTroisLignesParPageRefuse) {
    ResultatPassage p;
    // landscape, 9,99 cm at the top, the bottom margin lowered from 9,99 cm
    for (int bas = 999; bas > 500 && p.LignesParPage == 0; bas -= 5) {
        messages.clear();
        p = Imprimer([&](TFicheImpAbsenceSaisieCoursSansAppel& fi) {
            TQRVCLImprimante* panneau = fi.QRVCLImprimante1;
            QTest::mouseClick(panneau->BtnPaysage, Qt::LeftButton);
            for (auto [k, valeur] : {std::pair{0, 999}, std::pair{1, bas}}) {
                QLineEdit* e = panneau->EditsMarges[size_t(k)];
                QTest::mouseClick(e, Qt::LeftButton);
                QTest::keyClick(e, Qt::Key_Home);
                QTest::keyClicks(e, QString::number(valeur));
                QTest::keyClick(e, Qt::Key_Return);
            }
        });
    }
    ASSERT_GT(p.LignesParPage, 0u);
    ASSERT_LT(p.LignesParPage, 3u);
    EXPECT_EQ(p.Pages, 0);
    EXPECT_EQ(p.Lignes, 0u) << "nothing filled";
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcnImpCourriersEnvoyesEspaceImpressionInsuffisant")});
    EXPECT_EQ(test::PagesImprimees(), 0);
}

} // namespace
