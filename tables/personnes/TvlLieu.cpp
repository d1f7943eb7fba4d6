#include "tables/personnes/TvlLieu.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "recordstore/Commandes.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/personnes/TvlDepartement.h"
#include "tables/personnes/TvlPays.h"

namespace tvl {

namespace {

constexpr uint32_t kIndexLibelleLieu = 2;
constexpr uint32_t kIndexPays = 5;

TableVoisine Departements, PaysVoisins;

void DecoderReferencesLieu(const uint8_t* d, Lieu& r) {
    r.Ident = LireU32(d);
    r.Departement = NumeroDepuisIdentLu(Departements, LireU32(d + 4));
    r.Pays = NumeroDepuisIdentLu(PaysVoisins, LireU32(d + 8));
}

bool DecoderLieu(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Lieu*>(m);
    DecoderReferencesLieu(d, r);
    r.Libelle.Lire(d + 12);
    return true;
}

// Before 3.0: the label fills the record's last 24 bytes, its length byte included.
bool Decoder36(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Lieu*>(m);
    DecoderReferencesLieu(d, r);
    const size_t longueur = std::min<size_t>(d[12], 23);
    r.Libelle.Affecter(std::string_view(reinterpret_cast<const char*>(d + 13), longueur));
    return true;
}

void CoderLieu(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const Lieu*>(m);
    EcrireU32(r.Ident, d);
    EcrireU32(IdentPourDisque(Departements, r.Departement), d + 4);
    EcrireU32(IdentPourDisque(PaysVoisins, r.Pays), d + 8);
    r.Libelle.Ecrire(d + 12);
}

void DefinirIndexLieu(TTableStockage* t) {
    const auto& b = EnregistrementCourant<Lieu>(t);
    StockageDefinirIndex(t, kIndexLibelleLieu, 1, true);
    StockageDefinirPartieCle(t, kIndexLibelleLieu, 1, &b.Libelle, sizeof b.Libelle, ComparerChaineCourte);
    StockageDefinirIndex(t, 3, 1, false);
    StockageDefinirPartieCle(t, 3, 1, &b.Departement, 4, ComparerCardinal);
    StockageDefinirIndex(t, 4, 2, false);
    StockageDefinirPartieCle(t, 4, 1, &b.Departement, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, 4, 2, &b.Libelle, sizeof b.Libelle, ComparerChaineCourte);
    StockageDefinirIndex(t, kIndexPays, 1, false);
    StockageDefinirPartieCle(t, kIndexPays, 1, &b.Pays, 4, ComparerCardinal);
}

std::unique_ptr<TUniteTable> UniteLieu;

// A reference field changed only towards a record that exists, or to none.
bool ModifierReferenceLieu(uint32_t commande, uint32_t decalage, uint32_t valeur, const TUniteTable& cible) {
    if (valeur != 0 && !EnregistrementExiste(cible, valeur)) return false;
    return UniteLieu->ModifierChamp(commande, decalage, &valeur, 4);
}

} // namespace

DescriptionTable DescriptionLieux() {
    DescriptionTable d;
    DecrireEnregistrement<Lieu>(d);
    d.Tag = ".LIE";
    d.NumeroTable = 27;
    d.EmplacementCompteur = 25;
    d.OctetCommande = 0x22;
    d.TailleDisque = 44;
    d.Dispositions = {{{0, 0, 0, 0}, 36, Decoder36, false}, {{3, 0, 0, 0}, 44, DecoderLieu}};
    d.Coder = CoderLieu;
    d.NombreIndex = 6;
    d.DefinirIndex = DefinirIndexLieu;
    d.FusionEnTransfert = false;
    return d;
}

TVL_DEFINIR_UNITE(Lieu, Lieux, LieuCourant, *UniteLieu)

bool CreerLieu(uint32_t departement, uint32_t pays, const std::string& libelle) {
    Lieu r;
    LieuxInitialiserEnregistrement(r);
    r.Departement = departement;
    r.Pays = pays;
    r.Libelle.Affecter(libelle);
    return UniteLieu->Creer(&r, CM_CREER_LIEU, [&] {
        return (departement == 0 || EnregistrementExiste(UniteDepartements(), departement)) &&
               (pays == 0 || EnregistrementExiste(UnitePays(), pays));
    });
}

bool ModifierDepartementLieu(uint32_t departement) {
    return ModifierReferenceLieu(CM_MODIFIER_DEPARTEMENT_LIEU, offsetof(Lieu, Departement), departement, UniteDepartements());
}

bool ModifierPaysLieu(uint32_t pays) {
    return ModifierReferenceLieu(CM_MODIFIER_PAYS_LIEU, offsetof(Lieu, Pays), pays, UnitePays());
}

bool ModifierLibelleLieu(const std::string& libelle) {
    return ModifierTexteCourant<30>(*UniteLieu, CM_MODIFIER_LIBELLE_LIEU, offsetof(Lieu, Libelle), libelle);
}

void SupprimerLieu() {
    UniteLieu->Supprimer(CM_SUPPRIMER_LIEU, [] { UniteLieu->AnnoncerAvantSuppression(NumeroCourant(*UniteLieu)); });
}

bool ChercherLieuParLibelle(const std::string& libelle) {
    LieuCourant().Libelle.Affecter(libelle);
    return UniteLieu->Chercher(kIndexLibelleLieu);
}

bool LieuEstUtilise() { return ReferenceTenueParEvenements(".LIE", kLieuNaissanceEleves, ".ELE", NumeroCourant(*UniteLieu)); }

bool LieuxParcourir(RappelLieu rappel, void* donnees) { return ParcourirIndex(*UniteLieu, 0, rappel, donnees); }

bool ParcourirLieuxDuPays(RappelLieu rappel, void* donnees) {
    const uint32_t pays = NumeroCourant(UnitePays());
    if (pays == 0) return false;
    return ParcourirIndex(*UniteLieu, kIndexPays, [&] { return LieuCourant().Pays == pays && rappel(donnees); });
}

void FormaterLieu(std::string& texte) {
    texte.clear();
    if (!UniteLieu->Table()) return;
    texte = LieuCourant().Libelle.Texte();
    SurEnregistrement(UniteDepartements(), LieuCourant().Departement,
                      [&] { texte += " (" + DepartementCourant().Code.Texte() + ")"; });
}

void PurgerLieux() {
    TCrochetTable crochet;
    ParcourirIndex(*UniteLieu, 0, [] {
        if (!LieuEstUtilise()) SupprimerLieu();
        return false;
    });
}

void LieuxPurgerApresChargement() {
    if (ConversionEnCours) PurgerLieux();
}

void InitialiserLieux() {
    ConstruireUnite(UniteLieu, DescriptionLieux());
    Departements = VoisineDeUnite(UniteDepartements);
    PaysVoisins = VoisineDeUnite(UnitePays);
}

void FinaliserLieux() {
    UniteLieu.reset();
}

} // namespace tvl
