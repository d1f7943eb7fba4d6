#include "basefile/ChargementBase.h"

#include <cstring>
#include <filesystem>
#include <optional>

#include "basefile/CorrespondancesIdents.h"
#include "basefile/EnteteBase.h"
#include "basefile/FamillesTables.h"
#include "basefile/FichiersAnnexes.h"
#include "basefile/FichierBase.h"
#include "basefile/FluxFichierBase.h"
#include "basefile/MessagesBase.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "platform/windows/Folders.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/CrochetsReseau.h"
#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/EtatBase.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/viescolaire/TvlSanction.h"
#include "tables/VieScolairePourDonnees.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"

namespace tvl {

bool EchecChargement = false;
bool DrapeauConversion = false;
bool DrapeauMajuscule = false;
bool LectureDansBaseSecondaire = false;
bool AnalyseFichierProfesseurEnCours = false;
bool LectureSourceImport = false;
bool OuvertureEnConsultation = false;
OuverturePourChargement OuvertureChargement;

namespace {

// Size in the file of a step of the reading; -1 when the version's layout is not known.
int64_t TailleEtape(const EtapeLecture& e) {
    if (e.Position == 0) {
        if (e.Emplacement == kEmplacementAncienMotifsAbsence) return 20;
        return e.Emplacement == kEmplacementDureesSanctions ? int64_t(kTailleDureeSanction) : -1;
    }
    const TUniteTable* u = UniteParPosition(e.Position);
    const DispositionDisque* d = u ? u->DispositionLue() : nullptr;
    // a layout of no byte would loop over its count without reading: as unknown as none
    return d && d->Taille > 0 ? int64_t(d->Taille) : -1;
}

void LireAnciensMotifsAbsence(FluxBase& flux, int32_t nombre) {
    for (int32_t i = 0; i < nombre; ++i) {
        uint8_t r[20];
        if (!flux.Lire(r, 20)) throw EChargementBase("Table des anciens motifs d'absence : fichier tronqu\xE9");
        if (LectureFichierProfesseur || FichierBaseDonnees.EstTableNonSelectionnee(60)) continue;
        const uint32_t ident = LireU32(r);
        MotifsAbsenceLireAncien(ident, std::string(reinterpret_cast<const char*>(r + 5), std::min<uint8_t>(r[4], 15)));
    }
}

std::string TexteAttente(const std::string& nom) {
    if (DrapeauConversion)
        return TraduireCle("TvlFichierConversionBase") + " " + nom + " " + TraduireCle("TvlFichierde") + " " +
               std::to_string(VersionFichierLu.Majeure) + "." + std::to_string(VersionFichierLu.Mineure) + "." +
               std::to_string(VersionFichierLu.Revision) + " " + TraduireCle("TvlFichieren") + " 9.0.1";
    return TraduireCle("TvlFichierLectureBase") + " " + nom;
}

} // namespace

void LireTablesBase(FluxBase& flux, const int32_t* comptes) {
    const std::vector<EtapeLecture> ordre = OrdreLectureTables();
    // Every count against the bytes left, before the first record is read.
    if (const auto* fichier = dynamic_cast<const FluxFichierBase*>(&flux)) {
        int64_t total = 0;
        for (const EtapeLecture& e : ordre) {
            const int32_t n = comptes[e.Emplacement];
            if (n < 0) throw EChargementBase(TraduireCle("TvlFichierTailleInvalide"));
            if (n == 0) continue;
            const int64_t taille = TailleEtape(e);
            if (taille < 0) continue; // refused with its own reason when reached
            total += int64_t(n) * taille;
        }
        if (total > fichier->Restant()) throw EChargementBase(TraduireCle("TvlFichierTailleInvalide"));
    }
    const bool finAvantDossiers = LectureFichierProfesseur && VersionFichierLu.Majeure == 7 && VersionFichierLu.Mineure == 0 &&
                                  VersionFichierLu.Revision == 0 && VersionFichierLu.Construction == 9;
    for (const EtapeLecture& e : ordre) {
        const int32_t n = comptes[e.Emplacement];
        if (n < 0) throw EChargementBase(TraduireCle("TvlFichierTailleInvalide"));
        if (e.Position == 0) {
            if (e.Emplacement == kEmplacementAncienMotifsAbsence) {
                LireAnciensMotifsAbsence(flux, n);
            } else {
                DureesSanctionLire(flux, n);
                if (finAvantDossiers) return;
            }
            continue;
        }
        UniteParPosition(e.Position)->Charger(flux, uint32_t(n));
    }
}

bool ChargerTablesBase(FluxBase& flux) {
    // A teacher's marks file is merged into the open base: the tables match each of its records
    // to theirs (ModeTransfert) instead of adding it beside them.
    const bool ancienTransfert = ModeTransfert;
    struct Restauration {
        bool valeur;
        ~Restauration() { ModeTransfert = valeur; }
    } restauration{ancienTransfert};
    // An analysis reads the file as it is, alone in its slot: nothing there to match it with.
    const bool fusion = LectureFichierProfesseur && !AnalyseFichierProfesseurEnCours;
    if (fusion) ModeTransfert = true;
    // the idents its records take here, for the references that follow them in the file
    std::optional<TPorteeCorrespondancesIdents> correspondances;
    if (fusion) correspondances.emplace();
    try {
        AvantChargementTables();
        const TPorteeIdentsLus idents;
        LireTablesBase(flux, NombresEnregistrements[NumeroBaseCourante]);
        ApresChargementTables();
        return true;
    } catch (const EChargementBase&) {
        EchecChargement = true;
        AfficherMessageBase(TraduireCle("TvlFichierChargementImpossible"));
        // another base read beside the open one leaves the open one alone
        if (!LectureFichierProfesseur && !EstImportPartiel && !LectureAutreBase) OuvertureChargement.FermerBase();
        return false;
    }
}

bool LireFichierBase(const std::string& chemin) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_regular_file(win::NativePath(chemin), ec)) {
        AfficherMessageBase(TraduireCle("TvlFichierBaseNExistePas"));
        EchecChargement = true;
        return false;
    }
    const bool verrouiller = !OuvertureEnConsultation && !LectureFichierProfesseur && !EstImportPartiel && !LectureAutreBase;
    if (verrouiller && !OuvertureChargement.VerrouillerBase(chemin)) {
        AfficherMessageBase("La base " + chemin + " est en cours d'utilisation : impossible de l'ouvrir !");
        EchecChargement = true;
        return false;
    }
    DrapeauMajuscule = ControlesDonnees.MajusculeEnfoncee() || LectureFichierProfesseur;
    if (!LectureFichierProfesseur && !EstImportPartiel) {
        EmpilerBaseCourante();
        std::memset(CompteursIdents[NumeroBaseCourante], 0, sizeof CompteursIdents[0]);
        std::memset(CompteursIdentsFichier[NumeroBaseCourante], 0, sizeof CompteursIdentsFichier[0]);
        DefinirTables();
        // a base read beside the open one leaves the open one's files declared
        if (!LectureDansBaseSecondaire && !LectureAutreBase) OuvertureChargement.DeclarerTables();
        DepilerBaseCourante();
    }
    FluxFichierBase flux;
    EchecChargement = false;
    const std::string nom = fs::path(chemin).filename().string();
    bool ok = flux.Ouvrir(chemin, FluxFichierBase::Mode::Lecture) && LireEnteteBase(flux, false);
    if (!ok) {
        if (!flux.EstOuvert()) AfficherMessageBase(TraduireCle("TvlFichierBaseNExistePas"));
    } else {
        DrapeauConversion = EstVersionFichierAnterieure(9, 0, 1, 0) || ControlesDonnees.MajusculeEnfoncee();
        DrapeauMajuscule = DrapeauMajuscule || DrapeauConversion;
        if (Entete.ProfesseurConnecte != 0 && !LectureFichierProfesseur) {
            AfficherMessageBase(TraduireCle("TvlFichierChargementImpossible") + "\r\n" + TraduireCle("TvlFichierLeFichier") +
                                " '" + nom + "' " + TraduireCle("TvlFichierEstIssuDeVersionEnseignant"));
            Entete.ProfesseurConnecte = 0;
            Entete.BaseProfesseur = false;
            IdentProfesseurConnecte = 0;
            FichierProfesseurEnCours = false;
            ReinitialiserProfesseurConnecte();
            ok = false;
        } else {
            ControlesDonnees.PatienterPendantProcedure(TexteAttente(nom), [&] { ok = ChargerTablesBase(flux); });
        }
    }
    flux.Fermer();
    if (!ok) {
        EchecChargement = true;
        if (verrouiller) OuvertureChargement.LibererVerrouBase();
        return false;
    }
    // The default teacher always carries the supervisor's password.
    // (an analysis changes nothing, not even in the slot it reads into)
    if (!EstImportPartiel && !LectureAutreBase && !AnalyseFichierProfesseurEnCours)
        ModifierMotDePasseProfesseur(1, LireMotDePasseSuperviseur());
    if (!EstImportPartiel && !LectureAutreBase && !LectureFichierProfesseur) {
        OuvertureChargement.BaseChargee(chemin);
        LireFichiersAnnexesBase(nom, fs::path(chemin).parent_path().string());
    }
    return true;
}

