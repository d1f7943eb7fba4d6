#pragma once
// The answer lists of the information items' questions, edited all at once on working copies and
// written when the user validates; the selected list then goes to the current item. A list that
// another item uses cannot change.
#include <QRadioButton>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "controls/VclBtns.h"
#include "controls/VclListe.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "tables/web/ListesReponsesTravail.h"

namespace tvl {

class TFicheListeSelectionInternetListeReponse : public vcl::TForm {
public:
    explicit TFicheListeSelectionInternetListeReponse(QWidget* owner = nullptr);
    ~TFicheListeSelectionInternetListeReponse() override;

    TVyxPanel* PanelGauche;
    TVyxStringList* ListeSelection;
    TVyxPanel* PanelDroit;
    vcl::TLabel* LabelListeReponse;
    TVyxStringList* ListeSelectionReponse;
    TVyxSpeedButton* BtnUp;
    TVyxSpeedButton* BtnDown;
    QRadioButton* RadioButtonChoixMultiple;
    QRadioButton* RadioButtonChoixUnique;
    TVyxPanel* PanelBouton;
    vcl::TButton* BtnValider;
    vcl::TButton* BtnAnnuler;
    vcl::TButton* ButtonDupliquer;

    // The rows shown, read again after each change; the lists draw from these copies.
    std::vector<LigneListeReponses> Listes;
    std::vector<LigneChoixReponse> Choix;
    // The selected working list and choice, 0 for none; set while a cell is being typed.
    uint32_t ListeChoisie = 0;
    uint32_t ChoixChoisi = 0;
    bool EditionCellule = false;
    // The working list of the current item's answer list, once the copies are built.
    uint32_t ListeDeLItem = 0;
    // Called on OK once the dialog is closed.
    std::function<void()> Fermeture;
    // Given the record of the answer list the selected one became, once the differences are written.
    std::function<void(uint32_t enumere)> AffecterListe;

    void ChoisirListe(uint32_t liste);
    void ActualiserListes();
    void ActualiserChoix();

    void ListeSelectionSurSelection();
    void ListeSelectionReponseSurSelection();
    bool ListeSelectionSurRequeteModification(int row);
    bool ListeSelectionSurRequeteSuppression(int row);
    void ListeSelectionSurSuppression();
    void ListeSelectionReponseSurSuppression();
    void SaisirListe(int col, int row, bool creation, TypeToucheDeValidation& touche);
    void SaisirChoix(int col, int row, bool creation, TypeToucheDeValidation& touche);
    void RadioButtonChoixMultipleMouseUp();
    void RadioButtonChoixUniqueMouseUp();
    void BtnUpClick();
    void BtnDownClick();
    void ButtonDupliquerClick();
    void BtnValiderClick();
    void FormClose(int resultat);
    void MisesAJourBouton();
    void MisesAJourBoutonValider();
    void MisesAJourBoutonDupliquer();

    // The working list (choice) of a row of its list, null for the title and creation rows.
    const LigneListeReponses* ListeDeRangee(int row) const;
    const LigneChoixReponse* ChoixDeRangee(int row) const;
    bool ListeChoisieModifiable() const;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void Disposer();
    void Refuser(const char* cle);
};

extern TFicheListeSelectionInternetListeReponse* FicheListeSelectionInternetListeReponse;

// The news list's selected row and its item, and the entry panel's setter of the item's list
// (web/ListeInfosDiversesInternet, web/SaisiesInfosDiverses): declared here too, in the header the
// entry panel includes, so that this unit includes neither of theirs and closes no circle.
struct LigneInfoDiverseTravail;
const LigneInfoDiverseTravail* ListeInfosDiversesLigneSelectionnee();
bool ListeInfosDiversesPositionnerItem();
void InformationDiverseAffecterEnumere(uint32_t enumere);

// The modal result: 1 validated, 2 cancelled (at once without a preparation).
int ChoisirListeReponses(const std::string& titre, std::function<void()> fermeture, std::function<void()> preparation);
// Fills the open dialog's working copies from the tables for the current item of the items table.
void ConstruireListesReponses();
// Selects the working list of the current item's answer list.
void ChoisirListeDeLItem();
// The dialog for the item selected in the news list, its working copies built and its list chosen;
// on validation the list goes to the item through the entry panel. True when validated.
bool ChoisirListeReponsesInfoDiverse(const std::string& titre, const std::string& commentaire);

void FinaliserListeReponsesInternet();

} // namespace tvl
