// The printout of the SMS sent, in the real main window, for a school-life user logged in with the
// guardians' letters and SMS rights: on a base holding SMS to a pupil and a guardian over two months
// (one refused by the operator), Ctrl+P on the "SMS envoyés" page opens it; printed to the office
// printer, the PDF read back with pdftotext holds the page's rows in its order at each level, the
// month labels, the number column only at a cumulated level and the total only when printed whole;
// the lines chosen in the list print without the total; in black and white the month rows print
// white on gray and the panel's setting is on again after every way out of the print; the total's
// box never split over two pages; no visible SMS, the print command says so. A user without the
// SMS right does not reach the page, nor its printout.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QToolBar>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "../controls/Ecran.h"
#include "../print/ImpressionEssai.h"
#include "../print/MargesEssai.h"
#include "../print/PagesDessineesEssai.h"
#include "PagesEnvoisEssai.h"
#include "SMSVieScolaireEssai.h"
#include "admin/parameters/Parametres.h"
#include "app/FicheMenus.h"
#include "communication/archive/ConteneurCommunication.h"
#include "communication/sms/ImpSMSEnvoyes.h"
#include "communication/sms/SMSEnvoyes.h"
#include "controls/VCLEdit.h"
#include "controls/VclBtns.h"
#include "controls/VclListeTriee.h"
#include "dialogs/EtatVieScolaire.h"
#include "dialogs/PeriodeAbsence.h"
#include "foundation/DateHeure.h"
#include "platform/windows/CodePages.h"
#include "print/device/VyxPrinter.h"
#include "print/dialogs/VclDlgs.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "recordstore/Stockage.h"
#include "tables/communication/TvlSMS.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/temps/CalendrierAnnee.h"
#include "objectdb/Traduction.h"

namespace tvl::essai_demo {
namespace {

std::string Utf8ImpSMS(const std::string& texte) { return win::Cp1252ToUtf8(texte); }
std::string SansEspacesImpSMS(const std::string& t) {
    const size_t p = t.find_first_not_of(' ');
    return p == std::string::npos ? std::string() : t.substr(p);
}

class ImpSMSEnvoyesDemo : public SMSVieScolaire {
public:
    test::ImprimantesEssai imprimantes_;
    // the margins typed for a page without room not left to the next printouts
    test::GardeMarges marges_;
    void SetUp() override {
        VyxPrinter().SetPrinterIndex(0);
        std::remove(Pdf().c_str());
        ViderOptions();
    }
    void TearDown() override {
        ViderOptions();
        SMSVieScolaire::TearDown();
    }
    static void ViderOptions() {
        if (TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes("impSMSEnvoyes")) p->Vider();
    }
    static std::string Pdf() { return test::ImprimantesEssai::Fichier("Bureau"); }

