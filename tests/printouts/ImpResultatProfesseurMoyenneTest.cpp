// The averages-by-teacher printout: its line document built by hand for a few page and slice shapes,
// its column layout, then the form on the averages' school (tests/marks/EcoleMoyennes.h) printed to
// PDF in both modes and read back. Every file is made by the secretary, who may print; the comparative
// and no-room refusals print nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "GardeCrochet.h"
#include "marks/ConnexionNotes.h"
#include "marks/EcoleMoyennes.h"
#include "controls/EtatEcransImpression.h"
#include "controls/EtatFenetre.h"
#include "objectdb/Traduction.h"
#include "print/PagesDessineesEssai.h"
#include "print/options/Proprietes.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/dispatch/LancementImpressions.h"
#include "printouts/results/EcnImpResultatProfesseurMoyenne.h"
#include "tables/notes/ResultatsProfesseurs.h"
#include "tables/notes/TableauMoyennes.h"
#include "tables/structure/TvlNiveau.h"

namespace essai {
namespace {

using test::LigneDe;

// ---- The line document ------------------------------------------------------------------------

TableauResultatsProfesseursLu TableauRp(size_t colonnes, size_t rangs) {
    TableauResultatsProfesseursLu t;
    t.Professeur = "M. PREMIER P.";
    for (size_t c = 0; c < colonnes; ++c) t.Colonnes.push_back({"MAT" + std::to_string(c + 1), 0x00FF00, c % 2 == 0, "3E", EmN(10 + uint32_t(c))});
    for (size_t r = 0; r < rangs; ++r) {
        RangResultatsProfesseursLu l{"R" + std::to_string(r + 1), EmN(12), {}};
        for (size_t c = 0; c < colonnes; ++c) l.Valeurs.push_back(EmN(uint32_t(c + 1)));
        t.Rangs.push_back(l);
    }
    return t;
}

std::string GenresRp(const std::vector<TLigneImpResultatProfesseur>& l) {
    std::string s;
    for (const auto& x : l) s += char('0' + x.Genre);
    return s;
}

// Page shapes: each slice starts a page; a slice that fills its page exactly is followed by the
// next slice at once, not by a page of empty lines; a row that does not fit takes the titles and
// headers to the next page, and the last row goes with the level line.
TEST(ImpResultatProfesseurDocument, TranchesEtPages) {
    struct Cas {
        const char* Nom;
        size_t Colonnes, Rangs;
        uint32_t R, N;
        std::string Genres;
    };
    // 0 titles, 1 headers, 2 level line, 3 rows, 4 empty: a slice is 004 11 333… 2
    const Cas cas[] = {
        {"one slice on a page", 2, 2, 12, 5, "00411332" "4444"},
        {"two slices, the last fills its page", 3, 4, 10, 2, "0041133332" "0041133332"},
        {"a page just full: no blank page before the next slice", 2, 4, 10, 1, "0041133332" "0041133332"},
        {"the last row and the level line just fit", 1, 3, 9, 1, "004113332"},
        {"the last row moves with the level line", 1, 3, 8, 1, "00411334" "00411324"},
        {"a row past the page's end", 1, 5, 8, 1, "00411333" "00411332"},
        {"no column: nothing", 0, 3, 10, 2, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        ConstructionImpResultatProfesseur d(c.R, c.N, false, "Trimestre 1");
        d.AjouterTableau(TableauRp(c.Colonnes, c.Rangs));
        EXPECT_EQ(GenresRp(d.Lignes), c.Genres);
        for (size_t i = 0; i < d.Lignes.size(); ++i) EXPECT_EQ(d.Lignes[i].Numero, i + 1);
        for (size_t i = 0; i < d.Lignes.size(); i += c.R) EXPECT_EQ(d.Lignes[i].Genre, kRpTitre) << "line " << i + 1 << " starts a page";
    }
}

// Slice column i shows column offset + i; "#" beyond the slice's last column on rows and on the
// level line, not on the headers; "-" for a value never entered, nothing for the other empty code.
TEST(ImpResultatProfesseurDocument, ColonnesDeTrancheEtTextes) {
    TableauResultatsProfesseursLu t = TableauRp(3, 1);
    t.Rangs[0].Valeurs = {kNoteSansValeurEncore, kNoteSansValeur, EmN(14, 50)};
    ConstructionImpResultatProfesseur d(40, 2, true, "Trimestre 1");
    d.AjouterTableau(t);
    ASSERT_EQ(d.Lignes.size(), 80u);
    const auto& l = d.Lignes;
    // first slice: columns 1 and 2
    EXPECT_EQ(l[0].TexteA.Texte(), "") << "no teacher's title in the comparative table";
    EXPECT_EQ(l[1].TexteA.Texte(), TraduireCle("EcnDevoirPeriode") + " : Trimestre 1");
    EXPECT_EQ(l[3].TexteB.Texte(), TraduireCle("TvlConstMoyenne"));
    EXPECT_EQ(l[3].Textes[0].Texte(), "MAT1");
    EXPECT_EQ(l[3].Textes[1].Texte(), "MAT2");
    EXPECT_EQ(l[3].Fonds[1], 0x00FF00u);
    EXPECT_EQ(l[3].Textes[2].Texte(), "") << "headers have no '#'";
    EXPECT_EQ(l[3].Fonds[2], 0x00FFFFFFu);
    EXPECT_EQ(l[4].TexteA.Texte(), TraduireCle("TvlConstProfesseur"));
    EXPECT_EQ(l[4].Textes[0].Texte(), TraduireCle("EcnAffResultatProfesseurMoyenneNiv") + " 3E");
    EXPECT_EQ(l[4].Textes[1].Texte(), TraduireCle("EcnAffResultatProfesseurMoyenneSansNiveau") + " ");
    EXPECT_EQ(l[5].TexteA.Texte(), "R1");
    EXPECT_EQ(l[5].TexteB.Texte(), "12,00");
    EXPECT_EQ(l[5].Textes[0].Texte(), "-");
    EXPECT_EQ(l[5].Textes[1].Texte(), "");
    for (size_t i = 2; i < kColonnesTrancheResultatProfesseur; ++i) EXPECT_EQ(l[5].Textes[i].Texte(), "#");
    EXPECT_EQ(l[6].Genre, kRpMoyennesNiveau);
    EXPECT_EQ(l[6].TexteA.Texte(), TraduireCle("EcnAffResultatProfesseurMoyenneDuNiveau") + " ");
    EXPECT_EQ(l[6].Textes[1].Texte(), "11,00");
    // second slice: column 3 alone
    EXPECT_EQ(l[43].Textes[0].Texte(), "MAT3");
    EXPECT_EQ(l[45].Textes[0].Texte(), "14,50");
    EXPECT_EQ(l[45].Textes[1].Texte(), "#");
    EXPECT_EQ(l[46].Textes[0].Texte(), "12,00");
    EXPECT_EQ(l[46].Textes[1].Texte(), "#");
    // per teacher: his name, the classes' column title, no level captions
    ConstructionImpResultatProfesseur p(40, 2, false, "T");
    p.AjouterTableau(t);
    EXPECT_EQ(p.Lignes[0].TexteA.Texte(), "M. PREMIER P.");
    EXPECT_EQ(p.Lignes[4].TexteA.Texte(), TraduireCle("TvlConstClasse"));
    EXPECT_EQ(p.Lignes[4].Textes[0].Texte(), "");
}

// Widths in tenths of a millimetre: 380, 100 and 90 at size 8; four thirds of a column left free; a
// page without room for the name, the average and a subject column has no room at all.
TEST(ImpResultatProfesseurDocument, DispositionDesColonnes) {
    const DispositionImpResultatProfesseur a = DisposerColonnesResultatProfesseur(1900, 8);
    EXPECT_TRUE(a.Suffisante());
    EXPECT_DOUBLE_EQ(a.Nom, 380);
    EXPECT_DOUBLE_EQ(a.Moyenne, 100);
    EXPECT_EQ(a.ColonnesTranche, 14u);
    ASSERT_EQ(a.Matieres.size(), 14u);
    EXPECT_DOUBLE_EQ(a.Matieres.back(), 90);
    const DispositionImpResultatProfesseur b = DisposerColonnesResultatProfesseur(650, 8);
    EXPECT_EQ(b.ColonnesTranche, 1u);
    ASSERT_EQ(b.Matieres.size(), 1u);
    EXPECT_DOUBLE_EQ(b.Matieres[0], 50) << "what is left";
    for (double w : {600.0, 500.0, 0.0}) EXPECT_FALSE(DisposerColonnesResultatProfesseur(w, 8).Suffisante()) << w;
    EXPECT_EQ(DisposerColonnesResultatProfesseur(100000, 8).ColonnesTranche, kColonnesTrancheResultatProfesseur);
}

TEST(ImpResultatProfesseurDocument, TexteDesCellules) {
    EXPECT_EQ(TexteCelluleImpResultatProfesseur(kNoteSansValeurEncore), "-");
    EXPECT_EQ(TexteCelluleImpResultatProfesseur(kNoteSansValeur), "");
    EXPECT_EQ(TexteCelluleImpResultatProfesseur(EmN(9, 5)), "09,05");
}

// ---- The form on the averages' school -----------------------------------------------------------

// 3A and 3B of level TROISIEME: P1 teaches French in 3A and 3B and maths in 3A, P2 Latin in 3A; E in
// 3B has 11.00 in French; P3 teaches nothing.
class ImpResultatProfesseurEcole : public EcoleDesMoyennes {
protected:
    tvl::test::ImprimantesEssai imprimantes_;
    tvl::test::MessagesScriptes messages_;
    ConnexionNotes connexion_;
    TEtatResultatsProfesseurs etat_;
    uint32_t niveau = 0, classeB = 0, p3 = 0;

    void SetUp() override {
        EcoleDesMoyennes::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(connexion_.Connecter(kSecretaire));
        ASSERT_TRUE(NiveauxCreer("TROISIEME", true));
        niveau = NumeroCourant(UniteNiveaux());
        ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
        ASSERT_TRUE(ModifierNiveauClasse(niveau));
        ASSERT_TRUE(CreerClasse("3B"));
        classeB = NumeroCourant(UniteClasses());
        ASSERT_TRUE(ModifierGenreNotationClasseParHandle(classeB, 1));
        CreerRelationsPeriodeClassePourClasse(classeB);
        ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classeB));
        ASSERT_TRUE(ModifierNiveauClasse(niveau));
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter("E");
        ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        const uint32_t E = NumeroCourant(UniteEleves());
        eleves.push_back(E);
        ASSERT_TRUE(CreerRelationClasseEleve(classeB, E, 45900, 46200));
        ASSERT_TRUE(CreerProfesseur("TROISIEME", "P"));
        p3 = NumeroCourant(UniteProfesseurs());
        // every base's default teacher, first by its empty name (the school's teachers came first)
        ASSERT_TRUE(CreerProfesseur("", ""));
        const uint32_t frB = NouveauService(francais, classeB, 0, p1);
        Noter(Test(frB, 1, kEmT1), {kEmRien, kEmRien, kEmRien, kEmRien, EmN(11)});
        EtatResultatsProfesseursCourant = &etat_;
        EtatTableauResultatsCourant = &etat_.Colonnes;
        ResultatsProfesseurAffiche = true;
        FinaliserImpResultatProfesseurMoyenne();
        InitialiserImpResultatProfesseurMoyenne();
        if (TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes("impResultatProfesseurMoyenne")) p->Vider();
        VyxPrinter().SetPrinterIndex(0);
        std::remove(Pdf().c_str());
    }
    void TearDown() override {
        FinaliserImpResultatProfesseurMoyenne();
        ResultatsProfesseursLiberer();
        EtatResultatsProfesseursCourant = nullptr;
        EtatTableauResultatsCourant = nullptr;
        ResultatsProfesseurAffiche = false;
        SelectionRessources[kVueRessourceProfesseurs].Vider();
        EcoleDesMoyennes::TearDown();
    }
    // The teachers chosen in the resource list and the view's table built for them.
    void Choisir(const std::vector<uint32_t>& professeurs) {
        SelectionRessources[kVueRessourceProfesseurs].Definir(professeurs);
        ResultatsProfesseursConstruire(professeurs, true);
    }
    static std::string Pdf() { return tvl::test::ImprimantesEssai::Fichier("Bureau"); }
    static int Pages() { return tvl::test::PagesImprimees(); }
    static std::string Page(int n) { return tvl::test::PageImprimee(n); }
    static std::string Utf8(const char* cle) { return tvl::win::ToQString(TraduireCle(cle)).toStdString(); }
    // The print command; the form, once shown, is handed to the action.
    void Commande(const std::function<void(TFicheImpResultatProfesseurMoyenne&)>& action) {
        QTimer::singleShot(0, [action] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = dynamic_cast<TFicheImpResultatProfesseurMoyenne*>(w); f && f->isVisible()) {
                    action(*f);
                    if (f->isVisible()) f->Close();
                    return;
                }
        });
        EXPECT_TRUE(LancerImpResultatProfesseurMoyenne(false));
    }
    // A user's choice of mode, by the keyboard.
    static void Mode(TFicheImpResultatProfesseurMoyenne& f, int index) {
        f.ComboBoxModeImpression->setFocus();
        QTest::keyClick(f.ComboBoxModeImpression, index == 1 ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_EQ(f.ComboBoxModeImpression->currentIndex(), index);
    }
    // The panel's font size and margins leaving W tenths of a millimetre between them.
    static void Page(TFicheImpResultatProfesseurMoyenne& f, double largeur) {
        f.QRVCLImprimante1->ComboTaille->setCurrentIndex(8 - 6);
        ASSERT_EQ(f.QRVCLReport1.Font.Size(), 8);
        const double marge = (f.QRVCLReport1.PageWidth() - largeur / 10) / 2;
        f.QRVCLReport1.SetLeftMargin(marge);
        f.QRVCLReport1.SetRightMargin(marge);
    }
    // The bottom margin that leaves a page of that many lines, as the run lays it out (its font
    // 2 points larger, its band font 2 points smaller).
    static void Hauteur(TFicheImpResultatProfesseurMoyenne& f, uint32_t lignes) {
        TQRVCLReport& r = f.QRVCLReport1;
        const int32_t taille = r.Font.Size();
        const int32_t proportion = r.ProportionFontBande;
        r.SetPrinter(VyxPrinter().Handle());
        r.ProportionFontBande = -2;
        r.Font.SetSize(taille + 2);
        uint32_t obtenues = 0;
        for (double marge = r.BottomMargin(); marge < r.PageLength(); marge += 0.5) {
            r.SetBottomMargin(marge);
            r.CalculerMiseEnPage();
            obtenues = r.LignesParPage;
            if (obtenues <= lignes) break;
        }
        r.Font.SetSize(taille);
        r.ProportionFontBande = proportion;
        r.SetPrinter(nullptr);
        ASSERT_EQ(obtenues, lignes);
    }
    // The line of a page's text that holds the word.
    static void NoirEtBlanc(TFicheImpResultatProfesseurMoyenne& f, bool oui) {
        if (f.QRVCLImprimante1->CheckNoirEtBlanc->isChecked() != oui) f.QRVCLImprimante1->CheckNoirEtBlanc->click();
    }
    static void Png(const std::string& nom, int page) {
        const QString png = DossierArtefacts() + "/" + QString::fromStdString(nom);
        tvl::test::Poppler("pdftoppm", {"-png", "-r", "70", "-f", QString::number(page), "-l", QString::number(page), "-singlefile",
                                        QString::fromStdString(Pdf()), png});
        EXPECT_TRUE(QFile::exists(png + ".png"));
    }
};

