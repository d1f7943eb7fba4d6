// The report cards of the demonstration base: a class printed in a direct run (no dialog), in A4
// portrait and landscape, read back with pdfinfo and pdftotext; and the real main window on the
// base, a class chosen in the classes list, the print command, the dialog's preview and its picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTabWidget>
#include <QToolBar>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <vector>

#include "BaseDemoEssai.h"
#include "FenetreDemoEssai.h"
#include "ParametresFenetreEssai.h"
#include "communication/CertificatsEssai.h"
#include "communication/EcouteurSmtp.h"
#include "UtilisateursEssai.h"
#include "ProfesseursEssai.h"
#include "marks/ConnexionNotes.h"
#include "GardeCrochet.h"
#include "app/FicheMenus.h"
#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "marks/bulletins/TitreBulletin.h"
#include "objectdb/Traduction.h"
#include "marks/bulletins/EcnBulletin.h"
#include "marks/bulletins/EcnImpressionBulletin.h"
#include "dialogs/PanelEleves.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/personnes/TvlEleves.h"
#include "basefile/EnteteBase.h"
#include "platform/windows/CodePages.h"
#include <array>
#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <set>
#include "admin/settings/ParametresGeneraux.h"
#include "communication/DialoguePublipostage.h"
#include "communication/mail/ParametresSmtp.h"
#include "foundation/Trace.h"
#include "platform/secrets/SecretStore.h"
#include "platform/windows/SettingsStore.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlResponsable.h"
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include "marks/bulletins/ImpressionBulletins.h"
#include "marks/bulletins/LanceurBulletins.h"
#include "marks/bulletins/ParamImpListeBulletin.h"
#include "objectdb/Traduction.h"
#include "print/device/EnTeteEtablissement.h"
#include "marks/bulletins/MiseEnPageBulletin.h"
#include "people/ListesRessources.h"
#include "print/PagesDessineesEssai.h"
#include "print/device/ApercuImpression.h"
#include "print/device/CanvasDestination.h"
#include "print/device/VyxPrinter.h"
#include "print/dialogs/PatienterImpression.h"
#include "print/dialogs/VclDlgs.h"
#include "print/options/ParamImpBulletin.h"
#include "recordstore/Stockage.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/notes/TvlBulletin.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/structure/TvlClasses.h"

namespace tvl {
namespace {

// The standard report card made current, in the orientation asked, showing the pupil's and the
// class's averages, the teachers' appraisals and the council's.
void BdModeleStandard(bool portrait) {
    ASSERT_TRUE(essai_demo::AllerAuBulletinStandard());
    Bulletin b = BulletinCourant();
    b.Portrait = portrait ? 1 : 0;
    b.MoyenneEleve = b.MoyenneClasse = b.MoyennesExtremes = 1;
    b.Professeurs[0].Affichee = 1;
    BulletinModifier(b);
}

// The first trimester shown, as the period chooser of the report cards' tab sets it.
void BdPremierTrimestre() {
    AffichagePeriodes.GenreAffiche = 1;
    ChoisirPeriodeCalcul(2, kPeriodeT1);
}

uint32_t BdClasse(const std::string& nom) { return essai_demo::ClasseDeNom(nom); }

void BdImages(const std::string& pdf, const std::string& nom) {
    QProcess p;
    p.start("pdftoppm", {"-png", "-r", "50", "-f", "1", "-l", "2", QString::fromStdString(pdf),
                         ::essai::DossierArtefacts() + "/" + QString::fromStdString(nom)});
    p.waitForFinished(60000);
}

class BulletinsDemo : public essai_demo::BaseDemoOuverte {
protected:
    ::essai::GardeCrochet<TParamImpBulletin> bloc_{ParamImpBulletin};
    int vue_ = VueRessourceCourante;

    void TearDown() override {
        VueRessourceCourante = vue_;
        SelectionRessources.Reinitialiser();
        if (BaseChargee()) FermerBase();
        LibererFichesOuvertes();
    }

