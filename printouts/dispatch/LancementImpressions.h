#pragma once
// L'aiguillage de la commande d'impression (Ctrl+P, Fichier > Imprimer, le bouton de la barre) sur
// les onglets "Données" et "Services" : l'état que publient les écrans désigne une impression par sa
// clé ("impListeEleve"...), et l'impression inscrite sous cette clé s'ouvre. Les écrans publient
// leurs vues (controls/EtatEcransImpression.h) : l'aiguillage n'en inclut aucun. Une clé sans
// impression inscrite (une impression pas encore construite) ne répond pas : la commande reste
// grisée. Les autres onglets gardent les répondeurs de leurs impressions, que la commande interroge
// d'abord (RegistreCoquille().AjouterRepondeurImpression).
//
// Une impression nouvelle s'inscrit depuis le démarrage de son module (InscrireImpressionEcran) ;
// la ligne de son écran est dans ImpressionDeLEcran, avec sa ligne dans la table d'essai.
#include <cstdint>
#include <functional>

#include "controls/EtatEcransImpression.h"

namespace tvl {

// La clé de l'impression de cet état, nulle quand l'écran n'en a pas.
const char* ImpressionDeLEcran(const EtatEcransImpression& etat);

// Ce qu'une impression inscrit sous sa clé : avec requeteSeule, rien n'est créé et la réponse dit
// seulement qu'elle existe ; sinon sa fiche s'ouvre (ou dit pourquoi elle ne s'ouvre pas).
using TOuvertureImpression = std::function<bool(bool requeteSeule)>;
void InscrireImpressionEcran(const char* cle, TOuvertureImpression ouvrir);
void DesinscrireImpressionEcran(const char* cle);

// La commande d'impression de l'écran courant des onglets 1, 2, 5 et 9 ; faux sans impression.
bool LancerImpressionEcranCourant(bool requeteSeule);

void InitialiserLancementImpressions();
void FinaliserLancementImpressions();

} // namespace tvl
