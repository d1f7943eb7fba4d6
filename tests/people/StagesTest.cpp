// L'onglet du stage et les fenêtres de création d'entreprise et de maître de stage comme un
// utilisateur s'en sert : trois élèves placés dans une entreprise trouvée en tapant « dup », les
// cascades entre élèves, entreprises et maîtres de stage, les refus, et les saisies sur place. La
// base est relue après chaque geste ; les images dans build/test-artifacts.
#include <gtest/gtest.h>
#include "dialogs/Attente.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <deque>
#include <string>
#include <vector>

#include "UtilisateursEssai.h"
#include "basefile/CreationBase.h"
#include "basefile/EnteteBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "foundation/Codage.h"
#include "people/pupils/EcnAffIdentificationEnregistrement.h"
#include "people/pupils/EcnAffInfosEleveEntrep.h"
#include "people/pupils/EcnAffSaisieEntreprise.h"
#include "people/pupils/EcnAffSaisieMaitreDeStage.h"
#include "recordstore/Stockage.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlEntreprises.h"
#include "tables/personnes/TvlMaitresDeStage.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "recordstore/Interlocuteurs.h"
#include "tables/EssaiTables.h"

namespace tvl {
namespace {

// Chaque nouvelle saisie sur place reçoit le texte suivant puis sa touche ; ensuite, Échap.
class SaisiesStages {
public:
    // A timer looks for an open field because the edits are opened from inside the program's own
    // handlers, where the test body has no control. The queue gives one text and one closing key
    // per field, in order of opening. The lambda keeps this, so the object has to stay in place
    // until the edits are over.
    explicit SaisiesStages(std::deque<std::pair<std::string, Qt::Key>> textes) : textes_(std::move(textes)) {
        QObject::connect(&minuteur_, &QTimer::timeout, [this] {
            TChampsSaisieSimple* champ = ChampSaisieSimple.data();
            // A field that was already answered can stay visible for a few ticks, and its property
            // stops a second answer.
            if (!champ || !champ->isVisible() || champ->property("tvlRepondu").toBool()) return;
            // The mark is set before any key is sent, since a key can run handlers that let the
            // timer fire again on the same field.
            champ->setProperty("tvlRepondu", true);
            // Escape answers count too, so a test that compares this number with its count of
            // texts notices a field it did not expect.
            ++reponses;
            if (textes_.empty()) {
                QTest::keyClick(champ, Qt::Key_Escape);
                return;
            }
            // The old content is erased first, so an empty text in the queue really leaves the
            // field empty.
            champ->selectAll();
            QTest::keyClick(champ, Qt::Key_Delete);
            QTest::keyClicks(champ, QString::fromLatin1(textes_.front().first.c_str()));
            // The key is copied and the entry removed before the key is sent: that key may open
            // the next field, which must find its own text at the front of the queue.
            const Qt::Key k = textes_.front().second;
            textes_.pop_front();
            QTest::keyClick(champ, k);
        });
        minuteur_.start(5);
    }
    int reponses = 0;

private:
    std::deque<std::pair<std::string, Qt::Key>> textes_;
    QTimer minuteur_;
};

// Five pupils of class 3A without a company, two companies and two supervisors are created for
// each test, and the internship tab is shown in a small window. Tests select pupils with Choisir,
// set up links with Lier, act through the tab or the selection functions, then read the base again
// with Relire and Maitre.
class Stages : public ::testing::Test {
public:
    std::vector<std::string> messages;
    TProcAfficherMessage ancien;
    QWidget fenetre;
    uint32_t classe = 0;
    std::vector<uint32_t> eleves;
    uint32_t dupont = 0, dupuis = 0;
    // maitreDupont belongs to Dupont SA, while maitreLibre starts without a company, so it can
    // take one during a cascade.
    uint32_t maitreDupont = 0, maitreLibre = 0;
    // la secrétaire, avec les droits du programme
    ::essai::DroitsDuProgramme droits;
    ::essai::ConnexionEssai connexion;
    ::essai::CompteEssai compte = ::essai::kSecretaire;

