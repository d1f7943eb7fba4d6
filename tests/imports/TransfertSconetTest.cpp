// The transfer of the pupils extract into an open school base: professions, divisions and groups
// found or staged, the matching form after their tables, the transfer undone whole on a cancelled
// form, an error or an exception in any later table, the warnings kept for the report, and the
// processing that ends a transfer.
#include "tables/EssaiHistorique.h"
#include "imports/eleves/BaseDbXMLSconetTVL.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <map>
#include <stdexcept>

#include "GardeCrochet.h"
#include "SconetBaseOuverte.h"
#include "controls/EcranPatience.h"
#include "controls/VclDialogue.h"
#include "imports/eleves/EcransImportSconet.h"
#include "imports/eleves/ElevesSconet.h"
#include "imports/eleves/NomenclaturesSconet.h"
#include "imports/eleves/ResponsablesSconet.h"
#include "imports/eleves/StructuresSconet.h"
#include "imports/eleves/TablesTransfertSconet.h"
#include "imports/eleves/TransfertStructuresSconet.h"
#include "imports/eleves/TransfertResponsablesSconet.h"
#include "imports/eleves/TransfertElevesSconet.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "recordstore/NetBases.h"
#include "tables/EcnDonnee.h"
#include "tables/ResultatsPourDonnees.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlEnumerations.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"

namespace tvl {
namespace {

const std::string kFixtureTransfert = TVL_SOURCE_DONNEES_ELEVES;

// The folder is remembered in the session's settings otherwise. The imports' modules are not
// started by this test program: what they register comes here.
class TBaseTransfertEssai : public TBaseDbXMLSconetTVL {
public:
    TBaseTransfertEssai() {
        InitialiserBaseDbXMLSconet();
        InitialiserTransfertStructuresSconet();
    }
    void LireDossier(std::string& dossier) override { dossier.clear(); }
    void EcrireDossier(const std::string&) override {}
};

std::string TransfertEntete(const std::string& racine) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + racine +
           ">\n<PARAMETRES><UAJ>0990001X</UAJ><DATE_EXPORT>03/09/2026</DATE_EXPORT></PARAMETRES>\n<DONNEES>\n";
}

std::string TransfertStructures(const std::vector<std::string>& divisions, const std::vector<std::string>& groupes) {
    std::string x = TransfertEntete("BEE_STRUCTURES") + "<DIVISIONS>\n";
    for (const std::string& d : divisions) x += "<DIVISION CODE_STRUCTURE=\"" + d + "\"><CODE_RNE>0990001X</CODE_RNE></DIVISION>\n";
    x += "</DIVISIONS>\n<GROUPES>\n";
    for (const std::string& g : groupes) x += "<GROUPE CODE_STRUCTURE=\"" + g + "\"/>\n";
    return x + "</GROUPES>\n</DONNEES>\n</BEE_STRUCTURES>\n";
}

std::string TransfertNomenclatures(const std::vector<std::pair<std::string, std::string>>& professions) {
    std::string x = TransfertEntete("BEE_NOMENCLATURES") + "<PROFESSIONS>\n";
    for (const auto& [code, libelle] : professions)
        x += "<PROFESSION><CODE_PROFESSION>" + code + "</CODE_PROFESSION><LIBELLE_COURT>" + libelle +
             "</LIBELLE_COURT></PROFESSION>\n";
    return x + "</PROFESSIONS>\n</DONNEES>\n</BEE_NOMENCLATURES>\n";
}

// The readable state of what the transfer may touch, in record order.
std::vector<std::string> EtatTransfert() {
    std::vector<std::string> e;
    UniteEnumerations().Parcourir(0, [&] {
        e.push_back("E " + std::to_string(EnumerationCourante().Genre) + " " + EnumerationCourante().Libelle.Texte());
        return false;
    });
    UniteClasses().Parcourir(0, [&] {
        e.push_back("C " + ClasseCourante().Nom.Texte());
        return false;
    });
    UniteGroupes().Parcourir(0, [&] {
        e.push_back("G " + GroupeCourant().Nom.Texte());
        return false;
    });
    UniteEleves().Parcourir(0, [&] {
        e.push_back("P " + EleveCourant().Nom.Texte() + " " + std::to_string(EleveCourant().Historique) + " " +
                    std::to_string(EleveCourant().Responsables));
        return false;
    });
    UniteResponsables().Parcourir(0, [&] {
        e.push_back("R " + ResponsablesCourant().R[0].Nom.Texte() + " " + std::to_string(ResponsablesCourant().R[0].ResponsableUnique));
        return false;
    });
    return e;
}

uint32_t NombreProfessions(const std::string& libelle) {
    uint32_t n = 0;
    UniteEnumerations().Parcourir(0, [&] {
        n += EnumerationCourante().Genre == 0 && EnumerationCourante().Libelle.Texte() == libelle;
        return false;
    });
    return n;
}

class TransfertSconet : public SconetBaseOuverte {
protected:
    essai::GardeCrochet<EcransPourImportSconet> ecrans_{EcransImportSconet};
    essai::GardeCrochet<EtapesTransfertSconet> etapes_{EtapesTransfertSconetCourantes()};
    const EtapesTransfertSconet etapesNormales_ = EtapesTransfertSconetCourantes();
    essai::GardeCrochet<TProcAfficherMessage> messages_{ProcAfficherMessage};
    essai::GardeCrochet<ResultatsPourDonnees> resultats_{ResultatsDonnees};
    QTemporaryDir dossier_;
    std::map<std::string, std::string> fichiers_; // root, path
    std::vector<std::string> messages;
    std::vector<uint8_t> formes; // the kinds the matching form was opened for

