// The timetable import's driver over a copy of the demonstration base, the supervisor logged in:
// whatever step changed the base, an import abandoned by a question answered No, by a cancelled
// form (the correspondences', the notebook re-attachment's Annuler clicked) or by an error in the
// middle of the run, after the product's grid was taken too, leaves every table file byte for byte
// as it was, the update bracket closed, and the import journalled. An import that holds keeps every
// dated record on its date and time when the origin or the grid moves, works the half-days its
// courses use and says so, all of it still there once the base is saved and opened again. The steps
// of the units not built here are replaced through the guard of the steps' table; the program's own
// re-attachment dialog is answered with the mouse.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "FichiersBaseDemo.h"
#include "DatesDemoEssai.h"
#include "FenetreDemoEssai.h"
#include "app/FicheMenus.h"
#include "controls/Ecran.h"
#include "GardeCrochet.h"
#include "basefile/EnteteBase.h"
#include "homework/CorrespondanceCahierTexte.h"
#include "objectdb/Traduction.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/NetBases.h"
#include "tables/AdministrationPourDonnees.h"
#include "tables/viescolaire/TablesDatees.h"
#include "tables/TvlInformationBase.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlSequencesGrille.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/temps/DureesPlaces.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/temps/PlacesHoraires.h"
#include "timetable/ImportVyx.h"
#include "timetable/PiloteImportVyx.h"

