#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Serialisation.h"
#include "platform/rtl/Exceptions.h"

using namespace tvl;

namespace {

std::vector<uint8_t> Hex(const std::string& h) {
    std::vector<uint8_t> r;
    for (size_t i = 0; i < h.size();) {
        if (h[i] == ' ') {
            ++i;
            continue;
        }
        r.push_back(static_cast<uint8_t>(std::stoi(h.substr(i, 2), nullptr, 16)));
        i += 2;
    }
    return r;
}

std::vector<uint8_t> Ecrit(const std::function<void(TBinaryFormatter&)>& f, bool avecTaille = false) {
    rtl::MemoryStream m;
    std::unique_ptr<TBinaryFormatter> fmt(avecTaille ? new TBinaryFormatterWithSize(&m) : new TBinaryFormatter(&m));
    f(*fmt);
    return m.Bytes();
}

// Un objet sérialisable de test : un entier et un objet contenu.
class TPoint : public TCustomSerializable {
    TVL_CLASSE(TPoint)
public:
    TPoint() = default;
    explicit TPoint(TVierge) : TCustomSerializable(Vierge) {}
    ~TPoint() override { delete enfant; }
    void Ecrire(IFormatter* f, ClasseRef w) override {
        f->EcrireEntier(x);
        f->EcrireObjet(enfant, w);
    }
    void Lire(IFormatter* f, ClasseRef w) override {
        if (f->LireEntier(x) != 4) throw rtl::EReadError("Erreur de lecture du flux");
        enfant = Transtyper<TPoint>(f->LireObjet(w));
    }
    int32_t x = 0;
    TPoint* enfant = nullptr;
};
TVL_DEFINIR_CLASSE(TPoint, TCustomSerializable, CreerSerialisable<TPoint>, CreerVierge<TPoint>)

// Deux classes sous un même nom de flux.
class TAncien : public TCustomSerializable {
    TVL_CLASSE(TAncien)
public:
    TAncien() = default;
    explicit TAncien(TVierge) {}
};
class TNouveau : public TCustomSerializable {
    TVL_CLASSE(TNouveau)
public:
    TNouveau() = default;
    explicit TNouveau(TVierge) {}
};
constinit const TClasse TAncien::classe_{"THomonyme", &TCustomSerializable::classe_, nullptr, CreerVierge<TAncien>};
constinit const TClasse TNouveau::classe_{"THomonyme", &TCustomSerializable::classe_, nullptr, CreerVierge<TNouveau>};

} // namespace

TEST(Serialisation, OctetsDesValeurs) {
    struct Cas {
        const char* nom;
        std::function<void(TBinaryFormatter&)> ecrire;
        const char* hex;
    };
    const Cas cas[] = {
        {"booleen", [](auto& f) { f.EcrireBooleen(true); f.EcrireBooleen(false); }, "01 00"},
        {"entier", [](auto& f) { f.EcrireEntier(-2); }, "FE FF FF FF"},
        {"cardinal", [](auto& f) { f.EcrireCardinal(0x01020304); }, "04 03 02 01"},
        {"int64", [](auto& f) { f.EcrireInt64(-1); }, "FF FF FF FF FF FF FF FF"},
        {"double", [](auto& f) { f.EcrireDouble(1.0); }, "00 00 00 00 00 00 F0 3F"},
        {"etendu 1", [](auto& f) { f.EcrireEtendu(1.0); }, "00 00 00 00 00 00 00 80 FF 3F"},
        {"etendu -2,5", [](auto& f) { f.EcrireEtendu(-2.5); }, "00 00 00 00 00 00 00 A0 00 C0"},
        {"mot", [](auto& f) { f.EcrireMot(0xBEEF); f.EcrireOctet(7); }, "EF BE 07"},
        {"chaine vide", [](auto& f) { f.EcrireChaine(""); }, "00 00 00 00"},
        {"chaine", [](auto& f) { f.EcrireChaine("\xE9t\xE9"); }, "03 00 00 00 E9 74 E9"},
        {"chaine large", [](auto& f) { f.EcrireChaineLarge(u"\u00E9\u20AC"); }, "02 00 00 00 E9 00 AC 20"},
        {"objet nil", [](auto& f) { f.EcrireObjet(nullptr, nullptr); }, "03 00 00 00 4E 49 4C"},
        {"tampon simple", [](auto& f) { f.EcrireBuffer("ab", 2); }, "61 62"},
    };
    for (const Cas& c : cas) EXPECT_EQ(Ecrit(c.ecrire), Hex(c.hex)) << c.nom;
    EXPECT_EQ(Ecrit([](auto& f) { f.EcrireBuffer("ab", 2); }, true), Hex("02 00 00 00 61 62"));
}