    // The class's cards in a direct run, in portrait on the standard template (changed first by
    // `modele` when given), in the first trimester.
    void ImprimerClasseEnPortrait(const std::string& nom, decltype(ParamImpBulletin.Destinataires) destinataires,
                                  const std::function<void(Bulletin&)>& modele = nullptr) {
        const uint32_t classe = BdClasse(nom);
        ASSERT_NE(classe, 0u);
        ParamImpBulletinParDefaut();
        ParamImpBulletin.Destinataires = destinataires;
        VueRessourceCourante = kVueRessourceClasses;
        SelectionRessources.Reinitialiser();
        SelectionRessources[kVueRessourceClasses].Definir(std::vector<uint32_t>{classe});
        VyxPrinter().SetPrinterIndex(0);
        ASSERT_NO_FATAL_FAILURE(BdModeleStandard(true));
        if (modele) {
            Bulletin b = BulletinCourant();
            modele(b);
            ASSERT_TRUE(BulletinModifier(b));
        }
        BdPremierTrimestre();
        ASSERT_TRUE(ImprimerBulletins(kModeImpressionDirecte, 0, 1, 0));
    }
};

// 6A's cards, one copy for each pupil's guardian, in a direct run: A4 portrait, then landscape.
TEST_F(BulletinsDemo, UneClasseEnPdfPortraitEtPaysage) {
    test::ImprimantesEssai imprimantes;
    const uint32_t classe = BdClasse("6A");
    ASSERT_NE(classe, 0u);
    struct Cas {
        bool portrait;
        const char* taille;
    } cas[] = {{true, "595"}, {false, "842"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.portrait ? "portrait" : "paysage");
        ParamImpBulletinParDefaut();
        ParamImpBulletin.Destinataires = kBulletinResponsables;
        ParamImpBulletin.PiedsDePage = 1;
        ParamImpBulletin.PiedDePage[3].Affecter("Coll\xE8ge de d\xE9monstration");
        VueRessourceCourante = kVueRessourceClasses;
        SelectionRessources.Reinitialiser();
        SelectionRessources[kVueRessourceClasses].Definir(std::vector<uint32_t>{classe});
        VyxPrinter().SetPrinterIndex(0);
        ASSERT_NO_FATAL_FAILURE(BdModeleStandard(c.portrait));
        BdPremierTrimestre();
        messages.clear();
        int vues = 0;
        test::Repondeur<TFicheParamImpListeBulletin> r([&](TFicheParamImpListeBulletin* f) {
            ++vues;
            QTest::mouseClick(f->BtnAnnuler, Qt::LeftButton);
        });
        // the pupils of the selected classes, printed at once
        EXPECT_TRUE(ImprimerBulletins(kModeImpressionDirecte, 0, 1, 0));
        EXPECT_EQ(vues, 0);
        EXPECT_EQ(MiseEnPageCourante, 3);
        EXPECT_EQ(ParamImpBulletin.Portrait[3], c.portrait ? 1 : 0);
        EXPECT_TRUE(BilanBulletins.CopiesOmises.empty()) << BilanBulletins.Message;
        EXPECT_EQ(BilanBulletins.CopiesImprimees, 25);
        const std::string pdf = test::ImprimantesEssai::Fichier("Bureau");
        const std::string info = test::Poppler("pdfinfo", {QString::fromStdString(pdf)});
        EXPECT_GE(std::stoi("0" + test::ChampPdfinfo(info, "Pages")), 25) << info;
        EXPECT_EQ(test::ChampPdfinfo(info, "Page size").rfind(c.taille, 0), 0u) << info;
        const std::string texte = test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
        for (const char* attendu : {"LAMBERT", "Math", "Fran", "Anglais", "trimestre", "conseil de classe", "Coll", "Moyennes"})
            EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte.substr(0, 3000);
        BdImages(pdf, c.portrait ? "bulletins-demo-6A-portrait" : "bulletins-demo-6A-paysage");
    }
}

// 6A's cards in portrait as the defaults print them: a centimetre of margin at each side, the
// school's letterhead of the settings at the top (not the template's placeholder name), and every
// figure and title of the table inside the rules of its column.
TEST_F(BulletinsDemo, ChiffresDansLeursColonnesMargesEtEnTete) {
    test::ImprimantesEssai imprimantes;
    ASSERT_NO_FATAL_FAILURE(ImprimerClasseEnPortrait("6A", kBulletinResponsables));
    ASSERT_GE(BilanBulletins.CopiesImprimees, 1);
    const std::string pdf = test::ImprimantesEssai::Fichier("Bureau");
    BdImages(pdf, "bulletins-demo-6A-colonnes");
    const MetriquesBulletin m = MetriquesCourantes();
    ASSERT_GT(m.LargeurPage, 0);
    // the sheet is 210 mm and 595 points wide
    const double pt = 595.0 / m.LargeurPage;
    for (int32_t marge : {m.MargeGauche, m.MargeDroite}) EXPECT_NEAR(marge * 210.0 / m.LargeurPage, 10.0, 0.5);
    for (int32_t marge : {m.MargeHaut, m.MargeBas}) EXPECT_NEAR(marge * 297.0 / m.HauteurPage, 10.0, 0.5);
    const std::vector<test::MotPdf> mots = test::MotsPdf(pdf);
    std::vector<test::MotPdf> page;
    for (const test::MotPdf& w : mots)
        if (w.page == 1) page.push_back(w);
    ASSERT_FALSE(page.empty());

    // the letterhead's first line, above the table; the placeholder nowhere
    const TEnTeteEtablissement entete = EnTeteBaseCourante();
    std::string premier;
    for (int i = 0; i < TEnTeteEtablissement::kNombreLignes && premier.empty(); ++i)
        premier = win::ToQString(entete.Ligne(i)).section(' ', 0, 0, QString::SectionSkipEmpty).toStdString();
    ASSERT_FALSE(premier.empty()) << "the demonstration school has a letterhead";
    const double haut = (m.MargeHaut + ZonesCourantes().Yt) * pt;
    const std::string substitut = win::ToQString(TraduireCle("TvlBulletinEntete")).toStdString();
    bool enTete = false;
    for (const test::MotPdf& w : page) {
        if (w.yMax >= haut) continue;
        enTete |= w.texte == premier;
        EXPECT_NE(w.texte, substitut) << "the placeholder name";
    }
    EXPECT_TRUE(enTete) << premier;

    // the columns, in points from the sheet's left edge
    const std::array<int32_t, 17> l = LargeursColonnesCourantes();
    std::array<double, 18> bord{};
    bord[0] = m.MargeGauche * pt;
    for (size_t c = 0; c < 17; ++c) bord[c + 1] = bord[c] + l[c] * pt;
    const auto colonne = [&](double x) {
        for (size_t c = 0; c < 17; ++c)
            if (l[c] > 0 && x >= bord[c] && x < bord[c + 1]) return int(c);
        return -1;
    };
    const QRegularExpression chiffre("^\\(?\\d{1,2},\\d{2}\\)?$");
    int figures = 0;
    for (const test::MotPdf& w : page) {
        if (!chiffre.match(QString::fromStdString(w.texte)).hasMatch()) continue;
        const int c = colonne((w.xMin + w.xMax) / 2);
        if (c < 1 || c > 13) continue;  // an appraisal's or the footer's text
        ++figures;
        EXPECT_GE(w.xMin, bord[size_t(c)]) << w.texte << " in column " << c;
        EXPECT_LE(w.xMax, bord[size_t(c) + 1]) << w.texte << " in column " << c;
    }
    EXPECT_GT(figures, 10);
    // the averages' title over its block, the highest of the words "Moyenne"
    const test::MotPdf* moyenne = nullptr;
    for (const test::MotPdf& w : page)
        if (w.texte == "Moyenne" && (!moyenne || w.yMin < moyenne->yMin)) moyenne = &w;
    ASSERT_NE(moyenne, nullptr);
    ASSERT_GT(l[10], 0);
    const size_t fin = l[13] > 0 ? 13 : l[11] > 0 ? 11 : 10;
    EXPECT_GE(moyenne->xMin, bord[10]);
    EXPECT_LE(moyenne->xMax, bord[fin + 1]);
}

// "Enregistrer en PDF" after "Aperçu" writes the pages a PDF without preview writes: the
// letterhead's lines at the same places and sizes, above the card's title.
TEST_F(BulletinsDemo, LePdfApresUnApercuGardeLEnTeteDuPdfSansApercu) {
    test::ImprimantesEssai imprimantes;
    QTemporaryDir dossier;
    const uint32_t classe = BdClasse("6A");
    ASSERT_NE(classe, 0u);
    VyxPrinter().SetPrinterIndex(0);
    ASSERT_NO_FATAL_FAILURE(BdModeleStandard(true));
    BdPremierTrimestre();
    const auto ecrire = [&](bool apercu, const std::string& nom) {
        ParamImpBulletinParDefaut();
        ParamImpBulletin.Destinataires = kBulletinEtablissement;
        VueRessourceCourante = kVueRessourceClasses;
        SelectionRessources.Reinitialiser();
        SelectionRessources[kVueRessourceClasses].Definir(std::vector<uint32_t>{classe});
        const QString chemin = dossier.filePath(QString::fromStdString(nom));
        int dialogues = 0, apercus = 0;
        test::Repondeur<TVyxOpenDialog> boite([&](TVyxOpenDialog* b) { test::ChoisirFichier(b, chemin); });
        test::Repondeur<TFichePrevoir> vue([&](TFichePrevoir* p) {
            ++apercus;
            QTest::mouseClick(p->BtnTerminer, Qt::LeftButton);
        });
        test::Repondeur<TFicheParamImpListeBulletin> dialogue([&](TFicheParamImpListeBulletin* d) {
            ++dialogues;
            QTest::mouseClick(apercu && dialogues == 1 ? d->BtnPrevoir : d->BtnPdf, Qt::LeftButton);
        });
        EXPECT_TRUE(ImprimerBulletins(kModeInteractif, 0, 1, 0));
        EXPECT_EQ(dialogues, apercu ? 2 : 1);
        EXPECT_EQ(apercus, apercu ? 1 : 0);
        QProcess p;
        p.start("pdftoppm", {"-png", "-r", "50", "-f", "1", "-l", "1", "-singlefile", chemin,
                             ::essai::DossierArtefacts() + "/bulletins-demo-pdf-" + QString::fromStdString(nom)});
        p.waitForFinished(60000);
        return chemin.toStdString();
    };
    // the first document of the printer object, then one after a preview, then one after a PDF
    const std::string sans = ecrire(false, "sans-apercu.pdf");
    ASSERT_TRUE(QFileInfo::exists(QString::fromStdString(sans)));
    const MetriquesBulletin m = MetriquesCourantes();
    ASSERT_GT(m.LargeurPage, 0);
    const double haut = (m.MargeHaut + ZonesCourantes().Yt) * 595.0 / m.LargeurPage;
    const auto enTete = [&](const std::string& pdf) {
        std::vector<test::MotPdf> r;
        for (const test::MotPdf& w : test::MotsPdf(pdf))
            if (w.page == 1 && w.yMax < haut) r.push_back(w);
        return r;
    };
    const std::vector<test::MotPdf> attendus = enTete(sans);
    ASSERT_FALSE(attendus.empty()) << "the demonstration school has a letterhead";
    for (const auto& [apercu, nom] : {std::pair{true, "apres-apercu.pdf"}, std::pair{false, "apres-un-pdf.pdf"}}) {
        SCOPED_TRACE(nom);
        const std::string pdf = ecrire(apercu, nom);
        ASSERT_TRUE(QFileInfo::exists(QString::fromStdString(pdf)));
        const std::vector<test::MotPdf> lus = enTete(pdf);
        ASSERT_EQ(lus.size(), attendus.size());
        for (size_t i = 0; i < attendus.size(); ++i) {
            SCOPED_TRACE(attendus[i].texte);
            EXPECT_EQ(lus[i].texte, attendus[i].texte);
            EXPECT_NEAR(lus[i].xMin, attendus[i].xMin, 0.5);
            EXPECT_NEAR(lus[i].yMin, attendus[i].yMin, 0.5);
            EXPECT_NEAR(lus[i].xMax, attendus[i].xMax, 0.5);
            EXPECT_NEAR(lus[i].yMax, attendus[i].yMax, 0.5);
        }
        // every page alike
        EXPECT_EQ(test::MotsPdf(pdf).size(), test::MotsPdf(sans).size());
    }
}

// The words of the line of a page that starts with the label's words.
std::vector<std::string> BdLigne(const std::string& page, const std::string& libelle) {
    const QStringList cherches = QString::fromStdString(libelle).split(' ', Qt::SkipEmptyParts);
    for (const QString& ligne : QString::fromStdString(page).split('\n')) {
        const QStringList mots = ligne.split(' ', Qt::SkipEmptyParts);
        if (mots.size() < cherches.size() || mots.mid(0, cherches.size()) != cherches) continue;
        std::vector<std::string> r;
        for (const QString& m : mots.mid(cherches.size())) r.push_back(m.toStdString());
        return r;
    }
    return {};
}

// The printed cards of a pupil of 5A and of a pupil of 5B in the Latin group, in the first trimester,
// the standard template showing besides the coefficients, the points and the rank; read back with
// pdftotext. The figures, worked out by hand from the marks (the class's figures from the 25 pupils'
// averages, the points each line's rounded to the nearest half point):
//   Latin, the group's service without a class: Jules LEGRAND (AB, 7,50, 6,00, 6,00) 19,50 / 3 = 6,50,
//     Zoe GAUTHIER (6, 4, 10, 3) 23 / 4 = 5,75; on both cards the group's average, 126,14 / 10 = 12,61
//     over its pupils of 5A and 5B, and the rank in the group (9 and 10); the lowest and highest are
//     those of the card's class: 6,50 and 19,50 among 5A's five, 5,75 and 18,38 among 5B's;
//   5A's French, coefficient 15 (20, 19, 20, 20, 20, 15): 19,00, whose 285,0 points pass 255,99;
//   5A's mathematics, the first test on /40 (33/40, then 20, 16 and 17,50 three times):
//     20 x 121,5 / 140 = 17,36, where the same mark as 16,50 on /20 gives 17,50;
//   5A's English, the fourth test optional (20, 20, 20, then 15,50 optional, 19, 16,50): its 15,50 under
//     the mean of the others leaves 95,5 / 5 = 19,10, where an ordinary test gives 18,50;
//   Jules's total 285,0 + 17,5 + 19,5 + 19,0 + 17,0 + 6,5 = 364,5, his general average (19,00 x 15 +
//     17,36 + 19,42 + 19,10 + 16,90 + 6,50) / 20 = 364,28 / 20 = 18,21, 5A's 12,34;
//   Zoe's total 18,5 + 18,0 + 19,0 + 18,5 + 18,0 + 6,0 = 98,0, her general average with Latin counted
//     (18,50 + 17,83 + 18,80 + 18,70 + 18,00 + 5,75) / 6 = 16,26 (18,37 without), 5B's 12,05.
TEST_F(BulletinsDemo, LesLatinistesDe5AEt5BAvecLeCoefficient15LeDevoirSur40EtLeFacultatif) {
    test::ImprimantesEssai imprimantes;
    struct Ligne {
        const char* libelle;
        std::vector<std::string> cellules; // pupil, class, lowest, highest, rank, coefficient, points
    };
    const struct {
        const char* classe;
        const char* eleve;
        std::vector<Ligne> lignes;
        const char* image;
    } cartes[] = {
        {"5A",
         "Jules LEGRAND",
         {{"Latin", {"06,50", "12,61", "06,50", "19,50", "9", "01,00", "6,5"}},
          {"Fran\xC3\xA7" "ais", {"19,00", "12,35", "05,83", "19,00", "1", "15,00", "285,0"}},
          {"Math\xC3\xA9matiques", {"17,36", "12,03", "05,14", "18,64", "3", "01,00", "17,5"}},
          {"Anglais LV1", {"19,10", "12,62", "05,50", "19,25", "2", "01,00", "19,0"}},
          {"Histoire-G\xC3\xA9ographie", {"19,42", "12,28", "05,58", "19,42", "1", "01,00", "19,5"}},
          {"Sciences vie et Terre", {"16,90", "12,47", "06,00", "19,10", "4", "01,00", "17,0"}},
          {"Moyennes g\xC3\xA9n\xC3\xA9rales", {"364,5", "18,21", "12,34"}}},
         "bulletins-demo-5A-latiniste"},
        {"5B",
         "Zo\xC3\xA9 GAUTHIER",
         {{"Latin", {"05,75", "12,61", "05,75", "18,38", "10", "01,00", "6,0"}},
          {"Moyennes g\xC3\xA9n\xC3\xA9rales", {"98,0", "16,26", "12,05"}}},
         nullptr},
    };
    for (const auto& carte : cartes) {
        SCOPED_TRACE(carte.eleve);
        ASSERT_NO_FATAL_FAILURE(ImprimerClasseEnPortrait(carte.classe, kBulletinEtablissement,
                                                         [](Bulletin& b) { b.Coefficients = b.PointsObtenus = b.Rang = 1; }));
        EXPECT_TRUE(BilanBulletins.CopiesOmises.empty()) << BilanBulletins.Message;
        EXPECT_EQ(BilanBulletins.CopiesImprimees, 25);
        const int pages = test::PagesImprimees();
        int page = 0;
        std::string texte;
        for (int n = 1; n <= pages && !page; ++n)
            if ((texte = test::PageImprimee(n)).find(carte.eleve) != std::string::npos) page = n;
        ASSERT_GT(page, 0) << "the card";
        for (const Ligne& l : carte.lignes) {
            SCOPED_TRACE(l.libelle);
            const std::vector<std::string> lus = BdLigne(texte, l.libelle);
            for (const std::string& attendu : l.cellules)
                EXPECT_NE(std::find(lus.begin(), lus.end(), attendu), lus.end()) << attendu << "\n" << texte;
        }
        if (!carte.image) continue;
        QProcess p;
        p.start("pdftoppm", {"-png", "-r", "80", "-f", QString::number(page), "-l", QString::number(page), "-singlefile",
                             QString::fromStdString(test::ImprimantesEssai::Fichier("Bureau")),
                             ::essai::DossierArtefacts() + "/" + carte.image});
        p.waitForFinished(60000);
    }
}

// Every run reads the base's options afresh: a block changed since the last run is the one used.
TEST_F(BulletinsDemo, LesOptionsDeLaBaseLuesAChaqueImpression) {
    test::ImprimantesEssai imprimantes;
    ::essai::GardeCrochet<SelectionServicesBulletin> selection{DemandeDuLanceurBulletins().Services};
    const uint32_t classe = BdClasse("6A");
    ASSERT_NE(classe, 0u);
    ParamImpBulletinParDefaut();
    VueRessourceCourante = kVueRessourceClasses;
    SelectionRessources.Reinitialiser();
    SelectionRessources[kVueRessourceClasses].Definir(std::vector<uint32_t>{classe});
    VyxPrinter().SetPrinterIndex(0);
    BdPremierTrimestre();
    for (uint8_t annotations : {uint8_t(0), uint8_t(1)}) {
        SCOPED_TRACE(int(annotations));
        Entete.ImpressionBulletins.fill(1);
        Entete.ImpressionBulletins[14] = annotations;
        Entete.ImpressionBulletins[12] = annotations;
        ASSERT_TRUE(ImprimerBulletins(kModeImpressionDirecte, 0, 1, 0));
        EXPECT_EQ(DemandeDuLanceurBulletins().Services.SansAnnotations, annotations == 0);
        EXPECT_EQ(DemandeDuLanceurBulletins().Services.SansDevoir, annotations == 1);
        EXPECT_GE(BilanBulletins.CopiesImprimees, 1);
    }
}

// The real main window: the report cards' tab on the classes list, 5A chosen with the mouse, the
// print command, "Aperçu" in the dialog, the preview's picture, and the dialog again once the
// preview is closed; then the tab left and chosen again.
class BulletinsDemoFenetre : public essai_demo::FenetreSurDemo {};

TEST_F(BulletinsDemoFenetre, UneClasseChoisieLaCommandeImprimerEtLApercu) {
    ::essai::GardeCrochet<TParamImpBulletin> bloc{ParamImpBulletin};
    ::essai::GardeCrochet<TProcFenetrePatienter> patienter{ProcExecuterAvecFenetrePatienter};
    ProcExecuterAvecFenetrePatienter = [](const std::string&, const std::function<void()>& f, bool, bool) { f(); };
    test::ImprimantesEssai imprimantes;
    ASSERT_TRUE(RegistreCoquille().OngletEnregistre(kOngletBulletins));
    // a user of the office who may print the report cards, and nothing else of them: not check
    // them, not see their appraisals, not set them up
    ::essai::ConnexionEssai connexion({{{"IMP", "IMPRIME"}, "Impression", ngModification,
                                        ::essai::SansDroits({Droit::SBAutoriseVerifBull, Droit::SBAccesBulletin, Droit::SBModifParametrageBulletin})}});
    ASSERT_TRUE(connexion.Connecter({"IMP", "IMPRIME"}));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1100, 760));
    ASSERT_NO_FATAL_FAILURE(BdModeleStandard(true));
    BdPremierTrimestre();
    ParamImpBulletinParDefaut();
    ParamImpBulletin.Destinataires = kBulletinResponsables;
    SelectionnerOnglet(kOngletBulletins, 0, true);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(OngletCourant, kOngletBulletins);
    ASSERT_NE(FicheBulletins, nullptr);
    // only the printing sheet: the others need rights this user lacks, or screens not built yet; it
    // docks the classes list and the pupils panel beside its options, and asks for a class first
    ASSERT_NE(FicheImpressionBulletin, nullptr);
    EXPECT_TRUE(FicheImpressionBulletin->PanelImpressionBulletin->isVisible());
    EXPECT_TRUE(PanelElevesSelectionAffiche);
    ASSERT_NE(FicheListeElevesSelection, nullptr);
    EXPECT_TRUE(FicheListeElevesSelection->PanelElevesSelection->isVisible());
    EXPECT_EQ(FicheImpressionBulletin->PanelTitreImpression->text().toStdString(), "S\xC3\xA9lectionnez une ou plusieurs classes");
    QTabWidget* feuilles = FicheBulletins->OngletBulletins;
    ASSERT_TRUE(feuilles->isVisible());
    EXPECT_EQ(feuilles->currentIndex(), kPageBulletinsImpression);
    for (int i = 0; i < kNombrePagesBulletins; ++i) EXPECT_EQ(feuilles->isTabVisible(i), i == kPageBulletinsImpression) << i;
    EXPECT_EQ(feuilles->tabText(kPageBulletinsImpression).toStdString(), "Impression");
    ASSERT_EQ(VueRessourceCourante, kVueRessourceClasses);
    TFicheListeRessources* classes = FicheListeClasses();
    ASSERT_NE(classes, nullptr);
    ASSERT_TRUE(classes->Liste->isVisible());
    // 5A is the fourth in name order: 3A 3B 4A 5A 5B 6A 6B
    const QRect ligne = classes->Liste->visualItemRect(classes->Liste->item(3));
    QTest::mouseClick(classes->Liste->viewport(), Qt::LeftButton, {}, ligne.center());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(SelectionRessources[kVueRessourceClasses].Nombre(), 1u);
    EXPECT_EQ(SelectionRessources[kVueRessourceClasses].Premier(), BdClasse("5A"));
    EXPECT_EQ(FicheImpressionBulletin->PanelTitreImpression->text().toStdString(), "S\xC3\xA9lectionnez un ou plusieurs \xC3\xA9l\xC3\xA8ves");
    test::SauverImage(f, "bulletins-demo-onglet-impression");

