#pragma once
// The report-card appraisals entered service by service: for the class or group of the resource
// view and the service of the service chooser, the pupils with their marks count, averages,
// evolution and appraisals A, B and C of the period, each typed in place or taken from the
// appraisal assistant, one appraisal given to several pupils at once, the evolution when the
// template has it entered and, in the classes view, the class's appraisal for the service. Views 2
// (classes) and 3 (groups) of the report cards' entry sheet. One instance at a time.
#include <QTextEdit>
#include <QWidget>
#include <array>
#include <cstdint>
#include <string>

#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "marks/bulletins/TvlAffBulletinClient.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/StdCtrls.h"

class QToolButton;

namespace tvl {

class TFicheBulletinClient;

// The class's appraisal: Enter saves, Shift+Enter breaks the line, leaving saves once.
class TMemoAppreciationClient : public QTextEdit {
public:
    TMemoAppreciationClient(TFicheBulletinClient* fiche, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    TFicheBulletinClient* fiche_;
};

class TFicheBulletinClient : public QWidget {
public:
    TFicheBulletinClient();
    ~TFicheBulletinClient() override;

    TVyxPanel* PanelBulletinClient;
    TVyxPanel* PanelTitreBulletinClient;
    vcl::TCheckBox* CheckBoxAssisantSaisieClient;
    TVyxPanel* PanelListeEleve;
    TVyxSortedStringList* ListeBulletinClient;
    TVyxPanel* PanelMoyenne;
    vcl::TLabel* Label1;
    TVyxPanel* Panel1;
    TVyxPanel* PanelMoyenneInf;
    vcl::TLabel* Label2;
    TVyxPanel* Panel3;
    TVyxPanel* PanelMoyenneSup;
    vcl::TLabel* Label3;
    TVyxPanel* Panel5;
    vcl::TLabel* LabelAppreciationGene;
    TMemoAppreciationClient* MemoAppreciation;
    // Hidden: the checked text of the spell-check walk.
    QTextEdit* AddictRichEditCorrecteur;
    std::array<QToolButton*, 3> BoutonsAffectation{};

    ContexteBulletinClient Contexte;
    std::string ColonneTri = "ColNomEleve";
    int HauteurLigne = 14;
    // The cell being filled through the assistant (grid column and row), -1 when none.
    int ColonneAssistant = -1, LigneAssistant = -1;
    bool EntreeVientDeSauver = false;
    bool SauvegardeEnCours = false;
    // The general appraisal was typed in since it was shown.
    bool AppreciationGeneraleModifiee = false;

    void DeclarerColonnesSaisieBulletinClient();
    void AdapterSaisieBulletinClient();
    void AfficherColonnesSaisieBulletinClient();
    void AfficherMoyennesSaisieBulletinClient();
    void AfficherAppreciationGeneraleSaisieBulletinClient();
    void ActualiserLignesSaisieBulletinClient();
    void PanelBulletinClientPreResize();
    void CheckBoxAssisantSaisieClientClick();
    void ListeBulletinClientSurSelection();
    void ListeBulletinClientSurTrierColonnes();
    void BoutonAffectationClick(int tag);
    void MemoAppreciationClick();
    void MemoAppreciationExit();
    void EnregistreAppreciation();
    // The row of the grid (from 1 under the title row) → the row of the context, -1 none.
    int LigneDeGrille(int row) const;
    // The grid row of the context's row.
    int GrilleDeLigne(int ligne) const;
};

extern TFicheBulletinClient* FicheBulletinClient;

void AfficherSaisieBulletinClientClasses(QWidget* hote, int32_t argument);
void AfficherSaisieBulletinClientGroupes(QWidget* hote, int32_t argument);
void AfficherSaisieBulletinClient(QWidget* hote, int32_t argument, int vueRessource);
void CalculerSaisieBulletinClient();
void RetirerSaisieBulletinClient();
void LibererSaisieBulletinClient();
void DisposerSaisieBulletinClient();
void ActualiserSaisieBulletinClient(int32_t argument);
bool SaisieBulletinClientAffichee();
// The main menu's spell-check command while the screen is shown.
void LancerLeCorrecteur();
// The appraisal's wrapped lines at that width in the list's font.
std::vector<std::string> EnvelopperAppreciationClient(const std::string& texte, int largeur);

// Views 2 and 3 of the report cards' entry sheet; nothing for a view already there.
void InscrireVuesSaisieBulletinClient();
void InitialiserSaisieBulletinClient();
void FinaliserSaisieBulletinClient();

} // namespace tvl
