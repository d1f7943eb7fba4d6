// The time-grid page: the reading of a time typed in a boundary, the shift of the places when the
// day starts at another time, the mid-day kept at its clock label across changes of step and of
// sequences, and the page used with the mouse and the keyboard on a base saved and opened again.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "UtilisateursEssai.h"
#include "admin/parameters/Parametres.h"
#include "admin/parameters/ReglesAnnee.h"
#include "admin/parameters/VoisinsParametres.h"
#include "admin/settings/GrilleHoraire.h"
#include "basefile/EnteteBase.h"
#include "basefile/EssaiBaseDisque.h"
#include "basefile/FichiersAnnexes.h"
#include "controls/Ecran.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "controls/VieScolairePourEcrans.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "schoollife/absence/GrilleAbsencesEcran.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/EssaiTables.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/viescolaire/GrilleAbsences.h"
#include "tables/viescolaire/TvlSequences.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/viescolaire/TvlOrdresPassageInfirmerie.h"
#include "tables/viescolaire/TvlPassageInfirmerie.h"
#include "tables/CatalogueTables.h"
#include "tables/viescolaire/TablesDatees.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlAbsenceProfesseur.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlRetard.h"

using namespace tvl;
using namespace tvl::parametres;

namespace {

// ---------------------------------------------------------------- rules without a screen

TEST(LectureHeureBorne, Cas) {
    struct Cas {
        const char* saisie;
        bool lue;
        const char* attendu;
    };
    for (const Cas& c : {
             Cas{"08:30", true, "08h30"},
             Cas{"08h30", true, "08h30"},
             Cas{"8 :30", true, "08h30"},   // a lone hour digit goes to the second position
             Cas{" 8:30", true, "08h30"},
             Cas{"2 h5", true, "02h50"},    // blanks become zeros where the picture puts them
             Cas{"12: 5", true, "12h05"},
             Cas{"  :  ", true, ""},        // four blanks: no time
             Cas{"", true, ""},
             Cas{"23:59", true, "23h59"},
             Cas{"20:00", true, "20h00"},
             Cas{"25h00", false, ""},
             Cas{"24:00", false, ""},
             Cas{"30:00", false, ""},       // no hour above 23 whatever its second digit
             Cas{"90:00", false, ""},
             Cas{"09:60", false, ""},
             Cas{"1a:00", false, ""},
             Cas{"10:5x", false, ""},
         }) {
        SCOPED_TRACE(c.saisie);
        std::string lu = "inchangé";
        EXPECT_EQ(LireSaisieHeureBorne(c.saisie, lu), c.lue);
        if (c.lue) {
            EXPECT_EQ(lu, c.attendu);
        }
    }
}

constexpr double H(int h, int m) { return (h * 60 + m) / 1440.0; }

TEST(DecalagePlaces, DebutDeJournee) {
    struct Cas {
        double ancien, nouveau;
        int32_t minutes, attendu;
    };
    for (const Cas& c : {Cas{H(8, 0), H(8, 30), 30, -1}, Cas{H(8, 30), H(8, 0), 30, 1}, Cas{H(8, 0), H(8, 10), 30, 0},
                         Cas{H(8, 0), H(7, 15), 15, 3}, Cas{H(8, 0), H(9, 50), 10, -11}, Cas{H(8, 0), H(8, 0), 60, 0},
                         Cas{H(8, 0), H(6, 0), 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.minutes) + " " + std::to_string(c.attendu));
        EXPECT_EQ(DecalageDebutJournee(c.ancien, c.nouveau, c.minutes), c.attendu);
    }
}

TEST(DecalagePlaces, PlaceEtCreneau) {
    struct Cas {
        int32_t place, decalage;
        bool fin;
        int32_t attendu;
    };
    // 20 places a day; place 43 is the fourth place of the third day
    for (const Cas& c : {
             Cas{0, -1, false, 0},    // a start stays on its day
             Cas{0, -1, true, -1},    // an end falls on the previous day
             Cas{20, -1, true, 19},
             Cas{20, -3, true, 19},   // kept at −1
             Cas{19, 1, true, 20},    // the next day
             Cas{19, 5, false, 20},   // kept at the number of places
             Cas{43, 2, false, 45},
             Cas{43, -3, false, 40},
             Cas{43, -4, false, 40},
             Cas{43, -4, true, 39},
             Cas{59, 0, true, 59},
         }) {
        SCOPED_TRACE(std::to_string(c.place) + (c.fin ? " fin " : " ") + std::to_string(c.decalage));
        EXPECT_EQ(DecalerPlaceGrille(c.place, c.decalage, 20, c.fin), c.attendu);
    }
    struct Creneau {
        int32_t creneau, decalage, attendu;
    };
    for (const Creneau& c : {Creneau{0, 3, 0}, Creneau{1, -1, 0}, Creneau{2, -1, 1}, Creneau{19, 2, 21}, Creneau{20, 0, 20},
                             Creneau{5, -10, 0}}) {
        SCOPED_TRACE(std::to_string(c.creneau) + " " + std::to_string(c.decalage));
        EXPECT_EQ(DecalerCreneauPunition(c.creneau, c.decalage, 20), c.attendu);
    }
}

// ---------------------------------------------------------------- the page on a base

std::string Borne(int32_t k) {
    std::string s;
    RecupererLibelleHeureDebut(k, s);
    return s;
}

class PageGrille : public essai::BaseSurDisque {
protected:
    // the supervisor: the page takes changes from an administrator in modification only
    essai::ConnexionEssai connexion;
    essai::GardeCrochet<TProcAfficherMessage> message_{ProcAfficherMessage};
    essai::GardeCrochet<VieScolairePourEcrans> vieScolaire_{VieScolaireEcrans};
    std::vector<std::string> messages;
    // the answers to the questions, in order; an empty queue answers No
    std::deque<int> reponses;
    std::vector<std::string> ports;
    QWidget hote;
    TPageGrilleHoraire* page = nullptr;

