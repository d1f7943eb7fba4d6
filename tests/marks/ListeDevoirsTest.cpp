// The tests list screen and its commands over the selection, driven with the mouse and the keyboard
// on the school of the averages: the nine tests of the first trimester (one locked, one with its
// secondary period closed), rows, sorts, totals, the in-place editors and who gets them, and the
// bulk lock, date, comment and coefficient with their messages, the cursors of every table kept,
// the base read back.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <QTimer>
#include <deque>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "EssaiSaisieDevoirs.h"
#include "GardeCrochet.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/RegistreCoquille.h"
#include "controls/Ecran.h"
#include "controls/VclDialogue.h"
#include "controls/VclListeTriee.h"
#include "controls/VclSaisie.h"
#include "dialogs/EcnSaisieChaine.h"
#include "dialogs/FicheSelection.h"
#include "dialogs/ElementsDialogue.h"
#include "foundation/LongSet.h"
#include "marks/devoirs/EcnLstDevoir.h"
#include "marks/devoirs/TvlLstDevoir.h"
#include "objectdb/Traduction.h"
#include "print/dialogs/ChoixDate.h"
#include "recordstore/Stockage.h"
#include "tables/utilisateurs/ParametresUtilisateur.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/services/TvlMatieres.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/notes/TvlRelationDevoirService.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/services/TvlService.h"

namespace essai {
namespace {

using namespace tvl;

// Every cursor the commands may move, as record numbers.
std::vector<uint32_t> CurseursLDT() {
    return {NumeroCourant(UniteTableDevoirs()),  NumeroCourant(UniteServices()),
            NumeroCourant(UniteClasses()),       NumeroCourant(UniteProfesseurs()),
            NumeroCourant(UniteRelationsDevoirService()), NumeroCourant(UniteCivilites()),
            NumeroCourant(UniteGroupes()),       NumeroCourant(UniteMatieres())};
}

// Answers each in-place text or date field that opens over the list: the next text typed then
// Enter, the next date set then Enter; Escape once the lists are used up.
class ClavierCellulesLDT {
public:
    ClavierCellulesLDT(std::deque<std::string> textes, std::deque<double> dates) : textes_(std::move(textes)), dates_(std::move(dates)) {
        QObject::connect(&minuteur_, &QTimer::timeout, [this] {
            if (TChampsSaisieDate* d = ChampSaisieDate.data(); d && d->isVisible() && !d->property("tvlRepondu").toBool()) {
                d->setProperty("tvlRepondu", true);
                ++vus;
                if (dates_.empty()) return QTest::keyClick(d, Qt::Key_Escape);
                d->SetDate(dates_.front());
                dates_.pop_front();
                return QTest::keyClick(d, Qt::Key_Return);
            }
            TChampsSaisieSimple* champ = ChampSaisieSimple.data();
            if (!champ || !champ->isVisible() || champ->property("tvlRepondu").toBool()) return;
            champ->setProperty("tvlRepondu", true);
            ++vus;
            if (textes_.empty()) return QTest::keyClick(champ, Qt::Key_Escape);
            champ->selectAll();
            QTest::keyClick(champ, Qt::Key_Delete);
            QTest::keyClicks(champ, QString::fromLatin1(textes_.front().c_str()));
            textes_.pop_front();
            QTest::keyClick(champ, Qt::Key_Return);
        });
        minuteur_.start(5);
    }
    int vus = 0;

private:
    std::deque<std::string> textes_;
    std::deque<double> dates_;
    QTimer minuteur_;
};

class ListeDevoirsEcran : public SaisieDevoirsEcole {
protected:
    GardeCrochet<QuestionsListeDevoirs> questions_{QuestionsDevoirs};
    QWidget hote_;
    std::vector<uint32_t> t1;  // F1 F2 F3 F4 E1 E2 O1 L1, then X
    uint32_t F1 = 0, F2 = 0, F3 = 0, X = 0;

    void SetUp() override {
        SaisieDevoirsEcole::SetUp();
        DevoirsParcourir(
            [](void* p) {
                auto* v = static_cast<std::vector<uint32_t>*>(p);
                if (v->size() < 8) v->push_back(NumeroCourant(UniteTableDevoirs()));
                return false;
            },
            &t1);
        ASSERT_EQ(t1.size(), 8u);
        // X: French, latest date of the trimester, no mark, secondary period T2 which gets closed
        ASSERT_TRUE(CreerDevoir(FR, kNoteUn, false, kEmT1 + 5, false, false, "CLOS", kNoteVingt, false, {{FR, 1, 2}}));
        X = NumeroCourant(UniteTableDevoirs());
        t1.push_back(X);
        ASSERT_TRUE(RelationsPeriodeClasseTrouver(classe, 2));
        ASSERT_TRUE(ModifierClotureNoteRelationPeriodeClasse(true));
        F1 = t1[0], F2 = t1[1], F3 = t1[2];
        Commenter(F1, "A");
        Commenter(F3, "B");
        SurEnregistrement(UniteTableDevoirs(), F2, [] { ASSERT_TRUE(ModifierVerrouillageDevoir(true)); });
        LongSetVider(SelectionDevoirs());
        // the supervisor, administrator in modification mode, no teacher connected
        ASSERT_TRUE(connexion_.Connecter(kSuperviseur));
        hote_.resize(1400, 500);
        hote_.show();
        AfficherListeDevoirs(&hote_);
        ASSERT_TRUE(FicheListeDevoir);
    }
    void TearDown() override {
        MasquerListeDevoirs();
        LongSetVider(SelectionDevoirs());
        ListeDevoirs() = {};
        SaisieDevoirsEcole::TearDown();
    }

