#pragma once
// Turning a request to text a pupil's family, a teacher, a staff member, a guardian or an
// internship supervisor into records of the SMS-sent table and entries of a batch, and writing the
// service's outcome back. Nothing goes to a number without its owner's consent.
#include <cstdint>
#include <string>

#include "foundation/LongSet.h"
#include "tables/communication/TableauSMS.h"

namespace tvl {

// Each routine adds to the batch and its count (entries numbered from 1), the recipient's cursors
// kept; true when the count is not zero after it. A number whose record cannot be made is dropped.
// The pupil's guardians who accept SMS with a valid mobile (guardian 2 not when guardian 1 has the
// same number and accepts), then his contacts' permitted numbers; the guardians reached go into
// `atteints` when given.
bool PreparerSMSEleve(uint32_t eleve, uint32_t smsType, const std::string& texte, LongSet* atteints, TTableauSMS& tableau,
                      uint32_t& nombre);
bool PreparerSMSProfesseur(uint32_t professeur, uint32_t smsType, const std::string& texte, TTableauSMS& tableau, uint32_t& nombre);
bool PreparerSMSAgent(uint32_t agent, uint32_t smsType, const std::string& texte, TTableauSMS& tableau, uint32_t& nombre);
// Guardian `rang` (1 or 2) of the guardians record.
bool PreparerSMSResponsable(uint32_t responsables, uint32_t rang, uint32_t smsType, const std::string& texte, TTableauSMS& tableau,
                            uint32_t& nombre);
bool PreparerSMSMaitreDeStage(uint32_t maitre, uint32_t smsType, const std::string& texte, TTableauSMS& tableau, uint32_t& nombre);

// For each entry: its record (made from the entry when the table lacks it) gets its status.
void EnregistrerResultatsSMS(uint32_t nombre, const TTableauSMS& tableau);
void SupprimerSMSNonEnvoyes(uint32_t premier, uint32_t nombre, const TTableauSMS& tableau);
uint32_t CompterSMSEnvoyes(uint32_t nombre, const TTableauSMS& tableau);
// The identifiers of every record still "sent", appended from the count.
void ListerSMSAMettreAJour(uint32_t& nombre, TTableauSMS& tableau);

// The values of the templates' insertion fields, by recipient kind and record number (a guardian
// by his reference), installed at the module's start.
void InitialiserChampsSMSTypes();
void FinaliserChampsSMSTypes();

} // namespace tvl
