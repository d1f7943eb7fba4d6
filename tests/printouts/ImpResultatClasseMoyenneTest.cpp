// The class and group averages printouts on the averages' school (tests/marks/EcoleMoyennes.h) with a
// second class 3B, a default class and a default group: the table the averages view shows (the
// fixture's state, current as the docked view's is) is the screen; each run prints to PDF, read back
// page by page. Every file is made by the secretary, who may print.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "Artefacts.h"
#include "GardeCrochet.h"
#include "marks/ConnexionNotes.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "print/ImpressionEssai.h"
#include "print/PagesDessineesEssai.h"
#include "print/options/Proprietes.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/results/EcnImpResultatClasseMoyenne.h"
#include "printouts/results/EcnImpResultatZentil.h"
#include "results/EcoleTableauMoyennes.h"
#include "results/core/FicheResultats.h"
#include "results/core/OptionsTableauMoyennes.h"
#include "tables/AdministrationPourDonnees.h"
#include "tables/notes/LignesImpressionMoyennes.h"

namespace essai {
namespace {

using test::LigneDe;

// The line of a page's text that begins with the word (a row's first column), empty when none.
std::string LigneOuvertePar(const std::string& texte, const std::string& mot) {
    size_t debut = 0;
    while (debut < texte.size()) {
        size_t fin = texte.find('\n', debut);
        if (fin == std::string::npos) fin = texte.size();
        const std::string ligne = texte.substr(debut, fin - debut);
        const size_t premier = ligne.find_first_not_of(' ');
        if (premier != std::string::npos && ligne.compare(premier, mot.size() + 1, mot + " ") == 0) return ligne;
        debut = fin + 1;
    }
    return {};
}

// What the screen shows of a table, row by row in its order: the label, then each shown column's
// cell text.
using RangsEcranImp = std::vector<std::vector<std::string>>;
RangsEcranImp RangsEcranImpMoyennes() {
    RangsEcranImp v;
    const std::vector<TLigneTableauResultats> colonnes = ColonnesAfficheesTableauResultats();
    for (const LigneMoyennesLue& l : LignesTableauMoyennes(kIndexMoyennesAffichage)) {
        if (l.Ligne.Periode != 0) continue;
        std::vector<std::string> r{l.Ligne.Libelle.Texte(), NoteDuTableauEnTexte(l.Ligne.Moyenne)};
        for (size_t j = 0; j < colonnes.size(); ++j) {
            std::string t = TexteCelluleMoyenne(j, l.Listes, colonnes[j]);
            if (t.empty() && j < l.Listes.MoyennesColonnes.Notes.size() && l.Listes.MoyennesColonnes.Notes[j] == kNoteSansValeurEncore) t = "-";
            r.push_back(t);
        }
        v.push_back(r);
    }
    return v;
}

class ImpResultatMoyennesEcole : public TableauMoyennesEcole {
protected:
    // Every pupil row of the page holds the screen's texts for that pupil, cell by cell, in order.
    static void ExpectRangsDeLEcran(const std::string& page, const RangsEcranImp& ecran) {
        for (const std::vector<std::string>& r : ecran) {
            SCOPED_TRACE(r[0]);
            const std::string ligne = LigneOuvertePar(page, r[0]);
            ASSERT_FALSE(ligne.empty()) << page;
            size_t depuis = ligne.find(r[0]) + r[0].size();
            for (size_t k = 1; k < r.size(); ++k) {
                if (r[k].empty())
                    continue;
                const size_t p = ligne.find(r[k], depuis);
                ASSERT_NE(p, std::string::npos) << "cell " << k << " '" << r[k] << "'\n" << ligne;
                depuis = p + r[k].size();
            }
        }
    }

    tvl::test::ImprimantesEssai imprimantes_;
    tvl::test::MessagesScriptes messages_;
    ConnexionNotes connexion_;
    OptionsTableauMoyennes options_ = OptionsTableauMoyennesCourantes;
    uint8_t page_ = PageResultatsCourante;
    uint32_t classeB = 0, E = 0, groupeB = 0;

