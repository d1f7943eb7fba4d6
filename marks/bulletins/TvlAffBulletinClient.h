#pragma once
// The rows of the report-card appraisals of one service and one period, as the entry by service
// shows them and its printout prints them: one row per pupil of the service (and, for a main
// service whose appraisals are entered per sub-service, one more per sub-service active in the
// pupil's period), each with the pupil's marks count, averages, evolution and the appraisals A, B
// and C cut into display lines; which columns exist and the blocks' titles from the classes'
// templates; the class average and extremes of the service.
//
// Each owner (the screen, a printout) keeps its own context and makes it current before calling;
// every routine acts on the current context and does nothing without one.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/ValeursNotes.h"

namespace tvl {

// Bits of the column set.
enum : uint16_t {
    kColBcNomEleve = 1u << 0,
    kColBcClasse = 1u << 1,
    kColBcNombreNotes = 1u << 2,
    kColBcEvolution = 1u << 3,
    kColBcAnnuelle = 1u << 4,
    kColBcRappel1 = 1u << 5,
    kColBcRappel2 = 1u << 6,
    kColBcMoyenne = 1u << 7,
    kColBcAppreciationA = 1u << 8, // B and C follow
};

struct LigneBulletinClient {
    uint32_t CleTri = 0;
    uint32_t Eleve = 0;        // position in the pupils' name order (from 1)
    uint32_t EleveRecord = 0;  // the pupil's record
    uint32_t Service = 0;
    uint32_t Classe = 0;
    uint32_t SousMatiere = 0;  // position in the sub-subjects' name order; 0 on a main service
    TNote Moyenne = kNoteSansValeur, MoyenneAnnuelle = kNoteSansValeur;
    TNote Rappel1 = kNoteSansValeur, Rappel2 = kNoteSansValeur;
    int32_t NotesNumeriques = 0;
    int32_t Notes = 0;
    int32_t Lignes = 1;
    uint8_t Principal = 0;
    uint8_t Facultatif = 0;
    uint8_t Modifiable = 0;
    std::array<std::vector<std::string>, 3> Appreciations;
    // From the template of the row's class for the period.
    uint8_t EvolutionAffichee = 0;
    uint8_t ModeEvolution = 0; // 0 entered, 1 against the pupil, 2 against the class
    uint32_t Tolerance = 0;
    uint8_t RappelAffiche = 0;
    uint8_t AnnuelleAffichee = 0;
    std::array<uint8_t, 3> BlocsActifs{};
    uint8_t Evolution = 0;     // 0 none, 1 "+", 2 "=", 3 "-"
    uint8_t SaisieParSousService = 0;
    uint8_t Masquer = 0;
};

struct ContexteBulletinClient {
    TNote PlusHaute = kNoteSansValeur;
    TNote PlusBasse = kNoteSansValeur;
    TNote Moyenne = kNoteSansValeur;
    uint32_t Professeur = 0;
    uint32_t AutreProfesseur = 0;
    uint32_t Matiere = 0;
    uint32_t SousMatiere = 0;
    uint16_t Colonnes = 0;
    int32_t NombreAppreciationsActives = 0;
    int32_t NombreGenres = 0;
    std::array<std::string, 3> Titres;
    std::vector<LigneBulletinClient> Lignes; // in display order
    std::vector<std::string> LignesAppreciationGenerale;

    // Set by the owner. The groups view walks the group's pupils and the templates of their classes.
    bool VueGroupes = false;
    // The sort column's name (any name the table does not hold sorts by pupil).
    std::string ColonneTri = "ColNomEleve";
    // Wraps a text at a width in pixels; unset, a text is one line.
    std::function<std::vector<std::string>(const std::string& texte, int largeur)> Envelopper;
    // The current width of an appraisal column (kind 1 to 3); unset, 0.
    std::function<int(int genre)> LargeurColonne;

    // Filled by the build.
    uint32_t Service = 0;
    uint32_t Periode = 0;
    int32_t Courante = -1;
    std::vector<int32_t> Positions;
};

extern ContexteBulletinClient* ContexteBulletinClientCourant;

// The routines and getters keep their own namespace: the report card's data has getters of the same
// names for its own rows.
namespace bulletinclient {
// The largest number of existing columns among the fixed ones (pupil to pupil average).
extern int32_t NombreColonnesFixes;

// The sort columns' names; a name's rank is its sort number.
extern const std::array<const char*, 11> kColonnesTriBulletinClient;

void ConstruireLignesBulletinClient(uint32_t service, uint32_t periode, bool avecLargeurs);
void LibererLignesBulletinClient();
void CreerLignesBulletinClient();
void LignesBulletinClientSauverPosition();
void LignesBulletinClientRestaurerPosition();
// The row of that pupil (record) and service becomes current; False when there is none.
bool LignesBulletinClientTrouver(uint32_t eleve, uint32_t service);
// The row of that rank in display order becomes current.
bool AllerLigneBulletinClient(int32_t rang);
LigneBulletinClient* LigneBulletinClientCourante();
void CalculerLignesAppreciations(bool avecLargeurs);
int32_t CalculerLignesAppreciationsLigne(int32_t minimum, uint32_t periode, bool avecLargeurs);
void CalculerClesTriBulletinClient();
int32_t CalculerLargeurAppreciations();
int32_t NombreLignesAppreciation(int genre);
// The longest appraisal the current row's template prints: 255, 210 with two blocks, 180 with three.
int32_t LongueurMaxAppreciationLigne();
// The appraisal's text cut to at most that many characters (not bytes).
std::string CouperAppreciation(const std::string& texte, int32_t maximum);
// The appraisal of that kind of the current row's pupil, class, service and period (exact match,
// not deleted) becomes the appraisals' current record.
bool TrouverAppreciationLigne(int genre, uint32_t periode);

std::string LireTitreAppreciation(int genre);
std::string LireNomEleveLigne();
std::string LireNomClasseLigne();
std::string LireSousMatiereLigne();
std::string LireNombreNotesLigne();
std::string LireEvolutionLigne();
std::string LireMoyenneLigne();
std::string LireRappelMoyenneLigne(int rappel);
std::string LireMoyenneAnnuelleLigne();
std::string LireLigneAppreciation(int genre, int32_t ligne);
std::string LireAppreciationLigne(int genre);
std::string LireMoyenneClasse();
std::string LireMoyennePlusBasse();
std::string LireMoyennePlusHaute();
std::string LireLigneAppreciationGenerale(int32_t ligne);

} // namespace bulletinclient
} // namespace tvl