TEST(Serialisation, RelectureDesValeurs) {
    rtl::MemoryStream m;
    TBinaryFormatter f(&m);
    const double denormal = std::numeric_limits<double>::denorm_min();
    f.EcrireEtendu(denormal);
    f.EcrireEtendu(-1e300);
    f.EcrireEtendu(std::numeric_limits<double>::infinity());
    f.EcrireChaineLarge(u"x\u00E9");
    f.EcrireChaine("");
    m.SetPosition(0);
    double d = 0;
    f.LireEtendu(d);
    EXPECT_EQ(d, denormal);
    f.LireEtendu(d);
    EXPECT_EQ(d, -1e300);
    f.LireEtendu(d);
    EXPECT_TRUE(std::isinf(d));
    std::u16string w;
    EXPECT_EQ(f.LireChaineLarge(w), 4);
    EXPECT_EQ(w, u"x\u00E9");
    std::string s = "reste";
    EXPECT_EQ(f.LireChaine(s), 0);
    EXPECT_EQ(s, "");
}

TEST(Serialisation, ObjetEcritPuisRelu) {
    TGestionnaireNomsDeClasse::EnregistrerClasse(TPoint::Classe());
    TPoint p;
    p.x = 5;
    p.enfant = new TPoint;
    p.enfant->x = 6;
    rtl::MemoryStream m;
    TBinaryFormatter f(&m);
    f.EcrireObjet(&p, nullptr);
    EXPECT_EQ(m.Bytes(), Hex("06000000 54506F696E74 03000000 4E494C 05000000"
                             "06000000 54506F696E74 03000000 4E494C 06000000 03000000 4E494C"));
    m.SetPosition(0);
    std::unique_ptr<TObjet> o(f.LireObjet(nullptr));
    auto* q = Transtyper<TPoint>(o.get());
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->x, 5);
    ASSERT_NE(q->enfant, nullptr);
    EXPECT_EQ(q->enfant->x, 6);
    EXPECT_EQ(q->enfant->enfant, nullptr);
}

TEST(Serialisation, LeDernierEnregistreSousUnNomGagne) {
    TGestionnaireNomsDeClasse::EnregistrerClasse(TAncien::Classe());
    TGestionnaireNomsDeClasse::EnregistrerClasse(TNouveau::Classe());
    rtl::MemoryStream m(Hex("09000000 54486F6D6F6E796D65 03000000 4E494C"));
    TBinaryFormatter f(&m);
    std::unique_ptr<TObjet> o(f.LireObjet(nullptr));
    EXPECT_EQ(o->ClassType(), TNouveau::Classe());
}

TEST(Serialisation, FluxIllisiblesRefuses) {
    TGestionnaireNomsDeClasse::EnregistrerClasse(TPoint::Classe());
    TGestionnaireNomsDeClasse::EnregistrerClasse(TGestionnaireNomsDeClasse::Classe());
    const char* cas[] = {
        "07000000 496E636F6E6E75 03000000 4E494C",      // classe inconnue
        "06000000 54506F696E74 03000000 4E494C 0500",  // corps coupé
        "06000000 54506F69",                            // nom coupé
        "FFFFFF7F 41",                                  // longueur énorme
        "F6FFFFFF",                                     // longueur négative
        "06000000 54506F696E74 07000000 496E636F6E6E75",  // classe d'écriture inconnue
        "06000000 54506F696E74 03000000 4E494C 05000000 0A000000 5447657374696F6E6E61",  // enfant d'une classe sans lecture
        "",
    };
    for (const char* h : cas) {
        rtl::MemoryStream m(Hex(h));
        TBinaryFormatter f(&m);
        EXPECT_THROW(delete f.LireObjet(nullptr), rtl::EReadError) << h;
    }
}

TEST(Serialisation, ChainesDeLongueurAberrante) {
    // Une longueur annoncée au-delà du flux n'alloue rien : la chaîne reste vide et le compte rendu
    // dit ce qui restait.
    rtl::MemoryStream m(Hex("FFFFFF7F 414243"));
    TBinaryFormatter f(&m);
    std::string s = "x";
    EXPECT_EQ(f.LireChaine(s), 3);
    EXPECT_EQ(s, "");
    rtl::MemoryStream m2(Hex("FFFFFF3F 4100"));
    TBinaryFormatter f2(&m2);
    std::u16string w;
    EXPECT_EQ(f2.LireChaineLarge(w), 2);
    EXPECT_TRUE(w.empty());
    rtl::MemoryStream m3(Hex("0100"));
    TBinaryFormatterWithSize f3(&m3);
    EXPECT_EQ(f3.LireChaine(s), -1);
}

