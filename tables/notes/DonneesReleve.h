#pragma once
// What a pupil's marks transcript says: one line per service or sub-service the pupil follows, with
// his marks in its tests over the period shown, the average columns the class's transcript template
// asks for, the appraisals, and the absences and lateness of the period. Every operation works on
// the context its caller gives it and owns. Every table cursor an operation moves is put back before
// it returns.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tables/notes/MoyennesEleves.h"
#include "tables/notes/TvlMaquetteReleve.h"
#include "foundation/ValeursNotes.h"

namespace tvl {

struct LigneReleve {
    int32_t Ordre = 0;               // the transcript's order (0 when the report card's applies)
    int32_t OrdreRegroupement = 0;   // the report card's order, renumbered from 1
    int32_t SousOrdre = 0;           // within the grouping, renumbered from 1
    uint32_t Regroupement = 0;       // position of the service's super-subject in their second index
    uint32_t Professeur = 0;
    uint8_t PlusieursProfesseurs = 0;
    uint8_t Affichee = 0;
    uint8_t ProfesseurDifferent = 0; // some line of the group has another teacher than its head
    uint8_t NotesSuperieuresA10 = 0; // the service counts only the marks above 10 in the period
    uint32_t CleGroupe = 0;          // position of the group's head row in the service list
    uint32_t PositionLigne = 0;      // position of the line's own row
    int32_t NbNotes = 0;             // its mark rows, averages included
    int32_t NbDevoirs = 0;           // the service's tests in the period
    int32_t NbBaremesDifferents = 0;
    int32_t NbCoefficientsDifferents = 0;
    std::vector<std::string> Appreciation;
    uint8_t AppreciationModifiable = 0;
    uint32_t Service = 0;
    uint8_t SousService = 0;
    uint32_t Matiere = 0, SousMatiere = 0;
};

// Periode of the class extremes' rows.
constexpr uint32_t kPeriodeMoyenneBasse = 0xFFFFFFFEu, kPeriodeMoyenneHaute = 0xFFFFFFFFu;

struct NoteReleve {
    uint32_t Ligne = 0;       // 1-based position of its line in Lignes
    uint32_t Periode = 0;     // 0 the year; a period code; the extremes' codes above; a test's period or 0
    double Date = 0;          // 0 for an average row
    TNote Bareme = kNoteVingt;
    TNote Valeur = kNoteSansValeur;
    bool EstDevoir = false;
    bool Facultatif = false;
    uint16_t Coefficient = 256;
    std::string Libelle;      // at most 20 characters
};

struct ContexteReleve {
    int32_t NbNotesMax = 0;
    int32_t NbDevoirsMax = 0;
    int32_t NbColonnesMoyennes = 0;
    bool AvecMoyennesExtremes = false;
    bool AvecSousServices = false;
    bool AvecBaremeDifferent = false;
    bool AvecCoefficientDifferent = false;
    uint8_t NumeroPeriode = 1;
    char LettrePeriode = 'T';
    bool Redoublant = false;
    float NbAbsences = 0;
    int32_t NbRetards = 0;
    uint8_t ModePeriodes = 0;       // 1 trimesters, 2 semesters, 3 continuous
    MaquetteReleve Maquette{};
    std::vector<std::string> AppreciationPied;
    std::vector<LigneReleve> Lignes; // by (CleGroupe, PositionLigne): the service list's order
    std::vector<NoteReleve> Notes;   // by (Ligne, Date, Periode)
    uint32_t Classe = 0;
    uint32_t Eleve = 0;
    ContexteCalcul Calcul;           // what it was computed for
    uint32_t Periode = 0;            // the period shown when it was computed
    std::array<int16_t, 3> Coefficients{256, 256, 256};
    bool CoefficientsDifferents = false;
    bool AppreciationsMasquees = false;
    uint32_t MaquetteClasse = 0;
    // Display order: positions in Lignes, shown lines first, by transcript order, then the report
    // card's grouping and sub-order, then the service list's order.
    std::vector<uint32_t> Affichage;
    int32_t LigneCourante = -1;      // position in Lignes
    int32_t NoteCourante = -1;       // position in Notes
};

void ReinitialiserReleve(ContexteReleve& x);
void CreerTablesReleve(ContexteReleve& x);
// The class's transcript template (the standard one when it has none) and the flags that follow.
void InitialiserContexteReleve(ContexteReleve& x, uint32_t classe, const ContexteCalcul& contexte);
// The whole transcript of the pupil in the class for the period and mode given.
void CalculerReleveEleve(ContexteReleve& x, uint32_t classe, uint32_t eleve, const ContexteCalcul& contexte);
void CalculerLignesEleve(ContexteReleve& x, uint32_t eleve, bool avecRegle);
// Every line's order and shown flag, then the renumbering and the display order. With the rule, a
// line is shown when its service is visible in transcripts and it has a test in the period or an
// appraisal (a group head as soon as one of its lines is); without it, every line is.
void CalculerLignes(ContexteReleve& x, bool avecRegle);

// The line at that rank of the display order becomes current; False when there is none.
bool AllerLigneReleve(ContexteReleve& x, int32_t rang);
const LigneReleve* LigneReleveCourante(const ContexteReleve& x);
// Mark row n (from 1) of the current line becomes current; False when n is 0 or above its NbNotes.
bool AllerALaNote(ContexteReleve& x, int32_t n);
// The n-th mark's text, and its Periode when asked. A test's mark is written on its own scale; an
// optional test's, or one of a line counting only marks above 10, goes between parentheses when it
// is at most 10.00 brought to 20.
std::string TexteNote(const ContexteReleve& x, int32_t n, uint32_t* periode = nullptr);
std::string LibelleNote(const ContexteReleve& x, int32_t n);
double DateNoteCourante(const ContexteReleve& x);
// "coef. 2 /40" style: the coefficient when asked and not 1, the scale when not 20; tests only.
std::string TexteCoefficientBareme(const ContexteReleve& x, int32_t n, bool avecCoefficient, uint32_t* periode = nullptr);

// Rank: in the display order.
std::string LibelleMatiereLigneReleve(const ContexteReleve& x, int32_t rang, bool libelleLong);
std::string LibelleSousMatiereLigne(const ContexteReleve& x, int32_t rang);
std::string NomProfesseurGroupe(const ContexteReleve& x);
std::string NomProfesseurLigne(const ContexteReleve& x, int32_t rang);
void ProfesseursGroupe(const ContexteReleve& x, std::vector<uint32_t>& professeurs);
bool AfficherEnseignantResponsableGroupe(const ContexteReleve& x);
// Line n (from 0) of the appraisal of the line at that rank; masked: one '*' per character.
std::string LigneAppreciation(const ContexteReleve& x, int32_t n, int32_t rang);
std::string LigneAppreciationPied(const ContexteReleve& x, int32_t n);
std::string TexteNombreAbsences(const ContexteReleve& x);
std::string TexteNombreRetards(const ContexteReleve& x);
std::string TexteAbsencesRetards(const ContexteReleve& x, bool avecAbsences, bool avecRetards);
int32_t NombreLignesAfficheesReleve(const ContexteReleve& x);
int32_t NombreLignesGroupe(const ContexteReleve& x, uint32_t cleGroupe);
int32_t NombreLignesGroupeAvant(const ContexteReleve& x, uint32_t cleGroupe, uint32_t position);
int32_t NombreLignesGroupeApres(const ContexteReleve& x, uint32_t cleGroupe, uint32_t position);
int32_t NombreLignesRegroupement(const ContexteReleve& x, int32_t regroupement, int32_t sousOrdre, bool versLaFin);
std::string LibelleRegroupementLigneReleve(const ContexteReleve& x);
void ChargerAppreciationPiedReleve(ContexteReleve& x);

} // namespace tvl
