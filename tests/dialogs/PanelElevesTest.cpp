// The docked pupil panel in a test host, over a base built through the real tables (two classes, a
// group, thirty pupils, averages from a stub): docking, the rows of two classes on the report-card
// tab, the average sort and its inversion, the compared pupils, type-ahead by keyboard, the title,
// the placing for a 610-pixel view, the order in which the following screens are told; the edits as
// a table (name and first-name clashes, creation, birth dates), adding pupils through the class-change
// dialog, and a removal that opens no dialog; pictures of both layouts.
#include <gtest/gtest.h>

#include "UtilisateursEssai.h"
#include "app/ProfesseursEssai.h"
#include "dialogs/Attente.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/NotesPourEcrans.h"
#include "controls/PanelElevesEcrans.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "dialogs/EditionsPanelEleves.h"
#include "dialogs/FicheSelection.h"
#include "dialogs/PanelEleves.h"
#include "dialogs/RepondeurSaisie.h"
#include "dialogs/TablesDeTri.h"
#include "people/pupils/EcnChangementClasse.h"
#include "people/pupils/EcnChangementGroupe.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/EssaiTables.h"
#include "dialogs/EtatVieScolaire.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "controls/DialoguesPourEcrans.h"
#include "tables/VieScolairePourDonnees.h"

using namespace tvl;

