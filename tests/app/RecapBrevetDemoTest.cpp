// The national-exam recap in the real program on the demonstration base, reached by an administrator
// made on the users screen on the results tab's page: its rows, the points computed with the
// button, a cell's full text as its hint, a pupil's A2 level left as it was by a cancelled dialog,
// then changed on his cell with the mouse and the selection dialog, the extraction of the pupils
// without A2 from the edit menu, the change found in the base saved and opened again; the print
// command answered while it is shown; a head teacher of both final-year classes with an entry for
// each; and, the level "3EME" gone, the empty recap's message. Pictures name the user.
#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "../marks/ConnexionNotes.h"
#include "Artefacts.h"
#include "Boucle.h"
#include "OngletResultatsEssai.h"
#include "SelectionEssai.h"
#include "app/FicheMenus.h"
#include "basefile/OuvertureBase.h"
#include "controls/RegistreCoquille.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "dialogs/FicheSelection.h"
#include "results/brevet/EcnAffRecapBrevet.h"
#include "results/brevet/EcnAffSaisieFicheBrevet.h"
#include "results/core/FicheResultats.h"
#include "tables/NumerosTables.h"
#include "tables/notes/MoyennesClasses.h"
#include "tables/notes/RecapBrevet.h"
#include "tables/notes/TvlExamenScolaire.h"
#include "tables/notes/TvlInfosBrevetEleve.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlNiveau.h"
#include "objectdb/Traduction.h"

namespace tvl::essai_demo {
namespace {

constexpr ::essai::CompteEssai kAdministrateurRecap{"AB", "BREVETS"};

class RecapBrevetDemo : public OngletResultatsSurDemo {
public:
    ::essai::GardeCrochet<EtatRecapBrevet> etat_{RecapBrevetEtat()};

    void OuvrirAdministrateur() { OngletResultatsSurDemo::OuvrirAdministrateur(kAdministrateurRecap, "Administrateur du brevet"); }
    void AtteindreRecap() {
        ASSERT_TRUE(CliquerOnglet(kOngletResultats));
        ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageResultatsFicheBrevet));
        // the page's third button
        TFicheAffichageSaisieFicheBrevet* page = FicheAffichageSaisieFicheBrevet();
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->BtnAffRecap->isVisible());
        QTest::mouseClick(page->BtnAffRecap, Qt::LeftButton);
        essai_coquille::TournerJusquAOisivete();
        ASSERT_NE(FicheAffRecapBrevet, nullptr);
        ASSERT_TRUE(FicheAffRecapBrevet->PanelRecapBrevet->isVisible());
    }
    static TVyxStringList* Liste() { return FicheAffRecapBrevet->ListeRecapBrevet->Liste; }
    static QPoint Cellule(uint32_t colonne, uint32_t ligne) {
        TVyxStringList* l = Liste();
        const vcl::TRect r = l->CalculerRectangleCellule(l->LirePositionAfficheeColonne(l->LireNumeroColonne(std::to_string(colonne))) - 1,
                                                         int(ligne) + l->FixedRows() - 1);
        return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
};

