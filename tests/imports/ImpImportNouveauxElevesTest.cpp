// The printout of an import's two pupil lists, printed to the office printer (a PDF read back with
// pdftotext) from its panel with the mouse, the administrator logged in: both lists empty (page 1
// carries both messages), a left list longer than a page (its titles on every page it reaches, the
// right list's stopping after its last page), the deletion mark as "V" in black and white and as a
// picture in colour, the right list named after the import it comes from, and the end-of-import
// report's use saved as a PDF from the panel's button.
#include "imports/common/ImpImportNouveauxEleves.h"

#include <gtest/gtest.h>

#include "UtilisateursEssai.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "controls/Ecran.h"
#include "controls/LiensCoquille.h"
#include "objectdb/Traduction.h"
#include "platform/Modules.h"
#include "platform/windows/CodePages.h"
#include "print/ImpressionEssai.h"
#include "print/ModulesPrint.h"
#include "print/PagesDessineesEssai.h"
#include "print/device/VyxPrinter.h"
#include "print/dialogs/VclDlgs.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/VclQrImprimante.h"

namespace tvl {
namespace {

using O = TOrigineNouveauxEleves;

class ImpImportNouveauxEleves : public ::testing::Test {
protected:
    // The test main starts the layers up to the dialogs: the print layer's own modules are started here.
    static void SetUpTestSuite() { impression_.Initialiser({ModulesPrint()}); }
    static void TearDownTestSuite() { impression_.Finaliser(); }

    essai::ConnexionEssai connexion;
    test::ImprimantesEssai imprimantes_;
    test::MessagesScriptes messages_;
    ResultatPassage passage;

    void SetUp() override {
        ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
        ViderOptions();
        VyxPrinter().SetPrinterIndex(0);
        std::remove(Pdf().c_str());
    }
    void TearDown() override {
        LibererFichesOuvertes();
        ViderOptions();
    }
    static void ViderOptions() {
        if (TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes("impImportNouveauxElevesGEP")) p->Vider();
    }
    static std::string Pdf() { return test::ImprimantesEssai::Fichier("Bureau"); }
    static std::string U(const std::string& texte) { return win::Cp1252ToUtf8(texte); }
    static bool Contient(const std::string& texte, const std::string& mot) { return texte.find(U(mot)) != std::string::npos; }
    static std::string Titre(const char* cle, size_t n) { return TraduireCle(cle) + " " + std::to_string(n); }

    // n pupils NOM001 Prenom1...
    static std::vector<EleveImportImprime> Eleves(const char* prefixe, size_t n, std::vector<bool> marques = {}) {
        std::vector<EleveImportImprime> v;
        for (size_t i = 1; i <= n; ++i) {
            char nom[32];
            std::snprintf(nom, sizeof nom, "%s%03zu", prefixe, i);
            v.push_back({nom, "Prenom" + std::to_string(i), i <= marques.size() && marques[i - 1]});
        }
        return v;
    }

