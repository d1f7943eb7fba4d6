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
    // Avec un paramètre d'assignation, la copie ne garde que les semaines qu'il tient.
    static void Copier(const TypeDomaineHebdomadaire& source, Element& destination, TObjet* parametre);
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
extern template class TCustomArrayModele<TMethodesElementDomaineJour>;
extern template class TArrayModele<TMethodesElementDomaineJour>;
extern template class TFixedArrayModele<TMethodesElementDomaineJour>;
TVL_DECLARER_TABLEAU_EXTENSIBLE(TArrayOfDomaineJourPage, TMethodesElementDomaineJour)

class TPagedArrayOfDomaineJour : public TPagedArrayModele<TMethodesElementDomaineJour, TArrayOfDomaineJourPage> {
    TVL_CLASSE(TPagedArrayOfDomaineJour)
public:
    explicit TPagedArrayOfDomaineJour(int32_t elementsParPage = 32, bool dynamique = true, bool libererElements = false)
        : TPagedArrayModele(elementsParPage, dynamique, libererElements) {}
    explicit TPagedArrayOfDomaineJour(TVierge) : TPagedArrayModele(1, false, false) {}
};

// Les jours d'une année, mois par mois : l'élément m - 1 tient les jours du mois m.
class TFixedArrayOfDomaineJour : public TFixedArrayModele<TMethodesElementDomaineJour> {
    TVL_CLASSE(TFixedArrayOfDomaineJour)
public:
    TFixedArrayOfDomaineJour() : TFixedArrayModele(12, false) {}
    explicit TFixedArrayOfDomaineJour(int32_t taille, bool libererElements = false)
        : TFixedArrayModele(taille, libererElements) {}
    explicit TFixedArrayOfDomaineJour(TVierge) : TFixedArrayModele(0, false) {}
    // Le jour est-il dans l'élément du mois (1 à 12) ? Faux pour un jour au-delà de 31 ou un mois absent.
    bool JourPresent(uint16_t mois, uint16_t jour) const;
};

} // namespace tvl
