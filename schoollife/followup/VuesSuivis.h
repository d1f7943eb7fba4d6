#pragma once
// What the two follow-up list views of the follow-up page share: their form's panels, their columns
// declared with widths by the main window's width class under a two-row title (the sending's and the
// reception's captions spanning their columns), their layout, the kind and class combos, the walk of
// the list over the row table, and the texts both of them write.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "dialogs/PeriodeAbsence.h"
#include "platform/vcl/Forms.h"
#include "schoollife/followup/LignesSuivis.h"

class QComboBox;
class QGroupBox;

namespace tvl {

// Title groups of the first title row.
constexpr uint8_t kGroupeTitreSuivisAucun = 0, kGroupeTitreSuivisEnvoi = 1, kGroupeTitreSuivisReponse = 2;

struct ColonneVueSuivis {
    const char* Nom;
    const char* Hint;      // key, or null
    const char* Titre;     // key: over both title rows without a group, else in the second row
    uint8_t Groupe;        // kGroupeTitreSuivis...
    bool UneLigne;         // its second-row caption on one line, margins 2 and 2
    std::array<int, 6> Largeurs; // by width class 1..6
};
using ColonnesVueSuivis = std::span<const ColonneVueSuivis>;

// The panels and controls both views are made of; PanelListeEleve only for the per-pupil view.
class TFicheVueSuivis : public vcl::TForm {
public:
    TFicheVueSuivis(const char* nom, const char* nomListe, bool avecPanneauEleves, QWidget* owner = nullptr);
    ~TFicheVueSuivis() override;

    TVyxPanel* PanelListeSuivi;
    TVyxPanel* PanelTitrePeriodeBoutons;
    TVyxPanel* PanelTitrePeriode;
    TVyxPanel* PanelTitre;
    TVyxPanel* PanelDates;
    TVyxPanel* PanelBoutons;
    TVyxPanel* PanelOutils;
    QComboBox* ComboChoixAbsRet;
    QComboBox* CBClasses;
    TVyxPanel* PanelCorps;
    TVyxPanel* PanelListeEleve = nullptr;
    TVyxPanel* PanelTitreListe;
    TVyxPanel* PanelFondTelephones;
    QGroupBox* GBResponsables;
    TVyxPanel* PanelFondResponsables;
    QGroupBox* GBContact;
    TVyxPanel* PanelFondContacts;
    TVyxPanel* PanelAffichageSuivi;
    TVyxSortedStringList* Liste;

    // The kinds offered by the combo, by their text (the shared list's order).
    std::vector<std::string> TextesGenres;
};

// The main window's width class, 1..6.
int ClasseLargeurSuivis();
// The columns removed and declared again, titles merged for the two title rows; "ColLettre" expands
// an object row only when lettreCliquable.
void DeclarerColonnesVueSuivis(TVyxSortedStringList* liste, ColonnesVueSuivis colonnes, bool lettreCliquable);
// Font, widths and row height of the width class.
void AppliquerTailleVueSuivis(TVyxSortedStringList* liste, ColonnesVueSuivis colonnes);
// The list as wide as its columns need within its panel, centred when narrower, under its title as
// wide as it; the two guardians boxes side by side.
void PlacerListeVueSuivis(TFicheVueSuivis& f);
// Multi-selection, deletion and modification, or nothing.
void DefinirEditionVueSuivis(TVyxSortedStringList* liste, bool modifiable);
// The lists change follow-ups in modification mode, outside teacher mode, with the right to enter absences.
bool EditionPermiseVueSuivis();
// The list's own state lets its cells be changed.
bool ListeModifiableVueSuivis(const TVyxSortedStringList* liste);
// The list's row walk over the row table by display position, saving the row table's, the
// follow-ups' and (avecEleves) the pupils' cursors; the cells' click, then the view's own.
void BrancherParcoursVueSuivis(TVyxSortedStringList* liste, bool avecEleves, std::function<void(int x, int y)> apresClic = {});
// Only action rows may be deleted.
bool SuppressionPermiseVueSuivis(TVyxSortedStringList* liste, int rangee);
// The row of a list row (title rows counted).
std::optional<LigneSuivi> LigneDeLaRangeeSuivis(const TVyxSortedStringList* liste, int rangee);
// The rows of the selection, first selected first.
std::vector<LigneSuivi> LignesSelectionneesSuivis(const TVyxSortedStringList* liste);

// The combos: the shared absence kind list showing the shared kind, the classes showing the current one.
void RemplirComboGenreVueSuivis(TFicheVueSuivis& f);
void RemplirComboClassesVueSuivis(TFicheVueSuivis& f);
// The combo's choice as the shared kind; the class combo's as the current class selection.
void AppliquerComboGenreVueSuivis(TFicheVueSuivis& f);
void AppliquerComboClassesVueSuivis(TFicheVueSuivis& f);
// The current class selection, in its order.
std::vector<uint32_t> ClassesVueSuivis();
// The shared absence period as the builds take it.
PeriodeSuivis PeriodeVueSuivis();
// The shared kind, for the builds (outside 0..3 they give nothing).
uint8_t GenreVueSuivis();

// The guardians panels of one pupil (0: cleared), GBContact's caption with them.
void AfficherContactsVueSuivis(TFicheVueSuivis& f, uint32_t eleve);
std::string NomEleveVueSuivis(uint32_t eleve, int format);

// The page's view buttons docked, hidden until the view is shown, in the form's buttons panel.
void PoserBoutonsVueSuivis(TFicheVueSuivis& f);
// The period panel in PanelDates over the shared absence period.
void AfficherPeriodeVueSuivis(TFicheVueSuivis& f, TSurModificationPeriode surModification);
// What a view's form leaves as it is given back: the row table, the current view when still its own,
// the guardians panels and the period panel.
void RendreVueSuivis(uint8_t vue);

} // namespace tvl
