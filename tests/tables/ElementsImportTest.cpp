// The import file list over a folder the test writes: rows and links refused as the keys say, the
// missing and available rules through groups, and the reading that takes each file once.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "EssaiDBase.h"
#include "GardeCrochet.h"
#include "foundation/Trace.h"
#include "objectdb/Traduction.h"
#include "recordstore/ControlesPourDonnees.h"
#include "tables/ElementsImport.h"
#include "tables/LectureDBase.h"

using namespace tvl;

namespace {

constexpr uint8_t kLstSection = 1;

class ListeImport : public ::testing::Test {
protected:
    void SetUp() override {
        dossier = std::filesystem::temp_directory_path() / ("tvl-liste-import-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dossier);
        std::filesystem::create_directories(dossier);
        DefinirDossierImport(dossier.string(), 5);
        CreerTablesImport();
        ControlesDonnees.AfficherMessage = [this](const std::string& t, const std::string&) { messages.push_back(t); };
        ControlesDonnees.MessageAvecBoutons = [this](const std::string& t, uint8_t, uint8_t) {
            messages.push_back(t);
            return 1;
        };
    }
    void TearDown() override {
        FinaliserElementsImport();
        std::filesystem::remove_all(dossier);
    }

    // A file of one text field "V" holding the values given, one record each.
    void Ecrire(const std::string& nom, const std::vector<std::string>& valeurs) {
        std::vector<std::vector<std::string>> lignes;
        for (const auto& v : valeurs) lignes.push_back({v});
        const auto o = essai::dbfOctets({{"V", 'C', 10}}, lignes);
        std::ofstream(dossier / nom, std::ios::binary).write(reinterpret_cast<const char*>(o.data()), std::streamsize(o.size()));
    }

    // A file row whose reader appends "file:value" to `lus`, and whose after-read appends "file!".
    bool Fichier(const std::string& nom, uint8_t section = kLstSection) {
        return AjouterElementImport(
            true, nom, "", [this, nom] { lus.push_back(nom + "!"); }, section,
            [this, nom](const FichierDBase& f) {
                lus.push_back(nom + ":" + f.LireChaine("V").substr(0, 1));
                return false;
            });
    }
    bool Groupe(const std::string& nom, uint8_t section = kLstSection) {
        return AjouterElementImport(false, nom, "", {}, section, {});
    }
    uint32_t N(const std::string& nom) { return ChercherElementImport(kLstSection, nom); }

    essai::GardeCrochet<ControlesPourDonnees> controles_{ControlesDonnees};
    std::filesystem::path dossier;
    std::vector<std::string> lus;
    std::vector<std::string> messages;
};

} // namespace

TEST_F(ListeImport, RowsAndLinksAreRefusedAsTheirKeysSay) {
    Ecrire("a.dbf", {"x"});
    ASSERT_TRUE(Groupe("Cours"));
    ASSERT_TRUE(Fichier("A.DBF")); // found whatever its case on disk
    EXPECT_FALSE(Groupe("COURS")) << "a second row of the same section and name, case ignored";
    EXPECT_FALSE(Fichier("a.DBF"));
    ASSERT_TRUE(Fichier("B.DBF"));  // absent
    ASSERT_TRUE(Groupe("Cours", 2)); // the same name in another section is another row
    EXPECT_EQ(NombreFichiersTrouves(), 1u) << "the refused second row of a found file is not counted";

    // Order numbers: the counter grows only on an insertion; files take it + 2000.
    EXPECT_EQ(ElementImportDe(N("Cours"))->NumeroOrdre, 1u);
    EXPECT_EQ(ElementImportDe(N("A.DBF"))->NumeroOrdre, 2002u);
    EXPECT_EQ(ElementImportDe(N("B.DBF"))->NumeroOrdre, 2003u);
    EXPECT_EQ(ElementImportDe(ChercherElementImport(2, "Cours"))->NumeroOrdre, 4u);

    const auto a = ElementImportDe(N("A.DBF"));
    EXPECT_EQ(a->Present, 1);
    EXPECT_EQ(CheminElementImport(N("A.DBF")), (dossier / "a.dbf").string());
    EXPECT_EQ(ElementImportDe(N("B.DBF"))->Present, 0);
    EXPECT_EQ(CheminElementImport(N("B.DBF")), (dossier / "B.DBF").string());
    EXPECT_EQ(ElementImportDe(N("Cours"))->Present, 1) << "a group is always present";
    EXPECT_EQ(ElementImportDe(N("Cours"))->ListeConstruction, 0);

    EXPECT_TRUE(AjouterLienImport(true, "Cours", "A.DBF", kLstSection));
    EXPECT_FALSE(AjouterLienImport(false, "Cours", "A.DBF", kLstSection)) << "one link per pair";
    EXPECT_FALSE(AjouterLienImport(true, "Cours", "C.DBF", kLstSection)) << "a row left out of the list";
    EXPECT_FALSE(AjouterLienImport(true, "Cours", "A.DBF", 2)) << "the file is of another section";
    EXPECT_EQ(CompterGroupesImport(), 2u);

    // A new list starts from nothing.
    CreerTablesImport();
    EXPECT_EQ(N("Cours"), 0u);
    EXPECT_EQ(NombreFichiersTrouves(), 0u);
    ASSERT_TRUE(Groupe("Profs"));
    EXPECT_EQ(ElementImportDe(N("Profs"))->NumeroOrdre, 1u);
}

// Missing, available and required through the graph: strong components count at any depth, weak
// ones never make a group missing.
TEST_F(ListeImport, MissingAvailableAndRequiredFollowTheStrongLinks) {
    Ecrire("P.DBF", {"x"});
    for (const char* g : {"Ok", "FichierAbsent", "GroupeManquant", "FaibleAbsent", "Vide", "ParGroupe"}) ASSERT_TRUE(Groupe(g));
    ASSERT_TRUE(Fichier("P.DBF"));
    ASSERT_TRUE(Fichier("M.DBF"));
    AjouterLienImport(true, "Ok", "P.DBF", kLstSection);
    AjouterLienImport(false, "Ok", "M.DBF", kLstSection);
    AjouterLienImport(true, "FichierAbsent", "M.DBF", kLstSection);
    AjouterLienImport(true, "GroupeManquant", "FichierAbsent", kLstSection);
    AjouterLienImport(true, "GroupeManquant", "P.DBF", kLstSection);
    AjouterLienImport(false, "FaibleAbsent", "FichierAbsent", kLstSection);
    AjouterLienImport(false, "ParGroupe", "M.DBF", kLstSection);
    AjouterLienImport(false, "ParGroupe", "Ok", kLstSection);

    struct Cas {
        const char* nom;
        bool manquant, disponible, requis;
    };
    for (const Cas& c : std::vector<Cas>{{"P.DBF", false, true, true},
                                         {"M.DBF", true, false, true},
                                         {"Ok", false, true, true},
                                         {"FichierAbsent", true, false, true},
                                         {"GroupeManquant", true, false, true}, // its unavailable group comes before P.DBF
                                         {"FaibleAbsent", false, false, false},
                                         {"Vide", false, true, false},
                                         {"ParGroupe", false, true, false}}) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(EstElementManquant(N(c.nom)), c.manquant);
        EXPECT_EQ(EstElementDisponible(N(c.nom)), c.disponible);
        EXPECT_EQ(EstElementRequis(N(c.nom)), c.requis);
    }

