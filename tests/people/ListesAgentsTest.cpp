// Les listes des personnels et des inspecteurs comme un utilisateur s'en sert : un membre créé sur
// la ligne de création au clavier, un téléphone tapé avec des blancs, identifiant et mot de passe
// refusés puis acceptés (en table), un inspecteur créé qui ne paraît que dans sa liste, et ses
// disciplines remplacées par le choix ; la base vérifiée après, les images dans
// build/test-artifacts. Les données personnelles sont celles, en mémoire, de l'aide des tests.
#include <gtest/gtest.h>

#include "UtilisateursEssai.h"
#include "dialogs/Attente.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <deque>
#include <string>
#include <vector>

#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "objectdb/Traduction.h"
#include "people/ListeAgents.h"
#include "platform/vcl/Forms.h"
#include "recordstore/Stockage.h"
#include "tables/CrochetsTables.h"
#include "tables/EssaiTables.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlCivilite.h"
#include "objectdb/TableauIndices.h"
#include "tables/personnes/TvlDiscipline.h"
#include "tables/personnes/TvlFonctions.h"
#include "tables/personnes/TvlInfosAgent.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationAgentDiscipline.h"
#include "controls/Ecran.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/DialoguesPourEcrans.h"

namespace tvl {
namespace {

// Chaque nouvelle saisie en place reçoit le texte suivant puis Entrée ; les textes épuisés, Échap.
class ClavierAgents {
public:
    // The timer polls the single in-place entry field, so a test queues its keystrokes before the
    // click that opens the cell. The connection belongs to minuteur_, a member, so typing stops
    // when this object is destroyed.
    explicit ClavierAgents(std::deque<std::string> textes) : textes_(std::move(textes)) {
        QObject::connect(&minuteur_, &QTimer::timeout, [this] {
            TChampsSaisieSimple* champ = ChampSaisieSimple.data();
            // With no field on screen, ouvert_ falls back to false, so the next field to appear
            // counts as new even if it shows the very text typed last.
            if (!champ || !champ->isVisible()) {
                ouvert_ = false;
                return;
            }
            // A visible field still holding the last text typed has not yet reacted to Return, so
            // it is left alone. Any other text means that the entry has moved to another cell:
            // after "Leroy" and Return, a field that no longer reads "Leroy" receives "Marc".
            if (ouvert_ && champ->text() == dernier_) return;
            ouvert_ = true;
            if (textes_.empty()) {
                QTest::keyClick(champ, Qt::Key_Escape);
                return;
            }
            const std::string t = textes_.front();
            textes_.pop_front();
            champ->selectAll();
            // keyClicks with an empty string sends nothing and would leave the selected old text
            // in place, so an empty entry is made by deleting the selection.
            if (!t.empty()) QTest::keyClicks(champ, QString::fromLatin1(t.c_str()));
            else QTest::keyClick(champ, Qt::Key_Delete);
            // The text is read back before Return, because Return may close the field or fill it
            // for the next cell, and the comparison on the next tick would then use the wrong
            // text.
            dernier_ = champ->text();
            QTest::keyClick(champ, Qt::Key_Return);
        });
        minuteur_.start(5);
    }

private:
    std::deque<std::string> textes_;
    QTimer minuteur_;
    bool ouvert_ = false;
    QString dernier_;
};

// The members are destroyed in reverse order and after TearDown, so the guards declared first put
// the hooks back last, once the window and the connection are gone. A test may therefore set a
// hook without restoring it.
class ListesAgents : public ::testing::Test {
public:
    // les crochets remis à ce que les modules ont posé, quoi que l'essai y ait mis
    essai::GardeCrochet<AdministrationPourEcrans> gardeAdministration{AdministrationEcrans};
    essai::GardeCrochet<DialoguesPourEcrans> gardeDialogues{DialoguesEcrans};
    essai::GardeCrochet<TProcAfficherMessage> gardeMessages{ProcAfficherMessage};
    vcl::TForm fenetre;
    QWidget* hote = nullptr;
    std::vector<std::string> messages;
    TProcAfficherMessage ancien;
    // Zero means that no list is shown; Montrer keeps this equal to VueRessourceCourante.
    int vue = 0;
    // la secrétaire avec tous les droits ; un utilisateur dont le groupe ne peut pas changer la liste du
    // personnel
    static constexpr essai::CompteEssai kSansPersonnel{"SPE", "PERSONNEL"};
    essai::DroitsDuProgramme droits;
    essai::ConnexionEssai connexion{
        {{kSansPersonnel, "Sans personnel", ngModification, essai::SansDroits({Droit::SBModifListePersonnel})}}};

