#include "basefile/VerrouBase.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/windows/CodePages.h"
#include "platform/windows/FileLock.h"
#include "recordstore/NetFile.h"
#include "recordstore/NetQa.h"

namespace tvl {

TVerrouFichier VerrouBase;

std::string CheminVerrou(const std::string& cheminBase) { return CheminAvecTag(cheminBase, ".sem"); }

ResultatVerrou TVerrouFichier::Prendre(const std::string& cheminVerrou) {
    Liberer();
    // The holder deletes the file as it lets go: a lock won on a file that was deleted meanwhile
    // excludes nobody, so the lock counts only when the path still names the locked file.
    for (int essai = 0; essai < 10; ++essai) {
        if (PanneSimulee("creer", cheminVerrou)) return ResultatVerrou::Echec;
        const int fd = win::OpenLocked(cheminVerrou, O_RDWR | O_CREAT | O_CLOEXEC, win::LockKind::Exclusive, 0644);
        if (fd < 0) return win::IsSharingViolation(errno) ? ResultatVerrou::EnUsage : ResultatVerrou::Echec;
        struct stat ouvert {}, nomme {};
        if (::fstat(fd, &ouvert) == 0 && ::stat(win::NativePath(cheminVerrou).c_str(), &nomme) == 0 && ouvert.st_ino == nomme.st_ino &&
            ouvert.st_dev == nomme.st_dev) {
            // what a crashed holder may have left in it does not matter: the file stays empty
            [[maybe_unused]] const int vide = ::ftruncate(fd, 0);
            fd_ = fd;
            chemin_ = cheminVerrou;
            return ResultatVerrou::Pris;
        }
        ::close(fd);
    }
    return ResultatVerrou::EnUsage;
}

void TVerrouFichier::Liberer() {
    if (fd_ < 0) return;
    // deleted while still held, so that nobody takes a file about to disappear
    ::unlink(win::NativePath(chemin_).c_str());
    ::close(fd_);
    fd_ = -1;
    chemin_.clear();
}

void SupprimerVerrouBase(const std::string& cheminVerrou) {
    if (VerrouBase.Tenu() && (cheminVerrou.empty() || VerrouBase.Chemin() == cheminVerrou)) VerrouBase.Liberer();
}

} // namespace tvl
