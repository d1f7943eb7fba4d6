// The teachers' roll call in the real program on the demonstration base: staff reach it by the
// absence page's button, pick the teacher and a day (a day that is not worked moves to the nearest
// worked one with its message), choose a lesson in the teacher's week, whose slots become the range,
// and tick "Appel termine", which the base keeps after saving and reopening; the classes and groups
// display ranges two slots from now. A teacher restricted to his lessons lands on it in course
// display without the display choice; a teacher on a day outside the year gets the
// entry-impossible state.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QImage>
#include <QRadioButton>
#include <QTest>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "Boucle.h"
#include "CoursDemoEssai.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "GardeModesPages.h"
#include "SemainesDemoEssai.h"
#include "marks/ConnexionNotes.h"
#include "controls/AdministrationPourEcrans.h"
#include "lessons/TvlGrille.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "schoollife/absence/GrilleAbsencesEcran.h"
#include "schoollife/absence/PagesAbsence.h"
#include "schoollife/rollcall/CurseurDP.h"
#include "schoollife/rollcall/EtatAppel.h"
#include "schoollife/rollcall/LignesAppel.h"
#include "schoollife/rollcall/SaisieAbsRetParProf.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlOrdresRelationCoursProfesseur.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/viescolaire/GrilleAbsences.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlRetard.h"

namespace tvl {
namespace {

constexpr int kOngletVieScolaireAppel = 6;
// The French teacher of the demonstration, whose lesson 101 is on Monday at eight.
constexpr uint32_t kProfesseurAppel = 2;
constexpr int32_t kCoursFrancaisAppel = 101;

double maintenantAppel = 0;

class SaisieAppelDemo : public essai_demo::FenetreSurDemo {
public:
    ::essai::GardeEtatGrilleAbsences etatGrille_;
    ::essai::GardeCrochet<double (*)()> aujourdhui_{AujourdhuiPeriodes};
    ::essai::GardeCrochet<EtatGrillesZoom> grilles_{EtatGrilles()};
    ::essai::GardeCrochet<bool> choixEnseignant_{ChoixEntreeEnseignant}, motDePasseALOuverture_{MotDePasseALOuverture};
    ::essai::ConnexionNotes connexion;
    bool oui = false;

    void TearDown() override {
        AppelDesactiver();
        essai_demo::FenetreSurDemo::TearDown();
    }
    static void Aujourdhui(double jourEtHeure) {
        maintenantAppel = jourEtHeure;
        AujourdhuiPeriodes = [] { return maintenantAppel; };
    }
    void RepondreMessages() {
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            messages.push_back(texte);
            if (boutons & mbOK) return int(vcl::mrOk);
            return int(oui ? vcl::mrYes : vcl::mrNo);
        };
    }
    // The first week of the year with five school days.
    static int32_t SemaineDeClasse(int32_t rang = 1) { return ::essai_demo::SemaineDeClasseDemo(rang); }
    static double JourSemaine(int32_t s, int jour) { return ::essai_demo::JourSemaineDemo(s, jour); }
    static TFicheSaisieAbsRetParProf* Fiche() { return FicheSaisieAbsRetParProf(); }

