#pragma once
// The national-exam sheet screen: the sheet of the pupil chosen in the pupils panel (the class's,
// or that of several pupils for their skills and opinion), drawn from the sheet computation
// (tables/notes/TvlAffFicheBrevet2008.h), with what the school fills in: the subject teachers'
// appraisals, the head of establishment's appraisal and opinion, the A2 level and its language, the
// B2I, the exam points' rounding kind, and the sheet's publication in the web spaces (hidden while
// the web publication is not there). A host docks it through VueFicheBrevet: the results tab's
// national-exam page, and the pupil file's national-exam tab.
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/VclListe.h"
#include "controls/VclPanel.h"
#include "controls/VclSaisie.h"
#include "controls/VueCoquille.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

class QTextEdit;

namespace tvl {

class TFicheAffichageFicheBrevet2008 : public vcl::TForm {
public:
    explicit TFicheAffichageFicheBrevet2008(QWidget* owner = nullptr);
    ~TFicheAffichageFicheBrevet2008() override;

    TVyxPanel* PanelAffichageFicheBrevet;
    TVyxPanel* PanelTitreFicheBrevet;
    vcl::TLabel* LabelTitreFicheBrevet;
    TVyxPanel* PanelFenetreFicheBrevet;
    TVyxStringList* ListeBrevet1;
    vcl::TLabel* LabelTotalPoints;
    TVyxPanel* PanelNoteGlobale;
    vcl::TLabel* LabelATitreIndicatif;
    TVyxStringList* ListeBrevet2;
    vcl::TLabel* LabelTitreCompetences;
    TVyxPanel* PanelBlocCompetences;
    vcl::TLabel* LabelTitreB2I;
    std::array<vcl::TCheckBox*, 4> CasesB2I{};  // CBB2IAcquis, CBB2iNonAcquis, CBB2IAbsent, CBB2INonEvalue
    vcl::TLabel* LabelNiveauA2;
    QComboBox* CBLangueChoisie;
    std::array<vcl::TCheckBox*, 3> CasesA2{};   // CBNA2Acquis, CBNA2NonAcquis, CBNA2Absent
    vcl::TLabel* LabelLegende;
    vcl::TLabel* LabelAvisDuChefDEtablissement;
    TVyxPanel* PanelAvisDuChef;
    std::array<vcl::TCheckBox*, 2> CasesAvis{}; // CBAvisFavorable, CBAvisPreuves
    TVyxStringList* ListeBrevet3;
    QGroupBox* GroupBoxParametresBrevet;
    vcl::TLabel* LabelArrondirSuperieur;
    QRadioButton* RBDemiPointSuperieur;
    QRadioButton* RBPointSuperieur;
    TVyxPanel* PanelPublication;
    vcl::TLabel* LabelPublication;
    vcl::TCheckBox* CBEspaceParents;
    vcl::TCheckBox* CBEspaceEleves;
    vcl::TLabel* LabelMessageBrevet;
    // Hidden; the spell check's walk places it over the cell of the text it checks.
    QTextEdit* AddictRichEditCorrecteur;

    // Set while the screen sets its boxes: their handlers then do nothing.
    bool Remplissage = false;
    // The A2 languages offered to the pupil shown (subjects, record numbers).
    std::vector<uint32_t> LanguesA2;
    // Several pupils are shown: the boxes act on each of them.
    bool PlusieursEleves = false;
    std::vector<uint32_t> Eleves;

    void ActualiserListes();
    void ActualiserCompetences();
    void AfficherParametres();
    void Disposer();
    void CaseB2IClick(int valeur);
    void CaseA2Click(int valeur);
    void CaseAvisClick(int valeur);
    void LangueChoisieChange();
    void ArrondiClick(uint8_t genre);
    void PublicationClick(vcl::TCheckBox* caseEspace, uint8_t espace);
    void EditerAppreciation(TVyxStringList* liste, int col, int row, TypeToucheDeValidation& touche,
                            bool& continuer);
    void EditerAvisChef(int col, int row, bool& continuer);
    // The dialog of the subjects that count for the row's discipline.
    void EditerMatiere(TVyxStringList* liste, int row, bool& continuer);
    // The main menu's spell check: the counted rows, those for information, then the head's
    // appraisal, each the user may write.
    void LancerLeCorrecteur();

    // An appraisal cut into the lines of its column.
    std::vector<std::string> Decouper(const std::string& texte, bool avis) const;

private:
    void DeclarerColonnes();
    void AppliquerHauteurs();
    // The texts cut again for the appraisal and opinion columns' widths.
    void Redecouper();
    // The rich edit over the row's appraisal cell, the list scrolled until it has room below.
    void PlacerCorrecteur(TVyxStringList* liste, int row, int colonne, int hauteur);
    int largeurAppreciation_ = 0, largeurAvis_ = 0;
};

// The form while the screen is shown, else null.
extern TFicheAffichageFicheBrevet2008* FicheAffichageFicheBrevet2008;

void AfficherFicheBrevet(QWidget* hote);
void MasquerFicheBrevet();
void ActualiserFicheBrevet(int32_t argument);
void DisposerFicheBrevet();
// The sheet of the class (pupil 0) or of the pupil computed and drawn; built again when asked or
// when there is none.
void CalculerFicheBrevet(uint32_t classe, uint32_t eleve, bool force);
bool FicheBrevetAffichee();

// The four routines a host docks the screen with.
TVueCoquille VueFicheBrevet();

void InitialiserFicheBrevet2008();
void FinaliserFicheBrevet2008();

} // namespace tvl
