#include "basefile/RechercheFichiers.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "platform/windows/Collation.h"
#include "recordstore/NetFichiers.h"

namespace tvl {

namespace {

std::string Minuscules(const std::string& s) { return win::LowerCase1252(s); }

bool Contient(const std::string& texte, const char* motif) { return texte.find(motif) != std::string::npos; }

std::string JoindreRechercheFichiers(const std::string& dossier, const std::string& nom) {
    return dossier.empty() || dossier.back() == '/' ? dossier + nom : dossier + "/" + nom;
}

double DateLocale(time_t t) {
    struct tm local {};
    localtime_r(&t, &local);
    return double(t + local.tm_gmtoff) / 86400.0 + 25569.0;
}

// The program's form of a listed name: the bytes themselves for plain ASCII (nearly every name),
// else the conversion; nothing for a name that the program's code page cannot hold, which no path
// of the program could name.
std::optional<std::string> NomProgramme(const char* natif) {
    const char* c = natif;
    while (*c && static_cast<unsigned char>(*c) < 0x80) ++c;
    if (!*c) return std::string(natif);
    return win::ProgramPath(natif);
}

// Lists a folder, links not followed: each entry with its name, whether it is a folder, and a
// reader of its status (asked only for what needs it: a match's size and date, a folder's disk).
// Nothing for a folder that cannot be listed.
template <class F> void Lister(const std::string& dossier, F&& f) {
    const int fd = ::open(win::NativePath(dossier).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return;
    DIR* d = ::fdopendir(fd);
    if (!d) {
        ::close(fd);
        return;
    }
    while (const dirent* e = ::readdir(d)) {
        if (e->d_name[0] == '.' && (e->d_name[1] == 0 || (e->d_name[1] == '.' && e->d_name[2] == 0))) continue;
        const std::optional<std::string> nom = NomProgramme(e->d_name);
        if (!nom) continue;
        struct stat etat {};
        bool lu = false;
        auto lire = [&]() -> const struct stat* {
            if (!lu) lu = ::fstatat(::dirfd(d), e->d_name, &etat, AT_SYMLINK_NOFOLLOW) == 0;
            return lu ? &etat : nullptr;
        };
        bool dossierEntree = e->d_type == DT_DIR;
        if (e->d_type == DT_UNKNOWN) {
            const struct stat* s = lire();
            if (!s) continue;
            dossierEntree = S_ISDIR(s->st_mode);
        }
        f(*nom, dossierEntree, lire);
    }
    ::closedir(d);
}

} // namespace

// ---------------------------------------------------------------- the work table

bool TTableRecherche::Supprimer(const std::string& dossier, const std::string& nom) {
    const auto i = std::find_if(lignes_.begin(), lignes_.end(), [&](const FichierTrouve& f) { return f.Dossier == dossier && f.Nom == nom; });
    if (i == lignes_.end()) return false;
    lignes_.erase(i);
    return true;
}

std::vector<FichierTrouve> TTableRecherche::Trier(int colonne) const {
    std::vector<FichierTrouve> r = lignes_;
    std::stable_sort(r.begin(), r.end(), [colonne](const FichierTrouve& a, const FichierTrouve& b) {
        switch (colonne) {
        case 0: return win::CompareIgnoreCase1252(a.Nom, b.Nom) < 0;
        case 1: return win::CompareIgnoreCase1252(a.Dossier, b.Dossier) < 0;
        case 2: return a.Taille < b.Taille;
        default: return a.Date < b.Date;
        }
    });
    return r;
}

// ---------------------------------------------------------------- masks and texts

bool CorrespondMasque(const std::string& nom, const std::string& masque) {
    // the classic two-pointer match, with one back-track point for the last '*'
    size_t n = 0, m = 0, etoile = std::string::npos, reprise = 0;
    while (n < nom.size()) {
        if (m < masque.size() && masque[m] == '*') {
            etoile = m++;
            reprise = n;
        } else if (m < masque.size() &&
                   (masque[m] == '?' || win::LowerCase1252(static_cast<unsigned char>(masque[m])) ==
                                            win::LowerCase1252(static_cast<unsigned char>(nom[n])))) {
            ++m;
            ++n;
        } else if (etoile != std::string::npos) {
            m = etoile + 1;
            n = ++reprise;
        } else {
            return false;
        }
    }
    while (m < masque.size() && masque[m] == '*') ++m;
    return m == masque.size();
}

std::string CompleterMasque(const std::string& masque) {
    return masque.find('.') == std::string::npos ? masque + ".TVL" : masque;
}

std::string TexteTaille(int64_t taille, bool apresTri) {
    if (taille < 1024) return std::to_string(taille);
    return std::to_string(taille / 1024 + 1) + (apresTri ? " " : "") + TraduireCle("EcnRechKo");
}

// ---------------------------------------------------------------- the walk

bool TParcoursRecherche::AvecVersionsPrecedentes() const { return Contient(Minuscules(Masque), "_ancien"); }

void TParcoursRecherche::Parcourir(const std::string& racine) {
    Fichiers = Dossiers = 0;
    Arrete = false;
    const bool anciens = AvecVersionsPrecedentes();
    struct stat etatRacine {};
    if (::stat(win::NativePath(racine).c_str(), &etatRacine) != 0 || !S_ISDIR(etatRacine.st_mode)) return;
    const dev_t disque = etatRacine.st_dev;
    // Lists one folder: its matching entries found, its sub-folders on this file system queued.
    auto traiter = [&](const std::string& dossier, std::vector<std::string>* suivants) {
        Lister(dossier, [&](const std::string& nom, bool estDossier, const auto& lire) {
            if (estDossier && !anciens && win::CompareIgnoreCase1252(nom, kDossierVersionsPrecedentes) == 0) return;
            if (CorrespondMasque(nom, Masque)) {
                if (const struct stat* e = lire()) {
                    ++Fichiers;
                    Trouve({nom, dossier, int64_t(e->st_size), DateLocale(e->st_mtime)});
                }
            }
            if (suivants && estDossier)
                if (const struct stat* e = lire(); e && e->st_dev == disque) suivants->push_back(JoindreRechercheFichiers(dossier, nom));
        });
        ++Dossiers;
        DossierParcouru();
    };
    std::vector<std::string> niveau, suivant;
    traiter(racine, &niveau);
    while (!niveau.empty()) {
        suivant.clear();
        for (const std::string& dossier : niveau) {
            if (!AvantDossier()) Arrete = true;
            if (Arrete) return;
            traiter(dossier, &suivant);
        }
        niveau.swap(suivant);
    }
}

// ---------------------------------------------------------------- the selected file

bool FichierOuvrableRecherche(const std::string& chemin, bool modeAppreciations) {
    const std::string bas = Minuscules(chemin);
    if (modeAppreciations) return Contient(bas, ".app");
    return Contient(bas, ".tvl") || Contient(bas, ".bak") || Contient(bas, ".tmp") || Contient(bas, ".zip");
}

LectureLegende LireLegendeFichier(const std::string& chemin, bool modeAppreciations, std::string& legende) {
    if (!FichierOuvrableRecherche(chemin, modeAppreciations)) return LectureLegende::Inchangee;
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(win::NativePath(chemin).c_str(), "rb"), &std::fclose);
    if (!f) return LectureLegende::Inchangee;
    uint8_t tete[4 + 64] = {};
    const size_t lus = std::fread(tete, 1, sizeof tete, f.get());
    if (lus == 0) return LectureLegende::Inchangee;
    const std::string bas = Minuscules(chemin);
    const std::string selection = TraduireCle("EcnRechSelection") + " " + chemin;
    auto mot = [&](size_t decalage, int i) { return unsigned(tete[decalage + 2 * size_t(i)] | tete[decalage + 2 * size_t(i) + 1] << 8); };
    auto version = [&](size_t decalage, int mots) {
        std::string v;
        for (int i = 0; i < mots; ++i) v += (i ? "." : "") + std::to_string(mot(decalage, i));
        return v;
    };
    if (Contient(bas, ".zip")) {
        legende = selection;
        return LectureLegende::Legende;
    }
    if (Contient(bas, ".app")) {
        if (lus < 2 || mot(0, 0) != 0xFFFE) return LectureLegende::FormatInconnu;
        if (lus < 2 + 8) return LectureLegende::Inchangee;
        legende = selection + " " + TraduireCle("EcnRechVersion") + " " + version(2, 4);
        return LectureLegende::Legende;
    }
    // a base: its version block after the marker and the word that follows it in a single file,
    // from the start of a main file
    if (lus < 2) return LectureLegende::Inchangee;
    const size_t debut = mot(0, 0) == 0xFFFF ? 4 : 0;
    if (lus < debut + 6) return LectureLegende::Inchangee;
    legende = selection + " " + TraduireCle("EcnRechVersion") + " " + version(debut, 3);
    return LectureLegende::Legende;
}

} // namespace tvl
