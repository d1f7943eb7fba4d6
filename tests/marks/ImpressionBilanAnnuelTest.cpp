// The annual review printout on the averages' school, opened by the print command while the
// pupil appraisal screen shows its all-services entry, printed to PDF and read back page by page.
// Every picture and file is made with every right (no teacher connected, subject appraisals
// allowed); the masked appraisal stands for a teacher who may not read the others'.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "controls/LiensCoquille.h"
#include "ConnexionNotes.h"
#include "EcoleMoyennes.h"
#include "GardeCrochet.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/RegistreCoquille.h"
#include "marks/bulletins/EcnAffSaisieBulletin.h"
#include "marks/fiche/EcnAffAppreciationBulletin.h"
#include "marks/fiche/EcnAffichageBilanAnnuel.h"
#include "marks/fiche/EcnAffichagePhoto.h"
#include "marks/fiche/EcnAffFicheEleve.h"
#include "marks/fiche/TvlAffBilanAnnuel.h"
#include "marks/impressions/EcnImpBilanAnnuel.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Graphics.h"
#include "print/PagesDessineesEssai.h"
#include "print/device/VyxPrinter.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "recordstore/Stockage.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/services/TvlSurMatiere.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/services/TvlService.h"
#include "tables/UniteTable.h"

namespace essai {
namespace {

class ImpressionBilanAnnuelEcole : public EcoleDesMoyennes {
protected:
    GardeCrochet<AdministrationPourEcrans> administration_{AdministrationEcrans};
    GardeCrochet<std::function<bool()>> resultats_{ResultatsEcrans.EcranResultatsCourant};
    GardeCrochet<uint8_t> options_{OptionsBilanAnnuel};
    // the screen keeps its all-services mode and the sheet its last tab once hidden (here the
    // absences: no template shows subject blocks): the tests after these start without them
    GardeCrochet<bool> tousServices_{ModeTousServices};
    GardeCrochet<int> ongletFiche_{OngletFicheEleveMemorise};
    tvl::test::ImprimantesEssai imprimantes_;
    tvl::test::MessagesScriptes messages_;
    std::array<EmplacementPhoto, kNombreEmplacementsPhoto> emplacements_ = EmplacementsPhoto;
    QWidget hote;
    ConnexionNotes connexion_;

    void SetUp() override {
        EcoleDesMoyennes::SetUp();
        if (HasFatalFailure()) return;
        // the secretary, who may enter the services' appraisals
        ASSERT_TRUE(connexion_.Connecter(kSecretaire));
        ResultatsEcrans.EcranResultatsCourant = [] { return true; };
        OptionsBilanAnnuel = kBilanAnnuelMoyenneAnnuelle | kBilanAnnuelMoyenneClasse | kBilanAnnuelRang;
        // no photo window beside the screen
        EmplacementsPhoto = {};
        if (!VueBulletinInscrite(kVueBulletinAppreciationsEleve)) InitialiserEcranAppreciationBulletin();
        FinaliserImpBilanAnnuel();
        InitialiserImpBilanAnnuel();
        // each test from the printout's defaults
        if (TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes("impBilanAnnuel")) p->Vider();
        VyxPrinter().SetPrinterIndex(0);
        std::remove(Pdf().c_str());
        hote.resize(1200, 700);
        hote.show();
    }
    void TearDown() override {
        FinaliserImpBilanAnnuel();
        MasquerAppreciationBulletin();
        LibererFichesOuvertes();
        EmplacementsPhoto = emplacements_;
        EcoleDesMoyennes::TearDown();
    }
    // The review of 3A shown on its all-services entry.
    void OuvrirBilan() {
        AfficherAppreciationBulletin(&hote);
        FicheAppreciationBulletin()->ComboService->setCurrentIndex(0);
        QApplication::processEvents();
        ASSERT_TRUE(ModeTousServices);
        ASSERT_TRUE(BilanAnnuelExiste());
    }
    static std::string Pdf() { return tvl::test::ImprimantesEssai::Fichier("Bureau"); }
    // Runs the print command; the form, once shown, is handed to the action (which clicks).
    void Commande(const std::function<void(TFicheImpBilanAnnuel&)>& action) {
        QTimer::singleShot(0, [action] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = dynamic_cast<TFicheImpBilanAnnuel*>(w); f && f->isVisible()) {
                    action(*f);
                    return;
                }
        });
        EXPECT_TRUE(RegistreCoquille().ExecuterRepondeur("PrintBtn"));
    }
    static int Pages() { return tvl::test::PagesImprimees(); }
    static std::string Page(int n) { return tvl::test::PageImprimee(n); }
    static std::string Utf8(const char* cle) { return win::ToQString(TraduireCle(cle)).toStdString(); }
    static int BaMots(const std::string& texte, const std::string& mot) {
        std::istringstream flux(texte);
        int n = 0;
        for (std::string m; flux >> m;) n += m == mot;
        return n;
    }
    static void Png(const std::string& nom, int page) {
        const QString png = DossierArtefacts() + "/" + QString::fromStdString(nom);
        tvl::test::Poppler("pdftoppm", {"-png", "-r", "70", "-f", QString::number(page), "-l", QString::number(page), "-singlefile",
                                        QString::fromStdString(Pdf()), png});
        EXPECT_TRUE(QFile::exists(png + ".png"));
    }
};

