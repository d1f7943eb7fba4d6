// The message panel builder: the heights with an empty text, under the minimum and over the maximum
// with its scroll bar, the choices clicked with the mouse (an event heard, a bare toggle, radio
// buttons exclusive), the buttons, and a picture of a panel.
#include <gtest/gtest.h>

#include <QTest>
#include <string>

#include "controls/Ecran.h"
#include "dialogs/FicPanelVYXMessage.h"

using namespace tvl;

namespace {

void CliquerFicPanel(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

DescriptionsCases Cases(int nombre, int* clics = nullptr) {
    DescriptionsCases d;
    for (int i = 0; i < nombre; ++i) {
        d[size_t(i)].Texte = "Choix num\xE9ro " + std::to_string(i + 1);
        d[size_t(i)].Coche = i == 0;
        if (clics && i == 0) d[size_t(i)].Evenement = [clics](vcl::TObject*) { ++*clics; };
    }
    return d;
}

TEST(PanelVYXMessage, TitreEtTexteVidesLesChoixSeuls) {
    TFichePanelVYXMessage f;
    TVyxPanel* p = f.CreerPanelVYXMessageAvecCheckBox("", "", Cases(2), 2, false, false, 1000, 0, 300);
    EXPECT_EQ(f.PanelTexte->Height(), 0);
    EXPECT_EQ(p->Height(), f.PanelCheckBoxEtRadioBouton->Height() + 24);
    EXPECT_EQ(f.PanelCheckBoxEtRadioBouton->Left(), 30);
    EXPECT_EQ(f.PanelCheckBoxEtRadioBouton->Top(), 0);
    EXPECT_FALSE(f.ScrollBarPanel->isVisibleTo(p));
}

TEST(PanelVYXMessage, HauteurMinimaleSansBarre) {
    TFichePanelVYXMessage f;
    TVyxPanel* p = f.CreerPanelVYXMessageAvecCheckBox("Titre", "Un texte court.", Cases(1), 1, false, true, 1000, 400, 300);
    EXPECT_EQ(p->Height(), 400);
    EXPECT_EQ(p->Width(), 300);
    EXPECT_FALSE(f.ScrollBarPanel->isVisibleTo(p));
    EXPECT_EQ(f.PanelCheckBoxEtRadioBouton->Left(), 5) << "at the bottom";
    EXPECT_EQ(f.PanelCheckBoxEtRadioBouton->Top() + f.PanelCheckBoxEtRadioBouton->Height(), 400);
}

// Content 100 px over the maximum: the bar ranges over 0 .. 100 and moves the text.
TEST(PanelVYXMessage, BarreAuDelaDuMaximum) {
    TFichePanelVYXMessage f;
    const std::string texte(600, 'x');
    TFichePanelVYXMessage mesure;
    TVyxPanel* libre = mesure.CreerPanelVYXMessageAvecCheckBox("Titre", texte, Cases(3), 3, false, false, 100000, 0, 300);
    const int contenu = libre->Height();
    TVyxPanel* p = f.CreerPanelVYXMessageAvecCheckBox("Titre", texte, Cases(3), 3, false, false, contenu - 100, 0, 300);
    EXPECT_TRUE(f.ScrollBarPanel->isVisibleTo(p));
    EXPECT_EQ(f.ScrollBarPanel->minimum(), 0);
    EXPECT_EQ(f.ScrollBarPanel->maximum(), 100);
    EXPECT_EQ(p->Height(), contenu - 100);
    EXPECT_EQ(p->Width(), 300 + f.ScrollBarPanel->Width());
    f.ScrollBarPanel->SetPosition(40);
    EXPECT_EQ(f.PanelTexte->Top(), -40);
}

TEST(PanelVYXMessage, ChoixALaSouris) {
    TFichePanelVYXMessage f;
    int clics = 0;
    TVyxPanel* p = f.CreerPanelVYXMessageAvecCheckBox("Confirmer", "Que faire des professeurs principaux ?", Cases(3, &clics), 3,
                                                      false, false, 400, 0, 320);
    p->setParent(nullptr);
    p->show();
    test::SauverImage(p, "panel-message-cases");
    ASSERT_NE(f.CasesACocher[1], nullptr);
    EXPECT_TRUE(f.CasesACocher[1]->Checked());
    CliquerFicPanel(f.CasesACocher[1]);
    EXPECT_EQ(clics, 1);
    EXPECT_FALSE(f.CasesACocher[1]->Checked());
    CliquerFicPanel(f.CasesACocher[2]); // no event: it only toggles
    EXPECT_TRUE(f.CasesACocher[2]->Checked());
    EXPECT_EQ(TFichePanelVYXMessage::RetournerCheckBox(f.PanelCheckBoxEtRadioBouton, 3), f.CasesACocher[3]);
    EXPECT_EQ(TFichePanelVYXMessage::RetournerCheckBox(f.PanelCheckBoxEtRadioBouton, 9), nullptr);
    p->setParent(&f);

    TFichePanelVYXMessage g;
    TVyxPanel* q = g.CreerPanelVYXMessageAvecCheckBox("Un seul", "", Cases(2), 2, true, false, 400, 0, 300);
    q->setParent(nullptr);
    q->show();
    auto* un = static_cast<QAbstractButton*>(TFichePanelVYXMessage::RetournerCheckBox(g.PanelCheckBoxEtRadioBouton, 1));
    auto* deux = static_cast<QAbstractButton*>(TFichePanelVYXMessage::RetournerCheckBox(g.PanelCheckBoxEtRadioBouton, 2));
    ASSERT_TRUE(un && deux);
    EXPECT_TRUE(un->isChecked());
    CliquerFicPanel(deux);
    EXPECT_TRUE(deux->isChecked());
    EXPECT_FALSE(un->isChecked()) << "radio buttons of one panel are exclusive";
    q->setParent(&g);
}

TEST(PanelVYXMessage, Boutons) {
    TFichePanelVYXMessage f;
    int clics = 0;
    DescriptionsBoutons d;
    d[0] = {"Oui", [&](vcl::TObject*) { ++clics; }};
    d[1] = {"Toujours", [&](vcl::TObject*) { clics += 10; }};
    TVyxPanel* p = f.CreerPanelVYXMessageAvecBouton("Titre", "Texte", d, 2, 1000, 0, 300);
    EXPECT_EQ(f.PanelCheckBoxEtRadioBouton->Height(), 29);
    EXPECT_EQ(p->Height(), 33) << "the text is not counted";
    auto* dessus = static_cast<vcl::TButton*>(TFichePanelVYXMessage::RetournerCheckBox(f.PanelCheckBoxEtRadioBouton, 2));
    ASSERT_NE(dessus, nullptr);
    EXPECT_EQ(dessus->Width(), 80);
    p->setParent(nullptr);
    p->show();
    CliquerFicPanel(dessus);
    EXPECT_EQ(clics, 10) << "the last button on top";
    p->setParent(&f);
}

} // namespace
