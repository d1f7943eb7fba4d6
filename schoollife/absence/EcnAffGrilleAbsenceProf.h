#pragma once
// The teacher-absence grid, mode 5 of the absence page: the week of the teacher chosen in the
// teachers list with the places his absences cover painted in their reason's colour, the list of
// the absences that touch the week (consecutive ones gathered under a summary row that a click
// unfolds), and the pupils of the course clicked on the week with their entry and exit dates.
//
// The rows built here carry no replacing teacher and no subject: the replacement column shows only
// the chain mark and the subject column stays empty.
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controls/VclListe.h"
#include "controls/VclObDom.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"

namespace tvl {

class TGrilleZoom;

// What the grid asks of the tables: the teacher shown, the displayed week (from 1; 54 until the
// form first sets it) and the course chosen on that week (0 none).
struct DemandeGrilleAbsenceProf {
    uint32_t Professeur = 0;
    int32_t Semaine = 54;
    uint32_t Cours = 0;
};

// One row of the absences list.
struct LigneAbsenceGrilleProf {
    uint32_t Numero = 0;         // the row's rank in the order rows were added, from 1
    uint32_t RangProfesseur = 0; // the teacher's position in the teachers' name index
    uint32_t Motif = 0;          // ".MAP" record, 0 none
    int32_t PremierePlace = 0;
    int32_t DernierePlace = 0;   // included
    // A chain member: its summary; a chain summary: itself; a single absence's summary: the row it
    // repeats; a single absence's own row: 0.
    uint32_t Groupe = 0;
    std::string Periode;
    int32_t Remplacant = 0;      // always 0 here
    uint32_t PlacesCours = 0;    // places of the teacher's courses inside the period
    bool Deplie = false, Affichee = false, Resume = false, Chaine = false;
};

// The rows and the per-place reasons of the request's teacher over its week, built once and held
// by whoever asked.
struct AbsencesGrilleProf {
    // Display order: the shown rows first.
    std::vector<LigneAbsenceGrilleProf> Lignes;
    // One entry per place of a full week (calendar days), the reason there or 0.
    std::vector<uint32_t> MotifsPlaces;

    uint32_t NombreAffichees() const;
    // Row n (from 1) in display order, shown or not; none past the end.
    const LigneAbsenceGrilleProf* Ligne(uint32_t n) const;
    // A click on row n: a chain summary folds or unfolds its members. False, nothing changed, for
    // any other row.
    bool Basculer(uint32_t n);
    // The reason recorded at a place of the week (open days counted, as the grid's cells and the
    // course blocks count them), 0 none; and its colour, $00949494 without reason.
    uint32_t MotifPlace(int32_t placeSemaine) const;
    uint32_t CouleurPlace(int32_t placeSemaine) const;
};
AbsencesGrilleProf LireAbsencesGrilleProf(const DemandeGrilleAbsenceProf& demande);

// The pupils list's rows, in name order.
struct LigneEleveGrilleAbsenceProf {
    uint32_t Eleve = 0;
    double Entree = 0;
    double Sortie = 0;
};
// The pupils of the request's course over its week, each once, and the list's title text; empty
// for no course.
struct ElevesGrilleAbsenceProf {
    std::string Titre;
    std::vector<LigneEleveGrilleAbsenceProf> Lignes;
};
ElevesGrilleAbsenceProf LireElevesGrilleAbsenceProf(const DemandeGrilleAbsenceProf& demande);
// The exit date's text: empty for no end (the year's first date + 364).
std::string TexteSortieGrilleAbsenceProf(double sortie);

class TFicheGrilleAbsenceProf : public vcl::TForm {
public:
    explicit TFicheGrilleAbsenceProf(QWidget* owner = nullptr);
    ~TFicheGrilleAbsenceProf() override;

    TVyxPanel* PanelFond;
    TVyxPanel* PanelTitre;
    TVyxPanel* PanelListeEtGrille;
    TVyxPanel* PanelListeProfesseurs;
    TVyxPanel* PanelGrilleAbsences;
    TVyxPanel* PanelTitreGrille;
    vcl::TLabel* LabelTitreGrille;
    TVyxPanel* PanelGrille;
    TVyxPanel* PanelGrilleAbsenceprof;
    TObjetDomaine* ObjetDomaineAbsenceProf;
    TVyxPanel* PanelListeEleve;
    TVyxPanel* PanelTitreListeEleve;
    TVyxStringList* ListeEleves;
    TVyxPanel* PanelListeBas;
    TVyxStringList* ListeAbsenceProfesseur;
    std::unique_ptr<TGrilleZoom> Grille;

    // The week selector set to the shared week set, cut to its first week.
    void ActualiserObjetDomaineAbsenceProf();
    void ReinitiliserParametresGrilleAbsenceProf();
    void DeclarerColonnes();
    void RemplirListeEleves();
    void DefinirTitreEtJournees();
    void Disposer();
    void GrilleAbsenceProfSurGrilleMouseDown(int32_t colonne, int32_t ligne);
    void ListeAbsenceProfesseurSurSelection();
};

void AfficherGrilleAbsenceProf(QWidget* hote);
void RetirerGrilleAbsenceProf();
void ActualiserGrilleAbsenceProf();
void RedimensionnerGrilleAbsenceProf();
TFicheGrilleAbsenceProf* FicheGrilleAbsenceProf();
bool GrilleAbsenceProfAffichee();
// What the screen holds: its request's week and course, the rows it shows.
int32_t SemaineGrilleAbsenceProf();
uint32_t CoursChoisiGrilleAbsenceProf();
uint32_t NombreLignesAbsencesGrilleProf();
std::optional<LigneAbsenceGrilleProf> LigneAbsenceGrilleProfALaPosition(uint32_t n);
uint32_t MotifAbsenceProfPlace(int32_t placeSemaine);
uint32_t CouleurAbsenceProfPlace(int32_t placeSemaine);
std::vector<LigneEleveGrilleAbsenceProf> LignesElevesGrilleAbsenceProf();

void InitialiserGrilleAbsenceProf();
void FinaliserGrilleAbsenceProf();

} // namespace tvl
