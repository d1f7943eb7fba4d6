// The establishment's absence statistics in the real program on the demonstration base, for the
// administrator: the absence statistics page reached with the mouse, view 7 chosen by its button,
// the period and week choosers and the criteria column hidden while the counting choice shows in the
// title strip; one row per counted month over the year; the level, "without class" and class combos
// worked with the keyboard, each refiguring the table; course hours chosen in the counting combo; a
// refresh asked during the build not started; leaving for the class rates shows the hidden panels
// again and frees the table. A picture of the view. A teacher never reaches it (its button is hidden
// for him, see the host's tests).
#include <gtest/gtest.h>

#include <QComboBox>
#include <QTest>
#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "Artefacts.h"
#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "RecapitulatifsDemoEssai.h"
#include "controls/Patience.h"
#include "foundation/DateHeure.h"
#include "platform/vcl/Graphics.h"
#include "controls/VclObDom.h"
#include "objectdb/Traduction.h"
#include "schoollife/absence/OngletAbsences.h"
#include "schoollife/recap/CriteresSelectionAbsRet.h"
#include "schoollife/recap/HoteRecapitulatifs.h"
#include "schoollife/stats/StatEtabAbs.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "schoollife/recap/SelectionsRecapitulatifs.h"

namespace tvl {
namespace {

// today a Thursday of the year's sixth whole week
class StatEtabDemo : public essai_demo::FenetreSurDemo, public ::essai_demo::GardesRecapitulatifsDemo<6, 3> {
public:
    ::essai::GardeCrochet<std::string> tri_{ColonneTriStatEtab};
    ::essai::GardeCrochet<uint8_t> comptage_{SelectionsAbsences[kCriteresStatistiquesAbsences].Comptabilisation};
    struct GardeVuesStatEtab {
        std::array<uint8_t, 3> dernieres{};
        int32_t niveau = StatEtabAbs.Niveau, classe = StatEtabAbs.Classe;
        uint8_t mode = StatEtabAbs.Comptabilisation;
        GardeVuesStatEtab() {
            for (uint8_t g = 0; g < 3; ++g) dernieres[g] = DerniereVueGroupeStatAbsenceRetard(g);
        }
        ~GardeVuesStatEtab() {
            for (uint8_t g = 0; g < 3; ++g) DefinirDerniereVueGroupeStatAbsenceRetard(g, dernieres[g]);
            StatEtabAbs.Niveau = niveau, StatEtabAbs.Classe = classe, StatEtabAbs.Comptabilisation = mode;
        }
    } vues_;

