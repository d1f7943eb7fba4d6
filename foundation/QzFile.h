#pragma once
// Single files. Paths are 1252 texts.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "foundation/Chaine.h"

#include "foundation/ObjetInterfacable.h"

namespace tvl {

// A file that cannot be opened; the message is a 1252 text.
class EFOpenError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TFile : public TClasseNonInstanciable {
    TVL_CLASSE(TFile)

public:
    static bool Supprimer(std::string_view fichier);
    // True for anything but a folder (a link is followed).
    static bool Existe(std::string_view fichier);
    // Last-write date and local time as days since 30/12/1899; 0 when unknown.
    static double DateModification(std::string_view fichier);
    // Size in bytes; raises EFOpenError when the file cannot be opened for reading.
    static int64_t Taille(std::string_view fichier);
    // Every one of " * / : < > ? \ | and of `autres` replaced by `remplacement`.
    static std::string RemplacerCaracteresInterdits(std::string_view nom, char remplacement,
                                                    const TEnsembleCaracteres& autres = {});
    // The full path with the name spelled as on disk (ASCII letters compared without case);
    // empty when there is no such entry or no name part.
    static std::string NomReel(std::string_view fichier);
    // A name with a folder part as it stands; a bare name expanded against the current folder.
    static std::string CheminAbsolu(std::string_view fichier);
};

} // namespace tvl