    // The school-life tab, then the absence page's roll-call button, as the user clicks them.
    void OuvrirAppel() {
        ASSERT_TRUE(CliquerOnglet(kOngletVieScolaireAppel));
        if (ModeCourantAbsences() != kModeSaisieProfesseur) {
            QWidget* b = BoutonModeAbsences(kModeSaisieProfesseur);
            ASSERT_TRUE(b && b->isVisible()) << "the roll-call button is offered";
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() / 2, b->height() / 2));
            essai_coquille::TournerJusquAOisivete();
        }
        ASSERT_EQ(ModeCourantAbsences(), kModeSaisieProfesseur);
        ASSERT_NE(Fiche(), nullptr);
        ASSERT_TRUE(Fiche()->PanelSaisieAbsences->isVisible());
    }
    // The teacher picked in the staff's combo with the keyboard.
    void ChoisirProfesseur(uint32_t professeur) {
        QComboBox* combo = Fiche()->CBChoixProfesseur;
        const auto& numeros = Fiche()->ProfesseursCombo;
        const auto it = std::find(numeros.begin(), numeros.end(), professeur);
        ASSERT_NE(it, numeros.end());
        const int cible = int(it - numeros.begin());
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Home);
        for (int i = 0; i < cible; ++i) QTest::keyClick(combo, Qt::Key_Down);
        essai_coquille::TournerJusquAOisivete();
        ASSERT_EQ(EtatAppel().Professeur, professeur);
    }
    // A date typed into the staff's date picker, then Enter.
    void TaperDate(double date) {
        QDateEdit* d = Fiche()->SaisieDate;
        d->setFocus();
        d->selectAll();
        QTest::keyClicks(d, QString::fromStdString(DateEnTexteCourt(date)));
        QTest::keyClick(d, Qt::Key_Return);
        essai_coquille::TournerJusquAOisivete();
    }
    // The course's place of the week clicked on the teacher's grid.
    void CliquerCours(uint32_t cours) {
        ASSERT_TRUE(Fiche()->GrilleVyxProf);
        const auto c = LireEnregistrement<Cours>(cours);
        ASSERT_TRUE(c);
        // the grid's days start at the roll-call day's
        TGrilleZoom& g = *Fiche()->GrilleVyxProf;
        essai_demo::CliquerPlaceGrille(g, int32_t(c->Place) - (g.PremierJour() - 1) * P());
        ASSERT_EQ(EtatAppel().Cours, cours);
    }
    void CliquerAppel() {
        vcl::TCheckBox* b = Fiche()->CBAppel;
        ASSERT_TRUE(b->isVisible());
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
        essai_coquille::TournerJusquAOisivete();
    }
    void SauverEtRouvrir() {
        FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
        essai_coquille::TournerJusquAOisivete();
        ASSERT_NO_FATAL_FAILURE(OuvrirDeNouveau(0, ""));
    }
    // Teacher 2 logged in with a profile that lets him enter absences, on his lessons only unless
    // horsCours; `preparer` changes the base first, as the supervisor. The teachers' group is a
    // consultation one when asked, which lowers his login to consultation.
    void OuvrirEnseignant(bool horsCours, const std::function<void()>& preparer = {}, bool consultation = false) {
        ASSERT_TRUE(connexion.Connecter(::essai::kSuperviseur));
        ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
        ASSERT_TRUE(::essai::ConnexionNotes::DonnerProfil(kProfesseurAppel));
        {
            TTableStockage* t = UniteAutorisationsProf().Table();
            uint32_t profil = 0;
            for (bool ok = StockageAllerAuPremier(t, 0); ok && profil == 0; ok = StockageAllerAuSuivant(t, 0))
                if (AutorisationProfCourante().Libelle.Texte() == "Profil 2") profil = StockageNumeroRecordCourant(t);
            ASSERT_TRUE(StockageAllerAuRecord(t, profil));
            AutorisationProfesseur r = AutorisationProfCourante();
            r.ModeEnseignant[28] = 1; // enters absences
            r.ModeEnseignant[30] = horsCours ? 1 : 0;
            r.ModeEnseignant[31] = 1;
            ASSERT_TRUE(ModifierAutorisationProfesseur(r));
        }
        if (preparer) {
            ASSERT_NO_FATAL_FAILURE(preparer());
        }
        ASSERT_TRUE(consultation ? connexion.MettreEnseignantsEnConsultation() : connexion.DonnerGroupeAuxEnseignants());
        FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
        ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
        ASSERT_TRUE(connexion.ConnecterProfesseur(kProfesseurAppel));
        ASSERT_NO_FATAL_FAILURE(OuvrirDeNouveau(kProfesseurAppel, ""));
        // the opening in consultation asks no teacher: he logs in at the teacher's entry
        if (consultation) {
            ASSERT_TRUE(connexion.ConnecterProfesseur(kProfesseurAppel));
        }
        ASSERT_EQ(ProfesseurConnecte, kProfesseurAppel);
    }
    static int32_t P() { return PlacesParJourGrille(); }
    // A press and release on the lesson's first slot of the first pupil's row.
    void MarquerPremiereLigne() {
        TVyxStringList* l = Fiche()->ListeAbsenceEtRetard->Liste;
        ASSERT_GT(l->RowCount(), l->FixedRows()) << "the lesson has pupils";
        vcl::TRect r;
        l->RectangleCellule(EtatAppel().Premier, l->FixedRows(), r);
        const QPoint centre((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        QTest::mousePress(l->Client(), Qt::LeftButton, {}, centre);
        QTest::mouseRelease(l->Client(), Qt::LeftButton, {}, centre);
        essai_coquille::TournerJusquAOisivete();
    }
};

TEST_F(SaisieAppelDemo, PersonnelChoisitProfesseurCoursEtAppelTermineGardeParLaBase) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
    RepondreMessages();
    const int32_t semaine = SemaineDeClasse();
    ASSERT_GT(semaine, 0);
    Aujourdhui(JourSemaine(semaine, 0) + 8.25 / 24);
    ASSERT_NO_FATAL_FAILURE(OuvrirAppel());
    EXPECT_TRUE(Fiche()->CBChoixProfesseur->isVisible());
    EXPECT_TRUE(Fiche()->PanelChoixDate->isVisible());
    EXPECT_FALSE(Fiche()->GroupJourDeSaisie->isVisible()) << "staff pick the day in the picker";
    EXPECT_EQ(EtatAppel().Jour, JourSemaine(semaine, 0));
    EXPECT_EQ(EtatAppel().Semaine, semaine);
    ASSERT_NO_FATAL_FAILURE(ChoisirProfesseur(kProfesseurAppel));
    EXPECT_EQ(Fiche()->PanelFondListe->Caption(), TraduireCle("EcnAffSaisieAbsRetParProfSelectionnerUnCours"));
    EXPECT_FALSE(Fiche()->PanelAppel->isVisible()) << "no lesson chosen";

    const uint32_t cours = essai_demo::CoursDIdent(kCoursFrancaisAppel);
    ASSERT_NE(cours, 0u);
    ASSERT_NO_FATAL_FAILURE(CliquerCours(cours));
    const auto c = LireEnregistrement<Cours>(cours);
    EXPECT_EQ(EtatAppel().ModeListe, kListeAppelCours);
    EXPECT_EQ(EtatAppel().Premier, int32_t(c->Place % uint32_t(P())) + 1);
    EXPECT_EQ(EtatAppel().Limite, EtatAppel().Premier + int32_t(c->Duree));
    EXPECT_NE(Fiche()->LAbelTitreAffichage->Caption().find(TraduireCle("EcnAffSaisieAbsRetPourLeCours")), std::string::npos);
    test::SauverImage(Fiche()->PanelSaisieAbsences, "appel-administrateur-cours-choisi");

    ASSERT_TRUE(Fiche()->CBAppel->isEnabled()) << "modification mode";
    ASSERT_FALSE(EstSemaineAppelFaiteDuCours(cours, semaine));
    ASSERT_NO_FATAL_FAILURE(CliquerAppel());
    EXPECT_TRUE(EstSemaineAppelFaiteDuCours(cours, semaine));
    ASSERT_NO_FATAL_FAILURE(AppelDesactiver());
    ASSERT_NO_FATAL_FAILURE(SauverEtRouvrir());
    EXPECT_TRUE(EstSemaineAppelFaiteDuCours(cours, semaine)) << "kept by the base";
    EXPECT_FALSE(EstSemaineAppelFaiteDuCours(cours, semaine + 1)) << "that week only";

    // the lesson chosen again shows the box ticked; unticking clears the flag
    ASSERT_NO_FATAL_FAILURE(OuvrirAppel());
    ASSERT_NO_FATAL_FAILURE(ChoisirProfesseur(kProfesseurAppel));
    ASSERT_NO_FATAL_FAILURE(CliquerCours(cours));
    EXPECT_TRUE(Fiche()->CBAppel->isChecked());
    ASSERT_NO_FATAL_FAILURE(CliquerAppel());
    EXPECT_FALSE(EstSemaineAppelFaiteDuCours(cours, semaine));
    ASSERT_NO_FATAL_FAILURE(AppelDesactiver());
    ASSERT_NO_FATAL_FAILURE(SauverEtRouvrir());
    EXPECT_FALSE(EstSemaineAppelFaiteDuCours(cours, semaine));
    EXPECT_TRUE(messages.empty()) << messages.front();
}

