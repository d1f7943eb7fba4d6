// The school-life list's printout in the real program on the demonstration base, the supervisor
// logged in: the list of 6A's week shown by its button, Ctrl+P opens the printout with the list's
// rows and selection counted, which prints them to the office printer (a PDF read back); a
// selection of two rows prints those two only, the choice of a table per class turned off with it;
// an empty list opens no printout. Pictures of the form and of the printed page under
// build/test-artifacts.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QRadioButton>
#include <QTest>
#include <cstdio>
#include <string>
#include <vector>

#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "ListeAbsRetEssai.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "print/PagesDessineesEssai.h"
#include "print/device/VyxPrinter.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "schoollife/absence/ImpAbsenceSaisieListe.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/TvlClasses.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlRetard.h"

namespace tvl {
namespace {

class ImpAbsenceSaisieListeDemo : public essai_demo::ListeAbsRetSurDemo {
public:
    test::ImprimantesEssai imprimantes_;

    void SetUp() override {
        VyxPrinter().SetPrinterIndex(0);
        std::remove(Pdf().c_str());
        ViderOptions();
    }
    void TearDown() override {
        ListeAbsRetDetacher();
        ViderOptions();
        essai_demo::FenetreSurDemo::TearDown();
    }
    static void ViderOptions() {
        if (TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes("impAbsenceSaisieListe")) p->Vider();
    }
    static std::string Pdf() { return test::ImprimantesEssai::Fichier("Bureau"); }
    static std::string U(const std::string& texte) { return win::ToQString(texte).toStdString(); }
    static std::string Nom(uint32_t eleve) {
        const auto e = LireEnregistrement<Eleve>(eleve);
        return e ? U(e->Nom.Texte()) : std::string();
    }
    // The names of the pupils of the list's rows at these positions.
    static std::vector<std::string> Noms(const std::vector<uint32_t>& positions) {
        std::vector<std::string> noms;
        for (uint32_t p : positions)
            if (const auto l = LigneAbsRetALaPosition(p)) noms.push_back(Nom(l->Eleve));
        return noms;
    }
    // Two pupils of 6A over the week.
    std::vector<uint32_t> ElevesDe6A() {
        std::vector<uint32_t> eleves;
        TTableStockage* t = UniteClasses().Table();
        TPositionSauvee g(t);
        for (bool ok = StockageAllerAuPremier(t, 0); ok; ok = StockageAllerAuSuivant(t, 0)) {
            if (ClasseCourante().Nom.Texte() != "6A") continue;
            ClasseParcourirEleves(
                [](void* d) {
                    auto& v = *static_cast<std::vector<uint32_t>*>(d);
                    v.push_back(StockageNumeroRecordCourant(UniteEleves().Table()));
                    return v.size() >= 2;
                },
                &eleves, false, VieScolaire.DateDebut, VieScolaire.DateFin);
            break;
        }
        return eleves;
    }
    uint32_t Place(int jour, int ligne) const { return ConvertirPlaceSemaineEnPlace(jour * PlacesParJourGrille() + ligne, semaine_); }
    // The rows of the records clicked, the first alone and the second with Ctrl.
    void ChoisirDeux(uint32_t premiere, uint32_t seconde) {
        int rangee = 0;
        for (uint32_t p : {premiere, seconde}) {
            const int r = int(p) + Liste()->FixedRows() - 1;
            const int colonne = Liste()->LirePositionAfficheeColonne(Liste()->LireNumeroColonne("ColAbsenceEleveNomEleve"));
            Liste()->EcrirePremiereLigneVisible(std::max(Liste()->FixedRows(), r - 2));
            const vcl::TRect c = Liste()->CalculerRectangleCellule(colonne - 1, r);
            QTest::mouseClick(Liste()->Controle(), Qt::LeftButton, rangee++ ? Qt::ControlModifier : Qt::NoModifier,
                              QPoint((c.Left + c.Right) / 2, (c.Top + c.Bottom) / 2));
        }
        essai_coquille::TournerJusquAOisivete();
    }
};

TEST_F(ImpAbsenceSaisieListeDemo, SuperviseurImprimeLaListeEtSaSelection) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
    ASSERT_NO_FATAL_FAILURE(OuvrirListe());
    // the first pupil absent on Monday and Tuesday mornings, the second late on Wednesday
    const std::vector<uint32_t> eleves = ElevesDe6A();
    ASSERT_EQ(eleves.size(), 2u);
    ASSERT_TRUE(AbsenceCreer(eleves[0], 0, Place(0, 0), Place(0, 1), 0));
    ASSERT_TRUE(AbsenceCreer(eleves[0], 0, Place(1, 0), Place(1, 0), 0));
    ASSERT_TRUE(RetardCreer(eleves[1], Place(2, 0), 0, 0, "", 5));
    ASSERT_NO_FATAL_FAILURE(ChoisirClasse("6A"));
    const uint32_t n = LignesAbsRetNombre();
    ASSERT_GE(n, 3u);

