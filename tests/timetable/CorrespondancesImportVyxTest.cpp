// The driver's correspondence step, over a new base a logged-in supervisor holds: unattended, the
// correspondences kept earlier match the needed staged entities, and one still unmatched makes the
// step fail (the driver's problem bit); the unmatched staged teachers completed by their name when
// exactly one current base teacher bears it.
#include <gtest/gtest.h>

#include "UtilisateursEssai.h"

#include <string>

#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/VclDialogue.h"
#include "recordstore/Stockage.h"
#include "tables/EcnDonnee.h"
#include "tables/ElementsImport.h"
#include "tables/EssaiTables.h"
#include "tables/emploidutemps/TvlCorrespondanceVyx.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/structure/TvlClasses.h"
#include "tables/temps/DureesPlaces.h"
#include "timetable/CorrespondancesImportVyx.h"
#include "timetable/ImportVyx.h"
#include "timetable/StructureImportVyx.h"

using namespace tvl;

namespace {

class CorrespondancesImportVyx_ : public ::testing::Test {
protected:
    essai::GardeCrochet<TProcAfficherMessage> gardeMessages{ProcAfficherMessage};
    essai::GardeCrochet<PasGrilleHoraire> gardeGrille{GrilleHoraireBase};
    essai::DroitsDuProgramme droits;
    essai::ConnexionEssai connexion;

    void SetUp() override {
        // nothing may ask: a box would mean a form opened unattended
        ProcAfficherMessage = [](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            ADD_FAILURE() << t;
            return int(vcl::mrOk);
        };
        ReinitialiserImportVyx();
        essai::InstallerInterlocuteurLocal();
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
        ASSERT_TRUE(StockagesImportCreer());
    }
    void TearDown() override {
        StockagesImportLiberer();
        FinaliserElementsImport();
        ReinitialiserImportVyx();
        ProfesseursImportes() = false;
        if (BaseChargee()) FermerBase();
    }
    static LigneImportProfesseur Professeur(int32_t ident, const char* nom, const char* prenom) {
        LigneImportProfesseur p{};
        p.Ident = ident, p.Nom.Affecter(nom), p.Prenom.Affecter(prenom), p.NombreOccurrences = 1;
        return p;
    }
    template <typename Ligne>
    static Ligne Stage(TTableStockage* store, int32_t ident) {
        Ligne l{};
        EnregistrementCourant<Ligne>(store).Ident = ident;
        StockageChercherCle(store, kIndexImportIdent);
        if (StockageStatut == 1) l = EnregistrementCourant<Ligne>(store);
        return l;
    }
    static uint32_t CreerProfesseurIdent(const char* nom, const char* prenom) {
        EXPECT_TRUE(CreerProfesseur(nom, prenom));
        return ProfesseurCourant().Ident;
    }
};

} // namespace

// An automatic import of courses: a staged teacher and class of the courses, each matched only
// when a correspondence was kept for it; the class is matched even when the teacher is left.
TEST_F(CorrespondancesImportVyx_, AutomatiqueParLesCorrespondancesGardees) {
    const uint32_t martin = CreerProfesseurIdent("MARTIN", "Paul");
    ASSERT_TRUE(CreerClasse("3EME A"));
    const uint32_t classe = ClasseCourante().Ident;
    ASSERT_TRUE(CreerCorrespondance(classe, "3A", "", kCorrespondanceClasse));
    ASSERT_TRUE(AjouterLigneImport(ImportProfesseurs, Professeur(1, "MARTIN", "P.")));
    LigneImportClasse c{};
    c.Ident = 10, c.Nom.Affecter("3A");
    ASSERT_TRUE(AjouterLigneImport(ImportClasses, c));
    for (const auto& [ident, genre, ressource] : {std::tuple{1, uint8_t(0), 1}, std::tuple{2, uint8_t(2), 10}}) {
        LigneImportRelationCours r{};
        r.Ident = ident, r.Cours = 1, r.GenreRessource = genre, r.Ressource = ressource;
        ASSERT_TRUE(AjouterLigneImport(ImportRelationsCours, r));
    }
    ImportVyx().TypeImport = kImportAutomatiqueVyx;
    ImportVyx().DonneesAImporter = kDonneesEmploiDuTemps;

    bool annule = false;
    EXPECT_FALSE(CorrespondancesImportVyx(true, annule)) << "the teacher has no correspondence kept";
    EXPECT_FALSE(annule);
    EXPECT_EQ(Stage<LigneImportClasse>(ImportClasses, 10).Classe, classe);
    EXPECT_EQ(Stage<LigneImportProfesseur>(ImportProfesseurs, 1).Professeur, 0u) << "no completion by name after a failure";

    ASSERT_TRUE(CreerCorrespondance(martin, "MARTIN", "P.", kCorrespondanceProfesseur));
    EXPECT_TRUE(CorrespondancesImportVyx(true, annule));
    EXPECT_FALSE(annule);
    EXPECT_EQ(Stage<LigneImportProfesseur>(ImportProfesseurs, 1).Professeur, martin);
}

// The completion by name: one current teacher of that name gives his ident and first name; two, a
// historical one alone, or none leave the staged teacher unmatched; a matched one is left alone.
TEST_F(CorrespondancesImportVyx_, ProfesseursCompletesParLeNom) {
    const uint32_t leroy = CreerProfesseurIdent("LEROY", "Anne");
    CreerProfesseurIdent("BLANC", "Luc");
    CreerProfesseurIdent("BLANC", "Eva");
    CreerProfesseurIdent("ANCIEN", "Max");
    ASSERT_TRUE(ModifierAttributHistoriqueProfesseur(true));
    const uint32_t autre = CreerProfesseurIdent("AUTRE", "Ida");
    const struct {
        int32_t Ident;
        const char* Nom;
        uint32_t Match;
        uint32_t Attendu;
        const char* Prenom;
    } cas[] = {
        {1, "LEROY", 0, leroy, "Anne"},
        {2, "BLANC", 0, 0, "X"},
        {3, "ANCIEN", 0, 0, "X"},
        {4, "NOUVEAU", 0, 0, "X"},
        {5, "LEROY", autre, autre, "X"},
    };
    for (const auto& c : cas) {
        LigneImportProfesseur p = Professeur(c.Ident, c.Nom, "X");
        p.Professeur = c.Match;
        ASSERT_TRUE(AjouterLigneImport(ImportProfesseurs, p));
    }
    CompleterProfesseursParNomVyx();
    for (const auto& c : cas) {
        const LigneImportProfesseur p = Stage<LigneImportProfesseur>(ImportProfesseurs, c.Ident);
        EXPECT_EQ(p.Professeur, c.Attendu) << c.Nom << " " << c.Ident;
        EXPECT_EQ(p.Prenom.Texte(), c.Prenom) << c.Nom << " " << c.Ident;
    }
}
