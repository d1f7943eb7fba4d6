#pragma once
// The catalogue of list columns: for every list kind, on screen and in print, each column's
// identifier, captions, availability, shown bit, rank and widths per screen-width class. Built once
// at start from the fixed name tables; captions, availability and defaults are applied per base;
// the per-base settings file keeps the users' choices as a block of 108-byte rows. Also the
// name-to-position lookups of every column-name table and the pupils list's text cache.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/rtl/Stream.h"
#include "recordstore/Stockage.h"
#include "tables/ShortString.h"

namespace tvl {

// One catalogue row as the record store keeps it; its 108 bytes are also the stored row.
struct LigneColonneListe {
    uint8_t Impression;         // 0 screen list, 1 printout
    uint8_t GenreListe;         // 0 to 26
    ShortString<30> Nom;
    uint8_t Drapeaux;           // bit 0 available, 1 shown, 2 editable, 3 set at creation
    ShortString<5> LibelleCourt;
    ShortString<21> LibelleLong;
    uint8_t Reserve[2];
    uint32_t Ordre;
    int32_t Largeurs[10];
};
static_assert(sizeof(LigneColonneListe) == 108);
static_assert(offsetof(LigneColonneListe, Drapeaux) == 33 && offsetof(LigneColonneListe, LibelleCourt) == 34 &&
              offsetof(LigneColonneListe, LibelleLong) == 40 && offsetof(LigneColonneListe, Ordre) == 64 &&
              offsetof(LigneColonneListe, Largeurs) == 68);

constexpr uint32_t kTailleLigneColonne = 108;
constexpr uint8_t kNombreGenresListe = 27;
constexpr uint8_t kColonneDisponible = 1, kColonneAffichee = 2, kColonneEditable = 4, kColonneCreee = 8;

// A row as stored: length bytes clamped to 30, 5 and 21, the bytes past each text and the reserved
// bytes zero, numbers little-endian.
void EncoderLigneColonne(const LigneColonneListe& ligne, uint8_t* octets);

// The catalogue; null before it is built and after it is freed. After a successful lookup its
// buffer is the column found.
extern TTableStockage* CatalogueColonnesListes;
inline LigneColonneListe& LigneCouranteColonnes() {
    return EnregistrementCourant<LigneColonneListe>(CatalogueColonnesListes);
}

void ConstruireCatalogueColonnes();
void LibererCatalogueColonnes();
// True on an exact match of (kind, first 30 characters of the name, case ignored).
bool ChercherColonneListe(uint8_t genre, std::string_view nom);
// Sets (activer) or clears the bits of masque; False, nothing changed, for an unknown column.
bool ModifierDrapeauxColonneListe(uint8_t genre, std::string_view nom, bool activer, uint8_t masque);
void TraduireLibellesColonnes();
void AppliquerDisponibiliteColonnes();
void InitialiserColonnesEcransParDefaut();
void InitialiserColonnesImpressionsParDefaut();
void InitialiserColonnesPersonnelsParDefaut();
void InitialiserColonnesInspecteursParDefaut();
void InitialiserColonnesResponsablesParDefaut();
// The block of the per-base settings file.
bool EcrireColonnesListes(rtl::Stream& flux);
bool LireColonnesListes(rtl::Stream& flux);
// Rows without block header, as the older sidecar files keep them. A short stream raises
// rtl::EReadError after applying the whole rows before it; sexeToujoursAffiche is the rule of
// configuration files older than 1.0.10.0.
void LireColonnesListesSansEntete(rtl::Stream& flux, uint32_t nombre, bool sexeToujoursAffiche = false);
void DefinirColonneEntrepriseDisponible(bool disponible);
void DefinirColonneFamilleClasseDisponible();
void ColonnesListesSauverPosition();
void ColonnesListesRestaurerPosition();

// The settings block: its key and its registration in the shell's registry.
constexpr const char* kBlocColonnesListes = "ColonnesListes";
void InscrireBlocColonnesListes();

// Name-to-position lookups: exact comparison, case included, of the first 30 characters; 0 for a
// name absent from the table.
uint8_t PositionColonneMatiere(std::string_view nom);
uint8_t PositionColonneProfesseur(std::string_view nom);
uint8_t PositionColonneMaitreDeStage(std::string_view nom);
uint8_t PositionColonnePersonnel(std::string_view nom);
uint8_t PositionColonneInspecteur(std::string_view nom);
uint8_t PositionColonneAbsenceEleve(std::string_view nom);
uint8_t PositionColonneClasse(std::string_view nom);
uint8_t PositionColonneGroupe(std::string_view nom);
uint8_t PositionColonneAffichageEleve(std::string_view nom);
uint8_t PositionColonneEleve(std::string_view nom);
uint8_t PositionColonneCEleve(std::string_view nom);
uint8_t PositionColonneGEleve(std::string_view nom);
uint8_t PositionColonneResponsable(std::string_view nom);
uint8_t PositionColonneService(std::string_view nom);

// The pupils list's cache: the pupil's record number, then the names of the pupil's groups.
struct LigneCacheListeEleves {
    uint32_t Eleve;
    ShortString<255> Groupes;
};
extern TTableStockage* CacheListeEleves;
void CreerCacheListeEleves();
void LibererCacheListeEleves();

void InitialiserColonnesListes();
void FinaliserColonnesListes();

} // namespace tvl
