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

constexpr uint32_t kLongueurNom = 16;

TUniteTable& U() { return UniteMaquettesReleve(); }
MaquetteReleve& C() { return MaquetteReleveCourante(); }

std::string Nom(TOrdreReseau& o, int rang) {
    std::string nom;
    o.GetString(rang, nom);
    return nom.substr(0, kLongueurNom);
}

bool Trouver(uint32_t ident) { return U().Table() && MaquettesReleveTrouverParIdent(ident); }

// Rewrites the current template; on a refusal the buffer shows it as the store kept it.
bool Recrire() {
    const uint32_t numero = StockageNumeroRecordCourant(U().Table());
    if (RecrireCourantJournalise(U(), static_cast<uint32_t>(C().CleFichier))) return true;
    StockageAllerAuRecord(U().Table(), numero);
    return false;
}

TErreur* AffecterOption(TOrdreReseau& ordre, uint32_t option) {
    TCrochetTable crochet;
    if (!Trouver(ordre.GetCardinal(0))) return new TErreur("Impossible de modifier un article inexistant ");
    U().Tampon()[kDecalageOptionsMaquetteReleve + option] = ordre.GetBooleen(1) ? 1 : 0;
    if (!Recrire()) return new TErreur("Affectation  impossible");
    return nullptr;
}

constexpr TParametreOrdre kParametresCreer[] = {{"Libelle", "STRING", tkString},
                                                 {"IdentMaquetteReleve", "CARDINAL", tkInteger, kSensReponse}};
constexpr TParametreOrdre kParametresLibelle[] = {{"IdentMaquetteReleve", "CARDINAL", tkInteger}, {"Libelle", "STRING", tkString}};
constexpr TParametreOrdre kParametresSupprimer[] = {{"IdentMaquetteReleve", "CARDINAL", tkInteger}};
constexpr TParametreOrdre kParametresTableau[] = {{"TableauIdentMaquetteReleve", "TTableauIndices", tkClass}};

// Option orders: the ident, then the Boolean under the option's name.
#define TVL_PARAMETRES_OPTION(Nom, Defaut) \
    constexpr TParametreOrdre kParametres##Nom[] = {{"IdentMaquetteReleve", "CARDINAL", tkInteger}, {#Nom, "BOOLEAN", tkEnumeration}};
TVL_OPTIONS_MAQUETTE_RELEVE(TVL_PARAMETRES_OPTION)
#undef TVL_PARAMETRES_OPTION

// The rank of each option in disk order.
enum RangOption : uint32_t {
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
    if (!U().Table()) return new TErreur("Impossible de cr\xE9" "er la MaquetteReleve");
    MaquetteReleve r;
    MaquetteReleveInitialiserParDefaut(r);
    r.Ident = ++U().Compteur();
    r.Nom.Affecter(Nom(*this, 0));
    C() = r;
    StockageAjouterRecord(U().Table());
    if (StockageStatut != 1) {
        --U().Compteur();
        return new TErreur("Impossible de cr\xE9" "er la MaquetteReleve");
    }
    SetCardinal(1, r.Ident);
    ReseauTables.Signaler(kOperationCreation, U().IndexRegistre(), 0);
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
    if (!Trouver(GetCardinal(0)))
        return new TErreur("Impossible de modifier un article inexistant (TOrdreModifierNomMaquetteReleve)");
    if (MaquetteReleveEstStandard()) return nullptr;
    C().Nom.Affecter(Nom(*this, 1));
    if (!Recrire()) return new TErreur("Impossible de renommer la MaquetteReleve");
    return nullptr;
}

#define TVL_DEFINIR_ORDRE_OPTION(Nom, Defaut)                                                               \
    TVL_DEFINIR_CLASSE(TOrdreModifier##Nom##MaquetteReleve, TOrdreReseau, nullptr,                          \
                       CreerVierge<TOrdreModifier##Nom##MaquetteReleve>)                                    \
    TOrdreModifier##Nom##MaquetteReleve::TOrdreModifier##Nom##MaquetteReleve(uint32_t maquette, bool valeur) { \
        SetCardinal(0, MaquetteReleveIdent(maquette));                                                      \
        SetBooleen(1, valeur);                                                                              \
    }                                                                                                       \
    TErreur* TOrdreModifier##Nom##MaquetteReleve::Executer() { return AffecterOption(*this, kRang##Nom); }
TVL_OPTIONS_MAQUETTE_RELEVE(TVL_DEFINIR_ORDRE_OPTION)
#undef TVL_DEFINIR_ORDRE_OPTION

TOrdreReseau* CreerOrdreOptionMaquetteReleve(uint32_t option, uint32_t maquette, bool valeur) {
    uint32_t rang = 0;
#define TVL_CREER_ORDRE_OPTION(Nom, Defaut) \
    if (rang++ == option) return new TOrdreModifier##Nom##MaquetteReleve(maquette, valeur);
    TVL_OPTIONS_MAQUETTE_RELEVE(TVL_CREER_ORDRE_OPTION)
#undef TVL_CREER_ORDRE_OPTION
    return nullptr;
}

TOrdreSupprimerMaquetteReleve::TOrdreSupprimerMaquetteReleve(uint32_t maquette) { SetCardinal(0, MaquetteReleveIdent(maquette)); }

// As for the new name: the template the order names decides whether it is the standard one.
TErreur* TOrdreSupprimerMaquetteReleve::Executer() {
    TCrochetTable crochet;
    if (!Trouver(GetCardinal(0)))
        return new TErreur("Impossible de supprimer un article inexistant (TOrdreSupprimerMaquetteReleve)");
    if (MaquetteReleveEstStandard()) return nullptr;
    SupprimerCourantJournalise(U());
    return nullptr;
}

TOrdreSupprimerTableauMaquetteReleve::TOrdreSupprimerTableauMaquetteReleve(TTableauIndices* idents) {
    possede_ = idents;
    SetTableauIndices(0, idents);
}

// An order read from a stream leaves its array to the reader that made it.
TOrdreSupprimerTableauMaquetteReleve::~TOrdreSupprimerTableauMaquetteReleve() { delete possede_; }

TErreur* TOrdreSupprimerTableauMaquetteReleve::Executer() {
    TCrochetTable crochet;
    if (!U().Table()) return nullptr;
    return SupprimerParIdents(
        U(), GetTableauIndices(0), [] { return MaquetteReleveEstStandard() || !MaquetteReleveSupprimer(); },
        "TOrdreSupprimerTableauMaquetteReleve", "la MaquetteReleve %s n'a pas \xE9t\xE9 supprim\xE9!");
}

void InitialiserOrdresMaquetteReleve() {
    DeclarerParametresOrdre(TOrdreCreerMaquetteReleve::Classe(), kParametresCreer);
    DeclarerParametresOrdre(TOrdreModifierLibelleMaquetteReleve::Classe(), kParametresLibelle);
    // The option orders in disk order, but for the regime before the repeating pupil.
#define TVL_DECLARER_ORDRE_OPTION(Nom, Defaut) \
    DeclarerParametresOrdre(TOrdreModifier##Nom##MaquetteReleve::Classe(), kParametres##Nom);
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
    DeclarerParametresOrdre(TOrdreSupprimerMaquetteReleve::Classe(), kParametresSupprimer);
    DeclarerParametresOrdre(TOrdreSupprimerTableauMaquetteReleve::Classe(), kParametresTableau);
}

} // namespace tvl