namespace tvl {
namespace {

class PiloteImportVyxDemo : public essai_demo::FenetreSurDemo {
public:
    ::essai::GardeCrochet<EtapesImportVyx> etapes_{EtapesImportVyxCourantes()};
    ::essai::GardeCrochet<std::function<bool(const char*)>> panne_{PanneImportVyx};
    ::essai::GardeCrochet<std::function<bool(const char*)>> panneDatees_{PanneTableDatee};

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1024, 700));
        ASSERT_NO_FATAL_FAILURE(UnCahier());
        ReinitialiserImportVyx();
        // the product's calendar as the base's: no question unless a case changes it
        EtatImportVyx& imp = ImportVyx();
        imp.TypeImport = kImportDonneesVyx;
        imp.DonneesAImporter = kDonneesEmploiDuTemps;
        imp.DebutProduit = OrigineGrille();
        imp.Grille.JoursOuvres = ParametresBaseCourante().JoursOuvres;
        imp.Grille.PremierJourSemaine = PremierJourSemaineGrille();
        // the current product's data: the special courses and the teacher absences stay
        imp.VersionVyx13 = true;
        EtapesImportVyx& e = EtapesImportVyxCourantes();
        e.LireFichiers = [] { return true; };
        e.Correspondances = [](bool, bool&) { return true; };
        e.Cours = [](bool&) { return true; };
        e.RecalculerServices = [] { return true; };
    }
    void TearDown() override {
        ReinitialiserImportVyx();
        FenetreSurDemo::TearDown();
    }

    std::map<std::string, QByteArray> Fichiers() const {
        return essai::FichiersBaseDemo(dossier.path(), QFileInfo(TVL_BASE_DEMO).completeBaseName());
    }
    std::string Ecarts(const std::map<std::string, QByteArray>& avant) const {
        return essai::EcartsFichiersTables(avant, Fichiers());
    }

    // A notebook entry on the first course with weeks, in its first week.
    uint32_t coursVide_ = 0;
    void UnCahier() {
        ParcourirNumeros(UniteCours().Table(), [&] {
            const uint32_t c = CoursNumeroCourant();
            TypeDomaineHebdomadaire s{};
            CoursLireSemaines(c, s);
            for (int32_t w = 1; w <= 52; ++w) {
                if (!s.Contient(w)) continue;
                TypeDomaineHebdomadaire une{};
                une.Ajouter(w);
                EXPECT_TRUE(CreerCahierDeTexte("Avant l'import", c, une));
                coursVide_ = c;
                return true;
            }
            return false;
        });
        ASSERT_NE(coursVide_, 0u) << "the demonstration base holds courses";
    }
    // Changes of four tables as a step of the import makes them: a subject created, a course
    // created with a notebook entry, and the course of the notebook entry emptied of its weeks (its
    // entry then lies outside its course).
    void ChangerBase() {
        ASSERT_TRUE(CreerMatiere("IMPORTEE", "IMP", 0, 0, false));
        Cours r{};
        r.Matiere = StockageNumeroRecordCourant(UniteMatieres().Table());
        r.Place = 1;
        r.Duree = 1;
        r.Quinzaine = 2;
        r.Semaines.Ajouter(3);
        ASSERT_TRUE(CoursCreer(r));
        // the notebook entry the import gives the new course, as it moves the old courses' entries
        ASSERT_TRUE(CreerCahierDeTexte("Cours importe", CoursNumeroCourant(), r.Semaines));
        ASSERT_NE(coursVide_, 0u);
        ASSERT_TRUE(StockageAllerAuRecord(UniteCours().Table(), coursVide_));
        Cours vide = CoursCourant();
        vide.Semaines = {};
        ASSERT_TRUE(CoursModifier(vide));
    }
    // The questions answered Yes, as the fixture's boxes answer No; each shown box is kept.
    void RepondreOui() {
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            messages.push_back(texte);
            return int((boutons & mbOui) ? vcl::mrYes : vcl::mrOk);
        };
    }
    uint32_t NombreInformations() const { return StockageNombreRecords(UniteInformationsBase().Table()); }

    // The constants read, their grid the base's day at `minutes` a place, from `debut` (minutes
    // after midnight; the base's first label when negative), or `places` a day when given.
    static void GrilleProduit(int32_t minutes, int32_t debut = -1, int32_t places = 0) {
        EtatImportVyx& imp = ImportVyx();
        GrilleImportVyx& g = imp.Grille;
        const ParametresBase& p = ParametresBaseCourante();
        const auto& v = p.Grille.Valeurs;
        g.MinutesParPlace = minutes;
        g.PlacesParHeure = 60 / minutes;
        g.DureeSequence = 60;
        g.PlacesParJour = places > 0 ? places : v[0] * v[3] / minutes;
        g.HeuresParJour = g.PlacesParJour / g.PlacesParHeure;
        g.PremierePlaceApresMidi = v[7] * v[0] / minutes;
        g.NombreJoursOuvres = 0;
        for (uint8_t j : g.JoursOuvres) g.NombreJoursOuvres += j;
        g.PlacesParSemaine = 7 * g.PlacesParJour;
        g.PlacesAfficheesParSemaine = g.NombreJoursOuvres * g.PlacesParJour;
        g.SemainesA = p.Grille.SemainesA;
        const double premiere = debut < 0 ? HeureLibelle(p.LibellesDebut[0]) : debut / 1440.0;
        g.Debut.assign(size_t(g.PlacesParJour) + 1, {});
        g.Fin.assign(size_t(g.PlacesParJour) + 1, {});
        for (int32_t i = 0; i <= g.PlacesParJour; ++i) {
            g.Debut[size_t(i)].Heure = premiere + i * minutes / 1440.0;
            g.Fin[size_t(i)].Heure = premiere + (i + 1) * minutes / 1440.0;
            FormaterHeure(g.Debut[size_t(i)].Texte, g.Debut[size_t(i)].Heure);
            FormaterHeure(g.Fin[size_t(i)].Texte, g.Fin[size_t(i)].Heure);
            g.Debut[size_t(i)].Ecran = g.Debut[size_t(i)].Impression = i % g.PlacesParHeure == 0;
        }
        imp.ConstantesLues = true;
    }
    // Every occurrence of every course: its start as a date and time, in minutes (a coarser grid
    // shortens a course of an hour and a half to an hour).
    static std::vector<essai_dates::Date> OccurrencesDesCours() {
        std::vector<essai_dates::Date> v;
        ParcourirNumeros(UniteCours().Table(), [&] {
            const Cours& c = CoursCourant();
            for (int32_t w = 1; w <= 52; ++w) {
                if (!c.Semaines.Contient(w) || c.Duree == 0) continue;
                const uint32_t debut = ConvertirPlaceSemaineEnPlace(int32_t(c.Place), w);
                v.emplace_back("cours", c.Matiere, essai_dates::Minutes(ConvertirPlaceEnDateHeure(debut, false)), 0, int32_t(c.Classe));
            }
            return false;
        });
        std::sort(v.begin(), v.end());
        return v;
    }
    // The base saved, closed and opened again by the supervisor.
    void EnregistrerEtRouvrir() {
        FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
        ASSERT_TRUE(connexion_->Connecter(::essai::kSuperviseur));
        ASSERT_NO_FATAL_FAILURE(OuvrirDeNouveau(0, ""));
    }
};

