// The absence statistics per stream in the real program on the demonstration base, for the
// administrator (a teacher is not offered the view): the school-life tab and its absence statistics
// page reached with the mouse, the view opened by its button while the counting mode is course hours,
// which becomes raw half-days with the counting combo showing it; the criteria column hidden and the
// two combos in the title strip; one row per collège stream with its classes' pupils; the counting
// and stream-kind combos changed with the keyboard; the sort cursor dragged onto the headcount and
// back onto the stream column; a refresh asked while one runs not started; leaving the view gives the
// host back. Pictures of the view.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPointer>
#include <QTest>
#include <algorithm>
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
#include "dialogs/PeriodeAbsence.h"
#include "controls/VclListeTriee.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Graphics.h"
#include "recordstore/Stockage.h"
#include "schoollife/absence/OngletAbsences.h"
#include "schoollife/recap/CriteresSelectionAbsRet.h"
#include "schoollife/recap/HoteRecapitulatifs.h"
#include "schoollife/stats/StatFiliereAbs.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlFiliere.h"
#include "dialogs/EtatVieScolaire.h"
#include "tables/viescolaire/SelectionsAbsences.h"
#include "tables/viescolaire/FiltresVieScolaire.h"
#include "schoollife/recap/SelectionsRecapitulatifs.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "foundation/DateHeure.h"

namespace tvl {
namespace {

// The criteria of the absence statistics and the group's last view as the test found them.
struct GardeStatFiliereDemo {
    CriteresRecapAbsRet& c = SelectionsAbsences[kCriteresStatistiquesAbsences];
    uint8_t mode = c.Comptabilisation, genre = c.GenreFiliere;
    uint8_t vue = DerniereVueGroupeStatAbsenceRetard(kGroupeStatistiquesAbsences);
    ~GardeStatFiliereDemo() {
        c.Comptabilisation = mode;
        c.GenreFiliere = genre;
        DefinirDerniereVueGroupeStatAbsenceRetard(kGroupeStatistiquesAbsences, vue);
    }
};

// today a Thursday of the year's sixth whole week
class StatFiliereDemo : public essai_demo::FenetreSurDemo, public ::essai_demo::GardesRecapitulatifsDemo<6, 3> {
public:
    ::essai::GardeCrochet<std::string> tri_{ColonneTriStatFiliere};
    ::essai::GardeCrochet<ContexteStatFiliereAbs> contexte_{StatFiliereAbs};
    GardeStatFiliereDemo criteres_;

