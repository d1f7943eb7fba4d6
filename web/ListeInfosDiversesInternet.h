#pragma once
// The list of the information items of the news category chosen beside it: publication state,
// title and creation date, a creation row, in-place rename of an unpublished item, duplication,
// deletion and change of category. It is shown in one of three views (the list alone, with the
// entry panel, with the answers) and keeps a work row per item, which the entry panel and the
// modification dialog update so that the list shows their changes without a rebuild. A row keeps
// its item's ident: the title may change on another station meanwhile.
#include <QImage>
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/VclBtns.h"
#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

#include "tables/web/ListeInfosDiversesTravail.h"

namespace tvl {

// The three views: 1 the list alone, 2 with the entry panel, 3 with the answers.
void ListeInfosDiversesActiverSeule(QWidget* hote);
void ListeInfosDiversesActiverAvecSaisie(QWidget* hote);
void ListeInfosDiversesActiverAvecReponses(QWidget* hote);
void ListeInfosDiversesDesactiver();
void ListeInfosDiversesActualiserCorrecteur();
void ListeInfosDiversesAjusterColonnes();
// The view docked now (1 .. 3), 0 while undocked.
int ListeInfosDiversesVue();

// After a selection or a change: view 2 refreshes the entry panel, view 3 the answers.
void ListeInfosDiversesActualiserPanneauSecondaire();
void ListeInfosDiversesChoisirCategorie(uint32_t categorie);
void ListeInfosDiversesAfficherCategorie();
uint32_t ListeInfosDiversesCategorie();

// The selected row, null when none. The items table is positioned on its item by
// ListeInfosDiversesPositionnerItem, false (and the cursor left) when the item is gone.
const LigneInfoDiverseTravail* ListeInfosDiversesLigneSelectionnee();
bool ListeInfosDiversesPositionnerItem();
// Writes the selected row back to the work table (its sort place may change) and repaints.
void ListeInfosDiversesMettreAJourLigne(const LigneInfoDiverseTravail& ligne);
// Selects the row of that item again, after a change.
void ListeInfosDiversesSelectionnerNumero(uint32_t ident);
void ListeInfosDiversesActualiserBoutons();
// No row in the chosen category.
bool ListeInfosDiversesVide();
// The lower half of the list's panel (the text answers' tree goes there), shown or hidden; null
// while undocked.
QWidget* ListeInfosDiversesPanneauSecondaire(bool visible);

// The names of the current item's classes, then of its groups, ", " between, cut to 255 characters.
void InformationDiverseTextePublic(std::string& texte);

bool ListeInfosDiversesPeutModifier();
bool ListeInfosDiversesPeutDupliquer();
bool ListeInfosDiversesPeutSupprimer();
bool ListeInfosDiversesASelection();
void InformationDiverseModifierDepuisListe();
void InformationDiverseDupliquer();
void InformationDiverseSupprimerDepuisListe();
void InformationDiverseChangerCategorie();

// The items shown, in the list's order, and the sort column.
const std::vector<LigneInfoDiverseTravail>& ListeInfosDiversesLignes();
std::string ListeInfosDiversesColonneTri();

class TFicheAffInternetListeInfosDiverses : public vcl::TForm {
public:
    TFicheAffInternetListeInfosDiverses();
    ~TFicheAffInternetListeInfosDiverses() override;

    TVyxPanel* PanelAffichage;
    TVyxPanel* PanelCategorie;
    TVyxPanel* PanelListePrimaireEtSecondaire;
    TVyxPanel* PanelTitre;
    vcl::TLabel* LabelTitre;
    vcl::TLabel* LabelCategorie;
    vcl::TLabel* LabelNonPublie;
    // A notice of the last refresh (the selected item deleted elsewhere); empty otherwise.
    vcl::TLabel* LabelAvis;
    TVyxSortedStringList* ListeInfosDiverses;
    TVyxPanel* PanelListeSecondaire;
    TVyxPanel* PanelBoutons;
    vcl::TButton* BoutonModifierInfosDiverses;
    vcl::TButton* BoutonDupliquerInfosDiverses;
    vcl::TButton* BoutonSupprimerInfosDiverses;
    TVyxSpeedButton* BoutonElargir;
    TVyxSpeedButton* BoutonRetrecir;
    TVyxPanel* PanelaffichageSecondaire;
    QImage ImageNonPubliee, ImagePubliee, ImageHorsPeriode;

    void Disposer();
    void DeclarerColonnes();
    void PlacerBoutonsColonne();
};
// The form while docked, else null.
TFicheAffInternetListeInfosDiverses* FicheAffInternetListeInfosDiverses();

void InitialiserListeInfosDiversesInternet();
void FinaliserListeInfosDiversesInternet();

} // namespace tvl
