#pragma once
// The courses whose roll call was never done: for the chosen weeks, every past lesson of the
// timetable whose week is not among its course's roll-call weeks, one line per course and week,
// grouped by day or by teacher under a header that counts its lines, filtered by classes, teachers
// and weekdays. Mode 4 of the absence page; it gives the printout of the same lines the rows it shows
// (schoollife/rollcall/ImpCoursSansAppel.h).
#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "controls/VclBtns.h"
#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "foundation/Domaine.h"
#include "foundation/LongSet.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "recordstore/Stockage.h"
#include "schoollife/absence/OngletAbsences.h"
#include "tables/ShortString.h"

namespace tvl {

class TObjetDomaine;

// One record of the working table: a lesson (Cours set) or the header of its group (Cours 0).
struct LigneCoursSansAppel {
    uint32_t Cours;
    ShortString<250> Professeurs;
    ShortString<40> Cle1, Cle2;  // index 2: the group's key then the other one (empty in a header)
    ShortString<50> ClasseOuGroupe;
    ShortString<50> Salle;
    ShortString<30> Matiere;
    int32_t PlaceDebut, PlaceFin;  // places of the week: the first slot, just after the last
    int32_t Semaine;
    int32_t Nombre;  // a header's lines
    double Date;     // the lesson's day, no time
};

// The list's rows as values, numbered from 1 in the order they were added. They are shown by their
// group key, then the other one, case ignored, ties in the order added. A lesson comes once a week
// under a key: a second one is refused.
class TableauCoursSansAppel {
public:
    TableauCoursSansAppel() = default;
    // the key set reads the rows of its own table
    TableauCoursSansAppel(const TableauCoursSansAppel&) = delete;
    TableauCoursSansAppel& operator=(const TableauCoursSansAppel&) = delete;

    void Vider();
    bool Ajouter(const LigneCoursSansAppel& l);
    uint32_t Nombre() const { return uint32_t(lignes_.size()); }
    // The number of the row shown on a line (from 1); 0 when none.
    uint32_t NumeroALaLigne(uint32_t ligne) const;
    std::optional<LigneCoursSansAppel> Lire(uint32_t numero) const;

private:
    // Rows by their lesson, week and group key (case ignored), as indexes into the rows.
    struct OrdreCles {
        const std::vector<LigneCoursSansAppel>* Lignes;
        bool operator()(size_t a, size_t b) const;
    };
    std::vector<LigneCoursSansAppel> lignes_;
    std::set<size_t, OrdreCles> cles_{OrdreCles{&lignes_}};
    // The numbers in display order, made again at their first reading after an add.
    mutable std::vector<uint32_t> affichage_;
    mutable bool affichageAJour_ = true;
};

// The filters, kept while the program runs: class and teacher record numbers (teacher 1, the
// default one, stands for study halls), day indexes 0 (Monday) to 6. Reset when a base is loaded,
// and the days again whenever the base's open days are not those they were reset from.
struct FiltresCoursSansAppel {
    LongSet Classes{}, Professeurs{}, Jours{};
    std::array<bool, 7> JoursOuvresReference{};
};
FiltresCoursSansAppel& FiltresListeCours();
void ReinitialiserFiltresListeCours();
// The days follow the open days when those changed since the filter was reset.
void SuivreJoursOuvresListeCours();

// The rows built afresh for the weeks (from the first to the last of the set), grouped by teacher or
// by day; `maintenant` is now as a date-time.
void ConstruireTableCoursSansAppel(TableauCoursSansAppel& table, const TypeDomaineHebdomadaire& semaines, bool parProfesseur,
                                   double maintenant);
// The row number shown on a line (from 1, display order); 0 when none.
uint32_t RecordCoursSansAppelALaLigne(const TableauCoursSansAppel& table, uint32_t ligne);
// Row n as a value; none for 0 or a number past the rows.
std::optional<LigneCoursSansAppel> LireLigneCoursSansAppel(const TableauCoursSansAppel& table, uint32_t record);

// The texts the screen and the printout share.
std::string TexteDateCoursSansAppel(const LigneCoursSansAppel& l);     // "lundi 14 septembre - 08h00->09h00"
std::string TexteEnteteCoursSansAppel(const LigneCoursSansAppel& l, bool parProfesseur);
std::string LibelleSemainesCoursSansAppel(const TypeDomaineHebdomadaire& semaines);
// The criteria labels: the text, and the hint listing the names.
LibelleCritere LibelleClassesCoursSansAppel();
LibelleCritere LibelleProfesseursCoursSansAppel();
LibelleCritere LibelleJoursCoursSansAppel();
// A day index's long name in the user's language.
std::string NomJourCoursSansAppel(int32_t indice);
// Every open day is in the day filter.
bool TousJoursCoursSansAppel();

class TFicheListeCours : public vcl::TForm {
public:
    explicit TFicheListeCours(QWidget* owner = nullptr);
    ~TFicheListeCours() override;

