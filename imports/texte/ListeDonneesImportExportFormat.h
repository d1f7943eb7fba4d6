#pragma once
// The saved formats of the text assistants: INI files (sections in brackets, one key, an equals sign
// and the value per line) that keep the catalogue's general settings and, for one direction, the
// column of every field. A format is written beside its file and renamed over it, so a failed save
// leaves the former format whole and is said to the caller.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "imports/texte/ListeDonneesImportExport.h"

namespace tvl {

// An INI file held in memory: read whole, written whole. Sections and keys are found whatever
// their case; texts are kept as their bytes.
class TFichierIniFormat : public TIniFormatImportExport {
public:
    // A missing file reads as empty; false when an existing file cannot be read.
    bool Charger(const std::string& chemin);
    // Written beside, flushed, then renamed over the path; false and the reason when any step fails
    // (the path then holds what it held before).
    bool Enregistrer(const std::string& chemin, std::string* raison = nullptr) const;
    std::string Texte() const;
    void DefinirTexte(const std::string& texte);

    int32_t LireEntier(const std::string& section, const std::string& cle, int32_t defaut) override;
    void EcrireEntier(const std::string& section, const std::string& cle, int32_t valeur) override;
    bool LireBooleen(const std::string& section, const std::string& cle, bool defaut) override;
    void EcrireBooleen(const std::string& section, const std::string& cle, bool valeur) override;
    std::string LireChaine(const std::string& section, const std::string& cle, const std::string& defaut) override;
    void EcrireChaine(const std::string& section, const std::string& cle, const std::string& valeur) override;

private:
    struct Section {
        std::string nom;
        std::vector<std::pair<std::string, std::string>> valeurs;
    };
    const std::string* Valeur(const std::string& section, const std::string& cle) const;
    std::vector<Section> sections_;
};

// The texts shown to the user: a failed save, and the corrections of a load (empty when none).
std::string TexteEchecSauvegardeFormat(const std::string& fichier, const std::string& raison);
std::string TexteCorrectionsFormat(const std::string& fichier, const std::vector<TCorrectionFormat>& corrections);

} // namespace tvl
