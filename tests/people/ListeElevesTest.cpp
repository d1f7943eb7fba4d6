// La liste des élèves comme un utilisateur s'en sert : la sous-vue 5 dans un hôte, les lignes des
// élèves extraits (les historiques sur l'onglet des données seulement), la sélection dans l'ordre des
// lignes gardée d'un tri à l'autre, un tri sans règle dit une fois, la ligne de création au clavier,
// le changement de classe par la commande, la suppression qui garde sélectionnés les élèves gardés ;
// la base vérifiée après, et les images de la liste dans build/test-artifacts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <iostream>
#include <QHBoxLayout>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "UtilisateursEssai.h"
#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/CommunicationPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/NotesPourEcrans.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "foundation/Codage.h"
#include "foundation/DateHeure.h"
#include "people/pupils/ColonnesEleve.h"
#include "people/pupils/EcnEleve.h"
#include "recordstore/Stockage.h"
#include "tables/CrochetsTables.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "people/pupils/picklists/ListesChoixIdentite.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/EssaiTables.h"
#include "tables/personnes/TvlEnumerations.h"
#include "tables/services/TvlMatieres.h"
#include "tables/notes/TvlExamenScolaire.h"
#include "tables/personnes/TvlRegimeEleve.h"
#include "tables/personnes/TvlRelationMatiereEleve.h"
#include "platform/windows/CodePages.h"
#include "controls/DialoguesPourEcrans.h"
#include "people/DialoguesPourPersonnes.h"
#include "controls/PersonnesPourEcrans.h"

#include "GrilleElevesEssai.h"
#include "controls/VueRessourceEssai.h"

namespace tvl {
namespace {

TVyxStringList* Grille() { return test::GrilleEleves(); }

// Les noms des lignes, dans l'ordre affiché.
std::vector<std::string> Noms() {
    // An empty result means either no sort table yet or a list without rows. The tests compare
    // against it directly, so a closed list reads as empty rather than crashing.
    std::vector<std::string> v;
    TTableStockage* t = listeeleves::TableTriEleves;
    if (!t) return v;
    // Both tables are put back where they were, because the tests go on to use the current pupil
    // after reading the names.
    TPositionSauvee g(t), ge(UniteEleves().Table());
    // Positions in the sort index start at 1 and include the record count, so five rows are read
    // as 1 to 5.
    for (uint32_t p = 1; p <= StockageNombreRecords(t); ++p) {
        StockageAllerALaPosition(t, kIndexTriElevesLignes, p);
        // A sort row is used here only for its pupil's record number, so the pupil's own record
        // must be made current before the name is read.
        StockageAllerAuRecord(UniteEleves().Table(), EnregistrementCourant<LigneTriEleve>(t).Eleve);
        v.push_back(EleveCourant().Nom.Texte());
    }
    return v;
}

// Gives an empty string when the record cannot be reached, for instance after a deletion, and
// leaves the current pupil as it was.
std::string NomDe(uint32_t eleve) {
    TPositionSauvee g(UniteEleves().Table());
    return StockageAllerAuRecord(UniteEleves().Table(), eleve) ? EleveCourant().Nom.Texte() : std::string();
}

QPoint CentreListeEleves(int col, int row) { return test::CentreCelluleEleves(col, row); }

// Chaque nouvelle saisie simple reçoit le texte suivant puis Entrée ; ensuite, Échap.
class SaisiesListeEleves {
public:
    // A timer does the typing because the click that opens a field may not return until the field
    // is answered. Each tick looks at the field now open, and the answers are used in the order
    // given.
    explicit SaisiesListeEleves(std::deque<std::string> textes) : textes_(std::move(textes)) {
        QObject::connect(&minuteur_, &QTimer::timeout, [this] {
            TChampsSaisieSimple* champ = ChampSaisieSimple.data();
            // The tvlRepondu mark sits on the field itself, so a field that stays open over
            // several ticks gets one answer. A field opened later has no mark and takes the next
            // text.
            if (!champ || !champ->isVisible() || champ->property("tvlRepondu").toBool()) return;
            champ->setProperty("tvlRepondu", true);
            // With no text left, Escape closes the field, so a chain of cells longer than expected
            // ends instead of waiting for ever.
            if (textes_.empty()) {
                QTest::keyClick(champ, Qt::Key_Escape);
                return;
            }
            champ->selectAll();
            QTest::keyClicks(champ, QString::fromLatin1(textes_.front().c_str()));
            // The text leaves the queue before Return is sent, so whatever Return opens meets the
            // next text and not this one again.
            textes_.pop_front();
            QTest::keyClick(champ, Qt::Key_Return);
        });
        minuteur_.start(5);
    }

private:
    std::deque<std::string> textes_;
    QTimer minuteur_;
};

int ColonneListeEleves(const std::string& nom) { return test::ColonneEleves(nom); }

// Each test starts from a new base holding two classes and five pupils, signed in as the secretary
// on the data tab, with the message box replaced by a recorder. The pupil list is not shown until
// the test calls Montrer, so that hooks, tab and user can be set first. The globals changed here
// are restored by the guard members or by TearDown.
class ListeEleves : public ::testing::Test {
public:
    // les crochets remis à ce que les modules ont posé, quoi que l'essai y ait mis
    essai::GardeCrochet<TProcAfficherMessage> gardeMessages{ProcAfficherMessage};
    essai::GardeCrochet<DialoguesPourEcrans> gardeDialogues{DialoguesEcrans};
    essai::GardeCrochet<PersonnesPourEcrans> gardePersonnes{PersonnesEcrans};
    // Collects the text of each message the code under test displays, in order. An empty vector is
    // how a test shows that nothing was refused or asked.
    std::vector<std::string> messages;
    // Answers for the coming messages, used from the front. Once it is empty, the default answer
    // of the recorder applies.
    std::deque<int> reponses;
    TProcAfficherMessage ancien;
    QWidget fenetre;
    QWidget* hote = nullptr;
    uint32_t classeA = 0, classeB = 0;
    // Record numbers in order of creation, which is not row order: 0 MARTIN, 1 BERNARD, 2 DUBOIS,
    // 3 THOMAS, 4 ROBERT. Sorted by name, the rows are 1, 2, 0, 4, 3, so the first row is
    // eleves[1].
    std::vector<uint32_t> eleves;
    TDispositionFenetrePrincipale disposition;
    TDispositionFenetrePrincipale* ancienneDisposition = nullptr;
    essai::ConnexionEssai connexion;

