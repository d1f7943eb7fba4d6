// The graphs view of the results' classes page in the real program on the demonstration base, for an
// administrator made on the users screen: a class clicked in the classes list, the graphs' button,
// the gap graph of a class without a pupil, "+" and "-", full screen with the pupil combo and its
// arrows, Escape back into the host, the options dialog opened from the graphs and a box ticked in it.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QTest>
#include <string>
#include <vector>

#include "../marks/ConnexionNotes.h"
#include "Artefacts.h"
#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "OngletResultatsEssai.h"
#include "controls/Ecran.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/VclListe.h"
#include "objectdb/Traduction.h"
#include "dialogs/PanelEleves.h"
#include "marks/fiche/EcnAffichagePhoto.h"
#include "people/ListesRessources.h"
#include "results/core/EcnAffResultatGroupeClasse.h"
#include "results/core/FicheResultats.h"
#include "results/graphs/DonneesGrapheClasse.h"
#include "results/graphs/EcnAffResultatClasseGraphique.h"
#include "results/graphs/FicheOptionGraphe.h"
#include "results/graphs/OptionsGraphe.h"
#include "tables/structure/TvlClasses.h"

namespace tvl::essai_demo {
namespace {

constexpr ::essai::CompteEssai kAdministrateurGraphes{"AG", "GRAPHES"};

class GraphesClasseDemo : public OngletResultatsSurDemo {
public:
    ::essai::GardeCrochet<TGraphesAffiches> affiches_{GraphesAffiches};
    ::essai::GardeCrochet<std::vector<uint32_t>> compares_{ElevesCompares()};
    bool repartition_ = OptionGrapheActive(kOptionGrapheRepartition);

    void TearDown() override {
        ActiverOptionGraphe(kOptionGrapheRepartition, repartition_);
        OngletResultatsSurDemo::TearDown();
    }
    static void Cliquer(QWidget* w) {
        ASSERT_TRUE(w->isVisible() && w->isEnabled()) << w->objectName().toStdString();
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
        essai_coquille::TournerJusquAOisivete();
    }
    // The administrator made on the users screen, on the graphs of the Classes page's first class,
    // reached by the mouse.
    void GraphesPremiereClasse() {
        ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur(kAdministrateurGraphes, "Administrateur des graphes"));
        ASSERT_TRUE(CliquerOnglet(kOngletResultats));
        ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageResultatsClasses));
        TFicheAffichageResultatGroupeClasse* c = FicheAffichageResultatGroupeClasse;
        ASSERT_NE(c, nullptr);
        TFicheListeRessources* classes = FicheListeClasses();
        ASSERT_NE(classes, nullptr);
        QTest::mouseClick(classes->Liste->viewport(), Qt::LeftButton, {}, classes->Liste->visualItemRect(classes->Liste->item(0)).center());
        essai_coquille::TournerJusquAOisivete();
        ASSERT_NO_FATAL_FAILURE(Cliquer(c->BtnAffResultatGraphique));
        ASSERT_NE(FicheAffichageResultatClasseGraphique, nullptr);
    }
    static std::vector<int32_t> Genres() {
        return std::vector<int32_t>(GraphesAffiches.Types.begin(), GraphesAffiches.Types.begin() + GraphesAffiches.Nombre);
    }
};

