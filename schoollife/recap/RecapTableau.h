#pragma once
// View 3 of the recaps host: the table of absences and lateness by day, one row per pupil, one
// column per worked day split into a morning and an afternoon half, with the totals around it and
// the getters the school-life printout of the table calls.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/LongSet.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "tables/viescolaire/SelectionsAbsences.h"

class QWidget;

namespace tvl {

// Pupils and classes are their positions in their name orders.
struct LigneEleveRecapTableau {
    uint32_t Eleve;
    uint32_t Classe;  // the first class over the window, 0 none
    uint32_t NombreClasses;
    int32_t AbsencesMatin, AbsencesApresMidi;
    int32_t RetardsMatin, RetardsApresMidi;
};

// One per pupil and worked day.
struct CaseRecapTableau {
    uint32_t Eleve;
    double Date;
    uint8_t CodeMatin;
    uint32_t CouleurMatin;
    uint8_t CodeApresMidi;
    uint32_t CouleurApresMidi;
};

// What a half shows.
constexpr uint8_t kCaseRecapTableauVide = 0, kCaseRecapTableauAvecMotif = 1, kCaseRecapTableauSansMotif = 2,
                  kCaseRecapTableauRetard = 3, kCaseRecapTableauAbsEtRet = 4;
constexpr uint8_t kMatinRecapTableau = 0, kApresMidiRecapTableau = 1;

struct ContexteRecapTableauAbsRet {
    // The pupil rows in the pupils' name order, the worked days of the window (the columns) and each
    // row's cells in turn, a cell per day.
    std::vector<LigneEleveRecapTableau> Eleves;
    std::vector<double> Jours;
    std::vector<CaseRecapTableau> Cases;
    uint32_t PremierePlace = 0, DernierePlace = 0;
    uint8_t GenreStatut = 0;
    LongSet Classes{}, MotifsAbsence{}, MotifsRetard{};
};
extern ContexteRecapTableauAbsRet RecapTableauAbsRet;
// The context while the table is the view shown, else null.
extern ContexteRecapTableauAbsRet* RecapTableauAbsRetActif;

// The window from the first date's first place to the last date's last one, the status kind and the
// three sets copied from the criteria given (the recaps' record).
void PreparerRecapTableauAbsRet(double premiereDate, double derniereDate, const CriteresRecapAbsRet& criteres);
// The rows afresh: the day columns, then the pupils the window's absences and lateness bring.
void ConstruireRecapTableauAbsRet();
void LibererTablesRecapTableau();
// The three sets emptied and freed.
void LibererEnsemblesRecapTableau();

// The code and the colour (0x00BBGGRR) of a half from its flags.
uint8_t CodeCaseRecapTableau(bool retard, bool avecMotif, bool sansMotif);
uint32_t CouleurCaseRecapTableau(uint8_t genreStatut, bool fort, bool avecMotif, bool sansMotif);
// White text on the dark colours.
uint32_t CouleurTexteCaseRecapTableau(uint32_t fond);

// ---- Getters: columns count the days from 1, rows the pupil rows in their order from 1.
uint32_t NombreLignesRecapTableau();
uint32_t NombreColonnesRecapTableau();
// The row, or none past the rows.
const LigneEleveRecapTableau* LigneRecapTableau(uint32_t ligne);
std::string LireNomEleveLigneRecapTableau(uint32_t ligne);
std::string LireClassesLigneRecapTableau(uint32_t ligne);
// 0 absent mornings, 1 absent afternoons, 2 late mornings, 3 late afternoons.
std::string LireCompteLigneRecapTableau(uint32_t ligne, int compte);
std::string LireTotalElevesRecapTableau();
std::string LireTotalClassesRecapTableau();
std::string LireTotalCompteRecapTableau(int compte);
double LireDateColonneRecapTableau(uint32_t colonne);
std::string LireJourColonneRecapTableau(uint32_t colonne);
std::string LireMoisColonneRecapTableau(uint32_t colonne);
bool EstFinDeMoisRecapTableau(uint32_t colonne);
uint32_t CompterColonnesMoisRecapTableau(uint32_t colonne, uint32_t premiereVisible);
bool EstDebutSemaineRecapTableau(uint32_t colonne);
uint32_t LireCouleurCaseRecapTableau(uint32_t colonne, uint32_t ligne, uint8_t demi);
uint8_t LireNumeroCodeCaseRecapTableau(uint32_t colonne, uint32_t ligne, uint8_t demi);
std::string LireCodeCaseRecapTableau(uint32_t colonne, uint32_t ligne, uint8_t demi);
uint32_t LireTotalJourRecapTableau(uint32_t colonne, uint8_t demi);
std::string LireHintJourRecapTableau(uint32_t colonne);

class TVyxStringList;

class TFicheAffichageRecapTableauAbsRet : public vcl::TForm {
public:
    explicit TFicheAffichageRecapTableauAbsRet(QWidget* owner = nullptr);
    ~TFicheAffichageRecapTableauAbsRet() override;

    TVyxPanel* PanelAffichageRecapTableauAbsRet; // docked into the host's display panel
    TVyxPanel* PanelAffichageTableau;
    TVyxPanel* PanelTotauxHrz;
    TVyxPanel* PanelTotauxVert;
    TVyxStringList* ListeRecapTableauAbsRet;
    TVyxStringList* ListeRecapTableauTotalHrz;
    TVyxStringList* ListeRecapTableauTotalVert;
    TVyxStringList* ListeRecapTableauTotalHrzVert;
    vcl::TScrollBar* ScrollBarVert;
    vcl::TScrollBar* ScrollBarHrz;

    // A day column per worked day of the window, named from "3", in the main and bottom lists.
    void DeclarerColonnes();
    void Disposer();
    void ScrollBarVertChange();
    void ScrollBarHrzChange();
};
// The form while view 3 is docked, else null.
TFicheAffichageRecapTableauAbsRet* FicheRecapTableauAbsRet();

// View 3's four routines, as the host calls them.
void AfficherRecapTableauAbsRet(QWidget* hote);
void RetirerRecapTableauAbsRet();
void ActualiserRecapTableauAbsRet();
void DisposerRecapTableauAbsRet();
bool RecapTableauAbsRetAffiche();

void InitialiserRecapTableau();
void FinaliserRecapTableau();

} // namespace tvl
