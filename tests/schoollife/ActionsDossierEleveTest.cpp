// The pupil-file view's actions on its rows, the view docked and the supervisor logged in: deletions
// and item removals asked with the Delete key and answered in the box, publication toggled by a double
// click on the web cell, each case run again on a twin fixture through the table operations the view
// relies on; the communication cells edited in place, a refused save leaving row and record as they
// were; nothing offered to a user who may not change the files.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "GardeCrochet.h"
#include "admin/DroitsFonctionnels.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "dialogs/ElementsDialogue.h"
#include "dialogs/FicheSelection.h"
#include "dialogs/PanelEleves.h"
#include "foundation/DateHeure.h"
#include "marks/ConnexionNotes.h"
#include "objectdb/Traduction.h"
#include "recordstore/NetBases.h"
#include "recordstore/NetQa.h"
#include "recordstore/Stockage.h"
#include "schoollife/discipline/ActionsDossierEleve.h"
#include "schoollife/discipline/CreationDossier.h"
#include "schoollife/discipline/LignesDossier.h"
#include "schoollife/discipline/VueDossierEleve.h"
#include "tables/CatalogueTables.h"
#include "tables/EssaiCours.h"
#include "schoollife/VueDossierEleveEssai.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlCommunication.h"
#include "tables/viescolaire/TvlDispense.h"
#include "tables/viescolaire/TvlDossier.h"
#include "tables/viescolaire/TvlElementDossier.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlSanction.h"

using namespace tvl;

namespace {

using Q = essai::Quinzaine;

// A record the case follows: its table's tag and its number.
struct SuiviActionsDossier {
    // Existe hands this to UniteParTag, so it has to be the tag of a table unit, such as ".DOS"
    // for a file or ".EDO" for an item. A tag that leads to no table makes the record count as
    // gone.
    const char* Tag;
    uint32_t Numero;
};

// What a case builds: the row acted on (the file row when `Element` is 0) and the records followed,
// by name.
struct Scene {
    // The pair is the key by which PositionDe finds a row. A scene that leaves Element at 0
    // therefore acts on the file row itself, and one that sets it acts on that item's row.
    uint32_t Dossier = 0, Element = 0;
    // The keys are the words the expected set of each deletion case is written in. A record whose
    // survival matters has to be listed here too, since one that is not followed can disappear
    // without the case noticing.
    std::map<std::string, SuiviActionsDossier> Suivis;
};

// Shared ground of the tests below: reasons, staff and natures made once per test, helpers that
// create one record and return its number, and helpers that turn a row and a column name into a
// mouse click. The create helpers read the number from the table's current record, so nothing may
// move that table between the creation and the reading.
class ActionsDossierEleveEcran : public essai::EssaiVueDossierEleve {
protected:
    // Filled by the message hook set in SetUp, in the order the boxes are asked. The deletion test
    // empties it before each key press; the other tests leave it alone and expect it to stay empty
    // throughout.
    std::vector<std::string> questions;
    // What the hook answers to whatever box is asked. With Yes as the starting value, a question
    // asked by mistake in a test that expects none would be accepted, and its effect would show on
    // the records as well.
    int reponse = vcl::mrYes;
    // The first two are reasons that differ by their OuvreDossier flag: 1 for ouvre, 0 for calme.
    // Most expectations on deletions turn on which of the two the file and the punishment carry.
    // The third is the staff member written on sanctions and communications.
    uint32_t ouvre = 0, calme = 0, noel = 0, appel = 0;
    // the lateness and exemption removals run twice: each run on a day of its own
    int jour = 1, absences = 0, autresJours = 0;

    void SetUp() override {
        EssaiEmploiDuTemps::SetUp();
        DisposerCommeLaFenetre();
        // Takes the place of the message box: the text is kept and the answer returned at once, so
        // no box waits for a user. The answer is read when the question comes, which is why a case
        // sets reponse before it presses the key.
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t,
                                     QWidget*, bool) {
            questions.push_back(t);
            return reponse;
        };
        // Punition_ looks its nature up by kind, and a result of 0 here means that there is none.
        // The default natures are created only in that case, so an existing set is not doubled.
        if (NaturePunitionDeGenre(kGenrePunitionRetenue) == 0)
            NaturesPunitionCreerParDefaut();
        // Sanction_ takes the front of this list, which has no defined result on an empty one; the
        // defaults guarantee at least something to take.
        if (NaturesSanctionNumeros().empty())
            NaturesSanctionCreerParDefaut();
        ouvre = Objet_("VIOLENCE", 1);
        calme = Objet_("BAVARDAGE", 0);
        ASSERT_TRUE(CreerAgent("NOEL", "Marc"));
        // Read straight after the creation, while the new staff member is still the current record
        // of the table.
        noel = StockageNumeroRecordCourant(UniteAgents().Table());
        AucunEleveChoisi();
    }

