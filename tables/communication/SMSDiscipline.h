#pragma once
// The SMS that tell a pupil's family of his punishments or sanctions: one SMS a pupil and template,
// a communication for each guardian reached, attached to the pupil files that hold the records,
// and the records marked once the service took their SMS. What the service did not take leaves
// nothing behind: no SMS record, no communication, no file element, no mark.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/LongSet.h"
#include "tables/communication/TableauSMS.h"

namespace tvl {

// The pupil's SMS about the group of his records (`groupe`) added to the batch and its count: the
// text given, else the template's with the pupil's field filled in. When one of his guardians got
// an entry, one communication per guardian reached, attached to every file holding a record of the
// group, joins `communications` (its elements `elements`) and the group joins `notifies`;
// otherwise `manquant` is set. True when the pupil was reached.
bool PreparerSMSPunitionsEleve(uint32_t eleve, uint32_t smsType, uint32_t& nombre, bool& manquant, LongSet& notifies, LongSet& elements,
                               LongSet& communications, const LongSet& groupe, TTableauSMS& tableau, const std::string* texte = nullptr);
bool PreparerSMSSanctionsEleve(uint32_t eleve, uint32_t smsType, uint32_t& nombre, bool& manquant, LongSet& notifies, LongSet& elements,
                               LongSet& communications, const LongSet& groupe, TTableauSMS& tableau, const std::string* texte = nullptr);

enum class GenreSMSDiscipline : uint8_t { Punitions, Sanctions };

// What one pupil's SMS made: entries `Premiere` to `Derniere` of the batch (none when Premiere >
// Derniere), and the records, communications and file elements that stand or fall with them.
struct GroupeSMSDiscipline {
    uint32_t Premiere = 1, Derniere = 0;
    std::vector<uint32_t> Notifies, Communications, Elements;
};

struct PassageSMSDiscipline {
    GenreSMSDiscipline Genre = GenreSMSDiscipline::Punitions;
    TTableauSMS Tableau;
    uint32_t Nombre = 0;
    bool Manquant = false;
    std::vector<GroupeSMSDiscipline> Groupes;
};

// The batch of the records: grouped by pupil and template in the records' order, a record without
// template and no template chosen left out. The records of a group without template then take the
// one chosen, whether their pupil was reached or not (one journalled change).
PassageSMSDiscipline PreparerPassageSMSDiscipline(GenreSMSDiscipline genre, const std::vector<uint32_t>& enregistrements,
                                                  uint32_t smsTypeChoisi);
// One record's SMS with the text given, to its pupil's guardians: as the list's run makes it, its
// communications in the files (`dansLesDossiers`), or none (a text written in the SMS editor).
// Nothing in the batch when the pupil has no number to reach.
PassageSMSDiscipline PreparerSMSEnregistrementDiscipline(GenreSMSDiscipline genre, uint32_t numero, uint32_t smsType, const std::string& texte,
                                                         bool dansLesDossiers);
// After the sending: a group whose every entry left (`resultat`, the statuses the sending gave,
// the request accepted or not) has its records marked "SMS sent"; the others lose their
// communications and file elements. Gives the records marked.
std::vector<uint32_t> ConclurePassageSMSDiscipline(const PassageSMSDiscipline& passage, const TTableauSMS& resultat);

} // namespace tvl
