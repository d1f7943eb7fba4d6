/*
 * Keeps the places in a stored table: codes the 48-byte disk record, defines the name index and
 * hands both to a shared table unit through a description. InitialiserLieuxDossier builds that
 * unit and has to run first, as the functions work through its one pointer. Searches and reads
 * share the table's current record: a name is put there as the key, and the record found is read
 * from the same place.
 */
#include "tables/viescolaire/TvlLieuDossier.h"

#include <cstring>
#include <memory>

#include "foundation/ComparateursCles.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/DeclarationsImport.h"
#include "tables/Referentiels.h"

namespace tvl {

namespace {

constexpr int kNumeroTableLieuDossier = 118;
constexpr uint32_t kTailleLieuDossier = 48;
constexpr uint32_t kIndexNomLieuDossier = 2, kIndexCleLieuDossier = 3;

std::unique_ptr<TUniteTable> UniteLieuDossier;

LieuDossier& C_LieuDossier() { return Courant<LieuDossier>(*UniteLieuDossier); }
TTableStockage* T_LieuDossier() { return UniteLieuDossier ? UniteLieuDossier->Table() : nullptr; }

bool Decoder48LieuDossier(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<LieuDossier*>(m);
    r.Ident = LireU32(d);
    r.Nom.Lire(d + 4);
    return true;
}

// The name takes 41 bytes from byte 4, so bytes 45 to 47 belong to no field. Clearing the whole
// record first gives them a fixed value.
void CoderLieuDossier(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const LieuDossier*>(m);
    std::memset(d, 0, kTailleLieuDossier);
    EcrireU32(r.Ident, d);
    r.Nom.Ecrire(d + 4);
}

// The key part is given as the address of Nom in the current record, which is why
// LieuxDossierTrouverParNom fills that field before it searches.
void DefinirIndexLieuDossier(TTableStockage* t) {
    const auto& b = EnregistrementCourant<LieuDossier>(t);
    StockageDefinirIndex(t, kIndexNomLieuDossier, 1, true);
    StockageDefinirPartieCle(t, kIndexNomLieuDossier, 1, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
}

// Stored texts, not keys.
constexpr const char* kDefautsLieuDossier[kNombreLieuxDossierParDefaut] = {
    "L'\xE9tablissement", "Cours de r\xE9" "cr\xE9" "ation", "Salle de classe", "Gymnase", "Salle de retenue", "Maison"};

} // namespace

DescriptionTable DescriptionLieuxDossier() {
    DescriptionTable d;
    DecrireEnregistrement<LieuDossier>(d);
    d.Tag = ".LDO";
    d.NumeroTable = kNumeroTableLieuDossier;
    d.EmplacementCompteur = kNumeroTableLieuDossier;
    // The command numbers carry this byte after 0x80: 0x80840100 creates and 0x80840300 deletes.
    // They have to change together.
    d.OctetCommande = 0x84;
    d.TailleDisque = kTailleLieuDossier;
    d.Dispositions = {{{0, 0, 0, 0}, kTailleLieuDossier, Decoder48LieuDossier}};
    d.Coder = CoderLieuDossier;
    d.NombreIndex = 3;
    d.DefinirIndex = DefinirIndexLieuDossier;
    d.IndexCleFichier = kIndexCleLieuDossier;
    // A marks file's merge matches a place by ident, then by name, else creates it.
    d.IndexNom = kIndexNomLieuDossier;
    d.CreerParDefaut = LieuxDossierCreerParDefaut;
    return d;
}

TVL_DEFINIR_UNITE(LieuDossier, LieuxDossier, LieuDossierCourant, *UniteLieuDossier)

void LieuDossierVider(LieuDossier& r) { UniteLieuDossier->InitialiserEnregistrement(&r); }
uint32_t LieuxDossierNombre() { return UniteLieuDossier->Compter(); }

bool LieuxDossierTrouverParNom(const std::string& nom) {
    if (!T_LieuDossier()) return false;
    C_LieuDossier().Nom.Affecter(nom);
    return UniteLieuDossier->Chercher(kIndexNomLieuDossier);
}

std::string LieuDossierDonnerNom(uint32_t numero) {
    std::string nom;
    if (T_LieuDossier() && numero != 0) SurEnregistrement(*UniteLieuDossier, numero, [&] { nom = C_LieuDossier().Nom.Texte(); });
    return nom;
}

bool LieuxDossierParcourir(RappelLieuDossier rappel, void* donnees) {
    return T_LieuDossier() && ParcourirIndex(*UniteLieuDossier, kIndexNomLieuDossier, rappel, donnees);
}

bool LieuDossierCreer(const LieuDossier& r) { return UniteLieuDossier->Creer(&r, CM_CREER_LIEU_DOSSIER); }

void LieuxDossierCreerParDefaut() {
    if (!T_LieuDossier()) return;
    UniteLieuDossier->CreerParDefaut(CM_CREER_LIEU_DOSSIER_PAR_DEFAUT, [] {
        // The texts hold é as the single byte E9. The playground's name is split after each one
        // because a hex escape takes in the hex digits that follow, here c and a; the t in the
        // first text needs no split.
        for (const char* nom : kDefautsLieuDossier) {
            LieuDossier r;
            LieuDossierVider(r);
            r.Nom.Affecter(nom);
            LieuDossierCreer(r);
        }
    });
}

bool LieuDossierModifier(const LieuDossier& r) { return UniteLieuDossier->Modifier(&r, CM_MODIFIER_LIEU_DOSSIER); }

void LieuDossierSupprimer() { UniteLieuDossier->Supprimer(CM_SUPPRIMER_LIEU_DOSSIER); }

void InitialiserLieuxDossier() {
    ConstruireUnite(UniteLieuDossier, DescriptionLieuxDossier());
    DeclarationImport import;
    import.IndexCle = kIndexNomLieuDossier;
    import.Ecraser = false;
    import.CommandeCreation = CM_CREER_LIEU_DOSSIER;
    DeclarerImport(*UniteLieuDossier, import);
}

void FinaliserLieuxDossier() {
    // The withdrawal needs the unit, so it comes before the reset. Afterwards T_LieuDossier gives
    // null, and the functions that test it answer false or empty, or do nothing.
    if (UniteLieuDossier) RetirerImport(*UniteLieuDossier);
    UniteLieuDossier.reset();
}

} // namespace tvl
