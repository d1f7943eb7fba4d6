// The orientation rates in the real program on the demonstration base, reached by the mouse: the
// guidance tab, its "Statistiques" page, a class of the list and the council's decision in the step
// chooser. An office user who may see the guidance statistics counts the decisions entered for the
// class, unfolds the levels, widens a column (kept for the session, written into the model only for
// a user who may change the guidance lists), and prints with Ctrl+P at each detail level to the
// test printer's PDF, read back; opening the printout writes nothing. Pictures of the screen and of
// the printed page in colour and in black and white, with the office user's rights.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QProcess>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/RegistreCoquille.h"
#include "foundation/LongSet.h"
#include "guidance/AffichageStatOrientationClasse.h"
#include "guidance/ChoixEtapesOrientation.h"
#include "guidance/ChoixVueOrientation.h"
#include "guidance/HoteStatOrientation.h"
#include "guidance/impressions/ImpOrientationStatistique.h"
#include "objectdb/Traduction.h"
#include "people/ListesRessources.h"
#include "people/OngletsNotesOrientation.h"
#include "platform/windows/CodePages.h"
#include "print/PagesDessineesEssai.h"
#include "print/device/VyxPrinter.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "recordstore/TablesModifiees.h"
#include "tables/UniteTable.h"
#include "tables/orientation/SaisieOrientation.h"
#include "tables/orientation/StatOrientationClasse.h"
#include "tables/orientation/TvlOrientation.h"

namespace tvl {
namespace {

class StatOrientationDemo : public essai_demo::FenetreSurDemo {
public:
    test::ImprimantesEssai imprimantes;
    uint32_t classe = 0, gt = 0, cap = 0;

    // the printout's options saved when its form closes go with the test
    void SetUp() override { ViderOptionsSO(); }
    void TearDown() override {
        essai_demo::FenetreSurDemo::TearDown();
        ViderOptionsSO();
    }
    static void ViderOptionsSO() {
        if (TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes("impOrientationStatistique"))
            p->Vider();
    }
    std::vector<uint32_t> eleves, enGT;

