// Mouse entry on the pupil absence grid in the real program on the demonstration base: the attendance
// tab's absence page in its grid mode, 6A chosen in the class combo, its pupils in the docked list,
// and the mouse pressed, moved and released on the grid's cell panel. The records are read back from
// the tables, and from the base saved and opened again; as the administrator, as a teacher who may
// enter only his pupils on today and the previous open day, and in consultation.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "GardeModesPages.h"
#include "SemainesDemoEssai.h"
#include "GardeCrochet.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "lessons/TvlGrille.h"
#include "controls/VclEdDom.h"
#include "controls/VclObDom.h"
#include "dialogs/PanelEleves.h"
#include "marks/ConnexionNotes.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "recordstore/Stockage.h"
#include "schoollife/absence/EcnAffGrilleAbsRetEleve.h"
#include "schoollife/absence/GrilleAbsencesEcran.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/viescolaire/GrilleAbsences.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlSanction.h"

namespace tvl {
namespace {

constexpr int kOngletVieScolaireEssai = 6;

// One absence as the table holds it: its pupil, first and last place (kPlaceOuverte open), reason.
using AbsenceLue = std::tuple<uint32_t, uint32_t, uint32_t, uint32_t>;

class SaisieGrilleAbsencesDemo : public essai_demo::FenetreSurDemo {
public:
    ::essai::ConnexionNotes connexion;
    ::essai::GardeCrochet<bool> choixEnseignant_{ChoixEntreeEnseignant}, motDePasseALOuverture_{MotDePasseALOuverture};
    // today, for the teacher's days and the open absences' computed end
    ::essai::GardeCrochet<double (*)()> aujourdhui_{AujourdhuiPeriodes};
    // the tab opens on the pupil grid with no reason chosen, as at program start, whatever an earlier
    // test left
    ::essai::GardeEtatGrilleAbsences etatGrille_;
    // the confirmations answered yes while set (the fixture answers no)
    bool oui = false;
    int32_t semaine = 0;

    // The messages kept; yes/no boxes answered as `oui` says.
    void RepondreMessages() {
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            messages.push_back(texte);
            if (boutons & mbOK) return int(vcl::mrOk);
            return int(oui ? vcl::mrYes : vcl::mrNo);
        };
    }

    // The 10th week of the year holding five school days, and its Tuesday at ten as today.
    static int32_t SemaineDeClasse() { return ::essai_demo::SemaineDeClasseDemo(10); }
    static double JourSemaine(int32_t s, int jour) { return ::essai_demo::JourSemaineDemo(s, jour); }
    static inline double maintenant = 0;
    void Aujourdhui(double jourEtHeure) {
        maintenant = jourEtHeure;
        AujourdhuiPeriodes = [] { return maintenant; };
    }

    TFicheGrilleAbsRet* Fiche() const { return FicheGrilleAbsRet(); }
    TGrilleZoom* Zoom() const { return Fiche() ? Fiche()->GrilleAbsRet.get() : nullptr; }

