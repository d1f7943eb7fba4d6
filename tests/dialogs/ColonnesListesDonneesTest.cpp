// The teachers, staff and inspectors lists and the column catalogue, as a user meets them: the
// "..." button of each list opens the column chooser, what it hides stays hidden when the list opens
// again, the choices kept in the catalogue are applied when the list opens, and a column dragged or
// widened with the mouse is kept in the catalogue. Images in build/test-artifacts.
#include <gtest/gtest.h>

#include "GardeCrochet.h"
#include "UtilisateursEssai.h"

#include <QApplication>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclListeTriee.h"
#include "dialogs/AffichagePeriode.h"
#include "dialogs/ColonnesListes.h"
#include "dialogs/EditionDesListes.h"
#include "dialogs/NomsColonnesListes.h"
#include "objectdb/Traduction.h"
#include "people/ColonnesListesDonnees.h"
#include "people/DonneeProfesseur.h"
#include "people/FicheDonnees.h"
#include "people/ListeAgents.h"
#include "people/ListeProfesseurs.h"
#include "platform/vcl/Forms.h"
#include "recordstore/Stockage.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlFonctions.h"
#include "tables/personnes/TvlProfesseur.h"

namespace tvl {
namespace {

// One of the three lists: its resource view, its catalogue kind, a column the user may hide and
// two he may move.
struct Cas {
    const char* Nom;
    int Vue;
    uint8_t Genre;
    const char* Cachee;
    const char* Premiere;
    const char* Deuxieme;
    const char* Titre;
};
const Cas kCas[] = {
    {"professeurs", kVueRessourceProfesseurs, kGenreColonnesProfesseurs, "ColProfEMail", "ColProfPrenom", "ColProfEMail",
     "EcnColonListeProfesseurs"},
    {"personnels", kVueRessourcePersonnels, kGenreColonnesPersonnels, "ColPersonnelVille", "ColPersonnelNom", "ColPersonnelPrenoms",
     "EcnColonListeAgents"},
    {"inspecteurs", kVueRessourceInspecteurs, kGenreColonnesInspecteurs, "ColInspecteurVille", "ColInspecteurNom",
     "ColInspecteurPrenoms", "EcnColonListeInspecteurs"},
};

void CliquerColonnes(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

LigneColonneListe Entree(uint8_t genre, const char* nom) {
    TPositionSauvee p(CatalogueColonnesListes);
    EXPECT_TRUE(ChercherColonneListe(genre, nom)) << nom;
    return LigneCouranteColonnes();
}

class ColonnesListesDonnees : public ::testing::Test {
public:
    // the hooks put back to what the modules installed, whatever the test put there
    essai::GardeCrochet<AdministrationPourEcrans> gardeAdministration{AdministrationEcrans};
    // the secretary, with every right of a modification group
    essai::DroitsDuProgramme droits;
    essai::ConnexionEssai connexion;
    vcl::TForm fenetre;
    QWidget* hote = nullptr;
    TDispositionFenetrePrincipale disposition;
    TDispositionFenetrePrincipale* ancienneDisposition = nullptr;
    CoquillePourEcrans anciensLiens;

    void SetUp() override {
        ancienneDisposition = DispositionFenetrePrincipale;
        disposition.ClasseLargeur = 3;
        DispositionFenetrePrincipale = &disposition;
        anciensLiens = CoquilleEcrans;
        CoquilleEcrans.SelectionnerVueRessource = [](int vue, QWidget* h, int32_t a) {
            if (VueRessourceCourante) RegistreCoquille().VueRessource(VueRessourceCourante).Desactiver();
            VueRessourceCourante = vue;
            RegistreCoquille().VueRessource(vue).Activer(h, a);
            RegistreCoquille().VueRessource(vue).Actualiser(0);
        };
        CoquilleEcrans.DeselectionnerVueRessource = [] {
            if (VueRessourceCourante) RegistreCoquille().VueRessource(VueRessourceCourante).Desactiver();
            VueRessourceCourante = 0;
        };
        ConstruireCatalogueColonnes();
        TraduireLibellesColonnes();
        EtatUtilisateur.Verrouille = false;
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        // the teachers' data screen back on its list, as loading a base leaves it, whatever page an
        // earlier test left current
        RemplirPagesDonneeProfesseur();
        ASSERT_TRUE(CreerProfesseur("Martin", "Anne"));
        ExtraireTousProfesseurs(true);
        ASSERT_TRUE(CreerAgent("Petit", "Jean"));
        ASSERT_TRUE(CreerAgent("Lenoir", "Paul"));
        ASSERT_TRUE(ModifierFonctionAgent(RecupererFonctionIPR()));
        ExtraireTousAgents();
        ASSERT_TRUE(connexion.Connecter(essai::kSecretaire));
        OngletCourant = kOngletDonnees;
        fenetre.SetBounds(0, 0, 1000, 300);
        hote = new QWidget(&fenetre);
        hote->setGeometry(0, 0, 1000, 300);
        fenetre.Show();
        QApplication::setActiveWindow(&fenetre);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
    }
    void TearDown() override {
        Fermer();
        OngletCourant = 0;
        LibererFichesOuvertes();
        FermerBase();
        CoquilleEcrans = anciensLiens;
        DispositionFenetrePrincipale = ancienneDisposition;
        SelectionRessources.Reinitialiser();
        ConstruireCatalogueColonnes();
    }
    // The list in the data tab: the teachers through the list page of their data screen.
    void Montrer(const Cas& c) {
        if (c.Vue == kVueRessourceProfesseurs) OuvrirDonneeProfesseur(hote);
        else SelectionnerVueRessource(c.Vue, hote, 0);
        QApplication::processEvents();
        // the host laid out by the screen's layout: the list takes its place
        RegistreCoquille().VueRessource(c.Vue).Redimensionner();
        QApplication::processEvents();
    }
    void Fermer() {
        FermerDonneeProfesseur();
        FermerListeProf();
        DeselectionnerVueRessource();
    }
    static TVyxSortedStringList* Liste(const Cas& c) {
        if (c.Vue == kVueRessourceProfesseurs) return FicheListeProfesseurs()->ListeProfesseurs;
        return (c.Vue == kVueRessourcePersonnels ? FicheListePersonnels() : FicheListeInspecteurs())->Liste;
    }
    static TVyxSpeedButton* Bouton(const Cas& c) {
        if (c.Vue == kVueRessourceProfesseurs) return FicheListeProfesseurs()->SButtonEditerColonnesProfesseurs;
        return (c.Vue == kVueRessourcePersonnels ? FicheListePersonnels() : FicheListeInspecteurs())->SButtonEditerColonnes;
    }
    static QWidget* Titre(const Cas& c) {
        if (c.Vue == kVueRessourceProfesseurs) return FicheListeProfesseurs()->TitreListeProfesseurs;
        return (c.Vue == kVueRessourcePersonnels ? FicheListePersonnels() : FicheListeInspecteurs())->TitreListe;
    }
    // The title cell of a column, in the grid's coordinates.
    static vcl::TRect CelluleTitre(const Cas& c, const char* nom) {
        TVyxSortedStringList* l = Liste(c);
        vcl::TRect r;
        l->RectangleCellule(l->LirePositionAfficheeColonne(l->LireNumeroColonne(nom)) - 1, 0, r);
        return r;
    }
};

TEST_F(ColonnesListesDonnees, LeBoutonOuvreLeChoixEtLaListeGardeCeQuIlCache) {
    for (const Cas& c : kCas) {
        SCOPED_TRACE(c.Nom);
        ConstruireCatalogueColonnes();
        TraduireLibellesColonnes();
        Montrer(c);
        TVyxSpeedButton* b = Bouton(c);
        ASSERT_TRUE(b->isVisible());
        EXPECT_EQ(b->Hint(), "Personnaliser les colonnes");
        // the count, the button right of it, the title after both
        EXPECT_EQ(b->geometry().left(), 41);
        EXPECT_EQ(Titre(c)->geometry().left(), b->geometry().right() + 1);
        ASSERT_TRUE(Liste(c)->EstColonneNommeeAffichee(c.Cachee));
        std::string titre;
        int genre = -1, ouvertures = 0;
        test::Repondeur<TFicheEditionDesListes> r([&](TFicheEditionDesListes* f) {
            ++ouvertures;
            titre = f->TitreEditionListe->Caption();
            genre = f->GenreListe;
            CliquerColonnes(f->VyxSelectionColonnes->BtnAucun);
            test::SauverImage(f, std::string("colonnes-") + c.Nom);
            CliquerColonnes(f->BtnFermer);
        });
        CliquerColonnes(b);
        EXPECT_EQ(ouvertures, 1);
        EXPECT_EQ(titre, TraduireCle(c.Titre));
        EXPECT_EQ(genre, c.Genre);
        EXPECT_FALSE(Entree(c.Genre, c.Cachee).Drapeaux & kColonneAffichee);
        EXPECT_FALSE(Liste(c)->EstColonneNommeeAffichee(c.Cachee));
        test::SauverImage(&fenetre, std::string("colonnes-liste-") + c.Nom);
        // closed and opened again, the list still hides it
        Fermer();
        Montrer(c);
        EXPECT_FALSE(Liste(c)->EstColonneNommeeAffichee(c.Cachee));
        EXPECT_TRUE(Liste(c)->EstColonneNommeeAffichee(c.Premiere)) << "a column no list may hide";
        Fermer();
    }
}

// What the catalogue keeps (shown, rank, width of the current width class) is what the list shows
// when it opens.
TEST_F(ColonnesListesDonnees, LeCatalogueSAppliqueALOuverture) {
    for (const Cas& c : kCas) {
        SCOPED_TRACE(c.Nom);
        ConstruireCatalogueColonnes();
        ASSERT_TRUE(ModifierDrapeauxColonneListe(c.Genre, c.Cachee, false, kColonneAffichee));
        {
            TPositionSauvee p(CatalogueColonnesListes);
            ASSERT_TRUE(ChercherColonneListe(c.Genre, c.Deuxieme));
            LigneCouranteColonnes().Ordre = 0;
            LigneCouranteColonnes().Largeurs[ClasseLargeurEcran(disposition)] = 133;
            StockageModifierRecord(CatalogueColonnesListes);
        }
        Montrer(c);
        TVyxSortedStringList* l = Liste(c);
        EXPECT_FALSE(l->EstColonneNommeeAffichee(c.Cachee));
        EXPECT_LT(l->LireRangColonneNommee(c.Deuxieme), l->LireRangColonneNommee(c.Premiere));
        EXPECT_EQ(l->LireLargeurColonneNommee(c.Deuxieme), 133);
        Fermer();
    }
}

// The user drags a title onto another and widens a column by its border: both go to the catalogue,
// and the list opened again shows them.
TEST_F(ColonnesListesDonnees, DeplacerEtElargirAuCatalogue) {
    for (const Cas& c : kCas) {
        SCOPED_TRACE(c.Nom);
        ConstruireCatalogueColonnes();
        TraduireLibellesColonnes();
        Montrer(c);
        TVyxSortedStringList* l = Liste(c);
        ASSERT_LT(l->LireRangColonneNommee(c.Premiere), l->LireRangColonneNommee(c.Deuxieme));
        const vcl::TRect de = CelluleTitre(c, c.Deuxieme), vers = CelluleTitre(c, c.Premiere);
        l->Liste->MouseDown(vcl::TMouseButton::mbLeft, 0, (de.Left + de.Right) / 2, 5);
        l->Liste->MouseMove(vcl::ssLeft, vers.Left + 3, 5);
        l->Liste->MouseUp(vcl::TMouseButton::mbLeft, 0, vers.Left + 3, 5);
        ASSERT_LT(l->LireRangColonneNommee(c.Deuxieme), l->LireRangColonneNommee(c.Premiere)) << "dropped before it";
        EXPECT_LT(Entree(c.Genre, c.Deuxieme).Ordre, Entree(c.Genre, c.Premiere).Ordre);
        const vcl::TRect bord = CelluleTitre(c, c.Premiere);
        const int avant = l->LireLargeurColonneNommee(c.Premiere);
        l->Liste->MouseDown(vcl::TMouseButton::mbLeft, 0, bord.Right - 1, 5);
        l->Liste->MouseMove(vcl::ssLeft, bord.Right + 29, 5);
        l->Liste->MouseUp(vcl::TMouseButton::mbLeft, 0, bord.Right + 29, 5);
        const int apres = l->LireLargeurColonneNommee(c.Premiere);
        ASSERT_GT(apres, avant);
        EXPECT_EQ(Entree(c.Genre, c.Premiere).Largeurs[ClasseLargeurEcran(disposition)], apres);
        EXPECT_NE(Entree(c.Genre, c.Premiere).Largeurs[ClasseLargeurEcran(disposition) + 1], apres) << "this width class only";
        Fermer();
        Montrer(c);
        l = Liste(c);
        EXPECT_LT(l->LireRangColonneNommee(c.Deuxieme), l->LireRangColonneNommee(c.Premiere));
        EXPECT_EQ(l->LireLargeurColonneNommee(c.Premiere), apres);
        Fermer();
    }
}

// Outside the data tab the teachers list is a picker: no chooser.
TEST_F(ColonnesListesDonnees, ProfesseursHorsDeLOngletDesDonneesSansBouton) {
    OngletCourant = 2;
    SelectionnerVueRessource(kVueRessourceProfesseurs, hote, 0);
    EXPECT_FALSE(FicheListeProfesseurs()->SButtonEditerColonnesProfesseurs->isVisible());
    EXPECT_EQ(FicheListeProfesseurs()->TitreListeProfesseurs->geometry().left(), 41);
}

// Typing a name's first letters selects its row; the menu's "select all" takes every row; "delete
// the selection" asks, then deletes the staff member (the teachers list leaves its deletion to the
// teachers table's own rules).
TEST_F(ColonnesListesDonnees, FrappeToutSelectionnerEtSupprimer) {
    ASSERT_TRUE(CreerProfesseur("Zola", "Emile"));
    ExtraireTousProfesseurs(true);
    ASSERT_TRUE(CreerAgent("Zola", "Emile"));
    ASSERT_TRUE(CreerAgent("Zorro", "Diego"));
    ASSERT_TRUE(ModifierFonctionAgent(RecupererFonctionIPR()));
    ExtraireTousAgents();
    std::vector<std::string> questions;
    const TProcAfficherMessage ancien = ProcAfficherMessage;
    ProcAfficherMessage = [&](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
        questions.push_back(texte);
        return int(vcl::mrYes);
    };
    for (const Cas& c : kCas) {
        SCOPED_TRACE(c.Nom);
        Montrer(c);
        TVyxSortedStringList* l = Liste(c);
        ASSERT_GT(l->Liste->RowCount() - l->Liste->FixedRows(), 1);
        l->Liste->setFocus();
        QTest::keyClick(l->Liste, Qt::Key_Z);
        ASSERT_EQ(l->NombreLignesSelectionnees(), 1);
        const uint32_t choisi = SelectionRessources[c.Vue].Premier();
        std::string nom;
        if (c.Vue == kVueRessourceProfesseurs) {
            ASSERT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), choisi));
            nom = ProfesseurCourant().Nom.Texte();
        } else {
            ASSERT_TRUE(StockageAllerAuRecord(UniteAgents().Table(), choisi));
            nom = AgentCourant().Nom.Texte();
        }
        EXPECT_EQ(nom, c.Vue == kVueRessourceInspecteurs ? "Zorro" : "Zola");
        if (c.Vue == kVueRessourcePersonnels) {
            const int avant = l->Liste->RowCount();
            ASSERT_TRUE(RegistreCoquille().Executer("CmdSupprimerSelection"));
            EXPECT_EQ(questions.size(), 1u);
            EXPECT_FALSE(AgentsChercherParNom("Zola", "Emile"));
            EXPECT_EQ(l->Liste->RowCount(), avant - 1);
        }
        ASSERT_TRUE(RegistreCoquille().Executer("CmdToutSelectionner"));
        EXPECT_EQ(l->NombreLignesSelectionnees(), l->Liste->RowCount() - l->Liste->FixedRows());
        EXPECT_EQ(SelectionRessources[c.Vue].Nombre(), uint32_t(l->NombreLignesSelectionnees()));
        Fermer();
    }
    ProcAfficherMessage = ancien;
}

