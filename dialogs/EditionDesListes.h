#pragma once
// Le choix des colonnes des listes de données : pour la liste de la vue de ressources courante (ou la
// liste des absences des élèves), quelles colonnes du catalogue sont cachées ou montrées, dans quel
// ordre, et leurs largeurs par défaut. Chaque clic écrit aussitôt le catalogue et l'applique à nouveau
// aux listes à l'écran.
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

// Les 17 colonnes qu'aucune liste ne peut cacher, par leur seul nom.
bool EstColonneListeObligatoire(const std::string& nom);

// Le genre de liste d'une vue de ressources (1 à 9), sinon 18 tant que la liste des absences est ancrée ;
// -1 autrement.
int GenreListeDeVue(int vue);
// La liste qui montre les colonnes d'un genre, quand elle existe.
TVyxStringList* ListeDuGenre(uint8_t genre);
// La largeur pour la classe de largeur courante, l'ordre des rangs, la disponibilité, les états affiché
// et modifiable de chaque ligne du catalogue du genre, donnés à sa liste.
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
// Chaque liste tour à tour, dans l'ordre que suit le choix après un déplacement.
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

// Le registre des fiches ouvertes garde le dernier choix fermé jusqu'à l'ouverture suivante.
extern TFicheEditionDesListes* FicheEditionDesListes;
// Le bouton "Personnaliser les colonnes" d'une liste : clôt une saisie en place (le clic est alors
// ignoré), puis montre le choix pour la vue de ressources courante.
void OuvrirEditionDesListes();
// Le bouton de la liste des absences : le choix édite le genre 18 ; la vue de ressources est rendue après.
void OuvrirEditionDesListesAbsences();

void InitialiserEditionDesListes();
void FinaliserEditionDesListes();

} // namespace tvl