    void SetUp() override {
        SconetBaseOuverte::SetUp();
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(win::Cp1252ToUtf8(t));
            return static_cast<int>(vcl::mrOk);
        };
        EcransImportSconet.ChoisirFichiers = [this](TBaseDbXMLSconetTVL&, std::vector<std::unique_ptr<TFichierXML>>& fichiers,
                                                    const std::string&, bool& avecTraces) {
            avecTraces = true;
            for (auto& f : fichiers) {
                const auto it = fichiers_.find(f->NomRacine);
                f->Selectionne = it != fichiers_.end();
                if (f->Selectionne) f->Chemin = it->second;
            }
            return true;
        };
        // the pupils' and the class changes' screens, once their tables come, answer without a word
        EcransImportSconet.MettreEnCorrespondanceEleves = [](ModeCorrespondanceEleves) { return BilanCorrespondanceEleves{}; };
        EcransImportSconet.ConfirmerChangementsClasses = [](bool, int, bool, std::vector<ChangementNonApplique>*) { return 1; };
        // validated untouched: nothing matched, nothing created
        EcransImportSconet.MettreEnCorrespondanceRessources = [this](uint8_t genre) {
            formes.push_back(genre);
            return 1;
        };
    }
    void Ecrire(const std::string& racine, const std::string& nom, const std::string& octets) {
        const std::string chemin = dossier_.filePath(QString::fromStdString(nom)).toStdString();
        std::ofstream(chemin, std::ios::binary) << octets;
        fichiers_[racine] = chemin;
    }
    void Fixture(const std::string& racine, const std::string& nom) { fichiers_[racine] = kFixtureTransfert + "/" + nom; }
    static uint32_t Classe(const std::string& nom) {
        EXPECT_TRUE(CreerClasse(nom));
        return StockageNumeroRecordCourant(UniteClasses().Table());
    }
};

// What the staged rows held when the matching form opened.
struct LignesMisesEnCorrespondance {
    std::vector<std::string> Classes, Groupes;
};

void LireLignesStockage(LignesMisesEnCorrespondance& l, uint8_t genre) {
    if (genre == 1)
        for (bool ok = StockageAllerAuPremier(ImportClasses, kIndexImportIdent); ok; ok = StockageAllerAuSuivant(ImportClasses, kIndexImportIdent)) {
            const auto& c = EnregistrementCourant<LigneImportClasse>(ImportClasses);
            l.Classes.push_back(std::to_string(c.Ident) + " " + c.Nom.Texte() + " " + c.NumeroEtablissement.Texte());
        }
    else
        for (bool ok = StockageAllerAuPremier(ImportGroupes, kIndexImportIdent); ok; ok = StockageAllerAuSuivant(ImportGroupes, kIndexImportIdent)) {
            const auto& g = EnregistrementCourant<LigneImportGroupe>(ImportGroupes);
            l.Groupes.push_back(std::to_string(g.Ident) + " " + g.Nom.Texte());
        }
}