// A mark in the lesson without ticking "Appel termine": choosing another lesson asks once whether the
// first was called; answered no, it stays uncalled and closing the screen asks nothing more. Answered
// yes on the next lesson, that one is called.
TEST_F(SaisieAppelDemo, CoursMarqueSansAppelTermineDemandeUneFois) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
    RepondreMessages();
    const int32_t semaine = SemaineDeClasse();
    ASSERT_GT(semaine, 0);
    Aujourdhui(JourSemaine(semaine, 0) + 8.25 / 24);
    ASSERT_NO_FATAL_FAILURE(OuvrirAppel());
    ASSERT_NO_FATAL_FAILURE(ChoisirProfesseur(kProfesseurAppel));
    const uint32_t francais = essai_demo::CoursDIdent(kCoursFrancaisAppel);
    const uint32_t latin = essai_demo::CoursDIdent(104);
    ASSERT_NE(latin, 0u);
    const std::string question = TraduireCle("EcnAffSaisieAbsRetParProfConfirmerAppel");
    auto questions = [&] {
        int n = 0;
        for (const std::string& m : messages) n += m.rfind(question, 0) == 0;
        return n;
    };
    ASSERT_NO_FATAL_FAILURE(CliquerCours(francais));
    ASSERT_NO_FATAL_FAILURE(MarquerPremiereLigne());
    ASSERT_TRUE(EtatAppel().AppelEnAttente) << "marked in the lesson, not ticked";
    ASSERT_NO_FATAL_FAILURE(CliquerCours(latin));
    EXPECT_EQ(questions(), 1);
    EXPECT_FALSE(EstSemaineAppelFaiteDuCours(francais, semaine)) << "answered no";
    AppelDesactiver();
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(questions(), 1) << "nothing pending on the second lesson";

    oui = true;
    ASSERT_NO_FATAL_FAILURE(OuvrirAppel());
    ASSERT_NO_FATAL_FAILURE(ChoisirProfesseur(kProfesseurAppel));
    ASSERT_NO_FATAL_FAILURE(CliquerCours(francais));
    ASSERT_NO_FATAL_FAILURE(MarquerPremiereLigne());
    AppelDesactiver();
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(questions(), 2) << "closing asks about the lesson left pending";
    EXPECT_TRUE(EstSemaineAppelFaiteDuCours(francais, semaine)) << "answered yes";
}

