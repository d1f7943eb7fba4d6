#pragma once
// Les emplois tout faits de la liste à cocher : les dispositions de colonnes, les remplissages de la
// table de travail par genre d'objet, les listes autonomes qui cochent un ensemble de numéros que
// l'appelant possède, et les éditeurs en place de courtes tables de référence.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/LongSet.h"
#include "platform/vcl/Graphics.h"

namespace tvl {

class TUniteTable;

// Un objet d'une table d'un autre sous-système, tel que la liste le montre.
struct ObjetListeSelection {
    uint32_t Numero = 0;
    uint32_t Ordre = 0; // sa position dans l'ordre des libellés de sa table
    std::string Libelle, Complement;
    uint32_t Couleur = 0;
};

// Les opérations d'une courte table de référence d'un autre sous-système, posées par lui : son
// unité, le libellé du courant, créer et renommer (False quand le libellé est pris), supprimer le
// courant, le courant est utilisé. Non posées : pas de table, l'éditeur ne s'ouvre pas, et un
// enregistrement est tenu pour utilisé.
struct TableEditeeListe {
    std::function<TUniteTable*()> Unite = [] { return static_cast<TUniteTable*>(nullptr); };
    std::function<std::string()> Libelle = [] { return std::string(); };
    std::function<bool(const std::string&)> Creer = [](const std::string&) { return false; };
    std::function<bool(const std::string&)> Modifier = [](const std::string&) { return false; };
    std::function<void()> Supprimer = [] {};
    std::function<bool()> EstUtilise = [] { return true; };
};
// Les modèles d'orientation (l'orientation), les lieux des dossiers (la vie scolaire : utilisé par
// une punition).
struct TablesPourEditeursListe {
    TableEditeeListe ModelesOrientation, LieuxDossier;
};
extern TablesPourEditeursListe TablesEditeursListe;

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
// Les derniers établissements des élèves, leurs statuts, leurs régimes de l'année : ceux qu'un élève
// tient, précédés d'une ligne « sans » quand un élève n'en a pas.
void RemplirListeSelectionEtablissements(const LongSet& ensemble);
void RemplirListeSelectionStatuts(const LongSet& ensemble);
void RemplirListeSelectionRegimes(const LongSet& ensemble);
// Les méta-matières du niveau courant, dans l'ordre d'affichage du niveau.
void RemplirListeSelectionMetaMatieresNiveau(const LongSet& ensemble);
// Les objets de dossier de la catégorie, précédés d'une ligne « Aucun » quand il y en a.
void RemplirListeSelectionObjetsDossier(const LongSet& ensemble, uint8_t categorie);
void RemplirListeSelectionNaturesSanction(const LongSet& ensemble);
// genres : les bits 0 à 4 ; vide, toutes les natures.
void RemplirListeSelectionNaturesPunition(const LongSet& ensemble, uint8_t genres);
void RemplirListeSelectionMotifsAbsence(const LongSet& ensemble);
void RemplirListeSelectionMotifsRetard(const LongSet& ensemble);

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
bool SelectionnerObjetsDossier(LongSet& ensemble);
bool SelectionnerNaturesSanction(LongSet& ensemble);
bool SelectionnerNaturesPunition(LongSet& ensemble, uint8_t genres);

class TUniteTable;
class TVyxCustomList;

// Un éditeur en place d'une courte table de référence : sa table, la longueur de son libellé, ses
// opérations et ses messages. Les lignes sont les enregistrements de l'index des noms à partir de la
// position decalage + 1, au nombre de `nombre` (non posé : toute la table).
struct EditeurListeSelection {
    std::function<TUniteTable*()> table;
    TUniteTable& unite() const { return *table(); }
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
    // Les regroupements de matières et les modèles d'orientation : Valider éteint pendant la saisie,
    // les curseurs de toutes les tables gardés, l'info fantôme lue à la ligne pointée.
    bool regroupements = false;
    // Posé : la première ligne est choisie à l'ouverture, Valider la prend aussitôt.
    bool premiereChoisie = false;
};
// Ouvre l'éditeur (position : 0 au point donné, 4 au centre de l'écran) ; True sur Valider.
bool OuvrirEditeurListeSelection(const EditeurListeSelection& e, const char* titre, const char* titreColonne, int largeur,
                                 vcl::TPoint point, int position = 4);

// Les éditeurs en place ; True sur Valider, la ligne choisie étant l'enregistrement courant.
bool EditerSurMatieres();
bool EditerActeursDossier();
bool EditerModelesOrientation();
bool EditerLieuxDossier();

} // namespace tvl
