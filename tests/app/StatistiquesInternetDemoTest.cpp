// The web-space usage page of the statistics tab in the real program, on the demonstration base with
// usage records as the web server writes them: an administrator made on the users screen opens tab
// 9's page "Internet", sees the parents' panel with its summary, clicks a month's bar with the mouse
// (the daily histogram, its title and the pages' shares follow), then chooses the pupils' space with
// the keyboard; a user of a modification group who is no administrator finds no such page.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontMetrics>
#include <QPointer>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "Boucle.h"
#include "ComptesALEcran.h"
#include "FenetreDemoEssai.h"
#include "OngletResultatsEssai.h"
#include "OngletsEssai.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/WebPourEcrans.h"
#include "foundation/Codage.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "recordstore/Stockage.h"
#include "results/statistics/OngletStatistiques.h"
#include "results/statistics/StatInternetEcran.h"
#include "tables/EssaiFamilles.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/temps/CalendrierAnnee.h"
#include "tables/web/DefautsPublication.h"
#include "tables/web/TvlStatsConnexionInternet.h"
#include "tables/web/TvlStatsPageInternet.h"
#include "tables/web/TvlStatsUtilisateurInternet.h"
#include "web/DessinStatistiques.h"
#include "web/PanneauxStatistiquesInternet.h"

namespace tvl::essai_demo {
namespace {

constexpr ::essai::CompteEssai kAdministrateurWeb{"AW", "TOILE"};
constexpr ::essai::CompteEssai kSecretaireWeb{"SW", "BUREAU"};

class StatistiquesInternetDemo : public OngletResultatsSurDemo {
public:
    // A guardians record whose guardian 1 has that web login and password, as the office types them.
    static uint32_t Famille(const std::string& login, const std::string& motDePasse) {
        return ::essai::FamilleAvecAccesInternet(login, motDePasse);
    }
    // The server's record of one account: the days of each calendar month (bit d for day d).
    static void Connexion(uint8_t audience, uint32_t personne, const std::vector<std::pair<int, uint32_t>>& jours) {
        StatUtilisateurInternet r;
        StatsUtilisateurInternetInitialiserEnregistrement(r);
        r.Public = audience;
        r.Personne = personne;
        r.RangPersonne = personne ? 1 : 0;
        for (const auto& [mois, j] : jours) r.Jours[mois - 1] = j;
        TUniteTable& u = UniteStatsUtilisateurInternet();
        ASSERT_TRUE(u.Creer(&r, u.Commande(1, 0)));
    }
    static void Lectures(uint8_t audience, uint8_t page, double date, int32_t visites) {
        StatPageInternet r;
        StatsPageInternetInitialiserEnregistrement(r);
        r.Page = page;
        r.Public = audience;
        r.Date = date;
        r.Visites = visites;
        TUniteTable& u = UniteStatsPageInternet();
        ASSERT_TRUE(u.Creer(&r, u.Commande(1, 0)));
    }
    // The calendar month of the school year's position p.
    static int Mois(int p) { return MoisDePositionStatistiques(p, MoisDebutAnneeStatistiques()); }
    // Two families connected in the third month of the year, one of them again in the fifth, a
    // pupil in the fifth; the pages read in those months.
    void Frequentation() {
        const uint32_t a = Famille("zq.dupont", "secret1");
        const uint32_t b = Famille("zq.martin", "secret2");
        ASSERT_NE(a, 0u);
        ASSERT_NE(b, 0u);
        ASSERT_NO_FATAL_FAILURE(Connexion(kPublicParents, a, {{Mois(3), (1u << 4) | (1u << 5) | (1u << 12)}, {Mois(5), 1u << 9}}));
        ASSERT_NO_FATAL_FAILURE(Connexion(kPublicParents, b, {{Mois(3), 1u << 12}}));
        ASSERT_NO_FATAL_FAILURE(Connexion(kPublicEleves, 0, {{Mois(5), (1u << 2) | (1u << 3)}}));
        // two pages of the parents' space
        OngletsDesEspacesInitialiser();
        std::vector<uint8_t> genres;
        for (uint32_t i = 0; i < 36 && genres.size() < 2; ++i)
            if (const uint8_t g = OngletDesEspaces(kPublicParents, i); g != 0) genres.push_back(g);
        ASSERT_EQ(genres.size(), 2u);
        const double debut = std::trunc(LireCalendrier().PremierJour);
        int32_t an = 0, mois = 0, jour = 0;
        DecoderDate(debut, an, mois, jour);
        const int32_t annee3 = Mois(3) < mois ? an + 1 : an;
        ASSERT_NO_FATAL_FAILURE(Lectures(kPublicParents, genres[0], EncoderDate(annee3, Mois(3), 4), 30));
        ASSERT_NO_FATAL_FAILURE(Lectures(kPublicParents, genres[1], EncoderDate(annee3, Mois(3), 5), 10));
        ASSERT_NO_FATAL_FAILURE(Lectures(kPublicParents, genres[1], debut + 140, 40));
    }
    // "Absences|Retards|..." : the captions of the statistics pages shown.
    static std::string PagesVuesStat() { return ::essai::OngletsVus(OngletsStatistiques()); }
    static bool CliquerPageStat(int page) {
        QTabWidget* o = OngletsStatistiques();
        if (!o || !o->isTabVisible(page)) return false;
        QTest::mouseClick(o->tabBar(), Qt::LeftButton, {}, o->tabBar()->tabRect(page).center());
        essai_coquille::TournerJusquAOisivete();
        return NumeroPageStatistiques() == page + 1;
    }
};

TEST_F(StatistiquesInternetDemo, AdministrateurCliqueUnMoisPuisChoisitLesEleves) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur(kAdministrateurWeb, "Administrateur du site"));
    ASSERT_TRUE(AdministrationEcrans.EstAdministrateur());
    ASSERT_NO_FATAL_FAILURE(Frequentation());
    ASSERT_TRUE(CliquerOnglet(kOngletStatistiques));
    EXPECT_NE(PagesVuesStat().find("Internet"), std::string::npos) << PagesVuesStat();
    ASSERT_TRUE(CliquerPageStat(kPageStatInternet));

