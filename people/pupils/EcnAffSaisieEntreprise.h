#pragma once
// La fenêtre de création d'une entreprise de stage, ouverte depuis l'onglet du stage : dès que le
// nom est tapé, les entreprises dont le nom commence ainsi sont proposées, pour ne pas créer de
// doublon ; sinon l'adresse, le code postal et la ville sont saisis et Valider crée l'entreprise.
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "tables/personnes/TvlEntreprises.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace tvl {

// Les valeurs distinctes (sans égard à la casse) dans l'ordre de la collation.
void AjouterValeurDistincte(std::vector<std::string>& valeurs, const std::string& valeur);

class TFicheSaisieEntreprise : public vcl::TForm {
public:
    explicit TFicheSaisieEntreprise(Entreprise& saisie, QWidget* owner = nullptr);
    ~TFicheSaisieEntreprise() override;

    QLabel* LabelRaisonSociale;
    QComboBox* CBRaisonSociale;
    TVyxPanel *VyxPanelAdresse1, *VyxPanelAdresse2, *VyxPanelAdresse3, *VyxPanelAdresse4;
    QComboBox *ComboBoxCodePostal, *ComboBoxVille;
    QPushButton *BtnAnnuler, *BtnValider;

    Entreprise& Saisie;
    // L'entreprise reprise dans la fenêtre d'identification, 0 aucune.
    uint32_t Choisie = 0;
    std::vector<std::string> Noms, CodesPostaux, Villes;

    void CBRaisonSocialeExit(bool versAnnuler);
    void SaisirAdresse(int ligne);
    void ComboExit(QComboBox* combo);
    void BtnValiderClick();
    void MettreAJour();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    bool event(QEvent* e) override;

private:
    bool miseAJour_ = false;
    bool sortieEnCours_ = false;
};

extern TFicheSaisieEntreprise* FicheSaisieEntreprise;

// L'entreprise reprise ou créée ; 0 quand la fenêtre est annulée ou fermée sans nom.
uint32_t SaisirEntreprise(Entreprise& saisie);
// La création de l'entreprise saisie, son adresse écrite sur la nouvelle. Quand la création est
// refusée, l'entreprise de même nom (sans égard à la casse) si elle existe, sinon 0.
uint32_t CreerEntrepriseSaisie(const Entreprise& saisie);
// L'entreprise trouvée à ce nom dans l'ordre des noms (la première à partir de lui), seulement si
// son nom est celui-ci sans égard à la casse ; 0 sinon.
uint32_t EntrepriseDeMemeNom(const std::string& nom);

} // namespace tvl
