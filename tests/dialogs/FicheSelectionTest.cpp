// The selection dialog over a base built through the real tables: the work table's display order,
// the ways it closes (Esc, Enter, double click, a click in another window, an empty list, a call
// while it is open), the selection rules of the tick kinds and of the header kinds, typed search,
// the sizes, the ticks a teacher with tests keeps, the texts the exam-evaluation lists draw, and
// screenshots of a fixed list, a table kind with "Nouveau", a tick list, a header kind and a list
// cut to two thirds of the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <QDateTime>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <map>
#include <tuple>
#include <string>
#include <utility>
#include <vector>

#include "TextesDessines.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDialogue.h"
#include "dialogs/EntreesSelection.h"
#include "dialogs/FicheSelection.h"
#include "dialogs/GenresSelection.h"
#include "tables/NumerosTables.h"
#include "tables/notes/ExamensScolairesStandard.h"
#include "tables/notes/TvlExamenScolaire.h"
#include "foundation/DateHeure.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/CoquillePourEcrans.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Graphics.h"
#include "tables/AdministrationPourDonnees.h"
#include "tables/EssaiTables.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlDiscipline.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/services/TvlService.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/notes/TvlRelationDevoirService.h"
#include "tables/services/TvlSousMatiere.h"
#include "foundation/ValeursNotes.h"
#include "tables/notes/ListeServices.h"
#include "people/AffichageEleve.h"
#include "people/FicheServices.h"
#include "people/ListeElevesTemporaire.h"
#include "recordstore/Stockage.h"
#include <QVBoxLayout>
#include <QWidget>
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/EssaiCours.h"

using namespace tvl;

namespace {

int64_t gHorloge = 0;

// Pixels of the head-teacher picture's dark blue, antialiasing included.
int Bleus(const QImage& img, const QRect& zone) {
    int n = 0;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.blue() > 120 && c.red() < 80 && c.green() < 80) ++n;
        }
    return n;
}

// The service shown in the services panel docked in a host window, as the services tab shows it;
// the panel is put back as it was at the end.
struct SelServiceAncre {
    explicit SelServiceAncre(uint32_t service) {
        ListeServices().Lignes.assign(1, LigneService{});
        ListeServices().Lignes[0].Service = service;
        creee = !FicheService();
        if (creee) CreerFicheService();
        new QVBoxLayout(&hote);
        hote.resize(320, 260);
        hote.show();
        FicheService()->FixerDetachee(false);
        FicheService()->Ancrer(&hote);
        FicheService()->Rafraichir(service);
    }
    ~SelServiceAncre() {
        FicheService()->FixerDetachee(false);
        FicheService()->Desancrer();
        if (creee) LibererFicheService();
        LibererListeServices();
    }
    QWidget hote;
    bool creee = false;
};

class Selection : public ::testing::Test {
protected:
    // the hooks put back to what the modules installed, whatever the test put there
    essai::GardeCrochet<TProcAfficherMessage> gardeMessages{ProcAfficherMessage};
    void SetUp() override {
        // the options and the window as the module starts them, whatever the tests before left
        InitialiserOptionsSelection();
        Rearmer();
        essai::PreparerBase();
        DefinirTables();
        CivilitesCreerParDefaut();
        CreerAutorisationsProfParDefaut();
        ProfesseursCreerParDefaut();
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(t);
            return static_cast<int>(vcl::mrOk);
        };
    }
    void TearDown() override {
        InitialiserOptionsSelection();
        if (FicheSelection) FicheSelection->Hide();
        Rearmer();
        essai::RendreBase();
    }
    static void Professeurs(std::initializer_list<const char*> noms) {
        for (const char* n : noms) EXPECT_TRUE(CreerProfesseur(n, "Jean")) << n;
    }
    static TVyxStringList* Liste() { return FicheSelection->ListeSelection->Liste; }
    // The dialog is one window used again and again: the scripted user answers it each time.
    static void Rearmer() {
        if (FicheSelection) FicheSelection->setProperty("tvlRepondu", false);
    }
    // A point of the list in the dialog's coordinates, for the pictures.
    static QPoint DansFiche(QPoint p) { return Liste()->Client()->mapTo(FicheSelection, p); }
    static QPoint CentreLigne(int row) {
        vcl::TRect r;
        Liste()->RectangleCellule(0, row, r);
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    static void Cliquer(int row, Qt::KeyboardModifiers m = {}) {
        QTest::mouseClick(Liste()->Client(), Qt::LeftButton, m, CentreLigne(row));
    }
    static QImage Image(const std::string& nom) {
        test::SauverImage(FicheSelection, nom);
        return FicheSelection->grab().toImage();
    }
    std::vector<std::string> messages;
};

// ---- The work table -------------------------------------------------------------------------------

TEST_F(Selection, IndexUnMontreDAbordPuisOrdreTextesElement) {
    CreerTableSelection();
    const auto ligne = [](uint32_t e, int32_t o, const char* t1, bool affichee = true) {
        NouvelleLigne l;
        l.Element = e;
        l.Ordre = o;
        l.Texte1 = t1;
        l.Affichee = affichee;
        return AjouterLigneSelection(l);
    };
    EXPECT_TRUE(ligne(7, 2, "b"));
    EXPECT_TRUE(ligne(6, -1, "z", false));
    EXPECT_TRUE(ligne(5, 2, "A"));
    EXPECT_TRUE(ligne(4, -3, "x"));
    EXPECT_TRUE(ligne(9, 2, "\xE9t\xE9"));
    EXPECT_TRUE(ligne(3, 2, "b"));
    EXPECT_FALSE(ligne(3, 2, "B")) << "a row equal on all five keys is refused";
    std::vector<uint32_t> ordre;
    for (int p = 1; AllerALigneSelection(p); ++p) ordre.push_back(LigneSel().Element);
    EXPECT_EQ(ordre, (std::vector<uint32_t>{4, 5, 3, 7, 9, 6})) << "shown first, signed order, French texts, element";
    EXPECT_EQ(CompterLignesAffichees(), 5);
    EXPECT_EQ(PositionElementSelection(9), 5);
    LibererTableSelection();
}

