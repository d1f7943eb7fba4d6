#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>
#include <string>

#include "GardesPorts.h"
#include "basefile/ContenuBase.h"
#include "tables/EtatBase.h"
#include "tables/TvlInformationBase.h"
#include "basefile/CreationBase.h"
#include "basefile/CrochetsOuverture.h"
#include "basefile/EcritureBase.h"
#include "basefile/OuvertureBase.h"
#include "recordstore/CrochetsReseau.h"
#include "recordstore/NetBases.h"
#include "tables/CrochetsTables.h"
#include "tables/personnes/TvlFonctions.h"

using namespace tvl;

namespace {

class Conversion : public ::testing::Test {
protected:
    // first: the ports go back once everything below is gone
    essai::GardesPortsBase ports_;
    QTemporaryDir dossier{QDir::tempPath() + "/tavelin-XXXXXX"};
    std::optional<std::string> choix;
    std::string Chemin(const std::string& nom) const { return dossier.path().toStdString() + "/" + nom; }
    void SetUp() override {
        InitialiserOuvertureBase();
        CoquilleDonnees.EstSuperviseurConnecte = [] { return true; };
        NomConnexion = "POSTE";
        CodeUtilisateurCourant = "ENS";
        CoquilleDonnees.AfficherMessage = [](const std::string& t, const std::string&) { ADD_FAILURE() << t; };
        CoquilleDonnees.DemanderOuiNon = [](const std::string&, const std::string&) { return true; };
        CoquilleDonnees.DemanderOuiNonAnnuler = [](const std::string&) { return Reponse3::Non; };
        CoquilleDonnees.ChoisirFichierEnregistrement = [this](const std::string&, const std::string&, const std::string&) { return choix; };
    }
    void TearDown() override {
        FermerBase();
        ReinitialiserEtatBase();
        InitialiserOuvertureBase();
    }
    // A base kept as one file, as older versions kept them; its content but for the base's
    // history, to which a conversion adds its entry.
    std::string FichierUnique(const std::string& nom) {
        choix = Chemin("source.TVL");
        EXPECT_TRUE(EnregistrerNouvelleBaseSous(false, true));
        essai_base::Remplir(1);
        essai_base::Remplir(2);
        const std::string contenu = essai_base::Contenu(".IBA");
        EXPECT_TRUE(EnregistrerFichierBase(Chemin(nom), true));
        FermerBase();
        return contenu;
    }
};

// A single-file base is converted into a base of per-table files under the name chosen; the open
// answers False all the same, and the converted base is the open one, whole.
TEST_F(Conversion, FichierUniqueConvertiSousUnNouveauNom) {
    const std::string contenu = FichierUnique("ancien.TVL");
    choix = Chemin("converti.TVL");
    EXPECT_FALSE(OuvrirBase(Chemin("ancien.TVL"), false));
    ASSERT_TRUE(BaseChargee());
    EXPECT_EQ(EntreeCourante()->NomFichier(), "converti.TVL");
    EXPECT_FALSE(BaseModifiee());
    EXPECT_EQ(essai_base::Contenu(".IBA"), contenu);
    // the creation's entry and the conversion's, with the version of the file converted
    ASSERT_EQ(UniteParTag(".IBA")->Compter(), 2u);
    ASSERT_TRUE(StockageAllerAuDernier(UniteParTag(".IBA")->Table(), 1));
    EXPECT_EQ(InformationBaseCourante().Genre, 3);
    EXPECT_EQ(InformationBaseCourante().Texte.Texte(), "9.0.1.7");
    FermerBase();
    EXPECT_TRUE(QFile::exists(QString::fromStdString(Chemin("ancien.TVL"))));
    ASSERT_TRUE(OuvrirBase(Chemin("converti.TVL"), false));
    EXPECT_EQ(essai_base::Contenu(".IBA"), contenu);
}

// Converted over itself, the old file is kept as its ".TVL.bak" backup.
TEST_F(Conversion, FichierUniqueConvertiSurPlace) {
    const std::string contenu = FichierUnique("ecole.TVL");
    choix = Chemin("ecole.TVL");
    EXPECT_FALSE(OuvrirBase(Chemin("ecole.TVL"), false));
    ASSERT_TRUE(BaseChargee());
    FermerBase();
    EXPECT_TRUE(QFile::exists(QString::fromStdString(Chemin("ecole.TVL.bak"))));
    ASSERT_TRUE(OuvrirBase(Chemin("ecole.TVL"), false));
    EXPECT_EQ(essai_base::Contenu(".IBA"), contenu);
}

// The counters of the header keep an Ident once handed out, even when the record that had it is
// gone and nothing was saved.
TEST_F(Conversion, IdentsJamaisReutilises) {
    choix = Chemin("b.TVL");
    ASSERT_TRUE(EnregistrerNouvelleBaseSous(false, true));
    EnregistrerBase(0);
    ASSERT_TRUE(CreerFonction("Premier", true));
    const uint32_t premier = FonctionCourante().Ident;
    SupprimerFonction();
    ASSERT_FALSE(FonctionsTrouverParNom("Premier"));
    FermerBase(); // not saved
    ASSERT_TRUE(OuvrirBase(Chemin("b.TVL"), false));
    ASSERT_TRUE(CreerFonction("Second", true));
    EXPECT_GT(FonctionCourante().Ident, premier);
}

} // namespace
