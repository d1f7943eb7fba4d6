// The establishment tab of the settings dialog, opened from the settings menu by the supervisor
// logged in with a profiles file: the identity typed field after field from the keyboard (the
// chain ending after the fax), the letterhead edited with the mouse and the keyboard and shown
// centred in the preview, the logo chosen, refused or removed, and all of it read back from the
// base saved and opened again.
#include "Artefacts.h"
#include "ParametresFenetreEssai.h"
#include "dialogs/RepondeurSaisie.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <string>
#include <vector>

#include "admin/parameters/Parametres.h"
#include "admin/settings/Etablissement.h"
#include "admin/settings/ParametresGeneraux.h"
#include "basefile/EnteteBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/OngletsVeto.h"
#include "controls/VclSaisie.h"
#include "objectdb/Traduction.h"
#include "print/device/CanvasDestination.h"
#include "print/device/EnTeteEtablissement.h"
#include "recordstore/NetBases.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"

namespace tvl {
namespace {

using essai_coquille::TournerJusquAOisivete;
using E = TEnTeteEtablissement;

class EtablissementFenetre : public essai_coquille::ParametresFenetreEssai {
public:
    QTemporaryDir dossier;

    void ChoisirDansLeMenu(const std::function<void(TFicheParamGeneraux*)>& pendant) {
        ParametresFenetreEssai::ChoisirDansLeMenu("CmdParametresEtablissement", pendant);
    }
    static void Photo(QWidget* w, const char* nom) { w->grab().save(essai::DossierArtefacts() + "/" + nom, "PNG"); }
    // A bitmap of w × h pixels, grown with zero bytes to `taille` bytes when it is given.
    std::string Bitmap(const char* nom, int w, int h, size_t taille = 0) {
        QImage i(w, h, QImage::Format_RGB32);
        i.fill(QColor(200, 30, 30));
        const QString chemin = dossier.filePath(nom);
        EXPECT_TRUE(i.save(chemin, "BMP"));
        if (taille) {
            QFile f(chemin);
            EXPECT_TRUE(f.open(QIODevice::Append));
            EXPECT_LT(size_t(f.size()), taille);
            f.write(QByteArray(qsizetype(taille - size_t(f.size())), '\0'));
        }
        return chemin.toStdString();
    }
    static std::vector<uint8_t> Lire(const std::string& chemin) {
        QFile f(QString::fromStdString(chemin));
        f.open(QIODevice::ReadOnly);
        const QByteArray o = f.readAll();
        return {o.begin(), o.end()};
    }
};

TEST_F(EtablissementFenetre, IdentiteAuClavierEnTeteALaSourisEtBaseRelue) {
    const std::string departement = "Departement des Bouches-du-Rhone 13";
    ASSERT_EQ(departement.size(), 35u);
    std::string police1, police2;
    BlocEnTete attendu{};
    ChoisirDansLeMenu([&](TFicheParamGeneraux* d) {
        TFicheParametreEtablissement* f = FicheParametreEtablissement;
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(d->Pile->currentWidget(), d->Pages[opEtablissement]);
        ASSERT_TRUE(f->PanelParametresEtablissement->isVisible());
        EXPECT_EQ(f->PageCourante(), 0);

        // a click on the long name, then each field typed and ended with Return opens the next one;
        // the fax ends the chain
        {
            test::RepondeurSaisie r({"Coll\xE8ge Jean Moulin", "12 rue des Lilas", "BP 12", "13001", "MARSEILLE",
                                     "AIX-MARSEILLE", departement, "0491000001", "0491000002", "0491000003"});
            QTest::mouseClick(f->ChampsIdentite[ciNomInfos], Qt::LeftButton);
            for (int i = 0; i < 50 && r.Reponses() < 10; ++i) TournerJusquAOisivete();
            TournerJusquAOisivete();
            EXPECT_EQ(r.Reponses(), 10);
            EXPECT_FALSE(TesterChampSaisieActif());
        }
        EXPECT_EQ(NomInfosEtablissement(), "Coll\xE8ge Jean Moulin");
        EXPECT_EQ(AdresseEtablissement(), "12 rue des Lilas" + std::string(24, ' ') + "BP 12");
        EXPECT_EQ(DepartementEtablissement(), departement.substr(0, 30));
        EXPECT_EQ(FaxEtablissement(), "0491000003");
        EXPECT_EQ(f->ChampsIdentite[ciAdresse2]->Caption(), "BP 12");
        EXPECT_EQ(f->ChampsIdentite[ciDepartement]->Caption(), departement.substr(0, 30));
        {
            test::RepondeurSaisie r({"COLLEGE JEAN MOULIN"});
            QTest::mouseClick(f->PanelNomEtablissement, Qt::LeftButton);
            TournerJusquAOisivete();
        }
        EXPECT_EQ(NomEtablissement(), "COLLEGE JEAN MOULIN");
        EXPECT_EQ(f->PanelNomEtablissement->Caption(), "COLLEGE JEAN MOULIN");
        Photo(d, "parametres-etablissement-identite.png");

        // the letterhead page
        TBarreOngletsVeto* onglets = f->OngletParametreEtablissement;
        QTest::mouseClick(onglets, Qt::LeftButton, {}, onglets->tabRect(1).center());
        ASSERT_EQ(f->PageCourante(), 1);
        QTest::mouseClick(f->Fer_Centrer, Qt::LeftButton);
        EXPECT_TRUE(f->Fer_Centrer->isChecked());
        EXPECT_FALSE(f->Fer_Gauche->isChecked());
        f->Lignes[0]->setFocus();
        f->Lignes[0]->selectAll();
        QTest::keyClicks(f->Lignes[0], "VELMAR");
        // line 1 from 7 to 9 points, line 2 from bold to bold italic, with the arrow keys
        f->Tailles[0]->setFocus();
        QTest::keyClick(f->Tailles[0], Qt::Key_Down);
        QTest::keyClick(f->Tailles[0], Qt::Key_Down);
        f->Styles[1]->setFocus();
        QTest::keyClick(f->Styles[1], Qt::Key_Down);
        police1 = vcl::QStringToAnsi(f->Police1->currentText());
        police2 = vcl::QStringToAnsi(f->Police2->currentText());

        // the edited block, byte for byte: a new base's block with those changes
        const BlocEnTete edite = ParametresBaseCourante().ParametresEtablissement;
        InitialiserEnTeteEtablissement();
        E a = EnTeteBaseCourante();
        ParametresBaseCourante().ParametresEtablissement = edite;
        a.FixerLigne(0, "VELMAR");
        a.FixerTaille(0, 9);
        a.FixerStyle(1, 3);
        a.FixerAlignement(1);
        a.FixerNomPolice1(police1);
        a.FixerNomPolice2(police2);
        attendu = a.Octets;
        const BlocEnTete& b = ParametresBaseCourante().ParametresEtablissement;
        for (size_t i = 0; i < b.size(); ++i) EXPECT_EQ(int(b[i]), int(attendu[i])) << "offset " << i;

        // line 1 drawn bold and centred in the text's space right of the logo
        const QImage apercu = f->CadreCanvas->Bitmap.Image();
        int gauche = 1000, droite = -1;
        for (int y = 8; y < 26; ++y)
            for (int x = 134; x < apercu.width(); ++x)
                if (qGray(apercu.pixel(x, y)) < 100) {
                    gauche = std::min(gauche, x);
                    droite = std::max(droite, x);
                }
        ASSERT_GE(droite, gauche);
        EXPECT_NEAR((gauche + droite) / 2.0, (133 + 252) / 2.0, 4.0);
        Photo(d, "parametres-etablissement-entete.png");

        // a logo twice as wide as high: widths 28 to 168, heights 14 to 84, the height at its maximum
        const std::string large = Bitmap("large.bmp", 200, 100);
        f->OpenPictureDialog1 = [&](const std::string&) { return large; };
        QTest::mouseClick(f->ButtonModifier, Qt::LeftButton);
        EXPECT_EQ(Entete.Logo, Lire(large));
        EXPECT_EQ(f->ScrollW->minimum(), 28);
        EXPECT_EQ(f->ScrollW->maximum(), 168);
        EXPECT_EQ(f->ScrollH->minimum(), 14);
        EXPECT_EQ(f->ScrollH->maximum(), 84);
        EXPECT_EQ(EnTeteBaseCourante().LargeurLogo(), 168);
        EXPECT_EQ(EnTeteBaseCourante().HauteurLogo(), 84);
        EXPECT_EQ(EnTeteBaseCourante().CheminLogo(), large);
        // the height bar's left arrow clicked: the width follows
        QTest::mouseClick(f->ScrollH, Qt::LeftButton, {}, QPoint(4, f->ScrollH->height() / 2));
        EXPECT_EQ(EnTeteBaseCourante().HauteurLogo(), 83);
        EXPECT_EQ(EnTeteBaseCourante().LargeurLogo(), 166);

        // exactly a million bytes is taken without a question; one byte more asks, and No keeps all
        const std::string million = Bitmap("million.bmp", 120, 90, kTailleLogoSansQuestion);
        ASSERT_FALSE(ImageDuFlux(Lire(million)).isNull());
        f->OpenPictureDialog1 = [&](const std::string&) { return million; };
        messages.clear();
        QTest::mouseClick(f->ButtonModifier, Qt::LeftButton);
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(Entete.Logo.size(), kTailleLogoSansQuestion);
        const BlocEnTete avant = ParametresBaseCourante().ParametresEtablissement;
        const std::string trop = Bitmap("trop.bmp", 200, 100, kTailleLogoSansQuestion + 1);
        f->OpenPictureDialog1 = [&](const std::string&) { return trop; };
        QTest::mouseClick(f->ButtonModifier, Qt::LeftButton);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], TraduireCle("EcnParametreEtablissementConfirmationTailleLogo"));
        EXPECT_EQ(Entete.Logo.size(), kTailleLogoSansQuestion);
        EXPECT_EQ(ParametresBaseCourante().ParametresEtablissement, avant);
        EXPECT_EQ(f->Image1.Width(), 120);

        // a file that is no bitmap is refused with its message, nothing changed
        const QString faux = dossier.filePath("faux.bmp");
        {
            QFile ff(faux);
            ASSERT_TRUE(ff.open(QIODevice::WriteOnly));
            ff.write("BM ceci n'est pas une image");
        }
        f->OpenPictureDialog1 = [&](const std::string&) { return faux.toStdString(); };
        messages.clear();
        QTest::mouseDClick(f->CadreCanvas, Qt::LeftButton);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], TraduireCle("EcnParametreEtablissementLogoIllisible"));
        EXPECT_EQ(Entete.Logo.size(), kTailleLogoSansQuestion);
        EXPECT_EQ(ParametresBaseCourante().ParametresEtablissement, avant);

