#pragma once
// The screen of a class's workload: view 3 of the notebook's recap chooser. The classes list at its
// left, the period chooser and the week selector at its top, the rows of homework/ChargeDeTravail
// in the list.
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/VclPanel.h"
#include "homework/ChargeDeTravail.h"
#include "homework/EcranCahierRecapFamille.h"

namespace tvl {

class TVyxStringList;

class TFicheChargeDeTravailDesClasses : public TFicheEcranRecapCdT {
public:
    TFicheChargeDeTravailDesClasses();

    TVyxPanel* PanelAffChargeDeTravailDesClasse = nullptr;
    TVyxPanel* PanelTAF = nullptr;
    TVyxPanel* Titre = nullptr;
    TVyxStringList* ListeCharge = nullptr;

    vcl::TColor CouleurClaire = 0;
    int LargeurEntete = 0;
    void DomaineModifie();
};

// The chooser's routines for view 3.
void AfficherChargeDeTravail(QWidget* hote, int32_t argument);
void RetirerChargeDeTravail();
void ActualiserChargeDeTravail(int32_t argument);
void DisposerChargeDeTravail();

TFicheChargeDeTravailDesClasses* FicheChargeDeTravailDesClasses();
// The class the screen shows (0 none), the screen's own, which it gives the rows' build with each
// refresh.
extern uint32_t ClasseChargeDeTravail;
// The request the screen builds its rows with: its class, the recap period, its list's widths.
DemandeChargeDeTravail DemandeChargeDeTravailDeLEcran();
// The screen's rows, those of its last build (null before the first and once it is hidden).
const std::vector<LigneChargeDeTravail>* TableChargeDeTravail();
void LibererTableChargeDeTravail();
uint32_t NombreLignesChargeDeTravail();
// The current row, at that position of the display order (from 1), and its teachers' text.
bool AllerALigneChargeDeTravail(uint32_t position);
const LigneChargeDeTravail& LigneChargeCourante();
std::string LireProfesseursLigneCharge();
// The workload button's rule: an administrator, or a connected teacher whose profile has the right
// to consult the notebooks.
bool AutoriseChargeDeTravail();
// The chooser's button panel, which the screen takes into its title while shown (given once by the
// chooser; null: none).
void DefinirBoutonsChoixChargeDeTravail(QWidget* boutons);
bool ChargeDeTravailAffichee();

void InitialiserEcranChargeDeTravail();
void FinaliserEcranChargeDeTravail();

} // namespace tvl
