#pragma once
// Comparateurs de clés : le stockage des enregistrements donne à chacun les adresses du même champ
// dans deux enregistrements et la taille du champ, et range les enregistrements selon le signe de la
// réponse. Ils lisent les octets sur place (un champ peut être mal aligné) et n'allouent rien.
#include <cmath>
#include <cstdint>

namespace tvl {

using TFonctionComparaison = int32_t (*)(const void* a, const void* b, uint32_t taille);

// n octets, non signés, la première différence décide : -1, 0, +1 (0 pour n = 0).
int32_t ComparerOctets(const void* a, const void* b, uint32_t taille);
int32_t ComparerOctetsInverse(const void* a, const void* b, uint32_t taille);
// Texte 1252 précédé de sa longueur, dans l'ordre commun sans casse. L'octet de longueur est borné au
// champ quand une taille est donnée : un enregistrement abîmé ne fait jamais lire au-delà de son champ.
int32_t ComparerChaineCourte(const void* a, const void* b, uint32_t taille);
// Un octet : a - b (resp. b - a), octets non signés.
int32_t ComparerOctet(const void* a, const void* b, uint32_t taille);
int32_t ComparerOctetInverse(const void* a, const void* b, uint32_t taille);
// 16 bits non signé, 32 bits non signé (croissant, décroissant), 32 bits signé.
int32_t ComparerMot(const void* a, const void* b, uint32_t taille);
int32_t ComparerCardinal(const void* a, const void* b, uint32_t taille);
int32_t ComparerCardinalInverse(const void* a, const void* b, uint32_t taille);
int32_t ComparerEntier(const void* a, const void* b, uint32_t taille);
int32_t ComparerEntierLongueur(const void* a, const void* b, uint32_t taille);
// n octets en mots de 32 bits non signés (un mot partiel en fin est ignoré).
int32_t ComparerMemoireParMots(const void* a, const void* b, uint32_t taille);
// n octets de réels de 64 bits, égaux à la tolérance des durées près ; la première paire inégale décide.
int32_t ComparerReels(const void* a, const void* b, uint32_t taille);
// Le plus grand écart auquel un réel de grandeur m (m >= 0) égale encore, dans ComparerReels, un autre
// d'au moins cette grandeur.
inline double ToleranceReels(double m) {
    // De simples sélections plutôt que fmin/fmax, qui restent des appels de bibliothèque.
    const double relative = m * 1e-12;
    return relative > 1e-12 ? relative : 1e-12;
}
// Une paire de ComparerReels, pour qui compare sur place. Avec un NaN, l'écart est NaN et la
// tolérance ne joue jamais.
inline int32_t ComparerDeuxReels(double x, double y) {
    const double ecart = std::fabs(x - y);
    const double ax = std::fabs(x), ay = std::fabs(y);
    if (ecart <= ToleranceReels(ax < ay ? ax : ay)) return 0;
    return x < y ? -1 : 1;
}
int32_t ComparerReelsCroissants(const void* a, const void* b, uint32_t taille);
int32_t ComparerReelsDecroissants(const void* a, const void* b, uint32_t taille);
// Dates (jours depuis le 30/12/1899) par année et mois seulement.
int32_t ComparerMois(const void* a, const void* b, uint32_t taille);
// Ensembles de semaines sur 7 octets (bit n = semaine n) : la première semaine tenue par un seul
// ensemble décide, -1 quand a la tient. Semaines 1 à 55 d'abord, puis semaine 0 : deux ensembles
// distincts ne sont jamais égaux.
int32_t ComparerDomaines(const void* a, const void* b, uint32_t taille);

// Abréviation d'un champ : 64 bits dont l'ordre suit celui du comparateur. Quand les abréviations de
// deux champs diffèrent, le champ de la plus petite se range en premier ; des abréviations égales ne
// disent rien. Un tri les compare d'abord et n'appelle le comparateur qu'en cas d'égalité.
using TFonctionAbreviation = uint64_t (*)(const void* champ, uint32_t taille);
// L'abréviation d'un comparateur pour des champs de `taille` octets ; nullptr quand il n'en a pas (les
// réels, dont aucun ordre entier ne peut suivre la tolérance, et les comparateurs absents d'ici).
TFonctionAbreviation AbreviationDe(TFonctionComparaison comparer, uint32_t taille);

} // namespace tvl
