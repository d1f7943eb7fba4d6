// The XML import base over a small two-table model: conversions, the dispatch of elements to
// articles, the one-pass reading with its gauge, and the refusals of hostile files as the French
// message naming file and place, what was read before staying and the later files left unread.
#include "imports/xml/BaseDbXML.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <optional>
#include <sys/inotify.h>
#include <sys/time.h>
#include <unistd.h>

#include "controls/EcranPatience.h"
#include "foundation/DateHeure.h"
#include "objectdb/ListeArticles.h"
#include "objectdb/ProprietesPubliees.h"

namespace tvl {
namespace {

// A pupil: NOM (1) and CODE (2), found by CODE.
class TEleveEssaiXml : public TArticleDbXML {
    TVL_CLASSE(TEleveEssaiXml)
public:
    static constexpr int32_t kNom = 1, kCode = 2;
    // The article class itself says which element opens one of its rows, while TFichierEssaiXml
    // only names the block ELEVES around them and gives this class for it.
    void DefinirAssociations(TDbXMLReader& l) const override { l.AjouterAssociation("ELEVE", gaArticle, Classe()); }
    void DefinirChamps(TDbXMLReader& l) const override {
        // The count is one more than the highest field number: fields are numbered from 1, so NOM
        // and CODE need 3, and the single UAJ of the other class needs 2. A field added here must
        // raise it too.
        l.DefinirNombreChamps(3);
        l.DefinirChamp(kNom, "NOM");
        l.DefinirChamp(kCode, "CODE");
    }
    void DefinirIndex(TTable& t) const override {
        // The base class must create its indexes first, since AffecterCle answers the fixed number
        // 2 for "Code". Creating "Code" before them would shift the numbers and send a key search
        // to another index.
        TArticleDbXML::DefinirIndex(t);
        t.CreerIndex("Code", {{kCode, 0, 0}}, ruiSansRegle);
    }
    TErreurStatut* Convertir(int32_t c, const std::string& texte) override {
        // The texts of attributes and of child elements both end up here. ConvertirEntier answers
        // -1 for a text it refuses, and the cast to unsigned makes that 4294967295, which is the
        // code the pupil with "-3" shows in Contenu.
        if (c == kNom) SetString(c, texte);
        else if (c == kCode) SetCardinal(c, static_cast<uint32_t>(TConversionBaseDbXML::ConvertirEntier(texte)));
        else return ChampInconnu();
        return nullptr;
    }
    // Prepares a search by key: the text is converted into the key field exactly as Convertir does
    // for CODE, and index receives the number of the index to search. The two conversions must
    // stay the same, or a pupil read from "007" would not be found by "7".
    void AffecterCle(const std::string& texte, int32_t& index) override {
        SetCardinal(kCode, static_cast<uint32_t>(TConversionBaseDbXML::ConvertirEntier(texte)));
        index = 2; // "Index0", "NumeroArticleTableQa", then "Code"
    }
};

// The one article of a kind-7 block: UAJ (1).
class TParametresEssaiXml : public TArticleDbXML {
    TVL_CLASSE(TParametresEssaiXml)
public:
    // This class associates no element of its own: PARAMETRES, declared by the file with
    // gaArticleSeul, is at once the block and its one article, so its children are directly the
    // fields.
    void DefinirChamps(TDbXMLReader& l) const override {
        l.DefinirNombreChamps(2);
        l.DefinirChamp(1, "UAJ");
    }
    TErreurStatut* Convertir(int32_t c, const std::string& texte) override {
        if (c != 1) return ChampInconnu();
        SetString(c, texte);
        return nullptr;
    }
};

// The two articles are given a creation function here. The table classes further down have none,
// because DefinirTables hands over TTableDbXML::Creer for them.
TVL_DEFINIR_CLASSE(TEleveEssaiXml, TArticleDbXML, &CreerInstance<TEleveEssaiXml>)
TVL_DEFINIR_CLASSE(TParametresEssaiXml, TArticleDbXML, &CreerInstance<TParametresEssaiXml>)

const TInfoPropriete kEleveEssaiXml[] = {
    {"Nom", "STRING", tkLString, nullptr, 1},
    {"Code", "CARDINAL", tkInteger, nullptr, 2},
};
const TInfoPropriete kParametresEssaiXml[] = {
    {"Uaj", "STRING", tkLString, nullptr, 1},
};

// Tables that note their transfer and answer the status they are given.
class TTableElevesEssaiXml : public TTableDbXML {
    TVL_CLASSE(TTableElevesEssaiXml)
public:
    TTableElevesEssaiXml(ClasseRef c, TBase* b) : TTableDbXML(c, b) {}
    // Each transfer adds its name to the one shared Journal, so the order and the number of the
    // calls can be read from a single string. Statut 0 stands for no status at all, hence the null
    // pointer; another value comes back in a new TErreurStatut whose text is "eleves".
    TErreurStatut* Transferer(TBaseDbXML&) override {
        Journal += "eleves;";
        return Statut ? new TErreurStatut("eleves", Statut) : nullptr;
    }
    // Both are static because Importer creates the tables itself: a test has no instance to
    // prepare beforehand. Their values therefore outlive a base, and a test that depends on them
    // must set them first.
    static inline std::string Journal;
    static inline uint8_t Statut = 0;
};
class TTableParametresEssaiXml : public TTableDbXML {
    TVL_CLASSE(TTableParametresEssaiXml)
public:
    TTableParametresEssaiXml(ClasseRef c, TBase* b) : TTableDbXML(c, b) {}
    TErreurStatut* Transferer(TBaseDbXML&) override {
        TTableElevesEssaiXml::Journal += "parametres;";
        return nullptr;
    }
};
TVL_DEFINIR_CLASSE(TTableElevesEssaiXml, TTableDbXML)
TVL_DEFINIR_CLASSE(TTableParametresEssaiXml, TTableDbXML)

class TFichierEssaiXml : public TFichierXML {
public:
    // These four names are the outer structure of the documents, one for each kind tested: the
    // root, a block of several articles, a block that is itself one article, and BLOC, which is
    // merely passed through so that ELEVES is still recognised inside it.
    void DefinirAssociations(TDbXMLReader& l) const override {
        l.AjouterAssociation("RACINE", gaRacine, nullptr);
        l.AjouterAssociation("ELEVES", gaTable, TEleveEssaiXml::Classe());
        l.AjouterAssociation("PARAMETRES", gaArticleSeul, TParametresEssaiXml::Classe());
        l.AjouterAssociation("BLOC", gaPassage, nullptr);
    }
};

class TBaseEssaiXml : public TBaseDbXML {
public:
    // Importer makes the files and tables itself; the readings alone are given them here.
    explicit TBaseEssaiXml(std::vector<std::string> chemins, bool creer = true) : chemins_(std::move(chemins)) {
        // The registrations concern classes and not one base, while the tests build a new base for
        // almost every case, so they are made by the first constructor only. They come before
        // CreerFichiersEtTables, which already works with these classes.
        static bool inscrit = false;
        if (!inscrit) {
            inscrit = true;
            InitialiserBaseDbXML();
            EnregistrerProprietesPubliees(TEleveEssaiXml::Classe(), kEleveEssaiXml);
            EnregistrerProprietesPubliees(TParametresEssaiXml::Classe(), kParametresEssaiXml);
        }
        // The tests look for exact lines in LignesTrace, and the last but one relies on the
        // behaviour of a traced import.
        AvecTraces = true;
        if (creer) CreerFichiersEtTables();
    }
    void DefinirFichiers(std::vector<std::function<std::unique_ptr<TFichierXML>()>>& classes) override {
        // One file object is made for each path, in the same order. ChoisirFichiers then pairs
        // them by position, so the two lists must keep the same length: with two paths, object 0
        // gets chemins_[0] and object 1 gets chemins_[1].
        for (size_t i = 0; i < chemins_.size(); ++i) classes.push_back([] { return std::make_unique<TFichierEssaiXml>(); });
    }
    void DefinirTables(std::vector<TDefinitionTable>& d) override {
        // The order here is the order of transfer, which the journal "eleves;parametres;" checks:
        // an error of the pupils' table can stop the parameters only because the pupils come
        // first.
        d.push_back({&TTableDbXML::Creer<TTableElevesEssaiXml>, TEleveEssaiXml::Classe()});
        d.push_back({&TTableDbXML::Creer<TTableParametresEssaiXml>, TParametresEssaiXml::Classe()});
    }
    bool ChoisirFichiers(std::vector<std::unique_ptr<TFichierXML>>& fichiers, const std::string&) override {
        for (size_t i = 0; i < fichiers.size(); ++i) fichiers[i]->Chemin = chemins_[i];
        return true;
    }
    void EcrireDossier(const std::string& dossier) override { dossierEcrit = dossier; }
    void FinLecture() override {
        // A counter rather than a flag, so that a test can tell one call from none or from
        // several: a reading stopped by a corrupt file still gives 1, one stopped by a missing
        // file gives 0.
        ++finsLecture;
        // The visibility is noted at this moment because the import hides the window again before
        // it returns, when it would be too late to ask.
        visibleALaLecture = fenetre && fenetre->isVisible();
    }
    // The test base keeps ownership of the window. Without one, as in most tests here, the answer
    // is null and the reading goes on with no gauge to move.
    TFichePatience* FenetreAttente() override { return fenetre.get(); }