    void SetUp() override {
        TableauMoyennesEcole::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(connexion_.Connecter(kSecretaire));
        ASSERT_TRUE(CreerClasse("3B"));
        classeB = NumeroCourant(UniteClasses());
        ASSERT_TRUE(ModifierGenreNotationClasseParHandle(classeB, 1));
        CreerRelationsPeriodeClassePourClasse(classeB);
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter("E");
        ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        E = NumeroCourant(UniteEleves());
        eleves.push_back(E);
        ASSERT_TRUE(CreerRelationClasseEleve(classeB, E, 45900, 46200));
        const uint32_t frB = NouveauService(francais, classeB, 0, p1);
        Noter(Test(frB, 1, kEmT1), {kEmRien, kEmRien, kEmRien, kEmRien, EmN(11)});
        ASSERT_TRUE(GroupesCreer("GRB"));
        groupeB = NumeroCourant(UniteGroupes());
        // both groups marked by terms, as the class
        for (uint32_t g : {groupe, groupeB}) {
            ASSERT_TRUE(StockageAllerAuRecord(UniteGroupes().Table(), g));
            ModifierNotationGroupe(1);
        }
        ASSERT_TRUE(GroupeAjouterEleve(E, groupeB, 45900, 46200));
        // every base's default class and group, nameless
        ClassesCreerParDefaut();
        CreerGroupesParDefaut();
        OptionsTableauMoyennesCourantes = {};
        FinaliserImpResultatClasseMoyenne();
        InitialiserImpResultatClasseMoyenne();
        FinaliserImpResultatZentil();
        InitialiserImpResultatZentil();
        for (const char* cle : {"impResultatClasseMoyenne", "impResultatGroupeMoyenne", "impResultatZentil"})
            if (TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes(cle)) p->Vider();
        VyxPrinter().SetPrinterIndex(0);
        std::remove(Pdf().c_str());
    }
    void TearDown() override {
        // the modes and options this test chose are not the next test's
        for (const char* cle : {"impResultatClasseMoyenne", "impResultatGroupeMoyenne", "impResultatZentil"})
            if (TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes(cle)) p->Vider();
        FinaliserImpResultatClasseMoyenne();
        FinaliserImpResultatZentil();
        ZentilAffiche = false;
        OptionsTableauMoyennesCourantes = options_;
        PageResultatsCourante = page_;
        TableauMoyennesEcole::TearDown();
    }
    // The classes (or groups) chosen beside the view and the view's table built for them.
    void Choisir(const std::vector<uint32_t>& ressources, bool groupes = false, bool sousServices = false,
                 uint32_t periode = 1) {
        VueRessourceCourante = groupes ? kVueRessourceGroupes : kVueRessourceClasses;
        PageResultatsCourante = uint8_t((groupes ? kPageResultatsGroupes : kPageResultatsClasses) + 1);
        SelectionRessources[groupes ? kVueRessourceGroupes : kVueRessourceClasses].Definir(ressources);
        Construire(2, periode, sousServices, ressources);
        TableauMoyennesCalculerClesTri();
    }
    static std::string Pdf() { return tvl::test::ImprimantesEssai::Fichier("Bureau"); }
    // A page's words one after the other, in drawing order: the slanted texts come out in pieces.
    static std::string MotsDeLaPage(int page) {
        std::string suite;
        for (const tvl::test::MotPdf& m : tvl::test::MotsPdf(Pdf()))
            if (m.page == page)
                suite += m.texte;
        return suite;
    }
    static int Pages() { return tvl::test::PagesImprimees(); }
    static std::string Page(int n) { return tvl::test::PageImprimee(n); }
    static std::string Utf8(const std::string& ansi) { return tvl::win::ToQString(ansi).toStdString(); }
    // The print command; the form, once shown, is handed to the action.
    template <class Fiche> void Commande(const std::function<void(Fiche&)>& action, bool groupes) {
        QTimer::singleShot(0, [action] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = dynamic_cast<Fiche*>(w); f && f->isVisible()) {
                    action(*f);
                    if (f->isVisible()) f->Close();
                    return;
                }
        });
        EXPECT_TRUE(groupes ? LancerImpResultatGroupeMoyenne(false) : LancerImpResultatClasseMoyenne(false));
    }
    void Classes(const std::function<void(TFicheImpResultatClasseMoyenne&)>& action) { Commande<TFicheImpResultatClasseMoyenne>(action, false); }
    void Zentils(const std::function<void(TFicheImpResultatZentil&)>& action) {
        QTimer::singleShot(0, [action] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = dynamic_cast<TFicheImpResultatZentil*>(w); f && f->isVisible()) {
                    action(*f);
                    if (f->isVisible()) f->Close();
                    return;
                }
        });
        EXPECT_TRUE(LancerImpResultatZentil(false));
    }
    void Groupes(const std::function<void(TFicheImpResultatGroupeMoyenne&)>& action) { Commande<TFicheImpResultatGroupeMoyenne>(action, true); }
    static void Mode(TFicheImpResultatMoyennes& f, int index) {
        f.ComboBoxModeImpression->setFocus();
        QTest::keyClick(f.ComboBoxModeImpression, index == 1 ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_EQ(f.ComboBoxModeImpression->currentIndex(), index);
    }
    static void Clic(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, w->height() / 2)); }
    static void NoirEtBlanc(TFicheImpResultatMoyennes& f, bool oui) {
        if (f.QRVCLImprimante1->CheckNoirEtBlanc->isChecked() != oui) f.QRVCLImprimante1->CheckNoirEtBlanc->click();
    }
    static void Png(const std::string& nom, int page) {
        const QString png = DossierArtefacts() + "/" + QString::fromStdString(nom);
        tvl::test::Poppler("pdftoppm", {"-png", "-r", "70", "-f", QString::number(page), "-l", QString::number(page), "-singlefile",
                                        QString::fromStdString(Pdf()), png});
        EXPECT_TRUE(QFile::exists(png + ".png"));
    }
    // The screen's table as it stands: rows, order and texts.
    static std::vector<std::tuple<uint32_t, uint32_t, TNote, uint32_t>> Ecran() {
        std::vector<std::tuple<uint32_t, uint32_t, TNote, uint32_t>> v;
        for (const LigneMoyennesLue& l : LignesTableauMoyennes(kIndexMoyennesAffichage))
            v.emplace_back(l.Ligne.Ressource, l.Ligne.Periode, l.Ligne.Moyenne, l.Ligne.CleTri);
        return v;
    }
};

