// The roll-call list in the running program on the demonstration base: the attendance tab, the
// absence page's roll-call mode by its button, the Monday French lesson clicked in the teacher's
// week, and the mouse and keys on the list's cells and row buttons. What each mark left is read from
// the tables, and from the base saved and opened again; as school-life staff, as a teacher kept to
// his lesson, as a teacher with and without the right to leave absences open, and in consultation.
// Pictures under build/test-artifacts, named with the user's rights.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "Boucle.h"
#include "CoursDemoEssai.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "GardeModesPages.h"
#include "ProfesseursEssai.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "lessons/TvlGrille.h"
#include "marks/ConnexionNotes.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "recordstore/Stockage.h"
#include "schoollife/EtapesPassageInfirmerie.h"
#include "schoollife/absence/OngletAbsences.h"
#include "schoollife/absence/PagesAbsence.h"
#include "schoollife/absence/SaisiePassageInfirmerie.h"
#include "schoollife/rollcall/EtatAppel.h"
#include "schoollife/rollcall/LignesAppel.h"
#include "schoollife/rollcall/SaisieAbsRetParProf.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlRelationCoursProfesseur.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlPassageInfirmerie.h"
#include "tables/viescolaire/TvlRetard.h"

namespace tvl {
namespace {

using namespace essai_passage;

// Bytes of the teacher-mode block of a teachers' profile: enter absences, enter them outside the
// lesson, leave them open.
constexpr int kDroitSaisieAbsences = 28, kDroitHorsCours = 30, kDroitAbsenceOuverte = 31;

// One absence as the table holds it: first and last place (kPlaceOuverte open).
using PlacesAbsence = std::pair<uint32_t, uint32_t>;

class ListeAppelDemo : public essai_demo::FenetreSurDemo {
public:
    ::essai::ConnexionNotes connexion;
    ::essai::GardeCrochet<bool> choixEnseignant_{ChoixEntreeEnseignant}, motDePasseALOuverture_{MotDePasseALOuverture};
    // today, for the roll-call day and the open absences' computed end
    ::essai::GardeCrochet<double (*)()> aujourdhui_{AujourdhuiPeriodes};
    // the absence grid and the roll call as at program start, whatever an earlier test left
    ::essai::GardeEtatGrilleAbsences etatGrille_;
    bool oui = true;

    void TearDown() override {
        AppelDesactiver();
        essai_demo::FenetreSurDemo::TearDown();
    }
    int32_t semaine = 0;
    uint32_t cours = 0, professeur = 0;

    static inline double maintenant = 0;
    // The Monday of the 10th week of the year holding five school days, at 8:40: the French lesson
    // (slots 1 and 2) is under way.
    void Preparer() {
        const CalendrierBase c = LireCalendrier();
        int32_t trouvees = 0;
        for (int32_t s = 1; s <= 52 && !semaine; ++s) {
            bool complete = true;
            for (int j = 0; j < 5; ++j) {
                const double d = Jour(s, j);
                if (d < c.PremierJour || d > c.DernierJour || EstJourFerie(d)) complete = false;
            }
            if (complete && ++trouvees == 10) semaine = s;
        }
        ASSERT_GT(semaine, 0);
        maintenant = Jour(semaine, 0) + (8 * 60 + 40) / 1440.0;
        AujourdhuiPeriodes = [] { return maintenant; };
        cours = essai_demo::CoursDIdent(101);
        ASSERT_NE(cours, 0u);
        const std::vector<uint32_t> p = ListerProfesseursDuCours(cours);
        ASSERT_EQ(p.size(), 1u);
        professeur = p.front();
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            messages.push_back(texte);
            if (boutons & mbOK) return int(vcl::mrOk);
            return int(oui ? vcl::mrYes : vcl::mrNo);
        };
    }
    static double Jour(int32_t s, int jour) { return ConvertirPlaceEnDate(ConvertirPlaceSemaineEnPlace(jour * PlacesParJourGrille(), s)); }
    // The absolute place of a slot (from 1) of a day of the test's week.
    uint32_t Place(int jour, int32_t creneau) const {
        return ConvertirPlaceSemaineEnPlace(jour * PlacesParJourGrille() + creneau - 1, semaine);
    }

