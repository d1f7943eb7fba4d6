#pragma once
// The work models: ready-made wordings of work to learn or to do that the entry screen offers. A
// common model (teacher 0) is offered to everybody, the others to their teacher; one owner cannot
// hold two labels that differ only by case. Five common defaults are created from the language's
// texts. Models are never merged from another base or a teacher's file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

constexpr size_t kLongueurLibelleModeleTravailAFaire = 200;
constexpr uint8_t kGenreModeleAApprendre = 1;
constexpr uint8_t kGenreModeleAFaire = 2;

struct ModeleTravailAFaire {
    int32_t CleFichier;
    uint32_t Ident;
    uint32_t Professeur; // record number; 0 for a common model
    ShortString<kLongueurLibelleModeleTravailAFaire> Libelle;
    uint8_t Genre;       // kGenreModeleAApprendre or kGenreModeleAFaire
    uint8_t Reserve[2];
};
static_assert(sizeof(ModeleTravailAFaire) == 216 && offsetof(ModeleTravailAFaire, Libelle) == 12 &&
              offsetof(ModeleTravailAFaire, Genre) == 213);

constexpr uint32_t kTailleModeleTravailAFaire = 212;

constexpr uint32_t CM_CREER_MODELETRAVAILAFAIRE_PAR_DEFAUT = 0x80940000;
constexpr uint32_t CM_CREER_MODELETRAVAILAFAIRE = 0x80940100;
constexpr uint32_t CM_MODIFIER_LIBELLE_MODELETRAVAILAFAIRE = 0x80940201;
constexpr uint32_t CM_SUPPRIMER_MODELETRAVAILAFAIRE = 0x80940300;

// The index of the models by owner, then label: the dialog keeps its rows' models by their
// position in it.
constexpr uint32_t kIndexProfesseurLibelleModeles = 2;

TVL_DECLARER_UNITE(ModeleTravailAFaire, ModelesTravailAFaire, ModeleTravailAFaireCourant)

struct ModeleParDefaut {
    const char* Cle;
    uint8_t Genre;
};
extern const ModeleParDefaut kModelesTravailAFaireParDefaut[5];

// The common defaults that are missing, under one command and one bracket.
void CreerModelesTravailAFaireParDefaut();
// The label cut to 200; the cursor on the new model. False, nothing journalled and the counter
// given back, when the owner (the common models for 0) has the label without regard to case.
bool CreerModeleTravailAFaire(uint32_t professeur, const std::string& libelle, uint8_t genre);
// The current model's label, cut to 200; False when its owner has another model with it.
bool ModifierLibelleModeleTravailAFaire(const std::string& libelle);
void SupprimerModeleTravailAFaire();

// The owner's model (0: common) with that label, without regard to case.
bool ModelesTravailAFaireTrouverParLibelle(uint32_t professeur, const std::string& libelle);
std::string LireLibelleModeleTravailAFaire();
// The current model's label is exactly (with its case) the text of one of the five keys.
bool ModeleTravailAFaireEstParDefaut();

// The teacher's models (0: the common ones) in label order, the callback called, with the model
// current, for those of the genre, until it answers True. Cursor kept.
using RappelModeleTravailAFaire = bool (*)(void* donnees);
bool ProfesseurParcourirModelesTravailAFaire(uint8_t genre, uint32_t professeur, RappelModeleTravailAFaire rappel, void* donnees);
bool ParcourirModelesTravailAFaireCommuns(uint8_t genre, RappelModeleTravailAFaire rappel, void* donnees);

} // namespace tvl
