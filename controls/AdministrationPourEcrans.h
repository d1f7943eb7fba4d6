#pragma once
// The user's rights and the base's settings that the screens read, installed by administration
// (users, groups and their rights). Unset, every right answers no but where a default says otherwise.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace tvl {

// The base's access mode alone, as the rights read while administration does not say more:
// modification; modification with the user's session not locked.
bool ModeAccesEnModification();
bool ModeAccesEnModificationNonVerrouille();

// How the multi-year follow-up shows the history, kept with the base: years shown by kind (0 = not
// chosen yet) and four options.
struct ParametresHistorique {
    int32_t AnneesEleves = 0;
    int32_t AnneesClasses = 0;
    int32_t AnneesProfesseurs = 0;
    bool DerniereAnneeSeule = false;
    bool SansGraphes = false;
    bool NomsProfesseurs = false;
    bool NombreClasses = false;
};

// Declared before the struct: a default below answers from another of its slots.
struct AdministrationPourEcrans;
extern AdministrationPourEcrans AdministrationEcrans;

struct AdministrationPourEcrans {
    std::function<bool()> EstAdministrateur = [] { return false; };
    // Access for modification (not consultation).
    std::function<bool()> AccesModification = [] { return false; };
    std::function<bool()> AccesConsultation = [] { return false; };
    // The logged-in user's group is of the consultation kind; the shell opens the base read-only.
    std::function<bool()> GroupeEnConsultation = [] { return false; };
    std::function<bool()> AutoriseAccesFicheEleve = [] { return false; };
    // For a connected teacher, his profile opens the pupils' files to him.
    std::function<bool()> AutorisationProfConsulterFichesEleves = [] { return false; };
    // A setting of the base, on until administration says otherwise.
    std::function<bool()> ActiviteEntreprises = [] { return true; };
    // The base's preference that keeps the file names made automatically to 8 characters.
    std::function<bool()> NomFichierDos = [] { return false; };
    // The base's preference that sends the teachers' marks files as zip archives.
    std::function<bool()> CompressionFichiersNotes = [] { return false; };
    // The base's preferences let report cards print the general average.
    std::function<bool()> ImpressionMoyenneGeneraleAutorisee = [] { return true; };
    // The setting of the base that opens the ENT logins (their columns stay hidden without it).
    std::function<bool()> ActiviteENT = [] { return false; };
    // The setting of the base that opens the statistics per stream.
    std::function<bool()> ActiviteFiliere = [] { return false; };
    std::function<bool()> AutoriseAccesListePersonnel = [] { return false; };
    std::function<bool()> AutoriseGestionInspecteurs = [] { return false; };
    // Create, modify and delete in the lists of the staff and of the inspectors.
    std::function<bool()> AutoriseModifListePersonnel = [] { return false; };
    std::function<bool()> AutoriseImportFichierNotes = [] { return false; };
    // The imports of the administrative files (the ministry's pupils extract); by default not.
    std::function<bool()> AutoriseImportAdministratif = [] { return false; };
    // The import of chosen data of the older administrative database; by default not.
    std::function<bool()> AutoriseImportGEP = [] { return false; };
    std::function<bool()> AutoriseGenerationFichierNotes = [] { return false; };
    std::function<bool()> AutoriseModifProfilProfesseur = [] { return false; };
    std::function<bool()> AutoriseAccesFicheProfesseur = [] { return false; };
    std::function<bool()> AutoriseModifFicheProfesseur = [] { return false; };
    std::function<bool()> AutoriseAccesAbsenceProfesseur = [] { return false; };
    std::function<bool()> AutoriseAccesEmploiDuTempsProfesseur = [] { return false; };
    std::function<bool()> AutoriseAccesCahierDeTexte = [] { return false; };
    std::function<bool()> AutoriseAccesService = [] { return false; };
    std::function<bool()> AutoriseAccesReleve = [] { return false; };
    // The marks tab and its averages; without administration nobody restricts them.
    std::function<bool()> AutoriseAccesNotesResultats = [] { return true; };
    // The transcripts: consulted (a named teacher, or the right to reach them), printed, and their
    // templates changed (an administrator in modification mode, or a teacher's profile).
    std::function<bool()> AutoriseConsultationReleves = [] { return false; };
    std::function<bool()> AutoriseImpressionReleve = [] { return false; };
    std::function<bool()> AutoriseModifMaquetteReleve = [] { return false; };
    // The general appraisals (transcript foot): modification mode and an administrator, or a
    // teacher whose profile allows them.
    std::function<bool()> AutoriseSaisieAppreciationsGenerales = [] { return false; };
    // Marks may be typed and tests changed: modification mode and the user's right.
    std::function<bool()> AutoriseSaisieNotes = [] { return false; };
    // The user's preference hides the confirmation messages (each is then taken as yes).
    std::function<bool()> MasquerConfirmations = [] { return false; };
    // In teacher mode, the teacher's profile opens the mark sheets to him.
    std::function<bool()> AutorisationProfReleve = [] { return false; };
    std::function<bool()> AutoriseSaisieOrientation = [] { return false; };
    std::function<bool()> AutoriseStatOrientation = [] { return false; };
    // The guidance settings and reference lists changed: modification mode, the right, no teacher.
    std::function<bool()> AutoriseModifListesOrientation = [] { return false; };
    // The base has courses (timetable).
    std::function<bool()> BaseAvecCours = [] { return false; };

