#pragma once
// Les téléphones d'un élève en deux panneaux que les écrans des absences, des punitions et des
// élèves ancrent chez eux : ses deux responsables (domicile, portable, bureau, avec l'autorisation
// des SMS du portable) et ses trois premiers contacts (domicile, bureau).
#include <QWidget>
#include <array>
#include <cstdint>

#include "platform/vcl/Forms.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace tvl {

class TFicheInfosResponsablesEleve : public vcl::TForm {
public:
    explicit TFicheInfosResponsablesEleve(QWidget* owner = nullptr);

    QWidget* PanelResponsables;
    QWidget* PanelRespGauche;
    QWidget* PanelContacts;
    QWidget* PanelContactsGauche;
    QLabel *LabelResponsable1, *LabelResponsable2;
    QComboBox *CBTelResp1, *CBTelResp2;
    QLabel *LabelNumeroResp1, *LabelNumeroResp2;
    QCheckBox *CBSMSResp1, *CBSMSResp2;
    std::array<QLabel*, 3> LabelContact{};
    std::array<QComboBox*, 3> CBContact{};
    std::array<QLabel*, 3> LabelNumeroContact{};

    // L'élève montré et son enregistrement de responsables (0 : aucun).
    uint32_t Eleve = 0;
    uint32_t Responsables = 0;

    // Le numéro choisi dans la liste du responsable 1 ou 2, du contact 1 à 3.
    void AfficherNumeroResponsable(int responsable);
    void AfficherNumeroContact(int contact);
    void CBSMSRespClick(int responsable);
};

// La fiche tant que les panneaux sont ancrés ; nulle sinon.
TFicheInfosResponsablesEleve* FicheInfosResponsablesEleve();
// Ancre les panneaux des responsables et des contacts dans leurs hôtes ; rien s'ils le sont déjà.
void AttacherInfosResponsablesEleve(QWidget* hoteResponsables, QWidget* hoteContacts);
void DetacherInfosResponsablesEleve();
// Remplit les deux panneaux pour l'élève (numéro d'enregistrement) ; 0 les cache.
void AfficherResponsablesEleve(uint32_t eleve);

void FinaliserInfosResponsablesEleve();

} // namespace tvl
