/*
 * Declares the sort cursor and the control that joins a header strip to an inner named-column
 * list, with two helpers that translate between selected rows and a screen's own elements. The
 * control owns the list and both cursors; a cursor keeps a pointer back to it and, as a friend,
 * writes its drop flag and change mask directly. List events are references to the inner list's
 * own members, so assigning one here sets it there, while most operations are one-line forwards.
 * Showing or hiding a column by number also re-places the cursors.
 */
#pragma once
// The list of almost every screen: a header strip with up to two sort cursors above a list with named
// columns. The user drags a cursor onto a column and the screen re-sorts its rows by it; dropped back on
// its own column, the screen inverts its order. The events are those of the inner list, raised with this
// control as Sender.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "controls/VclListe.h"
#include "controls/VclPanel.h"
#include "foundation/LongSet.h"

namespace tvl {

class TVyxSortedStringList;

using TypeTris = int;                 // 1 or 2
using TypeTrisChanges = uint8_t;      // bit n − 1 for cursor n
// Gives 1 for cursor 1 and 2 for cursor 2, so a mask of 3 names both. n must be at least 1, as a
// shift by a negative count is undefined.
constexpr TypeTrisChanges TriBit(TypeTris n) { return static_cast<TypeTrisChanges>(1u << (n - 1)); }

// A picture with a text at its right, sitting in the header strip. It remembers its column by
// number, so moving or scrolling columns changes its position but not what it sorts by.
class TCurseurTri : public TVyxCustomPanel {
public:
    TCurseurTri(TVyxSortedStringList* liste, int numero, QWidget* parent);
    int Numero() const { return numero_; }
    int Colonne() const { return colonne_; }
    // Column this cursor may not settle on, 0 for none. The owner sets it just around a forced
    // placement and clears it afterwards.
    int ColonneExclue = 0;
    vcl::TLabel* Libelle() const { return libelle_; }
    int LargeurImage() const { return image_.width(); }
    int HauteurImage() const { return image_.height(); }
    // True from an accepted press until the button is released.
    bool Glisse() const { return glisse_; }

    void Repositionner();
    // Works for drops, layouts and swaps alike; it adds this cursor's bit to the owner's mask only
    // when the column changes or a drop is pending.
    void PlacerSurColonne(int numero);
    // Entry for drops and for the screen. It clears the owner's mask first if the cursor is
    // already placed, so the event then names just the cursors this change touches.
    void PlacerSurColonneNommee(const std::string& nom);
    void Disposer();

    void Paint() override;
    void MouseDown(vcl::TMouseButton b, vcl::TShiftState s, int x, int y) override;
    void MouseMove(vcl::TShiftState s, int x, int y) override;
    void MouseUp(vcl::TMouseButton b, vcl::TShiftState s, int x, int y) override;
    void DblClick() override;

private:
    friend class TVyxSortedStringList;
    // Brings a release point back between the two ends of the strip before a column is looked up.
    int XBorne(int x) const;
    TVyxSortedStringList* liste_;
    int numero_;
    QImage image_;
    vcl::TLabel* libelle_;
    // Declared number of the column, counted from 1; 0 until the first placement.
    int colonne_ = 0;
    bool glisse_ = false;
    // Set at the press and added to each later mouse position, so the picture keeps its place
    // relative to the pointer.
    int decalage_ = 0;
};

// Its handlers run on two paths: list events are bound straight to the inner list, while mouse,
// key and click events are relayed by lambdas set in the constructor.
class TVyxSortedStringList : public vcl::TCustomControl {
public:
    explicit TVyxSortedStringList(QWidget* parent = nullptr);
    ~TVyxSortedStringList() override;

    // Must stay declared before the event references: members initialise in declaration order, and
    // the references bind to this object's members. It is deleted by the destructor, after which
    // they refer to nothing valid.
    TVyxStringList* Liste = nullptr;

    int NombreTris() const { return nombreTris_; }
    // Accepts 0 to 2 and clamps the rest; 0 also hides the strip.
    void SetNombreTris(int n);
    // The mask tells which cursors changed. SurInverserTri is raised for a drop on the cursor's
    // own column; other decided changes, double clicks included, raise SurTrierColonnes.
    std::function<void(vcl::TObject*, TypeTrisChanges)> SurTrierColonnes, SurInverserTri;

    void DefinirLibelleTri(int curseur, const std::string& texte);
    // Empty both for a number other than 1 or 2 and for a cursor not yet placed.
    std::string LireColonneTri(int curseur) const;
    void DefinirColonneTri(int curseur, const std::string& nom);
    // Null for other numbers, so callers must test the result.
    TCurseurTri* Curseur(int n) const { return n == 1 || n == 2 ? curseurs_[n - 1] : nullptr; }
    TVyxPanel* Entete() const { return entete_; }
    TypeTrisChanges TrisChanges() const { return trisChanges_; }

