#pragma once
// La fenêtre de création d'un maître de stage, ouverte depuis l'onglet du stage pour les élèves
// d'une entreprise : le nom tapé fait proposer les maîtres de cette entreprise ou sans entreprise
// dont le nom commence ainsi ; sinon civilité, prénoms, e-mail et téléphones sont saisis.
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "tables/personnes/TvlMaitresDeStage.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tvl {

// Les civilités dans l'ordre des libellés (la position dans une liste déroulante).
std::vector<uint32_t> CivilitesParLibelle();
void RemplirComboCivilitesStage(QComboBox* combo, uint32_t civilite);
// Les chiffres tapés sans les blancs, 20 au plus.
std::string CompacterTelephone(const std::string& texte);
// Le numéro rangé, groupé par deux chiffres pour le champ masqué.
std::string FormaterTelephoneSaisie(const std::string& numero);

class TFicheSaisieMaitreDeStage : public vcl::TForm {
public:
    TFicheSaisieMaitreDeStage(MaitreDeStage& saisie, uint32_t entreprise, QWidget* owner = nullptr);
    ~TFicheSaisieMaitreDeStage() override;

    QComboBox* ComboBoxCivilite;
    QPushButton* OvcAttachedButtonCivilite;
    QComboBox *ComboBoxNom, *ComboBoxPrenoms;
    TVyxPanel* VyxPanelEMail;
    QCheckBox* CheckBoxDMail;
    QLineEdit *MaskFixe, *MaskPort;
    QPushButton *BtnAnnuler, *BtnValider;

    MaitreDeStage& Saisie;
    uint32_t Entreprise;
    uint32_t Choisi = 0;
    std::vector<std::string> Noms, Prenoms;

    void ComboBoxNomExit(bool versAnnuler);
    void ComboBoxPrenomsExit();
    void SaisirEMail();
    void MaskExit(QLineEdit* mask);
    void MaskPortEntree();
    void CiviliteChange(int index);
    void OvcAttachedButtonCiviliteClick();
    void BtnValiderClick();
    void MettreAJour();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    bool event(QEvent* e) override;

private:
    bool miseAJour_ = false;
    bool sortieEnCours_ = false;
};

extern TFicheSaisieMaitreDeStage* FicheSaisieMaitreDeStage;

// Le maître repris ou créé, ou celui qui porte déjà ces nom et prénoms ; 0 annulé, refusé, ou
// quand ce maître est d'une autre entreprise. Avec une entreprise, le maître rendu la reçoit.
uint32_t SaisirMaitreDeStage(MaitreDeStage& saisie, uint32_t entreprise);
// Le résultat d'une saisie validée sans maître repris (étapes de création et d'entreprise).
uint32_t ResultatSaisieMaitreDeStage(MaitreDeStage& saisie, uint32_t entreprise, uint32_t choisi);

} // namespace tvl
