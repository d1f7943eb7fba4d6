/*
 * Finds the disk behind a path and turns the outcome of listing it into an availability code.
 * Disponibilite lists the path itself or the root found by Lecteur, and EstDisponible reduces its
 * code to yes or no. Lecteur and EstAmovible accept a file not yet written, because they climb to
 * the nearest existing folder. The message texts are shared and are filled by the initialisation,
 * which must run first for the translated one to appear.
 */
#include "recordstore/DisqueVolumeInformations.h"

#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <sys/sysmacros.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "recordstore/CrochetsReseau.h"
#include "recordstore/NetFile.h"

namespace tvl {

namespace {
// Indexed by availability code, 0 to 13. Only entry 0 gets a text; for an empty entry the message
// uses the system's own wording.
std::array<std::string, 14> Textes;

std::string Absolu(const std::string& chemin) {
    if (!chemin.empty() && chemin[0] == '/') return chemin;
    char cwd[4096];
    const std::string courant = ::getcwd(cwd, sizeof cwd) ? win::ProgramPath(cwd).value_or(".") : ".";
    return chemin.empty() ? courant : courant + "/" + chemin;
}

// "/a/b" gives "/a" and "/a" gives "/". A path without a slash also gives "/", so the climbing
// loops come to an end.
std::string Parent(const std::string& chemin) {
    const auto barre = chemin.find_last_of('/');
    if (barre == std::string::npos || barre == 0) return "/";
    return chemin.substr(0, barre);
}
} // namespace

uint8_t TDisqueInfos::CodeDeLErreur(int err) {
    switch (err) {
    case 0: return 5;
    case ENOENT:
    case ENOTDIR: return 3;
    case ENOMEDIUM:
    case EIO: return 7;
    case ENODEV:
    case ENXIO: return 8;
    case ENOSPC:
    case EDQUOT: return 9;
    case EUCLEAN: return 10;
    case EMEDIUMTYPE: return 11;
    case EROFS: return 12;
    case ENETUNREACH:
    case ENETDOWN:
    case EHOSTUNREACH:
    case EHOSTDOWN:
    case ECONNABORTED:
    case ECONNRESET:
    case ETIMEDOUT:
    case ESTALE: return 13;
    // An error not listed, such as a refused permission (EACCES), counts as unidentified, which
    // EstDisponible treats as unavailable.
    default: return 0;
    }
}

void TDisqueInfos::Lecteur(const std::string& chemin, std::string& resultat) {
    // "//serveur/part/x.dat" gives "//serveur/part", and "//serveur" alone is returned whole; the
    // disk is not consulted.
    if (chemin.size() > 2 && chemin[0] == '/' && chemin[1] == '/') {
        // //server/share/...: the server and the share
        const auto fin1 = chemin.find('/', 2);
        const auto fin2 = fin1 == std::string::npos ? std::string::npos : chemin.find('/', fin1 + 1);
        resultat = chemin.substr(0, fin2);
        return;
    }
    std::string courant = Absolu(chemin);
    struct stat st;
    while (courant != "/" && ::stat(win::NativePath(courant).c_str(), &st) != 0) courant = Parent(courant);
    // The second test covers a folder that vanished since the loop, and leaves in st the device
    // compared below.
    if (courant == "/" || ::stat(win::NativePath(courant).c_str(), &st) != 0) {
        resultat = "/";
        return;
    }
    // climb while the parent sits on the same device: the last one is the mount point
    for (;;) {
        const std::string parent = Parent(courant);
        struct stat sp;
        if (courant == "/" || ::stat(win::NativePath(parent).c_str(), &sp) != 0 || sp.st_dev != st.st_dev) break;
        courant = parent;
    }
    // With "/media/cle" on its own device, "/media/cle/a/b.txt" gives "/media/cle", even when
    // neither a nor b.txt exists.
    resultat = courant;
}

bool TDisqueInfos::EstAmovible(const std::string& chemin) {
    if (chemin.size() > 2 && chemin[0] == '/' && chemin[1] == '/') return false;
    std::string courant = Absolu(chemin);
    struct stat st;
    while (courant != "/" && ::stat(win::NativePath(courant).c_str(), &st) != 0) courant = Parent(courant);
    // Major number 0 marks a file system without a block device, such as a network share or one in
    // memory.
    if (::stat(win::NativePath(courant).c_str(), &st) != 0 || ::major(st.st_dev) == 0) return false;
    // the block device of the file system, then its disk when it is a partition
    char lien[4096];
    const std::string bloc = "/sys/dev/block/" + std::to_string(::major(st.st_dev)) + ":" + std::to_string(::minor(st.st_dev));
    char* reel = ::realpath(bloc.c_str(), lien);
    if (!reel) return false;
    std::string dossier = reel;
    // A partition's folder has no "removable" entry: for .../sda/sda1 the first turn finds nothing
    // and the second reads the one of sda.
    for (int i = 0; i < 2 && dossier.size() > 1; ++i, dossier = Parent(dossier)) {
        std::ifstream f(dossier + "/removable");
        char c = 0;
        if (f >> c) return c == '1';
    }
    return false;
}

uint8_t TDisqueInfos::Disponibilite(const std::string& chemin, std::string* message, bool cheminComplet) {
    std::string teste = chemin;
    if (!cheminComplet) Lecteur(chemin, teste);
    if (teste.empty()) teste = ".";
    // A nonzero answer takes the place of the listing's error, and the folder is then not opened.
    int err = PanneSimulee("lister", teste);
    uint8_t code = 0;
    if (err == 0) {
        DIR* d = ::opendir(win::NativePath(teste).c_str());
        if (!d) {
            err = errno;
        } else {
            bool vide = true;
            // readdir returns null both at the end and on failure; only errno, cleared beforehand,
            // tells them apart. It is saved before closedir can change it.
            errno = 0;
            while (dirent* e = ::readdir(d)) {
                if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) {
                    vide = false;
                    break;
                }
            }
            err = errno;
            ::closedir(d);
            if (err == 0) {
                struct statvfs sv;
                // A file system that reports no blocks at all is not taken for a full one. When
                // statvfs itself fails, the successful listing decides.
                if (::statvfs(win::NativePath(teste).c_str(), &sv) == 0 && sv.f_bavail == 0 && sv.f_blocks != 0) err = ENOSPC;
                else code = vide ? 6 : 5;
            }
        }
    }
    if (err != 0) code = CodeDeLErreur(err);
    // On success the caller's text is left as it was. A full disk does set it, although
    // EstDisponible answers True.
    if (message && err != 0) {
        std::string texte = code < Textes.size() ? Textes[code] : std::string();
        if (texte.empty()) texte = std::strerror(err);
        std::string avecBarre = teste;
        if (avecBarre.empty() || avecBarre.back() != '/') avecBarre += '/';
        *message = texte + " (" + avecBarre + ")";
    }
    return code;
}

bool TDisqueInfos::EstDisponible(const std::string& chemin, std::string* message, bool cheminComplet) {
    const uint8_t code = Disponibilite(chemin, message, cheminComplet);
    // A full disk (9) and an empty folder (6) count as reachable; 0, 3, 7, 8 and 10 to 13 do not.
    return code == 1 || code == 2 || code == 5 || code == 6 || code == 9 || code >= 14;
}

void InitialiserDisqueVolumeInformations() {
    for (auto& t : Textes) t.clear();
    Textes[0] = TraduireCle("DisqueVolumeInformationsInconnu");
}

void FinaliserDisqueVolumeInformations() {
    for (auto& t : Textes) t.clear();
}

} // namespace tvl
