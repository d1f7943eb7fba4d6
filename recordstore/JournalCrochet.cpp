#include "recordstore/JournalCrochet.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <sys/stat.h>
#include <utility>
#include <vector>

#include "platform/windows/CodePages.h"
#include "recordstore/NetFichiers.h"
#include "recordstore/NetFile.h"
#include "recordstore/NetQa.h"

namespace tvl {

const char* const kTagJournal = ".JRN";
bool CopieJournalGardee = false;
std::function<void(const char* etape)> EtapeJournal;

namespace {

// Layout: the opening mark, the number of images, the images (tag on 8 bytes, record size, slot,
// record), then the closing mark, the length before it and the checksum of all that precedes it.
// Written in one go and pushed to the disk once: a journal whose closing checks out is committed,
// any other is a bracket that never finished.
constexpr char kOuverture[8] = {'T', 'V', 'L', 'J', 'R', 'N', '0', '1'};
constexpr char kEngagement[8] = {'E', 'N', 'G', 'A', 'G', 'E', '0', '1'};
// Written over the opening mark, pushed to the disk, before the first image goes into its file: a
// journal damaged past that point may have left the files half written. The checksum is that of
// the journal under its opening mark.
constexpr char kApplication[8] = {'T', 'V', 'L', 'J', 'R', 'N', 'A', 'P'};
constexpr size_t kTailleTag = 8;
constexpr size_t kTailleCloture = 8 + 8 + 8;
// No table record is larger than a change notice's image.
constexpr uint32_t kTailleMaxEnregistrement = 2048;

using Image = ImageJournal;

std::vector<Image> Images;
std::map<std::pair<std::string, uint32_t>, size_t> PositionImage;
std::map<std::string, uint32_t> FinTables;

struct CopieJournal {
    std::vector<Image> Images;
    std::map<std::pair<std::string, uint32_t>, size_t> PositionImage;
    std::map<std::string, uint32_t> FinTables;
};
// one copy a mark, the innermost last
std::vector<CopieJournal> CopieImages;

uint64_t Somme(const uint8_t* d, size_t n, uint64_t h = 14695981039346656037ull) {
    for (size_t i = 0; i < n; ++i) h = (h ^ d[i]) * 1099511628211ull;
    return h;
}

// The checksum of the journal's bytes as they were committed, under their opening mark.
uint64_t SommeEngagee(const std::vector<uint8_t>& o, size_t n) {
    const auto* ouverture = reinterpret_cast<const uint8_t*>(kOuverture);
    return Somme(o.data() + sizeof kOuverture, n - sizeof kOuverture, Somme(ouverture, sizeof kOuverture));
}

void Ajouter32(std::vector<uint8_t>& o, uint32_t v) {
    for (int i = 0; i < 4; ++i) o.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void Ajouter64(std::vector<uint8_t>& o, uint64_t v) {
    for (int i = 0; i < 8; ++i) o.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

uint32_t Lire32(const uint8_t* d) {
    return static_cast<uint32_t>(d[0]) | static_cast<uint32_t>(d[1]) << 8 | static_cast<uint32_t>(d[2]) << 16 |
           static_cast<uint32_t>(d[3]) << 24;
}

uint64_t Lire64(const uint8_t* d) { return static_cast<uint64_t>(Lire32(d)) | static_cast<uint64_t>(Lire32(d + 4)) << 32; }

// A table tag as the base's files have them: a point and up to six letters or digits.
bool TagPlausible(const std::string& tag) {
    if (tag.size() < 2 || tag.size() >= kTailleTag || tag[0] != '.') return false;
    for (size_t i = 1; i < tag.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(tag[i]);
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    }
    return true;
}

// Beside the main file, under its spelling and the tag's: only ever written so, it is looked for
// so, without the search for another spelling that a missing file would cost at every opening of
// the bracket.
std::string CheminJournal(const std::string& cheminBase) {
    const auto barre = cheminBase.rfind('/');
    const auto point = cheminBase.rfind('.');
    const bool aExtension = point != std::string::npos && (barre == std::string::npos || point > barre);
    return (aExtension ? cheminBase.substr(0, point) : cheminBase) + kTagJournal;
}

bool JournalPresent(const std::string& chemin) {
    struct stat st;
    return ::stat(win::NativePath(chemin).c_str(), &st) == 0;
}

// A journal whose images are all in their files: its opening mark wiped, it commits nothing.
bool Desarmer(FluxFichier& flux) {
    const uint8_t zeros[sizeof kOuverture] = {};
    flux.Positionner(0);
    return flux.Taille() == 0 || flux.Ecrire(zeros, sizeof zeros) == static_cast<int64_t>(sizeof zeros);
}

bool Marque(const std::vector<uint8_t>& o, const char (&marque)[8]) {
    return o.size() >= sizeof marque && std::memcmp(o.data(), marque, sizeof marque) == 0;
}

bool Arme(const std::vector<uint8_t>& o) { return Marque(o, kOuverture) || Marque(o, kApplication); }

// What a write of the opening mark stopped short leaves over the wiped one: a journal never
// committed. Any other mark was put there by something else.
bool OuvertureInterrompue(const std::vector<uint8_t>& o) {
    for (size_t i = 0; i < o.size() && i < sizeof kOuverture; ++i)
        if (o[i] != 0 && o[i] != static_cast<uint8_t>(kOuverture[i])) return false;
    return true;
}
// The committed images of the journal's bytes; False when the journal is not committed.
bool DecoderJournal(const std::vector<uint8_t>& o, std::vector<Image>& images) {
    if (o.size() < sizeof kOuverture + 4 + kTailleCloture || !Arme(o)) return false;
    const size_t corps = o.size() - kTailleCloture;
    const uint8_t* cloture = o.data() + corps;
    if (std::memcmp(cloture, kEngagement, sizeof kEngagement) != 0 || Lire64(cloture + 8) != corps ||
        Lire64(cloture + 16) != SommeEngagee(o, corps))
        return false;
    const uint32_t nombre = Lire32(o.data() + sizeof kOuverture);
    size_t p = sizeof kOuverture + 4;
    for (uint32_t i = 0; i < nombre; ++i) {
        if (p + kTailleTag + 8 > corps) return false;
        Image im;
        const size_t n = std::min<size_t>(o[p], kTailleTag - 1);
        im.Tag.assign(reinterpret_cast<const char*>(o.data() + p + 1), n);
        im.TailleDisque = Lire32(o.data() + p + kTailleTag);
        im.Slot = Lire32(o.data() + p + kTailleTag + 4);
        p += kTailleTag + 8;
        if (!TagPlausible(im.Tag) || im.TailleDisque == 0 || im.TailleDisque > kTailleMaxEnregistrement || im.Slot == 0 ||
            p + im.TailleDisque > corps)
            return false;
        im.Octets.assign(o.begin() + static_cast<std::ptrdiff_t>(p), o.begin() + static_cast<std::ptrdiff_t>(p + im.TailleDisque));
        p += im.TailleDisque;
        images.push_back(std::move(im));
    }
    return p == corps;
}

// Each image into its table file, a file at a time in the order of the first image that names it,
// each file pushed to the disk. A table file that is missing is made again as a new one is, its
// reserved first slot included.
// With anciens, each image's slot as the file held it before is kept there (empty past its end).
bool EcrireImages(const std::string& cheminBase, const std::vector<Image>& images, std::string& tagEnEchec,
                  std::vector<std::vector<uint8_t>>* anciens = nullptr) {
    if (anciens) anciens->assign(images.size(), {});
    std::vector<const Image*> premieres;
    for (const Image& im : images)
        if (std::none_of(premieres.begin(), premieres.end(), [&](const Image* p) { return p->Tag == im.Tag; })) premieres.push_back(&im);
    for (const Image* premiere : premieres) {
        const std::string& tag = premiere->Tag;
        const std::string chemin = CheminReel(CheminAvecTag(cheminBase, tag));
        FichierEnregistrements f;
        bool ok = true;
        if (FichierExiste(chemin)) {
            OuvrirFichierReseau(chemin, kModeReseau, 1, f, true);
        } else {
            FichierCreer(chemin, kModeReseau, 1, f);
            const std::vector<uint8_t> reserve(premiere->TailleDisque, 0xFF);
            ok = f.Flux && f.Flux->Ecrire(reserve.data(), premiere->TailleDisque) == premiere->TailleDisque;
        }
        ok = ok && f.Flux != nullptr;
        int64_t fin = ok ? f.Flux->Taille() : 0;
        const int64_t finAvant = fin;
        for (size_t i = 0; i < images.size(); ++i) {
            const Image& im = images[i];
            if (!ok) break;
            if (im.Tag != tag) continue;
            const int64_t position = static_cast<int64_t>(im.Slot) * im.TailleDisque;
            if (anciens && position + im.TailleDisque <= fin) {
                std::vector<uint8_t>& ancien = (*anciens)[i];
                ancien.resize(im.TailleDisque);
                f.Flux->Positionner(position);
                if (f.Flux->Lire(ancien.data(), im.TailleDisque) != im.TailleDisque) ancien.clear();
            }
            // slots between the end of the file and the image are free ones, never zeros
            const int64_t debutLibres = (fin + im.TailleDisque - 1) / im.TailleDisque * im.TailleDisque;
            if (debutLibres < position) {
                const std::vector<uint8_t> libres(static_cast<size_t>(position - debutLibres), 0xFF);
                f.Flux->Positionner(debutLibres);
                ok = f.Flux->Ecrire(libres.data(), static_cast<int64_t>(libres.size())) == static_cast<int64_t>(libres.size());
            }
            f.Flux->Positionner(position);
            ok = ok && f.Flux->Ecrire(im.Octets.data(), im.TailleDisque) == im.TailleDisque;
            fin = std::max(fin, position + im.TailleDisque);
            SignalerEtapeJournal("table");
        }
        // a file made longer says so in its reserved slot, written once the new slots are
        if (ok && fin > finAvant) {
            std::vector<uint8_t> reserve(premiere->TailleDisque);
            CoderSlotReserve(reserve.data(), reserve.size(), static_cast<uint32_t>(fin / premiere->TailleDisque));
            f.Flux->Positionner(0);
            ok = f.Flux->Ecrire(reserve.data(), premiere->TailleDisque) == premiere->TailleDisque;
        }
        ok = ok && f.Flux->Vider();
        FichierFermer(f);
        if (!ok) {
            tagEnEchec = tag;
            return false;
        }
    }
    return true;
}

// Every image fits a table of the base: its tag declared, its size that table's record, its slot
// in the file or among the next ones the journal's images of that table add. Nothing else is ever
// written by a bracket; anything else would write beside the base or over neighbouring records.
bool ImagesConformes(const std::string& cheminBase, const std::vector<Image>& images) {
    // by table: the slots its file holds, and the journal's slots past them (taken one after the
    // other from the file's end)
    std::map<std::string, std::pair<int64_t, int64_t>> tables;
    for (const Image& im : images) {
        const DescripteurTable* e = nullptr;
        for (int32_t i = 1; !e && i <= ReseauNombreTables(); ++i)
            if (ReseauEntree(i)->Tag == im.Tag && ReseauEntree(i)->MemoireVersDisque) e = ReseauEntree(i);
        if (!e || static_cast<int64_t>(im.TailleDisque) != e->TailleDisque || im.Slot == 0) return false;
        auto [it, nouvelle] = tables.try_emplace(im.Tag, 0, 0);
        if (nouvelle) {
            const int64_t octets = std::max<int64_t>(0, TailleFichier(CheminAvecTag(cheminBase, im.Tag)));
            it->second.first = std::max<int64_t>(1, (octets + im.TailleDisque - 1) / im.TailleDisque);
        }
        if (static_cast<int64_t>(im.Slot) >= it->second.first) ++it->second.second;
    }
    for (const Image& im : images) {
        const auto& [fichier, nouveaux] = tables[im.Tag];
        if (static_cast<int64_t>(im.Slot) >= fichier + nouveaux) return false;
    }
    return true;
}

// A copy of the journal as it was found, among the previous versions beside the base.
bool GarderJournal(const std::string& chemin, const std::vector<uint8_t>& o) {
    std::string ancien = chemin;
    NomFichierAncien(ancien);
    if (!PreparerDossierAncien(ancien)) return false;
    FichierEnregistrements f;
    FichierCreer(ancien, kModeReseau, 1, f);
    const int64_t n = static_cast<int64_t>(o.size());
    const bool ok = f.Flux && (n == 0 || f.Flux->Ecrire(o.data(), n) == n) && f.Flux->Vider();
    FichierFermer(f);
    return ok;
}

} // namespace

void JournalAjouterImage(const std::string& tag, uint32_t tailleDisque, uint32_t slot, const void* image) {
    const auto cle = std::make_pair(tag, slot);
    const auto it = PositionImage.find(cle);
    Image* im = nullptr;
    if (it != PositionImage.end()) {
        im = &Images[it->second];
    } else {
        PositionImage.emplace(cle, Images.size());
        im = &Images.emplace_back();
        im->Tag = tag;
        im->Slot = slot;
    }
    im->TailleDisque = tailleDisque;
    const auto* d = static_cast<const uint8_t*>(image);
    im->Octets.assign(d, d + tailleDisque);
    uint32_t& fin = FinTables[tag];
    fin = std::max(fin, slot + 1);
}

bool JournalVide() { return Images.empty(); }

uint32_t JournalFinTable(const std::string& tag) {
    const auto it = FinTables.find(tag);
    return it == FinTables.end() ? 0 : it->second;
}

void JournalOublier() {
    Images.clear();
    PositionImage.clear();
    FinTables.clear();
}

void JournalMemoriser() { CopieImages.push_back({Images, PositionImage, FinTables}); }

void JournalRestaurer() {
    if (CopieImages.empty()) return;
    Images = std::move(CopieImages.back().Images);
    PositionImage = std::move(CopieImages.back().PositionImage);
    FinTables = std::move(CopieImages.back().FinTables);
    CopieImages.pop_back();
}

void JournalOublierMemoire() {
    if (!CopieImages.empty()) CopieImages.pop_back();
}

bool JournalEngager(const std::string& cheminBase) {
    std::vector<uint8_t> o(kOuverture, kOuverture + sizeof kOuverture);
    Ajouter32(o, static_cast<uint32_t>(Images.size()));
    for (const Image& im : Images) {
        uint8_t tag[kTailleTag] = {};
        tag[0] = static_cast<uint8_t>(std::min(im.Tag.size(), kTailleTag - 1));
        std::memcpy(tag + 1, im.Tag.data(), tag[0]);
        o.insert(o.end(), tag, tag + kTailleTag);
        Ajouter32(o, im.TailleDisque);
        Ajouter32(o, im.Slot);
        o.insert(o.end(), im.Octets.begin(), im.Octets.end());
    }
    const uint64_t somme = Somme(o.data(), o.size());
    const uint64_t corps = o.size();
    o.insert(o.end(), kEngagement, kEngagement + sizeof kEngagement);
    Ajouter64(o, corps);
    Ajouter64(o, somme);
    // written over the previous one in place: neither made nor removed at each bracket, which
    // would make the file system flush its own journal
    const std::string chemin = CheminJournal(cheminBase);
    FichierEnregistrements f;
    if (JournalPresent(chemin)) OuvrirFichierReseau(chemin, kModeReseau, 1, f, true);
    else FichierCreer(chemin, kModeReseau, 1, f);
    const int64_t taille = static_cast<int64_t>(o.size());
    bool ok = f.Flux && (f.Flux->Taille() <= taille || f.Flux->Tronquer(taille));
    ok = ok && f.Flux->Ecrire(o.data(), taille) == taille;
    SignalerEtapeJournal("journal");
    ok = ok && f.Flux->Vider();
    if (!ok && f.Flux) Desarmer(*f.Flux);
    FichierFermer(f);
    if (ok) SignalerEtapeJournal("engage");
    return ok;
}

bool JournalAppliquer(const std::string& cheminBase, std::string& tagEnEchec) {
    std::vector<Image> images;
    images.swap(Images);
    JournalOublier();
    FichierEnregistrements f;
    OuvrirFichierReseau(CheminJournal(cheminBase), kModeReseau, 1, f, true);
    if (f.Flux) f.Flux->Positionner(0);
    if (!f.Flux || f.Flux->Ecrire(kApplication, sizeof kApplication) != static_cast<int64_t>(sizeof kApplication) || !f.Flux->Vider()) {
        // still committed under its opening mark: the next opening of the bracket writes it
        FichierFermer(f);
        tagEnEchec = kTagJournal;
        return false;
    }
    SignalerEtapeJournal("marque");
    if (!EcrireImages(cheminBase, images, tagEnEchec)) {
        FichierFermer(f);
        return false;
    }
    Desarmer(*f.Flux);
    FichierFermer(f);
    SignalerEtapeJournal("fin");
    return true;
}

std::vector<ImageJournal> JournalImagesEngagees(const std::string& cheminBase) {
    std::vector<Image> images;
    const std::string chemin = CheminJournal(cheminBase);
    if (!JournalPresent(chemin)) return images;
    FichierEnregistrements f;
    FichierOuvrir(chemin, kModeLecture, 1, f);
    if (!f.Flux) return images;
    std::vector<uint8_t> o(static_cast<size_t>(std::max<int64_t>(0, f.Flux->Taille())));
    f.Flux->Positionner(0);
    const bool lu = f.Flux->Lire(o.data(), static_cast<int64_t>(o.size())) == static_cast<int64_t>(o.size());
    FichierFermer(f);
    if (!lu || !Arme(o) || !DecoderJournal(o, images) || !ImagesConformes(cheminBase, images)) images.clear();
    return images;
}

RepriseJournal ReprendreJournal(const std::string& cheminBase, std::vector<ImageJournal>* reprises) {
    const std::string chemin = CheminJournal(cheminBase);
    if (!JournalPresent(chemin)) return RepriseJournal::Aucune;
    FichierEnregistrements f;
    OuvrirFichierReseau(chemin, kModeReseau, 1, f, true);
    if (!f.Flux) return RepriseJournal::Echec;
    // the opening mark alone first: a journal used and wiped is the usual case, read at each opening
    std::vector<uint8_t> o(sizeof kOuverture);
    f.Flux->Positionner(0);
    const int64_t debut = f.Flux->Lire(o.data(), static_cast<int64_t>(o.size()));
    if (debut < 0) return RepriseJournal::Echec;
    o.resize(static_cast<size_t>(debut));
    if (std::all_of(o.begin(), o.end(), [](uint8_t b) { return b == 0; })) return RepriseJournal::Aucune;
    // the images are checked against the tables: until they are declared the journal waits
    if (ReseauNombreTables() == 0) return RepriseJournal::Differee;
    const bool commencee = Marque(o, kApplication);
    if (!Arme(o) && OuvertureInterrompue(o)) return Desarmer(*f.Flux) ? RepriseJournal::Annulee : RepriseJournal::Echec;
    o.resize(static_cast<size_t>(std::max<int64_t>(0, f.Flux->Taille())));
    f.Flux->Positionner(0);
    if (f.Flux->Lire(o.data(), static_cast<int64_t>(o.size())) != static_cast<int64_t>(o.size())) return RepriseJournal::Echec;
    std::vector<Image> images;
    const bool decode = Arme(o) && DecoderJournal(o, images);
    // never committed, or damaged before the table files were touched: they are as they were
    if (!decode && Marque(o, kOuverture)) return Desarmer(*f.Flux) ? RepriseJournal::Annulee : RepriseJournal::Echec;
    if (!decode || !ImagesConformes(cheminBase, images)) {
        CopieJournalGardee = GarderJournal(chemin, o);
        // once its images may have started to go in, the journal says what the files lack: it
        // stays in place; one refused before any went in is set aside once its copy is kept
        if (!decode || commencee) return RepriseJournal::Endommagee;
        if (CopieJournalGardee) Desarmer(*f.Flux);
        return RepriseJournal::Rejetee;
    }
    std::string tag;
    std::vector<std::vector<uint8_t>> anciens;
    if (!EcrireImages(cheminBase, images, tag, reprises ? &anciens : nullptr)) return RepriseJournal::Echec;
    if (reprises) {
        for (size_t i = 0; i < images.size(); ++i) images[i].Ancien = std::move(anciens[i]);
        *reprises = std::move(images);
    }
    return Desarmer(*f.Flux) ? RepriseJournal::Terminee : RepriseJournal::Echec;
}

} // namespace tvl