    // Ctrl+P: the form counts the list's rows; all of them printed
    bool ouvert = false;
    ResultatPassage passage;
    std::string titre, tout;
    {
        test::Repondeur<TFicheImpAbsenceSaisieListe> script([&](TFicheImpAbsenceSaisieListe* f) {
            ouvert = true;
            titre = f->windowTitle().toStdString();
            tout = f->QRVCLImprimante1->RadioTout->text().toStdString();
            EXPECT_TRUE(f->QRVCLImprimante1->RadioTout->isChecked());
            EXPECT_FALSE(f->QRVCLImprimante1->RadioSelection->isEnabled()) << "no row chosen";
            test::SauverImage(f, "impression-liste-absret-superviseur");
            QTest::mouseClick(f->QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
            passage = f->DernierPassage;
            if (f->isVisible()) f->Close();
        });
        ASSERT_NO_FATAL_FAILURE(CtrlP());
    }
    ASSERT_TRUE(ouvert);
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(titre, U(TraduireCle("EcnImpAbsenceSaisieTitreFenetreAbsRet")));
    EXPECT_NE(tout.find("(" + std::to_string(n) + ")"), std::string::npos) << tout;
    ASSERT_GE(test::PagesImprimees(), 1);
    const std::string page = test::PageImprimee(1);
    EXPECT_NE(page.find(U(TraduireCle("EcnImpAbsenceSaisieTitrePageAbsRet"))), std::string::npos) << page;
    EXPECT_NE(page.find(U(TraduireCle("TvlConstPeriode") + " : " + ListeAbsRetLibellePeriode())), std::string::npos) << page;
    std::vector<uint32_t> toutes;
    for (uint32_t p = 1; p <= n; ++p) toutes.push_back(p);
    std::string texte;
    for (int p = 1; p <= test::PagesImprimees(); ++p) texte += test::PageImprimee(p);
    for (const std::string& nom : Noms(toutes)) EXPECT_NE(texte.find(nom), std::string::npos) << nom;
    EXPECT_GE(passage.Lignes, 4 + n);
    test::Poppler("pdftoppm", {"-png", "-r", "70", "-f", "1", "-l", "1", "-singlefile", QString::fromStdString(Pdf()),
                               QString::fromStdString(test::DossierArtefacts() + "/impression-liste-absret-page-superviseur")});

    // two rows of different pupils chosen: "Sélection (2)" prints those, one table per class off
    uint32_t seconde = 0;
    const auto premiere = LigneAbsRetALaPosition(1);
    ASSERT_TRUE(premiere);
    for (uint32_t p = 2; p <= n && !seconde; ++p)
        if (LigneAbsRetALaPosition(p)->Eleve != premiere->Eleve) seconde = p;
    ASSERT_GT(seconde, 0u) << "two pupils in the list";
    ASSERT_NO_FATAL_FAILURE(ChoisirDeux(1, seconde));
    ASSERT_EQ(ListeAbsRetPositionsSelectionnees(), (std::vector<uint32_t>{1, seconde}));
    std::remove(Pdf().c_str());
    ouvert = false;
    {
        test::Repondeur<TFicheImpAbsenceSaisieListe> script([&](TFicheImpAbsenceSaisieListe* f) {
            ouvert = true;
            QRadioButton* selection = f->QRVCLImprimante1->RadioSelection;
            EXPECT_NE(selection->text().toStdString().find("(2)"), std::string::npos) << selection->text().toStdString();
            QTest::mouseClick(selection, Qt::LeftButton, {}, QPoint(6, selection->height() / 2));
            EXPECT_FALSE(f->UneClasseParTableau->isEnabled());
            EXPECT_FALSE(f->UneClasseParTableau->isChecked());
            QTest::mouseClick(f->QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
            passage = f->DernierPassage;
            if (f->isVisible()) f->Close();
        });
        ASSERT_NO_FATAL_FAILURE(CtrlP());
    }
    ASSERT_TRUE(ouvert);
    ASSERT_EQ(test::PagesImprimees(), 1);
    const std::string choisie = test::PageImprimee(1);
    for (const std::string& nom : Noms({1, seconde})) EXPECT_NE(choisie.find(nom), std::string::npos) << nom;
    // a pupil of the list not chosen is not printed
    for (uint32_t p = 1; p <= n; ++p) {
        const auto l = LigneAbsRetALaPosition(p);
        if (l->Eleve == premiere->Eleve || l->Eleve == LigneAbsRetALaPosition(seconde)->Eleve) continue;
        EXPECT_EQ(choisie.find(Nom(l->Eleve)), std::string::npos) << Nom(l->Eleve);
        break;
    }
    // a single line each, or two for a pupil with two guardians
    EXPECT_GE(passage.Lignes, 4u + 2);
    EXPECT_LE(passage.Lignes, 4u + 4);
}

// No class chosen: an empty list, and Ctrl+P says so without a form.
TEST_F(ImpAbsenceSaisieListeDemo, ListeVideSansImpression) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
    ASSERT_NO_FATAL_FAILURE(OuvrirListe());
    SelectionRessources[kVueRessourceClasses].Vider();
    ListeAbsRetActualiser();
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(LignesAbsRetNombre(), 0u);
    bool ouvert = false;
    messages.clear();
    {
        test::Repondeur<TFicheImpAbsenceSaisieListe> script([&](TFicheImpAbsenceSaisieListe* f) {
            ouvert = true;
            f->Close();
        });
        ASSERT_NO_FATAL_FAILURE(CtrlP());
    }
    EXPECT_FALSE(ouvert);
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie")});
    EXPECT_EQ(test::PagesImprimees(), 0);
}

} // namespace
} // namespace tvl
