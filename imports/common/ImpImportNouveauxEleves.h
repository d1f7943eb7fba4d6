#pragma once
// The printout of an import's two pupil lists side by side: on the left the pupils the import
// created, on the right the pupils of the base the imported files no longer hold, with the mark of
// those chosen for deletion. Its callers hand it the two lists: the pupil update after the older
// administrative database's import (its print button), and the end-of-import report of the
// ministry's extract (its deletion marks empty, that import deleting nobody).
//
// Each page: a title row (each list's title and count on the pages its rows reach; page 1 says
// when a list is empty), a row of column headers on the same pages, then one line per row.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/vcl/Forms.h"
#include "print/engine/VclQrReport.h"
#include "print/panel/SqueletteImpression.h"
#include "tables/ShortString.h"

namespace tvl {

class TQRVCLImprimante;

// Which import the lists come from: it names the right list.
enum class TOrigineNouveauxEleves : uint8_t { Gep, Extrait };

struct EleveImportImprime {
    std::string Nom, Prenom;
    bool ASupprimer = false;  // the deletion mark; read in the right list only
};

struct ListesNouveauxEleves {
    TOrigineNouveauxEleves Origine = TOrigineNouveauxEleves::Gep;
    std::vector<EleveImportImprime> Nouveaux;  // in name order
    std::vector<EleveImportImprime> Absents;   // in the caller's screen order
    bool AvecAbsents = true;                   // false: the files were not a whole extract, no absents list
};

// One printed line: the r-th pupil of each list, empty past a list's end.
struct LigneImpImportNouveauxEleves {
    uint32_t Numero;
    ShortString<100> TexteGauche, TexteDroite;
    uint8_t MarqueSuppression;
};

class TLignesImpImportNouveauxEleves : public TLignesImpression<LigneImpImportNouveauxEleves> {};

// The lines of the two lists: as many as the longer one, one when both are empty so that page 1
// carries the two messages.
void RemplirLignesImportNouveauxEleves(const ListesNouveauxEleves& listes, TLignesImpImportNouveauxEleves& lignes);
// The pages a list of n rows reaches, P rows a page.
uint32_t PagesListeImportNouveauxEleves(uint32_t n, uint32_t lignesParPage);

class TFicheImpImportNouveauxEleves : public vcl::TForm {
public:
    explicit TFicheImpImportNouveauxEleves(ListesNouveauxEleves listes, QWidget* owner = nullptr);
    ~TFicheImpImportNouveauxEleves() override;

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

    const ListesNouveauxEleves& Listes() const { return listes_; }

private:
    void DessinerCellule(TQRVCLBande& b, int colonne, uint32_t page, int32_t ligne, const TEtatLigne& etat, vcl::TCanvas& c,
                         vcl::TRect& rect);

    ListesNouveauxEleves listes_;
    TLignesImpImportNouveauxEleves lignes_;
    uint32_t lignesParPage_ = 0;
};

extern TFicheImpImportNouveauxEleves* FicheImpImportNouveauxEleves;

// The printout opened modally over the two lists; the previous opening's instance, still in the
// open forms' registry, is freed first, and the new one is registered after its run.
void ImprimerImportNouveauxEleves(ListesNouveauxEleves listes);

} // namespace tvl