TEST_F(PiloteImportVyxDemo, UnImportAbandonneLaisseChaqueFichierCommeAvant) {
    ASSERT_TRUE(ReseauJournalActif()) << "each change is written to its table's file";
    const std::map<std::string, QByteArray> avant = Fichiers();
    ASSERT_GT(avant.size(), 20u);
    // every table in memory too: the files alone would not show a table the rollback left as the
    // import made it
    const auto memoire = essai::TablesEnMemoire();
    const double origine = OrigineGrille();
    const uint32_t cours = CompterCours();
    // the header's calendar and grid, which no table file holds
    const CalendrierBase calendrier = LireCalendrier();
    const ParametresBase parametres = ParametresBaseCourante();
    const std::array<uint16_t, 12> supplementaires = Entete.Supplementaires;
    const bool importe = AdministrationDonnees.GrilleHoraireFigee();
    ASSERT_EQ(GrilleHoraireBase.MinutesParPlace, 30);

    const struct {
        const char* Nom;
        std::function<void()> Preparer;
        const char* Attendu; // a message or question shown, "" for none
    } cas[] = {
        // the reading changed the base, then the product's year starts a week later: No
        {"question de la première date, Non",
         [this] {
             ImportVyx().DebutProduit = OrigineGrille() + 7;
             EtapesImportVyxCourantes().LireFichiers = [this] {
                 ChangerBase();
                 return true;
             };
         },
         "TvlVyxConfirmezVousLImportation"},
        {"formulaire de correspondance annulé",
         [this] {
             EtapesImportVyxCourantes().Correspondances = [this](bool, bool& annule) {
                 ChangerBase();
                 annule = true;
                 return true;
             };
         },
         ""},
        // the real re-attachment dialog, its Annuler clicked
        {"rattachement des cahiers annulé",
         [this] {
             EtapesImportVyxCourantes().Cours = [this](bool&) {
                 ChangerBase();
                 return true;
             };
         },
         ""},
        {"erreur au milieu des cours",
         [this] {
             EtapesImportVyxCourantes().Cours = [this](bool&) {
                 ChangerBase();
                 return true;
             };
             PanneImportVyx = [](const char* etape) { return std::strcmp(etape, "cours") == 0; };
         },
         ""},
        {"étape non faite",
         [this] {
             EtapesImportVyxCourantes().Correspondances = [this](bool, bool&) {
                 ChangerBase();
                 return true;
             };
             EtapesImportVyxCourantes().Cours = [](bool&) { return false; };
         },
         ""},
        // every step done, the product's first weekday adopted, and the dated tables' run fails on
        // the courses once the origin moved: the whole import goes back, not only that run
        {"erreur dans les tables datées après le changement d'origine",
         [this] {
             ImportVyx().Grille.PremierJourSemaine = PremierJourSemaineGrille() % 7 + 1;
             RepondreOui();
             EtapesImportVyxCourantes().Cours = [this](bool&) {
                 ChangerBase();
                 return true;
             };
             EtapesImportVyxCourantes().RattacherCahiers = [] { return true; };
             PanneTableDatee = [](const char* tag) { return std::strcmp(tag, ".COU") == 0; };
         },
         "TvlTablesDateesInchangees"},
        // the product counts hours: the base took its grid and every dated table was converted
        // before the courses' step failed
        {"erreur après le changement de grille",
         [this] {
             GrilleProduit(60);
             EtapesImportVyxCourantes().Cours = [this](bool&) {
                 EXPECT_EQ(GrilleHoraireBase.MinutesParPlace, 60);
                 ChangerBase();
                 return true;
             };
             PanneImportVyx = [](const char* etape) { return std::strcmp(etape, "cours") == 0; };
         },
         ""},
        // the product's day starts an hour earlier: what lies in places follows, and that run fails
        {"erreur au décalage du début de la journée",
         [this] {
             GrilleProduit(30, 7 * 60);
             RepondreOui();
             EtapesImportVyxCourantes().Cours = [this](bool&) {
                 ChangerBase();
                 return true;
             };
             EtapesImportVyxCourantes().RattacherCahiers = [] { return true; };
             PanneTableDatee = [](const char* tag) { return std::strcmp(tag, ".INF") == 0; };
         },
         "TvlTablesDateesInchangees"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        const EtapesImportVyx etapes = EtapesImportVyxCourantes();
        const EtatImportVyx imp = ImportVyx();
        c.Preparer();
        messages.clear();
        const uint32_t informations = NombreInformations();
        int fenetres = 0;
        bool annule = false;
        {
            test::Repondeur<TFicheCorrespondanceCahierTexte> r([&](TFicheCorrespondanceCahierTexte* fc) {
                ++fenetres;
                QTest::mouseClick(fc->BtnAnnuler, Qt::LeftButton);
            });
            ImporterDonneesVyx(annule);
            essai_coquille::TournerJusquAOisivete();
        }
        EXPECT_TRUE(annule);
        EXPECT_EQ(ProfondeurVerrou, 0) << "the bracket is closed";
        EXPECT_EQ(Ecarts(avant), "");
        EXPECT_EQ(essai::EcartsTablesEnMemoire(memoire, essai::TablesEnMemoire(), {".IBA"}), "") << "the history aside";
        EXPECT_EQ(OrigineGrille(), origine);
        const CalendrierBase cal = LireCalendrier();
        EXPECT_EQ(cal.PremierJour, calendrier.PremierJour);
        EXPECT_EQ(cal.DernierJour, calendrier.DernierJour);
        EXPECT_EQ(cal.PremierJourSemaine, calendrier.PremierJourSemaine);
        EXPECT_EQ(cal.DemiJournees, calendrier.DemiJournees);
        EXPECT_EQ(ParametresBaseCourante().Grille.Valeurs, parametres.Grille.Valeurs);
        EXPECT_EQ(ParametresBaseCourante().JoursOuvres, parametres.JoursOuvres);
        EXPECT_EQ(ParametresBaseCourante().LibellesDebut, parametres.LibellesDebut);
        EXPECT_EQ(ParametresBaseCourante().LibellesFin, parametres.LibellesFin);
        EXPECT_EQ(ParametresBaseCourante().Grille.SemainesA, parametres.Grille.SemainesA);
        EXPECT_EQ(Entete.Supplementaires, supplementaires);
        EXPECT_EQ(GrilleHoraireBase.MinutesParPlace, 30) << "what counts in places reads the base's step again";
        EXPECT_EQ(AdministrationDonnees.GrilleHoraireFigee(), importe);
        EXPECT_EQ(CompterCours(), cours);
        EXPECT_FALSE(MatieresChercherParLibelleEtCode("IMPORTEE", "IMP"));
        EXPECT_EQ(NombreInformations(), informations + 1) << "journalled all the same";
        EXPECT_EQ(fenetres, std::strcmp(c.Nom, "rattachement des cahiers annulé") == 0 ? 1 : 0);
        if (*c.Attendu) {
            bool vu = false;
            for (const std::string& m : messages) vu = vu || m.find(TraduireCle(c.Attendu)) != std::string::npos;
            EXPECT_TRUE(vu) << c.Attendu;
        }
        EtapesImportVyxCourantes() = etapes;
        ImportVyx() = imp;
        // the fixture's boxes again, No to every question
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            messages.push_back(texte);
            return int((boutons & mbOK) ? vcl::mrOk : vcl::mrNo);
        };
        PanneImportVyx = nullptr;
        PanneTableDatee = nullptr;
    }
}

