// The domain object panel: its selectors and their relays, the preset buttons in each option, the
// validation mode, the calendar list and the layouts.
#include <gtest/gtest.h>

#include <QTest>

#include "Ecran.h"
#include "SemainesEssai.h"
#include "controls/Traduction.h"
#include "controls/VclObDom.h"

namespace tvl {
namespace {

using namespace vcl;
using essai::Semaines;
using essai::Texte;

std::string Actif(TCustomDomaine* s) {
    TypeDomaineHebdomadaire d;
    s->LireDomaineActif(d);
    return Texte(d);
}

struct ObjetDomaine : ::testing::Test {
    std::unique_ptr<TObjetDomaine> p = std::make_unique<TObjetDomaine>();
    std::vector<std::string> journal;
    void SetUp() override {
        p->SetBounds(0, 0, 720, 120);
        p->SetPremierJour("07/09/2026");
        p->SetNombreDomaines(2);
        p->SurPreModificationDomaine = [this](TObject*, int n) { journal.push_back("pre " + std::to_string(n)); };
        p->SurPostModificationDomaine = [this](TObject*, int n) { journal.push_back("post " + std::to_string(n)); };
        p->SurClickBoutonDomaine = [this](TObject*, TypeBoutonDomaine b) { journal.push_back("bouton " + std::to_string(b)); };
        p->SurPreValidationDomaine = [this](TObject*) { journal.push_back("pre validation"); };
        p->SurPostValidationDomaine = [this](TObject*) { journal.push_back("post validation"); };
        p->SurPreAnnulationDomaine = [this](TObject*) { journal.push_back("pre annulation"); };
        p->SurPostAnnulationDomaine = [this](TObject*) { journal.push_back("post annulation"); };
    }
};

TEST(DomainesPredefinis, Contenu) {
    EXPECT_EQ(Texte(DomainePredefini(BoutonT)), "[1..52]");
    EXPECT_EQ(Texte(DomainePredefini(BoutonR)), "[]");
    EXPECT_EQ(Texte(DomainePredefini(BoutonP1)), "[1..13]");
    // Week 26 belongs to two presets; the fourth has 14 weeks.
    EXPECT_EQ(Texte(DomainePredefini(BoutonP2)), "[14..26]");
    EXPECT_EQ(Texte(DomainePredefini(BoutonP3)), "[26..39]");
    EXPECT_EQ(Texte(DomainePredefini(BoutonP4)), "[40..52]");
}

TEST_F(ObjetDomaine, ConstructionEtLibelles) {
    TObjetDomaine neuf;
    EXPECT_EQ(neuf.NombreDomaines(), 5);
    EXPECT_EQ(neuf.OptionDomaine(), OdNormal);
    EXPECT_EQ(neuf.Boutons[1]->Caption(), "Vide");
    EXPECT_EQ(neuf.Boutons[0]->Caption(), test::A("Période 1"));
    EXPECT_EQ(neuf.Plus[1]->Caption(), "!");
    EXPECT_EQ(neuf.Moins[3]->Caption(), "-");
    EXPECT_EQ(neuf.LabelCalendrier->Caption(), "Calendrier ");
    EXPECT_EQ(neuf.BoutonValider->Caption(), "Valider");
    EXPECT_EQ(neuf.LireDomaine(6), nullptr);
    p->SetLibelleDomaines({"Groupe A", "Groupe B"});
    EXPECT_EQ(p->LireDomaine(2)->Libelle(), "Groupe B");
    EXPECT_EQ(p->LireDomaine(1)->PremierJour(), "07/09/2026");
}

TEST_F(ObjetDomaine, SansBouton) {
    p->SetOptionDomaine(OdSansBouton);
    p->SetNombreDomaines(1);
    EXPECT_EQ(p->PanelDomaines->BoundsRect(), Bounds(1, 1, 718, 119));
    EXPECT_EQ(p->PanelCommandes->Width() * p->PanelCommandes->Height(), 0);
    EXPECT_EQ(p->PanelCote->Width() * p->PanelCote->Height(), 0);
    TCustomDomaine* s = p->LireDomaine(1);
    EXPECT_EQ(s->BoundsRect(), Bounds(0, 0, 717, 118));
}

TEST_F(ObjetDomaine, DomaineCourant) {
    TCustomDomaine* s2 = p->LireDomaine(2);
    // Every week inert: a click does not make it current.
    s2->DefinirSemainesActives({});
    s2->OnClick(s2);
    EXPECT_EQ(p->ItemIndexDomaines(), -1);
    EXPECT_EQ(p->DomaineEdite(), nullptr);
    p->LireDomaine(1)->OnClick(p->LireDomaine(1));
    EXPECT_EQ(p->ItemIndexDomaines(), 1);
    EXPECT_TRUE(p->LireDomaine(1)->Selectionne);
    // Buttons follow the current selector; "Vide" has no "+" or "-".
    EXPECT_TRUE(p->Boutons[1]->Enabled());
    EXPECT_FALSE(p->Plus[1]->Enabled());
    EXPECT_TRUE(p->Moins[4]->Enabled());
    p->SetItemIndexDomaines(0);
    EXPECT_FALSE(p->LireDomaine(1)->Selectionne);
    EXPECT_FALSE(p->Boutons[0]->Enabled());
}

TEST_F(ObjetDomaine, RelaisDesSelecteurs) {
    p->SetOptionDomaine(OdEdition);
    TCustomDomaine* s2 = p->LireDomaine(2);
    s2->SurPreModificationDomaine(s2);
    s2->SurPostModificationDomaine(s2);
    EXPECT_EQ(journal, (std::vector<std::string>{"pre 2", "post 2"}));
    // Outside the normal option a change makes its selector current, without the validation mode.
    EXPECT_EQ(p->ItemIndexDomaines(), 2);
    EXPECT_FALSE(p->EnEdition());
    int libelles = 0;
    p->SurModificationLibelle = [&](TObject*) { ++libelles; };
    s2->SetLibelle("Nouveau");
    s2->SurModificationLibelle(s2);
    EXPECT_EQ(libelles, 1);
    EXPECT_EQ(p->LibelleDomaines(), (std::vector<std::string>{"", "Nouveau"}));
    // Unassigned colour events answer selector 1's colours.
    p->LireDomaine(1)->SetCouleurSelection(clLime);
    EXPECT_EQ(s2->SurCouleurCelluleActive(s2, 3), clLime);
    p->SurCouleurCelluleActive = [](TObject*, int c) { return c == 3 ? clRed : clBlue; };
    EXPECT_EQ(s2->SurCouleurCelluleActive(s2, 3), clRed);
}

TEST_F(ObjetDomaine, DefinitionUneSemaineSurN) {
    p->SetOptionDomaine(OdDefinition);
    EXPECT_TRUE(p->LireDomaine(1)->LibelleEditable);
    EXPECT_FALSE(p->Boutons[0]->Glyph().isNull());
    EXPECT_EQ(p->Boutons[0]->Caption(), "");
    EXPECT_FALSE(p->Boutons[2]->Visible());
    TCustomDomaine* s = p->LireDomaine(1);
    p->SetItemIndexDomaines(1);
    struct Cas {
        int bouton;
        std::string attendu;
    } cas[] = {{3, "[3,5,7,9]"}, {4, "[3,6,9]"}, {5, "[3,7]"}, {0, "[1..52]"}, {1, "[]"}};
    for (const Cas& c : cas) {
        s->DefinirDomaine(Semaines({{3, 9}}));
        journal.clear();
        p->BoutonDomaineClick(c.bouton);
        EXPECT_EQ(Actif(s), c.attendu) << c.bouton;
        EXPECT_EQ(journal, (std::vector<std::string>{"pre 1", "bouton " + std::to_string(c.bouton), "post 1"})) << c.bouton;
    }
    // Nothing changes: no event.
    s->DefinirDomaine(Semaines({{3, 9}}));
    journal.clear();
    p->BoutonDomaineClick(2);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(p->EnEdition());
}

TEST_F(ObjetDomaine, ValidationHorsModeSansEffet) {
    p->Valider();
    p->Annuler();
    EXPECT_TRUE(journal.empty());
}

TEST_F(ObjetDomaine, PresetsEtAnnulation) {
    TCustomDomaine* s = p->LireDomaine(1);
    auto actives = Semaines({{1, 52}});
    actives.Retirer(5);
    s->DefinirSemainesActives(actives);
    s->DefinirDomaine(Semaines({{20, 22}}));
    s->DefinirSemainesHachurees(Semaines({{2, 3}, {30, 30}}));
    p->SetItemIndexDomaines(1);
    // The plain button: exactly its weeks that are active; the validation mode starts without relays.
    p->BoutonDomaineClick(2);
    EXPECT_EQ(Actif(s), "[1..4,6..13]");
    EXPECT_EQ(Texte(s->SemainesHachurees), "[]");
    EXPECT_TRUE(p->EnEdition());
    EXPECT_EQ(journal, (std::vector<std::string>{"bouton 2"}));
    // "+" adds, "-" removes.
    p->BoutonDomaineClick(6 + 5);
    EXPECT_EQ(Actif(s), "[1..4,6..13,40..52]");
    p->BoutonDomaineClick(12 + 2);
    EXPECT_EQ(Actif(s), "[40..52]");
    // The texts blink while the mode lasts.
    p->Clignoter();
    EXPECT_EQ(p->CouleurTexteValidation(), clGreen);
    p->Clignoter();
    EXPECT_EQ(p->CouleurTexteValidation(), clYellow);
    // Cancel gives back the domain of the start, ends the mode and leaves no selector current.
    journal.clear();
    p->Annuler();
    EXPECT_EQ(Actif(s), "[20..22]");
    EXPECT_FALSE(p->EnEdition());
    EXPECT_EQ(p->DomaineEdite(), nullptr);
    EXPECT_EQ(p->CouleurTexteValidation(), clBlack);
    EXPECT_EQ(journal, (std::vector<std::string>{"pre annulation", "post annulation"}));
}

TEST_F(ObjetDomaine, ValidationDemandee) {
    TCustomDomaine* s = p->LireDomaine(1);
    p->SetItemIndexDomaines(1);
    p->BoutonDomaineClick(0);
    ASSERT_TRUE(p->EnEdition());
    bool accord = false;
    p->SurClickValider = [&](TObject*) { return accord; };
    journal.clear();
    p->Valider();
    EXPECT_TRUE(p->EnEdition());
    EXPECT_TRUE(journal.empty());
    accord = true;
    p->Valider();
    EXPECT_FALSE(p->EnEdition());
    EXPECT_EQ(Actif(s), "[1..52]");
    EXPECT_EQ(journal, (std::vector<std::string>{"pre validation", "post validation"}));
}

TEST_F(ObjetDomaine, ModeDeValidationEtFenetres) {
    TForm autre;
    autre.Show();
    TForm hote;
    auto* q = new TObjetDomaine(&hote);
    hote.Show();
    q->SetItemIndexDomaines(1);
    q->BoutonDomaineClick(3);
    ASSERT_TRUE(q->EnEdition());
    EXPECT_FALSE(autre.isEnabled());
    EXPECT_TRUE(hote.isEnabled());
    q->Valider();
    EXPECT_TRUE(autre.isEnabled());
}

TEST_F(ObjetDomaine, Copie) {
    p->SetAvecCopie(true);
    p->LireDomaine(2)->DefinirDomaine(Semaines({{5, 8}}));
    p->CopierDomaine();
    EXPECT_EQ(Actif(p->LireDomaine(1)), "[5..8]");
    EXPECT_TRUE(p->EnEdition());
    p->Annuler();
    EXPECT_FALSE(p->EnEdition());
    // The same weeks already: nothing to do.
    p->LireDomaine(1)->DefinirDomaine(Semaines({{5, 8}}));
    p->CopierDomaine();
    EXPECT_FALSE(p->EnEdition());
}

TEST_F(ObjetDomaine, Calendriers) {
    std::vector<int> changes;
    p->SurChangeCalendrier = [&](TObject*, int n) { changes.push_back(n); };
    p->SetNombreCalendriers(3);
    EXPECT_EQ(p->ListeCalendrier->Item(2), "3");
    EXPECT_EQ(p->ItemIndexCalendriers(), -1);
    p->SetItemIndexCalendriers(5);
    EXPECT_TRUE(changes.empty());
    p->SetItemIndexCalendriers(2);
    EXPECT_EQ(changes, (std::vector<int>{2}));
    p->SetNombreCalendriers(2);
    EXPECT_EQ(p->ItemIndexCalendriers(), 0);
    p->SetNombreCalendriers(0);
    EXPECT_EQ(p->ItemIndexCalendriers(), -1);
}

TEST_F(ObjetDomaine, DispositionEnHaut) {
    const int N = 2, mois = p->LireDomaine(1)->HauteurMois();
    const int h = (120 - mois) / (N + 1);
    EXPECT_EQ(p->PanelCommandes->BoundsRect(), Bounds(1, 1, 718, h));
    EXPECT_EQ(p->PanelDomaines->Top(), 1 + h);
    const int a = 718 / 12;
    EXPECT_EQ(p->PanelCalendrier->Width(), 3 * a);
    EXPECT_EQ(p->PanelValidation->BoundsRect(), Bounds(718 - 2 * a, 0, 2 * a, h));
    // Selector 1 at the bottom with the month strip.
    EXPECT_GT(p->LireDomaine(1)->Top(), p->LireDomaine(2)->Top());
    // On the right, with an information button.
    p->SetOrientationBoutons(ObDroite);
    p->SetSurClickInfoDomaine([](TObject*) {});
    const int c = 720 / 5;
    EXPECT_EQ(p->PanelDomaines->BoundsRect(), Bounds(1, 1, 720 - c - 2, 119));
    EXPECT_EQ(p->PanelCote->BoundsRect(), Bounds(720 - c - 1, 1, 19, 118));
    EXPECT_EQ(p->PanelCommandes->BoundsRect(), Bounds(720 - c + 18, 1, c - 20, 118));
}

TEST(ObjetDomaineImage, Apparence) {
    for (auto [orientation, nom] : {std::pair{ObHaut, "objet-domaine-haut"}, std::pair{ObDroite, "objet-domaine-droite"}}) {
        TObjetDomaine p;
        p.SetBounds(0, 0, 760, 130);
        p.SetPremierJour("07/09/2026");
        p.SetNombreDomaines(2);
        p.SetLibelleDomaines({"Semaines A", "Semaines B"});
        p.SetOrientationBoutons(orientation);
        p.SetAvecCopie(true);
        p.SetNombreCalendriers(2);
        p.SetItemIndexCalendriers(0);
        for (int k : {1, 2}) {
            p.LireDomaine(k)->Options = Ocd_Rect3d | Ocd_Nombres;
            p.LireDomaine(k)->SetCouleurSelection(clLime);
        }
        p.SetCouleurFondMois(clYellow);
        p.LireDomaine(1)->DefinirDomaine(Semaines({{1, 13}}));
        p.LireDomaine(2)->DefinirDomaine(Semaines({{14, 26}}));
        p.SetItemIndexDomaines(1);
        p.show();
        test::SauverImage(&p, nom);
        // The domain chosen (B, weeks 14 to 26) is the one shown: its weeks in the selection colour.
        const QImage img = p.grab().toImage();
        TCustomDomaine* d = p.LireDomaine(2);
        ASSERT_TRUE(d->isVisible());
        auto couleur = [&](int semaine) {
            const vcl::TRect r = d->PanelSemaines()->RectCellule(semaine);
            return FromQColor(img.pixelColor(d->PanelSemaines()->mapTo(&p, QPoint(r.Left + 2, r.Top + 2))));
        };
        EXPECT_EQ(couleur(20), clLime) << nom;
        EXPECT_NE(couleur(5), clLime) << nom;
        // The buttons stand on the side the orientation asks.
        const QRect domaines(p.PanelDomaines->mapTo(&p, QPoint(0, 0)), p.PanelDomaines->size());
        const QRect commandes(p.PanelCommandes->mapTo(&p, QPoint(0, 0)), p.PanelCommandes->size());
        if (orientation == ObDroite) EXPECT_LT(domaines.right(), commandes.left()) << nom;
        else EXPECT_LE(commandes.bottom(), domaines.top()) << nom;
    }
}

} // namespace
} // namespace tvl
