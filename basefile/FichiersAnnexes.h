#pragma once
// The small files that older installations kept beside a base: ".cfg" (display and working
// preferences), ".imp" (print settings) and ".app" (the appraisal bank, also the export format of
// appraisals). The first two are only read, when a base is loaded; the third is read and written.
// Every count and size is checked against the file before anything is taken from it; a file that
// cannot be read is left on disk and its settings keep their defaults.
#include <array>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tvl {

using VersionAnnexe = std::array<uint32_t, 4>;
extern VersionAnnexe VersionConfiguration, VersionFichierAnnexe, VersionAppreciations;
bool EstVersionConfigurationAnterieure(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
bool EstVersionConfigurationPosterieure(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
bool EstVersionFichierAnnexeAnterieure(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
bool EstVersionFichierAnnexePosterieure(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
bool EstVersionAppreciationsAnterieure(uint32_t a, uint32_t b, uint32_t c, uint32_t d);

// The file ended before what its header announced.
class EFinAnnexe : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The settings a ".cfg" carries.
struct ReglagesConfiguration {
    uint8_t MasquerZentil = 0;
    std::array<uint8_t, 2> Reserves{9, 0};
    uint8_t OrdreChronologique = 0;
    uint16_t ValeurAncienneLienPeriodeService = 0;
    uint8_t MasquerDonneesAutresProfesseurs = 0;
    uint8_t DemiJourneesBrutes = 0;
    uint8_t ArchiverCourriers = 1;
    uint8_t NomsSequences = 0;
    uint8_t TitreEleves = 0;
    double DebutVieScolaire = 0, FinVieScolaire = 0;
    uint8_t ImprimerDateHeure = 0;
    uint8_t GraphesMoyenneClasse = 0, GraphesRepartition = 0, GraphesMoyenneNiveau = 0, GraphesParMatiere = 0;
    uint8_t NomAvantPrenom = 0;
    uint8_t LigneMediane = 0, LigneHaute = 0, LigneBasse = 0, Regroupement = 0, ColonneRang = 0;
    uint8_t SauvegardeAutomatique = 1;
    uint16_t IndexIntervalle = 2;
    std::array<std::string, 6> ColonnesTri{};
    uint32_t CouleurAlternance = 0x00FFFFFF;
    std::array<uint8_t, 4> OptionsNotes{1, 0, 0, 0};
    uint8_t CorrectionOrthographique = 1;
};
extern ReglagesConfiguration Configuration;

// --- ".cfg" ---
void InitialiserReglagesReserves();
void InitialiserConfiguration();
// Raises EFinAnnexe when the bytes end early; the settings then keep their defaults.
void LireFluxConfiguration(const std::vector<uint8_t>& octets);
// The base's ".cfg" in the folder; defaults when there is none or it cannot be read (left on disk).
void LireFichierConfiguration(const std::string& repertoire, const std::string& nomBase);

// --- ".imp" ---
// versionBase: the version of the base being loaded; a newer file is left alone.
void LireFluxImpression(const std::vector<uint8_t>& octets, const VersionAnnexe& versionBase);
void LireFichierImpression(const std::string& repertoire, const std::string& nomBase, const VersionAnnexe& versionBase);

// --- ".app" ---
constexpr uint16_t kMarqueAppreciations = 0xFFFE;
size_t TailleFamille(const VersionAnnexe& v);
size_t TailleAppreciation(const VersionAnnexe& v);
std::vector<uint8_t> EcrireFluxAppreciations(int32_t& nombre, uint32_t proprietaire);
// Writes the owner's bank to the name with ".app", beside then renamed; nombre untouched when the
// file cannot be written.
void EcrireFichierAppreciations(const std::string& nom, int32_t& nombre, uint32_t proprietaire);
// False when the file is not an appraisal file, comes from a newer program or cannot be read: its
// message shown, the file kept, the bank as it was.
bool LireFluxAppreciations(const std::vector<uint8_t>& octets, bool reinitialiser, bool importer, uint32_t proprietaire);
// importer: the first argument is the file's path; else the base's (no owner) or the teacher's
// ".app" in the folder. A missing file empties the bank, but when importing.
bool LireFichierAppreciations(const std::string& repertoireOuChemin, bool importer, uint32_t proprietaire,
                              const std::string& nomBase = {});
// The establishment's bank (the base's ".app") added to a teacher's, as the file gives its owners;
// a missing or refused file changes nothing and says nothing. False when refused.
bool LireFichierAppreciationsEtablissement(const std::string& repertoire, const std::string& nomBase, uint32_t proprietaire);
// Set when an appraisal file could not be read during a base load.
extern bool EchecChargementAnnexe;

void InitialiserFichiersAnnexes();
void FinaliserFichiersAnnexes();

} // namespace tvl
