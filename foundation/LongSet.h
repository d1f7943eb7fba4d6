#pragma once
// LongSet : le petit ensemble trié de valeurs de 32 bits non signées (numéros d'enregistrement,
// identifiants, places libres) que tout le programme se passe. Une simple structure traitée par des
// routines libres : l'appelant la possède et libère son bloc. Le bloc grandit et rétrécit de cinq
// cases à la fois ; positions comptées à partir de 1.
#include <cstdint>

namespace tvl {

struct LongSet {
    uint32_t Capacite;
    uint32_t Nombre;
    uint32_t* Valeurs;  // Capacite cases ; nullptr pour un ensemble non alloué

    // Valeur à une position comptée à partir de 1.
    uint32_t& operator[](uint32_t position) { return Valeurs[position - 1]; }
    uint32_t operator[](uint32_t position) const { return Valeurs[position - 1]; }
};
static_assert(sizeof(LongSet) == 16);

using TypeTableauIndices = LongSet;

// Visiteur de LongSetParcourir : vrai arrête le parcours.
using TLongSetVisiteur = bool (*)(uint32_t valeur, void* donnee);

// Ensemble vide de 5 cases à zéro ; un bloc existant n'est pas libéré (libérer avant, ou LongSetVider).
void LongSetInitialiser(LongSet& ensemble);
void LongSetLiberer(LongSet& ensemble);
void LongSetVider(LongSet& ensemble);

// Recherche dichotomique : vrai si tenue ; la position de la valeur, sinon celle où elle serait insérée.
bool LongSetChercher(uint32_t valeur, const LongSet& ensemble, uint32_t& position);
// Recherche linéaire depuis la position 1 ; la position reste intacte quand la valeur est absente.
bool LongSetChercherSansTri(uint32_t valeur, const LongSet& ensemble, uint32_t& position);

bool LongSetAjouter(uint32_t valeur, LongSet& ensemble);
bool LongSetAjouterAvecDoublon(uint32_t valeur, LongSet& ensemble);
bool LongSetAjouterEnFin(uint32_t valeur, LongSet& ensemble);
// Insère à une position comptée à partir de 1 ; au-delà de la fin, le trou se remplit de zéros.
// Faux pour la position 0.
bool LongSetInserer(uint32_t valeur, uint32_t position, LongSet& ensemble);

// Retire la valeur à une position de 1 à Nombre (les autres positions sont ignorées).
void LongSetSupprimerPosition(uint32_t position, LongSet& ensemble);
bool LongSetSupprimer(uint32_t valeur, LongSet& ensemble);
bool LongSetSupprimerSansTri(uint32_t valeur, LongSet& ensemble);

// La destination devient une copie indépendante ; son ancien bloc, s'il y en a un, n'est pas libéré.
void LongSetCopier(const LongSet& source, LongSet& destination);
// destination := destination ∪ source (une destination non allouée devient une copie).
void LongSetReunir(const LongSet& source, LongSet& destination);
// destination := destination − source.
void LongSetSoustraire(const LongSet& source, LongSet& destination);
// a := a ∩ b ; vrai quand a n'est pas vide ensuite.
bool LongSetIntersecter(LongSet& a, const LongSet& b);
// Retire des deux les valeurs que tiennent les deux.
void LongSetRetirerCommuns(LongSet& a, LongSet& b);
// Somme case à case (modulo 2^32) quand les deux tiennent autant de valeurs ; une somme de vecteurs,
// pas d'ensembles.
void LongSetAdditionner(const LongSet& source, LongSet& destination);
// Le moins de valeurs d'abord ; puis les valeurs, en mots non signés.
int32_t LongSetComparer(const LongSet& a, const LongSet& b);
// Appelle le visiteur sur chaque valeur, dans l'ordre, jusqu'à ce qu'il réponde vrai ; position : là
// où il s'est arrêté.
bool LongSetParcourir(const LongSet& ensemble, TLongSetVisiteur visiteur, void* donnee, uint32_t& position);
void LongSetTrier(LongSet& ensemble);

} // namespace tvl