// ---- Closing ---------------------------------------------------------------------------------------

struct CasFermeture {
    const char* nom;
    std::function<void(TFicheSelection*)> geste;
    bool valide;
    std::vector<int> lignes;
};

TEST_F(Selection, FermeturesDUneListeFixe) {
    const std::vector<CasFermeture> cas = {
        {"Esc", [](TFicheSelection* f) { QTest::keyClick(f->ListeSelection->Liste, Qt::Key_Escape); }, false, {}},
        {"Entree", [](TFicheSelection* f) {
             Cliquer(2);
             QTest::keyClick(f->ListeSelection->Liste, Qt::Key_Return);
         }, true, {3}},
        {"DoubleClic", [](TFicheSelection*) { QTest::mouseDClick(Liste()->Client(), Qt::LeftButton, {}, CentreLigne(9)); }, true, {10}},
        {"Valider", [](TFicheSelection* f) {
             Cliquer(0);
             QTest::mouseClick(f->BoutonValider, Qt::LeftButton);
         }, true, {1}},
        {"AutreFenetre", [](TFicheSelection*) {
             auto* autre = new QWidget;
             autre->setAttribute(Qt::WA_DeleteOnClose);
             autre->show();
             QApplication::setActiveWindow(FicheSelection);
             autre->activateWindow();
             EXPECT_TRUE(QTest::qWaitForWindowActive(autre));

             QTest::mouseClick(autre, Qt::LeftButton);
             autre->close();
         }, false, {}},
    };
    for (const auto& c : cas) {
        bool vu = false;
        test::Repondeur<TFicheSelection> r([&](TFicheSelection* f) {
            vu = true;
            f->activateWindow();
            c.geste(f);
        });
        EXPECT_EQ(SelectionnerDuree(nullptr), c.valide) << c.nom;
        EXPECT_TRUE(vu) << c.nom;
        EXPECT_FALSE(FicheSelection->isVisible()) << c.nom;
        if (c.valide) { EXPECT_EQ(LignesChoisies(), c.lignes) << c.nom; }
        Rearmer();
    }
}

TEST_F(Selection, UnAppelPendantQuElleEstOuverteEstRefuse) {
    bool dedans = true;
    QImage img;
    QPoint milieu;
    test::Repondeur<TFicheSelection> r([&](TFicheSelection* f) {
        dedans = SelectionnerCategorieAppreciation(nullptr);
        Cliquer(1);
        img = Image("selection-liste-fixe");
        milieu = DansFiche({80, CentreLigne(1).y()});
        QTest::mouseClick(f->BoutonValider, Qt::LeftButton);
    });
    EXPECT_TRUE(SelectionnerDuree(nullptr));
    EXPECT_EQ(img.pixelColor(milieu), QColor(0, 0, 128)) << "the chosen row is drawn selected";
    EXPECT_EQ(FicheSelection->ListeSelection->Liste->RowCount(), 10);
    EXPECT_FALSE(dedans) << "the work table is shared: a second entry returns false at once";
    EXPECT_EQ(LignesChoisies(), std::vector<int>{2});
}

TEST_F(Selection, ListeVideMessageOuListeVide) {
    // Kind 8 over the default teacher alone: the message, the dialog never shown.
    bool montre = false;
    test::Repondeur<TFicheSelection> r([&](TFicheSelection* f) {
        montre = true;
        QTest::keyClick(f->ListeSelection->Liste, Qt::Key_Escape);
    });
    EXPECT_FALSE(SelectionnerProfesseurs(nullptr, false, false, false, true));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Il n'y a aucun \xE9l\xE9ment \xE0 s\xE9lectionner.");
    EXPECT_FALSE(montre);
    // Kind 42 is never empty for the message: it opens, with its rows.
    FicheSelectionUnique()->Preparer(0, nullptr, false, false);
    EXPECT_EQ(FicheSelection->Executer(0, false, false), 0) << "kind 0 with no row";
    EXPECT_EQ(messages.size(), 2u);
    EXPECT_FALSE(montre);
}

// ---- Selection rules --------------------------------------------------------------------------------

TEST_F(Selection, ProfesseursPrincipauxDeuxCochesAuPlus) {
    Professeurs({"ALBERT", "BRUN", "COLIN"});
    std::vector<int> cochees;
    QImage img;
    test::Repondeur<TFicheSelection> r([&](TFicheSelection* f) {
        for (int row : {0, 1, 2}) Cliquer(row);
        cochees.push_back(CompterLignesCochees());
        Cliquer(0);
        Cliquer(2);
        cochees.push_back(CompterLignesCochees());
        img = Image("selection-coches-pp");
        QTest::mouseClick(f->BoutonValider, Qt::LeftButton);
    });
    EXPECT_TRUE(SelectionnerProfesseursPrincipaux(nullptr));
    EXPECT_EQ(cochees, (std::vector<int>{2, 2})) << "a third tick is refused; unticking frees a place";
    ASSERT_EQ(ElementsCoches().size(), 2u);
    // The head-teacher picture is drawn on the ticked rows only.
    const QRect l0(DansFiche({2, CentreLigne(0).y() - 6}), QSize(21, 12));
    const QRect l1(DansFiche({2, CentreLigne(1).y() - 6}), QSize(21, 12));
    EXPECT_GT(Bleus(img, l1), 10);
    EXPECT_EQ(Bleus(img, l0), 0);
}

TEST_F(Selection, DisciplinesLesCochesSontLeChoix) {
    essai::InstallerInterlocuteurLocal();
    ASSERT_TRUE(CreerDiscipline("MATH", "Maths"));
    ASSERT_TRUE(CreerDiscipline("LET", "Lettres"));
    ASSERT_TRUE(CreerAgent("DUPONT", "Anne"));
    OptionsSelection[57].Extrait = false;
    bool valider = false;
    int choisies = -1;
    QImage img;
    test::Repondeur<TFicheSelection> r([&](TFicheSelection* f) {
        valider = f->BoutonValider->isEnabled();
        Cliquer(1);
        choisies = FicheSelection->ListeSelection->NombreLignesSelectionnees();
        img = Image("selection-disciplines");
        QTest::mouseClick(f->BoutonValider, Qt::LeftButton);
    });
    EXPECT_TRUE(SelectionnerDisciplines(nullptr, true));
    EXPECT_TRUE(valider) << "Valider enabled from the start";
    EXPECT_EQ(choisies, 0) << "the ticks are the choice, the list selection stays empty";
    EXPECT_EQ(ElementsCoches().size(), 1u);
    const QRect coche(DansFiche({0, CentreLigne(1).y() - 6}), QSize(30, 12));
    EXPECT_GT(test::CompterPixels(img, coche, QColor(0, 128, 0)), 3) << "the tick is drawn";
}

