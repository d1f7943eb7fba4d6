// The composition screens docked in a host and clicked with the mouse: the spreading of a click to
// the sub-tabs or the parent, the refusal of a column's last published tab, locked and grey cells,
// the teachers' profiles columns, and the HTML of the menu preview.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QUrl>
#include <QImage>
#include <QTest>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "GardeCrochet.h"
#include "controls/Ecran.h"
#include "controls/QzHtmlLite.h"
#include "controls/VclDialogue.h"
#include "controls/VclListe.h"
#include "controls/VclPanel.h"
#include "objectdb/Traduction.h"
#include "tables/EssaiTables.h"
#include "tables/EtatBase.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/web/CompositionEspacesWeb.h"
#include "tables/web/DefautsPublication.h"
#include "tables/web/TvlPublicationSurInternet.h"
#include "web/CompositionSite.h"

using namespace tvl;

namespace {

class CompositionSiteEcran : public ::testing::Test {
protected:
    ::essai::GardeCrochet<TProcAfficherMessage> gardeMessages_{ProcAfficherMessage};
    void SetUp() override {
        essai::PreparerBase();
        OptionsPublicationDefinirTable();
        AutorisationsProfDefinirTable();
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string& titre, uint8_t, uint8_t, QWidget*, bool) {
            messages_.push_back(titre + ": " + t);
            return int(vcl::mrOk);
        };
        hote_ = new TVyxPanel();
        hote_->resize(1100, 620);
        hote_->show();
    }
    void TearDown() override {
        MasquerCompositionSitePublication();
        MasquerCompositionSiteProfesseurPublication();
        delete hote_;
        QApplication::processEvents();
        essai::RendreBase();
    }
    static uint32_t CreerProfil(const std::string& nom, bool espace, bool notes) {
        uint8_t horsLigne[kTailleBlocHorsLigne] = {}, enseignant[kTailleBlocProf] = {}, web[kTailleBlocProf] = {};
        web[0] = espace;
        web[8] = notes;
        EXPECT_TRUE(CreerAutorisationProfesseur(nom, horsLigne, enseignant, web));
        return AutorisationProfCourante().Ident;
    }
    TVyxStringList* Liste() const { return hote_->findChild<TVyxStringList*>("ListeOngletSite"); }
    // The grid row of a tab (its first row), -1 when absent.
    int LigneOnglet(const CompositionWeb& c, uint32_t onglet) const {
        for (size_t i = 0; i < c.Lignes.size(); ++i)
            if (c.Lignes[i].Onglet == onglet) return int(i) + Liste()->FixedRows();
        return -1;
    }
    QPoint Centre(int col, int row) const {
        vcl::TRect r;
        Liste()->RectangleCellule(col, row, r);
        return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    void Cliquer(int col, int row) {
        Liste()->EcrirePremiereLigneVisible(std::max(Liste()->FixedRows(), row - 3));
        QApplication::processEvents();
        QTest::mouseClick(Liste()->Client(), Qt::LeftButton, {}, Centre(col, row));
        QApplication::processEvents();
    }
    QRgb Pixel(int col, int row, int dx) {
        vcl::TRect r;
        Liste()->RectangleCellule(col, row, r);
        const QImage img = Liste()->Client()->grab().toImage();
        return img.pixel(r.Left + dx, r.Top + 2) & 0xFFFFFF;
    }
    // The cell shows the green tick.
    bool Coche(int col, int row) {
        vcl::TRect r;
        Liste()->RectangleCellule(col, row, r);
        const QImage img = Liste()->Client()->grab().toImage();
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x) {
                const QColor p = img.pixelColor(x, y);
                if (p.green() > 100 && p.red() < 80 && p.blue() < 80) return true;
            }
        return false;
    }
    TVyxPanel* hote_ = nullptr;
    std::vector<std::string> messages_;
};

