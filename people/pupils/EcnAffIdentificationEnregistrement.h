#pragma once
// La fenêtre d'identification : avant de créer une entreprise ou un maître de stage, les
// enregistrements dont le nom commence par ce qui a été tapé sont proposés ; l'utilisateur en
// reprend un ou demande un nouvel enregistrement (la première ligne). Aussi les règles de
// correspondance qui décident s'il faut l'ouvrir.
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/vcl/Forms.h"

class QListWidget;
class QPushButton;
class QLabel;

namespace tvl {

struct Entreprise;
struct MaitreDeStage;

// Le nom commence par la saisie non vide ; seules les lettres a à z sont rendues majuscules.
bool CommenceParSaisie(const std::string& nom, const std::string& saisie);
bool EntrepriseCorrespondASaisie(const Entreprise& saisie, const Entreprise& entreprise);
// Avec une entreprise donnée, le maître doit être de celle-ci ou d'aucune.
bool MaitreDeStageCorrespondASaisie(const MaitreDeStage& saisie, const MaitreDeStage& maitre, uint32_t entreprise);

// Une ligne de la fenêtre : numéro d'enregistrement (0 pour la ligne du nouvel enregistrement) et
// ses trois lignes de texte.
struct LigneIdentification {
    uint32_t Numero = 0;
    std::string Lignes[3];
};

class TFicheIdentificationEnregistrement : public vcl::TForm {
public:
    explicit TFicheIdentificationEnregistrement(QWidget* owner = nullptr);
    ~TFicheIdentificationEnregistrement() override;

    QLabel* PanelHaut;
    QListWidget* ListeEnregistrements;
    QPushButton* BtnValider;
    QPushButton* BtnAnnuler;
    // L'enregistrement choisi, 0 aucun.
    uint32_t Choisi = 0;
    std::vector<LigneIdentification> Lignes;

    void Remplir(const std::string& titre, const std::string& entete, std::vector<LigneIdentification> lignes);
    void ListeSelection();

protected:
    bool event(QEvent* e) override;
};

extern TFicheIdentificationEnregistrement* FicheIdentificationEnregistrement;

// Les lignes proposées, la ligne du nouvel enregistrement d'abord, puis les correspondants dans
// l'ordre des noms.
std::vector<LigneIdentification> LignesIdentificationEntreprise(const Entreprise& saisie);
std::vector<LigneIdentification> LignesIdentificationMaitreDeStage(const MaitreDeStage& saisie, uint32_t entreprise);
// 0 : un nouvel enregistrement est voulu, ou la fenêtre a été annulée.
uint32_t IdentifierEntreprise(const Entreprise& saisie);
uint32_t IdentifierMaitreDeStage(const MaitreDeStage& saisie, uint32_t entreprise);

} // namespace tvl
