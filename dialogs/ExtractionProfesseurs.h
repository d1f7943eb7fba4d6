#pragma once
// L'extraction des professeurs par matières d'équivalence : l'utilisateur coche des correspondances
// dans une liste, "Extraire" extrait les professeurs qui enseignent une matière de l'une d'elles ; la
// fenêtre reste ouverte.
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
    // Les numéros d'enregistrement des correspondances choisies, triés.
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
// Le bouton d'extraction de la liste des professeurs et le menu principal.
void OuvrirExtractionProfesseurs();
void FinaliserExtractionProfesseurs();

} // namespace tvl
