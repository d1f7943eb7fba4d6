/*
 * Reads a dBase III table from memory: the whole file is loaded, its header is turned into a list
 * of fields with offsets, and a walk then hands out one record at a time. LireFichierDBase runs
 * the sequence of Ouvrir, Parcourir and the error boxes; the typed readers are meant to be called
 * from inside the walk, on the record that courant_ points at. A courant_ of 0 means no record,
 * which cannot clash with a real one because the header takes at least 65 bytes. Missing or
 * mistyped fields go through SignalerErreurDBase and the process-wide mode, while text that does
 * not convert throws whatever the mode.
 */
#include "tables/LectureDBase.h"

#include <array>
#include <charconv>
#include <fstream>
#include <iterator>

#include "foundation/Trace.h"
#include "objectdb/Traduction.h"
#include "recordstore/ControlesPourDonnees.h"

namespace tvl {

namespace {

constexpr size_t kTailleEntete = 32;
constexpr size_t kTailleDescripteur = 32;

// Indexed by the OEM byte minus 0x80. An entry below 0x80 is the "?" given to a byte without
// equivalent, and AnsiVersOem relies on that to leave it out of the inverse table.
const uint8_t kOem850Vers1252[128] = {
    0xC7, 0xFC, 0xE9, 0xE2, 0xE4, 0xE0, 0xE5, 0xE7, 0xEA, 0xEB, 0xE8, 0xEF, 0xEE, 0xEC, 0xC4, 0xC5,
    0xC9, 0xE6, 0xC6, 0xF4, 0xF6, 0xF2, 0xFB, 0xF9, 0xFF, 0xD6, 0xDC, 0xF8, 0xA3, 0xD8, 0xD7, 0x83,
    0xE1, 0xED, 0xF3, 0xFA, 0xF1, 0xD1, 0xAA, 0xBA, 0xBF, 0xAE, 0xAC, 0xBD, 0xBC, 0xA1, 0xAB, 0xBB,
    0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0xC1, 0xC2, 0xC0, 0xA9, 0x3F, 0x3F, 0x3F, 0x3F, 0xA2, 0xA5, 0x3F,
    0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0xE3, 0xC3, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0xA4,
    0xF0, 0xD0, 0xCA, 0xCB, 0xC8, 0x3F, 0xCD, 0xCE, 0xCF, 0x3F, 0x3F, 0x3F, 0x3F, 0xA6, 0xCC, 0x3F,
    0xD3, 0xDF, 0xD4, 0xD2, 0xF5, 0xD5, 0xB5, 0xFE, 0xDE, 0xDA, 0xDB, 0xD9, 0xFD, 0xDD, 0xAF, 0xB4,
    0xAD, 0xB1, 0x3F, 0xBE, 0xB6, 0xA7, 0xF7, 0xB8, 0xB0, 0xA8, 0xB7, 0xB9, 0xB3, 0xB2, 0x3F, 0xA0,
};

// Low byte first: 0x2C then 0x01 reads as 300.
uint32_t Lire16(const uint8_t* d) { return d[0] | (d[1] << 8); }
int32_t Lire32(const uint8_t* d) {
    // The top byte is shifted as unsigned, so that it does not overflow an int. A count with its
    // high bit set comes out negative, and OuvrirOctets refuses it.
    return static_cast<int32_t>(d[0] | (d[1] << 8) | (d[2] << 16) | (static_cast<uint32_t>(d[3]) << 24));
}

// Bytes are compared unsigned: as signed char, an accented letter would be negative and would be
// trimmed with the blanks. Text made only of blanks gives an empty string.
std::string RognerLectureDBase(const std::string& s) {
    size_t debut = 0, fin = s.size();
    while (debut < fin && static_cast<uint8_t>(s[debut]) <= ' ') ++debut;
    while (fin > debut && static_cast<uint8_t>(s[fin - 1]) <= ' ') --fin;
    return s.substr(debut, fin - debut);
}

// What a numeric field holds: a minus sign, digits and at most one point. The conversion alone
// would also take an exponent, "nan" or "inf"; without them a value is finite and no wider than
// the field's characters can write.
bool Decimal(const std::string& s) {
    size_t i = s[0] == '-' ? 1 : 0, chiffres = 0;
    bool point = false;
    for (; i < s.size(); ++i) {
        if (s[i] >= '0' && s[i] <= '9') ++chiffres;
        else if (s[i] == '.' && !point) point = true;
        else return false;
    }
    // At least one digit is needed, so "-" and "." are refused while "-.5" and "5." pass; a
    // leading "+" is refused too.
    return chiffres > 0;
}

// Reads exactly n characters: a blank or letter among them leaves fin short of the end and the
// text is refused. A minus sign is accepted, so "-5" over two characters gives -5 and the caller
// has to check the range.
bool EntierDe(const std::string& s, size_t pos, size_t n, int32_t& v) {
    if (pos + n > s.size()) return false;
    const char* d = s.data() + pos;
    auto [fin, ec] = std::from_chars(d, d + n, v);
    return ec == std::errc() && fin == d + n;
}

// The kind and button of the box of a file that cannot be read (ControlesDonnees.MessageAvecBoutons).
constexpr uint8_t kGenreAlerteLectureDBase = 5, kBoutonOKLectureDBase = 8;

ModeErreurDBase gModeErreurDBase = ModeErreurDBase::Taire;
// What the mode Montrer showed since the last file opened: a field missing from every record is
// said once, not once a record.
std::vector<std::string> gMessagesMontresDBase;

std::string ErreurTypeLectureDBase(const char* cle, const std::string& fichier, const std::string& champ) {
    return TraduireCle(cle) + "\n" + FormaterTexte(TraduireCle("DBaseNomFichierNomDuChamp_SS"), {fichier, champ});
}

} // namespace

void DefinirModeErreurDBase(ModeErreurDBase mode) { gModeErreurDBase = mode; }
ModeErreurDBase ModeErreurDBaseCourant() { return gModeErreurDBase; }

// In the mode Montrer two messages are the same only if their whole text is. As the text holds the
// field's and the file's names, two missing fields give two boxes.
void SignalerErreurDBase(const std::string& message) {
    switch (gModeErreurDBase) {
    case ModeErreurDBase::Lever:
        throw EchecDBase(message);
    case ModeErreurDBase::Montrer:
        for (const auto& m : gMessagesMontresDBase)
            if (m == message) return;
        gMessagesMontresDBase.push_back(message);
        ControlesDonnees.AfficherMessage(message, "");
        return;
    case ModeErreurDBase::Taire:
        return;
    }
}

// True means that the file was opened and accepted, not that each record was treated: it is also
// the answer after an EchecDBase, and records handled before the exception are not undone.
bool LireFichierDBase(const std::string& chemin, const std::function<bool(const FichierDBase&)>& traitement) {
    FichierDBase f;
    if (!f.Ouvrir(chemin)) {
        ControlesDonnees.MessageAvecBoutons(f.Erreur(), kGenreAlerteLectureDBase, kBoutonOKLectureDBase);
        return false;
    }
    // The two exception classes are siblings, so neither handler catches the other's. Any other
    // exception from traitement passes through without a box.
    try {
        f.Parcourir(traitement);
    } catch (const EchecDBase& e) {
        ControlesDonnees.AfficherMessage(e.what(), "");
    } catch (const ErreurDBase& e) {
        ControlesDonnees.AfficherMessage(FormaterTexte(TraduireCle("DBaseErreurConversionDonnees"), {chemin}) + "\n" + e.what(), "");
        throw;
    }
    return true;
}

void OemVersAnsi(std::string& texte) {
    for (auto& c : texte) {
        const auto b = static_cast<uint8_t>(c);
        if (b >= 0x80) c = static_cast<char>(kOem850Vers1252[b - 0x80]);
    }
}

void AnsiVersOem(std::string& texte) {
    // Built once, at the first call, by turning the table round: the entry at i with value v puts
    // 0x80 + i at v - 0x80. The places left keep "?", and the test on 0x80 also prevents a
    // negative index.
    static const auto inverse = [] {
        std::array<uint8_t, 128> t;
        t.fill('?');
        for (int i = 0; i < 128; ++i)
            if (kOem850Vers1252[i] >= 0x80) t[kOem850Vers1252[i] - 0x80] = static_cast<uint8_t>(0x80 + i);
        return t;
    }();
    for (auto& c : texte) {
        const auto b = static_cast<uint8_t>(c);
        if (b >= 0x80) c = static_cast<char>(inverse[b - 0x80]);
    }
}

// Leaves the object empty, so that a later Parcourir returns at once, and answers false so that
// callers can return its result directly. The message uses nom_, which must be set before the
// call.
bool FichierDBase::Refuser(const std::string& cle) {
    erreur_ = FormaterTexte(TraduireCle(cle), {nom_});
    octets_.clear();
    champs_.clear();
    nombre_ = 0;
    return false;
}

bool FichierDBase::Ouvrir(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    nom_ = chemin;
    if (!f) return Refuser("DBaseImpossibleDOuvrirLeFichier_S");
    // The stream buffer iterators take each byte as it is, blanks and line ends included, which a
    // formatted read would skip.
    std::vector<uint8_t> octets((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (f.bad()) return Refuser("DBaseImpossibleDOuvrirLeFichier_S");
    return OuvrirOctets(chemin, std::move(octets));
}

// Every length the header gives is checked against the bytes really there, so no record or field
// is ever read beyond the file.
bool FichierDBase::OuvrirOctets(const std::string& nom, std::vector<uint8_t> octets) {
    nom_ = nom;
    erreur_.clear();
    champs_.clear();
    courant_ = 0;
    numero_ = 0;
    // Forgetting the messages here, for each file opened, lets the same missing field be shown
    // again for the next file.
    gMessagesMontresDBase.clear();
    octets_ = std::move(octets);
    if (octets_.size() < kTailleEntete) return Refuser("DBaseFichierTronque_S");
    const uint8_t* d = octets_.data();
    nombre_ = Lire32(d + 4);
    longueurEntete_ = Lire16(d + 8);
    longueurEnregistrement_ = Lire16(d + 10);
    // The smallest table accepted has one field of one byte: a record of 2 with its deletion flag,
    // and a header of 32 + 32 + 1 = 65 bytes.
    if (nombre_ < 0 || longueurEnregistrement_ < 2 || longueurEntete_ < kTailleEntete + kTailleDescripteur + 1)
        return Refuser("DBaseEnteteEndommage_S");
    if (longueurEntete_ > octets_.size()) return Refuser("DBaseFichierTronque_S");
    // The fields follow from the record length, as the files' writer lays them.
    uint32_t decalage = 1;
    size_t position = kTailleEntete;
    while (decalage < longueurEnregistrement_) {
        // Checked before the descriptor is read, with one byte more for the mark that ends the
        // list.
        if (position + kTailleDescripteur + 1 > longueurEntete_) return Refuser("DBaseEnteteEndommage_S");
        const uint8_t* e = d + position;
        ChampDBase c;
        // The name takes at most 11 bytes and may fill them with no zero at the end, hence the
        // count instead of a plain C string copy.
        size_t n = 0;
        while (n < 11 && e[n] != 0) ++n;
        c.Nom.assign(reinterpret_cast<const char*>(e), n);
        c.Type = static_cast<char>(e[11]);
        c.Longueur = e[16];
        c.Decimales = e[17];
        c.Decalage = static_cast<uint16_t>(decalage);
        // A field of no length would share its offset with the next one, and LireLogique would
        // then read a byte that is not its own.
        if (c.Longueur == 0) return Refuser("DBaseEnteteEndommage_S");
        if (decalage + c.Longueur > longueurEnregistrement_) return Refuser("DBaseChampTropLong_S");
        decalage += c.Longueur;
        position += kTailleDescripteur;
        champs_.push_back(std::move(c));
    }
    // Computed on 64 bits: 2,000,000 records of 3,000 bytes make 6,000,000,000, which would wrap
    // on 32 bits and pass the test. Bytes after the last record are accepted.
    const uint64_t fin = longueurEntete_ + static_cast<uint64_t>(nombre_) * longueurEnregistrement_;
    if (fin > octets_.size()) return Refuser("DBaseNombreEnregistrementsTrop_S");
    return true;
}

void FichierDBase::Parcourir(const std::function<bool(const FichierDBase&)>& action) {
    if (octets_.empty()) return;
    // No current record once the walk is over, by an answer or by an exception.
    struct Fin {
        FichierDBase& f;
        ~Fin() { f.courant_ = 0, f.numero_ = 0; }
    } fin{*this};
    for (int32_t i = 0; i < nombre_; ++i) {
        courant_ = longueurEntete_ + static_cast<size_t>(i) * longueurEnregistrement_;
        numero_ = i + 1;
        // A live record carries a blank (0x20), below "*" (0x2A). Skipped records still advance
        // numero_, so the numbers match the places in the file.
        if (octets_[courant_] < '*' && action(*this)) break;
    }
}

int32_t FichierDBase::EnregistrementCourant() const { return numero_; }

const ChampDBase* FichierDBase::Chercher(const std::string& nom) const {
    for (const auto& c : champs_)
        if (c.Nom == nom) return &c;
    return nullptr;
}

// The order counts: the text is cut at the first zero byte, converted, then trimmed. Outside a
// walk it is empty, which the readers above it take as an empty field.
std::string FichierDBase::Brut(const ChampDBase& c) const {
    if (courant_ == 0) return {};
    std::string s(reinterpret_cast<const char*>(octets_.data() + courant_ + c.Decalage), c.Longueur);
    if (auto z = s.find('\0'); z != std::string::npos) s.resize(z);
    OemVersAnsi(s);
    return RognerLectureDBase(s);
}

// The field of that exact name and type; else the error reported and nothing.
const ChampDBase* FichierDBase::Acceder(const std::string& nom, char type, const char* cleType) const {
    const auto* c = Chercher(nom);
    if (!c) {
        SignalerErreurDBase(FormaterTexte(TraduireCle("DBaseChampManquant_SS"), {nom, nom_}));
        return nullptr;
    }
    if (c->Type != type) {
        SignalerErreurDBase(ErreurTypeLectureDBase(cleType, nom_, nom));
        return nullptr;
    }
    return c;
}

std::string FichierDBase::LireChaine(const std::string& nom) const {
    const auto* c = Acceder(nom, 'C', "DBaseErreurConversionEnChaine");
    return c ? Brut(*c) : std::string();
}

double FichierDBase::LireNombre(const std::string& nom) const {
    const auto* c = Acceder(nom, 'N', "DBaseErreurConversionEnNombre");
    if (!c) return 0;
    const std::string s = Brut(*c);
    if (s.empty()) return 0;
    double v = 0;
    auto [fin, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The field must pass both tests: Decimal limits the characters, and from_chars must have used
    // the text to its end without going out of range.
    if (!Decimal(s) || ec != std::errc() || fin != s.data() + s.size())
        throw ErreurDBase(FormaterTexte(TraduireCle("DBaseValeurIllisible_SS"), {nom, nom_}));
    return v;
}

int32_t FichierDBase::LireEntier(const std::string& nom, int32_t minimum, int32_t maximum) const {
    const double v = LireNombre(nom);
    // The upper bound is tested before the cut: with a maximum of 255, 255.9 gives 255 and 256
    // throws. Adding 1 as a double avoids an overflow at the largest int32_t. An empty or missing
    // field arrives as 0, so it throws when the range excludes 0.
    if (!(v >= double(minimum) && v < double(maximum) + 1))
        throw ErreurDBase(FormaterTexte(TraduireCle("DBaseValeurIllisible_SS"), {nom, nom_}));
    return static_cast<int32_t>(v);
}

// The text is converted before the type is looked at: a field of another type whose text is no
// date is a conversion error, as the files' readers always did.
TDateTime FichierDBase::LireDate(const std::string& nom) const {
    const auto* c = Chercher(nom);
    const std::string s = c ? Brut(*c) : std::string();
    int32_t a = 0, m = 0, j = 0;
    TDateTime date = 0;
    // "20240315" gives 2024, 3 and 15, and EssayerEncoderDate then decides whether that day
    // exists. A missing field has empty text, passes here, and is reported by Acceder below.
    if (!s.empty() && (s.size() < 8 || !EntierDe(s, 0, 4, a) || !EntierDe(s, 4, 2, m) || !EntierDe(s, 6, 2, j) ||
                       !EssayerEncoderDate(a, m, j, date)))
        throw ErreurDBase(FormaterTexte(TraduireCle("DBaseValeurIllisible_SS"), {nom, nom_}));
    return Acceder(nom, 'D', "DBaseErreurConversionEnDate") ? date : 0;
}

TDateTime FichierDBase::LireDateHeure(const std::string& nom) const {
    const auto* c = Chercher(nom);
    const std::string s = c ? Brut(*c) : std::string();
    int32_t a = 0, m = 0, j = 0, h = 0, n = 0, sec = 0, z = 0;
    TDateTime date = 0;
    if (!s.empty()) {
        // "20240315093005250" is cut into 2024, 3, 15, 9, 30, 5 and 250 milliseconds. The tests
        // below zero are needed because EntierDe accepts a minus sign.
        if (s.size() < 17 || !EntierDe(s, 0, 4, a) || !EntierDe(s, 4, 2, m) || !EntierDe(s, 6, 2, j) ||
            !EntierDe(s, 8, 2, h) || !EntierDe(s, 10, 2, n) || !EntierDe(s, 12, 2, sec) || !EntierDe(s, 14, 3, z) ||
            !EssayerEncoderDate(a, m, j, date) || h < 0 || h > 23 || n < 0 || n > 59 || sec < 0 || sec > 59 || z < 0)
            throw ErreurDBase(FormaterTexte(TraduireCle("DBaseValeurIllisible_SS"), {nom, nom_}));
        date += EncoderHeure(h, n, sec, z);
    }
    return Acceder(nom, 'D', "DBaseErreurConversionEnDateHeure") ? date : 0;
}

bool FichierDBase::LireLogique(const std::string& nom) const {
    const auto* c = Acceder(nom, 'L', "DBaseErreurConversionEnBouleen");
    // This reader takes the raw byte without going through Brut, so it has to test for a current
    // record itself; otherwise it would read inside the header.
    if (!c || courant_ == 0) return false;
    const uint8_t b = octets_[courant_ + c->Decalage];
    return b == 0x01 || b == '1' || b == 'T' || b == 'V';
}

char FichierDBase::LireOctetLogique(const std::string& nom) const {
    const auto* c = Acceder(nom, 'L', "DBaseErreurConversionEnBouleen");
    if (!c || courant_ == 0) return 0;
    return char(octets_[courant_ + c->Decalage]);
}

} // namespace tvl