    // Three SMS in the first month (a pupil twice, a guardian's refused), one in the second.
    void CreerSMS() {
        debut = std::floor(LireCalendrier().PremierJour);
        ASSERT_TRUE(StockageAllerAuPremier(UniteEleves().Table(), 0));
        const uint32_t eleve = NumeroCourant(UniteEleves());
        struct Envoi {
            const char* Id;
            uint8_t Genre;
            uint32_t Destinataire;
            const char* Telephone;
            const char* Nom;
            double Date;
            int32_t Statut;
            const char* Libelle;
            double Cout;
        };
        const Envoi envois[] = {
            {"E1", kSMSEleve, eleve, "0601020304", "", debut + 3 + 9.0 / 24, kStatutSMSEnvoye, "", 0.075},
            {"E2", kSMSEleve, eleve, "0601020304", "", debut + 8 + 10.0 / 24, kStatutSMSEnvoye, "", 0.075},
            {"R1", kSMSResponsable, 0, "0611223344", "M. MARTIN", debut + 5 + 8.0 / 24, 3, "Numero invalide", 0.080},
            {"E3", kSMSEleve, eleve, "0601020304", "", debut + 40 + 9.5 / 24, kStatutSMSEnvoye, "", 0.075},
        };
        for (const Envoi& x : envois) {
            ASSERT_TRUE(CreerSMSEnvoye(x.Id, x.Genre, x.Destinataire, x.Telephone, x.Nom, std::string("Message ") + x.Id, 0, x.Date)) << x.Id;
            ASSERT_TRUE(ModifierStatutSMSEnvoye(x.Statut, x.Libelle, x.Cout)) << x.Id;
        }
        VieScolaire.DateDebut = debut;
        VieScolaire.DateFin = debut + 60;
    }
    void OuvrirPage(int niveau) {
        ASSERT_NO_FATAL_FAILURE(OuvrirPageCommunicationALaSouris(*this, kPageCommunicationSMSEnvoyes));
        ASSERT_TRUE(SMSEnvoyesAffiches());
        ASSERT_NO_FATAL_FAILURE(Niveau(niveau));
    }
    static void Niveau(int niveau) {
        QTest::mouseClick(ControlesEcranSMSEnvoyes().BtnStatNiv[niveau], Qt::LeftButton);
        essai_coquille::TournerJusquAOisivete();
        ASSERT_EQ(NiveauAffichageSMS, niveau);
    }
    static TVyxStringList* Liste() { return ControlesEcranSMSEnvoyes().ListeSMS->Liste; }

