// Les listes de choix de la fiche d'identité : les combos des lieux et des formations, la création
// refusée d'un doublon, la suppression d'un élément utilisé par un élève après la question, la
// correction d'une formation par la commande de sa table (journalisée) et refusée sur un doublon.
#include <gtest/gtest.h>

#include <QComboBox>
#include <string>
#include <vector>

#include "UtilisateursEssai.h"
#include "basefile/CreationBase.h"
#include "basefile/EnteteBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/EtatFenetre.h"
#include "controls/VclDialogue.h"
#include "objectdb/Traduction.h"
#include "people/pupils/picklists/ListesChoixIdentite.h"
#include "recordstore/Commandes.h"
#include "recordstore/Stockage.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlEtablissement.h"
#include "tables/personnes/TvlLieu.h"
#include "tables/structure/TvlMEF.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/UniteTable.h"

namespace tvl {
namespace {

// Runs the identity-sheet choice lists against a fresh in-memory scenario: a new empty base, a
// connected secretary, one class and one pupil. Message boxes are replaced by a recorder that
// answers from a queue, and the table network hooks by stubs that note which command is running.
// The tests then create, correct and delete list entries and check the return value, the messages,
// the journal and the stored record. Creation leaves the table's cursor on the new record, and
// correction and deletion act on the record under that cursor, so the tests position it before
// each such call.
class ListesChoix : public ::testing::Test {
public:
    // Texts of the boxes shown, oldest first; tests clear it between steps so that a check covers
    // one action.
    std::vector<std::string> messages;
    // Answers to give to the next boxes, consumed from the front; when empty, the default reply of
    // the hook applies.
    std::vector<int> reponses;
    std::vector<std::string> journal;
    TProcAfficherMessage ancien;
    uint32_t eleve = 0;
    // la secrétaire, avec les droits du programme
    ::essai::DroitsDuProgramme droits;
    ::essai::ConnexionEssai connexion;

