// The timetable import's driver over a copy of the demonstration base, the supervisor logged in:
// whatever step changed the base, an import abandoned by a question answered No, by a cancelled
// form (the correspondences', the notebook re-attachment's Annuler clicked) or by an error in the
// middle of the run leaves every table file byte for byte as it was, the update bracket closed, and
// the import journalled. The steps of the units not built here are replaced through the guard of
// the steps' table; the program's own re-attachment dialog is answered with the mouse.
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

#include "controls/Ecran.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "basefile/EnteteBase.h"
#include "homework/CorrespondanceCahierTexte.h"
#include "objectdb/Traduction.h"
#include "recordstore/NetBases.h"
#include "tables/TablesDatees.h"
#include "tables/TvlInformationBase.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/viescolaire/PlacesHoraires.h"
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

    // Every file of the base beside its main file, by name: the per-table files and the header's.
    std::map<std::string, QByteArray> Fichiers() const {
        std::map<std::string, QByteArray> m;
        const QString nom = QFileInfo(TVL_BASE_DEMO).completeBaseName();
        for (const QFileInfo& fi : QDir(dossier.path()).entryInfoList({nom + ".*"}, QDir::Files)) {
            QFile f(fi.absoluteFilePath());
            EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << fi.fileName().toStdString();
            m[fi.fileName().toStdString()] = f.readAll();
        }
        return m;
    }
    // The table files that differ, the base's history left out (the import is journalled even when
    // abandoned); neither the main file, whose header counts the history's records, nor the journal
    // of the bracket, are table files.
    std::string Ecarts(const std::map<std::string, QByteArray>& avant) const {
        const std::map<std::string, QByteArray> apres = Fichiers();
        std::string ecarts;
        for (const auto& [nom, octets] : avant) {
            const std::string ext = nom.substr(nom.rfind('.'));
            if (ext == ".IBA" || ext == ".TVL" || ext == ".JRN") continue;
            const auto i = apres.find(nom);
            if (i == apres.end() || i->second != octets) ecarts += nom + " ";
        }
        for (const auto& [nom, octets] : apres)
            if (!avant.count(nom) && nom.substr(nom.rfind('.')) != ".JRN") ecarts += "+" + nom + " ";
        return ecarts;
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
    // Changes of three tables as a step of the import makes them: a subject created, a course
    // created, and the course of the notebook entry emptied of its weeks (its entry then lies
    // outside its course).
    void ChangerBase() {
        ASSERT_TRUE(CreerMatiere("IMPORTEE", "IMP", 0, 0, false));
        Cours r{};
        r.Matiere = StockageNumeroRecordCourant(UniteMatieres().Table());
        r.Place = 1;
        r.Duree = 1;
        r.Quinzaine = 2;
        r.Semaines.Ajouter(3);
        ASSERT_TRUE(CoursCreer(r));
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
};

TEST_F(PiloteImportVyxDemo, UnImportAbandonneLaisseChaqueFichierCommeAvant) {
    ASSERT_TRUE(ReseauJournalActif()) << "each change is written to its table's file";
    const std::map<std::string, QByteArray> avant = Fichiers();
    ASSERT_GT(avant.size(), 20u);
    const double origine = OrigineGrille();
    const uint32_t cours = CompterCours();
    // the header's calendar and grid, which no table file holds
    const CalendrierBase calendrier = LireCalendrier();
    const ParametresBase parametres = ParametresBaseCourante();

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
        {"étape non construite",
         [this] {
             EtapesImportVyxCourantes().Correspondances = [this](bool, bool&) {
                 ChangerBase();
                 return true;
             };
             EtapesImportVyxCourantes().Cours = EtapesImportVyxParDefaut().Cours;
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
        EXPECT_EQ(OrigineGrille(), origine);
        const CalendrierBase cal = LireCalendrier();
        EXPECT_EQ(cal.PremierJour, calendrier.PremierJour);
        EXPECT_EQ(cal.DernierJour, calendrier.DernierJour);
        EXPECT_EQ(cal.PremierJourSemaine, calendrier.PremierJourSemaine);
        EXPECT_EQ(cal.DemiJournees, calendrier.DemiJournees);
        EXPECT_EQ(ParametresBaseCourante().Grille.Valeurs, parametres.Grille.Valeurs);
        EXPECT_EQ(ParametresBaseCourante().JoursOuvres, parametres.JoursOuvres);
        EXPECT_EQ(ParametresBaseCourante().LibellesDebut, parametres.LibellesDebut);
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

// The same import with every step done: the changes stay, the base takes the product's first
// weekday and its origin moves through the dated tables, each course keeping its weeks' dates.
TEST_F(PiloteImportVyxDemo, UnImportAbouti) {
    const double origine = OrigineGrille();
    const uint32_t cours = CompterCours();
    ImportVyx().Grille.PremierJourSemaine = PremierJourSemaineGrille() % 7 + 1;
    RepondreOui();
    EtapesImportVyxCourantes().Cours = [this](bool&) {
        ChangerBase();
        return true;
    };
    EtapesImportVyxCourantes().RattacherCahiers = [] { return true; };
    bool annule = true;
    ImporterDonneesVyx(annule);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_FALSE(annule);
    EXPECT_EQ(ProfondeurVerrou, 0);
    EXPECT_EQ(CompterCours(), cours + 1);
    EXPECT_TRUE(MatieresChercherParLibelleEtCode("IMPORTEE", "IMP"));
    EXPECT_NE(OrigineGrille(), origine);
    EXPECT_EQ(MotProblemesImportVyx(), 0);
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
}

} // namespace
} // namespace tvl