    // Ctrl+P answered on the printout's panel: `regler` first, then the print button (or `agir`).
    struct Vu {
        int Formes = 0;
        int Colonnes = 0;
        bool RadioExtractionVisible = true;
        int NombreTout = -1;
        std::vector<LigneImpSMSEnvoyes> Lignes;
        ResultatPassage Passage;
        bool Gris = false;
        bool NoirEtBlancApres = false;
        bool OuverteApres = false;
    };
    Vu Imprimer(const char* image, const std::function<void(TQRVCLImprimante&)>& regler = {},
                const std::function<void(TFicheImpSMSEnvoyes&)>& agir = {}, bool barreOutils = false) {
        Vu v;
        test::Repondeur<TFicheImpSMSEnvoyes> script([&](TFicheImpSMSEnvoyes* fi) {
            ++v.Formes;
            TQRVCLImprimante& p = *fi->QRVCLImprimante1;
            v.Colonnes = fi->NombreColonnesSMS();
            v.RadioExtractionVisible = p.RadioExtraction->isVisible();
            if (regler) regler(p);
            if (image) test::SauverImage(fi, image);
            if (agir) agir(*fi);
            else QTest::mouseClick(p.BtnImprimer, Qt::LeftButton);
            v.Lignes = fi->LignesImprimees;
            v.Passage = fi->DernierPassage;
            v.Gris = fi->GrisDernierPassage;
            v.NoirEtBlancApres = p.ImprimerNoirEtBlanc();
            v.OuverteApres = fi->ModalResult() == vcl::mrNone;
            if (fi->isVisible()) fi->Close();
        });
        if (barreOutils) {
            QWidget* bouton = FicheMenus()->BarreOutils->widgetForAction(FicheMenus()->Action("PrintBtn"));
            EXPECT_NE(bouton, nullptr);
            if (bouton) QTest::mouseClick(bouton, Qt::LeftButton);
            essai_coquille::TournerJusquAOisivete();
        } else {
            CtrlP();
        }
        return v;
    }
    static void CocherNoirEtBlanc(TQRVCLImprimante& p) {
        if (!p.CheckNoirEtBlanc->isChecked()) QTest::mouseClick(p.CheckNoirEtBlanc, Qt::LeftButton, {}, QPoint(6, p.CheckNoirEtBlanc->height() / 2));
        ASSERT_TRUE(p.ImprimerNoirEtBlanc());
    }
    static void Cliquer(QRadioButton* r) { QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(6, r->height() / 2)); }
    static std::string Texte() { return test::Poppler("pdftotext", {"-layout", QString::fromStdString(Pdf()), "-"}); }
    // The page rendered, and the colour left of a word of that line (a cell's fill, the text being
    // right-aligned in it).
    static QImage Rendre(const std::string& nom) {
        const std::string png = test::DossierArtefacts() + "/" + nom;
        test::Poppler("pdftoppm", {"-png", "-r", "100", "-f", "1", "-l", "1", "-singlefile", QString::fromStdString(Pdf()), QString::fromStdString(png)});
        return QImage(QString::fromStdString(png + ".png"));
    }
    double debut = 0;
};

// Where a text's words sit in the page's text, in the order given; npos when one is missing.
std::vector<size_t> PositionsImpSMS(const std::string& texte, const std::vector<std::string>& mots) {
    std::vector<size_t> v;
    size_t depuis = 0;
    for (const std::string& m : mots) {
        const size_t p = texte.find(Utf8ImpSMS(m), depuis);
        v.push_back(p);
        if (p != std::string::npos) depuis = p + 1;
    }
    return v;
}

// At each level the rows of the page, in its order, then the total's box and the row it covers;
// the PDF holds them in that order, with the period, the number column only at a cumulated level.
TEST_F(ImpSMSEnvoyesDemo, ToutImprimeLesLignesDeLaPageEtLeTotal) {
    ASSERT_NO_FATAL_FAILURE(OuvrirVieScolaire());
    ASSERT_NO_FATAL_FAILURE(CreerSMS());
    ASSERT_NO_FATAL_FAILURE(OuvrirPage(0));
    struct Cas {
        int Niveau;
        int Colonnes;
        size_t Lignes;  // visible rows of the page
        const char* Image;
    };
    const Cas cas[] = {
        {0, 7, 4, "impression-sms-envoyes-vie-scolaire-niveau0"},
        {1, 8, 2, "impression-sms-envoyes-vie-scolaire-niveau1"},
        {4, 8, 4 + 2 + 3 + 3, "impression-sms-envoyes-vie-scolaire-niveau4"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Niveau);
        std::remove(Pdf().c_str());
        ASSERT_NO_FATAL_FAILURE(Niveau(c.Niveau));
        std::vector<const LigneSMSEnvoye*> vue = LignesVisiblesSMS();
        ASSERT_EQ(vue.size(), c.Lignes);
        std::string periode;
        ASSERT_NE(FichePeriodeAbsence, nullptr);
        FichePeriodeAbsence->RecupererLibellePeriode(periode);

        // File > Print and its tool-bar button enabled on the page; the button opens it at level 1
        QAction* imprimer = FicheMenus()->Action("PrintBtn");
        ASSERT_NE(imprimer, nullptr);
        EXPECT_TRUE(imprimer->isEnabled());
        const Vu v = Imprimer(
            c.Image, [](TQRVCLImprimante& p) { EXPECT_TRUE(p.RadioTout->isChecked()) << "no line chosen: all of them"; }, {},
            c.Niveau == 1);
        ASSERT_EQ(v.Formes, 1) << EtatCtrlP;
        EXPECT_FALSE(v.RadioExtractionVisible);
        EXPECT_EQ(v.Colonnes, c.Colonnes);
        ASSERT_EQ(v.Lignes.size(), vue.size() + 2);
        std::vector<std::string> attendus = {TraduireCle("EcnImpSMSEnvoyesTitrePage"), TraduireCle("TvlConstPeriode") + " : " + periode};
        for (size_t i = 0; i < vue.size(); ++i) {
            const LigneImpSMSEnvoyes& l = v.Lignes[i];
            EXPECT_EQ(l.Genre, vue[i]->Niveau) << i;
            EXPECT_EQ(l.Nom.Texte(), SansEspacesImpSMS(vue[i]->Destinataire)) << i;
            EXPECT_EQ(l.Etat.Texte(), vue[i]->Etat) << i;
            EXPECT_EQ(l.Nombre, vue[i]->Nombre) << i;
            EXPECT_DOUBLE_EQ(l.Cout, vue[i]->Cout) << i;
            if (vue[i]->Niveau == kNiveauMoisSMS) attendus.push_back(TexteCumulMois(vue[i]->Date));
            else if (vue[i]->Niveau == kNiveauSMS) attendus.push_back(DateEnTexteCourt(vue[i]->Date));
            else attendus.push_back(l.Nom.Texte());
            attendus.push_back(TexteCoutSMS(vue[i]->Cout));
        }
        EXPECT_EQ(v.Lignes[vue.size()].Genre, kImpSMSTotal);
        EXPECT_DOUBLE_EQ(v.Lignes[vue.size()].Cout, CoutSMSPeriode());
        EXPECT_EQ(v.Lignes[vue.size() + 1].Genre, kImpSMSFin);
        attendus.push_back(TraduireCle("EcnImpSMSEnvoyesCoutTotal"));
        attendus.push_back(TexteCoutSMS(CoutSMSPeriode()));

        ASSERT_EQ(test::PagesImprimees(), 1);
        const std::string texte = Texte();
        const std::vector<size_t> positions = PositionsImpSMS(texte, attendus);
        for (size_t i = 0; i < attendus.size(); ++i) EXPECT_NE(positions[i], std::string::npos) << attendus[i] << "\n" << texte;
        const bool nombre = texte.find(Utf8ImpSMS(" " + TraduireCle("EcnImpSMSEnvoyesNombreAbrev") + " ")) != std::string::npos;
        EXPECT_EQ(nombre, c.Niveau != 0) << texte;
        if (c.Niveau == 4) {
            test::Poppler("pdftoppm", {"-png", "-r", "70", "-f", "1", "-l", "1", "-singlefile", QString::fromStdString(Pdf()),
                                       QString::fromStdString(test::DossierArtefacts() + "/impression-sms-envoyes-page-vie-scolaire-niveau4")});
        }
    }
}

// Saved as a PDF from the panel's button, the file named in the box: the SMS of the page in its
// order and the total, nothing on paper.
TEST_F(ImpSMSEnvoyesDemo, EnregistreEnPdfParLeBoutonDuPanneau) {
    ASSERT_NO_FATAL_FAILURE(OuvrirVieScolaire());
    ASSERT_NO_FATAL_FAILURE(CreerSMS());
    ASSERT_NO_FATAL_FAILURE(OuvrirPage(0));
    const std::string pdf = test::DossierArtefacts() + "/impression-sms-envoyes-vie-scolaire-enregistree.pdf";
    std::remove(pdf.c_str());
    test::Repondeur<TVyxOpenDialog> boite([&](TVyxOpenDialog* d) {
        auto* nom = qobject_cast<QLineEdit*>(d->Standard("fileNameEdit"));
        ASSERT_NE(nom, nullptr);
        nom->setText(QString::fromStdString(pdf));
        QTest::keyClick(nom, Qt::Key_Return);
    });
    const Vu v = Imprimer(nullptr, {}, [](TFicheImpSMSEnvoyes& f) { QTest::mouseClick(f.QRVCLImprimante1->BtnPdf, Qt::LeftButton); });
    ASSERT_EQ(v.Formes, 1) << EtatCtrlP;
    EXPECT_TRUE(v.Passage.Imprime);
    ASSERT_TRUE(QFile::exists(QString::fromStdString(pdf)));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Pdf()))) << "nothing on paper";
    const std::string texte = test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
    std::vector<std::string> attendus;
    for (const LigneSMSEnvoye* l : LignesVisiblesSMS()) attendus.push_back(DateEnTexteCourt(l->Date));
    attendus.push_back(TraduireCle("EcnImpSMSEnvoyesCoutTotal"));
    const std::vector<size_t> positions = PositionsImpSMS(texte, attendus);
    for (size_t i = 0; i < attendus.size(); ++i) EXPECT_NE(positions[i], std::string::npos) << attendus[i] << "\n" << texte;
}

