#pragma once
// The column chooser of the data lists: for the list of the current resource view (or the pupil
// absences list), which catalogue columns are hidden or shown, in which order, and their default
// widths. Every click writes the catalogue at once and applies it again to the lists on screen.
#include <cstdint>
#include <functional>
#include <string>

#include "controls/VclBtns.h"
#include "controls/VclPanel.h"
#include "controls/VclSelec.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace tvl {

class TVyxStringList;

// The 17 columns no list may hide, by name alone.
bool EstColonneListeObligatoire(const std::string& nom);

// The list kind of a resource view (1 to 9), else 18 while the absences list is docked; -1 otherwise.
int GenreListeDeVue(int vue);
// The list showing a kind's columns, when it exists.
TVyxStringList* ListeDuGenre(uint8_t genre);
// Width for the current width class, rank order, availability, shown and editable states of every
// catalogue row of the kind, given to its list.
void AppliquerCatalogueAListe(uint8_t genre, TVyxStringList* liste);
void AppliquerCatalogueColonnesEleves();
void AppliquerCatalogueColonnesProfesseurs();
void AppliquerCatalogueColonnesResponsables();
void AppliquerCatalogueColonnesMaitresDeStage();
void AppliquerColonnesListePersonnels();
void AppliquerColonnesListeInspecteurs();
void AppliquerCatalogueColonnesAbsencesEleves();
void AppliquerCatalogueColonnesMatieres();
void AppliquerCatalogueColonnesClasses();
void AppliquerCatalogueColonnesGroupes();
// Every list in turn, in the order the chooser uses after a move.
void AppliquerCatalogueATousLesListes();

class TFicheEditionDesListes : public vcl::TForm {
public:
    explicit TFicheEditionDesListes(QWidget* owner = nullptr);

    TVyxSpeedButton* BtnFermer;
    TVyxPanel* Panel1;
    TVyxPanel* PanelImage;
    TVyxPanel* PanelTitreListe;
    vcl::TLabel* TitreEditionListe;
    TVyxPanel* PanelTitreOrigine;
    TVyxPanel* PanelTitreDestination;
    TVyxSelection* VyxSelectionColonnes;
    TVyxSpeedButton* LargeursParDefaut;

    uint8_t GenreListe = 0;
    uint32_t SauvegardeOrigine = 0, SauvegardeDestination = 0;

    void FormCreate();
    void RemplirSelectionColonnes();
    void VyxSelectionColonnesListeChange();
    bool VyxSelectionColonnesSurRequetePassage(uint32_t element);
    void VyxSelectionColonnesClicUp(uint32_t nouvelElementInf, uint32_t nouvelElementSup);
    void VyxSelectionColonnesClicDown(uint32_t nouvelElementInf, uint32_t nouvelElementSup);
    void LargeursParDefautClick();
    void BtnFermerClick();
};

// The open-forms registry keeps the last closed chooser until the next opening.
extern TFicheEditionDesListes* FicheEditionDesListes;
// The "Personnaliser les colonnes" button of a list: ends an entry in place (the click is then
// ignored), then shows the chooser for the current resource view.
void OuvrirEditionDesListes();
// The absences list's button: the chooser edits kind 18; the resource view is given back after.
void OuvrirEditionDesListesAbsences();

void InitialiserEditionDesListes();
void FinaliserEditionDesListes();

} // namespace tvl
