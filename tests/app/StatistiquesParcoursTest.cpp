// The absence and lateness statistics walked through as their users walk them, on the demonstration
// base with today a Thursday of the year's sixth whole week: logged in, the school-life tab and its
// statistics pages clicked. The administrator goes through the four absence views by their buttons,
// changes one criterion in each with the mouse or the keys and sees the table and the host's title
// follow; the panels a view hides come back on the next; then the lateness views; the last view of
// each group is shown again when its page comes back. A teacher sees the statistics pages only with
// the statistics right, an absence-entry-only user never. Nothing of it is a change to the base.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <array>
#include <string>
#include <vector>

#include "Boucle.h"
#include "GardeCrochet.h"
#include "PunitionsEssai.h"
#include "RecapitulatifsDemoEssai.h"
#include "admin/DroitsFonctionnels.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/VclBtns.h"
#include "controls/VclObDom.h"
#include "dialogs/PeriodeAbsence.h"
#include "objectdb/Traduction.h"
#include "people/ListesRessources.h"
#include "platform/vcl/Graphics.h"
#include "schoollife/absence/OngletAbsences.h"
#include "schoollife/recap/CriteresSelectionAbsRet.h"
#include "schoollife/recap/HoteRecapitulatifs.h"
#include "schoollife/stats/StatClasseAbsRet.h"
#include "schoollife/stats/StatEtabAbs.h"
#include "schoollife/stats/StatFiliereAbs.h"
#include "schoollife/stats/StatMotifAbsRet.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "dialogs/EtatVieScolaire.h"
#include "tables/viescolaire/SelectionsAbsences.h"
#include "tables/viescolaire/FiltresVieScolaire.h"
#include "schoollife/recap/SelectionsRecapitulatifs.h"

namespace tvl {
namespace {

// What the walk moves in the two statistics records, the views' contexts and the host, given back.
struct GardeStatistiquesParcours {
    struct Choix {
        uint8_t Taux, Sens, Comptage, Genre;
    };
    std::array<Choix, 2> avant{};
    std::array<uint8_t, 3> dernieres{};
    int32_t niveau = StatEtabAbs.Niveau, classe = StatEtabAbs.Classe;
    uint8_t modeEtab = StatEtabAbs.Comptabilisation;
    static CriteresRecapAbsRet& Record(size_t i) { return SelectionsAbsences[i == 0 ? kCriteresStatistiquesAbsences : kCriteresStatistiquesRetards]; }
    GardeStatistiquesParcours() {
        for (size_t i = 0; i < 2; ++i) avant[i] = {Record(i).ChoixPourTaux, Record(i).LigneOuColonne, Record(i).Comptabilisation, Record(i).GenreFiliere};
        for (uint8_t g = 0; g < 3; ++g) dernieres[g] = DerniereVueGroupeStatAbsenceRetard(g);
    }
    ~GardeStatistiquesParcours() {
        for (size_t i = 0; i < 2; ++i) {
            Record(i).ChoixPourTaux = avant[i].Taux, Record(i).LigneOuColonne = avant[i].Sens;
            Record(i).Comptabilisation = avant[i].Comptage, Record(i).GenreFiliere = avant[i].Genre;
        }
        for (uint8_t g = 0; g < 3; ++g) DefinirDerniereVueGroupeStatAbsenceRetard(g, dernieres[g]);
        StatEtabAbs.Niveau = niveau, StatEtabAbs.Classe = classe, StatEtabAbs.Comptabilisation = modeEtab;
    }
};

class StatistiquesParcours : public essai_demo::PunitionsSurDemo, public ::essai_demo::GardesRecapitulatifsDemo<6, 3> {
public:
    static constexpr int kDroitProfToutesAbsences = 16, kDroitProfStatistiquesAbsences = 29;
    ::essai::GardeCrochet<std::string> triClasse_{ColonneTriStatClasse}, triMotif_{ColonneTriStatMotif};
    ::essai::GardeCrochet<std::string> triEtab_{ColonneTriStatEtab}, triFiliere_{ColonneTriStatFiliere};
    ::essai::GardeCrochet<PeriodeDates> consultation_{PeriodeConsultationAbsences};
    GardeStatistiquesParcours garde_;
    ::essai::ConnexionNotes connexion;

