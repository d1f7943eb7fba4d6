#pragma once
// The sanction list (sub-screen 2 of the sanctions page): every sanction of the pupils of the chosen
// classes dated in a period, narrowed by deciders and natures, edited in place and in the entry
// window.
#include <cstdint>

#include "foundation/LongSet.h"

class QWidget;

namespace tvl {

void AfficherListeSanctions(QWidget* hote);
void MasquerListeSanctions();
void ActualiserListeSanctions();
void DisposerListeSanctions();
bool ListeSanctionsAffichee();
// The "select all" command: every row, then the selection handler.
void SelectionnerToutesSanctionsListe();
// Empties the set and adds the sanction of every selected row; true when some row is.
bool SanctionsSelectionneesListe(LongSet& ensemble);
// The same numbers appended in the selected rows' order, unsorted.
bool SanctionsSelectionneesDansOrdreListe(LongSet& ensemble);
// After the entry window changed them: each sanction's row rebuilt and selected, the entry window
// refreshed, the rows laid out again without rebuilding.
void RechargerSanctionsListe(const LongSet& sanctions);

void InitialiserListeSanctions();
void FinaliserListeSanctions();

} // namespace tvl

// ---------------------------------------------------------------- the form (FicheListeSanctions*.cpp)

#include <span>
#include <string>

#include "schoollife/discipline/FicheListeDiscipline.h"
#include "schoollife/discipline/LignesSanctions.h"

namespace tvl {

// The entry window's mode the list's button chose (0 hidden, 1 docked, 2 floating), kept while the
// other sanction screen docks the window in its own mode.
extern int ModeSaisieListeSanctions;

// The sanctions' descriptor of the list both kinds share, with the sanctions' own rules: the
// deciders and natures criteria, nothing selected without the entry right, the deletion confirmed
// and the refusals said, the greyed period and duration by kind, the in-place editors. One form for
// the program; its main panel is lent to the sanctions page while the list is its sub-screen. The
// criteria and the docking are in FicheListeSanctions.cpp; the columns, cells, hints and editors in
// FicheListeSanctionsColonnes.cpp.
class TFicheAffListeSanction : public TFicheListeDiscipline<LigneSanction> {
public:
    explicit TFicheAffListeSanction(QWidget* owner = nullptr);
    ~TFicheAffListeSanction() override;

    TObjetDomaine* DomaineSanction;
    vcl::TLabel* LabelNature;
    vcl::TLabel* LabelNaturesChoisies;
    TVyxSpeedButton* BtnSelctionNature;
    TVyxSortedStringList* ListeSanctions;

    // ---- FicheListeSanctions.cpp
    void ActualiserSaisie() override;
    void ListeSanctionSurSelection() { ListeSurSelection(); }
    void ListeSanctionSurSuppression() { ListeSurSuppression(); }
    void ListeSanctionsSurTrierColonnes() { ListeSurTrierColonnes(); }
    int ListeSanctionsSurParseur(const std::string& texte) { return SurParseur(texte); }
    int SurParseur(const std::string& texte) override;
    void BtnSelectionDemandeurClick();
    void BtnSelctionNatureClick();

    // ---- FicheListeSanctionsColonnes.cpp
    void DeclarerColonnesListeSanctions() { DeclarerColonnes(); }
    void AppliquerBlocsListeSanctions() { AppliquerBlocs(); }
    std::string TexteBulleListeSanctions(int col, int row) { return TexteBulle(col, row); }
    std::string ListeSanctionsSurAccederInfoFantome(int row) { return InfoFantome(row); }
    void BrancherListeSanctions() { Brancher(); }
    void ListeSanctionsMouseDown(int x, int y) { ListeMouseDown(x, y); }
    void DimensionnerColonnesListeSanctions(int classe) { DimensionnerColonnes(classe); }

protected:
    void PreparerCriteres() override;
    void ActualiserCriteresDuGenre() override;
    void SaisieApresLignes(bool enAffichage) override;
    void AppliquerModeSaisie(bool ouverte) override;
    void SupprimerEvenements(LongSet& choisies) override;
    bool DessinerCelluleDuGenre(vcl::TCanvas& c, vcl::TRect& r, const LigneSanction& l, const ColonneListeDiscipline& colonne) override;
    std::string TexteCellule(const LigneSanction& l, const std::string& nom) override;
    std::string TexteBulleDuGenre(const LigneSanction& l, const std::string& nom) override;
    std::string InfoFantomeDuGenre(const LigneSanction& l) override;
    void EditerCellule(int editeur, const LigneSanction& l, TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche) override;
};

// The list's columns, in their order (FicheListeSanctionsColonnes.cpp).
std::span<const ColonneListeDiscipline> ColonnesListeSanctions();

// The form while it exists (docked, or waiting among the open forms), else null.
TFicheAffListeSanction* FicheAffListeSanction();

} // namespace tvl
