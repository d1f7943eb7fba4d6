#include "tables/personnes/TvlSituation.h"

#include <memory>

#include "tables/CatalogueTables.h"
namespace tvl {

namespace {

bool DecoderSituation(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Situation*>(m);
    r.Ident = LireU32(d);
    r.Code.Lire(d + 4);
    r.Libelle.Lire(d + 9);
    return true;
}

void CoderSituation(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const Situation*>(m);
    EcrireU32(r.Ident, d);
    r.Code.Ecrire(d + 4);
    r.Libelle.Ecrire(d + 9);
}

void DefinirIndexSituation(TTableStockage* t) {
    const auto& b = EnregistrementCourant<Situation>(t);
    StockageDefinirIndex(t, 2, 2, true);
    StockageDefinirPartieCle(t, 2, 1, &b.Code, sizeof b.Code, ComparerChaineCourte);
    StockageDefinirPartieCle(t, 2, 2, &b.Libelle, sizeof b.Libelle, ComparerChaineCourte);
}

std::unique_ptr<TUniteTable> UniteSituation;

} // namespace

DescriptionTable DescriptionSituations() {
    DescriptionTable d;
    DecrireEnregistrement<Situation>(d);
    d.Tag = ".SIT";
    d.NumeroTable = 30;
    d.EmplacementCompteur = 28;
    d.OctetCommande = 0x25;
    d.TailleDisque = 52;
    d.Dispositions = {{{0, 0, 0, 0}, 52, DecoderSituation}};
    d.Coder = CoderSituation;
    d.NombreIndex = 3;
    d.DefinirIndex = DefinirIndexSituation;
    d.FusionEnTransfert = false;
    return d;
}

TVL_DEFINIR_UNITE(Situation, Situations, SituationCourante, *UniteSituation)

bool CreerSituation(const std::string& code, const std::string& libelle) {
    Situation r;
    SituationsInitialiserEnregistrement(r);
    r.Code.Affecter(code);
    r.Libelle.Affecter(libelle);
    return UniteSituation->Creer(&r, CM_CREER_SITUATION);
}

bool ModifierCodeSituation(const std::string& code) {
    return ModifierTexteCourant<4>(*UniteSituation, CM_MODIFIER_CODE_SITUATION, offsetof(Situation, Code), code);
}
bool ModifierLibelleSituation(const std::string& libelle) {
    return ModifierTexteCourant<40>(*UniteSituation, CM_MODIFIER_LIBELLE_SITUATION, offsetof(Situation, Libelle), libelle);
}

bool SituationEstUtilisee() {
    return ReferenceTenueParEvenements(".SIT", kSituationResponsables, ".REP", NumeroCourant(*UniteSituation));
}

void SupprimerSituation() {
    UniteSituation->Supprimer(CM_SUPPRIMER_SITUATION,
                              [] { UniteSituation->AnnoncerAvantSuppression(NumeroCourant(*UniteSituation)); });
}

void InitialiserSituations() {
    ConstruireUnite(UniteSituation, DescriptionSituations());
}

void FinaliserSituations() {
    UniteSituation.reset();
}

} // namespace tvl