// Asked for by the tab, the period chooser docks at the left of the title, the count beside it, in
// the marks tab's form for the teachers there; leaving the view takes it back.
TEST_F(ColonnesListesDonnees, PeriodeAncreeDansLeTitre) {
    for (const Cas& c : kCas) {
        SCOPED_TRACE(c.Nom);
        OngletCourant = c.Vue == kVueRessourceProfesseurs ? 3 : kOngletDonnees;
        SelectionnerVueRessource(c.Vue, hote, 1);
        QApplication::processEvents();
        RegistreCoquille().VueRessource(c.Vue).Redimensionner();
        ASSERT_TRUE(PanelPeriodeAncre());
        ASSERT_NE(FicheAffichagePeriode, nullptr);
        QWidget* panel = FicheAffichagePeriode->PanelPeriode->parentWidget();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->objectName(), "PanelPeriode");
        EXPECT_EQ(panel->parentWidget(), Titre(c));
        EXPECT_TRUE(panel->isVisible());
        EXPECT_EQ(FicheAffichagePeriode->ModeListe, c.Vue == kVueRessourceProfesseurs ? 3 : 0);
        const vcl::TLabel* label = c.Vue == kVueRessourceProfesseurs ? FicheListeProfesseurs()->LabelProfesseurs
                                   : c.Vue == kVueRessourcePersonnels ? FicheListePersonnels()->Label
                                                                      : FicheListeInspecteurs()->Label;
        EXPECT_EQ(label->x(), panel->width()) << "the count beside the chooser";
        test::SauverImage(&fenetre, std::string("periode-") + c.Nom);
        DeselectionnerVueRessource();
        EXPECT_FALSE(PanelPeriodeAncre());
        // without the flag, none
        SelectionnerVueRessource(c.Vue, hote, 0);
        EXPECT_FALSE(PanelPeriodeAncre());
        DeselectionnerVueRessource();
    }
    OngletCourant = kOngletDonnees;
}

// The teachers' title reads "Professeurs : shown / total", only the count when the window is too
// narrow for it beside the counter; the column titles are the catalogue's.
TEST_F(ColonnesListesDonnees, TitreDesProfesseursSelonLaPlace) {
    Montrer(kCas[0]);
    EXPECT_EQ(FicheListeProfesseurs()->LabelProfesseurs->Caption(), TraduireCle("TvlConstProfesseurs") + " : 1 / 1");
    test::SauverImage(&fenetre, "titre-professeurs");
    Fermer();
    hote->setGeometry(0, 0, 100, 300);
    Montrer(kCas[0]);
    EXPECT_EQ(FicheListeProfesseurs()->LabelProfesseurs->Caption(), "1 / 1");
}

} // namespace
} // namespace tvl