    static void Commenter(uint32_t devoir, const std::string& texte) {
        SurEnregistrement(UniteTableDevoirs(), devoir, [&] { ASSERT_TRUE(ModifierCommentaireDevoir(texte)); });
    }
    static Devoir Lire(uint32_t devoir) {
        Devoir d{};
        SurEnregistrement(UniteTableDevoirs(), devoir, [&] { d = DevoirEnCours(); });
        return d;
    }
    TVyxStringList* L() { return FicheListeDevoir->ListeDesDevoirs->Liste; }
    QPoint Centre(const char* colonne, uint32_t devoir) {
        const int ligne = LigneDuDevoir(devoir);
        EXPECT_GT(ligne, 0) << devoir;
        auto* s = FicheListeDevoir->ListeDesDevoirs;
        const int col = s->LirePositionAfficheeColonne(s->LireNumeroColonne(colonne)) - 1;
        vcl::TRect r;
        L()->RectangleCellule(col, ligne - 1 + L()->FixedRows(), r);
        EXPECT_GT(r.Right, r.Left) << colonne << " not shown";
        return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    void Cliquer(uint32_t devoir, Qt::KeyboardModifiers touches = {}) {
        QTest::mouseClick(L()->Client(), Qt::LeftButton, touches, Centre("ColMatiereDuDevoir", devoir));
        QApplication::processEvents();
    }
    void Selectionner(const std::vector<uint32_t>& devoirs) {
        for (size_t i = 0; i < devoirs.size(); ++i) Cliquer(devoirs[i], i ? Qt::ControlModifier : Qt::NoModifier);
        ASSERT_EQ(SelectionDevoirs().Nombre, devoirs.size());
    }
    std::vector<uint32_t> Ordre() {
        std::vector<uint32_t> v;
        for (const auto& l : ListeDevoirs().Lignes) v.push_back(l.Devoir);
        return v;
    }
    void Trier(int premier, int second) {
        ListeDevoirs().Tri1 = premier;
        ListeDevoirs().Tri2 = second;
        ActualiserListeDevoirs();
    }
    std::string Total(int i) { return FicheListeDevoir->Totaux[size_t(i)]->Caption(); }
    void Photo(const char* nom) {
        QApplication::processEvents();
        hote_.grab().save(DossierArtefacts() + "/" + nom);
    }
};

// The nine listed tests, the counts of the title, and the orders of the sorts.
TEST_F(ListeDevoirsEcran, LignesTitreEtTris) {
    EXPECT_EQ(ListeDevoirs().Lignes.size(), 9u);
    EXPECT_EQ(FicheListeDevoir->LabelTitre1->Caption(), TraduireCle("EcnLstDevoirListeDevoirs") + " 9 / 9 / 17");
    // teacher then class: P2's Latin test last
    EXPECT_EQ(Ordre().back(), t1[7]);
    // by date, latest first: X, then the others in the order of the second criterion
    Trier(4, 2);
    EXPECT_EQ(Ordre().front(), X);
    // sub-subject first: the maths tests (Ecrit, Oral) before the tests without one
    Trier(3, 4);
    const auto o = Ordre();
    const std::vector<uint32_t> avecSous(o.begin(), o.begin() + 3);
    EXPECT_EQ(avecSous, (std::vector<uint32_t>{t1[4], t1[5], t1[6]}));
    // as the second criterion a test without sub-subject comes first
    for (const auto& l : ListeDevoirs().Lignes)
        if (!l.SousMatiere) {
            EXPECT_EQ(CleTriDevoir(l, 3, false), 0);
            EXPECT_GT(CleTriDevoir(l, 3, true), CleTriDevoir(ListeDevoirs().Lignes.front(), 3, true));
        }
    // "Garder" keeps the selected tests listed; "Afficher tout" gives them back
    Selectionner({F1, F3});
    GarderDevoirsSelectionnes();
    EXPECT_EQ(FicheListeDevoir->LabelTitre1->Caption(), TraduireCle("EcnLstDevoirListeDevoirs") + " 2 / 9 / 17");
    AfficherTousLesDevoirs();
    EXPECT_EQ(ListeDevoirs().Lignes.size(), 9u);
    EXPECT_EQ(SelectionDevoirs().Nombre, 2u);  // the selection survived the rebuilds
    Photo("ListeDevoirs-administrateur.png");

    // the teacher's name typed on the list selects his first row
    QTest::keyClicks(L(), "SECOND");
    QApplication::processEvents();
    ASSERT_EQ(SelectionDevoirs().Nombre, 1u);
    EXPECT_EQ(SelectionDevoirs()[1], t1[7]);
}

// The totals of the selection and the pupils' marks of one test.
TEST_F(ListeDevoirsEcran, TotauxEtNotesDesEleves) {
    Selectionner({F1, F3});
    EXPECT_EQ(FicheListeDevoir->PanelInfosSelection->Caption(), "2");
    EXPECT_EQ(Total(2), "Francais");     // common subject
    EXPECT_EQ(Total(8), "");             // comments A and B differ
    EXPECT_FALSE(Total(10).empty());     // raw average of two numeric averages
    EXPECT_EQ(FicheListeDevoir->ListeDesEleves->Liste->RowCount(), 1);  // only the title row

    // X has no mark: its average is left out of the raw average, which is F1's alone
    Selectionner({F1, X});
    EXPECT_EQ(Total(10), NoteEnTexte(Lire(F1).Moyenne, true, false));
    EXPECT_EQ(Total(8), "");

    Cliquer(F1);
    EXPECT_EQ(Total(8), "A");
    EXPECT_EQ(FicheListeDevoir->ListeDesEleves->Liste->RowCount(), 1 + 3);  // A, B, C marked
    const auto notes = NotesDuDevoirSelectionne(true);
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_EQ(notes.front().Eleve, B);  // 8, the lowest, first
    EXPECT_EQ(notes.back().Eleve, C);   // 15
}

// The in-place editors of a locked test beep and refuse with the locked text then their own; the
// lock of a closed test is refused; the lock of an open one toggles; a coefficient typed in its
// cell is written.
TEST_F(ListeDevoirsEcran, EditeursEnPlace) {
    const struct {
        const char* colonne;
        const char* refus;
        const char* joint = " ";
    } refus[] = {
        {"ColCommentaireDuDevoir", "EcnLstDevoirCommentaireNonModifiable"},
        {"ColDateDuDevoir", "EcnLstDevoirCommentaireNonModifiable"},
        {"ColCoeffDuDevoir", "EcnLstDevoirLeCoefficientNePeutEtreModifie"},
        {"ColMatiereDuDevoir", "EcnLstDevoirNePeutChangerDeService", ""},
        {"ColSousMatiereDuDevoir", "EcnLstDevoirNePeutChangerdeSousService"},
        {"ColPeriodeDuDevoir", "EcnLstDevoirPeriodeNonModifiable"},
        {"ColPeriode2DuDevoir", "EcnLstDevoirPeriodeNonModifiable"},
    };
    const Devoir avant = Lire(F2);
    for (const auto& c : refus) {
        messages.clear();
        QTest::mouseDClick(L()->Client(), Qt::LeftButton, {}, Centre(c.colonne, F2));
        QApplication::processEvents();
        EXPECT_EQ(messages, (std::vector<std::string>{TraduireCle("EcnLstDevoirVerouille") + c.joint + TraduireCle(c.refus)})) << c.colonne;
    }
    EXPECT_EQ(Lire(F2).Service, avant.Service);
    EXPECT_EQ(CommentaireDevoir(Lire(F2)), CommentaireDevoir(avant));
    EXPECT_EQ(Lire(F2).Date, avant.Date);
    EXPECT_EQ(Lire(F2).Coefficient, avant.Coefficient);

    messages.clear();
    QTest::mouseDClick(L()->Client(), Qt::LeftButton, {}, Centre("ColEtatDuDevoir", X));
    QApplication::processEvents();
    EXPECT_EQ(messages, (std::vector<std::string>{TraduireCle("EcnLstDevoirDevoirClotureIlNepeutEtreModifie")}));
    EXPECT_FALSE(Lire(X).Verrouille);

    messages.clear();
    QTest::mouseDClick(L()->Client(), Qt::LeftButton, {}, Centre("ColEtatDuDevoir", F1));
    QApplication::processEvents();
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(Lire(F1).Verrouille);

    // Enter goes on to the next entry, which Escape ends: only F3 changes
    std::vector<TNote> coefficients;
    for (uint32_t d : t1) coefficients.push_back(d == F3 ? EmN(3) : Lire(d).Coefficient);
    ClavierNombresSD clavier({"3"});
    QTest::mouseDClick(L()->Client(), Qt::LeftButton, {}, Centre("ColCoeffDuDevoir", F3));
    QApplication::processEvents();
    EXPECT_GE(clavier.Vus(), 1);
    for (size_t i = 0; i < t1.size(); ++i) EXPECT_EQ(Lire(t1[i]).Coefficient, coefficients[i]) << i;
    EXPECT_EQ(TexteCelluleDevoir(ListeDevoirs().Lignes[size_t(LigneDuDevoir(F3) - 1)], 14), NoteEnTexte(EmN(3), false, false));
}

// Bulk lock, date and comment over F1, F2 (locked), F3 and X (closed): each says what will not
// change, asks, changes only the changeable tests; every cursor is where it was, also after a
// refusal and a No; the base read back keeps the changes.
TEST_F(ListeDevoirsEcran, CommandesSurLaSelection) {
    Selectionner({F1, F2, F3, X});
    ASSERT_TRUE(StockageAllerAuRecord(UniteTableDevoirs().Table(), t1[6]));
    ASSERT_TRUE(StockageAllerAuRecord(UniteServices().Table(), LAT));
    const auto avant = CurseursLDT();

    struct Cas {
        const char* nom;
        std::function<void()> commande;
        std::vector<bool> reponses;
        std::vector<std::string> attendus;
    };
    const std::string certains = TraduireCle("TvlLstDevoirCertainsOuTousDevoirsSont2") + "\r\n" + TraduireCle("TvlLstDevoirLesDevoirsClotures");
    const std::vector<Cas> cas = {
        // No to the confirmation: nothing changes
        {"verrou non", [] { VerrouillerDevoirsSelectionnes(true); }, {false}, {certains}},
        {"verrou oui", [] { VerrouillerDevoirsSelectionnes(true); }, {true}, {certains}},
        // now F1, F2, F3 are locked and X closed: nothing may change, nothing is asked
        {"date refusee", [] { ChangerDateDevoirsSelectionnes(); }, {}, {TraduireCle("EcnLstDevoirAucunDevoirModifiable")}},
        {"commentaire refuse", [] { ModifierCommentaireDevoirsSelectionnes(); }, {},
         {TraduireCle("TvlLstDevoirAucunCommentaireNePeutEtreModifie")}},
    };
    for (const Cas& c : cas) {
        messages.clear();
        reponses.assign(c.reponses.begin(), c.reponses.end());
        c.commande();
        EXPECT_EQ(messages, c.attendus) << c.nom;
        EXPECT_EQ(CurseursLDT(), avant) << c.nom;
        if (std::string(c.nom) == "verrou non") {
            EXPECT_FALSE(Lire(F1).Verrouille);
        }
    }
    EXPECT_TRUE(Lire(F1).Verrouille && Lire(F3).Verrouille);
    EXPECT_FALSE(Lire(X).Verrouille);

    // unlock F1 and F3, then move the dates and comment: only F1 and F3 change
    messages.clear();
    reponses = {true};
    VerrouillerDevoirsSelectionnes(false);
    EXPECT_FALSE(Lire(F1).Verrouille || Lire(F3).Verrouille);
    EXPECT_FALSE(Lire(F2).Verrouille);  // locked before, not closed: unlocked too
    SurEnregistrement(UniteTableDevoirs(), F2, [] { ModifierVerrouillageDevoir(true); });

    messages.clear();
    reponses = {true};
    QuestionsDevoirs.Date = [](double& d) {
        d = kEmT1 + 2;
        return true;
    };
    ChangerDateDevoirsSelectionnes();
    EXPECT_EQ(messages, (std::vector<std::string>{"2  " + TraduireCle("EcnLstDevoirxDevoirNonModifiable")}));
    EXPECT_EQ(Lire(F1).Date, kEmT1 + 2);
    EXPECT_EQ(Lire(F3).Date, kEmT1 + 2);
    EXPECT_EQ(Lire(F2).Date, kEmT1);
    EXPECT_EQ(Lire(X).Date, kEmT1 + 5);
    EXPECT_EQ(CurseursLDT(), avant);

    messages.clear();
    reponses = {true};
    {
        // the comments differ: the dialog starts empty; the text is typed on the keyboard
        std::string initial = "?";
        test::Repondeur<TFicheSaisieChaine> r([&](TFicheSaisieChaine* f) {
            initial = f->EditSaisieCommentaire->Text();
            QTest::keyClicks(f->EditSaisieCommentaire, "Revu");
            QTest::keyClick(f->EditSaisieCommentaire, Qt::Key_Return);
            QTest::keyClick(f->BtnValider, Qt::Key_Return);
        });
        ModifierCommentaireDevoirsSelectionnes();
        EXPECT_EQ(initial, "");
    }
    EXPECT_EQ(messages, (std::vector<std::string>{TraduireCle("TvlLstDevoirAucunCommentaireNeSeraModifie")}));
    EXPECT_EQ(CommentaireDevoir(Lire(F1)), "Revu");
    EXPECT_EQ(CommentaireDevoir(Lire(F3)), "Revu");
    EXPECT_EQ(CommentaireDevoir(Lire(F2)), "");
    EXPECT_EQ(CommentaireDevoir(Lire(X)), "CLOS");
    EXPECT_EQ(CurseursLDT(), avant);
    Photo("ListeDevoirs-commandes.png");

    // F1 and F3 moved to the second trimester leave the list of the first; F2 and X stay
    messages.clear();
    reponses = {true};
    ModifierPeriodeDevoirsSelectionnes(true, 2);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind(TraduireCle("TvlLstDevoirPeriodeDevoirsPourProf"), 0), 0u);
    EXPECT_EQ(PeriodePrincipaleDevoirService(F1, FR), 2u);
    EXPECT_EQ(PeriodePrincipaleDevoirService(F3, FR), 2u);
    EXPECT_EQ(PeriodePrincipaleDevoirService(F2, FR), 1u);
    EXPECT_EQ(PeriodePrincipaleDevoirService(X, FR), 1u);
    EXPECT_EQ(LigneDuDevoir(F1), 0);
    EXPECT_GT(LigneDuDevoir(F2), 0);
    EXPECT_EQ(SelectionDevoirs().Nombre, 2u);  // trimmed of the tests without a row
    EXPECT_EQ(CurseursLDT(), avant);

