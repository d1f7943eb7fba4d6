#pragma once
// The footer appraisals of the report card, entered for every pupil of a class and the period
// shown: one row per pupil for one heading, or per pupil a header row and one row per active
// heading of a block, as the docked headings list chooses. A cell is typed in place or taken from
// the appraisal assistant; one text from the assistant may go to every selected pupil.
#include <QPointer>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/VclSaisie.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "foundation/ValeursNotes.h"

class QTextEdit;

namespace tvl {

class TVyxPanel;
class TVyxStringList;
class TVyxCustomList;

struct LignePiedBulletin {
    uint32_t PositionEleve = 0; // in the pupils' alphabetical index
    uint32_t Rubrique = 0;      // 1 to 7; 0 for a pupil's header row
    uint32_t Eleve = 0;
    int32_t NombreLignes = 1;
    bool Editable = false;
    bool Entete = false;
    std::vector<std::string> Lignes;
    TNote Moyenne = kNoteSansValeurEncore;
};

struct ContexteAppPiedBulletin {
    uint32_t Classe = 0;
    uint32_t Rubrique = 0; // 0: a whole block
    int32_t Bloc = 0;
    bool BlocEntier = false;
    uint32_t Modele = 0; // the report-card template read
    std::vector<LignePiedBulletin> Lignes;
};
extern ContexteAppPiedBulletin ContextePiedBulletin;

class TFicheAppPiedBulletin : public vcl::TForm {
public:
    explicit TFicheAppPiedBulletin(QWidget* owner = nullptr);
    ~TFicheAppPiedBulletin() override;
    TVyxPanel* PanelAppPiedBulletin;
    TVyxPanel* PanelTitreAppPiedBulletin;
    TVyxPanel* PanelListeEleve;
    TVyxStringList* ListeAppPiedBulletin;
    vcl::TCheckBox* CheckBoxAssisantSaisie;
    vcl::TButton* BoutonAffectation;
    QTextEdit* AddictRichEditCorrecteur;

    void ActualiserCheckBoxAssistant();
    void CheckBoxAssisantSaisieClick();
    void BoutonAffectationClick();
    void PanelAppPiedBulletinPreResize();
    void EditerAppreciationPiedBulletin(int col, int row, TypeToucheDeValidation& touche, bool& continuer);
    // The spell-check run over every editable row (the main menu's spell-check command).
    void LancerLeCorrecteur();
    // The assignment button's state: rows selected, modification mode, the current row editable.
    void ActualiserBoutonAffectation();

protected:
    void resizeEvent(QResizeEvent* e) override;
};

extern TFicheAppPiedBulletin* FicheAppPiedBulletin;

// The template's longest appraisal: 255, 210 with two subject appraisal columns, 180 with three.
int32_t LongueurMaxAppreciationPiedBulletin();
// The title of a heading (1 to 7) in that template, or in the one the grid read (modele 0).
std::string TitreRubriquePiedBulletin(uint32_t rubrique, uint32_t modele = 0);
// The grid's appraisal title: the heading's title, or the block's name for a whole block.
std::string LibelleRubriquePiedBulletin();
// The slot of the assistant for a heading: 7 to 9 class council, 4 to 6 comment, 10 school life.
int32_t EmplacementAssistantPiedBulletin(uint32_t rubrique);
// The rows of the class for the period, one heading or a whole block (rubrique 0).
void ConstruireLignesPiedBulletin(uint32_t periode, uint32_t rubrique, uint32_t bloc);
// The pupil's appraisal of that heading for the class and period shown: created (kept up to 255
// characters), replaced (cut to the template's longest) or, with an empty text, deleted. False
// when a creation was refused.
bool EcrireAppreciationPiedBulletin(uint32_t eleve, uint32_t rubrique, const std::string& texte);

void ActiverSaisiePiedBulletin(QWidget* hote);
void DesactiverSaisiePiedBulletin();
void ActualiserSaisiePiedBulletin(int32_t argument);
void DimensionnerSaisiePiedBulletin();
bool SaisiePiedBulletinActive();

void InitialiserSaisiePiedBulletin();
void FinaliserSaisiePiedBulletin();

} // namespace tvl