namespace {

const char* const kNoms[] = {"ARNAUD", "BERTIN", "CARON", "DUBOIS", "DURAND", "ESNAULT", "FABRE", "GARNIER",
                             "HENRY", "IMBERT", "JOLY", "KLEIN", "LEROY", "MARTIN", "NOEL", "OLIVIER",
                             "PERRIN", "QUENTIN", "RENARD", "SIMON", "TESSIER", "URBAIN", "VIDAL", "WEBER",
                             "XAVIER", "YVON", "ZIMMER", "ABADIE", "BLANC", "COLIN"};

TVyxStringList* Liste() { return FicheListeElevesSelection->ListeElevesSelection->Liste; }

QPoint Centre(int col, int row) {
    vcl::TRect r;
    Liste()->RectangleCellule(col, row, r);
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

std::string NomEleve(uint32_t eleve) {
    TPositionSauvee g(UniteEleves().Table());
    return StockageAllerAuRecord(UniteEleves().Table(), eleve) ? EleveCourant().Nom.Texte() : std::string();
}

class Panel : public ::testing::Test {
protected:
    // the hooks put back to what the modules installed, whatever the test put there
    essai::GardeCrochet<TProcAfficherMessage> gardeMessages{ProcAfficherMessage};
    essai::GardeCrochet<decltype(ProcSaisirDateDansRectangle)> saisieDate_{ProcSaisirDateDansRectangle};
    // the secretary: no administrator, so the list only chooses pupils
    essai::DroitsDuProgramme droitsProgramme;
    essai::ConnexionEssai connexion;
    void SetUp() override {
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(t);
            return reponse;
        };
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        AnneeScolairePanel(debut, fin);
        AffichagePeriodes.Selection.DateDebut = debut;
        AffichagePeriodes.Selection.DateFin = fin;
        ASSERT_TRUE(CreerClasse("6A"));
        classeA = StockageNumeroRecordCourant(UniteClasses().Table());
        ASSERT_TRUE(CreerClasse("6B"));
        classeB = StockageNumeroRecordCourant(UniteClasses().Table());
        ASSERT_TRUE(GroupesCreer("Latin"));
        groupe = StockageNumeroRecordCourant(UniteGroupes().Table());
        for (int i = 0; i < 30; ++i) {
            ASSERT_TRUE(CreerEleve(kNoms[i], "Prenom" + std::to_string(i), i < 15 ? classeA : classeB, 0)) << kNoms[i];
            eleves.push_back(StockageNumeroRecordCourant(UniteEleves().Table()));
            if (i % 5 == 0) GroupeAjouterEleve(eleves.back(), groupe, debut, fin);
        }
        // averages: 8.00 + i/2 for every pupil but the last of each class
        NotesEcrans.MoyenneGenerale = [this](uint32_t eleve, uint32_t ressource) {
            ressources.push_back(ressource);
            const auto it = std::find(eleves.begin(), eleves.end(), eleve);
            const int i = int(it - eleves.begin());
            return i == 14 || i == 29 ? -1 : 800 + i * 50;
        };
        ancienneDisposition = DispositionFenetrePrincipale;
        DispositionFenetrePrincipale = &disposition;
        disposition.ZoneTravail.Hauteur = 610;
        Genre(kPanneauClasses);
        // a read-only list: a click chooses pupils, it never starts an entry
        ASSERT_TRUE(connexion.Connecter(essai::kSecretaire));
        hote.resize(420, 640);
        hote.show();
        OngletCourant = 4;
    }
    void TearDown() override {
        RetirerPanelElevesSelection();
        LibererFichesOuvertes();
        FinaliserPanelEleves();
        InitialiserPanelEleves();
        NotesEcrans = {};
        VueRessourceCourante = 0;
        reponse = int(vcl::mrOk);
        OngletCourant = 0;
        AffichagePeriodes.Selection = {};
        SelectionRessources.Reinitialiser();
        EcransAncres = {};
        DispositionFenetrePrincipale = ancienneDisposition;
        connexion.QuitterModeEnseignant();
        FermerBase();
    }
    // The resources chosen in the main window, of the kind shown.
    void Genre(uint8_t g) {
        genre = g;
        SelectionRessources.Genre = g == kPanneauGroupes ? kVueRessourceGroupes : kVueRessourceClasses;
    }
    void Selectionner(const std::vector<uint32_t>& s) {
        SelectionRessources.Genre = genre == kPanneauGroupes ? kVueRessourceGroupes : kVueRessourceClasses;
        SelectionRessources[SelectionRessources.Genre].Definir(s);
    }
    void Ancrer(std::vector<uint32_t> s) {
        Selectionner(s);
        AfficherPanelElevesSelection(&hote);
        DimensionnerPanelElevesSelection();
        ActualiserPanelElevesSelection(true);
    }
    // The names in display order.
    static std::vector<std::string> Ordre() {
        std::vector<std::string> v;
        for (int p = 1; StockageAllerALaPosition(TableTriEleves, IndexAffichageEleves, p); ++p) {
            StockageAllerAuRecord(TableLignesEleves, LigneTri(TableTriEleves).Enregistrement);
            v.push_back(LigneEl().NomEleve.Texte());
        }
        return v;
    }
    static void Cliquer(int row, Qt::KeyboardModifiers m = {}) {
        QTest::mouseClick(Liste()->Client(), Qt::LeftButton, m, Centre(0, row));
    }
    QWidget hote;
    double debut = 0, fin = 0;
    uint32_t classeA = 0, classeB = 0, groupe = 0;
    std::vector<uint32_t> eleves, ressources;
    uint8_t genre = kPanneauClasses;
    TDispositionFenetrePrincipale disposition;
    TDispositionFenetrePrincipale* ancienneDisposition = nullptr;
    essai::GardeCrochet<AdministrationPourEcrans> droits{AdministrationEcrans};
    std::vector<std::string> messages;
    int reponse = int(vcl::mrOk);
};

TEST_F(Panel, AncrerDeuxFoisNeChangeRienEtRetirerDeuxFoisNonPlus) {
    Ancrer({classeA});
    TFicheListeElevesSelection* f = FicheListeElevesSelection;
    AfficherPanelElevesSelection(&hote);
    EXPECT_EQ(FicheListeElevesSelection, f);
    EXPECT_EQ(f->PanelElevesSelection->parentWidget(), &hote);
    const size_t ouvertes = NombreFichesOuvertes();
    RetirerPanelElevesSelection();
    EXPECT_FALSE(PanelElevesSelectionAffiche);
    EXPECT_EQ(f->PanelElevesSelection->parentWidget(), f);
    RetirerPanelElevesSelection();
    EXPECT_EQ(NombreFichesOuvertes(), ouvertes + 1);
    QPointer<TFicheListeElevesSelection> ancienne(f);
    AfficherPanelElevesSelection(&hote);
    EXPECT_FALSE(ancienne) << "the registered form is freed by the next docking";
    EXPECT_TRUE(PanelElevesSelectionAffiche);
}

TEST_F(Panel, DeuxClassesSurLOngletBulletinsEtTriParMoyenne) {
    Ancrer({classeA, classeB});
    EXPECT_EQ(StockageNombreRecords(TableLignesEleves), 30u) << "each pupil once";
    EXPECT_EQ(Liste()->RowCount() - Liste()->FixedRows(), 30);
    ASSERT_FALSE(ressources.empty());
    EXPECT_TRUE(std::all_of(ressources.begin(), ressources.end(), [&](uint32_t r) { return r == classeA; }))
        << "every average computed for the first selected class";
    std::vector<std::string> parNom = Ordre();
    EXPECT_TRUE(std::is_sorted(parNom.begin(), parNom.end()));

    FicheListeElevesSelection->ListeElevesSelection->DefinirColonneTri(1, "ColAffichageMoyenneEleve");
    FicheListeElevesSelection->ListeElevesSelectionSurTrierColonnes();
    std::vector<std::string> o = Ordre();
    EXPECT_EQ(o.front(), kNoms[28]) << "best average first";
    EXPECT_EQ(std::vector<std::string>(o.end() - 2, o.end()), (std::vector<std::string>{kNoms[29], kNoms[14]}))
        << "no average: last, by name";
    FicheListeElevesSelection->ListeElevesSelectionSurInverserTri();
    o = Ordre();
    EXPECT_EQ(o.front(), kNoms[0]) << "inverted: lowest first";
    EXPECT_EQ(std::vector<std::string>(o.end() - 2, o.end()), (std::vector<std::string>{kNoms[29], kNoms[14]}));
    EXPECT_EQ(IndexAffichageEleves, kIndexTriCroissant) << "the average is always read ascending";
    FicheListeElevesSelection->ListeElevesSelectionSurInverserTri();
    test::SauverImage(&hote, "PanelElevesAffichage");
    FicheListeElevesSelection->ListeElevesSelection->DefinirColonneTri(1, "ColAffichageNomEleve");
    FicheListeElevesSelection->ListeElevesSelectionSurTrierColonnes();
}

TEST_F(Panel, InverserAvecLesGroupesNeChangeRien) {
    Genre(kPanneauGroupes);
    Ancrer({groupe});
    EXPECT_EQ(StockageNombreRecords(TableLignesEleves), 6u);
    const auto avant = Ordre();
    FicheListeElevesSelection->ListeElevesSelectionSurInverserTri();
    EXPECT_EQ(Ordre(), avant);
    EXPECT_FALSE(TriInverseEleves);
}

TEST_F(Panel, ElevesComparesGardentLeurPlace) {
    Ancrer({classeA});
    Cliquer(1);
    Cliquer(2, Qt::ControlModifier);
    Cliquer(3, Qt::ControlModifier);
    const std::vector<uint32_t> trois = ElevesCompares();
    ASSERT_EQ(trois.size(), 3u);
    Cliquer(2, Qt::ControlModifier);
    EXPECT_EQ(ElevesCompares(), (std::vector<uint32_t>{trois[0], 0, trois[2]}));
    Cliquer(4, Qt::ControlModifier);
    ASSERT_EQ(ElevesCompares().size(), 4u);
    EXPECT_EQ(ElevesCompares()[1], 0u);
    EXPECT_EQ(ElevesCourants().size(), 3u);
    EXPECT_EQ(ElevesCourants().back(), ElevesCompares()[3]);
    EXPECT_EQ(EleveCourantCopie.Nom.Texte(), NomEleve(ElevesCourants().back())) << "the last selected row is the copy";
    Cliquer(5);
    EXPECT_EQ(ElevesCompares(), (std::vector<uint32_t>{ElevesCourants().front()})) << "one row: the list starts again";
}

TEST_F(Panel, RecherchePendantLaFrappe) {
    Ancrer({classeA, classeB});
    auto* f = FicheListeElevesSelection;
    const int dubois = f->ListeElevesSelectionSurParseur("DUB");
    ASSERT_GT(dubois, 0);
    ASSERT_TRUE(StockageAllerALaPosition(TableTriEleves, IndexAffichageEleves, dubois));
    StockageAllerAuRecord(TableLignesEleves, LigneTri(TableTriEleves).Enregistrement);
    EXPECT_EQ(LigneEl().NomEleve.Texte(), "DUBOIS");
    EXPECT_EQ(f->ListeElevesSelectionSurParseur("ZZZZZ"), 30) << "after every name: the last pupil";
    Liste()->setFocus();
    QTest::keyClicks(Liste(), "dur");
    ASSERT_EQ(ElevesCourants().size(), 1u);
    EXPECT_EQ(NomEleve(ElevesCourants().front()), "DURAND");
}

TEST_F(Panel, TitrePlacementEtOrdreDesEcransAvertis) {
    // The registry as the modules left it comes back at the end: the routines below leave with the test.
    essai::GardeCrochet<TRegistreCoquille> registre{RegistreCoquille()};
    static std::vector<std::string> appels;
    for (SuiviEleve s : {SuiviEleve::SaisieSanction, SuiviEleve::Bulletin, SuiviEleve::FicheEleve, SuiviEleve::ListeClasses,
                         SuiviEleve::PageInformations})
        InscrireSuiviEleveCourant(s, [s] { appels.push_back(NomSuiviEleve(s)); });
    Ancrer({classeA});
    appels.clear();
    Cliquer(1);
    EXPECT_EQ(appels, (std::vector<std::string>{NomSuiviEleve(SuiviEleve::ListeClasses), NomSuiviEleve(SuiviEleve::Bulletin),
                                                NomSuiviEleve(SuiviEleve::PageInformations),
                                                NomSuiviEleve(SuiviEleve::SaisieSanction)}));
    EXPECT_EQ(FicheListeElevesSelection->LabelElevesSelection->Caption(), "\xC9l\xE8ves : 15 / 30");
    EXPECT_EQ(FicheListeElevesSelection->TitreSelectionListeElevesSelection->Caption(), "1");
    const PlacementPanel p = CalculerPlacementPanelElevesSelection(610, 0, 300);
    EXPECT_EQ(p.Gauche, 5);
    EXPECT_EQ(p.Haut, 215);
    EXPECT_EQ(p.Hauteur, 394);
    auto* panel = FicheListeElevesSelection->PanelElevesSelection;
    EXPECT_EQ(panel->Top(), 215);
    EXPECT_EQ(panel->Height(), 394);
}

TEST_F(Panel, SuitLaSelectionEtLesEcransDeLaFenetre) {
    // the window's own state, as the main window and the resource views keep it
    Genre(kPanneauGroupes);
    Ancrer({groupe});
    EXPECT_EQ(StockageNombreRecords(TableLignesEleves), 6u) << "the pupils of the selected group";
    Cliquer(2);
    ASSERT_EQ(ElevesCourants().size(), 1u);
    EXPECT_EQ(SelectionRessources[kVueRessourceEleves].OrdreSelection(), ElevesCourants())
        << "the current pupils are the window's";

    SelectionRessources.Genre = kVueRessourceClasses;
    SelectionRessources[kVueRessourceClasses].Definir(std::vector<uint32_t>{classeB});
    ActualiserPanelElevesSelection(true);
    EXPECT_EQ(StockageNombreRecords(TableLignesEleves), 15u);
    SelectionRessources.Genre = kVueRessourceEleves;
    ActualiserPanelElevesSelection(true);
    EXPECT_EQ(StockageNombreRecords(TableLignesEleves), 0u) << "no class or group view: nothing listed";

    // the follow-ups of a pupil keep only the pupils with an event of the chosen kind
    SelectionRessources.Genre = kVueRessourceClasses;
    essai::GardeCrochet<VieScolairePourDonnees> garde(VieScolaireDonnees);
    VieScolaireDonnees.CompterEvenements = [this](uint8_t, double, double) {
        return StockageNumeroRecordCourant(UniteEleves().Table()) == eleves[20] ? 1u : 0u;
    };
    EcransAncres.SuivisEleve = true;
    ActualiserPanelElevesSelection(true);
    EcransAncres.SuivisEleve = false;
    ASSERT_EQ(StockageNombreRecords(TableLignesEleves), 1u);
    ASSERT_TRUE(StockageAllerAuPremier(TableLignesEleves, 1));
    EXPECT_EQ(LigneEl().NumeroEleve, eleves[20]);
}

TEST_F(Panel, ColonneDuBrevetEtTotauxDuProfesseurPrincipal) {
    ASSERT_TRUE(NiveauxTrouverTroisieme()) << "the standard levels of a new base";
    const uint32_t troisieme = StockageNumeroRecordCourant(UniteNiveaux().Table());
    ASSERT_TRUE(CreerProfesseur("MARTIN", "Luc"));
    const uint32_t prof = StockageNumeroRecordCourant(UniteProfesseurs().Table());
    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classeB));
    ASSERT_TRUE(ModifierNiveauClasse(troisieme));
    ASSERT_TRUE(ModifierProfPrincipalClasse(prof));
    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classeA));
    ASSERT_TRUE(ModifierProfPrincipal2Classe(prof));

    // the pupil file on tab 1: the exam column only for a class of the 3EME level
    OngletCourant = 1;
    EcransAncres.FicheEleve = true;
    auto examen = [] { return FicheListeElevesSelection->ListeElevesSelection->EstColonneNommeeAffichee("ColAffichageExamenScolEleve"); };
    Ancrer({classeA});
    EXPECT_FALSE(examen());
    Selectionner({classeA, classeB});
    ActualiserPanelElevesSelection(true);
    EXPECT_TRUE(examen());
    Selectionner({});
    ActualiserPanelElevesSelection(true);
    EXPECT_TRUE(examen()) << "no selection: a 3EME level with classes";
    EcransAncres.FicheEleve = false;
    RetirerPanelElevesSelection();

    // a head teacher connected: the total counts the pupils of his classes; his profile first
    // without the report cards
    OngletCourant = 4;
    ASSERT_TRUE(essai::DonnerProfilProfesseur(prof, "Sans bulletins", {}));
    ASSERT_TRUE(connexion.ConnecterProfesseur("MARTIN", essai::kSuperviseur.MotDePasse));
    EcransAncres.Bulletin = true;
    Ancrer({classeB});
    EXPECT_EQ(FicheListeElevesSelection->LabelElevesSelection->Caption(), "\xC9l\xE8ves : 15 / 30") << "both his classes";
    EcransAncres.Bulletin = false;
    EcransAncres.FicheBrevet = true;
    MettreAJourTitrePanelElevesSelection();
    EXPECT_EQ(FicheListeElevesSelection->LabelElevesSelection->Caption(), "\xC9l\xE8ves : 15 / 15") << "his 3EME class only";
    // the report cards in his profile (its ninth teacher-mode place)
    ASSERT_TRUE(essai::DonnerProfilProfesseur(prof, "Avec bulletins", {8}));
    EcransAncres.FicheBrevet = false;
    EcransAncres.Bulletin = true;
    MettreAJourTitrePanelElevesSelection();
    EXPECT_EQ(FicheListeElevesSelection->LabelElevesSelection->Caption(), "\xC9l\xE8ves : 15 / 30");
}