TEST_F(Selection, CoEnseignementDemandeDeuxProfesseurs) {
    Professeurs({"ALBERT", "BRUN", "COLIN"});
    OptionsSelection[9].Extrait = false;
    std::vector<bool> etats;
    test::Repondeur<TFicheSelection> r([&](TFicheSelection* f) {
        Cliquer(0);
        etats.push_back(f->BoutonValider->isEnabled());
        QTest::mouseClick(f->CheckBoxTousLesProfs, Qt::LeftButton);
        etats.push_back(f->BoutonValider->isEnabled());
        Cliquer(1, Qt::ControlModifier);
        etats.push_back(f->BoutonValider->isEnabled());
        QTest::mouseClick(f->BoutonValider, Qt::LeftButton);
    });
    EXPECT_TRUE(SelectionnerProfesseurs(nullptr, false, false, true, true));
    EXPECT_EQ(etats, (std::vector<bool>{true, false, true})) << "one teacher alone, then co-teaching needs two";
    EXPECT_EQ(ElementsChoisis().size(), 2u);
}

// The service sheet docked in a host: choosing teachers (kind 8) preselects the shown service's
// teacher; the sheet detached, nothing is preselected.
TEST_F(Selection, ProfesseursDuServiceDeLaFicheAncree) {
    Professeurs({"ALBERT", "BRUN", "COLIN"});
    ASSERT_TRUE(ProfesseursTrouverParNom("BRUN"));
    const uint32_t brun = StockageNumeroRecordCourant(UniteProfesseurs().Table());
    ASSERT_TRUE(CreerClasse("6A"));
    const uint32_t classe = StockageNumeroRecordCourant(UniteClasses().Table());
    ASSERT_TRUE(CreerMatiere("Histoire", "HG", 0, 0, false));
    Service s;
    ServicesInitialiserEnregistrement(s);
    s.Matiere = StockageNumeroRecordCourant(UniteMatieres().Table());
    s.Classe = classe;
    s.Professeur = brun;
    ASSERT_TRUE(ServicesCreer(s, nullptr, true));
    const uint32_t service = StockageNumeroRecordCourant(UniteServices().Table());
    SelServiceAncre ancre(service);
    ASSERT_EQ(FicheService()->ServiceMontre(), service);
    ASSERT_TRUE(PanneauServiceAncre());

    OptionsSelection[8].Extrait = false;
    ASSERT_TRUE(ProfesseursTrouverParNom("COLIN"));
    const uint32_t colin = StockageNumeroRecordCourant(UniteProfesseurs().Table());
    // The rows: ALBERT, BRUN, COLIN. The user looks at what is preselected, then clicks a row and
    // validates (a preselection leaves Valider off until a click).
    std::vector<std::vector<int>> preselections;
    std::vector<bool> validable;
    const auto choisir = [&](const std::string& image, int ligne) {
        test::Repondeur<TFicheSelection> r([&](TFicheSelection* f) {
            std::vector<int> lignes;
            for (int i = 1; i <= FicheSelection->ListeSelection->NombreLignesSelectionnees(); ++i)
                lignes.push_back(FicheSelection->ListeSelection->LigneSelectionnee(i));
            preselections.push_back(lignes);
            validable.push_back(f->BoutonValider->isEnabled());
            Image(image);
            Cliquer(ligne);
            QTest::mouseClick(f->BoutonValider, Qt::LeftButton);
        });
        return SelectionnerProfesseurs(nullptr, false, true, false, false);
    };
    EXPECT_TRUE(choisir("selection-professeurs-service-ancre", 1));
    EXPECT_EQ(ElementsChoisis(), (std::vector<uint32_t>{brun}));

    FicheService()->FixerDetachee(true);
    EXPECT_FALSE(PanneauServiceAncre());
    Rearmer();
    EXPECT_TRUE(choisir("selection-professeurs-service-detache", 2));
    EXPECT_EQ(ElementsChoisis(), (std::vector<uint32_t>{colin}));
    ASSERT_EQ(preselections.size(), 2u);
    EXPECT_EQ(preselections[0], (std::vector<int>{2})) << "docked: the service's teacher, second row, is preselected";
    EXPECT_TRUE(preselections[1].empty()) << "detached: nothing preselected";
    EXPECT_EQ(validable, (std::vector<bool>{false, false}));

}

