#pragma once
// La liste des élèves, sous-vue de ressources 5 : une ligne par élève extrait, tirée de la table
// de tri (trois clés puis le numéro de l'élève) dans l'ordre de son index 1. Les lignes
// sélectionnées font la sélection courante des élèves, dans l'ordre des lignes ; la sélection suit
// les élèves d'une reconstruction ou d'un tri à l'autre. La fiche est créée une fois par base
// chargée ; ses deux panneaux passent dans l'hôte de la vue quand elle s'active.
#include <QMenu>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "foundation/LongSet.h"
#include "people/DialoguesPourPersonnes.h"
#include "people/pupils/TriEleves.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Controls.h"
#include "recordstore/Stockage.h"
#include "tables/ShortString.h"
#include "tables/personnes/TvlEleves.h"

namespace tvl {

class TVyxSpeedButton;

// Les deux colonnes de tri retenues, gardées jusqu'à la fin du programme.
extern std::array<std::string, 2> ColonnesTriEleves;
// L'image du premier élève sélectionné, ou un enregistrement vide ; le tampon de la ligne de création.
extern Eleve EnregistrementSaisieEleve;

bool AutoriseModifFicheEleve();
bool EstAdministrateurEnModification();
bool AutoriseModifPhotoEleve();

class TFicheListeEleves : public vcl::TForm {
public:
    explicit TFicheListeEleves(QWidget* owner = nullptr);
    ~TFicheListeEleves() override;

    TVyxPanel* PanelFenetreEleves;
    TVyxPanel* PanelListeEleves;
    TVyxSortedStringList* ListeEleves;
    TVyxPanel* PanelTitreEleves;
    TVyxPanel* TitreListeEleves;
    TVyxPanel* TitreSelectionListeEleves;
    vcl::TLabel* LabelEleves;
    TVyxSpeedButton* SButtonEditerColonnesEleves;
    TVyxPanel* PanelPeriode;

    void PanelFenetreElevesPreResize();
    void PanelListeElevesPreResize();
    void PanelTitreElevesPreResize();
    void ListeElevesSurTrierColonnes();
    int ListeElevesSurParseur(const std::string& texte);
    void SButtonEditerColonnesElevesClick();
    // Le créé sur la ligne de création en cours (0 avant la date de naissance).
    uint32_t EleveCree = 0;
    // Le choix de la période est ancré dans le titre.
    bool PeriodeAncree = false;
    void ListeElevesMouseMove(vcl::TShiftState s, int x, int y);
    // Le menu des familles, ouvert par un clic sur le titre de la colonne des familles.
    QMenu* PopupFamilleEleve;
    void ListeElevesMouseUp(vcl::TMouseButton b, int x, int y);
    void PopUpFamilleEleveClick(int rang);
};

// La fiche, nulle hors d'une base chargée.
TFicheListeEleves* FicheListeEleves();

void RemplirListeEleves();
void AfficherNombreElevesListe();
void ReconstruireSelectionEleves();
void SauverSelectionEleves(LongSet& selection);
void RestaurerSelectionEleves(LongSet& selection);
// Vide la sélection des élèves, celle de la liste, les lignes d'élèves sélectionnées partagées et la
// sélection du panneau des élèves.
void ViderSelectionEleves();
// Les trois états d'une saisie de la liste (nom ouvert, prénom ouvert, l'élève créé sur la ligne de
// création) remis à 0 : un écran qui prend la place de la liste n'en hérite pas.
void ReinitialiserEtatsListeEleves();
bool EtatsListeElevesNuls();
void RemplacerSelectionEleves(const LongSet& selection);
void SelectionnerTousLesEleves();
void AjouterEleveCourantAuTri();
// L'élève de la i-ème ligne sélectionnée (à partir de 1) de la liste en usage devient courant : le
// panneau ancré des élèves, sinon la liste des élèves de l'onglet des classes ancrée, sinon celle-ci.
// Sans telle ligne, le curseur des élèves ne bouge pas.
int PositionnerEleveSurLigne(int i);
void SupprimerElevesSelectionnes();
void ModifierClasseElevesSelectionnes();
// Le premier élève sélectionné sort de chaque groupe sélectionné dans la vue des groupes où il est
// sur l'année, par le dialogue de changement de groupe ; la réponse du dernier dialogue, faux sans.
bool SortirEleveDesGroupesSelectionnes();
// Les commandes sur les élèves sélectionnés, chacune par son choix ; abandonné, rien ne change.
void ModifierRegimeElevesSelectionnes();
void ModifierStatutElevesSelectionnes();
void ModifierEntrepriseElevesSelectionnes();
void AffecterExamenScolaireElevesSelectionnes();
bool AffecterResponsablesElevesSelectionnes(QWidget* sur);
// Ancre ou retire le choix de la période dans le titre de la liste.
void AfficherPeriodeListeEleves(bool afficher);
// Le texte d'une cellule pour la bulle de la liste (colonne et ligne de la grille) ; le nom de la
// colonne montrée.
void DonnerTexteInfoEleve(int colonne, int ligne, std::string& nom);
// Le premier élève sélectionné sort de la classe sur la période (bornée à l'année scolaire), après
// ses contrôles et une question ; vrai quand il en est sorti.
bool EnleverEleveDeClasse(uint32_t classe, double debut, double fin);
// La même sortie pour un élève donné, avec la lecture de ses notes et le dialogue de changement de
// classe de l'écran qui la demande.
bool EnleverUnEleveDeClasse(uint32_t eleve, uint32_t classe, double debut, double fin,
                            const std::function<bool(uint32_t eleve, double debut, double fin)>& aDesNotes,
                            const std::function<bool(uint32_t classe)>& changerDeClasse);
void ActiverVueEleves(QWidget* hote, bool periode);
void DesactiverVueEleves();
void DimensionnerListeEleves();
void AutoriserSuppressionListeEleves(bool autoriser);
void DeclarerColonnesListeEleves();
// La colonne des entreprises affichable et affichée selon l'activité des entreprises de la base.
void AutoriserColonneEntrepriseEleve();
// Largeur, ordre, visibilité et modification de chaque colonne déclarée selon le catalogue.
void AppliquerColonnesListeEleves();
// La taille de police et les largeurs du catalogue pour la classe de largeur de la fenêtre.
void AjusterColonnesListeEleves();

// La petite liste de choix d'une classe : "(aucune classe)" puis les classes par nom.
bool ChoisirClasseDansListe(QWidget* sur, int& ligne, uint32_t& classe);

void InscrireListeEleves();
void FinaliserListeEleves();

} // namespace tvl