TEST_F(Panel, LOngletVieScolairePrendSaPlageDeDates) {
    // a pupil of 6B who is in 6A for a few weeks of the spring only
    LongSet e{};
    LongSetInitialiser(e);
    LongSetAjouter(eleves[20], e);
    AffecterClasseElevesDuTableau(e, classeA, debut + 200, debut + 240);
    LongSetLiberer(e);
    OngletCourant = 6;
    const EtatVieScolaire avant = VieScolaire;
    VieScolaire.DateDebut = debut;
    VieScolaire.DateFin = debut + 30;
    Ancrer({classeA});
    const auto automne = StockageNombreRecords(TableLignesEleves);
    VieScolaire.DateDebut = debut + 210;
    VieScolaire.DateFin = debut + 220;
    ActualiserPanelElevesSelection(true);
    EXPECT_EQ(StockageNombreRecords(TableLignesEleves), automne + 1) << "the list follows the school-life range";
    VieScolaire.DateDebut = avant.DateDebut;
    VieScolaire.DateFin = avant.DateFin;
}

// A host from a lower folder (the pupil file) docks, refreshes and configures the panel through the
// screens' struct; its internship page (2) gives a single choice on tab 1, its other pages several.
TEST_F(Panel, HoteDuDessousEtPageDeLaFicheEleve) {
    OngletCourant = 1;
    EcransAncres.FicheEleve = true;
    Selectionner({classeA});
    DialoguesEcrans.AfficherPanelEleves(&hote);
    DialoguesEcrans.ActualiserPanelEleves(true);
    ASSERT_TRUE(PanelElevesSelectionAffiche);
    EXPECT_EQ(StockageNombreRecords(TableLignesEleves), 15u);
    struct Cas {
        int page;
        bool plusieurs;
    };
    for (const Cas& c : {Cas{2, false}, Cas{0, true}, Cas{1, true}}) {
        EcransAncres.PageFicheEleve = c.page;
        DialoguesEcrans.ConfigurerOptionsPanelEleves(false);
        EXPECT_EQ(bool(Liste()->VyxOptions() & AvecMultiSelec), c.plusieurs) << "page " << c.page;
    }
    DialoguesEcrans.RetirerPanelEleves();
    EXPECT_FALSE(PanelElevesSelectionAffiche);
}

