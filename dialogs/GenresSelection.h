#pragma once
// Les genres de la fenêtre de sélection dont les tables existent : ce que chacun met dans la table de
// travail et la recherche sur le texte tapé. Un genre s'inscrit au démarrage du module ; ce qu'il
// demande aux tables pas encore construites passe par les crochets ci-dessous.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tvl {

// Ce que les remplissages demandent aux services et à la vue de ressources ; non posés : aucun
// service courant, aucune classe dans la vue.
struct ServicesPourSelection {
    // Le panneau des services est ancré dans un écran hôte.
    std::function<bool()> ChoixProfesseursService = [] { return false; };
    std::function<bool(uint32_t professeur)> ServiceEstDuProfesseur = [](uint32_t) { return false; };
    std::function<bool()> ServiceCourantEstSousService = [] { return false; };
    std::function<uint32_t()> ProfesseurDuServiceCourant = [] { return 0u; };
    std::function<bool()> ServiceCourantAvecSousServices = [] { return false; };
    std::function<bool(uint32_t professeur)> ProfesseurADesDevoirsDansService = [](uint32_t) { return false; };
    // La classe choisie dans la vue des classes, 0 sans elle.
    std::function<uint32_t()> ClasseDeLaVue = [] { return 0u; };
    // Les professeurs de la classe, dans l'ordre où la classe les rassemble.
    std::function<std::vector<uint32_t>(uint32_t classe)> ProfesseursDeLaClasse = [](uint32_t) {
        return std::vector<uint32_t>{};
    };
};
extern ServicesPourSelection ServicesSelection;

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
