#pragma once
// The guardians: one record per family holding its two legal guardians side by side (address,
// contacts, situation, category, civility, who receives report cards, letters, SMS and e-mails, and
// the coded password, web login and ENT login of each guardian's web access), with the family's
// administrative number and its counts of children. Every pupil points to the record of its family.
// One guardian is named in lists by a single number: 2 x record number + guardian number - 2.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/LongSet.h"
#include "tables/Referentiels.h"
#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

class TTableauIndices;
class TErreur;

struct BlocResponsable {
    ShortString<25> Nom;
    ShortString<25> Prenoms;
    ShortString<32> Adresse1;
    ShortString<32> Adresse2;
    ShortString<32> Adresse3;
    ShortString<32> Adresse4;
    ShortString<10> CodePostal;
    ShortString<32> Ville;
    uint32_t Pays; // record numbers, 0: none
    ShortString<60> Email;
    uint8_t Remplissage1[3];
    uint32_t Situation;
    uint32_t CategorieSociale; // a label of kind 0
    uint32_t Civilite;
    uint8_t ResponsableUnique; // meaningful for guardian 1
    uint8_t DestinataireBulletin;
    uint8_t DestinataireCourrier;
    ShortString<16> MotDePasse; // always a code
    ShortString<20> TelFixe;
    ShortString<20> TelPortable;
    ShortString<20> TelBureau;
    uint8_t AutorisationSMS;
    uint8_t AutorisationEmail;
    uint8_t AutEmailProf;
    uint8_t MotDePasseMasque;
    uint8_t Extrait; // run-time only: never journalled, never on disk
    ShortString<36> LoginCrypte;    // always a code
    ShortString<36> LoginENTCrypte; // always a code
    uint8_t Remplissage2[2];
};
static_assert(offsetof(BlocResponsable, Pays) == 228 && offsetof(BlocResponsable, Email) == 232 &&
              offsetof(BlocResponsable, Situation) == 296 && offsetof(BlocResponsable, MotDePasse) == 311 &&
              offsetof(BlocResponsable, AutorisationSMS) == 391 && offsetof(BlocResponsable, LoginCrypte) == 396 &&
              sizeof(BlocResponsable) == 472);

struct Responsables {
    int32_t CleFichier;
    uint32_t Ident;
    uint32_t NumeroGEP;
    int32_t NbEnfantsACharge;
    int32_t NbEnfantsSecondDegre;
    int32_t NbEnfantsDansEts;
    BlocResponsable R[2]; // guardian 1, guardian 2 (an empty name: none)
};
static_assert(offsetof(Responsables, R) == 24 && sizeof(Responsables) == 968);

constexpr uint32_t kTailleResponsablesDisque = 956;

constexpr uint32_t CM_CREER_RESPONSABLES_PAR_DEFAUT = 0x80260000;
constexpr uint32_t CM_CREER_RESPONSABLES = 0x80260100;
constexpr uint32_t CM_MODIFIER_RESPONSABLES = 0x80260200;
constexpr uint32_t CM_MODIFIER_MOT_DE_PASSE_RESPONSABLES = 0x80260201;
constexpr uint32_t CM_MODIFIER_DESTINATAIRE_BULLETIN_RESPONSABLES_DU_TABLEAU = 0x80260202;
constexpr uint32_t CM_MODIFIER_DESTINATAIRE_COURRIER_RESPONSABLES_DU_TABLEAU = 0x80260203;
constexpr uint32_t CM_MODIFIER_AUTORISATION_SMS_RESPONSABLES_DU_TABLEAU = 0x80260204;
constexpr uint32_t CM_MODIFIER_AUTORISATION_EMAIL_RESPONSABLES_DU_TABLEAU = 0x80260205;
constexpr uint32_t CM_MODIFIER_LOGIN_CRYPTE_RESPONSABLE = 0x80260206;
constexpr uint32_t CM_AFFECTER_MOT_DE_PASSE_RESPONSABLES_DU_TABLEAU = 0x80260207;
constexpr uint32_t CM_AFFECTER_LOGIN_RESPONSABLES_DU_TABLEAU = 0x80260208;
constexpr uint32_t CM_AFFECTER_CIVILITE_RESPONSABLES_DU_TABLEAU = 0x80260209;
constexpr uint32_t CM_MODIFIER_LOGIN_ENT_CRYPTE_RESPONSABLE = 0x8026020A;
constexpr uint32_t CM_AFFECTER_LOGIN_ENT_RESPONSABLES_DU_TABLEAU = 0x8026020B;
constexpr uint32_t CM_SUPPRIMER_RESPONSABLES = 0x80260300;
constexpr uint32_t CM_SUPPRIMER_RESPONSABLES_DU_TABLEAU = 0x80260301;

// The guardians ask the memberships directly for a class's pupils; the selection of the guardians
// list is the people screens' (PersonnesPourDonnees); the load's merge and repair flags come from
// the base loader's passes (tables/ChargementTables).

