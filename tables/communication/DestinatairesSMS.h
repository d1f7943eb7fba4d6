#pragma once
// The recipients of an SMS sent to a selection, gathered from the tables by the way they were chosen
// (extracted, every pupil, the pupils of classes or groups), and what can be said of them before
// anything is prepared: how many can be reached, how many give no number or refuse SMS, how many
// accept SMS on a number that is no mobile number. Cursors are kept.
#include <cstdint>

#include "foundation/LongSet.h"

namespace tvl {

// Appended at the end, without a duplicate test: a pupil met twice comes twice.
void AjouterElevesExtraitsSMS(LongSet& destinataires);
void AjouterTousElevesSMS(LongSet& destinataires);
// For each class (group) of the set in turn, its pupils over the dates, each once per class.
void AjouterElevesDesClassesSMS(const LongSet& classes, double debut, double fin, LongSet& destinataires);
void AjouterElevesDesGroupesSMS(const LongSet& groupes, double debut, double fin, LongSet& destinataires);
// Inserted sorted, without duplicates.
void AjouterProfesseursExtraitsSMS(LongSet& destinataires);
void AjouterPersonnelsExtraitsSMS(LongSet& destinataires);
void AjouterMaitresDeStageExtraitsSMS(LongSet& destinataires);

// A pupil is reachable when one of his guardians accepts SMS on a valid number; without SMS when
// none accepts them; with a wrong number when one accepts them on an invalid number. Each pupil of
// the set counts as often as he is in it.
struct ComptesSMS {
    uint32_t AEnvoyer = 0;
    uint32_t SansSMS = 0;
    uint32_t Invalides = 0;
};
ComptesSMS CompterSMSEleves(const LongSet& eleves);
ComptesSMS CompterSMSProfesseurs(const LongSet& professeurs);
ComptesSMS CompterSMSPersonnels(const LongSet& personnels);
ComptesSMS CompterSMSMaitresDeStage(const LongSet& maitres);

// One recipient reachable: he accepts SMS and his number is valid.
bool ProfesseurJoignableSMS(uint32_t professeur);
bool PersonnelJoignableSMS(uint32_t agent);
bool MaitreDeStageJoignableSMS(uint32_t maitre);

} // namespace tvl