// The Latin lesson on Thursday afternoon, called that day or typed into the picker from another day
// of the week: an absence ticked on the first pupil and a lateness on the second go to that
// Thursday at the lesson's hours, as the base keeps them after saving and reopening.
TEST_F(SaisieAppelDemo, MarquesAuJourEtAuxHeuresDuCours) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
    RepondreMessages();
    struct Cas {
        const char* nom;
        int32_t rang;      // of the school week
        double aujourdhui; // days after that week's Monday, with the time of day
        bool taper;        // the day typed into the picker, else the lesson clicked in the week
    };
    // the last Thursday before the Christmas holidays, called from the holidays
    const CalendrierBase cal = LireCalendrier();
    int32_t avantNoel = 0;
    for (int32_t s = 1; s <= 52 && avantNoel == 0; ++s)
        if (s > 1 && EstJourFerie(JourSemaine(s, 0)) && EstJourFerie(JourSemaine(s, 0) + 4) && JourSemaine(s, 0) > cal.PremierJour + 90)
            avantNoel = s - 1;
    int32_t rangNoel = 0;
    for (int32_t r = 1; r < 60 && rangNoel == 0; ++r)
        if (SemaineDeClasse(r) == avantNoel) rangNoel = r;
    ASSERT_GT(rangNoel, 0) << "a whole school week before the Christmas holidays";
    const Cas cas[] = {
        {"called on the day", 2, 3 + 15.5 / 24, false},
        {"clicked on the Saturday after", 3, 5 + 10.0 / 24, false},
        {"clicked on the Tuesday before", 4, 1 + 9.0 / 24, false},
        {"typed on the Wednesday before", 5, 2 + 9.0 / 24, true},
        {"typed in the Christmas holidays", rangNoel, 8 + 10.0 / 24, true},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        const int32_t semaine = SemaineDeClasse(k.rang);
        ASSERT_GT(semaine, 0);
        const double jeudi = JourSemaine(semaine, 3);
        ASSERT_EQ(CalculerIndiceJourDate(jeudi), 3);
        Aujourdhui(JourSemaine(semaine, 0) + k.aujourdhui);
        ASSERT_NO_FATAL_FAILURE(OuvrirAppel());
        if (k.taper) {
            ASSERT_NO_FATAL_FAILURE(TaperDate(jeudi));
            ASSERT_EQ(EtatAppel().Jour, jeudi);
        }
        ASSERT_NO_FATAL_FAILURE(ChoisirProfesseur(kProfesseurAppel));
        // the teacher's whole week, Monday first, whatever the day
        EXPECT_EQ(Fiche()->GrilleVyxProf->PremierJour(), 1);
        const uint32_t latin = essai_demo::CoursDIdent(104);
        ASSERT_NE(latin, 0u);
        ASSERT_NO_FATAL_FAILURE(CliquerCours(latin));
        EXPECT_EQ(EtatAppel().Jour, jeudi) << "the lesson's day";
        EXPECT_EQ(std::floor(Fiche()->SaisieDate->Date()), jeudi) << "the picker shows it";
        const auto c = LireEnregistrement<Cours>(latin);
        ASSERT_TRUE(c);
        TVyxStringList* l = Fiche()->ListeAbsenceEtRetard->Liste;
        ASSERT_GE(l->RowCount(), l->FixedRows() + 2) << "the Latin group has pupils";
        const uint32_t absent = LigneAppelA(1)->Eleve, enRetard = LigneAppelA(2)->Eleve;
        auto presser = [&](int ligne) {
            vcl::TRect r;
            l->RectangleCellule(EtatAppel().Premier, l->FixedRows() + ligne, r);
            const QPoint centre((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
            QTest::mousePress(l->Client(), Qt::LeftButton, {}, centre);
            QTest::mouseRelease(l->Client(), Qt::LeftButton, {}, centre);
            essai_coquille::TournerJusquAOisivete();
        };
        // the absence over the whole lesson by the row's button, the lateness by a press on its slot
        QTest::mouseClick(Fiche()->RBAbsence, Qt::LeftButton, {}, QPoint(6, Fiche()->RBAbsence->height() / 2));
        ASSERT_FALSE(Fiche()->BoutonsLignes.empty());
        {
            TVyxSpeedButton* b = Fiche()->BoutonsLignes.front();
            ASSERT_TRUE(b->isVisible());
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() / 2, b->height() / 2));
            essai_coquille::TournerJusquAOisivete();
        }
        QTest::mouseClick(Fiche()->RBRetard, Qt::LeftButton, {}, QPoint(6, Fiche()->RBRetard->height() / 2));
        essai_coquille::TournerJusquAOisivete();
        ASSERT_EQ(EtatAppel().ModeSaisie, kAppelRetard);
        presser(1);
        test::SauverImage(Fiche()->PanelSaisieAbsences, std::string("appel-latin-jeudi-") + std::to_string(k.rang));
        EXPECT_FALSE(LigneAppelA(1)->CreneauxAbsence.empty()) << "the row shows the absence";
        EXPECT_FALSE(LigneAppelA(2)->CreneauxRetard.empty()) << "the row shows the lateness";
        ASSERT_NO_FATAL_FAILURE(CliquerAppel());
        ASSERT_NO_FATAL_FAILURE(AppelDesactiver());
        ASSERT_NO_FATAL_FAILURE(SauverEtRouvrir());

        // the lesson's places that Thursday; nothing of the two pupils elsewhere in the week
        const uint32_t debut = ConvertirPlaceSemaineEnPlace(int32_t(c->Place), semaine);
        const uint32_t fin = debut + c->Duree - 1;
        ASSERT_EQ(ConvertirPlaceEnDate(debut), jeudi);
        const uint32_t lundi = ConvertirDateEnPlace(jeudi - 3), dimanche = ConvertirDateEnPlace(jeudi + 4) - 1;
        auto texte = [](uint32_t p) { return FormaterDateHeure("dd/mm hh:nn", ConvertirPlaceEnDateHeure(p, false)); };
        int absences = 0, retards = 0;
        TTableStockage* t = UniteAbsences().Table();
        for (bool ok = StockageAllerAuPremier(t, 0); ok; ok = StockageAllerAuSuivant(t, 0)) {
            const Absence a = AbsenceCourante();
            if (a.Eleve != absent || a.PlaceFin < lundi || a.PlaceDebut > dimanche) continue;
            ++absences;
            EXPECT_EQ(texte(a.PlaceDebut), texte(debut));
            EXPECT_EQ(a.PlaceFin, fin) << texte(a.PlaceFin);
        }
        EXPECT_EQ(absences, 1);
        t = UniteRetards().Table();
        for (bool ok = StockageAllerAuPremier(t, 0); ok; ok = StockageAllerAuSuivant(t, 0)) {
            const Retard r = RetardCourant();
            if (r.Eleve != enRetard || r.Place < lundi || r.Place > dimanche) continue;
            ++retards;
            EXPECT_EQ(texte(r.Place), texte(debut));
        }
        EXPECT_EQ(retards, 1);
    }
    EXPECT_TRUE(messages.empty()) << messages.front();
}

