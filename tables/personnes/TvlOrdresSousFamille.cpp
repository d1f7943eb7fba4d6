/*
 * Creates, renames, moves to another family and deletes sub-families. Orders designate records by
 * Ident; Executer searches for the record, which makes it the current one, changes the buffer and
 * has it rewritten or deleted. Creation also returns the new Ident in the order. A family is
 * stored in a sub-family as a record number, so an Ident received for a family is translated on
 * the station that executes the order.
 */
#include "tables/personnes/TvlOrdresSousFamille.h"

#include <memory>

#include "foundation/Erreurs.h"
#include "objectdb/TableauIndices.h"
#include "recordstore/NetQa.h"
#include "tables/OrdresTables.h"
#include "tables/personnes/TvlFamilles.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TOrdreCreerSousFamille, TOrdreReseau, nullptr, CreerVierge<TOrdreCreerSousFamille>)
TVL_DEFINIR_CLASSE(TOrdreModifierNomSousFamille, TOrdreReseau, nullptr, CreerVierge<TOrdreModifierNomSousFamille>)
TVL_DEFINIR_CLASSE(TOrdreModifierFamilleSousFamille, TOrdreReseau, nullptr, CreerVierge<TOrdreModifierFamilleSousFamille>)
TVL_DEFINIR_CLASSE(TOrdreSupprimerSousFamille, TOrdreReseau, nullptr, CreerVierge<TOrdreSupprimerSousFamille>)
TVL_DEFINIR_CLASSE(TOrdreSupprimerTableauSousFamille, TOrdreReseauTavelin, nullptr,
                   CreerVierge<TOrdreSupprimerTableauSousFamille>)

namespace {

// The name is parameter 1 here and in kParametresNom, so both orders read it the same way. The
// sub-family's Ident is parameter 2 here, as an answer, but parameter 0 in the orders that act on
// an existing one.
constexpr TParametreOrdre kParametresCreerOrdresSousFamille[] = {{"IdentFamille", "CARDINAL", tkInteger},
                                                 {"Nom", "STRING", tkString},
                                                 {"IdentSousFamille", "CARDINAL", tkInteger, kSensReponse}};
constexpr TParametreOrdre kParametresNom[] = {{"IdentSousFamille", "CARDINAL", tkInteger}, {"Nom", "STRING", tkString}};
constexpr TParametreOrdre kParametresFamille[] = {{"IdentSousFamille", "CARDINAL", tkInteger},
                                                   {"IdentFamille", "CARDINAL", tkInteger}};
constexpr TParametreOrdre kParametresSupprimerOrdresSousFamille[] = {{"IdentSousFamille", "CARDINAL", tkInteger}};
constexpr TParametreOrdre kParametresTableauOrdresSousFamille[] = {{"TableauIdentSousFamille", "TTableauIndices", tkClass}};

TUniteTable& U_OrdresSousFamille() { return UniteSousFamilles(); }
SousFamille& C_OrdresSousFamille() { return SousFamilleCourante(); }

// Rewrites the current sub-family from the buffer; false means that the change was not stored.
bool RecrireOrdresSousFamille() { return RecrireCourantJournalise(U_OrdresSousFamille(), static_cast<uint32_t>(C_OrdresSousFamille().CleFichier)); }

std::string NomOrdresSousFamille(TOrdreReseau& o, int rang) {
    std::string nom;
    o.GetString(rang, nom);
    return nom;
}

} // namespace

TOrdreCreerSousFamille::TOrdreCreerSousFamille(uint32_t famille, const std::string& nom) {
    SetCardinal(0, FamilleLireIdent(famille));
    // Names are cut to 16 characters before they travel: "Langues anciennes", 17 long, becomes
    // "Langues ancienne". A shorter or empty name passes unchanged.
    SetString(1, nom.substr(0, 16));
    SetCardinal(2, 0);
}

TErreur* TOrdreCreerSousFamille::Executer() {
    // Saved before the search that moves the families table to the parent family.
    TPositionSauvee familles(UniteFamilles().Table());
    TCrochetTable crochet;
    if (!U_OrdresSousFamille().Table() || !FamilleTrouverParIdent(GetCardinal(0))) return new TErreur("la famille n'existe pas!");
    SousFamille r;
    U_OrdresSousFamille().InitialiserEnregistrement(&r);
    r.Famille = StockageNumeroRecordCourant(UniteFamilles().Table());
    r.Nom.Affecter(NomOrdresSousFamille(*this, 1));
    // The Ident is reserved before the addition and given back if the store refuses the record.
    // From a counter of 5 the sub-family gets 6, and a refusal puts the counter back to 5.
    r.Ident = ++U_OrdresSousFamille().Compteur();
    C_OrdresSousFamille() = r;
    StockageAjouterRecord(U_OrdresSousFamille().Table());
    if (StockageStatut != 1) {
        --U_OrdresSousFamille().Compteur();
        return new TErreur("Impossible de cr\xE9" "er la sousfamille");
    }
    // The order now holds the Ident by which its sender can designate the new record.
    SetCardinal(2, r.Ident);
    ReseauTables.Signaler(kOperationCreation, U_OrdresSousFamille().IndexRegistre(), 0);
    FichierBaseDonnees.MarquerBaseModifiee();
    return nullptr;
}

