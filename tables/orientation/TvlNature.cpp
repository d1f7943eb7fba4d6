#include "tables/orientation/TvlNature.h"

#include <cstddef>
#include <cstring>
#include <memory>

#include "foundation/ComparateursCles.h"
#include "objectdb/Traduction.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/DeclarationsImport.h"
#include "tables/orientation/LectureOrientation.h"

namespace tvl {

namespace {

constexpr int kNumeroTableNature = 74;
constexpr int kEmplacementCompteurNature = 76;
constexpr uint32_t kIndexLibelleNature = 2, kIndexRangNature = 3, kIndexCleNature = 4;

std::unique_ptr<TUniteTable> UniteNature;

TTableStockage* T_Nature() { return UniteNature ? UniteNature->Table() : nullptr; }
Nature& C_Nature() { return Courant<Nature>(*UniteNature); }

bool DecoderNatureFichier(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Nature*>(m);
    r.Ident = LireU32(d);
    r.Libelle.Lire(d + 4);
    // The file has no rank: ranks read from it follow the idents.
    r.Rang = r.Ident;
    return true;
}

bool DecoderNatureBase(const uint8_t* d, void* m, const DescriptionTable& desc) {
    DecoderNatureFichier(d, m, desc);
    static_cast<Nature*>(m)->Rang = LireU32(d + 28);
    return true;
}

void CoderNatureFichier(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const Nature*>(m);
    EcrireU32(r.Ident, d);
    r.Libelle.Ecrire(d + 4);
}

void CoderNatureBase(const void* m, uint8_t* d, const DescriptionTable& desc) {
    CoderNatureFichier(m, d, desc);
    EcrireU32(static_cast<const Nature*>(m)->Rang, d + 28);
}

void DefinirIndexNature(TTableStockage* t) {
    const auto& b = EnregistrementCourant<Nature>(t);
    StockageDefinirIndex(t, kIndexLibelleNature, 1, true);
    StockageDefinirPartieCle(t, kIndexLibelleNature, 1, &b.Libelle, sizeof b.Libelle, ComparerChaineCourte);
    StockageDefinirIndex(t, kIndexRangNature, 2, false);
    StockageDefinirPartieCle(t, kIndexRangNature, 1, &b.Rang, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexRangNature, 2, &b.Libelle, sizeof b.Libelle, ComparerChaineCourte);
}

bool RecreerNature(const void* lu) { return NaturesCreer(static_cast<const Nature*>(lu)->Libelle.Texte()); }

const RegleLectureOrientation kLectureNature{UniteNatures, RecreerNature, kIndexLibelleNature};

void InsererLuNature(void* memoire, uint32_t identLu) { InsererLuOrientation(kLectureNature, memoire, identLu); }

constexpr const char* kNaturesParDefaut[] = {"TvlNatureApprentissage", "TvlNaturePassage", "TvlNatureRedoublement",
                                             "TvlNatureReorientation", "TvlNatureVieActive"};

void CreerNaturesParDefaut() {
    for (const char* cle : kNaturesParDefaut) NaturesCreer(TraduireCle(cle));
}

} // namespace

DescriptionTable DescriptionNatures() {
    DescriptionTable d;
    DecrireEnregistrement<Nature>(d);
    d.Tag = ".NAT";
    d.NumeroTable = kNumeroTableNature;
    d.EmplacementCompteur = kEmplacementCompteurNature;
    d.OctetCommande = 0x4D;
    d.TailleDisque = kTailleNatureFichier;
    d.Dispositions = {{{0, 0, 0, 0}, kTailleNatureFichier, DecoderNatureFichier}};
    d.Coder = CoderNatureFichier;
    d.DispositionsBase = {{{0, 0, 0, 0}, kTailleNatureBase, DecoderNatureBase}};
    d.CoderBase = CoderNatureBase;
    d.TailleBase = kTailleNatureBase;
    d.NombreIndex = 4;
    d.DefinirIndex = DefinirIndexNature;
    d.IndexNom = kIndexLibelleNature;
    d.IndexCleFichier = kIndexCleNature;
    d.CreerParDefaut = NaturesCreerParDefaut;
    d.InsererLu = InsererLuNature;
    return d;
}

TVL_DEFINIR_UNITE(Nature, Natures, NatureCourante, *UniteNature)

bool NaturesCreer(const std::string& libelle) {
    if (!T_Nature()) return false;
    // Taken before the bracket: the rank of the record count would repeat one after a deletion.
    Nature r;
    std::memset(&r, 0, sizeof r);
    r.Libelle.Affecter(libelle);
    r.Rang = RangSuivantOrientation(*UniteNature, offsetof(Nature, Rang));
    return UniteNature->Creer(&r, CM_CREER_NATURE);
}

bool NaturesModifier(const Nature& r) { return T_Nature() && UniteNature->Modifier(&r, CM_MODIFIER_NATURE); }

bool NaturesDefinirRang(uint32_t rang) {
    if (!T_Nature() || StockageNumeroRecordCourant(T_Nature()) == 0) return false;
    C_Nature().Rang = rang;
    return StockageModifierRecord(T_Nature());
}

void NaturesSupprimer() {
    if (T_Nature() && StockageNumeroRecordCourant(T_Nature()) != 0) UniteNature->Supprimer(CM_SUPPRIMER_NATURE);
}

bool NaturesTrouverParLibelle(const std::string& libelle) {
    if (!T_Nature()) return false;
    std::memset(&C_Nature(), 0, sizeof(Nature));
    C_Nature().Libelle.Affecter(libelle);
    return UniteNature->Chercher(kIndexLibelleNature);
}

bool NaturesParcourir(RappelNature rappel, void* donnees) {
    return ParcourirNumeros(T_Nature(), [&] { return rappel(donnees); });
}

void NatureLibelle(std::string& texte) { texte = T_Nature() ? C_Nature().Libelle.Texte() : std::string(); }

void NatureLibelleCourt(uint32_t nature, std::string& texte) {
    const auto r = LireEnregistrement<Nature>(nature);
    const std::string libelle = r ? r->Libelle.Texte() : std::string();
    // Fixed words, not the translated ones.
    if (libelle == "Redoublement") texte = "Redoubl.";
    else if (libelle == "R\xE9orientation") texte = "R\xE9orient.";
    else if (libelle == "Vie Active") texte = "Vie Act.";
    else if (libelle == "Apprentissage") texte = "Apprent.";
    else texte = libelle.substr(0, 8);
}

void NatureParDefautDuNiveau(const std::string& codeNiveau, std::string& libelle) {
    const std::string code = codeNiveau.substr(0, 12);
    libelle = code == "3G" || code == "3TEC" ? "Redoublement" : "Passage";
}

void NaturesCreerParDefaut() {
    if (T_Nature()) UniteNature->CreerParDefaut(CM_CREER_NATURE_PAR_DEFAUT, CreerNaturesParDefaut);
}

void InitialiserNatures() {
    ConstruireUnite(UniteNature, DescriptionNatures());
    DeclarationImport import;
    import.IndexCle = kIndexLibelleNature;
    DeclarerImport(*UniteNature, import);
}

void FinaliserNatures() {
    if (UniteNature) RetirerImport(*UniteNature);
    UniteNature.reset();
}

} // namespace tvl
