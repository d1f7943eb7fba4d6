/*
 * Keeps the table of civilities: it describes the records to the common table unit and offers
 * creation, renaming, deletion and lookup over it. InitialiserCivilites builds the unit from
 * DescriptionCivilites and must run before the functions that dereference UniteCivilite. Renaming,
 * deletion and the tests without an argument act on the current record, so the caller positions it
 * first.
 */
#include "tables/personnes/TvlCivilite.h"

#include <memory>

#include "objectdb/Traduction.h"
#include "tables/CatalogueTables.h"
#include "recordstore/Commandes.h"

namespace tvl {

namespace {

constexpr uint32_t kIndexLibelleCivilite = 2;
constexpr int kNumeroTableCivilite = 0;
constexpr const char* kClesDefauts[] = {"TvlCiviliteMonsieur", "TvlCiviliteMelle", "TvlCiviliteMme", "TvlCiviliteMrEtMme"};

// On disk the Ident takes bytes 0 to 3 and the label starts at byte 4; CleFichier is not stored,
// which is why 28 bytes serve a 32-byte record. CoderCivilite must keep the same offsets.
bool DecoderCivilite(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Civilite*>(m);
    r.Ident = LireU32(d);
    r.Libelle.Lire(d + 4);
    return true;
}

void CoderCivilite(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const Civilite*>(m);
    EcrireU32(r.Ident, d);
    r.Libelle.Ecrire(d + 4);
}

void DefinirIndexCivilite(TTableStockage* t) {
    const auto& b = EnregistrementCourant<Civilite>(t);
    StockageDefinirIndex(t, kIndexLibelleCivilite, 1, true);
    // The key part is the label inside the current record's own buffer: a search reads its key
    // from there.
    StockageDefinirPartieCle(t, kIndexLibelleCivilite, 1, &b.Libelle, sizeof b.Libelle, ComparerChaineCourte);
}

std::unique_ptr<TUniteTable> UniteCivilite;

} // namespace

DescriptionTable DescriptionCivilites() {
    DescriptionTable d;
    DecrireEnregistrement<Civilite>(d);
    d.Tag = ".CIV";
    d.NumeroTable = kNumeroTableCivilite;
    d.EmplacementCompteur = 0;
    d.OctetCommande = 0x0C;
    d.TailleDisque = 28;
    d.Dispositions = {{{0, 0, 0, 0}, 28, DecoderCivilite}};
    d.Coder = CoderCivilite;
    d.NombreIndex = 3;
    d.DefinirIndex = DefinirIndexCivilite;
    d.IndexNom = kIndexLibelleCivilite;
    d.CreerParDefaut = CivilitesCreerParDefaut;
    d.Apparition = {1, 0, 4, 0};
    return d;
}

void CivilitesCreerParDefaut() {
    TCommandeEnCours cmd(CM_CREER_CIVILITES_PAR_DEFAUT);
    TCrochetTable crochet;
    // The empty label comes first, then the four texts: five records, matching the numbers 1 to 5
    // that CiviliteEstUtilisee counts as in use.
    CreerCivilite("");
    for (const char* cle : kClesDefauts) CreerCivilite(TraduireCle(cle));
}

TVL_DEFINIR_UNITE(Civilite, Civilites, CiviliteCourante, *UniteCivilite)

bool CreerCivilite(const std::string& libelle) {
    Civilite r;
    CivilitesInitialiserEnregistrement(r);
    r.Libelle.Affecter(libelle);
    return UniteCivilite->Creer(&r, CM_CREER_CIVILITE);
}

bool ModifierNomCivilite(const std::string& libelle) {
    return ModifierTexteCourant<20>(*UniteCivilite, CM_MODIFIER_NOM_CIVILITE, offsetof(Civilite, Libelle), libelle);
}

void SupprimerCivilite() {
    // A predefined civility is left in place without any message or result to the caller.
    if (CiviliteEstPredefinie()) return;
    UniteCivilite->Supprimer(CM_SUPPRIMER_CIVILITE, [] {
        UniteCivilite->AnnoncerAvantSuppression(NumeroCourant(*UniteCivilite));
    });
}

bool CiviliteEstPredefinie() {
    // Decided by the label, not by the number: a default that has been renamed no longer counts,
    // and the texts compared are those TraduireCle gives now.
    const std::string libelle = CiviliteCourante().Libelle.Texte();
    if (libelle.empty()) return true;
    for (const char* cle : kClesDefauts)
        if (libelle == TraduireCle(cle)) return true;
    return false;
}

bool CiviliteEstUtilisee() {
    const uint32_t numero = NumeroCourant(*UniteCivilite);
    // Numbers 1 to 5 answer at once; for the others the teachers' records are asked first, then
    // the guardians'.
    return (numero >= 1 && numero <= 5) || ReferenceTenueParEvenements(".CIV", kCiviliteProfesseurs, ".PRO", numero) ||
           ReferenceTenueParEvenements(".CIV", kCiviliteResponsables, ".REP", numero);
}

bool CiviliteEstCouple(uint32_t civilite) {
    std::string libelle;
    // A number without a record is no couple. The spellings below must match exactly, capitals and
    // blanks included.
    if (!SurEnregistrement(*UniteCivilite, civilite, [&] { libelle = CiviliteCourante().Libelle.Texte(); })) return false;
    for (const char* couple : {"M. et Mme", "M. ou Mme", "M ou Mme", "M et Mme", "M,Mme", "M, Mme", "M.,Mme", "M., Mme"})
        if (libelle == couple) return true;
    return false;
}

bool CivilitesTrouverParLibelle(const std::string& libelle) {
    // The searched label overwrites the one in the current record's buffer, so a caller who needs
    // his position saves it, as IdentCiviliteParLibelle does.
    CiviliteCourante().Libelle.Affecter(libelle);
    return UniteCivilite->Chercher(kIndexLibelleCivilite);
}

uint32_t IdentCiviliteParLibelle(const std::string& libelle) {
    TPositionSauvee position(UniteCivilite->Table());
    return CivilitesTrouverParLibelle(libelle) ? CiviliteCourante().Ident : 0;
}

bool CiviliteExiste(uint32_t civilite) { return EnregistrementExiste(*UniteCivilite, civilite); }

void InitialiserCivilites() {
    ConstruireUnite(UniteCivilite, DescriptionCivilites());
}

void FinaliserCivilites() {
    UniteCivilite.reset();
}

} // namespace tvl
