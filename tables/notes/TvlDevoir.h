#pragma once
// The tests: each assessment given to the pupils of one or more teaching services on a date, with
// its coefficient, its scale, its optional and locked flags, a short comment, and the mean and mean
// deviations of its marks kept in step with the marks and with the teachers' statistics. Every
// change goes through the mutators below, each under its own command inside one update bracket; a
// mutator on a test another station deleted meanwhile does nothing.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/LongSet.h"
#include "tables/UniteTable.h"
#include "foundation/ValeursNotes.h"

namespace tvl {

struct EtatAffichagePeriodes;

struct Devoir {
    int32_t CleFichier;
    uint32_t Ident;
    uint32_t Service;  // record number of the main service, 0 none
    uint32_t Remplissage0;
    double Date;
    TNote Coefficient;
    uint8_t Reserve[11];  // length byte + 10, carried as it came
    uint8_t Remplissage1;
    TNote Moyenne;
    TNote EcartSuperieur;
    TNote EcartInferieur;
    uint8_t Supprime;
    uint8_t Verrouille;
    uint8_t Facultatif;
    uint8_t FacultatifCommeBonus;
    uint8_t EstExtraitListe;    // working flags, never journalled
    uint8_t EstExtraitPeriode;
    uint8_t Importe;
    uint8_t Commentaire[21];    // length byte + 20
    TNote Bareme;
    uint8_t RamenerSur20;
    uint8_t ModificationClient;
    uint32_t Remplissage2;
    double DateCreation;
};
static_assert(sizeof(Devoir) == 88 && offsetof(Devoir, Date) == 16 && offsetof(Devoir, DateCreation) == 80);

constexpr uint32_t CM_CREER_DEVOIRS_PAR_DEFAUT = 0x80340000;
constexpr uint32_t CM_CREER_DEVOIR = 0x80340100;
constexpr uint32_t CM_CREER_DEVOIR_SIMPLE = 0x80340101;
constexpr uint32_t CM_MODIFIER_DEVOIR = 0x80340200;
constexpr uint32_t CM_MODIFIER_NUMERO_SERVICE_DEVOIR = 0x80340201;
constexpr uint32_t CM_MODIFIER_DATE_DEVOIR = 0x80340202;
constexpr uint32_t CM_MODIFIER_COEFFICIENT_DEVOIR = 0x80340203;
constexpr uint32_t CM_MODIFIER_COMMENTAIRE_DEVOIR = 0x80340204;
constexpr uint32_t CM_MODIFIER_VERROUILLAGE_DEVOIR = 0x80340205;
constexpr uint32_t CM_MODIFIER_ATTRIBUT_EST_EXTRAIT_LISTE_DEVOIR = 0x80340206;
constexpr uint32_t CM_MODIFIER_ATTRIBUT_EST_EXTRAIT_PERIODE_DEVOIR = 0x80340207;
constexpr uint32_t CM_CALCULER_MOYENNE_ET_ECART_TYPE_DEVOIR = 0x80340208;
constexpr uint32_t CM_MODIFIER_PARAMETRAGE_DEVOIR = 0x80340209;
constexpr uint32_t CM_MODIFIER_VERROUILLAGE_DEVOIRS_DU_TABLEAU = 0x8034020A;
constexpr uint32_t CM_MODIFIER_PERIODE_DEVOIRS_DU_TABLEAU = 0x8034020B;
constexpr uint32_t CM_MODIFIER_FACULTATIF_DEVOIR = 0x8034020C;
constexpr uint32_t CM_MODIFIER_FACULTATIF_DEVOIRS_DU_TABLEAU = 0x8034020D;
constexpr uint32_t CM_MODIFIER_BAREME_DEVOIR = 0x8034020E;
constexpr uint32_t CM_MODIFIER_RAMENER_SUR_20_DEVOIR = 0x8034020F;
constexpr uint32_t CM_MODIFIER_MODIFICATION_CLIENT_DEVOIR = 0x80340210;
constexpr uint32_t CM_DETRUIRE_DEVOIR = 0x80340300;
constexpr uint32_t CM_SUPPRIMER_DEVOIR = 0x80340301;
constexpr uint32_t CM_SUPPRIMER_TOUS_DEVOIRS = 0x80340302;
constexpr uint32_t CM_SUPPRIMER_DEVOIR_DU_TABLEAU = 0x80340303;

constexpr size_t kLongueurCommentaireDevoir = 20;

// The counts of a teacher's file read back: its tests of the teacher's services read, and those
// created in the base from it. The import's report reads them.
extern uint32_t DevoirsLusParTransfert, DevoirsCreesParTransfert;

// A test's link to one service as the creation and the dialog hand it over.
struct LienDevoirSaisi {
    uint32_t Service;
    uint32_t PeriodePrincipale;
    uint32_t PeriodeSecondaire;  // 0 none
};

TUniteTable& UniteTableDevoirs();
DescriptionTable DescriptionDevoirs();
Devoir& DevoirEnCours();
TVL_UNITE_DU_RECORD(Devoir, UniteTableDevoirs)
TVL_DECLARER_FAMILLE(Devoirs)

// The empty buffer: no mean, listed and in the period, scale 0 (the creations give one).
void DevoirInitialiserBuffer(Devoir& d);
std::string CommentaireDevoir(const Devoir& d);
uint32_t DevoirsNombre();
uint32_t DevoirsTailleFlux(uint32_t nombre);

bool DevoirsTrouverParCle(int32_t cle);
bool DevoirsTrouverParDateCreation(double date);
uint32_t DevoirIdentDuRecord(uint32_t devoir);
// The listed idents whose test exists, in list order: the count a writer announces before the
// records must be theirs, or the file would announce records it does not hold.
std::vector<uint32_t> DevoirsIdentsExistants(const std::vector<uint32_t>& idents);
// Writes 80-byte records: every test in ident order (no list), else the listed tests that exist, in
// list order; answers the number written.
uint32_t DevoirsSauver(FluxBase& flux, const std::vector<uint32_t>* idents);
void DevoirsRecalerCompteurIdent();

// Creations: False, the ident counter given back, when the service does not exist.
bool CreerDevoirSimple(uint32_t service, TNote coefficient, bool verrouille, double date, bool facultatif, bool commeBonus,
                       const std::string& commentaire, TNote bareme, bool ramenerSur20);
bool CreerDevoir(uint32_t service, TNote coefficient, bool verrouille, double date, bool facultatif, bool commeBonus,
                 const std::string& commentaire, TNote bareme, bool ramenerSur20, const std::vector<LienDevoirSaisi>& liens);

// Mutators of the current test. A value equal to the current one answers False and changes nothing.
bool ModifierDevoir(const Devoir& image);
bool ModifierNumeroServiceDevoir(uint32_t service);
bool ModifierDateDevoir(double date);
// Refused silently when the test is not modifiable (locked, or a link in a period closed for marks).
bool ModifierCoefficientDevoir(TNote coefficient);
bool ModifierCommentaireDevoir(const std::string& texte);
// Numeric marks above the new scale are lowered to it and the statistics follow; 20.00 clears the
// bringing to /20.
bool ModifierBaremeDevoir(TNote bareme);
bool ModifierRamenerSur20Devoir(bool valeur);
bool ModifierModificationClientDevoir(bool valeur);
bool ModifierFacultatifDevoir(bool facultatif, bool commeBonus);
bool ModifierVerrouillageDevoir(bool valeur);
// The dialog's validation of the current test: the lock is written before the coefficient, so a test
// locked by this call keeps its coefficient. Only the values that differ from `lu`, the test as the
// dialog read it (null: as this station holds it), are written, over the test as the other
// stations left it. False when another station deleted the test meanwhile.
bool ModifierParametrageDevoir(TNote coefficient, bool verrouille, bool facultatif, double date, bool commeBonus,
                               const std::string& commentaire, TNote bareme, bool ramenerSur20,
                               const std::vector<LienDevoirSaisi>& liens, const Devoir* lu = nullptr);
void DevoirModifierPeriodesLiens(const std::vector<LienDevoirSaisi>& liens);

// Bulk changes over a set of tests: on return the set holds the tests changed (for the periods,
// every test that exists; for the deletion, the tests not deleted).
void ModifierVerrouillageDevoirsDuTableau(LongSet& devoirs, bool valeur);
void ModifierFacultatifDevoirsDuTableau(LongSet& devoirs, bool facultatif, bool commeBonus);
void ModifierPeriodeDevoirsDuTableau(LongSet& devoirs, bool principale, uint32_t periode);
void SupprimerDevoirsDuTableau(LongSet& devoirs);

// Mean and mean deviations of the current test from its marks, the teacher's statistics moved.
int DevoirCalculerMoyenneEtEcarts();
void DevoirRecalculerMoyenne(uint32_t devoir);
void DevoirsRecalculerMoyennes();
// The current test's contribution added to its teacher's statistics (the record made when missing).
void DevoirAjouterAuxStatistiquesProfesseur();

// Deletions: the record alone, or the test with its links and marks.
bool DetruireDevoir();
bool SupprimerDevoir();
bool SupprimerDevoirParNumero(uint32_t devoir);
void SupprimerDevoirsSansNote();
// The deletion that spares closed periods: the links whose periods are open go with their class's
// marks, then every mark not held by a closed link; the test goes when no link is left, which
// `supprime` tells.
void SupprimerDevoirSiPossible(bool& supprime);

bool ModifierEstExtraitListeDevoir(bool valeur);
bool ModifierEstExtraitPeriodeDevoir(bool valeur);
// The buffer written over the current test: the record store only, no journal.
bool DevoirEnregistrer();

// Walks in record-number order; the callback may delete the current test. Cursor kept.
using RappelDevoir = bool (*)(void* donnees);
bool DevoirsParcourir(RappelDevoir rappel, void* donnees);
// The dates of the tests widen [debut, fin]: debut is lowered to the earliest, fin raised to the
// latest; a base without a dated test leaves both as they are. Tests marked deleted do not count.
void DevoirsBornesDates(double& debut, double& fin);

// The tests in the selected period (index 4, the listed ones first), or all of them in record order
// keeping those in the period.
bool DevoirsParcourirExtraits(RappelDevoir rappel, void* donnees);
bool DevoirsParcourirExtraitsParNumero(RappelDevoir rappel, void* donnees);
// Each test of the services of the current class (its groups' services included), group or
// teacher, once (or once per link for the class when asked).
bool ClasseParcourirDevoirs(RappelDevoir rappel, void* donnees, bool chaqueLien);
bool GroupeParcourirDevoirs(RappelDevoir rappel, void* donnees);
bool ProfesseurParcourirDevoirs(RappelDevoir rappel, void* donnees);
// Whether each test lies in the selected periods through one of its live links, inside one bracket.
void DevoirsActualiserExtractionPeriode(const EtatAffichagePeriodes& affichage);

// The current test's marks as a plain list: highest, lowest and median.
TNote DevoirPlusHauteNote();
TNote DevoirPlusBasseNote();
TNote DevoirMediane();
uint32_t ProfesseurCompterDevoirs();
// The current teacher's tests (each once), those whose ident is above the one recorded with the
// base (made since), those changed by him below it; the tests marked deleted, over the whole table.
struct BilanDevoirs {
    uint32_t Devoirs, Nouveaux, Supprimes, Modifies;
};
void ProfesseurBilanDevoirs(BilanDevoirs& bilan);
bool ProfesseurADevoir(uint32_t devoir);
// True when no teacher is connected; else whether the current test is one of his.
bool DevoirEstDuProfesseurConnecte();
// Whether the connected teacher is head teacher of the class of one of the current test's live
// links' services.
bool DevoirEstDUneClasseDuProfPrincipalConnecte();
bool DevoirModificationClient();
bool DevoirEstModifieParClient(uint32_t devoir);
// The latest test date not after the limit among the class's or the group's tests; 0 when none.
double RecupererDateDernierDevoirClasse(uint32_t classe, double limite);
double RecupererDateDernierDevoirGroupe(uint32_t groupe, double limite);
uint32_t DevoirsCompterSupprimes();
double RecupererDateDernierDevoir();
double RecupererDatePremierDevoir();
std::string BaremeDevoirEnTexte();
std::string DateCreationDevoirEnTexte();

// After a base was read: the tests of old files without marks deleted, the coherence check when
// asked, and the creation keys of files older than 6.0.0.0 drawn from the program's generator.
void DevoirsCorrigerApresLecture(bool coherence);
// The same after a base was read from its per-table files: the tests without marks of bases older
// than 5.0.0.11, the coherence check while the layer converts, the creation keys below 6.0.0.0.
void DevoirsCorrigerApresLectureReseau();
// A test without a live link is deleted; one whose own service is gone takes its first link's
// (that service's parent for a part); each gets its link to its own service, or to each part of it.
void DevoirsVerifierCoherence();
void DevoirsAttribuerDatesCreation();

// The distinct subjects of the services that have tests, among the services of the current
// subject, teacher, group or class (their groups' services included).
uint32_t MatiereCompterMatieresNotees();
uint32_t ProfesseurCompterMatieresNotees();
uint32_t GroupeCompterMatieresNotees();
uint32_t ClasseCompterMatieresNotees();

void InitialiserDevoirs();
void FinaliserDevoirs();

} // namespace tvl
