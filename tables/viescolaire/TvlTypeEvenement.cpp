/*
 * Keeps the table of pupil event kinds, each a label filed under a follow-up category, and finds
 * or creates the kind that stands for exclusion from class. The description built here gives the
 * storage engine its codec, its index and the creation of default kinds. In memory a kind holds
 * its category's record number; on disk it holds the category's ident, and the codec converts
 * between the two through the category table. Categories are reached by the tag ".CAT", so their
 * unit must be there before defaults are made or a category is looked up by label. Searches by key
 * go through the current record's buffer and move the cursor, which some functions save and
 * restore.
 */
#include "tables/viescolaire/TvlTypeEvenement.h"

#include <cstring>
#include <memory>

#include "foundation/ComparateursCles.h"
#include "objectdb/Traduction.h"
#include "recordstore/Commandes.h"
#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/EtatBase.h"

namespace tvl {

namespace {

constexpr int kNumeroTableTypeEvenement = 99;
constexpr int kEmplacementCompteurTypeEvenement = 100;
constexpr uint32_t kIndexCategorieLibelle = 2, kIndexCleTypeEvenement = 3;

std::unique_ptr<TUniteTable> UniteTypeEvenement;
TableVoisine CategoriesTypeEvenement_;

// Null until InitialiserTypesEvenement has run and again after FinaliserTypesEvenement. The
// accessor below dereferences the unit without a test, so callers check this one first.
TTableStockage* T_TypeEvenement() { return UniteTypeEvenement ? UniteTypeEvenement->Table() : nullptr; }
TypeEvenement& C_TypeEvenement() { return Courant<TypeEvenement>(*UniteTypeEvenement); }

// The default kinds under each default category, in the order they are made.
struct DefautsCategorie {
    // Both members hold translation keys, not labels: TraduireCle gives the text that is stored
    // and searched for.
    const char* Categorie;
    std::initializer_list<const char*> Types;
};
const DefautsCategorie kDefautsTypesEvenement[] = {
    {"TvlCategorieSuiviPFamilial",
     {"TvlEvenementDecesParent", "TvlEvenementDecesFratrie", "TvlEvenementAccident", "TvlEvenementMaladieParent",
      "TvlEvenementDivorce", "TvlEvenementDemenagement"}},
    {"TvlCategorieSuiviPSante", {"TvlEvenementHospitalisation", "TvlEvenementLongueMaladie"}},
    {"TvlCategorieSuiviPComportement", {"TvlEvenementViolencePhysique", "TvlEvenementViolenceVerbale"}},
    {"TvlCategorieSuiviPSanction",
     {"TvlEvenementAvertissement", "TvlEvenementRetenue", "TvlEvenementExcTemp", "TvlEvenementExcDef",
      "TvlEvenementConseilDiscilpline", "TvlEvenementExclusionCours"}},
};

bool Decoder60TypeEvenement(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<TypeEvenement*>(m);
    r.Ident = LireU32(d);
    r.Libelle.Lire(d + 4);
    // The disk holds the category's ident at offset 56, while memory needs its record number, so
    // the categories must be readable when kinds are decoded.
    r.Categorie = NumeroDepuisIdentLu(CategoriesTypeEvenement_, LireU32(d + 56));
    return true;
}

void CoderTypeEvenement(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const TypeEvenement*>(m);
    // Clears the whole disk record first, so bytes not covered by the three fields are written as
    // zero.
    std::memset(d, 0, kTailleTypeEvenement);
    EcrireU32(r.Ident, d);
    r.Libelle.Ecrire(d + 4);
    EcrireU32(IdentPourDisque(CategoriesTypeEvenement_, r.Categorie), d + 56);
}

void DefinirIndexTypeEvenement(TTableStockage* t) {
    // The key parts point into the current record's buffer, which is why a search fills that
    // buffer before calling Chercher.
    const auto& b = EnregistrementCourant<TypeEvenement>(t);
    StockageDefinirIndex(t, kIndexCategorieLibelle, 2, true);
    StockageDefinirPartieCle(t, kIndexCategorieLibelle, 1, &b.Categorie, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexCategorieLibelle, 2, &b.Libelle, sizeof b.Libelle, ComparerChaineCourte);
}

// The categories' record, whether their own unit or the placeholder keeping their disk image, holds
// the 40-character label right after its ident.
constexpr size_t kDecalageLibelleCategorie = 8;

// The result points into the unit's own buffer, so it follows the cursor and must not be kept
// across a move. Null when the memory record is shorter than 49 bytes: 8 before the label, then a
// length byte and 40 characters.
const uint8_t* LibelleCategorieCourante(TUniteTable& u) {
    if (u.Description().TailleMemoire < kDecalageLibelleCategorie + sizeof(ShortString<40>)) return nullptr;
    return u.Tampon() + kDecalageLibelleCategorie;
}

} // namespace

// Walks the categories and stops at the first whose label compares equal. Returns its record
// number, or 0 for an empty label, an absent table or no match.
uint32_t CategorieSuiviParLibelle(const std::string& libelle) {
    TUniteTable* u = UniteParTag(".CAT");
    if (!u || !u->Table() || libelle.empty()) return 0;
    ShortString<40> cherche;
    cherche.Affecter(libelle);
    uint32_t trouve = 0;
    ParcourirNumeros(u->Table(), [&] {
        const uint8_t* l = LibelleCategorieCourante(*u);
        if (!l || ComparerChaineCourte(l, &cherche, sizeof cherche) != 0) return false;
        trouve = StockageNumeroRecordCourant(u->Table());
        return true;
    });
    return trouve;
}

std::string LibelleCategorieSuivi(uint32_t numero) {
    TUniteTable* u = UniteParTag(".CAT");
    if (!u || !u->Table() || numero == 0) return {};
    // Reads into a private copy, not the unit's buffer, so the current category's fields are not
    // overwritten.
    std::vector<uint8_t> r(u->Description().TailleMemoire);
    if (!StockageLireRecord(u->Table(), numero, r.data(), uint32_t(r.size())) ||
        r.size() < kDecalageLibelleCategorie + sizeof(ShortString<40>))
        return {};
    ShortString<40> l;
    l.Lire(r.data() + kDecalageLibelleCategorie);
    return l.Texte();
}

DescriptionTable DescriptionTypesEvenement() {
    DescriptionTable d;
    DecrireEnregistrement<TypeEvenement>(d);
    d.Tag = ".EVT";
    d.NumeroTable = kNumeroTableTypeEvenement;
    d.EmplacementCompteur = kEmplacementCompteurTypeEvenement;
    d.OctetCommande = 0x64;
    d.TailleDisque = kTailleTypeEvenement;
    d.Dispositions = {{{0, 0, 0, 0}, kTailleTypeEvenement, Decoder60TypeEvenement}};
    d.Coder = CoderTypeEvenement;
    d.NombreIndex = 3;
    d.DefinirIndex = DefinirIndexTypeEvenement;
    d.IndexCleFichier = kIndexCleTypeEvenement;
    d.IndexNom = kIndexCategorieLibelle;
    d.CreerParDefaut = CreerTypesEvenementParDefaut;
    return d;
}

TVL_DEFINIR_UNITE(TypeEvenement, TypesEvenement, TypeEvenementCourant, *UniteTypeEvenement)

uint32_t TypesEvenementNombre() { return T_TypeEvenement() ? UniteTypeEvenement->Compter() : 0; }

// The category is a record number, not an ident. Zeroing the image first leaves the ident and any
// padding at 0 rather than at stack contents.
bool CreerTypeEvenement(const std::string& libelle, uint32_t categorie) {
    if (!T_TypeEvenement()) return false;
    TypeEvenement r;
    std::memset(&r, 0, sizeof r);
    r.Libelle.Affecter(libelle);
    r.Categorie = categorie;
    return UniteTypeEvenement->Creer(&r, CM_CREER_EVENEMENT);
}

void CreerTypesEvenementParDefaut() {
    if (!T_TypeEvenement()) return;
    // A table that already has kinds gets at most the class exclusion kind, and only when the
    // sanction category exists and holds no kind with that label. Other default kinds that were
    // deleted are not made again.
    if (TypesEvenementNombre() != 0) {
        const uint32_t sanction = CategorieSuiviParLibelle(TraduireCle("TvlCategorieSuiviPSanction"));
        if (sanction != 0 && TypeEvenementExclusion() == 0)
            CreerTypeEvenement(TraduireCle("TvlEvenementExclusionCours"), sanction);
        return;
    }
    TCommandeEnCours cmd(CM_CREER_EVENEMENT_PAR_DEFAUT);
    TCrochetTable crochet;
    for (const DefautsCategorie& c : kDefautsTypesEvenement) {
        const uint32_t categorie = CategorieSuiviParLibelle(TraduireCle(c.Categorie));
        // A category not found by its translated label is skipped with its kinds. With all four
        // present 16 kinds are attempted; without the sanction one, 10.
        if (categorie == 0) continue;
        for (const char* type : c.Types) CreerTypeEvenement(TraduireCle(type), categorie);
    }
}

bool TypeEvenementTrouverParIdent(uint32_t ident) { return T_TypeEvenement() && UniteTypeEvenement->TrouverParIdent(ident); }

// Recognises the kind by its translated label under the sanction category, so a renamed kind no
// longer matches. Overwrites the current record's buffer with the search key; callers that need
// their position use TypeEvenementExclusion instead.
bool TrouverTypeEvenementExclusion() {
    if (!T_TypeEvenement()) return false;
    const uint32_t sanction = CategorieSuiviParLibelle(TraduireCle("TvlCategorieSuiviPSanction"));
    if (sanction == 0) return false;
    std::memset(&C_TypeEvenement(), 0, sizeof(TypeEvenement));
    C_TypeEvenement().Categorie = sanction;
    C_TypeEvenement().Libelle.Affecter(TraduireCle("TvlEvenementExclusionCours"));
    return UniteTypeEvenement->Chercher(kIndexCategorieLibelle);
}

uint32_t TypeEvenementExclusion() {
    if (!T_TypeEvenement()) return 0;
    TPositionSauvee position(T_TypeEvenement());
    // The record number is read before the saved position is restored, as the destructor runs
    // after the return value is computed.
    return TrouverTypeEvenementExclusion() ? StockageNumeroRecordCourant(T_TypeEvenement()) : 0;
}

bool TypeEvenementAllerACategorie(uint32_t numero) {
    if (!T_TypeEvenement() || numero == 0) return false;
    uint32_t categorie = 0;
    {
        // The inner block ends the saved position early: the kinds' cursor is back in place before
        // the categories' cursor moves. The category is copied out because the buffer no longer
        // shows that kind afterwards.
        TPositionSauvee position(T_TypeEvenement());
        if (!StockageAllerAuRecord(T_TypeEvenement(), numero)) return false;
        categorie = C_TypeEvenement().Categorie;
    }
    return CategoriesTypeEvenement_.Existe(categorie) && CategoriesTypeEvenement_.AllerA && CategoriesTypeEvenement_.AllerA(categorie);
}

bool ParcourirTypesEvenement(RappelTypeEvenement rappel, void* donnees) {
    return ParcourirNumeros(T_TypeEvenement(), [&] { return rappel(donnees); });
}

void InitialiserTypesEvenement() {
    ConstruireUnite(UniteTypeEvenement, DescriptionTypesEvenement());
    // The codec and TypeEvenementAllerACategorie both rely on this link, so it must be set before
    // any kind is loaded or saved.
    CategoriesTypeEvenement_ = VoisineParTag(".CAT");
}

void FinaliserTypesEvenement() {
    UniteTypeEvenement.reset();
}

} // namespace tvl
