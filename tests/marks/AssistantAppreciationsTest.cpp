// The appraisal assistant and the catalogue of reusable appraisals, driven with the mouse and the
// keyboard: a family and texts added by a teacher, a duplicate refused, the school's entries shown
// in bold and protected from him, a text taken by a double click, the switch to typing, the close
// and the click outside; the catalogue's tabs by rights, an administrator renaming and deleting the
// school's entries, and the assistant switched off and on. The base is read back after the changes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTextEdit>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <tuple>
#include <deque>
#include <string>
#include <vector>

#include "../controls/Ecran.h"
#include "../dialogs/RepondeurSaisie.h"
#include "ConnexionNotes.h"
#include "EcoleMoyennes.h"
#include "EcoleMoyennesDisque.h"
#include "controls/AdministrationPourEcrans.h"
#include "basefile/OuvertureBase.h"
#include "controls/LiensCoquille.h"
#include "controls/NotesPourEcrans.h"
#include "controls/OngletsVeto.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclListe.h"
#include "controls/VclSaisie.h"
#include "dialogs/FicheSelection.h"
#include "controls/CorrectionOrthographique.h"
#include "marks/appreciations/EcnAppreciation.h"
#include "platform/spell/Correcteur.h"
#include "marks/appreciations/EcnParamAppreciation.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Forms.h"
#include "recordstore/Stockage.h"
#include "tables/notes/TvlAppreciationGenerique.h"
#include "tables/notes/TvlFamilleGenerique.h"
#include "tables/personnes/TvlProfesseur.h"

namespace essai {
namespace {

// A scripted user for the rich in-place entries: each new field gets the next text typed over its
// content and Return; once the texts are used up, Escape.
class AaRepondeurRiche {
public:
    explicit AaRepondeurRiche(std::deque<std::string> textes) : textes_(std::move(textes)) {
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
            QTest::keyClicks(champ, QString::fromLatin1(t.c_str()));
            QTest::keyClick(champ, Qt::Key_Return);
        });
        minuteur_.start(5);
    }

private:
    std::deque<std::string> textes_;
    QTimer minuteur_;
};