// Ticking the teachers of a service with sub-services (kind 11): a teacher who already has tests in
// it keeps his tick, the others tick and untick. Maths in 6A is ALBERT's, with its written part; its
// oral part is BRUN's, with one test; its practical part DURAND's, without tests; COLIN teaches none
// of it. The oral test counts for ALBERT, teacher of the whole service, as for BRUN.
TEST_F(Selection, CochesVerrouilleesDesProfesseursAvecDevoirs) {
    Professeurs({"ALBERT", "BRUN", "COLIN", "DURAND"});
    std::map<std::string, uint32_t> prof;
    for (const char* n : {"ALBERT", "BRUN", "COLIN", "DURAND"}) {
        ASSERT_TRUE(ProfesseursTrouverParNom(n)) << n;
        prof[n] = StockageNumeroRecordCourant(UniteProfesseurs().Table());
    }
    ASSERT_TRUE(CreerClasse("6A"));
    ASSERT_TRUE(CreerMatiere("Mathematiques", "MATHS", 0, 0, false));
    const uint32_t maths = StockageNumeroRecordCourant(UniteMatieres().Table());
    ASSERT_TRUE(CreerSousMatiere(maths, "Ecrit"));
    const uint32_t ecrit = StockageNumeroRecordCourant(UniteSousMatieres().Table());
    ASSERT_TRUE(CreerSousMatiere(maths, "Oral"));
    const uint32_t oral = StockageNumeroRecordCourant(UniteSousMatieres().Table());
    ASSERT_TRUE(CreerSousMatiere(maths, "TP"));
    const uint32_t pratique = StockageNumeroRecordCourant(UniteSousMatieres().Table());
    Service s;
    ServicesInitialiserEnregistrement(s);
    s.Matiere = maths;
    s.Classe = StockageNumeroRecordCourant(UniteClasses().Table());
    s.Professeur = prof["ALBERT"];
    ASSERT_TRUE(ServicesCreer(s, nullptr, true));
    const uint32_t service = StockageNumeroRecordCourant(UniteServices().Table());
    const auto sousService = [&](uint32_t sousMatiere, uint32_t professeur) {
        EXPECT_TRUE(CreerSousService(service, sousMatiere, 256));
        Service ss = ServiceCourant();
        ss.Professeur = professeur;
        EXPECT_TRUE(ServiceModifier(ss));
        return StockageNumeroRecordCourant(UniteServices().Table());
    };
    sousService(ecrit, prof["ALBERT"]);
    const uint32_t serviceOral = sousService(oral, prof["BRUN"]);
    sousService(pratique, prof["DURAND"]);
    PeriodesCreerParDefaut();
    ASSERT_TRUE(CreerDevoir(serviceOral, kNoteUn, false, 46000.0, false, false, "", kNoteVingt, false,
                            {{serviceOral, 1, 0}}));
    ASSERT_TRUE(RelationsDevoirServiceTrouver(NumeroCourant(UniteTableDevoirs()), serviceOral));

    SelServiceAncre ancre(service);
    ASSERT_EQ(ServiceCourantSelection(), service);

    OptionsSelection[11].Extrait = false;
    // The list's first row is its title: the teachers, in name order, from row 1.
    const std::vector<std::string> noms{"ALBERT", "BRUN", "COLIN", "DURAND"};
    struct EtatLigne {
        bool Cochable, Cochee;
        bool operator==(const EtatLigne&) const = default;
    };
    std::map<std::string, EtatLigne> avant, apres;
    QImage img;
    const auto releve = [&](std::map<std::string, EtatLigne>& etats) {
        for (size_t i = 0; i < noms.size(); ++i) {
            EXPECT_TRUE(AllerALigneSelection(int(i) + 1));
            EXPECT_EQ(LigneSel().Element, prof[noms[i]]) << noms[i];
            etats[noms[i]] = {LigneSel().Cochable != 0, LigneSel().Cochee != 0};
        }
    };
    // Every row clicked on its tick, COLIN three times (ticked, unticked, ticked again); BRUN's and
    // ALBERT's clicks change nothing.
    test::Repondeur<TFicheSelection> r([&](TFicheSelection* f) {
        releve(avant);
        for (int ligne : {1, 2, 3, 3, 3, 4}) Cliquer(ligne);
        releve(apres);
        // Taken as the administrator of a new base (no user logged in): BRUN and ALBERT keep their
        // fixed (grey) tick, COLIN is ticked, DURAND unticked.
        img = Image("selection-coches-professeurs-avec-devoirs");
        QTest::mouseClick(f->BoutonValider, Qt::LeftButton);
    });
    EXPECT_TRUE(CocherProfesseurs(nullptr, "", false, true));

    EXPECT_EQ(avant, (std::map<std::string, EtatLigne>{{"ALBERT", {false, true}},
                                                        {"BRUN", {false, true}},
                                                        {"COLIN", {true, false}},
                                                        {"DURAND", {true, true}}}));
    EXPECT_EQ(apres, (std::map<std::string, EtatLigne>{{"ALBERT", {false, true}},
                                                        {"BRUN", {false, true}},
                                                        {"COLIN", {true, true}},
                                                        {"DURAND", {true, false}}}));
    const auto vertsCoche = [&](int ligne) {
        return test::CompterPixels(img, QRect(DansFiche({0, CentreLigne(ligne).y() - 6}), QSize(50, 12)), QColor(0, 128, 0));
    };
    EXPECT_GT(vertsCoche(3), 3) << "COLIN's tick is the green one";
    EXPECT_EQ(vertsCoche(2), 0) << "BRUN's fixed tick is drawn apart";

}

TEST_F(Selection, UneRubriqueParmiPlusieursRetombeSurLaPremiere) {
    // Kind 49: a heading (not valid), then the categories.
    std::vector<int> apres;
    bool valider = true;
    QImage img;
    test::Repondeur<TFicheSelection> r([&](TFicheSelection* f) {
        Liste()->SetVyxOptions(AvecMultiSelec);
        Cliquer(2);
        Cliquer(0, Qt::ControlModifier);
        apres = LignesChoisies();
        Cliquer(0);
        valider = f->BoutonValider->isEnabled();
        img = Image("selection-rubriques");
        QTest::keyClick(f->ListeSelection->Liste, Qt::Key_Escape);
    });
    EXPECT_FALSE(SelectionnerCategorieLettreType49());
    EXPECT_EQ(apres, std::vector<int>{1}) << "with a heading among several rows, the first selected row stays";
    EXPECT_FALSE(valider) << "a heading never validates";
    // The heading is painted sky blue.
    EXPECT_EQ(img.pixelColor(DansFiche({140, CentreLigne(0).y()})), QColor(0xA6, 0xCA, 0xF0));
}

