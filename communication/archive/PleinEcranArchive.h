#pragma once
// The full-screen view of one archived letter: reprinted as it was, or edited, printed and archived
// again as a new sent letter of the same recipient; the old one stays.
#include <QPushButton>
#include <string>

#include "platform/vcl/Forms.h"
#include "tables/communication/TvlAffArchiveCourrier.h"

namespace tvl {

class TCadreTexteRiche;

class TNewFicheArchivePleinEcran : public vcl::TForm {
public:
    explicit TNewFicheArchivePleinEcran(const LigneArchiveCourrier& ligne);

    TCadreTexteRiche* Cadre = nullptr;
    QPushButton* BtnAnnuler = nullptr;
    QPushButton* BtnReImprimer = nullptr;
    QPushButton* BtnImprimerArchiver = nullptr;

    // False when the archived file does not load.
    bool Charger();
    // What the chosen button does; true when a new sent letter was recorded.
    bool Terminer(vcl::TModalResult resultat, bool archiver);
    // "Imprimer et archiver" was the button chosen.
    bool ArchivageChoisi() const { return archiver_; }

private:
    LigneArchiveCourrier ligne_;
    bool archiver_ = false;
};

// The form open now, for tests; null otherwise.
extern TNewFicheArchivePleinEcran* FicheArchivePleinEcran;

// The view of that row, modal; true when a new sent letter was recorded.
bool OuvrirArchivePleinEcran(const LigneArchiveCourrier& ligne);

} // namespace tvl
