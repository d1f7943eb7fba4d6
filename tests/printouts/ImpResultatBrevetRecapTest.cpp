// The national-exam recap printout over a recap built on a small base: the pupils of the selection,
// the extraction or every row, each with the texts the recap holds, followed by the counts of the
// printed pupils only (no fourth A2 count); the recap's own counts given back afterwards; an empty
// recap refused. Read back from the PDF with pdftotext.
#include <gtest/gtest.h>

#include <QFile>
#include <QTest>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "BaseImpressionEssai.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "print/PagesDessineesEssai.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/results/EcnImpResultatBrevetRecap.h"
#include "tables/NumerosTables.h"
#include "tables/notes/TvlInfosBrevetEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/temps/CalendrierAnnee.h"

namespace tvl {
namespace {

std::string TexteRecapImp(const char* cle) { return win::ToQString(TraduireCle(cle)).toStdString(); }

class ImpResultatBrevetRecap : public ::essai::BaseImpressionVide {
protected:
    EtatRecapBrevet etat_ = RecapBrevetEtat();
    uint32_t classe = 0;

    void SetUp() override {
        ::essai::BaseImpressionVide::SetUp();
        RecapBrevetEtat() = EtatRecapBrevet{};
        const double debut = LireCalendrier().PremierJour;
        if (NiveauParLibelle("3EME") == 0) {
            ASSERT_TRUE(NiveauxCreer("3EME", true));
        }
        ASSERT_TRUE(CreerClasse("3A"));
        classe = NumeroCourant(UniteClasses());
        if (ClasseCourante().Niveau != NiveauParLibelle("3EME")) {
            ASSERT_TRUE(ModifierNiveauClasse(NiveauParLibelle("3EME")));
        }
        // A2: acquired, not acquired, acquired, none; B2I: acquired, not evaluated, absent, none
        struct Cas {
            const char* Nom;
            uint8_t A2, B2I;
        };
        for (const Cas& c : {Cas{"ARNAUD", 1, 1}, Cas{"BLANC", 2, 4}, Cas{"COLIN", 1, 3}, Cas{"DUPONT", 0, 0}}) {
            Eleve e;
            ElevesInitialiserEnregistrement(e);
            e.Nom.Affecter(c.Nom);
            ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
            const uint32_t n = NumeroCourant(UniteEleves());
            ASSERT_TRUE(CreerRelationClasseEleve(classe, n, debut, debut + 364));
            ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), n));
            if (c.A2) {
                ASSERT_TRUE(AffecterEvaluationA2EleveCourant(c.A2));
            }
            if (c.B2I) {
                ASSERT_TRUE(AffecterEvaluationB2IEleveCourant(c.B2I));
            }
        }
        RecapBrevetConstruire({classe}, 0);
        ASSERT_EQ(RecapBrevetNombreLignes(), 4u);
    }
    void TearDown() override {
        RecapBrevetLibererTable();
        RecapBrevetEtat() = etat_;
        ::essai::BaseImpressionVide::TearDown();
    }
    // The preview written as a PDF (and a PNG of its first page); the PDF's text.
    static std::string EnPdf(TFicheImpResultatBrevetRecap& fiche, QRadioButton* ressource, const std::string& nom) {
        TQRVCLImprimante* p = fiche.QRVCLImprimante1;
        QTest::mouseClick(ressource, Qt::LeftButton, {}, QPoint(5, 5));
        const std::string pdf = test::DossierArtefacts() + "/" + nom + ".pdf";
        QFile::remove(QString::fromStdString(pdf));
        fiche.QRVCLReport1.ShowPreview = [&](report::Report& r) {
            EXPECT_TRUE(r.ExportPdf(pdf));
            r.ExportPng(test::DossierArtefacts() + "/" + nom, 60);
        };
        QTest::mouseClick(p->BtnApercu, Qt::LeftButton);
        if (!QFile::exists(QString::fromStdString(pdf))) return {};
        return test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
    }
    // The cells after the label on the printed line of that count.
    static std::vector<std::string> Comptes(const std::string& texte, const char* cle) {
        const std::string libelle = TexteRecapImp(cle);
        for (const QString& l : QString::fromStdString(texte).split('\n')) {
            // a count's line opens on its label; a pupil's on his name
            const std::string ligne = l.trimmed().toStdString();
            if (ligne.rfind(libelle + " ", 0) != 0) continue;
            std::vector<std::string> v;
            for (const QString& c : QString::fromStdString(ligne.substr(libelle.size())).split(' ', Qt::SkipEmptyParts))
                v.push_back(c.toStdString());
            return v;
        }
        return {};
    }
};

