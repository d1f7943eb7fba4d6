// The pupils extract of tests/data/eleves-cas/ imported into a base built for its cases, the screens
// answered as a user would: the tables after save and reopen as expected, the warnings of the import
// in its report; a second import of the same files changing nothing; and an import that stops (the
// class matching cancelled, an error in any table, an exception among the pupils) leaving the base's
// files and memory as they were.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <stdexcept>

#include "BaseCasEleves.h"
#include "GardeCrochet.h"
#include "controls/VclDialogue.h"
#include "imports/eleves/BaseDbXMLSconet.h"
#include "imports/eleves/BaseDbXMLSconetTVL.h"
#include "imports/eleves/EcransImportSconet.h"
#include "imports/eleves/ElevesSconet.h"
#include "imports/eleves/ResponsablesSconet.h"
#include "imports/eleves/StructuresSconet.h"
#include "imports/eleves/NomenclaturesSconet.h"
#include "imports/eleves/TransfertElevesSconet.h"
#include "imports/eleves/TransfertResponsablesSconet.h"
#include "imports/eleves/TransfertSconet.h"
#include "imports/eleves/TransfertStructuresSconet.h"
#include "tables/DialoguesPourDonnees.h"
#include "tables/notes/ChangementsClasses.h"
#include "tables/personnes/CorrespondancesEleves.h"
#include "tables/EcnDonnee.h"
#include "tables/PersonnesPourDonnees.h"
#include "tables/emploidutemps/TvlCorrespondanceVyx.h"
#include "objectdb/Traduction.h"

namespace tvl {
namespace {

TEST_F(BaseCasEleves, TheCasesBaseHoldsTheExpectedRecordsAfterSaveAndReopen) {
    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir());
    ComparerTables(TablesLisibles(), "attendu-base.txt", "eleves-cas-base.txt");
}

// The extract of the cases reads whole: every refusal the import reports comes from the base.
TEST(ExtraitElevesCas, TheCasesExtractReadsWithoutATrace) {
    class Lecture : public TBaseDbXMLSconet {
    public:
        Lecture() {
            InitialiserBaseDbXMLSconet();
            AvecTraces = true;
            CreerFichiersEtTables();
            BaseCasEleves::ChoisirFichiersCas(Fichiers);
        }
        void LireDossier(std::string& dossier) override { dossier.clear(); }
        void EcrireDossier(const std::string&) override {}
        using TBaseDbXMLSconet::LignesTrace;
    } base;
    bool abandon = false;
    std::unique_ptr<TErreurStatut> statut(base.LireFichiers(abandon));
    ASSERT_EQ(statut, nullptr) << statut->GetMessage();
    for (const std::string& l : base.LignesTrace())
        if (l.rfind("ERREUR", 0) == 0 || l.rfind("WARNING", 0) == 0) ADD_FAILURE() << win::Cp1252ToUtf8(l);
    for (auto& f : base.Fichiers) EXPECT_TRUE(f->Selectionne) << f->NomRacine;
}

const std::string kAbandon = "Import abandonné : la base n'a pas été modifiée.";

// What each transfer registers; a test of a transfer not built yet is skipped, naming it.
std::string TransfertsManquants() {
    std::string manque;
    const std::pair<ClasseRef, const char*> transferts[] = {
        {TArticleDbSconetBEENomencProfession::Classe(), "professions"},
        {TArticleDbSconetBEEStructDivision::Classe(), "divisions"},
        {TArticleDbSconetBEEEleveEleve::Classe(), "pupils"},
        {TArticleDbSconetBEEEleveOptionEleve::Classe(), "options"},
        {TArticleDbSconetBEERespResponsableEleve::Classe(), "guardian links"},
    };
    for (const auto& [classe, nom] : transferts)
        if (!SubstitutionSconetDe(classe)) manque += std::string(manque.empty() ? "" : ", ") + nom;
    return manque;
}

class ImportExtraitEleves : public BaseCasEleves {
protected:
    essai::GardeCrochet<EcransPourImportSconet> ecrans_{EcransImportSconet};
    essai::GardeCrochet<TProcAfficherMessage> messagesGarde_{ProcAfficherMessage};
    std::vector<std::string> messages_;
    // what the screens saw and answered
    bool annulerClasses_ = false;
    int formulaires_ = 0, correspondances_ = 0, miseAJour_ = 0, bilans_ = 0;
    TBilanImport bilan_;

