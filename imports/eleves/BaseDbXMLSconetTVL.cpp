/*
 * Runs the import of the pupils extract as one change to the school base that is either kept whole
 * or undone. Importer opens the bracket and the stores, then lets the inherited import read the
 * files and call TransfererTables, which marks the base, walks the staging tables and either
 * forgets the mark or returns to it. Failures of the transfer do not travel back as statuses: they
 * set transfertAbandonne_ and motifAbandon_, which Importer reads once the bracket is closed.
 * Meanwhile Signaler, Rejeter and EcarterArticle fill Bilan with the records refused, using the
 * current table's file and the current article's line.
 */
#include "imports/eleves/BaseDbXMLSconetTVL.h"

#include <algorithm>
#include <exception>

#include "controls/EcranPatience.h"
#include "controls/VclDialogue.h"
#include "foundation/LongSet.h"
#include "imports/eleves/EcransImportSconet.h"
#include "imports/eleves/ElevesSconet.h"
#include "imports/eleves/NomenclaturesSconet.h"
#include "imports/eleves/ResponsablesSconet.h"
#include "imports/eleves/StructuresSconet.h"
#include "imports/eleves/TransfertSconet.h"
#include "imports/xml/UtilitairesSax.h"
#include "objectdb/Traduction.h"
#include "recordstore/ConversionsStockage.h"
#include "recordstore/NetBases.h"
#include "tables/notes/ChangementsClasses.h"
#include "tables/personnes/CorrespondancesEleves.h"
#include "tables/DialoguesPourDonnees.h"
#include "tables/EcnDonnee.h"
#include "tables/EtatBase.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlResponsable.h"

