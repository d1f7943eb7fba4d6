// The class rates' printouts in the real program on the demonstration base, for the administrator:
// the school-life tab, the absence (then lateness) statistics page and its class rates' button
// reached with the mouse, the whole year chosen with the keys, Ctrl+P, which opens the printout and
// prints to the office printer; the PDF read back against the view's getters, the view the same
// after. File > Imprimer opens it too and its preview is written as a PDF, the tool bar's button
// prints it. A teacher to whom the supervisor gave, on the profiles screen, a profile of the
// absences' consultation and statistics rights prints the class rates of both pages the same way,
// the other views' buttons hidden from him. Pictures of the form and of the pages.
#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "ApercuPdfEssai.h"
#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "MenusEssai.h"
#include "ProfesseursEssai.h"
#include "RecapitulatifsDemoEssai.h"
#include "admin/MotDePasse.h"
#include "app/FicheMenus.h"
#include "basefile/OuvertureBase.h"
#include "controls/Ecran.h"
#include "controls/EtatEcransImpression.h"
#include "marks/ConnexionNotes.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "print/ImpressionEssai.h"
#include "print/PagesDessineesEssai.h"
#include "print/device/VyxPrinter.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "schoollife/absence/OngletAbsences.h"
#include "schoollife/recap/HoteRecapitulatifs.h"
#include "schoollife/stats/ImpStatClasseAbsRet.h"
#include "schoollife/stats/StatClasseAbsRet.h"

namespace tvl {
namespace {

using test::ToutLePdf;

class ImpStatClasseDemo : public essai_demo::FenetreSurDemo, public ::essai_demo::GardesRecapitulatifsDemo<2, 1> {
public:
    ::essai::GardeCrochet<std::string> tri_{ColonneTriStatClasse};
    test::ImprimantesEssai imprimantes_;
    std::array<uint8_t, 3> dernieres_{};

