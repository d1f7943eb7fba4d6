// The text display form: building, the empty form, and the clicks on headings and editable lines.
#include <gtest/gtest.h>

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

} // namespace
} // namespace tvl