void AaCliquer(TVyxStringList* l, int row, bool double_ = false) {
    vcl::TRect r;
    l->RectangleCellule(0, row, r);
    const QPoint p((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    QTest::mouseClick(l->Client(), Qt::LeftButton, {}, p);
    if (double_) QTest::mouseDClick(l->Client(), Qt::LeftButton, {}, p);
    QApplication::processEvents();
}

std::string AaNomFamille(uint32_t f) {
    TPositionSauvee p(UniteFamillesGeneriques().Table());
    return StockageAllerAuRecord(UniteFamillesGeneriques().Table(), f) ? FamilleGeneriqueCourante().Nom.Texte() : "";
}
std::string AaTexte(uint32_t t) {
    TPositionSauvee p(UniteAppreciationsGeneriques().Table());
    return StockageAllerAuRecord(UniteAppreciationsGeneriques().Table(), t) ? AppreciationGeneriqueCourante().Texte.Texte() : "";
}

// (category, name, owner) of every family and (family name, text, owner) of every text.
struct AaBanque {
    std::vector<std::tuple<int, std::string, uint32_t>> familles;
    std::vector<std::tuple<std::string, std::string, uint32_t>> textes;
};
AaBanque AaLireBanque() {
    AaBanque b;
    TTableStockage* tf = UniteFamillesGeneriques().Table();
    TTableStockage* ta = UniteAppreciationsGeneriques().Table();
    for (uint32_t p = 1; p <= StockageNombreRecords(tf); ++p)
        if (StockageAllerALaPosition(tf, kIndexNomFamilleGenerique, p)) {
            const FamilleGenerique& f = FamilleGeneriqueCourante();
            b.familles.emplace_back(f.Categorie, f.Nom.Texte(), f.Proprietaire);
        }
    for (uint32_t p = 1; p <= StockageNombreRecords(ta); ++p)
        if (StockageAllerALaPosition(ta, kIndexTexteAppreciationGenerique, p)) {
            const AppreciationGenerique a = AppreciationGeneriqueCourante();
            b.textes.emplace_back(AaNomFamille(a.Famille), a.Texte.Texte(), a.Proprietaire);
        }
    return b;
}

class AssistantAppreciations : public EcoleDesMoyennes {
protected:
    GardeCrochet<TProcAfficherMessage> messages_{ProcAfficherMessage};
    GardeCrochet<AdministrationPourEcrans> administration_{AdministrationEcrans};
    std::vector<std::string> messages;
    int reponse = vcl::mrYes;
    ConnexionNotes connexion_;
    uint32_t commune = 0, travail = 0, propre = 0, autreCategorie = 0;
    uint32_t texteCommun = 0, texteP2 = 0;

    void SetUp() override {
        EcoleDesMoyennes::SetUp();
        // the secretary, no administrator; the assistant switched on
        ASSERT_TRUE(connexion_.Connecter(kSecretaire));
        AdministrationEcrans.ActiverAssistantAppreciation(true);
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(texte);
            return reponse;
        };
        ASSERT_GT(p2, 1u) << "the second teacher is a named one";
        // category 4 (general appraisal B): a school family with one text, a family of the second
        // teacher with a text of his; category 1 holds another family
        ASSERT_TRUE(CreerFamilleGenerique(4, "Travail", 0));
        commune = NumeroCourant(UniteFamillesGeneriques());
        ASSERT_TRUE(CreerAppreciationGenerique(commune, "Bon trimestre.", 0));
        texteCommun = NumeroCourant(UniteAppreciationsGeneriques());
        ASSERT_TRUE(CreerAppreciationGenerique(commune, "Des efforts.", p2));
        texteP2 = NumeroCourant(UniteAppreciationsGeneriques());
        ASSERT_TRUE(CreerFamilleGenerique(4, "Attitude", p2));
        propre = NumeroCourant(UniteFamillesGeneriques());
        ASSERT_TRUE(CreerFamilleGenerique(4, "Autre prof", p1));
        ASSERT_TRUE(CreerFamilleGenerique(1, "Progres", 0));
        autreCategorie = NumeroCourant(UniteFamillesGeneriques());
        travail = commune;
    }
    void TearDown() override {
        FinaliserEditionAppreciations();
        FinaliserAssistantAppreciation();
        InitialiserAssistantAppreciation();
        InitialiserEditionAppreciations();
        LibererFichesOuvertes();
        EcoleDesMoyennes::TearDown();
    }
    void Administrateur() { ASSERT_TRUE(connexion_.Connecter(kSuperviseur)); }
    void Professeur(uint32_t p) {
        ASSERT_TRUE(ConnexionNotes::DonnerProfil(p));
        ASSERT_TRUE(connexion_.ConnecterProfesseur(p));
    }
    // The family names of the list, header rows as "[A]".
    static std::vector<std::string> Familles(TFicheAppreciation* f) {
        std::vector<std::string> v;
        for (int l = 1; l <= f->NombreLignesFamilles(); ++l) {
            f->ChoisirFamille(l);
            const uint32_t n = f->FamilleSelectionnee();
            v.push_back(n ? AaNomFamille(n) : "[header]");
        }
        return v;
    }
    static std::vector<std::string> Textes(TFicheAppreciation* f) {
        std::vector<std::string> v;
        for (const auto& t : f->Textes) v.push_back(AaTexte(t.Texte));
        return v;
    }
    struct Reponse {
        bool passer = true, accepte = true;
    };
    Reponse Ouvrir(int32_t emplacement, bool general, std::function<void(TFicheAppreciation*)> script, uint8_t appel = 0) {
        Reponse r;
        test::Repondeur<TFicheAppreciation> rep([&](TFicheAppreciation* f) { script(f); });
        NotesEcrans.OuvrirAssistantAppreciation(r.passer, r.accepte, emplacement, general, appel);
        return r;
    }
};

// Each place a screen opens the assistant from shows the families of its kind, as the appraisals
// editor files them: the subject appraisals A to C, the general appraisals A to C (the general slots
// and the council's headings of the footer), the comments A to C (the footer's comment headings),
// school life, the annual review. Any other place keeps the kind shown last.
TEST_F(AssistantAppreciations, EmplacementsEtCategories) {
    // the appraisals editor's tabs and sub-tabs, in its order of categories
    enum : uint8_t { ProfA, ProfB, ProfC, GeneraleA, GeneraleB, GeneraleC, CommentaireA, CommentaireB, CommentaireC, VieScolaire, Bilan };
    const char* noms[] = {"Prof A", "Prof B", "Prof C", "Generale A", "Generale B", "Generale C",
                          "Commentaire A", "Commentaire B", "Commentaire C", "Vie scolaire", "Bilan"};
    for (uint8_t c = ProfA; c <= Bilan; ++c) ASSERT_TRUE(CreerFamilleGenerique(c, noms[c], 0));
    const struct Cas {
        const char* place;
        int32_t emplacement;
        bool general;
        uint8_t categorie;
    } cas[] = {
        {"subject appraisal, first column", 1, false, ProfA},
        {"subject appraisal, second column", 2, false, ProfB},
        {"subject appraisal, third column", 3, false, ProfC},
        {"general appraisal, first", 1, true, GeneraleA},
        {"general appraisal, second", 2, true, GeneraleB},
        {"general appraisal, third", 3, true, GeneraleC},
        {"footer, comment heading 4", 4, false, CommentaireA},
        {"footer, comment heading 5", 5, false, CommentaireB},
        {"footer, comment heading 6 from a general slot", 6, true, CommentaireC},
        {"footer, council heading 1", 7, false, GeneraleA},
        {"footer, council heading 2", 8, false, GeneraleB},
        {"footer, council heading 3 from a general slot", 9, true, GeneraleC},
        {"footer, school life", 10, false, VieScolaire},
        {"footer, school life from a general slot", 10, true, VieScolaire},
        {"annual review", 11, false, Bilan},
        // out of range: the kind shown last, the annual review's
        {"no slot", 0, true, Bilan},
        {"past the last slot", 12, false, Bilan},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.place);
        int vue = -1;
        std::vector<std::string> familles;
        Ouvrir(c.emplacement, c.general, [&](TFicheAppreciation* f) {
            vue = CategorieCourante;
            familles = Familles(f);
            QTest::mouseClick(f->BtnFermer, Qt::LeftButton);
        });
        EXPECT_EQ(vue, c.categorie);
        EXPECT_NE(std::find(familles.begin(), familles.end(), noms[c.categorie]), familles.end());
        for (uint8_t autre = ProfA; autre <= Bilan; ++autre)
            if (autre != c.categorie) {
                EXPECT_EQ(std::find(familles.begin(), familles.end(), noms[autre]), familles.end()) << noms[autre];
            }
    }
}

