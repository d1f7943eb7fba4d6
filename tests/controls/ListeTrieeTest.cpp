// The list of every screen: header and sort cursors, the sort decision, events under the outer name;
// and the small units around the lists (cell hints, empty sub-view, forms created on demand).
#include <gtest/gtest.h>

#include <QApplication>
#include <string>
#include <vector>

#include "controls/AffichageEnListe.h"
#include "controls/FichesSurDemande.h"
#include "controls/InfoFantomeListe.h"
#include "controls/LiensCoquille.h"
#include "controls/VclListeTriee.h"

namespace tvl {
namespace {

using namespace vcl;

struct Ecran {
    std::unique_ptr<TVyxSortedStringList> l = std::make_unique<TVyxSortedStringList>();
    std::vector<std::string> tris;

    explicit Ecran(int nombreTris) {
        l->Liste->SetBorderStyle(TBorderStyle::bsNone);
        for (const char* n : {"Nom", "Prenom", "Classe"}) l->AjouterColonne(n, 60, nullptr, nullptr, nullptr, nullptr, "");
        l->Liste->SetFixedCols(0);
        l->SetBounds(0, 0, 400, 200);
        l->SetNombreTris(nombreTris);
        l->DefinirLibelleTri(1, "Tri 1");
        l->DefinirLibelleTri(2, "Tri 2");
        l->SurTrierColonnes = [this](TObject* s, TypeTrisChanges t) {
            EXPECT_EQ(s, l.get());
            tris.push_back("trier " + std::to_string(t));
        };
        l->SurInverserTri = [this](TObject*, TypeTrisChanges t) { tris.push_back("inverser " + std::to_string(t)); };
        l->show();
        QApplication::processEvents();
    }