    // The message hook is replaced first, so that a refusal is recorded and answered with OK
    // instead of waiting for a user. A fatal failure here skips the test body but still runs
    // TearDown, which has to cope with no view shown.
    void SetUp() override {
        ancien = ProcAfficherMessage;
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(texte);
            return int(vcl::mrOk);
        };
        EtatUtilisateur.Verrouille = false;
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        essai::InstallerInterlocuteurLocal();
        ASSERT_TRUE(CreerAgent("Petit", "Jean"));
        // Petit was created directly in the base, so the extraction is redone before a list is
        // shown; the tests that create members themselves do the same.
        ExtraireTousAgents();
        ASSERT_TRUE(connexion.Connecter(essai::kSecretaire));
        OngletCourant = 1;
        fenetre.SetBounds(0, 0, 1900, 260);
        hote = new QWidget(&fenetre);
        hote->setGeometry(0, 0, 1900, 260);
        fenetre.Show();
        QApplication::setActiveWindow(&fenetre);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
    }
    // The view is deactivated while the base is still open, because its rows refer to records of
    // that base. The other resets concern globals that outlive the fixture and would leak into the
    // next test.
    void TearDown() override {
        Montrer(0);
        OngletCourant = 0;
        FermerBase();
        TGestionnaireTypesInterlocuteur::Finaliser();
        SelectionRessources.Reinitialiser();
    }
    // The previous view is deactivated before vue changes, since vue is what identifies it.
    // VueRessourceCourante is set before Activer, so activation and refresh run with the new view
    // already current. Montrer(0) only deactivates.
    void Montrer(int v) {
        if (vue != 0) RegistreCoquille().VueRessource(vue).Desactiver();
        vue = v;
        VueRessourceCourante = v;
        if (v == 0) return;
        RegistreCoquille().VueRessource(v).Activer(hote, 0);
        RegistreCoquille().VueRessource(v).Actualiser(0);
        QApplication::processEvents();
    }
    // Every value other than the staff view yields the inspectors' list, zero included, so this is
    // meaningful only after Montrer. The result changes with the view and should not be kept
    // across a switch.
    TFicheListeAgents* F() { return vue == kVueRessourcePersonnels ? FicheListePersonnels() : FicheListeInspecteurs(); }
    // The column name is turned into a column number, then into its displayed position, and the -1
    // converts that position to the index RectangleCellule expects. The row counts the fixed rows
    // too. A cell running from 100 to 180 gives x = 140.
    QPoint Centre(const std::string& colonne, int row) {
        auto* l = F()->Liste;
        vcl::TRect r;
        l->RectangleCellule(l->LirePositionAfficheeColonne(l->LireNumeroColonne(colonne)) - 1, row, r);
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    // The result is a grid row, not an index into Lignes: with two fixed rows, the member at index
    // 0 is on row 2. Only the surname is compared, and -1 means absent. The search moves the
    // current record of the agents table, so callers find their member again with Aller before
    // reading or changing it.
    int LigneDe(const std::string& nom) {
        for (size_t i = 0; i < F()->Lignes.size(); ++i) {
            StockageAllerAuRecord(UniteAgents().Table(), F()->Lignes[i].Agent);
            if (AgentCourant().Nom.Texte() == nom) return int(i) + F()->Liste->Liste->FixedRows();
        }
        return -1;
    }
    // The keyboard helper exists before the clicks, so it is ready when the double-click opens the
    // field, and it stops on return. After the last text, the field that opens next receives
    // Escape. Only the closing of the field is checked here; what was stored is for the caller to
    // verify.
    void Editer(const std::string& colonne, int row, std::deque<std::string> textes) {
        ClavierAgents c(std::move(textes));
        auto* client = F()->Liste->Liste->Client();
        QTest::mouseClick(client, Qt::LeftButton, {}, Centre(colonne, row));
        QTest::mouseDClick(client, Qt::LeftButton, {}, Centre(colonne, row));
        TVL_ATTENDRE_QUE(!ChampSaisieSimple || !ChampSaisieSimple->isVisible());
        // The condition is tested again as an expectation, so a field still open after the wait
        // fails the test instead of passing unnoticed.
        EXPECT_TRUE(!ChampSaisieSimple || !ChampSaisieSimple->isVisible());
        QApplication::processEvents();
    }
    bool Aller(const std::string& nom, const std::string& prenoms) { return AgentsChercherParNom(nom, prenoms); }
    static std::string Texte(void (*lire)(std::string&)) {
        std::string t;
        lire(t);
        return t;
    }
};

TEST_F(ListesAgents, PersonnelCreeTelephoneEtIdentifiants) {
    Montrer(kVueRessourcePersonnels);
    ASSERT_NE(F(), nullptr);
    // The row number 1 used just below depends on this: with two fixed rows, row 1 is the creation
    // line and row 2 the first member.
    EXPECT_EQ(F()->Liste->Liste->FixedRows(), 2);
    // "Leroy" goes into the surname cell and "Marc" into the first-name cell that follows it; a
    // further field opened after the creation gets Escape.
    Editer("ColPersonnelNom", 1, {"Leroy", "Marc"});
    ASSERT_TRUE(Aller("Leroy", "Marc"));
    EXPECT_TRUE(messages.empty());
    ASSERT_NE(LigneDe("Leroy"), -1);

    Editer("ColPersonnelFixe", LigneDe("Leroy"), {"01 23 45 67 89"});
    ASSERT_TRUE(Aller("Leroy", "Marc"));
    std::string tel;
    LireTelFixeAgentCourant(tel);
    // The blanks are dropped when storing and put back when formatting: 14 characters typed, 10
    // digits stored, 14 shown again.
    EXPECT_EQ(tel, "0123456789");
    FormaterTelFixeAgentCourant(tel);
    EXPECT_EQ(tel, "01 23 45 67 89");

    // les cases : le SMS sans portable ne bascule pas, avec un portable si ; la sanction toujours
    auto clic = [&](const char* colonne, const std::string& nom) {
        // The row is looked up again for each click, because a refresh or a sort may have moved
        // the member. That lookup also changes the current agent, hence the Aller after each call.
        QTest::mouseClick(F()->Liste->Liste->Client(), Qt::LeftButton, {}, Centre(colonne, LigneDe(nom)));
        QTest::mouseDClick(F()->Liste->Liste->Client(), Qt::LeftButton, {}, Centre(colonne, LigneDe(nom)));
        QApplication::processEvents();
    };
    clic("ColPersonnelSMSAutorise", "Leroy");
    ASSERT_TRUE(Aller("Leroy", "Marc"));
    EXPECT_FALSE(AutorisationSMSAgentCourant());
    // This function takes no member and writes to the current agent, so it relies on the Aller
    // above. The base is changed without going through the list, which is why the list is
    // refreshed before the next click.
    ASSERT_TRUE(ModifierTelPortableAgent("0612345678"));
    ActualiserListePersonnels();
    clic("ColPersonnelSMSAutorise", "Leroy");
    ASSERT_TRUE(Aller("Leroy", "Marc"));
    EXPECT_TRUE(AutorisationSMSAgentCourant());
    // The earlier value is read rather than assumed, so the check proves a toggle whatever the
    // default for a new member is.
    const bool sanction = AutorisationSanctionAgentCourant();
    clic("ColPersonnelAutoSanction", "Leroy");
    ASSERT_TRUE(Aller("Leroy", "Marc"));
    EXPECT_NE(AutorisationSanctionAgentCourant(), sanction);

    // The rows run in order on the same member and build on each other: the third retypes, in
    // another case, the login stored by the second. Four characters are refused and six accepted
    // for the login, five refused and six accepted for the password. An empty message key means
    // that the entry is accepted.
    struct Cas {
        const char* colonne;
        const char* tape;
        const char* message;
    } cas[] = {
        {"ColPersonnelLogin", "abcd", "TvlProfesseurLoginTropPetit"},
        {"ColPersonnelLogin", "jpetit", ""},
        {"ColPersonnelLogin", "JPetit", ""}, // le sien, inchangé
        {"ColPersonnelMotDePasse", "cinq5", "EcnProfesseurMotDePasseTropCours"},
        {"ColPersonnelMotDePasse", "secret", ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.colonne) + " " + c.tape);
        messages.clear();
        Editer(c.colonne, LigneDe("Petit"), {c.tape});
        if (*c.message) {
            // This has to be fatal, because messages[0] is read next and would not exist if the
            // refusal had shown nothing.
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0], TraduireCle(c.message));
        } else {
            EXPECT_TRUE(messages.empty());
        }
    }
    // l'identifiant d'un autre est refusé
    messages.clear();
    // This depends on the table above having stored JPETIT for Petit. Leroy types it in lower case
    // and is still refused, so the comparison ignores case.
    Editer("ColPersonnelLogin", LigneDe("Leroy"), {"jpetit"});
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], TraduireCle("TvlProfesseurLoginDejaExistant"));
    ASSERT_TRUE(Aller("Petit", "Jean"));
    std::string login, mdp;
    LireLoginAgentCourant(login);
    LireMotDePasseAgentCourant(mdp);
    // Both values come back in capitals although they were typed as "JPetit" and "secret".
    EXPECT_EQ(login, "JPETIT");
    EXPECT_EQ(mdp, "SECRET");
    ASSERT_TRUE(Aller("Leroy", "Marc"));
    LireLoginAgentCourant(login);
    EXPECT_NE(login, "JPETIT");
    test::SauverImage(&fenetre, "ListePersonnels");
}