// Comparative, from the view's data: P1 and P2 as rows, three subject columns in slices of two; each
// slice on a page of its own with both names, the level line and the period; no blank page. Rows
// not alternated in this mode, which keeps that apart from the other mode's.
TEST_F(ImpResultatProfesseurEcole, ComparatifEnTranches) {
    Choisir({p1, p2});
    ResultatPassage passage;
    Commande([&](TFicheImpResultatProfesseurMoyenne& f) {
        Mode(f, 1);
        EXPECT_TRUE(f.Comparatif);
        EXPECT_TRUE(f.QRVCLImprimante1->EstActiveRessourceSelection());
        Page(f, 600 + 2 * 90 + 45);
        NoirEtBlanc(f, false);
        QTest::mouseClick(f.CheckBoxAlternerCouleurFondLigne, Qt::LeftButton, {}, QPoint(5, f.CheckBoxAlternerCouleurFondLigne->height() / 2));
        EXPECT_FALSE(f.AlternerCouleurFond);
        QTest::mouseClick(f.QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
        passage = f.DernierPassage;
    });
    EXPECT_TRUE(messages_.Textes.empty()) << messages_.Textes.front();
    ASSERT_EQ(etat_.Colonnes.Table ? 3 : 0, 3);
    ASSERT_EQ(Pages(), 2) << "two slices, one page each";
    EXPECT_EQ(passage.Lignes, 2 * passage.LignesParPage);
    for (int p = 1; p <= 2; ++p) {
        SCOPED_TRACE("page " + std::to_string(p));
        const std::string t = Page(p);
        for (const std::string& attendu : {std::string("PREMIER P"), std::string("SECOND P"), Utf8("EcnAffResultatProfesseurMoyenneDuNiveau"),
                                           Utf8("EcnDevoirPeriode"), Utf8("TvlConstProfesseur")})
            EXPECT_NE(t.find(attendu), std::string::npos) << attendu << "\n" << t;
        EXPECT_EQ(t.find('#'), std::string::npos) << "'#' is never drawn\n" << t;
    }
    Png("resultats-professeurs-comparatif-couleur-secretaire", 1);
    // the mode and each mode's own options are kept
    TProprietes* arbre = ObtenirProprietesImpression().ObtenirProprietes("impResultatProfesseurMoyenne");
    ASSERT_NE(arbre, nullptr);
    EXPECT_TRUE(arbre->LireBooleen("BIsUnTableauComparatif", false));
    EXPECT_TRUE(arbre->Existe("ComparatifDesProfesseurs.BAlternerCouleurFond"));
    EXPECT_FALSE(arbre->LireBooleen("ComparatifDesProfesseurs.BAlternerCouleurFond", true));
    EXPECT_TRUE(arbre->LireBooleen("TableauParProfesseur.BAlternerCouleurFond", false)) << "the other mode's own option";
}

// Pages exactly as high as a slice (titles, empty line, both headers, P1, P2, the level line): each
// slice fills its page, and the next one follows on the next page, no blank page between them nor
// after the last. Each page keeps its level line with the slice's own column averages.
TEST_F(ImpResultatProfesseurEcole, TranchesPleinesSansPageBlanche) {
    Choisir({p1, p2});
    const TableauResultatsProfesseursLu montre = LireTableauResultatsProfesseurs();
    ASSERT_EQ(montre.Colonnes.size(), 3u);
    ResultatPassage passage;
    Commande([&](TFicheImpResultatProfesseurMoyenne& f) {
        Mode(f, 1);
        Page(f, 600 + 2 * 90 + 45);
        ASSERT_NO_FATAL_FAILURE(Hauteur(f, 8));
        NoirEtBlanc(f, false);
        QTest::mouseClick(f.QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
        passage = f.DernierPassage;
    });
    EXPECT_TRUE(messages_.Textes.empty()) << messages_.Textes.front();
    ASSERT_EQ(passage.LignesParPage, 8u);
    EXPECT_EQ(passage.Lignes, 16u) << "two slices of eight lines, nothing added after a full page";
    ASSERT_EQ(Pages(), 2);
    const size_t slices[2][2] = {{0, 2}, {2, 3}};
    for (int p = 1; p <= 2; ++p) {
        SCOPED_TRACE("page " + std::to_string(p));
        const std::string t = Page(p);
        EXPECT_NE(t.find("PREMIER P"), std::string::npos) << t;
        EXPECT_NE(t.find("SECOND P"), std::string::npos) << t;
        EXPECT_EQ(t.find('#'), std::string::npos) << t;
        const std::string niveau = LigneDe(t, Utf8("EcnAffResultatProfesseurMoyenneDuNiveau"));
        ASSERT_FALSE(niveau.empty()) << t;
        for (size_t c = slices[p - 1][0]; c < slices[p - 1][1]; ++c)
            EXPECT_NE(niveau.find(NoteDuTableauEnTexte(montre.Colonnes[c].Moyenne)), std::string::npos) << "column " << c + 1 << "\n" << t;
    }
    EXPECT_NE(Page(2).find(montre.Colonnes[2].Matiere.substr(0, 3)), std::string::npos) << "the third column alone on the second page";
}

// Per teacher, "Tout": P1's classes 3A and 3B, then P2's 3A, each teacher on pages of his own in name
// order; P3, who teaches nothing, prints nothing; black and white.
TEST_F(ImpResultatProfesseurEcole, ParProfesseurToutNoirEtBlanc) {
    Choisir({p2});
    Commande([&](TFicheImpResultatProfesseurMoyenne& f) {
        EXPECT_FALSE(f.Comparatif);
        QTest::mouseClick(f.QRVCLImprimante1->RadioTout, Qt::LeftButton, {}, QPoint(5, 5));
        NoirEtBlanc(f, true);
        QTest::mouseClick(f.CheckBoxAlternerCouleurFondLigne, Qt::LeftButton, {}, QPoint(5, f.CheckBoxAlternerCouleurFondLigne->height() / 2));
        EXPECT_FALSE(f.AlternerCouleurFond);
        QTest::mouseClick(f.CheckBoxAlternerCouleurFondLigne, Qt::LeftButton, {}, QPoint(5, f.CheckBoxAlternerCouleurFondLigne->height() / 2));
        EXPECT_TRUE(f.AlternerCouleurFond);
        QTest::mouseClick(f.QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
    });
    EXPECT_TRUE(messages_.Textes.empty()) << messages_.Textes.front();
    ASSERT_EQ(Pages(), 2);
    const std::string un = Page(1), deux = Page(2);
    EXPECT_NE(un.find("PREMIER"), std::string::npos) << un;
    EXPECT_NE(un.find("3A"), std::string::npos) << un;
    EXPECT_NE(un.find("3B"), std::string::npos) << un;
    EXPECT_LT(un.find("3A"), un.find("3B")) << "classes in name order\n" << un;
    const std::string b = LigneDe(un, "3B");
    EXPECT_NE(b.find("11,00"), std::string::npos) << "E's French in 3B\n" << un;
    EXPECT_NE((b + " ").find(" - "), std::string::npos) << "3B has no maths with P1: '-'\n" << un;
    EXPECT_NE(deux.find("SECOND"), std::string::npos) << deux;
    EXPECT_EQ(deux.find("3B"), std::string::npos) << deux;
    EXPECT_NE(un.find(Utf8("TvlConstClasse")), std::string::npos) << un;
    Png("resultats-professeurs-par-professeur-noir-et-blanc-secretaire", 1);
    // the view's own table is untouched by the run
    ASSERT_EQ(LignesResultatsProfesseurs(kIndexProfesseursTri).size(), 1u);
    EXPECT_EQ(LignesResultatsProfesseurs(kIndexProfesseursTri)[0].Ligne.Ressource, classe);
}

// Comparative with one teacher chosen: "Sélection" off, and with no teacher extracted the message
// says why; nothing printed, nothing built.
TEST_F(ImpResultatProfesseurEcole, ComparatifAvecUnSeulProfesseur) {
    ExtraireTousProfesseurs(false);
    Choisir({p1});
    bool selection = true;
    ResultatPassage passage;
    passage.LignesParPage = 99;
    Commande([&](TFicheImpResultatProfesseurMoyenne& f) {
        Mode(f, 1);
        selection = f.QRVCLImprimante1->EstActiveRessourceSelection();
        QTest::mouseClick(f.QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
        passage = f.DernierPassage;
    });
    EXPECT_FALSE(selection);
    EXPECT_EQ(messages_.Textes, (std::vector<std::string>{TraduireCle("EcnImpResultatProfesseurMoyenneComparatifDeuxProfesseurs")}));
    EXPECT_EQ(Utf8("EcnImpResultatProfesseurMoyenneComparatifDeuxProfesseurs"),
              "L'impression du tableau comparatif nécessite au moins 2 professeurs.");
    EXPECT_EQ(passage.LignesParPage, 0u) << "nothing laid out";
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Pdf())));
}

// A page too narrow for the name, the average and one subject column: the skeleton's message.
TEST_F(ImpResultatProfesseurEcole, PageTropEtroite) {
    Choisir({p1});
    Commande([&](TFicheImpResultatProfesseurMoyenne& f) {
        Page(f, 590);
        QTest::mouseClick(f.QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
    });
    EXPECT_EQ(messages_.Textes, (std::vector<std::string>{TraduireCle("EcnImpCourriersEnvoyesEspaceImpressionInsuffisant")}));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Pdf())));
}

