/*
 * Supplies the element methods for sets of weeks and sets of days, and defines their arrays. Week
 * sets can be filtered as they are copied; day sets are copied whole. A fixed array of day sets
 * also answers whether a given day of a month is present.
 */
#include "foundation/ArrayOfDomaine.h"

#include "foundation/ArrayTemplateImpl.h"
#include "foundation/BaseObjetsPourDonnees.h"

namespace tvl {

void TMethodesElementDomaine::Copier(const TypeDomaineHebdomadaire& source, Element& destination, TObjet* parametre) {
    destination = source;
    // The intersection is applied to the destination, so the source keeps all its weeks.
    if (parametre) destination &= BaseObjetsDonnees.SemainesDuFiltre(parametre);
}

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

bool TFixedArrayOfDomaineJour::JourPresent(uint16_t mois, uint16_t jour) const {
    // Must come before the access: month 0 would give rank -1. Month 3, day 5 then tests bit 5 of
    // element 2.
    if (jour > 31 || mois < 1 || mois > GetNombreElements()) return false;
    return (GetElementDeRang(mois - 1).Bits >> jour) & 1u;
}

} // namespace tvl