    void SetUp() override {
        PreparerCoquille();
        choix = Chemin("Grille.TVL");
        ASSERT_TRUE(EnregistrerNouvelleBaseSous(true, true));
        ASSERT_TRUE(BaseChargee());
        ASSERT_TRUE(connexion.Connecter(::essai::kSuperviseur));
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            messages.push_back(t);
            if (!(boutons & mbOui)) return int(vcl::mrOk);
            const int r = reponses.empty() ? int(vcl::mrNo) : reponses.front();
            if (!reponses.empty()) reponses.pop_front();
            return r;
        };
        VieScolaireEcrans.AdapterGrilleAbsencesEleve = [this] { ports.push_back("AdapterGrilleAbsencesEleve"); };
        // the visits' orders are carried out here, as the program's own base object does
        essai::InstallerInterlocuteurLocal();
        hote.resize(746, 448);
        hote.show();
        Ouvrir();
    }
    void TearDown() override {
        delete page;
        page = nullptr;
        TGestionnaireTypesInterlocuteur::Finaliser();
        BaseSurDisque::TearDown();
    }
    void Ouvrir() {
        delete page;
        page = new TPageGrilleHoraire(&hote);
        page->setGeometry(0, 0, 746, 448);
        page->show();
        QApplication::processEvents();
    }
    // A visit of one pupil on a day of the year's second week (or that many days later), from and to
    // the times of day given (no return for 0); its record number.
    uint32_t UnPassage(double depart, double retour, int jour = 0) {
        if (eleve == 0) {
            EXPECT_TRUE(CreerEleve("DURAND", "Paul", 0, 40000));
            eleve = StockageNumeroRecordCourant(UniteEleves().Table());
        }
        EXPECT_TRUE(CreerPassageInfirmerie(eleve, Jour() + jour + depart));
        const uint32_t n = PassageInfirmerieNumeroCourant();
        if (retour > 0) {
            EXPECT_TRUE(ModifierHeureRetourPassageInfirmerie(Jour() + jour + retour));
        }
        return n;
    }
    double Jour() const { return std::floor(OrigineGrille()) + 8; }
    // The visit's departure and return as times of day ("08h15-08h30"), or "gone".
    std::string Passage(uint32_t n) const {
        const auto r = LireEnregistrement<PassageInfirmerie>(n);
        if (!r) return "gone";
        const auto h = [](double t) { return t > 0 ? FormaterDateHeure("hh'h'nn", t) : std::string("?"); };
        return h(r->HeureDepart) + "-" + h(r->HeureRetour);
    }
    uint32_t eleve = 0;

    // Types into the in-place field the next click on a boundary opens; each text is one entry,
    // validated with Return; an empty list ends with Escape.
    void Saisir(int n, std::vector<std::string> frappes) {
        std::deque<std::string> attente(frappes.begin(), frappes.end());
        std::deque<std::string>* reste = &attente;
        QTimer minuteur;
        QObject::connect(&minuteur, &QTimer::timeout, [reste] {
            TChampsSaisieImage* champ = ChampSaisieImage.data();
            if (!champ || !champ->isVisible() || champ->property("tvlVu").toBool()) return;
            champ->setProperty("tvlVu", true);
            if (reste->empty()) {
                QTest::keyClick(champ, Qt::Key_Escape);
                return;
            }
            QTest::keyClick(champ, Qt::Key_Home);
            QTest::keyClicks(champ, QString::fromStdString(reste->front()));
            reste->pop_front();
            QTest::keyClick(champ, Qt::Key_Return);
        });
        minuteur.start(5);
        ASSERT_LT(size_t(n), page->Bornes.size());
        QLabel* e = page->Bornes[size_t(n)];
        page->Defilement->ensureWidgetVisible(e);
        QTest::mouseClick(e, Qt::LeftButton);
        minuteur.stop();
    }
};