    TFicheAffStatInternet* page = FicheAffStatInternet();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->CBGenreEspace->count(), 2);
    EXPECT_EQ(page->CBGenreEspace->currentText().toStdString(), "responsables");
    EXPECT_EQ(page->CBGenreEspace->itemText(1), QString::fromUtf8("élèves"));
    TFicheAffichageRespStatistique* parents = FicheAffichageRespStatistique();
    ASSERT_NE(parents, nullptr);
    EXPECT_EQ(FicheAffichageStatistiquesEleve(), nullptr);
    EXPECT_TRUE(parents->PanelAffichage->isVisible());
    EXPECT_TRUE(parents->PanelAffichage->isAncestorOf(parents->PanelStatistique));
    EXPECT_TRUE(page->PanelAffichageStatistique->isAncestorOf(parents->PanelAffichage));
    EXPECT_FALSE(parents->PanelTitre->isVisible());
    // two accounts of the base's own guardians or more: the summary counts ours among them
    const std::string resume = parents->LabelNombreConnexionSurSite->Caption();
    EXPECT_EQ(resume, ResumeConnexions(kPublicParents));
    EXPECT_NE(resume.find(" parents, 2 se sont connect"), std::string::npos) << resume;

    TObjetGraphique* d = ObjetGraphique();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(parents->Document.get(), d);
    TObjetComposeHistogramme* annee = d->Histogrammes().Emplacements[1];
    TObjetComposeHistogramme* jours = d->Histogrammes().Emplacements[2];
    TObjetComposeGraphBarres* parts = d->GraphesBarres().Emplacements[1];
    TObjetComposeZoneTexte* titre = d->ZonesTexte().Emplacements[2];
    ASSERT_TRUE(annee && jours && parts && titre);
    ASSERT_EQ(annee->Barres().size(), 12u);
    const std::array<FrequentationDuMois, 12> frequentation = FrequentationMensuelle(kPublicParents);
    EXPECT_EQ(frequentation[size_t(Mois(3) - 1)].Total, 4) << "4 connection days in month 3";
    EXPECT_EQ(frequentation[size_t(Mois(5) - 1)].Total, 1) << "1 in month 5";
    EXPECT_EQ(annee->Barres()[2]->Height(), annee->HauteurGraphe());
    EXPECT_EQ(annee->Barres()[4]->Height(), annee->HauteurGraphe() / 4);
    EXPECT_GT(annee->LargeurBarre(), 0);

    // the third month's bar, clicked as the user clicks it
    QWidget* barre = annee->Barres()[2];
    ASSERT_TRUE(barre->isVisible());
    QTest::mouseClick(barre, Qt::LeftButton, {}, QPoint(barre->width() / 2, barre->height() / 2));
    essai_coquille::TournerJusquAOisivete();
    const TablesStatistiques tables = PreparerTablesStatistiques();
    EXPECT_EQ(titre->Caption(), TraduireCle("TvlAffStatsFreqMensuelle") + tables.NomsLongs[2]);
    ASSERT_EQ(jours->Barres().size(), 31u);
    EXPECT_EQ(jours->Barres()[11]->Height(), jours->HauteurGraphe()) << "both families on day 12";
    EXPECT_GT(jours->Barres()[3]->Height(), 0);
    EXPECT_EQ(jours->Barres()[0]->Height(), 0);
    EXPECT_EQ(jours->Barres()[11]->Color(), annee->Barres()[2]->Color());
    EXPECT_TRUE(annee->Libelles()[2]->Font().Style() & vcl::fsBold);
    EXPECT_EQ(parts->PanelsLegendes[1]->Caption(), TraduireCle("TvlStatsMois") + tables.NomsLongs[2]);
    bool troisQuarts = false;
    for (const auto& l : parts->Lignes()) troisQuarts = troisQuarts || l.Textes[1]->Caption() == "  75 %";
    EXPECT_TRUE(troisQuarts) << "30 of the month's 40 page reads on one page";
    test::SauverImage(f, "statistiques-internet-responsables-mois-clique-administrateur");
    // the foot of the page: every page's name reads in full beside its shares
    bool orientations = false;
    for (const auto& l : parts->Lignes()) {
        const QString nom = win::ToQString(l.Libelle->Caption());
        EXPECT_LE(QFontMetrics(l.Libelle->Font().ToQFont()).horizontalAdvance(nom), l.Libelle->Width()) << l.Libelle->Caption();
        orientations = orientations || l.Libelle->Caption() == TraduireCle("EcnPrincipalServeurHttpOrientations");
    }
    EXPECT_TRUE(orientations) << "the guidance wishes' page among the parents' pages";
    QScrollBar* defile = d->Defilement()->verticalScrollBar();
    defile->setValue(defile->maximum());
    essai_coquille::TournerJusquAOisivete();
    test::SauverImage(f, "statistiques-internet-responsables-bas-de-page-administrateur");
    defile->setValue(0);
    essai_coquille::TournerJusquAOisivete();

    // the pupils' space, chosen with the keyboard
    page->CBGenreEspace->setFocus();
    QTest::keyClick(page->CBGenreEspace, Qt::Key_Down);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(FicheAffichageRespStatistique(), nullptr);
    TFicheAffichageStatistiquesEleve* eleves = FicheAffichageStatistiquesEleve();
    ASSERT_NE(eleves, nullptr);
    EXPECT_EQ(eleves->PanelStatistique->objectName(), "PanelEleveStatistique");
    EXPECT_EQ(eleves->LabelNombreConnexionSurSite->Caption(), ResumeConnexions(kPublicEleves));
    EXPECT_NE(eleves->LabelNombreConnexionSurSite->Caption().find(" s'est connect"), std::string::npos)
        << "one pupil: the singular";
    ASSERT_EQ(ObjetGraphique(), eleves->Document.get());
    TObjetComposeHistogramme* anneeEleves = ObjetHistogramme()->Emplacements[1];
    ASSERT_NE(anneeEleves, nullptr);
    EXPECT_GT(anneeEleves->Barres()[4]->Height(), 0);
    EXPECT_EQ(anneeEleves->Barres()[2]->Height(), 0);
    test::SauverImage(f, "statistiques-internet-eleves-administrateur");
    // shown again without being taken away: the page is built once
    TObjetGraphique* construit = ObjetGraphique();
    WebEcrans.AfficherStatistiquesEleves(page->PanelAffichageStatistique);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(FicheAffichageStatistiquesEleve(), eleves);
    EXPECT_EQ(ObjetGraphique(), construit);

    // leaving the page frees the panel with its page; coming back builds the parents' page anew
    QPointer<TFicheAffichageStatistiquesEleve> ancienne = eleves;
    QPointer<TObjetComposeGraphique> ancienDefilement = ObjetGraphique()->Defilement();
    QPointer<TObjetHistogramme> anciensHistogrammes = ObjetHistogramme();
    ASSERT_TRUE(CliquerPageStat(kPageStatAbsences));
    EXPECT_EQ(FicheAffichageStatistiquesEleve(), nullptr);
    ASSERT_TRUE(CliquerPageStat(kPageStatInternet));
    ASSERT_NE(FicheAffStatInternet(), nullptr);
    EXPECT_EQ(FicheAffStatInternet()->CBGenreEspace->currentIndex(), 0) << "a new page chooses the first space";
    ASSERT_NE(FicheAffichageRespStatistique(), nullptr);
    EXPECT_NE(FicheAffichageRespStatistique(), parents);
    EXPECT_EQ(ObjetGraphique(), FicheAffichageRespStatistique()->Document.get());
    // the pupils' space again: its former form, still among the forms to free, goes first
    QTest::keyClick(FicheAffStatInternet()->CBGenreEspace, Qt::Key_Down);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_NE(FicheAffichageStatistiquesEleve(), nullptr);
    EXPECT_FALSE(ancienne);
    EXPECT_FALSE(ancienDefilement);
    EXPECT_FALSE(anciensHistogrammes);
}