// "Every pupil of the list": A, B, C and D each on a page of his own, in the list's order, each page
// with his own name, the class, the trimesters, his absences and the guidance frame; the screen is
// back on the pupil it showed and its options are kept in the registry.
TEST_F(ImpressionBilanAnnuelEcole, TousLesElevesChacunSaPage) {
    // B late twice in the first trimester: only his page says so
    for (int k = 0; k < 2; ++k) ASSERT_TRUE(RetardCreer(B, ConvertirDateEnPlace(45950 + k), 0, 0, "", 5));
    OuvrirBilan();
    FicheAppreciationBulletin()->ComboEleve->setCurrentIndex(1);
    QApplication::processEvents();
    ASSERT_EQ(EleveCourantAppreciation(), B);
    // the tables' cursors elsewhere than the screen's pupil: the run gives them back
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), D));
    ASSERT_TRUE(StockageAllerAuRecord(UniteServices().Table(), LAT));
    uint32_t lignes = 0, parPage = 0;
    bool selectionActive = false;
    Commande([&](TFicheImpBilanAnnuel& f) {
        selectionActive = f.QRVCLImprimante1->EstActiveRessourceSelection();
        EXPECT_TRUE(f.CheckBoxAvecAbsences->isChecked());
        EXPECT_TRUE(f.CheckBoxAvecOrientations->isChecked());
        QTest::mouseClick(f.CheckBoxAvecOrientations, Qt::LeftButton, {}, QPoint(5, f.CheckBoxAvecOrientations->height() / 2));
        EXPECT_FALSE(f.BAvecOrientations);
        QTest::mouseClick(f.QRVCLImprimante1->RadioExtraction, Qt::LeftButton, {}, QPoint(5, 5));
        if (f.QRVCLImprimante1->CheckNoirEtBlanc->isChecked()) f.QRVCLImprimante1->CheckNoirEtBlanc->click();
        QTest::mouseClick(f.QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
        lignes = f.LignesConstruites;
        parPage = f.LignesParPage;
    });
    EXPECT_TRUE(selectionActive);
    EXPECT_TRUE(messages_.Textes.empty()) << messages_.Textes.front();
    ASSERT_GT(parPage, 0u);
    EXPECT_EQ(lignes % parPage, 0u) << "each pupil completes his page";
    ASSERT_EQ(Pages(), 4);
    const std::vector<std::string> noms = {"A", "B", "C", "D"};
    for (int p = 1; p <= 4; ++p) {
        SCOPED_TRACE("page " + std::to_string(p));
        const std::string t = Page(p);
        for (const std::string& n : noms) EXPECT_EQ(BaMots(t, n), n == noms[size_t(p - 1)] ? 2 : 0) << n << "\n" << t;
        for (const char* cle : {"EcnImpBilanAnnuelNoteEtMoyenne", "EcnImpBilanAnnuelTrim1", "EcnImpBilanAnnuelTrim3",
                                "EcnImpBilanAnnuelAbsencesEtRetards", "EcnAffBilanAnnuelMoyennes"})
            EXPECT_NE(t.find(Utf8(cle)), std::string::npos) << cle << "\n" << t;
        EXPECT_NE(t.find("Francais"), std::string::npos) << t;
        EXPECT_NE(t.find("3A (3 "), std::string::npos) << t;
        EXPECT_EQ(t.find(Utf8("EcnImpBilanAnnuelDemandeDeLaFamille")), std::string::npos) << "guidance unchecked";
        EXPECT_EQ(BaMots(t, "2,0"), p == 2 ? 1 : 0) << "B's lateness on B's page only\n" << t;
    }
    EXPECT_EQ(EleveCourantAppreciation(), B) << "the screen is back on its pupil";
    EXPECT_EQ(NumeroCourant(UniteEleves()), D);
    EXPECT_EQ(NumeroCourant(UniteServices()), LAT);
    EXPECT_EQ(ContexteBilanAnnuel.Eleve, B);
    Png("bilan-annuel-tous-les-eleves", 2);
    TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes("impBilanAnnuel");
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->LireBooleen("BAvecAbsences", false));
    EXPECT_FALSE(p->LireBooleen("BAvecOrientations", true));
}