    // The flag decides whether the reason asks for a file. The number returned is what files,
    // punishments and sanctions store as their reason. A refused creation is reported without
    // stopping the caller, since the helper has a value to return.
    static uint32_t Objet_(const char* libelle, uint8_t ouvreDossier) {
        ObjetDossier o;
        ObjetDossierVider(o);
        o.Libelle.Affecter(libelle);
        o.OuvreDossier = ouvreDossier;
        EXPECT_TRUE(ObjetDossierCreer(o));
        return StockageNumeroRecordCourant(UniteObjetsDossier().Table());
    }
    // ALICE's expanded file, each one a day later than the last.
    uint32_t Dossier_(uint32_t objet, uint8_t web = 0) {
        // The day comes from a counter, so two files of one scene have different dates: after
        // Vider the first is dated 1 October and the second 2 October. The web flag is written at
        // creation, which lets a case start from any publication state without going through the
        // rules under test.
        Dossier d;
        DossierVider(d);
        d.Eleve = e.alice;
        d.Objet = objet;
        d.Date = Q::Jour(jour++, 10);
        d.Web = web;
        EXPECT_TRUE(DossierCreer(d));
        return StockageNumeroRecordCourant(UniteDossiers().Table());
    }
    // Files one record in a file: the kind says which table the number belongs to. The same record
    // may be filed twice in one file or in several files, and several deletion cases rely on
    // exactly that.
    static uint32_t Element_(uint32_t dossier, uint8_t genre, uint32_t numero, uint8_t web = 0) {
        ElementDossier el;
        ElementDossierVider(el);
        el.Dossier = dossier;
        el.Genre = genre;
        el.Enregistrement = numero;
        el.Web = web;
        EXPECT_TRUE(ElementDossierCreer(el));
        return StockageNumeroRecordCourant(UniteElementsDossier().Table());
    }
    // Created without a reason, so that no file is opened for it, then given its reason in place: the
    // case files it itself.
    uint32_t Punition_(uint32_t objet, uint8_t genre = kGenrePunitionRetenue) const {
        Punition p;
        PunitionVider(p);
        p.Eleve = e.alice;
        p.Nature = NaturePunitionDeGenre(genre);
        p.DateDemande = Q::Jour(2, 10);
        EXPECT_TRUE(PunitionCreer(p, false));
        // Writes to the punishment just created, which is still the current record, and the next
        // call stores it. Moving to another punishment between the creation and this line would
        // give the reason to the wrong one.
        PunitionCourante().ObjetDossier = objet;
        EXPECT_TRUE(StockageModifierRecord(UnitePunitions().Table()));
        return StockageNumeroRecordCourant(UnitePunitions().Table());
    }
    // The reason is ouvre whatever the file it is put in. The sanction case uses this: one of its
    // files carries the same reason as the sanction and the other does not, and they end
    // differently once emptied.
    uint32_t Sanction_() const {
        Sanction s;
        SanctionVider(s);
        s.Eleve = e.alice;
        s.Nature = NaturesSanctionNumeros().front();
        s.ObjetDossier = ouvre;
        s.Date = Q::Jour(3, 10);
        s.Demandeur = noel;
        EXPECT_TRUE(SanctionCreer(s));
        return StockageNumeroRecordCourant(UniteSanctions().Table());
    }
    uint32_t Communication_(const char* nom = "M. MARTIN", const char* texte = "Rendez-vous") const {
        Communication c;
        CommunicationVider(c);
        c.Eleve = e.alice;
        // a quarter past ten
        c.Date = Q::Jour(4, 10) + 10.25 / 24;
        c.Agent = noel;
        c.Nom.Affecter(nom);
        c.Texte.Affecter(texte);
        EXPECT_TRUE(CommunicationCreer(c));
        return StockageNumeroRecordCourant(UniteCommunications().Table());
    }
    // The morning of a day of the week of Monday 5 October, the next day each time: an absence never
    // meets the last one.
    uint32_t Absence_() {
        // The remainder is taken before the addition, so successive calls give 5, 6, 7, 8, 9 and
        // then 5 again. Vider does not reset this counter: the absence is expected to outlive the
        // removal of its item, and the twin run must not land on the same morning.
        const int jourAbsence = 5 + absences++ % 5;
        EXPECT_TRUE(AbsenceCreer(e.alice, 0, Q::Place(jourAbsence, 0, 10), Q::Place(jourAbsence, 1, 10), 0));
        return StockageNumeroRecordCourant(UniteAbsences().Table());
    }
    static bool Existe(const SuiviActionsDossier& s) {
        TUniteTable* u = UniteParTag(s.Tag);
        if (!u || !u->Table())
            return false;
        // Going to the record changes the table's current one, hence the position saved
        // beforehand. Looking whether a record is there should not disturb code that works on the
        // current record.
        TPositionSauvee p(u->Table());
        return StockageAllerAuRecord(u->Table(), s.Numero);
    }
    // The followed records that are gone.
    static std::set<std::string> Partis(const Scene& s) {
        // A set of names rather than a count: compared with the expected set, it reveals both a
        // record that should have gone and stayed and one that went when it should have stayed,
        // whatever the order of deletion.
        std::set<std::string> v;
        for (const auto& [nom, suivi] : s.Suivis)
            if (!Existe(suivi))
                v.insert(nom);
        return v;
    }
    // Every file of ALICE's and what it alone held: the next case starts from none.
    void Vider() {
        // Run after each half of a deletion or publication case. The file dates start again from 1
        // October, while the counters for absences, lateness and exemptions carry on, because
        // those records can survive the files that held them.
        EleveSupprimerDossiers(e.alice);
        jour = 1;
    }