TEST_F(RecapBrevetDemo, AdministrateurPointsA2EtExtraction) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    ASSERT_NO_FATAL_FAILURE(AtteindreRecap());
    const uint32_t total = RecapBrevetNombreLignes();
    ASSERT_GT(total, 0u) << "the demonstration base has final-year pupils";
    EXPECT_EQ(FicheAffRecapBrevet->ComboClasse->count(), int(FicheAffRecapBrevet->Classes.size()) + 1) << "every class, then each";
    EXPECT_EQ(FicheAffRecapBrevet->LabelTitre->Caption(),
              TraduireCle("EcnAffRecapBrevetTitre") + " " + std::to_string(total) + "/" + std::to_string(total));
    EXPECT_FALSE(FicheAffRecapBrevet->LabelPasDEleves->isVisible());
    EXPECT_TRUE(FicheAffRecapBrevet->BtnCalculPoints->isVisible());
    EXPECT_EQ(RecapBrevetLigne(kIndexRecapBrevetAffiches, 1)->Textes[kRecapBrevetPoints].Texte(), "") << "not asked yet";
    test::SauverImage(f, "recap-brevet-administrateur");
    EXPECT_TRUE(RegistreCoquille().RepondeurConcerne("PrintBtn")) << "Ctrl+P prints the recap";

    // three pupils given the base's first exam; the first points command builds the recap again
    uint32_t examen = 0;
    ExamensScolairesParcourir(
        [](void* p) {
            *static_cast<uint32_t*>(p) = NumeroCourant(UniteExamensScolaires());
            return true;
        },
        &examen);
    ASSERT_NE(examen, 0u);
    std::vector<uint32_t> candidats;
    for (uint32_t p = 1; p <= 3; ++p) candidats.push_back(RecapBrevetEleveDeLigne(*RecapBrevetLigne(kIndexRecapBrevetAffiches, p)));
    for (uint32_t e : candidats) ASSERT_TRUE(SurEnregistrement(UniteEleves(), e, [&] { return ModifierChampEleve(ChampEleve::ExamenScolaire, examen); }));

    // the points with the button: every row computed, each the marks model's own
    QTest::mouseClick(FicheAffRecapBrevet->BtnCalculPoints, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_TRUE(RecapBrevetEtat().PointsDemandes);
    EXPECT_EQ(RecapBrevetEtat().Reprise, 0u);
    uint32_t calcules = 0;
    for (uint32_t p = 1; p <= total; ++p) {
        const RecapBrevetEleve l = *RecapBrevetLigne(kIndexRecapBrevetAffiches, p);
        const std::string points = l.Textes[kRecapBrevetPoints].Texte();
        ASSERT_FALSE(points.empty() || points == "-") << p;
        if (points == "?") continue;
        ++calcules;
        TNoteCumul attendus = 0, maximum = 0;
        SurEnregistrement(UniteEleves(), RecapBrevetEleveDeLigne(l), [&] { CalculerPointsExamenEleve(attendus, maximum); });
        EXPECT_EQ(l.Points, attendus) << p;
    }
    EXPECT_EQ(calcules, 3u) << "the pupils with an exam";
    // the series cell's full text as its hint, the mouse over it
    QTest::mouseMove(Liste()->Client(), QPoint(1, 1));
    QTest::mouseMove(Liste()->Client(), Cellule(kRecapBrevetSerie, 1));
    EXPECT_EQ(Liste()->Hint(), RecapBrevetLigne(kIndexRecapBrevetAffiches, 1)->Textes[kRecapBrevetSerie].Texte());
    test::SauverImage(f, "recap-brevet-points-administrateur");

    // the first row's A2 level: the dialog cancelled changes nothing
    const uint32_t eleve = RecapBrevetEleveDeLigne(*RecapBrevetLigne(kIndexRecapBrevetAffiches, 1));
    const auto comptesAvant = RecapBrevetEtat().Compteurs;
    bool ouverte = false;
    {
        test::Repondeur<TFicheSelection> selection([&](TFicheSelection* d) {
            ouverte = true;
            QTest::mouseClick(d->BoutonAnnuler, Qt::LeftButton);
        });
        QTest::mouseDClick(Liste()->Client(), Qt::LeftButton, {}, Cellule(kRecapBrevetA2, 1));
        essai_coquille::TournerJusquAOisivete();
    }
    ASSERT_TRUE(ouverte) << "the A2 cell opens the selection";
    EXPECT_EQ(RecapBrevetLigne(kIndexRecapBrevetAffiches, 1)->Cles[kRecapBrevetA2], 0u);
    EXPECT_EQ(RecapBrevetEtat().Compteurs, comptesAvant);
    uint8_t a2Avant = 9;
    SurEnregistrement(UniteEleves(), eleve, [&] { a2Avant = LireEvaluationA2EleveCourant(); });
    EXPECT_EQ(a2Avant, 0u);
    // then "acquired" chosen in the dialog
    ouverte = false;
    {
        test::Repondeur<TFicheSelection> selection([&](TFicheSelection* d) {
            ouverte = true;
            ::essai::ChoisirDansLaSelection(d, 1);
        });
        QTest::mouseDClick(Liste()->Client(), Qt::LeftButton, {}, Cellule(kRecapBrevetA2, 1));
        essai_coquille::TournerJusquAOisivete();
    }
    ASSERT_TRUE(ouverte) << "the A2 cell opens the selection";
    EXPECT_EQ(RecapBrevetLigne(kIndexRecapBrevetAffiches, 1)->Cles[kRecapBrevetA2], 1u);
    EXPECT_GE(RecapBrevetEtat().Compteurs[0][0], 1u);
    EXPECT_EQ(FicheAffRecapBrevet->Compteurs[0][0]->Caption(), std::to_string(RecapBrevetEtat().Compteurs[0][0]));

    // the pupils without A2 from the menu: the acquired ones leave the list
    FicheMenus()->ExecuterCommande("CmdExtraireSansA2RecapBrevet", kFiltreRecapSansA2);
    essai_coquille::TournerJusquAOisivete();
    uint32_t sansA2 = 0;
    for (uint32_t p = 1; p <= total; ++p) sansA2 += RecapBrevetLigne(kIndexRecapBrevetTri, p)->Cles[kRecapBrevetA2] != 1;
    EXPECT_EQ(RecapBrevetCompterAffiches(), sansA2);
    EXPECT_LT(sansA2, total);
    EXPECT_EQ(FicheAffRecapBrevet->LabelTitre->Caption(),
              TraduireCle("EcnAffRecapBrevetTitre") + " " + std::to_string(sansA2) + "/" + std::to_string(total));
    test::SauverImage(f, "recap-brevet-sans-a2-administrateur");

    // saved, closed and opened again: the level is the base's
    FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
    ASSERT_TRUE(FermerBaseApresConfirmation());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(OuvrirBase(Base(), false));
    essai_coquille::TournerJusquAOisivete();
    uint8_t a2 = 0;
    SurEnregistrement(UniteEleves(), eleve, [&] { a2 = LireEvaluationA2EleveCourant(); });
    EXPECT_EQ(a2, 1u);
}

