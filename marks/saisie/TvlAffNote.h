#pragma once
// The work tables behind a marks grid: one row per pupil and class of a teaching service, one
// column per test, one per sub-service, and the class level. Every average, rank and count is
// asked of the averages of the marks model (tables/notes/MoyennesEleves.h, tables/notes/MoyennesClasses.h);
// the grid only lays their answers out, so that it always shows what the report card prints.
// Nothing here is saved.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/LongSet.h"
#include "foundation/ValeursNotes.h"

namespace tvl {

// Cell states of a test column for a row.
enum : uint8_t { ecApplicable = 0, ecHorsPeriode = 1, ecHorsClasse = 2, ecHorsService = 3 };

struct LigneEleveGrille {
    int32_t CleTri = 0;
    int32_t PositionNom = 0;
    std::string TexteCourt;
    TNote MoyenneBrute = kNoteSansValeur;
    TNote MoyenneNette = kNoteSansValeur;
    uint16_t CleTriNette = 0xFFFF;
    TNote Bonus = kNoteSansValeur;
    std::array<TNote, 3> MoyennesPeriodes{kNoteSansValeur, kNoteSansValeur, kNoteSansValeur};
    std::vector<TNote> Notes;                 // one per test column
    std::vector<TNote> MoyennesSousServices;  // one per sub-service column
    std::vector<uint8_t> Etats;               // one per test column
    int32_t PositionClasse = 0;
    uint32_t Classe = 0;
    uint32_t Eleve = 0;
    int32_t Rang = 0;
    int32_t NombreNotes = 0;
    int32_t MeilleureNote = -1;  // 1-based test column, -1 none
    int32_t PireNote = -1;
    std::string Nom;  // name and first name, read once
};

struct ColonneDevoirGrille {
    uint32_t Devoir = 0;
    uint32_t Service = 0;
    int32_t PositionSousMatiere = 0;
    bool Facultatif = false;  // optional, counted as a mark
    bool Bonus = false;       // optional, counted as a bonus
    bool SupA10 = false;
    double Date = 0;
    TNote Moyenne = kNoteSansValeur;
    TNote Bareme = kNoteVingt;
    bool Sur20 = false;
    std::array<bool, 3> DansPeriode{};
    bool Verrouille = false;
    TNote Coefficient = kNoteUn;
};

struct ColonneSousServiceGrille {
    uint32_t Service = 0;
    int32_t PositionMatiere = 0;
    int32_t PositionProfesseur = 0;
    std::string Nom;
    uint16_t Coefficient = kNoteUn;
    uint8_t Arrondi = 0;
    TNote Moyenne = kNoteSansValeur;
};

struct GrilleNotes {
    uint32_t Service = 0;
    TNote MoyenneBruteClasse = kNoteSansValeur;
    TNote MoyenneNetteClasse = kNoteSansValeur;
    std::array<TNote, 3> MoyennesPeriodesClasse{kNoteSansValeur, kNoteSansValeur, kNoteSansValeur};
    std::vector<LigneEleveGrille> Lignes;
    std::vector<ColonneDevoirGrille> Colonnes;
    std::vector<ColonneSousServiceGrille> SousServices;
    int32_t ColonneTri = 0;
    bool ServiceFacultatif = false;
    bool SupA10 = false;
    bool BonusApplicable = false;
    bool ModeAnnee = false;
    bool ColonneClasse = false;
    LongSet FiltreProfesseurs;
    std::array<uint16_t, 3> CoefficientsPeriodes{kNoteUn, kNoteUn, kNoteUn};
    bool CoefficientsDifferents = false;
    uint16_t PoidsMeilleure = kNoteUn, PoidsPire = kNoteUn;
    bool MeilleureDifferente = false, PireDifferente = false;
    bool AvecRattaches = false;
    // The display order (row indexes sorted on sort key, then name), and the current row.
    std::vector<size_t> Ordre;
    size_t LigneCourante = 0;
    // The display options the computations read.
    bool AfficherRangs = false;
    bool CompterSurMoyenneClasse = false;
    bool ColonnesSousServices = true;
    bool OrdreChronologique = false;
};

// The work area in use; the user points it at its own before calling the routines below.
extern GrilleNotes* GrilleNotesCourante;

// Resource kinds: 1 subjects, 2 teachers, 3 classes, 4 groups. A service 0 only frees the tables.
void ConstruireGrilleNotes(uint8_t genreRessource, uint32_t service, const LongSet& selection, bool avecRattaches,
                           bool chronologique);
void LibererGrilleNotes();
// The current row again from the marks (after a mark or a bonus was typed).
void CalculerLigneEleve(uint32_t service);
void CalculerMoyennesGrilleNotes();
void RecalculerLignesParMoyennes();
void CalculerClesTriGrilleNotes();

// The key of a mark for sorting: better marks first, then the codes in a fixed order.
uint16_t CleTriNote(TNote note);

// Texts.
std::string TexteNomEleveLigne(const LigneEleveGrille& ligne);
std::string TexteClasseLigne(const LigneEleveGrille& ligne);
std::string TexteMoyenneBruteLigne(const GrilleNotes& g);
std::string TexteMoyenneNetteLigne(const GrilleNotes& g);
std::string TexteMoyennePeriodeLigne(int periode, const GrilleNotes& g);
std::string TexteBonusLigne(const LigneEleveGrille& ligne);
std::string TexteMoyenneBruteClasse(const GrilleNotes& g);
std::string TexteMoyenneNetteClasse(const GrilleNotes& g);
std::string TexteMoyennePeriodeClasse(int periode, const GrilleNotes& g);
std::string TexteDateColonne(const ColonneDevoirGrille& colonne);
std::string TexteNoteCellule(size_t colonne, const GrilleNotes& g);
std::string TexteMoyenneColonne(size_t colonne, const GrilleNotes& g);
std::string TexteNomSousService(size_t colonne, const GrilleNotes& g);
std::string TexteCoefficientSousService(size_t colonne, const GrilleNotes& g);
std::string TexteMoyenneSousService(size_t colonne, const GrilleNotes& g);
std::string TexteMoyenneSousServiceLigne(size_t colonne, const GrilleNotes& g);

} // namespace tvl
