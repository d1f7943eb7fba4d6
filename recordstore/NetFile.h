#pragma once
// Record files of the shared-base layer: fixed-size records over a file stream, failures reported
// through flags rather than exceptions, and the profiles file that holds the users base.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace tvl {

// An open file of the layer: its descriptor, the lock taken right after the open, a position.
class FluxFichier {
public:
    FluxFichier(int fd, std::string chemin);
    ~FluxFichier();
    FluxFichier(const FluxFichier&) = delete;
    FluxFichier& operator=(const FluxFichier&) = delete;

    // Bytes read (0 at the end); -1 on a read error.
    int64_t Lire(void* tampon, int64_t n);
    // Bytes written; fewer than n (or -1) on a write error.
    int64_t Ecrire(const void* tampon, int64_t n);
    int64_t Position() const { return position_; }
    void Positionner(int64_t position) { position_ = position < 0 ? 0 : position; }
    int64_t Taille() const;
    // Cuts or extends the file in place (the lock stays held).
    bool Tronquer(int64_t taille);
    // Pushes the written data to the disk.
    bool Vider();
    const std::string& Chemin() const { return chemin_; }
    int Descripteur() const { return fd_; }

private:
    int fd_;
    int64_t position_ = 0;
    std::string chemin_;
};

// Windows-style open modes: access in the low bits, sharing in the next ones.
constexpr int32_t kModeLecture = 0x00;
constexpr int32_t kModeEcriture = 0x01;
constexpr int32_t kModeLectureEcriture = 0x02;
constexpr int32_t kPartageExclusif = 0x10;
constexpr int32_t kPartageRefusEcriture = 0x20;
constexpr int32_t kPartageRefusLecture = 0x30;
constexpr int32_t kPartageAucunRefus = 0x40;
constexpr int32_t kModeReseau = kModeLectureEcriture | kPartageExclusif; // 18

struct FichierEnregistrements {
    std::unique_ptr<FluxFichier> Flux;
    int32_t TailleEnregistrement = 0;
    int32_t Mode = 0;
};

// 1 when the last open or create failed, 0 after a successful open and after a close.
extern int32_t ErreurFichier;
// The system error of the last failure (EWOULDBLOCK when another holder kept the file).
extern int ErreurSystemeFichier;
// True when the last record read returned no byte.
extern bool FinFichier;

// Test seam, set by nothing in the program (tests replace it through a guard that puts it back):
// asked before each file operation ("ouvrir", "creer", "lire", "ecrire", "renommer",
// "supprimer", "vider", "lister"; "acces" answered EROFS makes the file read-only) with the path; a nonzero answer is the system error the operation then fails
// with. Empty: no fault.
extern std::function<int(const char* operation, const std::string& chemin)> PannesFichierSimulees;
int PanneSimulee(const char* operation, const std::string& chemin);

// attenteMs: how long the open may wait for another holder to let the file go (0: not at all).
void FichierOuvrir(const std::string& chemin, int32_t mode, int32_t tailleEnregistrement,
                   FichierEnregistrements& fichier, int32_t attenteMs = 0);
void FichierCreer(const std::string& chemin, int32_t mode, int32_t tailleEnregistrement,
                  FichierEnregistrements& fichier, int32_t attenteMs = 0);
void FichierFermer(FichierEnregistrements& fichier);
// Writes one record at the current position; False (and ErreurFichier 1) when not all of it went.
bool FichierEcrire(FichierEnregistrements& fichier, const void* tampon);
// Reads one record; the number of bytes read (a partial record counts as read).
int64_t FichierLire(FichierEnregistrements& fichier, void* tampon);
void FichierPositionner(FichierEnregistrements& fichier, int32_t origine, int64_t numero);
// With repeter, the open is repeated (paced, see RythmeAttenteReseau) while another holder keeps
// the file; the caller tests ErreurFichier.
void OuvrirFichierReseau(const std::string& chemin, int32_t mode, int32_t tailleEnregistrement,
                         FichierEnregistrements& fichier, bool repeter, const std::string& texteAttente = {});
int32_t ModeOuvertureReseau(int32_t mode);

// File names whose extension is a tag are created with the tag's spelling but found whatever the
// case on disk: the path of an existing file that matches the name case-insensitively, else the
// name as given.
std::string CheminReel(const std::string& chemin);
// While one lives, the name CheminReel does not find as given is looked for in a listing of its
// folder kept from the first such look-up, so that a save creating a few files per table lists the
// base's folder once, not once per file. This program's own creations, renames and deletions
// (FichierCreer, RenommerFichier, SupprimerFichier) are carried into the kept listing; a folder
// changed otherwise (its modification time moved) is listed again.
class GardeListesDossiers {
public:
    GardeListesDossiers();
    ~GardeListesDossiers();
    GardeListesDossiers(const GardeListesDossiers&) = delete;
    GardeListesDossiers& operator=(const GardeListesDossiers&) = delete;
};
bool FichierExiste(const std::string& chemin);
// The size in bytes of a regular file, -1 when there is none.
int64_t TailleFichier(const std::string& chemin);
bool FichierEnLectureSeule(const std::string& chemin);
bool SupprimerFichier(const std::string& chemin);
// Renames over an existing destination, in one step.
bool RenommerFichier(const std::string& source, const std::string& destination);

// --- Profiles file ---
extern std::string CheminFichierProfils;
extern FichierEnregistrements FichierProfils;

bool OuvrirFichierProfils(bool repeter, bool lectureSeule);
void FermerFichierProfils();
void EnregistrerFichierProfils();
// False when the reader refused the file, which is then not saved again.
bool ChargerFichierProfils(const std::function<void()>& rappel, bool lectureSeule);

void InitialiserNetFile();
void FinaliserNetFile();

} // namespace tvl