TEST_F(PageGrille, ValeursDuneBaseNeuve) {
    EXPECT_EQ(PlacesParHeure(), 2);
    EXPECT_EQ(page->Bornes.size(), size_t(PlacesParJour()) + 1);
    EXPECT_TRUE(page->BoutonsPas[1]->isChecked());
    EXPECT_EQ(page->ComboSequences->currentIndex(), HeuresParJour() - 2);
    EXPECT_EQ(page->ComboMiJournee->count(), PlacesParJour() - 1);
    EXPECT_EQ(page->ComboMiJournee->currentText().toStdString(), Borne(PlaceDemiJournee()));
    // a day of 20 places fits the view: every boundary shows
    for (QLabel* e : page->Bornes) EXPECT_TRUE(e->isVisible()) << e->objectName().toStdString();
    test::SauverImage(&hote, "grille-horaire-base-neuve (superviseur)");
}

// The mid-day stays at its clock label while that label is still a boundary inside the day,
// else it goes to the middle of the day.
TEST_F(PageGrille, MiJourneeGardeeAuFilDesChangements) {
    const std::string debut = Borne(0);
    // the mid-day list, as the user picks an entry in it
    const auto Midi = [this](int32_t place) { page->ComboMiJournee->setCurrentIndex(place - 1); };
    struct Etape {
        const char* nom;
        std::function<void()> changer;
        const char* attendu; // nullptr: the middle of the day
    };
    Midi(ChercherPlaceDeLibelle("12h00"));
    ASSERT_EQ(Borne(PlaceDemiJournee()), "12h00");
    for (const Etape& e : {
             Etape{"15 minutes", [&] { page->ChangerPas(2); }, "12h00"},
             Etape{"10 minutes", [&] { page->ChangerPas(3); }, "12h00"},
             Etape{"mi-journée 12h10", [&] { Midi(ChercherPlaceDeLibelle("12h10")); }, "12h10"},
             Etape{"1 heure", [&] { page->ChangerPas(0); }, nullptr},
             Etape{"mi-journée 11h00", [&] { Midi(ChercherPlaceDeLibelle("11h00")); }, "11h00"},
             Etape{"3 séquences", [&] { page->ChangerSequences(1); }, nullptr},   // 11h00 is now the end of the day
             // the middle of three places is remembered, and found again in a longer day
             Etape{"10 séquences", [&] { page->ChangerSequences(8); }, "09h00"},
             Etape{"30 minutes", [&] { page->ChangerPas(1); }, "09h00"},
         }) {
        SCOPED_TRACE(e.nom);
        e.changer();
        if (e.attendu) {
            EXPECT_EQ(Borne(PlaceDemiJournee()), e.attendu);
        } else {
            EXPECT_EQ(PlaceDemiJournee(), PlacesParJour() / 2);
        }
        EXPECT_EQ(page->ComboMiJournee->currentIndex(), PlaceDemiJournee() - 1);
        EXPECT_EQ(Borne(0), debut);
    }
}

TEST_F(PageGrille, DixMinutesEtVingtQuatreSequences) {
    page->ComboSequences->setFocus();
    QTest::keyClick(page->ComboSequences, Qt::Key_End);
    EXPECT_EQ(HeuresParJour(), 24);
    QTest::mouseClick(page->BoutonsPas[3], Qt::LeftButton);
    EXPECT_EQ(PlacesParHeure(), 6);
    EXPECT_EQ(MinutesParPlace(), 10);
    EXPECT_EQ(PlacesParJour(), 144);
    EXPECT_EQ(page->Bornes.size(), 145u);
    EXPECT_EQ(page->ComboMiJournee->count(), 143);
    // the labels below the visible rows are hidden
    EXPECT_TRUE(page->Bornes[0]->isVisible());
    EXPECT_FALSE(page->Bornes[144]->isVisible());
    test::SauverImage(&hote, "grille-horaire-144-places (superviseur)");
}

