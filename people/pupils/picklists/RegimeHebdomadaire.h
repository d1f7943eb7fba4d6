#pragma once
// La semaine des repas des élèves sélectionnés sur la fiche : une ligne par jour ouvert, dans l'ordre
// de la grille (son premier jour de la semaine d'abord, toujours présent), avec pour le midi et le
// soir l'état de la sélection (1 aucun ne le prend, 2 tous, 3 certains ; 0 pas encore calculé) et
// si le régime des élèves offre ce repas. La table vit tant que la fiche est ancrée.
#include <cstdint>

#include "foundation/LongSet.h"

namespace tvl {

struct JourRegimeHebdomadaire {
    int32_t Jour = 0;  // 1 dimanche à 7 samedi
    int32_t Ordre = 0; // rang dans la semaine de la grille, à partir de 1
    uint8_t EtatMidi = 0, EtatSoir = 0;
    uint8_t MidiDisponible = 0, SoirDisponible = 0;
};

void CreerTableRegimeHebdomadaire();
void LibererTableRegimeHebdomadaire();
bool TableRegimeHebdomadaireCreee();
// Les jours ouverts à partir du premier jour de la semaine de la grille ; les états à 0.
void RemplirJoursRegimeHebdomadaire();
// Recrée et remplit la table, puis combine les repas de chaque élève de l'ensemble ; la disponibilité
// des repas est celle du régime du dernier élève. Un ensemble vide ne change rien.
void CalculerRegimeHebdomadaire(const LongSet& eleves);
int32_t NombreJoursRegimeHebdomadaire();
// Le jour de ce rang devient courant ; faux quand il n'existe pas.
bool AllerAuJourRegimeHebdomadaire(int32_t ordre);
JourRegimeHebdomadaire& JourRegimeHebdomadaireCourant();
// L'état d'un repas (1 midi, 2 soir) du jour courant ; faux sans jour courant ou pour un autre repas.
bool EcrireEtatRepas(int repas, uint8_t valeur);
bool RepasDisponibleJourCourant(int repas);
// Le jour (0 lundi à 6 dimanche) de l'octet des repas d'un élève pour un jour de la table.
inline int IndexRepasDuJour(int32_t jour) { return (jour + 5) % 7; }

} // namespace tvl
