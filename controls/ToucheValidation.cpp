/*
 * Forwards the lists' four questions and commands to function pointers kept in one shared record;
 * while a pointer is null, its call answers false or does nothing, so callers need no test.
 */
#include "controls/ToucheValidation.h"

namespace tvl {

TLiensSaisieListes LiensSaisieListes;

bool ListeChampSimpleOuvert() { return LiensSaisieListes.ChampSimpleOuvert && LiensSaisieListes.ChampSimpleOuvert(); }

void ListeTerminerChampSimple(bool valider) {
    if (LiensSaisieListes.TerminerChampSimple) LiensSaisieListes.TerminerChampSimple(valider);
}

bool ListeTesterSaisieEnCours() { return LiensSaisieListes.TesterSaisieEnCours && LiensSaisieListes.TesterSaisieEnCours(); }

bool ListeTerminerChampSaisieActif(bool abandon) {
    return LiensSaisieListes.TerminerChampSaisieActif && LiensSaisieListes.TerminerChampSaisieActif(abandon);
}

} // namespace tvl