// The establishment's grid clicked cell by cell; each step says what the tree holds after it. The
// steps follow each other: each starts from what the previous ones left.
TEST_F(CompositionSiteEcran, EtablissementPropagationEtRefus) {
    OptionsPublicationDeclarerDefauts();
    AfficherCompositionSitePublication(hote_);
    ASSERT_TRUE(Liste());
    const CompositionWeb c = DonnerCompositionEtablissement();
    struct Attendu {
        uint32_t Espace, Onglet;
        bool Publie;
    };
    struct Pas {
        const char* Quoi;
        int Colonne;  // 0 parents, 1 pupils, 2 companies, 3 education authority
        uint32_t Onglet;
        bool Refuse;
        std::vector<Attendu> Apres;
    };
    const Pas pas[] = {
        {"the parents' only published top-level tab is refused", 0, 2, true, {{2, 2, true}, {2, 8, true}}},
        {"a sub-tab of an unpublished group publishes its parent", 0, 12, false, {{2, 12, true}, {2, 3, true}, {2, 13, false}}},
        {"a top-level tab takes its sub-tabs with it", 0, 2, false, {{2, 2, false}, {2, 8, false}, {2, 9, false}, {2, 10, false}, {2, 11, false}}},
        {"the column's last published sub-tab is refused", 0, 12, true, {{2, 12, true}, {2, 3, true}}},
        {"the column's last published top-level tab is refused", 0, 3, true, {{2, 3, true}, {2, 12, true}}},
        {"another group's sub-tab publishes its parent", 0, 16, false, {{2, 16, true}, {2, 5, true}}},
        {"the group's last sub-tab takes its parent away", 0, 12, false, {{2, 12, false}, {2, 3, false}, {2, 5, true}}},
        {"a locked cell does not change", 0, 35, false, {{2, 35, false}, {2, 6, false}}},
        {"a tab the companies' space lacks does not change", 2, 8, false, {{4, 2, true}}},
        {"the education authority's column reaches the tree", 3, 21, false, {{5, 21, false}, {5, 6, false}, {5, 16, true}}},
        {"the pupils' report card, sub-tab among others, leaves its parent", 1, 13, false, {{3, 13, false}, {3, 12, true}, {3, 3, true}}},
    };
    for (const Pas& p : pas) {
        messages_.clear();
        const int ligne = LigneOnglet(c, p.Onglet);
        ASSERT_GE(ligne, 0) << p.Quoi;
        Cliquer(p.Colonne, ligne);
        EXPECT_EQ(messages_.size(), p.Refuse ? 1u : 0u) << p.Quoi;
        if (p.Refuse && !messages_.empty()) {
            EXPECT_EQ(messages_[0], TraduireCle("EcnAffInternetCompositionSitePublicationAttention") + ": " +
                                        TraduireCle("EcnAffInternetCompositionSitePublicationMessage"));
        }
        for (const Attendu& a : p.Apres)
            EXPECT_EQ(OngletEspacePublie(a.Espace, a.Onglet), a.Publie) << p.Quoi << ": space " << a.Espace << " tab " << a.Onglet;
    }
    // the grid shows what the tree holds
    const CompositionWeb apres = DonnerCompositionEtablissement();
    ASSERT_EQ(apres.Lignes.size(), c.Lignes.size());
    test::SauverImage(hote_, "composition-site-etablissement");
}