// A teacher without services has no column: nothing to print, the report's own message.
TEST_F(ImpResultatProfesseurEcole, RienAImprimer) {
    Choisir({p3});
    Commande([&](TFicheImpResultatProfesseurMoyenne& f) {
        EXPECT_TRUE(f.QRVCLImprimante1->EstActiveRessourceSelection());
        QTest::mouseClick(f.QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
        EXPECT_EQ(f.DernierPassage.Lignes, 0u);
    });
    EXPECT_EQ(messages_.Textes, (std::vector<std::string>{TraduireCle("VclQrReportAucuneDonneeAImprimer")}));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Pdf())));
}

// Every teacher in the history: the form does not open, the dispatcher says why.
TEST_F(ImpResultatProfesseurEcole, ToutHistoriqueSansFiche) {
    Choisir({p1});
    for (uint32_t p : {p1, p2, p3}) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), p));
        ASSERT_TRUE(ModifierAttributHistoriqueProfesseur(true));
    }
    ASSERT_EQ(ProfesseursCompterNonHistoriques(), 0u);
    bool ouverte = false;
    Commande([&](TFicheImpResultatProfesseurMoyenne&) { ouverte = true; });
    QApplication::processEvents();
    EXPECT_FALSE(ouverte);
    EXPECT_EQ(messages_.Textes, (std::vector<std::string>{TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie")}));
}

// The dispatcher: the teachers' page asks the printout, which answers while the averages view is docked.
TEST_F(ImpResultatProfesseurEcole, AiguillageDeLaPageProfesseurs) {
    InitialiserLancementImpressions();
    InitialiserImpResultatProfesseurMoyenne();
    InscrireLecteurEtatEcrans("~essai-resultats", [](EtatEcransImpression& e) {
        e.Onglet = 5;
        e.PageResultats = 1;
    });
    EXPECT_STREQ(ImpressionDeLEcran(LireEtatEcransImpression()), "impResultatProfesseurMoyenne");
    EXPECT_TRUE(LancerImpressionEcranCourant(true));
    EtatResultatsProfesseursCourant = nullptr;
    EXPECT_FALSE(LancerImpressionEcranCourant(true)) << "the graph view or nothing docked";
    EtatResultatsProfesseursCourant = &etat_;
    DesinscrireLecteurEtatEcrans("~essai-resultats");
    FinaliserLancementImpressions();
}

} // namespace
} // namespace essai