    // Drags the cursor by its picture and drops it at x of the header.
    void Deposer(int curseur, int x) {
        TCurseurTri* c = l->Curseur(curseur);
        c->MouseDown(TMouseButton::mbLeft, 0, 2, 5);
        c->MouseMove(ssLeft, x - c->Left(), 5);
        c->MouseUp(TMouseButton::mbLeft, 0, x - c->Left(), 5);
    }
};

// Column x ranges in the header (no border, 60 pixels and a line each): Nom 0..61, Prenom 62..122, Classe 123..183.

TEST(ListeTriee, NombreTrisEtDisposition) {
    Ecran e(5);
    EXPECT_EQ(e.l->NombreTris(), 2);
    EXPECT_TRUE(e.l->Entete()->Visible());
    EXPECT_EQ(e.l->Liste->Top(), 20);
    e.l->SetNombreTris(-1);
    EXPECT_EQ(e.l->NombreTris(), 0);
    EXPECT_FALSE(e.l->Entete()->Visible());
    EXPECT_EQ(e.l->Liste->Top(), 0);
    EXPECT_EQ(e.l->Liste->Height(), 200);
}

TEST(ListeTriee, UnCurseurDeposeSurUneAutreColonnePuisSurLaSienne) {
    Ecran e(1);
    e.l->DefinirColonneTri(1, "Nom");
    EXPECT_EQ(e.tris, std::vector<std::string>{"trier 1"});
    e.tris.clear();
    e.Deposer(1, 150);
    EXPECT_EQ(e.tris, std::vector<std::string>{"trier 1"});
    EXPECT_EQ(e.l->LireColonneTri(1), "Classe");
    e.tris.clear();
    e.Deposer(1, 140);
    EXPECT_EQ(e.tris, std::vector<std::string>{"inverser 1"});
    // A double click re-sorts.
    e.tris.clear();
    e.l->Curseur(1)->DblClick();
    EXPECT_EQ(e.tris, std::vector<std::string>{"trier 1"});
}

TEST(ListeTriee, DeuxCurseursSEchangent) {
    Ecran e(2);
    e.l->DefinirColonneTri(1, "Nom");
    e.l->DefinirColonneTri(2, "Prenom");
    e.tris.clear();
    e.Deposer(2, 30);
    EXPECT_EQ(e.tris, std::vector<std::string>{"trier 3"});
    EXPECT_EQ(e.l->LireColonneTri(1), "Prenom");
    EXPECT_EQ(e.l->LireColonneTri(2), "Nom");
    EXPECT_EQ(e.l->LireColonneTri(3), "");
}

TEST(ListeTriee, CacherLaColonneDuCurseur) {
    Ecran e(1);
    e.l->DefinirColonneTri(1, "Classe");
    e.tris.clear();
    e.l->AfficherColonne(3, false);
    EXPECT_EQ(e.l->LireColonneTri(1), "Prenom");
    EXPECT_EQ(e.tris, std::vector<std::string>{"trier 1"});
    // Cursor 2 alone never sorts while one cursor is in use.
    e.l->DefinirColonneTri(2, "Nom");
    EXPECT_EQ(e.tris.size(), 1u);
}

TEST(ListeTriee, LesEvenementsSortentSousLeNomDeLaListe) {
    Ecran e(1);
    TObject* vu = nullptr;
    int clics = 0;
    e.l->SurSelection = [&](TObject* s) { vu = s; };
    e.l->OnClick = [&](TObject*) { ++clics; };
    e.l->DefinirNombreLignes(5, 0, 0);
    e.l->Liste->MouseDown(TMouseButton::mbLeft, 0, 100, 40);
    EXPECT_EQ(vu, e.l.get());
    EXPECT_EQ(clics, 1);
    EXPECT_EQ(e.l->LigneSelectionnee(1), 1);
    // Without SurParseur typing moves nothing; without the walk events the routines draw whatever is current.
    char c = 'x';
    e.l->Liste->KeyPress(c);
    EXPECT_EQ(e.l->LigneSelectionnee(1), 1);
}

// ---- Hints of truncated cells ----------------------------------------------------------------

TEST(InfoFantome, TexteTropLargeSeulement) {
    Ecran e(0);
    e.l->DefinirNombreLignes(5, 0, 0);
    TVyxStringList* l = e.l->Liste;
    l->ShowHint = true;
    const int largeurX = l->Canvas().TextWidth("x");
    std::string texte;
    int appels = 0;
    auto routine = [&](int colonne, int ligne, std::string& nom) {
        ++appels;
        l->SetHint(texte);
        nom = l->LireNomColonneAffichee(colonne);
        (void)ligne;
    };
    // Widest text that still fits: column width − 4.
    texte.clear();
    while (l->Canvas().TextWidth(texte + "x") <= 56) texte += "x";
    EXPECT_EQ(AfficherInfoFantomeListeTriee(e.l.get(), 0, 10, 40, routine), 0);
    texte = std::string(60 / largeurX + 2, 'x');
    {
        TInfosDessin i;
        l->CalculerInfosDessin(i);
        const TListCoord c = l->CalculerCelluleDuPoint(10, 40, i);
        ASSERT_EQ(c, (TListCoord{0, 1})) << i.LargeurClient << "x" << i.HauteurClient << " " << l->ShowHint;
    }
    EXPECT_EQ(AfficherInfoFantomeListeTriee(e.l.get(), 0, 10, 40, routine), 1);
    EXPECT_EQ(DerniereCelluleInfoFantome(), (TListCoord{1, 1}));
    EXPECT_EQ(AfficherInfoFantomeListeTriee(e.l.get(), 0, 12, 42, routine), 1);
    EXPECT_EQ(appels, 2);  // the same cell is not asked again
    EXPECT_EQ(AfficherInfoFantomeListeTriee(e.l.get(), 0, 10, 5, routine), 0);  // title row
    EXPECT_EQ(DerniereCelluleInfoFantome(), (TListCoord{0, 0}));
    l->ShowHint = false;
    EXPECT_EQ(AfficherInfoFantomeListeTriee(e.l.get(), 0, 10, 40, routine), 0);
    EXPECT_EQ(appels, 2);
}

// The last cell hinted belongs to its list: another list, or a new one in place of a list gone, under
// the same cell gets its own hint, not the empty one it never set.
TEST(InfoFantome, UneAutreListeSousLaMemeCellule) {
    auto hinter = [](Ecran& e, const std::string& texte) {
        e.l->DefinirNombreLignes(5, 0, 0);
        e.l->Liste->ShowHint = true;
        return AfficherInfoFantomeListeTriee(e.l.get(), 0, 10, 40, [&](int colonne, int, std::string& nom) {
            e.l->Liste->SetHint(texte);
            nom = e.l->Liste->LireNomColonneAffichee(colonne);
        });
    };
    const std::string longue(40, 'x'), autre(40, 'y');
    auto a = std::make_unique<Ecran>(0);
    ASSERT_EQ(hinter(*a, longue), 1);
    Ecran b(0);
    EXPECT_EQ(hinter(b, autre), 1);
    EXPECT_EQ(b.l->Liste->Hint(), autre);
    EXPECT_EQ(a->l->Liste->Hint(), longue) << "the first list keeps its own";
    ASSERT_EQ(hinter(*a, longue), 1);
    a.reset();
    Ecran c(0);
    EXPECT_EQ(hinter(c, autre), 1);
    EXPECT_EQ(c.l->Liste->Hint(), autre);
}

// ---- Empty sub-view --------------------------------------------------------------------------

TEST(AffichageEnListe, OuvrirFermerRouvrir) {
    TVyxPanel hote;
    hote.SetBounds(0, 0, 500, 400);
    FermerVueEnListe();  // closed: nothing
    EXPECT_FALSE(VueEnListeOuverte());
    OuvrirVueEnListe(&hote);
    TFicheAffichageEnListe* premiere = FicheAffichageEnListe;
    TVyxPanel* panneau = premiere->PanelEnListe;
    OuvrirVueEnListe(&hote);
    EXPECT_EQ(FicheAffichageEnListe, premiere);
    EXPECT_EQ(panneau->Parent(), &hote);
    EXPECT_EQ(panneau->Width(), hote.AlignRect().Width());
    FermerVueEnListe();
    EXPECT_EQ(panneau->Parent(), premiere);
    EXPECT_FALSE(DesinscrireFicheOuverte(nullptr));
    OuvrirVueEnListe(&hote);
    EXPECT_NE(FicheAffichageEnListe, nullptr);
    EXPECT_TRUE(VueEnListeOuverte());
    DispositionFenetrePrincipale->ZoneTravail = {800, 600};
    DispositionFenetrePrincipale->ZonePrincipale.Hauteur = 590;
    DispositionFenetrePrincipale->Marge = 4;
    DisposerVueEnListe();
    EXPECT_EQ(DispositionFenetrePrincipale->ZoneLaterale.Hauteur, 580);
    EXPECT_EQ(DispositionFenetrePrincipale->ZonePrincipale.Largeur, 790);
    EXPECT_EQ(DispositionFenetrePrincipale->ZoneInterieure.Largeur, 786);
    EXPECT_EQ(DispositionFenetrePrincipale->ZoneInterieure.Hauteur, 586);
    FermerVueEnListe();
    FinaliserAffichageEnListe();
}

// ---- Forms created on demand -----------------------------------------------------------------

TEST(FichesSurDemande, LibereesALaCreationSuivante) {
    static std::vector<std::string> liberees;
    struct Fiche : TForm {
        std::string nom;
        ~Fiche() override { liberees.push_back(nom); }
    };
    Fiche* a = nullptr;
    Fiche* b = nullptr;
    Fiche* c = nullptr;
    Fiche* etrangere = nullptr;
    EXPECT_FALSE(RelacherFicheSurDemande(&etrangere));
    CreerFicheSurDemande(a);
    a->nom = "a";
    CreerFicheSurDemande(b);
    b->nom = "b";
    EXPECT_TRUE(RelacherFicheSurDemande(&a));
    EXPECT_TRUE(RelacherFicheSurDemande(&b));
    EXPECT_FALSE(RelacherFicheSurDemande(&b));
    EXPECT_NE(a, nullptr);  // still readable until the next creation
    CreerFicheSurDemande(c);
    EXPECT_EQ(liberees, (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(b, nullptr);
    // A caller that frees its form itself takes it out of the queue first.
    EXPECT_TRUE(RelacherFicheSurDemande(&c));
    EXPECT_TRUE(RetirerFicheALiberer(&c));
    EXPECT_FALSE(RetirerFicheALiberer(&c));
    delete c;
    LibererFichesEnAttente();
}

} // namespace
} // namespace tvl
