// The options tree and its TLV block: dotted paths compared case-insensitively, strict kinds, a
// failing call that changes nothing; golden bytes written by hand; damaged blocks refused whole.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "ProprietesEssai.h"
#include "print/options/SauvegardeurTLV.h"

namespace tvl {
namespace {

// Runs the call and returns the text of its exception. When nothing is thrown the fixed text
// "(aucune)" comes back, so a missing error fails the comparison and not the test program. The
// messages are single-byte text, hence the \xE9 escapes in the expected strings.
std::string Message(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(aucune)";
}

// This and the two helpers below each build a value of one kind; in the messages and blocks a
// boolean is kind 5, an integer 0 and a text 4.
TValeur BooleenProprietes(bool b) {
    TValeur v;
    ConstruireValeurBooleen(b, v);
    return v;
}
TValeur Entier(int32_t n) {
    TValeur v;
    ConstruireValeurEntier(n, v);
    return v;
}
TValeur Chaine(std::string_view s) {
    TValeur v;
    ConstruireValeurChaine(s, v);
    return v;
}
using test::AjouterArbre;

// Little-endian byte builder for the golden blocks.
struct Octets {
    // Filled by hand and never through TSauvegardeurTLV, so an error shared by the writer and the
    // reader cannot hide.
    std::vector<uint8_t> b;
    Octets& Texte(std::string_view s) {
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
    // The conversion to unsigned keeps the shifts well defined for negative numbers: -2 gives FE
    // FF FF FF.
    Octets& I32(int32_t n) {
        const uint32_t u = static_cast<uint32_t>(n);
        for (int i = 0; i < 4; ++i) b.push_back(uint8_t(u >> (8 * i)));
        return *this;
    }
    Octets& U8(uint8_t n) {
        b.push_back(n);
        return *this;
    }
    // A name is its length on four bytes and then its characters, without terminator: "A" gives 01
    // 00 00 00 41.
    Octets& Nom(std::string_view s) { return I32(static_cast<int32_t>(s.size())).Texte(s); }
    // The count covers the entries of one level; a nested tree brings its own header and count.
    Octets& Entete(int32_t n) { return Texte("TLVtlv").I32(n); }
};

std::vector<uint8_t> Ecrire(const TProprietes& t) {
    rtl::MemoryStream flux;
    TSauvegardeurTLV::EcrireTLV(&t, flux);
    return flux.Bytes();
}

TEST(Proprietes, CheminsSansEgardALaCasseEtTypesStricts) {
    TProprietes t;
    // The reference points to the sub-tree held by t, so what is added through it is seen from t
    // under "Police.".
    TProprietes& police = AjouterArbre(t, "Police");
    police.Ajouter("Name", Chaine("Arial"));
    t.Ajouter("Portrait", BooleenProprietes(true));
    // A plain boolean, used below as if it were a tree, to reach the errors on an intermediate
    // node of the wrong kind.
    t.Ajouter("Marge", BooleenProprietes(false));

    std::string s;
    t.LireChaine("police.name", "", s);
    EXPECT_EQ(s, "Arial");
    // rfind from position 0 tests that the message starts with this text; what follows is left
    // free.
    EXPECT_EQ(Message([&] { t.Ajouter("POLICE", BooleenProprietes(true)); }).rfind("Propri\xE9t\xE9 d\xE9j\xE0 pr\xE9sente", 0), 0u);

    // Absent node: the default; a node that is no tree: the accented message; Existe says false.
    TProprietes vide;
    // The missing node is "Marge" itself, not just its last part: the default still comes back
    // without an error.
    EXPECT_EQ(vide.LireEntier("Marge.HautPortrait", 7), 7);
    EXPECT_EQ(Message([&] { t.LireChaine("Marge.HautPortrait", "", s); }),
              "Path invalide : sous-propri\xE9t\xE9 de type 5 et non 6 (tvProprietes)");
    // Existe answers false for both situations, where the reading call above throws for one and
    // gives the default for the other.
    EXPECT_FALSE(t.Existe("Marge.HautPortrait"));
    EXPECT_FALSE(vide.Existe("Marge.HautPortrait"));
    // Writing through it: the unaccented one.
    EXPECT_EQ(Message([&] { t.Ajouter("Marge.Haut", Chaine("1")); }),
              "Path invalide : sous-propriete de type 5 et non 6 (tvProprietes)");
    // Ajouter does not create the levels on the way: "Pied" must exist first. The literal is split
    // because a hexadecimal escape would otherwise take the following e as one more digit.
    EXPECT_EQ(Message([&] { t.Ajouter("Pied.Pied", Chaine("1")); }), "Sous-propri\xE9t\xE9 non trouv\xE9" "e : Pied");

    // No conversion between kinds: a boolean does not read as an integer, and the default does not
    // hide the error.
    EXPECT_EQ(Message([&] { t.LireEntier("Portrait", 0); }), "Type mismatch : 0 attendu 5 trouv\xE9");
    // LireValeur takes no default, so a missing entry is an error here, and the message quotes the
    // whole path.
    EXPECT_EQ(Message([&] { TValeur v; t.LireValeur("Police.Taille", v); }),
              "Propri\xE9t\xE9 non trouv\xE9" "e : Police.Taille");
    // A leading separator is refused; a trailing one, on the next line, is accepted and ignored.
    EXPECT_EQ(Message([&] { t.LireEntier(".Portrait", 0); }), "S\xE9parateur \".\" mal plac\xE9 dans \".Portrait\"");
    EXPECT_TRUE(t.LireBooleen("Portrait.", false));
    // The tree has three entries, so 3 is the first index out of range.
    EXPECT_EQ(Message([&] { std::string n; TValeur v; t.LireParIndice(3, n, v); }), "Index propri\xE9t\xE9 hors limites (3)");
}

TEST(Proprietes, UnAppelQuiEchoueNeChangeRien) {
    TProprietes t;
    t.Ajouter("Portrait", BooleenProprietes(true));
    // Same name in another case and with another kind: the call must throw before touching the old
    // value or the count.
    EXPECT_THROW(t.Ajouter("portrait", Entier(1)), EExceptionPropriete);
    EXPECT_TRUE(t.LireBooleen("Portrait", false));
    EXPECT_EQ(t.NombreProprietes(), 1);
    // Modifier replaces the value of an existing entry and keeps its first spelling, as the list
    // of names below shows.
    t.Modifier("PORTRAIT", BooleenProprietes(false));
    EXPECT_FALSE(t.LireBooleen("Portrait", true));
    EXPECT_EQ(t.NombreProprietes(), 1);

    // Entries come back sorted by the collation, case ignored; a NUL cuts a text.
    t.Ajouter("marge", Chaine(std::string("10\0" "0", 4)));
    t.Ajouter("Date", BooleenProprietes(true));
    std::string noms, nom;
    TValeur v;
    for (int32_t i = 0; i < t.NombreProprietes(); ++i) {
        t.LireParIndice(i, nom, v);
        noms += nom + ",";
    }
    // A plain byte order would put "Portrait" before "marge", since capitals come first.
    EXPECT_EQ(noms, "Date,marge,Portrait,");
    std::string s;
    t.LireChaine("Marge", "", s);
    // Four bytes were given, 1, 0, NUL and 0; the text stops before the NUL.
    EXPECT_EQ(s, "10");
}

TEST(Proprietes, CopieProfondeIndependanteEtExtraction) {
    auto source = std::make_unique<TProprietes>();
    TProprietes& police = AjouterArbre(*source, "Police");
    police.Ajouter("Name", Chaine("Arial"));
    police.AjouterEnregistrement("Style", "\x03", 1);
    TProprietes* copie = DupliquerProprietes(source.get());
    // The source is destroyed before the copy is read, so a sub-tree or text shared between the
    // two would show up.
    source.reset();
    std::string s;
    copie->LireChaine("Police.Name", "", s);
    EXPECT_EQ(s, "Arial");
    uint8_t style[2] = {9, 9};
    // The buffer is larger than the one-byte record: the byte 3 is copied and the rest is set to
    // zero, so 9, 9 becomes 3, 0.
    EXPECT_TRUE(copie->LireEnregistrement("Police.Style", style, 2));
    EXPECT_EQ(style[0], 3);
    EXPECT_EQ(style[1], 0);

    copie->Ajouter("Portrait", BooleenProprietes(true));
    EXPECT_EQ(ExtraireProprietes(copie, "Portrait"), nullptr);  // not a tree: left in place
    EXPECT_TRUE(copie->Existe("Portrait"));
    // The extracted tree leaves its parent and belongs to the caller, hence the unique_ptr.
    std::unique_ptr<TProprietes> extrait(ExtraireProprietes(copie, "police"));
    ASSERT_NE(extrait, nullptr);
    EXPECT_FALSE(copie->Existe("Police"));
    extrait->LireChaine("Name", "", s);
    EXPECT_EQ(s, "Arial");
    // The copy belongs to the caller too. The extracted sub-tree is no longer part of it, so it is
    // not freed twice.
    delete copie;
}

TEST(SauvegardeurTLV, OctetsEcritsAlaMain) {
    TProprietes vide;
    // An empty tree is still ten bytes: the six of the signature and a count of 0.
    EXPECT_EQ(Ecrire(vide), Octets().Entete(0).b);

    TProprietes portrait;
    portrait.Ajouter("Portrait", BooleenProprietes(true));
    EXPECT_EQ(Ecrire(portrait), Octets().Entete(1).Nom("Portrait").U8(5).I32(1).U8(1).b);

    // A nested tree has no size field; an empty text has size 0 and no bytes; entries in collation order.
    TProprietes t;
    TProprietes& marge = AjouterArbre(t, "Marge");
    marge.Ajouter("Haut", Chaine("100"));
    t.Ajouter("b", Chaine(""));
    // Added last but written first: the entries go in as Marge, b, A and must come out as A, b,
    // Marge.
    t.Ajouter("A", Entier(-2));
    const std::vector<uint8_t> attendu = Octets()
                                             .Entete(3)
                                             .Nom("A").U8(0).I32(4).I32(-2)
                                             .Nom("b").U8(4).I32(0)
                                             .Nom("Marge").U8(6).Entete(1).Nom("Haut").U8(4).I32(3).Texte("100")
                                             .b;
    EXPECT_EQ(Ecrire(t), attendu);

    rtl::MemoryStream flux(attendu);
    TProprietes relu;
    // The result is the number of entries of unknown kind that were passed, none here.
    EXPECT_EQ(TSauvegardeurTLV::LireTLV(relu, flux), 0);
    // The reader stops right after the last entry and does not look for the end of the stream.
    EXPECT_EQ(flux.Position(), static_cast<int64_t>(attendu.size()));
    EXPECT_EQ(Ecrire(relu), attendu);
    std::string s = "x";
    relu.LireChaine("b", "defaut", s);
    // A stored empty text is not a missing one: the default is not used, and the "x" already in s
    // is replaced.
    EXPECT_EQ(s, "");
}

TEST(SauvegardeurTLV, ToutesLesSortesAllerRetour) {
    TProprietes t;
    TValeur v;
    // Above 2147483647, so a passage through a signed 32-bit integer would change it; the next
    // value does not fit in 32 bits at all.
    ConstruireValeurCardinal(4000000000u, v);
    t.Ajouter("c", v);
    ConstruireValeurInt64(-5000000000LL, v);
    t.Ajouter("i64", v);
    ConstruireValeurReel(2.5, v);
    t.Ajouter("r", v);
    t.AjouterEnregistrement("e", "\x01\x02", 2);
    // The length is given apart because the first byte is NUL and must be kept.
    t.AffecterValeur("tampon", TProprietes::TValeurProp::CreerTampon("\x00\x01\x02", 3), false);
    const std::vector<uint8_t> octets = Ecrire(t);
    // The real: 2.5 as an x87 extended, significand with its integer bit, then exponent 0x4000.
    const uint8_t reel[10] = {0, 0, 0, 0, 0, 0, 0, 0xA0, 0x00, 0x40};
    // Name, kind 3 and size 10, the bytes just before the real; searching for them avoids counting
    // offsets over the other entries.
    const std::vector<uint8_t> motif = Octets().Nom("r").U8(3).I32(10).b;
    auto it = std::search(octets.begin(), octets.end(), motif.begin(), motif.end());
    ASSERT_NE(it, octets.end());
    // 2.5 is 1.25 times 2: the significand 1.25 has A0 as its top byte, the exponent is 16383 + 1,
    // or 0x4000, and both are stored lowest byte first.
    EXPECT_EQ(0, std::memcmp(&*(it + static_cast<long>(motif.size())), reel, 10));

    rtl::MemoryStream flux(octets);
    TProprietes relu;
    TSauvegardeurTLV::LireTLV(relu, flux);
    EXPECT_EQ(relu.LireCardinal("c", 0), 4000000000u);
    // Checked before use: v still holds an earlier value if the entry is not found.
    ASSERT_TRUE(relu.ChercherValeur("i64", v));
    EXPECT_EQ(ValeurEnInt64(v), -5000000000LL);
    EXPECT_EQ(relu.LireReel("r", 0), 2.5);
    ASSERT_TRUE(relu.ChercherValeur("tampon", v));
    EXPECT_EQ(v.Tampon, (std::vector<uint8_t>{0, 1, 2}));
    EXPECT_EQ(Ecrire(relu), octets);
}

TEST(SauvegardeurTLV, EntreesInattenduesPassees) {
    // An integer written 8 bytes wide is passed with its bytes; kind 9 is passed and counted.
    const std::vector<uint8_t> octets = Octets()
                                            .Entete(3)
                                            .Nom("Large").U8(0).I32(8).I32(1).I32(2)
                                            .Nom("Neuf").U8(9).I32(3).U8(1).U8(2).U8(3)
                                            .Nom("Portrait").U8(5).I32(1).U8(1)
                                            .b;
    rtl::MemoryStream flux(octets);
    TProprietes t;
    // Only "Neuf" is counted: its kind is unknown, while "Large" has a known kind with the wrong
    // size. The size field lets both be passed, and the entry after them is still read.
    EXPECT_EQ(TSauvegardeurTLV::LireTLV(t, flux), 1);
    EXPECT_EQ(t.NombreProprietes(), 1);
    EXPECT_TRUE(t.LireBooleen("Portrait", false));
}

// Every damaged block is refused with an error; nothing past the damage is taken.
TEST(SauvegardeurTLV, BlocsEndommagesRefuses) {
    Octets profond;
    // Each level is 16 bytes, a header, a one-letter name and kind 6, so 10,000 levels make a
    // small block. It must be refused by the depth limit, not by running out of stack.
    for (int i = 0; i < 10000; ++i) profond.Entete(1).Nom("n").U8(6);
    profond.Entete(0);
    const std::vector<uint8_t> complet = Octets().Entete(1).Nom("Portrait").U8(5).I32(1).U8(1).b;
    // Sizes and counts far beyond the bytes present must end in the stream's read error. The
    // header message quotes the six bytes found in hexadecimal, and the duplicate messages quote
    // the second spelling.
    struct Cas {
        const char* nom;
        std::vector<uint8_t> octets;
        std::string message;  // empty: the stream's read error
    } cas[] = {
        {"entete", Octets().Texte("TLVtlx").I32(0).b, "Header \"TLVtlv\" non respect\xE9, trouv\xE9 $544C56746C78"},
        {"nombre negatif", Octets().Entete(-1).b, "Corruption : header indique -1 propri\xE9t\xE9s"},
        {"nom vide", Octets().Entete(1).I32(0).U8(5).I32(1).U8(1).b, "Corruption : nom de propri\xE9t\xE9 vide"},
        {"taille negative", Octets().Entete(1).Nom("a").U8(4).I32(-5).b, "Corruption : taille de propri\xE9t\xE9 vide"},
        {"2 Go dans 30 octets", Octets().Entete(1).Nom("a").U8(8).I32(0x7FFFFFFF).Texte("abcdefghijklm").b, ""},
        {"nom de 2 Go", Octets().Entete(1).I32(0x7FFFFFFF).Texte("abc").b, ""},
        {"nombre enorme", Octets().Entete(0x7FFFFFFF).Nom("a").U8(5).I32(1).U8(1).b, ""},
        {"10 000 niveaux", profond.b, "Corruption : plus de 64 niveaux de propri\xE9t\xE9s imbriqu\xE9" "es"},
        {"bloc coupe", std::vector<uint8_t>(complet.begin(), complet.end() - 3), ""},
        {"doublon", Octets().Entete(2).Nom("a").U8(5).I32(1).U8(1).Nom("A").U8(5).I32(1).U8(0).b,
         "Propri\xE9t\xE9 d\xE9j\xE0 pr\xE9sente : A"},
        {"sous-arbre en double", Octets().Entete(2).Nom("m").U8(6).Entete(0).Nom("M").U8(6).Entete(0).b,
         "Propri\xE9t\xE9 d\xE9j\xE0 pr\xE9sente : M"},
        // a dotted name would reach another level: missing, not a tree, or slipped into a tree
        {"chemin vers rien", Octets().Entete(1).Nom("a.b").U8(5).I32(1).U8(1).b,
         "Corruption : point dans le nom de propri\xE9t\xE9 \"a.b\""},
        {"chemin par une valeur", Octets().Entete(2).Nom("a").U8(5).I32(1).U8(1).Nom("a.b").U8(5).I32(1).U8(1).b,
         "Corruption : point dans le nom de propri\xE9t\xE9 \"a.b\""},
        {"chemin dans un sous-arbre", Octets().Entete(2).Nom("m").U8(6).Entete(0).Nom("m.b").U8(5).I32(1).U8(1).b,
         "Corruption : point dans le nom de propri\xE9t\xE9 \"m.b\""},
        {"point en tete", Octets().Entete(1).Nom(".a").U8(5).I32(1).U8(1).b,
         "Corruption : point dans le nom de propri\xE9t\xE9 \".a\""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        rtl::MemoryStream flux(c.octets);
        TProprietes t;
        std::string recu;
        bool lecture = false;
        try {
            TSauvegardeurTLV::LireTLV(t, flux);
        } catch (const rtl::EReadError&) {
            lecture = true;
        } catch (const EExceptionSauvegardeurTLV& e) {  // the only other type the reader may throw
            recu = e.what();
        } catch (const std::exception& e) {
            // The prefix makes the text differ from each expected message, so the right words in
            // an exception of another type still fail.
            recu = std::string("type non annonc\xE9 : ") + e.what();
        }
        if (c.message.empty())
            EXPECT_TRUE(lecture);
        else
            EXPECT_EQ(recu, c.message);
    }
}

TEST(SauvegardeurTLV, EcritureRefuseUnGenreInconnu) {
    TProprietes t;
    TValeur v;
    // The tree accepts a value of unknown kind; the writer is the one that refuses it. The reader,
    // in contrast, passes the same kind 9 and counts it.
    v.Type = static_cast<TTypeValeur>(9);
    t.Ajouter("x", v);
    rtl::MemoryStream flux;
    EXPECT_EQ(Message([&] { TSauvegardeurTLV::EcrireTLV(&t, flux); }), "Tag de type 9 inconnu dans EcrireTLV");
}

} // namespace
} // namespace tvl
