#include "basefile/FluxFichierBase.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "basefile/EngagementEnregistrement.h"
#include "platform/windows/CodePages.h"
#include "recordstore/NetFile.h"

namespace tvl {

int64_t FluxFichierBase::EchecEcritureApres = -1;

namespace {
constexpr size_t kTailleTampon = 1 << 20;
}

FluxFichierBase::~FluxFichierBase() {
    if (fd_ >= 0) ::close(fd_);
}

bool FluxFichierBase::Ouvrir(const std::string& chemin, Mode mode) {
    if (fd_ >= 0) Fermer();
    int drapeaux = O_CLOEXEC;
    if (mode == Mode::Lecture) drapeaux |= O_RDONLY;
    else drapeaux |= O_WRONLY | O_CREAT | (mode == Mode::CreationExclusive ? O_EXCL : O_TRUNC);
    fd_ = ::open(win::NativePath(chemin).c_str(), drapeaux, 0644);
    if (fd_ < 0) return false;
    ecriture_ = mode != Mode::Lecture;
    position_ = ecrits_ = 0;
    debut_ = fin_ = 0;
    taille_ = 0;
    tampon_.resize(kTailleTampon);
    if (!ecriture_) {
        struct stat st;
        if (::fstat(fd_, &st) != 0) {
            ::close(fd_);
            fd_ = -1;
            return false;
        }
        taille_ = st.st_size;
    }
    return true;
}

bool FluxFichierBase::Lire(void* tampon, uint32_t n) {
    if (fd_ < 0 || ecriture_ || Restant() < int64_t(n)) return false;
    auto* o = static_cast<uint8_t*>(tampon);
    while (n) {
        if (debut_ == fin_) {
            ssize_t lu;
            do lu = ::read(fd_, tampon_.data(), tampon_.size());
            while (lu < 0 && errno == EINTR);
            if (lu <= 0) return false;
            debut_ = 0;
            fin_ = size_t(lu);
        }
        const size_t k = std::min<size_t>(n, fin_ - debut_);
        std::memcpy(o, tampon_.data() + debut_, k);
        debut_ += k;
        o += k;
        n -= uint32_t(k);
        position_ += int64_t(k);
    }
    return true;
}

bool FluxFichierBase::EcrireTampon() {
    size_t fait = 0;
    while (fait < fin_) {
        size_t n = fin_ - fait;
        if (EchecEcritureApres >= 0 && ecrits_ + int64_t(n) > EchecEcritureApres) {
            errno = ENOSPC;
            return false;
        }
        const ssize_t k = ::write(fd_, tampon_.data() + fait, n);
        if (k < 0 && errno == EINTR) continue;
        if (k <= 0) return false;
        fait += size_t(k);
        ecrits_ += k;
    }
    fin_ = 0;
    return true;
}

void FluxFichierBase::Ecrire(const void* tampon, uint32_t n) {
    if (fd_ < 0 || !ecriture_) throw EEcritureFlux("flux non ouvert en \xE9" "criture");
    const auto* o = static_cast<const uint8_t*>(tampon);
    while (n) {
        const size_t k = std::min<size_t>(n, tampon_.size() - fin_);
        std::memcpy(tampon_.data() + fin_, o, k);
        fin_ += k;
        o += k;
        n -= uint32_t(k);
        taille_ += int64_t(k);
        if (fin_ == tampon_.size() && !EcrireTampon()) throw EEcritureFlux(std::strerror(errno));
    }
}

bool FluxFichierBase::Vider() {
    if (fd_ < 0) return false;
    if (!ecriture_) return true;
    return EcrireTampon() && ::fsync(fd_) == 0;
}

bool FluxFichierBase::Fermer() {
    if (fd_ < 0) return true;
    const bool ok = !ecriture_ || EcrireTampon();
    const bool ferme = ::close(fd_) == 0;
    fd_ = -1;
    tampon_.clear();
    tampon_.shrink_to_fit();
    return ok && ferme;
}

bool FluxBaseReseau::Lire(void* tampon, uint32_t n) { return fichier_.Lire(tampon, n) == int64_t(n); }

void FluxBaseReseau::Ecrire(const void* tampon, uint32_t n) {
    if (fichier_.Ecrire(tampon, n) != int64_t(n)) throw EEcritureFlux("\xE9" "criture du fichier principal");
}

} // namespace tvl
