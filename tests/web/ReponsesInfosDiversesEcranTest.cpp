// The answers tree of a news item as a secretary made on the users screen drives it with the mouse
// and the keyboard, on a school made on disk: a level of two classes and a group, thirty pupils in
// the first class. Choices clicked in the answer columns (a yes/no item, a multiple-choice list), an
// answer given on the web left as it is, the answers of a level deleted (a pupil in a class and the
// group of that level counted once), the counts and shares of an item that asks for no answer;
// each time the base is saved, closed and read again.
#include <gtest/gtest.h>

#include <QStyle>
#include <QTest>
#include <optional>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "UtilisateursEssai.h"
#include "app/ComptesALEcran.h"
#include "basefile/EssaiBaseDisque.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDialogue.h"
#include "marks/ReponsesInfo.h"
#include "recordstore/ConsultationReseau.h"
#include "recordstore/Stockage.h"
#include "tables/EtatBase.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/web/TvlChoixReponse.h"
#include "tables/web/TvlInformationsDiverses.h"
#include "tables/web/TvlRelationsInternet.h"
#include "web/ReponsesInfosDiversesInternet.h"

using namespace tvl;

namespace {
namespace reponsesinfosecran {

constexpr ::essai::CompteEssai kSecretaireReponses{"SR", "ECOLE"};
// Every date in these tests is an offset in whole days from this one: the item runs from +0 to
// +200, answers are dated +20, and the calendar and memberships end at +306.
constexpr double kDebutReponses = 46265; // 1 September 2026
// A fixed today, day 100, so that results don't depend on the machine's date. It falls after the
// answers given by Repondre (+20) and inside the item's period and the memberships.
double AujourdhuiReponses() { return kDebutReponses + 100; }

// A choice set as the answers table keeps it, bit n for choice n.
uint64_t Bits(std::initializer_list<int> choix) {
    // Bits({1, 3}) gives 2 + 8 = 10; an empty list gives 0. The tests number choices from 1, so
    // bit 0 stays clear.
    uint64_t b = 0;
    for (int c : choix) b |= uint64_t(1) << c;
    return b;
}

// Makes the school in SetUp, then gives the tests three kinds of helpers: those that write items
// and answers to the base, those that drive the open screen by row and column, and those that read
// back either the base or the tree. The void helpers use ASSERT macros, which only leave the
// helper itself, so callers wrap them in ASSERT_NO_FATAL_FAILURE to stop the test too.
class ReponsesInfosDiversesEcran : public essai::BaseSurDisque {
protected:
    // The guards are members, so they are built on the hooks before SetUp replaces them.
    essai::GardeCrochet<TProcAfficherMessage> gardeMessages{ProcAfficherMessage};
    essai::GardeCrochet<AdministrationPourEcrans> ecrans_{AdministrationEcrans};
    essai::GardeCrochet<TDispositionFenetrePrincipale*> gardeDisposition{DispositionFenetrePrincipale};
    essai::GardeCrochet<double (*)()> aujourdhui_{AujourdhuiPeriodes};
    essai::DroitsDuProgramme droits;
    QTemporaryDir dossierProfils;
    // Optional because the connection can only be built once SetUp has written the accounts file
    // it opens; TearDown ends it before the base class cleans up.
    std::optional<essai::ConnexionEssai> connexion;
    TDispositionFenetrePrincipale disposition;
    std::unique_ptr<QWidget> hote;
    std::vector<std::string> messages;
    // Pupils' record numbers in order of creation, counted from 0: eleves[0] is ELEVE01, and
    // eleves[30] is ELEVE31, the first of 3B.
    std::vector<uint32_t> eleves;
    uint32_t classeA = 0, classeB = 0, groupe = 0;

