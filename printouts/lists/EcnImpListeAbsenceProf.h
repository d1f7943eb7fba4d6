#pragma once
// L'impression de la liste des absences des professeurs (Ctrl+P sur la page des absences des données
// des professeurs) : une ligne par absence que l'écran montre, dans son ordre (le professeur, la
// période, le motif et sa couleur, son statut, les cours manqués), la période choisie en bandeau et
// une ligne de total avec le total de l'écran. Colonnes fixes, sans choix de ressources.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/vcl/Forms.h"
#include "print/engine/VclQrReport.h"
#include "print/panel/SqueletteImpression.h"
#include "tables/ShortString.h"

namespace tvl {

class TQRVCLImprimante;

// Une ligne imprimée ; la dernière porte le total.
struct LigneImpListeAbsenceProf {
    uint32_t Numero;
    ShortString<50> Professeur;
    ShortString<50> Absence;
    uint32_t CouleurMotif;
    ShortString<50> Motif;
    uint8_t Personnel;
    ShortString<50> Cours;
    uint8_t Totaux;
};

// Une ligne montrée par l'écran.
struct AbsenceMontree {
    uint32_t Professeur = 0;  // numéro d'enregistrement
    uint32_t Motif = 0;       // 0 sans
    std::string Periode;
    uint32_t DureeCours = 0;  // en places de la grille
};
// Ce que l'écran des absences donne à son impression quand la commande l'ouvre.
struct DemandeImpListeAbsenceProf {
    uint32_t LignesTable = 0;  // toutes les lignes de la période, montrées ou non
    std::vector<AbsenceMontree> Montrees;
    uint32_t DureeTotale = 0;
    std::string Periode;
};
DemandeImpListeAbsenceProf DemandeListeAbsenceProf();

// Le nom puis un blanc, les deux coupés à 31 caractères, puis le prénom, le tout coupé à 47.
std::string NomImpListeAbsenceProf(const std::string& nom, const std::string& prenom);

class TFicheImpListeAbsenceProf : public vcl::TForm {
public:
    explicit TFicheImpListeAbsenceProf(QWidget* owner = nullptr);
    explicit TFicheImpListeAbsenceProf(DemandeImpListeAbsenceProf demande, QWidget* owner = nullptr);
    ~TFicheImpListeAbsenceProf() override;

    const DemandeImpListeAbsenceProf Demande;
    TQRVCLImprimante* QRVCLImprimante1 = nullptr;
    TQRVCLReport QRVCLReport1;
    std::string Erreur;
    ResultatPassage DernierPassage;

    void FormShow();
    void FormClose();
    void QRVCLImprimante1InitialiserLesParametres();
    void QRVCLImprimante1ClickButton(uint32_t bouton);
    void QRVCLReport1DefinirColonne(TQRVCLBande*& bande);
    bool QRVCLReport1Lire(uint32_t ligne);
    bool Imprimer(bool apercu);

private:
    void Remplir();
    void DessinerCellule(int colonne, TQRVCLBande& bande, int32_t ligne, const TEtatLigne& etat, vcl::TCanvas& canvas,
                         vcl::TRect& rect);
    TLignesImpression<LigneImpListeAbsenceProf> lignes_;
    bool noirEtBlanc_ = false;
};

bool LancerImpListeAbsenceProf(bool requeteSeule);

void InitialiserImpListeAbsenceProf();
void FinaliserImpListeAbsenceProf();

} // namespace tvl