    TFicheSaisieAbsRetParProf* F() const { return FicheSaisieAbsRetParProf(); }
    TVyxStringList* L() const { return F()->ListeAbsenceEtRetard->Liste; }

    // The attendance tab, then the roll-call mode by its button when it is not already shown.
    void OuvrirAppel() {
        ASSERT_TRUE(CliquerOnglet(kOngletVieScolaire));
        if (!EcranAppelAffiche()) {
            QWidget* b = BoutonModeAbsences(kModeSaisieProfesseur);
            ASSERT_TRUE(b && b->isVisible()) << "the roll-call button is offered";
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() / 2, b->height() / 2));
            essai_coquille::TournerJusquAOisivete();
        }
        ASSERT_TRUE(EcranAppelAffiche());
        ASSERT_NE(F(), nullptr);
    }
    // Staff pick the lesson's teacher in the combo, with the keyboard.
    void ChoisirProfesseur() {
        std::string nom;
        {
            TPositionSauvee position(UniteProfesseurs().Table());
            ASSERT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), professeur));
            nom = ProfesseurCourant().Nom.Texte();
        }
        QComboBox* combo = F()->CBChoixProfesseur;
        const auto& numeros = F()->ProfesseursCombo;
        const auto it = std::find(numeros.begin(), numeros.end(), professeur);
        ASSERT_NE(it, numeros.end()) << nom;
        const int cible = int(it - numeros.begin());
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Home);
        for (int i = 0; i < cible; ++i) QTest::keyClick(combo, Qt::Key_Down);
        essai_coquille::TournerJusquAOisivete();
        ASSERT_EQ(EtatAppel().Professeur, professeur);
    }
    // The lesson clicked in the teacher's week: its pupils are the rows, its slots the range.
    void ChoisirCours() {
        ASSERT_TRUE(F()->GrilleVyxProf);
        const auto c = LireEnregistrement<Cours>(cours);
        ASSERT_TRUE(c);
        essai_demo::CliquerPlaceGrille(*F()->GrilleVyxProf, int32_t(c->Place));
        ASSERT_EQ(EtatAppel().Cours, cours);
        ASSERT_EQ(EtatAppel().Premier, 1);
        ASSERT_EQ(EtatAppel().Limite, 3);
        ASSERT_GT(LignesAppelNombre(), 2);
    }
    // The whole way for the user that `connecter` logs in.
    // `preparer` changes the base before the screen opens.
    void Appel(const std::function<void()>& connecter, const std::function<void()>& preparer = {}) {
        ASSERT_NO_FATAL_FAILURE(connecter());
        ASSERT_NO_FATAL_FAILURE(Preparer());
        if (preparer) {
            ASSERT_NO_FATAL_FAILURE(preparer());
        }
        ASSERT_NO_FATAL_FAILURE(OuvrirAppel());
        if (!ModeEnseignant()) {
            ASSERT_NO_FATAL_FAILURE(ChoisirProfesseur());
        }
        ASSERT_NO_FATAL_FAILURE(ChoisirCours());
        messages.clear();
    }
    void AppelPersonnel(const std::function<void()>& preparer = {}) {
        Appel(
            [this] { ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 900)); },
            preparer);
    }
    // The lesson's teacher through the teacher's entry: his profile (the base's "Profil 2") given
    // those of the roll call's rights and not the others, the base saved, then opened again by him.
    void AppelProfesseur(std::initializer_list<int> droits) {
        Appel([&] {
            ASSERT_TRUE(connexion.Connecter(::essai::kSuperviseur));
            ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 900));
            const uint32_t p = ProfesseurDuCours();
            ASSERT_TRUE(::essai::ConnexionNotes::DonnerProfil(p));
            std::vector<std::pair<int, bool>> cases;
            for (int d : {kDroitSaisieAbsences, kDroitHorsCours, kDroitAbsenceOuverte})
                cases.emplace_back(d, std::find(droits.begin(), droits.end(), d) != droits.end());
            ASSERT_TRUE(::essai::CocherDroitsProfil("Profil 2", cases));
            ASSERT_NO_FATAL_FAILURE(RouvrirEnEnseignant(connexion, p, true));
        });
    }
    static uint32_t ProfesseurDuCours() {
        const std::vector<uint32_t> p = ListerProfesseursDuCours(essai_demo::CoursDIdent(101));
        return p.size() == 1 ? p.front() : 0;
    }

    // The centre of a slot's cell (slot 0: the name) on a row (from 1), scrolled into view.
    QPoint Centre(int32_t creneau, int rang) const {
        TInfosDessin i;
        L()->CalculerInfosDessin(i);
        const int ligne = L()->FixedRows() + rang - 1;
        if (ligne < L()->TopRow() || ligne > i.DerniereLigneComplete) {
            L()->EcrirePremiereLigneVisible(ligne);
            essai_coquille::TournerJusquAOisivete();
        }
        vcl::TRect r;
        L()->RectangleCellule(creneau, L()->FixedRows() + rang - 1, r);
        // the handlers look 5 pixels below the pointer
        return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2 - 5);
    }
    QWidget* Zone() const { return L()->Client(); }
    void Presser(int32_t creneau, int rang, Qt::MouseButton b = Qt::LeftButton) {
        QTest::mousePress(Zone(), b, {}, Centre(creneau, rang));
        essai_coquille::TournerJusquAOisivete();
    }
    void Relacher(int32_t creneau, int rang, Qt::MouseButton b = Qt::LeftButton) {
        QTest::mouseRelease(Zone(), b, {}, Centre(creneau, rang));
        essai_coquille::TournerJusquAOisivete();
    }
    void Bouger(int32_t creneau, int rang) {
        QTest::mouseMove(Zone(), Centre(creneau, rang));
        essai_coquille::TournerJusquAOisivete();
    }
    void Cliquer(int32_t creneau, int rang, Qt::MouseButton b = Qt::LeftButton) {
        Presser(creneau, rang, b);
        Relacher(creneau, rang, b);
    }
    // The entry mode's radio button.
    void Mode(QRadioButton* bouton, int mode) {
        QTest::mouseClick(bouton, Qt::LeftButton, {}, QPoint(6, bouton->height() / 2));
        essai_coquille::TournerJusquAOisivete();
        ASSERT_EQ(EtatAppel().ModeSaisie, mode);
    }
    void BoutonLigne(int rang) {
        ASSERT_LE(size_t(rang), F()->BoutonsLignes.size());
        TVyxSpeedButton* b = F()->BoutonsLignes[size_t(rang - 1)];
        ASSERT_TRUE(b->isVisible());
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() / 2, b->height() / 2));
        essai_coquille::TournerJusquAOisivete();
    }

    static uint32_t EleveDuRang(int rang) {
        const LigneAppel* l = LigneAppelA(rang);
        return l ? l->Eleve : 0;
    }
    // The pupil's absences that touch the test's Monday.
    std::vector<PlacesAbsence> AbsencesDuLundi(uint32_t eleve) const {
        std::vector<PlacesAbsence> lues;
        TTableStockage* t = UniteAbsences().Table();
        TPositionSauvee position(t);
        const uint32_t debut = Place(0, 1), fin = Place(0, PlacesParJourGrille());
        for (bool ok = StockageAllerAuPremier(t, 0); ok; ok = StockageAllerAuSuivant(t, 0)) {
            const Absence& a = AbsenceCourante();
            if (a.Eleve == eleve && a.PlaceDebut <= fin && (a.PlaceFin == kPlaceOuverte || a.PlaceFin >= debut))
                lues.emplace_back(a.PlaceDebut, a.PlaceFin);
        }
        std::sort(lues.begin(), lues.end());
        return lues;
    }
    std::vector<int32_t> CreneauxAbsents(int rang) const {
        const LigneAppel* l = LigneAppelA(rang);
        return l ? l->CreneauxAbsence : std::vector<int32_t>{};
    }
    void SauverEtRouvrir(uint32_t enseignant = 0) {
        FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
        essai_coquille::TournerJusquAOisivete();
        ASSERT_NO_FATAL_FAILURE(OuvrirDeNouveau(enseignant, ""));
    }
};