    void SetUp() override {
        for (uint8_t g = 0; g < 3; ++g) dernieres_[g] = DerniereVueGroupeStatAbsenceRetard(g);
        VyxPrinter().SetPrinterIndex(0);
        std::remove(Pdf().c_str());
        ViderOptions();
    }
    void TearDown() override {
        essai_demo::FenetreSurDemo::TearDown();
        for (uint8_t g = 0; g < 3; ++g) DefinirDerniereVueGroupeStatAbsenceRetard(g, dernieres_[g]);
        ViderOptions();
    }
    static void ViderOptions() {
        for (const char* n : {"impStatAbsenceClasse", "impStatRetardClasse"})
            if (TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes(n)) p->Vider();
    }
    static std::string Pdf() { return test::ImprimantesEssai::Fichier("Bureau"); }
    static std::string U(const std::string& t) { return win::ToQString(t).toStdString(); }
    void Cliquer(QWidget* w) {
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisibleTo(f)) << w->objectName().toStdString();
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        essai_coquille::TournerJusquAOisivete();
    }
    // The view's rows: rate, label, then each class cell.
    static std::vector<std::vector<std::string>> Rangees() {
        std::vector<std::vector<std::string>> v;
        StatClasseSauverPosition();
        for (uint32_t p = 1; AllerALaLigneStatClasse(p); ++p) {
            std::vector<std::string> r(2);
            LireTauxLigneStatClasse(r[0]);
            LireLibelleLigneStatClasse(r[1]);
            for (uint32_t k = 1; k <= NombreClassesStatClasse(); ++k) {
                std::string t;
                LireCelluleStatClasse(k, t);
                r.push_back(t);
            }
            v.push_back(r);
        }
        StatClasseRestaurerPosition();
        return v;
    }
    // Each row of the view in the printed text: its label, then its cells of the first block in
    // order on the same printed line.
    static void ComparerAuxRangees(const std::string& t, const std::vector<std::vector<std::string>>& avant) {
        for (const std::vector<std::string>& r : avant) {
            const size_t ou = t.find(U(r[1]));
            ASSERT_NE(ou, std::string::npos) << r[1] << "\n" << t;
            const std::string ligne = t.substr(ou, t.find('\n', ou) - ou);
            size_t p = 0;
            for (size_t k = 2; k < r.size() && k < 2 + ClassesParBlocStatClasse(1850); ++k) {
                if (r[k].empty()) continue;
                const size_t q = ligne.find(U(r[k]), p);
                EXPECT_NE(q, std::string::npos) << r[1] << " cell " << k - 1 << "\n" << ligne;
                if (q != std::string::npos) p = q + r[k].size();
            }
        }
    }
    // The page of that group, the class rates' button, the whole year chosen with the keys.
    void AllerALaVue(int page, bool retards) {
        ASSERT_NO_FATAL_FAILURE(CliquerPage(page));
        TFicheAffichageStatAbsenceRetard* hote = FicheStatAbsenceRetard();
        ASSERT_NE(hote, nullptr);
        ASSERT_NO_FATAL_FAILURE(Cliquer(retards ? hote->BtnTauxParClasseRet : hote->BtnTauxParClasseAbs));
        ASSERT_EQ(VueStatAbsenceRetard(), retards ? kVueTauxClasseRet : kVueTauxClasseAbs);
        ASSERT_NO_FATAL_FAILURE(::essai_demo::ChoisirPeriodeAbsenceDemo("Ann\xE9" "e compl\xE8" "te"));
        ASSERT_GT(NombreLignesStatClasse(), 0u);
    }
    // The command given by `commande` answered by the printout's form: printed, or previewed into
    // `pdf`; the form of the right title, the PDF read back against the view, the view unchanged.
    void ImprimerEtComparer(const std::function<void()>& commande, bool retards, bool apercu, const std::string& pdf, const std::string& image) {
        const std::vector<std::vector<std::string>> avant = Rangees();
        std::remove(pdf.c_str());
        messages.clear();
        bool ouvert = false;
        {
            test::Repondeur<TFicheImpStatClasse> script([&](TFicheImpStatClasse* fi) {
                ouvert = true;
                EXPECT_EQ(fi->windowTitle().toStdString(),
                          U(TraduireCle(retards ? "EcnImpStatRetardClasseTitreFenetre" : "EcnImpStatAbsenceClasseTitreFenetre")));
                test::SauverImage(fi, image + "-fiche");
                if (apercu) {
                    essai_demo::ApercuEnPdfPuisFermer(fi, pdf);
                } else {
                    QTest::mouseClick(fi->QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
                    if (fi->isVisible()) fi->Close();
                }
            });
            commande();
        }
        ASSERT_TRUE(ouvert) << EtatCtrlP;
        EXPECT_TRUE(messages.empty()) << messages.front();
        const std::string t = test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
        ASSERT_FALSE(t.empty()) << pdf;
        EXPECT_NE(t.find(U(TraduireCle(retards ? "EcnImpStatRetardClasseTitrePageRetards" : "EcnImpStatAbsenceClasseTitrePageAbsences"))),
                  std::string::npos)
            << t;
        ASSERT_NO_FATAL_FAILURE(ComparerAuxRangees(t, avant));
        EXPECT_EQ(Rangees(), avant) << "the view as it was";
        test::Poppler("pdftoppm", {"-png", "-r", "70", "-f", "1", "-l", "1", "-singlefile", QString::fromStdString(pdf),
                                   QString::fromStdString(test::DossierArtefacts() + "/" + image)});
    }
};

TEST_F(ImpStatClasseDemo, LesPartsParClasseImprimeesDepuisLeursVues) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 760));
    ASSERT_TRUE(CliquerOnglet(kOngletVieScolaire));
    struct Cas {
        int page;
        bool retards;
        const char* titre;
        const char* image;
    };
    const Cas cas[] = {{kPageStatistiquesAbsences, false, "EcnImpStatAbsenceClasseTitreFenetre", "impression-stat-classe-absences-administrateur"},
                       {kPageStatistiquesRetards, true, "EcnImpStatRetardClasseTitreFenetre", "impression-stat-classe-retards-administrateur"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.image);
        ASSERT_NO_FATAL_FAILURE(CliquerPage(c.page));
        TFicheAffichageStatAbsenceRetard* hote = FicheStatAbsenceRetard();
        ASSERT_NE(hote, nullptr);
        ASSERT_NO_FATAL_FAILURE(Cliquer(c.retards ? hote->BtnTauxParClasseRet : hote->BtnTauxParClasseAbs));
        ASSERT_EQ(VueStatAbsenceRetard(), c.retards ? kVueTauxClasseRet : kVueTauxClasseAbs);
        ASSERT_NO_FATAL_FAILURE(::essai_demo::ChoisirPeriodeAbsenceDemo("Ann\xE9" "e compl\xE8" "te"));
        ASSERT_GT(NombreLignesStatClasse(), 0u);
        const std::vector<std::vector<std::string>> avant = Rangees();
        std::remove(Pdf().c_str());
        messages.clear();
        bool ouvert = false;
        {
            test::Repondeur<TFicheImpStatClasse> script([&](TFicheImpStatClasse* fi) {
                ouvert = true;
                EXPECT_EQ(fi->windowTitle().toStdString(), U(TraduireCle(c.titre)));
                test::SauverImage(fi, std::string(c.image) + "-fiche");
                QTest::mouseClick(fi->QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
                if (fi->isVisible()) fi->Close();
            });
            ASSERT_NO_FATAL_FAILURE(CtrlP());
        }
        ASSERT_TRUE(ouvert) << EtatCtrlP;
        EXPECT_TRUE(messages.empty()) << messages.front();
        ASSERT_GE(test::PagesImprimees(), 1);
        ASSERT_NO_FATAL_FAILURE(ComparerAuxRangees(ToutLePdf(), avant));
        EXPECT_EQ(Rangees(), avant) << "the view as it was";
        test::Poppler("pdftoppm", {"-png", "-r", "70", "-f", "1", "-l", "1", "-singlefile", QString::fromStdString(Pdf()),
                                   QString::fromStdString(test::DossierArtefacts() + "/" + c.image)});
    }
}