// The tree changed under the screen before its refresh (as another station's change taken in by
// the click's own bracket): the click the stale grid allows would leave the education authority
// without a published tab; nothing is written, the message shows and the grid shows the tree.
TEST_F(CompositionSiteEcran, GrillePasRafraichieRefusee) {
    OptionsPublicationDeclarerDefauts();
    AfficherCompositionSitePublication(hote_);
    ASSERT_TRUE(Liste());
    const CompositionWeb c = DonnerCompositionEtablissement();
    QApplication::processEvents();
    ASSERT_TRUE(AppliquerModificationsEtablissement({{5, Onglet_General_Compte, false}, {5, Onglet_Compte, false}}));
    // no event processed: the grid still shows tab 6 published
    const int ligne = LigneOnglet(c, Onglet_General_VieScolaire), ligneCompte = LigneOnglet(c, Onglet_General_Compte);
    ASSERT_TRUE(Coche(3, ligneCompte));
    QTest::mouseClick(Liste()->Client(), Qt::LeftButton, {}, Centre(3, ligne));
    EXPECT_EQ(messages_.size(), 1u);
    // the refusal came from the tree: the grid was read again at once
    EXPECT_FALSE(Coche(3, ligneCompte));
    EXPECT_TRUE(Coche(3, ligne));
    EXPECT_TRUE(OngletEspacePublie(5, Onglet_General_VieScolaire));
    EXPECT_TRUE(OngletEspacePublie(5, Onglet_EmploiDuTemps));
    QApplication::processEvents();
    // the grid reloaded: the next click on the same cell is the screen's own refusal
    messages_.clear();
    Cliquer(3, ligne);
    EXPECT_EQ(messages_.size(), 1u);
    EXPECT_TRUE(OngletEspacePublie(5, Onglet_General_VieScolaire));
}

// A click on a label changes nothing; a row with settings tells the settings window its tab (its
// page is not built here); the preview follows the selection.
TEST_F(CompositionSiteEcran, SelectionEtApercu) {
    OptionsPublicationDeclarerDefauts();
    AfficherCompositionSitePublication(hote_);
    ASSERT_TRUE(Liste());
    auto* apercu = hote_->findChild<TQzhtmlLite*>("ApercuMenuInternet");
    ASSERT_TRUE(apercu);
    const CompositionWeb c = DonnerCompositionEtablissement();
    const int colonneLibelle = int(c.Colonnes.size());
    const int ligne = LigneOnglet(c, Onglet_Actualites);
    Cliquer(colonneLibelle, ligne);
    EXPECT_TRUE(messages_.empty());
    EXPECT_TRUE(OngletEspacePublie(kEspaceParents, Onglet_Actualites));
    EXPECT_TRUE(Liste()->EstLigneSelectionnee(ligne - Liste()->FixedRows() + 1));
    // the selected group's sub-tabs are in the preview, the news in its selection colour
    const std::string texte = vcl::QStringToAnsi(apercu->toPlainText());
    const LigneCompositionWeb& actualites = c.Lignes[size_t(ligne - Liste()->FixedRows())];
    EXPECT_NE(texte.find(actualites.Libelle), std::string::npos) << texte;
    EXPECT_NE(ConstruirePageMenuComposition(c, false, 1, 1).find(actualites.CouleurSelectionFond), std::string::npos);

    // the preview's viewer reads no file, where a plain viewer would
    QTemporaryDir dossier;
    QFile fichier(dossier.filePath("image.png"));
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write("secret");
    fichier.close();
    const QUrl url = QUrl::fromLocalFile(fichier.fileName());
    QTextBrowser ordinaire;
    ASSERT_TRUE(ordinaire.loadResource(QTextDocument::ImageResource, url).isValid());
    EXPECT_FALSE(apercu->loadResource(QTextDocument::ImageResource, url).isValid());
    EXPECT_FALSE(apercu->loadResource(QTextDocument::StyleSheetResource, url).isValid());
}

