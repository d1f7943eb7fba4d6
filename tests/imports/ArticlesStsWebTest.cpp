// The staff extract's staging tables: small extracts written by the test, read through the real
// import base (the file's root checked first), each case's articles read back column by column;
// and the places of a service's hours, a table of cases.
#include "imports/structures/ArticlesStsWeb.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "foundation/DateHeure.h"
#include "imports/structures/TransfertStsWeb.h"
#include "platform/windows/CodePages.h"

namespace tvl {
namespace {

// Runs the real reading without a dialog: the file choice is answered from chemin, the folder
// memory is neutralised, and traces are switched on so that tests can look for messages.
class TBaseStsWebEssai : public TBaseDbXMLStsWeb {
public:
    TBaseStsWebEssai() {
        InitialiserArticlesStsWeb();
        AvecTraces = true;
        CreerFichiersEtTables();
    }
    void LireDossier(std::string& dossier) override { dossier.clear(); }
    void EcrireDossier(const std::string&) override {}
    bool ChoisirFichierExtrait(std::vector<std::unique_ptr<TFichierXML>>& fichiers, const std::string&) override {
        // The first file object takes the test's extract and the others are left as they are; the
        // list must not be empty, as front() needs an element.
        fichiers.front()->Chemin = chemin;
        fichiers.front()->Selectionne = true;
        return true;
    }
    // The file chosen, then read; the reading's status.
    std::unique_ptr<TErreurStatut> Lire(const std::string& fichier) {
        // chemin is set before ChoisirFichiers, so that ChoisirFichierExtrait has the path to
        // give. The caller owns the status, and the tests take a null one as a reading without
        // error.
        chemin = fichier;
        EXPECT_TRUE(ChoisirFichiers(Fichiers, ""));
        bool abandon = false;
        return std::unique_ptr<TErreurStatut>(LireFichiers(abandon));
    }
    // Finds the text anywhere in a line, not just at its start. Lines are turned from Windows-1252
    // to UTF-8 first, so the text sought must be UTF-8.
    bool TraceContient(const std::string& debut) const {
        for (const std::string& l : LignesTrace())
            if (win::Cp1252ToUtf8(l).find(debut) != std::string::npos) return true;
        return false;
    }
    std::string chemin;
};

// The body goes in as it is, so it must already be well-formed XML. The file name is fixed: a
// second call in the same folder replaces the first extract. The stream is a temporary, closed at
// the end of its statement, so the file is complete when its path is returned.
std::string EcrireExtrait(const QTemporaryDir& d, const std::string& corps, const std::string& racine = "STS_EDT") {
    const std::string chemin = d.filePath("extrait.xml").toStdString();
    std::ofstream(chemin, std::ios::binary) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" << racine << ">" << corps << "</"
                                            << racine << ">\n";
    return chemin;
}

// The articles of a class in their reading order.
std::vector<TArticle*> Articles(TBaseDbXML& base, ClasseRef classe) {
    // Positions start at 1 and the first null number ends the walk. Each article comes with a
    // reference that the caller must release, which is what ArticlesLus is for; a class without a
    // table gives an empty list.
    std::vector<TArticle*> v;
    TTable* t = base.TableDeClasse(classe);
    if (!t) return v;
    for (uint32_t p = 1;; ++p) {
        const uint32_t n = t->NumeroEnPosition(p, 0);
        if (n == kIndiceArticleNul) break;
        if (TArticle* a = t->ArticleDeNumero(n, true)) v.push_back(a);
    }
    return v;
}

// Holds the references taken by Articles and releases them at the end of its scope. The tests
// declare it after the base, so it lets go before the base is destroyed. It must not be copied,
// since each copy would release the same articles again.
struct ArticlesLus {
    std::vector<TArticle*> v;
    ArticlesLus(TBaseDbXML& base, ClasseRef classe) : v(Articles(base, classe)) {}
    ~ArticlesLus() {
        for (TArticle* a : v) a->Relacher();
    }
    size_t size() const { return v.size(); }
    TArticle& operator[](size_t i) const { return *v[i]; }
};

// The key of the referenced article, "-" when the column is empty.
std::string Cle(const TArticle& a, int32_t colonne) {
    TArticle* r = a.GetReference(colonne);
    if (!r) return "-";
    // A reference may exist yet point to no article; its number is then the null one and it reads
    // as empty too. The key is copied out before the article is released.
    std::string cle = r->Numero() == kIndiceArticleNul ? "-" : static_cast<TArticleDbXML*>(r)->CleTexte();
    r->Relacher();
    return cle;
}

TEST(ArticlesStsWeb, ParametresEtAcademiesDesDeuxPlaces) {
    QTemporaryDir d;
    TBaseStsWebEssai base;
    const auto s = base.Lire(EcrireExtrait(d, "<PARAMETRES><UAJ CODE=\"0990001X\"><DENOM_COMPL>DES ESSAIS</DENOM_COMPL>"
                                              "<ACADEMIE><CODE>1</CODE><LIBELLE>UNE</LIBELLE></ACADEMIE></UAJ>"
                                              "<ACADEMIE><CODE>2</CODE><LIBELLE>DEUX</LIBELLE></ACADEMIE>"
                                              "<ANNEE_SCOLAIRE ANNEE=\"2007\"><DATE_DEBUT>03/09/2007</DATE_DEBUT>"
                                              "<DATE_FIN>04/07/2008</DATE_FIN></ANNEE_SCOLAIRE></PARAMETRES>"));
    // The message is built only when the assertion fails, that is when s is not null, so a null
    // status is not dereferenced.
    ASSERT_EQ(s, nullptr) << s->GetMessage();
    const ArticlesLus uaj(base, TArticleDbStsWebSTSEDTUaj::Classe());
    ASSERT_EQ(uaj.size(), 1u);
    EXPECT_EQ(uaj[0].GetString(TArticleDbStsWebSTSEDTUaj::kCode), "0990001X");
    EXPECT_EQ(uaj[0].GetString(TArticleDbStsWebSTSEDTUaj::kDenomCompl), "DES ESSAIS");
    const ArticlesLus academies(base, TArticleDbStsWebSTSEDTUajAcademie::Classe());
    ASSERT_EQ(academies.size(), 2u) << "one inside the UAJ, one beside it";
    EXPECT_EQ(academies[0].GetString(TArticleDbStsWebSTSEDTUajAcademie::kLibelle), "UNE");
    EXPECT_EQ(academies[1].GetString(TArticleDbStsWebSTSEDTUajAcademie::kLibelle), "DEUX");
    const ArticlesLus annee(base, TArticleDbStsWebSTSEDTAnneeScolaire::Classe());
    ASSERT_EQ(annee.size(), 1u);
    EXPECT_EQ(annee[0].GetCardinal(TArticleDbStsWebSTSEDTAnneeScolaire::kAnnee), 2007u);
    EXPECT_EQ(annee[0].GetDateTime(TArticleDbStsWebSTSEDTAnneeScolaire::kDateDebut), EncoderDate(2007, 9, 3));
    EXPECT_EQ(annee[0].GetDateTime(TArticleDbStsWebSTSEDTAnneeScolaire::kDateFin), EncoderDate(2008, 7, 4));
}

// Each oddity here serves a check below: spaces around codes, an empty CODE_CONTRAT in the first
// division, the individual "x1" whose identifier is no number, and teacher 999 whom no INDIVIDU
// declares. Changing the order of the elements changes the indices the test uses.
const char kStructureEssai[] =
    "<NOMENCLATURES><MODS_COURS><MOD_COURS CODE=\"CG\"/></MODS_COURS><CONTRATS><CONTRAT CODE=\"30\"/></CONTRATS>"
    "<MATIERES><MATIERE CODE=\"020100\"><CODE_GESTION>FRANC</CODE_GESTION></MATIERE></MATIERES></NOMENCLATURES>"
    "<DONNEES><INDIVIDUS><INDIVIDU ID=\"101\" TYPE=\"epp\"><NOM_USAGE>MARTIN</NOM_USAGE></INDIVIDU>"
    "<INDIVIDU ID=\"x1\"><NOM_USAGE>SANSID</NOM_USAGE></INDIVIDU></INDIVIDUS>"
    "<STRUCTURE><DIVISIONS><DIVISION CODE=\" 6A \"><CODE_CONTRAT></CODE_CONTRAT>"
    "<SERVICES><SERVICE CODE_MATIERE=\"020100\" CODE_MOD_COURS=\"CG\"><HEURES_STRUCTURE>4.5</HEURES_STRUCTURE>"
    "<ENSEIGNANTS><ENSEIGNANT ID=\"101\"/></ENSEIGNANTS></SERVICE></SERVICES></DIVISION>"
    "<DIVISION CODE=\"6B\"><CODE_CONTRAT>30</CODE_CONTRAT></DIVISION></DIVISIONS>"
    "<GROUPES><GROUPE CODE=\" G1  \"><DIVISIONS_APPARTENANCE><DIVISION_APPARTENANCE CODE=\"6B  \"/></DIVISIONS_APPARTENANCE>"
    "<SERVICES><SERVICE CODE_MATIERE=\"020100\" CODE_MOD_COURS=\"CG\"><ENSEIGNANTS><ENSEIGNANT ID=\"101\"/>"
    "<ENSEIGNANT ID=\"999\"/></ENSEIGNANTS></SERVICE></SERVICES></GROUPE></GROUPES></STRUCTURE></DONNEES>";

// Codes as read or right-trimmed, a division membership found through its trimmed code with no
// group, services with their division or group, their teachers, and the missing references.
TEST(ArticlesStsWeb, StructureServicesEtReferences) {
    QTemporaryDir d;
    TBaseStsWebEssai base;
    // The status is kept but not judged, as this extract holds a broken reference on purpose; the
    // trace and the tables tell what was read.
    const auto s = base.Lire(EcrireExtrait(d, kStructureEssai));
    // a teacher of an identifier no individual has is a severe reference
    EXPECT_TRUE(base.TraceContient("de cl\xC3\xA9 primaire 999 n'existe pas")) << "the missing individual is traced";
    (void)s;
    const ArticlesLus divisions(base, TArticleDbStsWebSTSEDTDivision::Classe());
    ASSERT_EQ(divisions.size(), 2u);
    EXPECT_EQ(divisions[0].GetString(TArticleDbStsWebSTSEDTDivision::kCode), " 6A ") << "a division's code as read";
    // The contract is read by its column index, 5. CODE_CONTRAT is empty in the first division and
    // 30 in the second, which finds the CONTRAT of code 30 in the nomenclatures.
    EXPECT_EQ(Cle(divisions[0], 5), "-") << "an empty contract is no reference";
    EXPECT_EQ(Cle(divisions[1], 5), "30");
    const ArticlesLus groupes(base, TArticleDbStsWebSTSEDTGroupe::Classe());
    ASSERT_EQ(groupes.size(), 1u);
    EXPECT_EQ(groupes[0].GetString(TArticleDbStsWebSTSEDTGroupe::kCode), " G1") << "a group's code right-trimmed";
    const ArticlesLus appartenances(base, TArticleDbStsWebSTSEDTDivisionAppartenance::Classe());
    ASSERT_EQ(appartenances.size(), 1u);
    EXPECT_EQ(Cle(appartenances[0], TArticleDbStsWebSTSEDTDivisionAppartenance::kDivision), "6B");
    // the membership read inside a group knows that group
    EXPECT_EQ(Cle(appartenances[0], TArticleDbStsWebSTSEDTDivisionAppartenance::kGroupe), " G1");
    const ArticlesLus individus(base, TArticleDbStsWebSTSEDTIndividu::Classe());
    ASSERT_EQ(individus.size(), 2u);
    // The column is read as unsigned, so the cast is needed to see -1. The individual with the
    // unusable identifier is still stored, as the count of 2 shows.
    EXPECT_EQ(static_cast<int32_t>(individus[1].GetCardinal(TArticleDbStsWebSTSEDTIndividu::kId)), -1) << "an identifier not a number";

    using S = TArticleDbStsWebSTSEDTService;
    const ArticlesLus services(base, S::Classe());
    // Services follow document order: index 0 is the one of division 6A, index 1 the one of group
    // G1.
    ASSERT_EQ(services.size(), 2u);
    EXPECT_FALSE(services[0].GetBooleen(S::kEstGroupe));
    EXPECT_EQ(Cle(services[0], S::kStructure), " 6A ");
    EXPECT_DOUBLE_EQ(services[0].GetDouble(S::kHeure), 4.5);
    EXPECT_TRUE(services[1].GetBooleen(S::kEstGroupe));
    EXPECT_EQ(Cle(services[1], S::kStructure), " G1");
    using E = TArticleDbStsWebSTSEDTEnseignant;
    const ArticlesLus enseignants(base, E::Classe());
    ASSERT_EQ(enseignants.size(), 3u);
    struct Cas {
        size_t Enseignant, Service;
        const char* Individu;
    };
    // Teachers 0 and 1 are individual 101 in each service; teacher 2 is 999, kept as a row with
    // its service but with no individual.
    for (const Cas& c : {Cas{0, 0, "101"}, Cas{1, 1, "101"}, Cas{2, 1, "-"}}) {
        SCOPED_TRACE(c.Enseignant);
        TArticle* service = enseignants[c.Enseignant].GetReference(E::kService);
        ASSERT_NE(service, nullptr);
        EXPECT_EQ(service->Numero(), services[c.Service].Numero());
        service->Relacher();
        EXPECT_EQ(Cle(enseignants[c.Enseignant], E::kIndividu), c.Individu);
    }
}

// Another root is refused by its name before anything is read; the tables stay empty.
TEST(ArticlesStsWeb, UneAutreRacineEstRefusee) {
    QTemporaryDir d;
    TBaseStsWebEssai base;
    const auto s = base.Lire(EcrireExtrait(d, "<PARAMETRES><UAJ CODE=\"1\"/></PARAMETRES>", "BEE_ELEVES"));
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->EstErreur());
    // The message names both the root found and the one wanted.
    EXPECT_NE(win::Cp1252ToUtf8(s->GetMessage()).find("BEE_ELEVES"), std::string::npos) << s->GetMessage();
    EXPECT_NE(win::Cp1252ToUtf8(s->GetMessage()).find("STS_EDT"), std::string::npos) << s->GetMessage();
    EXPECT_EQ(ArticlesLus(base, TArticleDbStsWebSTSEDTUaj::Classe()).size(), 0u);
}

// The places of a duration: whole hours times the places per hour, the minutes written after the
// point in whole places, the sum made even.
TEST(ArticlesStsWeb, PlacesDUneDuree) {
    struct Cas {
        double Heures;
        int32_t PlacesParHeure, Places;
    };
    // The divisor of the minutes is 100 over the places per hour: 100, 50 or 25 for 1, 2 or 4. An
    // uneven sum goes down, 5 to 4 and 3 to 2. So 2.5 means 2 h 50, not 2 h 30: 2 x 2 + 50 div 50
    // = 5, then 4. A rate of 0 counts as 1, and zero or negative hours give 0.
    const Cas cas[] = {
        {2.5, 2, 4},  // 4 + 50 div 50 = 5, made even
        {1.30, 2, 2}, // 2 + 30 div 50
        {3, 2, 6},    {3, 1, 2}, // 3 made even
        {4.5, 1, 4},  // 4 + 50 div 100
        {1.45, 4, 4}, // 4 + 45 div 25 = 5, made even
        {2, 0, 2},    // at least one place an hour
        {0, 2, 0},    {-1, 2, 0},
    };
    for (const Cas& c : cas) EXPECT_EQ(PlacesDeDuree(c.Heures, c.PlacesParHeure), c.Places) << c.Heures << " h at " << c.PlacesParHeure;
}

} // namespace
} // namespace tvl
