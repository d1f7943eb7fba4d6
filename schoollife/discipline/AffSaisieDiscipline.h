#pragma once
// View 1 of the punishments and of the sanctions pages, one form for both: the docked pupil panel on
// the left, the events of the selected pupils in one sorted list with a creation row, the entry
// window docked below, the single pupil's contacts, guardians and photo. A descriptor names what the
// kinds differ in (the record's rows, the columns, the text keys, the entry right); each kind's form
// keeps its own rules through the named points of variation below (which row may change, how rows
// go, what is edited in place, what the entry window shows).
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "controls/EcranAncre.h"
#include "controls/VclGrille.h"
#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "controls/VclSaisie.h"
#include "foundation/LongSet.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

class QComboBox;
class QGroupBox;
class QToolButton;

namespace tvl {

// A column in its place, with the widths of size classes 1 to 9 (class 10 takes class 9's).
struct ColonneAffSaisieDiscipline {
    const char* Nom;
    int Largeur;
    std::array<int, 9> Largeurs;
    const char* CleTitre;
    const char* CleTitreSansEleve; // the title while the pupil column is hidden; null: the same
    const char* CleHint;           // the column's hint; null: none
};

struct DescripteurAffSaisieDiscipline {
    const char* NomFiche;
    const char* NomListe;
    std::span<const ColonneAffSaisieDiscipline> Colonnes;
    std::array<int, 9> LargeursPanneauEleves;
    int EmplacementPhoto;
    TVyxOptions OptionsSansSaisie; // what a click may do without the entry right
    // text keys
    const char* CleContacts;
    const char* CleResponsables;
    const char* CleHintPhoto;
    const char* CleTitreListeGrand;
    const char* CleTitreListePetit;
    const char* CleNouvelle;
    const char* CleSelectionnerEleve;
    const char* CleEvenementsDe;
    const char* CleElevesSelectionnes;
    // the kind's right, rows and neighbours
    bool (*DroitSaisie)();
    LongSet* Selectionnes; // what the entry window writes to
    void (*ConstruireLignes)(); // the rows of the selected pupils
    void (*TrierLignes)(const std::string& colonne1, const std::string& colonne2);
    uint32_t (*NombreLignes)();
    uint32_t (*EvenementALaPosition)(uint32_t position); // 0 out of range
    uint32_t (*PositionDe)(uint32_t evenement);            // 0 when it has no row
    // The record store's current pupil and current event, which the entry window and the names read.
    void (*DesignerEleve)(uint32_t eleve);
    void (*DesignerEvenement)(uint32_t evenement);
    // Makes a record for each of the n selected pupils; the new rows' positions.
    bool (*CreerPourEleves)(uint32_t n, std::vector<uint32_t>& positions);
    QWidget* (*PanneauSaisie)();
    QWidget* (*BoutonsPage)();
};

// A set of record numbers freed with its scope.
struct EnsembleAffSaisieDiscipline {
    LongSet s{};
    EnsembleAffSaisieDiscipline() { LongSetInitialiser(s); }
    ~EnsembleAffSaisieDiscipline() { LongSetLiberer(s); }
    EnsembleAffSaisieDiscipline(const EnsembleAffSaisieDiscipline&) = delete;
    EnsembleAffSaisieDiscipline& operator=(const EnsembleAffSaisieDiscipline&) = delete;
};

// What lives as long as the program: the class/group choice and the column under the first cursor.
struct EtatAffSaisieDiscipline {
    bool Affichee = false;
    bool Activation = false;
    int ChoixGroupeClasse = 0;
    std::string ColonneTri;
};

// A column's title as the list draws it, with the pupil column shown or not.
std::string TitreColonneAffSaisieDiscipline(const DescripteurAffSaisieDiscipline& d, const std::string& nom, bool avecEleve);

class TFicheAffSaisieDiscipline : public vcl::TForm {
public:
    TFicheAffSaisieDiscipline(const DescripteurAffSaisieDiscipline& d, EtatAffSaisieDiscipline& etat, QWidget* owner);
    ~TFicheAffSaisieDiscipline() override;

    TVyxPanel* PanelFond;
    TVyxPanel* PanelBoutons; // the caption, and the page's buttons at its right end
    TVyxPanel* PanelFondListeEleves;
    TVyxPanel* PanelCombos;
    QComboBox* CBChoixGroupeClasse;
    QComboBox* ComboClasses;
    TVyxPanel* PanelListeEleves;
    TVyxPanel* PanelDroite;
    TVyxPanel* PanelHaut;
    TVyxPanel* PanelListe;
    TVyxPanel* PanelTitreListe;
    TVyxSortedStringList* ListeEvenements;
    TVyxPanel* PanelFondNumeros;
    QGroupBox* GBContact;
    TVyxPanel* PanelFondContacts;
    QGroupBox* GBResponsables;
    TVyxPanel* PanelFondResponsables;
    QToolButton* BtnPhoto;
    TVyxPanel* PanelInterfaceDeSaisie;
    // The entry window's host scrolls: taller than the room below the list, it would push the list
    // down to a row or two.
    vcl::TScrollBox* ScrollBoxInterfaceDeSaisie;
    TVyxPanel* PanelContenuSaisie; // the entry window's host, the scroll box's content

