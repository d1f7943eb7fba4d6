// The dated tables of the demonstration base through the real settings dialog, as the supervisor
// logged in reaches it: the first date typed a week earlier on the school-year tab, the time grid's
// step clicked to an hour then back to half an hour on the absences tab. Every absence, lateness,
// exclusion, teacher's absence and exemption, and the courses the test adds with a cancellation and
// a substitute, keep their calendar date and time, read again after the base is saved and reopened;
// a run that fails on one table leaves every table as it was. A half-day closed on the school-year
// tab takes its courses once the user says Yes.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <QTimer>
#include <QLabel>
#include <QScrollArea>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "DatesDemoEssai.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "ParametresFenetreEssai.h"
#include "admin/parameters/Parametres.h"
#include "admin/settings/AnneeScolaire.h"
#include "admin/settings/GrilleHoraire.h"
#include "admin/settings/OngletAbsences.h"
#include "admin/settings/ParametresGeneraux.h"
#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/GrilleLibellee.h"
#include "controls/VclSaisie.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "tables/viescolaire/TablesDatees.h"
#include "tables/emploidutemps/SemainesCours.h"
#include "tables/emploidutemps/TvlAnnulationCours.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlOrdresAnnulationCours.h"
#include "tables/emploidutemps/TvlOrdresRelationCoursSubstitut.h"
#include "tables/emploidutemps/TvlRelationCoursSubstitut.h"
#include "tables/viescolaire/TvlOrdresPassageInfirmerie.h"
#include "tables/viescolaire/TvlPassageInfirmerie.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/TvlClasses.h"

