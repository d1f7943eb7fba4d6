#pragma once
// The punishment rows: one row per listed punishment, with its display texts and the sort keys of
// the two sort cursors, built once as values that each punishment list owns in a variable of its
// own. The list in use designates its variable; every operation here works on the designated rows. Also the fields a multiple selection shares (what the entry window may show as one value)
// and the punishments selected in the list in use, shared with the entry window for the whole run.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/LongSet.h"
#include "schoollife/discipline/TableauLignesDiscipline.h"
#include "tables/ShortString.h"

namespace tvl {

struct CriteresPunition;

struct LignePunition {
    uint32_t Genre;     // kind 0..4 of the punishment's nature
    uint32_t Punition;  // record numbers
    uint32_t Eleve;
    uint32_t Classe;    // the class the row was added under
    double DateDemande;
    uint32_t RangMotif; // 1-based position in the reasons' (category, label) order; 0 none
    uint32_t RangFonctionDemandeur; // position among the functions, inspectors left out; 0 none
    uint32_t RangDemandeur;         // teacher: position among current teachers - 1; staff: rank in the function
    uint32_t Demandeur;             // teacher or staff record
    uint32_t Duree;                 // minutes, or places for an exclusion
    double DateExecution;           // 0 none
    uint32_t RangLieu;
    uint32_t RangFonctionSurveillant;
    uint32_t RangSurveillant;
    uint32_t Surveillant;
    uint32_t Heure; // slot of the day from 1; 0 none
    double DateRealisation;
    uint8_t Etat; // 0 not stated, 1 done, 2 not done
    uint8_t DossierPublie;
    uint32_t RangLettreType;
    uint32_t RangSMSType;
    uint8_t CourrierEnvoye;
    uint8_t SMSEnvoye;
    uint32_t PlaceJourExclusion;
    uint32_t CoursExclusion; // exclusions only; 0 none
    uint32_t PlaceExclusion;
    uint32_t PlaceSemaineExclusion;
    ShortString<50> NomClasse;
    ShortString<50> NomEleve; // the name, a blank, the first name's initial and a full stop
    ShortString<50> LibelleNature;
    ShortString<50> LibelleMotif;
    ShortString<50> LibelleMatiere;
    ShortString<50> LibelleLieu;
    ShortString<50> NomDemandeur;
    ShortString<50> NomSurveillant;
    ShortString<50> LibelleLettreType;
    ShortString<50> LibelleSMSType;
    ShortString<255> Tache; // one line
    uint32_t CleTri1;
    uint32_t CleTri2;
};
static_assert(sizeof(LignePunition) == 896 && offsetof(LignePunition, DateDemande) == 16 &&
              offsetof(LignePunition, DateExecution) == 48 && offsetof(LignePunition, DateRealisation) == 80);

using TableauLignesPunitions = TableauLignesDiscipline<LignePunition, &LignePunition::Punition>;
// A list's rows; none before they are made.
using LignesPunitionsEcran = std::optional<TableauLignesPunitions>;

// The variable of the list in use; nullptr when none. A screen designates its own when it becomes
// active and clears the designation when it goes.
void DesignerLignesPunitions(LignesPunitionsEcran* variable);
const TableauLignesPunitions* LignesPunitions();

// Makes the designated rows anew, empty; drops them.
void CreerLignesPunitions();
void LibererLignesPunitions();

// The current punishment as a row under that class, when it passes the criteria (none: every one).
void AjouterLignePunition(const CriteresPunition* criteres, uint32_t classe);
// Every field but the kind, the record numbers, the class and the pupil's and class's names, from
// the current punishment; every cursor kept.
void RemplirLignePunition(LignePunition& ligne);
// The punishment's row filled again; False when it has none.
bool ActualiserLignePunition(uint32_t punition);

// Every punishment of each pupil, under the class given with him.
void ConstruireLignesPunitionsEleves(const std::vector<std::pair<uint32_t, uint32_t>>& elevesClasses);
// The same for the pupils selected in the docked pupil panel, each under his row's class.
void ConstruireLignesPunitionsSelectionEleves();
// Every punishment passing the criteria of each pupil of the criteria's classes whose membership
// meets the criteria's period (the request dates or the execution dates, as the criteria filter).
void ConstruireLignesPunitionsClasses(const CriteresPunition& criteres);

uint32_t LignesPunitionsNombre();
// From 1, in sort order.
std::optional<LignePunition> LignePunitionALaPosition(uint32_t position);
std::optional<LignePunition> LignePunitionDe(uint32_t punition);
// The row's position in sort order; 0 when the punishment has none.
uint32_t PositionLignePunition(uint32_t punition);

// The key a sort cursor on that column gives the row; nullopt for a column that leaves it.
std::optional<uint32_t> CleTriLignePunition(const std::string& colonne, const LignePunition& ligne);
// Both keys of every row computed from the columns under the two cursors; an unknown column leaves
// its key.
void TrierLignesPunitions(const std::string& colonne1, const std::string& colonne2);

// The function given to the row and to every selected punishment's row, the person cleared.
void AffecterFonctionDemandeurLignes(LignePunition& ligne, uint32_t rangFonction, const LongSet& selection);
void AffecterFonctionSurveillantLignes(LignePunition& ligne, uint32_t rangFonction, const LongSet& selection);

// The fields every selected punishment shares.
enum ChampCommunPunition : uint32_t {
    kCommunNature = 0x00001,
    kCommunDateDemande = 0x00002,
    kCommunMotif = 0x00004,
    kCommunFonctionDemandeur = 0x00008,
    kCommunDemandeur = 0x00010,
    kCommunDuree = 0x00020,
    kCommunCirconstance = 0x00040, // set by the entry window once entered
    kCommunTache = 0x00080,        // likewise
    kCommunPlaceExclusion = 0x00100,
    kCommunPublication = 0x00200,
    kCommunDateExecution = 0x00400,
    kCommunLieu = 0x00800,
    kCommunFonctionSurveillant = 0x01000,
    kCommunSurveillant = 0x02000,
    kCommunHeure = 0x04000,
    kCommunCommentaire = 0x08000,
    kCommunDateRealisation = 0x10000,
    kCommunEtat = 0x20000,
    kCommunDansDossier = 0x40000, // every reason opens a pupil file
};
using ChampsCommunsPunitions = uint32_t;
// The first (lowest) selected punishment is the reference; punishments that cannot be read are
// left out.
ChampsCommunsPunitions CalculerChampsCommunsPunitions(const LongSet& selection);

// The punishments selected in the list in use; empty from start-up to shutdown.
extern LongSet PunitionsSelectionnees;

void InitialiserLignesPunitions();
void FinaliserLignesPunitions();

} // namespace tvl
