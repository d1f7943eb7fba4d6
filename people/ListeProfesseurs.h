#pragma once
// La liste des professeurs, sous-vue de ressources 2 : la liste triable à plusieurs colonnes des
// professeurs de l'extraction. Dans l'onglet des données, quand l'utilisateur peut modifier les
// fiches, c'est le registre modifiable (ligne de création, éditions en place) ; ailleurs un choix
// en lecture seule dont la sélection mène l'écran de l'onglet. Les clés de tri : la valeur de la
// colonne de tri, puis le nom ; une valeur vide trie en dernier ("zzzz").
#include <cstdint>
#include <string>
#include <vector>

#include "controls/VclBtns.h"
#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "people/ColonnesListesDonnees.h"
#include "people/LignesProfesseurs.h"
#include "platform/vcl/Forms.h"

class QMenu;

namespace tvl {

// Les noms des colonnes ; leur rang est le genre de la clé de tri.
extern const char* const kNomsColonnesProfesseurs[26];
int NumeroColonneProfesseur(const std::string& nom);

class TFicheListeProfesseurs : public vcl::TForm {
public:
    explicit TFicheListeProfesseurs(QWidget* owner = nullptr);
    ~TFicheListeProfesseurs() override;
    TVyxPanel* PanelTitreProfesseurs;
    TVyxPanel* TitreSelectionListeProfesseurs;
    TVyxSpeedButton* SButtonEditerColonnesProfesseurs;
    TVyxPanel* TitreListeProfesseurs;
    vcl::TLabel* LabelProfesseurs;
    // L'hôte du choix de la période dans le titre, et s'il y est ancré.
    TVyxPanel* PanelPeriode;
    bool PeriodeAffichee = false;
    TVyxPanel* PanelFenetreProfesseurs;
    TVyxPanel* PanelListeProfesseurs;
    TVyxSortedStringList* ListeProfesseurs;
    // L'extraction des professeurs par matières d'équivalence, sous la liste.
    TVyxSpeedButton* BtnExtraire;
    // Le choix de la famille que montre la colonne des familles, ouvert de son titre.
    QMenu* PopupFamilleProfesseur;

    void PanelTitreProfesseursPreResize();
    // La liste prend la fenêtre, moins 40 pixels en bas quand le bouton d'extraction s'y montre.
    void PanelFenetreProfesseursPreResize();
    // La liste dans son panneau, en retrait de sa bordure.
    void PanelListeProfesseursPreResize();
    void BtnExtraireClick();
    void ListeProfesseursMouseUp(vcl::TMouseButton bouton, int x, int y);
    // Rang 0 : les paramètres sur l'onglet des familles ; sinon la famille de ce rang est montrée.
    void PopUpFamilleProfesseurClick(int rang);
    // Ancre (True) ou retire le choix de la période ; rien quand l'état ne change pas.
    void AfficherPeriode(bool afficher);
    // Une saisie en place en cours se termine et le clic est ignoré ; sinon le choix des colonnes.
    void SButtonEditerColonnesProfesseursClick();
    TitreListeDonnees BarreTitre();
};

extern std::string ColonneTriProfesseurs;
TFicheListeProfesseurs* FicheListeProfesseurs();

// La clé d'un genre de colonne pour le professeur courant.
std::string CleTriProfesseur(int genre);

void ActiverListeProfesseurs(QWidget* hote, bool avecPeriode);
void DesactiverListeProfesseurs();
void ReconstruireListeProfesseurs();
void CalculerClesTriProfesseurs();
void MemoriserSelectionProfesseurs(LongSet& ensemble);
void RetablirSelectionProfesseurs(const LongSet& ensemble);
void SelectionnerTousProfesseurs();
// Avec plusieurs lignes sélectionnées, la première seule le reste.
void GarderPremierProfesseurSelectionne();
// Les textes des cellules pour le professeur courant, que les impressions reprennent.
std::string TexteCiviliteProfesseur();
std::string TexteFamilleProfesseur();
std::string TexteAutorisationProfesseur();
std::string TexteMotDePasseDravoProfesseur();
void SupprimerProfesseursSelectionnes();
void DisposerListeProfesseurs();
// La police et la hauteur des lignes par les classes de taille de la fenêtre, et dans les onglets
// des notes, des résultats et de la vie scolaire les largeurs fixes de la civilité et du nom.
void AdapterPoliceListeProfesseurs();
bool AllerAuProfesseurSelectionne(int i);
void ActualiserTitreListeProfesseurs();
// La liste est en modification (ligne de création et éditions).
bool ListeProfesseursModifiable();
// Le bouton d'extraction se montre : l'onglet des résultats sur sa première page.
bool ExtractionProfesseursVisible();

void InscrireListeProfesseurs();
void FinaliserListeProfesseurs();

} // namespace tvl
