#include <QDir>

#include "objectdb/Traduction.h"
#include "FixtureReseau.h"

using namespace tvl;

namespace {
class NetFichiersTest : public FixtureReseau {
protected:
    std::vector<std::string> Fichiers() {
        std::vector<std::string> r;
        for (const QString& f : QDir(dossier.path()).entryList(QDir::Files)) r.push_back(f.toStdString());
        return r;
    }
};

class Archiveur : public ArchiveurBase {
public:
    void DefinirNomFichier(const std::string& nom) override { noms.push_back("nom:" + nom); }
    void AjouterFichier(const std::string& chemin) override { noms.push_back(chemin.substr(chemin.rfind('/') + 1)); }
    std::vector<std::string> noms;
};
} // namespace

TEST_F(NetFichiersTest, PreparationDesFichiers) {
    Ecrire(base, {1, 2, 3});
    bool ecrit = false;
    FichierBaseDonnees.EcrivainEnTete = [&](FluxFichier&) { ecrit = true; };
    ASSERT_TRUE(ReseauPreparerFichiersBase(base, 0, true));
    EXPECT_FALSE(ecrit);
    EXPECT_EQ(Lire(base), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(Fichiers(), (std::vector<std::string>{"base.CMF", "base.CMP", "base.ESS", "base.TVL", "base.USR"}));
    EXPECT_TRUE(Lire(Chemin("base.USR")).empty());
    EXPECT_EQ(Lire(Chemin("base.ESS")), SlotLibre());
    // an empty folder: the main file is made by the header writer
    ASSERT_TRUE(ReseauPreparerFichiersBase(Chemin("neuve.TVL"), 0, false));
    EXPECT_TRUE(ecrit);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Chemin("neuve.ESS"))));
}

TEST_F(NetFichiersTest, FichierFixeEnLectureSeule) {
    ASSERT_TRUE(ReseauPreparerFichiersBase(base, 0, false));
    PannesFichierSimulees = [](const char* op, const std::string& c) {
        return std::string(op) == "acces" && c.ends_with(".CMP") ? EROFS : 0;
    };
    CheminBase = "avant";
    EXPECT_FALSE(ReseauPreparerFichiersBase(base, 0, true));
    EXPECT_EQ(CheminBase, "avant");
    EXPECT_EQ(messages, (std::vector<std::string>{TraduireCle("netbasesA") + ".CMP" + TraduireCle("netbases)")}));
}

// Files named by their tag are found whatever their case, and new ones take the tag's spelling.
TEST_F(NetFichiersTest, NomsSansEgardALaCasse) {
    Ecrire(Chemin("base.tvl"), {});
    Ecrire(Chemin("base.usr"), {});
    Ecrire(Chemin("base.ess"), Concat({SlotLibre(), Slot(3, 30)}));
    ASSERT_TRUE(ReseauPreparerFichiersBase(base, 0, true));
    EXPECT_EQ(Fichiers(), (std::vector<std::string>{"base.CMF", "base.CMP", "base.ess", "base.tvl", "base.usr"}));
    ASSERT_TRUE(Connecter("A"));
    EXPECT_EQ(essai::Contenu(), (std::map<uint32_t, int32_t>{{3, 30}}));
    ASSERT_TRUE(essai::Modifier(3, 31));
    EXPECT_EQ(Lire(Chemin("base.ess")), Concat({SlotLibre(), Slot(3, 31)}));
}