    void SetUp() override {
        // le tri de la liste comme au démarrage, quel que soit celui qu'un essai précédent a laissé
        ColonnesTriEleves = {"ColEleveNom", "ColElevePrenom"};
        ancien = ProcAfficherMessage;
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            messages.push_back(texte);
            if (!reponses.empty()) {
                const int r = reponses.front();
                reponses.pop_front();
                return r;
            }
            // Without a queued answer, a message that has an OK button gets mrOk and any other
            // gets mrYes, so a confirmation is accepted unless the test queues a refusal.
            return int((boutons & mbOK) ? vcl::mrOk : vcl::mrYes);
        };
        ancienneDisposition = DispositionFenetrePrincipale;
        // The global now points into this fixture, so TearDown must put the old pointer back
        // before the object is destroyed.
        DispositionFenetrePrincipale = &disposition;
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        ASSERT_TRUE(connexion.Connecter(essai::kSecretaire));
        // Tab 1 is the data tab, the one with the full set of columns, the pupils of past years
        // and the creation row. The list takes the tab into account when it is shown, so a test
        // that changes it hides the view and shows it again.
        OngletCourant = 1;
        ASSERT_TRUE(CreerClasse("6A"));
        classeA = StockageNumeroRecordCourant(UniteClasses().Table());
        ASSERT_TRUE(CreerClasse("6B"));
        classeB = StockageNumeroRecordCourant(UniteClasses().Table());
        const char* noms[] = {"MARTIN", "BERNARD", "DUBOIS", "THOMAS", "ROBERT"};
        const char* prenoms[] = {"Paul", "Anne", "Zoe", "Luc", "Eva"};
        // Chosen so that the order by birth differs from both the order by name and the order of
        // creation: DUBOIS 38800, MARTIN 39000, ROBERT 39100, THOMAS 39200, BERNARD 39500.
        const double naissances[] = {39000, 39500, 38800, 39200, 39100};
        for (int i = 0; i < 5; ++i) {
            // The first three pupils go to 6A and the last two to 6B. Creation leaves the new
            // pupil current, which is how its number is read next.
            ASSERT_TRUE(CreerEleve(noms[i], prenoms[i], i < 3 ? classeA : classeB, naissances[i]));
            eleves.push_back(StockageNumeroRecordCourant(UniteEleves().Table()));
        }
        hote = test::PoserHoteDeVues(fenetre, 1000, 330);
        ASSERT_NE(FicheListeEleves(), nullptr);
    }
    void TearDown() override {
        // The order matters: the view is deactivated, then the views are closed, and the base goes
        // last, so no view is left open on tables that are gone.
        Montrer(0);
        RegistreCoquille().FermerVues();
        FermerBase();
        OngletCourant = 0;
        DispositionFenetrePrincipale = ancienneDisposition;
        // The selection is global and holds record numbers of this base, which would mean nothing
        // to the next test.
        SelectionRessources.Reinitialiser();
    }
    // Hides the view now shown, if there is one, then shows the one asked for. Zero only hides,
    // and calling it with nothing shown does nothing, which lets TearDown call it in any state.
    void Montrer(int vue) {
        if (VueRessourceCourante != 0) {
            const TVueCoquille& v = RegistreCoquille().VueRessource(VueRessourceCourante);
            // The current view is cleared before its deactivation runs, so code called from there
            // already sees that no view is shown. The reference to the view was taken first, while
            // the number was still known.
            VueRessourceCourante = 0;
            if (v.Desactiver) v.Desactiver();
        }
        if (vue == 0) return;
        test::MontrerVueRessource(fenetre, hote, vue);
    }
    std::vector<uint32_t> Selection() { return SelectionRessources[kVueRessourceEleves].OrdreSelection(); }
    // The row counts the fixed rows, so callers add FixedRows() to the rank of a pupil, which
    // starts at 0.
    void Cliquer(int row, Qt::KeyboardModifiers m = Qt::NoModifier) {
        // A click below the visible area would hit no cell and the test would fail later for an
        // unclear reason. Row 3, for example, needs a client area taller than four default rows. A
        // failed ASSERT leaves this helper only, not the test that called it.
        ASSERT_GT(Grille()->Client()->height(), (row + 1) * Grille()->DefaultRowHeight())
            << Grille()->Client()->width() << "x" << Grille()->Client()->height() << " host " << hote->width() << "x" << hote->height();
        QTest::mouseClick(Grille()->Client(), Qt::LeftButton, m, CentreListeEleves(0, row));
        QApplication::processEvents();
    }
};

// The same five pupils are shown under three settings, the data tab, another tab and the letters
// window, to check which rows, columns and options each one allows.
TEST_F(ListeEleves, SousVueInscriteEtLignesDesElevesExtraits) {
    EXPECT_TRUE(RegistreCoquille().VueRessourceEnregistree(kVueRessourceEleves));
    // un élève d'une année passée : listé sur l'onglet des données seulement, jamais compté
    StockageAllerAuRecord(UniteEleves().Table(), eleves[4]);
    // This acts on the current pupil, hence the move to ROBERT just before.
    ASSERT_TRUE(ModifierHistoriqueEleve(true));
    disposition.ClasseLargeur = 5;
    Montrer(kVueRessourceEleves);
    EXPECT_EQ(Noms(), (std::vector<std::string>{"BERNARD", "DUBOIS", "MARTIN", "ROBERT", "THOMAS"}));
    // Five rows are listed but ROBERT, now a past pupil, is left out of the second number, which
    // gives 5/4.
    EXPECT_EQ(FicheListeEleves()->LabelEleves->Caption(), win::FromQString(QString::fromUtf8("Élèves")) + " : 5/4");
    EXPECT_EQ(FicheListeEleves()->TitreSelectionListeEleves->Caption(), "0");
    EXPECT_GE(Grille()->LireNumeroColonne("ColEleveNaissance"), 0) << "data tab: the full set of columns";
    test::SauverImage(&fenetre, "liste-eleves-donnees");

    Montrer(0);
    OngletCourant = 4;
    Montrer(kVueRessourceEleves);
    EXPECT_EQ(Noms(), (std::vector<std::string>{"BERNARD", "DUBOIS", "MARTIN", "THOMAS"}));
    // A negative column number means that the grid does not have the column at all.
    EXPECT_LT(Grille()->LireNumeroColonne("ColEleveNaissance"), 0) << "another tab: the reduced set";
    EXPECT_GE(Grille()->LireNumeroColonne("ColEleveMotDePasse"), 0);
    EXPECT_EQ(FicheListeEleves()->ListeEleves->NombreTris(), 1);
    EXPECT_FALSE(Grille()->VyxOptions() & AvecCreation) << "read-only outside the data tab";
    test::SauverImage(&fenetre, "liste-eleves-bulletins");

    // la fenêtre des courriers ne liste personne
    Montrer(0);
    OngletCourant = 8;
    essai::GardeCrochet<CommunicationPourEcrans> garde(CommunicationEcrans);
    // The tab number alone is not enough to empty the list here; the hook has to report the
    // letters tab as active. The guard puts the former hook back at the end of the test.
    CommunicationEcrans.OngletCourriersActif = [] { return true; };
    Montrer(kVueRessourceEleves);
    EXPECT_TRUE(Noms().empty());
}

// Ctrl+clic sur deux lignes : la sélection est dans l'ordre des lignes ; un tri par date de naissance
// la garde, dans le nouvel ordre.
TEST_F(ListeEleves, SelectionGardeeDUnTriALAutre) {
    Montrer(kVueRessourceEleves);
    const int fixes = Grille()->FixedRows();
    Cliquer(fixes + 2);                       // MARTIN
    // The lower row is clicked first on purpose: MARTIN then BERNARD must come out as BERNARD then
    // MARTIN, which a selection kept in click order would not give.
    Cliquer(fixes + 0, Qt::ControlModifier);  // BERNARD
    ASSERT_EQ(Selection().size(), 2u);
    EXPECT_EQ(NomDe(Selection()[0]), "BERNARD");
    EXPECT_EQ(NomDe(Selection()[1]), "MARTIN");
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), Selection()[0]));
    EXPECT_EQ(EnregistrementSaisieEleve.CleFichier, EleveCourant().CleFichier) << "the edit buffer is the first selected pupil's record";
    EXPECT_EQ(EnregistrementSaisieEleve.Nom.Texte(), "BERNARD") << "the edit buffer follows the first selected pupil";

    // Sort levels are numbered from 1, so this replaces the main key. The handler is then called
    // directly, in place of a click on the header.
    FicheListeEleves()->ListeEleves->DefinirColonneTri(1, "ColEleveNaissance");
    FicheListeEleves()->ListeElevesSurTrierColonnes();
    EXPECT_EQ(Noms(), (std::vector<std::string>{"DUBOIS", "MARTIN", "ROBERT", "THOMAS", "BERNARD"}));
    ASSERT_EQ(Selection().size(), 2u);
    // MARTIN, born on day 39000, now comes before BERNARD, born on day 39500. The two pupils are
    // the same but their order in the selection has turned round.
    EXPECT_EQ(NomDe(Selection()[0]), "MARTIN") << "row order after the sort";
    EXPECT_EQ(NomDe(Selection()[1]), "BERNARD");
    EXPECT_EQ(ColonnesTriEleves[0], "ColEleveNaissance");
    EXPECT_TRUE(messages.empty());

    // une colonne sans clé : le message une fois pour tout le tri, puis les noms
    FicheListeEleves()->ListeEleves->DefinirColonneTri(1, "ColEleveAFPS");
    FicheListeEleves()->ListeElevesSurTrierColonnes();
    // Five rows were sorted and one message was shown, so the missing rule is reported per sort
    // and not per pupil.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(ColonnesTriEleves[0], "ColEleveNom");
    // The failed sort has put the name back as main key, so filling the list again finds a valid
    // rule and adds no message.
    RemplirListeEleves();
    EXPECT_EQ(Noms(), (std::vector<std::string>{"BERNARD", "DUBOIS", "MARTIN", "ROBERT", "THOMAS"}));
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(Selection().size(), 2u);
}

