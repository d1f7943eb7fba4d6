#pragma once
// The guardians file into the school base: each link of a pupil to a person writes that person into
// one of the two guardian blocks of the pupil's guardians record (rewritten in place while the same
// persons come back, split off for the pupil when another person takes a block), or makes him one of
// the pupil's three contact phones. Whatever is refused or dropped is named in the import's report.
#include <cstdint>
#include <string>

#include "imports/eleves/ResponsablesSconet.h"

namespace tvl {

class TArticleDbSconetBEERespResponsableEleveTVL : public TArticleDbSconetBEERespResponsableEleve {
    TVL_CLASSE(TArticleDbSconetBEERespResponsableEleveTVL)
public:
    TErreurStatut* Transferer() override;
};

// 0 for an empty label; the civility of that label, created when absent (0 when that fails).
uint32_t CiviliteSelonLibelle(const std::string& libelle);
// The civility of a kinship code ("1", "2", "0"), looked up only; 0 without one.
uint32_t CiviliteSelonParente(const TArticle* parente);
// The four address lines are empty (a null address is empty).
bool AdresseVide(const TArticle* adresse);
// A foreign town text split into a postcode (at most 10 characters) found at its start or its end,
// and the town (at most 32): the rest, or the whole text when no postcode stands apart. False for
// an empty text.
bool DecouperCommuneEtrangere(const std::string& texte, std::string& codePostal, std::string& ville);

// Registers the transfer class and its table (once).
void InitialiserTransfertResponsablesSconet();

} // namespace tvl
