// The guardians file read through the real import base: the refusals of a person or a guardian link
// without the elements it is found by, the address closings with the persons table kept in its
// loading state; and the five transfer tables: their counts, their transfer indexes and the order
// of their walks.
#include "imports/eleves/ResponsablesSconet.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>

#include "SconetBaseOuverte.h"
#include "imports/eleves/BaseDbXMLSconet.h"
#include "imports/eleves/ElevesSconet.h"
#include "imports/eleves/StructuresSconet.h"
#include "imports/eleves/TablesTransfertSconet.h"
#include "objectdb/Index.h"
#include "platform/windows/CodePages.h"

namespace tvl {
namespace {

// An import base cut down for reading: every file starts deselected and every table in the loading
// state, and Lire then selects the guardians file alone. A test builds a new one for each case, so
// no article of one case is seen by the next.
class TBaseResponsablesEssai : public TBaseDbXMLSconet {
public:
    // With false, the tables are not created here. A virtual call made while this constructor runs
    // stops at this class, so a subclass overriding AdapterDefinition would not be heard; it
    // passes false and calls Preparer from its own constructor. The initialisation comes first in
    // both cases.
    explicit TBaseResponsablesEssai(bool preparer = true) {
        InitialiserBaseDbXMLSconet();
        AvecTraces = true;
        if (preparer) Preparer();
    }
    // Apart from the constructor, for the subclasses that adapt the definitions.
    void Preparer() {
        CreerFichiersEtTables();
        // A test selects what it wants read: Lire does it for the guardians file, and a test that
        // needs the pupils file too selects that one itself beforehand.
        for (auto& f : Fichiers) f->Selectionne = false;
        // As the import reads.
        for (TTable* t : Tables) t->SetEtat(EI_EnChargement);
    }
    // The folder is always given back empty and never stored, so a run neither depends on a folder
    // kept from an earlier one nor changes it.
    void LireDossier(std::string& dossier) override { dossier.clear(); }
    void EcrireDossier(const std::string&) override {}

