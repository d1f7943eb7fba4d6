// The graph printout's window over the averages' school of the marks tests: the refusals; one
// pupil and a bar graph open on the remembered pupil with one graph, its page previewed in the
// window's own panel; "Tout imprimer" over three remembered pupils sends one job, one PDF of three
// pages, each bar's value printed at its bar's top; the header's title and identity apart by a blank;
// the distributions named; the printers listed from the system, and without one the preview still
// shows. Pictures are taken with no user connected (every right).
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "GardeCrochet.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDialogue.h"
#include "marks/EcoleMoyennes.h"
#include "objectdb/Traduction.h"
#include "print/PagesDessineesEssai.h"
#include "results/graphs/DonneesGrapheClasse.h"
#include "results/graphs/DonneesPrGraphe.h"
#include "results/graphs/FicheImpGraphe.h"
#include "results/graphs/OptionsGraphe.h"

namespace essai {
namespace {

class FichePrGrapheEcole : public EcoleDesMoyennes {
protected:
    GardeCrochet<TProcAfficherMessage> messages_{ProcAfficherMessage};
    std::vector<std::string> messages;
    void SetUp() override {
        EcoleDesMoyennes::SetUp();
        affiches_ = GraphesAffiches;
        etat_ = ImpressionGraphe;
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(texte);
            return int(vcl::mrOk);
        };
        SelectionRessources.Genre = kVueRessourceClasses;
        SelectionRessources[kVueRessourceClasses].Definir(std::vector<uint32_t>{classe});
        Montrer(kGrapheBarre);
    }
    void TearDown() override {
        LibererFichesOuvertes();
        LibererTablesGraphe();
        GraphesAffiches = affiches_;
        ImpressionGraphe = etat_;
        EcoleDesMoyennes::TearDown();
    }
    static void Montrer(int32_t genre) {
        GraphesAffiches.Types = {genre, 0, 0, 0};
        GraphesAffiches.Nombre = 1;
    }
    TGraphesAffiches affiches_;
    EtatPrGraphe etat_;
};

TEST_F(FichePrGrapheEcole, Refus) {
    Montrer(kGrapheEvolution);
    EXPECT_EQ(RefusImpressionGraphe(), TraduireCle("EcnPrGrapheCeGrapheNestPasImprimable"));
    EXPECT_EQ(OuvrirImpressionGraphes(), vcl::mrCancel);
    EXPECT_EQ(FichePrGraphe, nullptr);
    ASSERT_EQ(messages.size(), 1u);
    Montrer(kGrapheEcart);
    SelectionRessources[kVueRessourceEleves].Definir(std::vector<uint32_t>{A, B});
    EXPECT_EQ(RefusImpressionGraphe(), TraduireCle("EcnPrGrapheCeGrapheNestPasImprimableEnMultiSelec"));
    SelectionRessources[kVueRessourceEleves].Definir(std::vector<uint32_t>{A});
    EXPECT_EQ(RefusImpressionGraphe(), "") << "one pupil";
    SelectionRessources[kVueRessourceEleves].Vider();
    EXPECT_EQ(RefusImpressionGraphe(), "") << "no pupil, one class";
    Montrer(kGrapheBarre);
    EXPECT_EQ(RefusImpressionGraphe(), "");
    Montrer(kGrapheAraignee);
    EXPECT_EQ(RefusImpressionGraphe(), "");
}

// A radar of A: its page, one per graph, with his points, the class's in red and the legend.
TEST_F(FichePrGrapheEcole, PageAraignee) {
    test::ImprimantesEssai imprimantes;
    Montrer(kGrapheAraignee);
    SelectionRessources[kVueRessourceEleves].Definir(std::vector<uint32_t>{A});
    TFichePrGraphe f;
    EXPECT_TRUE(f.Choix[0]->isChecked()) << "a profile: one graph a pupil";
    ASSERT_EQ(f.Pages.size(), 1u);
    EXPECT_EQ(NombreAxesGraphe(), 0) << "the printout's data kept apart from the screen's, empty here";
    f.ImagePage(0).save(DossierArtefacts() + "/impression-graphe-araignee.png");
    // the class's values by their points come and go with their box, nothing else
    ASSERT_FALSE(f.CheckBoxNoteClasse->isHidden());
    const bool avant = f.CheckBoxNoteClasse->isChecked();
    const QImage avec = f.ImagePage(0);
    f.CheckBoxNoteClasse->setChecked(!avant);
    EXPECT_NE(f.ImagePage(0), avec);
    f.CheckBoxNoteClasse->setChecked(avant);
    EXPECT_EQ(f.ImagePage(0), avec);
    ASSERT_TRUE(f.ImprimerPageEnCours());
    const std::vector<test::MotPdf> mots = test::MotsPdf(test::ImprimantesEssai::Fichier("Bureau"));
    bool latin = false;
    for (const test::MotPdf& m : mots) latin |= m.texte == "15,00" || m.texte == "15.00";
    EXPECT_TRUE(latin) << "A's Latin value by its point";
}

// One pupil, a bar graph: choice 1, one graph, the graph buttons disabled; the page previewed.
TEST_F(FichePrGrapheEcole, UnEleveApercuDansLaFenetre) {
    test::ImprimantesEssai imprimantes;
    SelectionRessources[kVueRessourceEleves].Definir(std::vector<uint32_t>{A});
    ConstruireDonneesGraphe({classe}, {A});
    const int colonnes = NombreColonnesGraphe();
    {
        TFichePrGraphe f;
        EXPECT_TRUE(f.Choix[0]->isChecked());
        EXPECT_EQ(f.NombreGraphes, 1);
        EXPECT_FALSE(f.BtnSuivant->isEnabled());
        EXPECT_FALSE(f.BtnPrecedent->isEnabled());
        ASSERT_EQ(f.Pages.size(), 1u);
        EXPECT_EQ(f.LabelPage->text(), vcl::AnsiToQString(TraduireCle("TvlConstPage") + " 1/1"));
        EXPECT_EQ(f.ComboImprimante->count(), 2) << "the system's printers";
        const QImage page = f.ImagePage(0);
        ASSERT_FALSE(page.isNull());
        page.save(DossierArtefacts() + "/impression-graphe-apercu-page.png");
        f.show();
        QApplication::processEvents();
        f.grab().save(DossierArtefacts() + "/impression-graphe-fenetre.png");
        EXPECT_FALSE(f.PanelPreview->pixmap().isNull()) << "the preview in the window's own panel";
        // the settings page: the current page cannot be printed from it; back on the preview, page 1
        ASSERT_TRUE(f.BitImprimerPageEnCours->isEnabled());
        f.OngletParametres->setCurrentIndex(1);
        EXPECT_FALSE(f.BitImprimerPageEnCours->isEnabled());
        f.PanelPreview->clear();
        f.OngletParametres->setCurrentIndex(0);
        EXPECT_TRUE(f.BitImprimerPageEnCours->isEnabled());
        EXPECT_EQ(f.NumeroPage, 0);
        EXPECT_FALSE(f.PanelPreview->pixmap().isNull()) << "the first page shown again";
    }
    EXPECT_EQ(ElevesDonneesGraphe(), (std::vector<uint32_t>{A})) << "the screen's data given back";
    EXPECT_EQ(NombreColonnesGraphe(), colonnes);
}

// Three pupils, each pupil chosen, "Tout imprimer": one job, one PDF of three pages; on A's page his Latin bar of 15.00
// prints its value at the bar's top (580 - 435 + 3 report pixels under the detail's top).
TEST_F(FichePrGrapheEcole, ToutImprimerUnSeulTravail) {
    test::ImprimantesEssai imprimantes;
    SelectionRessources[kVueRessourceEleves].Definir(std::vector<uint32_t>{A, B, C});
    const std::string pdf = test::ImprimantesEssai::Fichier("Bureau");
    QFile::remove(QString::fromStdString(pdf));
    // the graphs view shows C alone: what it paints meanwhile stays his
    ConstruireDonneesGraphe({classe}, {C});
    auto premierEleve = [] {
        const TValeurEleveGraphe v = ValeurEleveColonne(0, 0);
        return v.Eleve ? v.Eleve->Eleve : 0u;
    };
    ASSERT_EQ(premierEleve(), C);
    TFichePrGraphe f;
    EXPECT_EQ(premierEleve(), C) << "the printout's data kept apart";
    EXPECT_EQ(ElevesDonneesGraphe(), (std::vector<uint32_t>{C})) << "the view's pupil mode too";
    EXPECT_TRUE(f.Choix[6]->isChecked()) << "several pupils and bars: the comparison first";
    EXPECT_EQ(f.NombreGraphes, 1);
    f.Choix[0]->click();
    ASSERT_EQ(f.NombreGraphes, 3) << "one graph a pupil";
    EXPECT_TRUE(f.BtnSuivant->isEnabled());
    EXPECT_EQ(f.ComboImprimante->currentText(), "Bureau");
    ASSERT_TRUE(f.ImprimerTousLesGraphes());
    ASSERT_TRUE(QFile::exists(QString::fromStdString(pdf)));
    EXPECT_EQ(test::ChampPdfinfo(test::Poppler("pdfinfo", {QString::fromStdString(pdf)}), "Pages"), "3");
    const test::MotPdf* valeur = nullptr;
    const std::vector<test::MotPdf> mots = test::MotsPdf(pdf);
    for (const test::MotPdf& m : mots)
        if (m.page == 1 && (m.texte == "15,00" || m.texte == "15.00")) valeur = &m;
    ASSERT_NE(valeur, nullptr) << "A's Latin value on his page";
    // points: 10 mm of margin, the header's 40 pixels, then the bar's top + 2 (1 pixel = 0.75 point)
    const double attendu = 10 * 72 / 25.4 + (40 + (580 - 435 + 1) + 2) * 0.75;
    EXPECT_NEAR(valeur->yMin, attendu, 4.0);
    EXPECT_EQ(f.NumeroGraphe, 1) << "back on the graph shown";
    EXPECT_EQ(premierEleve(), C) << "after printing every pupil's graph too";
    EXPECT_EQ(ElevesDonneesGraphe(), (std::vector<uint32_t>{C}));
}

// Each page's header and footer: the title then the identity after it, the page number at the
// right of the header, the banner at the bottom right of the footer (A4 landscape, 595 points high).
TEST_F(FichePrGrapheEcole, EnteteEtBanniere) {
    test::ImprimantesEssai imprimantes;
    SelectionRessources[kVueRessourceEleves].Definir(std::vector<uint32_t>{A});
    const std::string pdf = test::ImprimantesEssai::Fichier("Bureau");
    QFile::remove(QString::fromStdString(pdf));
    TFichePrGraphe f;
    ASSERT_TRUE(f.ImprimerTousLesGraphes());
    // the words outlive the loops: the pointers below designate them
    const std::vector<test::MotPdf> mots = test::MotsPdf(pdf);
    const test::MotPdf *page = nullptr, *velmar = nullptr, *premier = nullptr;
    for (const test::MotPdf& m : mots) {
        if (m.page != 1) continue;
        if (m.texte == "1/1") page = &m;
        if (m.texte == "Velmar") velmar = &m;
        if (!premier || m.yMin < premier->yMin - 1 || (std::abs(m.yMin - premier->yMin) <= 1 && m.xMin < premier->xMin)) premier = &m;
    }
    ASSERT_NE(page, nullptr);
    ASSERT_NE(velmar, nullptr) << "the banner in the footer";
    const double droite = 842 - 10 * 72 / 25.4;
    EXPECT_GT(page->xMax, droite - 40) << "the page number at the header's right";
    EXPECT_LT(page->yMax, 10 * 72 / 25.4 + 40 * 0.75);
    EXPECT_GT(velmar->xMax, droite - 40);
    EXPECT_GT(velmar->yMin, 595 - 10 * 72 / 25.4 - 40 * 0.75) << "the banner at the footer's bottom";
    ASSERT_NE(premier, nullptr);
    EXPECT_GT(premier->xMin, 10 * 72 / 25.4 + 20) << "title and identity centred together in a wide header";
    // the identity (A's name, its last word "A") follows the title's last word after a blank
    const double entete = 10 * 72 / 25.4 + 40 * 0.75;
    const test::MotPdf *nom = nullptr, *avant = nullptr;
    for (const test::MotPdf& m : mots)
        if (m.page == 1 && m.yMax < entete && m.texte == "A") nom = &m;
    ASSERT_NE(nom, nullptr);
    for (const test::MotPdf& m : mots)
        if (m.page == 1 && m.yMax < entete && m.xMax <= nom->xMin + 0.5 && std::abs(m.yMin - nom->yMin) <= 1 && (!avant || m.xMax > avant->xMax))
            avant = &m;
    ASSERT_NE(avant, nullptr) << "the title before the identity";
    EXPECT_GT(nom->xMin - avant->xMax, 2.0) << "a blank between \"" << avant->texte << "\" and the identity";
}

// Without a printer the preview still shows; printing has no printer to go to.
TEST_F(FichePrGrapheEcole, SansImprimanteApercu) {
    test::ImprimantesEssai imprimantes({}, "");
    TFichePrGraphe f;
    EXPECT_EQ(f.ComboImprimante->count(), 0);
    EXPECT_FALSE(f.BtnValider->isEnabled());
    ASSERT_FALSE(f.Pages.empty());
    EXPECT_FALSE(f.ImagePage(0).isNull());
    EXPECT_FALSE(f.ImprimerTousLesGraphes());
}

// Every choice printed whole into one PDF, read back: its pages are the pages of all its graphs
// (3A's three pupils of T1, D joining in T2; the class; the comparisons); a choice over the
// classes list, empty here, has no graph and prints nothing.
TEST_F(FichePrGrapheEcole, ChaqueChoixEnPdf) {
    test::ImprimantesEssai imprimantes;
    SelectionRessources[kVueRessourceEleves].Definir(std::vector<uint32_t>{A, B});
    struct Cas {
        int tag;
        int graphes;
        bool imprime;
    } cas[] = {{0, 2, true}, {1, 3, true}, {2, 0, false}, {3, 1, true}, {4, 0, false}, {5, 1, true}, {6, 1, true}};
    TFichePrGraphe f;
    const std::string pdf = test::ImprimantesEssai::Fichier("Bureau");
    for (const Cas& c : cas) {
        QFile::remove(QString::fromStdString(pdf));
        f.Choix[size_t(c.tag)]->click();
        EXPECT_EQ(f.NombreGraphes, c.graphes) << c.tag;
        EXPECT_EQ(f.ImprimerTousLesGraphes(), c.imprime) << c.tag;
        if (!c.imprime) continue;
        const std::string pages = test::ChampPdfinfo(test::Poppler("pdfinfo", {QString::fromStdString(pdf)}), "Pages");
        EXPECT_EQ(pages, std::to_string(c.graphes)) << "one page a graph here, choice " << c.tag;
        EXPECT_FALSE(test::MotsPdf(pdf).empty()) << c.tag;
    }
}

// With the distribution shown, each distribution is named: its subject below the axis, and for a
// group's entry the group's name across, above its top band (3A alone: LATIN is a group).
TEST_F(FichePrGrapheEcole, RepartitionsNommees) {
    test::ImprimantesEssai imprimantes;
    const bool repartition = OptionGrapheActive(kOptionGrapheRepartition);
    ActiverOptionGraphe(kOptionGrapheRepartition, true);
    SelectionRessources[kVueRessourceEleves].Vider();
    const std::string pdf = test::ImprimantesEssai::Fichier("Bureau");
    QFile::remove(QString::fromStdString(pdf));
    TFichePrGraphe f;
    EXPECT_TRUE(f.Choix[3]->isChecked()) << "one class, no pupil";
    const bool imprime = f.ImprimerTousLesGraphes();
    ActiverOptionGraphe(kOptionGrapheRepartition, repartition);
    ASSERT_TRUE(imprime);
    // points: 10 mm of margin, the header's 40 pixels, then the axis at 580 (1 pixel = 0.75 point)
    const double axe = 10 * 72 / 25.4 + (40 + 580) * 0.75;
    bool francais = false, latin = false, groupe = false;
    for (const test::MotPdf& m : test::MotsPdf(pdf)) {
        if (m.page != 1) continue;
        if (m.texte == "Francais") francais |= std::abs(m.yMin - axe) <= 4;
        if (m.texte == "Latin") latin |= std::abs(m.yMin - axe) <= 4;
        // the bar's name is turned; the distribution's group name lies across
        if (m.texte == "LATIN" && m.xMax - m.xMin > m.yMax - m.yMin) groupe |= m.yMax < axe;
    }
    EXPECT_TRUE(francais) << "the subject under its distribution";
    EXPECT_TRUE(latin);
    EXPECT_TRUE(groupe) << "the group's name above its distribution";
}

} // namespace
} // namespace essai