    // The events of the inner list, under this control's name.
    TListNotify &SurSauverPointeurs, &SurRestaurerPointeurs;
    TListCellEvent &SurAccederAuPremier, &SurAvancer;
    TListDrawCellEvent& OnDrawCell;
    TListNotify &SurSelection, &SurAfficherInfos;
    TListCellEvent &SurRequeteSelection, &SurRequeteCreation, &SurRequeteModification, &SurRequeteSuppression,
        &SurRequeteDeplacement;
    TListNotify &SurModification, &SurSuppression;
    // decltype takes the exact type from the list's event table, which a non-const reference needs
    // in order to bind.
    decltype(TEvenementsListe::SurDeplacement)& SurDeplacement;
    decltype(TEvenementsListe::SurCreation)& SurCreation;
    decltype(TEvenementsListe::SurContinuerEdition)& SurContinuerEdition;
    decltype(TEvenementsListe::SurTerminerEdition)& SurTerminerEdition;
    decltype(TEvenementsListe::SurTerminerCreation)& SurTerminerCreation;
    decltype(TEvenementsListe::SurParseur)& SurParseur;
    decltype(TEvenementsListe::SurAccederInfoFantome)& SurAccederInfoFantome;
    decltype(TEvenementsListe::SurAccederCouleursFantome)& SurAccederCouleursFantome;
    decltype(TEvenementsListe::OnVyxHint)& OnVyxHint;
    decltype(TEvenementsListe::SurTailleColonneChangee)& SurTailleColonneChangee;
    TListNotify &OnColWidthsChanged, &OnRowHeightsChanged;
    decltype(TEvenementsListe::OnColumnMoved)&OnColumnMoved, &OnRowMoved;
    decltype(TEvenementsListe::OnPreTopLeftChanged)& OnPreTopLeftChanged;
    TListNotify &OnTopLeftChanged, &OnRowCountChanged;
    decltype(TEvenementsListe::OnSelectCell)& OnSelectCell;

    // ---- Forwarded operations ----------------------------------------------------------------
    int AjouterColonne(const std::string& nom, int largeur, TDessinColonne titre, TDessinColonne creation,
                       TDessinColonne cellule, TEditionColonne edition, const std::string& hint) {
        // The routines come in by value and are moved on, which spares a second copy of what they
        // capture.
        return Liste->AjouterColonne(nom, largeur, std::move(titre), std::move(creation), std::move(cellule), std::move(edition), hint);
    }
    void SupprimerColonnes() { Liste->SupprimerColonnes(); }
    int LireNombreColonnes() const { return Liste->LireNombreColonnes(); }
    int LireNumeroColonne(const std::string& n) const { return Liste->LireNumeroColonne(n); }
    std::string LireNomColonne(int n) const { return Liste->LireNomColonne(n); }
    // Positions count from 1 while grid columns count from 0: grid column 0 is position 1.
    int LireNumeroColonneAffichee(int p) const { return Liste->LireNumeroColonneAffichee(p); }
    std::string LireNomColonneAffichee(int p) const { return Liste->LireNomColonneAffichee(p); }
    // Ranks count from 1 and also cover hidden columns, which is why PlacerSurColonne searches by
    // rank for a shown neighbour.
    int LireNumeroColonneOrdre(int r) const { return Liste->LireNumeroColonneOrdre(r); }
    int LireRangColonne(int n) const { return Liste->LireRangColonne(n); }
    int LireRangColonneNommee(const std::string& n) const { return Liste->LireRangColonneNommee(n); }
    int LirePositionAfficheeColonne(int n) const { return Liste->LirePositionAfficheeColonne(n); }
    int LireLargeurColonne(int n) const { return Liste->LireLargeurColonne(n); }
    void EcrireLargeurColonne(int n, int l) { Liste->EcrireLargeurColonne(n, l); }
    int LireLargeurColonneNommee(const std::string& n) const { return Liste->LireLargeurColonneNommee(n); }
    void EcrireLargeurColonneNommee(const std::string& n, int l) { Liste->EcrireLargeurColonneNommee(n, l); }
    bool EstColonneAffichee(int n) const { return Liste->EstColonneAffichee(n); }
    bool EstColonneNommeeAffichee(const std::string& n) const { return Liste->EstColonneNommeeAffichee(n); }
    bool EstColonneAffichable(int n) const { return Liste->EstColonneAffichable(n); }
    void AfficherColonneNommee(const std::string& n, bool a) { Liste->AfficherColonneNommee(n, a); }
    void DefinirColonneNommeeAffichable(const std::string& n, bool a) { Liste->DefinirColonneNommeeAffichable(n, a); }
    void DefinirColonneNommeeEditable(const std::string& n, bool e) { Liste->DefinirColonneNommeeEditable(n, e); }
    void DeplacerColonneNommee(const std::string& n, int r) { Liste->DeplacerColonneNommee(n, r); }
    void DefinirOrdreSaisie(int n, int r) { Liste->DefinirOrdreSaisie(n, r); }
    void DefinirHintColonne(int p, const std::string& t) { Liste->DefinirHintColonne(p, t); }
    int CalculerLargeurTotale() const { return Liste->CalculerLargeurTotale(); }
    int LireAbscisseColonneNommee(const std::string& n) const { return Liste->LireAbscisseColonneNommee(n); }
    std::string LireNomColonneAbscisse(int x) const { return Liste->LireNomColonneAbscisse(x); }
    int LigneSelectionnee(int i) const { return Liste->LigneSelectionnee(i); }
    int NombreLignesSelectionnees() const { return Liste->NombreLignesSelectionnees(); }
    bool SelectionnerLigne(int l) { return Liste->SelectionnerLigne(l); }
    bool DeselectionnerLigne(int l) { return Liste->DeselectionnerLigne(l); }
    void ViderSelection() { Liste->ViderSelection(); }
    void MontrerSelection() { Liste->MontrerSelection(); }
    void DefinirNombreLignes(int n, int mode, int premiere) { Liste->DefinirNombreLignes(n, mode, premiere); }
    void InvaliderLigne(int r) { Liste->InvaliderLigne(r); }
    void InvaliderColonne(int c) { Liste->InvaliderColonne(c); }
    void RectangleCellule(int c, int r, vcl::TRect& rect) { Liste->RectangleCellule(c, r, rect); }
    void CalculerInfosDessin(TInfosDessin& i) const { Liste->CalculerInfosDessin(i); }
    TListCoord CalculerCelluleDuPoint(int x, int y, const TInfosDessin& i) const { return Liste->CalculerCelluleDuPoint(x, y, i); }
    int LireLargeurCol(int c) const { return Liste->LireLargeurCol(c); }
    void EcrireLargeurCol(int c, int l) { Liste->EcrireLargeurCol(c, l); }
    int LireHauteurLigne(int r) const { return Liste->LireHauteurLigne(r); }
    void EcrireHauteurLigne(int r, int h) { Liste->EcrireHauteurLigne(r, h); }
    void EcrirePremiereLigneVisible(int r) { Liste->EcrirePremiereLigneVisible(r); }
    void EcrirePremiereColVisible(int c) { Liste->EcrirePremiereColVisible(c); }
    int LirePremiereLigneVisible() const { return Liste->LirePremiereLigneVisible(); }
    int LirePremiereColVisible() const { return Liste->LirePremiereColVisible(); }
    // Also re-places the cursors.
    void AfficherColonne(int numero, bool afficher);
    vcl::TCanvas& LireCanvasListe() { return Liste->Canvas(); }
    void Invalidate();

