// The print-settings panel, driven with the mouse and the keyboard: margins raised to the printer's
// minimum per orientation, saved options applied and written back, resource radios and counts, the
// three buttons (a second click while printing does nothing), and screenshots of its three layouts.
#include <gtest/gtest.h>

#include "app/TextesCoupes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "ImpressionEssai.h"
#include "MargesEssai.h"
#include "objectdb/Traduction.h"
#include "PagesDessineesEssai.h"
#include "controls/Ecran.h"
#include "print/dialogs/VclDlgs.h"
#include "print/panel/VclQrImprimante.h"
#include "tests/tables/EssaiTables.h"

namespace tvl {
namespace {

// The example printer: 600 dpi, a 203.2 mm printable width over 4800 pixels, 100 pixels unprintable
// on the left (5.2 mm once the millimetre is added), 300 on the right, 60 at the top, 200 at the bottom.
TMetriquesImprimante MetriquesExemple() {
    TMetriquesImprimante m;
    m.LargeurPhysique = 4800 + 100 + 300;
    m.HauteurPhysique = 6600 + 60 + 200;
    m.DecalageX = 100;
    m.DecalageY = 60;
    m.ResolutionH = 4800;
    m.ResolutionV = 6600;
    m.TailleMmH = 203.2;
    m.TailleMmV = 279.4;
    return m;
}

TEST(MargesMinimales, UnMillimetreDePlusCoupeAuDixieme) {
    const std::array<double, 4> p = CalculerMargesMinimales(MetriquesExemple(), true);
    EXPECT_DOUBLE_EQ(p[cmG], 5.2);   // 203.2 / 4800 * 100 + 1 = 5.23
    EXPECT_DOUBLE_EQ(p[cmD], 13.7);  // 300 px: 12.7 + 1
    EXPECT_DOUBLE_EQ(p[cmH], 3.5);   // 60 px at 279.4 / 6600: 2.54 + 1
    EXPECT_DOUBLE_EQ(p[cmB], 9.4);   // 200 px: 8.46 + 1
    // Landscape: H the right minimum, B the left, G the top, D the bottom.
    const std::array<double, 4> l = CalculerMargesMinimales(MetriquesExemple(), false);
    EXPECT_DOUBLE_EQ(l[cmH], 13.7);
    EXPECT_DOUBLE_EQ(l[cmB], 5.2);
    EXPECT_DOUBLE_EQ(l[cmG], 3.5);
    EXPECT_DOUBLE_EQ(l[cmD], 9.4);
}

TEST(PanneauImpression, NomsDesFormats) {
    std::string nom;
    TQRVCLImprimante::DonnerNomFormatPapier(9, nom);
    EXPECT_EQ(nom, "A4");
    TQRVCLImprimante::DonnerNomFormatPapier(68, nom);
    EXPECT_EQ(nom, "A3 Extra Transverse");
    TQRVCLImprimante::DonnerNomFormatPapier(256, nom);
    EXPECT_EQ(nom, TraduireCle("VclQrImprimanteFormatInconnu"));
    EXPECT_EQ(TQRVCLImprimante::ConvertirFormatPapier(256), 0);
}

// A printout form: a panel with its report, on the example printer.
class Formulaire {
public:
    explicit Formulaire(bool portrait = true, bool creer = true) : garde_(ImprimantePanneau) {
        ImprimantePanneau.Metriques = [] { return MetriquesExemple(); };
        ImprimantePanneau.Reglages = [] {
            TReglagesPilote r;
            r.Present = true;
            r.Copies = 3;
            r.CodePapier = 9;
            r.Portrait = false;
            return r;
        };
        Essai.R.PageOrientation = portrait ? report::Orientation::Portrait : report::Orientation::Landscape;
        P.resize(640, 560);
        P.SetEtat(&Essai.R);
        P.SetA_Titre("Liste des \xE9l\xE8ves");
        P.SetMiseEnPageAffichage(true);
        P.SetMargesAffichage(true);
        P.SetPoliceAffichage(true);
        P.SetOptionsDeListeAffichage(true);
        P.SetRessourcesAffichage(true);
        P.SetOptions_Affichage(true);
        P.OnClickButton = [this](QObject*, uint32_t b) { Boutons.push_back(b); };
        if (creer) P.CreerFenetre();
        P.show();
        P.activateWindow();
        Actif = QTest::qWaitForWindowActive(&P);
    }
    std::string Edit(int i) const { return P.EditsMarges[static_cast<size_t>(i)]->text().toStdString(); }
    // The user types a margin in centimetres and leaves the edit with Tab.
    void Saisir(int i, const char* texte) {
        QLineEdit* e = P.EditsMarges[static_cast<size_t>(i)];
        QTest::mouseClick(e, Qt::LeftButton);
        QTest::keyClick(e, Qt::Key_Home);
        QTest::keyClicks(e, texte);
        QTest::keyClick(e, Qt::Key_Tab);
    }
    void Capture(const char* nom) {
        const QImage image = P.grab().toImage();
        image.save(QString::fromStdString(test::DossierArtefacts() + "/" + nom));
    }

