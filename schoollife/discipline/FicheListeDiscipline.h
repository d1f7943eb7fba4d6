#pragma once
// The list both discipline kinds show (view 2 of the punishments page, sub-screen 2 of the
// sanctions page), one form for both: every event of the pupils of the chosen classes over a
// period, narrowed by the kind's criteria, its columns in collapsible blocks under a two-row title,
// edited in place and in the entry window. A descriptor names what the kinds differ in (the rows,
// the columns and blocks, the criteria, the text keys, the entry right and window); each kind's form
// keeps its own rules through the named points of variation below (its criteria, what the entry
// window shows, how rows go, the kind's cells, hints and editors).
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <QImage>

#include "controls/EcranAncre.h"
#include "controls/VclBtns.h"
#include "controls/VclListe.h"
#include "controls/VclListeTriee.h"
#include "controls/VclObDom.h"
#include "controls/VclPanel.h"
#include "controls/VclSaisie.h"
#include "foundation/LongSet.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "schoollife/discipline/ListesDiscipline.h"

class QGroupBox;

namespace tvl {

// The pupil's two columns, fixed at the left; the columns always shown, one title over both rows.
// A block's columns carry the block's bit in the kind's blocks byte.
constexpr int kBlocFixeListeDiscipline = -2;
constexpr int kSansBlocListeDiscipline = -1;

// The widths both kinds give the pupil's two columns, in size classes 1 to 10.
constexpr std::array<int, 10> kLargeursClasseListeDiscipline = {90, 90, 100, 100, 100, 100, 100, 100, 100, 100};
constexpr std::array<int, 10> kLargeursEleveListeDiscipline = {90, 90, 120, 120, 120, 120, 120, 120, 120, 120};

struct ColonneListeDiscipline {
    const char* Nom;
    int Largeur;                  // as declared, before the size class is known
    std::array<int, 10> Largeurs; // in size classes 1 to 10
    int Bloc;
    bool CacheeRepliee; // hidden while its block is collapsed
    const char* Titre;  // the second title row's key; none for a picture
    int PoliceTitre;    // that title's size; 0: 9
    bool CacheeEnseignant; // left out for a connected teacher
    bool Centree;
    bool FermeBloc; // the block's closing line on its right edge
    int Editeur;    // the kind's in-place editor; 0 none
};

// A block titled over its columns in the first title row: the title unfolded and folded (null: the
// same).
struct BlocListeDiscipline {
    const char* CleTitre;
    const char* CleTitreReplie;
};

// A criterion's row in the criteria box: its button at (X, Y), its caption's key.
struct CritereDescripteurListeDiscipline {
    int X, Y;
    const char* Bouton;
    const char* Libelle;
    const char* Cle;
    const char* Choisis;
};

template <class Ligne>
struct DescripteurListeDiscipline {
    const char* NomFiche;
    const char* NomHaut;
    const char* NomOutils;
    const char* NomDomaine;
    const char* NomListe;
    // In the order they are made: the classes first, the requesters at RangDemandeur.
    std::span<const CritereDescripteurListeDiscipline> Criteres;
    size_t RangDemandeur;
    int XBoutonSaisie;
    std::span<const ColonneListeDiscipline> Colonnes;
    std::span<const BlocListeDiscipline> Blocs;
    uint8_t* EtatBlocs; // a bit each, set while unfolded
    int HauteurTitres;  // the second title row's height
    bool LettreCentree; // the sent letter's picture centred in its cell, else at its left
    bool SelectionSansSaisie;    // a click selects rows without the entry right
    bool SemainesAuRechargement; // a reload of rows gives the week selector the period again
    // text keys
    const char* CleTitre;
    const char* CleTitreEnseignant; // null: the same title for a teacher
    const char* CleEvenements;
    const char* CleAucunDestinataire;
    // the kind's right, criteria, rows and neighbours
    bool (*DroitSaisie)();
    LongSet& (*Classes)();
    uint32_t (*TotalClasses)();
    double& (*Debut)(); // the period the list filters on
    double& (*Fin)();
    void (*SurPeriode)(TFichePeriodeAbsence*, const PeriodeDates&);
    void (*ActualiserListe)(); // the docked list refreshed
    LongSet* Selectionnes;     // shared with the entry window
    int* ModeSaisie;           // the entry window: 0 hidden, 1 docked, 2 floating
    bool (*LignesFaites)();
    void (*DesignerLignes)(bool propres); // the list's own rows, or none
    void (*ConstruireLignes)();
    void (*LibererLignes)();
    void (*TrierLignes)(const std::string& colonne1, const std::string& colonne2);
    uint32_t (*NombreLignes)();
    std::optional<Ligne> (*LigneALaPosition)(uint32_t position);
    uint32_t (*PositionDe)(uint32_t evenement); // 0 when it has no row
    bool (*ActualiserLigne)(uint32_t evenement);
    uint32_t Ligne::*Evenement;
    // The record store's current event, which the entry window reads.
    void (*DesignerEvenement)(uint32_t evenement);
    QWidget* (*PanneauSaisie)();
    QWidget* (*BoutonsPage)();
    void (*EmprunterBoutonsPage)(QWidget* hote);
    void (*RendreBoutonsPage)();
};

// What lives as long as the program.
struct EtatListeDiscipline {
    bool Affiche = false;
    // Set while the screen is being docked: no re-sort, and the rebuild selects the kept rows again.
    bool EnAffichage = false;
    // Set while the refresh sets the criteria's controls: their handlers do nothing.
    bool Actualisation = false;
};

// The period chosen in the docked chooser: the criteria's, then the weeks and the rows follow it.
template <class Ligne>
class TFicheListeDiscipline;
template <class Ligne>
void ChoisirPeriodeListeDiscipline(const DescripteurListeDiscipline<Ligne>& d, const EtatListeDiscipline& etat, TFicheListeDiscipline<Ligne>* f,
                                   const PeriodeDates& p);

template <class Ligne>
class TFicheListeDiscipline : public vcl::TForm {
public:
    using Descripteur = DescripteurListeDiscipline<Ligne>;
    TFicheListeDiscipline(const Descripteur& d, EtatListeDiscipline& etat, QWidget* owner);

