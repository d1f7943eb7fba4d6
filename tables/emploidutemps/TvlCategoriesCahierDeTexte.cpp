/*
 * Keeps the table of notebook categories, each an ident and a label, and builds the default ones
 * from translated keys. Changes and label reads apply to the current record unless a number is
 * given, and searches by label write their key into that record's buffer. Whether a category is in
 * use is answered by walking the notebook entries, which hold its record number; that answer and
 * the comparison with the default labels together decide its protection.
 * InitialiserCategoriesCahierDeTexte must have built the unit, otherwise the functions do nothing
 * or answer false or an empty text.
 */
#include "tables/emploidutemps/TvlCategoriesCahierDeTexte.h"

#include <cstring>
#include <memory>

#include "foundation/ComparateursCles.h"
#include "objectdb/Traduction.h"
#include "recordstore/Commandes.h"
#include "tables/CatalogueTables.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"

namespace tvl {

// Keys for TraduireCle, not labels. They serve both to create the defaults and to recognise them
// later, so changing one also changes which existing categories count as default.
const char* const kClesCategoriesCahierDeTexteParDefaut[6] = {
    "TvlCategorieCahierDeTexteCours",   "TvlCategorieCahierDeTexteCorrection", "TvlCategorieCahierDeTexteDevoir",
    "TvlCategorieCahierDeTexteInterro", "TvlCategorieCahierDeTexteTD",         "TvlCategorieCahierDeTexteTP"};

namespace {

constexpr int kNumeroTableCategoriesCahierDeTexte = 137;
constexpr int kEmplacementCompteurCategoriesCahierDeTexte = 141;
constexpr uint32_t kIndexCleCategoriesCahierDeTexte = 3;

std::unique_ptr<TUniteTable> UniteCategoriesCahierDeTexte_;

TTableStockage* T_CategoriesCahierDeTexte() { return UniteCategoriesCahierDeTexte_ ? UniteCategoriesCahierDeTexte_->Table() : nullptr; }
// Requires a built unit: the pointer is dereferenced without a test.
CategorieCahierDeTexte& C_CategoriesCahierDeTexte() { return Courant<CategorieCahierDeTexte>(*UniteCategoriesCahierDeTexte_); }
bool ACourante_CategoriesCahierDeTexte() { return T_CategoriesCahierDeTexte() && StockageNumeroRecordCourant(T_CategoriesCahierDeTexte()) != 0; }

// A category refers to no other table, so nothing is converted: the ident takes the first four
// bytes and the label starts at 4, as CoderCategoriesCahierDeTexte writes them.
bool DecoderCategoriesCahierDeTexte(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<CategorieCahierDeTexte*>(m);
    r.Ident = LireU32(d);
    r.Libelle.Lire(d + 4);
    return true;
}

void CoderCategoriesCahierDeTexte(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const CategorieCahierDeTexte*>(m);
    std::memset(d, 0, kTailleCategorieCahierDeTexte);
    EcrireU32(r.Ident, d);
    r.Libelle.Ecrire(d + 4);
}

// The key is the label inside the current record's buffer, which is where
// CategoriesCahierDeTexteTrouverParLibelle puts the text it looks for.
void DefinirIndexCategoriesCahierDeTexte(TTableStockage* t) {
    const auto& b = EnregistrementCourant<CategorieCahierDeTexte>(t);
    StockageDefinirIndex(t, kIndexLibelleCategoriesCahierDeTexte, 1, true);
    StockageDefinirPartieCle(t, kIndexLibelleCategoriesCahierDeTexte, 1, &b.Libelle, sizeof b.Libelle, ComparerChaineCourte);
}

} // namespace

DescriptionTable DescriptionCategoriesCahierDeTexte() {
    DescriptionTable d;
    DecrireEnregistrement<CategorieCahierDeTexte>(d);
    d.Tag = ".CCT";
    d.NumeroTable = kNumeroTableCategoriesCahierDeTexte;
    d.EmplacementCompteur = kEmplacementCompteurCategoriesCahierDeTexte;
    d.OctetCommande = 0x92;
    d.TailleDisque = kTailleCategorieCahierDeTexte;
    d.Dispositions = {{{0, 0, 0, 0}, kTailleCategorieCahierDeTexte, DecoderCategoriesCahierDeTexte}};
    d.Coder = CoderCategoriesCahierDeTexte;
    d.NombreIndex = 3;
    d.DefinirIndex = DefinirIndexCategoriesCahierDeTexte;
    d.IndexCleFichier = kIndexCleCategoriesCahierDeTexte;
    // the base's own categories stay as they are: nothing of a teacher's file is merged, and the
    // import from another base has no declaration for them
    d.FusionEnTransfert = false;
    d.CreerParDefaut = CreerCategoriesCahierDeTexteParDefaut;
    return d;
}

TVL_DEFINIR_UNITE(CategorieCahierDeTexte, CategoriesCahierDeTexte, CategorieCahierDeTexteCourante, *UniteCategoriesCahierDeTexte_)

void CreerCategoriesCahierDeTexteParDefaut() {
    if (!T_CategoriesCahierDeTexte()) return;
    // The command and the bracket are held until the function returns, so the six creations take
    // place within them. A creation that answers false does not stop the following ones.
    TCommandeEnCours cmd(CM_CREER_CATEGORIECAHIERDETEXTE_PAR_DEFAUT);
    TCrochetTable crochet;
    for (const char* cle : kClesCategoriesCahierDeTexteParDefaut) CreerCategorieCahierDeTexte(TraduireCle(cle));
}

bool CreerCategorieCahierDeTexte(const std::string& libelle) {
    if (!T_CategoriesCahierDeTexte()) return false;
    CategorieCahierDeTexte r;
    // Clears every byte of the image, padding included, before the label is set.
    std::memset(&r, 0, sizeof r);
    r.Libelle.Affecter(libelle);
    return UniteCategoriesCahierDeTexte_->Creer(&r, CM_CREER_CATEGORIECAHIERDETEXTE);
}

bool ModifierLibelleCategorieCahierDeTexte(const std::string& libelle) {
    if (!ACourante_CategoriesCahierDeTexte()) return false;
    ShortString<kLongueurLibelleCategorieCahierDeTexte> v;
    v.Affecter(libelle);
    // The change is described by offset and size alone, so v must have exactly the type of the
    // Libelle field; a wider one would spill over what follows it.
    return UniteCategoriesCahierDeTexte_->ModifierChamp(CM_MODIFIER_LIBELLE_CATEGORIECAHIERDETEXTE,
                                                         offsetof(CategorieCahierDeTexte, Libelle), &v, sizeof v);
}

void SupprimerCategorieCahierDeTexte() {
    // Protection is not consulted here: a caller that wants to keep used or default categories
    // asks CategorieCahierDeTexteEstProtegee first.
    if (ACourante_CategoriesCahierDeTexte()) UniteCategoriesCahierDeTexte_->Supprimer(CM_SUPPRIMER_CATEGORIECAHIERDETEXTE);
}

bool CategoriesCahierDeTexteTrouverParLibelle(const std::string& libelle) {
    if (!T_CategoriesCahierDeTexte()) return false;
    // Overwrites the label in the buffer, found or not, so the current category's label must be
    // read before this call.
    C_CategoriesCahierDeTexte().Libelle.Affecter(libelle);
    return UniteCategoriesCahierDeTexte_->Chercher(kIndexLibelleCategoriesCahierDeTexte);
}

std::string LireLibelleCategorieCahierDeTexte() {
    return ACourante_CategoriesCahierDeTexte() ? C_CategoriesCahierDeTexte().Libelle.Texte() : std::string();
}

std::string LireLibelleCategorieCahierDeTexte(uint32_t numero) {
    if (!UniteCategoriesCahierDeTexte_) return std::string();
    const auto r = LireEnregistrement<CategorieCahierDeTexte>(*UniteCategoriesCahierDeTexte_, numero);
    return r ? r->Libelle.Texte() : std::string();
}

bool CategorieCahierDeTexteEstParDefaut() {
    if (!ACourante_CategoriesCahierDeTexte()) return false;
    // Copied before the loop, so the comparison does not depend on the buffer.
    const std::string libelle = C_CategoriesCahierDeTexte().Libelle.Texte();
    for (const char* cle : kClesCategoriesCahierDeTexteParDefaut) {
        std::string texte = TraduireCle(cle);
        // A stored label cannot exceed the field, so a translation is cut to the same length
        // before comparing. One that is 3 bytes too long loses its last 3, as the stored one did.
        // A default category that was renamed no longer matches.
        if (texte.size() > kLongueurLibelleCategorieCahierDeTexte) texte.resize(kLongueurLibelleCategorieCahierDeTexte);
        if (texte == libelle) return true;
    }
    return false;
}

bool CategorieCahierDeTexteEstUtilisee() {
    if (!ACourante_CategoriesCahierDeTexte()) return false;
    const uint32_t numero = StockageNumeroRecordCourant(T_CategoriesCahierDeTexte());
    // Restores the category cursor after the walk, so the caller still has the same current
    // category.
    TPositionSauvee position(T_CategoriesCahierDeTexte());
    // The callback answers true at once, so the walk ends at the first entry holding the category
    // and that true is the result; with no such entry it is false.
    return CategorieParcourirCahiersDeTexte([](void*) { return true; }, numero, nullptr);
}

// Either reason is enough: a default category is protected even when no entry holds it. The label
// comparison is made only when the category is unused.
bool CategorieCahierDeTexteEstProtegee() { return CategorieCahierDeTexteEstUtilisee() || CategorieCahierDeTexteEstParDefaut(); }

bool ParcourirCategoriesCahierDeTexte(RappelCategorieCahierDeTexte rappel, void* donnees) {
    return ParcourirNumeros(T_CategoriesCahierDeTexte(), [&] { return rappel(donnees); });
}

void InitialiserCategoriesCahierDeTexte() {
    ConstruireUnite(UniteCategoriesCahierDeTexte_, DescriptionCategoriesCahierDeTexte());
}

void FinaliserCategoriesCahierDeTexte() {
    // From here T_CategoriesCahierDeTexte() answers null again and the functions above fall back
    // to their empty answers.
    UniteCategoriesCahierDeTexte_.reset();
}

} // namespace tvl