    MasquerListeDevoirs();
    EnregistrerEtRelire();
    EXPECT_EQ(CommentaireDevoir(Lire(F1)), "Revu");
    EXPECT_EQ(Lire(F3).Date, kEmT1 + 2);
    EXPECT_TRUE(Lire(F2).Verrouille);
    EXPECT_FALSE(Lire(F1).Verrouille);
    EXPECT_EQ(PeriodePrincipaleDevoirService(F1, FR), 2u);
}

// The coefficient over F1, F2 (locked), F3 and X (closed): the asked value starts from the common
// coefficient (1.00 when they differ); No changes nothing; Yes changes F1 and F3 only. A connected
// teacher with the extended view changes only his own test, and a selection of others' tests alone
// is refused. Every cursor stays; the base read back keeps the coefficients.
TEST_F(ListeDevoirsEcran, CoefficientSurLaSelection) {
    static TNote propose, choisi;
    static int demandes;
    QuestionsDevoirs.Coefficient = [](TNote& c) {
        ++demandes;
        propose = c;
        c = choisi;
        return true;
    };
    SurEnregistrement(UniteTableDevoirs(), F3, [] { ASSERT_TRUE(ModifierCoefficientDevoir(EmN(3))); });
    const TNote coeffF2 = Lire(F2).Coefficient, coeffX = Lire(X).Coefficient;
    Selectionner({F1, F2, F3, X});
    ASSERT_TRUE(StockageAllerAuRecord(UniteTableDevoirs().Table(), t1[6]));
    const auto avant = CurseursLDT();
    const std::string certains = TraduireCle("TvlLstDevoirCertainsCoeffNePeuventEtreModifie");

    demandes = 0;
    choisi = EmN(2);
    reponses = {false};
    ModifierCoefficientDevoirsSelectionnes();
    EXPECT_EQ(messages, std::vector<std::string>{certains});
    EXPECT_EQ(demandes, 0) << "No asks nothing more";
    EXPECT_EQ(Lire(F1).Coefficient, kNoteUn);
    EXPECT_EQ(CurseursLDT(), avant);

    messages.clear();
    reponses = {true};
    ModifierCoefficientDevoirsSelectionnes();
    EXPECT_EQ(messages, std::vector<std::string>{certains});
    EXPECT_EQ(demandes, 1);
    EXPECT_EQ(propose, kNoteUn) << "the coefficients differ";
    EXPECT_EQ(Lire(F1).Coefficient, EmN(2));
    EXPECT_EQ(Lire(F3).Coefficient, EmN(2));
    EXPECT_EQ(Lire(F2).Coefficient, coeffF2);
    EXPECT_EQ(Lire(X).Coefficient, coeffX);
    EXPECT_EQ(TexteCelluleDevoir(ListeDevoirs().Lignes[size_t(LigneDuDevoir(F1) - 1)], 14), NoteEnTexte(EmN(2), false, false));
    EXPECT_EQ(CurseursLDT(), avant);

    // now F1 and F3 share 2.00: it is offered
    Selectionner({F1, F3});
    messages.clear();
    choisi = EmN(4);
    ModifierCoefficientDevoirsSelectionnes();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(propose, EmN(2));
    EXPECT_EQ(Lire(F1).Coefficient, EmN(4));
    EXPECT_EQ(Lire(F3).Coefficient, EmN(4));

    // SECOND, head teacher of the class with the extended view, sees PREMIER's tests too
    SurEnregistrement(UniteClasses(), classe, [this] { ASSERT_TRUE(ModifierProfPrincipalClasse(p2)); });
    ASSERT_TRUE(ConnexionNotes::DonnerProfil(p2));
    // the teachers' group gives the right to enter marks; the profile the rest
    ASSERT_TRUE(connexion_.DonnerGroupeAuxEnseignants());
    ASSERT_TRUE(connexion_.ConnecterProfesseur(p2));
    // seam: no module of the program answers the teacher's extended-view flag; this test stands in for it
    AdministrationEcrans.DrapeauProfesseurConnecte = [] { return true; };
    MasquerListeDevoirs();
    AfficherListeDevoirs(&hote_);
    const uint32_t L1 = t1[7];
    const struct {
        const char* nom;
        std::vector<uint32_t> selection;
        std::vector<bool> reponses;
        std::vector<std::string> attendus;
        int demandes;
        TNote coeffL1, coeffF1;
    } cas[] = {
        {"les siens et ceux d'un autre, non", {F1, L1}, {false},
         {TraduireCle("EcnLstDevoirCoeffPourProf") + "\r\n" + TraduireCle("TvlLstDevoirConfirmation")}, 0, kNoteUn, EmN(4)},
        {"les siens et ceux d'un autre, oui", {F1, L1}, {true},
         {TraduireCle("EcnLstDevoirCoeffPourProf") + "\r\n" + TraduireCle("TvlLstDevoirConfirmation")}, 1, EmN(5), EmN(4)},
        {"ceux d'un autre seulement", {F1}, {}, {TraduireCle("EcnLstDevoirCoeffNonSaisissable")}, 0, EmN(5), EmN(4)},
    };
    choisi = EmN(5);
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Selectionner(c.selection);
        ASSERT_TRUE(StockageAllerAuRecord(UniteTableDevoirs().Table(), t1[6]));
        const auto curseurs = CurseursLDT();
        messages.clear();
        reponses.assign(c.reponses.begin(), c.reponses.end());
        demandes = 0;
        ModifierCoefficientDevoirsSelectionnes();
        EXPECT_EQ(messages, c.attendus);
        EXPECT_EQ(demandes, c.demandes);
        EXPECT_EQ(Lire(L1).Coefficient, c.coeffL1);
        EXPECT_EQ(Lire(F1).Coefficient, c.coeffF1);
        EXPECT_EQ(CurseursLDT(), curseurs);
    }