TVL_DECLARER_UNITE(Responsables, Responsables, ResponsablesCourant)

void ResponsablesInitialiserBloc(BlocResponsable& b);
uint32_t ResponsablesTailleDisque(uint32_t nombre);
bool ResponsablesTrouverParCle(uint32_t cle);
bool ResponsablesTrouverParNumeroGEP(uint32_t numero);
// The per-table file's current converters (operation 2, a deletion, does nothing).
bool ResponsablesDisqueVersMemoire(const uint8_t* disque, Responsables& r, uint32_t cle, uint8_t operation);
void ResponsablesMemoireVersDisque(const Responsables& r, uint8_t* disque, uint32_t cle, uint8_t operation);

// Guardian references.
uint32_t CoderReferenceResponsable(uint32_t numero, uint32_t rang);
uint32_t DecoderReferenceResponsable(uint32_t reference, uint32_t& rang);

// Creation and changes of the current record.
bool CreerResponsables(const Responsables& image);
bool ModifierResponsables(const Responsables& image);
uint8_t SecondResponsableAAdresseDistincte(const Responsables& image);
// Lists of guardian references: the set receives back the references of the guardians changed.
void ModifierDestinataireBulletinResponsablesDuTableau(LongSet& references, bool valeur);
void ModifierDestinataireCourrierResponsablesDuTableau(LongSet& references, bool valeur);
void AutoriserSMSResponsablesDuTableau(LongSet& references, bool valeur);
void AutoriserEmailResponsablesDuTableau(LongSet& references, bool valeur);
void AffecterCiviliteResponsablesDuTableau(LongSet& references, uint32_t civilite);

// Recipients.
bool ResponsablesAvecSMSValide(uint32_t numero);
bool ResponsableAutorisationSMS(uint32_t rang);
bool ResponsableSMSEnDouble(uint32_t rang);
bool ResponsablesSansDestinataireEmail();
bool ElevesOntResponsableJoignableParEmail(const std::vector<uint32_t>& eleves);
// Guardian rang (1, 2) is written to: guardian 2 of a single-guardian family never is.
bool ResponsableDestinataireCourrier(const Responsables& r, uint32_t rang);
uint32_t EleveCompterDestinatairesCourrier();
uint32_t EleveDestinataireCourrier();
bool ExisteResponsablesSansDestinataireBulletin();
bool BlocResponsableRenseigne(const BlocResponsable& b);
// The report cards and letters, and the SMS, given again to every family by the address rule.
void RecalculerDestinatairesBulletinEtCourrier(Responsables& r);
void RecalculerDestinatairesSMS(Responsables& r);

// Passwords, web logins and ENT logins. Plain values are returned only by the Lire... readers.
std::string GenererMotDePasseResponsable();
void ResponsablesAssurerMotsDePasse(Responsables& r);
void ResponsablesRegenererMotsDePasse();
bool ModifierMotDePasseResponsable(uint32_t rang, const std::string& code, bool masque);
void AffecterMotDePasseResponsablesDuTableau(LongSet& references);
// The base of a login from a name (before its code and its number): exposed for the tests of
// the rule, never logged.
std::string BaseLoginResponsable(const std::string& nom, const std::string& prenoms, bool initiales);
std::string ConstruireLoginResponsable(const std::string& nom, const std::string& prenoms);
std::string ConstruireLoginInitialesResponsable(const std::string& nom, const std::string& prenoms);
std::string GenererLoginAleatoireResponsable();
bool LoginResponsableExiste(const std::string& code);
bool LoginResponsableDejaPris(const std::string& code, uint32_t rang);
bool ModifierLoginCrypteResponsable(const std::string& code, uint32_t rang);
bool ModifierLoginResponsable(const std::string& login, uint32_t rang);
void AffecterLoginResponsablesDuTableau(LongSet& references, uint8_t mode);
void ResponsablesConstruireLogins();
std::string GenererLoginENTResponsable();
bool LoginsENTAssezDifferents(const std::string& a, const std::string& b, uint32_t limiteNombre = 5, uint32_t limiteSomme = 10);
// Two ENT logins (coded) far enough from each other.
void GenererPaireLoginsENT(std::string& premier, std::string& second);
bool ModifierLoginENTCrypteResponsable(const std::string& code, uint32_t rang);
bool ModifierLoginENTResponsable(const std::string& login, uint32_t rang);
void AffecterLoginENTResponsablesDuTableau(LongSet& references);

// Deletion.
void SupprimerResponsables();
bool SupprimerResponsablesEnregistrement(uint32_t numero);
bool SupprimerResponsablesSelection(const LongSet& references);
void SupprimerResponsablesDuTableau(LongSet& ensemble);
bool ResponsablesEstUtilise(uint32_t numero);
bool ResponsablesCourantEstUtilise();
bool ResponsablesEnregistrementEstUtilise(uint32_t numero);

