#pragma once
// Tableaux d'ensembles de semaines et d'ensembles de jours.
#include "foundation/ArrayInstances.h"
#include "foundation/Domaine.h"

namespace tvl {

struct TMethodesElementDomaine {
    using Element = TypeDomaineHebdomadaire;
    static int Comparer(const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& b, void*, int32_t) {
        return TMethodesDomaine::Comparer(a, b);
    }
    static void Copier(const TypeDomaineHebdomadaire& source, Element& destination, TObjet*) { destination = source; }
    static std::string Tracer(const TypeDomaineHebdomadaire& e, uint8_t option, TCustomTraceur* traceur);
    static void Ecrire(const TypeDomaineHebdomadaire& e, IFormatter* f, ClasseRef) { EcrireDomaine(f, e); }
    static Element Lire(IFormatter* f, ClasseRef);
    static Element Defaut() { return Element{}; }
};

TVL_DECLARER_TABLEAUX_NOMMES(TArrayOfDomaine, TPagedArrayOfTypeDomaine, TFixedArrayOfTypeDomaine,
                             TMethodesElementDomaine)

struct TMethodesElementDomaineJour {
    using Element = TypeDomaineJours;
    static int Comparer(TypeDomaineJours a, TypeDomaineJours b, void*, int32_t) {
        return TMethodesDomaine::ComparerJours(a, b);
    }
    static void Copier(TypeDomaineJours source, Element& destination, TObjet*) { destination = source; }
    static std::string Tracer(TypeDomaineJours e, uint8_t option, TCustomTraceur* traceur);
    static void Ecrire(TypeDomaineJours e, IFormatter* f, ClasseRef) { EcrireDomaineJours(f, e); }
    static Element Lire(IFormatter* f, ClasseRef);
    static Element Defaut() { return Element{}; }
};

// Pas de classe extensible nommée pour les jours : les pages sont des tableaux du modèle, écrits
// sous le nom de cette classe interne, enregistrée elle aussi pour que les pages se relisent.
TVL_DECLARER_TABLEAUX_NOMMES(TArrayOfDomaineJourPage, TPagedArrayOfDomaineJour, TFixedArrayOfDomaineJour,
                             TMethodesElementDomaineJour)

} // namespace tvl