// Des clés rangées en dernier : un portable vide vient après tous les autres.
TEST_F(ListeEleves, ClesDeTri) {
    // The key functions read the current pupil, here MARTIN, who has no mobile number yet.
    StockageAllerAuRecord(UniteEleves().Table(), eleves[0]);
    std::string cle;
    ASSERT_TRUE(CleTriEleve(17, cle));
    // Keys are compared as text, and the letter z comes after all digits, so a pupil without a
    // number falls behind those who have one.
    EXPECT_EQ(cle, "zzzz");
    ASSERT_TRUE(CleTriEleve(7, cle));
    // Year, month and day in that order, with fixed widths, make the order of the texts the same
    // as the order of the dates.
    EXPECT_EQ(cle, FormaterDateHeure("yyyymmdd", 39000));
    ASSERT_TRUE(CleTriEleve(18, cle));
    EXPECT_EQ(cle, "0");
    EXPECT_FALSE(CleTriEleve(96, cle)) << "the first-aid column has no sort rule";
    ASSERT_TRUE(ModifierChampEleve(ChampEleve::TelPortable, std::string("06123456789")));
    LireColonneEleveTelPort(cle);
    EXPECT_EQ(cle, "06 12 34 56 78") << "five pairs, the eleventh character not shown";
    EXPECT_EQ(NumeroColonneEleve("ColEleveJeuCoeff"), 82);
    EXPECT_EQ(NumeroColonneEleve("ColEleveNumeroGEP"), 100);
    // The capital L belongs to the column's name as it is declared. Its number, 17, is the one
    // used above for the mobile number's key.
    EXPECT_EQ(NumeroColonneEleve("ColELeveTelPort"), 17);
    // Eighteen years are 6570 days plus at most five leap days, so 6575 full days are enough
    // whatever the birth date.
    EXPECT_TRUE(EleveEstMajeur(1000, 1000 + 6575.01));
    // A birth date of 0 stands for an unknown date, and such a pupil does not become an adult
    // however late the day looked at.
    EXPECT_FALSE(EleveEstMajeur(0, 99999));
}

