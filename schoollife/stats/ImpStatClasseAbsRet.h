#pragma once
// The printouts of the class rates' views 5 (absences) and 9 (lateness): the cross table cut into
// blocks of class columns printed one after the other, each block repeating the rate and label
// columns and its three header rows, with the reasons counted listed above the first block when not
// all of them were chosen. Every figure is a text the view gives; the printout lays them out.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/vcl/Forms.h"
#include "print/engine/VclQrReport.h"
#include "print/panel/SqueletteImpression.h"
#include "tables/ShortString.h"

namespace tvl {

class TQRVCLImprimante;

// Below that many rows a page holds no block's headers with a row under them.
inline constexpr uint32_t kLignesParPageMinStatClasse = 5;
// Relative widths in tenths of a millimetre: the rate column, the label column, a class column.
inline constexpr double kLargeurTauxImpStatClasse = 150, kLargeurLibelleImpStatClasse = 450, kLargeurClasseImpStatClasse = 225;

enum GenreLigneStatClasse : uint8_t {
    kNomsClassesStatClasse = 0,
    kGenreLignesStatClasse = 1,
    kTauxClassesStatClasse = 2,
    kTitreMotifsStatClasse = 3,
    kLigneMotifsStatClasse = 4,
    kLigneStatStatClasse = 5,
    kVideStatClasse = 6,
};

// What the view shows when the print command is given, as its texts.
struct SourceImpStatClasse {
    bool Retards = false;
    uint8_t ChoixPourTaux = 0;  // 0 weekday, 1 hour, 2 teacher, 3 subject
    uint8_t Comptabilisation = 0;
    bool LigneOuColonne = true;
    std::string Periode, Comptage;
    std::vector<std::string> NomsClasses, TauxClasses;
    struct Ligne {
        std::string Taux, Libelle;
        std::vector<std::string> Cellules;  // one per class column
    };
    std::vector<Ligne> Lignes;
    // Not every reason was chosen: the chosen ones named, in print order.
    bool AvecMotifs = false;
    std::vector<std::string> Motifs;
};

// One printed row as the fill makes it; `Cellules` holds the block's class texts (kinds 0, 2, 5) or
// the line's reasons (kind 4).
struct LigneStatClasseImp {
    uint8_t Genre = kVideStatClasse;
    std::string Texte1, Texte2;
    std::vector<std::string> Cellules;
    int32_t MotifsSuivants = 0;
    int32_t ColonnesClasses = 0;
};

// Class columns a block holds at a printable width in tenths of a millimetre: at least one, the
// fixed columns scaled down to leave it room.
uint32_t ClassesParBlocStatClasse(double largeurImprimable);
// The printed rows for `parPage` rows a page and `parBloc` class columns a block, handed in order.
void RemplirLignesStatClasse(const SourceImpStatClasse& s, uint32_t parPage, uint32_t parBloc,
                             const std::function<void(const LigneStatClasseImp&)>& ajouter);
// The page title and the second title row.
std::string TitrePageStatClasse(const SourceImpStatClasse& s);
std::string CommentaireStatClasse(const SourceImpStatClasse& s);

// The staging row; its lists live beside the table, `Liste` their index.
struct LigneImpStatClasse {
    uint32_t Numero;
    uint8_t Genre;
    ShortString<100> Texte1;
    ShortString<50> Texte2;
    int32_t MotifsSuivants, ColonnesClasses;
    uint32_t Liste;
};

class TFicheImpStatClasse : public vcl::TForm {
public:
    explicit TFicheImpStatClasse(bool retards, QWidget* owner = nullptr);
    ~TFicheImpStatClasse() override;

    TQRVCLImprimante* QRVCLImprimante1 = nullptr;
    TQRVCLReport QRVCLReport1;
    // Left by the creation when the view has nothing to print.
    std::string Erreur;
    ResultatPassage DernierPassage;
    uint32_t ClassesParBloc = 1;

    void FormShow();
    void FormClose();
    void QRVCLImprimante1InitialiserLesParametres();
    void QRVCLImprimante1ClickButton(uint32_t bouton);
    void QRVCLReport1DefinirColonne(TQRVCLBande*& bande);
    bool QRVCLReport1Lire(uint32_t ligne);
    bool Imprimer(bool apercu);

private:
    void Dessiner(int colonne, TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, vcl::TCanvas& c, vcl::TRect& rect);
    void DessinerTitre(int colonne, TQRVCLBande& b, int32_t ligne, vcl::TCanvas& c);
    bool retards_;
    SourceImpStatClasse source_;
    TLignesImpression<LigneImpStatClasse> lignes_;
    std::vector<std::vector<std::string>> listes_;
};

// The view's texts as they stand (StatClasseAbsRetEcran.cpp); empty without the view.
SourceImpStatClasse SourceImpStatClasseEcran();
// The print command's answer while view 5 or 9 is shown.
bool LancerImpressionStatClasse(bool requeteSeule);

void InitialiserImpStatClasseAbsRet();
void FinaliserImpStatClasseAbsRet();

} // namespace tvl
