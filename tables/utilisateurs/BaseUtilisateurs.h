#pragma once
// The users base: who may open the program's bases and with which rights. Four record tables
// (users, user groups, server profiles, assignments of a user to a group for a server profile),
// kept in the profiles file of the data folder, with the built-in supervisor "SPR", guest "INV"
// and administration group. Passwords are held only coded; the layouts are in docs/utilisateurs.md.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "foundation/Codage.h"
#include "recordstore/NetFile.h"
#include "recordstore/Stockage.h"
#include "tables/ShortString.h"
#include "tables/EnsembleDroits.h"

namespace tvl {

struct TUtilisateur {
    uint32_t Ident;
    ShortString<32> Nom;
    ShortString<3> Code;
    ShortString<30> Login;
    ShortString<16> MotDePasse; // TMotDePasse code, never the plain password
    uint8_t ModifMotDePassePossible;
    uint8_t Reserve[10];
};
static_assert(sizeof(TUtilisateur) == 100 && offsetof(TUtilisateur, Nom) == 4 && offsetof(TUtilisateur, Code) == 37 &&
              offsetof(TUtilisateur, Login) == 41 && offsetof(TUtilisateur, MotDePasse) == 72 &&
              offsetof(TUtilisateur, ModifMotDePassePossible) == 89);

enum NatureGroupe : uint8_t { ngAdministration = 0, ngModification = 1, ngSaisieAbsences = 2, ngConsultation = 3 };

struct TGroupeUtilisateurs {
    uint32_t Ident;
    ShortString<32> Nom;
    uint8_t Nature; // NatureGroupe
    TEnsembleDroits Droits;
    uint8_t Drapeau;
    uint8_t Reserve;
};
static_assert(sizeof(TGroupeUtilisateurs) == 72 && offsetof(TGroupeUtilisateurs, Nature) == 37 &&
              offsetof(TGroupeUtilisateurs, Droits) == 38 && offsetof(TGroupeUtilisateurs, Drapeau) == 70);

struct TProfilServeur {
    uint32_t Ident;
    ShortString<32> Nom;
    uint8_t Reserve[3];
};
static_assert(sizeof(TProfilServeur) == 40);

struct TAffectationUtilisateur {
    uint32_t IdentProfil;
    uint32_t IdentUtilisateur;
    uint32_t IdentGroupe;
};
static_assert(sizeof(TAffectationUtilisateur) == 12);

// Versions written today, and the marker that ends the groups section.
constexpr uint16_t kVersionUtilisateurs = 1;
constexpr uint16_t kVersionGroupesUtilisateurs = 6;
constexpr uint16_t kVersionProfilsServeur = 1;
constexpr uint16_t kVersionAffectations = 1;
constexpr uint16_t kFinSectionGroupes = 0xFFFF;

extern const char* const kCodeSuperviseur; // "SPR"
extern const char* const kCodeInvite;      // "INV"
extern const char* const kCodeEnt;         // "ENT", kept out of the administration rows
extern const char* const kProfilBidon;     // the server profile every assignment uses here

// The built-in default password: a stored password equal to it means "no password". The profiles
// file holds the value its stations use, coded; until a station has read one that holds it (a file
// written before it did, or none), it is the station's setting ("Utilisateurs\MotDePasseParDefaut"),
// whose value when unset is the historical one. The first station to write the file puts its value.
std::string MotDePasseParDefaut();
// The code decodes (with the class given) to the default password.
bool EstMotDePasseParDefaut(const TClasseCodage& classe, const std::string& code);
// A typed password opens a coded one: the default accepts the empty text only.
bool VerifierMotDePasse(const std::string& saisi, const std::string& code);

// The base's initial password (a TMotDePasse code) that the users it creates receive; empty, they
// receive the default password. The name of the group the built-in accounts join. Both are
// forgotten at each start of the module.
void DefinirMotDePasseInitialBaseUtilisateurs(const std::string& code);
std::string MotDePasseInitialBaseUtilisateurs();
void DefinirNomGroupeCourantBaseUtilisateurs(const std::string& nom);
std::string NomGroupeCourantBaseUtilisateurs();

// The four tables; their buffers hold the current user, group, profile and assignment.
struct TablesBaseUtilisateurs {
    TTableStockage* Utilisateurs = nullptr;
    TTableStockage* Groupes = nullptr;
    TTableStockage* ProfilsServeur = nullptr;
    TTableStockage* Affectations = nullptr;
};
extern TablesBaseUtilisateurs BaseUtilisateurs;
TUtilisateur& UtilisateurCourant();
TGroupeUtilisateurs& GroupeUtilisateursCourant();
TProfilServeur& ProfilServeurCourant();

// The users base's lock: the administrator test and the profiles file's load run under it.
class TVerrouBaseUtilisateurs {
public:
    TVerrouBaseUtilisateurs();
    ~TVerrouBaseUtilisateurs();
    TVerrouBaseUtilisateurs(const TVerrouBaseUtilisateurs&) = delete;
    TVerrouBaseUtilisateurs& operator=(const TVerrouBaseUtilisateurs&) = delete;
};

// Listeners called after every change of the users base.
int AbonnerBaseUtilisateurs(std::function<void()> auditeur);
void DesabonnerBaseUtilisateurs(int jeton);

// --- Reading and writing (the profiles file's content; installed as the profiles file's
// TablesDonnees.LireBaseUtilisateurs and TablesDonnees.EcrireBaseUtilisateurs) ---
// Reads the four sections, then adds the missing built-ins; nullptr reads nothing. False when the
// content is damaged: the tables are then left empty, no built-in is added, and the reason is kept
// in ErreurBaseUtilisateurs (a message key).
bool LireBaseUtilisateursFlux(FluxFichier* flux, const std::function<void()>& rappel);
bool LireBaseUtilisateursOctets(const uint8_t* octets, size_t taille, const std::function<void()>& rappel);
void EcrireBaseUtilisateursFlux(FluxFichier& flux);
std::string EcrireBaseUtilisateursOctets();
extern std::string ErreurBaseUtilisateurs;
// Empties the tables (no built-in added): the state of a damaged file.
void ViderBaseUtilisateurs();
// Adds "SPR", "INV", the administration group and the profile "Bidon" when missing, and calls the
// product's hooks for its own accounts and groups (AdministrationPourDonnees); False when the
// supervisor is still missing (his login taken by another user).
bool CompleterBaseUtilisateurs();
// Puts the guest, when it has no group, in the teachers' group (made when missing).
void AffecterInviteAuGroupeProfesseurs();

// --- Lookups: each positions its table on what it finds ---
bool ChercherUtilisateurParIdent(uint32_t ident);
bool ChercherUtilisateurParCode(const std::string& code);
bool ChercherUtilisateurParLogin(const std::string& login);
using RappelBaseUtilisateurs = std::function<bool()>; // True stops the walk
bool ParcourirUtilisateurs(const RappelBaseUtilisateurs& action);
bool GroupesUtilisateursParcourir(const RappelBaseUtilisateurs& action);
bool ChercherGroupeUtilisateursParNom(const std::string& nom);
bool ChercherGroupeUtilisateursParIdent(uint32_t ident);
// Ident of the server profile of that name, 0 when none; the profiles' cursor is kept.
uint32_t ChercherIdentProfilServeur(const std::string& nom);
bool ChercherProfilServeurParNom(const std::string& nom);
// Makes the current user's group for that profile current.
bool AllerAuGroupeUtilisateurPourProfil(uint32_t identProfil);
// The supervisor's group is the default administration group.
bool ChercherGroupeDeUtilisateur(uint32_t identUtilisateur, uint32_t identProfil);
uint32_t IdentGroupeAdministrationParDefaut();
uint32_t NombreUtilisateurs();
uint32_t NombreGroupesUtilisateurs();

// --- Changes: each notifies the listeners when it changed something ---
bool CreerUtilisateur(const std::string& code);
bool ModifierUtilisateurCourant(const TUtilisateur& u);
bool ChangerMotDePasseUtilisateur(const std::string& codeMotDePasse, bool forcer);
bool SupprimerUtilisateurCourant();
bool CreerGroupeUtilisateurs(const std::string& nom);
bool ModifierGroupeUtilisateursCourant(const TGroupeUtilisateurs& g);
bool ModifierDroitsGroupeCourant(const TEnsembleDroits& droits);
bool SupprimerGroupeUtilisateursCourant();
// True when nothing had to change.
bool AffecterUtilisateurAuProfilUtilPourPrfSrv(uint32_t identUtilisateur, uint32_t identGroupe, uint32_t identProfil);
bool CreerProfilServeur(const TProfilServeur& p);
void ViderEnregistrementUtilisateur();
void ViderEnregistrementProfilServeur();
// After a load and after an assignment is deleted, users that no assignment names are deleted.
void DefinirSuppressionUtilisateursOrphelins(bool supprimer);

// --- Tests on the current user / group ---
// "SPR", "INV", or the workspace account the product declares.
bool EstUtilisateurPredefini();
bool EstUtilisateurSuperviseur();
bool EstGroupeAdministration();
bool EstGroupeNonSupprimable();

// --- The logged-in user ---
extern std::string G_CodeUtilisateurConnecte;
extern bool G_ModifMotDePassePossible;
// Makes the user of that code the logged-in one (and the current user code of the program). A
// user whose group for the current server profile is of the consultation kind puts the access
// mode (tables/utilisateurs/ModeAcces.h) in consultation: he changes nothing, whatever the base was opened for.
void ConnecterUtilisateur(const std::string& code);
// The logged-in user exists and is the supervisor; the users' cursor is kept. The second form
// answers from the caller's variable once it holds an answer.
bool SuperviseurEstConnecte();
bool SuperviseurEstConnecte(std::optional<bool>& memorise);
// The supervisor always, the guest never, any other user when his group for the current server
// profile ("Bidon") is of kind 0; under the users base's lock.
bool EstUtilisateurCourantAdministrateur();
bool UtilisateurCourantEstAdministrateur();

// --- Rows of the administration lists (24-byte rows, three tables) ---
struct LigneListeAdministration {
    uint8_t Un;
    uint8_t Remplissage[3];
    uint32_t NumeroGroupe;
    uint32_t PositionNomGroupe;
    uint32_t NumeroLigne;
    uint32_t PositionLigne;
    uint8_t Genre; // 0 group, 1 user
    uint8_t Remplissage2[3];
};
static_assert(sizeof(LigneListeAdministration) == 24);
// 1 modification (kinds 0 and 1), 2 consultation (kind 3), 3 absence entry (kind 2).
TTableStockage* TableLignesDeListe(int tag);
void ConstruireLignesAdministration();
void LibererTablesLignesAdministration();

void InitialiserBaseUtilisateurs();
void FinaliserBaseUtilisateurs();

} // namespace tvl
