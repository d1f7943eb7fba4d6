#include "basefile/EcritureBase.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <ctime>
#include <unistd.h>

#include "basefile/ChargementBase.h"
#include "foundation/DateHeure.h"
#include "basefile/EnteteBase.h"
#include "basefile/FichierBase.h"
#include "basefile/FluxFichierBase.h"
#include "basefile/MessagesBase.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/CrochetsReseau.h"
#include "recordstore/DisqueVolumeInformations.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/assemblage/PerimetreFichierProfesseur.h"
#include "tables/personnes/TvlProfesseur.h"
#include "recordstore/Stockage.h"

namespace tvl {

namespace fs = std::filesystem;

bool RefusEcriture = false;
OuverturePourEcriture OuvertureEcriture;
TFichier FichierSauvegarde;

namespace {
std::string CheminCopie;

// What the system is given of a name of the program (1252): its UTF-8 form.
fs::path SysEcritureBase(const std::string& chemin) { return fs::path(win::NativePath(chemin)); }

long LocalTimeOffset(time_t t) {
    struct tm local {};
    localtime_r(&t, &local);
    return local.tm_gmtoff;
}

std::string ExtensionEcritureBase(const std::string& chemin, const std::string& extension) {
    fs::path p(chemin);
    p.replace_extension(extension);
    return p.string();
}

int64_t EspaceLibre(const std::string& chemin) {
    struct statvfs s;
    const std::string dossier = fs::path(chemin).parent_path().string();
    if (statvfs(dossier.empty() ? "." : win::NativePath(dossier).c_str(), &s) != 0) return -1;
    return int64_t(s.f_bavail) * int64_t(s.f_frsize);
}

// Pushes a rename to the disk: the folder's entry of the new file.
void ViderDossierDuFichier(const std::string& chemin) {
    const std::string dossier = fs::path(chemin).parent_path().string();
    const int fd = ::open(dossier.empty() ? "." : win::NativePath(dossier).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// One attempt: the whole base into the temporary file, pushed to the disk, its length checked.
bool EcrireTentative(const std::string& temporaire, int64_t attendu, bool verifierLongueur, bool exclusif) {
    FluxFichierBase flux;
    if (!flux.Ouvrir(temporaire, exclusif ? FluxFichierBase::Mode::CreationExclusive : FluxFichierBase::Mode::Creation))
        return false;
    DrapeauMajuscule = ControlesDonnees.MajusculeEnfoncee();
    VersionFichierLu = kVersionFichierCourante;
    bool ecrit = EcrireTablesBase(flux);
    ecrit = flux.Vider() && ecrit;
    ecrit = flux.Fermer() && ecrit;
    std::error_code ec;
    const auto taille = fs::file_size(SysEcritureBase(temporaire), ec);
    if (ec) return false;
    return ecrit && (!verifierLongueur || int64_t(taille) == attendu);
}

// Writes the base beside the target and puts it in place; the previous target, if any, is kept
// under the backup name when one is given. True when the target holds the new base.
bool EcrireEtRemplacer(const std::string& cible, const std::string& secours, bool verifierLongueur,
                       const std::string& texteAttente, int& tentatives) {
    const int64_t attendu = TailleAttendueFichierBase();
    const std::string temporaire = NomFichierTemporaireEcriture(cible);
    std::error_code ec;
    const bool exclusif = !fs::exists(SysEcritureBase(temporaire), ec);
    bool reussi = false;
    for (tentatives = 0; !RefusEcriture && !reussi && tentatives < kTentativesEcriture;) {
        ControlesDonnees.PatienterPendantProcedure(texteAttente,
                                        [&] { reussi = EcrireTentative(temporaire, attendu, verifierLongueur, exclusif && tentatives == 0); });
        ++tentatives;
    }
    if (!reussi) {
        fs::remove(SysEcritureBase(temporaire), ec);
        return false;
    }
    if (!secours.empty() && fs::exists(SysEcritureBase(cible), ec)) {
        // The old copy stays at the target until the rename replaces it: a link keeps it as backup.
        fs::permissions(SysEcritureBase(secours), fs::perms::owner_write, fs::perm_options::add, ec);
        fs::remove(SysEcritureBase(secours), ec);
        fs::create_hard_link(SysEcritureBase(cible), SysEcritureBase(secours), ec);
        if (ec) fs::copy_file(SysEcritureBase(cible), SysEcritureBase(secours), fs::copy_options::overwrite_existing, ec);
    }
    if (std::rename(win::NativePath(temporaire).c_str(), win::NativePath(cible).c_str()) != 0) {
        fs::remove(SysEcritureBase(temporaire), ec);
        return false;
    }
    ViderDossierDuFichier(cible);
    return true;
}

} // namespace

std::string NomFichierTemporaireEcriture(const std::string& cible) {
    const fs::path p(cible);
    const std::string nom = p.filename().string().substr(0, 4);
    const fs::path dossier = p.parent_path();
    std::error_code ec;
    fs::path t = dossier / (nom + "SAV.$$$");
    if (!fs::exists(SysEcritureBase(t.string()), ec)) return t.string();
    for (int i = 1; i <= 9; ++i) {
        t = dossier / ("SAV" + std::to_string(i) + ".$$$");
        if (!fs::exists(SysEcritureBase(t.string()), ec)) return t.string();
    }
    return t.string();
}

std::string NomFichierSecours(const std::string& cible) {
    return ExtensionEcritureBase(cible, Entete.Reglages[10] ? ".bak" : ".TVL.bak");
}

bool EcrireTablesBase(FluxBase& flux) {
    EchecChargement = false;
    try {
        EcrireEnteteBase(flux);
        PourChaqueTable([&](TUniteTable& u) {
            if (!u.Table() || u.Compter() == 0) return;
            const std::vector<uint32_t>* idents =
                PerimetreEcriture ? PerimetreEcriture->Ensemble(u.Description().Tag) : nullptr;
            if (!idents || !idents->empty())
                u.Enregistrer(flux, idents, PerimetreEcriture ? PerimetreEcriture->Retouche(u.Description().Tag) : nullptr);
        });
        return true;
    } catch (const EEcritureFlux&) {
        EchecChargement = false;
        return false;
    }
}

bool EnregistrerFichierBase(const std::string& chemin, bool copieTemporaire) {
    RefusEcriture = false;
    // a teacher's file (its header names the current teacher) carries only that teacher's records:
    // the counts, the length and the tables all follow his scope
    std::optional<GardePerimetreEcriture> perimetre;
    if (LectureFichierProfesseur && Entete.ProfesseurConnecte != 0 && UniteProfesseurs().Table() &&
        StockageNumeroRecordCourant(UniteProfesseurs().Table()) != 0 &&
        ProfesseurCourant().Ident == Entete.ProfesseurConnecte)
        perimetre.emplace();
    const int64_t attendu = TailleAttendueFichierBase();
    // the timer's copy is not a save: the date of the last one stays
    double& dateEcriture = ParametresBaseCourante().DateEcritureFichier;
    const double dateAvant = dateEcriture;
    dateEcriture = HorlogeBase.Maintenant();
    struct RemiseDate {
        double& date;
        double avant;
        bool remettre;
        ~RemiseDate() {
            if (remettre) date = avant;
        }
    } remise{dateEcriture, dateAvant, copieTemporaire};
    if (TDisqueInfos::EstAmovible(chemin)) {
        std::error_code ec;
        const auto present = fs::exists(SysEcritureBase(chemin), ec) ? int64_t(fs::file_size(SysEcritureBase(chemin), ec)) : 0;
        const int64_t libre = EspaceLibre(chemin);
        if (libre >= 0 && libre + present < attendu + 20) {
            AfficherMessageBase(TraduireCle("TvlFichierPasAssezDEspaceLibre"));
            RefusEcriture = EchecChargement = true;
            return false;
        }
    }
    if (!LectureFichierProfesseur && !Entete.BaseProfesseur) {
        const std::string nom = fs::path(chemin).filename().string();
        ParametresBaseCourante().NomBaseEnregistre.Affecter(nom == "Sans_Nom" ? std::string() : nom.substr(0, 40));
    }
    const std::string texte =
        TraduireCle(copieTemporaire ? "TvlFichierSauvegardeBase" : "TvlFichierEcritureBase") + " " + chemin;
    int tentatives = 0;
    const std::string secours = copieTemporaire ? std::string() : NomFichierSecours(chemin);
    if (!EcrireEtRemplacer(chemin, secours, true, texte, tentatives)) {
        if (tentatives >= kTentativesEcriture)
            AfficherMessageBase(TraduireCle("TvlFichierSauvegardeLecteurImpossible") + " " + std::to_string(tentatives) +
                                " " + TraduireCle("TvlFichierTentatives"));
        else if (!RefusEcriture)
            AfficherMessageBase(TraduireCle("TvlFichierSauvegardeIncorrecte"), "ERREUR");
        EchecChargement = true;
        return false;
    }
    if (!copieTemporaire) OuvertureEcriture.BaseEnregistree(chemin);
    return true;
}

bool EnregistrerCopieSav(const std::string& texteAttente, bool verifier) {
    const std::string base = OuvertureEcriture.CheminBaseCourante();
    if (base.empty()) return false;
    const std::string chemin = ExtensionEcritureBase(base, ".sav");
    const int64_t attendu = TailleAttendueFichierBase();
    if (verifier && TDisqueInfos::EstAmovible(chemin)) {
        std::error_code ec;
        const auto present = fs::exists(SysEcritureBase(chemin), ec) ? int64_t(fs::file_size(SysEcritureBase(chemin), ec)) : 0;
        const int64_t libre = EspaceLibre(chemin);
        if (libre >= 0 && libre + present < attendu + 20) {
            AfficherMessageBase(TraduireCle("TvlFichierPasAssezDEspaceLibre"));
            return false;
        }
    }
    // The previous copy is replaced only by a complete one: the length is checked either way.
    int tentatives = 0;
    RefusEcriture = false;
    if (EcrireEtRemplacer(chemin, std::string(), true, texteAttente, tentatives)) return true;
    if (verifier)
        AfficherMessageBase(TraduireCle("TvlOldFichierSauvegardeLecteurImpossible") + " " + std::to_string(tentatives) +
                            " " + TraduireCle("TvlOldFichierTentatives"));
    return false;
}

std::string NomFichierTemporaireBase() {
    const std::string base = OuvertureEcriture.CheminBaseCourante();
    if (base.empty()) return base;
    return ExtensionEcritureBase(base, ".TVL.tmp");
}

bool SauvegarderBaseTemporaire() {
    const std::string chemin = NomFichierTemporaireBase();
    if (chemin.empty() || !OuvertureEcriture.BaseAEnregistrer() || !FichierSauvegarde.Modifie()) return false;
    // a copy that failed is tried again at the next tick
    if (!EnregistrerFichierBase(chemin, true)) return false;
    FichierSauvegarde.SetModifie(false);
    return true;
}

void DefinirNomCopieBase(const std::string& chemin) { CheminCopie = chemin; }

bool EcrireBaseSousNomChoisi() {
    std::error_code ec;
    if (CheminCopie.empty()) return false;
    if (fs::exists(SysEcritureBase(CheminCopie), ec)) {
        struct stat st {};
        ::stat(win::NativePath(CheminCopie).c_str(), &st);
        // Days since 30/12/1899 in local time, as the dates of the base.
        const double jours = 25569.0 + double(st.st_mtime + LocalTimeOffset(st.st_mtime)) / 86400.0;
        if (!ControlesDonnees.DemanderConfirmation(TraduireCle("TvlFichierUnFichierDateDu") + " " + FormaterDateHeure("d mmmm yyyy '\xE0' hh:nn", jours) +
                                            " " + TraduireCle("TvlFichierBaseExisteDeja")))
            return false;
    }
    return EnregistrerFichierBase(CheminCopie, false);
}

void InitialiserEcritureBase() {
    RefusEcriture = false;
    CheminCopie.clear();
    FichierSauvegarde.SetModifie(false);
}

void FinaliserEcritureBase() {
    CheminCopie.clear();
    FichierSauvegarde.SetModifie(false);
    OuvertureEcriture = {};
}

} // namespace tvl
