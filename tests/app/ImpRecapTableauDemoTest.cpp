// The day table's printout in the real program on the demonstration base, an office user made with
// the school-life and recap rights logged in: the school-life tab, its recaps page and the table's
// button clicked, the current month chosen with the keys, then Ctrl+P opens the printout, which
// prints to the office printer. The PDF read back against the table's getters: its pages are the
// blocks of pupils through their chunks of days, each pupil on his block's pages, the period, the
// totals, the months and the days; once in colour, once in black and white, where no colour is left.
// The table is as it was afterwards. Pictures of the first page in both.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QColor>
#include <QImage>
#include <QTest>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "ModesConsultationEssai.h"
#include "marks/ConnexionNotes.h"
#include "RecapitulatifsDemoEssai.h"
#include "admin/AccesDroits.h"
#include "admin/MotDePasse.h"
#include "basefile/CreationBase.h"
#include "controls/Ecran.h"
#include "controls/VclBtns.h"
#include "dialogs/PeriodeAbsence.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "print/ImpressionEssai.h"
#include "print/PagesDessineesEssai.h"
#include "print/device/VyxPrinter.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "recordstore/ConsultationReseau.h"
#include "schoollife/absence/OngletAbsences.h"
#include "schoollife/recap/HoteRecapitulatifs.h"
#include "schoollife/recap/ImpRecapTableauAbsRet.h"
#include "schoollife/recap/RecapTableau.h"

namespace tvl {
namespace {

class ImpRecapTableauDemo : public essai_demo::FenetreSurDemo, public ::essai_demo::GardesRecapitulatifsDemo<3, 3> {
public:
    test::ImprimantesEssai imprimantes_;

    void SetUp() override {
        VyxPrinter().SetPrinterIndex(0);
        ViderOptions();
    }
    void TearDown() override {
        ViderOptions();
        essai_demo::FenetreSurDemo::TearDown();
    }
    static void ViderOptions() {
        if (TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes("impRecapTableauAbsRet")) p->Vider();
    }
    static std::string U(const std::string& s) { return win::ToQString(s).toStdString(); }

    // The day table shown as the user reaches it, over the period of that item of the chooser.
    void AtteindreTableau(int periode = 3) {
        ASSERT_TRUE(CliquerOnglet(kOngletVieScolaire));
        ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageRecapitulatifs));
        ASSERT_NE(FicheStatAbsenceRetard(), nullptr);
        for (TVyxSpeedButton* b : FicheStatAbsenceRetard()->Boutons())
            if (b->Tag == kVueRecapTableau && b->isVisible()) QTest::mouseClick(b, Qt::LeftButton);
        essai_coquille::TournerJusquAOisivete();
        ASSERT_EQ(VueStatAbsenceRetard(), kVueRecapTableau);
        ASSERT_NE(FicheRecapTableauAbsRet(), nullptr);
        ASSERT_NO_FATAL_FAILURE(::essai_demo::ChoisirPeriodeAbsenceDemo(kTextesPeriodeAbsence[periode]));
        ASSERT_GT(NombreLignesRecapTableau(), 0u);
        if (periode == 3) {
            ASSERT_GT(NombreColonnesRecapTableau(), 11u) << "a month runs over two chunks";
        }
    }

    // Ctrl+P; the form, when shown, set by `choisir` and printed to the office printer. False
    // when no form came.
    bool Imprimer(bool noirEtBlanc, ResultatPassage& passage, const std::function<void(TFicheImpRecapTableauAbsRet*)>& voir = {}) {
        std::remove(test::ImprimantesEssai::Fichier("Bureau").c_str());
        bool ouvert = false;
        {
            test::Repondeur<TFicheImpRecapTableauAbsRet> script([&](TFicheImpRecapTableauAbsRet* fi) {
                ouvert = true;
                if (voir) voir(fi);
                QCheckBox* nb = fi->QRVCLImprimante1->CheckNoirEtBlanc;
                if (nb->isChecked() != noirEtBlanc) QTest::mouseClick(nb, Qt::LeftButton, {}, QPoint(6, nb->height() / 2));
                EXPECT_EQ(fi->QRVCLImprimante1->ImprimerNoirEtBlanc(), noirEtBlanc);
                test::SauverImage(fi, noirEtBlanc ? "impression-recap-tableau-fiche-nb-bureau" : "impression-recap-tableau-fiche-bureau");
                QTest::mouseClick(fi->QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
                passage = fi->DernierPassage;
                if (fi->isVisible()) fi->Close();
            });
            CtrlP();
        }
        return ouvert;
    }

    // A page as a picture at 90 dpi, and the share of its pixels in a colour.
    static double Couleurs(const std::string& nom, int page) {
        const QString png = ::essai::DossierArtefacts() + "/" + QString::fromStdString(nom);
        const QString n = QString::number(page);
        test::Poppler("pdftoppm", {"-png", "-r", "90", "-f", n, "-l", n, "-singlefile",
                                   QString::fromStdString(test::ImprimantesEssai::Fichier("Bureau")), png});
        const QImage image(png + ".png");
        EXPECT_FALSE(image.isNull()) << nom;
        int colores = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y).saturation() > 60) ++colores;
        return image.isNull() ? 0 : double(colores) / (image.width() * image.height());
    }
};