// A connection record reaching the base while the page is shown (as the web server's records do
// once this station takes the changes in) is counted without leaving the page.
TEST_F(StatistiquesInternetDemo, UneConnexionArriveePendantLAffichageEstComptee) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur(kAdministrateurWeb, "Administrateur du site"));
    ASSERT_NO_FATAL_FAILURE(Frequentation());
    ASSERT_TRUE(CliquerOnglet(kOngletStatistiques));
    ASSERT_TRUE(CliquerPageStat(kPageStatInternet));
    TFicheAffichageRespStatistique* parents = FicheAffichageRespStatistique();
    ASSERT_NE(parents, nullptr);
    EXPECT_NE(parents->LabelNombreConnexionSurSite->Caption().find(" parents, 2 se sont connect"), std::string::npos)
        << parents->LabelNombreConnexionSurSite->Caption();

    const uint32_t c = Famille("zq.durand", "secret3");
    ASSERT_NE(c, 0u);
    ASSERT_NO_FATAL_FAILURE(Connexion(kPublicParents, c, {{Mois(3), 1u << 7}}));
    essai_coquille::TournerJusquAOisivete();
    parents = FicheAffichageRespStatistique();
    ASSERT_NE(parents, nullptr);
    EXPECT_NE(parents->LabelNombreConnexionSurSite->Caption().find(" parents, 3 se sont connect"), std::string::npos)
        << parents->LabelNombreConnexionSurSite->Caption();
}

