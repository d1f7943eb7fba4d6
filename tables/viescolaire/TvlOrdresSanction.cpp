/*
 * Changes the duration, the duration kind or the starting half-day of a sanction through orders.
 * Each Executer takes its values out of the parameters and hands AppliquerOrdresSanction a small
 * function that sets the fields. That helper does the shared work of finding, rewriting and
 * reporting, so the orders differ only in the fields they touch and in their messages. A nullptr
 * result means the record was rewritten.
 */
#include "tables/viescolaire/TvlOrdresSanction.h"

#include "foundation/Erreurs.h"
#include "recordstore/NetQa.h"
#include "tables/OrdresTables.h"
#include "tables/viescolaire/TvlSanction.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TOrdreModifierDureeSanction, TOrdreReseau, nullptr, CreerVierge<TOrdreModifierDureeSanction>)
TVL_DEFINIR_CLASSE(TOrdreModifierGenreDureeSanction, TOrdreReseau, nullptr, CreerVierge<TOrdreModifierGenreDureeSanction>)
TVL_DEFINIR_CLASSE(TOrdreModifierDemiJourneeDebutSanction, TOrdreReseau, nullptr,
                   CreerVierge<TOrdreModifierDemiJourneeDebutSanction>)

namespace {

// Ranks here are the parameter indices. The duration is at 1 and the kind at 2, the reverse of the
// constructor's argument order, so check both when editing either.
constexpr TParametreOrdre kParametresDuree[] = {{"IdentSanction", "CARDINAL", tkInteger},
                                                 {"DureeSanction", "Double", tkFloat},
                                                 {"OrdGenreDureeSanction", "CARDINAL", tkInteger}};
constexpr TParametreOrdre kParametresGenre[] = {{"IdentSanction", "CARDINAL", tkInteger},
                                                 {"GenreDureeSanction", "CARDINAL", tkInteger}};
constexpr TParametreOrdre kParametresDemiJournee[] = {{"IdentSanction", "CARDINAL", tkInteger},
                                                       {"OrdDemiJournee", "CARDINAL", tkInteger}};

// Finds the sanction, lets `changer` set its fields and rewrites it, inside the bracket; the
// record is left as the store holds it when the rewrite is refused.
template <class Changer>
TErreur* AppliquerOrdresSanction(uint32_t ident, const char* inexistant, const char* echec, Changer changer) {
    // Opened before the search and held until return, so that finding, changing and rewriting
    // happen under one bracket.
    TCrochetTable crochet;
    if (!UniteSanctions().Table() || !SanctionsTrouverParIdent(ident)) return new TErreur(inexistant);
    // Changes only the current record in memory; nothing is stored until the rewrite below
    // succeeds. The function therefore must not move the table to another record.
    changer(SanctionCourante());
    if (!RecrireCourantJournalise(UniteSanctions(), static_cast<uint32_t>(SanctionCourante().CleFichier))) {
        // Moves to the record the table is already on, only to read it again and drop the values
        // that were refused.
        StockageAllerAuRecord(UniteSanctions().Table(), StockageNumeroRecordCourant(UniteSanctions().Table()));
        return new TErreur(echec);
    }
    return nullptr;
}

} // namespace

TOrdreModifierDureeSanction::TOrdreModifierDureeSanction(uint32_t sanction, uint8_t genre, double duree) {
    SetCardinal(0, SanctionDonnerIdent(sanction));
    SetDouble(1, duree);
    SetCardinal(2, genre);
}

TErreur* TOrdreModifierDureeSanction::Executer() {
    // The duration travels as a double but the field is written from a float, so 0.5 is kept
    // exactly while 0.1 is rounded to the nearest float.
    const float duree = float(GetDouble(1));
    const uint32_t genre = GetCardinal(2);
    return AppliquerOrdresSanction(GetCardinal(0), "Impossible de modifier un article inexistant (TOrdreModifierDureeSanction)",
                     "Impossible de changer la dur\xE9" "e Sanction", [&](Sanction& s) {
                         s.Duree = duree;
                         s.GenreDuree = uint8_t(genre);
                         // A new duration clears the starting half-day. When both must change, the
                         // half-day order has to be executed after this one, or its value is lost.
                         s.DemiJourneeDebut = 0;
                     });
}

// Changes the kind alone: unlike the duration order, it leaves the duration and the starting
// half-day as they are. The only constructor is the blank one, so the parameters must be filled
// before this runs.
TErreur* TOrdreModifierGenreDureeSanction::Executer() {
    const uint32_t genre = GetCardinal(1);
    return AppliquerOrdresSanction(GetCardinal(0), "Impossible de modifier un article inexistant (TOrdreModifierGenreDureeSanction)",
                     "Impossible de changer le genre duree de la Sanction", [&](Sanction& s) { s.GenreDuree = uint8_t(genre); });
}

TOrdreModifierDemiJourneeDebutSanction::TOrdreModifierDemiJourneeDebutSanction(uint32_t sanction, uint8_t demiJournee) {
    SetCardinal(0, SanctionDonnerIdent(sanction));
    SetCardinal(1, demiJournee);
}

TErreur* TOrdreModifierDemiJourneeDebutSanction::Executer() {
    // Read into a local that the function below captures by reference; this works because
    // AppliquerOrdresSanction calls it before returning.
    const uint32_t demi = GetCardinal(1);
    return AppliquerOrdresSanction(GetCardinal(0), "Impossible de modifier un article inexistant (TOrdreModifierDemiJourneeDebutSanction)",
                     "Impossible de changer la demi journee debut de la Sanction",
                     [&](Sanction& s) { s.DemiJourneeDebut = uint8_t(demi); });
}

// Each class is given its own list, whose ranks must match the indices its Executer reads.
void InitialiserOrdresSanction() {
    DeclarerParametresOrdre(TOrdreModifierDureeSanction::Classe(), kParametresDuree);
    DeclarerParametresOrdre(TOrdreModifierGenreDureeSanction::Classe(), kParametresGenre);
    DeclarerParametresOrdre(TOrdreModifierDemiJourneeDebutSanction::Classe(), kParametresDemiJournee);
}

void FinaliserOrdresSanction() {}

} // namespace tvl
