#include "imports/eleves/TablesTransfertSconet.h"

#include "imports/eleves/TransfertResponsablesSconet.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TTableDbXMLSconetStructureDivisionTVL, TTableDbXMLSconet)
TVL_DEFINIR_CLASSE(TTableDbXMLSconetStructureGroupeTVL, TTableDbXMLSconet)
TVL_DEFINIR_CLASSE(TTableDbXMLSconetEleveTVL, TTableDbXMLSconet)
TVL_DEFINIR_CLASSE(TTableDbXMLSconetEleveStructureTVL, TTableDbXMLSconet)
TVL_DEFINIR_CLASSE(TTableDbSconetBEERespResponsableEleveTVL, TTableDbXMLSconet)

// The matching screens, the class and group changes and the tidying of the guardians records that
// follow these walks come with the transfer into the school base: until then each hook answers
// what the inherited one answers.

TErreurStatut* TTableDbXMLSconetStructureDivisionTVL::AvantTransfert(TBaseDbXML& base) {
    TErreurStatut* s = TTableDbXMLSconet::AvantTransfert(base);
    Compteur = 0;
    return s;
}

TErreurStatut* TTableDbXMLSconetStructureDivisionTVL::ApresTransfert(TBaseDbXML& base) {
    return TTableDbXMLSconet::ApresTransfert(base);
}

TErreurStatut* TTableDbXMLSconetStructureGroupeTVL::AvantTransfert(TBaseDbXML& base) {
    TErreurStatut* s = TTableDbXMLSconet::AvantTransfert(base);
    Compteur = 0;
    return s;
}

TErreurStatut* TTableDbXMLSconetStructureGroupeTVL::ApresTransfert(TBaseDbXML& base) {
    return TTableDbXMLSconet::ApresTransfert(base);
}

TErreurStatut* TTableDbXMLSconetEleveTVL::ApresTransfert(TBaseDbXML& base) { return TTableDbXMLSconet::ApresTransfert(base); }

int32_t TTableDbXMLSconetEleveStructureTVL::CreerIndexTransfert() {
    return CreerIndex("IndexParDivision", {{kTypeStructure, 0, 0}}, ruiSansRegle);
}

TErreurStatut* TTableDbXMLSconetEleveStructureTVL::ApresTransfert(TBaseDbXML& base) {
    return TTableDbXMLSconet::ApresTransfert(base);
}

int32_t TTableDbSconetBEERespResponsableEleveTVL::CreerIndexTransfert() {
    return CreerIndex("IndexParRespLegal", {{kRespLegal, 0, 0}}, ruiSansRegle);
}

TErreurStatut* TTableDbSconetBEERespResponsableEleveTVL::AvantTransfert(TBaseDbXML& base) {
    TErreurStatut* s = TTableDbXMLSconet::AvantTransfert(base);
    CommencerTransfertResponsablesSconet(*this);
    return s;
}

TErreurStatut* TTableDbSconetBEERespResponsableEleveTVL::ApresTransfert(TBaseDbXML& base) {
    if (TErreurStatut* s = TTableDbXMLSconet::ApresTransfert(base)) return s;
    TerminerTransfertResponsablesSconet(*this, base);
    return nullptr;
}

} // namespace tvl
