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

TVL_DEFINIR_CLASSE(TOrdreCreerDiscipline, TOrdreReseau, nullptr, CreerVierge<TOrdreCreerDiscipline>)
TVL_DEFINIR_CLASSE(TOrdreModifierCodeDiscipline, TOrdreReseau, nullptr, CreerVierge<TOrdreModifierCodeDiscipline>)
TVL_DEFINIR_CLASSE(TOrdreModifierLibelleDiscipline, TOrdreReseau, nullptr, CreerVierge<TOrdreModifierLibelleDiscipline>)
TVL_DEFINIR_CLASSE(TOrdreSupprimerDiscipline, TOrdreReseau, nullptr, CreerVierge<TOrdreSupprimerDiscipline>)
TVL_DEFINIR_CLASSE(TOrdreSupprimerTableauDiscipline, TOrdreReseauTavelin, nullptr,
                   CreerVierge<TOrdreSupprimerTableauDiscipline>)

namespace {

constexpr TParametreOrdre kParametresCreer[] = {{"IdentDiscipline", "CARDINAL", tkInteger, kSensReponse},
                                                 {"Code", "STRING", tkString},
                                                 {"Libelle", "STRING", tkString}};
constexpr TParametreOrdre kParametresCode[] = {{"IdentDiscipline", "CARDINAL", tkInteger}, {"Code", "STRING", tkString}};
constexpr TParametreOrdre kParametresLibelle[] = {{"IdentDiscipline", "CARDINAL", tkInteger},
                                                   {"Libelle", "STRING", tkString}};
constexpr TParametreOrdre kParametresSupprimer[] = {{"IdentDiscipline", "CARDINAL", tkInteger}};
constexpr TParametreOrdre kParametresTableau[] = {{"TableauIdentDiscipline", "TTableauIndices", tkClass}};

Discipline& C() { return DisciplineCourante(); }
TUniteTable& U() { return UniteDisciplines(); }

bool Recrire() { return RecrireCourantJournalise(U(), static_cast<uint32_t>(C().CleFichier)); }

} // namespace

TOrdreCreerDiscipline::TOrdreCreerDiscipline(const std::string& code, const std::string& libelle) {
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
    r.Ident = ++U().Compteur();
    C() = r;
    StockageAjouterRecord(U().Table());
    if (StockageStatut != 1) {
        --U().Compteur();
        return new TErreur("Impossible de cr\xE9" "er le Discipline");
    }
    SetCardinal(0, r.Ident);
    ReseauTables.Signaler(kOperationCreation, U().IndexRegistre(), 0);
    FichierBaseDonnees.MarquerBaseModifiee();
    return nullptr;
}

TOrdreModifierCodeDiscipline::TOrdreModifierCodeDiscipline(uint32_t ident, const std::string& code) {
    SetCardinal(0, ident);
    SetString(1, code);
}

TErreur* TOrdreModifierCodeDiscipline::Executer() {
    TCrochetTable crochet;
    if (!U().Table() || !DisciplinesTrouverParIdent(GetCardinal(0)))
        return new TErreur("Impossible de modifier un article inexistant ");
    std::string code;
    GetString(1, code);
    C().Code.Affecter(code);
    if (!Recrire()) {
        StockageAllerAuRecord(U().Table(), StockageNumeroRecordCourant(U().Table()));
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
    if (!U().Table() || !DisciplinesTrouverParIdent(GetCardinal(0)))
        return new TErreur("Impossible de modifier un article inexistant ");
    std::string libelle;
    GetString(1, libelle);
    C().Libelle.Affecter(libelle);
    if (!Recrire()) {
        StockageAllerAuRecord(U().Table(), StockageNumeroRecordCourant(U().Table()));
        return new TErreur("Impossible de changer le libelle de la Discipline");
    }
    return nullptr;
}

TOrdreSupprimerDiscipline::TOrdreSupprimerDiscipline(uint32_t ident) { SetCardinal(0, ident); }

TErreur* TOrdreSupprimerDiscipline::Executer() {
    TCrochetTable crochet;
    if (!U().Table() || !DisciplinesTrouverParIdent(GetCardinal(0)))
        return new TErreur("Impossible de supprimer un article inexistant (TOrdreSupprimerDiscipline)");
    const uint32_t numero = StockageNumeroRecordCourant(U().Table());
    SupprimerRelationsDisciplineCourante();
    if (!StockageAllerAuRecord(U().Table(), numero))
        return new TErreur("Impossible de supprimer un article inexistant (TOrdreSupprimerDiscipline)");
    SupprimerCourantJournalise(U());
    return nullptr;
}

TOrdreSupprimerTableauDiscipline::TOrdreSupprimerTableauDiscipline(TTableauIndices* idents) {
    possede_ = idents;
    SetTableauIndices(0, idents);
}

// An order read from a stream leaves its array to the reader that made it.
TOrdreSupprimerTableauDiscipline::~TOrdreSupprimerTableauDiscipline() { delete possede_; }

TErreur* TOrdreSupprimerTableauDiscipline::Executer() {
    TCrochetTable crochet;
    return SupprimerParIdents(U(), GetTableauIndices(0), [] { return !SupprimerDisciplineCourante(); },
                              "TOrdreSupprimerTableauDiscipline", "le Discipline %s n'a pas \xE9t\xE9 supprim\xE9!");
}

void InitialiserOrdresDiscipline() {
    DeclarerParametresOrdre(TOrdreCreerDiscipline::Classe(), kParametresCreer);
    DeclarerParametresOrdre(TOrdreModifierCodeDiscipline::Classe(), kParametresCode);
    DeclarerParametresOrdre(TOrdreModifierLibelleDiscipline::Classe(), kParametresLibelle);
    DeclarerParametresOrdre(TOrdreSupprimerDiscipline::Classe(), kParametresSupprimer);
    DeclarerParametresOrdre(TOrdreSupprimerTableauDiscipline::Classe(), kParametresTableau);
}

void FinaliserOrdresDiscipline() {}

} // namespace tvl
