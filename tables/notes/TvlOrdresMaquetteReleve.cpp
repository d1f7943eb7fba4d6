/*
 * Carries out the orders that create, rename, set the options of and delete transcript templates.
 * A constructor turns the local record number into an Ident and stores the parameters by rank;
 * Executer reads the same ranks inside a TCrochetTable, makes the named template current and
 * writes through its unit. The parameter tables declared by InitialiserOrdresMaquetteReleve
 * describe those ranks, so the three must change together. The list macro
 * TVL_OPTIONS_MAQUETTE_RELEVE produces the parameter tables, ranks, classes and factory cases of
 * the option orders. A refusal comes back as a new TErreur; nullptr also covers an order ignored
 * because it names the standard template.
 */
#include "tables/notes/TvlOrdresMaquetteReleve.h"

#include <memory>

#include "foundation/Erreurs.h"
#include "objectdb/TableauIndices.h"
#include "recordstore/NetQa.h"
#include "tables/OrdresTables.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TOrdreCreerMaquetteReleve, TOrdreReseau, nullptr, CreerVierge<TOrdreCreerMaquetteReleve>)
TVL_DEFINIR_CLASSE(TOrdreModifierLibelleMaquetteReleve, TOrdreReseau, nullptr, CreerVierge<TOrdreModifierLibelleMaquetteReleve>)
TVL_DEFINIR_CLASSE(TOrdreSupprimerMaquetteReleve, TOrdreReseau, nullptr, CreerVierge<TOrdreSupprimerMaquetteReleve>)
TVL_DEFINIR_CLASSE(TOrdreSupprimerTableauMaquetteReleve, TOrdreReseauTavelin, nullptr,
                   CreerVierge<TOrdreSupprimerTableauMaquetteReleve>)

namespace {

// Longest name kept, in bytes. The constructors cut to it and Executer cuts again, because an
// order rebuilt from a stream has not gone through those constructors.
constexpr uint32_t kLongueurNom = 16;

TUniteTable& U_OrdresMaquetteReleve() { return UniteMaquettesReleve(); }
MaquetteReleve& C_OrdresMaquetteReleve() { return MaquetteReleveCourante(); }

// A 20-byte name comes back as its first 16 bytes, a shorter one whole.
std::string NomOrdresMaquetteReleve(TOrdreReseau& o, int rang) {
    std::string nom;
    o.GetString(rang, nom);
    return nom.substr(0, kLongueurNom);
}

// On True the template is the current record, which the callers then change through the buffer.
// Without an open table the answer is False and no search is made.
bool TrouverOrdresMaquetteReleve(uint32_t ident) { return U_OrdresMaquetteReleve().Table() && MaquettesReleveTrouverParIdent(ident); }

// Rewrites the current template; on a refusal the buffer shows it as the store kept it.
bool RecrireOrdresMaquetteReleve() {
    // The number is taken before the write, so that the refusal path can return to this very
    // record.
    const uint32_t numero = StockageNumeroRecordCourant(U_OrdresMaquetteReleve().Table());
    if (RecrireCourantJournalise(U_OrdresMaquetteReleve(), static_cast<uint32_t>(C_OrdresMaquetteReleve().CleFichier))) return true;
    StockageAllerAuRecord(U_OrdresMaquetteReleve().Table(), numero);
    return false;
}

// Common body of the option orders: parameter 0 holds the Ident and parameter 1 the new value.
TErreur* AffecterOption(TOrdreReseau& ordre, uint32_t option) {
    TCrochetTable crochet;
    if (!TrouverOrdresMaquetteReleve(ordre.GetCardinal(0))) return new TErreur("Impossible de modifier un article inexistant ");
    // The options are consecutive bytes of the record, so the rank serves as the offset: rank 3
    // writes the fourth option byte. Changing the order of the option list would make the orders
    // write other options.
    U_OrdresMaquetteReleve().Tampon()[kDecalageOptionsMaquetteReleve + option] = ordre.GetBooleen(1) ? 1 : 0;
    if (!RecrireOrdresMaquetteReleve()) return new TErreur("Affectation  impossible");
    return nullptr;
}

// The Ident is a reply parameter: it leaves as 0 and Executer fills it in.
constexpr TParametreOrdre kParametresCreerOrdresMaquetteReleve[] = {{"Libelle", "STRING", tkString},
                                                 {"IdentMaquetteReleve", "CARDINAL", tkInteger, kSensReponse}};
constexpr TParametreOrdre kParametresLibelleOrdresMaquetteReleve[] = {{"IdentMaquetteReleve", "CARDINAL", tkInteger}, {"Libelle", "STRING", tkString}};
constexpr TParametreOrdre kParametresSupprimerOrdresMaquetteReleve[] = {{"IdentMaquetteReleve", "CARDINAL", tkInteger}};
constexpr TParametreOrdre kParametresTableauOrdresMaquetteReleve[] = {{"TableauIdentMaquetteReleve", "TTableauIndices", tkClass}};

// Option orders: the ident, then the Boolean under the option's name.
#define TVL_PARAMETRES_OPTION(NomOrdresMaquetteReleve, Defaut) \
    constexpr TParametreOrdre kParametres##NomOrdresMaquetteReleve[] = {{"IdentMaquetteReleve", "CARDINAL", tkInteger}, {#NomOrdresMaquetteReleve, "BOOLEAN", tkEnumeration}};
TVL_OPTIONS_MAQUETTE_RELEVE(TVL_PARAMETRES_OPTION)
#undef TVL_PARAMETRES_OPTION

// The rank of each option in disk order.
enum RangOption : uint32_t {
// The enumerators count from 0 in list order, so the 23 options take ranks 0 to 22. Each option
// order hands its rank to AffecterOption.
#define TVL_RANG_OPTION(Nom, Defaut) kRang##Nom,
    TVL_OPTIONS_MAQUETTE_RELEVE(TVL_RANG_OPTION)
#undef TVL_RANG_OPTION
};

} // namespace