// Staff may enter outside the lesson: a drag from slot 3 to 6 shows the four slots at once; moved
// back to 4 before the release it enters 3 and 4 only, which the base keeps.
TEST_F(ListeAppelDemo, GlissementMontreEtSaisitLesCreneauxCommeLePersonnel) {
    ASSERT_NO_FATAL_FAILURE(AppelPersonnel());
    ASSERT_TRUE(ProfesseurPeutSaisirHorsCours());
    const uint32_t eleve = EleveDuRang(2);
    const auto avant = AbsencesDuLundi(eleve);
    Presser(3, 2);
    for (int32_t s = 4; s <= 6; ++s) Bouger(s, 2);
    EXPECT_EQ(CreneauxAbsents(2), (std::vector<int32_t>{3, 4, 5, 6})) << "shown as absent while dragging";
    EXPECT_EQ(AbsencesDuLundi(eleve), avant) << "nothing entered before the release";
    test::SauverImage(F()->ListeAbsenceEtRetard, "appel-personnel-glissement-3-a-6");
    Bouger(5, 2);
    Bouger(4, 2);
    EXPECT_EQ(CreneauxAbsents(2), (std::vector<int32_t>{3, 4}));
    Relacher(4, 2);
    EXPECT_TRUE(messages.empty()) << messages.front();
    std::vector<PlacesAbsence> attendues = avant;
    attendues.emplace_back(Place(0, 3), Place(0, 4));
    std::sort(attendues.begin(), attendues.end());
    EXPECT_EQ(AbsencesDuLundi(eleve), attendues);
    EXPECT_EQ(CreneauxAbsents(2), (std::vector<int32_t>{3, 4})) << "the row built again from the tables";

    // lateness: a drag marks the pressed slot only
    ASSERT_NO_FATAL_FAILURE(Mode(F()->RBRetard, kAppelRetard));
    const uint32_t autre = EleveDuRang(3);
    Presser(1, 3);
    Bouger(2, 3);
    Bouger(3, 3);
    Relacher(3, 3);
    {
        TPositionSauvee position(UniteEleves().Table());
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), autre));
        EXPECT_TRUE(EleveARetardAPlace(Place(0, 1)));
        EXPECT_FALSE(EleveARetardAPlace(Place(0, 2)));
        EXPECT_FALSE(EleveARetardAPlace(Place(0, 3)));
    }
    EXPECT_EQ(LigneAppelA(3)->CreneauxRetard, (std::vector<int32_t>{1}));

    ASSERT_NO_FATAL_FAILURE(SauverEtRouvrir());
    EXPECT_EQ(AbsencesDuLundi(eleve), attendues);
}