    MasquerListeDevoirs();
    EnregistrerEtRelire();
    EXPECT_EQ(Lire(F1).Coefficient, EmN(4));
    EXPECT_EQ(Lire(F3).Coefficient, EmN(4));
    EXPECT_EQ(Lire(L1).Coefficient, EmN(5));
    EXPECT_EQ(Lire(F2).Coefficient, coeffF2);
}

// One locked (F2) or closed (X) test selected: each command says why with the test's state and
// stops; nothing is asked, nothing changes, every cursor stays.
TEST_F(ListeDevoirsEcran, RefusSurUnSeulDevoir) {
    static int demandes;
    demandes = 0;
    QuestionsDevoirs.Coefficient = [](TNote&) { return ++demandes, true; };
    QuestionsDevoirs.Date = [](double&) { return ++demandes, true; };
    const std::string verrouille = TraduireCle("TvlLstDevoirDevoirVerrouille"), clos = TraduireCle("TvlLstDevoirDevoirCloture");
    const struct {
        const char* nom;
        void (*commande)();
        std::string pourF2, pourX;
    } cas[] = {
        {"suppression", SupprimerDevoirsSelectionnes, " " + verrouille + " " + TraduireCle("TvlLstDevoirSuppressionImpossible"),
         " " + clos + " " + TraduireCle("TvlLstDevoirSuppressionImpossible")},
        {"commentaire", ModifierCommentaireDevoirsSelectionnes, " " + verrouille + " " + TraduireCle("TvlLstDevoirCommentaireNePeutEtreModifie"),
         " " + clos + " " + TraduireCle("TvlLstDevoirCommentaireNePeutEtreModifie")},
        {"coefficient", ModifierCoefficientDevoirsSelectionnes, verrouille + " " + TraduireCle("TvlLstDevoirLeCoefficientNePeutEtreModifie"),
         clos + " " + TraduireCle("TvlLstDevoirLeCoefficientNePeutEtreModifie")},
        {"date", ChangerDateDevoirsSelectionnes, TraduireCle("EcnLstDevoirAucunDevoirModifiable"), TraduireCle("EcnLstDevoirAucunDevoirModifiable")},
        {"verrou", [] { VerrouillerDevoirsSelectionnes(true); },
         TraduireCle("TvlLstDevoirModificationImpossible") + "\r\n" + TraduireCle("TvlLstDevoirTousDansEtatDemande"),
         TraduireCle("TvlLstDevoirModificationImpossible") + "\r\n" + TraduireCle("TvlLstDevoirsTousDansPeriodeClotures")},
    };
    const Devoir f2 = Lire(F2), x = Lire(X);
    for (const auto& c : cas)
        for (const uint32_t d : {F2, X}) {
            SCOPED_TRACE(std::string(c.nom) + (d == X ? " X" : " F2"));
            Selectionner({d});
            ASSERT_TRUE(StockageAllerAuRecord(UniteTableDevoirs().Table(), t1[6]));
            ASSERT_TRUE(StockageAllerAuRecord(UniteServices().Table(), LAT));
            const auto avant = CurseursLDT();
            messages.clear();
            reponses = {true};
            c.commande();
            EXPECT_EQ(messages, std::vector<std::string>{d == X ? c.pourX : c.pourF2});
            EXPECT_EQ(reponses.size(), 1u) << "nothing asked";
            EXPECT_EQ(CurseursLDT(), avant);
        }
    EXPECT_EQ(demandes, 0);
    for (const auto& [avant, d] : {std::pair{f2, F2}, std::pair{x, X}}) {
        ASSERT_TRUE(EnregistrementExiste(UniteTableDevoirs(), d));
        const Devoir apres = Lire(d);
        EXPECT_EQ(apres.Verrouille, avant.Verrouille);
        EXPECT_EQ(apres.Date, avant.Date);
        EXPECT_EQ(apres.Coefficient, avant.Coefficient);
        EXPECT_EQ(CommentaireDevoir(apres), CommentaireDevoir(avant));
    }
}

// A selection of locked tests only: locking again says they are all in that state and changes
// nothing.
TEST_F(ListeDevoirsEcran, VerrouTousDejaDansLEtat) {
    Selectionner({F2});
    const auto avant = CurseursLDT();
    VerrouillerDevoirsSelectionnes(true);
    EXPECT_EQ(messages, (std::vector<std::string>{TraduireCle("TvlLstDevoirModificationImpossible") + "\r\n" +
                                                   TraduireCle("TvlLstDevoirTousDansEtatDemande")}));
    EXPECT_EQ(CurseursLDT(), avant);
}

// Deleting F1, F2 (locked) and F3 asks, then deletes the two others; the optional command leaves
// the locked test out of the selection.
TEST_F(ListeDevoirsEcran, SuppressionEtFacultatif) {
    Selectionner({F1, F2, F3});
    const auto avant = CurseursLDT();
    reponses = {true};
    SupprimerDevoirsSelectionnes();
    EXPECT_EQ(messages, (std::vector<std::string>{TraduireCle("TvlLstDevoirCertainsDevoirsSuppressionImpossible")}));
    EXPECT_FALSE(EnregistrementExiste(UniteTableDevoirs(), F1));
    EXPECT_FALSE(EnregistrementExiste(UniteTableDevoirs(), F3));
    EXPECT_TRUE(EnregistrementExiste(UniteTableDevoirs(), F2));
    EXPECT_EQ(ListeDevoirs().Lignes.size(), 7u);
    EXPECT_EQ(FicheListeDevoir->LabelTitre1->Caption(), TraduireCle("EcnLstDevoirListeDevoirs") + " 7 / 7 / 15");
    EXPECT_EQ(CurseursLDT(), avant);

    Selectionner({F2, t1[7]});
    ModifierFacultatifDevoirsSelectionnes(2);
    EXPECT_TRUE(Lire(t1[7]).Facultatif && Lire(t1[7]).FacultatifCommeBonus);
    EXPECT_FALSE(Lire(F2).Facultatif);
    ASSERT_EQ(SelectionDevoirs().Nombre, 1u);
    EXPECT_EQ(SelectionDevoirs()[1], t1[7]);
}

// A connected teacher sees only his services' tests, without the teacher column; every refusal
// and command keeps to his tests.
TEST_F(ListeDevoirsEcran, ProfesseurConnecte) {
    for (uint32_t p : {p1, p2}) ASSERT_TRUE(ConnexionNotes::DonnerProfil(p));
    // the teachers' group gives the right to enter marks; the profile the rest
    ASSERT_TRUE(connexion_.DonnerGroupeAuxEnseignants());
    MasquerListeDevoirs();
    ASSERT_TRUE(connexion_.ConnecterProfesseur(p2));
    AfficherListeDevoirs(&hote_);
    ASSERT_EQ(ListeDevoirs().Lignes.size(), 1u);
    EXPECT_EQ(ListeDevoirs().Lignes[0].Devoir, t1[7]);
    EXPECT_FALSE(FicheListeDevoir->ListeDesDevoirs->EstColonneNommeeAffichee("ColProfesseurDuDevoir"));
    EXPECT_EQ(FicheListeDevoir->LabelTitre1->Caption(), TraduireCle("EcnLstDevoirListeDevoirs") + " 1 / 9 / 17");
    Photo("ListeDevoirs-professeur.png");

    MasquerListeDevoirs();
    // P1, the base's first teacher, is the generic one
    ASSERT_TRUE(connexion_.ConnecterProfesseurGenerique());
    AfficherListeDevoirs(&hote_);
    EXPECT_GT(LigneDuDevoir(F1), 0);
    Selectionner({F1, F2});
    reponses = {true};
    VerrouillerDevoirsSelectionnes(true);
    EXPECT_EQ(messages, (std::vector<std::string>{TraduireCle("TvlLstDevoirCertainsOuTousDevoirsSont2") + "\r\n" +
                                                   TraduireCle("TvlLstDevoirLesDevoirsClotures")}));
    EXPECT_TRUE(Lire(F1).Verrouille);
}

// The comment and the date typed in their cells: the comment is cut to its twenty characters and
// Enter goes on to the next row's comment (the locked F2 refuses it); the date lands on the test; the rows stay,
// every cursor where it was; the base read back keeps both.
TEST_F(ListeDevoirsEcran, CommentaireEtDateEnPlace) {
    Cliquer(F1);
    ASSERT_TRUE(StockageAllerAuRecord(UniteTableDevoirs().Table(), t1[6]));
    const auto curseurs = CurseursLDT();
    const size_t lignes = ListeDevoirs().Lignes.size();
    ASSERT_EQ(LigneDuDevoir(F2), LigneDuDevoir(F1) + 1);
    {
        ClavierCellulesLDT clavier({"Interrogation surprise du lundi"}, {});
        QTest::mouseDClick(L()->Client(), Qt::LeftButton, {}, Centre("ColCommentaireDuDevoir", F1));
        QApplication::processEvents();
        EXPECT_GE(clavier.vus, 1);
    }
    EXPECT_EQ(CommentaireDevoir(Lire(F1)), std::string("Interrogation surprise du lundi").substr(0, 20));
    EXPECT_EQ(CommentaireDevoir(Lire(F3)), "B") << "only the edited test";
    EXPECT_EQ(TexteCelluleDevoir(ListeDevoirs().Lignes[size_t(LigneDuDevoir(F1) - 1)], 8), CommentaireDevoir(Lire(F1)));
    {
        ClavierCellulesLDT clavier({}, {kEmT1 + 3});
        QTest::mouseDClick(L()->Client(), Qt::LeftButton, {}, Centre("ColDateDuDevoir", F1));
        QApplication::processEvents();
        EXPECT_EQ(clavier.vus, 1);
    }
    EXPECT_EQ(Lire(F1).Date, kEmT1 + 3);
    EXPECT_EQ(ListeDevoirs().Lignes.size(), lignes);
    // Enter after the comment went on to the next row's comment: F2, locked, refused it
    EXPECT_EQ(messages, (std::vector<std::string>{TraduireCle("EcnLstDevoirVerouille") + " " +
                                                   TraduireCle("EcnLstDevoirCommentaireNonModifiable")}));
    EXPECT_EQ(CommentaireDevoir(Lire(F2)), "");
    EXPECT_EQ(CurseursLDT(), curseurs);
    MasquerListeDevoirs();
    EnregistrerEtRelire();
    EXPECT_EQ(CommentaireDevoir(Lire(F1)), std::string("Interrogation surprise du lundi").substr(0, 20));
    EXPECT_EQ(Lire(F1).Date, kEmT1 + 3);
}

// Who gets the in-place editors: an administrator or a teacher in modification mode; the right to
// enter marks alone gives none, and the list is then read-only. The lock's double click tells.
TEST_F(ListeDevoirsEcran, DroitsDesEditeurs) {
    enum Qui { Superviseur, Generique, Secretaire, Consultation, GeneriqueEnConsultation };
    const struct {
        const char* nom;
        Qui qui;
        bool editeurs, suppression;
    } cas[] = {
        {"administrateur en modification", Superviseur, true, true},
        {"professeur en modification", Generique, true, true},
        {"bureau, droit de saisir les notes", Secretaire, false, false},
        {"utilisateur en consultation", Consultation, false, false},
        {"professeur en consultation", GeneriqueEnConsultation, false, false},
    };
    ASSERT_TRUE(ConnexionNotes::DonnerProfil(p1));
    // the teachers' group gives the right to enter marks; the profile the rest
    ASSERT_TRUE(connexion_.DonnerGroupeAuxEnseignants());
    bool verrou = Lire(F1).Verrouille;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        MasquerListeDevoirs();
        switch (c.qui) {
        case Superviseur: ASSERT_TRUE(connexion_.Connecter(kSuperviseur)); break;
        case Secretaire:
            ASSERT_TRUE(connexion_.Connecter(kSecretaire));
            ASSERT_TRUE(AdministrationEcrans.AutoriseSaisieNotes());
            break;
        case Consultation: ASSERT_TRUE(connexion_.Connecter(kConsultation)); break;
        case Generique:
            // P1, the base's first teacher, is the generic one
            ASSERT_TRUE(connexion_.ConnecterProfesseurGenerique());
            break;
        case GeneriqueEnConsultation:
            ASSERT_TRUE(connexion_.MettreEnseignantsEnConsultation());
            ASSERT_TRUE(connexion_.ConnecterProfesseurGenerique());
            ASSERT_EQ(ModeAcces, kAccesConsultation);
            break;
        }
        AfficherListeDevoirs(&hote_);
        EXPECT_EQ((L()->Options() & goEditing) != 0, c.editeurs);
        EXPECT_EQ((L()->VyxOptions() & AvecSuppression) != 0, c.suppression);
        Cliquer(F1);
        messages.clear();
        QTest::mouseDClick(L()->Client(), Qt::LeftButton, {}, Centre("ColEtatDuDevoir", F1));
        QApplication::processEvents();
        if (c.editeurs) verrou = !verrou;
        EXPECT_EQ(Lire(F1).Verrouille, verrou);
        EXPECT_TRUE(messages.empty());
    }
}

