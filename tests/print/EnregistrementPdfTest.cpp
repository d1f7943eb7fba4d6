// A printout saved as PDF: the save dialog's proposal (the print job's title, the folder last used),
// replacing a file only after the question, and the file written beside its target then renamed over
// it, so that a folder that takes no file, a full disk or a name taken by a folder leave no half file,
// the previous file whole and a message naming the file. The preview's own button saves the same way.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <cerrno>
#include <functional>

#include "GardeCrochet.h"
#include "ImpressionEssai.h"
#include "controls/Ecran.h"
#include "objectdb/Traduction.h"
#include "platform/report/PreviewWindow.h"
#include "print/dialogs/SortiePdf.h"
#include "print/dialogs/VclDlgs.h"
#include "recordstore/NetFile.h"

namespace tvl {
namespace {

std::string TextePdf(const std::string& chemin) {
    return test::Poppler("pdftotext", {"-layout", QString::fromStdString(chemin), "-"});
}

std::string LireFichierEssai(const std::string& chemin) {
    QFile f(QString::fromStdString(chemin));
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

void EcrireFichierEssai(const std::string& chemin, const std::string& contenu) {
    QFile f(QString::fromStdString(chemin));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenu.data(), static_cast<qint64>(contenu.size()));
}

// The save dialog answered as a user does: the name typed over the proposal, Enter.
void RepondreNom(TVyxOpenDialog* d, const std::string& chemin, std::string* propose, std::string* dossier) {
    auto* nom = qobject_cast<QLineEdit*>(d->Standard("fileNameEdit"));
    ASSERT_NE(nom, nullptr);
    if (propose) *propose = nom->text().toStdString();
    if (dossier) *dossier = d->directory().absolutePath().toStdString();
    nom->setText(QString::fromStdString(chemin));
    QTest::keyClick(nom, Qt::Key_Return);
}

class EnregistrementPdf : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dossier_.isValid());
        imp_.R.TitreDocument = "Liste des classes : 3e/4e";
        imp_.R.CalculerMiseEnPage();
        ASSERT_TRUE(imp_.Preparer());
    }
    std::string Chemin(const char* nom) const { return dossier_.path().toStdString() + "/" + nom; }
    // Nothing but the target in the folder: no provisional file left behind.
    std::vector<std::string> Fichiers() const {
        std::vector<std::string> noms;
        for (const QString& n : QDir(dossier_.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
            noms.push_back(n.toStdString());
        return noms;
    }

    essai::GardeCrochet<decltype(PannesFichierSimulees)> pannes_{PannesFichierSimulees};
    QTemporaryDir dossier_;
    test::ImpressionEssai imp_{5};
};

// Each failure leaves the previous file as it was and says which file it could not write.
TEST_F(EnregistrementPdf, UnEchecLaisseLAncienFichierEntier) {
    const struct {
        const char* nom;
        const char* operation;  // the file operation that fails, with its error
        int erreur;
        bool dossier;           // the name is a folder's
        const char* raison;
    } cas[] = {
        {"written and renamed", nullptr, 0, false, nullptr},
        {"a folder that takes no file", "creer", EACCES, false, "ImpressionPdfDossierProtege"},
        {"a read-only medium", "creer", EROFS, false, "ImpressionPdfDossierProtege"},
        {"a full disk", "ecrire", ENOSPC, false, "ImpressionPdfDisquePlein"},
        {"a full disk at the push", "vider", ENOSPC, false, "ImpressionPdfDisquePlein"},
        {"the rename refused", "renommer", EACCES, false, "ImpressionPdfDossierProtege"},
        {"a name taken by a folder", nullptr, 0, true, "ImpressionPdfNomDeDossier"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const std::string cible = Chemin(c.dossier ? "Classes" : "Classes.pdf");
        QFile::remove(QString::fromStdString(Chemin("Classes.pdf")));
        if (c.dossier) {
            ASSERT_TRUE(QDir(dossier_.path()).mkpath("Classes"));
        } else {
            EcrireFichierEssai(cible, "ancien document");
        }
        PannesFichierSimulees = [&c](const char* operation, const std::string&) {
            return c.operation && std::string(operation) == c.operation ? c.erreur : 0;
        };
        test::MessagesScriptes messages;
        const bool ecrit = EcrireRapportPdf(imp_.R, cible);
        PannesFichierSimulees = nullptr;
        EXPECT_EQ(ecrit, c.raison == nullptr);
        if (!c.raison) {
            EXPECT_TRUE(messages.Textes.empty());
            EXPECT_NE(TextePdf(cible).find("NOM005"), std::string::npos);
        } else {
            ASSERT_EQ(messages.Textes.size(), 1u);
            EXPECT_NE(messages.Textes[0].find(cible), std::string::npos) << messages.Textes[0];
            EXPECT_NE(messages.Textes[0].find(TraduireCle(c.raison)), std::string::npos) << messages.Textes[0];
            if (!c.dossier) {
                EXPECT_EQ(LireFichierEssai(cible), "ancien document");
            }
        }
        EXPECT_EQ(Fichiers(), std::vector<std::string>{c.dossier ? "Classes" : "Classes.pdf"});
        if (c.dossier) {
            ASSERT_TRUE(QDir(QString::fromStdString(cible)).removeRecursively());
        }
    }
}

// The dialog proposes the job's title as the name, in the folder of the last PDF once there is one;
// an existing file is replaced only after "Oui", "Non" bringing the dialog back.
TEST_F(EnregistrementPdf, LaBoiteProposeLeTitreEtLeDernierDossier) {
    ASSERT_TRUE(QDir(dossier_.path()).mkpath("Listes"));
    const std::string premier = Chemin("Listes/Premier.pdf");
    std::string propose, dossierPropose;
    {
        test::Repondeur<TVyxOpenDialog> u([&](TVyxOpenDialog* d) { RepondreNom(d, premier, &propose, nullptr); });
        ASSERT_TRUE(EnregistrerRapportPdf(imp_.R, imp_.R.TitreDocument));
    }
    EXPECT_EQ(propose, "Liste des classes - 3e-4e.pdf");
    EXPECT_NE(TextePdf(premier).find("NOM001"), std::string::npos);

    // the second save opens in that folder; the same name asked twice: "Non", then "Oui"
    EcrireFichierEssai(Chemin("Listes/Second.pdf"), "ancien document");
    std::vector<std::string> questions;
    int reponses = 0;
    essai::GardeCrochet<TProcAfficherMessage> message(ProcAfficherMessage);
    ProcAfficherMessage = [&](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
        questions.push_back(t);
        return ++reponses == 1 ? vcl::mrNo : vcl::mrYes;
    };
    {
        int boites = 0;
        test::Repondeur<TVyxOpenDialog> u([&](TVyxOpenDialog* d) {
            ++boites;
            RepondreNom(d, Chemin("Listes/Second.pdf"), nullptr, &dossierPropose);
        });
        ASSERT_TRUE(EnregistrerRapportPdf(imp_.R, ""));
        EXPECT_EQ(boites, 2);
    }
    EXPECT_EQ(dossierPropose, QDir(QString::fromStdString(Chemin("Listes"))).absolutePath().toStdString());
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_NE(questions[0].find("Second.pdf"), std::string::npos);
    EXPECT_NE(TextePdf(Chemin("Listes/Second.pdf")).find("NOM003"), std::string::npos);

    // cancelled: nothing written, no message
    test::Repondeur<TVyxOpenDialog> annuler([](TVyxOpenDialog* d) { d->reject(); });
    questions.clear();
    EcrireFichierEssai(Chemin("Listes/Second.pdf"), "ancien document");
    EXPECT_FALSE(EnregistrerRapportPdf(imp_.R, ""));
    EXPECT_TRUE(questions.empty());
    EXPECT_EQ(LireFichierEssai(Chemin("Listes/Second.pdf")), "ancien document");
}

// From the preview: its button saves the pages shown and the window stays open for paper.
TEST_F(EnregistrementPdf, LeBoutonDeLApercu) {
    const std::string cible = Chemin("Apercu.pdf");
    bool ouvertApres = false, visible = false;
    test::Repondeur<TVyxOpenDialog> nom([&](TVyxOpenDialog* d) { RepondreNom(d, cible, nullptr, nullptr); });
    test::Repondeur<report::PreviewWindow> apercu([&](report::PreviewWindow* w) {
        auto* bouton = w->findChild<QToolButton*>("BtnEnregistrerPdf");
        ASSERT_NE(bouton, nullptr);
        visible = bouton->isVisible();
        QTest::mouseClick(bouton, Qt::LeftButton);
        ouvertApres = w->isVisible();
        w->reject();
    });
    EXPECT_FALSE(imp_.R.LancerImpression(true, false));
    EXPECT_TRUE(visible);
    EXPECT_TRUE(ouvertApres);
    const std::string info = test::Poppler("pdfinfo", {QString::fromStdString(cible)});
    EXPECT_EQ(test::ChampPdfinfo(info, "Pages"), "1") << info;
    EXPECT_NE(TextePdf(cible).find("NOM004"), std::string::npos);
    EXPECT_FALSE(imp_.R.PrintedFromPreview());
}

} // namespace
} // namespace tvl