TOrdreModifierNomSousFamille::TOrdreModifierNomSousFamille(uint32_t sousFamille, const std::string& nom) {
    SetCardinal(0, SousFamilleLireIdent(sousFamille));
    // Same limit of 16 characters as at creation.
    SetString(1, nom.substr(0, 16));
}

TErreur* TOrdreModifierNomSousFamille::Executer() {
    TCrochetTable crochet;
    if (!SousFamilleTrouverParIdent(GetCardinal(0)))
        return new TErreur("Impossible de modifier un article inexistant (TOrdreModifierNomSousFamille)");
    // Only the buffer changes here; the record itself changes with the rewrite that follows.
    C_OrdresSousFamille().Nom.Affecter(NomOrdresSousFamille(*this, 1));
    if (!RecrireOrdresSousFamille()) return new TErreur("Impossible de renommer la sousfamille");
    return nullptr;
}

TErreur* TOrdreModifierFamilleSousFamille::Executer() {
    TCrochetTable crochet;
    if (!SousFamilleTrouverParIdent(GetCardinal(0)))
        return new TErreur("Impossible de modifier un article inexistant (TOrdreModifierFamilleSousFamille)");
    // The number is noted before the family is searched for, and the table is put back on it
    // afterwards, so the record rewritten is the one named by parameter 0, whatever the search has
    // moved.
    const uint32_t sousFamille = StockageNumeroRecordCourant(U_OrdresSousFamille().Table());
    // An unknown family leaves the sub-family as it was and returns no error, whereas an unknown
    // sub-family returns one.
    if (!FamilleTrouverParIdent(GetCardinal(1))) return nullptr;
    StockageAllerAuRecord(U_OrdresSousFamille().Table(), sousFamille);
    C_OrdresSousFamille().Famille = StockageNumeroRecordCourant(UniteFamilles().Table());
    if (!RecrireOrdresSousFamille()) return new TErreur("Impossible de changer la famille");
    return nullptr;
}

TOrdreSupprimerSousFamille::TOrdreSupprimerSousFamille(uint32_t sousFamille) {
    SetCardinal(0, SousFamilleLireIdent(sousFamille));
}

TErreur* TOrdreSupprimerSousFamille::Executer() {
    TCrochetTable crochet;
    if (!SousFamilleTrouverParIdent(GetCardinal(0)))
        return new TErreur("Impossible de supprimer un article inexistant (TOrdreSupprimerSousFamille)");
    SupprimerCourantJournalise(U_OrdresSousFamille());
    return nullptr;
}

TOrdreSupprimerTableauSousFamille::TOrdreSupprimerTableauSousFamille(TTableauIndices* idents) {
    // From here the order owns the array, so the caller must neither delete it nor pass it to a
    // second order.
    possede_ = idents;
    SetTableauIndices(0, idents);
}

// An order read from a stream leaves its array to the reader that made it.
TOrdreSupprimerTableauSousFamille::~TOrdreSupprimerTableauSousFamille() { delete possede_; }

TErreur* TOrdreSupprimerTableauSousFamille::Executer() {
    TCrochetTable crochet;
    // A missing table counts as nothing to delete, not as a failure.
    if (!U_OrdresSousFamille().Table()) return nullptr;
    return SupprimerParIdents(U_OrdresSousFamille(), GetTableauIndices(0), [] { return SousFamilleSupprimer(); },
                              "TOrdreSupprimerTableauSousFamille", "la sousfamille %s n'a pas \xE9t\xE9 supprim\xE9!");
}

// Each order class is paired with the array whose positions its methods use as indexes; rename and
// change of family both have two parameters, but the second is a string in one and an Ident in the
// other.
void InitialiserOrdresSousFamille() {
    DeclarerParametresOrdre(TOrdreCreerSousFamille::Classe(), kParametresCreerOrdresSousFamille);
    DeclarerParametresOrdre(TOrdreModifierNomSousFamille::Classe(), kParametresNom);
    DeclarerParametresOrdre(TOrdreModifierFamilleSousFamille::Classe(), kParametresFamille);
    DeclarerParametresOrdre(TOrdreSupprimerSousFamille::Classe(), kParametresSupprimerOrdresSousFamille);
    DeclarerParametresOrdre(TOrdreSupprimerTableauSousFamille::Classe(), kParametresTableauOrdresSousFamille);
}

} // namespace tvl