// ---- Edits --------------------------------------------------------------------------------------------

class Editions : public Panel {
protected:
    void SetUp() override {
        Panel::SetUp();
        // The panel edits its pupils for the base's first teacher record connected together with an
        // administrator in modification, which no login gives: an administrator has no teacher
        // connected. Both are set here as the panel reads them.
        IdentProfesseurConnecte = 1; // seam: the first teacher record with an administrator, see above
        ProfesseurConnecte = 1; // seam: the first teacher record with an administrator, see above
        // seam: an administrator in modification with that teacher connected, see above
        AdministrationEcrans.EstAdministrateurEnModification = [] { return true; };
        OngletCourant = 1;
        ASSERT_TRUE(CreerEleve("TESTARD", "Paul", classeA, 0));
        ASSERT_TRUE(CreerEleve("VALLET", "Paul", classeA, 0));
        // a taller view, so that every pupil of the class shows without scrolling
        disposition.ZoneTravail.Hauteur = 910;
        hote.resize(420, 940);
    }
    static int LigneDe(const std::string& nom) {
        for (int p = 1; StockageAllerALaPosition(TableTriEleves, IndexAffichageEleves, p); ++p) {
            StockageAllerAuRecord(TableLignesEleves, LigneTri(TableTriEleves).Enregistrement);
            if (LigneEl().NomEleve.Texte() == nom) return p + Liste()->FixedRows() - 1;
        }
        return -1;
    }
    static bool Existe(const std::string& nom, const std::string& prenom) {
        bool trouve = false;
        UniteEleves().Parcourir(0, [&] {
            trouve = EleveCourant().Nom.Texte() == nom && EleveCourant().Prenom.Texte() == prenom;
            return trouve;
        });
        return trouve;
    }
};

