#pragma once
// The SMS launch of the absence mail merge: which SMS templates the ticked rows call for and for how
// many pupils, the template of the rows without one (the red row) or one template for all, then one
// SMS per pupil and template sent behind the interruptible wait window. The rows whose SMS left are
// handed back; their events keep no SMS to send and have their follow-ups.
#include <cstdint>

#include "foundation/LongSet.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

class QRadioButton;

namespace tvl {

class TVyxPanel;
class TVyxSortedStringList;

class TFicheLancementSMS : public vcl::TForm {
public:
    TFicheLancementSMS();
    ~TFicheLancementSMS() override;

    TVyxPanel* PanelChoixSMSType;
    QRadioButton* RBSMSTypeDefini;
    QRadioButton* RBSMSTypeADefinir;
    TVyxSortedStringList* ListeSMSType;
    vcl::TLabel* LabelSMSTypeADefinir;
    TVyxPanel* EditChoixSMSType;
    TVyxPanel* PanelTexte;
    vcl::TLabel *Label1, *Label2, *Label3, *Label4;
    TVyxPanel* PanelBoutons;
    vcl::TButton* BtnEnvoyerSMS;
    vcl::TButton* BtnFermer;

    // Display positions of the rows the last sending covered, the service having taken their SMS.
    LongSet LignesSMSEnvoyees;

    void RemplirTableSMSTypesLancement();
    void ActualiserLancementSMS();
    void RBDefinitionDesSMSClick();
    void EditChoixSMSTypeDblClick();
    // The red row's template, chosen under the list.
    void ChoisirSMSTypeLigne();
    // The sending, behind the wait window.
    void EnvoyerSMSPublipostage();

    bool AllerALaLigne(int row);

private:
    void DeclarerColonnes();
};

// The dialog over the mail-merge rows' SMS ticks; refused without the establishment's number. True
// when it closed on "Envoyer les SMS"; the set then receives the rows sent, when there are some.
bool LancerEnvoiSMS(LongSet& lignesEnvoyees);

} // namespace tvl