    // "NOM/CODE" of each pupil row, then "UAJ" of each parameters row, in row order.
    std::string Contenu() {
        std::string s;
        for (ClasseRef c : {TEleveEssaiXml::Classe(), TParametresEssaiXml::Classe()}) {
            TTable* t = TableDeClasse(c);
            // Positions start at 1, and the first one without an article gives kIndiceArticleNul,
            // which ends the loop. An empty table thus adds nothing before its "|", so two empty
            // tables give "||".
            for (uint32_t p = 1;; ++p) {
                const uint32_t n = t->NumeroEnPosition(p, 0);
                if (n == kIndiceArticleNul) break;
                TArticle* a = t->ArticleDeNumero(n);
                s += a->GetString(1);
                // Only pupils have a second field, so the code is read for their class alone.
                if (c == TEleveEssaiXml::Classe()) s += "/" + std::to_string(a->GetCardinal(2));
                s += ";";
            }
            s += "|";
        }
        return s;
    }
    bool TraceContient(const std::string& ligne) const {
        for (const std::string& l : LignesTrace())
            if (l == ligne) return true;
        return false;
    }

    std::unique_ptr<TFichePatience> fenetre;
    std::string dossierEcrit;
    int finsLecture = 0;
    bool visibleALaLecture = false;

private:
    std::vector<std::string> chemins_;
};

std::string BaseDbXMLTestEcrire(const QTemporaryDir& d, const std::string& nom, const std::string& octets) {
    const std::string chemin = d.filePath(QString::fromStdString(nom)).toStdString();
    // The stream is a temporary: it is flushed and closed at the end of this statement, before the
    // path is handed to a reader. Binary mode and the explicit length keep each byte as given, and
    // an existing file of the same name is replaced, which lets the loops reuse "v.xml" and
    // "h.xml".
    std::ofstream(chemin, std::ios::binary).write(octets.data(), static_cast<std::streamsize>(octets.size()));
    return chemin;
}

TEST(ConversionBaseDbXML, TextsConvertAsTheImportsReadThem) {
    EXPECT_EQ(TConversionBaseDbXML::ConvertirEntier("007"), 7);
    // Minus one is the answer to any refused text and not a value read: "-3" gives -1, not -3. The
    // same goes for letters, an empty text and a number beyond 32 bits.
    EXPECT_EQ(TConversionBaseDbXML::ConvertirEntier("-3"), -1);
    EXPECT_EQ(TConversionBaseDbXML::ConvertirEntier("abc"), -1);
    EXPECT_EQ(TConversionBaseDbXML::ConvertirEntier(""), -1);
    EXPECT_EQ(TConversionBaseDbXML::ConvertirEntier("99999999999"), -1);
    EXPECT_EQ(TConversionBaseDbXML::ConvertirDate("31/12/2007"), EncoderDate(2007, 12, 31));
    // The day comes first, so this is 1 February, and single digits are accepted. The three
    // refusals below all give 0: another order of the parts, a day the month does not have, and an
    // empty text.
    EXPECT_EQ(TConversionBaseDbXML::ConvertirDate("1/2/2007"), EncoderDate(2007, 2, 1));
    EXPECT_EQ(TConversionBaseDbXML::ConvertirDate("2007-12-31"), 0);
    EXPECT_EQ(TConversionBaseDbXML::ConvertirDate("31/02/2007"), 0);
    EXPECT_EQ(TConversionBaseDbXML::ConvertirDate(""), 0);
    EXPECT_EQ(TConversionBaseDbXML::ConvertirReel("12.5"), 12.5);
    // Only the point separates decimals here; with a comma the whole text is refused and gives 0,
    // not 12.
    EXPECT_EQ(TConversionBaseDbXML::ConvertirReel("12,5"), 0);
    EXPECT_EQ(TConversionBaseDbXML::ConvertirReel("-0.25"), -0.25);
    // Letter case does not matter, and a number other than zero is true. "2,5" is true although
    // ConvertirReel refuses the comma, so the two conversions do not accept the same texts. A word
    // that is not known, such as "oui", is false.
    struct { const char* texte; bool vrai; } booleens[] = {
        {"TRUE", true}, {"true", true}, {"False", false}, {"1", true}, {"0", false},
        {"2,5", true}, {"oui", false}, {"", false},
    };
    for (const auto& b : booleens) EXPECT_EQ(TConversionBaseDbXML::ConvertirBooleen(b.texte), b.vrai) << b.texte;
    // The value is held between the second and third arguments: 3 rises to the minimum 5, and 30
    // falls to the maximum 20. 0xFFFFFFFF means no bound: taken as a real minimum, it would turn
    // 4000000000 into 4294967295. That last value also exceeds a signed 32-bit integer, so the
    // text must be made from an unsigned one.
    EXPECT_EQ(TConversionBaseDbXML::TexteEntier(3, 5, 0xFFFFFFFFu), "5");
    EXPECT_EQ(TConversionBaseDbXML::TexteEntier(30, 5, 20), "20");
    EXPECT_EQ(TConversionBaseDbXML::TexteEntier(4000000000u, 0xFFFFFFFFu, 0xFFFFFFFFu), "4000000000");
}

TEST(UtilitairesSAX, TheReaderComesUnderItsVendorNameAndFindsTheRootAlone) {
    std::string erreur;
    std::unique_ptr<SaxReader> lecteur;
    TUtilitairesSAX::ObtenirLecteur("MSXML60", erreur, lecteur);
    EXPECT_FALSE(lecteur);
    EXPECT_EQ(erreur, "MSXML60 n'est pas install\xE9");
    // Emptied by hand, so that the check after the second call speaks of that call and not of the
    // message left by the first.
    erreur.clear();
    TUtilitairesSAX::ObtenirLecteur("MSXML", erreur, lecteur);
    EXPECT_TRUE(lecteur);
    EXPECT_EQ(erreur, "");

    QTemporaryDir d;
    std::string racine = "x";
    // The byte 0x01 after the root's start tag is not valid XML, yet the name is found and no
    // error is given: the search needs nothing beyond the first element.
    TUtilitairesSAX::NoeudRacine(BaseDbXMLTestEcrire(d, "r.xml", "<?xml version=\"1.0\"?>\n<BEE_ELEVES><\x01"), erreur, racine);
    EXPECT_EQ(racine, "BEE_ELEVES");
    // None of these has a usable root, and that is answered by an empty name without an error
    // text. At the first turn racine still holds "BEE_ELEVES", so the check also shows that an old
    // name is wiped.
    for (const char* octets : {"", "pas du xml", "<!DOCTYPE a []><a/>"}) {
        TUtilitairesSAX::NoeudRacine(BaseDbXMLTestEcrire(d, "v.xml", octets), erreur, racine);
        EXPECT_EQ(racine, "") << octets;
        EXPECT_EQ(erreur, "");
    }

    TCompteurNoeuds compteur;
    lecteur->SetContentHandler(&compteur);
    ASSERT_TRUE(lecteur->Parse(BaseDbXMLTestEcrire(d, "c.xml", "<a><b x='1' y='2'/><c/></a>")));
    // Attributes count as nodes: the elements a, b and c make 3, and x and y bring the total to 5.
    // The depth is back to 0 once the root is closed.
    EXPECT_EQ(compteur.Compte, 5);
    EXPECT_EQ(compteur.Profondeur(), 0);
    TNoeudXML noeud("a", "");
    // An index outside the children gives null instead of failing, whether there are no children
    // yet, the index is negative, or it equals their number.
    EXPECT_EQ(noeud.Fils(0), nullptr);
    noeud.AjouterFils("b", "1");
    EXPECT_EQ(noeud.Fils(0)->Valeur, "1");
    EXPECT_EQ(noeud.Fils(-1), nullptr);
    EXPECT_EQ(noeud.Fils(1), nullptr);
}

TEST(BaseDbXML, ElementsBecomeArticlesByTheirKind) {
    QTemporaryDir d;
    const std::string chemin = BaseDbXMLTestEcrire(
        d, "e.xml",
        "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\n"
        "<RACINE>\n"
        "  <ELEVE><NOM>sous la racine</NOM></ELEVE>\n"       // kind 3 under the root: nothing
        "  <PARAMETRES><UAJ>0751</UAJ></PARAMETRES>\n"       // two sibling kind-7 blocks
        "  <PARAMETRES><UAJ>0752</UAJ></PARAMETRES>\n"
        "  <BLOC><ELEVES xmlns:b=\"urn:b\">\n"
        "    <ELEVE CODE=\"007\" SEXE=\"M\"><NOM>Du<!-- -->pont \xA4\xBC</NOM></ELEVE>\n"  // joined, 1252
        "    <ELEVE><CODE>12</CODE><NOM>avant<X/>apr\xE8s</NOM></ELEVE>\n"                // after the child
        "    <ELEVE><NOM>\n      </NOM><CODE>-3</CODE></ELEVE>\n"                         // blank, bad code
        "  </ELEVES></BLOC>\n"
        "</RACINE>\n");
    TBaseEssaiXml base({chemin});
    // Starts at the opposite of the expected answer, so the check proves that LireFichiers sets it
    // even when all goes well.
    bool abandon = true;
    TErreurStatut* statut = base.LireFichiers(abandon);
    EXPECT_EQ(statut, nullptr) << (statut ? statut->GetMessage() : "");
    delete statut;
    EXPECT_FALSE(abandon);
    // The bytes A4 and BC of ISO-8859-15 become 80 and 8C in Windows-1252, and the comment inside
    // the name does not cut it. In the second name a child element discards the text before it, so
    // "avant" is lost. A name of blanks is empty, and "-3" leaves 4294967295. The pupil placed
    // directly under the root makes no row.
    EXPECT_EQ(base.Contenu(), "Dupont \x80\x8C/7;apr\xE8s/12;/4294967295;|0751;0752;|");
    EXPECT_TRUE(base.TraceContient("WARNING : Attribut non g\xE9r\xE9 SEXE"));
    EXPECT_TRUE(base.TraceContient("WARNING : Table TEleveEssaiXml = Noeud X non connu"));
    // The literal is cut in two because a hexadecimal escape takes every hexadecimal digit that
    // follows: without the cut, the "e" would be read as part of the byte.
    EXPECT_TRUE(base.TraceContient("Lecture des donn\xE9" "es ELEVES."));
    EXPECT_EQ(base.finsLecture, 1);
    EXPECT_EQ(base.dossierEcrit, d.path().toStdString() + "/");

    TErreurStatut* s = nullptr;
    // The key text goes through AffecterCle, so "12" is searched as the number 12 in the index
    // "Code". The article obtained must be given back with Relacher.
    TArticle* trouve = TConversionBaseDbXML::ArticleDeCle("12", TEleveEssaiXml::Classe(), true, base, s);
    ASSERT_NE(trouve, nullptr);
    EXPECT_EQ(s, nullptr);
    EXPECT_EQ(trouve->GetString(TEleveEssaiXml::kNom), "apr\xE8s");
    trouve->Relacher();
    // A key that is not found still yields an article to release, along with a status that the
    // caller deletes. The status tells the two outcomes apart, not the pointer.
    TArticle* absent = TConversionBaseDbXML::ArticleDeCle("99", TEleveEssaiXml::Classe(), false, base, s);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetMessage(), "L'article de type TEleveEssaiXml et de cl\xE9 primaire 99 n'existe pas !");
    EXPECT_EQ(s->Statut, 136);
    delete s;
    absent->Relacher();
    EXPECT_EQ(TConversionBaseDbXML::ArticleDeCle("", TEleveEssaiXml::Classe(), true, base, s), nullptr);
}

// The file is opened once, read in one pass, and the gauge ends full.
TEST(BaseDbXML, EachFileIsReadInOnePassAndTheGaugeEndsFull) {
    QTemporaryDir d;
    std::string doc = "<RACINE><ELEVES>\n";
    // Twenty thousand pupils make a document of about 800 KB, and their codes all differ, so the
    // count of rows at the end shows that none was lost or read twice.
    for (int i = 0; i < 20000; ++i) doc += "<ELEVE CODE=\"" + std::to_string(i) + "\"><NOM>n</NOM></ELEVE>\n";
    doc += "</ELEVES></RACINE>\n";
    const std::string chemin = BaseDbXMLTestEcrire(d, "g.xml", doc);
    TBaseEssaiXml base({chemin});
    base.fenetre.reset(CreerFichePatience("", "", true, false, true, false));
    const int fd = inotify_init1(IN_NONBLOCK);
    ASSERT_GE(fd, 0);
    // The watch is placed after the file has been written, so the opening for writing is not
    // counted; from here on only those made by LireFichiers are.
    ASSERT_GE(inotify_add_watch(fd, chemin.c_str(), IN_OPEN), 0);
    bool abandon = false;
    TErreurStatut* statut = base.LireFichiers(abandon);
    EXPECT_EQ(statut, nullptr);
    delete statut;
    int ouvertures = 0;
    alignas(inotify_event) char evenements[4096];
    // The descriptor does not block, so read fails once the queue is empty and the loop ends.
    // Events have a variable size: the next one starts after the fixed part plus the len bytes of
    // its name, and a step of the fixed size alone could land inside a name.
    for (ssize_t n; (n = read(fd, evenements, sizeof evenements)) > 0;)
        for (char* p = evenements; p < evenements + n; p += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(p)->len)
            ouvertures += (reinterpret_cast<inotify_event*>(p)->mask & IN_OPEN) ? 1 : 0;
    close(fd);
    EXPECT_EQ(ouvertures, 1);
    EXPECT_EQ(base.fenetre->Gauge->Position(), 100);
    EXPECT_EQ(base.TableDeClasse(TEleveEssaiXml::Classe())->NombreArticles, 20000u);
}

TEST(BaseDbXML, AHostileFileEndsTheReadingWithItsPlaceAndTheLaterFilesAreNotRead) {
    struct Cas {
        const char* nom;
        std::string octets;
        std::string message;
        std::string contenu; // what stays in the tables: an article is created at its start tag
    };
    const std::string debut = "<?xml version=\"1.0\"?>\n<RACINE><ELEVES>\n<ELEVE CODE=\"1\"><NOM>a</NOM></ELEVE>\n";
    std::string profond = debut;
    for (int i = 0; i < 10000; ++i) profond += "<X>";
    // The rows left tell how far each reading went. With "<ELEVE></NOM>" the pupil exists but has
    // no code yet, hence "/0;"; in the cut file the attribute was already read, hence "/2;". An
    // attribute that is too long spoils the start tag itself, so no pupil is made. Sizes are
    // chosen just past the limits: 70000 bytes against 65536, and 1200000 against 1048576.
    const Cas cas[] = {
        {"mal form\xE9", debut + "<ELEVE></NOM>", "h.xml est corrompu (ligne 4, colonne 14) : le XML est mal form\xE9", "a/1;/0;||"},
        {"coup\xE9", debut + "<ELEVE CODE=\"2\"><NO", "h.xml est corrompu (ligne 4, colonne 20) : le fichier s'arr\xEAte avant la fin du document", "a/1;/2;||"},
        {"vide", "", "h.xml est corrompu (ligne 1, colonne 1) : le fichier est vide", "||"},
        {"entit\xE9s imbriqu\xE9" "es",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE RACINE [\n<!ENTITY a \"aaaa\">\n<!ENTITY b \"&a;&a;&a;&a;\">\n]>\n<RACINE>&b;</RACINE>",
         "h.xml est corrompu (ligne 5, colonne 3) : une d\xE9" "claration de type de document n'est pas admise", "||"},
        {"profond", profond, "h.xml est corrompu (ligne 4, colonne 94) : plus de 32 niveaux d'\xE9l\xE9ments imbriqu\xE9s", "a/1;||"},
        {"codage inconnu", "<?xml version=\"1.0\" encoding=\"EBCDIC\"?><RACINE/>", "h.xml est corrompu (ligne 1, colonne 1) : codage EBCDIC inconnu", "||"},
        {"utf-8 sur latin-1", debut + "<ELEVE><NOM>caf\xE9</NOM></ELEVE>",
         "h.xml est corrompu (ligne 4, colonne 16) : octet invalide pour le codage UTF-8", "a/1;/0;||"},
        {"texte long", debut + "<ELEVE><NOM>" + std::string(70000, 'n') + "</NOM></ELEVE>",
         "h.xml est corrompu (ligne 4, colonne 70014) : un texte d\xE9passe 64 Kio", "a/1;/0;||"},
        {"commentaire de plus d'1 Mio", debut + "<!--" + std::string(1200000, 'c') + "-->",
         "h.xml est corrompu (ligne 4, colonne 1) : une balise ou un texte d\xE9passe 1 Mio", "a/1;||"},
        {"marque contredite", "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"windows-1252\"?><RACINE/>",
         "h.xml est corrompu (ligne 1, colonne 1) : le codage windows-1252 contredit la marque d'ordre des octets", "||"},
        {"attribut long", debut + "<ELEVE CODE=\"" + std::string(70000, '1') + "\"/>",
         "h.xml est corrompu (ligne 4, colonne 70017) : la valeur de l'attribut CODE d\xE9passe 64 Kio", "a/1;||"},
    };
    QTemporaryDir d;
    // A valid file placed second in every case. Its pupil would show as "/9;" if the reading went
    // on past the refused file, and no expected content has it.
    const std::string suivant = BaseDbXMLTestEcrire(d, "suivant.xml", "<RACINE><ELEVES><ELEVE CODE=\"9\"/></ELEVES></RACINE>");
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TBaseEssaiXml base({BaseDbXMLTestEcrire(d, "h.xml", c.octets), suivant});
        bool abandon = true;
        TErreurStatut* statut = base.LireFichiers(abandon);
        ASSERT_NE(statut, nullptr);
        EXPECT_EQ(statut->GetMessage(), c.message);
        EXPECT_EQ(statut->Statut, TErreurStatut::kErreur);
        // A refused file is reported by the status alone; abandon stays false, so a caller must
        // look at both.
        EXPECT_FALSE(abandon);
        EXPECT_EQ(base.Contenu(), c.contenu);
        // The reading stopped at the refused file; the folder is still remembered.
        EXPECT_EQ(base.finsLecture, 1);
        delete statut;
    }
}

TEST(BaseDbXML, AMissingFileStopsTheReadingWithoutRememberingTheFolder) {
    QTemporaryDir d;
    const std::string premier = BaseDbXMLTestEcrire(d, "p.xml", "<RACINE><ELEVES><ELEVE CODE=\"1\"/></ELEVES></RACINE>");
    const std::string absent = d.filePath("absent.xml").toStdString();
    TBaseEssaiXml base({premier, absent});
    bool abandon = true;
    TErreurStatut* statut = base.LireFichiers(abandon);
    ASSERT_NE(statut, nullptr);
    EXPECT_EQ(statut->GetMessage(), "Le fichier " + absent + " n'existe pas !");
    delete statut;
    // The absence is noticed only when that file's turn comes: the first file has been read by
    // then and its pupil stays, with an empty name since the element gives none.
    EXPECT_EQ(base.Contenu(), "/1;||");
    // This is where a missing file differs from a corrupt one, after which FinLecture is still
    // called once.
    EXPECT_EQ(base.finsLecture, 0);
    EXPECT_EQ(base.dossierEcrit, "");
}

// Warnings of a table are traced and the later tables go on; an error stops them; the excluded or
// not retained tables are read but not transferred.
TEST(BaseDbXML, TheTablesAreTransferredInOrderUntilAnError) {
    struct Cas {
        const char* nom;
        uint8_t statutEleves;
        std::vector<ClasseRef> exclues;
        std::vector<ClasseRef> retenues; // empty: not set
        std::string journal;
        std::string derniereTrace;
    };
    // Status 72 is treated as a warning and 68 as an error. The "excluded" case keeps 68 on
    // purpose: had the pupils' table been transferred all the same, the import would have failed
    // instead of ending correctly.
    const Cas cas[] = {
        {"all", 0, {}, {}, "eleves;parametres;", "Le traitement s'est termin\xE9 correctement."},
        {"a warning", 72, {}, {}, "eleves;parametres;", "Le traitement s'est termin\xE9 correctement."},
        {"an error", 68, {}, {}, "eleves;", "ERREUR : Le traitement a \xE9" "chou\xE9."},
        {"excluded", 68, {TTableElevesEssaiXml::Classe()}, {}, "parametres;", "Le traitement s'est termin\xE9 correctement."},
        {"retained", 0, {TTableParametresEssaiXml::Classe()}, {TTableElevesEssaiXml::Classe()}, "eleves;",
         "Le traitement s'est termin\xE9 correctement."},
    };
    QTemporaryDir d;
    const std::string chemin = BaseDbXMLTestEcrire(d, "t.xml", "<RACINE><ELEVES><ELEVE CODE=\"1\"/></ELEVES>"
                                                             "<PARAMETRES><UAJ>u</UAJ></PARAMETRES></RACINE>");
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TTableElevesEssaiXml::Journal.clear();
        TTableElevesEssaiXml::Statut = c.statutEleves;
        // Both lists of tables must be set before Importer, so the base is built without its
        // tables and the import makes them.
        TBaseEssaiXml base({chemin}, false);
        base.TablesExclues = c.exclues;
        // A null pointer means that no choice was made. The pointer is thus left alone for an
        // empty list, which would otherwise be a choice of no table.
        if (!c.retenues.empty()) base.TablesRetenues = std::make_unique<std::vector<ClasseRef>>(c.retenues);
        bool abandon = true;
        base.Importer(abandon);
        EXPECT_FALSE(abandon);
        EXPECT_EQ(TTableElevesEssaiXml::Journal, c.journal);
        EXPECT_EQ(base.Contenu(), "/1;|u;|"); // read whatever is transferred
        // Stops the test here if nothing was traced, because back() on an empty list is undefined.
        ASSERT_FALSE(base.LignesTrace().empty());
        EXPECT_EQ(base.LignesTrace().back(), c.derniereTrace);
        // Only the warning case writes this line: 0 gives no status, and with 68 the table either
        // ends the import as an error or is not transferred at all.
        EXPECT_EQ(base.TraceContient("WARNING : eleves"), c.statutEleves == 72);
    }
}

