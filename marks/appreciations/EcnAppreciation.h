#pragma once
// The appraisal assistant: a window opened over an appraisal cell where the user picks a ready-made
// text among the reusable appraisals of the cell's category (families on the left, their texts on
// the right), or chooses to type, or closes. Families and texts are added, renamed and deleted in
// it under the owner rules. The catalogue screen embeds the same two lists without the bottom bar.
#include <QPointer>
#include <cstdint>
#include <vector>

#include "controls/VclSaisie.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace tvl {

class TVyxPanel;
class TVyxStringList;

// The category (0 to 10) shown by the window; set by the opener, the selected family and the
// catalogue's tabs. It survives between openings.
extern uint8_t CategorieCourante;

// The openers, for the placement and the lists' mode.
enum : uint8_t {
    kAssistantAffectation = 1, // an assignment button: no switch to typing
    kAssistantReleve = 2,      // the transcript page: categories 0 to 2 together
};

class TFicheAppreciation : public vcl::TForm {
public:
    explicit TFicheAppreciation(bool multiCategorie, bool sansSaisie, bool integre, QWidget* owner = nullptr);
    ~TFicheAppreciation() override;

    TVyxPanel* PanelListes;
    TVyxPanel* PanelFamille;
    TVyxStringList* ListeFamille;
    TVyxPanel* PanelAppreciation;
    TVyxStringList* ListeAppreciation;
    TVyxPanel* PanelBas;
    vcl::TButton* BtnValider;
    vcl::TButton* BtnAnnuler;
    vcl::TButton* BtnFermer;
    vcl::TCheckBox* CBAffichageAssistant;

    // Set while a confirmation, a deletion request or the category chooser is up: losing the focus
    // then cancels nothing.
    bool DemandeEnCours = false;

    struct LigneFamille {
        uint32_t Famille = 0; // 0: a category's header row
        uint32_t Position = 0;
        bool Possedee = false;
        uint8_t Categorie = 0;
        bool Visible = true;
    };
    struct LigneTexte {
        uint32_t Texte = 0;
        uint32_t Position = 0;
        uint32_t Proprietaire = 0;
    };
    // In display order: visible rows first, by category, then by name.
    std::vector<LigneFamille> Familles;
    std::vector<LigneTexte> Textes;
    bool MultiCategorie() const { return multi_; }
    bool Integre() const { return integre_; }

    void RafraichirFamilles();
    void RafraichirTextes();
    // The selected family (0 none or a header row) and text (0 none).
    uint32_t FamilleSelectionnee() const;
    uint32_t TexteSelectionne() const;
    // The deletion rules and messages of a family and of a text (the selected ones).
    void SupprimerFamille();
    void SupprimerTexte();
    void Disposer();
    // A data row (from 1) selected alone, as a click does.
    void ChoisirFamille(int ligne);
    void ChoisirTexte(int ligne);
    int NombreLignesFamilles() const { return int(LignesVisibles().size()); }

protected:
    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void DeclarerColonnes();
    void SelectionFamille();
    void SelectionTexte();
    void SaisirFamille(int col, int row, TypeToucheDeValidation& touche, bool& continuer);
    void SaisirTexte(int col, int row, TypeToucheDeValidation& touche, bool& continuer);
    void SuspendreBoutons(bool suspendre);
    void BasculerCategorie(uint8_t categorie);
    std::vector<size_t> LignesVisibles() const;
    const LigneFamille* FamilleDeLigne(int ligne) const;
    bool multi_, sansSaisie_, integre_;
    QPointer<QWidget> listes_;
};

extern TFicheAppreciation* FicheAppreciation;

// Opens the window for a cell (emplacement 1 to 11, general: the general appraisals' slots) and
// waits for its answer. accepte: a text was taken (the generic appraisals' cursor is on it) or the
// user switches to typing (passerEnSaisie). Nothing taken when the window loses the focus.
void OuvrirAssistantAppreciation(bool& passerEnSaisie, bool& accepte, int32_t emplacement, bool general, uint8_t appel = 0);
// The category a slot opens; the current one for a slot out of range.
uint8_t CategorieEmplacement(int32_t emplacement, bool general);
// The window's lists moved into the catalogue's panel, filled.
void IntegrerAssistantAppreciation(QWidget* panel, bool avecBarre);
void AjusterAssistantIntegre();
void RafraichirFamillesAssistant();
void RafraichirTextesAssistant();
// Closes the window as cancelled when it is up.
void FermerAssistantAppreciation();

void InitialiserAssistantAppreciation();
void FinaliserAssistantAppreciation();

} // namespace tvl
