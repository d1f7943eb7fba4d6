/*
 * Tests how texts are found by key or by resource number, and how the language module that
 * supplies them is chosen, updated and replaced. Parsing is checked on private tables, while the
 * other tests go through the dictionary and configuration shared by the whole process. A change of
 * module follows a path: the configuration may give an update address, the file is fetched and
 * checked, subscribers vote, and only then do the texts change. Tests that disturb the shared
 * state restore the French module before they end, because later ones expect its texts.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "ServeurHttpEssai.h"
#include "foundation/ChaineUnicode.h"
#include "foundation/ChainesRessources.h"
#include "objectdb/ChangementDeLangue.h"
#include "objectdb/HooksTraduction.h"
#include "objectdb/Traduction.h"

namespace tvl {
namespace {

// La réponse du dictionnaire lui-même : vide pour une clé qu'il ne tient pas.
std::string TexteDe(const std::string& cle) {
    std::string t;
    TraduireCle(cle, CP_ANSI, t);
    return t;
}

std::string Chemin(const QTemporaryDir& d, const char* nom) { return (d.path() + "/" + nom).toStdString(); }

// La lecture par le dictionnaire d'une ressource "CHAINES", sur une table à lui.
struct Lecture {
    // Declared first, the folder is destroyed last. The destructor's body frees the module before
    // that, so its file is deleted only once it is no longer loaded.
    QTemporaryDir dossier;
    ModuleHandle module = 0;
    TTableTraductions table;

    explicit Lecture(const std::string& chaines) {
        const std::string f = Chemin(dossier, "essai.tlr");
        win::WriteModuleFile(f, {{"CHAINES", chaines}});
        module = win::LoadDataModule(f);
        // The shared dictionary only lends its parser here: the entries go into this object's own
        // table, and Liberer balances Acquerir.
        TDictionnaire::Acquerir()->LireChaines(module, table);
        TDictionnaire::Liberer();
    }
    ~Lecture() { win::FreeDataModule(module); }

    // Le texte de la clé en 1252, ou "<absente>".
    std::string Texte(const std::string& cle) {
        // Left unset on purpose: it is read only when the search has succeeded.
        uint32_t ligne;
        if (!table.ChercherParCle(cle, ligne)) return "<absente>";
        return table.ChaineDeLigne(ligne)->GetTexte(CP_ANSI);
    }
};

TEST(Traduction, LectureDesChaines) {
    // The bytes are UTF-8, as in a module, while the expected texts are in 1252. The XML
    // declaration and the outer element are skipped; only the chaine elements give entries.
    Lecture l("<?xml version=\"1.0\"?><chaines>\n"
              "<chaine cle=\"Bonjour\">Bonjour \xC3\xA0 tous</chaine>\n"
              "<chaine cle=\"bonjour\">second</chaine>\n"
              "<chaine cle=\" Espace \">avec espaces</chaine>\n"
              "<chaine id=\"3\" cle=\"Entites\">&amp;lt;b&gt; &quot;x&quot; &#233;</chaine>\n"
              "<chaine cle=\"Lignes\">un\ndeux\r\ntrois\rquatre</chaine>\n"
              "<chaine cle=\"Cl&eacute;&amp;\">cl\xC3\xA9 \xE2\x82\xAC \xE2\x98\x83</chaine>\n"
              "</chaines>");
    // Keys keep their spaces, hence no match for Espace without them. In Entites, &amp;lt; first
    // becomes &lt; and then <, which shows that &amp; is replaced before &lt;. In Lignes, a lone
    // LF, a CR LF and a lone CR each become one CR LF.
    const struct {
        const char* cle;
        const char* texte;
    } cas[] = {
        {"Bonjour", "Bonjour \xE0 tous"},
        {"BONJOUR", "Bonjour \xE0 tous"},  // casse ignorée ; la première de deux clés égales
        {" Espace ", "avec espaces"},
        {"Espace", "<absente>"},
        {"Entites", "<b> \"x\" &#233;"},   // remplacées tour à tour ; les références numériques restent
        {"Lignes", "un\r\ndeux\r\ntrois\r\nquatre"},
        {"Cl&eacute;&", "cl\xE9 \x80 ?"},  // seules les quatre entités ; un caractère hors de 1252 : "?"
    };
    for (const auto& c : cas) EXPECT_EQ(l.Texte(c.cle), c.texte) << c.cle;
    // Both Bonjour and bonjour are counted, although a search reaches only the first.
    EXPECT_EQ(l.table.NombreEntrees(), 6u);
}

TEST(Traduction, EntreeNonTermineeFinitLaLecture) {
    // An entry without its closing tag is dropped, but those already read stay. In the second row,
    // the key starting at b swallows the text B and the next opening tag, then takes C as its
    // text: two entries instead of three.
    const struct {
        const char* chaines;
        uint32_t entrees;
    } cas[] = {
        {"<chaine cle=\"a\">A</chaine><chaine cle=\"b\">B", 1},
        // La clé court jusqu'au prochain guillemet suivi de ">" : ici jusqu'à celui de la troisième entrée.
        {"<chaine cle=\"a\">A</chaine><chaine cle=\"b>B</chaine><chaine cle=\"c\">C</chaine>", 2},
        {"<chaine cle=\"a\">A</chaine><chaine cle=\"b", 1},
        {"", 0},
        {"sans entree", 0},
    };
    for (const auto& c : cas) {
        Lecture l(c.chaines);
        EXPECT_EQ(l.table.NombreEntrees(), c.entrees) << c.chaines;
        // The rows with no entry have no key a to look for.
        if (c.entrees) {
            EXPECT_EQ(l.Texte("a"), "A");
        }
    }
}

TEST(Traduction, TableDesChainesDeRessource) {
    Lecture l("<chaine cle=\"Unite_RS_Traduite\">traduite</chaine>");
    // The defines link a name to a number and the string table links the name to its compiled
    // text; reading has to join the two through the name. The literal is split after \xE9 because
    // the following e would be taken as another hexadecimal digit.
    const std::string map =
        "/* commentaire */\r\n#define Unite_RS_Traduite 65001\r\n#define Unite_RS_Deux 65000\r\n"
        "#define Unite_RS_Court 123\r\n"
        "STRINGTABLE\r\nBEGIN\r\n\tUnite_RS_Traduite,\t\"compil\xE9" "e\"\r\n"
        "\tUnite_RS_Deux,\t\"un\\r\\ndeux \\\"cit\xE9\\\" \\\\ fin\"\r\nEND\r\n";
    TDictionnaire* d = TDictionnaire::Acquerir();
    // 77 stands for the module that owns these numbers. The same number searched under 78 is not
    // found, so numbers from two modules cannot collide.
    d->LireDRC(l.table, map, 77, true);
    TDictionnaire::Liberer();
    uint32_t ligne;
    ASSERT_TRUE(l.table.ChercherParIdRessource(65001, 77, ligne));
    EXPECT_EQ(l.table.ChaineDeLigne(ligne)->GetTexte(CP_ANSI), "traduite");  // le texte du module l'emporte
    ASSERT_TRUE(l.table.ChercherParIdRessource(65000, 77, ligne));
    EXPECT_EQ(l.table.ChaineDeLigne(ligne)->GetTexte(CP_ANSI), "un\r\ndeux \"cit\xE9\" \\ fin");
    EXPECT_FALSE(l.table.ChercherParIdRessource(65000, 78, ligne));
    EXPECT_FALSE(l.table.ChercherParIdRessource(123, 77, ligne));  // pas cinq chiffres
    // The number of three digits is not merely hidden from the search by number: its name does not
    // enter the table as a key either.
    EXPECT_EQ(l.Texte("Unite_RS_Court"), "<absente>");
}