struct CasEdition {
    const char* nom;
    const char* ligne; // "" : the creation row
    int colonne;
    std::vector<std::string> textes;
    std::vector<std::string> messages;
    const char* existeNom;
    const char* existePrenom;
    bool doitExister;
};

TEST_F(Editions, NomsPrenomsEtCreationAuClavier) {
    const std::vector<CasEdition> cas = {
        {"renommer", "VALLET", 0, {"DUPONT"}, {}, "DUPONT", "Paul", true},
        {"nom deja pris", "DUPONT", 0, {"TESTARD"}, {"Un \xE9l\xE8ve de ce nom existe d\xE9j\xE0 dans la liste."}, "DUPONT", "Paul", true},
        {"nom coupe a 25", "DUPONT", 0, {"DUPONTDUPONTDUPONTDUPONTDUPONT"}, {}, "DUPONTDUPONTDUPONTDUPONTD", "Paul", true},
        {"creation", "", 0, {"NOUVEAU", "Anne"}, {}, "NOUVEAU", "Anne", true},
        {"creation deja prise", "", 0, {"TESTARD", "Paul"}, {"Cet \xE9l\xE8ve existe d\xE9j\xE0."}, "TESTARD", "Paul", true},
    };
    Ancrer({classeA});
    test::SauverImage(&hote, "PanelElevesSaisie");
    for (const auto& c : cas) {
        messages.clear();
        const uint32_t avant = UniteEleves().Compter();
        const int row = *c.ligne ? LigneDe(c.ligne) : Liste()->FixedRows() - 1;
        ASSERT_GE(row, 0) << c.nom;
        {
            test::RepondeurSaisie r(std::deque<std::string>(c.textes.begin(), c.textes.end()));
            if (*c.ligne) {
                QTest::mouseClick(Liste()->Client(), Qt::LeftButton, {}, Centre(c.colonne, row));
                QTest::mouseDClick(Liste()->Client(), Qt::LeftButton, {}, Centre(c.colonne, row));
            } else {
                QTest::mouseClick(Liste()->Client(), Qt::LeftButton, {}, Centre(0, row));
            }
        }
        TVL_ATTENDRE_QUE(!ChampSaisieSimple || !ChampSaisieSimple->isVisible());
        EXPECT_TRUE(!ChampSaisieSimple || !ChampSaisieSimple->isVisible());
        EXPECT_EQ(messages, c.messages) << c.nom;
        EXPECT_EQ(Existe(c.existeNom, c.existePrenom), c.doitExister) << c.nom;
        if (!c.messages.empty() && !*c.ligne) {
            EXPECT_EQ(UniteEleves().Compter(), avant) << c.nom << ": nothing created";
        }
    }
}