    TVyxPanel* PanelFond;
    TVyxPanel* PanelTitre;
    TVyxPanel* PanelDates;
    TVyxPanel* PanelOutils;
    TObjetDomaine* DomaineEvenements;
    QGroupBox* GBCriteresClasse;
    std::vector<CritereListeDiscipline> CriteresPoses; // in the descriptor's order
    vcl::TLabel* LabelClasses;
    vcl::TLabel* LabelClassesChoisies;
    TVyxSpeedButton* BtnSelectionClasses;
    vcl::TLabel* LabelDemandeur;
    vcl::TLabel* LabelDemandeursChoisis;
    TVyxSpeedButton* BtnSelectionDemandeur;
    TVyxSpeedButton* BtnAfficherInterfaceSaisie;
    TVyxSpeedButton* BtnParametresAffichage;
    TVyxPanel* PanelFondListe;
    TVyxSortedStringList* ListeEvenements;
    TVyxPanel* PanelInterfaceDeSaisie;
    QWidget* ScrollBoxInterfaceDeSaisie;
    QImage ImageHensb;
    TSemainesListeDiscipline SemainesListe;

    const Descripteur& Descr() const { return d_; }
    void FormCreate();
    // Selecting, editing and deleting: the kind's entry right.
    bool Modifiable() const;
    // Criteria labels, title, rows from the criteria.
    void Actualiser();
    // The row count from the store (rebuilt first when asked), the kept selection, the entry window.
    void DisposerLignes(bool reconstruire);
    void ActualiserCriteres();
    void ActualiserTitre();
    virtual void ActualiserSaisie() = 0;
    void DisposerSaisie();
    void Disposer();
    void ListeSurSelection();
    void ListeSurSuppression();
    void ListeSurTrierColonnes();
    void BtnSelectionClassesClick();
    void BtnAfficherInterfaceSaisieClick();
    void DefinirSemaines();

    void DeclarerColonnes();
    void AppliquerBlocs();
    // A click in the first title row: the block under the mouse toggled, or the blocks applied.
    void CliquerTitreBlocs(int col);
    // The list's events, the mouse on its title rows and its hints.
    void Brancher();
    void ListeMouseDown(int x, int y);
    // The column widths of the screen-size class (1..10).
    void DimensionnerColonnes(int classe);
    // The row at a list row (fixed rows counted), read once per position.
    const Ligne* LigneDeLaRangee(int rangee);
    void OublierLigneLue();
    uint32_t PositionLue = 0;
    std::optional<Ligne> LigneLue;

    // The "select all" command: every row, then the selection handler.
    void SelectionnerTout();
    // Adds the event of every selected row (appended in row order, unsorted, `dansOrdre`); true when
    // some is.
    bool LireSelection(LongSet& ensemble, bool dansOrdre);
    // After a change elsewhere: each event's row rebuilt and selected, the entry window refreshed,
    // the rows laid out again without rebuilding.
    void Recharger(const LongSet& evenements);
    // One event changed in place: its row again, the entry window refreshed, the list repainted.
    void ApresModificationEnPlace(uint32_t evenement);

