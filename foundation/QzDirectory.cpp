/*
 * Creates, tests, lists and deletes directories with POSIX calls, converting paths to system form
 * on entry and entry names back on the way out. Deletion is a mutual recursion: one helper empties
 * an open directory, the other removes a named directory and calls the first for its contents.
 * Below the starting directory they work from open descriptors, and the text path travels along
 * for the error messages. Removals pass through one function that the hook can replace. A failure
 * comes back as a TErreur tree that stops the walk.
 */
#include "foundation/QzDirectory.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#include <sys/stat.h>

#include <cerrno>

#include "foundation/ChaineRessource.h"
#include "foundation/ChainesRessources.h"
#include "foundation/Erreurs.h"
#include "foundation/QzFile.h"
#include "foundation/QzPath.h"
#include "platform/windows/SystemError.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TDirectory, TClasseNonInstanciable)

std::function<int(int, const char*, int)> SuppressionDansDossier;

bool TDirectory::Creer(std::string_view dossier) {
    if (dossier.empty()) return false;
    const std::string chemin = CheminSysteme(dossier);
    // Chaque niveau manquant, depuis le haut.
    for (std::size_t p = chemin.find('/', 1); ; p = chemin.find('/', p + 1)) {
        // For "/a/b" the search starts at index 1, so the levels are "/a" then "/a/b"; when no
        // slash is left, p is npos and substr yields the whole path.
        const std::string niveau = chemin.substr(0, p);
        // EEXIST is also what mkdir gives when a plain file bears the name, so the final Existe
        // decides the result.
        if (::mkdir(niveau.c_str(), 0777) != 0 && errno != EEXIST) return false;
        if (p == std::string::npos) break;
    }
    return Existe(dossier);
}

bool TDirectory::Existe(std::string_view dossier) {
    struct stat st;
    return !dossier.empty() && ::stat(CheminSysteme(dossier).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::vector<std::string> TDirectory::ListerFichiers(std::string_view dossier) {
    std::vector<std::string> noms;
    DIR* d = ::opendir(CheminSysteme(dossier).c_str());
    // An unreadable directory gives the same empty list as an empty one.
    if (!d) return noms;
    // The descriptor belongs to d and is released by closedir, so it must not be closed
    // separately.
    const int fd = ::dirfd(d);
    while (const dirent* e = ::readdir(d)) {
        const std::string_view n = e->d_name;
        if (n == "." || n == "..") continue;
        struct stat st;
        // Un lien vers un dossier est un dossier ; un lien pendant compte comme un fichier.
        if (::fstatat(fd, e->d_name, &st, 0) == 0 && S_ISDIR(st.st_mode)) continue;
        noms.push_back(CheminDepuisSysteme(n));
    }
    ::closedir(d);
    return noms;
}

int32_t TDirectory::CompterFichiers(std::string_view dossier) {
    return static_cast<int32_t>(ListerFichiers(dossier).size());
}

namespace {

// Callers read errno right after a non-zero result, so a replacement has to set it as unlinkat
// does.
int Supprimer(int dossier, const char* nom, int options) {
    return SuppressionDansDossier ? SuppressionDansDossier(dossier, nom, options) : ::unlinkat(dossier, nom, options);
}

TErreur* SupprimerDans(int parent, const char* nom, const std::string& chemin, bool vider);

// Vide le dossier ouvert `fd` (repris et fermé ici) dont le chemin est `chemin` ; s'arrête au premier
// échec. Une entrée n'est jamais suivie à travers un lien : un lien est supprimé en tant que lien.
TErreur* ViderOuvert(int fd, const std::string& chemin) {
    // On success the stream takes over fd: closedir closes it, and fstatat may use it until then.
    DIR* d = ::fdopendir(fd);
    if (!d) {
        ::close(fd);
        return nullptr;
    }
    TErreur* resultat = nullptr;
    while (const dirent* e = ::readdir(d)) {
        const std::string_view n = e->d_name;
        if (n == "." || n == "..") continue;
        struct stat st;
        if (::fstatat(fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue; // disparue entre-temps
        const std::string nom = CheminDepuisSysteme(n);
        // Because links were not followed above, a link to a directory is not S_ISDIR and goes to
        // the plain unlink branch.
        if (S_ISDIR(st.st_mode)) {
            resultat = SupprimerDans(fd, e->d_name, TPath::Combiner(chemin, nom), true);
        } else if (Supprimer(fd, e->d_name, 0) != 0) {
            // The cause is read first, before building the message can change errno.
            const std::string cause = win::SystemErrorText(errno);
            resultat = new TErreur(ChargerChaineRessourceFmt(
                RS_SuppressionFichierImpossible,
                {std::string_view(chemin), std::string_view(nom), int64_t{st.st_mode}, std::string_view(cause)}));
        }
        if (resultat) break;
    }
    ::closedir(d);
    return resultat;
}

// Supprime le dossier `nom` du dossier ouvert `parent`, vidé d'abord sur demande.
TErreur* SupprimerDans(int parent, const char* nom, const std::string& chemin, bool vider) {
    TErreur* e = nullptr;
    if (vider) {
        // O_NOFOLLOW makes the open fail on a link, so the target's contents stay untouched. That
        // failure is not reported here; the removal below then fails with its own cause.
        const int fd = ::openat(parent, nom, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0) e = ViderOuvert(fd, chemin);
    }
    if (Supprimer(parent, nom, AT_REMOVEDIR) == 0) return e;
    const std::string cause = win::SystemErrorText(errno);
    auto* n = new TErreur(ChargerChaineRessourceFmt(RS_SuppressionDossierImpossible,
                                                    {std::string_view(chemin), std::string_view(cause)}));
    if (!e) return n;
    e->AjouterFils(n);
    return e;
}

} // namespace

TErreur* TDirectory::Vider(std::string_view dossier) {
    const int fd = ::open(CheminSysteme(dossier).c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    return fd < 0 ? nullptr : ViderOuvert(fd, std::string(dossier));
}

TErreur* TDirectory::Supprimer(std::string_view dossier, bool vider) {
    // AT_FDCWD resolves a relative path from the current directory; the temporary string behind
    // c_str() lives until the call returns.
    return SupprimerDans(AT_FDCWD, CheminSysteme(dossier).c_str(), std::string(dossier), vider);
}

} // namespace tvl
