// The table of a screen's views: which close, refresh and layout calls run as the screen switches
// its views, leaves and comes back, by what the table activated or by every registered view.
#include <gtest/gtest.h>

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

} // namespace
} // namespace tvl