// A profession already in the base is found and linked, a new one created once; a division that is
// already a class stages nothing, the unknown ones are numbered from 1; a group code longer than 16
// characters is looked up and staged cut. The tables read their articles as the transfer classes,
// and the staging lookups still find them.
TEST_F(TransfertSconet, ProfessionsDivisionsAndGroupsAreFoundBeforeBeingStaged) {
    ASSERT_TRUE(CreerEnumeration("CHEF ENTR", 0));
    const uint32_t chef = StockageNumeroRecordCourant(UniteEnumerations().Table());
    Classe("6A");
    ASSERT_TRUE(GroupesCreer("LATIN-5EME-GROUPE"));
    Ecrire("BEE_NOMENCLATURES", "Nomenclatures.xml", TransfertNomenclatures({{"23", "CHEF ENTR"}, {"38", "PROFESSEUR"}}));
    Ecrire("BEE_STRUCTURES", "Structures.xml",
           TransfertStructures({"6A", "6B", "5C"}, {"LATIN-5EME-GROUPE-B", "ANGLAIS-6EME-GROUPE-1", "6ANG2"}));
    LignesMisesEnCorrespondance lignes;
    EcransImportSconet.MettreEnCorrespondanceRessources = [&](uint8_t genre) {
        formes.push_back(genre);
        LireLignesStockage(lignes, genre);
        return 1;
    };
    TBaseTransfertEssai base;
    bool abandon = true;
    base.Importer(abandon);
    EXPECT_FALSE(abandon);
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(formes, (std::vector<uint8_t>{1, 2}));
    EXPECT_EQ(lignes.Classes, (std::vector<std::string>{"1 6B 0990001X", "2 5C 0990001X"}));
    EXPECT_EQ(lignes.Groupes, (std::vector<std::string>{"1 ANGLAIS-6EME-GRO", "2 6ANG2"})) << "the code cut to 16 found the base's group";

    EXPECT_EQ(NombreProfessions("CHEF ENTR"), 1u);
    EXPECT_EQ(NombreProfessions("PROFESSEUR"), 1u);
    TTable* professions = base.TableDeClasse(TArticleDbSconetBEENomencProfession::Classe());
    ASSERT_NE(professions, nullptr);
    EXPECT_EQ(professions->ClasseArticle, TArticleDbSconetBEENomencProfessionTVL::Classe());
    std::vector<uint32_t> liens;
    for (uint32_t p = 1;; ++p) {
        const uint32_t n = professions->NumeroEnPosition(p, 0);
        if (n == kIndiceArticleNul) break;
        TArticle* a = professions->ArticleDeNumero(n, true);
        liens.push_back(a->GetCardinal(TArticleDbXML::kNumeroArticleTableQa));
        a->Relacher();
    }
    ASSERT_EQ(liens.size(), 2u);
    EXPECT_EQ(liens[0], chef) << "the label found is linked, so guardians get it";
    EXPECT_NE(liens[1], 0u);
    EXPECT_NE(liens[1], chef);
    EXPECT_NE(dynamic_cast<TTableDbXMLSconetStructureDivisionTVL*>(base.TableDeClasse(TArticleDbSconetBEEStructDivision::Classe())),
              nullptr);
    EXPECT_NE(dynamic_cast<TTableDbXMLSconetStructureGroupeTVL*>(base.TableDeClasse(TArticleDbSconetBEEStructGroupe::Classe())),
              nullptr);
    // a form validated untouched matched and created nothing
    EXPECT_EQ(base.Bilan.ClassesAppariees + base.Bilan.ClassesCreees + base.Bilan.GroupesApparies + base.Bilan.GroupesCrees, 0);
    EXPECT_FALSE(ClasseDeNomSconet("6B"));
    // the gauge counts the nine tables' articles: here two professions, three divisions, three groups
    ASSERT_NE(base.FenetreAttente(), nullptr);
    EXPECT_EQ(base.FenetreAttente()->Maximum, 8);
    EXPECT_EQ(base.FenetreAttente()->Position, 8);
    EXPECT_EQ(ProfondeurVerrou, 0);
}