// A day picked by staff that is not a worked day of the year moves to the nearest worked one, with
// the message naming the date and why; the picker refuses a date after the year and keeps the day.
TEST_F(SaisieAppelDemo, PersonnelJourNonTravailleRamene) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
    RepondreMessages();
    const int32_t semaine = SemaineDeClasse();
    ASSERT_GT(semaine, 0);
    Aujourdhui(JourSemaine(semaine, 1) + 10.0 / 24);
    ASSERT_NO_FATAL_FAILURE(OuvrirAppel());
    const CalendrierBase cal = LireCalendrier();
    // a holiday of the year, a closed weekday (Sunday of a school week), a day after the year
    double ferie = 0;
    for (double d = cal.PremierJour; d <= cal.DernierJour && ferie == 0; ++d)
        if (EstJourFerie(d) && EstJourOuvre(CalculerIndiceJourDate(d))) ferie = d;
    ASSERT_NE(ferie, 0) << "the demonstration year has a holiday on a school day";
    double dimanche = JourSemaine(semaine, 0);
    while (CalculerIndiceJourDate(dimanche) != 6) ++dimanche;
    struct Cas {
        const char* nom;
        double date;
        const char* raison;  // null: refused by the picker, the day kept
    };
    const Cas cas[] = {
        {"holiday", ferie, "TvlParametreLaDateChoisieEstFerie"},
        {"closed weekday", dimanche, "TvlParametreLaDateChoisieNEstPasOuvree"},
        {"after the year", cal.DernierJour + 20, nullptr},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        messages.clear();
        const double avant = EtatAppel().Jour;
        ASSERT_NO_FATAL_FAILURE(TaperDate(k.date));
        const double jour = EtatAppel().Jour;
        EXPECT_NE(jour, k.date);
        if (!k.raison) {
            EXPECT_EQ(jour, avant);
            continue;
        }
        EXPECT_GE(jour, cal.PremierJour);
        EXPECT_LE(jour, cal.DernierJour);
        EXPECT_FALSE(EstJourFerie(jour));
        EXPECT_TRUE(EstJourOuvre(CalculerIndiceJourDate(jour)));
        EXPECT_EQ(std::floor(Fiche()->SaisieDate->Date()), jour) << "written back into the picker";
        EXPECT_EQ(EtatAppel().Semaine, int32_t(std::floor((jour - OrigineGrille()) / 7)) + 1);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages.front().find(TraduireCle(k.raison)), std::string::npos) << messages.front();
    }
}