TEST_F(ImpRecapTableauDemo, LeBureauImprimeLeTableauDuMois) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAvecDroits({Droit::SBAccesAbsences, Droit::SBAccesTouteStatAbsClasse}, 1280, 800));
    ASSERT_TRUE(droits::AutoriseToutesStatistiquesAbsences(0));
    ASSERT_NO_FATAL_FAILURE(AtteindreTableau());
    const uint32_t eleves = NombreLignesRecapTableau(), jours = NombreColonnesRecapTableau();
    std::vector<std::string> noms;
    for (uint32_t l = 1; l <= eleves; ++l) noms.push_back(LireNomEleveLigneRecapTableau(l));

    // the options' boxes shown inside the window; at the first use (a reset) every reason in use is
    // chosen, so neither detail is offered
    const auto boites = [](TFicheImpRecapTableauAbsRet* fi, bool offertes) {
        for (QCheckBox* b : {fi->DetailAbsence, fi->DetailRetard}) {
            EXPECT_TRUE(b->isVisible());
            EXPECT_TRUE(fi->rect().contains(QRect(b->mapTo(fi, QPoint(0, 0)), b->size()))) << "inside the window";
            EXPECT_EQ(b->isEnabled(), offertes);
            EXPECT_EQ(b->isChecked(), offertes);
        }
    };
    ResultatPassage passage;
    ASSERT_TRUE(Imprimer(false, passage, [&](TFicheImpRecapTableauAbsRet* fi) { boites(fi, false); })) << EtatCtrlP;
    EXPECT_TRUE(messages.empty()) << messages.front();
    const uint32_t R = passage.LignesParPage;
    ASSERT_GE(R, kLignesParPageMinRecapTableau);
    // the pages: the blocks of pupils, each through its chunks of days (11, then 15)
    const uint32_t premier = (R - 17) / 2, suivants = (R - 11) / 2;
    const uint32_t blocs = 1 + (eleves > premier ? (eleves - premier + suivants - 1) / suivants : 0);
    const uint32_t tranches = 1 + (jours > 11 ? (jours - 11 + 14) / 15 : 0);
    ASSERT_EQ(test::PagesImprimees(), int(blocs * tranches));
    EXPECT_EQ(passage.Pages, test::PagesImprimees());
    EXPECT_EQ(passage.Lignes, R * blocs * tranches);

    const PeriodeDates periode = FichePeriodeAbsence->PeriodePickers();
    const std::string p1 = test::PageImprimee(1);
    EXPECT_NE(p1.find(U(TraduireCle("EcnImpRecapTableauAbsRetTitre") + " " + TraduireCle("EcnImpAbsenceSuiviDu") + " " +
                        DateEnTexteCourt(periode.Debut) + " " + TraduireCle("EcnImpAbsenceSuiviAu") + " " + DateEnTexteCourt(periode.Fin))),
              std::string::npos)
        << p1;
    EXPECT_NE(p1.find(U(LireTotalElevesRecapTableau())), std::string::npos) << p1;
    EXPECT_NE(p1.find(U(LireMoisColonneRecapTableau(1))), std::string::npos) << p1;
    EXPECT_NE(p1.find(U(TraduireCle("EcnImpRecapTableauAbsRetAbsences"))), std::string::npos);
    // the totals row: the pupils, then the four counts
    const size_t total = p1.find(U(LireTotalElevesRecapTableau()));
    const std::string ligneTotal = p1.substr(total, p1.find('\n', total) - total);
    size_t apres = 0;
    for (int k = 0; k < 4; ++k) {
        apres = ligneTotal.find(" " + LireTotalCompteRecapTableau(k) + " ", apres);
        EXPECT_NE(apres, std::string::npos) << "count " << k << ": " << ligneTotal;
    }
    // each pupil's row of the first page: his name, his classes, then his counts as the table gives them
    for (uint32_t l = 1; l <= std::min(eleves, premier); ++l) {
        const size_t debut = p1.find(U(noms[l - 1]));
        ASSERT_NE(debut, std::string::npos) << noms[l - 1];
        const std::string ligne = p1.substr(debut, p1.find('\n', debut) - debut);
        size_t position = ligne.find(U(LireClassesLigneRecapTableau(l)), noms[l - 1].size());
        EXPECT_NE(position, std::string::npos) << ligne;
        for (int k = 0; k < 4 && position != std::string::npos; ++k) {
            const std::string compte = LireCompteLigneRecapTableau(l, k);
            if (compte.empty()) continue;
            position = ligne.find(" " + compte, position + 1);
            EXPECT_NE(position, std::string::npos) << "count " << k << " of " << noms[l - 1] << ": " << ligne;
        }
    }
    // chunk 2: its month, the titles again, no totals
    const std::string p2 = test::PageImprimee(2);
    EXPECT_NE(p2.find(U(LireMoisColonneRecapTableau(12))), std::string::npos) << p2;
    EXPECT_NE(p2.find(U(TraduireCle("EcnImpRecapTableauAbsRetEleves"))), std::string::npos);
    EXPECT_NE(p2.find(U(LireTotalElevesRecapTableau())), std::string::npos) << "the totals on every chunk of block 1\n" << p2;
    if (blocs > 1) {
        const std::string p3 = test::PageImprimee(int(tranches + 1));
        EXPECT_EQ(p3.find(U(LireTotalElevesRecapTableau())), std::string::npos) << "block 2 has no totals\n" << p3;
        EXPECT_EQ(p3.find(U(TraduireCle("EcnImpRecapTableauAbsRetMotifAbs"))), std::string::npos) << "nor criteria";
    }
    // each pupil on every page of his block, in the table's order, and nowhere else
    uint32_t e = 0;
    for (uint32_t b = 0; b < blocs; ++b) {
        const uint32_t n = std::min(b == 0 ? premier : suivants, eleves - e);
        for (uint32_t t = 0; t < tranches; ++t) {
            const std::string page = test::PageImprimee(int(b * tranches + t + 1));
            size_t position = 0;
            for (uint32_t k = e; k < e + n; ++k) {
                const size_t p = page.find(U(noms[k]), position);
                EXPECT_NE(p, std::string::npos) << noms[k] << " on page " << b * tranches + t + 1 << "\n" << page;
                if (p != std::string::npos) position = p;
            }
            if (e + n < eleves) {
                EXPECT_EQ(page.find(U(noms[e + n])), std::string::npos) << noms[e + n];
            }
        }
        e += n;
    }
    EXPECT_EQ(e, eleves);
    // the status samples and counts on the first page, the half-days of the month's end on the last
    const int derniere = int(tranches);
    const double enCouleur = Couleurs("impression-recap-tableau-couleur-bureau", 1),
                 joursEnCouleur = Couleurs("impression-recap-tableau-couleur-fin-bureau", derniere);

    // in black and white every fill is white but the silver titles: no colour on the page
    // outside a reset both details are offered, ticked
    ASSERT_TRUE(Imprimer(true, passage, [&](TFicheImpRecapTableauAbsRet* fi) { boites(fi, true); }));
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(test::PagesImprimees(), int(blocs * tranches));
    // the same table from the column titles on (the details' boxes are ticked outside a reset)
    const auto tableau = [](const std::string& page) {
        std::string t;
        for (size_t i = page.find(U(TraduireCle("EcnImpRecapTableauAbsRetAbsences"))); i < page.size(); ++i)
            if (page[i] != ' ' || (!t.empty() && t.back() != ' ')) t += page[i];
        return t;
    };
    EXPECT_EQ(tableau(test::PageImprimee(1)), tableau(p1));
    EXPECT_GT(enCouleur, 0.001) << "the status samples in colour";
    EXPECT_GT(joursEnCouleur, 0.001) << "the half-days in colour";
    EXPECT_EQ(Couleurs("impression-recap-tableau-noir-et-blanc-bureau", 1), 0.0);
    EXPECT_EQ(Couleurs("impression-recap-tableau-noir-et-blanc-fin-bureau", derniere), 0.0);

    // the table as it was
    EXPECT_EQ(VueStatAbsenceRetard(), kVueRecapTableau);
    ASSERT_EQ(NombreLignesRecapTableau(), eleves);
    EXPECT_EQ(NombreColonnesRecapTableau(), jours);
    for (uint32_t l = 1; l <= eleves; ++l) EXPECT_EQ(LireNomEleveLigneRecapTableau(l), noms[l - 1]);

    // another view of the host, then another tab: the command is no longer this printout's
    ChoisirVueStatAbsenceRetard(kVueRecapListe, 0);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_FALSE(LancerImpressionRecapTableauAbsRet(true));
    ChoisirVueStatAbsenceRetard(kVueRecapTableau, 0);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_TRUE(LancerImpressionRecapTableauAbsRet(true));
    ASSERT_TRUE(CliquerOnglet(kOngletDonnees));
    EXPECT_FALSE(LancerImpressionRecapTableauAbsRet(true)) << "the table left with its tab";
}

