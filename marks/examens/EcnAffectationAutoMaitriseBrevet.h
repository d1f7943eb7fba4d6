#pragma once
// Gives all final-year pupils at once the A2 language level (mode 0: by their language average) or
// the exam opinion (mode 1: by their exam points) from a threshold chosen on a slider. The dialog
// previews how many pupils reach it; applying writes the value of every counted pupil through the
// set mutators of the national-exam information and keeps the threshold; cancelling changes
// nothing. Points are compared as whole 32-bit accumulators, so totals above 255.99 count right.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "recordstore/Stockage.h"
#include "foundation/ValeursNotes.h"

class QSlider;

namespace tvl {

// The thresholds of the current base, kept with its parameters: a mark (default 10.00) and a
// points accumulator (default 110.00 points, kept in 16 bits). The setters write the base's header
// inside an update bracket.
TNote SeuilNiveauA2();
TNoteCumul SeuilAvisBrevet();
void FixerSeuilNiveauA2(TNote seuil);
void FixerSeuilAvisBrevet(TNoteCumul seuil);
constexpr TNote kSeuilNiveauA2ParDefaut = 2560;
constexpr TNoteCumul kSeuilAvisBrevetParDefaut = 28160;

struct LigneAffectationBrevet {
    uint32_t Eleve;      // position in the pupils' index 2
    TNote Moyenne;       // language average
    uint8_t Remplissage[2];
    TNoteCumul Points;
};

// The working table, one row per pupil, defined by the opening and freed at its end.
void AffectationBrevetDefinirTable();
void AffectationBrevetLibererTable();
TTableStockage* AffectationBrevetTable();
bool AffectationBrevetAjouter(uint32_t eleve, TNote moyenne, TNoteCumul points);
// Fills it for the mode from the recap (its rows, or in mode 1 its classes' pupils' points).
void RemplirAffectationAutoMaitriseBrevet(uint8_t mode);

// Counts the rows (all) and those at or above the threshold (codes skipped); with `appliquer`,
// writes the value of every counted pupil (1 at or above, 2 below) and keeps the threshold.
struct ComptesAffectationBrevet {
    uint32_t Lignes = 0;
    uint32_t AuDessus = 0;
};
ComptesAffectationBrevet CompterAffecterNiveauA2(TNote seuil, bool appliquer);
ComptesAffectationBrevet CompterAffecterAvisBrevet(TNoteCumul seuil, bool appliquer);

class TFicheAffectationAutoMaitriseBrevet : public vcl::TForm {
public:
    explicit TFicheAffectationAutoMaitriseBrevet(uint8_t mode, QWidget* owner = nullptr);

    vcl::TControl* VyxPanel1;
    vcl::TButton* BtnValider;
    vcl::TButton* Button1;
    vcl::TControl* VyxPanel2;
    vcl::TLabel* LabelTitre;
    QSlider* SeuilMaitrise;
    vcl::TControl* PanelMarqueBas;
    vcl::TLabel* Marque0;
    vcl::TLabel* Marque5;
    vcl::TLabel* Marque10;
    vcl::TLabel* Marque15;
    vcl::TLabel* Marque20;
    vcl::TLabel* LabelTitreMoyenne;
    vcl::TControl* PanelMarqueHaut;
    vcl::TLabel* MarqueChoisie;

    void SeuilMaitriseChange();
    uint8_t Mode() const { return mode_; }

private:
    void FormCreate();
    uint8_t mode_;
    double pixelsParPas_ = 0;
};

// True when the user applied.
bool OuvrirAffectationAutoMaitriseBrevet(uint8_t mode);
// The same from a menu, with no recap to take the rows from: the pupils of the school year of
// those classes, each in his class of the year, with his language average (his year average in his
// A2 subject's reference subject) in mode 0 and his exam points in mode 1.
bool OuvrirAffectationAutoMaitriseBrevet(uint8_t mode, const std::vector<uint32_t>& classes);
void RemplirAffectationBrevetDepuisClasses(uint8_t mode, const std::vector<uint32_t>& classes);

void InitialiserAffectationAutoMaitriseBrevet();
void FinaliserAffectationAutoMaitriseBrevet();

} // namespace tvl
