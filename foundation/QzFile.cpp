/*
 * Answers questions about single files (presence, date, size, spelling on disk), deletes them and
 * cleans names, all without keeping state. Paths go through CheminSysteme before each system call,
 * and names read from a directory come back through CheminDepuisSysteme. Most failures are folded
 * into false, 0 or an empty string; only the size query throws, with the system's reason in the
 * message.
 */
#include "foundation/QzFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "foundation/ChaineRessource.h"
#include "foundation/QzPath.h"
#include "platform/windows/SystemError.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TFile, TClasseNonInstanciable)

namespace {

constexpr const char* kOuvertureImpossible = "Impossible d'ouvrir le fichier \"%s\" : %s.";

// Jours depuis le 1/1/1970 d'une date civile (calendrier grégorien proleptique).
int64_t JoursDepuis1970(int64_t a, unsigned m, unsigned j) {
    // Years are counted from March, so January and February belong to the previous year and the
    // leap day falls last.
    a -= m <= 2;
    // Integer division truncates toward zero; the -399 makes it round down for negative years, so
    // year -1 falls in era -1.
    const int64_t ere = (a >= 0 ? a : a - 399) / 400;
    const unsigned ae = static_cast<unsigned>(a - ere * 400);
    // Day within the March-based year: 1 March gives 0 and 1 January gives 306.
    const unsigned jda = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + j - 1;
    const unsigned jde = ae * 365 + ae / 4 - ae / 100 + jda;
    // An era of 400 years has 146097 days. For 1/1/1970: era 4, year 369 of the era, day 135080,
    // so 584388 + 135080 - 719468 = 0.
    return ere * 146097 + static_cast<int64_t>(jde) - 719468;
}

// Folds a-z only; accented 1252 letters must match byte for byte.
bool Egaux(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 32);
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 32);
        if (x != y) return false;
    }
    return true;
}

} // namespace

bool TFile::Supprimer(std::string_view fichier) { return ::unlink(CheminSysteme(fichier).c_str()) == 0; }

bool TFile::Existe(std::string_view fichier) {
    struct stat st;
    return !fichier.empty() && ::stat(CheminSysteme(fichier).c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

double TFile::DateModification(std::string_view fichier) {
    struct stat st;
    if (fichier.empty() || ::stat(CheminSysteme(fichier).c_str(), &st) != 0) return 0;
    std::tm local{};
    const std::time_t t = st.st_mtim.tv_sec;
    if (!::localtime_r(&t, &local)) return 0;
    const int64_t jours = JoursDepuis1970(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                                          static_cast<unsigned>(local.tm_mday)) + 25569; // 30/12/1899 -> 1/1/1970
    // The time of day becomes a fraction of a day: 1/1/1970 at 06:00 local time gives 25569.25.
    const double secondes = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + st.st_mtim.tv_nsec / 1e9;
    return static_cast<double>(jours) + secondes / 86400.0;
}

int64_t TFile::Taille(std::string_view fichier) {
    // Opening, rather than a plain stat, makes an unreadable file an error. A directory opens in
    // read-only mode too, hence the S_ISDIR test.
    const int fd = ::open(CheminSysteme(fichier).c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st;
    int erreur = 0;
    if (fd < 0) {
        // errno is kept aside because the close below may overwrite it.
        erreur = errno;
    } else if (::fstat(fd, &st) != 0) {
        erreur = errno;
    } else if (S_ISDIR(st.st_mode)) {
        erreur = EISDIR;
    }
    if (fd >= 0) ::close(fd);
    if (erreur)
        throw EFOpenError(FormaterChaine(kOuvertureImpossible,
                                                    {fichier, std::string_view(win::SystemErrorText(erreur))}));
    return static_cast<int64_t>(st.st_size);
}

std::string TFile::RemplacerCaracteresInterdits(std::string_view nom, char remplacement, const TEnsembleCaracteres& autres) {
    const TEnsembleCaracteres interdits = EnsembleCaracteres("\"*/:<>?\\|") | autres;
    std::string r(nom);
    // The index goes through unsigned char, since a 1252 accent may be negative as a char.
    for (char& c : r)
        if (interdits.test(static_cast<unsigned char>(c))) c = remplacement;
    return r;
}

std::string TFile::NomReel(std::string_view fichier) {
    const std::size_t p = fichier.rfind('/');
    const std::string_view nom = p == std::string_view::npos ? fichier : fichier.substr(p + 1);
    if (nom.empty()) return {};
    // "a.txt" is searched in ".", "/a.txt" in "/" and "/d/a.txt" in "/d".
    const std::string dossier = TPath::CheminComplet(p == std::string_view::npos ? std::string_view(".")
                                                     : p == 0 ? std::string_view("/") : fichier.substr(0, p));
    DIR* d = ::opendir(CheminSysteme(dossier).c_str());
    if (!d) return {};
    std::string trouve;
    while (const dirent* e = ::readdir(d)) {
        const std::string entree = CheminDepuisSysteme(e->d_name);
        // The first match in listing order wins when several entries differ only by case.
        if (Egaux(entree, nom)) {
            trouve = TPath::Combiner(dossier, entree);
            break;
        }
    }
    ::closedir(d);
    return trouve;
}

std::string TFile::CheminAbsolu(std::string_view fichier) {
    if (fichier.find('/') != std::string_view::npos) return std::string(fichier);
    return TPath::CheminComplet(fichier);
}

} // namespace tvl
