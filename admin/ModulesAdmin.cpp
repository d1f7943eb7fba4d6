/*
 * Connects the administration's rules to the rest of the program and lists its modules.
 * InitialiserDroits stores functions in two shared tables, AdministrationDonnees for the data
 * layer and AdministrationEcrans for the screens, which can then ask for a right without including
 * the administration's headers. The stored functions run when they are called, so their answers
 * follow the user, the access mode and the current records of that moment. Several rights are read
 * on the current record of a table, which is why some functions move to a record before asking.
 * kModules gives each module its start and end functions, in an order that later modules depend
 * on.
 */
#include "admin/ModulesAdmin.h"

#include "admin/AccesDroits.h"
#include "admin/DroitsFonctionnels.h"
#include "admin/ConversionBaseExemple.h"
#include "admin/EcnCompteur.h"
#include "admin/EcnNettoyage.h"
#include "admin/MotDePasse.h"
#include "admin/consultation/ModesConsultation.h"
#include "admin/parameters/DefautsParametres.h"
#include "admin/parameters/Parametres.h"
#include "admin/parameters/ReglesAnnee.h"
#include "admin/profiles/AutorisationsProfesseurs.h"
#include "admin/settings/AnneeScolaire.h"
#include "admin/settings/OngletAbsences.h"
#include "admin/settings/OngletDossiers.h"
#include "admin/settings/OngletOrientations.h"
#include "admin/settings/OngletInternet.h"
#include "admin/settings/Etablissement.h"
#include "admin/settings/Familles.h"
#include "admin/settings/OngletGeneral.h"
#include "admin/settings/ParametresGeneraux.h"
#include "admin/settings/Preferences.h"
#include "admin/users/AdministrationUtilisateurs.h"
#include "admin/users/ComptesIntegres.h"
#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "tables/emploidutemps/TvlCours.h"
#include "controls/RegistreCoquille.h"
#include "tables/AdministrationPourDonnees.h"
#include "recordstore/Stockage.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlService.h"

