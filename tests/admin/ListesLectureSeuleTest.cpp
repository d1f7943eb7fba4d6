// A user whose group may see the pupils, the guardians, the teachers and the staff but not change
// them, in a base open for modification: each list is read-only by his rights alone. Whatever he
// does on it (double click on a text cell or a tick, Delete on a row answered Yes, typing, a click
// where the creation line would be), no editor opens, the base keeps its records and is not marked
// modified.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "UtilisateursEssai.h"
#include "admin/AccesDroits.h"
#include "admin/DroitsFonctionnels.h"
#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/DialoguesPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "people/EssaiResponsables.h"
#include "people/ListeAgents.h"
#include "people/ListeProfesseurs.h"
#include "people/pupils/EcnEleve.h"
#include "people/pupils/guardians/EcnResponsable.h"
#include "platform/vcl/Forms.h"
#include "recordstore/CoquillePourDonnees.h"
#include "recordstore/NetBases.h"
#include "recordstore/Stockage.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"
#include "tables/EssaiTables.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlInfosProfesseur.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlResponsable.h"

namespace tvl {
namespace {

using namespace tvl::droits;

// A user in a modification group with every right but those that change the pupils, the teachers
// and the staff.
constexpr ::essai::CompteEssai kSansPersonnes{"SMP", "PERSONNES"};

// One list and where the user tries his edits on it.
struct ListeEssayee {
    const char* Nom;
    // View number handed to Montrer, which looks the screen up in the shell's registry. It must
    // not be 0, the value that stands for no view shown.
    int Vue;
    // A function rather than a pointer, so that the list is fetched from its form only after
    // Montrer has activated the view.
    std::function<TVyxSortedStringList*()> Liste;
    const char* ColonneTexte;
    const char* ColonneCase;
    // What the screen's records hold, to compare before and after.
    std::function<std::string()> Contenu;
};

// SetUp fills the base with full access, then logs in the restricted user; Montrer then shows one
// view at a time in hote. The hooks and global pointers replaced here refer to members of the
// fixture, so they have to be put back before it is destroyed.
class ListesLectureSeule : public ::testing::Test {
public:
    vcl::TForm fenetre;
    QWidget* hote = nullptr;
    // Texts received by the replaced message procedure. The test expects none, since a refused
    // gesture has to stay silent.
    std::vector<std::string> messages;
    TProcAfficherMessage ancienMessage;
    TDispositionFenetrePrincipale disposition;
    TDispositionFenetrePrincipale* ancienneDisposition = nullptr;
    ::essai::GardeCrochet<CoquillePourDonnees> gardeCoquille{CoquilleDonnees};
    ::essai::GardeCrochet<DialoguesPourEcrans> gardeDialogues{DialoguesEcrans};
    ::essai::ConnexionEssai connexion{{{kSansPersonnes, "Secretariat restreint", ngModification,
                                        ::essai::SansDroits({Droit::SBModifFicheEleve, Droit::SBModifFicheProfesseur,
                                                             Droit::SBModifListePersonnel})}}};
    // View now shown, 0 for none. Montrer relies on it to deactivate the right view before
    // changing.
    int vue = 0;
    essai::BaseResponsables b;

    void SetUp() override {
        ancienMessage = ProcAfficherMessage;
        // every question answered Yes: a deletion that gets through goes to its end
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            // The text is kept even though the answer is automatic. boutons is a set of bits: with
            // the mbOui bit present the answer is mrYes, otherwise mrOk.
            messages.push_back(texte);
            return int((boutons & mbOui) ? vcl::mrYes : vcl::mrOk);
        };
        ancienneDisposition = DispositionFenetrePrincipale;
        DispositionFenetrePrincipale = &disposition;
        CoquilleDonnees.EstSuperviseurConnecte = [] { return false; };
        // This second way of asking also answers yes but records nothing in messages, so a
        // deletion confirmed through it would be seen by comparing the records.
        CoquilleDonnees.DemanderOuiNon = [](const std::string&, const std::string&) { return true; };
        EtatUtilisateur.Verrouille = false;
        // an edit that got through would be carried out, as in the program
        ::essai::InstallerInterlocuteurLocal();
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        b = essai::ConstruireBaseResponsables();
        ASSERT_NE(b.AutreFamille, 0u);
        ASSERT_TRUE(CreerProfesseur("Martin", "Anne"));
        ASSERT_TRUE(CreerProfesseur("Bernard", "Luc"));
        ExtraireTousProfesseurs(true);
        ASSERT_TRUE(CreerAgent("Petit", "Jean"));
        ExtraireTousAgents();

