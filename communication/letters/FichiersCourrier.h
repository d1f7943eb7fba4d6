#pragma once
// The letter files: a 400-byte header (format version 9, the one written) then the letter's RTF.
// Versions 1 to 8 are read and converted to the header of version 9, never written. Every length
// and count read from a file is checked against what the file holds before it is used: a file cut
// short is refused, whatever its version says.
//
// Names: a template's file is named from its label through NomFichierPourLibelle and never takes
// a name that already exists; an archived letter is eight digits and ".AC" and one letter of its
// recipients' kind, numbered by exclusive creation so that two stations never write one number.
// Names are 1252 texts without any folder.
//
// The folders lie beside the base, named after it, so that every station of a shared base sees
// the same templates and archives: "<folder of the base>/<base name>.Courriers/Courrier/"
// (templates) and ".../Archive/" (letters sent). The originals ship read-only in "Originaux/"
// beside the executable. Without a base the folders are empty and every file service fails. Paths
// are 1252 texts with "/" between levels and a trailing "/".
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tvl {

constexpr size_t kTailleEnteteCourrier = 400;
constexpr int32_t kVersionFichierCourrier = 9;

// The header of a letter as version 9 lays it out; the texts are 1252, cut to their fields.
struct EnteteCourrier {
    int32_t Version = kVersionFichierCourrier;
    int32_t AdresseConvertie = 1;    // 0 or less: the old single address token is still to convert
    std::string TexteReserve;        // up to 255
    int32_t NombreReserve = 0;
    std::string NomEleve;            // up to 25
    std::string PrenomEleve;         // up to 25
    double DateNaissanceEleve = 0;
    double DateCourrier = 0;
    std::string LibelleLettreType;   // up to 24
    uint8_t Categorie = 0;
    uint8_t EnteteEtablissement = 0;
    uint8_t Reserve1[3] = {0, 0, 0};
    uint8_t Numerote = 0;
    uint8_t CadreAdresse = 0;
    uint8_t Reserve2 = 0;
    int32_t NumeroDestinataire = 0;
    uint8_t Reserve3 = 0;
    double DateTampon = 0;           // pairs a template's file with its record
    uint8_t LettreTypeUtilisateur = 0;
};

// The 400 bytes of the header, its own version field as it is.
std::string EcrireEnteteCourrier(const EnteteCourrier& e);

// What a letter's text still needs once the header is read: the editor does it.
enum class ConversionCourrier {
    Aucune,
    AdresseAuto,   // "«Adresse auto.»" becomes the address block (versions 1 to 7)
    JetonsAdresse, // the old single address token of the category becomes its lines (version 9)
};

enum class RefusCourrier {
    Aucun,
    Tronque,         // shorter than its version's header and skipped records
    PasDeTexte,      // nothing after the header but what is not RTF
};
// The key of the refusal's French text (lang/fr/Courriers.txt).
const char* CleRefusCourrier(RefusCourrier refus);

struct LectureCourrier {
    RefusCourrier Refus = RefusCourrier::Aucun;
    EnteteCourrier Entete;
    int32_t VersionLue = 0;   // the version the file said, before conversion
    std::string Rtf;          // the bytes of the letter's text
    ConversionCourrier Conversion = ConversionCourrier::Aucune;
    explicit operator bool() const { return Refus == RefusCourrier::Aucun; }
};

// Reads a whole letter file's bytes with the reader of its version and converts the header to
// version 9's meaning (categories, recipient number, user template flag); the header's version
// stays the one read. With enteteSeul, the text is not required, but what follows the header is kept.
LectureCourrier LireOctetsCourrier(std::string_view octets, bool enteteSeul = false);

// The 32-bit number at offset 0; 0 when the file cannot be read.
int32_t LireVersionFichierCourrier(const std::string& chemin);

// "ACO", "ACP", "ACR", "ACM", "ACN", "ACI": the last three characters of an archive's name, case counted.
bool EstExtensionArchive(std::string_view nom);
// Exactly eight digits, ".AC" and one of O P R M N I: the only names an archive may have.
bool EstNomArchiveCourrier(std::string_view nom);
// A template file's name: one level, no separator, no dot run, ending in ".COU".
bool EstNomLettreTypeSur(std::string_view nom);
// The archive extension of a category: ".ACP" 11, ".ACR" 12, ".ACM" 13 to 16, ".ACN" 17, ".ACI" 18, else ".ACO".
std::string ExtensionArchiveCategorie(uint8_t categorie);

// Prefixes "0" until the text has 8 characters.
void CompleterZeros(std::string& texte);

// The names a template of that label tries, in order: the label (its first 8 characters when
// court and it is longer), then the label's first 5 characters (when court and longer) or the
// whole label, "-" and 1 to 99; each made a safe name by NomFichierPourLibelle, with ".COU".
std::string CandidatNomLettreType(const std::string& libelle, int rang, bool court);
// The first candidate that no file of the folder has (case ignored); empty when all 100 are taken.
std::string NomLettreTypeLibre(const std::string& dossier, const std::string& libelle, bool court);
// The next archive number of that extension in the folder: one past the highest eight-digit name.
uint32_t ProchainNumeroArchive(const std::string& dossier, const std::string& extension);

// "<folder of the base>/<base name without extension>.Courriers/"; empty for an empty path.
std::string DossierCourriersDeBase(const std::string& cheminBase);
// The folders of the open base (CheminBase); empty without one.
std::string RepertoireCourrier();
std::string RepertoireArchive();
// The delivered templates beside the executable; never written. A folder set here stands in for
// it (a test's own, so that runs side by side never share one).
extern std::string DossierOriginaux;
std::string RepertoireOriginaux();

// The base's preference that keeps the names made to 8 characters.
bool CourrierNomsCourts();

// The folder of a letter file by its name: the archive folder for an archive's extension, else
// the letter folder, or the originals with depuisOriginaux. Empty for a name that is neither a
// well-formed archive name nor a safe template name: nothing is opened under it.
std::string CheminFichierCourrier(const std::string& nom, bool depuisOriginaux);

// The file's bytes; false when it cannot be read.
bool LireFichierEntier(const std::string& chemin, std::string& octets);
// Writes beside the path, flushes, then renames over it: a crash leaves the old file or the new one.
bool RemplacerFichier(const std::string& chemin, std::string_view octets);
// The same, but never over an existing file: false with existe set when the name is taken.
bool CreerFichierExclusif(const std::string& chemin, std::string_view octets, bool& existe);
// A file of that name in the folder, case ignored; its actual name in trouve.
bool FichierExisteDansDossier(const std::string& dossier, const std::string& nom, std::string* trouve = nullptr);

} // namespace tvl
