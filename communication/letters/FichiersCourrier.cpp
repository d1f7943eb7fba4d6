/*
 * Turns letter files into a header plus RTF text and back into header bytes, and maps letter names
 * to paths around the open base. Reading goes through LireOctetsCourrier, which picks a layout by
 * version, converts the header and locates the text; writing has the one current layout. A name
 * must pass its check before CheminFichierCourrier builds a path from it. The searches for a free
 * name or number only look at the folder, so CreerFichierExclusif, which refuses a taken name,
 * settles a race between stations. The folders follow the globals CheminBase and DossierOriginaux
 * at each call.
 */
#include "communication/letters/FichiersCourrier.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "controls/AdministrationPourEcrans.h"
#include "controls/ParametresSession.h"
#include "platform/windows/CodePages.h"
#include "recordstore/NetQa.h"
#include "tables/emploidutemps/DossierDocumentsJoints.h"

namespace tvl {

namespace {

// Little-endian fields of a letter header, every read checked against the bytes there are.
class LecteurEnteteCourrier {
public:
    // Holds a view, not a copy: the bytes must outlive the reader.
    explicit LecteurEnteteCourrier(std::string_view o) : o_(o) {}
    // The accessors below index without a test of their own, so the caller first asks here with
    // the end offset of the farthest field it will read.
    bool Tient(size_t fin) const { return fin <= o_.size(); }
    int32_t I32(size_t p) const {
        uint32_t v = 0;
        // Assembled from the highest byte down, so the result does not depend on the machine's
        // byte order: 09 00 00 00 gives 9.
        for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(o_[p + i]);
        return static_cast<int32_t>(v);
    }
    uint8_t U8(size_t p) const { return static_cast<uint8_t>(o_[p]); }
    double F64(size_t p) const {
        uint64_t v = 0;
        for (int i = 7; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(o_[p + i]);
        double d;
        std::memcpy(&d, &v, sizeof d);
        return d;
    }
    // A short string of at most n characters; a length byte beyond the field is cut to it.
    std::string Court(size_t p, size_t n) const {
        // The field takes n + 1 bytes, length first: a 25-character name at 268 ends at 293 and
        // the next field starts at 294.
        const size_t l = std::min<size_t>(U8(p), n);
        return std::string(o_.substr(p + 1, l));
    }

private:
    std::string_view o_;
};

// The Poser functions write in place and never grow the text: it must already have its full size.
void PoserI32Courrier(std::string& o, size_t p, int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) o[p + i] = static_cast<char>((u >> (8 * i)) & 0xFF);
}

void PoserF64Courrier(std::string& o, size_t p, double d) {
    uint64_t v;
    std::memcpy(&v, &d, sizeof v);
    for (int i = 0; i < 8; ++i) o[p + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A longer text is cut silently, and the bytes after a shorter one keep what the buffer held. n
// must stay within 255 to fit the length byte.
void PoserCourtCourrier(std::string& o, size_t p, const std::string& s, size_t n) {
    const size_t l = std::min(s.size(), n);
    o[p] = static_cast<char>(l);
    std::memcpy(o.data() + p + 1, s.data(), l);
}

// Versions 1 and 2 end with the record count at 372, hence 376; the next layout adds the recipient
// number at 376 and a byte at 380.
constexpr size_t kTailleEnteteAncien = 376, kTailleEnteteVersion3 = 384, kTailleEnregistrementSaute = 20;

// The fields every version shares up to offset 371; version 1 had shorter names and no label.
void LireCommunCourrier(const LecteurEnteteCourrier& l, EnteteCourrier& e, bool version1) {
    e.Version = l.I32(0);
    e.AdresseConvertie = l.I32(4);
    e.TexteReserve = l.Court(8, 255);
    e.NombreReserve = l.I32(264);
    // With 20 characters the name fills 268 to 288, which is why version 1's first name starts at
    // 289 instead of 294.
    e.NomEleve = l.Court(268, version1 ? 20 : 25);
    e.PrenomEleve = l.Court(version1 ? 289 : 294, version1 ? 20 : 25);
    e.DateNaissanceEleve = l.F64(320);
    e.DateCourrier = l.F64(328);
    if (!version1) e.LibelleLettreType = l.Court(336, 24);
    e.Categorie = l.U8(361);
    e.EnteteEtablissement = l.U8(362);
    for (int i = 0; i < 3; ++i) e.Reserve1[i] = l.U8(363 + i);
    e.Numerote = l.U8(366);
    e.CadreAdresse = l.U8(367);
    e.Reserve2 = l.U8(368);
}

bool EstRtfCourrier(std::string_view o) { return o.substr(0, 5) == "{\\rtf"; }

} // namespace

std::string EcrireEnteteCourrier(const EnteteCourrier& e) {
    // Starting from zeros fixes the gaps no field covers (369 to 371, 377 to 383, 393 to 399), so
    // equal headers give equal bytes.
    std::string o(kTailleEnteteCourrier, '\0');
    // A header read from an older file still carries that file's number; it must be set to 9
    // before writing, since the layout laid down here is version 9's.
    PoserI32Courrier(o, 0, e.Version);
    PoserI32Courrier(o, 4, e.AdresseConvertie);
    PoserCourtCourrier(o, 8, e.TexteReserve, 255);
    PoserI32Courrier(o, 264, e.NombreReserve);
    PoserCourtCourrier(o, 268, e.NomEleve, 25);
    PoserCourtCourrier(o, 294, e.PrenomEleve, 25);
    PoserF64Courrier(o, 320, e.DateNaissanceEleve);
    PoserF64Courrier(o, 328, e.DateCourrier);
    PoserCourtCourrier(o, 336, e.LibelleLettreType, 24);
    o[361] = static_cast<char>(e.Categorie);
    o[362] = static_cast<char>(e.EnteteEtablissement);
    for (int i = 0; i < 3; ++i) o[363 + i] = static_cast<char>(e.Reserve1[i]);
    o[366] = static_cast<char>(e.Numerote);
    o[367] = static_cast<char>(e.CadreAdresse);
    o[368] = static_cast<char>(e.Reserve2);
    PoserI32Courrier(o, 372, e.NumeroDestinataire);
    o[376] = static_cast<char>(e.Reserve3);
    PoserF64Courrier(o, 384, e.DateTampon);
    o[392] = static_cast<char>(e.LettreTypeUtilisateur);
    return o;
}

const char* CleRefusCourrier(RefusCourrier refus) {
    switch (refus) {
    case RefusCourrier::Aucun: return "";
    case RefusCourrier::Tronque: return "EcnCourrierFichierTronque";
    case RefusCourrier::PasDeTexte: return "EcnCourrierFichierSansTexte";
    }
    return "";
}

LectureCourrier LireOctetsCourrier(std::string_view octets, bool enteteSeul) {
    LectureCourrier r;
    const LecteurEnteteCourrier l(octets);
    if (!l.Tient(4)) {
        r.Refus = RefusCourrier::Tronque;
        return r;
    }
    const int32_t version = l.I32(0);
    r.VersionLue = version;
    EnteteCourrier& e = r.Entete;
    size_t debut = 0;
    // Zero and negative numbers also come here and are read with the 384-byte layout.
    if (version <= 6) {
        const size_t taille = (version == 1 || version == 2) ? kTailleEnteteAncien : kTailleEnteteVersion3;
        if (!l.Tient(taille)) {
            r.Refus = RefusCourrier::Tronque;
            return r;
        }
        LireCommunCourrier(l, e, version == 1);
        // Versions 1 and 2 store no recipient number; 1 is supplied.
        e.NumeroDestinataire = (version == 1 || version == 2) ? 1 : l.I32(376);
        if (version != 1 && version != 2) e.Reserve3 = l.U8(380);
        e.DateTampon = 0;
        // The count is a file's word: it may not reach past the file's end.
        const int64_t n = l.I32(372);
        // The product is made in 64 bits so a huge count cannot wrap, and the subtraction cannot
        // go below zero after the Tient test. A version 3 file of 1000 bytes has 616 after its
        // header, so 30 records pass and 31 are refused.
        if (n < 0 || static_cast<uint64_t>(n) * kTailleEnregistrementSaute > octets.size() - taille) {
            r.Refus = RefusCourrier::Tronque;
            return r;
        }
        // The records are stepped over unread: version 2 with 3 records has its text at 376 + 60 =
        // 436.
        debut = taille + static_cast<size_t>(n) * kTailleEnregistrementSaute;
        r.Conversion = ConversionCourrier::AdresseAuto;
    } else {
        // Version 7 keeps exactly one skipped record after the 400 bytes, so its text starts at
        // 420. Versions above 9 are read as version 9.
        const size_t taille = kTailleEnteteCourrier + (version == 7 ? kTailleEnregistrementSaute : 0);
        if (!l.Tient(taille)) {
            r.Refus = RefusCourrier::Tronque;
            return r;
        }
        LireCommunCourrier(l, e, false);
        e.NumeroDestinataire = l.I32(372);
        e.Reserve3 = l.U8(376);
        e.DateTampon = l.F64(384);
        e.LettreTypeUtilisateur = l.U8(392);
        debut = taille;
        if (version == 7) r.Conversion = ConversionCourrier::AdresseAuto;
        else if (version >= 9 && e.AdresseConvertie <= 0) r.Conversion = ConversionCourrier::JetonsAdresse;
    }
    // Categories of the older numbering, to today's codes.
    if (version <= 7) {
        // Categories 0 to 2 keep their code; everything above falls into 10.
        if (e.Categorie > 2) e.Categorie = 10;
        e.LettreTypeUtilisateur = 1;
    } else if (version == 8) {
        const std::string& libelle = e.LibelleLettreType;
        // In version 8 the label wins over the stored number: "Retenue" gives 4 whatever the byte
        // says. Only without a known label does the number shift, 3 becoming 8.
        if (libelle == "Devoir supl") e.Categorie = 3;
        else if (libelle == "Exclusion_cours") e.Categorie = 5;
        else if (libelle == "Retenue") e.Categorie = 4;
        else if (libelle == "TIG") e.Categorie = 6;
        else if (libelle == "site internet") e.Categorie = 12;
        else if (e.Categorie > 2) e.Categorie = static_cast<uint8_t>(e.Categorie + 5);
        e.LettreTypeUtilisateur = 1;
    } else if (r.Conversion == ConversionCourrier::JetonsAdresse) {
        // From version 9 the stored flag stands unless the address is still to convert.
        e.LettreTypeUtilisateur = 1;
    }
    const std::string_view texte = octets.substr(debut);
    // The size tests above keep debut within the file, so substr cannot throw. A refusal here
    // still returns the converted header, with Rtf left empty.
    if (!enteteSeul && !EstRtfCourrier(texte)) {
        r.Refus = texte.empty() ? RefusCourrier::Tronque : RefusCourrier::PasDeTexte;
        return r;
    }
    r.Rtf.assign(texte);
    return r;
}

int32_t LireVersionFichierCourrier(const std::string& chemin) {
    QFile f(win::ToQString(chemin));
    // The 0 of a failure looks the same as a file whose number is 0.
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QByteArray o = f.read(4);
    if (o.size() != 4) return 0;
    return LecteurEnteteCourrier(std::string_view(o.constData(), 4)).I32(0);
}

bool EstExtensionArchive(std::string_view nom) {
    if (nom.size() < 3) return false;
    // Only the ending counts, not even a dot: this chooses the kind of name, and
    // EstNomArchiveCourrier judges whether it is well formed.
    const std::string_view e = nom.substr(nom.size() - 3);
    return e == "ACO" || e == "ACP" || e == "ACR" || e == "ACM" || e == "ACN" || e == "ACI";
}

bool EstNomArchiveCourrier(std::string_view nom) {
    // The length is tested first, so the later substr calls stay in range. "00000012.ACO" passes;
    // "12.ACO" does not.
    if (nom.size() != 12 || nom.substr(8, 3) != ".AC" || !EstExtensionArchive(nom)) return false;
    return std::all_of(nom.begin(), nom.begin() + 8, [](char c) { return c >= '0' && c <= '9'; });
}

bool EstNomLettreTypeSur(std::string_view nom) {
    if (nom.size() <= 4 || nom.size() > 255 || nom.substr(nom.size() - 4) != ".COU") return false;
    if (nom.find('/') != std::string_view::npos || nom.find('\\') != std::string_view::npos) return false;
    if (nom.find("..") != std::string_view::npos || nom.front() == '.') return false;
    // The cast matters: accented 1252 characters are negative where char is signed and would be
    // taken for control characters.
    return std::none_of(nom.begin(), nom.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

std::string ExtensionArchiveCategorie(uint8_t categorie) {
    if (categorie == 11) return ".ACP";
    if (categorie == 12) return ".ACR";
    if (categorie >= 13 && categorie <= 16) return ".ACM";
    if (categorie == 17) return ".ACN";
    if (categorie == 18) return ".ACI";
    return ".ACO";
}

// A text already of 8 characters or more is left alone: "12" becomes "00000012".
void CompleterZeros(std::string& texte) {
    while (texte.size() < 8) texte.insert(texte.begin(), '0');
}

std::string CandidatNomLettreType(const std::string& libelle, int rang, bool court) {
    // The same 24 characters as the header's label field.
    const std::string l = libelle.substr(0, 24);
    std::string base;
    // With court, "Convocation parents" tries "Convocat", then "Convo-1" up to "Convo-99": five
    // characters leave room for the dash and two digits within eight.
    if (rang == 0) base = (court && l.size() > 8) ? l.substr(0, 8) : l;
    else base = ((court && l.size() > 5) ? l.substr(0, 5) : l) + "-" + std::to_string(rang);
    return NomFichierPourLibelle(base, "x.COU");
}

bool FichierExisteDansDossier(const std::string& dossier, const std::string& nom, std::string* trouve) {
    const QDir d(win::ToQString(dossier));
    const QString cherche = win::ToQString(nom);
    // On an exact hit trouve receives the name as asked. The listing is needed where the disk
    // distinguishes case, and it includes hidden files so that they count as taken too.
    if (QFileInfo::exists(d.filePath(cherche))) {
        if (trouve) *trouve = nom;
        return true;
    }
    for (const QString& n : d.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (n.compare(cherche, Qt::CaseInsensitive) == 0) {
            if (trouve) *trouve = win::FromQString(n);
            return true;
        }
    }
    return false;
}

std::string NomLettreTypeLibre(const std::string& dossier, const std::string& libelle, bool court) {
    for (int i = 0; i < 100; ++i) {
        const std::string nom = CandidatNomLettreType(libelle, i, court);
        if (!FichierExisteDansDossier(dossier, nom)) return nom;
    }
    return {};
}

// An empty folder gives 1, and gaps are not refilled: 00000003 and 00000007 give 8.
uint32_t ProchainNumeroArchive(const std::string& dossier, const std::string& extension) {
    uint32_t plusHaut = 0;
    const QDir d(win::ToQString(dossier));
    for (const QString& n : d.entryList(QStringList{"*" + win::ToQString(extension)}, QDir::Files | QDir::Hidden)) {
        const std::string nom = win::FromQString(n);
        // QDir's pattern ignores case, so the name is checked again exactly; it also guarantees
        // eight digits, which stoul can neither reject nor overflow.
        if (!EstNomArchiveCourrier(nom) || nom.substr(8) != extension) continue;
        plusHaut = std::max<uint32_t>(plusHaut, static_cast<uint32_t>(std::stoul(nom.substr(0, 8))));
    }
    return plusHaut + 1;
}

std::string DossierCourriersDeBase(const std::string& cheminBase) {
    if (cheminBase.empty()) return {};
    const QFileInfo base(win::ToQString(cheminBase));
    // Only the last extension goes: "/d/a.b.c" gives "/d/a.b.Courriers/". A relative path is
    // resolved against the current directory.
    return win::FromQString(base.absolutePath() + "/" + base.completeBaseName() + ".Courriers/");
}

std::string RepertoireCourrier() {
    const std::string d = DossierCourriersDeBase(CheminBase);
    return d.empty() ? d : d + "Courrier/";
}

std::string RepertoireArchive() {
    const std::string d = DossierCourriersDeBase(CheminBase);
    return d.empty() ? d : d + "Archive/";
}

std::string DossierOriginaux;

std::string RepertoireOriginaux() {
    if (DossierOriginaux.empty()) return ObtenirRepertoireExecutable() + "Originaux/";
    return DossierOriginaux.back() == '/' ? DossierOriginaux : DossierOriginaux + '/';
}

bool CourrierNomsCourts() { return AdministrationEcrans.NomFichierDos(); }

std::string CheminFichierCourrier(const std::string& nom, bool depuisOriginaux) {
    // An archive ending decides first, and depuisOriginaux then has no effect.
    if (EstExtensionArchive(nom)) {
        const std::string d = RepertoireArchive();
        return EstNomArchiveCourrier(nom) && !d.empty() ? d + nom : std::string();
    }
    if (!EstNomLettreTypeSur(nom)) return {};
    const std::string courrier = RepertoireCourrier();
    // Without a base even the originals are refused, although their folder does not depend on it.
    if (courrier.empty()) return {};
    const std::string d = depuisOriginaux ? RepertoireOriginaux() : courrier;
    // Stored names are found whatever their case on disk.
    std::string trouve = nom;
    // When nothing matches, trouve keeps the requested name, so the path can also serve for a file
    // yet to be created.
    FichierExisteDansDossier(d, nom, &trouve);
    return d + trouve;
}

bool LireFichierEntier(const std::string& chemin, std::string& octets) {
    QFile f(win::ToQString(chemin));
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray o = f.readAll();
    // readAll can return a partial content on an error, so the state is tested before octets is
    // touched.
    if (f.error() != QFileDevice::NoError) return false;
    octets.assign(o.constData(), static_cast<size_t>(o.size()));
    return true;
}

bool RemplacerFichier(const std::string& chemin, std::string_view octets) {
    QSaveFile f(win::ToQString(chemin));
    if (!f.open(QIODevice::WriteOnly)) return false;
    if (f.write(octets.data(), static_cast<qint64>(octets.size())) != static_cast<qint64>(octets.size())) {
        // Until commit the target is untouched; cancelling drops the temporary file.
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

bool CreerFichierExclusif(const std::string& chemin, std::string_view octets, bool& existe) {
    existe = false;
    const QByteArray cible = QFile::encodeName(win::ToQString(chemin));
    QByteArray modele = cible;
    // The temporary file sits in the target's folder because a hard link cannot cross file
    // systems. "00000012.ACO" is prepared as ".00000012.ACO." plus six characters, which the
    // archive numbering does not match.
    const int barre = modele.lastIndexOf('/');
    modele.insert(barre + 1, ".");
    modele += ".XXXXXX";
    // mkstemp writes the name it chose into modele, which the later link and unlink calls use.
    const int fd = ::mkstemp(modele.data());
    if (fd < 0) return false;
    bool ecrit = true;
    for (size_t fait = 0; fait < octets.size();) {
        // A write may take only part of the bytes or be interrupted by a signal: the loop resumes
        // where it stopped.
        const ssize_t n = ::write(fd, octets.data() + fait, octets.size() - fait);
        if (n <= 0) {
            if (n < 0 && errno == EINTR) continue;
            ecrit = false;
            break;
        }
        fait += static_cast<size_t>(n);
    }
    // The data must reach the disk before the name appears. mkstemp creates the file for its owner
    // only, so the mode is then widened to let others read it.
    ecrit = ecrit && ::fsync(fd) == 0;
    ::fchmod(fd, 0644);
    // close stands first so that it runs even after a failed write.
    ecrit = ::close(fd) == 0 && ecrit;
    if (!ecrit) {
        ::unlink(modele.constData());
        return false;
    }
    // The complete file takes the name only if nobody has it: a link is refused over a name.
    const int lien = ::link(modele.constData(), cible.constData());
    // Saved at once, because unlink may overwrite errno.
    const int erreur = errno;
    ::unlink(modele.constData());
    if (lien == 0) return true;
    // Lets the caller tell a taken name, worth another try under the next one, from any other
    // failure.
    existe = erreur == EEXIST;
    return false;
}

} // namespace tvl