// The absence grid's cells are counted in places of the old grid: a new step or a new number of
// sequences frees them, by mouse and by keyboard, before the week is computed again.
TEST_F(PageGrille, NouvelleGrilleLibereLaGrilleDesAbsences) {
    GrilleAbsenceAllouerCellules(GrilleEcranAbsences(), 2);
    ASSERT_EQ(GrilleAbsenceNombreLignes(GrilleEcranAbsences()), 2);
    QTest::mouseClick(page->BoutonsPas[2], Qt::LeftButton);
    ASSERT_EQ(PlacesParHeure(), 4);
    EXPECT_EQ(GrilleAbsenceNombreLignes(GrilleEcranAbsences()), 0);
    EXPECT_EQ(GrilleAbsenceCellule(GrilleEcranAbsences(), 0, 0), nullptr);

    GrilleAbsenceAllouerCellules(GrilleEcranAbsences(), 3);
    ASSERT_EQ(GrilleAbsenceNombreLignes(GrilleEcranAbsences()), 3);
    const int32_t sequences = HeuresParJour();
    page->ComboSequences->setFocus();
    QTest::keyClick(page->ComboSequences, Qt::Key_Up);
    ASSERT_EQ(HeuresParJour(), sequences - 1);
    EXPECT_EQ(GrilleAbsenceNombreLignes(GrilleEcranAbsences()), 0);

    // a step clicked again is no change: the grid stays
    GrilleAbsenceAllouerCellules(GrilleEcranAbsences(), 1);
    QTest::mouseClick(page->BoutonsPas[2], Qt::LeftButton);
    EXPECT_EQ(GrilleAbsenceNombreLignes(GrilleEcranAbsences()), 1);
    GrilleAbsenceLibererCellules(GrilleEcranAbsences());
}

// The step from 30 to 15 minutes and the start of the day moved with Yes, by mouse and keyboard;
// then the base saved, closed, opened again and read back.
TEST_F(PageGrille, PasEtDebutDeJourneeEnregistres) {
    const int32_t sequences = HeuresParJour();
    // a course from the second half-hour for an hour, which the quarter-hours double
    Cours c{};
    c.Place = 1;
    c.Duree = 2;
    c.Quinzaine = 2;
    c.Semaines.Ajouter(1);
    ASSERT_TRUE(CoursCreer(c));
    const uint32_t cours = CoursNumeroCourant();
    const uint32_t passage = UnPassage(EncoderHeure(8, 0, 0, 0), EncoderHeure(8, 30, 0, 0));
    QTest::mouseClick(page->BoutonsPas[2], Qt::LeftButton);
    EXPECT_EQ(PlacesParHeure(), 4);
    EXPECT_EQ(MinutesParPlace(), 15);
    EXPECT_EQ(PlacesParJour(), 4 * sequences);
    EXPECT_EQ(PlacesParSemaineComplete(), 28 * sequences);
    EXPECT_EQ(page->Bornes.size(), size_t(PlacesParJour()) + 1);
    EXPECT_EQ(Borne(1), "08h15");
    EXPECT_EQ(page->Bornes[1]->text().toStdString(), "08h15");
    EXPECT_TRUE(page->GrilleChangee());

    // a start earlier than the first boundary: asked whether to carry it to every boundary
    reponses = {vcl::mrYes};
    Saisir(0, {"0745"});
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcnParametreGrilleVoulezVousRepercuter")});
    EXPECT_EQ(Borne(0), "07h45");
    EXPECT_EQ(Borne(1), "08h00");
    EXPECT_EQ(page->Bornes[0]->text().toStdString(), "07h45");
    test::SauverImage(&hote, "grille-horaire-15-minutes-debut-7h45 (superviseur)");
    const std::string miJournee = Borne(PlaceDemiJournee());

    ports.clear();
    page->AppliquerFermeture();
    // 08h30 on the quarter-hours is the third place from 08h00, the fourth from 07h45
    EXPECT_EQ(LireEnregistrement<Cours>(cours)->Place, 3u);
    EXPECT_EQ(LireEnregistrement<Cours>(cours)->Duree, 4u);
    // an earlier start loses nothing: the visit inside the day keeps its times
    EXPECT_EQ(Passage(passage), "08h00-08h30");
    EXPECT_TRUE(page->Bornes.empty());

    EnregistrerBase(0);
    FermerBase();
    ASSERT_TRUE(OuvrirBase(Chemin("Grille.TVL"), false));
    EXPECT_EQ(PlacesParHeure(), 4);
    EXPECT_EQ(MinutesParPlace(), 15);
    EXPECT_EQ(PlacesParJour(), 4 * sequences);
    EXPECT_EQ(Borne(0), "07h45");
    EXPECT_EQ(Borne(PlaceDemiJournee()), miJournee);
    Ouvrir();
    EXPECT_TRUE(page->BoutonsPas[2]->isChecked());
    EXPECT_EQ(page->Bornes[0]->text().toStdString(), "07h45");
}