    // The rights on the pupils; by default those of the base's access mode (the photo as the file).
    std::function<bool()> AutoriseModifFicheEleve = [] { return ModeAccesEnModificationNonVerrouille(); };
    std::function<bool()> EstAdministrateurEnModification = [] { return ModeAccesEnModification(); };
    std::function<bool()> AutoriseAccesPhotoEleve = [] { return true; };
    std::function<bool()> AutoriseAffichagePhotoEleve = [] { return true; };
    std::function<bool()> AutoriseModifPhotoEleve = [] { return AdministrationEcrans.AutoriseModifFicheEleve(); };

    // The pages of a pupil's file.
    std::function<bool()> AutoriseAccesAbsencesEleve = [] { return false; };
    std::function<bool()> AutoriseAccesEmploiDuTempsEleve = [] { return false; };
    std::function<bool()> AutoriseAccesSuiviAdministratif = [] { return false; };
    std::function<bool()> AutoriseModifSuiviAdministratif = [] { return false; };
    std::function<bool()> AutoriseAccesBulletin = [] { return false; };
    // The general report card of a class, on screen and printed (a named teacher: head teacher).
    std::function<bool()> AutoriseAccesBulletinClasse = [] { return false; };
    // The report cards' menu: a teacher, or the right to reach, set up or check the report cards;
    // without administration nobody restricts it.
    std::function<bool()> AutoriseMenuBulletins = [] { return true; };
    // The user may print the report cards; may send them by e-mail too.
    std::function<bool()> AutoriseImpressionBulletin = [] { return false; };
    // The national-exam sheet may be printed.
    std::function<bool()> AutoriseImpressionNotanet = [] { return false; };
    // The print commands of the menu form (the consultation mode's printouts feature); without
    // administration nobody restricts them.
    std::function<bool()> AutoriseImpressions = [] { return true; };
    std::function<bool()> AutoriseEnvoiBulletinsEmail = [] { return false; };
    // Report-card templates and customisation (no teacher, modification mode and the right); the
    // checking of the report cards (for a teacher, being head teacher of a class).
    std::function<bool()> AutoriseParametrageBulletins = [] { return false; };
    std::function<bool()> AutoriseVerificationBulletins = [] { return false; };
    // The base's setting that shows the general average (on by default); the report-card template
    // editor offers the general average only while it is on.
    std::function<bool()> AfficherMoyenneGenerale = [] { return true; };
    // The base's setting that lays the class results out as the report card does (off by default), and
    // its journalled change (False when refused).
    std::function<bool()> AfficherResultatRegroupement = [] { return false; };
    std::function<bool(bool)> ModifierAfficherResultatRegroupement = [](bool) { return false; };
    std::function<bool()> AutoriseAccesSuiviPluriannuel = [] { return false; };
    std::function<bool()> AutoriseAccesFicheBrevet = [] { return false; };
    // The national exam: the pupils' exam information changed (A2 level, opinion), the B2I entered,
    // the ministry's file written; the simulations' results consulted. By default not.
    std::function<bool()> AutoriseModifFichesBrevets = [] { return false; };
    std::function<bool()> AutoriseSaisieB2i = [] { return false; };
    // The base's rounding kind of the exam points (1 up to the half point, 2 up to the point; 1 by
    // default) and its journalled change (False when refused or unchanged).
    std::function<uint8_t()> GenreArrondiBrevet = [] { return uint8_t(1); };
    std::function<bool(uint8_t genre)> ModifierArrondiBrevet = [](uint8_t) { return false; };
    std::function<bool()> AutoriseExportNotanet = [] { return false; };
    // The brevet appraisals of a discipline (beside a teacher's own pupils), the head's opinion, and a
    // head teacher's brevet indications. By default not.
    std::function<bool()> AutoriseSaisieAppreciationsBrevet = [] { return false; };
    std::function<bool()> AutoriseAvisBrevet = [] { return false; };
    std::function<bool()> AutoriseIndicatifsBrevetEnseignant = [] { return false; };
    std::function<bool()> AutoriseAccesSimulations = [] { return false; };
    std::function<bool()> AutoriseAccesOrientation = [] { return false; };
    // The results tab and its pages: one results right at least, then the teachers' and the groups'
    // pages, the Zentil page, the annual review, and the class profile view. By default not.
    std::function<bool()> AutoriseAccesUnResultat = [] { return false; };
    std::function<bool()> AutoriseResultatsProfesseurs = [] { return false; };
    std::function<bool()> AutoriseResultatsGroupes = [] { return false; };
    // Every teacher's results, not only one's own services: a teacher who has it keeps the radar
    // and the gap graph of a class he is not head teacher of.
    std::function<bool()> AutoriseAccesTousResultats = [] { return false; };
    std::function<bool()> AutoriseZentil = [] { return false; };
    // The base's parameters of the Zentil page: the reference population (1 the level, 2 the whole
    // establishment) and the gaps above and below, in quarter points (1 to 40). Each change is a
    // journalled parameter order that marks the base modified; false when unchanged, out of range
    // or refused (consultation).
    std::function<uint8_t()> ModeZentil = [] { return uint8_t(2); };
    std::function<int32_t()> EcartZentilHaut = [] { return int32_t(2); };
    std::function<int32_t()> EcartZentilBas = [] { return int32_t(2); };
    std::function<bool(uint8_t mode)> ModifierModeZentil = [](uint8_t) { return false; };
    std::function<bool(int32_t ecart)> ModifierEcartZentilHaut = [](int32_t) { return false; };
    std::function<bool(int32_t ecart)> ModifierEcartZentilBas = [](int32_t) { return false; };
    std::function<bool()> AutoriseAccesBilanAnnuel = [] { return false; };
    std::function<bool()> AutoriseStatistiquesResultats = [] { return false; };
    // The statistics tab and its pages: the tab opens for any of them; the establishment statistics
    // need an administrator outside teacher mode, the others the statistics right of their subject.
    std::function<bool()> AutoriseAccesStatistiques = [] { return false; };
    // The web publication: news consulted or entered, agenda and menus entered (a connected teacher
    // by his profile; the variants without a teacher refuse him), and any of these pages.
    std::function<bool()> AutoriseAccesActualites = [] { return false; };
    std::function<bool()> AutoriseSaisieActualites = [] { return false; };
    std::function<bool()> AutoriseSaisieAgenda = [] { return false; };
    std::function<bool(int32_t)> AutoriseSaisieAgendaHorsModeEnseignant = [](int32_t) { return false; };
    std::function<bool()> AutoriseSaisieMenus = [] { return false; };
    std::function<bool()> AutoriseSaisieMenusHorsModeEnseignant = [] { return false; };
    std::function<bool()> AutoriseAccesVieEtablissement = [] { return false; };
    std::function<bool()> AutoriseStatistiquesGenerales = [] { return false; };
    std::function<bool()> AutoriseStatistiquesPunitions = [] { return false; };
    std::function<bool()> AutoriseStatistiquesSanctions = [] { return false; };
    std::function<bool()> AutoriseStatistiquesOrientation = [] { return false; };
    // The averages table: the connected teacher may see the class's general averages (head teacher,
    // or his profile shows the other teachers' services); the general average's rounding of the
    // classes may be changed (an administrator in modification mode). By default not.
    std::function<bool(uint32_t professeur, uint32_t classe)> AutoriseProfVoirClasse = [](uint32_t, uint32_t) { return false; };
    std::function<bool()> AutoriseArrondiMoyenneGenerale = [] { return false; };
    // The user may write the subject appraisals of the report cards, the annual appraisals.
    std::function<bool()> AutoriseSaisieAppreciationService = [] { return false; };
    std::function<bool()> AutoriseSaisieAppreciationAnnuelle = [] { return false; };
    // The report cards' general appraisals and the exam opinion may be typed; by default not.
    std::function<bool()> AutoriseSaisieAppreciationBulletin = [] { return false; };
    // The communication view (no teacher, not in consultation, one of the letter rights); the
    // letter templates changed.
    std::function<bool()> AutoriseAccesCourriers = [] { return false; };
    std::function<bool()> AutoriseEditionLettresTypes = [] { return false; };
    // The letters and text messages sent to guardians (and pupils), to teachers, may be seen.
    std::function<bool()> AutoriseAccesCourriersResponsables = [] { return false; };
    std::function<bool()> AutoriseAccesCourriersProfesseurs = [] { return false; };
    // The base's text-message service switch: off, no text-message page, column or button shows.
    std::function<bool()> ActiviteSMS = [] { return false; };
    // The base's date and time of the last update of the states of the SMS sent, 0 when never; the
    // update writes it.
    std::function<double()> DateDerniereMAJSMS = [] { return 0.0; };
    std::function<void(double date)> ModifierDateDerniereMAJSMS = [](double) {};
    // The parameters' update after an import of absences from the older administrative database:
    // the base keeps its absences in that database's exchange format. Nothing until administration
    // answers.
    std::function<void()> ParametresMettreAJourApresImport = [] {};
    // What letters print of the base's parameters: the number of the last letter numbered, the
    // establishment's town and web-site address.
    std::function<int32_t()> NumeroCourrier = [] { return int32_t(0); };
    // The counter raised by one and read in one bracket: the number of the letter about to be
    // printed; 0 when the base refuses the change.
    std::function<int32_t()> TirerNumeroCourrier = [] { return int32_t(0); };
    std::function<std::string()> VilleEtablissement = [] { return std::string(); };
    // What the national-exam documents print of the establishment's identity.
    std::function<std::string()> NomEtablissement = [] { return std::string(); };
    std::function<std::string()> CodePostalEtablissement = [] { return std::string(); };
    std::function<std::string()> AcademieEtablissement = [] { return std::string(); };
    std::function<std::string()> DepartementEtablissement = [] { return std::string(); };
    std::function<std::string()> AdresseHttpEtablissement = [] { return std::string(); };
    // The establishment number of the base, sent with every SMS; none forbids SMS.
    std::function<std::string()> NumeroEtablissement = [] { return std::string(); };
    std::function<bool()> AutoriseAccesPunition = [] { return false; };
    std::function<bool()> AutoriseAccesSanction = [] { return false; };
    // The user may create and define simulations of averages; by default not.
    std::function<bool()> AutoriseEditionSimulations = [] { return false; };
    // The connected teacher's flag of the teachers' personal data.
    std::function<bool()> DrapeauProfesseurConnecte = [] { return false; };
    // The settings dialog is there to be opened; by default not, and the choice dialogs offer no
    // "Nouveau".
    std::function<bool()> ParametresGenerauxOfferts = [] { return false; };
    // The settings dialog opened on a tab and a page; answers, for the general tab, the position in
    // the label index of the one row selected there (0 otherwise). By default nothing opens: 0.
    std::function<int32_t(int onglet, int page)> OuvrirParametresGeneraux = [](int, int) { return int32_t(0); };
    // The base's setting that tells the services' mode; 1 hides the services button.
    std::function<int()> ParametreServices = [] { return 2; };

