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
#include "platform/vcl/Forms.h"
#include "platform/vcl/Controls.h"
#include "recordstore/Stockage.h"
#include "tables/ShortString.h"
#include "tables/TvlEleves.h"

namespace tvl {

class TVyxSpeedButton;

// Une ligne de la table de tri de la liste des élèves.
struct LigneTriEleve {
    ShortString<40> Cle1;
    ShortString<40> Cle2;
    ShortString<40> Cle3;
    uint8_t Remplissage[1];
    uint32_t Eleve; // numéro d'enregistrement
};
constexpr uint32_t kIndexTriElevesLignes = 1, kIndexTriElevesEleve = 2, kIndexTriElevesInverse = 3;

// La table de tri : nulle tant que la vue n'est pas active. Les impressions de listes d'élèves la
// reconstruisent et la lisent par les mêmes routines.
namespace listeeleves {
extern TTableStockage* TableTriEleves;
}
// Les deux colonnes de tri retenues, gardées jusqu'à la fin du programme.
extern std::array<std::string, 2> ColonnesTriEleves;
// L'image du premier élève sélectionné, ou un enregistrement vide ; le tampon de la ligne de création.
extern Eleve EnregistrementSaisieEleve;

// Ce que la liste attend d'écrans d'autres sous-systèmes. Non posé : le choix d'une classe est la
// petite liste de ce module, aucun changement de classe par dialogue, aucun choix de pays, aucune
// note, l'onglet des courriers jamais actif, pas de choix de colonnes.
struct DialoguesPourListeEleves {
    // Une classe pour les élèves : la ligne choisie (1 : aucune classe) et la classe ; faux annulé.
    std::function<bool(QWidget* sur, int& ligne, uint32_t& classe)> ChoisirClasses;
    // Le dialogue de changement de classe d'un élève qui a des notes (élève courant).
    std::function<bool(uint32_t classe)> ChangerEleveDeClasse = [](uint32_t) { return false; };
    std::function<bool(uint32_t& pays)> ChoisirPays = [](uint32_t&) { return false; };
    std::function<uint32_t(uint32_t eleve, double debut, double fin)> NotesDEleveCompterEntreDates =
        [](uint32_t, double, double) { return 0u; };
    std::function<bool()> OngletCourriersActif = [] { return false; };
    std::function<void()> EditerColonnes;
    // Une entreprise (mode 1) ; la série d'examen du brevet ; le dossier des responsables (ligne 1 :
    // aucun). Faux annulé ou sans ligne choisie.
    std::function<bool(QWidget* sur, uint32_t& entreprise)> ChoisirEntreprise = [](QWidget*, uint32_t&) { return false; };
    std::function<bool(uint32_t& examen)> SelectionnerSerieBrevet = [](uint32_t&) { return false; };
    std::function<bool(QWidget* sur, int& ligne, uint32_t& responsables)> ChoisirResponsables =
        [](QWidget*, int&, uint32_t&) { return false; };
    // Le niveau de l'ASSR ou du B2i choisi dans la liste des niveaux : la ligne (1 : niveau 0).
    std::function<bool(QWidget* sur, int& ligne)> ChoisirNiveauASSR = [](QWidget*, int&) { return false; };
    std::function<bool(QWidget* sur, int& ligne)> ChoisirNiveauB2I = [](QWidget*, int&) { return false; };
    // Le choix de la période ancré dans le titre (en liste déroulante pour les bulletins), retiré,
    // redisposé. Non posé : le titre n'a pas de période.
    std::function<void(QWidget* hote, bool combo)> AncrerPeriode;
    std::function<void()> RetirerPeriode;
    std::function<void()> DisposerPeriode;
    // Ce que l'élève a sur la période : 1 absences, 2 notes, 4 punitions, 8 sanctions, 16 exclusions.
    // Non posé : les notes comptées ci-dessus, rien d'autre.
    std::function<uint32_t(uint32_t eleve, double debut, double fin)> DonneesEleveEntreDates;
};
extern DialoguesPourListeEleves DialoguesListeEleves;

// La colonne des familles, posée par le choix de famille des dialogues. Non posée : le titre court
// de la colonne, aucune famille à montrer ni à choisir.
struct FamillesPourListeEleves {
    // Le titre de la colonne : la famille montrée pour les élèves, sinon "Famille".
    std::function<std::string()> TitreColonne;
    // Le choix des sous-familles des élèves sélectionnés ; vrai validé.
    std::function<bool()> ChoisirFamilles = [] { return false; };
    // Les libellés des familles des élèves, par rang.
    std::function<std::vector<std::string>()> Familles = [] { return std::vector<std::string>{}; };
    // La famille de ce rang (depuis 1) devient celle que la colonne montre ; faux quand elle n'existe pas.
    std::function<bool(int rang)> AllerAFamille = [](int) { return false; };
    // Les paramètres généraux ouverts sur un onglet et une page.
    std::function<void(int onglet, int page)> OuvrirParametresGeneraux = [](int, int) {};
};
extern FamillesPourListeEleves FamillesListeEleves;

// Une ligne du catalogue des colonnes de la liste des élèves (genre 8).
struct ColonneCatalogueEleves {
    std::string Nom;
    int Largeur = 0; // pour la classe de largeur courante
    uint32_t Ordre = 0;
    uint8_t Drapeaux = 0; // bit 0 affichable, 1 affichée, 2 modifiable
};
// Le catalogue des colonnes, posé par les dialogues ; non posé : les colonnes gardent leur
// déclaration et rien n'est retenu des changements de l'utilisateur.
struct CataloguePourListeEleves {
    // Les lignes du genre 8 dans l'ordre du catalogue.
    std::function<std::vector<ColonneCatalogueEleves>()> Lignes;
    std::function<void(const std::string& nom, uint32_t ordre)> EcrireOrdre;
    std::function<void(const std::string& nom, int largeur)> EcrireLargeur;
    // Les libellés court et long du titre d'une colonne ; vides : ceux des clés de la colonne.
    std::function<std::pair<std::string, std::string>(const std::string& nom)> Libelles;
    // Pose (activer) ou ôte les bits du masque d'une ligne d'un genre (8 l'écran, 9 l'impression).
    std::function<void(uint8_t genre, const std::string& nom, bool activer, uint8_t masque)> ModifierDrapeaux;
};
extern CataloguePourListeEleves CatalogueListeEleves;

// Les droits de l'administration sur les élèves ; non posé : ceux du mode d'accès de la base.
struct AdministrationPourEleves {
    std::function<bool()> AutoriseModifFicheEleve;
    std::function<bool()> EstAdministrateurEnModification;
    std::function<bool()> AutoriseAccesPhotoEleve = [] { return true; };
    std::function<bool()> AutoriseAffichagePhotoEleve = [] { return true; };
    std::function<bool()> AutoriseModifPhotoEleve;
};
extern AdministrationPourEleves AdministrationEleves;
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
// La table de tri donnée (les impressions passent la leur).
void AjouterEleveCourantAuTri(TTableStockage* table);
void AjouterEleveCourantAuTri();
void CalculerClesTriEleves(TTableStockage* table);
void CreerTableTriEleves(TTableStockage*& table);
void LibererTableTriEleves(TTableStockage*& table);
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