    TFicheAffichageInfosEleveDossier* Ouvrir() { return VuePour({e.alice}, 1000, 900); }
    // Positions count from 1, so 0 is free to mean that the row is not shown. The rows are
    // searched afresh at each call, since a deletion or an edit can rebuild them and a position
    // kept from before could point to another row.
    static uint32_t PositionDe(uint32_t dossier, uint32_t element) {
        for (uint32_t p = 1; p <= LignesDossierNombre(); ++p) {
            const auto l = LigneDossierALaPosition(p);
            if (l && l->NumeroDossier == dossier && l->NumeroElement == element)
                return p;
        }
        return 0;
    }
    // Returns the row by value, or nothing if it is not shown. The deletion test relies on this:
    // it takes the row before pressing the key and builds the expected question from it when the
    // row may already be gone.
    static std::optional<LigneDossier> LigneDe(uint32_t dossier, uint32_t element) {
        const uint32_t p = PositionDe(dossier, element);
        return p ? LigneDossierALaPosition(p) : std::nullopt;
    }
    static vcl::TRect Rectangle(TFicheAffichageInfosEleveDossier* f, uint32_t dossier, uint32_t element,
                                const std::string& colonne) {
        auto* l = f->ListeDossierEleve->Liste;
        const uint32_t p = PositionDe(dossier, element);
        vcl::TRect r;
        if (p == 0) {
            // Reported without stopping, because a fatal assertion is not allowed in a function
            // that returns a value. The caller receives an empty rectangle and goes on to click,
            // so this message is the one to read first when several follow.
            ADD_FAILURE() << "no row for file " << dossier << " item " << element;
            return r;
        }
        // The grid counts columns and rows from 0 and includes its fixed rows. With one fixed row,
        // the row at position 1 is grid row 1 + 1 - 1 = 1, just under the heading. The column goes
        // from name to number to displayed position, so the click follows the column wherever it
        // is shown.
        l->RectangleCellule(l->LirePositionAfficheeColonne(l->LireNumeroColonne(colonne)) - 1,
                            int(p) + l->FixedRows() - 1, r);
        // An empty rectangle means the cell is not in view and a click computed from it would fall
        // elsewhere. The view has to be large enough to show every row and column a case touches.
        if (r.Empty())
            ADD_FAILURE() << "the cell " << colonne << " of file " << dossier << " item " << element
                          << " is out of sight";
        return r;
    }
    static QPoint Centre(const vcl::TRect& r) {
        return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    // The row chosen with a click on its label.
    static void Choisir(TFicheAffichageInfosEleveDossier* f, uint32_t dossier, uint32_t element) {
        // The click is measured from the left edge of the cell, not from its middle, so it does
        // not shift with the width of the column. The selection it makes is what the Delete key
        // then acts on.
        const vcl::TRect r = Rectangle(f, dossier, element, "ColNomElement");
        QTest::mouseClick(f->ListeDossierEleve->Liste->Client(), Qt::LeftButton, {},
                          QPoint(r.Left + 80, (r.Top + r.Bottom) / 2));
        QApplication::processEvents();
    }
    static void DoubleCliquer(TFicheAffichageInfosEleveDossier* f, uint32_t dossier, uint32_t element,
                              const std::string& colonne) {
        // For a web cell running from 200 to 230, the point is at 227 and not at 215. Other
        // columns are clicked in the middle. Pending events are handled before returning, so
        // callers can read the rows and records at once.
        const vcl::TRect r = Rectangle(f, dossier, element, colonne);
        // the web cell on its right: the file row's zone that opens the file ends a little before it
        const QPoint p = colonne == "ColWeb" ? QPoint(r.Right - 3, (r.Top + r.Bottom) / 2) : Centre(r);
        QTest::mouseDClick(f->ListeDossierEleve->Liste->Client(), Qt::LeftButton, {}, p);
        QApplication::processEvents();
    }
    // A row of a pick list clicked with the mouse, then its validation button.
    static void ChoisirRangee(TVyxSortedStringList* liste, int position, QWidget* valider) {
        vcl::TRect r;
        // The position counts from 1 under the fixed rows, as in Rectangle. The row has to be
        // selected before the button is pressed, as the button validates whatever is selected at
        // that moment.
        liste->Liste->RectangleCellule(0, liste->Liste->FixedRows() + position - 1, r);
        QTest::mouseClick(liste->Liste->Client(), Qt::LeftButton, {}, Centre(r));
        QApplication::processEvents();
        QTest::mouseClick(valider, Qt::LeftButton, {}, valider->rect().center());
    }
    // Expected questions are assembled from the same translation keys as the screen, so the tests
    // check which pieces are put together and in what order, not the wording of a given language.
    static std::string T(const char* cle) { return TraduireCle(cle); }
};

// ---- Deletions and item removals ------------------------------------------------------------------

struct CasSuppression {
    const char* nom;
    // Called twice per case, once for the view and once for the direct call, so it has to create
    // new records each time and depend on nothing the first run left behind.
    std::function<Scene()> construire;
    // the question from the row acted on
    std::function<std::string(const LigneDossier&)> question;
    // Chooses the answer given to the box, and also takes part in deciding whether the row should
    // still be shown afterwards.
    bool oui;
    // Names taken from the scene's followed records. A name missing from the scene can never be
    // reported as gone, so the case would fail whatever the code does.
    std::set<std::string> partis;
    // what the Yes stands for, called on the twin fixture
    std::function<void(const Scene&)> directement;
};

// Each case is built, shown, acted on with the Delete key and checked for its question, its
// deleted records and its remaining rows. It is then built again and given to the table operation
// directly, and the same set must be gone. A difference between the halves tells whether the fault
// lies in the view or in the table rules.
TEST_F(ActionsDossierEleveEcran, SuppressionsEtRetraitsAvecLeursQuestionsEtLeursCascades) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    // The question names the file by the title of its row. Texts are compared character by
    // character, so spacing counts: there is no space before this question mark, while most item
    // questions below have one and the communication's has none.
    const auto dossierQ = [](const LigneDossier& l) {
        return T("EcnAffInfosEleveDossierVoulezVousSupprimerDossier") + " " + l.Titre.Texte() + "?";
    };
    const std::string avertissement = "\r\r" + T("EcnAffInfosEleveDossierAvertissementSuppression") + " ";
    const std::string aCeDossier = " " + T("EcnAffInfosEleveDossierACeDossier");
    const std::string enlever = T("EcnAffInfosEleveDossierVoulezVousEnlever") + " ";
    const std::string duDossier = " " + T("EcnAffInfosEleveDossierDuDossier");
    const std::string exigeDossier =
        " ?\r\r" + T("EcnAffInfosEleveDossierAvertissementSuppressionPunitionNecessitantCreationDUnDossier");
    const auto supprimerDossier = [](const Scene& s) { DossiersSupprimerParNumero(s.Dossier); };
    const auto enleverElement = [](const Scene& s) { ElementsDossierSupprimerParNumero(s.Element); };
    const auto rien = [](const Scene&) {};
    // Reaches the punishment, sanction or communication through its item, so it must be called
    // while the item still exists: the optional is read without a test. In the calls below it is
    // evaluated as the argument, before the deletion begins.
    const auto enregistrement = [](const Scene& s) {
        return LireEnregistrement<ElementDossier>(s.Element)->Enregistrement;
    };