TEST_F(Selection, RechercheTapee) {
    Professeurs({"ALBERT", "BRUN", "COLIN", "DURAND"});
    OptionsSelection[8].Extrait = false;
    struct Cas {
        const char* texte;
        int ligne;
    };
    const std::vector<Cas> cas = {{"c", 3}, {"BR", 2}, {"zz", 4}, {"a", 1}};
    HorlogeListes = [] { return gHorloge; };
    for (const auto& c : cas) {
        int choisie = 0;
        test::Repondeur<TFicheSelection> r([&](TFicheSelection* f) {
            QTest::keyClicks(f->ListeSelection->Liste, c.texte);
            choisie = FicheSelection->ListeSelection->LigneSelectionnee(1);
            QTest::keyClick(f->ListeSelection->Liste, Qt::Key_Escape);
        });
        SelectionnerProfesseurs(nullptr, false, false, false, true);
        EXPECT_EQ(choisie, c.ligne) << c.texte;
        Rearmer();
        gHorloge += 5000; // the list forgets the typed prefix after a second
    }
    // A kind without a search routine moves nothing.
    int choisie = -1;
    test::Repondeur<TFicheSelection> r([&](TFicheSelection* f) {
        QTest::keyClicks(f->ListeSelection->Liste, "5");
        choisie = FicheSelection->ListeSelection->NombreLignesSelectionnees();
        QTest::keyClick(f->ListeSelection->Liste, Qt::Key_Escape);
    });
    SelectionnerDuree(nullptr);
    EXPECT_EQ(choisie, 0);
    HorlogeListes = [] { return int64_t(QDateTime::currentMSecsSinceEpoch()); };
}

// ---- Sizes -------------------------------------------------------------------------------------------

TEST_F(Selection, HauteurEtLargeur) {
    struct Cas {
        int ecran, lignes, largeurColonne;
        uint8_t genre;
        int hauteur;      // client height expected, or the frame's when cut
        bool barre;
        int largeurListe;
    };
    const int barre = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // 8 rows at least: 8 × 18 + 4 = 148 for the list, 32 for the buttons.
    const std::vector<Cas> cas = {
        {1000, 3, 100, 0, 180, false, 101},
        {1000, 20, 100, 0, 32 + 20 * 18 + 4, false, 101},
        {600, 40, 100, 0, 400, true, 101 + barre},      // cut to two thirds of 600
        {1000, 3, 100, 5, 17 + 180, false, 200},         // the extracted-only option: 200 wide at least
    };
    essai::GardeCrochet<CoquillePourEcrans> coquille(CoquilleEcrans);
    for (const auto& c : cas) {
        CoquilleEcrans.HauteurEcranPrincipal = [&] { return c.ecran; };
        auto* f = FicheSelectionUnique();
        f->Preparer(c.genre, nullptr, false, false);
        f->ListeSelection->SupprimerColonnes();
        f->ListeSelection->AjouterColonne("1", c.largeurColonne, nullptr, nullptr, nullptr, nullptr, "");
        f->ListeSelection->DefinirNombreLignes(c.lignes, 1, 0);
        f->move(0, 0);
        f->Dimensionner(true);
        EXPECT_EQ(c.barre ? f->frameGeometry().height() : f->height(), c.hauteur) << c.ecran << "/" << c.lignes;
        EXPECT_EQ(f->ListeSelection->Width(), c.largeurListe) << c.ecran << "/" << c.lignes;
    }
}

// ---- Screens ------------------------------------------------------------------------------------------

TEST_F(Selection, NiveauxAvecNouveauEtCoupeAuxDeuxTiers) {
    for (const char* n : {"6EME", "5EME", "4EME", "3EME"}) ASSERT_TRUE(NiveauxCreer(n, true));
    int ouvertures = 0;
    essai::GardeCrochet<AdministrationPourEcrans> droits(AdministrationEcrans);
    AdministrationEcrans.ParametresGenerauxOfferts = [] { return true; };
    AdministrationEcrans.OuvrirParametresGeneraux = [&](int onglet, int page) {
        EXPECT_EQ(onglet * 10 + page, 50);
        ++ouvertures;
        return 0;
    };
    bool valider = false, validerApres = true;
    QImage img;
    test::Repondeur<TFicheSelection> r([&](TFicheSelection* f) {
        valider = f->BoutonValider->isEnabled();
        img = Image("selection-niveaux-nouveau");
        QTest::mouseClick(f->PanelNouveau, Qt::LeftButton);
        validerApres = f->BoutonValider->isEnabled();
        Cliquer(1);
        QTest::keyClick(f->ListeSelection->Liste, Qt::Key_Return);
    });
    EXPECT_TRUE(SelectionnerNiveau());
    EXPECT_TRUE(valider) << "first row preselected, Valider enabled";
    EXPECT_EQ(ouvertures, 1);
    EXPECT_FALSE(validerApres) << "the panel refilled the list and emptied the selection";
    EXPECT_EQ(LignesChoisies(), std::vector<int>{2});
    // The "Nouveau" band is painted in its own colour just above the list.
    EXPECT_EQ(img.pixelColor(10, FicheSelection->PanelNouveau->y() + 3), QColor(vcl::ToQColor(15780004)));
}

// The reference subjects' "Nouveau": the settings answer a place in the labels' order, and the
// refilled chooser selects that row, which Enter then takes; no answer selects nothing.
TEST_F(Selection, MetaMatiereChoisieApresNouveau) {
    for (const char* n : {"ARTS", "LETTRES", "SCIENCES"}) ASSERT_TRUE(MetaMatieresCreer(n, n, 1));
    essai::GardeCrochet<AdministrationPourEcrans> droits(AdministrationEcrans);
    int32_t rendue = 0;
    uint32_t creee = 0;
    AdministrationEcrans.ParametresGenerauxOfferts = [] { return true; };
    AdministrationEcrans.OuvrirParametresGeneraux = [&](int onglet, int page) {
        EXPECT_EQ(onglet * 10 + page, 12);
        TTableStockage* t = UniteMetaMatieres().Table();
        EXPECT_TRUE(MetaMatieresCreer("HISTOIRE", "HISTOIRE", 1));
        creee = StockageNumeroRecordCourant(t);
        rendue = int32_t(StockagePositionDuRecord(t, creee, kIndexLibellesParametres));
        return rendue;
    };
    int choisies = -1;
    test::Repondeur<TFicheSelection> r([&](TFicheSelection* f) {
        QTest::mouseClick(f->PanelNouveau, Qt::LeftButton);
        choisies = f->ListeSelection->NombreLignesSelectionnees();
        QTest::keyClick(f->ListeSelection->Liste, Qt::Key_Return);
    });
    uint32_t metaMatiere = 0;
    EXPECT_TRUE(SelectionnerMetaMatiere(nullptr, metaMatiere));
    EXPECT_GT(rendue, 0);
    EXPECT_EQ(choisies, 1);
    EXPECT_EQ(metaMatiere, creee);
}