// Majeur au 18e anniversaire du calendrier, quel que soit le nombre de jours bissextiles entre les
// deux ; né un 29 février, le 1er mars.
TEST(Majorite, AuDixHuitiemeAnniversaire) {
    struct Cas {
        int32_t a, m, j;     // naissance
        int32_t aa, mm, jj;  // le jour regardé
        double heure;        // la fraction du jour
        bool majeur;
    };
    // A fixed number of days would fail here. From 15/1/2005 to the 18th birthday there are 6574
    // days, with four leap days, but from 31/12/2006 there are 6575, with five. On 30/12/2024 the
    // second pupil has already lived 6574 days and is still a minor.
    const Cas cas[] = {
        {2005, 1, 15, 2023, 1, 14, 0.99, false}, {2005, 1, 15, 2023, 1, 15, 0.0, true},
        {2005, 1, 15, 2023, 1, 16, 0.5, true},   {2004, 3, 1, 2022, 2, 28, 0.9, false},
        {2004, 3, 1, 2022, 3, 1, 0.0, true},     {2004, 2, 29, 2022, 2, 28, 0.9, false},
        {2004, 2, 29, 2022, 3, 1, 0.0, true},    {2006, 12, 31, 2024, 12, 30, 0.5, false},
        {2006, 12, 31, 2024, 12, 31, 0.0, true}, {2006, 6, 10, 2030, 1, 1, 0.0, true},
    };
    // The fraction is added to the day looked at, so 0.99 checks that the last hour before the
    // birthday does not round up to it.
    for (const Cas& c : cas)
        EXPECT_EQ(EleveEstMajeur(EncoderDate(c.a, c.m, c.j), EncoderDate(c.aa, c.mm, c.jj) + c.heure), c.majeur)
            << c.j << "/" << c.m << "/" << c.a << " regarde le " << c.jj << "/" << c.mm << "/" << c.aa;
}

// La ligne de création au clavier : nom, prénom, les prénoms suivants, la date qui crée l'élève,
// le sexe, l'adresse ; le pays (aucun choix ici) termine.
TEST_F(ListeEleves, CreationAuClavier) {
    Montrer(kVueRessourceEleves);
    ASSERT_TRUE(Grille()->VyxOptions() & AvecCreation);
    // The creation row is the last of the fixed rows, just above the first pupil.
    const int rangCreation = Grille()->FixedRows() - 1;
    // One text for each simple field, in the order the cells open; the date has its own kind of
    // field and is not in this list. The blanks pass over the third first name and the remaining
    // address lines. A cell added or removed would shift all the texts after it.
    std::deque<std::string> textes = {"LEROY", "Jeanne", "Marie", "", "F", "12 rue des Lilas", "", "", "", "75011", "Paris"};
    int dates = 0;
    QTimer minuteur;
    QObject::connect(&minuteur, &QTimer::timeout, [&] {
        // The date field is looked for first, because it is a different class reached through a
        // different global. It is answered once, and the counter proves that it opened exactly
        // once.
        if (TChampsSaisieDate* d = ChampSaisieDate.data(); d && d->isVisible() && !d->property("tvlRepondu").toBool()) {
            d->setProperty("tvlRepondu", true);
            ++dates;
            d->SetDate(39300);
            QTest::keyClick(d, Qt::Key_Return);
            return;
        }
        TChampsSaisieSimple* champ = ChampSaisieSimple.data();
        if (!champ || !champ->isVisible() || champ->property("tvlRepondu").toBool()) return;
        champ->setProperty("tvlRepondu", true);
        if (textes.empty()) {
            QTest::keyClick(champ, Qt::Key_Escape);
            return;
        }
        champ->selectAll();
        QTest::keyClicks(champ, QString::fromLatin1(textes.front().c_str()));
        textes.pop_front();
        QTest::keyClick(champ, Qt::Key_Return);
    });
    // The timer must run before the click. It is stopped as soon as the click returns and the
    // results are checked at once, so the whole chain of cells has to be answered while the click
    // is being handled.
    minuteur.start(5);
    QTest::mouseClick(Grille()->Client(), Qt::LeftButton, {}, CentreListeEleves(0, rangCreation));
    minuteur.stop();
    EXPECT_EQ(dates, 1);
    EXPECT_TRUE(textes.empty()) << textes.size() << " texts left";
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(messages.empty()) << messages.front();
    ASSERT_TRUE(ElevesTrouverParNom("LEROY"));
    const Eleve& e = EleveCourant();
    EXPECT_EQ(e.Nom.Texte(), "LEROY");
    EXPECT_EQ(e.Prenom.Texte(), "Jeanne");
    EXPECT_EQ(e.Prenom2.Texte(), "Marie");
    EXPECT_EQ(e.DateNaissance, 39300.0);
    EXPECT_EQ(e.Sexe, 1);
    EXPECT_EQ(e.Adresse[0].Texte(), "12 rue des Lilas");
    EXPECT_EQ(e.CodePostal.Texte(), "75011");
    EXPECT_EQ(e.Ville.Texte(), "Paris");
    // Five pupils from the fixture plus LEROY.
    EXPECT_EQ(Noms().size(), 6u) << "the list was rebuilt with the new pupil";
    test::SauverImage(&fenetre, "liste-eleves-creation");
}

