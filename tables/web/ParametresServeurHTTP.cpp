#include "tables/web/ParametresServeurHTTP.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "foundation/ComparateursCles.h"
#include "platform/windows/CodePages.h"
#include "platform/windows/Collation.h"
#include "platform/windows/Folders.h"
#include "tables/web/TypesIdentifiantsWeb.h"

namespace tvl {

TParametresServeurHTTP* ParametresServeurHTTP = nullptr;

namespace {

constexpr char kNomClientCfgServeurHTTP[] = "Client.cfg";

// The file's bytes when it is a regular file of at most kTailleMaxClientCfg bytes holding no null
// byte; none otherwise, so that a binary or runaway file changes nothing at all. Non-blocking open:
// a pipe or device of that name never stalls the start.
std::optional<std::string> LireClientCfgServeurHTTP(const std::string& chemin) {
    const int fd = ::open(win::NativePath(chemin).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    struct Fermeture {
        int fd;
        ~Fermeture() { ::close(fd); }
    } fermeture{fd};
    struct stat etat {};
    if (::fstat(fd, &etat) != 0 || !S_ISREG(etat.st_mode) || etat.st_size > kTailleMaxClientCfg) return std::nullopt;
    // One byte past the bound tells a file that grew since fstat.
    std::string contenu(static_cast<size_t>(kTailleMaxClientCfg) + 1, '\0');
    size_t lu = 0;
    while (lu < contenu.size()) {
        const ssize_t n = ::read(fd, contenu.data() + lu, contenu.size() - lu);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        lu += static_cast<size_t>(n);
    }
    if (lu > static_cast<size_t>(kTailleMaxClientCfg)) return std::nullopt;
    contenu.resize(lu);
    if (contenu.find('\0') != std::string::npos) return std::nullopt;
    return contenu;
}

// The field up to the next tab, the tab taken off the rest; with no tab left, an empty field and
// the rest untouched (so the value takes what the missing fields would have held).
std::string_view ChampClientCfgServeurHTTP(std::string_view& reste) {
    const size_t tab = reste.find('\t');
    if (tab == std::string_view::npos) return {};
    const std::string_view champ = reste.substr(0, tab);
    reste.remove_prefix(tab + 1);
    return champ;
}

} // namespace

uint8_t TypeParametreServeur(std::string_view nomDeType) {
    const std::string nom = win::LowerCase1252(nomDeType);
    if (nom == "cardinal") return kTypeParametreServeurCardinal;
    if (nom == "boolean") return kTypeParametreServeurBooleen;
    if (nom == "string") return kTypeParametreServeurChaine;
    return kTypeParametreServeurInconnu;
}

TParametresServeurHTTP::TParametresServeurHTTP() {
    if (!StockageCreerTable(table_, 0, sizeof(LigneParametreServeur), 1)) return;
    LigneParametreServeur& ligne = EnregistrementCourant<LigneParametreServeur>(table_);
    if (!StockageDefinirIndex(table_, kIndexParametresServeurNom, 1, true) ||
        !StockageDefinirPartieCle(table_, kIndexParametresServeurNom, 1, &ligne.Nom, sizeof ligne.Nom,
                                  ComparerChaineCourte)) {
        StockageLibererTable(table_);
        table_ = nullptr;
        return;
    }
    DeclarerDefauts();
    AppliquerClientCfg();
}

TParametresServeurHTTP::~TParametresServeurHTTP() { StockageLibererTable(table_); }

void TParametresServeurHTTP::DeclarerDefauts() {
    struct Defaut {
        std::string_view nom;
        uint8_t type;
        std::string_view valeur;
        std::string_view version;
    };
    constexpr uint8_t C = kTypeParametreServeurCardinal, B = kTypeParametreServeurBooleen,
                      S = kTypeParametreServeurChaine;
    const Defaut defauts[] = {
        {"PublierProfesseur", B, "true", "7.0.0.0"},
        {"PublierParent", B, "true", "7.0.0.0"},
        {"PublierEleve", B, "false", "8.0.0.0"},
        {"PublierEntreprise", B, "false", "8.0.0.0"},
        {"PublierAcademie", B, "false", "9.0.0.0"},
        {"PublierPageCommune", B, "true", "7.0.0.0"},
        {"Port", S, "80", "7.0.0.0"},
        {"BloquerCache", B, "false", "7.0.0.0"},
        {"AutoPublication", B, "false", "7.0.0.0"},
        {"Iconifier", B, "false", "7.0.0.0"},
        {"PublierProfesseurWS", B, "true", "7.0.0.0"},
        {"PublierParentWS", B, "true", "7.0.0.0"},
        {"PublierEleveWS", B, "true", "8.0.0.0"},
        {"QuarantaineIPSuspecte", B, "false", "7.0.0.0"},
        {"DureeQuarantaineIPSuspecte", C, "0", "7.0.0.0"},
        {"QuarantaineProxySuspect", B, "true", "7.0.0.0"},
        {"ConserverFichierSaisie", B, "false", "7.0.0.0"},
        {"PortWS", S, "8080", "7.0.0.0"},
        {"AdresseIpEntranteWS", S, "", "7.0.0.0"},
        {"PublierPourENT", B, "false", "7.0.0.0"},
        {"IPPublique", S, "", "7.0.0.0"},
        {"PortIPPublique", S, "", "7.0.2.0"},
        {"LogTotalWebService", B, "false", "7.0.0.0"},
        {"TypeIdentifiantResponsable", S, TypesIdentifiantResponsable.Defaut, "8.0.0.0"},
        {"TypeIdentifiantProfesseur", S, TypesIdentifiantProfesseur.Defaut, "8.0.0.0"},
        {"TypeIdentifiantEleve", S, TypesIdentifiantEleve.Defaut, "8.0.0.0"},
        {"CompressionHttp", B, "true", "9.0.0.0"},
    };
    for (const Defaut& d : defauts) ParametreServeurAjouter(d.nom, d.type, d.valeur, d.version);
}

void TParametresServeurHTTP::AppliquerClientCfg() {
    const std::optional<std::string> contenu = LireClientCfgServeurHTTP(win::SettingsFolder() + "/" + kNomClientCfgServeurHTTP);
    if (!contenu) return;
    // Lines end at LF, CR or CR LF, as the run time's text files read them.
    std::string_view reste = *contenu;
    while (!reste.empty()) {
        const size_t fin = reste.find_first_of("\r\n");
        const std::string_view ligne = reste.substr(0, fin);
        if (fin == std::string_view::npos) {
            reste = {};
        } else {
            const size_t saut = reste.compare(fin, 2, "\r\n") == 0 ? 2 : 1;
            reste.remove_prefix(fin + saut);
        }
        // What a line holds past 1 Kio is dropped, never read as a line of its own.
        if (!ligne.empty()) AppliquerLigneClientCfg(ligne.substr(0, kLongueurMaxLigneClientCfg));
    }
}

void TParametresServeurHTTP::AppliquerLigneClientCfg(std::string_view ligne) {
    const std::string_view nom = ChampClientCfgServeurHTTP(ligne);
    const std::string_view type = ChampClientCfgServeurHTTP(ligne);
    const std::string_view version = ChampClientCfgServeurHTTP(ligne);
    ParametreServeurRemplacer(nom, TypeParametreServeur(type), ligne, version);
}

bool TParametresServeurHTTP::Trouver(std::string_view nom) {
    if (!table_) return false;
    ShortString<40> cle{};
    // A longer name is no name of the table, whatever its first 40 characters.
    if (nom.size() > sizeof cle.Caracteres) return false;
    cle.Affecter(nom);
    LigneParametreServeur& ligne = EnregistrementCourant<LigneParametreServeur>(table_);
    ligne.Nom = cle;
    if (StockageChercherCle(table_, kIndexParametresServeurNom) == 0) return false;
    return StockageNumeroRecordCourant(table_) != 0 && ComparerChaineCourte(&ligne.Nom, &cle, sizeof cle) == 0;
}

bool TParametresServeurHTTP::ParametreServeurAjouter(std::string_view nom, uint8_t type, std::string_view valeur,
                                                      std::string_view versionMinimale) {
    if (!table_) return false;
    LigneParametreServeur& ligne = EnregistrementCourant<LigneParametreServeur>(table_);
    ligne = {};
    ligne.Nom.Affecter(nom);
    ligne.Type = type;
    ligne.Valeur.Affecter(valeur);
    ligne.VersionMinimale.Affecter(versionMinimale);
    return StockageAjouterRecord(table_);
}

bool TParametresServeurHTTP::ParametreServeurRemplacer(std::string_view nom, uint8_t type, std::string_view valeur,
                                                        std::string_view versionMinimale) {
    if (!Trouver(nom)) return false;
    LigneParametreServeur& ligne = EnregistrementCourant<LigneParametreServeur>(table_);
    if (ligne.Type != type || ligne.VersionMinimale.Texte() != versionMinimale) return false;
    ShortString<255> nouvelle{};
    nouvelle.Affecter(valeur);
    // Compared as it would be stored: a replacement that changes nothing is not one.
    if (nouvelle.Texte() == ligne.Valeur.Texte()) return false;
    ligne.Valeur = nouvelle;
    return StockageModifierRecord(table_);
}

bool TParametresServeurHTTP::ParametreServeurBooleen(std::string_view nom) {
    if (!Trouver(nom)) return false;
    const LigneParametreServeur& ligne = EnregistrementCourant<LigneParametreServeur>(table_);
    if (ligne.Type != kTypeParametreServeurBooleen) return false;
    const std::string valeur = ligne.Valeur.Texte();
    return valeur == "1" || valeur == "true";
}

std::optional<LigneParametreServeur> TParametresServeurHTTP::Parametre(std::string_view nom) {
    if (!Trouver(nom)) return std::nullopt;
    return EnregistrementCourant<LigneParametreServeur>(table_);
}

void InitialiserParametresServeurHTTP() {
    if (!ParametresServeurHTTP) ParametresServeurHTTP = new TParametresServeurHTTP();
}

void FinaliserParametresServeurHTTP() {
    delete ParametresServeurHTTP;
    ParametresServeurHTTP = nullptr;
}

} // namespace tvl