    // The weeks whose absences may be seen in consultation.
    std::function<bool()> EstAccesAbsencesLimiteSemaine = [] { return false; };
    std::function<bool()> AutoriseAccesToutesAbsences = [] { return false; };
    std::function<int32_t()> NombreSemainesAvantAccesAbsences = [] { return 0; };
    std::function<int32_t()> NombreSemainesApresAccesAbsences = [] { return 0; };
    // The absence screens of school life: the user may enter absences (with and without the base in
    // modification and the user's weeks checked), see the teachers' absences, is in a group that only
    // enters absences, may mail-merge letters, send absence text messages, see the absence
    // statistics, the list of courses whose roll call is not done, enter punishments or sanctions.
    std::function<bool()> AutoriseSaisieAbsences = [] { return false; };
    std::function<bool()> AutoriseSaisieAbsencesEnModification = [] { return false; };
    std::function<bool()> AutoriseAccesAbsencesSemaine = [] { return false; };
    std::function<bool()> AutoriseAccesAbsencesProfesseurs = [] { return false; };
    std::function<bool()> EstUtilisateurSaisieAbsences = [] { return false; };
    std::function<bool()> AutorisePublipostage = [] { return false; };
    // The free mail merge to pupils and their guardians, to teachers, to staff and inspectors; by
    // default none.
    std::function<bool()> AutorisePublipostageEleves = [] { return false; };
    std::function<bool()> AutorisePublipostageProfesseurs = [] { return false; };
    std::function<bool()> AutorisePublipostagePersonnel = [] { return false; };
    // The letters about punishments and about sanctions; by default none.
    std::function<bool()> AutorisePublipostagePunitions = [] { return false; };
    std::function<bool()> AutorisePublipostageSanctions = [] { return false; };
    std::function<bool()> AutoriseEnvoiSMSAbsences = [] { return false; };
    // The SMS functions at all, the SMS to pupils' families, to teachers, to staff, about
    // punishments and about sanctions; by default none.
    std::function<bool()> AutoriseFonctionsSMS = [] { return false; };
    std::function<bool()> AutoriseEnvoiSMSEleves = [] { return false; };
    std::function<bool()> AutoriseEnvoiSMSProfesseurs = [] { return false; };
    std::function<bool()> AutoriseEnvoiSMSPersonnel = [] { return false; };
    std::function<bool()> AutoriseSMSPunitions = [] { return false; };
    std::function<bool()> AutoriseSMSSanctions = [] { return false; };
    std::function<bool()> AutoriseStatistiquesAbsences = [] { return false; };
    // The right to every absence statistic: without it only the per-pupil recap and the class rates.
    std::function<bool()> AutoriseToutesStatistiquesAbsences = [] { return false; };
    std::function<bool()> AutoriseListeAppelsNonFaits = [] { return false; };
    std::function<bool()> AutoriseSaisiePunition = [] { return false; };
    // The user may set up the punishments' natures, create punishments' reasons; by default not.
    std::function<bool()> AutoriseParametrerPunitions = [] { return false; };
    std::function<bool()> AutoriseCreationMotifPunition = [] { return false; };
    std::function<bool()> AutoriseSaisieSanction = [] { return false; };
    // The user may set up the sanctions' natures; by default not.
    std::function<bool()> AutoriseParametrerSanctions = [] { return false; };
    // The school year's worked days: the date itself when worked, else (after the message naming the
    // date and why, when asked) the nearest earlier worked day of the year, else the next one, at
    // midnight; whether a date is a worked day of the year (public holidays counted as closed when
    // asked). Unset: every date is worked.
    std::function<double(bool avecMessage, double date)> DonnerJourOuvreProche = [](bool, double d) { return d; };
    std::function<bool(bool avecFeries, double date)> EstJourOuvreAnnee = [](bool, double) { return true; };

