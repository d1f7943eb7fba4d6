#pragma once
// The production of the absence mail merge: the ticked rows turned into letters, one per pupil, per
// template and per guardian who receives letters (one, to nobody, for a pupil without guardians
// record) or to the pupil's internship master, printed in one job and or mailed; each letter that
// reached its family archived, each event it speaks of given its follow-ups and moved on to the next
// template of its series. A letter that reached nobody leaves its events as they were, and the end
// says whose it was.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tvl {

class TCourrierHtml;

struct DemandeLancementPublipostage {
    // The output choice: print alone; print every letter and mail those that can be; mail what can
    // be and print the rest (Imprimer false, Email true).
    bool Imprimer = true;
    bool Email = false;
    int32_t Copies = 1;           // of each printed letter, 1 to 10
    uint8_t CategorieLettre = 0;  // the mails' subject
    // The PDF file every printed letter goes to when no printer is there, chosen once by the
    // caller; empty with a printer.
    std::string FichierPdf;
    // Connected by the caller when mails may go; nullptr: nothing is mailed.
    TCourrierHtml* Courriel = nullptr;
    // Asked before each pupil: true stops the run there, what was done stays recorded.
    std::function<bool()> Interrompre;
};

// One letter that went to nobody: the pupil (record), the guardian slot (0 without guardians
// record) and the template.
struct LettreNonParvenue {
    uint32_t Eleve;
    int32_t Destinataire;
    uint32_t LettreType;
};

struct BilanLancementPublipostage {
    uint32_t LettresImprimees = 0;  // letters, copies not counted
    uint32_t CourrielsEnvoyes = 0;
    uint32_t CourrielsRefuses = 0;
    std::vector<std::string> Archives;           // the archived files' names, in order
    std::vector<uint32_t> ElevesSansResponsable; // records, in order
    std::vector<LettreNonParvenue> NonParvenues;
    bool ErreurFichier = false;
    bool Interrompu = false;
    std::vector<uint32_t> LignesTraitees;  // display positions of the rows whose event went into a letter, ascending
};

// Runs the production over the rows table (the rows' shared state: LettreTypeUnique,
// LettreTypeParDefaut), shows its messages (each refused mail, then the pupils without guardian,
// the templates' file error and the letters that reached nobody) and answers what it did.
BilanLancementPublipostage ProduireCourriersPublipostage(const DemandeLancementPublipostage& demande);
// The same for the internship masters: one letter per pupil and template, to the pupil's master (to
// nobody, printed, when the pupil has none); absences and lateness only; an event that went into a
// letter is only marked as sent, its template and deadline kept.
BilanLancementPublipostage ProduireCourriersMaitresDeStage(const DemandeLancementPublipostage& demande);
// The pupils of the ticked rows, in the order of their first ticked row.
std::vector<uint32_t> ElevesDesCourriersPublipostage();

} // namespace tvl
