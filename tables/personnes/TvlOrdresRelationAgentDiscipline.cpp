/*
 * Creates and deletes the links between an agent and disciplines, through orders whose parameters
 * are Idents. Creation takes one agent and an array of disciplines, translates them to record
 * numbers and adds the links one at a time; deletion takes one link or an array of them. The
 * tables are worked through their current record, so a search comes before the code that reads or
 * deletes that record. Each link added is signalled and marks the base as modified by itself.
 */
#include "tables/personnes/TvlOrdresRelationAgentDiscipline.h"

#include <memory>

#include "foundation/Erreurs.h"
#include "foundation/Trace.h"
#include "objectdb/TableauIndices.h"
#include "recordstore/ConversionsStockage.h"
#include "recordstore/NetQa.h"
#include "tables/OrdresTables.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlDiscipline.h"
#include "tables/personnes/TvlRelationAgentDiscipline.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TOrdreCreerRelationAgentDiscipline, TOrdreReseauTavelin, nullptr,
                   CreerVierge<TOrdreCreerRelationAgentDiscipline>)
TVL_DEFINIR_CLASSE(TOrdreSupprimerRelationAgentDiscipline, TOrdreReseau, nullptr,
                   CreerVierge<TOrdreSupprimerRelationAgentDiscipline>)
TVL_DEFINIR_CLASSE(TOrdreSupprimerTabRelationAgentDiscipline, TOrdreReseauTavelin, nullptr,
                   CreerVierge<TOrdreSupprimerTabRelationAgentDiscipline>)

namespace {

// The place in this array is the parameter's index: 0 is IdentAgent and 1 the disciplines, so
// moving an entry means changing the constructor and Executer as well.
constexpr TParametreOrdre kParametresCreerOrdresRelationAgentDiscipline[] = {{"IdentAgent", "CARDINAL", tkInteger},
                                                 {"TableauIdentDiscipline", "TTableauIndices", tkClass}};
constexpr TParametreOrdre kParametresSupprimerOrdresRelationAgentDiscipline[] = {{"IdentRelationAgentDiscipline", "CARDINAL", tkInteger}};
constexpr TParametreOrdre kParametresTableauOrdresRelationAgentDiscipline[] = {{"TableauIdentRelationAgentDiscipline", "TTableauIndices", tkClass}};

TUniteTable& U_OrdresRelationAgentDiscipline() { return UniteRelationsAgentDiscipline(); }
RelationAgentDiscipline& C_OrdresRelationAgentDiscipline() { return RelationAgentDisciplineCourante(); }

} // namespace

TOrdreCreerRelationAgentDiscipline::TOrdreCreerRelationAgentDiscipline(uint32_t identAgent, TTableauIndices* idents) {
    // Executer reads the array through parameter 1; possede_ serves the destructor, and stays null
    // in an order built from TVierge.
    possede_ = idents;
    SetCardinal(0, identAgent);
    SetTableauIndices(1, idents);
}

// An order read from a stream leaves its array to the reader that made it.
TOrdreCreerRelationAgentDiscipline::~TOrdreCreerRelationAgentDiscipline() { delete possede_; }