TEST_F(ListesAgents, InspecteurCreeEtSesDisciplinesRemplacees) {
    // A zero here would let the comparisons of Fonction below succeed for an agent that has no
    // function at all.
    ASSERT_NE(RecupererFonctionIPR(), 0u);
    ASSERT_TRUE(CreerDiscipline("MATH", "Mathematiques"));
    ASSERT_TRUE(CreerDiscipline("HIST", "Histoire"));
    ASSERT_TRUE(CreerDiscipline("PHYS", "Physique"));
    Montrer(kVueRessourceInspecteurs);
    // deux inspecteurs à la suite : la ligne de création se rouvre après chacun
    Editer("ColInspecteurNom", 1, {"Garnier", "Paul", "Roux", "Lea"});
    // Four texts make two members: surname and first name for Garnier, then the same for Roux on
    // the reopened creation line. Finding Roux shows that the line did reopen.
    ASSERT_TRUE(Aller("Roux", "Lea"));
    EXPECT_EQ(AgentCourant().Fonction, RecupererFonctionIPR());
    EXPECT_TRUE(messages.empty());
    ASSERT_TRUE(Aller("Garnier", "Paul"));
    EXPECT_EQ(AgentCourant().Fonction, RecupererFonctionIPR());
    // The record number is taken before the next LigneDe, which would make another agent current.
    const uint32_t garnier = StockageNumeroRecordCourant(UniteAgents().Table());
    ASSERT_NE(LigneDe("Garnier"), -1);
    EXPECT_EQ(LigneDe("Petit"), -1) << "un personnel n'est pas dans la liste des inspecteurs";
    // deux disciplines, puis le choix d'une seule les remplace
    TTableauIndices deux;
    for (const char* code : {"MATH", "HIST"}) {
        ASSERT_TRUE(DisciplinesChercherParCode(code));
        deux.AjouterEnFin(StockageNumeroRecordCourant(UniteDisciplines().Table()));
    }
    // Garnier starts with two disciplines that differ from the one chosen later, so the final
    // comparison can tell a replacement from an addition.
    ASSERT_TRUE(CreerRelationsAgentDiscipline(garnier, &deux));
    ASSERT_TRUE(DisciplinesChercherParCode("PHYS"));
    const uint32_t physique = StockageNumeroRecordCourant(UniteDisciplines().Table());
    int choix = 0;
    // Returning true stands for a confirmed choice. The counter shows how many times the window
    // was opened.
    DialoguesEcrans.SelectionnerDisciplines = [physique, &choix](QWidget*, std::vector<uint32_t>& d) {
        ++choix;
        d = {physique};
        return true;
    };
    // après le choix, la saisie passe à l'adresse du même inspecteur (Échap), pas au choix du suivant
    Editer("ColInspecteurDiscipline", LigneDe("Garnier"), {});
    // Had the entry gone down to the discipline cell of the next inspector, the window would have
    // opened again and choix would be 2. Roux having no discipline confirms it from the base.
    EXPECT_EQ(choix, 1);
    ASSERT_TRUE(Aller("Roux", "Lea"));
    EXPECT_TRUE(Texte(FormaterDisciplinesAgentCourant).empty()) << Texte(FormaterDisciplinesAgentCourant);
    // The callback has no capture, so the vector reaches it through the untyped last argument.
    // Comparing the whole vector also catches a leftover MATH or HIST relation.
    std::vector<uint32_t> liees;
    RelationsAgentParcourir(
        garnier,
        [](void* d) {
            static_cast<std::vector<uint32_t>*>(d)->push_back(RelationAgentDisciplineCourante().Discipline);
            return false;
        },
        &liees);
    EXPECT_EQ(liees, std::vector<uint32_t>{physique});
    test::SauverImage(&fenetre, "ListeInspecteurs");
    // dans la liste des personnels, l'inspecteur n'est pas
    Montrer(kVueRessourcePersonnels);
    EXPECT_EQ(LigneDe("Garnier"), -1);
    EXPECT_NE(LigneDe("Petit"), -1);
}