TEST_F(ImpResultatBrevetRecap, TotauxDesSeulsElevesImprimes) {
    test::ImprimantesEssai imprimantes;
    // the screen shows the pupils without A2 acquired: BLANC and DUPONT
    RecapBrevetFiltrer(kFiltreRecapSansA2, {});
    ASSERT_EQ(RecapBrevetCompterAffiches(), 2u);
    const auto comptesEcran = RecapBrevetEtat().Compteurs;
    struct Cas {
        const char* nom;
        std::vector<uint32_t> selection;
        int ressource; // 0 selection, 1 extraction, 2 everything
        std::vector<std::string> eleves, absents;
        std::vector<std::string> acquis, nonAcquis, absent, nonEvalue;
    };
    const Cas cas[] = {
        // the selection: the first shown row (BLANC) alone
        {"imp-recap-brevet-selection", {1}, 0, {"BLANC"}, {"ARNAUD", "COLIN", "DUPONT"}, {"0", "0"}, {"1", "0"}, {"0", "0"}, {"1"}},
        {"imp-recap-brevet-extraction", {1}, 1, {"BLANC", "DUPONT"}, {"ARNAUD", "COLIN"}, {"0", "0"}, {"1", "0"}, {"0", "0"}, {"1"}},
        {"imp-recap-brevet-tout", {1}, 2, {"ARNAUD", "BLANC", "COLIN", "DUPONT"}, {}, {"2", "1"}, {"1", "0"}, {"0", "1"}, {"1"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TFicheImpResultatBrevetRecap fiche(DemandeImpResultatBrevetRecap{c.selection, "Toutes les classes"});
        ASSERT_TRUE(fiche.Erreur.empty()) << fiche.Erreur;
        fiche.show();
        TQRVCLImprimante* p = fiche.QRVCLImprimante1;
        QRadioButton* radio = c.ressource == 0 ? p->RadioSelection : c.ressource == 1 ? p->RadioExtraction : p->RadioTout;
        const std::string texte = EnPdf(fiche, radio, c.nom);
        ASSERT_FALSE(texte.empty()) << "no preview";
        EXPECT_EQ(fiche.DernierPassage.Lignes, c.eleves.size() + 4);
        for (const std::string& e : c.eleves) EXPECT_NE(texte.find(e), std::string::npos) << e << "\n" << texte;
        for (const std::string& e : c.absents) EXPECT_EQ(texte.find(e), std::string::npos) << e << "\n" << texte;
        EXPECT_NE(texte.find("Toutes les classes"), std::string::npos) << texte;
        EXPECT_NE(texte.find(TexteRecapImp("EcnAffRecapBrevetLanguesEtrangeres")), std::string::npos) << texte;
        EXPECT_NE(texte.find(TexteRecapImp("EcnImpResultatBrevetRecapTotalPts")), std::string::npos) << texte;
        EXPECT_EQ(Comptes(texte, "EcnAffRecapBrevetAcquis"), c.acquis) << texte;
        EXPECT_EQ(Comptes(texte, "EcnAffRecapBrevetNonAcquis"), c.nonAcquis) << texte;
        EXPECT_EQ(Comptes(texte, "EcnAffRecapBrevetAbsent"), c.absent) << texte;
        EXPECT_EQ(Comptes(texte, "EcnAffRecapBrevetNonEvalue"), c.nonEvalue) << "no fourth A2 count\n" << texte;
        // the screen's counts, over its shown rows, as they were
        EXPECT_EQ(RecapBrevetEtat().Compteurs, comptesEcran);
        QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
    }
    EXPECT_TRUE(messages.empty()) << messages.front();
}

TEST_F(ImpResultatBrevetRecap, RecapVideRefuse) {
    RecapBrevetLibererTable();
    TFicheImpResultatBrevetRecap fiche(DemandeImpResultatBrevetRecap{{}, ""});
    EXPECT_EQ(fiche.Erreur, TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie"));
}

} // namespace
} // namespace tvl
