#pragma once
// Les genres de la fenêtre de sélection dont les tables existent : ce que chacun met dans la table de
// travail et la recherche sur le texte tapé. Un genre s'inscrit au démarrage du module ; ce qu'il
// demande aux tables pas encore construites passe par les crochets ci-dessous.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tvl {

// Le service courant des remplissages : celui que montre la fiche service quand son panneau est
// ancré dans un écran hôte, sinon celui du curseur des services (0 aucun).
uint32_t ServiceCourantSelection();
bool PanneauServiceAncre();
bool ServiceSelectionEstDuProfesseur(uint32_t professeur);
bool ServiceSelectionEstSousService();
uint32_t ProfesseurDuServiceSelection();
bool ServiceSelectionAvecSousServices();

// Ce que les remplissages demandent aux services, lus par défaut dans la fiche service et la table
// des services (les essais peuvent les remplacer) ; non posé : aucun devoir.
struct ServicesPourSelection {
    // Le panneau de la fiche service est ancré dans un écran hôte : le genre 8 coche alors les
    // professeurs du service.
    std::function<bool()> ChoixProfesseursService = PanneauServiceAncre;
    std::function<bool(uint32_t professeur)> ServiceEstDuProfesseur = ServiceSelectionEstDuProfesseur;
    std::function<bool()> ServiceCourantEstSousService = ServiceSelectionEstSousService;
    std::function<uint32_t()> ProfesseurDuServiceCourant = ProfesseurDuServiceSelection;
    std::function<bool()> ServiceCourantAvecSousServices = ServiceSelectionAvecSousServices;
    std::function<bool(uint32_t professeur)> ProfesseurADesDevoirsDansService = [](uint32_t) { return false; };
};
extern ServicesPourSelection ServicesSelection;

// Ce que les élèves sous leurs classes (genres 16 et 18) demandent à l'écran des élèves et à celui
// des élèves par cours ; non posés : aucun de leurs modes.
struct ElevesPourSelection {
    std::function<bool()> ModeGroupeAffichageEleve = [] { return false; };
    std::function<bool()> ModeClasseElevesParCours = [] { return false; };
    std::function<bool()> ModeGroupeElevesParCours = [] { return false; };
};
extern ElevesPourSelection ElevesSelection;

// Ce que le genre 48 demande aux préférences : la gestion des entreprises, active par défaut.
struct PreferencesPourSelection {
    std::function<bool()> GestionEntreprises = [] { return true; };
};
extern PreferencesPourSelection PreferencesSelection;

// Les catégories de lettres types autorisées pour le genre 26 (bit c : catégorie c).
extern uint32_t CategoriesLettresAutorisees;

void InitialiserGenresSelection();
void FinaliserGenresSelection();

} // namespace tvl
