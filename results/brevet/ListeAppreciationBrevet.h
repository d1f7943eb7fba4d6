#pragma once
// The rows of the brevet appraisals screen for one class and one discipline, as the screen and the
// appraisals printout read them: who may write each pupil's appraisal, the appraisal cut into the
// lines of the appraisal column, the sort keys, and the texts of each cell. The context is in force
// while the appraisals screen is shown.
#include <cstdint>
#include <string>
#include <vector>

#include "tables/notes/AppreciationsBrevet.h"

namespace tvl {

struct LigneEcranAppreciationBrevet {
    LigneAppreciationBrevet Donnees;
    bool Editable = false;
    // The appraisal cut at the column's width; empty when not editable or without appraisal.
    std::vector<std::string> Lignes;
    uint32_t NombreLignes = 1;
    uint32_t CleTri = 0;
};

struct ContexteAppreciationBrevet {
    uint32_t Classe = 0;
    uint32_t Niveau = 0;
    uint32_t Reserve = 0;
    uint32_t Discipline = 0;
    TNote MoyenneClasse = kNoteSansValeurEncore;
    // In the order of their sort keys (ties in record order).
    std::vector<LigneEcranAppreciationBrevet> Lignes;
    bool Construite = false;
};

extern ContexteAppreciationBrevet ContexteAppreciationsBrevet;
extern bool ContexteAppreciationBrevetEnVigueur;
// The sort column (1 pupil, 2 series, 3 average); 1 at start.
extern uint32_t ColonneTriAppreciationBrevet;
// How a screen cuts a text into the lines of its appraisal column; none: one line.
using DecoupageListeAppreciationBrevet = std::vector<std::string> (*)(const std::string& texte);

void AppreciationBrevetDefinirContexte();
void AppreciationBrevetEffacerContexte();
void AppreciationBrevetLibererLignes();
void AppreciationBrevetCreerLignes();
// The rows of (class, discipline); nothing outside the context.
void ConstruireListeAppreciationBrevet(uint32_t classe, uint32_t discipline, DecoupageListeAppreciationBrevet decouper = nullptr);
// The user may write that pupil's appraisal (the teacher connected, his rights).
bool AppreciationBrevetEditable(const LigneAppreciationBrevet& l, uint32_t classe);
// The row's lines from its text; the line count, at least the minimum.
uint32_t AppreciationBrevetDecouperTexte(LigneEcranAppreciationBrevet& l, uint32_t minimum, DecoupageListeAppreciationBrevet decouper = nullptr);
uint32_t AppreciationBrevetCleTri(const LigneEcranAppreciationBrevet& l);
void AppreciationBrevetAppliquerTri();
uint32_t AppreciationBrevetNombreLignes();
// Row n (from 1) in the sort order; null out of range.
LigneEcranAppreciationBrevet* AppreciationBrevetLigne(int n);

// The texts of a row.
std::string AppreciationBrevetTexteEleve(const LigneEcranAppreciationBrevet& l);
std::string AppreciationBrevetTexteSerie(const LigneEcranAppreciationBrevet& l);
// The series in its long form, for the hint; empty without series.
std::string AppreciationBrevetTexteSerieLongue(const LigneEcranAppreciationBrevet& l);
std::string AppreciationBrevetTexteMoyenne(const LigneEcranAppreciationBrevet& l);
std::string AppreciationBrevetTexteMoyenneClasse();
// Line i (from 1) of the row's appraisal; empty past the last.
std::string AppreciationBrevetTexteLigne(const LigneEcranAppreciationBrevet& l, uint32_t i);

// What the appraisals printout is asked from the screen: the classes selected in the classes list
// and those it offers, and the disciplines selected.
struct DemandeImpressionAppreciationsBrevet {
    std::vector<uint32_t> ClassesSelectionnees;
    std::vector<uint32_t> Classes;
    std::vector<uint32_t> Disciplines;
};
// Empty while the appraisals screen is not shown.
DemandeImpressionAppreciationsBrevet DemandeAppreciationsBrevetCourante();

} // namespace tvl
