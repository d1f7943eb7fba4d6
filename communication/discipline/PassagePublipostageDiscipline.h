#pragma once
// The run of the letters about punishments or sanctions: one letter per group (pupil and template
// to use) and guardian who receives letters, printed in one job and or mailed; each letter that
// left recorded in the letters sent with its way and told in the pupil files holding the group's
// records; a group marked "letter sent" only when one of its letters left. A group without
// template or without file, or whose letters all failed, is left as it was and named at the end.
#include <cstdint>
#include <functional>
#include <vector>

#include "tables/communication/PublipostageDiscipline.h"

namespace tvl {

class TCourrierHtml;

struct DemandePublipostageDiscipline {
    GenrePublipostageDiscipline Genre = GenrePublipostageDiscipline::Punitions;
    std::vector<uint32_t> Enregistrements;
    ChoixLettresDiscipline Choix;
    bool ImprimerTout = true;
    bool EnvoyerEmail = false;
    int32_t Copies = 1;               // of each printed letter, 1 to 10
    TCourrierHtml* Courriel = nullptr;  // connected by the caller; nullptr: nothing is mailed
    // Asked before each group: true stops the run there, the remaining records untouched.
    std::function<bool()> Interrompre;
};

// One group whose letter went to nobody: its pupil and template (0: none to use).
struct GroupeNonParvenu {
    uint32_t Eleve, LettreType;
};

struct BilanPublipostageDiscipline {
    uint32_t LettresImprimees = 0;  // letters, copies not counted
    uint32_t CourrielsEnvoyes = 0, CourrielsRefuses = 0;
    std::vector<uint32_t> Marques;  // records marked "letter sent", ascending
    std::vector<GroupeNonParvenu> NonParvenus;
    bool ErreurFichier = false;
    bool Interrompu = false;
};

// Runs the letters, shows the refused mails as they come and at the end the file problem and the
// groups left; answers what it did.
BilanPublipostageDiscipline ExecuterPublipostageDiscipline(const DemandePublipostageDiscipline& demande);

} // namespace tvl
