// The templates' printing dialog over a small base: two templates whose delivered copy lies in the
// originals folder while the letter folder holds an edited body, and one whose original is missing.
// The choice of the selected or all templates, the copies, the print read back from the PDF the
// printer wrote, and the dialog without any printer.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <string>
#include <vector>

#include "OriginauxEssai.h"
#include "GardeCrochet.h"
#include "communication/letters/DocumentCourrier.h"
#include "communication/letters/DossiersCourrier.h"
#include "communication/letters/FichiersCourrier.h"
#include "communication/mailmerge/ApercuCourrier.h"
#include "communication/mailmerge/FicheImpLettreType.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "print/PagesDessineesEssai.h"
#include "print/dialogs/PatienterImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "recordstore/Stockage.h"
#include "tables/CatalogueTables.h"
#include "tables/EssaiTables.h"
#include "tables/communication/TvlLettreType.h"

namespace tvl {
namespace {

class ImpressionLettresTypes_ : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        cheminAvant_ = CheminBase;
        CheminBase = dossier_.filePath("Ecole.TVL").toStdString();
        ASSERT_TRUE(InitialiserDossiersCourrier());
        convocation = CreerModele("ImprConvocation", "CONVOCATION LIVREE", "CONVOCATION RETOUCHEE");
        relance = CreerModele("ImprRelance", "RELANCE LIVREE", "RELANCE RETOUCHEE");
        // a template of the school's own: no delivered copy
        perdue = CreerModele("ImprPerdue", nullptr, "PERDUE RETOUCHEE");
    }
    void TearDown() override {
        CheminBase = cheminAvant_;
        essai::RendreBase();
    }
    // A template of the letter folder with the edited text; its delivered copy, when given, laid in
    // the originals folder under the same name.
    uint32_t CreerModele(const std::string& libelle, const char* livre, const std::string& retouche) {
        TTvlCourrier c;
        c.Entete.LibelleLettreType = libelle;
        c.DefinirRtf("{\\rtf1\\ansi " + retouche + "\\par}");
        std::string nom = ".COU";
        EXPECT_TRUE(c.Sauver(nom, 255)) << c.DerniereErreur();
        EXPECT_TRUE(CreerLettreType(libelle, 0, 0, 0, nom, 0, true, false));
        const uint32_t n = StockageNumeroRecordCourant(UniteLettresTypes().Table());
        if (livre) {
            TTvlCourrier o;
            o.Entete.LibelleLettreType = libelle;
            o.DefinirRtf(std::string("{\\rtf1\\ansi ") + livre + "\\par}");
            std::string tmp = ".COU";
            EXPECT_TRUE(o.Sauver(tmp, 255));
            std::string octets;
            EXPECT_TRUE(LireFichierEntier(RepertoireCourrier() + tmp, octets));
            const std::string cible = RepertoireOriginaux() + nom;
            EXPECT_FALSE(QFile::exists(win::ToQString(cible))) << cible;
            EXPECT_TRUE(RemplacerFichier(cible, octets));
        }
        return n;
    }

    QTemporaryDir dossier_;
    std::string cheminAvant_;
    essai::OriginauxEssai originaux_;
    essai::GardeCrochet<AdministrationPourEcrans> ecrans_{AdministrationEcrans};
    essai::GardeCrochet<OperationsImprimantesSysteme> systeme_{SystemeImprimante};
    essai::GardeCrochet<OperationsImprimanteCourante> panneau_{ImprimantePanneau};
    uint32_t convocation = 0, relance = 0, perdue = 0;
};

std::string TexteBouton(const QRadioButton* b) { return win::FromQString(b->text()); }

