/*
 * Binds the module records to the shared table unit: a codec between memory and disk, the index
 * definitions, and the create, change, delete and search operations. The unit receives the first
 * two through DescriptionMefs, and the operations dereference UniteMEF, so InitialiserMefs has to
 * come first. Searches and index keys share the current record's buffer: a search writes its key
 * there, then looks it up.
 */
#include "tables/structure/TvlMEF.h"

#include <memory>

#include "tables/CatalogueTables.h"
namespace tvl {

namespace {

constexpr uint32_t kIndexCodes = 2;

// The codec leaves CleFichier out, so each disk offset is the memory offset less 4: CodeSpecialite
// is at 15 in memory and at 11 on disk. The last field ends at 18 + 41 = 59, within the 60 bytes
// of TailleDisque.
bool DecoderMEF(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Mef*>(m);
    r.Ident = LireU32(d);
    r.CodeFormation.Lire(d + 4);
    r.CodeSpecialite.Lire(d + 11);
    r.Libelle.Lire(d + 18);
    return true;
}

void CoderMEF(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const Mef*>(m);
    EcrireU32(r.Ident, d);
    r.CodeFormation.Ecrire(d + 4);
    r.CodeSpecialite.Ecrire(d + 11);
    r.Libelle.Ecrire(d + 18);
}

void DefinirIndexMEF(TTableStockage* t) {
    const auto& b = EnregistrementCourant<Mef>(t);
    // The 3 is the number of key parts defined below. Each part is an address inside the current
    // record's buffer, which is why a search fills those fields first.
    StockageDefinirIndex(t, kIndexCodes, 3, true);
    StockageDefinirPartieCle(t, kIndexCodes, 1, &b.CodeFormation, sizeof b.CodeFormation, ComparerChaineCourte);
    StockageDefinirPartieCle(t, kIndexCodes, 2, &b.CodeSpecialite, sizeof b.CodeSpecialite, ComparerChaineCourte);
    StockageDefinirPartieCle(t, kIndexCodes, 3, &b.Libelle, sizeof b.Libelle, ComparerChaineCourte);
    StockageDefinirIndex(t, 3, 1, false);
    StockageDefinirPartieCle(t, 3, 1, &b.Libelle, sizeof b.Libelle, ComparerChaineCourte);
}

std::unique_ptr<TUniteTable> UniteMEF;

} // namespace

DescriptionTable DescriptionMefs() {
    DescriptionTable d;
    DecrireEnregistrement<Mef>(d);
    d.Tag = ".MEF";
    d.NumeroTable = 21;
    d.EmplacementCompteur = 19;
    d.OctetCommande = 0x1C;
    d.TailleDisque = 60;
    d.Dispositions = {{{0, 0, 0, 0}, 60, DecoderMEF}};
    d.Coder = CoderMEF;
    d.NombreIndex = 4;
    d.DefinirIndex = DefinirIndexMEF;
    // A merge pairs a module by its Ident, then by its codes and label, and creates it otherwise.
    d.IndexNom = kIndexCodes;
    return d;
}

TVL_DEFINIR_UNITE(Mef, Mefs, MefCourant, *UniteMEF)

bool CreerMef(const std::string& codeFormation, const std::string& codeSpecialite, const std::string& libelle) {
    Mef r;
    MefsInitialiserEnregistrement(r);
    r.CodeFormation.Affecter(codeFormation);
    r.CodeSpecialite.Affecter(codeSpecialite);
    r.Libelle.Affecter(libelle);
    // The imports search the codes right after a refusal, with the label tried still in the buffer.
    const bool ok = UniteMEF->Creer(&r, CM_CREER_MEF);
    // The label is the third key part of that search, and MefsChercherParCodes sets only the first
    // two.
    if (!ok) MefCourant().Libelle = r.Libelle;
    return ok;
}

bool ModifierMef(const Mef& r) { return UniteMEF->Modifier(&r, CM_MODIFIER_MEF); }

void SupprimerMefCourant() {
    UniteMEF->Supprimer(CM_SUPPRIMER_MEF, [] {
        UniteMEF->AnnoncerAvantSuppression(NumeroCourant(*UniteMEF));
    });
}

bool MefsChercherParCodes(const std::string& codeFormation, const std::string& codeSpecialite) {
    MefCourant().CodeFormation.Affecter(codeFormation);
    MefCourant().CodeSpecialite.Affecter(codeSpecialite);
    return UniteMEF->Chercher(kIndexCodes);
}

// Subject links are not tested: a module tied to subjects alone counts as unused.
bool MefCourantEstUtilise() {
    const uint32_t numero = NumeroCourant(*UniteMEF);
    return ReferenceTenueParEvenements(".MEF", kMefClasses, ".RCM", numero) ||
           ReferenceTenueParEvenements(".MEF", kMefEleves, ".ELE", numero);
}

void InitialiserMefs() {
    ConstruireUnite(UniteMEF, DescriptionMefs());
}

void FinaliserMefs() {
    UniteMEF.reset();
}

} // namespace tvl