// What the form did is counted from the staged rows it leaves: a row given a base class is
// matched, a row whose class exists after it was created.
TEST_F(TransfertSconet, TheReportCountsWhatTheMatchingFormMatchedAndCreated) {
    Classe("6A");
    const uint32_t sixiemeA = ClasseIdentDHandle(StockageNumeroRecordCourant(UniteClasses().Table()));
    Ecrire("BEE_STRUCTURES", "Structures.xml", TransfertStructures({"6 A", "6B", "6C"}, {"G1"}));
    EcransImportSconet.MettreEnCorrespondanceRessources = [&](uint8_t genre) {
        formes.push_back(genre);
        if (genre == 1) {
            for (bool ok = StockageAllerAuPremier(ImportClasses, kIndexImportIdent); ok; ok = StockageAllerAuSuivant(ImportClasses, kIndexImportIdent)) {
                LigneImportClasse& c = EnregistrementCourant<LigneImportClasse>(ImportClasses);
                if (c.Nom.Texte() == "6 A") {
                    c.Classe = sixiemeA;
                    StockageModifierRecord(ImportClasses);
                } else if (c.Nom.Texte() == "6B") {
                    EXPECT_TRUE(CreerClasse("6B"));
                }
            }
        } else {
            EXPECT_TRUE(GroupesCreer("G1"));
        }
        return 1;
    };
    TBaseTransfertEssai base;
    bool abandon = true;
    base.Importer(abandon);
    EXPECT_FALSE(abandon);
    EXPECT_EQ(base.Bilan.ClassesAppariees, 1);
    EXPECT_EQ(base.Bilan.ClassesCreees, 1) << "6C was left without class";
    EXPECT_EQ(base.Bilan.GroupesApparies, 0);
    EXPECT_EQ(base.Bilan.GroupesCrees, 1);
}

// Everything already in the base: no form is shown, for classes nor for groups.
TEST_F(TransfertSconet, NothingStagedShowsNoMatchingForm) {
    Classe("6A");
    Classe("6B");
    ASSERT_TRUE(GroupesCreer("6ANG1"));
    Fixture("BEE_STRUCTURES", "Structures.xml");
    Fixture("BEE_NOMENCLATURES", "Nomenclatures.xml");
    TBaseTransfertEssai base;
    bool abandon = true;
    base.Importer(abandon);
    EXPECT_FALSE(abandon);
    EXPECT_TRUE(formes.empty());
    EXPECT_TRUE(messages.empty());
}