TEST_F(Selection, ListeCoupeeAvecBarre) {
    for (int i = 0; i < 40; ++i) ASSERT_TRUE(CreerClasse("C" + std::to_string(100 + i)));
    essai::GardeCrochet<CoquillePourEcrans> coquille(CoquilleEcrans);
    CoquilleEcrans.HauteurEcranPrincipal = [] { return 600; };
    OptionsSelection[13].Extrait = false;
    QImage img;
    int hauteur = 0;
    bool barre = false;
    test::Repondeur<TFicheSelection> r([&](TFicheSelection* f) {
        hauteur = f->height();
        barre = Liste()->verticalScrollBar()->isVisible();
        img = Image("selection-classes-coupee");
        QTest::keyClick(f->ListeSelection->Liste, Qt::Key_Escape);
    });
    EXPECT_FALSE(SelectionnerClasses(nullptr, false, false, false));
    // Two thirds of 600, or the room below the centred dialog's top minus 10.
    EXPECT_LE(hauteur, 400);
    EXPECT_GT(hauteur, 150);
    EXPECT_TRUE(barre) << "more than 8 rows in a cut list: a scroll bar";
    // The first class name is drawn in the first row.
    const QRect boite = test::BoiteEncre(img, QRect(DansFiche({5, 1}), QSize(100, 16)), Qt::white);
    EXPECT_FALSE(boite.isEmpty());
}

// The head teachers of the class chosen in the classes view: its teachers only, until "all the
// teachers" is ticked; with another view shown, every teacher.
TEST_F(Selection, ProfesseursPrincipauxParmiCeuxDeLaClasseDeLaVue) {
    Professeurs({"ALBERT", "BRUN", "COLIN"});
    ASSERT_TRUE(ProfesseursTrouverParNomPrenom("ALBERT", "Jean"));
    const uint32_t albert = StockageNumeroRecordCourant(UniteProfesseurs().Table());
    ASSERT_TRUE(ProfesseursTrouverParNomPrenom("COLIN", "Jean"));
    const uint32_t colin = StockageNumeroRecordCourant(UniteProfesseurs().Table());
    ASSERT_TRUE(CreerClasse("3A"));
    const uint32_t classe = StockageNumeroRecordCourant(UniteClasses().Table());
    essai::CoursDeClasse(classe, {colin, albert});
    SelectionRessources.Genre = kVueRessourceClasses;
    SelectionRessources[kVueRessourceClasses].Definir(std::vector<uint32_t>{classe});

    std::vector<int> lignes;
    {
        test::Repondeur<TFicheSelection> r([&](TFicheSelection* f) {
            lignes.push_back(CompterLignesAffichees());
            Image("selection-pp-classe-de-la-vue");
            QTest::mouseClick(f->CheckBoxTousLesProfs, Qt::LeftButton, {}, QPoint(6, f->CheckBoxTousLesProfs->height() / 2));
            lignes.push_back(CompterLignesAffichees());
            QTest::keyClick(f, Qt::Key_Escape);
        });
        SelectionnerProfesseursPrincipaux(nullptr);
    }
    EXPECT_EQ(lignes, (std::vector<int>{2, 3}));

    Rearmer();
    OptionsSelection[10].TousProfs = false;
    SelectionRessources.Genre = kVueRessourceProfesseurs;
    lignes.clear();
    test::Repondeur<TFicheSelection> r2([&](TFicheSelection* f) {
        lignes.push_back(CompterLignesAffichees());
        QTest::keyClick(f, Qt::Key_Escape);
    });
    SelectionnerProfesseursPrincipaux(nullptr);
    EXPECT_EQ(lignes, std::vector<int>{3});
    SelectionRessources.Reinitialiser();
}

// A class without pupils in the display period is drawn red, one with pupils is not; the same
// class turns red when the period moves outside its pupil's stay.
TEST_F(Selection, ClasseSansElevesDansLaPeriodeEnRouge) {
    const double debut = EncoderDate(2025, 9, 1), fin = EncoderDate(2026, 7, 4);
    const EtatAffichagePeriodes avant = AffichagePeriodes;
    ClassesCreerParDefaut();
    ASSERT_TRUE(CreerClasse("3A"));
    const uint32_t c3A = StockageNumeroRecordCourant(UniteClasses().Table());
    ASSERT_TRUE(CreerClasse("3B"));
    const uint32_t c3B = StockageNumeroRecordCourant(UniteClasses().Table());
    ASSERT_TRUE(CreerEleve("MARTIN", "Lou", 0, EncoderDate(2011, 5, 1)));
    ASSERT_TRUE(CreerRelationClasseEleve(c3A, StockageNumeroRecordCourant(UniteEleves().Table()), debut, debut + 60));
    const auto rouges = [](const QImage& img, int row) {
        vcl::TRect r;
        Liste()->RectangleCellule(0, row, r);
        const QRect zone(DansFiche(QPoint(r.Left, r.Top)), DansFiche(QPoint(r.Right - 1, r.Bottom - 1)));
        int n = 0;
        for (int y = zone.top(); y <= zone.bottom(); ++y)
            for (int x = zone.left(); x <= zone.right(); ++x) {
                const QColor c = img.pixelColor(x, y);
                if (c.red() > 180 && c.green() < 90 && c.blue() < 90) ++n;
            }
        return n;
    };
    struct Cas {
        double debut, fin;
        bool rouge3A;
    };
    for (const Cas& c : {Cas{debut, fin, false}, Cas{debut + 100, fin, true}}) {
        AffichagePeriodes.Selection.DateDebut = c.debut;
        AffichagePeriodes.Selection.DateFin = c.fin;
        int ligneA = -1, ligneB = -1, rougeA = 0, rougeB = 0;
        Rearmer();
        test::Repondeur<TFicheSelection> r([&](TFicheSelection* f) {
            for (int p = 1; AllerALigneSelection(p) && LigneSel().Affichee; ++p) {
                if (LigneSel().Element == c3A) ligneA = p - 1 + Liste()->FixedRows();
                if (LigneSel().Element == c3B) ligneB = p - 1 + Liste()->FixedRows();
            }
            const QImage img = Image("selection-classes-rouges");
            if (ligneA >= 0) rougeA = rouges(img, ligneA);
            if (ligneB >= 0) rougeB = rouges(img, ligneB);
            QTest::mouseClick(f->BoutonAnnuler, Qt::LeftButton);
        });
        EXPECT_FALSE(SelectionnerClasses(nullptr, false, false, false));
        ASSERT_GE(ligneA, 0);
        ASSERT_GE(ligneB, 0);
        EXPECT_EQ(rougeA > 0, c.rouge3A) << "3A, from day " << c.debut - debut;
        EXPECT_GT(rougeB, 0) << "3B has no pupil";
    }
    AffichagePeriodes = avant;
}