    StatistiquesParcours() {
        // both groups open on their first view, as at program start, with the load's criteria
        DefinirDerniereVueGroupeStatAbsenceRetard(kGroupeStatistiquesAbsences, kVueTauxClasseAbs);
        DefinirDerniereVueGroupeStatAbsenceRetard(kGroupeStatistiquesRetards, kVueTauxClasseRet);
        for (size_t i = 0; i < 2; ++i) {
            CriteresRecapAbsRet& c = GardeStatistiquesParcours::Record(i);
            c.ChoixPourTaux = kTauxParJour, c.LigneOuColonne = 1, c.Comptabilisation = kComptageDJBrutes, c.GenreFiliere = 0;
        }
        ColonneTriStatClasse = kColStatClasseNom;
    }
    void TearDown() override {
        if (TFicheListeRessources* l = FicheListeClasses()) l->Selectionner({});
        PunitionsSurDemo::TearDown();
    }

    TFicheAffichageStatAbsenceRetard* Hote() const { return FicheStatAbsenceRetard(); }
    std::string Titre() const { return Hote() ? Hote()->PanelTitreStatistiques->Caption() : "?"; }
    void Image(const std::string& nom, const char* qui) { test::SauverImage(f, "stat-parcours-" + nom + "-" + qui); }
    static bool PageVisible(int page) {
        auto* o = static_cast<QTabWidget*>(OngletsVieScolaire());
        return o && o->isTabVisible(page);
    }
    static void CliquerBouton(TVyxSpeedButton* b) {
        ASSERT_TRUE(b->isVisible());
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        essai_coquille::TournerJusquAOisivete();
    }
    static void Touche(QComboBox* combo, Qt::Key k) {
        ASSERT_TRUE(combo->isVisible());
        combo->setFocus();
        QTest::keyClick(combo, k);
        essai_coquille::TournerJusquAOisivete();
    }
    static void ChoisirPeriode(const char* texte) {
        ASSERT_NO_FATAL_FAILURE(::essai_demo::ChoisirPeriodeAbsenceDemo(texte));
    }
    // The host's panels a view may hide, all shown, as views 5, 6, 9 and 10 want them; none of the
    // title strip's optional panels beyond those a view asks for.
    void PanneauxCommuns(bool ligneColonne, bool comptage) {
        TFicheAffichageStatAbsenceRetard* h = Hote();
        ASSERT_NE(h, nullptr);
        EXPECT_TRUE(h->PanelDates->isVisibleTo(f));
        EXPECT_TRUE(h->DomaineStatistique->isVisibleTo(f));
        EXPECT_TRUE(h->PanelAffStatGauche->isVisibleTo(f));
        EXPECT_EQ(h->PanelBoutonLigneColonne->isVisibleTo(f), ligneColonne);
        EXPECT_EQ(h->PanelChoixComptabilisationStatistiques->isVisibleTo(f), comptage);
        EXPECT_FALSE(h->PanelChoixGenreFiliereStatistiques->isVisibleTo(f)) << "the stream kind is view 8's";
        BandeSousSemaines();
        ChoixEntiers();
    }
    // Every control a view lent the title strip's choices lies whole inside its panel, not cut.
    void ChoixEntiers() {
        TFicheAffichageStatAbsenceRetard* h = Hote();
        for (TVyxPanel* p : {h->PanelChoixComptabilisationStatistiques, h->PanelBoutonLigneColonne, h->PanelChoixGenreFiliereStatistiques}) {
            if (!p->isVisibleTo(f)) continue;
            for (QWidget* w : p->findChildren<QWidget*>())
                if (w->isVisibleTo(f) && !w->parentWidget()->inherits("QComboBox")) {
                    const QRect r(w->mapTo(p, QPoint(0, 0)), w->size());
                    EXPECT_TRUE(p->rect().contains(r)) << p->objectName().toStdString() << " cuts " << w->objectName().toStdString() << " " << r.x() << "," << r.y() << " " << r.width() << "x" << r.height() << " in " << p->width() << "x" << p->height();
                }
        }
    }
    // The title strip right under the week selector when it shows, at the top when it is hidden:
    // no empty band.
    void BandeSousSemaines() {
        TFicheAffichageStatAbsenceRetard* h = Hote();
        TVyxPanel* bande = h->PanelTitreEtChoixComptabilisationAffichageStatistiques;
        const int haut = bande->mapTo(h->PanelDomaineEtTitre, QPoint(0, 0)).y();
        if (h->DomaineStatistique->isVisibleTo(f)) EXPECT_LE(haut, h->DomaineStatistique->geometry().bottom() + 8);
        else EXPECT_LE(haut, 2) << "an empty band above the title strip";
    }
    // Every class row label of view 5/9.
    static std::vector<std::string> LibellesClasse() {
        std::vector<std::string> v;
        for (uint32_t p = 1; p <= NombreLignesStatClasse(); ++p) {
            EXPECT_TRUE(AllerALaLigneStatClasse(p));
            std::string t;
            LireLibelleLigneStatClasse(t);
            v.push_back(t);
        }
        return v;
    }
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
    static uint64_t SommeEffectifsEtab() {
        uint64_t n = 0;
        for (uint32_t p = 1; p <= CompterMoisStatEtab(); ++p)
            if (AllerAuMoisStatEtab(p)) n += MoisCourantStatEtab().Effectif;
        return n;
    }
    static std::string TitreClasse(bool absences, const char* choix) {
        return " " + TraduireCle(absences ? "EcnAffStatClasseAbsRetAbsences" : "EcnAffStatClasseAbsRetRetards") + " " + TraduireCle(choix);
    }
    // The first class of the classes list clicked.
    void CliquerPremiereClasse() {
        TFicheListeRessources* l = FicheListeClasses();
        ASSERT_NE(l, nullptr);
        ASSERT_TRUE(l->isVisibleTo(f));
        ASSERT_GE(l->Liste->count(), 1);
        QTest::mouseClick(l->Liste->viewport(), Qt::LeftButton, {}, l->Liste->visualItemRect(l->Liste->item(0)).center());
        essai_coquille::TournerJusquAOisivete();
    }
};

TEST_F(StatistiquesParcours, LAdministrateurPasseParLesSixVues) {
    const char* qui = "administrateur";
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 760));
    ASSERT_FALSE(BaseModifiee());
    ASSERT_TRUE(CliquerOnglet(kOngletVieScolaire));
    ASSERT_TRUE(PageVisible(kPageStatistiquesAbsences));
    ASSERT_TRUE(PageVisible(kPageStatistiquesRetards));
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageStatistiquesAbsences));
    TFicheAffichageStatAbsenceRetard* hote = Hote();
    ASSERT_NE(hote, nullptr);
    EXPECT_EQ(::essai_demo::BoutonsRecapitulatifsDemo(), "5* 6 7 8");
    EXPECT_EQ(vcl::AnsiToQString(hote->PanelTitre->Caption()).trimmed().toStdString(), "Statistiques des absences");

    // view 5 over the year; the rate choice to hours with the keys, then the orientation button
    ASSERT_EQ(VueStatAbsenceRetard(), kVueTauxClasseAbs);
    ASSERT_NO_FATAL_FAILURE(ChoisirPeriode("Ann\xE9" "e compl\xE8" "te"));
    EXPECT_EQ(VieScolaire.DateDebut, LireCalendrier().PremierJour);
    EXPECT_EQ(Titre(), TitreClasse(true, "EcnAffStatClasseAbsRetJour"));
    ASSERT_NO_FATAL_FAILURE(PanneauxCommuns(true, true));
    const std::vector<std::string> jours = LibellesClasse();
    ASSERT_FALSE(jours.empty());
    TFicheCriteresSelectionAbsRet* criteres = FicheCriteresSelectionAbsRet();
    ASSERT_NE(criteres, nullptr);
    ASSERT_NO_FATAL_FAILURE(Touche(criteres->ComboChoixPourTaux, Qt::Key_Down));
    EXPECT_EQ(StatClasseAbsRet.ChoixPourTaux, kTauxParHeure);
    EXPECT_EQ(Titre(), TitreClasse(true, "EcnAffStatClasseAbsRetHeure"));
    const std::vector<std::string> heures = LibellesClasse();
    EXPECT_FALSE(heures.empty());
    EXPECT_NE(heures, jours);
    ASSERT_NO_FATAL_FAILURE(CliquerBouton(criteres->BtnAffichageLigneColonne));
    EXPECT_EQ(StatClasseAbsRet.LigneOuColonne, 0);
    ASSERT_NE(FicheStatClasseAbsRet(), nullptr);
    EXPECT_TRUE(FicheStatClasseAbsRet()->PanelTotauxHrz->isVisibleTo(f));
    EXPECT_FALSE(FicheStatClasseAbsRet()->PanelTotauxVert->isVisibleTo(f));
    Image("classe-heures", qui);

    // view 6: the classes list in the left column; a class clicked gives rows and the class's title
    ASSERT_NO_FATAL_FAILURE(CliquerBouton(hote->BtnTauxParMotifAbs));
    ASSERT_EQ(VueStatAbsenceRetard(), kVueTauxMotifAbs);
    EXPECT_EQ(::essai_demo::BoutonsRecapitulatifsDemo(), "5 6* 7 8");
    EXPECT_EQ(FicheStatClasseAbsRet(), nullptr);
    ASSERT_NE(FicheStatMotifAbsRet(), nullptr);
    ASSERT_NO_FATAL_FAILURE(PanneauxCommuns(false, true));
    EXPECT_EQ(Titre(), " " + TraduireCle("EcnAffStatMotifAbsRetTitreAbsenceAucuneClasse"));
    EXPECT_EQ(CompterLignesStatMotif(), 0u);
    ASSERT_NO_FATAL_FAILURE(CliquerPremiereClasse());
    ASSERT_EQ(ClassesSelectionnees().size(), 1u);
    EXPECT_EQ(StatMotifAbsRet.Classes.Nombre, 1u);
    EXPECT_GT(CompterLignesStatMotif(), 0u) << "the demonstration base has absences over the year";
    EXPECT_EQ(Titre().rfind(" " + TraduireCle("EcnAffStatMotifAbsRetTitreAbsence") + " ", 0), 0u) << Titre();
    EXPECT_TRUE(FicheStatMotifAbsRet()->PanelBasStatMotif->isVisibleTo(f));
    Image("motif-classe", qui);

    // view 7: the period, the weeks and the left column hidden; a level chosen with the keys
    ASSERT_NO_FATAL_FAILURE(CliquerBouton(hote->BtnTauxEtablissementAbs));
    ASSERT_EQ(VueStatAbsenceRetard(), kVueTauxEtablissement);
    EXPECT_EQ(FicheStatMotifAbsRet(), nullptr);
    TFicheAffichageStatEtabAbs* etab = FicheStatEtabAbs();
    ASSERT_NE(etab, nullptr);
    EXPECT_EQ(Titre(), " " + TraduireCle("EcnAffStatEtabAbsTitre"));
    EXPECT_FALSE(hote->PanelDates->isVisibleTo(f));
    EXPECT_FALSE(hote->DomaineStatistique->isVisibleTo(f));
    EXPECT_FALSE(hote->PanelAffStatGauche->isVisibleTo(f));
    EXPECT_FALSE(hote->PanelBoutonLigneColonne->isVisibleTo(f));
    EXPECT_TRUE(hote->PanelChoixComptabilisationStatistiques->isVisibleTo(f));
    EXPECT_FALSE(hote->PanelChoixGenreFiliereStatistiques->isVisibleTo(f)) << "a white empty panel beside the counting combo";
    ASSERT_NO_FATAL_FAILURE(BandeSousSemaines());
    ChoixEntiers();
    const uint64_t tous = SommeEffectifsEtab();
    EXPECT_GT(tous, 0u);
    ASSERT_GE(etab->CBNiveaux->count(), 2);
    ASSERT_NO_FATAL_FAILURE(Touche(etab->CBNiveaux, Qt::Key_Down));
    EXPECT_NE(StatEtabAbs.Niveau, 0);
    EXPECT_LT(SommeEffectifsEtab(), tous) << "one level has fewer pupils than the establishment";
    Image("etablissement-niveau", qui);

    // view 8: the period and weeks back, the left column hidden; the stream kind with the keys
    ASSERT_NO_FATAL_FAILURE(CliquerBouton(hote->BtnTauxFiliereAbs));
    ASSERT_EQ(VueStatAbsenceRetard(), kVueTauxFiliere);
    EXPECT_EQ(FicheStatEtabAbs(), nullptr);
    ASSERT_NE(FicheStatFiliereAbs(), nullptr);
    EXPECT_EQ(Titre(), " " + TraduireCle("EcnAffStatFiliereAbsTitre"));
    EXPECT_TRUE(hote->PanelDates->isVisibleTo(f));
    EXPECT_TRUE(hote->DomaineStatistique->isVisibleTo(f));
    EXPECT_FALSE(hote->PanelAffStatGauche->isVisibleTo(f));
    EXPECT_TRUE(hote->PanelChoixGenreFiliereStatistiques->isVisibleTo(f));
    EXPECT_TRUE(hote->PanelChoixComptabilisationStatistiques->isVisibleTo(f));
    ASSERT_NO_FATAL_FAILURE(BandeSousSemaines());
    ChoixEntiers();
    const std::vector<std::string> college = Filieres();
    EXPECT_FALSE(college.empty());
    criteres = FicheCriteresSelectionAbsRet();
    ASSERT_NE(criteres, nullptr);
    ASSERT_NO_FATAL_FAILURE(Touche(criteres->ComboChoixGenreFiliere, Qt::Key_Down));
    EXPECT_EQ(SelectionsAbsences[kCriteresStatistiquesAbsences].GenreFiliere, 1);
    EXPECT_NE(Filieres(), college);
    Image("filiere-lycee", qui);

    // back to view 5: its criteria as left, every panel back, no stream kind
    ASSERT_NO_FATAL_FAILURE(CliquerBouton(hote->BtnTauxParClasseAbs));
    ASSERT_EQ(VueStatAbsenceRetard(), kVueTauxClasseAbs);
    EXPECT_EQ(FicheStatFiliereAbs(), nullptr);
    EXPECT_EQ(StatClasseAbsRet.ChoixPourTaux, kTauxParHeure);
    EXPECT_EQ(StatClasseAbsRet.LigneOuColonne, 0);
    EXPECT_EQ(Titre(), TitreClasse(true, "EcnAffStatClasseAbsRetHeure"));
    ASSERT_NO_FATAL_FAILURE(PanneauxCommuns(true, true));
    EXPECT_EQ(LibellesClasse(), heures);
    Image("classe-retour", qui);

    // view 7 again, left as the group's last view
    ASSERT_NO_FATAL_FAILURE(CliquerBouton(hote->BtnTauxEtablissementAbs));
    ASSERT_EQ(VueStatAbsenceRetard(), kVueTauxEtablissement);
    EXPECT_EQ(StatEtabAbs.Niveau, 0) << "the view opens on every level";

    // the lateness page: view 9 without the counting choice; the rate choice with the keys
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageStatistiquesRetards));
    hote = Hote();
    ASSERT_NE(hote, nullptr);
    ASSERT_EQ(VueStatAbsenceRetard(), kVueTauxClasseRet);
    EXPECT_EQ(::essai_demo::BoutonsRecapitulatifsDemo(), "9* 10");
    EXPECT_EQ(vcl::AnsiToQString(hote->PanelTitre->Caption()).trimmed().toStdString(), "Statistiques des retards");
    EXPECT_EQ(Titre(), TitreClasse(false, "EcnAffStatClasseAbsRetJour"));
    ASSERT_NO_FATAL_FAILURE(PanneauxCommuns(true, false));
    const std::vector<std::string> joursRet = LibellesClasse();
    criteres = FicheCriteresSelectionAbsRet();
    ASSERT_NE(criteres, nullptr);
    ASSERT_NO_FATAL_FAILURE(Touche(criteres->ComboChoixPourTaux, Qt::Key_Down));
    EXPECT_EQ(StatClasseAbsRet.ChoixPourTaux, kTauxParHeure);
    EXPECT_EQ(StatClasseAbsRet.Vue, kVueTauxClasseRet);
    EXPECT_EQ(Titre(), TitreClasse(false, "EcnAffStatClasseAbsRetHeure"));
    EXPECT_NE(LibellesClasse(), joursRet);
    Image("classe-retards-heures", qui);

    // view 10: the class kept selected in the list, its lateness per reason
    ASSERT_NO_FATAL_FAILURE(CliquerBouton(hote->BtnTauxParMotifRet));
    ASSERT_EQ(VueStatAbsenceRetard(), kVueTauxMotifRet);
    ASSERT_NE(FicheStatMotifAbsRet(), nullptr);
    ASSERT_NO_FATAL_FAILURE(PanneauxCommuns(false, false));
    EXPECT_EQ(ClassesSelectionnees().size(), 1u);
    EXPECT_EQ(StatMotifAbsRet.Classes.Nombre, 1u);
    EXPECT_EQ(Titre().rfind(" " + TraduireCle("EcnAffStatMotifAbsRetTitreRetard") + " ", 0), 0u) << Titre();
    EXPECT_FALSE(FicheStatMotifAbsRet()->PanelBasStatMotif->isVisibleTo(f));
    Image("motif-retards", qui);

    // back and forth: each page shows its group's last view again
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageStatistiquesAbsences));
    ASSERT_EQ(VueStatAbsenceRetard(), kVueTauxEtablissement);
    hote = Hote();
    EXPECT_EQ(::essai_demo::BoutonsRecapitulatifsDemo(), "5 6 7* 8");
    EXPECT_EQ(Titre(), " " + TraduireCle("EcnAffStatEtabAbsTitre"));
    EXPECT_FALSE(hote->PanelDates->isVisibleTo(f));
    EXPECT_FALSE(hote->PanelChoixGenreFiliereStatistiques->isVisibleTo(f));
    ASSERT_NO_FATAL_FAILURE(BandeSousSemaines());
    ChoixEntiers();
    Image("etablissement-retour", qui);
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageStatistiquesRetards));
    ASSERT_EQ(VueStatAbsenceRetard(), kVueTauxMotifRet);
    EXPECT_EQ(::essai_demo::BoutonsRecapitulatifsDemo(), "9 10*");
    ASSERT_NO_FATAL_FAILURE(PanneauxCommuns(false, false));
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageRecapitulatifs));
    EXPECT_EQ(VueStatAbsenceRetard() == kVueStatAucune || GroupeDeVueStatAbsenceRetard(VueStatAbsenceRetard()) == kGroupeRecapitulatifs, true);
    // the recap list names itself; the other recap views leave the strip empty
    const std::string titreRecaps =
        VueStatAbsenceRetard() == kVueRecapListe ? " " + TraduireCle("EcnAffRecapListeAbsRetTitre") : std::string();
    EXPECT_EQ(Titre(), titreRecaps) << "no statistics title left on the recaps";

    EXPECT_FALSE(BaseModifiee());
    EXPECT_TRUE(messages.empty()) << messages.front();
}