    // Tab 6 by its button: the absence page's grid mode.
    void OuvrirGrille() {
        ASSERT_TRUE(CliquerOnglet(kOngletVieScolaireEssai));
        ASSERT_NE(Fiche(), nullptr) << "the absence page opens on the pupil grid";
        ASSERT_TRUE(Fiche()->PanelFond->isVisible());
    }
    // The class by the keyboard in the screen's class combo.
    void ChoisirClasse(const char* nom) {
        QComboBox* combo = Fiche()->ComboClasses;
        const int cible = combo->findText(win::ToQString(nom));
        ASSERT_GE(cible, 0) << nom;
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Home);
        for (int i = 0; i < cible; ++i) QTest::keyClick(combo, Qt::Key_Down);
        essai_coquille::TournerJusquAOisivete();
        ASSERT_EQ(combo->currentIndex(), cible);
    }
    // The docked list's rows, from 1: the first clicked, the last shift-clicked.
    void ChoisirEleves(int premier, int dernier) {
        ASSERT_TRUE(FicheListeElevesSelection);
        TVyxSortedStringList* l = FicheListeElevesSelection->ListeElevesSelection;
        // the list scrolled back to its top, as an earlier test may have left it scrolled down
        l->Liste->EcrirePremiereLigneVisible(l->Liste->FixedRows());
        essai_coquille::TournerJusquAOisivete();
        auto centre = [&](int rang) {
            vcl::TRect r;
            l->RectangleCellule(0, l->Liste->FixedRows() + rang - 1, r);
            return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        };
        QTest::mouseClick(l->Liste->Client(), Qt::LeftButton, {}, centre(premier));
        if (dernier != premier) QTest::mouseClick(l->Liste->Client(), Qt::LeftButton, Qt::ShiftModifier, centre(dernier));
        essai_coquille::TournerJusquAOisivete();
        ASSERT_EQ(ElevesGrilleAbsence().size(), size_t(dernier - premier + 1));
    }
    // The week clicked in the screen's week chooser.
    void ChoisirSemaine(int32_t s) {
        TCustomPanelDomaine* p = Fiche()->ObjetDomaineAbsRet->LireDomaine(1)->PanelSemaines();
        QTest::mouseClick(p, Qt::LeftButton, {}, p->RectCellule(s).ToQRect().center());
        essai_coquille::TournerJusquAOisivete();
        ASSERT_TRUE(SemainesGrilleAbsence().Contient(s));
        ASSERT_EQ(EtatAbsRet().SemaineCourante, s);
    }
    // The reason combo's item by the keyboard (0 no reason).
    void ChoisirMotif(int item) {
        QComboBox* combo = Fiche()->ComboMotifsAbsence;
        ASSERT_TRUE(combo->isVisible());
        ASSERT_LT(item, combo->count());
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Home);
        for (int i = 0; i < item; ++i) QTest::keyClick(combo, Qt::Key_Down);
        essai_coquille::TournerJusquAOisivete();
        ASSERT_EQ(combo->currentIndex(), item);
    }
    void ChoisirGenre(QRadioButton* bouton) {
        QTest::mouseClick(bouton, Qt::LeftButton, {}, QPoint(8, bouton->height() / 2));
        essai_coquille::TournerJusquAOisivete();
    }

    QPoint Centre(int jour, int place) const {
        const vcl::TRect r = Zoom()->RectangleCellule({jour, place});
        return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    // Pressed on one cell, moved over the cells between, released on the other; `avant` runs
    // before the release (a picture of the preview).
    void Glisser(int jour1, int place1, int jour2, int place2, const std::function<void()>& avant = {}) {
        QWidget* w = Zoom()->PanelCellules();
        Zoom()->RendreCelluleVisible({jour1, place1});
        QTest::mousePress(w, Qt::LeftButton, {}, Centre(jour1, place1));
        const int pas = place2 >= place1 ? 1 : -1;
        if (jour1 == jour2)
            for (int p = place1; p != place2; p += pas) QTest::mouseMove(w, Centre(jour1, p));
        QTest::mouseMove(w, Centre(jour2, place2));
        if (avant) avant();
        QTest::mouseRelease(w, Qt::LeftButton, {}, Centre(jour2, place2));
        essai_coquille::TournerJusquAOisivete();
    }
    void Cliquer(int jour, int place) { Glisser(jour, place, jour, place); }
    void BoutonJour(int jour) {
        TVyxSpeedButton* b = Fiche()->BtnFleche[size_t(jour)];
        ASSERT_TRUE(b->isVisible()) << "day " << jour;
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() / 2, b->height() / 2));
        essai_coquille::TournerJusquAOisivete();
    }

    uint32_t Place(int jour, int place) const { return ConvertirPlaceSemaineEnPlace(jour * PlacesParJourGrille() + place, semaine); }
    // The absences of the pupils, in their order then by start.
    static std::vector<AbsenceLue> AbsencesDe(const std::vector<uint32_t>& eleves) {
        std::vector<AbsenceLue> lues;
        TTableStockage* t = UniteAbsences().Table();
        TPositionSauvee position(t);
        for (bool ok = StockageAllerAuPremier(t, 0); ok; ok = StockageAllerAuSuivant(t, 0)) {
            const Absence& a = AbsenceCourante();
            if (std::find(eleves.begin(), eleves.end(), a.Eleve) != eleves.end())
                lues.emplace_back(a.Eleve, a.PlaceDebut, a.PlaceFin, a.Motif);
        }
        std::sort(lues.begin(), lues.end());
        return lues;
    }
    static std::vector<AbsenceLue> AbsencesDe(uint32_t eleve) { return AbsencesDe(std::vector<uint32_t>{eleve}); }
    static uint32_t Classe(const char* nom) {
        TTableStockage* t = UniteClasses().Table();
        TPositionSauvee position(t);
        for (bool ok = StockageAllerAuPremier(t, 0); ok; ok = StockageAllerAuSuivant(t, 0)) {
            std::string n;
            LireNomClasseCourante(n);
            if (n == nom) return StockageNumeroRecordCourant(t);
        }
        return 0;
    }
    static uint32_t MotifALaPosition(uint32_t rang) { return StockageRecordALaPosition(UniteMotifsAbsence().Table(), rang, 2); }

    // The grid of 6A's pupils from `premier` to `dernier` in the test's week, as the administrator;
    // `preparer` changes the base first.
    void GrilleAdministrateur(int premier, int dernier, const std::function<void()>& preparer = {}, int hauteur = 800) {
        GrillePour([&] { OuvrirSuperviseur(1280, hauteur); }, premier, dernier, preparer);
    }
    // The same grid for the user that `ouvrir` logs in before opening the window.
    void GrillePour(const std::function<void()>& ouvrir, int premier, int dernier, const std::function<void()>& preparer = {}) {
        ASSERT_NO_FATAL_FAILURE(ouvrir());
        if (preparer) {
            ASSERT_NO_FATAL_FAILURE(preparer());
        }
        RepondreMessages();
        semaine = SemaineDeClasse();
        ASSERT_GT(semaine, 0);
        Aujourdhui(JourSemaine(semaine, 4) + 16 / 24.0);
        ASSERT_NO_FATAL_FAILURE(OuvrirGrille());
        ASSERT_NO_FATAL_FAILURE(ChoisirClasse("6A"));
        ASSERT_NO_FATAL_FAILURE(ChoisirSemaine(semaine));
        ASSERT_NO_FATAL_FAILURE(ChoisirEleves(premier, dernier));
    }
    // The pupil excluded from the school on that day of the test's week.
    void Exclure(uint32_t eleve, int jour) {
        uint32_t nature = 0;
        TTableStockage* t = UniteNaturesSanction().Table();
        {
            TPositionSauvee position(t);
            if (StockageNombreRecords(t) == 0) NaturesSanctionCreerParDefaut();
            for (bool ok = StockageAllerAuPremier(t, 0); ok && !nature; ok = StockageAllerAuSuivant(t, 0))
                if (NatureSanctionCourante().Genre == kSanctionExclusionTemporaire) nature = StockageNumeroRecordCourant(t);
        }
        ASSERT_NE(nature, 0u);
        Sanction s;
        SanctionVider(s);
        s.Eleve = eleve;
        s.Nature = nature;
        s.Date = s.Debut = s.Fin = JourSemaine(semaine, jour);
        s.Duree = 1;
        ASSERT_TRUE(SanctionCreer(s));
    }
    // 6A made a class of 30: five pupils more, named to come last in the list.
    static void TrenteEleves() {
        const uint32_t classe = Classe("6A");
        ASSERT_NE(classe, 0u);
        for (const char* prenom : {"Anne", "Basile", "Coline", "Damien", "Elsa"})
            ASSERT_TRUE(CreerEleve("ZYLBER", prenom, classe, 40000)) << prenom;
    }
    // The base saved, then opened again by the same user.
    void SauverEtRouvrir() {
        FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
        essai_coquille::TournerJusquAOisivete();
        ASSERT_NO_FATAL_FAILURE(OuvrirDeNouveau(0, ""));
    }
};