// Trié sur les disciplines, un inspecteur dont la nouvelle discipline déplace la ligne finit la saisie :
// la cellule suivante serait celle d'un autre inspecteur.
TEST_F(ListesAgents, DisciplinesQuiDeplacentLaLigne) {
    ASSERT_TRUE(CreerDiscipline("MATH", "Mathematiques"));
    ASSERT_TRUE(CreerDiscipline("HIST", "Histoire"));
    ASSERT_TRUE(CreerDiscipline("PHYS", "Physique"));
    // EXPECT is used because the fatal ASSERT macros cannot appear in a function that returns a
    // value.
    const auto discipline = [](const char* code) {
        EXPECT_TRUE(DisciplinesChercherParCode(code));
        return StockageNumeroRecordCourant(UniteDisciplines().Table());
    };
    for (const auto& [nom, code] : {std::pair{"Garnier", "MATH"}, std::pair{"Roux", "HIST"}}) {
        ASSERT_TRUE(CreerAgent(nom, "A"));
        // The function and the record number below both concern the agent just created, which
        // CreerAgent leaves current.
        ASSERT_TRUE(ModifierFonctionAgent(RecupererFonctionIPR()));
        const uint32_t agent = StockageNumeroRecordCourant(UniteAgents().Table());
        TTableauIndices t;
        t.AjouterEnFin(discipline(code));
        ASSERT_TRUE(CreerRelationsAgentDiscipline(agent, &t));
    }
    ExtraireTousAgents();
    Montrer(kVueRessourceInspecteurs);
    F()->Liste->DefinirColonneTri(1, "ColInspecteurDiscipline");
    F()->Actualiser();
    // Sorted on disciplines, Roux (Histoire) comes before Garnier (Mathematiques). Without this
    // starting order, the opposite check after the change would not prove a move.
    ASSERT_LT(LigneDe("Roux"), LigneDe("Garnier"));
    const uint32_t physique = discipline("PHYS");
    DialoguesEcrans.SelectionnerDisciplines = [physique](QWidget*, std::vector<uint32_t>& d) {
        d = {physique};
        return true;
    };
    // Physique sorts after Mathematiques, so Roux drops below Garnier and the entry must stop. The
    // address is bait: if the entry went on, it would be typed into a cell of whichever member is
    // now on that row.
    Editer("ColInspecteurDiscipline", LigneDe("Roux"), {"1 rue Haute"});
    ASSERT_TRUE(Aller("Roux", "A"));
    EXPECT_EQ(Texte(FormaterDisciplinesAgentCourant), "Physique");
    EXPECT_LT(LigneDe("Garnier"), LigneDe("Roux"));
    // Both members are checked, since a stray address could land on either the one that moved or
    // the one that took its row.
    for (const char* nom : {"Garnier", "Roux"}) {
        ASSERT_TRUE(Aller(nom, "A"));
        EXPECT_EQ(Texte(LireAdresse1AgentCourant), "") << nom;
    }
}

