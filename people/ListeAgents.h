#pragma once
// Les listes des personnels (sous-vue de ressources 8) et des inspecteurs (sous-vue 9) : une seule
// machine, partagée par fonction. Chaque liste garde sa table de tri (la valeur de la colonne de
// tri, puis le nom ; une valeur vide trie en dernier), sa ligne de création et ses éditions en place
// quand l'utilisateur peut modifier la liste des personnels.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "controls/VclBtns.h"
#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "foundation/LongSet.h"
#include "people/ColonnesListesDonnees.h"
#include "people/LignesAgents.h"
#include "platform/vcl/Forms.h"

namespace tvl {

enum class GenreListeAgents : uint8_t { Personnels, Inspecteurs };

extern const char* const kColonnesPersonnels[21];
extern const char* const kColonnesInspecteurs[16];

class TFicheListeAgents : public vcl::TForm {
public:
    TFicheListeAgents(GenreListeAgents genre, QWidget* owner = nullptr);
    ~TFicheListeAgents() override;
    const GenreListeAgents Genre;
    TVyxPanel* PanelTitre;
    TVyxPanel* TitreSelection;
    TVyxSpeedButton* SButtonEditerColonnes;
    TVyxPanel* TitreListe;
    vcl::TLabel* Label;
    // L'hôte du choix de la période dans le titre, et s'il y est ancré.
    TVyxPanel* PanelPeriode;
    bool PeriodeAffichee = false;
    TVyxPanel* PanelFenetre;
    TVyxPanel* PanelListe;
    TVyxSortedStringList* Liste;

    using Ligne = LigneListeAgents;
    std::vector<Ligne> Lignes;
    std::string ColonneTri;
    bool Active = false;
    bool TableExiste = false;
    // Nom et prénoms tapés sur la ligne de création.
    std::string NomEnSaisie, PrenomsEnSaisie;

    void Activer(QWidget* hote, bool avecPeriode = false);
    // Ancre (True) ou retire le choix de la période ; rien quand l'état ne change pas.
    void AfficherPeriode(bool afficher);
    void Desactiver();
    void Actualiser();
    void CalculerCles();
    // Des lignes triées comme la liste trie les siennes : la colonne de tri, puis le nom.
    void Trier(std::vector<Ligne>& lignes) const;
    void Memoriser(LongSet& ensemble);
    void Retablir(const LongSet& ensemble);
    void Disposer();
    void AfficherTitre();
    // Les commandes du menu « tout sélectionner » et « supprimer la sélection ».
    void SelectionnerTous();
    void SupprimerSelection();
    // Les commandes du menu qui donnent une civilité ou une fonction (jamais celle des
    // inspecteurs) à tous les membres choisis, par leurs choix ; True.
    bool AffecterCiviliteSelection();
    bool AffecterFonctionSelection();
    void PanelTitrePreResize();
    TitreListeDonnees BarreTitre();
    // Une saisie en place en cours se termine et le clic est ignoré ; sinon le choix des colonnes.
    void SButtonEditerColonnesClick();
    // Le catalogue appliqué aux colonnes déclarées, la liste cachée le temps de le faire.
    void AppliquerColonnes();
    bool AllerALigne(int r);
    int LigneDe(uint32_t agent) const;
    bool Modifiable() const;
    // La clé d'une colonne (son indice dans le catalogue) pour le membre courant.
    std::string Cle(int indice) const;

private:
    void DeclarerColonnes();
    void ChangerSelection();
};

TFicheListeAgents* FicheListePersonnels();
TFicheListeAgents* FicheListeInspecteurs();
void ActualiserListePersonnels();
void ActualiserListeInspecteurs();
bool AffecterCivilitePersonnelsSelectionnes();
bool AffecterFonctionPersonnelsSelectionnes();
bool AffecterCiviliteInspecteursSelectionnes();

// Les mots de passe des personnels et des inspecteurs se lisent en clair pour qui peut modifier
// leurs listes ; le mot de passe de l'agent courant tel qu'il se montre (« ***** » à tout autre).
bool MotsDePasseAgentsVisibles();
void LireMotDePasseAgentAffiche(std::string& texte);
void InscrireListesAgents();
void FinaliserListesAgents();

} // namespace tvl
