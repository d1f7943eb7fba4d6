// The class, group and subjects list printouts on a small base: the pupils mode's pages (a class
// longer than a page fills its last page, a class without pupils adds none, the next class starts on
// a new page under its banner), the leaving date at the year's end, each mode's own options, and the
// subjects' Tout printing every subject but the default one, a subject without a reference subject
// included with its equivalence cells empty, and a black reference subject's "Bv" readable in colour
// and in black and white.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "UtilisateursEssai.h"
#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/VclDialogue.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "print/PagesDessineesEssai.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/BaseImpressionEssai.h"
#include "printouts/lists/EcnImpListeClasse.h"
#include "printouts/lists/EcnImpListeGroupe.h"
#include "printouts/lists/EcnImpListeMatiere.h"
#include "tables/EssaiTables.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"

namespace tvl {
namespace {

TEST(ImpListeClasse, PagesDUnBloc) {
    struct Cas {
        uint32_t lignes, parPage, vides;
    };
    for (const Cas c : {Cas{25, 20, 15}, Cas{20, 20, 0}, Cas{0, 20, 0}, Cas{1, 20, 19}, Cas{41, 20, 19}, Cas{5, 0, 0}})
        EXPECT_EQ(LignesDeRemplissage(c.lignes, c.parPage), c.vides) << c.lignes << " rows at " << c.parPage;
}

TEST(ImpListeClasse, DateDeSortie) {
    const double premier = EncoderDate(2026, 9, 1);
    struct Cas {
        double sortie;
        bool imprimee;
    };
    for (const Cas c : {Cas{0, false}, Cas{premier + 100, true}, Cas{premier + 363, true}, Cas{premier + 364, false},
                        Cas{premier + 500, false}})
        EXPECT_EQ(!TexteDateSortieRessource(c.sortie, premier).empty(), c.imprimee) << c.sortie - premier;
    EXPECT_EQ(TexteDateSortieRessource(premier + 100, premier), DateEnTexteCourt(premier + 100));
}

class ImpListesRessources : public ::essai::BaseImpressionVide {
protected:
    uint32_t Classe(const std::string& nom, int eleves) {
        EXPECT_TRUE(CreerClasse(nom));
        const uint32_t classe = StockageNumeroRecordCourant(UniteClasses().Table());
        for (int i = 0; i < eleves; ++i) {
            char n[16];
            std::snprintf(n, sizeof n, "%s%03d", nom.c_str(), i);
            EXPECT_TRUE(CreerEleve(std::string("ELEVE") + n, "Jean", classe, EncoderDate(2012, 1, 1 + i % 28)));
        }
        return classe;
    }
};

// The list mode of both twins, opened in the list mode and again after the pupils mode: each named
// resource on its row in name order under the columns' titles (their widths come from the page of
// the mode shown, not of the other).
TEST_F(ImpListesRessources, ModeListeToutUneLigneParRessource) {
    test::ImprimantesEssai imprimantes;
    Classe("5C", 3);
    Classe("3A", 2);
    ASSERT_TRUE(GroupesCreer("Latin"));
    ASSERT_TRUE(GroupesCreer("Allemand"));
    struct Cas {
        const char* nom;
        std::function<std::unique_ptr<TFicheImpListeRessource>()> fiche;
        std::vector<std::string> lignes;
        const char* titre;  // the name column's long title
    };
    const std::vector<Cas> cas{
        {"classes", [] { return std::make_unique<TFicheImpListeClasse>(); }, {"3A", "5C"}, "Nom"},
        {"groupes", [] { return std::make_unique<TFicheImpListeGroupe>(); }, {"Allemand", "Latin"}, "Nom"},
    };
    for (const Cas& c : cas) {
        for (const bool apresEleves : {false, true}) {
            SCOPED_TRACE(std::string(c.nom) + (apresEleves ? " after the pupils mode" : ""));
            std::unique_ptr<TFicheImpListeRessource> fiche = c.fiche();
            ASSERT_TRUE(fiche->Erreur.empty());
            fiche->show();
            TQRVCLImprimante* p = fiche->QRVCLImprimante1;
            if (apresEleves) fiche->ComboBoxModeImpression->setCurrentIndex(1);
            fiche->ComboBoxModeImpression->setCurrentIndex(0);
            ASSERT_TRUE(fiche->SurImpressionListe);
            EXPECT_NE(p->RadioTout->text().toStdString().find("(2)"), std::string::npos) << p->RadioTout->text().toStdString();
            QTest::mouseClick(p->RadioTout, Qt::LeftButton, {}, QPoint(5, 5));
            ASSERT_TRUE(p->RadioTout->isChecked());
            const std::string pdf = test::DossierArtefacts() + "/imp-liste-" + c.nom + "-liste.pdf";
            fiche->QRVCLReport1.ShowPreview = [&](report::Report& r) { EXPECT_TRUE(r.ExportPdf(pdf)); };
            QTest::mouseClick(p->BtnApercu, Qt::LeftButton);
            EXPECT_TRUE(messages.empty()) << messages.front();
            EXPECT_EQ(fiche->DernierPassage.Lignes, uint32_t(c.lignes.size()));
            const std::string texte = test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
            const size_t titre = texte.find(c.titre), premiere = texte.find(c.lignes[0]), seconde = texte.find(c.lignes[1]);
            ASSERT_NE(titre, std::string::npos) << texte;
            ASSERT_NE(premiere, std::string::npos) << texte;
            ASSERT_NE(seconde, std::string::npos) << texte;
            EXPECT_LT(titre, premiere) << texte;
            EXPECT_LT(premiere, seconde) << texte;
            QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
        }
    }
}

TEST_F(ImpListesRessources, ElevesParClasseUnePageNeuveParClasse) {
    test::ImprimantesEssai imprimantes;
    Classe("3A", 100);
    Classe("4B", 0);
    Classe("5C", 3);
    TFicheImpListeClasse fiche;
    ASSERT_TRUE(fiche.Erreur.empty());
    fiche.show();
    TQRVCLImprimante* p = fiche.QRVCLImprimante1;
    fiche.ComboBoxModeImpression->setCurrentIndex(1);
    ASSERT_FALSE(fiche.SurImpressionListe);
    QTest::mouseClick(p->RadioTout, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(p->RadioTout->isChecked());
    const std::string pdf = test::DossierArtefacts() + "/imp-liste-classe-eleves.pdf";
    fiche.QRVCLReport1.ShowPreview = [&](report::Report& r) {
        EXPECT_TRUE(r.ExportPdf(pdf));
        r.ExportPng(test::DossierArtefacts() + "/imp-liste-classe-eleves", 60);
    };
    QTest::mouseClick(p->BtnApercu, Qt::LeftButton);
    EXPECT_TRUE(messages.empty()) << messages.front();
    const uint32_t n = fiche.DernierPassage.LignesParPage;
    ASSERT_GT(n, 3u);
    ASSERT_LT(n, 100u) << "the fixture's class must be longer than a page";
    const uint32_t pages3A = (100 + n - 1) / n;
    // 3A filled up to its last page, 4B nothing, 5C one page
    EXPECT_EQ(fiche.DernierPassage.Lignes, pages3A * n + n);
    EXPECT_EQ(fiche.DernierPassage.Pages, int32_t(pages3A + 1));
    const std::vector<std::string> pages =
        ::essai::PagesTextePdf(test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"}));
    ASSERT_EQ(pages.size(), pages3A + 1);
    for (uint32_t i = 0; i < pages3A; ++i) EXPECT_NE(pages[i].find("3A"), std::string::npos) << "banner on page " << i + 1;
    EXPECT_NE(pages[pages3A].find("5C"), std::string::npos);
    EXPECT_NE(pages[pages3A].find("ELEVE5C000"), std::string::npos);
    EXPECT_EQ(pages[pages3A].find("ELEVE3A"), std::string::npos);
    for (const std::string& page : pages) EXPECT_EQ(page.find("4B"), std::string::npos) << "a class without pupils adds no page";
    QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
}

// Each mode keeps its own panel options; closing keeps the mode shown last.
TEST_F(ImpListesRessources, ReglagesParMode) {
    Classe("3A", 2);
    {
        TFicheImpListeClasse fiche;
        fiche.show();
        TQRVCLImprimante* p = fiche.QRVCLImprimante1;
        // the options store outlives a base: each mode set as the case needs
        auto cocher = [p](bool oui) {
            if (p->CheckNoirEtBlanc->isChecked() != oui) QTest::mouseClick(p->CheckNoirEtBlanc, Qt::LeftButton, {}, QPoint(5, 5));
            ASSERT_EQ(p->CheckNoirEtBlanc->isChecked(), oui);
        };
        fiche.ComboBoxModeImpression->setCurrentIndex(1);
        cocher(false);
        fiche.ComboBoxModeImpression->setCurrentIndex(0);
        ASSERT_TRUE(fiche.SurImpressionListe);
        cocher(true);
        fiche.ComboBoxModeImpression->setCurrentIndex(1);
        EXPECT_FALSE(p->CheckNoirEtBlanc->isChecked()) << "the pupils mode has its own options";
        fiche.ComboBoxModeImpression->setCurrentIndex(0);
        EXPECT_TRUE(p->CheckNoirEtBlanc->isChecked());
        fiche.ComboBoxModeImpression->setCurrentIndex(1);
        QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
    }
    TFicheImpListeClasse fiche;
    fiche.show();
    EXPECT_FALSE(fiche.SurImpressionListe) << "the mode shown last";
    EXPECT_EQ(fiche.ComboBoxModeImpression->currentIndex(), 1);
    EXPECT_FALSE(fiche.QRVCLImprimante1->CheckNoirEtBlanc->isChecked());
    QTest::mouseClick(fiche.QRVCLImprimante1->BtnFermer, Qt::LeftButton);
}

TEST_F(ImpListesRessources, ToutLesMatieresSansMatiereParDefaut) {
    test::ImprimantesEssai imprimantes;
    TTableStockage* t = UniteMatieres().Table();
    ASSERT_NE(t, nullptr);
    const uint32_t avant = StockageNombreRecords(t);
    ASSERT_TRUE(CreerMatiere("HISTOIRE", "HIST", 0, 0xFF, false));
    ASSERT_TRUE(CreerMatiere("ZOOLOGIE", "ZOOL", 0, 0xFF, false));
    ASSERT_TRUE(EcrireMetaMatiereMatiere(0));
    ASSERT_EQ(MatiereCourante().MetaMatiere, 0u) << "the fixture: ZOOLOGIE without a reference subject";
    const uint32_t sansDefaut = StockageNombreRecords(t) - 1;
    ASSERT_EQ(sansDefaut, avant + 1);
    const std::vector<uint32_t> tout = MatieresAImprimer(TRessourceImpression::Tout);
    EXPECT_EQ(tout.size(), sansDefaut);

    TFicheImpListeMatiere fiche;
    ASSERT_TRUE(fiche.Erreur.empty());
    fiche.show();
    TQRVCLImprimante* p = fiche.QRVCLImprimante1;
    EXPECT_NE(p->RadioTout->text().toStdString().find("(" + std::to_string(sansDefaut) + ")"), std::string::npos)
        << p->RadioTout->text().toStdString();
    QTest::mouseClick(p->RadioTout, Qt::LeftButton, {}, QPoint(5, 5));
    const std::string pdf = test::DossierArtefacts() + "/imp-liste-matiere-tout.pdf";
    fiche.QRVCLReport1.ShowPreview = [&](report::Report& r) {
        EXPECT_TRUE(r.ExportPdf(pdf));
        r.ExportPng(test::DossierArtefacts() + "/imp-liste-matiere-tout", 60);
    };
    QTest::mouseClick(p->BtnApercu, Qt::LeftButton);
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(fiche.DernierPassage.Lignes, sansDefaut) << "rows past the list's end are not printed";
    const std::string texte = test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
    EXPECT_NE(texte.find("HISTOIRE"), std::string::npos) << texte;
    EXPECT_NE(texte.find("ZOOLOGIE"), std::string::npos) << texte;
    QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
}

// A black reference subject's swatch stays black in black and white; its "Bv" must stay white on it.
// The word's box is read from the PDF and its pixels from the page drawn at the same place.
TEST_F(ImpListesRessources, BvLisibleSurPastilleNoire) {
    test::ImprimantesEssai imprimantes;
    const uint32_t noire = CreerMetaMatiereNumero("NOIRE", "Reference noire", 0);
    ASSERT_NE(noire, 0u);
    ModifierCouleurDeMetaMatiere(noire, 0);
    ASSERT_TRUE(CreerMatiere("ASTRONOMIE", "ASTR", noire, 0xFF, false));
    ASSERT_TRUE(EcrireMetaMatiereMatiere(noire));

    TFicheImpListeMatiere fiche;
    ASSERT_TRUE(fiche.Erreur.empty());
    fiche.show();
    TQRVCLImprimante* p = fiche.QRVCLImprimante1;
    const std::vector<std::string> imprimees = fiche.Colonnes->ColonnesImprimees();
    ASSERT_NE(std::find(imprimees.begin(), imprimees.end(), "ColMatiereEquivalence"), imprimees.end())
        << "the fixture: the swatch's column printed";
    QTest::mouseClick(p->RadioTout, Qt::LeftButton, {}, QPoint(5, 5));
    constexpr int kDpi = 150;
    for (const bool noirEtBlanc : {false, true}) {
        SCOPED_TRACE(noirEtBlanc ? "black and white" : "colour");
        if (p->CheckNoirEtBlanc->isChecked() != noirEtBlanc) QTest::mouseClick(p->CheckNoirEtBlanc, Qt::LeftButton, {}, QPoint(5, 5));
        const std::string nom = test::DossierArtefacts() + "/imp-liste-matiere-bv-" + (noirEtBlanc ? "nb" : "couleur");
        fiche.QRVCLReport1.ShowPreview = [&](report::Report& r) {
            EXPECT_TRUE(r.ExportPdf(nom + ".pdf"));
            EXPECT_TRUE(r.ExportPng(nom, kDpi));
        };
        QTest::mouseClick(p->BtnApercu, Qt::LeftButton);
        const QString boites = QString::fromStdString(test::Poppler("pdftotext", {"-bbox", QString::fromStdString(nom + ".pdf"), "-"}));
        const QRegularExpressionMatch m =
            QRegularExpression(R"re(xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">Bv<)re").match(boites);
        ASSERT_TRUE(m.hasMatch()) << boites.toStdString();
        QString page = QString::fromStdString(nom + "-1.png");
        if (!QFile::exists(page)) page = QString::fromStdString(nom + "1.png");
        const QImage image(page);
        ASSERT_FALSE(image.isNull()) << page.toStdString();
        auto px = [&](int i) { return int(m.captured(i).toDouble() * kDpi / 72.0); };
        // the middle of the word's box, inside the swatch whatever the rows around it
        const int haut = px(2), bas = px(4), quart = (bas - haut) / 4;
        int blancs = 0, noirs = 0;
        for (int y = haut + quart; y <= bas - quart && y < image.height(); ++y)
            for (int x = px(1); x <= px(3) && x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.lightness() > 200) ++blancs;
                if (c.lightness() < 50) ++noirs;
            }
        EXPECT_GT(noirs, 0) << "the swatch is black";
        EXPECT_GT(blancs, 0) << "the letters are white on it";
    }
    EXPECT_TRUE(messages.empty()) << messages.front();
    QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
}

} // namespace
} // namespace tvl
