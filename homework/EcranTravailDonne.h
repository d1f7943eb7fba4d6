#pragma once
// The screen of the work given per teacher: view 1 of the notebook's recap chooser. The classes or
// groups list at its left, the teacher combo, the period chooser and the week selector at its top,
// the rows of homework/TravailDonne in the list. While it is docked the classes and groups lists
// keep only those where the chosen teacher has a course.
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/VclPanel.h"
#include "homework/EcranCahierRecapFamille.h"
#include "homework/TravailDonne.h"
#include "people/ListesRessources.h"
#include "platform/vcl/StdCtrls.h"

class QComboBox;

namespace tvl {

class TVyxStringList;

class TFicheRecapitulatifCahierTexte : public TFicheEcranRecapCdT {
public:
    TFicheRecapitulatifCahierTexte();

    TVyxPanel* PanelAffRecapitulatifCahierTexte = nullptr;
    TVyxPanel* PanelNomProfesseur = nullptr;
    QComboBox* CBChoixProfesseur = nullptr;
    TVyxPanel* PanelCahierTexte = nullptr;
    TVyxPanel* PanelCDTTitre = nullptr;
    vcl::TLabel* LabelTitre = nullptr;
    TVyxStringList* ListeTravail = nullptr;

    // The teachers of the combo, in its order.
    std::vector<uint32_t> ProfesseursCombo;
    bool Groupes() const;
    void CBChoixProfesseurChange(int index);
    void CBChoixListeClasseGroupeChange();
    void DomaineModifie();
    // The mouse over the list (its coordinates).
    void ListeMouseMove(int x, int y);
};

// The chooser's routines for view 1.
void AfficherRecapTravailDonne(QWidget* hote, int32_t argument);
void RetirerRecapTravailDonne();
void ActualiserRecapTravailDonne(int32_t argument);
void DisposerRecapTravailDonne();

TFicheRecapitulatifCahierTexte* FicheRecapitulatifCahierTexte();
// The class or group the screen shows and its teacher, the screen's own, which it gives the rows'
// build with each refresh.
extern CibleTravailDonne CibleTravailDonneCDT;
// The screen's rows, those of its last build (null before the first and once it is hidden).
const std::vector<LigneTravailDonne>* TableRecapTravailDonne();
void LibererTableRecapTravailDonne();
uint32_t NombreLignesTravailDonne();
// The rows built again for the target over the recap period, at the list's widths (LignesTravailDonne).
void ConstruireRecapTravailDonne(const CibleTravailDonne& cible, const std::vector<uint32_t>& matieres);
// The current row, at that position of the display order (from 1), and its texts.
bool AllerALigneTravailDonne(uint32_t position);
const LigneTravailDonne& LigneTravailDonneCourante();
std::string LireTitreJourLigneTravail();
std::string LireTitreMatiereLigneTravail();
std::string LireTexteLigneTravail();
std::string LireDateCahierLigneTravail();
double DonnerDateCahierLigneTravail();
std::string LireDocumentsLigneTravail();
std::string LireSitesLigneTravail();
// The teacher whose work is shown: the connected one, else the one chosen in the combo.
uint32_t ProfesseurRecapTravailDonne();
// Whether the classes (groups) list keeps that class (group) while the screen is docked: the chosen
// teacher gives one of its courses. Everything is kept when it is not docked.
bool RetenirDansListesTravailDonne(GenreListe genre, uint32_t numero);
// The chooser's button panel, which the screen takes into its title while shown (given once by the
// chooser; null: none).
void DefinirBoutonsChoixTravailDonne(QWidget* boutons);
bool RecapTravailDonneAffiche();

void InitialiserEcranTravailDonne();
void FinaliserEcranTravailDonne();

} // namespace tvl
