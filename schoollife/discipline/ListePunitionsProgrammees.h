#pragma once
// The scheduled detentions and community work (view 3 of the punishments page): the detentions and
// community work of the chosen classes whose execution date falls in a period, with their request,
// scheduling and outcome, editable in place.
#include <QImage>
#include <cstdint>
#include <optional>
#include <string>

#include "controls/VclBtns.h"
#include "controls/VclListeTriee.h"
#include "controls/VclObDom.h"
#include "controls/VclPanel.h"
#include "foundation/LongSet.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "schoollife/discipline/LignesPunitions.h"

class QCheckBox;
class QGroupBox;
class QWidget;

namespace tvl {

void ActiverAffListePunitionProg(QWidget* hote);
void DesactiverAffListePunitionProg();
void ConstruireAffListePunitionProg();
void DisposerAffListePunitionProg();
bool AffListePunitionProgAffichee();
// Empties the set and appends the punishment of every selected row, in selection order.
void LireSelectionPunitionsProgrammees(LongSet& ensemble);

// The shown blocks, for the whole run: bit 1 the request, bit 2 the scheduling, bit 4 the date done.
extern uint8_t BlocsListePunitionProg;

void InitialiserListePunitionsProgrammees();
void FinaliserListePunitionsProgrammees();

class TFicheAffListePunitionProg : public vcl::TForm {
public:
    explicit TFicheAffListePunitionProg(QWidget* owner = nullptr);
    ~TFicheAffListePunitionProg() override;

    TVyxPanel* PanelFond;
    TVyxPanel* PanelTitre;
    TVyxPanel* PanelDates;
    TObjetDomaine* DomainePunitionProgrammee;
    QGroupBox* GBCriteresClasse;
    vcl::TLabel* LabelClasses;
    vcl::TLabel* LabelClassesChoisies;
    TVyxSpeedButton* BtnSelectionClasses;
    vcl::TLabel* LabelDemandeur;
    vcl::TLabel* LabelDemandeursChoisis;
    TVyxSpeedButton* BtnSelectionDemandeur;
    vcl::TLabel* LabelMotif;
    vcl::TLabel* LabelMotifsChoisis;
    TVyxSpeedButton* BtnSelctionMotif;
    QCheckBox* CBTIG;
    QCheckBox* CBRetenue;
    TVyxSpeedButton* BtnAfficherInterfaceSaisie;
    TVyxSpeedButton* BtnParametresAffichage;
    // hidden; tag 0 the request block, tag 1 the scheduling block, down while folded
    TVyxSpeedButton* BtnAfficherBloc1;
    TVyxSpeedButton* BtnAfficherBloc2;
    TVyxPanel* PanelFondListe;
    TVyxSortedStringList* ListePunitionsProg;
    TVyxPanel* PanelInterfaceDeSaisie;
    QWidget* ScrollBoxInterfaceDeSaisie;

    void FormCreate();
    void Actualiser();
    void Remplir(bool reconstruire);
    void ActualiserCriteres();
    void ActualiserTitre();
    void ActualiserSaisie();
    void DisposerSaisie();
    void Disposer();
    bool Modifiable() const;
    void ListePunitionSurSelection();
    void ListePunitionSurSuppression();
    void ListePunitionsProgSurTrierColonnes();
    void BtnSelectionClassesClick();
    void BtnSelectionDemandeurClick();
    void BtnSelctionMotifClick();
    void CBChoixGenrePunitionClick();
    void BtnAfficherInterfaceSaisieClick();
    void SynchroniserSemaines();
    void DomaineSurPreModificationDomaine();
    void DomaineSurPostModificationDomaine();
    void DeclarerColonnes();
    void AppliquerBlocs();
    void BtnAfficherBlocClick(int tag);
    void DimensionnerColonnes(int classe);
    void BrancherListe();
    std::string TexteBulle(int col, int row);
    // After an in-place change: each row rebuilt and selected again, the entry window refreshed.
    void Recharger(const LongSet& punitions);
    const LignePunition* LigneDeLaRangee(int rangee);
    uint32_t PositionLue = 0;
    std::optional<LignePunition> LigneLue;
    bool EnCreation = true;
    QImage ImageReal, ImageNonReal, ImageProg, ImageRENORE;
};

TFicheAffListePunitionProg* FicheAffListePunitionProg();

} // namespace tvl
