/*
 * Writes and reads zip archives through libzip and turns its failures into ErreurZip. Writing and
 * extracting take the same path: a temporary file beside the target is filled, then renamed over
 * it, and it is removed when a step fails. On the reading side the constructor lists the entries
 * with converted, normalised names; VerifierNoms can refuse the whole list before extraction
 * starts, and Extraire checks its own entry again. Paths stay 1252 texts until win::NativePath
 * converts them for a system or libzip call.
 */
#include "platform/zip/Zip.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/statvfs.h>
#include <unistd.h>
#include <zip.h>

#include "platform/windows/CodePages.h"

namespace tvl::zip {

namespace fs = std::filesystem;

namespace {

// A failed zip_open returns no archive to ask, only a code, so the error is rebuilt from it. The
// text is copied before zip_error_fini, which frees the string it came from.
std::string TexteErreurLibzip(int code) {
    zip_error_t e;
    zip_error_init_with_code(&e, code);
    std::string t = zip_error_strerror(&e);
    zip_error_fini(&e);
    return t;
}

// A stored name as a 1252 text. One marked UTF-8 (what we write, as most tools do) is converted; an
// unmarked one is taken byte for byte, as the program's older archives held 1252 names so. A
// character 1252 lacks becomes '?'.
std::string NomLu(zip_t* za, zip_uint64_t index) {
    const char* brut = zip_get_name(za, index, ZIP_FL_ENC_RAW);
    if (!brut) return {};
    const std::string nom = brut;
    // Pure ASCII reads the same in 1252, UTF-8 and CP437, so no conversion is needed.
    if (std::all_of(nom.begin(), nom.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) return nom;
    // read as the format reads it, an unmarked name changes (from CP437); a marked one does not
    const char* strict = zip_get_name(za, index, ZIP_FL_ENC_STRICT);
    // Equal raw and strict readings mean the name is marked UTF-8. An unmarked byte E9 reads
    // strictly as the two bytes CE 98, so it differs and is kept as it is, an e acute in 1252.
    if (strict && nom == strict)
        if (const auto n = win::Utf8ToCp1252(nom)) return *n;
    return nom;
}

// The folder part of a path: "a/b.zip" gives "a", "b.zip" gives "." and "/b.zip" gives "/", so the
// result is never empty for these callers' file paths.
std::string DossierDe(const std::string& chemin) {
    const auto p = chemin.find_last_of('/');
    return p == std::string::npos ? std::string(".") : (p == 0 ? std::string("/") : chemin.substr(0, p));
}

// Pushes a file, or a folder's entries, to the disk.
void Pousser(const std::string& natif, bool dossier) {
    const int fd = ::open(natif.c_str(), (dossier ? O_RDONLY | O_DIRECTORY : O_RDONLY) | O_CLOEXEC);
    // Best effort: a failure to open or flush is not reported, unlike in PousserDossier.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// A name of our own beside the target, unused.
std::string NomTemporaire(const std::string& cible) {
    // Tries "x.zip.partiel", then "x.zip.partiel1", and so on. Staying in the target's folder
    // keeps the later rename within one directory.
    for (int i = 0;; ++i) {
        std::string t = cible + ".partiel" + (i ? std::to_string(i) : std::string());
        std::error_code ec;
        if (!fs::exists(win::NativePath(t), ec)) return t;
    }
}

// Judges by the extension alone, whatever its case: "photo.JPG" is true, a name without a dot is
// false. A dot in a folder name does no harm, as "a.b/c" yields "b/c", which matches nothing.
bool DejaCompresse(const std::string& nom) {
    const auto point = nom.rfind('.');
    if (point == std::string::npos) return false;
    std::string e = nom.substr(point + 1);
    for (char& c : e) c = char(std::tolower(static_cast<unsigned char>(c)));
    for (const char* x : {"jpg", "jpeg", "png", "gif", "pdf", "zip", "docx", "xlsx", "odt", "ods", "mp3", "mp4"})
        if (e == x) return true;
    return false;
}

void Supprimer(const std::string& chemin) {
    // The error is dropped so that cleaning up does not hide the failure being reported.
    std::error_code ec;
    fs::remove(win::NativePath(chemin), ec);
}

} // namespace

std::string NormaliserNom(const std::string& nom) {
    std::string n = nom;
    for (char& c : n)
        if (c == '\\') c = '/';
    return n;
}

// Expects "/" as the only separator, so the name must go through NormaliserNom first: "..\x" is
// caught only once it reads "../x".
bool NomSur(const std::string& nom) {
    if (nom.empty() || nom[0] == '/') return false;
    if (nom.size() >= 2 && nom[1] == ':') return false;
    size_t debut = 0;
    // The bound is inclusive so that a folder name such as "a/" gets a last, empty component at
    // its end, which is accepted; an empty component anywhere earlier is refused.
    while (debut <= nom.size()) {
        const size_t fin = std::min(nom.find('/', debut), nom.size());
        const std::string partie = nom.substr(debut, fin - debut);
        if (partie == "..") return false;
        if (partie == "." ) return false;
        if (partie.empty() && fin < nom.size()) return false; // "a//b"
        if (partie.find('\0') != std::string::npos) return false;
        debut = fin + 1;
    }
    return true;
}

void PousserDossier(const std::string& dossier) {
    const std::string natif = win::NativePath(dossier);
    const int fd = ::open(natif.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) throw ErreurZip(CodeZip::Ecriture, dossier, std::strerror(errno));
    // one flush of the whole file system: far cheaper than one per file, and a failed write-back
    // of any staged file is reported here
    const bool ok = ::syncfs(fd) == 0 && ::fsync(fd) == 0;
    // Copied before the descriptor is closed, since close may change errno.
    const std::string detail = ok ? std::string() : std::strerror(errno);
    ::close(fd);
    if (!ok) throw ErreurZip(CodeZip::Ecriture, dossier, detail);
}

int64_t EspaceLibreDossier(const std::string& dossier) {
    struct statvfs s;
    if (statvfs(win::NativePath(dossier.empty() ? std::string(".") : dossier).c_str(), &s) != 0) return -1;
    // f_bavail counts the blocks open to ordinary users, in units of f_frsize.
    return int64_t(s.f_bavail) * int64_t(s.f_frsize);
}

void EcrireArchive(const std::string& cible, const std::vector<FichierAAjouter>& fichiers,
                   const std::function<void(double)>& progres) {
    const std::string temporaire = NomTemporaire(cible);
    int code = 0;
    zip_t* za = zip_open(win::NativePath(temporaire).c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!za) throw ErreurZip(CodeZip::Ecriture, cible, TexteErreurLibzip(code));
    // Ends by throwing, so the code after a call runs only when the check passed. The detail is
    // already a std::string by then and survives the discarding of the archive it came from.
    auto abandonner = [&](CodeZip c, const std::string& objet, const std::string& detail) {
        zip_discard(za);
        Supprimer(temporaire);
        throw ErreurZip(c, objet, detail);
    };
    for (const FichierAAjouter& f : fichiers) {
        const std::string natif = win::NativePath(f.Chemin);
        // libzip reads the file only when the archive is closed: a file we cannot read is named now.
        if (::access(natif.c_str(), R_OK) != 0) abandonner(CodeZip::Lecture, f.Chemin, std::strerror(errno));
        zip_source_t* src = zip_source_file(za, natif.c_str(), 0, -1);
        if (!src) abandonner(CodeZip::Lecture, f.Chemin, zip_strerror(za));
        // stored in UTF-8, marked so: other tools, and the restore, read accented names as they were
        const std::string nom = win::Cp1252ToUtf8(NormaliserNom(f.NomStocke));
        // With ZIP_FL_OVERWRITE, a second file of the same stored name replaces the first instead
        // of failing.
        const zip_int64_t index = zip_file_add(za, nom.c_str(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // The archive owns the source only once the entry is added; after a failed add it is
            // still ours to free.
            zip_source_free(src);
            abandonner(CodeZip::Ecriture, f.NomStocke, zip_strerror(za));
        }
        // Photos and documents are compressed already: deflating them again costs time for nothing.
        if (DejaCompresse(f.NomStocke)) zip_set_file_compression(za, zip_uint64_t(index), ZIP_CM_STORE, 0);
    }
    // The callback keeps a bare pointer to progres, which is valid because the archive is closed
    // before this function returns.
    if (progres)
        zip_register_progress_callback_with_state(
            za, 0.01, [](zip_t*, double fait, void* f) { (*static_cast<const std::function<void(double)>*>(f))(fait); },
            nullptr, const_cast<std::function<void(double)>*>(&progres));
    if (fichiers.empty()) {
        // libzip writes no file for an archive without entries; an empty archive is still one.
        zip_discard(za);
        FILE* vide = std::fopen(win::NativePath(temporaire).c_str(), "wb");
        // The elements not listed are zero, as the language fills them.
        static const unsigned char kFinVide[22] = {0x50, 0x4b, 0x05, 0x06};
        if (!vide || std::fwrite(kFinVide, 1, sizeof kFinVide, vide) != sizeof kFinVide) {
            if (vide) std::fclose(vide);
            Supprimer(temporaire);
            throw ErreurZip(CodeZip::Ecriture, cible, std::strerror(errno));
        }
        std::fclose(vide);
    } else if (zip_close(za) != 0) {
        // A failed zip_close leaves the archive open, so its message is copied first and the
        // archive then discarded.
        const std::string detail = zip_strerror(za);
        zip_discard(za);
        Supprimer(temporaire);
        throw ErreurZip(CodeZip::Ecriture, cible, detail);
    }
    // The content reaches the disk before the rename, so that the target's name does not come to
    // stand for unwritten data after a power cut; the folder is pushed afterwards for the rename
    // itself.
    Pousser(win::NativePath(temporaire), false);
    if (std::rename(win::NativePath(temporaire).c_str(), win::NativePath(cible).c_str()) != 0) {
        const std::string detail = std::strerror(errno);
        Supprimer(temporaire);
        throw ErreurZip(CodeZip::Ecriture, cible, detail);
    }
    Pousser(win::NativePath(DossierDe(cible)), true);
}

struct LecteurArchive::Impl {
    zip_t* za = nullptr;
};

LecteurArchive::LecteurArchive(const std::string& chemin) : impl_(std::make_unique<Impl>()) {
    int code = 0;
    // ZIP_CHECKCONS adds consistency checks and makes libzip refuse an archive that fails them.
    impl_->za = zip_open(win::NativePath(chemin).c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!impl_->za) throw ErreurZip(CodeZip::Ouverture, chemin, TexteErreurLibzip(code));
    const zip_int64_t n = zip_get_num_entries(impl_->za, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(impl_->za, zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME))
            throw ErreurZip(CodeZip::Ouverture, chemin, zip_strerror(impl_->za));
        EntreeArchive e;
        // Extraire opens by this index, since the converted name may no longer match the stored
        // one.
        e.Index = zip_uint64_t(i);
        e.Nom = NormaliserNom(NomLu(impl_->za, zip_uint64_t(i)));
        // An undeclared size counts as 0, and Extraire then refuses the entry as soon as it yields
        // a byte.
        e.Taille = (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
        e.Dossier = !e.Nom.empty() && e.Nom.back() == '/';
        entrees_.push_back(std::move(e));
    }
}

LecteurArchive::~LecteurArchive() {
    // Discarding suits a read-only archive: there is nothing to write back.
    if (impl_->za) zip_discard(impl_->za);
}

void LecteurArchive::VerifierNoms() const {
    for (const EntreeArchive& e : entrees_)
        if (!NomSur(e.Nom)) throw ErreurZip(CodeZip::NomInterdit, e.Nom, "unsafe name");
}

// The target's folder must already exist, as none is created here.
void LecteurArchive::Extraire(const EntreeArchive& entree, const std::string& cheminCible, bool pousser,
                              const std::function<void(uint64_t)>& avance) const {
    if (!NomSur(entree.Nom)) throw ErreurZip(CodeZip::NomInterdit, entree.Nom, "unsafe name");
    const int64_t libre = EspaceLibreDossier(DossierDe(cheminCible));
    // An unknown free space (-1) does not stop the extraction.
    if (libre >= 0 && entree.Taille > uint64_t(libre))
        throw ErreurZip(CodeZip::EspaceInsuffisant, entree.Nom, std::to_string(entree.Taille) + " bytes");
    // Opened before the temporary file is created, so a failure here leaves nothing on the disk.
    zip_file_t* zf = zip_fopen_index(impl_->za, entree.Index, 0);
    if (!zf) throw ErreurZip(CodeZip::Crc, entree.Nom, zip_strerror(impl_->za));
    const std::string temporaire = NomTemporaire(cheminCible);
    FILE* sortie = std::fopen(win::NativePath(temporaire).c_str(), "wb");
    if (!sortie) {
        const std::string detail = std::strerror(errno);
        zip_fclose(zf);
        throw ErreurZip(CodeZip::Ecriture, cheminCible, detail);
    }
    // Closes both files, so it may be used only while both are open: after the loop the steps
    // clean up by themselves.
    auto echouer = [&](CodeZip c, const std::string& objet, const std::string& detail) {
        zip_fclose(zf);
        std::fclose(sortie);
        Supprimer(temporaire);
        throw ErreurZip(c, objet, detail);
    };
    char tampon[65536];
    uint64_t total = 0;
    for (;;) {
        // The loop must run until 0 is returned, because libzip reports a CRC mismatch at the end
        // of the data. For 100000 declared bytes, full reads give 65536, then 34464, then 0.
        const zip_int64_t lu = zip_fread(zf, tampon, sizeof tampon);
        if (lu < 0) {
            zip_error_t* err = zip_file_get_error(zf);
            echouer(CodeZip::Crc, entree.Nom, zip_error_strerror(err));
        }
        if (lu == 0) break;
        total += uint64_t(lu);
        // More than declared: the header lies; nothing beyond it is written.
        if (total > entree.Taille) echouer(CodeZip::Crc, entree.Nom, "longer than declared");
        if (std::fwrite(tampon, 1, size_t(lu), sortie) != size_t(lu))
            echouer(CodeZip::Ecriture, cheminCible, std::strerror(errno));
        if (avance) avance(total);
    }
    if (total != entree.Taille) echouer(CodeZip::Crc, entree.Nom, "shorter than declared");
    zip_fclose(zf);
    // Buffered bytes may meet a full disk only now, so the flush is checked before the rename.
    if (std::fflush(sortie) != 0 || (pousser && ::fsync(fileno(sortie)) != 0)) {
        const std::string detail = std::strerror(errno);
        std::fclose(sortie);
        Supprimer(temporaire);
        throw ErreurZip(CodeZip::Ecriture, cheminCible, detail);
    }
    std::fclose(sortie);
    if (std::rename(win::NativePath(temporaire).c_str(), win::NativePath(cheminCible).c_str()) != 0) {
        const std::string detail = std::strerror(errno);
        Supprimer(temporaire);
        throw ErreurZip(CodeZip::Ecriture, cheminCible, detail);
    }
}

} // namespace tvl::zip
