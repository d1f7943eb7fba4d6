#pragma once
// Le panneau ancré des élèves : la liste des élèves des classes ou des groupes sélectionnés dans la
// fenêtre principale, que l'écran actif accueille dans un contrôle à lui. Cliquer des élèves en fait
// les élèves courants du programme et chaque écran qui suit l'élève courant en est averti. La fiche
// elle-même n'est jamais montrée : seul son panneau passe d'un hôte à l'autre.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/ElevesPanel.h"
#include "controls/PanelElevesEcrans.h"
#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "foundation/LongSet.h"
#include "platform/vcl/Forms.h"
#include "recordstore/Stockage.h"
#include "tables/ShortString.h"
#include "tables/personnes/TvlEleves.h"

namespace tvl {

// Une ligne par élève listé.
struct LigneEleve {
    uint32_t PositionEleve;          // rang dans l'ordre des noms des élèves
    uint32_t PositionClasseOuGroupe; // rang de la première classe ou du premier groupe listé qui le contient
    uint32_t NumeroEleve;
    ShortString<25> NomEleve;
    uint8_t Membre;
    uint8_t Remplissage[1];
};

// Ce que montre le panneau (les ressources imprimées ont leurs propres numéros, UtilitairesImpression.h).
enum : uint8_t { kPanneauAutre = 0, kPanneauClasses = 1, kPanneauGroupes = 2 };

// Les écrans qui accueillent le panneau ou qui changent ce qu'il montre.
enum class EcranPanel : uint8_t {
    FicheEleve, PageFicheEleve2, FicheBrevet, SuiviPluriannuel, Orientation, RecapAbsencesEleve, SuiviAbsences,
    SuivisEleve, Bulletin, Releve, GrilleAbsencesProfesseurs, Dispenses
};

// Ce que le panneau lit de la fenêtre principale, là où son état vit (controls, tables, people).
int PageOngletCoquille(int onglet);
uint8_t GenreRessourceCoquille();
std::vector<uint32_t> SelectionRessourceCoquille();
void ActualiserRessourceCoquille();
bool EcranAfficheCoquille(EcranPanel ecran);
int HauteurZoneVueCoquille();
int HauteurZoneHauteCoquille();
int LargeurListeMaxCoquille();
bool GrandesPolicesCoquille();
uint32_t IdentProfesseurConnecteCoquille();
uint32_t NumeroProfesseurConnecteCoquille();
bool ModificationPermiseCoquille();
uint32_t CouleurOngletCoquille();

// La sélection du genre courant.
std::vector<uint32_t> SelectionPanelEleves();

// Les élèves comparés des graphes de résultats : 0 à la place d'un élève qui n'est plus choisi.
std::vector<uint32_t>& ElevesCompares();

// Les écrans avertis d'un nouvel élève courant, dans cet ordre ; chacun inscrit sa routine sous
// son rang par le registre de la coquille (liste « SuiviEleveCourant/<rang> »).
enum class SuiviEleve : uint8_t {
    ListeClasses, ListeGroupes, FicheEleve, Bulletin, Releve, ImpressionReleve, Orientation, SuiviPluriannuel,
    FicheBrevet, RecapAbsencesEleve, SuivisEleve, RecapPunitions, PageInformations, GraphesResultats,
    AffectationModeles, GrilleAbsencesEleve, Publipostage, Dispenses, PunitionsProgrammees, SaisieSanction, ImpressionBulletin, PagePunitions
};
std::string NomSuiviEleve(SuiviEleve s);
void InscrireSuiviEleveCourant(SuiviEleve rang, std::function<void()> routine);

class TFicheListeElevesSelection : public vcl::TForm {
public:
    explicit TFicheListeElevesSelection(QWidget* owner = nullptr);
    ~TFicheListeElevesSelection() override;

    TVyxPanel* PanelElevesSelection;
    TVyxPanel* PanelTitreElevesSelection;
    TVyxPanel* TitreSelectionListeElevesSelection;
    TVyxPanel* TitreListeElevesSelection;
    vcl::TLabel* LabelElevesSelection;
    TVyxPanel* PanelListeElevesSelection;
    TVyxSortedStringList* ListeElevesSelection;

    void TrierLesGroupesEleves();
    void TrierLesClassesEleves();
    void ListeElevesSelectionSurTrierColonnes();
    void ListeElevesSelectionSurInverserTri();
    int ListeElevesSelectionSurParseur(const std::string& texte);
    void PanelElevesSelectionPreResize();
    bool ModeSaisie() const { return modeSaisie_; }

private:
    friend void DeclarerColonnesPanelElevesSelection();
    bool modeSaisie_ = false;
};

extern bool PanelElevesSelectionAffiche;
extern TFicheListeElevesSelection* FicheListeElevesSelection;
extern TTableStockage* TableLignesEleves;
extern TTableStockage* TableTriEleves;
extern std::string ColonneTriEleves;
extern bool TriInverseEleves;
extern uint32_t IndexAffichageEleves;
extern Eleve EleveCourantCopie;
inline LigneEleve& LigneEl() { return EnregistrementCourant<LigneEleve>(TableLignesEleves); }

void AfficherPanelElevesSelection(QWidget* hote);
void RetirerPanelElevesSelection();
void ActualiserPanelElevesSelection(bool reconstruire);
void DimensionnerPanelElevesSelection();
void ConfigurerOptionsPanelElevesSelection(bool toutes);
// La classe sous laquelle la ligne du panneau range l'élève ; hors de la vue des classes, ou quand
// aucune ligne ne le range, sa classe à la date donnée.
uint32_t ClasseEleveDuPanneau(uint32_t eleve, double date);

// Les routines internes, publiques pour les modifications du panneau et pour les essais.
void DeclarerColonnesPanelElevesSelection();
void ConstruireLignesPanelElevesSelection(const std::vector<uint32_t>& selection);
void ChangerSelectionPanelElevesSelection();
void ReselectionnerElevesCourants();
void MettreAJourElevesCompares();
void MettreAJourTitrePanelElevesSelection();
std::string CalculerCleTriEleve(int genre);
// La période des classes : l'année scolaire sur les onglets 12 et 7, et sur l'onglet 5 avec la
// fiche brevet, le suivi pluriannuel ou l'orientation ; la vie scolaire sur l'onglet 6 ; sinon la
// période choisie.
void PeriodePanelElevesSelection(double& debut, double& fin, bool groupes);
void AnneeScolairePanel(double& debut, double& fin);
// La moyenne en texte (centièmes) : « 12,50 », vide sans moyenne.
std::string NoteEnTexte(int32_t centiemes);

// Le placement du panneau pour V et H : gauche, haut, largeur, hauteur.
struct PlacementPanel {
    int Gauche = 0, Haut = 0, Largeur = 0, Hauteur = 0;
};
PlacementPanel CalculerPlacementPanelElevesSelection(int V, int H, int largeur);

void InitialiserPanelEleves();
void FinaliserPanelEleves();

} // namespace tvl