namespace tvl {

using namespace droits;

namespace {

// Asks a right of the connected professor's profile. With no professor connected (0) the && stops
// before droit is called and the answer is false; otherwise a nonzero result of droit grants the
// right.
bool ProfilConnecte(int32_t (*droit)(uint32_t, bool)) { return ProfesseurConnecte != 0 && droit(ProfesseurConnecte, false) != 0; }

// Fills a new set of rights at each call instead of keeping one, so that no answer here outlives a
// change of user.
bool DroitUtilisateur(Droit d) {
    TDroitsFonctionnels x;
    LireDroitsUtilisateurCourant(x);
    return x[d] != 0;
}

// Apart from the two resets, this only stores functions and evaluates no right. A lambda that
// reads a global such as ModeAcces therefore sees its value at the time of the call, not at
// startup.
void InitialiserDroits() {
    // Consultation starts from the initial features; ValiderConsultation later overwrites them
    // with those of the mode that was opened.
    FonctionnalitesConsultationCourantes = FonctionnalitesInitiales();
    // Puts the settings back to their defaults, including the assistant switch that
    // ActiverAssistantAppreciation changes.
    ReglagesAccesDroits = {};
    // le lecteur de la base des utilisateurs met à niveau les groupes des versions antérieures
    AdministrationDonnees.MettreAJourEnsembleDroits = MettreAJourEnsembleDroits;
    // la fusion d'un fichier de professeur ne reprend l'appel des élèves qu'avec ce droit
    AdministrationDonnees.AutoriseModificationAppel = AutoriseModificationAppel;
    // les saisies des bulletins : le droit de l'élève (son professeur principal avec le droit de son
    // profil, ou le droit de l'utilisateur) et celui de la classe
    AdministrationDonnees.SaisieAppreciationsBulletinEleve = [](uint32_t eleve) {
        // The right is read on the current student, so the table has to move; the guard is there
        // to give the caller its own position back.
        TPositionSauvee position(UniteEleves().Table());
        // A student who is not found gets false, and the right is not tested on whatever record
        // happens to be current.
        return StockageAllerAuRecord(UniteEleves().Table(), eleve) && AutoriseSaisieAppreciationBulletinEleve();
    };
    AdministrationDonnees.SaisieAppreciationsBulletinClasse = AutoriseSaisieAppreciationBulletinClasse;
    // l'appréciation d'un service pour un élève : le droit lu sur le service, la classe et l'élève
    AdministrationDonnees.SaisieAppreciationService = [](uint32_t service, uint32_t classe, uint32_t eleve) {
        // Three tables may move below, so each one has its own guard, taken before the first move.
        TPositionSauvee services(UniteServices().Table()), classes(UniteClasses().Table()), eleves(UniteEleves().Table());
        // The chain stops with false at the first record that is not found. A student number of 0
        // means that no student is targeted: the student table stays where it is and only the
        // service and the class are looked up.
        return StockageAllerAuRecord(UniteServices().Table(), service) &&
               StockageAllerAuRecord(UniteClasses().Table(), classe) &&
               (eleve == 0 || StockageAllerAuRecord(UniteEleves().Table(), eleve)) && AutoriseSaisieAppreciationService();
    };
    AdministrationDonnees.SaisieAppreciationsConseil = AutoriseSaisieAppreciationsConseil;
    AdministrationDonnees.ModifAppreciationsAutresProfesseurs = AutoriseModifAppreciationsAutresProfesseurs;
    // Compares with modification exactly, so any other value of ModeAcces answers false.
    AdministrationDonnees.ModeModification = [] { return ModeAcces == kAccesModification; };

    // From here on, the port is on the left and the rule that answers it is on the right. The two
    // names are not always the same, so follow the assignment and not the name when looking for
    // the rule behind a screen.
    AdministrationPourEcrans& e = AdministrationEcrans;
    e.EstAdministrateur = EstAdministrateur;
    e.EstAdministrateurEnModification = EstAdministrateurEnModification;
    e.AccesModification = [] { return ModeAcces == kAccesModification; };
    e.AccesConsultation = [] { return ModeAcces == kAccesConsultation; };
    // This looks at the kind of the user's group, whereas AccesConsultation above looks at the
    // access mode of the session; one can be true without the other.
    e.GroupeEnConsultation = [] { return NatureGroupeUtilisateurCourant() == ngConsultation; };
    e.AutoriseAccesFicheEleve = AutoriseAccesFicheEleve;
    e.AutoriseModifFicheEleve = AutoriseModifFicheEleve;
    // Goes through ProfilConnecte, so the answer is false when no professor is connected, whatever
    // rights the user has.
    e.AutorisationProfConsulterFichesEleves = [] { return ProfilConnecte(AutorisationProfConsulterFichesEleves); };
    // The port for the relevé is answered by the profile right on marks and bulletins; there is no
    // separate right for it here.
    e.AutorisationProfReleve = [] { return ProfilConnecte(AutorisationProfConsulterNotesBulletins); };
    e.AutoriseAccesListePersonnel = AutoriseAccesListePersonnel;
    e.AutoriseGestionInspecteurs = AutoriseGestionInspecteurs;
    e.AutoriseAccesCourriers = AutoriseAccesCourriers;
    e.AutoriseEditionLettresTypes = AutoriseEditionLettresTypes;
    e.AutoriseAccesCourriersResponsables = AutoriseAccesCourriersResponsables;
    e.AutoriseAccesCourriersProfesseurs = AutoriseAccesCourriersProfesseurs;
    e.AutoriseModifListePersonnel = AutoriseModifListePersonnel;
    e.AutoriseImportFichierNotes = AutoriseImportFichiersNotes;
    e.AutoriseImportAdministratif = AutoriseImportAdministratif;
    e.AutoriseImportGEP = AutoriseImportGEP;
    e.AutoriseGenerationFichierNotes = AutoriseGenerationFichiersNotes;
    e.AutoriseModifProfilProfesseur = AutoriseModifProfilsProfesseurs;
    e.AutoriseAccesFicheProfesseur = AutoriseAccesFicheProfesseur;
    e.AutoriseModifFicheProfesseur = AutoriseModifFicheProfesseur;
    e.AutoriseAccesAbsenceProfesseur = AutoriseAccesAbsencesProfesseurs;
    e.AutoriseAccesEmploiDuTempsProfesseur = AutoriseAccesEmploiDuTempsProfesseurs;
    e.AutoriseAccesEmploiDuTempsEleve = AutoriseAccesEmploiDuTempsEleve;
    e.AutoriseAccesCahierDeTexte = AutoriseAccesCahierDeTexte;
    e.AutoriseAccesService = AutoriseAccesService;
    // Editing simulations is granted by the right to create one, so changing that rule changes
    // both.
    e.AutoriseEditionSimulations = AutoriseCreationSimulation;
    e.AutoriseAccesNotesResultats = AutoriseAccesNotesResultats;
    e.AutoriseAccesReleve = AutoriseAccesReleve;
    e.AutoriseConsultationReleves = AutoriseConsultationReleves;
    e.AutoriseImpressionReleve = AutoriseImpressionReleve;
    e.AutoriseModifMaquetteReleve = AutoriseModifMaquetteReleve;
    e.AutoriseSaisieAppreciationsGenerales = AutoriseSaisieAppreciationsGenerales;
    e.AutoriseSaisieNotes = AutoriseSaisieNotes;
    // Reads the preference at each call, so a change made in the settings takes effect without
    // wiring the port again.
    e.MasquerConfirmations = [] { return Preferences.MasquerMessages; };
    e.AutoriseSaisieOrientation = AutoriseSaisieOrientation;
    // This port and AutoriseStatistiquesOrientation further down lead to the same function: a
    // change to that rule reaches the screens that use either name.
    e.AutoriseStatOrientation = AutoriseStatistiquesOrientation;
    e.AutoriseModifListesOrientation = AutoriseModifListesOrientation;
    // The courses are counted at each call, so the answer follows courses added or removed since
    // startup. Screens get a yes or no, not the number.
    e.BaseAvecCours = [] { return CompterCours() > 0; };
    e.AutoriseAccesPhotoEleve = AutoriseAccesPhotoEleve;
    e.AutoriseAffichagePhotoEleve = AutoriseAffichagePhotoEleve;
    e.AutoriseModifPhotoEleve = AutoriseModifPhotoEleve;
    e.AutoriseAccesAbsencesEleve = AutoriseAccesAbsences;
    e.AutoriseAccesSuiviAdministratif = AutoriseAccesSuiviAdministratif;
    e.AutoriseModifSuiviAdministratif = AutoriseModifSuiviAdministratif;
    e.AutoriseAccesBulletin = AutoriseAccesBulletin;
    e.AutoriseAccesBulletinClasse = AutoriseAccesBulletinClasse;
    e.AutoriseMenuBulletins = AutoriseMenuBulletins;
    e.AutoriseImpressionBulletin = AutoriseImpressionBulletin;
    e.AutoriseImpressionNotanet = AutoriseImpressionNotanet;
    e.AutoriseImpressions = AutoriseImpressions;
    e.AutoriseEnvoiBulletinsEmail = AutoriseEnvoiBulletinsEmail;
    e.AutoriseParametrageBulletins = AutoriseParametrageBulletins;
    e.AutoriseVerificationBulletins = AutoriseVerificationBulletins;
    e.AfficherMoyenneGenerale = [] { return AfficherMoyenneGenerale(); };
    e.AfficherResultatRegroupement = [] { return AfficherResultatRegroupement(); };
    // The setter comes from the parametres namespace and its result is passed back to the screen,
    // which can tell whether the change was accepted.
    e.ModifierAfficherResultatRegroupement = [](bool v) { return parametres::ModifierAfficherResultatRegroupement(v); };
    e.AutoriseAccesSuiviPluriannuel = AutoriseAccesSuiviPluriannuel;
    e.AutoriseAccesFicheBrevet = AutoriseAccesFicheBrevet;
    e.AutoriseModifFichesBrevets = AutoriseModifFichesBrevets;
    // The value comes from AdministrationDonnees when a screen asks for it, so it does not have to
    // be ready when this line runs. The matching setter goes through parametres.
    e.GenreArrondiBrevet = [] { return AdministrationDonnees.GenreArrondiPointsExamen(); };
    e.ModifierArrondiBrevet = [](uint8_t genre) { return parametres::ModifierArrondiBrevet(genre); };
    e.AutoriseSaisieB2i = AutoriseSaisieB2i;
    e.AutoriseSaisieAppreciationsBrevet = AutoriseSaisieAppreciationsBrevet;
    e.AutoriseAvisBrevet = AutoriseAvisBrevet;
    e.AutoriseIndicatifsBrevetEnseignant = AutoriseIndicatifsBrevetEnseignant;
    e.AutoriseExportNotanet = AutoriseExportNotanet;
    e.AutoriseAccesSimulations = AutoriseAccesSimulations;
    e.AutoriseAccesOrientation = AutoriseAccesOrientation;
    e.AutoriseAccesUnResultat = AutoriseAccesUnResultat;
    e.AutoriseResultatsProfesseurs = AutoriseResultatsProfesseurs;
    e.AutoriseResultatsGroupes = AutoriseResultatsGroupes;
    e.AutoriseAccesTousResultats = AutoriseAccesTousResultats;
    e.AutoriseZentil = AutoriseZentil;
    // The mode and the two gaps below are the default ones of the parameters: the setters that
    // follow change those defaults, not a value private to one screen.
    e.ModeZentil = [] { return GenreZentilParDefaut(); };
    e.EcartZentilHaut = [] { return EcartZentilHaut(); };
    e.EcartZentilBas = [] { return EcartZentilBas(); };
    e.ModifierModeZentil = [](uint8_t mode) { return parametres::ModifierGenreZentilParDefaut(mode); };
    e.ModifierEcartZentilHaut = [](int32_t ecart) { return parametres::ModifierEcartZentilHaut(ecart); };
    e.ModifierEcartZentilBas = [](int32_t ecart) { return parametres::ModifierEcartZentilBas(ecart); };
    e.AutoriseAccesBilanAnnuel = AutoriseAccesBilanAnnuel;
    e.AutoriseStatistiquesResultats = AutoriseStatistiquesResultats;
    e.AutoriseAccesStatistiques = AutoriseAccesStatistiques;
    e.AutoriseAccesActualites = AutoriseAccesActualites;
    e.AutoriseSaisieActualites = AutoriseSaisieActualites;
    e.AutoriseSaisieAgenda = AutoriseSaisieAgenda;
    e.AutoriseSaisieAgendaHorsModeEnseignant = AutoriseSaisieAgendaHorsModeEnseignant;
    e.AutoriseSaisieMenus = AutoriseSaisieMenus;
    e.AutoriseSaisieMenusHorsModeEnseignant = AutoriseSaisieMenusHorsModeEnseignant;
    e.AutoriseAccesVieEtablissement = AutoriseAccesVieEtablissement;
    e.AutoriseStatistiquesGenerales = AutoriseStatistiquesGenerales;
    e.AutoriseStatistiquesPunitions = AutoriseStatistiquesPunitions;
    e.AutoriseStatistiquesSanctions = AutoriseStatistiquesSanctions;
    e.AutoriseStatistiquesOrientation = AutoriseStatistiquesOrientation;
    // The professor is given by the caller and need not be the connected one.
    e.AutoriseProfVoirClasse = [](uint32_t professeur, uint32_t classe) { return AutoriseProfVoirClasse(professeur, classe); };
    // Rounding the general average has no right of its own: it takes an administrator working in
    // modification.
    e.AutoriseArrondiMoyenneGenerale = [] { return EstAdministrateurEnModification(); };
    // Takes no service or class, so the screen must already be on the right records. The data port
    // SaisieAppreciationService exists for callers that only have the numbers.
    e.AutoriseSaisieAppreciationService = [] { return AutoriseSaisieAppreciationService(); };
    e.AutoriseSaisieAppreciationAnnuelle = [] { return AutoriseSaisieAppreciationAnnuelle(); };
    e.AutoriseSaisieAppreciationBulletin = [] { return AutoriseSaisieAppreciationBulletin(); };
    e.AutoriseAccesPunition = AutoriseAccesPunition;
    e.AutoriseAccesSanction = AutoriseAccesSanction;
    // le droit « accès aux absences de la semaine en cours » du groupe de l'utilisateur
    e.EstAccesAbsencesLimiteSemaine = [] { return DroitUtilisateur(Droit::SBAccesAbsenceSemaineConsult); };
    e.AutoriseAccesToutesAbsences = AutoriseAccesToutesAbsences;
    e.NombreSemainesAvantAccesAbsences = NombreSemainesAvantAccesAbsences;
    e.NombreSemainesApresAccesAbsences = NombreSemainesApresAccesAbsences;
    // Two ports cover the entry of absences, each with its own rule: this one and the variant
    // named for modification. A screen has to pick the one that suits it.
    e.AutoriseSaisieAbsences = AutoriseSaisieAbsences;
    e.AutoriseSaisieAbsencesEnModification = AutoriseSaisieAbsencesEnModification;
    e.AutoriseAccesAbsencesSemaine = AutoriseAccesAbsencesSemaine;
    e.AutoriseAccesAbsencesProfesseurs = AutoriseAccesAbsencesProfesseurs;
    e.EstUtilisateurSaisieAbsences = EstUtilisateurSaisieAbsences;
    e.AutorisePublipostage = AutorisePublipostage;
    e.AutorisePublipostageEleves = AutorisePublipostageEleves;
    e.AutorisePublipostageProfesseurs = AutorisePublipostageProfesseurs;
    e.AutorisePublipostagePersonnel = AutorisePublipostagePersonnel;
    e.AutorisePublipostagePunitions = AutorisePublipostagePunitions;
    e.AutorisePublipostageSanctions = AutorisePublipostageSanctions;
    e.AutoriseEnvoiSMSAbsences = AutoriseEnvoiSMSAbsences;
    e.AutoriseFonctionsSMS = AutoriseFonctionsSMS;
    e.AutoriseEnvoiSMSEleves = AutoriseEnvoiSMSEleves;
    e.AutoriseEnvoiSMSProfesseurs = AutoriseEnvoiSMSProfesseurs;
    e.AutoriseEnvoiSMSPersonnel = AutoriseEnvoiSMSPersonnel;
    e.AutoriseSMSPunitions = AutoriseSMSPunitions;
    e.AutoriseSMSSanctions = AutoriseSMSSanctions;
    e.AutoriseStatistiquesAbsences = AutoriseStatistiquesAbsences;
    // The argument is set to 0 here, so a screen cannot ask this question for another value.
    e.AutoriseToutesStatistiquesAbsences = [] { return AutoriseToutesStatistiquesAbsences(0); };
    e.ActiviteFiliere = [] { return ActiviteFiliere(); };
    e.AutoriseListeAppelsNonFaits = AutoriseListeAppelsNonFaits;
    e.AutoriseSaisiePunition = AutoriseSaisiePunition;
    e.AutoriseParametrerPunitions = AutoriseParametrerPunitions;
    e.AutoriseCreationMotifPunition = AutoriseCreationMotifPunition;
    e.AutoriseSaisieSanction = AutoriseSaisieSanction;
    e.AutoriseParametrerSanctions = AutoriseParametrerSanctions;
    e.DonnerJourOuvreProche = RamenerSurJourOuvre;
    e.EstJourOuvreAnnee = EstJourOuvreAnnee;
    e.AutoriseAssistantAppreciation = AutoriseAssistantAppreciation;
    // The raw switch, as last set by ActiverAssistantAppreciation. EstAssistantAppreciationActif,
    // wired just after, is answered by a function of its own and may not give the same result.
    e.AssistantAppreciationActif = [] { return ReglagesAccesDroits.AssistantAppreciationActif; };
    // Changes the switch in memory and saves nothing here; the next InitialiserDroits resets it.
    e.ActiverAssistantAppreciation = [](bool actif) { ReglagesAccesDroits.AssistantAppreciationActif = actif; };
    e.EstAssistantAppreciationActif = EstAssistantAppreciationActif;
    e.AutoriseCorrecteurOrthographique = AutoriseCorrecteurOrthographique;
    e.AutoriseSaisieAppreciationBulletinEleve = AutoriseSaisieAppreciationBulletinEleve;
    // l'appréciation de la classe pour un service (le droit de saisie du service, lu sur le service
    // et sa classe)
    e.AutoriseSaisieAppreciationGeneraleClasse = [](uint32_t service, uint32_t classe) {
        // Only the service table moves. The class is passed on by number, unlike in
        // SaisieAppreciationService, which makes the class current as well.
        TPositionSauvee services(UniteServices().Table());
        // An unknown service gives false before the right is tested.
        return StockageAllerAuRecord(UniteServices().Table(), service) && AutoriseSaisieAppreciationServicePourClasse(classe);
    };
    e.AutoriseSaisieCahierDeTexte = AutoriseSaisieCahierDeTexte;
    e.AutoriseConsultationCahierDeTexte = AutoriseConsultationCahierDeTexte;
    e.AutoriseRecapCahierDeTexte = AutoriseRecapCahierDeTexte;
}

// Les ports sont remis par les dossiers qui les déclarent.
void FinaliserDroits() {}

// Le superviseur connecté en modification change le mot de passe de l'établissement, un professeur
// connecté le sien.
void InitialiserMotDePasse() {
    // The first lambda opens the dialog and the second says when the command is allowed. The
    // dialog itself finds out whose password changes: the connected professor's if there is one,
    // otherwise the supervisor's. Both conditions require modification, since the new password is
    // written to the user or professor record.
    RegistreCoquille().AjouterCommande({"CmdChangerMotDePasse", "FenCmdChangerMotDePasse", "MenuFichier", 40, 0, -1, 0,
                                        [](int32_t) { OuvrirFicheMotDePasse(mmModification); },
                                        [] { return EstSuperviseurEnModification() || EstModeEnseignantEnModification(); }});
    // Un professeur nommé, connecté en modification, change son propre identifiant.
    RegistreCoquille().AjouterCommande({"CmdModifierSonLoginParProf", "FenCmdModifierSonLoginParProf", "MenuFichier", 41, 0, -1, 0,
                                        [](int32_t) { ModifierIdentifiantProfesseur(); },
                                        [] { return EstModeEnseignantEnModification() && ProfesseurConnecte > 1; }});
}

// Rows count on those above them, as the comments between them say, so a new module goes after
// whatever it uses. A null second function means that the module has nothing to undo at the end.
constexpr Module kModules[] = {
    {"DroitsFonctionnels", InitialiserDroits, FinaliserDroits},
    {"MotDePasse", InitialiserMotDePasse, nullptr},
    {"Parametres", InitialiserBlocsParametres, FinaliserBlocsParametres},
    {"ReglesAnnee", InitialiserReglesAnnee, FinaliserReglesAnnee},
    // les valeurs par défaut du démarrage, une fois les droits et les paramètres prêts
    {"DefautsParametres", InitialiserDefautsParametres, nullptr},
    {"Nettoyage", InitialiserNettoyage, FinaliserNettoyage},
    {"Compteurs", InitialiserCompteurs, FinaliserCompteurs},
    {"ConversionBaseExemple", InitialiserConversionBaseExemple, nullptr},
    {"ParametresGeneraux", InitialiserParametresGeneraux, FinaliserParametresGeneraux},
    {"AutorisationsProfesseurs", InitialiserAutorisationsProfesseurs, FinaliserAutorisationsProfesseurs},
    {"AdministrationUtilisateurs", InitialiserAdministrationUtilisateurs, FinaliserAdministrationUtilisateurs},
    // les comptes et groupes du personnel, en place avant la première lecture du fichier des profils
    {"ComptesIntegres", InitialiserComptesIntegres, FinaliserComptesIntegres},
    {"ModesConsultation", InitialiserModesConsultation, FinaliserModesConsultation},
    // les onglets s'inscrivent une fois la fenêtre des paramètres prête, son registre vidé
    {"AnneeScolaire", InitialiserAnneeScolaire, FinaliserAnneeScolaire},
    {"OngletEtablissement", InitialiserOngletEtablissement, FinaliserOngletEtablissement},
    {"OngletGeneral", InitialiserOngletGeneral, FinaliserOngletGeneral},
    {"Preferences", InitialiserPreferences, FinaliserPreferences},
    {"OngletFamilles", InitialiserOngletFamilles, FinaliserOngletFamilles},
    {"OngletAbsences", InitialiserOngletAbsences, FinaliserOngletAbsences},
    {"OngletDossiers", InitialiserOngletDossiers, FinaliserOngletDossiers},
    {"OngletOrientations", InitialiserOngletOrientations, FinaliserOngletOrientations},
    {"OngletInternet", InitialiserOngletInternet, FinaliserOngletInternet},
};

} // namespace

// kModules lives as long as the program, so the list handed out stays valid after the call.
ListeModules ModulesAdmin() { return kModules; }

} // namespace tvl