// Un refus sur la ligne de création : une date future est refusée, la même case reprend.
TEST_F(ListeEleves, DateFutureRefuseeSurLaLigneDeCreation) {
    Montrer(kVueRessourceEleves);
    std::deque<std::string> textes = {"PETIT", "Lea", "", ""};
    // The first date is thirty days ahead and must be refused, the second is valid. It can be
    // typed only if a fresh field opens after the refusal, since an answered field is skipped.
    std::deque<double> datesTapees = {Maintenant() + 30, 39400};
    QTimer minuteur;
    QObject::connect(&minuteur, &QTimer::timeout, [&] {
        if (TChampsSaisieDate* d = ChampSaisieDate.data(); d && d->isVisible() && !d->property("tvlRepondu").toBool()) {
            d->setProperty("tvlRepondu", true);
            // If the second date were refused too, Escape would end the entry, and the test would
            // fail on its checks instead of hanging.
            if (datesTapees.empty()) {
                QTest::keyClick(d, Qt::Key_Escape);
                return;
            }
            // The current time carries a fraction of a day, and only whole days are typed into a
            // date field.
            d->SetDate(std::floor(datesTapees.front()));
            datesTapees.pop_front();
            QTest::keyClick(d, Qt::Key_Return);
            return;
        }
        TChampsSaisieSimple* champ = ChampSaisieSimple.data();
        if (!champ || !champ->isVisible() || champ->property("tvlRepondu").toBool()) return;
        champ->setProperty("tvlRepondu", true);
        // Four texts cover the cells before the date. The next simple field gets Escape, which
        // does not undo the pupil, since the accepted date has already created the record.
        if (textes.empty()) {
            QTest::keyClick(champ, Qt::Key_Escape);
            return;
        }
        champ->selectAll();
        QTest::keyClicks(champ, QString::fromLatin1(textes.front().c_str()));
        textes.pop_front();
        QTest::keyClick(champ, Qt::Key_Return);
    });
    minuteur.start(5);
    QTest::mouseClick(Grille()->Client(), Qt::LeftButton, {}, CentreListeEleves(0, Grille()->FixedRows() - 1));
    minuteur.stop();
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages.front().find("n'est pas une date valide"), std::string::npos) << messages.front();
    ASSERT_TRUE(ElevesTrouverParNom("PETIT"));
    EXPECT_EQ(EleveCourant().DateNaissance, 39400.0) << "the second date, the first refused";
}

