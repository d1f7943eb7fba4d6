// Écriture et lecture du bloc "TLVtlv".
#include "print/options/SauvegardeurTLV.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Serialisation.h"

namespace tvl {

namespace {

// Nested blocks open with the same six bytes as the root, since EcrireBloc and LireBloc both call
// themselves for subtrees. The array has no terminating zero, so it is compared over an explicit
// length of 6.
constexpr char kEntete[6] = {'T', 'L', 'V', 't', 'l', 'v'};
// Le plus petit contenu d'une entrée : la longueur du nom, un octet de nom, le genre (un sous-arbre
// n'a pas de taille, mais son bloc imbriqué en compte dix).
constexpr int64_t kEntreeMinimale = 4 + 1 + 1 + 4;

// A write that stores fewer bytes than asked throws, so EcrireBloc needs no checks of its own. The
// early return lets empty strings and buffers through without touching the stream.
void Ecrire(rtl::Stream& flux, const void* octets, size_t n) {
    if (n == 0) return;
    if (flux.Write(octets, static_cast<int32_t>(n)) != static_cast<int32_t>(n))
        throw rtl::EReadError("Erreur d'\xE9" "criture du flux");
}
// Shifting an unsigned copy fixes the byte order whatever the machine: 4 becomes 04 00 00 00 and
// -1 becomes FF FF FF FF.
void EcrireI32(rtl::Stream& flux, int32_t v) {
    const uint32_t u = static_cast<uint32_t>(v);
    const uint8_t b[4] = {uint8_t(u), uint8_t(u >> 8), uint8_t(u >> 16), uint8_t(u >> 24)};
    Ecrire(flux, b, 4);
}
void EcrireU64(rtl::Stream& flux, uint64_t u) {
    uint8_t b[8];
    for (int i = 0; i < 8; ++i) b[i] = uint8_t(u >> (8 * i));
    Ecrire(flux, b, 8);
}

// The remaining size is compared before Read is called, so a truncated stream throws before octets
// is filled. A length of 0 returns at once, which makes an empty string or buffer valid.
void Lire(rtl::Stream& flux, void* octets, int64_t n) {
    if (n <= 0) return;
    if (n > flux.Remaining() || flux.Read(octets, static_cast<int32_t>(n)) != n)
        throw rtl::EReadError("Erreur de lecture du flux");
}
int32_t LireI32(rtl::Stream& flux) {
    uint8_t b[4];
    Lire(flux, b, 4);
    return static_cast<int32_t>(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
}
// The comparison with Remaining is what reports a truncated value here, because the result of Seek
// is not looked at.
void Passer(rtl::Stream& flux, int64_t n) {
    if (n > flux.Remaining()) throw rtl::EReadError("Erreur de lecture du flux");
    flux.Seek(n, rtl::SeekOrigin::Current);
}

std::string Hexa(const uint8_t* octets, size_t n) {
    static const char chiffres[] = "0123456789ABCDEF";
    std::string s;
    for (size_t i = 0; i < n; ++i) {
        s += chiffres[octets[i] >> 4];
        s += chiffres[octets[i] & 15];
    }
    return s;
}

// Lays out the header and a count, then for each entry the name length, the name, one genre byte,
// the value size and the value. An integer named "Nb" takes 4 + 2 + 1 + 4 + 4 = 15 bytes, and a
// block holding only that entry takes 6 + 4 + 15 = 25. LireBloc follows the same order, so a
// change of layout has to be made in both.
void EcrireBloc(const TProprietes& arbre, rtl::Stream& flux) {
    Ecrire(flux, kEntete, 6);
    const int32_t nombre = arbre.NombreProprietes();
    EcrireI32(flux, nombre);
    std::string nom;
    TValeur v;
    for (int32_t i = 0; i < nombre; ++i) {
        arbre.LireParIndice(i, nom, v);
        // LireBloc rejects a name length below 1, so an empty name written here would make the
        // whole block unreadable.
        if (nom.empty()) throw EExceptionSauvegardeurTLV("EcrireTLV : \xE9" "criture d'une propri\xE9t\xE9 de nom vide");
        EcrireI32(flux, static_cast<int32_t>(nom.size()));
        Ecrire(flux, nom.data(), nom.size());
        // The numeric value of the type goes into the stream as it stands, so renumbering the tv
        // constants would change the meaning of blocks already saved.
        const uint8_t genre = v.Type;
        Ecrire(flux, &genre, 1);
        switch (v.Type) {
        case tvEntier:
            EcrireI32(flux, 4);
            EcrireI32(flux, v.Entier);
            break;
        case tvCardinal:
            EcrireI32(flux, 4);
            EcrireI32(flux, static_cast<int32_t>(v.Cardinal));
            break;
        case tvInt64:
            EcrireI32(flux, 8);
            EcrireU64(flux, static_cast<uint64_t>(v.Int64));
            break;
        case tvReel: {
            uint8_t b[10];
            DoubleVersEtendu(v.Reel, b);
            EcrireI32(flux, 10);
            Ecrire(flux, b, 10);
            break;
        }
        case tvChaine: {
            // The text stops at its first zero byte: "AB", a zero, then "CD" is written as 2
            // bytes. Without a zero, find returns npos and substr keeps the whole string.
            const std::string texte = v.Chaine.substr(0, v.Chaine.find('\0'));
            EcrireI32(flux, static_cast<int32_t>(texte.size()));
            Ecrire(flux, texte.data(), texte.size());
            break;
        }
        case tvBooleen: {
            const uint8_t b = v.Booleen ? 1 : 0;
            EcrireI32(flux, 1);
            Ecrire(flux, &b, 1);
            break;
        }
        case tvProprietes:
            // No size precedes a subtree, because its own count delimits it. A null subtree is
            // written as an empty block of 10 bytes, so it is read back as an empty tree and not
            // as a null one.
            if (v.Proprietes)
                EcrireBloc(*v.Proprietes, flux);
            else
                EcrireBloc(TProprietes(), flux);
            break;
        case tvEnregistrement:
            EcrireI32(flux, static_cast<int32_t>(kTailleEnregistrementPropriete));
            Ecrire(flux, v.Enregistrement.data(), kTailleEnregistrementPropriete);
            break;
        case tvTampon:
            EcrireI32(flux, static_cast<int32_t>(v.Tampon.size()));
            Ecrire(flux, v.Tampon.data(), v.Tampon.size());
            break;
        default:
            throw EExceptionSauvegardeurTLV("Tag de type " + std::to_string(v.Type) + " inconnu dans EcrireTLV");
        }
    }
}

// Gives the exact size LireBloc expects for a genre of fixed size, and -1 for the others, whose
// length comes from the stream. These numbers must match what EcrireBloc writes, otherwise the
// reader skips the value.
int32_t TailleFixe(uint8_t genre) {
    switch (genre) {
    case tvEntier:
    case tvCardinal: return 4;
    case tvInt64: return 8;
    case tvReel: return 10;
    case tvBooleen: return 1;
    case tvEnregistrement: return static_cast<int32_t>(kTailleEnregistrementPropriete);
    default: return -1;
    }
}

// Un nom lu est une entr�e de ce niveau : un second nom �gal est une corruption du bloc, comme le
// reste, et non une faute d'appel.
void Placer(TProprietes& arbre, const std::string& nom, std::unique_ptr<TProprietes::TValeurProp> valeur) {
    // Changing the exception type keeps a duplicate name within the two types that LireTLV
    // announces to its callers; the message is passed on unchanged.
    try {
        arbre.AffecterValeur(nom, std::move(valeur), false);
    } catch (const EExceptionProprieteDoublon& e) {
        throw EExceptionSauvegardeurTLV(e.what());
    }
}

// Consumes exactly one block and leaves the stream on the byte after it, which is where the
// parent's next entry starts. The result adds the unknown entries of the subtrees to those of this
// level.
int32_t LireBloc(TProprietes& arbre, rtl::Stream& flux, int32_t profondeur) {
    // The root has depth 0, so 64 levels below it are accepted and the 65th throws. Without this
    // limit the nesting found in the stream would decide how deep the recursion goes.
    if (profondeur > kProfondeurMaxTLV)
        throw EExceptionSauvegardeurTLV("Corruption : plus de " + std::to_string(kProfondeurMaxTLV) +
                                        " niveaux de propri\xE9t\xE9s imbriqu\xE9" "es");
    arbre.Vider();
    int32_t passees = 0;
    uint8_t entete[6] = {};
    Lire(flux, entete, 6);
    if (std::memcmp(entete, kEntete, 6) != 0)
        throw EExceptionSauvegardeurTLV("Header \"TLVtlv\" non respect\xE9, trouv\xE9 $" + Hexa(entete, 6));
    // The count is compared with a quotient, so no multiplication can overflow. With 25 bytes
    // left, 25 / 10 allows 2 entries and a count of 3 is refused.
    const int32_t nombre = LireI32(flux);
    if (nombre < 0) throw EExceptionSauvegardeurTLV("Corruption : header indique " + std::to_string(nombre) + " propri\xE9t\xE9s");
    // Un nombre que le reste du flux ne peut pas contenir est une coupure : on le dit avant de lire.
    if (nombre > flux.Remaining() / kEntreeMinimale) throw rtl::EReadError("Erreur de lecture du flux");
    for (int32_t i = 0; i < nombre; ++i) {
        const int32_t longueurNom = LireI32(flux);
        if (longueurNom < 1) throw EExceptionSauvegardeurTLV("Corruption : nom de propri\xE9t\xE9 vide");
        if (longueurNom > flux.Remaining()) throw rtl::EReadError("Erreur de lecture du flux");
        std::string nom(static_cast<size_t>(longueurNom), '\0');
        Lire(flux, nom.data(), longueurNom);
        // Un point ferait du nom un chemin vers un autre niveau de l'arbre : aucun �crivain n'en met.
        if (nom.find('.') != std::string::npos)
            throw EExceptionSauvegardeurTLV("Corruption : point dans le nom de propri\xE9t\xE9 \"" + nom + "\"");
        uint8_t genre = 0;
        Lire(flux, &genre, 1);
        TValeur v;
        if (genre == tvProprietes) {
            auto sous = std::make_unique<TProprietes>();
            passees += LireBloc(*sous, flux, profondeur + 1);
            // sous keeps ownership of the subtree until the TValeurProp exists; releasing it
            // earlier would leak the subtree if make_unique threw.
            ConstruireValeurProprietes(sous.get(), v);
            auto vp = std::make_unique<TProprietes::TValeurProp>(v);
            sous.release();
            Placer(arbre, nom, std::move(vp));
            continue;
        }
        const int32_t taille = LireI32(flux);
        if (taille < 0) throw EExceptionSauvegardeurTLV("Corruption : taille de propri\xE9t\xE9 vide");
        if (taille > flux.Remaining()) throw rtl::EReadError("Erreur de lecture du flux");
        const int32_t fixe = TailleFixe(genre);
        if (fixe >= 0) {
            // Une valeur plus large que prévue (écrite par une autre version) est passée sans erreur.
            if (taille != fixe) {
                // The entry is left out of the tree and, unlike an unknown genre, is not added to
                // passees. Moving by taille, not fixe, is what lands on the next name length.
                Passer(flux, taille);
                continue;
            }
            uint8_t b[kTailleEnregistrementPropriete] = {};
            Lire(flux, b, taille);
            // The bytes past taille are zero from the initialiser, so this can be computed even
            // for a one-byte boolean. Only tvEntier and tvCardinal use the result.
            const uint32_t u32 = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
            switch (genre) {
            case tvEntier: ConstruireValeurEntier(static_cast<int32_t>(u32), v); break;
            case tvCardinal: ConstruireValeurCardinal(u32, v); break;
            case tvInt64: {
                uint64_t u = 0;
                for (int k = 0; k < 8; ++k) u |= uint64_t(b[k]) << (8 * k);
                ConstruireValeurInt64(static_cast<int64_t>(u), v);
                break;
            }
            case tvReel: ConstruireValeurReel(EtenduVersDouble(b), v); break;
            case tvBooleen: ConstruireValeurBooleen(b[0] != 0, v); break;
            default: {
                // A record is built directly from its bytes without going through v. The continue
                // therefore moves to the next entry and bypasses the Placer after the switch,
                // which would store a v that was not filled.
                auto vp = TProprietes::TValeurProp::CreerEnregistrement(b, kTailleEnregistrementPropriete);
                Placer(arbre, nom, std::move(vp));
                continue;
            }
            }
            Placer(arbre, nom, std::make_unique<TProprietes::TValeurProp>(v));
        } else if (genre == tvChaine) {
            std::string texte(static_cast<size_t>(taille), '\0');
            Lire(flux, texte.data(), taille);
            ConstruireValeurChaine(texte, v);
            Placer(arbre, nom, std::make_unique<TProprietes::TValeurProp>(v));
        } else if (genre == tvTampon) {
            std::vector<uint8_t> tampon(static_cast<size_t>(taille));
            Lire(flux, tampon.data(), taille);
            Placer(arbre, nom, TProprietes::TValeurProp::CreerTampon(tampon.data(), tampon.size()));
        } else {
            // Un genre venu d'une version plus récente : passé et compté.
            Passer(flux, taille);
            ++passees;
        }
    }
    return passees;
}

} // namespace

void TSauvegardeurTLV::EcrireTLV(const TProprietes* proprietes, rtl::Stream& flux) {
    if (proprietes) EcrireBloc(*proprietes, flux);
}

int32_t TSauvegardeurTLV::LireTLV(TProprietes& proprietes, rtl::Stream& flux) { return LireBloc(proprietes, flux, 0); }

} // namespace tvl