// Lines chosen in the list, the last first: "Sélection" prints them in the list's order, group rows
// as they are, and no total.
TEST_F(ImpSMSEnvoyesDemo, LaSelectionSansTotalDansLOrdreDeLaListe) {
    ASSERT_NO_FATAL_FAILURE(OuvrirVieScolaire());
    ASSERT_NO_FATAL_FAILURE(CreerSMS());
    ASSERT_NO_FATAL_FAILURE(OuvrirPage(4));
    const std::vector<const LigneSMSEnvoye*> vue = LignesVisiblesSMS();
    ASSERT_GE(vue.size(), 4u);
    const int fixes = Liste()->FixedRows();
    ASSERT_NO_FATAL_FAILURE(CliquerRangee(Liste(), fixes + 3));
    ASSERT_NO_FATAL_FAILURE(CliquerRangee(Liste(), fixes, Qt::ControlModifier));
    const Vu v = Imprimer("impression-sms-envoyes-vie-scolaire-selection", [](TQRVCLImprimante& p) {
        ASSERT_TRUE(p.RadioSelection->isEnabled());
        Cliquer(p.RadioSelection);
    });
    ASSERT_EQ(v.Formes, 1) << EtatCtrlP;
    ASSERT_EQ(v.Lignes.size(), 2u);
    EXPECT_EQ(v.Lignes[0].Genre, vue[0]->Niveau);
    EXPECT_EQ(v.Lignes[0].Genre, kImpSMSMois);
    EXPECT_EQ(v.Lignes[1].Genre, vue[3]->Niveau);
    EXPECT_DOUBLE_EQ(v.Lignes[1].Cout, vue[3]->Cout);
    const std::string texte = Texte();
    EXPECT_NE(texte.find(Utf8ImpSMS(TexteCumulMois(vue[0]->Date))), std::string::npos) << texte;
    EXPECT_EQ(texte.find(Utf8ImpSMS(TraduireCle("EcnImpSMSEnvoyesCoutTotal"))), std::string::npos) << texte;
}