        // Login comes after the records are created, so filling the base does not depend on the
        // restricted rights.
        ASSERT_TRUE(connexion.Connecter(kSansPersonnes));
        // These checks guard the meaning of the test: the user must be able to open the lists, and
        // each refusal must come from his missing rights. With a wrong profile the gestures could
        // fail, or succeed, for another reason.
        ASSERT_FALSE(EstAdministrateur());
        ASSERT_TRUE(AutoriseAccesFicheProfesseur());
        ASSERT_TRUE(AutoriseAccesListePersonnel());
        ASSERT_FALSE(AutoriseModifFicheProfesseur());
        ASSERT_FALSE(droits::AutoriseModifFicheEleve());
        ASSERT_FALSE(AutoriseModifListePersonnel());

        MarquerBaseNonModifiee();
        OngletCourant = 1;
        // Wide enough for the tried columns to be on screen without scrolling, as the test clicks
        // at their real positions.
        fenetre.SetBounds(0, 0, 2400, 300);
        // Owned by fenetre as its Qt child, so it is not deleted in TearDown.
        hote = new QWidget(&fenetre);
        hote->setGeometry(0, 0, 2400, 300);
        fenetre.Show();
        QApplication::setActiveWindow(&fenetre);
        RegistreCoquille().InitialiserVues();
    }
    void TearDown() override {
        // Needed when a failed ASSERT left the test before its own Montrer(0): the view is
        // deactivated before the views are closed, and the views before the base.
        Montrer(0);
        RegistreCoquille().FermerVues();
        OngletCourant = 0;
        FermerBase();
        ProcAfficherMessage = ancienMessage;
        DispositionFenetrePrincipale = ancienneDisposition;
        SelectionRessources.Reinitialiser();
        TGestionnaireTypesInterlocuteur::Finaliser();
    }
    // Leaves the current view, if there is one, and shows view v; 0 only leaves. The globals
    // naming the current view are set before Activer and Actualiser run.
    void Montrer(int v) {
        if (vue != 0) RegistreCoquille().VueRessource(vue).Desactiver();
        vue = v;
        VueRessourceCourante = v;
        if (v == 0) return;
        SelectionRessources.Genre = v;
        const TVueCoquille& t = RegistreCoquille().VueRessource(v);
        t.Activer(hote, 0);
        t.Actualiser(0);
        // Pending events are handled before and after the optional resize, so the grid has its
        // final geometry when cell positions are computed.
        QApplication::processEvents();
        if (t.Redimensionner) t.Redimensionner();
        QApplication::processEvents();
    }
};

// Gives the record count, then one entry per record: two pupils A and B with values 0 and 1 give
// "2:A,0;B,1;". The walk moves the table's current record.
std::string Eleves() {
    TTableStockage* t = UniteEleves().Table();
    std::string s = std::to_string(StockageNombreRecords(t)) + ":";
    for (bool ok = StockageAllerAuPremier(t, 0); ok; ok = StockageAllerAuSuivant(t, 0))
        s += EleveCourant().Nom.Texte() + "," + std::to_string(EleveCourant().Sexe) + ";";
    return s;
}
// The number before the colon counts records, not guardians: each record adds one entry for every
// block in R, blank ones included.
std::string Responsables_() {
    TTableStockage* t = UniteResponsables().Table();
    std::string s = std::to_string(StockageNombreRecords(t)) + ":";
    for (bool ok = StockageAllerAuPremier(t, 0); ok; ok = StockageAllerAuSuivant(t, 0))
        for (const BlocResponsable& r : ResponsablesCourant().R)
            s += r.Nom.Texte() + "," + std::to_string(r.DestinataireBulletin) + ";";
    return s;
}
std::string Professeurs() {
    TTableStockage* t = UniteProfesseurs().Table();
    std::string s = std::to_string(StockageNombreRecords(t)) + ":";
    for (bool ok = StockageAllerAuPremier(t, 0); ok; ok = StockageAllerAuSuivant(t, 0)) {
        // Remembered because ProfesseurAllerAuxInfos may move the current record; going back to it
        // lets the walk continue from the same teacher. A teacher without that information gives
        // only his name, as in "2:A,1;B;".
        const uint32_t n = StockageNumeroRecordCourant(t);
        s += ProfesseurCourant().Nom.Texte();
        if (ProfesseurAllerAuxInfos()) s += "," + std::to_string(InfosProfesseurCourante().AutorisationCDT);
        StockageAllerAuRecord(t, n);
        s += ";";
    }
    return s;
}
std::string Personnels() {
    TTableStockage* t = UniteAgents().Table();
    std::string s = std::to_string(StockageNombreRecords(t)) + ":";
    for (bool ok = StockageAllerAuPremier(t, 0); ok; ok = StockageAllerAuSuivant(t, 0))
        s += AgentCourant().Nom.Texte() + "," + std::to_string(AgentCourant().AutorisationSanction) + ";";
    return s;
}

TEST_F(ListesLectureSeule, AucunGesteNeChangeLaBase) {
    const std::vector<ListeEssayee> listes = {
        {"eleves", kVueRessourceEleves, [] { return FicheListeEleves()->ListeEleves; }, "ColEleveNom", "ColEleveSexe", Eleves},
        {"responsables", kVueRessourceResponsables, [] { return FicheListeResponsables()->ListeResponsables; },
         "ColResponsableNom", "ColResponsableDestBulletin", Responsables_},
        {"professeurs", kVueRessourceProfesseurs, [] { return FicheListeProfesseurs()->ListeProfesseurs; }, "ColProfNom",
         "ColProfConsultationCDT", Professeurs},
        {"personnels", kVueRessourcePersonnels, [] { return FicheListePersonnels()->Liste; }, "ColPersonnelNom",
         "ColPersonnelAutoSanction", Personnels},
    };
    for (const ListeEssayee& essai : listes) {
        SCOPED_TRACE(essai.Nom);
        messages.clear();
        // Cleared before the view is shown, so opening the list is also covered by the final check
        // that the base is unmodified.
        MarquerBaseNonModifiee();
        Montrer(essai.Vue);
        TVyxSortedStringList* l = essai.Liste();
        ASSERT_NE(l, nullptr);
        TVyxStringList* g = l->Liste;
        // The mask keeps the three editing options, so a single one left on is enough to fail.
        EXPECT_FALSE(g->VyxOptions() & (AvecCreation | AvecModification | AvecSuppression)) << "read-only by the user's rights";
        ASSERT_GT(g->RowCount(), g->FixedRows()) << "rows to try the edits on";
        const std::string avant = essai.Contenu();
        ASSERT_FALSE(avant.empty());

        // anyone who answers an editor that opens types over its text and validates
        int editeurs = 0;
        QTimer minuteur;
        // A timer is used because an editor could hold control in its own event loop, where the
        // lines after the gesture would not run yet.
        QObject::connect(&minuteur, &QTimer::timeout, [&] {
            TChampsSaisieSimple* champ = ChampSaisieSimple.data();
            // The property marks an editor already answered, so one that stays visible over
            // several ticks is counted once.
            if (!champ || !champ->isVisible() || champ->property("tvlRepondu").toBool()) return;
            champ->setProperty("tvlRepondu", true);
            ++editeurs;
            champ->selectAll();
            QTest::keyClicks(champ, "INTRUS");
            QTest::keyClick(champ, Qt::Key_Return);
        });
        minuteur.start(5);
        // Middle of a cell in client coordinates: Left 100, Right 180, Top 20, Bottom 38 give
        // (140, 29). The displayed position is one above the grid's column index, hence the - 1.
        const auto centre = [&](const char* colonne, int row) {
            vcl::TRect r;
            g->RectangleCellule(l->LirePositionAfficheeColonne(l->LireNumeroColonne(colonne)) - 1, row, r);
            return QPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
        };
        // First data row: with 2 fixed rows it is row 2, and the last title row clicked further
        // down is row 1.
        const int ligne = g->FixedRows();
        for (const char* colonne : {essai.ColonneTexte, essai.ColonneCase}) {
            ASSERT_GT(l->LireNumeroColonne(colonne), 0) << colonne;
            const QPoint p = centre(colonne, ligne);
            // A click outside the client area would reach no cell, and the test would pass without
            // having tried anything.
            ASSERT_TRUE(g->Client()->rect().contains(p)) << colonne << " off the screen";
            QTest::mouseClick(g->Client(), Qt::LeftButton, {}, p);
            QTest::mouseDClick(g->Client(), Qt::LeftButton, {}, p);
            QApplication::processEvents();
        }
        // the first row selected, Delete answered Yes
        QTest::mouseClick(g->Client(), Qt::LeftButton, {}, centre(essai.ColonneTexte, ligne));
        QTest::keyClick(g, Qt::Key_Delete);
        QApplication::processEvents();
        // typing on the list, then Enter and F2
        QTest::keyClicks(g, "zz");
        QTest::keyClick(g, Qt::Key_Return);
        QTest::keyClick(g, Qt::Key_F2);
        // a click on the last title row, where the creation line is on a list that may be changed
        QTest::mouseClick(g->Client(), Qt::LeftButton, {}, centre(essai.ColonneTexte, g->FixedRows() - 1));
        QTest::keyClicks(g, "NOUVEAU");
        QTest::keyClick(g, Qt::Key_Return);
        QApplication::processEvents();
        // Stopped before the checks, so nothing is typed while the results are read or the next
        // view is shown.
        minuteur.stop();

        EXPECT_EQ(editeurs, 0) << "an editor opened";
        EXPECT_EQ(essai.Contenu(), avant);
        EXPECT_FALSE(BaseModifiee());
        // The streamed text is evaluated only when the check fails, so front() is never called on
        // an empty vector.
        EXPECT_TRUE(messages.empty()) << messages.front();
        test::SauverImage(&fenetre, std::string("lecture-seule-") + essai.Nom + "-utilisateur-LEC-sans-droit-de-modifier");
        Montrer(0);
    }
}

} // namespace
} // namespace tvl
