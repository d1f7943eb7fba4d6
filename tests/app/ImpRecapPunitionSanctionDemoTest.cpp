// The discipline recap printout in the real program on the demonstration base: on the recap page,
// the pupil clicked in the docked panel, Ctrl+P opens the printout with him as the selection and the
// class's pupils as the other choice; printed to the office printer, the PDF read back holds his
// heading and, in the screen's order, the dates and natures its lists show, with their counts; the
// class printed, one page a pupil. The screen shows afterwards what it showed before, rows, order and
// totals. A user who may consult punishments only prints no sanction section. The silent batch, run
// while the page shows a pupil, lists his items in the page's order. Pictures of the form.
#include <gtest/gtest.h>

#include <QRadioButton>
#include <QTest>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "Boucle.h"
#include "RecapitulatifSanctionsEssai.h"
#include "controls/VclListeTriee.h"
#include "print/PagesDessineesEssai.h"
#include "print/device/VyxPrinter.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "platform/windows/CodePages.h"
#include "schoollife/discipline/ImpRecapPunitionSanction.h"
#include "schoollife/discipline/LignesRecapitulatifSanctions.h"
#include "schoollife/discipline/RecapitulatifSanctions.h"
#include "tables/UniteTable.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlPunition.h"

namespace tvl {
namespace {

class ImpRecapPunitionSanctionDemo : public essai_demo::RecapitulatifSanctionsSurDemo {
public:
    test::ImprimantesEssai imprimantes_;

    void SetUp() override {
        VyxPrinter().SetPrinterIndex(0);
        std::remove(test::ImprimantesEssai::Fichier("Bureau").c_str());
        ViderOptions();
    }
    void TearDown() override {
        ViderOptions();
        essai_demo::RecapitulatifSanctionsSurDemo::TearDown();
    }
    static void ViderOptions() {
        if (TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes("impRecapPunitionSanction")) p->Vider();
    }
    static std::string U(const std::string& texte) { return win::ToQString(texte).toStdString(); }

    // What the screen shows: each list's rows, cell by cell, its sort column and its total.
    static std::vector<std::string> Ecran() {
        std::vector<std::string> v;
        TFicheAffichageRecapPunitionSanction* r = FicheRecapPunitionSanction();
        if (!r) return v;
        for (const bool punitions : {true, false}) {
            TVyxSortedStringList* l = punitions ? r->ListeRecapPunition : r->ListeRecapSanction;
            v.push_back(l->LireColonneTri(1) + " " + std::to_string(l->Liste->RowCount()) + " " + std::to_string(l->isVisible()));
            for (int rangee = l->Liste->FixedRows(); rangee < l->Liste->RowCount(); ++rangee)
                for (int colonne = 1; colonne <= (punitions ? 6 : 7); ++colonne) v.push_back(r->TexteCellule(punitions, colonne, rangee));
        }
        v.push_back(r->PanelTotalitePunition->Caption());
        v.push_back(r->PanelTotaliteSanction->Caption());
        return v;
    }

    // The supervisor on the recap page, the week's punishments and sanctions given, the panel's
    // first pupil clicked: his record.
    void SuperviseurSurPremierEleve(uint32_t& eleve) {
        ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 760));
        ASSERT_NO_FATAL_FAILURE(DonnerPunitionsEtSanctions());
        ASSERT_TRUE(AtteindreRecapitulatif());
        ASSERT_NO_FATAL_FAILURE(CliquerEleve(0, false));
        ASSERT_EQ(ElevesCourants().size(), 1u);
        eleve = ElevesCourants().front();
    }