// File > Imprimer opens the printout of the view shown, whose preview is the view's figures; the
// tool bar's button opens it too and prints them.
TEST_F(ImpStatClasseDemo, LeMenuEtLaBarreDOutilsImprimentLesParts) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 760));
    ASSERT_TRUE(CliquerOnglet(kOngletVieScolaire));
    QAction* imprimer = FicheMenus()->Action("PrintBtn");
    ASSERT_NE(imprimer, nullptr);
    QWidget* bouton = FicheMenus()->BarreOutils->widgetForAction(imprimer);
    ASSERT_NE(bouton, nullptr);
    const std::string apercu = test::DossierArtefacts() + "/impression-stat-classe-apercu-administrateur.pdf";
    for (bool retards : {false, true}) {
        SCOPED_TRACE(retards ? "lateness" : "absences");
        ASSERT_NO_FATAL_FAILURE(AllerALaVue(retards ? kPageStatistiquesRetards : kPageStatistiquesAbsences, retards));
        const std::string nom = retards ? "retards" : "absences";
        ASSERT_NO_FATAL_FAILURE(ImprimerEtComparer([] { EXPECT_TRUE(::essai_demo::CliquerCommandeMenu("MenuFichier", "PrintBtn")); }, retards,
                                                   true, apercu, "impression-stat-classe-" + nom + "-menu-apercu-administrateur"));
        ASSERT_TRUE(bouton->isVisible());
        ASSERT_TRUE(bouton->isEnabled());
        ASSERT_NO_FATAL_FAILURE(ImprimerEtComparer(
            [bouton] {
                QTest::mouseClick(bouton, Qt::LeftButton, {}, QPoint(bouton->width() / 2, bouton->height() / 2));
                essai_coquille::TournerJusquAOisivete();
            },
            retards, false, Pdf(), "impression-stat-classe-" + nom + "-barre-administrateur"));
    }
}

// The right of the absence statistics in a teachers' profile, given on the profiles screen, shows
// the teacher both statistics pages with the class rates alone, and he prints them.
TEST_F(ImpStatClasseDemo, UnProfesseurAvecLeDroitImprimeLesPartsParClasse) {
    // on the profiles screen: the absences' consultation and the statistics rows
    constexpr int kGenreConsulterToutesAbsences = 13, kGenreStatistiquesAbsences = 25;
    ::essai::GardeCrochet<bool> choixEnseignant{ChoixEntreeEnseignant}, motDePasseALOuverture{MotDePasseALOuverture};
    ::essai::ConnexionNotes connexion;
    ASSERT_TRUE(connexion.Connecter(::essai::kSuperviseur));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 760));
    const uint32_t professeur = 2;
    ASSERT_TRUE(AtteindrePageProfesseurs());
    ASSERT_TRUE(CliquerBoutonPageProfesseurs(kPageAutorisationsProfesseurs)) << "the profiles' button";
    const uint32_t profil = ::essai::CreerProfilALEcran("Statistiques absences");
    ASSERT_NE(profil, 0u) << essai_coquille::MessagesVus(messages);
    ASSERT_TRUE(::essai::GarderSeulsDroitsALEcran({kGenreConsulterToutesAbsences, kGenreStatistiquesAbsences}));
    test::SauverImage(f, "profils-statistiques-absences-superviseur");
    ASSERT_TRUE(CliquerBoutonPageProfesseurs(kPageListeProfesseurs)) << "the list's button";
    ASSERT_TRUE(::essai::ChoisirProfilDansLaListe(professeur, profil));
    EXPECT_TRUE(messages.empty()) << messages.front();
    ASSERT_NO_FATAL_FAILURE(RouvrirEnEnseignant(connexion, professeur, true));
    ASSERT_TRUE(ModeEnseignant());

    ASSERT_TRUE(CliquerOnglet(kOngletVieScolaire));
    for (bool retards : {false, true}) {
        SCOPED_TRACE(retards ? "lateness" : "absences");
        ASSERT_NO_FATAL_FAILURE(AllerALaVue(retards ? kPageStatistiquesRetards : kPageStatistiquesAbsences, retards));
        TFicheAffichageStatAbsenceRetard* hote = FicheStatAbsenceRetard();
        for (QWidget* b : std::initializer_list<QWidget*>{hote->BtnTauxParMotifAbs, hote->BtnTauxEtablissementAbs, hote->BtnTauxFiliereAbs,
                                                          hote->BtnTauxParMotifRet})
            EXPECT_FALSE(b->isVisibleTo(f)) << b->objectName().toStdString();
        const std::string nom = retards ? "retards" : "absences";
        ASSERT_NO_FATAL_FAILURE(ImprimerEtComparer([this] { CtrlP(); }, retards, false, Pdf(), "impression-stat-classe-" + nom + "-enseignant"));
    }
}

} // namespace
} // namespace tvl
