#pragma once
// Les petites tables de référence de la fiche d'identité de l'élève : les combos des lieux, des
// formations et des régimes, et ce que font les listes de choix (établissements, lieux, statuts,
// formations, classes) quand on y crée, corrige ou supprime un élément. Chaque changement passe par
// la commande de sa table, donc par le journal.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QWidget;

namespace tvl {

// Vident le combo, mettent un premier élément vide puis un élément par enregistrement dans l'ordre
// de la liste ; le curseur de la table est gardé.
void RemplirComboLieux(QComboBox* combo);
void RemplirComboFormations(QComboBox* combo);
void RemplirComboRegimes(QComboBox* combo);
// Sélectionnent l'élément d'un enregistrement (0 aucun : l'élément vide ; le combo des formations
// vide alors son texte). Un enregistrement introuvable sélectionne l'élément vide.
void SelectionnerLieuDansCombo(uint32_t lieu, QComboBox* combo);
void SelectionnerFormationDansCombo(uint32_t formation, QComboBox* combo);
void SelectionnerRegimeDansCombo(uint32_t regime, QComboBox* combo);

enum class ListeChoix { Etablissements, Lieux, Statuts, Formations, Classes };

// La ligne de création validée, une valeur par colonne de la liste (établissements : code, sigle,
// nom, ville ; formations : code 1, code 2, libellé ; les autres : le libellé ou le nom). Refusée
// parce que la clé existe déjà : bip et message, rien n'est créé. Sinon la table est sur le nouvel
// élément.
bool CreerDansListeChoix(ListeChoix liste, const std::vector<std::string>& valeurs);
// Une cellule (colonne à partir de 1) de l'élément courant de sa table, corrigée ; faux quand la
// table refuse (un autre élément a déjà cette clé) : rien ne change et rien n'est dit.
bool ModifierDansListeChoix(ListeChoix liste, int colonne, const std::string& texte);
// L'élément courant de sa table supprimé ; quand un élève s'y réfère, après la question (oui/non).
// Les classes ne se suppriment pas ici. Vrai quand il a été supprimé.
bool SupprimerDansListeChoix(ListeChoix liste);

// Les listes de choix : la table de la liste d'abord sur aucun élément ; vrai sur Valider.
bool ChoisirDansListeChoix(ListeChoix liste);
inline bool ChoisirEtablissement() { return ChoisirDansListeChoix(ListeChoix::Etablissements); }
inline bool ChoisirLieu() { return ChoisirDansListeChoix(ListeChoix::Lieux); }
inline bool ChoisirStatut() { return ChoisirDansListeChoix(ListeChoix::Statuts); }
inline bool ChoisirFormation() { return ChoisirDansListeChoix(ListeChoix::Formations); }
inline bool ChoisirClasse() { return ChoisirDansListeChoix(ListeChoix::Classes); }

} // namespace tvl