TEST_F(GraphesClasseDemo, PlusMoinsPleinEcranNavigationEtOptions) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur(kAdministrateurGraphes, "Administrateur des graphes"));
    ASSERT_TRUE(CliquerOnglet(kOngletResultats));
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageResultatsClasses));
    TFicheAffichageResultatGroupeClasse* c = FicheAffichageResultatGroupeClasse;
    ASSERT_NE(c, nullptr);
    TFicheListeRessources* classes = FicheListeClasses();
    ASSERT_NE(classes, nullptr);
    ASSERT_GE(classes->Liste->count(), 2);
    QTest::mouseClick(classes->Liste->viewport(), Qt::LeftButton, {}, classes->Liste->visualItemRect(classes->Liste->item(0)).center());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(SelectionRessources[kVueRessourceClasses].Nombre(), 1u);
    ASSERT_NO_FATAL_FAILURE(Cliquer(c->BtnAffResultatGraphique));
    ASSERT_EQ(VueResultatGroupeClasse, kVueResultatGraphique);
    ASSERT_TRUE(GrapheResultatClasseAffiche);
    TFicheAffichageResultatClasseGraphique* g = FicheAffichageResultatClasseGraphique;
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(Genres(), (std::vector<int32_t>{kGrapheBarre})) << "one class and no graph: the bars";
    EXPECT_GT(NombreColonnesGraphe(), 0) << "the demonstration's class has marks";
    EXPECT_EQ(g->GrapheBarre->NombreColonnes(), NombreColonnesGraphe());
    EXPECT_TRUE(g->GrapheBarre->isVisible());
    ASSERT_TRUE(ElevesDonneesGraphe().empty());
    EXPECT_TRUE(g->BtnGraphe[kGrapheEcart - 1]->isEnabled()) << "no teacher: the gap graph without a pupil";
    test::SauverImage(f, "graphes-classe-barres-administrateur");

    // the gap graph alone: the class's averages against its level's, kept by a rebuild
    ASSERT_NO_FATAL_FAILURE(Cliquer(g->BtnGraphe[kGrapheEcart - 1]));
    EXPECT_EQ(Genres(), (std::vector<int32_t>{kGrapheEcart}));
    ActualiserGrapheResultats();
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(Genres(), (std::vector<int32_t>{kGrapheEcart}));
    EXPECT_TRUE(g->GrapheBloc->isVisible());
    EXPECT_EQ(g->GrapheBloc->NombreColonnes(), NombreColonnesGraphe());
    EXPECT_EQ(g->GrapheBloc->NombreLignes(), CalculerNombreLignesEcart());
    EXPECT_TRUE(g->LabelTitre->text().startsWith(vcl::AnsiToQString(TraduireCle("EcnAffResultatClasseGraphiqueEcartMoyennes") + " ")))
        << g->LabelTitre->text().toStdString();
    EXPECT_TRUE(g->LabelTitre->text().contains(vcl::AnsiToQString(TraduireCle("EcnAffResultatClasseGraphiqueNiveau"))));
    test::SauverImage(f, "graphes-classe-ecarts-niveau-administrateur");
    ASSERT_NO_FATAL_FAILURE(Cliquer(g->BtnGraphe[kGrapheBarre - 1]));
    EXPECT_EQ(Genres(), (std::vector<int32_t>{kGrapheBarre}));

    // "+" adds the radar below the bars; "+" on the bars already shown only releases its button
    ASSERT_NO_FATAL_FAILURE(Cliquer(g->BtnPlus[kGrapheAraignee - 1]));
    EXPECT_EQ(Genres(), (std::vector<int32_t>{kGrapheBarre, kGrapheAraignee}));
    EXPECT_TRUE(g->GrapheSecteur->isVisible());
    EXPECT_EQ(g->GrapheSecteur->parentWidget(), g->PanelGraphe[1]);
    ASSERT_NO_FATAL_FAILURE(Cliquer(g->BtnPlus[kGrapheBarre - 1]));
    EXPECT_EQ(Genres(), (std::vector<int32_t>{kGrapheBarre, kGrapheAraignee}));
    EXPECT_FALSE(g->BtnPlus[kGrapheBarre - 1]->Down());
    test::SauverImage(f, "graphes-classe-barres-radar-administrateur");

    // full screen: the panel in the form, the pupil chosen in its combo with the keyboard
    QWidget* hote = g->PanelAffichageResultatClasseGraphique->parentWidget();
    ASSERT_NO_FATAL_FAILURE(Cliquer(g->BtnPleinEcran));
    ASSERT_TRUE(g->PleinEcran);
    EXPECT_EQ(g->PanelAffichageResultatClasseGraphique->parentWidget(), g);
    EXPECT_EQ(g->ParentSauve, hote);
    EXPECT_TRUE(g->isVisible());
    EXPECT_TRUE(g->PanelNavigation->isVisible());
    ASSERT_GE(g->ComboEleve->count(), 3) << "none, then the class's pupils";
    g->ComboEleve->setFocus();
    QTest::keyClick(g->ComboEleve, Qt::Key_Down);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(ElevesDonneesGraphe().size(), 1u);
    const uint32_t premier = ElevesDonneesGraphe().front();
    EXPECT_EQ(premier, g->ComboEleve->itemData(1).toUInt());
    EXPECT_TRUE(g->BtnPlus[kGrapheEcart - 1]->isEnabled()) << "a pupil: the gap graph";
    ASSERT_NO_FATAL_FAILURE(Cliquer(g->BtnPlus[kGrapheEcart - 1]));
    EXPECT_EQ(GraphesAffiches.Nombre, 3);
    EXPECT_EQ(g->GrapheBloc->parentWidget(), g->PanelGraphe[2]);
    EXPECT_EQ(g->GrapheBloc->NombreLignes(), CalculerNombreLignesEcart());
    test::SauverImage(g, "graphes-classe-trois-un-eleve-plein-ecran-administrateur");
    // the next pupil by the arrow
    ASSERT_NO_FATAL_FAILURE(Cliquer(g->BtnSuivant));
    ASSERT_EQ(ElevesDonneesGraphe().size(), 1u);
    EXPECT_NE(ElevesDonneesGraphe().front(), premier);
    EXPECT_EQ(ElevesDonneesGraphe().front(), g->ComboEleve->itemData(2).toUInt());

    // Escape: back into the host, the form hidden
    QTest::keyClick(g, Qt::Key_Escape);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_FALSE(g->PleinEcran);
    EXPECT_EQ(g->PanelAffichageResultatClasseGraphique->parentWidget(), hote);
    EXPECT_FALSE(g->isVisible());
    EXPECT_TRUE(g->PanelAffichageResultatClasseGraphique->isVisible());
    EXPECT_FALSE(g->PanelNavigation->isVisible());
    // the docked panel holds the pupil chosen in full screen: rebuilt, it keeps him
    const uint32_t suivant = g->ComboEleve->itemData(2).toUInt();
    EXPECT_EQ(ElevesCourants(), (std::vector<uint32_t>{suivant}));
    ActualiserPanelElevesSelection(true);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(ElevesDonneesGraphe(), (std::vector<uint32_t>{suivant}));

    // the options from the graphs: the graphs' boxes, the distribution unticked with the mouse
    const bool avant = OptionGrapheActive(kOptionGrapheRepartition);
    int ouvertures = 0;
    {
        test::Repondeur<TFicheOptionGraphe> r([&](TFicheOptionGraphe* d) {
            ++ouvertures;
            EXPECT_EQ(d->Vue, VueOptionsMatieres::Graphes);
            EXPECT_TRUE(d->GroupOptions->isVisible());
            EXPECT_TRUE(d->CheckBoxRepartition->isVisible());
            EXPECT_FALSE(d->GroupOptionTableau->isVisible());
            test::SauverImage(d, "graphes-classe-options-administrateur");
            QTest::mouseClick(d->CheckBoxRepartition, Qt::LeftButton, {}, QPoint(8, d->CheckBoxRepartition->height() / 2));
            QTest::mouseClick(d->BtnFermer, Qt::LeftButton);
        });
        ASSERT_NO_FATAL_FAILURE(Cliquer(g->BtnParam));
    }
    EXPECT_EQ(ouvertures, 1);
    EXPECT_NE(OptionGrapheActive(kOptionGrapheRepartition), avant);
    EXPECT_EQ(g->GrapheBarre->AvecMultiNotes, !avant) << "the bars follow the option";

    // "-" down to nothing
    ASSERT_NO_FATAL_FAILURE(Cliquer(g->BtnMoins[kGrapheAraignee - 1]));
    EXPECT_EQ(Genres(), (std::vector<int32_t>{kGrapheBarre, kGrapheEcart}));
    ASSERT_NO_FATAL_FAILURE(Cliquer(g->BtnMoins[kGrapheBarre - 1]));
    ASSERT_NO_FATAL_FAILURE(Cliquer(g->BtnMoins[kGrapheEcart - 1]));
    EXPECT_EQ(GraphesAffiches.Nombre, 0);
    EXPECT_FALSE(g->GrapheBarre->isVisible());
}

