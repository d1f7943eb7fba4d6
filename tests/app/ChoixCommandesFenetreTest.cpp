// The choosers that the pupils', services' and teachers' commands open in the real main window, with
// the rights the program gives its own user (none forced here): a pupil's company and guardians
// chosen by clicks in the selection dialog, a service's active periods switched in theirs, the
// teachers' marks files written in a folder chosen in the folder dialog. The base is saved, closed,
// opened again and checked. Pictures of the choosers in build/test-artifacts.
#include <gtest/gtest.h>
#include "UtilisateursEssai.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Boucle.h"
#include "FenetreEssai.h"
#include "GardeCrochet.h"
#include "app/FenetrePrincipale.h"
#include "app/FicheMenus.h"
#include "basefile/CreationBase.h"
#include "basefile/EnteteBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclListeTriee.h"
#include "dialogs/EntreesSelection.h"
#include "dialogs/FicheSelection.h"
#include "imports/professeurs/TransfertFichiersNotes.h"
#include "objectdb/Traduction.h"
#include "people/DonneeProfesseur.h"
#include "people/FicheDonnees.h"
#include "people/FicheServices.h"
#include "people/ListeProfesseurs.h"
#include "people/ListesRessources.h"
#include "people/pupils/EcnEleve.h"
#include "recordstore/NetBases.h"
#include "recordstore/Stockage.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/notes/ListeServices.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlEntreprises.h"
#include "tables/personnes/TvlEnumerations.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/services/TvlRelationPeriodeService.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/services/TvlService.h"

namespace tvl {
namespace {

using essai_coquille::TournerJusquAOisivete;

// The tests share one path: commands go through the window's menus with the mouse, a Repondeur set
// up beforehand acts in the dialog that opens, and the result is read in the tables, before or
// after a save and reopening. Each test has its own window, temporary folder and new base, so
// record numbers found in one test mean nothing in another.
class ChoixCommandesFenetre : public essai_coquille::FenetreEssai {
public:
    // QTemporaryDir removes the folder when the fixture is destroyed, so the saved base lives only
    // as long as its test.
    QTemporaryDir dossier;
    std::string chemin;

