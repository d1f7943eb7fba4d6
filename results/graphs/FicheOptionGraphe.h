#pragma once
// The options dialog of the class results views: which reference subjects are shown and in which
// order (the level links, through TableNiveauxMatieres), the graphs' display options and the
// averages table's ones. Modal, created at each opening and then registered as an open form.
#include <QGroupBox>
#include <QRadioButton>
#include <cstdint>

#include "controls/VclBtns.h"
#include "controls/VclPanel.h"
#include "controls/VclSelec.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "tables/notes/TableNiveauxMatieres.h"

namespace tvl {

class TFicheOptionGraphe : public vcl::TForm {
public:
    // `vue`: the view it was opened from; `octet`: the averages table's option byte, or none.
    TFicheOptionGraphe(VueOptionsMatieres vue, bool avecOctet, uint8_t octet);
    ~TFicheOptionGraphe() override;

    TVyxSpeedButton* BtnFermer;
    QGroupBox* GroupOptions;
    TVyxPanel* Panel1;
    TVyxPanel* Panel2;
    TVyxPanel* Panel3;
    TVyxPanel* Panel4;
    TVyxPanel* Panel5;
    TVyxPanel* Panel6;
    vcl::TCheckBox* CheckBoxMoyenneClasse;
    vcl::TCheckBox* CheckBoxMoyennesGeneralesEleve;
    vcl::TCheckBox* CheckBoxMoyennesGeneralesClasse;
    vcl::TCheckBox* CheckBoxRepartition;
    vcl::TCheckBox* CheckBoxMoyenneNiveau;
    QGroupBox* RadioGroupCouleur;
    QRadioButton* RdBtnMatiere;
    QRadioButton* RdBtnPeriode;
    QGroupBox* GroupOptionTableau;
    vcl::TCheckBox* CheckBoxNoteMediane;
    vcl::TCheckBox* CheckBoxNoteHaute;
    vcl::TCheckBox* CheckBoxNoteBasse;
    vcl::TCheckBox* CheckBoxClassement;
    TVyxPanel* PanelChoixRegroupement;
    QRadioButton* RBSansRegroupement;
    QRadioButton* RBAvecRegroupement;
    TVyxPanel* PanelGroupBoxSelection;
    QGroupBox* GroupBoxSelection;
    TVyxSelection* SelectionMatiere;

    VueOptionsMatieres Vue;
    // bits 1 to 4: median, highest, lowest, rank (OptionsTableau.h)
    uint8_t OctetOptions = 0;
    bool MoyenneNiveauOuverture = false;

    void FormShow();
    void CaseOptionTableauClic(vcl::TCheckBox* c);
    void RegroupementClic(QRadioButton* r);
    void OptionGrapheClic(vcl::TCheckBox* c);
    void BtnFermerClick();

private:
    void Disposer();
    // The graphs view's option boxes, by the graphs shown and who is connected.
    void DisposerOptionsGraphes();
    int hauteurOptionsGraphes_ = 0;
    void CasesTableauDepuisOctet();
};

extern TFicheOptionGraphe* FicheOptionGraphe;

// What the dialog acts on, read from the screens shown: the averages table docked in the results
// (its columns, the selected classes' level), else the simulations' results when built.
SourceNiveauxMatieres SourceNiveauxMatieresCourante();
// Rebuilds TableNiveauxMatieres from the screens shown.
void ConstruireTableNiveauxMatieres();

// From the averages table: the dialog with the table's option byte.
void OuvrirOptionsGraphe();
// From the view given: without option byte.
void OuvrirOptionsMatieres(VueOptionsMatieres vue);

void InitialiserOptionGraphe();
void FinaliserOptionGraphe();

} // namespace tvl