    static std::vector<std::string> Filieres() {
        std::vector<std::string> v;
        for (uint32_t p = 1; p <= CompterLignesStatFiliere(); ++p) {
            if (!AllerALaLigneStatFiliere(p)) break;
            std::string t;
            StatFiliereTexteColFiliere(t);
            v.push_back(t);
        }
        return v;
    }
    // The streams of a kind in their order, each with its classes' pupils over the period.
    static std::vector<std::pair<std::string, uint32_t>> FilieresDuGenre(uint8_t genre) {
        std::vector<std::pair<std::string, uint32_t>> v;
        std::vector<std::pair<uint32_t, std::string>> filieres;
        ParcourirIndex(UniteFilieres(), 2, [&] {
            if (FiliereCourante().Genre == genre)
                filieres.emplace_back(StockageNumeroRecordCourant(UniteFilieres().Table()), FiliereCourante().Libelle.Texte());
            return false;
        });
        for (const auto& [filiere, libelle] : filieres) {
            uint32_t eleves = 0;
            FiliereParcourirClasses(
                filiere,
                [](void* d) {
                    *static_cast<uint32_t*>(d) += ClasseCompterEleves(std::trunc(VieScolaire.DateDebut), std::trunc(VieScolaire.DateFin));
                    return false;
                },
                &eleves);
            v.emplace_back(libelle, eleves);
        }
        return v;
    }
    // The record of the n-th stream of a kind.
    static uint32_t NumeroFiliereDemo(uint8_t genre, size_t n) {
        std::vector<uint32_t> filieres;
        ParcourirIndex(UniteFilieres(), 2, [&] {
            if (FiliereCourante().Genre == genre) filieres.push_back(StockageNumeroRecordCourant(UniteFilieres().Table()));
            return false;
        });
        return n < filieres.size() ? filieres[n] : 0;
    }
    void GlisserCurseur(const std::string& colonne) {
        TVyxSortedStringList* liste = FicheStatFiliereAbs()->ListeStatFiliere;
        TCurseurTri* c = liste->Curseur(1);
        ASSERT_NE(c, nullptr);
        ASSERT_TRUE(c->isVisible());
        const int x = liste->LireAbscisseColonneNommee(colonne) + 10;
        QTest::mousePress(c, Qt::LeftButton, {}, QPoint(2, 5));
        QTest::mouseRelease(c, Qt::LeftButton, {}, QPoint(x - c->Left(), 5));
        essai_coquille::TournerJusquAOisivete();
        ASSERT_EQ(liste->LireColonneTri(1), colonne);
    }
    static void ChoisirPeriode(const char* texte) {
        ASSERT_NO_FATAL_FAILURE(::essai_demo::ChoisirPeriodeAbsenceDemo(texte));
    }
    static void Touche(QComboBox* combo, Qt::Key touche) {
        combo->setFocus();
        QTest::keyClick(combo, touche);
        essai_coquille::TournerJusquAOisivete();
    }
};

TEST_F(StatFiliereDemo, VueParFiliereDepuisLesHeuresDeCours) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 760));
    ASSERT_TRUE(CliquerOnglet(kOngletVieScolaire));
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageStatistiquesAbsences));
    ASSERT_TRUE(HoteStatAbsenceRetardOuvert());
    TFicheAffichageStatAbsenceRetard* hote = FicheStatAbsenceRetard();
    ASSERT_NE(hote, nullptr);
    // counted in course hours when the view opens
    CriteresRecapAbsRet& criteres = SelectionsAbsences[kCriteresStatistiquesAbsences];
    criteres.Comptabilisation = kComptageHeuresCours;
    criteres.GenreFiliere = 0;
    ColonneTriStatFiliere = "ColFiliere";
    // the demonstration's classes have no stream: the first two take the first collège stream, the
    // third the second
    const auto streams = FilieresDuGenre(0);
    ASSERT_GE(streams.size(), 2u);
    std::vector<uint32_t> classes;
    ClassesParcourirParNom(
        [](void* d) {
            static_cast<std::vector<uint32_t>*>(d)->push_back(StockageNumeroRecordCourant(UniteClasses().Table()));
            return false;
        },
        &classes);
    ASSERT_GE(classes.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classes[i]));
        ASSERT_TRUE(ModifierFiliereClasse(NumeroFiliereDemo(0, i < 2 ? 0 : 1)));
    }
    // and a pupil of the first class away the whole of March: over 10 half-days
    const double an = LireCalendrier().PremierJour;
    const std::vector<uint32_t> eleves = ElevesDeClasseEntreDates(classes[0], an, LireCalendrier().DernierJour);
    ASSERT_FALSE(eleves.empty());
    int annee = 0, mois = 0, jour = 0;
    DecoderDate(an, annee, mois, jour);
    const double mars = EncoderDate(annee + 1, 3, 1);
    ASSERT_TRUE(AbsenceCreer(eleves[0], 0, ConvertirDateEnPlace(mars), ConvertirDateEnDernierePlace(mars + 30), 0));
    ASSERT_TRUE(hote->BtnTauxFiliereAbs->isVisible()) << "the demonstration base has the statistics per stream on";
    QTest::mouseClick(hote->BtnTauxFiliereAbs, Qt::LeftButton, {}, hote->BtnTauxFiliereAbs->rect().center());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(VueStatAbsenceRetard(), kVueTauxFiliere);
    TFicheAffichageStatFiliereAbs* vue = FicheStatFiliereAbs();
    ASSERT_NE(vue, nullptr);
    EXPECT_EQ(StatFiliereAbsActif, &StatFiliereAbs);
    EXPECT_EQ(criteres.Comptabilisation, kComptageDJBrutes);
    EXPECT_EQ(StatFiliereAbs.Comptabilisation, kComptageDJBrutes);
    TFicheCriteresSelectionAbsRet* panneau = FicheCriteresSelectionAbsRet();
    ASSERT_NE(panneau, nullptr);
    QComboBox* comptage = panneau->ComboChoixComptabilisation;
    EXPECT_EQ(comptage->count(), 3) << "no course hours in this view";
    EXPECT_EQ(comptage->currentText(), vcl::AnsiToQString(TraduireCle("EcnCriteresSelectionAbsRetDJBrutes2")));
    EXPECT_TRUE(comptage->isVisibleTo(f));
    EXPECT_TRUE(hote->PanelChoixComptabilisationStatistiques->isAncestorOf(comptage));
    QPointer<QComboBox> genre = panneau->ComboChoixGenreFiliere;
    EXPECT_TRUE(genre->isVisibleTo(f));
    EXPECT_TRUE(hote->PanelChoixGenreFiliereStatistiques->isAncestorOf(genre));
    EXPECT_EQ(genre->currentText(), vcl::AnsiToQString(TraduireCle("TvlFiliereCollege")));
    EXPECT_FALSE(hote->PanelAffStatGauche->isVisibleTo(f));
    EXPECT_FALSE(hote->PanelBoutonLigneColonne->isVisibleTo(f));
    EXPECT_FALSE(hote->PanelMessagePasDVyx->isVisibleTo(f));
    EXPECT_EQ(hote->PanelTitreStatistiques->Caption(), " " + TraduireCle("EcnAffStatFiliereAbsTitre"));
    EXPECT_TRUE(vue->ListeStatFiliere->isVisibleTo(f));
    // the whole year through the period chooser, which makes the host refresh
    ASSERT_NO_FATAL_FAILURE(ChoisirPeriode("Ann\xE9" "e compl\xE8" "te"));
    EXPECT_EQ(VieScolaire.DateDebut, LireCalendrier().PremierJour);

    // one row per collège stream, each with its classes' pupils, in the streams' order
    const auto college = FilieresDuGenre(0);
    ASSERT_FALSE(college.empty());
    std::vector<std::string> ordre;
    uint32_t effectif = 0;
    for (const auto& [libelle, eleves] : college) {
        ordre.push_back(libelle);
        effectif += eleves;
    }
    EXPECT_EQ(Filieres(), ordre);
    EXPECT_EQ(vue->ListeStatFiliere->Liste->RowCount() - 2, int(college.size()));
    std::string total;
    StatFiliereTotalTexteColEffectif(total);
    EXPECT_EQ(total, std::to_string(effectif));
    EXPECT_GT(effectif, 0u);
    EXPECT_GT(StatFiliereAbs.Absences, 0u) << "the demonstration base has absences over the year";
    std::string plus;
    StatFiliereTotalTexteColNbElevesAbsentsSupA10DJ(plus);
    EXPECT_NE(plus, "0");
    std::string figure;
    StatFiliereTexteTotalDemiJournees(figure);
    EXPECT_EQ(vue->PanelNbTotalDJ->Caption(), figure + " ");
    EXPECT_EQ(figure.find(','), std::string::npos) << "raw half-days are whole";
    // both combos wholly inside their strip panels and the window, their drop buttons in sight
    for (QComboBox* combo : {comptage, genre.data()}) {
        QWidget* panneauCombo = combo->parentWidget();
        EXPECT_LE(combo->geometry().right(), panneauCombo->width() - 1) << combo->objectName().toStdString();
        EXPECT_LE(combo->mapTo(f, QPoint(combo->width() - 1, 0)).x(), f->width() - 1) << combo->objectName().toStdString();
    }
    EXPECT_TRUE(f->grab().save(::essai::DossierArtefacts() + "/stat-filiere-administrateur.png", "PNG"));

    // computed half-days chosen with the keyboard: two decimals
    ASSERT_NO_FATAL_FAILURE(Touche(comptage, Qt::Key_Down));
    EXPECT_EQ(criteres.Comptabilisation, kComptageDJCalculees);
    EXPECT_EQ(StatFiliereAbs.Comptabilisation, kComptageDJCalculees);
    StatFiliereTexteTotalDemiJournees(figure);
    EXPECT_NE(figure.find(','), std::string::npos) << figure;
    EXPECT_EQ(figure.size() - figure.find(','), 3u) << figure;
    EXPECT_EQ(vue->PanelNbTotalDJ->Caption(), figure + " ");

    // sorted on the headcount, then back on the stream column
    ASSERT_NO_FATAL_FAILURE(GlisserCurseur("ColEffectif"));
    EXPECT_EQ(ColonneTriStatFiliere, "ColEffectif");
    std::vector<uint32_t> effectifs;
    for (uint32_t p = 1; p <= CompterLignesStatFiliere(); ++p) {
        ASSERT_TRUE(AllerALaLigneStatFiliere(p));
        effectifs.push_back(LigneCouranteStatFiliere().Effectif);
    }
    EXPECT_TRUE(std::is_sorted(effectifs.rbegin(), effectifs.rend()));
    ASSERT_NO_FATAL_FAILURE(GlisserCurseur("ColFiliere"));
    EXPECT_EQ(Filieres(), ordre);

    // the lycée streams with the keyboard
    ASSERT_NO_FATAL_FAILURE(Touche(genre, Qt::Key_Down));
    EXPECT_EQ(criteres.GenreFiliere, 1);
    std::vector<std::string> lycee;
    for (const auto& [libelle, eleves] : FilieresDuGenre(1)) lycee.push_back(libelle);
    EXPECT_EQ(Filieres(), lycee);
    EXPECT_TRUE(f->grab().save(::essai::DossierArtefacts() + "/stat-filiere-lycee-administrateur.png", "PNG"));

    // a refresh asked while the build runs behind the wait window is not started
    {
        static int builds = 0;
        builds = 0;
        ::essai::GardeCrochet<TProcAttente> attente{ProcPatienterPendantProcedure};
        ProcPatienterPendantProcedure = [](const std::string&, const std::function<void()>& procedure) {
            if (++builds == 1) ActualiserStatFiliereAbs();
            procedure();
        };
        ActualiserStatFiliereAbs();
        EXPECT_EQ(builds, 1);
        EXPECT_EQ(Filieres(), lycee);
    }

    // the class rates: the view leaves, its rows freed, the host's column and the combos given back
    QTest::mouseClick(hote->BtnTauxParClasseAbs, Qt::LeftButton, {}, hote->BtnTauxParClasseAbs->rect().center());
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(FicheStatFiliereAbs(), nullptr);
    EXPECT_EQ(StatFiliereAbsActif, nullptr);
    EXPECT_EQ(StatFiliereAbs.Lignes, nullptr);
    EXPECT_NE(VueStatAbsenceRetard(), kVueTauxFiliere);
    EXPECT_TRUE(hote->PanelAffStatGauche->isVisibleTo(f));
    EXPECT_FALSE(hote->PanelChoixGenreFiliereStatistiques->isVisibleTo(f));
    EXPECT_TRUE(!genre || !hote->PanelChoixGenreFiliereStatistiques->isAncestorOf(genre));
}

} // namespace
} // namespace tvl
