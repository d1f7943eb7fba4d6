#pragma once
// The letter-template screen as a page of the communication view: the template list on the left,
// the editor pane of the selected template on the right.
#include <QWidget>

#include <cstdint>
#include <vector>

class QComboBox;
class QPushButton;

namespace tvl {

class TPanneauLettreType;
class TVyxSortedStringList;

// The page's callbacks: shown into the host panel, hidden (the body saved first), the live spell
// check preference applied.
void AfficherPageLettresTypes(QWidget* hote);
void MasquerPageLettresTypes();
void AppliquerVerificationOrthographeLettresTypes();
// Rebuilds the list, the selection kept, when the screen is built; nothing otherwise.
void RafraichirListeLettresTypes();

// Menu commands while the letter page is current.
void SupprimerSelectionLettresTypes();
void ToutSelectionnerLettresTypes();
void ToutExtraireLettresTypes();
void ExtraireSelectionLettresTypes();
void EnleverSelectionLettresTypes();
void DupliquerSelectionLettresTypes();
void RestaurerOriginalLettreType();
void LancerCorrecteurLettresTypes();
// The print command: the templates' printing over the selected templates and those listed.
void ImprimerLettresTypes();

// The header rows' handles, one per addressee group (guardians, teachers, internship supervisors,
// staff, inspectors).
constexpr uint32_t kEntetesLettresTypes[5] = {123456789, 123456780, 123456709, 123456888, 123456889};
// The filter items, by meaning; an item absent for the user's base or rights is not in the combo.
enum FiltreLettresTypes : int { kFiltreToutes, kFiltreResponsables, kFiltreProfesseurs, kFiltreMaitresDeStage, kFiltrePersonnels, kFiltreInspecteurs };

// The screen while the page is shown, else null.
bool PageLettresTypesAffichee();
// The panel on the right of the page's title that takes the templates container's page buttons.
QWidget* PanelBoutonsLettresTypes();
TVyxSortedStringList* ListeLettresTypes();
QComboBox* FiltreLettresTypesCombo();
QPushButton* BoutonDupliquerLettresTypes();
TPanneauLettreType* PanneauLettresTypes();
// The combo's index of a filter item, -1 when it is absent.
int IndexFiltreLettresTypes(FiltreLettresTypes filtre);
// The handles of the list's rows in display order (template record numbers and header values), and
// the template shown in the editor (0 for none).
std::vector<uint32_t> LignesListeLettresTypes();
uint32_t LettreTypeAffichee();
// The list's first data row (under its fixed rows).
int PremiereLigneLettresTypes();

void InitialiserFicheLettreType();
void FinaliserFicheLettreType();

} // namespace tvl