TOrdreCreerMaquetteReleve::TOrdreCreerMaquetteReleve(const std::string& nom) {
    SetString(0, nom.substr(0, kLongueurNom));
    SetCardinal(1, 0);
}

TErreur* TOrdreCreerMaquetteReleve::Executer() {
    TCrochetTable crochet;
    if (!U_OrdresMaquetteReleve().Table()) return new TErreur("Impossible de cr\xE9" "er la MaquetteReleve");
    MaquetteReleve r;
    MaquetteReleveInitialiserParDefaut(r);
    // The Ident must be in the record before it is stored, so the counter moves first. A refused
    // insertion takes it back: from 41 to 42, then to 41 again.
    r.Ident = ++U_OrdresMaquetteReleve().Compteur();
    r.Nom.Affecter(NomOrdresMaquetteReleve(*this, 0));
    // The insertion stores the table's current buffer, hence the copy of the prepared record into
    // it just before.
    C_OrdresMaquetteReleve() = r;
    StockageAjouterRecord(U_OrdresMaquetteReleve().Table());
    // A status of 1 means success; another value undoes the counter.
    if (StockageStatut != 1) {
        --U_OrdresMaquetteReleve().Compteur();
        return new TErreur("Impossible de cr\xE9" "er la MaquetteReleve");
    }
    // The reply, the creation signal and the modified mark come after the status test, so a
    // refused creation produces none of them.
    SetCardinal(1, r.Ident);
    ReseauTables.Signaler(kOperationCreation, U_OrdresMaquetteReleve().IndexRegistre(), 0);
    FichierBaseDonnees.MarquerBaseModifiee();
    return nullptr;
}

TOrdreModifierLibelleMaquetteReleve::TOrdreModifierLibelleMaquetteReleve(uint32_t maquette, const std::string& nom) {
    SetCardinal(0, MaquetteReleveIdent(maquette));
    SetString(1, nom.substr(0, kLongueurNom));
}

