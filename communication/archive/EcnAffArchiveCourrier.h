#pragma once
// The letters sent over a period, the second page of the communication view: one group of
// recipients at a time (the groups the user's rights open), the archived letter of the chosen row
// shown beside the list, opened full screen to be reprinted as it was or edited, printed and
// archived again; several letters reprinted at once from their archived files, nothing merged
// again; letters deleted with their files. The pupils' letters can be shown as a tree by class and
// by pupil with their counts. The rows are the screen's own values, rebuilt from the tables.
#include <cstdint>
#include <string>
#include <vector>

#include "tables/communication/TvlAffArchiveCourrier.h"

class QComboBox;
class QLabel;
class QPushButton;
class QWidget;

namespace tvl {

class TVyxSortedStringList;
class TVyxSpeedButton;
class TEditeurPageCourrier;

// Kept for the run: the group shown (the chooser's group number, not its entry), the level mode
// (0 letters only, 1 to 3 a tree down to that level) and the sort columns of each family of groups.
extern int GroupeArchiveCourant;
int NiveauAffichageArchive();
int32_t NombreLignesVisiblesArchive();

// The container's routines.
void AfficherArchiveCourrier(QWidget* hote);
void MasquerArchiveCourrier();
void DisposerArchiveCourrier();
void ReconstruireListeArchive();
bool ArchiveCourrierAffichee();

// The rows in the list's order as it shows them, and the selected ones in the same order.
std::vector<LigneArchiveCourrier> LignesVisiblesArchive();
std::vector<LigneArchiveCourrier> LignesSelectionneesArchive();
// The groups of the chooser, in its order, and the label of the period shown.
std::vector<int> GroupesOffertsArchive();
std::string LibellePeriodeArchive();

struct ControlesArchiveCourrier {
    TVyxSortedStringList* ListeArchive = nullptr;
    QComboBox* CBoxProfEleve = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* PanelFondPage = nullptr;
    QLabel* PanelNombreSelection = nullptr;
    TEditeurPageCourrier* WPRichText1 = nullptr;
    QPushButton* BtnSupprimer = nullptr;
    QPushButton* BtnReImprimer = nullptr;
    QPushButton* BtnPleinEcran = nullptr;
    TVyxSpeedButton* BtnStat[4] = {nullptr, nullptr, nullptr, nullptr};
};
// While the screen is shown, else all null.
ControlesArchiveCourrier ControlesEcranArchiveCourrier();

// The buttons' actions, as their clicks run them.
void ChoisirGroupeArchive(int entree);
void AppliquerNiveauArchive(int niveau);
void SupprimerArchivesSelectionnees();
void ReimprimerArchivesSelectionnees();
void OuvrirPleinEcranArchive();
void DeplierLigneArchive();

void InitialiserEcranArchiveCourrier();
void FinaliserEcranArchiveCourrier();

} // namespace tvl