    // Returns nullptr when the reading went to its end, otherwise a status the caller must delete;
    // the tests put it in a unique_ptr at once. Files already selected stay selected and are read
    // in the same call.
    TErreurStatut* Lire(const std::string& chemin) {
        TFichierXML* f = FichierDeRacine("BEE_RESPONSABLES");
        f->Chemin = chemin;
        f->Selectionne = true;
        bool abandon = false;
        return LireFichiers(abandon);
    }
    // The class must have a table in this base: the pointer is dereferenced without a test.
    TTable& Table(ClasseRef c) const { return *TableDeClasse(c); }
    // Column c of every article of the class, in reading order, ";" after each.
    std::string Colonne(ClasseRef classe, int32_t c, bool reference = false) const {
        // Index 0 gives the reading order. Positions start at 1, and the first one without an
        // article gives kIndiceArticleNul, which ends the loop, so an empty table gives an empty
        // string.
        TTable& t = Table(classe);
        std::string s;
        for (uint32_t p = 1;; ++p) {
            const uint32_t n = t.NumeroEnPosition(p, 0);
            if (n == kIndiceArticleNul) break;
            TArticle* a = t.ArticleDeNumero(n, true);
            if (!reference) {
                s += a->GetString(c);
            } else if (TArticle* r = a->GetReference(c)) {
                // With reference true, "->" shows that a reference is set, even to an article
                // whose key is empty. Two persons, the first at address 901 and the second without
                // one, give "->901;;"; a reference to an address without a key gives "->;".
                s += "->" + static_cast<TArticleDbXML*>(r)->CleTexte();
                r->Relacher();
            }
            s += ";";
            // The article obtained by its number is held until released, as is the referenced one
            // above, so each turn of the loop gives back what it took.
            a->Relacher();
        }
        return s;
    }
};

// Four lines, each with its line end. A line added here would shift every line number expected in
// the refusal messages.
const char* const kEnteteResponsables =
    "<?xml version=\"1.0\"?>\n"
    "<BEE_RESPONSABLES>\n"
    "<PARAMETRES><UAJ>0990001X</UAJ><DATE_EXPORT>03/09/2026</DATE_EXPORT></PARAMETRES>\n"
    "<DONNEES>\n";

// Address 901 comes after the data of the case, which makes it a witness: it is in its table only
// if the reading got past them. It is also a real closing, which gives itself to the persons whose
// ADRESSE_ID is 901.
std::string FichierResponsablesSconet(const std::string& donnees) {
    return kEnteteResponsables + donnees + "<ADRESSES><ADRESSE ADRESSE_ID=\"901\"/></ADRESSES>\n</DONNEES>\n</BEE_RESPONSABLES>\n";
}

// Binary mode keeps each line end as one byte, so the bytes on disk are the ones given, cut files
// included. The stream is a temporary destroyed at the end of its statement, so the file is closed
// before its path is returned. The name r.xml is the one the expected messages start with.
std::string EcrireResponsables(const QTemporaryDir& d, const std::string& octets) {
    const std::string chemin = d.filePath("r.xml").toStdString();
    std::ofstream(chemin, std::ios::binary).write(octets.data(), static_cast<std::streamsize>(octets.size()));
    return chemin;
}

// Adds nothing to its parent but a suite name: GoogleTest does not accept TEST and TEST_F under
// the same one, and the tests that need no open school base use ResponsablesSconet.
class ResponsablesSconetBaseOuverte : public SconetBaseOuverte {};

// Lines 1 to 4 are the header: the data start on line 5. The place is the one just after the
// closing tag of the refused article.
TEST_F(ResponsablesSconetBaseOuverte, APersonOrALinkWithoutTheElementsItIsFoundByEndsTheReadingOfTheFile) {
    // The content of the open base's files before any reading. It is compared again after each
    // case, since reading a guardians file must leave them unchanged whether it succeeds or is
    // refused.
    const std::map<std::string, QByteArray> base0 = FichiersBase();
    ASSERT_FALSE(base0.empty());
    const std::string p = "<PERSONNES>\n", fp = "</PERSONNES>\n", r = "<RESPONSABLES>\n", fr = "</RESPONSABLES>\n";
    struct {
        const char* nom;
        std::string donnees;
        std::string message; // empty: read to its end
    } cas[] = {
        {"personne sans PERSONNE_ID", p + "<PERSONNE><NOM>A</NOM>\n</PERSONNE>\n" + fp,
         "r.xml est corrompu (ligne 7, colonne 12) : l'élément PERSONNE_ID manque dans PERSONNE"},
        {"PERSONNE_ID vide", p + "<PERSONNE PERSONNE_ID=\"\" NOM=\"A\"/>\n" + fp,
         "r.xml est corrompu (ligne 6, colonne 35) : l'élément PERSONNE_ID manque dans PERSONNE"},
        // Blanks in an attribute count as nothing, as they do in element text.
        {"PERSONNE_ID blanc", p + "<PERSONNE PERSONNE_ID=\"  \" NOM=\"A\"/>\n" + fp,
         "r.xml est corrompu (ligne 6, colonne 37) : l'élément PERSONNE_ID manque dans PERSONNE"},
        {"NOM blanc en attribut", p + "<PERSONNE PERSONNE_ID=\"1\" NOM=\" \"/>\n" + fp,
         "r.xml est corrompu (ligne 6, colonne 36) : l'élément NOM manque dans PERSONNE"},
        {"ELEVE_ID blanc", r + "<RESPONSABLE_ELEVE ELEVE_ID=\" \" PERSONNE_ID=\"1\" RESP_LEGAL=\"1\"/>\n" + fr,
         "r.xml est corrompu (ligne 6, colonne 65) : l'élément ELEVE_ID manque dans RESPONSABLE_ELEVE"},
        {"RESP_LEGAL blanc", r + "<RESPONSABLE_ELEVE ELEVE_ID=\"4001\" PERSONNE_ID=\"1\" RESP_LEGAL=\" \"/>\n" + fr,
         "r.xml est corrompu (ligne 6, colonne 68) : l'élément RESP_LEGAL manque dans RESPONSABLE_ELEVE"},
        {"personne sans NOM", p + "<PERSONNE PERSONNE_ID=\"1\"/>\n<PERSONNE PERSONNE_ID=\"2\"><PRENOM>B</PRENOM></PERSONNE>\n" + fp,
         "r.xml est corrompu (ligne 6, colonne 28) : l'élément NOM manque dans PERSONNE"},
        {"NOM blanc", p + "<PERSONNE><PERSONNE_ID>1</PERSONNE_ID><NOM>  </NOM></PERSONNE>\n" + fp,
         "r.xml est corrompu (ligne 6, colonne 63) : l'élément NOM manque dans PERSONNE"},
        {"lien sans ELEVE_ID", r + "<RESPONSABLE_ELEVE>\n<PERSONNE_ID>1</PERSONNE_ID>\n<RESP_LEGAL>1</RESP_LEGAL>\n</RESPONSABLE_ELEVE>\n" + fr,
         "r.xml est corrompu (ligne 9, colonne 21) : l'élément ELEVE_ID manque dans RESPONSABLE_ELEVE"},
        {"ELEVE_ID vide", r + "<RESPONSABLE_ELEVE><ELEVE_ID/><PERSONNE_ID>1</PERSONNE_ID><RESP_LEGAL>1</RESP_LEGAL></RESPONSABLE_ELEVE>\n" + fr,
         "r.xml est corrompu (ligne 6, colonne 105) : l'élément ELEVE_ID manque dans RESPONSABLE_ELEVE"},
        {"lien sans PERSONNE_ID", r + "<RESPONSABLE_ELEVE ELEVE_ID=\"4001\" RESP_LEGAL=\"1\"/>\n" + fr,
         "r.xml est corrompu (ligne 6, colonne 52) : l'élément PERSONNE_ID manque dans RESPONSABLE_ELEVE"},
        {"lien sans RESP_LEGAL", r + "<RESPONSABLE_ELEVE ELEVE_ID=\"4001\" PERSONNE_ID=\"1\"/>\n" + fr,
         "r.xml est corrompu (ligne 6, colonne 53) : l'élément RESP_LEGAL manque dans RESPONSABLE_ELEVE"},
        {"le second lien seulement", r + "<RESPONSABLE_ELEVE ELEVE_ID=\"4001\" PERSONNE_ID=\"1\" RESP_LEGAL=\"1\"/>\n"
                                         "<RESPONSABLE_ELEVE ELEVE_ID=\"4002\" PERSONNE_ID=\"1\"/>\n" + fr,
         "r.xml est corrompu (ligne 7, colonne 53) : l'élément RESP_LEGAL manque dans RESPONSABLE_ELEVE"},
        // Codes that find nothing are warnings: the person and the link stay.
        {"codes introuvables", r + "<RESPONSABLE_ELEVE ELEVE_ID=\"999999\" PERSONNE_ID=\"8\" RESP_LEGAL=\"0\"/>\n" + fr + p +
                                   "<PERSONNE PERSONNE_ID=\"1\" NOM=\"A\"><CODE_PROFESSION>77</CODE_PROFESSION></PERSONNE>\n" + fp,
         ""},
    };
    for (const auto& c : cas) {
        QTemporaryDir dossier;
        TBaseResponsablesEssai base;
        // A folder that really exists is handed to the base as one of its temporary folders. The
        // reading must have removed it by the time it returns, after a refusal as after a success;
        // this is checked at the end of the case.
        const std::string temporaire = dossier.filePath("extrait").toStdString();
        QDir().mkpath(QString::fromStdString(temporaire));
        base.AjouterDossierTemporaire(temporaire);
        std::unique_ptr<TErreurStatut> s(base.Lire(EcrireResponsables(dossier, FichierResponsablesSconet(c.donnees))));
        // The address after the data is read only when nothing was refused.
        const std::string adresses = base.Colonne(TArticleDbSconetBEERespAdresse::Classe(), 1);
        if (c.message.empty()) {
            // The text after the check is evaluated only when the check fails, that is when s is
            // not null, so the message can be read from it here.
            EXPECT_EQ(s, nullptr) << c.nom << ": " << s->GetMessage();
            EXPECT_EQ(adresses, "901;") << c.nom;
            // The link whose pupil and person are not found is still in its table, with its
            // RESP_LEGAL of 0: the value 0 counts as present, unlike a blank.
            EXPECT_EQ(base.Colonne(TArticleDbSconetBEERespResponsableEleve::Classe(), 3), "0;") << c.nom;
            EXPECT_EQ(base.Colonne(TArticleDbSconetBEERespPersonne::Classe(), 1), "1;") << c.nom;
            size_t avertissements = 0;
            // The comparison adds 1 for a trace line that starts with this text and 0 for the
            // others. Pupil 999999, person 8 and profession 77 each match nothing, which makes
            // three.
            for (const std::string& l : base.LignesTrace()) avertissements += l.rfind("WARNING : L'article de type", 0) == 0;
            EXPECT_EQ(avertissements, 3u) << c.nom; // the pupil, the person, the profession
        } else {
            ASSERT_NE(s, nullptr) << c.nom;
            // The message is held in Windows-1252 and the expected texts of this table are in
            // UTF-8, so it is converted before the comparison; the accented letter of "élément"
            // would differ otherwise.
            EXPECT_EQ(win::Cp1252ToUtf8(s->GetMessage()), c.message) << c.nom;
            EXPECT_EQ(s->Statut, TErreurStatut::kErreur) << c.nom;
            EXPECT_EQ(adresses, "") << c.nom;
        }
        EXPECT_FALSE(QFile::exists(QString::fromStdString(temporaire))) << c.nom;
        EXPECT_TRUE(FichiersBase() == base0) << c.nom;
        // The school base opened by the fixture must still be loaded after the import base has
        // read its file.
        EXPECT_TRUE(BaseChargee()) << c.nom;
    }
}

// The guardians file of the fixture cut at every tenth of its length.
TEST_F(ResponsablesSconetBaseOuverte, TheGuardiansFileCutAtEveryTenthIsRefusedWithItsPlace) {
    const std::map<std::string, QByteArray> base0 = FichiersBase();
    std::ifstream f(std::string(TVL_SOURCE_DONNEES_ELEVES) + "/Responsables.xml", std::ios::binary);
    const std::string octets((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // A fixture file that cannot be opened gives an empty string, and this stops the test there
    // instead of letting nine cuts of nothing pass as refusals.
    ASSERT_FALSE(octets.empty());
    // Stops at nine tenths, since ten would be the whole file. The size is multiplied before it is
    // divided: for 1005 bytes the third cut is at 301, where dividing first would give 300.
    for (int dixieme = 1; dixieme < 10; ++dixieme) {
        QTemporaryDir dossier;
        TBaseResponsablesEssai base;
        const std::string temporaire = dossier.filePath("extrait").toStdString();
        QDir().mkpath(QString::fromStdString(temporaire));
        base.AjouterDossierTemporaire(temporaire);
        std::unique_ptr<TErreurStatut> s(base.Lire(EcrireResponsables(dossier, octets.substr(0, octets.size() * dixieme / 10))));
        ASSERT_NE(s, nullptr) << dixieme;
        // Only the start of the message is compared, because the line and column depend on where
        // the cut falls in the fixture.
        EXPECT_EQ(s->GetMessage().rfind("r.xml est corrompu (ligne ", 0), 0u) << s->GetMessage();
        EXPECT_EQ(s->Statut, TErreurStatut::kErreur);
        EXPECT_FALSE(QFile::exists(QString::fromStdString(temporaire))) << dixieme;
        EXPECT_TRUE(FichiersBase() == base0) << dixieme;
    }
}

// When an address element closes, the persons already read with the same ADRESSE_ID receive it; a
// person read later does not. In the second case person 3 asks for 900, closed before that person
// was read, and stays without an address. An address without an identifier goes to the person
// without one, hence "->" with an empty key.
TEST(ResponsablesSconet, AnAddressClosingGivesItselfToItsPersonsAndLeavesTheTableLoading) {
    struct {
        const char* nom;
        std::string donnees;
        std::string adresses; // Adresse of each person
    } cas[] = {
        {"deux personnes à une adresse",
         "<PERSONNES><PERSONNE PERSONNE_ID=\"1\" NOM=\"A\" ADRESSE_ID=\"901\"/><PERSONNE PERSONNE_ID=\"2\" NOM=\"B\" ADRESSE_ID=\"902\"/>"
         "<PERSONNE PERSONNE_ID=\"3\" NOM=\"C\" ADRESSE_ID=\"901\"/></PERSONNES>"
         "<ADRESSES><ADRESSE ADRESSE_ID=\"902\"/></ADRESSES>",
         "->901;->902;->901;"},
        // The persons added after a first closing are found by the next one.
        {"personnes entre deux adresses",
         "<PERSONNES><PERSONNE PERSONNE_ID=\"1\" NOM=\"A\" ADRESSE_ID=\"900\"/></PERSONNES>"
         "<ADRESSES><ADRESSE ADRESSE_ID=\"900\"/></ADRESSES>"
         "<PERSONNES><PERSONNE PERSONNE_ID=\"2\" NOM=\"B\" ADRESSE_ID=\"902\"/><PERSONNE PERSONNE_ID=\"3\" NOM=\"C\" ADRESSE_ID=\"900\"/>"
         "</PERSONNES><ADRESSES><ADRESSE ADRESSE_ID=\"902\"/></ADRESSES>",
         "->900;->902;;"},
        {"adresses avant les personnes",
         "<ADRESSES><ADRESSE ADRESSE_ID=\"902\"/></ADRESSES><PERSONNES><PERSONNE PERSONNE_ID=\"1\" NOM=\"A\" ADRESSE_ID=\"902\"/>"
         "</PERSONNES>",
         ";"},
        {"sans ADRESSE_ID des deux côtés",
         "<PERSONNES><PERSONNE PERSONNE_ID=\"1\" NOM=\"A\"/><PERSONNE PERSONNE_ID=\"2\" NOM=\"B\" ADRESSE_ID=\"7\"/></PERSONNES>"
         "<ADRESSES><ADRESSE><LIGNE1_ADRESSE>x</LIGNE1_ADRESSE></ADRESSE></ADRESSES>",
         "->;;"},
    };
    for (const auto& c : cas) {
        QTemporaryDir dossier;
        TBaseResponsablesEssai base;
        std::unique_ptr<TErreurStatut> s(base.Lire(EcrireResponsables(dossier, FichierResponsablesSconet(c.donnees + "\n"))));
        ASSERT_EQ(s, nullptr) << c.nom << ": " << s->GetMessage();
        TTable& personnes = base.Table(TArticleDbSconetBEERespPersonne::Classe());
        // The trailing address 901 of every file finds no person but the first case's.
        EXPECT_EQ(base.Colonne(TArticleDbSconetBEERespPersonne::Classe(), TArticleDbSconetBEERespPersonne::kAdresse, true),
                  c.adresses)
            << c.nom;
        // The base set this state before reading. A closing that changed it to look its persons
        // up, and did not put it back, would show here.
        EXPECT_EQ(personnes.Etat, EI_EnChargement) << c.nom;
    }
}

// ---- the transfer tables

// Transfers note column 3.
class TArticleOrdreSconetEssai : public TArticleDbXMLSconetDecrit {
    TVL_CLASSE(TArticleOrdreSconetEssai)
public:
    // The order of this list gives the columns their numbers, from 1, so Ordre is column 3, the
    // one the sorted tables index. The description is static because a reference to it is
    // returned.
    const TDescriptionSconet& Description() const override {
        static const TDescriptionSconet d{"O", {{"Code", "CODE"}, {"Autre", "AUTRE"}, {"Ordre", "ORDRE"}}};
        return d;
    }
    // Stages nothing: it writes down its own column 3, so that the journal shows the order in
    // which the table called its articles. Returning nullptr reports no error.
    TErreurStatut* Transferer() override {
        Journal += GetString(3) + ";";
        return nullptr;
    }
    // Shared by all the articles of the class, hence by all the bases of the process: it must be
    // cleared before each transfer whose order is checked.
    static inline std::string Journal;
};
TVL_DEFINIR_CLASSE(TArticleOrdreSconetEssai, TArticleDbXMLSconetDecrit, &CreerInstance<TArticleOrdreSconetEssai>)

using FabriqueTableSconet = TErreur* (*)(ClasseRef, TBase*, TTable*&);

// A base with a single table, made by the factory under test over the article that notes its
// transfers. The tables' own walk can then be seen apart from what real articles would do.
class TBaseOrdreSconetEssai : public TBaseDbXML {
public:
    // The factory is stored before the body runs, because creating the tables calls DefinirTables,
    // which reads it. That call reaches the override below, since the object is already of this
    // class while its own constructor runs.
    explicit TBaseOrdreSconetEssai(FabriqueTableSconet f) : fabrique_(f) {
        static bool inscrit = false;
        // One base is made for each case, but the article class is registered once for the whole
        // process.
        if (!inscrit) {
            inscrit = true;
            InitialiserBaseDbXMLSconet();
            EnregistrerArticleSconet(TArticleOrdreSconetEssai::Classe());
        }
        AvecTraces = true;
        CreerFichiersEtTables();
    }
    void DefinirTables(std::vector<TDefinitionTable>& d) override { d.push_back({fabrique_, TArticleOrdreSconetEssai::Classe()}); }
    // The cast is not checked: the factory given to the constructor must create a
    // TTableDbXMLSconet or a class derived from it.
    TTableDbXMLSconet& Table() const { return *static_cast<TTableDbXMLSconet*>(TableDeClasse(TArticleOrdreSconetEssai::Classe())); }

private:
    FabriqueTableSconet fabrique_;
};

// The list can hold null entries, so its size would not tell how many indexes exist; only the
// non-null ones are counted.
int32_t NombreIndex(const TTable& t) {
    int32_t n = 0;
    for (const TIndex* i : t.ListeIndex) n += i != nullptr;
    return n;
}

// The five rows have the codes G, D, empty, G, D. A table with its own index walks them as empty,
// D, D, G, G, that is rows 3, 2, 5, 1, 4; a table without one walks them as read. Both must end
// with as many indexes as they began with.
TEST(ResponsablesSconet, TheTransferTablesWalkInTheOrderOfTheirOwnIndexThenDeleteIt) {
    struct {
        const char* nom;
        FabriqueTableSconet fabrique;
        const char* index; // nullptr: the first index, in reading order
        std::string journal; // the order of the walk
    } cas[] = {
        {"structures", &TTableDbXML::Creer<TTableDbXMLSconetEleveStructureTVL>, "IndexParDivision", ";D;D;G;G;"},
        {"liens", &TTableDbXML::Creer<TTableDbSconetBEERespResponsableEleveTVL>, "IndexParRespLegal", ";D;D;G;G;"},
        {"divisions", &TTableDbXML::Creer<TTableDbXMLSconetStructureDivisionTVL>, nullptr, "G;D;;G;D;"},
        {"groupes", &TTableDbXML::Creer<TTableDbXMLSconetStructureGroupeTVL>, nullptr, "G;D;;G;D;"},
        {"élèves", &TTableDbXML::Creer<TTableDbXMLSconetEleveTVL>, nullptr, "G;D;;G;D;"},
    };
    for (const auto& c : cas) {
        TBaseOrdreSconetEssai base(c.fabrique);
        TTableDbXMLSconet& t = base.Table();
        // Read in this order; "" sorts first, and equal codes keep their reading order.
        for (const char* ordre : {"G", "D", "", "G", "D"}) {
            TArticle* a = TArticle::CreerTransitoire(t.ClasseArticle, nullptr, kIndiceArticleNul);
            // Column 1 takes a different code for each row, from 1 to 5, so only column 3 has
            // equal values.
            a->SetString(1, std::to_string(t.NombreArticles + 1));
            a->SetString(3, ordre);
            // Creer hands back an error object that belongs to the caller; deleting it is also
            // right when it is null.
            delete a->Creer(&t);
            a->Relacher();
        }
        const int32_t avant = NombreIndex(t);
        if (c.index) {
            // The index of the walk, on the third column, every row in it.
            const int32_t n = t.CreerIndexTransfert();
            ASSERT_GT(n, 0) << c.nom;
            EXPECT_EQ(t.Index(n)->Nom, c.index);
            EXPECT_EQ(t.Index(n)->Champs.at(0).NumeroChamp, 3);
            std::string positions;
            for (uint32_t p = 1; p <= 5; ++p) positions += std::to_string(t.NumeroEnPosition(p, n)) + ";";
            EXPECT_EQ(positions, "3;2;5;1;4;") << c.nom;
            // The index made by hand is removed before the transfer, which makes its own, so that
            // the count taken before can be compared with the one after the walk.
            t.SupprimerIndex(n);
        }
        TArticleOrdreSconetEssai::Journal.clear();
        std::unique_ptr<TErreurStatut> s(t.Transferer(base));
        EXPECT_EQ(s, nullptr) << c.nom;
        EXPECT_EQ(TArticleOrdreSconetEssai::Journal, c.journal) << c.nom;
        EXPECT_EQ(NombreIndex(t), avant) << c.nom;
        // A second transfer makes its index again.
        TArticleOrdreSconetEssai::Journal.clear();
        std::unique_ptr<TErreurStatut> s2(t.Transferer(base));
        EXPECT_EQ(TArticleOrdreSconetEssai::Journal, c.journal) << c.nom;
    }
}

// The counter gives its next value at each call and AvantTransfert puts it back to 0, so the
// numbers of one transfer do not continue those of the one before.
TEST(ResponsablesSconet, TheDivisionAndGroupTablesNumberWhatTheyStageFromOneAtEachTransfer) {
    for (FabriqueTableSconet f : {&TTableDbXML::Creer<TTableDbXMLSconetStructureDivisionTVL>,
                                  &TTableDbXML::Creer<TTableDbXMLSconetStructureGroupeTVL>}) {
        TBaseOrdreSconetEssai base(f);
        TTableDbXMLSconet& t = base.Table();
        // The counter is reached through the concrete classes, so both casts are tried. One of the
        // two pointers is not null, and the lambdas below use that one.
        auto* division = dynamic_cast<TTableDbXMLSconetStructureDivisionTVL*>(&t);
        auto* groupe = dynamic_cast<TTableDbXMLSconetStructureGroupeTVL*>(&t);
        ASSERT_TRUE(division || groupe);
        auto incrementer = [&] { return division ? division->IncrementerCompteur() : groupe->IncrementerCompteur(); };
        auto compteur = [&] { return division ? division->Compteur : groupe->Compteur; };
        EXPECT_EQ(compteur(), 0);
        // Numbered 1, 2, 3 in one transfer.
        std::string numeros;
        for (int i = 0; i < 3; ++i) numeros += std::to_string(incrementer()) + ";";
        EXPECT_EQ(numeros, "1;2;3;");
        // The import base runs AvantTransfert, then the walk runs it again: each starts from 0.
        std::unique_ptr<TErreurStatut> avant(t.AvantTransfert(base));
        EXPECT_EQ(avant, nullptr);
        EXPECT_EQ(compteur(), 0);
        EXPECT_EQ(incrementer(), 1);
        std::unique_ptr<TErreurStatut> s(t.Transferer(base));
        EXPECT_EQ(s, nullptr);
        // The counter stood at 1 just before the walk and the article of this base never
        // increments it, so the 0 read here comes from the walk's own reset.
        EXPECT_EQ(compteur(), 0);
        EXPECT_EQ(incrementer(), 1);
    }
}

// The five tables substituted as the transfer base does it, filled from files: the structures and the
// guardian links walk on their third column as read, whatever the file's order.
class TBaseTablesTransfertEssai : public TBaseResponsablesEssai {
public:
    // The tables are created from this constructor and not the parent's, so that the
    // AdapterDefinition below is the one called.
    TBaseTablesTransfertEssai() : TBaseResponsablesEssai(false) { Preparer(); }
    // Replaces the factory only for the five classes listed; any other definition goes through
    // unchanged and keeps its usual table.
    void AdapterDefinition(TDefinitionTable& d) override {
        const std::pair<ClasseRef, FabriqueTableSconet> tables[] = {
            {TArticleDbSconetBEEStructDivision::Classe(), &TTableDbXML::Creer<TTableDbXMLSconetStructureDivisionTVL>},
            {TArticleDbSconetBEEStructGroupe::Classe(), &TTableDbXML::Creer<TTableDbXMLSconetStructureGroupeTVL>},
            {TArticleDbSconetBEEEleveEleve::Classe(), &TTableDbXML::Creer<TTableDbXMLSconetEleveTVL>},
            {TArticleDbSconetBEEEleveStructures::Classe(), &TTableDbXML::Creer<TTableDbXMLSconetEleveStructureTVL>},
            {TArticleDbSconetBEERespResponsableEleve::Classe(), &TTableDbXML::Creer<TTableDbSconetBEERespResponsableEleveTVL>},
        };
        for (const auto& [classe, fabrique] : tables)
            if (d.ClasseArticle == classe) d.CreerTable = fabrique;
    }
};

TEST(ResponsablesSconet, TheStructuresAndLinksOfTheFilesWalkInTheOrderOfTheirTypeAndLegalGuardianCode) {
    QTemporaryDir dossier;
    TBaseTablesTransfertEssai base;
    const std::string eleves = dossier.filePath("e.xml").toStdString();
    std::ofstream(eleves, std::ios::binary)
        << "<BEE_ELEVES><PARAMETRES UAJ=\"0990001X\" DATE_EXPORT=\"03/09/2026\"/><DONNEES>"
           "<ELEVES><ELEVE ELEVE_ID=\"1\" NOM=\"A\" PRENOM=\"B\" DATE_NAISS=\"01/02/2014\"/></ELEVES>"
           "<STRUCTURES><STRUCTURES_ELEVE ELEVE_ID=\"1\"><STRUCTURE CODE_STRUCTURE=\"G1\" TYPE_STRUCTURE=\"G\"/>"
           "<STRUCTURE CODE_STRUCTURE=\"6A\" TYPE_STRUCTURE=\"D\"/><STRUCTURE CODE_STRUCTURE=\"G2\" TYPE_STRUCTURE=\"G\"/>"
           "</STRUCTURES_ELEVE></STRUCTURES></DONNEES></BEE_ELEVES>";
    // The pupils file is selected by hand, then Lire adds the guardians file, so a single reading
    // fills the tables of both.
    TFichierXML* f = base.FichierDeRacine("BEE_ELEVES");
    f->Chemin = eleves;
    f->Selectionne = true;
    // No person is in this file, so the four links point to a person that is not found. That does
    // not refuse the file: the links stay, and they are all this test needs.
    std::unique_ptr<TErreurStatut> s(base.Lire(EcrireResponsables(
        dossier, FichierResponsablesSconet("<RESPONSABLES>"
                              "<RESPONSABLE_ELEVE ELEVE_ID=\"1\" PERSONNE_ID=\"1\" RESP_LEGAL=\"2\"/>"
                              "<RESPONSABLE_ELEVE ELEVE_ID=\"1\" PERSONNE_ID=\"1\" RESP_LEGAL=\"0\"/>"
                              "<RESPONSABLE_ELEVE ELEVE_ID=\"1\" PERSONNE_ID=\"1\" RESP_LEGAL=\"1\"/>"
                              "<RESPONSABLE_ELEVE ELEVE_ID=\"1\" PERSONNE_ID=\"1\" RESP_LEGAL=\"10\"/>"
                              "</RESPONSABLES>\n"))));
    ASSERT_EQ(s, nullptr) << s->GetMessage();
    // Each cast gives null if the base had kept its usual table, so these checks prove that the
    // substitution took place.
    EXPECT_NE(dynamic_cast<TTableDbXMLSconetStructureDivisionTVL*>(base.TableDeClasse(TArticleDbSconetBEEStructDivision::Classe())), nullptr);
    EXPECT_NE(dynamic_cast<TTableDbXMLSconetStructureGroupeTVL*>(base.TableDeClasse(TArticleDbSconetBEEStructGroupe::Classe())), nullptr);
    EXPECT_NE(dynamic_cast<TTableDbXMLSconetEleveTVL*>(base.TableDeClasse(TArticleDbSconetBEEEleveEleve::Classe())), nullptr);
    // The codes are sorted as text, not as numbers: "10" comes before "2" because its first
    // character is smaller, which gives 0, 1, 10, 2.
    struct {
        ClasseRef classe;
        std::string lus, ordre; // column 3 in reading order, then in the walk's
    } cas[] = {
        {TArticleDbSconetBEEEleveStructures::Classe(), "G;D;G;", "D;G;G;"},
        {TArticleDbSconetBEERespResponsableEleve::Classe(), "2;0;1;10;", "0;1;10;2;"},
    };
    for (const auto& c : cas) {
        auto* t = dynamic_cast<TTableDbXMLSconet*>(base.TableDeClasse(c.classe));
        ASSERT_NE(t, nullptr);
        // Column 3 is first read through index 0, which shows that the file's order was kept in
        // the table and that the sorting comes from the transfer index alone.
        EXPECT_EQ(base.Colonne(c.classe, 3), c.lus) << c.classe->nom;
        const int32_t i = t->CreerIndexTransfert();
        ASSERT_GT(i, 0);
        std::string ordre;
        for (uint32_t p = 1;; ++p) {
            const uint32_t n = t->NumeroEnPosition(p, i);
            if (n == kIndiceArticleNul) break;
            TArticle* a = t->ArticleDeNumero(n, true);
            ordre += a->GetString(3) + ";";
            a->Relacher();
        }
        EXPECT_EQ(ordre, c.ordre) << c.classe->nom;
        // Removed before the transfer, which creates its index again for its own walk.
        t->SupprimerIndex(i);
        std::unique_ptr<TErreurStatut> r(t->Transferer(base));
        EXPECT_EQ(r, nullptr) << c.classe->nom;
    }
}

} // namespace
} // namespace tvl