TEST_F(AssistantAppreciations, UnProfesseurAjouteChoisitEtEstRefuse) {
    ASSERT_NO_FATAL_FAILURE(Professeur(p2));
    // slot 2 of the general appraisals: category 4; the teacher sees the school's family and his
    // own, not the first teacher's, each category in name order
    const Reponse r = Ouvrir(2, true, [&](TFicheAppreciation* f) {
        EXPECT_EQ(CategorieCourante, 4);
        EXPECT_EQ(Familles(f), (std::vector<std::string>{"Attitude", "Travail"}));
        EXPECT_EQ(f->BtnAnnuler->isVisible(), true);
        EXPECT_FALSE(f->BtnValider->isEnabled()) << "no text selected yet";

        // a family of his own added from the creation row; the row stays in entry for another one
        {
            test::RepondeurSaisie saisie({"Mes remarques"});
            AaCliquer(f->ListeFamille, 1);
        }
        EXPECT_TRUE(FamilleGeneriqueTrouver(4, "Mes remarques", p2));
        EXPECT_EQ(Familles(f), (std::vector<std::string>{"Attitude", "Mes remarques", "Travail"}));
        // the same name in other letters is refused with its message
        messages.clear();
        {
            test::RepondeurSaisie saisie({"MES REMARQUES"});
            AaCliquer(f->ListeFamille, 1);
        }
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], TraduireCle("EcnAppreciationGeneriqueCategorieExisteDeja"));

        // the school's family: its texts, his own first, then the school's (in bold for him)
        f->ChoisirFamille(3);
        EXPECT_EQ(Textes(f), (std::vector<std::string>{"Des efforts.", "Bon trimestre."}));
        EXPECT_EQ(f->Textes[1].Proprietaire, 0u);
        // a text added, then the same text again: refused, the list unchanged
        messages.clear();
        {
            AaRepondeurRiche riche({"Peut mieux faire.", "peut mieux faire."});
            AaCliquer(f->ListeAppreciation, 1);
        }
        EXPECT_EQ(Textes(f), (std::vector<std::string>{"Des efforts.", "Peut mieux faire.", "Bon trimestre."}));
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], TraduireCle("EcnAppreciationGeneriqueDejaDansListe"));
        // outside the catalogue a double click on an existing text takes it, it does not edit it;
        // but first the school's family refuses a rename and a deletion
        messages.clear();
        {
            test::RepondeurSaisie saisie({"Renomme"});
            AaCliquer(f->ListeFamille, 4, true);
        }
        QTest::keyClick(f->ListeFamille, Qt::Key_Delete);
        QApplication::processEvents();
        EXPECT_EQ(messages, (std::vector<std::string>{TraduireCle("EcnAppreciationGeneriqueFamilleNonModifiable"),
                                                      TraduireCle("EcnAppreciationGeneriqueFamilleNonSupprimable")}));
        EXPECT_EQ(AaNomFamille(commune), "Travail");
        test::SauverImage(f, "assistant-appreciations-professeur");  // rights of the second teacher
        AaCliquer(f->ListeAppreciation, 4, true);
    });
    EXPECT_TRUE(r.accepte);
    EXPECT_FALSE(r.passer);
    EXPECT_EQ(AppreciationGeneriqueCourante().Texte.Texte(), "Bon trimestre.") << "the cursor is on the text taken";

    // the switch to typing, then the close, then a click outside the window
    Reponse r2 = Ouvrir(8, false, [](TFicheAppreciation* f) {
        EXPECT_EQ(CategorieCourante, 4) << "slot 8 opens category 4 too";
        QTest::mouseClick(f->BtnAnnuler, Qt::LeftButton);
    });
    EXPECT_TRUE(r2.accepte);
    EXPECT_TRUE(r2.passer);
    r2 = Ouvrir(2, true, [](TFicheAppreciation* f) { QTest::keyClick(f, Qt::Key_Escape); });
    EXPECT_TRUE(r2.accepte) << "Escape is the switch to typing";
    EXPECT_TRUE(r2.passer);
    r2 = Ouvrir(2, true, [](TFicheAppreciation* f) { QTest::mouseClick(f->BtnFermer, Qt::LeftButton); });
    EXPECT_FALSE(r2.accepte);
    EXPECT_FALSE(r2.passer);
    vcl::TForm ailleurs;
    ailleurs.SetBounds(0, 0, 100, 100);
    r2 = Ouvrir(2, true, [&](TFicheAppreciation* f) {
        ailleurs.show();
        f->activateWindow();
        QApplication::processEvents();
        ailleurs.activateWindow();
        QApplication::processEvents();
        if (f->ModalResult() == vcl::mrNone) {
            ADD_FAILURE() << "the window did not close when it lost the focus";
            f->SetModalResult(vcl::mrCancel);
        }
    });
    EXPECT_FALSE(r2.accepte);
    EXPECT_FALSE(r2.passer);
    ailleurs.hide();

    // an assignment button's opening has no switch to typing; ticking the box stops the assistant
    r2 = Ouvrir(
        2, true,
        [](TFicheAppreciation* f) {
            EXPECT_FALSE(f->BtnAnnuler->isVisible());
            EXPECT_EQ(f->ModalResult(), vcl::mrNone);
            EXPECT_TRUE(f->CBAffichageAssistant->isVisible());
            QTest::mouseClick(f->CBAffichageAssistant, Qt::LeftButton, {}, QPoint(8, f->CBAffichageAssistant->height() / 2));
            QTest::mouseClick(f->BtnFermer, Qt::LeftButton);
        },
        kAssistantAffectation);
    EXPECT_FALSE(AdministrationEcrans.AssistantAppreciationActif());

    RelectureEcole relecture;
    ASSERT_TRUE(relecture.EcrireEtRelire());
    const AaBanque b = AaLireBanque();
    EXPECT_NE(std::find(b.familles.begin(), b.familles.end(), std::make_tuple(4, std::string("Mes remarques"), p2)), b.familles.end());
    EXPECT_NE(std::find(b.textes.begin(), b.textes.end(), std::make_tuple(std::string("Travail"), std::string("Peut mieux faire."), p2)),
              b.textes.end());
    EXPECT_EQ(std::count_if(b.textes.begin(), b.textes.end(), [](const auto& t) { return std::get<0>(t) == "Travail"; }), 3);
}

