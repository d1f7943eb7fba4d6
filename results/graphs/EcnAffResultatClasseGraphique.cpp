/*
 * Shows class results as bar, radar, gap and evolution graphs, one to four at a time, in a docked
 * view that can fill the screen. A refresh goes through ActualiserGrapheResultats: it rebuilds the
 * shared graph tables, lets AjusterGenresGraphe trim the kinds shown, then sets the counts of the
 * four controls and lays them out. The controls get their values through callbacks that look up
 * the tables by column and index, so their column counts must match the tables and drop to 0
 * before a rebuild. GraphesAffiches holds the kinds shown, in the order of their places on screen.
 * InitialiserGrapheResultatClasse connects the view to the results container, the options and the
 * pupil selection, and FinaliserGrapheResultatClasse ends it.
 */
#include "results/graphs/EcnAffResultatClasseGraphique.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "controls/AdministrationPourEcrans.h"
#include "controls/DessinGraphes.h"
#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/Patience.h"
#include "dialogs/AffichagePeriode.h"
#include "dialogs/ElevesPanel.h"
#include "dialogs/PanelEleves.h"
#include "people/ListesRessources.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "results/core/EcnAffResultatGroupeClasse.h"
#include "results/graphs/FicheOptionGraphe.h"
#include "results/graphs/OptionsGraphe.h"
#include "tables/NumerosTables.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/notes/TableauResultats.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"