    void SetUp() override {
        // the modules' starts, which this test program does not run
        InitialiserBaseDbXMLSconet();
        InitialiserTransfertElevesSconet();
        InitialiserTransfertResponsablesSconet();
        InitialiserTransfertStructuresSconet();
        const std::string manque = TransfertsManquants();
        if (!manque.empty()) GTEST_SKIP() << "waits for the transfer of: " << manque;
        BaseCasEleves::SetUp();
        if (HasFatalFailure()) return;
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages_.push_back(t);
            return 1;
        };
        Repondre();
    }

    static uint32_t EleveNomme(const std::string& nom, const std::string& prenom) {
        uint32_t trouve = 0;
        UniteEleves().Parcourir(0, [&] {
            const Eleve& e = EleveCourant();
            if (CasTexte(e.Nom.Texte()) == nom && CasTexte(e.Prenom.Texte()) == prenom) trouve = Numero(UniteEleves());
            return trouve != 0;
        });
        return trouve;
    }

    // The screens as a user answers them: the class matching creates 6C and the group matching
    // matches LAT with LATIN; on the correspondence screen MACLEOD is refused and every other row
    // accepted; on the update screen every pupil is chosen, COLIN's first day in 6B brought back to
    // 1 October, before his mark of 20 November.
    void Repondre() {
        EcransImportSconet.ChoisirFichiers = [](TBaseDbXMLSconetTVL&, std::vector<std::unique_ptr<TFichierXML>>& fichiers,
                                                const std::string&, bool& avecTraces) {
            ChoisirFichiersCas(fichiers);
            avecTraces = false;
            return true;
        };
        EcransImportSconet.MettreEnCorrespondanceRessources = [this](uint8_t genre) {
            ++formulaires_;
            if (annulerClasses_) return 2;
            if (genre == 1) {
                for (bool ok = StockageAllerAuPremier(ImportClasses, 0); ok && StockageStatut > 0; ok = StockageAllerAuSuivant(ImportClasses, 0)) {
                    LigneImportClasse& l = EnregistrementCourant<LigneImportClasse>(ImportClasses);
                    if (l.Classe != 0) continue;
                    const std::string nom = l.Nom.Texte();
                    TPositionSauvee p(ImportClasses);
                    EXPECT_TRUE(CreerClasse(nom)) << nom;
                }
            } else {
                for (bool ok = StockageAllerAuPremier(ImportGroupes, 0); ok && StockageStatut > 0; ok = StockageAllerAuSuivant(ImportGroupes, 0)) {
                    LigneImportGroupe& l = EnregistrementCourant<LigneImportGroupe>(ImportGroupes);
                    if (l.Groupe != 0 || l.Nom.Texte() != "LAT") continue;
                    l.Groupe = groupeLATIN_;
                    EXPECT_TRUE(StockageModifierRecord(ImportGroupes));
                    TPositionSauvee p(ImportGroupes);
                    // a second import finds the pair already kept, which the form's validation keeps too
                    CreerCorrespondance(groupeLATIN_, "LAT", "", 3);
                }
            }
            return 1;
        };
        EcransImportSconet.MettreEnCorrespondanceEleves = [this](ModeCorrespondanceEleves mode) {
            ++correspondances_;
            for (bool ok = StockageAllerAuPremier(CorrespondancesEleves, 0); ok && StockageStatut > 0;
                 ok = StockageAllerAuSuivant(CorrespondancesEleves, 0)) {
                LigneCorrespondanceEleve& l = EnregistrementCourant<LigneCorrespondanceEleve>(CorrespondancesEleves);
                l.Accepte = l.Nom.Texte() == "MACLEOD" ? 0 : 1;
                EXPECT_TRUE(StockageModifierRecord(CorrespondancesEleves));
            }
            BilanCorrespondanceEleves b;
            b.Resultat = 1;
            b.Issues = AppliquerCorrespondancesEleves(mode);
            b.Signalements = SignalementsCorrespondancesEleves();
            return b;
        };
        EcransImportSconet.ConfirmerChangementsClasses = [this](bool, int, bool, std::vector<ChangementNonApplique>* nonAppliques) {
            ++miseAJour_;
            std::vector<ChangementNonApplique> ecartes;
            ResoudreChangementsClasses(ecartes);
            if (nonAppliques) nonAppliques->insert(nonAppliques->end(), ecartes.begin(), ecartes.end());
            if (NombreChangementsClasses() == 0) return 2;
            SelectionnerTousChangements(true);
            const uint32_t colin = EleveIdentParHandle(EleveNomme("COLIN", "Théo"));
            for (bool ok = StockageAllerAuPremier(ChangementsClasses, 0); ok && StockageStatut > 0;
                 ok = StockageAllerAuSuivant(ChangementsClasses, 0)) {
                LigneChangementClasse& l = EnregistrementCourant<LigneChangementClasse>(ChangementsClasses);
                if (l.IdentEleve != colin || l.EstEntete || !l.EstClasse) continue;
                l.DateSortie = Date(30, 9, 2026);
                l.DateEntree = Date(1, 10, 2026);
                EXPECT_TRUE(StockageModifierRecord(ChangementsClasses));
            }
            const std::vector<ChangementNonApplique> refus = AppliquerChangementsClasses(false);
            if (nonAppliques) nonAppliques->insert(nonAppliques->end(), refus.begin(), refus.end());
            return 1;
        };
        EcransImportSconet.AfficherBilan = [this](const TBilanImport& b) {
            ++bilans_;
            bilan_ = b;
        };
    }

