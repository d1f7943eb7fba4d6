// The web server's parameters: their defaults in order, the overrides of "Client.cfg" read from the
// settings folder (one case per kind of line, and the files refused whole), the adds and
// replacements themselves, and the request buffer created at the module start with its flag taken
// from the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>
#include <optional>
#include <string>
#include <vector>

#include "platform/windows/CodePages.h"
#include "platform/windows/Folders.h"
#include "recordstore/Stockage.h"
#include "web/BufferRequetesTavelin.h"
#include "tables/web/ModulesWeb.h"
#include "web/ModulesPublication.h"
#include "tables/web/ParametresServeurHTTP.h"
#include "tables/web/TypesIdentifiantsWeb.h"

namespace tvl {
namespace {

// The settings folder's file is the one the parameters read; the one beside the program is written
// only to show that it has no effect.
std::string CheminReglagesClientCfg() { return win::SettingsFolder() + "/Client.cfg"; }
std::string CheminProgrammeClientCfg() { return win::ProgramFolder() + "/Client.cfg"; }

// Binary mode keeps CR, LF and zero bytes exactly as the cases give them, and truncation removes
// the preceding case's content. A failed assertion here marks the test as failed but returns only
// from this helper, so the caller goes on.
void EcrireFichierServeurHTTP(const std::string& chemin, const std::string& octets) {
    std::ofstream f(win::NativePath(chemin), std::ios::binary | std::ios::trunc);
    f.write(octets.data(), static_cast<std::streamsize>(octets.size()));
    ASSERT_TRUE(f.good()) << chemin;
}

// The result is ignored, so calling this when there is no file is fine; tests use it both to start
// clean and to tidy up.
void EffacerFichierServeurHTTP(const std::string& chemin) { std::remove(win::NativePath(chemin).c_str()); }

// The marker tells a missing name from a parameter whose value is empty, such as
// "AdresseIpEntranteWS" by default.
std::string ValeurServeurHTTP(TParametresServeurHTTP& p, const std::string& nom) {
    const std::optional<LigneParametreServeur> l = p.Parametre(nom);
    return l ? l->Valeur.Texte() : "<absent>";
}

// Each TParametresServeurHTTP reads the settings file as it is constructed. A file left behind
// would change the defaults seen by the next test, so it is removed after each one, failed or not.
class ParametresServeurHTTPTest : public ::testing::Test {
protected:
    void TearDown() override { EffacerFichierServeurHTTP(CheminReglagesClientCfg()); }
};

TEST_F(ParametresServeurHTTPTest, DefaultsComeInTheirOrderWithPortsAsStrings) {
    // Must come before the construction below, which would otherwise apply the lines of a file
    // already there.
    EffacerFichierServeurHTTP(CheminReglagesClientCfg());
    TParametresServeurHTTP p;
    ASSERT_NE(p.Table(), nullptr);
    ASSERT_EQ(StockageNombreRecords(p.Table()), 27u);
    // A sample of the 27 rows, with record numbers counted from 1.
    struct Temoin {
        uint32_t numero;
        const char* nom;
        uint8_t type;
        std::string valeur;
        const char* version;
    };
    // The ports are of the string type, which is why a file line giving "Port" as a cardinal is
    // refused further down. "\xE9" is the single byte of the accented e, not its UTF-8 pair.
    const Temoin temoins[] = {
        {1, "PublierProfesseur", kTypeParametreServeurBooleen, "true", "7.0.0.0"},
        {5, "PublierAcademie", kTypeParametreServeurBooleen, "false", "9.0.0.0"},
        {7, "Port", kTypeParametreServeurChaine, "80", "7.0.0.0"},
        {15, "DureeQuarantaineIPSuspecte", kTypeParametreServeurCardinal, "0", "7.0.0.0"},
        {17, "ConserverFichierSaisie", kTypeParametreServeurBooleen, "false", "7.0.0.0"},
        {18, "PortWS", kTypeParametreServeurChaine, "8080", "7.0.0.0"},
        {19, "AdresseIpEntranteWS", kTypeParametreServeurChaine, "", "7.0.0.0"},
        {22, "PortIPPublique", kTypeParametreServeurChaine, "", "7.0.2.0"},
        {24, "TypeIdentifiantResponsable", kTypeParametreServeurChaine, "Nom + Pr\xE9nom + Code INE", "8.0.0.0"},
        {25, "TypeIdentifiantProfesseur", kTypeParametreServeurChaine, "NUMEN", "8.0.0.0"},
        {26, "TypeIdentifiantEleve", kTypeParametreServeurChaine, "Code INE", "8.0.0.0"},
        {27, "CompressionHttp", kTypeParametreServeurBooleen, "true", "9.0.0.0"},
    };
    for (const Temoin& t : temoins) {
        SCOPED_TRACE(t.nom);
        LigneParametreServeur l{};
        // Reading by record number checks the place of each row; a lookup by name would pass in
        // any order.
        ASSERT_TRUE(StockageLireRecord(p.Table(), t.numero, &l, sizeof l));
        EXPECT_EQ(l.Nom.Texte(), t.nom);
        EXPECT_EQ(l.Type, t.type);
        EXPECT_EQ(l.Valeur.Texte(), t.valeur);
        EXPECT_EQ(l.VersionMinimale.Texte(), t.version);
    }
    // The identification defaults are the first of the identifier-type pairs.
    EXPECT_EQ(ValeurServeurHTTP(p, "TypeIdentifiantProfesseur"), TypesIdentifiantProfesseur.Defaut);
    EXPECT_EQ(TypesIdentifiantProfesseur.Alternative, "Identifiant ENT");
    EXPECT_EQ(TypesIdentifiantResponsable.Alternative, "Identifiant ENT");
    EXPECT_EQ(TypesIdentifiantEleve.Alternative, "Identifiant ENT");
    EXPECT_FALSE(p.ParametreServeurBooleen("ConserverFichierSaisie"));
    EXPECT_TRUE(p.ParametreServeurBooleen("CompressionHttp"));
}

// One file content and what the parameters must hold after it is read.
struct CasClientCfg {
    const char* cas;
    std::string contenu;
    // (name, value expected) after the file; the others keep their defaults.
    std::vector<std::pair<std::string, std::string>> attendus;
};

// Builds one line of four fields separated by tabs: name, type, minimum version, value. No line
// end is added, so a case can also check a last line that has none.
std::string LigneClientCfgServeurHTTP(const std::string& nom, const std::string& type, const std::string& version, const std::string& valeur) {
    return nom + "\t" + type + "\t" + version + "\t" + valeur;
}

std::vector<CasClientCfg> CasClientCfgServeurHTTP() {
    const std::string port = LigneClientCfgServeurHTTP("Port", "string", "7.0.0.0", "8081");
    // A line of more than 1 Kio whose bytes past 1 Kio look like a line of their own.
    const std::string debutLong = "Port\tstring\t7.0.0.0\t";
    // The start of the line is 20 bytes, so 1004 "x" bring it to 1024 exactly and the "PortWS"
    // text begins just past that point. If the reader split the line there, "PortWS" would become
    // 9090; instead it stays 8080 and "Port" gets the first 255 "x".
    const std::string ligneLongue = debutLong + std::string(1024 - debutLong.size(), 'x') + LigneClientCfgServeurHTTP("PortWS", "string", "7.0.0.0", "9090");
    std::string aLaBorne = port + "\n";
    // Fills up with empty lines to exactly kTailleMaxClientCfg bytes, the largest size still read;
    // one more byte makes the refused file. The valid "Port" line stands first in both, so reading
    // only the beginning of the larger file would show as 8081.
    aLaBorne += std::string(static_cast<size_t>(kTailleMaxClientCfg) - aLaBorne.size(), '\n');
    const std::string enorme = aLaBorne + "\n";
    return {
        {"port replaced", port + "\n", {{"Port", "8081"}}},
        {"cardinal is not the port's type", LigneClientCfgServeurHTTP("Port", "cardinal", "7.0.0.0", "8081"), {{"Port", "80"}}},
        {"another minimum version", LigneClientCfgServeurHTTP("Port", "string", "7.0.0.1", "8081"), {{"Port", "80"}}},
        {"unknown type name", LigneClientCfgServeurHTTP("Port", "texte", "7.0.0.0", "8081"), {{"Port", "80"}}},
        {"type name and parameter name case ignored", LigneClientCfgServeurHTTP("port", "STRING", "7.0.0.0", "8081"), {{"Port", "8081"}}},
        {"Boolean true", LigneClientCfgServeurHTTP("ConserverFichierSaisie", "Boolean", "7.0.0.0", "true"), {{"ConserverFichierSaisie", "true"}}},
        {"TRUE stored but not true", LigneClientCfgServeurHTTP("ConserverFichierSaisie", "Boolean", "7.0.0.0", "TRUE"),
         {{"ConserverFichierSaisie", "TRUE"}}},
        {"a value keeps its tabs", LigneClientCfgServeurHTTP("IPPublique", "string", "7.0.0.0", "a\tb\t\tc"), {{"IPPublique", "a\tb\t\tc"}}},
        {"unknown name adds nothing", LigneClientCfgServeurHTTP("PortSecret", "string", "7.0.0.0", "1"), {{"Port", "80"}}},
        {"line without tab", "Port\n\nPort8081\n", {{"Port", "80"}}},
        {"three fields only", "Port\tstring\t8081\n", {{"Port", "80"}}},
        {"CR LF and CR ends, empty lines", "\r\n" + port + "\r\n\r\n" + LigneClientCfgServeurHTTP("PortWS", "string", "7.0.0.0", "9090") + "\r" +
                                               LigneClientCfgServeurHTTP("IPPublique", "string", "7.0.0.0", "10.0.0.1"),
         {{"Port", "8081"}, {"PortWS", "9090"}, {"IPPublique", "10.0.0.1"}}},
        {"past 1 Kio a line goes on, no new line; value cut at 255", ligneLongue + "\n", {{"Port", std::string(255, 'x')}, {"PortWS", "8080"}}},
        {"binary file refused whole", port + "\n" + std::string("\x01\x00\x02", 3) + "\n", {{"Port", "80"}}},
        {"file of the bound's size read", aLaBorne, {{"Port", "8081"}}},
        {"huge file refused whole", enorme, {{"Port", "80"}}},
        {"last line applies, the next one too", port + "\n" + LigneClientCfgServeurHTTP("Port", "string", "7.0.0.0", "8082"), {{"Port", "8082"}}},
    };
}

TEST_F(ParametresServeurHTTPTest, ClientCfgLinesChangeOnlyMatchingRows) {
    for (const CasClientCfg& c : CasClientCfgServeurHTTP()) {
        SCOPED_TRACE(c.cas);
        EcrireFichierServeurHTTP(CheminReglagesClientCfg(), c.contenu);
        // A new object for each case starts again from the defaults, so no override carries over
        // from the case before.
        TParametresServeurHTTP p;
        // The count stays at 27 for all contents, the unknown name included: the file can replace
        // values but not add rows.
        EXPECT_EQ(StockageNombreRecords(p.Table()), 27u);
        for (const auto& [nom, valeur] : c.attendus) EXPECT_EQ(ValeurServeurHTTP(p, nom), valeur) << nom;
    }
}

// A pipe would stall the start until someone wrote into it; neither it nor a folder is a file.
TEST_F(ParametresServeurHTTPTest, ClientCfgThatIsNoFileChangesNothingAndNeverWaits) {
    const std::string chemin = win::NativePath(CheminReglagesClientCfg());
    for (const bool tube : {true, false}) {
        SCOPED_TRACE(tube ? "pipe" : "folder");
        // Both calls fail if something already has this name, so the path must be free at the
        // start of each round. The owner's permissions are granted, so that it is the kind of
        // entry, not a denied access, that is tested.
        ASSERT_EQ(tube ? ::mkfifo(chemin.c_str(), 0600) : ::mkdir(chemin.c_str(), 0700), 0);
        TParametresServeurHTTP p;
        EXPECT_EQ(StockageNombreRecords(p.Table()), 27u);
        EXPECT_EQ(ValeurServeurHTTP(p, "Port"), "80");
        // Removed within the round because the next one creates a folder under the same name.
        if (tube) ::unlink(chemin.c_str());
        else ::rmdir(chemin.c_str());
    }
}

// The value is compared with its case, while the parameter's name is not: "TRUE" reads as false,
// yet "conserverfichiersaisie" finds the row.
TEST_F(ParametresServeurHTTPTest, BooleanReaderTakesOnlyOneOrLowerCaseTrue) {
    const struct {
        const char* valeur;
        bool vrai;
    } cas[] = {{"true", true}, {"1", true}, {"TRUE", false}, {"True", false}, {"yes", false}, {"", false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.valeur);
        EcrireFichierServeurHTTP(CheminReglagesClientCfg(), LigneClientCfgServeurHTTP("ConserverFichierSaisie", "boolean", "7.0.0.0", c.valeur));
        TParametresServeurHTTP p;
        EXPECT_EQ(p.ParametreServeurBooleen("ConserverFichierSaisie"), c.vrai);
        EXPECT_EQ(p.ParametreServeurBooleen("conserverfichiersaisie"), c.vrai);
    }
    // The last case's file is still there, but its only line concerns "ConserverFichierSaisie", so
    // it does not disturb the rows used here.
    TParametresServeurHTTP p;
    // A string row holding "true" is no boolean; an absent name is false.
    ASSERT_TRUE(p.ParametreServeurRemplacer("IPPublique", kTypeParametreServeurChaine, "true", "7.0.0.0"));
    // The replacement above succeeded, so the row does hold the text "true"; only its string type
    // makes the answer false.
    EXPECT_FALSE(p.ParametreServeurBooleen("IPPublique"));
    EXPECT_FALSE(p.ParametreServeurBooleen("Absent"));
}

TEST_F(ParametresServeurHTTPTest, AddRefusesAnExistingNameAndReplaceNeedsAChange) {
    EffacerFichierServeurHTTP(CheminReglagesClientCfg());
    TParametresServeurHTTP p;
    // Names are compared without case, so "PORT" collides with the default "Port".
    EXPECT_FALSE(p.ParametreServeurAjouter("PORT", kTypeParametreServeurChaine, "1", "7.0.0.0"));
    const std::string long45(45, 'N');
    // Each text is cut to its field instead of being refused: the name from 45 to 40 characters,
    // the value from 300 to 255, the version from 23 to 20.
    EXPECT_TRUE(p.ParametreServeurAjouter(long45, kTypeParametreServeurChaine, std::string(300, 'v'), "1.2.3.4.5.6.7.8.9.10.11"));
    // The row is found under the cut name, the only one it has in the table.
    const std::optional<LigneParametreServeur> ajoute = p.Parametre(std::string(40, 'N'));
    ASSERT_TRUE(ajoute);
    EXPECT_EQ(ajoute->Valeur.Texte(), std::string(255, 'v'));
    EXPECT_EQ(ajoute->VersionMinimale.Texte(), std::string("1.2.3.4.5.6.7.8.9.10.11").substr(0, 20));
    // Same first 40 characters: the same name once cut.
    EXPECT_FALSE(p.ParametreServeurAjouter(std::string(40, 'N') + "autre", kTypeParametreServeurChaine, "", ""));

    EXPECT_FALSE(p.ParametreServeurRemplacer("Port", kTypeParametreServeurChaine, "80", "7.0.0.0")) << "same value";
    // Versions are compared as text, so a single trailing space is enough to refuse, even with a
    // new value.
    EXPECT_FALSE(p.ParametreServeurRemplacer("Port", kTypeParametreServeurChaine, "81", "7.0.0.0 ")) << "version text differs";
    EXPECT_FALSE(p.ParametreServeurRemplacer("Absent", kTypeParametreServeurChaine, "81", "7.0.0.0"));
    // The version given is the 20 characters actually stored and the value is new, so only the
    // name's length can cause the refusal. Adding cuts a long name, replacing does not.
    EXPECT_FALSE(p.ParametreServeurRemplacer(long45, kTypeParametreServeurChaine, "w", "1.2.3.4.5.6.7.8.9.10"))
        << "a name longer than 40 is no name of the table";
    EXPECT_TRUE(p.ParametreServeurRemplacer("port", kTypeParametreServeurChaine, "81", "7.0.0.0"));
    EXPECT_EQ(ValeurServeurHTTP(p, "Port"), "81");
    // The 27 defaults and the one row added; neither the refusals nor the replacement changed the
    // count.
    EXPECT_EQ(StockageNombreRecords(p.Table()), 28u);
}

// 0 is the answer for a name that is no type. Case is ignored but spaces are not trimmed, so "
// string" gives 0, and "bool" is not taken as a short form.
TEST(TypeParametreServeurHTTPTest, TypeNamesIgnoreCase) {
    const struct {
        const char* nom;
        uint8_t type;
    } cas[] = {{"cardinal", 1}, {"CARDINAL", 1}, {"Boolean", 2}, {"string", 3}, {"String", 3},
               {"", 0},         {"integer", 0},  {" string", 0}, {"bool", 0}};
    for (const auto& c : cas) EXPECT_EQ(TypeParametreServeur(c.nom), c.type) << c.nom;
}

// Starts the identifier types, the server parameters and the request buffer again as the module
// start does, in the order of the module lists; gives the program's state back, with no file, on
// leaving.
class RedemarrageServeurHTTPEssai {
public:
    // Restarts nothing by itself: a test declares the guard, writes its file, then calls
    // Redemarrer.
    RedemarrageServeurHTTPEssai() = default;
    // The files go first and the restart comes last, so that the modules start again on their
    // defaults. The file beside the program is removed only if this guard wrote it.
    ~RedemarrageServeurHTTPEssai() {
        EffacerFichierServeurHTTP(CheminReglagesClientCfg());
        if (programmeEcrit_) EffacerFichierServeurHTTP(CheminProgrammeClientCfg());
        Redemarrer();
    }
    void EcrireACoteDuProgramme(const std::string& octets) {
        // Set before the write, so that a file written only in part is removed as well.
        programmeEcrit_ = true;
        EcrireFichierServeurHTTP(CheminProgrammeClientCfg(), octets);
    }
    static void Redemarrer() {
        // Keeps the modules in the order of the lists, which is their start order. The pointers
        // are used after the loop, so the lists must refer to modules that outlive it.
        std::vector<const Module*> concernes;
        for (const ListeModules liste : {ModulesWeb(), ModulesPublication()})
            for (const Module& m : liste)
                if (std::string(m.nom) == "TypesIdentifiantsWeb" || std::string(m.nom) == "ParametresServeurHTTP" ||
                    std::string(m.nom) == "BufferRequetesTavelin")
                    concernes.push_back(&m);
        // If a module is missing from the lists or renamed, this returns before anything is
        // finalised and the running state stays whole.
        ASSERT_EQ(concernes.size(), 3u);
        // Finalises in reverse order, so a module ends before those started ahead of it, then
        // starts them forward again. Objects obtained from these modules before the call must be
        // fetched again through their globals.
        for (auto it = concernes.rbegin(); it != concernes.rend(); ++it) (*it)->finaliser();
        for (const Module* m : concernes) m->initialiser();
    }

private:
    bool programmeEcrit_ = false;
};

// Looks at the program's own buffer without restarting it, so it relies on the other tests putting
// the default state back.
TEST(DemarrageServeurHTTPTest, BufferIsCreatedZeroedWithItsJournal) {
    ASSERT_NE(ParametresServeurHTTP, nullptr);
    ASSERT_NE(BufferRequetesTavelin, nullptr);
    const TBufferRequetesTavelin& b = *BufferRequetesTavelin;
    EXPECT_EQ(b.CompteurA, 0);
    // Two of the four counters start at 1, so the buffer is not simply cleared as a whole.
    EXPECT_EQ(b.CompteurB, 1);
    EXPECT_EQ(b.CompteurC, 1);
    EXPECT_EQ(b.CompteurD, 0);
    EXPECT_EQ(b.EntreZones, 0);
    EXPECT_EQ(b.PremiereZone.size(), 80000u);
    EXPECT_EQ(b.SecondeZone.size(), 40000u);
    auto nul = [](uint8_t o) { return o == 0; };
    EXPECT_TRUE(std::all_of(b.PremiereZone.begin(), b.PremiereZone.end(), nul));
    EXPECT_TRUE(std::all_of(b.SecondeZone.begin(), b.SecondeZone.end(), nul));
    ASSERT_NE(b.Journal, nullptr);
    EXPECT_EQ(b.Journal->Dossier, "journaux");
    EXPECT_EQ(b.Journal->Nom, "Saisies");
    EXPECT_EQ(b.Journal->Extension, "log");
    EXPECT_EQ(b.Journal->Prefixe, "Saisies-");
    // Only the length and the alphabet of the code are checked, capitals and digits, not its
    // value.
    ASSERT_EQ(b.Journal->Code.size(), 14u);
    for (char c : b.Journal->Code) EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) << c;
    EXPECT_FALSE(b.ConserverFichiersSaisie);
    // Nobody holds the lock.
    ASSERT_TRUE(BufferRequetesTavelin->Verrou.try_lock());
    // The buffer belongs to the program and outlives this test, so the lock just taken must be
    // given back.
    BufferRequetesTavelin->Verrou.unlock();
}

// The flag follows the boolean reader's rule: "1" sets it, "TRUE" does not.
TEST(DemarrageServeurHTTPTest, KeepEntryFilesFlagFollowsTheSettingsFolderFile) {
    const struct {
        const char* valeur;
        bool drapeau;
    } cas[] = {{"true", true}, {"TRUE", false}, {"1", true}, {"false", false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.valeur);
        // Declared inside the loop, so each round ends by removing the file and restarting; the
        // next value starts from the defaults.
        RedemarrageServeurHTTPEssai garde;
        EcrireFichierServeurHTTP(CheminReglagesClientCfg(), LigneClientCfgServeurHTTP("ConserverFichierSaisie", "Boolean", "7.0.0.0", c.valeur) + "\n");
        // The flag is taken from the file at the start of the modules, so writing the file has no
        // effect on it until this restart.
        RedemarrageServeurHTTPEssai::Redemarrer();
        ASSERT_NE(BufferRequetesTavelin, nullptr);
        EXPECT_EQ(BufferRequetesTavelin->ConserverFichiersSaisie, c.drapeau);
    }
    // The guard's restart without a file leaves the default.
    EXPECT_FALSE(BufferRequetesTavelin->ConserverFichiersSaisie);
}

// The identifier types start first: the program's parameters find their three defaults in place.
TEST(DemarrageServeurHTTPTest, StartedParametersHoldTheIdentifierTypesDefaults) {
    // No file is written here; the guard only ensures a last restart on leaving.
    RedemarrageServeurHTTPEssai garde;
    RedemarrageServeurHTTPEssai::Redemarrer();
    ASSERT_NE(ParametresServeurHTTP, nullptr);
    EXPECT_EQ(ValeurServeurHTTP(*ParametresServeurHTTP, "TypeIdentifiantProfesseur"), "NUMEN");
    EXPECT_EQ(ValeurServeurHTTP(*ParametresServeurHTTP, "TypeIdentifiantResponsable"), "Nom + Pr\xE9nom + Code INE");
    EXPECT_EQ(ValeurServeurHTTP(*ParametresServeurHTTP, "TypeIdentifiantEleve"), "Code INE");
}

// Both values in the file differ from the defaults, false and 80, so reading it would show at
// once.
TEST(DemarrageServeurHTTPTest, FileBesideTheExecutableIsNotRead) {
    RedemarrageServeurHTTPEssai garde;
    const std::string lignes = LigneClientCfgServeurHTTP("ConserverFichierSaisie", "Boolean", "7.0.0.0", "true") + "\n" +
                               LigneClientCfgServeurHTTP("Port", "string", "7.0.0.0", "8081") + "\n";
    // Written through the guard so that it is also removed at the end, even if an assertion stops
    // the test.
    garde.EcrireACoteDuProgramme(lignes);
    RedemarrageServeurHTTPEssai::Redemarrer();
    EXPECT_FALSE(BufferRequetesTavelin->ConserverFichiersSaisie);
    EXPECT_EQ(ValeurServeurHTTP(*ParametresServeurHTTP, "Port"), "80");

    // The file beside the program still says 8081. Getting 8082 shows that the settings folder
    // alone decides, and that the restart does read a file when it is in the right place.
    EcrireFichierServeurHTTP(CheminReglagesClientCfg(), LigneClientCfgServeurHTTP("Port", "string", "7.0.0.0", "8082"));
    RedemarrageServeurHTTPEssai::Redemarrer();
    EXPECT_EQ(ValeurServeurHTTP(*ParametresServeurHTTP, "Port"), "8082");
}

} // namespace
} // namespace tvl
