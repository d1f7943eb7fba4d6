/*
 * Keeps the countries: reads their two disk layouts, writes the current one, orders them by name,
 * code and nationality, and creates, changes, deletes and finds them. The work goes through one
 * shared unit, Unite_Pays, which InitialiserPays builds before the mutators can run and
 * FinaliserPays releases. A search writes its key into the table's current record and then moves
 * the cursor, so the mutators and readers that follow act on the country last reached.
 * PaysIdentDeNom and PaysNomDeIdent put the cursor back instead.
 */
#include "tables/personnes/TvlPays.h"

#include <memory>

#include "objectdb/Traduction.h"
#include "recordstore/Commandes.h"
#include "tables/CatalogueTables.h"
#include "tables/personnes/TvlLieu.h"

namespace tvl {

namespace {

constexpr uint32_t kIndexNom_Pays = 2;
constexpr uint32_t kIndexCodePays = 3;
constexpr uint32_t kIndexNationalite = 4;

// A short string takes a length byte plus its capacity: the code fills bytes 4 to 7, the name 8 to
// 38 and the nationality 39 to 69, inside a record of 72 bytes.
bool DecoderPays(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Pays*>(m);
    r.Ident = LireU32(d);
    r.Code.Lire(d + 4);
    r.Nom.Lire(d + 8);
    r.Nationalite.Lire(d + 39);
    return true;
}

// Before 3.0: names and nationalities of 20 characters.
bool Decoder52Pays(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Pays*>(m);
    r.Ident = LireU32(d);
    r.Code.Lire(d + 4);
    // The old fields take 21 bytes, the name 8 to 28 and the nationality 29 to 49, so they are
    // read at their own capacity and then widened.
    ShortString<20> nom, nationalite;
    nom.Lire(d + 8);
    nationalite.Lire(d + 29);
    r.Nom.Affecter(nom.Texte());
    r.Nationalite.Affecter(nationalite.Texte());
    return true;
}

void CoderPays(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const Pays*>(m);
    EcrireU32(r.Ident, d);
    r.Code.Ecrire(d + 4);
    r.Nom.Ecrire(d + 8);
    r.Nationalite.Ecrire(d + 39);
}

void DefinirIndexPays(TTableStockage* t) {
    const auto& b = EnregistrementCourant<Pays>(t);
    StockageDefinirIndex(t, kIndexNom_Pays, 1, true);
    // The key part points into the table's current record, which is why a search fills this field
    // there before it calls Chercher.
    StockageDefinirPartieCle(t, kIndexNom_Pays, 1, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
    StockageDefinirIndex(t, kIndexCodePays, 1, false);
    StockageDefinirPartieCle(t, kIndexCodePays, 1, &b.Code, sizeof b.Code, ComparerChaineCourte);
    StockageDefinirIndex(t, kIndexNationalite, 1, true);
    StockageDefinirPartieCle(t, kIndexNationalite, 1, &b.Nationalite, sizeof b.Nationalite, ComparerChaineCourte);
}

void CreerDefautsPays() { CreerPays("100", TraduireCle("TvlPaysFrance"), TraduireCle("TvlPaysFrancaise")); }

std::unique_ptr<TUniteTable> Unite_Pays;

} // namespace

DescriptionTable DescriptionPays() {
    DescriptionTable d;
    DecrireEnregistrement<Pays>(d);
    d.Tag = ".PAY";
    d.NumeroTable = 25;
    d.EmplacementCompteur = 23;
    d.OctetCommande = 0x20;
    d.TailleDisque = 72;
    d.Dispositions = {{{0, 0, 0, 0}, 52, Decoder52Pays, false}, {{3, 0, 0, 0}, 72, DecoderPays}};
    d.Coder = CoderPays;
    d.NombreIndex = 5;
    d.DefinirIndex = DefinirIndexPays;
    d.CreerParDefaut = PaysCreerParDefaut;
    d.FusionEnTransfert = false;
    return d;
}

void PaysCreerParDefaut() { Unite_Pays->CreerParDefaut(CM_CREER_PAYS_PAR_DEFAUT, CreerDefautsPays); }

TVL_DEFINIR_UNITE(Pays, Pays, PaysCourant, *Unite_Pays)

bool CreerPays(const std::string& code, const std::string& nom, const std::string& nationalite) {
    Pays r;
    PaysInitialiserEnregistrement(r);
    r.Code.Affecter(code);
    r.Nom.Affecter(nom);
    r.Nationalite.Affecter(nationalite);
    return Unite_Pays->Creer(&r, CM_CREER_PAYS);
}

// The template argument is the capacity of the field at that offset and has to agree with the
// ShortString declared in Pays.
bool ModifierCodePays(const std::string& code) { return ModifierTexteCourant<3>(*Unite_Pays, CM_MODIFIER_CODE_PAYS, offsetof(Pays, Code), code); }
bool ModifierNomPays(const std::string& nom) { return ModifierTexteCourant<30>(*Unite_Pays, CM_MODIFIER_NOM_PAYS, offsetof(Pays, Nom), nom); }
bool ModifierNationalitePays(const std::string& nationalite) {
    return ModifierTexteCourant<30>(*Unite_Pays, CM_MODIFIER_NATIONALITE_PAYS, offsetof(Pays, Nationalite), nationalite);
}

void SupprimerPays() {
    Unite_Pays->Supprimer(CM_SUPPRIMER_PAYS, [] {
        const uint32_t numero = NumeroCourant(*Unite_Pays);
        // The comma drops the result of the change and returns false, so the walk goes on to the
        // next place instead of ending at the first one changed.
        ParcourirLieuxDuPays([](void*) { return ModifierPaysLieu(0), false; }, nullptr);
        Unite_Pays->AnnoncerAvantSuppression(numero);
    });
}

bool PaysEstUtilise() { return ReferenceTenueParEvenements(".PAY", kPaysNationaliteEleves, ".ELE", NumeroCourant(*Unite_Pays)); }

bool PaysTrouverParNom(const std::string& nom) {
    PaysCourant().Nom.Affecter(nom);
    return Unite_Pays->Chercher(kIndexNom_Pays);
}

bool PaysTrouverParNationalite(const std::string& nationalite) {
    PaysCourant().Nationalite.Affecter(nationalite);
    return Unite_Pays->Chercher(kIndexNationalite);
}

void LireNomPays(std::string& texte) { texte = Unite_Pays->Table() ? PaysCourant().Nom.Texte() : std::string(); }
void LireNationalitePays(std::string& texte) {
    texte = Unite_Pays->Table() ? PaysCourant().Nationalite.Texte() : std::string();
}

std::vector<std::pair<uint32_t, std::string>> PaysListerParNom() {
    std::vector<std::pair<uint32_t, std::string>> pays;
    // Covers a call made before InitialiserPays as well as a table that is not open: the list is
    // then empty.
    if (!Unite_Pays || !Unite_Pays->Table()) return pays;
    Unite_Pays->Parcourir(kIndexNom_Pays, [&] {
        pays.emplace_back(PaysCourant().Ident, PaysCourant().Nom.Texte());
        return false;
    });
    return pays;
}

uint32_t PaysIdentDeNom(const std::string& nom) {
    if (!Unite_Pays || !Unite_Pays->Table() || nom.empty()) return 0;
    // The search overwrites the current record and moves the cursor. The Ident is copied into the
    // return value before the guard's destructor puts the position back.
    TPositionSauvee position(Unite_Pays->Table());
    return PaysTrouverParNom(nom) ? PaysCourant().Ident : 0;
}

std::string PaysNomDeIdent(uint32_t ident) {
    if (!Unite_Pays || !Unite_Pays->Table() || ident == 0) return {};
    TPositionSauvee position(Unite_Pays->Table());
    return Unite_Pays->TrouverParIdent(ident) ? PaysCourant().Nom.Texte() : std::string();
}

void InitialiserPays() {
    ConstruireUnite(Unite_Pays, DescriptionPays());
}

void FinaliserPays() {
    Unite_Pays.reset();
}

} // namespace tvl
