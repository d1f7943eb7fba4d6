#pragma once
// The statistics models: for each of the fifteen rubriques of the guidance statistics, its order
// code (1 first), whether it is shown, and ten column widths.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

constexpr int kNombreRubriquesOrientation = 15;
constexpr int kNombreLargeursRubrique = 10;

struct ModeleOrientation {
    int32_t CleFichier;
    uint32_t Ident;
    ShortString<10> Nom;
    uint8_t Reserve1;
    uint32_t Ordres[kNombreRubriquesOrientation];
    uint8_t Visibles[kNombreRubriquesOrientation];
    uint8_t Reserve2;
    uint32_t Largeurs[kNombreRubriquesOrientation][kNombreLargeursRubrique];
};
static_assert(sizeof(ModeleOrientation) == 696 && offsetof(ModeleOrientation, Ordres) == 20 &&
              offsetof(ModeleOrientation, Largeurs) == 96);

constexpr uint32_t kTailleModeleOrientation = 692;
// Bases older than 7.0.0.0 (fourteen rubriques) and than 3.0.2.0 (thirteen).
constexpr uint32_t kTailleModeleOrientation648 = 648;
constexpr uint32_t kTailleModeleOrientation604 = 604;
constexpr uint32_t CM_CREER_MODELEORIENTATION = 0x805C0100;
constexpr uint32_t CM_MODIFIER_MODELEORIENTATION = 0x805C0200;
constexpr uint32_t CM_SUPPRIMER_MODELEORIENTATION = 0x805C0300;

TVL_DECLARER_UNITE(ModeleOrientation, ModelesOrientation, ModeleOrientationCourant)

using RappelModeleOrientation = bool (*)(void* donnees);

// The defaults: order code r + 1, every rubrique shown, the default widths.
void ModelesOrientationInitialiserValeurs(ModeleOrientation& r);
bool ModelesOrientationCreer(const std::string& nom);
bool ModelesOrientationModifier(const ModeleOrientation& r);
void ModelesOrientationSupprimer();
bool ModelesOrientationEstUtilise();
bool ModelesOrientationTrouverParNom(const std::string& nom);
bool ModelesOrientationParcourir(RappelModeleOrientation rappel, void* donnees);
void ModelesOrientationQuatrePremieresPositions(uint32_t& p1, uint32_t& p2, uint32_t& p3, uint32_t& p4);
int ModelesOrientationRangColonne6(uint32_t a, uint32_t b, uint32_t c);
// The three models, without an emptiness test: one whose name exists is skipped.
void ModelesOrientationCreerParDefaut();

} // namespace tvl