    EXPECT_FALSE(CollecterComposants(N("Ok")));
    EXPECT_EQ(ComposantsForts(), (std::vector<uint32_t>{N("P.DBF")}));
    EXPECT_EQ(ComposantsFaibles(), (std::vector<uint32_t>{N("M.DBF")}));
    EXPECT_TRUE(CollecterComposants(N("M.DBF")));
    EXPECT_TRUE(ComposantsForts().empty());
    EXPECT_FALSE(CollecterComposants(N("P.DBF")));

    // Components in link order, and the walk stops on True.
    std::vector<uint32_t> vus;
    EXPECT_TRUE(ParcourirComposants(N("GroupeManquant"), [&](uint32_t c) {
        vus.push_back(c);
        return true;
    }));
    EXPECT_EQ(vus, (std::vector<uint32_t>{N("FichierAbsent")}));
    // Rows in (section, name) order, case ignored.
    std::vector<std::string> noms;
    ParcourirElementsImport([&](uint32_t e) {
        noms.push_back(ElementImportDe(e)->Nom.Texte());
        return false;
    });
    EXPECT_EQ(noms, (std::vector<std::string>{"FaibleAbsent", "FichierAbsent", "GroupeManquant", "M.DBF", "Ok",
                                              "P.DBF", "ParGroupe", "Vide"}));
}

// Each file is read once, under the first group that reaches it; a group whose strong file is absent
// is not read, and its present files only through another group.
TEST_F(ListeImport, ReadingTakesEachFileOnceUnderTheFirstGroup) {
    Ecrire("A.DBF", {"1", "2"});
    Ecrire("B.DBF", {"3"});
    Ecrire("C.DBF", {"4"});
    ASSERT_TRUE(Groupe("Constantes"));
    ASSERT_TRUE(Groupe("Cours"));
    ASSERT_TRUE(Groupe("Bloque"));
    ASSERT_TRUE(Groupe("Haut"));
    for (const char* f : {"A.DBF", "B.DBF", "C.DBF", "X.DBF"}) ASSERT_TRUE(Fichier(f));
    AjouterLienImport(true, "Constantes", "A.DBF", kLstSection);
    AjouterLienImport(true, "Cours", "B.DBF", kLstSection);
    AjouterLienImport(false, "Cours", "A.DBF", kLstSection); // already read under Constantes
    AjouterLienImport(true, "Bloque", "X.DBF", kLstSection);
    AjouterLienImport(false, "Bloque", "C.DBF", kLstSection);
    AjouterLienImport(false, "Haut", "Bloque", kLstSection); // missing: skipped
    AjouterLienImport(false, "Haut", "C.DBF", kLstSection);

    EXPECT_TRUE(LireFichiersImport()) << "every file read whole";
    EXPECT_EQ(lus, (std::vector<std::string>{"A.DBF:1", "A.DBF:2", "A.DBF!", "B.DBF:3", "B.DBF!", "C.DBF:4", "C.DBF!"}));

    // Without "Haut", C is reached by no group that is not missing.
    CreerTablesImport();
    lus.clear();
    ASSERT_TRUE(Groupe("Bloque"));
    ASSERT_TRUE(Fichier("X.DBF"));
    ASSERT_TRUE(Fichier("C.DBF"));
    AjouterLienImport(true, "Bloque", "X.DBF", kLstSection);
    AjouterLienImport(false, "Bloque", "C.DBF", kLstSection);
    LireFichiersImport();
    EXPECT_TRUE(lus.empty());
}