// The teachers' space with three profiles, one without the web space and one without the marks
// right: grey cells where a profile may not go, a grey label where none may, the short names, and a
// click that clears a profile's NonPublie.
TEST_F(CompositionSiteEcran, ProfesseursCellulesGrises) {
    const uint32_t direction = CreerProfil("Direction", true, true);
    CreerProfil("Stagiaires", false, true);
    const uint32_t enseignants = CreerProfil("Enseignants", true, false);
    OptionsPublicationDeclarerDefauts();
    AfficherCompositionSiteProfesseurPublication(hote_);
    ASSERT_TRUE(Liste());
    const CompositionWeb c = DonnerCompositionProfesseurs();
    ASSERT_EQ(c.Colonnes.size(), 3u);
    // name order: Direction, Enseignants, Stagiaires
    ASSERT_EQ(c.Colonnes[0].Cle, direction);
    ASSERT_EQ(c.Colonnes[1].Cle, enseignants);
    EXPECT_EQ(Liste()->FixedRows(), 2);
    const int libelle = 3;
    struct Cas {
        uint32_t Onglet;
        int Colonne;
        bool Gris;
    };
    const QRgb gris = 0xE2E2E2, blanc = 0xFFFFFF;
    const Cas cas[] = {
        {Onglet_Saisie_Notes_Classe, 0, false}, {Onglet_Saisie_Notes_Classe, 1, false}, {Onglet_Saisie_Notes_Classe, 2, true},
        {Onglet_Releve, 0, false},              {Onglet_Releve, 1, true},               {Onglet_Releve, 2, true},
        {Onglet_Releve, libelle, false},  // one profile among three may see it
        {Onglet_Saisie_Absences, libelle, true},  // none may enter absences
        {Onglet_Saisie_Notes_Classe, libelle, false},
    };
    for (const Cas& k : cas) {
        const int ligne = LigneOnglet(c, k.Onglet);
        ASSERT_GE(ligne, 0) << k.Onglet;
        Liste()->EcrirePremiereLigneVisible(std::max(2, ligne - 3));
        QApplication::processEvents();
        EXPECT_EQ(Pixel(k.Colonne, ligne, 2), k.Gris ? gris : blanc) << "tab " << k.Onglet << " column " << k.Colonne;
    }
    test::SauverImage(hote_, "composition-site-professeurs");

    // the hints: over a grey label, no profile may go there; over a grey cell, that profile may not
    ASSERT_TRUE(Liste()->OnVyxHint);
    const int ligneAbsences = LigneOnglet(c, Onglet_Saisie_Absences), ligneReleve = LigneOnglet(c, Onglet_Releve);
    EXPECT_EQ(Liste()->OnVyxHint(nullptr, libelle, ligneAbsences), TraduireCle("EcnAffInternetCompositionSiteProfesseurPublicationAucunProfil"));
    EXPECT_EQ(Liste()->OnVyxHint(nullptr, libelle, ligneReleve), "");
    EXPECT_EQ(Liste()->OnVyxHint(nullptr, 0, ligneReleve), "");
    std::string leProfil = TraduireCle("EcnAffInternetCompositionSiteProfesseurPublicationLeProfil");
    if (const size_t p = leProfil.find("%s"); p != std::string::npos) leProfil.replace(p, 2, "Enseignants");
    EXPECT_EQ(Liste()->OnVyxHint(nullptr, 1, ligneReleve), leProfil);

    // Enseignants' transcript: grey, a click changes nothing
    const uint32_t releve = OptionsPublicationChercherDescendant(OptionsPublicationNoeud(0, "Espace", 1), "Onglet", Onglet_Releve);
    const bool avant = LireBooleenOption(releve, "NonPublie", enseignants);
    Cliquer(1, LigneOnglet(c, Onglet_Releve));
    EXPECT_EQ(LireBooleenOption(releve, "NonPublie", enseignants), avant);
    // Direction's transcript unpublished, then published again
    Cliquer(0, LigneOnglet(c, Onglet_Releve));
    EXPECT_TRUE(LireBooleenOption(releve, "NonPublie", direction));
    Cliquer(0, LigneOnglet(c, Onglet_Releve));
    EXPECT_FALSE(LireBooleenOption(releve, "NonPublie", direction));
    EXPECT_TRUE(messages_.empty());
}

