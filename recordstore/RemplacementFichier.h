#pragma once
// A file written in place of another: the new bytes go into a file beside the target, are pushed to
// the disk, and only then take the target's name, so the target is at every moment either the old
// file whole or the new one whole. Whatever step fails, nothing is left beside it.
#include <cstdint>
#include <string>

namespace tvl {

// How a whole file written in place of another went.
enum class EcritureRemplacement { Reussie, CreationImpossible, EcritureImpossible };

struct OptionsRemplacement {
    // The file replaced stays under the same name with ".BAK" (an older ".BAK" is lost).
    bool GarderBak = false;
    // The new file is readable and writable by its owner only (it holds secrets in clear).
    bool ProprietaireSeul = false;
};

class RemplacementFichier {
public:
    RemplacementFichier() = default;
    ~RemplacementFichier();
    RemplacementFichier(const RemplacementFichier&) = delete;
    RemplacementFichier& operator=(const RemplacementFichier&) = delete;

    // Creates the file beside the target. A target that exists read-only, or as something other
    // than a regular file, is left alone and refused, as a file that cannot be created.
    bool Ouvrir(const std::string& cible, OptionsRemplacement options = {});
    // Appends bytes; false (and the run lost) at the first failure.
    bool Ecrire(const std::string& octets);
    // The bytes of the target as it is now (for an append), copied into the new file.
    bool RecopierCible();
    // Pushes the new file to the disk, keeps the ".BAK" when asked and renames it over the target.
    EcritureRemplacement Terminer();
    // Removes the file beside the target; done by the destructor when Terminer did not succeed.
    void Abandonner();

    const std::string& Cible() const { return cible_; }

private:
    std::string cible_, provisoire_;
    OptionsRemplacement options_;
    int fd_ = -1;
    bool ecrit_ = true;
};

// The whole content at once, through the class above.
EcritureRemplacement EcrireFichierEnRemplacement(const std::string& chemin, const std::string& contenu,
                                                 OptionsRemplacement options = {});

// Flushes a folder's entries (the renames and creations in it) to the disk.
bool ViderDossier(const std::string& dossier);
// The folder of a path, to flush: "." for a bare file name.
std::string DossierOuPoint(const std::string& chemin);

// The name the ".BAK" of a file takes: its extension replaced (or added).
std::string CheminBak(const std::string& chemin);

} // namespace tvl
