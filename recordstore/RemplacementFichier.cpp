/*
 * Writes a file through a provisional neighbour that is renamed over the target at the end. Ouvrir
 * must come first and succeed; Ecrire and RecopierCible then add bytes in the order of the calls,
 * and Terminer flushes, closes and renames. fd_ tells whether the provisional file is open,
 * provisoire_ which name is still to be removed, and ecrit_ remembers a failed write so that
 * Terminer does not replace the target.
 */
#include "recordstore/RemplacementFichier.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/windows/CodePages.h"
#include "recordstore/NetFile.h"

namespace tvl {

namespace {

bool EcrireToutRemplacement(int fd, const char* o, size_t n) {
    while (n) {
        // write may take fewer bytes than asked: if it takes 65536 of 70000, the next turn sends
        // the other 4464. A return of 0 counts as a failure, which keeps the loop from spinning
        // forever.
        const ssize_t k = ::write(fd, o, n);
        if (k < 0 && errno == EINTR) continue;
        if (k <= 0) return false;
        o += k;
        n -= size_t(k);
    }
    return true;
}

bool CopierFichierRemplacement(const std::string& source, const std::string& destination) {
    const int e = ::open(win::NativePath(source).c_str(), O_RDONLY | O_CLOEXEC);
    if (e < 0) return false;
    const int s = ::open(win::NativePath(destination).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    bool ok = s >= 0;
    char tampon[65536];
    while (ok) {
        const ssize_t k = ::read(e, tampon, sizeof tampon);
        if (k < 0 && errno == EINTR) continue;
        if (k < 0) ok = false;
        if (k <= 0) break;
        ok = EcrireToutRemplacement(s, tampon, size_t(k));
    }
    struct stat st;
    // A newly created copy starts at 0600 and gets the source's permission bits only once its
    // content is complete.
    if (ok && ::fstat(e, &st) == 0) ::fchmod(s, st.st_mode & 07777);
    // fsync and close stand before ok in these expressions, so they run even when the copy has
    // already failed.
    ok = s >= 0 && ::fsync(s) == 0 && ok;
    if (s >= 0) ok = ::close(s) == 0 && ok;
    ::close(e);
    if (!ok) ::unlink(win::NativePath(destination).c_str());
    return ok;
}

} // namespace

std::string CheminBak(const std::string& chemin) {
    const size_t barre = chemin.rfind('/');
    const size_t point = chemin.rfind('.');
    // The dot counts only inside the last component, and not right after the slash: /a/base.dat
    // gives /a/base.BAK, /a.d/base gives /a.d/base.BAK and /a/.profil gives /a/.profil.BAK.
    const bool extension = point != std::string::npos && (barre == std::string::npos || point > barre + 1);
    return (extension ? chemin.substr(0, point) : chemin) + ".BAK";
}

RemplacementFichier::~RemplacementFichier() { Abandonner(); }

bool RemplacementFichier::Ouvrir(const std::string& cible, OptionsRemplacement options) {
    Abandonner();
    cible_ = cible;
    options_ = options;
    ecrit_ = true;
    struct stat st;
    if (::stat(win::NativePath(cible).c_str(), &st) == 0 && (!S_ISREG(st.st_mode) || FichierEnLectureSeule(cible)))
        return false;
    // a free name beside the target: a file the user named so is never overwritten
    for (int i = 0; i < 100 && fd_ < 0; ++i) {
        // The names run from .tmp and .tmp1 to .tmp99. O_EXCL makes a name already taken fail with
        // EEXIST, the one error that moves on to the next name.
        const std::string nom = cible + ".tmp" + (i ? std::to_string(i) : std::string());
        if (PanneSimulee("creer", nom) != 0) return false;
        fd_ = ::open(win::NativePath(nom).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                     options.ProprietaireSeul ? 0600 : 0666);
        if (fd_ >= 0) provisoire_ = nom;
        else if (errno != EEXIST) return false;
    }
    return fd_ >= 0;
}

bool RemplacementFichier::Ecrire(const std::string& octets) {
    if (fd_ < 0 || !ecrit_) return false;
    if (PanneSimulee("ecrire", provisoire_) != 0) ecrit_ = false;
    else ecrit_ = EcrireToutRemplacement(fd_, octets.data(), octets.size());
    return ecrit_;
}

bool RemplacementFichier::RecopierCible() {
    if (fd_ < 0 || !ecrit_) return false;
    const int e = ::open(win::NativePath(cible_).c_str(), O_RDONLY | O_CLOEXEC);
    // A target that does not exist counts as empty, so an append can create the file.
    if (e < 0) return errno == ENOENT;
    char tampon[65536];
    for (;;) {
        const ssize_t k = ::read(e, tampon, sizeof tampon);
        if (k < 0 && errno == EINTR) continue;
        if (k < 0) ecrit_ = false;
        if (k <= 0) break;
        if (!Ecrire(std::string(tampon, size_t(k)))) break;
    }
    ::close(e);
    return ecrit_;
}

EcritureRemplacement RemplacementFichier::Terminer() {
    if (fd_ < 0) return EcritureRemplacement::CreationImpossible;
    bool ok = ecrit_ && ::fsync(fd_) == 0;
    ok = ::close(fd_) == 0 && ok;
    fd_ = -1;
    // the old file gets a second name beside, so the target never goes missing and an older ".BAK"
    // stays until the new file is in place
    std::string bakProvisoire;
    if (ok && options_.GarderBak && FichierExiste(cible_)) {
        bakProvisoire = provisoire_ + ".bak";
        ::unlink(win::NativePath(bakProvisoire).c_str());
        ok = ::link(win::NativePath(cible_).c_str(), win::NativePath(bakProvisoire).c_str()) == 0 ||
             CopierFichierRemplacement(cible_, bakProvisoire);
        if (!ok) bakProvisoire.clear();
    }
    if (!ok || !RenommerFichier(provisoire_, cible_)) {
        if (!bakProvisoire.empty()) ::unlink(win::NativePath(bakProvisoire).c_str());
        Abandonner();
        return EcritureRemplacement::EcritureImpossible;
    }
    // The old file takes its final .BAK name only after the target has been replaced. A failure
    // here drops that copy, yet the run still counts as Reussie.
    if (!bakProvisoire.empty() && ::rename(win::NativePath(bakProvisoire).c_str(), win::NativePath(CheminBak(cible_)).c_str()) != 0)
        ::unlink(win::NativePath(bakProvisoire).c_str());
    // The name no longer belongs to this object; clearing it keeps Abandonner from unlinking a
    // file that has taken it since.
    provisoire_.clear();
    ViderDossier(DossierOuPoint(cible_));
    return EcritureRemplacement::Reussie;
}

void RemplacementFichier::Abandonner() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!provisoire_.empty()) ::unlink(win::NativePath(provisoire_).c_str());
    provisoire_.clear();
}

EcritureRemplacement EcrireFichierEnRemplacement(const std::string& chemin, const std::string& contenu,
                                                 OptionsRemplacement options) {
    RemplacementFichier f;
    if (!f.Ouvrir(chemin, options)) return EcritureRemplacement::CreationImpossible;
    // The result can be ignored: ecrit_ keeps the failure and Terminer then returns
    // EcritureImpossible.
    f.Ecrire(contenu);
    return f.Terminer();
}

std::string DossierOuPoint(const std::string& chemin) {
    const auto barre = chemin.rfind('/');
    // The root keeps its slash: /x gives /, while /a/b gives /a.
    return barre == std::string::npos ? std::string(".") : chemin.substr(0, barre == 0 ? 1 : barre);
}

bool ViderDossier(const std::string& dossier) {
    if (PanneSimulee("vider", dossier)) return false;
    const int fd = ::open(win::NativePath(dossier).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

} // namespace tvl