// The standard template is the one the order names, not whatever template this station has current:
// an order built elsewhere must neither rename the standard one nor be lost on it.
TErreur* TOrdreModifierLibelleMaquetteReleve::Executer() {
    TCrochetTable crochet;
    if (!TrouverOrdresMaquetteReleve(GetCardinal(0)))
        return new TErreur("Impossible de modifier un article inexistant (TOrdreModifierNomMaquetteReleve)");
    // MaquetteReleveEstStandard takes no argument and judges the current template, so the search
    // has to come first. The order then ends without an error and without a change.
    if (MaquetteReleveEstStandard()) return nullptr;
    C_OrdresMaquetteReleve().Nom.Affecter(NomOrdresMaquetteReleve(*this, 1));
    if (!RecrireOrdresMaquetteReleve()) return new TErreur("Impossible de renommer la MaquetteReleve");
    return nullptr;
}

// Each expansion registers one option's order class, stores the Ident and the value in ranks 0 and
// 1, and ties Executer to that option's rank.
#define TVL_DEFINIR_ORDRE_OPTION(NomOrdresMaquetteReleve, Defaut)                                                               \
    TVL_DEFINIR_CLASSE(TOrdreModifier##NomOrdresMaquetteReleve##MaquetteReleve, TOrdreReseau, nullptr,                          \
                       CreerVierge<TOrdreModifier##NomOrdresMaquetteReleve##MaquetteReleve>)                                    \
    TOrdreModifier##NomOrdresMaquetteReleve##MaquetteReleve::TOrdreModifier##NomOrdresMaquetteReleve##MaquetteReleve(uint32_t maquette, bool valeur) { \
        SetCardinal(0, MaquetteReleveIdent(maquette));                                                      \
        SetBooleen(1, valeur);                                                                              \
    }                                                                                                       \
    TErreur* TOrdreModifier##NomOrdresMaquetteReleve##MaquetteReleve::Executer() { return AffecterOption(*this, kRang##NomOrdresMaquetteReleve); }
TVL_OPTIONS_MAQUETTE_RELEVE(TVL_DEFINIR_ORDRE_OPTION)
#undef TVL_DEFINIR_ORDRE_OPTION

TOrdreReseau* CreerOrdreOptionMaquetteReleve(uint32_t option, uint32_t maquette, bool valeur) {
    // The expansion is a chain of tests that advances rang at each step: option 2 fails against 0
    // and 1, then matches the third entry. An option past the end reaches the final nullptr.
    uint32_t rang = 0;
#define TVL_CREER_ORDRE_OPTION(NomOrdresMaquetteReleve, Defaut) \
    if (rang++ == option) return new TOrdreModifier##NomOrdresMaquetteReleve##MaquetteReleve(maquette, valeur);
    TVL_OPTIONS_MAQUETTE_RELEVE(TVL_CREER_ORDRE_OPTION)
#undef TVL_CREER_ORDRE_OPTION
    return nullptr;
}

TOrdreSupprimerMaquetteReleve::TOrdreSupprimerMaquetteReleve(uint32_t maquette) { SetCardinal(0, MaquetteReleveIdent(maquette)); }

// As for the new name: the template the order names decides whether it is the standard one.
TErreur* TOrdreSupprimerMaquetteReleve::Executer() {
    TCrochetTable crochet;
    if (!TrouverOrdresMaquetteReleve(GetCardinal(0)))
        return new TErreur("Impossible de supprimer un article inexistant (TOrdreSupprimerMaquetteReleve)");
    // Tested once the search has made the named template current; the standard one stays and no
    // error is returned.
    if (MaquetteReleveEstStandard()) return nullptr;
    SupprimerCourantJournalise(U_OrdresMaquetteReleve());
    return nullptr;
}

TOrdreSupprimerTableauMaquetteReleve::TOrdreSupprimerTableauMaquetteReleve(TTableauIndices* idents) {
    // The pointer is kept apart from parameter 0 so that the destructor knows what it owns. It
    // stays null in a blank order, where the delete does nothing.
    possede_ = idents;
    SetTableauIndices(0, idents);
}

// An order read from a stream leaves its array to the reader that made it.
TOrdreSupprimerTableauMaquetteReleve::~TOrdreSupprimerTableauMaquetteReleve() { delete possede_; }

