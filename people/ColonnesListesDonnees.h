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

// Le catalogue, son dialogue et le choix de la période (les dialogues) pour ces listes. Non posé :
// les colonnes gardent leur déclaration, rien n'est retenu des gestes de l'utilisateur, le bouton du
// choix reste caché et le titre n'a pas de période.
struct DialoguesPourListesDonnees {
    std::function<void(uint8_t genre, TVyxStringList& liste)> AppliquerCatalogue;
    // Le rang de chaque colonne de la liste que le catalogue connaît.
    std::function<void(uint8_t genre, const TVyxStringList& liste)> EcrireRangs;
    // La largeur d'une colonne pour la classe de largeur courante de la fenêtre.
    std::function<void(uint8_t genre, const std::string& nom, int largeur)> EcrireLargeur;
    // Les titres court et long d'une colonne ; False quand le catalogue ne la connaît pas.
    std::function<bool(uint8_t genre, const std::string& nom, std::string& court, std::string& longue)> TitresColonne;
    // Pose (activer) ou ôte les bits du masque d'une ligne du catalogue (1 affichable, 2 affichée).
    std::function<void(uint8_t genre, const std::string& nom, bool activer, uint8_t masque)> ModifierDrapeaux;
    // Le choix des colonnes, modal, pour la vue de ressources courante.
    std::function<void()> ChoisirColonnes;
    // Le choix de la période ancré dans l'hôte (dans la forme de liste donnée : 0 ordinaire, 1 des
    // bulletins, 3 des notes), retiré, redisposé à la largeur de son contenu.
    std::function<void(QWidget* hote, uint8_t forme)> AncrerPeriode;
    std::function<void()> RetirerPeriode;
    std::function<void()> DisposerPeriode;
};
extern DialoguesPourListesDonnees DialoguesListesDonnees;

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