    // Ctrl+P; the form, once shown, gets what `choisir` does and prints to the office printer.
    void Imprimer(const std::function<void(TFicheImpRecapPunitionSanction&)>& choisir, const char* image, ResultatPassage& passage) {
        bool ouvert = false;
        {
            test::Repondeur<TFicheImpRecapPunitionSanction> script([&](TFicheImpRecapPunitionSanction* fiche) {
                ouvert = true;
                if (choisir) choisir(*fiche);
                if (image) test::SauverImage(fiche, image);
                QTest::mouseClick(fiche->QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
                passage = fiche->DernierPassage;
                if (fiche->isVisible()) fiche->Close();
            });
            FicheMenus()->ActualiserCommandes();
            ASSERT_NO_FATAL_FAILURE(CtrlP());
        }
        ASSERT_TRUE(ouvert) << "Ctrl+P opens the recap printout";
    }
};

TEST_F(ImpRecapPunitionSanctionDemo, LeSuperviseurImprimeLEleveEtLaClasse) {
    uint32_t eleve = 0;
    ASSERT_NO_FATAL_FAILURE(SuperviseurSurPremierEleve(eleve));
    TFicheAffichageRecapPunitionSanction* r = FicheRecapPunitionSanction();
    ASSERT_NE(r, nullptr);
    const std::vector<std::string> avant = Ecran();
    const uint32_t p = RecapitulatifSanctionsNombrePunitions(), s = RecapitulatifSanctionsNombreSanctions();
    ASSERT_EQ(p, 2u);
    const std::vector<uint32_t> classe = ElevesAffichesPanelEleves();
    ASSERT_GE(classe.size(), 2u);

    ResultatPassage passage;
    std::string titre, selection, extraction;
    ASSERT_NO_FATAL_FAILURE(Imprimer(
        [&](TFicheImpRecapPunitionSanction& fiche) {
            titre = fiche.windowTitle().toStdString();
            selection = fiche.QRVCLImprimante1->RadioSelection->text().toStdString();
            extraction = fiche.QRVCLImprimante1->RadioExtraction->text().toStdString();
            EXPECT_TRUE(fiche.QRVCLImprimante1->RadioSelection->isChecked());
            EXPECT_FALSE(fiche.QRVCLImprimante1->RadioTout->isVisible());
        },
        "impression-recap-sanctions-superviseur", passage));
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(titre, U(T("EcnImpRecapPunitionSanctionTitreFenetre")));
    EXPECT_NE(selection.find("(1)"), std::string::npos) << selection;
    EXPECT_NE(extraction.find("(" + std::to_string(classe.size()) + ")"), std::string::npos) << extraction;
    EXPECT_EQ(Ecran(), avant) << "the screen shows what it showed";

    ASSERT_EQ(test::PagesImprimees(), 1);
    EXPECT_EQ(passage.Pages, 1);
    const std::string page = test::PageImprimee(1);
    std::string nom;
    LireNomPrenomEleve(eleve, nom);
    EXPECT_NE(page.find(U(nom + " - " + T("TvlConstClasse"))), std::string::npos) << page;
    EXPECT_NE(page.find(U(T("EcnImpRecapPunitionSanctionTitrePage"))), std::string::npos) << "the page title";
    EXPECT_NE(page.find(U(T("EcnImpRecapPunitionSanctionNombrePunitions") + " : " + std::to_string(p))), std::string::npos) << page;
    EXPECT_NE(page.find(U(s ? T("EcnImpRecapPunitionSanctionNombreSanctions") + " : " + std::to_string(s)
                            : T("EcnImpRecapPunitionSanctionAucuneSanction"))),
              std::string::npos)
        << page;
    // the rows in the screen's order, under the column titles: each date and nature after the
    // previous row's
    size_t depuis = page.find(U(T("EcnAffRecapPunitionSanctionTravailAFaire")));
    ASSERT_NE(depuis, std::string::npos) << page;
    for (int rangee = 1; rangee <= int(p); ++rangee) {
        const std::string date = r->TexteCellule(true, 1, rangee), nature = r->TexteCellule(true, 2, rangee);
        const size_t ici = page.find(U(date), depuis);
        ASSERT_NE(ici, std::string::npos) << date << "\n" << page;
        EXPECT_NE(page.substr(ici, page.find('\n', ici) - ici).find(U(nature.substr(0, 6))), std::string::npos) << nature;
        depuis = ici + 1;
    }

    // the class's pupils: a page each, their headings in the panel's order
    std::remove(test::ImprimantesEssai::Fichier("Bureau").c_str());
    ASSERT_NO_FATAL_FAILURE(Imprimer(
        [](TFicheImpRecapPunitionSanction& fiche) { QTest::mouseClick(fiche.QRVCLImprimante1->RadioExtraction, Qt::LeftButton); }, nullptr,
        passage));
    EXPECT_TRUE(messages.empty()) << messages.front();
    ASSERT_EQ(test::PagesImprimees(), int(classe.size()));
    for (size_t i = 0; i < classe.size(); ++i) {
        std::string n;
        LireNomPrenomEleve(classe[i], n);
        EXPECT_NE(test::PageImprimee(int(i) + 1).find(U(n + " - ")), std::string::npos) << n;
    }
    EXPECT_EQ(Ecran(), avant) << "the screen shows its pupil's lists again";
}

TEST_F(ImpRecapPunitionSanctionDemo, PunitionsSeulesSansSectionDesSanctions) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAvecDroits({Droit::SBAutoriserAccesPunition}, 1280, 760));
    ASSERT_NO_FATAL_FAILURE(DonnerPunitionsEtSanctions());
    ASSERT_TRUE(AtteindreRecapitulatif());
    ASSERT_NO_FATAL_FAILURE(CliquerEleve(0, false));
    const std::vector<std::string> avant = Ecran();
    ResultatPassage passage;
    ASSERT_NO_FATAL_FAILURE(Imprimer({}, "impression-recap-sanctions-droit-punitions-seul", passage));
    EXPECT_EQ(Ecran(), avant);
    ASSERT_EQ(test::PagesImprimees(), 1);
    const std::string page = test::PageImprimee(1);
    EXPECT_NE(page.find(U(T("EcnImpRecapPunitionSanctionNombrePunitions") + " : 2")), std::string::npos) << page;
    EXPECT_EQ(page.find(U(T("EcnAffRecapPunitionSanctionSanctions") + " " + T("TvlConstDu"))), std::string::npos) << page;
    EXPECT_EQ(page.find(U(T("EcnImpRecapPunitionSanctionAucuneSanction"))), std::string::npos) << page;
}

