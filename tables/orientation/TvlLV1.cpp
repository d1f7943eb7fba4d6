#include "tables/orientation/TvlLV1.h"

#include <cstring>
#include <memory>

#include "foundation/ComparateursCles.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/DeclarationsImport.h"
#include "tables/orientation/LectureOrientation.h"

namespace tvl {

namespace {

constexpr int kNumeroTableLV1 = 83;
constexpr int kEmplacementCompteurLV1 = 85;
constexpr uint32_t kIndexLibelleLV1 = 2, kIndexCleLV1 = 3;

std::unique_ptr<TUniteTable> UniteLV1;

TTableStockage* T_LV1() { return UniteLV1 ? UniteLV1->Table() : nullptr; }
LV1& C_LV1() { return Courant<LV1>(*UniteLV1); }

bool DecoderLV1(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<LV1*>(m);
    r.Ident = LireU32(d);
    r.Libelle.Lire(d + 4);
    return true;
}

void CoderLV1(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const LV1*>(m);
    EcrireU32(r.Ident, d);
    r.Libelle.Ecrire(d + 4);
}

void DefinirIndexLV1(TTableStockage* t) {
    const auto& b = EnregistrementCourant<LV1>(t);
    StockageDefinirIndex(t, kIndexLibelleLV1, 1, true);
    StockageDefinirPartieCle(t, kIndexLibelleLV1, 1, &b.Libelle, sizeof b.Libelle, ComparerChaineCourte);
}

bool RecreerLV1(const void* lu) { return LV1sCreer(static_cast<const LV1*>(lu)->Libelle.Texte()); }

const RegleLectureOrientation kLectureLV1{UniteLV1s, RecreerLV1, kIndexLibelleLV1};

void InsererLuLV1(void* memoire, uint32_t identLu) { InsererLuOrientation(kLectureLV1, memoire, identLu); }

} // namespace

DescriptionTable DescriptionLV1s() {
    DescriptionTable d;
    DecrireEnregistrement<LV1>(d);
    d.Tag = ".LV1";
    d.NumeroTable = kNumeroTableLV1;
    d.EmplacementCompteur = kEmplacementCompteurLV1;
    d.OctetCommande = 0x56;
    d.TailleDisque = kTailleLV1Disque;
    d.Dispositions = {{{0, 0, 0, 0}, kTailleLV1Disque, DecoderLV1}};
    d.Coder = CoderLV1;
    d.NombreIndex = 3;
    d.DefinirIndex = DefinirIndexLV1;
    d.IndexNom = kIndexLibelleLV1;
    d.IndexCleFichier = kIndexCleLV1;
    d.InsererLu = InsererLuLV1;
    return d;
}

TVL_DEFINIR_UNITE(LV1, LV1s, LV1Courante, *UniteLV1)

bool LV1sCreer(const std::string& libelle) {
    if (!T_LV1()) return false;
    LV1 r;
    std::memset(&r, 0, sizeof r);
    r.Libelle.Affecter(libelle);
    return UniteLV1->Creer(&r, CM_CREER_LV1);
}

bool LV1sModifier(const LV1& r) { return T_LV1() && UniteLV1->Modifier(&r, CM_MODIFIER_LV1); }

bool LV1sTrouverParLibelle(const std::string& libelle) {
    if (!T_LV1()) return false;
    std::memset(&C_LV1(), 0, sizeof(LV1));
    C_LV1().Libelle.Affecter(libelle);
    return UniteLV1->Chercher(kIndexLibelleLV1);
}

void InitialiserLV1s() {
    ConstruireUnite(UniteLV1, DescriptionLV1s());
    DeclarationImport import;
    import.IndexCle = kIndexLibelleLV1;
    DeclarerImport(*UniteLV1, import);
}

void FinaliserLV1s() {
    if (UniteLV1) RetirerImport(*UniteLV1);
    UniteLV1.reset();
}

} // namespace tvl