        // the 2:1 logo again, kept for the saved base
        f->OpenPictureDialog1 = [&](const std::string&) { return large; };
        QTest::mouseClick(f->ButtonModifier, Qt::LeftButton);
        attendu = ParametresBaseCourante().ParametresEtablissement;
        Photo(d, "parametres-etablissement-logo.png");
    });
    // the closer gave the drawing destination back
    EXPECT_EQ(DestinationDessin().Image(), nullptr);

    // saved with File > Save, closed and read again from its file
    EnregistrerFermerRouvrir(dossier.filePath("Etablissement.TVL").toStdString());
    EXPECT_EQ(NomEtablissement(), "COLLEGE JEAN MOULIN");
    EXPECT_EQ(NomInfosEtablissement(), "Coll\xE8ge Jean Moulin");
    EXPECT_EQ(AdresseEtablissement(), "12 rue des Lilas" + std::string(24, ' ') + "BP 12");
    EXPECT_EQ(CPEtablissement(), "13001");
    EXPECT_EQ(VilleEtablissement(), "MARSEILLE");
    EXPECT_EQ(AcademieEtablissement(), "AIX-MARSEILLE");
    EXPECT_EQ(DepartementEtablissement(), departement.substr(0, 30));
    EXPECT_EQ(TelSecretariat(), "0491000001");
    EXPECT_EQ(TelScolarite(), "0491000002");
    EXPECT_EQ(FaxEtablissement(), "0491000003");
    EXPECT_EQ(ParametresBaseCourante().ParametresEtablissement, attendu);
    EXPECT_EQ(Entete.Logo, Lire(dossier.filePath("large.bmp").toStdString()));

    // opened again on the base read back: the tab shows it, and removing the logo gives the built-in one
    ChoisirDansLeMenu([&](TFicheParamGeneraux*) {
        TFicheParametreEtablissement* f = FicheParametreEtablissement;
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->ChampsIdentite[ciAdresse1]->Caption(), "12 rue des Lilas" + std::string(24, ' '));
        EXPECT_EQ(f->Lignes[0]->text().toStdString(), "VELMAR");
        EXPECT_TRUE(f->Fer_Centrer->isChecked());
        EXPECT_EQ(f->ScrollW->value(), 168);
        QTest::mouseClick(f->OngletParametreEtablissement, Qt::LeftButton, {}, f->OngletParametreEtablissement->tabRect(1).center());
        QTest::mouseClick(f->ButtonSupprimer, Qt::LeftButton);
        EXPECT_TRUE(Entete.Logo.empty());
        EXPECT_EQ(EnTeteBaseCourante().CheminLogo(), "");
        EXPECT_EQ(f->Image1.Width(), 266);
        EXPECT_EQ(EnTeteBaseCourante().HauteurLogo(), 84);
        EXPECT_EQ(EnTeteBaseCourante().LargeurLogo(), 133);
    });
}