// La commande "modifier la classe" : le choix d'une classe dans la petite liste, la base relue ; un
// élève qui a des notes passe par le dialogue de changement de classe.
TEST_F(ListeEleves, ChangementDeClasseParLaCommande) {
    Montrer(kVueRessourceEleves);
    const int fixes = Grille()->FixedRows();
    Cliquer(fixes + 0);                      // BERNARD, 6A
    Cliquer(fixes + 1, Qt::ControlModifier); // DUBOIS, 6A
    ASSERT_EQ(Selection().size(), 2u);
    std::vector<uint32_t> dialogue;
    essai::GardeCrochet<NotesPourEcrans> garde(NotesEcrans);
    // Only DUBOIS is said to have marks, so one selected pupil follows each path of the command.
    NotesEcrans.ANotes = [&](uint32_t e, double, double) { return e == eleves[2]; };
    PersonnesEcrans.ChangerEleveDeClasse = [&](uint32_t classe) {
        dialogue.push_back(StockageNumeroRecordCourant(UniteEleves().Table()));
        EXPECT_EQ(classe, classeB);
        return true;
    };
    // Must exist before the command runs, because the dialog keeps control until it is answered.
    test::Repondeur<QDialog> choix([](QDialog* d) {
        auto* l = d->findChild<QListWidget*>("ListeClasses");
        ASSERT_NE(l, nullptr);
        // Three entries for two classes, so index 2 is 6B and not index 1. The hook above checks
        // that this really was the class chosen.
        ASSERT_EQ(l->count(), 3);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(2)).center());
        QTest::mouseClick(d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    ASSERT_TRUE(RegistreCoquille().Executer("CmdModifierClasseElevesSelectionnes"));
    double d = 0, f = 0;
    AnneeScolaireEleves(d, f);
    EXPECT_EQ(LireClasseEleveEntreDates(eleves[1], d + 1, f), classeB) << "BERNARD moved";
    EXPECT_EQ(LireClasseEleveEntreDates(eleves[2], d + 1, f), classeA) << "DUBOIS has marks: the dialog instead";
    EXPECT_EQ(dialogue, std::vector<uint32_t>{eleves[2]});
    EXPECT_EQ(Selection().size(), 2u) << "the selection survives the rebuild";
}

// Suppression : l'élève qui a des données reste, sélectionné ; les autres partent.
TEST_F(ListeEleves, SuppressionGardeSelectionnesLesElevesGardes) {
    // The subscription below captures the fixture, so the table of events has to be restored
    // before the fixture is gone.
    essai::GardeCrochet<TEvenementsEnregistrements> garde{EvenementsEnregistrements};
    // Reports three marks for MARTIN and none for the others. A count above zero is what makes a
    // pupil one with data.
    AbonnerCompteEleve("essai", DonneeEleve::Notes, [this](uint32_t e, double, double) { return e == eleves[0] ? 3u : 0u; });
    Montrer(kVueRessourceEleves);
    const int fixes = Grille()->FixedRows();
    Cliquer(fixes + 0);                      // BERNARD
    Cliquer(fixes + 2, Qt::ControlModifier); // MARTIN, qui a des données
    ASSERT_EQ(Selection().size(), 2u);
    // "tout supprimer ?" non, "supprimer les autres ?" oui
    reponses = {vcl::mrNo, vcl::mrYes};
    SupprimerElevesSelectionnes();
    // Of the two selected pupils only BERNARD is deleted, so four of five remain.
    EXPECT_EQ(UniteEleves().Compter(), 4u);
    for (const std::string& m : messages) std::cerr << m << "\n";
    EXPECT_EQ(Noms(), (std::vector<std::string>{"DUBOIS", "MARTIN", "ROBERT", "THOMAS"}));
    ASSERT_EQ(Selection().size(), 1u);
    EXPECT_EQ(NomDe(Selection()[0]), "MARTIN");
    EXPECT_FALSE(messages.empty()) << "the confirmation was asked";
}

// Le mot de passe : "*****" validé tel quel garde le mot de passe masqué ; trop court, refusé.
TEST_F(ListeEleves, MotDePasseMasqueGarde) {
    StockageAllerAuRecord(UniteEleves().Table(), eleves[1]);
    ASSERT_TRUE(ModifierMotDePasseEleve(TMotDePasse::Codage.Coder("SECRET", ""), true));
    // The coded text is compared, not the clear one, so even coding the same password again in
    // another form would be noticed.
    const std::string avant = EleveCourant().MotDePasse.Texte();
    Montrer(kVueRessourceEleves);
    const int fixes = Grille()->FixedRows();
    const int col = ColonneListeEleves("ColEleveMotDePasse");
    ASSERT_GE(col, 0);
    struct Cas {
        std::string tape;
        bool garde;
        bool message;
    } cas[] = {{"*****", true, false}, {"  ab  ", true, true}, {"nouveau1", false, false}};
    for (const Cas& c : cas) {
        messages.clear();
        // Holds a single text, so any further field opened by the same double click is closed with
        // Escape.
        SaisiesListeEleves rep({c.tape});
        QTest::mouseDClick(Grille()->Client(), Qt::LeftButton, {}, CentreListeEleves(col, fixes + 0));
        QApplication::processEvents();
        // Working in the list may have moved the current record, so the pupil of the first row,
        // BERNARD, is read again from the base.
        StockageAllerAuRecord(UniteEleves().Table(), eleves[1]);
        EXPECT_EQ(EleveCourant().MotDePasse.Texte() == avant, c.garde) << c.tape;
        EXPECT_EQ(!messages.empty(), c.message) << c.tape;
    }
    std::string clair;
    LireMotDePasseEleveCourant(clair);
    // Typed in lower case and read back in capitals, so the case is changed on the way in. BERNARD
    // is still current from the last turn of the loop.
    EXPECT_EQ(clair, "NOUVEAU1");
}

} // namespace
} // namespace tvl