// Trié sur la première ligne d'adresse, une ligne tapée et quittée par Tab qui déplace la ligne du membre
// finit la saisie ; restée en place, Tab passe à la ligne suivante du membre.
TEST_F(ListesAgents, AdresseQuiDeplaceLaLigne) {
    // The letters leave room on both sides of Zola's "c": Aubert starts at "b", stays first with
    // "a" and goes past Zola with "d".
    for (const auto& [nom, adresse] : {std::pair{"Aubert", "b"}, std::pair{"Zola", "c"}}) {
        ASSERT_TRUE(CreerAgent(nom, "A"));
        ASSERT_TRUE(ModifierAdresse1Agent(adresse));
    }
    ExtraireTousAgents();
    Montrer(kVueRessourcePersonnels);
    F()->Liste->DefinirColonneTri(1, "ColPersonnelAdresse1");
    F()->Actualiser();
    ASSERT_LT(LigneDe("Aubert"), LigneDe("Zola"));
    // chaque saisie reçoit le texte suivant puis Tab ; les textes épuisés, Échap
    const auto tabuler = [&](const std::string& nom, std::deque<std::string> textes) {
        QTimer minuteur;
        QObject::connect(&minuteur, &QTimer::timeout, [&] {
            TChampsSaisieSimple* champ = ChampSaisieSimple.data();
            if (!champ || !champ->isVisible() || champ->property("tvlRepondu").toBool()) return;
            // The mark is kept on the widget itself, so a field is answered once however many
            // ticks see it; the next text waits for a field without the mark.
            champ->setProperty("tvlRepondu", true);
            if (textes.empty()) return QTest::keyClick(champ, Qt::Key_Escape);
            champ->selectAll();
            QTest::keyClicks(champ, QString::fromLatin1(textes.front().c_str()));
            // The text leaves the queue before Tab is sent, since Tab is what may open the next
            // field.
            textes.pop_front();
            QTest::keyClick(champ, Qt::Key_Tab);
        });
        minuteur.start(5);
        auto* client = F()->Liste->Liste->Client();
        QTest::mouseClick(client, Qt::LeftButton, {}, Centre("ColPersonnelAdresse1", LigneDe(nom)));
        QTest::mouseDClick(client, Qt::LeftButton, {}, Centre("ColPersonnelAdresse1", LigneDe(nom)));
        TVL_ATTENDRE_QUE(!ChampSaisieSimple || !ChampSaisieSimple->isVisible());
        EXPECT_TRUE(!ChampSaisieSimple || !ChampSaisieSimple->isVisible());
        QApplication::processEvents();
    };
    const auto adresses = [&](const std::string& nom) {
        EXPECT_TRUE(Aller(nom, "A"));
        return Texte(LireAdresse1AgentCourant) + "|" + Texte(LireAdresse2AgentCourant);
    };
    tabuler("Aubert", {"a", "rue A"});
    EXPECT_EQ(adresses("Aubert"), "a|rue A") << "not moved: Tab goes on to line 2";
    tabuler("Aubert", {"d", "rue D"});
    EXPECT_EQ(adresses("Aubert"), "d|rue A");
    EXPECT_EQ(adresses("Zola"), "c|") << "moved: nothing typed into the member now in its place";
    EXPECT_LT(LigneDe("Zola"), LigneDe("Aubert"));
}