// Times that do not read or that leave the boundary's neighbours change nothing.
TEST_F(PageGrille, SaisiesRefusees) {
    const std::string b2 = Borne(2), b3 = Borne(3);
    // not a time: the field comes back with what was typed, Escape leaves it
    Saisir(3, {"2500"});
    EXPECT_EQ(Borne(3), b3);
    EXPECT_TRUE(messages.empty());
    // before the previous boundary, after the next one
    ASSERT_EQ(b2, "09h00");
    for (const char* t : {"0800", "0900", "1000", "2300"}) {
        SCOPED_TRACE(t);
        messages.clear();
        Saisir(3, {t});
        EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcnParametreGrilleAletreHorsBornes")});
        EXPECT_EQ(Borne(3), b3);
        EXPECT_EQ(page->Bornes[3]->text().toStdString(), b3);
    }
    // inside its neighbours: taken
    messages.clear();
    EXPECT_TRUE(page->ModifierBorne(3, b2.substr(0, 3) + "20"));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Borne(3), b2.substr(0, 3) + "20");
    // a start of the day that would delete records needs Yes: a visit back by 09h00 would go
    const uint32_t passage = UnPassage(EncoderHeure(8, 10, 0, 0), EncoderHeure(9, 0, 0, 0));
    reponses = {vcl::mrNo};
    EXPECT_FALSE(page->ModifierBorne(0, "09h00"));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], TraduireCle("EcnParametreGrilleMessageSup") + " " + TraduireCle("EcnParametreGrilleMessageInfirmerie") +
                               "\n" + TraduireCle("EcnParametreGrilleMessageConfirmezVous"));
    EXPECT_EQ(Borne(0), "08h00");
    EXPECT_EQ(Passage(passage), "08h10-09h00");
    // nothing changed the grid: the closing converts and shifts nothing
    ports.clear();
    page->AppliquerFermeture();
    EXPECT_EQ(ports, std::vector<std::string>{});
}

// A start moved later with No to the carrying question moves only the first boundary; the
// closing then shifts the stored data by the whole places between the two starts.
TEST_F(PageGrille, DebutRetardeSansRepercuter) {
    const std::string b1 = Borne(1);
    const uint32_t coupe = UnPassage(EncoderHeure(8, 0, 0, 0), EncoderHeure(8, 30, 0, 0)),
                   avant = UnPassage(EncoderHeure(8, 2, 0, 0), EncoderHeure(8, 10, 0, 0), 1),
                   ouvert = UnPassage(EncoderHeure(8, 12, 0, 0), 0, 2), dedans = UnPassage(EncoderHeure(10, 0, 0, 0), EncoderHeure(10, 20, 0, 0));
    // Yes to the visits lost, No to carrying the start to every boundary
    reponses = {vcl::mrYes, vcl::mrNo};
    EXPECT_TRUE(page->ModifierBorne(0, "08h15"));
    EXPECT_EQ(Borne(0), "08h15");
    EXPECT_EQ(Borne(1), b1);
    ports.clear();
    page->AppliquerFermeture();
    EXPECT_EQ(ports, std::vector<std::string>{});
    // cut at the new start, gone when over before it, a visit not back being its departure's instant
    EXPECT_EQ(Passage(coupe), "08h15-08h30");
    EXPECT_EQ(Passage(avant), "gone");
    EXPECT_EQ(Passage(ouvert), "gone");
    EXPECT_EQ(Passage(dedans), "10h00-10h20");
}