TEST(Traduction, ModuleFrancaisEtChainesDuProgramme) {
    // Checked first because the texts expected below come from the French module.
    EXPECT_TRUE(ModuleDeRessourcesCharge());
    EXPECT_EQ(TexteDe("SaisieDureeL"), "La dur\xE9" "e doit \xEAtre comprise entre");
    // The search ignores the case of the key.
    EXPECT_EQ(TexteDe("saisiedureel"), TexteDe("SaisieDureeL"));
    EXPECT_EQ(TexteDe("CleQuiNExistePas"), "");
    // L'appel de chaque couche n'est jamais vide : une clé inconnue vaut pour elle-même.
    EXPECT_EQ(TraduireCle("CleQuiNExistePas"), "CleQuiNExistePas");
    EXPECT_EQ(TraduireCle("SaisieDureeL"), TexteDe("SaisieDureeL"));
    std::string t;
    // The same entry is served in the page asked for: the é that was one byte in 1252 takes two in
    // UTF-8.
    TraduireCle("SaisieDureeL", CP_UTF8, t);
    EXPECT_EQ(t, "La dur\xC3\xA9" "e doit \xC3\xAAtre comprise entre");
    // Les chaînes de ressource par numéro, tirées de la liste du programme.
    TraduireRessource(65243, win::kMainInstance, CP_ANSI, t);
    EXPECT_EQ(t, RS_PageDeCodeInconnue_D.Texte);
    EXPECT_EQ(ChargerChaineRessource(RS_DomaineAu), "au");
    // An unknown resource number gives an empty text, unlike an unknown key, which stands for
    // itself.
    TraduireRessource(12345, win::kMainInstance, CP_ANSI, t);
    EXPECT_EQ(t, "");
    // The supplied default is what comes back, even though this key has a text in the module.
    TraduireCleParDefaut("SaisieDureeL", "d\xE9" "faut", t);
    EXPECT_EQ(t, "d\xE9" "faut");
    // Pendant que le dictionnaire est dans une recherche, les chaînes de ressource viennent compilées.
    TraductionEnCours = true;
    EXPECT_EQ(LoadResStringModifiee(RS_DomaineAu), "au");
    // The flag is global. The expectation above does not stop the test on failure, so this reset
    // is reached even then, and later lookups are not left on the compiled texts.
    TraductionEnCours = false;
    EXPECT_EQ(LoadStrModifiee(65157), "le");
    EXPECT_EQ(LoadStrModifiee(1), "");
}