// Les cellules de fonction et de civilité d'un membre existant ouvrent leurs fenêtres de choix ; la
// fonction des inspecteurs n'est jamais donnée ici, et un choix annulé ne change rien.
TEST_F(ListesAgents, FonctionEtCiviliteParLeursChoix) {
    ASSERT_TRUE(CreerFonction("Documentaliste", true));
    const uint32_t documentaliste = StockageNumeroRecordCourant(UniteFonctions().Table());
    TTableStockage* civilites = UniteCivilites().Table();
    // The second civility record is used, read from the table so that the choice is a real record
    // number.
    ASSERT_TRUE(StockageAllerAuPremier(civilites, 0));
    ASSERT_TRUE(StockageAllerAuSuivant(civilites, 0));
    const uint32_t civilite = StockageNumeroRecordCourant(civilites);
    // One value is taken per opening of the window: the inspectors' function, to be refused; zero,
    // which the hook reports as a cancelled choice; then the one to be stored. A fourth opening
    // would read an empty queue.
    std::deque<uint32_t> fonctions = {RecupererFonctionIPR(), 0, documentaliste};
    int choixCivilite = 0;
    DialoguesEcrans.ChoisirFonction = [&](QWidget*, uint32_t& f) {
        f = fonctions.front();
        fonctions.pop_front();
        return f != 0;
    };
    DialoguesEcrans.ChoisirCivilite = [&](QWidget*, uint32_t& c) {
        ++choixCivilite;
        c = civilite;
        return true;
    };
    Montrer(kVueRessourcePersonnels);
    auto clic = [&](const char* colonne) {
        QTest::mouseClick(F()->Liste->Liste->Client(), Qt::LeftButton, {}, Centre(colonne, LigneDe("Petit")));
        QTest::mouseDClick(F()->Liste->Liste->Client(), Qt::LeftButton, {}, Centre(colonne, LigneDe("Petit")));
        QApplication::processEvents();
    };
    // The member is found again on each call, because the row lookup in clic changes the current
    // agent.
    const auto fonction = [&] {
        EXPECT_TRUE(Aller("Petit", "Jean"));
        return FonctionAgent(StockageNumeroRecordCourant(UniteAgents().Table()));
    };
    const uint32_t avant = fonction();
    clic("ColPersonnelFonction");
    EXPECT_EQ(fonction(), avant) << "the inspectors' function refused";
    EXPECT_NE(LigneDe("Petit"), -1) << "still a staff member";
    clic("ColPersonnelFonction");
    EXPECT_EQ(fonction(), avant) << "cancelled";
    clic("ColPersonnelFonction");
    EXPECT_EQ(fonction(), documentaliste);
    EXPECT_TRUE(fonctions.empty());
    clic("ColPersonnelCivilite");
    EXPECT_EQ(choixCivilite, 1);
    ASSERT_TRUE(Aller("Petit", "Jean"));
    EXPECT_EQ(AgentCourant().Civilite, civilite);
}