    void SetUp() override {
        PreparerCoquille();
        // Answers yes to every question and keeps its text. No dialog blocks the test, a confirmed
        // deletion goes ahead, and the tests can check what was asked.
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(texte);
            return int(vcl::mrYes);
        };
        AujourdhuiPeriodes = AujourdhuiReponses;
        // Set before the new base is saved; Rouvrir later opens this same file name.
        choix = Chemin("Ecole.TVL");
        ASSERT_TRUE(EnregistrerNouvelleBaseSous(false, true));
        const std::string profils = dossierProfils.filePath("Tvl2007.Profils").toStdString();
        // The accounts must exist on disk before the connection opens the file, and the secretary
        // must be connected before the access checks below.
        ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(profils, {{kSecretaireReponses, "Secretaire reponses", "Secretariat reponses"}}));
        connexion.emplace(essai::ConnexionDonnees::FichierExistant{profils});
        ASSERT_TRUE(connexion->Connecter(kSecretaireReponses));
        ASSERT_TRUE(ModeAccesEnModification());
        // Checked here so that a missing right shows up as a setup failure rather than as clicks
        // that do nothing.
        ASSERT_TRUE(AdministrationEcrans.AutoriseSaisieActualites());
        disposition.ClasseLargeur = 3;
        // The global keeps a pointer to a member, so the layout has to live as long as the screen
        // uses it.
        DispositionFenetrePrincipale = &disposition;
        CalendrierBase c = LireCalendrier();
        c.PremierJour = kDebutReponses;
        c.DernierJour = kDebutReponses + 306;
        EcrireCalendrier(c);
        // the new base may hold the level already
        NiveauxCreer("3EME", true);
        // Looked up by name rather than taken from the current record, since the creation above
        // may have found the level already there. If no level bears the name the number stays 0
        // and the assertion stops the setup.
        uint32_t niveau = 0;
        ParcourirNumeros(UniteNiveaux().Table(), [&] {
            if (NiveauCourant().Nom.Texte() == "3EME") niveau = StockageNumeroRecordCourant(UniteNiveaux().Table());
            return niveau != 0;
        });
        ASSERT_NE(niveau, 0u);
        // The loop goes over the two members' addresses, so one body creates both classes and
        // stores each number in its own field.
        for (uint32_t* c : {&classeA, &classeB}) {
            ASSERT_TRUE(CreerClasse(c == &classeA ? "3A" : "3B"));
            *c = StockageNumeroRecordCourant(UniteClasses().Table());
            // A new class may already stand in the right level; it is moved only if it doesn't.
            // The change applies to the class just created, which is still the current record.
            if (ClasseCourante().Niveau != niveau) {
                ASSERT_TRUE(ModifierNiveauClasse(niveau));
            }
        }
        ASSERT_TRUE(GroupesCreer("LATIN"));
        groupe = StockageNumeroRecordCourant(UniteGroupes().Table());
        // Pupils 1 to 30 go to 3A, 31 and 32 to 3B, which gives the 30 and 32 found in the
        // expected counts. Numbers are padded to two digits so that alphabetical order is also the
        // order of creation.
        for (int i = 1; i <= 32; ++i) {
            Eleve e;
            ElevesInitialiserEnregistrement(e);
            e.Nom.Affecter(std::string("ELEVE") + (i < 10 ? "0" : "") + std::to_string(i));
            ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
            eleves.push_back(StockageNumeroRecordCourant(UniteEleves().Table()));
            // Membership runs over the same days as the calendar, so it covers the fixed today.
            ASSERT_TRUE(CreerRelationClasseEleve(i <= 30 ? classeA : classeB, eleves.back(), kDebutReponses, kDebutReponses + 306));
        }
        // the first pupil of each class learns Latin
        for (uint32_t e : {eleves[0], eleves[30]}) ASSERT_TRUE(GroupeAjouterEleve(e, groupe, kDebutReponses, kDebutReponses + 306));
        hote = std::make_unique<QWidget>();
        // Wide enough for the answer columns beside the tree, and shown because the mouse tests
        // need cells with real positions.
        hote->resize(520, 900);
        hote->show();
        // Drops whatever the setup asked or said, so that a test counts only its own messages.
        messages.clear();
    }
    // The screen goes before the widget that hosts it, and the connection before the base class's
    // own cleanup.
    void TearDown() override {
        MasquerReponsesInfosDiverses();
        FinaliserReponsesInfosDiversesInternet();
        LibererFichesOuvertes();
        hote.reset();
        connexion.reset();
        essai::BaseSurDisque::TearDown();
    }