TErreur* TOrdreSupprimerTableauMaquetteReleve::Executer() {
    TCrochetTable crochet;
    // With no table open the order ends quietly, whereas the deletion of a single template returns
    // an error.
    if (!U_OrdresMaquetteReleve().Table()) return nullptr;
    // The lambda answers True when the template stays: either it is the standard one, in which
    // case no deletion is tried, or MaquetteReleveSupprimer answered False.
    return SupprimerParIdents(
        U_OrdresMaquetteReleve(), GetTableauIndices(0), [] { return MaquetteReleveEstStandard() || !MaquetteReleveSupprimer(); },
        "TOrdreSupprimerTableauMaquetteReleve", "la MaquetteReleve %s n'a pas \xE9t\xE9 supprim\xE9!");
}

void InitialiserOrdresMaquetteReleve() {
    DeclarerParametresOrdre(TOrdreCreerMaquetteReleve::Classe(), kParametresCreerOrdresMaquetteReleve);
    DeclarerParametresOrdre(TOrdreModifierLibelleMaquetteReleve::Classe(), kParametresLibelleOrdresMaquetteReleve);
    // The option orders in disk order, but for the regime before the repeating pupil.
#define TVL_DECLARER_ORDRE_OPTION(NomOrdresMaquetteReleve, Defaut) \
    DeclarerParametresOrdre(TOrdreModifier##NomOrdresMaquetteReleve##MaquetteReleve::Classe(), kParametres##NomOrdresMaquetteReleve);
    // These lines are written out because their order differs from the option list, so a new
    // option has to be added here too. The second argument is not used by this macro.
    TVL_DECLARER_ORDRE_OPTION(AfficherEnteteEtablissement, 1)
    TVL_DECLARER_ORDRE_OPTION(AfficherAdresse, 1)
    TVL_DECLARER_ORDRE_OPTION(AfficherPrenomNom, 0)
    TVL_DECLARER_ORDRE_OPTION(AfficherPhotoEleve, 0)
    TVL_DECLARER_ORDRE_OPTION(AfficherNoNational, 0)
    TVL_DECLARER_ORDRE_OPTION(AfficherRegime, 0)
    TVL_DECLARER_ORDRE_OPTION(AfficherRedoublant, 0)
    TVL_DECLARER_ORDRE_OPTION(AfficherEtabPrecedent, 0)
    TVL_DECLARER_ORDRE_OPTION(AfficherAbsences, 0)
    TVL_DECLARER_ORDRE_OPTION(AfficherRetards, 0)
    TVL_DECLARER_ORDRE_OPTION(AfficherProfPrincipal, 0)
    TVL_DECLARER_ORDRE_OPTION(AfficherCommentaire, 1)
    TVL_DECLARER_ORDRE_OPTION(AfficherDate, 1)
    TVL_DECLARER_ORDRE_OPTION(AfficherCoefficients, 1)
    TVL_DECLARER_ORDRE_OPTION(AfficherMoyenneDevoirs, 0)
    TVL_DECLARER_ORDRE_OPTION(AfficheMoyennesAnneeEtPeriode, 0)
    TVL_DECLARER_ORDRE_OPTION(AfficheMoyennesInfEtSup, 0)
    TVL_DECLARER_ORDRE_OPTION(CentrerLaMoyenne, 0)
    TVL_DECLARER_ORDRE_OPTION(AfficherAppreciations, 0)
    TVL_DECLARER_ORDRE_OPTION(AfficherAppreciationParSousService, 0)
    TVL_DECLARER_ORDRE_OPTION(AfficherAppreciationPiedDeReleve, 0)
    TVL_DECLARER_ORDRE_OPTION(AppliquerOrdreMatiereBulletin, 0)
    TVL_DECLARER_ORDRE_OPTION(OrientationPortrait, 1)
#undef TVL_DECLARER_ORDRE_OPTION
    DeclarerParametresOrdre(TOrdreSupprimerMaquetteReleve::Classe(), kParametresSupprimerOrdresMaquetteReleve);
    DeclarerParametresOrdre(TOrdreSupprimerTableauMaquetteReleve::Classe(), kParametresTableauOrdresMaquetteReleve);
}

} // namespace tvl