// A head teacher of 5A logged in through the teacher's entry: his class keeps the radar; a class he is
// not head teacher of loses it, and the bar graph has no level band for him.
TEST_F(GraphesClasseDemo, ProfesseurPrincipalRadarDeSaSeuleClasse) {
    ::essai::ConnexionNotes connexion;
    constexpr uint32_t kPrincipal = 2;
    ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
    {
        TPositionSauvee position(UniteClasses().Table());
        ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), essai_demo::ClasseDeNom("5A")));
        ASSERT_TRUE(ModifierProfPrincipalClasse(kPrincipal));
    }
    ASSERT_TRUE(::essai::ConnexionNotes::DonnerProfil(kPrincipal));
    ASSERT_NO_FATAL_FAILURE(RouvrirEnEnseignant(connexion, kPrincipal, true));
    ASSERT_TRUE(CliquerOnglet(kOngletResultats));
    if (PageResultatsCourante != kPageResultatsClasses + 1) {
        ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageResultatsClasses));
    }
    TFicheListeRessources* classes = FicheListeClasses();
    ASSERT_NE(classes, nullptr);
    auto choisir = [&](const QString& nom) {
        for (int i = 0; i < classes->Liste->count(); ++i)
            if (classes->Liste->item(i)->text().startsWith(nom)) {
                QTest::mouseClick(classes->Liste->viewport(), Qt::LeftButton, {}, classes->Liste->visualItemRect(classes->Liste->item(i)).center());
                essai_coquille::TournerJusquAOisivete();
                return true;
            }
        return false;
    };
    ASSERT_TRUE(choisir("5A"));
    TFicheAffichageResultatGroupeClasse* c = FicheAffichageResultatGroupeClasse;
    ASSERT_NE(c, nullptr);
    ASSERT_NO_FATAL_FAILURE(Cliquer(c->BtnAffResultatGraphique));
    TFicheAffichageResultatClasseGraphique* g = FicheAffichageResultatClasseGraphique;
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(g->BtnPlus[kGrapheAraignee - 1]->isVisible()) << "a head teacher keeps the radar's buttons";
    ASSERT_NO_FATAL_FAILURE(Cliquer(g->BtnPlus[kGrapheAraignee - 1]));
    EXPECT_EQ(Genres(), (std::vector<int32_t>{kGrapheBarre, kGrapheAraignee})) << "his class";
    EXPECT_FALSE(g->GrapheBarre->AvecZoneFoncee) << "no level band for a teacher";
    test::SauverImage(f, "graphes-classe-professeur-principal-5A");
    // another class: the radar goes
    bool autre = false;
    for (int i = 0; i < classes->Liste->count() && !autre; ++i)
        if (!classes->Liste->item(i)->text().startsWith("5A")) autre = choisir(classes->Liste->item(i)->text());
    ASSERT_TRUE(autre);
    ASSERT_EQ(ClassesDonneesGraphe(), SelectionRessources[kVueRessourceClasses].OrdreSelection()) << "the graphs follow the class chosen";
    EXPECT_FALSE(AdministrationEcrans.AutoriseAccesTousResultats());
    EXPECT_EQ(Genres(), (std::vector<int32_t>{kGrapheBarre}));
    EXPECT_FALSE(g->BtnPlus[kGrapheAraignee - 1]->isEnabled());
    EXPECT_FALSE(g->BtnPlus[kGrapheEcart - 1]->isEnabled());
    test::SauverImage(f, "graphes-classe-professeur-principal-autre-classe");
}

