#pragma once
// The transcript of one pupil for the period shown, as his class's transcript template lays it out:
// one row per service, his marks test by test, the averages and the class's extremes, the teachers'
// appraisals beside each service (entered in place), the general appraisal at the foot, and the
// half-days of absence and the lateness. Page 2 of the transcripts sheet and the transcript tab of
// the pupil file. The content is computed by tables/notes/DonneesReleve.h; this screen only draws it and
// writes the appraisals back.
#include <QWidget>
#include <cstdint>
#include <string>

class QLabel;
class QTextEdit;
class QToolButton;

namespace tvl {

struct ContexteReleve;
class TVyxStringList;

class TFicheAffichageReleve : public QWidget {
public:
    TFicheAffichageReleve();
    ~TFicheAffichageReleve() override;

    QWidget* PanelReleveDeNotes;
    QLabel* PanelTitre;
    QToolButton* BtnParam;
    QToolButton* BtnPhoto;
    QWidget* PanelPeriode;
    QWidget* PanelGrille;
    // The grid; its last column "ColAppreciation" holds the appraisals and scrolls with the marks.
    TVyxStringList* ListeReleve;
    QLabel *TitreM0, *TitreM1, *TitreM2, *TitreM3, *TitreMinf, *TitreMSup;
    QWidget* PanelComplements;
    QLabel *LabelAbsences, *LabelRetards, *LabelRedoublant;
    QWidget* CadreAppreciation;
    QLabel* TitreCadreAppreciation;
    QLabel* TexteCadreAppreciation;
    // Over the grid when the pupil has no test, or no mark, in the period.
    QLabel* LabelSansNote;
    // The hidden editor the spell check lays over the appraisal it checks.
    QTextEdit* AddictRichEditCorrecteur;

    bool DansFicheEleve = false;
    uint32_t Classe = 0;
    uint32_t Eleve = 0;
    int NombreEleves = 0;

    void Actualiser();
    void Construire();
    void Disposer();
    // The edit routine of the appraisal column.
    void EditerAppreciation(int col, int row, uint8_t& touche, bool& continuer);
    // The general appraisal at the foot, typed in place; the foot's delete command.
    void EditerAppreciationPied();
    void CadreAppreciationSurSuppression();
    void BtnParamClick();
    // The photo window of the transcript's slot, wanted or not.
    void BtnPhotoClick();
    // The main menu's spell check over the appraisals the user may change, then the foot's.
    void LancerLeCorrecteur();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};

extern TFicheAffichageReleve* FicheAffichageReleve;
// The transcript the screen shows.
extern ContexteReleve ContexteAffichageReleve;

void AfficherPanelReleveEleve(QWidget* hote, bool dansFicheEleve);
void RetirerPanelReleveEleve();
void ActualiserPanelReleveEleve();
void DimensionnerPanelReleveEleve();

void InitialiserAffichageReleveEcran();
void FinaliserAffichageReleveEcran();

} // namespace tvl
