#pragma once
// The dialog that edits the message, the question title, the period and the audience of the item
// selected in the news list, written only when the user validates.
#include <QGroupBox>
#include <QRadioButton>
#include <memory>
#include <string>

#include "controls/TexteRicheCorrige.h"
#include "controls/VclEdDom.h"
#include "controls/VclObDom.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "web/ListeInfosDiversesPourSaisies.h"
#include "web/PeriodesInfosDiverses.h"

namespace tvl {

class TFicheAffInternetModificationsInformationsDiverses : public vcl::TForm {
public:
    TFicheAffInternetModificationsInformationsDiverses();
    ~TFicheAffInternetModificationsInformationsDiverses() override;

    vcl::TCustomEdit* EditTitre;
    TTexteRicheCorrige* MemoCorpsMessage;
    vcl::TCustomEdit* EditSignataire;
    QGroupBox* GroupBoxReponse;
    vcl::TCheckBox* CheckBoxReponse;
    QRadioButton* RadioButtonOuiNon;
    QRadioButton* RadioButtonEnumere;
    QRadioButton* RadioButtonTextuelle;
    vcl::TButton* ButtonEnumere;
    TVyxPanel* PanelEnumere;
    vcl::TLabel* LabelEnumere;
    vcl::TLabel* LabelOptionEnumere;
    vcl::TCustomEdit* EditTitreQuestion;
    vcl::TCustomEdit* EditTailleReponse;
    QGroupBox* GroupBoxPublication;
    TListeCalendrier* ComboPeriode;
    vcl::TDateTimePicker* SaisieDateDebut;
    vcl::TDateTimePicker* SaisieDateFin;
    TCustomDomaine* DomainePublication;
    vcl::TButton* ButtonClasse;
    TVyxPanel* PanelPublic;
    vcl::TLabel* LabelClasses;
    vcl::TLabel* LabelClassesSelectionnees;
    vcl::TLabel* LabelGroupes;
    vcl::TLabel* LabelGroupesSelectionnes;
    vcl::TButton* ButtonValider;
    vcl::TButton* ButtonAnnuler;

    std::unique_ptr<TPeriodePublicationInfoDiverse> Periode;
    // The item's record when the dialog opened, 0 when none.
    uint32_t Item = 0;
    LigneInfoDiverseTravail Ligne;

    void Remplir(const LigneInfoDiverseTravail& ligne);
    void AfficherPublic();
    void ActualiserValider();
    void ButtonClasseClick();
    void ButtonValiderClick();
    void ButtonAnnulerClick();
};

extern TFicheAffInternetModificationsInformationsDiverses* FicheAffInternetModificationsInformationsDiverses;

// 1 validated, 2 cancelled.
int ModifierInformationDiverse(const std::string& titre);
// Title, body and audience filled (the pending audience choice counted while one is open).
bool ModificationsInfosDiversesSaisieComplete();

void FinaliserModificationsInfosDiverses();

} // namespace tvl
