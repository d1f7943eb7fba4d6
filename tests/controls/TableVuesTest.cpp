// The table of a screen's views: which close, refresh and layout calls run as the screen switches
// its views, leaves and comes back, by what the table activated or by every registered view.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "controls/TableVues.h"

namespace tvl {
namespace {

struct TableVuesEssai {
    std::vector<std::string> journal;
    QWidget* hoteVu = nullptr;

    TVueCoquille Vue(int m, int32_t argument = 0) {
        const std::string n = std::to_string(m);
        TVueCoquille v;
        v.Activer = [this, n](QWidget* h, int32_t a) {
            hoteVu = h;
            journal.push_back("+" + n + ":" + std::to_string(a));
        };
        v.Desactiver = [this, n] { journal.push_back("-" + n); };
        v.Actualiser = [this, n](int32_t a) { journal.push_back("a" + n + ":" + std::to_string(a)); };
        v.Redimensionner = [this, n] { journal.push_back("r" + n); };
        v.Argument = argument;
        return v;
    }
    template <int N>
    void Remplir(TTableVues<N>& t) {
        for (int m = 1; m < N; ++m) ASSERT_TRUE(t.Inscrire(m, Vue(m, 10 * m)));
    }
};

// The current view comes back after the screen closed every view; only the others close on a switch.
TEST(TableVues, LaVueCouranteRevientApresLaFermeture) {
    for (PorteeVues portee : {PorteeVues::Activees, PorteeVues::Inscrites}) {
        SCOPED_TRACE(int(portee));
        TableVuesEssai e;
        TTableVues<4> t(portee);
        e.Remplir(t);
        QWidget hote;
        t.Afficher(2, &hote);
        EXPECT_EQ(e.hoteVu, &hote);
        t.FermerTout();
        EXPECT_EQ(t.Courante(), 2);
        e.journal.clear();
        t.Afficher(t.Courante(), &hote);
        // the same view again: opened again, nothing closed
        t.Afficher(2, &hote);
        EXPECT_EQ(e.journal, (std::vector<std::string>{"+2:20", "+2:20"}));
        t.Masquer();
        EXPECT_EQ(t.Courante(), 0);
        t.Afficher(1, &hote);
        t.Vider();
        EXPECT_EQ(t.Courante(), 0);
        EXPECT_FALSE(t.Page(1).Activer);
    }
}

// What a switch, a close, a refresh and a layout reach when a view was opened outside the table
// (its own routine called directly) and the others never opened.
TEST(TableVues, PorteeDesFermetures) {
    struct Cas {
        PorteeVues portee;
        std::vector<std::string> attendu;
    };
    const Cas cas[] = {
        {PorteeVues::Activees, {"+1:10", "a1:5", "r1", "-1"}},
        {PorteeVues::Inscrites, {"-2", "-3", "+1:10", "a1:5", "r1", "-1", "-2", "-3"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(int(c.portee));
        TableVuesEssai e;
        TTableVues<4> t(c.portee);
        e.Remplir(t);
        QWidget hote;
        t.Page(2).Activer(&hote, 0);
        e.journal.clear();
        t.Afficher(1, &hote);
        t.ActualiserCourante(5);
        t.RedimensionnerCourante();
        t.FermerTout();
        EXPECT_EQ(e.journal, c.attendu);
    }
}

// After every view closed, a refresh or a layout of the current view runs only when the table
// does not rely on what it activated.
TEST(TableVues, VueCouranteFermeeActualiseeSelonLaPortee) {
    for (PorteeVues portee : {PorteeVues::Activees, PorteeVues::Inscrites}) {
        SCOPED_TRACE(int(portee));
        TableVuesEssai e;
        TTableVues<3> t(portee);
        e.Remplir(t);
        QWidget hote;
        t.Afficher(1, &hote);
        t.FermerTout();
        e.journal.clear();
        t.ActualiserCourante(1);
        t.RedimensionnerCourante();
        const std::vector<std::string> attendu =
            portee == PorteeVues::Inscrites ? std::vector<std::string>{"a1:1", "r1"} : std::vector<std::string>{};
        EXPECT_EQ(e.journal, attendu);
    }
}

// A new argument for the shown view closes nothing and is the one the next opening takes.
TEST(TableVues, UnNouvelArgumentNeFermeRien) {
    TableVuesEssai e;
    TTableVues<4> t(PorteeVues::Inscrites);
    e.Remplir(t);
    QWidget hote;
    t.Afficher(2, &hote);
    t.DefinirArgument(2, 7);
    t.DefinirArgument(3, 9);
    t.DefinirArgument(0, 9);
    t.DefinirArgument(4, 9);
    t.Afficher(2, &hote);
    EXPECT_EQ(e.journal, (std::vector<std::string>{"-1", "-3", "+2:20", "+2:7"}));
    EXPECT_EQ(t.Page(3).Argument, 9);
    EXPECT_FALSE(t.Page(0).Activer);
    EXPECT_FALSE(t.Page(4).Activer);
}

// What the screen shows: the current view while the table keeps it open, none once the views
// close, a view closed by its own number, or before any opening; the current one stays known.
TEST(TableVues, LaVueMontreeSuitLesFermetures) {
    for (PorteeVues portee : {PorteeVues::Activees, PorteeVues::Inscrites}) {
        SCOPED_TRACE(int(portee));
        TableVuesEssai e;
        TTableVues<4> t(portee);
        e.Remplir(t);
        QWidget hote;
        EXPECT_EQ(t.Montree(), 0);
        t.Afficher(3, &hote);
        EXPECT_EQ(t.Montree(), 3);
        t.Desactiver(2);
        EXPECT_EQ(t.Montree(), 3);
        t.FermerTout();
        EXPECT_EQ(t.Montree(), 0);
        EXPECT_EQ(t.Courante(), 3);
        t.Afficher(1, &hote);
        t.Desactiver(1);
        EXPECT_EQ(t.Montree(), 0);
        EXPECT_EQ(t.Courante(), 1);
    }
}

// A screen whose views stay open side by side refreshes and lays out all that the table reaches:
// by their numbers, or in the order it gives, which names each view once and may leave some out.
TEST(TableVues, ToutesLesVuesDansLOrdreDonne) {
    using Parcours = std::function<void(TTableVues<4>&)>;
    const Parcours parNumero = [](TTableVues<4>& t) {
        t.ActualiserToutes(4);
        t.RedimensionnerToutes();
    };
    const Parcours enDesordre = [](TTableVues<4>& t) {
        t.ActualiserToutes(4, {3, 0, 1, 3, 7});
        t.RedimensionnerToutes({3, 0, 1, 3, 7});
    };
    const Parcours avecUneFermee = [](TTableVues<4>& t) {
        t.ActualiserToutes(4, {2, 3, 1});
        t.RedimensionnerToutes({2, 3, 1});
    };
    const struct Cas {
        const char* nom;
        PorteeVues portee;
        Parcours parcourir;
        std::vector<std::string> attendu;
    } cas[] = {
        {"ouvertes, par numéro", PorteeVues::Activees, parNumero, {"a1:4", "a3:4", "r1", "r3"}},
        {"inscrites, par numéro", PorteeVues::Inscrites, parNumero, {"a1:4", "a2:4", "a3:4", "r1", "r2", "r3"}},
        {"inscrites, dans l'ordre", PorteeVues::Inscrites, enDesordre, {"a3:4", "a1:4", "r3", "r1"}},
        {"ouvertes, dans l'ordre", PorteeVues::Activees, avecUneFermee, {"a3:4", "a1:4", "r3", "r1"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TableVuesEssai e;
        TTableVues<4> t(c.portee);
        e.Remplir(t);
        QWidget hote;
        t.Activer(1, &hote, 0);
        t.Activer(3, &hote, 0);
        e.journal.clear();
        c.parcourir(t);
        EXPECT_EQ(e.journal, c.attendu);
    }
}

// A close in the order the screen gives reaches what the table reaches, the numbers out of range
// and the repeated ones once; the current view stays known.
TEST(TableVues, FermetureDansLOrdreDonne) {
    const struct Cas {
        PorteeVues portee;
        std::vector<std::string> attendu;
    } cas[] = {
        {PorteeVues::Activees, {"-3", "-1"}},
        {PorteeVues::Inscrites, {"-3", "-1", "-2"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(int(c.portee));
        TableVuesEssai e;
        TTableVues<4> t(c.portee);
        e.Remplir(t);
        QWidget hote;
        t.Afficher(1, &hote);
        t.Activer(3, &hote, 0);
        e.journal.clear();
        t.FermerTout({3, 9, 1, 3, 2});
        EXPECT_EQ(e.journal, c.attendu);
        EXPECT_EQ(t.Courante(), 1);
        EXPECT_EQ(t.Montree(), 0);
    }
}

// A view taken out of its number while the screen shows it: Remplacer closes it, Echanger gives it
// back untouched; either way the view put there was never opened, so the table shows nothing, and
// a view without routines frees the number.
TEST(TableVues, EchangerNeFermePasLaVueRendue) {
    using Poser = TVueCoquille (TTableVues<4>::*)(int, TVueCoquille);
    const struct Cas {
        const char* nom;
        PorteeVues portee;
        Poser poser;
        std::vector<std::string> aLaPose, aLaFermeture;
    } cas[] = {
        {"remplacer, ouvertes", PorteeVues::Activees, &TTableVues<4>::Remplacer, {"-2"}, {}},
        {"échanger, ouvertes", PorteeVues::Activees, &TTableVues<4>::Echanger, {}, {}},
        {"remplacer, inscrites", PorteeVues::Inscrites, &TTableVues<4>::Remplacer, {"-2"}, {"-1", "-5", "-3"}},
        {"échanger, inscrites", PorteeVues::Inscrites, &TTableVues<4>::Echanger, {}, {"-1", "-5", "-3"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TableVuesEssai e;
        TTableVues<4> t(c.portee);
        e.Remplir(t);
        QWidget hote;
        t.Afficher(2, &hote);
        e.journal.clear();
        TVueCoquille ancienne = (t.*c.poser)(2, e.Vue(5));
        EXPECT_EQ(e.journal, c.aLaPose);
        EXPECT_TRUE(ancienne.Activer);
        EXPECT_TRUE(t.Inscrite(2));
        EXPECT_EQ(t.Montree(), 0);
        e.journal.clear();
        t.FermerTout();
        EXPECT_EQ(e.journal, c.aLaFermeture);
        (t.*c.poser)(2, std::move(ancienne));
        e.journal.clear();
        t.Afficher(2, &hote);
        EXPECT_EQ(e.journal.back(), "+2:20") << "the view given back opens with its own argument";
        EXPECT_TRUE((t.*c.poser)(1, {}).Activer);
        EXPECT_FALSE(t.Inscrite(1));
        EXPECT_FALSE((t.*c.poser)(1, {}).Activer) << "a free number gives nothing back";
        EXPECT_FALSE((t.*c.poser)(4, e.Vue(4)).Activer);
        EXPECT_FALSE(t.Page(4).Activer);
    }
}

// The waiting view holds the numbers nobody registered: it opens, closes and refreshes as a
// registered one without making the number registered, gives way to the screen that registers
// there, and comes back when the table forgets its entries or a test empties the number.
TEST(TableVues, LaVueDAttenteTientLesNumerosLibres) {
    TableVuesEssai e;
    TTableVues<4> t(PorteeVues::Inscrites);
    ASSERT_TRUE(t.Inscrire(2, e.Vue(2)));
    t.DefinirAttente([&e](int m) { return e.Vue(10 * m); });
    EXPECT_FALSE(t.Inscrite(1));
    QWidget hote;
    t.Afficher(1, &hote);
    t.ActualiserToutes(0);
    t.FermerTout();
    EXPECT_EQ(e.journal, (std::vector<std::string>{"-2", "-30", "+10:0", "a10:0", "a2:0", "a30:0", "-10", "-2", "-30"}));
    EXPECT_TRUE(t.Inscrire(3, e.Vue(3)));
    EXPECT_FALSE(t.Inscrire(3, e.Vue(4)));
    e.journal.clear();
    t.Remplacer(2, {});
    t.Vider();
    t.FermerTout();
    EXPECT_EQ(e.journal, (std::vector<std::string>{"-2", "-10", "-20", "-30"}));
    EXPECT_FALSE(t.Inscrite(3));
}

// A screen keeping its shown view in its own variable: the same view with its argument does
// nothing, another argument opens it again, a view nobody registered closes the others and leaves
// none shown; the variable names the view while it activates.
TEST(TableVues, BasculerAvecLaVariableDeLEcran) {
    TableVuesEssai e;
    TTableVues<4> t;
    ASSERT_TRUE(t.Inscrire(1, e.Vue(1, 10)));
    int montree = 0, vueEnActivation = -1;
    TVueCoquille deux = e.Vue(2, 20);
    deux.Activer = [&](QWidget*, int32_t a) {
        vueEnActivation = montree;
        e.journal.push_back("+2:" + std::to_string(a));
    };
    ASSERT_TRUE(t.Inscrire(2, std::move(deux)));
    QWidget hote;
    t.Basculer(montree, 1, 10, &hote);
    t.Basculer(montree, 1, 10, &hote);
    t.Basculer(montree, 2, 7, &hote);
    EXPECT_EQ(vueEnActivation, 2);
    EXPECT_EQ(t.Page(2).Argument, 7);
    t.Basculer(montree, 2, 20, &hote);
    EXPECT_EQ(montree, 2);
    t.Basculer(montree, 3, 0, &hote);
    EXPECT_EQ(montree, 0);
    t.Basculer(montree, 4, 0, &hote);
    EXPECT_EQ(montree, 0) << "out of range: nothing";
    EXPECT_EQ(e.journal, (std::vector<std::string>{"+1:10", "-1", "+2:7", "+2:20", "-2"}));
}

} // namespace
} // namespace tvl