    // The report cards' print options (19 flags of the base's parameters) written as one change of
    // the base; false when nothing was written (the default).
    std::function<bool(const std::array<uint8_t, 19>& options)> ModifierOptionsImpressionBulletins =
        [](const std::array<uint8_t, 19>&) { return false; };
    // The automatic import's settings block (344 bytes of the base's parameters) written as one
    // change of the base, an empty folder given the product's default. False when nothing was
    // written (the default).
    std::function<bool(const std::array<uint8_t, 344>& bloc)> ModifierParametresImportAuto =
        [](const std::array<uint8_t, 344>&) { return false; };

    // The parameters screen's list of regimes, when it exists, built again; by default nothing.
    std::function<void()> ActualiserListeRegimeEleve = [] {};

    // The appraisal assistant: allowed to the user; the program-wide switch as set, switched on or
    // off; in use (allowed and switched on).
    std::function<bool()> AutoriseAssistantAppreciation = [] { return false; };
    std::function<bool()> AssistantAppreciationActif = [] { return false; };
    std::function<void(bool actif)> ActiverAssistantAppreciation = [](bool) {};
    std::function<bool()> EstAssistantAppreciationActif = [] { return false; };
    std::function<bool()> AutoriseCorrecteurOrthographique = [] { return false; };
    // The general appraisals of the current pupil may be typed (modification mode and the right; a
    // named teacher: head teacher of the pupil).
    std::function<bool()> AutoriseSaisieAppreciationBulletinEleve = [] { return false; };
    // The general appraisal of a class for a service (record numbers).
    std::function<bool(uint32_t service, uint32_t classe)> AutoriseSaisieAppreciationGeneraleClasse =
        [](uint32_t, uint32_t) { return false; };
    // The notebook: written by the user (a connected teacher by his profile), and consulted per class
    // with no teacher connected.
    std::function<bool()> AutoriseSaisieCahierDeTexte = [] { return false; };
    std::function<bool()> AutoriseConsultationCahierDeTexte = [] { return false; };
    // The notebook's recaps (a connected teacher by his profile's consulting right).
    std::function<bool()> AutoriseRecapCahierDeTexte = [] { return false; };
    // The history display parameters of the open base; written as one journalled change.
    std::function<ParametresHistorique()> ParametresAffichageHistorique = [] { return ParametresHistorique{}; };
    std::function<bool(const ParametresHistorique&)> ModifierParametresAffichageHistorique =
        [](const ParametresHistorique&) { return false; };
};

} // namespace tvl