// The consultation user, in the mode whose features include the printouts: the table of the weeks
// he may see prints, each pupil on his block's page, nothing asked or said.
TEST_F(ImpRecapTableauDemo, LaConsultationImprimeSesSemaines) {
    connexion_.emplace();
    ASSERT_TRUE(connexion_->Connecter(::essai::kSecretaire));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
    ASSERT_TRUE(::essai::DefinirModesImpressions());
    ASSERT_TRUE(EnregistrerBase(0));
    FermerBase();
    ASSERT_TRUE(connexion_->Connecter(::essai::kConsultation));
    {
        test::Repondeur<TFicheMotDePasse> mode([](TFicheMotDePasse* fm) {
            fm->Password->setFocus();
            QTest::keyClicks(fm->Password, "VISITE");
            QTest::mouseClick(fm->BtnOk, Qt::LeftButton);
        });
        ASSERT_TRUE(OuvrirBase(Base(), false)) << essai_coquille::MessagesVus(messages);
    }
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(ReseauEnConsultation());
    ASSERT_NO_FATAL_FAILURE(AtteindreTableau(2));
    const uint32_t eleves = NombreLignesRecapTableau();
    ResultatPassage passage;
    ASSERT_TRUE(Imprimer(false, passage)) << EtatCtrlP;
    EXPECT_TRUE(messages.empty()) << messages.front();
    const uint32_t R = passage.LignesParPage, premier = (R - 17) / 2, suivants = (R - 11) / 2;
    const uint32_t blocs = 1 + (eleves > premier ? (eleves - premier + suivants - 1) / suivants : 0);
    ASSERT_EQ(test::PagesImprimees(), int(blocs)) << "a week is one chunk";
    const std::string p1 = test::PageImprimee(1);
    for (uint32_t l = 1; l <= std::min(eleves, premier); ++l)
        EXPECT_NE(p1.find(U(LireNomEleveLigneRecapTableau(l))), std::string::npos) << l << "\n" << p1;
    test::Poppler("pdftoppm", {"-png", "-r", "90", "-f", "1", "-l", "1", "-singlefile",
                               QString::fromStdString(test::ImprimantesEssai::Fichier("Bureau")),
                               ::essai::DossierArtefacts() + "/impression-recap-tableau-semaine-consultation"});
}