// A transfer that does not end well leaves the base as it was: a cancelled matching form, an error
// or an abandon from a later table, an exception anywhere in it. What the earlier tables wrote (a
// profession, the classes the form created) is gone from memory and never reached the files; the
// bracket is closed, the import is reported abandoned with its reason.
TEST_F(TransfertSconet, ATransferThatDoesNotEndWellLeavesTheBaseAsItWas) {
    enum class Fin { FormeAnnulee, Erreur, AbandonTable, Exception, ExceptionFinale };
    const struct {
        const char* nom;
        Fin fin;
        std::string motif; // what follows the message's first line, empty: nothing
    } cas[] = {
        {"class matching cancelled", Fin::FormeAnnulee, ""},
        {"error in the guardian links", Fin::Erreur, "les liens sont illisibles"},
        {"abandon from the pupils", Fin::AbandonTable, ""},
        {"exception in the pupils", Fin::Exception, "Une erreur inattendue a interrompu le transfert."},
        {"exception in the end processing", Fin::ExceptionFinale, "Une erreur inattendue a interrompu le transfert."},
    };
    Classe("6A");
    Ecrire("BEE_NOMENCLATURES", "Nomenclatures.xml", TransfertNomenclatures({{"38", "PROFESSEUR"}}));
    Ecrire("BEE_STRUCTURES", "Structures.xml", TransfertStructures({"6A", "6B"}, {"G1"}));
    Fixture("BEE_ELEVES", "Eleves.xml");
    Fixture("BEE_RESPONSABLES", "Responsables.xml");
    const std::map<std::string, QByteArray> fichiers = FichiersBase();
    const std::vector<std::string> etat = EtatTransfert();
    for (const auto& c : cas) {
        messages.clear();
        EcransImportSconet.MettreEnCorrespondanceRessources = [&](uint8_t genre) {
            if (genre == 1) {
                EXPECT_TRUE(CreerClasse("6B")) << c.nom;
                if (c.fin == Fin::FormeAnnulee) return 2;
            } else {
                EXPECT_TRUE(GroupesCreer("G1")) << c.nom;
            }
            return 1;
        };
        const auto normale = etapesNormales_.TransfererTable;
        EtapesTransfertSconetCourantes().TransfererTable = [&](TBaseDbXML& b, TTableDbXML& t) -> TErreurStatut* {
            if (t.ClasseArticle == TArticleDbSconetBEEEleveEleve::Classe() || dynamic_cast<TTableDbXMLSconetEleveTVL*>(&t)) {
                // the pupils' table writes before it fails
                Responsables r;
                ResponsablesInitialiserEnregistrement(r);
                r.R[0].Nom.Affecter("ECRIT");
                EXPECT_TRUE(CreerResponsables(r)) << c.nom;
                if (c.fin == Fin::AbandonTable) return new TErreurStatut("", TErreurStatut::kAbandon);
                if (c.fin == Fin::Exception) throw std::runtime_error("au milieu des élèves");
                if (c.fin == Fin::ExceptionFinale)
                    for (uint32_t e : {0xFFFFFFF0u, 0xFFFFFFF1u}) static_cast<TBaseDbXMLSconetTVL&>(b).AjouterEleveSortiSansClasse(e);
            }
            if (t.ClasseArticle == TArticleDbSconetBEERespResponsableEleve::Classe() ||
                dynamic_cast<TTableDbSconetBEERespResponsableEleveTVL*>(&t))
                if (c.fin == Fin::Erreur) return new TErreurStatut("les liens sont illisibles", TErreurStatut::kTrace | TErreurStatut::kErreur);
            return normale(b, t);
        };
        essai::GardeCrochet<ControlesPourDonnees> controles{ControlesDonnees};
        if (c.fin == Fin::ExceptionFinale)
            ControlesDonnees.Attente.Montrer = [](const std::string&, uint32_t) { throw std::runtime_error("fin"); };
        TBaseTransfertEssai base;
        bool abandon = false;
        base.Importer(abandon);
        EXPECT_TRUE(abandon) << c.nom;
        ASSERT_EQ(messages.size(), 1u) << c.nom;
        EXPECT_EQ(messages[0], "Import abandonné : la base n'a pas été modifiée." + (c.motif.empty() ? "" : "\r\n" + c.motif)) << c.nom;
        EXPECT_EQ(ProfondeurVerrou, 0) << c.nom;
        EXPECT_EQ(EtatTransfert(), etat) << c.nom;
        EXPECT_FALSE(ClasseDeNomSconet("6B")) << c.nom;
        EXPECT_EQ(NombreProfessions("PROFESSEUR"), 0u) << c.nom;
        EXPECT_TRUE(FichiersBase() == fichiers) << c.nom;
        EXPECT_EQ(base.Bilan.ClassesCreees, 0) << c.nom;
    }
    // the base still takes changes and writes them
    EcransImportSconet.MettreEnCorrespondanceRessources = [](uint8_t) { return 1; };
    EtapesTransfertSconetCourantes() = etapesNormales_;
    messages.clear();
    TBaseTransfertEssai base;
    bool abandon = true;
    base.Importer(abandon);
    EXPECT_FALSE(abandon);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(NombreProfessions("PROFESSEUR"), 1u);
    EXPECT_FALSE(FichiersBase() == fichiers);
}