    // a file holding a sanction and two punishments whose reason asks for a file
    const auto avecSanction = [this] {
        // Used by an accepted and by a declined case. The two punishments would by themselves call
        // for the plural warning, so their presence shows that the sanction's warning replaces it
        // and is not added to it.
        Scene s;
        s.Dossier = Dossier_(ouvre);
        const uint32_t sanction = Sanction_(), p1 = Punition_(ouvre), p2 = Punition_(ouvre);
        for (auto [genre, n] :
             {std::pair{kElementSanction, sanction}, {kElementPunition, p1}, {kElementPunition, p2}})
            Element_(s.Dossier, genre, n);
        s.Suivis = {{"file", {".DOS", s.Dossier}},
                    {"sanction", {".SAN", sanction}},
                    {"p1", {".PUN", p1}},
                    {"p2", {".PUN", p2}}};
        return s;
    };
    // The cases that leave Element at 0 delete a file; the others remove an item. Read together,
    // the file cases give the rule of the punishment warning: it counts the distinct punishments
    // whose reason asks for a file and that no other file holds.
    const std::vector<CasSuppression> cas = {
        {"a file with a sanction: the sanction's warning alone, whatever punishments it holds",
         avecSanction,
         [&](const LigneDossier& l) {
             return dossierQ(l) + "\r\r" + T("EcnAffInfosEleveDossierAvertissementSuppressionSanction");
         },
         true,
         {"file", "sanction", "p1", "p2"},
         supprimerDossier},
        {"declined, nothing changes",
         avecSanction,
         [&](const LigneDossier& l) {
             return dossierQ(l) + "\r\r" + T("EcnAffInfosEleveDossierAvertissementSuppressionSanction");
         },
         false,
         {},
         rien},
        {"one punishment whose reason asks for a file: the singular warning",
         [this] {
             Scene s;
             s.Dossier = Dossier_(ouvre);
             // The absence is held by this file alone and is still expected to remain, which
             // separates it from the punishment beside it: deleting a file does not take
             // everything the file holds.
             const uint32_t p = Punition_(ouvre), absence = Absence_();
             Element_(s.Dossier, kElementPunition, p);
             Element_(s.Dossier, kElementAbsence, absence);
             s.Suivis = {{"file", {".DOS", s.Dossier}}, {"p", {".PUN", p}}, {"absence", {".ABE", absence}}};
             return s;
         },
         [&](const LigneDossier& l) {
             // The key is written as two adjacent literals because a hexadecimal escape takes
             // every hexadecimal digit that follows it. Joined together, the final e would be read
             // as part of the character code and the key would be wrong.
             return dossierQ(l) + avertissement +
                    T("EcnAffInfosEleveDossierDeLaPunitionLi\xE9"
                      "e") +
                    aCeDossier;
         },
         true,
         {"file", "p"},
         supprimerDossier},
        {"two such punishments beside an ordinary one: the plural warning with their count",
         [this] {
             Scene s;
             s.Dossier = Dossier_(ouvre);
             // Three punishments are filed but two carry the reason that asks for a file. The
             // warning must say 2, and the third must survive although its file goes.
             const uint32_t p1 = Punition_(ouvre), p2 = Punition_(ouvre), ordinaire = Punition_(calme);
             for (uint32_t p : {p1, p2, ordinaire})
                 Element_(s.Dossier, kElementPunition, p);
             s.Suivis = {{"file", {".DOS", s.Dossier}},
                         {"p1", {".PUN", p1}},
                         {"p2", {".PUN", p2}},
                         {"ordinary", {".PUN", ordinaire}}};
             return s;
         },
         [&](const LigneDossier& l) {
             // The count stands between two separately translated pieces, with a space on each
             // side. It is 2 and not 3 because the ordinary punishment is left out.
             return dossierQ(l) + avertissement + T("EcnAffInfosEleveDossierDes") + " 2 " +
                    T("EcnAffInfosEleveDossierPunitionsLi\xE9"
                      "es") +
                    aCeDossier;
         },
         true,
         {"file", "p1", "p2"},
         supprimerDossier},
        {"one such punishment filed twice in the file: one punishment, the singular warning",
         [this] {
             Scene s;
             s.Dossier = Dossier_(ouvre);
             // Two items lead to one punishment. Counting items would give 2 and the plural text;
             // counting distinct punishments gives 1 and the singular one.
             const uint32_t p = Punition_(ouvre);
             Element_(s.Dossier, kElementPunition, p);
             Element_(s.Dossier, kElementPunition, p);
             s.Suivis = {{"file", {".DOS", s.Dossier}}, {"p", {".PUN", p}}};
             return s;
         },
         [&](const LigneDossier& l) {
             return dossierQ(l) + avertissement +
                    T("EcnAffInfosEleveDossierDeLaPunitionLi\xE9"
                      "e") +
                    aCeDossier;
         },
         true,
         {"file", "p"},
         supprimerDossier},
        {"a punishment another file holds too: no warning, and it stays",
         [this] {
             Scene s;
             s.Dossier = Dossier_(ouvre);
             // The second file carries the same reason and holds the same punishment. Since the
             // punishment would still be filed after the deletion, it is neither announced nor
             // deleted, and the question is reduced to its first part.
             const uint32_t autre = Dossier_(ouvre), p = Punition_(ouvre);
             Element_(s.Dossier, kElementPunition, p);
             Element_(autre, kElementPunition, p);
             s.Suivis = {{"file", {".DOS", s.Dossier}}, {"other file", {".DOS", autre}}, {"p", {".PUN", p}}};
             return s;
         },
         dossierQ,
         true,
         {"file"},
         supprimerDossier},
        {"a communication filed twice in the file (an SMS about two of its punishments) goes with it",
         [this] {
             Scene s;
             s.Dossier = Dossier_(calme);
             // Both items belong to the file being deleted, so the communication is held by no
             // other. A rule that took the second item for another holder would leave the
             // communication behind.
             const uint32_t c = Communication_();
             Element_(s.Dossier, kElementCommunication, c);
             Element_(s.Dossier, kElementCommunication, c);
             s.Suivis = {{"file", {".DOS", s.Dossier}}, {"communication", {".CMO", c}}};
             return s;
         },
         dossierQ,
         true,
         {"file", "communication"},
         supprimerDossier},
        {"an absence item: removed, the absence stays",
         [this] {
             Scene s;
             s.Dossier = Dossier_(calme);
             const uint32_t absence = Absence_();
             s.Element = Element_(s.Dossier, kElementAbsence, absence);
             s.Suivis = {{"file", {".DOS", s.Dossier}},
                         {"item", {".EDO", s.Element}},
                         {"absence", {".ABE", absence}}};
             return s;
         },
         [&](const LigneDossier&) {
             // The demonstrative agrees with the noun that follows: one key for absence, dispense,
             // retenue, exclusion and correspondance, the other for retard and devoir. The nouns
             // themselves are written out here, not translated.
             return enlever + T("EcnAffInfosEleveDossierCette") + " " + "absence" + duDossier + " ?";
         },
         true,
         {"item"},
         enleverElement},
        {"a lateness item: removed, the lateness stays",
         [this] {
             Scene s;
             s.Dossier = Dossier_(calme);
             // The counter is shared with the exemption case. It is 0 and then 1 for the two runs
             // of this one, so the lateness falls on 6 October and then on 7 October.
             EXPECT_TRUE(RetardCreer(e.alice, Q::Place(6 + autresJours++, 1, 10), 0, 0, "", 5));
             const uint32_t retard = StockageNumeroRecordCourant(UniteRetards().Table());
             s.Element = Element_(s.Dossier, kElementRetard, retard);
             s.Suivis = {{"file", {".DOS", s.Dossier}},
                         {"item", {".EDO", s.Element}},
                         {"lateness", {".RET", retard}}};
             return s;
         },
         [&](const LigneDossier&) {
             return enlever + T("EcnAffInfosEleveDossierCe") + " " + "retard" + duDossier + " ?";
         },
         true,
         {"item"},
         enleverElement},
        {"an exemption item: removed, the exemption stays",
         [this] {
             Scene s;
             s.Dossier = Dossier_(calme);
             // The lateness case has already moved the counter to 2, so the two runs give 14 and
             // 15 October. The exemption begins and ends on the same day, which keeps the second
             // from overlapping the first.
             const int j = 12 + autresJours++;
             EXPECT_TRUE(DispenseCreer(e.alice, e.maths, "", Q::Jour(j, 10), Q::Jour(j, 10)));
             const uint32_t dispense = StockageNumeroRecordCourant(UniteDispenses().Table());
             s.Element = Element_(s.Dossier, kElementDispense, dispense);
             s.Suivis = {{"file", {".DOS", s.Dossier}},
                         {"item", {".EDO", s.Element}},
                         {"exemption", {".DIS", dispense}}};
             return s;
         },
         [&](const LigneDossier&) {
             return enlever + T("EcnAffInfosEleveDossierCette") + " " + "dispense" + duDossier + " ?";
         },
         true,
         {"item"},
         enleverElement},
        {"a punishment of a nature of no built-in kind: the item's own question, the punishment stays",
         [this] {
             // The nature is created by the first run if it is absent; the twin run then finds it.
             // Without this test the second call would create it again.
             if (NaturePunitionDeGenre(kGenrePunitionAutre) == 0) {
                 EXPECT_TRUE(NaturePunitionCreer("MOT AUX PARENTS", kGenrePunitionAutre));
             }
             Scene s;
             s.Dossier = Dossier_(calme);
             const uint32_t p = Punition_(calme, kGenrePunitionAutre);
             s.Element = Element_(s.Dossier, kElementPunition, p);
             s.Suivis = {{"file", {".DOS", s.Dossier}}, {"item", {".EDO", s.Element}}, {"p", {".PUN", p}}};
             // With no built-in kind there is no noun to put after the demonstrative, so the
             // question is the general one about an item and names nothing.
             return s;
         },
         [&](const LigneDossier&) { return T("EcnAffInfosEleveDossierVoulezVousSupprimerElementDossier") + " ?"; },
         true,
         {"item"},
         enleverElement},
        {"an ordinary detention item: removed, the detention stays",
         [this] {
             Scene s;
             s.Dossier = Dossier_(calme);
             const uint32_t p = Punition_(calme);
             s.Element = Element_(s.Dossier, kElementPunition, p);
             s.Suivis = {{"file", {".DOS", s.Dossier}}, {"item", {".EDO", s.Element}}, {"p", {".PUN", p}}};
             return s;
         },
         [&](const LigneDossier&) {
             return enlever + T("EcnAffInfosEleveDossierCette") + " " + "retenue" + duDossier + " ?";
         },
         true,
         {"item"},
         enleverElement},
        {"the last item, a punishment whose reason asks for a file: the punishment and its file go",
         [this] {
             Scene s;
             s.Dossier = Dossier_(ouvre);
             // The scene follows the item, the punishment and the file. The direct call names only
             // the punishment, so the item and the file have to disappear as consequences: the
             // item because its record is gone, the file because it is left empty and carries a
             // reason that asks for one.
             const uint32_t p = Punition_(ouvre, kGenrePunitionDevoir);
             s.Element = Element_(s.Dossier, kElementPunition, p);
             s.Suivis = {{"file", {".DOS", s.Dossier}}, {"item", {".EDO", s.Element}}, {"p", {".PUN", p}}};
             return s;
         },
         [&](const LigneDossier&) {
             // Here the escape is followed by an m, which is not a hexadecimal digit, so the
             // literal does not need to be split as the keys above are.
             return enlever + T("EcnAffInfosEleveDossierCe") + " " + "devoir suppl\xE9mentaire" + duDossier +
                    exigeDossier;
         },
         true,
         {"file", "item", "p"},
         [&](const Scene& s) { PunitionsSupprimerParNumero(enregistrement(s)); }},
        {"such a punishment beside another item: the punishment goes, the file stays",
         [this] {
             Scene s;
             s.Dossier = Dossier_(ouvre);
             // The communication keeps the file from being empty, which is the one thing that
             // differs from the previous case in its effect on the file.
             const uint32_t p = Punition_(ouvre, kGenrePunitionExclusion), c = Communication_();
             s.Element = Element_(s.Dossier, kElementPunition, p);
             Element_(s.Dossier, kElementCommunication, c);
             s.Suivis = {{"file", {".DOS", s.Dossier}}, {"p", {".PUN", p}}, {"communication", {".CMO", c}}};
             return s;
         },
         [&](const LigneDossier&) {
             return enlever + T("EcnAffInfosEleveDossierCette") + " " + "exclusion" + duDossier +
                    exigeDossier;
         },
         true,
         {"p"},
         [&](const Scene& s) { PunitionsSupprimerParNumero(enregistrement(s)); }},
        {"such a punishment in a file of another reason: the punishment goes, the emptied file stays",
         [this] {
             Scene s;
             s.Dossier = Dossier_(calme);
             // The punishment's reason asks for a file but the file's own does not. The punishment
             // is still deleted and the question still carries the warning; the empty file remains
             // because its own reason is the ordinary one.
             const uint32_t p = Punition_(ouvre);
             s.Element = Element_(s.Dossier, kElementPunition, p);
             s.Suivis = {{"file", {".DOS", s.Dossier}}, {"p", {".PUN", p}}};
             return s;
         },
         [&](const LigneDossier&) {
             return enlever + T("EcnAffInfosEleveDossierCette") + " " + "retenue" + duDossier + exigeDossier;
         },
         true,
         {"p"},
         [&](const Scene& s) { PunitionsSupprimerParNumero(enregistrement(s)); }},
        {"a sanction item: the sanction itself, out of every file; a file of its reason left empty goes",
         [this] {
             Scene s;
             s.Dossier = Dossier_(ouvre);
             // Both files are left empty by the deletion. The first carries the sanction's reason
             // and goes; the second carries the ordinary one and stays, though its item disappears
             // with the sanction.
             const uint32_t autre = Dossier_(calme), sanction = Sanction_();
             s.Element = Element_(s.Dossier, kElementSanction, sanction);
             const uint32_t ailleurs = Element_(autre, kElementSanction, sanction);
             s.Suivis = {{"file", {".DOS", s.Dossier}},
                         {"other file", {".DOS", autre}},
                         {"sanction", {".SAN", sanction}},
                         {"item elsewhere", {".EDO", ailleurs}}};
             return s;
         },
         [&](const LigneDossier&) { return T("EcnAffInfosEleveDossierVoulezVousSupprimerSanction"); },
         true,
         {"file", "sanction", "item elsewhere"},
         [&](const Scene& s) { SanctionsSupprimerParNumero(enregistrement(s)); }},
        {"a communication item: the communication itself, out of every file; no file goes",
         [this] {
             Scene s;
             s.Dossier = Dossier_(ouvre);
             // Both files carry the reason that asks for a file and both end empty, yet both stay.
             // Deleting a communication therefore does not have the effect on files that deleting
             // a sanction or a punishment has.
             const uint32_t autre = Dossier_(ouvre), c = Communication_();
             s.Element = Element_(s.Dossier, kElementCommunication, c);
             const uint32_t ailleurs = Element_(autre, kElementCommunication, c);
             s.Suivis = {{"file", {".DOS", s.Dossier}},
                         {"other file", {".DOS", autre}},
                         {"communication", {".CMO", c}},
                         {"item elsewhere", {".EDO", ailleurs}}};
             return s;
         },
         [&](const LigneDossier&) {
             return enlever + T("EcnAffInfosEleveDossierCette") + " " + "correspondance" + duDossier + "?";
         },
         true,
         {"communication", "item elsewhere"},
         [&](const Scene& s) { CommunicationsSupprimerParNumero(enregistrement(s)); }},
        {"an item removal declined",
         [this] {
             Scene s;
             s.Dossier = Dossier_(ouvre);
             // The same scene as the accepted one where a punishment leaves with its file, so the
             // question has to carry its full warning, and answering No must leave all three
             // records.
             const uint32_t p = Punition_(ouvre);
             s.Element = Element_(s.Dossier, kElementPunition, p);
             s.Suivis = {{"file", {".DOS", s.Dossier}}, {"item", {".EDO", s.Element}}, {"p", {".PUN", p}}};
             return s;
         },
         [&](const LigneDossier&) {
             return enlever + T("EcnAffInfosEleveDossierCette") + " " + "retenue" + duDossier + exigeDossier;
         },
         false,
         {},
         rien},
    };
    for (const CasSuppression& c : cas) {
        SCOPED_TRACE(c.nom);
        const Scene s = c.construire();
        // Opened once the records exist, so that its rows include the scene. Each case opens the
        // view anew and does not depend on what the last one left on screen.
        TFicheAffichageInfosEleveDossier* f = Ouvrir();
        ASSERT_TRUE(f);
        const auto ligne = LigneDe(s.Dossier, s.Element);
        ASSERT_TRUE(ligne);
        Choisir(f, s.Dossier, s.Element);
        // Cleared after the selection click and just before the key, so what is counted next comes
        // from the key press alone.
        questions.clear();
        reponse = c.oui ? vcl::mrYes : vcl::mrNo;
        QTest::keyClick(f->ListeDossierEleve->Liste->Controle(), Qt::Key_Delete);
        QApplication::processEvents();
        // Fatal, because the next line reads the first element. It also rejects a second box: one
        // action must ask one question, with any warning inside it.
        ASSERT_EQ(questions.size(), 1u);
        EXPECT_EQ(questions[0], c.question(*ligne));
        EXPECT_EQ(Partis(s), c.partis);
        // The row must be gone if the answer was Yes and it was either an item's row or the row of
        // a file that is expected to go. For an accepted item removal both sides are true even
        // when the file stays; for a declined case both are false and the row must still be shown.
        EXPECT_EQ(PositionDe(s.Dossier, s.Element) == 0, c.oui && (s.Element != 0 || c.partis.count("file")))
            << "the view shows what is left";
        Vider();

        SCOPED_TRACE("the table rules called directly");
        // New records with new numbers, built by the same function. Nothing is compared between
        // the two scenes except the names of what has gone.
        const Scene jumelle = c.construire();
        c.directement(jumelle);
        EXPECT_EQ(Partis(jumelle), c.partis);
        Vider();
    }
}

