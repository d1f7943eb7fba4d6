#pragma once
// The answers of an information item as its answers screen reads and writes them: values rather
// than the tables' cursors, and each write made inside one update bracket, after the other
// stations' changes are in. An answer given on the web space is the family's: the school's station
// neither changes it nor writes another one over it.
#include <cstdint>
#include <string>
#include <vector>

namespace tvl {

enum class EcritureReponseInfoDiverse {
    Ecrite,
    Supprimee,
    // The pupil's answer came from the web space (perhaps meanwhile, from another station's notices).
    VenueDuWeb,
    // Refused by the base (consultation, the item or the pupil gone).
    Refusee,
};

// The pupil's choices (bit n: choice n) entered at the school on that day: his answer takes them,
// or a new one is made; an empty set deletes his answer.
EcritureReponseInfoDiverse EcrireChoixReponseInfoDiverse(uint32_t info, uint32_t eleve, uint64_t choix, double date);
// The answers of those pupils to the item, deleted under one command; the number of answers found.
uint32_t SupprimerReponsesElevesInfoDiverse(uint32_t info, const std::vector<uint32_t>& eleves);
// The answer of the pupil to the item came from the web space.
bool ReponseInfoDiverseVenueDuWeb(uint32_t info, uint32_t eleve);

// The texts of the choices of an answer list by display rank (element rank − 1, empty for a rank
// that has no choice), and whether several may be chosen.
std::vector<std::string> ChoixListeReponsesInfoDiverse(uint32_t enumere);
bool ListeReponsesInfoDiverseMultiple(uint32_t enumere);
// A long text of the base (an item's body, a text answer); empty for 0.
std::string TexteLongInfoDiverse(uint32_t premier);

} // namespace tvl
