#pragma once
// View 4 of the recaps host: the missed-meals recap, one row per pupil of the chosen classes and
// regimes who was absent or missed a meal, with the getters its printout calls.
#include <cstdint>
#include <string>

#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "foundation/LongSet.h"
#include "platform/vcl/Forms.h"
#include "schoollife/recap/TableauLignesRecap.h"
#include "tables/viescolaire/SelectionsAbsences.h"

class QWidget;

namespace tvl {

// Pupils, classes and regimes are their positions in their name (label) orders; a class row has
// pupil 0. The absence is in half-days, or in places when the window is one day.
struct LigneRecapRepas {
    uint32_t Eleve;
    uint32_t Classe;
    uint32_t NombreClasses;
    uint32_t Regime;
    int32_t Absences;
    int32_t RepasMidi;
    int32_t RepasSoir;
    int32_t CleTri;
    int32_t SecondeCle;
    uint8_t Visible;
};

constexpr size_t kPasDeLigneRecapRepas = size_t(-1);

struct ContexteRecapRepasAbsRet {
    TableauLignesRecap<LigneRecapRepas> Lignes;
    // Built since the view was last left: the totals show.
    bool Construites = false;
    uint32_t PremierePlace = 0, DernierePlace = 0;
    bool EnHeures = false;
    LongSet Classes{}, Regimes{};
    bool CumulParClasse = false;
};
extern ContexteRecapRepasAbsRet RecapRepasAbsRet;
// The context while the view is shown, else null.
extern ContexteRecapRepasAbsRet* RecapRepasAbsRetActif;

constexpr int kNombreColonnesRecapRepas = 6;
extern const char* const NomsColonnesRecapRepas[kNombreColonnesRecapRepas];
// The sort column's name, kept across refreshes.
extern std::string ColonneTriRecapRepas;

void LibererTableRecapRepas();

// The window of the display period's days and the copies of the criteria's classes, regimes and
// cumulate (the recaps' record).
void DefinirFenetreRecapRepas(double debut, double fin, const CriteresRecapAbsRet& criteres);
// The rows of the context's window and sets, their class rows and sort keys.
void ConstruireRecapRepasAbsRet();
void CumulerParClasseRecapRepas();
void TrierRecapRepas(const std::string& colonne);
uint32_t CompterLignesVisiblesRecapRepas();
// The row at that position of the display order (from 1), or none.
const LigneRecapRepas* LigneRecapRepasALaPosition(uint32_t position);
// On the class row at that position, its pupils shown or hidden.
void BasculerClasseRecapRepas(uint32_t position);

// Texts of a row, and totals over the pupil rows.
void LireNomEleveLigneRecapRepas(const LigneRecapRepas& l, std::string& texte);
void LireNombreElevesLigneRecapRepas(const LigneRecapRepas& l, std::string& texte);
void LireClassesLigneRecapRepas(const LigneRecapRepas& l, std::string& texte);
void LireRegimeLigneRecapRepas(const LigneRecapRepas& l, std::string& texte);
void LireAbsencesLigneRecapRepas(const LigneRecapRepas& l, std::string& texte);
void LireRepasMidiLigneRecapRepas(const LigneRecapRepas& l, std::string& texte);
void LireRepasSoirLigneRecapRepas(const LigneRecapRepas& l, std::string& texte);
void LireTotalAbsencesRecapRepas(std::string& texte);
void LireTotalRepasMidiRecapRepas(std::string& texte);
void LireTotalRepasSoirRecapRepas(std::string& texte);
void LireHintAbsencesRecapRepas(std::string& texte);

class TFicheAffichageRecapRepasAbsRet : public vcl::TForm {
public:
    explicit TFicheAffichageRecapRepasAbsRet(QWidget* owner = nullptr);
    ~TFicheAffichageRecapRepasAbsRet() override;

    TVyxPanel* PanelAffichageRecapRepasAbsRet;
    TVyxSortedStringList* ListeRecapRepasAbsRet;
    TVyxSortedStringList* ListeTotalRepasAbsRet;

    void FormCreate();
    void DeclarerColonnes();
    void ListeSurTrierColonnes();
    void ListeRecapRepasAbsRetDblClick();
    void ListeRecapRepasAbsRetMouseMove(int x, int y);
};

void AfficherRecapRepasAbsRet(QWidget* hote);
void RetirerRecapRepasAbsRet();
void ActualiserRecapRepasAbsRet();
void DisposerRecapRepasAbsRet();
// The form while the view is shown, else null.
TFicheAffichageRecapRepasAbsRet* FicheRecapRepasAbsRet();

void InitialiserRecapRepas();
void FinaliserRecapRepas();

} // namespace tvl