// A file whose reading fails (damaged, or a value that does not convert) leaves what was staged
// before it, and the next files are read.
TEST_F(ListeImport, AFailingFileLeavesTheOthersRead) {
    Ecrire("A.DBF", {"1", "2"});
    Ecrire("C.DBF", {"3"});
    {
        auto o = essai::dbfOctets({{"V", 'C', 10}}, {{"x"}, {"y"}});
        o.resize(o.size() - 8); // cut inside the last record
        std::ofstream(dossier / "B.DBF", std::ios::binary).write(reinterpret_cast<const char*>(o.data()), std::streamsize(o.size()));
    }
    ASSERT_TRUE(Groupe("G"));
    ASSERT_TRUE(AjouterElementImport(
        true, "A.DBF", "", [this] { lus.push_back("A!"); }, kLstSection, [this](const FichierDBase& f) -> bool {
            lus.push_back("A:" + f.LireChaine("V").substr(0, 1));
            if (f.LireChaine("V")[0] == '2') throw ErreurDBase("illisible");
            return false;
        }));
    ASSERT_TRUE(Fichier("B.DBF"));
    ASSERT_TRUE(Fichier("C.DBF"));
    for (const char* f : {"A.DBF", "B.DBF", "C.DBF"}) AjouterLienImport(true, "G", f, kLstSection);
    // B refused whole: the reading says so, for the importer to end its import
    EXPECT_FALSE(LireFichiersImport());
    // A stops at its bad value, without its after-read; B, refused whole, reads nothing.
    EXPECT_EQ(lus, (std::vector<std::string>{"A:1", "A:2", "B.DBF!", "C.DBF:3", "C.DBF!"}));
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].rfind(FormaterTexte(TraduireCle("DBaseErreurConversionDonnees"), {(dossier / "A.DBF").string()}), 0), 0u)
        << messages[0];
    EXPECT_NE(messages[1].find("B.DBF"), std::string::npos) << messages[1];
}

// Two groups that name each other (a list's slip) end their walks: neither missing nor read twice.
TEST_F(ListeImport, GroupsNamingEachOtherEndTheirWalks) {
    Ecrire("A.DBF", {"1"});
    ASSERT_TRUE(Groupe("Un"));
    ASSERT_TRUE(Groupe("Deux"));
    ASSERT_TRUE(Fichier("A.DBF"));
    AjouterLienImport(true, "Un", "Deux", kLstSection);
    AjouterLienImport(true, "Deux", "Un", kLstSection);
    AjouterLienImport(true, "Deux", "A.DBF", kLstSection);
    EXPECT_FALSE(EstElementManquant(N("Un")));
    EXPECT_FALSE(EstElementDisponible(N("Un")));
    LireFichiersImport();
    EXPECT_EQ(lus, (std::vector<std::string>{"A.DBF:1", "A.DBF!"}));
}

TEST_F(ListeImport, HeightOfARowInTheChooser) {
    DefinirDossierImport(dossier.string(), 2); // a build's list
    CreerTablesImport();
    ASSERT_TRUE(Groupe("Eleves"));
    for (int i = 0; i < 8; ++i) ASSERT_TRUE(Fichier("F" + std::to_string(i) + ".DBF"));
    ASSERT_TRUE(Groupe("Autre", 2));
    ASSERT_TRUE(Fichier("F0.DBF", 2));
    for (int i = 0; i < 8; ++i) AjouterLienImport(i < 3, "Eleves", "F" + std::to_string(i) + ".DBF", kLstSection);
    AjouterLienImport(true, "Autre", "F0.DBF", 2);
    DefinirDossierImport(dossier.string(), 5);
    ASSERT_TRUE(Groupe("Hors"));

    // Positions in the order index: Eleves 1, Autre 10, Hors 12; the files 2001 onwards.
    EXPECT_EQ(HauteurElementImport(1), 100) << "3 strong and 5 weak links";
    EXPECT_EQ(HauteurElementImport(2), 20) << "Autre, one strong link in its section";
    EXPECT_EQ(HauteurElementImport(3), 20) << "a row not of a build list";
    EXPECT_EQ(HauteurElementImport(4), 0) << "a build list's file";
    EXPECT_EQ(HauteurElementImport(99), 0) << "no row there";
}
