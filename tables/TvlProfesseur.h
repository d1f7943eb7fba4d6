#pragma once
// The teachers of the base: name, first name, civility, coded password, authorisation profile,
// discipline, personal-data record, extraction and history flags and the generation number of the
// teacher's marks file. Every base holds the default teacher (Ident 1, empty name) first.
//
// Built so far: the record, its indexes and the disk layouts of every version (single-file base and
// per-table file). The unit is not yet registered in the catalogue: the placeholder keeps ".PRO"
// until the mutators, the walks and the hooks of the tables that refer to teachers are in place.
#include <cstdint>
#include <string>

#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct Professeur {
    int32_t CleFichier;
    uint32_t Ident;
    uint8_t Extrait; // local mark: never journalled, not in the per-table file
    ShortString<30> Nom;
    ShortString<16> Prenom;
    uint8_t Remplissage[3];
    uint32_t Civilite; // record numbers, 0: none
    uint32_t NumeroGeneration;
    ShortString<16> MotDePasse; // coded (16 characters)
    uint8_t MotDePasseParProfesseur;
    uint8_t Historique;
    uint8_t Remplissage2;
    uint32_t Autorisation;
    uint32_t InfosProfesseur;
    uint32_t Discipline; // not in the single-file base
};
static_assert(sizeof(Professeur) == 100 && offsetof(Professeur, Extrait) == 8 && offsetof(Professeur, Nom) == 9 &&
              offsetof(Professeur, Prenom) == 40 && offsetof(Professeur, Civilite) == 60 &&
              offsetof(Professeur, MotDePasse) == 68 && offsetof(Professeur, MotDePasseParProfesseur) == 85 &&
              offsetof(Professeur, Autorisation) == 88 && offsetof(Professeur, Discipline) == 96);

TUniteTable& UniteProfesseurs();
DescriptionTable DescriptionProfesseurs();
Professeur& ProfesseurCourant();
// Zero, then extracted, profile 1 and the coded fixed default password.
void ProfesseursInitialiserEnregistrement(Professeur& r);
TVL_DECLARER_FAMILLE(Professeurs)

// The unit's start and end; the catalogue registration comes with the rest of the teachers.
void InitialiserProfesseurs();
void FinaliserProfesseurs();

} // namespace tvl