// Two pupils chosen in the docked panel with the mouse (Ctrl for the second): the bars compare them;
// "+" on the radar keeps the first pupil alone, in the panel too, and shows bars and radar for him.
TEST_F(GraphesClasseDemo, PlusAvecDeuxElevesGardeLePremier) {
    ASSERT_NO_FATAL_FAILURE(GraphesPremiereClasse());
    TFicheAffichageResultatClasseGraphique* g = FicheAffichageResultatClasseGraphique;
    ASSERT_NE(FicheListeElevesSelection, nullptr);
    TVyxStringList* eleves = FicheListeElevesSelection->ListeElevesSelection->Liste;
    ASSERT_TRUE(eleves->isVisible());
    ASSERT_GE(eleves->RowCount() - eleves->FixedRows(), 2);
    for (int i = 0; i < 2; ++i) {
        vcl::TRect r;
        eleves->RectangleCellule(0, eleves->FixedRows() + i, r);
        QTest::mouseClick(eleves->Client(), Qt::LeftButton, i == 0 ? Qt::KeyboardModifiers{} : Qt::ControlModifier,
                          QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        essai_coquille::TournerJusquAOisivete();
    }
    ASSERT_EQ(ElevesDonneesGraphe().size(), 2u) << "the graphs of the two pupils";
    const uint32_t premier = ElevesDonneesGraphe().front();
    EXPECT_EQ(Genres(), (std::vector<int32_t>{kGrapheBarre}));
    ASSERT_NO_FATAL_FAILURE(Cliquer(g->BtnPlus[kGrapheAraignee - 1]));
    EXPECT_EQ(ElevesDonneesGraphe(), (std::vector<uint32_t>{premier})) << "the first pupil alone";
    EXPECT_EQ(ElevesCourants(), (std::vector<uint32_t>{premier})) << "the panel keeps him alone";
    EXPECT_EQ(eleves->NombreLignesSelectionnees(), 1);
    EXPECT_EQ(Genres(), (std::vector<int32_t>{kGrapheBarre, kGrapheAraignee}));
    EXPECT_TRUE(g->GrapheSecteur->isVisible());
    // the panel rebuilt again (another screen's refresh) keeps him alone
    ActualiserPanelElevesSelection(true);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(ElevesCourants(), (std::vector<uint32_t>{premier}));
    test::SauverImage(f, "graphes-classe-plus-deux-eleves-administrateur");
}

// Two classes chosen in the classes list (Ctrl for the second): bars compare them; "+" on the radar
// keeps the first class alone, in the list too, and shows bars and radar for it.
TEST_F(GraphesClasseDemo, PlusAvecDeuxClassesGardeLaPremiere) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur(kAdministrateurGraphes, "Administrateur des graphes"));
    ASSERT_TRUE(CliquerOnglet(kOngletResultats));
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageResultatsClasses));
    TFicheAffichageResultatGroupeClasse* c = FicheAffichageResultatGroupeClasse;
    ASSERT_NE(c, nullptr);
    TFicheListeRessources* classes = FicheListeClasses();
    ASSERT_NE(classes, nullptr);
    ASSERT_GE(classes->Liste->count(), 2);
    QTest::mouseClick(classes->Liste->viewport(), Qt::LeftButton, {}, classes->Liste->visualItemRect(classes->Liste->item(0)).center());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_NO_FATAL_FAILURE(Cliquer(c->BtnAffResultatGraphique));
    TFicheAffichageResultatClasseGraphique* g = FicheAffichageResultatClasseGraphique;
    ASSERT_NE(g, nullptr);
    QTest::mouseClick(classes->Liste->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      classes->Liste->visualItemRect(classes->Liste->item(1)).center());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(ClassesDonneesGraphe().size(), 2u) << "the graphs of the two classes";
    const uint32_t premiere = ClassesDonneesGraphe().front();
    EXPECT_EQ(Genres(), (std::vector<int32_t>{kGrapheBarre}));
    ASSERT_NO_FATAL_FAILURE(Cliquer(g->BtnPlus[kGrapheAraignee - 1]));
    EXPECT_EQ(ClassesDonneesGraphe(), (std::vector<uint32_t>{premiere})) << "the first class alone";
    EXPECT_EQ(classes->Liste->selectedItems().size(), 1) << "the list shows it alone";
    EXPECT_EQ(Genres(), (std::vector<int32_t>{kGrapheBarre, kGrapheAraignee}));
    EXPECT_TRUE(g->GrapheSecteur->isVisible());
    test::SauverImage(f, "graphes-classe-plus-deux-classes-administrateur");

    // full screen, the next class chosen in its combo with the keyboard: the list follows it alone
    ASSERT_NO_FATAL_FAILURE(Cliquer(g->BtnPleinEcran));
    ASSERT_TRUE(g->PleinEcran);
    ASSERT_EQ(g->ComboClasse->currentData().toUInt(), premiere);
    g->ComboClasse->setFocus();
    QTest::keyClick(g->ComboClasse, Qt::Key_Down);
    essai_coquille::TournerJusquAOisivete();
    const uint32_t autre = g->ComboClasse->currentData().toUInt();
    ASSERT_NE(autre, premiere);
    EXPECT_EQ(ClassesDonneesGraphe(), (std::vector<uint32_t>{autre}));
    EXPECT_EQ(classes->Selection(), (std::vector<uint32_t>{autre})) << "the classes list on the class chosen";
    QTest::keyClick(g, Qt::Key_Escape);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_FALSE(g->PleinEcran);
    EXPECT_EQ(ClassesDonneesGraphe(), (std::vector<uint32_t>{autre}));
}

