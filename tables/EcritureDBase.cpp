/*
 * Builds a dBase III table in memory and puts it on disk in one replacement. AjouterChamp lays out
 * the fields in champs_ and sizes tampon_, the one record buffer; the typed writers then find a
 * field by name and put its text at its offset there. Construire blanks that buffer, calls the
 * callback to fill it and appends it to the bytes, record after record. Fields must be declared
 * before Ecrire or Construire, since the header takes its lengths from them.
 */
#include "tables/EcritureDBase.h"

#include <charconv>
#include <cmath>
#include <algorithm>
#include <system_error>

#include "objectdb/Traduction.h"
#include "recordstore/RemplacementFichier.h"

namespace tvl {

namespace {

constexpr uint32_t kTailleEnteteEcriture = 32;
constexpr uint32_t kTailleDescripteurEcriture = 32;

// Indexed by the value of TypeChampDBase, so the order must follow the enum: Chaine is 3 and gives
// 'C'.
const char kLettresTypesEcriture[] = {'D', 'L', 'M', 'C', 'N'};

// Low byte first, whatever the machine: 0x0142 is stored as 42 01.
void Poser16EcritureDBase(uint8_t* d, uint32_t v) { d[0] = v & 0xFF, d[1] = (v >> 8) & 0xFF; }
void Poser32EcritureDBase(uint8_t* d, uint32_t v) {
    for (int i = 0; i < 4; ++i) d[i] = static_cast<uint8_t>(v >> (8 * i));
}

std::string ChiffresEcritureDBase(int32_t v, int largeur) {
    std::string s = std::to_string(v);
    return std::string(s.size() < size_t(largeur) ? largeur - s.size() : 0, '0') + s;
}

// Fixed notation of the value rounded to 15 significant digits, then to the decimals asked, half
// away from zero; never the locale's separator.
std::string NombreFixeEcritureDBase(double valeur, int decimales) {
    char b[64];
    auto [p, ec] = std::to_chars(b, b + sizeof b, valeur, std::chars_format::scientific, 14);
    // inf and nan hold no 'e' for the loop below to stop at, so they leave here as to_chars spells
    // them.
    if (ec != std::errc() || !std::isfinite(valeur)) return std::string(b, ec == std::errc() ? p : b);
    // b holds [-]d.dddddddddddddde±x
    const bool negatif = b[0] == '-';
    const char* m = b + (negatif ? 1 : 0);
    std::string chiffres;
    const char* e = m;
    for (; *e != 'e'; ++e)
        if (*e != '.') chiffres += *e;
    int exposant = 0;
    // from_chars takes a minus sign but no plus, hence the skip of '+'.
    std::from_chars(e + 1 + (e[1] == '+' ? 1 : 0), p, exposant);
    // chiffres[0] is the unit of 10^exposant: put the point after exposant + 1 digits.
    int entiers = exposant + 1;
    // Zeros in front give a value below 1 its unit digit: 0.05 has digits 500... and exponent -2,
    // two zeros make 00500..., and at one decimal the third digit, 5, rounds it to 0.1.
    if (entiers < 1) chiffres.insert(0, static_cast<size_t>(1 - entiers), '0'), entiers = 1;
    const size_t garde = static_cast<size_t>(entiers + decimales);
    if (chiffres.size() < garde + 1) chiffres.resize(garde + 1, '0');
    const bool arrondir = chiffres[garde] >= '5';
    chiffres.resize(garde);
    if (arrondir) {
        // The carry runs left through the nines, and past the first digit the number grows: 9.996
        // at two decimals goes 999, 000, 1000, with entiers now 2, and gives 10.00.
        size_t i = garde;
        while (i > 0 && chiffres[i - 1] == '9') chiffres[--i] = '0';
        if (i == 0) chiffres.insert(0, 1, '1'), ++entiers;
        else ++chiffres[i - 1];
    }
    std::string s = chiffres.substr(0, static_cast<size_t>(entiers));
    s.erase(0, std::min(s.find_first_not_of('0'), s.size() - 1));
    if (decimales > 0) s += "." + chiffres.substr(static_cast<size_t>(entiers));
    // A negative value rounded to nothing loses its sign: -0.004 at two decimals is 0.00.
    if (negatif && chiffres.find_first_not_of('0') != std::string::npos) s.insert(0, 1, '-');
    return s;
}

} // namespace

EcritureDBase::EcritureDBase(std::string chemin) : nom_(std::move(chemin)) {}

void EcritureDBase::AjouterChamp(const std::string& nom, TypeChampDBase type, uint8_t longueur, uint8_t decimales) {
    // The header and record lengths are 16-bit in the file.
    if (longueurEntete_ + kTailleDescripteurEcriture > 0xFFFF || tampon_.size() + longueur > 0xFFFF)
        throw EchecDBase(FormaterTexte(TraduireCle("DBaseErreurCreation_S"), {nom_}));
    ChampDBase c;
    c.Nom = nom.substr(0, 10);
    c.Type = kLettresTypesEcriture[static_cast<uint8_t>(type)];
    c.Longueur = longueur;
    c.Decimales = decimales;
    // tampon_ starts with one space, the record's deletion mark, so the first field lies at offset
    // 1.
    c.Decalage = static_cast<uint16_t>(tampon_.size());
    champs_.push_back(std::move(c));
    longueurEntete_ += kTailleDescripteurEcriture;
    tampon_.resize(tampon_.size() + longueur, ' ');
}

std::string EcritureDBase::Construire(const std::function<bool(EcritureDBase&)>& enregistrement) {
    std::string f;
    std::vector<uint8_t> entete(kTailleEnteteEcriture, 0);
    // Bytes 1 to 3 are constants, so the same fields and records give the same bytes whatever the
    // day.
    entete[0] = 0x03, entete[1] = 95, entete[2] = 4, entete[3] = 28;
    Poser16EcritureDBase(&entete[8], longueurEntete_);
    Poser16EcritureDBase(&entete[10], static_cast<uint32_t>(tampon_.size()));
    f.append(reinterpret_cast<const char*>(entete.data()), entete.size());
    for (const auto& c : champs_) {
        uint8_t d[kTailleDescripteurEcriture] = {};
        // AjouterChamp cut the name to 10 bytes, so byte 10 stays zero and ends it.
        for (size_t i = 0; i < c.Nom.size(); ++i) d[i] = static_cast<uint8_t>(c.Nom[i]);
        d[11] = static_cast<uint8_t>(c.Type);
        d[16] = c.Longueur;
        d[17] = c.Decimales;
        f.append(reinterpret_cast<const char*>(d), sizeof d);
    }
    // The length is passed because the second byte is a zero. These two bytes are why
    // longueurEntete_ starts at 34 and not 32.
    f.append("\x0D\x00", 2);

    nombre_ = 0;
    numero_ = 0;
    for (;;) {
        // numero_ moves before the callback, nombre_ once a record is kept: during the third call
        // they are 3 and 2. What the callback wrote before answering True is dropped.
        ++numero_;
        std::fill(tampon_.begin(), tampon_.end(), ' ');
        if (!enregistrement || enregistrement(*this)) break;
        ++nombre_;
        f.append(reinterpret_cast<const char*>(tampon_.data()), tampon_.size());
    }
    numero_ = 0;
    f.push_back(0x1A);
    // The count is known at the end, so it goes over the zeros left at offset 4.
    Poser32EcritureDBase(reinterpret_cast<uint8_t*>(&f[4]), static_cast<uint32_t>(nombre_));
    return f;
}

void EcritureDBase::Ecrire(const std::function<bool(EcritureDBase&)>& enregistrement) {
    const std::string echec = FormaterTexte(TraduireCle("DBaseErreurCreation_S"), {nom_});
    // the whole table is built first, then put in place of the old one, which stays as ".BAK"
    RemplacementFichier fichier;
    // Opened before the build, so a path that cannot be created is refused before the callback
    // runs.
    if (!fichier.Ouvrir(nom_, {true, proprietaireSeul_})) throw EchecDBase(echec);
    const std::string f = Construire(enregistrement);
    // A disk that fills up is not a file written.
    fichier.Ecrire(f);
    if (fichier.Terminer() != EcritureRemplacement::Reussie)
        throw EchecDBase(FormaterTexte(TraduireCle("DBaseErreurEcriture_S"), {nom_}));
}

// Type 0 accepts any field, and cleType is then unused and may be null. Names compare exactly with
// the stored, cut name: an 11-character name passed whole finds nothing. The pointer goes into
// champs_, so a later AjouterChamp may invalidate it.
const ChampDBase* EcritureDBase::Acceder(const std::string& nom, char type, const char* cleType) const {
    for (const auto& c : champs_) {
        if (c.Nom != nom) continue;
        if (type != 0 && c.Type != type)
            throw EchecDBase(TraduireCle(cleType) + "\n" + FormaterTexte(TraduireCle("DBaseNomFichierNomDuChamp_SS"), {nom_, nom}));
        return &c;
    }
    SignalerErreurDBase(FormaterTexte(TraduireCle("DBaseChampManquant_SS"), {nom, nom_}));
    return nullptr;
}

// Padding to the full length wipes whatever an earlier write left in the field. The copy takes all
// of s, so the conversion must keep its length or the next field is overwritten.
void EcritureDBase::Ranger(const ChampDBase& c, const std::string& texte) {
    std::string s = texte.substr(0, c.Longueur);
    s.resize(c.Longueur, ' ');
    AnsiVersOem(s);
    std::copy(s.begin(), s.end(), tampon_.begin() + c.Decalage);
}

void EcritureDBase::EcrireChaine(const std::string& nom, const std::string& valeur) {
    if (const auto* c = Acceder(nom, 'C', "DBaseErreurConversionEnChaine")) Ranger(*c, valeur);
}

void EcritureDBase::EcrireNombre(const std::string& nom, double valeur) {
    const auto* c = Acceder(nom, 'N', "DBaseErreurConversionEnNombre");
    if (!c) return;
    std::string s = NombreFixeEcritureDBase(valeur, c->Decimales);
    // 12.5 with two decimals in a field of 8 becomes three spaces and "12.50".
    if (s.size() < c->Longueur) s.insert(0, c->Longueur - s.size(), ' ');
    Ranger(*c, s);
}

void EcritureDBase::EcrireDate(const std::string& nom, TDateTime valeur) {
    const auto* c = Acceder(nom, 'D', "DBaseErreurConversionEnDate");
    if (!c) return;
    std::string s;
    // At 0 or below s stays empty and Ranger fills the field with spaces.
    if (valeur > 0) {
        int32_t a, m, j;
        DecoderDate(valeur, a, m, j);
        s = ChiffresEcritureDBase(a, 4) + ChiffresEcritureDBase(m, 2) + ChiffresEcritureDBase(j, 2);
    }
    Ranger(*c, s);
}

void EcritureDBase::EcrireDateHeure(const std::string& nom, TDateTime valeur) {
    const auto* c = Acceder(nom, 'D', "DBaseErreurConversionEnDateHeure");
    if (!c) return;
    std::string s;
    if (valeur > 0) {
        int32_t a, m, j, h, n, sec, z;
        DecoderDate(valeur, a, m, j);
        DecoderHeure(valeur, h, n, sec, z);
        // 17 characters in all, the time 9:05:07.040 giving "090507040"; a field declared with 8
        // keeps the date part alone.
        s = ChiffresEcritureDBase(a, 4) + ChiffresEcritureDBase(m, 2) + ChiffresEcritureDBase(j, 2) + ChiffresEcritureDBase(h, 2) + ChiffresEcritureDBase(n, 2) +
            ChiffresEcritureDBase(sec, 2) + ChiffresEcritureDBase(z, 3);
    }
    Ranger(*c, s);
}

// The one writer here that accepts logical and memo fields. Nothing is formatted: a number given
// this way is left-aligned.
void EcritureDBase::EcrireTexte(const std::string& nom, const std::string& texte) {
    if (const auto* c = Acceder(nom, 0, nullptr)) Ranger(*c, texte);
}

} // namespace tvl
