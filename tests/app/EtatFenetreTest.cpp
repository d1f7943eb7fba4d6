// What the main window shares with the screens: the selections of the resource views, the layout of
// a resource list for modification or consultation, the fonts and tables by size class.
#include <gtest/gtest.h>

#include <vector>

#include "GardeCrochet.h"
#include "controls/EtatFenetre.h"
#include "controls/VclListe.h"

namespace tvl {
namespace {

std::vector<uint32_t> Valeurs(const LongSet& s) {
    std::vector<uint32_t> v;
    for (uint32_t i = 1; i <= s.Nombre; ++i) v.push_back(s[i]);
    return v;
}

TEST(SelectionsRessources, EnsembleTrieEtOrdreDeSelection) {
    TSelectionsRessources sel;
    TSelectionRessource& eleves = sel[kVueRessourceEleves];
    // duplicates and zeros dropped; the set sorted, the order of the clicks kept beside it
    eleves.Definir(std::vector<uint32_t>{12, 3, 0, 12, 7});
    EXPECT_EQ(Valeurs(eleves.Ensemble()), (std::vector<uint32_t>{3, 7, 12}));
    EXPECT_EQ(eleves.OrdreSelection(), (std::vector<uint32_t>{12, 3, 7}));
    EXPECT_EQ(eleves.Nombre(), 3u);
    EXPECT_EQ(eleves.Premier(), 12u);
    EXPECT_TRUE(eleves.Contient(7));
    EXPECT_FALSE(eleves.Contient(8));
    // a screen that chooses one pupil makes him the whole selection
    eleves.Remplacer(5);
    EXPECT_EQ(Valeurs(eleves.Ensemble()), (std::vector<uint32_t>{5}));
    EXPECT_EQ(eleves.OrdreSelection(), (std::vector<uint32_t>{5}));
    // from a set: its order
    LongSet s;
    LongSetInitialiser(s);
    LongSetAjouter(9, s);
    LongSetAjouter(2, s);
    sel[kVueRessourceClasses].Definir(s);
    LongSetLiberer(s);
    EXPECT_EQ(sel[kVueRessourceClasses].OrdreSelection(), (std::vector<uint32_t>{2, 9}));
    EXPECT_EQ(sel[kVueRessourceClasses].Premier(), 2u);
    // a number out of range reaches no view and keeps nothing
    sel[42].Definir(std::vector<uint32_t>{1, 2});
    EXPECT_EQ(sel[-1].Nombre(), 0u);
    EXPECT_EQ(sel[0].Nombre(), 0u);
    // closing a base empties every view
    sel.Genre = kVueRessourceClasses;
    sel[kVueRessourceClasses].Ancree = true;
    EXPECT_EQ(&sel.Courante(), &sel[kVueRessourceClasses]);
    sel.Reinitialiser();
    EXPECT_EQ(sel.Genre, 0);
    for (int v = 0; v < kNombreVuesRessources; ++v) {
        EXPECT_EQ(sel[v].Nombre(), 0u) << v;
        EXPECT_FALSE(sel[v].Ancree) << v;
    }
}

TEST(ListesRessources, ModifiableOuConsultationAutantDeFoisQuOnVeut) {
    TVyxStringList liste;
    liste.SetRowCount(10);
    liste.SetFixedRows(1); // the title row
    liste.SetVyxOptions(AvecMultiSelec);
    essai::GardeCrochet<TEtatUtilisateur> garde(EtatUtilisateur);
    EtatUtilisateur = {};

    ConfigurerListeRessourceModifiable(&liste);
    EXPECT_EQ(liste.FixedRows(), 2); // the creation row under the title
    EXPECT_TRUE(liste.VyxOptions() & AvecCreation);
    EXPECT_TRUE(liste.VyxOptions() & AvecSuppression);
    EXPECT_TRUE(liste.VyxOptions() & AvecModification);
    EXPECT_TRUE(liste.VyxOptions() & AvecMultiSelec);
    EXPECT_TRUE(liste.Options() & goEditing);
    EXPECT_TRUE(liste.Editable);
    // twice: still one creation row
    ConfigurerListeRessourceModifiable(&liste);
    EXPECT_EQ(liste.FixedRows(), 2);

    ConfigurerListeRessourceConsultation(&liste);
    EXPECT_EQ(liste.FixedRows(), 1);
    EXPECT_FALSE(liste.VyxOptions() & (AvecCreation | AvecSuppression | AvecModification | AvecDeplacement));
    EXPECT_TRUE(liste.VyxOptions() & AvecMultiSelec); // the user still selects
    EXPECT_FALSE(liste.Options() & goEditing);
    EXPECT_FALSE(liste.Editable);
    ConfigurerListeRessourceConsultation(&liste);
    EXPECT_EQ(liste.FixedRows(), 1);

    // the user's state locked: a list for modification stays read-only
    EtatUtilisateur.Verrouille = true;
    ConfigurerListeRessourceModifiable(&liste);
    EXPECT_EQ(liste.FixedRows(), 1);
    EXPECT_FALSE(liste.VyxOptions() & AvecCreation);
    EXPECT_FALSE(liste.Editable);
    EtatUtilisateur.Verrouille = false;

    // a list with its title row only gets a row more for its creation row
    TVyxStringList vide;
    vide.SetRowCount(1);
    ASSERT_EQ(vide.FixedRows(), 1);
    ConfigurerListeRessourceModifiable(&vide);
    EXPECT_EQ(vide.FixedRows(), 2);
    EXPECT_EQ(vide.RowCount(), 2);
    ConfigurerListeRessourceModifiable(nullptr);
    ConfigurerListeRessourceConsultation(nullptr);
}

TEST(PolicesEtTailles, GrandesPolicesEtTablesParClasse) {
    essai::GardeCrochet<bool> garde(GrandesPolices);
    struct Cas {
        bool grandes;
        int classe, police, creation;
    } cas[] = {{false, 1, 6, 7}, {false, 4, 7, 7}, {false, 6, 8, 7}, {true, 1, 8, 8}, {true, 4, 9, 8}, {true, 6, 10, 8}, {true, 0, 8, 8}, {false, 11, 8, 7}};
    for (const Cas& c : cas) {
        GrandesPolices = c.grandes;
        EXPECT_EQ(TaillePoliceListe(c.classe), c.police) << c.grandes << " " << c.classe;
        EXPECT_EQ(TaillePoliceCreation(), c.creation);
    }
    EXPECT_EQ(HauteurLigneListe(1), 16);
    EXPECT_EQ(HauteurLigneListe(3), 18);
    EXPECT_EQ(HauteurLigneListe(10), 20);
    // the data panel: classes 0..10, held within
    EXPECT_EQ(LargeurPanneauDonnees(0), 900);
    EXPECT_EQ(LargeurPanneauDonnees(1), 400);
    EXPECT_EQ(LargeurPanneauDonnees(6), 900);
    EXPECT_EQ(LargeurPanneauDonnees(10), 1100);
    EXPECT_EQ(LargeurPanneauDonnees(-3), 900);
    EXPECT_EQ(LargeurPanneauDonnees(40), 1100);
    EXPECT_EQ(CouleurAlternanceLignes(false, 0x00EEDDCC), 0x00FFFFFFu);
    EXPECT_EQ(CouleurAlternanceLignes(true, 0x00EEDDCC), 0x00EEDDCCu);
}

} // namespace
} // namespace tvl
