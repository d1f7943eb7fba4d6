#pragma once
// Le choix d'une académie, qui remplit les périodes de congés de la base avec les jours fériés
// nationaux et les vacances de sa zone, et le calcul des jours fériés nationaux de l'année scolaire
// sur la table des périodes de congés.
#include <cstdint>
#include <string>

#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

class QComboBox;
class QGroupBox;

namespace tvl {

class TVyxSpeedButton;

class TFicheChoixDatesAcademie : public vcl::TForm {
public:
    explicit TFicheChoixDatesAcademie(QWidget* owner = nullptr);

    vcl::TMemo* MemoCommentaire;
    QGroupBox* GroupBoxAcademie;
    QComboBox* ComboBoxAcademie;
    QGroupBox* GroupBoxDates;
    vcl::TCheckBox* CheckBoxFeriesNationaux;
    vcl::TCheckBox* CheckBoxVacancesZone;
    TVyxSpeedButton* BtnAnnuler;
    TVyxSpeedButton* BtnValider;

    // L'académie choisie (-1 aucune) et la zone de ses vacances pour l'année de la base (0 sans académie).
    int Academie() const;
    uint8_t Zone() const;
    void MettreAJourFiche();
    void CheckBoxVacancesZoneMouseUp();
    void BtnValiderClick();
    // Vrai quand la validation a été menée à son terme (pas d'annulation à la première question).
    bool Applique = false;
};

extern TFicheChoixDatesAcademie* FicheChoixDatesAcademie;

// Vrai quand l'utilisateur a validé et que les périodes ont été écrites.
bool ChoisirDatesAcademie(QWidget* parent);

// Le travail du bouton Valider, questions comprises ; Faux quand l'utilisateur annule la première
// question (rien n'est alors changé ni marqué).
bool AffecterDatesAcademie(int academie, bool feriesNationaux, bool vacancesZone);

// La confirmation à deux choix exclusifs ; supprimerAvant donne la coche initiale du premier et
// reçoit la finale sur Oui. Rend le résultat modal (6 : Oui).
int ConfirmerCalculJoursFeries(const std::string& titre, const std::string& texteChoix1,
                               const std::string& texteChoix2, bool interactif, bool& supprimerAvant);
// Ajoute les jours fériés nationaux de l'année scolaire aux périodes de congés, après confirmation
// quand la base en a déjà ; Faux quand l'utilisateur a refusé.
bool CalculerJoursFeriesNationaux();

} // namespace tvl
