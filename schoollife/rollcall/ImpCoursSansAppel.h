#pragma once
// The printout of the courses without roll call, as the list shows them: its group headers and its
// lessons in the list's order and grouping, every one or only the rows selected in the list (in the
// order they were selected). The list gives its rows and choices on the print command; the printout
// reads no screen. Every page starts with the column titles.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/vcl/Forms.h"
#include "print/engine/VclQrReport.h"
#include "print/panel/SqueletteImpression.h"
#include "tables/ShortString.h"

namespace tvl {

class TQRVCLImprimante;

enum : uint8_t { kLigneCoursTitres = 0, kLigneCoursEntete = 1, kLigneCoursLecon = 2, kLigneCoursBlanche = 3 };

// One printed line.
struct LigneImpCoursSansAppel {
    uint32_t Numero;
    uint8_t Genre;
    ShortString<80> Professeurs, Date;
    ShortString<30> Classe, Matiere, Salle;
    uint8_t Style;
    uint32_t CouleurTexte, CouleurFond;
};

// A row of the list as printed: a lesson's texts, or its group's header.
struct RangImpCoursSansAppel {
    bool Lecon = false;
    std::string Professeurs, Date, Classe, Matiere, Salle;  // a lesson's
    std::string Entete;                                      // a header's
};

// What is printed, given by the list when it opens the form, or by a caller without it.
struct SourceImpCoursSansAppel {
    std::vector<uint32_t> Selection;  // records of the working table, in selection order
    uint32_t Lecons = 0;              // the lessons of the working table (headers not counted)
    bool ParProfesseur = false;
    std::vector<RangImpCoursSansAppel> Rangs;           // every row, in the list's order
    std::vector<RangImpCoursSansAppel> RangsSelection;  // the rows of the selection, in its order
    std::string Semaines;                               // the weeks' label, above the grid
    std::string SousTitre;                              // the chosen weekdays
};

class TFicheImpAbsenceSaisieCoursSansAppel : public vcl::TForm {
public:
    explicit TFicheImpAbsenceSaisieCoursSansAppel(SourceImpCoursSansAppel source, QWidget* owner = nullptr);
    ~TFicheImpAbsenceSaisieCoursSansAppel() override;

    TQRVCLImprimante* QRVCLImprimante1 = nullptr;
    TQRVCLReport QRVCLReport1;
    // Left by the creation when the list has no row: shown instead of the form.
    std::string Erreur;
    SourceImpCoursSansAppel Source;
    ResultatPassage DernierPassage;

    void FormShow();
    void FormClose();
    void QRVCLImprimante1InitialiserLesParametres();
    void QRVCLImprimante1ClickButton(uint32_t bouton);
    void QRVCLReport1DefinirColonne(TQRVCLBande*& bande);
    bool QRVCLReport1Lire(uint32_t ligne);
    // Buttons 1 (preview), 2 (print) and the PDF one; true when the report printed.
    bool Imprimer(bool apercu);
    // The lines, P a page, the selection or every row (the list's order).
    void ConstruireLignes(uint32_t lignesParPage, bool selection);
    TLignesImpression<LigneImpCoursSansAppel>& Lignes() { return lignes_; }

private:
    void AjouterTitres();
    void DessinerCellule(TQRVCLBande& b, int colonne, int32_t ligne, const TEtatLigne& etat, vcl::TCanvas& c, vcl::TRect& rect);
    TLignesImpression<LigneImpCoursSansAppel> lignes_;
};

// The print command's answer while the list is shown: with requeteSeule only whether it is
// concerned; otherwise the form opened with the list's source, or the reason it is not. The list
// answers it (ListeCours.cpp).
bool LancerImpressionCoursSansAppel(bool requeteSeule);

void InitialiserImpCoursSansAppel();
void FinaliserImpCoursSansAppel();

} // namespace tvl
