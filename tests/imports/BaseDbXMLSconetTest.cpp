// The import base of the pupils extract: the hand-written fixture read through the real base and
// compared article by article with its table of expected staging articles, the header scan, the
// same-establishment check, the refusals of a missing parameters block, the temporary folders, and
// the table walk of the transfer.
#include "imports/eleves/BaseDbXMLSconet.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "SconetBaseOuverte.h"
#include "foundation/DateHeure.h"
#include "imports/eleves/DonneesCommunesSconet.h"
#include "imports/eleves/ElevesSconet.h"
#include "imports/eleves/NomenclaturesSconet.h"
#include "imports/eleves/StructuresSconet.h"
#include "objectdb/ProprietesPubliees.h"
#include "platform/windows/CodePages.h"

namespace tvl {
namespace {

const std::string kFixtureSconet = TVL_SOURCE_DONNEES_ELEVES;

class TBaseSconetEssai : public TBaseDbXMLSconet {
public:
    TBaseSconetEssai() {
        InitialiserBaseDbXMLSconet();
        AvecTraces = true;
        CreerFichiersEtTables();
        for (auto& f : Fichiers) f->Selectionne = false;
    }
    // The folder is remembered in the session's settings otherwise.
    void LireDossier(std::string& dossier) override { dossier.clear(); }
    void EcrireDossier(const std::string&) override {}