// Sorted on the name, a name typed and left with Enter that moves the pupil's row ends the entry;
// left in place, Enter goes on to the name of the pupil on the next row.
TEST_F(Editions, NomQuiDeplaceLaLigne) {
    Ancrer({classeA});
    const auto taper = [&](const std::string& nom, std::deque<std::string> textes) {
        test::RepondeurSaisie r(std::move(textes));
        QTest::mouseClick(Liste()->Client(), Qt::LeftButton, {}, Centre(0, LigneDe(nom)));
        QTest::mouseDClick(Liste()->Client(), Qt::LeftButton, {}, Centre(0, LigneDe(nom)));
        TVL_ATTENDRE_QUE(!ChampSaisieSimple || !ChampSaisieSimple->isVisible());
        EXPECT_TRUE(!ChampSaisieSimple || !ChampSaisieSimple->isVisible());
        QApplication::processEvents();
    };
    ASSERT_EQ(LigneDe("BERTIN") + 1, LigneDe("CARON"));
    ASSERT_EQ(LigneDe("CARON") + 1, LigneDe("DUBOIS"));
    taper("BERTIN", {"BERTRAND", "CARRON"});
    EXPECT_TRUE(Existe("BERTRAND", "Prenom1"));
    EXPECT_TRUE(Existe("CARRON", "Prenom2")) << "not moved: Enter goes on to the next pupil";
    // ZOLA goes to the end: the row below BERTRAND's would now be DUBOIS's
    taper("BERTRAND", {"ZOLA", "INTRUS"});
    EXPECT_TRUE(Existe("ZOLA", "Prenom1"));
    EXPECT_TRUE(Existe("DUBOIS", "Prenom3")) << "moved: nothing typed into the pupil now below its old row";
    EXPECT_FALSE(Existe("INTRUS", "Prenom3"));
    EXPECT_LT(LigneDe("DUBOIS"), LigneDe("ZOLA"));
    EXPECT_TRUE(messages.empty());
}

TEST_F(Editions, DatesDeNaissance) {
    struct Cas {
        double date;
        bool acceptee;
        double retenue;
    };
    const double aujourdhui = 46000;
    for (const Cas& c : {Cas{aujourdhui, true, 0}, Cas{aujourdhui + 1, false, 0}, Cas{aujourdhui - 4000, true, aujourdhui - 4000},
                         Cas{-1, false, 0}, Cas{0, true, 0}}) {
        double r = -5;
        EXPECT_EQ(DateNaissanceAcceptee(c.date, aujourdhui, r), c.acceptee) << c.date;
        if (c.acceptee) {
            EXPECT_EQ(r, c.retenue) << c.date;
        }
    }
    Ancrer({classeA});
    const int row = LigneDe("TESTARD");
    QTest::mouseClick(Liste()->Client(), Qt::LeftButton, {}, Centre(0, row));
    ASSERT_EQ(ElevesCourants().size(), 1u) << "the click selects the pupil";
    const double demain = double(QDate(1899, 12, 30).daysTo(QDate::currentDate())) + 1;
    ProcSaisirDateDansRectangle = [&](QWidget*, const vcl::TRect&, bool, double, double, bool, TTestToucheValidation,
                                      TypeToucheDeValidation&, double& date) {
        date = demain;
        FinSaisie = fsValidee;
        return true;
    };
    TypeToucheDeValidation t = tvRetour;
    bool continuer = true;
    EditerDateNaissanceEleve(Liste(), 2, row, t, continuer);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("n'est pas une date de naissance valide."), std::string::npos);
    EXPECT_EQ(t, tvAucune);
    ProcSaisirDateDansRectangle = [&](QWidget*, const vcl::TRect&, bool, double, double, bool, TTestToucheValidation,
                                      TypeToucheDeValidation&, double& date) {
        date = demain - 5000;
        FinSaisie = fsValidee;
        return true;
    };
    EditerDateNaissanceEleve(Liste(), 2, LigneDe("TESTARD"), t, continuer);
    TPositionSauvee g(UniteEleves().Table());
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), ElevesCourants().front()));
    EXPECT_EQ(EleveCourant().DateNaissance, demain - 5000);
}

