#pragma once
// The lock file ".sem" beside a base open for modification: an empty file held open with an
// exclusive open-file-description lock for as long as the base stays open. Another program that
// tries to take it is refused, and that refusal is the only sign that a base is in use. The kernel
// drops the lock when its holder dies, so a file left by a crashed program blocks nobody.
#include <string>

namespace tvl {

// The lock file of a base: its path with the extension ".sem".
std::string CheminVerrou(const std::string& cheminBase);

enum class ResultatVerrou {
    Pris,      // the lock is held
    EnUsage,   // another holder keeps it
    Echec,     // the file could not be created (read-only folder, missing folder...)
};

// One held lock file.
class TVerrouFichier {
public:
    TVerrouFichier() = default;
    ~TVerrouFichier() { Liberer(); }
    TVerrouFichier(const TVerrouFichier&) = delete;
    TVerrouFichier& operator=(const TVerrouFichier&) = delete;

    // Creates (or reuses) the lock file and takes it without waiting.
    ResultatVerrou Prendre(const std::string& cheminVerrou);
    // Lets the lock go and deletes the file; does nothing when nothing is held.
    void Liberer();
    bool Tenu() const { return fd_ >= 0; }
    const std::string& Chemin() const { return chemin_; }

private:
    int fd_ = -1;
    std::string chemin_;
};

// The lock of the open base (VerrouBase): taken by the open and save commands.
extern TVerrouFichier VerrouBase;

// Releases the lock of the base whose lock file is given, when it is the one held.
void SupprimerVerrouBase(const std::string& cheminVerrou);

} // namespace tvl
