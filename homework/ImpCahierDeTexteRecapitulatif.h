#pragma once
// The printout of the notebook recap of a class or group: the recap's entry rows over the recap
// period, under a heading per day, all the chosen subjects at once or one subject a page, with on
// request the entries' files and links. Opened by the print command while the recap is shown.
#include <QCheckBox>
#include <QGroupBox>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/vcl/Forms.h"
#include "print/engine/VclQrReport.h"
#include "print/panel/SqueletteImpression.h"
#include "tables/ShortString.h"

namespace tvl {

class TQRVCLImprimante;

// Row kinds: 0 blank, 1 title, 2 period, 3 day, 4 time and subject, 5 content line, 6 work line.
enum : uint8_t {
    kImpRecapCdTBlanc = 0,
    kImpRecapCdTTitre = 1,
    kImpRecapCdTPeriode = 2,
    kImpRecapCdTJour = 3,
    kImpRecapCdTCours = 4,
    kImpRecapCdTContenu = 5,
    kImpRecapCdTTravail = 6,
};
// Icon kinds.
enum : uint8_t { kImpRecapCdTSansIcone = 0, kImpRecapCdTIconeFichier = 1, kImpRecapCdTIconeLien = 2 };

struct LigneImpRecapCdT {
    uint32_t Numero;
    uint8_t Genre;
    ShortString<255> Texte1, Texte2, Texte3;
    uint8_t Icone;
    bool Premier;
};

class TLignesImpRecapCdT : public TLignesImpression<LigneImpRecapCdT> {};

class TFicheImpCdTRecapitulatif : public vcl::TForm {
public:
    explicit TFicheImpCdTRecapitulatif(QWidget* owner = nullptr);
    ~TFicheImpCdTRecapitulatif() override;

    std::string Erreur;
    TQRVCLImprimante* QRVCLImprimante1 = nullptr;
    TQRVCLReport QRVCLReport1;
    QGroupBox* GroupBoxOptions = nullptr;
    QCheckBox* CheckBoxUnePageParMatiere = nullptr;
    QCheckBox* CheckBoxAvecPiecesJointes = nullptr;
    QCheckBox* CheckBoxAvecSitesInternet = nullptr;
    ResultatPassage DernierPassage;

    void FormShow();
    void FormClose();
    void QRVCLImprimante1InitialiserLesParametres();
    void QRVCLImprimante1ClickButton(uint32_t bouton);
    void QRVCLReport1DefinirColonne(TQRVCLBande*& bande);
    bool QRVCLReport1Lire(uint32_t ligne);
    bool Imprimer(bool apercu);

    // The rows into the row table (created by the caller), R rows a page; `matieres` the subjects
    // printed, in their order.
    void ConstruireLignes(uint32_t lignesParPage, const std::vector<uint32_t>& matieres);
    // The subjects printed: the picker's selection, or every subject of the period.
    std::vector<uint32_t> MatieresAImprimer(bool selection) const;
    TLignesImpRecapCdT& Lignes() { return lignes_; }
    // The three columns' widths over the printable width, from their weights 40, 100, 400.
    std::vector<double> Largeurs() const;

private:
    void Ajouter(uint8_t genre, const std::string& t1 = {}, const std::string& t2 = {}, const std::string& t3 = {},
                 uint8_t icone = kImpRecapCdTSansIcone, bool premier = false);
    void CompleterLigne();
    void CompleterPage();
    void GarderAvecLaSuite();
    void PageNeuveSiBesoin();
    void EnTete(bool suite);
    void LignesDuRecap(bool uneParPage, const std::string& titreMatiere);
    void DessinerCellule(TQRVCLBande& b, int colonne, int32_t ligne, const TEtatLigne& etat, vcl::TCanvas& c, vcl::TRect& rect);

    TLignesImpRecapCdT lignes_;
    uint32_t parPage_ = 0;
    std::string titre_;
    std::vector<uint32_t> periode_;
};

bool LancerImpCdTRecapitulatif(bool requeteSeule);

void InitialiserImpCahierDeTexteRecapitulatif();
void FinaliserImpCahierDeTexteRecapitulatif();

} // namespace tvl
