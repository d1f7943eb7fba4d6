// The information window from its callers in the real program on the demonstration base: the lesson's
// teacher, logged in through the teacher's entry, marks a pupil absent in his roll call, presses the
// recap button and sees where the pupil missed his subject, the window following the selected row and
// going with the button; the supervisor double-clicks a row of the teacher-absence list and sees the
// lessons that absence cost, the window going when he clicks beside the rows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Boucle.h"
#include "CoursDemoEssai.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "GardeModesPages.h"
#include "ProfesseursEssai.h"
#include "controls/Ecran.h"
#include "lessons/TvlGrille.h"
#include "marks/ConnexionNotes.h"
#include "objectdb/Traduction.h"
#include "people/DonneeProfesseur.h"
#include "recordstore/Stockage.h"
#include "schoollife/absence/OngletAbsences.h"
#include "schoollife/absence/PagesAbsence.h"
#include "schoollife/followup/EcnListeInfosDiverses.h"
#include "schoollife/rollcall/EtatAppel.h"
#include "schoollife/rollcall/LignesAppel.h"
#include "schoollife/rollcall/SaisieAbsRetParProf.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/emploidutemps/TvlAnnulationCours.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlOrdresAnnulationCours.h"
#include "tables/emploidutemps/TvlRelationCoursProfesseur.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlAbsenceProfesseur.h"
#include "timetable/ListeAbsencesProfesseurs.h"

namespace tvl {
namespace {

// The roll call's rights of a teacher's profile: enter absences.
constexpr int kDroitSaisieAbsencesInfos = 28;

class ListeInfosDiversesDemo : public essai_demo::FenetreSurDemo {
public:
    ::essai::ConnexionNotes connexion;
    ::essai::GardeCrochet<bool> choixEnseignant_{ChoixEntreeEnseignant}, motDePasseALOuverture_{MotDePasseALOuverture};
    ::essai::GardeCrochet<double (*)()> aujourdhui_{AujourdhuiPeriodes};
    ::essai::GardeEtatGrilleAbsences etatGrille_;
    static inline double maintenant = 0;
    int32_t semaine = 0;
    uint32_t cours = 0;

    void TearDown() override {
        FinaliserListeInfosDiverses();
        AppelDesactiver();
        essai_demo::FenetreSurDemo::TearDown();
    }
    void RepondreOui() {
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            messages.push_back(texte);
            return int(boutons & mbOK ? vcl::mrOk : vcl::mrYes);
        };
    }
    static double Jour(int32_t s, int jour) { return ConvertirPlaceEnDate(ConvertirPlaceSemaineEnPlace(jour * PlacesParJourGrille(), s)); }
    // Monday of the tenth full week of the year at 8:40, in the French lesson 101 (slots 1 and 2).
    void Aujourdhui() {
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
    }
    TFicheSaisieAbsRetParProf* F() const { return FicheSaisieAbsRetParProf(); }
    TVyxStringList* L() const { return F()->ListeAbsenceEtRetard->Liste; }
    QPoint Centre(int32_t creneau, int rang) const {
        vcl::TRect r;
        L()->RectangleCellule(creneau, L()->FixedRows() + rang - 1, r);
        // the handlers look 5 pixels below the pointer
        return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2 - 5);
    }
    void Cliquer(int32_t creneau, int rang) {
        QTest::mousePress(L()->Client(), Qt::LeftButton, {}, Centre(creneau, rang));
        QTest::mouseRelease(L()->Client(), Qt::LeftButton, {}, Centre(creneau, rang));
        essai_coquille::TournerJusquAOisivete();
    }
    void CliquerRecap() {
        TVyxSpeedButton* b = F()->BtnAffRecap;
        ASSERT_TRUE(b->isVisible());
        ASSERT_TRUE(b->isEnabled());
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() / 2, b->height() / 2));
        essai_coquille::TournerJusquAOisivete();
    }
    // The teacher of lesson 101 logged in through the teacher's entry with a profile entering absences.
    void ProfesseurDansSonAppel() {
        ASSERT_TRUE(connexion.Connecter(::essai::kSuperviseur));
        ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 900));
        ASSERT_NO_FATAL_FAILURE(Aujourdhui());
        cours = essai_demo::CoursDIdent(101);
        const std::vector<uint32_t> p = ListerProfesseursDuCours(cours);
        ASSERT_EQ(p.size(), 1u);
        ASSERT_TRUE(::essai::ConnexionNotes::DonnerProfil(p.front()));
        ASSERT_TRUE(::essai::CocherDroitsProfil("Profil 2", {{kDroitSaisieAbsencesInfos, true}}));
        ASSERT_TRUE(connexion.DonnerGroupeAuxEnseignants());
        FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
        ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
        ASSERT_TRUE(connexion.ConnecterProfesseur(p.front()));
        ASSERT_NO_FATAL_FAILURE(OuvrirDeNouveau(p.front(), ""));
        ASSERT_EQ(ProfesseurConnecte, p.front());
        RepondreOui();
        ASSERT_TRUE(CliquerOnglet(kOngletVieScolaire));
        if (!EcranAppelAffiche()) {
            QWidget* b = BoutonModeAbsences(kModeSaisieProfesseur);
            ASSERT_TRUE(b && b->isVisible());
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() / 2, b->height() / 2));
            essai_coquille::TournerJusquAOisivete();
        }
        ASSERT_TRUE(EcranAppelAffiche());
        const auto c = LireEnregistrement<Cours>(cours);
        ASSERT_TRUE(c);
        essai_demo::CliquerPlaceGrille(*F()->GrilleVyxProf, int32_t(c->Place));
        ASSERT_EQ(EtatAppel().Cours, cours);
        ASSERT_GT(LignesAppelNombre(), 2);
    }
};