// A teacher with and without the statistics right.
class StatistiquesParcoursEnseignant : public StatistiquesParcours, public ::testing::WithParamInterface<bool> {};

TEST_P(StatistiquesParcoursEnseignant, LesPagesSuiventLeDroit) {
    const bool droit = GetParam();
    ASSERT_NO_FATAL_FAILURE(
        OuvrirEnseignantAvecDroits(connexion, {{kDroitProfToutesAbsences, 1}, {kDroitProfStatistiquesAbsences, uint8_t(droit ? 1 : 0)}}, [] {}));
    ASSERT_TRUE(ModeEnseignant());
    ASSERT_TRUE(CliquerOnglet(kOngletVieScolaire));
    EXPECT_EQ(PageVisible(kPageStatistiquesAbsences), droit);
    EXPECT_EQ(PageVisible(kPageStatistiquesRetards), droit);
    if (!droit) {
        Image("pages-sans-droit", "enseignant");
        EXPECT_TRUE(messages.empty()) << messages.front();
        return;
    }
    // the class shares alone in each group
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageStatistiquesAbsences));
    ASSERT_EQ(VueStatAbsenceRetard(), kVueTauxClasseAbs);
    EXPECT_EQ(::essai_demo::BoutonsRecapitulatifsDemo(), "5*");
    EXPECT_EQ(Titre(), TitreClasse(true, "EcnAffStatClasseAbsRetJour"));
    ASSERT_NO_FATAL_FAILURE(PanneauxCommuns(true, true));
    Image("classe", "enseignant");
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageStatistiquesRetards));
    ASSERT_EQ(VueStatAbsenceRetard(), kVueTauxClasseRet);
    EXPECT_EQ(::essai_demo::BoutonsRecapitulatifsDemo(), "9*");
    EXPECT_EQ(Titre(), TitreClasse(false, "EcnAffStatClasseAbsRetJour"));
    ASSERT_NO_FATAL_FAILURE(PanneauxCommuns(true, false));
    Image("classe-retards", "enseignant");
    EXPECT_TRUE(messages.empty()) << messages.front();
}

