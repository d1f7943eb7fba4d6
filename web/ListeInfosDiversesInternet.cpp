#include "web/ListeInfosDiversesInternet.h"

namespace tvl {

int32_t EtatPublicationInfoDiverse(bool publiee, double debut, double fin, double aujourdhui) {
    if (!publiee) return kInfoNonPubliee;
    return debut <= aujourdhui && aujourdhui <= fin ? kInfoPubliee : kInfoHorsPeriode;
}

void ListeInfosDiversesActiverSeule(QWidget*) {}
void ListeInfosDiversesActiverAvecSaisie(QWidget*) {}
void ListeInfosDiversesActiverAvecReponses(QWidget*) {}
void ListeInfosDiversesDesactiver() {}
void ListeInfosDiversesActualiserCorrecteur() {}
void ListeInfosDiversesAjusterColonnes() {}
int ListeInfosDiversesVue() { return 0; }
void ListeInfosDiversesActualiserPanneauSecondaire() {}
void ListeInfosDiversesChoisirCategorie(uint32_t) {}
void ListeInfosDiversesAfficherCategorie() {}
uint32_t ListeInfosDiversesCategorie() { return 0; }
const LigneInfoDiverseTravail* ListeInfosDiversesLigneSelectionnee() { return nullptr; }
bool ListeInfosDiversesPositionnerItem() { return false; }
void ListeInfosDiversesMettreAJourLigne(const LigneInfoDiverseTravail&) {}
void ListeInfosDiversesSelectionnerNumero(uint32_t) {}
void ListeInfosDiversesActualiserBoutons() {}
bool ListeInfosDiversesVide() { return true; }
QWidget* ListeInfosDiversesPanneauSecondaire(bool) { return nullptr; }
void InformationDiverseTextePublic(std::string& texte) { texte.clear(); }
bool ListeInfosDiversesPeutModifier() { return false; }
bool ListeInfosDiversesPeutDupliquer() { return false; }
bool ListeInfosDiversesPeutSupprimer() { return false; }
bool ListeInfosDiversesASelection() { return false; }
void InformationDiverseModifierDepuisListe() {}
void InformationDiverseDupliquer() {}
void InformationDiverseSupprimerDepuisListe() {}
void InformationDiverseChangerCategorie() {}
void InitialiserListeInfosDiversesInternet() {}
void FinaliserListeInfosDiversesInternet() {}

} // namespace tvl
