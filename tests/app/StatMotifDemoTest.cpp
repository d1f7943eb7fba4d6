// The shares per reason in the real program on the demonstration base, for the administrator (a
// teacher never reaches these views): the absence statistics page, view 6 chosen with its button,
// two classes picked in the classes list with the mouse, the rows adding up to 100 %, the classes
// list's second column read and checked against the pupils' own counts; in course hours the
// establishment's rate offered until the panel is clicked; then the lateness page and view 10 with
// the classes' lateness counts; leaving gives the classes list back its names alone.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "RecapitulatifsDemoEssai.h"
#include "controls/Patience.h"
#include "controls/VieScolairePourEcrans.h"
#include "objectdb/Traduction.h"
#include "people/ListesRessources.h"
#include "recordstore/Stockage.h"
#include "schoollife/absence/OngletAbsences.h"
#include "schoollife/recap/CriteresSelectionAbsRet.h"
#include "schoollife/recap/HoteRecapitulatifs.h"
#include "schoollife/stats/StatMotifAbsRet.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/viescolaire/ComptesAbsences.h"
#include "dialogs/EtatVieScolaire.h"
#include "tables/viescolaire/SelectionsAbsences.h"
#include "tables/viescolaire/FiltresVieScolaire.h"
#include "schoollife/recap/SelectionsRecapitulatifs.h"
#include "tables/viescolaire/TvlRetard.h"

namespace tvl {
namespace {

// today a Thursday of the year's sixth whole week
class StatMotifDemo : public essai_demo::FenetreSurDemo, public ::essai_demo::GardesRecapitulatifsDemo<6, 3> {
public:
    ::essai::GardeCrochet<std::string> tri_{ColonneTriStatMotif};
    ::essai::GardeCrochet<uint8_t> modeAbsences_{SelectionsAbsences[kCriteresStatistiquesAbsences].Comptabilisation};
    ::essai::GardeCrochet<uint8_t> modeRetards_{SelectionsAbsences[kCriteresStatistiquesRetards].Comptabilisation};
    struct GardeDernieresVues {
        std::array<uint8_t, 3> avant{};
        GardeDernieresVues() {
            for (uint8_t g = 0; g < 3; ++g) avant[g] = DerniereVueGroupeStatAbsenceRetard(g);
        }
        ~GardeDernieresVues() {
            for (uint8_t g = 0; g < 3; ++g) DefinirDerniereVueGroupeStatAbsenceRetard(g, avant[g]);
        }
    } dernieres_;

    void CliquerBouton(const char* nom) {
        QWidget* b = f->findChild<QWidget*>(nom);
        ASSERT_NE(b, nullptr) << nom;
        ASSERT_TRUE(b->isVisibleTo(f)) << nom;
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        essai_coquille::TournerJusquAOisivete();
    }
    // The first two classes of the list, the second with Ctrl.
    static void ChoisirDeuxClasses(QListWidget* l) {
        ASSERT_GE(l->count(), 2);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(0)).center());
        QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::ControlModifier, l->visualItemRect(l->item(1)).center());
        essai_coquille::TournerJusquAOisivete();
    }
    static std::vector<std::string> Colonne2(QListWidget* l) {
        std::vector<std::string> v;
        for (int i = 0; i < l->count(); ++i) v.push_back(l->item(i)->data(kRoleColonne2).toString().toStdString());
        return v;
    }
    static uint32_t SommeTauxClasse() {
        uint32_t s = 0;
        for (uint32_t p = 1; p <= CompterLignesStatMotif(); ++p)
            if (AllerALaLigneStatMotif(p)) s += LigneCouranteStatMotif().TauxClasse;
        return s;
    }
    // The class's pupils over the window, when each stayed in it all year: their own counts through
    // the absences' and lateness' per-pupil sums, not the view's walk.
    static bool ElevesFixes(uint32_t classe, std::vector<uint32_t>& eleves) {
        eleves = ElevesDeClasseEntreDates(classe, VieScolaire.DateDebut, VieScolaire.DateFin);
        for (uint32_t e : eleves)
            if (ClassesDeLEleveEntreDates(e, VieScolaire.DateDebut, VieScolaire.DateFin).size() != 1) return false;
        return true;
    }
};

