#pragma once
// The printout of the per-pupil recap: pupil after pupil, what the recap screen shows of him over the
// period shown (absences with their missed course time, half-days and statuses, optionally the missed
// time per subject, missed meals, lateness or infirmary visits, by the display choice), each section
// a ruled table ending with its total row. Opened by the print command while the recap screen is
// active, with the screen's request; the batch of documents per pupil makes it with its own
// constructor and drives it pupil by pupil, silently in mode 2. It reads no screen.
//
// The printed rows, their texts computed once, go into a row table the report reads by number; every
// page starts with the fixed title row (the school year).
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/vcl/Forms.h"
#include "print/engine/VclQrReport.h"
#include "print/panel/SqueletteImpression.h"
#include "schoollife/pupil/RecapAbsRet.h"
#include "tables/ShortString.h"

class QCheckBox;
class QGroupBox;

namespace tvl {

class TQRVCLImprimante;

// A printed row's kind.
enum : uint8_t {
    kRecapImpEleve = 0,        // the pupil heading (drawn over its row and the next)
    kRecapImpSection = 1,      // a section heading
    kRecapImpTitres = 3,       // column headings (drawn over their row and the next)
    kRecapImpSousTitres = 4,   // the statuses' sub-headings
    kRecapImpDonnee = 5,
    kRecapImpTotal = 6,
    kRecapImpBlanche = 7,
};
// A row's section.
enum : uint8_t { kRecapImpAbsences = 0, kRecapImpDetail = 1, kRecapImpRetards = 2, kRecapImpRepas = 3, kRecapImpInfirmerie = 4 };

struct LigneImpRecapAbsRet {
    uint32_t Numero;
    uint8_t Genre;
    uint8_t Section;
    ShortString<100> Texte;       // first column
    ShortString<50> Texte2;       // reason label, start hour, subject-detail total
    ShortString<2> TitreRegle;
    uint32_t CouleurMotif;
    uint32_t Motif;
    ShortString<30> Heures, DemiJournees;
    // "Oui"/"Non", or the column titles on heading rows ("Hors établissement" does not fit in ten)
    ShortString<20> Recevable, HorsEtablissement, Sante;
    uint8_t RegleAbsence;
    ShortString<255> Duree, Matiere, MotifOuCommentaire;
    uint8_t RegleRetard;
    uint8_t Style;
    uint32_t CouleurTexte, Fond;
};

// What the printout takes from the recap screen, or from the batch each time it prints.
struct DemandeImpressionRecapAbsRet {
    uint8_t Choix = 0;                   // the display choice 0..4
    uint8_t ModeDJ = kDJRecapBrutes;     // how the half-days are counted
    // The column each list is sorted on, as the recap's sorts number them: absences, lateness,
    // missed meals, infirmary visits.
    std::array<int, 4> Tris{1, 1, 1, 1};
    std::vector<uint32_t> Selection;     // the pupils chosen, in their selection order
    std::vector<uint32_t> Tous;          // the pupil panel's rows, in its order
    // Gives the screens that read the pupil event rows their own back; none without one.
    std::function<void()> RetablirVue;
};
// The recap screen's request as it stands (RecapAbsRetEcran.cpp).
DemandeImpressionRecapAbsRet DemandeImpressionRecapAbsRetEcran();

// What the rows are made from.
struct ReglesImpRecapAbsRet {
    uint32_t LignesParPage = 0;
    uint8_t Choix = 0;             // the display choice 0..4
    uint8_t ModeDJ = kDJRecapBrutes;
    bool Normal = true;            // print mode 0: each kind in the screen's order (Tris)
    std::array<int, 4> Tris{1, 1, 1, 1};
    bool DeuxListesParPage = false;
    bool Statuts = true;
    bool DetailMatiere = false;
    bool PageSansAbsSansRet = true;
    // Called once the rows are made, the shared pupil event table being the last pupil's.
    std::function<void()> RetablirVue;
};
// The rows of the pupils, in their order, after those already in `lignes`. The shared pupil event
// table is rebuilt pupil by pupil.
void AjouterLignesImpRecapAbsRet(std::vector<LigneImpRecapAbsRet>& lignes, const std::vector<uint32_t>& eleves,
                                 const ReglesImpRecapAbsRet& regles);

class TFicheimpAbsenceRecapAbsRetListe : public vcl::TForm {
public:
    // The print command's form (mode 0).
    explicit TFicheimpAbsenceRecapAbsRetListe(DemandeImpressionRecapAbsRet demande = DemandeImpressionRecapAbsRetEcran(),
                                              QWidget* owner = nullptr);
    // The batch's: mode 1 shows the options inside its own run, mode 2 prints silently; the selection
    // is printed unless the batch says otherwise, the pupils as `lot` gives them at each run.
    TFicheimpAbsenceRecapAbsRetListe(QWidget* owner, uint8_t mode,
                                     std::function<DemandeImpressionRecapAbsRet()> lot = DemandeImpressionRecapAbsRetEcran);
    ~TFicheimpAbsenceRecapAbsRetListe() override;

