#include "recordstore/JournalCrochet.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <sys/stat.h>
#include <utility>
#include <vector>

#include "platform/windows/CodePages.h"
#include "recordstore/NetFile.h"
#include "recordstore/NetQa.h"

namespace tvl {

const char* const kTagJournal = ".JRN";
std::function<void(const char* etape)> EtapeJournal;

namespace {

// Layout: the opening mark, the number of images, the images (tag on 8 bytes, record size, slot,
// record), then the closing mark, the length before it and the checksum of all that precedes it.
// Written in one go and pushed to the disk once: a journal whose closing checks out is committed,
// any other is a bracket that never finished.
constexpr char kOuverture[8] = {'T', 'V', 'L', 'J', 'R', 'N', '0', '1'};
constexpr char kEngagement[8] = {'E', 'N', 'G', 'A', 'G', 'E', '0', '1'};
constexpr size_t kTailleTag = 8;
constexpr size_t kTailleCloture = 8 + 8 + 8;
// No table record is larger than a change notice's image.
constexpr uint32_t kTailleMaxEnregistrement = 2048;

struct Image {
    std::string Tag;
    uint32_t TailleDisque = 0;
    uint32_t Slot = 0;
    std::vector<uint8_t> Octets;
};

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

uint64_t Somme(const uint8_t* d, size_t n) {
    uint64_t h = 14695981039346656037ull;
    for (size_t i = 0; i < n; ++i) h = (h ^ d[i]) * 1099511628211ull;
    return h;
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

bool Arme(const std::vector<uint8_t>& o) { return o.size() >= sizeof kOuverture && std::memcmp(o.data(), kOuverture, sizeof kOuverture) == 0; }

// The committed images of the journal's bytes; False when the journal is not committed.
bool DecoderJournal(const std::vector<uint8_t>& o, std::vector<Image>& images) {
    if (o.size() < sizeof kOuverture + 4 + kTailleCloture || std::memcmp(o.data(), kOuverture, sizeof kOuverture) != 0) return false;
    const size_t corps = o.size() - kTailleCloture;
    const uint8_t* cloture = o.data() + corps;
    if (std::memcmp(cloture, kEngagement, sizeof kEngagement) != 0 || Lire64(cloture + 8) != corps ||
        Lire64(cloture + 16) != Somme(o.data(), corps))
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
bool EcrireImages(const std::string& cheminBase, const std::vector<Image>& images, std::string& tagEnEchec) {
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
        for (const Image& im : images) {
            if (!ok) break;
            if (im.Tag != tag) continue;
            const int64_t position = static_cast<int64_t>(im.Slot) * im.TailleDisque;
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
        ok = ok && f.Flux->Vider();
        FichierFermer(f);
        if (!ok) {
            tagEnEchec = tag;
            return false;
        }
    }
    return true;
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
    if (!EcrireImages(cheminBase, images, tagEnEchec)) return false;
    FichierEnregistrements f;
    OuvrirFichierReseau(CheminJournal(cheminBase), kModeReseau, 1, f, true);
    if (f.Flux) Desarmer(*f.Flux);
    FichierFermer(f);
    SignalerEtapeJournal("fin");
    return true;
}

RepriseJournal ReprendreJournal(const std::string& cheminBase) {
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
    if (!Arme(o)) {
        if (std::all_of(o.begin(), o.end(), [](uint8_t b) { return b == 0; })) return RepriseJournal::Aucune;
        return Desarmer(*f.Flux) ? RepriseJournal::Annulee : RepriseJournal::Echec;
    }
    o.resize(static_cast<size_t>(std::max<int64_t>(0, f.Flux->Taille())));
    f.Flux->Positionner(0);
    if (f.Flux->Lire(o.data(), static_cast<int64_t>(o.size())) != static_cast<int64_t>(o.size())) return RepriseJournal::Echec;
    std::vector<Image> images;
    // never committed: the table files were not touched
    if (!DecoderJournal(o, images)) return Desarmer(*f.Flux) ? RepriseJournal::Annulee : RepriseJournal::Echec;
    std::string tag;
    if (!EcrireImages(cheminBase, images, tag)) return RepriseJournal::Echec;
    return Desarmer(*f.Flux) ? RepriseJournal::Terminee : RepriseJournal::Echec;
}

} // namespace tvl
