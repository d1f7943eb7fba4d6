// The footer appraisals of the report card, reached with the view button of the report-cards tab's
// entry sheet and driven with the mouse and the keyboard: the headings list of the class's template,
// one heading with a row per pupil, an appraisal typed, emptied and refused in a closed period, the
// whole-block view with its header rows, and one assistant text given to the selected pupils (kept
// whole when created, cut to the template's longest when replacing, a pupil the user may not write
// for left alone). The base is read back after the changes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <deque>
#include <string>
#include <vector>

#include "../controls/Ecran.h"
#include "ConnexionNotes.h"
#include "EcoleMoyennes.h"
#include "EcoleMoyennesDisque.h"
#include "GardeCrochet.h"
#include "basefile/OuvertureBase.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclListe.h"
#include "controls/VclSaisie.h"
#include "controls/CorrectionOrthographique.h"
#include "marks/appreciations/EcnAppreciation.h"
#include "platform/spell/Correcteur.h"
#include "marks/bulletins/EcnAffAppPiedBulletin.h"
#include "marks/bulletins/EcnAffSaisieBulletin.h"
#include "marks/bulletins/EcnBulletin.h"
#include "marks/bulletins/EcnLstPiedBulletin.h"
#include "marks/bulletins/LanceurBulletins.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/notes/TvlAppreciationGenerique.h"
#include "tables/notes/TvlBulletin.h"
#include "tables/notes/TvlFamilleGenerique.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"

