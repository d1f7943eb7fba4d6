// Ce que l'utilisateur change dans les listes des élèves, des responsables, des professeurs et des
// personnels, d'un geste à la souris et au clavier sur la cellule : un texte, une date, une case, un
// choix. Chaque changement marque la base modifiée (sauf celui que le journal vient d'écrire dans le
// fichier de sa table) ; la base enregistrée, fermée et rouverte depuis ses fichiers le rend tel
// qu'il a été fait. Les listes des responsables, des professeurs et des personnels n'ont pas de date.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "UtilisateursEssai.h"
#include "basefile/EssaiBaseDisque.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/DialoguesPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "recordstore/NetBases.h"
#include "people/DialoguesPourPersonnes.h"
#include "people/EssaiResponsables.h"
#include "people/ListeAgents.h"
#include "people/ListeProfesseurs.h"
#include "people/pupils/ColonnesEleve.h"
#include "people/pupils/EcnEleve.h"
#include "people/pupils/guardians/EcnResponsable.h"
#include "platform/vcl/Forms.h"
#include "recordstore/Stockage.h"
#include "recordstore/TablesPourDonnees.h"
#include "tables/EssaiTables.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlFonctions.h"
#include "tables/personnes/TvlInfosProfesseur.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlResponsable.h"
#include "dialogs/Attente.h"

namespace tvl {
namespace {

// Un utilisateur au clavier : chaque saisie de texte qui s'ouvre reçoit le texte suivant puis
// Entrée, chaque saisie de date la date suivante puis Entrée ; le reste, Échap.
class Clavier {
public:
    // The timer's lambda looks at the two global editing fields on each tick and answers whichever
    // is visible and not yet answered. It captures this, so the object has to stay in place while
    // the timer runs.
    Clavier(std::deque<std::string> textes, std::deque<double> dates) : textes_(std::move(textes)), dates_(std::move(dates)) {
        QObject::connect(&minuteur_, &QTimer::timeout, [this] {
            if (TChampsSaisieDate* d = ChampSaisieDate.data(); d && d->isVisible() && !d->property("tvlRepondu").toBool()) {
                // The mark goes on the field before any key is sent, so a tick that arrives while
                // the keys are being handled does not answer the same field twice.
                d->setProperty("tvlRepondu", true);
                if (dates_.empty()) return QTest::keyClick(d, Qt::Key_Escape);
                // A date is set through the field's own setter, not typed, so the queue holds day
                // numbers; the Return that follows is still a real key press.
                d->SetDate(dates_.front());
                dates_.pop_front();
                QTest::keyClick(d, Qt::Key_Return);
                return;
            }
            // Reached when no date field is waiting for an answer, including when one is still
            // visible but already marked.
            TChampsSaisieSimple* champ = ChampSaisieSimple.data();
            if (!champ || !champ->isVisible() || champ->property("tvlRepondu").toBool()) return;
            champ->setProperty("tvlRepondu", true);
            if (textes_.empty()) return QTest::keyClick(champ, Qt::Key_Escape);
            // The field may open with the current value in it. Selecting and deleting that first
            // makes the typed text replace it instead of joining it.
            champ->selectAll();
            QTest::keyClick(champ, Qt::Key_Delete);
            // Each byte is read as one Latin-1 character, so the texts given here stay plain
            // ASCII, as in "3 place du Marche".
            QTest::keyClicks(champ, QString::fromLatin1(textes_.front().c_str()));
            textes_.pop_front();
            QTest::keyClick(champ, Qt::Key_Return);
        });
        // The ticks come in only while events are processed, which here means during the waits in
        // DoubleCliquer.
        minuteur_.start(5);
    }
    // True once every prepared answer has been taken. For a tick or a choice both queues start
    // empty, so it holds from the beginning; for a text it proves that a field really opened.
    bool Epuise() const { return textes_.empty() && dates_.empty(); }

private:
    std::deque<std::string> textes_;
    std::deque<double> dates_;
    // Declared last, so it is destroyed first: the timer stops before the queues that its lambda
    // reads disappear.
    QTimer minuteur_;
};

// Une édition : son genre de champ, le geste qui la fait et la lecture de la valeur dans la base.
struct Edition {
    // Used as the trace label during the edit and as the prefix of the failure message after
    // reopening.
    const char* Genre;
    // May stop on a fatal assertion, which leaves the gesture alone; Verifier detects that and
    // stops in its turn.
    std::function<void()> Geste;
    // Called twice, once after the edit and once on the reopened base, so it has to look the
    // record up again each time and must not depend on the list, which is closed by then.
    std::function<std::string()> Lire;
    // The comparison is made on text so that strings, dates, ticks and record numbers share one
    // form; numbers go through std::to_string on both sides.
    std::string Attendu;
};

// Une base, nouvelle en mémoire (paramètre vrai) ou déjà enregistrée en fichiers par table, une
// sous-vue de ressources montrée dans une fenêtre, les messages notés ; la sous-vue fermée avant la
// base.
class EditionsDisque : public ::essai::BaseSurDisque, public ::testing::WithParamInterface<bool> {
public:
    vcl::TForm fenetre;
    // Child of fenetre, which deletes it; the fixture must not.
    QWidget* hote = nullptr;
    // Filled by the message hook. Verifier expects it to be empty after each edit and after the
    // save, so an unexpected message fails the test instead of blocking it.
    std::vector<std::string> messages;
    TProcAfficherMessage ancienMessage;
    // The global pointer aims at this member during the test, so TearDown has to put the old
    // pointer back before the fixture is destroyed.
    TDispositionFenetrePrincipale disposition;
    TDispositionFenetrePrincipale* ancienneDisposition = nullptr;
    // la base sur disque vide à la fin les crochets de la couche des enregistrements : ce que les
    // modules y ont installé est rendu entier aux essais suivants
    ::essai::GardeCrochet<FichierBasePourDonnees> gardeFichier{FichierBaseDonnees};
    ::essai::GardeCrochet<TablesPourDonnees> gardeTables{TablesDonnees};
    ::essai::GardeCrochet<CoquillePourDonnees> gardeCoquilleDonnees{CoquilleDonnees};
    ::essai::GardeCrochet<RythmeAttente> gardeRythme{RythmeAttenteReseau};
    ::essai::GardeCrochet<AdministrationPourEcrans> gardeAdministration{AdministrationEcrans};
    ::essai::GardeCrochet<DialoguesPourEcrans> gardeDialogues{DialoguesEcrans};
    ::essai::GardeCrochet<DialoguesPourPersonnes> gardePersonnes{DialoguesPersonnes};
    ::essai::ConnexionEssai connexion;
    // Number of the sub-view now active, 0 when there is none; Montrer relies on it to know what
    // to deactivate.
    int vue = 0;

