/*
 * Carries out the changes to the disciplines table as order objects: create, change the code or
 * the label, delete one or several. A constructor stores its arguments in numbered parameters, and
 * Executer reads them back by the same numbers, works on the table inside a bracket and returns
 * null on success or a new TErreur. The orders share the table's current record, which a search by
 * identifier fills and a change edits in place. InitialiserOrdresDiscipline declares the parameter
 * lists, whose order must match the numbers used in the code.
 */
#include "tables/personnes/TvlOrdresDiscipline.h"

#include <memory>

#include "foundation/Erreurs.h"
#include "foundation/Trace.h"
#include "objectdb/TableauIndices.h"
#include "recordstore/ConversionsStockage.h"
#include "recordstore/NetQa.h"
#include "tables/OrdresTables.h"
#include "tables/personnes/TvlDiscipline.h"
#include "tables/personnes/TvlRelationAgentDiscipline.h"

namespace tvl {

// Each class is defined with a maker of blank orders, so an order can exist before its parameters
// are filled, as when it is read from a stream.
TVL_DEFINIR_CLASSE(TOrdreCreerDiscipline, TOrdreReseau, nullptr, CreerVierge<TOrdreCreerDiscipline>)
TVL_DEFINIR_CLASSE(TOrdreModifierCodeDiscipline, TOrdreReseau, nullptr, CreerVierge<TOrdreModifierCodeDiscipline>)
TVL_DEFINIR_CLASSE(TOrdreModifierLibelleDiscipline, TOrdreReseau, nullptr, CreerVierge<TOrdreModifierLibelleDiscipline>)
TVL_DEFINIR_CLASSE(TOrdreSupprimerDiscipline, TOrdreReseau, nullptr, CreerVierge<TOrdreSupprimerDiscipline>)
TVL_DEFINIR_CLASSE(TOrdreSupprimerTableauDiscipline, TOrdreReseauTavelin, nullptr,
                   CreerVierge<TOrdreSupprimerTableauDiscipline>)

namespace {

// The position in the list is the parameter number. Number 0 is marked as a reply: Executer fills
// it with the identifier given to the new record.
constexpr TParametreOrdre kParametresCreerOrdresDiscipline[] = {{"IdentDiscipline", "CARDINAL", tkInteger, kSensReponse},
                                                 {"Code", "STRING", tkString},
                                                 {"Libelle", "STRING", tkString}};
constexpr TParametreOrdre kParametresCode[] = {{"IdentDiscipline", "CARDINAL", tkInteger}, {"Code", "STRING", tkString}};
constexpr TParametreOrdre kParametresLibelleOrdresDiscipline[] = {{"IdentDiscipline", "CARDINAL", tkInteger},
                                                   {"Libelle", "STRING", tkString}};
constexpr TParametreOrdre kParametresSupprimerOrdresDiscipline[] = {{"IdentDiscipline", "CARDINAL", tkInteger}};
constexpr TParametreOrdre kParametresTableauOrdresDiscipline[] = {{"TableauIdentDiscipline", "TTableauIndices", tkClass}};

Discipline& C_OrdresDiscipline() { return DisciplineCourante(); }
TUniteTable& U_OrdresDiscipline() { return UniteDisciplines(); }

// The key passed is that of the current record, so the record to rewrite must still be current.
bool RecrireOrdresDiscipline() { return RecrireCourantJournalise(U_OrdresDiscipline(), static_cast<uint32_t>(C_OrdresDiscipline().CleFichier)); }

} // namespace

TOrdreCreerDiscipline::TOrdreCreerDiscipline(const std::string& code, const std::string& libelle) {
    // Holds the place of the identifier, which is known only once the record has been added.
    SetCardinal(0, 0);
    SetString(1, code);
    SetString(2, libelle);
}

TErreur* TOrdreCreerDiscipline::Executer() {
    TCrochetTable crochet;
    std::string code, libelle;
    GetString(1, code);
    GetString(2, libelle);
    Discipline r;
    DisciplinesInitialiserEnregistrement(r);
    r.Code.Affecter(code);
    r.Libelle.Affecter(libelle);
    // The counter moves first and its new value is taken: from 41, the record gets 42 and the
    // counter stays at 42.
    r.Ident = ++U_OrdresDiscipline().Compteur();
    // The add below is given only the table, so the new record has to be in the current record
    // beforehand.
    C_OrdresDiscipline() = r;
    StockageAjouterRecord(U_OrdresDiscipline().Table());
    if (StockageStatut != 1) {
        // Gives the number back, so a failed creation leaves no gap in the identifiers.
        --U_OrdresDiscipline().Compteur();
        // The literal is split because a hexadecimal escape takes in every hex digit that follows:
        // the "e" of "er" would become part of \xE9.
        return new TErreur("Impossible de cr\xE9" "er le Discipline");
    }
    SetCardinal(0, r.Ident);
    ReseauTables.Signaler(kOperationCreation, U_OrdresDiscipline().IndexRegistre(), 0);
    FichierBaseDonnees.MarquerBaseModifiee();
    return nullptr;
}

TOrdreModifierCodeDiscipline::TOrdreModifierCodeDiscipline(uint32_t ident, const std::string& code) {
    SetCardinal(0, ident);
    SetString(1, code);
}

TErreur* TOrdreModifierCodeDiscipline::Executer() {
    TCrochetTable crochet;
    // The table is tested before the search, which makes the discipline found the current one.
    if (!U_OrdresDiscipline().Table() || !DisciplinesTrouverParIdent(GetCardinal(0)))
        return new TErreur("Impossible de modifier un article inexistant ");
    std::string code;
    GetString(1, code);
    C_OrdresDiscipline().Code.Affecter(code);
    if (!RecrireOrdresDiscipline()) {
        // Goes to the same record again, so that the current record does not keep a code that was
        // not written.
        StockageAllerAuRecord(U_OrdresDiscipline().Table(), StockageNumeroRecordCourant(U_OrdresDiscipline().Table()));
        return new TErreur("Impossible de changer le code de la Discipline");
    }
    return nullptr;
}

TOrdreModifierLibelleDiscipline::TOrdreModifierLibelleDiscipline(uint32_t ident, const std::string& libelle) {
    SetCardinal(0, ident);
    SetString(1, libelle);
}

TErreur* TOrdreModifierLibelleDiscipline::Executer() {
    TCrochetTable crochet;
    if (!U_OrdresDiscipline().Table() || !DisciplinesTrouverParIdent(GetCardinal(0)))
        return new TErreur("Impossible de modifier un article inexistant ");
    std::string libelle;
    GetString(1, libelle);
    C_OrdresDiscipline().Libelle.Affecter(libelle);
    if (!RecrireOrdresDiscipline()) {
        // As for the code, the refused label must not stay in the current record, where a later
        // rewrite would store it.
        StockageAllerAuRecord(U_OrdresDiscipline().Table(), StockageNumeroRecordCourant(U_OrdresDiscipline().Table()));
        return new TErreur("Impossible de changer le libelle de la Discipline");
    }
    return nullptr;
}

TOrdreSupprimerDiscipline::TOrdreSupprimerDiscipline(uint32_t ident) { SetCardinal(0, ident); }

TErreur* TOrdreSupprimerDiscipline::Executer() {
    TCrochetTable crochet;
    if (!U_OrdresDiscipline().Table() || !DisciplinesTrouverParIdent(GetCardinal(0)))
        return new TErreur("Impossible de supprimer un article inexistant (TOrdreSupprimerDiscipline)");
    // Noted before the relations are removed, since that work may leave another record current.
    const uint32_t numero = StockageNumeroRecordCourant(U_OrdresDiscipline().Table());
    // The relations go first, while the discipline they belong to is still there and current.
    SupprimerRelationsDisciplineCourante();
    if (!StockageAllerAuRecord(U_OrdresDiscipline().Table(), numero))
        return new TErreur("Impossible de supprimer un article inexistant (TOrdreSupprimerDiscipline)");
    SupprimerCourantJournalise(U_OrdresDiscipline());
    return nullptr;
}

TOrdreSupprimerTableauDiscipline::TOrdreSupprimerTableauDiscipline(TTableauIndices* idents) {
    // The order takes over the array and its destructor deletes it, so the array must come from
    // new and the caller must not free it.
    possede_ = idents;
    SetTableauIndices(0, idents);
}

// An order read from a stream leaves its array to the reader that made it.
TOrdreSupprimerTableauDiscipline::~TOrdreSupprimerTableauDiscipline() { delete possede_; }

TErreur* TOrdreSupprimerTableauDiscipline::Executer() {
    TCrochetTable crochet;
    // The answer is turned round for SupprimerParIdents: the action returns true when
    // SupprimerDisciplineCourante returns false.
    return SupprimerParIdents(U_OrdresDiscipline(), GetTableauIndices(0), [] { return !SupprimerDisciplineCourante(); },
                              "TOrdreSupprimerTableauDiscipline", "le Discipline %s n'a pas \xE9t\xE9 supprim\xE9!");
}

// The lists are constants that last for the whole run, so a declaration may refer to them without
// a copy.
void InitialiserOrdresDiscipline() {
    DeclarerParametresOrdre(TOrdreCreerDiscipline::Classe(), kParametresCreerOrdresDiscipline);
    DeclarerParametresOrdre(TOrdreModifierCodeDiscipline::Classe(), kParametresCode);
    DeclarerParametresOrdre(TOrdreModifierLibelleDiscipline::Classe(), kParametresLibelleOrdresDiscipline);
    DeclarerParametresOrdre(TOrdreSupprimerDiscipline::Classe(), kParametresSupprimerOrdresDiscipline);
    DeclarerParametresOrdre(TOrdreSupprimerTableauDiscipline::Classe(), kParametresTableauOrdresDiscipline);
}

// Nothing to undo: the lists are constants and own no memory.
void FinaliserOrdresDiscipline() {}

} // namespace tvl
