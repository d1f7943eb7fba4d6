#pragma once
// The averages table of the classes or groups chosen beside the results: one line per pupil with
// his average in every service, his general average and rank, and under them the class's or
// group's summary lines; several classes or groups compared, one line each and one column per
// reference subject. View 1 of the classes' and groups' container; the grade-statistics page docks
// it too, with its two averages more, its clickable service cells and no rank, no median line and
// no options button. It lays out the averages table of tables/notes/TableauMoyennes.h and computes
// nothing of its own, except the one stored edit: the rounding of the classes' general average.
#include <QComboBox>
#include <QWidget>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/VclBtns.h"
#include "controls/VclListe.h"
#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "tables/notes/TableauMoyennes.h"

namespace tvl {

class TFicheAffichageResultatGroupeClasseMoyenne : public vcl::TForm {
public:
    explicit TFicheAffichageResultatGroupeClasseMoyenne(QWidget* owner = nullptr);
    ~TFicheAffichageResultatGroupeClasseMoyenne() override;

    TVyxPanel* PanelAffichageResultatGroupeClasseMoyenne;
    TVyxPanel* PanelTitre;
    TVyxPanel* PanelTitreMoyenne;
    TVyxSpeedButton* BtnDeploiement;
    TVyxPanel* PanelOptions;
    TVyxSpeedButton* CmdOptionSousService;
    TVyxPanel* PanelBtnOption;
    TVyxSpeedButton* BtnParam;
    TVyxPanel* PanelAffichageMoyenne;
    TVyxPanel* PanelGrilleNote;
    TVyxSortedStringList* ListeEleves;
    TVyxStringList* ListeMoyennes;
    TVyxStringList* ListeMoyennesDesGroupes;
    TVyxPanel* PanelMoyenneGroupeClasse;
    TVyxPanel* PanelNoteMediane;
    TVyxPanel* PanelNoteHaute;
    TVyxPanel* PanelNoteBasse;
    std::array<TVyxPanel*, 3> PanelPeriodes{};
    TVyxPanel* PanelMoyenneGroupeClasse2;
    QComboBox* CBTitreEleve;
    TVyxPanel* PanelMessageJeuNonStandard;
    TVyxPanel* GroupBoxArrondi;
    vcl::TLabel* LabelArrondirSuperieur;
    vcl::TLabel* LabelArrondirPlusProche;
    vcl::TLabel* LibelleArrondi;
    // The rounding boxes, by kind − 1 (1 to 3 up to the half point, the point, the tenth; 4 to 6
    // to the nearest).
    std::array<vcl::TCheckBox*, 6> CasesArrondi{};
    // Bit 0 the average line, 1 median, 2 highest, 3 lowest, 4 rank (results/core/OptionsTableauMoyennes.h).
    uint8_t LignesAffichees = 1;

    void BtnParamClick();
    void CBOptionsClick();
    void BtnDeploiementClick();
    void CBTitreEleveChange(int index);
    void ListeElevesMouseDown(vcl::TMouseButton bouton, int x, int y);
    void ListeElevesMouseMove(int x, int y);
    // A rounding box clicked (its new state already set).
    void CaseArrondiClick(int genre);
};

extern TFicheAffichageResultatGroupeClasseMoyenne* FicheAffichageResultatGroupeClasseMoyenne;
// The sub-services' own columns shown; on at program start.
extern bool AfficherSousServicesMoyennes;

// The four routines of the view, for the container and the grade-statistics page (which sets
// ZentilAffiche before it docks the view).
void AfficherResultatGroupeClasseMoyenne(QWidget* hote);
void MasquerResultatGroupeClasseMoyenne();
void ActualiserResultatGroupeClasseMoyenne();
void DisposerResultatGroupeClasseMoyenne();
bool ResultatGroupeClasseMoyenneAffiche();
void ReconstruireResultatGroupeClasseMoyenne();
// The view's width for the main window's width class 1 to 9.
int LargeurResultatGroupeClasseMoyenne(int classeLargeur);

// The table the view shows (null while it is hidden).
TEtatTableauMoyennes* EtatResultatGroupeClasseMoyenne();

// What a cell of the pupils' list shows: the column's name ("1", "2"...), the line (0 the first
// below the titles) and its sub-line (0 the year or the chosen period, k period k).
std::string TexteCelluleResultatGroupeClasseMoyenne(const std::string& colonne, int ligne, int sousLigne);
// What a cell of the summary list shows: its column's name, its line (0 the average, then the
// median, highest, lowest that are on) and its sub-line.
std::string TexteMoyenneResultatGroupeClasseMoyenne(const std::string& colonne, int ligne, int sousLigne);
// The text of the coefficient title row over a service column's name, empty when not shown.
std::string TexteCoefficientTitreResultatGroupeClasseMoyenne(const std::string& colonne);
// The number of lines of the pupils' list and of sub-lines in each.
int NombreLignesResultatGroupeClasseMoyenne();
int SousLignesResultatGroupeClasseMoyenne();

// The rounding of the general average of the selected classes for the current period: each class's
// link for the period, a class without one skipped; refused (nothing written, false) outside an
// administrator's modification mode.
bool ModifierArrondiClassesSelectionnees(uint8_t genre);

void InitialiserResultatGroupeClasseMoyenne();
void FinaliserResultatGroupeClasseMoyenne();

} // namespace tvl