// The regenerated file holds the records in slots 1 to n with no free slot; the old one is kept
// under its "_ancien" name when asked; a failed rewrite leaves the previous file whole.
TEST_F(NetFichiersTest, RegenerationDUnFichier) {
    Ecrire(Chemin("base.ESS"), Concat({SlotLibre(), SlotLibre(), Slot(2, 20), SlotLibre(), Slot(4, 40)}));
    ModeFichiersParTable = false;
    ReseauChargerTables();
    ModeFichiersParTable = true;
    const auto avant = Lire(Chemin("base.ESS"));
    {
        essai::GardeCrochet panne{PannesFichierSimulees};
        PannesFichierSimulees = [](const char* op, const std::string& c) {
            return std::string(op) == "ecrire" && c.ends_with(".nouveau") ? EIO : 0;
        };
        EXPECT_FALSE(ReseauRegenererFichierTable(essai::IndexRegistre, true));
    }
    EXPECT_EQ(Lire(Chemin("base.ESS")), avant);
    EXPECT_EQ(ReseauEntree(essai::IndexRegistre)->Libres, (EnsembleSlots{1, 3}));
    EXPECT_EQ(Fichiers(), (std::vector<std::string>{"base.ESS"}));

    ASSERT_TRUE(ReseauRegenererFichierTable(essai::IndexRegistre, true));
    EXPECT_EQ(Lire(Chemin("Versions précédentes/base_ancien.ESS")), avant);
    EXPECT_EQ(Fichiers(), (std::vector<std::string>{"base.ESS"}));
    EXPECT_TRUE(ReseauEntree(essai::IndexRegistre)->Libres.empty());
    std::map<uint32_t, int32_t> contenu;
    ASSERT_TRUE(essai::ContenuFichier(Chemin("base.ESS"), contenu));
    EXPECT_EQ(contenu, (std::map<uint32_t, int32_t>{{2, 20}, {4, 40}}));
    EXPECT_EQ(Lire(Chemin("base.ESS")).size(), 3u * essai::kTailleDisque);
    ASSERT_TRUE(essai::Trouver(4));
    EXPECT_EQ(reinterpret_cast<essai::Enreg*>(essai::Table)->CleFichier, 2u * essai::kTailleDisque);
}

TEST_F(NetFichiersTest, CopieEtNomAncien) {
    std::string n = "/d/base.ETA";
    NomFichierAncien(n);
    EXPECT_EQ(n, "/d/Versions pr\xE9" "c\xE9" "dentes/base_ancien.ETA");
    Ecrire(Chemin("src"), std::vector<uint8_t>(3000, 7));
    Ecrire(Chemin("dst"), {1});
    EXPECT_FALSE(CopierFichier(Chemin("absent"), Chemin("dst"), false));
    {
        essai::GardeCrochet panne{PannesFichierSimulees};
        PannesFichierSimulees = [](const char* op, const std::string&) { return std::string(op) == "ecrire" ? ENOSPC : 0; };
        EXPECT_FALSE(CopierFichier(Chemin("src"), Chemin("dst"), false));
    }
    EXPECT_EQ(Lire(Chemin("dst")), (std::vector<uint8_t>{1})); // the previous destination is whole
    EXPECT_TRUE(CopierFichier(Chemin("src"), Chemin("sous/dossier/dst"), true));
    EXPECT_EQ(Lire(Chemin("sous/dossier/dst")), std::vector<uint8_t>(3000, 7));
}

TEST_F(NetFichiersTest, SuppressionEtArchive) {
    ASSERT_TRUE(ReseauPreparerFichiersBase(base, 0, true));
    for (const char* f : {"base.CO", "base.SPR", "base.INV", "base.X", "autre.CO"}) Ecrire(Chemin(f), {});
    Archiveur a;
    ReseauArchiverBase(base, Chemin("copie"), a);
    ASSERT_GE(a.noms.size(), 1u);
    EXPECT_EQ(a.noms[0], "nom:" + Chemin("copie") + ".zip");
    std::vector<std::string> ajoutes(a.noms.begin() + 1, a.noms.end());
    std::sort(ajoutes.begin() + 4, ajoutes.end());
    EXPECT_EQ(ajoutes, (std::vector<std::string>{"base.TVL", "base.CMP", "base.CMF", "base.ESS", "base.CO", "base.SPR", "base.X"}));
    Archiveur b;
    ReseauArchiverBase(base, Chemin("copie.ZIP"), b);
    EXPECT_EQ(b.noms[0], "nom:" + Chemin("copie.ZIP"));

    ReseauSupprimerParametresUtilisateurs(base);
    EXPECT_EQ(Fichiers(), (std::vector<std::string>{"autre.CO", "base.CMF", "base.CMP", "base.ESS", "base.INV", "base.TVL", "base.USR"}));
    ASSERT_TRUE(ReseauSupprimerBase(base));
    EXPECT_EQ(Fichiers(), (std::vector<std::string>{"autre.CO", "base.INV"}));
}