// One pupil chosen in the docked panel: the photo button shows his photo in slot 3, full screen in
// slot 4; the averages view chosen, the graphs leave and their photo window with them.
TEST_F(GraphesClasseDemo, PhotoDeLEleveEtSortieDesGraphes) {
    ::essai::GardeCrochet<std::array<EmplacementPhoto, kNombreEmplacementsPhoto>> garde{EmplacementsPhoto};
    EmplacementsPhoto = {};
    ASSERT_NO_FATAL_FAILURE(GraphesPremiereClasse());
    TFicheAffichageResultatClasseGraphique* g = FicheAffichageResultatClasseGraphique;
    TVyxStringList* eleves = FicheListeElevesSelection->ListeElevesSelection->Liste;
    vcl::TRect r;
    eleves->RectangleCellule(0, eleves->FixedRows(), r);
    QTest::mouseClick(eleves->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(ElevesDonneesGraphe().size(), 1u);
    ASSERT_NO_FATAL_FAILURE(Cliquer(g->BtnPhoto));
    ASSERT_NE(FenetrePhoto(), nullptr);
    EXPECT_TRUE(FenetrePhoto()->isVisible());
    EXPECT_EQ(FenetrePhoto()->Emplacement, 3);
    ASSERT_NO_FATAL_FAILURE(Cliquer(g->BtnPleinEcran));
    EXPECT_FALSE(FenetrePhoto()->isVisible()) << "full screen has its own slot, not wanted yet";
    EXPECT_EQ(FenetrePhoto()->Emplacement, 4);
    QTest::keyClick(g, Qt::Key_Escape);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_TRUE(FenetrePhoto()->isVisible()) << "back in the host, slot 3 again";
    test::SauverImage(f, "graphes-classe-photo-administrateur");
    ASSERT_NO_FATAL_FAILURE(Cliquer(FicheAffichageResultatGroupeClasse->BtnAffResultatMoyenne));
    EXPECT_FALSE(GrapheResultatClasseAffiche);
    EXPECT_TRUE(FenetrePhoto() == nullptr || !FenetrePhoto()->isVisible()) << "the photo leaves with the graphs";
}

} // namespace
} // namespace tvl::essai_demo
