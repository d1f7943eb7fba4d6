#pragma once
// Le vocabulaire commun du noyau de la base d'objets : référence d'article, états d'instance,
// règles d'unicité et de suppression, texte d'un ensemble d'octets.
#include <bitset>
#include <cstdint>
#include <string>

#include "foundation/ObjetInterfacable.h"

namespace tvl {

class TCustomTable;

inline constexpr uint32_t kIndiceArticleNul = 0x7FFFFFFF;

// L'adresse d'une ligne. Le lien d'interface n'est jamais posé par la base d'objets ; copier une
// référence ne copie que la ligne et la table.
struct TypeReferenceArticle {
    IInterface* Interface = nullptr;
    uint32_t IndiceArticle = kIndiceArticleNul;
    TCustomTable* Table = nullptr;

    TypeReferenceArticle() = default;
    TypeReferenceArticle(uint32_t indice, TCustomTable* table) : IndiceArticle(indice), Table(table) {}
    TypeReferenceArticle(const TypeReferenceArticle& r) : IndiceArticle(r.IndiceArticle), Table(r.Table) {}
    TypeReferenceArticle& operator=(const TypeReferenceArticle& r) {
        IndiceArticle = r.IndiceArticle;
        Table = r.Table;
        return *this;
    }
};

inline const TypeReferenceArticle ReferenceArticleNulle{};

// Nulle quand la ligne vaut $7FFFFFFF ou que la table manque (l'un suffit).
inline bool EstReferenceNulle(const TypeReferenceArticle& r) {
    return r.IndiceArticle == kIndiceArticleNul || r.Table == nullptr;
}

enum TypeEtatInstance : uint8_t { EI_Valide = 0, EI_EnChargement = 1, EI_Detruite = 2 };
enum TypeRegleUnicite : uint8_t { ruiSansRegle = 0, ruiCleUnique = 1, ruiCleUniqueSiNonNulle = 2 };
enum TypeRegleSuppressionReference : uint8_t {
    RSR_Suppression = 0,
    RSR_SuppressionInterdite = 1,
    RSR_ValeurParDefaut = 2
};

// Le nom de la valeur, "Inconnu" pour toute autre.
std::string EtatInstanceEnTexte(int valeur);
std::string RegleUniciteEnTexte(int valeur);
std::string RegleSuppressionEnTexte(int valeur);

using TypeEnsembleOctets = std::bitset<256>;
// "[0..2,5]" : chaque suite de membres consécutifs en "premier..dernier", un membre seul en nombre.
std::string EnsembleEnTexte(const TypeEnsembleOctets& ensemble);

} // namespace tvl
