// A copy of the demonstration base opened by this process as the first station, an administrator
// logged in, and joined by a second station run as a real process: the teachers a text import of
// the first station creates reach the second one, which then changes a pupil without refreshing;
// that change lands on the first station, nothing of the import lost.
#if defined(TVL_STATION_IMPORT_STSWEB) && defined(TVL_BASE_DEMO)
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <string>

#include "ComptesEssai.h"
#include "basefile/GardesPorts.h"
#include "basefile/OuvertureBase.h"
#include "imports/texte/GestionnairesImport.h"
#include "imports/texte/ImportMatieresProfesseursClasses.h"
#include "imports/texte/ListeDonneesImportExport.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/CoquillePourDonnees.h"
#include "recordstore/NetBases.h"
#include "stations/ProcessusStation.h"
#include "tables/EtatBase.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"

namespace {

constexpr essai::CompteEssai kAdministrateurTxt{"ADT", "TEXTE"};
constexpr essai::CompteEssai kVieScolaireTxt{"VST", "SUIVI"};
// a pupil of the demonstration base whose name no other pupil bears
constexpr const char* kEleveDemoTxt = "ANDRE";

class PosteStructuresTexte : public tvl::test::ProcessusStation {
public:
    PosteStructuresTexte() : ProcessusStation(TVL_STATION_IMPORT_STSWEB) {}
};

class DeuxPostesImportStructuresTexte : public ::testing::Test {
protected:
    essai::GardesPortsBase ports_;
    ::essai::ConnexionDonnees profils{std::vector<::essai::GroupeEssai>{{kAdministrateurTxt, "Direction", tvl::ngAdministration},
                                                                         {kVieScolaireTxt, "Vie scolaire", tvl::ngModification}}};
    QTemporaryDir dossier;
    const std::string base = tvl::test::CopierBaseDemo(dossier);

    void SetUp() override {
        tvl::InitialiserOuvertureBase();
        tvl::CoquilleDonnees.AfficherMessage = [](const std::string&, const std::string&) {};
        tvl::ControlesDonnees.AfficherMessage = [](const std::string&, const std::string&) {};
        ASSERT_TRUE(profils.ConnecterSansFenetre(kAdministrateurTxt));
        tvl::NomConnexion = "POSTEA";
        ASSERT_TRUE(tvl::OuvrirBase(base, false));
        if (!tvl::ListeDonneesImportExport()) tvl::InitialiserListeDonneesImportExport();
        tvl::ListeDonneesImportExport()->Reinitialiser();
        if (!tvl::GestionnairesImport(tvl::kGenreImportProfesseurs)) tvl::EnregistrerImportMatieresProfesseursClasses();
    }
    void TearDown() override {
        for (auto& d : tvl::ListeDonneesImportExport()->Donnees) d->SetComposantImport(nullptr);
        tvl::ListeDonneesImportExport()->Reinitialiser();
        tvl::EtatPasseImport().Bilan = {};
        tvl::EtatPasseImport().Lignes.clear();
        tvl::FermerBase();
        tvl::ReinitialiserEtatBase();
        tvl::InitialiserOuvertureBase();
    }
    // The teachers' kind run over that text as the assistant runs it: name, first name, e-mail.
    void ImporterProfesseurs(const std::string& contenu) {
        using namespace tvl;
        const std::string chemin = dossier.filePath("professeurs.csv").toStdString();
        std::ofstream(chemin, std::ios::binary) << contenu;
        TDonneeImportExport& d = *ListeDonneesImportExport()->DonneeParIdent(kGenreImportProfesseurs);
        d.ReinitialiserPositionsDonnee(false);
        int32_t colonne = 0;
        for (const char* nom : {"ColProfNom", "ColProfPrenom", "ColProfEMail"}) d.ChampParNom(nom)->SetPosition(kSensImport, 0, ++colonne);
        TVyxFichierImport c;
        d.SetComposantImport(&c);
        ListeDonneesImportExport()->PreparerColonnes(d, kSensImport, -1, 7, TraiterColonneNonPlacee);
        c.SetNomFichier(chemin);
        c.SetSeparateur(";");
        c.Visualisation = false;
        const TGestionnairesImport* g = GestionnairesImport(kGenreImportProfesseurs);
        c.SurDebutImport = [g](TVyxFichierImport& i) {
            CommencerPasseImport(i, kGenreImportProfesseurs);
            g->SurDebutImport(i);
        };
        c.SurDebutDeLigne = g->SurDebutDeLigne;
        c.SurFinDeLigne = g->SurFinDeLigne;
        c.SurFinImport = g->SurFinImport;
        {
            // as the assistant runs it: the whole pass under one bracket and one mark
            TCrochetTable crochet;
            MarquerCrochetBase();
            c.Importer(0);
            OublierCrochetBaseMarque();
        }
        d.SetComposantImport(nullptr);
    }
};

TEST_F(DeuxPostesImportStructuresTexte, LesProfesseursImportesArriventALAutrePoste) {
    PosteStructuresTexte b;
    ASSERT_EQ(b.Demander(::essai::OrdreConnexionStation(kVieScolaireTxt)), "ok");
    ASSERT_EQ(b.Demander("rejoindre " + base + " POSTEB"), "ok");
    const int professeurs = std::stoi(b.Demander("professeurs"));
    ASSERT_EQ(b.Demander("professeur? TEXTEUN"), "ko");

    ImporterProfesseurs("TEXTEUN;Ana;ana@ecole.fr\r\nTEXTEDEUX;Marc;marc@ecole.fr\r\n");
    ASSERT_FALSE(tvl::EtatPasseImport().Abandonnee) << tvl::EtatPasseImport().RaisonAbandon;
    ASSERT_EQ(tvl::EtatPasseImport().Compteurs.NbProfesseurs, 2);

    // the other station takes the import in at its next bracket
    EXPECT_EQ(b.Demander("changements"), "ok");
    EXPECT_EQ(b.Demander("professeur? TEXTEUN"), "ok");
    EXPECT_EQ(b.Demander("professeur? TEXTEDEUX"), "ok");
    EXPECT_EQ(std::stoi(b.Demander("professeurs")), professeurs + 2);
    // the second station changes a pupil without taking the import in first: the change lands
    EXPECT_EQ(b.Demander(std::string("portable ") + kEleveDemoTxt + " 0611223344"), "ok");
    // taken in by the first station's next bracket
    if (tvl::ReseauVerrouillerBase(true, 1)) tvl::ReseauDeverrouillerBase(false);
    ASSERT_TRUE(tvl::ElevesTrouverParNom(kEleveDemoTxt));
    EXPECT_EQ(tvl::EleveCourant().Portable.Texte(), "0611223344");
    EXPECT_TRUE(tvl::ProfesseursTrouverParNomPrenom("TEXTEUN", "Ana")) << "the import stays beside the other station's change";
    EXPECT_EQ(b.Demander("fermer"), "ok");
}

} // namespace
#endif