    // An item addressed to both classes and the group.
    uint32_t Item(const std::string& titre, uint8_t genre, uint32_t enumere = 0) {
        // EXPECT and not ASSERT: a helper that returns a value can't use the ASSERT macros, which
        // return nothing.
        EXPECT_TRUE(InformationDiverseCreer(0, enumere, titre, titre + " ?", "La direction", genre, kDebutReponses, kDebutReponses,
                                            kDebutReponses + 200, true, 0, 100));
        // Read straight after the creation, while the new item is still the current record.
        const uint32_t info = InformationDiverseCouranteNumero();
        for (uint32_t c : {classeA, classeB}) EXPECT_TRUE(CreerRelationInfoDiverseClasse(c, info));
        // The group's two pupils are thus reached twice, through their class and through LATIN,
        // which is what the once-only counts rely on.
        EXPECT_TRUE(RelationGroupeInfosDiversesCreer(info, groupe));
        return info;
    }
    uint32_t Liste(const std::string& nom, bool multiple, std::initializer_list<const char*> choix) {
        EXPECT_TRUE(EnumereCreer(nom, multiple));
        // Taken before the choices are created, as each of them needs the number of its list.
        const uint32_t liste = StockageNumeroRecordCourant(UniteEnumeres().Table());
        int rang = 0;
        // Ranks start at 1, so the first name is choice 1 and shows in answer column 0. For Midi,
        // Soir, Jamais, column 2 is choice 3.
        for (const char* c : choix) EXPECT_TRUE(CreerChoixReponse(liste, ++rang, c));
        return liste;
    }
    // Writes an answer directly to the base, without the screen. The last argument says whether it
    // came from the web, which decides if the screen may change it.
    void Repondre(uint32_t info, uint32_t eleve, uint64_t choix, bool web) {
        uint8_t ensemble[7];
        // Lowest byte first: choice 5 is the value 32 in byte 0, choice 8 would be the value 1 in
        // byte 1. Seven bytes hold choices 0 to 55; higher bits are dropped.
        for (int i = 0; i < 7; ++i) ensemble[i] = uint8_t(choix >> (8 * i));
        ASSERT_TRUE(ReponseQuestionnaireCreer(info, eleve, ensemble, kDebutReponses + 20, 0, web));
    }
    // The pupil's answer to the item as the base holds it: its choices, or nothing.
    std::optional<uint64_t> Reponse(uint32_t info, uint32_t eleve) {
        const auto r = LireEnregistrement<ReponseQuestionnaire>(UniteReponsesQuestionnaire(), ReponseQuestionnaireDe(info, eleve));
        // No record and an empty set are different results: an item that asks for no answer stores
        // a record whose set is 0, while a pupil who never answered gives nullopt.
        if (!r) return std::nullopt;
        uint64_t b = 0;
        // The reverse of the split in Repondre; the cast to 64 bits comes before the shift, which
        // would otherwise overflow an int for the upper bytes.
        for (int i = 0; i < 7; ++i) b |= uint64_t(r->ReponseEnumere[i]) << (8 * i);
        return b;
    }

