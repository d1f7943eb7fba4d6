#pragma once
// The import base that transfers the pupils extract into the school base. The transfer is one
// change: under the update bracket held for the whole import, every table comes back as it was
// on an error, an abandon or an exception, and nothing reaches the files or the other stations.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "imports/eleves/BaseDbXMLSconet.h"
#include "imports/common/BilanImport.h"

namespace tvl {

class TBaseDbXMLSconetTVL : public TBaseDbXMLSconet {
    TVL_CLASSE(TBaseDbXMLSconetTVL)
public:
    TBaseDbXMLSconetTVL();
    ~TBaseDbXMLSconetTVL() override;

    bool ChoisirFichiers(std::vector<std::unique_ptr<TFichierXML>>& fichiers, const std::string& dossier) override;
    bool ConfirmerTransfert() override { return true; }
    bool PeutImporter() override { return true; }
    TErreurStatut* FinImport() override { return nullptr; }
    void AdapterDefinition(TDefinitionTable& definition) override;
    TErreurStatut* VerifierAvantTransfert() override { return nullptr; }
    // A reading that fails (the message says why) ends the import as abandoned: nothing was imported.
    TErreurStatut* LireFichiers(bool& abandon) override;
    TErreurStatut* TransfererTables() override;
    TErreurStatut* ApresTransfertTables() override;
    void Importer(bool& abandon) override;
    TFichePatience* FenetreAttente() override;
    // A warning of the transfer also goes to the report's records not written.
    void Signaler(const TErreurStatut* statut) override;
    // And so does a record left out at the reading, with its file and line.
    void EcarterArticle(const TArticle& article, const std::string& texte) override;

    // One step of the wait window's gauge (one article transferred).
    void Avancer();
    // Why the last transfer was undone; empty when it was not.
    const std::string& MotifAbandon() const { return motifAbandon_; }

    // A record of the files not written, or written otherwise than they say: kept for the report
    // with the file of the table being transferred and the line of the article being transferred.
    void Rejeter(const std::string& texte);

    // Kept sorted, each once.
    void AjouterEleveSortiSansClasse(uint32_t eleve);
    void RetirerEleveSortiSansClasse(uint32_t eleve);

    std::vector<uint32_t> ElevesSortisSansClasse;
    bool ImporterNouveauxEleves = true;
    bool MettreAJourEleves = true;
    TBilanImport Bilan;

private:
    TErreurStatut* TransfererChaqueTable();
    std::string NomFichierDeTable(const TTableDbXML& table) const;
    void Abandonner(const std::string& motif);

    TFichePatience* fenetre_ = nullptr;
    bool transfertEnCours_ = false;
    // the article that already said why it was refused: its failure status is not kept twice
    std::pair<const TCustomTable*, uint32_t> articleRejete_{nullptr, 0};
    bool transfertAbandonne_ = false;
    bool lectureEchouee_ = false;
    std::string motifAbandon_;
    // the table being transferred: its file, and its summary warning (said by the records already)
    std::string fichierCourant_;
    std::string resumeCourant_;
};

// The transfer of one staging table into the school base (its AvantTransfert, then its walk); a test
// replaces it through essai::GardeCrochet to inject an error or an exception in one table.
struct EtapesTransfertSconet {
    std::function<TErreurStatut*(TBaseDbXML&, TTableDbXML&)> TransfererTable;
};
EtapesTransfertSconet& EtapesTransfertSconetCourantes();

// One step of the import's wait window for an article that writes into the school base, whatever
// its outcome; also when it returns early or throws.
struct TPasTransfertSconet {
    explicit TPasTransfertSconet(TArticleDbXML& article) : Article(article) {}
    ~TPasTransfertSconet();
    TArticleDbXML& Article;
};

} // namespace tvl
