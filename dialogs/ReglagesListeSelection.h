#pragma once
// Les emplois tout faits de la liste à cocher : les dispositions de colonnes, les remplissages de la
// table de travail par genre d'objet, les listes autonomes qui cochent un ensemble de numéros que
// l'appelant possède, et les éditeurs en place de courtes tables de référence.
#include <cstdint>
#include <functional>
#include <string>

#include "foundation/LongSet.h"
#include "platform/vcl/Graphics.h"

namespace tvl {

// Ce que la liste des niveaux demande aux notes : le couple (période courante, niveau) est un des
// couples fixes des brevets blancs. Non posé : aucun.
struct NotesPourListeSelection {
    std::function<bool(uint32_t niveau)> CoupleBrevetBlancFixe = [](uint32_t) { return false; };
};
extern NotesPourListeSelection NotesListeSelection;

// Les dispositions de colonnes (la routine de remplissage passée à OuvrirListeSelection).
void DefinirColonnesCocheNom();
void DefinirColonnesCocheLibelle();
void DefinirColonnesLibelleCoche(const std::string& titre1, const std::string& titre2);
void DefinirColonnesNiveaux();

// Les remplissages : une ligne par objet, cochée quand son numéro est dans l'ensemble.
void RemplirListeSelectionClasses(const LongSet& ensemble, bool extraitesSeules);
void RemplirListeSelectionGroupes(const LongSet& ensemble, bool extraitsSeuls);
void RemplirListeSelectionMatieres(const LongSet& ensemble);
void RemplirListeSelectionOptions(const LongSet& ensemble);
void RemplirListeSelectionNiveaux(const LongSet& ensemble, bool avecVerrous);
void RemplirListeSelectionProfesseurs(const LongSet& ensemble, bool avecPermanence);
void RemplirListeSelectionAgents(const LongSet& ensemble, bool droitSanction);
void RemplirListeSelectionJours(const LongSet& ensemble);
void RemplirListeSelectionHeures(const LongSet& ensemble);

// Sur une table de travail remplie par l'appelant.
bool CocherClassesListeSelection();
bool CocherMatieresListeSelection();
bool CocherNiveauxPeriode(int x, int y, int position);

// Autonomes : l'ensemble n'est remplacé que sur Valider.
bool SelectionnerProfesseursDansListe(LongSet& ensemble, bool avecPermanence);
bool SelectionnerMatieresDansListe(LongSet& ensemble);
bool SelectionnerClassesDansListe(LongSet& ensemble);
bool SelectionnerJoursDansListe(LongSet& ensemble);
bool SelectionnerAgents(LongSet& ensemble, bool droitSanction);

class TUniteTable;
class TVyxCustomList;

// Un éditeur en place d'une courte table de référence : sa table, la longueur de son libellé, ses
// opérations et ses messages. Les lignes sont les enregistrements de l'index des noms à partir de la
// position decalage + 1, au nombre de `nombre` (non posé : toute la table).
struct EditeurListeSelection {
    TUniteTable& (*unite)();
    int longueur;
    bool valideSuitSelection; // le bouton Valider suit la sélection après un rafraîchissement
    std::function<std::string()> libelle;
    std::function<bool(const std::string&)> creer, modifier;
    const char* dejaPris;
    std::function<void(TVyxCustomList*)> supprimer;
    std::function<uint32_t()> nombre = nullptr;
    uint32_t decalage = 0;
    // Posé : les blancs de tête sont ôtés et un libellé vide montre ce message sans rien enregistrer.
    const char* vide = nullptr;
    // L'index des lignes ; 0 : l'index des noms de la table.
    uint32_t index = 0;
};
// Ouvre l'éditeur (position : 0 au point donné, 4 au centre de l'écran) ; True sur Valider.
bool OuvrirEditeurListeSelection(const EditeurListeSelection& e, const char* titre, const char* titreColonne, int largeur,
                                 vcl::TPoint point, int position = 4);

// Les éditeurs en place ; True sur Valider, la ligne choisie étant l'enregistrement courant.
bool EditerSurMatieres();
bool EditerActeursDossier();

} // namespace tvl
