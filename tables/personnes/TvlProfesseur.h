#pragma once
// The teachers of the base: name, first name, civility, coded password, authorisation profile,
// discipline, personal-data record, extraction and history flags and the generation number of the
// teacher's marks file. Every base holds the default teacher (Ident 1, empty name) first.
// The unit also keeps the teacher for whom the program works in teacher mode.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/LongSet.h"

#include "tables/Referentiels.h"
#include "tables/ShortString.h"
#include "tables/UniteTable.h"
#include "tables/utilisateurs/ConnexionEnseignant.h" // the connected teacher

namespace tvl {

class TTableauIndices;

struct Professeur {
    int32_t CleFichier;
    uint32_t Ident;
    uint8_t Extrait; // local mark: never journalled, not in the per-table file
    ShortString<30> Nom;
    ShortString<16> Prenom;
    uint8_t Remplissage[3];
    uint32_t Civilite; // record numbers, 0: none
    uint32_t NumeroGeneration;
    ShortString<16> MotDePasse; // coded (16 characters)
    uint8_t MotDePasseParProfesseur;
    uint8_t Historique;
    uint8_t Remplissage2;
    uint32_t Autorisation;
    uint32_t InfosProfesseur;
    uint32_t Discipline; // not in the single-file base
};
static_assert(sizeof(Professeur) == 100 && offsetof(Professeur, Extrait) == 8 && offsetof(Professeur, Nom) == 9 &&
              offsetof(Professeur, Prenom) == 40 && offsetof(Professeur, Civilite) == 60 &&
              offsetof(Professeur, MotDePasse) == 68 && offsetof(Professeur, MotDePasseParProfesseur) == 85 &&
              offsetof(Professeur, Autorisation) == 88 && offsetof(Professeur, Discipline) == 96);

constexpr uint32_t CM_CREER_PROFESSEURS_PAR_DEFAUT = 0x80120000;
constexpr uint32_t CM_CREER_PROFESSEUR = 0x80120100;
constexpr uint32_t CM_MODIFIER_PROFESSEUR = 0x80120200;
constexpr uint32_t CM_MODIFIER_MOT_DE_PASSE_PROFESSEUR = 0x80120203;
constexpr uint32_t CM_INITIALISER_MOT_DE_PASSE_PROFESSEURS_DU_TABLEAU = 0x80120204;
constexpr uint32_t CM_MODIFIER_MOT_DE_PASSE_PROFESSEURS_DU_TABLEAU = 0x80120205;
constexpr uint32_t CM_AFFECTER_MOT_DE_PASSE_ALEATOIRE_PROFESSEURS_DU_TABLEAU = 0x80120206;
constexpr uint32_t CM_MODIFIER_CIVILITE_PROFESSEUR = 0x80120207;
constexpr uint32_t CM_MODIFIER_CIVILITE_PROFESSEURS_DU_TABLEAU = 0x80120208;
constexpr uint32_t CM_MODIFIER_NUMERO_GENERATION_PROFESSEUR = 0x8012020B;
constexpr uint32_t CM_MODIFIER_ATTRIBUT_HISTORIQUE_PROFESSEUR = 0x8012020C;
constexpr uint32_t CM_MODIFIER_AUTORISATION_PROFESSEUR = 0x8012020D;
constexpr uint32_t CM_MODIFIER_AUTORISATION_PROFESSEURS_DU_TABLEAU = 0x8012020E;
constexpr uint32_t CM_ARCHIVER_PROFESSEUR = 0x8012020F;
constexpr uint32_t CM_MODIFIER_LOGIN_PROFESSEURS_DU_TABLEAU = 0x80120210;
constexpr uint32_t CM_MODIFIER_MOT_DE_PASSE_INTERNET_PROFESSEURS_DU_TABLEAU = 0x80120211;
constexpr uint32_t CM_MODIFIER_LOGIN_ENT_PROFESSEURS_DU_TABLEAU = 0x80120212;
constexpr uint32_t CM_SUPPRIMER_PROFESSEUR = 0x80120300;
constexpr uint32_t CM_SUPPRIMER_PROFESSEURS_DU_TABLEAU = 0x80120302;

// The base being read is a teacher's file (its header names the teacher).
extern bool FichierProfesseurEnCours;
// Leaves teacher mode.
void ReinitialiserProfesseurConnecte();
// Once the tables of a teacher's file are read: the connected teacher is the record the file's
// teacher was read into or paired with, none when the file did not hold it (the header's Ident is
// never taken for a record number).
void ProfesseursTerminerChargement();

// The users base's supervisor password, else the coded empty password.
std::string LireMotDePasseSuperviseur();

// What the teachers ask of the tables built after them. Unset, there is nothing more to delete.
struct TablesPourProfesseurs {
    // Run inside the bracket of a deletion (`Suppression`) or an archiving (`Archivage`) of a
    // teacher, once it is found again; each may move the teachers cursor (it is put back after).
    std::vector<std::function<void(uint32_t professeur)>> Suppression;
    std::vector<std::function<void(uint32_t professeur)>> Archivage;
    // Run inside the bracket of a creation once the teacher (new, or brought back from the
    // archive) has its personal data: the punishments' requester lists, the absences' teacher sets,
    // the roll-call's teacher set. The teacher is current again after each.
    std::vector<std::function<void(uint32_t professeur)>> Creation;
    // A creation met a teacher of the same name and first name (current after each): `ramene`
    // when he was brought back from the archive (the absence recap's selections take him), in
    // every case the absence statistics' teacher set, when in use, takes him.
    std::vector<std::function<void(uint32_t professeur, bool ramene)>> Homonyme;
    // The teacher of a teacher's file merged into the base, once met (current): the checks of its
    // services' tests for old files, the deletion of its simulations.
    std::vector<std::function<void(uint32_t professeur)>> FichierFusionne;
    // A teacher read from an older per-table file named its sub-family by this Ident (as read):
    // the families link it when that sub-family's family is of the teachers' kind.
    std::function<void(uint32_t identSousFamille, uint32_t professeur)> RattacherSousFamille = [](uint32_t, uint32_t) {};
};
extern TablesPourProfesseurs TablesProfesseurs;

// The set the teacher screens fill and read (record numbers).
extern LongSet ProfesseursSelectionEcran;
// The teachers selected on the screens in the order they were added (record numbers); an entry set
// to 0 keeps its rank, by which other screens give each teacher a colour.
extern std::vector<uint32_t> ProfesseursSelectionnesOrdonnes;
// Follows a new selection: with two or more teachers, those not yet listed are appended; when none
// was, the entries no longer selected become 0. With one or none, the list is that teacher alone.
void SuivreSelectionProfesseursOrdonnes(const std::vector<uint32_t>& selection);

// A new record (ProfesseursInitialiserEnregistrement): zero, then extracted, profile 1 and the coded
// fixed default password.
TVL_DECLARER_UNITE(Professeur, Professeurs, ProfesseurCourant)

// --- The default teacher and creation
void ProfesseursCreerParDefaut();
// Cut to 30 and 16 characters; an archived homonym is brought back. The teacher is current.
bool CreerProfesseur(const std::string& nom, const std::string& prenom);
bool ProfesseurRestaurerHomonymeArchive(const Professeur& image);

// --- Generators (the system's cryptographic source)
std::string GenererMotDePasseAleatoire(int n);
// Coded logins of the current teacher: from the whole name (0), short (1), random (2).
std::string GenererLoginProfesseur();
std::string GenererLoginProfesseurCourt();
std::string GenererLoginProfesseurAleatoire();
std::string GenererLoginProfesseurFormat(int format);

// --- Mutators of the current teacher
bool ModifierProfesseur(const Professeur& image, bool resoudreHomonyme);
bool ModifierMotDePasseProfesseurCourant(const std::string& motDePasseCode, bool parProfesseur);
bool ModifierMotDePasseProfesseur(uint32_t professeur, const std::string& motDePasseCode);
bool ModifierCiviliteProfesseur(uint32_t civilite);
void ModifierCiviliteProfesseursDuTableau(LongSet& ensemble, uint32_t civilite);
bool ModifierAutorisationProfesseur(uint32_t profil);
// The profile of a teacher (record numbers), cursor kept; False when the teacher does not exist.
bool ProfilDuProfesseur(uint32_t professeur, uint32_t& profil);
// The current record of the teachers table, 0 when none.
uint32_t NumeroProfesseurCourant();
void ModifierAutorisationProfesseursDuTableau(LongSet& ensemble, uint32_t profil);
// Leaves the base unmarked.
bool ModifierNumeroGenerationProfesseur(uint32_t numero);
void ModifierNumeroGenerationProfesseurs(const LongSet& ensemble, uint32_t numero);
bool ModifierAttributHistoriqueProfesseur(bool historique);
// A local mark: no command, journal nor base marked.
bool ModifierExtraitProfesseur(bool extrait);

// The personal data of the current teacher; False without a personal-data record.
bool ModifierEmailProfesseur(const std::string& adresse, int rang);
bool ModifierExpediteurAutoriseProfesseur(int genre, int rang, bool actif);
bool ModifierLoginCrypteProfesseur(const std::string& loginCrypte);
bool ModifierLoginProfesseur(const std::string& login);
bool ModifierMotDePasseInternetProfesseur(const std::string& motDePasseCode, bool masquer);
bool ModifierLoginENTCrypteProfesseur(const std::string& identifiantCrypte);
bool ModifierAdresse1Professeur(const std::string& texte);
bool ModifierAdresse2Professeur(const std::string& texte);
bool ModifierAdresse3Professeur(const std::string& texte);
bool ModifierAdresse4Professeur(const std::string& texte);
bool ModifierVilleProfesseur(const std::string& ville);
bool ModifierCodePostalProfesseur(const std::string& codePostal);
bool ModifierTelFixeProfesseur(const std::string& numero);
bool ModifierTelPortableProfesseur(const std::string& numero);
bool ModifierAccepteSMSProfesseur(bool accepte);
bool ModifierAutorisationCDTProfesseur(bool autorisation);
bool ModifierNumenProfesseur(const std::string& numen);

// --- Sets of teachers (record numbers): each gets back the teachers changed
void InitialiserMotDePasseProfesseursDuTableau(LongSet& ensemble);
void ModifierMotDePasseProfesseursDuTableau(LongSet& ensemble, const std::string& motDePasse);
void AffecterMotDePasseAleatoireProfesseursDuTableau(LongSet& ensemble, int longueur = 6);
void ModifierLoginProfesseursDuTableau(LongSet& ensemble, int format);
void ModifierLoginENTProfesseursDuTableau(LongSet& ensemble);
void ModifierMotDePasseInternetProfesseursDuTableau(LongSet& ensemble, const std::string& motDePasseCode, bool aleatoire,
                                                    int longueur);

// --- Queries
uint32_t ProfesseurParIdent(uint32_t ident);
uint32_t LireIdentProfesseur(uint32_t professeur);
bool ProfesseurExiste(uint32_t professeur);
bool ProfesseursTrouverParNomPrenom(const std::string& nom, const std::string& prenom);
uint32_t ProfesseursChercherIdentCourant(const std::string& nom, const std::string& prenom);
bool ProfesseursTrouverParNom(const std::string& nom);
bool ProfesseurEstVide();
bool ProfesseurEstHistorique();
bool ProfesseurEstExtrait(uint32_t professeur);
std::string LireCiviliteProfesseurCourant();
std::string LireDisciplineProfesseurCourant();
bool ProfesseurAllerAuxInfos();
bool ProfesseurEstProfPrincipal(uint32_t professeur);
bool ProfesseurEstProfPrincipalBrevet(uint32_t professeur);

using RappelProfesseur = bool (*)(void* donnees);
bool ProfesseursParcourir(RappelProfesseur rappel, void* donnees);
bool ProfesseursParcourirExtraits(RappelProfesseur rappel, void* donnees);
bool ProfesseursParcourirNonHistoriques(RappelProfesseur rappel, void* donnees);
bool ProfesseursParcourirParCivilite(RappelProfesseur rappel, void* donnees);
bool ProfesseursParcourirParDiscipline(RappelProfesseur rappel, void* donnees);
// The teachers of the disciplines, discipline by discipline in the array's order, those of each by name.
std::vector<uint32_t> ProfesseursDesDisciplines(const TTableauIndices& disciplines);
bool ProfesseursParcourirParAutorisation(RappelProfesseur rappel, void* donnees);

uint32_t ProfesseursCompterExtraits();
uint32_t ProfesseursCompterExtraitsParcours();
uint32_t ProfesseursCompterHistoriques();
uint32_t ProfesseursCompterNonHistoriques();
uint32_t NumeroGenerationMaxProfesseurs(const LongSet& ensemble);

// Personal data of the current teacher.
std::string LireLoginCrypteProfesseurCourant();
std::string LireLoginProfesseurCourant();
std::string LireIdentifiantENTProfesseurCourant();
std::string LireMotDePasseAfficheProfesseurCourant();
std::string LireMotDePasseInternetCodeProfesseurCourant();
std::string LireEmailProfesseurCourant(int rang);
bool ProfesseurMotDePasseMasque();

// --- Formatters
std::string FormaterNomProfesseurCourant(bool avecCivilite, int format);
std::string FormaterNomProfesseur(uint32_t professeur, bool avecCivilite, int format);
std::string FormaterNomPrenomProfesseurCourant(bool avecCivilite, bool avecPrenom);
std::string FormaterNomPrenomProfesseur(uint32_t professeur, bool avecCivilite, bool avecPrenom);
std::string FormaterNomFichierProfesseur(bool court);

// --- Extraction, archiving and deletion
void ExtraireTousProfesseurs(bool extrait);
void ExtraireProfesseursDuTableau(const LongSet& ensemble, bool extrait);
bool ProfesseurEstUtilise();
// A teacher names the current personal-data record (that teacher is then current).
bool ProfesseurNommeInfosCourantes();
// A record of a higher room keeps the teacher (a course naming him): his deletion is refused.
bool ProfesseurRetenu(uint32_t professeur);
bool ProfesseurEstSupprimable();
uint32_t ProfesseursCompterSupprimables();
bool ArchiverProfesseur();
// Refused for the default teacher and, so that no course names a deleted teacher, while the
// teacher has course links. True when the teacher was deleted.
bool SupprimerProfesseur();
void SupprimerProfesseursDuTableau(LongSet& ensemble);
void SupprimerTousProfesseursSupprimables();

// --- Extraction from the screens' selections and from other tables (TvlProfesseurSelection.cpp)
void ExtraireProfesseurs();
void DesextraireProfesseurs();
// The selection of the current resource list; the base is not marked modified.
void ExtraireSelectionProfesseurs(bool extrait);
void ExtraireSeulementSelection();
void RetirerSelectionExtraction();
// Classes (the classes list is current) or groups: their head teachers and their services' teachers.
void ExtraireProfesseursDesClassesOuGroupes(const LongSet& ensemble);
void ExtraireProfesseursSupprimables();
// Every teacher but the default one, not historical, who teaches a subject whose correspondence is
// in the set (record numbers) becomes extracted; the others leave the extraction.
void ExtraireProfesseursParCorrespondances(const LongSet& correspondances);
void ExtraireProfesseursSMSInvalides(const LongSet& ensemble);
void RemplirProfesseursSansPhoto(LongSet& ensemble);
void ExtraireProfesseursSansPhoto();
void ExtraireProfesseursDesMetaMatieres(const LongSet& metaMatieres);
// The teachers of the class's services (groups included), the set emptied first; False when the
// class is not there. With those of its courses: ClasseCollecterProfesseurs (tables/emploidutemps/TvlCours.h).
bool ClasseCollecterProfesseursDesServices(uint32_t classe, LongSet& ensemble);

// --- Personal data of the current teacher (or of a teacher given, the cursor kept); empty or
// False without a personal-data record
std::string LireAdresse1ProfesseurCourant();
std::string LireAdresse2ProfesseurCourant();
std::string LireAdresse3ProfesseurCourant();
std::string LireAdresse4ProfesseurCourant();
std::string LireCodePostalProfesseurCourant();
std::string LireVilleProfesseurCourant();
std::string LireTelFixeProfesseurCourant();
std::string LireTelPortableProfesseurCourant();
std::string LireNumenProfesseurCourant();
std::string LireTelPortableProfesseur(uint32_t professeur);
std::string LireEmailProfesseur(uint32_t professeur, int rang);
bool ProfesseurAccepteSMS();
bool ProfesseurAccepteSMSParHandle(uint32_t professeur);
bool ProfesseurAutorisationCDT();
bool ProfesseurAutorisationCDTParHandle(uint32_t professeur);
// Bit 0 / bit 1 of the flags of the address of that rank.
bool ProfesseurDestinataireEmail(uint32_t professeur, int rang);
bool ProfesseurCorrespondanceParents(uint32_t professeur, int rang);
bool ModifierExpediteurAutoriseDuProfesseur(uint32_t professeur, int genre, int rang, bool actif);
bool ModifierAutorisationCDTDuProfesseur(uint32_t professeur, bool autorisation);
// The names of the teachers of the array in its order, joined by the separator; empty for none.
std::string FormaterListeProfesseurs(const TTableauIndices* professeurs, bool avecCivilite, bool avecPrenom,
                                     const std::string& separateur);

// --- Counts over a set of teachers
uint32_t ProfesseursCompterAvecEmail(const LongSet& ensemble);
bool ProfesseursOntEmail(const LongSet& ensemble);
bool ProfesseursOntTousEmail(const LongSet& ensemble, int rang);
uint32_t ProfesseursCompterSMSValides(const LongSet& ensemble);
uint32_t ProfesseursCompterSansSMS(const LongSet& ensemble);
uint32_t ProfesseursCompterSMSInvalides(const LongSet& ensemble);

// --- Head teachers
bool ProfesseurEstProfPrincipalClasseCourante(uint32_t professeur);
bool ProfesseurEstProfPrincipalDeClasse(uint32_t professeur, uint32_t classe);
// Head teacher of the class the pupil (the current one, or a record number) is in over the year.
bool ProfesseurEstProfPrincipalDeLEleve(uint32_t professeur);
bool ProfesseurEstProfPrincipalDeLEleveParHandle(uint32_t professeur, uint32_t eleve);
// Walk actions on the current class: the current teacher leaves it as head teacher / both leave.
bool RetirerProfesseurDeLaClasse();
bool EffacerProfsPrincipauxClasse();

// --- Deletion with the user's consent
bool ProfesseurEstUtiliseParHandle(uint32_t professeur);
// Teachers with services are kept (left in the set); the others deleted when the user agrees.
bool SupprimerProfesseursAvecControle(LongSet& ensemble);

// --- Commands on the selection of the current resource list, each after the user's consent
void InitialiserMotDePasseProfesseursSelectionnes();
void ModifierMotDePasseProfesseursSelectionnes();
void AffecterMotDePasseAleatoireProfesseursSelectionnes();
void ModifierLoginProfesseursSelectionnes(int format);
void ModifierLoginENTProfesseursSelectionnes();
// Works on the set given and refreshes no list.
void ModifierMotDePasseInternetProfesseursSelectionnes(LongSet& ensemble);

// --- After a base file is loaded
void ProfesseursConvertirApresChargement();
bool ProfesseursConvertirApresChargementComplet();
void ProfesseurCompleterInfos();

} // namespace tvl
