/*
 * Changes the pupils' first-aid flag and their midday or evening meals through orders. The
 * Modifier functions near the end turn record numbers into Idents, build an order and hand it to
 * OrdreReussi; Executer finds the pupils again from those Idents. The array order for first aid
 * goes back through ModifierTitulaireAFPSEleveParHandle and so issues one single-pupil order per
 * pupil, while the two meal orders share ModifierRepas. The work goes through the current record
 * of the pupils table, so code that walks several pupils keeps a saved position.
 */
#include "tables/personnes/TvlOrdresEleve.h"

#include <memory>

#include "foundation/Erreurs.h"
#include "foundation/Trace.h"
#include "objectdb/TableauIndices.h"
#include "recordstore/ConversionsStockage.h"
#include "recordstore/NetQa.h"
#include "tables/OrdresTables.h"
#include "tables/personnes/TvlEleves.h"

namespace tvl {

// The array orders name TOrdreReseauTavelin as their parent here although their C++ base is
// TOrdreTableauEleves, which has no class entry of its own.
TVL_DEFINIR_CLASSE(TOrdreModifierTitulaireAFPSEleve, TOrdreReseau, nullptr, CreerVierge<TOrdreModifierTitulaireAFPSEleve>)
TVL_DEFINIR_CLASSE(TOrdreModifierTitulaireAFPSTableauEleves, TOrdreReseauTavelin, nullptr,
                   CreerVierge<TOrdreModifierTitulaireAFPSTableauEleves>)
TVL_DEFINIR_CLASSE(TOrdreModifierRepasMidiTableauEleves, TOrdreReseauTavelin, nullptr,
                   CreerVierge<TOrdreModifierRepasMidiTableauEleves>)
TVL_DEFINIR_CLASSE(TOrdreModifierRepasSoirTableauEleves, TOrdreReseauTavelin, nullptr,
                   CreerVierge<TOrdreModifierRepasSoirTableauEleves>)

namespace {

// The position of an entry is the index used by the setters and getters: 0 is the pupil's Ident, 1
// the new value. Reordering a list means changing the constructor and Executer too.
constexpr TParametreOrdre kParametresAFPS[] = {{"IdentEleve", "CARDINAL", tkInteger}, {"TitulaireAFPS", "BOOLEAN", tkEnumeration}};
constexpr TParametreOrdre kParametresAFPSTableau[] = {{"TableauIdentEleves", "TTableauIndices", tkClass},
                                                      {"TitulaireAFPS", "BOOLEAN", tkEnumeration}};
constexpr TParametreOrdre kParametresMidi[] = {{"TableauIdentEleves", "TTableauIndices", tkClass},
                                               {"AjouteRepasMidi", "BOOLEAN", tkEnumeration}};
constexpr TParametreOrdre kParametresSoir[] = {{"TableauIdentEleves", "TTableauIndices", tkClass},
                                               {"AjouteRepasSoir", "BOOLEAN", tkEnumeration}};

// The number shown is the record number, not the Ident. The text is in single-byte Latin-1, where
// E9 and E8 are the accented letters.
TErreur* NonModifie(uint32_t eleve) {
    return new TErreur(FormaterTexte("L'\xE9l\xE8ve %s n'a pas \xE9t\xE9 modifi\xE9!", {std::to_string(eleve)}));
}

// The meal's bit set or cleared on each day of the week, one journalled change per day that differs.
TErreur* ModifierRepas(std::vector<uint32_t> eleves, uint8_t bit, bool ajouter, const char* operation) {
    TErreur* erreur = nullptr;
    for (uint32_t eleve : eleves) {
        // A pupil whose record cannot be reached is passed over without an error; a refused change
        // does add one.
        if (!StockageAllerAuRecord(UniteEleves().Table(), eleve)) continue;
        for (int jour = 0; jour < 7; ++jour) {
            const uint8_t actuel = EleveCourant().Repas[jour];
            // Only the given bit moves, so the other meal is kept: with 1 stored, adding bit 2
            // gives 3, and removing bit 1 from 3 gives 2.
            const uint8_t nouveau = ajouter ? uint8_t(actuel | bit) : uint8_t(actuel & ~bit);
            // An equal value stops the test before any write. After a refusal the loop goes on, so
            // one pupil can add up to seven causes.
            if (nouveau != actuel && !ModifierRegimeQuotidienEleve(nouveau, jour)) AjouterCause(erreur, operation, NonModifie(eleve));
        }
    }
    // Still null when no change was refused, which is how an order reports success.
    return erreur;
}

} // namespace

TOrdreModifierTitulaireAFPSEleve::TOrdreModifierTitulaireAFPSEleve(uint32_t eleve, bool titulaire) {
    SetCardinal(0, EleveIdentParHandle(eleve));
    SetBooleen(1, titulaire);
}

TErreur* TOrdreModifierTitulaireAFPSEleve::Executer() {
    TCrochetTable crochet;
    TUniteTable& u = UniteEleves();
    // The table is tested first, so no search is made without one.
    if (!u.Table() || !ElevesTrouverParIdent(GetCardinal(0))) return new TErreur("Impossible de modifier un article inexistant ");
    EleveCourant().Secourisme = GetBooleen(1) ? 1 : 0;
    StockageModifierRecord(u.Table());
    // The status is shared by the storage calls, so it is read straight after the write. A refusal
    // returns before the change is signalled or the base marked as modified.
    if (StockageStatut != 0) return new TErreur("Affectation AFPS impossible");
    ReseauTables.Signaler(kOperationModification, u.IndexRegistre(), static_cast<uint32_t>(EleveCourant().CleFichier));
    FichierBaseDonnees.MarquerBaseModifiee();
    return nullptr;
}

void TOrdreTableauEleves::Remplir(bool valeur) {
    // The parameter and possede_ hold the same array; the destructor frees it through possede_,
    // which stays null in an order built from TVierge.
    SetTableauIndices(0, possede_);
    SetBooleen(1, valeur);
}

// An order read from a stream leaves its array to the reader that made it.
TOrdreTableauEleves::~TOrdreTableauEleves() { delete possede_; }

std::vector<uint32_t> TOrdreTableauEleves::Eleves() {
    std::vector<uint32_t> eleves;
    const std::unique_ptr<TTableauIndices> numeros = ConvertirIdentsEnNumeros(GetTableauIndices(0), UniteEleves().Table());
    // The array counts from 1. A 0 stands for no pupil and is dropped, so callers receive usable
    // record numbers.
    for (int32_t i = 1; i <= numeros->NombreElements(); ++i)
        if ((*numeros)[i]) eleves.push_back((*numeros)[i]);
    return eleves;
}

TErreur* TOrdreModifierTitulaireAFPSTableauEleves::Executer() {
    TCrochetTable crochet;
    TErreur* erreur = nullptr;
    const bool titulaire = GetBooleen(1);
    // Each call builds and runs a complete single-pupil order. A failure is added to the error and
    // the remaining pupils are still treated.
    for (uint32_t eleve : Eleves())
        if (!ModifierTitulaireAFPSEleveParHandle(eleve, titulaire))
            AjouterCause(erreur, "TOrdreModifierTitulaireAFPSTableauEleves", NonModifie(eleve));
    return erreur;
}

TErreur* TOrdreModifierRepasMidiTableauEleves::Executer() {
    // Declared before the bracket, so it is destroyed after it: the position outlives the whole
    // change.
    TPositionSauvee position(UniteEleves().Table());
    TCrochetTable crochet;
    // The title as the other stations know it.
    return ModifierRepas(Eleves(), 1, GetBooleen(1), "TordreModifierRepasMidiTableauEleves");
}

TErreur* TOrdreModifierRepasSoirTableauEleves::Executer() {
    TPositionSauvee position(UniteEleves().Table());
    TCrochetTable crochet;
    return ModifierRepas(Eleves(), 2, GetBooleen(1), "TOrdreModifierRepasSoirTableauEleves");
}

// The pupils' changes that go through these orders.

namespace {
// A refused order says why.
bool ExecuterOrdreEleves(TOrdreReseau* ordre) { return OrdreReussi(ordre, "TvlEleveModificationNonFaite"); }
// release gives up the converted array, which the order built from it then owns and deletes.
TTableauIndices* Idents(const TTableauIndices& eleves) { return ConvertirNumerosEnIdents(&eleves, UniteEleves().Table()).release(); }
} // namespace

// Acts on whichever pupil is current, so the caller must have moved to the right record first.
bool ModifierTitulaireAFPSEleve(bool titulaire) {
    return ExecuterOrdreEleves(new TOrdreModifierTitulaireAFPSEleve(StockageNumeroRecordCourant(UniteEleves().Table()), titulaire));
}

bool ModifierTitulaireAFPSEleveParHandle(uint32_t eleve, bool titulaire) {
    if (!UniteEleves().Table()) return false;
    // The move to the pupil and the order both happen while this object lives. Record number 0 is
    // refused before any move.
    TPositionSauvee position(UniteEleves().Table());
    return eleve != 0 && StockageAllerAuRecord(UniteEleves().Table(), eleve) && ModifierTitulaireAFPSEleve(titulaire);
}

bool ModifierTitulaireAFPSTableauEleves(const TTableauIndices& eleves, bool titulaire) {
    return ExecuterOrdreEleves(new TOrdreModifierTitulaireAFPSTableauEleves(Idents(eleves), titulaire));
}

bool ModifierRepasMidiTableauEleves(const TTableauIndices& eleves, bool ajouter) {
    return ExecuterOrdreEleves(new TOrdreModifierRepasMidiTableauEleves(Idents(eleves), ajouter));
}

bool ModifierRepasSoirTableauEleves(const TTableauIndices& eleves, bool ajouter) {
    return ExecuterOrdreEleves(new TOrdreModifierRepasSoirTableauEleves(Idents(eleves), ajouter));
}

void InitialiserOrdresEleve() {
    // Each class must receive the list whose types match its getters, here a cardinal then a
    // boolean; the array orders start with an array instead.
    DeclarerParametresOrdre(TOrdreModifierTitulaireAFPSEleve::Classe(), kParametresAFPS);
    DeclarerParametresOrdre(TOrdreModifierTitulaireAFPSTableauEleves::Classe(), kParametresAFPSTableau);
    DeclarerParametresOrdre(TOrdreModifierRepasMidiTableauEleves::Classe(), kParametresMidi);
    DeclarerParametresOrdre(TOrdreModifierRepasSoirTableauEleves::Classe(), kParametresSoir);
}
void FinaliserOrdresEleve() {}

} // namespace tvl
