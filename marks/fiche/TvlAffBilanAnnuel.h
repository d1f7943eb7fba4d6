#pragma once
// A pupil's annual summary: for every main service of his class his average in each period of the
// year, optionally the class's beside it, the annual average, his rank in the service and the
// annual appraisal; under them his general averages with the class's, the highest and lowest of the
// class and his general rank. Built whole for a class, then updated in place pupil after pupil (the
// class's figures stay); the screen and the annual-summary printout read it through the accessors.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/ValeursNotes.h"

namespace tvl {

// The options byte, kept in the user's settings.
constexpr uint8_t kBilanAnnuelMoyenneAnnuelle = 0x01;
constexpr uint8_t kBilanAnnuelMoyenneClasse = 0x02;
constexpr uint8_t kBilanAnnuelPlusHaute = 0x04;
constexpr uint8_t kBilanAnnuelPlusBasse = 0x08;
constexpr uint8_t kBilanAnnuelRang = 0x10;
constexpr uint8_t kBilanAnnuelOrdreAlphabetique = 0x20;
extern uint8_t OptionsBilanAnnuel;
// Services without any mark of the pupil are shown too (True when the settings predate it).
extern bool AfficherServicesSansNotes;
// Set by the options dialog when the options changed: the next update rebuilds everything.
extern bool OptionsBilanAnnuelModifiees;
// The appraisal column's width in characters, the screen's to set (the wrap of the appraisal).
extern uint32_t BilanAnnuelLargeurAppreciation;

// One main service of the class. Columns 1 to 4 are the array's 0 to 3.
struct LigneBilanAnnuel {
    uint8_t Affiche = 0;
    int32_t PositionMatiere = 0;
    uint32_t Service = 0;
    int32_t Ordre1 = 0, Ordre2 = 0;
    int32_t NumeroDansRegroupement = 0;
    int32_t PositionRegroupement = 0;
    std::array<TNote, 4> MoyennesEleve{kNoteSansValeur, kNoteSansValeur, kNoteSansValeur, kNoteSansValeur};
    std::array<TNote, 4> MoyennesClasse{kNoteSansValeur, kNoteSansValeur, kNoteSansValeur, kNoteSansValeur};
    bool Modifiable = false;
    std::vector<std::string> LignesAppreciation;
    int32_t NombreLignes = 3;
    int32_t Rang = 0;
};

struct ContexteBilanAnnuelT {
    uint32_t Classe = 0;
    uint32_t Eleve = 0;
    bool MasquerAutresProfesseurs = false;
    bool TableCreee = false;
    std::vector<LigneBilanAnnuel> Table;
    std::array<TNote, 4> MoyennesEleve{}, MoyennesClasse{}, MoyennesHautes{}, MoyennesBasses{};
    std::vector<std::string> Titres;
    TListeNotes NotesService;
    TListeNotes NotesGenerales;
    uint32_t RangGeneral = 0;
};
extern ContexteBilanAnnuelT ContexteBilanAnnuel;

void BilanAnnuelActualiser(uint32_t classe, uint32_t eleve);

// While one lives (a printout walking the pupils of a class), what a review needs of the whole class
// is computed once and given again to each pupil's: the sorted annual averages of every service and
// the general ones that ranks are read from, and each pupil's averages (GardeFiguresClasses). For a
// run over marks that do not change meanwhile; dropped with the guard and whenever the review is
// freed or rebuilt (another class, changed options). Outside one, every review recomputes all.
class GardeBilansAnnuelsClasse {
public:
    GardeBilansAnnuelsClasse();
    ~GardeBilansAnnuelsClasse();
    GardeBilansAnnuelsClasse(const GardeBilansAnnuelsClasse&) = delete;
    GardeBilansAnnuelsClasse& operator=(const GardeBilansAnnuelsClasse&) = delete;

private:
    bool premiere_;
};
// Forgets what the living guard kept (something changed); the guard keeps anew from then on.
void BilanAnnuelOublierFiguresClasse();

void BilanAnnuelCalculer(uint32_t classe, uint32_t eleve);
void BilanAnnuelChangerEleve(uint32_t eleve);
void BilanAnnuelLiberer();
void BilanAnnuelNumeroterRegroupements();

// The shown rows, 1..n in the display order (alphabetical with option 0x20, else the grouping
// order); the current row is the one last gone to.
uint32_t BilanAnnuelNombreLignes();
bool BilanAnnuelAllerLigne(uint32_t position);
LigneBilanAnnuel* BilanAnnuelLigneCourante();
void BilanAnnuelSauverPosition();
bool BilanAnnuelRestaurerPosition();
// The current row's appraisal wrapped to the column: its line count, at least the minimum.
int32_t BilanAnnuelCalculerLignesAppreciation(uint32_t metaMatiere, int32_t minimum);
void BilanAnnuelRecalculerLignes();
uint32_t BilanAnnuelNombreServicesRegroupement(int32_t ordre1);
// The keys of a pupil's annual appraisal: the meta-subject of a main service's subject (0 for a
// sub-service), the level of the class; the finder stops at the nearest key, only an exact one counts.
uint32_t MetaMatiereAppreciationAnnuelle(uint32_t service);
uint32_t NiveauAppreciationAnnuelle(uint32_t classe);
bool TrouverAppreciationAnnuelle(uint32_t eleve, uint32_t niveau, uint32_t meta, uint32_t service);

// Texts of the current row and of the general row; empty without their record. Columns 1..4.
std::string BilanAnnuelTexteMatiere();
std::string BilanAnnuelTexteProfesseur();
std::string BilanAnnuelTexteEleve();
std::string BilanAnnuelTexteClasse();
std::string BilanAnnuelTexteRegroupement();
std::string BilanAnnuelTexteMoyenneEleve(int colonne);
std::string BilanAnnuelTexteMoyenneClasse(int colonne);
std::string BilanAnnuelTexteMoyenneGeneraleEleve(int colonne);
std::string BilanAnnuelTexteMoyenneGeneraleClasse(int colonne);
std::string BilanAnnuelTexteMoyenneGeneraleHaute(int colonne);
std::string BilanAnnuelTexteMoyenneGeneraleBasse(int colonne);
// A line of the appraisal: as many "*" as characters when another teacher's are masked.
std::string BilanAnnuelTexteLigneAppreciation(int ligne);

// The user's settings block of the options.
void InitialiserBilanAnnuel();
void FinaliserBilanAnnuel();

} // namespace tvl