// The pupil shown alone, with the guidance frame, in black and white: an appraisal of another
// teacher's service that the review masks is printed as asterisks; a pupil without a rank shows "-".
TEST_F(ImpressionBilanAnnuelEcole, EleveAfficheAppreciationMasquee) {
    OuvrirBilan();
    ASSERT_EQ(EleveCourantAppreciation(), A);
    for (LigneBilanAnnuel& l : ContexteBilanAnnuel.Table) {
        l.LignesAppreciation = {"Bon travail"};
        l.Rang = 0;
    }
    ContexteBilanAnnuel.RangGeneral = 0;
    ContexteBilanAnnuel.MasquerAutresProfesseurs = true;
    Commande([&](TFicheImpBilanAnnuel& f) {
        EXPECT_TRUE(f.QRVCLImprimante1->EstCocheeRessourceSelection());
        QTest::mouseClick(f.QRVCLImprimante1->RadioSelection, Qt::LeftButton, {}, QPoint(5, 5));
        if (!f.QRVCLImprimante1->CheckNoirEtBlanc->isChecked()) f.QRVCLImprimante1->CheckNoirEtBlanc->click();
        QTest::mouseClick(f.QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
    });
    EXPECT_TRUE(messages_.Textes.empty()) << messages_.Textes.front();
    ASSERT_EQ(Pages(), 1);
    const std::string t = Page(1);
    EXPECT_EQ(t.find("Bon travail"), std::string::npos) << t;
    EXPECT_EQ(BaMots(t, std::string(11, '*')), 3) << "\"Bon travail\" masked, one star a character\n" << t;
    EXPECT_GE(BaMots(t, "-"), 4) << "three services and the general rank\n" << t;
    EXPECT_NE(t.find(Utf8("EcnImpBilanAnnuelDemandeDeLaFamille")), std::string::npos) << t;
    EXPECT_NE(t.find(Utf8("EcnImpBilanAnnuelT2")), std::string::npos) << t;
    Png("bilan-annuel-noir-et-blanc", 1);
}

// Three services of one grouping: one label down column 1 beside their twelve rows, the subjects
// moved one column right; in the alphabetical order no label and the subjects from column 1.
TEST_F(ImpressionBilanAnnuelEcole, EtiquetteDeRegroupement) {
    ASSERT_TRUE(CreerSurMatiere("LETTRES"));
    const uint32_t position = StockagePositionDuRecord(UniteSurMatieres().Table(), NumeroCourant(UniteSurMatieres()), 2);
    ASSERT_GT(position, 0u);
    for (uint8_t alpha : {uint8_t(0), uint8_t(kBilanAnnuelOrdreAlphabetique)}) {
        SCOPED_TRACE(int(alpha));
        std::remove(Pdf().c_str());
        OptionsBilanAnnuel = kBilanAnnuelMoyenneAnnuelle | kBilanAnnuelMoyenneClasse | alpha;
        OuvrirBilan();
        for (LigneBilanAnnuel& l : ContexteBilanAnnuel.Table) l.PositionRegroupement = int32_t(position);
        Commande([&](TFicheImpBilanAnnuel& f) {
            QTest::mouseClick(f.QRVCLImprimante1->RadioSelection, Qt::LeftButton, {}, QPoint(5, 5));
            QTest::mouseClick(f.QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
        });
        ASSERT_EQ(Pages(), 1);
        const std::string t = tvl::test::Poppler("pdftotext", {"-raw", QString::fromStdString(Pdf()), "-"});
        EXPECT_EQ(t.find("LETTRES") != std::string::npos, alpha == 0) << t;
        const std::string boites = tvl::test::Poppler("pdftotext", {"-bbox", QString::fromStdString(Pdf()), "-"});
        // where "Francais" starts: column 2 (5 mm in) with the label, column 1 without
        const size_t m = boites.find(">Francais<");
        ASSERT_NE(m, std::string::npos);
        const size_t x = boites.rfind("xMin=\"", m);
        ASSERT_NE(x, std::string::npos);
        const double xMin = std::stod(boites.substr(x + 6));
        double gauche = 1e9;
        for (size_t k = boites.find("xMin=\""); k != std::string::npos; k = boites.find("xMin=\"", k + 1))
            gauche = std::min(gauche, std::stod(boites.substr(k + 6)));
        EXPECT_GT(xMin - gauche, alpha ? -1.0 : 12.0) << "5 mm is about 14 points";
        EXPECT_LT(xMin - gauche, alpha ? 6.0 : 20.0);
        if (!alpha) Png("bilan-annuel-regroupement", 1);
        MasquerAppreciationBulletin();
    }
}

// A page without room for the headers and one service block, or without room for a single row:
// the framework's message, no file, and the line document freed.
TEST_F(ImpressionBilanAnnuelEcole, PageTropPetite) {
    OuvrirBilan();
    for (double corps : {40.0, 2.0}) {
        SCOPED_TRACE(corps);
        messages_.Textes.clear();
        std::remove(Pdf().c_str());
        uint32_t parPage = 99;
        Commande([&](TFicheImpBilanAnnuel& f) {
            TQRVCLReport& r = f.QRVCLReport1;
            r.SetBottomMargin(r.PageLength() - r.TopMargin() - corps);
            QTest::mouseClick(f.QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
            parPage = f.LignesParPage;
            f.Close();
        });
        EXPECT_LT(parPage, 15u);
        EXPECT_EQ(messages_.Textes, (std::vector<std::string>{TraduireCle("VclQrReportEspaceImpressionInsuffisant")}));
        EXPECT_FALSE(QFile::exists(QString::fromStdString(Pdf())));
        EXPECT_FALSE(ImpressionBilanAnnuelEnCours);
    }
}

// Not asked outside the review; a class without pupils opens no form and says why.
TEST_F(ImpressionBilanAnnuelEcole, SansBilanOuSansEleve) {
    EXPECT_FALSE(LancerImpressionBilanAnnuel(true));
    ASSERT_TRUE(CreerClasse("4B"));
    const uint32_t b4 = NumeroCourant(UniteClasses());
    ASSERT_TRUE(ModifierGenreNotationClasseParHandle(b4, 1));
    CreerRelationsPeriodeClassePourClasse(b4);
    NouveauService(francais, b4, 0, p1);
    OuvrirBilan();
    EXPECT_TRUE(LancerImpressionBilanAnnuel(true));
    const int i = FicheAppreciationBulletin()->ComboClasse->findText("4B");
    ASSERT_GE(i, 0);
    FicheAppreciationBulletin()->ComboClasse->setCurrentIndex(i);
    QApplication::processEvents();
    ASSERT_EQ(FicheAppreciationBulletin()->ComboEleve->count(), 0);
    ASSERT_TRUE(RegistreCoquille().RepondeurConcerne("PrintBtn")) << "the review is still shown, empty";
    bool ouvert = false;
    Commande([&](TFicheImpBilanAnnuel& f) {
        ouvert = true;
        f.Close();
    });
    EXPECT_FALSE(ouvert);
    EXPECT_EQ(messages_.Textes, (std::vector<std::string>{TraduireCle("EcnImpBilanAnnuelAucunEleve")}));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Pdf())));
}

} // namespace
} // namespace essai