// Black and white asked: the month rows print white on gray (dark blue in colour), the refused SMS's
// state in red; the panel's setting is on again after a print (saved so: the next form has it), after
// a preview and after a page too small for a row.
TEST_F(ImpSMSEnvoyesDemo, NoirEtBlancGrisEtRenduSurTousLesChemins) {
    ASSERT_NO_FATAL_FAILURE(OuvrirVieScolaire());
    ASSERT_NO_FATAL_FAILURE(CreerSMS());
    ASSERT_NO_FATAL_FAILURE(OuvrirPage(1));
    const LigneSMSEnvoye* mois = LignesVisiblesSMS().front();
    ASSERT_EQ(mois->Niveau, kNiveauMoisSMS);
    const std::string cout = FormaterNombre(mois->Cout, 3, ',');
    // The month row as printed: the fill left of its cost, and the light pixels of its label's first
    // word (white letters; none were they black).
    struct Rangee {
        QColor Fond;
        int Blancs = 0;
    };
    const auto mesurer = [&](const char* image) {
        Rangee r;
        const QImage page = Rendre(image);
        EXPECT_FALSE(page.isNull());
        const std::vector<test::MotPdf> mots = test::MotsPdf(Pdf());
        const auto cumul = std::find_if(mots.begin(), mots.end(), [](const test::MotPdf& m) { return m.texte == "Cumul"; });
        EXPECT_NE(cumul, mots.end());
        if (cumul == mots.end() || page.isNull()) return r;
        const auto prix = std::find_if(mots.begin(), mots.end(), [&](const test::MotPdf& m) {
            return m.texte == cout && std::abs(m.yMin - cumul->yMin) < 2;
        });
        EXPECT_NE(prix, mots.end());
        if (prix == mots.end()) return r;
        const double k = 100.0 / 72;
        r.Fond = page.pixelColor(int((prix->xMin - 4) * k), int((prix->yMin + prix->yMax) / 2 * k));
        for (int y = int(cumul->yMin * k) + 2; y <= int(cumul->yMax * k) - 2; ++y)
            for (int x = int(cumul->xMin * k) + 1; x <= int(cumul->xMax * k) - 1; ++x) {
                const QColor c = page.pixelColor(x, y);
                r.Blancs += c.red() > 200 && c.green() > 200 && c.blue() > 200;
            }
        return r;
    };
    const auto proche = [](const QColor& c, int r, int g, int b) {
        return std::abs(c.red() - r) <= 10 && std::abs(c.green() - g) <= 10 && std::abs(c.blue() - b) <= 10;
    };

    const Vu couleur = Imprimer("impression-sms-envoyes-vie-scolaire-couleur");
    ASSERT_EQ(couleur.Formes, 1) << EtatCtrlP;
    EXPECT_FALSE(couleur.Gris);
    const Rangee bleu = mesurer("impression-sms-envoyes-page-couleur");
    EXPECT_TRUE(proche(bleu.Fond, 0, 64, 128)) << bleu.Fond.name().toStdString();
    EXPECT_GT(bleu.Blancs, 10);

    std::remove(Pdf().c_str());
    const Vu gris = Imprimer("impression-sms-envoyes-vie-scolaire-noir-et-blanc", CocherNoirEtBlanc);
    ASSERT_EQ(gris.Formes, 1) << EtatCtrlP;
    EXPECT_TRUE(gris.Gris);
    EXPECT_TRUE(gris.NoirEtBlancApres);
    EXPECT_FALSE(gris.OuverteApres) << "printed: the form closes";
    const Rangee gray = mesurer("impression-sms-envoyes-page-noir-et-blanc");
    EXPECT_TRUE(proche(gray.Fond, 128, 128, 128)) << gray.Fond.name().toStdString();
    EXPECT_GT(gray.Blancs, 10) << "white letters on the gray";

    // saved with the user's setting; a preview, then a page without room, each leave it on
    const Vu apercu = Imprimer(nullptr, [](TQRVCLImprimante& p) { EXPECT_TRUE(p.ImprimerNoirEtBlanc()) << "kept from the last print"; },
                               [](TFicheImpSMSEnvoyes& f) {
                                   f.QRVCLReport1.ShowPreview = [](report::Report&) {};
                                   QTest::mouseClick(f.QRVCLImprimante1->BtnApercu, Qt::LeftButton);
                               });
    ASSERT_EQ(apercu.Formes, 1) << EtatCtrlP;
    EXPECT_TRUE(apercu.Gris);
    EXPECT_GT(apercu.Passage.Pages, 0);
    EXPECT_TRUE(apercu.OuverteApres) << "a preview keeps the form";
    EXPECT_TRUE(apercu.NoirEtBlancApres);

    messages.clear();
    const Vu sansPlace = Imprimer(nullptr, [](TQRVCLImprimante& p) {
        EXPECT_TRUE(p.ImprimerNoirEtBlanc());
        // a landscape page less its top and bottom margins of 9.99 cm
        if (!p.BtnPaysage->isChecked()) QTest::mouseClick(p.BtnPaysage, Qt::LeftButton);
        for (size_t k : {size_t(0), size_t(1)}) {
            QLineEdit* e = p.EditsMarges[k];
            QTest::mouseClick(e, Qt::LeftButton);
            QTest::keyClick(e, Qt::Key_Home);
            QTest::keyClicks(e, "999");
            QTest::keyClick(e, Qt::Key_Return);
        }
    });
    ASSERT_EQ(sansPlace.Formes, 1) << EtatCtrlP;
    EXPECT_EQ(sansPlace.Passage.Pages, 0);
    EXPECT_TRUE(sansPlace.Lignes.empty());
    EXPECT_NE(std::find(messages.begin(), messages.end(), TraduireCle("EcnImpCourriersEnvoyesEspaceImpressionInsuffisant")), messages.end())
        << essai_coquille::MessagesVus(messages);
    EXPECT_TRUE(sansPlace.NoirEtBlancApres);
    EXPECT_TRUE(sansPlace.OuverteApres);
}