    // The import as the command runs it, without its history entry; true when abandoned.
    bool Importer() {
        TBaseDbXMLSconetTVL base;
        bool abandon = false;
        base.Importer(abandon);
        if (bilans_ == 0) bilan_ = base.Bilan;
        return abandon;
    }

    bool MessageMontre(const std::string& debut) const {
        for (const std::string& m : messages_)
            if (CasTexte(m).rfind(debut, 0) == 0) return true;
        return false;
    }
};

// The import, the screens answered, then save and reopen: the tables as expected, and what the import
// refused or dropped in its report.
TEST_F(ImportExtraitEleves, TheFirstImportWritesTheExpectedTables) {
    ASSERT_FALSE(Importer()) << (messages_.empty() ? "" : messages_.back());
    EXPECT_EQ(formulaires_, 2) << "classes, then groups";
    EXPECT_EQ(correspondances_, 1);
    EXPECT_EQ(miseAJour_, 1);
    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir());
    ComparerTables(TablesLisibles(), "attendu-import.txt", "eleves-cas-import.txt");

    // What the tables do not show is in the report: the fourth contact person dropped, COLIN's move
    // into 6B refused for his mark, the refused MACLEOD whose creation the identity of MacLEOD
    // refuses, and the second BERNARD Lucas of the extract.
    auto rejete = [&](const std::string& mot) {
        for (const RejetImport& r : bilan_.Rejets)
            if (CasTexte(r.Texte).find(mot) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(rejete("AMIE")) << "the fourth contact person";
    EXPECT_FALSE(rejete("VOISIN") || rejete("TANTE") || rejete("ONCLE")) << "a contact person written is no failure";
    ASSERT_EQ(bilan_.ChangementsRefuses.size(), 1u);
    EXPECT_EQ(CasTexte(bilan_.ChangementsRefuses[0].Eleve), "COLIN Théo");
    EXPECT_EQ(bilan_.ChangementsRefuses[0].Raison, TraduireCle("EcnMAJClassePostImportRefusNotes"));
    auto signale = [&](MotifSignalementCorrespondance motif, const std::string& nom) {
        for (const SignalementCorrespondanceEleve& r : bilan_.SignalementsCorrespondance)
            if (r.Motif == motif && CasTexte(r.Nom) == nom) return true;
        return false;
    };
    EXPECT_TRUE(signale(MotifSignalementCorrespondance::CreationRefusee, "MACLEOD"));
    EXPECT_TRUE(signale(MotifSignalementCorrespondance::IdentiteEnDouble, "BERNARD"));
    EXPECT_EQ(bilan_.PropositionsRefusees, 1);
    // and its counts: GARNIER and FAURE created, ROUX and BERNARD accepted; the records of DUPOND,
    // GARNIER and FAURE made (the first copies, left by their pupil, not counted), LEROY's and the
    // BLANC's rewritten; three contact phones; 6C created, LAT matched with LATIN
    EXPECT_EQ(bilan_.ElevesCrees.size(), 2u);
    EXPECT_EQ(bilan_.PropositionsAcceptees, 2);
    EXPECT_EQ(bilan_.ResponsablesCrees, 3);
    EXPECT_EQ(bilan_.ResponsablesReecrits, 2);
    EXPECT_EQ(bilan_.TelephonesContacts, 3);
    EXPECT_EQ(bilan_.ClassesCreees, 1);
    EXPECT_EQ(bilan_.GroupesApparies, 1);
}

// Each pupil's regime, sought by creating it, asks the extraction criteria back to their start: the
// program is asked once, when the transfer has placed every pupil, and not once per pupil.
TEST_F(ImportExtraitEleves, TheExtractionCriteriaAreResetOnceAfterTheTransfer) {
    essai::GardeCrochet<DialoguesPourDonnees> garde{DialoguesDonnees};
    std::vector<uint32_t> elevesAChaqueFois;
    DialoguesDonnees.ReinitialiserCriteresExtraction = [&] { elevesAChaqueFois.push_back(ElevesCompter()); };
    ASSERT_FALSE(Importer()) << (messages_.empty() ? "" : messages_.back());
    ASSERT_EQ(elevesAChaqueFois.size(), 1u);
    EXPECT_EQ(elevesAChaqueFois[0], ElevesCompter());
}

// Importing the same files again finds every record it wrote: the tables and their files as the
// first import left them.
TEST_F(ImportExtraitEleves, ASecondImportOfTheSameFilesChangesNothing) {
    ASSERT_FALSE(Importer());
    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir());
    const std::vector<std::string> apres = TablesLisibles();
    const std::map<std::string, QByteArray> fichiers = FichiersBase();
    messages_.clear();
    ASSERT_FALSE(Importer()) << (messages_.empty() ? "" : messages_.back());
    ComparerLignes(TablesLisibles(), apres, "after the second import");
    // both BERNARD Lucas of the file now find the base's: the second is refused and reported
    bool bernard = false;
    for (const RejetImport& r : bilan_.Rejets) bernard = bernard || CasTexte(r.Texte).find("BERNARD") != std::string::npos;
    EXPECT_TRUE(bernard);
    const std::map<std::string, QByteArray> ensuite = FichiersBase();
    for (const auto& [chemin, octets] : fichiers) {
        auto it = ensuite.find(chemin);
        EXPECT_TRUE(it != ensuite.end() && it->second == octets) << chemin << " rewritten by the second import";
    }
    for (const auto& [chemin, octets] : ensuite) EXPECT_TRUE(fichiers.count(chemin)) << chemin << " made by the second import";
}