TEST_F(SaisieGrilleAbsencesDemo, UnEleveGlissementsClicsEtJourneesCommeLAdministrateur) {
    ASSERT_NO_FATAL_FAILURE(GrilleAdministrateur(1, 1));
    const uint32_t eleve = ElevesGrilleAbsence().front();
    const auto avant = AbsencesDe(eleve);
    const uint32_t motif = MotifALaPosition(2);
    ASSERT_NO_FATAL_FAILURE(ChoisirMotif(2));
    ASSERT_EQ(MotifAbsenceChoisiGrille(), int32_t(motif));

    // Monday 3 to 6 dragged down, then taken away by the same range dragged up (its reason is the
    // current one): both ways cover the same places
    Glisser(0, 3, 0, 6, [&] { test::SauverImage(f, "grille-absences-administrateur-glissement-en-cours"); });
    auto apres = AbsencesDe(eleve);
    ASSERT_EQ(apres.size(), avant.size() + 1);
    EXPECT_NE(std::find(apres.begin(), apres.end(), AbsenceLue{eleve, Place(0, 3), Place(0, 6), motif}), apres.end());
    EXPECT_TRUE(messages.empty()) << messages.front();
    Glisser(0, 6, 0, 3);
    EXPECT_EQ(AbsencesDe(eleve), avant) << "the range dragged up takes the same places away";
    Glisser(0, 6, 0, 3);
    apres = AbsencesDe(eleve);
    EXPECT_NE(std::find(apres.begin(), apres.end(), AbsenceLue{eleve, Place(0, 3), Place(0, 6), motif}), apres.end())
        << "dragged up it enters what dragged down entered";

    // one click enters one place, a second click on it takes it away (the demonstration's later
    // absences of the pupil keep the place from being offered for reopening)
    Cliquer(1, 2);
    apres = AbsencesDe(eleve);
    EXPECT_NE(std::find(apres.begin(), apres.end(), AbsenceLue{eleve, Place(1, 2), Place(1, 2), motif}), apres.end());
    Cliquer(1, 2);
    apres = AbsencesDe(eleve);
    EXPECT_EQ(std::find(apres.begin(), apres.end(), AbsenceLue{eleve, Place(1, 2), Place(1, 2), motif}), apres.end());
    EXPECT_TRUE(messages.empty()) << messages.front();

    // Wednesday, whose afternoon is closed, partly absent with the current reason from its first
    // place: its button enters the whole morning (a second pass), pressed again it empties the day
    const int32_t midi = PremierePlaceApresMidiGrille();
    Glisser(2, 0, 2, 3);
    ASSERT_NO_FATAL_FAILURE(BoutonJour(2));
    const auto mercredi = [&] {
        std::vector<AbsenceLue> l;
        for (const AbsenceLue& a : AbsencesDe(eleve))
            if (std::get<1>(a) >= Place(2, 0) && std::get<1>(a) < Place(3, 0)) l.push_back(a);
        return l;
    };
    EXPECT_EQ(mercredi(), (std::vector<AbsenceLue>{{eleve, Place(2, 0), Place(2, midi - 1), motif}}));
    EXPECT_EQ(Fiche()->BtnFleche[2]->Tag, 1);
    test::SauverImage(f, "grille-absences-administrateur-mercredi-entier");
    ASSERT_NO_FATAL_FAILURE(BoutonJour(2));
    EXPECT_TRUE(mercredi().empty());
    EXPECT_EQ(Fiche()->BtnFleche[2]->Tag, 0);
    EXPECT_TRUE(messages.empty()) << messages.front();

    // saved and opened again: the absences are the base's
    const auto gardees = AbsencesDe(eleve);
    ASSERT_NO_FATAL_FAILURE(SauverEtRouvrir());
    EXPECT_EQ(AbsencesDe(eleve), gardees);
}