// Who may delete and lock the tests, whatever reaches the command: the supervisor; the teacher of
// the service, his own; not the teacher of another service, not a secretary whose group may not
// enter marks, not a user in consultation. The base written and read back keeps what each left.
TEST_F(ListeDevoirsEcran, DroitDeSaisieDesCommandes) {
    enum Qui { Superviseur, SansNotes, DuService, AutreService, Consultation };
    static constexpr CompteEssai kSansNotes{"SNO", "SANSNOTE"};
    for (uint32_t p : {p1, p2}) ASSERT_TRUE(ConnexionNotes::DonnerProfil(p));
    SurEnregistrement(UniteClasses(), classe, [this] { ASSERT_TRUE(ModifierProfPrincipalClasse(p2)); });
    ASSERT_TRUE(connexion_.DonnerGroupeAuxEnseignants());
    const uint32_t L1 = t1[7];
    const std::string sansDroit = TraduireCle("TvlLstDevoirSaisieNotesNonAutorisee");
    const std::string suppression = TraduireCle("TvlLstDevoirVoulezVousSupprimer");
    const std::string second = FormaterNomPrenomProfesseur(p2, false, true);
    const struct {
        const char* nom;
        Qui qui;
        uint32_t devoir;
        std::vector<std::string> verrou, supprimer;
        bool verrouille, supprime;
    } cas[] = {
        {"bureau sans le droit de saisir les notes", SansNotes, F1, {sansDroit}, {sansDroit}, false, false},
        {"utilisateur en consultation", Consultation, F1, {sansDroit}, {sansDroit}, false, false},
        {"professeur d'un autre service", AutreService, F1,
         {TraduireCle("TvlLstDevoirModificationImpossible") + "\r\n" + TraduireCle("TvlLstDevoirTousSontPasDuService")},
         {suppression, TraduireCle("EcnLstDevoirSeulsLesDevoirsDuProfesseur") + " " + second + " " + TraduireCle("EcnLstDevoirSerontSupprimes")},
         false, false},
        // locked, then unlocked to be deleted
        {"professeur du service", DuService, L1, {}, {suppression}, true, true},
        {"superviseur", Superviseur, F3, {}, {suppression}, true, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        MasquerListeDevoirs();
        switch (c.qui) {
        case Superviseur: ASSERT_TRUE(connexion_.Connecter(kSuperviseur)); break;
        case SansNotes: ASSERT_TRUE(connexion_.ConnecterSans(kSansNotes, {Droit::SBSaisieDeNotes})); break;
        case Consultation: ASSERT_TRUE(connexion_.Connecter(kConsultation)); break;
        case DuService:
        case AutreService:
            ASSERT_TRUE(connexion_.ConnecterProfesseur(p2));
            // seam: no module of the program answers the teacher's extended-view flag; this test stands in for it
            AdministrationEcrans.DrapeauProfesseurConnecte = [] { return true; };
            break;
        }
        AfficherListeDevoirs(&hote_);
        ASSERT_GT(LigneDuDevoir(c.devoir), 0);
        const uint32_t devoirs = StockageNombreRecords(UniteTableDevoirs().Table());
        // the commands as a menu calls them, over the selection
        LongSetVider(SelectionDevoirs());
        LongSetAjouter(c.devoir, SelectionDevoirs());
        messages.clear();
        VerrouillerDevoirsSelectionnes(true);
        EXPECT_EQ(messages, c.verrou);
        EXPECT_EQ(Lire(c.devoir).Verrouille, c.verrouille);
        if (c.verrouille) VerrouillerDevoirsSelectionnes(false);
        LongSetVider(SelectionDevoirs());
        LongSetAjouter(c.devoir, SelectionDevoirs());
        messages.clear();
        reponses = {true};
        SupprimerDevoirsSelectionnes();
        EXPECT_EQ(messages, c.supprimer);
        EXPECT_EQ(EnregistrementExiste(UniteTableDevoirs(), c.devoir), !c.supprime);
        MasquerListeDevoirs();
        // read back, the records are numbered again: the count tells
        EnregistrerEtRelire();
        EXPECT_EQ(StockageNombreRecords(UniteTableDevoirs().Table()), devoirs - (c.supprime ? 1 : 0));
        if (!c.supprime) {
            EXPECT_FALSE(Lire(c.devoir).Verrouille);
        }
    }
}

// The list's Delete key, typed on the keyboard: a secretary whose group may not enter marks has a
// read-only list, where the key deletes nothing and asks nothing; a teacher whose group has no marks
// right is refused by the command itself; the supervisor deletes.
TEST_F(ListeDevoirsEcran, ToucheSupprimerSelonLeDroit) {
    enum Qui { Superviseur, SansNotes, ProfesseurSansNotes };
    static constexpr CompteEssai kSansNotes{"SNO", "SANSNOTE"};
    ASSERT_TRUE(ConnexionNotes::DonnerProfil(p2));
    const uint32_t L1 = t1[7];
    const struct {
        const char* nom;
        const char* photo;
        Qui qui;
        uint32_t devoir;
        std::vector<std::string> messages;
        bool supprime;
    } cas[] = {
        {"bureau sans le droit de saisir les notes", "ListeDevoirs-suppr-bureau-sans-notes.png", SansNotes, F1, {}, false},
        {"professeur sans le droit de saisir les notes", "ListeDevoirs-suppr-professeur-sans-notes.png", ProfesseurSansNotes, L1,
         {TraduireCle("TvlLstDevoirSaisieNotesNonAutorisee")}, false},
        {"superviseur", "ListeDevoirs-suppr-superviseur.png", Superviseur, F1, {TraduireCle("TvlLstDevoirVoulezVousSupprimer")}, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        MasquerListeDevoirs();
        switch (c.qui) {
        case Superviseur: ASSERT_TRUE(connexion_.Connecter(kSuperviseur)); break;
        case SansNotes: ASSERT_TRUE(connexion_.ConnecterSans(kSansNotes, {Droit::SBSaisieDeNotes})); break;
        case ProfesseurSansNotes:
            ASSERT_TRUE(connexion_.DonnerGroupeAuxEnseignants({Droit::SBSaisieDeNotes}));
            ASSERT_TRUE(connexion_.ConnecterProfesseur(p2));
            break;
        }
        ASSERT_EQ(AdministrationEcrans.AutoriseSaisieNotes(), c.qui == Superviseur);
        AfficherListeDevoirs(&hote_);
        Cliquer(c.devoir);
        messages.clear();
        reponses = {true};
        L()->Client()->setFocus();
        QTest::keyClick(L()->Client(), Qt::Key_Delete);
        QApplication::processEvents();
        Photo(c.photo);
        EXPECT_EQ(messages, c.messages);
        EXPECT_EQ(EnregistrementExiste(UniteTableDevoirs(), c.devoir), !c.supprime);
    }
    const uint32_t devoirs = StockageNombreRecords(UniteTableDevoirs().Table());
    MasquerListeDevoirs();
    EnregistrerEtRelire();
    EXPECT_EQ(StockageNombreRecords(UniteTableDevoirs().Table()), devoirs);
}

// The selection window's answer: the row of an element (or the row at a position) clicked, then
// Valider; the elements it offered.
struct ChoixLDT {
    explicit ChoixLDT(uint32_t e, int p = 0) : element(e), position(p) {}
    uint32_t element;
    int position;
    std::vector<uint32_t> vus;
    int ouvertures = 0;
    tvl::test::Repondeur<TFicheSelection> script{[this](TFicheSelection* d) {
        ++ouvertures;
        TVyxStringList* l = d->ListeSelection->Liste;
        for (int p = 1; AllerALigneSelection(p); ++p) vus.push_back(LigneSel().Element);
        const int p = position ? position : PositionElementSelection(element);
        if (p <= 0) return QTest::mouseClick(d->BoutonAnnuler, Qt::LeftButton);
        vcl::TRect r;
        l->RectangleCellule(0, p - 1 + l->FixedRows(), r);
        QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        QTest::mouseClick(d->BoutonValider, Qt::LeftButton);
    }};
};

// The choosers of the subject, the sub-subject, the periods and the optional kind, double-clicked
// in their cells: each change lands on the test, every cursor stays where it was.
TEST_F(ListeDevoirsEcran, ChoixEnPlace) {
    ASSERT_TRUE(CreerMatiere("Histoire", "HIS", metaFR, 0, false));
    const uint32_t HI = NouveauService(NumeroCourant(UniteMatieres()), classe, 0, p1);
    const auto curseurs = CurseursLDT();
    const uint32_t E1 = t1[4];
    {
        ChoixLDT choix(HI);
        Cliquer(F1);
        QTest::mouseDClick(L()->Client(), Qt::LeftButton, {}, Centre("ColMatiereDuDevoir", F1));
        QApplication::processEvents();
        EXPECT_EQ(choix.ouvertures, 1);
        EXPECT_NE(std::find(choix.vus.begin(), choix.vus.end(), FR), choix.vus.end()) << "the services of the class";
    }
    EXPECT_EQ(ServiceDuDevoirDonne(F1), HI) << "the French test moved to history";
    EXPECT_GT(LigneDuDevoir(F1), 0);
    {
        ChoixLDT choix(MAO);
        Cliquer(E1);
        QTest::mouseDClick(L()->Client(), Qt::LeftButton, {}, Centre("ColSousMatiereDuDevoir", E1));
        QApplication::processEvents();
        EXPECT_EQ(choix.ouvertures, 1);
        EXPECT_NE(std::find(choix.vus.begin(), choix.vus.end(), MAE), choix.vus.end()) << "the sub-services of maths";
    }
    EXPECT_EQ(ServiceDuDevoirDonne(E1), MAO);
    {
        ChoixLDT choix(3);
        Cliquer(F3);
        QTest::mouseDClick(L()->Client(), Qt::LeftButton, {}, Centre("ColPeriode2DuDevoir", F3));
        QApplication::processEvents();
        EXPECT_EQ(choix.ouvertures, 1);
        ASSERT_FALSE(choix.vus.empty());
        EXPECT_EQ(choix.vus.front(), 0u) << "the secondary period offers none first";
    }
    EXPECT_EQ(LibellesPeriodesDevoir(F3, false), TraduireCle("TvlLstDevoirT3"));
    EXPECT_EQ(LibellesPeriodesDevoir(F3, true), TraduireCle("TvlLstDevoirT1")) << "the main period kept";
    {
        ChoixLDT choix(0, 2);  // "Comme un bonus"
        Cliquer(F1);
        QTest::mouseDClick(L()->Client(), Qt::LeftButton, {}, Centre("ColFacultatifDevoir", F1));
        QApplication::processEvents();
        EXPECT_EQ(choix.ouvertures, 1);
    }
    EXPECT_TRUE(Lire(F1).Facultatif);
    EXPECT_TRUE(Lire(F1).FacultatifCommeBonus);
    EXPECT_EQ(CurseursLDT(), curseurs);
    EnregistrerEtRelire();
    EXPECT_EQ(ServiceDuDevoirDonne(F1), HI);
    EXPECT_EQ(ServiceDuDevoirDonne(E1), MAO);
    EXPECT_TRUE(Lire(F1).FacultatifCommeBonus);
}

// Which tests a connected teacher sees: his own; with the extended view also those of the class he
// is head teacher of, the other teachers' names in red, unless his preference hides the others'
// data; the teacher column only with the extended view.
TEST_F(ListeDevoirsEcran, VueEtendueDuProfesseur) {
    for (uint32_t p : {p1, p2}) ASSERT_TRUE(ConnexionNotes::DonnerProfil(p));
    GardeCrochet<uint8_t> masquer{ReglagesUtilisateur.MasquerDonneesAutresProfesseurs};
    SurEnregistrement(UniteClasses(), classe, [this] { ASSERT_TRUE(ModifierProfPrincipalClasse(p2)); });
    const struct {
        const char* nom;
        uint32_t professeur;
        bool drapeau;
        uint8_t masquer;
        size_t lignes;
        bool colonne;
    } cas[] = {
        {"SECOND sans vue etendue", 0, false, 0, 1, false},
        {"SECOND, vue etendue, professeur principal", 0, true, 0, 9, true},
        {"SECOND, vue etendue masquee par la preference", 0, true, 1, 1, true},
        // PREMIER is the teachers' first record, the default teacher: connected as him, no teacher is
        {"PREMIER, le professeur par defaut", 1, false, 0, 9, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        MasquerListeDevoirs();
        ASSERT_TRUE(c.professeur ? connexion_.ConnecterProfesseurGenerique() : connexion_.ConnecterProfesseur(p2));
        const bool drapeau = c.drapeau;
        // seam: no module of the program answers the teacher's extended-view flag; this test stands in for it
        AdministrationEcrans.DrapeauProfesseurConnecte = [drapeau] { return drapeau; };
        ReglagesUtilisateur.MasquerDonneesAutresProfesseurs = c.masquer;
        AfficherListeDevoirs(&hote_);
        EXPECT_EQ(ListeDevoirs().Lignes.size(), c.lignes);
        EXPECT_EQ(FicheListeDevoir->ListeDesDevoirs->EstColonneNommeeAffichee("ColProfesseurDuDevoir"), c.colonne);
    }
    // the extended view of SECOND: PREMIER's name in red
    MasquerListeDevoirs();
    ASSERT_TRUE(connexion_.ConnecterProfesseur(p2));
    // seam: no module of the program answers the teacher's extended-view flag; this test stands in for it
    AdministrationEcrans.DrapeauProfesseurConnecte = [] { return true; };
    ReglagesUtilisateur.MasquerDonneesAutresProfesseurs = 0;
    AfficherListeDevoirs(&hote_);
    Photo("ListeDevoirs-vue-etendue.png");
    ASSERT_EQ(p1, 1u);
    const QImage image = L()->Client()->grab().toImage();
    const auto rouges = [&image](const QPoint& centre) {
        int n = 0;
        for (int y = centre.y() - 7; y <= centre.y() + 7; ++y)
            for (int x = 2; x < 100; ++x) {
                const QColor c = image.pixelColor(x, y);
                n += c.red() > 150 && c.green() < 90 && c.blue() < 90;
            }
        return n;
    };
    EXPECT_GT(rouges(Centre("ColProfesseurDuDevoir", F1)), 0) << "another teacher in red";
    EXPECT_EQ(rouges(Centre("ColProfesseurDuDevoir", t1[7])), 0) << "his own name in black";
}

// The printout's rows take every test of the period, listed or not, in the screen's order; a
// connected teacher prints only his own. The same class and group query over the selection.
TEST_F(ListeDevoirsEcran, LignesImpressionEtMemeClasse) {
    Selectionner({F1, F3});
    EXPECT_TRUE(SelectionMemeClasseEtGroupe());
    RetirerDevoirsSelectionnes();
    ASSERT_EQ(ListeDevoirs().Lignes.size(), 7u);
    EXPECT_FALSE(SelectionMemeClasseEtGroupe()) << "no selection";
    const auto curseurs = CurseursLDT();
    Trier(4, 1);
    const std::vector<uint32_t> ecran = Ordre();
    ConstruireListeDevoirsImpression();
    const std::vector<uint32_t> imprimees = Ordre();
    EXPECT_EQ(imprimees.size(), 9u) << "the two tests taken out of the list are printed";
    EXPECT_NE(std::find(imprimees.begin(), imprimees.end(), F1), imprimees.end());
    std::vector<uint32_t> sansRetires;
    for (uint32_t d : imprimees)
        if (d != F1 && d != F3) sansRetires.push_back(d);
    EXPECT_EQ(sansRetires, ecran) << "sorted as on screen";
    EXPECT_EQ(CurseursLDT(), curseurs);

    // his profile does not show him the other teachers' services
    ASSERT_TRUE(ConnexionNotes::DonnerProfil(p2, "Profil 1"));
    ASSERT_TRUE(connexion_.ConnecterProfesseur(p2));
    ConstruireListeDevoirsImpression();
    EXPECT_EQ(Ordre(), std::vector<uint32_t>{t1[7]}) << "SECOND prints his Latin test only";
}

// The printout's rows: the state and lock of each test, the optional kind as a word, the class in
// black when it had pupils over the year, the teacher in black with no teacher connected; the
// selection source takes the selected rows only, in the list's order.
TEST_F(ListeDevoirsEcran, LignesImprimees) {
    Selectionner({F3});
    ModifierFacultatifDevoirsSelectionnes(2);
    Selectionner({F1});
    ModifierFacultatifDevoirsSelectionnes(3);
    const std::string clos = TraduireCle("EcnLstDevoirCloture").substr(0, 5);
    struct Cas {
        uint32_t devoir;
        std::string etat, facultatif, commentaire;
        bool verrouille;
    };
    const Cas cas[] = {
        {F1, "", TraduireCle("EcnImpNotesListeDesDevoirsNote"), "A", false},
        {F2, "", "", "", true},
        {F3, "", TraduireCle("EcnImpNotesListeDesDevoirsBonus"), "B", false},
        {X, clos, "", "CLOS", false},
    };
    const std::vector<LigneListeDevoir> lignes = DevoirsAImprimer(SourceImpressionDevoirs::Extraction);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.devoir);
        const auto i = std::find_if(lignes.begin(), lignes.end(), [&c](const LigneListeDevoir& l) { return l.Devoir == c.devoir; });
        ASSERT_NE(i, lignes.end());
        const LigneImpressionDevoir r = LigneImpressionDuDevoir(*i);
        EXPECT_EQ(r.Etat, c.etat);
        EXPECT_EQ(r.Facultatif, c.facultatif);
        EXPECT_EQ(r.Commentaire, c.commentaire);
        EXPECT_EQ(r.Verrouille, c.verrouille);
        if (c.devoir == X) {
            EXPECT_EQ(r.Date, "25/10/2025") << "the short date format, where the list's cell shows 25/10/25";
        }
        EXPECT_EQ(r.CouleurClasse, 0u) << "the class had pupils";
        EXPECT_EQ(r.CouleurProfesseur, 0u);
        EXPECT_EQ(r.Classe, TexteCelluleDevoir(*i, 1));
    }
    Selectionner({X, F1});
    std::vector<uint32_t> selection;
    for (const LigneListeDevoir& l : DevoirsAImprimer(SourceImpressionDevoirs::Selection)) selection.push_back(l.Devoir);
    std::vector<uint32_t> attendu;
    for (const LigneListeDevoir& l : ListeDevoirs().Lignes)
        if (l.Devoir == X || l.Devoir == F1) attendu.push_back(l.Devoir);
    EXPECT_EQ(selection, attendu) << "in the list's order";
    EXPECT_FALSE(ColonneImporteImpressionDevoirs()) << "no teacher connected";
}

// The class cell's colour: black for a class that had pupils over the year, red for one that had
// none, blue for a group that had some; "every test" takes the new tests the list has not shown yet.
TEST_F(ListeDevoirsEcran, CouleursClassesImprimees) {
    ASSERT_TRUE(CreerClasse("3Z"));
    const uint32_t vide = NumeroCourant(UniteClasses());
    CreerRelationsPeriodeClassePourClasse(vide);
    const uint32_t sansEleve = NouveauService(francais, vide, 0, p1);
    ASSERT_TRUE(CreerDevoir(sansEleve, kNoteUn, false, kEmT1 - 3, false, false, "VIDE", kNoteVingt, false, {{sansEleve, 1, 0}}));
    const uint32_t dv = NumeroCourant(UniteTableDevoirs());
    const uint32_t duGroupe = NouveauService(francais, 0, groupe, p1);
    ASSERT_TRUE(CreerDevoir(duGroupe, kNoteUn, false, kEmT1 - 4, false, false, "GRP", kNoteVingt, false, {{duGroupe, 1, 0}}));
    const uint32_t dg = NumeroCourant(UniteTableDevoirs());
    struct Cas {
        uint32_t devoir;
        uint32_t couleur;
    };
    const std::vector<LigneListeDevoir> lignes = DevoirsAImprimer(SourceImpressionDevoirs::Tout);
    for (const Cas c : {Cas{F1, 0u}, Cas{dv, 0x0000FFu}, Cas{dg, 0xFF0000u}}) {
        SCOPED_TRACE(c.devoir);
        const auto i = std::find_if(lignes.begin(), lignes.end(), [&c](const LigneListeDevoir& l) { return l.Devoir == c.devoir; });
        ASSERT_NE(i, lignes.end());
        EXPECT_EQ(LigneImpressionDuDevoir(*i).CouleurClasse, c.couleur);
    }
}

// Forty tests of the first trimester for three teachers: PREMIER's French and maths, SECOND's
// Latin and TROISIEME's English; F2 and one English test locked, X in a closed period.
class ListeDevoirsQuarante : public ListeDevoirsEcran {
protected:
    uint32_t p3 = 0, AN = 0;
    std::vector<uint32_t> anglais;  // TROISIEME's thirteen tests, oldest first

    void SetUp() override {
        ListeDevoirsEcran::SetUp();
        MasquerListeDevoirs();
        ASSERT_TRUE(CreerProfesseur("TROISIEME", "P"));
        p3 = NumeroCourant(UniteProfesseurs());
        ASSERT_TRUE(CreerMatiere("Anglais", "ANG", metaFR, 0, false));
        AN = NouveauService(NumeroCourant(UniteMatieres()), classe, 0, p3);
        const char* commentaires[] = {"Oral", "Ecrit", "Quiz"};
        for (int i = 0; i < 13; ++i) {
            ASSERT_TRUE(CreerDevoir(AN, kNoteUn, false, kEmT1 - 20 + 3 * i, false, false, commentaires[i % 3], kNoteVingt, false,
                                    {{AN, 1, 0}}));
            anglais.push_back(NumeroCourant(UniteTableDevoirs()));
        }
        for (int i = 0; i < 9; ++i) {
            ASSERT_TRUE(CreerDevoir(FR, kNoteUn, false, kEmT1 - 30 + 2 * i, false, false, "", kNoteVingt, false, {{FR, 1, 0}}));
            ASSERT_TRUE(CreerDevoir(LAT, kNoteUn, false, kEmT1 - 31 + 2 * i, false, false, "", kNoteVingt, false, {{LAT, 1, 0}}));
        }
        SurEnregistrement(UniteTableDevoirs(), anglais[4], [] { ASSERT_TRUE(ModifierVerrouillageDevoir(true)); });
        hote_.resize(1400, 960);  // the forty rows in view
        AfficherListeDevoirs(&hote_);
        ASSERT_EQ(ListeDevoirs().Lignes.size(), 40u);
    }
    static std::string NomProfesseurLDQ(uint32_t p) {
        std::string n;
        SurEnregistrement(UniteProfesseurs(), p, [&] { n = ProfesseurCourant().Nom.Texte(); });
        return n;
    }
    void PhotoTaille(const char* nom, int largeur, int hauteur) {
        hote_.resize(largeur, hauteur);
        DisposerListeDevoirs();
        Photo(nom);
    }
};

// Rows, title and the two sorts over forty tests; a range of one teacher's tests selected with the
// mouse and its totals; the whole list locked in one command (No first, then Yes), the closed test
// left out; the connected TROISIEME unlocks his own; every cursor kept; the base read back.
// Pictures: an administrator in modification mode, at two sizes of the screen.
TEST_F(ListeDevoirsQuarante, TrisSelectionEtVerrouEnBloc) {
    EXPECT_EQ(FicheListeDevoir->LabelTitre1->Caption(), TraduireCle("EcnLstDevoirListeDevoirs") + " 40 / 40 / 48");

    // teacher, then date latest first
    Trier(0, 4);
    std::vector<Devoir> lus;
    for (uint32_t d : Ordre()) lus.push_back(Lire(d));
    const std::map<uint32_t, int> rang = {{p1, 0}, {p2, 1}, {p3, 2}};
    for (size_t i = 1; i < lus.size(); ++i) {
        const int a = rang.at(ListeDevoirs().Lignes[i - 1].Professeur), b = rang.at(ListeDevoirs().Lignes[i].Professeur);
        ASSERT_LE(a, b) << i;
        if (a == b) {
            EXPECT_GE(std::floor(lus[i - 1].Date), std::floor(lus[i].Date)) << i;
        }
    }
    // date first: latest first throughout, the teacher between equal dates
    Trier(4, 0);
    const auto ordre = Ordre();
    for (size_t i = 1; i < ordre.size(); ++i) {
        const double a = std::floor(Lire(ordre[i - 1]).Date), b = std::floor(Lire(ordre[i]).Date);
        ASSERT_GE(a, b) << i;
        if (a == b) {
            EXPECT_LE(rang.at(ListeDevoirs().Lignes[i - 1].Professeur), rang.at(ListeDevoirs().Lignes[i].Professeur)) << i;
        }
    }
    Trier(0, 4);
    PhotoTaille("ListeDevoirs-quarante-petite.png", 1000, 560);
    PhotoTaille("ListeDevoirs-quarante-grande.png", 1400, 960);

    // TROISIEME's rows: the first clicked, the last with Shift
    Cliquer(anglais.back());
    QTest::mouseClick(L()->Client(), Qt::LeftButton, Qt::ShiftModifier, Centre("ColMatiereDuDevoir", anglais.front()));
    QApplication::processEvents();
    ASSERT_EQ(SelectionDevoirs().Nombre, 13u);
    EXPECT_EQ(FicheListeDevoir->PanelInfosSelection->Caption(), "13");
    EXPECT_NE(Total(0).find(NomProfesseurLDQ(p3)), std::string::npos) << Total(0);
    EXPECT_EQ(Total(1), "3A");
    EXPECT_EQ(Total(2), "Anglais");
    EXPECT_EQ(Total(8), "") << "the comments differ";
    EXPECT_EQ(FicheListeDevoir->ListeDesEleves->Liste->RowCount(), 1) << "no pupils list for several tests";
    // Ctrl takes one out
    QTest::mouseClick(L()->Client(), Qt::LeftButton, Qt::ControlModifier, Centre("ColMatiereDuDevoir", anglais[0]));
    QApplication::processEvents();
    EXPECT_EQ(SelectionDevoirs().Nombre, 12u);

    // the whole list locked at once
    SelectionnerTousLesDevoirs();
    ASSERT_EQ(SelectionDevoirs().Nombre, 40u);
    ASSERT_TRUE(StockageAllerAuRecord(UniteTableDevoirs().Table(), t1[6]));
    ASSERT_TRUE(StockageAllerAuRecord(UniteServices().Table(), AN));
    const auto avant = CurseursLDT();
    const std::string certains = TraduireCle("TvlLstDevoirCertainsOuTousDevoirsSont2") + "\r\n" + TraduireCle("TvlLstDevoirLesDevoirsClotures");
    const auto verrouilles = [] {
        size_t n = 0;
        for (const auto& l : ListeDevoirs().Lignes) n += Lire(l.Devoir).Verrouille;
        return n;
    };
    messages.clear();
    reponses = {false};
    VerrouillerDevoirsSelectionnes(true);
    EXPECT_EQ(messages, std::vector<std::string>{certains});
    EXPECT_EQ(verrouilles(), 2u) << "No changes nothing";
    EXPECT_EQ(CurseursLDT(), avant);
    messages.clear();
    reponses = {true};
    VerrouillerDevoirsSelectionnes(true);
    EXPECT_EQ(messages, std::vector<std::string>{certains});
    EXPECT_EQ(verrouilles(), 39u);
    EXPECT_FALSE(Lire(X).Verrouille) << "the closed test is left as it was";
    EXPECT_EQ(CurseursLDT(), avant);

    // TROISIEME connected: his thirteen tests only, unlocked without a question
    MasquerListeDevoirs();
    ASSERT_TRUE(ConnexionNotes::DonnerProfil(p3));
    // the teachers' group gives the right to enter marks; the profile the rest
    ASSERT_TRUE(connexion_.DonnerGroupeAuxEnseignants());
    ASSERT_TRUE(connexion_.ConnecterProfesseur(p3));
    AfficherListeDevoirs(&hote_);
    ASSERT_EQ(ListeDevoirs().Lignes.size(), 13u);
    SelectionnerTousLesDevoirs();
    ASSERT_EQ(SelectionDevoirs().Nombre, 13u);
    messages.clear();
    VerrouillerDevoirsSelectionnes(false);
    EXPECT_TRUE(messages.empty());
    for (uint32_t d : anglais) EXPECT_FALSE(Lire(d).Verrouille) << d;
    EXPECT_EQ(CurseursLDT(), avant);

    MasquerListeDevoirs();
    EnregistrerEtRelire();
    for (uint32_t d : anglais) EXPECT_FALSE(Lire(d).Verrouille) << d;
    EXPECT_TRUE(Lire(F1).Verrouille && Lire(F2).Verrouille && Lire(t1[7]).Verrouille);
    EXPECT_FALSE(Lire(X).Verrouille);
}

// The list's context menu opened with the right button over a test's row: while it is open, each
// entry's state is kept by its id, its picture saved when named, and the entry named is clicked
// (none: Escape); the command then runs, its dialogs answered by the scripts the test set up.
struct MenuContextuelLDT {
    std::map<std::string, bool> actives;
    int ouvertures = 0;
};
MenuContextuelLDT OuvrirMenuLDT(QWidget* liste, QPoint point, const std::string& clic = "", const std::string& image = "") {
    MenuContextuelLDT r;
    QTimer minuteur;
    QObject::connect(&minuteur, &QTimer::timeout, [&] {
        auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!m || r.ouvertures) return;
        ++r.ouvertures;
        EXPECT_EQ(m->objectName(), "MenuContextuelListeDevoirs");
        QAction* choisie = nullptr;
        for (QAction* a : m->actions()) {
            if (a->isSeparator()) continue;
            r.actives[a->objectName().toStdString()] = a->isEnabled();
            if (a->objectName().toStdString() == clic) choisie = a;
        }
        if (!image.empty()) m->grab().save(DossierArtefacts() + "/" + QString::fromStdString(image));
        if (!clic.empty() && !(choisie && choisie->isEnabled())) ADD_FAILURE() << clic << " not offered";
        if (choisie && choisie->isEnabled()) QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(choisie).center());
        else QTest::keyClick(m, Qt::Key_Escape);
    });
    minuteur.start(5);
    QTest::mouseClick(liste, Qt::RightButton, {}, point);
    QApplication::processEvents();
    EXPECT_EQ(r.ouvertures, 1) << "the context menu";
    return r;
}