// The batch, silent, while the recap page shows its pupil with his punishments sorted by duration:
// the sheet lists them in the screen's order, not by date; the screen keeps its rows.
TEST_F(ImpRecapPunitionSanctionDemo, LeLotSuitLOrdreDuRecapitulatifAffiche) {
    uint32_t eleve = 0;
    ASSERT_NO_FATAL_FAILURE(SuperviseurSurPremierEleve(eleve));
    // a third one on the Thursday, shorter than the two of the week's start
    const std::optional<Punition> lundi = LireEnregistrement<Punition>(punitions_.front());
    ASSERT_TRUE(lundi);
    Punition courte;
    PunitionVider(courte);
    courte.Eleve = eleve;
    courte.Nature = NaturePunitionDeGenre(kGenrePunitionRetenue);
    courte.DateDemande = std::trunc(lundi->DateDemande) + 3;
    courte.Duree = 30;
    ASSERT_TRUE(PunitionCreer(courte, false));
    LigneRecapitulatifSanctions jeudi{};
    jeudi.EstPunition = 1;
    jeudi.NumeroRecord = int32_t(StockageNumeroRecordCourant(UnitePunitions().Table()));
    FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
    ASSERT_NO_FATAL_FAILURE(CliquerEleve(1, false));
    ASSERT_NO_FATAL_FAILURE(CliquerEleve(0, false));
    TFicheAffichageRecapPunitionSanction* r = FicheRecapPunitionSanction();
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(RecapitulatifSanctionsNombrePunitions(), 3u);

    // the sort cursor dragged onto the duration column, as the user does
    TVyxSortedStringList* liste = r->ListeRecapPunition;
    TCurseurTri* c = liste->Curseur(1);
    ASSERT_NE(c, nullptr);
    const int x = liste->LireAbscisseColonneNommee("5_P") + 10;
    QTest::mousePress(c, Qt::LeftButton, {}, QPoint(2, 5));
    QTest::mouseRelease(c, Qt::LeftButton, {}, QPoint(x - c->Left(), 5));
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(liste->LireColonneTri(1), "5_P");
    std::vector<std::string> dates;
    for (int rangee = 1; rangee <= 3; ++rangee) dates.push_back(r->TexteCellule(true, 1, rangee));
    ASSERT_EQ(dates.front(), RecapPunitionDate(jeudi)) << "the Thursday's first on the screen, not by date";
    const std::vector<std::string> avant = Ecran();

    TFicheImpRecapPunitionSanction lot(nullptr, 2, [eleve] { return ElevesLotImpression{{eleve}, {eleve}}; });
    std::remove(test::ImprimantesEssai::Fichier("Bureau").c_str());
    ASSERT_TRUE(lot.Imprimer(2, eleve));
    EXPECT_TRUE(messages.empty()) << messages.front();
    ASSERT_EQ(test::PagesImprimees(), 1);
    const std::string page = test::PageImprimee(1);
    size_t depuis = page.find(U(T("EcnAffRecapPunitionSanctionTravailAFaire")));
    ASSERT_NE(depuis, std::string::npos) << page;
    for (const std::string& date : dates) {
        const size_t ici = page.find(U(date), depuis);
        ASSERT_NE(ici, std::string::npos) << date << "\n" << page;
        depuis = ici + 1;
    }
    EXPECT_EQ(Ecran(), avant) << "the screen shows what it showed";
}

} // namespace
} // namespace tvl