// The same import with every step done: the changes stay, the timetable counts as imported, its
// named hours are the product's alone, the base takes the product's first weekday, a day after its
// own, and its origin moves back six days through the dated tables: every dated record keeps its
// date and time, still once the base is saved and opened again.
TEST_F(PiloteImportVyxDemo, UnImportAboutiDeplaceLOrigineEtChaqueDateReste) {
    ASSERT_NO_FATAL_FAILURE(essai_dates::AjouterDatesManquantes());
    const std::vector<essai_dates::Date> avant = essai_dates::DatesDeLaBase();
    ASSERT_GT(avant.size(), 100u);
    const double origine = OrigineGrille();
    const uint32_t cours = CompterCours();
    const int32_t jour = PremierJourSemaineGrille() % 7 + 1;
    ImportVyx().Grille.PremierJourSemaine = jour;
    GrilleProduit(30);
    ASSERT_TRUE(CreerSequenceGrille("M1", 1, 1));
    EtapesImportVyxCourantes().LireFichiers = [] { return CreerSequenceGrille("S1", 1, 0); };
    RepondreOui();
    EtapesImportVyxCourantes().Cours = [this](bool&) {
        ChangerBase();
        return true;
    };
    EtapesImportVyxCourantes().RattacherCahiers = [] { return true; };
    messages.clear();
    bool annule = true;
    ImporterDonneesVyx(annule);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_FALSE(annule);
    EXPECT_EQ(ProfondeurVerrou, 0);
    EXPECT_EQ(CompterCours(), cours + 1);
    EXPECT_TRUE(MatieresChercherParLibelleEtCode("IMPORTEE", "IMP"));
    EXPECT_EQ(OrigineGrille(), origine - 6);
    EXPECT_EQ(PremierJourSemaineGrille(), jour);
    EXPECT_TRUE(AdministrationDonnees.GrilleHoraireFigee());
    EXPECT_EQ(MotProblemesImportVyx(), 0);
    EXPECT_EQ(essai_dates::Ecarts(avant, essai_dates::DatesDeLaBase()), "");
    const std::vector<SequenceGrille> sequences = SequencesGrilleDansLOrdre();
    ASSERT_EQ(sequences.size(), 1u);
    EXPECT_EQ(sequences[0].Nom.Texte(), "S1");

    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir());
    EXPECT_EQ(OrigineGrille(), origine - 6);
    EXPECT_EQ(PremierJourSemaineGrille(), jour);
    EXPECT_TRUE(AdministrationDonnees.GrilleHoraireFigee());
    EXPECT_EQ(CompterCours(), cours + 1);
    EXPECT_EQ(essai_dates::Ecarts(avant, essai_dates::DatesDeLaBase()), "");
}

