#pragma once
// Le catalogue des colonnes pour les listes des professeurs, des personnels et des inspecteurs :
// ses largeurs, rangs et états appliqués à la liste quand elle s'ouvre, les rangs et les largeurs
// que l'utilisateur donne en déplaçant ou en élargissant une colonne, et le choix des colonnes.
#include <cstdint>
#include <functional>
#include <string>

class QWidget;

namespace tvl {

namespace vcl {
class TLabel;
}

class TVyxPanel;
class TVyxSpeedButton;
class TVyxStringList;

// Les genres de liste du catalogue de ces trois listes.
constexpr uint8_t kGenreColonnesProfesseurs = 2;
constexpr uint8_t kGenreColonnesPersonnels = 20;
constexpr uint8_t kGenreColonnesInspecteurs = 22;

// La barre de titre de ces listes : le compte de la sélection, le bouton des colonnes quand il se
// montre, le titre, et dans le titre la période à gauche du texte.
struct TitreListeDonnees {
    TVyxPanel* Barre;
    TVyxPanel* Selection;
    TVyxSpeedButton* BoutonColonnes;
    TVyxPanel* Titre;
    vcl::TLabel* Texte;
    TVyxPanel* Periode;
    bool& PeriodeAffichee;
};
void DisposerTitreListeDonnees(const TitreListeDonnees& t);
// Ancre ou retire le choix de la période (forme : voir AncrerPeriode).
void AfficherPeriodeListeDonnees(const TitreListeDonnees& t, bool afficher, uint8_t forme);
// Le bouton des colonnes : une saisie en cours se termine d'abord ; refusée, rien ne s'ouvre.
void ChoisirColonnesListeDonnees();

} // namespace tvl
