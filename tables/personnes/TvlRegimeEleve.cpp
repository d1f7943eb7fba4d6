/*
 * Stores the regimes a pupil can have, each a label plus a byte of flags, and answers which of
 * them pupils use. Access goes through one table unit, built by InitialiserRegimesEleve and
 * released by FinaliserRegimesEleve, so calls belong between those two. Searches fill the current
 * record's buffer and move its cursor, and the functions that act on the current regime depend on
 * where it was left. Usage questions go through Courants, from which the recap selection is also
 * rebuilt.
 */
#include "tables/personnes/TvlRegimeEleve.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "objectdb/Traduction.h"
#include "recordstore/Commandes.h"
#include "tables/CatalogueTables.h"
#include "tables/DialoguesPourDonnees.h"

namespace tvl {

std::vector<uint32_t> SelectionRegimes;

namespace {

constexpr uint32_t kIndexLibelleRegimeEleve = 2;

// CleFichier is not on disk, so each offset here is 4 less than in memory: Genre is at 44 in the
// struct and at 40 on disk. CoderRegimeEleve must keep the same offsets.
bool DecoderRegimeEleve(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<RegimeEleve*>(m);
    r.Ident = LireU32(d);
    r.Libelle.Lire(d + 4);
    r.Genre = d[40];
    r.Internat = d[41];
    return true;
}

// Before 9.0: the byte of the boarding flag means nothing.
bool DecoderAncienRegimeEleve(const uint8_t* d, void* m, const DescriptionTable& description) {
    DecoderRegimeEleve(d, m, description);
    static_cast<RegimeEleve*>(m)->Internat = 0;
    return true;
}

void CoderRegimeEleve(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const RegimeEleve*>(m);
    EcrireU32(r.Ident, d);
    r.Libelle.Ecrire(d + 4);
    d[40] = r.Genre;
    d[41] = r.Internat;
}

void DefinirIndexRegimeEleve(TTableStockage* t) {
    const auto& b = EnregistrementCourant<RegimeEleve>(t);
    StockageDefinirIndex(t, kIndexLibelleRegimeEleve, 1, true);
    // The key part is bound to the label inside the current record's buffer, which is why a search
    // by label first writes the label there.
    StockageDefinirPartieCle(t, kIndexLibelleRegimeEleve, 1, &b.Libelle, sizeof b.Libelle, ComparerChaineCourte);
}

std::unique_ptr<TUniteTable> UniteRegimeEleve;

// A second record of a label already read overwrites the first one, which keeps its ident.
bool FusionnerRegimeEleve(const void* memoire, uint32_t, uint32_t) {
    const auto& lu = *static_cast<const RegimeEleve*>(memoire);
    if (!RegimesEleveTrouverParLibelle(lu.Libelle.Texte())) return false;
    // The search has just put the cursor on the record holding this label, so that is the one
    // modified. Returning true then sets the record read aside.
    RemplacerRegimeEleve(lu);
    return true;
}

void ReinitialiserCriteresRegimeEleve() {
    DialoguesDonnees.ReinitialiserCriteresExtraction();
}

UsageParEleves Courants() { return {*UniteRegimeEleve, kRegimeCourantEleves, ".ELE"}; }

uint8_t GenreDe(uint32_t regime) {
    // Stays 0 when the record cannot be reached, so such a regime counts as neither half-board nor
    // boarding.
    uint8_t genre = 0;
    SurEnregistrement(*UniteRegimeEleve, regime, [&] { genre = RegimeEleveCourant().Genre; });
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
    // A base takes the layout of its version: those before 9 get a zeroed Internat, later ones the
    // byte as stored.
    d.Dispositions = {{{0, 0, 0, 0}, 44, DecoderAncienRegimeEleve, true, ".REG"},
                      {{7, 0, 0, 0}, 44, DecoderAncienRegimeEleve},
                      {{9, 0, 0, 0}, 44, DecoderRegimeEleve}};
    d.Coder = CoderRegimeEleve;
    d.NombreIndex = 3;
    d.DefinirIndex = DefinirIndexRegimeEleve;
    d.CreerParDefaut = RegimesEleveCreerParDefaut;
    d.FusionEnTransfert = false;
    d.Ecarter = FusionnerRegimeEleve;
    return d;
}

void RegimesEleveCreerParDefaut() {
    // The defaults go into an empty table only, so a school's own list is never added to.
    if (UniteRegimeEleve->Compter() != 0) return;
    CreerRegimeEleve(TraduireCle("TvlRegimeEleveDemiPensionnaire"), 1);
    CreerRegimeEleve(TraduireCle("TvlRegimeEleveExterne"), 0);
    // 3 sets both bits, so a boarder also passes the half-board test; 1 passes that test alone and
    // 0 passes neither.
    CreerRegimeEleve(TraduireCle("TvlRegimeEleveInterne"), 3);
}

TVL_DEFINIR_UNITE(RegimeEleve, RegimesEleve, RegimeEleveCourant, *UniteRegimeEleve)

bool CreerRegimeEleve(const std::string& libelle, uint8_t genre) {
    RegimeEleve r;
    RegimesEleveInitialiserEnregistrement(r);
    r.Libelle.Affecter(libelle);
    r.Genre = genre;
    const bool ok = UniteRegimeEleve->Creer(&r, CM_CREER_REGIMEELEVE);
    // Done whether or not the creation succeeded, hence the result kept in ok.
    ReinitialiserCriteresRegimeEleve();
    return ok;
}

bool RemplacerRegimeEleve(const RegimeEleve& image) { return UniteRegimeEleve->Modifier(&image, CM_MODIFIER_REGIMEELEVE); }

bool ModifierLibelleRegimeEleve(const std::string& libelle) {
    return ModifierTexteCourant<35>(*UniteRegimeEleve, CM_MODIFIER_LIBELLE_REGIMEELEVE, offsetof(RegimeEleve, Libelle), libelle);
}

bool ModifierGenreRegimeEleve(uint8_t genre) {
    return UniteRegimeEleve->ModifierChamp(CM_MODIFIER_GENRE_REGIMEELEVE, offsetof(RegimeEleve, Genre), &genre, 1);
}

void SupprimerRegimeEleve() {
    UniteRegimeEleve->Supprimer(CM_SUPPRIMER_REGIMEELEVE, [] {
        const uint32_t numero = NumeroCourant(*UniteRegimeEleve);
        // Tells the subscribers the record number while the regime still exists, so that pupils
        // referring to it can be cleared first.
        UniteRegimeEleve->AnnoncerAvantSuppression(numero);
    });
    ReinitialiserCriteresRegimeEleve();
}

uint32_t TrouverRegimeEleve(const std::string& libelle) {
    if (!UniteRegimeEleve || !UniteRegimeEleve->Table()) return 0;
    TPositionSauvee position(UniteRegimeEleve->Table());
    // The number is read before position goes out of scope and puts the cursor back.
    return RegimesEleveTrouverParLibelle(libelle) ? NumeroCourant(*UniteRegimeEleve) : 0;
}

bool RegimeEleveEstUtilise() {
    // Counts a reference from either year, whereas the functions built on Courants look at the
    // current year alone.
    return ReferenceTenueParEvenements(".RGM", kRegimeEleves, ".ELE", NumeroCourant(*UniteRegimeEleve));
}

bool RegimesEleveTrouverParLibelle(const std::string& libelle) {
    // Overwrites the label in the current buffer, and a hit moves the cursor; callers that must
    // keep their place save the position first.
    RegimeEleveCourant().Libelle.Affecter(libelle);
    return UniteRegimeEleve->Chercher(kIndexLibelleRegimeEleve);
}

uint32_t IdentRegimeEleveParLibelle(const std::string& libelle) {
    TPositionSauvee position(UniteRegimeEleve->Table());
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
    // With internesSeulement, only labels starting with "interne" in any case survive: "Interne
    // semaine" is returned whole, "Externe" gives an empty text.
    std::string debut = texte.substr(0, 7);
    for (char& c : debut) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (debut != "INTERNE") texte.clear();
}

void RegimesEleveRecalculerUtilises(bool forcer) {
    // An empty selection means not computed yet. Once computed it holds at least the 0 entry, so
    // later calls without forcer leave the user's selection alone.
    if (!forcer && !SelectionRegimes.empty()) return;
    SelectionRegimes.assign(1, 0);
    ParcourirIndex(*UniteRegimeEleve, 0, [] {
        const uint32_t numero = NumeroCourant(*UniteRegimeEleve);
        if (Courants().Tenu(numero)) SelectionRegimes.push_back(numero);
        // False lets the walk go on to the next regime.
        return false;
    });
    // The walk follows index 0, not necessarily record numbers: {0, 5, 2} becomes {0, 2, 5}.
    std::sort(SelectionRegimes.begin(), SelectionRegimes.end());
}

bool RegimesEleveParcourir(RappelRegimeEleve rappel, void* donnees) { return ParcourirIndex(*UniteRegimeEleve, 0, rappel, donnees); }

void InitialiserRegimesEleve() {
    ConstruireUnite(UniteRegimeEleve, DescriptionRegimesEleve());
    SelectionRegimes.clear();
}

void FinaliserRegimesEleve() {
    SelectionRegimes.clear();
    UniteRegimeEleve.reset();
}

} // namespace tvl