    void Choisir(const std::string& racine, const std::string& chemin) {
        TFichierXML* f = FichierDeRacine(racine);
        ASSERT_NE(f, nullptr) << racine;
        f->Chemin = chemin;
        f->Selectionne = true;
    }
    TErreurStatut* Lire() {
        bool abandon = false;
        return LireFichiers(abandon);
    }
    bool TraceContient(const std::string& ligne) const { return TraceCompte(ligne) > 0; }
    int TraceCompte(const std::string& ligne) const {
        int n = 0;
        for (const std::string& l : LignesTrace())
            if (win::Cp1252ToUtf8(l) == ligne) ++n;
        return n;
    }
};

std::string SconetTexteDate(TDateTime d) {
    if (d == 0) return "0";
    int32_t a, m, j;
    DecoderDate(d, a, m, j);
    char s[16];
    std::snprintf(s, sizeof s, "%02d/%02d/%04d", j, m, a);
    return s;
}

// One line per article, tables in the base's order and articles in their reading order; empty
// columns left out, a reference shown by its key.
std::vector<std::string> SconetArticles(TBaseDbXML& base) {
    std::vector<std::string> lignes;
    for (TTable* t : base.Tables) {
        for (uint32_t p = 1;; ++p) {
            const uint32_t n = t->NumeroEnPosition(p, 0);
            if (n == kIndiceArticleNul) break;
            TArticle* a = t->ArticleDeNumero(n, true);
            std::string l = std::string(t->ClasseArticle->nom).substr(std::string("TArticleDbSconetBEE").size()) + ":";
            for (const TInfoPropriete* i : ProprietesPubliees(t->ClasseArticle)) {
                if (i->Indice < 1) continue;
                std::string v;
                if (i->Genre == tkClass) {
                    TArticle* r = a->GetReference(i->Indice);
                    if (r) {
                        v = "->" + static_cast<TArticleDbXML*>(r)->CleTexte();
                        r->Relacher();
                    }
                } else if (std::string(i->NomDuType) == "TDATETIME") {
                    if (a->GetDateTime(i->Indice) != 0) v = SconetTexteDate(a->GetDateTime(i->Indice));
                } else if (std::string(i->NomDuType) == "BOOLEAN") {
                    if (a->GetBooleen(i->Indice)) v = "vrai";
                } else if (std::string(i->NomDuType) == "CARDINAL") {
                    if (a->GetCardinal(i->Indice) != 0) v = std::to_string(a->GetCardinal(i->Indice));
                } else if (std::string(i->NomDuType) == "DOUBLE") {
                    std::ostringstream o;
                    o << a->GetDouble(i->Indice);
                    v = o.str();
                } else {
                    v = a->GetString(i->Indice);
                    if (!v.empty()) v = "[" + v + "]";
                }
                if (!v.empty()) l += " " + std::string(i->Nom) + "=" + v;
            }
            a->Relacher();
            lignes.push_back(win::Cp1252ToUtf8(l));
        }
    }
    return lignes;
}

std::vector<std::string> SconetLignesAttendues(const std::string& chemin) {
    std::vector<std::string> lignes;
    std::ifstream f(chemin);
    for (std::string l; std::getline(f, l);)
        if (!l.empty() && l[0] != '#') lignes.push_back(l);
    return lignes;
}

std::string SconetEcrire(const QTemporaryDir& d, const std::string& nom, const std::string& octets) {
    const std::string chemin = d.filePath(QString::fromStdString(nom)).toStdString();
    std::ofstream(chemin, std::ios::binary).write(octets.data(), static_cast<std::streamsize>(octets.size()));
    return chemin;
}

std::string SconetParametres(const std::string& racine, const std::string& parametres) {
    return "<?xml version=\"1.0\"?>\n<" + racine + ">\n<PARAMETRES>" + parametres + "</PARAMETRES>\n<DONNEES/>\n</" +
           racine + ">\n";
}

TEST(BaseDbXMLSconet, TheFixtureReadsIntoTheExpectedStagingArticles) {
    TBaseSconetEssai base;
    base.Choisir("BEE_GEOGRAPHIQUE", kFixtureSconet + "/Geographie.xml");
    base.Choisir("BEE_ETABLISSEMENTS", kFixtureSconet + "/Etablissements.xml");
    base.Choisir("BEE_COMMUN", kFixtureSconet + "/Commun.xml");
    base.Choisir("BEE_NOMENCLATURES", kFixtureSconet + "/Nomenclatures.xml");
    base.Choisir("BEE_STRUCTURES", kFixtureSconet + "/Structures.xml");
    base.Choisir("BEE_ELEVES", kFixtureSconet + "/Eleves.xml");
    base.Choisir("BEE_RESPONSABLES", kFixtureSconet + "/Responsables.xml");
    std::unique_ptr<TErreurStatut> statut(base.Lire());
    ASSERT_EQ(statut, nullptr) << statut->GetMessage();

    const std::vector<std::string> lus = SconetArticles(base);
    const std::vector<std::string> attendus = SconetLignesAttendues(kFixtureSconet + "/attendu.txt");
    for (size_t i = 0; i < std::max(lus.size(), attendus.size()); ++i)
        EXPECT_EQ(i < lus.size() ? lus[i] : "(rien)", i < attendus.size() ? attendus[i] : "(rien)") << "article " << i + 1;

    // A town absent from the geography is a warning; a programme before its MEF and subject, errors.
    EXPECT_TRUE(base.TraceContient(
        "WARNING : L'article de type TArticleDbSconetBEEGeoCommune et de clé primaire 99999 n'existe pas !"));
    EXPECT_TRUE(base.TraceContient(
        "ERREUR : L'article de type TArticleDbSconetBEENomencMEF et de clé primaire 10010012110 n'existe pas !"));
    EXPECT_TRUE(base.TraceContient(
        "ERREUR : L'article de type TArticleDbSconetBEENomencMatiere et de clé primaire 030201 n'existe pas !"));
    // What the structures, pupils and guardians files leave empty or refuse, each once (the absent
    // pupil 9999 twice): a guardian link names a pupil absent from the pupils file, one comes before
    // the persons, a profession is absent from the nomenclatures.
    const std::string inexistant = "L'article de type TArticleDbSconetBEE";
    const std::pair<std::string, int> traces[] = {
        {"WARNING : " + inexistant + "NomencContrat et de clé primaire 31 n'existe pas !", 1},
        {"ERREUR : " + inexistant + "NomencMEF et de clé primaire 10099999990 n'existe pas !", 1},
        {"ERREUR : " + inexistant + "StructDivision et de clé primaire 5Z n'existe pas !", 1},
        {"ERREUR : TArticleDbSconetBEEStructMEFAppartenace - Impossible de lier au parent", 1},
        {"ERREUR : TArticleDbSconetBEEStructDivisionsAppartenance - Impossible de lier au parent", 1},
        {"ERREUR : TArticleDbSconetBEEEtabmtEtablissement - Impossible de lier au parent", 1},
        {"WARNING : " + inexistant + "NomencRegime et de clé primaire 9 n'existe pas !", 1},
        {"ERREUR : TArticleDbSconetBEEEleveScolariteAnDernier - Impossible de lier au parent", 1},
        {"WARNING : " + inexistant + "NomencMatiere et de clé primaire 999999 n'existe pas !", 1},
        {"WARNING : " + inexistant + "EleveEleve et de clé primaire 9999 n'existe pas !", 2},
        {"ERREUR : TArticleDbSconetBEEEleveOptionEleve - Impossible de lier au parent", 1},
        {"ERREUR : TArticleDbSconetBEEEleveStructures - Impossible de lier au parent", 1},
        {"WARNING : " + inexistant + "EleveEleve et de clé primaire 999999 n'existe pas !", 1},
        {"WARNING : " + inexistant + "RespPersonne et de clé primaire 701 n'existe pas !", 1},
        {"WARNING : " + inexistant + "NomencProfession et de clé primaire 88 n'existe pas !", 1},
    };
    for (const auto& [ligne, fois] : traces) EXPECT_EQ(base.TraceCompte(ligne), fois) << ligne;

    // All five files share one establishment; the geography takes no part.
    std::unique_ptr<TErreurStatut> verification(base.VerifierAvantTransfert());
    EXPECT_EQ(verification, nullptr);
    EXPECT_EQ(base.UAJ, "0990001X");
}

TEST(BaseDbXMLSconet, WithoutTheGeographyEveryCodeOfTheCommonFileIsAWarning) {
    TBaseSconetEssai base;
    base.Choisir("BEE_COMMUN", kFixtureSconet + "/Commun.xml");
    std::unique_ptr<TErreurStatut> statut(base.Lire());
    ASSERT_EQ(statut, nullptr);
    EXPECT_TRUE(base.TraceContient(
        "WARNING : L'article de type TArticleDbSconetBEEGeoCommune et de clé primaire 99999 n'existe pas !"));
    EXPECT_TRUE(base.TraceContient(
        "WARNING : L'article de type TArticleDbSconetBEEGeoPaysNationalite et de clé primaire 100 n'existe pas !"));
}

TEST(BaseDbXMLSconet, ConversionsOfTheDescribedClasses) {
    TBaseSconetEssai base;
    TTable* t = base.TableDeClasse(TArticleDbSconetBEEGeoCommune::Classe());
    ASSERT_NE(t, nullptr);
    auto* a = static_cast<TArticleDbXML*>(TArticle::CreerTransitoire(t->ClasseArticle, nullptr, kIndiceArticleNul));
    a->BaseXML = &base;
    std::unique_ptr<TErreurStatut> inconnu(a->Convertir(4, "x"));
    ASSERT_NE(inconnu, nullptr);
    EXPECT_EQ(inconnu->GetMessage(), "TArticleDbSconetBEEGeoCommune.Convertir : Champ inconnu !");
    EXPECT_EQ(inconnu->Statut, 68);
    std::unique_ptr<TErreurStatut> zero(a->Convertir(0, "x"));
    EXPECT_NE(zero, nullptr);
    a->Relacher();

    // An empty reference text leaves the reference empty and reports nothing.
    TTable* u = base.TableDeClasse(TArticleDbSconetBEECommunUAJ::Classe());
    auto* b = static_cast<TArticleDbXML*>(TArticle::CreerTransitoire(u->ClasseArticle, nullptr, kIndiceArticleNul));
    b->BaseXML = &base;
    EXPECT_EQ(b->Convertir(20, ""), nullptr);
    EXPECT_EQ(b->GetReference(20), nullptr);
    b->Relacher();

    // A code trimmed before its lookup (a pupil's regime, a group's division) is no code when only
    // blanks: nothing reported, although the tables are there.
    for (const auto& [classe, colonne] : {std::pair{TArticleDbSconetBEEEleveEleve::Classe(), TArticleDbSconetBEEEleveEleve::kRegime},
                                          std::pair{TArticleDbSconetBEEStructDivisionsAppartenance::Classe(),
                                                    TArticleDbSconetBEEStructDivisionsAppartenance::kStructure}}) {
        auto* c = static_cast<TArticleDbXML*>(TArticle::CreerTransitoire(classe, nullptr, kIndiceArticleNul));
        c->BaseXML = &base;
        std::unique_ptr<TErreurStatut> blanc(c->Convertir(colonne, "   "));
        EXPECT_EQ(blanc, nullptr) << classe->nom << ": " << blanc->GetMessage();
        EXPECT_EQ(c->GetReference(colonne), nullptr) << classe->nom;
        c->Relacher();
    }

    EXPECT_EQ(RognerSconet(" \t 2 \r\n"), "2");
    EXPECT_EQ(RognerFinSconet("  6A1  "), "  6A1");
}

struct CasEnteteSconet {
    const char* nom;
    std::string octets;
    std::string racine, uaj;
    TDateTime date;
    bool adresses;
    bool arrete; // the scan stopped before the end of the file
};

TEST(BaseDbXMLSconet, TheHeaderScanStopsAfterTheExportDate) {
    const TDateTime d = EncoderDate(2026, 9, 3);
    const std::string entete = "<?xml version=\"1.0\"?>\n";
    const CasEnteteSconet cas[] = {
        {"eleves, une adresse plus loin", entete + "<BEE_ELEVES><PARAMETRES><UAJ>0990001X</UAJ><DATE_EXPORT>03/09/2026</DATE_EXPORT>"
                                                   "</PARAMETRES><DONNEES><ADRESSES><ADRESSE>\n <X/></ADRESSE>",
         "BEE_ELEVES", "0990001X", d, false, true},
        {"eleves sans UAJ", entete + "<BEE_ELEVES><PARAMETRES><DATE_EXPORT>03/09/2026</DATE_EXPORT></PARAMETRES><UAJ>9</UAJ>",
         "BEE_ELEVES", "", d, false, true},
        {"responsables en retrait", entete + "<BEE_RESPONSABLES><PARAMETRES><UAJ>A</UAJ><DATE_EXPORT>03/09/2026</DATE_EXPORT>"
                                             "</PARAMETRES><ADRESSES><ADRESSE>\n  <L>x</L></ADRESSE></ADRESSES>",
         "BEE_RESPONSABLES", "A", d, true, true},
        {"responsables sans retrait", entete + "<BEE_RESPONSABLES><PARAMETRES><UAJ>A</UAJ><DATE_EXPORT>03/09/2026</DATE_EXPORT>"
                                               "</PARAMETRES><ADRESSES><ADRESSE><L>x</L></ADRESSE></ADRESSES></BEE_RESPONSABLES>",
         "BEE_RESPONSABLES", "A", d, false, false},
        {"racine inconnue", entete + "<AUTRE><PARAMETRES><UAJ>A</UAJ><DATE_EXPORT>03/09/2026</DATE_EXPORT></PARAMETRES></AUTRE>",
         "AUTRE", "", 0, false, true},
        {"racine d'une autre casse", entete + "<bee_eleves><PARAMETRES><UAJ>A</UAJ></PARAMETRES></bee_eleves>", "bee_eleves",
         "", 0, false, true},
        {"coupé avant la date", entete + "<BEE_COMMUN><PARAMETRES><UAJ>B</UAJ><DATE_EX", "BEE_COMMUN", "B", 0, false, false},
        {"date autrement écrite", entete + "<BEE_COMMUN><PARAMETRES><DATE_EXPORT>2026-09-03</DATE_EXPORT></PARAMETRES>",
         "BEE_COMMUN", "", 0, false, true},
        {"type de document", entete + "<!DOCTYPE BEE_ELEVES [<!ENTITY a \"b\">]><BEE_ELEVES/>", "", "", 0, false, false},
    };
    QTemporaryDir dossier;
    TBaseSconetEssai base;
    std::vector<TFichierXML*> fichiers;
    for (auto& f : base.Fichiers) fichiers.push_back(f.get());
    for (const CasEnteteSconet& c : cas) {
        const std::string chemin = SconetEcrire(dossier, "entete.xml", c.octets);
        std::string erreur;
        std::unique_ptr<SaxReader> lecteur;
        TUtilitairesSAX::ObtenirLecteur(TUtilitairesSAX::kVendeur, erreur, lecteur);
        TInfosFichierSconet infos;
        ASSERT_TRUE(TBaseDbXMLSconet::TrouverInfos(chemin, fichiers, lecteur.get(), erreur, infos)) << c.nom;
        EXPECT_EQ(infos.Racine, c.racine) << c.nom;
        EXPECT_EQ(infos.UAJ, c.uaj) << c.nom;
        EXPECT_EQ(infos.DateExport, c.date) << c.nom;
        EXPECT_EQ(infos.AvecAdresses, c.adresses) << c.nom;
        EXPECT_EQ(lecteur->Stopped(), c.arrete) << c.nom;
    }
    // The fixture's files, with a reader of its own.
    for (const auto& [nom, racine, adresses] : {std::tuple{"Eleves.xml", "BEE_ELEVES", false},
                                                std::tuple{"Responsables.xml", "BEE_RESPONSABLES", true},
                                                std::tuple{"Geographie.xml", "BEE_GEOGRAPHIQUE", false}}) {
        std::string erreur;
        TInfosFichierSconet infos;
        ASSERT_TRUE(TBaseDbXMLSconet::TrouverInfos(kFixtureSconet + "/" + nom, fichiers, nullptr, erreur, infos));
        EXPECT_EQ(infos.Racine, racine);
        EXPECT_EQ(infos.UAJ, "0990001X");
        EXPECT_NE(infos.DateExport, 0) << nom;
        EXPECT_EQ(infos.AvecAdresses, adresses) << nom;
    }
}

TEST(BaseDbXMLSconet, FilesOfOneEstablishmentOnly) {
    const std::string p = "<DATE_EXPORT>03/09/2026</DATE_EXPORT>";
    struct {
        const char* nom;
        std::vector<std::pair<std::string, std::string>> fichiers; // root, UAJ
        bool accepte;
        std::string uaj;
    } cas[] = {
        {"mêmes codes", {{"BEE_COMMUN", "0990001X"}, {"BEE_ELEVES", "0990001X"}, {"BEE_RESPONSABLES", "0990001X"}}, true, "0990001X"},
        {"casse différente", {{"BEE_ELEVES", "0990001X"}, {"BEE_RESPONSABLES", "0990001x"}}, false, ""},
        {"géographie et établissements à part",
         {{"BEE_GEOGRAPHIQUE", "1111111A"}, {"BEE_ETABLISSEMENTS", "2222222B"}, {"BEE_STRUCTURES", "0990001X"}}, true, "0990001X"},
        {"aucun fichier d'établissement", {{"BEE_GEOGRAPHIQUE", "1111111A"}}, true, ""},
        {"codes différents", {{"BEE_NOMENCLATURES", "0990001X"}, {"BEE_STRUCTURES", "0990002X"}}, false, ""},
    };
    for (const auto& c : cas) {
        QTemporaryDir dossier;
        TBaseSconetEssai base;
        int i = 0;
        for (const auto& [racine, uaj] : c.fichiers)
            base.Choisir(racine, SconetEcrire(dossier, std::to_string(++i) + ".xml", SconetParametres(racine, "<UAJ>" + uaj + "</UAJ>" + p)));
        std::unique_ptr<TErreurStatut> lu(base.Lire());
        ASSERT_EQ(lu, nullptr) << c.nom << ": " << lu->GetMessage();
        std::unique_ptr<TErreurStatut> s(base.VerifierAvantTransfert());
        EXPECT_EQ(s == nullptr, c.accepte) << c.nom;
        if (s) {
            EXPECT_EQ(win::Cp1252ToUtf8(s->GetMessage()), "Tous les fichiers ne concernent pas le même établissement !");
            EXPECT_TRUE(s->EstErreur());
        } else {
            EXPECT_EQ(base.UAJ, c.uaj) << c.nom;
        }
    }
}

TEST(BaseDbXMLSconet, AFileOfAnEstablishmentWithoutItsParametersIsRefusedAndTheFollowingFilesStayUnread) {
    const std::string uaj = "<UAJ>0990001X</UAJ>", date = "<DATE_EXPORT>03/09/2026</DATE_EXPORT>";
    struct {
        const char* nom;
        std::string racine, octets, message; // message empty: read
    } cas[] = {
        {"sans PARAMETRES", "BEE_ELEVES", "<?xml version=\"1.0\"?>\n<BEE_ELEVES>\n<DONNEES/>\n</BEE_ELEVES>\n",
         "1.xml est corrompu (ligne 4, colonne 14) : l'élément PARAMETRES manque"},
        {"sans UAJ", "BEE_COMMUN", SconetParametres("BEE_COMMUN", date),
         "1.xml est corrompu (ligne 3, colonne 63) : l'élément UAJ manque dans PARAMETRES"},
        {"UAJ vide", "BEE_STRUCTURES", SconetParametres("BEE_STRUCTURES", "<UAJ> </UAJ>" + date),
         "1.xml est corrompu (ligne 3, colonne 75) : l'élément UAJ manque dans PARAMETRES"},
        {"UAJ blanc en attribut", "BEE_ELEVES", "<BEE_ELEVES>\n<PARAMETRES UAJ=\"  \" DATE_EXPORT=\"03/09/2026\"/>\n</BEE_ELEVES>",
         "1.xml est corrompu (ligne 2, colonne 48) : l'élément UAJ manque dans PARAMETRES"},
        {"DATE_EXPORT blanche en attribut", "BEE_ELEVES", "<BEE_ELEVES>\n<PARAMETRES UAJ=\"0990001X\" DATE_EXPORT=\" \"/>\n</BEE_ELEVES>",
         "1.xml est corrompu (ligne 2, colonne 45) : l'élément DATE_EXPORT manque dans PARAMETRES"},
        {"sans DATE_EXPORT", "BEE_RESPONSABLES", SconetParametres("BEE_RESPONSABLES", uaj),
         "1.xml est corrompu (ligne 3, colonne 45) : l'élément DATE_EXPORT manque dans PARAMETRES"},
        {"en attributs", "BEE_NOMENCLATURES",
         "<BEE_NOMENCLATURES><PARAMETRES UAJ=\"0990001X\" DATE_EXPORT=\"03/09/2026\"/></BEE_NOMENCLATURES>", ""},
        {"géographie sans PARAMETRES", "BEE_GEOGRAPHIQUE", "<BEE_GEOGRAPHIQUE><DONNEES/></BEE_GEOGRAPHIQUE>", ""},
        {"établissements sans UAJ", "BEE_ETABLISSEMENTS", SconetParametres("BEE_ETABLISSEMENTS", date), ""},
    };
    for (const auto& c : cas) {
        QTemporaryDir dossier;
        TBaseSconetEssai base;
        base.Choisir(c.racine, SconetEcrire(dossier, "1.xml", c.octets));
        // The pupils file comes after every other kind.
        if (c.racine != "BEE_ELEVES" && c.racine != "BEE_RESPONSABLES")
            base.Choisir("BEE_ELEVES", kFixtureSconet + "/Eleves.xml");
        const std::string temporaire = dossier.filePath("extrait").toStdString();
        QDir().mkpath(QString::fromStdString(temporaire + "/sous"));
        base.AjouterDossierTemporaire(temporaire);
        std::unique_ptr<TErreurStatut> s(base.Lire());
        if (c.message.empty()) {
            EXPECT_EQ(s, nullptr) << c.nom << ": " << s->GetMessage();
        } else {
            ASSERT_NE(s, nullptr) << c.nom;
            EXPECT_EQ(win::Cp1252ToUtf8(s->GetMessage()), c.message) << c.nom;
            EXPECT_EQ(s->Statut, TErreurStatut::kErreur) << c.nom;
            EXPECT_FALSE(base.TraceContient("Importation du fichier " + kFixtureSconet + "/Eleves.xml")) << c.nom;
        }
        EXPECT_FALSE(QFile::exists(QString::fromStdString(temporaire))) << c.nom;
        EXPECT_TRUE(base.DossiersTemporaires().empty()) << c.nom;
    }
}

// Every file under a folder, by its path, with its bytes.
std::map<std::string, std::string> SconetOctetsDossier(const std::string& dossier) {
    std::map<std::string, std::string> fichiers;
    QDirIterator it(QString::fromStdString(dossier), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const std::string chemin = it.next().toStdString();
        std::ifstream f(chemin, std::ios::binary);
        fichiers[chemin] = std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    }
    return fichiers;
}

class BaseDbXMLSconetBaseOuverte : public SconetBaseOuverte {};

TEST_F(BaseDbXMLSconetBaseOuverte, APupilWithoutItsMandatoryElementsIsLeftOutAndAStructureEndsTheReadingAtItsPlace) {
    const std::map<std::string, QByteArray> base0 = FichiersBase();
    ASSERT_FALSE(base0.empty());
    const std::string eleves = "<?xml version=\"1.0\"?>\n<BEE_ELEVES>\n<PARAMETRES><UAJ>0990001X</UAJ><DATE_EXPORT>03/09/2026"
                               "</DATE_EXPORT></PARAMETRES>\n<DONNEES><ELEVES>\n<ELEVE ELEVE_ID=\"1\"><NOM>A</NOM>"
                               "<PRENOM>B</PRENOM><DATE_NAISS>01/01/2014</DATE_NAISS></ELEVE>\n";
    const std::string finEleves = "\n</ELEVES></DONNEES>\n</BEE_ELEVES>\n";
    const std::string structures = "<?xml version=\"1.0\"?>\n<BEE_STRUCTURES>\n<PARAMETRES><UAJ>0990001X</UAJ><DATE_EXPORT>"
                                   "03/09/2026</DATE_EXPORT></PARAMETRES>\n<DONNEES>\n";
    struct {
        const char* nom;
        std::string racine, octets, message; // message empty: read
        std::string ecarte;                   // the pupil left out, as the trace warns of him
        int gardes = 0;                       // the pupils staged for the transfer
    } cas[] = {
        {"sans ELEVE_ID", "BEE_ELEVES",
         eleves + "<ELEVE><NOM>A</NOM><PRENOM>B</PRENOM><DATE_NAISS>01/01/2014</DATE_NAISS></ELEVE>" + finEleves,
         "", "A B : élève laissé de côté, l'élément ELEVE_ID manque dans ELEVE.", 1},
        {"ELEVE_ID blanc", "BEE_ELEVES",
         eleves + "<ELEVE ELEVE_ID=\"  \" NOM=\"A\" PRENOM=\"B\" DATE_NAISS=\"01/01/2014\"/>" + finEleves,
         "", "A B : élève laissé de côté, l'élément ELEVE_ID manque dans ELEVE.", 1},
        {"sans NOM", "BEE_ELEVES",
         eleves + "<ELEVE>\n<ELEVE_ID>2</ELEVE_ID>\n<PRENOM>B</PRENOM>\n<DATE_NAISS>01/01/2014</DATE_NAISS>\n</ELEVE>" + finEleves,
         "", "B (2) : élève laissé de côté, l'élément NOM manque dans ELEVE.", 1},
        {"sans PRENOM", "BEE_ELEVES", eleves + "<ELEVE ELEVE_ID=\"2\" NOM=\"A\" DATE_NAISS=\"01/01/2014\"></ELEVE>" + finEleves,
         "", "A (2) : élève laissé de côté, l'élément PRENOM manque dans ELEVE.", 1},
        {"sans DATE_NAISS", "BEE_ELEVES", eleves + "<ELEVE ELEVE_ID=\"2\" NOM=\"A\" PRENOM=\"B\"/>" + finEleves,
         "", "A B (2) : élève laissé de côté, l'élément DATE_NAISS manque dans ELEVE.", 1},
        {"DATE_NAISS autrement écrite", "BEE_ELEVES",
         eleves + "<ELEVE ELEVE_ID=\"2\" NOM=\"A\" PRENOM=\"B\"><DATE_NAISS>2014-01-01</DATE_NAISS></ELEVE>" + finEleves,
         "", "A B (2) : élève laissé de côté, l'élément DATE_NAISS n'est pas une date jour/mois/année dans ELEVE.", 1},
        {"élève sans ELEVE_ID autour d'un autre", "BEE_ELEVES",
         eleves + "<ELEVE NOM=\"A\" PRENOM=\"B\" DATE_NAISS=\"01/01/2014\"><ELEVE ELEVE_ID=\"3\" NOM=\"C\" PRENOM=\"D\" "
                  "DATE_NAISS=\"01/01/2014\"/></ELEVE>" + finEleves,
         "", "A B : élève laissé de côté, l'élément ELEVE_ID manque dans ELEVE.", 2},
        {"élève complet", "BEE_ELEVES", eleves + "<ELEVE ELEVE_ID=\"2\" NOM=\"A\" PRENOM=\"B\" DATE_NAISS=\"1/1/2014\"/>" + finEleves, "", "", 2},
        {"division sans code", "BEE_STRUCTURES",
         structures + "<DIVISIONS><DIVISION CODE_STRUCTURE=\"6A\"/>\n<DIVISION><LIBELLE_LONG>6B</LIBELLE_LONG></DIVISION>"
                      "</DIVISIONS></DONNEES></BEE_STRUCTURES>",
         "1.xml est corrompu (ligne 6, colonne 53) : l'élément CODE_STRUCTURE manque dans DIVISION", "", 0},
        {"groupe au code blanc", "BEE_STRUCTURES",
         structures + "<GROUPES>\n<GROUPE CODE_STRUCTURE=\"   \"></GROUPE></GROUPES></DONNEES></BEE_STRUCTURES>",
         "1.xml est corrompu (ligne 6, colonne 39) : l'élément CODE_STRUCTURE manque dans GROUPE", "", 0},
        {"structures complètes", "BEE_STRUCTURES",
         structures + "<DIVISIONS><DIVISION CODE_STRUCTURE=\"6A\"/></DIVISIONS><GROUPES><GROUPE><CODE_STRUCTURE>G1"
                      "</CODE_STRUCTURE></GROUPE></GROUPES></DONNEES></BEE_STRUCTURES>",
         "", "", 0},
    };
    const auto fixture = SconetOctetsDossier(kFixtureSconet);
    for (const auto& c : cas) {
        QTemporaryDir dossier;
        TBaseSconetEssai base;
        base.Choisir(c.racine, SconetEcrire(dossier, "1.xml", c.octets));
        // A later file of the same reading.
        const std::string suivant = c.racine == "BEE_ELEVES" ? "Responsables.xml" : "Eleves.xml";
        base.Choisir(c.racine == "BEE_ELEVES" ? "BEE_RESPONSABLES" : "BEE_ELEVES", kFixtureSconet + "/" + suivant);
        const std::string temporaire = dossier.filePath("extrait").toStdString();
        QDir().mkpath(QString::fromStdString(temporaire + "/sous"));
        base.AjouterDossierTemporaire(temporaire);
        const auto avant = SconetOctetsDossier(dossier.path().toStdString());
        std::unique_ptr<TErreurStatut> s(base.Lire());
        const bool lu = base.TraceContient("Importation du fichier " + kFixtureSconet + "/" + suivant);
        if (c.message.empty()) {
            EXPECT_EQ(s, nullptr) << c.nom << ": " << s->GetMessage();
            EXPECT_TRUE(lu) << c.nom;
            if (!c.ecarte.empty()) {
                EXPECT_TRUE(base.TraceContient("WARNING : " + c.ecarte)) << c.nom;
            }
            if (c.racine == "BEE_ELEVES") {
                // the file's other pupils are staged; the one left out is there, marked never to go further
                TTable* t = base.TableDeClasse(TArticleDbSconetBEEEleveEleve::Classe());
                ASSERT_NE(t, nullptr);
                int gardes = 0, ecartes = 0;
                for (uint32_t p = 1;; ++p) {
                    const uint32_t n = t->NumeroEnPosition(p, 0);
                    if (n == kIndiceArticleNul) break;
                    TArticle* a = t->ArticleDeNumero(n, true);
                    if (!a) continue;
                    ++(base.EstEcarte(*a) ? ecartes : gardes);
                    a->Relacher();
                }
                EXPECT_EQ(gardes, c.gardes) << c.nom;
                EXPECT_EQ(ecartes, c.ecarte.empty() ? 0 : 1) << c.nom;
            }
        } else {
            ASSERT_NE(s, nullptr) << c.nom;
            EXPECT_EQ(win::Cp1252ToUtf8(s->GetMessage()), c.message) << c.nom;
            EXPECT_EQ(s->Statut, TErreurStatut::kErreur) << c.nom;
            EXPECT_FALSE(lu) << c.nom;
        }
        EXPECT_FALSE(QFile::exists(QString::fromStdString(temporaire))) << c.nom;
        EXPECT_TRUE(base.DossiersTemporaires().empty()) << c.nom;
        // The reading writes nowhere: the file read and the fixture keep their bytes.
        EXPECT_EQ(SconetOctetsDossier(dossier.path().toStdString()), avant) << c.nom;
        EXPECT_EQ(SconetOctetsDossier(kFixtureSconet), fixture) << c.nom;
        EXPECT_TRUE(FichiersBase() == base0) << c.nom;
        EXPECT_TRUE(BaseChargee()) << c.nom;
    }
}

TEST(BaseDbXMLSconet, AddressesClosingAfterNewPupilsReachThemWithoutEndingTheTableLoading) {
    // Two batches of pupils, each followed by its addresses; one address comes before any pupil.
    const std::string octets =
        "<?xml version=\"1.0\"?>\n<BEE_ELEVES><PARAMETRES UAJ=\"0990001X\" DATE_EXPORT=\"03/09/2026\"/><DONNEES>"
        "<ADRESSES><ADRESSE ADRESSE_ID=\"3\"/></ADRESSES>"
        "<ELEVES><ELEVE ELEVE_ID=\"1\" NOM=\"A\" PRENOM=\"A\" DATE_NAISS=\"1/1/2014\" ADRESSE_ID=\"1\"/>"
        "<ELEVE ELEVE_ID=\"2\" NOM=\"B\" PRENOM=\"B\" DATE_NAISS=\"1/1/2014\" ADRESSE_ID=\"3\"/></ELEVES>"
        "<ADRESSES><ADRESSE ADRESSE_ID=\"1\"/><ADRESSE ADRESSE_ID=\"9\"/></ADRESSES>"
        "<ELEVES><ELEVE ELEVE_ID=\"3\" NOM=\"C\" PRENOM=\"C\" DATE_NAISS=\"1/1/2014\" ADRESSE_ID=\"2\"/>"
        "<ELEVE ELEVE_ID=\"4\" NOM=\"D\" PRENOM=\"D\" DATE_NAISS=\"1/1/2014\" ADRESSE_ID=\"4\"/></ELEVES>"
        "<ADRESSES><ADRESSE ADRESSE_ID=\"2\"/><ADRESSE ADRESSE_ID=\"4\"/></ADRESSES>"
        "</DONNEES></BEE_ELEVES>";
    QTemporaryDir dossier;
    TBaseSconetEssai base;
    for (TTable* t : base.Tables) t->SetEtat(EI_EnChargement);
    base.Choisir("BEE_ELEVES", SconetEcrire(dossier, "eleves.xml", octets));
    std::unique_ptr<TErreurStatut> s(base.Lire());
    ASSERT_EQ(s, nullptr) << s->GetMessage();
    TTable* eleves = base.TableDeClasse(TArticleDbSconetBEEEleveEleve::Classe());
    EXPECT_EQ(eleves->Etat, EI_EnChargement);
    // Address 3 came before its pupil; the pupils of the second batch are reached by the addresses after them.
    const char* attendues[] = {"1#2", "", "2#4", "4#5"};
    for (uint32_t n = 1; n <= 4; ++n) {
        TArticle* e = eleves->ArticleDeNumero(n, true);
        TArticle* a = e->GetReference(TArticleDbSconetBEEEleveEleve::kAdresse);
        const std::string vu = a ? a->GetString(1) + "#" + std::to_string(a->Numero()) : "";
        if (a) a->Relacher();
        e->Relacher();
        EXPECT_EQ(vu, attendues[n - 1]) << "pupil " << n;
    }
}

TEST(BaseDbXMLSconet, TheFixtureCutAtEveryTenthIsRefusedWithItsPlace) {
    // Each file with a later one of the same reading, which stays unread.
    const std::tuple<const char*, const char*, const char*, const char*> fichiers[] = {
        {"Geographie.xml", "BEE_GEOGRAPHIQUE", "Eleves.xml", "BEE_ELEVES"},
        {"Etablissements.xml", "BEE_ETABLISSEMENTS", "Eleves.xml", "BEE_ELEVES"},
        {"Commun.xml", "BEE_COMMUN", "Eleves.xml", "BEE_ELEVES"},
        {"Nomenclatures.xml", "BEE_NOMENCLATURES", "Eleves.xml", "BEE_ELEVES"},
        {"Structures.xml", "BEE_STRUCTURES", "Eleves.xml", "BEE_ELEVES"},
        {"Eleves.xml", "BEE_ELEVES", "Responsables.xml", "BEE_RESPONSABLES"},
    };
    for (const auto& [nom, racine, suivant, racineSuivant] : fichiers) {
        std::ifstream f(kFixtureSconet + "/" + nom, std::ios::binary);
        const std::string octets((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        for (int dixieme = 1; dixieme < 10; ++dixieme) {
            QTemporaryDir dossier;
            TBaseSconetEssai base;
            const std::string coupe = octets.substr(0, octets.size() * dixieme / 10);
            base.Choisir(racine, SconetEcrire(dossier, "coupe.xml", coupe));
            base.Choisir(racineSuivant, kFixtureSconet + "/" + suivant);
            const std::string temporaire = dossier.filePath("extrait").toStdString();
            QDir().mkpath(QString::fromStdString(temporaire));
            base.AjouterDossierTemporaire(temporaire);
            std::unique_ptr<TErreurStatut> s(base.Lire());
            ASSERT_NE(s, nullptr) << nom << " " << dixieme;
            // Refused where the file stops: on its last line.
            const std::string ligne = std::to_string(std::count(coupe.begin(), coupe.end(), '\n') + 1);
            EXPECT_EQ(s->GetMessage().rfind("coupe.xml est corrompu (ligne " + ligne + ", colonne ", 0), 0u)
                << s->GetMessage();
            EXPECT_TRUE(s->EstErreur());
            EXPECT_FALSE(base.TraceContient("Importation du fichier " + kFixtureSconet + "/" + suivant)) << nom << " " << dixieme;
            EXPECT_FALSE(QFile::exists(QString::fromStdString(temporaire)));
        }
    }
}

// Hostile files through the pupils import, a school base open: each ends the reading with its
// message and place, the file after it stays unread, the temporary folder goes and neither the
// base's files nor any file the reading can reach change; the accepted encodings read the same text.
TEST_F(BaseDbXMLSconetBaseOuverte, HostileFilesEndTheReadingAtTheirPlaceAndLeaveNothingBehind) {
    const std::map<std::string, QByteArray> base0 = FichiersBase();
    ASSERT_FALSE(base0.empty());
    const std::string decl = "<?xml version=\"1.0\"?>\n";
    const std::string tete = "<BEE_NOMENCLATURES>\n<PARAMETRES><UAJ>0990001X</UAJ><DATE_EXPORT>03/09/2026</DATE_EXPORT>"
                             "</PARAMETRES>\n";
    auto matiere = [&](const std::string& libelle) {
        return tete + "<DONNEES><MATIERES><MATIERE CODE_MATIERE=\"1\"><LIBELLE_LONG>" + libelle +
               "</LIBELLE_LONG></MATIERE></MATIERES></DONNEES>\n</BEE_NOMENCLATURES>\n";
    };
    std::string profond = decl + tete + "<DONNEES>";
    for (int i = 0; i < 10000; ++i) profond += "<X>";
    std::u16string utf16 = u"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n";
    for (char c : matiere("@")) utf16 += c == '@' ? std::u16string(u"\u20AC\u0152") : std::u16string(1, char16_t(c));
    std::string octetsUtf16 = "\xFF\xFE";
    for (char16_t u : utf16) octetsUtf16 += std::string{char(u & 0xFF), char(u >> 8)};
    QTemporaryDir dossier;
    const std::string secret = SconetEcrire(dossier, "secret.txt", "jamais lu");
    struct {
        const char* nom;
        std::string octets;
        std::string message; // empty: read, the subject's long label being "€Œ"
    } cas[] = {
        {"entités imbriquées",
         decl + "<!DOCTYPE BEE_NOMENCLATURES [\n<!ENTITY a \"aaaa\">\n<!ENTITY b \"&a;&a;&a;&a;\">\n]>\n"
                "<BEE_NOMENCLATURES>&b;</BEE_NOMENCLATURES>\n",
         "n.xml est corrompu (ligne 5, colonne 3) : une déclaration de type de document n'est pas admise"},
        {"entité externe", decl + "<!DOCTYPE BEE_NOMENCLATURES [\n<!ENTITY f SYSTEM \"" + secret + "\">\n]>\n"
                                  "<BEE_NOMENCLATURES>&f;</BEE_NOMENCLATURES>\n",
         "n.xml est corrompu (ligne 4, colonne 3) : une déclaration de type de document n'est pas admise"},
        {"10 000 niveaux", profond, "n.xml est corrompu (ligne 4, colonne 103) : plus de 32 niveaux d'éléments imbriqués"},
        {"UTF-8 sur du latin-1", decl + matiere("caf\xE9"),
         "n.xml est corrompu (ligne 4, colonne 63) : octet invalide pour le codage UTF-8"},
        {"codage inconnu", "<?xml version=\"1.0\" encoding=\"KOI8-R\"?>\n" + matiere("x"),
         "n.xml est corrompu (ligne 1, colonne 1) : codage KOI8-R inconnu"},
        {"binaire", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16),
         "n.xml est corrompu (ligne 1, colonne 1) : octet invalide pour le codage UTF-8"},
        {"vide", "", "n.xml est corrompu (ligne 1, colonne 1) : le fichier est vide"},
        {"mal formé", decl + tete + "<DONNEES></MATIERES>", "n.xml est corrompu (ligne 4, colonne 21) : le XML est mal formé"},
        {"une seconde racine loin après", decl + matiere("x") + std::string(70000, ' ') + "<BEE_NOMENCLATURES/>",
         "n.xml est corrompu (ligne 6, colonne 70001) : le XML est mal formé"},
        {"UTF-16 avec sa marque", octetsUtf16, ""},
        {"ISO-8859-15", "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\n" + matiere("\xA4\xBC"), ""},
        {"windows-1252", "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n" + matiere("\x80\x8C"), ""},
    };
    const std::string suivant = kFixtureSconet + "/Eleves.xml";
    for (const auto& c : cas) {
        const std::string chemin = SconetEcrire(dossier, "n.xml", c.octets);
        const auto avantEssai = SconetOctetsDossier(dossier.path().toStdString());
        const auto avantFixture = SconetOctetsDossier(kFixtureSconet);
        TBaseSconetEssai base;
        base.Choisir("BEE_NOMENCLATURES", chemin);
        base.Choisir("BEE_ELEVES", suivant);
        const std::string temporaire = dossier.filePath("extrait").toStdString();
        QDir().mkpath(QString::fromStdString(temporaire + "/sous"));
        base.AjouterDossierTemporaire(temporaire);
        std::unique_ptr<TErreurStatut> s(base.Lire());
        if (c.message.empty()) {
            EXPECT_EQ(s, nullptr) << c.nom << ": " << s->GetMessage();
            const auto lignes = SconetArticles(base);
            EXPECT_NE(std::find(lignes.begin(), lignes.end(), "NomencMatiere: CodeMatiere=[1] LibelleLong=[€Œ]"), lignes.end())
                << c.nom;
        } else {
            ASSERT_NE(s, nullptr) << c.nom;
            EXPECT_EQ(win::Cp1252ToUtf8(s->GetMessage()), c.message) << c.nom;
            EXPECT_EQ(s->Statut, TErreurStatut::kErreur) << c.nom;
            EXPECT_FALSE(base.TraceContient("Importation du fichier " + suivant)) << c.nom;
        }
        EXPECT_FALSE(QFile::exists(QString::fromStdString(temporaire))) << c.nom;
        EXPECT_TRUE(base.DossiersTemporaires().empty()) << c.nom;
        EXPECT_EQ(SconetOctetsDossier(dossier.path().toStdString()), avantEssai) << c.nom;
        EXPECT_EQ(SconetOctetsDossier(kFixtureSconet), avantFixture) << c.nom;
        EXPECT_TRUE(FichiersBase() == base0) << c.nom;
        EXPECT_TRUE(BaseChargee()) << c.nom;
    }
}

TEST(BaseDbXMLSconet, TemporaryFoldersGoAfterEveryReading) {
    QTemporaryDir dossier;
    TBaseSconetEssai base;
    const std::string a = dossier.filePath("a").toStdString(), b = dossier.filePath("b").toStdString();
    QDir().mkpath(QString::fromStdString(a));
    base.AjouterDossierTemporaire(a);
    base.AjouterDossierTemporaire(dossier.filePath("jamais").toStdString());
    // A selected file that no longer exists ends the reading early: the folders go all the same.
    base.Choisir("BEE_COMMUN", dossier.filePath("absent.xml").toStdString());
    std::unique_ptr<TErreurStatut> s(base.Lire());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetMessage(), "Le fichier " + dossier.filePath("absent.xml").toStdString() + " n'existe pas !");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(a)));
    EXPECT_TRUE(base.DossiersTemporaires().empty());