// A teacher kept to his lesson: one press enters an absence from that slot to the lesson's end;
// presses outside the lesson do nothing.
TEST_F(ListeAppelDemo, UnePressionSaisitJusquALaFinDuCoursPourLeProfesseur) {
    ASSERT_NO_FATAL_FAILURE(AppelProfesseur({kDroitSaisieAbsences}));
    ASSERT_FALSE(ProfesseurPeutSaisirHorsCours());
    const uint32_t eleve = EleveDuRang(1);
    const auto avant = AbsencesDuLundi(eleve);
    for (int32_t dehors : {3, 5, 8}) Cliquer(dehors, 1);
    EXPECT_EQ(AbsencesDuLundi(eleve), avant) << "outside the lesson";
    EXPECT_TRUE(messages.empty()) << messages.front();
    Cliquer(1, 1);
    std::vector<PlacesAbsence> attendues = avant;
    attendues.emplace_back(Place(0, 1), Place(0, 2));
    std::sort(attendues.begin(), attendues.end());
    EXPECT_EQ(AbsencesDuLundi(eleve), attendues);
    EXPECT_EQ(CreneauxAbsents(1), (std::vector<int32_t>{1, 2}));
    EXPECT_TRUE(messages.empty()) << messages.front();
}

// A row's button marks the whole range of its pupil; a second click takes the absence away. The
// five keys on the selected row do what its button does and leave the selection where it is.
TEST_F(ListeAppelDemo, BoutonsDesLignesEtTouches) {
    ASSERT_NO_FATAL_FAILURE(AppelPersonnel());
    ASSERT_EQ(F()->BoutonsLignes.size(), size_t(LignesAppelNombre())) << "every row has its button";
    const uint32_t eleve = EleveDuRang(1);
    const auto avant = AbsencesDuLundi(eleve);
    std::vector<PlacesAbsence> avec = avant;
    avec.emplace_back(Place(0, 1), Place(0, 2));
    std::sort(avec.begin(), avec.end());
    ASSERT_NO_FATAL_FAILURE(BoutonLigne(1));
    EXPECT_EQ(AbsencesDuLundi(eleve), avec);
    EXPECT_TRUE(F()->BoutonsLignes[0]->Down());
    ASSERT_NO_FATAL_FAILURE(BoutonLigne(1));
    EXPECT_EQ(AbsencesDuLundi(eleve), avant);
    EXPECT_FALSE(F()->BoutonsLignes[0]->Down());

    const struct {
        const char* Touche;
        Qt::Key Code;
        Qt::KeyboardModifiers Modificateurs;
    } touches[] = {
        {"keypad 0", Qt::Key_0, Qt::KeypadModifier}, {"keypad +", Qt::Key_Plus, Qt::KeypadModifier},
        {"space", Qt::Key_Space, Qt::NoModifier},    {"left", Qt::Key_Left, Qt::NoModifier},
        {"right", Qt::Key_Right, Qt::NoModifier},
    };
    int rang = 2;
    for (const auto& t : touches) {
        SCOPED_TRACE(t.Touche);
        const uint32_t e = EleveDuRang(rang);
        const auto sans = AbsencesDuLundi(e);
        Cliquer(0, rang);
        ASSERT_EQ(L()->LigneSelectionnee(1), rang);
        QTest::keyClick(L(), t.Code, t.Modificateurs);
        essai_coquille::TournerJusquAOisivete();
        std::vector<PlacesAbsence> attendues = sans;
        attendues.emplace_back(Place(0, 1), Place(0, 2));
        std::sort(attendues.begin(), attendues.end());
        EXPECT_EQ(AbsencesDuLundi(e), attendues);
        EXPECT_EQ(L()->NombreLignesSelectionnees(), 1);
        EXPECT_EQ(L()->LigneSelectionnee(1), rang) << "no name search moved the selection";
        ++rang;
    }
    EXPECT_TRUE(messages.empty()) << messages.front();
}

