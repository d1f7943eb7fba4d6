// The transcript appraisal entry page over the averages' small school, French in T1 for class 3A,
// with the keyboard and the mouse: an appraisal typed in its cell and emptied again, a closed period
// refused with its beep and message, a text assigned to the selected rows and an empty one deleting
// them, the groups view showing the class column. The base is written and read back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "EcoleMoyennes.h"
#include "EcoleMoyennesDisque.h"
#include "ConnexionNotes.h"
#include "GardeCrochet.h"
#include "controls/CorrectionOrthographique.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclListe.h"
#include "controls/VclSaisie.h"
#include "dialogs/PanelEleves.h"
#include "marks/releves/EcnAppreciationReleve.h"
#include "marks/saisie/EcnLstService.h"
#include "recordstore/Interlocuteurs.h"
#include "recordstore/Stockage.h"
#include "tables/EssaiTables.h"
#include "tables/notes/ListeServices.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/notes/TvlAffAppreciationReleve.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/notes/TvlMaquetteReleve.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/services/TvlRelationPeriodeService.h"

using namespace tvl;

namespace {

// A user typing in the rich-text cell editors: each new field gets the next text typed over its
// content and Return (an empty text only erases); once the texts are used up, Escape.
class ArpRepondeurRiche {
public:
    explicit ArpRepondeurRiche(std::deque<std::string> textes) : textes_(std::move(textes)) {
        QObject::connect(&minuteur_, &QTimer::timeout, [this] {
            TChampsSaisieTexteRichEdit* champ = ChampSaisieTexteRiche.data();
            if (!champ || !champ->isVisible() || champ->property("tvlRepondu").toBool()) return;
            champ->setProperty("tvlRepondu", true);
            ++reponses_;
            // the list goes on to the next row: that entry is given up
            if (textes_.empty()) {
                QTest::keyClick(champ, Qt::Key_Escape);
                return;
            }
            const QString t = QString::fromLatin1(textes_.front().c_str());
            textes_.pop_front();
            champ->selectAll();
            QTest::keyClick(champ, Qt::Key_Delete);
            // a letter outside ASCII comes as the text of its key, as a French keyboard gives it
            for (const QChar c : t) {
                if (c.unicode() < 0x80) {
                    QTest::keyClick(champ, c.toLatin1());
                    continue;
                }
                QKeyEvent appui(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QKeyEvent relache(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QApplication::sendEvent(champ, &appui);
                QApplication::sendEvent(champ, &relache);
            }
            QTest::keyClick(champ, Qt::Key_Return);
        });
        minuteur_.start(5);
    }

    int Reponses() const { return reponses_; }

private:
    std::deque<std::string> textes_;
    QTimer minuteur_;
    int reponses_ = 0;
};

std::string ArpTexte(uint32_t service, uint32_t eleve, uint32_t classe) {
    if (!AppreciationTrouver(service, eleve, kGenreReleve, classe, 1)) return "<aucune>";
    std::string t;
    AppreciationTexteCourant(false, t);
    return t;
}

class AppreciationReleveEcran : public essai::EcoleDesMoyennes {
protected:
    essai::ConnexionNotes connexion_;
    essai::GardeCrochet<TProcAfficherMessage> messages_{ProcAfficherMessage};
    essai::GardeCrochet<TSelectionServices> services_{SelectionServices};
    QWidget fenetre;
    QWidget* hote = nullptr;
    std::vector<std::string> messages;

    void SetUp() override {
        EcoleDesMoyennes::SetUp();
        if (HasFatalFailure()) return;
        essai::InstallerInterlocuteurLocal();
        MaquettesReleveCreerParDefaut();
        ASSERT_TRUE(ModifierMaquetteReleveClasseParHandle(classe, MaquetteReleveStandard()));
        ASSERT_TRUE(StockageAllerAuRecord(UniteMaquettesReleve().Table(), MaquetteReleveStandard()));
        ASSERT_TRUE(MaquetteReleveModifierAfficherAppreciations(true));
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(t);
            return int(vcl::mrOk);
        };
        // the secretary, who may enter the services' appraisals
        ASSERT_TRUE(connexion_.Connecter(essai::kSecretaire));
        AffichagePeriodes.PeriodeAffichee = 1;
        SelectionRessources[kVueRessourceClasses].Definir(std::vector<uint32_t>{classe});
        SelectionServices.Services = {FR};
        ElevesCourants().clear();
        fenetre.resize(1000, 600);
        hote = new QWidget(&fenetre);
        hote->setGeometry(0, 0, 1000, 600);
        fenetre.show();
    }
    void TearDown() override {
        FinaliserAppreciationReleveEcran();
        LibererFichesOuvertes();
        ElevesCourants().clear();
        SelectionRessources[kVueRessourceClasses].Vider();
        TGestionnaireTypesInterlocuteur::Finaliser();
        EcoleDesMoyennes::TearDown();
    }
    static TFicheAppreciationReleve* F() { return FicheAppreciationReleve; }
    static TVyxStringList* L() { return F()->ListeAppreciationReleve; }
    // The centre of a row's cell in the named column (rows from 0 below the title).
    static QPoint Centre(const char* colonne, int rang) {
        vcl::TRect r;
        L()->RectangleCellule(L()->LirePositionAfficheeColonne(L()->LireNumeroColonne(colonne)) - 1, rang + 1, r);
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    static void Saisir(int rang) {
        QTest::mouseClick(L()->Client(), Qt::LeftButton, {}, Centre("ColNomEleve", rang));
        QTest::mouseDClick(L()->Client(), Qt::LeftButton, {}, Centre("ColAffichageAppreciation", rang));
    }
    void Photo(const char* nom) { F()->PanelAppreciationReleve->grab().save(essai::DossierArtefacts() + "/" + nom + ".png"); }
};

// An administrator in modification mode types B's appraisal in its cell, changes it, then empties
// it: created, replaced, deleted; the rows follow in name order with their marks and averages.
TEST_F(AppreciationReleveEcran, SaisieEtEffacement) {
    AfficherPanelAppreciationReleve(hote, 3);
    ASSERT_NE(F(), nullptr);
    ASSERT_EQ(LignesAppreciationReleve().size(), 3u);
    EXPECT_EQ(F()->PanelTitreAppreciationReleve->text().toStdString(), "Appréciations du relevé pour le service Francais");
    EXPECT_EQ(F()->LabelMoyenne->text().toStdString(), "13,48");
    EXPECT_TRUE(L()->EstColonneNommeeAffichee("ColNomEleve"));
    EXPECT_FALSE(L()->EstColonneNommeeAffichee("ColNomClasse"));
    {
        ArpRepondeurRiche r({"Des progr\xE8s."});
        Saisir(1);
    }
    EXPECT_EQ(ArpTexte(FR, B, classe), "Des progr\xE8s.");
    EXPECT_EQ(LignesAppreciationReleve()[1].LignesTexte, std::vector<std::string>{"Des progr\xE8s."});
    Photo("appreciation-releve-saisie-secretaire");
    {
        ArpRepondeurRiche r({"Bon travail."});
        Saisir(1);
    }
    EXPECT_EQ(ArpTexte(FR, B, classe), "Bon travail.");
    {
        ArpRepondeurRiche r({""});
        Saisir(1);
    }
    EXPECT_EQ(ArpTexte(FR, B, classe), "<aucune>");
    EXPECT_TRUE(messages.empty());
}

// Once the appraisals of T1 are closed for 3A, a double click on a cell beeps, says why and opens
// nothing; the assignment is refused the same way.
TEST_F(AppreciationReleveEcran, PeriodeCloturee) {
    ASSERT_TRUE(RelationsPeriodeClasseTrouver(classe, 1));
    ASSERT_TRUE(ModifierClotureApprRelationPeriodeClasse(true));
    AfficherPanelAppreciationReleve(hote, 3);
    ArpRepondeurRiche r({"Ne doit pas passer."});
    Saisir(0);
    // Either the refusal or an entry shows what the double click did.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !messages.empty() || ChampSaisieTexteRiche; }));
    EXPECT_EQ(ChampSaisieTexteRiche.data(), nullptr);
    const std::string refus = "La saisie des appr\xE9" "ciations est impossible : la p\xE9riode est cl\xF4tur\xE9" "e pour cette classe.";
    EXPECT_EQ(messages, std::vector<std::string>{refus});
    F()->BoutonAffectation->setEnabled(true);
    QTest::mouseClick(F()->BoutonAffectation, Qt::LeftButton);
    EXPECT_EQ(messages.size(), 2u);
    EXPECT_EQ(ArpTexte(FR, A, classe), "<aucune>");
}

// A and C selected with the mouse (Ctrl for the second): the assign button gives both the text
// typed; an empty text then deletes both; B is never touched. The base is read back.
TEST_F(AppreciationReleveEcran, AffectationAuxLignesChoisies) {
    ASSERT_TRUE(CreerAppreciation(B, classe, FR, kGenreReleve, 1, "Celle de B."));
    AfficherPanelAppreciationReleve(hote, 3);
    QTest::mouseClick(L()->Client(), Qt::LeftButton, {}, Centre("ColNomEleve", 0));
    QTest::mouseClick(L()->Client(), Qt::LeftButton, Qt::ControlModifier, Centre("ColNomEleve", 2));
    ASSERT_EQ(L()->NombreLignesSelectionnees(), 2);
    EXPECT_EQ(ElevesCourants(), (std::vector<uint32_t>{A, C}));
    ASSERT_TRUE(F()->BoutonAffectation->isEnabled());
    {
        ArpRepondeurRiche r({"Bon trimestre."});
        QTest::mouseClick(F()->BoutonAffectation, Qt::LeftButton);
    }
    EXPECT_EQ(ArpTexte(FR, A, classe), "Bon trimestre.");
    EXPECT_EQ(ArpTexte(FR, C, classe), "Bon trimestre.");
    EXPECT_EQ(ArpTexte(FR, B, classe), "Celle de B.");
    Photo("appreciation-releve-affectation-secretaire");

    essai::RelectureEcole relecture;
    ASSERT_TRUE(relecture.EcrireEtRelire());
    EXPECT_EQ(ArpTexte(FR, A, classe), "Bon trimestre.");
    EXPECT_EQ(ArpTexte(FR, C, classe), "Bon trimestre.");
}

TEST_F(AppreciationReleveEcran, AffectationVideSupprime) {
    ASSERT_TRUE(CreerAppreciation(A, classe, FR, kGenreReleve, 1, "Celle de A."));
    ASSERT_TRUE(CreerAppreciation(B, classe, FR, kGenreReleve, 1, "Celle de B."));
    AfficherPanelAppreciationReleve(hote, 3);
    QTest::mouseClick(L()->Client(), Qt::LeftButton, {}, Centre("ColNomEleve", 0));
    {
        ArpRepondeurRiche r({""});
        QTest::mouseClick(F()->BoutonAffectation, Qt::LeftButton);
    }
    EXPECT_EQ(ArpTexte(FR, A, classe), "<aucune>");
    EXPECT_EQ(ArpTexte(FR, B, classe), "Celle de B.");
}

// By group (LATIN chosen in the groups view, the group's own Latin service, which has no class):
// the page lists the group's pupils A and B with their class 3A; an administrator types B's
// appraisal in its cell: stored under his class, where his transcript reads it, and read back
// from the base.
TEST_F(AppreciationReleveEcran, ParGroupeLesElevesDuGroupe) {
    ASSERT_TRUE(StockageAllerAuRecord(UniteServices().Table(), LAT));
    const uint32_t latin = NouveauService(ServiceCourant().Matiere, 0, groupe, p2);
    ASSERT_TRUE(ServiceActifPourPeriodeDe(latin, 1));
    SelectionRessources[kVueRessourceGroupes].Definir(std::vector<uint32_t>{groupe});
    SelectionServices.Services = {latin};
    AfficherPanelAppreciationReleve(hote, 4);
    ASSERT_NE(F(), nullptr);
    EXPECT_FALSE(F()->PanelListe->isHidden()) << F()->PanelTitreAppreciationReleve->text().toStdString();
    ASSERT_EQ(LignesAppreciationReleve().size(), 2u);
    EXPECT_EQ(LignesAppreciationReleve()[0].Eleve, A);
    EXPECT_EQ(LignesAppreciationReleve()[1].Eleve, B);
    EXPECT_TRUE(L()->EstColonneNommeeAffichee("ColNomClasse"));
    for (int32_t r : {0, 1}) {
        ASSERT_TRUE(AllerLigneAppreciationReleve(TableauAppreciationReleve(), r));
        EXPECT_EQ(LireNomClasseAppreciationReleve(TableauAppreciationReleve()), "3A");
    }
    EXPECT_EQ(F()->PanelTitreAppreciationReleve->text().toStdString(), "Appréciations du relevé pour le service Latin");
    {
        ArpRepondeurRiche r({"Latiniste."});
        Saisir(1);
    }
    EXPECT_EQ(ArpTexte(latin, B, classe), "Latiniste.");
    EXPECT_EQ(LignesAppreciationReleve()[1].LignesTexte, std::vector<std::string>{"Latiniste."});
    Photo("appreciation-releve-groupe-secretaire");
    EXPECT_TRUE(messages.empty());
    essai::RelectureEcole relecture;
    ASSERT_TRUE(relecture.EcrireEtRelire());
    EXPECT_EQ(ArpTexte(latin, B, classe), "Latiniste.");
    EXPECT_EQ(ArpTexte(latin, A, classe), "<aucune>");
    SelectionRessources[kVueRessourceGroupes].Vider();
}

// Without a class chosen, or with no service or two, the page says what to choose and shows no list.
TEST_F(AppreciationReleveEcran, Titres) {
    const struct {
        std::vector<uint32_t> classes;
        std::vector<uint32_t> services;
        std::string titre;
    } cas[] = {
        {{}, {FR}, "Sélectionnez une classe"},
        {{classe}, {}, "Sélectionnez un service"},
        {{classe}, {FR, MA}, "2 services sélectionnés pour l'impression"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.titre);
        SelectionRessources[kVueRessourceClasses].Definir(c.classes);
        SelectionServices.Services = c.services;
        AfficherPanelAppreciationReleve(hote, 3);
        EXPECT_EQ(F()->PanelTitreAppreciationReleve->text().toStdString(), c.titre);
        EXPECT_TRUE(F()->PanelListe->isHidden());
        RetirerPanelAppreciationReleve();
    }
}

// The spell check from the main menu, with the French dictionary: A's mistake replaced from the
// suggestions, then the user stops at C's: A's correction stays stored, C's text is left as it was.
TEST_F(AppreciationReleveEcran, CorrecteurOrthographique) {
    spell::TCorrecteurOrthographique correcteur;
    ASSERT_TRUE(correcteur.Charger("fr"));
    spell::TCorrecteurOrthographique* avant = CorrecteurPartage();
    DefinirCorrecteurPartage(&correcteur);
    ASSERT_TRUE(CreerAppreciation(A, classe, FR, kGenreReleve, 1, "Il travaile bien."));
    ASSERT_TRUE(CreerAppreciation(B, classe, FR, kGenreReleve, 1, "Correct."));
    ASSERT_TRUE(CreerAppreciation(C, classe, FR, kGenreReleve, 1, "Des eforts."));
    AfficherPanelAppreciationReleve(hote, 3);
    std::vector<std::string> vus;
    int dialogues = 0;
    QTimer minuteur;
    QObject::connect(&minuteur, &QTimer::timeout, [&] {
        auto* d = dynamic_cast<TDialogueCorrection*>(QApplication::activeModalWidget());
        if (!d || d->property("tvlVu").toBool()) return;
        d->setProperty("tvlVu", true);
        ++dialogues;
        vus.push_back(d->MotInconnu->text().toStdString());
        if (dialogues == 1) {
            QListWidgetItem* item = d->ListeSuggestions->findItems("travaille", Qt::MatchExactly).value(0);
            if (!item) {
                QTest::mouseClick(d->BoutonFermer, Qt::LeftButton);
                return;
            }
            QTest::mouseClick(d->ListeSuggestions->viewport(), Qt::LeftButton, {}, d->ListeSuggestions->visualItemRect(item).center());
            QTest::mouseClick(d->BoutonRemplacer, Qt::LeftButton);
        } else {
            QTest::mouseClick(d->BoutonFermer, Qt::LeftButton);
        }
    });
    minuteur.start(5);
    F()->LancerLeCorrecteur();
    minuteur.stop();
    DefinirCorrecteurPartage(avant);
    EXPECT_EQ(vus, (std::vector<std::string>{"travaile", "eforts"}));
    EXPECT_EQ(ArpTexte(FR, A, classe), "Il travaille bien.");
    EXPECT_EQ(ArpTexte(FR, B, classe), "Correct.");
    EXPECT_EQ(ArpTexte(FR, C, classe), "Des eforts.");
}

} // namespace
