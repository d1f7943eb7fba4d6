#include "basefile/CreationBase.h"

#include <filesystem>
#include <random>
#include <system_error>
#include <vector>

#include "basefile/CrochetsOuverture.h"
#include "basefile/EcritureBase.h"
#include "basefile/EngagementEnregistrement.h"
#include "basefile/EnteteBase.h"
#include "basefile/FamillesTables.h"
#include "basefile/OuvertureBase.h"
#include "basefile/SauvegardesBase.h"
#include "basefile/VerrouBase.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "platform/windows/Folders.h"
#include "recordstore/CrochetsReseau.h"
#include "recordstore/NetBases.h"
#include "recordstore/NetConnexion.h"
#include "recordstore/NetFichiers.h"
#include "recordstore/NetFile.h"
#include "recordstore/NetQa.h"
#include "tables/ChargementTables.h"
#include "tables/CrochetsTables.h"
#include "tables/TvlInformationBase.h"
#include "tables/emploidutemps/DossierDocumentsJoints.h"
#include "tables/orientation/ImportFichierOrientations.h"
#include "tables/web/TvlCategories.h"

namespace tvl {

const char* const kNomSansNom = "Sans_Nom";

namespace {

void MessageCreationBase(const std::string& texte) { CoquilleDonnees.AfficherMessage(texte, {}); }


// A base in consultation is read, never written: the save is refused with its reason, and the
// changes made meanwhile are not reported as saved.
bool RefuserEnConsultation() {
    if (EnregistrementPossible()) return false;
    MessageCreationBase(TraduireCle("TvlFichierEnregistrementEnConsultation"));
    return true;
}

std::string Cible(const std::string& choix) {
    std::string cible = CheminAbsolu(choix);
    if (NomFichierDe(cible).find('.') == std::string::npos) cible += ".TVL";
    return cible;
}

std::string MessageEnUsageCreationBase(const std::string& premiereCle, const std::string& cible) {
    return TraduireCle(premiereCle) + "\r\n" + TraduireCle("TvlFichierLeFichier") + " " + cible + "\r\n" + TraduireCle("TvlFichierEnCoursDUtilisation");
}

// The lock of the base that was open before a refused target, taken again.
void ReprendreVerrou(const std::string& cheminVerrou) {
    if (!cheminVerrou.empty() && !VerrouBase.Tenu()) VerrouBase.Prendre(cheminVerrou);
}

// A base named in a folder that is not there yet goes into that folder, made for it, as the user
// typed it; the folders made are given back when the target is then refused.
class TDossierCible {
public:
    bool Preparer(const std::string& cible) {
        namespace fs = std::filesystem;
        std::error_code ec;
        const fs::path dossier = fs::path(win::NativePath(cible)).parent_path();
        if (dossier.empty() || fs::is_directory(dossier, ec)) return true;
        for (fs::path p = dossier; !p.empty() && !fs::exists(p, ec); p = p.parent_path()) {
            crees_.push_back(p);
            if (p == p.parent_path()) break;
        }
        if (fs::create_directories(dossier, ec) || fs::is_directory(dossier, ec)) return true;
        MessageCreationBase(TraduireCle("TvlFichierDossierImpossible") + "\r\n" + CheminDossier(cible));
        crees_.clear();
        return false;
    }
    void Abandonner() {
        std::error_code ec;
        for (const auto& p : crees_) std::filesystem::remove(p, ec);
        crees_.clear();
    }

private:
    static std::string CheminDossier(const std::string& cible) {
        const auto barre = cible.rfind('/');
        return barre == std::string::npos ? cible : cible.substr(0, barre);
    }
    std::vector<std::filesystem::path> crees_;
};

// Takes the target's lock (in verrou) and asks before replacing an existing base; False when
// refused (the message shown; with the open base's own lock, the previous lock taken again).
bool AccepterCible(const std::string& cible, const std::string& verrouPrecedent, bool& existait, TVerrouFichier& verrou = VerrouBase) {
    TDossierCible dossier;
    if (!dossier.Preparer(cible)) return false;
    existait = FichierExiste(cible);
    const bool verrouDeLaBase = &verrou == &VerrouBase;
    if (verrouDeLaBase) SupprimerVerrouBase({});
    const ResultatVerrou r = verrou.Prendre(CheminVerrou(cible));
    if (r != ResultatVerrou::Pris) {
        MessageCreationBase(r == ResultatVerrou::EnUsage ? MessageEnUsageCreationBase("TvlFichierEcritureImpossible", cible)
                                             : TraduireCle("TvlFichierEcritureImpossible") + "\r\n" + TraduireCle("TvlFichierLeFichier") + " " + cible + " " + TraduireCle("TvlFichierLectureSeule"));
        if (verrouDeLaBase) ReprendreVerrou(verrouPrecedent);
        dossier.Abandonner();
        return false;
    }
    if (!existait) return true;
    if (FichierEnLectureSeule(cible)) {
        MessageCreationBase(TraduireCle("TvlFichierEcritureImpossible") + "\r\n" + TraduireCle("TvlFichierLeFichier") + " " + cible + " " + TraduireCle("TvlFichierLectureSeule"));
    } else if (CoquilleDonnees.DemanderOuiNon(TraduireCle("TvlFichierfichierExisteDeja"), {})) {
        return true;
    }
    verrou.Liberer();
    if (verrouDeLaBase) ReprendreVerrou(verrouPrecedent);
    return false;
}

// The stored copies of the attached documents, copied from the folder beside the old base to the
// one beside the new: the old base keeps its own. Every file is tried; the first one that could not
// be copied is given in echec (empty when all went). A base without documents copies nothing.
bool CopierDocumentsJoints(const std::string& ancienneBase, const std::string& nouvelleBase, std::string& echec) {
    namespace fs = std::filesystem;
    echec.clear();
    const std::string de = DossierDocumentsJointsDeBase(ancienneBase), vers = DossierDocumentsJointsDeBase(nouvelleBase);
    std::error_code ec;
    const fs::path source(win::NativePath(de)), cible(win::NativePath(vers));
    if (de.empty() || vers.empty() || !fs::is_directory(source, ec)) return true;
    if (fs::equivalent(source, cible, ec)) return true;
    auto manque = [&](const std::string& quoi) {
        if (echec.empty()) echec = quoi;
    };
    // listed whole first: a new folder inside the old one is not walked as it fills
    std::vector<fs::path> fichiers;
    for (auto it = fs::recursive_directory_iterator(source, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        std::error_code ef;
        if (it->is_regular_file(ef)) fichiers.push_back(fs::relative(it->path(), source, ef));
    }
    if (ec) manque(de);
    for (const fs::path& relatif : fichiers) {
        std::error_code ef;
        const fs::path copie = cible / relatif;
        fs::create_directories(copie.parent_path(), ef);
        if (ef || !fs::copy_file(source / relatif, copie, fs::copy_options::overwrite_existing, ef) || ef)
            manque(vers + win::ProgramPath(relatif.string()).value_or(relatif.string()));
    }
    return echec.empty();
}

// The "_ancien" files that a save left beside a base that did not exist before.
void SupprimerAnciens(const std::string& cible) {
    auto supprimer = [&](const std::string& tag) {
        std::string ancien = CheminAvecTag(cible, tag);
        NomFichierAncien(ancien);
        if (FichierExiste(ancien)) SupprimerFichier(ancien);
    };
    for (const char* tag : TagsFichiersFixes) supprimer(tag);
    for (int32_t i = 1; i <= ReseauNombreTables(); ++i) supprimer(ReseauEntree(i)->Tag);
    SupprimerDossierAnciensVide(cible);
}

bool EcritureEnCours = false;

} // namespace

// ---------------------------------------------------------------- creating

// A station forced into consultation holds a memory that no longer matches the shared files:
// writing it would put back over the other stations' changes.
bool EnregistrementPossible() { return ModeAcces != kAccesConsultation && !ReseauLectureSeule && !ConsultationForcee; }

void InitialiserIdentiteBase() {
    // a new base starts without backup settings
    if (TTacheSauvegardeTavelin* t = TacheSauvegardeProgramme()) t->Reinitialiser();
    static std::mt19937 alea{std::random_device{}()};
    Entete.IdentifiantBase = static_cast<uint16_t>(std::uniform_int_distribution<int>(0, 65534)(alea));
    // the school year stays the one its defaults gave: a base without one would place every
    // membership and period on the last days of 1900
    ParametresBaseCourante().NomBaseEnregistre.Affecter("");
}

bool CreerFichiersNouvelleBase(const std::string& chemin, bool avecPreparation) {
    if (avecPreparation) {
        std::fill(std::begin(CompteursIdents[NumeroBaseCourante]), std::end(CompteursIdents[NumeroBaseCourante]), 0u);
        ParametresBaseParDefaut();
        InitialiserIdentiteBase();
        PreparerTablesBasePrincipale();
    }
    ReseauInactif = false;
    ModeFichiersParTable = true;
    if (!ReseauPreparerFichiersBase(chemin, 0, true)) return false;
    CheminBase = CheminAbsolu(chemin);
    if (!ReseauConnecter(avecPreparation ? std::function<void(bool*)>([](bool* mode) { *mode = true; }) : nullptr, {})) {
        ReseauDeconnecter(nullptr);
        if (TFichier* e = EntreeCourante()) e->SetCharge(false);
        return false;
    }
    ReseauVerrouillerBase(true, 1);
    if (avecPreparation) CreerEnregistrementsParDefaut();
    CheminBase = AvecExtension(CheminAbsolu(chemin), ".TVL");
    AjouterBaseOuverte();
    EntreeCourante()->SetCharge(true);
    NommerEntreeCourante(CheminBase);
    CoquilleDonnees.AfficherNomBase(NomAffichageBase(NomFichierDe(CheminBase)));
    InitialiserEtatBaseOuverte();
    FichierBaseDonnees.MarquerBaseModifiee();
    ReseauDeverrouillerBase(false);
    return true;
}

std::optional<std::string> ChoisirCibleNouvelleBase(TVerrouFichier& reserve, bool& existait) {
    const auto choix = CoquilleDonnees.ChoisirFichierEnregistrement(TraduireCle("TvlFichierEnregistrerNouveauSous"), DonnerRepertoireBases({}), kNomSansNom);
    if (!choix) return std::nullopt;
    const std::string cible = Cible(*choix);
    if (!AccepterCible(cible, {}, existait, reserve)) return std::nullopt;
    return cible;
}

bool CreerNouvelleBaseReservee(const std::string& cible, bool existait, TVerrouFichier& reserve, bool avecPreparation, bool avecDefauts) {
    // the reservation passes to the lock of the open base
    reserve.Liberer();
    SupprimerVerrouBase({});
    if (VerrouBase.Prendre(CheminVerrou(cible)) != ResultatVerrou::Pris) {
        MessageCreationBase(MessageEnUsageCreationBase("TvlFichierEcritureImpossible", cible));
        return false;
    }
    if (existait) {
        DeclarerToutesLesTables();
        ReseauSupprimerBase(cible);
    }
    ApresChargementSuspendu = false;
    const bool ok = CreerFichiersNouvelleBase(cible, avecPreparation);
    if (ok) {
        // the guidance reference delivered beside the program
        if (avecDefauts) ImporterFichierOrientations();
        CoquilleDonnees.MemoriserBaseRecente(cible);
        AjouterInformationBase(0, "0", HorlogeBase.Maintenant());
        // what the creation wrote is the base as made: nothing of the user's yet to save
        if (!BaseModifiee()) MarquerBaseNonModifiee();
    } else {
        SupprimerVerrouBase({});
    }
    return ok;
}

bool EnregistrerNouvelleBaseSous(bool avecDefauts, bool avecPreparation) {
    TVerrouFichier reserve;
    bool existait = false;
    const auto cible = ChoisirCibleNouvelleBase(reserve, existait);
    return cible && CreerNouvelleBaseReservee(*cible, existait, reserve, avecPreparation, avecDefauts);
}

void CreerBaseVide() {
    std::fill(std::begin(CompteursIdents[NumeroBaseCourante]), std::end(CompteursIdents[NumeroBaseCourante]), 0u);
    PreparerTablesBasePrincipale();
    // nothing on disk until the first save asks for a name
    ReseauInactif = true;
    CheminBase.clear();
    AjouterBaseOuverte();
    // the default records (periods, memberships) are dated in the year the defaults give
    ParametresBaseParDefaut();
    InitialiserIdentiteBase();
    CreerEnregistrementsParDefaut();
    EntreeCourante()->SetCharge(true);
    EntreeCourante()->SetNomFichier(kNomSansNom);
    InitialiserEtatBaseOuverte();
    FichierBaseDonnees.MarquerBaseModifiee();
}

// ---------------------------------------------------------------- saving

namespace {

// Files are written in the current layouts: tables declared in those of an older version (a
// conversion under way) are declared again first.
void DeclarerTablesCourantes() {
    if (!ConversionEnCours) return;
    ConversionEnCours = false;
    DeclarerToutesLesTables();
}

} // namespace

bool EnregistrerTables() {
    if (ConsultationForcee) return false;
    DeclarerTablesCourantes();
    // the fixed files' previous versions, taken before the bracket holds them
    ReseauSauverFichiersFixesAncien();
    if (!ReseauVerrouillerBase(true, 1)) return false;
    // A base whose files hold older layouts is in memory only: its header is neither read again
    // as the bracket opens nor written over those files unless every table was written anew.
    const bool anterieurs = FichiersTablesAnterieurs;
    if (anterieurs) ModeFichiersParTable = true;
    // the header is written as the bracket closes: what it records changes inside
    if (Entete.ProfesseurConnecte < 2)
        ParametresBaseCourante().NomBaseEnregistre.Affecter(NomFichierDe(AvecExtension(CheminBase, ".TVL")).substr(0, 40));
    // the date of the last save, shown and kept with the header, is this one only when it holds
    double& date = ParametresBaseCourante().DateEcritureFichier;
    const double dateAvant = date;
    date = HorlogeBase.Maintenant();
    const bool ok = EcrireFichiersTables(CheminBase, true);
    if (ok) {
        ++Entete.Reglages[18];
        FichiersTablesAnterieurs = false;
    } else {
        date = dateAvant;
        if (anterieurs) ModeFichiersParTable = false;
    }
    ReseauDeverrouillerBase(false);
    return ok;
}

bool EnregistrerBase(uint8_t) {
    if (RefuserEnConsultation()) return false;
    if (NumeroBaseCourante != 0) {
        ControlesDonnees.AfficherMessageTemporise(TraduireCle("TvlFichierEnregistrementImpossible"), 5000);
        CoquilleDonnees.DemanderFinApplication();
        return false;
    }
    if (ReseauInactif) return EnregistrerBaseSous({});
    bool ok = false;
    ControlesDonnees.PatienterPendantProcedure(TraduireCle("TvlReseauEnregistrementEnCours"), [&] { ok = EnregistrerTables(); });
    if (!ok) {
        // the files saved last stay whole; the changes stay to be saved
        MessageCreationBase(TraduireCle("TvlFichierEnregistrementEchoue"));
        return false;
    }
    ControlesDonnees.PatienterPendantProcedure(TraduireCle("TvlReseauEnregistrementParametresUtil"), [] {
        if (ReseauVerrouillerBase(true, 1)) {
            ReseauEnregistrerParametresUtilisateur();
            ReseauDeverrouillerBase(false);
        }
    });
    MarquerBaseNonModifiee();
    EnregistrementObligatoire = false;
    if (CompteurEnregistrements() % 6 == 0) EnregistrerCopieSav("Sauvegarde", false);
    return true;
}

bool EnregistrerBaseSous(const std::string& dossierInitial) {
    if (RefuserEnConsultation()) return false;
    const TFichier* e = EntreeCourante();
    const bool nomme = e && e->NomFichier() != kNomSansNom && !e->NomFichier().empty();
    const std::string ancien = nomme ? (e->Repertoire().empty() ? e->NomFichier() : e->Repertoire() + "/" + e->NomFichier()) : std::string();
    const std::string propose = nomme ? NomFichierDe(AvecExtension(CheminBase, ".TVL")) : std::string(kNomSansNom) + ".TVL";
    const std::string dossier = !dossierInitial.empty() ? dossierInitial : (e && !e->Repertoire().empty()) ? e->Repertoire() : win::DataFolder();
    const auto choix = CoquilleDonnees.ChoisirFichierEnregistrement(TraduireCle("TvlFichierEnregistrerSous"), dossier, propose);
    if (!choix) return false;
    const std::string cible = Cible(*choix);
    const std::string verrouAncien = VerrouBase.Chemin();
    bool existait = false;
    if (!AccepterCible(cible, verrouAncien, existait)) return false;
    const bool sansFichiers = ReseauInactif;
    const std::string cheminAncien = CheminBase;
    if (sansFichiers) {
        ReseauInactif = false;
    } else {
        ReseauDeconnecter(nullptr);
    }
    if (existait) ReseauSupprimerBase(cible);
    ModeFichiersParTable = true;
    if (!ReseauPreparerFichiersBase(cible, 0, true) || !ReseauConnecter(nullptr, {})) {
        // back to the base that was open, which nothing has touched
        SupprimerVerrouBase({});
        CheminBase = cheminAncien;
        if (sansFichiers) ReseauInactif = true;
        else if (ReseauConnecter(nullptr, {})) ReprendreVerrou(verrouAncien);
        (void)ancien;
        return false;
    }
    CheminBase = AvecExtension(cible, ".TVL");
    if (!BaseChargee()) AjouterBaseOuverte();
    EntreeCourante()->SetCharge(true);
    NommerEntreeCourante(CheminBase);
    EnregistrerBase(0);
    if (!existait) SupprimerAnciens(cible);
    CheminBase = AvecExtension(cible, ".TVL");
    // the documents' stored copies go with the base, or its records would name files it has not
    std::string documentManquant;
    if (!CopierDocumentsJoints(cheminAncien, CheminBase, documentManquant))
        MessageCreationBase(TraduireCle("TvlFichierDocumentsJointsNonCopies") + "\r\n" + documentManquant);
    // the news categories' images too: they lie beside the base file, named after it
    if (!CopierImagesCategories(cheminAncien, CheminBase)) MessageCreationBase(TraduireCle("TvlFichierImagesCategoriesNonCopiees"));
    CoquilleDonnees.MemoriserBaseRecente(cible);
    CoquilleDonnees.AfficherNomBase(NomAffichageBase(NomFichierDe(cible)));
    // the copies of the old base are not this one's: its backups start from nothing, written with
    // its next save
    ReinitialiserReglagesBase();
    return !BaseModifiee();
}

// ---------------------------------------------------------------- copies

bool EcrireBase(const std::string& cible, bool garderAnciens) {
    if (EcritureEnCours) return false;
    EcritureEnCours = true;
    DeclarerTablesCourantes();
    // the copy's fixed files: its header, and companion files without users
    std::vector<FichierEnregistre> fixes;
    bool ok = true;
    for (int n = 0; ok && n < 4; ++n) {
        FichierEnregistre f;
        f.Final = CheminAvecTag(cible, TagsFichiersFixes[n]);
        f.Provisoire = CheminProvisoire(f.Final);
        f.GarderAncien = garderAnciens;
        FichierEnregistrements fichier;
        FichierCreer(f.Provisoire, kModeReseau, 1, fichier);
        ok = fichier.Flux != nullptr;
        if (ok && n == kFichierPrincipal) FichierBaseDonnees.EcrivainEnTete(*fichier.Flux);
        if (ok) ok = ErreurFichier == 0 && fichier.Flux->Vider();
        FichierFermer(fichier);
        fixes.push_back(f);
    }
    if (!ok) AbandonnerEnregistrement(fixes);
    else ok = EcrireFichiersTables(cible, garderAnciens, fixes);
    EcritureEnCours = false;
    return ok;
}

bool CopierBaseSous(const std::string& chemin, bool confirmerRemplacement, bool garderAnciens) {
    const std::string cible = Cible(chemin);
    const bool existait = FichierExiste(cible);
    if (existait && confirmerRemplacement && !CoquilleDonnees.DemanderOuiNon(TraduireCle("TvlFichierCeFichierExisteDeja"), {})) return false;
    // the previous copy is replaced only once the new one is complete
    ReprendreEnregistrementInterrompu(cible);
    const std::string cheminBase = CheminBase;
    const bool ok = ReseauVerrouillerBase(true, 1) && [&] {
        const bool ecrit = EcrireBase(cible, garderAnciens);
        ReseauDeverrouillerBase(false);
        return ecrit;
    }();
    CheminBase = cheminBase;
    if (ok && !existait) SupprimerAnciens(cible);
    if (!ok) MessageCreationBase(TraduireCle("TvlFichierCopieEchouee"));
    return ok;
}

void CreerCopieBase() {
    const TFichier* e = EntreeCourante();
    if (!e) return;
    const auto choix = CoquilleDonnees.ChoisirFichierEnregistrement(TraduireCle("TvlFichierCreerCopieBase"), e->Repertoire(), TraduireCle("TvlFichierCopie") + " " + e->NomFichier());
    if (!choix) return;
    const std::string cible = Cible(*choix);
    TVerrouFichier verrouCopie;
    if (FichierExiste(cible)) {
        if (verrouCopie.Prendre(CheminVerrou(cible)) != ResultatVerrou::Pris) {
            MessageCreationBase(TraduireCle("TvlFichierCopieImpossible") + "\r\n" + TraduireCle("TvlFichierLeFichier") + " " + cible + " " + TraduireCle("TvlFichierEnCoursDUtilisation"));
            return;
        }
        if (!CoquilleDonnees.DemanderOuiNon(TraduireCle("TvlFichierFichierExisteDeja"), {})) return;
    } else if (verrouCopie.Prendre(CheminVerrou(cible)) != ResultatVerrou::Pris) {
        MessageCreationBase(TraduireCle("TvlFichierCopieImpossible"));
        return;
    }
    CopierBaseSous(cible, false, true);
}

void InitialiserCreationBase() {
    EcritureEnCours = false;
}

void FinaliserCreationBase() {}

} // namespace tvl