// The teacher's login lives as long as the fixture: the base is closed before it is put back.
class ImpRecapTableauEnseignant : public ImpRecapTableauDemo {
public:
    ::essai::GardeCrochet<bool> choixEnseignant_{ChoixEntreeEnseignant}, motDePasseALOuverture_{MotDePasseALOuverture};
    ::essai::ConnexionNotes connexion;
};

// A teacher through the teacher's entry, his profile's rights given to the teachers' group: the
// recaps host offers him the per-pupil recap alone, so the table is never shown to him and Ctrl+P
// never opens its printout (it opens the per-pupil recap's, closed here).
TEST_F(ImpRecapTableauEnseignant, PasDeTableauPourLEnseignant) {
    ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
    ASSERT_TRUE(::essai::ConnexionNotes::DonnerProfil(2));
    ASSERT_NO_FATAL_FAILURE(RouvrirEnEnseignant(connexion, 2, false));
    ASSERT_TRUE(CliquerOnglet(kOngletVieScolaire));
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageRecapitulatifs));
    ASSERT_NE(FicheStatAbsenceRetard(), nullptr);
    EXPECT_EQ(::essai_demo::BoutonsRecapitulatifsDemo(), "1*");
    for (TVyxSpeedButton* b : FicheStatAbsenceRetard()->Boutons())
        if (b->Tag == kVueRecapTableau) QTest::mouseClick(b, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_NE(VueStatAbsenceRetard(), kVueRecapTableau);
    EXPECT_EQ(FicheRecapTableauAbsRet(), nullptr);
    int formes = 0;
    {
        test::Repondeur<QWidget> repondeur([&](QWidget* w) {
            if (dynamic_cast<TFicheImpRecapTableauAbsRet*>(w)) ++formes;
            if (auto* fo = dynamic_cast<vcl::TForm*>(w)) fo->SetModalResult(vcl::mrCancel);
            else w->close();
        });
        CtrlP();
    }
    EXPECT_EQ(formes, 0) << EtatCtrlP;
    EXPECT_FALSE(LancerImpressionRecapTableauAbsRet(true));
}