// The menu preview's HTML from a hand-made composition: the rows shown, the selection colours S
// and T, a label that holds markup escaped, a colour that is not "#RRGGBB" replaced.
TEST(CompositionSiteApercu, PageMenu) {
    auto ligne = [](bool premier, uint32_t onglet, const std::string& libelle, bool publie, bool jamais = false) {
        LigneCompositionWeb l;
        l.Premier = premier;
        l.Onglet = onglet;
        l.Libelle = libelle;
        l.JamaisPublie = jamais;
        l.CouleurSelectionFond = "#" + std::string(6, char('0' + onglet % 10));
        l.CouleurSelectionTexte = "#FFFFFF";
        l.CouleurActifFond = "#EEEEEE";
        l.CouleurActifTexte = "#111111";
        l.Modifiable = {1};
        l.Publie = {uint8_t(publie)};
        return l;
    };
    CompositionWeb c;
    c.Colonnes = {{2, {}}};
    c.CouleurBarre = "#ABCDEF";
    c.Lignes = {ligne(true, 2, "Vie <b>&amp;", true), ligne(false, 8, "Actualités", true), ligne(false, 9, "Agenda", false),
                ligne(true, 3, "Notes", true),        ligne(false, 12, "Relevé", true),    ligne(true, 32, "Options", true, true)};
    struct Cas {
        const char* Quoi;
        bool Professeurs;
        int32_t Groupe, Rang;
        std::vector<std::string> Contient, Absent;
    };
    const Cas cas[] = {
        {"nothing selected: S and T are the bar's colour", false, 0, -1,
         {"<td height=\"5px\" bgcolor=\"#ABCDEF\"></td></tr><tr><td height=\"18px\" bgcolor=\"#ABCDEF\" align=\"left\">",
          "Vie &lt;b&gt;&amp;amp;", "width=\"140px\">Notes</td>"},
         {"<b>", "Agenda", "Relev"}},
        {"group 1 selected, no sub-tab: S its selection colour, T = S", false, 1, 0,
         {"bgcolor=\"#222222\" width=\"140px\">Vie", "<tr><td height=\"5px\" bgcolor=\"#222222\"></td></tr>",
          "bgcolor=\"#EEEEEE\" width=\"160px\">Actualit", "<td width=\"1px\"></td>"},
         {"Agenda", "#888888\" width"}},
        {"sub-tab 1 selected: T its selection colour", false, 1, 1,
         {"bgcolor=\"#888888\" width=\"160px\">Actualit", "<tr><td height=\"5px\" bgcolor=\"#888888\"></td></tr></table>"}, {}},
        {"the teachers leave out a never-published tab", true, 0, -1, {"Notes"}, {"Options"}},
        {"the establishment shows it", false, 0, -1, {"Options"}, {}},
    };
    for (const Cas& k : cas) {
        const std::string h = ConstruirePageMenuComposition(c, k.Professeurs, k.Groupe, k.Rang);
        for (const std::string& s : k.Contient) EXPECT_NE(h.find(s), std::string::npos) << k.Quoi << ": " << s << "\n" << h;
        for (const std::string& s : k.Absent) EXPECT_EQ(h.find(s), std::string::npos) << k.Quoi << ": " << s;
    }
    // a bar colour that would break out of its attribute is replaced
    c.CouleurBarre = "red\" onload=\"x";
    const std::string h = ConstruirePageMenuComposition(c, false, 0, -1);
    EXPECT_EQ(h.find("onload"), std::string::npos);
    EXPECT_NE(h.find("bgcolor=\"#FFFFFF\""), std::string::npos);
    EXPECT_NE(h.find(".Texte10 {font-family:Verdana, Geneva, Arial, Helvetica, sans-serif; text-transform:none; font-size: 10px;}"),
              std::string::npos);
}

TEST(CompositionSiteApercu, CouleursSures) {
    struct Cas {
        const char* Couleur;
        const char* Sure;
    };
    const Cas cas[] = {{"#A0b1C2", "#A0b1C2"}, {"", "#FFFFFF"}, {"#12345", "#FFFFFF"}, {"#1234567", "#FFFFFF"},
                       {"#GG0000", "#FFFFFF"}, {"url(x)", "#FFFFFF"}, {"A0B1C2#", "#FFFFFF"}};
    for (const Cas& k : cas) EXPECT_EQ(CouleurMenuSure(k.Couleur, "#FFFFFF"), k.Sure) << k.Couleur;
}

} // namespace