// The choice follows what the list had selected: none leaves only "all", greyed selection at 0.
TEST_F(ImpressionLettresTypes_, LeChoixSuitLaSelectionDeLaListe) {
    test::ImprimantesEssai imprimantes;
    struct Cas {
        std::vector<uint32_t> selection;
        size_t nombre;
        bool selectionActive;
    };
    const std::vector<uint32_t> toutes = {convocation, relance, perdue};
    const Cas cas[] = {
        {{}, 0, false},
        {{relance}, 1, true},
        // five, one given twice: a set
        {{convocation, relance, perdue, 41, 42, relance}, 5, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nombre);
        bool vu = false;
        test::Repondeur<TFicheImpLettreType> r([&](TFicheImpLettreType* f) {
            vu = true;
            EXPECT_EQ(f->RdBtnSelection->isEnabled(), c.selectionActive);
            EXPECT_EQ(f->RdBtnSelection->isChecked(), c.selectionActive);
            EXPECT_EQ(f->RdBtnTous->isChecked(), !c.selectionActive);
            EXPECT_EQ(TexteBouton(f->RdBtnSelection), TraduireCle("EcnImpLettreTypeSelectionnees") + " (" + std::to_string(c.nombre) + ")");
            EXPECT_EQ(TexteBouton(f->RdBtnTous), TraduireCle("EcnImpLettreTypeToutes"));
            EXPECT_EQ(f->ComboBoxNCopie->count(), 10);
            // the form's own words, read from the language files
            EXPECT_EQ(f->LabelNCopie->text().toStdString(), "Nb. de copies : ");
            EXPECT_EQ(f->LabelImprimante->text().toStdString(), "Imprimante : ");
            EXPECT_EQ(f->BtnConfigurer->text().toStdString(), "&Configurer");
            EXPECT_EQ(f->BtnFermer->text().toStdString(), "&Fermer");
            EXPECT_EQ(f->BtnImprimer->text().toStdString(), "&Imprimer");
            EXPECT_EQ(f->ComboBoxNCopie->currentText().toStdString(), "1");
            EXPECT_EQ(f->LabelNomImprimante->text().toStdString(), "Bureau");
            EXPECT_EQ(f->LettresChoisies(), c.selectionActive ? f->LettresSelectionnees : toutes);
            QTest::mouseClick(f->BtnFermer, Qt::LeftButton);
        });
        EXPECT_FALSE(LancerImpressionLettresTypes(c.selection, toutes));
        EXPECT_TRUE(vu);
    }
}

// Three copies of the selected templates, chosen with the keyboard: one job, each copy from a new
// page, the delivered text and not the edited one; the template without an original prints
// nothing and says nothing.
TEST_F(ImpressionLettresTypes_, LesCopiesDesOriginauxDansUnSeulTravail) {
    test::ImprimantesEssai imprimantes({"Bureau"}, "Bureau");
    const std::string pdf = test::ImprimantesEssai::Fichier("Bureau");
    QFile::remove(win::ToQString(pdf));
    test::MessagesScriptes messages;
    test::Repondeur<TFicheImpLettreType> r([&](TFicheImpLettreType* f) {
        f->ComboBoxNCopie->setFocus();
        QTest::keyClick(f->ComboBoxNCopie, Qt::Key_Down);
        QTest::keyClick(f->ComboBoxNCopie, Qt::Key_Down);
        EXPECT_EQ(f->ComboBoxNCopie->currentText().toStdString(), "3");
        QTest::mouseClick(f->BtnImprimer, Qt::LeftButton);
    });
    const std::vector<uint32_t> choisies = {relance, perdue, convocation};
    ASSERT_TRUE(LancerImpressionLettresTypes(choisies, std::vector<uint32_t>{convocation, relance, perdue}));
    EXPECT_TRUE(messages.Textes.empty()) << messages.Textes.front();
    const std::string info = test::Poppler("pdfinfo", {win::ToQString(pdf)});
    EXPECT_EQ(test::ChampPdfinfo(info, "Pages"), "6") << info;
    // in the list's order (the set's): the first template created comes first
    const char* attendu[] = {"CONVOCATION LIVREE", "CONVOCATION LIVREE", "CONVOCATION LIVREE",
                             "RELANCE LIVREE",     "RELANCE LIVREE",     "RELANCE LIVREE"};
    for (int p = 1; p <= 6; ++p) {
        const std::string page = test::Poppler("pdftotext", {"-layout", "-f", QString::number(p), "-l", QString::number(p), win::ToQString(pdf), "-"});
        EXPECT_NE(page.find(attendu[p - 1]), std::string::npos) << p << ": " << page;
        EXPECT_EQ(page.find("RETOUCHEE"), std::string::npos) << p << ": " << page;
    }
}

