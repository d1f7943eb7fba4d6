// The courses' import over a copy of the demonstration base, the supervisor logged in: a timetable
// staged on the base's own class, subject and teacher, imported through the driver with the real
// course steps (every old course cut from the year's start, new courses, a cancellation, a
// substitute, a teacher absence), then abandoned by an error raised in the middle of the course
// building, by an error after it, or by the re-attachment dialog's Annuler: every table file is
// byte for byte as it was, the update bracket closed.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "FichiersBaseDemo.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "basefile/EnteteBase.h"
#include "controls/Ecran.h"
#include "homework/CorrespondanceCahierTexte.h"
#include "recordstore/NetBases.h"
#include "tables/CatalogueTables.h"
#include "tables/EcnDonnee.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlRelationCoursProfesseur.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/temps/PlacesHoraires.h"
#include "timetable/ImportVyx.h"
#include "timetable/PiloteImportVyx.h"

namespace tvl {
namespace {

class CoursImportVyxDemo : public essai_demo::FenetreSurDemo {
public:
    ::essai::GardeCrochet<EtapesImportVyx> etapes_{EtapesImportVyxCourantes()};
    ::essai::GardeCrochet<std::function<bool(const char*)>> panne_{PanneImportVyx};

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1024, 700));
        ReinitialiserImportVyx();
        EtatImportVyx& imp = ImportVyx();
        imp.TypeImport = kImportDonneesVyx;
        imp.DonneesAImporter = kDonneesEmploiDuTemps | kDonneesAbsencesProfesseurs;
        imp.VersionVyx13 = true;
        imp.DebutProduit = OrigineGrille();
        imp.Grille.JoursOuvres = ParametresBaseCourante().JoursOuvres;
        imp.Grille.PremierJourSemaine = PremierJourSemaineGrille();
        imp.DateDebutImport = LireCalendrier().PremierJour;
        for (int32_t w = 1; w <= 52; ++w) imp.SemainesImport.Ajouter(w);
        EtapesImportVyx& e = EtapesImportVyxCourantes();
        e = EtapesImportVyxParDefaut();
        e.LireFichiers = [] { return true; };
        e.Correspondances = [](bool, bool&) { return true; };
        ASSERT_TRUE(StockagesImportCreer());
        ASSERT_NO_FATAL_FAILURE(Stager());
        // a notebook entry on an old course, which the cut leaves outside its weeks
        ParcourirNumeros(UniteCours().Table(), [&] {
            TypeDomaineHebdomadaire s{};
            CoursLireSemaines(CoursNumeroCourant(), s);
            if (s.EstVide()) return false;
            TypeDomaineHebdomadaire une{};
            une.Ajouter(TMethodesDomaine::PremiereSemaine(s));
            EXPECT_TRUE(CreerCahierDeTexte("Avant l'import", CoursNumeroCourant(), une));
            return true;
        });
    }
    void TearDown() override {
        StockagesImportLiberer();
        ReinitialiserImportVyx();
        FenetreSurDemo::TearDown();
    }

    // Three courses on the first taught class of the base, with its first course's subject and
    // teacher, a cancellation caused by an absence of that teacher, and a substitute.
    void Stager() {
        uint32_t classe = 0, matiere = 0, professeur = 0;
        ParcourirNumeros(UniteCours().Table(), [&] {
            const Cours& c = CoursCourant();
            const uint32_t p = LirePremierProfesseurCours(CoursNumeroCourant());
            if (c.Classe == 0 || c.Matiere == 0 || p == 0) return false;
            classe = c.Classe, matiere = c.Matiere, professeur = p;
            return true;
        });
        ASSERT_NE(classe, 0u) << "the demonstration base has a taught class";
        LigneImportProfesseur p{};
        p.Ident = 1, p.Professeur = VoisineParTag(".PRO").IdentDe(professeur), p.NombreOccurrences = 1;
        ASSERT_TRUE(AjouterLigneImport(ImportProfesseurs, p));
        LigneImportClasse c{};
        c.Ident = 2, c.Classe = VoisineParTag(".CLA").IdentDe(classe);
        ASSERT_TRUE(AjouterLigneImport(ImportClasses, c));
        LigneImportMatiere m{};
        m.Ident = 10, m.Matiere = VoisineParTag(".MAT").IdentDe(matiere);
        ASSERT_TRUE(AjouterLigneImport(ImportMatieres, m));
        for (int32_t i = 0; i < 3; ++i) {
            LigneImportCours l{};
            l.Ident = 100 + i, l.PremierePlace = 1 + 2 * i, l.Duree = 1, l.Matiere = 10, l.GenrePeriode = 2, l.Traitement = 1;
            l.Statut = i == 2 ? 2 : 0;
            for (int32_t w = 1; w <= 30; ++w) l.Semaines.Ajouter(w);
            ASSERT_TRUE(AjouterLigneImport(ImportCours, l));
            LigneImportRelationCours r{};
            r.Ident = 10 * i + 1, r.Cours = l.Ident, r.GenreRessource = 0, r.Ressource = 1;
            ASSERT_TRUE(AjouterLigneImport(ImportRelationsCours, r));
            r.Ident = 10 * i + 2, r.GenreRessource = 2, r.Ressource = 2;
            ASSERT_TRUE(AjouterLigneImport(ImportRelationsCours, r));
        }
        LigneImportMotifAbsence motif{};
        motif.Ident = 1, motif.Libelle.Affecter("IMPORTEE"), motif.Couleur = 0xFFFF;
        ASSERT_TRUE(AjouterLigneImport(ImportMotifsAbsence, motif));
        LigneImportAbsenceProfesseur ab{};
        ab.Ident = 5, ab.IdentProfesseur = 1, ab.IdentMotif = 1;
        ab.PremierePlace = ab.DernierePlace = int32_t(ConvertirPlaceSemaineEnPlace(1, 4));
        ASSERT_TRUE(AjouterLigneImport(ImportAbsencesProfesseurs, ab));
        LigneImportAnnulationCours a{};
        a.Ident = 1, a.Cours = 100, a.Cause = 5, a.Semaines.Ajouter(4);
        ASSERT_TRUE(AjouterLigneImport(ImportAnnulationsCours, a));
        LigneImportCoursSubstitution s{};
        s.Ident = 1, s.CoursNormal = 100, s.CoursSubstitution = 102, s.Semaines.Ajouter(4);
        ASSERT_TRUE(AjouterLigneImport(ImportCoursSubstitution, s));
    }

    std::map<std::string, QByteArray> Fichiers() const {
        return essai::FichiersBaseDemo(dossier.path(), QFileInfo(TVL_BASE_DEMO).completeBaseName());
    }
    std::string Ecarts(const std::map<std::string, QByteArray>& avant) const {
        return essai::EcartsFichiersTables(avant, Fichiers());
    }
};