namespace tvl {
namespace {

// Les colonnes de la scolarité dans l'ordre déclaré sur l'onglet des données ; absentes en mode
// enseignant. Les options montrent les rangs 1 à 5, jamais le sixième, et le tri les range en dernier
// quand elles manquent.
TEST_F(ListeEleves, ColonnesDeLaScolariteEtOptions) {
    ASSERT_TRUE(CreerMatiere("ANGLAIS", "AGL", 0, 0, false));
    std::vector<uint32_t> matieres{StockageNumeroRecordCourant(UniteMatieres().Table())};
    for (const char* m : {"ALLEMAND", "LATIN", "GREC", "ESPAGNOL", "RUSSE"}) {
        ASSERT_TRUE(CreerMatiere(m, m, 0, 0, false));
        matieres.push_back(StockageNumeroRecordCourant(UniteMatieres().Table()));
    }
    // DUBOIS gets the six subjects at ranks 1 to 6; rank r is found at index r - 1.
    for (int r = 1; r <= 6; ++r) ASSERT_TRUE(CreerRelationMatiereEleve(matieres[size_t(r - 1)], eleves[2], r, true, 1));
    // MARTIN has LATIN alone, at rank 1. The text of DUBOIS begins with ANGLAIS and so sorts
    // before his, and the three pupils without options come after both.
    ASSERT_TRUE(CreerRelationMatiereEleve(matieres[2], eleves[0], 1, true, 1));
    Montrer(kVueRessourceEleves);
    const std::vector<std::string> ordre{"ColEleveNoNation", "ColEleveDateEntree", "ColEleveEtbPrece", "ColEleveDernEtb",
                                         "ColEleveFormation", "ColEleveRedoubl", "ColEleveOptions", "ColEleveOption6",
                                         "ColEleveEntreprise", "ColEleveGroupes", "ColEleveQualite", "ColEleveStatut",
                                         "ColEleveExamenScolaire", "ColEleveDernForma", "ColEleveDernClasse",
                                         "ColEleveCertifSecurite"};
    // Each column is compared with the next, which is enough to prove the whole order. Writing i +
    // 1 on the left avoids subtracting from an unsigned size.
    for (size_t i = 0; i + 1 < ordre.size(); ++i)
        EXPECT_LT(Grille()->LireNumeroColonne(ordre[i]), Grille()->LireNumeroColonne(ordre[i + 1])) << ordre[i];
    EXPECT_GE(Grille()->LireNumeroColonne("ColEleveJeuCoeff"), 0);
    EXPECT_LT(Grille()->LireNumeroColonne("ColEleveJeuCoeff"), Grille()->LireNumeroColonne("ColEleveClasse"));

    StockageAllerAuRecord(UniteEleves().Table(), eleves[2]);
    std::string t;
    LireColonneEleveOptions(t);
    EXPECT_EQ(t, "ANGLAIS, ALLEMAND, LATIN, GREC, ESPAGNOL") << "five ranks, never the sixth";
    LireColonneEleveOption6(t);
    EXPECT_EQ(t, "RUSSE");
    // l'examen scolaire de l'élève : le nom de sa série, lu dans la table des examens
    std::pair<uint32_t, std::string> examen{0, ""};
    // The callback receives its data through a plain pointer, so the lambda captures nothing and
    // the pair carries the result out. The test creates no exam itself and relies on those a new
    // base contains.
    ExamensScolairesParcourir(
        [](void* d) {
            auto* e = static_cast<std::pair<uint32_t, std::string>*>(d);
            e->first = StockageNumeroRecordCourant(UniteExamensScolaires().Table());
            ExamenScolaireDonnerNom(e->second);
            return true;
        },
        &examen);
    ASSERT_NE(examen.first, 0u);
    ASSERT_FALSE(examen.second.empty());
    StockageAllerAuRecord(UniteEleves().Table(), eleves[2]);
    LireColonneEleveExamenScolaire(t);
    EXPECT_EQ(t, "") << "no exam yet";
    // The field stores the record number of the exam, and the column turns it into a name when it
    // is read.
    ASSERT_TRUE(ModifierChampEleve(ChampEleve::ExamenScolaire, examen.first));
    LireColonneEleveExamenScolaire(t);
    EXPECT_EQ(t, examen.second);
    FicheListeEleves()->ListeEleves->DefinirColonneTri(1, "ColEleveOptions");
    FicheListeEleves()->ListeElevesSurTrierColonnes();
    EXPECT_EQ(Noms().front(), "DUBOIS");
    EXPECT_EQ(Noms()[1], "MARTIN");
    EXPECT_TRUE(messages.empty()) << "the options column has a sort rule";
    test::SauverImage(&fenetre, "liste-eleves-options");

    // Hidden before the user changes, because the set of columns is chosen again when the view is
    // shown.
    Montrer(0);
    // le professeur par défaut : la fenêtre du professeur ne le propose pas par son nom, donc sous elle
    ASSERT_TRUE(connexion.ConnecterProfesseurSansFenetre(1));
    Montrer(kVueRessourceEleves);
    for (const char* absente : {"ColEleveOptions", "ColEleveGroupes", "ColEleveStatut", "ColEleveEtbPrece", "ColEleveFamille"})
        EXPECT_LT(Grille()->LireNumeroColonne(absente), 0) << absente << " in teacher mode";
    EXPECT_GE(Grille()->LireNumeroColonne("ColEleveFormation"), 0);
    Montrer(0);
}

// Les commandes de régime et de statut posent le choix sur chaque élève sélectionné ; abandonnées,
// rien ne change.
TEST_F(ListeEleves, CommandesRegimeEtStatut) {
    ASSERT_TRUE(CreerRegimeEleve("PENSION TEST", 1));
    const uint32_t regime = StockageNumeroRecordCourant(UniteRegimesEleve().Table());
    ASSERT_TRUE(CreerEnumeration("BOURSIER", 3));
    const uint32_t statut = StockageNumeroRecordCourant(UniteEnumerations().Table());
    Montrer(kVueRessourceEleves);
    const int fixes = Grille()->FixedRows();
    Cliquer(fixes + 0);
    Cliquer(fixes + 1, Qt::ControlModifier);
    const std::vector<uint32_t> choisis = Selection();
    ASSERT_EQ(choisis.size(), 2u);
    essai::GardeCrochet<DialoguesPourPersonnes> garde(DialoguesPersonnes);
    essai::GardeCrochet<DialoguesPourEcrans> gardeEcrans(DialoguesEcrans);
    bool valider = false;
    DialoguesEcrans.ChoisirRegime = [&](QWidget*, uint32_t& r) {
        // The choice is written even when the dialog is cancelled. The command must therefore go
        // by the returned value, and one that looked only at r would fail the first round.
        r = regime;
        return valider;
    };
    DialoguesPersonnes.Choisir = [&](ListeChoix l) {
        EXPECT_EQ(l, ListeChoix::Statuts);
        // A status has no output argument: the choice is passed back by making its record current
        // in the table of enumerations.
        return valider && StockageAllerAuRecord(UniteEnumerations().Table(), statut);
    };
    RegistreCoquille().Executer("CmdModifierRegimeElevesSelectionnes", 0);
    for (uint32_t e : choisis) {
        StockageAllerAuRecord(UniteEleves().Table(), e);
        EXPECT_EQ(EleveCourant().AnneeCourante.Regime, 0u) << "cancelled";
    }
    valider = true;
    RegistreCoquille().Executer("CmdModifierRegimeElevesSelectionnes", 0);
    RegistreCoquille().Executer("CmdModifierStatutElevesSelectionnes", 0);
    // All five pupils are checked, not just the two selected, so a command that wrote to the whole
    // list would be caught.
    for (uint32_t e : eleves) {
        StockageAllerAuRecord(UniteEleves().Table(), e);
        const bool choisi = std::find(choisis.begin(), choisis.end(), e) != choisis.end();
        EXPECT_EQ(EleveCourant().AnneeCourante.Regime, choisi ? regime : 0u) << e;
        EXPECT_EQ(EleveCourant().Statut, choisi ? statut : 0u) << e;
    }
}

} // namespace
} // namespace tvl