TEST_F(AssistantAppreciations, ReleveToutesCategoriesEtEntetes) {
    ASSERT_TRUE(CreerFamilleGenerique(0, "Conduite", 0));
    Ouvrir(
        1, false,
        [](TFicheAppreciation* f) {
            // categories 0 and 1 behind their headers; a click on a header folds its category
            EXPECT_EQ(Familles(f), (std::vector<std::string>{"[header]", "Conduite", "[header]", "Progres"}));
            AaCliquer(f->ListeFamille, 2);
            EXPECT_EQ(Familles(f), (std::vector<std::string>{"[header]", "[header]", "Progres"}));
            // a family created here gets its category from the chooser: B
            {
                bool choix = false;
                test::Repondeur<TFicheSelection> categorie([&](TFicheSelection* s) {
                    choix = true;
                    QTest::keyClick(s->ListeSelection->Liste, Qt::Key_Down);
                    QTest::keyClick(s->ListeSelection->Liste, Qt::Key_Return);
                });
                test::RepondeurSaisie saisie({"Nouvelle"});
                AaCliquer(f->ListeFamille, 1);
                EXPECT_TRUE(choix);
            }
            EXPECT_TRUE(FamilleGeneriqueTrouver(1, "Nouvelle", 0));
            EXPECT_EQ(f->ModalResult(), vcl::mrNone) << "the chooser does not close the assistant";
            test::SauverImage(f, "assistant-appreciations-releve");  // no teacher connected
            QTest::mouseClick(f->BtnFermer, Qt::LeftButton);
        },
        kAssistantReleve);
    // with families in category 1 only, no header and category 1 becomes the current one
    ASSERT_TRUE(FamilleGeneriqueTrouver(0, "Conduite", 0));
    SupprimerFamilleGenerique();
    Ouvrir(
        1, false,
        [](TFicheAppreciation* f) {
            EXPECT_EQ(Familles(f), (std::vector<std::string>{"Nouvelle", "Progres"}));
            EXPECT_EQ(CategorieCourante, 1);
            QTest::mouseClick(f->BtnFermer, Qt::LeftButton);
        },
        kAssistantReleve);
}