    // A second reading deletes only the folders added since.
    QDir().mkpath(QString::fromStdString(a));
    QDir().mkpath(QString::fromStdString(b));
    base.AjouterDossierTemporaire(b);
    base.Choisir("BEE_COMMUN", kFixtureSconet + "/Commun.xml");
    std::unique_ptr<TErreurStatut> s2(base.Lire());
    EXPECT_EQ(s2, nullptr);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(a)));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(b)));
}

TEST(BaseDbXMLSconet, TheRememberedFolderIsTheOneTheUserBrowsed) {
    TFichierXMLSconetEleve f;
    f.Chemin = "/tmp/extrait-1/ElevesSansAdresses.xml";
    EXPECT_EQ(f.Dossier(), "/tmp/extrait-1/");
    f.CheminOrigine = "/home/sec/Téléchargements/Eleves.zip";
    EXPECT_EQ(f.Dossier(), "/home/sec/Téléchargements/");
}

// ---- the table walk

// Transfers answer the status their code names: "", "a" shown warning, "c" hidden warning, "e" error,
// "x" abandon without the error mark.
class TArticleWalkSconetEssai : public TArticleDbXMLSconetDecrit {
    TVL_CLASSE(TArticleWalkSconetEssai)
public:
    const TDescriptionSconet& Description() const override {
        static const TDescriptionSconet d{"W", {{"Code", "CODE"}}};
        return d;
    }
    TErreurStatut* Transferer() override {
        const std::string c = GetString(1);
        Journal += c + ";";
        if (c == "a") return new TErreurStatut("a", 136);
        if (c == "c") return new TErreurStatut("c", 72);
        if (c == "e") return new TErreurStatut("e", 132);
        if (c == "x") return new TErreurStatut("", TErreurStatut::kAbandon);
        return nullptr;
    }
    static inline std::string Journal;
};
TVL_DEFINIR_CLASSE(TArticleWalkSconetEssai, TArticleDbXMLSconetDecrit, &CreerInstance<TArticleWalkSconetEssai>)

