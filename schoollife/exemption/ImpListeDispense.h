#pragma once
// The printout of the exemption recap: the recap's rows (all of them in the list's order, or the
// selected ones), pupil, class, subject, dates, comment and hours, under a heading that names what
// the recap shows and the chosen period. The recap opens it on the print command with the source it
// builds; the printout reads no screen, so a caller without one gives the source itself.
//
// The heading, a blank line, the column titles and a blank line start the first page and, with
// the heading marked as continued, every page after it; they are lines of the line table, so
// that the report's own title row stays empty.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/vcl/Forms.h"
#include "print/engine/VclQrReport.h"
#include "print/panel/SqueletteImpression.h"
#include "tables/ShortString.h"

namespace tvl {

class TQRVCLImprimante;

// What the printout takes from the recap, or from a caller without it, when it opens.
struct SourceImpListeDispense {
    bool Groupes = false;             // the recap lists groups, else classes
    bool Toutes = true;               // every class (group) is listed, else the one named
    std::string Nom;                  // the class or group chosen
    std::vector<uint32_t> Selection;  // the selected rows' positions, in selection order
    std::string Periode;              // the chosen period's label
};

// The printed columns, by creation number of the recap's columns (1 pupil .. 6 hours).
struct LigneImpListeDispense {
    uint32_t Numero;
    ShortString<10> Genre;  // "TITRE", "TITRECOL1", "LIGNE", empty for a blank line
    // On a "TITRE" line the pupil holds the heading and the hours the period.
    ShortString<50> Eleve, Classe, Matiere, Dates, Commentaire, Heures;
};

class TLignesImpListeDispense : public TLignesImpression<LigneImpListeDispense> {};

// The class column is printed while the recap lists groups or every class.
bool ColonneClasseImpListeDispense(const SourceImpListeDispense& source);
// The six widths over the printable width W: pupil 0.185, class 0.10 or none, subject 0.18,
// dates 0.215, comment 0.24 (0.34 without the class), the hours the rest up to W.
std::array<double, 6> LargeursImpListeDispense(double largeur, bool avecClasse);
// The heading: with the selection, "selected exemptions" when every class (group) is listed, else
// nothing; otherwise the chosen class's or group's name, or "all classes" / "all groups".
std::string EnteteImpListeDispense(const SourceImpListeDispense& source, bool selection);

class TFicheImpListeDispense : public vcl::TForm {
public:
    explicit TFicheImpListeDispense(SourceImpListeDispense source, QWidget* owner = nullptr);
    ~TFicheImpListeDispense() override;

    TQRVCLImprimante* QRVCLImprimante1 = nullptr;
    TQRVCLReport QRVCLReport1;
    // What the last print or preview did.
    ResultatPassage DernierPassage;

    void FormShow();
    void FormClose();
    void QRVCLImprimante1InitialiserLesParametres();
    void QRVCLImprimante1ClickButton(uint32_t bouton);
    void QRVCLReport1DefinirColonne(TQRVCLBande*& bande);
    bool QRVCLReport1Lire(uint32_t ligne);
    // Buttons 1 (preview), 2 (print) and the PDF one; true when the report printed.
    bool Imprimer(bool apercu);

    // The lines into the line table (created by the caller), P lines a page.
    void ConstruireLignes(uint32_t lignesParPage);
    const TLignesImpListeDispense& Lignes() const { return lignes_; }
    TLignesImpListeDispense& Lignes() { return lignes_; }
    const SourceImpListeDispense& Source() const { return source_; }

private:
    void AjouterTitres(bool suite);
    void AjouterLigne(const char* genre, const std::array<std::string, 6>& textes);
    void DessinerCellule(TQRVCLBande& b, int colonne, int32_t ligne, const TEtatLigne& etat, vcl::TCanvas& c, vcl::TRect& rect);
    void RessourcesParDefaut();

    SourceImpListeDispense source_;
    TLignesImpListeDispense lignes_;
    // The recap's column printed in each band column.
    std::vector<int> colonnes_;
};

void FinaliserImpListeDispense();

} // namespace tvl
