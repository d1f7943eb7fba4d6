#include "foundation/ArrayOfDomaine.h"

#include "foundation/ArrayTemplateImpl.h"

namespace tvl {

std::string TMethodesElementDomaine::Tracer(const TypeDomaineHebdomadaire& e, uint8_t, TCustomTraceur* traceur) {
    return (traceur ? traceur : TraceurParDefaut())->TracerLigne(TMethodesDomaine::EnTexte(e, 52));
}

TypeDomaineHebdomadaire TMethodesElementDomaine::Lire(IFormatter* f, ClasseRef) {
    TypeDomaineHebdomadaire d{};
    LireDomaine(f, d);
    return d;
}

std::string TMethodesElementDomaineJour::Tracer(TypeDomaineJours e, uint8_t, TCustomTraceur* traceur) {
    return (traceur ? traceur : TraceurParDefaut())->TracerLigne(TMethodesDomaine::EnTexte(e, 31));
}

TypeDomaineJours TMethodesElementDomaineJour::Lire(IFormatter* f, ClasseRef) {
    TypeDomaineJours d{};
    LireDomaineJours(f, d);
    return d;
}

TVL_DEFINIR_TABLEAUX_NOMMES(TArrayOfDomaine, TPagedArrayOfTypeDomaine, TFixedArrayOfTypeDomaine,
                            TMethodesElementDomaine)
TVL_DEFINIR_TABLEAUX_NOMMES(TArrayOfDomaineJourPage, TPagedArrayOfDomaineJour, TFixedArrayOfDomaineJour,
                            TMethodesElementDomaineJour)

} // namespace tvl
