// The sanction sheets, the sanctions list's printout and the scheduled punishments' printout in the
// real program on the demonstration base, the supervisor logged in: Ctrl+P on the sanction entry
// view prints a sheet per sanction, a temporary exclusion with its days and a definitive one "A
// partir du" its start, read back from the PDF; Ctrl+P on the sanctions list prints its rows under
// the group titles; on the scheduled list, the scheduled detention with its work to do. Pictures of
// the printed pages under build/test-artifacts.
#include <gtest/gtest.h>

#include <QRadioButton>
#include <QTest>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "SanctionsEssai.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "print/PagesDessineesEssai.h"
#include "print/device/VyxPrinter.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "schoollife/discipline/AffSaisieSanction.h"
#include "schoollife/discipline/ImpFichesDiscipline.h"
#include "schoollife/discipline/ImpListesDiscipline.h"
#include "schoollife/discipline/ListePunitionsProgrammees.h"
#include "schoollife/discipline/LignesPunitions.h"
#include "schoollife/discipline/LignesSanctions.h"
#include "schoollife/discipline/PagePunitions.h"
#include "schoollife/discipline/PageSanctions.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlSanction.h"

namespace tvl {
namespace {

class ImpressionsSanctionsDemo : public essai_demo::SanctionsSurDemo {
public:
    test::ImprimantesEssai imprimantes_;

    void SetUp() override {
        VyxPrinter().SetPrinterIndex(0);
        std::remove(Pdf().c_str());
        ViderOptionsImpSanctions();
    }
    void TearDown() override {
        ViderOptionsImpSanctions();
        essai_demo::SanctionsSurDemo::TearDown();
    }
    static void ViderOptionsImpSanctions() {
        for (const char* cle : {"impSanctionsSanctionsListe", "impSanctionsPunitionsListeProgramme", "impSaisiePunitionSanction"})
            if (TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes(cle)) p->Vider();
    }
    static std::string Pdf() { return test::ImprimantesEssai::Fichier("Bureau"); }
    static std::string U(const std::string& texte) { return win::ToQString(texte).toStdString(); }
    static std::string TexteImprime() {
        std::string t;
        for (int p = 1; p <= test::PagesImprimees(); ++p) t += test::PageImprimee(p);
        return t;
    }
    template <class Fiche> bool ImprimerAvec(const std::function<void(Fiche*)>& script) {
        bool ouvert = false;
        test::Repondeur<Fiche> r([&](Fiche* f) {
            ouvert = true;
            script(f);
            if (f->isVisible()) f->Close();
        });
        CtrlP();
        return ouvert;
    }
    static void Apercu(const std::string& nom) {
        test::Poppler("pdftoppm", {"-png", "-r", "70", "-f", "1", "-l", "1", "-singlefile", QString::fromStdString(Pdf()),
                                   QString::fromStdString(test::DossierArtefacts() + "/" + nom)});
    }
};

// Two pupils of 6A, a temporary exclusion of two days and a definitive exclusion: two sheets, each
// on its own page, each with its own duration row.
TEST_F(ImpressionsSanctionsDemo, BureauImprimeLesFichesDeSanction) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1400, 800));
    PreparerSanctions();
    ASSERT_NO_FATAL_FAILURE(OuvrirSousEcran(kSousEcranSaisieSanctions));
    const std::vector<uint32_t> eleves = ChoisirElevesSanctions("6A", 2);
    ASSERT_EQ(eleves.size(), 2u);
    const uint32_t objet = ObjetComportement(1);
    const uint32_t temporaire = CreerSanction(eleves[0], kSanctionExclusionTemporaire, objet, 2);
    const uint32_t definitive = CreerSanction(eleves[1], kSanctionExclusionDefinitive, objet);
    ASSERT_TRUE(StockageAllerAuRecord(UniteSanctions().Table(), definitive));
    ASSERT_TRUE(SanctionModifierDebut(Aujourdhui() + 7));
    ActualiserAffSaisieSanction();
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(SanctionsListees(), (std::set<uint32_t>{temporaire, definitive}));

    ResultatPassage passage;
    ASSERT_TRUE(ImprimerAvec<TFicheImpSaisiePunitionSanction>([&](TFicheImpSaisiePunitionSanction* f) {
        EXPECT_FALSE(f->Demande.Punitions);
        EXPECT_EQ(f->windowTitle().toStdString(), U(TraduireCle("EcnImpFichesSanctionsTitreFenetre")));
        QTest::mouseClick(f->QRVCLImprimante->BtnImprimer, Qt::LeftButton);
        passage = f->DernierPassage;
    })) << EtatCtrlP;
    EXPECT_TRUE(messages.empty()) << messages.front();
    ASSERT_GT(passage.LignesParPage, 0u);
    ASSERT_EQ(test::PagesImprimees(), 2);
    const auto s1 = LireEnregistrement<Sanction>(temporaire), s2 = LireEnregistrement<Sanction>(definitive);
    const std::string jours = U(TexteDureeSanctionFiche(kSanctionExclusionTemporaire, s1->Debut, s1->Fin, s1->Duree, s1->DemiJourneeDebut));
    const std::string depuis = U(TexteDureeSanctionFiche(kSanctionExclusionDefinitive, s2->Debut, s2->Fin, s2->Duree, s2->DemiJourneeDebut));
    ASSERT_FALSE(jours.empty());
    ASSERT_EQ(depuis, U(FormaterDateHeure("dd/mm/yy", Aujourdhui() + 7)));
    // each sheet on its page, whichever comes first in the list
    for (int n = 1; n <= 2; ++n) {
        const std::string page = test::PageImprimee(n);
        const bool premiere = page.find(jours) != std::string::npos;
        const bool seconde = page.find(U(TraduireCle("EcnImpFicheSanctionAPartirDu")) + " :") != std::string::npos;
        EXPECT_NE(premiere, seconde) << page;
        if (seconde) {
            EXPECT_NE(page.find(depuis), std::string::npos) << page;
        } else {
            EXPECT_NE(page.find(U(TraduireCle("TvlConstDuree")) + " :"), std::string::npos) << page;
        }
        EXPECT_NE(page.find(U(TraduireCle("EcnImpFichePunitionNotifieLe"))), std::string::npos) << page;
    }
    Apercu("impression-fiches-sanctions-page-superviseur");
}

