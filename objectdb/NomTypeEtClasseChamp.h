#pragma once
// Tableaux des classes de colonnes par nom de type (en majuscules).
#include "foundation/ArrayInstances.h"

namespace tvl {

struct TypeNomTypeEtClasseChamp {
    std::string Nom;
    ClasseRef Classe = nullptr;
};

struct TMethodesElementNomTypeEtClasseChamp {
    using Element = TypeNomTypeEtClasseChamp;
    // Par nom, casse ignorée.
    static int Comparer(const TypeNomTypeEtClasseChamp& a, const TypeNomTypeEtClasseChamp& b, void*, int32_t);
    static void Copier(const TypeNomTypeEtClasseChamp& source, Element& destination, TObjet*) { destination = source; }
    static std::string Tracer(const TypeNomTypeEtClasseChamp& e, uint8_t option, TCustomTraceur* traceur);
    // Le nom, puis le nom de la classe, relue par le registre des noms (nulle pour un nom inconnu).
    static void Ecrire(const TypeNomTypeEtClasseChamp& e, IFormatter* f, ClasseRef);
    static Element Lire(IFormatter* f, ClasseRef);
    static Element Defaut() { return Element{}; }
};

TVL_DECLARER_TABLEAU_EXTENSIBLE(TArrayOfTypeNomTypeEtClasseChamp, TMethodesElementNomTypeEtClasseChamp)

} // namespace tvl