    void SetUp() override {
        PreparerCoquille();
        ancienMessage = ProcAfficherMessage;
        // No box is shown: the text is noted and an answer returned at once. When the buttons
        // include OK the answer is mrOk, otherwise mrYes, so a yes/no question is accepted.
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            messages.push_back(texte);
            return int((boutons & mbOK) ? vcl::mrOk : vcl::mrYes);
        };
        ancienneDisposition = DispositionFenetrePrincipale;
        DispositionFenetrePrincipale = &disposition;
        EtatUtilisateur.Verrouille = false;
        // l'interlocuteur du poste exécute les ordres, comme le démarrage du programme l'installe
        ::essai::InstallerInterlocuteurLocal();
        // Set before either kind of base is created; Verifier reopens the base from this same
        // path.
        choix = Chemin("Ecole.TVL");
        // une base nouvelle vit en mémoire jusqu'au premier enregistrement, qui demande son nom
        if (GetParam()) CreerBaseVide();
        else ASSERT_TRUE(EnregistrerNouvelleBaseSous(false, true));
        // Needs the base prepared just above. A fatal failure in SetUp skips the test body, but
        // GoogleTest still runs TearDown, which therefore has to cope with a setup that stopped
        // halfway.
        ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
        OngletCourant = 1;
        fenetre.SetBounds(0, 0, 1100, 300);
        hote = new QWidget(&fenetre);
        hote->setGeometry(0, 0, 1100, 300);
        RegistreCoquille().InitialiserVues();
    }
    // The order matters: the sub-view is deactivated and the views closed while the base is still
    // there, then the globals that point into this fixture are restored, and the base class cleans
    // up after that. The hook guards are members, so they are released later still, when the
    // fixture is destroyed.
    void TearDown() override {
        Montrer(0);
        RegistreCoquille().FermerVues();
        OngletCourant = 0;
        ProcAfficherMessage = ancienMessage;
        DispositionFenetrePrincipale = ancienneDisposition;
        SelectionRessources.Reinitialiser();
        ::essai::BaseSurDisque::TearDown();
        TGestionnaireTypesInterlocuteur::Finaliser();
    }
    void Montrer(int v) {
        // The previous sub-view is deactivated before the new number is stored. Montrer(0) does
        // nothing more than that, and a second Montrer(0) deactivates nothing: Verifier calls it
        // before closing the base, then TearDown calls it again.
        if (vue != 0) RegistreCoquille().VueRessource(vue).Desactiver();
        vue = v;
        VueRessourceCourante = v;
        if (v == 0) return;
        SelectionRessources.Genre = v;
        fenetre.Show();
        // Qt gives keyboard focus to widgets of the active window, and the editing fields need
        // that focus.
        QApplication::setActiveWindow(&fenetre);
        const TVueCoquille& t = RegistreCoquille().VueRessource(v);
        t.Activer(hote, 0);
        t.Actualiser(0);
        // Pending layout and show events are handled before the view is resized, and again
        // afterwards, so that the cell rectangles read by DoubleCliquer are settled.
        QApplication::processEvents();
        // Resizing is optional for a view, hence the test before the call.
        if (t.Redimensionner) t.Redimensionner();
        QApplication::processEvents();
    }
    // Clic puis double-clic au milieu de la cellule, comme l'utilisateur ouvre une édition.
    static void DoubleCliquer(TVyxCustomList* liste, int col, int row) {
        vcl::TRect r;
        liste->RectangleCellule(col, row, r);
        // The middle keeps the click away from the cell borders: a cell from 240 to 360 is clicked
        // at 300.
        const QPoint p{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
        // A click outside the client area would not reach the cell, so a column or row that does
        // not fit in the window is reported here, with its position.
        ASSERT_TRUE(liste->Client()->rect().contains(p)) << "cell " << col << "," << row << " off the screen";
        QTest::mouseClick(liste->Client(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(liste->Client(), Qt::LeftButton, {}, p);
        // While this waits, the Clavier timer answers the field and so closes it. The wait alone
        // does not fail the test, which is why the same condition is asserted just after. An edit
        // that opens no field passes straight through.
        TVL_ATTENDRE_QUE(!ChampSaisieSimple || !ChampSaisieSimple->isVisible());
        ASSERT_TRUE(!ChampSaisieSimple || !ChampSaisieSimple->isVisible());
        TVL_ATTENDRE_QUE(!ChampSaisieDate || !ChampSaisieDate->isVisible());
        ASSERT_TRUE(!ChampSaisieDate || !ChampSaisieDate->isVisible());
        QApplication::processEvents();
    }
    // Displayed positions count from 1 and grid columns from 0: position 3 gives column 2. A
    // position of 0 gives -1, which the gestures refuse with ASSERT_GE(col, 0).
    static int ColonneAffichee(TVyxSortedStringList* l, const std::string& nom) {
        return l->LirePositionAfficheeColonne(l->LireNumeroColonne(nom)) - 1;
    }
    // Le modèle de toutes les éditions : avant chacune rien n'est à enregistrer ; le geste change la
    // valeur et marque la base modifiée, sauf quand le journal vient d'écrire le changement dans le
    // fichier de sa table ; la base enregistrée (la première fois sous le nom choisi), fermée et
    // rouverte les rend toutes.
    void Verifier(const std::vector<Edition>& cas, const std::string& image) {
        // The journal is expected for the base already saved in files and not for the one in
        // memory. The loop below depends on it to decide whether the modified mark has to be
        // checked.
        ASSERT_EQ(ReseauJournalActif(), !GetParam());
        for (const Edition& e : cas) {
            SCOPED_TRACE(e.Genre);
            messages.clear();
            // Cleared before each edit; otherwise the mark left by the first one would hide a
            // later edit that sets none.
            MarquerBaseNonModifiee();
            // An ASSERT inside the gesture returns from that function alone; this wrapper turns it
            // into a stop of the whole check, so nothing is saved or reopened after a broken edit.
            ASSERT_NO_FATAL_FAILURE(e.Geste());
            // The streamed part is evaluated only on failure, when the list has at least one
            // message, so front() is never called on an empty list.
            EXPECT_TRUE(messages.empty()) << messages.front();
            EXPECT_EQ(e.Lire(), e.Attendu) << "in memory";
            if (!ReseauJournalActif()) { EXPECT_TRUE(BaseModifiee()) << "the edit does not mark the base modified"; }
        }
        // Taken while the list still shows the edits. The suffix keeps the picture of the
        // in-memory run from overwriting that of the other run.
        test::SauverImage(&fenetre, image + (GetParam() ? "-nouvelle-base" : ""));
        EnregistrerBase(0);
        EXPECT_FALSE(BaseModifiee()) << "saved";
        EXPECT_TRUE(messages.empty()) << messages.front();
        // The view goes before the base, since its list displays records of that base.
        Montrer(0);
        FermerBase();
        ASSERT_FALSE(BaseChargee());
        ASSERT_TRUE(OuvrirBase(Chemin("Ecole.TVL"), false)) << (messages.empty() ? "" : messages.back());
        EXPECT_FALSE(BaseModifiee());
        // All the values are read again once every edit is done, so this also catches an edit that
        // undid an earlier one.
        for (const Edition& e : cas) EXPECT_EQ(e.Lire(), e.Attendu) << e.Genre << " after reopening";
    }
};

// ---------------------------------------------------------------- élèves

uint32_t EleveNomme(const std::string& nom) {
    // Walks the table until the surname matches and leaves that pupil as the current record. The
    // first match wins, so the surname has to be unique in the test base.
    TTableStockage* t = UniteEleves().Table();
    for (bool ok = StockageAllerAuPremier(t, 0); ok; ok = StockageAllerAuSuivant(t, 0))
        if (EleveCourant().Nom.Texte() == nom) return StockageNumeroRecordCourant(t);
    // No pupil bears the name.
    return 0;
}

TEST_P(EditionsDisque, Eleves) {
    ASSERT_TRUE(CreerClasse("6A"));
    // Creating the class leaves it current, so its number is read before anything moves the table.
    const uint32_t classe = StockageNumeroRecordCourant(UniteClasses().Table());
    ASSERT_TRUE(CreerEleve("MARTIN", "Paul", classe, 39000));
    // les seules colonnes des éditions, pour qu'elles soient à l'écran
    DialoguesPersonnes.LignesCatalogueEleves = [] {
        // Every known column gets an entry, in its own order, and the five that matter here differ
        // from the others by the value 7 instead of 1.
        std::vector<ColonneCatalogueEleves> v;
        for (int n = 0; n < kNombreColonnesEleve; ++n) {
            const std::string nom = NomColonneEleve(n);
            const bool montree = nom == "ColEleveNom" || nom == "ColElevePrenom2" || nom == "ColEleveNaissance" ||
                                 nom == "ColEleveAFPS" || nom == "ColEleveBrevetInfoInternet";
            v.push_back({nom, 120, uint32_t(n), uint8_t(montree ? 7 : 1)});
        }
        return v;
    };
    DialoguesEcrans.ChoisirNiveauB2I = [](QWidget*, int& ligne) {
        ligne = 3;
        return true;
    };
    Montrer(kVueRessourceEleves);
    // The gestures keep this pointer. They run before Verifier closes the view; the readings,
    // which run again after reopening, do not use it.
    TVyxSortedStringList* l = FicheListeEleves()->ListeEleves;
    // Builds a gesture without running it. The queues are copied into the closure, and each run
    // makes its own Clavier, which lives just as long as the double-click.
    const auto editer = [l](const char* colonne, std::deque<std::string> textes, std::deque<double> dates) {
        return [=] {
            Clavier c(textes, dates);
            const int col = ColonneAffichee(l, colonne);
            ASSERT_GE(col, 0) << colonne;
            ASSERT_TRUE(l->Liste->ColonneGrilleEditable(col)) << colonne;
            // The first row below the fixed ones; the base has a single pupil, so it is his.
            DoubleCliquer(l->Liste, col, l->Liste->FixedRows());
            EXPECT_TRUE(c.Epuise());
        };
    };
    // Returns a copy of the record, or a default one when the pupil is not found, rather than
    // whatever record happened to be current.
    const auto eleve = [] { return StockageAllerAuRecord(UniteEleves().Table(), EleveNomme("MARTIN")) ? EleveCourant() : Eleve{}; };
    // The expected date is written 39500.0 so that std::to_string gives "39500.000000", the form
    // of a double; from an integer it would give "39500" and never match.
    Verifier({{"text", editer("ColElevePrenom2", {"Jean"}, {}), [&] { return eleve().Prenom2.Texte(); }, "Jean"},
              {"date", editer("ColEleveNaissance", {}, {39500}), [&] { return std::to_string(eleve().DateNaissance); },
               std::to_string(39500.0)},
              {"tick", editer("ColEleveAFPS", {}, {}),
               [&] { return std::string(StockageAllerAuRecord(UniteEleves().Table(), EleveNomme("MARTIN")) && EleveEstTitulaireAFPS() ? "1" : "0"); },
               "1"},
              {"choice", editer("ColEleveBrevetInfoInternet", {}, {}), [&] { return std::to_string(eleve().NiveauB2I); }, "2"}},
             "editions-disque-eleves-secretaire");
}


// ---------------------------------------------------------------- responsables

// Pas de date dans cette liste : le texte, la case et le choix.
TEST_P(EditionsDisque, Responsables) {
    const essai::BaseResponsables b = essai::ConstruireBaseResponsables();
    ASSERT_NE(b.AutreFamille, 0u);
    TTableStockage* civilites = UniteCivilites().Table();
    ASSERT_NE(civilites, nullptr);
    // Looked up in the table rather than written as a number; the dialog stub and the expected
    // value then share it.
    const uint32_t madame = StockageRecordALaPosition(civilites, 2, 2);
    ASSERT_NE(madame, 0u);
    DialoguesEcrans.AppliquerColonnesResponsables = [](TVyxSortedStringList& l) {
        // The bound has to follow the size of kColonnesResponsables: a smaller one would leave
        // some columns as they were, a larger one would read past the array.
        for (int i = 0; i < 24; ++i) l.AfficherColonneNommee(kColonnesResponsables[i], false);
        for (const char* c : {"ColResponsableCivilite", "ColResponsableNom", "ColResponsablePrenoms", "ColResponsableAdresse1",
                              "ColResponsableEmail", "ColResponsableDestBulletin", "ColResponsableDestEmailProf"}) {
            l.AfficherColonneNommee(c, true);
            // Seven columns of 120 take 840 of the 1100 pixels, which keeps the cells to be
            // clicked inside the window.
            l.EcrireLargeurColonneNommee(c, 120);
        }
    };
    DialoguesEcrans.ChoisirCivilite = [madame](QWidget*, uint32_t& c) {
        c = madame;
        return true;
    };
    fenetre.SetBounds(0, 0, 1100, 300);
    Montrer(kVueRessourceResponsables);
    TVyxSortedStringList* l = FicheListeResponsables()->ListeResponsables;
    // A record can take several lines, one per person, so both the record and the rank are needed.
    // The search is made at the time of the gesture, because an earlier edit may have moved the
    // lines. Index 2 under one fixed row gives row 3; -1 means no such line.
    const auto ligne = [l](uint32_t fiche, uint32_t rang) {
        const auto& v = LignesTriResponsables();
        for (size_t i = 0; i < v.size(); ++i)
            if (v[i].Responsables == fiche && v[i].Rang == rang) return int(i) + l->Liste->FixedRows();
        return -1;
    };
    const auto editer = [=](const char* colonne, uint32_t fiche, uint32_t rang, std::deque<std::string> textes) {
        return [=] {
            Clavier c(textes, {});
            const int col = ColonneAffichee(l, colonne), row = ligne(fiche, rang);
            ASSERT_GE(col, 0) << colonne;
            ASSERT_GE(row, 0);
            DoubleCliquer(l->Liste, col, row);
            EXPECT_TRUE(c.Epuise());
        };
    };
    // Found by the number noted before the save, so the reading after reopening also requires that
    // records keep their numbers.
    const auto fiche = [](uint32_t n) {
        return StockageAllerAuRecord(UniteResponsables().Table(), n) ? ResponsablesCourant() : Responsables{};
    };
    // Ranks count from 1 in the list and from 0 in the record, so rank 1 is read in R[0]. The
    // bulletin case uses AutreFamille because it needs a second person to receive them, and reads
    // both marks: "0/1" proves that one was cleared and the other set.
    Verifier({{"text", editer("ColResponsableAdresse1", b.AutreFamille, 1, {"2 rue Haute"}),
               [&] { return fiche(b.AutreFamille).R[0].Adresse1.Texte(); }, "2 rue Haute"},
              {"text (e-mail)", editer("ColResponsableEmail", b.Famille, 1, {"anne@exemple.fr"}),
               [&] { return fiche(b.Famille).R[0].Email.Texte(); }, "anne@exemple.fr"},
              // les bulletins passent au second Bernard
              {"tick", editer("ColResponsableDestBulletin", b.AutreFamille, 1, {}),
               [&] {
                   const Responsables r = fiche(b.AutreFamille);
                   return std::to_string(r.R[0].DestinataireBulletin) + "/" + std::to_string(r.R[1].DestinataireBulletin);
               },
               "0/1"},
              {"tick (teachers' e-mails)", editer("ColResponsableDestEmailProf", b.Famille, 1, {}),
               [&] { return std::to_string(fiche(b.Famille).R[0].AutEmailProf); }, "1"},
              {"choice", editer("ColResponsableCivilite", b.Famille, 1, {}),
               [&] { return std::to_string(fiche(b.Famille).R[0].Civilite); }, std::to_string(madame)}},
             "editions-disque-responsables-secretaire");
}

// ---------------------------------------------------------------- professeurs

// Pas de date dans cette liste : le texte, la case et le choix.
TEST_P(EditionsDisque, Professeurs) {
    ASSERT_TRUE(CreerProfesseur("Martin", "Anne"));
    ASSERT_TRUE(CreerProfesseur("Bernard", "Luc"));
    // Done after both creations, so that the list to be shown contains the two teachers.
    ExtraireTousProfesseurs(true);
    // les droits de la secrétaire, tels que le programme les donne
    ::essai::DroitsDuProgramme droits;
    TTableStockage* civilites = UniteCivilites().Table();
    ASSERT_NE(civilites, nullptr);
    const uint32_t madame = StockageRecordALaPosition(civilites, 2, 2);
    ASSERT_NE(madame, 0u);
    DialoguesEcrans.ChoisirCiviliteProfesseur = [madame](QWidget*, uint32_t& c) {
        c = madame;
        return true;
    };
    // No column is hidden in this test, so the window is widened until the cells to be clicked
    // fit. The host widget keeps its own geometry and has to be widened as well.
    fenetre.SetBounds(0, 0, 2300, 300);
    hote->setGeometry(0, 0, 2300, 300);
    Montrer(kVueRessourceProfesseurs);
    DisposerListeProfesseurs();
    QApplication::processEvents();
    TVyxSortedStringList* l = FicheListeProfesseurs()->ListeProfesseurs;
    // Reads each name by moving the teachers' table, so the current record changes; the readings
    // below find their teacher again by themselves.
    const auto ligne = [l](const std::string& nom) {
        const auto& t = TableTriProfesseurs();
        for (size_t i = 0; i < t.size(); ++i) {
            StockageAllerAuRecord(UniteProfesseurs().Table(), t[i].Professeur);
            if (ProfesseurCourant().Nom.Texte() == nom) return int(i) + l->Liste->FixedRows();
        }
        return -1;
    };
    const auto editer = [=](const char* colonne, const char* nom, std::deque<std::string> textes) {
        return [=] {
            Clavier c(textes, {});
            const int col = ColonneAffichee(l, colonne), row = ligne(nom);
            ASSERT_GE(col, 0) << colonne;
            ASSERT_GE(row, 0);
            DoubleCliquer(l->Liste, col, row);
            EXPECT_TRUE(c.Epuise());
        };
    };
    // On success the teacher becomes the current record, which the readings then use; on failure
    // they return "?", a text that matches no expected value.
    const auto aller = [](const char* nom, const char* prenom) { return ProfesseursTrouverParNomPrenom(nom, prenom); };
    // The tick is kept in a separate information record. The teacher has to be found first, then
    // that record reached, and the && keeps this order.
    Verifier({{"text", editer("ColProfEMail", "Martin", {"anne.martin@exemple.fr"}),
               [&] { return aller("Martin", "Anne") ? LireEmailProfesseurCourant(1) : "?"; }, "anne.martin@exemple.fr"},
              {"tick", editer("ColProfConsultationCDT", "Bernard", {}),
               [&] {
                   return aller("Bernard", "Luc") && ProfesseurAllerAuxInfos() ? std::to_string(InfosProfesseurCourante().AutorisationCDT)
                                                                              : "?";
               },
               "1"},
              {"choice", editer("ColProfCiv", "Bernard", {}),
               [&] { return aller("Bernard", "Luc") ? std::to_string(ProfesseurCourant().Civilite) : "?"; }, std::to_string(madame)}},
             "editions-disque-professeurs-secretaire");
}

// ---------------------------------------------------------------- personnels

// Pas de date dans cette liste : le texte (des données personnelles), la case et le choix.
TEST_P(EditionsDisque, Personnels) {
    ASSERT_TRUE(CreerAgent("Petit", "Jean"));
    ASSERT_TRUE(CreerFonction("Documentaliste", true));
    // Read right after the creation, while the new function is still the current record.
    const uint32_t documentaliste = StockageNumeroRecordCourant(UniteFonctions().Table());
    ExtraireTousAgents();
    // les droits de la secrétaire, tels que le programme les donne
    ::essai::DroitsDuProgramme droits;
    DialoguesEcrans.ChoisirFonction = [documentaliste](QWidget*, uint32_t& f) {
        f = documentaliste;
        return true;
    };
    fenetre.SetBounds(0, 0, 1900, 260);
    hote->setGeometry(0, 0, 1900, 260);
    Montrer(kVueRessourcePersonnels);
    TFicheListeAgents* f = FicheListePersonnels();
    ASSERT_NE(f, nullptr);
    const auto editer = [f](const char* colonne, std::deque<std::string> textes) {
        return [=] {
            Clavier c(textes, {});
            const int col = ColonneAffichee(f->Liste, colonne);
            ASSERT_GE(col, 0) << colonne;
            int row = -1;
            // The move must succeed before the name is read, otherwise the previous agent's name
            // would be compared. There is no early exit, so the last match would win; one agent
            // bears this name here.
            for (size_t i = 0; i < f->Lignes.size(); ++i)
                if (StockageAllerAuRecord(UniteAgents().Table(), f->Lignes[i].Agent) && AgentCourant().Nom.Texte() == "Petit")
                    row = int(i) + f->Liste->Liste->FixedRows();
            ASSERT_GE(row, 0);
            DoubleCliquer(f->Liste->Liste, col, row);
            EXPECT_TRUE(c.Epuise());
        };
    };
    const auto aller = [] { return AgentsChercherParNom("Petit", "Jean"); };
    // The address is returned through a parameter, so "?" remains when the agent is not found. The
    // function is asked for by agent number, taken from the record that aller() has just made
    // current.
    Verifier({{"text", editer("ColPersonnelAdresse1", {"3 place du Marche"}),
               [&] {
                   std::string t = "?";
                   if (aller()) LireAdresse1AgentCourant(t);
                   return t;
               },
               "3 place du Marche"},
              {"tick", editer("ColPersonnelAutoSanction", {}),
               [&] { return std::string(aller() && AutorisationSanctionAgentCourant() ? "1" : "0"); }, "1"},
              {"choice", editer("ColPersonnelFonction", {}),
               [&] { return aller() ? std::to_string(FonctionAgent(StockageNumeroRecordCourant(UniteAgents().Table()))) : "?"; },
               std::to_string(documentaliste)}},
             "editions-disque-personnels-secretaire");
}

// Runs each of the four tests twice, with false then true, and gives each run a readable name;
// GoogleTest requires these names to be distinct.
INSTANTIATE_TEST_SUITE_P(Bases, EditionsDisque, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "NouvelleEnMemoire" : "FichiersParTable"; });

} // namespace
} // namespace tvl
