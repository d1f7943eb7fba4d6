#pragma once
// The sub-subjects of a subject (written, oral...): a label of up to 20 characters, unique without
// case within its subject. A sub-service teaches a sub-subject.
#include <cstdint>
#include <string>

#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct SousMatiere {
    int32_t CleFichier;
    uint32_t Ident;
    uint32_t Matiere; // record number of the subject
    ShortString<20> Libelle;
    uint8_t Remplissage[3];
};
static_assert(sizeof(SousMatiere) == 36 && offsetof(SousMatiere, Matiere) == 8 && offsetof(SousMatiere, Libelle) == 12);

constexpr uint32_t CM_CREER_SOUSMATIERE = 0x80180100;
constexpr uint32_t CM_MODIFIER_SOUSMATIERE = 0x80180200;
constexpr uint32_t CM_MODIFIER_LIBELLE_SOUSMATIERE = 0x80180201;
constexpr uint32_t CM_SUPPRIMER_SOUSMATIERE = 0x80180300;

TVL_DECLARER_UNITE(SousMatiere, SousMatieres, SousMatiereCourante)

// Creates the sub-subject of the subject (record number; label cut to 20), made current; an empty
// label, one the subject already has or a subject that does not exist is refused.
bool CreerSousMatiere(uint32_t matiere, const std::string& libelle);
bool SousMatieresTrouver(uint32_t matiere, const std::string& libelle);
// The sub-subject of that label of the current subject, created when missing, made current: its
// record number, 0 when neither.
uint32_t SousMatiereTrouverOuCreer(const std::string& libelle);
uint32_t SousMatiereChercherOuCreer(const std::string& libelle);
bool SousMatiereModifierLibelle(const std::string& libelle);
// The "Ecrit" and "Oral" sub-subjects of the current subject.
void MatiereCreerSousMatieresParDefaut();

using RappelSousMatieres = bool (*)(void* donnees);
// The sub-subjects of the current subject in label order, each made current; cursor kept.
bool MatiereParcourirSousMatieres(RappelSousMatieres rappel, void* donnees);
// Deletes the current sub-subject with its services and the later subsystems' records.
bool SupprimerSousMatiere();
// The sub-subjects of the subject (record number): whether one of them has a service; their
// deletion with their services, inside the subject's own deletion (no veto asked).
bool MatiereASousMatiereAvecServices(uint32_t matiere);
void SupprimerSousMatieresDeLaMatiere(uint32_t matiere);

} // namespace tvl
