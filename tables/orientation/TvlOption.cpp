#include "tables/orientation/TvlOption.h"

#include <cstring>
#include <memory>

#include "foundation/ComparateursCles.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/DeclarationsImport.h"
#include "tables/notes/TvlOrientationEleve.h"
#include "tables/orientation/LectureOrientation.h"

namespace tvl {

namespace {

constexpr int kNumeroTableOption = 79;
constexpr int kEmplacementCompteurOption = 81;
constexpr uint32_t kIndexLibellesOption = 2, kIndexCleOption = 3;

std::unique_ptr<TUniteTable> UniteOption;

TTableStockage* T_Option() { return UniteOption ? UniteOption->Table() : nullptr; }
OptionOrientation& C_Option() { return Courant<OptionOrientation>(*UniteOption); }

bool DecoderOption(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<OptionOrientation*>(m);
    r.Ident = LireU32(d);
    r.Libelle1.Lire(d + 4);
    r.Libelle2.Lire(d + 17);
    r.Libelle3.Lire(d + 30);
    return true;
}

void CoderOption(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const OptionOrientation*>(m);
    EcrireU32(r.Ident, d);
    r.Libelle1.Ecrire(d + 4);
    r.Libelle2.Ecrire(d + 17);
    r.Libelle3.Ecrire(d + 30);
}

void DefinirIndexOption(TTableStockage* t) {
    const auto& b = EnregistrementCourant<OptionOrientation>(t);
    StockageDefinirIndex(t, kIndexLibellesOption, 3, true);
    StockageDefinirPartieCle(t, kIndexLibellesOption, 1, &b.Libelle1, sizeof b.Libelle1, ComparerChaineCourte);
    StockageDefinirPartieCle(t, kIndexLibellesOption, 2, &b.Libelle2, sizeof b.Libelle2, ComparerChaineCourte);
    StockageDefinirPartieCle(t, kIndexLibellesOption, 3, &b.Libelle3, sizeof b.Libelle3, ComparerChaineCourte);
}

bool RecreerOption(const void* lu) {
    const auto& r = *static_cast<const OptionOrientation*>(lu);
    return OptionsCreer(r.Libelle1.Texte(), r.Libelle2.Texte(), r.Libelle3.Texte());
}

const RegleLectureOrientation kLectureOption{UniteOptions, RecreerOption, kIndexLibellesOption};

void InsererLuOption(void* memoire, uint32_t identLu) { InsererLuOrientation(kLectureOption, memoire, identLu); }

void LibelleComplet(const OptionOrientation& o, std::string& texte) {
    texte = o.Libelle1.Texte();
    const std::string l2 = o.Libelle2.Texte(), l3 = o.Libelle3.Texte();
    if (!l2.empty()) texte += " - " + l2;
    if (!l2.empty() && !l3.empty()) texte += " - " + l3;
}

} // namespace

DescriptionTable DescriptionOptions() {
    DescriptionTable d;
    DecrireEnregistrement<OptionOrientation>(d);
    d.Tag = ".OPT";
    d.NumeroTable = kNumeroTableOption;
    d.EmplacementCompteur = kEmplacementCompteurOption;
    d.OctetCommande = 0x52;
    d.TailleDisque = kTailleOptionDisque;
    d.Dispositions = {{{0, 0, 0, 0}, kTailleOptionDisque, DecoderOption}};
    d.Coder = CoderOption;
    d.NombreIndex = 3;
    d.DefinirIndex = DefinirIndexOption;
    d.IndexNom = kIndexLibellesOption;
    d.IndexCleFichier = kIndexCleOption;
    d.InsererLu = InsererLuOption;
    return d;
}

TVL_DEFINIR_UNITE(OptionOrientation, Options, OptionCourante, *UniteOption)

bool OptionsCreer(const std::string& libelle1, const std::string& libelle2, const std::string& libelle3) {
    if (!T_Option()) return false;
    OptionOrientation r;
    std::memset(&r, 0, sizeof r);
    r.Libelle1.Affecter(libelle1);
    r.Libelle2.Affecter(libelle2);
    r.Libelle3.Affecter(libelle3);
    return UniteOption->Creer(&r, CM_CREER_OPTION);
}

bool OptionsModifier(const OptionOrientation& r) { return T_Option() && UniteOption->Modifier(&r, CM_MODIFIER_OPTION); }

bool OptionsTrouverParLibelles(const std::string& libelle1, const std::string& libelle2, const std::string& libelle3) {
    if (!T_Option()) return false;
    std::memset(&C_Option(), 0, sizeof(OptionOrientation));
    C_Option().Libelle1.Affecter(libelle1);
    C_Option().Libelle2.Affecter(libelle2);
    C_Option().Libelle3.Affecter(libelle3);
    return UniteOption->Chercher(kIndexLibellesOption);
}

bool OptionsParcourir(RappelOption rappel, void* donnees) {
    return ParcourirNumeros(T_Option(), [&] { return rappel(donnees); });
}

bool OptionsEstUtilisee() {
    if (!T_Option() || StockageNumeroRecordCourant(T_Option()) == 0) return false;
    uint32_t option = StockageNumeroRecordCourant(T_Option());
    return OrientationsEleveParcourir([](void* p) { return OrientationEleveCourante().Option == *static_cast<uint32_t*>(p); }, &option);
}

void OptionLibelleComplet(std::string& texte) {
    texte.clear();
    if (T_Option() && StockageNumeroRecordCourant(T_Option()) != 0) LibelleComplet(C_Option(), texte);
}

void OptionLibelleCompletDe(uint32_t option, std::string& texte) {
    texte.clear();
    if (const auto o = LireEnregistrement<OptionOrientation>(option)) LibelleComplet(*o, texte);
}

void InitialiserOptions() {
    ConstruireUnite(UniteOption, DescriptionOptions());
    DeclarationImport import;
    import.IndexCle = kIndexLibellesOption;
    DeclarerImport(*UniteOption, import);
}

void FinaliserOptions() {
    if (UniteOption) RetirerImport(*UniteOption);
    UniteOption.reset();
}

} // namespace tvl
