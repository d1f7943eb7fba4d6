#include "recordstore/NetConnexion.h"

#include <map>
#include <optional>
#include <sys/mman.h>
#include <vector>

#include "objectdb/Traduction.h"
#include "platform/windows/Collation.h"
#include "platform/windows/FileLock.h"
#include "recordstore/CrochetsReseau.h"
#include "recordstore/DisqueVolumeInformations.h"
#include "recordstore/JournalCrochet.h"
#include "recordstore/NetBases.h"
#include "recordstore/NetFile.h"
#include "recordstore/NetQa.h"
#include "recordstore/TablesPourDonnees.h"

namespace tvl {

uint8_t MotifRefus = 0;
bool BaseAnterieure = false;

namespace {
std::map<std::string, bool> SondesFaites;

// The user's settings as this base's settings file holds them once read (or as the defaults give
// them), and that file: written again only when they changed.
std::string CheminParametresLus;
std::vector<uint8_t> ImageParametresLus;

// What the writer of the user's settings gives now.
std::optional<std::vector<uint8_t>> ImageParametresUtilisateur() {
    const int fd = ::memfd_create("parametres", MFD_CLOEXEC);
    if (fd < 0) return std::nullopt;
    FluxFichier flux(fd, "parametres");
    TablesDonnees.EcrivainParametres(flux);
    std::vector<uint8_t> octets(static_cast<size_t>(flux.Taille()));
    flux.Positionner(0);
    if (flux.Lire(octets.data(), static_cast<int64_t>(octets.size())) != static_cast<int64_t>(octets.size())) return std::nullopt;
    return octets;
}

std::string Dossier(const std::string& chemin) {
    const auto barre = chemin.rfind('/');
    return barre == std::string::npos ? std::string(".") : chemin.substr(0, barre == 0 ? 1 : barre);
}

std::string NomSansExtension(const std::string& chemin) {
    const auto barre = chemin.rfind('/');
    std::string nom = barre == std::string::npos ? chemin : chemin.substr(barre + 1);
    const auto point = nom.rfind('.');
    return point == std::string::npos ? nom : nom.substr(0, point);
}

bool SansFichierDeBase(const std::string& chemin) { return chemin.find('/') == std::string::npos && NomSansExtension(chemin).empty(); }
} // namespace

bool VerrousFiablesPourBase(const std::string& cheminBase, std::string* pourquoi) {
    const std::string dossier = Dossier(cheminBase);
    const auto it = SondesFaites.find(dossier);
    if (it != SondesFaites.end() && it->second) return true;
    const bool ok = win::LocksWork(dossier, pourquoi);
    SondesFaites[dossier] = ok;
    return ok;
}

void ReseauAjouterPaires(const std::string& nom) {
    const std::string n = nom.substr(0, 9);
    for (size_t i = 0; i < TableUtilisateursBase.size(); ++i) {
        const std::string autre = TableUtilisateursBase[i].Nom;
        if (autre == n) continue;
        TablePairesUtilisateurs.push_back({n, autre, 0});
        TablePairesUtilisateurs.push_back({autre, n, 0});
    }
}

void ReseauRetirerPaires(const std::string& nom) {
    const std::string n = nom.substr(0, 9);
    std::erase_if(TablePairesUtilisateurs, [&](const PaireUtilisateurs& p) { return p.Nom1 == n || p.Nom2 == n; });
}

namespace {

// The user's settings file: the base's name with his code as extension, unless the code spells a
// file of the base itself (a user "RES" would write his settings over the marks kept per service):
// then a "U" before it, an extension no file of the base has.
std::string TagParametresUtilisateur() {
    const std::string tag = "." + CodeUtilisateurCourant.substr(0, 3);
    const auto meme = [&tag](std::string_view autre) { return win::CompareIgnoreCase1252(tag, autre) == 0; };
    bool pris = meme(kTagJournal) || meme(kTagPresence);
    for (const char* fixe : TagsFichiersFixes) pris = pris || meme(fixe);
    for (int32_t i = 1; i <= ReseauNombreTables(); ++i) pris = pris || meme(ReseauEntree(i)->Tag);
    return pris ? ".U" + tag.substr(1) : tag;
}
} // namespace

void ReseauChargerParametresUtilisateur() {
    CheminBaseAvecTag(TagParametresUtilisateur());
    if (FichierExiste(CheminBase)) {
        FichierEnregistrements f;
        OuvrirFichierReseau(CheminBase, kModeReseau, 1, f, true);
        if (f.Flux) TablesDonnees.LecteurParametres(*f.Flux);
        FichierFermer(f);
    } else {
        TablesDonnees.ParametresParDefaut();
    }
    const std::optional<std::vector<uint8_t>> image = ImageParametresUtilisateur();
    CheminParametresLus = image ? CheminBase : std::string();
    ImageParametresLus = image.value_or(std::vector<uint8_t>());
}

void ReseauEnregistrerParametresUtilisateur() {
    // a base not yet saved has no file: its path is a bare extension, and its settings file would
    // land in the current folder
    if (SansFichierDeBase(CheminBase)) return;
    CheminBaseAvecTag(TagParametresUtilisateur());
    // unchanged since they were read: the file (or its absence) already says it
    const std::optional<std::vector<uint8_t>> image = ImageParametresUtilisateur();
    if (image && CheminBase == CheminParametresLus && *image == ImageParametresLus) return;
    if (!TDisqueInfos::EstDisponible(CheminBase, nullptr, false)) return;
    // written beside, then renamed over: a failure keeps the previous settings
    const std::string final = CheminBase;
    const std::string provisoire = final + ".nouveau";
    FichierEnregistrements f;
    FichierCreer(provisoire, kModeReseau, 1, f);
    if (!f.Flux) return;
    TablesDonnees.EcrivainParametres(*f.Flux);
    const bool ok = f.Flux->Vider();
    FichierFermer(f);
    if (!ok || !RenommerFichier(provisoire, final)) {
        SupprimerFichier(provisoire);
        return;
    }
    CheminParametresLus = image ? final : std::string();
    ImageParametresLus = image.value_or(std::vector<uint8_t>());
}

bool ReseauConnecter(const std::function<void(bool*)>& avantChargement, const std::string& texteAttente) {
    if (NomConnexion.empty()) NomConnexion = NomConnexionParDefaut();
    ReseauAbandon = false;
    MotifRefus = 0;
    std::string pourquoi;
    if (!VerrousFiablesPourBase(CheminBase, &pourquoi)) {
        // without working locks two stations would write over each other
        ControlesDonnees.AfficherMessage(TraduireCle("netconneVerr") + "\n(" + pourquoi + ")", {});
        ReseauAbandon = true;
        return false;
    }
    if (!ReseauVerrouillerBase(true, 1)) {
        ReseauAbandon = true;
        return false;
    }
    // under the lock the base's folder is listed once for the whole opening (the tables, the
    // user's settings, the users written back), not once for each name it does not hold as spelt
    GardeListesDossiers listes;
    bool reussi = false;
    if (ReseauAbandon) {
        ControlesDonnees.AfficherMessage(TraduireCle(MotifRefus == 3 ? "netconneCett" : "netconneVo"), {});
    } else if (ReseauLectureSeule) {
        // a consultation takes no place among the users: nobody is refused or removed for it
        reussi = true;
    } else {
        ReseauAbandon = false;
        const bool admin = TablesDonnees.EstAdministrateur();
        if (!TableUtilisateursBase.empty()) {
            const int moi = ChercherUtilisateur(NomConnexion);
            if (moi >= 0) TableUtilisateursBase.erase(TableUtilisateursBase.begin() + moi);
        }
        bool spr = false;
        for (const UtilisateurBase& u : TableUtilisateursBase)
            if (win::CompareIgnoreCase1252(u.Code, "SPR") == 0) spr = true;
        if (BaseAnterieure && !admin) {
            ControlesDonnees.AfficherMessage(TraduireCle("netconneA"), {});
        } else if (!TableUtilisateursBase.empty() && admin) {
            ControlesDonnees.AfficherMessage(TraduireCle("netconneCo") + "\n" + TraduireCle("netconneD"), {});
        } else if (!TableUtilisateursBase.empty() && spr) {
            ControlesDonnees.AfficherMessage(TraduireCle("netconneCo") + "\n" + TraduireCle("netconneL"), {});
        } else {
            reussi = true;
            ConnexionEtablie = true;
            ReseauPrendrePresence();
            TableUtilisateursBase.push_back({CodeUtilisateurCourant.substr(0, 3), NomConnexion.substr(0, 9), 0});
            ReseauRetirerPaires(NomConnexion);
            ReseauAjouterPaires(NomConnexion);
        }
    }
    if (reussi && ModeFichiersParTable && avantChargement) {
        avantChargement(&ModeFichiersParTable);
        // a journal left for the tables' declarations is checked against them and finished
        // before they are read
        const bool repris = ReseauLectureSeule || ConsultationForcee || ReseauReprendreJournal();
        ReseauPrendreImagesReprises(false);
        // the records read are already in their files: loading them writes nothing
        const bool modeFichiers = ModeFichiersParTable;
        ModeFichiersParTable = false;
        std::string texte = texteAttente;
        if (texte.empty())
            texte = TraduireCle(ConversionEnCours || BaseAnterieure ? "netconneConv" : "netconneLec") + " " + NomSansExtension(CheminBase);
        if (repris) ControlesDonnees.PatienterPendantProcedure(texte, [] { ReseauChargerTables(true); });
        else ReseauAbandon = true;
        ModeFichiersParTable = modeFichiers;
        // the records that the after-load steps create (defaults) are journalled and written
        if (!ReseauAbandon) ReseauApresChargementTables();
        if (ReseauAbandon) {
            ModeFichiersParTable = true;
            reussi = false;
        } else {
            // freshly loaded: this station follows the files again
            EchecApplicationAvis = false;
            // a journal found damaged or refused keeps it in consultation
            ConsultationForcee = FichiersEnDefaut;
            ControlesDonnees.PatienterPendantProcedure(TraduireCle("netconneCh"), [] { ReseauChargerParametresUtilisateur(); });
        }
    }
    if (!reussi) ReseauAbandon = true;
    FichiersEnDefaut = false;
    ReseauDeverrouillerBase(false);
    return reussi;
}

void ReseauDeconnecter(const std::function<void()>& rappel) {
    const bool ouvert = ReseauVerrouillerBase(true, 1);
    if (ModeFichiersParTable && !ReseauAbandon && !ReseauLectureSeule && !ConsultationForcee)
        ControlesDonnees.PatienterPendantProcedure(TraduireCle("netconneE"), [] { ReseauEnregistrerParametresUtilisateur(); });
    if (TablesFixesLues && !ReseauLectureSeule) {
        ReseauRetirerPaires(NomConnexion);
        const int moi = ChercherUtilisateur(NomConnexion);
        if (moi >= 0 && TableUtilisateursBase[static_cast<size_t>(moi)].Nom == NomConnexion)
            TableUtilisateursBase.erase(TableUtilisateursBase.begin() + moi);
    }
    if (rappel) rappel();
    if (!ReseauLectureSeule) ReseauRendrePresence();
    ConnexionEtablie = false;
    if (ouvert) ReseauDeverrouillerBase(false);
    ReseauAbandon = false;
}

void InitialiserNetConnexion() {
    MotifRefus = 0;
    CheminParametresLus.clear();
    ImageParametresLus.clear();
    BaseAnterieure = false;
    SondesFaites.clear();
}

void FinaliserNetConnexion() {
    TablesDonnees.LecteurParametres = TablesPourDonnees{}.LecteurParametres;
    TablesDonnees.EcrivainParametres = TablesPourDonnees{}.EcrivainParametres;
    TablesDonnees.ParametresParDefaut = TablesPourDonnees{}.ParametresParDefaut;
    SondesFaites.clear();
}

} // namespace tvl