// The pupils under their classes (kinds 16 and 18), as the classes view or the groups view asks.
TEST_F(Selection, ElevesSousLeursClassesSelonLaVue) {
    const double debut = EncoderDate(2025, 9, 1), fin = EncoderDate(2026, 7, 4);
    const EtatAffichagePeriodes avant = AffichagePeriodes;
    AffichagePeriodes.Selection.DateDebut = debut;
    AffichagePeriodes.Selection.DateFin = fin;
    // the empty first class of every base, never offered
    ClassesCreerParDefaut();
    auto classe = [](const char* nom) {
        EXPECT_TRUE(CreerClasse(nom)) << nom;
        return StockageNumeroRecordCourant(UniteClasses().Table());
    };
    const uint32_t c3A = classe("3A"), c3B = classe("3B"), c4C = classe("4C");
    auto eleve = [&](const char* nom, uint32_t c) {
        EXPECT_TRUE(CreerEleve(nom, "Lou", 0, EncoderDate(2011, 5, 1))) << nom;
        const uint32_t e = StockageNumeroRecordCourant(UniteEleves().Table());
        if (c) { EXPECT_TRUE(CreerRelationClasseEleve(c, e, debut, fin)) << nom; }
        return e;
    };
    const uint32_t martin = eleve("MARTIN", c3A), petit = eleve("PETIT", c3B), durand = eleve("DURAND", c3B), roux = eleve("ROUX", 0);
    ASSERT_TRUE(GroupesCreer("Latinistes"));
    const uint32_t latinistes = StockageNumeroRecordCourant(UniteGroupes().Table());
    ASSERT_TRUE(GroupeAjouterEleve(durand, latinistes, debut, fin));
    ASSERT_TRUE(StockageAllerAuRecord(UniteGroupes().Table(), latinistes));

    struct Ligne {
        uint8_t genre;
        uint32_t element;
        bool affichee, classeDuGroupe;
        bool operator==(const Ligne&) const = default;
    };
    // the rows in their order, and that order's values
    auto lignes = [](uint8_t genre, std::vector<int32_t>* ordres = nullptr) {
        FicheSelectionUnique()->Preparer(genre, nullptr, false, false);
        std::vector<Ligne> v;
        for (bool ok = StockageAllerAuPremier(TableSelection, kIndexSelectionOrdre); ok; ok = StockageAllerAuSuivant(TableSelection, kIndexSelectionOrdre)) {
            const LigneSelection& l = LigneSel();
            v.push_back({l.GenreLigne, l.Element, l.Affichee != 0, l.ClasseDuGroupe != 0});
            if (ordres) ordres->push_back(l.Ordre);
        }
        return v;
    };

    // the classes view on 3A: the pupils without a class first, then the other classes, their
    // pupils hidden under them in the order of their names
    VueRessourceCourante = kVueRessourceClasses;
    SelectionRessources[kVueRessourceClasses].Definir(std::vector<uint32_t>{c3A});
    std::vector<int32_t> ordres;
    EXPECT_EQ(lignes(16, &ordres), (std::vector<Ligne>{{16, roux, true, false},
                                                       {13, c3B, true, false},
                                                       {16, durand, false, false},
                                                       {16, petit, false, false},
                                                       {13, c4C, true, false}}));
    ASSERT_EQ(ordres.size(), 5u);
    EXPECT_EQ(ordres[0], 1);
    EXPECT_EQ(ordres[1] % 10000, 0);
    EXPECT_GT(ordres[2], ordres[1]);
    EXPECT_LT(ordres[3], ordres[4]);
    // kind 18: the same rows, each pupil one after its header
    ordres.clear();
    const auto l18 = lignes(18, &ordres);
    ASSERT_EQ(l18.size(), 5u);
    EXPECT_EQ(l18[0], (Ligne{18, roux, true, false}));
    EXPECT_EQ(ordres[0], 1);
    EXPECT_EQ(ordres[2], ordres[1] + 1);
    EXPECT_EQ(ordres[3], ordres[1] + 1);

    // the groups view: the classes of the group's pupils first, marked; the group's own pupils left out
    VueRessourceCourante = kVueRessourceGroupes;
    ordres.clear();
    const std::vector<Ligne> modeGroupe{{12, c3B, true, true},
                                        {16, petit, false, false},
                                        {12, c3A, true, false},
                                        {16, martin, false, false},
                                        {12, c4C, true, false}};
    EXPECT_EQ(lignes(16, &ordres), modeGroupe);
    EXPECT_EQ(ordres[0], 10000);
    EXPECT_EQ(ordres[2], 20000);
    EXPECT_EQ(ordres[4], 30000);

    // the pupils list docked on a group puts the classes view in the group's mode too, until it leaves
    VueRessourceCourante = kVueRessourceClasses;
    {
        QWidget hote;
        new QVBoxLayout(&hote);
        AttacherAffichageEleve(&hote, kListeElevesGroupes);
        EXPECT_EQ(lignes(16), modeGroupe);
        DetacherAffichageEleve();
    }
    EXPECT_EQ(lignes(16).front(), (Ligne{16, roux, true, false}));

    // any other view: nothing to offer
    VueRessourceCourante = kVueRessourceProfesseurs;
    EXPECT_TRUE(lignes(16).empty());
    VueRessourceCourante = 0;
    SelectionRessources.Reinitialiser();
    AffichagePeriodes = avant;
}

