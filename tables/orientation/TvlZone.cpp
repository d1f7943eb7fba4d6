/*
 * Gives the zones table its description and its operations, all passing through one table unit
 * that initialisation builds and finalisation destroys. Records travel in two layouts, a per-table
 * file without rank and a base layout with it, each with its own decoder and coder. Creation
 * appends the zone behind the highest rank, and both default zones and zones read from a file are
 * created that way, from their label. The operations check that the table exists, so outside the
 * unit's lifetime they return false or do nothing.
 */
#include "tables/orientation/TvlZone.h"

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

constexpr int kNumeroTableZone = 80;
constexpr int kEmplacementCompteurZone = 82;
constexpr uint32_t kIndexLibelleZone = 2, kIndexRangZone = 3, kIndexCleZone = 4;

std::unique_ptr<TUniteTable> UniteZone;

TTableStockage* T_Zone() { return UniteZone ? UniteZone->Table() : nullptr; }
// Valid only while the unit exists: it is dereferenced here without a test.
Zone& C_Zone() { return Courant<Zone>(*UniteZone); }

bool DecoderZoneFichier(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Zone*>(m);
    r.Ident = LireU32(d);
    r.Libelle.Lire(d + 4);
    // The file has no rank: ranks read from it follow the idents.
    r.Rang = r.Ident;
    return true;
}

// In the base the rank stands between ident and label (offsets 0, 4 and 8), so this can't build on
// the file decoder, which finds the label at 4.
bool DecoderZoneBase(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Zone*>(m);
    r.Ident = LireU32(d);
    r.Rang = LireU32(d + 4);
    r.Libelle.Lire(d + 8);
    return true;
}

void CoderZoneFichier(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const Zone*>(m);
    EcrireU32(r.Ident, d);
    r.Libelle.Ecrire(d + 4);
}

// Must write the offsets DecoderZoneBase reads: ident 0, rank 4, label 8, within the 32 bytes of
// kTailleZoneBase.
void CoderZoneBase(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const Zone*>(m);
    EcrireU32(r.Ident, d);
    EcrireU32(r.Rang, d + 4);
    r.Libelle.Ecrire(d + 8);
}

void DefinirIndexZone(TTableStockage* t) {
    const auto& b = EnregistrementCourant<Zone>(t);
    StockageDefinirIndex(t, kIndexLibelleZone, 1, true);
    StockageDefinirPartieCle(t, kIndexLibelleZone, 1, &b.Libelle, sizeof b.Libelle, ComparerChaineCourte);
    // Ranks are not unique, so the label is the second key part and gives zones of equal rank a
    // stable order.
    StockageDefinirIndex(t, kIndexRangZone, 2, false);
    StockageDefinirPartieCle(t, kIndexRangZone, 1, &b.Rang, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexRangZone, 2, &b.Libelle, sizeof b.Libelle, ComparerChaineCourte);
}

// The ident and the rank read from the file are dropped: ZonesCreer works from the label and ranks
// the zone last.
bool RecreerZone(const void* lu) { return ZonesCreer(static_cast<const Zone*>(lu)->Libelle.Texte()); }

const RegleLectureOrientation kLectureZone{UniteZones, RecreerZone, kIndexLibelleZone};

void InsererLuZone(void* memoire, uint32_t identLu) { InsererLuOrientation(kLectureZone, memoire, identLu); }

constexpr const char* kZonesParDefaut[] = {"TvlZonePRAcademie", "TvlZonePREtranger", "TvlZonePUSecteur",
                                           "TvlZonePUHorsSecteur", "TvlZonePUAcademie", "TvlZonePUHorsAcademie"};

// Creation follows the array, and each zone takes the next rank, so the array's order becomes the
// display order of the defaults.
void CreerZonesParDefaut() {
    for (const char* cle : kZonesParDefaut) ZonesCreer(TraduireCle(cle));
}

} // namespace

DescriptionTable DescriptionZones() {
    DescriptionTable d;
    DecrireEnregistrement<Zone>(d);
    d.Tag = ".ZON";
    d.NumeroTable = kNumeroTableZone;
    d.EmplacementCompteur = kEmplacementCompteurZone;
    d.OctetCommande = 0x53;
    d.TailleDisque = kTailleZoneFichier;
    // The file form takes 28 bytes and the base form 32, the 4 bytes between them being the rank.
    // Sizes and coders have to change together.
    d.Dispositions = {{{0, 0, 0, 0}, kTailleZoneFichier, DecoderZoneFichier}};
    d.Coder = CoderZoneFichier;
    d.DispositionsBase = {{{0, 0, 0, 0}, kTailleZoneBase, DecoderZoneBase}};
    d.CoderBase = CoderZoneBase;
    d.TailleBase = kTailleZoneBase;
    d.NombreIndex = 4;
    d.DefinirIndex = DefinirIndexZone;
    d.IndexNom = kIndexLibelleZone;
    d.IndexCleFichier = kIndexCleZone;
    d.CreerParDefaut = ZonesCreerParDefaut;
    d.InsererLu = InsererLuZone;
    return d;
}

TVL_DEFINIR_UNITE(Zone, Zones, ZoneCourante, *UniteZone)

bool ZonesCreer(const std::string& libelle) {
    if (!T_Zone()) return false;
    Zone r;
    // Zeroes file key, ident and the three reserved bytes, none of which is set below.
    std::memset(&r, 0, sizeof r);
    r.Libelle.Affecter(libelle);
    r.Rang = RangSuivantOrientation(*UniteZone, offsetof(Zone, Rang));
    return UniteZone->Creer(&r, CM_CREER_ZONE);
}

bool ZonesModifier(const Zone& r) { return T_Zone() && UniteZone->Modifier(&r, CM_MODIFIER_ZONE); }

// Needs a current zone; the new rank goes into the buffer and is stored from there, leaving the
// other fields as they were read.
bool ZonesDefinirRang(uint32_t rang) {
    if (!T_Zone() || StockageNumeroRecordCourant(T_Zone()) == 0) return false;
    C_Zone().Rang = rang;
    return StockageModifierRecord(T_Zone());
}

void ZonesSupprimer() {
    if (T_Zone() && StockageNumeroRecordCourant(T_Zone()) != 0) UniteZone->Supprimer(CM_SUPPRIMER_ZONE);
}

bool ZonesTrouverParLibelle(const std::string& libelle) {
    if (!T_Zone()) return false;
    // The buffer of the current record serves as search key, so it is cleared first and its former
    // content is lost whatever the result.
    std::memset(&C_Zone(), 0, sizeof(Zone));
    C_Zone().Libelle.Affecter(libelle);
    return UniteZone->Chercher(kIndexLibelleZone);
}

void ZonesCreerParDefaut() {
    if (T_Zone()) UniteZone->CreerParDefaut(CM_CREER_ZONE_PAR_DEFAUT, CreerZonesParDefaut);
}

void InitialiserZones() {
    // Builds the unit first, because the import declaration refers to it.
    ConstruireUnite(UniteZone, DescriptionZones());
    DeclarationImport import;
    import.IndexCle = kIndexLibelleZone;
    DeclarerImport(*UniteZone, import);
}

void FinaliserZones() {
    // Withdraws the import before the unit is destroyed; a second call finds no unit and does
    // nothing.
    if (UniteZone) RetirerImport(*UniteZone);
    UniteZone.reset();
}

} // namespace tvl