// The classes and groups display: no class shows the hint under an empty list; a class chosen
// ranges two slots from the present one, and the combos move the bounds.
TEST_F(SaisieAppelDemo, PersonnelClassesEtGroupesPlageDeuxCreneaux) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
    RepondreMessages();
    const int32_t semaine = SemaineDeClasse();
    ASSERT_GT(semaine, 0);
    Aujourdhui(JourSemaine(semaine, 1) + 10.0 / 24);
    ASSERT_NO_FATAL_FAILURE(OuvrirAppel());
    ASSERT_NO_FATAL_FAILURE(ChoisirProfesseur(kProfesseurAppel));
    QRadioButton* rb = Fiche()->RBAffichageClasseGroupe;
    ASSERT_TRUE(rb->isVisible());
    QTest::mouseClick(rb, Qt::LeftButton, {}, QPoint(6, rb->height() / 2));
    essai_coquille::TournerJusquAOisivete();
    ASSERT_FALSE(EtatAppel().AffichageCours);
    EXPECT_TRUE(Fiche()->PanelListeClassesEtGroupes->isVisible());
    EXPECT_FALSE(Fiche()->PanelGrilleVYXProf->isVisible());
    EXPECT_TRUE(Fiche()->PanelSaisieBorne->isVisible());
    EXPECT_EQ(Fiche()->PanelFondListe->Caption(), TraduireCle("EcnAffSaisieAbsRetParProfSelectionnerUneClasse"));

    // the present slot: ten o'clock
    const int32_t maintenant = int32_t(ConvertirDateHeureEnPlaceContenante(maintenantAppel) % uint32_t(P())) + 1;
    TVyxStringList* classes = Fiche()->ListeDesClasses->Liste;
    ASSERT_GT(classes->RowCount(), classes->FixedRows()) << "the teacher has classes";
    vcl::TRect r;
    classes->RectangleCellule(0, classes->FixedRows(), r);
    QTest::mouseClick(classes->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(EtatAppel().ModeListe, kListeAppelClasse);
    EXPECT_NE(EtatAppel().ClasseOuGroupe, 0u);
    EXPECT_EQ(EtatAppel().Premier, std::clamp(maintenant, EtatAppel().BorneBasse, EtatAppel().BorneHaute - 2));
    EXPECT_EQ(EtatAppel().Limite, EtatAppel().Premier + 2);
    EXPECT_EQ(Fiche()->CBBorneInf->currentIndex(), EtatAppel().Premier - 1);
    EXPECT_EQ(Fiche()->CBBorneSup->currentIndex(), EtatAppel().Limite - 2);
    test::SauverImage(Fiche()->PanelSaisieAbsences, "appel-administrateur-classes-groupes");

    // the lower bound moved past the upper one pushes it; the upper one moved below pulls it back
    QComboBox* inf = Fiche()->CBBorneInf;
    inf->setFocus();
    QTest::keyClick(inf, Qt::Key_End);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(EtatAppel().Premier, P());
    EXPECT_EQ(EtatAppel().Limite, P() + 1);
    QComboBox* sup = Fiche()->CBBorneSup;
    sup->setFocus();
    QTest::keyClick(sup, Qt::Key_Home);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(EtatAppel().Limite, 2);
    EXPECT_EQ(EtatAppel().Premier, 1);

    // the upper handle dragged with the mouse onto slot 5's column: the range ends there, and the
    // combo follows on release
    TVyxStringList* l = Fiche()->ListeAbsenceEtRetard->Liste;
    TCurseurDP* poignee = Fiche()->CurseurSup;
    ASSERT_TRUE(poignee->isVisible() && poignee->isEnabled());
    // each handle shows its whole flag, plain black, within its panel: the pennant's wide side
    // reaches the top row
    for (TCurseurDP* c : {Fiche()->CurseurInf, poignee}) {
        SCOPED_TRACE(c->objectName().toStdString());
        EXPECT_TRUE(c->parentWidget()->rect().contains(c->geometry()));
        QImage img(c->size(), QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        c->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
        int hautPeint = 0, autres = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor p = img.pixelColor(x, y);
                if (p.alpha() == 0) continue;
                if (p.rgb() != QColor(Qt::black).rgb()) ++autres;
                else if (y == 0) ++hautPeint;
            }
        EXPECT_GT(hautPeint, 0);
        EXPECT_EQ(autres, 0);
    }
    vcl::TRect cellule;
    l->RectangleCellule(5, l->FixedRows(), cellule);
    // the handle follows the pointer: each point is taken from where the handle stands now
    const QPoint cible = l->Client()->mapToGlobal(QPoint((cellule.Left + cellule.Right) / 2, cellule.Top));
    const QPoint depart = poignee->mapToGlobal(QPoint(poignee->width() / 2, poignee->height() / 2));
    QTest::mousePress(poignee, Qt::LeftButton, {}, poignee->mapFromGlobal(depart));
    QTest::mouseMove(poignee, poignee->mapFromGlobal((depart + cible) / 2));
    QTest::mouseMove(poignee, poignee->mapFromGlobal(cible));
    QTest::mouseRelease(poignee, Qt::LeftButton, {}, poignee->mapFromGlobal(cible));
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(EtatAppel().Premier, 1);
    EXPECT_EQ(EtatAppel().Limite, 5);
    EXPECT_EQ(Fiche()->CBBorneSup->currentIndex(), 3);
}