// The refused SMS's state in red, on the SMS rows.
TEST_F(ImpSMSEnvoyesDemo, LEtatEnErreurEnRouge) {
    ASSERT_NO_FATAL_FAILURE(OuvrirVieScolaire());
    ASSERT_NO_FATAL_FAILURE(CreerSMS());
    ASSERT_NO_FATAL_FAILURE(OuvrirPage(0));
    const Vu v = Imprimer(nullptr);
    ASSERT_EQ(v.Formes, 1) << EtatCtrlP;
    const QImage page = Rendre("impression-sms-envoyes-page-erreur");
    ASSERT_FALSE(page.isNull());
    // the glyphs of a word: red ones, black ones
    const auto encres = [&](const std::string& mot) {
        int trouves = 0, rouges = 0, noires = 0;
        const double k = 100.0 / 72;
        for (const test::MotPdf& m : test::MotsPdf(Pdf())) {
            if (m.texte != mot) continue;
            ++trouves;
            // inside the word's box, clear of the cell's borders it may touch
            for (int y = int(m.yMin * k) + 2; y <= int(m.yMax * k) - 2; ++y)
                for (int x = int(m.xMin * k) + 1; x <= int(m.xMax * k) - 1; ++x) {
                    const QColor c = page.pixelColor(x, y);
                    rouges += c.red() > 150 && c.green() < 90 && c.blue() < 90;
                    noires += c.red() < 90 && c.green() < 90 && c.blue() < 90;
                }
        }
        return std::array<int, 3>{trouves, rouges, noires};
    };
    // the state of the refused SMS, and its recipient's name on the same row
    const std::array<int, 3> etat = encres("Numero"), nom = encres("MARTIN");
    ASSERT_EQ(etat[0], 1);
    EXPECT_GT(etat[1], 0);
    EXPECT_GT(etat[1], 10 * etat[2]) << etat[2] << " black";
    ASSERT_GE(nom[0], 1);
    EXPECT_EQ(nom[1], 0);
    EXPECT_GT(nom[2], 0);
}