// Les commandes du menu donnent une civilité ou une fonction à chaque membre sélectionné par les fenêtres
// de choix ; grisées hors de leur liste, sans membre sélectionné ou sans le droit ; la fonction des
// inspecteurs n'est jamais donnée, un choix annulé ne change rien.
TEST_F(ListesAgents, CommandesDuMenuSurLaSelection) {
    ASSERT_TRUE(CreerAgent("Roux", "Lea"));
    ASSERT_TRUE(CreerAgent("Blanc", "Yves"));
    ExtraireTousAgents();
    ASSERT_TRUE(CreerAgent("Garnier", "Paul"));
    ASSERT_TRUE(ModifierFonctionAgent(RecupererFonctionIPR()));
    ExtraireTousAgents();
    ASSERT_TRUE(CreerFonction("Documentaliste", true));
    const uint32_t documentaliste = StockageNumeroRecordCourant(UniteFonctions().Table());
    TTableStockage* civilites = UniteCivilites().Table();
    ASSERT_TRUE(StockageAllerAuPremier(civilites, 0));
    ASSERT_TRUE(StockageAllerAuSuivant(civilites, 0));
    const uint32_t civilite = StockageNumeroRecordCourant(civilites);
    // One value is used per command, not per selected member, so a single choice serves both Roux
    // and Blanc. Zero stands for a cancelled window.
    std::deque<uint32_t> fonctions = {RecupererFonctionIPR(), 0, documentaliste};
    std::deque<uint32_t> civilitesChoisies = {0, civilite, civilite};
    DialoguesEcrans.ChoisirFonction = [&](QWidget*, uint32_t& f) {
        f = fonctions.front();
        fonctions.pop_front();
        return f != 0;
    };
    DialoguesEcrans.ChoisirCivilite = [&](QWidget*, uint32_t& c) {
        c = civilitesChoisies.front();
        civilitesChoisies.pop_front();
        return c != 0;
    };
    const char* commandes[] = {"CmdAffecterCivilitePersonnels", "CmdAffecterFonctionPersonnels", "CmdAffecterCiviliteInspecteurs"};
    // One character per command, in the order of commandes: "110" means that both staff commands
    // are active and the inspectors' one is greyed.
    const auto actives = [&] {
        std::string a;
        for (const char* c : commandes) a += RegistreCoquille().Active(c) ? '1' : '0';
        return a;
    };
    const auto de = [&](const std::string& nom, const std::string& prenoms) {
        EXPECT_TRUE(Aller(nom, prenoms));
        return std::pair{AgentCourant().Civilite, FonctionAgent(StockageNumeroRecordCourant(UniteAgents().Table()))};
    };
    // Petit's civility and function are kept to show at the end that an unselected member was left
    // untouched.
    const auto avantPetit = de("Petit", "Jean");
    Montrer(kVueRessourcePersonnels);
    EXPECT_EQ(actives(), "000") << "no member selected";
    auto* client = F()->Liste->Liste->Client();
    QTest::mouseClick(client, Qt::LeftButton, {}, Centre("ColPersonnelNom", LigneDe("Roux")));
    QTest::mouseClick(client, Qt::LeftButton, Qt::ControlModifier, Centre("ColPersonnelNom", LigneDe("Blanc")));
    QApplication::processEvents();
    ASSERT_EQ(F()->Liste->NombreLignesSelectionnees(), 2);
    EXPECT_EQ(actives(), "110");
    // The two rows are still selected, so the change from "110" to "000" comes from the user's
    // rights alone. The secretary is connected again before the commands are run.
    ASSERT_TRUE(connexion.Connecter(kSansPersonnel));
    EXPECT_EQ(actives(), "000") << "without the right";
    ASSERT_TRUE(connexion.Connecter(essai::kSecretaire));

    // civilité : annulée, puis choisie
    EXPECT_TRUE(RegistreCoquille().Executer("CmdAffecterCivilitePersonnels"));
    EXPECT_EQ(de("Roux", "Lea").first, 0u);
    EXPECT_TRUE(RegistreCoquille().Executer("CmdAffecterCivilitePersonnels"));
    EXPECT_EQ(de("Roux", "Lea").first, civilite);
    EXPECT_EQ(de("Blanc", "Yves").first, civilite);
    // fonction : celle des inspecteurs refusée, annulée, puis choisie
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(RegistreCoquille().Executer("CmdAffecterFonctionPersonnels"));
    EXPECT_TRUE(fonctions.empty());
    EXPECT_EQ(de("Roux", "Lea").second, documentaliste);
    EXPECT_EQ(de("Blanc", "Yves").second, documentaliste);
    EXPECT_EQ(de("Petit", "Jean"), avantPetit) << "not selected";
    EXPECT_NE(LigneDe("Roux"), -1) << "still staff";
    EXPECT_EQ(F()->Liste->NombreLignesSelectionnees(), 2) << "the selection survives the refresh";
    test::SauverImage(&fenetre, "liste-personnels-affectations");

    // la liste des inspecteurs : sa seule commande, la civilité
    Montrer(kVueRessourceInspecteurs);
    QTest::mouseClick(F()->Liste->Liste->Client(), Qt::LeftButton, {}, Centre("ColInspecteurNom", LigneDe("Garnier")));
    QApplication::processEvents();
    EXPECT_EQ(actives(), "001");
    EXPECT_TRUE(RegistreCoquille().Executer("CmdAffecterCiviliteInspecteurs"));
    // The pair also checks that giving a civility leaves the inspector's function as it was.
    EXPECT_EQ(de("Garnier", "Paul"), std::pair(civilite, RecupererFonctionIPR()));
    EXPECT_TRUE(civilitesChoisies.empty());
}