// A teacher whose profile keeps him to his lessons lands on the roll call in course display, without
// the display choice, the sliders disabled; a lesson in the day's last two slots ranges [P - 1, P + 1).
TEST_F(SaisieAppelDemo, EnseignantRestreintAuCours) {
    // a lesson of his in the last two slots of Tuesday, every week
    constexpr int32_t kIdentTard = 150;
    int32_t semaine = 0;
    ASSERT_NO_FATAL_FAILURE(OuvrirEnseignant(false, [&] {
        // today, before the teacher's opening lands him on the roll call
        semaine = SemaineDeClasse();
        ASSERT_GT(semaine, 0);
        Aujourdhui(JourSemaine(semaine, 1) + 9.0 / 24);
        auto modele = LireEnregistrement<Cours>(essai_demo::CoursDIdent(kCoursFrancaisAppel));
        ASSERT_TRUE(modele);
        Cours tard = *modele;
        tard.IdentProduit = kIdentTard;
        tard.Place = uint32_t(1 * P() + P() - 2);
        tard.Duree = 2;
        ASSERT_TRUE(CoursCreer(tard));
        ASSERT_TRUE(AjouterProfesseursAuCours({kProfesseurAppel}));
    }));
    RepondreMessages();
    const uint32_t cours = essai_demo::CoursDIdent(kIdentTard);
    ASSERT_NE(cours, 0u);
    ASSERT_NO_FATAL_FAILURE(OuvrirAppel());
    EXPECT_TRUE(EtatAppel().SaisiePermise);
    EXPECT_TRUE(EtatAppel().AffichageCours);
    EXPECT_FALSE(Fiche()->PanelAffichageAvecCours->isVisible()) << "no display choice";
    EXPECT_FALSE(Fiche()->CBChoixProfesseur->isVisible());
    EXPECT_TRUE(Fiche()->GroupJourDeSaisie->isVisible());
    EXPECT_FALSE(Fiche()->CurseurInf->isEnabled());
    EXPECT_FALSE(Fiche()->CurseurSup->isEnabled());
    EXPECT_EQ(EtatAppel().Professeur, kProfesseurAppel);
    ASSERT_NO_FATAL_FAILURE(CliquerCours(cours));
    EXPECT_EQ(EtatAppel().Premier, P() - 1);
    EXPECT_EQ(EtatAppel().Limite, P() + 1);
    // the demonstration's day of half-hours ends at six
    const std::string titre = Fiche()->LAbelTitreAffichage->Caption();
    EXPECT_NE(titre.find("17h00 " + TraduireCle("EcnAffSaisieAbsRetParProfA") + " 18h00"), std::string::npos) << titre;
    test::SauverImage(Fiche()->PanelSaisieAbsences, "appel-enseignant-restreint-cours-choisi");
}

// On a day outside the school year a teacher finds the entry-impossible state: the title alone.
TEST_F(SaisieAppelDemo, EnseignantHorsAnneeSaisieImpossible) {
    ASSERT_NO_FATAL_FAILURE(OuvrirEnseignant(true, [] { Aujourdhui(LireCalendrier().DernierJour + 30 + 9.0 / 24); }));
    RepondreMessages();
    ASSERT_NO_FATAL_FAILURE(OuvrirAppel());
    EXPECT_FALSE(EtatAppel().SaisiePermise);
    EXPECT_FALSE(Fiche()->PanelGrillesEtListe->isVisible());
    EXPECT_FALSE(Fiche()->PanelAppel->isVisible());
    EXPECT_NE(Fiche()->LAbelTitreAffichage->Caption().find(TraduireCle("EcnAffSaisieAbsRetParProfSaisieImpossible")),
              std::string::npos);
}

// A teacher whose login falls to consultation lands on the roll call and changes nothing: the box
// is disabled, the row buttons hidden, and neither a press on a slot of the lesson nor a click on
// the box reaches the base.
TEST_F(SaisieAppelDemo, EnseignantEnConsultationNeChangeRien) {
    int32_t semaine = 0;
    ASSERT_NO_FATAL_FAILURE(OuvrirEnseignant(
        true,
        [&] {
            semaine = SemaineDeClasse();
            ASSERT_GT(semaine, 0);
            Aujourdhui(JourSemaine(semaine, 0) + 8.25 / 24);
        },
        true));
    ASSERT_TRUE(AdministrationEcrans.AccesConsultation());
    RepondreMessages();
    ASSERT_NO_FATAL_FAILURE(OuvrirAppel());
    const uint32_t cours = essai_demo::CoursDIdent(kCoursFrancaisAppel);
    ASSERT_NE(cours, 0u);
    ASSERT_NO_FATAL_FAILURE(CliquerCours(cours));
    EXPECT_FALSE(Fiche()->CBAppel->isEnabled());
    for (TVyxPanel* p : Fiche()->PanelsBoutonsLignes) EXPECT_FALSE(p->isVisible());
    const uint32_t absences = StockageNombreRecords(UniteAbsences().Table());
    ASSERT_NO_FATAL_FAILURE(MarquerPremiereLigne());
    {
        vcl::TCheckBox* b = Fiche()->CBAppel;
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
        essai_coquille::TournerJusquAOisivete();
    }
    EXPECT_EQ(StockageNombreRecords(UniteAbsences().Table()), absences);
    const LigneAppel* premiere = LigneAppelA(1);
    ASSERT_TRUE(premiere);
    EXPECT_TRUE(premiere->CreneauxAbsence.empty());
    EXPECT_FALSE(EtatAppel().AppelEnAttente);
    EXPECT_FALSE(Fiche()->CBAppel->isChecked());
    EXPECT_FALSE(EstSemaineAppelFaiteDuCours(cours, semaine));
    test::SauverImage(Fiche()->PanelSaisieAbsences, "appel-enseignant-consultation-rien-saisi");
}