// A period without SMS: the print command says so and opens nothing.
TEST_F(ImpSMSEnvoyesDemo, SansSMSSurLaPeriodeLaCommandeLeDit) {
    ASSERT_NO_FATAL_FAILURE(OuvrirVieScolaire());
    ASSERT_NO_FATAL_FAILURE(CreerSMS());
    VieScolaire.DateDebut = debut + 100;
    VieScolaire.DateFin = debut + 110;
    ASSERT_NO_FATAL_FAILURE(OuvrirPage(0));
    ASSERT_EQ(NombreLignesVisiblesSMS(), 0);
    messages.clear();
    const Vu v = Imprimer(nullptr);
    EXPECT_EQ(v.Formes, 0);
    EXPECT_NE(std::find(messages.begin(), messages.end(), TraduireCle("EcnImpSMSEnvoyesAucunSMSSurPeriode")), messages.end())
        << EtatCtrlP;
}

// The total's box is two rows high: it never begins on a page's last row, whatever the number of
// rows before it; the rows all printed once, in their order, a text longer than its field cut.
TEST_F(ImpSMSEnvoyesDemo, LaBoiteDuTotalJamaisCoupee) {
    ASSERT_NO_FATAL_FAILURE(OuvrirVieScolaire());
    ASSERT_NO_FATAL_FAILURE(CreerSMS());
    ASSERT_NO_FATAL_FAILURE(OuvrirPage(0));
    // the page's rows per page, from one print
    const Vu premier = Imprimer(nullptr);
    ASSERT_EQ(premier.Formes, 1) << EtatCtrlP;
    const uint32_t P = premier.Passage.LignesParPage;
    ASSERT_GT(P, 3u);
    struct Cas {
        uint32_t Sms;
        size_t Vides;  // rows added before the total
        int Pages;
    };
    const Cas cas[] = {
        {P - 2, 0, 1},      // the total and its row end the page
        {P - 1, 1, 2},      // the total would end the page: it goes to the next
        {P, 0, 2},          // the total opens the next page
        {2 * P - 1, 1, 3},  // the same on the second page
        {2 * P - 2, 0, 2},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Sms);
        std::remove(Pdf().c_str());
        DemandeImpSMSEnvoyes d;
        d.Periode = "essai";
        d.CoutTotal = 0.05 * c.Sms;
        for (uint32_t i = 1; i <= c.Sms; ++i) {
            LigneSMSAImprimer l;
            l.Envoi = debut + i;
            l.Nom = "ELEVE" + std::to_string(i);
            // a text longer than a field: cut at its 255 characters
            l.Type = std::string(300, 'x');
            l.Cout = 0.05;
            d.Visibles.push_back(l);
        }
        ResultatPassage passage;
        std::vector<LigneImpSMSEnvoyes> lignes;
        {
            test::Repondeur<TFicheImpSMSEnvoyes> script([&](TFicheImpSMSEnvoyes* fi) {
                QTest::mouseClick(fi->QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
                passage = fi->DernierPassage;
                lignes = fi->LignesImprimees;
                if (fi->isVisible()) fi->Close();
            });
            ASSERT_TRUE(OuvrirImpSMSEnvoyes(d));
        }
        ASSERT_EQ(passage.LignesParPage, P);
        ASSERT_EQ(lignes.size(), c.Sms + c.Vides + 2);
        for (uint32_t i = 0; i < c.Sms; ++i) {
            EXPECT_EQ(lignes[i].Nom.Texte(), "ELEVE" + std::to_string(i + 1));
            EXPECT_EQ(lignes[i].Type.Texte(), std::string(255, 'x'));
        }
        const size_t total = lignes.size() - 2;
        EXPECT_EQ(lignes[total].Genre, kImpSMSTotal);
        EXPECT_EQ(lignes[total + 1].Genre, kImpSMSFin);
        EXPECT_NE((total + 1) % P, 0u) << "the total on a page's last row";
        EXPECT_EQ(passage.Pages, c.Pages);
        EXPECT_EQ(test::PagesImprimees(), c.Pages);
    }
}