namespace tvl {
namespace {

using namespace essai_dates;
using essai_coquille::ParametresFenetreEssai;
using essai_coquille::TournerJusquAOisivete;

class TablesDateesDemo : public essai_demo::FenetreSurDemo {
public:
    ::essai::GardeCrochet<std::function<bool(const char*)>> panne_{PanneTableDatee};
    ::essai::GardeCrochet<int> sousPageGrille_{SousPageAbsencesRetenue};

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1024, 700));
        ASSERT_NO_FATAL_FAILURE(AjouterDatesManquantes());
        ASSERT_EQ(MinutesParPlace(), 30);
        ASSERT_NO_FATAL_FAILURE(AjouterCours());
    }

    // The idents of the courses the test adds, whatever courses the base already holds.
    std::vector<uint32_t> cours_;
    uint32_t lundiMatin_ = 0, lundiApresMidi_ = 0;

    // A course of the first class on the open day of that weekday (0 Monday), from the hour for that
    // many hours, in the weeks given; whole hours, so that an hour's grid holds it as it is.
    uint32_t UnCours(int32_t jour, int32_t heure, int32_t heures, std::vector<int32_t> semaines, std::vector<int32_t> appel = {},
                     uint8_t statut = kCoursNormal) {
        bool ouvre = false;
        const int32_t jourOuvre = ConvertirDecalageEnJourOuvre(ConvertirIndiceJourEnDecalage(jour), ouvre);
        EXPECT_TRUE(ouvre) << jour;
        Cours r{};
        r.Matiere = PremierNumero(UniteMatieres().Table());
        r.Classe = PremierNumero(UniteClasses().Table());
        // the grid counts half-hours from 8:00
        r.Place = uint32_t(jourOuvre * PlacesParJourGrille() + 2 * (heure - 8));
        r.Duree = uint32_t(2 * heures);
        r.Quinzaine = 2;
        for (int32_t w : semaines) r.Semaines.Ajouter(w);
        for (int32_t w : appel) r.SemainesAppel.Ajouter(w);
        r.Statut = statut;
        EXPECT_TRUE(CoursCreer(r));
        cours_.push_back(CoursCourant().Ident);
        return CoursNumeroCourant();
    }
    // Monday 10:00 and 14:00, Thursday 14:00 replaced in week 12 by Tuesday 15:00, Monday's morning
    // course cancelled in week 10, in weeks a typical year's timetable also uses.
    void AjouterCours() {
        lundiMatin_ = UnCours(0, 10, 1, {3, 4, 10, 20, 40}, {3, 4});
        lundiApresMidi_ = UnCours(0, 14, 1, {5, 6});
        const uint32_t jeudi = UnCours(3, 14, 2, {10, 11, 12, 13});
        const uint32_t mardi = UnCours(1, 15, 1, {12}, {12}, kCoursRemplacement);
        ASSERT_TRUE(AnnulationCoursCreer(lundiMatin_, 0, SemaineSeule(10)));
        ASSERT_TRUE(RelationCoursSubstitutCreer(jeudi, mardi, SemaineSeule(12)));
    }
    // The test's courses as their occurrences (ident, start, end), their roll calls, cancellations and
    // substitutes (the normal course, the substitute's occurrence, the substitute); raw: by week and
    // place.
    std::vector<Date> DatesDesCours(Lecture l = {}) const {
        std::vector<Date> v;
        const auto seance = [&](uint32_t cours, int32_t semaine, bool fin) -> int64_t {
            const auto r = LireEnregistrement<Cours>(cours);
            if (!r) return -1;
            if (!l.Calendaire) return fin ? r->Duree : int64_t(semaine) * 10000 + r->Place;
            return l.Place(ConvertirPlaceSemaineEnPlace(int32_t(r->Place), semaine) + (fin ? r->Duree - 1 : 0), fin);
        };
        const auto semaines = [](const TypeDomaineHebdomadaire& s) {
            std::vector<int32_t> w;
            for (int32_t i = 0; i <= TypeDomaineHebdomadaire::Maximum; ++i)
                if (s.Contient(i)) w.push_back(i);
            return w;
        };
        for (uint32_t ident : cours_) {
            const uint32_t c = CoursNumeroDeIdent(ident);
            EXPECT_NE(c, 0u) << ident;
            TypeDomaineHebdomadaire s, appel;
            CoursLireSemaines(c, s);
            CoursLireSemainesAppel(c, appel);
            for (int32_t w : semaines(s)) v.emplace_back("cours", ident, seance(c, w, false), seance(c, w, true), 0);
            for (int32_t w : semaines(appel)) v.emplace_back("appel", ident, seance(c, w, false), 0, 0);
            for (uint32_t a : AnnulationsDuCours(c)) {
                const auto r = LireEnregistrement<AnnulationCours>(a);
                for (int32_t w : semaines(r->Semaines)) v.emplace_back("annulation", ident, seance(c, w, false), 0, r->Cause);
            }
            for (uint32_t lien : RelationsSubstitutDuCours(c)) {
                const auto r = LireEnregistrement<RelationCoursSubstitut>(lien);
                if (r->CoursNormal != c) continue;
                for (int32_t w : semaines(r->Semaines))
                    v.emplace_back("remplacement", ident, seance(r->CoursSubstitut, w, false), 0, int32_t(CoursLireIdent(r->CoursSubstitut)));
            }
        }
        std::sort(v.begin(), v.end());
        return v;
    }

    // Paramètres > Année scolaire: the first date typed on the keyboard, then the dialog closed.
    static void TaperPremiereDate(double date) {
        ParametresFenetreEssai::ChoisirParametresDansLeMenu("CmdParametresAnneeScolaire", [&](TFicheParamGeneraux*) {
            TFicheParametreAnneeScolaire* f = FicheParametreAnneeScolaire;
            ASSERT_NE(f, nullptr);
            ASSERT_EQ(f->OngletParametreAnneeScolaire->currentIndex(), 0);
            const QDate jour = QDate(1899, 12, 30).addDays(int64_t(date));
            ASSERT_GE(jour, f->DT1erJour->minimumDate());
            f->DT1erJour->setFocus();
            QTest::keyClicks(f->DT1erJour, jour.toString("dd/MM/yyyy"));
            QTest::keyClick(f->DT1erJour, Qt::Key_Return);
            EXPECT_EQ(PremiereDate(), date);
        });
    }
    // Paramètres > Absences, its tab clicked to the time grid's sub-page; `faire` on that page, then
    // the dialog closed.
    static void SurGrilleHoraire(const std::function<void(TPageGrilleHoraire*)>& faire) {
        ParametresFenetreEssai::ChoisirParametresDansLeMenu("CmdParametresAbsences", [&](TFicheParamGeneraux*) {
            TFicheParametreGrille* f = FicheParametreGrille;
            ASSERT_NE(f, nullptr);
            if (f->PageAbsences->currentIndex() != spaGrilleHoraire) {
                auto* onglets = f->PageAbsences->findChild<QTabBar*>();
                ASSERT_NE(onglets, nullptr);
                QTest::mouseClick(onglets, Qt::LeftButton, {}, onglets->tabRect(spaGrilleHoraire).center());
            }
            ASSERT_EQ(f->PageAbsences->currentIndex(), int(spaGrilleHoraire));
            faire(f->PageGrille);
        });
    }
    // The time grid's step clicked (0: an hour, 1: half an hour).
    static void CliquerPas(int pas) {
        SurGrilleHoraire([&](TPageGrilleHoraire* page) {
            QTest::mouseClick(page->BoutonsPas[size_t(pas)], Qt::LeftButton);
            EXPECT_TRUE(page->GrilleChangee());
        });
    }
    void EnregistrerFermerRouvrir() {
        const std::string chemin = dossier.filePath(QFileInfo(TVL_BASE_DEMO).fileName()).toStdString();
        ASSERT_TRUE(EnregistrerBase(0));
        FermerBase();
        ASSERT_TRUE(OuvrirBase(chemin, false));
        TournerJusquAOisivete();
    }
};

