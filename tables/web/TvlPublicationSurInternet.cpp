#include "tables/web/TvlPublicationSurInternet.h"

#include <memory>

#include "tables/CatalogueTables.h"

namespace tvl {

namespace {
std::unique_ptr<TUniteTable> Unite_OptionsPublication;

bool DecoderOptionPublication(const uint8_t*, void*, const DescriptionTable&) { return true; }
void CoderOptionPublication(const void*, uint8_t*, const DescriptionTable&) {}
} // namespace

DescriptionTable DescriptionOptionsPublication() {
    DescriptionTable d;
    DecrireEnregistrement<OptionPublication>(d);
    d.Tag = ".PSI";
    d.NumeroTable = 136;
    d.EmplacementCompteur = 137;
    d.OctetCommande = 0x90;
    d.TailleDisque = kTailleOptionPublication;
    d.Dispositions = {{{0, 0, 0, 0}, kTailleOptionPublication, DecoderOptionPublication}};
    d.Coder = CoderOptionPublication;
    d.NombreIndex = 5;
    d.IndexCleFichier = 2;
    d.CreerParDefaut = OptionsPublicationDeclarerDefauts;
    d.FusionEnTransfert = false;
    return d;
}

TVL_DEFINIR_UNITE(OptionPublication, OptionsPublication, OptionPublicationCourante, *Unite_OptionsPublication)

void InitialiserOptionsPublication() { ConstruireUnite(Unite_OptionsPublication, DescriptionOptionsPublication()); }
void FinaliserOptionsPublication() { Unite_OptionsPublication.reset(); }

void OptionsPublicationApresChargement() {}
bool OptionsPublicationParcourir(const std::function<bool()>&) { return false; }
bool OptionsPublicationCreer(uint32_t, std::string_view, uint32_t, bool, int32_t, std::string_view, uint8_t) { return false; }
bool OptionsPublicationModifierValeur(std::string_view, bool) { return false; }
bool OptionsPublicationModifierRang(int32_t, bool) { return false; }
bool OptionsPublicationModifierPublie(bool, bool) { return false; }
void OptionsPublicationSupprimer() {}
void OptionsPublicationCommencerVues() {}
void OptionsPublicationPurgerNonVues() {}
uint32_t OptionsPublicationDeclarer(uint32_t, std::string_view, uint32_t, bool, uint8_t, std::string_view, int32_t) { return 0; }
uint32_t DeclarerBooleenOption(uint32_t, std::string_view, uint32_t, bool, bool) { return 0; }
uint32_t DeclarerChaineOption(uint32_t, std::string_view, uint32_t, bool, std::string_view) { return 0; }
uint32_t DeclarerEntierOption(uint32_t, std::string_view, uint32_t, bool, int32_t) { return 0; }
uint32_t DeclarerCouleurOption(uint32_t, std::string_view, uint32_t, bool, uint32_t) { return 0; }
uint32_t DeclarerAlignementOption(uint32_t, std::string_view, uint32_t, bool, uint8_t) { return 0; }
uint32_t DeclarerStyleOption(uint32_t, std::string_view, uint32_t, bool, uint8_t) { return 0; }
uint32_t DeclarerJoursOption(uint32_t, std::string_view, uint32_t, bool, web::EnsembleJoursWeb) { return 0; }
uint32_t DeclarerCleOption(uint32_t, std::string_view, uint32_t, bool, std::string_view) { return 0; }
uint32_t DeclarerNoeudOption(uint32_t, std::string_view, uint32_t, bool, std::string_view, int32_t) { return 0; }
uint32_t OptionsPublicationNoeud(uint32_t, std::string_view, uint32_t) { return 0; }
bool OptionsPublicationExiste(uint32_t, std::string_view, uint32_t) { return false; }
std::string OptionsPublicationLireTexte(uint8_t, uint32_t, std::string_view, uint32_t) { return {}; }
bool LireBooleenOption(uint32_t, std::string_view, uint32_t) { return false; }
std::string LireChaineOption(uint32_t, std::string_view, uint32_t) { return {}; }
int32_t LireEntierOption(uint32_t, std::string_view, uint32_t) { return 0; }
uint32_t LireCouleurOption(uint32_t, std::string_view, uint32_t) { return 0; }
uint8_t LireAlignementOption(uint32_t, std::string_view, uint32_t) { return 0; }
uint8_t LireStyleOption(uint32_t, std::string_view, uint32_t) { return 0; }
web::EnsembleJoursWeb LireJoursOption(uint32_t, std::string_view, uint32_t) { return 0; }
std::string LireCleOption(uint32_t, std::string_view, uint32_t) { return {}; }
bool OptionsPublicationLirePublie(uint32_t, std::string_view, uint32_t) { return false; }
uint32_t OptionsPublicationLireIndice(uint32_t, std::string_view, uint32_t) { return 0; }
std::string OptionsPublicationLireTraduction(uint32_t, std::string_view, uint32_t) { return {}; }
uint32_t OptionsPublicationPere(uint32_t, std::string_view, uint32_t) { return 0; }
uint32_t OptionsPublicationChercherDescendant(uint32_t, std::string_view, uint32_t) { return 0; }
uint32_t OptionsPublicationParcourirDescendants(uint32_t, const std::function<bool(uint32_t, int)>&) { return 0; }
bool OptionsPublicationEcrireTexte(std::string_view, uint8_t, uint32_t, std::string_view, uint32_t) { return false; }
bool EcrireBooleenOption(bool, uint32_t, std::string_view, uint32_t) { return false; }
bool EcrireChaineOption(std::string_view, uint32_t, std::string_view, uint32_t) { return false; }
bool EcrireEntierOption(int32_t, uint32_t, std::string_view, uint32_t) { return false; }
bool EcrireCouleurOption(uint32_t, uint32_t, std::string_view, uint32_t) { return false; }
bool EcrireAlignementOption(uint8_t, uint32_t, std::string_view, uint32_t) { return false; }
bool EcrireStyleOption(uint8_t, uint32_t, std::string_view, uint32_t) { return false; }
bool EcrireDateOption(TDateTime, uint32_t, std::string_view, uint32_t) { return false; }
bool EcrireJoursOption(web::EnsembleJoursWeb, uint32_t, std::string_view, uint32_t) { return false; }
bool OptionsPublicationEcrirePublie(bool, uint32_t, std::string_view, uint32_t, bool) { return false; }
uint32_t OngletCatalogue(uint32_t) { return 0; }
uint32_t OngletCatalogueDuNoeud(uint32_t) { return 0; }
uint32_t OngletEspace(uint32_t, uint32_t) { return 0; }
bool OngletEspacePublie(uint32_t, uint32_t) { return false; }
uint32_t NombreOngletsPublies(uint32_t) { return 0; }
bool PublierOngletEspace(bool, uint32_t, uint32_t) { return false; }
uint32_t PoliceActualites(uint32_t) { return 0; }
bool RepasPublie(uint32_t, uint32_t) { return false; }
std::span<const int> TaillesPolice() {
    static constexpr int kTailles[] = {4, 6, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
    return kTailles;
}
void DeclarerNonPublieProfilCourant() {}

} // namespace tvl
