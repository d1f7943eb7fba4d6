/*
 * Carries changes to a punishment's circumstance text as orders that can be built in one place and
 * executed in another. A constructor stores its arguments by position, and Executer reads the same
 * positions back, so the two sides share nothing but the order's parameters. Both Executer methods
 * open a TCrochetTable first and keep it until they return. The result is nullptr on success,
 * otherwise a TErreur created with new. InitialiserOrdresPunition ties the parameter lists to the
 * two classes.
 */
#include "tables/viescolaire/TvlOrdresPunition.h"

#include <memory>

#include "foundation/Erreurs.h"
#include "foundation/Trace.h"
#include "objectdb/TableauIndices.h"
#include "recordstore/ConversionsStockage.h"
#include "recordstore/NetQa.h"
#include "tables/OrdresTables.h"
#include "tables/viescolaire/TvlPunition.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TOrdreModifierCirconstancePunition, TOrdreReseau, nullptr, CreerVierge<TOrdreModifierCirconstancePunition>)
TVL_DEFINIR_CLASSE(TOrdreModifierCirconstanceTableauPunitions, TOrdreReseauTavelin, nullptr,
                   CreerVierge<TOrdreModifierCirconstanceTableauPunitions>)

namespace {

// The rank of an entry is the index used by the setters and getters below: 0 is the Ident, 1 the
// text. Reordering entries means changing those calls too.
constexpr TParametreOrdre kParametresCirconstance[] = {{"IdentPunition", "CARDINAL", tkInteger},
                                                       {"Circonstance", "STRING", tkString}};
constexpr TParametreOrdre kParametresTableauOrdresPunition[] = {{"TableauIdentPunitions", "TTableauIndices", tkClass},
                                                  {"Circonstance", "STRING", tkString}};

TUniteTable& U_OrdresPunition() { return UnitePunitions(); }

} // namespace

TOrdreModifierCirconstancePunition::TOrdreModifierCirconstancePunition(uint32_t numero, const std::string& circonstance) {
    SetCardinal(0, PunitionDonnerIdent(numero));
    // Keeps at most 255 bytes: a text of 300 loses its last 45. Executer cuts again, because an
    // order created blank and then filled never passes through this constructor.
    SetString(1, circonstance.substr(0, 255));
}

TErreur* TOrdreModifierCirconstancePunition::Executer() {
    TCrochetTable crochet;
    // The search also makes the found punishment current, which PunitionCourante() relies on
    // below. The table test must stay first so that no search runs without a table.
    if (!U_OrdresPunition().Table() || !PunitionsTrouverParIdent(GetCardinal(0)))
        return new TErreur("Impossible de modifier un article inexistant ");
    std::string texte;
    GetString(1, texte);
    PunitionCourante().Circonstance.Affecter(texte.substr(0, 255));
    if (!RecrireCourantJournalise(U_OrdresPunition(), static_cast<uint32_t>(PunitionCourante().CleFichier))) {
        // The refused text is still in the record held in memory. Going to the same record number
        // again reloads the stored values over it.
        StockageAllerAuRecord(U_OrdresPunition().Table(), StockageNumeroRecordCourant(U_OrdresPunition().Table()));
        return new TErreur("Affectation Circonstance \xE0 punition impossible");
    }
    return nullptr;
}

TOrdreModifierCirconstanceTableauPunitions::TOrdreModifierCirconstanceTableauPunitions(TTableauIndices* idents,
                                                                                       const std::string& circonstance) {
    // Parameter 0 and possede_ are the same pointer, so the caller gives the array up here and
    // must not delete it. A blank order keeps possede_ null, and its destructor then deletes
    // nothing.
    possede_ = idents;
    SetTableauIndices(0, idents);
    SetString(1, circonstance);
}

// An order read from a stream leaves its array to the reader that made it.
TOrdreModifierCirconstanceTableauPunitions::~TOrdreModifierCirconstanceTableauPunitions() { delete possede_; }

TErreur* TOrdreModifierCirconstanceTableauPunitions::Executer() {
    TCrochetTable crochet;
    // With no table open this order ends without an error, whereas the order for one punishment
    // returns one.
    if (!U_OrdresPunition().Table()) return nullptr;
    std::string texte;
    GetString(1, texte);
    std::unique_ptr<TTableauIndices> numeros = ConvertirIdentsEnNumeros(GetTableauIndices(0), U_OrdresPunition().Table());
    TErreur* erreur = nullptr;
    // The array is read from 1 to NombreElements() inclusive, not from 0.
    for (int32_t i = 1; i <= numeros->NombreElements(); ++i) {
        const uint32_t numero = (*numeros)[i];
        // 0 stands for no record; the entry is passed over without an error.
        if (numero == 0) continue;
        // A refusal does not stop the loop. With three punishments and the second refused, the
        // first and third are still changed, and the returned error has one cause, which gives the
        // record number and not the Ident.
        if (!PunitionModifierCirconstanceDe(numero, texte))
            AjouterCause(erreur, "TOrdreModifierCirconstanceTableauPunitions",
                         new TErreur(FormaterTexte("La punition %s n'a pas \xE9t\xE9 modifi\xE9" "e!", {std::to_string(numero)})));
    }
    return erreur;
}

void InitialiserOrdresPunition() {
    DeclarerParametresOrdre(TOrdreModifierCirconstancePunition::Classe(), kParametresCirconstance);
    DeclarerParametresOrdre(TOrdreModifierCirconstanceTableauPunitions::Classe(), kParametresTableauOrdresPunition);
}

// Nothing to release: the parameter lists are constants with static storage.
void FinaliserOrdresPunition() {}

} // namespace tvl
