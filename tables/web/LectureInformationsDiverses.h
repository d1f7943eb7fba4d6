#pragma once
// One information item read as values, with its body and the choices of its answer list, for the
// news item printout: the printout reads no cursor, and the screens' cursors stay where they were.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tvl {

struct InformationDiverseLue {
    uint32_t Ident = 0;
    std::string Titre;
    std::string TitreQuestion;
    std::string Signataire;
    std::string Corps;  // CR LF between its lines
    uint8_t GenreReponse = 0;
    int32_t TailleReponse = 0;
    // The choices of the answer list in their display order, and whether several may be taken.
    std::vector<std::string> Choix;
    bool ChoixMultiple = false;
};

// No information item in the base (or no base).
bool AucuneInformationDiverse();
// The item of that ident; none when 0 or when it is no longer in the base.
std::optional<InformationDiverseLue> LireInformationDiverse(uint32_t ident);

} // namespace tvl