    void CliquerBouton(const char* nom) {
        QWidget* b = f->findChild<QWidget*>(nom);
        ASSERT_NE(b, nullptr) << nom;
        ASSERT_TRUE(b->isVisibleTo(f)) << nom;
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        essai_coquille::TournerJusquAOisivete();
    }
    static void Touche(QComboBox* c, Qt::Key k) {
        c->setFocus();
        QTest::keyClick(c, k);
        essai_coquille::TournerJusquAOisivete();
    }
    // The month rows' headcounts and totals in date order.
    static uint64_t SommeEffectifs() {
        uint64_t n = 0;
        for (uint32_t p = 1; p <= CompterMoisStatEtab(); ++p)
            if (AllerAuMoisStatEtab(p)) n += MoisCourantStatEtab().Effectif;
        return n;
    }
    static uint64_t SommeTotaux() {
        uint64_t n = 0;
        for (uint32_t p = 1; p <= CompterMoisStatEtab(); ++p)
            if (AllerAuMoisStatEtab(p)) n += MoisCourantStatEtab().Total;
        return n;
    }
};

TEST_F(StatEtabDemo, VueEtablissementSesFiltresEtSesPanneaux) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 760));
    ASSERT_TRUE(CliquerOnglet(kOngletVieScolaire));
    ASSERT_TRUE(PageVieScolaireVisible(kPageStatistiquesAbsences));
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageStatistiquesAbsences));
    ASSERT_TRUE(HoteStatAbsenceRetardOuvert());
    SelectionsAbsences[kCriteresStatistiquesAbsences].Comptabilisation = kComptageDJBrutes;
    ASSERT_NO_FATAL_FAILURE(CliquerBouton("BtnTauxEtablissementAbs"));
    ASSERT_EQ(VueStatAbsenceRetard(), kVueTauxEtablissement);
    TFicheAffichageStatEtabAbs* v = FicheStatEtabAbs();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(StatEtabAbsActif, &StatEtabAbs);
    TFicheAffichageStatAbsenceRetard* hote = FicheStatAbsenceRetard();
    ASSERT_NE(hote, nullptr);
    EXPECT_EQ(vcl::AnsiToQString(hote->PanelTitreStatistiques->Caption()).toStdString(), " Statistiques des absences de l'établissement");
    EXPECT_FALSE(hote->PanelDates->isVisibleTo(f));
    EXPECT_FALSE(hote->DomaineStatistique->isVisibleTo(f));
    EXPECT_FALSE(hote->PanelAffStatGauche->isVisibleTo(f));
    EXPECT_FALSE(hote->PanelBoutonLigneColonne->isVisibleTo(f));
    ASSERT_NE(FicheCriteresSelectionAbsRet(), nullptr);
    QComboBox* comptage = FicheCriteresSelectionAbsRet()->ComboChoixComptabilisation;
    EXPECT_TRUE(comptage->isVisibleTo(f));
    EXPECT_TRUE(hote->PanelChoixComptabilisationStatistiques->isAncestorOf(comptage));
    EXPECT_TRUE(v->ListeStatEtab->isVisibleTo(f));
    // the whole year whatever the display period: ten months at least, one row each
    const uint32_t mois = CompterMoisStatEtab();
    EXPECT_GE(mois, 10u);
    EXPECT_EQ(v->ListeStatEtab->Liste->RowCount() - v->ListeStatEtab->Liste->FixedRows(), int(mois));
    ASSERT_TRUE(AllerAuMoisStatEtab(1));
    EXPECT_EQ(MoisCourantStatEtab().PremiereDate, std::trunc(LireCalendrier().PremierJour));
    const uint64_t effectifs = SommeEffectifs(), totaux = SommeTotaux();
    EXPECT_GT(effectifs, 0u);
    EXPECT_GT(totaux, 0u) << "the demonstration base has absences";
    EXPECT_EQ(TexteTotalStatEtab(0), "Total");
    EXPECT_FALSE(TexteTotalStatEtab(9).empty()) << "the year's rate";

    // the combos: every level first, "without class" last, with no class to choose
    ASSERT_GE(v->CBNiveaux->count(), 3);
    EXPECT_EQ(v->CBNiveaux->itemText(0).toStdString(), "Tous les niveaux");
    EXPECT_EQ(v->CBNiveaux->itemText(v->CBNiveaux->count() - 1).toStdString(), "Sans classe");
    EXPECT_EQ(v->CBClasse->itemText(0).toStdString(), "Toutes les classes");
    Touche(v->CBNiveaux, Qt::Key_End);
    EXPECT_EQ(StatEtabAbs.Niveau, kNiveauSansClasseStatEtab);
    EXPECT_EQ(v->CBClasse->count(), 0);
    ASSERT_TRUE(AllerAuMoisStatEtab(1));
    EXPECT_EQ(MoisCourantStatEtab().Effectif, CompterElevesSansClasse(MoisCourantStatEtab().PremiereDate, MoisCourantStatEtab().DerniereDate));
    EXPECT_LT(SommeEffectifs(), effectifs);
    // back to every level, then the first level and its first class
    Touche(v->CBNiveaux, Qt::Key_Home);
    EXPECT_EQ(StatEtabAbs.Niveau, 0);
    EXPECT_EQ(SommeEffectifs(), effectifs);
    EXPECT_EQ(SommeTotaux(), totaux);
    Touche(v->CBNiveaux, Qt::Key_Down);
    ASSERT_GT(StatEtabAbs.Niveau, 0);
    EXPECT_EQ(StatEtabAbs.Niveau, v->NiveauxCombo[1]);
    ASSERT_GE(v->CBClasse->count(), 2) << "the first level used has a class";
    const uint64_t niveau = SommeEffectifs();
    EXPECT_LE(niveau, effectifs);
    Touche(v->CBClasse, Qt::Key_Down);
    ASSERT_GT(StatEtabAbs.Classe, 0);
    EXPECT_EQ(StatEtabAbs.Classe, v->ClassesCombo[1]);
    ASSERT_TRUE(AllerAuMoisStatEtab(1));
    EXPECT_EQ(MoisCourantStatEtab().Effectif,
              CompterElevesDeClasse(uint32_t(StatEtabAbs.Classe), MoisCourantStatEtab().PremiereDate, MoisCourantStatEtab().DerniereDate));
    EXPECT_LE(SommeEffectifs(), niveau);
    EXPECT_TRUE(f->grab().save(::essai::DossierArtefacts() + "/stat-etab-classe-administrateur.png", "PNG"));
    Touche(v->CBNiveaux, Qt::Key_Home);

    // course hours in the counting combo: the capacity becomes the hours attended
    if (FicheCriteresSelectionAbsRet()->OffreHeuresCours()) {
        Touche(comptage, Qt::Key_Home);
        EXPECT_EQ(SelectionsAbsences[kCriteresStatistiquesAbsences].Comptabilisation, kComptageHeuresCours);
        EXPECT_EQ(StatEtabAbs.Comptabilisation, kComptageHeuresCours);
        EXPECT_FALSE(hote->PanelMessagePasDVyx->isVisibleTo(f)) << "the base has courses";
        EXPECT_NE(TexteTotalStatEtab(4).find('h'), std::string::npos) << TexteTotalStatEtab(4);
        // 6A in October: 25 pupils expected at seven lessons of an hour a week; in week 6 the
        // substitute's English lesson takes the place of the usual one instead of adding an hour
        int sixieme = 0;
        for (int i = 0; i < v->CBNiveaux->count() && sixieme == 0; ++i)
            if (v->CBNiveaux->itemText(i).startsWith('6')) sixieme = i;
        ASSERT_GT(sixieme, 0);
        for (int i = 0; i < sixieme; ++i) Touche(v->CBNiveaux, Qt::Key_Down);
        Touche(v->CBClasse, Qt::Key_Down);
        ASSERT_EQ(v->CBClasse->currentText().toStdString(), "6A");
        bool octobre = false;
        for (uint32_t i = 1; i <= CompterMoisStatEtab(); ++i) {
            ASSERT_TRUE(AllerAuMoisStatEtab(i));
            int32_t annee = 0, m = 0, jour = 0;
            DecoderDate(MoisCourantStatEtab().PremiereDate, annee, m, jour);
            if (m != 10) continue;
            octobre = true;
            EXPECT_EQ(TexteMoisStatEtab(4), "175h00");
        }
        EXPECT_TRUE(octobre);
        Touche(v->CBNiveaux, Qt::Key_Home);
    }
    EXPECT_TRUE(f->grab().save(::essai::DossierArtefacts() + "/stat-etab-administrateur.png", "PNG"));

    // a refresh asked while the build runs behind the wait window is not started
    {
        static int builds = 0;
        builds = 0;
        ::essai::GardeCrochet<TProcAttente> attente{ProcPatienterPendantProcedure};
        ProcPatienterPendantProcedure = [](const std::string& texte, const std::function<void()>& procedure) {
            EXPECT_EQ(texte, "Traitement en cours...");
            if (++builds == 1) ActualiserStatEtabAbs();
            procedure();
        };
        ActualiserStatAbsenceRetard(false);
        EXPECT_EQ(builds, 1);
        EXPECT_EQ(CompterMoisStatEtab(), mois);
    }

    // another view: the hidden panels come back, the rows are freed
    ASSERT_NO_FATAL_FAILURE(CliquerBouton("BtnTauxParClasseAbs"));
    EXPECT_EQ(FicheStatEtabAbs(), nullptr);
    EXPECT_EQ(StatEtabAbsActif, nullptr);
    EXPECT_EQ(StatEtabAbs.Mois, nullptr);
    EXPECT_TRUE(hote->PanelDates->isVisibleTo(f));
    EXPECT_TRUE(hote->DomaineStatistique->isVisibleTo(f));
    EXPECT_TRUE(hote->PanelAffStatGauche->isVisibleTo(f));
}