    // The docking's shared steps: shown after the kind opened its entry window; hidden, before and
    // after the kind's own steps.
    void Montrer();
    void Quitter();
    void Detacher();

    // The hint of a cell and the text that follows the mouse over a row, from the row's position.
    std::string TexteBulle(int col, int row);
    std::string InfoFantome(int position);
    virtual int SurParseur(const std::string& texte) = 0;
    virtual void PlacerBoutonsBlocs() {}

protected:
    // The widgets, with the kind's own tools made among them at their place.
    void Poser(const std::function<void(TVyxPanel* outils)>& outilsDuGenre);

    // The points of variation: the kind's criteria (set up, shown), the entry window after a
    // change of its mode or of the rows, how rows go, the kind's cells and editors.
    virtual void PreparerCriteres() = 0;
    virtual void ActualiserCriteresDuGenre() = 0;
    virtual void SaisieApresLignes(bool enAffichage) = 0;
    virtual void AppliquerModeSaisie(bool ouverte) = 0;
    virtual void SupprimerEvenements(LongSet& choisis) = 0;
    virtual void MarquerBlocs() {}
    // True when the kind drew the cell itself (greyed, its pictures); false leaves the shared drawing.
    virtual bool DessinerCelluleDuGenre(vcl::TCanvas& c, vcl::TRect& r, const Ligne& l, const ColonneListeDiscipline& colonne) = 0;
    virtual std::string TexteCellule(const Ligne& l, const std::string& nom) = 0;
    virtual std::string TexteBulleDuGenre(const Ligne& l, const std::string& nom) = 0;
    virtual std::string InfoFantomeDuGenre(const Ligne& l) = 0;
    // The row as it was read when the edit began.
    virtual void EditerCellule(int editeur, const Ligne& l, TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche) = 0;

    const Descripteur& d_;
    EtatListeDiscipline& etat_;

private:
    const ColonneListeDiscipline* ColonneNommee(const std::string& nom) const;
    bool BlocDeplie(int bloc) const;
    void DessinerTitre(TVyxCustomList* liste, int col, int row, vcl::TRect& r, const ColonneListeDiscipline& colonne);
    void DessinerCellule(TVyxCustomList* liste, int row, vcl::TRect& r, TListVyxDrawState etat, const ColonneListeDiscipline& colonne);
};

// At the module's start: the list keeps its own period (the period chooser must know when it is
// docked), and answers the "select all" command under its name while docked.
void InscrireListeDiscipline(const char* nom, bool (*affichee)(), void (*toutSelectionner)());

// At the module's end: the form gone, the list's own rows dropped.
template <class F>
void FinaliserListeDiscipline(TEcranAncre<F>& ecran, const typename F::Descripteur& d) {
    ecran.Finaliser();
    d.DesignerLignes(true);
    d.LibererLignes();
    d.DesignerLignes(false);
}

// The kind's own steps of the docking both kinds share.
template <class F>
struct EtapesListeDiscipline {
    void (*OuvrirSaisie)(F& f); // the entry window in the form's host
    void (*Retirer)();          // leaving, before the rows go; null: nothing
    void (*FermerSaisie)();
};

template <class F>
TEcranAncre<F> EcranListeDiscipline(F** fiche, EtatListeDiscipline& etat, EtapesListeDiscipline<F> etapes) {
    TEcranAncre<F> e(fiche, &etat.Affiche);
    e.Panneaux = {&F::PanelFond};
    e.SuivreTailleHote = true;
    e.SurCreer = [fiche](F& f, QWidget*, int32_t) {
        *fiche = &f;
        f.FormCreate();
    };
    e.SurPoser = [](F& f, QWidget*, int32_t) {
        f.PanelFond->Hide();
        f.PanelFond->SetAlign(vcl::TAlign::alClient);
    };
    e.SurAfficher = [etapes](F& f, QWidget*, int32_t) {
        etapes.OuvrirSaisie(f);
        f.Montrer();
    };
    e.SurRetirer = [etapes](F& f) {
        f.PanelFond->Hide();
        PeriodeListesDisciplineDe = f.Descr().Debut();
        PeriodeListesDisciplineA = f.Descr().Fin();
        if (etapes.Retirer) etapes.Retirer();
        f.Quitter();
    };
    e.SurDetacher = [etapes](F& f) {
        f.Descr().RendreBoutonsPage();
        etapes.FermerSaisie();
        f.Detacher();
    };
    e.SurRendre = [](F& f) { f.PanelFond->Show(); };
    e.SurRedimensionner = [](F& f, QWidget*) { f.Disposer(); };
    e.SurActualiser = [](F& f, int32_t) {
        f.Actualiser();
        f.Disposer();
    };
    return e;
}

} // namespace tvl