    essai::GardeCrochet<OperationsImprimanteCourante> garde_;
    test::GardeMarges marges_;
    test::ImprimantesEssai Imprimantes;
    test::ImpressionEssai Essai;
    TQRVCLImprimante P;
    std::vector<uint32_t> Boutons;
    bool Actif = false;
};

TEST(PanneauImpression, MargeSousLeMinimumRelevee) {
    Formulaire f;
    ASSERT_TRUE(f.Actif);
    // Defaults in portrait: top 1 cm, bottom 2, left 1, right 1 (the defaults run before the printer
    // is read, so they are checked against it only once the user acts).
    EXPECT_EQ(f.Edit(0), "1,00");
    EXPECT_EQ(f.Edit(1), "2,00");
    EXPECT_EQ(f.Edit(2), "1,00");
    EXPECT_EQ(f.Edit(3), "1,00");
    QTest::mouseClick(f.P.BtnPortrait, Qt::LeftButton);  // the right minimum is 13.7 mm
    EXPECT_EQ(f.Edit(3), "1,37");
    EXPECT_DOUBLE_EQ(f.Essai.R.RightMargin(), 13.7);
    EXPECT_EQ(TQRVCLImprimante::TextesMarges()[3], "137");

    f.Saisir(2, "040");  // 4 mm on the left: raised to 5.2
    EXPECT_EQ(f.Edit(2), "0,52");
    EXPECT_EQ(TQRVCLImprimante::TextesMarges()[2], "52");
    EXPECT_DOUBLE_EQ(f.Essai.R.LeftMargin(), 5.2);

    f.Saisir(0, "250");  // 25 mm at the top: kept
    EXPECT_EQ(f.Edit(0), "2,50");
    EXPECT_EQ(TQRVCLImprimante::TextesMarges()[0], "250");
    EXPECT_DOUBLE_EQ(f.Essai.R.TopMargin(), 25);
    // What the screenshot shows: the printer and paper, the banner, the portrait button down.
    EXPECT_EQ(f.P.LabelNomImprimante->text().toStdString(), "Bureau");
    EXPECT_EQ(f.P.LabelNomFormat->text().toStdString(), "A4");
    EXPECT_TRUE(f.P.BtnPortrait->isChecked());
    f.Capture("panneau-impression-portrait.png");
}

// The panel at the widths the printout forms give it, down to the narrowest (494 pixels): no
// caption, check box or button is cut, each main button whole inside the panel and clickable.
TEST(PanneauImpression, RienDeCoupeAuxLargeursDesFiches) {
    Formulaire f;
    f.P.SetBoutonMailAffichage(true);
    for (int largeur : {494, 497, 560, 640}) {
        SCOPED_TRACE(largeur);
        f.P.resize(largeur, 560);
        QApplication::processEvents();
        f.Capture(("panneau-impression-" + std::to_string(largeur) + ".png").c_str());
        for (const essai_textes::TexteCoupe& c : essai_textes::TextesCoupes(&f.P))
            ADD_FAILURE() << c.Controle << " \"" << c.Texte << "\" needs " << c.Besoin << ", has " << c.Place;
        // the entry fields and lists inside what their parents show
        for (QWidget* w : f.P.findChildren<QWidget*>()) {
            if (!w->isVisible() || !(qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w))) continue;
            if (qobject_cast<QComboBox*>(w->parentWidget())) continue;
            EXPECT_EQ(essai_textes::PartVisible(w), w->rect()) << w->objectName().toStdString();
        }
        for (QPushButton* b : {f.P.BtnApercu, f.P.BtnImprimer, f.P.BtnPdf, f.P.BtnFermer, f.P.BtnMail}) {
            SCOPED_TRACE(b->objectName().toStdString());
            const QRect r(b->mapTo(&f.P, QPoint(0, 0)), b->size());
            EXPECT_TRUE(f.P.rect().contains(r)) << r.x() << " " << r.width();
        }
        f.Boutons.clear();
        QTest::mouseClick(f.P.BtnFermer, Qt::LeftButton);
        EXPECT_EQ(f.Boutons, std::vector<uint32_t>{3});
    }
}

TEST(PanneauImpression, PaysageVerifieSesPropresCases) {
    Formulaire f;
    // The slots were read with a portrait page: G 5.2, D 13.7, H 3.5, B 9.4 mm. A stored landscape
    // left margin of 4 mm is above H (3.5) though below G (5.2).
    TQRVCLImprimante::TextesMarges()[6] = "40";
    QTest::mouseClick(f.P.BtnPaysage, Qt::LeftButton);
    EXPECT_FALSE(f.P.SelectionPortrait());
    EXPECT_EQ(f.Essai.R.PageOrientation, report::Orientation::Landscape);
    EXPECT_EQ(f.Edit(0), "1,37");  // top against D
    EXPECT_EQ(TQRVCLImprimante::TextesMarges()[4], "137");
    EXPECT_EQ(f.Edit(2), "0,40");  // left against H
    EXPECT_DOUBLE_EQ(f.Essai.R.LeftMargin(), 4);
    EXPECT_EQ(f.Edit(1), "1,00");  // bottom against G
    EXPECT_EQ(f.Edit(3), "2,00");  // right against B
    EXPECT_TRUE(f.P.BtnPaysage->isChecked());
    EXPECT_FALSE(f.P.BtnPortrait->isChecked());
    f.Capture("panneau-impression-paysage.png");
    QTest::mouseClick(f.P.BtnPortrait, Qt::LeftButton);
    EXPECT_EQ(f.Edit(2), "1,00");
    EXPECT_DOUBLE_EQ(f.Essai.R.LeftMargin(), 10);
    EXPECT_EQ(f.Edit(3), "1,37");
}

TEST(PanneauImpression, OptionsEnregistreesAppliqueesEtReecrites) {
    TProprietes arbre;
    {
        Formulaire f;
        f.Saisir(2, "040");
        QTest::mouseClick(f.P.CheckNoirEtBlanc, Qt::LeftButton);
        QTest::mouseClick(f.P.CheckTitrePage, Qt::LeftButton);
        QTest::mouseClick(f.P.EditTitrePage, Qt::LeftButton);
        QTest::keyClicks(f.P.EditTitrePage, "Liste de 3e A");
        QTest::mouseClick(f.P.RadioTout, Qt::LeftButton);
        f.P.ComboTaille->setCurrentIndex(11);  // size 12
        EXPECT_EQ(f.Essai.R.Font.Size(), 12);
        EXPECT_FALSE(f.Essai.R.Couleur);
        EXPECT_EQ(f.Essai.R.TitrePage, "Liste de 3e A");
        f.P.SauverProprietes(&arbre);
    }
    std::string s;
    arbre.LireChaine("OptionsVclQrImprimante.Marge.GauchePortrait", "", s);
    EXPECT_EQ(s, "52");
    EXPECT_EQ(arbre.LireEntier("OptionsVclQrImprimante.Police.Taille", -1), 11);
    EXPECT_TRUE(arbre.LireBooleen("OptionsVclQrImprimante.Ressource.Tout", false));

    // A stored left margin of 4 mm comes back raised to 5.2; every other choice comes back as saved.
    TValeur v;
    ConstruireValeurChaine("40", v);
    arbre.Modifier("OptionsVclQrImprimante.Marge.GauchePortrait", v);
    Formulaire g;
    g.P.ChargerProprietes(&arbre, true);
    EXPECT_EQ(g.Edit(2), "0,52");
    EXPECT_TRUE(g.P.CheckNoirEtBlanc->isChecked());
    EXPECT_FALSE(g.Essai.R.Couleur);
    EXPECT_EQ(g.P.EditTitrePage->text().toStdString(), "Liste de 3e A");
    EXPECT_TRUE(g.Essai.R.ImprimeEnteteDePage);
    EXPECT_TRUE(g.P.RadioTout->isChecked());
    EXPECT_EQ(g.Essai.R.Font.Size(), 12);
    TProprietes reecrit;
    g.P.SauverProprietes(&reecrit);
    std::string a, b;
    for (const char* chemin : {"Marge.GauchePortrait", "Marge.HautPaysage", "EnTete.Titre", "Police.Name"}) {
        arbre.LireChaine(std::string("OptionsVclQrImprimante.") + chemin, "", a);
        reecrit.LireChaine(std::string("OptionsVclQrImprimante.") + chemin, "", b);
        EXPECT_EQ(b, std::string(chemin) == "Marge.GauchePortrait" ? "52" : a) << chemin;
    }
}

TEST(PanneauImpression, OptionManquanteRevientAuxDefauts) {
    Formulaire source;
    TProprietes arbre;
    QTest::mouseClick(source.P.BtnPaysage, Qt::LeftButton);
    QTest::mouseClick(source.P.CheckEtablissement, Qt::LeftButton);
    QTest::mouseClick(source.P.CheckNoirEtBlanc, Qt::LeftButton);
    source.P.SauverProprietes(&arbre);
    TValeur v;
    arbre.LireValeur("OptionsVclQrImprimante.Marge", v);
    // Without "Marge.BasPaysage": the options before it are applied, then the defaults.
    delete ExtraireProprietes(&arbre, "OptionsVclQrImprimante.Marge");
    TProprietes* marge = new TProprietes();
    ConstruireValeurProprietes(marge, v);
    arbre.Ajouter("OptionsVclQrImprimante.Marge", v);
    ConstruireValeurChaine("300", v);
    for (const char* nom : {"HautPortrait", "HautPaysage", "BasPortrait"}) marge->Ajouter(nom, v);

    Formulaire f;
    f.P.ChargerProprietes(&arbre, false);
    EXPECT_FALSE(f.P.CheckNoirEtBlanc->isChecked());  // back to the default
    // The page was turned by the stored orientation; the defaults follow the page (top against D).
    EXPECT_FALSE(f.P.SelectionPortrait());
    EXPECT_EQ(f.Edit(0), "1,37");
    EXPECT_EQ(f.Edit(3), "2,00");
    EXPECT_THROW(f.P.ChargerProprietes(&arbre, true), EExceptionProprieteInexistante);

    // A wrong kind is passed on to the form.
    ConstruireValeurEntier(1, v);
    arbre.Modifier("OptionsVclQrImprimante.Portrait", v);
    EXPECT_THROW(f.P.ChargerProprietes(&arbre, false), EExceptionProprieteTypeMismatch);
}

TEST(PanneauImpression, TaillesProposees) {
    struct Cas {
        int32_t min, max;
        int premier, dernier;
        std::string choisie;
    } cas[] = {{6, 20, 6, 20, "8"}, {10, 20, 10, 20, "10"}, {1, 40, 1, 40, "8"}};
    for (const Cas& c : cas) {
        Formulaire f(true, false);
        f.P.SetTailleFontMax(c.max);
        f.P.SetTailleFontMin(c.min);
        f.P.SetTailleFontMax(40);  // outside 1 to 39: ignored
        f.P.SetTailleFontMax(0);
        f.P.CreerFenetre();
        EXPECT_EQ(f.P.ComboTaille->itemText(0).toInt(), c.premier);
        EXPECT_EQ(f.P.ComboTaille->itemText(f.P.ComboTaille->count() - 1).toInt(), c.dernier);
        EXPECT_EQ(f.P.ComboTaille->currentText().toStdString(), c.choisie);
    }
    // A stored size position 2 with the smallest size 6 gives 8.
    Formulaire f(true, false);
    f.P.SetTailleFontMin(6);
    f.P.SetTailleFontMax(20);
    f.P.CreerFenetre();
    TProprietes arbre;
    f.P.SauverProprietes(&arbre);
    TValeur v;
    ConstruireValeurEntier(2, v);
    arbre.Modifier("OptionsVclQrImprimante.Police.Taille", v);
    f.P.ComboTaille->setCurrentIndex(0);
    f.P.ChargerProprietes(&arbre, true);
    EXPECT_EQ(f.P.ComboTaille->currentText().toStdString(), "8");
    EXPECT_EQ(f.Essai.R.Font.Size(), 8);
}

TEST(PanneauImpression, RessourcesEtNombres) {
    Formulaire f;
    EXPECT_TRUE(f.P.RadioSelection->isChecked());
    f.P.DefinirNombreSelection(0, false);
    EXPECT_TRUE(f.P.RadioExtraction->isChecked());
    EXPECT_FALSE(f.P.EstActiveRessourceSelection());

    Formulaire g;
    g.P.AfficherRessourceExtraction(false);
    g.P.DefinirNombreSelection(0, false);
    EXPECT_TRUE(g.P.RadioTout->isChecked());
    g.P.DefinirNombreTout(0, false);
    EXPECT_TRUE(g.P.EstCocheeRessourceTout());
    EXPECT_FALSE(g.P.EstActiveRessourceTout());

    // The count is shown once, however many times it is given.
    f.P.DefinirNombreExtraction(12, true);
    f.P.DefinirNombreExtraction(14, true);
    EXPECT_EQ(f.P.RadioExtraction->text().toStdString(), "Extraction (14)");
    QTest::mouseClick(f.P.RadioTout, Qt::LeftButton);
    EXPECT_TRUE(f.P.RessourceTout());
    EXPECT_FALSE(f.P.RessourceExtraction());
}

TEST(PanneauImpression, BoutonsEtSecondClicPendantLImpression) {
    Formulaire f;
    QTest::mouseClick(f.P.BtnApercu, Qt::LeftButton);
    QTest::mouseClick(f.P.BtnFermer, Qt::LeftButton);
    EXPECT_EQ(f.Boutons, (std::vector<uint32_t>{1, 3}));
    // While the printout runs, a click on "Imprimer" does nothing.
    f.Boutons.clear();
    f.P.OnClickButton = [&](QObject*, uint32_t b) {
        f.Boutons.push_back(b);
        if (f.Boutons.size() == 1) QTest::mouseClick(f.P.BtnImprimer, Qt::LeftButton);
    };
    QTest::mouseClick(f.P.BtnImprimer, Qt::LeftButton);
    EXPECT_EQ(f.Boutons, (std::vector<uint32_t>{2}));
    QTest::mouseClick(f.P.BtnImprimer, Qt::LeftButton);
    EXPECT_EQ(f.Boutons, (std::vector<uint32_t>{2, 2}));
}

TEST(PanneauImpression, ModeUnCacheImprimanteEtRessources) {
    Formulaire f;
    f.P.DefinirModeImpression(1);
    EXPECT_EQ(f.Essai.R.ModeImpression, 1);
    EXPECT_FALSE(f.P.ZoneImprimante->isVisible());
    EXPECT_FALSE(f.P.GroupeRessources->isVisible());
    EXPECT_TRUE(f.P.BandeauTitre->isVisible());
    EXPECT_TRUE(f.P.Onglets->isVisible());
    EXPECT_TRUE(f.P.BtnImprimer->isVisible());
    // The tabs move up to just under the banner.
    EXPECT_LT(f.P.Onglets->y(), 40);
    f.Capture("panneau-impression-mode1.png");
}

TEST(PanneauImpression, ConfigurationRelitCopiesEtOrientation) {
    Formulaire f;
    EXPECT_EQ(f.P.NombreCopies(), 1);
    bool configure = false;
    ImprimantePanneau.Configurer = [&] { configure = f.Essai.R.EnMesure; };
    QTest::mouseClick(f.P.BtnConfiguration, Qt::LeftButton);
    EXPECT_TRUE(configure);
    EXPECT_FALSE(f.Essai.R.EnMesure);
    EXPECT_EQ(f.P.NombreCopies(), 3);
    EXPECT_EQ(f.P.ComboCopies->currentText().toStdString(), "3");
    EXPECT_FALSE(f.P.SelectionPortrait());
    EXPECT_EQ(f.P.LabelNomFormat->text().toStdString(), "A4");
}

// "Enregistrer en PDF..." sits beside "Aperçu" and "Imprimer" as button 6: the printout runs as for
// paper and its report writes the chosen file, with a printer or without. "Imprimer" without a
// printer, or to one that left or refuses the document, says so and the form stays open; nothing
// reaches the printer then, and the report goes back to paper after the PDF.
TEST(PanneauImpression, EnregistrerEnPdfEtImprimantesAbsentes) {
    QTemporaryDir dossier;
    const std::string pdf = dossier.path().toStdString() + "/Liste.pdf";
    const struct {
        const char* nom;
        bool pdf;                   // "Enregistrer en PDF..." rather than "Imprimer"
        bool aucune, partie, refus; // no printer at all; the chosen one left, or refuses documents
        const char* message;        // its key, or none
    } cas[] = {
        {"printed", false, false, false, false, nullptr},
        {"saved as PDF", true, false, false, false, nullptr},
        {"saved as PDF without a printer", true, true, false, false, nullptr},
        {"no printer", false, true, false, false, "ImpressionAucuneImprimante"},
        {"the printer left", false, false, true, false, "ImpressionImprimanteAbsente"},
        {"the printer refuses", false, false, false, true, "ImpressionImprimanteRefus"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        QFile::remove(QString::fromStdString(pdf));
        Formulaire f;
        QFile::remove(QString::fromStdString(test::ImprimantesEssai::Fichier("Bureau")));
        f.Essai.Lignes = {"MARTIN", "DURAND", "PETIT"};
        bool fermee = false;
        f.P.OnClickButton = [&](QObject*, uint32_t b) {
            f.Boutons.push_back(b);
            // a printout's run, as the printout forms answer their buttons
            TQRVCLReport& r = f.Essai.R;
            r.SetPrinter(VyxPrinter().Handle());
            r.CalculerMiseEnPage();
            if (f.Essai.Preparer() && r.LancerImpression(b == 1, false)) fermee = true;
            r.LibererPages();
            r.SetPrinter(nullptr);
        };
        if (c.aucune) {
            SystemeImprimante.Lister = [] { return std::vector<std::string>{}; };
            SystemeImprimante.ParDefaut = [] { return std::string(); };
            LibererVyxPrinter();
        }
        if (c.partie) {
            ASSERT_EQ(VyxPrinter().PrinterIndex(), 0);
            SystemeImprimante.Lister = [] { return std::vector<std::string>{"Salle 12"}; };
        }
        if (c.refus) SystemeImprimante.Accepte = [](const std::string&) { return false; };
        test::MessagesScriptes messages;
        test::Repondeur<TVyxOpenDialog> boite([&](TVyxOpenDialog* d) {
            auto* nom = qobject_cast<QLineEdit*>(d->Standard("fileNameEdit"));
            ASSERT_NE(nom, nullptr);
            nom->setText(QString::fromStdString(pdf));
            QTest::keyClick(nom, Qt::Key_Return);
        });
        ASSERT_TRUE(f.P.BtnPdf->isVisible());
        EXPECT_LT(f.P.BtnApercu->x(), f.P.BtnPdf->x());
        EXPECT_LT(f.P.BtnPdf->x(), f.P.BtnImprimer->x());
        QTest::mouseClick(c.pdf ? f.P.BtnPdf : f.P.BtnImprimer, Qt::LeftButton);
        EXPECT_EQ(f.Boutons, std::vector<uint32_t>{c.pdf ? kBoutonPdf : 2u});
        EXPECT_FALSE(f.Essai.R.VersPdf);
        EXPECT_EQ(fermee, c.message == nullptr);
        if (c.message) {
            ASSERT_EQ(messages.Textes.size(), 1u);
            // the text with the printer's name in its place
            std::string attendu = TraduireCle(c.message);
            const size_t marque = attendu.find("%s");
            if (marque != std::string::npos) attendu.replace(marque, 2, "Bureau");
            EXPECT_EQ(messages.Textes[0], attendu);
        } else {
            EXPECT_TRUE(messages.Textes.empty()) << messages.Textes[0];
        }
        const std::string papier = test::ImprimantesEssai::Fichier("Bureau");
        const std::string ecrit = c.pdf ? pdf : papier;
        EXPECT_EQ(QFile::exists(QString::fromStdString(pdf)), c.pdf);
        if (!c.pdf) {
            EXPECT_EQ(QFile::exists(QString::fromStdString(papier)), c.message == nullptr);
        }
        if (!c.message) {
            EXPECT_NE(test::Poppler("pdftotext", {QString::fromStdString(ecrit), "-"}).find("DURAND"), std::string::npos);
        }
    }
}

} // namespace
} // namespace tvl