// ---- Publication ---------------------------------------------------------------------------------

TEST_F(ActionsDossierEleveEcran, PublicationDUnDossierEtDeSesElements) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    // Three web flags, in the order file, first item, second item. The defaulted comparison covers
    // all of them, so an unexpected change to the item that was not clicked fails the case as
    // well.
    struct Etat {
        uint8_t dossier, premier, second;
        bool operator==(const Etat&) const = default;
    };
    struct Cas {
        const char* nom;
        Etat avant;
        int ligne; // 0 the file row, 1 or 2 an item
        Etat apres;
    };
    // The rules are not symmetrical. Publishing an item raises the file, as in 0,0,0 becoming
    // 1,0,1 for the second item, but unpublishing an item leaves the file alone. Changing the file
    // sets both items to its new value, whatever they were.
    const std::vector<Cas> cas = {
        {"an item of an unpublished file publishes the file, not the other item", {0, 0, 0}, 2, {1, 0, 1}},
        {"an item unpublished leaves its file published", {1, 1, 1}, 1, {1, 0, 1}},
        {"the file unpublished unpublishes every item", {1, 1, 0}, 0, {0, 0, 0}},
        {"the file published publishes every item", {0, 0, 1}, 0, {1, 1, 1}},
    };
    // Reads the stored records, not the rows, so the view is judged on what it wrote. The value
    // shown in the row is checked separately.
    const auto lire = [](uint32_t d, uint32_t e1, uint32_t e2) {
        return Etat{LireEnregistrement<Dossier>(d)->Web, LireEnregistrement<ElementDossier>(e1)->Web,
                    LireEnregistrement<ElementDossier>(e2)->Web};
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        for (const bool vue : {true, false}) {
            SCOPED_TRACE(vue ? "through the view" : "the table rules called directly");
            const uint32_t d = Dossier_(calme, c.avant.dossier);
            const uint32_t e1 = Element_(d, kElementCommunication, Communication_(), c.avant.premier);
            const uint32_t e2 = Element_(d, kElementSanction, Sanction_(), c.avant.second);
            // 0 for the file, which is also how the file's row is found among the rows.
            const uint32_t cible = c.ligne == 0 ? 0 : c.ligne == 1 ? e1 : e2;
            if (vue) {
                TFicheAffichageInfosEleveDossier* f = Ouvrir();
                ASSERT_TRUE(f);
                DoubleCliquer(f, d, cible, "ColWeb");
                // Publication changes without confirmation. The list is not cleared in this test,
                // so a question asked in an earlier round would be noticed too.
                EXPECT_TRUE(questions.empty());
                // Looked up after the double click, since the row read before it would still show
                // the old flag.
                const auto ligne = LigneDe(d, cible);
                ASSERT_TRUE(ligne) << "the rows rebuilt";
                EXPECT_EQ(ligne->Publie, c.ligne == 0   ? c.apres.dossier
                                         : c.ligne == 1 ? c.apres.premier
                                                        : c.apres.second);
            } else if (c.ligne == 0) {
                // The web operations below act on the current record, so the table must be placed
                // on the right one first. The item branch depends on it twice: to read the present
                // flag and to write the opposite one.
                ASSERT_TRUE(StockageAllerAuRecord(UniteDossiers().Table(), d));
                ASSERT_TRUE(DossierModifierWeb(c.avant.dossier ? 0 : 1, true));
            } else {
                ASSERT_TRUE(StockageAllerAuRecord(UniteElementsDossier().Table(), cible));
                ASSERT_TRUE(ElementDossierModifierWeb(ElementDossierCourant().Web ? 0 : 1));
            }
            EXPECT_TRUE(lire(d, e1, e2) == c.apres);
            Vider();
        }
    }
}

