#pragma once
// La fenêtre de sélection : la seule petite fenêtre par laquelle tout le programme fait choisir un ou
// plusieurs éléments d'une liste. Elle est créée une fois et resservie ; un appelant la prépare pour
// un genre d'objet (Preparer), déclare ses colonnes, l'exécute (Executer) puis lit les lignes choisies
// dans la liste et dans la table de travail, triée pour l'affichage par son index 1.
#include <QImage>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "recordstore/Stockage.h"
#include "tables/ShortString.h"

class QRadioButton;

namespace tvl {

// Une ligne de la table de travail.
struct LigneSelection {
    uint8_t Selectionnable; // un choix valide
    uint8_t Rattachee;      // un choix valide rattaché à l'en-tête au-dessus de lui
    uint8_t Affichee;
    uint8_t Cochee;
    uint8_t Cochable;       // ou un état que dessinent les cellules des appelants
    uint8_t Entete;
    uint8_t ClasseDuGroupe;
    uint8_t GenreLigne;
    uint32_t Element;       // numéro d'enregistrement de l'élément (0 : ligne « aucun »), ou la valeur
    int32_t Ordre;
    ShortString<40> Texte1;
    ShortString<40> Texte2;
    int32_t NombreLignesTexte;
};

constexpr uint32_t kIndexSelectionAffichage = 1, kIndexSelectionElement = 2, kIndexSelectionOrdre = 3,
                   kIndexSelectionCochee = 4;
constexpr int kNombreGenresSelection = 65;

// La table de travail (nulle avant le premier Preparer) et sa ligne courante.
extern TTableStockage* TableSelection;
inline LigneSelection& LigneSel() { return EnregistrementCourant<LigneSelection>(TableSelection); }

// Les options d'un genre : visibilité et valeur de chaque case et du couple Classes/Groupes.
struct OptionSelection {
    bool ExtraitVisible = false, Extrait = false;
    bool RadiosVisibles = false, Groupes = false;
    bool TousProfsVisible = false, TousProfs = false;
    bool ToutesMatieresVisible = false, ToutesMatieres = false;
    bool SansPPVisible = false, SansPP = false;
};
extern std::array<OptionSelection, kNombreGenresSelection> OptionsSelection;
void InitialiserOptionsSelection();

extern bool AucunElementAjoute;
extern bool ModeCorrespondanceVyx;

// Ce qu'un genre apporte : le remplissage de la table de travail et la recherche sur le texte tapé
// (la ligne de liste, depuis 1, ou négatif pour ne rien déplacer). Un genre non inscrit ne remplit rien.
struct GenreSelection {
    std::function<void()> Remplir;
    std::function<int(const std::string& texte)> Rechercher;
};
void InscrireGenreSelection(uint8_t genre, GenreSelection g);
void DesinscrireGenreSelection(uint8_t genre);
const GenreSelection* GenreSelectionInscrit(uint8_t genre);

// Une ligne ajoutée par un remplissage : les champs posés, Affichee posé sauf demande contraire.
struct NouvelleLigne {
    uint32_t Element = 0;
    int32_t Ordre = 0;
    uint8_t Genre = 0;
    bool Selectionnable = false, Rattachee = false, Affichee = true, Cochee = false, Cochable = false,
         Entete = false, ClasseDuGroupe = false;
    int32_t NombreLignesTexte = 0;
    std::string Texte1, Texte2;
};
// False quand la table refuse la ligne (une ligne égale sur les cinq clés de l'index 1).
bool AjouterLigneSelection(const NouvelleLigne& l);

void CreerTableSelection();
void LibererTableSelection();
int CompterLignesAffichees();
int CompterLignesCochees();
// Va à la ligne de la position p (depuis 1) de l'ordre d'affichage.
bool AllerALigneSelection(int position);
// Position dans l'ordre d'affichage de la ligne de cet élément, 0 sans ligne.
int PositionElementSelection(uint32_t element);

class TFicheSelection : public vcl::TForm {
public:
    explicit TFicheSelection(QWidget* owner = nullptr);
    ~TFicheSelection() override;

