#pragma once
// Ce que l'utilisateur connecté peut faire : les questions que les écrans, les menus et les
// impressions posent avant d'offrir une commande, un onglet ou une colonne. Chacune relit à chaque
// appel les droits du groupe de l'utilisateur, le mode d'accès, le professeur connecté et son profil
// d'autorisations, et les fonctionnalités de consultation en vigueur ; aucune ne garde de réponse
// et chacune rend les curseurs qu'elle déplace.
#include <array>
#include <cstdint>
#include <cstring>

namespace tvl {

// Les fonctionnalités d'un mode de consultation (24 octets, la même forme en mémoire et dans la base).
constexpr size_t kFctFichesEleves = 0;
constexpr size_t kFctAbsences = 1;
constexpr size_t kFctZentil = 2;
constexpr size_t kFctBulletins = 3;
constexpr size_t kFctOrientation = 4;
constexpr size_t kFctImpressions = 5;
constexpr size_t kFctImpressionBulletins = 6;
constexpr size_t kFctStatistiquesAbsences = 7;
constexpr size_t kFctSemaineCouranteSeule = 8;
constexpr size_t kFctSemainesAvant = 12;
constexpr size_t kFctSemainesApres = 16;
constexpr size_t kFctPunitionsSanctions = 20;

struct TFonctionnalitesModeConsultation {
    std::array<uint8_t, 24> Octets{};
    int32_t LireEntier(size_t champ) const {
        int32_t v;
        std::memcpy(&v, Octets.data() + champ, 4);
        return v;
    }
    void EcrireEntier(size_t champ, int32_t v) { std::memcpy(Octets.data() + champ, &v, 4); }
};
// Tout permis, sauf la seule semaine courante ; 0 semaine avant, 1 après.
TFonctionnalitesModeConsultation FonctionnalitesInitiales();
// Les fonctionnalités en vigueur : les initiales jusqu'à une connexion en mode de consultation.
extern TFonctionnalitesModeConsultation FonctionnalitesConsultationCourantes;

// Un réglage que la coquille tiendra : l'assistant de saisie des appréciations en marche, ce que
// l'utilisateur veut tant qu'il ne l'a pas arrêté.
struct ReglagesDroits {
    bool AssistantAppreciationActif = true;
};
extern ReglagesDroits ReglagesAccesDroits;

// Dans leur espace : les écrans des élèves gardent des relais de même nom vers le port.
namespace droits {

bool EstAdministrateur();
bool EstAdministrateurEnModification();
bool AutoriseCommandesAdministrateur();
bool AutoriseImportGEP();
bool AutoriseImportAdministratif();
bool EstAdministrateurEnModificationHorsEnseignant();
bool AutoriseGestionEntreprisesStage();
bool AutoriseGestionInspecteurs();
bool AutoriseStatistiquesResultats();
bool AutoriseStatistiquesGenerales();
bool EstSuperviseurEnModification();
bool EstModeModification();
bool EstHorsModeEnseignant();
bool EstModeEnseignantEnModification();
bool EstProfPrincipalConnecte();
bool EstUtilisateurSaisieAbsences();
bool AutoriseToujours();
bool AutoriseImpressionDonneesConfidentielles();
bool AutoriseDonneesVieScolaire();
bool AutoriseDonneesVieScolaireEleve();
bool AutoriseAccesFicheEleve();
bool AutoriseModifFicheEleve();
bool AutorisePublipostageEleves();
bool AutoriseEnvoiSMSEleves();
bool AutoriseAccesSuiviAdministratif();
bool AutoriseModifSuiviAdministratif();
bool AutoriseAccesPhotoEleve();
bool AutoriseAffichagePhotoEleve();
bool AutoriseModifPhotoEleve();
bool AutoriseAccesFicheProfesseur();
bool AutoriseModifFicheProfesseur();
bool AutoriseAccesProfilsProfesseurs();
bool AutoriseModifProfilsProfesseurs();
bool AutorisePublipostageProfesseurs();
bool AutoriseEnvoiSMSProfesseurs();
bool AutoriseAccesAbsencesProfesseurs();
bool AutoriseAccesEmploiDuTempsProfesseurs();
// L'emploi du temps d'un élève : l'accès à sa fiche (pour un professeur nommé, l'autorisation de
// consulter les fiches des élèves) dans une base qui tient des cours.
bool AutoriseAccesEmploiDuTempsEleve();
bool AutoriseAccesListePersonnel();
bool AutoriseModifListePersonnel();
bool AutorisePublipostagePersonnel();
bool AutoriseEnvoiSMSPersonnel();
bool AutoriseAccesService();
bool AutoriseCreationService();
bool AutoriseProfVoirClasse(uint32_t professeur, uint32_t classe);
bool AutoriseAccesCahierDeTexte();
bool AutoriseConsultationCahierDeTexte();
bool AutoriseSaisieCahierDeTexte();
bool AutoriseRecapCahierDeTexte();
bool AutoriseAccesNotesResultats();
bool AutoriseNotesResultatsHorsModeEnseignant();
bool AutoriseNotesResultatsHorsModeEnseignantBis();
bool AutoriseNotesResultatsOuProfPrincipal();
bool AutoriseSaisieNotes();
bool AutoriseAccesReleve();
bool AutoriseConsultationReleves();
bool AutoriseImpressionReleve();
bool AutoriseModifMaquetteReleve();
bool AutoriseAccesUnResultat();
bool AutoriseAccesTousResultats();
bool AutoriseResultatsProfesseurs();
bool AutoriseResultatsGroupes();
bool AutoriseAccesSimulations();
bool AutoriseCreationSimulation();
bool AutoriseZentil();
bool AutoriseAccesBilanAnnuel();
bool AutoriseAccesSuiviPluriannuel();
bool AutoriseAccesFicheBrevet();
bool AutoriseAccesFicheBrevetEnseignant();
bool AutoriseModifFichesBrevets();
bool AutoriseSaisieB2i();
// Les appréciations du brevet d'une discipline et l'avis du chef d'établissement : le mode
// modification, puis le droit brevet du profil pour un professeur, un administrateur sinon. Les
// indicatifs du brevet : un professeur connecté, principal d'une classe de 3EME.
bool AutoriseSaisieAppreciationsBrevet();
bool AutoriseAvisBrevet();
bool AutoriseIndicatifsBrevetEnseignant();
bool AutoriseExportNotanet();
bool AutoriseImpressionNotanet();
bool AutoriseImportFichiersNotes();
bool AutoriseGenerationFichiersNotes();
bool AutoriseAccesBulletin();
bool AutoriseAccesBulletinClasse();
bool AutoriseParametrageBulletins();
bool AutoriseParametrageBulletinsBis();
bool AutoriseParametrageBulletinsTer();
bool AutoriseVerificationBulletins();
bool AutoriseImpressionBulletin();
bool AutoriseImpressionBulletinHorsModeEnseignant();
// Les commandes d'impression du menu : la fonctionnalité "impressions" du mode de consultation.
bool AutoriseImpressions();
// Envoyer les bulletins par courriel : les imprimer et faire du publipostage.
bool AutoriseEnvoiBulletinsEmail();
bool AutoriseMenuBulletins();
bool AutoriseAssistantAppreciation();
bool EstAssistantAppreciationActif();
bool AutoriseSaisieAppreciationBulletin();
bool AutoriseSaisieAppreciationBulletinEleve();
bool AutoriseSaisieAppreciationBulletinEleveBis();
bool AutoriseSaisieAppreciationBulletinEleveTer();
bool AutoriseSaisieAppreciationBulletinClasse(uint32_t classe);
bool AutoriseSaisieAppreciationsConseil();
bool AutoriseSaisieAppreciationsGenerales();
bool AutoriseSaisieAppreciationProfesseurs();
bool AutoriseSaisieAppreciationService();
bool AutoriseSaisieAppreciationServicePourClasse(uint32_t classe);
bool AutoriseSaisieAppreciationServiceProf(uint32_t service);
bool AutoriseSaisieAppreciationAnnuelle();
bool AutoriseModifAppreciationsAutresProfesseurs();
bool AutoriseAccesToutesAbsences();
bool AutoriseAccesAbsencesSemaine();
bool AutoriseAccesAbsences();
bool AutoriseAffichageAbsences();
int32_t NombreSemainesAvantAccesAbsences();
int32_t NombreSemainesApresAccesAbsences();
bool AutoriseSaisieAbsences();
bool AutoriseSaisieAbsencesEnModification();
// Le drapeau d'appel des élèves : en modification, le droit de saisir les absences de l'utilisateur
// ou, professeur connecté, de son profil.
bool AutoriseModificationAppel();
bool AutoriseListeAppelsNonFaits();
bool AutoriseCreationMotifs();
bool AutoriseStatistiquesAbsences();
bool AutoriseToutesStatistiquesAbsences(int32_t);
bool AutorisePublipostage();
bool AutoriseFonctionsSMS();
bool AutoriseEnvoiSMSAbsences();
bool AutoriseAccesPunition();
bool AutoriseSaisiePunition();
bool AutorisePublipostagePunitions();
bool AutoriseSMSPunitions();
bool AutoriseStatistiquesPunitions();
bool AutoriseSaisiePunitionHorsModeEnseignant();
bool AutoriseSaisiePunitionAdministrateur();
// Les natures des punitions réglées : un utilisateur de la base des utilisateurs, hors mode
// enseignant, en modification, qui saisit les punitions.
bool AutoriseParametrerPunitions();
// Les motifs des punitions créés : la saisie des punitions et, professeur connecté, son profil.
bool AutoriseCreationMotifPunition();
// Les natures des sanctions réglées : comme celles des punitions, pour qui saisit les sanctions.
bool AutoriseParametrerSanctions();
bool AutoriseAccesSanction();
bool AutoriseSaisieSanction();
bool AutorisePublipostageSanctions();
bool AutoriseSMSSanctions();
bool AutoriseStatistiquesSanctions();
bool AutoriseSaisieSanctionHorsModeEnseignant();
bool AutoriseSaisieSanctionAdministrateur();
bool AutoriseEditionLettresTypes();
bool AutoriseAccesCourriersResponsables();
bool AutoriseAccesCourriersProfesseurs();
bool AutoriseAccesCourriers();
bool AutoriseAccesOrientation();
bool AutoriseSaisieOrientation();
bool AutoriseSaisieOrientationDonneesProfesseur();
bool AutoriseModifListesOrientation();
bool AutoriseStatistiquesOrientation();
bool AutoriseAccesStatistiques();
bool AutoriseAccesActualites();
bool AutoriseSaisieActualites();
bool AutoriseSaisieAgenda();
bool AutoriseSaisieAgendaHorsModeEnseignant(int32_t);
bool AutoriseSaisieMenus();
bool AutoriseSaisieMenusHorsModeEnseignant();
bool AutoriseAccesVieEtablissement();
bool AutoriseCorrecteurOrthographique();

} // namespace droits
} // namespace tvl
