/*
 * Keeps one JPEG per person in a folder for each base and kind of person, named after the person's
 * identifier, and reads, writes, exports and deletes these files. Functions taking a record number
 * move the table's cursor there, work on the current record, then let the saved position be
 * restored. A write goes to a neighbouring file that is renamed over the photo once complete.
 * Whole classes and groups travel as one memory stream of records, each a 12-byte header followed
 * by the JPEG, which the export reads back. InitialiserStockagePhotos connects all this to the
 * saved settings and to the person tables.
 */
#include "people/pupils/photos/StockagePhotos.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include "basefile/EnteteBase.h"
#include "controls/RegistreCoquille.h"
#include "foundation/QzDirectory.h"
#include "foundation/QzPath.h"
#include "foundation/Trace.h"
#include "people/pupils/photos/ImagesPhotos.h"
#include "platform/rtl/Stream.h"
#include "platform/windows/Folders.h"
#include "recordstore/Commandes.h"
#include "recordstore/Stockage.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/PersonnesPourDonnees.h"

namespace tvl {

// Saved in a block with a single length byte, so only its first 255 bytes survive a save.
std::string RepertoireEchangePhotos;

// Writes at the current position, over what is there, and grows the buffer only as needed. With 10
// bytes and the position at 8, writing 5 gives 13 bytes and position 13.
void TFluxMemoire::Ecrire(const void* donnees, size_t taille) {
    if (taille == 0) return;
    if (position_ + taille > octets_.size()) octets_.resize(position_ + taille);
    std::memcpy(octets_.data() + position_, donnees, taille);
    position_ += taille;
}

// Returns fewer bytes than asked for near the end and 0 at the end, so callers compare the result
// with what they wanted. The position must not be past the end, since the subtraction is unsigned.
size_t TFluxMemoire::Lire(void* donnees, size_t taille) {
    const size_t n = std::min(taille, octets_.size() - position_);
    if (n) std::memcpy(donnees, octets_.data() + position_, n);
    position_ += n;
    return n;
}

namespace {

namespace fs = std::filesystem;

enum class Personne { Eleve, Professeur };

TTableStockage* Table(Personne p) { return p == Personne::Eleve ? UniteEleves().Table() : UniteProfesseurs().Table(); }

// For pupils of base 12 this gives PHOTO/12/ELEVES/ under the data folder. The trailing separator
// is part of the result, because callers append the file name directly.
std::string Repertoire(Personne p) {
    std::string d = TPath::Combiner(win::DataFolder(), "PHOTO");
    d = TPath::Combiner(d, std::to_string(Entete.IdentifiantBase));
    d = TPath::Combiner(d, p == Personne::Eleve ? "ELEVES" : "ENSEIGNANTS");
    return d + TPath::Separateur();
}

// L'enregistrement courant de la table, ou aucun.
bool ACourant(Personne p) {
    TTableStockage* t = Table(p);
    return t && StockageNumeroRecordCourant(t) != 0;
}

// Files are named by this identifier, not by the record number that the public functions receive;
// that is why those must first move the cursor.
uint32_t IdentCourant(Personne p) { return p == Personne::Eleve ? EleveCourant().Ident : ProfesseurCourant().Ident; }

std::string CheminCourant(Personne p) { return Repertoire(p) + std::to_string(IdentCourant(p)); }
std::string FichierCourant(Personne p) { return CheminCourant(p) + ".jpg"; }

bool FichierPhotoExiste(const std::string& chemin) {
    std::error_code ec;
    // The form with an error code does not throw on a file system error; an unreachable path
    // simply counts as no photo.
    return fs::is_regular_file(fs::path(CheminSysteme(chemin)), ec);
}

// Le fichier entier ; vide quand il ne peut être lu.
QByteArray LireFichier(const std::string& chemin) {
    QFile f(QString::fromStdString(CheminSysteme(chemin)));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void Tracer(const std::string& texte) { TraceurParDefaut()->TracerLigne(texte); }

// Le traitement sur l'enregistrement d'un numéro, le curseur de la table remis ensuite ; `absent`
// quand le numéro ne désigne rien.
template <class R> R SurPersonne(Personne p, uint32_t numero, const std::function<R()>& action, R absent) {
    TTableStockage* t = Table(p);
    if (!t) return absent;
    // The position is restored when this object goes out of scope, after the action has computed
    // its result on the requested record.
    TPositionSauvee position(t);
    if (numero == 0 || !StockageAllerAuRecord(t, numero)) return absent;
    return action();
}

// Returns true in every case; a missing photo shows only as an empty stream. The callers here pass
// a new stream, as the bytes are written at its current position without emptying it first.
bool LirePhoto(Personne p, uint32_t numero, TFluxMemoire& flux, uint32_t commande) {
    TCommandeEnCours c(commande);
    TTableStockage* t = Table(p);
    if (!t) return true;
    TPositionSauvee position(t);
    if (numero == 0 || !StockageAllerAuRecord(t, numero)) {
        // un numéro qui ne désigne aucun professeur laisse le flux tel quel
        if (p == Personne::Eleve) flux.Vider();
        return true;
    }
    const std::string fichier = FichierCourant(p);
    const QByteArray octets = FichierPhotoExiste(fichier) ? LireFichier(fichier) : QByteArray();
    if (octets.isEmpty()) flux.Vider();
    else flux.Ecrire(octets.constData(), size_t(octets.size()));
    return true;
}

// Le dossier et le fichier de la photo de la personne ; faux quand le numéro ne désigne rien.
bool PlaceStockagePhoto(Personne p, uint32_t numero, std::string& dossier, std::string& chemin) {
    TTableStockage* t = Table(p);
    if (!t) return false;
    TPositionSauvee position(t);
    if (numero == 0 || !StockageAllerAuRecord(t, numero)) return false;
    // Both paths are built while the cursor is on the person, since the file name comes from the
    // current record; they stay valid after the cursor goes back.
    dossier = Repertoire(p);
    chemin = FichierCourant(p);
    return true;
}

// write may accept only part of the data or be interrupted by a signal, so the loop continues from
// where it stopped. A result of 0 counts as a failure, otherwise the loop might never end.
bool EcrireToutStockagePhoto(int fd, const char* o, size_t n) {
    while (n) {
        const ssize_t k = ::write(fd, o, n);
        if (k < 0 && errno == EINTR) continue;
        if (k <= 0) return false;
        o += k;
        n -= size_t(k);
    }
    return true;
}

bool EcrirePhoto(Personne p, uint32_t numero, TFluxMemoire& flux) {
    TPhotoAPlacer place = p == Personne::Eleve ? PreparerPhotoEleve(numero) : PreparerPhotoProfesseur(numero);
    if (!place.Preparee()) return false;
    const QByteArray octets = flux.EnOctets();
    // EcrireACote makes the same test for its other callers; doing it here first allows the
    // refusal to be traced.
    if (!EstDonneeJPEG(octets)) {
        Tracer("Photo refusee : les donnees ne sont pas un JPEG complet");
        return false;
    }
    return place.EcrireACote(octets) && place.Placer();
}

// La période du lot : l'année scolaire.
void AnneeScolaire(double& debut, double& fin) {
    debut = PremiereDateAnneeRelations();
    // The last day is 364 days after the first, which makes 365 days with both ends counted.
    fin = debut + 364;
}

// Les élèves d'une classe ou d'un groupe sur l'année, par leur rang dans l'ordre des noms.
std::vector<uint32_t> RangsDesEleves(bool groupe, uint32_t numero) {
    double debut = 0, fin = 0;
    AnneeScolaire(debut, fin);
    std::vector<uint32_t> eleves;
    if (groupe) {
        TTableStockage* tg = UniteGroupes().Table();
        if (!tg) return {};
        TPositionSauvee position(tg);
        if (!StockageAllerAuRecord(tg, numero)) return {};
        GroupeListerElevesEntreDates(eleves, debut, fin);
    } else {
        TTableStockage* tc = UniteClasses().Table();
        if (!tc) return {};
        TPositionSauvee position(tc);
        if (!StockageAllerAuRecord(tc, numero)) return {};
        eleves = ElevesDeClasseEntreDates(numero, debut, fin);
    }
    // This table is not tested here: both callers return early when it is missing.
    TTableStockage* te = UniteEleves().Table();
    const uint32_t index = UniteEleves().Description().IndexNom;
    std::vector<uint32_t> rangs;
    // Ranks in the name index replace record numbers, so sorting them puts the pupils in name
    // order. Someone found twice in the period is kept once: ranks 7, 3, 7 become 3, 7.
    for (uint32_t e : eleves) rangs.push_back(StockagePositionDuRecord(te, e, index));
    std::sort(rangs.begin(), rangs.end());
    rangs.erase(std::unique(rangs.begin(), rangs.end()), rangs.end());
    return rangs;
}

bool LireLot(bool groupe, uint32_t numero, TFluxMemoire& flux) {
    TCommandeEnCours c(groupe ? CM_LIRE_TOUTES_PHOTO_ELEVE_GROUPE : CM_LIRE_TOUTES_PHOTO_ELEVE_CLASSE);
    TTableStockage* te = UniteEleves().Table();
    if (!te) return true;
    const uint32_t index = UniteEleves().Description().IndexNom;
    for (uint32_t rang : RangsDesEleves(groupe, numero)) {
        // The position is saved and restored for each pupil, so the table is back where it was
        // between two reads.
        TPositionSauvee position(te);
        if (StockageAllerALaPosition(te, index, rang)) AjouterPhotoEleveCourantAuLot(flux);
    }
    return true;
}

// Le nom d'export : ni séparateur de dossier ni caractère de commande, pour que le fichier reste
// dans le dossier choisi.
std::string NomSur(std::string nom) {
    for (char& ch : nom) {
        // char may be signed; without this conversion the bytes of accented letters would be
        // negative, fall below 0x20 and be replaced.
        const auto u = uint8_t(ch);
        if (ch == '/' || ch == '\\' || u < 0x20 || u == 0x7F) ch = '_';
    }
    // These two names designate folders; they become one or two underscores.
    if (nom == "." || nom == "..") nom.assign(nom.size(), '_');
    return nom;
}

bool Exporter(bool groupe, uint32_t numero, const std::string& dossier, int genre, int& nombre,
              const std::string& delimiteur, std::vector<std::string>* ecartes, TNomsExportPhotos* lancement) {
    // Without a shared record of names from the caller, this one prevents duplicates within the
    // single call. With a shared one, the protection covers several classes or groups exported in
    // the same run.
    TNomsExportPhotos seul;
    TNomsExportPhotos& noms = lancement ? *lancement : seul;
    TCommandeEnCours c(groupe ? CM_EXPORTER_TOUTES_PHOTO_ELEVE_GROUPE : CM_EXPORTER_TOUTES_PHOTO_ELEVE_CLASSE);
    if (numero == 0) return true;
    TTableStockage* te = UniteEleves().Table();
    if (!te) return true;
    TFluxMemoire lot;
    LireLot(groupe, numero, lot);
    if (lot.Taille() == 0) return true;
    // Building the batch left the position at its end; reading has to start again from the first
    // header.
    lot.Positionner(0);
    bool resultat = true;
    while (resultat && lot.Position() < lot.Taille()) {
        uint8_t entete[12];
        if (lot.Lire(entete, sizeof entete) != sizeof entete) break;
        uint32_t ident = 0;
        uint64_t longueur = 0;
        // Both numbers are read lowest byte first, as AjouterPhotoEleveCourantAuLot writes them:
        // 2C 01 00 00 gives 300.
        for (int i = 0; i < 4; ++i) ident |= uint32_t(entete[i]) << (8 * i);
        for (int i = 0; i < 8; ++i) longueur |= uint64_t(entete[4 + i]) << (8 * i);
        // The length is compared with what remains before it is used to allocate, so a header that
        // announces too much ends the export with false.
        if (longueur > lot.Taille() - lot.Position()) return false;
        // A pupil without a photo has a header and no bytes, so the next header follows
        // immediately.
        if (longueur == 0) continue;
        TPositionSauvee position(te);
        std::string nom, qui;
        if (ElevesTrouverParIdent(ident)) {
            NomFichierExportPhotoEleve(genre, delimiteur, nom);
            FormaterNomEleveCourant(2, qui);
        }
        // The folder is created only once there is a photo to write; an export without any photo
        // leaves no empty folder.
        if (!TDirectory::Existe(dossier) && !TDirectory::Creer(dossier)) resultat = false;
        std::vector<char> octets(static_cast<size_t>(longueur));
        // The bytes are consumed before any decision to skip the pupil; otherwise the next turn
        // would read image data as a header.
        lot.Lire(octets.data(), octets.size());
        if (resultat && nom.empty()) {
            // This choice recurs below: without a list of rejects the first problem stops the
            // export and returns false, with one the pupil is noted and the export goes on. No
            // name results from an unknown pupil, an unhandled genre or an empty number.
            if (!ecartes) {
                resultat = false;
                break;
            }
            ecartes->push_back(qui);
            continue;
        }
        if (!resultat) break;
        // un nom déjà écrit par le lancement n'est pas remplacé par la photo d'un autre élève
        const auto deja = noms.Ecrits.find(nom);
        if (deja != noms.Ecrits.end()) {
            // The same pupil met again, for instance through two groups, is already exported and
            // counts neither as written nor as rejected.
            if (deja->second == ident) continue;
            if (lancement) {
                // insert tells whether the identifier is new, so a pupil whose name is taken is
                // listed once even when several groups contain them.
                if (noms.IdentsHomonymes.insert(ident).second) noms.Homonymes.push_back(qui);
                continue;
            }
            if (!ecartes) {
                resultat = false;
                break;
            }
            ecartes->push_back(qui);
            continue;
        }
        // Écrit à côté puis renommé : l'ancien fichier de ce nom reste entier sur un échec.
        QSaveFile f(QString::fromStdString(CheminSysteme(TPath::Combiner(dossier, nom))));
        const bool ecrit = f.open(QIODevice::WriteOnly) && f.write(octets.data(), qint64(octets.size())) == qint64(octets.size()) &&
                           f.commit();
        if (!ecrit) {
            f.cancelWriting();
            if (!ecartes) {
                resultat = false;
                break;
            }
            ecartes->push_back(nom);
            continue;
        }
        // Recorded only after a successful commit, so a name whose write failed remains available.
        noms.Ecrits.emplace(nom, ident);
        // The counter is never reset here; a caller exporting several classes gets the total.
        ++nombre;
    }
    return resultat;
}

// True only when a photo existed and was removed; an absent file gives false without raising an
// error.
bool EffacerFichierPhoto(const std::string& chemin) {
    std::error_code ec;
    return FichierPhotoExiste(chemin) && fs::remove(fs::path(CheminSysteme(chemin)), ec) && !ec;
}

void SupprimerElevesDe(bool groupe, const LongSet& ensemble) {
    TTableStockage* te = UniteEleves().Table();
    if (!te) return;
    const uint32_t index = UniteEleves().Description().IndexNom;
    // LongSet is read from 1 to Nombre, both included. An empty set does nothing.
    for (uint32_t i = 1; i <= ensemble.Nombre; ++i)
        for (uint32_t rang : RangsDesEleves(groupe, ensemble[i])) {
            TPositionSauvee position(te);
            if (StockageAllerALaPosition(te, index, rang)) EffacerFichierPhoto(FichierCourant(Personne::Eleve));
        }
}

} // namespace

void RepertoirePhotosEleves(std::string& dossier) { dossier = Repertoire(Personne::Eleve); }
void RepertoirePhotosProfesseurs(std::string& dossier) { dossier = Repertoire(Personne::Professeur); }
void CheminPhotoEleveCourant(std::string& chemin) { chemin = CheminCourant(Personne::Eleve); }
void CheminPhotoProfesseurCourant(std::string& chemin) { chemin = CheminCourant(Personne::Professeur); }

// The path comes without the .jpg extension, and empty when the number designates no record.
void CheminPhotoEleve(uint32_t eleve, std::string& chemin) {
    chemin = SurPersonne<std::string>(Personne::Eleve, eleve, [] { return CheminCourant(Personne::Eleve); }, {});
}

void CheminPhotoProfesseur(uint32_t professeur, std::string& chemin) {
    chemin = SurPersonne<std::string>(Personne::Professeur, professeur, [] { return CheminCourant(Personne::Professeur); }, {});
}

bool EleveCourantSansPhoto() { return !ACourant(Personne::Eleve) || !FichierPhotoExiste(FichierCourant(Personne::Eleve)); }
bool ProfesseurCourantSansPhoto() {
    return !ACourant(Personne::Professeur) || !FichierPhotoExiste(FichierCourant(Personne::Professeur));
}
// An unknown number gives false here, whereas EleveCourantSansPhoto gives true when there is no
// current record.
bool EleveSansPhoto(uint32_t eleve) { return SurPersonne<bool>(Personne::Eleve, eleve, EleveCourantSansPhoto, false); }
bool ProfesseurSansPhoto(uint32_t professeur) {
    return SurPersonne<bool>(Personne::Professeur, professeur, ProfesseurCourantSansPhoto, false);
}

bool LirePhotoEleve(uint32_t eleve, TFluxMemoire& flux) { return LirePhoto(Personne::Eleve, eleve, flux, CM_LIRE_PHOTO_ELEVE); }
bool LirePhotoProfesseur(uint32_t professeur, TFluxMemoire& flux) {
    return LirePhoto(Personne::Professeur, professeur, flux, CM_LIRE_PHOTO_PROF);
}

// Returns a null image both when there is no photo and when it cannot be decoded; only the second
// case leaves a trace.
QImage PhotoEleveChargerJPEG(uint32_t eleve) {
    TFluxMemoire flux;
    LirePhotoEleve(eleve, flux);
    if (flux.Taille() == 0) return {};
    QString erreur;
    QImage image = DecoderImage(flux.EnOctets(), &erreur);
    if (image.isNull()) Tracer("Photo illisible de l'eleve " + std::to_string(eleve) + " : " + erreur.toStdString());
    return image;
}

bool LireToutesPhotosElevesClasse(uint32_t classe, TFluxMemoire& flux) { return LireLot(false, classe, flux); }
bool LireToutesPhotosElevesGroupe(uint32_t groupe, TFluxMemoire& flux) { return LireLot(true, groupe, flux); }

// Appends one record: identifier on 4 bytes, length on 8, both lowest byte first, then the JPEG. A
// pupil without a photo still gets the 12 bytes, with length 0. Exporter reads this layout and
// must change with it.
void AjouterPhotoEleveCourantAuLot(TFluxMemoire& flux) {
    uint8_t entete[12] = {};
    const uint32_t ident = EleveCourant().Ident;
    for (int i = 0; i < 4; ++i) entete[i] = uint8_t(ident >> (8 * i));
    const std::string fichier = FichierCourant(Personne::Eleve);
    const QByteArray octets = FichierPhotoExiste(fichier) ? LireFichier(fichier) : QByteArray();
    const auto longueur = uint64_t(octets.size());
    for (int i = 0; i < 8; ++i) entete[4 + i] = uint8_t(longueur >> (8 * i));
    flux.Ecrire(entete, sizeof entete);
    flux.Ecrire(octets.constData(), size_t(octets.size()));
}

bool EcrirePhotoEleve(uint32_t eleve, TFluxMemoire& flux) { return EcrirePhoto(Personne::Eleve, eleve, flux); }
bool EcrirePhotoProfesseur(uint32_t professeur, TFluxMemoire& flux) { return EcrirePhoto(Personne::Professeur, professeur, flux); }

// Only works out where the photo goes and touches no file. For an unknown pupil the paths stay
// empty and EcrireACote refuses to write.
TPhotoAPlacer PreparerPhotoEleve(uint32_t eleve) {
    TCommandeEnCours c(CM_ECRIRE_PHOTO_ELEVE);
    TPhotoAPlacer r;
    if (PlaceStockagePhoto(Personne::Eleve, eleve, r.dossier_, r.chemin_)) r.commande_ = CM_ECRIRE_PHOTO_ELEVE;
    return r;
}

TPhotoAPlacer PreparerPhotoProfesseur(uint32_t professeur) {
    TCommandeEnCours c(CM_ECRIRE_PHOTO_PROF);
    TPhotoAPlacer r;
    if (PlaceStockagePhoto(Personne::Professeur, professeur, r.dossier_, r.chemin_)) r.commande_ = CM_ECRIRE_PHOTO_PROF;
    return r;
}

// A neighbouring file that was written but never placed is deleted here, so leaving early on an
// error leaves nothing behind.
TPhotoAPlacer::~TPhotoAPlacer() { Abandonner(); }

// aCote_ is explicitly emptied in the source: a moved string has no guaranteed content, and the
// source's destructor could delete the file that now belongs to this object.
TPhotoAPlacer::TPhotoAPlacer(TPhotoAPlacer&& autre) noexcept
    : dossier_(std::move(autre.dossier_)), chemin_(std::move(autre.chemin_)), aCote_(std::exchange(autre.aCote_, {})),
      commande_(autre.commande_) {}

TPhotoAPlacer& TPhotoAPlacer::operator=(TPhotoAPlacer&& autre) noexcept {
    if (this != &autre) {
        // Its own pending file goes first; once aCote_ is overwritten, nothing would remember to
        // delete it.
        Abandonner();
        dossier_ = std::move(autre.dossier_);
        chemin_ = std::move(autre.chemin_);
        aCote_ = std::exchange(autre.aCote_, {});
        commande_ = autre.commande_;
    }
    return *this;
}

// First half of a write: puts the whole JPEG beside the old photo, which stays in use until
// Placer. Calling it again drops the previous attempt.
bool TPhotoAPlacer::EcrireACote(const QByteArray& jpeg) {
    Abandonner();
    if (chemin_.empty() || !EstDonneeJPEG(jpeg)) return false;
    if (!TDirectory::Existe(dossier_) && !TDirectory::Creer(dossier_)) return false;
    // un nom libre à côté : deux écritures de la même photo en cours n'écrivent pas le même fichier
    int fd = -1;
    std::string nom;
    for (int i = 0; i < 100 && fd < 0; ++i) {
        nom = chemin_ + ".tmp" + (i ? std::to_string(i) : std::string());
        // O_EXCL makes the creation fail if the name exists, so testing and taking the name are
        // one operation. The names tried are .tmp, then .tmp1 to .tmp99; any error other than an
        // existing name stops at once.
        fd = ::open(CheminSysteme(nom).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return false;
    }
    if (fd < 0) return false;
    // From here on Abandonner knows the file and can delete it, whichever later step fails.
    aCote_ = nom;
    // poussée sur le disque avant le renommage : après une coupure, la photo est l'ancienne ou la nouvelle, entière
    bool ok = EcrireToutStockagePhoto(fd, jpeg.constData(), size_t(jpeg.size())) && ::fsync(fd) == 0;
    // close is written first so that it runs even after a failed write, and its own error also
    // counts as a failure.
    ok = ::close(fd) == 0 && ok;
    if (!ok) Abandonner();
    return ok;
}

bool TPhotoAPlacer::Placer() {
    if (aCote_.empty()) return false;
    TCommandeEnCours c(commande_);
    // Both names are in the same folder, so rename replaces the old photo in one step. If it
    // fails, the old photo stays and the neighbouring file is deleted.
    const bool ok = ::rename(CheminSysteme(aCote_).c_str(), CheminSysteme(chemin_).c_str()) == 0;
    // Forgetting the name ends the ownership: the destructor has nothing left to delete, and a
    // second call returns false.
    if (ok) aCote_.clear();
    else Abandonner();
    return ok;
}

void TPhotoAPlacer::Abandonner() {
    if (!aCote_.empty()) ::unlink(CheminSysteme(aCote_).c_str());
    aCote_.clear();
}

QByteArray PhotoJPEGDuFichier(const std::string& fichier, QImage* image, bool* reduite) {
    if (reduite) *reduite = false;
    const QString ext = QFileInfo(QString::fromStdString(fichier)).suffix().toLower();
    if (ext != "jpg" && ext != "jpeg" && ext != "gif" && ext != "bmp") return {};
    QFile f(QString::fromStdString(fichier));
    if (!f.open(QIODevice::ReadOnly)) return {};
    // At most 64 MiB are read. A longer JPEG is therefore cut, loses its end marker and is
    // normally refused by the completeness test.
    const QByteArray octets = f.read(64 * 1024 * 1024);
    QByteArray jpeg;
    if (ext == "jpg" || ext == "jpeg") {
        // A JPEG is decoded only to prove it readable; its original bytes are kept, which avoids a
        // loss from encoding again. The image parameter is filled only for gif and bmp.
        if (EstDonneeJPEG(octets) && !DecoderImage(octets).isNull()) jpeg = octets;
    } else {
        // le contenu doit être du format que dit l'extension
        QByteArray format;
        QSize taille;
        const QImage decodee =
            LireEnteteImage(octets, format, taille) && format == ext.toLatin1() ? DecoderImage(octets) : QImage();
        if (decodee.isNull()) return {};
        if (image) *image = decodee;
        jpeg = EncoderJPEG(decodee);
    }
    if (!jpeg.isEmpty() && size_t(jpeg.size()) > kTailleMaxPhotoJPEG) {
        // An image that cannot be reduced yields an empty result, like any refused file; reduite
        // becomes true only after a successful reduction.
        if (!ReduirePhotoJPEG(jpeg)) jpeg.clear();
        else if (reduite) *reduite = true;
    }
    return jpeg;
}

bool ReduirePhotoJPEG(QByteArray& jpeg) {
    if (size_t(jpeg.size()) <= kTailleMaxPhotoJPEG) return true;
    QImage image = DecoderImage(jpeg);
    if (image.isNull()) return false;
    // La dernière passe est celle de 10 % : au-delà l'image n'aurait plus de points.
    for (int p = 100; size_t(jpeg.size()) > kTailleMaxPhotoJPEG && p > 10;) {
        p -= 10;
        // Each pass shrinks the result of the previous one, so the percentages multiply: a width
        // of 1000 becomes 900, then 720, then 504. The minimum of 1 keeps a very narrow image from
        // reaching a zero dimension.
        const int w = std::max(1, image.width() * p / 100), h = std::max(1, image.height() * p / 100);
        image = image.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QByteArray reduit = EncoderJPEG(image);
        if (reduit.isEmpty()) return false;
        jpeg = reduit;
    }
    return true;
}

// Works on the current pupil, so the cursor must be in place. Genre 0 uses the national number and
// ignores the delimiter; an unknown genre gives an empty name.
void NomFichierExportPhotoEleve(int genre, const std::string& delimiteur, std::string& nom) {
    std::string nomFamille, prenoms;
    FormaterNomEleveCourant(0, nomFamille);
    FormaterNomEleveCourant(10, prenoms);
    switch (genre) {
    case 0: nom = EleveCourant().NumeroNational.Texte(); break;
    case 1: nom = nomFamille + delimiteur + prenoms; break;
    case 2: nom = prenoms + delimiteur + nomFamille; break;
    default: nom.clear();
    }
    // The extension is added only to a non-empty name; a bare ".jpg" would hide from Exporter that
    // there is no name.
    if (!nom.empty()) nom = NomSur(nom + ".jpg");
}

// Genre 0 has no case for teachers and gives an empty name.
void NomFichierExportPhotoProfesseur(int genre, const std::string& delimiteur, std::string& nom) {
    const std::string nomFamille = FormaterNomProfesseurCourant(false, 0), prenom = FormaterNomProfesseurCourant(false, 1);
    switch (genre) {
    case 1: nom = nomFamille + delimiteur + prenom; break;
    case 2: nom = prenom + delimiteur + nomFamille; break;
    default: nom.clear();
    }
    if (!nom.empty()) nom = NomSur(nom + ".jpg");
}

bool ExporterToutesPhotosElevesClasse(uint32_t classe, const std::string& dossier, int genre, int& nombre,
                                      const std::string& delimiteur, std::vector<std::string>* ecartes,
                                      TNomsExportPhotos* noms) {
    return Exporter(false, classe, dossier, genre, nombre, delimiteur, ecartes, noms);
}

bool ExporterToutesPhotosElevesGroupe(uint32_t groupe, const std::string& dossier, int genre, int& nombre,
                                      const std::string& delimiteur, std::vector<std::string>* ecartes,
                                      TNomsExportPhotos* noms) {
    return Exporter(true, groupe, dossier, genre, nombre, delimiteur, ecartes, noms);
}

bool SupprimerPhotoEleveCourant() {
    TCommandeEnCours c(CM_SUPPRIMER_PHOTO_ELEVE);
    return ACourant(Personne::Eleve) && EffacerFichierPhoto(FichierCourant(Personne::Eleve));
}

bool SupprimerPhotoEleve(uint32_t eleve) {
    return SurPersonne<bool>(Personne::Eleve, eleve, SupprimerPhotoEleveCourant, false);
}

void SupprimerPhotoProfesseurCourant() {
    TCommandeEnCours c(CM_SUPPRIMER_PHOTO_PROF);
    if (ACourant(Personne::Professeur)) EffacerFichierPhoto(FichierCourant(Personne::Professeur));
}

void SupprimerPhotoProfesseur(uint32_t professeur) {
    // The lambda returns true only because SurPersonne needs a value; the result is dropped.
    SurPersonne<bool>(Personne::Professeur, professeur, [] { SupprimerPhotoProfesseurCourant(); return true; }, false);
}

bool SupprimerPhotosTableauEleves(const LongSet& eleves) {
    if (eleves.Nombre == 0) return true;
    TCommandeEnCours c(CM_SUPPRIMER_PHOTO_ELEVE_TABLEAU_ELEVE);
    for (uint32_t i = 1; i <= eleves.Nombre; ++i) SupprimerPhotoEleve(eleves[i]);
    return true;
}

bool SupprimerPhotosTableauProfesseurs(const LongSet& professeurs) {
    if (professeurs.Nombre == 0) return true;
    TCommandeEnCours c(CM_SUPPRIMER_PHOTO_PROF_TABLEAU_PROF);
    for (uint32_t i = 1; i <= professeurs.Nombre; ++i) SupprimerPhotoProfesseur(professeurs[i]);
    return true;
}

bool SupprimerPhotosElevesTableauClasses(const LongSet& classes) {
    if (classes.Nombre == 0) return true;
    TCommandeEnCours c(CM_SUPPRIMER_PHOTO_ELEVE_TABLEAU_CLASSE);
    SupprimerElevesDe(false, classes);
    return true;
}

bool SupprimerPhotosElevesTableauGroupes(const LongSet& groupes) {
    if (groupes.Nombre == 0) return true;
    TCommandeEnCours c(CM_SUPPRIMER_PHOTO_ELEVE_TABLEAU_GROUPE);
    SupprimerElevesDe(true, groupes);
    return true;
}

bool SupprimerPhotosProfesseursTableauClasses(const LongSet& classes) {
    if (classes.Nombre == 0) return true;
    TCommandeEnCours c(CM_SUPPRIMER_PHOTO_PROF_TABLEAU_CLASSE);
    TTableStockage* tc = UniteClasses().Table();
    if (!tc) return true;
    TPositionSauvee position(tc);
    for (uint32_t i = 1; i <= classes.Nombre; ++i) {
        // A class that no longer exists is skipped and the others are still processed.
        if (!StockageAllerAuRecord(tc, classes[i])) continue;
        LongSet professeurs{};
        // The set is initialised and released on each turn, so the teachers of one class are not
        // carried over to the next.
        LongSetInitialiser(professeurs);
        ClasseCollecterProfesseurs(classes[i], professeurs);
        SupprimerPhotosTableauProfesseurs(professeurs);
        LongSetLiberer(professeurs);
    }
    return true;
}

namespace {
void EchangePhotosParDefaut() { RepertoireEchangePhotos = win::ProgramFolder().substr(0, 255); }
} // namespace

void InitialiserStockagePhotos() {
    EchangePhotosParDefaut();
    TBlocParametres bloc;
    bloc.Cle = kBlocEchangePhotos;
    bloc.Version = 1;
    bloc.Lire = [](rtl::Stream& flux, uint16_t) {
        uint8_t octets[256] = {};
        // A short read restores the default folder before reporting failure, so the variable never
        // holds half a block.
        if (flux.Read(octets, sizeof octets) != int32_t(sizeof octets)) {
            EchangePhotosParDefaut();
            return false;
        }
        // The first byte holds the length, 255 at most, so the text always fits in the 255 bytes
        // that follow.
        RepertoireEchangePhotos.assign(reinterpret_cast<const char*>(octets + 1), octets[0]);
        return true;
    };
    bloc.Ecrire = [](rtl::Stream& flux) {
        uint8_t octets[256] = {};
        const size_t n = std::min<size_t>(RepertoireEchangePhotos.size(), 255);
        octets[0] = uint8_t(n);
        std::memcpy(octets + 1, RepertoireEchangePhotos.data(), n);
        // The full 256 bytes go out even for a short path, because the reader accepts nothing
        // less: a path of 4 characters gives the byte 4, the text and 251 zeros.
        flux.Write(octets, sizeof octets);
    };
    bloc.ParDefaut = EchangePhotosParDefaut;
    RegistreCoquille().AjouterBlocParametres(std::move(bloc));
    // This hook and the next receive the identifier itself and build the path directly, with no
    // cursor move and no need for the record to exist. The two after them take a record number and
    // go through the table.
    PersonnesDonnees.PhotoExiste = [](uint32_t ident) {
        return FichierPhotoExiste(Repertoire(Personne::Eleve) + std::to_string(ident) + ".jpg");
    };
    PersonnesDonnees.SupprimerPhoto = [](uint32_t ident) {
        TCommandeEnCours c(CM_SUPPRIMER_PHOTO_ELEVE);
        EffacerFichierPhoto(Repertoire(Personne::Eleve) + std::to_string(ident) + ".jpg");
    };
    PersonnesDonnees.ProfesseurSansPhoto = [](uint32_t professeur) { return ProfesseurSansPhoto(professeur); };
    PersonnesDonnees.PhotoEleveJPEG = [](uint32_t eleve) {
        TFluxMemoire flux;
        LirePhotoEleve(eleve, flux);
        return flux.Octets();
    };
}

void FinaliserStockagePhotos() { RepertoireEchangePhotos.clear(); }

} // namespace tvl
