#pragma once
// L'aiguillage de la commande d'impression (Ctrl+P, Fichier > Imprimer, le bouton de la barre) sur
// les onglets "Données" et "Services" : l'état que publient les écrans désigne une impression par sa
// clé ("impListeEleve"...), et l'impression inscrite sous cette clé s'ouvre. Une clé sans
// impression inscrite (une impression pas encore construite) ne répond pas : la commande reste
// grisée. Les autres onglets gardent les répondeurs de leurs impressions, que la commande interroge
// d'abord (RegistreCoquille().AjouterRepondeurImpression).
//
// Une impression nouvelle s'inscrit depuis le démarrage de son module (InscrireImpressionEcran) ;
// la ligne de son écran est dans ImpressionDeLEcran, avec sa ligne dans la table d'essai.
#include <cstdint>
#include <functional>

namespace tvl {

// L'état des écrans que l'aiguillage lit ; chaque écran publie le sien.
struct EtatEcransImpression {
    int Onglet = 0;              // l'onglet principal montré (1 données, 2 services)
    int Vue = 0;                 // la vue de ressources (SelectionRessources.Genre)
    int PageDonnees = -1;        // la page de l'onglet des données, -1 quand il est fermé
    int AffichageMatiere = 0;    // les affichages de chaque écran de données, 0 quand il est quitté
    int PageProfesseur = 0;
    int AffichageClasse = 0;
    int VueGroupe = 0;
    int SousVueEleve = 0;
    int VueResponsable = 0;
    bool MaitreDeStageAffiche = false;   // l'écran de données des maîtres de stage est posé
    bool FichePersonnelAffichee = false; // la fiche d'identité d'un personnel est montrée
    int GenreServices = 0;       // le genre choisi dans l'onglet des services (1 matières à 5 élèves)
};
// L'état des écrans maintenant.
EtatEcransImpression LireEtatEcransImpression();

// La clé de l'impression de cet état, nulle quand l'écran n'en a pas.
const char* ImpressionDeLEcran(const EtatEcransImpression& etat);

// Ce qu'une impression inscrit sous sa clé : avec requeteSeule, rien n'est créé et la réponse dit
// seulement qu'elle existe ; sinon sa fiche s'ouvre (ou dit pourquoi elle ne s'ouvre pas).
using TOuvertureImpression = std::function<bool(bool requeteSeule)>;
void InscrireImpressionEcran(const char* cle, TOuvertureImpression ouvrir);
void DesinscrireImpressionEcran(const char* cle);

// La commande d'impression de l'écran courant des onglets 1 et 2 ; faux sans impression.
bool LancerImpressionEcranCourant(bool requeteSeule);

void InitialiserLancementImpressions();
void FinaliserLancementImpressions();

} // namespace tvl
