#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <utility>

#include "foundation/FormateurDuree.h"
#include "platform/rtl/Stream.h"

using namespace tvl;

namespace {
// Lit le texte ; rend le message de l'erreur, vide en cas de succès.
std::string Lire(const TCustomFormateurDuree& f, std::string_view texte, TypeDuree& d) {
    std::unique_ptr<TErreur> e(f.ChaineEnDuree(texte, d));
    if (!e) return {};
    EXPECT_TRUE(e->InheritsFrom(TErreurChaineEnDuree::Classe()));
    return e->GetMessage();
}

const std::string kImpossible = "Impossible de convertir en dur\xE9" "e la cha\xEEne ";

std::string Ecrire(const TCustomFormateurDuree& f, double jours) {
    std::string t;
    f.DureeEnChaine(TypeDuree{jours}, t);
    return t;
}
} // namespace

TEST(FormateurDuree, EcritureEnHeuresEtMinutes) {
    const TFormateurDureeEnHeuresEtMinutes f("h", "", " ");
    EXPECT_EQ(Ecrire(f, 61234.0 / 1440), "1 020h34");
    EXPECT_EQ(Ecrire(f, 125.0 / 1440), "2h05");
    EXPECT_EQ(Ecrire(f, 89.5 / 86400), "0h01");
    EXPECT_EQ(Ecrire(f, -65.0 / 1440), "- 1h05");
    EXPECT_EQ(Ecrire(f, std::numeric_limits<double>::quiet_NaN()), "");
    EXPECT_EQ(Ecrire(f, -std::numeric_limits<double>::infinity()), "");
    const TFormateurDureeEnHeuresEtMinutes g(" heures ", " minutes", ".");
    EXPECT_EQ(Ecrire(g, 1000000.0 / 1440), "16.666 heures 40 minutes");
}

TEST(FormateurDuree, LecturesReussies) {
    const TFormateurDureeEnHeuresEtMinutes f("h", "", " ");
    struct Cas {
        const char* texte;
        int32_t minutes;
    } const cas[] = {
        {"2h05", 125}, {"2 h 05", 125}, {"(2h05)", 125}, {"-1h", -60},  {"45", 45},
        {"1 020h", 61200}, {"2H", 120},  {"  +3h 7 ", 187}, {"0h", 0},
    };
    for (const auto& c : cas) {
        TypeDuree d;
        EXPECT_EQ(Lire(f, c.texte, d), "") << c.texte;
        EXPECT_EQ(d.EnUnites(1440), c.minutes) << c.texte;
    }
}

TEST(FormateurDuree, LecturesManquees) {
    const TFormateurDureeEnHeuresEtMinutes f("h", "", " ");
    struct Cas {
        const char* texte;
        const char* detail;
    } const cas[] = {
        {"", ""},
        {"75", " Nombre de minutes incorrect \"75\"."},
        {"2h75", " Nombre de minutes incorrect \"75\"."},
        {"1h2h", ""},
        {"2x05", " S\xE9parateur horaire inconnu \"x\" au lieu de \"h\"."},
        {"(2h)05", " Caract\xE8re inattendu \")\" apr\xE8s \"(2h\"."},
        {"1 05", " Caract\xE8re inattendu \" \" apr\xE8s \"1\"."},
        {"99999999999h", ""},
        {"-", ""},
    };
    for (const auto& c : cas) {
        TypeDuree d{1.0};
        EXPECT_EQ(Lire(f, c.texte, d), kImpossible + "\"" + c.texte + "\"." + c.detail) << c.texte;
        EXPECT_TRUE(d.EstIndefinie()) << c.texte;
    }
    const TFormateurDureeEnHeuresEtMinutes g("h", "mn", " ");
    TypeDuree d;
    EXPECT_EQ(Lire(g, "2x05", d),
              kImpossible + "\"2x05\". Unit\xE9 inconnue \"x\", les unit\xE9s connues sont \"h\" et \"mn\".");
    // Un blanc avant un mot d'unité ou à la fin n'est pas un séparateur de milliers mal placé.
    const std::pair<const char*, int32_t> lus[] = {{"2h05mn", 125}, {"2 h 05 mn ", 125}, {"45 mn", 45}};
    for (const auto& [texte, minutes] : lus) {
        EXPECT_EQ(Lire(g, texte, d), "") << texte;
        EXPECT_EQ(d.EnUnites(1440), minutes) << texte;
    }
}

TEST(FormateurDuree, FormeDeTrace) {
    const TFormateurDureePourDebogage f;
    EXPECT_EQ(Ecrire(f, 1.5), "1.5 soit 1 jour 12 heures");
    EXPECT_EQ(Ecrire(f, 0.0), "0");
    EXPECT_EQ(Ecrire(f, std::numeric_limits<double>::quiet_NaN()), "NAN");
    EXPECT_EQ(Ecrire(f, std::numeric_limits<double>::infinity()), "+ infini");
    EXPECT_EQ(Ecrire(f, -std::numeric_limits<double>::infinity()), "- infini");
    EXPECT_EQ(Ecrire(f, 2.25), "2.25 soit 2 jours 6 heures");

    for (const char* texte : {"NAN", "+ infini", "- infini", "1.5 soit 1 jour 12 heures", "-0.25"}) {
        TypeDuree d;
        EXPECT_EQ(Lire(f, texte, d), "") << texte;
    }
    TypeDuree d;
    Lire(f, "1.5 soit", d);
    EXPECT_EQ(d.d, 1.5);
    Lire(f, "- infini", d);
    EXPECT_TRUE(std::isinf(d.d) && d.d < 0);
    EXPECT_EQ(Lire(f, "nan", d), kImpossible + "\"nan\".");
    EXPECT_TRUE(d.EstIndefinie());
}

TEST(FormateurDuree, ErreurConstruiteEtRelue) {
    std::unique_ptr<TErreur> e(TErreurChaineEnDuree::CreateFmt("3x", "(%s %d)", {"ligne", int64_t{4}}));
    EXPECT_EQ(e->GetMessage(), kImpossible + "\"3x\". (ligne 4)");
    rtl::MemoryStream m;
    TBinaryFormatter f(&m);
    f.EcrireObjet(e.get(), nullptr);
    m.SetPosition(0);
    std::unique_ptr<TObjet> relu(f.LireObjet(nullptr));
    ASSERT_TRUE(relu && relu->InheritsFrom(TErreurChaineEnDuree::Classe()));
    EXPECT_EQ(static_cast<TErreur*>(relu.get())->GetMessage(), e->GetMessage());
}