// The product's year starts two days after the base's, on its own first weekday: the base takes that
// first date, and a public holiday now before the year is gone.
TEST_F(PiloteImportVyxDemo, UnePremiereDateAdopteeRecadreLesJoursFeries) {
    const double premier = LireCalendrier().PremierJour;
    ASSERT_EQ(premier, OrigineGrille()) << "the demonstration's year starts on its first weekday";
    ASSERT_TRUE(CreerJourFerie(premier + 1, premier + 1));
    ASSERT_TRUE(EstJourFerie(premier + 1));
    ImportVyx().DebutProduit = premier + 2;
    ImportVyx().Grille.PremierJourSemaine = PremierJourSemaineGrille() % 7 + 1;
    RepondreOui();
    EtapesImportVyxCourantes().RattacherCahiers = [] { return true; };
    bool annule = true;
    ImporterDonneesVyx(annule);
    ASSERT_FALSE(annule);
    EXPECT_EQ(LireCalendrier().PremierJour, premier + 2);
    EXPECT_EQ(OrigineGrille(), premier + 1);
    EXPECT_FALSE(EstJourFerie(premier + 1));
    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir());
    EXPECT_FALSE(EstJourFerie(premier + 1));
}

// The base takes the product's first weekday, a day after its own, and its year would then run past
// its weeks: it ends on the product's last date, once saved and opened again too.
TEST_F(PiloteImportVyxDemo, UneAnneeTropLongueFinitALaDerniereDateDuProduit) {
    const double origine = OrigineGrille();
    ASSERT_TRUE(ModifierDateFinAnnee(origine + 360));
    ImportVyx().DebutProduit = origine;
    ImportVyx().FinProduit = origine + 350;
    ImportVyx().Grille.PremierJourSemaine = PremierJourSemaineGrille() % 7 + 1;
    RepondreOui();
    EtapesImportVyxCourantes().RattacherCahiers = [] { return true; };
    bool annule = true;
    ImporterDonneesVyx(annule);
    ASSERT_FALSE(annule);
    ASSERT_EQ(OrigineGrille(), origine - 6);
    EXPECT_EQ(LireCalendrier().DernierJour, origine + 350) << "not the year's last day, " << origine - 6 + 363;
    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir());
    EXPECT_EQ(LireCalendrier().DernierJour, origine + 350);
}

