#pragma once
// A base stream over a file: reads and writes go through a large buffer, so a whole base is read
// and written in big blocks whatever the record sizes; the bytes left are known before anything
// is allocated from a count; a write error raises EEcritureFlux; Vider pushes the bytes to the
// disk.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "recordstore/RemplacementFichier.h"
#include "tables/CrochetsTables.h"

namespace tvl {

class EEcritureFlux : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class FluxFichierBase : public FluxBase {
public:
    enum class Mode { Lecture, Creation, CreationExclusive };
    FluxFichierBase() = default;
    ~FluxFichierBase() override;
    FluxFichierBase(const FluxFichierBase&) = delete;
    FluxFichierBase& operator=(const FluxFichierBase&) = delete;

    // False (errno kept) when the file cannot be opened in that mode.
    bool Ouvrir(const std::string& chemin, Mode mode);
    bool Lire(void* tampon, uint32_t n) override;
    void Ecrire(const void* tampon, uint32_t n) override;
    // Bytes not yet read.
    int64_t Restant() const { return taille_ - position_; }
    int64_t Taille() const { return taille_; }
    // Writes the buffer and syncs the file to the disk; False on an error.
    bool Vider();
    // Closes (after writing what is buffered); False when that write failed.
    bool Fermer();
    bool EstOuvert() const { return fd_ >= 0; }

    // Fault injection for tests: the write that would pass this many bytes fails.
    static int64_t EchecEcritureApres;

private:
    bool EcrireTampon();

    int fd_ = -1;
    bool ecriture_ = false;
    int64_t taille_ = 0;    // reading: the file's length; writing: bytes handed in
    int64_t position_ = 0;  // reading: bytes handed out
    std::vector<uint8_t> tampon_;
    size_t debut_ = 0, fin_ = 0; // reading: the unread part of the buffer
    int64_t ecrits_ = 0;         // writing: bytes on the disk
};


class FluxFichier;

// A base stream over an open file of the record-file layer (the main file of a base): its
// header reader and writer use the same codecs as the single file.
class FluxBaseReseau : public FluxBase {
public:
    explicit FluxBaseReseau(FluxFichier& fichier) : fichier_(fichier) {}
    bool Lire(void* tampon, uint32_t n) override;
    void Ecrire(const void* tampon, uint32_t n) override;

private:
    FluxFichier& fichier_;
};

} // namespace tvl