// Without the SMS right the page's tab is hidden and Ctrl+P never opens this printout.
class ImpSMSEnvoyesSansDroitDemo : public FenetreSurDemo {};

TEST_F(ImpSMSEnvoyesSansDroitDemo, SansLeDroitDesSMSNiLaPageNiSonImpression) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAvecDroits({Droit::SBAutoriserEditionLettreType, Droit::SBAccesCourrierResponsable}, 1280, 860));
    ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
        messages.push_back(texte);
        return int((boutons & mbOK) ? vcl::mrOk : vcl::mrNo);
    };
    ASSERT_TRUE(parametres::ModifierActiviteSMS(true));
    ASSERT_TRUE(CliquerOnglet(kOngletCommunication));
    ASSERT_NE(OngletsCommunication(), nullptr);
    EXPECT_FALSE(OngletsCommunication()->isTabVisible(kPageCommunicationSMSEnvoyes));
    EXPECT_FALSE(SMSEnvoyesAffiches());
    // whatever the command opens on the page shown instead is closed; it is never this printout
    int formes = 0, autres = 0;
    test::Repondeur<QWidget> script([&](QWidget* w) {
        if (!w->isModal()) return;
        ++autres;
        formes += dynamic_cast<TFicheImpSMSEnvoyes*>(w) != nullptr;
        if (auto* fiche = dynamic_cast<vcl::TForm*>(w)) fiche->SetModalResult(vcl::mrCancel);
        else w->close();
    });
    CtrlP();
    EXPECT_EQ(formes, 0) << EtatCtrlP;
    EXPECT_LE(autres, 1) << EtatCtrlP;
}

} // namespace
} // namespace tvl::essai_demo