    int dialogues = 0, apercus = 0;
    std::string libelleClasses;
    test::Repondeur<TFicheParamImpListeBulletin> dialogue([&](TFicheParamImpListeBulletin* d) {
        if (++dialogues == 1) {
            libelleClasses = d->RadioBtnExtraction->text().toStdString();
            test::SauverImage(d, "bulletins-demo-dialogue");
            QTest::mouseClick(d->BtnPrevoir, Qt::LeftButton);
        } else {
            QTest::mouseClick(d->BtnAnnuler, Qt::LeftButton);
        }
    });
    test::Repondeur<TFichePrevoir> apercu([&](TFichePrevoir* p) {
        if (++apercus == 1) test::SauverImage(p, "bulletins-demo-apercu");
        QTest::mouseClick(p->BtnTerminer, Qt::LeftButton);
    });
    ASSERT_TRUE(f->isVisible());
    QWidget* bouton = FicheMenus()->BarreOutils->widgetForAction(FicheMenus()->Action("PrintBtn"));
    ASSERT_NE(bouton, nullptr);
    ASSERT_TRUE(bouton->isEnabled());
    QTest::mouseClick(bouton, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(dialogues, 2) << "the dialog comes back once the preview is closed";
    EXPECT_GE(apercus, 1);
    EXPECT_NE(libelleClasses.find("(25)"), std::string::npos) << libelleClasses;
    EXPECT_EQ(MiseEnPageCourante, 3);
    EXPECT_TRUE(BilanBulletins.CopiesOmises.empty()) << BilanBulletins.Message;
    EXPECT_GE(BilanBulletins.CopiesImprimees, 1);
    // the tab left and chosen again comes back to the printing sheet
    SelectionnerOnglet(kOngletDonnees, 0, true);
    essai_coquille::TournerJusquAOisivete();
    SelectionnerOnglet(kOngletBulletins, PagesOnglets[kOngletBulletins], true);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_NE(FicheBulletins, nullptr);
    EXPECT_EQ(FicheBulletins->OngletBulletins->currentIndex(), kPageBulletinsImpression);
    EXPECT_EQ(VueRessourceCourante, kVueRessourceClasses);
    SelectionnerOnglet(kOngletDonnees, 0, true);
}

// The supervisor, logged in through the login window, fills the Internet tab with the keyboard for
// a listener of this computer that asks for STARTTLS and a login, tests it, closes the tab; then
// 5A chosen with the mouse, the print dialog's "Imprimer / Envoyer" and the mail-merge choice "by
// e-mail, the others printed": one message per guardian reachable by e-mail, each after STARTTLS,
// the login only inside TLS, and the password in neither the settings file, the trace nor stderr.
TEST_F(BulletinsDemoFenetre, UneClasseEnvoyeeParCourrielSurStartTlsAvecIdentifiant) {
    ASSERT_TRUE(::essai::LesCertificats().ok) << "openssl";
    const std::string motDePasse = "Mot-de-passe-du-secretariat-2026";
    ::essai::EcouteurSmtp ecouteur("accepte,starttls,auth", ::essai::LesCertificats().certificat, ::essai::LesCertificats().cle,
                                   QString::fromStdString("secretariat:" + motDePasse));
    ASSERT_GT(ecouteur.port, 0);
    {
        win::SettingsStore s;
        s.DeleteKey("Courrier");
        s.Flush();
    }
    secrets::ForgetMemory();
    struct Reglages {
        ~Reglages() {
            EcrireParametresSmtp(ParametresSmtpParDefaut());
            secrets::ForgetMemory();
        }
    } reglages;
    std::vector<std::string> trace;
    TCustomTraceur* traceur = TraceurParDefaut();
    ::essai::GardeCrochet<std::function<void(TCustomTraceur*, const std::string&)>> gardeTrace{traceur->SurLigne};
    traceur->SurLigne = [&trace](TCustomTraceur*, const std::string& l) { trace.push_back(l); };
    ::essai::GardeCrochet<TParamImpBulletin> bloc{ParamImpBulletin};
    ::essai::GardeCrochet<TProcFenetrePatienter> patienter{ProcExecuterAvecFenetrePatienter};
    ProcExecuterAvecFenetrePatienter = [](const std::string&, const std::function<void()>& f, bool, bool) { f(); };
    ::essai::GardeCrochet<uint8_t> imprimerTout{PublipostageImprimerTout};
    ::essai::GardeCrochet<uint8_t> envoyerEmails{PublipostageEnvoyerEmails};
    test::ImprimantesEssai imprimantes;
    testing::internal::CaptureStderr();
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1100, 760));
    ASSERT_EQ(ModeAcces, kAccesModification);

    auto taper = [](TFicheParamGeneraux* d, const char* nom, const QString& texte) {
        QLineEdit* e = d->Hotes[opInternet]->findChild<QLineEdit*>(nom);
        ASSERT_NE(e, nullptr) << nom;
        QTest::mouseClick(e, Qt::LeftButton);
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, texte);
        EXPECT_EQ(e->text(), texte) << nom;
    };
    messages.clear();
    essai_coquille::ParametresFenetreEssai::ChoisirParametresDansLeMenu("CmdParametresInternet", [&](TFicheParamGeneraux* d) {
        ASSERT_TRUE(d->OngletVisible(opInternet));
        taper(d, "EditName", "Secretariat du college");
        taper(d, "EditEmail", "secretariat@college.example");
        taper(d, "EditSmtp", "127.0.0.1");
        taper(d, "EditPortSmtp", QString::number(ecouteur.port));
        QComboBox* securite = d->Hotes[opInternet]->findChild<QComboBox*>("ComboSecurite");
        ASSERT_NE(securite, nullptr);
        EXPECT_EQ(securite->currentIndex(), int(SecuriteSmtp::StartTls)) << "STARTTLS by default";
        QCheckBox* login = d->Hotes[opInternet]->findChild<QCheckBox*>("CheckBoxRequiertAuthentification");
        ASSERT_NE(login, nullptr);
        if (!login->isChecked()) QTest::mouseClick(login, Qt::LeftButton);
        ASSERT_TRUE(login->isChecked());
        taper(d, "EditNomCompteSMTP", "secretariat");
        taper(d, "EditMotDePasseSMTP", QString::fromStdString(motDePasse));
        taper(d, "EditFichierAutorites", ::essai::LesCertificats().ca);
        test::SauverImage(d, "bulletins-courriel-onglet-internet-superviseur");
        QPushButton* tester = d->Hotes[opInternet]->findChild<QPushButton*>("BtnTester");
        ASSERT_NE(tester, nullptr);
        QTest::mouseClick(tester, Qt::LeftButton);
        essai_coquille::TournerJusquAOisivete();
    });
    ASSERT_EQ(messages.size(), 1u) << essai_coquille::MessagesVus(messages);
    EXPECT_EQ(messages[0], TraduireCle("EcnParamSmtpConnexionReussie"));
    const QJsonArray essai = ecouteur.Journal();
    ASSERT_GE(essai.size(), 1) << "the test button reached the listener";
    EXPECT_TRUE(essai[0].toObject()["tls"].toBool()) << "the test button's handshake went through STARTTLS";

    ASSERT_NO_FATAL_FAILURE(BdModeleStandard(true));
    BdPremierTrimestre();
    ParamImpBulletinParDefaut();
    ParamImpBulletin.Destinataires = kBulletinResponsables;
    SelectionnerOnglet(kOngletBulletins, kPageBulletinsImpression, true);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(OngletCourant, kOngletBulletins);
    ASSERT_NE(FicheImpressionBulletin, nullptr);
    EXPECT_TRUE(FicheImpressionBulletin->PanelImpressionBulletin->isVisible());
    TFicheListeRessources* classes = FicheListeClasses();
    ASSERT_NE(classes, nullptr);
    // 5A is the fourth in name order: 3A 3B 4A 5A 5B 6A 6B
    const QRect ligne = classes->Liste->visualItemRect(classes->Liste->item(3));
    QTest::mouseClick(classes->Liste->viewport(), Qt::LeftButton, {}, ligne.center());
    essai_coquille::TournerJusquAOisivete();
    const uint32_t classe = BdClasse("5A");
    ASSERT_EQ(SelectionRessources[kVueRessourceClasses].Premier(), classe);

    // the guardians of 5A who take the report cards and gave an address with their consent
    std::multiset<std::string> attendus;
    for (const uint32_t e : ElevesDeClasseEntreDates(classe, 0, 1e6)) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), e));
        const uint32_t famille = EnregistrementCourant<Eleve>(UniteEleves().Table()).Responsables;
        if (!famille) continue;
        ASSERT_TRUE(StockageAllerAuRecord(UniteResponsables().Table(), famille));
        const Responsables& r = EnregistrementCourant<Responsables>(UniteResponsables().Table());
        for (const auto& b : r.R)
            if (b.DestinataireBulletin && b.AutorisationEmail && !b.Email.Texte().empty()) attendus.insert(b.Email.Texte());
    }
    ASSERT_FALSE(attendus.empty()) << "the demonstration base reaches a family of 5A by e-mail";

    int dialogues = 0, choix = 0;
    test::Repondeur<TFicheDialoguePublipostage> mode([&](TFicheDialoguePublipostage* p) {
        ++choix;
        QTest::mouseClick(p->Choix1, Qt::LeftButton, {}, QPoint(6, 10));
        EXPECT_TRUE(p->Choix1->isChecked());
        test::SauverImage(p, "bulletins-courriel-publipostage-superviseur");
        QTest::mouseClick(p->ButtonImprimer, Qt::LeftButton);
    });
    test::Repondeur<TFicheParamImpListeBulletin> dialogue([&](TFicheParamImpListeBulletin* d) {
        if (++dialogues > 1) {
            QTest::mouseClick(d->BtnAnnuler, Qt::LeftButton);
            return;
        }
        EXPECT_TRUE(d->CBDestResponsables->Checked());
        ASSERT_TRUE(d->BtnImprimerMailer->Visible());
        EXPECT_EQ(d->BtnImprimerMailer->Caption(), TraduireCle("EcnPrBulImprimerMailer"));
        test::SauverImage(d, "bulletins-courriel-dialogue-superviseur");
        QTest::mouseClick(d->BtnImprimerMailer, Qt::LeftButton);
    });
    messages.clear();
    QWidget* bouton = FicheMenus()->BarreOutils->widgetForAction(FicheMenus()->Action("PrintBtn"));
    ASSERT_NE(bouton, nullptr);
    ASSERT_TRUE(bouton->isEnabled());
    QTest::mouseClick(bouton, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(dialogues, 1);
    EXPECT_EQ(choix, 1);
    EXPECT_TRUE(BilanBulletins.CourrielsEchoues.empty()) << BilanBulletins.CourrielsEchoues.front();
    EXPECT_EQ(BilanBulletins.CourrielsEnvoyes, int(attendus.size())) << essai_coquille::MessagesVus(messages);
    std::multiset<std::string> recus;
    for (const QJsonValue& m : ecouteur.Recus()) {
        const QJsonObject o = m.toObject();
        recus.insert(o["a"].toString().toStdString());
        EXPECT_EQ(o["rcpt"].toArray().size(), 1);
        EXPECT_FALSE(o["html"].toString().isEmpty());
    }
    EXPECT_EQ(recus, attendus) << "one message per guardian reachable by e-mail";
    EXPECT_GE(BilanBulletins.CopiesImprimees, 1) << "the other guardians' paper copies";

    const QJsonArray journal = ecouteur.Journal();
    ASSERT_GE(journal.size(), 2) << "the test button's session and the run's";
    for (const QJsonValue& v : journal) {
        const QJsonObject session = v.toObject();
        const QJsonArray avant = session["avant_tls"].toArray();
        EXPECT_TRUE(session["tls"].toBool());
        EXPECT_TRUE(avant.contains(QString("STARTTLS"))) << "TLS asked before anything else";
        for (const char* mot : {"AUTH", "MAIL", "RCPT", "DATA"}) EXPECT_FALSE(avant.contains(QString(mot))) << mot << " in clear";
        const QJsonArray identifiants = session["identifiants"].toArray();
        EXPECT_EQ(identifiants.size(), 1);
        for (const QJsonValue& i : identifiants) {
            EXPECT_TRUE(i.toObject()["apres_tls"].toBool());
            EXPECT_EQ(i.toObject()["utilisateur"].toString(), "secretariat");
        }
    }
    const std::string err = testing::internal::GetCapturedStderr();
    std::string journalTrace;
    for (const std::string& l : trace) journalTrace += l + "\n";
    QFile ini(QString::fromStdString(win::NativePath(win::SettingsStore().Path())));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const std::string reglagesIni = ini.readAll().toStdString();
    EXPECT_NE(reglagesIni.find("secretariat@college.example"), std::string::npos) << "the tab saved in Tavelin.ini";
    for (const std::string& secret : {motDePasse, motDePasse.substr(0, 12)}) {
        SCOPED_TRACE(secret);
        EXPECT_EQ(reglagesIni.find(secret), std::string::npos);
        EXPECT_EQ(journalTrace.find(secret), std::string::npos);
        EXPECT_EQ(err.find(secret), std::string::npos);
        for (const std::string& m : messages) EXPECT_EQ(m.find(secret), std::string::npos);
    }
    SelectionnerOnglet(kOngletDonnees, 0, true);
}