// ---- Communication cells ---------------------------------------------------------------------------

// What the in-place entries were opened with.
struct Ouverture {
    // Stays at 0 when no entry is opened, which is how the absence row and the staff cell are
    // checked.
    int fois = 0;
    std::string texte;
    int longueur = 0;
    // The bounds start at -1 because a date entry without bounds is expected to receive 0 and 0.
    // Starting at 0 would let the check succeed even if nothing had been recorded.
    double date = 0, min = -1, max = -1;
};

// One double click on one column, with what the replaced entry answers and the check to make
// afterwards. The fields are filled by position in the table of cases, so a new field in the
// middle would shift the values after it.
struct CasCellule {
    const char* nom;
    const char* colonne;
    bool surAbsence = false; // the double click on the absence's row instead
    std::string texteRendu;  // what the text entry answers
    double dateRendue = 0;   // what the date picker answers
    int rangeeChoisie = 0;   // the pick list's row chosen (0: no list expected)
    bool refus = false;      // the store refuses the change: consultation forced meanwhile
    std::function<void(const Ouverture&, const Communication&, const LigneDossier&)> verifier;
};

// All cases work on one communication, put back to its first contents before each. The text and
// date entries are replaced by functions that note what they were opened with and answer at once,
// and the staff list is answered by a responder.
TEST_F(ActionsDossierEleveEcran, CellulesDUneCommunicationSaisiesEnPlace) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    // The functions installed below refer to variables of this test and of its loop, so they must
    // not be called once it has ended. The guards are declared before any hook is changed.
    essai::GardeCrochet<std::function<decltype(SaisirTexteDansRectangle)>> texte_{
        ProcSaisirTexteDansRectangle};
    essai::GardeCrochet<std::function<decltype(SaisirDateDansRectangle)>> date_{ProcSaisirDateDansRectangle};
    essai::GardeCrochet<bool> consultation_{ConsultationForcee};
    ASSERT_TRUE(CreerAgent("ROUX", "Anne"));
    const uint32_t roux = StockageNumeroRecordCourant(UniteAgents().Table());
    const uint32_t d = Dossier_(calme);
    const uint32_t c = Communication_();
    const uint32_t element = Element_(d, kElementCommunication, c);
    const uint32_t surAbsence = Element_(d, kElementAbsence, Absence_());
    // A full copy of the communication as stored. It serves as the value restored before each case
    // and as the reference for what a refused change must leave.
    const Communication avant = *LireEnregistrement<Communication>(c);
    // The time of day, about 0.427 of a day, obtained by subtracting the day from the stored value
    // rather than computed again, so it follows what the record really holds.
    const double dixHeuresQuart = avant.Date - Q::Jour(4, 10);

    // Used when the store refuses. It compares the record and the row field by field, since a view
    // that updated its row before learning of the refusal would show a value that was not saved.
    const auto inchange = [&](const Ouverture&, const Communication& apres, const LigneDossier& l) {
        EXPECT_EQ(apres.Date, avant.Date);
        EXPECT_EQ(apres.Agent, avant.Agent);
        EXPECT_EQ(apres.Nom.Texte(), avant.Nom.Texte());
        EXPECT_EQ(apres.Texte.Texte(), avant.Texte.Texte());
        EXPECT_EQ(l.CommentaireElement.Texte(), avant.Texte.Texte()) << "the row as it was";
        EXPECT_EQ(l.Dates.Texte(), DateEnTexteCourt(TDateTime(avant.Date)));
        EXPECT_EQ(l.RespEleve.Texte(), avant.Nom.Texte());
    };
    const std::vector<CasCellule> cas = {
        {"a comment typed, cut to 50 characters", "ColCommentaire", false, std::string(60, 'x'), 0, 0, false,
         [&](const Ouverture& o, const Communication& apres, const LigneDossier& l) {
             // The replaced entry returns 60 characters and ignores the length it is given, so the
             // limit of 50 has to be applied by the code that receives the text, before both the
             // record and the row.
             EXPECT_EQ(o.fois, 1);
             EXPECT_EQ(o.texte, "Rendez-vous");
             EXPECT_EQ(o.longueur, 50);
             EXPECT_EQ(apres.Texte.Texte(), std::string(50, 'x'));
             EXPECT_EQ(l.CommentaireElement.Texte(), std::string(50, 'x'));
         }},
        {"a comment the store refuses", "ColCommentaire", false, "Rappel fait", 0, 0, true, inchange},
        {"a date chosen without bounds: its day, the contact's time of day kept", "ColDate", false, "",
         Q::Jour(8, 10), 0, false,
         [&](const Ouverture& o, const Communication& apres, const LigneDossier& l) {
             // The picker opens on the contact's full date and answers midnight on 8 October. The
             // stored result is that day plus about 0.427, so a quarter past ten is kept. The sums
             // are compared with a small tolerance because the fraction may differ in its last
             // bits.
             EXPECT_EQ(o.fois, 1);
             EXPECT_EQ(o.date, avant.Date);
             EXPECT_EQ(o.min, 0);
             EXPECT_EQ(o.max, 0);
             EXPECT_DOUBLE_EQ(apres.Date, Q::Jour(8, 10) + dixHeuresQuart);
             EXPECT_DOUBLE_EQ(l.DateCommunication, apres.Date);
             EXPECT_EQ(l.Dates.Texte(), DateEnTexteCourt(TDateTime(Q::Jour(8, 10))));
         }},
        {"a date the store refuses", "ColDate", false, "", Q::Jour(9, 10), 0, true, inchange},
        {"without a guardians record, the guardian typed, cut to 20 characters", "ColRespEleve", false,
         "Madame Josephine GRANDMAISON", 0, 0, false,
         [&](const Ouverture& o, const Communication& apres, const LigneDossier& l) {
             EXPECT_EQ(o.fois, 1);
             EXPECT_EQ(o.texte, "M. MARTIN");
             EXPECT_EQ(o.longueur, 20);
             // Madame, a space, Josephine, a space and three letters make 6 + 1 + 9 + 1 + 3 = 20
             // characters.
             EXPECT_EQ(apres.Nom.Texte(), "Madame Josephine GRA");
             EXPECT_EQ(l.RespEleve.Texte(), "Madame Josephine GRA");
         }},
        {"a staff member chosen: the row rebuilt with his name", "ColRespAdm", false, "", 0, -1, false,
         [&](const Ouverture& o, const Communication& apres, const LigneDossier& l) {
             // The staff cell goes through the pick list, so neither the text entry nor the date
             // picker may have been called. The record keeps the number of the staff member, and
             // the row has to turn it into a name.
             EXPECT_EQ(o.fois, 0);
             EXPECT_EQ(apres.Agent, roux);
             EXPECT_NE(l.RespAdministratif.Texte().find("ROUX"), std::string::npos)
                 << l.RespAdministratif.Texte();
         }},
        {"an absence's row opens nothing", "ColCommentaire", true, "Rappel fait", 0, 0, false,
         [&](const Ouverture& o, const Communication& apres, const LigneDossier&) {
             EXPECT_EQ(o.fois, 0);
             EXPECT_EQ(apres.Texte.Texte(), avant.Texte.Texte());
         }},
    };
    for (const CasCellule& k : cas) {
        SCOPED_TRACE(k.nom);
        ASSERT_TRUE(StockageAllerAuRecord(UniteCommunications().Table(), c));
        // Modifies the current record, hence the move just above. Consultation must be off at this
        // point, otherwise this restoring would itself be refused; the end of each round sees to
        // that.
        ASSERT_TRUE(CommunicationModifier(avant));
        Ouverture o;
        ProcSaisirTexteDansRectangle = [&](QWidget*, const vcl::TRect&, int longueur, bool, bool,
                                           TTestToucheValidation, TypeToucheDeValidation&, std::string& texte,
                                           bool) {
            ++o.fois;
            // The text offered is noted before it is overwritten by the answer, as the same
            // variable serves both ways.
            o.texte = texte;
            o.longueur = longueur;
            texte = k.texteRendu;
            // the base goes to consultation while the entry is open
            if (k.refus)
                ConsultationForcee = true;
            return true;
        };
        ProcSaisirDateDansRectangle = [&](QWidget*, const vcl::TRect&, bool, double min, double max, bool,
                                          TTestToucheValidation, TypeToucheDeValidation&, double& date) {
            ++o.fois;
            o.date = date;
            o.min = min;
            o.max = max;
            date = k.dateRendue;
            if (k.refus)
                ConsultationForcee = true;
            return true;
        };
        TFicheAffichageInfosEleveDossier* f = Ouvrir();
        ASSERT_TRUE(f);
        std::unique_ptr<test::Repondeur<TFicheSelection>> repondeur;
        // A negative row asks for ROUX's place in the list, found when the dialog is open and not
        // written as a number, since it depends on the staff present. The responder must exist
        // before the double click that opens the dialog.
        if (k.rangeeChoisie < 0)
            repondeur = std::make_unique<test::Repondeur<TFicheSelection>>([&](TFicheSelection* s) {
                ChoisirRangee(s->ListeSelection, PositionElementSelection(roux), s->BoutonValider);
            });
        DoubleCliquer(f, d, k.surAbsence ? surAbsence : element, k.colonne);
        repondeur.reset();
        // Lifted before the checks and before the next round, which begins with a write.
        ConsultationForcee = false;
        const auto ligne = LigneDe(d, element);
        ASSERT_TRUE(ligne);
        k.verifier(o, *LireEnregistrement<Communication>(c), *ligne);
    }
}