// Thirty pupils shown: every entry asks first, a refusal changes nothing; the pupils left out of an
// entry are named by its one message, the others get their absence; a whole day with a closed
// morning starts in the afternoon; the base saved and opened again keeps the thirty absences.
TEST_F(SaisieGrilleAbsencesDemo, TrenteElevesConfirmationsRefusEtJourneeCommeLAdministrateur) {
    ASSERT_NO_FATAL_FAILURE(GrilleAdministrateur(1, 30, [] {
        TrenteEleves();
        // Thursday morning closed
        CalendrierBase c = LireCalendrier();
        c.DemiJournees[2 * 3] = 0;
        EcrireCalendrier(c);
    }, 1500));
    const std::vector<uint32_t> eleves = ElevesGrilleAbsence();
    const auto avant = AbsencesDe(eleves);
    ASSERT_NO_FATAL_FAILURE(ChoisirMotif(1));
    const uint32_t motif = MotifALaPosition(1);
    const std::string confirmation =
        TraduireCle("EcnAffGrilleAbsenceEleveOperationDemande") + "\n" + TraduireCle("EcnAffGrilleAbsenceEleveVoulezVousValider");

    // refused, then accepted
    oui = false;
    messages.clear();
    Glisser(0, 2, 0, 4);
    EXPECT_EQ(messages, std::vector<std::string>{confirmation});
    EXPECT_EQ(AbsencesDe(eleves), avant) << "a refused confirmation enters nothing";
    oui = true;
    messages.clear();
    Glisser(0, 4, 0, 2);
    EXPECT_EQ(messages, std::vector<std::string>{confirmation});
    auto apres = AbsencesDe(eleves);
    for (uint32_t e : eleves)
        EXPECT_NE(std::find(apres.begin(), apres.end(), AbsenceLue{e, Place(0, 2), Place(0, 4), motif}), apres.end()) << e;

    // the refusals: who is left out of the range, and the one message that names them
    struct Refus {
        const char* cas;
        std::function<void()> preparer;
        int jour, de, a;
        std::string message;
        std::vector<size_t> laisses;  // ranks in the shown pupils
    };
    const auto retard = [&](size_t rang, int jour, int place) {
        ASSERT_TRUE(RetardCreer(eleves[rang], Place(jour, place), 0, 0, "", 5));
    };
    const std::vector<Refus> refus = {
        {"two late", [&] { retard(1, 1, 4); retard(4, 1, 5); }, 1, 3, 6,
         "2 " + TraduireCle("TvlGrilleAbsenceElevesRetard"), {1, 4}},
        {"one excluded", [&] { Exclure(eleves[6], 2); }, 2, 0, 1, TraduireCle("TvlGrilleAbsenceUnEleveExclu"), {6}},
        {"three excluded", [&] { for (size_t r : {7, 8, 29}) Exclure(eleves[r], 4); }, 4, 1, 2,
         "3 " + TraduireCle("TvlGrilleAbsenceElevesExclus"), {7, 8, 29}},
        // exclusion is told before lateness; both are left out
        {"excluded and late", [&] { Exclure(eleves[9], 1); retard(10, 1, 9); }, 1, 8, 10,
         TraduireCle("TvlGrilleAbsenceUnEleveExclu"), {9, 10}},
    };
    for (const Refus& r : refus) {
        SCOPED_TRACE(r.cas);
        ASSERT_NO_FATAL_FAILURE(r.preparer());
        messages.clear();
        Glisser(r.jour, r.de, r.jour, r.a);
        EXPECT_EQ(messages, (std::vector<std::string>{confirmation, r.message}));
        apres = AbsencesDe(eleves);
        for (size_t i = 0; i < eleves.size(); ++i) {
            const bool laisse = std::find(r.laisses.begin(), r.laisses.end(), i) != r.laisses.end();
            const bool absent = std::any_of(apres.begin(), apres.end(), [&](const AbsenceLue& l) {
                return std::get<0>(l) == eleves[i] && std::get<1>(l) <= Place(r.jour, r.de) && std::get<2>(l) >= Place(r.jour, r.de);
            });
            EXPECT_EQ(absent, !laisse) << "pupil rank " << i;
        }
    }

    // Thursday's button: the whole day from the afternoon's first place, for the thirty
    messages.clear();
    ASSERT_NO_FATAL_FAILURE(BoutonJour(3));
    EXPECT_EQ(messages, std::vector<std::string>{confirmation});
    const int32_t midi = PremierePlaceApresMidiGrille(), ppj = PlacesParJourGrille();
    apres = AbsencesDe(eleves);
    for (uint32_t e : eleves)
        EXPECT_NE(std::find(apres.begin(), apres.end(), AbsenceLue{e, Place(3, midi), Place(3, ppj - 1), motif}), apres.end()) << e;
    test::SauverImage(f, "grille-absences-administrateur-journee-30-eleves");

    // saved and opened again: the thirty Thursdays are there
    const auto gardees = AbsencesDe(eleves);
    ASSERT_NO_FATAL_FAILURE(SauverEtRouvrir());
    EXPECT_EQ(AbsencesDe(eleves), gardees);
}