// Infirmary mode in course display: a left press on an empty slot enters a visit to the lesson's
// end, a right press on it opens the visit dialog titled with the pupil's first name, a left press
// takes it away.
TEST_F(ListeAppelDemo, PassagesALInfirmerie) {
    ASSERT_NO_FATAL_FAILURE(AppelPersonnel());
    ASSERT_NO_FATAL_FAILURE(Mode(F()->RBInfirmerie, kAppelInfirmerie));
    const uint32_t eleve = EleveDuRang(1);
    const auto visites = [&] {
        TPositionSauvee position(UniteEleves().Table());
        EXPECT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleve));
        return EleveCompterPassagesInfirmerie(Jour(semaine, 0), Jour(semaine, 1));
    };
    ASSERT_EQ(visites(), 0u);
    Cliquer(1, 1);
    ASSERT_EQ(visites(), 1u);
    EXPECT_EQ(LigneAppelA(1)->CreneauxInfirmerie, (std::vector<int32_t>{1, 2})) << "to the end of the lesson";
    std::string titre;
    bool suppression = false;
    {
        // the dialog opens on the visit: its departure entry left as it is, then cancelled
        essai::Scenario s({
            LaisserDepart(),
            QuandSansSaisie([&] {
                titre = DialoguePassage()->PanelTitre->Caption();
                suppression = DialoguePassage()->BtnSupprimer->isVisible();
                test::SauverImage(DialoguePassage(), "appel-personnel-passage-infirmerie-clic-droit");
                CliquerAuCentre(DialoguePassage()->BtnAnnuler);
            }),
        });
        Cliquer(2, 1, Qt::RightButton);
        ASSERT_TRUE(s.Joue()) << "a right press on the visit opens the visit dialog";
    }
    std::string prenom;
    {
        TPositionSauvee position(UniteEleves().Table());
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleve));
        LirePrenomNormaliseEleveCourant(prenom);
    }
    EXPECT_EQ(titre, TraduireCle("EcnAffSaisieAbsRetParProfModifPassage") + " " + prenom);
    EXPECT_TRUE(suppression) << "with its delete button";
    EXPECT_EQ(visites(), 1u) << "cancelled, the visit is left";
    Cliquer(2, 1);
    EXPECT_EQ(visites(), 0u);
    EXPECT_TRUE(LigneAppelA(1)->CreneauxInfirmerie.empty());
    EXPECT_TRUE(messages.empty()) << messages.front();
}