// The guardian's cell with a guardians record: a pick list of free text and the guardians, two when
// there is a second one.
TEST_F(ActionsDossierEleveEcran, ResponsableChoisiParmiCeuxDeLEleve) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    essai::GardeCrochet<std::function<decltype(SaisirTexteDansRectangle)>> texte_{
        ProcSaisirTexteDansRectangle};
    const uint32_t d = Dossier_(calme);
    const uint32_t c = Communication_();
    const uint32_t element = Element_(d, kElementCommunication, c);
    struct Cas {
        const char* nom;
        bool second;
        // Row 1 is free text, row 2 the first guardian and row 3 the second, when there is one.
        // The number of rows expected is therefore one more than the number of guardians: 3 with
        // two, 2 with one.
        int rangee;
        int lignes;
        std::string attendu;
        bool saisie;
    };
    const std::vector<Cas> cas = {
        {"the second guardian", true, 3, 3, "Paul MARTIN", false},
        {"the first guardian, no second one", false, 2, 2, "Claire MARTIN", false},
        {"free text, then typed", true, 1, 3, "Oncle", true},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        Responsables r;
        ResponsablesInitialiserEnregistrement(r);
        r.R[0].Nom.Affecter("MARTIN");
        r.R[0].Prenoms.Affecter("Claire");
        if (k.second) {
            r.R[1].Nom.Affecter("MARTIN");
            r.R[1].Prenoms.Affecter("Paul");
        }
        ASSERT_TRUE(CreerResponsables(r));
        const uint32_t famille = StockageNumeroRecordCourant(UniteResponsables().Table());
        // The guardians record is attached to the current pupil, so the pupil table is placed on
        // ALICE first. A new guardians record is made for each case and takes over from the last.
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), e.alice));
        ASSERT_TRUE(ModifierResponsablesEleve(famille, true));
        int saisies = 0;
        ProcSaisirTexteDansRectangle = [&](QWidget*, const vcl::TRect&, int, bool, bool,
                                           TTestToucheValidation, TypeToucheDeValidation&, std::string& texte,
                                           bool) {
            ++saisies;
            texte = "Oncle";
            return true;
        };
        TFicheAffichageInfosEleveDossier* f = Ouvrir();
        ASSERT_TRUE(f);
        int lignes = 0;
        {
            test::Repondeur<TFicheSelection> repondeur([&](TFicheSelection* s) {
                EXPECT_EQ(s->windowTitle(), vcl::AnsiToQString(T("EcnAffInfosEleveDossierRespEleve")));
                // The fixed rows are taken off so that only what can be chosen is counted. It is
                // measured before the choice, as the dialog is closed by it.
                lignes = s->ListeSelection->Liste->RowCount() - s->ListeSelection->Liste->FixedRows();
                ChoisirRangee(s->ListeSelection, k.rangee, s->BoutonValider);
            });
            DoubleCliquer(f, d, element, "ColRespEleve");
        }
        EXPECT_EQ(lignes, k.lignes) << "free text and one row per guardian";
        // Choosing a guardian must write the name directly; only the free text row leads on to the
        // text entry, and once.
        EXPECT_EQ(saisies, k.saisie ? 1 : 0);
        EXPECT_EQ(LireEnregistrement<Communication>(c)->Nom.Texte(), k.attendu);
        EXPECT_EQ(LigneDe(d, element)->RespEleve.Texte(), k.attendu);
    }
}