class TBaseWalkSconetEssai : public TBaseDbXML {
public:
    void DefinirTables(std::vector<TDefinitionTable>& d) override {
        d.push_back({&TTableDbXML::Creer<TTableDbXMLSconet>, TArticleWalkSconetEssai::Classe()});
    }
};

void InscrireWalkSconetEssai() {
    static bool inscrit = false;
    if (!inscrit) {
        inscrit = true;
        InitialiserBaseDbXMLSconet();
        EnregistrerArticleSconet(TArticleWalkSconetEssai::Classe());
    }
}

TEST(BaseDbXMLSconet, TheTableWalkStopsAtAnErrorAndSumsUpTheHiddenWarnings) {
    InscrireWalkSconetEssai();
    struct {
        std::vector<std::string> codes;
        std::string journal;
        int statut; // -1 none
        std::string message;
    } cas[] = {
        {{"", ""}, ";;", -1, ""},
        {{"a", "", "a"}, "a;;a;", -1, ""},
        {{"a", "c", ""}, "a;c;;", 136,
         "TTableDbXMLSconet : des avertissements sont survenus pendant le transfert, voir la trace."},
        {{"", "e", ""}, ";e;", 132, "e"},
        {{"x", ""}, "x;;", -1, ""},
    };
    for (const auto& c : cas) {
        TBaseWalkSconetEssai base;
        base.AvecTraces = true;
        base.CreerFichiersEtTables();
        TTable* t = base.TableDeClasse(TArticleWalkSconetEssai::Classe());
        for (const std::string& code : c.codes) {
            TArticle* a = TArticle::CreerTransitoire(t->ClasseArticle, nullptr, kIndiceArticleNul);
            a->SetString(1, code);
            delete a->Creer(t);
            a->Relacher();
        }
        TArticleWalkSconetEssai::Journal.clear();
        std::unique_ptr<TErreurStatut> s(static_cast<TTableDbXMLSconet*>(t)->Transferer(base));
        EXPECT_EQ(TArticleWalkSconetEssai::Journal, c.journal);
        if (c.statut < 0) {
            EXPECT_EQ(s, nullptr) << c.journal;
        } else {
            ASSERT_NE(s, nullptr) << c.journal;
            EXPECT_EQ(s->Statut, c.statut);
            EXPECT_EQ(win::Cp1252ToUtf8(s->GetMessage()), c.message);
        }
    }
}