TEST_F(AssistantAppreciations, CatalogueSelonLesDroits) {
    struct Cas {
        uint32_t professeur;
        bool principal;
        std::vector<bool> onglets;
    };
    const Cas cas[] = {{p2, false, {true, false, false, false, false}},
                       {p2, true, {true, true, true, false, true}},
                       {0, false, {true, true, true, true, true}}};
    for (const Cas& c : cas) {
        // the head teacher is the class's, as its sheet records him; the login finds him there
        ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
        ASSERT_TRUE(ModifierProfPrincipalClasse(c.principal ? c.professeur : 0));
        if (c.professeur != 0) {
            ASSERT_NO_FATAL_FAILURE(Professeur(c.professeur));
        } else {
            ASSERT_TRUE(connexion_.Connecter(kSecretaire));
        }
        ASSERT_EQ(ProfesseurConnecteEstProfPrincipal, c.principal);
        std::vector<bool> vus;
        test::Repondeur<TFicheParamAppreciation> rep([&](TFicheParamAppreciation* f) {
            for (int i = 0; i < 5; ++i) vus.push_back(f->OngletGeneraux->isTabVisible(i));
            if (c.principal) {
                // the school's family in bold for the teacher
                f->AfficherCategorie(4);
                test::SauverImage(f, "catalogue-appreciations-professeur-principal");  // a head teacher's rights
            }
            EXPECT_TRUE(f->BtnImprimer->isVisible()) << "the catalogue prints from its own button";
            if (c.professeur != 0) {
                QTest::mouseClick(f->BtnFermer, Qt::LeftButton);
                return;
            }
            // Escape, typed where the focus is, closes as "Fermer" does
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus && focus->window() == f ? focus : static_cast<QWidget*>(f), Qt::Key_Escape);
            EXPECT_EQ(f->ModalResult(), vcl::mrCancel);
        });
        ASSERT_TRUE(RegistreCoquille().Executer("CmdAppreciations"));
        EXPECT_EQ(vus, c.onglets) << "teacher " << c.professeur << " principal " << c.principal;
    }
}

