#pragma once
// Les modifications faites depuis le panneau des élèves : créer un élève dans la classe choisie,
// changer en place son nom, son prénom, sa date de naissance ; ajouter des élèves existants à la
// classe ou au groupe choisi ; donner une série de brevet ; retirer des élèves du groupe ou de la classe.
#include <cstdint>
#include <functional>
#include <vector>

#include "controls/VclGrille.h"

namespace tvl {

// Les routines d'activation des colonnes.
void EditerNomEleve(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer);
void EditerPrenomEleve(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer);
void EditerDateNaissanceEleve(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer);
void AjouterElevesAuPanel(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer);
// Les élèves choisis placés dans la classe, ou ajoutés au groupe, sur [debut, fin] : par le dialogue
// de changement quand l'élève a déjà une classe et des notes sur la période (toujours pour un groupe),
// les autres ensemble. `dernier` prend la réponse du dernier dialogue, faux quand le dernier élève
// trouvé n'en a pas eu ; sans élève trouvé, il reste tel quel.
void AffecterElevesChoisis(const std::vector<uint32_t>& eleves, bool groupe, uint32_t ressource, double debut, double fin,
                           bool& dernier);
void ChoisirSerieBrevetEleves(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer);
void ListeElevesSelectionSurSuppression();
// Les dates de la dernière appartenance de l'élève courant à la classe, l'année scolaire sinon.
void LireDatesClasseEleve(uint32_t classe, double& debut, double& fin);
// Les retraits que fait le panneau par les dialogues de changement : l'élève sorti de chacun des
// groupes dont il est membre sur l'année (la réponse du dernier dialogue, faux sans dialogue) ; le
// premier élève courant enlevé de la classe sur ses dates d'appartenance.
bool RetirerElevesDesGroupes(uint32_t eleve, const std::vector<uint32_t>& groupes);
bool RetirerElevesDeLaClasse(uint32_t classe, double debut, double fin);
// La date proposée : refusée après aujourd'hui ou au jour -1 ou avant ; aujourd'hui devient 0.
bool DateNaissanceAcceptee(double date, double aujourdhui, double& retenue);

} // namespace tvl