// What is refused is told once and changes nothing: a slot after the pupil's open absence, a slot
// of a day made a holiday since the list was shown.
TEST_F(ListeAppelDemo, RefusAvecLeurMessage) {
    uint32_t ouvert = 0;
    ASSERT_NO_FATAL_FAILURE(AppelPersonnel([&] {
        // the first pupil of 6A absent since the start of the day, the absence still open
        const auto c = LireEnregistrement<Cours>(cours);
        ASSERT_TRUE(c);
        std::vector<uint32_t> eleves;
        {
            TPositionSauvee classes(UniteClasses().Table());
            ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), c->Classe));
            ClasseParcourirEleves(
                [](void* d) {
                    static_cast<std::vector<uint32_t>*>(d)->push_back(StockageNumeroRecordCourant(UniteEleves().Table()));
                    return false;
                },
                &eleves, false, Jour(semaine, 0), Jour(semaine, 0));
        }
        ASSERT_FALSE(eleves.empty());
        ouvert = eleves.front();
        ASSERT_TRUE(AbsenceCreer(ouvert, 0, Place(0, 1), kPlaceOuverte, 0));
    }));
    int rangOuvert = 0;
    for (int r = 1; r <= LignesAppelNombre(); ++r)
        if (EleveDuRang(r) == ouvert) rangOuvert = r;
    ASSERT_GT(rangOuvert, 0);
    ASSERT_TRUE(LigneAppelA(rangOuvert)->DerniereAbsenceOuverte);

    const uint32_t autre = EleveDuRang(rangOuvert == 1 ? 2 : 1);
    const int rangAutre = rangOuvert == 1 ? 2 : 1;
    const struct {
        const char* Cas;
        std::function<void()> Preparer;
        int Rang;
        int32_t Creneau;
        const char* Message;
        uint32_t Eleve;
    } cas[] = {
        {"after an open absence", [] {}, rangOuvert, 4, "EcnAffSaisieAbsRetParProfSaisiePostAbsOuverte", ouvert},
        {"on a holiday", [&] { ASSERT_TRUE(AjouterJourFerie(Jour(semaine, 0))); }, rangAutre, 1,
         "EcnAffSaisieAbsRetParProfSaisieSurPlaceImpossible", autre},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        ASSERT_NO_FATAL_FAILURE(c.Preparer());
        const auto avant = AbsencesDuLundi(c.Eleve);
        messages.clear();
        Cliquer(c.Creneau, c.Rang);
        EXPECT_EQ(messages, std::vector<std::string>{TraduireCle(c.Message)});
        EXPECT_EQ(AbsencesDuLundi(c.Eleve), avant);
    }
}

