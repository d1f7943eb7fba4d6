#pragma once
// The printout of the end-of-import report shared by every import: its rows as the report shows them
// (each section's title, its counts, the matching reports, the refused changes, each line's outcome,
// the records made on the way, every record not written with its file and line), then, after an
// import of pupils, the two pupil lists (the pupils created, the current pupils of the base that the
// import does not hold), each under its title and count.
//
// Each page: the column headers, then one line per row; a section's title spans both columns.
#include <cstdint>
#include <string>
#include <vector>

#include "imports/common/BilanImport.h"
#include "imports/common/ImpImportNouveauxEleves.h"
#include "platform/vcl/Forms.h"
#include "print/engine/VclQrReport.h"
#include "print/panel/SqueletteImpression.h"
#include "tables/ShortString.h"

namespace tvl {

class TQRVCLImprimante;

struct LigneImpBilanImport {
    uint32_t Numero;
    ShortString<255> Texte;
    ShortString<120> Source;
    uint8_t Section;
};

class TLignesImpBilanImport : public TLignesImpression<LigneImpBilanImport> {};

// The printed rows: the report's, then each list's title with its count (or the message of an empty
// list) and its pupils.
std::vector<LigneBilanImprimee> LignesImprimeesBilanImport(std::vector<LigneBilanImprimee> rapport,
                                                                 const ListesNouveauxEleves& listes);

class TFicheImpBilanImport : public vcl::TForm {
public:
    // The title's key: the pupils import's when none is given.
    explicit TFicheImpBilanImport(std::vector<LigneBilanImprimee> lignes, QWidget* owner = nullptr, const char* cleTitre = nullptr);
    ~TFicheImpBilanImport() override;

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

    const std::vector<LigneBilanImprimee>& Lignes() const { return lignes_; }

private:
    void DessinerCellule(TQRVCLBande& b, int colonne, const TEtatLigne& etat, vcl::TCanvas& c, vcl::TRect& rect);

    std::vector<LigneBilanImprimee> lignes_;
    const char* cleTitre_;
    TLignesImpBilanImport document_;
};

extern TFicheImpBilanImport* FicheImpBilanImport;

// The printout shown modally over these rows; the previous opening's instance, still among the open
// forms, is freed first and the new one registered after its run.
void ImprimerBilanImport(std::vector<LigneBilanImprimee> lignes, const char* cleTitre = nullptr);

} // namespace tvl
