#pragma once
// The two-list selection panel: the elements not chosen on the left, always sorted by value; the chosen
// ones on the right in the user's order; buttons between them to move the selected elements or all of
// them, and two arrows to move one chosen element up or down. Elements are 32-bit values whose meaning
// only the owner knows: it draws them, may refuse moves and is told of every change.
#include <functional>
#include <string>

#include "controls/VclBtns.h"
#include "controls/VclListe.h"
#include "controls/VclPanel.h"
#include "foundation/LongSet.h"

namespace tvl {

class TVyxSelection : public TVyxPanel {
public:
    explicit TVyxSelection(QWidget* parent = nullptr);
    ~TVyxSelection() override;

    TVyxStringList* ListeOrigine = nullptr;
    TVyxStringList* ListeDestination = nullptr;
    TypeTableauIndices ElementsOrigine{};      // sorted, no duplicates
    TypeTableauIndices ElementsDestination{};  // in the user's order

    // ---- Properties -------------------------------------------------------------------------
    bool PanelUpDownVisible() const;
    void SetPanelUpDownVisible(bool v);
    bool BtnAjouterVisible() const { return BtnAjouter->Visible(); }
    void SetBtnAjouterVisible(bool v) { BtnAjouter->SetVisible(v); }
    bool BtnEnleverVisible() const { return BtnEnlever->Visible(); }
    void SetBtnEnleverVisible(bool v) { BtnEnlever->SetVisible(v); }
    bool BtnTousVisible() const { return BtnTous->Visible(); }
    void SetBtnTousVisible(bool v) { BtnTous->SetVisible(v); }
    bool BtnAucunVisible() const { return BtnAucun->Visible(); }
    void SetBtnAucunVisible(bool v) { BtnAucun->SetVisible(v); }
    void SetBtnAjouterCaption(const std::string& c);
    void SetBtnEnleverCaption(const std::string& c);
    void SetBtnTousCaption(const std::string& c);
    void SetBtnAucunCaption(const std::string& c);
    bool AvecRetaillage = true;
    int FenetreOrigineWidth() const { return fenetreOrigineWidth_; }
    void SetFenetreOrigineWidth(int v);
    vcl::TFont& FontOrigine() { return ListeOrigine->Font(); }
    vcl::TFont& FontDestination() { return ListeDestination->Font(); }
    bool BtnEnleverAutorise() const { return btnEnleverAutorise_; }
    void SetBtnEnleverAutorise(bool v);
    bool ValiderPassageSurDblClick = true;

    // ---- Events -------------------------------------------------------------------------------
    std::function<bool(vcl::TObject*, uint32_t element)> SurRequetePassage;
    std::function<bool(vcl::TObject*, uint32_t demandes, uint32_t accordes)> SurRequeteTransfert;
    std::function<void(vcl::TObject*, const TypeTableauIndices& elements)> SurPassageVersDestination, SurPassageVersOrigine;
    vcl::TNotifyEvent OnListeChange;
    std::function<void(vcl::TObject*, uint32_t nouvelElementInf, uint32_t nouvelElementSup)> OnClicUp, OnClicDown;
    std::function<bool(vcl::TObject*)> SurAutoriserBoutonHaut, SurAutoriserBoutonBas;
    TListCellEvent SurAccederAuPremierOrigine, SurAvancerOrigine, SurAccederAuPremierDestination, SurAvancerDestination;
    vcl::TNotifyEvent SurSauverOrigine, SurRestaurerOrigine, SurSauverDestination, SurRestaurerDestination;
    vcl::TNotifyEvent SurSuppressionOrigine, SurSuppressionDestination;
    vcl::TNotifyEvent SurSelectionOrigine, SurSelectionDestination;
    std::function<std::string(vcl::TObject*, int col, int row)> SurAccederInfoFantomeOrigine,
        SurAccederInfoFantomeDestination;

    // ---- Operations ---------------------------------------------------------------------------
    void AjouterElement(uint32_t element, bool versDestination);
    void Reinitialiser();
    void PasserVersDestination();
    void PasserVersOrigine();
    void PasserTousVersDestination();
    void PasserTousVersOrigine();
    void MonterElement();
    void DescendreElement();
    void ActualiserBoutons();

    // ---- Child controls -----------------------------------------------------------------------
    TVyxPanel* PanelOrigine = nullptr;
    TVyxPanel* PanelBoutons = nullptr;
    TVyxPanel* PanelHautBas = nullptr;
    TVyxPanel* PanelDestination = nullptr;
    TVyxSpeedButton* BtnAjouter = nullptr;
    TVyxSpeedButton* BtnEnlever = nullptr;
    TVyxSpeedButton* BtnTous = nullptr;
    TVyxSpeedButton* BtnAucun = nullptr;
    TVyxSpeedButton* BtnHaut = nullptr;
    TVyxSpeedButton* BtnBas = nullptr;

    void ApresRedimensionnement() override;

private:
    void Disposer();
    // Splits the given rows (or every element) of one side into accepted and refused elements.
    void Trier(const TypeTableauIndices& source, TVyxStringList* liste, bool tous, bool autorise, LongSet& acceptes,
               LongSet& refuses);
    void Passer(bool versDestination, bool tous);
    void Echanger(int ligne, int autre);
    void SelectionChangee(bool origine);
    bool Accepte(uint32_t element) const { return !SurRequetePassage || SurRequetePassage(const_cast<TVyxSelection*>(this), element); }
    int fenetreOrigineWidth_ = 113;
    bool btnEnleverAutorise_ = true;
    bool premiereDisposition_ = true;
    bool enSelection_ = false;
};

// Module: the arrow pictures of the panel.
void InitialiserSelection();

} // namespace tvl