// The entries of the context menu, which the edit menu of the marks tab holds too.
const std::vector<std::string> kCommandesLDT = {
    "CmdToutSelectionner",     "CmdSupprimerSelection",       "CmdGarderDevoirsSelectionnes", "CmdRetirerDevoirsSelectionnes",
    "CmdAfficherTousLesDevoirs", "CmdVerrouillerDevoirs",     "CmdDeverrouillerDevoirs",      "CmdCommentaireDevoirs",
    "CmdCoefficientDevoirs",   "CmdDateDevoirs",              "CmdPeriodePrincipaleDevoirs",  "CmdPeriodeSecondaireDevoirs",
    "CmdFacultatifDevoirs"};

// An entry the list registers itself (select all and delete the selection are the shell's).
bool PropreAuMenuLDT(const std::string& id) { return RegistreCoquille().Commande(id) && RegistreCoquille().Commande(id)->Executer; }

class CommandesListeDevoirs : public ListeDevoirsEcran {
protected:
    MenuContextuelLDT Menu(uint32_t devoir, const std::string& clic = "", const std::string& image = "") {
        return OuvrirMenuLDT(L()->Client(), Centre("ColMatiereDuDevoir", devoir), clic, image);
    }
};

// Which entries each user gets over which selection: the selection's own commands for anyone who
// sees the list; those that change tests for an administrator or a teacher in modification mode,
// then lock where some test may be locked, unlock where some may be unlocked, the periods over one
// period scheme, the optional flag over unlocked tests with the right to type marks. The edit menu
// answers as the context menu does.
TEST_F(CommandesListeDevoirs, EntreesActivesSelonUtilisateurEtSelection) {
    // B1: a test of 3B, a class in semesters
    ASSERT_TRUE(CreerClasse("3B"));
    const uint32_t classeB = NumeroCourant(UniteClasses());
    ASSERT_TRUE(ModifierGenreNotationClasseParHandle(classeB, 2));
    CreerRelationsPeriodeClassePourClasse(classeB);
    const uint32_t B1 = Test(NouveauService(francais, classeB, 0, p1), 1, kEmT1);
    const uint32_t L1 = t1[7];
    // G1: a test of the group LATIN alone (its pupils in 3A); G2: of a group with a pupil of 3A
    // and one of 3B
    const uint32_t G1 = Test(NouveauService(francais, 0, groupe, p1), 1, kEmT1);
    ASSERT_TRUE(GroupesCreer("GREC"));
    const uint32_t grec = NumeroCourant(UniteGroupes());
    Eleve e;
    ElevesInitialiserEnregistrement(e);
    e.Nom.Affecter("E");
    ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
    const uint32_t E = NumeroCourant(UniteEleves());
    ASSERT_TRUE(CreerRelationClasseEleve(classeB, E, 45900, 46200));
    for (uint32_t eleve : {A, E}) ASSERT_TRUE(GroupeAjouterEleve(eleve, grec, 45900, 46200));
    const uint32_t G2 = Test(NouveauService(francais, 0, grec, p1), 1, kEmT1);
    for (uint32_t p : {p1, p2}) ASSERT_TRUE(ConnexionNotes::DonnerProfil(p));
    ASSERT_TRUE(connexion_.DonnerGroupeAuxEnseignants());

    enum Qui { Superviseur, Secretaire, Consultation, Latiniste };
    const std::set<std::string> tout(kCommandesLDT.begin(), kCommandesLDT.end());
    const auto sauf = [&](std::initializer_list<const char*> retirees) {
        std::set<std::string> s = tout;
        for (const char* r : retirees) s.erase(r);
        return s;
    };
    const std::set<std::string> lecture = {"CmdToutSelectionner", "CmdGarderDevoirsSelectionnes", "CmdRetirerDevoirsSelectionnes",
                                           "CmdAfficherTousLesDevoirs"};
    const struct {
        const char* nom;
        Qui qui;
        std::vector<uint32_t> selection;
        std::set<std::string> actives;
    } cas[] = {
        {"superviseur, rien de choisi", Superviseur, {}, {"CmdToutSelectionner", "CmdAfficherTousLesDevoirs"}},
        {"superviseur, F1", Superviseur, {F1}, sauf({"CmdDeverrouillerDevoirs"})},
        {"superviseur, F2 verrouille", Superviseur, {F2}, sauf({"CmdVerrouillerDevoirs", "CmdFacultatifDevoirs"})},
        {"superviseur, X dans une periode close", Superviseur, {X}, sauf({"CmdVerrouillerDevoirs", "CmdDeverrouillerDevoirs"})},
        {"superviseur, F1 et F2", Superviseur, {F1, F2}, sauf({"CmdFacultatifDevoirs"})},
        {"superviseur, F1 et B1 en semestres", Superviseur, {F1, B1},
         sauf({"CmdDeverrouillerDevoirs", "CmdPeriodePrincipaleDevoirs", "CmdPeriodeSecondaireDevoirs"})},
        {"superviseur, F1 et G1 d'un groupe de 3A", Superviseur, {F1, G1}, sauf({"CmdDeverrouillerDevoirs"})},
        {"superviseur, G2 d'un groupe de 3A et 3B", Superviseur, {G2},
         sauf({"CmdDeverrouillerDevoirs", "CmdPeriodePrincipaleDevoirs", "CmdPeriodeSecondaireDevoirs"})},
        {"bureau, droit de saisir les notes", Secretaire, {F1}, lecture},
        {"utilisateur en consultation", Consultation, {F1}, lecture},
        {"professeur du latin", Latiniste, {L1}, sauf({"CmdDeverrouillerDevoirs"})},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        MasquerListeDevoirs();
        LongSetVider(SelectionDevoirs());
        switch (c.qui) {
        case Superviseur: ASSERT_TRUE(connexion_.Connecter(kSuperviseur)); break;
        case Secretaire: ASSERT_TRUE(connexion_.Connecter(kSecretaire)); break;
        case Consultation: ASSERT_TRUE(connexion_.Connecter(kConsultation)); break;
        case Latiniste: ASSERT_TRUE(connexion_.ConnecterProfesseur(p2)); break;
        }
        AfficherListeDevoirs(&hote_);
        if (!c.selection.empty()) {
            ASSERT_NO_FATAL_FAILURE(Selectionner(c.selection));
        }
        const uint32_t ligne = c.selection.empty() ? ListeDevoirs().Lignes.front().Devoir : c.selection.front();
        const MenuContextuelLDT m = Menu(ligne);
        std::set<std::string> actives;
        for (const std::string& id : kCommandesLDT) {
            ASSERT_TRUE(m.actives.count(id)) << id << " missing from the context menu";
            if (m.actives.at(id)) actives.insert(id);
            if (PropreAuMenuLDT(id)) {
                EXPECT_EQ(RegistreCoquille().Active(id), m.actives.at(id)) << id;
            }
        }
        EXPECT_EQ(actives, c.actives);
        EXPECT_EQ(SelectionDevoirs().Nombre, c.selection.size()) << "the right button leaves the selection";
    }
    MasquerListeDevoirs();
    for (const std::string& id : kCommandesLDT) {
        if (PropreAuMenuLDT(id)) {
            EXPECT_FALSE(RegistreCoquille().Active(id)) << id << " with the list hidden";
        }
    }
}

