#pragma once
// The rows of the school-life list: one row per absence, lateness, meal absence, infirmary visit or
// boarding absence of the pupils of the chosen classes and regimes over the shared school-life date
// range, built once as row structs that the list screen and its printout both fill and read.
// Rows are rebuilt from the school-life tables and never written back; a row carries what its cells
// show and two unsigned sort keys (a column sorted largest first stores the complement, -1 sorts
// last). Rows with equal keys keep the order they were added in.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tvl {

enum : uint8_t {
    kLigneAbsRetAbsence = 1,
    kLigneAbsRetRetard = 2,
    kLigneAbsRetRepas = 3,
    kLigneAbsRetInfirmerie = 4,
    kLigneAbsRetInternat = 5
};

struct LigneListeAbsRet {
    uint32_t Numero = 0;       // the row's rank in the order rows were added, from 1
    uint8_t Genre = 0;         // kLigneAbsRet...
    uint32_t Source = 0;       // the record in its own table
    uint32_t Eleve = 0;        // the pupil's record
    uint32_t RangEleve = 0;    // the pupil's position in name order
    uint32_t RangClasse = 0;   // the position of his class at the row's date in name order
    double Debut = 0, Fin = 0; // Fin: an infirmary visit's return, else 0
    uint32_t Motif = 0;        // absence reason (kinds 1, 5) or lateness reason (2); 0 none
    uint32_t Matiere = 0;      // kinds 2 and 4
    int32_t PlaceDebut = 0;
    int32_t PlaceFin = 0;      // absences: -1 open; 0 other kinds
    bool Recevable = false, HorsEtablissement = false, Sante = false, Regle = false;
    uint32_t Heures = 0;       // absences: missed course places; lateness: minutes
    uint32_t DJBrutes = 0, DJCalculees = 0, DJBulletin = 0; // the last two in hundredths
    uint8_t GenreRepas = 0;    // meal absences: bit 1 midday, bit 2 evening
    std::string Accompagnateur, Commentaire;
    uint32_t Cle1 = 0, Cle2 = 0;
};

// The regimes whose pupils are listed (regime records, 0 for pupils without one), kept while the
// program runs; empty until the screen first chooses them.
std::vector<uint32_t>& RegimesChoisisAbsRet();

// What rows are built for: the classes (their pupils whose membership meets the range), the regimes
// listed, the date range and the kind of the display choice (0 absences and lateness ... 5 boarding).
struct DemandeLignesAbsRet {
    std::vector<uint32_t> Classes;
    std::vector<uint32_t> Regimes;
    double DateDebut = 0, DateFin = 0;
    uint8_t Genre = 0;
};
// The list screen's: the classes of the current selection in record order, the regimes chosen, the
// shared school-life range and display choice.
DemandeLignesAbsRet DemandeLignesAbsRetEcran();

// The list screen's rows below.
void LignesAbsRetCreerTable();
void LignesAbsRetLiberer();

// Every row again, for the screen's request.
void LignesAbsRetConstruire();
// With the pupils table on a pupil, his rows (after LignesAbsRetCreerTable).
void LignesAbsRetAjouterLignesEleve();

// Rows built for a request apart from the list's, sorted on two columns, in display order (the
// printout's one table per class).
std::vector<LigneListeAbsRet> LignesAbsRetTrieesPour(const DemandeLignesAbsRet& demande, const std::string& colonne1,
                                                     const std::string& colonne2);

uint32_t LignesAbsRetNombre();
// The rows of one kind (in choice 0 by kind; otherwise every row when the kind is the choice's).
uint32_t LignesAbsRetCompterGenre(uint8_t genre);
// From 1, in display order (sort keys, then insertion).
std::optional<LigneListeAbsRet> LigneAbsRetALaPosition(uint32_t position);
// The display position of a record's row, 0 when it has none.
uint32_t PositionLigneAbsRet(uint8_t genre, uint32_t source);
// The display position of the pupil's first row (smallest display position), 0 when he has none.
uint32_t PremierePositionEleveAbsRet(uint32_t eleve);

// The key of a row for a column of the list (its name), compared unsigned.
uint32_t LignesAbsRetCleTri(const LigneListeAbsRet& ligne, const std::string& colonne);
// Both keys of every row again; unless `garder`, the two names are remembered for the current choice.
void LignesAbsRetTrier(const std::string& colonne1, const std::string& colonne2, bool garder);
// The two sort columns remembered for a display choice 0..5 (empty at start).
std::pair<std::string, std::string> ColonnesTriAbsRet(int choix);

// Cell texts. `classeTaille` is the main window's width size class (the date's "Du "/"Le " prefix
// shows above 3).
std::string LignesAbsRetTexteDate(const LigneListeAbsRet& ligne, int classeTaille);
std::string LignesAbsRetTexteDateDebut(const LigneListeAbsRet& ligne);
std::string LignesAbsRetTexteHeureDebut(const LigneListeAbsRet& ligne);
std::string LignesAbsRetTexteDateFin(const LigneListeAbsRet& ligne);
std::string LignesAbsRetTexteHeureFin(const LigneListeAbsRet& ligne);
std::string LignesAbsRetTexteHeures(const LigneListeAbsRet& ligne);
std::string LignesAbsRetTexteDJBrutes(const LigneListeAbsRet& ligne);
std::string LignesAbsRetTexteDJCalculees(const LigneListeAbsRet& ligne);
std::string LignesAbsRetTexteDJBulletin(const LigneListeAbsRet& ligne);
// The text of a cell of the list, by column name ("" for a column the row's kind does not fill;
// the settled column gives "" too: it draws a tick).
std::string LignesAbsRetTexteCellule(const LigneListeAbsRet& ligne, const std::string& colonne, int classeTaille);

// Column titles (translated), by column name, and the two group titles (half-days over 3 or 2
// columns, statuses).
std::string LignesAbsRetTitreColonne(const std::string& colonne);
std::string LignesAbsRetTitreGroupeDemiJournees(int colonnes);
std::string LignesAbsRetTitreGroupeStatuts();

// The two column groups of a two-row heading: where a group's shown columns stand next to each
// other in the display order (at least two of them), the first display index of the run, its length
// and its arrangement code (1..6 the orders of three columns, 7..12 the pairs); Code 0 when not.
enum : int { kGroupeDemiJourneesAbsRet = 0, kGroupeStatutsAbsRet = 1 };
struct GroupeTitreAbsRet {
    int Premier = -1;
    int Nombre = 0;
    int Code = 0;
};
GroupeTitreAbsRet LignesAbsRetGroupeTitre(int groupe, const std::vector<std::string>& colonnesAffichees);

// A lateness's day (short weekday and "dd/mm") and start hour at its place.
std::string TexteDateRetardDePlace(uint32_t place);
// The current absence's dates, short: its start, then its end or that it is open; on a wide main
// window they begin with their leading word.
std::string TexteDatesAbsenceCouranteCourte(bool grandEcran);

} // namespace tvl