    void SetUp() override {
        ancien = ProcAfficherMessage;
        // Confirmations are accepted: the answer is OK when the box has that button, Yes
        // otherwise. The texts are kept for the tests that count refusals.
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            messages.push_back(texte);
            return int((boutons & mbOK) ? vcl::mrOk : vcl::mrYes);
        };
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        Entete.IdentifiantBase = 40214;
        // The account comes from the member, not from a constant, so a derived fixture can choose
        // another one before the tab is built.
        ASSERT_TRUE(connexion.Connecter(compte));
        // les lignes d'adresse des entreprises changent par des ordres, exécutés ici
        essai::InstallerInterlocuteurLocal();
        ASSERT_TRUE(CreerClasse("3A"));
        classe = StockageNumeroRecordCourant(UniteClasses().Table());
        const char* noms[] = {"ARNAUD", "BLANC", "CARON", "DENIS", "ETIENNE"};
        for (int i = 0; i < 5; ++i) {
            ASSERT_TRUE(CreerEleve(noms[i], "Lou", classe, 38000 + i));
            // The order of names gives the indexes used by the tests: eleves[0] is ARNAUD,
            // eleves[3] DENIS and eleves[4] ETIENNE.
            eleves.push_back(StockageNumeroRecordCourant(UniteEleves().Table()));
        }
        dupont = Entreprise_("Dupont SA", "12 rue des Forges", "Zone nord", "69007", "Lyon");
        dupuis = Entreprise_("DUPUIS", "3 avenue Foch", "", "38000", "Grenoble");
        ASSERT_TRUE(CreerMaitreDeStage("FABRE", "Anne"));
        maitreDupont = StockageNumeroRecordCourant(UniteMaitresDeStage().Table());
        ASSERT_TRUE(ModifierEntrepriseMaitreDeStageDe(dupont, maitreDupont));
        ASSERT_TRUE(CreerMaitreDeStage("GARNIER", "Paul"));
        maitreLibre = StockageNumeroRecordCourant(UniteMaitresDeStage().Table());
        fenetre.resize(600, 360);
        fenetre.show();
        SelectionRessources.Genre = kVueRessourceEleves;
        DisposerInfosEleveEntrep(&fenetre);
        ASSERT_NE(FicheAffichageInfosEleveEntrep(), nullptr);
    }
    // The tab and the open forms go while the base is still open, then the base is closed. The
    // message hook comes back last, so a message raised during the cleanup is still caught.
    void TearDown() override {
        RetirerInfosEleveEntrep();
        LibererFichesOuvertes();
        FermerBase();
        TGestionnaireTypesInterlocuteur::Finaliser();
        SelectionRessources.Reinitialiser();
        ProcAfficherMessage = ancien;
    }
    // The record is initialised before the fields are filled, so the third address line, which is
    // not set here, stays empty. The result is the number of the created company.
    uint32_t Entreprise_(const char* nom, const char* a1, const char* a2, const char* cp, const char* ville) {
        Entreprise r;
        EntreprisesInitialiserEnregistrement(r);
        r.RaisonSociale.Affecter(nom);
        r.Adresse[0].Affecter(a1);
        r.Adresse[1].Affecter(a2);
        r.CodePostal.Affecter(cp);
        r.Ville.Affecter(ville);
        return CreerEntrepriseSaisie(r);
    }
    TFicheAffichageInfosEleveEntrep* F() { return FicheAffichageInfosEleveEntrep(); }
    // The selection is replaced, not extended, and an empty list means no pupil. Pending events
    // are run so that captions and visibility can be read straight after.
    void Choisir(std::vector<uint32_t> choisis) {
        SelectionRessources[kVueRessourceEleves].Definir(choisis);
        RafraichirInfosEleveEntrep();
        QApplication::processEvents();
    }
    // The pupil is returned by value: the copy is taken before g is destroyed, so it does not
    // depend on where the cursor goes next.
    Eleve Relire(uint32_t e) {
        TPositionSauvee g(UniteEleves().Table());
        StockageAllerAuRecord(UniteEleves().Table(), e);
        return EleveCourant();
    }
    MaitreDeStage Maitre(uint32_t m) {
        TPositionSauvee g(UniteMaitresDeStage().Table());
        StockageAllerAuRecord(UniteMaitresDeStage().Table(), m);
        return MaitreDeStageCourant();
    }
    // The change may report false when the pupil already has that company, hence the second half
    // of the condition. For example, Lier(eleves[0], 0, maitreLibre) on a pupil without a company
    // is a valid call. A zero supervisor means that the current one is left alone, not that it is
    // removed.
    void Lier(uint32_t eleve, uint32_t entreprise, uint32_t maitre) {
        ASSERT_TRUE(ModifierEntrepriseEleveParHandle(eleve, entreprise) || Relire(eleve).Entreprise == entreprise);
        TPositionSauvee g(UniteEleves().Table());
        // ModifierChampEleve takes no pupil number and changes the current record, so the cursor
        // must be on this pupil.
        StockageAllerAuRecord(UniteEleves().Table(), eleve);
        if (maitre) { ASSERT_TRUE(ModifierChampEleve(ChampEleve::MaitreDeStage, maitre)); }
    }
    std::string Titre() { return F()->PanelTitreEleveEntrep->Caption(); }
};

// « dup » tapé comme raison sociale propose les deux entreprises dans l'ordre des noms, la ligne
// de la nouvelle entreprise d'abord ; DUPUIS choisie, les trois élèves sélectionnés y sont placés.
TEST_F(Stages, TroisElevesPlacesParLaRechercheDup) {
    Choisir({eleves[0], eleves[1], eleves[2]});
    // rfind from position 0 that returns 0 means that the title starts with the number of selected
    // pupils.
    EXPECT_EQ(Titre().rfind(" 3 ", 0), 0u) << Titre();
    ASSERT_TRUE(F()->BtAffecterSupprimerEntreprise->isVisible());
    EXPECT_EQ(F()->BtAffecterSupprimerEntreprise->text().toStdString(), "Affecter une entreprise");
    test::SauverImage(&fenetre, "stage-onglet-trois-sans-entreprise-secretaire");
    int fenetres = 0, identifications = 0;
    // Both responders have to exist before the button is clicked, because the click only returns
    // when the windows are closed. Return in the name field opens the second window while the
    // first is still waiting.
    test::Repondeur<TFicheSaisieEntreprise> saisie([&](TFicheSaisieEntreprise* f) {
        ++fenetres;
        EXPECT_FALSE(f->BtnValider->isEnabled()) << "no name yet";
        f->CBRaisonSociale->setFocus();
        QTest::keyClicks(f->CBRaisonSociale->lineEdit(), "dup");
        test::SauverImage(f, "stage-saisie-entreprise-secretaire");
        QTest::keyClick(f->CBRaisonSociale->lineEdit(), Qt::Key_Return);
    });
    test::Repondeur<TFicheIdentificationEnregistrement> identification([&](TFicheIdentificationEnregistrement* f) {
        ++identifications;
        // Three rows for two matches: the first one stands for a new company.
        ASSERT_EQ(f->ListeEnregistrements->count(), 3);
        EXPECT_EQ(f->ListeEnregistrements->item(0)->text().toStdString(), "Nouvelle entreprise");
        EXPECT_EQ(f->ListeEnregistrements->item(1)->text().toStdString(), "Dupont SA\n12 rue des Forges Zone nord\n69007 Lyon");
        // The two address lines are joined with a space, which remains at the end when the second
        // is empty, as after "3 avenue Foch".
        EXPECT_EQ(f->ListeEnregistrements->item(2)->text().toStdString(), "DUPUIS\n3 avenue Foch \n38000 Grenoble");
        EXPECT_FALSE(f->BtnValider->isEnabled());
        test::SauverImage(f, "stage-identification-entreprise-secretaire");
        QListWidget* l = f->ListeEnregistrements;
        // The rectangle of an item is in the coordinates of the viewport, so the click goes there
        // and not to the list itself.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(2)).center());
        EXPECT_TRUE(f->BtnValider->isEnabled());
        QTest::mouseClick(f->BtnValider, Qt::LeftButton);
    });
    QTest::mouseClick(F()->BtAffecterSupprimerEntreprise, Qt::LeftButton);
    EXPECT_EQ(fenetres, 1);
    EXPECT_EQ(identifications, 1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Relire(eleves[i]).Entreprise, dupuis) << i;
    // DENIS was not selected and must stay without a company.
    EXPECT_EQ(Relire(eleves[3]).Entreprise, 0u);
    EXPECT_EQ(UniteEntreprises().Compter(), 2u) << "no duplicate created";
    EXPECT_EQ(F()->PanelRaisonSociale->Caption(), "DUPUIS");
    // The same button assigns or removes, depending on whether the selected pupils share a
    // company, and its label follows.
    EXPECT_EQ(F()->BtAffecterSupprimerEntreprise->text().toStdString(), "Retirer l'entreprise");
    test::SauverImage(&fenetre, "stage-onglet-trois-chez-dupuis-secretaire");
}

// La ligne de la nouvelle entreprise ferme l'identification ; l'adresse saisie ensuite va sur la
// nouvelle entreprise, créée à Valider.
TEST_F(Stages, NouvelleEntrepriseAvecSonAdresse) {
    Choisir({eleves[0]});
    test::Repondeur<TFicheSaisieEntreprise> saisie([&](TFicheSaisieEntreprise* f) {
        f->CBRaisonSociale->setFocus();
        QTest::keyClicks(f->CBRaisonSociale->lineEdit(), "Dupre Freres");
        QTest::keyClick(f->CBRaisonSociale->lineEdit(), Qt::Key_Return);
    });
    test::Repondeur<TFicheIdentificationEnregistrement> identification([&](TFicheIdentificationEnregistrement* f) {
        QListWidget* l = f->ListeEnregistrements;
        // Clicking the new company row is enough to close this window; no click on Valider is
        // needed here.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(0)).center());
    });
    // One text per address field, in order, each closed with Return, which leads to the next one.
    // Only the first is filled.
    SaisiesStages adresse({{"5 quai Perrache", Qt::Key_Return}, {"", Qt::Key_Return}, {"", Qt::Key_Return}, {"", Qt::Key_Return}});
    QTimer fin;
    // The test body is held by the click below, so a timer finishes the form. It waits until the
    // window exists, the four address fields have been answered and none is still open; validating
    // earlier would lose part of the address.
    QObject::connect(&fin, &QTimer::timeout, [&] {
        TFicheSaisieEntreprise* f = FicheSaisieEntreprise;
        if (!f || adresse.reponses < 4 || ChampSaisieSimple.data()) return;
        // Stopped before the click, so that a tick during validation cannot fill and validate the
        // form again.
        fin.stop();
        f->ComboBoxCodePostal->setEditText("69002");
        f->ComboBoxVille->setEditText("Lyon");
        QTest::mouseClick(f->BtnValider, Qt::LeftButton);
    });
    fin.start(10);
    QTest::mouseClick(F()->BtAffecterSupprimerEntreprise, Qt::LeftButton);
    const uint32_t nouvelle = Relire(eleves[0]).Entreprise;
    ASSERT_NE(nouvelle, 0u);
    // A number different from both existing companies shows that a record was created and that no
    // near match, such as Dupont SA or DUPUIS, was taken.
    EXPECT_NE(nouvelle, dupont);
    EXPECT_NE(nouvelle, dupuis);
    EXPECT_EQ(RecupererRaisonSocialeEntrepriseDe(nouvelle), "Dupre Freres");
    EXPECT_EQ(RecupererAdresse1EntrepriseDe(nouvelle), "5 quai Perrache");
    EXPECT_EQ(RecupererCodePostalEntrepriseDe(nouvelle), "69002");
    EXPECT_EQ(RecupererVilleEntrepriseDe(nouvelle), "Lyon");
}

// Une fenêtre annulée ne change rien, ni aux élèves ni à leurs maîtres de stage.
TEST_F(Stages, FenetreAnnuleeNeChangeRien) {
    Lier(eleves[0], 0, maitreLibre);
    Choisir({eleves[0]});
    test::Repondeur<TFicheSaisieEntreprise> saisie([&](TFicheSaisieEntreprise* f) { QTest::mouseClick(f->BtnAnnuler, Qt::LeftButton); });
    QTest::mouseClick(F()->BtAffecterSupprimerEntreprise, Qt::LeftButton);
    EXPECT_EQ(Relire(eleves[0]).Entreprise, 0u);
    EXPECT_EQ(Relire(eleves[0]).MaitreStage, maitreLibre);
    // The supervisor must not have received a company either, as assigning one to his pupil would
    // have given him.
    EXPECT_EQ(Maitre(maitreLibre).Entreprise, 0u);
}

// A typed text matches the start of a name, without regard to case for plain letters. An empty
// text matches nothing, nor does one longer than the name, such as "DUPUIS SA" for "DUPUIS", nor
// one found further inside, such as "tin" in "Martin". Accented letters keep their case: \xE9
// matches \xE9 but not \xC9.
TEST_F(Stages, CorrespondanceDesNoms) {
    struct Cas {
        const char* nom;
        const char* saisie;
        bool attendu;
    } cas[] = {
        {"Dupont SA", "dup", true},        {"DUPUIS", "dup", true},         {"DUPUIS", "DUPUIS SA", false},
        {"Dupont SA", "", false},          {"\xC9" "cole", "\xE9", false}, {"\xE9" "cole", "\xE9", true},
        {"Martin", "mART", true},          {"Martin", "tin", false},
    };
    for (const Cas& c : cas) EXPECT_EQ(CommenceParSaisie(c.nom, c.saisie), c.attendu) << c.nom << " / " << c.saisie;

    MaitreDeStage saisie{}, m{};
    // "fa" fits FABRE in every row below, so the result depends on the companies alone. A
    // supervisor is kept when he has no company, when none is given, or when both are equal; 6
    // against 5 is refused.
    saisie.Nom.Affecter("fa");
    m.Nom.Affecter("FABRE");
    struct CasMaitre {
        uint32_t sienne, donnee;
        bool attendu;
    } maitres[] = {{0, 0, true}, {0, 5, true}, {5, 5, true}, {6, 5, false}, {6, 0, true}};
    for (const CasMaitre& c : maitres) {
        m.Entreprise = c.sienne;
        EXPECT_EQ(MaitreDeStageCorrespondASaisie(saisie, m, c.donnee), c.attendu) << c.sienne << " / " << c.donnee;
    }
    EXPECT_EQ(LignesIdentificationMaitreDeStage(saisie, dupuis).size(), 1u) << "Fabre belongs to another company";
    // One row is present without any match, so a size of 2 means that FABRE was found.
    EXPECT_EQ(LignesIdentificationMaitreDeStage(saisie, dupont).size(), 2u);
}

// Les cascades : les autres élèves d'un maître suivent l'entreprise ; retirer l'entreprise retire le
// maître ; retirer le maître garde l'entreprise ; un maître d'une entreprise y amène ses élèves.
TEST_F(Stages, Cascades) {
    Lier(eleves[0], 0, maitreLibre);
    Lier(eleves[3], 0, maitreLibre); // non sélectionné, même maître
    // The selection is set directly, without a refresh of the tab, because the functions tested
    // here work on the selection itself.
    SelectionRessources[kVueRessourceEleves].Definir(std::vector<uint32_t>{eleves[0], eleves[1]});
    AffecterEntrepriseSelection(0);
    EXPECT_EQ(Relire(eleves[0]).Entreprise, 0u) << "no company: nothing changes";
    // The company goes from ARNAUD to his supervisor, and from the supervisor to DENIS, who is not
    // selected. ETIENNE has no link with them and keeps nothing.
    AffecterEntrepriseSelection(dupuis);
    EXPECT_EQ(Relire(eleves[0]).Entreprise, dupuis);
    EXPECT_EQ(Relire(eleves[1]).Entreprise, dupuis);
    EXPECT_EQ(Relire(eleves[3]).Entreprise, dupuis) << "the master's other pupil follows";
    EXPECT_EQ(Maitre(maitreLibre).Entreprise, dupuis);
    EXPECT_EQ(Relire(eleves[4]).Entreprise, 0u);

    // Removal does not spread as assignment does: DENIS keeps the supervisor that ARNAUD loses.
    RetirerMaitreDeStageSelection();
    EXPECT_EQ(Relire(eleves[0]).MaitreStage, 0u);
    EXPECT_EQ(Relire(eleves[0]).Entreprise, dupuis) << "the company stays";
    EXPECT_EQ(Relire(eleves[3]).MaitreStage, maitreLibre) << "not selected";

    // BLANC is already at DUPUIS, so only the supervisor changes here; he is needed to see him go
    // with the company.
    Lier(eleves[1], dupuis, maitreLibre);
    RetirerEntrepriseSelection();
    EXPECT_EQ(Relire(eleves[1]).Entreprise, 0u);
    EXPECT_EQ(Relire(eleves[1]).MaitreStage, 0u) << "the master goes with the company";

    // un maître de Dupont : les élèves sélectionnés d'une autre entreprise et ses autres élèves y vont
    Lier(eleves[4], dupuis, maitreDupont);
    Lier(eleves[0], dupuis, 0);
    // The selection is still ARNAUD and BLANC. ARNAUD leaves DUPUIS, BLANC had no company, and
    // ETIENNE follows without being selected because he already has this supervisor; all three end
    // at Dupont SA.
    AffecterMaitreDeStageSelection(maitreDupont);
    EXPECT_EQ(Relire(eleves[0]).MaitreStage, maitreDupont);
    EXPECT_EQ(Relire(eleves[0]).Entreprise, dupont);
    EXPECT_EQ(Relire(eleves[1]).Entreprise, dupont);
    EXPECT_EQ(Relire(eleves[4]).Entreprise, dupont);
}

// Le résultat de la saisie d'un maître : celui d'une autre entreprise est refusé ; un maître sans
// entreprise de mêmes nom et prénoms est repris tel quel et reçoit l'entreprise ; un nouveau reçoit
// tout ce qui a été saisi, un mot de passe et un identifiant.
TEST_F(Stages, ResultatsDeLaSaisieDUnMaitre) {
    struct Cas {
        const char* nom;
        const char* prenoms;
        uint32_t entreprise;
        bool refus;
    };
    // FABRE belongs to Dupont SA, so he is refused for DUPUIS and accepted for his own company.
    // GARNIER has none and receives DUPUIS. The mixed case shows that names are compared without
    // regard to it.
    const Cas cas[] = {{"fabre", "ANNE", dupuis, true}, {"FABRE", "Anne", dupont, false}, {"Garnier", "paul", dupuis, false}};
    for (const Cas& c : cas) {
        messages.clear();
        MaitreDeStage s;
        MaitresDeStageInitialiserEnregistrement(s);
        s.Nom.Affecter(c.nom);
        s.Prenoms.Affecter(c.prenoms);
        // Neither existing supervisor has an e-mail, so finding this one afterwards would mean
        // that the typed details had overwritten the record.
        s.Email.Affecter("autre@exemple.fr");
        const uint32_t m = ResultatSaisieMaitreDeStage(s, c.entreprise, 0);
        if (c.refus) {
            EXPECT_EQ(m, 0u) << c.nom;
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0], "Le ma\xEEtre de stage appartient \xE0 une autre entreprise");
        } else {
            EXPECT_NE(m, 0u) << c.nom;
            EXPECT_EQ(Maitre(m).Entreprise, c.entreprise);
            EXPECT_EQ(Maitre(m).Email.Texte(), "") << "an existing master keeps his details";
        }
    }
    // The three rows found existing supervisors or were refused; none added a record.
    EXPECT_EQ(UniteMaitresDeStage().Compter(), 2u);

    MaitreDeStage s;
    MaitresDeStageInitialiserEnregistrement(s);
    s.Nom.Affecter("HENRI");
    s.Prenoms.Affecter("Marc");
    s.Email.Affecter("marc@exemple.fr");
    s.DestinataireEmail = 1;
    // The number is stored without its blanks: "04 78 00 00 01" becomes "0478000001".
    s.TelFixe.Affecter(CompacterTelephone("04 78 00 00 01"));
    s.TelPort.Affecter(CompacterTelephone("06 12 34 56 78"));
    s.Civilite = 1;
    const uint32_t m = ResultatSaisieMaitreDeStage(s, dupont, 0);
    ASSERT_NE(m, 0u);
    const MaitreDeStage n = Maitre(m);
    EXPECT_EQ(n.Nom.Texte(), "HENRI");
    EXPECT_EQ(n.TelFixe.Texte(), "0478000001");
    EXPECT_EQ(n.TelPort.Texte(), "0612345678");
    EXPECT_EQ(n.Email.Texte(), "marc@exemple.fr");
    EXPECT_EQ(n.DestinataireEmail, 1);
    EXPECT_EQ(n.Entreprise, dupont);
    // Login and password are stored encoded and were not typed, so the test decodes them and only
    // checks that they are present.
    EXPECT_FALSE(TLogin::Decoder(n.LoginCrypte.Texte()).empty());
    EXPECT_FALSE(TMotDePasse::Decoder(n.MotDePasse.Texte()).empty());
}

