#pragma once
// A panel that stacks several editable lists one below the other: the same columns and row height,
// the panel's height shared out between them by their row counts, one selection across all of them,
// and the events of every list forwarded to the panel's own, each carrying the list's number.
#include <functional>
#include <string>
#include <vector>

#include "controls/VclListe.h"
#include "controls/VclPanel.h"

namespace tvl {

class TMultiListes;

class TMListe : public TVyxStringList {
public:
    explicit TMListe(TMultiListes* owner);
    ~TMListe() override;
    // Empties the selection, lays the owner out again and takes the focus.
    virtual void Rafraichir();
    virtual void Installer(QWidget* owner);
    int LignesAllouees = 0;
    std::vector<void*> Objets;

    void KeyDown(uint16_t& key, vcl::TShiftState s) override;
    void HautGaucheChange() override;
};

class TMultiListes : public TVyxCustomPanel {
public:
    explicit TMultiListes(QWidget* owner = nullptr);
    ~TMultiListes() override;

    bool ShowHintListes() const { return showHint_; }
    void SetShowHintListes(bool v);
    int ColCount() const { return colCount_; }
    void SetColCount(int n);
    int DefaultColWidth() const { return defaultColWidth_; }
    void SetDefaultColWidth(int w);
    int DefaultRowHeight() const { return defaultRowHeight_; }
    void SetDefaultRowHeight(int h);
    int ListCount() const { return static_cast<int>(listes_.size()); }
    void SetListCount(int n);
    TListOptions Options() const;
    void SetOptions(TListOptions o);
    TVyxOptions VyxOptions() const;
    void SetVyxOptions(TVyxOptions o);
    void SetSurAccederCouleursFantome(decltype(TEvenementsListe::SurAccederCouleursFantome) e);

    std::function<void(vcl::TObject*, vcl::TShiftState, int noListe, int x, int y)> SurListeMouseMove;
    TListNotify SurSelection, SurSuppression, SurSauverPointeurs, SurRestaurerPointeurs;
    TListCellEvent SurRequeteSuppression;
    decltype(TEvenementsListe::SurAccederInfoFantome) SurAccederInfoFantome;
    std::function<void(vcl::TObject*, int index, int valeur)> SurNombreLignesChange;
    std::function<void(vcl::TObject*, int index, int numCol)> SurRetaillerColonne;
    std::function<void(vcl::TObject*, int index)> SurTopLeftChange;

    int AjouterColonne(const std::string& nom, int largeur, TDessinColonne titre, TDessinColonne creation,
                       TDessinColonne cellule, TEditionColonne edition);
    void SupprimerColonnes();
    TMListe* Liste(int n) const { return n >= 1 && n <= ListCount() ? listes_[size_t(n - 1)] : nullptr; }
    int NumeroListe(const TVyxCustomList* liste) const;
    void DefinirNombreLignes(int n, int lignes);
    void Disposer();
    // The lists in layout order (more rows first).
    const std::vector<TMListe*>& OrdreDisposition() const { return disposition_; }

    void Resize() override;

private:
    friend class TMListe;
    void Ordonner();
    void SelectionChangee(TMListe* liste);
    decltype(TEvenementsListe::SurAccederCouleursFantome) couleursFantome_;
    std::vector<TMListe*> listes_, disposition_;
    bool showHint_ = false;
    int colCount_ = 0;
    int defaultColWidth_ = 64;
    int defaultRowHeight_ = 24;
    TListOptions options_ = 0;
    TVyxOptions vyxOptions_ = 0;
    bool disposant_ = false;
};

} // namespace tvl
