/*
 * Changes the weeks, the roll-call weeks, or the place and duration of an existing course through
 * orders. Each client function builds its order for the current course, and the constructor stores
 * the course's ident with the new values. Executer reads these back and calls ChangerCours, which
 * does the search, the rewrite and the error handling for all three orders. The orders differ only
 * in their messages and in the small function that writes the fields.
 */
#include "tables/emploidutemps/TvlOrdresCours.h"

#include "foundation/Erreurs.h"
#include "recordstore/NetQa.h"
#include "tables/OrdresTables.h"
#include "tables/emploidutemps/OrdresEmploiDuTemps.h"
#include "tables/emploidutemps/TvlCours.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TOrdreModifierDomaineCoursDeCours, TOrdreReseauTavelin, nullptr, CreerVierge<TOrdreModifierDomaineCoursDeCours>)
TVL_DEFINIR_CLASSE(TOrdreModifierDomaineAppelDeCours, TOrdreReseauTavelin, nullptr, CreerVierge<TOrdreModifierDomaineAppelDeCours>)
TVL_DEFINIR_CLASSE(TOrdreModifierPlaceDureeDeCours, TOrdreReseau, nullptr, CreerVierge<TOrdreModifierPlaceDureeDeCours>)

namespace {

// Shared by the two orders on weeks, whose parameters have the same form; a change here touches
// both.
constexpr TParametreOrdre kParametresDomaineCours[] = {{"IdentCours", "CARDINAL", tkInteger},
                                                       {"TabDomaine", "TFixedArrayOfTypeDomaine", tkClass}};
// Place is index 1 and Duree index 2, in the constructor as in Executer. Both are plain cardinals,
// so swapping them would raise no type error.
constexpr TParametreOrdre kParametresPlaceDureeCours[] = {
    {"IdentCours", "CARDINAL", tkInteger}, {"Place", "CARDINAL", tkInteger}, {"Duree", "CARDINAL", tkInteger}};

// Finds the course inside the bracket, writes the change and journals it; the messages by order.
TErreur* ChangerCours(uint32_t ident, const char* inexistant, const char* refuse, void (*changer)(Cours&, const void*),
                      const void* valeur) {
    // Open from the search to the rewrite, so that the record found is the one changed.
    TCrochetTable crochet;
    if (!UniteCours().Table() || !CoursTrouverParIdent(ident)) return new TErreur(inexistant);
    // Edits the current record's buffer in place; the table itself changes only with the rewrite
    // below. The function must cast valeur back to the very type its caller passed, as the
    // compiler can't check it through void.
    changer(CoursCourant(), valeur);
    if (!RecrireCourantJournalise(UniteCours(), static_cast<uint32_t>(CoursCourant().CleFichier))) {
        // After a refused rewrite the buffer still holds the new values. Going to the record's own
        // number reads it again, so that later readers of the current course see what is stored.
        StockageAllerAuRecord(UniteCours().Table(), StockageNumeroRecordCourant(UniteCours().Table()));
        return new TErreur(refuse);
    }
    return nullptr;
}

// Lets two values pass through the single valeur pointer of ChangerCours.
struct PlaceDuree {
    uint32_t Place, Duree;
};

} // namespace

// The cours parameter is a record number and leaves as an ident, which is what Executer searches
// by.
TOrdreModifierDomaineCoursDeCours::TOrdreModifierDomaineCoursDeCours(uint32_t cours, const TypeDomaineHebdomadaire& semaines)
    : possede_(TableauDomaine(semaines)) {
    SetCardinal(0, CoursLireIdent(cours));
    SetDomaine(1, possede_.get());
}

TErreur* TOrdreModifierDomaineCoursDeCours::Executer() {
    // A local copy, because ChangerCours takes an address; it lives until the call returns, which
    // is as long as the pointer is used.
    const TypeDomaineHebdomadaire s = DomaineDeParametre(*this, 1);
    // The lambda captures nothing, which is what lets it convert to the plain function pointer
    // ChangerCours expects. The weeks therefore have to come through the second argument.
    return ChangerCours(GetCardinal(0), "Impossible de modifier un article inexistant (TOrdreModifierDomaineCoursDeCours)",
                        "Impossible de changer le domaine du cours",
                        [](Cours& c, const void* v) { c.Semaines = *static_cast<const TypeDomaineHebdomadaire*>(v); }, &s);
}

TOrdreModifierDomaineAppelDeCours::TOrdreModifierDomaineAppelDeCours(uint32_t cours, const TypeDomaineHebdomadaire& semaines)
    : possede_(TableauDomaine(semaines)) {
    SetCardinal(0, CoursLireIdent(cours));
    SetDomaine(1, possede_.get());
}

TErreur* TOrdreModifierDomaineAppelDeCours::Executer() {
    const TypeDomaineHebdomadaire s = DomaineDeParametre(*this, 1);
    // Same path as the course's weeks, but the target is SemainesAppel; Semaines is left as it
    // was.
    return ChangerCours(GetCardinal(0), "Impossible de modifier un article inexistant (TOrdreModifierDomaineAppelDeCours)",
                        "Impossible de changer le domaine d'appel du cours",
                        [](Cours& c, const void* v) { c.SemainesAppel = *static_cast<const TypeDomaineHebdomadaire*>(v); }, &s);
}

// Place and duration travel as given, with no range check here or in Executer.
TOrdreModifierPlaceDureeDeCours::TOrdreModifierPlaceDureeDeCours(uint32_t cours, uint32_t place, uint32_t duree) {
    SetCardinal(0, CoursLireIdent(cours));
    SetCardinal(1, place);
    SetCardinal(2, duree);
}

TErreur* TOrdreModifierPlaceDureeDeCours::Executer() {
    const PlaceDuree pd{GetCardinal(1), GetCardinal(2)};
    // Both fields are set before the one rewrite, so they are stored together or refused together.
    // A caller changing only the place must pass the present duration as well.
    return ChangerCours(GetCardinal(0), "Impossible de modifier un article inexistant (TOrdreModifierPlaceDureeDeCours)",
                        "Impossible de changer place & duree du cours",
                        [](Cours& c, const void* v) {
                            c.Place = static_cast<const PlaceDuree*>(v)->Place;
                            c.Duree = static_cast<const PlaceDuree*>(v)->Duree;
                        },
                        &pd);
}

// The course is read from the table's cursor when the order is built, so the table must be on the
// right course before the call.
bool CoursModifierSemaines(const TypeDomaineHebdomadaire& semaines) {
    return OrdreReussi(new TOrdreModifierDomaineCoursDeCours(CoursNumeroCourant(), semaines));
}

bool CoursModifierSemainesAppel(const TypeDomaineHebdomadaire& semaines) {
    return OrdreReussi(new TOrdreModifierDomaineAppelDeCours(CoursNumeroCourant(), semaines));
}

bool CoursModifierPlaceDuree(uint32_t place, uint32_t duree) {
    return OrdreReussi(new TOrdreModifierPlaceDureeDeCours(CoursNumeroCourant(), place, duree));
}

void InitialiserOrdresCours() {
    DeclarerParametresOrdre(TOrdreModifierDomaineCoursDeCours::Classe(), kParametresDomaineCours);
    DeclarerParametresOrdre(TOrdreModifierDomaineAppelDeCours::Classe(), kParametresDomaineCours);
    DeclarerParametresOrdre(TOrdreModifierPlaceDureeDeCours::Classe(), kParametresPlaceDureeCours);
}

// Nothing to undo, as InitialiserOrdresCours only declares parameters and makes no subscription.
void FinaliserOrdresCours() {}

} // namespace tvl