// One pupil: each refusal's message and nothing entered; a lateness where he is absent is refused,
// where he is present toggled; kept by the base saved and opened again.
TEST_F(SaisieGrilleAbsencesDemo, UnEleveRefusEtRetardsCommeLAdministrateur) {
    ASSERT_NO_FATAL_FAILURE(GrilleAdministrateur(2, 2));
    const uint32_t eleve = ElevesGrilleAbsence().front();
    ASSERT_NO_FATAL_FAILURE(ChoisirMotif(0));
    ASSERT_LE(MotifAbsenceChoisiGrille(), 0) << "item 0: absences without reason";
    const auto absentA = [&](int jour, int place) {
        const auto lues = AbsencesDe(eleve);
        return std::any_of(lues.begin(), lues.end(), [&](const AbsenceLue& l) {
            return std::get<1>(l) <= Place(jour, place) && std::get<2>(l) >= Place(jour, place);
        });
    };
    struct Refus {
        const char* cas;
        std::function<void()> preparer;
        int jour, de, a;
        std::string message;
    };
    const std::vector<Refus> refus = {
        {"late", [&] { ASSERT_TRUE(RetardCreer(eleve, Place(1, 4), 0, 0, "", 5)); }, 1, 3, 5,
         TraduireCle("TvlGrilleAbsenceEleveRetard")},
        {"excluded", [&] { Exclure(eleve, 2); }, 2, 0, 1, TraduireCle("TvlGrilleAbsenceEleveExclu")},
        {"no week", [&] { SemainesGrilleAbsence().Vider(); }, 0, 8, 9,
         TraduireCle("EcnAffGrilleAbsenceEleveSaisieGrilleImpossible") + "\n" + TraduireCle("EcnAffGrilleAbsenceEleveAucuneSemaineActive")},
    };
    for (const Refus& r : refus) {
        SCOPED_TRACE(r.cas);
        ASSERT_NO_FATAL_FAILURE(r.preparer());
        messages.clear();
        Glisser(r.jour, r.de, r.jour, r.a);
        EXPECT_EQ(messages, std::vector<std::string>{r.message});
        EXPECT_FALSE(absentA(r.jour, r.de));
    }
    ASSERT_NO_FATAL_FAILURE(ChoisirSemaine(semaine));

    // lateness where he is absent: left out, told why
    Glisser(0, 6, 0, 8);
    ASSERT_TRUE(absentA(0, 7));
    ASSERT_NO_FATAL_FAILURE(ChoisirGenre(Fiche()->RBRetard));
    ASSERT_EQ(EtatAbsRet().GenreSaisie, kSaisieRetard);
    messages.clear();
    Cliquer(0, 7);
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("TvlRetardEleveAbsent")});
    {
        TPositionSauvee position(UniteEleves().Table());
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleve));
        EXPECT_FALSE(EleveARetardAPlace(Place(0, 7)));
    }
    // a lateness where he is present: entered, a second click takes it away
    messages.clear();
    Cliquer(0, 10);
    EXPECT_TRUE(messages.empty()) << messages.front();
    {
        TPositionSauvee position(UniteEleves().Table());
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleve));
        EXPECT_TRUE(EleveARetardAPlace(Place(0, 10)));
    }
    Cliquer(0, 10);
    {
        TPositionSauvee position(UniteEleves().Table());
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleve));
        EXPECT_FALSE(EleveARetardAPlace(Place(0, 10)));
    }
    ASSERT_NO_FATAL_FAILURE(ChoisirGenre(Fiche()->RBAbsence));

    const auto gardees = AbsencesDe(eleve);
    ASSERT_NO_FATAL_FAILURE(SauverEtRouvrir());
    EXPECT_EQ(AbsencesDe(eleve), gardees);
}