// Every dated record keeps its date and time of day through the changes of this page (the step
// from 30 minutes to an hour and back, the day's start moved from 08h00 to 07h30) and the year's
// first date moved a week earlier, each checked again once the base is saved and reopened. The
// records are found by their Idents: an absence or a lateness made again in place of the one moved
// would lose what hangs on it. Two absences and two lateness of one pupil are placed so that one
// takes, on the finer grid, the place the other still holds.
TEST_F(PageGrille, LesDonneesDateesGardentLeurDateEtLeurHeure) {
    reponses = {};
    const uint32_t passage = UnPassage(EncoderHeure(9, 0, 0, 0), EncoderHeure(9, 30, 0, 0));
    ASSERT_TRUE(CreerEleve("MARTIN", "Luc", 0, 40000));
    const uint32_t autre = StockageNumeroRecordCourant(UniteEleves().Table());
    ASSERT_TRUE(CreerProfesseur("DUPONT", "Anne"));
    const uint32_t professeur = StockageNumeroRecordCourant(UniteProfesseurs().Table());
    ASSERT_EQ(MinutesParPlace(), 30);
    // the slot of that time (08h00 + 30 minutes a slot) on the day that many days after Jour()
    const auto place = [this](int jour, int heure, int minute) {
        return ConvertirDateEnPlace(Jour() + jour) + uint32_t((heure * 60 + minute - 8 * 60) / 30);
    };
    for (int jour : {0, 8}) ASSERT_TRUE(EstPlaceOuvree(place(jour, 9, 0))) << jour;
    struct Suivi {
        const char* Tag;
        uint32_t Ident;
    };
    std::vector<Suivi> suivis;
    const auto suivre = [&](const char* tag, TUniteTable& u) {
        suivis.push_back({tag, VoisineParTag(tag).IdentDe(StockageNumeroRecordCourant(u.Table()))});
    };
    ASSERT_TRUE(AbsenceCreer(eleve, 0, place(0, 9, 0), place(0, 9, 30), 0));
    suivre(".ABE", UniteAbsences());
    ASSERT_TRUE(AbsenceCreer(eleve, 0, place(8, 10, 0), place(8, 10, 30), 0));
    suivre(".ABE", UniteAbsences());
    ASSERT_TRUE(RetardCreer(autre, place(0, 9, 0), 0, 0, "", 5));
    suivre(".RET", UniteRetards());
    ASSERT_TRUE(RetardCreer(autre, place(8, 10, 0), 0, 0, "", 5));
    suivre(".RET", UniteRetards());
    AbsenceProfesseur ap{};
    ap.Professeur = professeur;
    ap.PremierePlace = int32_t(place(0, 10, 0));
    ap.DernierePlace = int32_t(place(0, 10, 30));
    ASSERT_TRUE(CreerAbsenceProfesseur(ap));
    suivre(".ABP", UniteAbsencesProfesseurs());
    Punition pu{};
    pu.Eleve = autre;
    pu.Nature = NaturePunitionDeGenre(kGenrePunitionExclusion);
    pu.DateDemande = Jour();
    pu.PlaceExclusion = int32_t(place(0, 11, 0));
    pu.Duree = 2;
    ASSERT_NE(pu.Nature, 0u);
    ASSERT_TRUE(PunitionCreer(pu, false));
    suivre(".PUN", UnitePunitions());
    Cours c{};
    c.Place = 2; // the first open day, 09h00
    c.Duree = 2;
    c.Quinzaine = 2;
    c.Semaines.Ajouter(2);
    c.SemainesAppel.Ajouter(2);
    ASSERT_TRUE(CoursCreer(c));
    suivre(".COU", UniteCours());
    suivis.push_back({".INF", PassageInfirmerieIdentDe(passage)});

    const auto h = [](double t) { return FormaterDateHeure("dd/mm/yyyy hh'h'nn", t); };
    const auto dates = [&] {
        std::vector<std::string> v;
        for (const Suivi& x : suivis) {
            const uint32_t n = VoisineParTag(x.Tag).NumeroParIdent(x.Ident);
            std::string t = std::string(x.Tag) + " ";
            if (n == 0) {
                v.push_back(t + "gone");
                continue;
            }
            const std::string tag = x.Tag;
            if (tag == ".ABE") {
                const auto r = LireEnregistrement<Absence>(n);
                t += h(ConvertirPlaceEnDateHeure(r->PlaceDebut, false)) + "-" + h(ConvertirPlaceEnDateHeure(r->PlaceFin, true));
            } else if (tag == ".RET") {
                t += h(ConvertirPlaceEnDateHeure(LireEnregistrement<Retard>(n)->Place, false));
            } else if (tag == ".ABP") {
                const auto r = LireEnregistrement<AbsenceProfesseur>(n);
                t += h(ConvertirPlaceEnDateHeure(uint32_t(r->PremierePlace), false)) + "-" +
                     h(ConvertirPlaceEnDateHeure(uint32_t(r->DernierePlace), true));
            } else if (tag == ".PUN") {
                const auto r = LireEnregistrement<Punition>(n);
                t += h(ConvertirPlaceEnDateHeure(uint32_t(r->PlaceExclusion), false)) + "-" +
                     h(ConvertirPlaceEnDateHeure(uint32_t(r->PlaceExclusion + r->Duree - 1), true));
            } else if (tag == ".COU") {
                const auto r = LireEnregistrement<Cours>(n);
                // its one week, renumbered when the origin moves
                const int32_t semaine = TMethodesDomaine::PremiereSemaine(r->Semaines);
                const uint32_t debut = ConvertirPlaceSemaineEnPlace(int32_t(r->Place), semaine);
                t += h(ConvertirPlaceEnDateHeure(debut, false)) + "-" + h(ConvertirPlaceEnDateHeure(debut + r->Duree - 1, true)) +
                     (r->SemainesAppel.Contient(semaine) ? " appel" : "");
            } else {
                const auto r = LireEnregistrement<PassageInfirmerie>(n);
                t += h(r->HeureDepart) + "-" + h(r->HeureRetour);
            }
            v.push_back(t);
        }
        return v;
    };
    const std::vector<std::string> attendu = dates();
    for (const std::string& d : attendu) ASSERT_EQ(d.find("gone"), std::string::npos) << d;

    struct Changement {
        const char* Nom;
        std::function<void()> Faire;
        bool SurLaPage = true; // made on this page, carried out when it closes
    };
    const std::vector<Changement> changements = {
        {"pas d'une heure", [&] { QTest::mouseClick(page->BoutonsPas[0], Qt::LeftButton); }},
        {"pas de 30 minutes", [&] { QTest::mouseClick(page->BoutonsPas[1], Qt::LeftButton); }},
        {"debut a 07h30",
         [&] {
             reponses = {vcl::mrYes};
             EXPECT_TRUE(page->ModifierBorne(0, "07h30"));
             EXPECT_EQ(Borne(1), "08h00") << "every boundary carried";
         }},
        {"premiere date une semaine plus tot",
         [&] { ChangerPremiereDateAnnee(false, false, false, LireCalendrier().PremierJour - 7, true, true); }, false},
    };
    for (const Changement& ch : changements) {
        SCOPED_TRACE(ch.Nom);
        ch.Faire();
        if (ch.SurLaPage) page->AppliquerFermeture();
        EXPECT_EQ(dates(), attendu);
        EnregistrerBase(0);
        FermerBase();
        ASSERT_TRUE(OuvrirBase(Chemin("Grille.TVL"), false));
        Ouvrir();
        EXPECT_EQ(dates(), attendu) << "base reopened";
    }
    test::SauverImage(&hote, "grille-horaire-donnees-datees-debut-7h30 (superviseur)");
}