TEST_F(TablesDateesDemo, ChaqueDateGardeSonJourEtSonHeureParLesOnglets) {
    const std::vector<Date> avant = DatesDeLaBase(), coursAvant = DatesDesCours();
    const double origine = OrigineGrille();
    // each kind the change must carry is there
    for (const char* genre : {"absence", "retard", "exclusion", "retenue", "absence professeur", "dispense"})
        EXPECT_TRUE(std::any_of(avant.begin(), avant.end(), [&](const Date& d) { return std::get<0>(d) == genre; })) << genre;

    const double premiere = PremiereDate() - 7;
    const struct {
        const char* Etape;
        std::function<void()> Faire;
        int32_t Minutes;
    } etapes[] = {
        {"première date une semaine plus tôt", [&] { TaperPremiereDate(premiere); }, 30},
        {"grille d'une heure", [] { CliquerPas(0); }, 60},
        {"grille d'une demi-heure", [] { CliquerPas(1); }, 30},
    };
    for (const auto& e : etapes) {
        SCOPED_TRACE(e.Etape);
        ASSERT_NO_FATAL_FAILURE(e.Faire());
        EXPECT_EQ(MinutesParPlace(), e.Minutes);
        EXPECT_EQ(Ecarts(avant, DatesDeLaBase()), "");
        EXPECT_EQ(Ecarts(coursAvant, DatesDesCours()), "");
    }
    EXPECT_EQ(OrigineGrille(), origine - 7);
    EXPECT_TRUE(messages.empty()) << messages.front();

    ASSERT_NO_FATAL_FAILURE(EnregistrerFermerRouvrir());
    EXPECT_EQ(PremiereDate(), premiere);
    EXPECT_EQ(MinutesParPlace(), 30);
    EXPECT_EQ(Ecarts(avant, DatesDeLaBase()), "");
    EXPECT_EQ(Ecarts(coursAvant, DatesDesCours()), "");
}

