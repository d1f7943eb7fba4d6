#pragma once
// What the contacts panel of the absence mail merge reads and writes for one pupil: the two
// guardians' names, mobile numbers and SMS consent, and the three emergency contacts' names, home
// and work numbers, as values; each change written at once into the guardians record or the contact.
#include <array>
#include <cstdint>
#include <string>

namespace tvl {

struct ContactsPublipostage {
    bool AvecResponsables = false; // the pupil has a guardians record
    bool SecondNomme = false;      // its second guardian has a name
    std::array<std::string, 2> NomsResponsables, Portables; // the numbers in their display form
    std::array<bool, 2> SMS{};
    std::array<bool, 3> Contacts{};
    std::array<std::string, 3> NomsContacts, Domiciles, Bureaux;
};

// The display form of a stored number: its first 20 characters, padded with blanks to 12; empty
// when that leaves only blanks.
std::string FormaterTelephone(const std::string& numero);
// The stored form of a typed number: every blank removed, at most 20 characters.
std::string ConvertirTelephoneSaisi(const std::string& texte);

// The pupil's (record number) contacts; false when the pupil does not exist.
bool LireContactsPublipostage(uint32_t eleve, ContactsPublipostage& contacts);
// The mobile number of guardian rang (1 or 2) from the typed text; a pupil without guardians record
// gets one. False when nothing was written.
bool ContactsModifierPortable(uint32_t eleve, uint32_t rang, const std::string& texte);
// The SMS consent of guardian rang; false for a pupil without guardians record (nothing written).
bool ContactsModifierSMS(uint32_t eleve, uint32_t rang, bool valeur);
// The home (domicile) or work number of contact n (1 to 3) from the typed text; a missing contact is
// created with an empty name and the other number empty. Answers the number now stored, displayed.
std::string ContactsModifierTelephone(uint32_t eleve, int32_t numero, bool domicile, const std::string& texte);

} // namespace tvl