// A page of 18 rows holds the first block's fixed rows and no pupil: the print is refused with the
// message for a page without room, nothing printed; at 19 rows the first block's pages hold one
// pupil each and the others four.
TEST_F(ImpRecapTableauDemo, DixHuitLignesRefuseesDixNeufImprimees) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAvecDroits({Droit::SBAccesAbsences, Droit::SBAccesTouteStatAbsClasse}, 1280, 800));
    ASSERT_NO_FATAL_FAILURE(AtteindreTableau());
    const uint32_t eleves = NombreLignesRecapTableau(), jours = NombreColonnesRecapTableau();
    ASSERT_GT(eleves, 1u);
    TFicheImpRecapTableauAbsRet fi(DemandeImpressionRecapTableauEcran());
    TQRVCLReport& r = fi.QRVCLReport1;
    r.PageOrientation = report::Orientation::Landscape;
    // the top and bottom margin (the same) that leaves n rows a page
    const auto marges = [&r](uint32_t n) {
        for (double m = 5; m < 100; m += 0.25) {
            r.SetTopMargin(m);
            r.SetBottomMargin(m);
            r.SetPrinter(VyxPrinter().Handle());
            r.CalculerMiseEnPage();
            r.SetPrinter(nullptr);
            if (r.LignesParPage == n) return true;
        }
        return false;
    };
    std::remove(test::ImprimantesEssai::Fichier("Bureau").c_str());
    ASSERT_TRUE(marges(18));
    messages.clear();
    EXPECT_FALSE(fi.Imprimer(false));
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcnImpCourriersEnvoyesEspaceImpressionInsuffisant")});
    EXPECT_EQ(fi.DernierPassage.Lignes, 0u);
    EXPECT_EQ(test::PagesImprimees(), 0);

    ASSERT_TRUE(marges(19));
    messages.clear();
    EXPECT_TRUE(fi.Imprimer(false));
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(fi.DernierPassage.LignesParPage, 19u);
    const uint32_t tranches = 1 + (jours > 11 ? (jours - 11 + 14) / 15 : 0);
    const uint32_t blocs = 1 + (eleves - 1 + 3) / 4;
    ASSERT_EQ(test::PagesImprimees(), int(blocs * tranches));
    // page 1: the first pupil alone; the first page of block 2: the next four
    EXPECT_NE(test::PageImprimee(1).find(U(LireNomEleveLigneRecapTableau(1))), std::string::npos);
    EXPECT_EQ(test::PageImprimee(1).find(U(LireNomEleveLigneRecapTableau(2))), std::string::npos);
    const std::string p = test::PageImprimee(int(tranches + 1));
    for (uint32_t l = 2; l <= std::min(eleves, 5u); ++l) EXPECT_NE(p.find(U(LireNomEleveLigneRecapTableau(l))), std::string::npos) << l << "\n" << p;
    EXPECT_EQ(NombreLignesRecapTableau(), eleves) << "the table as it was";
}

} // namespace
} // namespace tvl