// The scripted user of the pupils' choice: unfolds the class, ticks each pupil with Ctrl and
// validates, after a picture of the dialog; a further choice (the list moving on to the next cell
// of the creation row after a confirmed change) is cancelled.
struct ChoixElevesPanelEleves {
    std::vector<std::string> noms;
    std::string classe;
    std::string image;
    int fait = 0;
    // the one dialog serves again and again: it is answered afresh
    bool rearme = (FicheSelection && (FicheSelection->setProperty("tvlRepondu", false), true));
    test::Repondeur<TFicheSelection> script{[this](TFicheSelection* d) {
        d->setProperty("tvlRepondu", false);
        if (++fait > 1) return QTest::mouseClick(d->BoutonAnnuler, Qt::LeftButton);
        TVyxStringList* l = d->ListeSelection->Liste;
        auto centre = [l](int row) {
            vcl::TRect r;
            l->RectangleCellule(0, row, r);
            return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        };
        // the rows in display order: a class header draws its class, a pupil row its name
        auto ligneDe = [&](const std::string& texte, bool entete) {
            for (int p = 1; AllerALigneSelection(p) && LigneSel().Affichee; ++p) {
                const LigneSelection ligne = LigneSel();
                std::string t;
                if (entete && !ligne.Rattachee) LireNomClasse(ligne.Element, t);
                if (!entete && ligne.Rattachee) t = NomEleve(ligne.Element);
                if (t == texte) return p - 1 + l->FixedRows();
            }
            return -1;
        };
        // a failed step cancels, so that the choice ends
        auto echec = [d] { QTest::mouseClick(d->BoutonAnnuler, Qt::LeftButton); };
        const int entete = ligneDe(classe, true);
        if (entete < 0) return ADD_FAILURE() << classe, echec();
        QTest::mouseClick(l->Client(), Qt::LeftButton, {}, centre(entete));
        for (const std::string& n : noms) {
            const int row = ligneDe(n, false);
            if (row < 0) return ADD_FAILURE() << n << ": not shown under " << classe, echec();
            QTest::mouseClick(l->Client(), Qt::LeftButton, Qt::ControlModifier, centre(row));
        }
        EXPECT_EQ(d->ListeSelection->NombreLignesSelectionnees(), int(noms.size()));
        if (!image.empty()) test::SauverImage(d, image);
        if (!d->BoutonValider->isEnabled()) return ADD_FAILURE() << "Valider disabled", echec();
        QTest::mouseClick(d->BoutonValider, Qt::LeftButton);
    }};
};

// Three pupils of 6A added to 6B through the creation row: the one with marks this year goes
// through the class-change dialog (validated on the day after his last mark), the other two are
// put in 6B directly; the base holds all three in 6B afterwards.
TEST_F(Editions, TroisElevesAjoutesDontUnParLeChangementDeClasse) {
    connexion.QuitterModeEnseignant();
    VueRessourceCourante = kVueRessourceClasses;
    const uint32_t note = eleves[1];
    NotesEcrans.ANotes = [&](uint32_t e, double, double) { return e == note; };
    const double derniere = debut + 30;
    NotesEcrans.DerniereDateAvant = [&](uint32_t e, double d) { return e == note && derniere <= d ? derniere : 0.0; };
    int changements = 0;
    test::Repondeur<TFicheChangementClasse> changement([&](TFicheChangementClasse* d) {
        ++changements;
        EXPECT_EQ(d->PanelNouvelleClasse->text().toStdString(), "6B");
        QTest::mouseClick(d->BtnValider, Qt::LeftButton);
    });
    ChoixElevesPanelEleves choix{{kNoms[0], kNoms[1], kNoms[2]}, "6A", "PanelElevesChoixEleves"};
    Ancrer({classeB});
    const int avant = Liste()->RowCount();
    QTest::mouseClick(Liste()->Client(), Qt::LeftButton, {}, Centre(0, Liste()->FixedRows() - 1));
    EXPECT_EQ(choix.fait, 1);
    EXPECT_EQ(changements, 1) << "only the pupil with marks goes through the dialog";
    for (uint32_t e : {eleves[0], eleves[2]}) {
        EXPECT_EQ(LireClasseEleveALaDate(e, debut), classeB) << NomEleve(e);
        EXPECT_EQ(LireClasseEleveALaDate(e, fin), classeB) << NomEleve(e);
    }
    EXPECT_EQ(LireClasseEleveALaDate(note, derniere), classeA) << "his marks stay covered";
    EXPECT_EQ(LireClasseEleveALaDate(note, derniere + 1), classeB);
    EXPECT_EQ(LireClasseEleveALaDate(note, fin), classeB);
    EXPECT_EQ(Liste()->RowCount(), avant + 3);
}

