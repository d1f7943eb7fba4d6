#include "foundation/Codage.h"

#include <sys/random.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <stdexcept>

#include "foundation/Cryptage.h"
#include "foundation/DateHeure.h"
#include "platform/rtl/Exceptions.h"
#include "platform/windows/Collation.h"

namespace tvl {

namespace {

constexpr int32_t kLongueurEstampille = 4;
// Les clés ne protègent rien (le décodage n'en a pas besoin) : elles varient seulement
// l'estampille d'une classe à l'autre.
constexpr std::string_view kCleCodage = "Tv7q";
constexpr std::string_view kCleLogin = "Lg3k";

// Quatre octets de l'heure courante ; le compteur départage deux codages du même instant.
std::string QuatreOctetsDeTemps() {
    static std::atomic<uint32_t> compteur{0};
    const auto ns = std::chrono::system_clock::now().time_since_epoch().count();
    const uint32_t v = static_cast<uint32_t>(ns) + compteur.fetch_add(1) * 0x9E3779B9u;
    std::string t(4, '\0');
    for (int i = 0; i < 4; ++i) t[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    return t;
}

std::string ChiffresDeRemplissage() { return FormaterDateHeure("yyyymmddhhnnsszzz", Maintenant()); }

void Aleatoire(void* tampon, std::size_t n) {
    auto* p = static_cast<uint8_t*>(tampon);
    while (n > 0) {
        const ssize_t lu = getrandom(p, n, 0);
        if (lu < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error("Générateur aléatoire du système indisponible");
        }
        p += lu;
        n -= static_cast<std::size_t>(lu);
    }
}

// Entier uniforme dans 0..borne − 1 (borne ≥ 1).
uint32_t TirerSous(uint32_t borne) {
    const uint32_t limite = UINT32_MAX - UINT32_MAX % borne;
    for (;;) {
        uint32_t v;
        Aleatoire(&v, sizeof v);
        if (v < limite) return v % borne;
    }
}

int32_t ComparerValeurs(std::string_view a, std::string_view b) { return tvl::win::CompareCase1252(a, b); }

} // namespace

TVL_DEFINIR_CLASSE(TCustomCodage, TCustomSerializable, CreerSerialisable<TCustomCodage>, CreerVierge<TCustomCodage>)
TVL_DEFINIR_CLASSE(TLogin, TCustomCodage, CreerSerialisable<TLogin>, CreerVierge<TLogin>)
TVL_DEFINIR_CLASSE(TMotDePasse, TCustomCodage, CreerSerialisable<TMotDePasse>, CreerVierge<TMotDePasse>)

const TClasseCodage TCustomCodage::Codage = {"TCustomCodage", &TCustomCodage::LongueurCode, &TCustomCodage::Coder,
                                             &TCustomCodage::Decoder};
const TClasseCodage TLogin::Codage = {"TLogin", &TLogin::LongueurCode, &TLogin::Coder, &TCustomCodage::Decoder};
const TClasseCodage TMotDePasse::Codage = {"TMotDePasse", &TCustomCodage::LongueurCode, &TCustomCodage::Coder,
                                           &TCustomCodage::Decoder};

TCustomCodage::TCustomCodage(std::string_view valeur) : Code(Coder(valeur, {})) {}

TLogin::TLogin(std::string_view valeur) : TCustomCodage(Vierge) { Code = Coder(valeur, {}); }

TMotDePasse::TMotDePasse(std::string_view valeur) : TCustomCodage(valeur) {}

std::string TCustomCodage::CoderSous(std::string_view valeur, std::string_view cle, std::string_view cleParDefaut,
                                     int32_t longueur) {
    std::string cle4(cle.empty() ? cleParDefaut : cle);
    cle4.resize(kLongueurEstampille, '\0');
    std::string estampille = cle4;
    TZoneEncryption(QuatreOctetsDeTemps()).Appliquer(estampille);

    std::string clair(valeur.substr(0, static_cast<std::size_t>(longueur)));
    if (clair.size() < static_cast<std::size_t>(longueur)) {
        clair += '\0';
        const std::string chiffres = ChiffresDeRemplissage();
        while (clair.size() < static_cast<std::size_t>(longueur)) clair += chiffres;
        clair.resize(static_cast<std::size_t>(longueur));
    }
    return TEncryption::Appliquer(estampille + clair, kLongueurEstampille);
}

std::string TCustomCodage::Coder(std::string_view valeur, std::string_view cle) {
    return CoderSous(valeur, cle, kCleCodage, LongueurCode());
}

std::string TLogin::Coder(std::string_view valeur, std::string_view cle) {
    return CoderSous(valeur, cle, kCleLogin, LongueurCode());
}

std::string TLogin::Generer() { return Coder(GenererCode(8, false, true, false), {}); }

std::string TMotDePasse::Generer() { return Coder(GenererCode(8, false, true, false), {}); }

std::string TCustomCodage::Decoder(std::string_view code) {
    if (code.empty()) return {};
    const std::string clair = TEncryption::Appliquer(code, kLongueurEstampille);
    if (clair.size() <= static_cast<std::size_t>(kLongueurEstampille)) return {};
    const std::string_view reste = std::string_view(clair).substr(kLongueurEstampille);
    return std::string(reste.substr(0, reste.find('\0')));
}

std::string TCustomCodage::GetValeur() const { return ClasseCodage().Decoder(Code); }

void TCustomCodage::SetValeur(std::string_view valeur) { Code = ClasseCodage().Coder(valeur, {}); }

void TCustomCodage::SetCode(std::string_view code) {
    if (code != Code) Code = std::string(code);
}

std::string TCustomCodage::CodeDepuisTampon(const void* tampon, int32_t dernierIndex) {
    if (!tampon || dernierIndex < 0) return {};
    return std::string(static_cast<const char*>(tampon), static_cast<std::size_t>(dernierIndex) + 1);
}

void TCustomCodage::SetCodeDepuisTampon(const void* tampon, int32_t dernierIndex) {
    std::string code = CodeDepuisTampon(tampon, dernierIndex);
    const auto longueur = static_cast<std::size_t>(ClasseCodage().LongueurCode() + kLongueurEstampille);
    if (code.size() > longueur) code.resize(longueur);
    Code = std::move(code);
}

std::string TCustomCodage::GenererCode(int32_t n, bool sansRepetition, bool chiffres, bool minuscules) {
    std::string alphabet = "ABCDEFHJKMNPQRSTUVWXYZ";
    if (chiffres) alphabet += "2345789";
    if (minuscules) alphabet += "abcdefhjkmnpqrstuvwxyz";
    std::string code;
    if (n <= 0) return code;
    const bool unique = sansRepetition && static_cast<std::size_t>(n) < alphabet.size();
    code.reserve(static_cast<std::size_t>(n));
    while (code.size() < static_cast<std::size_t>(n)) {
        const char c = alphabet[TirerSous(static_cast<uint32_t>(alphabet.size()))];
        if (unique && code.find(c) != std::string::npos) continue;
        code += c;
    }
    return code;
}

int32_t TCustomCodage::ComparerCodes(std::string_view a, std::string_view b) {
    if (a.empty() && b.empty()) return 0;
    if (a.empty()) return -1;
    if (b.empty()) return 1;
    return ComparerValeurs(Decoder(a), Decoder(b));
}

int32_t TCustomCodage::Comparer(const TCustomCodage& autre) const {
    return ComparerValeurs(GetValeur(), autre.GetValeur());
}

int32_t TCustomCodage::Comparer(TObjet* autre, void*) {
    if (!autre || !autre->InheritsFrom(TCustomCodage::Classe())) return -1;
    return Comparer(*static_cast<TCustomCodage*>(autre));
}

bool TCustomCodage::GetInterface(const TGUID& iid, void** sortie) noexcept {
    if (iid == IComparable::IID) {
        *sortie = static_cast<IComparable*>(this);
        return true;
    }
    return TCustomSerializable::GetInterface(iid, sortie);
}

void TCustomCodage::Ecrire(IFormatter* formateur, ClasseRef classeEcriture) {
    TCustomSerializable::Ecrire(formateur, classeEcriture);
    formateur->EcrireCardinal(static_cast<uint32_t>(Code.size()));
    formateur->EcrireBuffer(Code.data(), static_cast<int32_t>(Code.size()));
}

void TCustomCodage::Lire(IFormatter* formateur, ClasseRef classeEcriture) {
    TCustomSerializable::Lire(formateur, classeEcriture);
    uint32_t longueur = 0;
    if (formateur->LireCardinal(longueur) != 4 || longueur > INT32_MAX)
        throw rtl::EReadError("Erreur de lecture du flux");
    std::string code;
    // Le code s'écrit en un seul tampon : il se relit d'un seul appel, même vide, car le formateur
    // préfixé de sa taille a écrit la taille du bloc et doit la consommer.
    if (longueur <= 0xFFFF) {
        code.resize(longueur);
        if (formateur->LireBuffer(code.data(), static_cast<int32_t>(longueur)) != static_cast<int32_t>(longueur))
            throw rtl::EReadError("Erreur de lecture du flux");
        Code = std::move(code);
        return;
    }
    // Au-delà, par morceaux : une longueur aberrante échoue sur la fin du flux sans rien réserver d'abord.
    char morceau[256];
    for (uint32_t reste = longueur; reste > 0;) {
        const int32_t n = static_cast<int32_t>(std::min<uint32_t>(reste, sizeof morceau));
        if (formateur->LireBuffer(morceau, n) != n) throw rtl::EReadError("Erreur de lecture du flux");
        code.append(morceau, static_cast<std::size_t>(n));
        reste -= static_cast<uint32_t>(n);
    }
    Code = std::move(code);
}

void InitialiserCodage() {
    TGestionnaireNomsDeClasse::EnregistrerClasse(TCustomCodage::Classe());
    TGestionnaireNomsDeClasse::EnregistrerClasse(TLogin::Classe());
    TGestionnaireNomsDeClasse::EnregistrerClasse(TMotDePasse::Classe());
}

} // namespace tvl