TEST_F(ListeInfosDiversesDemo, AppelDuProfesseurMontreLesAbsencesALaMatiere) {
    ASSERT_NO_FATAL_FAILURE(ProfesseurDansSonAppel());
    const uint32_t eleve = LigneAppelA(1)->Eleve;
    // the teacher marks the first pupil absent in his lesson, then selects him by his name
    Cliquer(1, 1);
    Cliquer(0, 1);
    ASSERT_EQ(L()->NombreLignesSelectionnees(), 1);
    ASSERT_EQ(LigneAppelCourante().Eleve, eleve);
    ASSERT_NO_FATAL_FAILURE(CliquerRecap());
    ASSERT_TRUE(ListeInfoDiversesOuverte());
    TFicheListeInfoDiverses* f = FicheListeInfoDiverses();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(F()->BtnAffRecap->Down());
    EXPECT_EQ(F()->BtnAffRecap->Hint(), TraduireCle("EcnAffSaisieAbsRetParProfRecapAbsenceEnlever"));
    const auto c = LireEnregistrement<Cours>(cours);
    const std::string matiere = LireLibelleMatiere(c->Matiere);
    EXPECT_NE(f->Caption().find(TraduireCle("EcnAffSaisieAbsRetParProfAbsencesDe")), std::string::npos) << f->Caption();
    EXPECT_NE(f->Caption().find(" " + TraduireCle("EcnAffSaisieAbsRetParProfAuCoursDe") + " " + matiere), std::string::npos)
        << f->Caption();
    // the lesson he just marked is a place where the pupil missed the subject
    const uint32_t lecon = ConvertirPlaceSemaineEnPlace(int32_t(c->Place), semaine);
    ASSERT_FALSE(f->Lignes.empty());
    EXPECT_TRUE(std::any_of(f->Lignes.begin(), f->Lignes.end(), [&](const LigneInfosDiverses& l) { return l.Cle == lecon; }));
    test::SauverImage(f, "infos-diverses-appel-enseignant");

    // another row selected: the window follows
    const uint32_t autre = LigneAppelA(2)->Eleve;
    Cliquer(0, 2);
    ASSERT_EQ(LigneAppelCourante().Eleve, autre);
    ASSERT_TRUE(ListeInfoDiversesOuverte());
    EXPECT_EQ(FicheListeInfoDiverses(), f);
    ObjetInfosDiverses objet;
    objet.Eleve = autre;
    objet.CoursAppel = cours;
    EXPECT_EQ(f->Lignes.size(), ConstruireLignesInfosDiverses(kInfosAbsencesMatiere, objet).size());
    std::string nom;
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), autre));
    FormaterNomEleveCourant(4, nom);
    EXPECT_NE(f->Caption().find(nom), std::string::npos) << f->Caption();
    // the user moves it, then releases the button: gone, its place kept for the next press
    f->move(60, 80);
    ASSERT_NO_FATAL_FAILURE(CliquerRecap());
    EXPECT_FALSE(ListeInfoDiversesOuverte());
    EXPECT_FALSE(F()->BtnAffRecap->Down());
    EXPECT_EQ(F()->BtnAffRecap->Hint(), TraduireCle("EcnAffSaisieAbsRetParProfRecapAbsence"));
    ASSERT_NO_FATAL_FAILURE(CliquerRecap());
    ASSERT_TRUE(ListeInfoDiversesOuverte());
    EXPECT_EQ(QPoint(FicheListeInfoDiverses()->Left(), FicheListeInfoDiverses()->Top()), QPoint(60, 80));
    // closed by the user: the button comes up
    FicheListeInfoDiverses()->Close();
    essai_coquille::TournerJusquAOisivete();
    EXPECT_FALSE(ListeInfoDiversesOuverte());
    EXPECT_FALSE(F()->BtnAffRecap->Down());
}