// A table walked in an index of its own (codes descending), whose end of transfer answers what the
// case gives: nothing, a shown warning, or an abandon.
class TTableWalkSconetEssai : public TTableDbXMLSconet {
    TVL_CLASSE(TTableWalkSconetEssai)
public:
    using TTableDbXMLSconet::TTableDbXMLSconet;
    int32_t CreerIndexTransfert() override {
        IndexWalk = CreerIndex("Walk", {{1, 1, 0}}, ruiSansRegle);
        return IndexWalk;
    }
    TErreurStatut* ApresTransfert(TBaseDbXML&) override {
        if (Apres == "a") return new TErreurStatut("fin", 136);
        if (Apres == "x") return new TErreurStatut("", TErreurStatut::kAbandon);
        return nullptr;
    }
    static inline std::string Apres;
    int32_t IndexWalk = -1;
};
TVL_DEFINIR_CLASSE(TTableWalkSconetEssai, TTableDbXMLSconet)

class TBaseWalkIndexSconetEssai : public TBaseDbXML {
public:
    void DefinirTables(std::vector<TDefinitionTable>& d) override {
        d.push_back({&TTableDbXML::Creer<TTableWalkSconetEssai>, TArticleWalkSconetEssai::Classe()});
    }
};

TEST(BaseDbXMLSconet, TheTableWalkFollowsItsTransferIndexAndAnAbandonAtItsEndWins) {
    InscrireWalkSconetEssai();
    struct {
        std::vector<std::string> codes;
        std::string apres, journal;
        int statut; // -1 none
        bool traceFin;
    } cas[] = {
        {{"1", "3", "2"}, "", "3;2;1;", -1, false},
        {{"1", "3", "2"}, "a", "3;2;1;", -1, true},  // reported, not the result
        {{"1", "3", "2"}, "x", "3;2;1;", TErreurStatut::kAbandon, false},
        {{"1", "e", "2"}, "x", "e;", TErreurStatut::kAbandon, false}, // the abandon replaces the error
        {{"1", "e", "2"}, "a", "e;", 132, true},
    };
    for (const auto& c : cas) {
        TBaseWalkIndexSconetEssai base;
        base.AvecTraces = true;
        base.CreerFichiersEtTables();
        auto* t = static_cast<TTableWalkSconetEssai*>(base.TableDeClasse(TArticleWalkSconetEssai::Classe()));
        ASSERT_NE(t, nullptr);
        for (const std::string& code : c.codes) {
            TArticle* a = TArticle::CreerTransitoire(t->ClasseArticle, nullptr, kIndiceArticleNul);
            a->SetString(1, code);
            delete a->Creer(t);
            a->Relacher();
        }
        TArticleWalkSconetEssai::Journal.clear();
        TTableWalkSconetEssai::Apres = c.apres;
        std::unique_ptr<TErreurStatut> s(t->Transferer(base));
        EXPECT_EQ(TArticleWalkSconetEssai::Journal, c.journal) << c.apres;
        if (c.statut < 0) {
            EXPECT_EQ(s, nullptr) << c.journal << c.apres;
        } else {
            ASSERT_NE(s, nullptr) << c.journal << c.apres;
            EXPECT_EQ(s->Statut, c.statut) << c.journal << c.apres;
        }
        bool fin = false;
        for (const std::string& l : base.LignesTrace()) fin = fin || l == "WARNING : fin";
        EXPECT_EQ(fin, c.traceFin) << c.journal << c.apres;
        ASSERT_GT(t->IndexWalk, 0);
        EXPECT_EQ(t->Index(t->IndexWalk), nullptr) << "the walk's own index is deleted";
    }
}

} // namespace
} // namespace tvl
