#pragma once
// The movements file of the outside absence program ("COBA_MVT.DBF"): each absence or lateness it
// recorded becomes one of the pupil's in the base, the teacher's roll call of that course is marked
// done for the week, and the file is written back with every movement taken marked processed. The
// file is outside input: every movement is read and checked before the base changes, the base
// changes as one change or not at all, and a second import of the same file adds nothing.
#include <cstdint>
#include <string>
#include <vector>

namespace tvl {

struct BilanMouvementsAbsences {
    bool Reussi = false;
    uint32_t Absences = 0, Retards = 0;
    // One line per movement refused (an ident or a slot out of range), with its ident.
    std::vector<std::string> Refuses;
    // The summary, or why nothing changed; followed by the refused movements and a failed write-back.
    std::string Message;
    bool ReecritureEchouee = false;
};

// The file of that name in the folder whatever the case of its letters, or empty.
std::string CheminMouvementsAbsences(const std::string& dossier);

// Imports the movements of the folder's file; the write-back follows the change, beside the file
// and renamed, the former file kept as ".BAK".
BilanMouvementsAbsences ImporterMouvementsAbsences(const std::string& dossier);

// "No absence imported." ... then the lateness, on a second line.
std::string TexteBilanImportAbsences(uint32_t absences, uint32_t retards);

} // namespace tvl