// Quand la création est refusée, seule l'entreprise de même nom, sans égard à la casse, est rendue :
// pas celle qui vient après le nom tapé dans l'ordre des noms.
TEST_F(Stages, RepliDeLaCreationRefusee) {
    struct Cas {
        const char* nom;
        uint32_t attendu;
    } cas[] = {{"dupuis", dupuis}, {"DUPONT", 0}, {"Dupont SA", dupont}, {"Dupq", 0}, {"Zeta", 0}, {"", 0}};
    // The whole name has to match: "DUPONT" is only the start of "Dupont SA" and gives 0. "Dupq"
    // sorts just before DUPUIS, so a search that returned the next name in order would wrongly
    // give that company.
    for (const Cas& c : cas) EXPECT_EQ(EntrepriseDeMemeNom(c.nom), c.attendu) << c.nom;
}

// Les états de l'onglet : aucun élève, deux entreprises différentes, deux chez X et un sans.
TEST_F(Stages, EtatsDeLOnglet) {
    Choisir({});
    EXPECT_EQ(F()->PanelTitreEleveEntrep->Font().Color(), vcl::clRed);
    // Only the part of the word without accents is searched, so the check does not depend on how
    // the accent is encoded.
    EXPECT_NE(Titre().find("lectionnez"), std::string::npos) << Titre();
    EXPECT_FALSE(F()->BtAffecterSupprimerEntreprise->isVisible());
    EXPECT_FALSE(F()->BtAffecterSupprimerMaitreDeStage->isVisible());
    EXPECT_FALSE(F()->PanelRaisonSociale->isEnabled());

    Lier(eleves[0], dupont, maitreDupont);
    Lier(eleves[1], dupuis, 0);
    // With two different companies there is neither one to remove nor a common gap to fill, so the
    // button is hidden and the name left blank.
    Choisir({eleves[0], eleves[1]});
    EXPECT_EQ(Titre().rfind(" 2 ", 0), 0u);
    EXPECT_FALSE(F()->BtAffecterSupprimerEntreprise->isVisible());
    EXPECT_FALSE(F()->BtAffecterSupprimerMaitreDeStage->isVisible());
    EXPECT_EQ(F()->PanelRaisonSociale->Caption(), "");

    Lier(eleves[2], dupont, maitreDupont);
    // Two pupils at Dupont SA and one without a company count as a mixed selection too, for the
    // company as for the supervisor.
    Choisir({eleves[0], eleves[2], eleves[3]});
    EXPECT_FALSE(F()->BtAffecterSupprimerEntreprise->isVisible());
    EXPECT_FALSE(F()->BtAffecterSupprimerMaitreDeStage->isVisible()) << "Denis has no master";
    // DENIS receives the supervisor but still no company: the supervisor's button depends on the
    // supervisor alone, and it comes back once all three share him.
    Lier(eleves[3], 0, maitreDupont);
    Choisir({eleves[0], eleves[2], eleves[3]});
    EXPECT_TRUE(F()->BtAffecterSupprimerMaitreDeStage->isVisible());
    EXPECT_EQ(F()->PanelNomMaitreStage->Caption(), "FABRE");

    Choisir({eleves[0]});
    EXPECT_EQ(F()->PanelTitreEleveEntrep->Font().Color(), vcl::clBlack);
    EXPECT_EQ(F()->PanelRaisonSociale->Caption(), "Dupont SA");
    EXPECT_EQ(F()->PanelAdres2Entrep->Caption(), "Zone nord");
    EXPECT_EQ(F()->PanelNomMaitreStage->Caption(), "FABRE");
    EXPECT_FALSE(F()->VyxPanelMotDePasse->isVisible()) << "web logins are the administration's";
    EXPECT_FALSE(F()->VyxPanelIdentifiant->isVisible());
    test::SauverImage(&fenetre, "stage-onglet-un-eleve-secretaire");

    // Rights are read again at the refresh, so the same selection loses its button and its
    // editable field after the change of account.
    ASSERT_TRUE(connexion.Connecter(::essai::kConsultation));
    RafraichirInfosEleveEntrep();
    EXPECT_FALSE(F()->BtAffecterSupprimerEntreprise->isVisible());
    EXPECT_FALSE(F()->PanelNomMaitreStage->isEnabled());
}