// A teacher's two day buttons: on a school day the today button is chosen and the other names the
// previous worked day; on a weekday the school does not work or on a holiday, the today button is
// disabled and the roll call is on the previous worked day.
TEST_F(SaisieAppelDemo, EnseignantBoutonsDuJour) {
    int32_t semaine = 0;
    ASSERT_NO_FATAL_FAILURE(OuvrirEnseignant(true, [&] {
        semaine = SemaineDeClasse();
        ASSERT_GT(semaine, 0);
    }));
    RepondreMessages();
    const CalendrierBase cal = LireCalendrier();
    auto travaille = [](double d) { return EstJourOuvre(CalculerIndiceJourDate(d)) && !EstJourFerie(d); };
    auto veille = [&](double d) {
        do --d;
        while (!travaille(d));
        return d;
    };
    double ferme = JourSemaine(semaine, 0);
    while (EstJourOuvre(CalculerIndiceJourDate(ferme))) ++ferme;
    double ferie = 0;
    for (double d = cal.PremierJour + 7; d <= cal.DernierJour && ferie == 0; ++d)
        if (EstJourFerie(d) && EstJourOuvre(CalculerIndiceJourDate(d))) ferie = d;
    ASSERT_NE(ferie, 0) << "the demonstration year has a holiday on a school day";
    struct Cas {
        const char* nom;
        double jour;
        bool ouvre;
        const char* image;
    };
    const Cas cas[] = {
        {"school day", JourSemaine(semaine, 1), true, "appel-enseignant-jour-de-classe"},
        {"weekday not worked", ferme, false, "appel-enseignant-jour-non-travaille"},
        {"holiday", ferie, false, "appel-enseignant-jour-ferie"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Aujourdhui(c.jour + 9.0 / 24);
        ASSERT_NO_FATAL_FAILURE(OuvrirDeNouveau(kProfesseurAppel, ""));
        ASSERT_NO_FATAL_FAILURE(OuvrirAppel());
        ASSERT_TRUE(Fiche()->GroupJourDeSaisie->isVisible());
        QRadioButton* jour = Fiche()->RBJour;
        QRadioButton* precedent = Fiche()->RBVeille;
        EXPECT_EQ(jour->text().toStdString(), DateEnTexteCourt(c.jour));
        EXPECT_EQ(precedent->text().toStdString(), DateEnTexteCourt(veille(c.jour)));
        EXPECT_EQ(jour->isEnabled(), c.ouvre);
        EXPECT_EQ(jour->isChecked(), c.ouvre);
        EXPECT_EQ(precedent->isChecked(), !c.ouvre);
        EXPECT_EQ(EtatAppel().Jour, c.ouvre ? c.jour : veille(c.jour));
        EXPECT_EQ(EtatAppel().Semaine, int32_t(std::floor((EtatAppel().Jour - OrigineGrille()) / 7)) + 1);
        test::SauverImage(Fiche()->PanelSaisieAbsences, c.image);
    }
    EXPECT_TRUE(messages.empty()) << messages.front();
}

// Closing the roll call leaves the absence grid's selected weeks on 52 when they are exactly {53};
// any other set stays as it is.
TEST_F(SaisieAppelDemo, FermetureSemaine53DevientSemaine52) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
    RepondreMessages();
    const int32_t semaine = SemaineDeClasse();
    ASSERT_GT(semaine, 0);
    Aujourdhui(JourSemaine(semaine, 0) + 8.25 / 24);
    auto domaine = [](std::initializer_list<int32_t> semaines) {
        TypeDomaineHebdomadaire d{};
        for (int32_t s : semaines) d.Ajouter(s);
        return d;
    };
    struct Cas {
        const char* nom;
        TypeDomaineHebdomadaire avant, apres;
    };
    const Cas cas[] = {
        {"53 alone", domaine({53}), domaine({52})},
        {"53 with 52", domaine({52, 53}), domaine({52, 53})},
        {"the roll call's week", domaine({semaine}), domaine({semaine})},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ASSERT_NO_FATAL_FAILURE(OuvrirAppel());
        SemainesGrilleAbsence() = c.avant;
        // the screen closed as the user leaves it: another tab
        ASSERT_TRUE(CliquerOnglet(1));
        ASSERT_FALSE(EtatAppel().Ouvert);
        EXPECT_TRUE(SemainesGrilleAbsence() == c.apres);
    }
}

} // namespace
} // namespace tvl