// In consultation the roll call is not offered: its button is hidden.
TEST_F(ListeAppelDemo, RienEnConsultation) {
    ASSERT_TRUE(connexion.Connecter(::essai::kConsultation));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 900));
    ASSERT_NO_FATAL_FAILURE(Preparer());
    ASSERT_TRUE(AdministrationEcrans.AccesConsultation());
    ASSERT_TRUE(CliquerOnglet(kOngletVieScolaire));
    QWidget* b = BoutonModeAbsences(kModeSaisieProfesseur);
    EXPECT_TRUE(b == nullptr || !b->isVisible());
    EXPECT_FALSE(EcranAppelAffiche());
}

// The padlock of the pupil's latest absence, for a teacher allowed to leave absences open: it closes
// the open absence and reopens the closed one, each after its question; without that right a closed
// absence stays closed and nothing is asked.
void CadenasDuProfesseur(ListeAppelDemo& t, bool droitOuverte) {
    if (droitOuverte) {
        ASSERT_NO_FATAL_FAILURE(t.AppelProfesseur({kDroitSaisieAbsences, kDroitAbsenceOuverte}));
    } else {
        ASSERT_NO_FATAL_FAILURE(t.AppelProfesseur({kDroitSaisieAbsences}));
    }
    ASSERT_EQ(ProfesseurPeutOuvrirAbsence(), droitOuverte);
    const uint32_t eleve = t.EleveDuRang(1);
    {
        // the demonstration's absences and lateness of the pupil later in the year would be his
        // latest, which no reopening may pass
        TPositionSauvee position(UniteEleves().Table());
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleve));
        EleveSupprimerAbsences();
        EleveSupprimerRetards();
    }
    t.Cliquer(1, 1);
    ASSERT_EQ(t.CreneauxAbsents(1), (std::vector<int32_t>{1, 2}));
    ASSERT_EQ(t.F()->CreneauxIcone.empty() ? 0 : t.F()->CreneauxIcone[0], 2) << "the padlock on the absence's last slot";
    test::SauverImage(t.F()->ListeAbsenceEtRetard,
                      std::string("appel-professeur-") + (droitOuverte ? "avec" : "sans") + "-droit-absence-ouverte-cadenas");
    vcl::TRect r;
    t.L()->RectangleCellule(2, t.L()->FixedRows(), r);
    const auto cadenas = [&] {
        t.messages.clear();
        QTest::mouseClick(t.Zone(), Qt::LeftButton, {}, QPoint(r.Right - 5, (r.Top + r.Bottom) / 2 - 5));
        essai_coquille::TournerJusquAOisivete();
        // past the double-click interval, so that the next press is a press of its own
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        const auto absences = t.AbsencesDuLundi(eleve);
        EXPECT_EQ(absences.size(), 1u);
        EXPECT_TRUE(absences.empty() || absences.front().first == t.Place(0, 1));
        return !absences.empty() && absences.front().second == kPlaceOuverte;
    };
    if (!droitOuverte) {
        EXPECT_FALSE(cadenas()) << "a closed absence stays closed";
        EXPECT_TRUE(t.messages.empty()) << t.messages.front();
        return;
    }
    // one slot entered on today's lesson by a teacher who may leave absences open: the tables
    // offer the new absence for reopening, and it is left open
    ASSERT_TRUE(LigneAppelA(1)->DerniereAbsenceOuverte);
    EXPECT_FALSE(cadenas()) << "the padlock closes the open absence";
    EXPECT_EQ(t.messages, std::vector<std::string>{TraduireCle("EcnAffGrilleAbsRetEleveFermerAbsenceProf")});
    EXPECT_TRUE(cadenas()) << "and reopens the closed one";
    ASSERT_EQ(t.messages.size(), 1u);
    EXPECT_EQ(t.messages.front().rfind(TraduireCle("EcnAffGrilleAbsRetEleveVoulezVousOuvrirLABsence"), 0), 0u) << t.messages.front();
}

