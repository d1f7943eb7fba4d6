#include "schoollife/recap/CriteresSelectionAbsRet.h"

#include <QCheckBox>
#include <QComboBox>

#include "controls/EcranAncre.h"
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

TFicheCriteresSelectionAbsRet* ficheCriteresSelectionAbsRet = nullptr;
bool ancreCriteresSelectionAbsRet = false;

TEcranAncre<TFicheCriteresSelectionAbsRet> ecranCriteresSelectionAbsRet = [] {
    using F = TFicheCriteresSelectionAbsRet;
    TEcranAncre<F> e(&ficheCriteresSelectionAbsRet, &ancreCriteresSelectionAbsRet);
    e.Panneaux = {&F::PanelCriteresSelectionAbsRet};
    e.Masquer = true;
    return e;
}();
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

void AfficherCriteresSelectionAbsRet(QWidget* hote) { ecranCriteresSelectionAbsRet.Afficher(hote, 0); }
void RetirerCriteresSelectionAbsRet() { ecranCriteresSelectionAbsRet.Retirer(); }
TFicheCriteresSelectionAbsRet* FicheCriteresSelectionAbsRet() {
    return ancreCriteresSelectionAbsRet ? ficheCriteresSelectionAbsRet : nullptr;
}

void AfficherSelectionsCriteresRecap(uint8_t) {}
void CalculerAffichageMotifsRecap() { AfficherAbsencesRecap = AfficherRetardsRecap = true; }

void InitialiserCriteresSelectionAbsRet() {}
void FinaliserCriteresSelectionAbsRet() { RetirerCriteresSelectionAbsRet(); }

} // namespace tvl