TEST_F(ListeInfosDiversesDemo, ListeDesAbsencesDesProfesseursDetailAuDoubleClic) {
    ASSERT_TRUE(connexion.Connecter(::essai::kSuperviseur));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 760));
    // the base's first teacher absence cancels the first lesson it meets
    ASSERT_TRUE(StockageAllerAuPremier(UniteAbsencesProfesseurs().Table(), 1)) << "the base has its absence";
    const AbsenceProfesseur a = AbsenceProfesseurCourante();
    const uint32_t numeroAbsence = StockageNumeroRecordCourant(UniteAbsencesProfesseurs().Table());
    uint32_t perdu = 0;
    int32_t semainePerdue = 0;
    ParcourirSeancesProfesseur(
        a.Professeur,
        [&](int32_t s) {
            if (perdu == 0) {
                perdu = CoursNumeroCourant();
                semainePerdue = s;
            }
            return false;
        },
        uint32_t(a.PremierePlace), uint32_t(a.DernierePlace), true);
    ASSERT_NE(perdu, 0u) << "the absence's day holds his lessons";
    if (!EstCoursAnnuleEnSemaine(perdu, semainePerdue)) {
        TypeDomaineHebdomadaire s{};
        s.Ajouter(semainePerdue);
        ASSERT_TRUE(AnnulationCoursCreer(perdu, int32_t(numeroAbsence), s));
    }
    const auto lecon = LireEnregistrement<Cours>(perdu);
    ASSERT_TRUE(lecon);

    ASSERT_TRUE(AtteindrePageProfesseurs());
    ASSERT_TRUE(CliquerBoutonPageProfesseurs(kPageAbsencesProfesseurs));
    TFicheAffichageListeAbsenceProf* liste = FicheListeAbsenceProf();
    ASSERT_NE(liste, nullptr);
    ASSERT_GE(NombreLignesAffichees(), 1u);
    int rang = 0;
    for (int i = 1; i <= int(NombreLignesAffichees()) && rang == 0; ++i)
        if (LigneAfficheeAbsences(i)->Professeur == a.Professeur && LigneAfficheeAbsences(i)->PremierePlace <= a.PremierePlace &&
            LigneAfficheeAbsences(i)->DernierePlace >= a.DernierePlace)
            rang = i;
    ASSERT_NE(rang, 0);
    auto* l = liste->ListeDesAbsences->Liste;
    vcl::TRect r;
    l->RectangleCellule(0, l->FixedRows() + rang - 1, r);
    const QPoint centre((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    // a double click as the system delivers it: press, release (the window opens under the click, as
    // wide as the list), double click, release (the open window is filled again, sized to its columns)
    QTest::mouseClick(l->Client(), Qt::LeftButton, {}, centre);
    ASSERT_TRUE(ListeInfoDiversesOuverte());
    ASSERT_NE(FicheListeInfoDiverses(), nullptr);
    EXPECT_EQ(FicheListeInfoDiverses()->width(), liste->ListeDesAbsences->Width()) << "as wide as the list";
    QTest::mouseDClick(l->Client(), Qt::LeftButton, {}, centre);
    QTest::mouseRelease(l->Client(), Qt::LeftButton, {}, centre);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(ListeInfoDiversesOuverte());
    TFicheListeInfoDiverses* f = FicheListeInfoDiverses();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->Genre, kInfosCoursAbsenceProf);
    EXPECT_EQ(f->Caption().rfind(TraduireCle("EcnAffListeAbsenceProfDetail"), 0), 0u) << f->Caption();
    EXPECT_NE(f->Caption().find(LigneAfficheeAbsences(rang)->Periode), std::string::npos);
    std::string matiere = LireLibelleMatiere(lecon->Matiere);
    EXPECT_TRUE(std::any_of(f->Lignes.begin(), f->Lignes.end(), [&](const LigneInfosDiverses& x) { return x.TexteB == matiere; }))
        << matiere;
    test::SauverImage(f, "infos-diverses-absences-professeurs-superviseur");

    // a click on the titles, beside the rows: the window goes
    vcl::TRect titre;
    l->RectangleCellule(0, 0, titre);
    QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint((titre.Left + titre.Right) / 2, (titre.Top + titre.Bottom) / 2));
    essai_coquille::TournerJusquAOisivete();
    EXPECT_FALSE(ListeInfoDiversesOuverte());
}

} // namespace
} // namespace tvl