    // The new base is asked of the command registry, not clicked in the menu. The event loop runs
    // until idle before the check, because the tests act on the window as well as on the tables.
    void SetUp() override {
        OuvrirFenetre(1280, 760);
        chemin = dossier.filePath("Choix.TVL").toStdString();
        ASSERT_TRUE(RegistreCoquille().Executer("CmdNouveau"));
        TournerJusquAOisivete();
        ASSERT_TRUE(BaseChargee());
        // The selection dialog is reached through a global pointer and can outlast a test, so a
        // mark left on it earlier is put back to false. While the pointer is null there is nothing
        // to reset.
        if (FicheSelection)
            FicheSelection->setProperty("tvlRepondu", false);
    }
    // File > Save with the mouse, the base closed and opened again from its file.
    void EnregistrerFermerRouvrir() {
        // The path is copied into the function below instead of reading the member through this:
        // the function stays in CoquilleDonnees after the helper returns and must not refer to a
        // fixture already destroyed.
        const std::string c = chemin;
        // Stands in for the file chooser of the save: whatever is proposed, it answers with the
        // test's path, so no file dialog waits for someone to answer it.
        CoquilleDonnees.ChoisirFichierEnregistrement = [c](const std::string&, const std::string&,
                                                           const std::string&) {
            return std::optional<std::string>(c);
        };
        Commande("MenuFichier", "CmdEnregistrer");
        // Checked before the close: once the base is no longer marked as modified, the values read
        // after the reopening can only come from the file that was written.
        ASSERT_FALSE(BaseModifiee());
        FermerBase();
        ASSERT_TRUE(OuvrirBase(chemin, false));
        TournerJusquAOisivete();
    }
    // The item must be visible and enabled before the click, since a click on a greyed item does
    // nothing and the failure would only show much later. Callers that expect a dialog install
    // their Repondeur first, because they read its results as soon as this returns.
    void Commande(const char* menu, const char* id) {
        QMenu* m = OuvrirMenu(menu);
        ASSERT_NE(m, nullptr);
        QAction* a = FicheMenus()->Action(id);
        ASSERT_NE(a, nullptr) << id;
        ASSERT_TRUE(a->isVisible()) << id;
        ASSERT_TRUE(a->isEnabled()) << id;
        QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
        TournerJusquAOisivete();
    }
    // The centre of the dialog's row of that position (from 1) in the display order.
    static QPoint CentreLigne(TFicheSelection* d, int position, int colonne = 0) {
        // Positions count from 1 and leave out the headings, while grid rows count from 0 and
        // include them: with one fixed row, position 3 is row 3 - 1 + 1 = 3. The point is in the
        // coordinates of the list's Client(), so the clicks must be sent to that widget.
        TVyxStringList* l = d->ListeSelection->Liste;
        vcl::TRect r;
        l->RectangleCellule(colonne, position - 1 + l->FixedRows(), r);
        return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    // Gives the position, from 1, of the line that carries this element, or 0 when it is not
    // offered. The search moves the current selection line and leaves it on the line found, so
    // LigneSel() no longer means what it did before the call.
    static int PositionDe(uint32_t element) {
        // Two things end the walk: a position past the last line, and the first line that is not
        // displayed. The other loops over the dialog's lines in these tests follow the same rule.
        for (int p = 1; AllerALigneSelection(p) && LigneSel().Affichee; ++p)
            if (LigneSel().Element == element)
                return p;
        return 0;
    }
};

// A consultation forced on a base (its files could not be written) ends when it is closed: a new
// base made next may be saved.
TEST_F(ChoixCommandesFenetre, UneConsultationForceeFinitAvecSaBase) {
    // The state is set directly, with no failed write to provoke it. The next check makes sure it
    // really blocks saving, otherwise the end of the test would prove nothing.
    PasserEnConsultationForcee();
    TournerJusquAOisivete();
    EXPECT_FALSE(EnregistrementPossible());
    Commande("MenuFichier", "CmdFermer");
    ASSERT_FALSE(BaseChargee());
    ASSERT_TRUE(RegistreCoquille().Executer("CmdNouveau"));
    TournerJusquAOisivete();
    ASSERT_TRUE(BaseChargee());
    EXPECT_TRUE(EnregistrementPossible());
    // Goes beyond the predicate: the Save item itself must be enabled, write the file and leave a
    // base that opens again.
    EnregistrerFermerRouvrir();
}

// ---- Pupils ------------------------------------------------------------------------------------

TEST_F(ChoixCommandesFenetre, EntrepriseEtResponsablesChoisisPuisRelusDeLaBase) {
    ASSERT_TRUE(CreerClasse("6A"));
    // A creation leaves its record current, so the number is read straight after it, before
    // another creation in the same table moves on.
    const uint32_t classe = StockageNumeroRecordCourant(UniteClasses().Table());
    ASSERT_TRUE(CreerEleve("MARTIN", "Eva", classe, 39000));
    const uint32_t eleve = StockageNumeroRecordCourant(UniteEleves().Table());
    // Two companies, so that a chooser taking the wrong row would be noticed. The number kept
    // below is that of the second one, ACME.
    ASSERT_TRUE(CreerEntreprise("ZOLA"));
    ASSERT_TRUE(CreerEntreprise("ACME"));
    const uint32_t acme = StockageNumeroRecordCourant(UniteEntreprises().Table());
    Responsables r;
    ResponsablesInitialiserEnregistrement(r);
    r.R[0].Nom.Affecter("DURAND");
    r.R[0].Prenoms.Affecter("Paul");
    ASSERT_TRUE(CreerResponsables(r));
    const uint32_t durand = StockageNumeroRecordCourant(UniteResponsables().Table());

    SelectionnerOnglet(kOngletDonnees, kPageEleves, true);
    TournerJusquAOisivete();
    ASSERT_EQ(VueRessourceCourante, kVueRessourceEleves);
    TVyxStringList* liste = FicheListeEleves()->ListeEleves->Liste;
    // The first row under the headings is row FixedRows(), counting from 0. It holds the only
    // pupil of this base.
    vcl::TRect cellule;
    liste->RectangleCellule(0, liste->FixedRows(), cellule);
    QTest::mouseClick(liste->Client(), Qt::LeftButton, {},
                      QPoint((cellule.Left + cellule.Right) / 2, (cellule.Top + cellule.Bottom) / 2));
    TournerJusquAOisivete();
    // The commands that follow act on the selected pupils, so the selection must be exactly this
    // one before they are tried.
    ASSERT_EQ(SelectionRessources[kVueRessourceEleves].OrdreSelection(), std::vector<uint32_t>{eleve});

    // the exam command offers the series chooser: the first exam under its heading chosen
    QMenu* m = OuvrirMenu(kMenuEleves);
    ASSERT_NE(m, nullptr);
    ASSERT_NE(FicheMenus()->Action("CmdAffecterExamenScolaireAEleve"), nullptr);
    EXPECT_TRUE(FicheMenus()->Action("CmdAffecterExamenScolaireAEleve")->isEnabled());
    // Closed again because Commande opens the menu itself.
    m->close();
    uint32_t serie = 0;
    {
        // The block ends this answerer's life before the loop below installs others for the same
        // dialog class, so that only one at a time waits for a TFicheSelection.
        int ouvertures = 0;
        test::Repondeur<TFicheSelection> script{[&](TFicheSelection* d) {
            ++ouvertures;
            // 1 none, 2 the first heading, 3 its first exam
            if (!AllerALigneSelection(3) || !LigneSel().Rattachee) return QTest::mouseClick(d->BoutonAnnuler, Qt::LeftButton);
            serie = LigneSel().Element;
            QTest::mouseClick(d->ListeSelection->Liste->Client(), Qt::LeftButton, {}, CentreLigne(d, 3));
            test::SauverImage(d, "choix-serie-brevet");
            QTest::mouseClick(d->BoutonValider, Qt::LeftButton);
        }};
        Commande(kMenuEleves, "CmdAffecterExamenScolaireAEleve");
        EXPECT_EQ(ouvertures, 1);
    }

    // Company and guardians follow the same path: one command, one element to find in the list,
    // one field of the pupil checked at the end.
    struct Cas {
        const char* commande;
        uint32_t element;
        const char* image;
    };
    for (const Cas& c : {Cas{"CmdModifierEntrepriseElevesSelectionnes", acme, "choix-entreprise"},
                         Cas{"CmdAffecterResponsables", durand, "choix-responsables"}}) {
        SCOPED_TRACE(c.commande);
        int ouvertures = 0;
        std::vector<uint32_t> vus;
        test::Repondeur<TFicheSelection> script{[&](TFicheSelection* d) {
            ++ouvertures;
            // Notes all that is offered before anything is chosen, so that a failure can tell an
            // element missing from the list from a choice that was not recorded.
            for (int p = 1; AllerALigneSelection(p) && LigneSel().Affichee; ++p)
                vus.push_back(LigneSel().Element);
            const int position = PositionDe(c.element);
            // With nothing to click, the dialog is cancelled so that the command can return and
            // the test fails on its checks instead of waiting in an open dialog.
            if (position == 0)
                return QTest::mouseClick(d->BoutonAnnuler, Qt::LeftButton);
            QTest::mouseClick(d->ListeSelection->Liste->Client(), Qt::LeftButton, {},
                              CentreLigne(d, position));
            test::SauverImage(d, c.image);
            QTest::mouseClick(d->BoutonValider, Qt::LeftButton);
        }};
        Commande(kMenuEleves, c.commande);
        EXPECT_EQ(ouvertures, 1);
        EXPECT_NE(std::find(vus.begin(), vus.end(), c.element), vus.end());
    }
    EnregistrerFermerRouvrir();
    // The numbers taken before the save must still name the same records in the reopened base. The
    // pupil is made current first, since EleveCourant() reads the current record.
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleve));
    EXPECT_EQ(EleveCourant().Entreprise, acme);
    EXPECT_EQ(EleveCourant().Responsables, durand);
    EXPECT_EQ(EleveCourant().ExamenScolaire, serie);
}

// ---- Services ----------------------------------------------------------------------------------

class PeriodesActivesFenetre : public ChoixCommandesFenetre {
public:
    uint32_t classe = 0;
    std::vector<uint32_t> services;

