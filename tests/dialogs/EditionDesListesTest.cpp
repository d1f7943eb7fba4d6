// The column chooser as a user drives it over the teachers list on screen: hide all, show all, move a
// column up and down, default widths, with the catalogue and the list behind checked after each click.
#include <gtest/gtest.h>

#include "GardeCrochet.h"
#include "UtilisateursEssai.h"

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/VieScolairePourEcrans.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclListeTriee.h"
#include "dialogs/ColonnesListes.h"
#include "dialogs/EditionDesListes.h"
#include "dialogs/NomsColonnesListes.h"
#include "objectdb/Traduction.h"
#include "people/ListeProfesseurs.h"
#include "platform/vcl/Forms.h"
#include "recordstore/Stockage.h"
#include "tables/personnes/TvlProfesseur.h"

namespace tvl {
namespace {

// The list kind of the teachers' columns. The catalogue holds rows of several kinds, so every
// "ColProf..." name below is looked up under this one.
constexpr uint8_t kProfs = 2;

// A detached copy of one catalogue row. The tests keep such copies while the dialog goes on
// changing the records, so a snapshot never follows later edits.
struct LigneEdition {
    std::string Nom;
    uint8_t Drapeaux;
    uint32_t Ordre;
    int32_t Largeur0;
};

// The catalogue rows of a kind in rank order.
std::vector<LigneEdition> RangeesEdition(uint8_t genre) {
    std::vector<LigneEdition> v;
    // The walk below moves the catalogue's current record, which other code reads through
    // LigneCouranteColonnes; p keeps the caller's place for the length of the function.
    TPositionSauvee p(CatalogueColonnesListes);
    // Both calls must name the same index, 2, since that index gives the rank order. It runs over
    // all kinds, hence the filter on GenreListe.
    for (bool ok = StockageAllerAuPremier(CatalogueColonnesListes, 2); ok; ok = StockageAllerAuSuivant(CatalogueColonnesListes, 2)) {
        const LigneColonneListe& l = LigneCouranteColonnes();
        if (l.GenreListe == genre) v.push_back({l.Nom.Texte(), l.Drapeaux, l.Ordre, l.Largeurs[0]});
    }
    return v;
}
// Reads what is stored, where CoteAffiche reads what the dialog shows. A column counts only with a
// rank above 0 and both bits set: rank 0 is the anchor row, and an unavailable column stays out
// even if its shown bit is set.
std::vector<std::string> Affichees(uint8_t genre) {
    std::vector<std::string> v;
    for (const LigneEdition& l : RangeesEdition(genre))
        if (l.Ordre > 0 && (l.Drapeaux & kColonneDisponible) && (l.Drapeaux & kColonneAffichee)) v.push_back(l.Nom);
    return v;
}
// Forces a rank straight into the catalogue, bypassing the chooser, so a test can create ties. The
// ASSERT leaves only this helper: on an unknown name nothing is written and the calling test goes
// on, already marked as failed.
void EcrireEdition(uint8_t genre, const std::string& nom, uint32_t ordre) {
    ASSERT_TRUE(ChercherColonneListe(genre, nom));
    LigneCouranteColonnes().Ordre = ordre;
    StockageModifierRecord(CatalogueColonnesListes);
}

// Reads the global at each call, so it is meant for use inside a gesture, while the dialog is
// open.
TFicheEditionDesListes* F() { return FicheEditionDesListes; }
void CliquerEdition(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
// A click on the element of that row of one side (from 0).
void CliquerLigne(TVyxStringList* l, int element) {
    vcl::TRect r;
    // Elements count from 0 but grid rows include the fixed ones: with one fixed row, element 2 is
    // grid row 3.
    l->RectangleCellule(1, element + l->FixedRows(), r);
    QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
}
// The shown side's row of a column, from 0.
int RangAffiche(const std::string& nom) {
    // A set of catalogue record numbers, indexed from 1 to Nombre. The result is shifted down by
    // one so that it can go directly to CliquerLigne; -1 means the column is not on the shown
    // side.
    const LongSet& d = F()->VyxSelectionColonnes->ElementsDestination;
    TPositionSauvee p(CatalogueColonnesListes);
    for (uint32_t i = 1; i <= d.Nombre; ++i)
        if (StockageAllerAuRecord(CatalogueColonnesListes, d[i]) && LigneCouranteColonnes().Nom.Texte() == nom) return int(i) - 1;
    return -1;
}
// The names in the order the dialog holds them. A record that cannot be reached is skipped, so it
// shows up as a missing name in the comparisons.
std::vector<std::string> CoteAffiche() {
    std::vector<std::string> v;
    const LongSet& d = F()->VyxSelectionColonnes->ElementsDestination;
    TPositionSauvee p(CatalogueColonnesListes);
    for (uint32_t i = 1; i <= d.Nombre; ++i)
        if (StockageAllerAuRecord(CatalogueColonnesListes, d[i])) v.push_back(LigneCouranteColonnes().Nom.Texte());
    return v;
}

// Sets up an open base with one teacher, a connected user and the teachers view live in a window,
// because the chooser acts on both the catalogue and that view. Several globals are replaced by
// values that point into the fixture, so TearDown has to put them back before the fixture is
// destroyed.
class EditionDesListes : public ::testing::Test {
public:
    // the hooks put back to what the modules installed, whatever the test put there
    essai::GardeCrochet<AdministrationPourEcrans> gardeAdministration{AdministrationEcrans};
    // the secretary, with every right of a modification group
    essai::DroitsDuProgramme droits;
    essai::ConnexionEssai connexion;
    vcl::TForm fenetre;
    // Owned by fenetre through the Qt parent link. It therefore still exists when TearDown
    // deactivates the view built inside it.
    QWidget* hote = nullptr;
    TDispositionFenetrePrincipale disposition;
    TDispositionFenetrePrincipale* ancienneDisposition = nullptr;
    CoquillePourEcrans anciensLiens;
    // the lists' hooks that the screens' modules installed, given back at the end
    VieScolairePourEcrans ancienneVieScolaire;
    // Counts the calls to the layout hook. Each test gets a new fixture, so it starts from 0 every
    // time.
    int redimensionnements = 0;

    void SetUp() override {
        ancienneDisposition = DispositionFenetrePrincipale;
        // Width class 3 selects the third stored width, Largeurs[2], which LargeursParDefaut
        // relies on.
        disposition.ClasseLargeur = 3;
        DispositionFenetrePrincipale = &disposition;
        // The hooks are copied before any is replaced; a later copy would save the test's own
        // lambda, which captures this.
        anciensLiens = CoquilleEcrans;
        ancienneVieScolaire = VieScolaireEcrans;
        CoquilleEcrans.RedimensionnerVueCourante = [this] { ++redimensionnements; };
        // Starts from default ranks, flags and widths, so nothing a previous test wrote in the
        // catalogue is carried over.
        ConstruireCatalogueColonnes();
        TraduireLibellesColonnes();
        EtatUtilisateur.Verrouille = false;
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        ASSERT_TRUE(CreerProfesseur("Martin", "Anne"));
        ExtraireTousProfesseurs(true);
        ASSERT_TRUE(connexion.Connecter(essai::kSecretaire));
        OngletCourant = 1;
        fenetre.SetBounds(0, 0, 900, 300);
        hote = new QWidget(&fenetre);
        hote->setGeometry(0, 0, 900, 300);
        VueRessourceCourante = kVueRessourceProfesseurs;
        const TVueCoquille& v = RegistreCoquille().VueRessource(kVueRessourceProfesseurs);
        // A failed ASSERT in SetUp skips the test body, but TearDown still runs.
        ASSERT_TRUE(v.Activer);
        v.Activer(hote, 0);
        v.Actualiser(0);
        fenetre.Show();
    }
    void TearDown() override {
        // The view goes first, while the base and its host widget still exist.
        RegistreCoquille().VueRessource(kVueRessourceProfesseurs).Desactiver();
        VueRessourceCourante = 0;
        OngletCourant = 0;
        FermerBase();
        VieScolaireEcrans = ancienneVieScolaire;
        CoquilleEcrans = anciensLiens;
        DispositionFenetrePrincipale = ancienneDisposition;
        SelectionRessources.Reinitialiser();
        ConstruireCatalogueColonnes();
    }
    static TVyxStringList* Prof() { return FicheListeProfesseurs()->ListeProfesseurs->Liste; }
    // Opens the chooser from the list's button and lets geste drive it; Fermer closes it.
    void Ouvrir(const std::function<void()>& geste) {
        // The responder must exist before the dialog is opened, because the gesture runs while
        // OuvrirEditionDesListes is still executing. An ASSERT that fails inside geste returns
        // from geste alone, so Fermer is still clicked and the dialog does not stay open.
        test::Repondeur<TFicheEditionDesListes> r([&](TFicheEditionDesListes*) {
            geste();
            CliquerEdition(F()->BtnFermer);
        });
        OuvrirEditionDesListes();
    }
};

TEST_F(EditionDesListes, CacherToutPuisToutAfficher) {
    // A column nobody may show is listed on neither side and left alone.
    ASSERT_TRUE(ModifierDrapeauxColonneListe(kProfs, "ColProfFamille", false, kColonneDisponible | kColonneAffichee));
    std::string titre;
    uint32_t listees = 0;
    std::vector<std::string> apresAucune, apresToutes;
    // Starts at true so that the later EXPECT_FALSE fails if the gesture never runs.
    bool emailAffiche = true;
    Ouvrir([&] {
        titre = F()->TitreEditionListe->Caption();
        const TVyxSelection* s = F()->VyxSelectionColonnes;
        // Counted before any click: the two sides together should hold each available column once,
        // whatever its visibility.
        listees = s->ElementsOrigine.Nombre + s->ElementsDestination.Nombre;
        CliquerEdition(F()->VyxSelectionColonnes->BtnAucun);
        // Both readings are taken between the two clicks, since BtnTous overwrites this state.
        apresAucune = Affichees(kProfs);
        emailAffiche = Prof()->EstColonneNommeeAffichee("ColProfEMail");
        test::SauverImage(F(), "edition-listes-aucune");
        CliquerEdition(F()->VyxSelectionColonnes->BtnTous);
        apresToutes = Affichees(kProfs);
    });
    EXPECT_EQ(titre, TraduireCle("EcnColonListeProfesseurs"));
    const std::vector<LigneEdition> rangees = RangeesEdition(kProfs);
    const auto disponibles = std::count_if(rangees.begin(), rangees.end(), [](const LigneEdition& l) {
        return l.Ordre > 0 && (l.Drapeaux & kColonneDisponible);
    });
    EXPECT_EQ(listees, uint32_t(disponibles)) << "neither the anchor nor the unavailable column";
    EXPECT_EQ(apresAucune, (std::vector<std::string>{"ColProfNom", "ColProfPrenom"})) << "the mandatory columns stay";
    EXPECT_FALSE(emailAffiche) << "the list behind follows the click";
    EXPECT_EQ(apresToutes.size(), size_t(disponibles));
    EXPECT_TRUE(Prof()->EstColonneNommeeAffichee("ColProfEMail"));
    EXPECT_FALSE(std::count(apresToutes.begin(), apresToutes.end(), "ColProfFamille"));
    ASSERT_TRUE(ChercherColonneListe(kProfs, "ColProfFamille"));
    // Showing everything must not bring the column back: both bits are still clear.
    EXPECT_EQ(LigneCouranteColonnes().Drapeaux & (kColonneDisponible | kColonneAffichee), 0);
    EXPECT_EQ(redimensionnements, 1) << "Fermer lays the view out again";
}

// Up and down in display order exchange ranks or shift the later ones; with ranks that tie, the
// stored order stays the one shown.
TEST_F(EditionDesListes, MonterEtDescendre) {
    // One move on one column. An empty rangs keeps the default ranks.
    struct Cas {
        const char* nom;
        std::vector<std::pair<const char*, uint32_t>> rangs; // forced before opening
        bool monter;
    };
    const Cas cas[] = {
        {"ColProfPrenom", {}, true},
        {"ColProfCiv", {}, false},
        // Two columns tie, and the columns after them stand in an order their records do not have.
        {"ColProfEMail", {{"ColProfAutorisation", 7}, {"ColProfEMail", 7}, {"ColProfMotDePasseInternet", 8}, {"ColProfLoginInternet", 9}}, true},
        {"ColProfClassePrincipale", {{"ColProfClassePrincipale", 5}, {"ColProfAutorisation", 5}, {"ColProfEMail", 5}}, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.nom) + (c.monter ? " up" : " down"));
        // Each case rebuilds the catalogue, otherwise the ranks forced by one case would alter the
        // next.
        ConstruireCatalogueColonnes();
        TraduireLibellesColonnes();
        for (const auto& [nom, rang] : c.rangs) EcrireEdition(kProfs, nom, rang);
        std::vector<std::string> avant, apres, listeProf;
        Ouvrir([&] {
            // Read from the open dialog, after the forced ranks, so that it holds the order in
            // which ties are really shown.
            avant = CoteAffiche();
            const int row = RangAffiche(c.nom);
            ASSERT_GE(row, 0);
            CliquerLigne(F()->VyxSelectionColonnes->ListeDestination, row);
            CliquerEdition(c.monter ? F()->VyxSelectionColonnes->BtnHaut : F()->VyxSelectionColonnes->BtnBas);
            apres = CoteAffiche();
            // Goes by display position, then to the column number, then to the name; column
            // numbers alone do not give the order on screen.
            for (int p = 1; p <= Prof()->LireNombreColonnes(); ++p)
                if (Prof()->EstColonneAffichee(Prof()->LireNumeroColonneOrdre(p))) listeProf.push_back(Prof()->LireNomColonne(Prof()->LireNumeroColonneOrdre(p)));
            if (c.monter && c.rangs.empty()) test::SauverImage(F(), "edition-listes-monter");
        });
        const auto i = std::find(avant.begin(), avant.end(), c.nom) - avant.begin();
        // Also stops the test when the column was not on the shown side, before i is used as an
        // index.
        ASSERT_LT(size_t(i), avant.size());
        std::vector<std::string> attendu = avant;
        // A move exchanges two neighbours only. By default the side begins Civ, Nom, Prenom:
        // moving ColProfPrenom up swaps indexes 2 and 1 and gives Civ, Prenom, Nom.
        std::swap(attendu[size_t(i)], attendu[size_t(c.monter ? i - 1 : i + 1)]);
        EXPECT_EQ(apres, attendu) << "the shown side refilled in the new rank order";
        EXPECT_EQ(Affichees(kProfs), attendu) << "the stored order is the one shown";
        std::vector<uint32_t> rangs;
        for (const LigneEdition& l : RangeesEdition(kProfs))
            if (l.Ordre > 0 && (l.Drapeaux & kColonneAffichee)) rangs.push_back(l.Ordre);
        // The ranks arrive sorted from RangeesEdition, so equal ones are adjacent and this finds
        // every duplicate.
        EXPECT_EQ(std::adjacent_find(rangs.begin(), rangs.end()), rangs.end()) << "no two shown columns share a rank";
        // The list shows only the columns its own rules allow, in the catalogue's order.
        std::vector<std::string> montrees;
        for (const std::string& n : attendu)
            if (std::count(listeProf.begin(), listeProf.end(), n)) montrees.push_back(n);
        // The list behind may show this column although the chooser does not offer it, so it is
        // dropped before comparing.
        listeProf.erase(std::remove(listeProf.begin(), listeProf.end(), "ColProfBidon"), listeProf.end());
        EXPECT_EQ(listeProf, montrees) << "the teachers list behind in the same order";
        // Keeps the comparison above from passing on two empty or nearly empty lists.
        EXPECT_GE(montrees.size(), 10u);
    }
}

// The usual move down: the moved column gets the passed one's rank + 1, the later ones + 1, a gap
// left. The moved column stays selected: a second click moves it on.
TEST_F(EditionDesListes, DescendreLaisseUnTrou) {
    // Called between two clicks, so it saves the catalogue position around its search. It returns
    // a value, which rules out ASSERT_TRUE here.
    auto rang = [](const char* nom) {
        TPositionSauvee p(CatalogueColonnesListes);
        EXPECT_TRUE(ChercherColonneListe(kProfs, nom));
        return LigneCouranteColonnes().Ordre;
    };
    std::vector<uint32_t> apresUn;
    std::vector<std::string> ordre;
    Ouvrir([&] {
        CliquerLigne(F()->VyxSelectionColonnes->ListeDestination, RangAffiche("ColProfCiv"));
        CliquerEdition(F()->VyxSelectionColonnes->BtnBas);
        apresUn = {rang("ColProfNom"), rang("ColProfCiv"), rang("ColProfPrenom"), rang("ColProfClassePrincipale")};
        // No row is clicked again: this works only if the selection followed the column after the
        // first move.
        CliquerEdition(F()->VyxSelectionColonnes->BtnBas);
        ordre = CoteAffiche();
    });
    // Civ passes Nom, of rank 2, and takes 3; Prenom goes from 3 to 4 and ClassePrincipale from 4
    // to 5.
    EXPECT_EQ(apresUn, (std::vector<uint32_t>{2, 3, 4, 5}));
    // Needed before begin() + 3, which would run past the end of a shorter vector.
    ASSERT_GE(ordre.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(ordre.begin(), ordre.begin() + 3),
              (std::vector<std::string>{"ColProfNom", "ColProfPrenom", "ColProfCiv"}));
    // The second move passes Prenom, of rank 4: Civ takes 5, ClassePrincipale goes from 5 to 6,
    // and rank 3 is left empty.
    EXPECT_EQ(rang("ColProfCiv"), 5u);
    EXPECT_EQ(rang("ColProfClassePrincipale"), 6u);
}

TEST_F(EditionDesListes, LargeursParDefaut) {
    ASSERT_TRUE(ChercherColonneListe(kProfs, "ColProfEMail"));
    // A copy, not a reference: the next lines overwrite the current record in place.
    const LigneColonneListe avant = LigneCouranteColonnes();
    for (int32_t& l : LigneCouranteColonnes().Largeurs) l = 7;
    // Hides the column as well, to prove that the button restores widths without showing it again.
    // The cast brings the complement, computed as int, back to the width of the flags.
    LigneCouranteColonnes().Drapeaux &= uint8_t(~kColonneAffichee);
    StockageModifierRecord(CatalogueColonnesListes);
    AppliquerCatalogueColonnesProfesseurs();
    ASSERT_EQ(Prof()->LireLargeurColonneNommee("ColProfEMail"), 7);
    // Taken after the column was hidden, so the final comparison expects it to stay hidden.
    const std::vector<std::string> affichees = Affichees(kProfs);
    Ouvrir([&] { CliquerEdition(F()->LargeursParDefaut); });
    ASSERT_TRUE(ChercherColonneListe(kProfs, "ColProfEMail"));
    EXPECT_TRUE(std::equal(std::begin(avant.Largeurs), std::end(avant.Largeurs), LigneCouranteColonnes().Largeurs))
        << "all ten widths back";
    EXPECT_EQ(Prof()->LireLargeurColonneNommee("ColProfEMail"), avant.Largeurs[2]) << "the width of the current class";
    EXPECT_EQ(Affichees(kProfs), affichees) << "no visibility or order changed";
}

// Opened from the absences list, the chooser edits kind 18 and gives the resource view back; Escape,
// typed where the focus is, closes it as "Fermer" does.
TEST_F(EditionDesListes, DepuisLesAbsences) {
    VieScolaireEcrans.AbsencesEleveAffichees = [] { return true; };
    std::string titre;
    int genre = -1;
    // Ouvrir is not used here, as it opens the chooser by the other routine and closes it with
    // Fermer instead of Escape.
    test::Repondeur<TFicheEditionDesListes> r([&](TFicheEditionDesListes* f) {
        titre = f->TitreEditionListe->Caption();
        genre = f->GenreListe;
        QWidget* focus = QApplication::focusWidget();
        // The focused widget gets the key only if it belongs to this dialog; with no focus, or
        // focus in another window, the dialog itself receives it.
        QTest::keyClick(focus && focus->window() == f ? focus : static_cast<QWidget*>(f), Qt::Key_Escape);
    });
    OuvrirEditionDesListesAbsences();
    EXPECT_EQ(genre, 18);
    EXPECT_EQ(titre, TraduireCle("EcnColonAbsencesEleves"));
    EXPECT_EQ(VueRessourceCourante, kVueRessourceProfesseurs);
    EXPECT_EQ(GenreListeDeVue(kVueRessourceEleves), 8);
    EXPECT_EQ(GenreListeDeVue(kVueRessourceClasses), 6);
    // Puts the default hook back before asking about view 0, which then has no list kind and gives
    // -1.
    VieScolaireEcrans.AbsencesEleveAffichees = VieScolairePourEcrans{}.AbsencesEleveAffichees;
    EXPECT_EQ(GenreListeDeVue(0), -1);
}

} // namespace
} // namespace tvl