// Extraction.
extern bool ModeExtractionResponsables;
bool ModifierExtractionResponsable(bool valeur, uint32_t rang);
void ResponsablesMarquerTous(bool valeur);
void ResponsablesMarquerTableau(const LongSet& references, bool valeur);
void ResponsablesToutExtraire();
void ResponsablesRienExtraire();
void ResponsablesExtraireSelection(const LongSet& references);
void ResponsablesEnleverSelection(const LongSet& references);
void ResponsablesExtraireDeClasse(uint32_t classe);
void ResponsablesExtrairePremiers(bool garder);
void ResponsablesExtraireEleves(bool& trouve, bool afficherMessage);

// Maintenance.
// The records no current pupil uses go (the base's repair).
void ResponsablesSupprimerSansEleve();
// The records no pupil at all uses go, those of former pupils kept (after an import).
void SupprimerResponsablesInutilises();
bool ResponsablesIdentiques(const Responsables& a, const Responsables& b);
void FusionnerResponsablesIdentiques();
void ResponsablesNettoyerTelPortables();
// The one-guardian mark cleared on every record whose two guardians are named.
void ResponsablesEffacerMarquesUnResponsable();
void ResponsablesCorrigerEnregistrement();
// `reparation`: the base loader's repair flag (an old file, Shift held at opening, a merge).
void ResponsablesCorriger(bool reparation);
// The loader's steps: after every load (when the load is not a merge, the guardians without a
// report-card recipient, or all on an old layout, are corrected; a file older than 7.0 gives every
// guardian a web login), and in its repair pass (the same, merge or not).
void ResponsablesVerifierApresChargement(bool reparation);
void ResponsablesReparer();

// Finders, walks, counts, readers and formatters.
bool ResponsablesTrouverParNoms(const Responsables& image);
bool ResponsablesTrouverIdentique(const Responsables& image);
std::string NormaliserNomResponsable(const std::string& texte);
bool NomsResponsablesDifferents(const std::string& a, const std::string& b);
uint32_t ResponsableIdent(uint32_t numero);
using RappelResponsables = bool (*)(void* donnees);
bool ResponsablesParcourir(RappelResponsables rappel, void* donnees);
bool ResponsablesParcourirDeCivilite(RappelResponsables rappel, void* donnees);
bool ResponsablesParcourirDePays(RappelResponsables rappel, void* donnees);
bool ResponsablesParcourirDeSituation(RappelResponsables rappel, void* donnees);
bool ResponsablesParcourirDeCategorie(RappelResponsables rappel, void* donnees);
bool ResponsablesOterCivilite(uint32_t civilite);
bool ResponsablesOterPays(uint32_t pays);
bool ResponsableAjouterIdent(void* ensemble);
uint32_t ResponsablesCompterExtraits();
uint32_t ResponsablesCompterNommes();

enum class ChampResponsable : uint8_t {
    Civilite, Prenoms, Adresse1, Adresse2, Adresse3, Adresse4, CodePostal, Ville, Pays, TelPortable, MotDePasse, Login, LoginENT
};
// Guardian n of the current record, or of a given record (empty when it does not exist).
void LireChampResponsable(ChampResponsable champ, uint32_t rang, std::string& texte);
void LireChampResponsableDe(uint32_t numero, ChampResponsable champ, uint32_t rang, std::string& texte);
void LireCiviliteResponsable(uint32_t rang, std::string& texte);
void LirePrenomsResponsable(uint32_t rang, std::string& texte);
void LireAdresse1Responsable(uint32_t rang, std::string& texte);
void LireAdresse2Responsable(uint32_t rang, std::string& texte);
void LireAdresse3Responsable(uint32_t rang, std::string& texte);
void LireAdresse4Responsable(uint32_t rang, std::string& texte);
void LireCodePostalResponsable(uint32_t rang, std::string& texte);
void LireVilleResponsable(uint32_t rang, std::string& texte);
void LirePaysResponsable(uint32_t rang, std::string& texte);
void LireTelPortableResponsable(uint32_t rang, std::string& texte);
void LireMotDePasseResponsable(uint32_t rang, std::string& texte);
// Whether guardian n of the current record has a password: a yes or no, never its code or text.
bool ResponsableAMotDePasse(uint32_t rang);
void LireLoginResponsable(uint32_t rang, std::string& texte);
void LireLoginENTResponsable(uint32_t rang, std::string& texte);
void FormaterNomResponsable(bool avecCivilite, uint32_t rang, bool avecPrenoms, std::string& texte, bool prenomsDAbord);
void FormaterNomResponsableDe(uint32_t numero, uint32_t rang, bool nomDAbord, std::string& texte);
void FormaterNomResponsableEleveCourant(bool avecCivilite, uint32_t rang, bool avecPrenoms, std::string& texte,
                                        bool prenomsDAbord);
void LireNomResponsableEleveCourant(uint32_t rang, std::string& texte);

// The guardians' orders (TvlOrdresResponsable.cpp), declared here so that the table that starts
// them need not include them.
void InitialiserOrdresResponsable();
void FinaliserOrdresResponsable();

} // namespace tvl
