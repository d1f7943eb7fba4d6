#pragma once
// The window of the canteen menus printout: the month or the week chosen, its options, preview and print.
#include <QCheckBox>
#include <QGroupBox>
#include <cstdint>
#include <memory>
#include <string>

#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "print/engine/FormateurColonne.h"
#include "print/engine/VclQrReport.h"
#include "print/panel/SqueletteImpression.h"
#include "web/ImpInternetMenus.h"

namespace tvl {

class TQRVCLImprimante;
class TFichePeriodeMensuelle;

// A row of the report's line document: the row of the menus document it prints.
struct LigneDocumentImpMenus {
    uint32_t Numero;
    uint32_t Indice;
};

class TFicheImpInternetMenus : public vcl::TForm {
public:
    explicit TFicheImpInternetMenus(QWidget* owner = nullptr);
    ~TFicheImpInternetMenus() override;

    TQRVCLImprimante* QRVCLImprimante1 = nullptr;
    TQRVCLReport QRVCLReport1;
    QGroupBox* GroupBoxOptions = nullptr;
    QCheckBox* CheckBoxDupliqueSemaine = nullptr;
    QCheckBox* CheckBoxQueRepasMidi = nullptr;
    TVyxPanel* VyxPanelMois = nullptr;
    TVyxPanel* VyxPanelSemaine = nullptr;
    std::unique_ptr<TFichePeriodeMensuelle> Periode;

    int Annee = 0, Mois = 0, Semaine = 1;
    bool Mensuel = true, DupliqueSemaine = false, QueRepasMidi = false;
    bool MidiServi = false, SoirServi = false;
    std::string TitrePage;
    DocumentImpInternetMenus Document;
    ResultatPassage DernierPassage;

    void FormShow();
    void FormClose();
    void QRVCLImprimante1InitialiserLesParametres();
    void QRVCLImprimante1ClickButton(uint32_t bouton);
    void QRVCLImprimante1ChkSelectionClick();
    void QRVCLImprimante1ChkExtractionClick();
    void CheckBoxDupliqueSemaineClick();
    void CheckBoxQueRepasMidiClick();
    void ChangerDePeriode(int annee, int mois, int semaine);
    void QRVCLReport1DefinirColonne(TQRVCLBande*& bande);
    bool QRVCLReport1Lire(uint32_t ligne);
    bool Imprimer(bool apercu);

private:
    void CalculerTitrePage();
    DemandeImpInternetMenus Demande(uint32_t lignesParPage) const;
    void Dessiner(int32_t colonne, TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, vcl::TCanvas& c, vcl::TRect& rect);
    bool dupliqueSauve_ = false;
    TFormateurColonne formateur_;
    TLignesImpression<LigneDocumentImpMenus> lignes_;
};

// The window open now, for the tests; null otherwise.
TFicheImpInternetMenus* FicheImpInternetMenusOuverte();
// The print command while the menus page of the web tab is shown.
bool LancerImpInternetMenus(bool requeteSeule);

void InitialiserImpInternetMenus();
void FinaliserImpInternetMenus();

} // namespace tvl