// Every command run from the context menu by the supervisor, each dialog answered with the keyboard
// or the mouse, over F1 and F3 (then F3 and F4): the values land on both tests and nowhere else,
// every cursor stays, the list operations show, keep and remove rows, and the base read back keeps
// what the commands wrote.
TEST_F(CommandesListeDevoirs, ChaqueCommandeDuMenuContextuel) {
    const uint32_t F4 = t1[3];
    AujourdhuiPeriodes = [] { return kEmT1 + 1; };
    ASSERT_TRUE(StockageAllerAuRecord(UniteTableDevoirs().Table(), t1[6]));
    ASSERT_TRUE(StockageAllerAuRecord(UniteServices().Table(), LAT));
    const auto avant = CurseursLDT();
    ASSERT_NO_FATAL_FAILURE(Selectionner({F1, F3}));
    {
        std::string initial = "?";
        test::Repondeur<TFicheSaisieChaine> r([&](TFicheSaisieChaine* f) {
            initial = f->EditSaisieCommentaire->Text();
            QTest::keyClicks(f->EditSaisieCommentaire, "Revu");
            QTest::keyClick(f->EditSaisieCommentaire, Qt::Key_Return);
            QTest::keyClick(f->BtnValider, Qt::Key_Return);
        });
        Menu(F1, "CmdCommentaireDevoirs", "ListeDevoirs-menu-contextuel-superviseur.png");
        EXPECT_EQ(initial, "") << "the comments differ";
    }
    {
        std::string initial;
        test::Repondeur<QDialog> r([&](QDialog* d) {
            auto* saisie = d->findChild<QLineEdit*>("SaisieCoefficient");
            ASSERT_NE(saisie, nullptr) << d->objectName().toStdString();
            initial = saisie->text().toStdString();
            saisie->selectAll();
            QTest::keyClicks(saisie, "2,5");
            QTest::keyClick(saisie, Qt::Key_Return);
        });
        Menu(F1, "CmdCoefficientDevoirs");
        EXPECT_EQ(initial, "1,00") << "the common coefficient";
    }
    {
        // asked again, the dialog starts from the coefficient written; Escape keeps it
        std::string initial;
        test::Repondeur<QDialog> echap([&](QDialog* d) {
            initial = d->findChild<QLineEdit*>("SaisieCoefficient")->text().toStdString();
            QTest::keyClick(d, Qt::Key_Escape);
        });
        Menu(F1, "CmdCoefficientDevoirs");
        EXPECT_EQ(initial, "2,50");
    }
    {
        test::Repondeur<TFicheChoixDate> r([](TFicheChoixDate* f) {
            QWidget* vue = f->Calendrier->findChild<QTableView*>();
            ASSERT_NE(vue, nullptr);
            vue->setFocus();
            for (int i = 0; i < 2; ++i) QTest::keyClick(vue, Qt::Key_Right);
            QTest::mouseClick(f->BtnOk, Qt::LeftButton);
        });
        Menu(F1, "CmdDateDevoirs");
    }
    {
        ChoixLDT choix(3);
        Menu(F1, "CmdPeriodeSecondaireDevoirs");
        EXPECT_EQ(choix.ouvertures, 1);
        ASSERT_FALSE(choix.vus.empty());
        EXPECT_EQ(choix.vus.front(), 0u) << "none first for the secondary period";
    }
    {
        ChoixLDT choix(0, 2);  // as a bonus
        Menu(F1, "CmdFacultatifDevoirs");
        EXPECT_EQ(choix.ouvertures, 1);
    }
    EXPECT_TRUE(messages.empty()) << messages.front();
    for (uint32_t d : {F1, F3}) {
        SCOPED_TRACE(d);
        const Devoir lu = Lire(d);
        EXPECT_EQ(CommentaireDevoir(lu), "Revu");
        EXPECT_EQ(lu.Coefficient, EmN(2, 50));
        EXPECT_EQ(lu.Date, kEmT1 + 3);
        EXPECT_EQ(LibellesPeriodesDevoir(d, false), TraduireCle("TvlLstDevoirT3"));
        EXPECT_EQ(LibellesPeriodesDevoir(d, true), TraduireCle("TvlLstDevoirT1"));
        EXPECT_TRUE(lu.Facultatif && lu.FacultatifCommeBonus);
    }
    EXPECT_EQ(CommentaireDevoir(Lire(F4)), "");
    EXPECT_EQ(Lire(F4).Coefficient, kNoteUn);
    EXPECT_EQ(Lire(F4).Date, kEmT1);
    Menu(F1, "CmdVerrouillerDevoirs");
    EXPECT_TRUE(Lire(F1).Verrouille && Lire(F3).Verrouille);
    EXPECT_FALSE(Lire(F4).Verrouille);
    EXPECT_TRUE(messages.empty()) << "all of them could be locked";
    EXPECT_EQ(CurseursLDT(), avant);

    // the list operations: keep F1 alone, show all again, remove F1
    ASSERT_NO_FATAL_FAILURE(Selectionner({F1}));
    Menu(F1, "CmdGarderDevoirsSelectionnes");
    EXPECT_EQ(Ordre(), (std::vector<uint32_t>{F1}));
    Menu(F1, "CmdAfficherTousLesDevoirs");
    EXPECT_EQ(ListeDevoirs().Lignes.size(), 9u);
    ASSERT_NO_FATAL_FAILURE(Selectionner({F1}));
    Menu(F1, "CmdRetirerDevoirsSelectionnes");
    EXPECT_EQ(ListeDevoirs().Lignes.size(), 8u);
    EXPECT_EQ(LigneDuDevoir(F1), 0);
    EXPECT_EQ(SelectionDevoirs().Nombre, 0u);
    Menu(F3, "CmdToutSelectionner");
    EXPECT_EQ(SelectionDevoirs().Nombre, 8u);

    // F3 locked now: deleting F3 and F4 asks, then deletes F4 alone
    ASSERT_NO_FATAL_FAILURE(Selectionner({F3, F4}));
    reponses = {true};
    Menu(F3, "CmdSupprimerSelection");
    EXPECT_EQ(messages, (std::vector<std::string>{TraduireCle("TvlLstDevoirCertainsDevoirsSuppressionImpossible")}));
    EXPECT_FALSE(EnregistrementExiste(UniteTableDevoirs(), F4));
    EXPECT_TRUE(EnregistrementExiste(UniteTableDevoirs(), F3));
    EXPECT_EQ(CurseursLDT(), avant);
    Photo("ListeDevoirs-commandes-menu-contextuel-superviseur.png");
    const uint32_t devoirs = StockageNombreRecords(UniteTableDevoirs().Table());

    MasquerListeDevoirs();
    EnregistrerEtRelire();
    // read back, the records are numbered in their order again: F1 to F3 keep theirs, F4 stays gone
    EXPECT_EQ(StockageNombreRecords(UniteTableDevoirs().Table()), devoirs);
    for (uint32_t d : {F1, F3}) {
        SCOPED_TRACE(d);
        const Devoir lu = Lire(d);
        EXPECT_EQ(CommentaireDevoir(lu), "Revu");
        EXPECT_EQ(lu.Coefficient, EmN(2, 50));
        EXPECT_EQ(lu.Date, kEmT1 + 3);
        EXPECT_TRUE(lu.Verrouille);
        EXPECT_TRUE(lu.Facultatif && lu.FacultatifCommeBonus);
        EXPECT_EQ(LibellesPeriodesDevoir(d, false), TraduireCle("TvlLstDevoirT3"));
    }
    EXPECT_FALSE(Lire(F2).Facultatif);
}

} // namespace
} // namespace essai
