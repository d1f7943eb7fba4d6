#pragma once
// Les genres de la fenêtre de sélection dont les tables existent : ce que chacun met dans la table de
// travail et la recherche sur le texte tapé. Un genre s'inscrit au démarrage du module ; ce qu'il
// demande aux tables pas encore construites passe par les crochets ci-dessous.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tvl {

// Ce que les remplissages demandent aux services ; non posés : aucun service courant.
struct ServicesPourSelection {
    // Le panneau des services est ancré dans un écran hôte.
    std::function<bool()> ChoixProfesseursService = [] { return false; };
    std::function<bool(uint32_t professeur)> ServiceEstDuProfesseur = [](uint32_t) { return false; };
    std::function<bool()> ServiceCourantEstSousService = [] { return false; };
    std::function<uint32_t()> ProfesseurDuServiceCourant = [] { return 0u; };
    std::function<bool()> ServiceCourantAvecSousServices = [] { return false; };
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