    void SetUp() override {
        // Saved before any assertion can end SetUp, because TearDown still runs after a failed
        // ASSERT and puts this value back.
        ancien = ProcAfficherMessage;
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            messages.push_back(texte);
            if (!reponses.empty()) {
                const int r = reponses.front();
                reponses.erase(reponses.begin());
                return r;
            }
            // With no queued answer the box is accepted: OK if it has that button, otherwise Yes.
            // A test that needs a refusal must therefore queue mrNo, as nothing else produces one.
            return int((boutons & mbOK) ? vcl::mrOk : vcl::mrYes);
        };
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
        ASSERT_TRUE(CreerClasse("6A"));
        ASSERT_TRUE(CreerEleve("DURAND", "Marie", StockageNumeroRecordCourant(UniteClasses().Table()), 39000));
        eleve = StockageNumeroRecordCourant(UniteEleves().Table());
        // Locks are granted at once and releasing them does nothing, so table commands can run
        // without another workstation.
        ReseauTables.Verrouiller = [](bool, uint8_t) { return true; };
        ReseauTables.Deverrouiller = [](bool) {};
        // Notes the name of the command on the stack at the moment a change is signalled, which
        // lets a test tell by which command a record was changed. The lambda captures the fixture,
        // hence the reset in TearDown before the fixture goes away.
        ReseauTables.Signaler = [this](uint8_t, int32_t, uint32_t) { journal.push_back(NomCommandeEmpilee(1)); };
    }
    void TearDown() override {
        ReinitialiserReseauTables();
        FermerBase();
        ProcAfficherMessage = ancien;
    }
    // Item texts in display order, blank first entry included, so one comparison checks content,
    // order and count.
    static std::vector<std::string> Textes(QComboBox& c) {
        std::vector<std::string> t;
        for (int i = 0; i < c.count(); ++i) t.push_back(c.itemText(i).toStdString());
        return t;
    }
};

TEST_F(ListesChoix, CreationDUnDoublon) {
    const std::string refus = TraduireCle("TvlConstNomDejaDansListe");
    // The rows share one base and run in order: a row expecting false relies on the entry created
    // by an earlier row. Moving or removing a true row changes the result of those after it.
    struct Cas {
        ListeChoix liste;
        std::vector<std::string> valeurs;
        // Expected result. For establishments, changing just the last value from Lyon to Paris is
        // enough to be accepted, so the whole set of values counts; for places, "lyon" is refused
        // after "Lyon", so case does not distinguish them.
        bool cree;
    } cas[] = {
        {ListeChoix::Etablissements, {"", "CLG", "Jean Moulin", "Lyon"}, true},
        {ListeChoix::Etablissements, {"", "CLG", "Jean Moulin", "Lyon"}, false},
        {ListeChoix::Etablissements, {"", "CLG", "Jean Moulin", "Paris"}, true},
        {ListeChoix::Lieux, {"Lyon"}, true},
        {ListeChoix::Lieux, {"lyon"}, false},
        {ListeChoix::Statuts, {"Externe libre"}, true},
        {ListeChoix::Statuts, {"Externe libre"}, false},
        {ListeChoix::Formations, {"100", "10", "SIXIEME"}, true},
        {ListeChoix::Formations, {"100", "10", "SIXIEME"}, false},
        {ListeChoix::Classes, {"6B"}, true},
        {ListeChoix::Classes, {"6B"}, false},
    };
    for (const Cas& c : cas) {
        messages.clear();
        EXPECT_EQ(CreerDansListeChoix(c.liste, c.valeurs), c.cree) << c.valeurs.back();
        // A refusal shows exactly one message, the duplicate one, and a successful creation shows
        // none.
        EXPECT_EQ(messages, c.cree ? std::vector<std::string>{} : std::vector<std::string>{refus}) << c.valeurs.back();
    }
}

TEST_F(ListesChoix, SuppressionDUnLieuUtilise) {
    ASSERT_TRUE(CreerDansListeChoix(ListeChoix::Lieux, {"Lyon"}));
    const uint32_t lyon = StockageNumeroRecordCourant(UniteLieux().Table());
    ASSERT_TRUE(CreerDansListeChoix(ListeChoix::Lieux, {"Annecy"}));
    const uint32_t annecy = StockageNumeroRecordCourant(UniteLieux().Table());
    StockageAllerAuRecord(UniteEleves().Table(), eleve);
    // Makes the pupil refer to Lyon by record number, while Annecy stays unreferenced; the two
    // deletions below differ by this alone.
    ASSERT_TRUE(ModifierChampEleve(ChampEleve::LieuNaissance, lyon));

    // The deletion takes no record number, so the cursor, left on Annecy by the last creation, has
    // to be brought back to Lyon.
    StockageAllerAuRecord(UniteLieux().Table(), lyon);
    reponses = {vcl::mrNo};
    EXPECT_FALSE(SupprimerDansListeChoix(ListeChoix::Lieux));
    ASSERT_EQ(messages.size(), 1u);
    // The warning that the place is in use and the request for confirmation arrive in one box,
    // joined by a line break, hence a single recorded message.
    EXPECT_EQ(messages[0], TraduireCle("TvlAffInfosEleveIdentLieuUtiliseDansFicheDUnEleve") + "\r\n" +
                               TraduireCle("TvlAffInfosEleveIdentLieuConfirmerSuppressionLieu"));
    EXPECT_TRUE(StockageAllerAuRecord(UniteLieux().Table(), lyon)) << "answered no: kept";

    messages.clear();
    StockageAllerAuRecord(UniteLieux().Table(), annecy);
    EXPECT_TRUE(SupprimerDansListeChoix(ListeChoix::Lieux));
    EXPECT_TRUE(messages.empty()) << "a place no pupil refers to goes without a question";
    EXPECT_FALSE(ChercherLieuParLibelle("Annecy"));

    // Same record as in the refused attempt, now answered Yes, so the answer alone explains the
    // different outcome.
    StockageAllerAuRecord(UniteLieux().Table(), lyon);
    reponses = {vcl::mrYes};
    EXPECT_TRUE(SupprimerDansListeChoix(ListeChoix::Lieux));
    // Read the pupil again after the deletion: the birthplace must be back to 0, the value for no
    // place, and not keep the number of a deleted record.
    StockageAllerAuRecord(UniteEleves().Table(), eleve);
    EXPECT_EQ(EleveCourant().LieuNaissance, 0u) << "the pupil's reference goes with it";
}

TEST_F(ListesChoix, CorrectionDUneFormation) {
    ASSERT_TRUE(CreerDansListeChoix(ListeChoix::Formations, {"100", "10", "SIXIEME"}));
    const uint32_t sixieme = StockageNumeroRecordCourant(UniteMefs().Table());
    ASSERT_TRUE(CreerDansListeChoix(ListeChoix::Formations, {"101", "10", "CINQUIEME"}));
    const uint32_t cinquieme = StockageNumeroRecordCourant(UniteMefs().Table());

    // Drops what the two creations signalled, so that the entries checked below come from the
    // correction.
    journal.clear();
    // Column numbers start at 1 and follow the order of the creation values: 3 is the label, 1 the
    // formation code. The cursor is still on the second formation, created last.
    EXPECT_TRUE(ModifierDansListeChoix(ListeChoix::Formations, 3, "5EME"));
    EXPECT_EQ(MefCourant().Libelle.Texte(), "5EME");
    EXPECT_FALSE(journal.empty());
    // Several signals are accepted for one correction, provided each was sent under the table's
    // own modify command.
    for (const std::string& j : journal) EXPECT_EQ(j, NomDeCommande(CM_MODIFIER_MEF));

    // les deux clés deviendraient égales : refusé, rien ne change
    ASSERT_TRUE(ModifierDansListeChoix(ListeChoix::Formations, 3, "SIXIEME"));
    journal.clear();
    messages.clear();
    // The records are now 100/10/SIXIEME and 101/10/SIXIEME. Sharing the label was allowed because
    // the codes differed; turning 101 into 100 would make all three values match. Unlike a refused
    // creation, this refusal shows no message.
    EXPECT_FALSE(ModifierDansListeChoix(ListeChoix::Formations, 1, "100"));
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(messages.empty());
    StockageAllerAuRecord(UniteMefs().Table(), cinquieme);
    EXPECT_EQ(MefCourant().CodeFormation.Texte(), "101");

    QComboBox combo;
    // Both formations now carry the same label, so the selections below can succeed only by record
    // number, not by text.
    RemplirComboFormations(&combo);
    EXPECT_EQ(Textes(combo), (std::vector<std::string>{"", "SIXIEME", "SIXIEME"}));
    SelectionnerFormationDansCombo(cinquieme, &combo);
    EXPECT_EQ(combo.currentIndex(), 2);
    SelectionnerFormationDansCombo(sixieme, &combo);
    EXPECT_EQ(combo.currentIndex(), 1);
    // Record 0 stands for no formation and must bring the combo back from entry 1 to the blank
    // one.
    SelectionnerFormationDansCombo(0, &combo);
    EXPECT_EQ(combo.currentText().toStdString(), "");
}

TEST_F(ListesChoix, ComboDesLieux) {
    // Created out of alphabetical order, so the sorted combo cannot be mistaken for creation
    // order. Paris comes last, which leaves the cursor on it for the check that filling the combo
    // does not move it.
    for (const char* l : {"Lyon", "Annecy", "Paris"}) ASSERT_TRUE(CreerDansListeChoix(ListeChoix::Lieux, {l}));
    const uint32_t paris = StockageNumeroRecordCourant(UniteLieux().Table());
    QComboBox combo;
    RemplirComboLieux(&combo);
    EXPECT_EQ(Textes(combo), (std::vector<std::string>{"", "Annecy", "Lyon", "Paris"}));
    EXPECT_EQ(StockageNumeroRecordCourant(UniteLieux().Table()), paris) << "the cursor is kept";
    SelectionnerLieuDansCombo(paris, &combo);
    EXPECT_EQ(combo.currentIndex(), 3);
    // No such record exists in this base. The combo is on entry 3 at this point, so index 0 shows
    // that an unknown number resets the selection instead of leaving the previous one.
    SelectionnerLieuDansCombo(9999, &combo);
    EXPECT_EQ(combo.currentIndex(), 0);
}

} // namespace
} // namespace tvl