namespace tvl {

// Null while no form exists; the form's destructor sets it back to null, so the functions at the
// end of the code test it before use.
TFicheAffichageResultatClasseGraphique* FicheAffichageResultatClasseGraphique = nullptr;
// Refreshes, resizes and the options' answer do nothing while this is false; showing the view
// builds the data then.
bool GrapheResultatClasseAffiche = false;
// The calls that leave this view: curves, school life and pupil photos.
ResultatsPourGraphesClasse BranchementsGraphes;

namespace {

using namespace vcl;

// Indexed by the main window's width class, 0 to 7, in DimensionnerGrapheResultatClasse; a new
// width needs the clamp there changed too.
constexpr std::array<int, 8> kLargeursRCG = {15, 400, 500, 600, 800, 1000, 1200, 1500};
// An upper limit: the docked pupil panel takes a quarter of the width up to this, so 150 of 600
// but 180 of 1000.
constexpr int kLargeurElevesRCG = 180;
// In the order of the graph kinds, kind 1 being index 0. The words become part of button names and
// translation keys, so changing one breaks its lookups.
const char* const kNomsGenresRCG[4] = {"Barre", "Araignee", "Bloc", "Evolution"};

std::string TexteNoteRCG(TNote v) {
    // Values from this code upwards are not marks and give no text.
    if (v >= kPremierCodeRepartition) return "";
    const int c = NoteCentiemes(v);
    // Both decimals are written one digit at a time, which keeps the leading zero: 12 units and 5
    // hundredths give "12.05".
    return std::to_string(NoteUnites(v)) + "." + char('0' + c / 10) + char('0' + c % 10);
}

// Meant for real marks; the gap callback sets the codes aside before calling it.
double NoteEnLignesRCG(TNote v) { return NoteUnites(v) + NoteCentiemes(v) / 100.0; }

std::vector<uint32_t> ElevesChoisisRCG() {
    std::vector<uint32_t> v;
    // Zeros are empty places in the comparison and are skipped. The order is kept, so the first
    // element is the first pupil chosen.
    for (uint32_t e : ElevesCompares())
        if (e) v.push_back(e);
    return v;
}

// Judged by the data built, not by the current selection, so the callbacks agree with what the
// tables hold even when the selection has just changed.
bool ModeElevesRCG() { return !ElevesDonneesGraphe().empty(); }

// No teacher, or the head teacher of the first displayed class, or a teacher who sees every result.
bool DroitRadarEcartRCG() {
    if (!ModeEnseignant()) return true;
    if (AdministrationEcrans.AutoriseAccesTousResultats()) return true;
    // These are the classes of the last build, so the right must be asked after
    // ConstruireDonneesGraphe. Of several classes the first alone counts.
    const std::vector<uint32_t>& classes = ClassesDonneesGraphe();
    if (classes.empty()) return false;
    if (auto c = LireEnregistrement<Classe>(classes.front()))
        return c->ProfPrincipal == ProfesseurConnecte || c->ProfPrincipal2 == ProfesseurConnecte;
    return false;
}

// Head teacher of no class and no right to the others' results: the radar and gap buttons go.
bool BoutonsRadarEcartVisiblesRCG() {
    // Asked once, when the form is created, to hide the buttons; DroitRadarEcartRCG is asked at
    // each refresh and greys them for the classes shown.
    if (!ModeEnseignant()) return true;
    return ProfesseurConnecteEstProfPrincipal || AdministrationEcrans.AutoriseAccesTousResultats();
}

// The docked period chooser's list: the evolution graph alone runs over every period itself.
void ActiverListePeriodesRCG(bool active) {
    if (FicheAffichagePeriode && FicheAffichagePeriode->CBPeriode) FicheAffichagePeriode->CBPeriode->SetEnabled(active);
}

// The classes list's changes, followed while the view is docked.
QMetaObject::Connection suiviClassesRCG;

// Describes the docking of the view: how it is placed in a host, shown, removed and resized. It is
// given the addresses of the form pointer and of the shown flag, not their values, because no form
// exists yet when this is built at start-up.
TEcranAncre<TFicheAffichageResultatClasseGraphique> ecranRCG = [] {
    using F = TFicheAffichageResultatClasseGraphique;
    TEcranAncre<F> e(&FicheAffichageResultatClasseGraphique, &GrapheResultatClasseAffiche);
    e.Panneaux = {&F::PanelAffichageResultatClasseGraphique};
    e.Masquer = true;
    e.SuivreTailleHote = true;
    e.SurPoser = [](F& f, QWidget*, int32_t) {
        MoyennesGeneralesClasseGraphe.clear();
        MoyennesGeneralesEleveGraphe.clear();
        // Forgets any earlier host, so that leaving full screen cannot put the panel back into it.
        f.ParentSauve = nullptr;
        MarquerEmplacementPanelEleves(f.PanelEleves);
        AfficherPanelElevesSelection(f.PanelEleves);
        // The form is the connection's context, so Qt drops the connection if the form is
        // destroyed first. Without a classes list nothing is followed.
        if (TFicheListeRessources* liste = FicheListeClasses())
            suiviClassesRCG = QObject::connect(liste->Liste, &QListWidget::itemSelectionChanged, &f, [] { ActualiserGrapheResultats(); });
        DimensionnerGrapheResultatClasse();
    };
    e.SurAfficher = [](F&, QWidget*, int32_t) {
        // The pupil panel is refreshed first, since the graphs are then built for the pupils
        // chosen.
        if (PanelElevesSelectionAffiche) ActualiserPanelElevesSelection(true);
        ActualiserGrapheResultats();
    };
    e.SurRetirer = [](F& f) {
        // Cut first, so that a change in the classes list cannot rebuild the graphs while the view
        // is being taken down.
        QObject::disconnect(suiviClassesRCG);
        // The period chooser is not this view's own, and the evolution graph may have left it
        // disabled.
        ActiverListePeriodesRCG(true);
        // Leaving full screen moves the panel back to its host and hides the form; otherwise the
        // form would stay on screen after the view has gone.
        if (f.PleinEcran) f.BtnPleinEcranClick();
        f.PanelAffichageResultatClasseGraphique->hide();
        if (PanelElevesSelectionAffiche) RetirerPanelElevesSelection();
        // The columns go before the tables are freed, or a repaint in between would ask for
        // records that no longer exist.
        f.GrapheBarre->SetNombreColonnes(0);
        f.GrapheEvolution->SetNombreColonnes(0);
        f.GrapheBloc->SetNombreColonnes(0);
        LibererTablesGraphe();
        BranchementsGraphes.LibererPhoto();
    };
    e.SurRedimensionner = [](F&, QWidget*) { DimensionnerGrapheResultatClasse(); };
    return e;
}();

// Settings shared by the bar and evolution graphs. Both are given 20 lines, one per point of the
// scale, which the line titles rely on when they print 20 minus the line number.
void ConfigurerBarreRCG(TVyxGrapheBarre& g, int lignes, int visibles, int hauteur) {
    g.SetDblLabelColonne(true);
    g.SetMargeGauche(20);
    g.SetMargeBasse(30);
    g.SetLargeurColonneDefaut(50);
    g.SetMinLargeurColonne(50);
    g.SetMaxColonnesVisibles(12);
    g.SetNombreLignes(lignes);
    g.SetMaxLignesVisibles(visibles);
    g.SetLignesVisibles(visibles);
    g.SetHauteurLigne(hauteur);
    g.SetMinHauteurLigne(5);
    g.CouleurZoneFoncee = TColor(0x6B6B6B);
    g.CouleurValeurFond = clBlack;
    g.CouleurInfoMultiNote = clAqua;
    g.CouleurFondMultiNote = clWhite;
    g.CouleurObjetMoyenne = clRed;
    g.CouleurLibelleFond = clWhite;
    g.CurseurObjetFils = crHandPoint;
}

// Escape in the form or in either combo box leaves full screen.
class FiltreEchapRCG : public QObject {
public:
    // The form owns the filter as its QObject parent, so the filter never outlives the pointer it
    // keeps.
    FiltreEchapRCG(TFicheAffichageResultatClasseGraphique* f) : QObject(f), f_(f) {}
    bool eventFilter(QObject*, QEvent* e) override {
        // Everything but Escape in full screen is passed on, so the combo boxes keep their other
        // keys and Escape keeps its usual effect while docked.
        if (e->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(e)->key() != Qt::Key_Escape || !f_->PleinEcran) return false;
        f_->BtnPleinEcranClick();
        // Swallows the key, so the combo box that had the focus does not handle the same Escape as
        // well.
        return true;
    }

private:
    TFicheAffichageResultatClasseGraphique* f_;
};

std::string MessageVideRCG(TObject*) { return TraduireCle("EcnAffResultatClasseGraphiqueAucuneNote"); }

void OuvrirCourbeRCG(const TEntreeGraphe& e) {
    // An entry without a service has no marks behind it, so a double click on it opens nothing.
    if (e.Service) BranchementsGraphes.OuvrirCourbeEntree(e);
}

// The entry under an object of the bar graph: a pupil's bar in pupil mode, else the entry's.
TEntreeGraphe EntreeObjetRCG(int c, int o) { return ModeElevesRCG() ? ValeurEleveColonne(c, o).Entree : EntreeColonne(c, o); }

// Connects the bar graph to the result tables. In each callback c is a column, and o an object in
// it: a pupil's bar when the data has pupils, otherwise an entry. The tables are looked up at call
// time, so a rebuild needs no new connection.
void BrancherBarreRCG(TVyxGrapheBarre& g) {
    g.SurTitreLigne = [](TObject*, int ligne) { return std::to_string(20 - ligne); };
    g.SurValeurEleveColonne = [](TObject*, int c, int o) {
        if (ModeElevesRCG()) {
            const TValeurEleveGraphe v = ValeurEleveColonne(c, o);
            return v.Eleve ? v.Eleve->Valeur : kNoteSansValeur;
        }
        const TEntreeGraphe e = EntreeColonne(c, o);
        return e.Service ? e.Service->Repartition.Moyenne : kNoteSansValeur;
    };
    // Gives an entry without a service an empty distribution, so the callbacks built on it need no
    // test of their own.
    auto repartition = [](int c, int o) {
        static const TypeRepartitionNotes vide;
        const TEntreeGraphe e = EntreeColonne(c, o);
        return e.Service ? e.Service->Repartition : vide;
    };
    g.SurMoyenneClasse = [repartition](TObject*, int c, int o) { return repartition(c, o).Moyenne; };
    g.SurNombreValeurs = [repartition](TObject*, int c, int o, int i) {
        // The interval is checked here because it indexes a fixed-size table.
        return i >= 0 && i < kNombreIntervallesRepartition ? repartition(c, o).Intervalles[size_t(i)] : uint16_t(0);
    };
    g.SurValeurHaute = [repartition](TObject*, int c, int o) { return uint16_t(repartition(c, o).Haute); };
    g.SurValeurBasse = [repartition](TObject*, int c, int o) { return uint16_t(repartition(c, o).Basse); };
    g.SurMaxValeursIdentiques = [repartition](TObject*, int c, int o) { return int(repartition(c, o).PlusGrandCompte); };
    g.SurNObjetNoteLie = [](TObject*, int c, int o) {
        const TEntreeGraphe e = EntreeColonne(c, o);
        // The bars standing under one entry: one per pupil of its service, and at least 1, since
        // without pupils the entry still has its average's bar. Three pupils give 3, none gives 1.
        return e.Service ? std::max(1, int(e.Service->Eleves.size())) : 1;
    };
    g.SurInitialiserObjetFils = [](TObject*, int c) {
        const int entrees = NombreEntreesColonne(c);
        // The first count is the bars, the second the entries that carry the upper titles. Without
        // pupils the two are equal, one bar per entry.
        return TypeDecompteObjets{ModeElevesRCG() ? CompterObjetsGraphe(c) : entrees, entrees};
    };
    g.SurCouleurObjet = [](TObject*, int c, int o) {
        if (ModeElevesRCG()) {
            const TValeurEleveGraphe v = ValeurEleveColonne(c, o);
            return v.Eleve ? TColor(v.Eleve->Couleur) : clWhite;
        }
        const TEntreeGraphe e = EntreeColonne(c, o);
        return e.Ressource ? TColor(e.Ressource->Couleur) : clWhite;
    };
    g.SurNomEleve = [](TObject*, int c, int o) {
        if (ModeElevesRCG()) {
            const TValeurEleveGraphe v = ValeurEleveColonne(c, o);
            return v.Eleve ? v.Eleve->Nom : std::string();
        }
        const TEntreeGraphe e = EntreeColonne(c, o);
        return e.Ressource ? e.Ressource->Nom : std::string();
    };
    // TColor is laid out blue, green, red, so 0xFF0000 is blue: group entries have blue labels,
    // the others black ones.
    auto couleurGroupe = [](TObject*, int c, int o) { return EntreeEstDeGroupe(EntreeColonne(c, o)) ? TColor(0xFF0000) : TColor(0); };
    g.SurCouleurFontLabelSup = couleurGroupe;
    g.SurCouleurLibelleObjetMultinote = couleurGroupe;
    g.SurLibelleObjetMultinote = [](TObject*, int c, int o) {
        const TEntreeGraphe e = EntreeColonne(c, o);
        // Only a group's entry is labelled; a whole class's gets an empty text.
        return EntreeEstDeGroupe(e) ? e.Ressource->Nom : std::string();
    };
    g.SurTitreColInf = [](TObject*, int c, int) {
        const TEnregistrementGrapheResultats* r = ColonneGraphe(c);
        return r ? r->MetaMatiere.Nom : std::string();
    };
    g.SurCouleurTitreInf = [](TObject*, int c, int) {
        const TEnregistrementGrapheResultats* r = ColonneGraphe(c);
        return r ? TColor(r->MetaMatiere.Couleur) : clBtnFace;
    };
    g.SurTitreColSup = [](TObject*, int c, int o) {
        const TEntreeGraphe e = EntreeColonne(c, o);
        return e.Matiere ? e.Matiere->Libelle : std::string();
    };
    g.SurDebutZoneFoncee = [](TObject*, int c) {
        const TEnregistrementGrapheResultats* r = ColonneGraphe(c);
        // The shaded band starts at the level's average for this subject;
        // ConfigurerGraphesResultats decides whether it is drawn at all.
        return r ? r->Niveau.MoyenneNiveau : TNote(0);
    };
    g.SurLibelleZoneFoncee = [](TObject*, int c) {
        const TEnregistrementGrapheResultats* r = ColonneGraphe(c);
        return r ? r->Niveau.Libelle : std::string();
    };
    g.SurMessageGrapheVide = MessageVideRCG;
    // Goes through EntreeObjetRCG because o counts pupils' bars in pupil mode, and used as an
    // entry's index it would open the wrong curve.
    g.OnDblClickObjet = [](TObject*, int c, int o) { OuvrirCourbeRCG(EntreeObjetRCG(c, o)); };
}

// The block of rank r of a column: a pupil's value against its entry's average, or the entry's
// average against the level's.
struct BlocRCG {
    TEntreeGraphe Entree;
    // Null when the data has no pupil; the callbacks use this to tell a pupil's gap from a
    // class's.
    const TypeInfosEleveGraphe* Eleve = nullptr;
};
BlocRCG BlocDeRCG(int c, int r) {
    if (ModeElevesRCG()) {
        const TValeurEleveGraphe v = ValeurEleveColonne(c, r);
        return {v.Entree, v.Eleve};
    }
    return {EntreeColonne(c, r), nullptr};
}

void BrancherBlocRCG(TVyxGrapheBloc& g) {
    // Returns a gap in points. A pupil is set against the average of his entry, an entry against
    // the level's average for the subject. 65531 is returned instead when the entry has no service
    // or one side is no mark, and the graph must not take it for a gap.
    g.SurValeurBloc = [](TObject*, int c, int r) {
        const BlocRCG b = BlocDeRCG(c, r);
        if (!b.Entree.Service) return 65531.0;
        TNote valeur, reference;
        if (b.Eleve) {
            valeur = b.Eleve->Valeur;
            reference = b.Entree.Service->Repartition.Moyenne;
        } else {
            valeur = b.Entree.Service->Repartition.Moyenne;
            const TEnregistrementGrapheResultats* rec = ColonneGraphe(c);
            reference = rec ? rec->Niveau.MoyenneNiveau : TNote(0);
        }
        // a reference that is no mark gives no gap either
        if (valeur > 65530 || reference >= kPremierCodeRepartition) return 65531.0;
        // Converted to points before subtracting: 12.50 against 11.00 gives 1.5, and a value under
        // its reference gives a negative gap.
        return NoteEnLignesRCG(valeur) - NoteEnLignesRCG(reference);
    };
    g.SurNombreBlocColonne = [](TObject*, int c) {
        // Must count the same objects that BlocDeRCG indexes, pupils' values or entries according
        // to the mode.
        return uint32_t(ModeElevesRCG() ? int(ValeursElevesColonne(c).size()) : NombreEntreesColonne(c));
    };
    g.SurTitreLigne = [&g](TObject*, int ligne) {
        const int m = g.NombreLignes() / 2;
        return ligne < m ? "+" + std::to_string(m - ligne) : ligne > m ? "-" + std::to_string(ligne - m) : std::string("0");
    };
    g.SurTitreColSup = [](TObject*, int c, int r) {
        const BlocRCG b = BlocDeRCG(c, r);
        return b.Entree.Matiere ? b.Entree.Matiere->Libelle : std::string();
    };
    g.SurCouleurBloc = [](TObject*, int c, int r) {
        const BlocRCG b = BlocDeRCG(c, r);
        // For a class or a single pupil the blocks take the subject's colour; with several pupils
        // each has his own, which tells them apart within a column.
        if (ElevesDonneesGraphe().size() <= 1) {
            const TEnregistrementGrapheResultats* rec = ColonneGraphe(c);
            return rec ? TColor(rec->MetaMatiere.Couleur) : clBlack;
        }
        return b.Eleve ? TColor(b.Eleve->Couleur) : clBlack;
    };
    g.SurLibelleBloc = [](TObject*, int c, int r) {
        const bool plusieursEleves = ElevesDonneesGraphe().size() > 1;
        const bool plusieursClasses = ClassesDonneesGraphe().size() > 1 && ElevesDonneesGraphe().empty();
        // One pupil or one class needs no name on its blocks, as the title already gives it.
        if (!plusieursEleves && !plusieursClasses) return std::string();
        const BlocRCG b = BlocDeRCG(c, r);
        if (b.Eleve) return b.Eleve->Nom;
        return b.Entree.Ressource ? b.Entree.Ressource->Nom : std::string();
    };
    g.SurAccederTexteCentre = [](TObject*, int c, int r) {
        const BlocRCG b = BlocDeRCG(c, r);
        // The text is the reference the gap is measured from: the level's average for classes, the
        // class's for a single pupil. With several pupils no text is given.
        if (ElevesDonneesGraphe().empty() && OptionGrapheActive(kOptionGrapheMoyenneNiveau)) {
            const TEnregistrementGrapheResultats* rec = ColonneGraphe(c);
            return rec ? TexteNoteRCG(rec->Niveau.MoyenneNiveau) : std::string();
        }
        if (ElevesDonneesGraphe().size() == 1 && OptionGrapheActive(kOptionGrapheMoyenneClasse) && b.Entree.Service)
            return TexteNoteRCG(b.Entree.Service->Repartition.Moyenne);
        return std::string();
    };
    g.SurCouleurOrigine = [](TObject*) {
        const bool option = OptionGrapheActive(kOptionGrapheMoyenneNiveau) || OptionGrapheActive(kOptionGrapheMoyenneClasse);
        return ElevesDonneesGraphe().size() <= 1 && option ? TColor(255) : clWhite;
    };
    g.SurMessageGrapheVide = MessageVideRCG;
    g.OnDblClickObjet = [](TObject*, int c, int r) { OuvrirCourbeRCG(BlocDeRCG(c, r).Entree); };
}

// The radar is a single column whose sectors are the axes, so the column and row arguments are
// ignored and i, the axis, selects the value.
void BrancherSecteurRCG(TVyxGrapheSecteur& g) {
    g.SurLibelleAxe = [](TObject*, int, int, int i) { return LibelleAxe(i); };
    g.SurCouleurAxe = [](TObject*, int, int, int i) { return TColor(CouleurAxe(i)); };
    g.SurCouleurFontAxe = [](TObject*, int, int, int i) { return TColor(CouleurFontAxe(i)); };
    g.SurValeurClasse = [](TObject*, int, int, int i) { return ValeurClasseAxe(i); };
    // Without pupils the class's values stand in for the pupil's, so the main outline is still
    // drawn.
    g.SurValeurEleve = [](TObject*, int, int, int i) { return ModeElevesRCG() ? ValeurEleveAxe(i) : ValeurClasseAxe(i); };
    // One figure is shown, so the first general average is taken, or 0 when none was built.
    g.SurValeurMoyGeneClasse = [](TObject*) { return MoyennesGeneralesClasseGraphe.empty() ? TNote(0) : MoyennesGeneralesClasseGraphe.front(); };
    g.SurValeurMoyGeneEleve = [](TObject*) { return MoyennesGeneralesEleveGraphe.empty() ? TNote(0) : MoyennesGeneralesEleveGraphe.front(); };
    g.SurMessageGrapheVide = MessageVideRCG;
    g.OnDblClick = [&g](TObject*) {
        // The mouse is read in screen coordinates and brought into the drawing area. The left
        // margin is then taken off x, and the sector found there serves as the axis number.
        const QPoint p = g.ZoneGraphique()->mapFromGlobal(QCursor::pos());
        OuvrirCourbeRCG(AxeGraphe(g.SecteurSousPoint({p.x() - g.MargeGauche(), p.y()})).Entree);
    };
}

// The evolution: one bar per period of each service of the column.
struct PeriodeRCG {
    // Both pointers lead into the evolution table, so they hold until the next build and must not
    // be kept beyond the callback.
    const TypeInfosServiceEleve* Service = nullptr;
    const TypeInfosPeriodeGraphe* Periode = nullptr;
};
PeriodeRCG PeriodeDeRCG(int c, int o) {
    const TEnregistrementGrapheEvolution* r = ColonneEvolution(c);
    if (!r || o < 0) return {};
    // Turns a bar's number within the column into a service and a period by taking off each
    // service's periods in turn. With 3 periods per service, bar 4 passes the first service,
    // becomes 1, and is the second period of the second service. A number past the last bar gives
    // an empty result.
    for (const TypeInfosServiceEleve& s : r->Services) {
        if (o < int(s.Periodes.size())) return {&s, &s.Periodes[size_t(o)]};
        o -= int(s.Periodes.size());
    }
    return {};
}

void BrancherEvolutionRCG(TVyxGrapheBarre& g) {
    g.SurInitialiserObjetFils = [](TObject*, int c) {
        const TEnregistrementGrapheEvolution* r = ColonneEvolution(c);
        const int services = r ? int(r->Services.size()) : 0;
        // Bars first, then services: 2 services over 3 periods give 6 bars under 2 titles. This
        // matches PeriodeDeRCG as long as each service holds one element per period.
        return TypeDecompteObjets{services * NombrePeriodesEvolution(), services};
    };
    g.SurNObjetNoteLie = [](TObject*, int, int) { return NombrePeriodesEvolution(); };
    g.SurValeurEleveColonne = [](TObject*, int c, int o) {
        const PeriodeRCG p = PeriodeDeRCG(c, o);
        return p.Periode ? p.Periode->Valeur : kNoteSansValeur;
    };
    g.SurNomEleve = [](TObject*, int c, int o) {
        const PeriodeRCG p = PeriodeDeRCG(c, o);
        return p.Periode ? p.Periode->Libelle : std::string();
    };
    g.SurCouleurObjet = [](TObject*, int c, int o) {
        if (OptionGrapheActive(kOptionGrapheCouleursMatiere)) {
            const TEnregistrementGrapheEvolution* r = ColonneEvolution(c);
            return r ? TColor(r->MetaMatiere.Couleur) : clWhite;
        }
        // At least 1, since the line below takes a remainder by it.
        const int n = std::max(1, NombrePeriodesEvolution());
        // The first remainder is the period's place within its service, the second cycles through
        // three colours: with 4 periods, bar 7 is place 3 and takes colour 0.
        return TColor(AffichagePeriodes.Couleurs[size_t((o % n) % 3)]);
    };
    g.SurCouleurTitreInf = [](TObject*, int c, int) {
        const TEnregistrementGrapheEvolution* r = ColonneEvolution(c);
        return r ? TColor(r->MetaMatiere.Couleur) : clBtnFace;
    };
    g.SurTitreColInf = [](TObject*, int c, int) {
        const TEnregistrementGrapheEvolution* r = ColonneEvolution(c);
        return r ? r->MetaMatiere.Nom : std::string();
    };
    g.SurTitreColSup = [](TObject*, int c, int o) {
        const TEnregistrementGrapheEvolution* r = ColonneEvolution(c);
        // Here o counts services, not bars, because the upper titles follow the second figure of
        // SurInitialiserObjetFils.
        return r && o >= 0 && o < int(r->Services.size()) ? r->Services[size_t(o)].Matiere : std::string();
    };
    g.SurTitreLigne = [](TObject*, int ligne) { return std::to_string(20 - ligne); };
    // This graph has no distribution and no class average to show, so the callbacks for them
    // answer 0.
    auto zero = [](TObject*, int, int) { return uint16_t(0); };
    g.SurMaxValeursIdentiques = [](TObject*, int, int) { return 0; };
    g.SurValeurBasse = zero;
    g.SurValeurHaute = zero;
    g.SurMoyenneClasse = zero;
    g.SurNombreValeurs = [](TObject*, int, int, int) { return uint16_t(0); };
    g.SurMessageGrapheVide = MessageVideRCG;
    g.OnDblClickObjet = [](TObject*, int c, int o) {
        const PeriodeRCG p = PeriodeDeRCG(c, o);
        const TEnregistrementGrapheEvolution* r = ColonneEvolution(c);
        // A curve belongs to a pupil, so without pupils the double click does nothing; otherwise
        // it opens for the first one.
        if (p.Service && r && !ElevesDonneesGraphe().empty())
            BranchementsGraphes.OuvrirCourbeEleve(ElevesDonneesGraphe().front(), p.Service->ServicePrincipal, r->MetaMatiere.Couleur);
    };
}

TVyxSpeedButton* BoutonRCG(QWidget* parent, const std::string& nom, const std::string& texte, const std::string& bulle) {
    TVyxSpeedButton* b = vcl::Child<TVyxSpeedButton>(parent, nom);
    b->SetCaption(texte);
    b->SetHint(TraduireCle(bulle));
    return b;
}

std::string NomEleveRCG(uint32_t eleve) {
    std::string t;
    LireNomPrenomEleve(eleve, t);
    return t;
}

std::string NomClasseRCG(uint32_t classe) {
    if (auto c = LireEnregistrement<Classe>(classe)) return c->Nom.Texte();
    return "";
}

// Shows the photo of the first pupil chosen, or passes 0 when there is none. Docked and full
// screen each have their own flag, so a photo shown in one state need not appear in the other.
void MontrerPhotoRCG(const TFicheAffichageResultatClasseGraphique& f) {
    const std::vector<uint32_t> eleves = ElevesChoisisRCG();
    const bool montree = f.PleinEcran ? f.PhotoPleinEcran : f.PhotoAncree;
    BranchementsGraphes.MontrerPhoto(eleves.empty() ? 0 : eleves.front(), f.PleinEcran ? 4 : 3, montree);
}

} // namespace

// Used for the first place alone. That place stays visible when no graph is shown, so this
// gradient is then the background of the empty view.
void TPanelGrapheDegrade::Paint() { DessinerDegradeVertical(Canvas(), ClientRect(), clWhite, TColor(0x808080)); }

// Works out which kinds stay shown and which buttons may be used, from its arguments alone; the
// caller stores the result. The kinds come by value and are trimmed as a copy. Permis is indexed
// by kind minus 1.
EtatGenresGraphe AjusterGenresGraphe(TGraphesAffiches a, const ContexteGenresGraphe& k) {
    EtatGenresGraphe e;
    // The search stops at Nombre, as the elements after it are not part of the list.
    auto montre = [&](int genre) { return std::find(a.Types.begin(), a.Types.begin() + a.Nombre, genre) != a.Types.begin() + a.Nombre; };
    auto retirer = [&](int genre) {
        TGraphesAffiches n;
        for (int i = 0; i < a.Nombre; ++i)
            if (a.Types[size_t(i)] != genre) n.Types[n.Nombre++] = a.Types[size_t(i)];
        a = n;
    };
    // With several classes or pupils a single kind is kept, bar before gap before radar, except
    // that bar and gap may stand together. Radar, bar and gap shown become bar and gap; the
    // evolution alone becomes a bar graph.
    if (k.Classes > 1 || k.Eleves > 1) {
        TGraphesAffiches n;
        if (montre(kGrapheBarre)) {
            n.Types[n.Nombre++] = kGrapheBarre;
            if (montre(kGrapheEcart)) n.Types[n.Nombre++] = kGrapheEcart;
        } else if (montre(kGrapheEcart)) {
            n.Types[n.Nombre++] = kGrapheEcart;
        } else if (montre(kGrapheAraignee)) {
            n.Types[n.Nombre++] = kGrapheAraignee;
        } else {
            n.Types[n.Nombre++] = kGrapheBarre;
        }
        e.Affiches = n;
        e.Permis[kGrapheEvolution - 1] = false;
        e.Permis[kGrapheAraignee - 1] = k.DroitRadarEcart;
        e.Permis[kGrapheEcart - 1] = k.DroitRadarEcart;
        return e;
    }
    // A single class with nothing shown gets the bar graph, which none of the withdrawals below
    // removes.
    if (k.Classes == 1 && a.Nombre == 0) a.Types[a.Nombre++] = kGrapheBarre;
    if (!k.DroitRadarEcart) {
        e.Permis[kGrapheAraignee - 1] = false;
        retirer(kGrapheAraignee);
    }
    // For a connected teacher the gap graph needs both the right and a pupil chosen; a head
    // teacher looking at the class alone loses it.
    if (!k.SansEnseignant && (!k.DroitRadarEcart || k.Eleves == 0)) {
        e.Permis[kGrapheEcart - 1] = false;
        retirer(kGrapheEcart);
    }
    // The evolution follows pupils over periods, so it goes when either is lacking.
    if (k.Eleves == 0 || !k.PeriodesEvolution) {
        e.Permis[kGrapheEvolution - 1] = false;
        retirer(kGrapheEvolution);
    }
    e.Affiches = a;
    return e;
}

std::vector<QRect> EmplacementsGraphes(int n, int W, int H) {
    // The second half is computed as the remainder, so an odd size leaves no gap: a height of 101
    // gives 50 and 51.
    const int w2 = W / 2, h2 = H / 2;
    switch (n) {
    case 1: return {QRect(0, 0, W, H)};
    case 2: return {QRect(0, 0, W, h2), QRect(0, h2, W, H - h2)};
    // Three graphs are one across the top and two below. Places are filled in the order of the
    // kinds shown.
    case 3: return {QRect(0, 0, W, h2), QRect(0, h2, w2, H - h2), QRect(w2, h2, W - w2, H - h2)};
    case 4: return {QRect(0, 0, w2, h2), QRect(w2, 0, W - w2, h2), QRect(0, h2, w2, H - h2), QRect(w2, h2, W - w2, H - h2)};
    default: return {};
    }
}

// Creates the controls and connects the callbacks, without building any data. The graphs live in a
// panel of this form which docking moves into the host, while the form itself is shown only in
// full screen.
TFicheAffichageResultatClasseGraphique::TFicheAffichageResultatClasseGraphique(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheAffichageResultatClasseGraphique");
    SetCaption("FicheAffichageResultatClasseGraphique");
    PanelAffichageResultatClasseGraphique = vcl::Child<TVyxPanel>(this, "PanelAffichageResultatClasseGraphique");
    TVyxPanel* p = PanelAffichageResultatClasseGraphique;
    p->SetBevelOuter(TBevelCut::bvNone);
    p->OnResize = [this](TObject*) { Disposer(); };
    PanelEleves = vcl::Child<TVyxPanel>(p, "PanelElevesGraphes");
    PanelEleves->SetBevelOuter(TBevelCut::bvNone);
    PanelTitreMoyenne = vcl::Child<TVyxPanel>(p, "PanelTitreMoyenne");
    PanelTitreMoyenne->SetBevelOuter(TBevelCut::bvNone);
    PanelTitreMoyenne->SetColor(clWhite);
    LabelTitre = new QLabel(PanelTitreMoyenne);
    LabelTitre->setObjectName("LabelTitre");
    QFont gras = LabelTitre->font();
    gras.setBold(true);
    LabelTitre->setFont(gras);
    PanelParametre = vcl::Child<TVyxPanel>(PanelTitreMoyenne, "PanelParametre");
    PanelParametre->SetBevelOuter(TBevelCut::bvNone);
    BtnPleinEcran = BoutonRCG(PanelParametre, "BtnPleinEcran", "[ ]", "EcnAffResultatClasseGraphiqueEleveBtnPleinEcran");
    BtnParam = BoutonRCG(PanelParametre, "BtnParam", "...", "EcnAffResultatClasseGraphiqueParametresAffichageMatieres");
    BtnAbsRet = BoutonRCG(PanelParametre, "BtnAbsRet", "VS", "EcnAffResultatClasseGraphiqueRecap");
    BtnPhoto = BoutonRCG(PanelParametre, "BtnPhoto", "Ph", "EcnAffResultatClasseGraphiqueEleveBtnPhoto");
    // A group number lets a speed button stay down, and AllowAllUp lets a second click release it,
    // which makes this an on-off switch.
    BtnPhoto->GroupIndex = 40;
    BtnPhoto->SetAllowAllUp(true);
    BtnPleinEcran->OnClick = [this](TObject*) { BtnPleinEcranClick(); };
    BtnParam->OnClick = [this](TObject*) { BtnParamClick(); };
    BtnAbsRet->OnClick = [this](TObject*) {
        BtnAbsRet->SetDown(false);
        const std::vector<uint32_t> e = ElevesChoisisRCG();
        // School life opens for exactly one pupil; with none or several the click has no effect.
        if (e.size() == 1) BranchementsGraphes.OuvrirVieScolaire(e.front());
    };
    // Writes the flag of the current state, docked or full screen, and leaves the other as it was.
    BtnPhoto->OnClick = [this](TObject*) {
        (PleinEcran ? PhotoPleinEcran : PhotoAncree) = BtnPhoto->Down();
        MontrerPhotoRCG(*this);
    };
    PanelBtnGraphe = vcl::Child<TVyxPanel>(PanelTitreMoyenne, "PanelBtnGraphe");
    PanelBtnGraphe->SetBevelOuter(TBevelCut::bvNone);
    // group indexes: bar 20-22, gap 23-25, radar 26-28, evolution 29-31
    const int groupes[4] = {20, 26, 23, 29};
    const char* lettres[4] = {"B", "R", "E", "V"};
    for (int k = 0; k < 4; ++k) {
        const std::string nom = kNomsGenresRCG[k];
        // A copy made in each turn of the loop, so the handlers below capture their own kind and
        // not the loop's last value.
        const int genre = k + 1;
        BtnGraphe[size_t(k)] = BoutonRCG(PanelBtnGraphe, "BtnGraphe" + nom, lettres[k], "EcnAffResultatClasseGraphiqueBtn" + nom + "Hint");
        BtnPlus[size_t(k)] = BoutonRCG(PanelBtnGraphe, "BtnPlus" + nom, "+", "EcnAffResultatClasseGraphiqueBtnPlus" + nom + "Hint");
        BtnMoins[size_t(k)] = BoutonRCG(PanelBtnGraphe, "BtnMoins" + nom, "-", "EcnAffResultatClasseGraphiqueBtnMoins" + nom + "Hint");
        for (int j = 0; j < 3; ++j) {
            TVyxSpeedButton* b = j == 0 ? BtnGraphe[size_t(k)] : j == 1 ? BtnPlus[size_t(k)] : BtnMoins[size_t(k)];
            // Each of the twelve buttons has a group of its own, so pressing one never releases
            // another and several kinds can be down together.
            b->GroupIndex = groupes[k] + j;
            b->SetAllowAllUp(true);
            b->Tag = genre;
        }
        BtnGraphe[size_t(k)]->OnClick = [this, genre](TObject*) { BtnGrapheClick(genre); };
        BtnPlus[size_t(k)]->OnClick = [this, genre](TObject*) { BtnPlusClick(genre); };
        BtnMoins[size_t(k)]->OnClick = [this, genre](TObject*) { BtnMoinsClick(genre); };
    }
    PanelNavigation = vcl::Child<TVyxPanel>(PanelTitreMoyenne, "PanelNavigation");
    PanelNavigation->SetBevelOuter(TBevelCut::bvNone);
    LabelClasse = new QLabel(AnsiToQString(TraduireCle("TvlConstClasse") + " :"), PanelNavigation);
    ComboClasse = new QComboBox(PanelNavigation);
    ComboClasse->setObjectName("ComboClasse");
    LabelEleve = new QLabel(AnsiToQString(TraduireCle("EcnAffResultatClasseGraphiqueEleve")), PanelNavigation);
    BtnPrecedent = BoutonRCG(PanelNavigation, "BtnPrecedent", "<", "");
    ComboEleve = new QComboBox(PanelNavigation);
    ComboEleve->setObjectName("ComboEleve");
    BtnSuivant = BoutonRCG(PanelNavigation, "BtnSuivant", ">", "");
    // activated is sent for the user's choices only, so filling the boxes or setting their index
    // in code starts no refresh.
    QObject::connect(ComboClasse, QOverload<int>::of(&QComboBox::activated), this, [this](int) { ComboClasseChange(); });
    QObject::connect(ComboEleve, QOverload<int>::of(&QComboBox::activated), this, [this](int) { ComboEleveChange(); });
    BtnPrecedent->OnClick = [this](TObject*) {
        // Changing the index in code sends no activated signal, hence the direct call that
        // follows. At the first item the index stays put.
        if (ComboEleve->currentIndex() > 0) ComboEleve->setCurrentIndex(ComboEleve->currentIndex() - 1);
        ComboEleveChange();
    };
    BtnSuivant->OnClick = [this](TObject*) {
        if (ComboEleve->currentIndex() + 1 < ComboEleve->count()) ComboEleve->setCurrentIndex(ComboEleve->currentIndex() + 1);
        ComboEleveChange();
    };
    PanelNavigation->hide();
    auto* echap = new FiltreEchapRCG(this);
    // Keys go to the widget that has the focus, so the form alone would miss an Escape typed in a
    // combo box.
    for (QObject* o : std::initializer_list<QObject*>{this, ComboClasse, ComboEleve}) o->installEventFilter(echap);

    PanelFondGraphe = vcl::Child<TVyxPanel>(p, "PanelFondGraphe");
    PanelFondGraphe->SetBevelOuter(TBevelCut::bvNone);
    PanelFondGraphe->OnResize = [this](TObject*) { PanelFondGrapheResize(); };
    // Four places, not one per kind: PanelFondGrapheResize moves each graph into the place its
    // order gives it.
    for (int k = 0; k < 4; ++k) {
        TVyxPanel* slot = k == 0 ? vcl::Child<TPanelGrapheDegrade>(PanelFondGraphe, "PanelGraphe1")
                                 : vcl::Child<TVyxPanel>(PanelFondGraphe, "PanelGraphe" + std::to_string(k + 1));
        slot->SetBevelOuter(TBevelCut::bvNone);
        PanelGraphe[size_t(k)] = slot;
    }
    GrapheBarre = vcl::Child<TVyxGrapheBarre>(PanelGraphe[0], "GrapheBarre");
    // the whole scale in view: with a few lines visible the averages sat below the view
    ConfigurerBarreRCG(*GrapheBarre, 20, 20, 29);
    BrancherBarreRCG(*GrapheBarre);
    GrapheSecteur = vcl::Child<TVyxGrapheSecteur>(PanelGraphe[1], "GrapheSecteur");
    GrapheSecteur->SetCurseurZoneCliente(crHandPoint);
    GrapheSecteur->SetHauteurLigne(89);
    BrancherSecteurRCG(*GrapheSecteur);
    GrapheBloc = vcl::Child<TVyxGrapheBloc>(PanelGraphe[2], "GrapheBloc");
    GrapheBloc->SetDblLabelColonne(true);
    GrapheBloc->SetMargeGauche(20);
    GrapheBloc->SetMargeBasse(30);
    GrapheBloc->SetLargeurColonneDefaut(50);
    GrapheBloc->SetMinLargeurColonne(50);
    GrapheBloc->SetMaxColonnesVisibles(10);
    GrapheBloc->SetNombreLignes(20);
    GrapheBloc->SetLignesVisibles(3);
    GrapheBloc->SetHauteurLigne(19);
    GrapheBloc->SetMinHauteurLigne(15);
    GrapheBloc->SetCurseurObjetFils(crHandPoint);
    BrancherBlocRCG(*GrapheBloc);
    GrapheEvolution = vcl::Child<TVyxGrapheBarre>(PanelGraphe[3], "GrapheEvolution");
    // bars on the 20-point scale, as the bar graph's
    ConfigurerBarreRCG(*GrapheEvolution, 20, 20, 59);
    BrancherEvolutionRCG(*GrapheEvolution);
    for (TVyxControlGrille* g : std::initializer_list<TVyxControlGrille*>{GrapheBarre, GrapheSecteur, GrapheBloc, GrapheEvolution})
        g->SetAlign(TAlign::alClient);
    GrapheSecteur->hide();
    GrapheBloc->hide();
    // Decided once for the life of the form; whether the visible buttons can be used is settled
    // again at each refresh.
    const bool radarEcart = BoutonsRadarEcartVisiblesRCG();
    for (int k : {kGrapheAraignee - 1, kGrapheEcart - 1})
        for (TVyxSpeedButton* b : {BtnGraphe[size_t(k)], BtnPlus[size_t(k)], BtnMoins[size_t(k)]}) b->SetVisible(radarEcart);
    BtnAbsRet->SetVisible(BranchementsGraphes.VieScolaireVisible());
    BtnPhoto->SetVisible(AdministrationEcrans.AutoriseAffichagePhotoEleve());
}

TFicheAffichageResultatClasseGraphique::~TFicheAffichageResultatClasseGraphique() {
    // Clears the shared pointer only if it still points to this form, so a newer one is not lost.
    if (FicheAffichageResultatClasseGraphique == this) FicheAffichageResultatClasseGraphique = nullptr;
}

// Places everything from the panel's current size and the PleinEcran flag, which must therefore be
// set before the call.
void TFicheAffichageResultatClasseGraphique::Disposer() {
    TVyxPanel* p = PanelAffichageResultatClasseGraphique;
    const int W = p->Width(), H = p->Height();
    // the pupil panel at the left while docked; full screen leaves it in the host
    const int gauche = PleinEcran ? 0 : std::min(kLargeurElevesRCG, W / 4);
    PanelEleves->SetVisible(!PleinEcran);
    PanelEleves->SetBounds(0, 0, gauche, H);
    // Comes after the bounds of its container, which the pupil panel has to fit.
    if (PanelElevesSelectionAffiche && !PleinEcran) DimensionnerPanelElevesSelection();
    // Widths are held at 0 or more here and below, because a very narrow host would make the
    // subtraction negative.
    PanelTitreMoyenne->SetBounds(gauche, 0, std::max(0, W - gauche - 5), 20);
    PanelFondGraphe->SetBounds(gauche, 25, std::max(0, W - gauche - 5), std::max(0, H - 30));
    const int wt = PanelTitreMoyenne->Width();
    PanelParametre->SetBounds(std::max(0, wt - 88), 0, 88, 20);
    const std::array<TVyxSpeedButton*, 4> params{BtnPleinEcran, BtnParam, BtnAbsRet, BtnPhoto};
    for (int i = 0; i < 4; ++i) params[size_t(i)]->SetBounds(i * 22, 0, 20, 20);
    // Four groups of three 20-pixel buttons, plus 2 pixels after each group: 248. The loop below
    // must keep to this sum.
    const int lb = 4 * 3 * 20 + 8;
    // Docked, the graph buttons start at the left with the title after them. In full screen they
    // move next to the 88 pixels of the parameter buttons, leaving the left to the class and pupil
    // boxes.
    PanelBtnGraphe->SetBounds(PleinEcran ? std::max(0, wt - 88 - lb) : 0, 0, lb, 20);
    int x = 0;
    for (int k = 0; k < 4; ++k) {
        for (TVyxSpeedButton* b : {BtnGraphe[size_t(k)], BtnPlus[size_t(k)], BtnMoins[size_t(k)]}) {
            b->SetBounds(x, 0, 20, 20);
            x += 20;
        }
        x += 2;
    }
    LabelTitre->setGeometry(PleinEcran ? 0 : lb + 4, 0, std::max(0, wt - lb - 92), 20);
    LabelTitre->setVisible(!PleinEcran);
    PanelNavigation->SetBounds(0, 0, std::max(0, wt - 88 - lb), 20);
    const int lc = LabelClasse->sizeHint().width(), le = LabelEleve->sizeHint().width();
    LabelClasse->setGeometry(0, 0, lc, 20);
    ComboClasse->setGeometry(lc + 3, 0, 100, 20);
    LabelEleve->setGeometry(lc + 109, 0, le, 20);
    // Three pixels after the pupil label, which starts at lc + 109 and is le wide; the previous
    // button, the pupil box and the next button follow from here.
    const int w = lc + le + 112;
    BtnPrecedent->SetBounds(w, 0, 20, 20);
    ComboEleve->setGeometry(w + 23, 0, 200, 20);
    BtnSuivant->SetBounds(w + 226, 0, 20, 20);
    // Called outright, since changing the kinds or the state may leave the background's size as it
    // was and so send no resize.
    PanelFondGrapheResize();
}

// Puts the graph of the first kind shown into the first place, the second into the second, and
// hides the rest. It runs on a resize and after each change of GraphesAffiches, so it also brings
// the buttons into line with the list.
void TFicheAffichageResultatClasseGraphique::PanelFondGrapheResize() {
    const TGraphesAffiches& a = GraphesAffiches;
    const std::vector<QRect> places = EmplacementsGraphes(a.Nombre, PanelFondGraphe->Width(), PanelFondGraphe->Height());
    // The first place is kept visible even with no graph, so the view never loses its background.
    for (int k = 0; k < 4; ++k) PanelGraphe[size_t(k)]->SetVisible(k == 0 || k < int(places.size()));
    if (places.empty()) PanelGraphe[0]->SetBounds(0, 0, PanelFondGraphe->Width(), PanelFondGraphe->Height());
    for (size_t i = 0; i < places.size(); ++i) {
        const QRect& r = places[i];
        PanelGraphe[i]->SetBounds(r.x(), r.y(), r.width(), r.height());
    }
    // The period list is disabled only when the evolution stands alone; beside another graph,
    // which does depend on the period, it stays usable.
    ActiverListePeriodesRCG(!(a.Nombre == 1 && a.Types[0] == kGrapheEvolution));
    const std::array<TVyxControlGrille*, 4> graphes{GrapheBarre, GrapheSecteur, GrapheBloc, GrapheEvolution};
    for (int genre = 1; genre <= 4; ++genre) {
        TVyxControlGrille* g = graphes[size_t(genre - 1)];
        const auto pos = std::find(a.Types.begin(), a.Types.begin() + a.Nombre, genre);
        if (pos == a.Types.begin() + a.Nombre) {
            g->hide();
        } else {
            TVyxPanel* slot = PanelGraphe[size_t(pos - a.Types.begin())];
            // Moved only when its place changes. Qt hides a widget given a new parent, so the show
            // below is needed even for a graph that was visible.
            if (g->parentWidget() != slot) g->SetParent(slot);
            g->SetBounds(0, 0, slot->Width(), slot->Height());
            g->show();
            if (g == GrapheBarre || g == GrapheEvolution) {
                // the lines the height holds are known once the graph has its size
                g->SetMinHauteurLigne(5);
                g->SetMaxLignesVisibles(20);
                g->SetLignesVisibles(20);
            }
            g->Disposer();
        }
        // A speed button changes its own state when clicked, so it is set from the list again:
        // clicking the only kind shown would otherwise leave its button up.
        BtnGraphe[size_t(genre - 1)]->SetDown(pos != a.Types.begin() + a.Nombre);
        BtnPlus[size_t(genre - 1)]->SetDown(false);
        BtnMoins[size_t(genre - 1)]->SetDown(false);
    }
}

// Words the title from the data built and the kinds shown, so it runs after both are settled.
// Pupils come before classes: with a pupil chosen the class appears only in the gap title.
void TFicheAffichageResultatClasseGraphique::ActualiserTitre() {
    const std::vector<uint32_t>& classes = ClassesDonneesGraphe();
    const std::vector<uint32_t>& eleves = ElevesDonneesGraphe();
    const TGraphesAffiches& a = GraphesAffiches;
    const int premier = a.Nombre ? a.Types[0] : 0;
    auto cle = [](const char* k) { return TraduireCle(k); };
    std::string t;
    const std::string classe = classes.empty() ? "" : NomClasseRCG(classes.front());
    if (classes.empty()) {
        t = cle("EcnAffResultatClasseGraphiqueSelectionnerClasse");
    } else if (!eleves.empty()) {
        const std::string nom = NomEleveRCG(eleves.front());
        // One pupil and one graph allow a title specific to the kind; the default case is the
        // evolution.
        if (eleves.size() == 1 && a.Nombre == 1) {
            switch (premier) {
            case kGrapheBarre: t = cle("EcnAffResultatClasseGraphiqueHistogrammeEleve") + " " + nom; break;
            case kGrapheAraignee: t = cle("EcnAffResultatClasseGraphiqueProfilEleve") + " " + nom; break;
            case kGrapheEcart: t = cle("EcnAffResultatClasseGraphiqueEcartMoyennesEleve") + " " + nom + " / " + classe; break;
            default: t = cle("EcnAffResultatClasseGraphiqueEvolutionEleve") + " " + nom; break;
            }
        } else if (eleves.size() == 1) {
            // Reached with several graphs and also with none, so the wording names no kind.
            t = cle("EcnAffResultatClasseGraphesDe") + " " + nom;
        } else {
            // The radar has one value per axis, so of several pupils it names the first; other
            // kinds use a wording without names.
            t = premier == kGrapheAraignee ? cle("EcnAffResultatClasseGraphiqueProfilEleve") + " " + nom
                                           : cle("EcnAffResultatClasseGraphiqueMoyenneSelection");
        }
    } else if (classes.size() == 1 && a.Nombre == 1) {
        switch (premier) {
        case kGrapheBarre: t = cle("EcnAffResultatClasseGraphiqueHistogrammeClasse") + " " + classe; break;
        case kGrapheAraignee: t = cle("EcnAffResultatClasseGraphiqueProfilClasse") + " " + classe; break;
        case kGrapheEcart: {
            // Stays empty if the class or its level cannot be read, and the title then ends after
            // the word for level.
            std::string niveau;
            if (auto c = LireEnregistrement<Classe>(classes.front()))
                if (auto n = LireEnregistrement<Niveau>(c->Niveau)) niveau = n->Nom.Texte();
            t = cle("EcnAffResultatClasseGraphiqueEcartMoyennes") + " " + classe + " " + cle("EcnAffResultatClasseGraphiqueNiveau") + " " + niveau;
            break;
        }
        default: t = cle("EcnAffResultatClasseGraphiqueEvolutionClasse") + " " + classe; break;
        }
    } else if (classes.size() == 1) {
        t = cle("EcnAffResultatClasseGraphiqueMoyenneClasse") + " " + classe;
    } else {
        t = premier == kGrapheAraignee ? cle("EcnAffResultatClasseGraphiqueProfilClasse") + " " + classe
                                       : cle("EcnAffResultatClasseGraphiqueMoyenneComparee");
    }
    LabelTitre->setText(AnsiToQString(t));
}

// Replaces whatever is shown by this one kind. No rebuild is needed: ConfigurerGraphesResultats
// keeps all four graphs filled, hidden ones included.
void TFicheAffichageResultatClasseGraphique::BtnGrapheClick(int genre) {
    GraphesAffiches = {};
    GraphesAffiches.Types[0] = genre;
    GraphesAffiches.Nombre = 1;
    PanelFondGrapheResize();
    ActualiserTitre();
}

// Adds a kind after those shown. Several graphs go with one class and at most one pupil, so a
// wider choice is cut down and the data rebuilt; otherwise a new layout is enough.
void TFicheAffichageResultatClasseGraphique::BtnPlusClick(int genre) {
    TGraphesAffiches& a = GraphesAffiches;
    BtnPlus[size_t(genre - 1)]->SetDown(false);
    if (std::find(a.Types.begin(), a.Types.begin() + a.Nombre, genre) != a.Types.begin() + a.Nombre) return;
    // A full list is left alone, which also keeps the append below inside the array.
    if (a.Nombre >= kNombreMaxGraphes) return;
    a.Types[a.Nombre++] = genre;
    const std::vector<uint32_t> eleves = ElevesChoisisRCG();
    if (a.Nombre == 1 || (ClassesDonneesGraphe().size() <= 1 && eleves.size() <= 1)) {
        PanelFondGrapheResize();
        ActualiserTitre();
    } else if (ClassesDonneesGraphe().size() <= 1) {
        // several graphs are for one pupil: the first one alone stays chosen, in the panel too, which
        // would otherwise select its former rows again when rebuilt
        ElevesCompares() = {eleves.front()};
        ElevesCourants() = {eleves.front()};
        SelectionRessources[kVueRessourceEleves].Definir(std::vector<uint32_t>{eleves.front()});
        if (PanelElevesSelectionAffiche) ActualiserPanelElevesSelection(true);
        // With one pupil left, the refresh takes the single-choice branch of AjusterGenresGraphe,
        // which can keep the kind just added.
        ActualiserGrapheResultats();
    } else {
        // the first class alone, in the classes list too, whose next change would bring the others back
        const uint32_t premiere = ClassesDonneesGraphe().front();
        SelectionRessources[kVueRessourceClasses].Definir(std::vector<uint32_t>{premiere});
        if (TFicheListeRessources* liste = FicheListeClasses()) liste->Selectionner({premiere});
        ActualiserRessourceCoquille();
        ActualiserGrapheResultats();
    }
}

// Takes a kind off and closes the gap: bar, gap, radar without gap becomes bar, radar, and the
// radar moves up to the second place. No data is rebuilt.
void TFicheAffichageResultatClasseGraphique::BtnMoinsClick(int genre) {
    TGraphesAffiches& a = GraphesAffiches;
    BtnMoins[size_t(genre - 1)]->SetDown(false);
    if (std::find(a.Types.begin(), a.Types.begin() + a.Nombre, genre) == a.Types.begin() + a.Nombre) return;
    // The last graph may be removed too, leaving the empty background until the next refresh,
    // which gives a single class its bar graph again.
    if (a.Nombre == 1) {
        a = {};
    } else {
        TGraphesAffiches n;
        for (int i = 0; i < a.Nombre; ++i)
            if (a.Types[size_t(i)] != genre) n.Types[n.Nombre++] = a.Types[size_t(i)];
        a = n;
    }
    PanelFondGrapheResize();
    ActualiserTitre();
}

// Switches between docked and full screen by moving the one panel between its host and this form.
// The button, the Escape filter and the view's removal all call it.
void TFicheAffichageResultatClasseGraphique::BtnPleinEcranClick() {
    BtnPleinEcran->SetDown(false);
    TVyxPanel* p = PanelAffichageResultatClasseGraphique;
    if (!PleinEcran) {
        PleinEcran = true;
        BtnPleinEcran->SetCaption("][");
        // The boxes are filled on entry because the refreshes made while docked do not touch them.
        RemplirComboClasse();
        RemplirComboEleve();
        PanelNavigation->show();
        PanelTitreMoyenne->SetColor(clBtnFace);
        // Must be read before the move below, which changes the parent.
        ParentSauve = p->parentWidget();
        p->setParent(this);
        if (QScreen* ecran = QGuiApplication::primaryScreen()) setGeometry(ecran->availableGeometry());
        p->setGeometry(0, 0, width(), height());
        // Needed because Qt hides a widget when its parent changes; the same holds for the way
        // back.
        p->show();
        show();
    } else {
        PleinEcran = false;
        BtnPleinEcran->SetCaption("[ ]");
        PanelTitreMoyenne->SetColor(clWhite);
        PanelNavigation->hide();
        if (ParentSauve) {
            p->setParent(ParentSauve);
            p->setGeometry(0, 0, ParentSauve->width(), ParentSauve->height());
            p->show();
        }
        hide();
    }
    // The button takes the flag of the state just entered, so PleinEcran has to be switched before
    // this point.
    BtnPhoto->SetDown(PleinEcran ? PhotoPleinEcran : PhotoAncree);
    Disposer();
    MontrerPhotoRCG(*this);
}

void TFicheAffichageResultatClasseGraphique::BtnParamClick() {
    BtnParam->SetDown(false);
    // Changes made there come back through ReponsesOptionsGraphes.ApresOptions, connected in
    // InitialiserGrapheResultatClasse.
    OuvrirOptionsMatieres(VueOptionsMatieres::Graphes);
}

void TFicheAffichageResultatClasseGraphique::RemplirComboClasse() {
    ComboClasse->clear();
    const std::vector<uint32_t>& classes = ClassesDonneesGraphe();
    // This entry exists only while several classes are shown. Its data is 0, which
    // ComboClasseChange takes as no choice.
    if (classes.size() > 1) ComboClasse->addItem(AnsiToQString(TraduireCle("EcnAffResultatClasseGraphiqueMultiple")), 0u);
    for (uint32_t c : NumerosDansIndex(UniteClasses(), 1)) ComboClasse->addItem(AnsiToQString(NomClasseRCG(c)), c);
    // findData gives -1 for a class that is not in the list; max turns this into the first item.
    if (classes.size() == 1) ComboClasse->setCurrentIndex(std::max(0, ComboClasse->findData(classes.front())));
    else ComboClasse->setCurrentIndex(0);
}

void TFicheAffichageResultatClasseGraphique::RemplirComboEleve() {
    ComboEleve->clear();
    const std::vector<uint32_t> eleves = ElevesChoisisRCG();
    // Item 0 is there in any case and carries 0, read as no pupil. It says "several" or "none"
    // according to the choice.
    ComboEleve->addItem(AnsiToQString(TraduireCle(eleves.size() > 1 ? "EcnAffResultatClasseGraphiqueMultiple" : "TvlConstAucun")), 0u);
    // the pupils the panel lists: those of the displayed classes over the period, by name
    const double debut = AffichagePeriodes.Selection.DateDebut, fin = AffichagePeriodes.Selection.DateFin;
    std::vector<std::pair<std::string, uint32_t>> liste;
    // A pupil who belongs to two of the displayed classes is listed once for each.
    for (uint32_t c : ClassesDonneesGraphe())
        for (uint32_t e : ElevesDeClasseEntreDates(c, debut, fin)) liste.push_back({NomEleveRCG(e), e});
    // Pairs compare by name, then by record number, so pupils of the same name keep a fixed order.
    std::stable_sort(liste.begin(), liste.end());
    for (const auto& [nom, e] : liste) ComboEleve->addItem(AnsiToQString(nom), e);
    ComboEleve->setCurrentIndex(eleves.size() == 1 ? std::max(0, ComboEleve->findData(eleves.front())) : 0);
    BtnPrecedent->SetEnabled(ComboEleve->currentIndex() > 0);
    BtnSuivant->SetEnabled(ComboEleve->currentIndex() + 1 < ComboEleve->count());
}

// Makes one class the choice everywhere it is kept: the selection, the classes list and the shell.
// The pupils are dropped, as they were chosen for the former classes.
void TFicheAffichageResultatClasseGraphique::ComboClasseChange() {
    const uint32_t classe = ComboClasse->currentData().toUInt();
    if (!classe) return;
    SelectionRessources[kVueRessourceClasses].Definir(std::vector<uint32_t>{classe});
    if (TFicheListeRessources* liste = FicheListeClasses()) liste->Selectionner({classe});
    ActualiserRessourceCoquille();
    ElevesCompares().clear();
    SelectionRessources[kVueRessourceEleves].Vider();
    if (PanelElevesSelectionAffiche) ActualiserPanelElevesSelection(true);
    // Comes before the boxes are filled again, because they read the classes of the data just
    // built.
    ActualiserGrapheResultats();
    RemplirComboClasse();
    RemplirComboEleve();
}

// Serves the pupil box and its two arrows. The item's number becomes the sole pupil compared, and
// 0 empties the comparison, bringing the class's own graphs back.
void TFicheAffichageResultatClasseGraphique::ComboEleveChange() {
    const uint32_t eleve = ComboEleve->currentData().toUInt();
    ElevesCompares() = eleve ? std::vector<uint32_t>{eleve} : std::vector<uint32_t>{};
    // the panel's rows follow, or its next rebuild would bring its former pupils back
    ElevesCourants() = ElevesCompares();
    SelectionRessources[kVueRessourceEleves].Definir(ElevesCompares());
    if (PanelElevesSelectionAffiche) ActualiserPanelElevesSelection(true);
    // From here on there is one pupil or none, so a first item that said "several" no longer fits.
    ComboEleve->setItemText(0, AnsiToQString(TraduireCle("TvlConstAucun")));
    ActualiserGrapheResultats();
    // At either end of the list the arrow that leads nowhere is disabled.
    BtnPrecedent->SetEnabled(ComboEleve->currentIndex() > 0);
    BtnSuivant->SetEnabled(ComboEleve->currentIndex() + 1 < ComboEleve->count());
}

void ActiverGrapheResultatClasse(QWidget* hote, int32_t argument) { ecranRCG.Afficher(hote, argument); }

void DesactiverGrapheResultatClasse() { ecranRCG.Retirer(); }

void DimensionnerGrapheResultatClasse() {
    TFicheAffichageResultatClasseGraphique* f = FicheAffichageResultatClasseGraphique;
    QWidget* hote = ecranRCG.Hote();
    // In full screen the panel belongs to the form, so a resize of the host must leave it alone.
    if (!GrapheResultatClasseAffiche || !f || !hote || f->PleinEcran) return;
    // The width class is clamped before it serves as an index: 9 would be read as 7 and give 1500.
    if (DispositionFenetrePrincipale)
        DispositionFenetrePrincipale->ZoneSousVue.Largeur = kLargeursRCG[size_t(std::clamp(DispositionFenetrePrincipale->ClasseLargeur, 0, 7))];
    f->PanelAffichageResultatClasseGraphique->SetBounds(0, 0, hote->width(), hote->height());
    // Called even though the panel lays itself out on a resize, since equal bounds may send none.
    f->Disposer();
}

// Sets the counts and options of the four graphs from the tables, shown or not, so that changing
// the kind later needs no new data. The tables must already be built.
void ConfigurerGraphesResultats() {
    TFicheAffichageResultatClasseGraphique* f = FicheAffichageResultatClasseGraphique;
    if (!f) return;
    const bool eleves = ModeElevesRCG();
    TVyxGrapheBarre& b = *f->GrapheBarre;
    // Set before InitialiserObjetsFils, which goes on to count the objects of the columns.
    b.SetNombreColonnes(NombreColonnesGraphe());
    b.AvecMultiNotes = OptionGrapheActive(kOptionGrapheRepartition);
    // the level band is hidden for any connected teacher, as the options switch it off for him
    const uint32_t niveau = NiveauCommunClasses(ClassesDonneesGraphe());
    const std::vector<uint32_t> niveaux = NumerosDansIndex(UniteNiveaux(), 1);
    // The band needs a level common to all the classes, and one that is not the first of the level
    // index; classes of mixed levels give 0 and no band.
    b.AvecZoneFoncee = OptionGrapheActive(kOptionGrapheMoyenneNiveau) && niveau != 0 && (niveaux.empty() || niveau != niveaux.front()) && !ModeEnseignant();
    // Without pupils the bars are themselves the class averages, so a separate mark would repeat
    // them.
    b.AvecMoyenneClasse = OptionGrapheActive(kOptionGrapheMoyenneClasse) && eleves;
    b.InitialiserObjetsFils();
    TVyxGrapheBloc& k = *f->GrapheBloc;
    // The columns are taken away while the scale changes, so that no block is drawn on a
    // half-changed set of lines.
    k.SetNombreColonnes(0);
    const int lignes = CalculerNombreLignesEcart();
    k.SetNombreLignes(lignes);
    k.SetMaxLignesVisibles(lignes);
    k.SetLignesVisibles(lignes);
    k.SetNombreColonnes(NombreColonnesGraphe());
    TVyxGrapheBarre& e = *f->GrapheEvolution;
    e.SetNombreColonnes(NombreColonnesEvolution());
    e.AvecMultiNotes = e.AvecZoneFoncee = e.AvecMoyenneClasse = false;
    e.InitialiserObjetsFils();
    TVyxGrapheSecteur& s = *f->GrapheSecteur;
    const int axes = NombreAxesGraphe();
    // All the axes belong to one column; without axes there is no column, and so nothing to draw.
    s.SetNombreColonnes(axes > 0 ? 1 : 0);
    s.AfficherMoyenneGeneraleEleve = OptionGrapheActive(kOptionGrapheMoyennesGeneralesEleve);
    s.AfficherMoyenneGeneraleClasse = OptionGrapheActive(kOptionGrapheMoyennesGeneralesClasse);
    s.AfficherPolygoneClasse = OptionGrapheActive(kOptionGrapheMoyenneClasse);
    s.SetNombreSecteurs(axes);
    // Last, so that the graphs are laid out with their new counts and for the kinds now shown.
    f->PanelFondGrapheResize();
}

// The full refresh, called whenever classes, pupils or options that affect the data change. It
// does nothing while the view is not shown.
void ActualiserGrapheResultats() {
    TFicheAffichageResultatClasseGraphique* f = FicheAffichageResultatClasseGraphique;
    if (!GrapheResultatClasseAffiche || !f) return;
    const std::vector<uint32_t> eleves = ElevesChoisisRCG();
    EtatGenresGraphe etat;
    // The work fills etat by reference, and the buttons are set from it once the wait is over.
    PatienterPendantProcedure(TraduireCle("TvlConstTraitementEnCours"), [f, &eleves, &etat] {
        // The old columns go first: a repaint during the rebuild would otherwise send the
        // callbacks into tables being replaced.
        f->GrapheBarre->SetNombreColonnes(0);
        f->GrapheEvolution->SetNombreColonnes(0);
        ConstruireDonneesGraphe(eleves);
        ContexteGenresGraphe k;
        // The counts and the right below are taken from the data just built, so they cannot be
        // read any earlier.
        k.Classes = int(ClassesDonneesGraphe().size());
        k.Eleves = int(ElevesDonneesGraphe().size());
        k.DroitRadarEcart = DroitRadarEcartRCG();
        k.SansEnseignant = !ModeEnseignant();
        k.PeriodesEvolution = ModeCalculMoyennes == 2 && (AffichagePeriodes.GenreAffiche == 1 || AffichagePeriodes.GenreAffiche == 2);
        // The kinds are settled before the graphs are configured, because that step ends by laying
        // out GraphesAffiches.
        etat = AjusterGenresGraphe(GraphesAffiches, k);
        GraphesAffiches = etat.Affiches;
        ConfigurerGraphesResultats();
        f->ActualiserTitre();
    });
    // after the wait window, which greys the main window while it runs: a button disabled under it
    // would come back enabled with the window
    for (int g = 0; g < 4; ++g)
        for (TVyxSpeedButton* b : {f->BtnGraphe[size_t(g)], f->BtnPlus[size_t(g)], f->BtnMoins[size_t(g)]}) b->SetEnabled(etat.Permis[size_t(g)]);
    // School life and the photo concern a single pupil, so both are disabled for none or several.
    f->BtnAbsRet->SetEnabled(eleves.size() == 1);
    f->BtnPhoto->SetEnabled(eleves.size() == 1 && AdministrationEcrans.AutoriseAffichagePhotoEleve());
    MontrerPhotoRCG(*f);
}

// The records take their level link's order and shown flag again (the options moved a subject).
void RelireLiensGraphesRCG() {
    const uint32_t niveau = NiveauCommunClasses(ClassesDonneesGraphe());
    // A generic lambda, because the results and evolution records are different types with the
    // same fields here.
    auto relire = [niveau](auto& r) {
        bool affichee = true;
        int32_t ordre = 0;
        LienNiveauMetaMatiere(niveau, r.MetaMatiere.Numero, ordre, affichee);
        r.Ordre = ordre;
        r.Affiche = affichee ? 1 : 0;
    };
    for (TEnregistrementGrapheResultats& r : TableGrapheResultats) relire(r);
    for (TEnregistrementGrapheEvolution& r : TableGrapheEvolution) relire(r);
}

// Makes the connections to the rest of the program; the form itself is not created here. It starts
// with no graph shown, and the first refresh with one class brings in the bar graph.
void InitialiserGrapheResultatClasse() {
    GraphesAffiches = {};
    ReponsesOptionsGraphes.ApresOptions = [](bool reconstruire) {
        // A hidden view needs no answer, as showing it rebuilds the data.
        if (!GrapheResultatClasseAffiche) return;
        if (reconstruire) {
            ActualiserGrapheResultats();
            return;
        }
        // When the results themselves have not changed, the order and shown flags are read again
        // and the graphs reconfigured, which avoids a full rebuild behind the wait window.
        RelireLiensGraphesRCG();
        ConfigurerGraphesResultats();
    };
    InscrireVueResultatGroupeClasse(kVueResultatGraphique,
                                    // the container's refresh comes with a change of the classes chosen: the
                                    // graphs follow it (the pupil panel refreshes them only for its pupils)
                                    VueEcran([](QWidget* hote) { ActiverGrapheResultatClasse(hote, 0); }, DesactiverGrapheResultatClasse,
                                             [](int32_t) { ActualiserGrapheResultats(); }, DimensionnerGrapheResultatClasse));
    // A change of the current pupil rebuilds the graphs too; the test in ActualiserGrapheResultats
    // makes this harmless while the view is hidden.
    InscrireSuiviEleveCourant(SuiviEleve::GraphesResultats, [] { ActualiserGrapheResultats(); });
}

void FinaliserGrapheResultatClasse() {
    // Replaced by a function that does nothing, so options closed later cannot reach a view that
    // has gone.
    ReponsesOptionsGraphes.ApresOptions = [](bool) {};
    // The view is removed before its screen is finalised, because the removal callback still works
    // on the form and its graphs.
    ecranRCG.Retirer();
    ecranRCG.Finaliser();
    LibererTablesGraphe();
}

} // namespace tvl