// The error of the course building's third creation, raised in its middle.
struct PanneCreationCours {
    int creations = 0;
    PanneCreationCours() {
        EvenementsDe(".COU").AbonnerCreation("essai-panne-cours", [this](uint32_t) {
            if (++creations == 2) throw std::runtime_error("panne au milieu des cours");
        });
    }
    ~PanneCreationCours() { EvenementsEnregistrements.Desabonner("essai-panne-cours"); }
};

TEST_F(CoursImportVyxDemo, UnImportAbandonneAuMilieuDesCoursLaisseChaqueFichierCommeAvant) {
    ASSERT_TRUE(ReseauJournalActif());
    const std::map<std::string, QByteArray> avant = Fichiers();
    // every table in memory too: the files alone would not show a table the rollback left as the
    // import made it
    const auto memoire = essai::TablesEnMemoire();
    const uint32_t cours = CompterCours();
    const struct {
        const char* Nom;
        std::function<void()> Preparer;
        int Fenetres;
    } cas[] = {
        {"erreur au milieu de la construction des cours", [] {}, 0},
        {"erreur après les cours", [] { PanneImportVyx = [](const char* etape) { return std::strcmp(etape, "cours") == 0; }; }, 0},
        // the old courses' entries outside their weeks: the real dialog, its Annuler clicked
        {"rattachement annulé", [] {}, 1},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        c.Preparer();
        int fenetres = 0;
        bool annule = false;
        {
            std::optional<PanneCreationCours> panne;
            if (std::strcmp(c.Nom, "erreur au milieu de la construction des cours") == 0) panne.emplace();
            test::Repondeur<TFicheCorrespondanceCahierTexte> r([&](TFicheCorrespondanceCahierTexte* fc) {
                ++fenetres;
                QTest::mouseClick(fc->BtnAnnuler, Qt::LeftButton);
            });
            ImporterDonneesVyx(annule);
            essai_coquille::TournerJusquAOisivete();
            if (panne) {
                EXPECT_EQ(panne->creations, 2) << "the error came in the middle of the courses";
            }
        }
        EXPECT_TRUE(annule);
        EXPECT_EQ(fenetres, c.Fenetres);
        EXPECT_EQ(ProfondeurVerrou, 0) << "the bracket is closed";
        EXPECT_EQ(Ecarts(avant), "");
        EXPECT_EQ(essai::EcartsTablesEnMemoire(memoire, essai::TablesEnMemoire(), {".IBA"}), "") << "the history aside";
        EXPECT_EQ(CompterCours(), cours);
        PanneImportVyx = nullptr;
    }
}

} // namespace
} // namespace tvl