// The product counts hours where the base counts half-hours: the base takes its grid, and every
// dated record keeps its date and time and every course occurrence its start, once saved and opened
// again too; no course of the base ends with the day.
TEST_F(PiloteImportVyxDemo, UneNouvelleGrilleConvertitCeQuiEstPlace) {
    ASSERT_NO_FATAL_FAILURE(essai_dates::AjouterDatesManquantes());
    const std::vector<essai_dates::Date> avant = essai_dates::DatesDeLaBase(), cours = OccurrencesDesCours();
    ASSERT_FALSE(cours.empty());
    const int32_t places = PlacesParJourGrille();
    GrilleProduit(60);
    RepondreOui();
    EtapesImportVyxCourantes().RattacherCahiers = [] { return true; };
    messages.clear();
    bool annule = true;
    ImporterDonneesVyx(annule);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_FALSE(annule);
    EXPECT_TRUE(messages.empty()) << messages.front();
    const auto verifier = [&] {
        EXPECT_EQ(ParametresBaseCourante().Grille.Valeurs[0], 60);
        EXPECT_EQ(GrilleHoraireBase.MinutesParPlace, 60);
        EXPECT_EQ(PlacesParJourGrille(), places / 2);
        EXPECT_EQ(ParametresBaseCourante().LibellesDebut.size(), size_t(places / 2) + 1);
        EXPECT_EQ(essai_dates::Ecarts(avant, essai_dates::DatesDeLaBase()), "");
        EXPECT_EQ(essai_dates::Ecarts(cours, OccurrencesDesCours()), "");
    };
    verifier();
    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir());
    verifier();
}

// A product's grid without hour labels keeps the base's day start, its labels built again for the
// new number of places; a damaged one (no place a day) leaves the base's grid as it was.
TEST_F(PiloteImportVyxDemo, UneGrilleSansLibellesGardeLeDebutDeLaJournee) {
    const ParametresBase avant = ParametresBaseCourante();
    const std::string debut = TexteLibelle(avant.LibellesDebut[0]);
    EtapesImportVyxCourantes().RattacherCahiers = [] { return true; };
    GrilleProduit(30);
    ImportVyx().Grille.PlacesParJour = 0;
    bool annule = true;
    ImporterDonneesVyx(annule);
    ASSERT_FALSE(annule);
    EXPECT_EQ(ParametresBaseCourante().Grille.Valeurs, avant.Grille.Valeurs);
    EXPECT_EQ(ParametresBaseCourante().LibellesDebut, avant.LibellesDebut);

    GrilleProduit(60);
    for (LibelleHeureVyx& l : ImportVyx().Grille.Debut) l = {};
    for (LibelleHeureVyx& l : ImportVyx().Grille.Fin) l = {};
    ImporterDonneesVyx(annule);
    ASSERT_FALSE(annule);
    const ParametresBase& p = ParametresBaseCourante();
    EXPECT_EQ(p.Grille.Valeurs[0], 60);
    ASSERT_EQ(p.LibellesDebut.size(), size_t(avant.Grille.Valeurs[3] / 2) + 1);
    EXPECT_EQ(TexteLibelle(p.LibellesDebut[0]), debut);
    EXPECT_EQ(essai_dates::Minutes(HeureLibelle(p.LibellesDebut[1]) - HeureLibelle(p.LibellesDebut[0])), 60);
}