// Le superviseur : l'onglet ne montre les identifiants web du maître qu'en administration, dès sa
// construction.
class StagesEnAdministration : public Stages {
public:
    // The constructor runs before SetUp, so the connection and the building of the tab already use
    // this account.
    StagesEnAdministration() { compte = ::essai::kSuperviseur; }
};

// Saisies sur place : l'e-mail pose puis retire le destinataire, un nom tout blanc est ignoré, un
// identifiant de quatre caractères est refusé, un mot de passe tapé avec des blancs est rangé sans.
TEST_F(StagesEnAdministration, SaisiesSurPlaceDuMaitre) {
    Lier(eleves[0], dupont, maitreDupont);
    Choisir({eleves[0]});
    // Clicks a panel and feeds the in-place edits that follow. The count is taken before the texts
    // are moved away, and the object that answers exists before the click.
    auto saisir = [&](TVyxPanel* panel, std::deque<std::pair<std::string, Qt::Key>> textes) {
        const size_t n = textes.size();
        SaisiesStages s(std::move(textes));
        QTest::mouseClick(panel, Qt::LeftButton);
        // The wait ends when each text has been used. Events are then run once more, so that an
        // extra field would be answered with Escape and make the exact count below fail.
        TVL_ATTENDRE_QUE(size_t(s.reponses) >= n);
        QApplication::processEvents();
        EXPECT_EQ(size_t(s.reponses), n);
    };
    saisir(F()->PanelEMailMaitreStage, {{"anne@exemple.fr", Qt::Key_Tab}});
    EXPECT_EQ(Maitre(maitreDupont).Email.Texte(), "anne@exemple.fr");
    EXPECT_EQ(Maitre(maitreDupont).DestinataireEmail, 1);
    EXPECT_TRUE(F()->CheckBoxEMail->isChecked());
    saisir(F()->PanelEMailMaitreStage, {{"", Qt::Key_Tab}});
    EXPECT_EQ(Maitre(maitreDupont).Email.Texte(), "");
    EXPECT_EQ(Maitre(maitreDupont).DestinataireEmail, 0) << "erasing the e-mail clears D. Mail";

    // l'adresse de l'entreprise s'enchaîne d'une ligne à la suivante
    saisir(F()->PanelAdres1Entrep, {{"Batiment C", Qt::Key_Return}, {"Porte 4", Qt::Key_Tab}, {"BP 12", Qt::Key_Escape}});
    // Return stored the first line and opened the second, Tab stored the second and opened the
    // third, and Escape dropped "BP 12".
    EXPECT_EQ(RecupererAdresse1EntrepriseDe(dupont), "Batiment C");
    EXPECT_EQ(RecupererAdresse2EntrepriseDe(dupont), "Porte 4");
    EXPECT_EQ(RecupererAdresse3EntrepriseDe(dupont), "") << "Escape stores nothing";

    saisir(F()->PanelNomMaitreStage, {{"   ", Qt::Key_Tab}});
    EXPECT_EQ(Maitre(maitreDupont).Nom.Texte(), "FABRE") << "an all-blank name is ignored";
    saisir(F()->PanelRaisonSociale, {{"  Dupont et Fils", Qt::Key_Escape}});
    EXPECT_EQ(RecupererRaisonSocialeEntrepriseDe(dupont), "Dupont SA") << "Escape stores nothing";

    messages.clear();
    saisir(F()->VyxPanelIdentifiant, {{"abcd", Qt::Key_Return}});
    ASSERT_EQ(messages.size(), 1u);
    // Logins are kept in capitals, so the refused "abcd" is looked for as "ABCD".
    const std::string avant = TLogin::Decoder(Maitre(maitreDupont).LoginCrypte.Texte());
    EXPECT_NE(avant, "ABCD");
    saisir(F()->VyxPanelIdentifiant, {{"abcde", Qt::Key_Return}});
    EXPECT_EQ(TLogin::Decoder(Maitre(maitreDupont).LoginCrypte.Texte()), "ABCDE");
    // The panel shows the new login without a refresh asked for by the test.
    EXPECT_EQ(F()->VyxPanelIdentifiant->Caption(), "ABCDE");

    messages.clear();
    // Five characters are typed but only three remain without blanks, so the password is refused.
    // Below, "a b c d e f" leaves exactly six, which is enough, and is stored in capitals.
    saisir(F()->VyxPanelMotDePasse, {{"a b c", Qt::Key_Return}});
    EXPECT_EQ(messages.size(), 1u) << "fewer than six once the blanks are gone";
    saisir(F()->VyxPanelMotDePasse, {{"a b c d e f", Qt::Key_Return}});
    EXPECT_EQ(TMotDePasse::Decoder(Maitre(maitreDupont).MotDePasse.Texte()), "ABCDEF");
}