// A pupil whose last absence is the week's, with no absence after it: the lists' refresh as the
// pupil is chosen offers the open/close button over the cell of its end, and the grid then
// settles (placing the button must not paint the grid again and again).
TEST_F(SaisieGrilleAbsencesDemo, BoutonOuvertureDerniereAbsenceCommeLAdministrateur) {
    uint32_t eleve = 0;
    ASSERT_NO_FATAL_FAILURE(GrilleAdministrateur(1, 1, [&] {
        const uint32_t classe = Classe("6A");
        ASSERT_NE(classe, 0u);
        ASSERT_TRUE(CreerEleve("AAMAR", "Anne", classe, 40000));
        TTableStockage* t = UniteEleves().Table();
        TPositionSauvee position(t);
        for (bool ok = StockageAllerAuPremier(t, 0); ok; ok = StockageAllerAuSuivant(t, 0))
            if (EleveCourant().Nom.Texte() == "AAMAR") eleve = StockageNumeroRecordCourant(t);
        ASSERT_NE(eleve, 0u);
        semaine = SemaineDeClasse();
        ASSERT_TRUE(AbsenceCreer(eleve, 0, Place(0, 2), Place(0, 4), 0));
    }));
    ASSERT_EQ(ElevesGrilleAbsence(), std::vector<uint32_t>{eleve}) << "the pupil added first in 6A";
    ASSERT_EQ(AbsencesDe(eleve), (std::vector<AbsenceLue>{{eleve, Place(0, 2), Place(0, 4), 0}}));
    Zoom()->RendreCelluleVisible({0, 4});
    essai_coquille::TournerJusquAOisivete();
    EXPECT_TRUE(EtatAbsRet().OuvertureFermetureAutorisee);
    ASSERT_TRUE(Fiche()->BtnOuvertureAbsence->isEnabled());
    ASSERT_TRUE(Fiche()->PanelOuvertureAbsence->isVisible()) << "over the cell of the absence's end";
    test::SauverImage(f, "grille-absences-administrateur-bouton-ouverture");
}

