#pragma once
// Zip archives over libzip. An archive is written beside its target and renamed over it once
// complete, so a failure leaves the previous archive whole. Reading checks every entry before
// anything is written: its name (no absolute path, drive letter or ".." component), its declared
// size against the free space, and its CRC while it is extracted; an entry is extracted beside its
// target and renamed when whole. Paths are 1252 texts, like every path of the program; stored names
// use "/" and a "\" read from an archive counts as "/".
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace tvl::zip {

// What went wrong; the layers above turn it into the user's text.
enum class CodeZip {
    Ouverture,     // the archive cannot be opened or is not a zip archive
    Lecture,       // a file to add cannot be read
    Ecriture,      // the archive or an extracted file cannot be written
    NomInterdit,   // an entry's name is absolute, has a drive letter or a ".." component
    EspaceInsuffisant,
    Crc,           // the entry's content does not match its CRC or its declared size
};

// A failure of the zip layer: its code, the entry or file concerned, and libzip's own words.
class ErreurZip : public std::runtime_error {
public:
    ErreurZip(CodeZip code, std::string entree, const std::string& detail)
        : std::runtime_error(entree + ": " + detail), code_(code), entree_(std::move(entree)) {}
    CodeZip Code() const noexcept { return code_; }
    const std::string& Entree() const noexcept { return entree_; }

private:
    CodeZip code_;
    std::string entree_;
};

// The stored name with "\" read as "/".
std::string NormaliserNom(const std::string& nom);
// True when a stored name (normalised) may be extracted under a folder: not empty, not absolute,
// no drive letter, no "." or ".." component.
bool NomSur(const std::string& nomNormalise);

struct FichierAAjouter {
    std::string Chemin;   // file on disk
    std::string NomStocke; // name inside the archive
};

// Writes an archive holding the files, in order, beside the target, then renames it over the
// target. Raises ErreurZip (nothing changed at the target) when a file cannot be read or the
// archive cannot be written. progres is told how far the writing is, from 0 to 1.
void EcrireArchive(const std::string& cible, const std::vector<FichierAAjouter>& fichiers,
                   const std::function<void(double)>& progres = {});

struct EntreeArchive {
    uint64_t Index = 0;
    std::string Nom;     // normalised
    uint64_t Taille = 0; // declared uncompressed size
    bool Dossier = false;
};

class LecteurArchive {
public:
    // Opens and checks the archive's structure; raises ErreurZip.
    explicit LecteurArchive(const std::string& chemin);
    ~LecteurArchive();
    LecteurArchive(const LecteurArchive&) = delete;
    LecteurArchive& operator=(const LecteurArchive&) = delete;

    const std::vector<EntreeArchive>& Entrees() const noexcept { return entrees_; }
    // Raises ErreurZip naming the first entry whose name is unsafe.
    void VerifierNoms() const;
    // Writes the entry to the file (beside it, then renamed), checking the free space first and the
    // CRC and length while reading; raises ErreurZip naming the entry, the target untouched.
    // Without pousser the file is not pushed to the disk: the caller extracts many entries into a
    // staging folder and pushes them all at once (PousserDossier) before moving them in. avance is
    // told the bytes written so far, after each block.
    void Extraire(const EntreeArchive& entree, const std::string& cheminCible, bool pousser = true,
                  const std::function<void(uint64_t)>& avance = {}) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::vector<EntreeArchive> entrees_;
};

// Pushes to the disk everything written on the file system holding the folder, and the folder's
// entries; raises ErreurZip (Ecriture) when the disk reports a failure.
void PousserDossier(const std::string& dossier);

// Free bytes of the file system holding the folder; -1 when unknown.
int64_t EspaceLibreDossier(const std::string& dossier);

} // namespace tvl::zip