// A half-day the base does not work, on which a course of the new timetable lies, becomes worked:
// told by one message naming each half-day when interactive, silently when automatic, kept in the
// base in both cases.
TEST_F(PiloteImportVyxDemo, LesDemiJourneesDesCoursDeviennentOuvrees) {
    // the half-days (day index x 2 + afternoon) of the first courses, two distinct ones
    std::vector<size_t> demiJournees;
    std::vector<std::string> noms;
    const int32_t ppj = PlacesParJourGrille(), apresMidi = PremierePlaceApresMidiGrille();
    ParcourirNumeros(UniteCours().Table(), [&] {
        const Cours& c = CoursCourant();
        if (c.Semaines.EstVide() || c.Duree == 0 || int32_t(c.Place % ppj) + int32_t(c.Duree) > apresMidi) return false;
        const int32_t indice = TrouverJourDuNiemeJourOuvre(int32_t(c.Place) / ppj);
        const size_t d = size_t(2 * indice + (int32_t(c.Place % ppj) >= apresMidi ? 1 : 0));
        for (size_t e : demiJournees)
            if (e == d) return false;
        demiJournees.push_back(d);
        noms.push_back(std::string(Reglages().NomsLongsJours[size_t(indice + 1) % 7]) + " " + TraduireCle("TvlVyxDemiJourneeMatin"));
        return demiJournees.size() == 2;
    });
    ASSERT_EQ(demiJournees.size(), 2u) << "two morning courses on two days";
    const struct {
        size_t Fermees;
        uint8_t Type;
        const char* Debut;
        const char* Fin;
    } cas[] = {
        {1, kImportDonneesVyx, "TvlVyxImportSurLaDJNonOuvrees", "TvlVyxConsidereeOuvree"},
        {2, kImportDonneesVyx, "TvlVyxImportSurDJNonOuvrees", "TvlVyxConsidereesOuvrees"},
        {2, kImportAutomatiqueVyx, nullptr, nullptr},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::to_string(c.Fermees) + " " + std::to_string(c.Type));
        CalendrierBase cal = LireCalendrier();
        for (size_t i = 0; i < c.Fermees; ++i) cal.DemiJournees[demiJournees[i]] = 0;
        EcrireCalendrier(cal);
        ImportVyx().TypeImport = c.Type;
        EtapesImportVyxCourantes().RattacherCahiers = [] { return true; };
        messages.clear();
        bool annule = true;
        ImporterDonneesVyx(annule);
        ASSERT_FALSE(annule);
        for (size_t i = 0; i < c.Fermees; ++i) EXPECT_EQ(LireCalendrier().DemiJournees[demiJournees[i]], 1) << i;
        if (!c.Debut) {
            EXPECT_TRUE(messages.empty());
            continue;
        }
        ASSERT_EQ(messages.size(), 1u);
        std::string attendu = TraduireCle(c.Debut) + " ";
        for (size_t i = 0; i < c.Fermees; ++i) attendu += "\r\n" + noms[i];
        attendu += "\r\n" + TraduireCle(c.Fin);
        EXPECT_EQ(messages[0], attendu);
    }
    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir());
    for (size_t d : demiJournees) EXPECT_EQ(LireCalendrier().DemiJournees[d], 1);
}