TEST_F(RecapBrevetDemo, SansNiveauTroisiemeRecapVide) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    const uint32_t niveau = NiveauParLibelle("3EME");
    ASSERT_NE(niveau, 0u);
    // a standard level is not renamed on its screen: its name written as a base of another school has it
    ShortString<10> nom;
    nom.Affecter("TROISIEME");
    ASSERT_TRUE(SurEnregistrement(UniteNiveaux(), niveau, [&] {
        return ModifierChampCourant<::tvl::Niveau>(UniteNiveaux(), CM_MODIFIER_LIBELLE_NIVEAU, &::tvl::Niveau::Nom, nom);
    }));
    ASSERT_EQ(NiveauParLibelle("3EME"), 0u);
    ASSERT_NO_FATAL_FAILURE(AtteindreRecap());
    EXPECT_EQ(RecapBrevetNombreLignes(), 0u);
    EXPECT_TRUE(FicheAffRecapBrevet->Classes.empty());
    EXPECT_EQ(FicheAffRecapBrevet->ComboClasse->count(), 1) << "the entry for every class alone";
    EXPECT_TRUE(FicheAffRecapBrevet->LabelPasDEleves->isVisible());
    EXPECT_FALSE(FicheAffRecapBrevet->PanelFondListe->isVisible());
    EXPECT_FALSE(FicheAffRecapBrevet->PanelCalculPoints->isVisible());
    test::SauverImage(f, "recap-brevet-vide-administrateur");
}