void LireFichiersAnnexesBase(const std::string& nomBase, const std::string& dossierBase) {
    // An older installation kept them beside the program: here the folder of what the program
    // keeps beside itself. The print settings first, their columns then taken over by the
    // configuration's.
    const std::string dossier = win::DataFolder();
    LireFichierImpression(dossier, nomBase,
                          {VersionFichierLu.Majeure, VersionFichierLu.Mineure, VersionFichierLu.Revision, VersionFichierLu.Construction});
    LireFichierConfiguration(dossier, nomBase);
    // From 5.0.0.0 the appraisal bank travels inside the base; an older base kept it in its file,
    // a teacher's own beside his base from 2.0.0.11, the establishment's then added to it.
    if (!EstVersionFichierAnterieure(5, 0, 0, 0)) return;
    const uint32_t professeur = ProfesseurConnecte;
    const bool aCoteDeLaBase = !EstVersionFichierAnterieure(2, 0, 0, 11) && professeur > 1 && !dossierBase.empty();
    LireFichierAppreciations(aCoteDeLaBase ? dossierBase + "/" : dossier, false, professeur, nomBase);
    if (professeur != 0) LireFichierAppreciationsEtablissement(dossier, nomBase, professeur);
}

namespace {
// "/x": an option. A path holds a folder separator after its first character, so an absolute
// path is not taken for an option.
bool EstOption(const std::string& p) { return !p.empty() && p[0] == '/' && p.find('/', 1) == std::string::npos; }
} // namespace

