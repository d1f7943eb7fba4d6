#pragma once
// The notebook entries that a new timetable left on no course occurrence, attached again before the
// import is committed: the import keeps the courses and their teachers as they were, hands over the
// entries, and the dialog lets the user choose a new course for each old course. On its Valider
// each entry moves to its new course, merges into the entry that course already has for its weeks,
// or, without a new course, is deleted with its work and documents; closing it any other way
// changes nothing and answers False, which cancels the import.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "controls/VclListeTriee.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "tables/emploidutemps/TvlCours.h"

class QLabel;

namespace tvl {

class TVyxPanel;

// The courses as they were before the update, under their record numbers of then (those the
// entries' course field still holds), and their teachers (course, teacher).
struct AnciensCoursCahiers {
    std::map<uint32_t, Cours> AnciensCours;
    std::multimap<uint32_t, uint32_t> AnciensProfesseurs;
};

// The course and link tables of the open base as they stand: taken by the import before it changes
// the courses.
AnciensCoursCahiers CopierAnciensCours();
// The entries (record numbers, ascending) that share no week with their course's weeks: what the
// import hands over after its update.
std::vector<uint32_t> CahiersDeTexteARattacher();

// The entry point of the import. No dialog for an empty list (True). Otherwise the dialog, modal;
// True when closed by Valider, the choices then applied; False when closed any other way, nothing
// changed: the import is then cancelled.
bool AssocierCahiersDeTexteAuxNouveauxCours(const std::vector<uint32_t>& cahiers, const AnciensCoursCahiers& anciens);

// The old courses put on the base's hour grid from the old minutes per place and places per day;
// one that no longer fits in its day is dropped. For an import that changes the grid.
void RecalerAnciensCours(AnciensCoursCahiers& anciens, int32_t anciennesMinutesParPlace, int32_t anciennesPlacesParJour);

// The source entry merged into the target: content appended after a space, title taken when the
// target has none, work and links moved (a work the target already has, same date and text, stays
// and goes with the source), then the source deleted. A target gone changes nothing but the
// source's deletion. False when the source does not exist.
bool FusionnerCahierDeTexte(uint32_t source, uint32_t cible);

// The current course with exactly the old course's class, group, place, subject, duration and
// status, and a week; 0 when none.
uint32_t ProposerNouveauCours(const Cours& ancien);

// A row of the dialog.
struct LigneCorrespondanceCahier {
    uint32_t Cahier = 0;     // the entry; on an old-course row its first entry; 0 on a heading
    uint32_t AncienCours = 0;
    uint32_t NouveauCours = 0;
    std::string Professeurs; // the old course's teachers, "/" between
    std::vector<uint32_t> ListeProfesseurs;
    uint32_t Matiere = 0;
    bool Entete = false, LigneAncienCours = false, Visible = false, Deplie = false;
};

class TFicheCorrespondanceCahierTexte : public vcl::TForm {
public:
    explicit TFicheCorrespondanceCahierTexte(const AnciensCoursCahiers& anciens, QWidget* owner = nullptr);
    ~TFicheCorrespondanceCahierTexte() override;

    TVyxPanel* PanelHaut;
    QLabel* Label1;
    TVyxSortedStringList* ListeCorrespondanceCDT;
    vcl::TButton* BtnAnnuler;
    vcl::TButton* BtnValider;

    const AnciensCoursCahiers& Anciens;
    std::vector<LigneCorrespondanceCahier> Lignes; // in the order they were made
    std::vector<size_t> Affichees;                 // the visible rows in the list's order

    void ConstruireLignes(const std::vector<uint32_t>& cahiers);
    void ActualiserListe();
    // The row of a grid row, nullptr on the titles.
    LigneCorrespondanceCahier* LigneDeRang(int row);
    int NombreCahiersDe(uint32_t ancienCours) const;
    // A click (or Enter) on an old-course row's title cell, and on its new-course cells.
    void BasculerAncienCours(LigneCorrespondanceCahier& ligne);
    void ChoisirNouveauCours(LigneCorrespondanceCahier& ligne);
    // The new course for the old course and its entries, after the clash question.
    bool AffecterNouveauCours(uint32_t ancienCours, uint32_t cours);
    void FormCloseQuery(bool& fermer);
    void Appliquer();

private:
    void DeclarerColonnes();
};

extern TFicheCorrespondanceCahierTexte* FicheCorrespondanceCahierTexte;

// The courses the chooser offers for the row: those of the old course's teachers of its subject (all
// subjects, classes, days with the chooser's boxes) with a week, at the old course's class, group
// and place.
std::vector<uint32_t> CoursCandidatsCorrespondance(const LigneCorrespondanceCahier& ligne, const Cours& ancien,
                                                   bool toutesClasses, bool tousJours, bool toutesMatieres);
// The chooser of the selection dialog for the row; True and the course (0: none) when one was picked.
bool ChoisirCoursCorrespondance(const LigneCorrespondanceCahier& ligne, const Cours& ancien, uint32_t& cours);

void InitialiserCorrespondanceCahierTexte();
void FinaliserCorrespondanceCahierTexte();

} // namespace tvl
