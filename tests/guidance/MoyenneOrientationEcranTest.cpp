// The averages by orientation docked in a host of the main window's size, driven with the mouse: the
// class of the current class chosen, the class column and the fixed columns by the class chooser,
// the six rounding boxes as one group, the sort cursor on a subject, the menu command's clipboard
// text; then its printout to the office printer's PDF with 25 subjects, read back with
// `pdftotext -layout`, its pages in colour and in black and white written as pictures.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "GardeCrochet.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclListeTriee.h"
#include "guidance/MoyenneOrientation.h"
#include "guidance/impressions/ImpMoyenneOrientation.h"
#include "marks/ConnexionNotes.h"
#include "marks/EcoleListeOrientation.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Graphics.h"
#include "platform/windows/CodePages.h"
#include "print/ImpressionEssai.h"
#include "print/PagesDessineesEssai.h"
#include "print/device/VyxPrinter.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "tables/services/TvlRelationNiveauMetaMatiere.h"

using namespace tvl;

namespace {

class MoyenneOrientationEcran : public essai::EcoleListeOrientation {
protected:
    void SetUp() override {
        essai::EcoleListeOrientation::SetUp();
        for (uint32_t m : {metaFR, metaMA, metaLAT})
            ASSERT_TRUE(CreerRelationNiveauMetaMatiere(niveau, m));
        SelectionRessources[kVueRessourceClasses].Remplacer(classe);
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(t);
            return int(vcl::mrOk);
        };
        ViderOptions();
        VyxPrinter().SetPrinterIndex(0);
        std::remove(Pdf().c_str());
        hote_ = std::make_unique<QWidget>();
        hote_->resize(1024, 700);
        hote_->show();
    }
    void TearDown() override {
        FermerMoyennesOrientation();
        hote_.reset();
        ViderOptions();
        essai::EcoleListeOrientation::TearDown();
    }
    static void ViderOptions() {
        if (TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes("impMoyenneOrientation"))
            p->Vider();
    }
    static std::string Pdf() { return test::ImprimantesEssai::Fichier("Bureau"); }
    static std::string U(const std::string& t) { return win::ToQString(t).toStdString(); }
    static void Image(const std::string& nom, int page) {
        test::Poppler("pdftoppm", {"-png", "-r", "90", "-f", QString::number(page), "-l", QString::number(page),
                                   "-singlefile", QString::fromStdString(Pdf()),
                                   QString::fromStdString(test::DossierArtefacts() + "/" + nom)});
    }
    // The centre of the named column's cell on a shown row (0 the first data row).
    static QPoint Cellule(TFicheMoyenneOrientation* f, const std::string& nom, int rang) {
        TVyxSortedStringList* l = f->ListeMoyenneOrientation;
        int position = 0;
        for (int p = 1; p <= l->LireNombreColonnes(); ++p)
            if (l->LireNomColonneAffichee(p) == nom)
                position = p;
        EXPECT_GT(position, 0) << nom;
        vcl::TRect r;
        l->RectangleCellule(position - 1, l->Liste->FixedRows() + rang, r);
        return {r.Left + 8, r.Top + 5};
    }
    static void Cocher(QCheckBox* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }

    std::unique_ptr<QWidget> hote_;
    essai::ConnexionNotes connexion_;
    essai::GardeCrochet<TProcAfficherMessage> messagesGardes_{ProcAfficherMessage};
    test::ImprimantesEssai imprimantes_;
    std::vector<std::string> messages;
};