TEST_F(ListeAppelDemo, CadenasRouvertParLeProfesseurQuiPeutLaisserOuvert) { CadenasDuProfesseur(*this, true); }
TEST_F(ListeAppelDemo, CadenasResteFermeSansLeDroitDAbsenceOuverte) { CadenasDuProfesseur(*this, false); }

// Each hour label of the header is centred on its column's left boundary and shown whole: the first
// one too, whose left half falls on the names' header. The list is painted without the bars' hour
// labels and the called box that sit over the header.
TEST_F(ListeAppelDemo, LibellesDesHeuresEntiersDansLEnTete) {
    ASSERT_NO_FATAL_FAILURE(AppelPersonnel());
    QImage image(Zone()->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    Zone()->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    image.save(essai::DossierArtefacts() + "/appel-personnel-en-tete-des-heures.png");
    vcl::TRect titre;
    L()->RectangleCellule(1, 0, titre);
    const int y = titre.Top + (titre.Bottom - titre.Top) * 2 / 3;
    // dark pixels of the text band between x0 and x1
    const auto encre = [&](int x0, int x1) {
        int n = 0;
        for (int x = std::max(x0, 0); x < std::min(x1, image.width()); ++x)
            for (int yy = y - 4; yy <= y + 4; ++yy)
                if (qGray(image.pixel(x, yy)) < 110) ++n;
        return n;
    };
    // slots 1 and 3 start on full hours (08h00 and 09h00); slot 1's left neighbour is the names
    for (int32_t creneau : {1, 3}) {
        SCOPED_TRACE(creneau);
        vcl::TRect r;
        L()->RectangleCellule(creneau, 0, r);
        EXPECT_GT(encre(r.Left - 10, r.Left - 2), 0) << "the label's left half";
        EXPECT_GT(encre(r.Left + 2, r.Left + 10), 0) << "the label's right half";
    }
}

// The list with a mark of each kind, as staff see it.
TEST_F(ListeAppelDemo, ImageDesQuatreMarques) {
    ASSERT_NO_FATAL_FAILURE(AppelPersonnel());
    Cliquer(1, 1);
    ASSERT_NO_FATAL_FAILURE(Mode(F()->RBRetard, kAppelRetard));
    Cliquer(1, 2);
    ASSERT_NO_FATAL_FAILURE(Mode(F()->RBExclusion, kAppelExclusion));
    Cliquer(2, 3);
    ASSERT_NO_FATAL_FAILURE(Mode(F()->RBInfirmerie, kAppelInfirmerie));
    Cliquer(1, 4);
    EXPECT_FALSE(LigneAppelA(1)->CreneauxAbsence.empty());
    EXPECT_FALSE(LigneAppelA(2)->CreneauxRetard.empty());
    EXPECT_FALSE(LigneAppelA(3)->CreneauxExclusion.empty());
    EXPECT_FALSE(LigneAppelA(4)->CreneauxInfirmerie.empty());
    test::SauverImage(F()->ListeAbsenceEtRetard, "appel-personnel-quatre-marques");
}

} // namespace
} // namespace tvl
