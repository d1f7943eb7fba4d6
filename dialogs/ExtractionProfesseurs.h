#pragma once
// The extraction of the teachers by subject equivalences: the user ticks correspondences in a list,
// "Extraire" extracts the teachers who teach a subject of one of them; the dialog stays open.
#include <QImage>
#include <cstdint>

#include "controls/VclBtns.h"
#include "controls/VclListe.h"
#include "foundation/LongSet.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace tvl {

class TFicheExtraction : public vcl::TForm {
public:
    explicit TFicheExtraction(QWidget* owner = nullptr);
    ~TFicheExtraction() override;

    TVyxStringList* ListeMatieres;
    vcl::TMemo* Memo1;
    TVyxSpeedButton* BtnValider;
    TVyxSpeedButton* BtnFermer;
    // The record numbers of the chosen correspondences, sorted.
    LongSet MatieresEquivalentesChoisies{};
    QImage Coche;

    void FormShow();
    void BtnValiderClick();
    bool ListeMatieresSurAccederAuPremier(TListCoord cellule);
    bool ListeMatieresSurAvancer();
    void ListeMatieresSurSelection();

protected:
    void showEvent(QShowEvent* e) override;
};

extern TFicheExtraction* FicheExtraction;
// The teachers list's extraction button and the main menu.
void OuvrirExtractionProfesseurs();
void FinaliserExtractionProfesseurs();

} // namespace tvl