TEST_F(MoyenneOrientationEcran, ChoixArrondisTriEtCopie) {
    AfficherMoyennesOrientation(hote_.get(), 0);
    TFicheMoyenneOrientation* f = FicheMoyenneOrientation;
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(MoyennesOrientationOuvertes, &f->Donnees);
    // the current class's level and the class itself: the class column hidden, three fixed columns
    EXPECT_EQ(f->ComboClasse->currentIndex(), 1);
    ASSERT_EQ(f->Donnees.Lignes.size(), 4u);
    EXPECT_EQ(f->Donnees.Matieres, (std::vector<uint32_t>{metaFR, metaMA, metaLAT}));
    TVyxSortedStringList* l = f->ListeMoyenneOrientation;
    EXPECT_FALSE(l->EstColonneNommeeAffichee("ColClasse"));
    EXPECT_EQ(l->Liste->FixedCols(), 3);
    EXPECT_TRUE(l->isVisible());
    QApplication::processEvents();
    test::SauverImage(hote_.get(), "moyennes-orientation-classe-ecran-seul");

    // the whole level: the class column and four fixed columns
    f->ComboClasse->setCurrentIndex(0);
    f->ComboClasseChange(0);
    EXPECT_TRUE(l->EstColonneNommeeAffichee("ColClasse"));
    EXPECT_EQ(l->Liste->FixedCols(), 4);
    EXPECT_TRUE(f->Donnees.ModeNiveau);

    // "1/2" under the upper limit, then unchecked: back to the averages as they are
    const TypeMoyennesOrientation brut = f->Donnees;
    Cocher(f->CheckBoxArrondiDemiSup);
    EXPECT_EQ(f->Arrondi, 1);
    EXPECT_EQ(f->Donnees.Arrondi, 1);
    Cocher(f->CheckBoxArrondiPointProche);
    EXPECT_EQ(f->Arrondi, 5);
    EXPECT_FALSE(f->CheckBoxArrondiDemiSup->isChecked()) << "one box at a time";
    for (const LigneMoyennesOrientation& x : f->Donnees.Lignes)
        for (size_t n = 1; n <= f->Donnees.Matieres.size(); ++n) {
            const std::string t = MoyennesOrientationMoyenneMatiere(x, n, false);
            if (!t.empty()) {
                EXPECT_EQ(t.substr(t.size() - 2), "00") << "to the nearest point: " << t;
            }
        }
    QApplication::processEvents();
    test::SauverImage(hote_.get(), "moyennes-orientation-arrondi-point-ecran-seul");
    Cocher(f->CheckBoxArrondiPointProche);
    EXPECT_EQ(f->Arrondi, 0);
    for (size_t i = 0; i < brut.Lignes.size(); ++i)
        EXPECT_EQ(f->Donnees.Lignes[i].MoyenneGenerale, brut.Lignes[i].MoyenneGenerale);

    // the sort cursor dropped on French: C's 14.50, A's 12.96, B's 12.40, D without French last
    TCurseurTri* curseur = l->Curseur(1);
    ASSERT_NE(curseur, nullptr);
    const auto deposer = [&](const std::string& colonne) {
        const QPoint cible = Cellule(f, colonne, 0);
        const int x = l->Liste->Client()->mapTo(l, cible).x();
        QTest::mousePress(curseur, Qt::LeftButton, {}, QPoint(2, 5));
        QTest::mouseMove(curseur, QPoint(x - curseur->x(), 5));
        QTest::mouseRelease(curseur, Qt::LeftButton, {}, QPoint(x - curseur->x(), 5));
    };
    const auto ordre = [&] {
        std::vector<uint32_t> v;
        for (const LigneMoyennesOrientation& x : f->Donnees.Lignes)
            v.push_back(x.Eleve);
        return v;
    };
    deposer("1");
    ASSERT_EQ(l->LireColonneTri(1), "1");
    EXPECT_EQ(ordre(), (std::vector<uint32_t>{C, A, B, D}));
    // on Latin: A's 14.25, B's 11.50, then C and D without Latin in name order
    deposer("3");
    ASSERT_EQ(l->LireColonneTri(1), "3");
    EXPECT_EQ(ordre(), (std::vector<uint32_t>{A, B, C, D}));
    QApplication::processEvents();
    test::SauverImage(hote_.get(), "moyennes-orientation-tri-latin-ecran-seul");

    // the menu command: the rows in the shown order, tabs and lone carriage returns
    ASSERT_TRUE(RegistreCoquille().Active("CmdCopierMoyennesAnnuellesPressePapier"));
    QApplication::clipboard()->clear();
    ASSERT_TRUE(RegistreCoquille().Executer("CmdCopierMoyennesAnnuellesPressePapier"));
    const std::string copie = vcl::QStringToAnsi(QApplication::clipboard()->text());
    EXPECT_EQ(copie, TexteCopieMoyennesOrientation(f->Donnees, "ORIENTATIO"));
    // byte for byte, with the user's decimal separator: the rows in the Latin order, every field
    // followed by a tab, the class written although the whole level is shown
    const std::string un = NoteEnTexte(essai::EmN(1, 50), false, false);
    const auto n = [&un](std::string t) {
        std::replace(t.begin(), t.end(), '.', un.size() > 1 ? un[1] : '.');
        return t + "\t";
    };
    const std::string attendu = "ORIENTATIO\r\xC9l\xE8ve\tClasse\tOrientation\tMoy. g\xE9n.\tM0\tM1\tM2\t\r"
                                "A\t3A\t2GT\t" + n("14.77") + n("12.96") + n("12.33") + n("14.25") + "\r"
                                "B\t3A\t\t" + n("13.16") + n("12.40") + n("12.17") + n("11.50") + "\r"
                                "C\t3A\tCAP\t" + n("11.34") + n("14.50") + n("10.42") + "\t\r"
                                "D\t3A\t2GT\t" + n("12.33") + "\t\t\t\r";
    EXPECT_EQ(copie, attendu);
    EXPECT_EQ(copie.substr(0, 11), "ORIENTATIO\r") << "the level's name (ten characters) without its rank";
    EXPECT_EQ(copie.find('\n'), std::string::npos);
    EXPECT_EQ(std::count(copie.begin(), copie.end(), '\r'), 2 + 4);

    // closed: no set for the printout, the command off
    FermerMoyennesOrientation();
    EXPECT_EQ(MoyennesOrientationOuvertes, nullptr);
    EXPECT_FALSE(RegistreCoquille().Active("CmdCopierMoyennesAnnuellesPressePapier"));
    EXPECT_FALSE(CopierMoyennesOrientation());
    EXPECT_FALSE(LancerImpMoyenneOrientation(true));
    // back on the same sort
    AfficherMoyennesOrientation(hote_.get(), 0);
    ASSERT_NE(FicheMoyenneOrientation, nullptr);
    EXPECT_EQ(FicheMoyenneOrientation->ListeMoyenneOrientation->LireColonneTri(1), "3");
}