    // Adds one class, one teacher and two services of that class to the new base, then shows the
    // class in the services tab. The tests start with two rows in the grid and no service clicked
    // yet.
    void SetUp() override {
        ChoixCommandesFenetre::SetUp();
        ASSERT_TRUE(CreerClasse("6A"));
        classe = StockageNumeroRecordCourant(UniteClasses().Table());
        ASSERT_TRUE(CreerProfesseur("ROUX", "Lea"));
        const uint32_t professeur = StockageNumeroRecordCourant(UniteProfesseurs().Table());
        // The literal is cut after \xE7 because the a that follows is also a hexadecimal digit and
        // would be read as part of the escape.
        for (const char* m : {"Fran\xE7"
                              "ais",
                              "Histoire"}) {
            // The second argument is the first three bytes of the name: "Fra" and "His".
            ASSERT_TRUE(CreerMatiere(m, std::string(m).substr(0, 3), 0, 0x00FFFFFF, false));
            Service s;
            ServicesInitialiserEnregistrement(s);
            s.Matiere = StockageNumeroRecordCourant(UniteMatieres().Table());
            s.Classe = classe;
            s.Professeur = professeur;
            ASSERT_TRUE(ServicesCreer(s, nullptr, true));
            // Kept in order of creation, French then history. The grid may sort them otherwise, so
            // the tests read the service of a clicked row from the list's lines, not from this
            // vector.
            services.push_back(StockageNumeroRecordCourant(UniteServices().Table()));
        }
        // The starting point of the switching tests: a new service is already active in the second
        // trimester, so one switch must turn it off.
        ASSERT_TRUE(ServiceActifPourPeriodeDe(services[0], kPeriodeT2));
        SelectionnerOnglet(2, 0, true);
        TournerJusquAOisivete();
        ASSERT_NE(FicheServices(), nullptr);
        // the class clicked in the list on the left: its services on the right
        QListWidget* classes = FicheListeClasses()->Liste;
        // The last item is clicked, so there must be at least one. The two rows expected
        // afterwards confirm that it was the class that owns the services.
        ASSERT_GE(classes->count(), 1);
        QTest::mouseClick(classes->viewport(), Qt::LeftButton, {},
                          classes->visualItemRect(classes->item(classes->count() - 1)).center());
        TournerJusquAOisivete();
        ASSERT_EQ(Grille()->rowCount(), 2);
    }
    static QTableWidget* Grille() { return FicheServices()->AffichageService->Grille; }
    // The row is the grid's own, counted from 0. Passing the Control key adds the row to the
    // selection instead of replacing it.
    static void CliquerService(int r, Qt::KeyboardModifiers touches = {}) {
        QTest::mouseClick(Grille()->viewport(), Qt::LeftButton, touches,
                          Grille()->visualRect(Grille()->model()->index(r, 0)).center());
        TournerJusquAOisivete();
    }
    // The row of the second trimester double-clicked, the dialog pictured, then closed with its button.
    static std::function<void(TFicheSelection*)>
    BasculerT2(const char* image, std::vector<std::string>& textes, bool& cochable) {
        // The function keeps references to textes and cochable, so the caller must declare them
        // outside the block that holds the Repondeur, and reads them once the dialog has closed.
        return [image, &textes, &cochable](TFicheSelection* d) {
            int t2 = 0;
            for (int p = 1; AllerALigneSelection(p) && LigneSel().Affichee; ++p) {
                uint32_t periode = LigneSel().Element;
                // In this kind of dialog a line carries the number of a record linking a period to
                // a service, so the period is read from that record. In the other kind the element
                // is the period itself.
                if (d->Genre() == 21) {
                    StockageAllerAuRecord(UniteRelationsPeriodeService().Table(), periode);
                    periode = RelationPeriodeServiceCourante().Periode;
                }
                std::string nom;
                RecupererNomPeriode(periode, nom);
                // The slash marks the end of the name, so a search for "2e trimestre/" finds the
                // full end of a name and not just its beginning.
                textes.push_back(nom + "/" + std::to_string(GenrePeriode(periode)));
                if (periode == kPeriodeT2) {
                    t2 = p;
                    cochable = LigneSel().Cochable;
                }
            }
            test::SauverImage(d, std::string(image) + "-avant");
            // Closed with BoutonValider even when the period is missing, because this dialog does
            // not show its cancel button, as checked below.
            if (t2 == 0)
                return QTest::mouseClick(d->BoutonValider, Qt::LeftButton);
            QTest::mouseClick(d->ListeSelection->Liste->Client(), Qt::LeftButton, {}, CentreLigne(d, t2));
            QTest::mouseDClick(d->ListeSelection->Liste->Client(), Qt::LeftButton, {}, CentreLigne(d, t2));
            // Lets the pending messages of the double-click be handled before the second picture
            // and the checks on the buttons.
            vcl::Application().ProcessMessages();
            test::SauverImage(d, std::string(image) + "-apres");
            EXPECT_TRUE(d->isVisible()) << "switching a period does not close the dialog";
            EXPECT_FALSE(d->BoutonAnnuler->isVisible());
            EXPECT_EQ(d->BoutonValider->text().toStdString(), TraduireCle("TvlConstFermer"));
            QTest::mouseClick(d->BoutonValider, Qt::LeftButton);
        };
    }
};

TEST_F(PeriodesActivesFenetre, LeServiceCourantSansLaPeriodeParLeMenuEdition) {
    CliquerService(0);
    // The service is taken from the line behind the current grid row, whatever the display order.
    // The click before it ensures that there is a current row.
    const uint32_t service =
        ListeServices().Lignes[size_t(FicheServices()->AffichageService->LigneCourante())].Service;
    std::vector<std::string> textes;
    bool cochable = false;
    {
        test::Repondeur<TFicheSelection> script{BasculerT2("periodes-actives-service", textes, cochable)};
        Commande("MenuEdition", "CmdPeriodesActivesService");
    }
    EXPECT_TRUE(cochable);
    // the class's trimesters and the periods outside any scheme, no semester
    const std::string liste = ::testing::PrintToString(textes);
    for (const char* t : {"1er trimestre/", "2e trimestre/", "3e trimestre/"})
        EXPECT_NE(liste.find(t), std::string::npos) << liste;
    EXPECT_EQ(liste.find("semestre"), std::string::npos) << liste;
    EXPECT_FALSE(ServiceActifPourPeriodeDe(service, kPeriodeT2));
    EXPECT_TRUE(BaseModifiee());
    // If row 0 shows services[1], the other one is services[0], and the reverse. It must come
    // through the change untouched.
    const uint32_t autre = service == services[0] ? services[1] : services[0];
    EnregistrerFermerRouvrir();
    EXPECT_FALSE(ServiceActifPourPeriodeDe(service, kPeriodeT2));
    // The first trimester shows that only the chosen period was switched off, not the whole
    // service.
    EXPECT_TRUE(ServiceActifPourPeriodeDe(service, kPeriodeT1));
    EXPECT_TRUE(ServiceActifPourPeriodeDe(autre, kPeriodeT2)) << "the other service keeps its period";
}

// A user who may not change the base finds both commands greyed.
TEST_F(PeriodesActivesFenetre, GriseesEnConsultation) {
    // A service is selected first, so that the greyed commands are due to the missing right and
    // not to an empty selection.
    CliquerService(0);
    // the user of a consultation group, whose rights do not allow changes
    ::essai::ConnexionEssai connexion;
    ASSERT_TRUE(connexion.Connecter(::essai::kConsultation));
    TournerJusquAOisivete();
    QMenu* m = OuvrirMenu("MenuEdition");
    ASSERT_NE(m, nullptr);
    for (const char* id : {"CmdPeriodesActivesService", "CmdPeriodesActivesServices"}) {
        ASSERT_NE(FicheMenus()->Action(id), nullptr) << id;
        EXPECT_FALSE(FicheMenus()->Action(id)->isEnabled()) << id;
    }
    m->close();
}

TEST_F(PeriodesActivesFenetre, LesServicesChoisisEnsembleParLeMenuEdition) {
    QMenu* m = OuvrirMenu("MenuEdition");
    ASSERT_NE(m, nullptr);
    // SetUp clicks no service, so the command for several services has nothing to work on yet.
    EXPECT_FALSE(FicheMenus()->Action("CmdPeriodesActivesServices")->isEnabled()) << "nothing selected";
    m->close();
    CliquerService(0);
    CliquerService(1, Qt::ControlModifier);
    ASSERT_EQ(ServicesSelectionnes().size(), 2u);
    m = OuvrirMenu("MenuEdition");
    ASSERT_NE(m, nullptr);
    // The expected text is in UTF-8, as toStdString() returns it, so each accented letter takes
    // two bytes here, unlike the one-byte letters in the names given to the base.
    EXPECT_EQ(FicheMenus()->Action("CmdPeriodesActivesServices")->text().toStdString(),
              "P\xC3\xA9riodes actives des services s\xC3\xA9lectionn\xC3\xA9s...");
    test::SauverImage(m, "MenuEdition-Services");
    m->close();
    std::vector<std::string> textes;
    bool cochable = false;
    {
        test::Repondeur<TFicheSelection> script{BasculerT2("periodes-actives-services", textes, cochable)};
        Commande("MenuEdition", "CmdPeriodesActivesServices");
    }
    EXPECT_TRUE(cochable);
    // A single double-click in the dialog must have reached both services.
    for (uint32_t s : services)
        EXPECT_FALSE(ServiceActifPourPeriodeDe(s, kPeriodeT2)) << s;
    EnregistrerFermerRouvrir();
    for (uint32_t s : services) {
        EXPECT_FALSE(ServiceActifPourPeriodeDe(s, kPeriodeT2)) << s;
        EXPECT_TRUE(ServiceActifPourPeriodeDe(s, kPeriodeT3)) << s;
    }
}

// The entry functions that no built screen opens yet, on the same services: what each lists, pictured.
TEST_F(PeriodesActivesFenetre, PeriodesEtServicesDeLaClasseProposes) {
    // the service shown by the service sheet docked under the list is the one they start from
    CliquerService(0);
    // The lines expected are one whose element is 0, the three trimesters, then the periods found
    // by the loop below.
    std::vector<uint32_t> periodes = {0, kPeriodeT1, kPeriodeT2, kPeriodeT3};
    // The declaration in the condition is also the test: the loop ends at the first position that
    // gives 0.
    for (uint32_t i = 0; const uint32_t libre = PeriodeLibreALaPosition(i); ++i)
        periodes.push_back(libre);
    struct Cas {
        const char* image;
        std::function<bool()> ouvrir;
        std::vector<uint32_t> attendus;
    };
    for (const Cas& c :
         {Cas{"choix-periode", [] { return SelectionnerPeriode(nullptr, true); }, periodes},
          Cas{"choix-services", [] { return SelectionnerServices(nullptr, false); }, services}}) {
        SCOPED_TRACE(c.image);
        std::vector<uint32_t> vus;
        bool valide = false;
        test::Repondeur<TFicheSelection> script{[&](TFicheSelection* d) {
            for (int p = 1; AllerALigneSelection(p) && LigneSel().Affichee; ++p)
                vus.push_back(LigneSel().Element);
            // Position 2 exists in both lists: the first trimester or a free period in one, the
            // second of the two services in the other.
            QTest::mouseClick(d->ListeSelection->Liste->Client(), Qt::LeftButton, {}, CentreLigne(d, 2));
            valide = d->BoutonValider->isEnabled();
            test::SauverImage(d, c.image);
            QTest::mouseClick(d->BoutonValider, Qt::LeftButton);
        }};
        EXPECT_TRUE(c.ouvrir());
        EXPECT_TRUE(valide);
        std::vector<uint32_t> attendus = c.attendus;
        // Both lists are sorted because only their content is compared. A duplicate or an extra
        // line would still make them differ.
        std::sort(vus.begin(), vus.end());
        std::sort(attendus.begin(), attendus.end());
        EXPECT_EQ(vus, attendus);
        EXPECT_EQ(ElementsChoisis().size(), 1u);
    }
}

// A period whose marks are closed for the class cannot be switched: activating its row changes
// nothing. With no service given, every period is offered, switchable and active.
TEST_F(PeriodesActivesFenetre, UnePeriodeCloseNeChangePas) {
    // The link between the class and the period is created only if the search fails. It is then
    // searched again to be the current record, because the closing of marks below takes no record
    // number and acts on the current one.
    ASSERT_TRUE(RelationsPeriodeClasseTrouver(classe, kPeriodeT1) ||
                CreerRelationPeriodeClasse(kPeriodeT1, classe));
    ASSERT_TRUE(RelationsPeriodeClasseTrouver(classe, kPeriodeT1));
    ASSERT_TRUE(ModifierClotureNoteRelationPeriodeClasse(true));
    CliquerService(0);
    const uint32_t service =
        ListeServices().Lignes[size_t(FicheServices()->AffichageService->LigneCourante())].Service;
    // Each variable starts at the value that would fail the checks, so they pass only if the row
    // of the first trimester was really met and read as not switchable.
    int t1 = 0;
    bool cochable = true;
    {
        test::Repondeur<TFicheSelection> script{[&](TFicheSelection* d) {
            for (int p = 1; AllerALigneSelection(p) && LigneSel().Affichee; ++p) {
                StockageAllerAuRecord(UniteRelationsPeriodeService().Table(), LigneSel().Element);
                if (RelationPeriodeServiceCourante().Periode == kPeriodeT1) {
                    t1 = p;
                    cochable = LigneSel().Cochable;
                }
            }
            if (t1 != 0)
                QTest::mouseDClick(d->ListeSelection->Liste->Client(), Qt::LeftButton, {},
                                   CentreLigne(d, t1));
            test::SauverImage(d, "periodes-actives-periode-close");
            QTest::mouseClick(d->BoutonValider, Qt::LeftButton);
        }};
        // The result only tells that the dialog was closed with its button; it is true here
        // although no period changed.
        EXPECT_TRUE(SelectionnerPeriodesActivesService(nullptr)) << "closed with its button";
    }
    ASSERT_NE(t1, 0);
    EXPECT_FALSE(cochable);
    EXPECT_TRUE(ServiceActifPourPeriodeDe(service, kPeriodeT1));

    int lignes = 0, toutes = 0;
    test::Repondeur<TFicheSelection> aucun{[&](TFicheSelection* d) {
        for (int p = 1; AllerALigneSelection(p) && LigneSel().Affichee; ++p) {
            ++lignes;
            // A line adds 1 only if it is both switchable and active. With five lines of which one
            // is not, toutes would be 4 against 5 and the last check would fail.
            toutes += LigneSel().Cochable && LigneSel().Rattachee;
        }
        QTest::mouseClick(d->BoutonValider, Qt::LeftButton);
    }};
    EXPECT_TRUE(SelectionnerPeriodesActivesServices({}));
    EXPECT_EQ(lignes, int(StockageNombreRecords(UnitePeriodes().Table())));
    EXPECT_EQ(toutes, lignes);
}

// The fixed lists of labels and hours: one row per label of kind 0 and per place of the day; the
// answer is the row chosen.
TEST_F(ChoixCommandesFenetre, LibellesEtHeuresDeLaJournee) {
    ASSERT_TRUE(CreerEnumeration("Employ\xE9", 0));
    ASSERT_TRUE(CreerEnumeration("Artisan", 0));
    struct Cas {
        const char* image;
        std::function<bool()> ouvrir;
        // The number of lines expected, taken from the tables when the cases are built, hence
        // after the two labels have been created.
        int lignes;
    };
    for (const Cas& c :
         {Cas{"choix-enumeration", [] { return SelectionnerEnumeration(nullptr); },
              int(EnumerationsCompterGenre(0))},
          Cas{"choix-libelle-heure", [] { return SelectionnerLibelleHeure(nullptr); }, PlacesParJour()}}) {
        SCOPED_TRACE(c.image);
        ASSERT_GE(c.lignes, 2);
        // Starts at -1, which no list can have, so a dialog that never opened cannot pass for a
        // right count.
        int lignes = -1;
        test::Repondeur<TFicheSelection> script{[&](TFicheSelection* d) {
            lignes = d->ListeSelection->Liste->RowCount() - d->ListeSelection->Liste->FixedRows();
            QTest::mouseClick(d->ListeSelection->Liste->Client(), Qt::LeftButton, {}, CentreLigne(d, 2));
            test::SauverImage(d, c.image);
            QTest::mouseClick(d->BoutonValider, Qt::LeftButton);
        }};
        EXPECT_TRUE(c.ouvrir());
        EXPECT_EQ(lignes, c.lignes);
        // The chosen lines are numbered from 1 without the headings, like the positions of
        // CentreLigne, so the click on position 2 gives 2.
        EXPECT_EQ(LignesChoisies(), std::vector<int>{2});
    }
}

// ---- Teachers' marks files ---------------------------------------------------------------------

TEST_F(ChoixCommandesFenetre, FichiersDeNotesEcritsDansLeDossierChoisi) {
    ASSERT_TRUE(CreerProfesseur("ROUX", "Lea"));
    ASSERT_TRUE(CreerProfesseur("BLANC", "Yves"));
    ExtraireTousProfesseurs(true);
    EnregistrerFermerRouvrir();
    // the supervisor logged in, as the login window does: the default profiles, his code
    essai::GardeCrochet<std::string> code(CodeUtilisateurCourant);
    LireBaseUtilisateursOctets(nullptr, 0, nullptr);
    ConnecterUtilisateur(kCodeSuperviseur);
    SelectionnerOnglet(kOngletDonnees, kPageProfesseurs, true);
    TournerJusquAOisivete();
    ASSERT_NE(FicheListeProfesseurs(), nullptr);
    // Both teachers are selected, which is why two files are expected at the end.
    RegistreCoquille().Executer("CmdToutSelectionner");
    TournerJusquAOisivete();
    ASSERT_NE(FicheDonneeProfesseur(), nullptr);
    QPushButton* generer = FicheDonneeProfesseur()->BtnGenererBase;
    FicheDonneeProfesseur()->MettreAJourBoutonsBase();
    // On failure the three values printed help to tell which right or mode keeps the button
    // hidden.
    ASSERT_TRUE(generer->isVisible()) << AdministrationEcrans.AutoriseGenerationFichierNotes()
                                      << AdministrationEcrans.AccesModification() << ModeEnseignant();
    ASSERT_TRUE(generer->isEnabled());
    EXPECT_TRUE(FicheDonneeProfesseur()->BtnImporterBase->isVisible()) << "the import of the marks files is offered beside it";

    QTemporaryDir destination;
    std::vector<std::string> messages;
    essai::GardeCrochet<TProcAfficherMessage> boites(ProcAfficherMessage);
    // Messages are noted instead of shown, so no box stops the test. The answer is OK when that
    // button is offered and No otherwise, so a yes or no question is refused.
    ProcAfficherMessage = [&](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons,
                              QWidget*, bool) {
        messages.push_back(texte);
        return int((boutons & mbOK) ? vcl::mrOk : vcl::mrNo);
    };
    bool vu = false;
    std::string choisi;
    QTimer attente;
    // The folder dialog runs inside the click that opens it, so code placed after that click would
    // come too late. The timer still fires in the dialog's own loop and searches the top-level
    // windows every 20 ms; vu makes it act only once.
    QObject::connect(&attente, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* d = qobject_cast<QFileDialog*>(w);
            if (!d || !d->isVisible() || vu)
                continue;
            vu = true;
            test::SauverImage(d, "choix-dossier-fichiers-notes");
            // the dialog moved to the folder, its name field left empty, then its button clicked
            d->setDirectory(destination.path());
            auto* nom = d->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(nom, nullptr);
            nom->clear();
            // Kept only for the failure message, to show which folder the dialog held when its
            // button was clicked.
            choisi = d->selectedFiles().join("|").toStdString();
            auto* boutons = d->findChild<QDialogButtonBox*>();
            ASSERT_NE(boutons, nullptr);
            // The button is found by its role and not by its caption, which depends on the
            // language.
            for (QAbstractButton* b : boutons->buttons())
                if (boutons->buttonRole(b) == QDialogButtonBox::AcceptRole)
                    QTest::mouseClick(b, Qt::LeftButton);
            // If the click did not close the dialog, it is rejected so that the waiting click
            // returns and the test can fail on its checks.
            if (d->isVisible())
                QMetaObject::invokeMethod(d, "reject");
        }
    });
    attente.start(20);
    // the transfer dialog's folder browsed, then validated
    bool transfert = false;
    // The click on BtnParcourir returns only when the timer has dealt with the folder dialog, so
    // the folder is already chosen when BtnOui is clicked.
    test::Repondeur<TDialogueTransfertFichiersNotes> dialogue([&](TDialogueTransfertFichiersNotes* t) {
        transfert = true;
        QTest::mouseClick(t->BtnParcourir, Qt::LeftButton);
        QTest::mouseClick(t->BtnOui, Qt::LeftButton);
    });
    QTest::mouseClick(generer, Qt::LeftButton);
    TournerJusquAOisivete();
    attente.stop();
    EXPECT_TRUE(transfert) << "the transfer dialog opened";
    EXPECT_TRUE(vu) << "the folder dialog opened";
    const QStringList fichiers = QDir(destination.path()).entryList({"*.dvr"}, QDir::Files);
    // One file for each teacher. The failure message also lists such files lying beside the base,
    // which shows whether they were written to the wrong folder.
    EXPECT_EQ(fichiers.size(), 2)
        << fichiers.join(", ").toStdString() << ::testing::PrintToString(messages) << choisi << " / "
        << destination.path().toStdString()
        << " base: " << QDir(dossier.path()).entryList({"*.dvr"}, QDir::Files).join(",").toStdString();
    // Must stop the test here, since back() on an empty vector is undefined.
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), TraduireCle("TvlFichierCopiesSucces"));
}

} // namespace
} // namespace tvl
