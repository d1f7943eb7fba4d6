#include "recordstore/NetFile.h"

#include <QDir>
#include <QString>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/windows/CodePages.h"
#include "platform/windows/Collation.h"
#include "platform/windows/FileLock.h"
#include "recordstore/CrochetsReseau.h"
#include "recordstore/FichierBasePourDonnees.h"

namespace tvl {

int32_t ErreurFichier = 0;
int ErreurSystemeFichier = 0;
bool FinFichier = false;
std::function<int(const char*, const std::string&)> PannesFichierSimulees;
std::string CheminFichierProfils;
FichierEnregistrements FichierProfils;

int PanneSimulee(const char* operation, const std::string& chemin) {
    return PannesFichierSimulees ? PannesFichierSimulees(operation, chemin) : 0;
}

// ---------------------------------------------------------------- FluxFichier

FluxFichier::FluxFichier(int fd, std::string chemin) : fd_(fd), chemin_(std::move(chemin)) {}

FluxFichier::~FluxFichier() {
    if (fd_ >= 0) ::close(fd_); // closing the description drops its lock
}

int64_t FluxFichier::Lire(void* tampon, int64_t n) {
    if (const int e = PanneSimulee("lire", chemin_)) {
        errno = e;
        return -1;
    }
    int64_t fait = 0;
    while (fait < n) {
        const ssize_t r = ::pread(fd_, static_cast<char*>(tampon) + fait, static_cast<size_t>(n - fait), position_ + fait);
        if (r < 0) {
            if (errno == EINTR) continue;
            return fait > 0 ? fait : -1;
        }
        if (r == 0) break;
        fait += r;
    }
    position_ += fait;
    return fait;
}

int64_t FluxFichier::Ecrire(const void* tampon, int64_t n) {
    if (const int e = PanneSimulee("ecrire", chemin_)) {
        errno = e;
        return -1;
    }
    int64_t fait = 0;
    while (fait < n) {
        const ssize_t r = ::pwrite(fd_, static_cast<const char*>(tampon) + fait, static_cast<size_t>(n - fait), position_ + fait);
        if (r < 0) {
            if (errno == EINTR) continue;
            break;
        }
        fait += r;
    }
    position_ += fait;
    return fait;
}

int64_t FluxFichier::Taille() const {
    struct stat st;
    return ::fstat(fd_, &st) == 0 ? static_cast<int64_t>(st.st_size) : 0;
}

bool FluxFichier::Tronquer(int64_t taille) {
    if (const int e = PanneSimulee("ecrire", chemin_)) {
        errno = e;
        return false;
    }
    return ::ftruncate(fd_, taille) == 0;
}

bool FluxFichier::Vider() {
    if (const int e = PanneSimulee("vider", chemin_)) {
        errno = e;
        return false;
    }
    return ::fdatasync(fd_) == 0;
}

void GarderEnTeteParDefaut(FluxFichier& flux) { flux.Positionner(flux.Taille()); }

// ---------------------------------------------------------------- names

std::string CheminReel(const std::string& chemin) {
    struct stat st;
    if (::stat(win::NativePath(chemin).c_str(), &st) == 0) return chemin;
    const auto barre = chemin.rfind('/');
    const std::string dossier = barre == std::string::npos ? std::string(".") : chemin.substr(0, barre == 0 ? 1 : barre);
    const std::string nom = barre == std::string::npos ? chemin : chemin.substr(barre + 1);
    const QStringList entrees = QDir(win::ToQString(dossier)).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& e : entrees) {
        // a name that 1252 cannot hold is no file of a base
        const std::optional<std::string> trouve = win::ProgramPath(e.toUtf8().toStdString());
        if (trouve && win::CompareIgnoreCase1252(*trouve, nom) == 0)
            return barre == std::string::npos ? *trouve : chemin.substr(0, barre + 1) + *trouve;
    }
    return chemin;
}