std::optional<std::string> CheminDuSysteme(const std::string& natif) {
    if (std::optional<std::string> chemin = win::ProgramPath(natif)) return chemin;
    AfficherMessageBase(TraduireCle("TvlFichierNomNonRepresentable") + "\r\n" + win::Utf8ToCp1252(natif).value_or("?"));
    return std::nullopt;
}

void OuvrirBaseLigneDeCommande(bool actif, const std::vector<std::string>& parametres) {
    if (!actif) return;
    namespace fs = std::filesystem;
    size_t premier = 0;
    while (premier < parametres.size() && (parametres[premier].empty() || EstOption(parametres[premier]))) ++premier;
    if (premier == parametres.size()) return;
    std::string nom = parametres[premier];
    std::error_code ec;
    if (parametres.size() >= 2 && !fs::exists(fs::absolute(nom, ec), ec))
        for (size_t i = premier + 1; i < parametres.size(); ++i)
            if (!parametres[i].empty() && !EstOption(parametres[i])) nom += " " + parametres[i];
    if (const auto chemin = CheminDuSysteme(fs::absolute(nom, ec).string())) OuvertureChargement.OuvrirBase(*chemin);
}

void InitialiserChargementBase() {
    EchecChargement = DrapeauConversion = DrapeauMajuscule = LectureDansBaseSecondaire = LectureSourceImport = OuvertureEnConsultation = false;
}

void FinaliserChargementBase() { OuvertureChargement = {}; }

} // namespace tvl
