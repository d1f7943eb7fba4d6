#pragma once
// The results of the simulations of one class: every pupil's general average under each simulation
// linked to the class (the simulation's subject coefficients in place of the real ones) and under the
// real coefficients (the report-card row, last), his best one, and the class averages. Built on
// demand for the results screen and the printout. No window here.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "foundation/ValeursNotes.h"

namespace tvl {

constexpr uint32_t kLigneBulletinSimulation = 0xFFFFFFFF;

struct ColonneResultatSimulation {
    uint32_t Service = 0;
    uint32_t Matiere = 0;
    bool Affichee = true;
    bool Facultatif = false;
    TNote MoyenneClasse = kNoteSansValeurEncore;
};

struct LigneEleveSimulation {
    std::string Nom; // "* " first when the pupil has a coefficient set
    uint32_t Eleve = 0;
    std::vector<TNote> Moyennes;         // per simulation row
    std::vector<TNote> MoyennesMatieres; // per result column
    std::vector<TNote> Coefficients;     // the pupil's real coefficient per result column
    TNote Meilleure = 0;
    uint16_t CleBulletin = 0;
    int32_t Cle = 0;
};

struct LigneSimulationResultat {
    uint32_t Simulation = kLigneBulletinSimulation; // record number, or the report-card row
    uint32_t Position = kLigneBulletinSimulation;   // in the simulations' name index
    std::string Nom;
    TNote MoyenneClasse = kNoteSansValeurEncore;
    std::vector<TNote> Coefficients; // per shown result column
};

struct ResultatsSimulation {
    bool Construits = false;
    uint32_t Classe = 0;
    bool PlusieursClasses = false;
    std::vector<ColonneResultatSimulation> Colonnes; // shown columns first
    std::vector<LigneEleveSimulation> Eleves;        // in sort order
    std::vector<LigneSimulationResultat> Simulations;
    int ColonneTri = 0; // 0 the names; 1..n the simulation rows; then the result columns
    bool JeuNonStandard = false;
};

extern ResultatsSimulation TableauResultatsSimulation;
// The services the options dialog hides from the results (kept for the program's run).
extern std::set<uint32_t> ServicesMasquesSimulation;

// For the first class of the selection; an empty selection frees the store.
void ConstruireResultatsSimulation(const std::vector<uint32_t>& classes);
void LibererResultatsSimulation();
void TrierElevesSimulation(int colonne);
// The number of shown result columns.
size_t NombreColonnesAffichees();

// The texts the results sheet writes, which its printout prints: an average (nothing for a
// non-numeric one), a simulation row's name, a pupil's mark in a column (in brackets when the
// column is optional and the mark at most 10.00).
std::string TexteMoyenneSimulation(TNote n);
std::string NomSimulationResultat(const LigneSimulationResultat& s);
std::string TexteNoteColonneSimulation(const ColonneResultatSimulation& c, TNote m);

} // namespace tvl