// With the built-in logo the tab sets the logo's height to its maximum as it fills itself: nothing
// is written when that changes nothing, and a change is a journalled one, kept by the base closed
// without a save.
TEST_F(EtablissementFenetre, LeLogoIntegreOuvertNEcritQueCeQuiChangeEtLeJournalise) {
    ASSERT_TRUE(Entete.Logo.empty());
    EnregistrerFermerRouvrir(dossier.filePath("Integre.TVL").toStdString());
    const auto avant = ParametresBaseCourante().ParametresEtablissement;
    ChoisirDansLeMenu([&](TFicheParamGeneraux*) {
        ASSERT_NE(FicheParametreEtablissement, nullptr);
        EXPECT_EQ(FicheParametreEtablissement->ScrollH->value(), 84);
    });
    EXPECT_EQ(ParametresBaseCourante().ParametresEtablissement, avant) << "the default sizes are the built-in logo's";

    E e = EnTeteBaseCourante();
    e.FixerLargeurLogo(100);
    e.FixerHauteurLogo(63);
    ASSERT_TRUE(ModifierParametresEtablissement(e.Octets));
    EnregistrerFermerRouvrir(dossier.filePath("Integre.TVL").toStdString());
    ASSERT_EQ(EnTeteBaseCourante().LargeurLogo(), 100);
    ChoisirDansLeMenu([&](TFicheParamGeneraux*) {
        TFicheParametreEtablissement* f = FicheParametreEtablissement;
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->ScrollH->value(), 84);
        EXPECT_EQ(f->ScrollW->value(), 133);
    });
    EXPECT_EQ(EnTeteBaseCourante().LargeurLogo(), 133);
    EXPECT_EQ(EnTeteBaseCourante().HauteurLogo(), 84);
    // journalled: the base closed without a save and opened again keeps it
    FermerBase();
    ASSERT_TRUE(OuvrirBase(dossier.filePath("Integre.TVL").toStdString(), false));
    TournerJusquAOisivete();
    EXPECT_EQ(EnTeteBaseCourante().LargeurLogo(), 133);
    EXPECT_EQ(EnTeteBaseCourante().HauteurLogo(), 84);
}

} // namespace
} // namespace tvl
