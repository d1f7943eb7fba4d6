#pragma once
// The averages table of a class or a group, or of several side by side: one row per pupil (and,
// when the year is the mean of the periods, one more per pupil and period) or one per class or
// group; one entry per column of the results columns table. The averages are the marks model's
// own: a pupil row's general average is his report card's over the services of the shown columns,
// so that with every column shown it is the report card's figure. A work table of the record store,
// never saved, on the current state.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/ValeursNotes.h"
#include "recordstore/Stockage.h"
#include "tables/notes/TableauResultats.h"
#include "tables/ShortString.h"

namespace tvl {

struct TLigneTableauMoyennes {
    ShortString<30> Libelle;
    ShortString<13> NumeroNational;
    uint8_t Remplissage[3];
    uint32_t Classe;
    uint32_t Groupe;
    uint32_t Periode;      // 0 the year row, 1 to 3 a period row
    uint32_t Ressource;    // the pupil, class or group
    uint8_t Progression;
    uint8_t Visible;
    uint16_t CleMoyenne;   // NoteCleTriDecroissante of Moyenne
    uint32_t CleTri;
    TNote Moyenne;
    TNote MoyenneDesPeriodes;
    TNote MoyenneTroisieme;
    TNote MoyenneZentil;
    uint32_t Rang;         // 1 the best, 0 for a non-numeric average
};
static_assert(sizeof(TLigneTableauMoyennes) == 84 && offsetof(TLigneTableauMoyennes, Classe) == 48);

// What a row holds beside its record, kept by the state by record number.
struct ListesLigneMoyennes {
    TListeNotes MoyennesColonnes;
    TListeNotes TroisiemesColonnes;
    std::vector<uint32_t> ChoixZentil;
};

struct TEtatTableauMoyennes {
    TNote MoyenneGenerale = kNoteSansValeur;
    std::array<TNote, 3> MoyennesPeriodes{kNoteSansValeur, kNoteSansValeur, kNoteSansValeur};
    TNote PlusHaute = kNoteSansValeur, PlusBasse = kNoteSansValeur, Mediane = kNoteSansValeur;
    TNote MoyenneDesPeriodes = kNoteSansValeur;
    TNote MedianePeriodes = kNoteSansValeur, PlusHautePeriodes = kNoteSansValeur, PlusBassePeriodes = kNoteSansValeur;
    TNote MoyenneZentil = 0;
    TNote MoyenneTroisieme = 0;
    TEtatTableauResultats Colonnes;
    TTableStockage* Lignes = nullptr;
    uint32_t ColonneTri = 0;
    bool Unique = true;
    bool Progression = false;
    bool CoefficientsDifferents = false;
    std::array<uint16_t, 3> CoefficientsPeriodes{kNoteUn, kNoteUn, kNoteUn};
    TListeNotes MoyennesLignes;
    // by record number less one
    std::vector<ListesLigneMoyennes> Listes;
};

// The state the routines below work on, set and cleared by the owner together with
// EtatTableauResultatsCourant (its Colonnes).
extern TEtatTableauMoyennes* EtatTableauMoyennesCourant;

// What the averages screen tells the table: its periods are shown; the title choice of its names
// column (0 name, 1 national number, 2 average); its rank column is shown.
extern bool PeriodesMoyennesAffichees;
extern uint8_t ChoixTitreMoyennes;
extern bool RangMoyennesAffiche;

// The averages screen's sort columns: names, general average, rank, class (groups, one group),
// then the columns of the columns table in display order from kTriPremiereColonne.
enum : uint32_t { kTriNoms = 0, kTriMoyenne = 1, kTriRang = 2, kTriClasse = 3, kTriPremiereColonne = 4 };

constexpr uint32_t kIndexMoyennesLibelle = 1;
constexpr uint32_t kIndexMoyennesAffichage = 2;
constexpr uint32_t kIndexMoyennesNational = 3;
constexpr uint32_t kIndexMoyennesMoyenne = 4;
constexpr uint32_t kIndexMoyennesTri = 5;
constexpr uint32_t kIndexMoyennesLibellePeriode = 6;

// Builds the columns and rows for the classes (resource sub-view 3) or the groups (4) given and
// computes everything, in the calculation context the screens show. Quiet: no wait window. The
// screens call it with the sub-view shown (results/core/CalculResultats.h).
void TableauMoyennesConstruire(uint32_t vueRessource, const std::vector<uint32_t>& ressources, bool silencieux);
void TableauMoyennesLiberer();
void TableauMoyennesCalculerClesTri();
uint32_t TableauMoyennesLignesParEleve(const TEtatTableauMoyennes& etat, uint32_t classe);
uint32_t TableauMoyennesNombreLignes(const TEtatTableauMoyennes& etat, bool visibles);
// With a pupil row in the buffer, positions on that pupil's row of the period (index 1).
bool TableauMoyennesChercherPeriode(TEtatTableauMoyennes& etat, uint32_t periode);
void TableauMoyennesDeplacerColonneEnFin(uint32_t colonne);
// Recomputes the grade-statistics average of the row at that position of index 2 and of the table,
// the cursor left on the row.
void RecalculerMoyenneZentil(uint32_t position);

// The row's or the state's value as text.
std::string NoteDuTableauEnTexte(TNote note);
std::string MoyenneDesPeriodesEnTexte(const TEtatTableauMoyennes& etat);
std::string MoyenneZentilEnTexte(const TEtatTableauMoyennes& etat);
std::string MoyenneTroisiemeEnTexte(const TEtatTableauMoyennes& etat);
// The current row's rank key (10000 for no rank) and an average's key for it.
uint32_t CleRangLigne();
uint32_t CleMoyenneLigne(TNote note);

// The current state's rows in an index's order with their lists, read out of the table.
struct LigneMoyennesLue {
    TLigneTableauMoyennes Ligne;
    ListesLigneMoyennes Listes;
};
std::vector<LigneMoyennesLue> LignesTableauMoyennes(uint32_t index);

} // namespace tvl
