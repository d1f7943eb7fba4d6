#pragma once
// La liste des responsables, sous-vue de ressources 6 : une ligne par responsable nommé et extrait
// (deux au plus par fiche), un filtre par classe, un filtre qui ne garde que les premiers
// responsables, l'édition en place de chaque colonne et la suppression des responsables choisis.
// Le même module donne les textes des champs d'un responsable, par numéro sur la fiche courante ou
// pour la ligne courante de la table de tri, aux courriers, aux exports et aux SMS : ces lectures
// forment une interface stable. Les lignes viennent de la table de tri, dans l'ordre de ses clés.
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "foundation/LongSet.h"
#include "people/pupils/guardians/LignesResponsables.h"
#include "platform/vcl/Forms.h"

class QCheckBox;
class QComboBox;

namespace tvl {

class TVyxSpeedButton;

// Une ligne de la table de tri : le responsable `Rang` (1 ou 2) de la fiche `Responsables`.
extern const char* const kColonnesResponsables[24];

class TFicheListeResponsables : public vcl::TForm {
public:
    explicit TFicheListeResponsables(QWidget* owner = nullptr);
    ~TFicheListeResponsables() override;

    TVyxPanel* PanelTitreResponsables;
    TVyxPanel* TitreSelectionListeResponsables;
    TVyxPanel* TitreListeResponsables;
    TVyxSpeedButton* SButtonEditerColonnesResponsables;
    vcl::TLabel* LabelResponsables;
    vcl::TLabel* LabelClasses;
    QComboBox* ComboBoxClasses;
    QCheckBox* CBUniquement1ErsResp;
    TVyxPanel* PanelFenetreResponsables;
    TVyxPanel* PanelListeResponsables;
    TVyxSortedStringList* ListeResponsables;

    bool Active = false;
    bool Occupee = false;
    // Les classes du combo, par numéro d'enregistrement (0 pour "Toutes").
    std::vector<uint32_t> Classes;

    void CBUniquement1ErsRespClick();
    void ComboBoxClassesChange();
    void SButtonEditerColonnesResponsablesClick();
    void DeclarerColonnes();
};

TFicheListeResponsables* FicheListeResponsables();

void DisposerListeResponsables(QWidget* hote);
void RetirerListeResponsables();
void ReconstruireListeResponsables();
void ToutSelectionnerResponsables();
void DimensionnerListeResponsables();
void AfficherTitreResponsables();
// Une civilité choisie sous le contrôle donné pour tous les responsables sélectionnés ; faux quand
// le choix est abandonné.
bool AffecterCiviliteResponsablesSelection(QWidget* ancre);
// Le filtre par classe (indice du combo : 0 "Toutes") ; pose l'extraction des responsables.
void FiltrerResponsablesParClasse(int indice);
// Vrai quand l'extraction des responsables vient du filtre par classe de cette liste.
extern bool FiltreClasseResponsables;

// La table de tri, partagée avec l'impression et l'export des responsables.
void DefinirTableTriResponsables();
void LibererTableTriResponsables();
void TrierListeResponsables();
// La ligne r (à partir de 1) devient la ligne courante et sa fiche la fiche courante.
bool AllerALigneResponsables(int r);
void SauverSelectionResponsables(LongSet& selection);
void RestaurerSelectionResponsables(LongSet& selection);

// Les SMS parmi des lignes de la table de tri (à partir de 1).
uint32_t CompterResponsablesSMSValides(const std::vector<int>& lignes);
uint32_t CompterResponsablesSansSMS(const std::vector<int>& lignes);
uint32_t CompterResponsablesSMSInvalides(const std::vector<int>& lignes);
void ExtraireResponsablesSMSInvalides(const std::vector<int>& lignes);

// Les textes du responsable de la ligne courante de la table de tri (le curseur des responsables est
// rendu tel qu'il était) ; ceux d'un responsable par numéro sont dans LignesResponsables.h.
std::string LireCiviliteResponsableLigne();
std::string LireNomResponsableLigne();
std::string LirePrenomsResponsableLigne();
std::string LireAdresse1ResponsableLigne();
std::string LireAdresse2ResponsableLigne();
std::string LireAdresse3ResponsableLigne();
std::string LireAdresse4ResponsableLigne();
std::string LireCodePostalResponsableLigne();
std::string LireVilleResponsableLigne();
std::string LirePaysResponsableLigne();
std::string LireTelPortableResponsableLigne();
std::string LireEmailResponsableLigne();
bool AccepteEmailResponsableLigne();
bool EstDestinataireCourrierResponsableLigne();
std::string LireMotDePasseAfficheResponsableLigne();
std::string LireLoginResponsableLigne();
std::string LireLoginENTResponsableLigne();
// Les prénoms des élèves de la fiche : "A, B et C".
std::string LireEnfantsResponsableLigne();
// Pour chaque élève de la fiche, son nom et son accès à l'espace web.
std::string LireAccesEnfantsResponsableLigne();

void InscrireListeResponsables();
void FinaliserListeResponsables();

} // namespace tvl
