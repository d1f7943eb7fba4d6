#pragma once
// View 1 of the follow-up page: the absences, lateness and missed meals of the pupils chosen in the
// docked pupil-selection panel over the shared absence period, settled or not, each with its
// follow-up actions, with the guardians of the one pupil chosen. A fresh form at every activation.
#include <string>

#include "schoollife/followup/VuesSuivis.h"

class QWidget;

namespace tvl {

class TFicheListeSuivisParEleve : public TFicheVueSuivis {
public:
    explicit TFicheListeSuivisParEleve(QWidget* owner = nullptr);

    void FormCreate();
    void InitialiserListe();
    void ActualiserTitres();
    void Dimensionner();
    void SurSelection();
    void CBClassesChange();
    void ComboChoixAbsRetChange();
};

void AfficherSuivisParEleve(QWidget* hote);
void RetirerSuivisParEleve();
void ActualiserSuivisParEleve();
void DimensionnerSuivisParEleve();
// The form while docked, else null.
TFicheListeSuivisParEleve* FicheListeSuivisParEleve();
// Appends the list's title to the text: the current pupil's name, or what the list shows for whom.
void TexteTitreSuivisParEleve(bool avecNomEleve, std::string& texte);

void InitialiserListeSuivisParEleve();
void FinaliserListeSuivisParEleve();

} // namespace tvl