// The printing sheet by the mouse, for an administrator in modification mode: the title as pupils
// are chosen, the sheet's own button opening the print dialog, and an option clicked, saved with
// the base and read back.
TEST_F(BulletinsDemoFenetre, TitreBoutonEtOptionsGardeesAvecLaBase) {
    ::essai::GardeCrochet<TParamImpBulletin> bloc{ParamImpBulletin};
    test::ImprimantesEssai imprimantes;
    // printed report cards show the averages: the printing right goes with the access to the marks
    ASSERT_NO_FATAL_FAILURE(OuvrirAvecDroits({Droit::SBImpBull, Droit::SBAccesNoteResultat}, 1100, 760));
    SelectionnerOnglet(kOngletBulletins, kPageBulletinsImpression, true);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_NE(FicheImpressionBulletin, nullptr);
    TFicheImpressionBulletin* fiche = FicheImpressionBulletin;
    auto titre = [&] { return fiche->PanelTitreImpression->text().toStdString(); };
    TFicheListeRessources* classes = FicheListeClasses();
    ASSERT_NE(classes, nullptr);
    // 6A, the sixth in name order, 25 pupils
    QTest::mouseClick(classes->Liste->viewport(), Qt::LeftButton, {}, classes->Liste->visualItemRect(classes->Liste->item(5)).center());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(SelectionRessources[kVueRessourceClasses].Premier(), BdClasse("6A"));
    EXPECT_EQ(titre(), "S\xC3\xA9lectionnez un ou plusieurs \xC3\xA9l\xC3\xA8ves");
    ASSERT_NE(FicheListeElevesSelection, nullptr);
    TVyxStringList* eleves = FicheListeElevesSelection->ListeElevesSelection->Liste;
    auto ligne = [&](int row) {
        vcl::TRect r;
        eleves->RectangleCellule(0, row, r);
        return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    };
    const int premiere = eleves->FixedRows();
    ASSERT_GE(eleves->RowCount() - premiere, 12);
    QTest::mouseClick(eleves->Client(), Qt::LeftButton, {}, ligne(premiere));
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(ElevesCourants().size(), 1u);
    std::string nom;
    FormaterNomEleve(ElevesCourants().front(), 3, nom);
    ASSERT_FALSE(nom.empty());
    EXPECT_EQ(fiche->PanelTitreImpression->text(), win::ToQString(TitreAvecNom(TraduireCle("EcnImpressionBulletinTitre"), nom)));
    QTest::mouseClick(eleves->Client(), Qt::LeftButton, Qt::ShiftModifier, ligne(premiere + 11));
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(ElevesCourants().size(), 12u);
    EXPECT_EQ(titre(), "12 \xC3\xA9l\xC3\xA8ves s\xC3\xA9lectionn\xC3\xA9s pour l'impression");
    test::SauverImage(f, "bulletins-demo-feuille-impression-administrateur");

    // the sheet's button runs the print command: the dialog opens, with the 12 pupils to print
    int dialogues = 0;
    std::string libelle;
    test::Repondeur<TFicheParamImpListeBulletin> dialogue([&](TFicheParamImpListeBulletin* d) {
        ++dialogues;
        libelle = d->RadioBtnSelection->text().toStdString();
        QTest::mouseClick(d->BtnAnnuler, Qt::LeftButton);
    });
    ASSERT_TRUE(fiche->BtnImprimer->isEnabled());
    QTest::mouseClick(fiche->BtnImprimer, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(dialogues, 1);
    EXPECT_NE(libelle.find("12"), std::string::npos) << libelle;

    // an option by the mouse: one change of the base, kept once saved and opened again
    ASSERT_TRUE(fiche->GroupBoxServices->isEnabled());
    QCheckBox* dispense = fiche->GroupBoxServices->findChild<QCheckBox*>("CBServiceDispense");
    ASSERT_NE(dispense, nullptr);
    const uint8_t avant = Entete.ImpressionBulletins[4];
    MarquerBaseNonModifiee();
    QTest::mouseClick(dispense, Qt::LeftButton);
    EXPECT_EQ(dispense->isChecked(), avant == 0);
    EXPECT_EQ(Entete.ImpressionBulletins[4], avant ? 0 : 1);
    // the demonstration base keeps a file per table: the change is written at once
    auto changee = [] { return BaseModifiee() || ModificationsEcritesDepuisEnregistrement(); };
    EXPECT_TRUE(changee());
    // the radio already checked changes nothing
    QRadioButton* deja = Entete.ImpressionBulletins[14] ? fiche->RBAnnotation : fiche->RBSansAnnotation;
    const uint8_t annotations = Entete.ImpressionBulletins[14];
    MarquerBaseNonModifiee();
    QTest::mouseClick(deja, Qt::LeftButton);
    EXPECT_EQ(Entete.ImpressionBulletins[14], annotations);
    EXPECT_FALSE(changee());
    // the other radio stores its state
    QTest::mouseClick(annotations ? fiche->RBSansAnnotation : fiche->RBAnnotation, Qt::LeftButton);
    EXPECT_EQ(Entete.ImpressionBulletins[14], annotations ? 0 : 1);
    const std::array<uint8_t, 19> attendu = Entete.ImpressionBulletins;
    FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
    ASSERT_FALSE(changee());
    SelectionnerOnglet(kOngletDonnees, 0, true);
    essai_coquille::TournerJusquAOisivete();
    FermerBase();
    Entete.ImpressionBulletins.fill(7);
    ASSERT_TRUE(OuvrirBase(dossier.filePath(QFileInfo(TVL_BASE_DEMO).fileName()).toStdString(), false));
    EXPECT_EQ(Entete.ImpressionBulletins, attendu);
    // the print run reads them: the service exempt choice and the annotations
    SelectionServicesBulletin lue;
    LireOptionsImpressionBulletins(lue);
    EXPECT_EQ(lue.Annotations[2], attendu[4] != 0);
    EXPECT_EQ(lue.SansAnnotations, attendu[14] == 0);
}

// Who may change the options: the secretary in modification mode; the consultation user, or a head
// teacher whose profile prints the report cards, find the groups locked and the print button there.
TEST_F(BulletinsDemoFenetre, OptionsVerrouilleesEnConsultationOuPourUnProfesseur) {
    // the place of "print the report cards" in a profile's teacher-mode block
    constexpr int kPlaceImprimerBulletins = 44;
    ::essai::ConnexionNotes connexion;
    ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1100, 760));
    // the base's second teacher made head teacher of 5A, logged in over the open base through the
    // teacher's entry, in a modification group: his lock comes from the teacher's mode, not from
    // consultation
    const uint32_t principal = 2;
    {
        TPositionSauvee position(UniteClasses().Table());
        ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), BdClasse("5A")));
        ASSERT_TRUE(ModifierProfPrincipalClasse(principal));
    }
    ASSERT_TRUE(ProfesseurEstProfPrincipal(principal));
    ASSERT_TRUE(::essai::DonnerProfilProfesseur(principal, "Impression des bulletins", {kPlaceImprimerBulletins}));
    ASSERT_TRUE(connexion.DonnerGroupeAuxEnseignants());
    enum Qui { Secretaire, Consultation, Professeur };
    struct Cas {
        Qui qui;
        bool modifiable;
    } cas[] = {{Secretaire, true}, {Consultation, false}, {Professeur, false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.qui);
        switch (c.qui) {
        case Secretaire: break;
        case Consultation: ASSERT_TRUE(connexion.Connecter(::essai::kConsultation)); break;
        case Professeur:
            ASSERT_TRUE(connexion.ConnecterProfesseur(principal));
            ASSERT_EQ(ModeAcces, kAccesModification);
            break;
        }
        SelectionnerOnglet(kOngletBulletins, kPageBulletinsImpression, true);
        essai_coquille::TournerJusquAOisivete();
        ASSERT_NE(FicheImpressionBulletin, nullptr);
        TFicheImpressionBulletin* fiche = FicheImpressionBulletin;
        for (QGroupBox* g : fiche->findChildren<QGroupBox*>()) EXPECT_EQ(g->isEnabled(), c.modifiable) << g->objectName().toStdString();
        EXPECT_EQ(fiche->GroupBoxServices->cursor().shape(), c.modifiable ? Qt::ArrowCursor : Qt::ForbiddenCursor);
        EXPECT_TRUE(fiche->BtnImprimer->isEnabled());
        // a click on a locked box writes nothing
        const std::array<uint8_t, 19> avant = Entete.ImpressionBulletins;
        QTest::mouseClick(fiche->CasesOptions[0], Qt::LeftButton);
        EXPECT_EQ(Entete.ImpressionBulletins != avant, c.modifiable);
        if (c.qui == Professeur) test::SauverImage(f, "bulletins-demo-feuille-impression-professeur-principal");
        SelectionnerOnglet(kOngletDonnees, 0, true);
        essai_coquille::TournerJusquAOisivete();
    }
}

} // namespace
} // namespace tvl
