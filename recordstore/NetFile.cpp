#include "recordstore/NetFile.h"

#include <QDir>
#include <QString>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <map>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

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

namespace {

// A folder's listing kept while a GardeListesDossiers lives, with the folder's state it is true for.
struct ListeDossierGardee {
    dev_t Volume = 0;
    ino_t Noeud = 0;
    timespec Modification{};
    // in the listing's order, which decides between two spellings of one name
    std::vector<std::string> Noms;
};
int GardesListes = 0;
std::map<std::string, ListeDossierGardee> ListesGardees;

bool MemeEtat(const ListeDossierGardee& l, const struct stat& st) {
    return l.Volume == st.st_dev && l.Noeud == st.st_ino && l.Modification.tv_sec == st.st_mtim.tv_sec &&
           l.Modification.tv_nsec == st.st_mtim.tv_nsec;
}

void NoterEtat(ListeDossierGardee& l, const struct stat& st) {
    l.Volume = st.st_dev;
    l.Noeud = st.st_ino;
    l.Modification = st.st_mtim;
}

void Separer(const std::string& chemin, std::string& dossier, std::string& nom) {
    const auto barre = chemin.rfind('/');
    dossier = barre == std::string::npos ? std::string(".") : chemin.substr(0, barre == 0 ? 1 : barre);
    nom = barre == std::string::npos ? chemin : chemin.substr(barre + 1);
}

std::vector<std::string> ListerDossier(const std::string& dossier) {
    std::vector<std::string> noms;
    for (const QString& e : QDir(win::ToQString(dossier)).entryList(QDir::Files | QDir::Hidden | QDir::System))
        // a name that 1252 cannot hold is no file of a base
        if (std::optional<std::string> n = win::ProgramPath(e.toUtf8().toStdString())) noms.push_back(std::move(*n));
    return noms;
}

const std::vector<std::string>& NomsDuDossier(const std::string& dossier, std::vector<std::string>& liste) {
    struct stat st;
    if (GardesListes == 0 || ::stat(win::NativePath(dossier).c_str(), &st) != 0) return liste = ListerDossier(dossier);
    auto it = ListesGardees.find(dossier);
    if (it != ListesGardees.end() && MemeEtat(it->second, st)) return it->second.Noms;
    // the state from before the listing: a change made during it is seen at the next look-up
    ListeDossierGardee& l = ListesGardees[dossier];
    l.Noms = ListerDossier(dossier);
    NoterEtat(l, st);
    return l.Noms;
}

// A change this program makes in a folder whose listing is kept. Seen before the change, the
// folder's state says whether the listing is still true; after it, the listing takes the change
// and the folder's new state, or is dropped and made again at the next look-up.
class SuiviListe {
public:
    explicit SuiviListe(const std::string& chemin) {
        if (GardesListes == 0) return;
        chemin_ = chemin;
        Separer(chemin, dossier_, nom_);
        const auto it = ListesGardees.find(dossier_);
        if (it == ListesGardees.end()) return;
        struct stat st;
        if (::stat(win::NativePath(dossier_).c_str(), &st) != 0 || !MemeEtat(it->second, st)) {
            ListesGardees.erase(it);
            return;
        }
        suivi_ = true;
    }

    void Ajoute() {
        Changer([this](std::vector<std::string>& noms) {
            // the listing holds files only
            struct stat st;
            if (::stat(win::NativePath(chemin_).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
            for (const std::string& n : noms) {
                if (n == nom_) return true;
                // which of two spellings comes first is the listing's order: it is made again
                if (win::CompareIgnoreCase1252(n, nom_) == 0) return false;
            }
            noms.push_back(nom_);
            return true;
        });
    }

    void Retire() {
        Changer([this](std::vector<std::string>& noms) {
            const auto it = std::find(noms.begin(), noms.end(), nom_);
            if (it == noms.end()) return false;
            noms.erase(it);
            return true;
        });
    }

private:
    template <class F> void Changer(F&& changement) {
        if (!suivi_) return;
        suivi_ = false;
        const auto it = ListesGardees.find(dossier_);
        if (it == ListesGardees.end()) return;
        struct stat st;
        if (!changement(it->second.Noms) || ::stat(win::NativePath(dossier_).c_str(), &st) != 0) {
            ListesGardees.erase(it);
            return;
        }
        NoterEtat(it->second, st);
    }

    std::string chemin_, dossier_, nom_;
    bool suivi_ = false;
};

} // namespace

GardeListesDossiers::GardeListesDossiers() { ++GardesListes; }

GardeListesDossiers::~GardeListesDossiers() {
    if (--GardesListes == 0) ListesGardees.clear();
}

std::string CheminReel(const std::string& chemin) {
    struct stat st;
    if (::stat(win::NativePath(chemin).c_str(), &st) == 0) return chemin;
    std::string dossier, nom;
    Separer(chemin, dossier, nom);
    const auto barre = chemin.rfind('/');
    std::vector<std::string> liste;
    for (const std::string& trouve : NomsDuDossier(dossier, liste))
        if (win::CompareIgnoreCase1252(trouve, nom) == 0)
            return barre == std::string::npos ? trouve : chemin.substr(0, barre + 1) + trouve;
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
    SuiviListe suivi(reel);
    if (::unlink(win::NativePath(reel).c_str()) != 0) return false;
    suivi.Retire();
    return true;
}

bool RenommerFichier(const std::string& source, const std::string& destination) {
    if (const int e = PanneSimulee("renommer", source)) {
        errno = e;
        return false;
    }
    SuiviListe depart(source), arrivee(destination);
    if (::rename(win::NativePath(source).c_str(), win::NativePath(destination).c_str()) != 0) return false;
    depart.Retire();
    arrivee.Ajoute();
    return true;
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
    SuiviListe suivi(reel);
    const int fd = Ouvrir(reel, mode, true, attenteMs);
    if (fd < 0) {
        EchecNetFile();
        return;
    }
    ::close(fd);
    suivi.Ajoute();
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