    // ---- Controls
    TVyxPanel* PanelAffichageListeCours;  // docked into the absence page's host
    TVyxPanel* PanelTitre;
    TVyxPanel* PanelBoutons;  // the absence page's buttons, borrowed while docked
    TVyxPanel* PanelCriteres;
    TVyxSpeedButton* BtnSelectionClasses;
    vcl::TLabel* LabelClasses;
    vcl::TLabel* LabelClassesChoisies;
    TVyxSpeedButton* BtnSelectionProfesseurs;
    vcl::TLabel* LabelProfesseurs;
    vcl::TLabel* LabelProfesseursChoisis;
    TVyxSpeedButton* BtnSelectionJours;
    vcl::TLabel* LabelJours;
    vcl::TLabel* LabelJoursChoisis;
    TObjetDomaine* DomainePourCours;
    TVyxPanel* PanelListe;
    TVyxSortedStringList* ListeDesCours;
    TVyxSpeedButton* BtnTri;

    // ---- State
    TableauCoursSansAppel Table;
    TypeDomaineHebdomadaire Semaines{};
    bool ParProfesseur = false;
    bool EnActualisation = false;
    int32_t DerniereSemaineAvantChangement = 0;

    void FormCreate();
    void FormDestroy();
    void Actualiser();
    void Redimensionner();
    void DeclarerColonnes();
    void BtnSelectionClassesClick();
    void BtnSelectionProfesseursClick();
    void BtnSelectionJoursClick();
    void BtnTriClick();
    void DomaineSurPreModificationDomaine();
    void DomaineSurPostModificationDomaine();
    std::string DomaineSurAccederInfoFantome(int indice);
    bool ListeDesCoursSurAccederAuPremier(TListCoord cellule);
    bool ListeDesCoursSurAvancer(TListCoord cellule);
    void ListeDesCoursSurSauverPointeurs();
    void ListeDesCoursSurRestaurerPointeurs();
    void ListeDesCoursSurSelection();
    // The rows selected, as record numbers of the table, in the order they were selected.
    std::vector<uint32_t> RecordsSelectionnes() const;

private:
    void DessinerTitre(TVyxCustomList* l, int col, vcl::TRect& r);
    void DessinerCellule(TVyxCustomList* l, int col, int row, vcl::TRect& r, TListVyxDrawState etat);
    void AfficherCriteres();
    void ReglerSelectionMultiple();
    // The line the list walks, and the one kept around its walks.
    uint32_t ligneCourante_ = 0, positionSauvee_ = 0;
    std::vector<int> ordreSelection_;  // rows, in the order they were selected
};

// The form while it exists (shown, or waiting among the open forms), else null; shown: docked.
TFicheListeCours* FicheListeCours();
bool ListeCoursAffichee();

// The four routines of mode 4 of the absence page.
void ListeCoursActiver(QWidget* hote);
void ListeCoursDesactiver();
void ListeCoursActualiser();
void ListeCoursRedimensionner();

void InitialiserListeCours();
void FinaliserListeCours();

} // namespace tvl