// However an import stops, it leaves the files byte for byte and the tables as they were.
TEST_F(ImportExtraitEleves, AnImportThatStopsLeavesTheBaseAsItWas) {
    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir());
    const std::vector<std::string> avant = TablesLisibles();
    const std::map<std::string, QByteArray> fichiers = FichiersBase();
    auto verifier = [&](const std::string& cas) {
        SCOPED_TRACE(cas);
        ComparerLignes(TablesLisibles(), avant, cas);
        EXPECT_EQ(FichiersBase(), fichiers);
        std::string tous;
        for (const std::string& m : messages_) tous += "[" + CasTexte(m) + "] ";
        EXPECT_TRUE(MessageMontre(kAbandon)) << tous;
        messages_.clear();
    };

    // the class matching cancelled
    annulerClasses_ = true;
    EXPECT_TRUE(Importer());
    EXPECT_EQ(formulaires_, 1);
    verifier("class matching cancelled");
    annulerClasses_ = false;

    // an error, then an abandon, in each table of the transfer in turn
    const char* tables[] = {"NomencProfession", "StructDivision", "StructGroupe", "EleveEleve", "EleveScolariteAnDernier",
                            "EleveOptionEleve", "EleveStructure", "RespResponsableEleve"};
    for (const uint8_t genre : {TErreurStatut::kErreur, TErreurStatut::kAbandon})
        for (const char* table : tables) {
            essai::GardeCrochet<EtapesTransfertSconet> etapes{EtapesTransfertSconetCourantes()};
            const auto transferer = EtapesTransfertSconetCourantes().TransfererTable;
            bool atteinte = false;
            EtapesTransfertSconetCourantes().TransfererTable = [&](TBaseDbXML& base, TTableDbXML& t) -> TErreurStatut* {
                const std::string classe = t.ClasseArticle->nom;
                if (classe.rfind(std::string("TArticleDbSconetBEE") + table, 0) == 0 &&
                    (classe.size() == std::string("TArticleDbSconetBEE").size() + std::strlen(table) || classe.substr(classe.size() - 3) == "TVL")) {
                    atteinte = true;
                    if (TErreurStatut* s = transferer(base, t)) delete s;
                    return new TErreurStatut("injected", genre);
                }
                return transferer(base, t);
            };
            EXPECT_TRUE(Importer()) << table;
            EXPECT_TRUE(atteinte) << table << " not transferred";
            verifier(std::string(table) + (genre == TErreurStatut::kErreur ? " error" : " abandon"));
        }

    // an exception once the first new pupil is created
    {
        essai::GardeCrochet<PersonnesPourDonnees> personnes{PersonnesDonnees};
        int crees = 0;
        PersonnesDonnees.PhotoExiste = [&](uint32_t) -> bool {
            if (++crees == 2) throw std::runtime_error("injected");
            return false;
        };
        EXPECT_TRUE(Importer());
        EXPECT_GE(crees, 2);
        verifier("exception among the pupils");
    }

    // Nothing of the stopped imports is left for the next: the proposals of the pupils table, whose
    // screen the stops above never reached, are made again and the import goes through whole.
    correspondances_ = 0;
    EXPECT_FALSE(Importer());
    EXPECT_EQ(correspondances_, 1);
    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir());
    ComparerTables(TablesLisibles(), "attendu-import.txt", "eleves-cas-import-apres-arrets.txt");
}

