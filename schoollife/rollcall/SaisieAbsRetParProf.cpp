#include "schoollife/rollcall/SaisieAbsRetParProf.h"

#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>

#include "controls/TvlGrille.h"
#include "platform/vcl/Builder.h"
#include "schoollife/rollcall/CurseurDP.h"
#include "schoollife/rollcall/EtatAppel.h"

namespace tvl {

using namespace vcl;

namespace {
TFicheSaisieAbsRetParProf* gFiche = nullptr;
} // namespace

TFicheSaisieAbsRetParProf* FicheSaisieAbsRetParProf() { return gFiche; }

TFicheSaisieAbsRetParProf::TFicheSaisieAbsRetParProf(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheSaisieAbsRetParProf");
    SetBorderStyle(TFormBorderStyle::bsNone);
    auto panneau = [](QWidget* parent, const char* nom, TAlign a) {
        TVyxPanel* p = Child<TVyxPanel>(parent, nom);
        p->SetBevelOuter(TBevelCut::bvNone);
        p->SetAlign(a);
        return p;
    };
    PanelSaisieAbsences = panneau(this, "PanelSaisieAbsences", TAlign::alClient);
    PanelTitre = panneau(PanelSaisieAbsences, "PanelTitre", TAlign::alTop);
    PanelBoutonsAffichage = panneau(PanelTitre, "PanelBoutonsAffichage", TAlign::alRight);
    PanelNomProfesseur = panneau(PanelTitre, "PanelNomProfesseur", TAlign::alLeft);
    CBChoixProfesseur = Child<QComboBox>(PanelNomProfesseur, "CBChoixProfesseur");
    PanelTitreAffichage = panneau(PanelSaisieAbsences, "PanelTitreAffichage", TAlign::alTop);
    LAbelTitreAffichage = Child<TLabel>(PanelTitreAffichage, "LAbelTitreAffichage");
    PanelSaisieBorne = panneau(PanelTitreAffichage, "PanelSaisieBorne", TAlign::alRight);
    LabelCreneau = Child<TLabel>(PanelSaisieBorne, "LabelCreneau");
    CBBorneInf = Child<QComboBox>(PanelSaisieBorne, "CBBorneInf");
    LabelA = Child<TLabel>(PanelSaisieBorne, "LabelA");
    CBBorneSup = Child<QComboBox>(PanelSaisieBorne, "CBBorneSup");
    PanelChoixDate = panneau(PanelTitre, "PanelChoixDate", TAlign::alRight);
    LabelAppelDu = Child<TLabel>(PanelChoixDate, "LabelAppelDu");
    SaisieDate = Child<TDateTimePicker>(PanelChoixDate, "SaisieDate");
    PanelGrillesEtListe = panneau(PanelSaisieAbsences, "PanelGrillesEtListe", TAlign::alClient);
    PanelGrilleVYXProf = panneau(PanelGrillesEtListe, "PanelGrilleVYXProf", TAlign::alTop);
    PanelListeClassesEtGroupes = panneau(PanelGrillesEtListe, "PanelListeClassesEtGroupes", TAlign::alLeft);
    PanelTitreClasse = panneau(PanelListeClassesEtGroupes, "PanelTitreClasse", TAlign::alTop);
    ListeDesClasses = Child<TVyxSortedStringList>(PanelListeClassesEtGroupes, "ListeDesClasses");
    PanelTitreGroupe = panneau(PanelListeClassesEtGroupes, "PanelTitreGroupe", TAlign::alNone);
    ListeDesGroupes = Child<TVyxSortedStringList>(PanelListeClassesEtGroupes, "ListeDesGroupes");
    GroupJourDeSaisie = Child<QGroupBox>(PanelTitre, "GroupJourDeSaisie");
    RBVeille = Child<QRadioButton>(GroupJourDeSaisie, "RBVeille");
    RBJour = Child<QRadioButton>(GroupJourDeSaisie, "RBJour");
    PanelAffichageAvecCours = panneau(PanelTitre, "PanelAffichageAvecCours", TAlign::alRight);
    RBAffichageVyx = Child<QRadioButton>(PanelAffichageAvecCours, "RBAffichageVyx");
    RBAffichageClasseGroupe = Child<QRadioButton>(PanelAffichageAvecCours, "RBAffichageClasseGroupe");
    PanelListe = panneau(PanelGrillesEtListe, "PanelListe", TAlign::alClient);
    PanelSurListe = panneau(PanelListe, "PanelSurListe", TAlign::alTop);
    RBAbsence = Child<QRadioButton>(PanelSurListe, "RBAbsence");
    RBRetard = Child<QRadioButton>(PanelSurListe, "RBRetard");
    RBExclusion = Child<QRadioButton>(PanelSurListe, "RBExclusion");
    RBInfirmerie = Child<QRadioButton>(PanelSurListe, "RBInfirmerie");
    LabelRBAbsence = Child<TLabel>(PanelSurListe, "LabelRBAbsence");
    LabelRBRetard = Child<TLabel>(PanelSurListe, "LabelRBRetard");
    LAbelRBExclusion = Child<TLabel>(PanelSurListe, "LAbelRBExclusion");
    LabelRBInfirmerie = Child<TLabel>(PanelSurListe, "LabelRBInfirmerie");
    PanelBitAbsence = panneau(PanelSurListe, "PanelBitAbsence", TAlign::alNone);
    PanelDureeRetard = panneau(PanelSurListe, "PanelDureeRetard", TAlign::alNone);
    LabelMin = Child<TLabel>(PanelSurListe, "LabelMin");
    PanelBitExclusion = panneau(PanelSurListe, "PanelBitExclusion", TAlign::alNone);
    BtnIconeExlcusion = Child<TVyxSpeedButton>(PanelBitExclusion, "BtnIconeExlcusion");
    CBMotifExclusion = Child<QComboBox>(PanelSurListe, "CBMotifExclusion");
    PanelBtnInfirmerie = panneau(PanelSurListe, "PanelBtnInfirmerie", TAlign::alNone);
    BtnSignalerInfirmerie = Child<TVyxSpeedButton>(PanelBtnInfirmerie, "BtnSignalerInfirmerie");
    BtnAfficherVyxEleve = Child<TVyxSpeedButton>(PanelSurListe, "BtnAfficherVyxEleve");
    BtnAffRecap = Child<TVyxSpeedButton>(PanelSurListe, "BtnAffRecap");
    PanelOuvertureAbsence = panneau(PanelListe, "PanelOuvertureAbsence", TAlign::alNone);
    PanelGrilleVYXEleve = panneau(PanelListe, "PanelGrilleVYXEleve", TAlign::alRight);
    LabelTitreVyxEleve = Child<TLabel>(PanelGrilleVYXEleve, "LabelTitreVyxEleve");
    PanelBas1 = panneau(PanelListe, "PanelBas1", TAlign::alBottom);
    BtnAfficherAstuce = Child<TVyxSpeedButton>(PanelBas1, "BtnAfficherAstuce");
    PanelTexte = panneau(PanelBas1, "PanelTexte", TAlign::alClient);
    LabelAstuce1 = Child<TLabel>(PanelTexte, "LabelAstuce1");
    LabelAstuce2 = Child<TLabel>(PanelTexte, "LabelAstuce2");
    LabelAstuce3 = Child<TLabel>(PanelTexte, "LabelAstuce3");
    PanelFondListe = panneau(PanelListe, "PanelFondListe", TAlign::alClient);
    ListeAbsenceEtRetard = Child<TVyxSortedStringList>(PanelFondListe, "ListeAbsenceEtRetard");
    PanelLegende = panneau(PanelFondListe, "PanelLegende", TAlign::alNone);
    LabelIndicatif = Child<TLabel>(PanelLegende, "LabelIndicatif");
    BtnIndicatif = Child<TVyxSpeedButton>(PanelLegende, "BtnIndicatif");
    PanelAppel = panneau(PanelLegende, "PanelAppel", TAlign::alNone);
    CBAppel = Child<TCheckBox>(PanelAppel, "CBAppel");
    BarreInf = panneau(PanelFondListe, "BarreInf", TAlign::alNone);
    BarreSup = panneau(PanelFondListe, "BarreSup", TAlign::alNone);
    PanelBorneInf = panneau(PanelFondListe, "PanelBorneInf", TAlign::alNone);
    CurseurInf = Child<TCurseurDP>(PanelBorneInf, "CurseurInf");
    LabelHeureInf = Child<TLabel>(PanelBorneInf, "LabelHeureInf");
    PanelBorneSup = panneau(PanelFondListe, "PanelBorneSup", TAlign::alNone);
    CurseurSup = Child<TCurseurDP>(PanelBorneSup, "CurseurSup");
    LabelHeureSup = Child<TLabel>(PanelBorneSup, "LabelHeureSup");
}

TFicheSaisieAbsRetParProf::~TFicheSaisieAbsRetParProf() {
    if (gFiche == this) gFiche = nullptr;
}

void TFicheSaisieAbsRetParProf::FormCreate() {}
void TFicheSaisieAbsRetParProf::FormDestroy() {}
void TFicheSaisieAbsRetParProf::PanelSaisieAbsencesPreResize() {}
void TFicheSaisieAbsRetParProf::AppelConfirmerAppelTermine() {}
void TFicheSaisieAbsRetParProf::AppelRemplirComboHeures() {}
void TFicheSaisieAbsRetParProf::AppelRemplirMotifsExclusion() {}
void TFicheSaisieAbsRetParProf::AppelActualiserListe() {}
void TFicheSaisieAbsRetParProf::AppelRedimensionner() {}
void TFicheSaisieAbsRetParProf::AppelAjouterAbsencePlage() {}
void TFicheSaisieAbsRetParProf::RBSignalerClick(QRadioButton*) {}
void TFicheSaisieAbsRetParProf::LabelSignalerClick(TLabel*) {}
void TFicheSaisieAbsRetParProf::PanelBitAbsenceClick() {}
void TFicheSaisieAbsRetParProf::BtnBitRetardClick() {}
void TFicheSaisieAbsRetParProf::BtnBitExclusionClick() {}
void TFicheSaisieAbsRetParProf::PanelDureeRetardClick() {}
void TFicheSaisieAbsRetParProf::CBMotifExclusionDrawItem(TCanvas&, int, const TRect&, bool) {}
void TFicheSaisieAbsRetParProf::CBMotifExclusionCloseUp() {}
void TFicheSaisieAbsRetParProf::CBAppelClick() {}
void TFicheSaisieAbsRetParProf::BtnAfficherVyxEleveClick() {}
void TFicheSaisieAbsRetParProf::BtnAffRecapClick() {}
void TFicheSaisieAbsRetParProf::ActualiserBoutonSurFermetureFenetreRecapAbsence() {}
void TFicheSaisieAbsRetParProf::BtnAfficherAstuceClick() {}
void TFicheSaisieAbsRetParProf::RecalculerLargeurColonnes() {}
void TFicheSaisieAbsRetParProf::PanelListeResize() {}
void TFicheSaisieAbsRetParProf::AjusterBoutonsLignes(int32_t) {}
void TFicheSaisieAbsRetParProf::LibererBoutonsLignes() {}

void AppelActiver(QWidget*) {}
void AppelDesactiver() {}
void AppelActualiserListe() {
    if (gFiche != nullptr && EcranAppelAffiche()) gFiche->AppelActualiserListe();
}
void AppelRedimensionner() {
    if (gFiche != nullptr) gFiche->AppelRedimensionner();
}
void AppelAjouterAbsencePlage() {
    if (gFiche != nullptr && EcranAppelAffiche()) gFiche->AppelAjouterAbsencePlage();
}

void InitialiserSaisieAppel() {}
void FinaliserSaisieAppel() {}

} // namespace tvl
