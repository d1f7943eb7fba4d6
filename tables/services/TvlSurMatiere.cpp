/*
 * Keeps the table of super-subjects, each an Ident and a label, with its disk form, its index by
 * label and its creation, renaming, use test and deletion. Most operations act on the table's
 * current record; the two lookups by number go through SurEnregistrement instead.
 * InitialiserSurMatieres must have built the unit before any of them is called.
 */
#include "tables/services/TvlSurMatiere.h"

#include <memory>

#include "tables/CatalogueTables.h"
namespace tvl {

namespace {

constexpr uint32_t kIndexLibelleSurMatiere = 2;

// No reference to another table is stored, so nothing needs translating between Ident and record
// number.
bool DecoderSurMatiere(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<SurMatiere*>(m);
    r.Ident = LireU32(d);
    r.Libelle.Lire(d + 4);
    return true;
}

void CoderSurMatiere(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const SurMatiere*>(m);
    EcrireU32(r.Ident, d);
    r.Libelle.Ecrire(d + 4);
}

void DefinirIndexSurMatiere(TTableStockage* t) {
    const auto& b = EnregistrementCourant<SurMatiere>(t);
    StockageDefinirIndex(t, kIndexLibelleSurMatiere, 1, true);
    StockageDefinirPartieCle(t, kIndexLibelleSurMatiere, 1, &b.Libelle, sizeof b.Libelle, ComparerChaineCourte);
}

std::unique_ptr<TUniteTable> UniteSurMatiere;

} // namespace

DescriptionTable DescriptionSurMatieres() {
    DescriptionTable d;
    DecrireEnregistrement<SurMatiere>(d);
    d.Tag = ".SRM";
    d.NumeroTable = 15;
    d.EmplacementCompteur = 13;
    d.OctetCommande = 0x16;
    d.TailleDisque = 20;
    d.Dispositions = {{{0, 0, 0, 0}, 20, DecoderSurMatiere}};
    d.Coder = CoderSurMatiere;
    d.NombreIndex = 3;
    d.DefinirIndex = DefinirIndexSurMatiere;
    // A merge pairs a super-subject by its Ident, then by its label, and creates it otherwise.
    d.IndexNom = kIndexLibelleSurMatiere;
    return d;
}

TVL_DEFINIR_UNITE(SurMatiere, SurMatieres, SurMatiereCourante, *UniteSurMatiere)

bool CreerSurMatiere(const std::string& libelle) {
    SurMatiere r;
    SurMatieresInitialiserEnregistrement(r);
    r.Libelle.Affecter(libelle);
    return UniteSurMatiere->Creer(&r, CM_CREER_SURMATIERE);
}

bool ModifierLibelleSurMatiere(const std::string& libelle) {
    return ModifierTexteCourant<12>(*UniteSurMatiere, CM_MODIFIER_LIBELLE_SURMATIERE, offsetof(SurMatiere, Libelle), libelle);
}

// Asks whether a record of the ".SER" table refers to the current super-subject; the first tag
// must stay equal to the Tag of the description above.
bool SurMatiereEstUtilisee() {
    return ReferenceTenueParEvenements(".SRM", kSurMatiereServices, ".SER", NumeroCourant(*UniteSurMatiere));
}

// Does not ask whether the super-subject is used and gives no answer: a caller that needs to know
// calls SurMatiereEstUtilisee first, while the record is still current.
void SupprimerSurMatiere() {
    UniteSurMatiere->Supprimer(CM_SUPPRIMER_SURMATIERE,
                               [] { UniteSurMatiere->AnnoncerAvantSuppression(NumeroCourant(*UniteSurMatiere)); });
}

// No super-subject counts as a default one, whichever is current.
bool EstSurMatiereParDefaut() { return false; }

void RecupererLibelleSurMatiere(std::string& texte) { texte = SurMatiereCourante().Libelle.Texte(); }

void RecupererLibelleSurMatiereNumero(uint32_t numero, std::string& texte) {
    // Emptied first, so the caller's earlier text does not survive when no record is read.
    texte.clear();
    SurEnregistrement(*UniteSurMatiere, numero, [&] { RecupererLibelleSurMatiere(texte); });
}

uint32_t IdentSurMatiere(uint32_t numero) {
    // 0 stays the answer when no record is read for the number.
    uint32_t ident = 0;
    SurEnregistrement(*UniteSurMatiere, numero, [&] { ident = SurMatiereCourante().Ident; });
    return ident;
}

void InitialiserSurMatieres() {
    ConstruireUnite(UniteSurMatiere, DescriptionSurMatieres());
}

void FinaliserSurMatieres() {
    UniteSurMatiere.reset();
}

} // namespace tvl
