#pragma once
// The reasons of the teachers' absences: a unique label, a colour and whether the reason is
// administrative or personal. The timetable import creates them from the product's reasons; the
// teacher absences keep one by record number.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct MotifAbsenceProfesseur {
    int32_t CleFichier;
    uint32_t Ident;
    uint32_t Couleur; // $00BBGGRR; kCouleurMotifAbsenceProfesseurSans when the source gave none
    uint8_t Genre;    // kGenreMotifAdministratif or kGenreMotifPersonnel
    ShortString<25> Libelle;
    uint8_t Reserve[1];
};
static_assert(sizeof(MotifAbsenceProfesseur) == 40 && offsetof(MotifAbsenceProfesseur, Couleur) == 8 &&
              offsetof(MotifAbsenceProfesseur, Genre) == 12 && offsetof(MotifAbsenceProfesseur, Libelle) == 13);

constexpr uint32_t kTailleMotifAbsenceProfesseur = 36;
constexpr uint8_t kGenreMotifAdministratif = 0;
constexpr uint8_t kGenreMotifPersonnel = 1;
constexpr uint32_t kCouleurMotifAbsenceProfesseurSans = 0xFFFF;

constexpr uint32_t CM_CREER_MOTIF_ABSENCE_PROFESSEUR = 0x80980100;
constexpr uint32_t CM_SUPPRIMER_MOTIF_ABSENCE_PROFESSEUR = 0x80980300;

TVL_DECLARER_UNITE(MotifAbsenceProfesseur, MotifsAbsenceProfesseur, MotifAbsenceProfesseurCourant)

uint32_t MotifsAbsenceProfesseurNombre();
uint32_t MotifsAbsenceProfesseurTailleFichier();

// The label cut to 25; the cursor on the new record. False, nothing created and the counter put
// back, when the label is already used.
bool CreerMotifAbsenceProfesseur(const std::string& libelle, uint32_t couleur, uint8_t genre);
// The current reason.
void SupprimerMotifAbsenceProfesseur();
bool MotifsAbsenceProfesseurTrouverParLibelle(const std::string& libelle);

// Each reason in record order, made current, until the callback answers True; the callback may
// delete the current reason. Cursor kept.
using RappelMotifAbsenceProfesseur = bool (*)(void* donnees);
bool ParcourirMotifsAbsenceProfesseur(RappelMotifAbsenceProfesseur rappel, void* donnees);

// What the screens show of a reason kept by record number: none for 0 or a free number.
struct ApercuMotifAbsenceProfesseur {
    std::string Libelle;
    uint32_t Couleur;
    uint8_t Genre;
};
std::optional<ApercuMotifAbsenceProfesseur> ApercuMotifAbsenceProfesseurDe(uint32_t numero);
// Personal or administrative, translated: of the current reason, or of the reason given.
std::string LibelleGenreMotifAbsence();
std::string LibelleGenreMotifAbsence(uint8_t genre);

} // namespace tvl
