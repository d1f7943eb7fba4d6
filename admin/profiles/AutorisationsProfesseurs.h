#pragma once
// L'écran des profils d'autorisation des professeurs, page 3 de l'écran des données des
// professeurs : à gauche la liste des profils (création, renommage, suppression), à droite, pour le
// profil choisi, ses modes de saisie et ses droits par rubrique, une colonne par mode. Les rubriques
// pliées le restent d'une session à l'autre (un bloc des réglages de l'utilisateur).
#include <QWidget>
#include <array>
#include <cstdint>
#include <vector>

#include "admin/profiles/LignesAutorisationsProf.h"
#include "controls/VclSaisie.h"

class QCheckBox;
class QGroupBox;

namespace tvl {

class TVyxPanel;
class TVyxStringList;
namespace vcl {
class TLabel;
}

// La clé du bloc des rubriques dépliées dans les réglages de l'utilisateur.
inline constexpr const char* kBlocRubriquesAutorisationsProf = "RubriquesAutorisationsProf";

class TFicheAffichageAutorisationProf : public QWidget {
public:
    TFicheAffichageAutorisationProf();

    TVyxPanel* PanelAffichage;
    TVyxPanel* PanelTitre;
    TVyxStringList* ListeProfils;
    QWidget* PanelAutorisations;
    TVyxPanel* PanelTitreAutorisations;
    QGroupBox* GBModeDeSaisie;
    QCheckBox* CBAutorisationDravo;
    QCheckBox* CBAutorisationTavelin;
    QCheckBox* CBAutorisationTavelinNet;
    vcl::TLabel* Labeltexte;
    TVyxStringList* ListeAutorisation;

    TLignesAutorisationsProf Lignes;
    // Les indices des lignes montrées, rang par rang de la liste.
    std::vector<int> Affichees;
    // La copie du profil courant que la liste dessine.
    AutorisationProfesseur Profil{};
    uint32_t ProfilCourant = 0;
    bool Modifiable = false;
    bool Remplissage = false;

    // Les profils relus, la sélection gardée quand ses profils existent encore.
    void RemplirProfils();
    // Les numéros d'enregistrement des profils sélectionnés, dans l'ordre de la liste.
    std::vector<uint32_t> ProfilsSelectionnes() const;
    void SelectionnerProfil(uint32_t numero);
    void SelectionChangee();
    void ReconstruireLignes();
    void AfficherColonnes();
    void Disposer();
    // Le rang (depuis 1) d'un profil dans l'ordre des noms ; 0 quand il n'existe pas.
    int LigneDuProfil(uint32_t numero) const;
    uint32_t ProfilDeLigne(int ligne) const;

    void SaisirNomProfil(int col, int row, TypeToucheDeValidation& touche, bool& continuer);
    void SupprimerProfilsSelectionnes();
    void CliquerAutorisation(int col, int row);
    void ModeDeSaisieClique(int tag);
};

void OuvrirAutorisationsProfesseurs(QWidget* hote);
void FermerAutorisationsProfesseurs();
void ActualiserAutorisationsProfesseurs();
void DisposerAutorisationsProfesseurs();
// L'écran ouvert, nullptr sinon.
TFicheAffichageAutorisationProf* FicheAutorisationsProfesseurs();

void InitialiserAutorisationsProfesseurs();
void FinaliserAutorisationsProfesseurs();

} // namespace tvl
