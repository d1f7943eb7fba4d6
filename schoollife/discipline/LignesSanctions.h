#pragma once
// The sanction rows: one row per listed sanction, with its labels looked up, its period as a short
// text and the positions that sort the label columns by number, built once as values that each
// sanction screen owns in a variable of its own. The screen in use designates its variable; every
// operation here works on the designated rows. Also the fields a group of sanctions shares
// (what the entry window may show as one value) and the sanctions selected on the screen in use,
// shared with the entry window for the whole run.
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

struct CriteresSanction;

struct LigneSanction {
    uint32_t Eleve;    // record numbers
    uint32_t Sanction;
    uint32_t Classe;   // the class the row was added under
    uint8_t GenreNature; // 0 warning, 1 reprimand, 2 temporary exclusion, 3 definitive exclusion, 4 own
    double DateDecision;
    uint32_t RangNature;   // position in the natures' label order; 0 none
    uint32_t RangDecideur; // position in the staff's order of those who give sanctions; 0 none
    uint32_t Dossier;      // the holding pupil file; 0 none
    uint32_t RangMotif;    // position in the reasons' (category, label) order; 0 none
    double DateDebut;      // 0 none
    double DateFin;
    uint8_t PublieEspaceParents; // the holding file's flag
    uint32_t RangLettreType;
    uint32_t RangSMSType;
    uint8_t CourrierEnvoye;
    uint8_t SMSEnvoye;
    ShortString<50> NomClasse;
    ShortString<50> NomEleve; // the name, a blank, the first name's initial and a full stop
    ShortString<50> LibellePeriode;
    ShortString<50> LibelleMotif;
    ShortString<50> LibelleNature;
    ShortString<50> NomDecideur; // name and first names
    ShortString<50> LibelleLettreType;
    ShortString<50> LibelleSMSType;
    float Duree;       // in the unit of GenreDuree
    float DureeEnJours;
    ShortString<255> LibelleDuree;
    uint8_t GenreDuree; // 0 days, 1 weeks, 2 months
    uint8_t DemiJourneeDebut; // 0 morning, 1 afternoon
    uint32_t CleTri1;
    uint32_t CleTri2;
    ShortString<255> Commentaire; // line breaks kept
};

using TableauLignesSanctions = TableauLignesDiscipline<LigneSanction, &LigneSanction::Sanction>;
// A screen's rows; none before they are made.
using LignesSanctionsEcran = std::optional<TableauLignesSanctions>;

// The variable of the screen in use; nullptr when none. A screen designates its own when it is
// shown and clears the designation when it is hidden.
void DesignerLignesSanctions(LignesSanctionsEcran* variable);
const TableauLignesSanctions* LignesSanctions();

// Makes the designated rows anew, empty; drops them.
void CreerLignesSanctions();
void LibererLignesSanctions();

// Every field but the record numbers, the class, the nature's kind, the pupil's and class's names
// and the sort keys, from the current sanction; every cursor kept.
void RemplirLigneSanction(LigneSanction& ligne);
// The current sanction as a row under that class, when it passes the criteria (none: every one); a
// sanction that has a row already is not added twice.
void AjouterLigneSanction(const CriteresSanction* criteres, uint32_t classe);
// The sanction's row filled again; False when it has none.
bool ActualiserLigneSanction(uint32_t sanction);

// Every sanction of each pupil, whatever its date, under the class given with him.
void ConstruireLignesSanctionsEleves(const std::vector<std::pair<uint32_t, uint32_t>>& elevesClasses);
// The same for the pupils selected in the docked pupil panel, each under his row's class.
void ConstruireLignesSanctionsSelectionEleves();
// Every sanction passing the criteria of each pupil whose membership of one of the criteria's
// classes meets the criteria's dates; a pupil of two of those classes is listed under the first.
void ConstruireLignesSanctionsClasses(const CriteresSanction& criteres);

uint32_t LignesSanctionsNombre();
// From 1, in sort order.
std::optional<LigneSanction> LigneSanctionALaPosition(uint32_t position);
std::optional<LigneSanction> LigneSanctionDe(uint32_t sanction);
// The row's position in sort order; 0 when the sanction has none.
uint32_t PositionLigneSanction(uint32_t sanction);

// The period as the lists show it (days as "dd/mm"): a temporary exclusion "le" its day, with the
// half-day when shorter than a day, or "du ... au ..."; a definitive one "A partir du" its start;
// any other kind "du ... au ..."; empty without the dates its kind needs.
std::string TextePeriodeLigneSanction(uint8_t genreNature, double debut, double fin, float duree, uint8_t demiJourneeDebut);

// The key a sort cursor on that column gives the row; nullopt for a column that leaves it.
std::optional<uint32_t> CleTriLigneSanction(const std::string& colonne, const LigneSanction& ligne);
// Both keys of every row computed from the columns under the two cursors (names cut to 30
// characters); an unknown column leaves its key.
void TrierLignesSanctions(const std::string& colonne1, const std::string& colonne2);

// The fields every sanction of a group shares.
enum ChampCommunSanction : uint32_t {
    kCommunSanctionDate = 0x001,
    kCommunSanctionNature = 0x002,
    kCommunSanctionMotif = 0x004,
    kCommunSanctionDecideur = 0x008,
    kCommunSanctionPublication = 0x010,
    kCommunSanctionDuree = 0x020, // the duration and its unit
    kCommunSanctionDemiJournee = 0x040,
    kCommunSanctionDebut = 0x080,
    kCommunSanctionFin = 0x100,
    kCommunSanctionLettreType = 0x200,
    kCommunSanctionCourrierEnvoye = 0x400,
    kCommunSanctionCommentaire = 0x800,
    kCommunSanctionTous = 0xFFF,
};
using ChampsCommunsSanctions = uint32_t;
// The first (lowest) readable sanction is the reference; sanctions that cannot be read are left
// out; fewer than two: every field.
ChampsCommunsSanctions CalculerChampsCommunsSanctions(const LongSet& selection);

// The sanctions selected on the screen in use; empty from start-up to shutdown.
extern LongSet SanctionsSelectionnees;

void InitialiserLignesSanctions();
void FinaliserLignesSanctions();

} // namespace tvl