bool FichierExiste(const std::string& chemin) {
    struct stat st;
    return ::stat(win::NativePath(CheminReel(chemin)).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

int64_t TailleFichier(const std::string& chemin) {
    struct stat st;
    if (::stat(win::NativePath(CheminReel(chemin)).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    return static_cast<int64_t>(st.st_size);
}

bool FichierEnLectureSeule(const std::string& chemin) {
    const std::string reel = CheminReel(chemin);
    if (PanneSimulee("acces", reel) == EROFS) return true;
    struct stat st;
    if (::stat(win::NativePath(reel).c_str(), &st) != 0) return false;
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(win::NativePath(reel).c_str(), W_OK) != 0;
}

bool SupprimerFichier(const std::string& chemin) {
    const std::string reel = CheminReel(chemin);
    if (const int e = PanneSimulee("supprimer", reel)) {
        errno = e;
        return false;
    }
    return ::unlink(win::NativePath(reel).c_str()) == 0;
}

bool RenommerFichier(const std::string& source, const std::string& destination) {
    if (const int e = PanneSimulee("renommer", source)) {
        errno = e;
        return false;
    }
    return ::rename(win::NativePath(source).c_str(), win::NativePath(destination).c_str()) == 0;
}

// ---------------------------------------------------------------- record files

namespace {

win::LockKind VerrouDuMode(int32_t mode) {
    switch (mode & 0xF0) {
    case kPartageExclusif: return win::LockKind::Exclusive;
    case kPartageRefusEcriture: return win::LockKind::Shared;
    case kPartageRefusLecture: return win::LockKind::Exclusive;
    default: return win::LockKind::None;
    }
}

int DrapeauxDuMode(int32_t mode) {
    switch (mode & 0x03) {
    case kModeLecture: return O_RDONLY;
    case kModeEcriture: return O_WRONLY;
    default: return O_RDWR;
    }
}

// Opens and locks; with creer, the file is made when missing and emptied once locked (never
// before: emptying a file that another program holds would destroy its data).
int Ouvrir(const std::string& chemin, int32_t mode, bool creer, int32_t attenteMs) {
    if (const int e = PanneSimulee(creer ? "creer" : "ouvrir", chemin)) {
        errno = e;
        return -1;
    }
    win::LockKind verrou = VerrouDuMode(mode);
    int drapeaux = DrapeauxDuMode(mode);
    if (verrou == win::LockKind::Exclusive && drapeaux == O_RDONLY) drapeaux = O_RDWR;
    if (verrou == win::LockKind::Shared && drapeaux == O_WRONLY) drapeaux = O_RDWR;
    if (creer) drapeaux = (drapeaux == O_RDONLY ? O_RDWR : drapeaux) | O_CREAT;
    const int fd = win::OpenLockedWait(chemin, drapeaux, verrou, attenteMs);
    if (fd >= 0 && creer && ::ftruncate(fd, 0) != 0) {
        const int err = errno;
        ::close(fd);
        errno = err;
        return -1;
    }
    return fd;
}

void EchecNetFile() {
    ErreurFichier = 1;
    ErreurSystemeFichier = errno;
}

} // namespace

void FichierOuvrir(const std::string& chemin, int32_t mode, int32_t taille, FichierEnregistrements& fichier,
                   int32_t attenteMs) {
    const std::string reel = CheminReel(chemin);
    const int fd = Ouvrir(reel, mode, false, attenteMs);
    if (fd < 0) {
        EchecNetFile();
        return;
    }
    fichier.Flux = std::make_unique<FluxFichier>(fd, reel);
    fichier.TailleEnregistrement = taille;
    fichier.Mode = mode;
    ErreurFichier = 0;
    ErreurSystemeFichier = 0;
}

void FichierCreer(const std::string& chemin, int32_t mode, int32_t taille, FichierEnregistrements& fichier,
                  int32_t attenteMs) {
    const std::string reel = CheminReel(chemin);
    const int fd = Ouvrir(reel, mode, true, attenteMs);
    if (fd < 0) {
        EchecNetFile();
        return;
    }
    ::close(fd);
    FichierOuvrir(reel, mode, taille, fichier);
}

void FichierFermer(FichierEnregistrements& fichier) {
    fichier.Flux.reset();
    ErreurFichier = 0;
}

bool FichierEcrire(FichierEnregistrements& fichier, const void* tampon) {
    if (!fichier.Flux) return false;
    if (fichier.Flux->Ecrire(tampon, fichier.TailleEnregistrement) != fichier.TailleEnregistrement) {
        EchecNetFile();
        return false;
    }
    return true;
}

int64_t FichierLire(FichierEnregistrements& fichier, void* tampon) {
    const int64_t lu = fichier.Flux ? fichier.Flux->Lire(tampon, fichier.TailleEnregistrement) : 0;
    FinFichier = lu <= 0;
    return lu < 0 ? 0 : lu;
}

void FichierPositionner(FichierEnregistrements& fichier, int32_t origine, int64_t numero) {
    if (!fichier.Flux) return;
    const int64_t decalage = numero * fichier.TailleEnregistrement;
    switch (origine) {
    case 1: fichier.Flux->Positionner(fichier.Flux->Position() + decalage); break;
    case 2: fichier.Flux->Positionner(fichier.Flux->Taille() + decalage); break;
    default: fichier.Flux->Positionner(decalage); break;
    }
}

void OuvrirFichierReseau(const std::string& chemin, int32_t mode, int32_t taille, FichierEnregistrements& fichier,
                         bool repeter, const std::string& texteAttente) {
    if (!repeter) {
        FichierOuvrir(chemin, mode, taille, fichier);
        return;
    }
    // Only a file held by another program is worth waiting for; any other failure is final.
    AttendreReseau(
        [&](int32_t attente) {
            FichierOuvrir(chemin, mode, taille, fichier, attente);
            if (ErreurFichier == 0) return 1;
            return win::IsSharingViolation(ErreurSystemeFichier) ? 0 : -1;
        },
        texteAttente);
}

int32_t ModeOuvertureReseau(int32_t) { return kModeReseau; }

// ---------------------------------------------------------------- profiles file

bool OuvrirFichierProfils(bool repeter, bool lectureSeule) {
    if (FichierExiste(CheminFichierProfils)) {
        OuvrirFichierReseau(CheminFichierProfils, lectureSeule ? (kModeLecture | kPartageRefusEcriture) : kModeReseau, 1,
                            FichierProfils, repeter);
        return ErreurFichier == 0;
    }
    if (lectureSeule) return true;
    AttendreReseau(
        [&](int32_t attente) {
            FichierCreer(CheminFichierProfils, kModeReseau, 1, FichierProfils, attente);
            if (ErreurFichier == 0) return 1;
            return win::IsSharingViolation(ErreurSystemeFichier) ? 0 : -1;
        },
        {});
    return ErreurFichier == 0;
}

void FermerFichierProfils() { FichierFermer(FichierProfils); }

void EnregistrerFichierProfils() {
    FermerFichierProfils();
    if (!OuvrirFichierProfils(true, false) || !FichierProfils.Flux) return;
    FluxFichier& flux = *FichierProfils.Flux;
    flux.Positionner(0);
    TablesDonnees.EcrireBaseUtilisateurs(flux);
    // A shorter users base must not leave the end of the longer one behind it; a writer that
    // refused (nothing written) leaves the file whole.
    if (flux.Position() > 0) flux.Tronquer(flux.Position());
    flux.Vider();
}

bool ChargerFichierProfils(const std::function<void()>& rappel, bool lectureSeule) {
    const bool ouvert = OuvrirFichierProfils(true, lectureSeule);
    const bool lu = TablesDonnees.LireBaseUtilisateurs(ouvert ? FichierProfils.Flux.get() : nullptr, rappel);
    // A damaged file is kept as it stands, for the administrator to look at or restore.
    if (lu && !lectureSeule) EnregistrerFichierProfils();
    return lu;
}

void InitialiserNetFile() {
    ErreurFichier = 0;
    ErreurSystemeFichier = 0;
    FinFichier = false;
}

void FinaliserNetFile() {
    FermerFichierProfils();
    CheminFichierProfils.clear();
}

} // namespace tvl
