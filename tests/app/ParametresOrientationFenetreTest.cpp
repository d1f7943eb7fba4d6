// The guidance page of the settings dialog in the real main window, the supervisor logged in through
// the login window, driven with the mouse and the keys: the "ORIENTATION" sub-menu opening its inner
// page, the inner pages made anew and parked; levels and orientations created, the standard levels
// kept, a cancelled cycle creating nothing, an orientation linked to a level and unlinked; an
// establishment's offers ticked with their cascade, a language deleted only once asked; a speciality
// typed; an inner page kept while an entry is open; what a pupil's wish names never deleted; taken
// labels refused and the offered items first; the base saved and reopened; every list read-only in
// consultation.
#include "Artefacts.h"
#include "ParametresFenetreEssai.h"
#include "SaisiesEnPlaceEssai.h"

#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "admin/settings/ParametresGeneraux.h"
#include "controls/Ecran.h"
#include "controls/LiensCoquille.h"
#include "controls/VclListeTriee.h"
#include "controls/VclSaisie.h"
#include "guidance/settings/EcnEtablissementAccueil.h"
#include "guidance/settings/EcnFamilleDOrientation.h"
#include "guidance/settings/EcnParametreOrientation.h"
#include "guidance/settings/EcnSecondeSelection.h"
#include "guidance/settings/EcnFormationsOrientation.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "tables/orientation/ListesParametresOrientation.h"
#include "tables/orientation/TvlEtablissementAccueil.h"
#include "tables/orientation/TvlFormationsOrientation.h"
#include "tables/orientation/TvlOrientation.h"
#include "tables/notes/TvlOrientationEleve.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlClasses.h"

namespace tvl {
namespace {

using essai_coquille::TournerJusquAOisivete;

// The tests act on the widgets and then read the outcome back through the table functions as well
// as through the forms' own vectors, so the screen and the records are checked against one
// another. Rows are counted the way LigneDe counts them: 1 is the first record and 0 the creation
// row above it. Columns are given by name, as strings such as "0" or "1". The forms are reached
// through global pointers, which is why the helpers can be static.
class ParametresOrientationFenetre : public essai_coquille::ParametresFenetreEssai {
public:
    // GoogleTest builds a new fixture object for each test, so the directory is new for each one
    // too, and QTemporaryDir removes it with its contents when the fixture is destroyed.
    QTemporaryDir dossier;
    // The path is the same at every call within a test: one that saves twice writes over its first
    // file and reads back the second state.
    std::string Chemin() const { return dossier.filePath("Orientations.TVL").toStdString(); }

