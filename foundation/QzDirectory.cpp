#include "foundation/QzDirectory.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>

#include "foundation/QzPath.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TDirectory, TClasseNonInstanciable)

bool TDirectory::Creer(std::string_view dossier) {
    if (dossier.empty()) return false;
    const std::string chemin = CheminSysteme(dossier);
    // Each missing level, from the top.
    for (std::size_t p = chemin.find('/', 1); ; p = chemin.find('/', p + 1)) {
        const std::string niveau = chemin.substr(0, p);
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
    if (!d) return noms;
    const int fd = ::dirfd(d);
    while (const dirent* e = ::readdir(d)) {
        const std::string_view n = e->d_name;
        if (n == "." || n == "..") continue;
        struct stat st;
        // A link to a folder is a folder; a dangling link counts as a file.
        if (::fstatat(fd, e->d_name, &st, 0) == 0 && S_ISDIR(st.st_mode)) continue;
        noms.push_back(CheminDepuisSysteme(n));
    }
    ::closedir(d);
    return noms;
}

int32_t TDirectory::CompterFichiers(std::string_view dossier) {
    return static_cast<int32_t>(ListerFichiers(dossier).size());
}

} // namespace tvl