// A day start one place later (as a timetable import may bring): what began before it starts with
// the day, cut by the minutes it loses; a lateness before it goes; nothing moves to another day.
TEST_F(PageGrille, DebutDUnePlacePlusTardCoupeCeQuiLePrecede) {
    UnPassage(EncoderHeure(10, 0, 0, 0), EncoderHeure(10, 30, 0, 0));
    ASSERT_TRUE(CreerEleve("MARTIN", "Luc", 0, 40000));
    const uint32_t autre = StockageNumeroRecordCourant(UniteEleves().Table());
    ASSERT_TRUE(CreerProfesseur("DUPONT", "Anne"));
    const uint32_t professeur = StockageNumeroRecordCourant(UniteProfesseurs().Table());
    const uint32_t jour = ConvertirDateEnPlace(Jour());
    ASSERT_TRUE(AbsenceCreer(eleve, 0, jour, jour + 3, 0));
    const uint32_t absence = StockageNumeroRecordCourant(UniteAbsences().Table());
    ASSERT_TRUE(RetardCreer(autre, jour, 0, 0, "", 5));
    const uint32_t tot = StockageNumeroRecordCourant(UniteRetards().Table());
    ASSERT_TRUE(RetardCreer(autre, jour + 2, 0, 0, "", 5));
    const uint32_t tard = StockageNumeroRecordCourant(UniteRetards().Table());
    AbsenceProfesseur ap{};
    ap.Professeur = professeur;
    ap.PremierePlace = int32_t(jour);
    ap.DernierePlace = int32_t(jour + 1);
    ASSERT_TRUE(CreerAbsenceProfesseur(ap));
    const uint32_t absenceProfesseur = StockageNumeroRecordCourant(UniteAbsencesProfesseurs().Table());
    Cours c{};
    c.Place = 0;
    c.Duree = 2;
    c.Quinzaine = 2;
    c.Semaines.Ajouter(2);
    ASSERT_TRUE(CoursCreer(c));
    const uint32_t cours = CoursNumeroCourant();

    bool fait = false;
    const std::vector<const char*> simulees = TablesDateesDecalerDebutJournee(-1, EncoderHeure(8, 30, 0, 0), true);
    EXPECT_EQ(std::vector<std::string>(simulees.begin(), simulees.end()), std::vector<std::string>{".RET"})
        << "asked without writing: only the early lateness would go";
    EXPECT_TRUE(LireEnregistrement<Retard>(tot));
    TablesDateesDecalerDebutJournee(-1, EncoderHeure(8, 30, 0, 0), false, &fait);
    EXPECT_TRUE(fait);
    const auto a = LireEnregistrement<Absence>(absence);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->PlaceDebut, jour);
    EXPECT_EQ(a->PlaceFin, jour + 2);
    EXPECT_FALSE(LireEnregistrement<Retard>(tot));
    ASSERT_TRUE(LireEnregistrement<Retard>(tard));
    EXPECT_EQ(LireEnregistrement<Retard>(tard)->Place, jour + 1);
    const auto p = LireEnregistrement<AbsenceProfesseur>(absenceProfesseur);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->PremierePlace, int32_t(jour));
    EXPECT_EQ(p->DernierePlace, int32_t(jour));
    const auto r = LireEnregistrement<Cours>(cours);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Place, 0u);
    EXPECT_EQ(r->Duree, 1u);
}