// A file the reading refuses (here gone before Importer) ends the import with its message, as
// abandoned: no history entry for an import that imported nothing.
TEST_F(TransfertSconet, AReadingThatFailsEndsTheImportAsAbandoned) {
    Ecrire("BEE_NOMENCLATURES", "Nomenclatures.xml", TransfertNomenclatures({{"38", "PROFESSEUR"}}));
    fichiers_["BEE_STRUCTURES"] = dossier_.filePath("Absent.xml").toStdString();
    const std::map<std::string, QByteArray> fichiers = FichiersBase();
    TBaseTransfertEssai base;
    bool abandon = false;
    base.Importer(abandon);
    EXPECT_TRUE(abandon);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Le fichier " + fichiers_["BEE_STRUCTURES"] + " n'existe pas !");
    EXPECT_EQ(NombreProfessions("PROFESSEUR"), 0u);
    EXPECT_TRUE(FichiersBase() == fichiers);
    EXPECT_EQ(ProfondeurVerrou, 0);
}

// A warning a table hands to the base while it transfers (a record not written) reaches the report
// with the table's file, although the import runs without traces; the table's summary of hidden
// warnings adds nothing, nor do the reading's warnings (the fixture's structures name contracts
// that no nomenclature file gives here).
TEST_F(TransfertSconet, ARecordNotWrittenIsKeptForTheReportWithItsFile) {
    Ecrire("BEE_NOMENCLATURES", "Nomenclatures.xml", TransfertNomenclatures({{"38", "PROFESSEUR"}}));
    Fixture("BEE_STRUCTURES", "Structures.xml");
    const auto normale = etapesNormales_.TransfererTable;
    EtapesTransfertSconetCourantes().TransfererTable = [&](TBaseDbXML& b, TTableDbXML& t) -> TErreurStatut* {
        TErreurStatut* s = normale(b, t);
        const std::string table = t.ClassType()->nom;
        const std::string resume = FormaterTexte(TraduireCle("TableImporExportWarningTransfertVersVYX"), {table});
        if (t.ClasseArticle == TArticleDbSconetBEENomencProfessionTVL::Classe() ||
            t.ClasseArticle == TArticleDbSconetBEEStructDivisionTVL::Classe()) {
            b.SignalerEtLiberer(new TErreurStatut(std::string(t.ClasseArticle->nom) + " refuse", 72));
            b.SignalerEtLiberer(new TErreurStatut(resume, 136));
        }
        return s;
    };
    Classe("6A");
    Classe("6B");
    TBaseTransfertEssai base;
    bool abandon = true;
    base.Importer(abandon);
    EXPECT_FALSE(abandon);
    EXPECT_FALSE(base.AvecTraces);
    std::vector<std::string> rejets;
    for (const RejetImport& r : base.Bilan.Rejets)
        rejets.push_back(r.Fichier + " " + std::to_string(r.Ligne) + " " + win::Cp1252ToUtf8(r.Texte));
    EXPECT_EQ(rejets, (std::vector<std::string>{"Nomenclatures.xml 0 TArticleDbSconetBEENomencProfessionTVL refuse",
                                                "Structures.xml 0 TArticleDbSconetBEEStructDivisionTVL refuse"}));
}

// A link the base cannot take is kept once, with its own reason, its file and the line where it
// opens in the file (the fixture's last link names a pupil the extract does not hold, its first a
// person the guardians file does not give).
TEST_F(TransfertSconet, ARefusedLinkIsKeptOnceWithItsLine) {
    InitialiserTransfertElevesSconet();
    InitialiserTransfertResponsablesSconet();
    Fixture("BEE_ELEVES", "Eleves.xml");
    Fixture("BEE_RESPONSABLES", "Responsables.xml");
    TBaseTransfertEssai base;
    bool abandon = true;
    base.Importer(abandon);
    ASSERT_FALSE(abandon);
    std::vector<std::string> rejets;
    for (const RejetImport& r : base.Bilan.Rejets)
        if (r.Fichier == "Responsables.xml") rejets.push_back(std::to_string(r.Ligne) + " " + win::Cp1252ToUtf8(r.Texte));
    EXPECT_EQ(rejets, (std::vector<std::string>{
                          "40 Responsable TEMOIN non importé : son élève n'est pas dans le fichier des élèves.",
                          "9 Responsable de l'élève MARTIN Léa non importé : la personne n'est pas dans le fichier des responsables."}));
}

