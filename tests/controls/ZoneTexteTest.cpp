// The text display form: building, the empty form, and the clicks on headings and editable lines.
#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>
#include <QTimer>

#include "Ecran.h"
#include "controls/VclSaisie.h"
#include "controls/VclZoneTexte.h"

namespace tvl {
namespace {

using namespace vcl;

TEST(ZoneTexte, SansSectionSeulLeTexteDeZoneVide) {
    TForm hote;
    hote.SetBounds(0, 0, 300, 200);
    TAffichageTexte z(nullptr, "", &hote);
    EXPECT_FALSE(z.PanelTitre->Visible());
    z.Construire(true, "Aucune information");
    EXPECT_EQ(z.ZonePrincipale->Caption(), "Aucune information");
    EXPECT_EQ(z.ZonePrincipale->Font().Color(), clRed);
    EXPECT_EQ(z.ZonePrincipale->Font().Style(), fsBold);
    EXPECT_EQ(z.ZonePrincipale->Alignment(), TAlignment::taCenter);
    EXPECT_TRUE(z.PanneauxZone.empty());
}

TEST(ZoneTexte, ConstructionEtClics) {
    TForm hote;
    hote.SetBounds(0, 0, 420, 320);
    hote.Show();
    QApplication::setActiveWindow(&hote);
    TAffichageTexte z(nullptr, "Informations du site", &hote);
    std::vector<std::pair<uint32_t, uint32_t>> rappels;
    auto noter = [&](uint32_t s, uint32_t l) { rappels.push_back({s, l}); };
    z.AjouterTitreACocher(0, 1, true, noter, "Publier les menus", true, nullptr);
    z.AjouterLigne(1, 1, nullptr, test::A("Les menus de la semaine sont affichés sur l'espace des parents."));
    z.AjouterLigne(1, 2, nullptr, test::A("Ils sont mis à jour chaque lundi."));
    z.AjouterTitre(2, nullptr, "");
    z.AjouterLigneModifiable(0, 2, nullptr, 40, true, noter, "Texte modifiable");
    z.AjouterTitre(3, nullptr, "Contact");
    z.AjouterLigne(3, 1, nullptr, test::A("Le secrétariat répond du lundi au vendredi."));
    z.Construire(false, "");
    EXPECT_TRUE(z.PanelTitre->Visible());
    EXPECT_EQ(z.PanneauxTitre.count(2), 0u);  // a heading without text has no panel
    EXPECT_EQ(z.PanneauxZone.count(2), 1u);
    EXPECT_EQ(z.PanneauxZone[1]->Caption(), "Zone 1");
    test::SauverImage(&hote, "zone-texte");

    TCheckBox* c = z.CasesTitre[1];
    z.DefinirOccupe(true);
    c->SetChecked(false);
    z.CliquerTitre(1);
    EXPECT_TRUE(c->Checked());
    EXPECT_TRUE(rappels.empty());
    z.DefinirOccupe(false);
    c->SetChecked(false);
    z.CliquerTitre(1);
    EXPECT_EQ(rappels, (std::vector<std::pair<uint32_t, uint32_t>>{{1, 0}}));

    TLabel* modifiable = nullptr;
    for (TLabel* l : z.Lignes)
        if (l->Caption() == "Texte modifiable") modifiable = l;
    ASSERT_NE(modifiable, nullptr);
    // The same text validated calls nothing.
    QTimer::singleShot(0, [] { QTest::keyClick(ChampSaisieTexte, Qt::Key_Return); });
    z.CliquerLigne(modifiable);
    EXPECT_EQ(rappels.size(), 1u);
    EXPECT_TRUE(modifiable->Visible());
    QTimer::singleShot(0, [&] {
        ChampSaisieTexte->SetText("Nouveau texte");
        QTest::keyClick(ChampSaisieTexte, Qt::Key_Return);
    });
    z.CliquerLigne(modifiable);
    EXPECT_EQ(rappels.back(), (std::pair<uint32_t, uint32_t>{2, 1}));
    EXPECT_EQ(z.TexteElement(2, 1), "Nouveau texte");
    EXPECT_FALSE(z.Occupe());
}

// The blocks are laid out at the width the zone really has, on the first showing and whenever the host
// is widened or narrowed afterwards: the texts wrap again in the same blocks, which stay stacked.
TEST(ZoneTexte, LaMiseEnPageSuitLaLargeurDeLaZone) {
    TForm hote;
    hote.SetBounds(0, 0, 420, 320);
    TAffichageTexte z(nullptr, "", &hote);
    const std::string longue = test::A("Le secrétariat répond du lundi au vendredi, de huit heures à dix-sept heures, "
                                       "sauf pendant les vacances scolaires.");
    z.AjouterTitre(1, nullptr, "Contact");
    z.AjouterLigne(1, 1, nullptr, longue);
    z.AjouterTitre(2, nullptr, "Horaires");
    z.AjouterLigne(2, 1, nullptr, test::A("Ouvert le samedi matin."));
    z.Construire(false, "");
    hote.Show();
    QApplication::processEvents();

    // A heading of one word takes one line, as a label that never wraps does.
    TLabel uneLigne;
    uneLigne.SetFont(z.PoliceTitres.VersPolice());
    uneLigne.ShowAccelChar = false;
    uneLigne.SetCaption("Contact");
    auto libelleDe = [](QWidget* panneau) {
        for (QObject* o : panneau->children())
            if (auto* l = dynamic_cast<TLabel*>(o)) return l;
        return static_cast<TLabel*>(nullptr);
    };
    const std::vector<QPointer<TVyxPanel>> blocs = {z.PanneauxTitre[1], z.PanneauxZone[1], z.PanneauxTitre[2],
                                                    z.PanneauxZone[2]};
    const std::vector<TLabel*> lignes = z.Lignes;
    auto verifier = [&](const char* quand) -> int {
        SCOPED_TRACE(quand);
        EXPECT_EQ(z.ZonePrincipale->Width(), z.BarreDeScroll->viewport()->width());
        const int bloc = z.ZonePrincipale->Width() - 2 * z.ZonePrincipale->TotalBorder();
        for (uint32_t s : {1u, 2u}) {
            TLabel* titre = libelleDe(z.PanneauxTitre[s]);
            EXPECT_EQ(z.PanneauxTitre[s]->Width(), bloc);
            EXPECT_EQ(titre->Width(), bloc - 6);
            EXPECT_EQ(titre->Height(), uneLigne.Height());
            EXPECT_EQ(z.PanneauxTitre[s]->Height(), uneLigne.Height() + 8);
        }
        for (TLabel* l : z.Lignes) {
            EXPECT_EQ(l->Width(), bloc - 8);
            TLabel temoin;
            temoin.SetFont(l->Font());
            temoin.ShowAccelChar = false;
            temoin.SetWidth(bloc - 8);
            temoin.SetWordWrap(true);
            temoin.SetCaption(l->Caption());
            EXPECT_EQ(l->Height(), temoin.Height()) << l->Caption();
        }
        // Stacked one below the other inside the zone's border, a space of 5 pixels before a later
        // section's heading.
        const int bord = z.ZonePrincipale->TotalBorder();
        int haut = bord;
        for (size_t i = 0; i < blocs.size(); ++i) {
            if (i == 2) haut += 5;
            EXPECT_EQ(blocs[i]->Top(), haut) << i;
            haut += blocs[i]->Height();
        }
        EXPECT_EQ(z.PanneauxZone[1]->Height(), 8 + z.Lignes[0]->Height());
        EXPECT_EQ(z.ZonePrincipale->Height(), haut + bord);
        return z.Lignes[0]->Height();
    };
    verifier("premier affichage");
    test::SauverImage(&hote, "zone-texte-largeur-420");
    hote.SetBounds(0, 0, 900, 320);
    QApplication::processEvents();
    const int large = verifier("elargie");
    test::SauverImage(&hote, "zone-texte-largeur-900");
    hote.SetBounds(0, 0, 220, 320);
    QApplication::processEvents();
    const int etroite = verifier("retrecie");
    test::SauverImage(&hote, "zone-texte-largeur-220");
    EXPECT_GT(etroite, large);  // the long line wraps on more lines
    // The same blocks and lines, laid out again rather than built again.
    for (const auto& b : blocs) EXPECT_FALSE(b.isNull());
    EXPECT_EQ(z.Lignes, lignes);
    EXPECT_EQ(z.PanneauxTitre[1], blocs[0].data());
}

} // namespace
} // namespace tvl