TEST_F(AssistantAppreciations, CatalogueAdministrateur) {
    ASSERT_NO_FATAL_FAILURE(Administrateur());
    ASSERT_TRUE(CreerFamilleGenerique(7, "Avis", 0));
    const uint32_t avis = NumeroCourant(UniteFamillesGeneriques());
    AdministrationEcrans.ActiverAssistantAppreciation(false);
    test::Repondeur<TFicheParamAppreciation> rep([&](TFicheParamAppreciation* f) {
        EXPECT_TRUE(EditionAppreciationsOuverte());
        EXPECT_TRUE(f->CBAffichageAssistant->Checked()) << "ticked while the assistant is off";
        EXPECT_EQ(f->CategorieAffichee(), 0);
        // the general appraisals' tab, sub-tab B: category 4
        f->OngletGeneraux->Barre()->setCurrentIndex(2);
        QApplication::processEvents();
        QTabBar* sous = f->OngletsAppGenerale->findChild<QTabBar*>();
        ASSERT_NE(sous, nullptr);
        QTest::mouseClick(sous, Qt::LeftButton, {}, sous->tabRect(1).center());
        QApplication::processEvents();
        ASSERT_EQ(f->CategorieAffichee(), 4);
        ASSERT_NE(FicheAppreciation, nullptr);
        TFicheAppreciation* a = FicheAppreciation;
        EXPECT_TRUE(a->Integre());
        // the administrator sees the school's families only
        EXPECT_EQ(Familles(a), (std::vector<std::string>{"Travail"}));
        EXPECT_EQ(Textes(a), (std::vector<std::string>{"Bon trimestre."}));
        // he renames the school's family and changes its text in place
        {
            test::RepondeurSaisie saisie({"Travail personnel"});
            AaCliquer(a->ListeFamille, 2, true);
        }
        EXPECT_EQ(AaNomFamille(commune), "Travail personnel");
        a->ChoisirFamille(1);
        {
            AaRepondeurRiche riche({"Bon trimestre dans l'ensemble."});
            AaCliquer(a->ListeAppreciation, 2, true);
        }
        EXPECT_EQ(AaTexte(texteCommun), "Bon trimestre dans l'ensemble.");
        test::SauverImage(f, "catalogue-appreciations-administrateur");  // administrator's rights
        // a tab change while a text is typed: the text is validated, the tab stays; a second click changes it
        {
            a->ChoisirFamille(1);
            QTabBar* barre = f->OngletGeneraux->Barre();
            QTimer::singleShot(30, [barre] {
                ASSERT_TRUE(ChampSaisieTexteRiche);
                QTest::keyClicks(ChampSaisieTexteRiche.data(), "Nouveau texte");
                QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(0).center());
            });
            AaCliquer(a->ListeAppreciation, 1);
            EXPECT_EQ(f->OngletGeneraux->currentIndex(), 2);
            EXPECT_EQ(Textes(a), (std::vector<std::string>{"Bon trimestre dans l'ensemble.", "Nouveau texte"}));
            QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(0).center());
            EXPECT_EQ(f->OngletGeneraux->currentIndex(), 0) << "a second click changes the tab";
            QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(2).center());
            ASSERT_EQ(f->CategorieAffichee(), 4);
            a = FicheAppreciation;
        }
        // the family with three texts (every owner): the long confirmation names the number
        a->ChoisirFamille(1);
        EXPECT_TRUE(f->ButtonSuppressionCat->isEnabled());
        messages.clear();
        reponse = vcl::mrNo;
        QTest::mouseClick(f->ButtonSuppressionCat, Qt::LeftButton);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].find(" 3 "), std::string::npos) << messages[0];
        EXPECT_EQ(AaNomFamille(commune), "Travail personnel") << "No keeps it";
        // a text deleted with the second button
        a->ChoisirTexte(1);
        EXPECT_TRUE(f->ButtonSuppressionSel->isEnabled());
        reponse = vcl::mrYes;
        messages.clear();
        QTest::mouseClick(f->ButtonSuppressionSel, Qt::LeftButton);
        EXPECT_EQ(messages, (std::vector<std::string>{TraduireCle("EcnAppreciationGeneriqueSuppressionAppreciation")}));
        EXPECT_EQ(AppreciationsGeneriquesCompterFamille(commune), 2u);
        // the comments' tab, sub-tab B: category 7; its family without texts goes after the short question
        f->OngletGeneraux->Barre()->setCurrentIndex(1);
        QApplication::processEvents();
        QTabBar* comm = f->OngletsCommentaire->findChild<QTabBar*>();
        QTest::mouseClick(comm, Qt::LeftButton, {}, comm->tabRect(1).center());
        QApplication::processEvents();
        EXPECT_EQ(f->ButtonSuppressionSel->Caption(), TraduireCle("EcnParamAppreciationCaptionBtnSuppressionComm"));
        EXPECT_EQ(Familles(FicheAppreciation), (std::vector<std::string>{"Avis"}));
        FicheAppreciation->ChoisirFamille(1);
        messages.clear();
        QTest::mouseClick(f->ButtonSuppressionCat, Qt::LeftButton);
        EXPECT_EQ(messages, (std::vector<std::string>{TraduireCle("EcnAppreciationGeneriqueSuppressionCategorie")}));
        // unticking the box switches the assistant on again
        QTest::mouseClick(f->CBAffichageAssistant, Qt::LeftButton, {}, QPoint(8, f->CBAffichageAssistant->height() / 2));
        EXPECT_TRUE(AdministrationEcrans.AssistantAppreciationActif());
        QTest::mouseClick(f->BtnFermer, Qt::LeftButton);
    });
    OuvrirEditionAppreciations();
    EXPECT_FALSE(EditionAppreciationsOuverte());
    EXPECT_FALSE(StockageAllerAuRecord(UniteFamillesGeneriques().Table(), avis) &&
                 FamilleGeneriqueCourante().Nom.Texte() == "Avis");

    RelectureEcole relecture;
    ASSERT_TRUE(relecture.EcrireEtRelire());
    const AaBanque b = AaLireBanque();
    EXPECT_NE(std::find(b.familles.begin(), b.familles.end(), std::make_tuple(4, std::string("Travail personnel"), 0u)), b.familles.end());
    EXPECT_EQ(std::count_if(b.familles.begin(), b.familles.end(), [](const auto& t) { return std::get<1>(t) == "Avis"; }), 0);
    EXPECT_EQ(std::count_if(b.textes.begin(), b.textes.end(), [](const auto& t) { return std::get<0>(t) == "Travail personnel"; }), 2);
}