// After the last table: the pupils created with a leaving date that no division moved are deleted,
// or archived when the multi-year history holds some of theirs, and leave the report's created
// pupils; the guardians records no pupil uses go, the one-guardian mark goes where two are named,
// identical records become one.
TEST_F(TransfertSconet, TheEndOfTheTransferTidiesPupilsAndGuardians) {
    const uint32_t classe = Classe("6A");
    const auto eleve = [&](const std::string& nom) {
        EXPECT_TRUE(CreerEleve(nom, "Paul", classe, 40000));
        return StockageNumeroRecordCourant(UniteEleves().Table());
    };
    const auto famille = [](const std::string& nom1, const std::string& nom2, uint8_t unique) {
        Responsables r;
        ResponsablesInitialiserEnregistrement(r);
        r.R[0].Nom.Affecter(nom1);
        r.R[0].Ville.Affecter("Lyon");
        r.R[1].Nom.Affecter(nom2);
        r.R[0].ResponsableUnique = unique;
        EXPECT_TRUE(CreerResponsables(r));
        return StockageNumeroRecordCourant(UniteResponsables().Table());
    };
    const auto lier = [](uint32_t e, uint32_t r) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), e));
        ASSERT_TRUE(ModifierResponsablesEleve(r, false));
    };
    const uint32_t inutile = famille("INUTILE", "", 0), deux = famille("DEUX", "AUTRE", 1), seul = famille("SEUL", "", 1),
                   double1 = famille("DOUBLE", "", 0), double2 = famille("DOUBLE", "", 0);
    const uint32_t k1 = eleve("K1"), k2 = eleve("K2"), k3 = eleve("K3"), k4 = eleve("K4");
    lier(k1, deux);
    lier(k2, seul);
    lier(k3, double1);
    lier(k4, double2);
    uint32_t sorti = 0, archive = 0;
    const auto normale = etapesNormales_.TransfererTable;
    EtapesTransfertSconetCourantes().TransfererTable = [&](TBaseDbXML& b, TTableDbXML& t) -> TErreurStatut* {
        if (t.ClasseArticle == TArticleDbSconetBEEEleveEleve::Classe() || dynamic_cast<TTableDbXMLSconetEleveTVL*>(&t)) {
            auto& sconet = static_cast<TBaseDbXMLSconetTVL&>(b);
            sorti = eleve("SORTI");
            archive = eleve("ARCHIVE");
            essai::LigneHistoriqueDe(2005, archive, 0, 0);
            for (uint32_t e : {sorti, archive, k1}) sconet.Bilan.ElevesCrees.push_back(e);
            sconet.AjouterEleveSortiSansClasse(archive);
            sconet.AjouterEleveSortiSansClasse(sorti);
        }
        return normale(b, t);
    };
    Fixture("BEE_NOMENCLATURES", "Nomenclatures.xml");
    TBaseTransfertEssai base;
    bool abandon = true;
    base.Importer(abandon);
    EXPECT_FALSE(abandon);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(base.ElevesSortisSansClasse.empty());
    EXPECT_EQ(base.Bilan.ElevesCrees, (std::vector<uint32_t>{k1}));
    EXPECT_FALSE(EnregistrementExiste(UniteEleves(), sorti));
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), archive));
    EXPECT_EQ(EleveCourant().Historique, 1);
    EXPECT_FALSE(EnregistrementExiste(UniteResponsables(), inutile));
    ASSERT_TRUE(StockageAllerAuRecord(UniteResponsables().Table(), deux));
    EXPECT_EQ(ResponsablesCourant().R[0].ResponsableUnique, 0);
    ASSERT_TRUE(StockageAllerAuRecord(UniteResponsables().Table(), seul));
    EXPECT_EQ(ResponsablesCourant().R[0].ResponsableUnique, 1);
    EXPECT_NE(EnregistrementExiste(UniteResponsables(), double1), EnregistrementExiste(UniteResponsables(), double2));
    const uint32_t garde = EnregistrementExiste(UniteResponsables(), double1) ? double1 : double2;
    for (uint32_t e : {k3, k4}) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), e));
        EXPECT_EQ(EleveCourant().Responsables, garde);
    }
}

} // namespace
} // namespace tvl
