#include "recordstore/NetBases.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "foundation/Trace.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "platform/windows/Collation.h"
#include "platform/windows/FileLock.h"
#include "recordstore/ConsultationReseau.h"
#include "recordstore/CrochetsReseau.h"
#include "recordstore/JournalCrochet.h"
#include "recordstore/NetFile.h"
#include "recordstore/NetQa.h"
#include "recordstore/TablesModifiees.h"

namespace tvl {

const char* const TagsFichiersFixes[4] = {".TVL", ".USR", ".CMP", ".CMF"};
const int32_t TaillesFichiersFixes[4] = {1, 15, 24, 2080};

std::vector<UtilisateurBase> TableUtilisateursBase;
std::vector<PaireUtilisateurs> TablePairesUtilisateurs;
std::vector<AvisModification> TableAvis;
bool TablesFixesLues = false;
namespace {
// Notices of TableAvis that were read from the file; those after them were posted since.
size_t AvisLus = 0;
// The notices of the open bracket's changes: posted only once the bracket is committed.
std::vector<AvisModification> AvisDuCrochet;
// The notices of the open bracket at its mark, and whether it had emitted any.
// one a mark, the innermost last
std::vector<std::vector<AvisModification>> AvisDuCrochetMarque;
std::vector<bool> AvisEmisMarque;
// What the last recovery of a journal wrote into the table files, for this station's memory and
// the other stations.
std::vector<ImageJournal> ImagesReprises;
} // namespace
std::string NomConnexion;
std::string CodeUtilisateurCourant = "SPR";
bool ConnexionEtablie = false;
bool ReseauLectureSeule = false;
bool AvisEmis = false;
bool AvisConsommes = false;
bool EchecApplicationAvis = false;
bool ConsultationForcee = false;
bool FichiersEnDefaut = false;
bool ReseauConsultationChoisie = false;
namespace {
bool RefusDit = false;  // the consultation message was shown in this bracket
} // namespace
int32_t ProfondeurVerrou = 0;
uint8_t ModeVerrou = 0;
FichierEnregistrements FichiersFixes[4];

// ---------------------------------------------------------------- codecs

namespace {

void CoderChaine(const std::string& s, size_t capacite, uint8_t* disque) {
    const size_t n = std::min(s.size(), capacite);
    std::memset(disque, 0, capacite + 1);
    disque[0] = static_cast<uint8_t>(n);
    std::memcpy(disque + 1, s.data(), n);
}

std::string DecoderChaine(const uint8_t* disque, size_t capacite) {
    const size_t n = std::min<size_t>(disque[0], capacite);
    return std::string(reinterpret_cast<const char*>(disque + 1), n);
}

void CoderMot32(uint32_t v, uint8_t* d) {
    for (int i = 0; i < 4; ++i) d[i] = static_cast<uint8_t>(v >> (8 * i));
}

uint32_t DecoderMot32(const uint8_t* d) {
    return static_cast<uint32_t>(d[0]) | static_cast<uint32_t>(d[1]) << 8 | static_cast<uint32_t>(d[2]) << 16 |
           static_cast<uint32_t>(d[3]) << 24;
}

bool MemeNom(const std::string& a, const std::string& b) { return win::CompareIgnoreCase1252(a, b) == 0; }

} // namespace

void CoderUtilisateur(const UtilisateurBase& u, uint8_t* d) {
    CoderChaine(u.Code, 3, d);
    CoderChaine(u.Nom, 9, d + 4);
    d[14] = u.AvisEnAttente;
}

UtilisateurBase DecoderUtilisateur(const uint8_t* d) { return {DecoderChaine(d, 3), DecoderChaine(d + 4, 9), d[14]}; }

void CoderPaire(const PaireUtilisateurs& p, uint8_t* d) {
    CoderChaine(p.Nom1, 9, d);
    CoderChaine(p.Nom2, 9, d + 10);
    CoderMot32(p.Compteur, d + 20);
}

PaireUtilisateurs DecoderPaire(const uint8_t* d) { return {DecoderChaine(d, 9), DecoderChaine(d + 10, 9), DecoderMot32(d + 20)}; }

void CoderAvis(const AvisModification& a, uint8_t* d) {
    CoderChaine(a.Expediteur, 9, d);
    CoderChaine(a.Destinataire, 9, d + 10);
    d[20] = a.Operation;
    std::memcpy(d + 21, a.Reserve.data(), 3);
    CoderMot32(a.IndexTable, d + 24);
    CoderMot32(a.CleFichier, d + 28);
    std::memcpy(d + 32, a.Image.data(), a.Image.size());
}

AvisModification DecoderAvis(const uint8_t* d) {
    AvisModification a;
    a.Expediteur = DecoderChaine(d, 9);
    a.Destinataire = DecoderChaine(d + 10, 9);
    a.Operation = d[20];
    std::memcpy(a.Reserve.data(), d + 21, 3);
    a.IndexTable = DecoderMot32(d + 24);
    a.CleFichier = DecoderMot32(d + 28);
    std::memcpy(a.Image.data(), d + 32, a.Image.size());
    return a;
}

int ChercherUtilisateur(const std::string& nom) {
    for (size_t i = 0; i < TableUtilisateursBase.size(); ++i)
        if (MemeNom(TableUtilisateursBase[i].Nom, nom)) return static_cast<int>(i);
    return -1;
}

void LibelleTypeModification(uint8_t operation, std::string& texte) {
    switch (operation) {
    case kOperationCreation: texte = "Cr\xE9" "ation"; break;
    case kOperationModification: texte = "Modification"; break;
    case kOperationSuppression: texte = "Suppression"; break;
    default: break;
    }
}

void PasserEnConsultationForcee() {
    if (ConsultationForcee) return;
    ConsultationForcee = true;
    ControlesDonnees.AfficherMessage(TraduireCle("netmodifCons"), {});
    CoquilleDonnees.SurConsultationForcee();
}

bool ReseauEnConsultation() { return ConsultationForcee || ReseauConsultationChoisie; }

bool ReseauRefuserChangement() {
    if (!ReseauEnConsultation()) return false;
    if (!RefusDit) {
        RefusDit = ProfondeurVerrou > 0;
        ControlesDonnees.AfficherMessage(TraduireCle(ConsultationForcee ? "netmodifCons" : "netmodifConsChoisie"), {});
    }
    return true;
}

// ---------------------------------------------------------------- fixed files

namespace {

// Reads the whole open fixed file n in one go, then record by record; a trailing partial record
// is left out.
template <class F>
void LireFichierFixe(int n, F&& inserer) {
    FichierEnregistrements& f = FichiersFixes[n];
    if (!f.Flux) return;
    const size_t taille = static_cast<size_t>(TaillesFichiersFixes[n]);
    std::vector<uint8_t> tout(static_cast<size_t>(std::max<int64_t>(0, f.Flux->Taille())));
    f.Flux->Positionner(0);
    const int64_t lu = tout.empty() ? 0 : f.Flux->Lire(tout.data(), static_cast<int64_t>(tout.size()));
    for (size_t p = 0; lu > 0 && p + taille <= static_cast<size_t>(lu); p += taille) inserer(&tout[p]);
}

// Replaces fixed file n by the bytes, written beside it and renamed over it, so that a crash
// leaves the old file or the new one; the new file, still locked, takes the old one's place.
bool RemplacerFichierFixe(int n, const std::vector<uint8_t>& octets) {
    // Same length (the usual case: only a pending-notice byte or a counter changed): written over
    // in place, in one write of a few bytes that a crash cannot split, and far cheaper than a
    // rename over the old file, which makes some file systems flush.
    FluxFichier* courant = FichiersFixes[n].Flux.get();
    const int64_t taille = static_cast<int64_t>(octets.size());
    if (courant && taille > 0 && taille <= 4096 && courant->Taille() == taille) {
        courant->Positionner(0);
        return courant->Ecrire(octets.data(), taille) == taille;
    }
    if (courant && taille == 0 && courant->Taille() == 0) return true;
    CheminBaseAvecTag(TagsFichiersFixes[n]);
    const std::string final = CheminBase;
    const std::string provisoire = final + ".nouveau";
    FichierEnregistrements nouveau;
    FichierCreer(provisoire, kModeReseau, TaillesFichiersFixes[n], nouveau);
    if (ErreurFichier) return false;
    if ((taille > 0 && nouveau.Flux->Ecrire(octets.data(), taille) != taille) || !RenommerFichier(provisoire, final)) {
        FichierFermer(nouveau);
        SupprimerFichier(provisoire);
        ErreurFichier = 1;
        return false;
    }
    FichiersFixes[n] = std::move(nouveau);
    return true;
}

void EchecEcritureFixe(int n) {
    ControlesDonnees.AfficherMessage(TraduireCle("netbasesEcr") + " (" + TagsFichiersFixes[n] + ")", {});
    PasserEnConsultationForcee();
}

} // namespace

void ReseauLireUtilisateurs() {
    TableUtilisateursBase.clear();
    LireFichierFixe(kFichierUtilisateurs, [](const uint8_t* d) {
        UtilisateurBase u = DecoderUtilisateur(d);
        if (ChercherUtilisateur(u.Nom) < 0) TableUtilisateursBase.push_back(std::move(u)); // unique names
    });
}

void ReseauLirePaires() {
    TablePairesUtilisateurs.clear();
    LireFichierFixe(kFichierPaires, [](const uint8_t* d) { TablePairesUtilisateurs.push_back(DecoderPaire(d)); });
}

void ReseauLireAvis() {
    TableAvis.clear();
    LireFichierFixe(kFichierAvis, [](const uint8_t* d) { TableAvis.push_back(DecoderAvis(d)); });
    AvisLus = TableAvis.size();
}

bool ReseauEcrireUtilisateurs() {
    std::vector<uint8_t> octets(TableUtilisateursBase.size() * 15);
    for (size_t i = 0; i < TableUtilisateursBase.size(); ++i) CoderUtilisateur(TableUtilisateursBase[i], &octets[i * 15]);
    return RemplacerFichierFixe(kFichierUtilisateurs, octets);
}

bool ReseauEcrirePaires() {
    std::vector<uint8_t> octets;
    for (const PaireUtilisateurs& p : TablePairesUtilisateurs) {
        if (ChercherUtilisateur(p.Nom1) < 0 || ChercherUtilisateur(p.Nom2) < 0) continue;
        PaireUtilisateurs q = p;
        if (q.Nom2 == NomConnexion) ++q.Compteur;
        octets.resize(octets.size() + 24);
        CoderPaire(q, &octets[octets.size() - 24]);
    }
    return RemplacerFichierFixe(kFichierPaires, octets);
}

bool ReseauEcrireAvis() {
    // When nothing was taken out, the new notices are added at the end in place: the file only
    // grows, and a crash in the middle leaves a partial record that the reading leaves out.
    bool ajoutSeul = !AvisConsommes && AvisLus <= TableAvis.size() && FichiersFixes[kFichierAvis].Flux;
    for (size_t i = 0; ajoutSeul && i < AvisLus; ++i)
        ajoutSeul = TableAvis[i].Destinataire != NomConnexion && ChercherUtilisateur(TableAvis[i].Destinataire) >= 0;
    std::vector<uint8_t> octets;
    for (size_t i = ajoutSeul ? AvisLus : 0; i < TableAvis.size(); ++i) {
        const AvisModification& a = TableAvis[i];
        if (a.Destinataire == NomConnexion || ChercherUtilisateur(a.Destinataire) < 0) continue;
        octets.resize(octets.size() + 2080);
        CoderAvis(a, &octets[octets.size() - 2080]);
    }
    if (!ajoutSeul) return RemplacerFichierFixe(kFichierAvis, octets);
    FluxFichier& flux = *FichiersFixes[kFichierAvis].Flux;
    const int64_t fin = flux.Taille() / 2080 * 2080; // past a partial record left by a crash
    flux.Positionner(fin);
    const int64_t taille = static_cast<int64_t>(octets.size());
    if (taille > 0 && (!flux.Tronquer(fin) || flux.Ecrire(octets.data(), taille) != taille)) {
        flux.Tronquer(fin);
        return false;
    }
    AvisLus = TableAvis.size();
    return true;
}

bool ReseauRecreerFichierFixe(int n) {
    if (n < 0 || n > 3) return false;
    FichierEnregistrements& f = FichiersFixes[n];
    CheminBaseAvecTag(TagsFichiersFixes[n]);
    // emptied in place: the lock it holds is never let go in between
    if (f.Flux) {
        f.Flux->Positionner(0);
        return f.Flux->Tronquer(0);
    }
    FichierCreer(CheminBase, kModeReseau, TaillesFichiersFixes[n], f);
    return ErreurFichier == 0;
}

// ---------------------------------------------------------------- presence

const char* const kTagPresence = ".PST";

namespace {

// The presence file beside the base lists the stations that hold their place in it: each one
// holds, while connected, a lock on a byte of that file of its own (past the list), which the
// system drops when its process dies, however it dies. A listed station whose byte is free was
// stopped and is taken out of the users; a station that lists nothing (an older program) is
// never taken out. The list is read and written only inside the bracket.
int FdPresence = -1;
constexpr size_t kTailleNomPresence = 10;

off_t OctetPresence(const std::string& nom) {
    uint64_t h = 14695981039346656037ull;
    for (const char c : nom) h = (h ^ static_cast<uint8_t>(c >= 'a' && c <= 'z' ? c - 32 : c)) * 1099511628211ull;
    return static_cast<off_t>((1ull << 32) + h % (1ull << 40));
}

int OuvrirPresence(bool creer) {
    CheminBaseAvecTag(kTagPresence);
    return ::open(win::NativePath(CheminBase).c_str(), O_RDWR | O_CLOEXEC | (creer ? O_CREAT : 0), 0666);
}

std::vector<std::string> LirePresence(int fd) {
    std::vector<std::string> noms;
    uint8_t d[kTailleNomPresence];
    for (off_t p = 0; ::pread(fd, d, sizeof d, p) == static_cast<ssize_t>(sizeof d); p += sizeof d)
        noms.push_back(std::string(reinterpret_cast<const char*>(d + 1), std::min<size_t>(d[0], kTailleNomPresence - 1)));
    return noms;
}

void EcrirePresence(int fd, const std::vector<std::string>& noms) {
    std::vector<uint8_t> o(noms.size() * kTailleNomPresence, 0);
    for (size_t i = 0; i < noms.size(); ++i) CoderChaine(noms[i], kTailleNomPresence - 1, &o[i * kTailleNomPresence]);
    if (::ftruncate(fd, 0) == 0 && !o.empty()) (void)!::pwrite(fd, o.data(), o.size(), 0);
}

// True when another open of the file holds that station's byte.
bool PresenceTenue(int fd, const std::string& nom) { return win::ByteHeldElsewhere(fd, OctetPresence(nom)); }

// The stations listed whose byte nobody holds leave the users (their pairs and notices go with
// them when the files are written) and the list.
void RetirerStationsArretees() {
    const int fd = OuvrirPresence(false);
    if (fd < 0) return;
    std::vector<std::string> noms = LirePresence(fd);
    const size_t avant = noms.size();
    std::erase_if(noms, [fd](const std::string& nom) {
        if (MemeNom(nom, NomConnexion) || PresenceTenue(fd, nom)) return false;
        const int i = ChercherUtilisateur(nom);
        if (i >= 0) TableUtilisateursBase.erase(TableUtilisateursBase.begin() + i);
        return true;
    });
    if (noms.size() != avant) EcrirePresence(fd, noms);
    ::close(fd);
}

} // namespace

void ReseauPrendrePresence() {
    if (ReseauLectureSeule) return;
    // a base left without its disconnection: its stations see this one stopped
    if (FdPresence >= 0) ::close(FdPresence);
    FdPresence = -1;
    const int fd = OuvrirPresence(true);
    if (fd < 0) return;
    if (!win::TryLockByte(fd, OctetPresence(NomConnexion))) {
        ::close(fd);
        return;
    }
    std::vector<std::string> noms = LirePresence(fd);
    if (std::none_of(noms.begin(), noms.end(), [](const std::string& n) { return MemeNom(n, NomConnexion); })) {
        noms.push_back(NomConnexion.substr(0, kTailleNomPresence - 1));
        EcrirePresence(fd, noms);
    }
    FdPresence = fd;
}

void ReseauRendrePresence() {
    if (FdPresence < 0) return;
    std::vector<std::string> noms = LirePresence(FdPresence);
    std::erase_if(noms, [](const std::string& n) { return MemeNom(n, NomConnexion); });
    EcrirePresence(FdPresence, noms);
    ::close(FdPresence);
    FdPresence = -1;
}

// ---------------------------------------------------------------- bracket

namespace {

void FermerFichiersFixes() {
    for (int n = 3; n >= 0; --n) FichierFermer(FichiersFixes[n]);
}

// The bracket's record images written beside the base and committed; its notices then join those
// to post. A bracket that could not be committed reached no file: this station's memory holds
// changes that the base does not, and it writes nothing more.
bool EngagerCrochet() {
    if (JournalVide()) {
        TableAvis.insert(TableAvis.end(), AvisDuCrochet.begin(), AvisDuCrochet.end());
        AvisDuCrochet.clear();
        return false;
    }
    CheminBaseAvecTag(TagsFichiersFixes[kFichierPrincipal]);
    if (!JournalEngager(CheminBase)) {
        JournalOublier();
        AvisDuCrochet.clear();
        ControlesDonnees.AfficherMessage(TraduireCle("netmodifEcr") + " (" + kTagJournal + ")", {});
        PasserEnConsultationForcee();
        // the bracket's changes are now in memory only
        FichierBaseDonnees.MarquerBaseModifiee();
        return false;
    }
    TableAvis.insert(TableAvis.end(), AvisDuCrochet.begin(), AvisDuCrochet.end());
    AvisDuCrochet.clear();
    return true;
}

// The committed images into their table files; a failure leaves the journal for the next opening
// of the bracket, by this station or another.
void AppliquerCrochet() {
    CheminBaseAvecTag(TagsFichiersFixes[kFichierPrincipal]);
    std::string tag;
    if (JournalAppliquer(CheminBase, tag)) return;
    ControlesDonnees.AfficherMessage(TraduireCle("netmodifEcr") + " (" + tag + ")", {});
    PasserEnConsultationForcee();
}

int EssaiOuverture(int n, int32_t attente) {
    FichierOuvrir(CheminBase, kModeReseau, TaillesFichiersFixes[n], FichiersFixes[n], attente);
    if (ErreurFichier == 0) return 1;
    return win::IsSharingViolation(ErreurSystemeFichier) ? 0 : -1;
}

} // namespace

static bool VerrouillerBaseNiveau(bool attendre, uint8_t mode);
static void DeverrouillerBaseNiveau(bool forcer);

// The watchers of the tables count the levels in every mode, a base of one file included, so that
// what a bracket touched is handed to them once its outermost level closes.
bool ReseauVerrouillerBase(bool attendre, uint8_t mode) {
    OuvrirLotTablesModifiees();
    const bool ouvert = VerrouillerBaseNiveau(attendre, mode);
    if (!ouvert) FermerLotTablesModifiees(false);
    return ouvert;
}

void ReseauDeverrouillerBase(bool forcer) {
    DeverrouillerBaseNiveau(forcer);
    FermerLotTablesModifiees(forcer);
}

static bool VerrouillerBaseNiveau(bool attendre, uint8_t mode) {
    if (ReseauInactif) return true;
    ModeVerrou = mode;
    if (ProfondeurVerrou != 0) {
        ++ProfondeurVerrou;
        return true;
    }
    // the base's folder listed once for the files looked for here, not once per file
    GardeListesDossiers listes;
    CheminBaseAvecTag(TagsFichiersFixes[kFichierPrincipal]);
    FichierOuvrir(CheminBase, kModeReseau, 1, FichiersFixes[kFichierPrincipal]);
    if (ErreurFichier && attendre) {
        if (FichierEnLectureSeule(CheminBase)) {
            // a read-only main file never opens: say so and do not wait for it
            ControlesDonnees.AfficherMessage(TraduireCle("netbasesV") + "\n" + TraduireCle("netbasesVe") + "\n" + TraduireCle("netbasesp"), {});
        } else {
            AttendreReseau([](int32_t attente) { return EssaiOuverture(kFichierPrincipal, attente); }, TraduireCle("netbasesVeu"));
        }
        if (!FichiersFixes[kFichierPrincipal].Flux && ConnexionEtablie) PasserEnConsultationForcee();
    }
    if (!FichiersFixes[kFichierPrincipal].Flux) return false;
    if (ModeFichiersParTable) {
        FichiersFixes[kFichierPrincipal].Flux->Positionner(0);
        FichierBaseDonnees.LecteurEnTete(*FichiersFixes[kFichierPrincipal].Flux);
    }
    for (int n = 1; n <= 3; ++n) {
        CheminBaseAvecTag(TagsFichiersFixes[n]);
        bool ouvert = EssaiOuverture(n, 0) > 0;
        if (!ouvert && attendre) ouvert = AttendreReseau([n](int32_t attente) { return EssaiOuverture(n, attente); }, {});
        if (!ouvert) {
            FermerFichiersFixes();
            if (attendre && ConnexionEtablie) PasserEnConsultationForcee();
            return false;
        }
    }
    // a bracket a crash left half written is finished or dropped before anything is read; a
    // station that must write nothing leaves that to the next one
    if (!ReseauLectureSeule && !ConsultationForcee && !ReseauReprendreJournal()) {
        FermerFichiersFixes();
        if (ConnexionEtablie) PasserEnConsultationForcee();
        else ReseauAbandon = true;
        return false;
    }
    ProfondeurVerrou = 1;
    ReseauLireUtilisateurs();
    if (!ReseauLectureSeule) RetirerStationsArretees();
    ReseauLirePaires();
    ReseauLireAvis();
    TablesFixesLues = true;
    if (ConnexionEtablie) {
        const int moi = ChercherUtilisateur(NomConnexion);
        if (moi < 0) {
            // this station was taken out of the base: nothing more is done for it
            ReseauDeverrouillerBase(false);
            ControlesDonnees.AfficherMessage(TraduireCle("netbasesLa"), {});
            CoquilleDonnees.DemanderFinApplication();
            return false;
        }
        ReseauAppliquerAvisRecus();
        const int i = ChercherUtilisateur(NomConnexion);
        if (i >= 0) TableUtilisateursBase[static_cast<size_t>(i)].AvisEnAttente = 0;
    } else {
        ReseauAppliquerAvisRecus();
    }
    // after the notices received: what this station's memory holds is then what the others'
    // will hold when they reach the notices posted here
    ReseauPrendreImagesReprises(ConnexionEtablie);
    return true;
}

bool ReseauReprendreJournal() {
    CheminBaseAvecTag(TagsFichiersFixes[kFichierPrincipal]);
    std::vector<ImageJournal> images;
    const RepriseJournal r = ReprendreJournal(CheminBase, &images);
    if (r == RepriseJournal::Terminee) ImagesReprises.insert(ImagesReprises.end(), images.begin(), images.end());
    if (r == RepriseJournal::Echec) {
        ControlesDonnees.AfficherMessage(TraduireCle("netmodifEcr") + " (" + kTagJournal + ")", {});
        return false;
    }
    if (r == RepriseJournal::Rejetee || r == RepriseJournal::Endommagee) {
        CheminBaseAvecTag(kTagJournal);
        ControlesDonnees.AfficherMessage(FormaterTexte(TraduireCle(r == RepriseJournal::Rejetee ? "netjrnRejete" : "netjrnEndommage"), {CheminBase}) +
                                             "\n" + TraduireCle(CopieJournalGardee ? "netjrnCopie" : "netjrnCopieImpossible"),
                                         {});
        FichiersEnDefaut = true;
        PasserEnConsultationForcee();
    }
    return true;
}

void ReseauPrendreImagesReprises(bool tablesChargees) {
    if (ImagesReprises.empty()) return;
    const std::vector<ImageJournal> images = std::move(ImagesReprises);
    ImagesReprises.clear();
    for (const ImageJournal& im : images) {
        int32_t index = 0;
        for (int32_t i = 1; index == 0 && i <= ReseauNombreTables(); ++i)
            if (ReseauEntree(i)->Tag == im.Tag && ReseauEntree(i)->MemoireVersDisque) index = i;
        DescripteurTable* e = ReseauEntree(index);
        if (!e || im.Octets.size() != static_cast<size_t>(e->TailleDisque)) continue;
        const auto libre = [](const std::vector<uint8_t>& o) { return std::all_of(o.begin(), o.end(), [](uint8_t b) { return b == 0xFF; }); };
        const uint32_t cle = ReseauSlotVersCle(*e, im.Slot);
        // the operation as this station's memory sees it; without memory, as the file held the slot
        bool avant = !im.Ancien.empty() && !libre(im.Ancien);
        if (tablesChargees && e->Table() && e->TrouverParCle) {
            const uint32_t sauve = StockageNumeroRecordCourant(e->Table());
            avant = e->TrouverParCle(cle);
            StockageAllerAuRecord(e->Table(), sauve);
        }
        const bool apres = !libre(im.Octets);
        if (!avant && !apres) continue;
        AvisModification a;
        a.Expediteur = NomConnexion;
        a.Operation = !apres ? kOperationSuppression : avant ? kOperationModification : kOperationCreation;
        a.IndexTable = static_cast<uint32_t>(index);
        a.CleFichier = cle;
        std::memcpy(a.Image.data(), im.Octets.data(), im.Octets.size());
        if (tablesChargees) {
            a.Destinataire = NomConnexion;
            ReseauAppliquerAvis(a);
        }
        // the station that made them may have died before posting them
        for (const UtilisateurBase& u : TableUtilisateursBase) {
            if (u.Nom == NomConnexion) continue;
            a.Destinataire = u.Nom;
            TableAvis.push_back(a);
            AvisEmis = true;
        }
    }
    if (EchecApplicationAvis && ConnexionEtablie) PasserEnConsultationForcee();
}

static void DeverrouillerBaseNiveau(bool forcer) {
    if (ReseauInactif || ProfondeurVerrou == 0) return;
    GardeListesDossiers listes;
    if ((ProfondeurVerrou == 1 || forcer) && ReseauLectureSeule) {
        // a consultation read the files and leaves them as they were
        AvisEmis = AvisConsommes = false;
        JournalOublier();
        AvisDuCrochet.clear();
        FermerFichiersFixes();
        if (forcer) ProfondeurVerrou = 1;
    } else if (ProfondeurVerrou == 1 || forcer) {
        const bool engage = EngagerCrochet();
        if (AvisEmis)
            for (UtilisateurBase& u : TableUtilisateursBase)
                if (u.Nom != NomConnexion) u.AvisEnAttente = 1;
        if (!ReseauEcrireUtilisateurs()) EchecEcritureFixe(kFichierUtilisateurs);
        if (!ReseauEcrirePaires()) EchecEcritureFixe(kFichierPaires);
        if ((AvisEmis || AvisConsommes) && !ReseauEcrireAvis()) EchecEcritureFixe(kFichierAvis);
        AvisEmis = false;
        AvisConsommes = false;
        if (engage) {
            SignalerEtapeJournal("avis");
            AppliquerCrochet();
        }
        // a forced consultation's memory no longer matches the files: its header is not written
        if (!ReseauAbandon && !ConsultationForcee && ModeFichiersParTable) {
            // the main file carries the lock: it is rewritten in place, never deleted; written over
            // the previous header before it is cut to size, so that a full disk (which refuses
            // new blocks, not the ones the file holds) cannot leave it empty
            FluxFichier& flux = *FichiersFixes[kFichierPrincipal].Flux;
            flux.Positionner(0);
            FichierBaseDonnees.EcrivainEnTete(flux);
            // a header left as it was is not touched at all
            const bool ok = flux.Position() == flux.Taille() || flux.Tronquer(flux.Position());
            if (!ok || !flux.Vider()) EchecEcritureFixe(kFichierPrincipal);
        }
        FermerFichiersFixes();
        if (forcer) ProfondeurVerrou = 1;
    }
    if (--ProfondeurVerrou == 0) RefusDit = false;
}

// ---------------------------------------------------------------- notices

void ReseauAppliquerAvisRecus() {
    FichierBaseDonnees.AvantApplicationAvis();
    // in the order in which they were posted for this station
    for (size_t i = 0; i < TableAvis.size(); ++i) {
        if (!MemeNom(TableAvis[i].Destinataire, NomConnexion)) continue;
        const AvisModification avis = TableAvis[i];
        ReseauAppliquerAvis(avis);
        AvisConsommes = true;
    }
    if (!EchecApplicationAvis) FichierBaseDonnees.ApresApplicationAvis();
    // past a notice that could not be applied this station's memory is stale: no more writing
    if (EchecApplicationAvis && ConnexionEtablie) PasserEnConsultationForcee();
}

namespace {
void EchecApplication(const std::string& texte) {
    ControlesDonnees.AfficherMessageTemporise(texte, 15000);
    EchecApplicationAvis = true;
}

std::string MessageIntrouvable(const AvisModification& avis) {
    return TraduireCle("netmodifImpo") + "\n " + TraduireCle("netmodifF") + " " + std::to_string(avis.IndexTable) + "\n" + TraduireCle("netmodifL");
}

std::string MessageRefus(const char* premiereCle, const AvisModification& avis) {
    return TraduireCle(premiereCle) + " " + avis.Expediteur + " " + TraduireCle("netmodifF") + " " + std::to_string(avis.IndexTable) + " " +
           TraduireCle("netmodifE") + " " + std::to_string(-StockageStatut) + ")." + "\n" + TraduireCle("netmodifL");
}
} // namespace

void ReseauAppliquerAvis(const AvisModification& avis) {
    if (!ConnexionEtablie || EchecApplicationAvis) return;
    DescripteurTable* e = ReseauEntree(static_cast<int32_t>(avis.IndexTable));
    if (!e || !e->Table() || !e->DisqueVersMemoire) {
        // a table this station does not know: it cannot follow the others any more
        EchecApplication(MessageIntrouvable(avis));
        return;
    }
    const size_t taille = static_cast<size_t>(e->TailleDisque);
    if (avis.Operation != kOperationSuppression) std::memcpy(e->TamponDisque, avis.Image.data(), taille);
    const uint32_t slot = ReseauCleVersSlot(*e, avis.CleFichier);
    TableStockage table = e->Table();
    const uint32_t sauve = StockageNumeroRecordCourant(table);
    if (avis.Operation != kOperationCreation && !(e->TrouverParCle && e->TrouverParCle(avis.CleFichier))) {
        EchecApplication(MessageIntrouvable(avis));
        StockageAllerAuRecord(table, sauve);
        return;
    }
    if (e->AvantApplication) e->AvantApplication(e->TamponDisque, e->EmplacementTable, avis.CleFichier, avis.Operation);
    table = e->Table();
    switch (avis.Operation) {
    case kOperationCreation:
    case kOperationModification: {
        const bool creation = avis.Operation == kOperationCreation;
        if (creation) RetirerSlotLibre(e->Libres, slot);
        if (e->DisqueVersMemoire(e->TamponDisque, table, avis.CleFichier, avis.Operation)) {
            if (creation) StockageAjouterRecord(table);
            else StockageModifierRecord(table);
            if (StockageStatut != (creation ? 1 : 0)) EchecApplication(MessageRefus(creation ? "netmodifI" : "netmodifIm", avis));
        } else {
            ControlesDonnees.AfficherMessageTemporise(TraduireCle("netmodifP") + " " + TraduireCle("netmodifd"), 15000);
        }
        break;
    }
    case kOperationSuppression:
        AjouterSlotLibre(e->Libres, slot);
        e->DisqueVersMemoire(e->TamponDisque, table, avis.CleFichier, kOperationSuppression);
        StockageSupprimerRecord(table);
        if (StockageStatut != 0) EchecApplication(MessageRefus("netmodifImp", avis));
        break;
    default: break;
    }
    if (e->ApresApplication) e->ApresApplication(e->TamponDisque, table, avis.CleFichier, avis.Operation);
    StockageAllerAuRecord(table, sauve);
    NoterTableModifiee(e->Tag);
}

// ---------------------------------------------------------------- journal

// a station whose memory no longer matches the files writes nothing more
bool ReseauJournalActif() { return !ReseauInactif && ModeFichiersParTable && !ConsultationForcee; }

void ReseauSignalerModification(uint8_t operation, int32_t indexTable, uint32_t cleFichier) {
    if (const DescripteurTable* t = ReseauEntree(indexTable)) NoterTableModifiee(t->Tag);
    // only the files of a base this station is connected to: a base read from a single file, or
    // one consulted, has no per-table files of its own to write
    if (!ReseauJournalActif() || !ConnexionEtablie) return;
    DescripteurTable* e = ReseauEntree(indexTable);
    if (!e || !e->MemoireVersDisque || operation > kOperationSuppression) return;
    if (!ReseauVerrouillerBase(true, 1)) {
        PasserEnConsultationForcee();
        return;
    }
    const uint32_t taille = static_cast<uint32_t>(e->TailleDisque);
    // a record never written to its file has no slot yet: its first writing is a creation, and its
    // deletion has nothing to clear nor anyone to tell
    if (cleFichier < taille && operation == kOperationModification) operation = kOperationCreation;
    if (cleFichier < taille && operation == kOperationSuppression) {
        ReseauDeverrouillerBase(false);
        return;
    }
    TableStockage table = e->Table();
    uint32_t slot = 0;
    bool etaitLibre = false;
    if (operation == kOperationCreation) {
        if (!e->Libres.empty()) {
            slot = e->Libres.front();
            e->Libres.erase(e->Libres.begin());
        } else {
            // past the end of the file and of the bracket's images: never a slot that a live
            // record holds
            const int64_t t = std::max<int64_t>(0, TailleFichier(CheminAvecTag(CheminBase, e->Tag)));
            slot = static_cast<uint32_t>(std::max<int64_t>({1, (t + taille - 1) / taille, JournalFinTable(e->Tag)}));
        }
    } else {
        slot = cleFichier / taille;
        etaitLibre = SlotLibre(e->Libres, slot);
        if (operation == kOperationSuppression) AjouterSlotLibre(e->Libres, slot);
    }
    if (!etaitLibre) {
        const uint32_t cle = slot * taille;
        uint8_t* image = static_cast<uint8_t*>(e->TamponDisque);
        if (operation == kOperationSuppression) {
            std::memset(image, 0xFF, taille);
        } else {
            std::memset(image, 0, taille);
            e->MemoireVersDisque(table, image, cle, operation);
            StockageModifierRecord(table);
        }
        // the file takes the record when the outermost bracket is committed
        JournalAjouterImage(e->Tag, taille, slot, image);
        std::vector<size_t> ordre(TableUtilisateursBase.size());
        for (size_t i = 0; i < ordre.size(); ++i) ordre[i] = i;
        std::sort(ordre.begin(), ordre.end(), [](size_t a, size_t b) {
            return win::CompareIgnoreCase1252(TableUtilisateursBase[a].Nom, TableUtilisateursBase[b].Nom) < 0;
        });
        for (size_t i : ordre) {
            const UtilisateurBase& u = TableUtilisateursBase[i];
            if (u.Nom == NomConnexion) continue;
            AvisModification a;
            a.Expediteur = NomConnexion;
            a.Destinataire = u.Nom;
            a.Operation = operation;
            a.IndexTable = static_cast<uint32_t>(indexTable);
            a.CleFichier = cle;
            std::memcpy(a.Image.data(), image, taille);
            AvisDuCrochet.push_back(std::move(a));
        }
    }
    AvisEmis = true;
    SignalerEtapeJournal("changement");
    ReseauDeverrouillerBase(false);
}

void ReseauMarquerCrochet() {
    AvisDuCrochetMarque.push_back(AvisDuCrochet);
    AvisEmisMarque.push_back(AvisEmis);
    JournalMemoriser();
    ReseauMemoriserTables();
}

void ReseauRevenirAuCrochetMarque() {
    ReseauRestaurerTables();
    JournalRestaurer();
    if (AvisDuCrochetMarque.empty()) return;
    AvisDuCrochet = std::move(AvisDuCrochetMarque.back());
    AvisDuCrochetMarque.pop_back();
    AvisEmis = AvisEmisMarque.back();
    AvisEmisMarque.pop_back();
}

void ReseauOublierCrochetMarque() {
    ReseauOublierTables();
    JournalOublierMemoire();
    if (AvisDuCrochetMarque.empty()) return;
    AvisDuCrochetMarque.pop_back();
    AvisEmisMarque.pop_back();
}

void ReseauLibererSlotRefuse(int32_t indexTable, uint32_t slot) {
    DescripteurTable* e = ReseauEntree(indexTable);
    if (!e || !RetirerSlotLibre(e->Refuses, slot)) return;
    if (!ReseauJournalActif() || !ConnexionEtablie || SlotLibre(e->Libres, slot)) return;
    if (!ReseauVerrouillerBase(true, 1)) {
        PasserEnConsultationForcee();
        return;
    }
    // no notice: every station that read the file refused the same record, and holds none of it
    const std::vector<uint8_t> libre(static_cast<size_t>(e->TailleDisque), 0xFF);
    JournalAjouterImage(e->Tag, static_cast<uint32_t>(e->TailleDisque), slot, libre.data());
    AjouterSlotLibre(e->Libres, slot);
    SignalerEtapeJournal("changement");
    ReseauDeverrouillerBase(false);
}

std::string NomConnexionParDefaut() {
    char hote[256] = {};
    ::gethostname(hote, sizeof hote - 1);
    uint32_t h = 2166136261u;
    for (const char* c = hote; *c; ++c) h = (h ^ static_cast<uint8_t>(*c)) * 16777619u;
    const auto base36 = [](uint64_t v, int chiffres) {
        std::string s(static_cast<size_t>(chiffres), '0');
        for (int i = chiffres - 1; i >= 0; --i, v /= 36) s[static_cast<size_t>(i)] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"[v % 36];
        return s;
    };
    // 36^4 machine names, and 36^5 process numbers, more than the system hands out
    return base36(h % (36u * 36 * 36 * 36), 4) + base36(static_cast<uint64_t>(::getpid()), 5);
}

void InitialiserNetBases() {
    TableUtilisateursBase.clear();
    TablePairesUtilisateurs.clear();
    TableAvis.clear();
    TablesFixesLues = false;
    ConnexionEtablie = false;
    ReseauLectureSeule = false;
    AvisEmis = AvisConsommes = EchecApplicationAvis = ConsultationForcee = false;
    ReseauConsultationChoisie = RefusDit = false;
    ProfondeurVerrou = 0;
    ReinitialiserTablesModifiees();
    AvisDuCrochet.clear();
    ImagesReprises.clear();
    FichiersEnDefaut = false;
    JournalOublier();
}

void FinaliserNetBases() {
    for (auto& f : FichiersFixes) FichierFermer(f);
    if (FdPresence >= 0) ::close(FdPresence);
    FdPresence = -1;
    InitialiserNetBases();
    NomConnexion.clear();
    FichierBaseDonnees.LecteurEnTete = FichierBasePourDonnees{}.LecteurEnTete;
    FichierBaseDonnees.EcrivainEnTete = FichierBasePourDonnees{}.EcrivainEnTete;
}

} // namespace tvl