    TQRVCLImprimante* QRVCLImprimante1 = nullptr;
    TQRVCLReport QRVCLReport1;
    QGroupBox* GroupBoxDisposition = nullptr;
    QGroupBox* GroupBoxContenu = nullptr;
    QCheckBox* CheckBoxListeParPage = nullptr;
    QCheckBox* ImprimerStatuts = nullptr;
    QCheckBox* CheckBoxAvecDetailMatieres = nullptr;
    QCheckBox* CheckBoxRecapNonVide = nullptr;
    // Left by the creation in mode 0 when the pupil panel lists nobody: said instead of the form.
    std::string Erreur;

    uint8_t Choix = 0; // the display choice when the form was made
    bool ImprimerSelection = false;
    bool DeuxListesParPage = false, Statuts = true, DetailMatiere = false, PageSansAbsSansRet = true;
    std::string TitresPage[5], PiedsDePage[5];
    // What the last run did.
    ResultatPassage DernierPassage;

    void FormShow();
    void FormClose();
    void QRVCLImprimante1InitialiserLesParametres();
    void QRVCLImprimante1ClickButton(uint32_t bouton);
    void QRVCLReport1DefinirColonne(TQRVCLBande*& bande);
    bool QRVCLReport1Lire(uint32_t ligne);
    // Buttons 1 (preview), 2 (print) and the PDF one, for the pupils the radios choose.
    bool Imprimer(bool apercu);
    // The run: for `eleve` alone when given (the batch), else the chosen pupils; true when the pages
    // were prepared. Button 3 closes the form.
    bool ImprimerRecapAbsRet(uint32_t bouton, uint32_t eleve);
    // The pupils the radios choose, in order.
    std::vector<uint32_t> ElevesAImprimer() const;
    const std::vector<LigneImpRecapAbsRet>& Lignes() const { return construites_; }
    uint8_t Mode() const { return mode_; }

private:
    void Construire();
    void ChargerOptions();
    void AppliquerOptions();
    void Dessiner(int colonne, TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, vcl::TCanvas& c, vcl::TRect& rect);
    void DessinerTitres(int colonne, TQRVCLBande& b, int32_t ligne, vcl::TCanvas& c, vcl::TRect& rect);
    void DessinerDonnee(int colonne, TQRVCLBande& b, int32_t ligne, vcl::TCanvas& c, vcl::TRect& rect);

    DemandeImpressionRecapAbsRet demande_;
    std::function<DemandeImpressionRecapAbsRet()> lot_;
    uint8_t mode_ = 0;
    uint32_t eleve_ = 0;
    bool noirEtBlanc_ = false;
    bool statutsImprimes_ = true;
    bool enRemplissage_ = false;
    TLignesImpression<LigneImpRecapAbsRet> lignes_;
    std::vector<LigneImpRecapAbsRet> construites_;
};

// The pupils the pupil panel lists, in its order; those selected, in their selection order (in the
// pupil file, its selection). The screen gives them (RecapAbsRetEcran.cpp).
std::vector<uint32_t> ElevesListesImpRecapAbsRet();
std::vector<uint32_t> ElevesSelectionnesImpRecapAbsRet();

// The print command's answer while the recap screen is active: with requeteSeule only whether it is
// concerned; otherwise the form opened with the screen's request, or the reason it is not
// (RecapAbsRetEcran.cpp).
bool LancerImpressionRecapAbsRet(bool requeteSeule);

void InitialiserImpRecapAbsRetListe();
void FinaliserImpRecapAbsRetListe();

} // namespace tvl