// Chaque clé que demande le code a son texte français, et chaque chaîne de ressource est dans la liste.
TEST(Traduction, ChaqueCleDuCodeASonTexte) {
    namespace fs = std::filesystem;
    // Only calls whose first argument is a literal without a backslash are recognised; a key held
    // in a variable or written with an escape is not checked. The re delimiter is needed because
    // the pattern itself contains a parenthesis followed by a quote.
    const std::regex appel(R"re(\bTraduireCle\(\s*"([^"\\]+)")re");
    const std::regex ressource(R"re(\bTChaineRessource\s+(RS_\w+)\s*=)re");
    // Sets report a key once per file, however often the file uses it, and in a stable order.
    std::set<std::string> manquantes, horsListe, enUtf8;
    int cles = 0;
    for (const auto& e : fs::recursive_directory_iterator(TVL_SOURCE_DIR)) {
        const std::string chemin = e.path().string();
        // The relative path must start with a slash for the exclusions below to match, so
        // TVL_SOURCE_DIR must not end with one.
        const std::string relatif = chemin.substr(std::string(TVL_SOURCE_DIR).size());
        // Tests are left out because they ask for missing keys on purpose, as CleQuiNExistePas
        // above. These are prefix tests, so a folder such as build-debug is excluded too.
        if (relatif.rfind("/build", 0) == 0 || relatif.rfind("/tests", 0) == 0 || relatif.rfind("/.", 0) == 0) continue;
        if (!e.is_regular_file() || (e.path().extension() != ".cpp" && e.path().extension() != ".h")) continue;
        std::ifstream f(chemin, std::ios::binary);
        // The iterators below point into this string, so it has to be a named object that outlives
        // the loops.
        const std::string source((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        for (std::sregex_iterator it(source.begin(), source.end(), appel), fin; it != fin; ++it) {
            ++cles;
            // Goes through TexteDe and not the one-argument TraduireCle, which would return the
            // key itself and hide the missing text.
            if (TexteDe((*it)[1]).empty()) manquantes.insert((*it)[1].str() + " (" + relatif + ")");
        }
        // A match is a failure without further lookup: a string defined in this form in a source
        // file is by that fact outside the list.
        for (std::sregex_iterator it(source.begin(), source.end(), ressource), fin; it != fin; ++it)
            horsListe.insert((*it)[1].str() + " (" + relatif + ")");
        // Les clés du module sont dans la page de codes du programme : un accent tapé dans une clé (les
        // sources sont en UTF-8) n'est jamais trouvé ; il s'écrit \xE9.
        for (const char* prefixe : {"\"Ecn", "\"Tvl", "\"Fen", "\"Vcl"}) {
            for (size_t i = source.find(prefixe); i != std::string::npos; i = source.find(prefixe, i + 1)) {
                // Stopping at a line end as well as at a quote keeps an unclosed quote from
                // running on into the following lines.
                const size_t fin = source.find_first_of("\"\n", i + 1);
                if (fin == std::string::npos) break;
                const std::string cle = source.substr(i + 1, fin - i - 1);
                // Where char is signed, an accented byte is negative and would never reach 0x80
                // without the cast.
                if (std::any_of(cle.begin(), cle.end(), [](char ch) { return static_cast<unsigned char>(ch) >= 0x80; }))
                    enUtf8.insert(cle + " (" + relatif + ")");
            }
        }
    }
    // Guards against an empty pass: a wrong folder or a broken pattern would find no key and
    // therefore no failure.
    EXPECT_GT(cles, 20);
    // Each missing key is its own failure, so one run lists them all.
    for (const std::string& m : manquantes) ADD_FAILURE() << "cl\xC3\xA9 sans texte fran\xC3\xA7" "ais : " << m;
    for (const std::string& m : horsListe) ADD_FAILURE() << "cha\xC3\xAEne de ressource hors de la liste : " << m;
    for (const std::string& m : enUtf8) ADD_FAILURE() << "cl\xC3\xA9 \xC3\xA9" "crite en UTF-8 : " << m;
}

TEST(ChangementDeLangue, ChoixDuModuleSelonConfig) {
    // The first line that applies wins, in file order: Defaut placed before fr hides it. The
    // language must match exactly, so FR-fr does not serve fr-FR. Lines without an equals sign or
    // with an empty name are skipped, and an empty value gives an empty result rather than the
    // bare folder. With only LF between two lines, both form a single value.
    const struct {
        const char* config;
        const char* module;
    } cas[] = {
        {"Defaut=Anglais.dll\r\nfr=Francais.dll\r\n", "/p/Anglais.dll"},
        {"fr=Francais.dll\r\nDefaut=Anglais.dll", "/p/Francais.dll"},
        {"fr-FR=FrFr.dll\r\nfr=Francais.dll", "/p/FrFr.dll"},
        {"FR-fr=x.dll\r\nDefaut=d.dll", "/p/d.dll"},
        {"FR-fr=x.dll", ""},
        {"sans egal\r\n=vide\r\nfr=f.dll", "/p/f.dll"},
        {"=fr.dll\r\nen=e.dll", ""},
        {"fr=", ""},
        {"fr=f.dll\nDefaut=d.dll", "/p/f.dll\nDefaut=d.dll"},  // les lignes finissent par CR LF seulement
        {"", ""},
    };
    for (const auto& c : cas)
        EXPECT_EQ(TImplChangementDeLangue::FichierModuleSelon(c.config, "fr", "FR", "/p/"), c.module) << c.config;
    // The update entry is recognised only after a CR LF, so on the very first line it is not seen.
    // The end of the text closes it as well as a CR LF does.
    EXPECT_EQ(TImplChangementDeLangue::CheminMiseAJourSelon("CheminMiseAJour=http://a/"), "");
    EXPECT_EQ(TImplChangementDeLangue::CheminMiseAJourSelon("fr=f\r\nCheminMiseAJour=http://a/\r\nx=y"), "http://a/");
    EXPECT_EQ(TImplChangementDeLangue::CheminMiseAJourSelon("fr=f\r\nCheminMiseAJour=http://b/"), "http://b/");
}

// Un abonné qui note ce qu'on lui dit et répond comme on le lui demande.
class AbonneEssai : public TObjetInterfacable, public INotifiableLangue {
public:
    bool Accepter = true;
    int Preparations = 0, Applications = 0;
    // Counts the request and casts the vote; the module handle is not used.
    bool PreparerLangue(ModuleHandle) override {
        ++Preparations;
        return Accepter;
    }
    // Called only once the change has been accepted, so its count separates a vote from a real
    // switch.
    void AppliquerLangue(ModuleHandle) override { ++Applications; }
};

class ChangementDeLangueEssai : public ::testing::Test {
protected:
    QTemporaryDir dossier;
    // The French module is expected beside the test executable; TearDown reloads it from there.
    const std::string francais = TImplChangementDeLangue::DossierExecutable() + "Francais.tlr";

    // Writes a module holding a single CHAINES resource and returns its path. The file lives as
    // long as the fixture's temporary folder.
    std::string Module(const char* nom, const std::string& chaines) {
        const std::string f = Chemin(dossier, nom);
        win::WriteModuleFile(f, {{"CHAINES", chaines}});
        return f;
    }
    // Drops the test's configuration first, so that the reload does not use its update address,
    // then puts the French texts back for the following tests. The folder disappears only
    // afterwards, when its module is no longer current.
    void TearDown() override {
        TImplChangementDeLangue::OublierConfiguration();
        ASSERT_TRUE(TImplChangementDeLangue::ChargerModule(francais, nullptr));
        EXPECT_TRUE(ModuleDeRessourcesCharge());
    }
};

TEST_F(ChangementDeLangueEssai, RefuseSansChainesAccepteAvec) {
    const std::string avant = TexteDe("SaisieDureeL");
    // A well-formed module with no entry is refused just like a missing file, and in both cases
    // the texts in use stay.
    EXPECT_FALSE(TImplChangementDeLangue::ChargerModule(Module("vide.tlr", "rien"), nullptr));
    EXPECT_FALSE(TImplChangementDeLangue::ChargerModule(Chemin(dossier, "absent.tlr"), nullptr));
    EXPECT_EQ(TexteDe("SaisieDureeL"), avant);

    EXPECT_TRUE(TImplChangementDeLangue::ChargerModule(
        Module("autre.tlr", "<chaine cle=\"SaisieDureeL\">Duration must lie between</chaine>"), nullptr));
    EXPECT_EQ(TexteDe("SaisieDureeL"), "Duration must lie between");
    // A key that the new module lacks gives an empty text.
    EXPECT_EQ(TexteDe("SaisieDureee"), "");
    // Les chaînes de ressource du programme gardent leurs textes à travers la table.
    EXPECT_EQ(ChargerChaineRessource(RS_DomaineAu), "au");
}

TEST_F(ChangementDeLangueEssai, AbonnesVotentPuisBasculent) {
    AbonneEssai a, b;
    // The subscription holds the address of a local object, hence the removals at the end, before
    // a and b are destroyed. A second subscription of the same object is refused, so it is not
    // notified twice.
    EXPECT_TRUE(TChangementDeLangue::Abonner(&a));
    EXPECT_FALSE(TChangementDeLangue::Abonner(&a));
    EXPECT_TRUE(TChangementDeLangue::Abonner(&b));
    const std::string module = Module("m.tlr", "<chaine cle=\"SaisieDureeL\">autre</chaine>");
    // One refusal is enough to cancel the change: a was consulted and agreed, but its
    // AppliquerLangue is not called and the texts stay as they were.
    b.Accepter = false;
    const std::string avant = TexteDe("SaisieDureeL");
    EXPECT_FALSE(TImplChangementDeLangue::ChargerModule(module, nullptr));
    EXPECT_EQ(TexteDe("SaisieDureeL"), avant);
    EXPECT_EQ(a.Preparations, 1);
    EXPECT_EQ(a.Applications, 0);
    b.Accepter = true;
    EXPECT_TRUE(TImplChangementDeLangue::ChargerModule(module, nullptr));
    // The vote starts afresh on each attempt; the agreement given the first time is not
    // remembered.
    EXPECT_EQ(a.Preparations, 2);
    EXPECT_EQ(a.Applications, 1);
    EXPECT_EQ(b.Applications, 1);
    EXPECT_TRUE(TChangementDeLangue::Desabonner(&a));
    EXPECT_FALSE(TChangementDeLangue::Desabonner(&a));
    EXPECT_TRUE(TChangementDeLangue::Desabonner(&b));
}

TEST_F(ChangementDeLangueEssai, MiseAJourDuModuleParHttp) {
    const std::string bon = win::BuildModuleImage({{"CHAINES", "<chaine cle=\"SaisieDureeL\">neuf</chaine>"}});
    // The server's function captures this by reference, so assigning it before a load decides the
    // next answer. It is declared before the server and therefore outlives it.
    std::string servi;
    essai::ServeurHttpEssai serveur([&](const std::string& chemin) -> std::string {
        if (chemin != "/maj/m.tlr") return "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n";
        // Announces 99999 bytes and sends far fewer: even with a complete module inside, the
        // transfer counts as cut off.
        if (servi == "coupe") return "HTTP/1.1 200 OK\r\nContent-Length: 99999\r\n\r\n" + bon;
        return essai::ServeurHttpEssai::Ok(servi);
    });
    const std::string ancien = Module("m.tlr", "<chaine cle=\"SaisieDureeL\">ancien</chaine>");
    // The update entry comes second because it is found only after a CR LF. The module's file name
    // is added to the address, which gives the path /maj/m.tlr.
    TImplChangementDeLangue::DefinirConfiguration("Defaut=m.tlr\r\nCheminMiseAJour=" + serveur.Adresse() + "maj/");
    // Ce qui n'est pas un module entier laisse l'ancien fichier en place.
    for (const std::string& reponse : {std::string("<!DOCTYPE html><p>erreur</p>"), std::string("court"),
                                       std::string("coupe"), bon.substr(0, bon.size() - 1)}) {
        // The last of the answers is the right module less one byte, so a check of its beginning
        // alone would not catch it.
        servi = reponse;
        // A failed update does not make the load fail: the existing file is used.
        EXPECT_TRUE(TImplChangementDeLangue::ChargerModule(ancien, nullptr));
        EXPECT_EQ(TexteDe("SaisieDureeL"), "ancien") << reponse;
    }
    servi = bon;
    EXPECT_TRUE(TImplChangementDeLangue::ChargerModule(ancien, nullptr));
    // The new text appears in the same call, so the file is replaced before it is loaded, and it
    // stays on disk as a complete module.
    EXPECT_EQ(TexteDe("SaisieDureeL"), "neuf");
    EXPECT_TRUE(win::IsModuleFile(ancien));
    // Four bad answers and one good one make five requests: one per load, with no retry.
    EXPECT_EQ(serveur.Requetes(), 5);
}

TEST(HooksTraduction, DecisionAuDemarrage) {
    // The project name is taken from the parentheses and its extension replaced by DRC. The flag
    // goes with a dpk name instead of a dpr one; without a project name the result is empty.
    EXPECT_EQ(NomDRCSelonMap(" Detailed map of segments\r\n (Gestion.dpr) ...", false), "Gestion.DRC");
    EXPECT_EQ(NomDRCSelonMap("(Outils.dpk)", true), "Outils.DRC");
    EXPECT_EQ(NomDRCSelonMap("sans projet", false), "");
    // This state is global to the process and is put back after the loop.
    const uint8_t avant = UNatureExecutable;
    // From the same starting value 0, the outcome depends on the configuration: 5 when it names no
    // module, 2 when it names one. Value 1 is left alone and 3 becomes 4.
    const struct {
        uint8_t nature;
        const char* config;
        uint8_t apres;
    } cas[] = {
        {1, "", 1},                       // préparé : rien à faire
        {0, "", 5},                       // pas préparé et pas de module : rien d'installé
        {0, "Defaut=Francais.tlr", 2},    // la langue chargée, l'aiguillage installé
        {3, "", 4},
    };
    for (const auto& c : cas) {
        // Set again for each row, since the previous installation has changed it. The
        // configuration must also be in place before the call that reads it.
        UNatureExecutable = c.nature;
        TImplChangementDeLangue::DefinirConfiguration(c.config);
        InstallerHooksSiNecessaire(nullptr);
        EXPECT_EQ(UNatureExecutable, c.apres) << int(c.nature) << " " << c.config;
    }
    UNatureExecutable = avant;
    TImplChangementDeLangue::OublierConfiguration();
    EXPECT_TRUE(ModuleDeRessourcesCharge());
}

// Sans module de langue, les chaînes du programme se résolvent encore, mais le contrôle au démarrage échoue.
TEST(Traduction, SansModuleDeLangue) {
    // The dictionary is discarded before the modules are reset, and the empty configuration is set
    // before the next lookup, so everything is rebuilt without a language module.
    TDictionnaire::Finaliser();
    win::ResetResourceModules();
    TImplChangementDeLangue::DefinirConfiguration("");
    EXPECT_FALSE(ModuleDeRessourcesCharge());
    EXPECT_EQ(ChargerChaineRessource(RS_DomaineAu), "au");
    std::string t;
    // The message saying that the module is absent must itself be available without that module,
    // so it comes from the program's own strings.
    TraduireRessource(65535, win::kMainInstance, CP_ANSI, t);
    EXPECT_EQ(t, RS_ModuleDeRessourcesAbsent.Texte);
    EXPECT_EQ(TexteDe("SaisieDureeL"), "");

    // The dictionary built meanwhile has no French text and must be discarded too; the checks
    // below confirm that the normal state is back for later tests.
    TDictionnaire::Finaliser();
    win::ResetResourceModules();
    TImplChangementDeLangue::OublierConfiguration();
    EXPECT_TRUE(ModuleDeRessourcesCharge());
    EXPECT_NE(TexteDe("SaisieDureeL"), "");
}

#ifdef TVL_TAVELIN
// Le programme refuse de démarrer sans son module de langue (les tests de la coquille le voient démarrer
// avec).
TEST(Programme, RefuseDeDemarrerSansModuleDeLangue) {
    namespace fs = std::filesystem;
    QTemporaryDir d;
    const fs::path dossier = d.path().toStdString();
    // Only the executable is copied, so the new folder has no language module beside it.
    fs::copy_file(TVL_TAVELIN, dossier / "tavelin");
    // The offscreen platform lets the program run without a display, its data and settings stay in
    // the temporary folder, and its error output goes to a file that is read back below. The
    // quotes protect a path containing spaces.
    const std::string commande = "cd '" + dossier.string() + "' && QT_QPA_PLATFORM=offscreen TAVELIN_DATA_DIR=. "
                                 "TAVELIN_CONFIG_DIR=. ./tavelin 2>sortie.txt";
    // The exit status alone would also accept a crash, so the message is checked as well.
    EXPECT_NE(std::system(commande.c_str()), 0);
    std::ifstream f(dossier / "sortie.txt");
    const std::string sortie((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_NE(sortie.find("Installation incorrecte : impossible de charger le module de ressources."), std::string::npos)
        << sortie;
}
#endif

} // namespace
} // namespace tvl