    // The settings dialog on the guidance page, at that inner page, through the sub-menu's command.
    void OuvrirPage(int page, const std::function<void(TFicheParamGeneraux*)>& pendant) {
        // The position in this array is the inner page's index: 0 levels, 1 specialities, 2
        // establishments. It is read without a bounds check, so page has to stay within 0 to 2,
        // and the order has to follow the tabs of PageOrientation.
        static const char* kCommandes[] = {"CmdParametresOrientationNiveaux",
                                           "CmdParametresOrientationSpecialites",
                                           "CmdParametresOrientationEtablissements"};
        QAction* a = FicheMenus()->Action(kCommandes[page]);
        ASSERT_TRUE(a && a->isEnabled()) << kCommandes[page];
        // An ASSERT leaves just the function it stands in. If the page is not the one expected,
        // the lambda returns before pendant is called, the failure is recorded, and the test goes
        // on after OuvrirPage.
        DansLaFenetre([a] { a->trigger(); },
                      [&](TFicheParamGeneraux* d) {
                          ASSERT_NE(FicheParametreOrientation, nullptr);
                          ASSERT_EQ(FicheParametreOrientation->PageOrientation->currentIndex(), page);
                          pendant(d);
                      });
    }
    // The click lands on the tab bar inside the guidance page, not on the settings dialog's own
    // bar. The events are then run until idle, so that the checks that follow see the page as it
    // has settled.
    static void CliquerOnglet(int index) {
        QTabBar* barre = FicheParametreOrientation->PageOrientation->tabBar();
        QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(index).center());
        TournerJusquAOisivete();
    }
    // Turns a column name and a row number into the middle of that cell, in the coordinates of the
    // list's client area. The column is searched by name among the displayed ones, so callers do
    // not depend on its position.
    static QPoint Cellule(TVyxSortedStringList* l, const std::string& colonne, int ligne) {
        int col = -1;
        // LireNomColonneAffichee counts columns from 1 while RectangleCellule counts them from 0,
        // hence the i + 1 here and the plain i kept in col.
        for (int i = 0; i < l->LireNombreColonnes(); ++i)
            if (l->LireNomColonneAffichee(i + 1) == colonne)
                col = i;
        // The non-fatal form is needed: GoogleTest's ASSERT macros can be used only in functions
        // returning void, and this one returns a point.
        EXPECT_GE(col, 0) << colonne;
        vcl::TRect r;
        // The grid row depends on the fixed rows. With one creation row, ligne 0 gives 1 + 0 - 1 =
        // 0, the creation row, and ligne 1 gives grid row 1. In consultation there is no fixed
        // row, so ligne 1 gives grid row 0, and ligne 0 would fall outside the grid.
        l->RectangleCellule(col, l->Liste->FixedRows() + ligne - 1, r);
        return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    // On row 0 the click opens an entry, so those calls are made inside Repondre, which types into
    // it. On a record's row it chooses that record, and Ctrl passed as m adds the row to those
    // already chosen.
    static void Cliquer(TVyxSortedStringList* l, const std::string& colonne, int ligne,
                        Qt::KeyboardModifiers m = {}) {
        QTest::mouseClick(l->Liste->Client(), Qt::LeftButton, m, Cellule(l, colonne, ligne));
        TournerJusquAOisivete();
    }
    static void DoubleCliquer(TVyxSortedStringList* l, const std::string& colonne, int ligne) {
        QTest::mouseDClick(l->Liste->Client(), Qt::LeftButton, {}, Cellule(l, colonne, ligne));
        TournerJusquAOisivete();
    }
    // The row has to be chosen before the key is sent, since Delete works on the selection. The
    // click goes to the client area and the key to the list itself. Any question or refusal that
    // follows is to be found in messages, answered from reponses.
    static void Supprimer(TVyxSortedStringList* l, const std::string& colonne, int ligne) {
        Cliquer(l, colonne, ligne);
        QTest::keyClick(l->Liste, Qt::Key_Delete);
        TournerJusquAOisivete();
    }
    // Returns how many entries were opened, not how many texts were accepted. The texts are typed
    // in order, and an entry opened once they have run out is left with Escape. One text that is
    // refused and asked again therefore gives 2, and a gesture that opens no entry gives 0.
    static int Repondre(std::deque<std::string> textes, const std::function<void()>& geste) {
        return ::essai::RepondreSaisies(std::move(textes), geste);
    }
    // Gives a row number that Cellule accepts directly: in {5, 9} the record 9 is on row 2. A
    // number not in the list gives 0, which is also the creation row's number, so the record
    // looked for must be in the list before its row is clicked.
    static int LigneDe(const std::vector<uint32_t>& v, uint32_t n) {
        for (size_t i = 0; i < v.size(); ++i)
            if (v[i] == n)
                return int(i) + 1;
        return 0;
    }
    // The short wait lets pending paint events through before the picture is taken. What save
    // returns is ignored: the pictures are kept for viewing, and no check depends on them.
    static void Photo(TFicheParamGeneraux* d, const char* nom) {
        QTest::qWait(20);
        d->grab().save(::essai::DossierArtefacts() + "/" + nom, "PNG");
    }
    // The code must match in full, and 0 means that no orientation has it. The tests rely on that
    // 0 to show that a cancelled creation left nothing behind.
    static uint32_t OrientationNommee(const std::string& code) {
        for (const OrientationEditee& o : OrientationsParCode())
            if (o.Code == code)
                return o.Numero;
        return 0;
    }
    // Compares the beginning of the label only, and returns the first match in name order: "ZA"
    // also finds "ZA1". A result of 0 for a name therefore says that no level starts with it,
    // which is stronger than the exact name being absent.
    static uint32_t NiveauNomme(const std::string& nom) {
        for (const NiveauEdite& n : NiveauxParNom())
            if (n.Libelle.rfind(nom, 0) == 0)
                return n.Numero;
        return 0;
    }
    // A form's panel is moved into the dialog's tab while it is shown, and is parked once its
    // parent is its own form again. A null form or panel counts as not parked.
    static bool Parquee(QWidget* fiche, QWidget* panneau) {
        return fiche && panneau && panneau->parentWidget() == fiche;
    }
};

// The sub-menu opens inner page 2; a click on inner page 0 parks the establishments screen and
// makes the levels screen; closing the dialog parks all four forms.
TEST_F(ParametresOrientationFenetre, LesTroisSousPages) {
    // After the loop this holds the last of the three commands, the establishments' one, which
    // OuvrirPage(2) triggers below.
    QAction* sousMenu = nullptr;
    for (const char* id : {"CmdParametresOrientationNiveaux", "CmdParametresOrientationSpecialites",
                           "CmdParametresOrientationEtablissements"}) {
        QAction* a = FicheMenus()->Action(id);
        ASSERT_NE(a, nullptr) << id;
        sousMenu = a;
    }
    ASSERT_TRUE(sousMenu->isEnabled());
    OuvrirPage(2, [&](TFicheParamGeneraux* d) {
        ASSERT_NE(FicheEtablissementAccueil, nullptr);
        // The levels form must not exist yet: an inner page's form is made when that page is
        // shown, not when the dialog opens.
        EXPECT_EQ(FicheFamilleOrientation, nullptr);
        Photo(d, "parametres-orientation-etablissements-administrateur.png");
        // Kept so that the pointer can be compared after the page change. The form left behind may
        // be gone or replaced by then, so its parking is checked only if the global still holds
        // this same object.
        TFicheEtablissementAccueil* etablissements = FicheEtablissementAccueil;
        CliquerOnglet(0);
        ASSERT_EQ(FicheParametreOrientation->PageOrientation->currentIndex(), 0);
        ASSERT_NE(FicheFamilleOrientation, nullptr);
        EXPECT_EQ(FicheFamilleOrientation->PanelFamilleOrientation->parentWidget(),
                  FicheParametreOrientation->TabFamilleOrientation);
        if (FicheEtablissementAccueil == etablissements) {
            EXPECT_TRUE(
                Parquee(FicheEtablissementAccueil, FicheEtablissementAccueil->PanelEtablissementAccueil));
        }
        Photo(d, "parametres-orientation-niveaux-administrateur.png");
        CliquerOnglet(1);
        ASSERT_NE(FicheSpecialiteOrientation, nullptr);
        Photo(d, "parametres-orientation-specialites-administrateur.png");
        // The inner page last clicked is remembered outside the form. The dialog was opened on
        // page 2, went through 0 and is now on 1.
        EXPECT_EQ(PageParametreOrientationRetenue, 1);
    });
    // the dialog hidden: every form of the page parked
    if (FicheParametreOrientation) {
        // A form already freed after the dialog closed is accepted, hence the test for null before
        // it. One that still exists must have its panel back, or the panel would be left under a
        // tab of the closed page.
        EXPECT_TRUE(Parquee(FicheParametreOrientation, FicheParametreOrientation->PanelOrientations));
    }
    if (FicheSpecialiteOrientation) {
        EXPECT_TRUE(Parquee(FicheSpecialiteOrientation, FicheSpecialiteOrientation->PanelSpecialites));
    }
    if (FicheFamilleOrientation) {
        EXPECT_TRUE(Parquee(FicheFamilleOrientation, FicheFamilleOrientation->PanelFamilleOrientation));
    }
}

// The standard levels listed and kept; a level created; an orientation typed whose cycle is first
// cancelled (nothing made) then chosen; linked to the level with "<<" and unlinked with ">>".
TEST_F(ParametresOrientationFenetre, NiveauxEtOrientations) {
    // The counts are taken before any gesture, and the later checks are made relative to them, so
    // they hold whatever levels and orientations the new base starts with.
    const size_t niveaux = NiveauxParNom().size();
    ASSERT_EQ(niveaux, 7u) << "the seven standard levels";
    const size_t orientations = OrientationsParCode().size();
    int choixCycle = 0;
    // The picker is modal and opens from inside the click that ends the code's entry, so its
    // answer has to be in place beforehand. The counter tells the two openings apart: the first is
    // cancelled, the second gets a click on a row.
    test::Repondeur<TFicheSecondeSelection> cycle([&](TFicheSecondeSelection* f) {
        ++choixCycle;
        if (choixCycle == 1)
            return QTest::mouseClick(f->BoutonAnnuler, Qt::LeftButton);
        vcl::TRect r;
        // Here the row is the grid's own, counted from 0 with no creation row, so 2 is the third
        // choice. The orientation made from it is expected below with Cycle equal to 2.
        f->ListeSecondeSelection->RectangleCellule(0, 2, r);
        QTest::mouseClick(f->ListeSecondeSelection->Client(), Qt::LeftButton, {},
                          QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    });
    OuvrirPage(0, [&](TFicheParamGeneraux* d) {
        TFicheFamilleOrientation& f = *FicheFamilleOrientation;
        EXPECT_EQ(f.ListeFamille->Liste->FixedRows(), 1);
        EXPECT_EQ(f.Niveaux.size(), niveaux);
        EXPECT_EQ(f.LabelOrientation->text().toStdString(),
                  TraduireCle("EcnFamilleDOrientationOrientationsDuNiveau"));
        // a standard level: no renaming, no deletion
        messages.clear();
        // The answer 0 is the point: with no text to type, an entry that opened would be counted
        // as 1 and then left with Escape, and the level would look unchanged in both cases.
        EXPECT_EQ(Repondre({}, [&] { DoubleCliquer(f.ListeFamille, "0", 1); }), 0);
        Supprimer(f.ListeFamille, "0", 1);
        EXPECT_EQ(messages,
                  (std::vector<std::string>{TraduireCle("EcnFamilleDOrientationNiveauNonModifiable"),
                                            TraduireCle("EcnFamilleDOrientationuNonSupprimable")}));
        // a new level
        messages.clear();
        // The creation row opens again after a level is accepted. With its single text used up,
        // Repondre leaves that second entry with Escape, so exactly one level is added.
        Repondre({"PREPA"}, [&] { Cliquer(f.ListeFamille, "0", 0); });
        const uint32_t prepa = NiveauNomme("PREPA");
        ASSERT_NE(prepa, 0u);
        EXPECT_EQ(f.Niveaux.size(), niveaux + 1);
        // an orientation: its code, then its cycle; cancelled, nothing is made
        Repondre({"BTSX"}, [&] { Cliquer(f.ListeDestination, "1", 0); });
        // The code had been accepted, but the orientation is not recorded until its cycle is
        // chosen, so cancelling the picker leaves no half-made record.
        EXPECT_EQ(OrientationNommee("BTSX"), 0u);
        // The same code is typed again, which also shows that the cancelled attempt did not
        // reserve it: a taken code would have been refused.
        Repondre({"BTSX"}, [&] { Cliquer(f.ListeDestination, "1", 0); });
        const uint32_t bts = OrientationNommee("BTSX");
        ASSERT_NE(bts, 0u);
        EXPECT_EQ(LireEnregistrement<Orientation>(bts)->Cycle, 2);
        EXPECT_EQ(OrientationsParCode().size(), orientations + 1);
        // linked to PREPA with "<<", unlinked with ">>"
        Cliquer(f.ListeFamille, "0", LigneDe(f.Niveaux, prepa));
        // The level has to be chosen before the arrows are used, since they link to and unlink
        // from NiveauChoisi. Neither button takes a level of its own.
        EXPECT_EQ(f.NiveauChoisi, prepa);
        Cliquer(f.ListeDestination, "1", LigneDe(f.Destination, bts));
        // Going by its effect, BtnEnlever is the "<<" button: it links the orientation chosen in
        // ListeDestination to the level, and the orientation then appears in Origine. BtnAjouter
        // is ">>" and undoes the link. Their names read the other way round, so take care when
        // editing these clicks.
        QTest::mouseClick(f.BtnEnlever, Qt::LeftButton);
        TournerJusquAOisivete();
        EXPECT_EQ(f.Origine, std::vector<uint32_t>{bts});
        Photo(d, "parametres-orientation-niveau-lie-administrateur.png");
        Cliquer(f.ListeOrigine, "1", 1);
        QTest::mouseClick(f.BtnAjouter, Qt::LeftButton);
        TournerJusquAOisivete();
        EXPECT_TRUE(f.Origine.empty());
        // linked again, kept for the reopening
        Cliquer(f.ListeDestination, "1", LigneDe(f.Destination, bts));
        QTest::mouseClick(f.BtnEnlever, Qt::LeftButton);
        TournerJusquAOisivete();
    });
    // One picker for each of the two codes typed. Linking, unlinking and linking again must not
    // ask for a cycle.
    EXPECT_EQ(choixCycle, 2);
    // Done after OuvrirPage has returned, with the dialog closed, so that what is read back comes
    // from the file and not from the forms.
    EnregistrerFermerRouvrir(Chemin());
    const uint32_t prepa = NiveauNomme("PREPA"), bts = OrientationNommee("BTSX");
    ASSERT_NE(prepa, 0u);
    ASSERT_NE(bts, 0u);
    const auto liens = OrientationsDuNiveau(prepa);
    ASSERT_EQ(liens.size(), 1u);
    EXPECT_EQ(liens[0].Orientation, bts);
}

// An option ticked for an establishment that offers neither its speciality nor its orientation
// ticks both; the orientation unticked withdraws the speciality; a language ticked, then deleted:
// "Non" keeps it, "Oui" deletes it with its offer.
TEST_F(ParametresOrientationFenetre, LesOffresDUnEtablissement) {
    ASSERT_TRUE(OrientationsCreer("2GTX", 2));
    const uint32_t orientation = OrientationNommee("2GTX");
    const uint32_t specialite = CreerSpecialiteOrientation(orientation, "GENERALE");
    ASSERT_NE(specialite, 0u);
    ASSERT_TRUE(CreerOptionOrientation("LATIN", "", ""));
    // front() is the record just created because the new base holds no option before it. The same
    // holds for the establishment below.
    const uint32_t option = OptionsParLibelles().front().Numero;
    ASSERT_TRUE(BasculerOptionSpecialites({specialite}, option));
    ASSERT_TRUE(CreerEtablissementAccueil("59", "LYCEE FAIDHERBE", "LILLE"));
    const uint32_t etablissement = EtablissementsParDepartement().front().Numero;
    // What an establishment offers is not the option itself but its link to a speciality. That
    // link's number is what the form lists in Options and what EtablissementOffre expects, so
    // passing option here would ask about another record.
    const uint32_t lien = OptionsDeLaSpecialite(specialite).front().Lien;
    OuvrirPage(2, [&](TFicheParamGeneraux* d) {
        TFicheEtablissementAccueil& f = *FicheEtablissementAccueil;
        EXPECT_TRUE(f.BtnSupprimerLangue->isVisibleTo(&f));
        // The order of these three clicks matters: the establishment sets whose offers are shown,
        // the orientation fills the specialities, and the speciality fills the options. Without
        // the last one, Options would not hold the link checked next.
        Cliquer(f.ListeEtablissementAccueil, "0", 1);
        EXPECT_EQ(f.EtablissementChoisi, etablissement);
        Cliquer(f.ListeOrientation, "4", LigneDe(f.Orientations, orientation));
        Cliquer(f.ListeSpecialite, "7", LigneDe(f.Specialites, specialite));
        ASSERT_EQ(f.Options, std::vector<uint32_t>{lien});
        // Ticking works upwards. Nothing is offered at this point, and a double click on the
        // option's tick alone must make all three offers true, because an option cannot be offered
        // without its speciality, nor a speciality without its orientation.
        DoubleCliquer(f.ListeOptions, "8", 1);
        EXPECT_TRUE(EtablissementOffre(OffreEtablissement::Option, etablissement, lien));
        EXPECT_TRUE(EtablissementOffre(OffreEtablissement::Specialite, etablissement, specialite));
        EXPECT_TRUE(EtablissementOffre(OffreEtablissement::Orientation, etablissement, orientation));
        Photo(d, "parametres-orientation-offres-administrateur.png");
        // Unticking works downwards: withdrawing the orientation takes the speciality and the
        // option with it, so no offer is left hanging from one that is gone. Column "3" holds the
        // tick, while the earlier click in "4" merely chose the row.
        DoubleCliquer(f.ListeOrientation, "3", LigneDe(f.Orientations, orientation));
        EXPECT_FALSE(EtablissementOffre(OffreEtablissement::Orientation, etablissement, orientation));
        EXPECT_FALSE(EtablissementOffre(OffreEtablissement::Specialite, etablissement, specialite));
        EXPECT_FALSE(EtablissementOffre(OffreEtablissement::Option, etablissement, lien));
        // a language typed, ticked, then deleted once asked
        Repondre({"ANGLAIS"}, [&] { Cliquer(f.ListeLV1, "2", 0); });
        ASSERT_EQ(LanguesParLibelle().size(), 1u);
        const uint32_t langue = LanguesParLibelle().front().Numero;
        DoubleCliquer(f.ListeLV1, "1", LigneDe(f.Langues, langue));
        EXPECT_TRUE(EtablissementOffre(OffreEtablissement::Langue, etablissement, langue));
        // "Non" has to come first, because it must leave the language in place for "Oui" to delete
        // in the second pass.
        for (int reponse : {int(vcl::mrNo), int(vcl::mrYes)}) {
            SCOPED_TRACE(reponse);
            messages.clear();
            // Both vectors are set again in each pass, so that the answer belongs to this question
            // and the message compared is the one it asked.
            reponses = {reponse};
            Supprimer(f.ListeLV1, "2", LigneDe(f.Langues, langue));
            EXPECT_EQ(messages, std::vector<std::string>{
                                    TraduireCle("EcnEtablissementAccueilConfirmerSuppressionLangue")});
            EXPECT_EQ(LanguesParLibelle().size(), reponse == vcl::mrNo ? 1u : 0u);
        }
        // a second language and the option offered again, kept for the reopening
        Repondre({"ESPAGNOL"}, [&] { Cliquer(f.ListeLV1, "2", 0); });
        // ANGLAIS has been deleted, so ESPAGNOL is the one language left and stands on row 1.
        DoubleCliquer(f.ListeLV1, "1", 1);
        // The cascade is used once more: this double click on the option alone brings back the
        // speciality and the orientation withdrawn earlier, as the next check shows for the
        // orientation.
        DoubleCliquer(f.ListeOptions, "8", 1);
        EXPECT_TRUE(EtablissementOffre(OffreEtablissement::Orientation, etablissement, orientation));
    });
    EnregistrerFermerRouvrir(Chemin());
    ASSERT_EQ(LanguesParLibelle().size(), 1u);
    EXPECT_TRUE(EtablissementOffre(OffreEtablissement::Langue, EtablissementsParDepartement().front().Numero,
                                   LanguesParLibelle().front().Numero));
    EXPECT_TRUE(
        EtablissementOffre(OffreEtablissement::Option, EtablissementsParDepartement().front().Numero, lien));
}

// A speciality typed on the creation row is made at once, its sector then offered: cancelled, it
// has none. The delete button with two chosen deletes the first alone.
TEST_F(ParametresOrientationFenetre, LesSpecialites) {
    ASSERT_TRUE(OrientationsCreer("1STX", 2));
    const uint32_t orientation = OrientationNommee("1STX");
    ASSERT_NE(CreerSpecialiteOrientation(orientation, "AAA"), 0u);
    int secteurs = 0;
    // Cancelling has a different effect here than for an orientation's cycle: the speciality is
    // already recorded when the sector is asked for, so it stays, with Secteur at 0.
    test::Repondeur<TFicheSecondeSelection> secteur([&](TFicheSecondeSelection* f) {
        ++secteurs;
        QTest::mouseClick(f->BoutonAnnuler, Qt::LeftButton);
    });
    OuvrirPage(1, [&](TFicheParamGeneraux* d) {
        TFicheSpecialiteOrientation& f = *FicheSpecialiteOrientation;
        Cliquer(f.ListeOrientation, "0", LigneDe(f.Orientations, orientation));
        ASSERT_EQ(f.OrientationChoisie, orientation);
        Repondre({"STMG"}, [&] { Cliquer(f.ListeSpecialite, "1", 0); });
        const auto specialites = SpecialitesEditees(orientation);
        ASSERT_EQ(specialites.size(), 2u);
        // Specialities are listed by label, so STMG comes second, after AAA. The rows 1 and 2
        // clicked below are these two, in that order.
        EXPECT_EQ(specialites[1].Libelle, "STMG");
        EXPECT_EQ(specialites[1].Secteur, 0u);
        Cliquer(f.ListeSpecialite, "1", 1);
        Cliquer(f.ListeSpecialite, "1", 2, Qt::ControlModifier);
        Photo(d, "parametres-orientation-specialites-choisies-administrateur.png");
        // Both rows are chosen, yet only AAA goes: the button works on the first chosen row and
        // not on the whole selection.
        QTest::mouseClick(f.ButtonSuppressionSpecialite, Qt::LeftButton);
        TournerJusquAOisivete();
        const auto restent = SpecialitesEditees(orientation);
        ASSERT_EQ(restent.size(), 1u);
        EXPECT_EQ(restent[0].Libelle, "STMG");
        // No speciality remains chosen after the deletion, not even STMG, which was part of the
        // selection. A second click on the button therefore cannot delete it by surprise.
        EXPECT_FALSE(f.ButtonSuppressionSpecialite->isEnabled());
    });
    // The sector was asked for once, at the creation. Choosing and deleting specialities must not
    // open the picker.
    EXPECT_EQ(secteurs, 1);
}

// A nature chosen for the level's link in the natures picker; then "<<" with that orientation and a
// new one chosen together: both linked, the first link kept with its nature cleared.
TEST_F(ParametresOrientationFenetre, UneNatureEtPlusieursOrientationsLiees) {
    ASSERT_TRUE(CreerReferenceRangee(ReferenceRangee::Nature, "PASSERELLE"));
    // The list may hold other natures than the one just created, so PASSERELLE is searched by its
    // label, and the full list is kept to compare its size with what the picker shows.
    const auto natures = ReferencesRangees(ReferenceRangee::Nature);
    uint32_t passerelle = 0;
    for (const ElementListeOrientation& n : natures)
        if (n.Libelle == "PASSERELLE")
            passerelle = n.Numero;
    ASSERT_NE(passerelle, 0u);
    ASSERT_TRUE(CreerNiveauOrientation("PREPA"));
    ASSERT_TRUE(OrientationsCreer("CPGE1", 2));
    ASSERT_TRUE(OrientationsCreer("CPGE2", 2));
    EnregistrerFermerRouvrir(Chemin());
    // Read after the reopening, not at the creation, so that the numbers used in the dialog are
    // those of the base now open.
    const uint32_t prepa = NiveauNomme("PREPA"), c1 = OrientationNommee("CPGE1"),
                   c2 = OrientationNommee("CPGE2");
    ASSERT_TRUE(prepa && c1 && c2);
    std::vector<std::string> vues;
    test::Repondeur<TFicheSecondeSelection> nature([&](TFicheSecondeSelection* f) {
        vues = f->Textes;
        // The texts are in the same order as the grid rows and the picker has no fixed row, so
        // index i is passed as the row without any shift.
        for (size_t i = 0; i < f->Textes.size(); ++i)
            if (f->Textes[i] == "PASSERELLE") {
                vcl::TRect r;
                f->ListeSecondeSelection->RectangleCellule(0, int(i), r);
                return QTest::mouseClick(f->ListeSecondeSelection->Client(), Qt::LeftButton, {},
                                         QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
            }
        // Reached when PASSERELLE is not offered. The modal picker still has to be closed, or the
        // test would hang; the check on the link's nature then fails and tells why.
        QTest::mouseClick(f->BoutonAnnuler, Qt::LeftButton);
    });
    OuvrirPage(0, [&](TFicheParamGeneraux* d) {
        TFicheFamilleOrientation& f = *FicheFamilleOrientation;
        Cliquer(f.ListeFamille, "0", LigneDe(f.Niveaux, prepa));
        Cliquer(f.ListeDestination, "1", LigneDe(f.Destination, c1));
        QTest::mouseClick(f.BtnEnlever, Qt::LeftButton);
        TournerJusquAOisivete();
        ASSERT_EQ(f.Origine, std::vector<uint32_t>{c1});
        // The nature belongs to the link between the level and the orientation, not to the
        // orientation. That is why it is set from ListeOrigine, which lists the level's links, and
        // read back through OrientationsDuNiveau.
        DoubleCliquer(f.ListeOrigine, "3", 1);
        auto liens = OrientationsDuNiveau(prepa);
        ASSERT_EQ(liens.size(), 1u);
        EXPECT_EQ(liens[0].Nature, passerelle);
        Photo(d, "parametres-orientation-nature-administrateur.png");
        // CPGE1 is still listed in Destination although it is linked. Linking it again together
        // with CPGE2 must not make a second link: Origine ends with two entries, not three.
        Cliquer(f.ListeDestination, "1", LigneDe(f.Destination, c1));
        Cliquer(f.ListeDestination, "1", LigneDe(f.Destination, c2), Qt::ControlModifier);
        QTest::mouseClick(f.BtnEnlever, Qt::LeftButton);
        TournerJusquAOisivete();
        EXPECT_EQ(f.Origine, (std::vector<uint32_t>{c1, c2}));
    });
    EXPECT_EQ(vues.size(), natures.size());
    EnregistrerFermerRouvrir(Chemin());
    const auto liens = OrientationsDuNiveau(NiveauNomme("PREPA"));
    // Both links must have a nature of 0. For CPGE2 that is a new link's state; for CPGE1 it shows
    // that linking again cleared PASSERELLE, and that the cleared value is what was saved.
    ASSERT_EQ(liens.size(), 2u);
    for (const LienNiveauEdite& l : liens)
        EXPECT_EQ(l.Nature, 0u) << OrientationNommee("CPGE1") << " " << l.Orientation;
}

// A level validated goes on to the next cell: after a creation the creation row opens again, after a
// renaming the next level's name; Escape, or a renaming that the name order moves, ends the chain.
TEST_F(ParametresOrientationFenetre, UnNiveauValideOuvreLaCelluleSuivante) {
    ASSERT_TRUE(CreerNiveauOrientation("ZA"));
    ASSERT_TRUE(CreerNiveauOrientation("ZB"));
    const size_t niveaux = NiveauxParNom().size();
    OuvrirPage(0, [&](TFicheParamGeneraux* d) {
        TFicheFamilleOrientation& f = *FicheFamilleOrientation;
        const uint32_t za = NiveauNomme("ZA"), zb = NiveauNomme("ZB");
        ASSERT_TRUE(za && zb);
        // The cases below depend on this layout. ZB directly after ZA makes it the next cell once
        // ZA is validated, and ZB on the last row is what ends the chain after it.
        ASSERT_EQ(LigneDe(f.Niveaux, zb), LigneDe(f.Niveaux, za) + 1) << "ZB right after ZA";
        ASSERT_EQ(size_t(LigneDe(f.Niveaux, zb)), f.Niveaux.size()) << "the last two";
        // In a case, ouvertes counts the entries opened, including one left with Escape, so it can
        // exceed the number of texts: PREPA, SUP and the abandoned third entry make 3.
        struct Cas {
            const char* nom;
            std::function<void()> geste;
            std::deque<std::string> textes;
            int ouvertes;
        };
        // The cases run in this order on the same list, and each starts from the names the
        // previous one left: the last one renames ZA1, not ZA. The rows are worked out when the
        // gesture runs, because PREPA and SUP are inserted above ZA and push it two rows down.
        const Cas cas[] = {
            // the third entry, on the creation row again, is left with Escape
            {"two levels typed on the creation row", [&] { Cliquer(f.ListeFamille, "0", 0); }, {"PREPA", "SUP"}, 3},
            // ZA1 stays before ZB: on to ZB; ZB1 has no row after it
            {"ZA renamed, then ZB", [&] { DoubleCliquer(f.ListeFamille, "0", LigneDe(f.Niveaux, za)); },
             {"ZA1", "ZB1"}, 2},
            {"Escape at once", [&] { DoubleCliquer(f.ListeFamille, "0", LigneDe(f.Niveaux, za)); }, {}, 1},
            // ZZZ goes after ZB1: the row now stands for another level
            {"ZA1 renamed past ZB1", [&] { DoubleCliquer(f.ListeFamille, "0", LigneDe(f.Niveaux, za)); },
             {"ZZZ"}, 1},
        };
        for (const Cas& c : cas) {
            SCOPED_TRACE(c.nom);
            EXPECT_EQ(Repondre(c.textes, c.geste), c.ouvertes);
        }
        EXPECT_NE(NiveauNomme("PREPA"), 0u);
        EXPECT_NE(NiveauNomme("SUP"), 0u);
        // Since the search is by prefix, this excludes ZA1 as well as ZA: the level bears its last
        // name only.
        EXPECT_EQ(NiveauNomme("ZA"), 0u);
        // The numbers are those read before the renamings, so this also shows that renaming keeps
        // the record instead of making another.
        EXPECT_EQ(NiveauNomme("ZZZ"), za);
        EXPECT_EQ(NiveauNomme("ZB1"), zb);
        // ZA and ZB were already counted in niveaux. The two extra levels are PREPA and SUP, and
        // the renamings add none.
        EXPECT_EQ(f.Niveaux.size(), niveaux + 2);
        // the level renamed last moved down the list: its row is still the one chosen
        ASSERT_EQ(f.ListeFamille->NombreLignesSelectionnees(), 1);
        // LigneSelectionnee takes the rank in the selection, from 1, and returns a row, also from
        // 1, hence the - 1 to index the vector. The level za went from before ZB1 to after it, and
        // the selection must have moved with it.
        EXPECT_EQ(f.Niveaux[size_t(f.ListeFamille->LigneSelectionnee(1) - 1)], za);
        EXPECT_EQ(f.NiveauChoisi, za);
        Photo(d, "parametres-orientation-niveaux-suivants-administrateur.png");
    });
    EnregistrerFermerRouvrir(Chemin());
    EXPECT_EQ(NiveauxParNom().size(), niveaux + 2);
    EXPECT_NE(NiveauNomme("ZZZ"), 0u);
    EXPECT_NE(NiveauNomme("ZB1"), 0u);
}

// A click on another inner page while a level is being typed: the entry is kept, the page stays;
// the next click changes it.
TEST_F(ParametresOrientationFenetre, UneSaisieOuverteGardeLaPage) {
    const size_t niveaux = NiveauxParNom().size();
    OuvrirPage(0, [&](TFicheParamGeneraux*) {
        TFicheFamilleOrientation& f = *FicheFamilleOrientation;
        int ouverts = 0;
        QTimer minuteur;
        // The click on the creation row does not return while the entry is open, so the typing
        // cannot be written after it. A timer running inside that wait finds the field and acts on
        // it.
        QObject::connect(&minuteur, &QTimer::timeout, [&] {
            TChampsSaisieSimple* champ = ChampSaisieSimple.data();
            if (!champ || !champ->isVisible() || champ->property("essaiOnglet").toBool())
                return;
            // Marked before anything is typed, because CliquerOnglet runs the event loop and the
            // timer can fire again during it. Without the mark, the same field would be counted
            // and typed into twice.
            champ->setProperty("essaiOnglet", true);
            // A further entry would be left with Escape so that the test can end, and the count
            // below would then show it.
            if (++ouverts > 1)
                return QTest::keyClick(champ, Qt::Key_Escape);
            QTest::keyClicks(champ, "SUP");
            CliquerOnglet(1);
        });
        minuteur.start(5);
        Cliquer(f.ListeFamille, "0", 0);
        minuteur.stop();
        // After a plain validation the creation row would open again, as the previous test shows.
        // Here the click on the tab ends the entry without going on to another.
        EXPECT_EQ(ouverts, 1);
        EXPECT_EQ(FicheParametreOrientation->PageOrientation->currentIndex(), 0);
        // The same form object must still be there: an inner page left and entered again could
        // have a new one.
        EXPECT_EQ(FicheFamilleOrientation, &f);
        EXPECT_NE(NiveauNomme("SUP"), 0u);
        EXPECT_EQ(NiveauxParNom().size(), niveaux + 1);
        CliquerOnglet(1);
        EXPECT_EQ(FicheParametreOrientation->PageOrientation->currentIndex(), 1);
        EXPECT_NE(FicheSpecialiteOrientation, nullptr);
    });
}

// A pupil of a class of the level wishes an orientation, a speciality and an establishment: none of
// them, nor the level, nor the level's link, is deleted by any of the pages' gestures, and each
// refusal says why.
TEST_F(ParametresOrientationFenetre, CeQuUnVoeuNommeResteEnPlace) {
    // These numbers are not const because they are read again once the base has been saved and
    // reopened. The gestures below capture them by reference and so use the later values.
    ASSERT_TRUE(CreerNiveauOrientation("PREPA"));
    uint32_t prepa = NiveauNomme("PREPA");
    ASSERT_TRUE(OrientationsCreer("BTSY", 2));
    uint32_t bts = OrientationNommee("BTSY");
    ASSERT_TRUE(LierOrientationNiveau(bts, prepa));
    uint32_t specialite = CreerSpecialiteOrientation(bts, "COMPTA");
    ASSERT_NE(specialite, 0u);
    ASSERT_TRUE(CreerEtablissementAccueil("80", "LYCEE DE LA SOMME", "AMIENS"));
    uint32_t etablissement = EtablissementsParDepartement().front().Numero;
    ASSERT_TRUE(CreerClasse("PA"));
    const uint32_t classe = StockageNumeroRecordCourant(UniteClasses().Table());
    // The class is not named in the call, so this has to come right after its creation, while PA
    // is the current record. The class is what ties the pupil to the level: without it, no wish
    // would concern PREPA's link.
    ASSERT_TRUE(ModifierNiveauClasse(prepa));
    ASSERT_TRUE(CreerEleve("MARTIN", "ZOE", classe, 38000));
    ASSERT_TRUE(CreerOrientationEleve(StockageNumeroRecordCourant(UniteEleves().Table()), 1, 1, 2));
    // The current wish is copied, its three fields filled in, and the whole written back, so that
    // its other fields keep the values given at its creation.
    OrientationEleve voeu = OrientationEleveCourante();
    voeu.Orientation = bts;
    voeu.Specialite = specialite;
    voeu.EtablissementAccueil = etablissement;
    ASSERT_TRUE(ModifierOrientationEleve(voeu));
    // Saving here also clears the modified state, which gives the last check its meaning: anything
    // altered by the gestures would set it again.
    EnregistrerFermerRouvrir(Chemin());
    prepa = NiveauNomme("PREPA");
    bts = OrientationNommee("BTSY");
    ASSERT_EQ(SpecialitesEditees(bts).size(), 1u);
    specialite = SpecialitesEditees(bts).front().Numero;
    etablissement = EtablissementsParDepartement().front().Numero;

    // The beginning shared by the refusals about the orientation; the case adds the reason. On the
    // level's list the reason is CetteOrientation, on the academy's list it is
    // OrientationUtilisee, though the orientation is the same.
    const std::string refus = TraduireCle("EcnFamilleDOrientationSuppressionDe") + " BTSY " +
                              TraduireCle("EcnFamilleDOrientationImpossible") + "\r\n";
    const struct {
        const char* nom;
        int page;
        std::function<void()> geste;
        std::string message;
    } cas[] = {
        {"\">>\" on the level's orientation", 0,
         [&] {
             TFicheFamilleOrientation& f = *FicheFamilleOrientation;
             Cliquer(f.ListeFamille, "0", LigneDe(f.Niveaux, prepa));
             Cliquer(f.ListeOrigine, "1", LigneDe(f.Origine, bts));
             QTest::mouseClick(f.BtnAjouter, Qt::LeftButton);
             TournerJusquAOisivete();
         },
         refus + TraduireCle("EcnFamilleDOrientationCetteOrientation")},
        {"Delete on the level's orientation", 0,
         [&] {
             TFicheFamilleOrientation& f = *FicheFamilleOrientation;
             Cliquer(f.ListeFamille, "0", LigneDe(f.Niveaux, prepa));
             Supprimer(f.ListeOrigine, "1", LigneDe(f.Origine, bts));
         },
         refus + TraduireCle("EcnFamilleDOrientationCetteOrientation")},
        {"Delete on the academy's orientation", 0,
         [&] {
             TFicheFamilleOrientation& f = *FicheFamilleOrientation;
             Supprimer(f.ListeDestination, "1", LigneDe(f.Destination, bts));
         },
         refus + TraduireCle("EcnFamilleDOrientationOrientationUtilisee")},
        {"the delete button on the academy's orientation", 0,
         [&] {
             TFicheFamilleOrientation& f = *FicheFamilleOrientation;
             Cliquer(f.ListeDestination, "1", LigneDe(f.Destination, bts));
             QTest::mouseClick(f.ButtonSuppressionSelection, Qt::LeftButton);
             TournerJusquAOisivete();
         },
         refus + TraduireCle("EcnFamilleDOrientationOrientationUtilisee")},
        {"Delete on the level", 0,
         [&] {
             TFicheFamilleOrientation& f = *FicheFamilleOrientation;
             Supprimer(f.ListeFamille, "0", LigneDe(f.Niveaux, prepa));
         },
         TraduireCle("EcnParametreOrientationSupprImpossible") + "\r" +
             TraduireCle("EcnFamilleDOrientationNiveauUtilise")},
        {"the speciality's delete button", 1,
         [&] {
             TFicheSpecialiteOrientation& f = *FicheSpecialiteOrientation;
             Cliquer(f.ListeOrientation, "0", LigneDe(f.Orientations, bts));
             Cliquer(f.ListeSpecialite, "1", LigneDe(f.Specialites, specialite));
             QTest::mouseClick(f.ButtonSuppressionSpecialite, Qt::LeftButton);
             TournerJusquAOisivete();
         },
         TraduireCle("EcnSpecialiteOrientationSuppressionDe") + " COMPTA " +
             TraduireCle("EcnSpecialiteOrientationImpossible") + "\r\n" +
             TraduireCle("EcnSpecialiteOrientationUtilisee")},
        {"the establishment's delete button", 2,
         [&] {
             TFicheEtablissementAccueil& f = *FicheEtablissementAccueil;
             Cliquer(f.ListeEtablissementAccueil, "0", LigneDe(f.Etablissements, etablissement));
             QTest::mouseClick(f.BtnSupprimerEtablissement, Qt::LeftButton);
             TournerJusquAOisivete();
         },
         TraduireCle("EcnParametreOrientationSupprImpossible")},
        {"Delete on the establishment", 2,
         [&] {
             TFicheEtablissementAccueil& f = *FicheEtablissementAccueil;
             Supprimer(f.ListeEtablissementAccueil, "0", LigneDe(f.Etablissements, etablissement));
         },
         TraduireCle("EcnParametreOrientationSupprImpossible")},
    };
    // All the cases run in one opening of the dialog and are grouped by page, 0 then 1 then 2, so
    // the inner page changes twice. What an earlier case chose may still be chosen, so the
    // gestures choose their own rows.
    OuvrirPage(0, [&](TFicheParamGeneraux* d) {
        for (const auto& c : cas) {
            SCOPED_TRACE(c.nom);
            if (FicheParametreOrientation->PageOrientation->currentIndex() != c.page)
                CliquerOnglet(c.page);
            ASSERT_EQ(FicheParametreOrientation->PageOrientation->currentIndex(), c.page);
            messages.clear();
            // Any question asked would be answered with "Oui", so the records cannot survive
            // merely because a deletion was declined. As messages must hold the refusal alone, no
            // confirmation may come before it either.
            reponses = {int(vcl::mrYes)};
            c.geste();
            EXPECT_EQ(messages, std::vector<std::string>{c.message});
            // Checked after every gesture rather than once at the end, so that a deletion is
            // reported under the name of the case that caused it.
            EXPECT_NE(NiveauNomme("PREPA"), 0u);
            EXPECT_EQ(OrientationNommee("BTSY"), bts);
            EXPECT_EQ(OrientationsDuNiveau(prepa).size(), 1u);
            EXPECT_EQ(SpecialitesEditees(bts).size(), 1u);
            EXPECT_EQ(EtablissementsParDepartement().size(), 1u);
        }
        Photo(d, "parametres-orientation-etablissement-utilise-administrateur.png");
    });
    // The refusals must not even mark the base as modified, which would make the program offer to
    // save a base where nothing has changed.
    EXPECT_FALSE(BaseModifiee());
}

// Taken labels refused with their page's message, the entry kept open and nothing changed; a
// speciality of 40 characters kept whole, the options title cut at 51; an establishment chosen puts
// the languages and orientations it offers first, each part in its own order.
TEST_F(ParametresOrientationFenetre, LibellesPrisEtOffresDAbord) {
    for (const char* l : {"ALLEMAND", "ANGLAIS", "ESPAGNOL"})
        ASSERT_TRUE(CreerLangue(l));
    ASSERT_TRUE(OrientationsCreer("BTSA", 2));
    ASSERT_TRUE(OrientationsCreer("BTSB", 2));
    const uint32_t btsa = OrientationNommee("BTSA"), btsb = OrientationNommee("BTSB");
    ASSERT_NE(CreerSpecialiteOrientation(btsa, "AAA"), 0u);
    ASSERT_TRUE(CreerEtablissementAccueil("02", "LYCEE DE L'AISNE", "LAON"));
    const uint32_t etablissement = EtablissementsParDepartement().front().Numero;
    // ESPAGNOL is last of the three labels and BTSB comes after BTSA, so offering just these two
    // makes the move to the front visible. Had the first ones been offered, both orders would be
    // the same.
    uint32_t espagnol = 0;
    for (const ElementListeOrientation& e : LanguesParLibelle())
        if (e.Libelle == "ESPAGNOL")
            espagnol = e.Numero;
    ASSERT_TRUE(BasculerOffreEtablissement(OffreEtablissement::Langue, etablissement, espagnol));
    ASSERT_TRUE(BasculerOffreEtablissement(OffreEtablissement::Orientation, etablissement, btsb));
    const size_t orientations = OrientationsParCode().size();
    // The parentheses matter: they ask for 40 times the letter S, whereas braces would build a
    // string of two characters.
    const std::string quarante(40, 'S');

    OuvrirPage(0, [&](TFicheParamGeneraux*) {
        TFicheFamilleOrientation& f = *FicheFamilleOrientation;
        messages.clear();
        // a taken level name: refused, asked again, then left
        EXPECT_EQ(Repondre({"6EME"}, [&] { Cliquer(f.ListeFamille, "0", 0); }), 2);
        // a taken code on an existing orientation: refused with the typed text kept
        EXPECT_EQ(Repondre({"BTSB"}, [&] { DoubleCliquer(f.ListeDestination, "1", LigneDe(f.Destination, btsa)); }),
                  2);
        // The two lists refuse with different messages, in the order of the two gestures. Each
        // gesture opened 2 entries: the refused one, and the one asked again and then left with
        // Escape.
        EXPECT_EQ(messages, (std::vector<std::string>{TraduireCle("EcnParametreLibelleDejaDansListe"),
                                                      TraduireCle("EcnLstSelectionLibelleDejaDansListe")}));
        EXPECT_EQ(OrientationNommee("BTSA"), btsa);
        EXPECT_EQ(OrientationsParCode().size(), orientations);
    });
    OuvrirPage(1, [&](TFicheParamGeneraux* d) {
        TFicheSpecialiteOrientation& f = *FicheSpecialiteOrientation;
        Cliquer(f.ListeOrientation, "0", LigneDe(f.Orientations, btsa));
        messages.clear();
        // It answers the sector asked for after the 40-character label is accepted. The refused
        // AAA creates nothing, so it has no sector to choose.
        test::Repondeur<TFicheSecondeSelection> secteur(
            [](TFicheSecondeSelection* s) { QTest::mouseClick(s->BoutonAnnuler, Qt::LeftButton); });
        EXPECT_EQ(Repondre({"AAA"}, [&] { Cliquer(f.ListeSpecialite, "1", 0); }), 2);
        // The leading blank is part of the message as it is shown, and the comparison is exact.
        // The taken language label further down gives the same text.
        EXPECT_EQ(messages,
                  std::vector<std::string>{" " + TraduireCle("EcnParametreOrientationLibelleAttribue")});
        EXPECT_EQ(SpecialitesEditees(btsa).size(), 1u);
        Repondre({quarante}, [&] { Cliquer(f.ListeSpecialite, "1", 0); });
        const auto specialites = SpecialitesEditees(btsa);
        ASSERT_EQ(specialites.size(), 2u);
        EXPECT_EQ(specialites[1].Libelle, quarante);
        Cliquer(f.ListeSpecialite, "1", LigneDe(f.Specialites, specialites[1].Numero));
        const std::string titre = win::FromQString(f.LabelOption->text());
        EXPECT_EQ(titre, TraduireCle("EcnSpecialiteOrientationOptionsDe") + " " + quarante);
        // With the 40 letters and the blank, 51 leaves room for a translated beginning of 10. This
        // length therefore tests the longest title that fits, and the equality above shows that
        // none of the label was lost.
        EXPECT_LE(titre.size(), 51u);
        Photo(d, "parametres-orientation-specialite-longue-administrateur.png");
    });
    OuvrirPage(2, [&](TFicheParamGeneraux* d) {
        TFicheEtablissementAccueil& f = *FicheEtablissementAccueil;
        std::vector<uint32_t> langues, codes;
        for (const ElementListeOrientation& e : LanguesParLibelle())
            langues.push_back(e.Numero);
        for (const OrientationEditee& o : OrientationsParCode())
            codes.push_back(o.Numero);
        // This is the reference order, compared before any establishment is chosen; the click that
        // follows is what reorders both lists.
        EXPECT_EQ(f.Langues, langues) << "no establishment chosen: the labels' order";
        EXPECT_EQ(f.Orientations, codes);
        Cliquer(f.ListeEtablissementAccueil, "0", 1);
        ASSERT_EQ(f.EtablissementChoisi, etablissement);
        // The expected list is built from the label order: ESPAGNOL first, then ALLEMAND and
        // ANGLAIS as they stood. The languages not offered remain in the list, since they can
        // still be ticked.
        std::vector<uint32_t> attendu = {espagnol};
        for (uint32_t n : langues)
            if (n != espagnol)
                attendu.push_back(n);
        EXPECT_EQ(f.Langues, attendu);
        attendu = {btsb};
        for (uint32_t n : codes)
            if (n != btsb)
                attendu.push_back(n);
        EXPECT_EQ(f.Orientations, attendu);
        Photo(d, "parametres-orientation-offres-d-abord-administrateur.png");
        // a taken language label
        messages.clear();
        EXPECT_EQ(Repondre({"ANGLAIS"}, [&] { Cliquer(f.ListeLV1, "2", 0); }), 2);
        EXPECT_EQ(messages,
                  std::vector<std::string>{" " + TraduireCle("EcnParametreOrientationLibelleAttribue")});
        EXPECT_EQ(LanguesParLibelle().size(), 3u);
    });
    EnregistrerFermerRouvrir(Chemin());
    // The orientation's number is looked up again in the reopened base. AAA still comes before the
    // long label, so index 1 is the latter, and its 40 characters must have come back from the
    // file uncut.
    const uint32_t apres = OrientationNommee("BTSA");
    ASSERT_NE(apres, 0u);
    const auto specialites = SpecialitesEditees(apres);
    ASSERT_EQ(specialites.size(), 2u);
    EXPECT_EQ(specialites[1].Libelle, quarante);
    EXPECT_EQ(LanguesParLibelle().size(), 3u);
}

// In consultation the three pages show no creation row and no delete button, and nothing changes.
TEST_F(ParametresOrientationFenetre, LectureSeuleEnConsultation) {
    // The establishment is created and saved before the consultation user logs in. The pages then
    // have a record to protect, and the base starts out unmodified.
    ASSERT_TRUE(CreerEtablissementAccueil("62", "LYCEE ARRAS", "ARRAS"));
    EnregistrerFermerRouvrir(Chemin());
    ASSERT_TRUE(connexion_.Connecter(::essai::kConsultation));
    // The dialog is opened by a direct call, so this test does not depend on the menu command
    // being enabled for that user, which OuvrirPage requires.
    DansLaFenetre(
        [] { OuvrirParametresGeneraux(opOrientations, 0); },
        [&](TFicheParamGeneraux* d) {
            ASSERT_NE(FicheFamilleOrientation, nullptr);
            // With no fixed row there is no creation row to click, and row 1 in the calls below
            // stands for grid row 0.
            EXPECT_EQ(FicheFamilleOrientation->ListeFamille->Liste->FixedRows(), 0);
            EXPECT_FALSE(
                FicheFamilleOrientation->ButtonSuppressionSelection->isVisibleTo(FicheFamilleOrientation));
            // The double click falls on an existing level, and 0 shows that no entry opened at
            // all, not even one that would then have been refused.
            EXPECT_EQ(Repondre({}, [&] { DoubleCliquer(FicheFamilleOrientation->ListeFamille, "0", 1); }), 0);
            Photo(d, "parametres-orientation-niveaux-consultation.png");
            CliquerOnglet(2);
            ASSERT_NE(FicheEtablissementAccueil, nullptr);
            EXPECT_EQ(FicheEtablissementAccueil->ListeEtablissementAccueil->Liste->FixedRows(), 0);
            EXPECT_EQ(FicheEtablissementAccueil->ListeLV1->Liste->FixedRows(), 0);
            EXPECT_FALSE(
                FicheEtablissementAccueil->BtnSupprimerEtablissement->isVisibleTo(FicheEtablissementAccueil));
            // The key is really sent to a chosen establishment, so the single record counted after
            // the dialog closes shows that Delete has no effect here, beyond the button being
            // hidden.
            Supprimer(FicheEtablissementAccueil->ListeEtablissementAccueil, "0", 1);
            Photo(d, "parametres-orientation-etablissements-consultation.png");
            CliquerOnglet(1);
            ASSERT_NE(FicheSpecialiteOrientation, nullptr);
            EXPECT_FALSE(FicheSpecialiteOrientation->PanelModifier->isVisibleTo(FicheSpecialiteOrientation));
        });
    EXPECT_EQ(EtablissementsParDepartement().size(), 1u);
    EXPECT_FALSE(BaseModifiee());
}

} // namespace
} // namespace tvl