// The steps in their order: the absences before the courses for the current product's data, after
// them for older data; the teachers and pupils last; without courses only the teachers' forms.
TEST_F(PiloteImportVyxDemo, LOrdreDesEtapes) {
    EtapesImportVyx& e = EtapesImportVyxCourantes();
    e.AbsencesProfesseurs = [] { return true; };
    e.RattacherCahiers = [] { return true; };
    e.Professeurs = [] { return true; };
    e.Eleves = [] { return true; };
    const uint32_t tout = kDonneesEmploiDuTemps | kDonneesAbsencesProfesseurs | kDonneesProfesseurs | kDonneesNouveauxEleves;
    const struct {
        bool Version13;
        uint32_t Donnees;
        std::vector<std::string> Etapes;
    } cas[] = {
        {true, tout, {"lecture", "calendrier", "correspondances", "absences", "cours", "cahiers", "services", "professeurs", "eleves"}},
        {false, tout, {"lecture", "calendrier", "correspondances", "cours", "absences", "cahiers", "services", "professeurs", "eleves"}},
        {true, kDonneesEmploiDuTemps, {"lecture", "calendrier", "correspondances", "cours", "cahiers", "services"}},
        // the teachers' correspondences stand for their import
        {true, kDonneesProfesseurs, {"lecture", "correspondances"}},
        {true, kDonneesMiseAJourEleves, {"lecture", "eleves"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Donnees);
        ImportVyx().VersionVyx13 = c.Version13;
        ImportVyx().DonneesAImporter = c.Donnees;
        std::vector<std::string> etapes;
        PanneImportVyx = [&](const char* etape) {
            etapes.emplace_back(etape);
            return false;
        };
        bool annule = true;
        ImporterDonneesVyx(annule);
        EXPECT_FALSE(annule);
        EXPECT_EQ(etapes, c.Etapes);
    }
}

// The pupils' forms cancelled after the courses were imported: the pupils' step ends there, and the
// import holds, its courses kept; it is not told as abandoned.
TEST_F(PiloteImportVyxDemo, LesElevesAnnulesLaissentLesCours) {
    const uint32_t cours = CompterCours();
    ImportVyx().DonneesAImporter = kDonneesEmploiDuTemps | kDonneesNouveauxEleves;
    EtapesImportVyx& e = EtapesImportVyxCourantes();
    e.Cours = [this](bool&) {
        ChangerBase();
        return true;
    };
    e.RattacherCahiers = [] { return true; };
    int eleves = 0;
    e.Eleves = [&] {
        ++eleves;
        return false;
    };
    bool annule = true;
    ImporterDonneesVyx(annule);
    EXPECT_EQ(eleves, 1);
    EXPECT_FALSE(annule);
    EXPECT_EQ(ProfondeurVerrou, 0);
    EXPECT_EQ(CompterCours(), cours + 1);
    EXPECT_TRUE(MatieresChercherParLibelleEtCode("IMPORTEE", "IMP"));
}

// Without the timetable, the teachers' and pupils' steps walk the tables: each table's cursor is
// where it was once the import is over, whether it held or not.
TEST_F(PiloteImportVyxDemo, SansEmploiDuTempsChaqueTableResteSurSonEnregistrement) {
    TTableStockage* t = UniteCours().Table();
    uint32_t premier = 0, dernier = 0;
    ParcourirNumeros(t, [&] {
        dernier = StockageNumeroRecordCourant(t);
        if (!premier) premier = dernier;
        return false;
    });
    ASSERT_NE(premier, dernier);
    for (bool fait : {true, false}) {
        SCOPED_TRACE(fait);
        // an abandon swaps the tables back: each is asked for again
        ASSERT_TRUE(StockageAllerAuRecord(UniteCours().Table(), premier));
        ImportVyx().DonneesAImporter = kDonneesMiseAJourEleves;
        EtapesImportVyxCourantes().Eleves = [=] { return StockageAllerAuRecord(UniteCours().Table(), dernier); };
        PanneImportVyx = [=](const char* etape) { return !fait && std::strcmp(etape, "eleves") == 0; };
        bool annule = fait;
        ImporterDonneesVyx(annule);
        EXPECT_EQ(annule, !fait);
        EXPECT_EQ(StockageNumeroRecordCourant(UniteCours().Table()), premier);
    }
}

// Unattended, a box would hold the base's lock with nobody to answer it: the product's places an
// hour long, as many a day, pass the checks and the dated tables are converted, and that run fails
// and puts them back; the import is abandoned and leaves its error bit, and nothing was shown.
TEST_F(PiloteImportVyxDemo, UnImportAutomatiqueNeMontreRien) {
    const std::map<std::string, QByteArray> avant = Fichiers();
    ImportVyx().TypeImport = kImportAutomatiqueVyx;
    GrilleProduit(60, -1, PlacesParJourGrille());
    bool converties = false;
    PanneTableDatee = [&](const char* tag) {
        converties = true;
        return std::strcmp(tag, ".COU") == 0;
    };
    messages.clear();
    bool annule = false;
    ImporterDonneesVyx(annule);
    EXPECT_TRUE(converties) << "the grid's change passed the checks";
    EXPECT_TRUE(annule);
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(MotProblemesImportVyx() & kProblemeErreurImport, kProblemeErreurImport);
    EXPECT_EQ(Ecarts(avant), "");
    EXPECT_EQ(ProfondeurVerrou, 0);
    EXPECT_EQ(GrilleHoraireBase.MinutesParPlace, 30);
    // the messages are the program's again once the run is over
    ControlesDonnees.AfficherMessage("après", {});
    EXPECT_EQ(messages.size(), 1u);
    ModifierMotProblemesImport(0);
}

// Unattended, a doubtful point abandons without a question and leaves its problem bit.
TEST_F(PiloteImportVyxDemo, UnImportAutomatiqueLaisseSonBit) {
    const std::map<std::string, QByteArray> avant = Fichiers();
    ImportVyx().TypeImport = kImportAutomatiqueVyx;
    ImportVyx().DebutProduit = OrigineGrille() + 7;
    EtapesImportVyxCourantes().LireFichiers = [this] {
        ChangerBase();
        return true;
    };
    messages.clear();
    bool annule = false;
    ImporterDonneesVyx(annule);
    EXPECT_TRUE(annule);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(MotProblemesImportVyx() & kProblemePremierLundi, kProblemePremierLundi);
    EXPECT_EQ(Ecarts(avant), "");
    EXPECT_EQ(ProfondeurVerrou, 0);
    // the word is the base's, for the report of the next idle check, wherever it runs
    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir());
    EXPECT_EQ(MotProblemesImportVyx() & kProblemePremierLundi, kProblemePremierLundi);
    ModifierMotProblemesImport(0);
    EXPECT_EQ(MotProblemesImportVyx(), 0);
}

} // namespace
} // namespace tvl
