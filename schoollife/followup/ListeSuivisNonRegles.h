#pragma once
// View 2 of the follow-up page: the unsettled absences, lateness and missed meals of the selected
// classes over the shared absence period, each with its follow-up actions, sorted by pupil, class or
// date, with the guardians of the selected row's pupil. A fresh form at every activation.
#include <cstdint>
#include <string>

#include "schoollife/followup/VuesSuivis.h"

class QWidget;

namespace tvl {

class TFicheListeSuivisNonRegles : public TFicheVueSuivis {
public:
    explicit TFicheListeSuivisNonRegles(QWidget* owner = nullptr);

    void FormCreate();
    void InitialiserListe();
    void ActualiserTitres();
    void Dimensionner();
    void SurSelection();
    void SurTrierColonnes();
    void CBClassesChange();
    void ComboChoixAbsRetChange();
    void ActualiserContacts();
    void CliquerNomOuClasse(int x, int y);
};

void AfficherSuivisNonRegles(QWidget* hote);
void RetirerSuivisNonRegles();
void ActualiserSuivisNonRegles();
void DimensionnerSuivisNonRegles();
// The form while docked, else null.
TFicheListeSuivisNonRegles* FicheListeSuivisNonRegles();
// The sort columns kept from one activation to the next (empty: the build order).
std::string ColonneTriSuivisNonRegles(int curseur);
void DefinirColonnesTriSuivisNonRegles(const std::string& tri1, const std::string& tri2);
// The count of a kind as the title writes it: none, one, or the number and the plural.
std::string TexteCompteSuivisNonRegles(uint32_t n, const char* aucun, const char* un, const char* plusieurs);

void InitialiserListeSuivisNonRegles();
void FinaliserListeSuivisNonRegles();

} // namespace tvl
