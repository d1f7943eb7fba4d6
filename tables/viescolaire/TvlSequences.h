#pragma once
// Two tables of runs of the school day: the sequences, two-character codes of the administrative
// database's absence files each standing for a run of places of the hour grid; and the absence
// sequences, named hour slots of the day (M1-M5 in the morning, S0-S4 in the afternoon by default)
// with their times, which the absence tables and imports use. The sequences' import from the older
// administrative database is in tables/viescolaire/TvlSequencesNonComprises.h.
#include <cstdint>
#include <functional>
#include <string>

#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct Sequence {
    int32_t CleFichier;
    uint32_t Ident;
    ShortString<2> Code;
    int32_t PremierePlace;
    int32_t NombrePlaces;
};
static_assert(sizeof(Sequence) == 20 && offsetof(Sequence, Code) == 8 && offsetof(Sequence, PremierePlace) == 12);

struct SequenceAbsence {
    int32_t CleFichier;
    uint32_t Ident;
    ShortString<2> Code;
    double HeureDebut;
    double HeureFin;
    ShortString<5> LibelleDebut; // "hh:nn"
    ShortString<5> LibelleFin;
    uint8_t Genre; // 0 morning, 1 other, 2 afternoon, 3 "I"
};
static_assert(sizeof(SequenceAbsence) == 48 && offsetof(SequenceAbsence, HeureDebut) == 16 &&
              offsetof(SequenceAbsence, LibelleDebut) == 32 && offsetof(SequenceAbsence, Genre) == 44);

constexpr uint32_t CM_CREER_SEQUENCE = 0x804A0100;
constexpr uint32_t CM_MODIFIER_SEQUENCE = 0x804A0200;
constexpr uint32_t CM_SUPPRIMER_SEQUENCE = 0x804A0300;
constexpr uint32_t CM_CREER_SEQUENCEABSENCE_PAR_DEFAUT = 0x803F0000;
constexpr uint32_t CM_CREER_SEQUENCEABSENCE = 0x803F0100;
constexpr uint32_t CM_SUPPRIMER_SEQUENCEABSENCE = 0x803F0300;

TVL_DECLARER_UNITE(Sequence, Sequences, SequenceCourante)

bool CreerSequence(const std::string& code, int32_t premierePlace, int32_t nombrePlaces);
bool ModifierSequence(const Sequence& r);
void SupprimerSequence();
bool SequencesTrouverParCode(const std::string& code);
int32_t PremierePlaceSequence(const std::string& code);
int32_t DernierePlaceSequence(const std::string& code);
void ViderSequencesAnciennes();

TUniteTable& UniteSequencesAbsence();
DescriptionTable DescriptionSequencesAbsence();
SequenceAbsence& SequenceAbsenceCourante();
TVL_UNITE_DU_RECORD(SequenceAbsence, UniteSequencesAbsence)
void SequencesAbsenceInitialiserEnregistrement(SequenceAbsence& r);
void SequencesAbsenceCreerParDefaut();
TVL_DECLARER_FAMILLE(SequencesAbsence)

uint8_t GenreSequenceAbsence(const std::string& texte);
bool CreerSequenceAbsence(const std::string& code, const std::string& debut, const std::string& fin, uint8_t genre);
void SupprimerSequenceAbsence();
bool SequencesAbsenceTrouverParCode(const std::string& code);
using RappelSequenceAbsence = bool (*)(void* donnees);
bool SequencesAbsenceParcourir(RappelSequenceAbsence rappel, void* donnees);
void RecreerSequencesAbsenceDepuisGrille();
double HeureSequenceAbsence(const std::string& code, bool debut);
double DureeMatinee();
double DureeApresMidi();
double DebutMatinee();
double FinMatinee();
double DebutApresMidi();
double FinApresMidi();
uint8_t GenreSequenceAbsenceAHeure(bool debut, double heure);
std::string HeureDebutSequenceParDefaut(int n);
std::string HeureFinSequenceParDefaut(int n);
void LibelleVersHeure(const std::string& libelle, std::string& texte);
uint8_t DemiJourneeOuverteDate(bool secondeMoitie, double date);

} // namespace tvl