INSTANTIATE_TEST_SUITE_P(Droit, StatistiquesParcoursEnseignant, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) { return std::string(i.param ? "Avec" : "Sans"); });

// Alone in an absence-entry group, the statistics ticked as well: no statistics page.
TEST_F(StatistiquesParcours, LaSaisieSeuleNALesPasDeStatistiques) {
    static constexpr ::essai::CompteEssai kSaisie{"ABS", "ABSENCES"};
    connexion_.emplace(std::vector<::essai::GroupeEssai>{
        {kSaisie, "Absences", ngSaisieAbsences,
         ::essai::SeulsDroits({Droit::SaisieAbsencesSeule, Droit::SBSaisieAbsence, Droit::SBAccesAbsences, Droit::SBVisualisationStat})}});
    ASSERT_TRUE(connexion_->Connecter(kSaisie));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 760));
    ASSERT_TRUE(AdministrationEcrans.EstUtilisateurSaisieAbsences());
    ASSERT_TRUE(CliquerOnglet(kOngletVieScolaire));
    EXPECT_FALSE(PageVisible(kPageStatistiquesAbsences));
    EXPECT_FALSE(PageVisible(kPageStatistiquesRetards));
    EXPECT_FALSE(HoteStatAbsenceRetardOuvert());
}

} // namespace
} // namespace tvl
