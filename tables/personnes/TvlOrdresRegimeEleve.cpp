/*
 * Clears the Internat field of one regime, designated by its Ident rather than by its record
 * number. The constructor reads the Ident into parameter 0; Executer finds the record again from
 * it, rewrites it as the current record, then signals the change and marks the base as modified.
 */
#include "tables/personnes/TvlOrdresRegimeEleve.h"

#include "foundation/Erreurs.h"
#include "recordstore/NetBases.h"
#include "recordstore/NetQa.h"
#include "tables/personnes/TvlRegimeEleve.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TOrdreModifierInternatRegimeEleve, TOrdreReseau, nullptr,
                   CreerVierge<TOrdreModifierInternatRegimeEleve>)

namespace {
constexpr TParametreOrdre kParametresOrdresRegimeEleve[] = {{"IdentRegime", "CARDINAL", tkInteger}};
} // namespace

TOrdreModifierInternatRegimeEleve::TOrdreModifierInternatRegimeEleve(uint32_t regime) {
    // Stays 0 if the lambda is not run, and Executer refuses an Ident of 0.
    uint32_t ident = 0;
    SurEnregistrement(UniteRegimesEleve(), regime, [&] { ident = RegimeEleveCourant().Ident; });
    SetCardinal(0, ident);
}

TErreur* TOrdreModifierInternatRegimeEleve::Executer() {
    TCrochetTable crochet;
    TUniteTable& u = UniteRegimesEleve();
    if (!u.Table() || IdentRegime() == 0 || !RegimesEleveTrouverParIdent(IdentRegime()))
        return new TErreur("Impossible de modifier un article inexistant ");
    RegimeEleveCourant().Internat = 0;
    StockageModifierRecord(u.Table());
    // A rewrite succeeds with status 0; signalling before this test would announce a change that
    // the store refused.
    if (StockageStatut != 0) return new TErreur("Affectation Internat impossible");
    ReseauTables.Signaler(kOperationModification, u.IndexRegistre(), static_cast<uint32_t>(RegimeEleveCourant().CleFichier));
    FichierBaseDonnees.MarquerBaseModifiee();
    return nullptr;
}

void InitialiserOrdresRegimeEleve() { DeclarerParametresOrdre(TOrdreModifierInternatRegimeEleve::Classe(), kParametresOrdresRegimeEleve); }
void FinaliserOrdresRegimeEleve() {}

} // namespace tvl