// At 1024 px the width class's columns would cut two titles: those columns alone are widened, to
// what their bold titles need, the others keep their widths; the totals below follow.
TEST_F(StatEtabDemo, LesTitresTiennentDansLeursColonnes) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1024, 700));
    ASSERT_TRUE(CliquerOnglet(kOngletVieScolaire));
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageStatistiquesAbsences));
    SelectionsAbsences[kCriteresStatistiquesAbsences].Comptabilisation = kComptageDJBrutes;
    ASSERT_NO_FATAL_FAILURE(CliquerBouton("BtnTauxEtablissementAbs"));
    TFicheAffichageStatEtabAbs* v = FicheStatEtabAbs();
    ASSERT_NE(v, nullptr);
    ASSERT_NE(DispositionFenetrePrincipale, nullptr);
    ASSERT_EQ(DispositionFenetrePrincipale->ClasseLargeur, 4);
    TVyxStringList* liste = v->ListeStatEtab->Liste;
    TVyxStringList* total = v->ListeTotalStatEtab->Liste;
    // the width class's own, columns counted from 0 (the months)
    const int classe[kNombreColonnesStatEtab] = {120, 45, 45, 45, 75, 65, 65, 45, 45, 45, 45, 55, 45, 55, 45, 55, 70};
    vcl::TCanvas c;
    c.Font = liste->Font();
    c.Font.SetStyle(vcl::fsBold);
    const int trait = liste->ListLineWidth();
    const auto large = [&](int de, int a) {
        int l = (a - de) * trait;
        for (int k = de; k <= a; ++k) l += liste->LireLargeurCol(k);
        return l;
    };
    const auto tient = [&](const char* cle, int de, int a) {
        EXPECT_LE(c.TextWidth(TraduireCle(cle)) + 4, large(de, a)) << cle;
    };
    tient("TvlAffStatEtabAbsRecevable", 5, 5);
    tient("TvlAffStatEtabAbsNonRecevable", 6, 6);
    tient("TvlAffStatEtabAbsDJAbsence", 5, 7);
    tient("TvlAffStatEtabAbsElevesParDJ", 8, 9);
    tient("TvlAffStatEtabAbsElevesParHeure", 8, 9);
    tient("TvlAffStatEtabAbsTotalAbs", 14, 15);
    for (int k = 0; k < kNombreColonnesStatEtab; ++k) {
        if (k == 6 || k == 8 || k == 9) EXPECT_GT(liste->LireLargeurCol(k), classe[k]) << k;
        else EXPECT_EQ(liste->LireLargeurCol(k), classe[k]) << k;
        EXPECT_EQ(total->LireLargeurCol(k), liste->LireLargeurCol(k)) << k;
    }
    EXPECT_TRUE(messages.empty()) << messages.front();
}

} // namespace
} // namespace tvl
