/*
 * Creates and deletes the links that attach an element to a sub-family. The creation constructor
 * turns record numbers into Idents, and Executer does the reverse before it adds the record, then
 * leaves the new link's Ident in the order as its answer. What an element is depends on the type
 * of the family, so both directions go through that type. Deletion takes one link or an array of
 * them, again by Ident.
 */
#include "tables/personnes/TvlOrdresRelationFamille.h"

#include <memory>

#include "foundation/Erreurs.h"
#include "objectdb/TableauIndices.h"
#include "recordstore/NetQa.h"
#include "tables/OrdresTables.h"
#include "tables/personnes/TvlFamilles.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TOrdreCreerRelationFamille, TOrdreReseau, nullptr, CreerVierge<TOrdreCreerRelationFamille>)
TVL_DEFINIR_CLASSE(TOrdreSupprimerRelationFamille, TOrdreReseau, nullptr, CreerVierge<TOrdreSupprimerRelationFamille>)
TVL_DEFINIR_CLASSE(TOrdreSupprimerTableauRelationFamille, TOrdreReseauTavelin, nullptr,
                   CreerVierge<TOrdreSupprimerTableauRelationFamille>)

namespace {

// Parameter 2 is the answer: the constructor sets it to 0 and Executer fills it.
constexpr TParametreOrdre kParametresCreerOrdresRelationFamille[] = {{"IdentSousFamille", "CARDINAL", tkInteger},
                                                 {"IdentElement", "CARDINAL", tkInteger},
                                                 {"IdentRelation", "CARDINAL", tkInteger, kSensReponse}};
constexpr TParametreOrdre kParametresSupprimerOrdresRelationFamille[] = {{"IdentRelationFamille", "CARDINAL", tkInteger}};
constexpr TParametreOrdre kParametresTableauOrdresRelationFamille[] = {{"TableauIdentRelationFamille", "TTableauIndices", tkClass}};

TUniteTable& U_OrdresRelationFamille() { return UniteRelationsFamille(); }
RelationFamille& C_OrdresRelationFamille() { return RelationFamilleCourante(); }

} // namespace

TOrdreCreerRelationFamille::TOrdreCreerRelationFamille(uint32_t sousFamille, uint32_t element) {
    SetCardinal(0, SousFamilleLireIdent(sousFamille));
    // The element's number alone is ambiguous, so the type of the sub-family's family selects how
    // its Ident is read.
    SetCardinal(1, IdentElementFamille(SousFamilleLireTypeFamille(sousFamille), element));
    SetCardinal(2, 0);
}

TErreur* TOrdreCreerRelationFamille::Executer() {
    // Saved before the search by Ident, which moves the sub-families table to the record sought.
    TPositionSauvee sousFamilles(UniteSousFamilles().Table());
    TCrochetTable crochet;
    if (!U_OrdresRelationFamille().Table() || !SousFamilleTrouverParIdent(GetCardinal(0))) return new TErreur("la sousfamille n'existe pas!");
    RelationFamille r;
    U_OrdresRelationFamille().InitialiserEnregistrement(&r);
    r.SousFamille = StockageNumeroRecordCourant(UniteSousFamilles().Table());
    // The link stores the family beside the sub-family; it is derived from the sub-family and not
    // carried by the order, so the two agree at creation.
    r.Famille = SousFamilleLireFamille(r.SousFamille);
    r.Element = NumeroElementFamille(FamilleLireType(r.Famille), GetCardinal(1));
    // Tested before the counter is touched, so this exit has no Ident to give back.
    if (r.Element == 0) return new TErreur("l'element n'existe pas!");
    r.Ident = ++U_OrdresRelationFamille().Compteur();
    C_OrdresRelationFamille() = r;
    StockageAjouterRecord(U_OrdresRelationFamille().Table());
    if (StockageStatut != 1) {
        // Gives back the Ident just taken: a counter raised from 9 to 10 returns to 9, and the
        // next creation uses 10.
        --U_OrdresRelationFamille().Compteur();
        return new TErreur("Impossible de cr\xE9" "er la relationfamille");
    }
    // Written after the store has accepted the record, so a failed creation leaves the 0 set by
    // the constructor.
    SetCardinal(2, r.Ident);
    ReseauTables.Signaler(kOperationCreation, U_OrdresRelationFamille().IndexRegistre(), 0);
    FichierBaseDonnees.MarquerBaseModifiee();
    return nullptr;
}

TOrdreSupprimerRelationFamille::TOrdreSupprimerRelationFamille(uint32_t lien) {
    SetCardinal(0, RelationFamilleLireIdent(lien));
}

TErreur* TOrdreSupprimerRelationFamille::Executer() {
    TCrochetTable crochet;
    if (!RelationFamilleTrouverParIdent(GetCardinal(0)))
        return new TErreur("Impossible de supprimer un article inexistant (TOrdreSupprimerRelationFamille)");
    SupprimerCourantJournalise(U_OrdresRelationFamille());
    return nullptr;
}

TOrdreSupprimerTableauRelationFamille::TOrdreSupprimerTableauRelationFamille(TTableauIndices* idents) {
    possede_ = idents;
    SetTableauIndices(0, idents);
}

// An order read from a stream leaves its array to the reader that made it.
TOrdreSupprimerTableauRelationFamille::~TOrdreSupprimerTableauRelationFamille() { delete possede_; }

TErreur* TOrdreSupprimerTableauRelationFamille::Executer() {
    TCrochetTable crochet;
    // Without a table there is nothing to delete and no error, whereas the creation order reports
    // one.
    if (!U_OrdresRelationFamille().Table()) return nullptr;
    return SupprimerParIdents(U_OrdresRelationFamille(), GetTableauIndices(0), RelationFamilleSupprimer, "TOrdreSupprimerTableauRelationFamille",
                              "la relationfamille %s n'a pas \xE9t\xE9 supprim\xE9!");
}

void InitialiserOrdresRelationFamille() {
    DeclarerParametresOrdre(TOrdreCreerRelationFamille::Classe(), kParametresCreerOrdresRelationFamille);
    DeclarerParametresOrdre(TOrdreSupprimerRelationFamille::Classe(), kParametresSupprimerOrdresRelationFamille);
    DeclarerParametresOrdre(TOrdreSupprimerTableauRelationFamille::Classe(), kParametresTableauOrdresRelationFamille);
}

} // namespace tvl
