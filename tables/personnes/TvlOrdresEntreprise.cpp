/*
 * Rewrites one address line or the country of a company, each through its own order.
 * ModifierAdresseEntreprise picks the order for the current company, whose constructor stores the
 * Ident and the shortened text. Executer then finds the company by that Ident and passes a small
 * function to AffecterOrdresEntreprise, which does the common work of writing, signalling and
 * marking the base. The four address classes differ only in their name and line index, so a macro
 * defines them.
 */
#include "tables/personnes/TvlOrdresEntreprise.h"

#include "foundation/Erreurs.h"
#include "recordstore/NetQa.h"
#include "tables/OrdresTables.h"
#include "tables/personnes/TvlEntreprises.h"

namespace tvl {

namespace {

TUniteTable& U_OrdresEntreprise() { return UniteEntreprises(); }
Entreprise& C_OrdresEntreprise() { return EntrepriseCourante(); }

// Finds the company of parameter 0, lets `changer` write the field, rewrites the record.
template <class F>
TErreur* AffecterOrdresEntreprise(TOrdreReseau& ordre, F&& changer) {
    // Held from the search to the signalling, since all these steps rely on the same current
    // record.
    TCrochetTable crochet;
    if (!U_OrdresEntreprise().Table() || !EntreprisesTrouverParIdent(ordre.GetCardinal(0)))
        return new TErreur("Impossible de modifier un article inexistant ");
    // Runs only once the company is found, on the current record itself, so what it assigns is
    // what the next call writes.
    changer(C_OrdresEntreprise());
    StockageModifierRecord(U_OrdresEntreprise().Table());
    // Must directly follow the write, before another storage call can change the shared status. On
    // refusal nothing is signalled.
    if (StockageStatut != 0) return new TErreur("Affectation Entreprise impossible");
    ReseauTables.Signaler(kOperationModification, U_OrdresEntreprise().IndexRegistre(), static_cast<uint32_t>(C_OrdresEntreprise().CleFichier));
    FichierBaseDonnees.MarquerBaseModifiee();
    return nullptr;
}

// The line counts from 0 here, whereas ModifierAdresseEntreprise counts from 1.
TErreur* AffecterAdresseOrdresEntreprise(TOrdreReseau& ordre, int ligne) {
    std::string texte;
    ordre.GetString(1, texte);
    return AffecterOrdresEntreprise(ordre, [&](Entreprise& e) { e.Adresse[ligne].Affecter(texte); });
}

void ConstruireOrdresEntreprise(TOrdreReseau& ordre, uint32_t entreprise, const std::string& texte) {
    ordre.SetCardinal(0, EntrepriseIdentDeNumero(entreprise));
    // Keeps at most 32 bytes: a text of 40 loses its last 8, and a shorter or empty one is
    // unchanged.
    ordre.SetString(1, texte.substr(0, 32));
}

// One row per address line, row 0 for Adresse1. In each row the entry's position is the parameter
// index: 0 for the Ident, 1 for the text.
constexpr TParametreOrdre kParametresOrdresEntreprise[4][2] = {
    {{"IdentEntreprise", "CARDINAL", tkInteger}, {"Adresse1", "STRING", tkString}},
    {{"IdentEntreprise", "CARDINAL", tkInteger}, {"Adresse2", "STRING", tkString}},
    {{"IdentEntreprise", "CARDINAL", tkInteger}, {"Adresse3", "STRING", tkString}},
    {{"IdentEntreprise", "CARDINAL", tkInteger}, {"Adresse4", "STRING", tkString}},
};
constexpr TParametreOrdre kParametresPaysOrdresEntreprise[] = {{"IdentEntreprise", "CARDINAL", tkInteger},
                                                {"NumeroPays", "CARDINAL", tkInteger}};

} // namespace

// Defines the class entry, the constructor and Executer of one address order; the line index is
// fixed at compile time and does not travel as a parameter.
#define TVL_DEFINIR_ORDRE_ADRESSEOrdresEntreprise(Classe, ligne)                                                     \
    TVL_DEFINIR_CLASSE(Classe, TOrdreReseau, nullptr, CreerVierge<Classe>)                           \
    Classe::Classe(uint32_t entreprise, const std::string& texte) { ConstruireOrdresEntreprise(*this, entreprise, texte); } \
    TErreur* Classe::Executer() { return AffecterAdresseOrdresEntreprise(*this, ligne); }

// The class number is one more than the index: Adresse1 writes Adresse[0], Adresse4 writes
// Adresse[3].
TVL_DEFINIR_ORDRE_ADRESSEOrdresEntreprise(TOrdreModifierAdresse1Entreprise, 0)
TVL_DEFINIR_ORDRE_ADRESSEOrdresEntreprise(TOrdreModifierAdresse2Entreprise, 1)
TVL_DEFINIR_ORDRE_ADRESSEOrdresEntreprise(TOrdreModifierAdresse3Entreprise, 2)
TVL_DEFINIR_ORDRE_ADRESSEOrdresEntreprise(TOrdreModifierAdresse4Entreprise, 3)
#undef TVL_DEFINIR_ORDRE_ADRESSEOrdresEntreprise

TVL_DEFINIR_CLASSE(TOrdreModifierPaysEntreprise, TOrdreReseau, nullptr, CreerVierge<TOrdreModifierPaysEntreprise>)

TErreur* TOrdreModifierPaysEntreprise::Executer() {
    // The number is stored as received, with no search for the country.
    const uint32_t pays = GetCardinal(1);
    return AffecterOrdresEntreprise(*this, [pays](Entreprise& e) { e.Pays = pays; });
}

bool ModifierAdresseEntreprise(int ligne, const std::string& texte) {
    TTableStockage* t = UniteEntreprises().Table();
    if (!t || ligne < 1 || ligne > 4) return false;
    const uint32_t numero = StockageNumeroRecordCourant(t);
    switch (ligne) {
    case 1: return OrdreReussi(new TOrdreModifierAdresse1Entreprise(numero, texte));
    case 2: return OrdreReussi(new TOrdreModifierAdresse2Entreprise(numero, texte));
    case 3: return OrdreReussi(new TOrdreModifierAdresse3Entreprise(numero, texte));
    default: return OrdreReussi(new TOrdreModifierAdresse4Entreprise(numero, texte));
    }
}

void InitialiserOrdresEntreprise() {
    // The row index must match the class, or an order would be declared with another line's
    // parameter name.
    DeclarerParametresOrdre(TOrdreModifierAdresse1Entreprise::Classe(), kParametresOrdresEntreprise[0]);
    DeclarerParametresOrdre(TOrdreModifierAdresse2Entreprise::Classe(), kParametresOrdresEntreprise[1]);
    DeclarerParametresOrdre(TOrdreModifierAdresse3Entreprise::Classe(), kParametresOrdresEntreprise[2]);
    DeclarerParametresOrdre(TOrdreModifierAdresse4Entreprise::Classe(), kParametresOrdresEntreprise[3]);
    DeclarerParametresOrdre(TOrdreModifierPaysEntreprise::Classe(), kParametresPaysOrdresEntreprise);
}

} // namespace tvl
