#pragma once
// Les valeurs par défaut des paramètres d'une base : au démarrage, à la création d'une base et
// avant la lecture d'une base, sur le seul numéro de base courant. Les lecteurs des blocs dont la
// forme a changé d'une version à l'autre sont ceux de basefile/BlocsParametres.h.
#include <array>
#include <cstdint>

#include "admin/parameters/Parametres.h"

namespace tvl {

// Les 17 étapes, dans leur ordre.
void InitialiserParametresBase();
void InitialiserParametresGrille(bool avecQuinzaines);
void InitialiserSuspensionImport();
// InitialiserParametresImpressionBulletin : basefile/BlocsParametres.h.
void InitialiserFonctionnalitesModeConsultation(TFonctionnalitesModeConsultation& f);
void InitialiserParamImportAutoVyx();
void InitialiserRubriquesAutorisationsProfDepliees(std::array<uint8_t, 12>& rubriques);
// Sauvegarde automatique active, délai d'indice 2 (toutes les 15 minutes).
void InitialiserSauvegardeAutomatique();

void InitialiserDefautsParametres();

} // namespace tvl