// A teacher heading both final-year classes: one entry each, none for every class; the second lists
// the second class's pupils alone.
TEST_F(RecapBrevetDemo, ProfesseurPrincipalDeDeuxTroisiemes) {
    ::essai::ConnexionNotes connexion;
    constexpr uint32_t kPrincipal = 2;
    ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
    const std::vector<uint32_t> troisiemes = RecapBrevetClassesProposees(0);
    ASSERT_EQ(troisiemes.size(), 2u) << "the demonstration base's final-year classes";
    for (uint32_t c : troisiemes) ASSERT_TRUE(SurEnregistrement(UniteClasses(), c, [] { return ModifierProfPrincipalClasse(kPrincipal); }));
    ASSERT_TRUE(::essai::ConnexionNotes::DonnerProfil(kPrincipal));
    ASSERT_NO_FATAL_FAILURE(RouvrirEnEnseignant(connexion, kPrincipal, true));
    ASSERT_NO_FATAL_FAILURE(AtteindreRecap());
    EXPECT_EQ(FicheAffRecapBrevet->Classes, troisiemes);
    ASSERT_EQ(FicheAffRecapBrevet->ComboClasse->count(), 2) << "no entry for every class";
    EXPECT_EQ(RecapBrevetEtat().ClasseConstruite, troisiemes[0]);
    EXPECT_FALSE(FicheAffRecapBrevet->PanelAffectationAutomatique->isVisible()) << "the automatic assignments are not a teacher's";
    // the second entry chosen with the keyboard
    FicheAffRecapBrevet->ComboClasse->setFocus();
    QTest::keyClick(FicheAffRecapBrevet->ComboClasse, Qt::Key_Down);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(RecapBrevetEtat().ClasseConstruite, troisiemes[1]);
    const std::string classe = RecapBrevetLigne(kIndexRecapBrevetTri, 1)->Textes[kRecapBrevetClasse].Texte();
    for (uint32_t p = 1; p <= RecapBrevetNombreLignes(); ++p)
        EXPECT_EQ(RecapBrevetLigne(kIndexRecapBrevetTri, p)->Textes[kRecapBrevetClasse].Texte(), classe);
    test::SauverImage(f, "recap-brevet-professeur-principal");
}

