#pragma once
// The update bracket of a shared base, the change journal and the change notices between stations.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "recordstore/NetFile.h"

namespace tvl {

// Fixed files of a base, in opening order.
constexpr int kFichierPrincipal = 0;
constexpr int kFichierUtilisateurs = 1;
constexpr int kFichierPaires = 2;
constexpr int kFichierAvis = 3;
extern const char* const TagsFichiersFixes[4];     // ".TVL", ".USR", ".CMP", ".CMF"
extern const int32_t TaillesFichiersFixes[4];       // 1, 15, 24, 2080

// A user connected to the base (15 bytes in ".USR").
struct UtilisateurBase {
    std::string Code;          // at most 3
    std::string Nom;           // connection name, at most 9
    uint8_t AvisEnAttente = 0; // 1: a notice was posted for it since its last bracket
};

// A pair of connected users (24 bytes in ".CMP").
struct PaireUtilisateurs {
    std::string Nom1;
    std::string Nom2;
    uint32_t Compteur = 0;
};

// A change notice waiting for its recipient (2080 bytes in ".CMF").
struct AvisModification {
    std::string Expediteur;
    std::string Destinataire;
    uint8_t Operation = 0;
    std::array<uint8_t, 3> Reserve{};
    uint32_t IndexTable = 0;
    uint32_t CleFichier = 0;
    std::array<uint8_t, 2048> Image{};
};

// Disk codecs of the three records.
void CoderUtilisateur(const UtilisateurBase& u, uint8_t* disque);
UtilisateurBase DecoderUtilisateur(const uint8_t* disque);
void CoderPaire(const PaireUtilisateurs& p, uint8_t* disque);
PaireUtilisateurs DecoderPaire(const uint8_t* disque);
void CoderAvis(const AvisModification& a, uint8_t* disque);
AvisModification DecoderAvis(const uint8_t* disque);

// In-memory copies of the three files, re-read at each outermost opening, in record order.
extern std::vector<UtilisateurBase> TableUtilisateursBase;
extern std::vector<PaireUtilisateurs> TablePairesUtilisateurs;
extern std::vector<AvisModification> TableAvis;
extern bool TablesFixesLues; // the three tables exist (a bracket was opened once)

// Position of a connection name in TableUtilisateursBase, case ignored; -1 when absent.
int ChercherUtilisateur(const std::string& nom);

extern std::string NomConnexion;         // this station, at most 9 characters
// The name a station takes when none is set: unique per running program (a hash of the machine's
// name, then the process number), so that two programs on one machine are two stations.
std::string NomConnexionParDefaut();
// A consultation: the station reads the base and writes none of its files; it is registered in
// no users file, gets no notices and journals nothing.
extern bool ReseauLectureSeule;
extern std::string CodeUtilisateurCourant; // login code of the user, "SPR" for the supervisor
extern bool ConnexionEtablie;
extern bool AvisEmis;
extern bool AvisConsommes;
extern bool EchecApplicationAvis;
// This station may no longer write: its memory no longer matches the files (a notice that could
// not be applied, a change that could not be written). Cleared when the base is loaded again.
extern bool ConsultationForcee;
// A journal found damaged or not fitting the tables (recordstore/JournalCrochet.h), or a table
// file shorter than its reserved slot says, keeps the base in consultation: the connection leaves
// it so once the tables are loaded.
extern bool FichiersEnDefaut;
extern int32_t ProfondeurVerrou;
extern uint8_t ModeVerrou;
extern FichierEnregistrements FichiersFixes[4];

// Opens the bracket or one more level of it; True when a bracket is open afterwards. The outermost
// opening first finishes or drops a journal that a stopped station left.
bool ReseauVerrouillerBase(bool attendre, uint8_t mode);
void ReseauDeverrouillerBase(bool forcer);
// Finishes or drops the journal a stopped station left (run by the outermost opening, and by the
// connection once the tables are declared); False when it could not be written (said). A journal
// refused or damaged is said and leaves the base in consultation. The images a bracket of another
// station left committed but unfinished reach this station's memory, when its tables are loaded
// (ReseauPrendreImagesReprises), and the other stations as notices.
bool ReseauReprendreJournal();
// Inside the bracket: this station takes its place in the base's presence file once connected,
// and gives it back as it leaves; a station stopped without leaving is taken out of the users by
// the next bracket of another.
extern const char* const kTagPresence; // ".PST"
void ReseauPrendrePresence();
void ReseauRendrePresence();
void ReseauPrendreImagesReprises(bool tablesChargees);
// The change's record image joins those of the open bracket, and its notices those to post: the
// table files and the other stations get them all once the outermost level closes, committed
// together through the journal beside the base (recordstore/JournalCrochet.h).
void ReseauSignalerModification(uint8_t operation, int32_t indexTable, uint32_t cleFichier);
// A point of the open bracket to come back to: the tables' snapshot (ReseauMemoriserTables) with the
// record images and the notices the bracket holds so far. Coming back puts the tables, the images
// and the notices as they were at the mark; forgetting drops the snapshot. Marks nest (an import's
// around a dated tables' run): each coming back or forgetting ends the latest.
void ReseauMarquerCrochet();
void ReseauRevenirAuCrochetMarque();
void ReseauOublierCrochetMarque();
// A slot whose record the table refused at loading (DescripteurTable::Refuses) is freed in its
// file as a deletion is, through the journal, without notices; it leaves Refuses in any case.
void ReseauLibererSlotRefuse(int32_t indexTable, uint32_t slot);
// True while each change is written to its per-table file: a change made now is on disk once
// its outermost bracket closes, and nothing is left for a save.
bool ReseauJournalActif();
void LibelleTypeModification(uint8_t operation, std::string& texte);
void ReseauAppliquerAvisRecus();
void ReseauAppliquerAvis(const AvisModification& avis);
bool ReseauRecreerFichierFixe(int numero);

void ReseauLireUtilisateurs();
bool ReseauEcrireUtilisateurs();
void ReseauLirePaires();
bool ReseauEcrirePaires();
void ReseauLireAvis();
bool ReseauEcrireAvis();

// Enters the forced consultation (once): tells the user and the shell.
void PasserEnConsultationForcee();

void InitialiserNetBases();
void FinaliserNetBases();

} // namespace tvl
