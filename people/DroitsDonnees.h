#pragma once
// Les droits de l'utilisateur et l'état de la base que l'onglet des données et l'écran des données
// des professeurs consultent, posés par l'administration. Non posés, chaque droit répond non.
#include <functional>

namespace tvl {

struct AdministrationPourDonnees {
    std::function<bool()> EstAdministrateur = [] { return false; };
    // L'accès en modification (pas en consultation).
    std::function<bool()> AccesModification = [] { return false; };
    std::function<bool()> AccesConsultation = [] { return false; };
    std::function<bool()> AutoriseAccesFicheEleve = [] { return false; };
    // Pour un professeur connecté, son profil lui ouvre les fiches des élèves.
    std::function<bool()> AutorisationProfConsulterFichesEleves = [] { return false; };
    // Un paramètre de la base, actif tant que l'administration ne dit pas autre chose.
    std::function<bool()> ActiviteEntreprises = [] { return true; };
    // Le paramètre de la base qui ouvre les identifiants ENT.
    std::function<bool()> ActiviteENT = [] { return false; };
    std::function<bool()> AutoriseAccesListePersonnel = [] { return false; };
    std::function<bool()> AutoriseGestionInspecteurs = [] { return false; };
    // Créer, modifier et supprimer dans les listes des personnels et des inspecteurs.
    std::function<bool()> AutoriseModifListePersonnel = [] { return false; };
    std::function<bool()> AutoriseImportFichierNotes = [] { return false; };
    std::function<bool()> AutoriseGenerationFichierNotes = [] { return false; };
    std::function<bool()> AutoriseModifProfilProfesseur = [] { return false; };
    std::function<bool()> AutoriseAccesFicheProfesseur = [] { return false; };
    std::function<bool()> AutoriseModifFicheProfesseur = [] { return false; };
    std::function<bool()> AutoriseAccesAbsenceProfesseur = [] { return false; };
    std::function<bool()> AutoriseAccesEmploiDuTempsProfesseur = [] { return false; };
    std::function<bool()> AutoriseAccesCahierDeTexte = [] { return false; };
    std::function<bool()> AutoriseAccesService = [] { return false; };
    std::function<bool()> AutoriseAccesReleve = [] { return false; };
    // En mode professeur, le profil du professeur lui ouvre les relevés.
    std::function<bool()> AutorisationProfReleve = [] { return false; };
    std::function<bool()> AutoriseSaisieOrientation = [] { return false; };
    std::function<bool()> AutoriseStatOrientation = [] { return false; };
    // La base a des cours (emploi du temps).
    std::function<bool()> BaseAvecCours = [] { return false; };
};
extern AdministrationPourDonnees AdministrationDonnees;

} // namespace tvl