// 25 subjects taught in the class, 20 a page asked: the page holds the whole columns that fit
// beside the fixed ones, never a column past the margin; each group of pupils once per page of
// subjects, each page with the pupils' names and the subjects of its block.
TEST_F(MoyenneOrientationEcran, ImpressionDeVingtCinqMatieres) {
    for (int i = 4; i <= 25; ++i) {
        const std::string n = "S" + std::to_string(i);
        ASSERT_TRUE(MetaMatieresCreer(n, "Ref" + n, 1));
        const uint32_t meta = NumeroCourant(UniteMetaMatieres());
        ASSERT_TRUE(CreerMatiere("Matiere" + n, "C" + std::to_string(i), meta, 0, false));
        NouveauService(NumeroCourant(UniteMatieres()), classe, 0, p1);
        ASSERT_TRUE(CreerRelationNiveauMetaMatiere(niveau, meta));
    }
    AfficherMoyennesOrientation(hote_.get(), 0);
    ASSERT_NE(FicheMoyenneOrientation, nullptr);
    ASSERT_EQ(FicheMoyenneOrientation->Donnees.Matieres.size(), 25u);
    // wider than the host: the subjects scroll beside the three fixed columns
    TVyxSortedStringList* liste = FicheMoyenneOrientation->ListeMoyenneOrientation;
    EXPECT_EQ(liste->Liste->FixedCols(), 3);
    EXPECT_LE(liste->width(), hote_->width());
    QApplication::processEvents();
    test::SauverImage(hote_.get(), "moyennes-orientation-vingt-cinq-matieres-ecran-seul");
    ASSERT_TRUE(LancerImpMoyenneOrientation(true));
    struct Cas {
        bool NoirEtBlanc;
        const char* Image;
    };
    for (const Cas& c : {Cas{false, "impression-moyennes-orientation-couleur"},
                         Cas{true, "impression-moyennes-orientation-noir-et-blanc"}}) {
        SCOPED_TRACE(c.Image);
        std::remove(Pdf().c_str());
        bool ouvert = false;
        PlanImpMoyenneOrientation plan;
        ResultatPassage passage;
        double largeur = 0;
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* fi = dynamic_cast<TFicheImpMoyenneOrientation*>(w); fi && fi->isVisible()) {
                    ouvert = true;
                    EXPECT_EQ(fi->windowTitle().toStdString(), U(TraduireCle("EcnImpMoyenneOrientationTitreFenetre")));
                    EXPECT_EQ(fi->ComboBoxNbMaxColParPage->currentIndex(), 19) << "20 by default";
                    EXPECT_TRUE(fi->CheckBoxAlternerCouleurFondLigne->isChecked());
                    fi->QRVCLImprimante1->SetImprimerNoirEtBlanc(c.NoirEtBlanc);
                    test::SauverImage(fi, std::string(c.Image) + "-fiche");
                    QTest::mouseClick(fi->QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
                    plan = fi->Plan;
                    passage = fi->DernierPassage;
                    largeur = fi->QRVCLReport1.LargeurCorps;
                    if (fi->isVisible())
                        fi->Close();
                    return;
                }
        });
        ASSERT_TRUE(LancerImpMoyenneOrientation(false));
        ASSERT_TRUE(ouvert);
        EXPECT_TRUE(messages.empty()) << messages.front();
        // the whole columns that fit, however many were asked
        ASSERT_GT(plan.ColonnesParPage, 0u);
        EXPECT_EQ(plan.ColonnesParPage, std::min<uint32_t>(20, uint32_t(std::floor(plan.Libre / plan.Moyenne))));
        EXPECT_LE(plan.Nom + plan.Voeu + plan.Moyenne + plan.Debord + plan.ColonnesParPage * plan.Matiere, largeur + 1e-6);
        const int pages = int((25 + plan.ColonnesParPage - 1) / plan.ColonnesParPage);
        ASSERT_EQ(test::PagesImprimees(), pages);
        for (int p = 1; p <= pages; ++p) {
            SCOPED_TRACE("page " + std::to_string(p));
            const std::string t = test::PageImprimee(p);
            EXPECT_NE(t.find(U(TraduireCle("TvlConstClasse") + " : 3A")), std::string::npos) << t;
            EXPECT_NE(t.find(U("4 " + TraduireCle("EcnAffListeOrientationEleves"))), std::string::npos) << t;
            for (const char* eleve : {"A", "B", "C", "D"})
                EXPECT_NE(test::LigneDe(t, eleve), "") << eleve;
            EXPECT_NE(test::LigneDe(t, "CAP"), "");
        }
        Image(c.Image, 1);
        Image(std::string(c.Image) + "-page2", 2);
    }
    // the options kept under the printout's key
    TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes("impMoyenneOrientation");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->LireEntier("NbMaxColonnes", 0), 20);
}