// La fenêtre du maître de stage pour des élèves de Dupont : taper exactement un maître d'une autre
// entreprise est refusé, les élèves restent sans maître.
TEST_F(Stages, MaitreDUneAutreEntrepriseRefuseParLaFenetre) {
    ASSERT_TRUE(CreerMaitreDeStage("ROUX", "Eva"));
    const uint32_t roux = StockageNumeroRecordCourant(UniteMaitresDeStage().Table());
    // ROUX belongs to DUPUIS while the selected pupils go to Dupont SA; the refusal rests on this
    // difference.
    ASSERT_TRUE(ModifierEntrepriseMaitreDeStageDe(dupuis, roux));
    Lier(eleves[0], dupont, 0);
    Lier(eleves[1], dupont, 0);
    Choisir({eleves[0], eleves[1]});
    ASSERT_TRUE(F()->BtAffecterSupprimerMaitreDeStage->isVisible());
    int identifications = 0;
    // This window is not expected. The responder counts it and cancels it, so that its appearance
    // fails the check below instead of blocking the test.
    test::Repondeur<TFicheIdentificationEnregistrement> identification([&](TFicheIdentificationEnregistrement* f) {
        ++identifications;
        QTest::mouseClick(f->BtnAnnuler, Qt::LeftButton);
    });
    // Created before the form opens, because leaving the first names with Tab opens the e-mail
    // field at once.
    SaisiesStages email({{"eva@roux.fr", Qt::Key_Return}});
    test::Repondeur<TFicheSaisieMaitreDeStage> saisie([&](TFicheSaisieMaitreDeStage* f) {
        f->ComboBoxNom->setFocus();
        QTest::keyClicks(f->ComboBoxNom->lineEdit(), "ROUX");
        QTest::keyClick(f->ComboBoxNom->lineEdit(), Qt::Key_Return);
        // Lets the effects of Return on the name finish before the first names are typed.
        QApplication::processEvents();
        QTest::keyClicks(f->ComboBoxPrenoms->lineEdit(), "Eva");
        QTest::keyClick(f->ComboBoxPrenoms->lineEdit(), Qt::Key_Tab); // ouvre la saisie de l'e-mail
    });
    QTimer fin;
    QObject::connect(&fin, &QTimer::timeout, [&] {
        TFicheSaisieMaitreDeStage* f = FicheSaisieMaitreDeStage;
        // Validation waits for the e-mail to be answered and its field closed, since the box
        // checked next depends on it.
        if (!f || email.reponses < 1 || ChampSaisieSimple.data()) return;
        fin.stop();
        EXPECT_TRUE(f->CheckBoxDMail->isChecked()) << "an e-mail ticks D. Mail";
        QTest::keyClicks(f->MaskFixe, "0478");
        test::SauverImage(f, "stage-saisie-maitre-secretaire");
        QTest::mouseClick(f->BtnValider, Qt::LeftButton);
    });
    fin.start(10);
    // Messages from the preparation are dropped, so the single one expected afterwards comes from
    // the validation.
    messages.clear();
    QTest::mouseClick(F()->BtAffecterSupprimerMaitreDeStage, Qt::LeftButton);
    EXPECT_EQ(identifications, 0) << "the supervisors of another company are not offered";
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Le ma\xEEtre de stage appartient \xE0 une autre entreprise");
    EXPECT_EQ(Relire(eleves[0]).MaitreStage, 0u);
    EXPECT_EQ(Relire(eleves[1]).MaitreStage, 0u);
    // The refusal also leaves ROUX where he was: he is not moved to the pupils' company.
    EXPECT_EQ(Maitre(roux).Entreprise, dupuis);
}

} // namespace
} // namespace tvl