// One pupil of the extract without his birth date: the others come in, and the report names him
// with his file and line; nothing of his is written, neither a new pupil (GARNIER) nor, for a pupil
// of the base his national number finds (BLANC Hugo, COLIN Théo), his record, his class or his
// guardians.
struct PupilLeftOut {
    const char* Nom;
    const char* Prenom;
    const char* Date;
    const char* Source; // his record in the file
    int32_t Ligne;
    size_t Crees;
};

class ImportExtraitElevesSansDate : public ImportExtraitEleves, public ::testing::WithParamInterface<PupilLeftOut> {};

TEST_P(ImportExtraitElevesSansDate, APupilWithoutHisBirthDateIsLeftOutAndNamedTheOthersComeIn) {
    const PupilLeftOut& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir());
    const std::vector<std::string> avant = TablesLisibles();
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    for (const char* nom : {"Geographie.xml", "Etablissements.xml", "Commun.xml", "Nomenclatures.xml", "Structures.xml", "Eleves.xml",
                            "Responsables.xml"})
        ASSERT_TRUE(QFile::copy(QString::fromStdString(kFixtureElevesCas + "/" + nom), dossier.filePath(nom))) << nom;
    QFile eleves(dossier.filePath("Eleves.xml"));
    ASSERT_TRUE(eleves.open(QIODevice::ReadOnly));
    QByteArray octets = eleves.readAll();
    eleves.close();
    const QByteArray date = QByteArray("<PRENOM>") + c.Prenom + "</PRENOM>\n        <DATE_NAISS>" + c.Date + "</DATE_NAISS>";
    ASSERT_EQ(octets.count(date), 1);
    octets.replace(date, QByteArray("<PRENOM>") + c.Prenom + "</PRENOM>");
    ASSERT_TRUE(eleves.open(QIODevice::WriteOnly | QIODevice::Truncate));
    eleves.write(octets);
    eleves.close();
    const std::string chemin = dossier.path().toStdString();
    EcransImportSconet.ChoisirFichiers = [chemin](TBaseDbXMLSconetTVL&, std::vector<std::unique_ptr<TFichierXML>>& fichiers,
                                                  const std::string&, bool& avecTraces) {
        ChoisirFichiersCas(fichiers);
        for (auto& f : fichiers) f->Chemin = chemin + f->Chemin.substr(f->Chemin.find_last_of('/'));
        avecTraces = false;
        return true;
    };
    const auto ligneDe = [&](const std::vector<std::string>& lignes) {
        for (const std::string& l : lignes)
            if (l.rfind(std::string("Eleve [") + c.Nom + "] [" + c.Prenom + "]", 0) == 0) return l;
        return std::string();
    };
    const uint32_t eleve = EleveNomme(c.Nom, c.Prenom);
    const uint32_t classe = eleve ? LireClasseEleveEntreDates(eleve, debutAnnee_, finAnnee_) : 0;
    ASSERT_FALSE(Importer()) << (messages_.empty() ? "" : messages_.back());
    EXPECT_NE(EleveNomme("FAURE", "Noa"), 0u) << "a pupil after him in the file";
    EXPECT_EQ(bilan_.ElevesCrees.size(), c.Crees);
    if (eleve == 0) {
        EXPECT_EQ(EleveNomme(c.Nom, c.Prenom), 0u);
    } else {
        EXPECT_EQ(ligneDe(TablesLisibles()), ligneDe(avant)) << "his record, guardians included";
        EXPECT_EQ(LireClasseEleveEntreDates(eleve, debutAnnee_, finAnnee_), classe) << "his class";
        for (const ChangementNonApplique& r : bilan_.ChangementsRefuses)
            EXPECT_NE(CasTexte(r.Eleve), std::string(c.Nom) + " " + c.Prenom) << "no change of class asked for him";
    }
    bool nomme = false;
    for (const RejetImport& r : bilan_.Rejets)
        if (CasTexte(r.Texte).find(std::string(c.Source) + " : élève laissé de côté, l'élément DATE_NAISS manque dans ELEVE") == 0) {
            nomme = true;
            EXPECT_EQ(r.Fichier, "Eleves.xml");
            EXPECT_EQ(r.Ligne, c.Ligne);
        }
    EXPECT_TRUE(nomme);
}

INSTANTIATE_TEST_SUITE_P(Cas, ImportExtraitElevesSansDate,
                         ::testing::Values(PupilLeftOut{"GARNIER", "Lou", "06/06/2014", "GARNIER Lou (2013)", 127, 1},
                                           PupilLeftOut{"BLANC", "Hugo", "03/03/2013", "BLANC Hugo (2010)", 98, 2},
                                           PupilLeftOut{"COLIN", "Théo", "09/09/2014", "COLIN Théo (2016)", 151, 2}));

} // namespace
} // namespace tvl
