#pragma once
// L'impression des statistiques des absences des professeurs (Ctrl+P sur la page des statistiques des
// données des professeurs) : une ligne par professeur, ou par matière quand l'écran compte par
// matière, dans l'ordre de l'écran, avec les heures prévues et les heures d'absence perdues,
// remplacées et totales des motifs personnels et administratifs, telles que l'écran les écrit. La
// période choisie en bandeau au-dessus de trois lignes de titres groupés. Colonnes fixes.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/vcl/Forms.h"
#include "print/engine/VclQrReport.h"
#include "print/panel/SqueletteImpression.h"
#include "tables/ShortString.h"
#include "timetable/LignesStatAbsencesProfesseurs.h"

namespace tvl {

class TQRVCLImprimante;

// Une ligne imprimée : le nom puis les sept heures (prévues, puis perdues, remplacées et totales du
// motif personnel, puis du motif administratif).
struct LigneImpStatAbsenceProfesseur {
    uint32_t Numero;
    ShortString<50> Nom;
    ShortString<10> Heures[7];
};

// Ce que l'écran des statistiques donne à son impression quand la commande l'ouvre.
struct DemandeImpStatAbsenceProfesseur {
    bool ParMatiere = false;
    std::vector<LigneStatAbsencesProfesseurs> Lignes;
    uint32_t LignesAvecAbsences = 0;
    std::string Periode;
};
DemandeImpStatAbsenceProfesseur DemandeStatAbsenceProfesseur();

// Les lignes imprimées d'une demande : aucune sans absence ; sinon toutes, dans l'ordre de l'écran.
std::vector<LigneImpStatAbsenceProfesseur> LignesImpStatAbsenceProfesseur(const DemandeImpStatAbsenceProfesseur& demande);

class TFicheImpStatAbsenceProfesseur : public vcl::TForm {
public:
    explicit TFicheImpStatAbsenceProfesseur(QWidget* owner = nullptr);
    explicit TFicheImpStatAbsenceProfesseur(DemandeImpStatAbsenceProfesseur demande, QWidget* owner = nullptr);
    ~TFicheImpStatAbsenceProfesseur() override;

    const DemandeImpStatAbsenceProfesseur Demande;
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
    void DessinerTitre(int colonne, TQRVCLBande& bande, int32_t ligne, vcl::TCanvas& canvas, vcl::TRect& rect);
    void DessinerCellule(int colonne, TQRVCLBande& bande, int32_t ligne, const TEtatLigne& etat, vcl::TCanvas& canvas,
                         vcl::TRect& rect);
    TLignesImpression<LigneImpStatAbsenceProfesseur> lignes_;
};

bool LancerImpStatAbsenceProfesseur(bool requeteSeule);

void InitialiserImpStatAbsenceProfesseur();
void FinaliserImpStatAbsenceProfesseur();

} // namespace tvl