// A class of the level whose pupil has no mark: his row, and under it that no mark was entered; a
// class without pupils: nothing to show. No pupil: the print command says there is
// nothing to print instead of opening the form.
TEST_F(MoyenneOrientationEcran, SansNoteEtRienAImprimer) {
    ASSERT_TRUE(CreerClasse("3B"));
    const uint32_t b3 = NumeroCourant(UniteClasses());
    ASSERT_TRUE(ModifierNiveauClasse(niveau));
    ASSERT_TRUE(CreerClasse("3C"));
    ASSERT_TRUE(ModifierNiveauClasse(niveau));
    Eleve e;
    ElevesInitialiserEnregistrement(e);
    e.Nom.Affecter("E");
    ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
    ASSERT_TRUE(CreerRelationClasseEleve(b3, NumeroCourant(UniteEleves()), 45900, 46200));
    AfficherMoyennesOrientation(hote_.get(), 0);
    TFicheMoyenneOrientation* f = FicheMoyenneOrientation;
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->Classes.size(), 3u);
    f->ComboClasse->setCurrentIndex(2);
    f->ComboClasseChange(2);
    ASSERT_EQ(f->Donnees.Lignes.size(), 1u);
    EXPECT_TRUE(f->ListeMoyenneOrientation->isVisible());
    EXPECT_FALSE(f->PanelVide->isVisible());
    EXPECT_TRUE(f->LabelAucuneNote->isVisible());
    EXPECT_EQ(f->LabelAucuneNote->Caption(), TraduireCle("EcnAffStatMoyenneOrientationAucuneNoteSaisie"));
    QApplication::processEvents();
    test::SauverImage(hote_.get(), "moyennes-orientation-sans-note-ecran-seul");
    f->ComboClasse->setCurrentIndex(3);
    f->ComboClasseChange(3);
    EXPECT_TRUE(f->Donnees.Lignes.empty());
    EXPECT_TRUE(f->PanelVide->isVisible());
    EXPECT_FALSE(f->ListeMoyenneOrientation->isVisible());
    EXPECT_FALSE(f->LabelAucuneNote->isVisible());
    EXPECT_EQ(f->LabelVide->Caption(), TraduireCle("EcnAffMoyenneOrientationPasDeDonnees"));
    QApplication::processEvents();
    test::SauverImage(hote_.get(), "moyennes-orientation-sans-eleve-ecran-seul");
    f->ComboClasse->setCurrentIndex(1);
    f->ComboClasseChange(1);
    EXPECT_FALSE(f->PanelVide->isVisible());
    EXPECT_TRUE(f->ListeMoyenneOrientation->isVisible());
    EXPECT_FALSE(f->LabelAucuneNote->isVisible());
    TFicheImpMoyenneOrientation vide([] { return SourceImpMoyenneOrientation{}; });
    EXPECT_EQ(vide.Erreur, TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie"));
    messages.clear();
    ASSERT_TRUE(OuvrirFicheImpression<TFicheImpMoyenneOrientation>(
        std::function<SourceImpMoyenneOrientation()>([] { return SourceImpMoyenneOrientation{}; })));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie"));
    QApplication::processEvents();
    test::SauverImage(hote_.get(), "moyennes-orientation-niveau-ecran-seul");
}

} // namespace