TErreur* TOrdreCreerRelationAgentDiscipline::Executer() {
    TCrochetTable crochet;
    TUniteTable& agents = UniteAgents();
    if (!agents.Table() || !U_OrdresRelationAgentDiscipline().Table()) return new TErreur("l'agent n'existe pas!");
    // Taken once the table is known to exist, and before the search that moves it to the agent.
    TPositionSauvee positionAgents(agents.Table());
    if (GetCardinal(0) == 0 || !AgentsTrouverParIdent(GetCardinal(0))) return new TErreur("l'agent n'existe pas!");
    const uint32_t agent = StockageNumeroRecordCourant(agents.Table());
    // Links store record numbers, so the discipline Idents are translated first. An entry of 0 in
    // the result is passed over below without an error.
    std::unique_ptr<TTableauIndices> disciplines = ConvertirIdentsEnNumeros(GetTableauIndices(1), UniteDisciplines().Table());
    TErreur* erreur = nullptr;
    for (int32_t i = 1; i <= disciplines->NombreElements(); ++i) {
        const uint32_t discipline = (*disciplines)[i];
        if (discipline == 0) continue;
        RelationAgentDiscipline r;
        RelationsAgentDisciplineInitialiserEnregistrement(r);
        r.Agent = agent;
        r.Discipline = discipline;
        // The counter supplies the Ident and is taken back on failure. With Compteur at 41 the
        // link gets 42; if the store refuses it, Compteur returns to 41 and the next discipline
        // tries 42 again.
        r.Ident = ++U_OrdresRelationAgentDiscipline().Compteur();
        C_OrdresRelationAgentDiscipline() = r;
        StockageAjouterRecord(U_OrdresRelationAgentDiscipline().Table());
        if (StockageStatut == 1) {
            ReseauTables.Signaler(kOperationCreation, U_OrdresRelationAgentDiscipline().IndexRegistre(), 0);
            FichierBaseDonnees.MarquerBaseModifiee();
        } else {
            --U_OrdresRelationAgentDiscipline().Compteur();
            // A refusal does not stop the loop: links already added stay, and the failures gather
            // in erreur, which is null if there were none. The literal is cut after the escape
            // because a hexadecimal escape would take the following e as one more digit.
            AjouterCause(erreur, "TOrdreCreerRelationAgentDiscipline",
                         new TErreur(FormaterTexte("la relation n'a pas \xE9t\xE9 cr\xE9" "e avec la discipline No %s !",
                                                   {std::to_string(discipline)})));
        }
    }
    return erreur;
}

TOrdreSupprimerRelationAgentDiscipline::TOrdreSupprimerRelationAgentDiscipline(uint32_t identLien) {
    SetCardinal(0, identLien);
}

TErreur* TOrdreSupprimerRelationAgentDiscipline::Executer() {
    TCrochetTable crochet;
    // The search also makes the link the current record, which is the one deleted below.
    if (!U_OrdresRelationAgentDiscipline().Table() || !RelationsAgentDisciplineTrouverParIdent(GetCardinal(0)))
        return new TErreur("Impossible de supprimer un article inexistant (TOrdreSupprimerRelationAgentDiscipline)");
    SupprimerCourantJournalise(U_OrdresRelationAgentDiscipline());
    return nullptr;
}

TOrdreSupprimerTabRelationAgentDiscipline::TOrdreSupprimerTabRelationAgentDiscipline(TTableauIndices* idents) {
    possede_ = idents;
    SetTableauIndices(0, idents);
}

TOrdreSupprimerTabRelationAgentDiscipline::~TOrdreSupprimerTabRelationAgentDiscipline() { delete possede_; }

TErreur* TOrdreSupprimerTabRelationAgentDiscipline::Executer() {
    TCrochetTable crochet;
    return SupprimerParIdents(U_OrdresRelationAgentDiscipline(), GetTableauIndices(0), SupprimerRelationAgentDisciplineCourante,
                              "TOrdreSupprimerTableauRelationAgentDiscipline",
                              "la relationAgentDiscipline %s n'a pas \xE9t\xE9 supprim\xE9!");
}

// A class and its array must agree on the order and types of the parameters that its methods
// address by index.
void InitialiserOrdresRelationAgentDiscipline() {
    DeclarerParametresOrdre(TOrdreCreerRelationAgentDiscipline::Classe(), kParametresCreerOrdresRelationAgentDiscipline);
    DeclarerParametresOrdre(TOrdreSupprimerRelationAgentDiscipline::Classe(), kParametresSupprimerOrdresRelationAgentDiscipline);
    DeclarerParametresOrdre(TOrdreSupprimerTabRelationAgentDiscipline::Classe(), kParametresTableauOrdresRelationAgentDiscipline);
}

void FinaliserOrdresRelationAgentDiscipline() {}

} // namespace tvl
