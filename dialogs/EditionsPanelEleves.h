#pragma once
// Les modifications faites depuis le panneau des élèves : créer un élève dans la classe choisie,
// changer en place son nom, son prénom, sa date de naissance ; ajouter des élèves existants à la
// classe ou au groupe choisi ; donner une série de brevet ; retirer des élèves du groupe ou de la classe.
#include <cstdint>
#include <functional>
#include <vector>

#include "controls/VclGrille.h"

namespace tvl {

// Les dialogues d'autres sous-systèmes ; non posés : un choix annulé, un changement refusé qui ne
// change rien.
struct DialoguesPourPanelEleves {
    // Le choix d'élèves existants (dans l'ordre de la sélection du dialogue).
    std::function<bool(std::vector<uint32_t>& eleves)> SelectionnerEleves = [](std::vector<uint32_t>&) { return false; };
    // Le changement de groupe : ajoute l'élève au groupe.
    std::function<bool(uint32_t eleve, uint32_t groupe)> AjouterAuGroupe = [](uint32_t, uint32_t) { return false; };
    // Le changement de classe : déplace l'élève dans la classe.
    std::function<bool(uint32_t eleve, uint32_t classe)> ChangerDeClasse = [](uint32_t, uint32_t) { return false; };
    std::function<bool(uint32_t& serie)> SelectionnerSerieBrevet = [](uint32_t&) { return false; };
    std::function<void(const std::vector<uint32_t>& eleves, uint32_t serie)> AffecterSerieBrevet =
        [](const std::vector<uint32_t>&, uint32_t) {};
    // Le retrait de l'élève des groupes dont il est membre sur l'année.
    std::function<bool(uint32_t eleve, const std::vector<uint32_t>& groupes)> RetirerDesGroupes =
        [](uint32_t, const std::vector<uint32_t>&) { return false; };
    std::function<bool(const std::vector<uint32_t>& eleves, uint32_t classe, double debut, double fin)> RetirerDeLaClasse =
        [](const std::vector<uint32_t>&, uint32_t, double, double) { return false; };
};
extern DialoguesPourPanelEleves DialoguesPanelEleves;

// Les routines d'activation des colonnes.
void EditerNomEleve(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer);
void EditerPrenomEleve(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer);
void EditerDateNaissanceEleve(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer);
void AjouterElevesAuPanel(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer);
void ChoisirSerieBrevetEleves(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer);
void ListeElevesSelectionSurSuppression();
// Les dates de la dernière appartenance de l'élève courant à la classe, l'année scolaire sinon.
void LireDatesClasseEleve(uint32_t classe, double& debut, double& fin);
// La date proposée : refusée après aujourd'hui ou au jour -1 ou avant ; aujourd'hui devient 0.
bool DateNaissanceAcceptee(double date, double aujourdhui, double& retenue);

} // namespace tvl