TEST_F(StatistiquesInternetDemo, SansEtreAdministrateurPasDePageInternet) {
    const std::string profils = dossier.filePath("Tvl2007.Profils").toStdString();
    ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(profils, {{kSecretaireWeb, "Secretaire du site", "Secretariat"}}));
    connexion_.emplace(::essai::ConnexionDonnees::FichierExistant{profils});
    ASSERT_TRUE(connexion_->Connecter(kSecretaireWeb, [] { return ConnecterEtChoisirModeAcces({}); }));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
    ASSERT_FALSE(AdministrationEcrans.EstAdministrateur());
    ASSERT_NO_FATAL_FAILURE(Frequentation());
    if (CliquerOnglet(kOngletStatistiques)) {
        EXPECT_EQ(PagesVuesStat().find("Internet"), std::string::npos) << PagesVuesStat();
        EXPECT_FALSE(CliquerPageStat(kPageStatInternet));
        ChoisirPageStatistiques(kPageStatInternet);
        essai_coquille::TournerJusquAOisivete();
        EXPECT_NE(NumeroPageStatistiques(), kPageStatInternet + 1);
    }
    EXPECT_EQ(FicheAffStatInternet(), nullptr);
    EXPECT_EQ(FicheAffichageRespStatistique(), nullptr);
    EXPECT_EQ(ObjetGraphique(), nullptr);
    test::SauverImage(f, "statistiques-sans-internet-secretaire");
}

} // namespace
} // namespace tvl::essai_demo