// "Tout" counts and prints the active classes, the default class left out: 3A and 3B, each on pages
// of its own in name order; the screen's table (3A alone) is the same after the run. Every printed
// pupil row holds the screen's texts for that pupil, cell by cell, in the columns' order.
TEST_F(ImpResultatMoyennesEcole, ToutImprimeCeQuilCompteEtLEcranResteLeMeme) {
    Choisir({classe});
    const RangsEcranImp ecran3A = RangsEcranImpMoyennes();
    ASSERT_EQ(ecran3A.size(), 3u) << "A, B, C; D comes after the first term";
    const auto avant = Ecran();
    uint32_t compte = 0;
    ResultatPassage passage;
    Classes([&](TFicheImpResultatClasseMoyenne& f) {
        EXPECT_FALSE(f.Comparatif);
        Clic(f.QRVCLImprimante1->RadioTout);
        ASSERT_TRUE(f.QRVCLImprimante1->RadioTout->isChecked());
        compte = f.NombreChoisi();
        EXPECT_NE(f.QRVCLImprimante1->RadioTout->text().toStdString().find("(2)"), std::string::npos)
            << f.QRVCLImprimante1->RadioTout->text().toStdString();
        NoirEtBlanc(f, false);
        QTest::mouseClick(f.QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
        passage = f.DernierPassage;
    });
    EXPECT_TRUE(messages_.Textes.empty()) << messages_.Textes.front();
    EXPECT_EQ(compte, 2u) << "3A and 3B, not the default class";
    ASSERT_EQ(Pages(), 2) << "one table each, each on a page of its own";
    EXPECT_EQ(passage.Lignes, 2 * passage.LignesParPage) << "every page holds exactly R lines";
    const std::string un = Page(1), deux = Page(2);
    EXPECT_NE(un.find(Utf8(TraduireCle("TvlConstClasse")) + " : 3A"), std::string::npos) << un;
    EXPECT_NE(deux.find(Utf8(TraduireCle("TvlConstClasse")) + " : 3B"), std::string::npos) << deux;
    ExpectRangsDeLEcran(un, ecran3A);
    const std::string e = LigneOuvertePar(deux, "E");
    EXPECT_NE(e.find("11,00"), std::string::npos) << e << "\n" << deux;
    Png("moyennes-classes-tout-couleur-secretaire", 1);
    EXPECT_EQ(Ecran(), avant) << "the screen's rows, order and figures are those of before";
}

// Comparative with one class chosen: "Sélection" off; Extraction of one class gives the message and
// the form stays open; two classes selected print one table whose rows are the classes.
TEST_F(ImpResultatMoyennesEcole, ComparatifUneClasseSonMessageDeuxClassesUnTableau) {
    for (uint32_t c : {classe, classeB}) ModifierExtraiteClasseParHandle(c, c == classe);
    ASSERT_EQ(ClassesExtraites(), std::vector<uint32_t>{classe});
    Choisir({classe});
    bool ouverte = false, selection = true;
    Classes([&](TFicheImpResultatClasseMoyenne& f) {
        Mode(f, 1);
        selection = f.QRVCLImprimante1->EstActiveRessourceSelection();
        EXPECT_TRUE(f.QRVCLImprimante1->RadioExtraction->isChecked());
        QTest::mouseClick(f.QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
        ouverte = f.isVisible();
    });
    EXPECT_FALSE(selection) << "one class: no comparative Sélection";
    ASSERT_EQ(messages_.Textes.size(), 1u);
    EXPECT_EQ(messages_.Textes[0], TraduireCle("EcnImpResultatClasseMoyenneComparatifDeuxClasses"));
    EXPECT_TRUE(ouverte) << "the form stays open";
    EXPECT_EQ(Pages(), 0);

    messages_.Textes.clear();
    Choisir({classe, classeB});
    Classes([&](TFicheImpResultatClasseMoyenne& f) {
        EXPECT_TRUE(f.Comparatif) << "the mode kept from the last run";
        EXPECT_TRUE(f.QRVCLImprimante1->EstActiveRessourceSelection());
        Clic(f.QRVCLImprimante1->RadioSelection);
        QTest::mouseClick(f.QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
    });
    EXPECT_TRUE(messages_.Textes.empty()) << messages_.Textes.front();
    ASSERT_EQ(Pages(), 1);
    const std::string t = Page(1);
    EXPECT_NE(LigneDe(t, "3A ").size(), 0u) << t;
    EXPECT_NE(LigneDe(t, "3B ").size(), 0u) << t;
    EXPECT_LT(t.find("\n3A "), t.find("\n3B ")) << t;
    EXPECT_NE(t.find(Utf8(TraduireCle("EcnAffResultatGroupeClasseMoyenneDesClasses"))), std::string::npos) << t;
    // each mode its own options
    TProprietes* arbre = ObtenirProprietesImpression().ObtenirProprietes("impResultatClasseMoyenne");
    ASSERT_NE(arbre, nullptr);
    EXPECT_FALSE(arbre->LireBooleen("EstTableauParClasse", true));
    EXPECT_TRUE(arbre->Existe("ComparatifDesClasses.BAlternerCouleurFond"));
}

// The maximum of columns per page: 1 column a page cuts the 3A table into as many column pages as it
// has columns, each holding its one column; the options are kept under the per-class mode.
TEST_F(ImpResultatMoyennesEcole, UneColonneParPage) {
    Choisir({classe});
    const size_t colonnes = ColonnesAfficheesTableauResultats().size();
    ASSERT_GE(colonnes, 2u);
    std::vector<uint32_t> declarees;
    Classes([&](TFicheImpResultatClasseMoyenne& f) {
        f.ComboBoxNbMaxColParPage->setFocus();
        QTest::keyClick(f.ComboBoxNbMaxColParPage, Qt::Key_Home);
        EXPECT_EQ(f.Options.IndexNombreColonnes, 0);
        NoirEtBlanc(f, true);
        QTest::mouseClick(f.QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
        declarees = f.ColonnesDeclarees;
    });
    EXPECT_TRUE(messages_.Textes.empty()) << messages_.Textes.front();
    ASSERT_EQ(size_t(Pages()), colonnes);
    ASSERT_EQ(declarees.size(), colonnes);
    for (uint32_t n : declarees) EXPECT_EQ(n, 1u);
    Png("moyennes-classes-une-colonne-noir-et-blanc-secretaire", 1);
    TProprietes* arbre = ObtenirProprietesImpression().ObtenirProprietes("impResultatClasseMoyenne");
    ASSERT_NE(arbre, nullptr);
    EXPECT_EQ(arbre->LireEntier("TableauParClasse.IdxCBoxNbMaxColParPage", -1), 0);
}

// Groups, "Tout": LATIN and GRB, never the unnamed group; a per-group table shows each pupil's class
// in its second column.
TEST_F(ImpResultatMoyennesEcole, GroupesToutSansLeGroupeParDefaut) {
    Choisir({groupe}, true);
    const auto avant = Ecran();
    uint32_t compte = 0;
    Groupes([&](TFicheImpResultatGroupeMoyenne& f) {
        EXPECT_EQ(f.CheckBoxImprimerMoyGenerale, nullptr) << "no general average for groups";
        Clic(f.QRVCLImprimante1->RadioTout);
        compte = f.NombreChoisi();
        QTest::mouseClick(f.QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
    });
    EXPECT_TRUE(messages_.Textes.empty()) << messages_.Textes.front();
    EXPECT_EQ(compte, 2u);
    ASSERT_EQ(Pages(), 2);
    const std::string un = Page(1), deux = Page(2);
    EXPECT_NE(un.find("GRB"), std::string::npos) << "GRB before LATIN by name\n" << un;
    EXPECT_NE(deux.find("LATIN"), std::string::npos) << deux;
    EXPECT_NE(LigneOuvertePar(un, "E").find("3B"), std::string::npos) << "E's class\n" << un;
    EXPECT_NE(LigneOuvertePar(deux, "A").find("3A"), std::string::npos) << deux;
    EXPECT_EQ(Ecran(), avant);
}

// The groups' comparative table: one group extracted gives the groups' message and the form stays
// open; the two groups selected print one table whose rows are the groups in name order, each its
// label then the subjects' cells, without a class or rank column.
TEST_F(ImpResultatMoyennesEcole, ComparatifDesGroupesSonMessageEtSesLignes) {
    for (uint32_t g : {groupe, groupeB}) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteGroupes().Table(), g));
        GroupeMettreExtrait(g == groupe);
    }
    ASSERT_EQ(GroupesExtraits(), std::vector<uint32_t>{groupe});
    Choisir({groupe}, true);
    bool ouverte = false, selection = true;
    Groupes([&](TFicheImpResultatGroupeMoyenne& f) {
        Mode(f, 1);
        selection = f.QRVCLImprimante1->EstActiveRessourceSelection();
        EXPECT_TRUE(f.QRVCLImprimante1->RadioExtraction->isChecked());
        QTest::mouseClick(f.QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
        ouverte = f.isVisible();
    });
    EXPECT_FALSE(selection) << "one group: no comparative Sélection";
    ASSERT_EQ(messages_.Textes.size(), 1u);
    EXPECT_EQ(messages_.Textes[0], TraduireCle("EcnImpResultatGroupeMoyenneComparatifDeuxGroupes"));
    EXPECT_TRUE(ouverte) << "the form stays open";
    EXPECT_EQ(Pages(), 0);

    messages_.Textes.clear();
    Choisir({groupe, groupeB}, true);
    const auto avant = Ecran();
    Groupes([&](TFicheImpResultatGroupeMoyenne& f) {
        EXPECT_TRUE(f.Comparatif) << "the mode kept from the last run";
        Clic(f.QRVCLImprimante1->RadioSelection);
        QTest::mouseClick(f.QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
    });
    EXPECT_TRUE(messages_.Textes.empty()) << messages_.Textes.front();
    ASSERT_EQ(Pages(), 1);
    const std::string t = Page(1);
    EXPECT_NE(t.find(Utf8(TraduireCle("EcnImpResultatClasseMoyenneDesGroupes"))), std::string::npos) << t;
    const std::string grb = LigneOuvertePar(t, "GRB"), latin = LigneOuvertePar(t, "LATIN");
    ASSERT_FALSE(grb.empty()) << t;
    ASSERT_FALSE(latin.empty()) << t;
    EXPECT_LT(t.find(grb), t.find(latin)) << "name order\n" << t;
    for (const std::string& ligne : {grb, latin}) {
        SCOPED_TRACE(ligne);
        EXPECT_EQ(ligne.find("3A"), std::string::npos) << "no class column";
        EXPECT_EQ(ligne.find("3B"), std::string::npos) << "no class column";
    }
    Png("moyennes-groupes-comparatif-secretaire", 1);
    TProprietes* arbre = ObtenirProprietesImpression().ObtenirProprietes("impResultatGroupeMoyenne");
    ASSERT_NE(arbre, nullptr);
    EXPECT_FALSE(arbre->LireBooleen("EstTableauParGroupe", true));
    EXPECT_TRUE(arbre->Existe("ComparatifDesGroupes.BAlternerCouleurFond"));
    EXPECT_EQ(Ecran(), avant);
}

// A group with services of its own (French and Greek taught to LATIN alone, marked): its table's
// subject columns are the view's, each pupil row holds his class, then the view's text of each cell,
// in the view's order; the column headings are the services' codes.
TEST_F(ImpResultatMoyennesEcole, GroupeASesServicesLesCellulesDeLEcran) {
    ASSERT_TRUE(CreerMatiere("Grec", "GRE", metaLAT, 0, false));
    const uint32_t grec = NumeroCourant(UniteMatieres());
    const uint32_t frG = NouveauService(francais, 0, groupe, p1), grG = NouveauService(grec, 0, groupe, p2);
    Noter(Test(frG, 1, kEmT1), {EmN(13, 50), EmN(7)});
    Noter(Test(grG, 1, kEmT1), {kEmAB, EmN(16)});
    Noter(Test(grG, 1, kEmT1, EmN(2)), {EmN(11), EmN(9, 25)});
    // over the year: a group's own service follows no class's scheme of terms
    Choisir({groupe}, true, false, kPeriodeAnnee);
    std::vector<uint32_t> services;
    for (const TLigneTableauResultats& c : ColonnesAfficheesTableauResultats())
        services.push_back(c.Service);
    ASSERT_EQ(services.size(), 2u);
    EXPECT_NE(std::find(services.begin(), services.end(), frG), services.end());
    EXPECT_NE(std::find(services.begin(), services.end(), grG), services.end());
    RangsEcranImp ecran = RangsEcranImpMoyennes();
    ASSERT_EQ(ecran.size(), 2u) << "A and B";
    // the second column holds the pupil's class, the group printout has no general average
    for (std::vector<std::string>& r : ecran)
        r[1] = "3A";
    EXPECT_FALSE(ecran[0][2].empty());
    const auto avant = Ecran();
    Groupes([&](TFicheImpResultatGroupeMoyenne& f) {
        Clic(f.QRVCLImprimante1->RadioSelection);
        NoirEtBlanc(f, false);
        QTest::mouseClick(f.QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
    });
    EXPECT_TRUE(messages_.Textes.empty()) << messages_.Textes.front();
    ASSERT_EQ(Pages(), 1);
    const std::string un = Page(1);
    EXPECT_NE(un.find(Utf8(TraduireCle("EcnAffResultatGroupeClasseMoyenneGroupe")) + " : LATIN"),
              std::string::npos)
        << un;
    ExpectRangsDeLEcran(un, ecran);
    const std::string suite = MotsDeLaPage(1);
    EXPECT_NE(suite.find("FRA"), std::string::npos) << suite;
    EXPECT_NE(suite.find("GRE"), std::string::npos) << suite;
    Png("moyennes-groupes-services-du-groupe-secretaire", 1);
    EXPECT_EQ(Ecran(), avant);
}

// The grade-statistics table, "Tout" per class: 3A and 3B on pages of their own, each pupil's general,
// simulated and Zentil averages as the view writes them, the subtitle of the page's computation; the
// class printout's key is not answered on that page, the Zentil one is.
TEST_F(ImpResultatMoyennesEcole, StatistiquesZentilTout) {
    ZentilAffiche = true;
    Choisir({classe});
    EXPECT_FALSE(LancerImpResultatClasseMoyenne(true)) << "the Zentil page has its own printout";
    EXPECT_TRUE(LancerImpResultatZentil(true));
    std::vector<LigneMoyennesLue> eleves;
    for (const LigneMoyennesLue& l : LignesTableauMoyennes(kIndexMoyennesAffichage))
        if (l.Ligne.Periode == 0) eleves.push_back(l);
    ASSERT_EQ(eleves.size(), 3u);
    const auto avant = Ecran();
    uint32_t compte = 0;
    std::vector<uint32_t> declarees;
    Zentils([&](TFicheImpResultatZentil& f) {
        Clic(f.QRVCLImprimante1->RadioTout);
        compte = f.NombreChoisi();
        NoirEtBlanc(f, false);
        QTest::mouseClick(f.QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
        declarees = f.ColonnesDeclarees;
    });
    EXPECT_TRUE(messages_.Textes.empty()) << messages_.Textes.front();
    EXPECT_EQ(compte, 2u);
    ASSERT_EQ(Pages(), 2);
    ASSERT_EQ(declarees.size(), 2u);
    EXPECT_GT(declarees[0], 0u);
    const std::string un = Page(1);
    EXPECT_NE(un.find(Utf8(TraduireCle("TvlConstClasse")) + " : 3A"), std::string::npos) << un;
    EXPECT_NE(Page(2).find(Utf8(TraduireCle("TvlConstClasse")) + " : 3B"), std::string::npos);
    for (const LigneMoyennesLue& e : eleves) {
        const std::string ligne = LigneOuvertePar(un, e.Ligne.Libelle.Texte());
        ASSERT_FALSE(ligne.empty()) << e.Ligne.Libelle.Texte() << "\n" << un;
        size_t depuis = 0;
        for (TNote v : {e.Ligne.Moyenne, e.Ligne.MoyenneZentil, e.Ligne.MoyenneTroisieme}) {
            const std::string t = NoteDuTableauEnTexte(v);
            if (t.empty()) continue;
            const size_t p = ligne.find(t, depuis);
            ASSERT_NE(p, std::string::npos) << t << "\n" << ligne;
            depuis = p + t.size();
        }
    }
    Png("statistiques-zentil-tout-couleur-secretaire", 1);
    EXPECT_EQ(Ecran(), avant);
}

// The super-subject band and the sub-service bars: Maths and French grouped under "Sciences" as
// the report card groups them, Maths shown with its two sub-services. The band's label stands once,
// over the group's columns at the top of the slanted headings; Maths' own column is titled "Moy."
// and its name, its sub-subjects under the same bar; each pupil row holds the screen's texts.
TEST_F(ImpResultatMoyennesEcole, SurMatiereEtSousServicesDessines) {
    GardeCrochet<AdministrationPourDonnees> administration(AdministrationDonnees);
    AdministrationDonnees.ResultatsSelonBulletin = [] { return true; };
    GrouperSciences(false);
    ASSERT_TRUE(StockageAllerAuRecord(UniteServices().Table(), MA));
    Service s = ServiceCourant();
    s.AfficherSousServices = 1;
    ASSERT_TRUE(ModifierService(s));
    Choisir({classe}, false, true);
    const std::vector<TLigneTableauResultats> colonnes = ColonnesAfficheesTableauResultats();
    std::vector<uint32_t> services;
    for (const TLigneTableauResultats& c : colonnes)
        services.push_back(c.EnTete ? 0 : c.Service);
    const RangsEcranImp ecran = RangsEcranImpMoyennes();
    Classes([&](TFicheImpResultatClasseMoyenne& f) {
        NoirEtBlanc(f, false);
        QTest::mouseClick(f.QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
    });
    EXPECT_TRUE(messages_.Textes.empty()) << messages_.Textes.front();
    ASSERT_EQ(Pages(), 1);
    const std::string un = Page(1);
    // Maths and its sub-services follow one another; Latin stands between French and Maths
    ASSERT_EQ(services, (std::vector<uint32_t>{FR, LAT, MA, MAE, MAO}));
    // the slanted texts come out of the PDF in pieces, in drawing order
    std::string suite;
    double yClasse = -1, ySciences = -1, xMoy = -1, xSciences = -1;
    int sciences = 0;
    for (const tvl::test::MotPdf& m : tvl::test::MotsPdf(Pdf())) {
        if (m.page != 1)
            continue;
        suite += m.texte;
        if (m.texte == "Classe")
            yClasse = m.yMin;
        if (m.texte == "Mo" && xMoy < 0)
            xMoy = m.xMin;
        if (m.texte.rfind("Scienc", 0) == 0) {
            ++sciences;
            if (m.texte == "Sciences")
                ySciences = m.yMin, xSciences = m.xMin;
        }
    }
    EXPECT_NE(suite.find(Utf8(TraduireCle("EcnImpResultatClasseMoyenneAbrevMoy")) + "MAT"), std::string::npos)
        << suite;
    EXPECT_NE(suite.find("Ecrit"), std::string::npos) << suite;
    EXPECT_NE(suite.find("Oral"), std::string::npos) << suite;
    EXPECT_EQ(sciences, 2) << "one band over French, one over Maths and its sub-services\n" << suite;
    ASSERT_GE(ySciences, 0) << un;
    EXPECT_NEAR(ySciences, yClasse, 3) << "the band on the title line, at the top of the headings";
    EXPECT_GT(xSciences, xMoy) << "over Maths' columns, right of its own column's heading";
    ExpectRangsDeLEcran(un, ecran);
    Png("moyennes-classes-sur-matiere-sous-services-secretaire", 1);
}

// A super-subject's heading with its own average (maths flagged as the group's on the report card):
// its column titled "Moy." and the super-subject; its cell on the coefficients line white, without
// text (it has no coefficient), while the services beside it keep their coefficient on their colour. Positions from the PDF's words, the
// pixels from the page drawn at the same place.
TEST_F(ImpResultatMoyennesEcole, EnTeteDeGroupeBlancSansCoefficient) {
    GardeCrochet<AdministrationPourDonnees> administration(AdministrationDonnees);
    AdministrationDonnees.ResultatsSelonBulletin = [] { return true; };
    GrouperSciences(false);
    ASSERT_TRUE(StockageAllerAuRecord(UniteServices().Table(), MA));
    Service s = ServiceCourant();
    s.EstRegroupe = 1;
    ASSERT_TRUE(ModifierService(s));
    Choisir({classe});
    const std::vector<TLigneTableauResultats> colonnes = ColonnesAfficheesTableauResultats();
    size_t enTete = colonnes.size();
    for (size_t j = 0; j < colonnes.size(); ++j)
        if (colonnes[j].EnTete && enTete == colonnes.size()) enTete = j;
    ASSERT_LT(enTete + 1, colonnes.size()) << "the fixture: a heading, then its group's first service";
    const RangsEcranImp ecran = RangsEcranImpMoyennes();
    Classes([&](TFicheImpResultatClasseMoyenne& f) {
        NoirEtBlanc(f, false);
        QTest::mouseClick(f.QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
    });
    EXPECT_TRUE(messages_.Textes.empty()) << messages_.Textes.front();
    ASSERT_EQ(Pages(), 1);
    ExpectRangsDeLEcran(Page(1), ecran);
    // the first pupil's words: his label, then one per cell, the columns last, left to right
    const std::vector<tvl::test::MotPdf> mots = tvl::test::MotsPdf(Pdf());
    std::string premier = ecran.front().front();
    premier.erase(premier.find_last_not_of(' ') + 1);
    const std::string eleves = Utf8(TraduireCle("TvlConstEleves"));
    const tvl::test::MotPdf* libelle = nullptr;
    const tvl::test::MotPdf* coefficients = nullptr;
    for (const tvl::test::MotPdf& m : mots) {
        if (m.page != 1) continue;
        if (m.texte == premier && (!libelle || m.xMin < libelle->xMin)) libelle = &m;
        if (m.texte == eleves) coefficients = &m;
    }
    ASSERT_TRUE(libelle && coefficients) << Page(1);
    std::vector<tvl::test::MotPdf> rang;
    for (const tvl::test::MotPdf& m : mots)
        if (m.page == 1 && std::abs(m.yMin - libelle->yMin) < 2) rang.push_back(m);
    std::sort(rang.begin(), rang.end(), [](const auto& a, const auto& b) { return a.xMin < b.xMin; });
    for (size_t j = 0; j < colonnes.size(); ++j) ASSERT_FALSE(ecran.front()[2 + j].empty()) << "every cell has its text";
    ASSERT_GE(rang.size(), colonnes.size() + 1);
    const size_t k = rang.size() - colonnes.size() + enTete;
    const tvl::test::MotPdf tete = rang[k], service = rang[k + 1];
    EXPECT_EQ(tete.texte, ecran.front()[2 + enTete]);
    // on the coefficients line, no word stands in the heading's column; the service has its
    // coefficient. A cell runs from the word before to just right of its own, right-aligned, word.
    int dansTete = 0, dansService = 0;
    for (const tvl::test::MotPdf& m : mots) {
        if (m.page != 1 || std::abs(m.yMin - coefficients->yMin) >= 2) continue;
        const double x = (m.xMin + m.xMax) / 2;
        dansTete += x > rang[k - 1].xMax + 1 && x < tete.xMax + 3;
        dansService += x > tete.xMax + 3 && x < service.xMax + 3;
    }
    EXPECT_EQ(dansTete, 0) << Page(1);
    EXPECT_EQ(dansService, 1) << Page(1);
    // the heading's slanted title: the group's average and its super-subject, the view's "MOY" over it
    const std::string suite = MotsDeLaPage(1);
    EXPECT_NE(suite.find(Utf8(TraduireCle("EcnImpResultatClasseMoyenneAbrevMoy")) + "Sciences"), std::string::npos)
        << suite;
    constexpr int kDpi = 150;
    const QString png = DossierArtefacts() + "/moyennes-classes-en-tete-de-groupe-secretaire";
    tvl::test::Poppler("pdftoppm", {"-png", "-r", QString::number(kDpi), "-f", "1", "-l", "1", "-singlefile",
                                    QString::fromStdString(Pdf()), png});
    const QImage image(png + ".png");
    ASSERT_FALSE(image.isNull());
    const auto px = [](double pt) { return int(pt * kDpi / 72.0); };
    // the middle half of a word's width, over the coefficients line's height: light and dark pixels
    const auto compter = [&](const tvl::test::MotPdf& colonne) {
        const int quart = px(colonne.xMax - colonne.xMin) / 4;
        int clairs = 0, sombres = 0;
        for (int y = px(coefficients->yMin); y <= px(coefficients->yMax) && y < image.height(); ++y)
            for (int x = px(colonne.xMin) + quart; x <= px(colonne.xMax) - quart && x < image.width(); ++x) {
                const int l = image.pixelColor(x, y).lightness();
                clairs += l > 240;
                sombres += l < 200;
            }
        return std::make_pair(clairs, sombres);
    };
    const auto [clairsTete, sombresTete] = compter(tete);
    const auto [clairsService, sombresService] = compter(service);
    EXPECT_GT(clairsTete, 0);
    EXPECT_EQ(sombresTete, 0) << "the heading's coefficient cell is white";
    EXPECT_GT(sombresService, clairsService) << "the service's cell is on its colour";
}

// The year from its terms, one class: the two general averages under one slanted bar with its title,
// each with its own title (the class's scheme, then the services); every pupil's figures as the
// view shows them.
TEST_F(ImpResultatMoyennesEcole, AnneeDeployeeDeuxMoyennesSousUneBarre) {
    ConteneurResultatsAffiche = true;
    Choisir({classe});
    Construire(1, kPeriodeAnnee, false, {classe});
    TableauMoyennesCalculerClesTri();
    const RangsEcranImp ecran = RangsEcranImpMoyennes();
    Classes([&](TFicheImpResultatClasseMoyenne& f) {
        NoirEtBlanc(f, false);
        QTest::mouseClick(f.QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
    });
    EXPECT_TRUE(messages_.Textes.empty()) << messages_.Textes.front();
    ASSERT_GE(Pages(), 1);
    const std::string un = Page(1);
    const std::string suite = MotsDeLaPage(1);
    // the slanted texts side by side come out of the PDF interleaved: each in order, spaces aside
    const auto dans = [&suite](std::string mot) {
        mot.erase(std::remove(mot.begin(), mot.end(), ' '), mot.end());
        size_t p = 0;
        for (char ch : mot) {
            p = suite.find(ch, p);
            if (p == std::string::npos)
                return false;
            ++p;
        }
        return true;
    };
    for (const char* cle : {"EcnAffResultatGroupeClasseMoyenneMoyGen", "TvlImpResultatMoyenneTrimestres",
                            "EcnAffResultatGroupeClasseMoyenneServices"})
        EXPECT_TRUE(dans(Utf8(TraduireCle(cle)))) << cle << "\n" << suite;
    ExpectRangsDeLEcran(un, ecran);
    Png("moyennes-classes-annee-deux-moyennes-secretaire", 1);
}

// The room check: a page too short for the titles and the summary lines builds nothing and says why.
TEST_F(ImpResultatMoyennesEcole, PageTropCourte) {
    Choisir({classe});
    ResultatPassage passage;
    Classes([&](TFicheImpResultatClasseMoyenne& f) {
        TQRVCLReport& r = f.QRVCLReport1;
        r.SetBottomMargin(r.PageLength() - r.TopMargin() - 30);
        QTest::mouseClick(f.QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
        passage = f.DernierPassage;
    });
    EXPECT_EQ(passage.Lignes, 0u);
    EXPECT_EQ(Pages(), 0);
    EXPECT_FALSE(messages_.Textes.empty());
}

// The grade-statistics table over built results needs only its 7 header rows and one more: a page
// of 8 to 12 rows still prints it, each page whole.
TEST_F(ImpResultatMoyennesEcole, StatistiquesZentilPageCourte) {
    ZentilAffiche = true;
    Choisir({classe});
    ResultatPassage passage;
    Zentils([&](TFicheImpResultatZentil& f) {
        TQRVCLReport& r = f.QRVCLReport1;
        for (double bas = r.PageLength() - r.TopMargin() - 5; bas > 0; bas -= 1) {
            r.SetBottomMargin(bas);
            r.CalculerMiseEnPage();
            if (r.LignesParPage >= 10) break;
        }
        QTest::mouseClick(f.QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
        passage = f.DernierPassage;
    });
    ASSERT_GE(passage.LignesParPage, 8u);
    ASSERT_LT(passage.LignesParPage, 13u);
    EXPECT_TRUE(messages_.Textes.empty()) << messages_.Textes.front();
    EXPECT_GT(passage.Lignes, 0u);
    EXPECT_EQ(passage.Lignes % passage.LignesParPage, 0u) << "every page whole";
    EXPECT_GT(Pages(), 1);
}

} // namespace
} // namespace essai