// A double click on a file row's date, staff, guardian or comment cell opens that file, not another
// one, in modification; its first column acts on the creation row only.
TEST_F(ActionsDossierEleveEcran, LesCellulesDUnDossierOuvrentCeDossier) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    // A second file with the other reason. It is what makes the check on the dialog's reason
    // meaningful: had the wrong file been opened, the reason shown would be ouvre.
    Dossier_(ouvre);
    const uint32_t d = Dossier_(calme);
    Element_(d, kElementCommunication, Communication_());
    for (const auto& [colonne, ouvertures] : std::vector<std::pair<const char*, int>>{
             {"ColDate", 1}, {"ColRespAdm", 1}, {"ColRespEleve", 1}, {"ColCommentaire", 1}, {"ColNomElement", 0}}) {
        SCOPED_TRACE(colonne);
        TFicheAffichageInfosEleveDossier* f = Ouvrir();
        ASSERT_TRUE(f);
        int vues = 0;
        {
            // Counts the dialogs opened and cancels each, so the file remains the same for the
            // next column. For the label column no dialog is expected, and the responder simply
            // has nothing to answer.
            test::Repondeur<TNewFicheCreationDossier> r([&](TNewFicheCreationDossier* dialogue) {
                ++vues;
                EXPECT_TRUE(dialogue->ModificationDossier);
                EXPECT_EQ(dialogue->MotifChoisi(), calme);
                QTest::mouseClick(dialogue->BtnAnnuler, Qt::LeftButton, {}, dialogue->BtnAnnuler->rect().center());
            });
            DoubleCliquer(f, d, 0, colonne);
        }
        EXPECT_EQ(vues, ouvertures);
        EXPECT_TRUE(questions.empty());
        EXPECT_EQ(DossiersNombre(), 2u) << "no file made";
    }
}

// Without the right to change the files, neither a double click on the web cell nor the Delete key
// changes anything, and no question is asked.
TEST_F(ActionsDossierEleveEcran, RienSansLeDroitDeModifier) {
    const uint32_t d = Dossier_(ouvre);
    const uint32_t element = Element_(d, kElementCommunication, Communication_());
    // Two ways of lacking the right: the consultation account, and a restricted account from which
    // the right to change the administrative follow-up is withdrawn. Both work on the same
    // records, so a change let through for the first would still be visible with the second.
    for (const essai::UtilisateurNotes& u :
         {essai::Compte(essai::kConsultation),
          essai::CompteSans(essai::kRestreint, {Droit::SBModifSuiviAdministratif})}) {
        ASSERT_TRUE(connexion.Connecter(u));
        TFicheAffichageInfosEleveDossier* f = Ouvrir();
        ASSERT_TRUE(f);
        DoubleCliquer(f, d, 0, "ColWeb");
        DoubleCliquer(f, d, element, "ColWeb");
        Choisir(f, d, element);
        QTest::keyClick(f->ListeDossierEleve->Liste->Controle(), Qt::Key_Delete);
        QApplication::processEvents();
        // The hook would have answered Yes, so the refusal must come before any question. Both
        // flags were created at 0, and a double click that took effect would have turned one to 1.
        EXPECT_TRUE(questions.empty());
        EXPECT_EQ(LireEnregistrement<Dossier>(d)->Web, 0);
        EXPECT_EQ(LireEnregistrement<ElementDossier>(element)->Web, 0);
        EXPECT_TRUE(LireEnregistrement<ElementDossier>(element).has_value());
    }
}

} // namespace