// The sanctions list of the same sanctions: one row each, under the pupil's and the notification's
// group titles, the period above the table.
TEST_F(ImpressionsSanctionsDemo, BureauImprimeLaListeDesSanctions) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1400, 800));
    PreparerSanctions();
    const std::vector<uint32_t> eleves = ElevesDeLaClasse("6A");
    ASSERT_GE(eleves.size(), 2u);
    const uint32_t objet = ObjetComportement(1);
    CreerSanction(eleves[0], kSanctionExclusionTemporaire, objet, 2);
    CreerSanction(eleves[1], kSanctionExclusionDefinitive, objet);
    ASSERT_NO_FATAL_FAILURE(OuvrirSousEcran(kSousEcranListeSanctions));
    ASSERT_EQ(LignesSanctionsNombre(), 2u);
    std::vector<std::string> noms;
    for (uint32_t p = 1; p <= 2; ++p) noms.push_back(U(LigneSanctionALaPosition(p)->NomEleve.Texte()));
    std::string periode;
    ResultatPassage passage;
    ASSERT_TRUE(ImprimerAvec<TFicheImpSanctionsPunitionsListe>([&](TFicheImpSanctionsPunitionsListe* f) {
        EXPECT_EQ(f->ListeImpSanctions, kListeImpSanctions);
        EXPECT_EQ(f->windowTitle().toStdString(), U(TraduireCle("EcnImpSanctionsSanctionsListeTitreFenetre")));
        periode = U(f->TextePeriode());
        QTest::mouseClick(f->QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
        passage = f->DernierPassage;
    })) << EtatCtrlP;
    EXPECT_EQ(passage.Lignes, 2u);
    ASSERT_EQ(test::PagesImprimees(), 1);
    const std::string page = test::PageImprimee(1);
    EXPECT_NE(page.find(periode), std::string::npos) << page;
    EXPECT_NE(page.find(U(TraduireCle("EcnImpSanctionsSanctionsListeTitrePage"))), std::string::npos) << page;
    EXPECT_NE(page.find(U(TraduireCle("EcnAffListeSanctionTitreNotification"))), std::string::npos) << page;
    // the rows in the list's order
    const size_t a = page.find(noms[0]), b = page.find(noms[1], a == std::string::npos ? 0 : a + noms[0].size());
    EXPECT_NE(a, std::string::npos) << page;
    EXPECT_NE(b, std::string::npos) << page;
    Apercu("impression-liste-sanctions-page-superviseur");
}

// A detention scheduled and done today with work to do: on the scheduled list's printout, with its
// work; the list's title for the scheduled punishments.
TEST_F(ImpressionsSanctionsDemo, BureauImprimeLesPunitionsProgrammees) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1400, 800));
    PreparerParametres();
    const std::vector<uint32_t> eleves = ElevesDeLaClasse("6A");
    ASSERT_GE(eleves.size(), 1u);
    const uint32_t p = Creer(eleves[0], kGenrePunitionRetenue, 0, 1);
    ASSERT_TRUE(StockageAllerAuRecord(UnitePunitions().Table(), p));
    ASSERT_TRUE(PunitionModifierCommentaireDemande("Exercices 4 et 5"));
    ASSERT_NO_FATAL_FAILURE(OuvrirVue(kVuePunitionsProgrammees));
    ASSERT_GE(LignesPunitionsNombre(), 1u);
    std::vector<std::string> imprimees;
    ASSERT_TRUE(ImprimerAvec<TFicheImpSanctionsPunitionsListe>([&](TFicheImpSanctionsPunitionsListe* f) {
        EXPECT_EQ(f->ListeImpSanctions, kListeImpPunitionsProg);
        EXPECT_EQ(f->windowTitle().toStdString(), U(TraduireCle("EcnImpSanctionsPunitionsProgTitreFenetre")));
        imprimees = f->Colonnes->ColonnesImprimees();
        QTest::mouseClick(f->QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
    })) << EtatCtrlP;
    ASSERT_EQ(test::PagesImprimees(), 1);
    const std::string page = test::PageImprimee(1);
    EXPECT_NE(page.find(U(TraduireCle("EcnImpSanctionsPunitionsProgTitrePage"))), std::string::npos) << page;
    EXPECT_NE(page.find(U(LignePunitionDe(p)->NomEleve.Texte())), std::string::npos) << page;
    if (std::find(imprimees.begin(), imprimees.end(), "ColPunProgTAF") != imprimees.end()) {
        EXPECT_NE(page.find("Exercices 4 et 5"), std::string::npos) << page;
    }
    Apercu("impression-liste-punitions-programmees-page-superviseur");
}

} // namespace
} // namespace tvl