// "All" prints every listed template once, even with a selection made in the list.
TEST_F(ImpressionLettresTypes_, ToutesLesLettresDeLaListe) {
    test::ImprimantesEssai imprimantes({"Bureau"}, "Bureau");
    const std::string pdf = test::ImprimantesEssai::Fichier("Bureau");
    QFile::remove(win::ToQString(pdf));
    test::Repondeur<TFicheImpLettreType> r([&](TFicheImpLettreType* f) {
        QTest::mouseClick(f->RdBtnTous, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(f->BtnImprimer, Qt::LeftButton);
    });
    ASSERT_TRUE(LancerImpressionLettresTypes(std::vector<uint32_t>{relance}, std::vector<uint32_t>{perdue, relance, convocation}));
    const std::string texte = test::Poppler("pdftotext", {"-layout", win::ToQString(pdf), "-"});
    EXPECT_EQ(test::ChampPdfinfo(test::Poppler("pdfinfo", {win::ToQString(pdf)}), "Pages"), "2");
    EXPECT_LT(texte.find("CONVOCATION LIVREE"), texte.find("RELANCE LIVREE")) << texte;
}

// Nothing deliverable chosen: no job at all, no message.
TEST_F(ImpressionLettresTypes_, SansOriginalRienNestImprime) {
    test::ImprimantesEssai imprimantes({"Bureau"}, "Bureau");
    const std::string pdf = test::ImprimantesEssai::Fichier("Bureau");
    QFile::remove(win::ToQString(pdf));
    test::MessagesScriptes messages;
    test::Repondeur<TFicheImpLettreType> r([&](TFicheImpLettreType* f) { QTest::mouseClick(f->BtnImprimer, Qt::LeftButton); });
    EXPECT_TRUE(LancerImpressionLettresTypes(std::vector<uint32_t>{perdue}, std::vector<uint32_t>{perdue}));
    EXPECT_FALSE(QFile::exists(win::ToQString(pdf)));
    EXPECT_TRUE(messages.Textes.empty()) << messages.Textes.front();
}

// "Interrompre" clicked on the wait window, and confirmed, while the first template goes to the
// printer: the run stops before the next one, what was printed goes out.
TEST_F(ImpressionLettresTypes_, UneInterruptionArreteAvantLaLettreSuivante) {
    test::ImprimantesEssai imprimantes({"Bureau"}, "Bureau");
    const std::string pdf = test::ImprimantesEssai::Fichier("Bureau");
    QFile::remove(win::ToQString(pdf));
    test::MessagesScriptes oui(vcl::mrYes);
    int clics = 0;
    const auto ouvrir = SystemeImprimante.Ouvrir;
    SystemeImprimante.Ouvrir = [ouvrir, &clics](const std::string& nom) {
        if (PatienterImp && PatienterImp->Interrompre->isVisible() && !PatienterImp->Interrompu) {
            ++clics;
            QTest::mouseClick(PatienterImp->Interrompre, Qt::LeftButton);
        }
        return ouvrir(nom);
    };
    test::Repondeur<TFicheImpLettreType> r([&](TFicheImpLettreType* f) { QTest::mouseClick(f->BtnImprimer, Qt::LeftButton); });
    ASSERT_TRUE(LancerImpressionLettresTypes(std::vector<uint32_t>{convocation, relance}, std::vector<uint32_t>{convocation, relance}));
    EXPECT_EQ(clics, 1);
    ASSERT_EQ(oui.Textes.size(), 1u);  // the confirmation of the interruption, nothing else
    const std::string texte = test::Poppler("pdftotext", {"-layout", win::ToQString(pdf), "-"});
    EXPECT_EQ(test::ChampPdfinfo(test::Poppler("pdfinfo", {win::ToQString(pdf)}), "Pages"), "1");
    EXPECT_NE(texte.find("CONVOCATION LIVREE"), std::string::npos) << texte;
    EXPECT_EQ(texte.find("RELANCE"), std::string::npos) << texte;
}

// Without any printer: the message at opening, no printer named and nothing to set up; the
// preview still opens, "Imprimer" says why it cannot and the dialog stays.
TEST_F(ImpressionLettresTypes_, SansImprimanteLApercuResteDisponible) {
    test::ImprimantesEssai imprimantes({}, "");
    test::MessagesScriptes messages;
    bool apercu = false, reste = false;
    test::Repondeur<TNewFicheApercuCourrier> a([&](TNewFicheApercuCourrier* f) {
        apercu = true;
        EXPECT_NE(f->Courrier->Editeur()->toPlainText().toStdString().find("RELANCE RETOUCHEE"), std::string::npos);
        QTest::mouseClick(f->BtnFermer, Qt::LeftButton);
    });
    test::Repondeur<TFicheImpLettreType> r([&](TFicheImpLettreType* f) {
        EXPECT_TRUE(f->LabelNomImprimante->text().isEmpty());
        EXPECT_FALSE(f->BtnConfigurer->isEnabled());
        QTest::mouseClick(f->BtnApercu, Qt::LeftButton);
        QTest::mouseClick(f->BtnImprimer, Qt::LeftButton);
        reste = f->isVisible();
        QTest::mouseClick(f->BtnFermer, Qt::LeftButton);
    });
    EXPECT_FALSE(LancerImpressionLettresTypes(std::vector<uint32_t>{relance}, std::vector<uint32_t>{relance}));
    EXPECT_TRUE(apercu);
    EXPECT_TRUE(reste);
    ASSERT_EQ(messages.Textes.size(), 2u);
    EXPECT_EQ(messages.Textes[0], TraduireCle("EcnPublipostageAucuneImprimante"));
    EXPECT_EQ(messages.Textes[1], TraduireCle("EcnPublipostageAucuneImprimante"));
}

} // namespace
} // namespace tvl
