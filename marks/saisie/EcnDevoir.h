#pragma once
// The test dialog: a test of the service shown by the marks screen created, or an existing one seen,
// changed or deleted (date, coefficient, scale, /20, optional flags, lock, comment and, for each
// class part of the service, the main and secondary period). A reduced form edits the periods only.
// Nothing is written before validation, and then only through the tests table's mutators.
#include <cstdint>
#include <string>
#include <vector>

#include "controls/VclListe.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "tables/notes/TvlDevoir.h"
#include "foundation/ValeursNotes.h"

namespace tvl {

class TFicheDevoir : public vcl::TForm {
public:
    // creation: a new test for the service; otherwise the tests table's current test.
    TFicheDevoir(bool creation, bool periodesSeules, uint32_t service);
    ~TFicheDevoir() override;

    TVyxPanel* PanelDevoir;
    vcl::TLabel* LabelService;
    TVyxPanel* PanelMatiereService;
    TVyxPanel* PanelCouleurMatiereService;
    vcl::TLabel* LabelRessource;
    TVyxPanel* PanelNomRessource;
    vcl::TLabel* LabelDevoir;
    TVyxPanel* PanelInfos;
    TVyxPanel* PanelInfoSousService;
    vcl::TLabel* LabelMatiereDevoir;
    TVyxPanel* PanelMatiereDevoir;
    TVyxPanel* PanelCouleurMatiereDevoir;
    vcl::TLabel* LabelProfesseur;
    TVyxPanel* PanelNomProfesseur;
    TVyxPanel* PanelInfosDevoir;
    vcl::TLabel* LabelDate;
    vcl::TDateTimePicker* SaisieDateDevoir;
    vcl::TLabel* Label2;
    TVyxPanel* PanelCoeffDevoir;
    vcl::TLabel* LabelBareme;
    TVyxPanel* PanelBaremeDevoir;
    vcl::TCheckBox* CBRamenerSur20;
    vcl::TLabel* LabelRamenerSur20;
    vcl::TButton* ButtonInfosMoyennes;
    TVyxPanel* PanelFacultatif;
    vcl::TLabel* LabelFacultatif;
    vcl::TCheckBox* CheckBoxBonusFacultatif;
    TVyxPanel* PanelBonusFacultatif;
    vcl::TCheckBox* CheckBoxNoteFacultatif;
    TVyxPanel* PanelNoteFacultatif;
    vcl::TButton* ButtonInfos;
    TVyxPanel* PanelInfosServices;
    vcl::TLabel* LabelPeriode;
    TVyxStringList* ListeDetailDevoir;
    vcl::TCheckBox* CBDevoirVerrouille;
    TVyxPanel* PanelDevoirVerrouille;
    TVyxPanel* PanelCommentaire;
    vcl::TLabel* LabelCommentaire;
    vcl::TCustomEdit* CommentaireDevoir;
    vcl::TButton* BtnCreerValider;
    vcl::TButton* BtnSupprimer;
    vcl::TButton* BtnAnnulerFermer;

    bool Creation;
    bool PeriodesSeules;
    uint32_t Devoir = 0;   // record number, modification
    tvl::Devoir DevoirLu{}; // the test as read at the opening: only what the user changes from it is written
    uint32_t Service = 0;  // record number
    bool Editable = false;

    // One row per class part of the service (services, in the services' index 3 order) and its link.
    std::vector<uint32_t> ServicesLignes;
    std::vector<LienDevoirSaisi> Liens;
    TNote Coefficient = kNoteUn;
    TNote Bareme = kNoteVingt;
    double DateDesPeriodes = 0; // the date the rows' default periods were taken from

    void FormShow();
    void FormClose();
    void ActualiserEtats();
    void BtnCreerValiderClick();
    void BtnSupprimerClick();
    void PanelCoeffDevoirClick();
    void PanelBaremeDevoirClick();
    void CBDevoirVerrouilleClick();
    void CBCheckBoxBonusFacultatifClick();
    void CBCheckBoxNoteFacultatifClick();
    void CommentaireDevoirChange();
    // In creation, the rows' main periods follow the date while the user has not chosen them.
    void DateDevoirChange();
    // The period editors of a row (from 1): the main period (column "2"), the secondary one ("3").
    void EditerPeriodePrincipale(int ligne);
    void EditerPeriodeSecondaire(int ligne);
    // Some row's main or secondary period is closed with marks.
    bool BloqueParPeriodeCloturee() const;

private:
    void ConstruireLignes();
    void DeclarerColonnes();
    bool remplissage_ = false;
};

extern TFicheDevoir* FicheDevoir;

// The dialog for the service given (0: the marks screen's current service, the service chooser's
// first selected one), or for the tests table's current test; periodesSeules gives the reduced form.
// The answer is the modal result.
int CreerDevoirParFiche(uint32_t service = 0);
int ModifierDevoirParFiche(bool periodesSeules);

// The test has a mark of a pupil who was in the service's class at the test's date.
bool DevoirANoteDansClasseDuService(uint32_t service, uint32_t devoir);
// While the dialog is open in modification: the period is closed for marks for the service and the
// test has a mark in the service's class. False without the dialog, for period 0 or in creation.
bool PeriodeClotureeEtDevoirNote(uint32_t service, uint32_t periode);
bool DevoirAPeriodeClotureeEtNote();

// The date clamped into the school year [first day, first day + 364].
double DateDansAnneeScolaire(double date);
// The default main period of a new test for a class part (scheme of the service's class): the
// period holding the date when marking is active in it, else the current period or the next active.
uint32_t PeriodeParDefautDevoir(uint32_t service, double date = 0);

} // namespace tvl