// The chosen language's cell of the first row: the dialog offers the base's foreign languages'
// subjects alone; cancelled, it changes nothing; a language clicked and validated becomes the pupil's
// and its label the cell's, kept after the base is saved and opened again.
TEST_F(RecapBrevetDemo, LangueChoisieParmiLesLanguesVivantes) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    ASSERT_NO_FATAL_FAILURE(AtteindreRecap());
    ASSERT_GT(RecapBrevetNombreLignes(), 0u);
    std::vector<uint32_t> langues;
    ParcourirNumeros(UniteMatieres().Table(), [&] {
        const uint32_t m = StockageNumeroRecordCourant(UniteMatieres().Table());
        if (m > 1 && MatiereEstLangueVivante(m))
            langues.push_back(m);
        return false;
    });
    ASSERT_FALSE(langues.empty()) << "the demonstration base teaches a foreign language";
    const uint32_t eleve = RecapBrevetEleveDeLigne(*RecapBrevetLigne(kIndexRecapBrevetAffiches, 1));
    uint32_t avant = 0;
    SurEnregistrement(UniteEleves(), eleve, [&] {
        avant = LireMatiereA2EleveCourant();
        return true;
    });
    // each row of the dialog clicked, its element read; then the dialog cancelled
    std::vector<uint32_t> offertes;
    {
        test::Repondeur<TFicheSelection> selection([&](TFicheSelection* d) {
            TVyxStringList* l = d->ListeSelection->Liste;
            for (int row = l->FixedRows(); row < l->RowCount(); ++row) {
                vcl::TRect r;
                l->RectangleCellule(0, row, r);
                QTest::mouseClick(l->Client(), Qt::LeftButton, {},
                                  QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
                for (uint32_t e : ElementsChoisis())
                    if (std::find(offertes.begin(), offertes.end(), e) == offertes.end())
                        offertes.push_back(e);
            }
            QTest::mouseClick(d->BoutonAnnuler, Qt::LeftButton);
        });
        QTest::mouseDClick(Liste()->Client(), Qt::LeftButton, {}, Cellule(kRecapBrevetLangue, 1));
        essai_coquille::TournerJusquAOisivete();
    }
    std::sort(offertes.begin(), offertes.end());
    EXPECT_EQ(offertes, langues) << "the foreign languages alone";
    uint32_t apres = 0;
    SurEnregistrement(UniteEleves(), eleve, [&] {
        apres = LireMatiereA2EleveCourant();
        return true;
    });
    EXPECT_EQ(apres, avant) << "cancelled: unchanged";
    // a language chosen: the first offered
    const uint32_t voulue = langues.front();
    {
        test::Repondeur<TFicheSelection> selection(
            [&](TFicheSelection* d) { ::essai::ChoisirDansLaSelection(d, voulue); });
        QTest::mouseDClick(Liste()->Client(), Qt::LeftButton, {}, Cellule(kRecapBrevetLangue, 1));
        essai_coquille::TournerJusquAOisivete();
    }
    const auto matiere = LireEnregistrement<Matiere>(voulue);
    ASSERT_TRUE(matiere);
    EXPECT_EQ(RecapBrevetLigne(kIndexRecapBrevetAffiches, 1)->Textes[kRecapBrevetLangue].Texte(),
              matiere->Libelle.Texte());
    test::SauverImage(f, "recap-brevet-langue-administrateur");
    FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
    ASSERT_TRUE(FermerBaseApresConfirmation());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(OuvrirBase(Base(), false));
    essai_coquille::TournerJusquAOisivete();
    SurEnregistrement(UniteEleves(), eleve, [&] {
        apres = LireMatiereA2EleveCourant();
        return true;
    });
    EXPECT_EQ(apres, voulue);
}

// The recap laid out for the window's size: the list's font that of the width class, the columns
// wider in a wider window, the automatic assignments' buttons showing the gauge's pictogram.
TEST_F(RecapBrevetDemo, DispositionSelonLaLargeurDeLaFenetre) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    ASSERT_NO_FATAL_FAILURE(AtteindreRecap());
    ASSERT_NE(DispositionFenetrePrincipale, nullptr);
    EXPECT_FALSE(FicheAffRecapBrevet->BtnAffectationAutomatique->icon().isNull()) << "the gauge";
    EXPECT_FALSE(FicheAffRecapBrevet->BtnAffectationAutoAvis->icon().isNull());
    const auto mesurer = [] {
        return std::pair{FicheAffRecapBrevet->ListeRecapBrevet->LireLargeurColonneNommee("0"),
                         FicheAffRecapBrevet->ListeRecapBrevet->LireLargeurColonneNommee("7")};
    };
    const int petite = DispositionFenetrePrincipale->ClasseLargeur;
    EXPECT_EQ(FicheAffRecapBrevet->ListeRecapBrevet->Liste->Font().Size(), TaillePoliceListe(petite));
    const auto avant = mesurer();
    test::SauverImage(f, "recap-brevet-1280-administrateur");
    f->SetBounds(0, 0, 1900, 1000);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_GT(DispositionFenetrePrincipale->ClasseLargeur, petite) << "a wider class";
    EXPECT_EQ(FicheAffRecapBrevet->ListeRecapBrevet->Liste->Font().Size(),
              TaillePoliceListe(DispositionFenetrePrincipale->ClasseLargeur));
    const auto apres = mesurer();
    EXPECT_GT(apres.first, avant.first) << "the names' column";
    EXPECT_GE(apres.second, avant.second) << "the points' column";
    EXPECT_EQ(FicheAffRecapBrevet->BtnCalculPoints->width(), apres.second - 2)
        << "the points' button fills its column";
    test::SauverImage(f, "recap-brevet-1900-administrateur");
}

} // namespace
} // namespace tvl::essai_demo