// A table fails once those before it have moved: the teachers' absences when the grid goes to an
// hour, then the courses, after the visits, when it comes back to half an hour. The grid keeps its new step, but every
// table holds its records as before, in memory and in its file, and the user is told.
TEST_F(TablesDateesDemo, UneTableQuiEchoueLaisseChaqueTableCommeAvant) {
    const Lecture brute{false};
    const auto fichiers = [this] {
        std::vector<QByteArray> v;
        for (const char* tag : {".ABE", ".RET", ".PUN", ".ABP", ".DIS", ".INF", ".ABI", ".COU", ".ANC", ".RCR"}) {
            QFile f(dossier.filePath(QFileInfo(TVL_BASE_DEMO).completeBaseName() + tag));
            EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << tag;
            v.push_back(f.readAll());
        }
        return v;
    };
    const struct {
        const char* Echec;
        int Pas;
        int32_t Minutes;
        std::vector<std::string> Demandees;
    } cas[] = {
        {".ABP", 0, 60, {".ABE", ".RET", ".PUN", ".ABP"}},
        {".COU", 1, 30, {".ABE", ".RET", ".PUN", ".ABP", ".SAN", ".DIS", ".INF", ".ABI", ".COU"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Echec);
        messages.clear();
        const std::vector<Date> avant = DatesDeLaBase(brute), coursAvant = DatesDesCours(brute);
        const std::vector<QByteArray> fichiersAvant = fichiers();
        std::vector<std::string> demandees;
        PanneTableDatee = [&](const char* tag) {
            demandees.push_back(tag);
            return std::strcmp(tag, c.Echec) == 0;
        };
        ASSERT_NO_FATAL_FAILURE(CliquerPas(c.Pas));
        EXPECT_EQ(demandees, c.Demandees);
        EXPECT_EQ(MinutesParPlace(), c.Minutes);
        EXPECT_EQ(Ecarts(avant, DatesDeLaBase(brute)), "");
        EXPECT_EQ(Ecarts(coursAvant, DatesDesCours(brute)), "");
        EXPECT_TRUE(fichiers() == fichiersAvant);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], TraduireCle("TvlTablesDateesInchangees"));
    }
}