// In consultation the grid takes nothing: no reason combo, drags and clicks enter no absence and
// no lateness, and say nothing.
TEST_F(SaisieGrilleAbsencesDemo, RienNEstSaisiEnConsultation) {
    ASSERT_NO_FATAL_FAILURE(GrillePour(
        [&] {
            ASSERT_TRUE(connexion.Connecter(::essai::kConsultation));
            ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
        },
        1, 1));
    ASSERT_TRUE(AdministrationEcrans.AccesConsultation());
    const uint32_t eleve = ElevesGrilleAbsence().front();
    const auto avant = AbsencesDe(eleve);
    EXPECT_FALSE(Fiche()->ComboMotifsAbsence->isVisible());
    messages.clear();
    Glisser(0, 3, 0, 6);
    Cliquer(1, 2);
    // a day button, when one shows
    if (TVyxSpeedButton* b = Fiche()->BtnFleche[0]; b->isVisible()) {
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() / 2, b->height() / 2));
        essai_coquille::TournerJusquAOisivete();
    }
    EXPECT_EQ(AbsencesDe(eleve), avant);
    test::SauverImage(f, "grille-absences-consultation-rien-saisi");
    ChoisirGenre(Fiche()->RBRetard);
    Cliquer(0, 10);
    {
        TPositionSauvee position(UniteEleves().Table());
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleve));
        EXPECT_FALSE(EleveARetardAPlace(Place(0, 10)));
    }
    EXPECT_TRUE(messages.empty()) << messages.front();
}

} // namespace
} // namespace tvl
namespace tvl {
namespace {

// Over two weeks a cell absent in one only holds no common reason: a right click on it keeps the
// reason chosen, and the next click enters absences in both weeks with it instead of none.
TEST_F(SaisieGrilleAbsencesDemo, ClicDroitSurDeuxSemainesGardeLeMotif) {
    ASSERT_NO_FATAL_FAILURE(GrilleAdministrateur(1, 1));
    const uint32_t eleve = ElevesGrilleAbsence().front();
    const uint32_t motif = MotifALaPosition(2);
    ASSERT_NO_FATAL_FAILURE(ChoisirMotif(2));
    Cliquer(0, 3);
    ASSERT_EQ(MotifAbsenceChoisiGrille(), int32_t(motif));
    // the grid's weeks as a screen of several weeks leaves them (the grid's own chooser keeps one)
    SemainesGrilleAbsence().Ajouter(semaine + 1);
    GrilleAbsenceAllouerCellules(GrilleEcranAbsences(), 2);
    GrilleAbsenceConstruire(GrilleEcranAbsences());
    ASSERT_TRUE(SemainesGrilleAbsence().Contient(semaine));
    ASSERT_TRUE(SemainesGrilleAbsence().Contient(semaine + 1));
    ASSERT_EQ(DonnerMotifCommunColonne(GrilleEcranAbsences(), 3), kMotifGrilleMelange);
    Zoom()->RendreCelluleVisible({0, 3});
    QTest::mouseClick(Zoom()->PanelCellules(), Qt::RightButton, {}, Centre(0, 3));
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(MotifAbsenceChoisiGrille(), int32_t(motif)) << "the mixture is no reason";
    messages.clear();
    Cliquer(0, 8);
    const auto apres = AbsencesDe(eleve);
    const uint32_t suivante = ConvertirPlaceSemaineEnPlace(8, semaine + 1);
    EXPECT_NE(std::find(apres.begin(), apres.end(), AbsenceLue{eleve, Place(0, 8), Place(0, 8), motif}), apres.end());
    EXPECT_NE(std::find(apres.begin(), apres.end(), AbsenceLue{eleve, suivante, suivante, motif}), apres.end());
    EXPECT_TRUE(messages.empty()) << messages.front();
}

} // namespace
} // namespace tvl
namespace tvl {
namespace {

// The open/close button sits on the cell of the open absence's computed end: a click closes the
// absence there, at the place holding now, and takes nothing of the cell under it; a second click
// reopens it (the question answered yes). Kept by the base.
TEST_F(SaisieGrilleAbsencesDemo, BoutonFermeLAbsenceOuverteASaFinCalculee) {
    uint32_t eleve = 0;
    ASSERT_NO_FATAL_FAILURE(GrilleAdministrateur(1, 1, [&] {
        const uint32_t classe = Classe("6A");
        ASSERT_NE(classe, 0u);
        ASSERT_TRUE(CreerEleve("AAMAR", "Anne", classe, 40000));
        TTableStockage* t = UniteEleves().Table();
        TPositionSauvee position(t);
        for (bool ok = StockageAllerAuPremier(t, 0); ok; ok = StockageAllerAuSuivant(t, 0))
            if (EleveCourant().Nom.Texte() == "AAMAR") eleve = StockageNumeroRecordCourant(t);
        ASSERT_NE(eleve, 0u);
        semaine = SemaineDeClasse();
        ASSERT_TRUE(AbsenceCreer(eleve, 0, Place(4, 2), kPlaceOuverte, 0));
    }));
    // now is the Friday at four, the place of 15h30 the last one before it
    const uint32_t fin = ConvertirDateHeureEnPlace(maintenant) - 1;
    ASSERT_EQ(AbsencesDe(eleve), (std::vector<AbsenceLue>{{eleve, Place(4, 2), kPlaceOuverte, 0}}));
    ASSERT_EQ(uint32_t(EtatAbsRet().FinCalculeeDerniereAbsence), fin);
    TVyxSpeedButton* b = Fiche()->BtnOuvertureAbsence;
    ASSERT_TRUE(b->isEnabled());
    ASSERT_TRUE(Fiche()->PanelOuvertureAbsence->isVisible());
    test::SauverImage(f, "grille-absences-bouton-fermeture-avant");
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() / 2, b->height() / 2));
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(AbsencesDe(eleve), (std::vector<AbsenceLue>{{eleve, Place(4, 2), fin, 0}}));
    oui = true;
    ASSERT_TRUE(b->isEnabled());
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() / 2, b->height() / 2));
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(AbsencesDe(eleve), (std::vector<AbsenceLue>{{eleve, Place(4, 2), kPlaceOuverte, 0}})) << "reopened";
    oui = false;
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() / 2, b->height() / 2));
    essai_coquille::TournerJusquAOisivete();
    ASSERT_NO_FATAL_FAILURE(SauverEtRouvrir());
    EXPECT_EQ(AbsencesDe(eleve), (std::vector<AbsenceLue>{{eleve, Place(4, 2), fin, 0}}));
}

} // namespace
} // namespace tvl