    // The printout opened as its callers open it; `choisir` acts on the panel before Imprimer is
    // clicked. False when no form was shown.
    bool Imprimer(ListesNouveauxEleves listes, const std::function<void(TFicheImpImportNouveauxEleves&)>& choisir = {},
                  bool enPdf = false) {
        bool ouvert = false, ferme = false;
        passage = {};
        {
            test::Repondeur<TFicheImpImportNouveauxEleves> r([&](TFicheImpImportNouveauxEleves* f) {
                ouvert = true;
                if (choisir) choisir(*f);
                QTest::mouseClick(enPdf ? f->QRVCLImprimante1->BtnPdf : f->QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
                passage = f->DernierPassage;
                // printed: the form has done its work and closes itself
                ferme = f->ModalResult() != vcl::mrNone;
                if (f->isVisible()) f->Close();
            });
            ImprimerImportNouveauxEleves(std::move(listes));
        }
        EXPECT_TRUE(!ouvert || ferme || !passage.Imprime);
        return ouvert;
    }
    // The words of a page of the PDF that read so.
    static int Mots(int page, const std::string& mot) {
        int n = 0;
        for (const test::MotPdf& m : test::MotsPdf(Pdf())) n += m.page == page && m.texte == mot;
        return n;
    }
    static void Image(const std::string& nom, int page = 1) {
        test::Poppler("pdftoppm", {"-png", "-r", "60", "-f", QString::number(page), "-l", QString::number(page), "-singlefile",
                                   QString::fromStdString(Pdf()), QString::fromStdString(test::DossierArtefacts() + "/" + nom)});
    }

    static inline SequenceModules impression_;
};

// A page counts the pages a list reaches: none for an empty list, exactly full pages without one more.
TEST(PagesListeImportNouveauxEleves, PagesAtteintes) {
    struct Cas {
        uint32_t N, P, Pages;
    };
    for (const Cas& c : {Cas{0, 40, 0}, Cas{1, 40, 1}, Cas{40, 40, 1}, Cas{41, 40, 2}, Cas{80, 40, 2}, Cas{5, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.N) + " / " + std::to_string(c.P));
        EXPECT_EQ(PagesListeImportNouveauxEleves(c.N, c.P), c.Pages);
    }
}

// No new pupil and no pupil gone: one page carrying both messages, and no column header; the right
// list's message names the import it comes from.
TEST_F(ImpImportNouveauxEleves, ListesVidesLesDeuxMessagesEnPageUn) {
    struct Cas {
        const char* Nom;
        O Origine;
        const char* Aucun;
        const char* Autre;
    };
    const Cas cas[] = {
        {"the older database's import", O::Gep, "EcnImpImportNouveauxElevesGEPTousLesElevesSontDansGEP",
         "EcnImpImportNouveauxElevesTousDansExtrait"},
        {"the ministry's extract", O::Extrait, "EcnImpImportNouveauxElevesTousDansExtrait",
         "EcnImpImportNouveauxElevesGEPTousLesElevesSontDansGEP"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        std::remove(Pdf().c_str());
        ASSERT_TRUE(Imprimer({c.Origine, {}, {}}));
        EXPECT_TRUE(passage.Imprime);
        EXPECT_EQ(passage.Lignes, 1u);
        ASSERT_EQ(test::PagesImprimees(), 1);
        const std::string p = test::PageImprimee(1);
        EXPECT_TRUE(Contient(p, TraduireCle("EcnImpImportNouveauxElevesGEPAucunNouvelEleve"))) << p;
        EXPECT_TRUE(Contient(p, TraduireCle(c.Aucun))) << p;
        EXPECT_FALSE(Contient(p, TraduireCle(c.Autre))) << p;
        EXPECT_FALSE(Contient(p, TraduireCle("EcnMAJElevesPostImportGEPSuppr"))) << p;
        EXPECT_TRUE(Contient(p, TraduireCle("EcnImpImportNouveauxElevesGEPImportDesNouveauxEleves"))) << "the page title\n" << p;
        EXPECT_TRUE(messages_.Textes.empty());
    }
    Image("import-nouveaux-eleves-vide-superviseur");
}

// More new pupils than a page holds: every page they reach carries their title and header, the rows
// go on in order; the pupils gone, fewer, have theirs on page 1 only. A left list filling exactly
// its pages gives no title on the page after them.
TEST_F(ImpImportNouveauxEleves, ListeGaucheSurPlusieursPages) {
    const size_t kNouveaux = 150, kAbsents = 4;
    ASSERT_TRUE(Imprimer({O::Gep, Eleves("NOUVEAU", kNouveaux), Eleves("PARTI", kAbsents)}));
    const uint32_t P = passage.LignesParPage;
    ASSERT_GT(P, kAbsents);
    ASSERT_LT(P, kNouveaux) << "the list fits one page: add rows";
    const int pages = int((kNouveaux + P - 1) / P);
    ASSERT_EQ(passage.Lignes, kNouveaux);
    ASSERT_EQ(test::PagesImprimees(), pages);
    const std::string titreNouveaux = Titre("EcnMAJElevesPostImportGEPNouveauxEleves", kNouveaux);
    const std::string titreAbsents = Titre("EcnMAJElevesPostImportGEPElevesGEP", kAbsents);
    for (int page = 1; page <= pages; ++page) {
        SCOPED_TRACE(page);
        const std::string p = test::PageImprimee(page);
        EXPECT_TRUE(Contient(p, titreNouveaux)) << p;
        EXPECT_EQ(Contient(p, titreAbsents), page == 1) << p;
        EXPECT_EQ(Contient(p, TraduireCle("EcnMAJElevesPostImportGEPSuppr")), page == 1) << p;
        EXPECT_EQ(Mots(page, U(TraduireCle("EcnMAJElevesPostImportGEPNom"))), page == 1 ? 2 : 1) << "the headers";
        // the first and the last new pupil of the page, in order
        char premier[32], dernier[32];
        std::snprintf(premier, sizeof premier, "NOUVEAU%03u Prenom%u", (page - 1) * P + 1, (page - 1) * P + 1);
        const uint32_t fin = std::min<uint32_t>(page * P, kNouveaux);
        std::snprintf(dernier, sizeof dernier, "NOUVEAU%03u Prenom%u", fin, fin);
        EXPECT_TRUE(Contient(p, premier)) << premier;
        EXPECT_TRUE(Contient(p, dernier)) << dernier;
        EXPECT_LT(p.find(premier), p.find(dernier));
    }
    EXPECT_TRUE(Contient(test::PageImprimee(1), "PARTI004 Prenom4"));
    Image("import-nouveaux-eleves-page2-superviseur", 2);

    // exactly one page of new pupils and more pupils gone: page 2 has the right list only
    std::remove(Pdf().c_str());
    ASSERT_TRUE(Imprimer({O::Gep, Eleves("NOUVEAU", P), Eleves("PARTI", P + 3)}));
    ASSERT_EQ(passage.LignesParPage, P);
    ASSERT_EQ(test::PagesImprimees(), 2);
    const std::string p2 = test::PageImprimee(2);
    EXPECT_FALSE(Contient(p2, Titre("EcnMAJElevesPostImportGEPNouveauxEleves", P))) << p2;
    EXPECT_TRUE(Contient(p2, Titre("EcnMAJElevesPostImportGEPElevesGEP", P + 3))) << p2;
    EXPECT_EQ(Mots(2, U(TraduireCle("EcnMAJElevesPostImportGEPNom"))), 1) << "the right list's header alone";
    char dernierParti[32];
    std::snprintf(dernierParti, sizeof dernierParti, "PARTI%03u Prenom%u", P + 3, P + 3);
    EXPECT_TRUE(Contient(p2, dernierParti)) << p2;
}

// The marked pupils gone show "V" in black and white, the picture in colour; the unmarked ones show
// an empty box either way. The black-and-white choice is ticked in the panel and kept for the next
// opening.
TEST_F(ImpImportNouveauxEleves, MarqueEnNoirEtBlanc) {
    const std::vector<bool> marques = {true, false, true, false};
    auto listes = [&] { return ListesNouveauxEleves{O::Gep, Eleves("NOUVEAU", 2), Eleves("PARTI", 4, marques)}; };

    ASSERT_TRUE(Imprimer(listes(), [](TFicheImpImportNouveauxEleves& f) {
        QCheckBox* nb = f.QRVCLImprimante1->CheckNoirEtBlanc;
        ASSERT_FALSE(nb->isChecked());
        QTest::mouseClick(nb, Qt::LeftButton, {}, QPoint(6, nb->height() / 2));
        ASSERT_TRUE(nb->isChecked());
    }));
    ASSERT_TRUE(passage.Imprime);
    EXPECT_EQ(Mots(1, "V"), 2);
    const std::string p = test::PageImprimee(1);
    EXPECT_TRUE(Contient(p, "PARTI001 Prenom1")) << p;
    EXPECT_TRUE(Contient(p, "NOUVEAU002 Prenom2")) << p;
    Image("import-nouveaux-eleves-noir-et-blanc-superviseur");

    // opened again: black and white still ticked; unticked, the marks are pictures
    std::remove(Pdf().c_str());
    bool garde = false;
    ASSERT_TRUE(Imprimer(listes(), [&](TFicheImpImportNouveauxEleves& f) {
        QCheckBox* nb = f.QRVCLImprimante1->CheckNoirEtBlanc;
        garde = nb->isChecked();
        if (garde) QTest::mouseClick(nb, Qt::LeftButton, {}, QPoint(6, nb->height() / 2));
    }));
    EXPECT_TRUE(garde);
    ASSERT_TRUE(passage.Imprime);
    EXPECT_EQ(Mots(1, "V"), 0);
    Image("import-nouveaux-eleves-couleur-superviseur");
}


// The end-of-import report's use: the pupils the extract created and the base's pupils it does not
// hold, none marked, saved as a PDF from the panel's button and read back.
TEST_F(ImpImportNouveauxEleves, RapportDeFinDImportEnPdf) {
    const std::string pdf = test::DossierArtefacts() + "/import-nouveaux-eleves-extrait-superviseur.pdf";
    std::remove(pdf.c_str());
    test::Repondeur<TVyxOpenDialog> boite([&](TVyxOpenDialog* d) {
        auto* nom = qobject_cast<QLineEdit*>(d->Standard("fileNameEdit"));
        ASSERT_NE(nom, nullptr);
        nom->setText(QString::fromStdString(pdf));
        QTest::keyClick(nom, Qt::Key_Return);
    });
    ASSERT_TRUE(Imprimer({O::Extrait, Eleves("CREE", 3), Eleves("ANCIEN", 2)}, {}, true));
    EXPECT_TRUE(passage.Imprime);
    ASSERT_TRUE(QFile::exists(QString::fromStdString(pdf)));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Pdf()))) << "nothing on paper";
    const std::string texte = test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
    EXPECT_TRUE(Contient(texte, Titre("EcnMAJElevesPostImportGEPNouveauxEleves", 3))) << texte;
    EXPECT_TRUE(Contient(texte, Titre("EcnImpImportNouveauxElevesAbsentsExtrait", 2))) << texte;
    EXPECT_FALSE(Contient(texte, TraduireCle("EcnMAJElevesPostImportGEPElevesGEP"))) << texte;
    for (const char* nom : {"CREE001 Prenom1", "CREE003 Prenom3", "ANCIEN001 Prenom1", "ANCIEN002 Prenom2"})
        EXPECT_TRUE(Contient(texte, nom)) << nom;
    // this import deletes nobody: no mark
    for (const test::MotPdf& m : test::MotsPdf(pdf)) EXPECT_NE(m.texte, "V");
    EXPECT_TRUE(messages_.Textes.empty());
}

} // namespace
} // namespace tvl
