#pragma once
// Les genres de la fenêtre de sélection dont les tables existent : ce que chacun met dans la table de
// travail et la recherche sur le texte tapé. Un genre s'inscrit au démarrage du module ; ce qu'il
// demande aux tables pas encore construites passe par les crochets ci-dessous.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tvl {

// Le genre des matières de langue vivante, la langue choisie du brevet.
constexpr uint8_t kGenreSelectionLanguesA2 = 63;

// Le service courant des remplissages : celui que montre la fiche service quand son panneau est
// ancré dans un écran hôte, sinon celui du curseur des services (0 aucun).
uint32_t ServiceCourantSelection();
bool PanneauServiceAncre();
bool ServiceSelectionEstDuProfesseur(uint32_t professeur);
bool ServiceSelectionEstSousService();
uint32_t ProfesseurDuServiceSelection();
bool ServiceSelectionAvecSousServices();

// Les catégories de lettres types autorisées pour le genre 26 (bit c : catégorie c).
extern uint32_t CategoriesLettresAutorisees;
// Les services dont le genre 22 montre et change les périodes actives.
extern std::vector<uint32_t> ServicesPeriodesActives;

void InitialiserGenresSelection();
void FinaliserGenresSelection();

} // namespace tvl