    static uint32_t OrientationSO(const std::string& code) {
        if (!OrientationsTrouverParCode(code)) {
            EXPECT_TRUE(OrientationsCreer(code, 1));
        }
        return NumeroCourant(UniteOrientations());
    }
    // The guidance tab, its statistics page, the first class of the list clicked, the council's
    // decision entered for its pupils (the first half 2GT, the others CAP) as the entry screen
    // does, and the council's decision chosen in the step chooser.
    void AtteindreStatistiquesSO() {
        ASSERT_TRUE(CliquerOnglet(kOngletOrientation));
        QTabWidget* o = OngletOrientation();
        ASSERT_NE(o, nullptr);
        ASSERT_TRUE(o->isTabVisible(1)) << "the statistics page for this user";
        QTest::mouseClick(o->tabBar(), Qt::LeftButton, {}, o->tabBar()->tabRect(1).center());
        essai_coquille::TournerJusquAOisivete();
        ASSERT_TRUE(HoteStatOrientationOuvert());
        QToolButton* taux = BoutonVueStatOrientation(kVueStatOrientationClasse);
        ASSERT_NE(taux, nullptr);
        if (!taux->isChecked()) {
            QTest::mouseClick(taux, Qt::LeftButton);
            essai_coquille::TournerJusquAOisivete();
        }
        ASSERT_EQ(VueStatOrientationCourante(), kVueStatOrientationClasse);
        ASSERT_TRUE(StatOrientationClasseAffichee());
        ASSERT_NE(FicheAffichageStatOrientationClasse, nullptr);
        TFicheListeRessources* classes = FicheListeClasses();
        ASSERT_NE(classes, nullptr);
        ASSERT_TRUE(classes->Liste->isVisible());
        // the first class that has pupils, clicked
        for (int i = 0; i < classes->Liste->count() && eleves.empty(); ++i) {
            QListWidgetItem* item = classes->Liste->item(i);
            classes->Liste->scrollToItem(item);
            QTest::mouseClick(classes->Liste->viewport(), Qt::LeftButton, {},
                              classes->Liste->visualItemRect(item).center());
            essai_coquille::TournerJusquAOisivete();
            if (SelectionRessources[kVueRessourceClasses].Nombre() != 1)
                continue;
            classe = SelectionRessources[kVueRessourceClasses].OrdreSelection().front();
            LongSet e{};
            LongSetInitialiser(e);
            ElevesStatOrientationClasses({classe}, e);
            for (uint32_t k = 1; k <= e.Nombre; ++k)
                eleves.push_back(e[k]);
            LongSetLiberer(e);
        }
        ASSERT_GE(eleves.size(), 2u) << "a class with pupils";
        gt = OrientationSO("2GT");
        cap = OrientationSO("CAP");
        enGT.assign(eleves.begin(), eleves.begin() + long(eleves.size() / 2));
        const std::vector<uint32_t> enCAP(eleves.begin() + long(eleves.size() / 2), eleves.end());
        ASSERT_EQ(ModifierOrientationEtapes(enGT, kGenreDecisionConseil, 1, gt, {}), enGT.size());
        ASSERT_EQ(ModifierOrientationEtapes(enCAP, kGenreDecisionConseil, 1, cap, {}), enCAP.size());
        essai_coquille::TournerJusquAOisivete();
        QListWidget* etapes = ListeChoixEtapes();
        ASSERT_NE(etapes, nullptr);
        ASSERT_TRUE(etapes->isVisible());
        int ligne = -1;
        for (int i = 0; i < etapes->count(); ++i)
            if (GenreLigneChoixEtapes(i + 1, GenrePeriodesClasses()) == kGenreDecisionConseil)
                ligne = i;
        ASSERT_GE(ligne, 0);
        for (int i = 0; i < etapes->count(); ++i)
            if (etapes->item(i)->isSelected())
                QTest::mouseClick(etapes->viewport(), Qt::LeftButton, {}, etapes->visualItemRect(etapes->item(i)).center());
        QTest::mouseClick(etapes->viewport(), Qt::LeftButton, {}, etapes->visualItemRect(etapes->item(ligne)).center());
        essai_coquille::TournerJusquAOisivete();
        ASSERT_EQ(EtapeHauteChoisie(), kGenreDecisionConseil);
        ASSERT_EQ(EtapeBasseChoisie(), 0);
    }
    static void NiveauSO(int niveau) {
        TFicheAffichageStatOrientationClasse* f = FicheAffichageStatOrientationClasse;
        static const int kBouton[5] = {0, 0, 1, 2, 3};
        QToolButton* b = f->BoutonsNiveaux[size_t(kBouton[niveau])];
        ASSERT_TRUE(b->isVisible());
        QTest::mouseClick(b, Qt::LeftButton);
        essai_coquille::TournerJusquAOisivete();
        ASSERT_EQ(NiveauDetailStatOrientation, niveau);
    }
    // The rows of the upper list, as drawn: each row's kind and the texts of a rubrique.
    static std::vector<std::pair<int, std::string>> LignesSO(int rubrique) {
        std::vector<std::pair<int, std::string>> v;
        StatOrientationParcourir(
            [&](const LigneStatOrientation& l) {
                v.push_back({GenreLigneStatOrientation(l), TexteRubriqueStatOrientation(l, rubrique)});
                return false;
            },
            0, true, 0);
        return v;
    }
    struct ImpressionSO {
        bool Ouverte = false;
        int ChangementsModeles = 0;
        bool ModeleIntact = false;
        ResultatPassage Passage;
        std::vector<std::string> Titres;
        std::string Texte;
    };
    // Ctrl+P, then in the printout's window the black-and-white box as asked and Print; the PDF read
    // back. Whatever opening the form does to the models is counted.
    ImpressionSO ImprimerSO(bool noirEtBlanc) {
        ImpressionSO r;
        VyxPrinter().SetPrinterIndex(0);
        const std::string pdf = test::ImprimantesEssai::Fichier("Bureau");
        std::remove(pdf.c_str());
        const uint32_t modele = ModeleChoisiStatOrientation();
        const auto avant = LireModeleStatOrientation(modele);
        const int ticket = SuivreTablesModifiees([&r](const std::set<std::string>& tags) {
            r.ChangementsModeles += int(tags.count(".MOO"));
        });
        {
            test::Repondeur<TFicheImpOrientationStatistique> repondeur([&](TFicheImpOrientationStatistique* fi) {
                r.Ouverte = true;
                const auto apres = LireModeleStatOrientation(modele);
                r.ModeleIntact = avant && apres && std::memcmp(&*avant, &*apres, sizeof(ModeleOrientation)) == 0;
                TQRVCLImprimante* p = fi->QRVCLImprimante1;
                if (p->CheckNoirEtBlanc->isChecked() != noirEtBlanc)
                    QTest::mouseClick(p->CheckNoirEtBlanc, Qt::LeftButton, {}, QPoint(5, 5));
                QTest::mouseClick(p->BtnImprimer, Qt::LeftButton);
                r.Passage = fi->DernierPassage;
                r.Titres = fi->TitresColonnes;
                if (fi->isVisible())
                    fi->Close();
            });
            CtrlP();
        }
        CesserSuiviTables(ticket);
        r.Texte = test::ToutLePdf();
        return r;
    }
    // Ctrl+P, then Preview: the preview's pages written as PDF and as a picture.
    ResultatPassage ApercuSO(const std::string& pdf) {
        ResultatPassage passage;
        test::Repondeur<TFicheImpOrientationStatistique> repondeur([&](TFicheImpOrientationStatistique* fi) {
            TQRVCLImprimante* p = fi->QRVCLImprimante1;
            fi->QRVCLReport1.ShowPreview = [&](report::Report& r) {
                EXPECT_TRUE(r.ExportPdf(pdf));
                r.ExportPng((essai::DossierArtefacts() + "/stat-orientation-apercu-bureau").toStdString(), 60);
            };
            QTest::mouseClick(p->BtnApercu, Qt::LeftButton);
            passage = fi->DernierPassage;
            QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
        });
        CtrlP();
        return passage;
    }
    static void ImagePdfSO(const std::string& nom) {
        const QString sortie = essai::DossierArtefacts() + "/" + QString::fromStdString(nom);
        QProcess::execute("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1", "-singlefile",
                                       QString::fromStdString(test::ImprimantesEssai::Fichier("Bureau")), sortie});
    }
    // The border of the named column dragged in the title row by that many pixels, as the user
    // widens it.
    static void ElargirSO(TVyxStringList* l, const std::string& nom, int pixels) {
        const int col = l->LirePositionAfficheeColonne(l->LireNumeroColonne(nom)) - 1;
        ASSERT_GE(col, 0) << nom;
        vcl::TRect r;
        l->RectangleCellule(col, 0, r);
        const QPoint bord(r.Right, (r.Top + r.Bottom) / 2);
        QTest::mousePress(l->Client(), Qt::LeftButton, {}, bord);
        QTest::mouseMove(l->Client(), bord + QPoint(pixels / 2, 0));
        QTest::mouseMove(l->Client(), bord + QPoint(pixels, 0));
        QTest::mouseRelease(l->Client(), Qt::LeftButton, {}, bord + QPoint(pixels, 0));
        essai_coquille::TournerJusquAOisivete();
    }
    static std::string Utf8SO(const std::string& ansi) { return win::ToQString(ansi).toStdString(); }
};

TEST_F(StatOrientationDemo, LeBureauCompteImprimeEtNEcritPasLeModele) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAvecDroits({Droit::SBAccesOrientation, Droit::SBAccesStatOrientation}, 1300, 860));
    ASSERT_NO_FATAL_FAILURE(AtteindreStatistiquesSO());
    TFicheAffichageStatOrientationClasse* f = FicheAffichageStatOrientationClasse;
    ASSERT_TRUE(f->Haut.Panel->isVisible());
    EXPECT_FALSE(f->Bas.Panel->isVisible()) << "one step: the lower pair hidden";
    ASSERT_GE(f->CBModeleOrientation->currentIndex(), 0) << "a model chosen";
    const auto modele = LireModeleStatOrientation(ModeleChoisiStatOrientation());
    ASSERT_TRUE(modele);
    // every model of the base: Niveau, Classe, Nature and Orientation group, so the orientation is
    // the fourth level; at level 4 every row shows and the detail rows name the decisions entered
    ASSERT_NO_FATAL_FAILURE(NiveauSO(4));
    int gts = 0, caps = 0, details = 0, totalNiveau = 0;
    StatOrientationParcourir(
        [&](const LigneStatOrientation& l) {
            const int g = GenreLigneStatOrientation(l);
            if (g == 1)
                totalNiveau += l.Nombre;
            if (g == 4) {
                ++details;
                const std::string o = TexteRubriqueStatOrientation(l, kRubStatOrientation);
                gts += o == "2GT";
                caps += o == "CAP";
            }
            return false;
        },
        0, true, 0);
    EXPECT_EQ(details, int(eleves.size()));
    EXPECT_EQ(totalNiveau, int(eleves.size()));
    EXPECT_EQ(gts, int(enGT.size()));
    EXPECT_EQ(caps, int(eleves.size() - enGT.size()));
    EXPECT_EQ(f->Haut.Liste->RowCount(), int(StatOrientationCompterLignes(0)) + 1);
    test::SauverImage(this->f, "stat-orientation-classe-niveau4-bureau");

    // level 1: the level's row alone, 100 %
    ASSERT_NO_FATAL_FAILURE(NiveauSO(1));
    ASSERT_EQ(StatOrientationCompterLignes(0), 1u);
    ASSERT_TRUE(StatOrientationAllerALaLigne(1, 0));
    EXPECT_EQ(StatOrientationTextePourcentage(), "100,0");
    // a click on the level's row unfolds it: its classes show
    {
        TVyxStringList* l = f->Haut.Liste;
        vcl::TRect r;
        l->RectangleCellule(0, l->FixedRows(), r);
        QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint(r.Left + 5, (r.Top + r.Bottom) / 2));
        essai_coquille::TournerJusquAOisivete();
    }
    EXPECT_EQ(StatOrientationCompterLignes(0), 2u);
    test::SauverImage(this->f, "stat-orientation-classe-deplie-bureau");

    // a column widened: kept for the session and given to the lists, not written for this user
    const int taille = TailleAffichageStatOrientation();
    const uint32_t avant = modele->Largeurs[kRubStatClasse][taille];
    ASSERT_EQ(f->Haut.Liste->LireLargeurColonneNommee("Classe"), int(avant));
    ASSERT_NO_FATAL_FAILURE(ElargirSO(f->Haut.Liste, "Classe", 37));
    ASSERT_EQ(f->Haut.Liste->LireLargeurColonneNommee("Classe"), int(avant) + 37);
    EXPECT_EQ(LireModeleStatOrientation(ModeleChoisiStatOrientation())->Largeurs[kRubStatClasse][taille], avant);
    EXPECT_EQ(LargeurRubriqueStatOrientation(*modele, ModeleChoisiStatOrientation(), kRubStatClasse, taille), avant + 37);

    // printed at each detail level: the level's row always, the class from level 2, the pupils at 4
    const std::string nomClasse = Utf8SO(LireEnregistrement<Classe>(classe)->Nom.Texte());
    for (int niveau = 1; niveau <= 4; ++niveau) {
        SCOPED_TRACE("detail level " + std::to_string(niveau));
        ASSERT_NO_FATAL_FAILURE(NiveauSO(niveau));
        const uint32_t montrees = StatOrientationCompterLignes(0);
        const ImpressionSO r = ImprimerSO(false);
        ASSERT_TRUE(r.Ouverte) << EtatCtrlP;
        EXPECT_TRUE(r.ModeleIntact) << "the model unchanged when the form opened";
        EXPECT_EQ(r.ChangementsModeles, 0) << "no journalled change of a model";
        EXPECT_EQ(r.Passage.Lignes, montrees);
        EXPECT_TRUE(r.Passage.Imprime) << essai_coquille::MessagesVus(messages);
        ASSERT_FALSE(r.Titres.empty());
        EXPECT_EQ(r.Titres.back(), "%");
        EXPECT_NE(r.Texte.find(Utf8SO(TraduireCle("EcnImpOrientationStatistiqueTitre"))), std::string::npos);
        EXPECT_NE(r.Texte.find("100,0"), std::string::npos);
        EXPECT_EQ(r.Texte.find(nomClasse) != std::string::npos, niveau >= 2) << r.Texte;
        const std::string nomEleve = [&] {
            std::string t;
            FormaterNomEleve(enGT.front(), 4, t);
            return Utf8SO(t);
        }();
        EXPECT_EQ(r.Texte.find(nomEleve) != std::string::npos, niveau == 4) << nomEleve;
        EXPECT_EQ(r.Texte.find("2GT") != std::string::npos, niveau >= 4);
        if (niveau == 4)
            ImagePdfSO("stat-orientation-impression-couleur-bureau");
    }
    // the preview of level 4, exported as the preview shows it
    const std::string apercu = (essai::DossierArtefacts() + "/stat-orientation-apercu-bureau.pdf").toStdString();
    std::remove(apercu.c_str());
    const ResultatPassage vu = ApercuSO(apercu);
    EXPECT_GT(vu.Pages, 0);
    EXPECT_NE(test::Poppler("pdftotext", {"-layout", QString::fromStdString(apercu), "-"}).find("2GT"), std::string::npos);
    const ImpressionSO nb = ImprimerSO(true);
    EXPECT_TRUE(nb.Passage.Imprime);
    ImagePdfSO("stat-orientation-impression-noir-et-blanc-bureau");
    EXPECT_TRUE(messages.empty()) << messages.front();
}

TEST_F(StatOrientationDemo, UnUtilisateurQuiModifieLesListesEcritLaLargeur) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAvecDroits(
        {Droit::SBAccesOrientation, Droit::SBAccesStatOrientation, Droit::SBSaisieOrientation}, 1300, 860));
    ASSERT_NO_FATAL_FAILURE(AtteindreStatistiquesSO());
    TFicheAffichageStatOrientationClasse* f = FicheAffichageStatOrientationClasse;
    const uint32_t numero = ModeleChoisiStatOrientation();
    const auto modele = LireModeleStatOrientation(numero);
    ASSERT_TRUE(modele);
    const int taille = TailleAffichageStatOrientation();
    const uint32_t avant = modele->Largeurs[kRubStatOrientation][taille];
    ASSERT_NO_FATAL_FAILURE(ElargirSO(f->Haut.Liste, "Orientation", 21));
    EXPECT_EQ(LireModeleStatOrientation(numero)->Largeurs[kRubStatOrientation][taille], avant + 21);
    test::SauverImage(this->f, "stat-orientation-classe-listes-modifiables");
}

} // namespace
} // namespace tvl
