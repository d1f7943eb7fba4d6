/*
 * Shows, for the teachers selected, a bar graph that holds no figures of its own: it asks for them
 * through callbacks that read the results left by CalculerResultatsProfesseurs. Docking the page
 * sizes the form and then refreshes it; a refresh sets the title, empties the graph, recalculates,
 * and only then gives the graph its new number of columns. Removal goes the other way, emptying
 * the graph before the results and the services list are released. The docking object, the form
 * pointer and the displayed flag are shared by the free functions, and refreshing or sizing does
 * nothing while the page is not shown.
 */
#include "results/core/EcnAffResultatProfesseurGraphique.h"

#include <algorithm>
#include <array>

#include "controls/DessinGraphes.h"
#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/Patience.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "results/graphs/GrapheResultatsProfesseurs.h"
#include "tables/NumerosTables.h"
#include "tables/notes/ListeServices.h"
#include "tables/personnes/TvlProfesseur.h"

namespace tvl {

TFicheAffichageResultatProfesseurGraphique* FicheAffichageResultatProfesseurGraphique = nullptr;
bool GrapheResultatProfesseurAffiche = false;

namespace {

using namespace vcl;

constexpr TColor kGrisZoneFonceeRPG = 7039851; // 107, 107, 107
// the graph's width on the page by the window's width class; the container keeps the teachers
// list's room out of it
constexpr std::array<int, 6> kLargeursGrapheRPG = {400, 420, 520, 700, 880, 1040};

// Built during static initialisation, when no form exists yet. That is why it receives the
// addresses of the form pointer and of the flag rather than their values, and why its handlers get
// the form as a parameter or read the global when they run.
TEcranAncre<TFicheAffichageResultatProfesseurGraphique> ecranGrapheRP = [] {
    using F = TFicheAffichageResultatProfesseurGraphique;
    TEcranAncre<F> e(&FicheAffichageResultatProfesseurGraphique, &GrapheResultatProfesseurAffiche);
    e.Panneaux = {&F::PanelAffichageResultatProfesseurGraphique};
    e.Masquer = true;
    e.SuivreTailleHote = true;
    e.SurPoser = [](F&, QWidget*, int32_t) {
        DimensionnerGrapheResultatProfesseur();
        ActualiserGrapheResultatProfesseur();
    };
    // The columns drop to zero before the data is released, so that the graph has no column left
    // to ask about once the results are gone. Keep this order when adding anything to release.
    e.SurRetirer = [](F& f) {
        f.PanelAffichageResultatProfesseurGraphique->hide();
        f.GrapheBarre->SetNombreColonnes(0);
        LibererResultatsProfesseurs();
        LibererListeServices();
    };
    e.SurRedimensionner = [](F&, QWidget*) { DimensionnerGrapheResultatProfesseur(); };
    return e;
}();

// Every value the graph asks, from the data of the teachers selected.
void BrancherGrapheRP(TVyxGrapheBarre& g) {
    // With the twenty rows set in the constructor, row 0 is titled "20" and row 19 is titled "1".
    g.SurTitreLigne = [](TObject*, int ligne) { return std::to_string(20 - ligne); };
    g.SurInitialiserObjetFils = [](TObject*, int c) {
        const int n = NombreObjetsColonne(c);
        return TypeDecompteObjets{n, n};
    };
    // Looks up the service behind one bar and falls back on an empty record when there is none, so
    // the callbacks below can read its fields without testing for null. It captures nothing, so
    // each callback keeps its own copy.
    auto service = [](int c, int o) {
        static const TypeInfosService vide;
        const TypeInfosService* s = ServiceObjet(c, o);
        return s ? *s : vide;
    };
    g.SurValeurEleveColonne = [service](TObject*, int c, int o) { return service(c, o).Repartition.Moyenne; };
    g.SurMoyenneClasse = [service](TObject*, int c, int o) { return service(c, o).Repartition.Moyenne; };
    g.SurNombreValeurs = [service](TObject*, int c, int o, int ligne) {
        const TypeInfosService s = service(c, o);
        // The row is tested for a negative value before the cast to size_t, which would turn -1
        // into a huge index. A row outside the spread's intervals counts 0.
        return ligne >= 0 && ligne < kNombreIntervallesRepartition ? s.Repartition.Intervalles[size_t(ligne)] : uint16_t(0);
    };
    g.SurValeurHaute = [service](TObject*, int c, int o) { return uint16_t(service(c, o).Repartition.Haute); };
    g.SurValeurBasse = [service](TObject*, int c, int o) { return uint16_t(service(c, o).Repartition.Basse); };
    g.SurMaxValeursIdentiques = [service](TObject*, int c, int o) { return int(service(c, o).Repartition.PlusGrandCompte); };
    // The bar's colour follows the teacher, not the subject, so one teacher keeps the same colour
    // from column to column; a bar with no teacher is white.
    g.SurCouleurObjet = [](TObject*, int c, int o) {
        const TEnseignantResultatsProfesseurs* e = EnseignantObjet(c, o);
        return e ? TColor(e->Couleur) : clWhite;
    };
    g.SurNomEleve = [](TObject*, int c, int o) {
        const TEnseignantResultatsProfesseurs* e = EnseignantObjet(c, o);
        return e ? FormaterNomPrenomProfesseur(e->Professeur, false, true) : std::string();
    };
    g.SurTitreColSup = [service](TObject*, int c, int o) { return service(c, o).LibelleMatiere; };
    g.SurLibelleObjetMultinote = [](TObject*, int c, int o) { return LibelleClasseOuGroupeObjet(c, o); };
    // Blue marks a service given to a group and black one given to a whole class. The label above
    // the bar follows the same test, so the two must change together.
    g.SurCouleurLibelleObjetMultinote = [](TObject*, int c, int o) { return ServiceObjetAvecGroupe(c, o) ? clBlue : clBlack; };
    g.SurCouleurFontLabelSup = [](TObject*, int c, int o) { return ServiceObjetAvecGroupe(c, o) ? clBlue : clBlack; };
    g.SurTitreColInf = [](TObject*, int c, int) {
        const TMetaMatiereResultatsProfesseurs* m = MetaMatiereColonne(c);
        return m ? m->Nom : std::string();
    };
    g.SurCouleurTitreInf = [](TObject*, int c, int) {
        const TMetaMatiereResultatsProfesseurs* m = MetaMatiereColonne(c);
        return m ? TColor(m->Couleur) : clBtnFace;
    };
    // The dark band belongs to the column's level, so this value and the band's label come from
    // the same record. Without a level they are 0 and an empty text.
    g.SurDebutZoneFoncee = [](TObject*, int c) {
        const TNiveauResultatsProfesseurs* n = NiveauColonne(c);
        return n ? n->MoyenneNiveau : TNote(0);
    };
    g.SurLibelleZoneFoncee = [](TObject*, int c) {
        const TNiveauResultatsProfesseurs* n = NiveauColonne(c);
        return n ? n->Nom : std::string();
    };
    g.SurNObjetNoteLie = [](TObject*, int, int) { return 1; };
    g.SurMessageGrapheVide = [](TObject*) { return TraduireCle("EcnAffResultatProfesseurGraphiquePasNoteSaisiePourPeriodeSelect"); };
}

} // namespace

void TPanelFondGrapheProfesseur::Paint() {
    DessinerDegradeVertical(Canvas(), ClientRect(), clWhite, TColor(0x808080));
}

TFicheAffichageResultatProfesseurGraphique::TFicheAffichageResultatProfesseurGraphique(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheAffichageResultatProfesseurGraphique");
    SetCaption("FicheAffichageResultatProfesseurGraphique");
    PanelAffichageResultatProfesseurGraphique = vcl::Child<TVyxPanel>(this, "PanelAffichageResultatProfesseurGraphique");
    PanelAffichageResultatProfesseurGraphique->SetBevelOuter(TBevelCut::bvNone);
    PanelAffichageResultatProfesseurGraphique->OnPreResize = [this](TObject*) { PanelAffichageResultatProfesseurGraphiquePreResize(); };
    PanelTitreMoyenne = vcl::Child<TVyxPanel>(PanelAffichageResultatProfesseurGraphique, "PanelTitreMoyenne");
    PanelTitreMoyenne->SetCaption("");
    PanelTitreMoyenne->Font().SetStyle(fsBold);
    PanelFondGraphe = vcl::Child<TPanelFondGrapheProfesseur>(PanelAffichageResultatProfesseurGraphique, "PanelFondGraphe");
    PanelFondGraphe->SetBevelOuter(TBevelCut::bvNone);
    GrapheBarre = vcl::Child<TVyxGrapheBarre>(PanelFondGraphe, "GrapheBarre");
    GrapheBarre->SetAlign(TAlign::alClient);
    GrapheBarre->SetDblLabelColonne(true);
    GrapheBarre->SetMargeGauche(20);
    GrapheBarre->SetMargeBasse(30);
    GrapheBarre->SetLargeurColonneDefaut(50);
    GrapheBarre->SetMinLargeurColonne(50);
    GrapheBarre->SetHauteurLigne(27);
    GrapheBarre->SetMinHauteurLigne(15);
    // The row count goes with SurTitreLigne, which subtracts the row from 20: another count here
    // would shift the titles away from their rows.
    GrapheBarre->SetNombreLignes(20);
    GrapheBarre->SetLignesVisibles(20);
    GrapheBarre->SetMaxColonnesVisibles(10);
    GrapheBarre->CouleurZoneFoncee = kGrisZoneFonceeRPG;
    GrapheBarre->CouleurValeurFond = clBlack;
    GrapheBarre->CouleurInfoMultiNote = clAqua;
    GrapheBarre->CouleurFondMultiNote = clWhite;
    GrapheBarre->CouleurObjetMoyenne = clRed;
    GrapheBarre->CouleurLibelleFond = clWhite;
    // Only the callbacks are connected here. No column is declared yet, and the results are
    // calculated at the first refresh.
    BrancherGrapheRP(*GrapheBarre);
}

TFicheAffichageResultatProfesseurGraphique::~TFicheAffichageResultatProfesseurGraphique() {
    // The global is cleared only if it still designates this form, so destroying an older form
    // does not lose a newer one.
    if (FicheAffichageResultatProfesseurGraphique == this) FicheAffichageResultatProfesseurGraphique = nullptr;
}

// Places the title and the graph by hand. For a panel of 600 by 400 the title takes 595 by 20, and
// the graph starts at 25 with a height of 370, which leaves 5 at the right and at the bottom. The
// lower bound of 0 covers a panel smaller than these margins.
void TFicheAffichageResultatProfesseurGraphique::PanelAffichageResultatProfesseurGraphiquePreResize() {
    const int w = PanelAffichageResultatProfesseurGraphique->Width(), h = PanelAffichageResultatProfesseurGraphique->Height();
    PanelTitreMoyenne->SetBounds(0, 0, std::max(0, w - 5), 20);
    PanelFondGraphe->SetBounds(0, 25, std::max(0, w - 5), std::max(0, h - 30));
}

void TFicheAffichageResultatProfesseurGraphique::ActualiserTitre() {
    const std::vector<uint32_t>& choisis = SelectionRessources[kVueRessourceProfesseurs].OrdreSelection();
    std::string titre;
    if (choisis.empty()) titre = TraduireCle("EcnAffResultatProfesseurGraphiqueSelectionnerProfesseur");
    else if (choisis.size() == 1)
        titre = TraduireCle("EcnAffResultatProfesseurGraphiqueMoyDesClasses") + " " + FormaterNomPrenomProfesseur(choisis.front(), false, true);
    else titre = TraduireCle("EcnAffResultatProfesseurGraphiqueMoyDesClassesDesProfsSelect");
    PanelTitreMoyenne->SetCaption(titre);
}

void ActiverGrapheResultatProfesseur(QWidget* hote) { ecranGrapheRP.Afficher(hote); }

void DesactiverGrapheResultatProfesseur() { ecranGrapheRP.Retirer(); }

void ActualiserGrapheResultatProfesseur() {
    TFicheAffichageResultatProfesseurGraphique* f = FicheAffichageResultatProfesseurGraphique;
    if (!GrapheResultatProfesseurAffiche || !f) return;
    PatienterPendantProcedure(TraduireCle("TvlConstTraitementEnCours"), [f] {
        f->ActualiserTitre();
        TVyxGrapheBarre& g = *f->GrapheBarre;
        // The old columns go before the recalculation replaces the data they were drawn from. The
        // new count can only be read afterwards, since it comes from the new results, and the
        // display options are set before it.
        g.SetNombreColonnes(0);
        CalculerResultatsProfesseurs();
        g.AvecMultiNotes = true;
        g.AvecZoneFoncee = true;
        g.AvecMoyenneClasse = false;
        g.SetNombreColonnes(NombreColonnesResultats());
        g.InitialiserObjetsFils();
    });
}

void DimensionnerGrapheResultatProfesseur() {
    TFicheAffichageResultatProfesseurGraphique* f = FicheAffichageResultatProfesseurGraphique;
    QWidget* hote = ecranGrapheRP.Hote();
    if (!GrapheResultatProfesseurAffiche || !f || !hote) return;
    // The width class runs from 1 to 6 and the table from 0 to 5: class 3 reads index 2, giving
    // 520. A class of 0 is brought up to 1 (400) and one of 9 down to 6 (1040), so the index stays
    // within the table.
    if (DispositionFenetrePrincipale)
        DispositionFenetrePrincipale->ZoneSousVue.Largeur =
            kLargeursGrapheRPG[size_t(std::clamp(DispositionFenetrePrincipale->ClasseLargeur, 1, 6) - 1)];
    f->PanelAffichageResultatProfesseurGraphique->SetBounds(0, 0, hote->width(), hote->height());
    // Called directly so that the title and the graph are placed even if the panel already had
    // this size.
    f->PanelAffichageResultatProfesseurGraphiquePreResize();
}

void FinaliserGrapheResultatProfesseur() {
    ecranGrapheRP.Finaliser();
    LibererResultatsProfesseurs();
}

} // namespace tvl