// Monday afternoon clicked closed on the school-year tab: its course stays while the user answers
// No, and goes with the half-day on Yes; Monday morning's course stays either way.
TEST_F(TablesDateesDemo, UneDemiJourneeFermeeEmporteSesCours) {
    // the grids' first column is Monday
    ASSERT_EQ(TFicheParametreAnneeScolaire::IndiceJourColonne(0), 0);
    ASSERT_EQ(DemiJournees()[1], 1);
    const struct {
        int Reponse;
        bool Ouverte, CoursGarde;
    } cas[] = {{vcl::mrNo, true, true}, {vcl::mrYes, false, false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Reponse);
        std::vector<std::string> questions;
        ProcAfficherMessage = [&](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            if (!(boutons & mbOui)) return int(vcl::mrOk);
            questions.push_back(texte);
            return c.Reponse;
        };
        ParametresFenetreEssai::ChoisirParametresDansLeMenu("CmdParametresAnneeScolaire", [&](TFicheParamGeneraux*) {
            TFicheParametreAnneeScolaire* f = FicheParametreAnneeScolaire;
            ASSERT_NE(f, nullptr);
            const vcl::TRect r = f->GrilleSaisieOuvres->RectangleCellule({0, 1});
            QTest::mouseClick(f->GrilleSaisieOuvres->PanelCellules(), Qt::LeftButton, {},
                              QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        });
        EXPECT_EQ(questions, std::vector<std::string>{TraduireCle("EcnParametreCoursSurDemiJournee")});
        EXPECT_EQ(DemiJournees()[1] != 0, c.Ouverte);
        EXPECT_EQ(CoursExiste(lundiApresMidi_), c.CoursGarde);
        EXPECT_TRUE(CoursExiste(lundiMatin_));
    }
}

// Monday afternoon clicked closed on the time grid while its course holds a notebook entry: the
// information is shown, nothing is asked, and the half-day, the course and the entry stay.
TEST_F(TablesDateesDemo, UneDemiJourneeDontUnCoursTientLeCahierResteOuverte) {
    ASSERT_EQ(DemiJournees()[1], 1);
    ASSERT_TRUE(CreerCahierDeTexte("Le\xE7on du lundi", lundiApresMidi_, SemaineSeule(5)));
    std::vector<std::string> questions, informations;
    ProcAfficherMessage = [&](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
        (boutons & mbOui ? questions : informations).push_back(texte);
        return int(boutons & mbOui ? vcl::mrYes : vcl::mrOk);
    };
    const int rang = int(LireEnregistrement<Cours>(lundiApresMidi_)->Place) % PlacesParJourGrille();
    SurGrilleHoraire([&](TPageGrilleHoraire* page) {
        ASSERT_EQ(page->JoursColonnes().front(), 0);
        ASSERT_TRUE(page->DemiJourneeOuverte(0, rang));
        QTest::mouseClick(page->VueGrille(), Qt::LeftButton, {}, page->RectangleCellule(0, rang).center());
        EXPECT_TRUE(page->DemiJourneeOuverte(0, rang));
    });
    EXPECT_TRUE(questions.empty()) << questions.front();
    EXPECT_EQ(informations, std::vector<std::string>{TraduireCle("EcnParametreCahierDeTexteSurDemiJournee")});
    EXPECT_EQ(DemiJournees()[1], 1);
    EXPECT_TRUE(CoursExiste(lundiApresMidi_));
    EXPECT_EQ(CoursCompterCahiersDeTexte(lundiApresMidi_), 1u);
}

// Paramètres > Absences: the day's last boundary typed a quarter of an hour earlier on the time grid. At
// the closing a visit leaving after the new end goes, one back after it comes back to it, one within
// it stays; so they read after the base is saved and opened again.
TEST_F(TablesDateesDemo, FinDeJourneeAvanceeAvecDesPassagesApres) {
    JourDemo j;
    ASSERT_NO_FATAL_FAILURE(TrouverJourDemo(j));
    const uint32_t eleve = j.Eleve, place = j.Place;
    const int32_t n = PlacesParJourGrille();
    const double fin = ConvertirPlaceEnDateHeure(place + uint32_t(n) - 1, true), minute = 1.0 / 1440;
    const double nouvelleFin = fin - 15 * minute;
    const struct {
        double Depart, Retour;
        bool Reste;
        double RetourApres;
    } passages[] = {
        {fin - 40 * minute, fin - 10 * minute, true, nouvelleFin},
        {fin - 5 * minute, fin, false, 0},
        {fin - 120 * minute, fin - 90 * minute, true, fin - 90 * minute},
        {fin - 8 * minute, 0, false, 0},
    };
    std::vector<uint32_t> idents;
    for (const auto& p : passages) {
        ASSERT_TRUE(CreerPassageInfirmerie(eleve, p.Depart));
        if (p.Retour > 0) {
            ASSERT_TRUE(ModifierHeureRetourPassageInfirmerie(p.Retour));
        }
        idents.push_back(PassageInfirmerieCourant().Ident);
    }
    const std::vector<Date> avant = DatesDeLaBase();

    SurGrilleHoraire([&](TPageGrilleHoraire* page) {
        ASSERT_EQ(page->Bornes.size(), size_t(n) + 1);
        // the in-place field the click opens takes the new time, then Return
        bool tape = false;
        QTimer minuteur;
        QObject::connect(&minuteur, &QTimer::timeout, [&] {
            TChampsSaisieImage* champ = ChampSaisieImage.data();
            if (tape || !champ || !champ->isVisible()) return;
            tape = true;
            QTest::keyClick(champ, Qt::Key_Home);
            QTest::keyClicks(champ, QString::fromStdString(FormaterDateHeure("hhnn", nouvelleFin)));
            QTest::keyClick(champ, Qt::Key_Return);
        });
        minuteur.start(5);
        QLabel* derniere = page->Bornes.back();
        page->Defilement->ensureWidgetVisible(derniere);
        QTest::mouseClick(derniere, Qt::LeftButton);
        minuteur.stop();
        ASSERT_TRUE(tape);
        EXPECT_EQ(derniere->text().toStdString(), FormaterDateHeure("hh'h'nn", nouvelleFin));
    });
    const auto verifier = [&] {
        for (size_t i = 0; i < idents.size(); ++i) {
            SCOPED_TRACE(i);
            ASSERT_EQ(PassagesInfirmerieTrouverParIdent(idents[i]), passages[i].Reste);
            if (!passages[i].Reste) continue;
            EXPECT_EQ(PassageInfirmerieCourant().HeureDepart, passages[i].Depart);
            EXPECT_NEAR(PassageInfirmerieCourant().HeureRetour, passages[i].RetourApres, 1e-9);
        }
    };
    verifier();
    EXPECT_TRUE(messages.empty()) << messages.front();
    ASSERT_NO_FATAL_FAILURE(EnregistrerFermerRouvrir());
    verifier();
    EXPECT_EQ(Ecarts(avant, DatesDeLaBase()), "");
}

} // namespace
} // namespace tvl