namespace essai {
namespace {

// A scripted user for the rich in-place entries: each new field gets the next text typed over its
// content (an empty text empties it) and Return; once the texts are used up, Escape.
class PbRepondeurRiche {
public:
    explicit PbRepondeurRiche(std::deque<std::string> textes) : textes_(std::move(textes)) {
        QObject::connect(&minuteur_, &QTimer::timeout, [this] {
            TChampsSaisieTexteRichEdit* champ = ChampSaisieTexteRiche.data();
            if (!champ || !champ->isVisible() || champ->property("tvlRepondu").toBool()) return;
            champ->setProperty("tvlRepondu", true);
            if (textes_.empty()) {
                QTest::keyClick(champ, Qt::Key_Escape);
                return;
            }
            const std::string t = textes_.front();
            textes_.pop_front();
            champ->selectAll();
            if (t.empty()) QTest::keyClick(champ, Qt::Key_Delete);
            else QTest::keyClicks(champ, QString::fromLatin1(t.c_str()));
            QTest::keyClick(champ, Qt::Key_Return);
        });
        minuteur_.start(5);
    }

private:
    std::deque<std::string> textes_;
    QTimer minuteur_;
};

void PbCliquer(TVyxStringList* l, int col, int row, Qt::KeyboardModifiers m = {}, bool double_ = false) {
    vcl::TRect r;
    l->RectangleCellule(col, row, r);
    const QPoint p((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    QTest::mouseClick(l->Client(), Qt::LeftButton, m, p);
    if (double_) QTest::mouseDClick(l->Client(), Qt::LeftButton, m, p);
    QApplication::processEvents();
}

std::string PbTexte(uint32_t eleve, int32_t rubrique, uint32_t classe, uint32_t periode) {
    return AppreciationGeneraleTrouver(eleve, rubrique, classe, periode) ? AppreciationCourante().Texte.Texte() : "<none>";
}

std::string PbLong(size_t n, char c) {
    std::string s;
    while (s.size() < n) s += std::string(1, c) + "bc ";
    return s.substr(0, n);
}

class PiedBulletin : public EcoleDesMoyennes {
protected:
    GardeCrochet<TRegistreCoquille> registre_{RegistreCoquille()};
    GardeCrochet<TProcAfficherMessage> messages_{ProcAfficherMessage};
    GardeCrochet<int> onglet_{OngletCourant};
    ConnexionNotes connexion_;
    std::vector<std::string> messages;
    uint32_t modele = 0, famille = 0, court = 0, long_ = 0;
    QWidget fenetre;
    QWidget* hote = nullptr;

    void SetUp() override {
        EcoleDesMoyennes::SetUp();
        Remettre();
        OngletCourant = kOngletBulletins;
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(texte);
            return int(vcl::mrOk);
        };
        // the user, P2, heads 3A and writes for pupils A and B, not for C, who ends the year in 3B,
        // P1's class
        ASSERT_TRUE(CreerClasse("3B"));
        ASSERT_TRUE(ModifierProfPrincipalClasse(p1));
        const uint32_t autre = NumeroCourant(UniteClasses());
        ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
        ASSERT_TRUE(ModifierProfPrincipalClasse(p2));
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), C));
        ASSERT_TRUE(RelationsClasseEleveTrouverDerniere());
        ASSERT_TRUE(ModifierDateFinRelationClasseEleve(kEmT3 - 1));
        ASSERT_TRUE(CreerRelationClasseEleve(autre, C, kEmT3, 46200));
        ASSERT_TRUE(ConnexionNotes::DonnerProfil(p2));
        ASSERT_TRUE(connexion_.ConnecterProfesseur(p2));
        AdministrationEcrans.ActiverAssistantAppreciation(false);
        // the template of the class for T1: two subject appraisal columns (210 characters), the
        // council's headings 1 and 2, comment 4 and school life 7
        BulletinsCreerParDefaut();
        ASSERT_TRUE(BulletinsCreer("Modele"));
        modele = NumeroCourant(UniteBulletins());
        Bulletin b = BulletinCourant();
        b.NombreRubriquesProfesseurs = 2;
        b.Professeurs[0].Affichee = b.Professeurs[1].Affichee = 1;
        const char* titres[7] = {"Avis du conseil", "Felicitations", "Mise en garde", "Commentaire", "Remarque", "Autre", "Vie scolaire"};
        for (int h = 0; h < 7; ++h) {
            b.Pied[h].Libelle.Affecter(titres[h]);
            b.Pied[h].Affichee = h == 0 || h == 1 || h == 3 || h == 6;
        }
        ASSERT_TRUE(BulletinModifier(b));
        ASSERT_TRUE(RelationsPeriodeClasseTrouver(classe, 1));
        ASSERT_TRUE(ModifierBulletinRelationPeriodeClasse(modele));
        // the council's slot offers category 3
        ASSERT_TRUE(CreerFamilleGenerique(3, "Conseil", 0));
        famille = NumeroCourant(UniteFamillesGeneriques());
        ASSERT_TRUE(CreerAppreciationGenerique(famille, "Bon trimestre.", 0));
        court = NumeroCourant(UniteAppreciationsGeneriques());
        ASSERT_TRUE(CreerAppreciationGenerique(famille, PbLong(240, 'L'), 0));
        long_ = NumeroCourant(UniteAppreciationsGeneriques());
        SelectionRessources[kVueRessourceClasses].Remplacer(classe);
        fenetre.resize(1100, 620);
        hote = new QWidget(&fenetre);
        hote->setGeometry(0, 0, 1100, 620);
        fenetre.show();
    }
    void TearDown() override {
        Remettre();
        LibererFichesOuvertes();
        SelectionRessources.Reinitialiser();
        EcoleDesMoyennes::TearDown();
    }
    static void Remettre() {
        FinaliserSaisiePiedBulletin();
        FinaliserAssistantAppreciation();
        FinaliserChoixVuesBulletin();
        FinaliserOngletBulletins();
        InitialiserOngletBulletins();
        InitialiserChoixVuesBulletin();
        InitialiserAssistantAppreciation();
        InitialiserSaisiePiedBulletin();
    }
    // The report-cards tab on its entry sheet, then the footer view's button.
    void Ouvrir() {
        ActiverOngletBulletins(hote, kPageBulletinsSaisie);
        ASSERT_NE(FicheAffichageSaisieBulletin, nullptr);
        ASSERT_TRUE(FicheAffichageSaisieBulletin->BtnAffPiedBulletin->isVisible());
        QTest::mouseClick(FicheAffichageSaisieBulletin->BtnAffPiedBulletin, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_TRUE(SaisiePiedBulletinActive());
        ASSERT_EQ(VueBulletinCourante, kVueBulletinPied);
        ASSERT_NE(FicheListePiedBulletin, nullptr);
        ASSERT_NE(FicheAppPiedBulletin, nullptr);
    }
    TVyxStringList* G() { return FicheAppPiedBulletin->ListeAppPiedBulletin; }
    // The element's row of the headings list (grid rows from 1 under the title).
    void ChoisirElement(uint32_t bloc, uint32_t rubrique) {
        const auto& e = FicheListePiedBulletin->Elements;
        for (size_t i = 0; i < e.size(); ++i)
            if (e[i].Bloc == bloc && e[i].Rubrique == rubrique) {
                PbCliquer(FicheListePiedBulletin->ListePiedBulletin, 0, int(i) + 1);
                return;
            }
        ADD_FAILURE() << "no element " << bloc << "/" << rubrique;
    }
    // Each row as pupil/heading ("A/1", "A/header").
    std::vector<std::string> Lignes() const {
        std::vector<std::string> v;
        for (const LignePiedBulletin& l : ContextePiedBulletin.Lignes) {
            const std::string nom = l.Eleve == A ? "A" : l.Eleve == B ? "B" : l.Eleve == C ? "C" : "D";
            v.push_back(nom + "/" + (l.Entete ? std::string("header") : std::to_string(l.Rubrique)) + (l.Editable ? "" : "-"));
        }
        return v;
    }
    int Rang(uint32_t eleve, uint32_t rubrique, bool entete = false) const {
        const auto& ls = ContextePiedBulletin.Lignes;
        for (size_t i = 0; i < ls.size(); ++i)
            if (ls[i].Eleve == eleve && ls[i].Rubrique == rubrique && ls[i].Entete == entete) return int(i) + 1;
        ADD_FAILURE() << "no row";
        return 0;
    }
};

TEST_F(PiedBulletin, ListeDesRubriques) {
    using E = ElementListePiedBulletin;
    EXPECT_EQ(ConstruireListePiedBulletin(classe, 1),
              (std::vector<E>{{0, 0, 1}, {0, 1, 1}, {1, 2, 1}, {0, 0, 2}, {3, 4, 2}, {0, 0, 3}, {6, 7, 3}}));
    // only heading 7: the school-life block and its heading
    Bulletin b = BulletinCourant();
    ASSERT_TRUE(StockageAllerAuRecord(UniteBulletins().Table(), modele));
    b = BulletinCourant();
    for (int h = 0; h < 6; ++h) b.Pied[h].Affichee = 0;
    ASSERT_TRUE(BulletinModifier(b));
    EXPECT_EQ(ConstruireListePiedBulletin(classe, 1), (std::vector<E>{{0, 0, 3}, {6, 7, 3}}));
    // a period without a template for the class: nothing
    ASSERT_TRUE(RelationsPeriodeClasseTrouver(classe, 2));
    ASSERT_TRUE(ModifierBulletinRelationPeriodeClasse(0));
    EXPECT_TRUE(ConstruireListePiedBulletin(classe, 2).empty());
    struct Cas {
        uint32_t rubrique;
        int32_t emplacement;
        uint32_t bloc;
    };
    for (const Cas& c : {Cas{1, 7, 1}, Cas{3, 9, 1}, Cas{4, 4, 2}, Cas{6, 6, 2}, Cas{7, 10, 3}}) {
        EXPECT_EQ(EmplacementAssistantPiedBulletin(c.rubrique), c.emplacement) << c.rubrique;
        EXPECT_EQ(BlocPiedBulletin(c.rubrique), c.bloc) << c.rubrique;
    }
}

TEST_F(PiedBulletin, RubriqueSaisieEnPlaceEtCloture) {
    ASSERT_NO_FATAL_FAILURE(Ouvrir());
    EXPECT_EQ(FicheListePiedBulletin->Elements.size(), 7u);
    EXPECT_FALSE(FicheAppPiedBulletin->PanelListeEleve->isVisible()) << "no element chosen yet";
    ChoisirElement(1, 1);
    // one row per pupil of the class in T1 (D arrives later), in name order; C is not the user's
    EXPECT_EQ(Lignes(), (std::vector<std::string>{"A/1", "B/1", "C/1-"}));
    EXPECT_EQ(LibelleRubriquePiedBulletin(), "Avis du conseil");
    EXPECT_EQ(FicheAppPiedBulletin->PanelTitreAppPiedBulletin->Caption(),
              TraduireCle("EcnLstPiedBulletinAppreciationConseilDeClasse") + " 3A");
    // A's appraisal typed in place, then B's; an existing long one of B (an older template's) is
    // shown and replaced cut to this template's 210 characters
    ASSERT_TRUE(CreerAppreciation(B, classe, 0, 1, 1, PbLong(250, 'O')));
    ActualiserSaisiePiedBulletin(0);
    {
        PbRepondeurRiche riche({"Bon trimestre pour A.", PbLong(230, 'N')});
        PbCliquer(G(), 2, Rang(A, 1), {}, true);
    }
    EXPECT_EQ(PbTexte(A, 1, classe, 1), "Bon trimestre pour A.");
    EXPECT_EQ(PbTexte(B, 1, classe, 1), PbLong(210, 'N')) << "the entry stops at the template's longest";
    EXPECT_EQ(ContextePiedBulletin.Lignes[size_t(Rang(B, 1) - 1)].NombreLignes > 1, true) << "a long text takes several lines";
    test::SauverImage(FicheAppPiedBulletin->PanelAppPiedBulletin, "pied-bulletin-rubrique-prof-principal");
    // C's row cannot be entered: the no-drop cursor over its appraisal
    for (const auto& [eleve, curseur] : {std::pair{C, Qt::ForbiddenCursor}, std::pair{A, Qt::ArrowCursor}}) {
        vcl::TRect r;
        G()->RectangleCellule(2, Rang(eleve, 1), r);
        QTest::mouseMove(G()->Client(), QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        QApplication::processEvents();
        EXPECT_EQ(G()->Client()->cursor().shape(), curseur);
    }
    messages.clear();
    {
        PbRepondeurRiche riche({"Refuse"});
        PbCliquer(G(), 2, Rang(C, 1), {}, true);
    }
    EXPECT_EQ(PbTexte(C, 1, classe, 1), "<none>");
    // emptying A's appraisal deletes it; emptying a missing one writes nothing
    {
        PbRepondeurRiche riche({""});
        PbCliquer(G(), 2, Rang(A, 1), {}, true);
    }
    EXPECT_EQ(PbTexte(A, 1, classe, 1), "<none>");
    const uint32_t avant = StockageNombreRecords(UniteAppreciations().Table());
    {
        PbRepondeurRiche riche({""});
        PbCliquer(G(), 2, Rang(A, 1), {}, true);
    }
    EXPECT_EQ(StockageNombreRecords(UniteAppreciations().Table()), avant);
    // a closed period refuses the entry with its message
    ASSERT_TRUE(RelationsPeriodeClasseTrouver(classe, 1));
    ASSERT_TRUE(ModifierClotureApprRelationPeriodeClasse(true));
    messages.clear();
    {
        PbRepondeurRiche riche({"Trop tard"});
        PbCliquer(G(), 2, Rang(A, 1), {}, true);
    }
    EXPECT_EQ(messages, (std::vector<std::string>{TraduireCle("EcnAffBulletinClientSaisieImpossiblePeriodeCloturee")}));
    EXPECT_EQ(PbTexte(A, 1, classe, 1), "<none>");
    ASSERT_TRUE(RelationsPeriodeClasseTrouver(classe, 1));
    ASSERT_TRUE(ModifierClotureApprRelationPeriodeClasse(false));

    RelectureEcole relecture;
    ASSERT_TRUE(relecture.EcrireEtRelire());
    EXPECT_EQ(PbTexte(B, 1, classe, 1), PbLong(210, 'N'));
    EXPECT_EQ(PbTexte(A, 1, classe, 1), "<none>");
}

// The council's headings under their own right: the secretary, no administrator, types the comment
// but not the council's appraisal (its rows no-drop, nothing written); the supervisor types both.
TEST_F(PiedBulletin, ConseilSousSonDroit) {
    struct Cas {
        CompteEssai compte;
        const char* nom;
        bool conseil;
    };
    for (const Cas& c : {Cas{kSecretaire, "secretaire", false}, Cas{kSuperviseur, "superviseur", true}}) {
        SCOPED_TRACE(c.nom);
        Remettre();
        ASSERT_TRUE(connexion_.Connecter(c.compte));
        AdministrationEcrans.ActiverAssistantAppreciation(false);
        ASSERT_NO_FATAL_FAILURE(Ouvrir());
        ChoisirElement(1, 1);
        const char* marque = c.conseil ? "" : "-";
        EXPECT_EQ(Lignes(), (std::vector<std::string>{std::string("A/1") + marque, std::string("B/1") + marque,
                                                       std::string("C/1") + marque}));
        {
            PbRepondeurRiche riche({std::string("Avis ") + c.nom});
            PbCliquer(G(), 2, Rang(A, 1), {}, true);
        }
        EXPECT_EQ(PbTexte(A, 1, classe, 1), c.conseil ? std::string("Avis ") + c.nom : "<none>");
        test::SauverImage(FicheAppPiedBulletin->PanelAppPiedBulletin, std::string("pied-bulletin-conseil-") + c.nom);
        ChoisirElement(2, 4);
        EXPECT_EQ(Lignes(), (std::vector<std::string>{"A/4", "B/4", "C/4"}));
        {
            PbRepondeurRiche riche({std::string("Note ") + c.nom});
            PbCliquer(G(), 2, Rang(A, 4), {}, true);
        }
        EXPECT_EQ(PbTexte(A, 4, classe, 1), std::string("Note ") + c.nom);
    }
    EXPECT_TRUE(messages.empty()) << "the refusal is silent";
}

TEST_F(PiedBulletin, BlocEntierEtAffectationAuxElevesChoisis) {
    ASSERT_NO_FATAL_FAILURE(Ouvrir());
    ASSERT_TRUE(CreerAppreciation(B, classe, 0, 2, 1, "Ancien texte"));
    ChoisirElement(1, 0);
    // per pupil a header row and the block's active headings (3 is not active)
    EXPECT_EQ(Lignes(), (std::vector<std::string>{"A/header-", "A/1", "A/2", "B/header-", "B/1", "B/2", "C/header-", "C/1-", "C/2-"}));
    EXPECT_EQ(LibelleRubriquePiedBulletin(), TraduireCle("EcnAffAppPiedBulletinConseil"));
    // the school-life block stops at heading 7; a block without an active heading keeps the headers
    ChoisirElement(3, 0);
    EXPECT_EQ(Lignes(), (std::vector<std::string>{"A/header-", "A/7", "B/header-", "B/7", "C/header-", "C/7-"}));
    {
        Bulletin b = BulletinCourant();
        ASSERT_TRUE(StockageAllerAuRecord(UniteBulletins().Table(), modele));
        b = BulletinCourant();
        b.Pied[3].Affichee = 0;
        ASSERT_TRUE(BulletinModifier(b));
        ConstruireLignesPiedBulletin(1, 0, 2);
        EXPECT_EQ(Lignes(), (std::vector<std::string>{"A/header-", "B/header-", "C/header-"}));
    }
    ChoisirElement(1, 0);
    // A's header, A's heading 1, B's heading 2 (replaced) and C's heading 1 (not the user's)
    PbCliquer(G(), 0, Rang(A, 0, true));
    for (int r : {Rang(A, 1), Rang(B, 2), Rang(C, 1)}) PbCliquer(G(), 2, r, Qt::ControlModifier);
    ASSERT_EQ(G()->NombreLignesSelectionnees(), 4);
    EXPECT_EQ(SelectionRessources[kVueRessourceEleves].Premier(), A) << "the first selected row's pupil";
    EXPECT_TRUE(FicheAppPiedBulletin->BoutonAffectation->isEnabled());
    test::SauverImage(FicheAppPiedBulletin->PanelAppPiedBulletin, "pied-bulletin-bloc-prof-principal");
    // the assistant opens on the first selected row's heading (the council: category 3), without
    // the switch to typing; the long text taken by a double click
    {
        test::Repondeur<TFicheAppreciation> rep([&](TFicheAppreciation* f) {
            EXPECT_EQ(CategorieCourante, 3);
            EXPECT_FALSE(f->BtnAnnuler->isVisible());
            f->ChoisirFamille(1);
            ASSERT_EQ(f->Textes.size(), 2u);
            int ligne = f->Textes[0].Texte == long_ ? 2 : 3;
            PbCliquer(f->ListeAppreciation, 0, ligne, {}, true);
        });
        QTest::mouseClick(FicheAppPiedBulletin->BoutonAffectation, Qt::LeftButton);
        QApplication::processEvents();
    }
    EXPECT_EQ(PbTexte(A, 1, classe, 1), PbLong(240, 'L')) << "a created appraisal keeps the assistant's whole text";
    EXPECT_EQ(PbTexte(B, 2, classe, 1), PbLong(210, 'L')) << "a replaced one is cut to the template's longest";
    EXPECT_EQ(PbTexte(C, 1, classe, 1), "<none>") << "a pupil the user may not write for is left alone";
    EXPECT_EQ(PbTexte(A, 2, classe, 1), "<none>");

    // a cell of the block taken from the assistant, which offers the cell's heading; the validated
    // choice goes on to the next row's cell (heading 2: category 4), closed there
    AdministrationEcrans.ActiverAssistantAppreciation(true);
    {
        std::vector<int> categories;
        test::Repondeur<TFicheAppreciation> rep([&](TFicheAppreciation* f) {
            categories.push_back(CategorieCourante);
            EXPECT_TRUE(f->BtnAnnuler->isVisible());
            if (CategorieCourante != 3) {
                QTest::mouseClick(f->BtnFermer, Qt::LeftButton);
                return;
            }
            f->ChoisirFamille(1);
            ASSERT_EQ(f->Textes.size(), 2u);
            int ligne = f->Textes[0].Texte == court ? 2 : 3;
            PbCliquer(f->ListeAppreciation, 0, ligne, {}, true);
        });
        PbCliquer(G(), 2, Rang(A, 1), {}, true);
        EXPECT_EQ(categories, (std::vector<int>{3, 4}));
    }
    EXPECT_EQ(PbTexte(A, 1, classe, 1), "Bon trimestre.");

    RelectureEcole relecture;
    ASSERT_TRUE(relecture.EcrireEtRelire());
    EXPECT_EQ(PbTexte(A, 1, classe, 1), "Bon trimestre.");
    EXPECT_EQ(PbTexte(B, 2, classe, 1), PbLong(210, 'L'));
    EXPECT_EQ(PbTexte(A, 2, classe, 1), "<none>");
}

TEST_F(PiedBulletin, CorrecteurSurLaGrille) {
    spell::TCorrecteurOrthographique correcteur;
    if (!correcteur.Charger("fr")) GTEST_SKIP() << "no French dictionary";
    DefinirCorrecteurPartage(&correcteur);
    struct Remise {
        ~Remise() { DefinirCorrecteurPartage(nullptr); }
    } remise;
    ASSERT_TRUE(CreerAppreciation(A, classe, 0, 1, 1, "Un travial soigne"));
    ASSERT_TRUE(CreerAppreciation(B, classe, 0, 1, 1, "Un bon trimestre"));
    ASSERT_TRUE(CreerAppreciation(C, classe, 0, 1, 1, "Un travial de C"));
    ASSERT_NO_FATAL_FAILURE(Ouvrir());
    ChoisirElement(1, 1);
    // A's mistake is replaced by a word typed in the checker; B, the last row the user writes in,
    // meets the checker though it has none; C's row is not the user's
    {
        test::Repondeur<TDialogueCorrection> rep([](TDialogueCorrection* d) {
            EXPECT_EQ(d->MotInconnu->text(), "travial");
            d->Remplacement->selectAll();
            QTest::keyClicks(d->Remplacement, "travail");
            QTest::mouseClick(d->BoutonRemplacer, Qt::LeftButton);
        });
        messages.clear();
        ASSERT_TRUE(RegistreCoquille().Executer("BtnCorrecteur"));
    }
    EXPECT_EQ(PbTexte(A, 1, classe, 1), "Un travail soigne");
    EXPECT_EQ(PbTexte(B, 1, classe, 1), "Un bon trimestre");
    EXPECT_EQ(PbTexte(C, 1, classe, 1), "Un travial de C");
    EXPECT_EQ(messages.size(), 1u) << "the end of the run is said on the last row";
    // a cancelled check stops the run at once
    ASSERT_TRUE(AppreciationGeneraleTrouver(A, 1, classe, 1));
    ASSERT_TRUE(ModifierIntituleAppreciation("Un travial"));
    ASSERT_TRUE(AppreciationGeneraleTrouver(B, 1, classe, 1));
    ASSERT_TRUE(ModifierIntituleAppreciation("Un autre travial"));
    ActualiserSaisiePiedBulletin(0);
    int dialogues = 0;
    {
        test::Repondeur<TDialogueCorrection> rep([&](TDialogueCorrection* d) {
            ++dialogues;
            QTest::mouseClick(d->BoutonFermer, Qt::LeftButton);
        });
        FicheAppPiedBulletin->LancerLeCorrecteur();
    }
    EXPECT_EQ(dialogues, 1);
    EXPECT_EQ(PbTexte(B, 1, classe, 1), "Un autre travial");
}

} // namespace
} // namespace essai
