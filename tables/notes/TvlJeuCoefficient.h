#pragma once
// The coefficient sets: within one class and one period, a named alternative to the class's
// standard general coefficients, for pupils who follow another curriculum. A set's coefficients are
// general coefficients that carry it (tables/notes/TvlCoefficientGeneral.h); its pupils are attached by
// the pupil/set links (tables/notes/TvlRelationEleveJeuCoefficient.h). The ordinary periods' sets are
// stored with period 1. The unit announces created, modified and deleted through the common path
// of TUniteTable.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct JeuCoefficient {
    int32_t CleFichier;
    uint32_t Ident;
    uint8_t Genre; // always 0
    uint8_t Remplissage[3];
    uint32_t Classe;  // record number of the class
    uint32_t Periode; // 1 or a special period's handle
    ShortString<12> Libelle;
    uint8_t Remplissage2[3];
};
static_assert(sizeof(JeuCoefficient) == 36 && offsetof(JeuCoefficient, Classe) == 12 && offsetof(JeuCoefficient, Periode) == 16 &&
              offsetof(JeuCoefficient, Libelle) == 20);

constexpr uint32_t CM_CREER_JEU_COEFFICIENT_PAR_DEFAUT = 0x80290000;
constexpr uint32_t CM_CREER_JEU_COEFFICIENT = 0x80290100;
constexpr uint32_t CM_MODIFIER_JEU_COEFFICIENT = 0x80290200;
constexpr uint32_t CM_MODIFIER_LIBELLE_JEU_COEFFICIENT = 0x80290201;
constexpr uint32_t CM_DETRUIRE_JEU_COEFFICIENT = 0x80290300;
constexpr uint32_t CM_SUPPRIMER_JEU_COEFFICIENT = 0x80290301;

TVL_DECLARER_UNITE(JeuCoefficient, JeuxCoefficients, JeuCoefficientsCourant)

void JeuxCoefficientsViderBuffer();
bool JeuxCoefficientsChercherParPlace(int32_t place);
uint32_t JeuxCoefficientsNombre();
uint32_t JeuxCoefficientsTailleDisque(uint32_t nombre);
void JeuxCoefficientsAjusterCompteur();

// The label cut to 12, the period normalised. False, the counter unchanged, for a missing class or
// period, or a set of that label (without case) already in the class for the period.
bool JeuCoefficientsCreer(uint32_t classe, const std::string& libelle, uint32_t periode);
// Renames the current set (cut to 12); False when the class has a set of that name for the period.
bool JeuCoefficientsModifierLibelle(const std::string& libelle);
// Deletes the current set's record only. Always False (a walk's routine).
bool JeuCoefficientsDetruire(void* donnees = nullptr);
// Deletes the current set with its pupil links and its general coefficients. Always False.
bool JeuCoefficientsSupprimer(void* donnees = nullptr);
bool JeuCoefficientsSupprimerParNumero(uint32_t jeu);

// The sets of the current class for the period of the current period selection (normalised), in
// label order, with the usual walk contract; their number.
using RappelJeuCoefficients = bool (*)(void* donnees);
bool JeuxCoefficientsParcourirClasse(RappelJeuCoefficients rappel, void* donnees);
uint32_t JeuxCoefficientsCompterClasse();
// The same for a class and a period given (normalised here).
bool JeuxCoefficientsParcourirClasseDe(uint32_t classe, uint32_t periode, RappelJeuCoefficients rappel, void* donnees);
// The position in the label order (from 1) of the class's first set for the period, and the move to
// its n-th set (from 1): False for n = 0 or beyond its sets.
uint32_t JeuxCoefficientsPositionPremier(uint32_t classe, uint32_t periode);
bool JeuxCoefficientsAllerAuNieme(uint32_t n, uint32_t classe, uint32_t periode);
// The label of the set at a position of the label order; position 0 stands for the standard
// coefficients: the name of the period when it is a special one, else "TvlJeuCoefficientStandard".
void JeuCoefficientsLibelle(uint32_t periode, uint32_t position, std::string& texte);
// The set's label by record number; empty when it does not exist.
std::string LibelleJeuCoefficients(uint32_t jeu);

// Every set of the class, or of the period, deleted with its links and coefficients.
void ClasseSupprimerJeuxCoefficients(uint32_t classe);
void PeriodeSupprimerJeuxCoefficients(uint32_t periode);

} // namespace tvl