// A half-day closed by a click on a cell, the mid-day dragged with the mouse.
TEST_F(PageGrille, DemiJourneeEtBarreALaSouris) {
    const std::array<uint8_t, 14> avant = DemiJournees();
    const int lundi = page->JoursColonnes()[0];
    QWidget* g = page->VueGrille();
    const QRect premiere = page->RectangleCellule(0, 0);
    const int ligne = premiere.height(), titres = premiere.top(), gauche = premiere.left();
    QTest::mouseClick(g, Qt::LeftButton, {}, premiere.center());
    EXPECT_NE(DemiJournees()[size_t(lundi * 2)], avant[size_t(lundi * 2)]);
    EXPECT_FALSE(page->DemiJourneeOuverte(0, 0) == (avant[size_t(lundi * 2)] != 0));
    // the bar dragged two rows down
    const int32_t place = PlaceDemiJournee();
    const int y = titres + place * ligne;
    QTest::mousePress(g, Qt::LeftButton, {}, QPoint(gauche + 20, y));
    QMouseEvent deplacement(QEvent::MouseMove, QPointF(gauche + 20, y + 2 * ligne), g->mapToGlobal(QPointF(gauche + 20, y + 2 * ligne)),
                            Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(g, &deplacement);
    QTest::mouseRelease(g, Qt::LeftButton, {}, QPoint(gauche + 20, y + 2 * ligne));
    EXPECT_EQ(PlaceDemiJournee(), place + 2);
    EXPECT_EQ(page->ComboMiJournee->currentIndex(), place + 1);
    EXPECT_TRUE(page->CoupureChangee());
    test::SauverImage(&hote, "grille-horaire-demi-journee-fermee (superviseur)");
    ports.clear();
    page->AppliquerFermeture();
    EXPECT_EQ(ports, std::vector<std::string>{});
}

// The row titles: the full-hour boundaries' labels, or, when the sequence names are shown, the
// sequences' names in the table's order on the middle row of each hour.
TEST_F(PageGrille, TitresDesLignesHeuresPleinesOuNomsDesSequences) {
    essai::GardeCrochet<uint8_t> noms{Configuration.NomsSequences};
    ASSERT_EQ(PlacesParHeure(), 2);
    Configuration.NomsSequences = 0;
    std::vector<std::string> t = TitresLignesGrilleHoraire();
    ASSERT_EQ(t.size(), size_t(PlacesParJour()));
    EXPECT_EQ(t[0], Borne(0));
    EXPECT_EQ(t[1], "");
    EXPECT_EQ(t[2], Borne(2));

    Configuration.NomsSequences = 1;
    ASSERT_EQ(UniteSequences().Compter(), 0u);
    for (const char* code : {"M1", "M2", "M3"}) ASSERT_TRUE(CreerSequence(code, 0, 2));
    t = TitresLignesGrilleHoraire();
    ASSERT_EQ(t.size(), size_t(PlacesParJour()));
    std::vector<std::string> attendus(t.size());
    attendus[1] = "M1";
    attendus[3] = "M2";
    attendus[5] = "M3";
    EXPECT_EQ(t, attendus);
    Ouvrir();
    test::SauverImage(&hote, "grille-horaire-noms-sequences (superviseur)");
}

// A grid from the timetable product shows its values as texts, with no
// editing control and no boundary label; the mid-day and the half-days stay the administrator's.
TEST_F(PageGrille, GrilleImporteeMontreeSansSesControles) {
    {
        // written as the import writes it, inside the bracket that keeps it in the header
        TCrochetTable crochet;
        FixerGeleParametreGrille(true);
    }
    Ouvrir();
    EXPECT_TRUE(page->ComboPremierJour->isHidden());
    EXPECT_TRUE(page->ComboSequences->isHidden());
    for (QRadioButton* b : page->BoutonsPas) EXPECT_TRUE(b->isHidden());
    EXPECT_TRUE(page->Bornes.empty());
    ASSERT_NE(page->TitreGrille, nullptr);
    EXPECT_EQ(page->TitreGrille->text(), QString::fromLatin1(TraduireCle("EcnParametreGrilleTitreGrilleHoraireAvecVYX").c_str()));
    auto texteDe = [](QGroupBox* g) {
        const QList<QLabel*> l = g->findChildren<QLabel*>();
        return l.isEmpty() ? std::string() : std::string(l.front()->text().toLatin1().constData());
    };
    EXPECT_EQ(texteDe(page->GroupeSequences), TraduireCle("EcnparametreGrilleNombreSequences") + " " + std::to_string(HeuresParJour()));
    EXPECT_EQ(texteDe(page->GroupePas), TraduireCle("EcnparametreGrillePasHoraire") + " 30 " + TraduireCle("EcnParametreGrilleMinutes"));
    EXPECT_EQ(texteDe(page->GroupePremierJour).rfind(TraduireCle("EcnparametreGrillePremierJOUR") + " ", 0), 0u);
    EXPECT_TRUE(page->ComboMiJournee->isEnabled());
    EXPECT_EQ(page->GroupeMiJournee->title(), QString::fromLatin1(TraduireCle("EcnParametreGrilleHeureMiJournee").c_str()));
    // a half-day of an open day still toggles
    const std::array<uint8_t, 14> avant = DemiJournees();
    QTest::mouseClick(page->VueGrille(), Qt::LeftButton, {}, page->RectangleCellule(0, 0).center());
    EXPECT_NE(DemiJournees(), avant);
    EXPECT_TRUE(page->Bornes.empty());
    test::SauverImage(&hote, "grille-horaire-importee (superviseur)");
}

} // namespace