namespace tvl {
namespace {

// Le niveau du B2i d'un élève choisi depuis sa cellule : la ligne choisie moins un ; abandonné, rien.
TEST_F(ListeEleves, NiveauB2IDepuisLaCellule) {
    bool valider = false;
    DialoguesEcrans.ChoisirNiveauB2I = [&](QWidget*, int& ligne) {
        // Set even when cancelled, so the first turn proves that the row is ignored without a
        // validation. Once accepted, row 3 gives level 3 - 1 = 2.
        ligne = 3;
        return valider;
    };
    // seules les colonnes utiles sont montrées, pour que la cellule soit à l'écran
    essai::GardeCrochet<DialoguesPourPersonnes> garde(DialoguesPersonnes);
    essai::GardeCrochet<DialoguesPourEcrans> gardeEcrans(DialoguesEcrans);
    DialoguesPersonnes.LignesCatalogueEleves = [] {
        std::vector<ColonneCatalogueEleves> v;
        for (int n = 0; n < kNombreColonnesEleve; ++n) {
            const std::string nom = NomColonneEleve(n);
            const bool montree = nom == "ColEleveNom" || nom == "ColEleveBrevetInfoInternet";
            // The last value decides the display: with 1 the column stays hidden, with 7 it is
            // shown. All columns are 90 wide, so the two left fit in the window.
            v.push_back({nom, 90, uint32_t(n), uint8_t(montree ? 7 : 1)});
        }
        return v;
    };
    Montrer(kVueRessourceEleves);
    const int col = ColonneListeEleves("ColEleveBrevetInfoInternet");
    ASSERT_GE(col, 0);
    // The cancelled turn goes first, while the level is still 0; after an accepted one, an
    // unchanged level could no longer be told from a written one.
    for (bool v : {false, true}) {
        valider = v;
        QTest::mouseDClick(Grille()->Client(), Qt::LeftButton, {}, CentreListeEleves(col, Grille()->FixedRows() + 0));
        QApplication::processEvents();
        StockageAllerAuRecord(UniteEleves().Table(), eleves[1]); // BERNARD, première ligne
        EXPECT_EQ(EleveCourant().NiveauB2I, v ? 2 : 0) << v;
    }
}

// Le catalogue donne à chaque colonne déclarée sa largeur, son rang et sa visibilité ; une largeur
// changée par l'utilisateur y retourne.
TEST_F(ListeEleves, CatalogueDesColonnes) {
    essai::GardeCrochet<DialoguesPourPersonnes> garde(DialoguesPersonnes);
    essai::GardeCrochet<DialoguesPourEcrans> gardeEcrans(DialoguesEcrans);
    std::vector<std::pair<std::string, int>> largeurs;
    // Each entry gives the name, the width, the rank and the display value. The hook is set before
    // the view is shown, since that is when the list takes its columns from it.
    DialoguesPersonnes.LignesCatalogueEleves = [] {
        return std::vector<ColonneCatalogueEleves>{{"ColEleveClasse", 140, 1, 3}, {"ColEleveNom", 120, 2, 3},
                                                   {"ColEleveLieu", 90, 3, 1}, {"ColEleveInconnue", 50, 4, 3}};
    };
    DialoguesEcrans.EcrireLargeurColonneEleves = [&](const std::string& nom, int l) { largeurs.push_back({nom, l}); };
    Montrer(kVueRessourceEleves);
    EXPECT_EQ(Grille()->LireLargeurColonneNommee("ColEleveClasse"), 140);
    EXPECT_FALSE(Grille()->EstColonneNommeeAffichee("ColEleveLieu")) << "may show, not shown";
    // The column number identifies a column and does not tell where it is seen, so the displayed
    // positions are compared. The class has rank 1 and the name rank 2.
    EXPECT_LT(Grille()->LirePositionAfficheeColonne(Grille()->LireNumeroColonne("ColEleveClasse")),
              Grille()->LirePositionAfficheeColonne(Grille()->LireNumeroColonne("ColEleveNom")));
    const int numero = Grille()->LireNumeroColonne("ColEleveClasse");
    Grille()->EcrireLargeurColonneNommee("ColEleveClasse", 160);
    // Sends the notice that a user's resize would send. If the grid had no handler, nothing would
    // be recorded and the count below would fail.
    if (Grille()->SurTailleColonneChangee) Grille()->SurTailleColonneChangee(Grille(), numero);
    // Exactly one write is expected, so setting the width and sending the notice must not each
    // save it.
    ASSERT_EQ(largeurs.size(), 1u);
    EXPECT_EQ(largeurs[0], (std::pair<std::string, int>{"ColEleveClasse", 160}));
    test::SauverImage(&fenetre, "liste-eleves-catalogue");
}

} // namespace
} // namespace tvl