// Les clés de tri : les valeurs vides en dernier ; les marques de l'e-mail et des parents trient sur ce
// que montrent leurs cellules, cochées d'abord ; une colonne sans clé trie par nom, jamais par la clé de
// la colonne triée avant.
TEST_F(ListesAgents, ClesDeTri) {
    ASSERT_TRUE(CreerAgent("Aubert", "Luc"));
    ASSERT_TRUE(CreerAgent("Zola", "Emile"));
    // These changes apply to the current agent, so Zola's are made right after its creation and
    // Aubert's only after Aller.
    ASSERT_TRUE(ModifierEmailAgent("emile.zola@exemple.fr"));
    ASSERT_TRUE(ModifierAutorisationEmailAgent(true));
    ASSERT_TRUE(ModifierExpediteursAutorisesAgent(2));
    ASSERT_TRUE(ModifierAutorisationSanctionAgent(false));
    ASSERT_TRUE(Aller("Aubert", "Luc"));
    ASSERT_TRUE(ModifierAutorisationSanctionAgent(true));
    ExtraireTousAgents();
    Montrer(kVueRessourcePersonnels);
    const auto zolaDAbord = [&](const char* colonne) {
        // The sort column is set directly and the keys recomputed, without a click on a title;
        // LigneDe then reads the resulting order.
        F()->ColonneTri = colonne;
        F()->CalculerCles();
        return LigneDe("Zola") < LigneDe("Aubert");
    };
    const struct {
        const char* colonne;
        bool zolaDAbord;
    } cas[] = {
        {"ColPersonnelNom", false},        {"ColPersonnelEmail", true},        {"ColPersonnelAutoSanction", false},
        {"ColPersonnelEmail", true},       {"ColPersonnelCodeUsr", false},     {"ColPersonnelDestEmail", true},
        {"ColPersonnelEmail", true},       {"ColPersonnelCorrespParentEleve", true}, {"ColPersonnelAdresse1", false},
    };
    // The order of the rows matters. The e-mail column puts Zola first, so when
    // ColPersonnelCodeUsr follows it and gives Aubert first, the order comes from the name and not
    // from the previous key. In ColPersonnelAdresse1 both addresses are empty, and the name
    // decides again.
    for (const auto& c : cas) EXPECT_EQ(zolaDAbord(c.colonne), c.zolaDAbord) << c.colonne;
}

// La cellule de correspondance des parents : un clic pose ou retire le bit des parents dans les détails
// du membre quand il a une adresse e-mail ; sans elle, la cellule est grise et le clic ne change rien.
TEST_F(ListesAgents, CorrespondanceDesParents) {
    Montrer(kVueRessourcePersonnels);
    ASSERT_TRUE(F()->Liste->EstColonneNommeeAffichee("ColPersonnelCorrespParentEleve") ||
                F()->Liste->LireNumeroColonne("ColPersonnelCorrespParentEleve") > 0);
    // The column has to be displayed for Centre to find its cell, and editable for the click to
    // act; Disposer then lays the list out again.
    F()->Liste->AfficherColonneNommee("ColPersonnelCorrespParentEleve", true);
    F()->Liste->DefinirColonneNommeeEditable("ColPersonnelCorrespParentEleve", true);
    F()->Disposer();
    QApplication::processEvents();
    auto clic = [&] {
        const QPoint p = Centre("ColPersonnelCorrespParentEleve", LigneDe("Petit"));
        QTest::mouseClick(F()->Liste->Liste->Client(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(F()->Liste->Liste->Client(), Qt::LeftButton, {}, p);
        QApplication::processEvents();
    };
    auto bits = [&] {
        EXPECT_TRUE(Aller("Petit", "Jean"));
        const uint32_t infos = AgentCourant().InfosAgent;
        // 0xFF marks a member without an information record, which keeps that case distinct from a
        // record whose bits are all zero.
        return infos ? ExpediteursInfosAgentDe(infos) : uint8_t(0xFF);
    };
    ASSERT_TRUE(Aller("Petit", "Jean"));
    std::string email;
    LireEmailAgentCourant(email);
    ASSERT_TRUE(email.empty());
    const uint8_t avant = bits();
    clic();
    EXPECT_EQ(bits(), avant) << "no address: nothing";
    ASSERT_TRUE(Aller("Petit", "Jean"));
    ASSERT_TRUE(ModifierEmailAgent("jean.petit@exemple.fr"));
    ActualiserListePersonnels();
    clic();
    // The value goes from 2 after this click to 0 after the next, so the same click sets the
    // parents' bit and then removes it.
    EXPECT_EQ(bits(), 2);
    test::SauverImage(&fenetre, "liste-personnels-parents");
    clic();
    EXPECT_EQ(bits(), 0);
}

} // namespace
} // namespace tvl
