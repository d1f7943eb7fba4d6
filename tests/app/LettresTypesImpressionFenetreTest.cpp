// The letter templates printed from the communication tab of the real main window by an office user
// logged in through the login window, who may read the templates but not edit them: two templates
// picked with the mouse (a click, then Ctrl and a click), Ctrl+P, two copies chosen with the keys,
// "Imprimer" on the queue of a private print service; the job the queue received read back.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "OriginauxEssai.h"
#include "../controls/Ecran.h"
#include "../print/ImpressionEssai.h"
#include "../print/PagesDessineesEssai.h"
#include "FenetreDemoEssai.h"
#include "basefile/OuvertureBase.h"
#include "ServiceImpressionEssai.h"
#include "communication/archive/ConteneurCommunication.h"
#include "communication/letters/DocumentCourrier.h"
#include "communication/letters/FicheLettreType.h"
#include "communication/letters/FichiersCourrier.h"
#include "communication/mailmerge/ApercuCourrier.h"
#include "communication/mailmerge/FicheImpLettreType.h"
#include "controls/VclListeTriee.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "print/device/VyxPrinter.h"
#include "recordstore/Stockage.h"
#include "tables/communication/TvlLettreType.h"

namespace tvl::essai_demo {
namespace {

const QString kOriginauxLivres = QStringLiteral(TVL_BINARY_DIR "/Originaux/");

class LettresTypesImpression : public FenetreSurDemo {
protected:
    static TVyxStringList* Liste() { return ListeLettresTypes()->Liste; }
    static QPoint Cellule(int colonne, int rangee) {
        vcl::TRect r;
        Liste()->RectangleCellule(colonne, rangee, r);
        return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    static int Rangee(uint32_t lettre) {
        const std::vector<uint32_t> lignes = LignesListeLettresTypes();
        const auto i = std::find(lignes.begin(), lignes.end(), lettre);
        return i == lignes.end() ? -1 : int(i - lignes.begin()) + PremiereLigneLettresTypes();
    }
    static uint32_t Lettre(const std::string& libelle) {
        if (!TrouverLettreTypeParLibelle(libelle)) return 0;
        return NumeroCourant(UniteLettresTypes());
    }
    static std::string Fichier(uint32_t lettre) {
        const std::optional<LettreType> r = LireEnregistrement<LettreType>(lettre);
        return r ? r->Fichier.Texte() : std::string();
    }
    // The delivered copy of a template laid in the test's originals folder.
    static void PoserOriginal(const std::string& fichier) {
        const QString source = kOriginauxLivres + win::ToQString(fichier), cible = win::ToQString(RepertoireOriginaux() + fichier);
        ASSERT_TRUE(QFile::exists(source)) << source.toStdString();
        if (QFile::exists(cible)) return;
        ASSERT_TRUE(QFile::copy(source, cible));
    }
    ::essai::OriginauxEssai originaux_;
};

TEST_F(LettresTypesImpression, LeBureauImprimeDeuxCopiesDeDeuxLettresTypesSurLaFile) {
    ::essai::ServiceImpressionEssai cups;
    if (!cups.Installe()) GTEST_SKIP() << cups.Raison();
    ASSERT_TRUE(cups.Pret()) << cups.Raison();
    ::essai::GardeCrochet<OperationsImprimantesSysteme> systeme(SystemeImprimante);
    ReinitialiserSystemeImprimante();
    LibererVyxPrinter();
    ASSERT_EQ(SystemeImprimante.ParDefaut(), cups.File());

    ASSERT_NO_FATAL_FAILURE(OuvrirAvecDroits({Droit::SBAutoriserEditionLettreType, Droit::SBAccesCourrierResponsable}, 1280, 860));
    ASSERT_TRUE(CliquerOnglet(kOngletCommunication));
    ASSERT_TRUE(PageLettresTypesAffichee());
    const uint32_t retenue = Lettre("Retenue"), avertissement = Lettre("Avertissement");
    ASSERT_NE(retenue, 0u);
    ASSERT_NE(avertissement, 0u);
    const std::string fichierRetenue = Fichier(retenue);
    ASSERT_NO_FATAL_FAILURE(PoserOriginal(fichierRetenue));
    ASSERT_NO_FATAL_FAILURE(PoserOriginal(Fichier(avertissement)));
    const int r1 = Rangee(retenue), r2 = Rangee(avertissement);
    ASSERT_GE(r1, 0);
    ASSERT_GE(r2, 0);
    QTest::mouseClick(Liste()->Client(), Qt::LeftButton, {}, Cellule(0, r1));
    essai_coquille::TournerJusquAOisivete();
    QTest::mouseClick(Liste()->Client(), Qt::LeftButton, Qt::ControlModifier, Cellule(0, r2));
    essai_coquille::TournerJusquAOisivete();
    const bool modifieeAvant = BaseModifiee();

    int formes = 0;
    std::string imprimante, choix;
    test::Repondeur<TFicheImpLettreType> repondeur([&](TFicheImpLettreType* d) {
        ++formes;
        imprimante = d->LabelNomImprimante->text().toStdString();
        choix = win::FromQString(d->RdBtnSelection->text());
        EXPECT_TRUE(d->RdBtnSelection->isChecked());
        d->ComboBoxNCopie->setFocus();
        QTest::keyClick(d->ComboBoxNCopie, Qt::Key_Down);
        test::SauverImage(d, "impression-lettres-types-bureau-sans-edition");
        QTest::mouseClick(d->BtnImprimer, Qt::LeftButton);
    });
    ASSERT_NO_FATAL_FAILURE(CtrlP());
    ASSERT_EQ(formes, 1) << EtatCtrlP;
    EXPECT_TRUE(messages.empty()) << essai_coquille::MessagesVus(messages);
    EXPECT_EQ(choix, TraduireCle("EcnImpLettreTypeSelectionnees") + " (2)");
    EXPECT_NE(imprimante.find(cups.File()), std::string::npos) << imprimante;

    const std::string travail = cups.AttendreTravail();
    ASSERT_FALSE(travail.empty()) << cups.Journal().toStdString();
    const std::string info = test::Poppler("pdfinfo", {QString::fromStdString(travail)});
    const int pages = std::atoi(test::ChampPdfinfo(info, "Pages").c_str());
    // one job: each template twice, each copy from a new page
    EXPECT_EQ(pages, 4) << info;
    const std::string texte = test::Poppler("pdftotext", {"-layout", QString::fromStdString(travail), "-"});
    // each template's own text twice, its merge fields unfilled
    auto fois = [&texte](const std::string& m) {
        size_t n = 0;
        for (size_t p = texte.find(m); p != std::string::npos; p = texte.find(m, p + 1)) ++n;
        return n;
    };
    EXPECT_EQ(fois("Objet : retenue de"), 2u) << texte;
    EXPECT_EQ(fois("Objet : avertissement"), 2u) << texte;
    // printing wrote nothing into the base: the template's record as it was, nothing to save
    EXPECT_EQ(Fichier(retenue), fichierRetenue);
    EXPECT_EQ(BaseModifiee(), modifieeAvant);
}

// No printer on the machine: the same user, nothing selected, Ctrl+P; the message at opening, only
// "all" to choose, the preview shows the templates, "Imprimer" says why it cannot and the dialog
// stays until "Fermer".
TEST_F(LettresTypesImpression, SansImprimanteLeBureauGardeLApercu) {
    test::ImprimantesEssai aucune({}, "");
    ASSERT_NO_FATAL_FAILURE(OuvrirAvecDroits({Droit::SBAutoriserEditionLettreType, Droit::SBAccesCourrierResponsable}, 1280, 860));
    ASSERT_TRUE(CliquerOnglet(kOngletCommunication));
    ASSERT_TRUE(PageLettresTypesAffichee());
    ASSERT_EQ(::essai::PoserCorpsLettresTypes(kOriginauxLivres), "");
    // the list's selection emptied: a click on its title row
    QTest::mouseClick(Liste()->Client(), Qt::LeftButton, {}, Cellule(0, 0));
    essai_coquille::TournerJusquAOisivete();
    int apercus = 0;
    bool resteOuverte = false, selectionGrisee = false;
    std::string choix;
    test::Repondeur<TNewFicheApercuCourrier> apercu([&](TNewFicheApercuCourrier* a) {
        ++apercus;
        // the first template of the list as it stands in the letter folder
        EXPECT_GE(a->WPPreview1->NombrePages(), 1) << a->FichierCourant;
        EXPECT_FALSE(a->Courrier->Editeur()->toPlainText().trimmed().isEmpty()) << a->FichierCourant;
        QTest::qWait(50);
        test::SauverImage(a, "impression-lettres-types-apercu-bureau-sans-imprimante");
        QTest::mouseClick(a->BtnFermer, Qt::LeftButton);
    });
    test::Repondeur<TFicheImpLettreType> repondeur([&](TFicheImpLettreType* d) {
        selectionGrisee = !d->RdBtnSelection->isEnabled() && d->RdBtnTous->isChecked();
        choix = win::FromQString(d->RdBtnSelection->text());
        EXPECT_TRUE(d->LabelNomImprimante->text().isEmpty());
        EXPECT_FALSE(d->BtnConfigurer->isEnabled());
        // "all" is every template the list shows, its headers left out
        const std::vector<uint32_t> lignes = LignesListeLettresTypes();
        const auto entete = [](uint32_t p) { return std::find(std::begin(kEntetesLettresTypes), std::end(kEntetesLettresTypes), p) != std::end(kEntetesLettresTypes); };
        EXPECT_EQ(d->ToutesLettres.size(), lignes.size() - size_t(std::count_if(lignes.begin(), lignes.end(), entete)));
        test::SauverImage(d, "impression-lettres-types-bureau-sans-imprimante");
        QTest::mouseClick(d->BtnApercu, Qt::LeftButton);
        QTest::mouseClick(d->BtnImprimer, Qt::LeftButton);
        resteOuverte = d->isVisible();
        QTest::mouseClick(d->BtnFermer, Qt::LeftButton);
    });
    ASSERT_NO_FATAL_FAILURE(CtrlP());
    EXPECT_TRUE(selectionGrisee);
    EXPECT_EQ(choix, TraduireCle("EcnImpLettreTypeSelectionnees") + " (0)");
    EXPECT_EQ(apercus, 1);
    EXPECT_TRUE(resteOuverte);
    ASSERT_EQ(messages.size(), 2u) << essai_coquille::MessagesVus(messages);
    EXPECT_EQ(messages[0], TraduireCle("EcnPublipostageAucuneImprimante"));
    EXPECT_EQ(messages[1], TraduireCle("EcnPublipostageAucuneImprimante"));
}

} // namespace
} // namespace tvl::essai_demo
