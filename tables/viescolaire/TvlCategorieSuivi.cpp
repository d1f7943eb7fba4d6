/*
 * Keeps the table of follow-up categories: its disk layout, its unique label index, the creation,
 * search and recolouring of records, and the built-in set. InitialiserCategoriesSuivi builds the
 * unit from the description, and the functions that follow work on that unit and its current
 * record. Creation leaves the cursor on the new record, which is what lets the built-in set be
 * coloured straight afterwards.
 */
#include "tables/viescolaire/TvlCategorieSuivi.h"

#include <cstring>
#include <memory>

#include "foundation/ComparateursCles.h"
#include "objectdb/Traduction.h"
#include "recordstore/Commandes.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"

namespace tvl {

namespace {

constexpr int kNumeroTableCategorieSuivi = 98;
constexpr int kEmplacementCompteurCategorieSuivi = 99;
constexpr uint32_t kIndexLibelleCategorieSuivi = 2, kIndexCleCategorieSuivi = 3;

std::unique_ptr<TUniteTable> UniteCategorieSuivi;

TTableStockage* T_CategorieSuivi() { return UniteCategorieSuivi ? UniteCategorieSuivi->Table() : nullptr; }
// Dereferences the unit without a test, so callers check T_CategorieSuivi() first.
CategorieSuivi& C_CategorieSuivi() { return Courant<CategorieSuivi>(*UniteCategorieSuivi); }

bool DecoderCategorieSuivi(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<CategorieSuivi*>(m);
    r.Ident = LireU32(d);
    // On disk the label takes 41 bytes, a length and 40 characters, from 4 to 44; the colour
    // starts at 48. CleFichier exists in memory only, hence 52 bytes here against 56 there.
    r.Libelle.Lire(d + 4);
    r.Couleur = LireU32(d + 48);
    return true;
}

void CoderCategorieSuivi(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const CategorieSuivi*>(m);
    // Clears the gap at bytes 45 to 47, which no field writes, so that equal records give equal
    // bytes.
    std::memset(d, 0, kTailleCategorieSuivi);
    EcrireU32(r.Ident, d);
    r.Libelle.Ecrire(d + 4);
    EcrireU32(r.Couleur, d + 48);
}

void DefinirIndexCategorieSuivi(TTableStockage* t) {
    const auto& b = EnregistrementCourant<CategorieSuivi>(t);
    StockageDefinirIndex(t, kIndexLibelleCategorieSuivi, 1, true);
    // The key part points into the current record's own buffer: a search compares whatever label
    // that buffer holds.
    StockageDefinirPartieCle(t, kIndexLibelleCategorieSuivi, 1, &b.Libelle, sizeof b.Libelle, ComparerChaineCourte);
}

struct CategorieParDefaut {
    const char* Cle;
    uint32_t Couleur;
};
// Colours are $00BBGGRR: 0x00CC99FF is red FF, green 99, blue CC. The keys are translated before
// use, so the labels stored depend on the language in force at creation.
constexpr CategorieParDefaut kCategoriesParDefaut[] = {
    {"TvlCategorieSuiviPFamilial", 0x0099FF99},
    {"TvlCategorieSuiviPSante", 0x00CC99FF},
    {"TvlCategorieSuiviPComportement", 0x00FFCC99},
    {"TvlCategorieSuiviPSanction", kCouleurCategorieSuiviNeuve},
};

} // namespace

DescriptionTable DescriptionCategoriesSuivi() {
    DescriptionTable d;
    DecrireEnregistrement<CategorieSuivi>(d);
    d.Tag = ".CAT";
    d.NumeroTable = kNumeroTableCategorieSuivi;
    d.EmplacementCompteur = kEmplacementCompteurCategorieSuivi;
    // The same byte as in the command codes of this table, 0x8063xxxx.
    d.OctetCommande = 0x63;
    d.TailleDisque = kTailleCategorieSuivi;
    d.Dispositions = {{{0, 0, 0, 0}, kTailleCategorieSuivi, DecoderCategorieSuivi}};
    d.Coder = CoderCategorieSuivi;
    d.NombreIndex = 3;
    d.DefinirIndex = DefinirIndexCategorieSuivi;
    d.IndexNom = kIndexLibelleCategorieSuivi;
    d.IndexCleFichier = kIndexCleCategorieSuivi;
    d.CreerParDefaut = CreerCategoriesSuiviParDefaut;
    return d;
}

TVL_DEFINIR_UNITE(CategorieSuivi, CategoriesSuivi, CategorieSuiviCourante, *UniteCategorieSuivi)

uint32_t CategoriesSuiviNombre() { return T_CategorieSuivi() ? UniteCategorieSuivi->Compter() : 0; }
uint32_t CategoriesSuiviTailleFichier() { return CategoriesSuiviNombre() * kTailleCategorieSuivi; }

bool CreerCategorieSuivi(const std::string& libelle) {
    if (!T_CategorieSuivi()) return false;
    CategorieSuivi r;
    std::memset(&r, 0, sizeof r);
    r.Libelle.Affecter(libelle);
    r.Couleur = kCouleurCategorieSuiviNeuve;
    return UniteCategorieSuivi->Creer(&r, CM_CREER_CATEGORIESUIVI);
}

bool ModifierCouleurCategorieSuivi(uint32_t couleur) {
    return ModifierChampCourant(*UniteCategorieSuivi, CM_MODIFIER_COULEUR_CATEGORIESUIVI, &CategorieSuivi::Couleur, couleur);
}

bool TrouverCategorieSuiviParLibelle(const std::string& libelle) {
    if (!T_CategorieSuivi()) return false;
    // The search key is written over the current record's buffer, where the index reads it.
    // Affecter cuts it to 40 characters, as at creation, so a longer label still finds the record
    // made from it.
    std::memset(&C_CategorieSuivi(), 0, sizeof(CategorieSuivi));
    C_CategorieSuivi().Libelle.Affecter(libelle);
    return UniteCategorieSuivi->Chercher(kIndexLibelleCategorieSuivi);
}

bool CategorieSuiviTrouverParIdent(uint32_t ident) { return T_CategorieSuivi() && UniteCategorieSuivi->TrouverParIdent(ident); }

void CreerCategoriesSuiviParDefaut() {
    if (!T_CategorieSuivi()) return;
    TCommandeEnCours cmd(CM_CREER_CATEGORIESUIVI_PAR_DEFAUT);
    TCrochetTable crochet;
    // A label already present makes the creation fail, and the && then leaves the existing colour
    // alone. The last entry has the colour of a new record and needs no second command.
    for (const CategorieParDefaut& c : kCategoriesParDefaut)
        if (CreerCategorieSuivi(TraduireCle(c.Cle)) && c.Couleur != kCouleurCategorieSuiviNeuve) ModifierCouleurCategorieSuivi(c.Couleur);
}

void InitialiserCategoriesSuivi() {
    ConstruireUnite(UniteCategorieSuivi, DescriptionCategoriesSuivi());
}

void FinaliserCategoriesSuivi() {
    UniteCategorieSuivi.reset();
}

} // namespace tvl