// The exam-evaluation lists show the national-exam data's labels, as short codes when the base uses
// the national nomenclature; the opinion list has no codes. The first row, "not filled", is chosen
// on opening; a click and Valider choose another value.
TEST_F(Selection, EvaluationsEtAvisLusCommeLesDonneesDuBrevet) {
    essai::GardeCrochet<AdministrationPourDonnees> administration(AdministrationDonnees);
    struct Cas {
        const char* Nom;
        bool (*Ouvrir)(QWidget*);
        bool Codes;
        std::vector<const char*> Cles;
    };
    const std::vector<Cas> cas = {
        {"B2I", SelectionnerEvaluationB2I, false,
         {"TvlConstNonRempli", "TvlConstB2ITotal", "TvlConstB2IPartiel", "TvlConstB2IAbsent", "TvlConstB2INonEvalue"}},
        {"B2I codes", SelectionnerEvaluationB2I, true,
         {"TvlConstNonRempli", "TvlConstMS", "TvlConstME", "TvlConstAB", "TvlConstMN"}},
        {"A2", SelectionnerEvaluationNiveauA2, false,
         {"TvlConstNonRempli", "TvlConstA2Total", "TvlConstA2Partiel", "TvlConstA2Absent"}},
        {"A2 codes", SelectionnerEvaluationNiveauA2, true, {"TvlConstNonRempli", "TvlConstMS", "TvlConstME", "TvlConstAB"}},
        {"Avis codes", SelectionnerAvisBrevet, true,
         {"TvlConstNonRempli", "TvlConstAvisBrevetFavorable", "TvlConstAvisBrevetDoitFaireSesPreuves"}},
    };
    for (const Cas& c : cas) {
        AdministrationDonnees.NomenclatureNotanet = [&c] { return c.Codes; };
        std::vector<std::string> attendus;
        for (const char* cle : c.Cles) attendus.push_back(TraduireCle(cle));
        std::vector<std::string> textes;
        std::vector<int> ouverture;
        int lignes = 0;
        test::Repondeur<TFicheSelection> r([&](TFicheSelection* f) {
            lignes = Liste()->RowCount();
            ouverture = LignesChoisies();
            essai::TextesDessines dessin(Liste()->Client()->size());
            Liste()->Client()->render(&dessin);
            textes = dessin.Textes();
            // Taken as the administrator of a new base (no user logged in), codes off then on.
            if (std::string(c.Nom).rfind("B2I", 0) == 0)
                Image(c.Codes ? "selection-evaluation-b2i-codes" : "selection-evaluation-b2i");
            Cliquer(2);
            QTest::mouseClick(f->BoutonValider, Qt::LeftButton);
        });
        EXPECT_TRUE(c.Ouvrir(nullptr)) << c.Nom;
        EXPECT_EQ(lignes, int(attendus.size())) << c.Nom;
        EXPECT_EQ(textes, attendus) << c.Nom;
        EXPECT_EQ(ouverture, (std::vector<int>{1})) << c.Nom << ": the first row chosen on opening";
        EXPECT_EQ(ElementsChoisis(), (std::vector<uint32_t>{2})) << c.Nom;
        Rearmer();
    }
    EXPECT_NE(TraduireCle("TvlConstMS"), TraduireCle("TvlConstB2ITotal")) << "the codes differ from the words";
}

} // namespace

namespace {

// The exam series: "none" first, a heading under each new exam name, then one row per exam in the
// exams' order; the first row chosen on opening; an exam row chooses its exam, "none" no exam,
// Annuler nothing at all.
TEST_F(Selection, SeriesDeBrevetSousLeursEntetes) {
    CreerExamensScolairesParDefaut();
    const std::vector<uint32_t> examens =
        NumerosDuParcours(UniteExamensScolaires(), [](RappelExamenScolaire r, void* d) { return ExamensScolairesParcourir(r, d); });
    ASSERT_EQ(examens.size(), 18u);
    std::vector<std::string> textes;
    std::vector<int> ouverture;
    int lignes = 0;
    const auto ouvrir = [&](int ligne, bool valider) {
        Rearmer();
        test::Repondeur<TFicheSelection> r([&](TFicheSelection* f) {
            lignes = Liste()->RowCount();
            ouverture = LignesChoisies();
            essai::TextesDessines dessin(Liste()->Client()->size());
            Liste()->Client()->render(&dessin);
            textes = dessin.Textes();
            if (ligne == 2) Image("selection-series-brevet");
            Cliquer(ligne);
            QTest::mouseClick(valider ? f->BoutonValider : f->BoutonAnnuler, Qt::LeftButton);
        });
        uint32_t serie = 12345;
        const bool choisi = SelectionnerSerieBrevet(serie);
        return std::make_pair(choisi, serie);
    };
    // rows 0 "none", 1 the heading of "SC-LV2", 2 to 4 its three first exams, 5 the heading of "SC DP6"
    auto [choisi, serie] = ouvrir(2, true);
    EXPECT_TRUE(choisi);
    EXPECT_EQ(serie, examens[0]);
    EXPECT_EQ(ouverture, (std::vector<int>{1}));
    // 18 exams, 12 runs of one name, and "none"
    EXPECT_EQ(lignes, 18 + 12 + 1);
    ASSERT_GE(textes.size(), 4u);
    EXPECT_EQ(textes[0], TraduireCle("TvlConstAucune"));
    EXPECT_EQ(textes[1], TraduireCle("TvlExamenScolaireSerie") + " " + ExamensScolairesStandard()[0].Serie);
    EXPECT_EQ(textes[2], "SC-LV2");
    EXPECT_EQ(textes[3], ExamensScolairesStandard()[0].NomLong);
    std::tie(choisi, serie) = ouvrir(0, true);
    EXPECT_TRUE(choisi);
    EXPECT_EQ(serie, 0u) << "none: the series taken off";
    std::tie(choisi, serie) = ouvrir(6, false);
    EXPECT_FALSE(choisi);
    EXPECT_EQ(serie, 12345u) << "a cancelled choice changes nothing";
}

} // namespace