    // Reads the global at each call, so no test keeps a pointer to a screen that Rouvrir has put
    // away.
    TFicheInternetReponsesInfosDiverses* F() const { return FicheInternetReponsesInfosDiverses; }
    void Montrer(uint32_t info) {
        // The screen is given no item number: it shows the current record, so the item has to be
        // made current first.
        ASSERT_TRUE(StockageAllerAuRecord(UniteInformationsDiverses().Table(), info));
        AfficherReponsesInfosDiverses(hote.get());
        ActualiserReponsesInfosDiverses();
        ASSERT_NE(F(), nullptr);
        // Lets the pending layout and paint events run before a test asks for cell positions.
        QApplication::processEvents();
    }
    // The grid row of the shown row of that kind and label.
    int Ligne(int32_t genre, const std::string& libelle) const {
        // Rows are searched in the list as now unfolded, so a pupil of a folded class is not
        // found. The result is the index plus 1, since row 0 of the grid is its heading: Lignes[0]
        // is row 1. Not found gives -1.
        for (size_t i = 0; i < F()->Lignes.size(); ++i)
            if (F()->Lignes[i].Ligne.Genre == genre && F()->Lignes[i].Libelle == libelle) return int(i) + 1;
        return -1;
    }
    // The point is relative to the list's client widget, the one that must receive the click. It
    // holds only for the current scroll position.
    static QPoint Centre(TVyxCustomList* l, int col, int row) {
        vcl::TRect r;
        l->RectangleCellule(col, row, r);
        return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    void DoubleCliquer(TVyxCustomList* l, int col, int row) {
        // Turns the -1 of a row not found into a failure here, instead of a click somewhere else.
        ASSERT_GE(row, 1);
        // Brings the row into view with up to three rows above it: row 10 makes 7 the first
        // visible, row 2 makes it 1, never the heading. The cell's centre is computed only
        // afterwards, once the scroll has been handled.
        l->EcrirePremiereLigneVisible(std::max(1, row - 3));
        QApplication::processEvents();
        QTest::mouseDClick(l->Client(), Qt::LeftButton, {}, Centre(l, col, row));
        QApplication::processEvents();
    }
    TVyxCustomList* Arbre() const { return F()->ListeReponsesInfosDiverses->Liste; }
    // The tree and the answer columns are two lists with the same row numbers, which is why
    // CliquerChoix can use a row found by Ligne.
    TVyxCustomList* Colonnes() const { return F()->ListeParticipationsInfosDiverses; }
    // A level, then a class, opened with a double click on its label.
    void Deplier(int32_t genre, const std::string& libelle) { DoubleCliquer(Arbre(), 0, Ligne(genre, libelle)); }
    // A double click on the pupil's cell of that answer column (0 the first).
    void CliquerChoix(const std::string& eleve, int colonne) { DoubleCliquer(Colonnes(), colonne, Ligne(kReponsesEleve, eleve)); }
    std::string Participation(int32_t genre, const std::string& libelle) const {
        const int l = Ligne(genre, libelle);
        // A row not shown gives "?", which matches no expected count, rather than an index below
        // zero. The texts found end with a space, as in "1/30 ".
        return l < 1 ? std::string("?") : ReponsesInfoTexteReponses(F()->Lignes[size_t(l - 1)].Ligne);
    }
    // Puts the screen away before the base under it is closed, then saves, closes and opens the
    // file again. What a test reads afterwards comes from disk, and the screen must be shown again
    // before it is used.
    void Rouvrir() {
        MasquerReponsesInfosDiverses();
        LibererFichesOuvertes();
        ASSERT_TRUE(EnregistrerBase(0));
        FermerBase();
        ASSERT_TRUE(OuvrirBase(Chemin("Ecole.TVL"), false)) << (messages.empty() ? "" : messages.back());
    }
    uint32_t ItemNomme(const std::string& titre) {
        uint32_t n = 0;
        // Giving true ends the walk at the first title that matches exactly; with no match the
        // result is 0.
        ParcourirNumeros(UniteInformationsDiverses().Table(), [&] {
            if (InformationDiverseCourante().Titre.Texte() == titre) n = InformationDiverseCouranteNumero();
            return n != 0;
        });
        return n;
    }
};

// Clicks on one pupil's cells, in order, and the choices his answer holds after each (none: no answer).
struct CasChoixReponses {
    const char* Nom;
    bool Multiple;
    // Each pair is a column and the answer expected after that click. Clicks build on one another,
    // and the last expected value is also the one looked for after reopening.
    std::vector<std::pair<int, std::optional<uint64_t>>> Clics;
};

TEST_F(ReponsesInfosDiversesEcran, ChoixCliquesParEleve) {
    const uint32_t multiple = Liste("Repas", true, {"Midi", "Soir", "Jamais"});
    const CasChoixReponses cas[] = {
        // yes creates {1}, yes again deletes it, no gives {2}
        {"oui-non", false, {{0, Bits({1})}, {0, std::nullopt}, {1, Bits({2})}}},
        // two options give a set of two; one of them again takes it out
        {"liste", true, {{0, Bits({1})}, {2, Bits({1, 3})}, {0, Bits({3})}}},
    };
    for (const CasChoixReponses& c : cas) {
        SCOPED_TRACE(c.Nom);
        // The two titles differ ("Sortie" and "Sortie liste"), because both items are in the base
        // during the second case and ItemNomme finds them by title.
        const uint32_t info = c.Multiple ? Item(std::string("Sortie ") + c.Nom, kReponseListe, multiple) : Item("Sortie", kReponseOuiNon);
        ASSERT_NO_FATAL_FAILURE(Montrer(info));
        EXPECT_EQ(F()->NombreColonnesReponses(), c.Multiple ? 3 : 2);
        // The level must be opened first: the row of 3A isn't in the list until then.
        ASSERT_NO_FATAL_FAILURE(Deplier(kReponsesNiveau, "3EME"));
        ASSERT_NO_FATAL_FAILURE(Deplier(kReponsesClasse, "3A"));
        ASSERT_GT(Ligne(kReponsesEleve, "ELEVE05"), 0);
        for (const auto& [colonne, attendu] : c.Clics) {
            ASSERT_NO_FATAL_FAILURE(CliquerChoix("ELEVE05", colonne));
            EXPECT_EQ(Reponse(info, eleves[4]), attendu) << colonne;
            const bool repondu = attendu.has_value();
            // Only one pupil ever answers, so the count moves between 0 and 1 over the 30 of the
            // class and the 32 of all classes. A second choice in the same answer must not make it
            // 2.
            EXPECT_EQ(Participation(kReponsesClasse, "3A"), repondu ? "1/30 " : "0/30 ");
            EXPECT_EQ(Participation(kReponsesTotal, "Tous"), repondu ? "1/32 " : "0/32 ");
        }
        // the rows opened stay open, and the pupil's choice shows in the rows above him
        const LigneReponsesInfo a = F()->Lignes[size_t(Ligne(kReponsesClasse, "3A") - 1)].Ligne;
        // The share is taken among the answers, not the pupils: one answer out of one holds the
        // final choice, hence 100 %, although only 1 of 30 pupils answered.
        EXPECT_EQ(ReponsesInfoPourcentageChoix(a, c.Multiple ? 3 : 2), "100 % ");
        test::SauverImage(F()->PanelFenetreReponsesInfosDiverses, std::string("reponses-infos-diverses-") + c.Nom + "-SR-secretaire");
        ASSERT_NO_FATAL_FAILURE(Rouvrir());
        EXPECT_EQ(Reponse(ItemNomme(c.Multiple ? std::string("Sortie ") + c.Nom : "Sortie"), eleves[4]), c.Clics.back().second);
    }
    // These clicks should raise no question; since the hook says yes silently, this is what would
    // reveal one.
    for (const std::string& m : messages) ADD_FAILURE() << m;
}

TEST_F(ReponsesInfosDiversesEcran, ReponseDuWebNonModifiable) {
    const uint32_t info = Item("Sortie", kReponseOuiNon);
    // The only difference from an answer entered at the school is the last argument.
    ASSERT_NO_FATAL_FAILURE(Repondre(info, eleves[1], Bits({1}), true));
    ASSERT_NO_FATAL_FAILURE(Montrer(info));
    ASSERT_NO_FATAL_FAILURE(Deplier(kReponsesNiveau, "3EME"));
    ASSERT_NO_FATAL_FAILURE(Deplier(kReponsesClasse, "3A"));
    const int ligne = Ligne(kReponsesEleve, "ELEVE02");
    ASSERT_GT(ligne, 0);
    EXPECT_TRUE(F()->Lignes[size_t(ligne - 1)].Ligne.Drapeau) << "marked as given on the web";
    // Both ways of changing it are tried: column 0 is the choice already held, which would
    // otherwise delete the answer, and column 1 would replace it.
    for (int colonne : {0, 1}) ASSERT_NO_FATAL_FAILURE(CliquerChoix("ELEVE02", colonne));
    EXPECT_EQ(Reponse(info, eleves[1]), Bits({1}));
    EXPECT_EQ(Participation(kReponsesClasse, "3A"), "1/30 ");
    // its cells are grey, the school's white, once another row is selected
    QTest::mouseClick(Arbre()->Client(), Qt::LeftButton, {}, Centre(Arbre(), 0, Ligne(kReponsesTotal, "Tous")));
    QApplication::processEvents();
    // Grabbed from the client widget, so the cell rectangles can be used directly as image
    // coordinates.
    const QImage image = Colonnes()->Client()->grab().toImage();
    vcl::TRect r;
    Colonnes()->RectangleCellule(1, ligne, r);
    // Two pixels inside the corner, to read the background and not the border or the text. The row
    // below, ELEVE03, has no web answer and serves as the comparison.
    EXPECT_EQ(image.pixelColor(r.Left + 2, r.Top + 2), QColor(225, 225, 225));
    Colonnes()->RectangleCellule(1, ligne + 1, r);
    EXPECT_EQ(image.pixelColor(r.Left + 2, r.Top + 2), QColor(Qt::white));
    ASSERT_NO_FATAL_FAILURE(Rouvrir());
    EXPECT_EQ(Reponse(info, eleves[1]), Bits({1}));
}

TEST_F(ReponsesInfosDiversesEcran, SuppressionPourUnNiveau) {
    const uint32_t info = Item("Sortie", kReponseOuiNon);
    // the first pupil is in 3A and in the group: three rows under the level, one answer
    for (size_t i : {size_t(0), size_t(2), size_t(30), size_t(31)}) ASSERT_NO_FATAL_FAILURE(Repondre(info, eleves[i], Bits({1}), false));
    ASSERT_NO_FATAL_FAILURE(Montrer(info));
    // Two answers in 3A, two in 3B. Adding up the rows 3A, 3B and LATIN would give 6 out of 34, as
    // ELEVE01 and ELEVE31 are also in the group.
    EXPECT_EQ(Participation(kReponsesTotal, "Tous"), "4/32 ");
    EXPECT_EQ(Participation(kReponsesNiveau, "3EME"), "4/32 ");
    // Works from the number of the level's row, so the level needn't be unfolded.
    const std::vector<uint32_t> sous = ReponsesInfoElevesSous(F()->Lignes[size_t(Ligne(kReponsesNiveau, "3EME") - 1)].Numero);
    EXPECT_EQ(std::count(sous.begin(), sous.end(), eleves[0]), 1) << "a pupil of a class and a group of the level, once";
    EXPECT_EQ(sous.size(), 32u);
    // the level chosen with the keyboard, from the total
    QTest::mouseClick(Arbre()->Client(), Qt::LeftButton, {}, Centre(Arbre(), 0, Ligne(kReponsesTotal, "Tous")));
    // The level is the row just under the total, so one press selects it.
    QTest::keyClick(Arbre(), Qt::Key_Down);
    QApplication::processEvents();
    ASSERT_NE(F()->LigneChoisie(), nullptr);
    EXPECT_EQ(F()->LigneChoisie()->Libelle, "3EME");
    ASSERT_TRUE(F()->BoutonSupprimerReponses->isVisible());
    ASSERT_TRUE(F()->BoutonSupprimerReponses->isEnabled());
    QTest::mouseClick(F()->BoutonSupprimerReponses, Qt::LeftButton);
    QApplication::processEvents();
    // Exactly one question for the whole level, not one for each class or pupil; the hook answers
    // yes to it.
    ASSERT_EQ(messages.size(), 1u) << messages.back();
    // The text is in a single-byte encoding, where \xE9 is the accented e. The escape stops at the
    // p, which isn't a hexadecimal digit.
    EXPECT_EQ(messages[0], "Voulez-vous vraiment supprimer les r\xE9ponses du niveau 3EME ?");
    // All 32 pupils are checked, including those who had no answer to begin with.
    for (uint32_t e : eleves) EXPECT_FALSE(Reponse(info, e)) << e;
    EXPECT_EQ(Participation(kReponsesNiveau, "3EME"), "0/32 ");
    // With no answer left under the level there is nothing to delete.
    EXPECT_FALSE(F()->BoutonSupprimerReponses->isEnabled());
    ASSERT_NO_FATAL_FAILURE(Rouvrir());
    EXPECT_EQ(LireEnregistrement<ReponseQuestionnaire>(UniteReponsesQuestionnaire(), 1), std::nullopt);
    // The reopened file must hold no answer record at all, not merely empty ones.
    EXPECT_EQ(StockageNombreRecords(UniteReponsesQuestionnaire().Table()), 0u);
}

TEST_F(ReponsesInfosDiversesEcran, SuppressionRefuseeEnConsultation) {
    const uint32_t info = Item("Sortie", kReponseOuiNon);
    for (size_t i : {size_t(2), size_t(3)}) ASSERT_NO_FATAL_FAILURE(Repondre(info, eleves[i], Bits({1}), false));
    ASSERT_NO_FATAL_FAILURE(Montrer(info));
    ASSERT_EQ(Participation(kReponsesTotal, "Tous"), "2/32 ");
    // the station falls into consultation while the screen is open
    essai::GardeCrochet<bool> consultation{ReseauConsultationChoisie};
    // Set after the screen was built with its button enabled, so the refusal has to come when the
    // button is clicked.
    ReseauConsultationChoisie = true;
    QTest::mouseClick(Arbre()->Client(), Qt::LeftButton, {}, Centre(Arbre(), 0, Ligne(kReponsesTotal, "Tous")));
    QApplication::processEvents();
    ASSERT_TRUE(F()->BoutonSupprimerReponses->isVisible());
    ASSERT_TRUE(F()->BoutonSupprimerReponses->isEnabled());
    QTest::mouseClick(F()->BoutonSupprimerReponses, Qt::LeftButton);
    QApplication::processEvents();
    for (size_t i : {size_t(2), size_t(3)}) EXPECT_EQ(Reponse(info, eleves[i]), Bits({1})) << i;
    // The rows must not be emptied ahead of a deletion that was refused.
    EXPECT_EQ(Participation(kReponsesTotal, "Tous"), "2/32 ") << "the tree says what the base holds";
}

TEST_F(ReponsesInfosDiversesEcran, ListeLongueAlignee) {
    const uint32_t liste = Liste("Ateliers", false, {"Danse", "Chant", "Echecs", "Theatre", "Cuisine", "Robotique"});
    const uint32_t info = Item("Ateliers du jeudi", kReponseListe, liste);
    // Choice 5 lies beyond the four columns visible at first.
    ASSERT_NO_FATAL_FAILURE(Repondre(info, eleves[0], Bits({5}), false));
    ASSERT_NO_FATAL_FAILURE(Montrer(info));
    ASSERT_NO_FATAL_FAILURE(Deplier(kReponsesNiveau, "3EME"));
    ASSERT_NO_FATAL_FAILURE(Deplier(kReponsesClasse, "3A"));
    // six choices, four shown: the answer columns scroll sideways, their bar under the rows, and the
    // tree stops where their rows stop
    EXPECT_EQ(F()->ListeParticipationsInfosDiverses->ScrollBars(), TScrollStyle::ssBoth);
    // The thickness of a scroll bar depends on the platform's style, so it is asked for and not
    // written as a number.
    const int barre = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    EXPECT_EQ(F()->ListeReponsesInfosDiverses->height() + barre, F()->ListeParticipationsInfosDiverses->height());
    // Asking for the last row as the first visible one pushes the list to the end of its range.
    // That is where two lists showing different numbers of rows would drift apart.
    Colonnes()->EcrirePremiereLigneVisible(Colonnes()->RowCount());
    QApplication::processEvents();
    EXPECT_EQ(Arbre()->TopRow(), Colonnes()->TopRow()) << "the rows stay side by side at the end";
    test::SauverImage(F()->PanelFenetreReponsesInfosDiverses, "reponses-infos-diverses-liste-longue-SR-secretaire");
}

TEST_F(ReponsesInfosDiversesEcran, LecturesDouzeSurTrente) {
    const uint32_t info = Item("Reunion", kReponseAucune);
    // Pupils ELEVE02 to ELEVE13, all in 3A. The set is 0: for this kind of item the record alone
    // means the pupil has read it.
    for (size_t i = 0; i < 12; ++i) ASSERT_NO_FATAL_FAILURE(Repondre(info, eleves[i + 1], 0, true));
    ASSERT_NO_FATAL_FAILURE(Montrer(info));
    ASSERT_NO_FATAL_FAILURE(Deplier(kReponsesNiveau, "3EME"));
    const int ligne = Ligne(kReponsesClasse, "3A");
    ASSERT_GT(ligne, 0);
    const LigneReponsesInfo& a = F()->Lignes[size_t(ligne - 1)].Ligne;
    EXPECT_EQ(ReponsesInfoTexteReponses(a), "12/30 ");
    // 12 of 30 is 40 %, and the 18 others make 60 %. Index 1 stands for those who answered, index
    // 2 for those who did not, and only the larger side is the majority.
    EXPECT_EQ(ReponsesInfoPourcentageReponses(a, 1), "40 % ");
    EXPECT_EQ(ReponsesInfoPourcentageReponses(a, 2), "60 % ");
    EXPECT_FALSE(ReponsesInfoMajoritaire(a, 1));
    EXPECT_TRUE(ReponsesInfoMajoritaire(a, 2));
    // Asked relative to the panel, so the result doesn't depend on whether the windows around it
    // are shown.
    EXPECT_FALSE(F()->ListeParticipationsInfosDiverses->isVisibleTo(F()->PanelFenetreReponsesInfosDiverses));
    EXPECT_EQ(F()->ListeReponsesInfosDiverses->LireNomColonneAffichee(2), "ColLuReponseAucune");
    test::SauverImage(F()->PanelFenetreReponsesInfosDiverses, "reponses-infos-diverses-lus-SR-secretaire");
}

TEST_F(ReponsesInfosDiversesEcran, ClasseSansNiveauCompteeUneFois) {
    ASSERT_TRUE(CreerClasse("ATELIER"));
    const uint32_t atelier = StockageNumeroRecordCourant(UniteClasses().Table());
    // A new class may be given a level at its creation; 0 takes it out of any level.
    if (ClasseCourante().Niveau != 0) {
        ASSERT_TRUE(ModifierNiveauClasse(0));
    }
    // ELEVE06 and ELEVE07 stay in 3A as well, but the item is addressed to ATELIER alone, so the
    // total is 2 and not 32.
    for (size_t i : {size_t(5), size_t(6)}) ASSERT_TRUE(CreerRelationClasseEleve(atelier, eleves[i], kDebutReponses, kDebutReponses + 306));
    struct Cas {
        const char* Nom;
        uint8_t Genre;
    } cas[] = {{"oui-non", kReponseOuiNon}, {"texte", kReponseTextuelle}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Created directly because Item would also address it to 3A, 3B and the group.
        ASSERT_TRUE(InformationDiverseCreer(0, 0, std::string("Atelier ") + c.Nom, "?", "", c.Genre, kDebutReponses, kDebutReponses,
                                            kDebutReponses + 200, true, 0, 100));
        const uint32_t info = InformationDiverseCouranteNumero();
        ASSERT_TRUE(CreerRelationInfoDiverseClasse(atelier, info));
        ASSERT_NO_FATAL_FAILURE(Repondre(info, eleves[5], c.Genre == kReponseOuiNon ? Bits({1}) : 0, false));
        ASSERT_TRUE(StockageAllerAuRecord(UniteInformationsDiverses().Table(), info));
        // Builds the rows for the current item without any screen, so the total can be checked for
        // both kinds.
        ReponsesInfoConstruire();
        // the total, shown or not, counts each pupil once
        uint32_t total = 0;
        // The callback captures nothing and gets its result out through the pointer passed along.
        // Returning true stops the walk at the total's row.
        ReponsesInfoParcourir(
            [](void* p) {
                if (ReponsesInfoCourante().Genre != kReponsesTotal) return false;
                *static_cast<uint32_t*>(p) = StockageNumeroRecordCourant(ReponsesInfoTable());
                return true;
            },
            &total);
        LigneArbreReponsesInfo tous;
        ASSERT_TRUE(ReponsesInfoLireLigne(total, tous));
        EXPECT_EQ(ReponsesInfoTexteReponses(tous.Ligne), "1/2 ");
        // The same count taken from the pupils themselves; this text has no space at the end.
        EXPECT_EQ(ReponsesInfoCompterEleves(0), "1/2");
        // on the screen, with no level row to open, the class shows under the total and folds with it
        ASSERT_NO_FATAL_FAILURE(Montrer(info));
        EXPECT_GT(Ligne(kReponsesClasse, "ATELIER"), 0);
        if (c.Genre == kReponseOuiNon) {
            EXPECT_EQ(Participation(kReponsesTotal, "Tous"), "1/2 ");
            // With no level in between, the class hangs directly from the total: the first double
            // click hides it and the second brings it back.
            ASSERT_NO_FATAL_FAILURE(Deplier(kReponsesTotal, "Tous"));
            EXPECT_LT(Ligne(kReponsesClasse, "ATELIER"), 0);
            ASSERT_NO_FATAL_FAILURE(Deplier(kReponsesTotal, "Tous"));
            EXPECT_GT(Ligne(kReponsesClasse, "ATELIER"), 0);
            ASSERT_NO_FATAL_FAILURE(Deplier(kReponsesClasse, "ATELIER"));
            EXPECT_GT(Ligne(kReponsesEleve, "ELEVE06"), 0);
        }
    }
}

// The layout of the columns for a host's width, the text answers (a = 0) and the others (a = 4).
TEST(LargeursReponsesInfosDiverses, ColonnesSelonLHote) {
    struct Cas {
        int Hote;
        uint8_t Genre;
        int Colonne, Libelle;
    } cas[] = {
        {520, kReponseOuiNon, 69, 142},
        {170, kReponseOuiNon, 19, 42},
        {160, kReponseListe, 19, 42},
        {300, kReponseTextuelle, 92, 185},
    };
    for (const Cas& c : cas) {
        // In the expected values the label takes twice a column plus 4 (2 x 69 + 4 = 142), but
        // plus 1 for text answers (2 x 92 + 1 = 185).
        const LargeursReponsesInfosDiverses l = CalculerLargeursReponsesInfosDiverses(c.Hote, c.Genre, 17);
        EXPECT_EQ(l.Colonne, c.Colonne) << c.Hote;
        EXPECT_EQ(l.Libelle, c.Libelle) << c.Hote;
    }
}

} // namespace reponsesinfosecran
} // namespace
