#include "tables/EcritureDBase.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "objectdb/Traduction.h"

namespace tvl {

namespace {

constexpr uint32_t kTailleEnteteEcriture = 32;
constexpr uint32_t kTailleDescripteurEcriture = 32;

const char kLettresTypesEcriture[] = {'D', 'L', 'M', 'C', 'N'};

void Poser16EcritureDBase(uint8_t* d, uint32_t v) { d[0] = v & 0xFF, d[1] = (v >> 8) & 0xFF; }
void Poser32EcritureDBase(uint8_t* d, uint32_t v) {
    for (int i = 0; i < 4; ++i) d[i] = static_cast<uint8_t>(v >> (8 * i));
}

std::string ChiffresEcritureDBase(int32_t v, int largeur) {
    std::string s = std::to_string(v);
    return std::string(s.size() < size_t(largeur) ? largeur - s.size() : 0, '0') + s;
}

// Fixed notation once rounded to 15 significant digits, never the locale's separator.
std::string NombreFixeEcritureDBase(double valeur, int decimales) {
    char b[400];
    if (std::isfinite(valeur)) {
        auto [p, ec] = std::to_chars(b, b + sizeof b, valeur, std::chars_format::scientific, 14);
        if (ec == std::errc()) std::from_chars(b, p, valeur);
    }
    auto [p, ec] = std::to_chars(b, b + sizeof b, valeur, std::chars_format::fixed, decimales);
    if (ec != std::errc()) return {};
    std::string s(b, p);
    // -0.00 is written as 0.00
    if (s[0] == '-' && s.find_first_of("123456789") == std::string::npos) s.erase(0, 1);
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
    c.Decalage = static_cast<uint16_t>(tampon_.size());
    champs_.push_back(std::move(c));
    longueurEntete_ += kTailleDescripteurEcriture;
    tampon_.resize(tampon_.size() + longueur, ' ');
}

void EcritureDBase::Ecrire(const std::function<bool(EcritureDBase&)>& enregistrement) {
    namespace fs = std::filesystem;
    const std::string echec = FormaterTexte(TraduireCle("DBaseErreurCreation_S"), {nom_});
    std::error_code e;
    const fs::path chemin(nom_);
    if (fs::exists(chemin, e)) {
        fs::path bak = chemin;
        bak.replace_extension(".BAK");
        fs::remove(bak, e);
        fs::rename(chemin, bak, e);
        if (e) throw EchecDBase(echec);
    }
    std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
    if (!f) throw EchecDBase(echec);

    std::vector<uint8_t> entete(kTailleEnteteEcriture, 0);
    entete[0] = 0x03, entete[1] = 95, entete[2] = 4, entete[3] = 28;
    Poser16EcritureDBase(&entete[8], longueurEntete_);
    Poser16EcritureDBase(&entete[10], static_cast<uint32_t>(tampon_.size()));
    f.write(reinterpret_cast<const char*>(entete.data()), entete.size());
    for (const auto& c : champs_) {
        uint8_t d[kTailleDescripteurEcriture] = {};
        for (size_t i = 0; i < c.Nom.size(); ++i) d[i] = static_cast<uint8_t>(c.Nom[i]);
        d[11] = static_cast<uint8_t>(c.Type);
        d[16] = c.Longueur;
        d[17] = c.Decimales;
        f.write(reinterpret_cast<const char*>(d), sizeof d);
    }
    f.write("\x0D\x00", 2);

    nombre_ = 0;
    numero_ = 0;
    for (;;) {
        ++numero_;
        std::fill(tampon_.begin(), tampon_.end(), ' ');
        if (!enregistrement || enregistrement(*this)) break;
        ++nombre_;
        f.write(reinterpret_cast<const char*>(tampon_.data()), static_cast<std::streamsize>(tampon_.size()));
    }
    numero_ = 0;
    f.put(0x1A);
    Poser32EcritureDBase(&entete[4], static_cast<uint32_t>(nombre_));
    f.seekp(0);
    f.write(reinterpret_cast<const char*>(entete.data()), entete.size());
    f.close();
    // A disk that fills up is not a file written.
    if (!f) throw EchecDBase(FormaterTexte(TraduireCle("DBaseErreurEcriture_S"), {nom_}));
}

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
    if (s.size() < c->Longueur) s.insert(0, c->Longueur - s.size(), ' ');
    Ranger(*c, s);
}

void EcritureDBase::EcrireDate(const std::string& nom, TDateTime valeur) {
    const auto* c = Acceder(nom, 'D', "DBaseErreurConversionEnDate");
    if (!c) return;
    std::string s;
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
        s = ChiffresEcritureDBase(a, 4) + ChiffresEcritureDBase(m, 2) + ChiffresEcritureDBase(j, 2) + ChiffresEcritureDBase(h, 2) + ChiffresEcritureDBase(n, 2) +
            ChiffresEcritureDBase(sec, 2) + ChiffresEcritureDBase(z, 3);
    }
    Ranger(*c, s);
}

void EcritureDBase::EcrireTexte(const std::string& nom, const std::string& texte) {
    if (const auto* c = Acceder(nom, 0, nullptr)) Ranger(*c, texte);
}

} // namespace tvl