namespace tvl {

namespace {
// Identifies an article by its table and number, because article objects are reused and their
// address would not tell two records apart.
std::pair<const TCustomTable*, uint32_t> CleArticle(const TArticle* a) { return {a->Table(), a->Numero()}; }
} // namespace

TVL_DEFINIR_CLASSE(TBaseDbXMLSconetTVL, TBaseDbXMLSconet)

EtapesTransfertSconet& EtapesTransfertSconetCourantes() {
    // Any status from AvantTransfert, even a warning, ends the table's step before Transferer
    // runs; a null one lets it go on.
    static EtapesTransfertSconet etapes{[](TBaseDbXML& base, TTableDbXML& table) -> TErreurStatut* {
        if (TErreurStatut* s = table.AvantTransfert(base)) return s;
        return table.Transferer(base);
    }};
    return etapes;
}

namespace {

// The file kind of a staging class, from its name's family.
std::string RacineDeClasse(ClasseRef classe) {
    // The family must stand right after the prefix, so TArticleDbSconetBEEEleveStructures gives
    // BEE_ELEVES: its remainder "EleveStructures" begins with Eleve, and the later "Struct" is not
    // looked at. A class outside these families, such as the parameters one, gives an empty root.
    static const std::pair<const char*, const char*> kFamilles[] = {
        {"Geo", "BEE_GEOGRAPHIQUE"}, {"Commun", "BEE_COMMUN"},       {"Nomenc", "BEE_NOMENCLATURES"},
        {"Struct", "BEE_STRUCTURES"}, {"Etabmt", "BEE_ETABLISSEMENTS"}, {"Eleve", "BEE_ELEVES"},
        {"Resp", "BEE_RESPONSABLES"},
    };
    const std::string prefixe = "TArticleDbSconetBEE";
    const std::string nom = classe ? classe->nom : "";
    if (nom.compare(0, prefixe.size(), prefixe) != 0) return {};
    for (const auto& [famille, racine] : kFamilles)
        if (nom.compare(prefixe.size(), std::string(famille).size(), famille) == 0) return racine;
    return {};
}

// The stores of one import, created fresh and freed on every way out; the proposed pupils' data
// too, which an import stopped before the correspondence screen would leave to the next one.
struct StockagesImportSconet {
    // The comma first frees what an earlier import left, then the creations run in order and stop
    // at the first that fails. Crees is then false, and the destructor still runs its four
    // releases, so they must accept stores that were not created.
    bool Crees = (LibererDonneesImportEleves(), StockagesImportCreer()) && CreerCorrespondancesEleves() && CreerChangementsClasses();
    ~StockagesImportSconet() {
        StockagesImportLiberer();
        LibererCorrespondancesEleves();
        LibererDonneesImportEleves();
        LibererChangementsClasses();
    }
};

} // namespace

TBaseDbXMLSconetTVL::TBaseDbXMLSconetTVL() = default;
TBaseDbXMLSconetTVL::~TBaseDbXMLSconetTVL() { delete fenetre_; }

bool TBaseDbXMLSconetTVL::ChoisirFichiers(std::vector<std::unique_ptr<TFichierXML>>& fichiers, const std::string& dossier) {
    bool avecTraces = AvecTraces;
    const bool choisi = EcransImportSconet.ChoisirFichiers(*this, fichiers, dossier, avecTraces);
    AvecTraces = false;
    return choisi;
}

void TBaseDbXMLSconetTVL::AdapterDefinition(TDefinitionTable& definition) {
    TBaseDbXMLSconet::AdapterDefinition(definition);
    // The lookup uses the article class as the inherited adaptation left it. A substitution may
    // replace the class, the table's creator or both; a null member keeps the inherited value.
    const SubstitutionSconet* s = SubstitutionSconetDe(definition.ClasseArticle);
    if (!s) return;
    if (s->Article) definition.ClasseArticle = s->Article;
    if (s->CreerTable) definition.CreerTable = s->CreerTable;
}

TErreurStatut* TBaseDbXMLSconetTVL::LireFichiers(bool& abandon) {
    TErreurStatut* s = TBaseDbXMLSconet::LireFichiers(abandon);
    // Only an error counts here. It is remembered because Importer gets no status back from the
    // inherited import and must still report the import as abandoned.
    lectureEchouee_ = s && s->EstErreur();
    return s;
}

TFichePatience* TBaseDbXMLSconetTVL::FenetreAttente() {
    // Created at the first request and reused afterwards; this object owns it and deletes it in
    // its destructor. Callers test the result for null.
    if (!fenetre_)
        fenetre_ = CreerFichePatience(TraduireCle("SconetAttenteTitre"), TraduireCle("SconetAttentePreparation"), true, false,
                                      AvecTraces, false);
    return fenetre_;
}

void TBaseDbXMLSconetTVL::Avancer() {
    if (TFichePatience* f = FenetreAttente()) f->DefinirPosition(f->Position + 1);
}

void TBaseDbXMLSconetTVL::Signaler(const TErreurStatut* statut) {
    // the table's summary only says that such warnings came, each of which is kept already
    // nor is an article's failure kept twice when its transfer already said why
    if (statut && transfertEnCours_ && statut->EstAvertissement() && statut->GetMessage() != resumeCourant_ &&
        !(ArticleEnTransfert && articleRejete_ == CleArticle(ArticleEnTransfert)))
        Rejeter(statut->GetMessage());
    TBaseDbXMLSconet::Signaler(statut);
}

void TBaseDbXMLSconetTVL::EcarterArticle(const TArticle& article, const std::string& texte) {
    TBaseDbXMLSconet::EcarterArticle(article, texte);
    const auto* table = dynamic_cast<const TTableDbXML*>(article.Table());
    Bilan.Rejets.push_back({table ? NomFichierDeTable(*table) : std::string(), LigneArticle(&article), texte});
}

// The name the user chose: the archive's for a file that came out of one.
std::string TBaseDbXMLSconetTVL::NomFichierDeTable(const TTableDbXML& table) const {
    // No file for the table's root gives an empty name, which the report then carries.
    const TFichierXML* fichier = FichierDeRacine(RacineDeClasse(table.ClasseArticle));
    const auto* sconet = dynamic_cast<const TFichierXMLSconet*>(fichier);
    return !fichier ? std::string() : TUtilitairesSAX::NomSeul(sconet && !sconet->CheminOrigine.empty() ? sconet->CheminOrigine : fichier->Chemin);
}

void TBaseDbXMLSconetTVL::Rejeter(const std::string& texte) {
    std::string fichier = fichierCourant_;
    // The mark is set even when the file name is already known, since Signaler relies on it. The
    // article's own table serves for the name only when no table is under way.
    if (ArticleEnTransfert) {
        articleRejete_ = CleArticle(ArticleEnTransfert);
        if (const auto* t = dynamic_cast<const TTableDbXML*>(ArticleEnTransfert->Table()); t && fichier.empty()) fichier = NomFichierDeTable(*t);
    }
    Bilan.Rejets.push_back({fichier, LigneArticle(ArticleEnTransfert), texte});
}

TErreurStatut* TBaseDbXMLSconetTVL::TransfererChaqueTable() {
    if (TErreurStatut* s = VerifierAvantTransfert()) return s;
    for (TTable* t : Tables) {
        auto* table = dynamic_cast<TTableDbXML*>(t);
        if (!table || Exclue(table->ClassType())) continue;
        fichierCourant_ = NomFichierDeTable(*table);
        // Set before the table's transfer and still in place when its status is signalled below,
        // so that Signaler recognises the summary by its exact text and keeps it out of Bilan.
        resumeCourant_ = FormaterTexte(TraduireCle("TableImporExportWarningTransfertVersVYX"), {std::string(table->ClassType()->nom)});
        TErreurStatut* s = EtapesTransfertSconetCourantes().TransfererTable(*this, *table);
        // An error or abandon goes to the caller, who frees it; the remaining tables and
        // ApresTransfertTables are skipped. Warnings are signalled, freed, and the walk goes on.
        if (s && (s->EstErreur() || s->EstAbandon())) return s;
        SignalerEtLiberer(s);
    }
    // Cleared first, so that nothing raised by the final steps is put down to the last table's
    // file.
    fichierCourant_.clear();
    resumeCourant_.clear();
    return ApresTransfertTables();
}

// Only records the outcome: TransfererTables does the undoing and Importer shows the message.
void TBaseDbXMLSconetTVL::Abandonner(const std::string& motif) {
    transfertAbandonne_ = true;
    motifAbandon_ = motif;
}

namespace {
// The transfer creates or seeks a regime, a school, a class for each pupil, and each asks the
// extraction criteria back to their start: asked of the program once, when the transfer ends.
class TCriteresReinitialisesEnFin {
public:
    TCriteresReinitialisesEnFin() : programme_(DialoguesDonnees.ReinitialiserCriteresExtraction) {
        // The replacement captures this object, hence the deleted copies. However many requests
        // come in, say 300, they leave one flag set.
        DialoguesDonnees.ReinitialiserCriteresExtraction = [this] { demande_ = true; };
    }
    ~TCriteresReinitialisesEnFin() {
        // The program's own function is put back before it is called, otherwise the request would
        // only set the flag again. The catch keeps an exception from leaving the destructor, which
        // would end the program.
        DialoguesDonnees.ReinitialiserCriteresExtraction = programme_;
        try {
            if (demande_ && programme_) programme_();
        } catch (...) {
        }
    }
    TCriteresReinitialisesEnFin(const TCriteresReinitialisesEnFin&) = delete;
    TCriteresReinitialisesEnFin& operator=(const TCriteresReinitialisesEnFin&) = delete;

private:
    std::function<void()> programme_;
    bool demande_ = false;
};
} // namespace

TErreurStatut* TBaseDbXMLSconetTVL::TransfererTables() {
    // Declared first, so destroyed after the mark has been returned to or forgotten: the criteria
    // are reset against the final state of the tables.
    const TCriteresReinitialisesEnFin criteres;
    const TDecodagesMotsDePasse motsDePasse;
    TFichePatience* f = FenetreAttente();
    if (f) {
        f->Show();
        f->DefinirTexte(TraduireCle("SconetImportDansTavelin"));
        // The gauge's end is the sum of the article counts of these tables, for instance 20 + 30 +
        // 500 = 550, a missing table counting for nothing. TPasTransfertSconet advances it by one
        // per article, so a table whose articles start or stop using it should join or leave this
        // list.
        uint32_t maximum = 0;
        for (ClasseRef c : {TArticleDbSconetBEENomencMatiere::Classe(), TArticleDbSconetBEENomencProfession::Classe(),
                            TArticleDbSconetBEEStructDivision::Classe(), TArticleDbSconetBEEStructGroupe::Classe(),
                            TArticleDbSconetBEEEleveEleve::Classe(), TArticleDbSconetBEEEleveScolariteAnDernier::Classe(),
                            TArticleDbSconetBEEEleveOptionEleve::Classe(), TArticleDbSconetBEEEleveStructures::Classe(),
                            TArticleDbSconetBEERespResponsableEleve::Classe()})
            if (TTable* t = TableDeClasse(c)) maximum += t->NombreArticles;
        // Capped before the cast, as a larger unsigned sum would turn negative.
        f->Maximum = static_cast<int32_t>(std::min<uint32_t>(maximum, 0x7FFFFFFF));
        f->DefinirPosition(0);
    }
    // All or nothing: under the bracket the import holds, every table comes back to this mark when
    // the transfer does not end well, and the bracket then writes nothing.
    MarquerCrochetBase();
    transfertEnCours_ = true;
    transfertAbandonne_ = false;
    motifAbandon_.clear();
    try {
        TErreurStatut* s = TransfererChaqueTable();
        // Abandonner copies the message, so the status can be deleted just after.
        if (s && (s->EstErreur() || s->EstAbandon())) Abandonner(s->GetMessage());
        delete s;
    } catch (...) {
        Abandonner(TraduireCle("SconetTransfertInterrompu"));
    }
    transfertEnCours_ = false;
    // Returning to the mark also empties Bilan, including the records left out at the reading,
    // since none of what it reports was kept. On success the changes stay under the bracket that
    // Importer holds.
    if (transfertAbandonne_) {
        RevenirAuCrochetBaseMarque();
        Bilan = {};
    } else {
        OublierCrochetBaseMarque();
    }
    if (f) f->hide();
    return nullptr;
}

TErreurStatut* TBaseDbXMLSconetTVL::ApresTransfertTables() {
    LongSet sortis{};
    for (uint32_t e : ElevesSortisSansClasse) LongSetAjouter(e, sortis);
    ElevesSortisSansClasse.clear();
    std::vector<uint32_t> retires;
    // LongSet counts from 1. The numbers are copied before the set is handed over, and they come
    // out ascending as the source list is sorted, which binary_search below requires. With 4 and 9
    // removed, created pupils 3, 4 and 10 become 3 and 10.
    for (uint32_t i = 1; i <= sortis.Nombre; ++i) retires.push_back(sortis[i]);
    SupprimerOuArchiverEleves(sortis);
    LongSetLiberer(sortis);
    // the report names the pupils the base keeps
    std::erase_if(Bilan.ElevesCrees, [&](uint32_t e) { return std::binary_search(retires.begin(), retires.end(), e); });
    SupprimerResponsablesInutilises();
    ResponsablesEffacerMarquesUnResponsable();
    FusionnerResponsablesIdentiques();
    return nullptr;
}

void TBaseDbXMLSconetTVL::Importer(bool& abandon) {
    abandon = false;
    transfertAbandonne_ = false;
    lectureEchouee_ = false;
    motifAbandon_.clear();
    {
        // The bracket is declared before the stores, so the stores are freed while it is still
        // held. Both are gone before the message below, so no bracket stays open while the user
        // reads it.
        TCrochetTable crochet;
        StockagesImportSconet stockages;
        if (!stockages.Crees) {
            Abandonner({});
        } else {
            try {
                TBaseDbXMLSconet::Importer(abandon);
            } catch (...) {
                // the transfer undoes its own; before it nothing reached the school base, and the
                // reading's temporary folders still go
                FinLecture();
                // A reason already recorded by the transfer is kept rather than replaced by the
                // general one.
                if (!transfertAbandonne_) Abandonner(TraduireCle("SconetTransfertInterrompu"));
            }
        }
    }
    // the reading's refusal was said by the inherited import
    if (lectureEchouee_) abandon = true;
    // Without an abandoned transfer no message is added, and abandon keeps the value set by the
    // inherited import or by the failed reading.
    if (!transfertAbandonne_) return;
    abandon = true;
    std::string texte = TraduireCle("SconetImportAbandonne");
    if (!motifAbandon_.empty()) texte += "\r\n" + motifAbandon_;
    AfficherMessage(true, texte, TraduireCle("SconetAttenteTitre"), gmInformation, mbOK);
}

void TBaseDbXMLSconetTVL::AjouterEleveSortiSansClasse(uint32_t eleve) {
    // Inserts at the sorted position: adding 5 to 3, 8 gives 3, 5, 8, and adding 8 again changes
    // nothing. ApresTransfertTables depends on this order.
    auto it = std::lower_bound(ElevesSortisSansClasse.begin(), ElevesSortisSansClasse.end(), eleve);
    if (it == ElevesSortisSansClasse.end() || *it != eleve) ElevesSortisSansClasse.insert(it, eleve);
}

void TBaseDbXMLSconetTVL::RetirerEleveSortiSansClasse(uint32_t eleve) {
    auto it = std::lower_bound(ElevesSortisSansClasse.begin(), ElevesSortisSansClasse.end(), eleve);
    // lower_bound may stop on the next larger number, so equality is checked; a pupil not in the
    // list is ignored.
    if (it != ElevesSortisSansClasse.end() && *it == eleve) ElevesSortisSansClasse.erase(it);
}

TPasTransfertSconet::~TPasTransfertSconet() {
    // An article attached to another kind of base, or to none, moves no gauge. Article is held by
    // reference and must outlive this object.
    if (auto* base = dynamic_cast<TBaseDbXMLSconetTVL*>(Article.BaseXML)) base->Avancer();
}

} // namespace tvl