    void FormCreate();
    void CBChoixGroupeClasseChange();
    void ComboClassesChange();
    void BtnPhotoClick();
    // Creation and editing for this user: the entry right in modification mode.
    bool SaisieAutorisee() const;
    void DeclarerColonnes();
    // The options, the pupil column, and with `reconstruire` the rows again.
    void Construire(bool reconstruire);
    void Actualiser();
    void Redimensionner();
    void Disposer();
    // Each selected row's event (in selection order).
    std::vector<uint32_t> EvenementsDesLignesSelectionnees() const;
    // Those events' rows selected, the others not.
    void SelectionnerEvenements(const LongSet& evenements);
    std::string TitreColonne(const std::string& nom) const;

    void ListeSurSelection();
    void ListeSurTrierColonnes();
    void ListeSurSuppression();
    // A record for each selected pupil, their rows selected; the sanctions' form keeps the cursors
    // of the tables its dialog walks around it.
    virtual void CreerDepuisLigneCreation();

    // The docking's shared steps: the pupil panel and its combos before the kind's entry window, the
    // columns and the remembered sort after it, what is given back when the form goes.
    void PoserPanneauEleves();
    void PoserListe();
    void RetirerPanneauEleves();
    void RendrePhotoEtResponsables();

protected:
    // The points of variation: what the entry window shows for the selection, whether those rows
    // may go and how, the cell of a row (the background is drawn), the hints, the edit of a cell.
    virtual void ActualiserSaisie() = 0;
    virtual bool SuppressionPermise(const std::vector<uint32_t>& evenements) const = 0;
    virtual void SupprimerEvenements(const std::vector<uint32_t>& evenements) = 0;
    virtual void DessinerContenuCellule(vcl::TCanvas& c, vcl::TRect& r, uint32_t position, const std::string& nom) = 0;
    virtual std::string InfoBulleCellule(uint32_t position, const std::string& nom) const = 0;
    virtual std::string InfoFantomeLigne(uint32_t position) const = 0;
    virtual void EditerCellule(const std::string& nom, TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche) = 0;

    // The row's position from 1 in the list's rows; 0 on a fixed row.
    static uint32_t PositionDeLaRangee(const TVyxCustomList* l, int row);

    const DescripteurAffSaisieDiscipline& d_;
    EtatAffSaisieDiscipline& etat_;

private:
    void DessinerCellule(TVyxCustomList* l, int row, vcl::TRect& r, TListVyxDrawState etat, const std::string& nom);
    void ListeMouseMove(vcl::TShiftState etat, int x, int y);
};

// The kind's own steps of the docking both kinds share.
template <class F>
struct EtapesAffSaisieDiscipline {
    void (*PoserSaisie)(F& f); // the entry window below the list, the rows designated and made
    void (*Afficher)(F& f);    // the page's buttons borrowed, before the panels show
    void (*Retirer)();         // leaving: the entry window closed
    void (*Rendre)();          // the page's buttons given back, the rows dropped
};

// The docking: the pupil panel and its combos, the kind's entry window and rows, then the list and
// its remembered sort; leaving, the kind's steps before the pupil panel, the photo and the guardians.
template <class F>
TEcranAncre<F> EcranAffSaisieDiscipline(F** fiche, EtatAffSaisieDiscipline& etat, EtapesAffSaisieDiscipline<F> etapes) {
    TEcranAncre<F> e(fiche, &etat.Affichee);
    e.Panneaux = {&F::PanelFond};
    e.Masquer = true;
    e.SurCreer = [](F& f, QWidget*, int32_t) { f.FormCreate(); };
    e.SurPoser = [&etat, etapes](F& f, QWidget*, int32_t) {
        etat.Activation = true;
        f.PoserPanneauEleves();
        etapes.PoserSaisie(f);
        f.PoserListe();
        etat.Activation = false;
    };
    e.SurAfficher = [etapes](F& f, QWidget*, int32_t) {
        etapes.Afficher(f);
        f.PanelFond->Show();
        f.Redimensionner();
    };
    e.SurRetirer = [etapes](F& f) {
        etapes.Retirer();
        f.RetirerPanneauEleves();
    };
    e.SurRendre = [etapes](F& f) {
        etapes.Rendre();
        f.RendrePhotoEtResponsables();
    };
    return e;
}

// The page's calls to the docked view, the same for both kinds.
template <class F>
void ActiverAffSaisieDiscipline(TEcranAncre<F>& ecran, const EtatAffSaisieDiscipline& etat, QWidget* hote) {
    if (!etat.Affichee) ecran.Afficher(hote);
}

template <class F>
void ActualiserAffSaisieDiscipline(TEcranAncre<F>& ecran) {
    if (F* f = ecran.FicheAffichee()) f->Actualiser();
}

template <class F>
void RedimensionnerAffSaisieDiscipline(TEcranAncre<F>& ecran) {
    if (F* f = ecran.FicheAffichee()) f->Redimensionner();
}

// Empties the set and adds the events of the selected rows; false when the view has no rows made,
// else true when some row is selected.
template <class F>
bool LireSelectionAffSaisieDiscipline(TEcranAncre<F>& ecran, bool lignesFaites, LongSet& ensemble) {
    LongSetVider(ensemble);
    F* f = ecran.FicheAffichee();
    if (!f || !lignesFaites) return false;
    for (uint32_t e : f->EvenementsDesLignesSelectionnees()) LongSetAjouter(e, ensemble);
    return ensemble.Nombre > 0;
}

} // namespace tvl
