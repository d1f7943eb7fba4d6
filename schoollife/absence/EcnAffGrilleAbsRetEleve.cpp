#include "schoollife/absence/EcnAffGrilleAbsRetEleve.h"

#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QTabWidget>

#include "controls/EcranAncre.h"
#include "controls/TvlGrille.h"
#include "platform/vcl/Builder.h"
#include "schoollife/absence/GrilleAbsencesEcran.h"

namespace tvl {

namespace {
EtatGrilleAbsRet etatGrilleAbsRet;
TFicheGrilleAbsRet* ficheGrilleAbsRet = nullptr;
} // namespace

EtatGrilleAbsRet& EtatAbsRet() { return etatGrilleAbsRet; }

TFicheGrilleAbsRet::TFicheGrilleAbsRet(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheGrilleAbsRet");
    SetBorderStyle(vcl::TFormBorderStyle::bsNone);
    auto panneau = [](QWidget* parent, const char* nom, vcl::TAlign a) {
        TVyxPanel* p = vcl::Child<TVyxPanel>(parent, nom);
        p->SetBevelOuter(TBevelCut::bvNone);
        p->SetAlign(a);
        return p;
    };
    PanelFond = panneau(this, "PanelFond", vcl::TAlign::alClient);
    PanelTitre = panneau(PanelFond, "PanelTitre", vcl::TAlign::alTop);
    PanelTitre->SetBounds(0, 0, 800, 24);
    PanelTitre->SetAlignment(vcl::TAlignment::taLeftJustify);
    PanelMessage = panneau(PanelTitre, "PanelMessage", vcl::TAlign::alRight);
    PanelMessage->Hide();
    PanelFondListeEleves = panneau(PanelFond, "PanelFondListeEleves", vcl::TAlign::alLeft);
    PanelFondListeEleves->SetBounds(0, 24, 200, 500);
    PanelComboSurListe = panneau(PanelFondListeEleves, "PanelComboSurListe", vcl::TAlign::alTop);
    PanelComboSurListe->SetBounds(0, 0, 200, 46);
    PanelListeEleves = panneau(PanelFondListeEleves, "PanelListeEleves", vcl::TAlign::alClient);
    PanelCombos = panneau(PanelComboSurListe, "PanelCombos", vcl::TAlign::alClient);
    CBChoixGroupeClasse = vcl::Child<QComboBox>(PanelCombos, "CBChoixGroupeClasse");
    ComboClasses = vcl::Child<QComboBox>(PanelCombos, "ComboClasses");
    PanelGrilleAbsences = panneau(PanelFond, "PanelGrilleAbsences", vcl::TAlign::alClient);
    PanelTitreGrille = panneau(PanelGrilleAbsences, "PanelTitreGrille", vcl::TAlign::alTop);
    PanelTitreGrille->SetBounds(0, 0, 600, 20);
    LabelTitreGrille = vcl::Child<vcl::TLabel>(PanelTitreGrille, "LabelTitreGrille");
    ComboBoxSelection = vcl::Child<QComboBox>(PanelTitreGrille, "ComboBoxSelection");
    PanelBtnPleinEcrant = panneau(PanelGrilleAbsences, "PanelBtnPleinEcrant", vcl::TAlign::alNone);
    PanelGrille = panneau(PanelGrilleAbsences, "PanelGrille", vcl::TAlign::alTop);
    PanelGrille->SetBounds(0, 20, 600, 360);
    PanelOutils = panneau(PanelGrille, "PanelOutils", vcl::TAlign::alTop);
    PanelOutils->SetBounds(0, 0, 600, 64);
    ObjetDomaineAbsRet = vcl::Child<TObjetDomaine>(PanelOutils, "ObjetDomaineAbsRet");
    ObjetDomaineAbsRet->SetBounds(0, 0, 600, 36);
    ObjetDomaineAbsRet->SetAlign(vcl::TAlign::alTop);
    BoxSaisieMotifs = vcl::Child<QGroupBox>(PanelOutils, "BoxSaisieMotifs");
    RBAbsence = vcl::Child<QRadioButton>(BoxSaisieMotifs, "RBAbsence");
    RBRetard = vcl::Child<QRadioButton>(BoxSaisieMotifs, "RBRetard");
    RBExclusion = vcl::Child<QRadioButton>(BoxSaisieMotifs, "RBExclusion");
    RBInfirmerie = vcl::Child<QRadioButton>(BoxSaisieMotifs, "RBInfirmerie");
    ComboMotifsAbsence = vcl::Child<QComboBox>(BoxSaisieMotifs, "ComboMotifsAbsence");
    PageNumeros = vcl::Child<QTabWidget>(PanelOutils, "PageNumeros");
    TabContacts = new QWidget(nullptr);
    TabContacts->setObjectName("TabContacts");
    TabResponsables = new QWidget(nullptr);
    TabResponsables->setObjectName("TabResponsables");
    PageNumeros->addTab(TabContacts, QString());
    PageNumeros->addTab(TabResponsables, QString());
    PanelFondContacts = panneau(TabContacts, "PanelFondContacts", vcl::TAlign::alClient);
    PanelFondResponsables = panneau(TabResponsables, "PanelFondResponsables", vcl::TAlign::alClient);
    BtnPleinEcran = vcl::Child<TVyxSpeedButton>(PanelBtnPleinEcrant, "BtnPleinEcran");
    BtnPhoto = vcl::Child<TVyxSpeedButton>(PanelOutils, "BtnPhoto");
    BtnAfficherListeTotalite = vcl::Child<TVyxSpeedButton>(PanelOutils, "BtnAfficherListeTotalite");
    PanelListeTotalisteAbsRet = panneau(PanelGrille, "PanelListeTotalisteAbsRet", vcl::TAlign::alRight);
    PanelListeTotalisteAbsRet->SetBounds(400, 64, 200, 296);
    LabelTitreListeTotaliteAbsRet = vcl::Child<vcl::TLabel>(PanelListeTotalisteAbsRet, "LabelTitreListeTotaliteAbsRet");
    LabelNombreAbsRet = vcl::Child<vcl::TLabel>(PanelListeTotalisteAbsRet, "LabelNombreAbsRet");
    PanelLegende = panneau(PanelListeTotalisteAbsRet, "PanelLegende", vcl::TAlign::alBottom);
    BtnLegendeAppel = vcl::Child<TVyxSpeedButton>(PanelLegende, "BtnLegendeAppel");
    LabelLegendeAppel = vcl::Child<vcl::TLabel>(PanelLegende, "LabelLegendeAppel");
    ListeTotaliteAbsRet = vcl::Child<TVyxStringList>(PanelListeTotalisteAbsRet, "ListeTotaliteAbsRet");
    ListeTotaliteAbsRet->SetAlign(vcl::TAlign::alClient);
    PanelGrilleAbsRet = panneau(PanelGrille, "PanelGrilleAbsRet", vcl::TAlign::alClient);
    for (int k = 0; k < 7; ++k) {
        const std::string n = std::to_string(k + 1);
        PanelFleche[k] = panneau(PanelGrilleAbsRet, ("PanelFleche" + n).c_str(), vcl::TAlign::alNone);
        PanelFleche[k]->SetBounds(0, 0, 16, 14);
        BtnFleche[k] = vcl::Child<TVyxSpeedButton>(PanelFleche[k], "BtnFleche" + n);
        BtnFleche[k]->SetAlign(vcl::TAlign::alClient);
    }
    PanelOuvertureAbsence = panneau(PanelGrilleAbsRet, "PanelOuvertureAbsence", vcl::TAlign::alNone);
    PanelOuvertureAbsence->SetBounds(0, 0, 16, 16);
    PanelOuvertureAbsence->Hide();
    BtnOuvertureAbsence = vcl::Child<TVyxSpeedButton>(PanelOuvertureAbsence, "BtnOuvertureAbsence");
    BtnOuvertureAbsence->SetAlign(vcl::TAlign::alClient);
    PanelRepas = panneau(PanelGrilleAbsRet, "PanelRepas", vcl::TAlign::alBottom);
    PanelRepas->SetBounds(0, 0, 400, 20);
    PanelRepas->Hide();
    for (int k = 0; k < 7; ++k) {
        const std::string n = std::to_string(k + 1);
        PanelRepasJour[k] = panneau(PanelRepas, ("PanelRepas" + n).c_str(), vcl::TAlign::alNone);
        PanelRepasJour[k]->SetBounds(0, 0, 70, 18);
        cb_RepasMidi[k] = vcl::Child<vcl::TCheckBox>(PanelRepasJour[k], "cb_RepasMidi" + n);
        cb_RepasMidi[k]->Tag = k;
        cb_RepasSoir[k] = vcl::Child<vcl::TCheckBox>(PanelRepasJour[k], "cb_RepasSoir" + n);
        cb_RepasSoir[k]->Tag = k;
    }
    PanelGrilleInternat = panneau(PanelGrilleAbsRet, "PanelGrilleInternat", vcl::TAlign::alBottom);
    PanelGrilleInternat->SetBounds(0, 0, 400, 20);
    PanelGrilleInternat->Hide();
    PanelGaucheInternat = panneau(PanelGrilleInternat, "PanelGaucheInternat", vcl::TAlign::alLeft);
    PanelSousListeGrilleInternat = panneau(PanelGrilleInternat, "PanelSousListeGrilleInternat", vcl::TAlign::alClient);
    ListeGrilleInternat = vcl::Child<TVyxStringList>(PanelSousListeGrilleInternat, "ListeGrilleInternat");
    PanelListe = panneau(PanelGrilleAbsences, "PanelListe", vcl::TAlign::alClient);
    ListeAbsRet = vcl::Child<TVyxSortedStringList>(PanelListe, "ListeAbsRet");
    ListeAbsRet->SetAlign(vcl::TAlign::alClient);
}

TFicheGrilleAbsRet::~TFicheGrilleAbsRet() { FormDestroy(); }

void TFicheGrilleAbsRet::FormCreate() {}
void TFicheGrilleAbsRet::FormDestroy() { GrilleAbsenceLibererGrille(GrilleAbsRet); }
void TFicheGrilleAbsRet::FormCloseQuery(bool& peutFermer) { peutFermer = !PleinEcran; }
void TFicheGrilleAbsRet::FormKeyDown(uint16_t&, vcl::TShiftState) {}
void TFicheGrilleAbsRet::CBChoixGroupeClasseChange() {}
void TFicheGrilleAbsRet::ComboClassesChange() {}
void TFicheGrilleAbsRet::ComboBoxSelectionClick() {}
void TFicheGrilleAbsRet::RemplirComboSelection() {}
void TFicheGrilleAbsRet::InitialiserSelecteurSemaines() {}
void TFicheGrilleAbsRet::ObjetDomaineAbsRetSurPostModificationDomaine() {}
std::string TFicheGrilleAbsRet::ObjetDomaineAbsRetSurAccederInfoFantome(int) { return {}; }
vcl::TColor TFicheGrilleAbsRet::ObjetDomaineAbsRetSurCouleurCelluleActive(int) { return 0x00FFFF; }
vcl::TColor TFicheGrilleAbsRet::ObjetDomaineAbsRetSurCouleurCelluleInerte(int) { return 0x008080; }
void TFicheGrilleAbsRet::BtnPleinEcranClick() {}
void TFicheGrilleAbsRet::BtnPhotoClick() {}
void TFicheGrilleAbsRet::PageNumerosChange() {}
void TFicheGrilleAbsRet::ActualiserTitreEtJoursGrille() {}
void TFicheGrilleAbsRet::ActualiserEnteteGrilleAbsence() {}
void TFicheGrilleAbsRet::ActualiserEnteteGrilleAutres() {}
void TFicheGrilleAbsRet::PanelGrilleAbsencesPreResize() {}
void TFicheGrilleAbsRet::PanelTitreGrillePreResize() {}
void TFicheGrilleAbsRet::PanelGrillePreResize() {}
void TFicheGrilleAbsRet::PanelGrilleAbsRetPreResize() {}
void TFicheGrilleAbsRet::PanelGrilleAbsRetPostResize() {}
void TFicheGrilleAbsRet::PanelSousListeGrilleInternatPostResize() {}
void TFicheGrilleAbsRet::Actualiser(bool) {}

namespace {
TEcranAncre<TFicheGrilleAbsRet> ecranGrilleAbsRet = [] {
    using F = TFicheGrilleAbsRet;
    TEcranAncre<F> e(&ficheGrilleAbsRet, &etatGrilleAbsRet.Affiche);
    e.Panneaux = {&F::PanelFond};
    e.SurCreer = [](F& f, QWidget*, int32_t) { f.FormCreate(); };
    e.SurAfficher = [](F& f, QWidget*, int32_t) { f.PanelFond->Show(); };
    e.SurRetirer = [](F& f) { f.PanelFond->Hide(); };
    return e;
}();
} // namespace

TFicheGrilleAbsRet* FicheGrilleAbsRet() { return ficheGrilleAbsRet; }
void AfficherGrilleAbsRet(QWidget* hote) { ecranGrilleAbsRet.Afficher(hote); }
void MasquerGrilleAbsRet() { ecranGrilleAbsRet.Retirer(); }
void ActualiserGrilleAbsRet(bool rechargerSemaines) {
    if (TFicheGrilleAbsRet* f = ecranGrilleAbsRet.FicheAffichee()) f->Actualiser(rechargerSemaines);
}
void RedimensionnerGrilleAbsRet() {}
bool GrilleAbsRetAffichee() { return etatGrilleAbsRet.Affiche; }

void InitialiserGrilleAbsRet() { etatGrilleAbsRet = {}; }

void FinaliserGrilleAbsRet() {
    ecranGrilleAbsRet.Finaliser();
    etatGrilleAbsRet = {};
}

} // namespace tvl