TEST(Serialisation, Blocs) {
    rtl::MemoryStream m;
    const char douze[] = "0123456789AB";
    TQzStream::EcrireBloc(&m, douze, 12);
    TQzStream::EcrireBloc(&m, douze, 8);
    m.SetPosition(0);
    char tampon[9] = {};
    EXPECT_FALSE(TQzStream::LireBloc(&m, tampon, 8));
    EXPECT_EQ(std::string(tampon), "01234567");
    EXPECT_EQ(m.Position(), 16);
    EXPECT_TRUE(TQzStream::LireBloc(&m, tampon, 8));
    EXPECT_EQ(m.Position(), 28);
    // Un bloc plus court que prévu ne remplit que ses octets.
    rtl::MemoryStream court(Hex("02000000 7A7A"));
    char t3[4] = {'-', '-', '-', 0};
    TQzStreamInfo info(&court);
    EXPECT_FALSE(info.LireInfo(t3, 3));
    EXPECT_EQ(std::string(t3), "zz-");
}

TEST(Serialisation, FluxEntiers) {
    rtl::MemoryStream vide;
    EXPECT_EQ(Ecrit([&](auto& f) { EXPECT_EQ(f.EcrireFlux(&vide), 0); }, true), Hex("00000000"));
    rtl::MemoryStream source(Hex("0A0B0C"));
    source.SetPosition(2);
    EXPECT_EQ(Ecrit([&](auto& f) { EXPECT_EQ(f.EcrireFlux(&source), 3); }, true), Hex("03000000 0A0B0C"));
    EXPECT_EQ(Ecrit([&](auto& f) { EXPECT_EQ(f.EcrireFlux(&source), 3); }), Hex("0A0B0C"));

    {
        rtl::MemoryStream m(Hex("00000000 FF"));
        TBinaryFormatterWithSize f(&m);
        rtl::MemoryStream dest;
        EXPECT_EQ(f.LireFlux(&dest), 0);
        EXPECT_EQ(dest.Size(), 0);
    }
    {
        // Le flux simple copie tout depuis le début, où qu'on soit.
        rtl::MemoryStream m(Hex("01020304"));
        m.SetPosition(3);
        TBinaryFormatter f(&m);
        rtl::MemoryStream dest;
        EXPECT_EQ(f.LireFlux(&dest), 4);
        EXPECT_EQ(dest.Bytes(), Hex("01020304"));
    }
    for (const char* h : {"05000000 0102", "FEFFFFFF 0102"}) {
        rtl::MemoryStream m(Hex(h));
        TBinaryFormatterWithSize f(&m);
        rtl::MemoryStream dest;
        try {
            f.LireFlux(&dest);
            ADD_FAILURE() << h;
        } catch (const rtl::EReadError& e) {
            EXPECT_STREQ(e.what(), "Erreur de lecture du flux");
        }
    }
}

namespace {
// Une classe d'écriture : elle écrit seulement l'entier du point, et recrée le point à la lecture.
class TFormatEssai : public TCustomFormatSerialisation {
    TVL_CLASSE(TFormatEssai)
public:
    static void Ecrire(TObjet* instance, IInterface* f) {
        Supports<IFormatter>(f)->EcrireEntier(static_cast<TPoint*>(instance)->x);
    }
    static void Lire(TObjet* instance, IInterface* f) {
        Supports<IFormatter>(f)->LireEntier(static_cast<TPoint*>(instance)->x);
    }
    static TObjet* CreerEtLire(ClasseRef c, IInterface* f) {
        std::unique_ptr<TObjet> o(c->vierge());
        Lire(o.get(), f);
        return o.release();
    }
    static constexpr TOperationsFormatSerialisation operations{&Ecrire, &Lire, &CreerEtLire};
};
TVL_DEFINIR_CLASSE(TFormatEssai, TCustomFormatSerialisation, nullptr, nullptr, nullptr, &TFormatEssai::operations)
} // namespace

TEST(Serialisation, ClasseDEcriture) {
    TGestionnaireNomsDeClasse::EnregistrerClasse(TPoint::Classe());
    TGestionnaireNomsDeClasse::EnregistrerClasse(TFormatEssai::Classe());
    TPoint p;
    p.x = 9;
    rtl::MemoryStream m;
    TBinaryFormatter f(&m);
    f.EcrireObjet(&p, TFormatEssai::Classe());
    EXPECT_EQ(m.Bytes(), Hex("06000000 54506F696E74 0C000000 54466F726D61744573736169 09000000"));
    m.SetPosition(0);
    std::unique_ptr<TObjet> o(f.LireObjet(nullptr));
    EXPECT_EQ(Transtyper<TPoint>(o.get())->x, 9);
}
