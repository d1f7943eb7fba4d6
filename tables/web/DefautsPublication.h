#pragma once
// The default publication options: the catalogue that the declaration pass puts into the options
// tree (the web tabs, the five web spaces with their tabs, layout and colours, the options of each
// tab, the words of the web pages), with the tab kinds and the space numbers; the pass itself,
// OptionsPublicationDeclarerDefauts, is declared with the table (TvlPublicationSurInternet.h).
// Also the pages of each space that the usage statistics count.
#include <cstdint>

namespace tvl {

// The tab kinds: the Indice of every node named "Onglet".
enum TypeGenreOngletInternet : uint8_t {
    Onglet_General_Racine = 0,
    Onglet_General_Accueil = 1,
    Onglet_General_VieEtablissement = 2,
    Onglet_General_Notes = 3,
    Onglet_General_Bulletins = 4,
    Onglet_General_VieScolaire = 5,
    Onglet_General_Compte = 6,
    Onglet_Accueil = 7,
    Onglet_Actualites = 8,
    Onglet_Agenda = 9,
    Onglet_Menus = 10,
    Onglet_Vacances = 11,
    Onglet_Releve = 12,
    Onglet_Bulletin = 13,
    Onglet_Orientation = 14,
    Onglet_Saisie_Orientation = 15,
    Onglet_EmploiDuTemps = 16,
    Onglet_CahierDeTexte = 17,
    Onglet_Remplacements = 18,
    Onglet_Absences = 19,
    Onglet_Dossier = 20,
    Onglet_Compte = 21,
    Onglet_CompteEleve = 22,
    Onglet_Saisie_Notes_Classe = 23,
    Onglet_Saisie_Notes_Groupe = 24,
    Onglet_Saisie_AppreciationsBulletin_Classe = 25,
    Onglet_Saisie_AppreciationsBulletin_Groupe = 26,
    Onglet_Saisie_AppreciationsGenerales = 27,
    Onglet_Saisie_CahierDeTextes = 28,
    Onglet_Saisie_Absences = 29,
    Onglet_Saisie_AppreciationsReleve_Classe = 30,
    Onglet_Saisie_AppreciationsReleve_Groupe = 31,
    Onglet_General_Options_Generales = 32,
    Onglet_Telecharger_Tavelin_Client = 33,
    Onglet_FicheBrevet = 34,
    Onglet_CompteGadget = 35,
};
constexpr uint32_t kNombreGenresOngletInternet = 36;

// The web spaces: 1 teachers, 2 parents, 3 pupils, 4 companies, 5 academies.
constexpr uint32_t kEspaceProfesseurs = 1, kEspaceParents = 2, kEspaceEleves = 3, kEspaceEntreprises = 4,
                   kEspaceAcademies = 5;

// The pages of each space counted by the usage statistics: rows 0 to 5 (spaces), 36 positions.
constexpr uint32_t kNombreEspacesOnglets = 6, kNombrePositionsOnglets = 36;
void OngletsDesEspacesInitialiser();
// The tab kind at that position of the space (taken modulo 128); 0 where there is no page.
uint8_t OngletDesEspaces(uint32_t espace, uint32_t position);

} // namespace tvl
