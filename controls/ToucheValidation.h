#pragma once
// What the lists need of the in-place entry fields: the key that ended an entry and three hooks on the
// entry in progress. The entry-field unit installs the hooks at start-up; until then no entry is ever open.
#include <cstdint>

namespace tvl {

enum TypeToucheDeValidation : uint8_t {
    tvAucune, tvRetour, tvTabulationAvant, tvTabulationArriere, tvFlecheHaut, tvFlecheBas, tvDebut, tvFin,
    tvPageHaut, tvPageBas, tvFlecheGauche, tvFlecheDroite
};

struct TLiensSaisieListes {
    // A single-line, numeric or picture entry field is open.
    bool (*ChampSimpleOuvert)() = nullptr;
    // Ends that field (validated or not).
    void (*TerminerChampSimple)(bool valider) = nullptr;
    // The entry-in-progress test.
    bool (*TesterSaisieEnCours)() = nullptr;
    // Ends whatever entry is in progress; true when one was.
    bool (*TerminerChampSaisieActif)(bool abandon) = nullptr;
};
extern TLiensSaisieListes LiensSaisieListes;

bool ListeChampSimpleOuvert();
void ListeTerminerChampSimple(bool valider);
bool ListeTesterSaisieEnCours();
bool ListeTerminerChampSaisieActif(bool abandon);

} // namespace tvl