namespace tvl {
namespace {

// A temporary exclusion from the school on the Thursday: the one pupil's course block of that day
// carries the sanction's red line down its middle with the triangle of its start; Wednesday's
// blocks carry none.
TEST_F(SaisieGrilleAbsencesDemo, ExclusionMarqueeSurLesCoursDuJour) {
    ASSERT_NO_FATAL_FAILURE(GrilleAdministrateur(1, 1));
    const uint32_t eleve = ElevesGrilleAbsence().front();
    ASSERT_NO_FATAL_FAILURE(Exclure(eleve, 3));
    ASSERT_NO_FATAL_FAILURE(ChoisirEleves(1, 1));
    const int32_t ppj = PlacesParJourGrille();
    EXPECT_NE(GrilleAbsenceMarqueSanction(3 * ppj), 0) << "Thursday morning";
    EXPECT_EQ(GrilleAbsenceMarqueSanction(2 * ppj), 0) << "Wednesday";
    // red down the middle of the Thursday morning's course, none down Tuesday's
    auto rouges = [&](int jour, int place) {
        Zoom()->RendreCelluleVisible({jour, place});
        essai_coquille::TournerJusquAOisivete();
        QWidget* w = Zoom()->PanelCellules();
        const QImage img = w->grab().toImage();
        const vcl::TRect r = Zoom()->RectangleCellule({jour, place});
        int n = 0;
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = (r.Left + r.Right) / 2 - 1; x <= (r.Left + r.Right) / 2; ++x)
                if (img.pixelColor(x, y) == QColor(255, 0, 0)) ++n;
        return n;
    };
    test::SauverImage(f, "grille-absences-exclusion-jeudi");
    EXPECT_GT(rouges(3, 1), 0) << "the English lesson of Thursday at eight";
    EXPECT_EQ(rouges(1, 5), 0) << "the maths lesson of Tuesday at ten";
}

} // namespace
} // namespace tvl
