#include "imports/eleves/BaseDbXMLSconetTVL.h"

#include <algorithm>

#include "imports/eleves/EcransImportSconet.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TBaseDbXMLSconetTVL, TBaseDbXMLSconet)

EtapesTransfertSconet& EtapesTransfertSconetCourantes() {
    static EtapesTransfertSconet etapes{[](TBaseDbXML& base, TTableDbXML& table) -> TErreurStatut* {
        if (TErreurStatut* s = table.AvantTransfert(base)) return s;
        return table.Transferer(base);
    }};
    return etapes;
}

TBaseDbXMLSconetTVL::TBaseDbXMLSconetTVL() = default;
TBaseDbXMLSconetTVL::~TBaseDbXMLSconetTVL() = default;

bool TBaseDbXMLSconetTVL::ChoisirFichiers(std::vector<std::unique_ptr<TFichierXML>>& fichiers, const std::string& dossier) {
    bool avecTraces = AvecTraces;
    const bool choisi = EcransImportSconet.ChoisirFichiers && EcransImportSconet.ChoisirFichiers(*this, fichiers, dossier, avecTraces);
    AvecTraces = false;
    return choisi;
}

void TBaseDbXMLSconetTVL::AdapterDefinition(TDefinitionTable& definition) { TBaseDbXMLSconet::AdapterDefinition(definition); }

TErreurStatut* TBaseDbXMLSconetTVL::TransfererTables() { return TBaseDbXMLSconet::TransfererTables(); }

TErreurStatut* TBaseDbXMLSconetTVL::ApresTransfertTables() { return nullptr; }

void TBaseDbXMLSconetTVL::Importer(bool& abandon) { TBaseDbXMLSconet::Importer(abandon); }

void TBaseDbXMLSconetTVL::AjouterEleveSortiSansClasse(uint32_t eleve) {
    auto it = std::lower_bound(ElevesSortisSansClasse.begin(), ElevesSortisSansClasse.end(), eleve);
    if (it == ElevesSortisSansClasse.end() || *it != eleve) ElevesSortisSansClasse.insert(it, eleve);
}

void TBaseDbXMLSconetTVL::RetirerEleveSortiSansClasse(uint32_t eleve) {
    auto it = std::lower_bound(ElevesSortisSansClasse.begin(), ElevesSortisSansClasse.end(), eleve);
    if (it != ElevesSortisSansClasse.end() && *it == eleve) ElevesSortisSansClasse.erase(it);
}

} // namespace tvl