    TVyxPanel* PanelBoutons;
    vcl::TButton* BoutonAnnuler;
    vcl::TButton* BoutonValider;
    TVyxPanel* PanelCheckBox;
    vcl::TCheckBox* CheckBoxExtrait;
    QRadioButton* RBClasses;
    QRadioButton* RBGroupes;
    vcl::TCheckBox* CheckBoxTousLesProfs;
    vcl::TCheckBox* CheckBoxToutesLesMatieres;
    vcl::TCheckBox* CheckBoxClassesSansPP;
    TVyxPanel* PanelNouveau;
    TVyxSortedStringList* ListeSelection;

    QImage ImageCoche, ImageCocheFixe, ImageProfPrincipal;
    bool ToutCochable = false;
    bool CocherPlusieurs = false;
    // Professeurs tout cochables : ceux qui sont cochés à la préparation (numéros croissants).
    std::vector<uint32_t> ProfesseursCoches;

    uint8_t Genre() const { return genre_; }
    bool PanelNouveauAffiche() const { return panelNouveau_; }
    bool AvecAucun() const { return avecAucun_; }
    bool EnCours() const { return enCours_; }
    const std::function<void()>& Nouveau() const { return nouveau_; }

    void Preparer(uint8_t genre, std::function<void()> nouveau, bool avecAucun, bool afficherNouveau);
    int Executer(int lignes, bool sansMessageVide, bool garderSelection);
    void RedefinirNombreLignes(int lignes, int mode);
    void Dimensionner(bool recalculerHauteur);
    void DisposerOptions();

    // Les gestionnaires, publics pour les routines des appelants.
    void ListeSelectionSurSelection();
    bool ListeSelectionSurRequeteModification();
    int ListeSelectionSurParseur(const std::string& texte);
    void ListeSelectionMouseDown(vcl::TShiftState s, int x, int y);
    void BoutonValiderClick();
    void BoutonAnnulerClick();
    void PanelNouveauMouseUp();
    void CheckBoxExtraitMouseUp();
    void CheckBoxTousLesProfsMouseUp();
    void CheckBoxToutesLesMatieresMouseUp();
    void CheckBoxClassesSansPPMouseUp();
    void RBClicked(bool groupes);
    void FormShow();
    void FormDeactivate();
    // Remplit la table de travail sous la fenêtre d'attente, la désactivation détachée.
    void RemplirSousAttente();

    // Ctrl était tenue à la dernière perte d'activation.
    bool CtrlADesactivation = false;

protected:
    bool event(QEvent* e) override;

private:
    void CocherLignesSurClic(int position, int mode, int premiere, int derniere);
    void BasculerCategorieSurClic(int position);
    void ReconstruireSelectionDepuisCoches();
    void DeplierEntete();
    void BasculerLignesRattachees(bool decocherMasquees);
    void DefinirValider(bool actif);
    int HauteurCadres() const;
    int LargeurCadres() const;

    uint8_t genre_ = 0;
    bool panelNouveau_ = false;
    bool avecAucun_ = false;
    std::function<void()> nouveau_;
    std::function<int(const std::string&)> recherche_;
    bool desactivationDetachee_ = false;
    bool enCours_ = false;
    bool actif_ = false;
};

extern TFicheSelection* FicheSelection;
// Crée la fenêtre unique si elle n'existe pas encore.
TFicheSelection* FicheSelectionUnique();

void ActualiserSelection();
void MemoriserPreparationSelection();
void RestaurerPreparationSelection();
// La routine d'édition que les appelants donnent à leurs colonnes : valide au lieu d'éditer.
void ValiderSelectionDepuisListe(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer);
// Vrai quand aucune fonction d'entrée ne tient la fenêtre : une autre peut la prendre.
bool SelectionLibre();

void InitialiserFicheSelection();
void FinaliserFicheSelection();

} // namespace tvl
