#pragma once
// The absence statistics host's views 5 and 9: absence and lateness shares per class against days,
// hours, teachers or subjects. One cross table built at each refresh into two temporary tables (the
// rows and the row-by-class cells), whose getters the screen and the school-life printouts read.
#include <cstdint>
#include <string>

#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "foundation/LongSet.h"
#include "platform/vcl/Forms.h"
#include "recordstore/Stockage.h"
#include "tables/viescolaire/SelectionsAbsences.h"

class QScrollBar;
class QWidget;

namespace tvl {

// A row: while counting `Part` holds the sum of its amounts, then its share of the whole in per mille.
struct LigneStatClasse {
    uint32_t Cle;
    uint32_t Part;
    uint32_t CleTri;
    uint8_t PartDefinie;
};

// One cell per row and class. `TotalClasse` is used in a class's cell of the lowest key only.
struct CelluleStatClasse {
    uint32_t Cle;
    uint32_t Classe; // position in the classes' index 3
    uint32_t TotalClasse;
    uint32_t Montant;
    uint8_t Enseigne;
    uint8_t AvaitMontant;
    uint8_t PartClasseDefinie;
};

constexpr uint32_t kIndexLignesStatClasseAffichage = 1; // sort key, key, share, share set
constexpr uint32_t kIndexLignesStatClasseCle = 2;       // key
constexpr uint32_t kIndexCellulesStatClasseLigne = 1;   // key, class
constexpr uint32_t kIndexCellulesStatClasseClasse = 2;  // class, key
// The classes' index (active descending, extracted descending, name) and the teachers' and
// subjects' name indexes the positions are taken in.
constexpr uint32_t kIndexClassesStatClasse = 3, kIndexProfesseursStatClasse = 2, kIndexMatieresStatClasse = 2;

struct ContexteStatClasseAbsRet {
    TTableStockage* Lignes = nullptr;
    TTableStockage* Cellules = nullptr;
    uint32_t PremierePlace = 0, DernierePlace = 0;
    uint8_t ChoixPourTaux = 0;
    uint8_t LigneOuColonne = 1;
    uint8_t Comptabilisation = 0;
    LongSet Classes{}, Motifs{}, Choix{};
    // 5 absences, 9 lateness.
    uint8_t Vue = 5;
};
extern ContexteStatClasseAbsRet StatClasseAbsRet;
// The context while view 5 or 9 is shown (or a test built it), else null.
extern ContexteStatClasseAbsRet* StatClasseAbsRetActif;
// The sort column, kept across refreshes and between the two views.
extern std::string ColonneTriStatClasse;
constexpr const char* kColStatClassePourcentage = "ColStatClassePourcentageChoix";
constexpr const char* kColStatClasseNom = "ColStatClasseNomChoix";

// The context's sets given empty storage (or emptied) and the context made active; freed again.
void InitialiserContexteStatClasse();
void LibererContexteStatClasse();
void LibererTablesStatClasse();
// The context filled from the criteria of the view (its own record) and the display period's dates.
void RemplirContexteStatClasse(uint8_t vue, double debut, double fin, const CriteresRecapAbsRet& criteres);
// Both tables built from the context, then sorted on the remembered column.
void ConstruireStatClasseAbsRet();
void TrierStatClasse(const std::string& colonne);
// The places of the day that have an hour row: flagged in the hour grid.
bool EstPlaceMarqueeStatClasse(uint32_t placeDuJour);

uint32_t NombreLignesStatClasse();
// The number of class columns: the cells of the lowest key.
uint32_t NombreClassesStatClasse();
// The row at that position of index 1 (from 1) made current.
bool AllerALaLigneStatClasse(uint32_t position);
bool AvancerLigneStatClasse();
LigneStatClasse& LigneCouranteStatClasse();

// The getters the screen and the printouts read (class number n from 1).
void LireNomClasseStatClasse(uint32_t n, std::string& texte);
void LireTauxClasseStatClasse(uint32_t n, std::string& texte);
void LireLibelleLigneStatClasse(std::string& texte);
void LireTauxLigneStatClasse(std::string& texte);
void LireCelluleStatClasse(uint32_t n, std::string& texte);
void LireTotalClasseStatClasse(uint32_t n, std::string& texte);
void LireTotalLigneStatClasse(uint32_t n, std::string& texte);
void StatClasseSauverPosition();
void StatClasseRestaurerPosition();
// The hint sentence of a grid cell of the screen's list (columns 0 share, 1 label, 2.. classes;
// rows 0 to 2 titles); empty where there is none.
void LireHintAbsenceStatClasse(int colonne, int ligne, std::string& texte);
void LireHintRetardStatClasse(int colonne, int ligne, std::string& texte);
// The statistic needs the timetable and the base has no course.
bool MessagePasDeCoursStatClasse();

class TFicheAffichageStatClasseAbsRet : public vcl::TForm {
public:
    explicit TFicheAffichageStatClasseAbsRet(QWidget* owner = nullptr);
    ~TFicheAffichageStatClasseAbsRet() override;

    TVyxPanel* PanelAffichageStatClasseAbsRet;
    TVyxPanel* PanelTotauxVert;
    TVyxSortedStringList* ListeStatClasseTotalVert;
    TVyxPanel* PanelScrollBarHrz;
    vcl::TScrollBar* ScrollBarHrz;
    TVyxPanel* PanelScrollBarVert;
    vcl::TScrollBar* ScrollBarVert;
    TVyxPanel* PanelTotauxHrz;
    TVyxSortedStringList* ListeStatClasseTotalHrz;
    TVyxPanel* PanelStats;
    TVyxSortedStringList* ListeStatClasse;

    void DeclarerColonnes();
    void ListeSurTrierColonnes();
    void ListeMouseMove(int x, int y);
    void ScrollBarVertChange();
    void ScrollBarHrzChange();
    void Disposer();
};

void AfficherStatClasseAbsRet(QWidget* hote);
void RetirerStatClasseAbsRet();
void ActualiserStatClasseAbsRet();
void DisposerStatClasseAbsRet();
// The form while view 5 or 9 is shown, else null.
TFicheAffichageStatClasseAbsRet* FicheStatClasseAbsRet();

void InitialiserStatClasseAbsRet();
void FinaliserStatClasseAbsRet();

} // namespace tvl