TEST_F(StatMotifDemo, PartsParMotifEtColonne2DesClasses) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 760));
    ASSERT_TRUE(CliquerOnglet(kOngletVieScolaire));
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageStatistiquesAbsences));
    ASSERT_TRUE(HoteStatAbsenceRetardOuvert());
    // a month of the year in raw half-days
    VieScolaire.DateDebut = LireCalendrier().PremierJour;
    VieScolaire.DateFin = VieScolaire.DateDebut + 34;
    SelectionsAbsences[kCriteresStatistiquesAbsences].Comptabilisation = kComptageDJBrutes;
    ASSERT_NO_FATAL_FAILURE(CliquerBouton("BtnTauxParMotifAbs"));
    ASSERT_EQ(VueStatAbsenceRetard(), kVueTauxMotifAbs);
    TFicheAffichageStatMotifAbsRet* v = FicheStatMotifAbsRet();
    ASSERT_NE(v, nullptr);
    TFicheAffichageStatAbsenceRetard* hote = FicheStatAbsenceRetard();
    ASSERT_NE(hote, nullptr);
    TFicheListeRessources* classes = FicheListeClasses();
    ASSERT_NE(classes, nullptr);
    ASSERT_TRUE(classes->isVisibleTo(f)) << "the classes list docks at the host's left";
    EXPECT_TRUE(hote->PanelCriteresOuListe->isAncestorOf(classes));
    EXPECT_EQ(hote->PanelTitreStatistiques->Caption(), " " + TraduireCle("EcnAffStatMotifAbsRetTitreAbsenceAucuneClasse"));
    EXPECT_EQ(CompterLignesStatMotif(), 0u) << "no class selected yet";
    EXPECT_FALSE(v->PanelBasStatMotif->isVisibleTo(f));

    ASSERT_NO_FATAL_FAILURE(ChoisirDeuxClasses(classes->Liste));
    ASSERT_EQ(ClassesSelectionnees().size(), 2u);
    EXPECT_EQ(StatMotifAbsRet.Classes.Nombre, 2u);
    ASSERT_GT(CompterLignesStatMotif(), 0u) << "the demonstration base has absences in its first month";
    EXPECT_NEAR(double(SommeTauxClasse()), 10000.0, double(CompterLignesStatMotif()) / 2);
    EXPECT_TRUE(v->PanelBasStatMotif->isVisibleTo(f));
    EXPECT_EQ(v->ListeStatMotif->Liste->RowCount() - v->ListeStatMotif->Liste->FixedRows(), int(CompterLignesStatMotif()));
    EXPECT_EQ(v->PanelTauxEtablissement->Caption().rfind(" " + TraduireCle("EcnAffStatMotifAbsRetTauxEtab") + " ", 0), 0u);

    // column 2: each class's mean rate, highest first; the top class checked against its pupils'
    // raw half-days over the open half-days of the window
    std::vector<std::string> textes = Colonne2(classes->Liste);
    ASSERT_EQ(int(textes.size()), classes->Liste->count());
    for (const std::string& t : textes) EXPECT_EQ(t.back(), '%') << t;
    const uint32_t premiere = classes->Lignes[0];
    std::vector<uint32_t> eleves;
    ASSERT_TRUE(ElevesFixes(premiere, eleves)) << "the demonstration base's pupils keep their class over the month";
    ASSERT_FALSE(eleves.empty());
    {
        const uint32_t de = ConvertirDateEnPlace(VieScolaire.DateDebut), a = ConvertirDateEnDernierePlace(VieScolaire.DateFin);
        const double capacite = CompterDemiJourneesOuvrees(de, a);
        ASSERT_GT(capacite, 0);
        double somme = 0;
        TPositionSauvee garde(UniteEleves().Table());
        for (uint32_t e : eleves) {
            ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), e));
            somme += std::nearbyint(EleveCompterDJBrutes(de, a) / capacite * 10000);
        }
        EXPECT_EQ(textes[0], TexteTauxStatMotif(uint32_t(std::nearbyint(somme / double(eleves.size())))));
    }
    // a refresh asked while the build runs behind the wait window is not started
    {
        static int constructions = 0;
        constructions = 0;
        ::essai::GardeCrochet<TProcAttente> attente{ProcPatienterPendantProcedure};
        ProcPatienterPendantProcedure = [](const std::string&, const std::function<void()>& procedure) {
            if (++constructions == 1) ActualiserStatMotifAbsRet();
            procedure();
        };
        const uint32_t lignes = CompterLignesStatMotif();
        ActualiserStatMotifAbsRet();
        EXPECT_EQ(constructions, 1);
        EXPECT_EQ(CompterLignesStatMotif(), lignes);
    }
    EXPECT_TRUE(f->grab().save(::essai::DossierArtefacts() + "/stat-motif-absences-administrateur.png", "PNG"));

    // a week of the summer before the year: the classes stay chosen, nothing to share, no category panel
    {
        const double debut = VieScolaire.DateDebut, fin = VieScolaire.DateFin;
        VieScolaire.DateDebut = LireCalendrier().PremierJour - 30;
        VieScolaire.DateFin = VieScolaire.DateDebut + 6;
        ActualiserStatEtTauxEtablissement();
        essai_coquille::TournerJusquAOisivete();
        EXPECT_EQ(CompterLignesStatMotif(), 0u);
        EXPECT_FALSE(v->PanelBasStatMotif->isVisibleTo(f));
        EXPECT_EQ(hote->PanelTitreStatistiques->Caption().rfind(" " + TraduireCle("EcnAffStatMotifAbsRetTitreAbsence2") + " 2 ", 0), 0u);
        EXPECT_EQ(v->ListeStatMotif->Height(), std::max(0, v->PanelAffichageStatMotifAbsRet->Height() - 27)) << "the list takes the room";
        VieScolaire.DateDebut = debut;
        VieScolaire.DateFin = fin;
        ActualiserStatEtTauxEtablissement();
        essai_coquille::TournerJusquAOisivete();
        EXPECT_TRUE(v->PanelBasStatMotif->isVisibleTo(f));
    }

    // course hours: the establishment's rate waits for a click on its panel
    if (CompterCours() > 0) {
        ASSERT_NE(FicheCriteresSelectionAbsRet(), nullptr);
        QComboBox* mode = FicheCriteresSelectionAbsRet()->ComboChoixComptabilisation;
        ASSERT_TRUE(mode->isVisibleTo(f)) << "the counting choice sits in the host's title strip";
        mode->setFocus();
        QTest::keyClick(mode, Qt::Key_Home);
        essai_coquille::TournerJusquAOisivete();
        ASSERT_EQ(SelectionsAbsences[kCriteresStatistiquesAbsences].Comptabilisation, kComptageHeuresCours);
        EXPECT_EQ(StatMotifAbsRet.Comptabilisation, kComptageHeuresCours);
        TVyxPanel* etab = v->PanelTauxEtablissement;
        ASSERT_TRUE(etab->isVisibleTo(f));
        EXPECT_EQ(etab->Caption(), TraduireCle("EcnAffStatMotifAbsRetEvaluerTaux"));
        // a refresh of the view leaves the offer as it is
        ActualiserStatEtTauxEtablissement();
        essai_coquille::TournerJusquAOisivete();
        EXPECT_EQ(etab->Caption(), TraduireCle("EcnAffStatMotifAbsRetEvaluerTaux"));
        EXPECT_TRUE(f->grab().save(::essai::DossierArtefacts() + "/stat-motif-heures-administrateur.png", "PNG"));
        QTest::mouseClick(etab, Qt::LeftButton, {}, etab->rect().center());
        essai_coquille::TournerJusquAOisivete();
        EXPECT_EQ(etab->Caption().rfind(" " + TraduireCle("EcnAffStatMotifAbsRetTauxEtab") + " ", 0), 0u) << etab->Caption();
        EXPECT_EQ(etab->Caption().back(), '%');
        EXPECT_FALSE(hote->PanelMessagePasDVyx->isVisibleTo(f)) << "the base has courses";
    }

    // the lateness page: view 10, the same classes, their lateness counts in column 2
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageStatistiquesRetards));
    ASSERT_TRUE(HoteStatAbsenceRetardOuvert());
    ASSERT_NO_FATAL_FAILURE(CliquerBouton("BtnTauxParMotifRet"));
    ASSERT_EQ(VueStatAbsenceRetard(), kVueTauxMotifRet);
    v = FicheStatMotifAbsRet();
    ASSERT_NE(v, nullptr);
    classes = FicheListeClasses();
    ASSERT_NE(classes, nullptr);
    ASSERT_TRUE(classes->isVisibleTo(f));
    ASSERT_EQ(ClassesSelectionnees().size(), 2u) << "the classes list keeps its selection across the pages";
    EXPECT_FALSE(v->PanelBasStatMotif->isVisibleTo(f)) << "view 10 has no category panel";
    textes = Colonne2(classes->Liste);
    ASSERT_FALSE(textes.empty());
    for (const std::string& t : textes) EXPECT_EQ(t.find_first_not_of("0123456789"), std::string::npos) << t;
    for (size_t i = 1; i < textes.size(); ++i) EXPECT_GE(std::stoul(textes[i - 1]), std::stoul(textes[i])) << "highest first";
    ASSERT_TRUE(ElevesFixes(classes->Lignes[0], eleves));
    {
        uint32_t n = 0;
        TPositionSauvee garde(UniteEleves().Table());
        for (uint32_t e : eleves) {
            ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), e));
            n += EleveCompterRetards(VieScolaire.DateDebut, VieScolaire.DateFin);
        }
        EXPECT_EQ(textes[0], std::to_string(n));
    }
    if (CompterLignesStatMotif() > 0) {
        EXPECT_NEAR(double(SommeTauxClasse()), 10000.0, double(CompterLignesStatMotif()) / 2);
    }
    EXPECT_EQ(v->PanelTauxEtablissement->Caption().rfind(" " + TraduireCle("EcnAffStatMotifAbsRetTotalEtab") + " ", 0), 0u);
    EXPECT_TRUE(f->grab().save(::essai::DossierArtefacts() + "/stat-motif-retards-administrateur.png", "PNG"));

    // another view: the list keeps its names alone
    ASSERT_NO_FATAL_FAILURE(CliquerBouton("BtnTauxParClasseRet"));
    EXPECT_EQ(FicheStatMotifAbsRet(), nullptr);
    EXPECT_EQ(StatMotifAbsRetActif, nullptr);
    EXPECT_EQ(VieScolaireEcrans.VueCourante(), 0);
    if (TFicheListeRessources* l = FicheListeClasses()) {
        for (const std::string& t : Colonne2(l->Liste)) EXPECT_EQ(t, "");
        l->Selectionner({});
    }
}

} // namespace
} // namespace tvl
