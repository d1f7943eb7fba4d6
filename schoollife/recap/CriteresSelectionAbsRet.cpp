#include "schoollife/recap/CriteresSelectionAbsRet.h"

#include <QCheckBox>
#include <QComboBox>

#include "platform/vcl/Builder.h"

namespace tvl {

CriteresRecapAbsRet* CriteresCourants = nullptr;
bool RemplissageCriteresEnCours = false;

namespace {
TVyxPanel* PanneauCriteresSelectionAbsRet(QWidget* parent, const char* nom, TAlign a) {
    TVyxPanel* p = vcl::Child<TVyxPanel>(parent, nom);
    p->SetBevelOuter(TBevelCut::bvNone);
    p->SetAlign(a);
    return p;
}
} // namespace

TFicheCriteresSelectionAbsRet::TFicheCriteresSelectionAbsRet(QWidget* owner) : TForm(owner) {
    setObjectName("FicheCriteresSelectionAbsRet");
    SetBorderStyle(TFormBorderStyle::bsNone);
    resize(293, height());
    PanelCriteresSelectionAbsRet = PanneauCriteresSelectionAbsRet(this, "PanelCriteresSelectionAbsRet", TAlign::alClient);
    PanelChoixPourTaux = PanneauCriteresSelectionAbsRet(PanelCriteresSelectionAbsRet, "PanelChoixPourTaux", TAlign::alTop);
    PanelCritereRA = PanneauCriteresSelectionAbsRet(PanelChoixPourTaux, "PanelCritereRA", TAlign::alRight);
    CBRA = vcl::Child<QCheckBox>(PanelCritereRA, "CBRA");
    PanelChoixComptabilisation = PanneauCriteresSelectionAbsRet(PanelCriteresSelectionAbsRet, "PanelChoixComptabilisation", TAlign::alTop);
    ComboChoixComptabilisation = vcl::Child<QComboBox>(PanelChoixComptabilisation, "ComboChoixComptabilisation");
    CriteresCourants = &CriteresRecapitulatifs();
}

TFicheCriteresSelectionAbsRet::~TFicheCriteresSelectionAbsRet() {
    CriteresCourants = nullptr;
}

void AfficherSelectionsCriteresRecap(uint8_t) {}

} // namespace tvl