namespace {

// Margins typed so that a page holds fewer rows than its six header rows and one pupil: the
// no-room message under the impossible-print title, nothing printed (a page of headers alone would
// never end).
TEST_F(MoyenneOrientationEcran, PlaceInsuffisante) {
    AfficherMoyennesOrientation(hote_.get(), 0);
    ASSERT_NE(FicheMoyenneOrientation, nullptr);
    std::vector<std::string> titres;
    ProcAfficherMessage = [&](bool, const std::string& t, const std::string& titre, uint8_t, uint8_t, QWidget*, bool) {
        messages.push_back(t);
        titres.push_back(titre);
        return int(vcl::mrOk);
    };
    bool ouvert = false;
    ResultatPassage passage;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* fi = dynamic_cast<TFicheImpMoyenneOrientation*>(w); fi && fi->isVisible()) {
                ouvert = true;
                TQRVCLImprimante* p = fi->QRVCLImprimante1;
                if (!p->BtnPaysage->isChecked())
                    QTest::mouseClick(p->BtnPaysage, Qt::LeftButton);
                const char* marges[] = {"999", "780"};
                for (size_t k : {size_t(0), size_t(1)}) {
                    QLineEdit* e = p->EditsMarges[k];
                    QTest::mouseClick(e, Qt::LeftButton);
                    QTest::keyClick(e, Qt::Key_Home);
                    QTest::keyClicks(e, marges[k]);
                    QTest::keyClick(e, Qt::Key_Return);
                }
                QTest::mouseClick(p->BtnImprimer, Qt::LeftButton);
                passage = fi->DernierPassage;
                if (fi->isVisible())
                    fi->Close();
                return;
            }
    });
    ASSERT_TRUE(LancerImpMoyenneOrientation(false));
    ASSERT_TRUE(ouvert);
    EXPECT_LT(passage.LignesParPage, kLignesEnteteImpMoyOrient + 1) << "the margins leave room for a pupil";
    EXPECT_EQ(passage.Lignes, 0u);
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcnImpCourriersEnvoyesEspaceImpressionInsuffisant")});
    EXPECT_EQ(titres, std::vector<std::string>{TraduireCle("TvlRepImpressionImpressionImpossible")});
    EXPECT_EQ(test::PagesImprimees(), 0);
}

} // namespace
