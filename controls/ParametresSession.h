#pragma once
// The program's settings under the maker's key (the settings store stands in for the registry):
// the registry component TRegistre, the text values of the session key, and the program's folder.
// A settings file that cannot be read, or a value of the wrong type, gives the defaults and a
// warning; the program goes on.
#include <cstdint>
#include <memory>
#include <string>

namespace tvl {

namespace win {
class SettingsStore;
}

// Keys below the maker's key.
inline constexpr const char* kCleSession = "2.0\\Session";
inline constexpr const char* kCleTraces = "Traces";

// Value names of the session key, as the program has always written them.
inline constexpr const char* kSessionCheminExecutable = "Chemin Executable";
inline constexpr const char* kSessionBaseProfesseurSurDisquette = "BaseProfesseurSurDisquette";
inline constexpr const char* kSessionBaseImport = "Base d 'import";
inline constexpr const char* kSessionBaseImportationProfesseur = "Base importation professeur";
inline constexpr const char* kSessionBaseVyx = "Base Vyx";
inline constexpr const char* kSessionBaseDm = "Base Dm";
inline constexpr const char* kSessionImportSconet = "Import Sconet";
inline constexpr const char* kSessionImportStsWeb = "Import StsWeb";
inline constexpr const char* kSessionBaseGEP = "Base GEP";
inline constexpr const char* kSessionBaseTVL = "Base TVL";
inline constexpr const char* kSessionCOBA = "COBA";
inline constexpr const char* kSessionBaseGenerationProfesseur = "Base g\xE9n\xE9ration professeur";
inline constexpr const char* kSessionFichierImport = "Fichier Import";
inline constexpr const char* kSessionFormatImport = "Format Import";
inline constexpr const char* kSessionFichierExport = "Fichier Export";
inline constexpr const char* kSessionFormatExport = "Format Export";
// Value of the "Traces" key.
inline constexpr const char* kTracesTransfertDocsJoints = "TransfertDocsJoints";

// The registry component: values under the maker's key and the component's root key.
class TRegistre {
public:
    explicit TRegistre(const std::string& cleRacine);
    ~TRegistre();
    TRegistre(const TRegistre&) = delete;
    TRegistre& operator=(const TRegistre&) = delete;

    const std::string& CleRacine() const { return cle_; }
    // The default when the key or the value is missing, or when the value is not an integer
    // (with a warning).
    int32_t LireEntier(const std::string& nom, int32_t defaut) const;
    void EcrireEntier(const std::string& nom, int32_t valeur);
    bool LireBooleen(const std::string& nom, bool defaut) const;
    void EcrireBooleen(const std::string& nom, bool valeur);
    std::string LireTexte(const std::string& nom, const std::string& defaut = {}) const;
    void EcrireTexte(const std::string& nom, const std::string& valeur);
    bool ValeurExiste(const std::string& nom) const;
    // Writes what is pending; False when the file cannot be written.
    bool Enregistrer();

private:
    std::string cle_;
    std::unique_ptr<win::SettingsStore> reglages_;
};

// Reads a text value of the session key; empty when it cannot be read.
void LireParametreSession(const std::string& nom, std::string& valeur);
std::string LireParametreSession(const std::string& nom);
void EcrireParametreSession(const std::string& nom, const std::string& valeur);

// The folder of the program's executable, with a trailing separator; computed once.
void ObtenirRepertoireExecutable(std::string& dossier);
std::string ObtenirRepertoireExecutable();

// Checks that the settings file can be read; False, with the reason in texte, when it cannot
// (the program then works with the defaults).
bool VerifierFichierReglages(std::string& texte);

// A warning about the settings: to the trace and to standard error.
void AvertirReglages(const std::string& texte);

} // namespace tvl
