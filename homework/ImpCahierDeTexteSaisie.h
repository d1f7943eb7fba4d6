#pragma once
// The printout of the notebook entry that the entry screen shows (per teacher or per class): its
// content, on request its files and links, and its work by genre and due date, on request with each
// work's files and links. The entry screen opens it on the print command.
#include <QCheckBox>
#include <QGroupBox>
#include <array>
#include <cstdint>
#include <string>

#include "platform/vcl/Forms.h"
#include "print/engine/VclQrReport.h"
#include "print/panel/SqueletteImpression.h"
#include "tables/ShortString.h"

namespace tvl {

class TQRVCLImprimante;

// Row kinds.
enum : uint8_t {
    kImpCdTSaisieEntete = 0,     // across the three columns and two rows, bold, one point larger
    kImpCdTSaisieTitre = 1,      // across the three columns and two rows
    kImpCdTSaisieContenu = 2,    // a content line
    kImpCdTSaisiePieceCahier = 3, // an item attached to the entry: list label, item
    kImpCdTSaisieGenre = 4,      // a genre heading of the work, italic
    kImpCdTSaisieTravail = 5,    // a work line: due-date label, line
    kImpCdTSaisiePieceTravail = 6, // an item attached to a work: list label, item
    kImpCdTSaisieBlanc = 7,
};

struct LigneImpCdTSaisie {
    uint32_t Numero;
    uint8_t Genre;
    ShortString<255> Texte1, Texte2;
    ShortString<100> Texte3;
};

class TLignesImpCdTSaisie : public TLignesImpression<LigneImpCdTSaisie> {};

// What the entry screen gives its printout: the entry of that course in that week.
struct DemandeImpCdTSaisie {
    bool ParClasse = false;  // the entry screen works per class, else per teacher
    uint32_t Present = 0;    // the course the screen has chosen (per class: shown), 0 none
    uint32_t Cours = 0;      // the course whose entry is printed, 0 none
    double Date = 0;         // the screen's day
    int32_t Semaine = 0;     // the notebook week of that day
};

class TFicheImpCdTSaisie : public vcl::TForm {
public:
    explicit TFicheImpCdTSaisie(const DemandeImpCdTSaisie& demande, QWidget* owner = nullptr);
    ~TFicheImpCdTSaisie() override;

    // Left by the construction when there is nothing to print.
    std::string Erreur;
    TQRVCLImprimante* QRVCLImprimante1 = nullptr;
    TQRVCLReport QRVCLReport1;
    QGroupBox* GroupBoxContenu = nullptr;
    QCheckBox* CheckBoxAvecUrlCdT = nullptr;
    QCheckBox* CheckBoxAvecPiecesJointesCdT = nullptr;
    QCheckBox* CheckBoxAvecPiecesJointesTravail = nullptr;
    QCheckBox* CheckBoxAvecUrlTravail = nullptr;
    // The options: entry links, entry files, work files, work links.
    bool AvecSitesCdT = false, AvecPiecesCdT = false, AvecPiecesTaF = false, AvecSitesTaF = false;
    ResultatPassage DernierPassage;

    void FormShow();
    void FormClose();
    void QRVCLImprimante1InitialiserLesParametres();
    void QRVCLImprimante1ClickButton(uint32_t bouton);
    void QRVCLReport1DefinirColonne(TQRVCLBande*& bande);
    bool QRVCLReport1Lire(uint32_t ligne);
    bool Imprimer(bool apercu);

    // The rows into the row table (created by the caller), and the three column widths measured.
    void ConstruireLignes();
    TLignesImpCdTSaisie& Lignes() { return lignes_; }
    const std::array<double, 3>& Largeurs() const { return largeurs_; }
    uint32_t Cours() const { return cours_; }
    uint32_t Cahier() const { return cahier_; }
    const char* NomOptions() const;

private:
    void Ajouter(uint8_t genre, const std::string& t1 = {}, const std::string& t2 = {}, const std::string& t3 = {});
    void DessinerCellule(TQRVCLBande& b, int colonne, int32_t ligne, const TEtatLigne& etat, vcl::TCanvas& c, vcl::TRect& rect);
    std::string TexteTitre() const;

    bool parClasse_;
    uint32_t cours_ = 0, cahier_ = 0;
    double date_ = 0;
    TLignesImpCdTSaisie lignes_;
    std::array<double, 3> largeurs_{0, 0, 10};
};

// The title row's subject part: " de Français", " d'Anglais" ("TvlConstDe" / "TvlConstDApostrophe").
std::string PartieMatiereImpCdTSaisie(const std::string& libelle);

// The print command's answer while the entry screen is shown per teacher, resp. per class, the form
// opened with the screen's request (SaisieCahier.cpp).
bool LancerImpCdTSaisieParProf(bool requeteSeule);
bool LancerImpCdTSaisieParClasse(bool requeteSeule);

void InitialiserImpCahierDeTexteSaisie();
void FinaliserImpCahierDeTexteSaisie();

} // namespace tvl