// A pupil of 6B added to the Latin group through the panel's creation row: an addition needs no
// dialog, the pupil is a member for the whole year.
TEST_F(Editions, EleveAjouteAuGroupe) {
    Genre(kPanneauGroupes);
    connexion.QuitterModeEnseignant();
    VueRessourceCourante = kVueRessourceGroupes;
    const uint32_t nouveau = eleves[16]; // of 6B, not in the group
    ChoixElevesPanelEleves choix{{kNoms[16]}, "6B", "PanelElevesChoixElevesGroupe"};
    Ancrer({groupe});
    const int avant = Liste()->RowCount();
    QTest::mouseClick(Liste()->Client(), Qt::LeftButton, {}, Centre(0, Liste()->FixedRows() - 1));
    EXPECT_EQ(choix.fait, 2) << "the confirmed addition moves on to the next cell, whose choice is cancelled";
    TPositionSauvee g(UniteEleves().Table());
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), nouveau));
    EXPECT_TRUE(EleveEstDansGroupeALaDate(groupe, debut));
    EXPECT_TRUE(EleveEstDansGroupeALaDate(groupe, fin));
    EXPECT_EQ(Liste()->RowCount(), avant + 1);
}

// A cancelled choice changes nothing.
TEST_F(Editions, ChoixAnnuleNeChangeRien) {
    connexion.QuitterModeEnseignant();
    VueRessourceCourante = kVueRessourceClasses;
    if (FicheSelection) FicheSelection->setProperty("tvlRepondu", false);
    test::Repondeur<TFicheSelection> annuler([](TFicheSelection* d) { QTest::mouseClick(d->BoutonAnnuler, Qt::LeftButton); });
    Ancrer({classeB});
    const int avant = Liste()->RowCount();
    QTest::mouseClick(Liste()->Client(), Qt::LeftButton, {}, Centre(0, Liste()->FixedRows() - 1));
    EXPECT_EQ(Liste()->RowCount(), avant);
    EXPECT_EQ(LireClasseEleveALaDate(eleves[0], fin), classeA);
}

TEST_F(Editions, RetraitDUnGroupeSansAppartenanceNOuvreRien) {
    Genre(kPanneauGroupes);
    connexion.QuitterModeEnseignant();
    int dialogues = 0;
    // Paul has marks in the group until the 30th day: the removal opens the dialog
    NotesEcrans.DerniereDateGroupe = [&](uint32_t, uint32_t, double) { return debut + 30; };
    test::Repondeur<TFicheChangementGroupe> script([&](TFicheChangementGroupe* d) {
        ++dialogues;
        QTest::mouseClick(d->BtnValider, Qt::LeftButton);
    });
    Ancrer({groupe});
    ElevesCourants() = {eleves[1]}; // not in the group
    ListeElevesSelectionSurSuppression();
    EXPECT_EQ(dialogues, 0);
    ElevesCourants() = {eleves[5]};
    ListeElevesSelectionSurSuppression();
    EXPECT_EQ(dialogues, 1);
    TPositionSauvee g(UniteEleves().Table());
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleves[5]));
    EXPECT_TRUE(EleveEstDansGroupeALaDate(groupe, debut + 30)) << "his marks stay covered";
    EXPECT_FALSE(EleveEstDansGroupeALaDate(groupe, debut + 31));
}

// Taking the current pupil out of the selected class: with marks through the class-change dialog,
// from the day after his last mark; without, after a Yes to the question, for his whole membership.
TEST_F(Editions, RetraitDeLaClasse) {
    connexion.QuitterModeEnseignant();
    const uint32_t note = eleves[3], sans = eleves[4];
    NotesEcrans.ANotes = [&](uint32_t e, double, double) { return e == note; };
    NotesEcrans.DerniereDateAvant = [&](uint32_t e, double d) { return e == note && debut + 40 <= d ? debut + 40 : 0.0; };
    int dialogues = 0;
    test::Repondeur<TFicheChangementClasse> script([&](TFicheChangementClasse* d) {
        ++dialogues;
        QTest::mouseClick(d->BtnValider, Qt::LeftButton);
    });
    Ancrer({classeA});
    ElevesCourants() = {note};
    ListeElevesSelectionSurSuppression();
    EXPECT_EQ(dialogues, 1);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(LireClasseEleveALaDate(note, debut + 40), classeA);
    EXPECT_EQ(LireClasseEleveALaDate(note, debut + 41), 0u);

    reponse = int(vcl::mrNo);
    ElevesCourants() = {sans};
    ListeElevesSelectionSurSuppression();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Voulez-vous enlever " + std::string(kNoms[4]) + " Prenom4 de la classe 6A ?");
    EXPECT_EQ(LireClasseEleveALaDate(sans, debut), classeA) << "No changes nothing";
    reponse = int(vcl::mrYes);
    ListeElevesSelectionSurSuppression();
    EXPECT_EQ(LireClasseEleveALaDate(sans, debut), 0u);
    EXPECT_EQ(LireClasseEleveALaDate(sans, fin), 0u);
    EXPECT_EQ(dialogues, 1);
}

} // namespace
