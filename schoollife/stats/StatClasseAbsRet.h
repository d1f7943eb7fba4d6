#pragma once
// The absence statistics host's views 5 and 9: absence and lateness shares per class against days,
// hours, teachers or subjects. One cross table built at each refresh for one request, as rows with
// their cells and class columns held by value, that the screen reads by position.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "tables/viescolaire/SelectionsAbsences.h"

class QScrollBar;
class QWidget;

namespace tvl {

// What a table is built for: the view (5 absences, 9 lateness), the places of the window, the rate
// choice, the orientation (1: each class column adds up to 100, 0: each row), the counting mode, and
// the classes, reasons and chosen rows (weekdays, places of the day, teacher or subject records),
// each sorted.
struct DemandeStatClasse {
    uint32_t PremierePlace = 0, DernierePlace = 0;
    uint8_t ChoixPourTaux = 0;
    uint8_t LigneOuColonne = 1;
    uint8_t Comptabilisation = 0;
    std::vector<uint32_t> Classes, Motifs, Choix;
    uint8_t Vue = 5;
};
// The request of a view from its criteria record and the display period's dates.
DemandeStatClasse DemandeStatClasseDe(uint8_t vue, double debut, double fin, const CriteresRecapAbsRet& criteres);

// A row's cell for one class column: its share in per mille of the class's (or the row's) total.
struct CelluleStatClasse {
    uint32_t Montant = 0;
    bool Enseigne = false;     // the class has the row's teacher (subject), or the row is a day or an hour
    bool AvaitMontant = false; // an amount that rounds to 0 all the same
};

// A row: its key (a weekday's offset, a place of the day, or its teacher's or subject's position in
// the name index), that teacher or subject record, its label, its share of the whole in per mille
// and one cell per class column.
struct LigneStatClasse {
    uint32_t Cle = 0;
    uint32_t Ressource = 0;
    std::string Libelle;
    uint32_t Part = 0;
    bool PartDefinie = false;
    std::vector<CelluleStatClasse> Cellules;
};

// A class column: its record, its position in the classes' index the columns follow, its name and
// its share of the whole in per mille.
struct ClasseStatClasse {
    uint32_t Classe = 0, Position = 0;
    std::string Nom;
    uint32_t Part = 0;
    bool PartDefinie = false;
};

// The table of one request: the rows in display order and the class columns (none without a row).
struct TableStatClasse {
    DemandeStatClasse Demande;
    std::vector<LigneStatClasse> Lignes;
    std::vector<ClasseStatClasse> Classes;
};

// The table built for a request, its rows sorted on the column named.
TableStatClasse ConstruireStatClasse(const DemandeStatClasse& demande, const std::string& colonneTri);
// The rows in the order of a sortable column (the share or the label); any other column changes nothing.
void TrierStatClasse(TableStatClasse& table, const std::string& colonne);

// Cell texts: a share "12,5", a cell "-" for a class concerned without amount and "" for one that
// is not concerned, "100,0" under a row or a class with a share.
std::string TexteTauxLigneStatClasse(const LigneStatClasse& ligne);
std::string TexteCelluleStatClasse(const LigneStatClasse& ligne, uint32_t n);
std::string TexteTotalLigneStatClasse(const LigneStatClasse& ligne);
std::string TexteTauxClasseStatClasse(const ClasseStatClasse& classe);
std::string TexteTotalClasseStatClasse(const ClasseStatClasse& classe);
// The hint sentence of a grid cell of the screen's list (columns 0 share, 1 label, 2.. classes;
// rows 0 to 2 titles); empty where there is none.
std::string TexteHintStatClasse(const TableStatClasse& table, bool retards, int colonne, int ligne);
// The statistic needs the timetable and the base has no course.
bool MessagePasDeCoursStatClasse(const DemandeStatClasse& demande);

// The screen's request and the table last built for it.
struct ContexteStatClasseAbsRet : DemandeStatClasse {
    // Null until the view builds, and once freed.
    std::unique_ptr<TableStatClasse> Lignes;
};
extern ContexteStatClasseAbsRet StatClasseAbsRet;
// The context while view 5 or 9 is shown (or a test built it), else null.
extern ContexteStatClasseAbsRet* StatClasseAbsRetActif;
// The sort column, kept across refreshes and between the two views.
extern std::string ColonneTriStatClasse;
constexpr const char* kColStatClassePourcentage = "ColStatClassePourcentageChoix";
constexpr const char* kColStatClasseNom = "ColStatClasseNomChoix";

// The context's request emptied and the context made active; its table freed again.
void InitialiserContexteStatClasse();
void LibererContexteStatClasse();
void LibererTablesStatClasse();
// The context's request from the criteria of the view (its own record) and the display period's dates.
void RemplirContexteStatClasse(uint8_t vue, double debut, double fin, const CriteresRecapAbsRet& criteres);
// The context's table built for its request, sorted on the remembered column; sorted again.
void ConstruireStatClasseAbsRet();
void TrierStatClasse(const std::string& colonne);
// The places of the day that have an hour row: flagged in the hour grid.
bool EstPlaceMarqueeStatClasse(uint32_t placeDuJour);

uint32_t NombreLignesStatClasse();
uint32_t NombreClassesStatClasse();
// The context's row at that display position (from 1), none past the last; class column n from 1.
const LigneStatClasse* LigneStatClasseALaPosition(uint32_t position);
const ClasseStatClasse* ClasseStatClasseDuNumero(uint32_t n);
// The same row made the current one of the list's walks and of the readers without a row; the next.
bool AllerALaLigneStatClasse(uint32_t position);
bool AvancerLigneStatClasse();

// The context's texts (class number n from 1); those without a position read the current row.
void LireNomClasseStatClasse(uint32_t n, std::string& texte);
void LireTauxClasseStatClasse(uint32_t n, std::string& texte);
void LireLibelleLigneStatClasse(std::string& texte);
void LireTauxLigneStatClasse(std::string& texte);
void LireCelluleStatClasse(uint32_t n, std::string& texte);
void LireTotalClasseStatClasse(uint32_t n, std::string& texte);
void LireTotalLigneStatClasse(uint32_t n, std::string& texte);
// The current row pushed, and made current again.
void StatClasseSauverPosition();
void StatClasseRestaurerPosition();
void LireHintAbsenceStatClasse(int colonne, int ligne, std::string& texte);
void LireHintRetardStatClasse(int colonne, int ligne, std::string& texte);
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