    // The layout: header strip, inner list below, cursors over their columns.
    void Disposer();
    // Does nothing while a layout or another re-placement is running.
    void ReplacerCurseurs();
    void Resize() override;

private:
    friend class TCurseurTri;
    // An ancienne of 0 means the cursor had no column before.
    void DeciderTri(TCurseurTri* curseur, bool inversion, int nouvelle, int ancienne);

    // Holds the bits of the last change until the next named placement of a placed cursor or a
    // double click restarts it.
    TypeTrisChanges trisChanges_ = 0;
    int nombreTris_ = 0;
    TCurseurTri* curseurs_[2] = {nullptr, nullptr};
    TVyxPanel* entete_ = nullptr;
    // Set by a press on a cursor and cleared once a sort or inversion has been raised, or at the
    // release.
    bool depot_ = false;
    // Shared by Disposer and ReplacerCurseurs, because resizing the list can call back into the
    // layout.
    bool disposition_ = false;
};

// What the selected data rows (1 = the first) stand for, in the order of the selection; a row past
// the list's nombreLignes is skipped.
template <class F>
std::vector<uint32_t> ElementsSelectionnes(const TVyxSortedStringList& l, size_t nombreLignes, F element) {
    std::vector<uint32_t> choisis;
    for (int i = 1; i <= l.NombreLignesSelectionnees(); ++i) {
        const int r = l.LigneSelectionnee(i);
        // The test for r >= 1 comes first, since a negative row converted to size_t would become
        // huge. With 10 rows, row 10 is kept and row 11 is dropped.
        if (r >= 1 && size_t(r) <= nombreLignes) choisis.push_back(element(size_t(r)));
    }
    return choisis;
}

// Selects the row of each element of the set that has one (ligneDe answers 0 for none), then shows it.
template <class F>
void SelectionnerElements(TVyxSortedStringList& l, const LongSet& ensemble, F ligneDe) {
    // The former selection goes first, so the result is not added to it; a set with no matching
    // row selects nothing.
    l.ViderSelection();
    // LongSet is read from index 1 up to and including Nombre.
    for (uint32_t i = 1; i <= ensemble.Nombre; ++i)
        if (const int r = ligneDe(ensemble[i]); r > 0) l.SelectionnerLigne(r);
    l.MontrerSelection();
}

} // namespace tvl