// A traced import shows its window while it reads and, once done, waits there for "Fermer".
TEST(BaseDbXML, ATracedImportShowsItsWindowAndWaitsForFermer) {
    QTemporaryDir d;
    const std::string chemin = BaseDbXMLTestEcrire(d, "f.xml", "<RACINE><ELEVES><ELEVE CODE=\"1\"/></ELEVES></RACINE>");
    TTableElevesEssaiXml::Statut = 0;
    TBaseEssaiXml base({chemin}, false);
    base.fenetre.reset(CreerFichePatience("", "", true, false, true, false));
    TFichePatience* f = base.fenetre.get();
    bool ferme = false;
    int tours = 0;
    QTimer minuteur;
    // Importer does not return while it waits for the button, so the click has to come from
    // inside: this runs on the event loop that the import keeps turning. The final text must be in
    // the memo before the click, otherwise the button would be pressed during the reading, and
    // ferme allows one click only.
    QObject::connect(&minuteur, &QTimer::timeout, [&] {
        if (f->isVisible() && f->Memo1->Text().find("Fin de traitement") != std::string::npos && !ferme) {
            QTest::mouseClick(f->BtnInterrompre, Qt::LeftButton);
            ferme = true;
        } else if (++tours > 200) {
            // Reached after 200 turns of 20 ms, about four seconds. The window is then released
            // without ferme being set, so the test fails on that check rather than hanging.
            f->Interrompu = true; // never left waiting
        }
    });
    // Must be started before Importer, as nothing after that call runs until the window is closed.
    minuteur.start(20);
    bool abandon = true;
    base.Importer(abandon);
    minuteur.stop();
    EXPECT_FALSE(abandon);
    // Noted by FinLecture during the import; the window's own state, checked below, is hidden
    // again by now.
    EXPECT_TRUE(base.visibleALaLecture);
    EXPECT_TRUE(ferme);
    EXPECT_FALSE(f->isVisible());
    EXPECT_NE(f->Memo1->Text().find("Le traitement s'est termin\xE9 correctement."), std::string::npos);
}

