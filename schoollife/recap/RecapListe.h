#pragma once
// View 2 of the recaps host: the recap list of absences and lateness, its class rows, its sort, its
// totals and the texts of a row.
#include <array>
#include <cstdint>
#include <string>

#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"

class QWidget;

namespace tvl {

// The column names; a column's index here is its column index (0 pupil ... 10 lateness).
constexpr int kNombreColonnesRecapListe = 11;
constexpr int kColonneElevesRecapListe = 0, kColonneClassesRecapListe = 1, kColonneNombreAbsRecapListe = 2,
              kColonneTotalRecapListe = 3, kColonneRecevableORecapListe = 4, kColonneSanteNRecapListe = 9,
              kColonneRetardsRecapListe = 10;
extern const std::array<const char*, kNombreColonnesRecapListe> NomsColonnesRecapListe;
// The sort column's index: 0 at start, kept across refreshes and views.
extern int ColonneTriRecapListe;
// Its name, which the build sorts by.
std::string NomColonneTriRecapListe();

class TFicheAffichageRecapListeAbsRet : public vcl::TForm {
public:
    explicit TFicheAffichageRecapListeAbsRet(QWidget* owner = nullptr);

    TVyxPanel* PanelAffichageRecapListeAbsRet;
    TVyxSortedStringList* ListeRecapListeAbsRet;
    TVyxSortedStringList* ListeTotalListeAbsRet;

    void ListeSurTrierColonnes();
    void ListeRecapListeAbsRetDblClick();
    void ListeRecapListeAbsRetMouseMove(int x, int y);
};

// The view's four routines, which the host calls through its view table.
void AfficherRecapListeAbsRet(QWidget* hote);
void RetirerRecapListeAbsRet();
void ActualiserRecapListeAbsRet();
void DisposerRecapListeAbsRet();
// The form while the view is shown, else null.
TFicheAffichageRecapListeAbsRet* FicheRecapListeAbsRet();

// The rows counted, then the class rows when cumulating and the sort keys of the kept column: what
// the refresh and the printouts build.
void ConstruireLignesRecapListe();
// One class row per class of the listed pupils carrying their sums (cumulate by class).
void CumulerParClasseRecapListe();
// The sort keys of every row for a column name ("" the pupil column).
void TrierRecapListe(const std::string& colonne);
uint32_t CompterLignesVisiblesRecapListe();

// A row's texts.
struct LigneRecapListeAbsRet;
void LireNomEleveLigneRecapListe(const LigneRecapListeAbsRet& l, std::string& texte);
void LireNombreElevesLigneRecapListe(const LigneRecapListeAbsRet& l, std::string& texte);
void LireClassesLigneRecapListe(const LigneRecapListeAbsRet& l, std::string& texte);
void LireNombreAbsencesLigneRecapListe(const LigneRecapListeAbsRet& l, std::string& texte);
void LireTotalLigneRecapListe(const LigneRecapListeAbsRet& l, std::string& texte);
// Column 4 (receivable) to 9 (not health).
void LireCategorieLigneRecapListe(const LigneRecapListeAbsRet& l, int colonne, std::string& texte);
void LireNombreRetardsLigneRecapListe(const LigneRecapListeAbsRet& l, std::string& texte);

// Totals over every pupil row of the table (class rows left out).
void LireTotalElevesRecapListe(std::string& texte);
void LireTotalClassesRecapListe(std::string& texte);
void LireTotalNombreAbsencesRecapListe(std::string& texte);
void LireTotalDureeRecapListe(std::string& texte);
void LireTotalCategorieRecapListe(int colonne, std::string& texte);
void LireTotalRetardsRecapListe(std::string& texte);

// An amount in the unit of the context's counting mode.
std::string FormaterMontantRecapListe(uint32_t montant);
// The hint of a duration column, kind 1 (total) to 7 (not health), after the counting mode.
std::string LireHintColonneRecapListe(int genre);

// The columns of both lists, the main list's row count from the visible rows, the totals repainted:
// the refresh's last step, also after the tests fill the rows themselves.
void AfficherLignesRecapListe();

void InitialiserRecapListe();
void FinaliserRecapListe();

} // namespace tvl