// Who may add and delete the bank's families, whatever reaches the change (the creation row, the
// Delete key): the owner, or an administrator in modification mode; with no teacher connected the
// school's families, as the text gives it, whatever the marks rights; never a user in consultation.
// The base written and read back keeps what was allowed.
TEST_F(AssistantAppreciations, DroitDeChangerLaBanque) {
    ASSERT_TRUE(CreerFamilleGenerique(4, "Divers", 0));
    // the fixture's first teacher is the generic one: another named teacher
    ASSERT_TRUE(CreerProfesseur("TROISIEME", "P"));
    const uint32_t p3 = NumeroCourant(UniteProfesseurs());
    for (uint32_t p : {p2, p3}) ASSERT_TRUE(ConnexionNotes::DonnerProfil(p));
    const std::string consultation = TraduireCle("EcnAppreciationGeneriqueBanqueNonModifiable");
    const std::string confirmation = TraduireCle("EcnAppreciationGeneriqueSuppressionCategorie");
    // the school's family and its two texts, the second teacher's among them
    const std::string longue = TraduireCle("EcnParamAppreciationCategorieAppr") + "\n" + TraduireCle("EcnParamAppreciationSuppressionEntraine") +
                               " 2 " + TraduireCle("EcnParamAppreciationApprComposent") + "\n" +
                               TraduireCle("EcnParamAppreciationConfirmezSuppression");
    const struct {
        const char* nom;
        UtilisateurNotes qui;
        const char *nouvelle, *supprimer;
        uint32_t proprietaire;  // of the family to delete
        std::vector<std::string> creation, suppression;
        bool cree, supprimee;
    } cas[] = {
        {"utilisateur en consultation", Compte(kConsultation), "Lecture", "Travail", 0, {consultation}, {consultation}, false, false},
        {"professeur qui n'en est pas le propri\xE9taire", Enseignant(p3), "Du troisieme", "Travail", 0, {},
         {TraduireCle("EcnAppreciationGeneriqueFamilleNonSupprimable")}, true, false},
        {"bureau sans le droit de saisir les notes", CompteSans(kRestreint, {Droit::SBSaisieDeNotes}), "Du bureau", "Divers", 0, {},
         {confirmation}, true, true},
        {"professeur propri\xE9taire", Enseignant(p2), "Du second", "Attitude", p2, {}, {confirmation}, true, true},
        {"superviseur", Compte(kSuperviseur), "Du superviseur", "Travail", 0, {}, {longue}, true, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        ASSERT_TRUE(connexion_.Connecter(c.qui));
        const uint32_t proprietaire = ProfesseurConnecte > 1 ? ProfesseurConnecte : 0;
        Ouvrir(2, true, [&](TFicheAppreciation* f) {
            messages.clear();
            {
                test::RepondeurSaisie saisie({c.nouvelle});
                AaCliquer(f->ListeFamille, 1);
            }
            EXPECT_EQ(messages, c.creation);
            EXPECT_EQ(FamilleGeneriqueTrouver(4, c.nouvelle, proprietaire), c.cree);
            const std::vector<std::string> familles = Familles(f);
            const auto ligne = std::find(familles.begin(), familles.end(), c.supprimer);
            ASSERT_NE(ligne, familles.end());
            AaCliquer(f->ListeFamille, int(ligne - familles.begin()) + 2);
            messages.clear();
            QTest::keyClick(f->ListeFamille, Qt::Key_Delete);
            QApplication::processEvents();
            EXPECT_EQ(messages, c.suppression);
            EXPECT_EQ(!FamilleGeneriqueTrouver(4, c.supprimer, c.proprietaire), c.supprimee);
            QTest::mouseClick(f->BtnFermer, Qt::LeftButton);
        });
    }
    RelectureEcole relecture;
    ASSERT_TRUE(relecture.EcrireEtRelire());
    std::vector<std::string> noms;
    for (const auto& [categorie, nom, proprietaire] : AaLireBanque().familles)
        if (categorie == 4) noms.push_back(nom);
    std::sort(noms.begin(), noms.end());
    EXPECT_EQ(noms, (std::vector<std::string>{"Autre prof", "Du bureau", "Du second", "Du superviseur", "Du troisieme"}));
}

TEST_F(AssistantAppreciations, CorrecteurDuCatalogue) {
    spell::TCorrecteurOrthographique correcteur;
    if (!correcteur.Charger("fr")) GTEST_SKIP() << "no French dictionary";
    DefinirCorrecteurPartage(&correcteur);
    struct Remise {
        ~Remise() { DefinirCorrecteurPartage(nullptr); }
    } remise;
    ASSERT_NO_FATAL_FAILURE(Administrateur());
    ASSERT_TRUE(CreerFamilleGenerique(0, "Conduite", 0));
    const uint32_t conduite = NumeroCourant(UniteFamillesGeneriques());
    ASSERT_TRUE(CreerAppreciationGenerique(conduite, "Bon travail", 0));
    ASSERT_TRUE(CreerAppreciationGenerique(conduite, "Un travial constant", 0));
    const uint32_t fautif = NumeroCourant(UniteAppreciationsGeneriques());
    std::vector<std::string> mots;
    test::Repondeur<TDialogueCorrection> correction([&](TDialogueCorrection* d) {
        mots.push_back(d->MotInconnu->text().toStdString());
        d->Remplacement->selectAll();
        QTest::keyClicks(d->Remplacement, "travail");
        QTest::mouseClick(d->BoutonRemplacer, Qt::LeftButton);
    });
    test::Repondeur<TFicheParamAppreciation> rep([&](TFicheParamAppreciation* f) {
        EXPECT_TRUE(f->PanelCorrecteur->isVisible());
        // begun on the comments' sub-tab B, the run comes back to it
        f->OngletGeneraux->Barre()->setCurrentIndex(1);
        QApplication::processEvents();
        QTabBar* comm = f->OngletsCommentaire->findChild<QTabBar*>();
        QTest::mouseClick(comm, Qt::LeftButton, {}, comm->tabRect(1).center());
        QApplication::processEvents();
        ASSERT_EQ(f->CategorieAffichee(), 7);
        messages.clear();
        QTest::mouseClick(f->SpeedButtonCorrecteur, Qt::LeftButton);
        EXPECT_EQ(f->CategorieAffichee(), 7);
        EXPECT_EQ(f->OngletGeneraux->currentIndex(), 1);
        QTest::mouseClick(f->BtnFermer, Qt::LeftButton);
    });
    OuvrirEditionAppreciations();
    // the mistake of category 0's last text corrected; category 4's last text, without a mistake,
    // still ends its pass in the checker, which says it found none
    EXPECT_EQ(mots, (std::vector<std::string>{"travial"}));
    EXPECT_EQ(AaTexte(fautif), "Un travail constant");
    EXPECT_EQ(messages.size(), 1u);
}

} // namespace
} // namespace essai
