#include "tables/personnes/TvlRegimeEleve.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "objectdb/Traduction.h"
#include "recordstore/Commandes.h"
#include "tables/CatalogueTables.h"
#include "tables/personnes/TvlEnumerations.h"
#include "tables/DialoguesPourDonnees.h"
#include "tables/VieScolairePourDonnees.h"

namespace tvl {

ElevesPourRegimes ElevesRegimes;
std::vector<uint32_t> SelectionRegimes;

namespace {

constexpr uint32_t kIndexLibelle = 2;

bool Decoder(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<RegimeEleve*>(m);
    r.Ident = LireU32(d);
    r.Libelle.Lire(d + 4);
    r.Genre = d[40];
    r.Internat = d[41];
    return true;
}

// Before 9.0: the byte of the boarding flag means nothing.
bool DecoderAncien(const uint8_t* d, void* m, const DescriptionTable& description) {
    Decoder(d, m, description);
    static_cast<RegimeEleve*>(m)->Internat = 0;
    return true;
}

void Coder(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const RegimeEleve*>(m);
    EcrireU32(r.Ident, d);
    r.Libelle.Ecrire(d + 4);
    d[40] = r.Genre;
    d[41] = r.Internat;
}

void DefinirIndex(TTableStockage* t) {
    const auto& b = EnregistrementCourant<RegimeEleve>(t);
    StockageDefinirIndex(t, kIndexLibelle, 1, true);
    StockageDefinirPartieCle(t, kIndexLibelle, 1, &b.Libelle, sizeof b.Libelle, ComparerChaineCourte);
}

std::unique_ptr<TUniteTable> Unite;

// A second record of a label already read overwrites the first one, which keeps its ident.
bool Fusionner(const void* memoire, uint32_t, uint32_t) {
    const auto& lu = *static_cast<const RegimeEleve*>(memoire);
    if (!RegimesEleveTrouverParLibelle(lu.Libelle.Texte())) return false;
    RemplacerRegimeEleve(lu);
    return true;
}

void ReinitialiserCriteres() {
    if (DialoguesDonnees.ReinitialiserCriteresExtraction) DialoguesDonnees.ReinitialiserCriteresExtraction();
}

UsageParEleves Courants() { return {*Unite, ElevesRegimes.Courant, ".ELE"}; }

uint8_t GenreDe(uint32_t regime) {
    uint8_t genre = 0;
    SurEnregistrement(*Unite, regime, [&] { genre = RegimeEleveCourant().Genre; });
    return genre;
}

} // namespace

DescriptionTable DescriptionRegimesEleve() {
    DescriptionTable d;
    DecrireEnregistrement<RegimeEleve>(d);
    d.Tag = ".RGM";
    d.NumeroTable = 29;
    d.EmplacementCompteur = 27;
    d.OctetCommande = 0x24;
    d.TailleDisque = 44;
    d.Dispositions = {{{0, 0, 0, 0}, 44, DecoderAncien, true, ".REG"},
                      {{7, 0, 0, 0}, 44, DecoderAncien},
                      {{9, 0, 0, 0}, 44, Decoder}};
    d.Coder = Coder;
    d.NombreIndex = 3;
    d.DefinirIndex = DefinirIndex;
    d.CreerParDefaut = RegimesEleveCreerParDefaut;
    d.FusionEnTransfert = false;
    d.Ecarter = Fusionner;
    return d;
}

TUniteTable& UniteRegimesEleve() { return *Unite; }
RegimeEleve& RegimeEleveCourant() { return Courant<RegimeEleve>(*Unite); }

void RegimesEleveInitialiserEnregistrement(RegimeEleve& r) { Unite->InitialiserEnregistrement(&r); }

void RegimesEleveCreerParDefaut() {
    if (Unite->Compter() != 0) return;
    CreerRegimeEleve(TraduireCle("TvlRegimeEleveDemiPensionnaire"), 1);
    CreerRegimeEleve(TraduireCle("TvlRegimeEleveExterne"), 0);
    CreerRegimeEleve(TraduireCle("TvlRegimeEleveInterne"), 3);
}

TVL_DEFINIR_FAMILLE(RegimesEleve, *Unite)

bool CreerRegimeEleve(const std::string& libelle, uint8_t genre) {
    RegimeEleve r;
    RegimesEleveInitialiserEnregistrement(r);
    r.Libelle.Affecter(libelle);
    r.Genre = genre;
    const bool ok = Unite->Creer(&r, CM_CREER_REGIMEELEVE);
    if (ok && VieScolaireDonnees.AjouterRegime) VieScolaireDonnees.AjouterRegime(NumeroCourant(*Unite));
    ReinitialiserCriteres();
    return ok;
}

bool RemplacerRegimeEleve(const RegimeEleve& image) { return Unite->Modifier(&image, CM_MODIFIER_REGIMEELEVE); }

bool ModifierLibelleRegimeEleve(const std::string& libelle) {
    return ModifierTexteCourant<35>(*Unite, CM_MODIFIER_LIBELLE_REGIMEELEVE, offsetof(RegimeEleve, Libelle), libelle);
}

bool ModifierGenreRegimeEleve(uint8_t genre) {
    return Unite->ModifierChamp(CM_MODIFIER_GENRE_REGIMEELEVE, offsetof(RegimeEleve, Genre), &genre, 1);
}

void SupprimerRegimeEleve() {
    Unite->Supprimer(CM_SUPPRIMER_REGIMEELEVE, [] {
        const uint32_t numero = NumeroCourant(*Unite);
        RetirerReferences(ElevesRegimes.Eleves, numero);
        if (VieScolaireDonnees.RetirerRegime) VieScolaireDonnees.RetirerRegime(numero);
    });
    ReinitialiserCriteres();
}

bool RegimeEleveEstUtilise() { return ReferenceTenue(ElevesRegimes.Eleves, ".ELE", NumeroCourant(*Unite)); }

bool RegimesEleveTrouverParLibelle(const std::string& libelle) {
    RegimeEleveCourant().Libelle.Affecter(libelle);
    return Unite->Chercher(kIndexLibelle);
}

uint32_t IdentRegimeEleveParLibelle(const std::string& libelle) {
    TPositionSauvee position(Unite->Table());
    return RegimesEleveTrouverParLibelle(libelle) ? RegimeEleveCourant().Ident : 0;
}

bool RegimeEleveEstCourantDUnEleve(uint32_t regime) { return Courants().Tenu(regime); }
uint32_t PremierRegimeUtiliseDuTableau(const std::vector<uint32_t>& liste, bool& trouve) {
    return Courants().PremierTenu(liste, trouve);
}
uint32_t RegimesEleveCompterUtilises() { return Courants().CompterTenus(); }
uint32_t RegimesDuTableauCompterUtilises(const std::vector<uint32_t>& liste) { return Courants().CompterTenusDans(liste); }

bool RegimeEleveEstDemiPension() { return (RegimeEleveCourant().Genre & 1) != 0; }
bool RegimeEleveEstInternat() { return (RegimeEleveCourant().Genre & 2) != 0; }
bool RegimeEleveDonneEstDemiPension(uint32_t regime) { return (GenreDe(regime) & 1) != 0; }
bool RegimeEleveDonneEstInternat(uint32_t regime) { return (GenreDe(regime) & 2) != 0; }

void LireLibelleRegimeEleve(bool internesSeulement, std::string& texte) {
    texte = RegimeEleveCourant().Libelle.Texte();
    if (!internesSeulement) return;
    std::string debut = texte.substr(0, 7);
    for (char& c : debut) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (debut != "INTERNE") texte.clear();
}

void RegimesEleveRecalculerUtilises(bool forcer) {
    if (!forcer && !SelectionRegimes.empty()) return;
    SelectionRegimes.assign(1, 0);
    ParcourirIndex(*Unite, 0, [] {
        const uint32_t numero = NumeroCourant(*Unite);
        if (Courants().Tenu(numero)) SelectionRegimes.push_back(numero);
        return false;
    });
    std::sort(SelectionRegimes.begin(), SelectionRegimes.end());
}

bool RegimesEleveParcourir(RappelRegimeEleve rappel, void* donnees) { return ParcourirIndex(*Unite, 0, rappel, donnees); }

void InitialiserRegimesEleve() {
    Unite = std::make_unique<TUniteTable>(DescriptionRegimesEleve());
    Unite->Initialiser();
    InscrireUniteTable(".RGM", *Unite);
    SelectionRegimes.clear();
    // The labels of old bases that held the regimes become regimes.
    ElevesEnumerations.CreerRegimeEleve = CreerRegimeEleve;
    ElevesEnumerations.TrouverRegime = [](const std::string& libelle) -> uint32_t {
        if (!Unite->Table()) return 0;
        TPositionSauvee position(Unite->Table());
        return RegimesEleveTrouverParLibelle(libelle) ? NumeroCourant(*Unite) : 0;
    };
}

void FinaliserRegimesEleve() {
    ElevesEnumerations.CreerRegimeEleve = nullptr;
    ElevesEnumerations.TrouverRegime = nullptr;
    ElevesRegimes = {};
    SelectionRegimes.clear();
    Unite.reset();
}

} // namespace tvl