// The date of the file read is its last write in local time, as every file date of the program.
TEST(BaseDbXML, TheDateOfTheFileReadIsItsLocalLastWrite) {
    // The zone is changed for the whole process, so it is put back by a destructor, which also
    // runs when an ASSERT leaves the test early.
    struct FuseauParis {
        FuseauParis() {
            // The value is copied because setenv may invalidate the pointer from getenv. The
            // optional keeps an unset variable apart from an empty one, and the destructor
            // restores each as it was.
            if (const char* tz = std::getenv("TZ")) avant = tz;
            setenv("TZ", "Europe/Paris", 1);
            // The C library keeps the zone it last read; this makes it take the new one, and the
            // destructor needs the same call after restoring.
            tzset();
        }
        ~FuseauParis() {
            if (avant) setenv("TZ", avant->c_str(), 1);
            else unsetenv("TZ");
            tzset();
        }
        std::optional<std::string> avant;
    } fuseau;
    QTemporaryDir d;
    const std::string chemin = BaseDbXMLTestEcrire(d, "date.xml", "<RACINE/>");
    // The first entry is the last access and the second the last write, the one the test is about.
    const timeval temps[2] = {{1782900000, 0}, {1782900000, 0}}; // 1 July 2026, 10:00 UTC
    ASSERT_EQ(utimes(chemin.c_str(), temps), 0);
    TBaseEssaiXml base({chemin});
    bool abandon = true;
    delete base.LireFichiers(abandon);
    // Dates count in days, so noon is half a day. Paris is two hours ahead of UTC in July; a date
    // left in UTC would end in 10/24, about 0.417, and fail.
    EXPECT_DOUBLE_EQ(base.DateFichier, EncoderDate(2026, 7, 1) + 0.5); // 12:00 in Paris
}

} // namespace
} // namespace tvl
